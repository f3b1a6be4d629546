// ".dat" parameter files through the parameter page: the bundled sample
// read and written back byte for byte, a New/edit/Save/Open round trip, and
// the ways Save and Open fail.

#include "PageFixture.h"

#include "CustomerData.h"
#include "Parameters.h"
#include "TreeModel.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

using namespace PageTest;

namespace {

// Returns an empty array when the file cannot be opened, so a missing output fails the later
// comparison instead of stopping the run.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY inside this void helper records the failure and returns from the helper only. The
// calling case goes on running.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString sampleName = QStringLiteral("VKC-0095_Pump3.dat");
// The alert text expected whenever an opened file does not match the description files present.
const QString incompatible = QStringLiteral("Selected DAT file is not compatible with current CSV version");

} // namespace

class TstParameterFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TreeModel *>(); }
    void sampleOpensAndSavesByteForByte();
    void newEditSaveOpenRoundTrip();
    void saveFailureIsReported();
    void openFailuresKeepPreviousUnit_data();
    void openFailuresKeepPreviousUnit();
    void headerValuesStayOnTheirLines();
    void sizeLookupPrefersExactType_data();
    void sizeLookupPrefersExactType();
};

// Opens the bundled sample, checks what the page reports, then saves it again and compares the
// result line by line.
void TstParameterFiles::sampleOpensAndSavesByteForByte()
{
    Fixture f;
    const QString in = f.dir.filePath(sampleName);
    // The sample is copied into the temporary folder, so neither open nor save touches the bundled
    // file.
    QVERIFY(QFile::copy(dataFile(QStringLiteral("ParameterFiles/") + sampleName), in));
    QSignalSpy fileUnits(f.page.get(), &Parameters::vxUISigSendFileName);
    QSignalSpy alerts(f.page.get(), &Parameters::alertNotification);

    // The scripted prompt answers the open dialog with this path. One queued answer is used per
    // dialog.
    f.prompt.enqueue(in);
    f.click(QStringLiteral("openButton"));
    // One file-unit signal carries, in order: the size, the description file path, Inom, Pnom in
    // watts, the version, the caption and the model.
    QCOMPARE(fileUnits.count(), 1);
    const QList<QVariant> args = fileUnits.first();
    const QString csv = f.csvPath(QStringLiteral("VKCV4.01.csv"));
    QCOMPARE(args.at(0).toString(), QStringLiteral("VKC-0095"));
    QCOMPARE(args.at(1).toString(), csv);
    QCOMPARE(args.at(2).toString(), QStringLiteral("9,5"));
    QCOMPARE(args.at(3).toString(), QStringLiteral("4000"));
    QCOMPARE(args.at(4).toString(), QStringLiteral("V4.01"));
    // The caption is the size followed by " : " and the file name.
    QCOMPARE(args.at(5).toString(), QStringLiteral("VKC-0095 : ") + sampleName);
    auto *model = args.at(6).value<TreeModel *>();
    QCOMPARE(f.page->treeModel(), model);
    QCOMPARE(cellOf(model, QStringLiteral("14"), 4).data().toString(), QStringLiteral("Pump 3"));
    QCOMPARE(alerts.count(), 1);
    // A single alert with empty text is emitted on success.
    QVERIFY(alerts.first().at(0).toString().isEmpty());
    // An opened file is a file unit, so Load from Drive and the send-directly box are disabled.
    QVERIFY(!f.page->isImportEnabled());
    QVERIFY(!f.widget<QCheckBox>(QStringLiteral("sendDirectlyBox"))->isEnabled());
    QVERIFY(f.prompt.calls().size() == 1);   // the file dialog only

    // Saved with the file's own customer data in the controller's dialog.
    CustomerData customer;
    // Passing the file's own customer block to the page makes Save write the same customer lines
    // back.
    customer.setCustomerInfo(model->DatCustomerInfo());
    QCOMPARE(customer.getCompanyName(), QStringLiteral("Sjöbacka Vattenverk AB"));
    f.page->setCustomerData(&customer);
    // The path has no extension, and the saved file appears with ".dat" added.
    const QString out = f.dir.filePath(QStringLiteral("copy"));
    f.prompt.enqueue(out);
    f.click(QStringLiteral("saveButton"));

    QList<QByteArray> expected = readAll(in).split('\n');
    QVERIFY(expected.at(5).startsWith("1;/opt/velkor/csv_file/VKCV4.01.csv;"));
    expected[5] = "1;" + csv.toUtf8() + QByteArray(19, ';');
    QCOMPARE(readAll(out + QStringLiteral(".dat")).split('\n'), expected);
}

void TstParameterFiles::newEditSaveOpenRoundTrip()
{
    Fixture f;
    // The customer data set here must come back unchanged from the reopened file.
    Controller controller(f.page.get());
    CustomerData customer;
    customer.setCompanyName(QStringLiteral("Åkerby Vatten"));
    customer.setProjectName(QStringLiteral("Intake 2"));
    customer.setSerialNo(QStringLiteral("SN-77"));
    f.page->setCustomerData(&customer);

    f.newFileUnit(QStringLiteral("VKCV4.01.csv"), 1);
    TreeModel *made = f.page->treeModel();
    QVERIFY(made);
    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    auto *edit = qobject_cast<QLineEdit *>(openEditor(view, cellOf(made, QStringLiteral("331"), 5)));
    QVERIFY(edit);
    // "25,5" is accepted and shown as "25,50" because parameter 331 has two decimals.
    typeInto(edit, QStringLiteral("25,5"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(controller.sent.size(), 1);
    const QString edited = cellOf(made, QStringLiteral("331"), 5).data().toString();
    QCOMPARE(edited, QStringLiteral("25,50"));

    const QString path = f.dir.filePath(QStringLiteral("round.dat"));
    f.prompt.enqueue(path);
    f.click(QStringLiteral("saveButton"));
    QVERIFY(QFile::exists(path));

    QSignalSpy fileUnits(f.page.get(), &Parameters::vxUISigSendFileName);
    f.prompt.enqueue(path);
    f.click(QStringLiteral("openButton"));
    QCOMPARE(fileUnits.count(), 1);
    TreeModel *opened = f.page->treeModel();
    // Opening the saved file builds a new model; it does not reuse the one from New.
    QVERIFY(opened && opened != made);
    QCOMPARE(fileUnits.first().at(0).toString(), QStringLiteral("VKC-0041"));
    // Fields 9 and 10 of the unit record hold Inom and Pnom, and Pnom is given in watts.
    QCOMPARE(f.page->unitInfo().at(9), QStringLiteral("4,1"));
    QCOMPARE(f.page->unitInfo().at(10), QStringLiteral("1500"));
    // Both the edited column 5 and column 4 must survive the save and the reopening unchanged.
    QCOMPARE(cellOf(opened, QStringLiteral("331"), 5).data().toString(), edited);
    QCOMPARE(cellOf(opened, QStringLiteral("331"), 4).data().toString(),
             cellOf(made, QStringLiteral("331"), 4).data().toString());
    QCOMPARE(opened->DatCustomerInfo(), customer.customerInfo());
    // Field 18 is the caption: the size in field 1, then " : " and the file name.
    QCOMPARE(f.page->unitInfo().at(18), f.page->unitInfo().at(1) + QStringLiteral(" : round.dat"));
}

void TstParameterFiles::saveFailureIsReported()
{
    Fixture f;
    f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"), QStringLiteral("P")));
    // A folder where the file should go: nothing can replace it.
    const QString target = f.dir.filePath(QStringLiteral("taken.dat"));
    // A folder already sits at the target path, so the save cannot write its file there.
    QVERIFY(QDir().mkpath(target));
    f.prompt.enqueue(target);
    f.click(QStringLiteral("saveButton"));
    // Exactly two prompts appear: the save dialog, then one "Warning" message. The folder stays as
    // it was.
    QCOMPARE(f.prompt.calls().size(), 2);
    QCOMPARE(f.prompt.calls().at(1).kind, QStringLiteral("message"));
    QCOMPARE(f.prompt.calls().at(1).title, QStringLiteral("Warning"));
    QVERIFY(QFileInfo(target).isDir());

    // A cancelled dialog writes nothing and says nothing.
    f.prompt.clear();
    f.click(QStringLiteral("saveButton"));
    QCOMPARE(f.prompt.calls().size(), 1);
}

void TstParameterFiles::openFailuresKeepPreviousUnit_data()
{
    // from is a text found in the sample and to replaces it. An empty from means no file is
    // written at all.
    QTest::addColumn<QString>("from");   // sample line replaced ...
    QTest::addColumn<QString>("to");     // ... by this
    QTest::addColumn<QString>("box");    // message box text, empty for none
    QTest::addColumn<QString>("alert");  // alert text, "-" for no alert
    // Emptying the device-type end line makes the header unreadable. This gives both an "invalid
    // CSV file" box and the incompatibility alert.
    QTest::newRow("header line without separator")
        << "[DEVICE TYPE_END];;;;;;;;;" << "" << "invalid CSV file" << incompatible;
    // A description file that is not present locally gives only the alert, with no message box.
    QTest::newRow("unknown description file")
        << "1;/opt/velkor/csv_file/VKCV4.01.csv;;;;;;;;;;;;;;;;;;;" << "1;/x/VKXV9.99.csv;;;" << QString()
        << incompatible;
    // Parameter rows of another drive family give a box naming the file, and "-" means no alert is
    // expected.
    QTest::newRow("rows of another drive family") << "[PARAMETER SETS];;;;;;;;;"
                                                  << "[PARAMETER SETS];;;;;;;;;\nZ1;Other;1;1;1;1;1;1;1;1"
                                                  << "rows" << "-";
    // The path is never written here, so the open fails because the file cannot be read.
    QTest::newRow("file cannot be read") << QString() << QString() << QString() << incompatible;
}

void TstParameterFiles::openFailuresKeepPreviousUnit()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, box);
    QFETCH(QString, alert);
    Fixture f;
    const QStringList info =
        unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"), QStringLiteral("Before"));
    TreeModel *previous = f.showUnit(info);
    QByteArray bytes = readAll(dataFile(QStringLiteral("ParameterFiles/") + sampleName));
    // For this row everything from the parameter header on is cut off and replaced by the new
    // header and rows.
    if (from == QLatin1String("[PARAMETER SETS];;;;;;;;;")) {
        // Keep the header, replace every row.
        bytes.truncate(bytes.indexOf(from.toUtf8()));
        bytes += to.toUtf8() + '\n';
    } else if (!from.isEmpty()) {
        QVERIFY(bytes.contains(from.toUtf8()));
        bytes.replace(from.toUtf8(), to.toUtf8());
    }
    const QString path = f.dir.filePath(QStringLiteral("bad.dat"));
    if (!from.isEmpty())
        writeAll(path, bytes);
    QSignalSpy fileUnits(f.page.get(), &Parameters::vxUISigSendFileName);
    QSignalSpy alerts(f.page.get(), &Parameters::alertNotification);
    QSignalSpy models(f.page.get(), &Parameters::sendTreeModel);

    f.prompt.enqueue(path);
    f.click(QStringLiteral("openButton"));

    // Every failure keeps the previous unit fully in place: no new model, the same record, and the
    // buttons unchanged.
    QCOMPARE(fileUnits.count(), 0);
    QCOMPARE(models.count(), 0);
    QCOMPARE(f.page->treeModel(), previous);
    QCOMPARE(f.widget<QTreeView>(QStringLiteral("treeView"))->model(), previous);
    QCOMPARE(f.page->unitInfo(), info);
    QVERIFY(f.page->isImportEnabled());
    QVERIFY(f.page->isParameterPanelEnabled());
    if (alert == QLatin1String("-")) {
        QCOMPARE(alerts.count(), 0);
    } else {
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(0).toString(), alert);
    }
    // The first prompt is the open dialog, so only the calls after it are message boxes.
    const QList<ScriptedPrompt::Call> calls = f.prompt.calls().mid(1);
    QCOMPARE(calls.size(), box.isEmpty() ? 0 : 1);
    if (box == QLatin1String("rows"))
        QVERIFY(calls.first().text.contains(QLatin1String("bad.dat")));
    else if (!box.isEmpty())
        QCOMPARE(calls.first().text, box);
}

// Line breaks, semicolons and NUL characters inside header values must not split or shift the
// header lines.
void TstParameterFiles::headerValuesStayOnTheirLines()
{
    Fixture f;
    QStringList info = unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QString(), QStringLiteral("F"),
                                  QStringLiteral("VKC-0095\r\nX;Y"));
    // Field 11 is the software version. The NUL and the line feed added here must not break its
    // line.
    info[11] = QStringLiteral("V4.01") + QChar(0) + QStringLiteral("\n");
    QString header;
    QTextStream stream(&header);
    f.page->writeDatHeader(info, stream);
    stream.flush();
    const QStringList lines = header.split(QLatin1Char('\n'));
    // Splitting after the final line break leaves one empty piece, so 26 lines split into 27
    // pieces.
    QCOMPARE(lines.size(), 27);   // 26 lines and the end of the last
    // The CR LF pair becomes one space and the semicolon is dropped, so "VKC-0095\r\nX;Y" is
    // written as "VKC-0095 XY".
    QCOMPARE(lines.at(1), QStringLiteral("VKC-0095 XY;;;;;;;;;"));
    // The NUL and line feed after "V4.01" come out as one trailing space before the separators.
    QCOMPARE(lines.at(8), QStringLiteral("V4.01 ;;;;;;;;;"));
    QCOMPARE(lines.at(25).left(7), QStringLiteral("Menu nr"));
}

void TstParameterFiles::sizeLookupPrefersExactType_data()
{
    // type is the device type written into the header. inom and pnom are what the size lookup must
    // return for it.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("inom");
    QTest::addColumn<QString>("pnom");
    // "X10" comes first and contains "X1", yet the exact row "X1" wins. Pnom is returned as
    // written, "1,1KW".
    QTest::newRow("exact match after a longer one") << "X1" << "1,5" << "1,1KW";
    // "X" matches no size exactly, so the first size containing it is used: X10 with 10 and
    // "7,5KW".
    QTest::newRow("only contained") << "X" << "10" << "7,5KW";
    // With no size found, Inom and Pnom both come back as "1".
    QTest::newRow("no size") << "Q" << "1" << "1";
}

void TstParameterFiles::sizeLookupPrefersExactType()
{
    QFETCH(QString, type);
    QFETCH(QString, inom);
    QFETCH(QString, pnom);
    Fixture f;
    writeAll(f.csvDir() + QStringLiteral("/SIZ.csv"),
             "[SIZES];Size;Inom(A);Pnom(W)\n1;X10;10;7,5KW\n2;X1;1,5;1,1KW\n[SIZES]END;;;\n");
    // The header names the description file by a foreign path in another case. Field 8 must still
    // resolve to the local SIZ.csv.
    writeAll(f.dir.filePath(QStringLiteral("s.dat")),
             QStringLiteral("[DEVICE TYPE];;;\n%1;;;\n[DATA FILE];;;\n1;C:\\y\\siz.CSV;;;\n"
                            "[SOFTWARE VERSION];;;\nV1.00;;;\nMenu nr;Parameter\n")
                 .arg(type)
                 .toUtf8());
    const QStringList info = f.page->readDatHeader(f.dir.filePath(QStringLiteral("s.dat")));
    QCOMPARE(info.size(), 19);
    QCOMPARE(info.at(1), type);
    QCOMPARE(info.at(8), f.csvPath(QStringLiteral("SIZ.csv")));
    QCOMPARE(info.at(9), inom);
    QCOMPARE(info.at(10), pnom);
    QCOMPARE(info.at(11), QStringLiteral("V1.00"));
}

QTEST_MAIN(TstParameterFiles)
#include "tst_parameterfiles.moc"
