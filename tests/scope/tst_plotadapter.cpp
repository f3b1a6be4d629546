// The plot adapter against QCustomPlot 2.1 itself: fixed steps give ticks on
// multiples of the step, bad steps and empty ranges are guarded and logged.

#include "LogCapture.h"
#include "PlotAdapter.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// Ticks the plot computes for the axis at its next replot.
QVector<double> ticksOf(QCustomPlot &plot, QCPAxis *axis)
{
    // The replot is what makes QCustomPlot recompute the axis's tick vector; read without it,
    // tickVector would still hold the ticks of the previous range.
    VxPlot::replotNow(&plot);
    return axis->tickVector();
}

} // namespace

// Each slot drives VxPlot calls on a fresh QCustomPlot and checks the ranges and ticks that
// QCustomPlot itself then holds, with LogCapture counting the warnings that guarded calls must
// log.
class TstPlotAdapter : public QObject
{
    Q_OBJECT
private slots:
    void fixedStepTicksOnMultiples_data();
    void fixedStepTicksOnMultiples();
    void automaticStepIgnoresTheStoredStep();
    void badStepKeepsThePrevious_data();
    void badStepKeepsThePrevious();
    void rangeGuards_data();
    void rangeGuards();
    void invertedRangeIsSwapped();
    void graphAtOutOfRangeIsNull();
    void layerOnTop();
};

// Rows mix windows whose bounds are not multiples of the step, such as the odd window with a 7 s
// step, so ticks must land on absolute multiples of the step rather than start at the lower bound.
void TstPlotAdapter::fixedStepTicksOnMultiples_data()
{
    QTest::addColumn<bool>("dateTime");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("step");

    QTest::newRow("clock, 120 s window, 12 s") << true << 1765700000.0 - 120 << 1765700000.0 << 12.0;
    QTest::newRow("clock, odd window, 7 s") << true << 1765700003.0 << 1765700060.0 << 7.0;
    QTest::newRow("clock, below a second") << true << 1765700000.0 << 1765700002.0 << 0.25;
    QTest::newRow("value, 0..120, 12") << false << 0.0 << 120.0 << 12.0;
    QTest::newRow("value, -1..1, 0.3") << false << -1.0 << 1.0 << 0.3;
}

void TstPlotAdapter::fixedStepTicksOnMultiples()
{
    QFETCH(bool, dateTime);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, step);

    QCustomPlot plot;
    plot.resize(600, 300);
    if (dateTime)
        VxPlot::setDateTimeLabels(plot.xAxis, QStringLiteral("hh:mm:ss"));
    // With automatic stepping off, the ticker uses the stored step;
    // automaticStepIgnoresTheStoredStep shows the same step has no effect while automatic.
    VxPlot::setAutoTickStep(plot.xAxis, false);
    VxPlot::setTickStep(plot.xAxis, step);
    VxPlot::setRange(plot.xAxis, lower, upper);
    QCOMPARE(VxPlot::tickStep(plot.xAxis), step);
    QCOMPARE(VxPlot::hasDateTimeLabels(plot.xAxis), dateTime);

    const QVector<double> ticks = ticksOf(plot, plot.xAxis);
    // A lower bound on the count: the 0..120 window with step 12 needs at least 10 ticks, and the
    // ticker may add one beyond either end.
    QVERIFY2(ticks.size() >= int((upper - lower) / step), qPrintable(QString::number(ticks.size())));
    for (int i = 0; i < ticks.size(); ++i) {
        const double multiple = ticks[i] / step;
        // The tolerance absorbs floating error in the quotient, as with the 0.3 step, where a tick
        // near -0.9 divided by 0.3 is not exactly -3 in doubles.
        QVERIFY2(std::fabs(multiple - std::round(multiple)) < 1e-6, qPrintable(QString::number(ticks[i], 'f', 3)));
        if (i > 0)
            QVERIFY(std::fabs(ticks[i] - ticks[i - 1] - step) < 1e-6);
    }
    // The first tick lies within one step of the lower bound and the last within one step of the
    // upper, so the ticks span the whole window.
    QVERIFY(ticks.first() <= lower + step && ticks.last() >= upper - step);
}

void TstPlotAdapter::automaticStepIgnoresTheStoredStep()
{
    QCustomPlot plot;
    VxPlot::setDateTimeLabels(plot.xAxis, QStringLiteral("hh:mm:ss"));
    VxPlot::setTickStep(plot.xAxis, 12.0);   // stored while automatic
    VxPlot::setRange(plot.xAxis, 1765700000.0, 1765700120.0);
    QVERIFY(VxPlot::autoTickStep(plot.xAxis));
    const QVector<double> automatic = ticksOf(plot, plot.xAxis);
    QVERIFY(automatic.size() >= 2);
    // The automatic ticks must not happen to be 12 apart, or the check could not tell that the
    // stored step was ignored.
    QVERIFY(std::fabs(automatic[1] - automatic[0] - 12.0) > 1e-6);

    VxPlot::setAutoTickStep(plot.xAxis, false);
    const QVector<double> fixed = ticksOf(plot, plot.xAxis);
    QCOMPARE(fixed[1] - fixed[0], 12.0);
    // Switching the labels keeps the fixed step.
    VxPlot::setDateTimeLabels(plot.xAxis, QStringLiteral("mm:ss"));
    QVERIFY(!VxPlot::autoTickStep(plot.xAxis));
    // Changing only the label format leaves the tick positions exactly as they were under the
    // fixed step.
    QCOMPARE(ticksOf(plot, plot.xAxis), fixed);
}

void TstPlotAdapter::badStepKeepsThePrevious_data()
{
    QTest::addColumn<double>("bad");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TstPlotAdapter::badStepKeepsThePrevious()
{
    QFETCH(double, bad);
    QCustomPlot plot;
    VxPlot::setAutoTickStep(plot.xAxis, false);
    VxPlot::setTickStep(plot.xAxis, 10.0);
    VxPlot::setRange(plot.xAxis, 0, 100);
    LogCapture log;
    // Each bad value in the rows is rejected with exactly one warning, and the earlier 10.0 step
    // stays in force.
    VxPlot::setTickStep(plot.xAxis, bad);
    QCOMPARE(VxPlot::tickStep(plot.xAxis), 10.0);
    QCOMPARE(log.warnings.size(), 1);
    const QVector<double> ticks = ticksOf(plot, plot.xAxis);
    // 0..100 with step 10 gives 11 ticks, 0 through 100, showing that the ticker still uses the
    // kept step.
    QCOMPARE(ticks.size(), 11);
    QCOMPARE(ticks.last(), 100.0);
}

void TstPlotAdapter::rangeGuards_data()
{
    QTest::addColumn<bool>("dateTime");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("expLower");
    QTest::addColumn<double>("expUpper");
    QTest::addColumn<int>("warnings");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("normal value range") << false << 2.0 << 7.0 << 2.0 << 7.0 << 0;
    // An empty range is widened around its value: 3..3 becomes 2.5..3.5 for values, while the
    // clock row widens by one second each way.
    QTest::newRow("empty value range") << false << 3.0 << 3.0 << 2.5 << 3.5 << 1;
    QTest::newRow("empty range at 0") << false << 0.0 << 0.0 << -0.5 << 0.5 << 1;
    QTest::newRow("empty clock range") << true << 1765700000.0 << 1765700000.0 << 1765699999.0 << 1765700001.0 << 1;
    // A NaN or infinite bound leaves the previous -10..10 range untouched and logs one warning.
    QTest::newRow("NaN bound kept") << false << nan << 4.0 << -10.0 << 10.0 << 1;
    QTest::newRow("infinite bound kept") << false << 0.0 << inf << -10.0 << 10.0 << 1;
}

void TstPlotAdapter::rangeGuards()
{
    QFETCH(bool, dateTime);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, expLower);
    QFETCH(double, expUpper);
    QFETCH(int, warnings);

    QCustomPlot plot;
    if (dateTime)
        VxPlot::setDateTimeLabels(plot.xAxis, QStringLiteral("hh:mm:ss"));
    // The known starting range is what the NaN and infinite rows expect to find kept.
    VxPlot::setRange(plot.xAxis, -10, 10);
    LogCapture log;
    VxPlot::setRange(plot.xAxis, lower, upper);
    QCOMPARE(plot.xAxis->range().lower, expLower);
    QCOMPARE(plot.xAxis->range().upper, expUpper);
    QCOMPARE(log.warnings.size(), warnings);
}

void TstPlotAdapter::invertedRangeIsSwapped()
{
    QCustomPlot plot;
    // Reversed bounds are swapped into order rather than rejected.
    VxPlot::setRange(plot.yAxis, 9, 1);
    QCOMPARE(plot.yAxis->range().lower, 1.0);
    QCOMPARE(plot.yAxis->range().upper, 9.0);
}

void TstPlotAdapter::graphAtOutOfRangeIsNull()
{
    QCustomPlot plot;
    plot.addGraph();
    LogCapture log;
    QVERIFY(VxPlot::graphAt(&plot, 0) == plot.graph(0));
    // Indexes outside 0..graphCount-1 give null without a warning; 1 is one past the single graph
    // and -1 is below the first.
    QVERIFY(!VxPlot::graphAt(&plot, 1));
    QVERIFY(!VxPlot::graphAt(&plot, -1));
    QVERIFY(log.warnings.isEmpty());
}

void TstPlotAdapter::layerOnTop()
{
    QCustomPlot plot;
    const int before = plot.layerCount();
    // The new layer goes above every existing layer; a second call with the same name returns
    // false.
    QVERIFY(VxPlot::addLayerOnTop(&plot, QStringLiteral("marks")));
    QCOMPARE(plot.layerCount(), before + 1);
    QCOMPARE(plot.layer(plot.layerCount() - 1)->name(), QStringLiteral("marks"));
    QVERIFY(!VxPlot::addLayerOnTop(&plot, QStringLiteral("marks")));
}

QTEST_MAIN(TstPlotAdapter)
#include "tst_plotadapter.moc"
