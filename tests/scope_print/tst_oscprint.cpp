// The oscilloscope print: the print options and display settings dialogs,
// the row order, the print table over the page's units, legends, graphs and
// PEBB views, and the printed reports checked with the poppler tools.

#include "../reports/ReportTestUtil.h"
#include "LogCapture.h"
#include "OscPrintGui.h"
#include "../scope_record/ScopePageFixture.h"
#include "OscUnitDev.h"
#include "OsciSettings.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "ScriptedPrompt.h"
#include "VXButton.h"
#include "VelkorResources.h"
#include "VxDataPaths.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace ReportTest;

namespace {

using PagePtr = std::unique_ptr<OscilloscopeWidget>;

// Pen colour of graph i in every fixture plot.
QColor graphColour(int i) { return QColor(10 + i * 7, 200 - i * 5, 40 + i * 3); }

// Texts of signal s of a unit named unit.
QStringList signalCells(const QString &unit, int s)
{
    // Gives the five middle fields of a print row for signal s: name, s times ten, "rpm", "0" and
    // 100 plus s. For example, signalCells("Fan", 9) gives "Fan sig9", "90", "rpm", "0", "109".
    return {unit + QStringLiteral(" sig") + QString::number(s), QString::number(s * 10), QStringLiteral("rpm"),
            QStringLiteral("0"), QString::number(100 + s)};
}

// A top-level unit row (name in column 2) with signals 0..count-1.
void addLegendUnit(QStandardItemModel *legend, const QString &unit, int count)
{
    // The unit row has seven empty cells, so the name can sit in column 2 and the signal rows
    // under it line up with the same seven columns.
    QList<QStandardItem *> row;
    for (int c = 0; c < 7; ++c)
        row << new QStandardItem;
    row[2]->setText(unit);
    legend->appendRow(row);
    for (int s = 0; s < count; ++s) {
        // Two empty leading cells push the five signal texts into columns 2 to 6, the same place
        // as the unit name.
        QList<QStandardItem *> cells{new QStandardItem, new QStandardItem};
        for (const QString &t : signalCells(unit, s))
            cells << new QStandardItem(t);
        // Signals hang under the unit's first cell, which is how PrintFixture reaches Pump's
        // signal 0 name through item(0, 0)->child(0, 2).
        row[0]->appendRow(cells);
    }
}

// A PEBB view's models: names "P<s>", per PEBB p a tree of SC, value, unit, min, max.
struct PebbModels
{
    // Row s of the names model is "P<s>". Its position matches row s of every PEBB tree, so a PEBB
    // key can take its signal name from here.
    QStandardItemModel names;
    // The fixture owns the trees; fill() hands the page only raw pointers, so the models must live
    // as long as the page reads them.
    std::vector<std::unique_ptr<QStandardItemModel>> trees;
    // Each tree row is: empty, "p.s", "V", "-1", "9". For example, PEBB 2 row 3 shows "2.3", which
    // is the value in the expected line "PEBB For RS485;Mixer;3;P3;2.3;V;-1;9".
    PebbModels(int pebbs, int rows)
    {
        for (int s = 0; s < rows; ++s)
            names.appendRow(new QStandardItem(QStringLiteral("P%1").arg(s)));
        for (int p = 0; p < pebbs; ++p) {
            trees.emplace_back(new QStandardItemModel);
            for (int s = 0; s < rows; ++s)
                trees.back()->appendRow({new QStandardItem, new QStandardItem(QStringLiteral("%1.%2").arg(p).arg(s)),
                                         new QStandardItem(QStringLiteral("V")), new QStandardItem(QStringLiteral("-1")),
                                         new QStandardItem(QStringLiteral("9"))});
        }
    }
    void fill(OscilloscopeWidget::PebbPrintSource &source, const QString &mode, const QString &unit)
    {
        // modeText follows "PEBB For " in a PEBB row's first field, and unitText is its second
        // field, so "RS485" and "Mixer" give "PEBB For RS485;Mixer;…".
        source.modeText = mode;
        source.unitText = unit;
        source.names = &names;
        // Clearing first means a second fill replaces the trees rather than appending a duplicate
        // set.
        source.trees.clear();
        for (auto &t : trees)
            source.trees << t.get();
    }
};

// Units, legends, plots with coloured graphs and PEBB views of a page.
struct Fixture
{
    PagePtr page = ScopeTest::buildPage();
    std::vector<std::unique_ptr<OscUnitDev>> devices;
    // The live view has 3 PEBBs of 4 rows, so PEBB indices run 0 to 2 and the key "PEBB:3:0" names
    // a PEBB that is not there. The file view has 2 PEBBs of 3 rows.
    PebbModels livePebb{3, 4};
    PebbModels filePebb{2, 3};

    // The unit layout is: RS232 index 0 is firstUnit (V1.0), RS232 index 1 is Fan (V1.1), RS485
    // index 0 is Mixer (V2.0). Each live unit gets 12 legend signals, and the file unit gets 4.
    explicit Fixture(const QString &firstUnit = QStringLiteral("Pump"))
    {
        addUnit(page->rs232OscUnitDevList, page->mpRs232LegendModel, firstUnit, "V1.0");
        addUnit(page->rs232OscUnitDevList, page->mpRs232LegendModel, "Fan", "V1.1");
        addUnit(page->rs485OscUnitDevList, page->mpRs485LegendModel, "Mixer", "V2.0");
        addLegendUnit(page->mpFileLegendModel, "FileUnit", 4);
        livePebb.fill(page->livePebbPrint, "RS485", "Mixer");
        filePebb.fill(page->filePebbPrint, "File", "FileUnit");
    }
    // The unit is built from a 19-field info list in which only field 11 (version) and field 18
    // (name) are set. The print rows then show that name second and that version last.
    void addUnit(QList<OscUnitDev *> &list, QStandardItemModel *legend, const QString &name, const char *version)
    {
        QStringList info;
        for (int i = 0; i < 19; ++i)
            info << QString();
        info[11] = QString::fromLatin1(version);
        info[18] = name;
        // devices owns the units, while the page's interface lists hold only the raw pointers
        // appended next.
        devices.emplace_back(new OscUnitDev(info));
        list << devices.back().get();
        addLegendUnit(legend, name, 12);
    }
    // Adds graphs on the secondary axes until count is reached. Each graph's pen is graphColour of
    // its own index, so a row's colour tells which graph it took; for example, index 2 gets (24,
    // 190, 46).
    static void addGraphs(QCustomPlot *plot, int count)
    {
        while (plot->graphCount() < count) {
            QCPGraph *g = plot->addGraph(plot->xAxis2, plot->yAxis2);
            // Right after addGraph the new graph's index is graphCount() - 1.
            g->setPen(QPen(graphColour(plot->graphCount() - 1)));
        }
    }
};

// "{c7}" stands for the colour of graph 7.
QStringList withColours(QStringList rows)
{
    // Only the first "{cN}" in each row is replaced, which is enough because row() puts a single
    // colour field in each line. For example, "{c16}" becomes the name of (122, 120, 88).
    for (QString &r : rows) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\{c(\\d+)\\}")).match(r);
        if (m.hasMatch())
            r.replace(m.captured(0), graphColour(m.captured(1).toInt()).name());
    }
    return rows;
}

QString row(const QString &mode, const QString &unit, int s, const QString &colour, const QString &version)
{
    // Ten fields joined by ';'. For example, row("RS232", "Fan", 9, "{c2}", "V1.1") gives
    // "RS232;Fan;9;Fan sig9;90;rpm;0;109;{c2};V1.1".
    return (QStringList{mode, unit, QString::number(s)} + signalCells(unit, s) + QStringList{colour, version})
        .join(QLatin1Char(';'));
}

// Accepts the print dialog and sends the printer's output to a PDF file.
class PrinterPrompt : public ScriptedPrompt
{
public:
    // The file the accepted dialog points the printer at; with a ".pdf" name, Qt's printer writes
    // PDF there.
    QString target;
    bool accept = true;
    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        // The base call runs first so the dialog is recorded in calls() even when it is then
        // rejected; printOnPaper counts these calls.
        ScriptedPrompt::printDialog(printer, parent);
        if (!accept)
            return false;
        printer->setOutputFileName(target);
        return true;
    }
};

int pdfPages(const QString &path)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(runTool(QStringLiteral("pdfinfo"), {path}));
    // Gives -1 when pdfinfo fails or prints no "Pages:" line, so a missing file fails the
    // page-count compare instead of matching.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pageText(const QString &path, int page)
{
    // -f and -l set to the same number pick one page, and -raw keeps content-stream order.
    // printToPdf squeezes its expected text the same way before contains().
    return squeezed(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"),
                                                          QString::number(page), QStringLiteral("-l"),
                                                          QString::number(page), path, QStringLiteral("-")}));
}

// Longest run of consecutive pixel rows of page 1 that are mostly black:
// the plot background of a graph image; text and table lines are thin.
int darkRows(const QString &pdf, const QString &workDir)
{
    const QString prefix = QDir(workDir).filePath(QStringLiteral("page"));
    // Renders only page 1 at 30 dpi; an A4 page is then about 248 by 351 pixels.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), pdf, prefix});
    // A name pattern is used because pdftoppm adds its own page-number suffix to the prefix.
    const QStringList pngs = QDir(workDir).entryList({QStringLiteral("page*.png")});
    if (pngs.isEmpty())
        return -1;
    const QImage image(QDir(workDir).filePath(pngs.first()));
    int run = 0, longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 40;
        // A row is dark when at least 40 percent of its pixels have grey below 40; for a 248-pixel
        // width that needs 100 such pixels. Any light row resets the run.
        run = dark * 10 >= image.width() * 4 ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return longest;
}

QColor backgroundOf(QCustomPlot *plot)
{
    // Renders at a fixed 200 by 100; the colour at (1, 1) is what the settings tests compare with
    // the chosen grey.
    plot->resize(200, 100);
    return plot->toPixmap(200, 100).toImage().pixelColor(1, 1);
}

// A click on the box's indicator (its label may end before the middle).
void clickBox(QAbstractButton *box)
{
    // Clicks 6 pixels from the left at half height, over the indicator, so a short label cannot
    // make the click miss the box.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

QStringList messages(const ScriptedPrompt &prompt, const QString &kind)
{
    // Collects, in call order, the texts of prompt calls of one kind, such as "message" for
    // information and warning boxes or "save" for file dialogs.
    QStringList texts;
    for (const auto &c : prompt.calls())
        if (c.kind == kind)
            texts << c.text;
    return texts;
}

} // namespace

class TstOscPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { velkorInitResources(); }

    void printOptions_data();
    void printOptions();
    void printOptionsStayBetweenOpenings();
    void printButtonDeletesNothing();
    void settingsColourButtons();
    void settingsGridCarriesTheGrey_data();
    void settingsGridCarriesTheGrey();
    void settingsRestoreReachesThePlots();
    void settingsKeys();
    void rowOrder_data();
    void rowOrder();
    void printTable_data();
    void printTable();
    void printTableFollowsTheSelection();
    void printToPdf_data();
    void printToPdf();
    void printOnPaper_data();
    void printOnPaper();
    void printFailures_data();
    void printFailures();

private:
    FixedClock m_clock;
};

// ------------------------------------------------------- print options

void TstOscPrint::printOptions_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("graph");
    QTest::addColumn<bool>("analog");
    QTest::addColumn<bool>("digital");
    // target is 1 when the PDF box is ticked and 2 when it is not. content is 4 for operational;
    // for graph it is 1 for analog, 2 for digital and 3 for both.
    QTest::addColumn<int>("target");    // 0: nothing emitted
    QTest::addColumn<int>("content");

    // As constructed, the dialog is operational with PDF unticked and analog and digital ticked,
    // which is why the test clicks a box only to change it.
    QTest::newRow("as constructed") << false << false << true << true << 2 << 4;
    QTest::newRow("pdf, operational") << true << false << true << true << 1 << 4;
    QTest::newRow("operational ignores the boxes") << false << false << false << false << 2 << 4;
    QTest::newRow("graph, both") << true << true << true << true << 1 << 3;
    QTest::newRow("graph, analog") << false << true << true << false << 2 << 1;
    QTest::newRow("graph, digital") << true << true << false << true << 1 << 2;
    // Graph with neither box ticked emits nothing; the dialog stays open and shows an Information
    // box.
    QTest::newRow("graph, neither") << false << true << false << false << 0 << 0;
}

void TstOscPrint::printOptions()
{
    QFETCH(bool, pdf);
    QFETCH(bool, graph);
    QFETCH(bool, analog);
    QFETCH(bool, digital);
    QFETCH(int, target);
    QFETCH(int, content);

    ScriptedPrompt prompt;
    QWidget host;
    OscPrintGui dialog(&host);
    QSignalSpy spy(&dialog, &OscPrintGui::vxUIOscilloscopePrinting);
    dialog.show();
    if (pdf)
        clickBox(dialog.pdfBox);
    if (graph)
        QTest::mouseClick(dialog.graphButton, Qt::LeftButton);
    if (!analog)
        clickBox(dialog.analogBox);
    if (!digital)
        clickBox(dialog.digitalBox);
    QVERIFY(!dialog.pebbBox->isVisible());

    // Return on a focused box is OK.
    dialog.digitalBox->setFocus();
    // Return on a focused check box acts as OK: the expected results show neither a toggle nor a
    // missing signal.
    QTest::keyClick(dialog.digitalBox, Qt::Key_Return);
    if (target == 0) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.graphButton->isChecked());
        QCOMPARE(messages(prompt, "message"), QStringList{"Please Select Graph Type Analog/Digital "});
        QCOMPARE(prompt.calls().first().title, QStringLiteral("Information"));
    } else {
        QCOMPARE(spy.count(), 1);
        // The signal's arguments are (target, content).
        QCOMPARE(spy.first(), (QList<QVariant>{target, content}));
        QVERIFY(!dialog.isVisible());
        QVERIFY(prompt.calls().isEmpty());
    }
}

void TstOscPrint::printOptionsStayBetweenOpenings()
{
    ScriptedPrompt prompt;
    QWidget host;
    OscPrintGui dialog(&host);
    QSignalSpy spy(&dialog, &OscPrintGui::vxUIOscilloscopePrinting);
    dialog.show();
    QTest::mouseClick(dialog.graphButton, Qt::LeftButton);
    clickBox(dialog.digitalBox);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // takeFirst empties the spy, so the later count of 0 covers only the second opening.
    QCOMPARE(spy.takeFirst(), (QList<QVariant>{2, 1}));

    dialog.show();
    // The second opening shows the previous choices: graph, with analog only.
    QVERIFY(dialog.graphButton->isChecked());
    QVERIFY(!dialog.operationalButton->isChecked());
    QVERIFY(dialog.analogBox->isChecked());
    QVERIFY(!dialog.digitalBox->isChecked());
    // Escape does not close the dialog; only Cancel or OK does.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.operationalButton, Qt::LeftButton);
    QVERIFY(!dialog.pebbBox->isVisible());
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(spy.count(), 0);
    // Cancel emits nothing but keeps the operational choice made before it.
    QVERIFY(dialog.operationalButton->isChecked());
}

void TstOscPrint::printButtonDeletesNothing()
{
    QTemporaryDir tmp;
    VxDataPaths::setBaseDir(tmp.path());
    for (const char *name : {"analog.bmp", "digital.bmp"}) {
        QFile f(tmp.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ScriptedPrompt prompt;
    PagePtr page = ScopeTest::buildPage();
    // The pressed icon is set first, so the final compare shows the click puts the default icon
    // back.
    page->mpPrintBtn->setIcon(QIcon(QStringLiteral(":/print_pressed.png")));
    bool opened = false;
    // The zero timer fires in the event loop the click enters. It records whether the options
    // dialog is open and closes it, so the click can return.
    QTimer::singleShot(0, page.get(), [&] {
        opened = page->printOptionsDialog->isVisible();
        page->printOptionsDialog->close();
    });
    QTest::mouseClick(page->mpPrintBtn, Qt::LeftButton);
    QVERIFY(opened);
    // Bitmaps with these names already in the data folder survive opening the print options.
    QVERIFY(QFile::exists(tmp.filePath(QStringLiteral("analog.bmp"))));
    QVERIFY(QFile::exists(tmp.filePath(QStringLiteral("digital.bmp"))));
    // QIcon has no equality, so 25-pixel renders are compared instead.
    QCOMPARE(page->mpPrintBtn->icon().pixmap(25).toImage(), QIcon(":/print_default.png").pixmap(25).toImage());
    VxDataPaths::setBaseDir(QString());
}

// ---------------------------------------------------- display settings

void TstOscPrint::settingsColourButtons()
{
    QWidget parent;
    OsciSettings dialog(&parent);
    QStringList order;
    connect(&dialog, &OsciSettings::vxUISigColorBarMoved, [&](int v) { order << QStringLiteral("bar %1").arg(v); });
    connect(&dialog, &OsciSettings::vxUISigWhiteClrClicked, [&] { order << QStringLiteral("white"); });
    connect(&dialog, &OsciSettings::vxUISigBlackClrClicked, [&] { order << QStringLiteral("black"); });
    connect(&dialog, &OsciSettings::vxUISigThinBtnClicked, [&] { order << QStringLiteral("thin"); });
    dialog.show();

    QTest::mouseClick(dialog.whiteButton, Qt::LeftButton);
    QTest::mouseClick(dialog.whiteButton, Qt::LeftButton);
    QTest::mouseClick(dialog.blackButton, Qt::LeftButton);
    // The second white click adds only "white", with no second "bar 255", while black moves the
    // bar to 0 before its own signal.
    QTest::mouseClick(dialog.thinButton, Qt::LeftButton);   // already checked: emits again
    QCOMPARE(order, (QStringList{"bar 255", "white", "white", "bar 0", "black", "thin"}));
    // Closing keeps the choices.
    QTest::mouseClick(dialog.fatButton, Qt::LeftButton);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QVERIFY(dialog.fatButton->isChecked());
    // Fat is width code 1; settingsRestoreReachesThePlots shows code 1 gives pens of width 3 and
    // code 0 gives 0.
    QCOMPARE(dialog.lineWidthCode(), 1);
}

void TstOscPrint::settingsGridCarriesTheGrey_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<QColor>("gridColour");
    // 127 and 128 are the two sides of the switch from a white grid to a black one.
    QTest::newRow("127: white grid") << 127 << QColor(Qt::white);
    QTest::newRow("128: black grid") << 128 << QColor(Qt::black);
}

void TstOscPrint::settingsGridCarriesTheGrey()
{
    QFETCH(int, grey);
    QFETCH(QColor, gridColour);
    PagePtr page = ScopeTest::buildPage();
    OsciSettings *dialog = page->osciSettingsDialog;
    QSignalSpy yes(dialog, &OsciSettings::vxUISigYesGridClicked);
    dialog->show();
    dialog->colorBar->setValue(grey);
    QTest::mouseClick(dialog->yesButton, Qt::LeftButton);
    QCOMPARE(yes.count(), 1);
    // The yes signal carries the slider's grey level.
    QCOMPARE(yes.first().first().toInt(), grey);
    // The grid and the background grey reach all three plots, not only the analog one.
    for (QCustomPlot *plot : {page->mpAnalogPlot, page->mpDigitalPlot, page->mpOverviewPlot}) {
        QVERIFY(VxPlot::gridShown(plot->xAxis));
        QCOMPARE(plot->xAxis->grid()->pen().color(), gridColour);
        QCOMPARE(backgroundOf(plot), QColor(grey, grey, grey));
    }
    QTest::mouseClick(dialog->noButton, Qt::LeftButton);
    QVERIFY(!VxPlot::gridShown(page->mpAnalogPlot->yAxis));
}

void TstOscPrint::settingsRestoreReachesThePlots()
{
    PagePtr page = ScopeTest::buildPage();
    // The graph exists before the restore, so the check covers pens of graphs already drawn.
    QCPGraph *graph = page->mpDigitalPlot->addGraph();
    OsciSettings *dialog = page->osciSettingsDialog;
    // Arguments are grey, width code and grid. Here 200, 1, true gives a (200, 200, 200)
    // background, fat pens of width 3 and a grid.
    dialog->applySavedSettings(200, 1, true);

    QCOMPARE(dialog->colorBar->value(), 200);
    QVERIFY(dialog->fatButton->isChecked());
    QVERIFY(dialog->yesButton->isChecked());
    QCOMPARE(dialog->greyLevel(), 200);
    QCOMPARE(dialog->lineWidthCode(), 1);
    QVERIFY(dialog->gridShown());
    QCOMPARE(backgroundOf(page->mpAnalogPlot), QColor(200, 200, 200));
    QCOMPARE(page->penWidth, 3);
    QCOMPARE(graph->pen().width(), 3);
    QVERIFY(VxPlot::gridShown(page->mpOverviewPlot->yAxis));

    // 0, 0, false gives a black background, pen width 0 and no grid.
    dialog->applySavedSettings(0, 0, false);
    QCOMPARE(page->penWidth, 0);
    QVERIFY(!VxPlot::gridShown(page->mpOverviewPlot->yAxis));
    QCOMPARE(backgroundOf(page->mpAnalogPlot), QColor(0, 0, 0));
}

void TstOscPrint::settingsKeys()
{
    PagePtr page = ScopeTest::buildPage();
    OsciSettings *dialog = page->osciSettingsDialog;
    QTest::mouseClick(page->mpSettingsBtn, Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    // Escape leaves the settings dialog open.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog->colorBar, Qt::Key_Right);
    // The slider starts at 0, so one Right step gives 1.
    QCOMPARE(dialog->colorBar->value(), 1);
    // Return on the slider closes the dialog.
    QTest::keyClick(dialog->colorBar, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
}

// ------------------------------------------------------------ row order

void TstOscPrint::rowOrder_data()
{
    // Keys compare by field 0 as text, then field 1 as text, then field 2 as a number. Text
    // compares case first: "B" (0x42) sorts before "a" (0x61).
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("aFirst");
    QTest::addColumn<bool>("bFirst");

    QTest::newRow("row 9 before 10") << "RS232;P;9;x" << "RS232;P;10;x" << true << false;
    QTest::newRow("letters count as 0") << "RS232;P;ab" << "RS232;P;1" << true << false;
    QTest::newRow("empty counts as 0") << "RS232;P;" << "RS232;P;1" << true << false;
    // Fields past the third are not compared, so "5;a" and "05;b" are equal and neither is before
    // the other.
    QTest::newRow("5 equals 05") << "RS232;P;5;a" << "RS232;P;05;b" << false << false;
    QTest::newRow("B before a") << "RS232;Bx;1" << "RS232;ax;1" << true << false;
    QTest::newRow("RS232 before RS485") << "RS485;A;0" << "RS232;Z;9" << false << true;
    QTest::newRow("prefix first") << "PEBB For ;U;3" << "PEBB For RS485;U;0" << true << false;
    // A number too large to convert, like letters or an empty field, counts as 0.
    QTest::newRow("too large counts as 0") << "R;U;99999999999" << "R;U;1" << true << false;
    QTest::newRow("missing fields count as empty") << "RS232" << "RS232;A;0" << true << false;
}

void TstOscPrint::rowOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aFirst);
    QFETCH(bool, bFirst);
    QCOMPARE(lessThanFieldTriple(a, b), aFirst);
    // Checking both directions shows a strict order in which equal keys give false both ways.
    QCOMPARE(lessThanFieldTriple(b, a), bFirst);
}

// ---------------------------------------------------------- print table

void TstOscPrint::printTable_data()
{
    // Graph type 1 reads the analog keys and 2 reads the digital keys; other types give no rows.
    QTest::addColumn<int>("graphType");
    QTest::addColumn<QStringList>("analog");
    QTest::addColumn<QStringList>("digital");
    // Live analog keys are interface:unit:signal and live digital keys add a lane count. Recording
    // keys drop the interface (unit:signal[:lanes]), and PEBB keys are PEBB:pebb:row.
    QTest::addColumn<QStringList>("fileAnalog");   // non-empty: a recording is loaded
    QTest::addColumn<QStringList>("fileDigital");
    QTest::addColumn<QString>("firstUnit");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("skipped");

    const QStringList none;
    // Each analog key takes the graph at its list position. So RS485:0:3 gets c0 and Fan's 10 gets
    // c1, yet rows sort Fan 9 before Fan 10 and RS232 before RS485.
    QTest::newRow("interfaces and rows in order")
        << 1 << QStringList{"RS485:0:3", "RS232:1:10", "RS232:1:9", "RS232:0:11"} << none << none << none << "Pump"
        << QStringList{row("RS232", "Fan", 9, "{c2}", "V1.1"), row("RS232", "Fan", 10, "{c1}", "V1.1"),
                       row("RS232", "Pump", 11, "{c3}", "V1.0"), row("RS485", "Mixer", 3, "{c0}", "V2.0")}
        << 0;
    // Fourteen keys over 12 graphs: RS232:5, CAN and RS485:1 name nothing, and RS232:0:10 and 0:11
    // fall at positions 12 and 13 with no graph. That makes five skips.
    QTest::newRow("keys naming no unit, interface or graph give no row")
        << 1 << QStringList{"RS232:5:1", "RS232:0:1", "CAN:0:1", "RS485:1:0", "RS232:0:2", "RS232:0:3", "RS232:0:4",
                            "RS232:0:5", "RS232:0:6", "RS232:0:7", "RS232:0:8", "RS232:0:9", "RS232:0:10",
                            "RS232:0:11"}
        << none << none << none << "Pump"
        << QStringList{row("RS232", "Pump", 1, "{c1}", "V1.0"), row("RS232", "Pump", 2, "{c4}", "V1.0"),
                       row("RS232", "Pump", 3, "{c5}", "V1.0"), row("RS232", "Pump", 4, "{c6}", "V1.0"),
                       row("RS232", "Pump", 5, "{c7}", "V1.0"), row("RS232", "Pump", 6, "{c8}", "V1.0"),
                       row("RS232", "Pump", 7, "{c9}", "V1.0"), row("RS232", "Pump", 8, "{c10}", "V1.0"),
                       row("RS232", "Pump", 9, "{c11}", "V1.0")}
        << 5;   // three keys name no unit; two have no graph (12 graphs)
    QTest::newRow("a \";\" in a name becomes \",\"")
        << 1 << QStringList{"RS232:0:0"} << none << none << none << "Pump;2"
        << QStringList{"RS232;Pump,2;0;Pump,2 sig0;0;rpm;0;100;{c0};V1.0"} << 0;
    // PEBB rows take their name from the names model and their value, unit, min and max from that
    // PEBB's tree, with an empty version. Two rows with equal first fields keep their list order
    // here.
    QTest::newRow("live PEBB rows; a PEBB that is not there gives none")
        << 1 << QStringList{"PEBB:2:3", "PEBB:0:3", "PEBB:3:0", "RS232:0:0"} << none << none << none << "Pump"
        << QStringList{"PEBB For RS485;Mixer;3;P3;2.3;V;-1;9;{c0};", "PEBB For RS485;Mixer;3;P3;0.3;V;-1;9;{c1};",
                       row("RS232", "Pump", 0, "{c3}", "V1.0")}
        << 1;
    // Recording graphs follow the live ones: "0:1" is at file position 0 and takes graph 3, and
    // "PEBB:1:2" takes graph 4. File rows have no version, and "3:0" names no file unit.
    QTest::newRow("recording after three live keys takes graph 3 on")
        << 1 << QStringList{"RS232:0:0", "RS232:0:1", "RS232:0:2"} << none << QStringList{"0:1", "PEBB:1:2", "3:0"}
        << none << "Pump"
        << QStringList{"PEBB For Unit On File;PEBBUNITFileUnit;2;P2;1.2;V;-1;9;{c4};",
                       row("RS232", "Pump", 0, "{c0}", "V1.0"), row("RS232", "Pump", 1, "{c1}", "V1.0"),
                       row("RS232", "Pump", 2, "{c2}", "V1.0"), row("Unit On File", "FileUnit", 1, "{c3}", "")}
        << 1;
    // The last field is the lane count. The first signal's 16 lanes fill graphs 0 to 15, so the
    // second starts at 16.
    QTest::newRow("digital lanes: the second signal takes lane 16")
        << 2 << none << QStringList{"RS232:0:1:16", "RS232:0:2:1"} << none << none << "Pump"
        << QStringList{row("RS232", "Pump", 1, "{c0}", "V1.0"), row("RS232", "Pump", 2, "{c16}", "V1.0")} << 0;
    // The live signal takes lanes 0 to 2. The recording's "0:2:2" then starts at 3 and covers 3
    // and 4, and "0:1:1" starts at 5.
    QTest::newRow("recording's digital signals after live lanes")
        << 2 << none << QStringList{"RS485:0:3:3"} << QStringList{"0:0"} << QStringList{"0:2:2", "0:1:1"} << "Pump"
        << QStringList{row("RS485", "Mixer", 3, "{c0}", "V2.0"), row("Unit On File", "FileUnit", 1, "{c5}", ""),
                       row("Unit On File", "FileUnit", 2, "{c3}", "")}
        << 0;
    QTest::newRow("recording's digital signals without live ones start at lane 0")
        << 2 << none << none << QStringList{"0:0"} << QStringList{"0:2:4"} << "Pump"
        << QStringList{row("Unit On File", "FileUnit", 2, "{c0}", "")} << 0;
    QTest::newRow("no selected signals") << 1 << none << QStringList{"RS232:0:1:1"} << none << none << "Pump"
                                         << QStringList() << 0;
    QTest::newRow("other graph types give nothing")
        << 3 << QStringList{"RS232:0:0"} << QStringList{"RS232:0:1:1"} << none << none << "Pump" << QStringList()
        << 0;
}

void TstOscPrint::printTable()
{
    QFETCH(int, graphType);
    QFETCH(QStringList, analog);
    QFETCH(QStringList, digital);
    QFETCH(QStringList, fileAnalog);
    QFETCH(QStringList, fileDigital);
    QFETCH(QString, firstUnit);
    QFETCH(QStringList, expected);
    QFETCH(int, skipped);

    Fixture fx(firstUnit);
    OscilloscopeWidget *page = fx.page.get();
    page->analogGraphList = analog;
    page->digitalGraphList = digital;
    // A recording counts as loaded only when file analog keys are given, which is why the digital
    // recording rows also carry "0:0".
    page->fileLoaded = !fileAnalog.isEmpty();
    page->fileAnalogGraphList = fileAnalog;
    page->fileDigitalGraphList = fileDigital;
    // Twelve analog graphs and 20 digital lanes are enough for lane 16 and for the 3 + 2 + 1
    // recording case.
    Fixture::addGraphs(page->mpAnalogPlot, 12);
    Fixture::addGraphs(page->mpDigitalPlot, 20);

    LogCapture log;
    const QStringList rows = page->vxOscBuildPrintTable(graphType);
    QCOMPARE(rows, withColours(expected));
    // Each key that yields no row logs one debug line, so the count of those lines must equal
    // skipped.
    QCOMPARE(log.debugs.filter(QStringLiteral("print table: no row for")).size(), skipped);
}

void TstOscPrint::printTableFollowsTheSelection()
{
    // Graphs added and removed as the signal trees do: each row keeps the
    // colour of its own graph.
    Fixture fx;
    OscilloscopeWidget *page = fx.page.get();
    // Graphs are added for Fan signals 4, 7 and 2, and 7 is then removed. The table must drop 7
    // and keep each remaining row in its signal's own colour, whatever graph index it ended up on.
    for (int s : {4, 7, 2})
        QVERIFY(page->vxOscAddAnalogGraph(QStringLiteral("RS232:1:%1").arg(s), "0:100",
                                          OscilloscopeWidget::vxOscSignalColour(s)) >= 0);
    QVERIFY(page->vxOscRemoveAnalogGraph(QStringLiteral("RS232:1:7")));
    // Each digital signal gives its lanes; a row carries its signal's colour, for three lanes or
    // one.
    QVERIFY(!page->vxOscAddDigitalGraphs("RS485:0:5", {"D0", "D1", "D2"}, OscilloscopeWidget::vxOscSignalColour(5))
                 .isEmpty());
    QVERIFY(!page->vxOscAddDigitalGraphs("RS232:0:6", {"D0"}, OscilloscopeWidget::vxOscSignalColour(6)).isEmpty());

    const auto colour = [](int s) { return OscilloscopeWidget::vxOscSignalColour(s).name(); };
    QCOMPARE(page->vxOscBuildPrintTable(1),
             (QStringList{row("RS232", "Fan", 2, colour(2), "V1.1"), row("RS232", "Fan", 4, colour(4), "V1.1")}));
    QCOMPARE(page->vxOscBuildPrintTable(2), (QStringList{row("RS232", "Pump", 6, colour(6), "V1.0"),
                                                        row("RS485", "Mixer", 5, colour(5), "V2.0")}));
}

// ---------------------------------------------------------------- print

namespace {

// A page with units, hostile names, signals drawn in both plots.
struct PrintFixture : Fixture
{
    QTemporaryDir base;
    PrintFixture()
        : Fixture(QStringLiteral("<b>Pump</b> & \"Co\""))
    {
        // Images and scratch files go under this temporary base; the destructor resets it.
        VxDataPaths::setBaseDir(base.path());
        page->resize(1000, 700);
        page->analogGraphList = QStringList{"RS232:0:0", "RS485:0:1"};
        page->digitalGraphList = QStringList{"RS232:1:2:2"};
        addGraphs(page->mpAnalogPlot, 2);
        addGraphs(page->mpDigitalPlot, 2);
        for (QCustomPlot *plot : {page->mpAnalogPlot, page->mpDigitalPlot})
            for (int g = 0; g < plot->graphCount(); ++g)
                plot->graph(g)->setData({0, 10, 20, 30}, {1, 2.0 + g, 1, 3}, true);
        // Pump's signal 0 gets a name with markup too, checked literally in the analog report.
        page->mpRs232LegendModel->item(0, 0)->child(0, 2)->setText(QStringLiteral("Speed <i>x</i> & y"));
    }
    ~PrintFixture() { VxDataPaths::setBaseDir(QString()); }
    QStringList leftInBase() const
    {
        // Everything left in the base folder; the print tests expect it empty, so image files and
        // their folder are removed afterwards.
        return QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

} // namespace

void TstOscPrint::printToPdf_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("pages");
    // Each entry is a page number and a text, split at '|'.
    QTest::addColumn<QStringList>("onPages");   // "page|text"
    QTest::addColumn<QStringList>("notOnPages");
    QTest::addColumn<bool>("image");

    const QString pump = QStringLiteral("<b>Pump</b> & \"Co\"");
    QTest::newRow("analog") << 1 << 1
                            << QStringList{"1|ANALOG GRAPH", "1|Unit : " + pump, "1|Speed <i>x</i> & y",
                                           "1|Unit : Mixer"}
                            << QStringList{"1|DIGITAL GRAPH"} << true;
    QTest::newRow("digital") << 2 << 1 << QStringList{"1|DIGITAL GRAPH", "1|Unit : Fan", "1|Fan sig2"}
                             << QStringList{"1|ANALOG GRAPH"} << true;
    QTest::newRow("both: digital from page 2")
        << 3 << 2 << QStringList{"1|ANALOG GRAPH", "1|Speed <i>x</i> & y", "2|DIGITAL GRAPH", "2|Fan sig2"}
        << QStringList{"2|ANALOG GRAPH", "1|DIGITAL GRAPH"} << true;
    // The hostile name wraps, so the first unit takes two pages.
    QTest::newRow("operational: each unit on a new page, PEBBs with the live unit")
        << 4 << 4 << QStringList{"1|UNIT:" + pump, "3|UNIT:Fan", "4|UNIT:Mixer", "4|ParamNamesPEBB1PEBB2"}
        << QStringList{"1|PEBB1", "3|PEBB1"} << false;
}

void TstOscPrint::printToPdf()
{
    QFETCH(int, content);
    QFETCH(int, pages);
    QFETCH(QStringList, onPages);
    QFETCH(QStringList, notOnPages);
    QFETCH(bool, image);

    PrintFixture fx;
    // With the PEBB box ticked, interface 1 and unit 0, the PEBB table is expected on Mixer's
    // page, the unit the live PEBB source names, and not on pages 1 or 3.
    fx.page->mpPebbViewCheckBox->setChecked(true);
    fx.page->pebbInterface = 1;
    fx.page->pebbUnitIndex = 0;
    QTemporaryDir out;
    // The path has no ".pdf", and pdfinfo reads exactly this path, so no suffix is added.
    const QString pdf = out.filePath(QStringLiteral("report"));   // used as typed
    ScriptedPrompt prompt;
    prompt.enqueue(pdf);
    // Target 1 is PDF, with content as in the print options dialog.
    fx.page->vxUIOscilloscopePrint(1, content);

    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().title, QStringLiteral("Save pdf file"));
    QCOMPARE(pdfPages(pdf), pages);
    bool a4 = false;
    const QSizeF size = pdfPageSize(pdf, &a4);
    QVERIFY(a4);
    // PDF reports are A4 portrait for every content here.
    QVERIFY(size.width() < size.height());
    for (const QString &entry : onPages) {
        const QString text = pageText(pdf, entry.section('|', 0, 0).toInt());
        QVERIFY2(text.contains(squeezed(entry.section('|', 1))), qPrintable(entry + " not in: " + text));
    }
    for (const QString &entry : notOnPages)
        QVERIFY2(!pageText(pdf, entry.section('|', 0, 0).toInt()).contains(squeezed(entry.section('|', 1))),
                 qPrintable(entry));
    // The black plot background fills the image band.
    const int dark = darkRows(pdf, out.path());
    // A graph image puts at least 20 consecutive dark rows on page 1 at 30 dpi. An operational
    // report has fewer than 3, and -1 would mean the render failed.
    if (image)
        QVERIFY2(dark >= 20, qPrintable(QString::number(dark)));
    else
        QVERIFY2(dark >= 0 && dark < 3, qPrintable(QString::number(dark)));
    // The images' folder is gone.
    QVERIFY(fx.leftInBase().isEmpty());
}

void TstOscPrint::printOnPaper_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("landscape");
    // On paper, operational prints landscape and graphs print portrait.
    QTest::newRow("operational: landscape") << 4 << true << true;
    QTest::newRow("graphs: portrait") << 3 << true << false;
    QTest::newRow("rejected: nothing printed") << 1 << false << false;
    QTest::newRow("no such content: no dialog") << 5 << true << false;
}

void TstOscPrint::printOnPaper()
{
    QFETCH(int, content);
    QFETCH(bool, accept);
    QFETCH(bool, landscape);
    PrintFixture fx;
    QTemporaryDir out;
    PrinterPrompt prompt;
    prompt.accept = accept;
    prompt.target = out.filePath(QStringLiteral("paper.pdf"));
    fx.page->vxUIOscilloscopePrint(2, content);

    // Content 5 opens no print dialog and a rejected dialog prints nothing; only accepted content
    // 1 to 4 writes the file.
    const bool printed = accept && content <= 4;
    QCOMPARE(prompt.calls().size(), content <= 4 ? 1 : 0);
    QCOMPARE(QFile::exists(prompt.target), printed);
    if (printed) {
        bool a4 = false;
        const QSizeF size = pdfPageSize(prompt.target, &a4);
        QVERIFY(a4);
        QCOMPARE(size.width() > size.height(), landscape);
    }
    QVERIFY(fx.leftInBase().isEmpty());
}

void TstOscPrint::printFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a directory as target") << "directory";
    QTest::newRow("read-only folder") << "readonly";
    QTest::newRow("existing file, no room for a scratch copy") << "longname";
    QTest::newRow("image folder not writable") << "images";
    QTest::newRow("file dialog cancelled") << "cancel";
}

void TstOscPrint::printFailures()
{
    QFETCH(QString, kind);
    PrintFixture fx;
    QTemporaryDir out;
    const QDir dir(out.path());
    QString target = out.filePath(QStringLiteral("report.pdf"));
    QByteArray old;
    // Also sets old, so the later check compares the file against what was written here.
    const auto writeOld = [&](const QString &path) {
        old = "old report";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    };
    if (kind == QLatin1String("directory")) {
        QVERIFY(dir.mkdir(QStringLiteral("report.pdf")));
    } else if (kind == QLatin1String("readonly")) {
        QVERIFY(dir.mkdir(QStringLiteral("locked")));
        target = out.filePath(QStringLiteral("locked/report.pdf"));
        writeOld(target);
        QVERIFY(QFile::setPermissions(out.filePath(QStringLiteral("locked")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Some users are not bound by folder permissions; the row is skipped when the folder stays
        // writable.
        if (QFileInfo(out.filePath(QStringLiteral("locked"))).isWritable())
            QSKIP("folder permissions do not bind this user");
    } else if (kind == QLatin1String("longname")) {
        // A 254-character name leaves almost no room for a longer name made next to it, such as
        // the scratch copy the row's title names.
        target = out.filePath(QString(250, QLatin1Char('r')) + QStringLiteral(".pdf"));
        writeOld(target);
    } else if (kind == QLatin1String("images")) {
        // A file where the images' folder would be made.
        QFile blocker(fx.base.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        VxDataPaths::setBaseDir(blocker.fileName());
    }
    // The target folder's listing before printing; after a failure it must be the same, with no
    // partial or scratch file left.
    const QStringList before = QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    ScriptedPrompt prompt;
    // An empty answer cancels the save dialog, which must end the print without a warning.
    prompt.enqueue(kind == QLatin1String("cancel") ? QString() : target);
    // PDF with both graphs.
    fx.page->vxUIOscilloscopePrint(1, 3);

    const QStringList warnings = messages(prompt, "message");
    if (kind == QLatin1String("cancel")) {
        QVERIFY(warnings.isEmpty());
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(prompt.calls().last().title, QStringLiteral("Warning"));
        // The warning names the bitmap that could not be written, or the target in native
        // separators.
        const QString named = kind == QLatin1String("images") ? QStringLiteral("analog.bmp")
                                                              : QDir::toNativeSeparators(target);
        QVERIFY2(warnings.first().contains(named), qPrintable(warnings.first()));
    }
    // Images fail before the file dialog is asked.
    QCOMPARE(messages(prompt, "save").size(), kind == QLatin1String("images") ? 0 : 1);
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (kind == QLatin1String("directory"))
        QVERIFY(QFileInfo(target).isDir());
    else if (!old.isEmpty())
        QCOMPARE([&] { QFile f(target); f.open(QIODevice::ReadOnly); return f.readAll(); }(), old);
    QStringList leftover = fx.leftInBase();
    // The blocker file is made by the images row itself, so only it may remain.
    leftover.removeAll(QStringLiteral("data"));
    QVERIFY(leftover.isEmpty());
    // Gives write permission back so the temporary folder can be removed; in rows without "locked"
    // the call finds no folder and changes nothing.
    QFile::setPermissions(out.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QTEST_MAIN(TstOscPrint)
#include "tst_oscprint.moc"
