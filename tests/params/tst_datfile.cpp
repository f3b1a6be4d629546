/*
 * Tests how TreeModel writes its parameter rows after a header to a .dat file, how ParameterOpen
 * reads such files back, and how TreeItem::ApplyDatRow maps a single ten-field row onto display
 * columns 4 to 7 and raw columns 8 to 11. The helpers in the anonymous namespace write the header
 * block that precedes the rows, save a model through QSaveFile, and find items by menu code in
 * pre-order. Models come from description files through load(). ScriptedPrompt records each
 * message a load shows, so the tests count and inspect reports through calls().
 */
#include "ParamsTestUtil.h"
#include "ScriptedPrompt.h"

#include <QBuffer>
#include <QColor>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace ParamsTest;

namespace {

// Nine separators pad each header line to the ten-field width of a data row, such as "[PARAMETER
// SETS];;;;;;;;;".
const QString P = ";;;;;;;;;";

// Header lines 1 to 26 as the parameter page writes them.
void writeHeader(QTextStream &out, const QStringList &customer)
{
    out << "[DEVICE TYPE]" << P << "\n7.5kW" << P << "\n" << P << "\n[DEVICE TYPE_END]" << P << "\n";
    out << "[DATA FILE]" << P << "\n3;csv_file/VXD_V1.05.csv;;;;;;;;;;;;;;;;;;;\n[DATA FILE_END]" << P << "\n";
    out << "[SOFTWARE VERSION]" << P << "\nV1.05" << P << "\n" << P << "\n[SOFTWARE VERSION_END]" << P << "\n";
    out << "[CUSTOMER DATA];;;;;;;;;;;;;;;;;;\n";
    // The line at index 8 gets eleven separators instead of nine. The load cuts each value at its
    // first separator, so the extra padding does not change the value read back.
    for (int i = 0; i < customer.size(); ++i)
        out << customer.at(i) << (i == 8 ? ";;;;;;;;;;;" : P) << "\n";
    out << "[CUSTOMER DATA_END];;;;;;;;;;;;;;;;;;\n";
    out << "Menu nr;Parameter;Value 1;Value 2;Value 3;Value 4;Format Value 1;Format Value 2;Format Value 3;"
           "Format Value 4\n";
}

// Twelve customer values, matching the twelve that DatCustomerInfo returns. Two of them hold
// non-ASCII letters, so the round trips also check the header's encoding, and the empty third
// value checks that a blank keeps its place.
QStringList customer()
{
    return {QString::fromUtf8("Société Générale"), "Street 1", "", "Site", "Lyon", "France", "+33 1", "Anne",
            QString::fromUtf8("Projet Été"), "Pumps", "Bob", "SN-42"};
}

// Yields an empty array when the file cannot be opened, so a comparison with it fails instead of
// stopping the run.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The header comes from writeHeader and the rows from the stream overload of WriteDatRows, all
// through one QSaveFile, so the target only changes when commit succeeds.
bool saveDat(const TreeModel &model, const QString &path, const QStringList &customerLines = customer())
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // UTF-8 keeps the accented customer and French texts intact. The Windows-1252 case of
    // customerData re-encodes the file afterwards to test the other path.
    out.setCodec("UTF-8");
    writeHeader(out, customerLines);
    model.WriteDatRows(out);
    out.flush();
    return file.commit();
}

// Linear pre-order search on column 0. It returns the first item whose code matches, or nullptr.
TreeItem *byCode(const TreeModel &model, const QString &code)
{
    for (TreeItem *item : preOrder(model.root())) {
        if (item->data(0).toString() == code)
            return item;
    }
    return nullptr;
}

QStringList repeated(int n, const QString &text)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

} // namespace

// m_dir lives as long as the test object, so all tests share one directory. init checks it before
// each test and points VxDataPaths at it.
class TstDatFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writesRowsInTreeOrder();
    void rowsAppendToHeaderFile();
    void roundTripOfEveryKind();
    void customerData_data();
    void customerData();
    void rowsGoToTheirMenuCode();
    void unknownCodesAreReported();
    void truncatedFileIsReported();
    void fileWithoutRowsIsRefused();
    void foreignFileIsRefused();
    void unreadableFile();
    void applyRow_data();
    void applyRow();
    void tripLogRow();

private:
    QTemporaryDir m_dir;
};

void TstDatFile::init()
{
    QVERIFY(m_dir.isValid());
    VxDataPaths::setBaseDir(m_dir.path());
}

// Builds a menu with parameters 11 and 12 and then writes only the rows. A menu row carries code
// and text alone. A parameter row carries code, text, four display values and four raw values. A
// raw field with no value is written as 0: in 12's row, set B displays abc while its raw field is
// 0. The text "Sec;ond" was split at the separator when the file was loaded, so only "Sec" is
// written.
void TstDatFile::writesRowsInTreeOrder()
{
    const QString text = fileHead() + generic({{1, "1"}, {2, "1"}, {3, "M"}, {4, "0"}}) + "\n*English;Menu\n"
                         + generic({{0, "40001"}, {1, "11"}, {2, "2"}, {3, "0"}, {4, "1"}, {8, "1"}, {9, "2"}})
                         + "\n*English;First\n"
                         + generic({{0, "40002"}, {1, "12"}, {2, "2"}, {3, "0"}, {4, "1"}, {8, "3"}})
                         + "\n*English;Sec;ond\n" + fileTail();
    auto model = load(writeFile(m_dir, "small.csv", text));
    // Separators in a value never reach the file.
    model->root()->child(0)->child(1)->setData("a;b\nc", 5);
    QString out;
    QTextStream stream(&out);
    model->WriteDatRows(stream);
    stream.flush();
    QCOMPARE(out, QString("[PARAMETER SETS];;;;;;;;;\n"
                          "1;Menu;;;;;;;;\n"
                          "11;First;1;2;;;1;2;0;0\n"
                          "12;Sec;3;abc;;;3;0;0;0\n"));
}

void TstDatFile::rowsAppendToHeaderFile()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QString path = m_dir.filePath("unit.dat");
    {
        QFile header(path);
        QVERIFY(header.open(QIODevice::WriteOnly));
        QTextStream out(&header);
        out.setCodec("UTF-8");
        writeHeader(out, customer());
    }
    const QByteArray header = readAll(path);
    // WriteDatRows(path) appends to the existing file, so the header written above must remain a
    // prefix of the result.
    QVERIFY(model->WriteDatRows(path));
    const QByteArray whole = readAll(path);
    QVERIFY(whole.startsWith(header));
    QVERIFY(whole.mid(header.size()).startsWith("[PARAMETER SETS];;;;;;;;;\n1;Setup;"));

    // Both ways give the same file.
    const QString viaStream = m_dir.filePath("stream.dat");
    QVERIFY(saveDat(*model, viaStream));
    QCOMPARE(readAll(viaStream), whole);

    // A file that cannot be written is reported.
    QVERIFY(!model->WriteDatRows(m_dir.filePath("missing/unit.dat")));
    QVERIFY(!QFile::exists(m_dir.filePath("missing/unit.dat")));

    // Header and rows in one write: the same file again, and when the rows
    // cannot be written (the disk fills after the header) the old file stays whole.
    const QString headerText = QString::fromUtf8(header);
    QVERIFY(model->WriteDatFile(path, headerText));
    QCOMPARE(readAll(path), whole);
    const QString old = m_dir.filePath("old.dat");
    QVERIFY(model->WriteDatFile(old, "old header\n"));
    const QByteArray oldBytes = readAll(old);
    {
        // The file size limit is set 100 bytes past the header, so the header fits but the rows
        // exceed it. SIGXFSZ is ignored so that the write returns an error instead of ending the
        // process. The limit and the handler are restored before QVERIFY, because a failing
        // QVERIFY returns from the function.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(header.size() + 100);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        const bool written = model->WriteDatFile(old, headerText);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!written);
    }
    QCOMPARE(readAll(old), oldBytes);
    // Only old.dat is left, hidden files included, so the failed write leaves no temporary file
    // beside the kept one.
    QCOMPARE(QDir(m_dir.path()).entryList({"old.dat*"}, QDir::Files | QDir::Hidden), QStringList{"old.dat"});
}

// Sets values for codes 11 to 1D across sets A to D in French, saves, reopens into a fresh model,
// compares every item column by column, and saves again to check that writer and reader agree.
void TstDatFile::roundTripOfEveryKind()
{
    const QString csv = fixture("VXD_V1.05.csv");
    auto source = load(csv, 4);   // Français: texts beyond ASCII
    // Goes through TreeModel::setData. A refused value makes QVERIFY2 record a failure naming the
    // code and return from this lambda only, so the test goes on.
    auto set = [&](const QString &code, int column, const QString &value) {
        QVERIFY2(source->setData(source->indexOfItem(byCode(*source, code), column), value), qPrintable(code));
    };
    set("11", 4, "Auto");
    set("11", 7, QString::fromUtf8("Arrêt"));
    set("12", 5, "3,7");
    set("13", 6, "2,5");
    set("14", 4, "1:30:05.5");
    set("15", 7, "2024-02-29");
    set("16", 4, "CAB");
    set("17", 5, "Automatique");
    set("17", 6, "12,5");
    set("18", 4, "Roue libre");
    set("18", 5, "Rampe");
    set("18", 6, "5");
    set("1A", 4, "23:59:10");
    set("1B", 5, "-2,5");
    set("1C", 7, "ff");
    set("1D", 4, "9");
    // Read-only values as the drive showed them, prefixed ones included.
    TreeItem *power = byCode(*source, "722");
    // Written on the TreeItem itself, not through TreeModel::setData like the values above.
    power->setData("15.3K", 4);
    power->setData(QString::number(0x8000 | (2 << 11) | 153), 8);
    TreeItem *trip = byCode(*source, "8");
    trip->setData("1", 8);
    trip->setData(QString::fromUtf8("Surintensité"), 1);

    const QString first = m_dir.filePath("first.dat");
    QVERIFY(saveDat(*source, first));

    ScriptedPrompt prompt;
    auto reopened = load(csv, 4);
    QSignalSpy changed(reopened.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(reopened->ParameterOpen(first));
    // Views (and proxies above the tree) hear of every row, children included.
    QVERIFY(changeCovers(changed, reopened->indexOfItem(byCode(*reopened, "222"), 5)));
    // A file written from a model with the same description has no unknown or missing rows, so
    // nothing is reported.
    QCOMPARE(prompt.calls().size(), 0);
    QCOMPARE(reopened->DatFilePath(), first);
    QCOMPARE(reopened->DatCustomerInfo().toList(), customer());

    const QList<TreeItem *> before = preOrder(source->root());
    const QList<TreeItem *> after = preOrder(reopened->root());
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        for (int c : {1, 4, 5, 6, 7, 8, 9, 10, 11})
            QCOMPARE(after.at(i)->data(c).toString(), before.at(i)->data(c).toString());
        // Changed flags are recomputed against the Default column.
        for (int c = 4; c <= 7; ++c) {
            const QString text = after.at(i)->data(c).toString();
            // A value column counts as changed exactly when it is non-empty and differs from the
            // Default in column 3, whatever flags the source model had.
            QCOMPARE(after.at(i)->isColumnChanged(c), !text.isEmpty() && text != after.at(i)->data(3).toString());
        }
    }
    QVERIFY(byCode(*reopened, "12")->isColumnChanged(5));
    QCOMPARE(byCode(*reopened, "722")->data(4), QVariant("15.3K"));

    // Saved again, the file is the same byte for byte.
    const QString second = m_dir.filePath("second.dat");
    QVERIFY(saveDat(*reopened, second));
    // Identical bytes show that nothing is lost or reformatted between a read and the next write.
    QCOMPARE(readAll(second), readAll(first));
}

// Every expected list has twelve entries: the given lines, each cut at its first separator, then
// empty strings up to twelve. For example, "a;b" and "c" yield "a", "c" and ten blanks.
void TstDatFile::customerData_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("values");
    const QStringList empty7 = repeated(7, QString());
    QTest::newRow("five lines") << QStringList({"a", "b", "c", "d", "e"})
                                << (QStringList({"a", "b", "c", "d", "e"}) + empty7);
    // A line that starts like a section marker is still read as a value because it lies inside the
    // customer block.
    QTest::newRow("a value with brackets stays a value")
        << QStringList({"a", "[Acme] GmbH", "[CUSTOMER DATA]x", "c"})
        << (QStringList({"a", "[Acme] GmbH", "[CUSTOMER DATA]x", "c"}) + repeated(8, QString()));
    QTest::newRow("separator cuts a value") << QStringList({"a;b", "c"})
                                            << (QStringList({"a", "c"}) + repeated(10, QString()));
    // An old file in an 8-bit encoding keeps its letters.
    QTest::newRow("Windows-1252 file") << QStringList({QString::fromUtf8("Müller AG"), QString::fromUtf8("Straße 1")})
                                       << (QStringList({QString::fromUtf8("Müller AG"), QString::fromUtf8("Straße 1")})
                                           + repeated(10, QString()));
}

void TstDatFile::customerData()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, values);
    auto model = load(fixture("VXD_V1.05.csv"));
    const QString path = m_dir.filePath("customer.dat");
    QVERIFY(saveDat(*model, path, lines));
    // Rewrites the saved UTF-8 file as Windows-1252 in place; opening WriteOnly truncates it
    // first.
    if (QByteArray(QTest::currentDataTag()).startsWith("Windows-1252")) {
        const QByteArray eightBit = QTextCodec::codecForName("Windows-1252")->fromUnicode(
            QString::fromUtf8(readAll(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(eightBit);
    }
    ScriptedPrompt prompt;
    auto reopened = load(fixture("VXD_V1.05.csv"));
    QVERIFY(reopened->ParameterOpen(path));
    QCOMPARE(reopened->DatCustomerInfo().toList(), values);
}

// The rows come in a different order from the tree and are matched by code, not position. Code
// 11's display fields are empty in the file but rebuilt from its raw values: 2 shows Auto and 1
// shows On. Code 13 takes its display and raw fields as written.
void TstDatFile::rowsGoToTheirMenuCode()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QString path = m_dir.filePath("shuffled.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[PARAMETER SETS];;;;;;;;;\n"
               "13;x;7;8;9;10;70;80;90;100\n"
               "11;x;;;;;2;1;0;2\n");
    file.close();
    ScriptedPrompt prompt;
    QVERIFY(model->ParameterOpen(path));
    QCOMPARE(byCode(*model, "13")->data(4), QVariant("7"));
    QCOMPARE(byCode(*model, "13")->data(11), QVariant("100"));
    QCOMPARE(byCode(*model, "11")->data(4), QVariant("Auto"));
    QCOMPARE(byCode(*model, "11")->data(8), QVariant(2));
    QCOMPARE(byCode(*model, "11")->data(5), QVariant("On"));
    QCOMPARE(byCode(*model, "12")->data(4), QVariant("12,5"));   // no row: unchanged
    QCOMPARE(byCode(*model, "1")->data(1), QVariant("Setup"));   // texts stay the model's
}

// Appends two bad rows: an unknown code, and a row for 13 with eleven fields. Both are counted in
// one report ("2 row"), and the load still succeeds. Code 13 keeps the value from its valid row,
// so the malformed row is not applied.
void TstDatFile::unknownCodesAreReported()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QString path = m_dir.filePath("unknown.dat");
    QVERIFY(saveDat(*model, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("ZZ9;Unknown;1;1;1;1;1;1;1;1\n13;too;many;fields;1;2;3;4;5;6;7\n");
    file.close();
    ScriptedPrompt prompt;
    auto reopened = load(fixture("VXD_V1.05.csv"));
    QVERIFY(reopened->ParameterOpen(path));
    QCOMPARE(prompt.calls().size(), 1);
    QVERIFY(prompt.calls().first().text.contains("ZZ9"));
    QVERIFY(prompt.calls().first().text.contains("2 row"));
    QCOMPARE(byCode(*reopened, "13")->data(4), QVariant("1,5"));
}

void TstDatFile::truncatedFileIsReported()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    // Code 11 gets a value before saving, so its presence after the load shows that the rows kept
    // before the cut were applied.
    byCode(*model, "11")->setData("Auto", 4);
    byCode(*model, "11")->setData(2, 8);
    const QString full = m_dir.filePath("full.dat");
    QVERIFY(saveDat(*model, full));
    QByteArray bytes = readAll(full);
    bytes.truncate(bytes.indexOf("\n13;"));   // ends after the row of "12"
    bytes += "\n13;Freq";                      // and a row cut short
    const QString cut = m_dir.filePath("cut.dat");
    QFile out(cut);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    ScriptedPrompt prompt;
    auto reopened = load(fixture("VXD_V1.05.csv"), 0, false);
    QVERIFY(reopened->ParameterOpen(cut));
    QCOMPARE(byCode(*reopened, "11")->data(4), QVariant("Auto"));
    // The cut row for 13 is not applied, so 13 stays empty in this model, and the single report
    // names 13 as having no row.
    QVERIFY(byCode(*reopened, "13")->data(4).toString().isEmpty());
    QCOMPARE(prompt.calls().size(), 1);
    const QString report = prompt.calls().first().text;
    QVERIFY(report.contains("13"));
    QVERIFY(report.contains("no row for"));
}

// A file with only a header and no parameter block is refused with one prompt, and no path or
// customer data from it is kept.
void TstDatFile::fileWithoutRowsIsRefused()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QString path = m_dir.filePath("header.dat");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QTextStream out(&file);
        writeHeader(out, customer());
    }
    ScriptedPrompt prompt;
    QVERIFY(!model->ParameterOpen(path));
    QCOMPARE(prompt.calls().size(), 1);
    QVERIFY(model->DatFilePath().isEmpty());
    QCOMPARE(model->DatCustomerInfo(), CustomerInfoRecord());
}

// A file in which no row code matches the model is refused with one prompt. No value is applied,
// so 11 keeps "On", and neither path nor customer data is kept.
void TstDatFile::foreignFileIsRefused()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QString path = m_dir.filePath("foreign.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[CUSTOMER DATA];;\nOther;;\n[CUSTOMER DATA_END];;\n[PARAMETER SETS];;;;;;;;;\n"
               "Q1;a;1;1;1;1;1;1;1;1\nQ2;b;1;1;1;1;1;1;1;1\n");
    file.close();
    ScriptedPrompt prompt;
    QVERIFY(!model->ParameterOpen(path));
    QCOMPARE(prompt.calls().size(), 1);
    QVERIFY(model->DatFilePath().isEmpty());
    QCOMPARE(model->DatCustomerInfo(), CustomerInfoRecord());
    QCOMPARE(byCode(*model, "11")->data(4), QVariant("On"));
}

// A file that cannot be opened fails without any prompt, unlike the refused files above.
void TstDatFile::unreadableFile()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    ScriptedPrompt prompt;
    QVERIFY(!model->ParameterOpen(m_dir.filePath("missing.dat")));
    QCOMPARE(prompt.calls().size(), 0);
}

// "generic" sets fields of the description line, "language" is the item's text line split at ';',
// and "kind" goes to the TreeItem constructor. A row is code, text, four display fields and four
// raw fields. redColumns counts display columns shown in red afterwards.
void TstDatFile::applyRow_data()
{
    QTest::addColumn<QString>("generic");   // "n=v|..." fields
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("display");   // columns 4..7 after the row ("-" = unchanged)
    QTest::addColumn<QStringList>("raw");       // columns 8..11
    QTest::addColumn<int>("redColumns");

    const QStringList unchanged{"-", "-", "-", "-"};
    // Field 3 is 3 with the texts a, b and c, so raw 5 has no text: every set shows Invalid, and
    // all four columns turn red. With six texts (next row), raw 5 picks f.
    QTest::newRow("choice out of three") << "3=3" << 1 << "*E;T;a;b;c"
                                         << QStringList({"1", "x", "", "", "", "", "5", "5", "5", "5"})
                                         << repeated(4, "Invalid") << repeated(4, "5") << 4;
    QTest::newRow("choice five of six") << "3=6" << 1 << "*E;T;a;b;c;d;e;f"
                                        << QStringList({"1", "x", "", "", "", "", "5", "5", "5", "5"})
                                        << repeated(4, "f") << repeated(4, "5") << 0;
    // Raw 0 to 2 pick a, b and c. Only the -1 in set A falls outside, giving one red column.
    QTest::newRow("choice negative") << "3=3" << 1 << "*E;T;a;b;c"
                                     << QStringList({"1", "x", "", "", "", "", "-1", "0", "1", "2"})
                                     << QStringList({"Invalid", "a", "b", "c"})
                                     << QStringList({"-1", "0", "1", "2"}) << 1;
    // Empty raw values leave the display empty and uncoloured rather than Invalid.
    QTest::newRow("choice without value") << "3=3" << 1 << "*E;T;a;b;c"
                                          << QStringList({"1", "x", "", "", "", "", "", "", "", ""})
                                          << repeated(4, "") << repeated(4, "") << 0;
    // This kind with nothing read clears set A and leaves sets B to D at '-'.
    QTest::newRow("read-only choice never read") << "3=40|4=0" << 5 << "*E;T;No Trip;Overcurrent"
                                                 << QStringList({"1", "x", "", "", "", "", "", "", "", ""})
                                                 << QStringList({"", "-", "-", "-"}) << QStringList({"", "-", "-", "-"})
                                                 << 0;
    // With field 25 Y only set A takes the row (raw 2 shows c); sets B to D keep '-'.
    QTest::newRow("choice one value") << "3=3|25=Y" << 1 << "*E;T;a;b;c"
                                      << QStringList({"1", "x", "", "", "", "", "2", "1", "1", "1"})
                                      << QStringList({"c", "-", "-", "-"}) << QStringList({"2", "-", "-", "-"}) << 0;
    // Raw 0 shows the text Auto in place of the file's "shown", while raw 7 displays as the number
    // 7.
    QTest::newRow("number choice zero") << "3=1|15=Y|16=Y" << 2 << "*E;T;Auto"
                                        << QStringList({"1", "x", "shown", "7", "", "", "0", "7", "", ""})
                                        << QStringList({"Auto", "7", "", ""}) << QStringList({"0", "7", "", ""})
                                        << 0;
    // Raw 34815 and 34814 map to the texts Coast and Ramp. 5 and 63503 are shown as the numbers 5
    // and 1,5.
    QTest::newRow("negative choices") << "3=2|15=Y|16=N" << 3 << "*E;T;Zero;Coast;Ramp;"
                                      << QStringList({"1", "x", "", "", "", "", "34815", "34814", "5", "63503"})
                                      << QStringList({"Coast", "Ramp", "5", "1,5"})
                                      << QStringList({"34815", "34814", "5", "63503"}) << 0;
    // The parameter's own decimals, as a read shows them.
    QTest::newRow("negative choices with decimals") << "3=2|15=Y|16=N|19=E|20=2" << 3 << "*E;T;Zero;Coast;Ramp;"
                                                    << QStringList({"1", "x", "", "", "", "", "12", "63503", "", ""})
                                                    << QStringList({"12,00", "1,50", "", ""})
                                                    << QStringList({"12", "63503", "", ""}) << 0;
    // Raw 2147483646 matches neither off nor on, so set A shows Invalid in red.
    QTest::newRow("choice at the integer limit") << "3=2147483647|4=0" << 5 << "*E;T;off;on"
                                                 << QStringList({"1", "x", "", "", "", "", "2147483646", "", "", ""})
                                                 << QStringList({"Invalid", "-", "-", "-"})
                                                 << QStringList({"2147483646", "-", "-", "-"}) << 1;
    // The language line has fewer texts than this choice needs, so the row is ignored and every
    // column stays '-'.
    QTest::newRow("negative choices short line") << "3=2|15=Y|16=N" << 3 << "*E;T;Zero;Coast"
                                                 << QStringList({"1", "x", "", "", "", "", "1", "1", "1", "1"})
                                                 << unchanged << unchanged << 0;
    // A menu item takes display and raw for set A only, as written in the file.
    QTest::newRow("menu row set A") << "3=M" << 5 << "*E;T"
                                    << QStringList({"1", "x", "9", "9", "9", "9", "8", "8", "8", "8"})
                                    << QStringList({"9", "-", "-", "-"}) << QStringList({"8", "-", "-", "-"}) << 0;
    QTest::newRow("read-only choice") << "3=2|4=0" << 5 << "*E;T;off;on"
                                      << QStringList({"1", "x", "", "", "", "", "1", "1", "1", "1"})
                                      << QStringList({"on", "-", "-", "-"}) << QStringList({"1", "-", "-", "-"}) << 0;
    // The prefixed display value is kept as written, not rebuilt from raw 1.
    QTest::newRow("read-only prefixed value kept") << "4=0|19=E|20=1" << 5 << "*E;T"
                                                   << QStringList({"1", "x", "15.3K", "", "", "", "1", "", "", ""})
                                                   << QStringList({"15.3K", "-", "-", "-"})
                                                   << QStringList({"1", "-", "-", "-"}) << 0;
    // Display values are reformatted to one decimal with a comma, so 1.25 becomes 1,3 and 2
    // becomes 2,0. Raw fields are kept as text even when they are not numbers.
    QTest::newRow("value all sets") << "19=E|20=1|25=Y" << 0 << "*E;T"
                                    << QStringList({"1", "x", "1.25", "2", "3", "4", "a", "b", "c", "d"})
                                    << QStringList({"1,3", "2,0", "3,0", "4,0"})
                                    << QStringList({"a", "b", "c", "d"}) << 0;
    // A row of nine fields is not applied at all.
    QTest::newRow("nine fields change nothing") << "19=E" << 0 << "*E;T"
                                                << QStringList({"1", "x", "1", "2", "3", "4", "5", "6", "7"})
                                                << unchanged << unchanged << 0;
}

// The item starts with '-' in all twelve columns, so a '-' after ApplyDatRow marks a column the
// row left alone.
void TstDatFile::applyRow()
{
    QFETCH(QString, generic);
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QStringList, row);
    QFETCH(QStringList, display);
    QFETCH(QStringList, raw);
    QFETCH(int, redColumns);
    QVector<QString> line(27);
    // Each "n=v" entry sets field n of the 27-field line; the other fields stay empty.
    for (const QString &entry : generic.split('|', Qt::SkipEmptyParts))
        line[entry.section('=', 0, 0).toInt()] = entry.section('=', 1);
    QVector<QVariant> columns;
    for (int c = 0; c < 12; ++c)
        columns << QString("-");
    TreeItem item(line, language.split(';').toVector(), columns, kind);
    item.ApplyDatRow(row);
    int red = 0;
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(item.data(4 + s).toString(), display.at(s));
        QCOMPARE(item.data(8 + s).toString(), raw.at(s));
        if (item.columnColour(4 + s) == QVariant(QColor(Qt::red)))
            ++red;
    }
    QCOMPARE(red, redColumns);
    // The code column is never taken from the row.
    QCOMPARE(item.data(0), QVariant("-"));
}

// A menu item with field 21 Y and forty texts. Its title comes from the row's raw value: with no
// value the title stays, and with a value it is replaced by a trip text.
void TstDatFile::tripLogRow()
{
    QStringList trips{"*E", "Trip 1"};
    for (int i = 2; i < 40; ++i)
        trips << QString("T%1").arg(i);
    QVector<QString> line(27);
    line[3] = "M";
    line[21] = "Y";
    QVector<QVariant> columns;
    for (int c = 0; c < 12; ++c)
        columns << QString("-");
    TreeItem item(line, trips.toVector(), columns, ItemKindMenu);
    item.setData("Trip 1", 1);
    // Never read: the title stays.
    item.ApplyDatRow({"81", "Trip 1", "", "", "", "", "", "", "", ""});
    QCOMPARE(item.data(1), QVariant("Trip 1"));
    QCOMPARE(item.data(8), QVariant(""));
    // 0x1045: message 33 of PEBB 2.
    item.ApplyDatRow({"81", "Trip 1", "", "", "", "", "4165", "", "", ""});
    QCOMPARE(item.data(1), QVariant("T33 2"));
    QCOMPARE(item.data(8), QVariant("4165"));
    // Display set A is not touched for this item; only the title and raw column 8 change.
    QCOMPARE(item.data(4), QVariant("-"));
}

QTEST_MAIN(TstDatFile)
#include "tst_datfile.moc"
