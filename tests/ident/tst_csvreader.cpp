/*
 * Exercises the static and instance readers of VxCommCsvReader against fixture files and checks
 * each result with QtTest's data-driven rows. It covers field cleaning, general.csv section
 * lookups, version text built from register words, the order in which candidate CSV names are
 * tried, the file search under VxDataPaths, codec choice, and lines keyed by name. Most cases
 * build a fresh reader and compare its return text, where "Error", "No" or "NO_SUCHFILE" mark a
 * failed lookup. ScriptedPrompt takes the place of message boxes, so a test can assert that no box
 * was shown, or count the boxes and see which thread showed them. VxDataPaths' base directory is
 * global state: tests that set it rely on cleanup() to reset it.
 */
#include "ScriptedPrompt.h"
#include "VxCommCsvReader.h"
#include "VxDataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <utility>

namespace {
// Every fixture path in this file is built from this root, whose directory prefix is fixed at
// build time.
const QString kFixtures = QStringLiteral(VELKOR_FIXTURES_DIR "/ident");
// Holds the descriptor CSVs used by the size, codec and keyed-line tests; missing.csv is asked for
// on purpose and is never created.
QString desc(const QString &name) { return kFixtures + "/desc/" + name; }
}

class TstCsvReader : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so a base directory set by one test cannot redirect the
    // lookups of the next.
    void cleanup() { VxDataPaths::setBaseDir(QString()); }

    void cleanFields_data();
    void cleanFields();
    void generalSection_data();
    void generalSection();
    void missingGeneralCsvIsReportedInUiThread();
    void versionText_data();
    void versionText();
    void searchKeyFromGeneralCsv();

    void candidateOrder_data();
    void candidateOrder();
    void candidateVersionsAndFirstHit();
    void findCsvFile_data();
    void findCsvFile();
    void pickCsvFile_data();
    void pickCsvFile();

    void sizeAddress_data();
    void sizeAddress();
    void sizesRows_data();
    void sizesRows();
    void codecRule_data();
    void codecRule();

    void keyedLines();
    void keyedLinesMissingFile();
};

// Commas are dropped wherever they appear, and spaces are cut only at the ends. The last row shows
// that tabs are neither trimmed nor turned into spaces, and that an empty field stays empty.
void TstCsvReader::cleanFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("commas removed") << QStringList{"30,001", "1,2,3"} << QStringList{"30001", "123"};
    QTest::newRow("blank field trimmed") << QStringList{" 17 ", "17 "} << QStringList{"17", "17"};
    QTest::newRow("inner blanks stay") << QStringList{" AB C "} << QStringList{"AB C"};
    QTest::newRow("comma and blanks") << QStringList{" 12,5 A "} << QStringList{"125 A"};
    QTest::newRow("no blank, no trim") << QStringList{"\t5\t", ""} << QStringList{"\t5\t", ""};
}

void TstCsvReader::cleanFields()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    // Static and in place: the list passed in is the list compared afterwards.
    VxCommCsvReader::VxCommCleanFields(fields);
    QCOMPARE(fields, expected);
}

// Columns are section, key and field numbers read from the fixture general.csv. "Error" comes back
// when the section, key or field is not offered, or when the row lies outside its section's
// markers. The "no end marker" row shows that a section without an end marker runs on into the
// rows that follow it.
void TstCsvReader::generalSection_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("register 30,001") << 1 << 1 << 1 << "30001";
    QTest::newRow("field not offered by section 1") << 1 << 1 << 2 << "Error";
    QTest::newRow("key between blanks") << 2 << 17 << 1 << "TQX";
    QTest::newRow("field 3 of device code") << 2 << 17 << 3 << "x";
    QTest::newRow("inner blank kept") << 2 << 18 << 1 << "AB C";
    QTest::newRow("row before the marker") << 2 << 9 << 1 << "Error";
    QTest::newRow("row after the end marker") << 2 << 21 << 1 << "Error";
    QTest::newRow("version register") << 3 << 17 << 1 << "30002";
    QTest::newRow("version count") << 3 << 17 << 2 << "2";
    QTest::newRow("field 3 not offered by section 3") << 3 << 17 << 3 << "Error";
    QTest::newRow("pset increment") << 4 << 1 << 3 << "3000";
    QTest::newRow("no end marker: later section read") << 4 << 5 << 1 << "Velkor";
    QTest::newRow("company") << 5 << 5 << 3 << "Town";
    QTest::newRow("unknown key") << 2 << 99 << 1 << "Error";
    QTest::newRow("unknown section") << 6 << 1 << 1 << "Error";
}

void TstCsvReader::generalSection()
{
    QFETCH(int, section);
    QFETCH(int, key);
    QFETCH(int, field);
    QFETCH(QString, expected);
    // Captures any message box; the fixture file exists, so the test expects none.
    ScriptedPrompt prompt;
    VxCommCsvReader reader;
    const QString path = kFixtures + "/general/configData/general.csv";
    QCOMPARE(reader.VxCommReadGeneralSection(section, path, key, field), expected);
    QVERIFY(prompt.calls().isEmpty());
}

void TstCsvReader::missingGeneralCsvIsReportedInUiThread()
{
    // An empty directory, so configData/general.csv cannot be found under it.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    VxDataPaths::setBaseDir(base.path());
    const QString path = VxCommCsvReader::VxCommGeneralCsvPath();
    // The general CSV path is the base directory plus configData/general.csv, in native
    // separators.
    QCOMPARE(path, QDir::toNativeSeparators(base.path() + "/configData/general.csv"));

    VxCommCsvReader reader;
    // Reports from several probes while the box is open: the box stays the only one.
    auto probes = [&reader, path](int count) {
        QThread *worker = QThread::create([&reader, path, count] {
            for (int i = 0; i < count; ++i)
                reader.VxCommReadGeneralSection(1, path, 1, 1);
            reader.VxCommReadGeneralFile(17, 0x0205, 0);
        });
        worker->start();
        const bool ended = worker->wait(5000);
        delete worker;
        return ended;
    };
    // Records the thread each box is shown on, and runs a hook once while the first box counts as
    // open.
    struct Recorder : ScriptedPrompt {
        QList<QThread *> threads;
        std::function<void()> whileOpen;
        QMessageBox::StandardButton message(QWidget *p, QMessageBox::Icon i, const QString &t, const QString &x,
                                            QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
        {
            threads.append(QThread::currentThread());
            if (whileOpen)
                std::exchange(whileOpen, nullptr)();
            QCoreApplication::processEvents();   // what a modal box's loop does
            return ScriptedPrompt::message(p, i, t, x, b, d);
        }
    } prompt;
    bool probesEnded = false;
    // Five probes run while the first box is open. Their reports must not add a second box, which
    // the count at the end of this block checks.
    prompt.whileOpen = [&] { probesEnded = probes(5); };

    // In the user-interface thread the box is shown before the call returns.
    QCOMPARE(reader.VxCommReadGeneralSection(1, path, 1, 1), QString("Error"));
    // The worker finished within 5 s, so reports from a worker thread do not wait for the open box
    // to close.
    QVERIFY(probesEnded);
    // Delivers anything still queued after the box closed. The count stays 1 because reports made
    // while the box was open were dropped, not held back.
    QCoreApplication::processEvents();
    QCOMPARE(prompt.calls().size(), 1);

    // From a worker it is queued to the user-interface thread: once for a
    // burst, and again once the box was closed.
    QVERIFY(probes(3));
    QTRY_COMPARE_WITH_TIMEOUT(prompt.calls().size(), 2, 5000);
    // The 50 ms pause lets any further queued report from the same burst arrive; the final count
    // of 3 proves none did.
    QTest::qWait(50);
    QVERIFY(probes(1));
    QTRY_COMPARE_WITH_TIMEOUT(prompt.calls().size(), 3, 5000);
    QTest::qWait(50);
    QCOMPARE(prompt.calls().size(), 3);
    // All three boxes ran in the application's thread, including the two whose reports came from
    // workers.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(prompt.threads.at(i), QCoreApplication::instance()->thread());
        QCOMPARE(prompt.calls().at(i).title, QString("Error"));
        QCOMPARE(prompt.calls().at(i).text, QString("General CSV File Not Found"));
    }
}

// Worked from the rows: in 0x4A10 the top two bits 01 give P, bits 13–8 (0x0A) give 10, and the
// low byte 0x10 gives 16, so the text is P10.16. The letters per top-bit pair are 00 V, 01 P, 10 B
// and 11 A. A non-zero second word adds "-high.low" with two decimal digits each (0x0102 →
// -01.02). A zero second word adds nothing.
void TstCsvReader::versionText_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("expected");
    QTest::newRow("V2.05") << 0x0205 << 0 << "V2.05";
    QTest::newRow("P10.16") << 0x4A10 << 0 << "P10.16";
    QTest::newRow("A with second word") << 0xC103 << 0x0102 << "A1.03-01.02";
    QTest::newRow("major 0") << 0x0005 << 0x0100 << "V0.05-01.00";
    QTest::newRow("largest") << 0x3FFF << 0xFFFF << "V63.255-255.255";
    QTest::newRow("B") << 0x8000 << 0x0001 << "B0.00-00.01";
}

void TstCsvReader::versionText()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, expected);
    VxCommCsvReader reader;
    // The first argument is 0 here and 4711 below, and both must give the same text, so the rows
    // expect it to have no effect.
    QCOMPARE(reader.VxCommBuildVersionText(0, quint16(first), quint16(second)), expected);
    QCOMPARE(reader.VxCommBuildVersionText(4711, quint16(first), quint16(second)), expected);
}

// The drive name found under key 17 is joined to the version text: "TQX" + "V2.05". Key 18's name
// keeps its inner blank.
void TstCsvReader::searchKeyFromGeneralCsv()
{
    ScriptedPrompt prompt;
    VxDataPaths::setBaseDir(kFixtures + "/general");
    VxCommCsvReader reader;
    QCOMPARE(reader.VxCommReadGeneralFile(17, 0x0205, 0), QString("TQXV2.05"));
    QCOMPARE(reader.VxCommReadGeneralFile(18, 0xC103, 0x0102), QString("AB CA1.03-01.02"));
    QVERIFY(prompt.calls().isEmpty());
}

// Each row lists every name passed to the callback, in order and with repeats. Lower first minors
// are tried down to .00, never higher, and the other letters each key tries differ by letter.
void TstCsvReader::candidateOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("V without second part")
        << "TQXV2.01"
        << QStringList{"TQXV2.01_UTF8", "TQXV2.01", "TQXP2.01_UTF8", "TQXB2.01_UTF8", "TQXA2.01_UTF8",
                       "TQXV2.01_UTF8", "TQXV2.00_UTF8", "TQXV2.00", "TQXP2.00_UTF8", "TQXB2.00_UTF8",
                       "TQXA2.00_UTF8"};
    QTest::newRow("A tries only V next")
        << "TQXA2.01"
        << QStringList{"TQXA2.01_UTF8", "TQXA2.01", "TQXV2.01_UTF8", "TQXV2.00_UTF8", "TQXV2.00",
                       "TQXP2.00_UTF8", "TQXB2.00_UTF8", "TQXA2.00_UTF8"};
    QTest::newRow("P tries B and A")
        << "TQXP1.00"
        << QStringList{"TQXP1.00_UTF8", "TQXP1.00", "TQXB1.00_UTF8", "TQXA1.00_UTF8", "TQXV1.00_UTF8"};
    // Rows expect a version letter at index 3: "ABCDV2.05" has D there and "TQX" is too short, so
    // nothing is tried.
    QTest::newRow("version letter missing") << "ABCDV2.05" << QStringList{};
    QTest::newRow("too short") << "TQX" << QStringList{};
}

void TstCsvReader::candidateOrder()
{
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    QStringList tried;
    // The callback always answers false, so every candidate is offered and the search itself
    // reports no hit.
    QVERIFY(!VxCommCsvReader::VxCommSearchCandidates(key, [&](const QString &n) {
        tried << n;
        return false;
    }));
    QCOMPARE(tried, expected);
}

void TstCsvReader::candidateVersionsAndFirstHit()
{
    QStringList versions;
    // Collects only the plain V names to show the version order: the second minor drops first,
    // then the first minor drops and the second starts again from the key's value.
    VxCommCsvReader::VxCommSearchCandidates("TQXV2.01-01.01", [&](const QString &n) {
        if (n.startsWith("TQXV") && !n.endsWith("_UTF8"))
            versions << n.mid(4);
        return false;
    });
    QCOMPARE(versions, (QStringList{"2.01-01.01", "2.01-01.00", "2.00-01.01", "2.00-01.00"}));
    QStringList tried;
    // The search stops at the first true answer. TQXB2.01_UTF8 is the fourth name in the V order,
    // so exactly four names are tried.
    QVERIFY(VxCommCsvReader::VxCommSearchCandidates("TQXV2.01", [&](const QString &n) {
        tried << n;
        return n == "TQXB2.01_UTF8";
    }));
    QCOMPARE(tried.size(), 4);
}

// Rows run against the files in search/csv_file. They cover case-insensitive names, the _UTF8
// preference, letter fallbacks, lower minors only, a fixed major, and links and folders that do
// not count as files.
void TstCsvReader::findCsvFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");   // file name in csv_file, or "No"
    QTest::newRow("_UTF8 before plain") << "EXAV2.05" << "EXAV2.05_UTF8.csv";
    QTest::newRow("name case ignored") << "EXBV2.05" << "exbv2.05.CSV";
    QTest::newRow("_utf8 case ignored") << "ECAV2.05" << "ECAv2.05_utf8.csv";
    QTest::newRow("later letter with _UTF8 only") << "LTPV2.05" << "LTPB2.05_UTF8.csv";
    QTest::newRow("P key finds A") << "LTAP2.05" << "LTAA2.05_UTF8.csv";
    QTest::newRow("B key never tries P") << "LTBB2.05" << "LTBV2.05_UTF8.csv";
    QTest::newRow("A key: plain V only one minor lower") << "TQXA2.05" << "TQXV2.04.csv";
    QTest::newRow("exact plain file") << "TQXV2.05" << "TQXV2.05.csv";
    QTest::newRow("lower minor") << "MNRV2.07" << "MNRV2.03_UTF8.csv";
    QTest::newRow("never a higher version") << "MNRV2.02" << "No";
    QTest::newRow("major never changes") << "MNRV1.05" << "No";
    QTest::newRow("second minor lowered") << "SPRV2.01-01.02" << "SPRV2.01-01.00.csv";
    QTest::newRow("second minor starts again") << "SPQV2.01-01.01" << "SPQV2.00-01.01.csv";
    QTest::newRow("second part must match") << "SPQV2.01-01.05" << "SPQV2.00-01.01.csv";
    QTest::newRow("no second part in key") << "SPRV2.00" << "No";
    QTest::newRow("four-character name") << "ABCDV2.05" << "No";
    QTest::newRow("a folder is no file") << "DIRV2.05" << "No";
    QTest::newRow("a link to a file is followed") << "LNKV2.05" << "LNKV2.05.csv";
    QTest::newRow("a broken link is no file") << "BRKV2.05" << "No";
    QTest::newRow("a link to a folder is no file") << "LDRV2.05" << "No";
    QTest::newRow("short key") << "AB" << "No";
    QTest::newRow("minor 00") << "NONV7.00" << "No";
}

void TstCsvReader::findCsvFile()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The search looks in csv_file under this base directory.
    VxDataPaths::setBaseDir(kFixtures + "/search");
    VxCommCsvReader reader;
    const QString found = reader.VxCommFindCsvFile(key);
    if (expected == "No") {
        QCOMPARE(found, QString("No"));
    } else {
        QCOMPARE(found, QDir::toNativeSeparators(kFixtures + "/search/csv_file/" + expected));
        // Looking up the found name without its extension, e.g. "EXAV2.05_UTF8", yields the same
        // path.
        QCOMPARE(VxCommCsvReader::VxCommLookupCsv(QFileInfo(expected).completeBaseName()), found);
    }
}

void TstCsvReader::pickCsvFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Rows expect the first path part ending in ".csv", matched case-sensitively, or "NO_SUCHFILE"
    // when there is none, including for an empty path.
    QTest::newRow("file name") << "/opt/velkor/csv_file/TQXV2.05.csv" << "TQXV2.05.csv";
    QTest::newRow("first part wins") << "/a.csv/b.csv" << "a.csv";
    QTest::newRow("case-sensitive") << "/x/TQX.CSV" << "NO_SUCHFILE";
    QTest::newRow("empty") << "" << "NO_SUCHFILE";
}

void TstCsvReader::pickCsvFile()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(VxCommCsvReader().VxCommPickCsvFile(path), expected);
}

// Rows for sizes.csv: field 1 or 2 of a keyed row, "Error" for field 3 or for a key after the end
// marker.
void TstCsvReader::sizeAddress_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("register") << 1 << 1 << "40010";
    QTest::newRow("field 2") << 2 << 1 << "x";
    QTest::newRow("key 2") << 1 << 2 << "30005";
    QTest::newRow("field 3 never") << 3 << 1 << "Error";
    QTest::newRow("after the end marker") << 1 << 3 << "Error";
}

void TstCsvReader::sizeAddress()
{
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(QString, expected);
    VxCommCsvReader reader;
    QCOMPARE(reader.VxCommReadSizeAddress(desc("sizes.csv"), field, key), expected);
    // A missing file gives "Error" for every row.
    QCOMPARE(reader.VxCommReadSizeAddress(desc("missing.csv"), field, key), QString("Error"));
}

// Whether INOM keeps its comma depends on how many fields the row has. PNOM's comma goes, and the
// first row for a code is the one used.
void TstCsvReader::sizesRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("inom");
    QTest::addColumn<QString>("pnom");
    QTest::newRow("INOM comma kept on four fields") << 258 << "Size 2" << "12,5" << "75";
    QTest::newRow("INOM comma removed on three fields") << 259 << "Size 3" << "125" << "";
    QTest::newRow("PNOM comma removed") << 260 << "S4" << "9" << "75";
    QTest::newRow("size text only") << 261 << "OnlyText" << "" << "";
    QTest::newRow("code only") << 262 << "" << "" << "";
    QTest::newRow("first row wins") << 263 << "First" << "1" << "2";
    QTest::newRow("INOM keeps blanks too") << 264 << "18 A" << " 12,5 A " << "4";
    QTest::newRow("after the end marker") << 265 << "" << "" << "";
    QTest::newRow("unknown code") << 7 << "" << "" << "";
}

void TstCsvReader::sizesRows()
{
    QFETCH(int, code);
    QFETCH(QString, size);
    QFETCH(QString, inom);
    QFETCH(QString, pnom);
    VxCommCsvReader reader;
    const QString path = desc("sizes.csv");
    QCOMPARE(reader.VxCommReadSizeText(path, quint16(code)), size);
    QCOMPARE(reader.VxCommReadSizeInom(path, quint16(code)), inom);
    QCOMPARE(reader.VxCommReadSizePnom(path, quint16(code)), pnom);
}

// Only an upper-case "UTF8" in the path, in the file name or in a folder name, makes the reader
// decode as UTF-8. Other files are read as Windows-1252.
void TstCsvReader::codecRule_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readRight");
    QTest::newRow("Windows-1252 file") << desc("CPXV1.00.csv") << true;
    QTest::newRow("_UTF8 in the name") << desc("CPXV1.00_UTF8.csv") << true;
    QTest::newRow("UTF8 in a folder") << desc("UTF8/plain.csv") << true;
    QTest::newRow("utf8 in lower case is not UTF-8") << desc("CPXV1.00_utf8.csv") << false;
}

void TstCsvReader::codecRule()
{
    QFETCH(QString, path);
    QFETCH(bool, readRight);
    VxCommCsvReader reader;
    const QString size = QString::fromUtf8("Größe 3 – 400 V");
    // The text matches only when the file was decoded with the codec it was written in.
    QCOMPARE(reader.VxCommReadSizeText(path, 1) == size, readRight);
    if (readRight)
        QCOMPARE(reader.VxCommReadSizePnom(path, 1), QString::fromUtf8("75 kW €"));
    else
        QCOMPARE(reader.VxCommReadSizeText(path, 1), QString::fromUtf8("GrÃ¶ÃŸe 3 â€“ 400 V"));
}

void TstCsvReader::keyedLines()
{
    VxCommCsvReader reader;
    const QString path = desc("keyed.csv");
    QString reg = "old", max = "old";
    // A found line returns 1 and overwrites both outputs.
    QCOMPARE(reader.VxCommReadRefMaxValueAddress(path, reg, max), 1);
    QCOMPARE(reg, QString("40020"));
    QCOMPARE(max, QString("1000"));

    QCOMPARE(reader.VxCommReadPanelRunSourceAddress(path, reg), 1);
    QCOMPARE(reg, QString("40100"));   // the first line counts
    QCOMPARE(reader.VxCommReadPanelRefSourceAddress(path, reg), 1);
    QCOMPARE(reg, QString());          // a missing field reads as empty

    // Three placeholders go in. The keyed lines fill entries 0 and 1, and entry 2 keeps its
    // placeholder.
    QStringList coils{"c0", "c1", "c2"};
    QStringList patterns{"p0", "p1", "p2"};
    QCOMPARE(reader.VxCommReadDirectionAddresses(path, coils, patterns), 1);
    QCOMPARE(coils, (QStringList{"1", "2", "c2"}));
    QCOMPARE(patterns, (QStringList{"0011", "0010", "p2"}));   // the last line counts

    QStringList shortCoils, shortPatterns;
    // A file without direction lines still returns 1, and the empty lists come back with three
    // empty entries each.
    QCOMPARE(reader.VxCommReadDirectionAddresses(desc("sizes.csv"), shortCoils, shortPatterns), 1);
    QCOMPARE(shortCoils, (QStringList{"", "", ""}));
    QCOMPARE(shortPatterns, (QStringList{"", "", ""}));

    reg = "kept";
    // A missing line returns -1 and leaves the output as it was.
    QCOMPARE(reader.VxCommReadPanelRunSourceAddress(desc("sizes.csv"), reg), -1);
    QCOMPARE(reg, QString("kept"));
}

// A missing file returns -1 from every keyed read and changes no output.
void TstCsvReader::keyedLinesMissingFile()
{
    VxCommCsvReader reader;
    const QString path = desc("missing.csv");
    QString reg = "r", max = "m";
    QCOMPARE(reader.VxCommReadRefMaxValueAddress(path, reg, max), -1);
    QCOMPARE(reader.VxCommReadPanelRunSourceAddress(path, reg), -1);
    QCOMPARE(reader.VxCommReadPanelRefSourceAddress(path, reg), -1);
    QCOMPARE(reg, QString("r"));
    QCOMPARE(max, QString("m"));
    QStringList coils{"a", "b", "c"}, patterns{"d", "e", "f"};
    QCOMPARE(reader.VxCommReadDirectionAddresses(path, coils, patterns), -1);
    QCOMPARE(coils, (QStringList{"a", "b", "c"}));
}

// Creates the application object that the message boxes and cross-thread queued reports need.
QTEST_MAIN(TstCsvReader)
#include "tst_csvreader.moc"
