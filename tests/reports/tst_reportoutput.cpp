// Report output: PDF files checked with the poppler tools, failures that
// must leave the target as it was, and the printer path through the prompt.

#include "PrintObject.h"
#include "ReportTestUtil.h"
#include "ScriptedPrompt.h"
#include "VelkorResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReportTest;

namespace {

// Markup-like text with an already-escaped entity. The PDF must show it literally.
const QString kHostile = QStringLiteral("ACME <b>&amp; Sons</b> <Ltd");

// Accepts the print dialog and sends the printer's output to a PDF file,
// noting the page setup the dialog was given.
class PrinterPrompt : public ScriptedPrompt
{
public:
    // Output file set on the printer once the dialog is accepted. A cancel leaves the printer
    // unchanged.
    QString target;
    bool accept = true;
    // Page setup captured before the accept decision, so a cancelled dialog still records what it
    // was given.
    QPageLayout seenLayout;
    bool seenFullPage = false;

    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        // The base call records the dialog call, which the tests read back through calls().
        ScriptedPrompt::printDialog(printer, parent);
        seenLayout = printer->pageLayout();
        seenFullPage = printer->fullPage();
        if (!accept)
            return false;
        // A file name ending in ".pdf" makes QPrinter write PDF there instead of sending the job
        // to a printer.
        printer->setOutputFileName(target);
        return true;
    }
};

// Returns an empty array when the file cannot be opened. For the missing-folder case, the missing
// target then equals the empty old content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An oscilloscope report with one row whose unit and parameter texts hold markup, on a nonexistent
// analog image path.
QString report(const CustomerData *c)
{
    PrintObject p;
    return p.OscilloscopeReportHtml(c, QStringLiteral("/nowhere/analog.bmp"),
                                    {QStringLiteral("RS232;Pump <1>;1;Speed & <b>x</b>;1500;rpm;0;3000;#ff0000;V1.05")});
}

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { velkorInitResources(); }
    void pdfShowsEveryTextLiterally();
    void failedPdfLeavesTarget_data();
    void failedPdfLeavesTarget();
    void printer_data();
    void printer();

private:
    // Holds the clock fixed, so the Date and Time texts searched for in the PDF stay the same on
    // every run.
    FixedClock m_clock;
};

void TestReportOutput::pdfShowsEveryTextLiterally()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("report"));   // no extension: used as given
    {
        // Old content at the target shows that a successful save replaces it with a PDF.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const auto c = customer({kHostile, "<loc>", "a&b", "\"x\"", kHostile, "<app>", "O'Neil", "<sn>"});
    ScriptedPrompt prompt;
    QCOMPARE(PrintObject::SaveHtmlPdf(report(c.get()), path, {}), PrintObject::Outcome::Done);
    // A successful save must leave the prompt silent.
    QVERIFY(prompt.calls().isEmpty());
    QVERIFY(readAll(path).startsWith("%PDF-"));
    // Only the target is left in the folder; no scratch file remains after the save.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("report")});

    const QString text = pdfText(path);
    // Each expected text goes through squeezed before the search in the extracted PDF text.
    for (const QString &t : {QStringLiteral("Company Name: ") + kHostile, QStringLiteral("<loc>, a&b, \"x\""),
                             QStringLiteral("<app>"), QStringLiteral("O'Neil"), QStringLiteral("<sn>"),
                             QStringLiteral("Unit : Pump <1>"), QStringLiteral("Speed & <b>x</b>"),
                             QStringLiteral("Date: 05/03/2018"), QStringLiteral("Time: 14:07:09")})
        QVERIFY2(text.contains(squeezed(t)), qPrintable(t + QStringLiteral(" not in: ") + text));
    bool a4 = false;
    const QSizeF size = pdfPageSize(path, &a4);
    QVERIFY(a4);
    // An A4 page in portrait orientation.
    QVERIFY(size.width() < size.height());
}

void TestReportOutput::failedPdfLeavesTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("a directory as target") << "directory";
    QTest::newRow("read-only folder") << "readonly";
    QTest::newRow("existing file, no room for the scratch copy") << "longname";
}

// Each failure must show one warning that names the target in native separators, and must leave
// the folder listing and the old file exactly as they were. A directory target must still be a
// directory.
void TestReportOutput::failedPdfLeavesTarget()
{
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    QString target;
    QByteArray oldContent;
    if (kind == QLatin1String("missing")) {
        target = tmp.filePath(QStringLiteral("none/report.pdf"));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(dir.mkdir(QStringLiteral("report.pdf")));
        target = tmp.filePath(QStringLiteral("report.pdf"));
    } else if (kind == QLatin1String("readonly")) {
        QVERIFY(dir.mkdir(QStringLiteral("locked")));
        target = tmp.filePath(QStringLiteral("locked/report.pdf"));
        oldContent = "old report";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContent);
        old.close();
        QVERIFY(QFile::setPermissions(tmp.filePath(QStringLiteral("locked")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Skips when the folder stays writable despite the mode bits, since the failure cannot
        // then be produced.
        if (QFileInfo(tmp.filePath(QStringLiteral("locked"))).isWritable())
            QSKIP("folder permissions do not bind this user");
    } else {
        // The name fills the file system's limit: no scratch file fits beside it.
        target = tmp.filePath(QString(250, QLatin1Char('r')) + QStringLiteral(".pdf"));
        oldContent = "old report";
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContent);
    }
    // The listing is taken before the save so it can be compared after the failure.
    const QStringList before = QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    ScriptedPrompt prompt;
    QCOMPARE(PrintObject::SaveHtmlPdf(report(nullptr), target, {}), PrintObject::Outcome::Failed);

    const auto calls = prompt.calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, QStringLiteral("message"));
    QCOMPARE(calls.first().title, QStringLiteral("Warning"));
    QCOMPARE(calls.first().icon, int(QMessageBox::Warning));
    QVERIFY(calls.first().text.contains(QDir::toNativeSeparators(target)));
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (kind == QLatin1String("directory"))
        QVERIFY(QFileInfo(target).isDir());
    else
        QCOMPARE(readAll(target), oldContent);
    // Restores write permission so the temporary folder can be deleted. For the other kinds there
    // is no "locked" folder, and the call has no effect.
    QFile::setPermissions(tmp.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner);
}

void TestReportOutput::printer_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("orientation");
    QTest::newRow("portrait") << true << int(QPageLayout::Portrait);
    QTest::newRow("landscape") << true << int(QPageLayout::Landscape);
    QTest::newRow("cancelled") << false << int(QPageLayout::Portrait);
}

void TestReportOutput::printer()
{
    QFETCH(bool, accept);
    QFETCH(int, orientation);
    QTemporaryDir tmp;
    PrinterPrompt prompt;
    prompt.accept = accept;
    prompt.target = tmp.filePath(QStringLiteral("paper.pdf"));

    // Uses screen resolution and the orientation from the test row.
    PrintObject::PageSetup setup;
    setup.resolution = QPrinter::ScreenResolution;
    setup.orientation = QPageLayout::Orientation(orientation);
    const auto c = customer({kHostile});
    const auto outcome = PrintObject::PrintHtml(report(c.get()), setup);

    // The dialog is always asked, with the page set up; nothing else is said.
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, QStringLiteral("print"));
    QVERIFY(prompt.seenFullPage);
    QCOMPARE(prompt.seenLayout.pageSize().id(), QPageSize::A4);
    QCOMPARE(int(prompt.seenLayout.orientation()), orientation);
    // The dialog must receive a full-page, zero-margin A4 layout.
    QCOMPARE(prompt.seenLayout.margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    if (!accept) {
        QCOMPARE(outcome, PrintObject::Outcome::Cancelled);
        // The prompt sets the output file only on accept, so a cancelled print leaves no file.
        QVERIFY(!QFile::exists(prompt.target));
        return;
    }
    QCOMPARE(outcome, PrintObject::Outcome::Done);
    QVERIFY(pdfText(prompt.target).contains(squeezed(kHostile)));
    bool a4 = false;
    const QSizeF size = pdfPageSize(prompt.target, &a4);
    QVERIFY(a4);
    // A portrait page is taller than it is wide, and a landscape page is the reverse.
    QCOMPARE(size.width() < size.height(), orientation == QPageLayout::Portrait);
}

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
