// The oscilloscope page as the engineer meets it: construction and teardown,
// plots, tool box, Y-axis range, appearance, value texts, view modes, texts
// through a compiled catalogue and the wiring of its controls.

#include "LogCapture.h"
#include "OscilloscopeForm.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "VXButton.h"
#include "VxClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A whole second that is a multiple of 12, read with a fraction.
constexpr qint64 kNowSeconds = 1765699992;
// The clock source returns this instant, 456 ms past the whole second. The plot tests expect
// ranges that end exactly on kNowSeconds, for example an upper bound of 1765699992.0 rather than
// 1765699992.456, so any fraction that leaked into a range would make them fail.
constexpr qint64 kNowMs = kNowSeconds * 1000 + 456;

using PagePtr = std::unique_ptr<OscilloscopeWidget>;

// The page built as its creator builds it, stopping after `steps` steps.
PagePtr buildPage(int steps = 7)
{
    // Both constructor arguments are null, so the page is built with no parent. A steps value of 0
    // stops here and leaves only what the constructor itself makes.
    PagePtr page(new OscilloscopeWidget(nullptr, nullptr));
    // The steps run strictly in this order, and a count stops after that many. So 6 stops just
    // before vxOscCreateLegendsAndConnect and 5 stops before the overview plot. Steps must lie
    // between 0 and 7, because a larger count would index past the array.
    const std::function<void()> order[] = {
        [&] { page->vxOscCreateGraphToolBox(); },   [&] { page->vxOscCreateHeader(); },
        [&] { page->vxOscSetupAnalogPlot(); },      [&] { page->vxOscSetupDigitalPlot(); },
        [&] { page->vxOscCreateExpandButton(); },   [&] { page->vxOscSetupOverviewPlot(); },
        [&] { page->vxOscCreateLegendsAndConnect(); },
    };
    for (int i = 0; i < steps; ++i)
        order[i]();
    // The unique_ptr hands ownership to the caller, so the page and all its children are destroyed
    // when the test's PagePtr goes out of scope or is reset.
    return page;
}

// QIcon has no equality operator, so icons are compared by rendering each one at a fixed 25x25
// size and comparing the resulting images pixel by pixel.
QImage iconImage(const QIcon &icon) { return icon.pixmap(QSize(25, 25)).toImage(); }
bool hasIcon(const QAbstractButton *b, const char *path)
{
    // The path names a resource such as ":/ForwardArrow.png". Any difference in its rendered
    // pixels, including a missing resource that renders empty, makes the result false.
    return iconImage(b->icon()) == iconImage(QIcon(QString::fromLatin1(path)));
}

// Ticks inside the axis range after a replot.
QVector<double> visibleTicks(QCustomPlot *plot, QCPAxis *axis)
{
    // QCustomPlot works out an axis's tick vector while it replots, so without this call the ticks
    // could still belong to an earlier range.
    VxPlot::replotNow(plot);
    QVector<double> ticks;
    // The tick vector can hold ticks lying just outside the range, so only those the range
    // contains are kept. For a 0 to 120 s window with a 12 s step this keeps 0, 12, ..., 120,
    // which is 11 ticks.
    for (double t : axis->tickVector())
        if (axis->range().contains(t))
            ticks << t;
    return ticks;
}

// Builds one row with seven cells to match the legend's seven columns (Auto Scale, SC, Param Name,
// Curr Value, Unit, Min, Max). Only the name, Min and Max cells get text. The first cell is
// returned, but fillLegend does not use it.
QStandardItem *signalRow(QStandardItem *unit, const QString &name, const QString &min, const QString &max)
{
    QList<QStandardItem *> cells;
    for (int c = 0; c < 7; ++c)
        cells << new QStandardItem;
    cells[2]->setText(name);
    cells[5]->setText(min);
    cells[6]->setText(max);
    // The cells become a child row of the unit item, so a signal's row number inside its unit is
    // the index that yAxisSignalList entries refer to.
    unit->appendRow(cells);
    return cells[0];
}

// Units with signal rows (name, Min, Max) in a legend model.
void fillLegend(QStandardItemModel *model, const QList<QList<QStringList>> &units)
{
    // Each outer entry becomes one top-level unit row, appended in order, so its position in the
    // list is its unit row number; {{a}, {s0, ...}} puts s0 under unit row 1.
    for (const QList<QStringList> &signalRows : units) {
        auto *unit = new QStandardItem(QStringLiteral("unit"));
        model->appendRow(unit);
        for (const QStringList &s : signalRows) {
            // An empty string list adds a row with empty cells. This keeps later signals at their
            // row numbers, so in the file legend "f4" still lands at row 4 of unit 1.
            if (s.isEmpty())
                signalRow(unit, QString(), QString(), QString());
            else
                signalRow(unit, s[0], s[1], s[2]);
        }
    }
}

// Renders the plot off screen at its current widget size, so colours can be read without showing
// the page. The point (1,1) sits in the plot's background corner.
QColor pixelAt(QCustomPlot *plot, QPoint p)
{
    return plot->toPixmap(plot->width(), plot->height()).toImage().pixelColor(p);
}

} // namespace

// Qt Test runs each private slot as a test. For every test, and for every data row of a
// _data-driven test, init runs before it and cleanup runs after it.
class TstOscilloscopeWidget : public QObject
{
    Q_OBJECT
private slots:
    // A fixed clock makes every range that is derived from "now" predictable, for example the 120
    // s window ending at kNowSeconds.
    void init() { VxClock::setSource([] { return QDateTime::fromMSecsSinceEpoch(kNowMs); }); }
    // An empty function replaces the fixed source after each test, so the fixed time is set only
    // while a test runs.
    void cleanup() { VxClock::setSource({}); }

    void constructionIsIdle();
    void formNamesThePageOnce();
    void formLimitsAndTriggerArea();
    // Each _data slot declares columns and adds named rows, and Qt Test runs the test slot of the
    // same name once for every row.
    void teardown_data();
    void teardown();
    void plotAxes_data();
    void plotAxes();
    void plotItems();
    void expandButtonToggles();
    void toolBoxInitialStates_data();
    void toolBoxInitialStates();
    void samplingEntry_data();
    void samplingEntry();
    void yAxisRange_data();
    void yAxisRange();
    void yScaleComboFromFirstRs232Unit();
    void appearance_data();
    void appearance();
    void gridFollowsTheChoice();
    void penWidthKeepsColours();
    void valuePrefix_data();
    void valuePrefix();
    void viewModes_data();
    void viewModes();
    void textsFollowTheCatalogue();
    void connections_data();
    void connections();
    void pebbButtonShowsTheViewOfTheMode_data();
    void pebbButtonShowsTheViewOfTheMode();
    void screenshots_data();
    void screenshots();
};

void TstOscilloscopeWidget::constructionIsIdle()
{
    // This uses the full seven-step build, so everything the creator makes is in place yet nothing
    // has been started.
    PagePtr page = buildPage();
    QVERIFY(!page->mpLedTimer->isActive());
    QVERIFY(!page->mpAutoSaveTimer->isActive());
    // The LED timer is set to 500 ms and the autosave timer to 30000 ms (30 s), but neither is
    // started.
    QCOMPARE(page->mpLedTimer->interval(), 500);
    QCOMPARE(page->mpAutoSaveTimer->interval(), 30000);
    QVERIFY(!page->ui->pushButton_o_view->isEnabled());
    QVERIFY(!page->ui->Triggerstatuslabel->isEnabled());
    // The form alone shows "No Trigger" (see formNamesThePageOnce), so this "Not Active" text
    // shows that the page sets the label's text itself after setupUi.
    QCOMPARE(page->ui->Triggerstatuslabel->text(), QStringLiteral("Not Active"));
    QVERIFY(page->oscIdle);
    QVERIFY(!page->recordAvailable && !page->fileLoaded && !page->isPaused);
    // The 250ul literal matches the unsigned long type of samplingInterval, because QCOMPARE needs
    // both sides to have the same type.
    QCOMPARE(page->samplingInterval, 250ul);
    QCOMPARE(page->mpSamplingTimeEdit->text(), QStringLiteral("250"));
    // Mode 2 is the combined analog and digital view, as the viewModes rows show: 0 analog, 1
    // digital, 2 both.
    QCOMPARE(page->viewMode, 2);
    QCOMPARE(page->penWidth, 0);
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QVERIFY(!page->mpPebbViewCheckBox->isChecked());
    QCOMPARE(page->mpZoomSlider->maximum(), 4);
}

void TstOscilloscopeWidget::formNamesThePageOnce()
{
    // Two bare widgets check that setupUi gives a name only to a widget that has none and keeps a
    // name that is already set.
    QWidget unnamed, named;
    named.setObjectName(QStringLiteral("scope"));
    Ui_OscilloscopeWidget a, b;
    a.setupUi(&unnamed);
    b.setupUi(&named);
    QCOMPARE(unnamed.objectName(), QStringLiteral("OscilloscopeWidget"));
    QCOMPARE(named.objectName(), QStringLiteral("scope"));
    QCOMPARE(a.Triggerstatuslabel->text(), QStringLiteral("No Trigger"));
    // The form builds neither frame with a layout and leaves the Y-axis combo empty, so anything
    // found there on a built page comes from the page's own set-up.
    QVERIFY(a.analogFrame->layout() == nullptr && a.controlFrame->layout() == nullptr);
    QCOMPARE(a.speedComboBox->count(), 0);
}

void TstOscilloscopeWidget::formLimitsAndTriggerArea()
{
    PagePtr page = buildPage();
    page->resize(700, 450);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // The bar height is recorded at the small size so that after the large resize it can be
    // checked not to have grown.
    const int barHeight = page->ui->settingsFrame->height();
    QCOMPARE(page->ui->widget->width(), 170);

    page->resize(1600, 1100);
    // The wait and the event processing let the layout settle after the resize before any sizes
    // are read.
    QTest::qWait(20);
    QCoreApplication::processEvents();
    // The side widget stays at 170 px at both 700 and 1600 px widths, so it is held fixed rather
    // than stretched.
    QCOMPARE(page->ui->widget->width(), 170);
    QCOMPARE(page->ui->settingsFrame->height(), barHeight);
    QVERIFY(page->ui->widget_legend->height() <= 150);
    QVERIFY(page->ui->legendFrame->height() <= 200);
    QVERIFY(page->ui->expandFrame->width() <= 30);
    QVERIFY(page->ui->controlFrame->width() <= 200);
    // The plots take the height the bar and the legend leave.
    QVERIFY(page->ui->widget_analog->height() > 300);
}

// The rows cover only the constructor, all steps but the legends, and the full build, so each set
// of owned objects is checked on its own.
void TstOscilloscopeWidget::teardown_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("constructor only") << 0;
    QTest::newRow("all but the legends") << 6;
    QTest::newRow("fully built") << 7;
}

void TstOscilloscopeWidget::teardown()
{
    QFETCH(int, steps);
    PagePtr page = buildPage(steps);
    // A QPointer becomes null when its object is destroyed, so after the page is reset every entry
    // must be null. The two timers exist even after the constructor alone.
    QList<QPointer<QObject>> owned = {page->mpLedTimer, page->mpAutoSaveTimer};
    // From 6 steps on, the expand button (step 5) and all three plots, including the overview plot
    // made in step 6, exist.
    if (steps >= 6)
        owned << page->mpAnalogPlot << page->mpDigitalPlot << page->mpOverviewPlot << page->mpExpandBtn;
    if (steps == 7) {
        owned << page->mpRs232LegendModel << page->mpRs485LegendModel << page->mpTcpIpLegendModel
              << page->mpFileLegendModel << page->mpRs232LegendView << page->mpFileLegendView
              << page->mpOpenParamView;
        // Opening the parameter view makes it a separate visible top-level window. The checks
        // after the reset then show that even a window is destroyed together with the page.
        page->vxUISlotOpenParamClicked();
        QVERIFY(page->mpOpenParamView->isVisible());
        QVERIFY(page->mpOpenParamView->isWindow());
        QVERIFY(QApplication::topLevelWidgets().contains(page->mpOpenParamView));
    }
    for (const QPointer<QObject> &p : owned)
        QVERIFY(p);

    // Destroying the page must take down every object in the list; any that survive trip the
    // QVERIFY2 message below.
    page.reset();
    for (const QPointer<QObject> &p : owned)
        QVERIFY2(!p, "left behind after the page");
    // No top-level window may be left at all: neither the page itself nor the parameter view
    // opened above.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstOscilloscopeWidget::plotAxes_data()
{
    // Plot 0 is analog, 1 digital and 2 overview. fixedClockStep says whether the date-time axis
    // uses a set 12 s step rather than an automatic one.
    QTest::addColumn<int>("plot");
    QTest::addColumn<bool>("fixedClockStep");
    QTest::addColumn<double>("yLower");
    QTest::addColumn<double>("yUpper");
    QTest::addColumn<QColor>("yLabels");

    QTest::newRow("analog") << 0 << true << 0.0 << 5.0 << QColor(Qt::white);
    // The digital plot alone gets 0.1 of margin on each side, so its Y range is -0.1 to 5.1. A
    // transparent label colour hides the Y values on the digital and overview plots.
    QTest::newRow("digital") << 1 << true << -0.1 << 5.1 << QColor(Qt::transparent);
    QTest::newRow("overview") << 2 << false << 0.0 << 5.0 << QColor(Qt::transparent);
}

void TstOscilloscopeWidget::plotAxes()
{
    QFETCH(int, plot);
    QFETCH(bool, fixedClockStep);
    QFETCH(double, yLower);
    QFETCH(double, yUpper);
    QFETCH(QColor, yLabels);

    PagePtr page = buildPage();
    page->resize(1000, 700);
    // The brace list is indexed by the data row's plot number, so the row order must match 0
    // analog, 1 digital, 2 overview.
    QCustomPlot *p = QList<QCustomPlot *>{page->mpAnalogPlot, page->mpDigitalPlot, page->mpOverviewPlot}[plot];

    // Every plot starts on the 120 s window ending at the creation second.
    QCOMPARE(p->xAxis->range().lower, double(kNowSeconds - 120));
    QCOMPARE(p->xAxis->range().upper, double(kNowSeconds));
    QVERIFY(VxPlot::hasDateTimeLabels(p->xAxis));
    // Only the overview plot keeps an automatic tick step; the analog and digital plots use the
    // fixed step whose ticks are checked below.
    QCOMPARE(VxPlot::autoTickStep(p->xAxis), !fixedClockStep);
    if (fixedClockStep) {
        const QVector<double> ticks = visibleTicks(p, p->xAxis);
        // A 120 s window with a 12 s step has 10 gaps and so 11 ticks. Since kNowSeconds is a
        // multiple of 12, kNowSeconds - 120 is one as well, so the first tick falls exactly on the
        // range's lower end.
        QCOMPARE(ticks.size(), 11);
        QCOMPARE(ticks.first(), double(kNowSeconds - 120));
        for (int i = 1; i < ticks.size(); ++i)
            QCOMPARE(ticks[i] - ticks[i - 1], 12.0);
    }
    // The second X axis counts seconds from the window start, 0 to 120, with the same 12 s
    // spacing, and it stays hidden.
    QCOMPARE(p->xAxis2->range().lower, 0.0);
    QCOMPARE(p->xAxis2->range().upper, 120.0);
    const QVector<double> relative = visibleTicks(p, p->xAxis2);
    QCOMPARE(relative.size(), 11);
    QCOMPARE(relative[1] - relative[0], 12.0);
    QVERIFY(!p->xAxis2->visible());

    QCOMPARE(p->yAxis->range().lower, yLower);
    QCOMPARE(p->yAxis->range().upper, yUpper);
    QCOMPARE(p->yAxis->tickLabelColor(), yLabels);
    QCOMPARE(p->xAxis->tickLabelColor(), QColor(Qt::white));
    // The overview plot is left out of this check, so only the analog and digital plots must
    // mirror their Y range onto a hidden yAxis2.
    if (plot < 2) {
        QCOMPARE(p->yAxis2->range().lower, yLower);
        QCOMPARE(p->yAxis2->range().upper, yUpper);
        QVERIFY(!p->yAxis2->visible());
    }
    for (QCPAxis *a : {p->xAxis, p->xAxis2, p->yAxis}) {
        // Every plot starts with no grid and with 0.5-wide tick pens on the date, relative and
        // value axes.
        QVERIFY(!VxPlot::gridShown(a));
        QCOMPARE(a->tickPen().widthF(), 0.5);
    }
    // The digital plot's Y axis has no ticks, while the analog and overview axes do.
    QCOMPARE(p->yAxis->ticks(), plot != 1);
    // The background starts black before any colour bar move. Compare this with the grey set in
    // appearance.
    QCOMPARE(pixelAt(p, QPoint(1, 1)), QColor(Qt::black));
    // The overview's own members hold a 10 s window ending at its set-up.
    QCOMPARE(page->overviewXMax - page->overviewXMin, 10.0);
}

void TstOscilloscopeWidget::plotItems()
{
    PagePtr page = buildPage();
    QCustomPlot *analog = page->mpAnalogPlot;
    QCustomPlot *overview = page->mpOverviewPlot;
    // The last layer is the one drawn on top. The overview's start and end lines must be on it,
    // named "legendlayer", so they are drawn over the graphs.
    QCPLayer *top = overview->layer(overview->layerCount() - 1);
    QCOMPARE(top->name(), QStringLiteral("legendlayer"));
    QCOMPARE(page->mpOverviewStartLine->layer(), top);
    QCOMPARE(page->mpOverviewEndLine->layer(), top);
    QVERIFY(!page->mpOverviewStartLine->visible() && !page->mpOverviewEndLine->visible());
    // The lines are placed on the relative axis, so their positions are read as seconds from the
    // window start (0 to 120) and not as clock seconds.
    QCOMPARE(page->mpOverviewStartLine->start->keyAxis(), overview->xAxis2);
    QCOMPARE(page->mpOverviewStartLine->head().style(), QCPLineEnding::esSquare);

    // The analog cursor text sits on the analog plot's top layer, named "maplayer". The digital
    // text uses its own "maplayer_d" layer and starts hidden.
    QCOMPARE(page->mpAnalogCursorText->layer()->name(), QStringLiteral("maplayer"));
    QCOMPARE(page->mpAnalogCursorText->layer(), analog->layer(analog->layerCount() - 1));
    QVERIFY(!page->mpDigitalCursorText->visible());
    QCOMPARE(page->mpDigitalCursorText->layer()->name(), QStringLiteral("maplayer_d"));

    // The zero line spans the relative axis at value 0 of the left axis.
    QCOMPARE(page->mpAnalogZeroLine->start->coords(), QPointF(0, 0));
    // Running from 0 to 120 on the relative axis, the line spans the whole 120 s window whatever
    // clock time the window shows.
    QCOMPARE(page->mpAnalogZeroLine->end->coords(), QPointF(120, 0));
    QCOMPARE(page->mpAnalogZeroLine->start->valueAxis(), analog->yAxis);
    QCOMPARE(page->mpAnalogZeroLine->pen().style(), Qt::DotLine);

    // Unit legends: seven headers, their widths, no rows; the file legend
    // waits for a recording.
    const QStringList headers = {"Auto\nScale", "SC", "Param Name", "Curr\nValue", " Unit", "Min", "Max"};
    // The widths in pixels for the seven columns, in header order, with the name column widest at
    // 80.
    const int widths[] = {35, 25, 80, 40, 30, 30, 30};
    // Only the three live unit legends are checked here. Each must show all seven headers and
    // widths while having no rows.
    for (QTreeView *view : {page->mpRs232LegendView, page->mpRs485LegendView, page->mpTcpIpLegendView}) {
        QCOMPARE(view->model()->rowCount(), 0);
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(view->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
            QCOMPARE(view->columnWidth(c), widths[c]);
        }
    }
    // The file legend view has no model yet, while the file model already has seven columns but no
    // header item for the name column.
    QVERIFY(!page->mpFileLegendView->model());
    QCOMPARE(page->mpFileLegendModel->columnCount(), 7);
    QVERIFY(!page->mpFileLegendModel->horizontalHeaderItem(2));
}

void TstOscilloscopeWidget::expandButtonToggles()
{
    PagePtr page = buildPage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // The first click hides the control frame and switches to the backward arrow; the second click
    // brings both back. The tooltip reads "Expand" in both states.
    QTest::mouseClick(page->mpExpandBtn, Qt::LeftButton);
    QVERIFY(page->ui->controlFrame->isHidden());
    QVERIFY(hasIcon(page->mpExpandBtn, ":/BackwardArrow.png"));
    QTest::mouseClick(page->mpExpandBtn, Qt::LeftButton);
    QVERIFY(page->ui->controlFrame->isVisible());
    QVERIFY(hasIcon(page->mpExpandBtn, ":/ForwardArrow.png"));
    QCOMPARE(page->mpExpandBtn->toolTip(), QStringLiteral("Expand"));
}

void TstOscilloscopeWidget::toolBoxInitialStates_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enabled");
    // Seven controls start disabled and the nine below start enabled. Each row name must match a
    // key in the map in toolBoxInitialStates.
    for (const char *name : {"zoom bar", "zoom in", "zoom out", "file details", "save", "record", "pause"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    for (const char *name : {"load", "print", "back", "back 2", "forward", "forward 2", "sampling time",
                             "pebb view", "pebb"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TstOscilloscopeWidget::toolBoxInitialStates()
{
    QFETCH(QString, control);
    QFETCH(bool, enabled);
    PagePtr page = buildPage();
    // A key that does not match the row name exactly makes value() return null, and then the
    // QVERIFY below fails instead of the test crashing.
    const QHash<QString, QWidget *> controls = {
        {"zoom bar", page->mpZoomSlider},     {"zoom in", page->mpZoomInBtn},
        {"zoom out", page->mpZoomOutBtn},     {"file details", page->mpFileDetailsBtn},
        {"save", page->mpSaveBtn},            {"record", page->mpRecordStartBtn},
        {"pause", page->mpRecordPauseBtn},    {"load", page->mpLoadBtn},
        {"print", page->mpPrintBtn},          {"back", page->mpBackBtn},
        {"back 2", page->mpBack2Btn},         {"forward", page->mpForwardBtn},
        {"forward 2", page->mpForward2Btn},   {"sampling time", page->mpSamplingTimeEdit},
        {"pebb view", page->mpPebbViewCheckBox}, {"pebb", page->mpPebbBtn},
    };
    QWidget *w = controls.value(control);
    QVERIFY(w);
    QCOMPARE(w->isEnabled(), enabled);
    // Every tool box control lies inside the control frame, so hiding that frame with the expand
    // button hides all of them.
    QVERIFY(page->ui->controlFrame->isAncestorOf(w));
}

void TstOscilloscopeWidget::samplingEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Typed keys go through the edit's input rules. For example, "ab1c" keeps only "1", a sixth
    // character is dropped, a minus sign is accepted, and values under 10 are not refused while
    // typing.
    QTest::newRow("letters refused") << "ab1c" << "1";
    QTest::newRow("sixth character refused") << "123456" << "12345";
    QTest::newRow("minus sign accepted") << "-5" << "-5";
    QTest::newRow("below 10 accepted") << "7" << "7";
}

void TstOscilloscopeWidget::samplingEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    PagePtr page = buildPage();
    // The edit starts out holding "250", so it is cleared first; otherwise the typed keys would be
    // added to that text.
    page->mpSamplingTimeEdit->clear();
    QTest::keyClicks(page->mpSamplingTimeEdit, typed);
    QCOMPARE(page->mpSamplingTimeEdit->text(), shown);
}

void TstOscilloscopeWidget::yAxisRange_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<QStringList>("signalList");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QColor>("labels");

    const QColor white(Qt::white), red(Qt::red), green(Qt::green);
    const QStringList three = {"3"};
    // RS485 unit row 1 holds s0 to s4 with Min/Max of 5/50, 3/3, 20/10, 0/1000 and 1/2. Entry "3"
    // selects 0 to 1000, and the red labels come from live graph 0, which shows "RS485:1:3".
    QTest::newRow("chosen live signal") << false << "RS485" << 1 << three << 0 << 0.0 << 1000.0 << red;
    // A combo index of -1, a list entry of -1 and an index past the one-entry list (4) all fall
    // back to signal row 0, so each gives 5 to 50 with white labels.
    QTest::newRow("cleared combo applies row 0") << false << "RS485" << 1 << three << -1 << 5.0 << 50.0 << white;
    QTest::newRow("entry -1 applies row 0") << false << "RS485" << 1 << QStringList{"-1"} << 0 << 5.0 << 50.0 << white;
    QTest::newRow("index past the list applies row 0") << false << "RS485" << 1 << three << 4 << 5.0 << 50.0 << white;
    // Expected 0 to 0 stands for "unchanged": row 9 does not exist, and neither does unit row -1,
    // so each plot keeps the range saved in before.
    QTest::newRow("absent signal row keeps the range") << false << "RS485" << 1 << QStringList{"9"} << 0 << 0.0 << 0.0 << white;
    QTest::newRow("absent unit row keeps the range") << false << "RS485" << -1 << three << 0 << 0.0 << 0.0 << white;
    // Equal limits (3/3) and reversed limits (20/10) are both refused, so the ranges stay as they
    // were.
    QTest::newRow("Min = Max keeps the range") << false << "RS485" << 1 << QStringList{"1"} << 0 << 0.0 << 0.0 << white;
    QTest::newRow("Min > Max keeps the range") << false << "RS485" << 1 << QStringList{"2"} << 0 << 0.0 << 0.0 << white;
    // Signal 4 gives the range 1 to 2, but no live graph shows "RS485:1:4", so the labels stay
    // white.
    QTest::newRow("digital-only signal: range, no colour") << false << "RS485" << 1 << QStringList{"4"} << 0 << 1.0 << 2.0 << white;
    // Any interface text other than RS232 or RS485 reads the TCP/IP legend, whose unit 0 signal t0
    // gives -3 to 3.
    QTest::newRow("other interface text reads TCP/IP") << false << "X" << 0 << QStringList{"0"} << 0 << -3.0 << 3.0 << white;
    QTest::newRow("RS232") << false << "RS232" << 0 << QStringList{"0"} << 0 << 10.0 << 20.0 << white;
    // With a file loaded, the file legend's unit 1 row 4 (f4) gives 7 to 9. The file graph "1:4"
    // is graph liveAnalogGraphCount + 0 = 1, whose pen is green.
    QTest::newRow("file view colour from the file graph") << true << "RS485" << 1 << QStringList{"4"} << 0 << 7.0 << 9.0 << green;
}

void TstOscilloscopeWidget::yAxisRange()
{
    QFETCH(bool, file);
    QFETCH(QString, interface);
    QFETCH(int, unitRow);
    QFETCH(QStringList, signalList);
    QFETCH(int, comboIndex);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QColor, labels);

    PagePtr page = buildPage();
    fillLegend(page->mpRs232LegendModel, {{{"s0", "10", "20"}}});
    fillLegend(page->mpRs485LegendModel,
               {{{"a", "0", "100"}},
                {{"s0", "5", "50"}, {"s1", "3", "3"}, {"s2", "20", "10"}, {"s3", "0", "1000"}, {"s4", "1", "2"}}});
    fillLegend(page->mpTcpIpLegendModel, {{{"t0", "-3", "3"}}});
    fillLegend(page->mpFileLegendModel, {{{"f0", "0", "1"}}, {{"f0", "1", "3"}, {}, {}, {}, {"f4", "7", "9"}}});
    // Live graph 0 shows RS485:1:3; the loaded file's graph for 1:4 follows
    // the live graphs.
    page->mpAnalogPlot->addGraph(page->mpAnalogPlot->xAxis2, page->mpAnalogPlot->yAxis2)->setPen(QPen(Qt::red));
    page->mpAnalogPlot->addGraph(page->mpAnalogPlot->xAxis2, page->mpAnalogPlot->yAxis2)->setPen(QPen(Qt::green));
    page->analogGraphList = QStringList{"RS485:1:3"};
    page->liveAnalogGraphCount = 1;
    page->fileAnalogGraphList = QStringList{"1:4"};

    page->fileLoaded = file;
    page->lastTreeInterface = interface;
    // This picks the live model the same way the data rows expect, sending any unknown interface
    // text to TCP/IP.
    QStandardItemModel *live = interface == "RS232" ? page->mpRs232LegendModel
                               : interface == "RS485" ? page->mpRs485LegendModel
                                                      : page->mpTcpIpLegendModel;
    // A unit row of -1 gives an invalid index. For the file legend, index(-1, 0) is invalid too.
    page->unitTreeIndex = unitRow >= 0 ? live->index(unitRow, 0) : QModelIndex();
    page->fileClickedIndex = page->mpFileLegendModel->index(unitRow, 0);
    page->yAxisSignalList = signalList;

    // The ranges are saved before the call so the "keeps the range" rows can compare against them.
    const QCPRange before[2] = {page->mpAnalogPlot->yAxis->range(), page->mpDigitalPlot->yAxis->range()};
    // No row may log a warning, not even the ones with absent, equal or reversed limits.
    LogCapture log;
    // The slot is called directly with the row's index, without the combo's own list; the combo
    // stays empty here.
    page->vxUISlotSpeedComboChanged(comboIndex);
    int i = 0;
    for (QCustomPlot *p : {page->mpAnalogPlot, page->mpDigitalPlot}) {
        // No range (lower = upper = 0): each axis keeps the one it had.
        const QCPRange expected = lower == upper ? before[i++] : QCPRange(lower, upper);
        QCOMPARE(p->yAxis->range().lower, expected.lower);
        QCOMPARE(p->yAxis->range().upper, expected.upper);
    }
    // Only the analog Y axis takes a signal colour; the digital labels stay transparent (see
    // appearance).
    QCOMPARE(page->mpAnalogPlot->yAxis->tickLabelColor(), labels);
    QVERIFY(log.warnings.isEmpty());
}

void TstOscilloscopeWidget::yScaleComboFromFirstRs232Unit()
{
    PagePtr page = buildPage();
    // A stale entry added first shows that the slot rebuilds the combo instead of appending to it.
    page->ui->speedComboBox->addItem(QStringLiteral("stale"));
    page->yAxisSignalList = QStringList{"0"};
    fillLegend(page->mpRs232LegendModel, {{{"u0", "0", "1"}}, {{"Speed", "0", "1"}, {"Torque", "0", "1"}}});
    page->vxUISlotDisplayYscaleCombo();
    // After filling, the combo holds exactly the two signals of unit row 1, Speed and Torque, and
    // the stale entry is gone. The signal list is left as it was set.
    QCOMPARE(page->ui->speedComboBox->count(), 2);
    QCOMPARE(page->ui->speedComboBox->itemText(1), QStringLiteral("Torque"));
    QCOMPARE(page->yAxisSignalList, QStringList{"0"});

    page->mpRs232LegendModel->removeRow(1);
    // After unit row 1 is removed, the slot leaves the combo empty.
    page->vxUISlotDisplayYscaleCombo();
    QCOMPARE(page->ui->speedComboBox->count(), 0);
}

void TstOscilloscopeWidget::appearance_data()
{
    QTest::addColumn<int>("grey");
    QTest::addColumn<bool>("comboHoldsSignal");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QColor>("contrast");

    const QColor white(255, 255, 255), black(0, 0, 0);
    // The contrast colour flips between 127 and 128: a grey of 127 or lower gets white axes, and a
    // grey of 128 or higher gets black ones.
    QTest::newRow("127: white on dark") << 127 << false << true << white;
    QTest::newRow("128: black on light") << 128 << false << true << black;
    QTest::newRow("0, no grid") << 0 << false << false << white;
    QTest::newRow("255, signal chosen") << 255 << true << false << black;
}

void TstOscilloscopeWidget::appearance()
{
    QFETCH(int, grey);
    QFETCH(bool, comboHoldsSignal);
    QFETCH(bool, grid);
    QFETCH(QColor, contrast);

    PagePtr page = buildPage();
    page->resize(900, 600);
    const QColor signalColour(Qt::cyan);
    // With a signal in the combo, the analog Y labels keep the signal colour set before the bar
    // moves; with none, they take the contrast colour.
    if (comboHoldsSignal) {
        page->ui->speedComboBox->addItem(QStringLiteral("Speed"));
        page->vxOscSetTickLabelColor(signalColour);
    }
    if (grid)
        page->vxUISlotYesGridClicked(0);
    else
        page->vxUISlotNoGridClicked();
    // The bar value v becomes the background colour rgb(v, v, v) of all three plots, as the pixel
    // check below reads.
    page->vxUISlotColorBarMoved(grey);

    for (QCustomPlot *p : {page->mpAnalogPlot, page->mpDigitalPlot, page->mpOverviewPlot}) {
        QCOMPARE(pixelAt(p, QPoint(1, 1)), QColor(grey, grey, grey));
        QCOMPARE(p->xAxis->tickLabelColor(), contrast);
        for (QCPAxis *a : {p->xAxis, p->yAxis}) {
            QCOMPARE(a->tickPen().color(), contrast);
            QCOMPARE(a->basePen().color(), contrast);
            QCOMPARE(a->tickPen().widthF(), 0.5);
            QCOMPARE(VxPlot::gridShown(a), grid);
            if (grid) {
                QCOMPARE(a->grid()->pen().color(), contrast);
                QCOMPARE(a->grid()->pen().style(), Qt::DotLine);
            }
        }
    }
    QCOMPARE(page->mpAnalogPlot->yAxis->tickLabelColor(), comboHoldsSignal ? signalColour : contrast);
    // The hidden value labels of the digital and overview plots stay transparent whatever the
    // grey.
    QCOMPARE(page->mpDigitalPlot->yAxis->tickLabelColor(), QColor(Qt::transparent));
    QCOMPARE(page->mpOverviewPlot->yAxis->tickLabelColor(), QColor(Qt::transparent));
    QCOMPARE(page->mpOverviewStartLine->pen().color(), contrast);
    QCOMPARE(page->mpOverviewEndLine->pen().widthF(), 1.5);
    // The splitter's style sheet carries the contrast colour too. For example, grey 128 gives
    // black, so the sheet must contain "rgb(0, 0, 0)".
    QVERIFY(page->ui->splitter->styleSheet().contains(
        QStringLiteral("rgb(%1, %1, %1)").arg(contrast == QColor(Qt::black) ? 0 : 255)));
}

void TstOscilloscopeWidget::gridFollowsTheChoice()
{
    PagePtr page = buildPage();
    // A value of 255 gives a black grid pen, matching the contrast rule in appearance, and no
    // sub-grid is shown.
    page->vxUISlotYesGridClicked(255);
    QCOMPARE(page->mpDigitalPlot->xAxis->grid()->pen().color(), QColor(Qt::black));
    QVERIFY(!page->mpDigitalPlot->xAxis->grid()->subGridVisible());
    page->vxUISlotNoGridClicked();
    // Moving the bar while the grid is off does not bring the grid back.
    page->vxUISlotColorBarMoved(20);
    QVERIFY(!VxPlot::gridShown(page->mpOverviewPlot->yAxis));
    // On again: a fresh dotted pen in the colour of the value it is given.
    page->vxUISlotYesGridClicked(20);
    // A value of 20 is dark, so the new dotted pen is white.
    QCOMPARE(page->mpOverviewPlot->yAxis->grid()->pen().color(), QColor(Qt::white));
    QVERIFY(VxPlot::gridShown(page->mpAnalogPlot->xAxis));
    // Shortcuts: black and white backgrounds recolour a shown grid.
    page->vxUISlotWhiteClrClicked();
    // The white-background shortcut makes a shown grid black, and the black-background shortcut
    // makes it white.
    QCOMPARE(page->mpAnalogPlot->yAxis->grid()->pen().color(), QColor(Qt::black));
    page->vxUISlotBlackClrClicked();
    QCOMPARE(page->mpAnalogPlot->yAxis->grid()->pen().color(), QColor(Qt::white));
}

void TstOscilloscopeWidget::penWidthKeepsColours()
{
    PagePtr page = buildPage();
    const QList<QColor> colours = {Qt::red, Qt::yellow};
    for (const QColor &c : colours) {
        // Each overview graph gets a coloured dashed pen, while its analog twin at the same index
        // gets plain grey, so the test can tell whether the twin copies its pen from the overview.
        page->mpOverviewPlot->addGraph()->setPen(QPen(c, 1, Qt::DashLine));
        page->mpAnalogPlot->addGraph()->setPen(QPen(Qt::gray));
    }
    page->mpDigitalPlot->addGraph()->setPen(QPen(Qt::blue));

    // The fat button sets width 3 on every graph of all three plots; the analog graphs also take
    // colour and style from the overview graph at the same index.
    page->vxUISlotFatBtnClicked();
    QCOMPARE(page->penWidth, 3);
    for (int i = 0; i < 2; ++i) {
        // The analog twin takes colour and style from its overview graph.
        for (QCustomPlot *p : {page->mpOverviewPlot, page->mpAnalogPlot}) {
            QCOMPARE(p->graph(i)->pen().width(), 3);
            QCOMPARE(p->graph(i)->pen().color(), colours[i]);
            QCOMPARE(p->graph(i)->pen().style(), Qt::DashLine);
        }
    }
    QCOMPARE(page->mpDigitalPlot->graph(0)->pen().width(), 3);
    // The digital graph keeps its own blue colour; only its width changes.
    QCOMPARE(page->mpDigitalPlot->graph(0)->pen().color(), QColor(Qt::blue));

    // The thin button sets width 0. In Qt a width-0 pen is cosmetic and draws one pixel wide at
    // any zoom.
    page->vxUISlotThinBtnClicked();
    QCOMPARE(page->penWidth, 0);
    QCOMPARE(page->mpAnalogPlot->graph(1)->pen().width(), 0);
    QCOMPARE(page->mpDigitalPlot->graph(0)->pen().width(), 0);
}

void TstOscilloscopeWidget::valuePrefix_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    // Values of 1000 or more are divided down to K, M, G or T, and trailing zeros are dropped;
    // 1500 V becomes 1.5K.
    QTest::newRow("1500 V") << "V" << "1500" << "1.5K";
    QTest::newRow("2000 W") << "W" << "2000" << "2K";
    QTest::newRow("999999 A") << "A" << "999999" << "999.999K";
    // Values are cut to three decimals, not rounded: 1234567 / 10^6 = 1.234567 becomes 1.234M, and
    // 1999.9999 / 1000 = 1.9999999 becomes 1.999K.
    QTest::newRow("1234567 Hz") << "Hz" << "1234567" << "1.234M";
    QTest::newRow("exponent Wh") << "Wh" << "1.23457e+06" << "1.234M";
    // For a negative value the three decimals stay: -2500.75 / 1000 = -2.50075 shows as -2.500K.
    QTest::newRow("negative W") << "W" << "-2500.75" << "-2.500K";
    QTest::newRow("10^9 is G") << "Nm" << "5000000000" << "5G";
    QTest::newRow("just below 10^12") << "W" << "999999999999" << "999.999G";
    QTest::newRow("10^12 is T") << "W" << "1000000000000" << "1T";
    // T is the largest prefix, so 5 * 10^15 / 10^12 gives 5000T.
    QTest::newRow("5*10^15 T") << "V" << "5000000000000000" << "5000T";
    QTest::newRow("exactly 1000") << "A" << "1000" << "1K";
    QTest::newRow("exactly 10^6") << "A" << "1000000" << "1M";
    QTest::newRow("cut, not rounded") << "W" << "1999.9999" << "1.999K";
    QTest::newRow("small stays") << "V" << "12.5" << "12.5";
    QTest::newRow("small negative stays") << "V" << "-12.5" << "-12.5";
    QTest::newRow("-999.9 stays") << "V" << "-999.9" << "-999.9";
    // Only some unit texts are shortened. "rpm", "kW" and lower-case "hz" leave 3000 untouched.
    QTest::newRow("rpm not shortened") << "rpm" << "3000" << "3000";
    QTest::newRow("kW not shortened") << "kW" << "3000" << "3000";
    QTest::newRow("lower case unit") << "hz" << "3000" << "3000";
    // Text that does not read as a large number passes through unchanged: the decimal comma, a
    // small exponent, an empty string, "-abc" and "inf".
    QTest::newRow("decimal comma reads 0") << "A" << "1,5" << "1,5";
    QTest::newRow("exponent minus") << "A" << "1.5e-05" << "1.5e-05";
    QTest::newRow("empty") << "A" << "" << "";
    QTest::newRow("-abc") << "A" << "-abc" << "-abc";
    QTest::newRow("infinite stays") << "A" << "inf" << "inf";
}

void TstOscilloscopeWidget::valuePrefix()
{
    QFETCH(QString, unit);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // The formatter is static, so it is called with no page built.
    QCOMPARE(OscilloscopeWidget::vxOscFormatValueWithPrefix(unit, value), shown);
}

void TstOscilloscopeWidget::viewModes_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("analogShown");
    QTest::addColumn<bool>("digitalShown");
    QTest::addColumn<QStringList>("icons");

    // Each icon list is the expected icon for the analog, digital and combined buttons in that
    // order; only the chosen button's icon name differs.
    QTest::newRow("analog") << 0 << true << false
                            << QStringList{":/analogwtp.png", ":/digitalwtd.png", ":/analogdigitalwtd.png"};
    QTest::newRow("digital") << 1 << false << true
                             << QStringList{":/analogwtd.png", ":/digitalwtp.png", ":/analogdigitalwtd.png"};
    QTest::newRow("both") << 2 << true << true
                          << QStringList{":/analogwtd.png", ":/digitalwtd.png", ":/analogdigitalwtp.png"};
}

void TstOscilloscopeWidget::viewModes()
{
    QFETCH(int, button);
    QFETCH(bool, analogShown);
    QFETCH(bool, digitalShown);
    QFETCH(QStringList, icons);

    PagePtr page = buildPage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    VXButton *buttons[3] = {page->mpAnalogViewBtn, page->mpDigitalViewBtn, page->mpAnalogDigitalViewBtn};
    // From another view, then the same view again: the second click changes
    // nothing.
    QTest::mouseClick(buttons[(button + 1) % 3], Qt::LeftButton);
    // The second round clicks the view that is already chosen and expects the same mode,
    // visibility and icons.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(buttons[button], Qt::LeftButton);
        QCOMPARE(page->viewMode, button);
        QCOMPARE(page->ui->widget_analog->isVisible(), analogShown);
        QCOMPARE(page->ui->widget_digital->isVisible(), digitalShown);
        QVERIFY(page->ui->widget_legend->isVisible());
        for (int b = 0; b < 3; ++b)
            QVERIFY2(hasIcon(buttons[b], icons[b].toLatin1().constData()), qPrintable(icons[b]));
    }
    // The chosen button keeps its highlighted look under the pointer; the
    // others light up while the pointer is over them and go plain after.
    for (int b = 0; b < 3; ++b) {
        // Leaving restores the row's icons on every button. Entering keeps the icon only on the
        // chosen button; the others switch to a different look.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(buttons[b], &leave);
        QCOMPARE(hasIcon(buttons[b], icons[b].toLatin1().constData()), true);
        QApplication::sendEvent(buttons[b], &enter);
        QCOMPARE(hasIcon(buttons[b], icons[b].toLatin1().constData()), b == button);
    }
}

void TstOscilloscopeWidget::textsFollowTheCatalogue()
{
    QTranslator translator;
    // The catalogue path is fixed at build time through SCOPE_TEST_CATALOGUE, and the path is
    // printed if loading fails.
    QVERIFY2(translator.load(QStringLiteral(SCOPE_TEST_CATALOGUE)), SCOPE_TEST_CATALOGUE);
    PagePtr page = buildPage();
    // A custom header is set before translating so the test can check that retranslation keeps it.
    page->mpFileLegendModel->setHeaderData(0, Qt::Horizontal, QStringLiteral("Unit 3"), Qt::EditRole);
    // These states choose the caption and status texts that follow: not idle and paused give
    // "Anhalten" and "Fortsetzen", and status 4 gives "Abgeschlossen".
    page->oscIdle = false;
    page->isPaused = true;
    page->triggerStatus = 4;

    // The translator is installed only after the page is built, so the translated texts must come
    // from onLangTranslation itself.
    QCoreApplication::installTranslator(&translator);
    page->onLangTranslation(5);
    QCOMPARE(page->mpZoomGroupBox->title(), QStringLiteral("Vergrößern"));
    QCOMPARE(page->mpAnalogViewBtn->toolTip(), QStringLiteral("Zeigt die analogen Signale"));
    QCOMPARE(page->mpStartCaptionLabel->text(), QStringLiteral("Anhalten"));
    QCOMPARE(page->mpPauseCaptionLabel->text(), QStringLiteral("Fortsetzen"));
    QCOMPARE(page->mpPebbBtn->text(), QStringLiteral("Leistungsteile"));
    QCOMPARE(page->mpAnalogDigitalCaptionLabel->text(), QStringLiteral("A/D"));
    QCOMPARE(page->mpSettingsLinkLabel->text(), QStringLiteral("<a href=\"Set\">Einstellungen</a>"));
    QCOMPARE(page->mpFavoritesBtn->text(), QStringLiteral("Favoriten"));
    QCOMPARE(page->ui->label_yaxis->text(), QStringLiteral("Y-Achse"));
    QCOMPARE(page->ui->pushButton_o_view->text(), QStringLiteral("Auslöser"));
    QCOMPARE(page->ui->Triggerstatuslabel->text(), QStringLiteral("Abgeschlossen"));
    QCOMPARE(page->mpSamplingMsecLabel->text(), QStringLiteral("ms"));
    QCOMPARE(page->mpPebbViewCheckBox->text(), QStringLiteral("Leistungsteilansicht"));
    QCOMPARE(page->mpRs485LegendModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Auto-\nskala"));
    QCOMPARE(page->mpTcpIpLegendModel->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Maximum"));
    QCOMPARE(page->mpFileLegendModel->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Parametername"));
    QCOMPARE(page->mpFileLegendModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Unit 3"));
    // The expand tooltip stays in the source text even with the catalogue installed.
    QCOMPARE(page->mpExpandBtn->toolTip(), QStringLiteral("Expand"));

    // Other states and status values; any argument gives the same texts.
    page->oscIdle = true;
    page->isPaused = false;
    // Status 5 and status -1 both show the "not active" text.
    page->triggerStatus = 5;
    page->onLangTranslation(0);
    QCOMPARE(page->mpStartCaptionLabel->text(), QStringLiteral("Starten"));
    QCOMPARE(page->mpPauseCaptionLabel->text(), QStringLiteral("Pausieren"));
    QCOMPARE(page->ui->Triggerstatuslabel->text(), QStringLiteral("Nicht aktiv"));
    page->triggerStatus = -1;
    page->onLangTranslation(2);
    QCOMPARE(page->ui->Triggerstatuslabel->text(), QStringLiteral("Nicht aktiv"));

    QCoreApplication::removeTranslator(&translator);
    // Once the translator is removed, the same call brings back the source texts.
    page->onLangTranslation(0);
    QCOMPARE(page->mpZoomGroupBox->title(), QStringLiteral("Zoom"));
    QCOMPARE(page->mpPebbBtn->text(), QStringLiteral("PEBB"));
    QCOMPARE(page->ui->Triggerstatuslabel->text(), QStringLiteral("Not Active"));
}

void TstOscilloscopeWidget::connections_data()
{
    QTest::addColumn<QString>("control");
    for (const char *row : {"analog view click", "digital view click", "combined view click", "analog view press",
                            "digital view press", "unit name signal", "Y-Axis combo", "settings button",
                            "settings link", "other link", "PEBB button", "expand button"})
        QTest::newRow(row) << QString::fromLatin1(row);
}

void TstOscilloscopeWidget::connections()
{
    QFETCH(QString, control);
    PagePtr page = buildPage();
    QWidget settings, pebbView;
    // Two plain widgets are set as the settings view and the PEBB view so that each row can check
    // whether it was shown.
    page->mpOsciSettings = &settings;
    page->mpPebbView = &pebbView;
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // RS232 unit 0 holds s0 (10 to 20) and s1 (-4 to 4), and the unit index points at it, so combo
    // index 1 selects -4 to 4.
    fillLegend(page->mpRs232LegendModel, {{{"s0", "10", "20"}, {"s1", "-4", "4"}}});
    page->lastTreeInterface = QStringLiteral("RS232");
    page->unitTreeIndex = page->mpRs232LegendModel->index(0, 0);

    LogCapture log;
    if (control == "analog view click") {
        QTest::mouseClick(page->mpDigitalViewBtn, Qt::LeftButton);
        QTest::mouseClick(page->mpAnalogViewBtn, Qt::LeftButton);
        QCOMPARE(page->viewMode, 0);
        // Exactly one matching debug line must be logged, so the click handler runs once per
        // click.
        QCOMPARE(log.debugs.filter("display only analog signals").size(), 1);
    } else if (control == "digital view click") {
        QTest::mouseClick(page->mpDigitalViewBtn, Qt::LeftButton);
        QCOMPARE(page->viewMode, 1);
        QCOMPARE(log.debugs.filter("display only digital signals").size(), 1);
    } else if (control == "combined view click") {
        QTest::mouseClick(page->mpDigitalViewBtn, Qt::LeftButton);
        QTest::mouseClick(page->mpAnalogDigitalViewBtn, Qt::LeftButton);
        QCOMPARE(page->viewMode, 2);
        QVERIFY(page->ui->widget_analog->isVisible());
    } else if (control == "analog view press" || control == "digital view press") {
        const bool analog = control.startsWith("analog");
        // A key press without a release does not click. The pressed button shows its chosen icon
        // while the mode stays 2.
        QTest::keyPress(analog ? page->mpAnalogViewBtn : page->mpDigitalViewBtn, Qt::Key_Space);
        QVERIFY(hasIcon(page->mpAnalogViewBtn, analog ? ":/analogwtp.png" : ":/analogwtd.png"));
        QVERIFY(hasIcon(page->mpDigitalViewBtn, analog ? ":/digitalwtd.png" : ":/digitalwtp.png"));
        QVERIFY(hasIcon(page->mpAnalogDigitalViewBtn, ":/analogdigitalwtd.png"));
        QCOMPARE(page->viewMode, 2);   // a press alone switches nothing
    } else if (control == "unit name signal") {
        emit page->vxUISigCtrlPnlUnitName(QStringLiteral("VKC 12"));
        // qDebug writes a QString in quotes, so the filter includes the quote marks.
        QCOMPARE(log.debugs.filter("unit name : \"VKC 12\"").size(), 1);
    } else if (control == "Y-Axis combo") {
        page->yAxisSignalList = QStringList{"0", "1"};
        page->ui->speedComboBox->addItems({"s0", "s1"});
        // Setting the index emits the combo's change signal, which reaches the range slot only
        // through the page's connection.
        page->ui->speedComboBox->setCurrentIndex(1);
        QCOMPARE(page->mpAnalogPlot->yAxis->range().lower, -4.0);
        QCOMPARE(page->mpAnalogPlot->yAxis->range().upper, 4.0);
    } else if (control == "settings button") {
        QTest::mouseClick(page->mpSettingsBtn, Qt::LeftButton);
        QVERIFY(settings.isVisible());
    } else if (control == "settings link") {
        emit page->mpSettingsLinkLabel->linkActivated(QStringLiteral("Set"));
        QVERIFY(settings.isVisible());
    } else if (control == "other link") {
        // Only the exact link text "Set" opens the settings; a different case, another word or an
        // empty link does not.
        for (const char *link : {"set", "Settings", ""})
            emit page->mpSettingsLinkLabel->linkActivated(QString::fromLatin1(link));
        QVERIFY(!settings.isVisible());
    } else if (control == "PEBB button") {
        QTest::mouseClick(page->mpPebbBtn, Qt::LeftButton);
        QVERIFY(pebbView.isVisible());
    } else if (control == "expand button") {
        QTest::mouseClick(page->mpExpandBtn, Qt::LeftButton);
        QVERIFY(page->ui->controlFrame->isHidden());
    } else {
        QFAIL("unknown row");
    }
    // Both widgets are hidden before they go out of scope at the end of the test.
    settings.hide();
    pebbView.hide();
}

void TstOscilloscopeWidget::pebbButtonShowsTheViewOfTheMode_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("otherEnabled");
    QTest::newRow("live, file view enabled") << false << true;
    QTest::newRow("live, file view disabled") << false << false;
    QTest::newRow("file, live view enabled") << true << true;
    QTest::newRow("file, live view disabled") << true << false;
}

void TstOscilloscopeWidget::pebbButtonShowsTheViewOfTheMode()
{
    QFETCH(bool, file);
    QFETCH(bool, otherEnabled);
    PagePtr page = buildPage();
    QWidget live, loaded;
    page->mpPebbView = &live;
    page->mpPebbViewFile = &loaded;
    page->fileLoaded = file;
    // The file flag chooses which view the button must bring up: the file PEBB view when a file is
    // loaded, otherwise the live one.
    QWidget &wanted = file ? loaded : live;
    QWidget &other = file ? live : loaded;
    other.show();
    other.setEnabled(otherEnabled);
    // The wanted view starts minimized, so the button must both show it and restore it.
    wanted.showMinimized();

    page->vxUISLotOpenParameterLabelReleased();
    QVERIFY(wanted.isVisible());
    QVERIFY(!wanted.isMinimized());
    // The other view stays visible only while it is disabled; an enabled one is hidden.
    QCOMPARE(other.isVisible(), !otherEnabled);
}

void TstOscilloscopeWidget::screenshots_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("analog") << 0;
    QTest::newRow("digital") << 1;
    QTest::newRow("both") << 2;
}

void TstOscilloscopeWidget::screenshots()
{
    QFETCH(int, mode);
    PagePtr page = buildPage();
    page->resize(1100, 720);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    VXButton *buttons[3] = {page->mpAnalogViewBtn, page->mpDigitalViewBtn, page->mpAnalogDigitalViewBtn};
    // The row's view button is clicked before the background is set, so only the plots of that
    // mode are visible in the shot.
    QTest::mouseClick(buttons[mode], Qt::LeftButton);
    page->vxUISlotYesGridClicked(200);
    // Grid and bar values of 200 give a light background, rgb(200, 200, 200), which the corner
    // check reads back.
    page->vxUISlotColorBarMoved(200);
    // Pending events are processed so the view switch and the resize take effect before the plots
    // are replotted and grabbed.
    QCoreApplication::processEvents();
    for (QCustomPlot *p : {page->mpAnalogPlot, page->mpDigitalPlot, page->mpOverviewPlot})
        VxPlot::replotNow(p);

    const QImage shot = page->grab().toImage();
    // The data tag names the file, for example scope_view_both.png inside SCOPE_SHOT_DIR.
    const QString path = QStringLiteral(SCOPE_SHOT_DIR "/scope_view_%1.png").arg(QTest::currentDataTag());
    QVERIFY(shot.save(path));
    // The visible plots show the grey background in the page's image.
    for (QCustomPlot *p : {page->mpAnalogPlot, page->mpDigitalPlot, page->mpOverviewPlot}) {
        if (!p->isVisible())
            continue;
        // The point (2, 2) inside each plot is mapped to page coordinates, so it falls on the
        // plot's own background in the grabbed image.
        const QPoint corner = p->mapTo(page.get(), QPoint(2, 2));
        QCOMPARE(shot.pixelColor(corner), QColor(200, 200, 200));
    }
    // The analog plot is hidden only in mode 1 (digital), and the digital plot only in mode 0
    // (analog).
    QCOMPARE(page->mpAnalogPlot->isVisible(), mode != 1);
    QCOMPARE(page->mpDigitalPlot->isVisible(), mode != 0);
}

QTEST_MAIN(TstOscilloscopeWidget)
#include "tst_oscilloscopewidget.moc"
