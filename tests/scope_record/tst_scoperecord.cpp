// Recording and live display of the oscilloscope page with real devices fed
// through their intake: range growth and the display mapping, the 2400-point
// bound, legends, labels and lanes, messages of removed units and of earlier
// recordings, the display timer, pause and resume, the record button's
// states, the sampling interval and the slowest device.

#include "ScopePageFixture.h"

#include "../scope/OverviewPictures.h"
#include "OscOverviewCache.h"
#include "OscilloscopeForm.h"
#include "PlotAdapter.h"
#include "ScriptedPrompt.h"
#include "VXButton.h"
#include "VxDataPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace ScopeTest;

namespace {

// A legend row per signal of the fixture unit: auto mark, name, unit text, min, max.
void addLegendUnit(QStandardItemModel *model, const QList<QStringList> &rows)
{
    // A parent item "unit" with one seven-cell child row per entry; QStringList::value gives an
    // empty string for any entry a row leaves out, and column 3, left empty, is where the page
    // writes the latest value.
    auto *unit = new QStandardItem(QStringLiteral("unit"));
    for (const QStringList &r : rows) {
        QList<QStandardItem *> cells;
        for (int c = 0; c < 7; ++c)
            cells << new QStandardItem;
        cells[0]->setText(r.value(0));
        cells[2]->setText(r.value(1));
        cells[4]->setText(r.value(2));
        cells[5]->setText(r.value(3));
        cells[6]->setText(r.value(4));
        unit->appendRow(cells);
    }
    model->appendRow(unit);
}

// Drawn values in key order, so whole curves can be compared with a single QCOMPARE.
QVector<double> graphValues(QCPGraph *g)
{
    QVector<double> v;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        v << it->value;
    return v;
}

QVector<double> graphKeys(QCPGraph *g)
{
    QVector<double> k;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        k << it->key;
    return k;
}

} // namespace

class TstScopeRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void growth_data();
    void growth();
    void mapping_data();
    void mapping();
    void wordBit_data();
    void wordBit();
    void liveAnalogAndLegend();
    void analogBoundAndOverviewCopy();
    void overviewDrawnThroughItsCache();
    void overviewBucketPoints_data();
    void overviewBucketPoints();
    void liveLanes();
    void messageOfRemovedUnitIsDropped();
    void messageOfEarlierRecordingIsDropped();
    void replotsPerTick();
    void pauseAndResume();
    void recordButtonStates();
    void startRefusedWhileAWorkerEnds();
    void samplingInterval_data();
    void samplingInterval();
    void slowestDevice();

private:
    // One page with one TCPIP unit (station "5") fed by hand; members are built in declaration
    // order, so clocks exists before buildPage() and the unit are.
    struct Rig
    {
        Clocks clocks;
        std::unique_ptr<OscilloscopeWidget> page = buildPage();
        std::unique_ptr<Unit> unit;
        // Four legend rows: analog "A" with unit text "W" and range 0..100, then D5, D7 and M with
        // 0..1; passing an empty autoMark leaves "A" at a fixed range.
        Rig(const QString &csv, const QString &autoMark = "A")
        {
            unit.reset(new Unit(csv, "TCPIP", "5"));
            page->tcpIpOscUnitDevList << unit->dev.get();
            addLegendUnit(page->mpTcpIpLegendModel, {{autoMark, "A", "W", "0", "100"},
                                                    {"", "D5", "", "0", "1"},
                                                    {"", "D7", "", "0", "1"},
                                                    {"", "M", "", "0", "1"}});
            page->vxOscConnectDevice(unit->dev.get());
        }
        void selectAnalog()
        {
            // Key "TCPIP:0:0" is list index 0, row 0, drawn in the range 0..100.
            page->vxOscAddAnalogGraph("TCPIP:0:0", "0:100", Qt::red);
            unit->dev->appendSelected2("TCPIP:0:0");
        }
        // One round; its message is handled.
        void round(quint16 a, quint16 d5 = 0, quint16 d7 = 0, quint16 m = 0)
        {
            unit->feed(a, d5, d7, m);
            clocks.advance(10);
            QCoreApplication::sendPostedEvents(page.get(), QEvent::MetaCall);
        }
    };
    // Kept across test functions: the CSV is written at the first init only and reused, and every
    // init points the base dir at this same directory.
    QTemporaryDir m_dir;
    QString m_csv;
};

void TstScopeRecord::init()
{
    if (m_csv.isEmpty())
        m_csv = writeUnitCsv(m_dir);
    VxDataPaths::setBaseDir(m_dir.path());
}

void TstScopeRecord::growth_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<double>("newMin");
    QTest::addColumn<double>("newMax");
    // Only one bound moves per row: the maximum for a value above it, the minimum for a value
    // below it; a value equal to a bound or inside the range changes nothing.
    QTest::newRow("above by a fifth") << 0.0 << 100.0 << 150.0 << true << 0.0 << 130.0;
    QTest::newRow("at the maximum") << 0.0 << 100.0 << 100.0 << false << 0.0 << 100.0;
    QTest::newRow("below, min to 0") << 10.0 << 100.0 << -50.0 << true << 0.0 << 100.0;
    QTest::newRow("below by little, truncated step") << 10.0 << 100.0 << 5.0 << true << 9.0 << 100.0;
    // Rows "zero below" and "just above" show that each step is at least 1.
    QTest::newRow("zero below: at least 1") << 10.0 << 100.0 << 0.0 << true << 9.0 << 100.0;
    QTest::newRow("just above: at least 1") << 0.0 << 4.0 << 4.5 << true << 0.0 << 5.0;
    QTest::newRow("both bounds negative") << -100.0 << -50.0 << -20.0 << true << -100.0 << -46.0;
    QTest::newRow("inside") << -5.0 << 5.0 << 0.0 << false << -5.0 << 5.0;
}

void TstScopeRecord::growth()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(bool, grows);
    QFETCH(double, newMin);
    QFETCH(double, newMax);
    // vxOscGrowRange returns whether it grew and changes min and max in place through the
    // pointers.
    QCOMPARE(OscilloscopeWidget::vxOscGrowRange(value, &min, &max), grows);
    QCOMPARE(min, newMin);
    QCOMPARE(max, newMax);
}

void TstScopeRecord::mapping_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("y");
    // The rows follow y = 5 × (value − min) / (max − min): 50 in 0..100 gives 2.5, and 150 gives
    // 7.5, beyond the 0..5 band.
    QTest::newRow("min") << 0.0 << 100.0 << 0.0 << 0.0;
    QTest::newRow("middle") << 0.0 << 100.0 << 50.0 << 2.5;
    QTest::newRow("max") << 0.0 << 100.0 << 100.0 << 5.0;
    QTest::newRow("above the band") << 0.0 << 100.0 << 150.0 << 7.5;
    QTest::newRow("negative range") << -100.0 << -50.0 << -75.0 << 2.5;
    // When max equals min, any value is drawn in the middle of the band, 2.5.
    QTest::newRow("max = min: middle of the band") << 7.0 << 7.0 << 123.0 << 2.5;
}

void TstScopeRecord::mapping()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, y);
    // The scalar and the vector forms must give the same y for the same value.
    QCOMPARE(OscilloscopeWidget::VxOscScaling1(min, max, value), y);
    QCOMPARE(OscilloscopeWidget::VxOscScaling(min, max, {value, value}), (QVector<double>{y, y}));
}

void TstScopeRecord::wordBit_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("wordBit");
    // Indices 0..14 are analog words with bit 0; 15..46 are the 32 bits of words 15 and 16; 47..52
    // are words 17..22; from 53 on, bits of words 23..26.
    QTest::newRow("first analog") << 0 << QStringList{"0", "0"};
    QTest::newRow("last of the first analog run") << 14 << QStringList{"14", "0"};
    QTest::newRow("first bit of word 15") << 15 << QStringList{"15", "0"};
    QTest::newRow("last bit of word 16") << 46 << QStringList{"16", "15"};
    QTest::newRow("second analog run") << 47 << QStringList{"17", "0"};
    QTest::newRow("end of the second run") << 52 << QStringList{"22", "0"};
    QTest::newRow("word 23") << 53 << QStringList{"23", "0"};
    QTest::newRow("last bit") << 116 << QStringList{"26", "15"};
    // Past the table and a negative index both give word "-1", bit "0".
    QTest::newRow("past the table") << 117 << QStringList{"-1", "0"};
    QTest::newRow("no entry") << -1 << QStringList{"-1", "0"};
}

void TstScopeRecord::wordBit()
{
    QFETCH(int, n);
    QFETCH(QStringList, wordBit);
    QCOMPARE(OscilloscopeWidget::vxOscSignalIndexToWordBit(n), wordBit);
}

void TstScopeRecord::liveAnalogAndLegend()
{
    Rig rig(m_csv);
    rig.selectAnalog();
    rig.round(40);
    // 40, 1500 and 60 in 0..100 leave the range at 0..400, and every point is redrawn in it: 5 ×
    // 40 / 400 = 0.5, 5 × 1500 / 400 = 18.75, 5 × 60 / 400 = 0.75.
    rig.round(1500);   // the automatic maximum grows by 300 to 400
    rig.round(60);
    OscilloscopeWidget &page = *rig.page;
    OscUnitDev &dev = *rig.unit->dev;

    QCOMPARE(page.analogRangeList.at(0), QString("0:400"));
    const QModelIndex unit = page.mpTcpIpLegendModel->index(0, 0);
    // Column 6 of the legend shows the grown maximum, and column 3 the latest value, 60.
    QCOMPARE(page.mpTcpIpLegendModel->index(0, 6, unit).data().toString(), QString("400"));
    QCOMPARE(page.mpTcpIpLegendModel->index(0, 3, unit).data().toString(), QString("60"));
    QCOMPARE(page.mpTcpIpLegendModel->index(3, 3, unit).data().toString(), dev.latestValueTexts().at(3));
    // Every point is drawn in the grown range, at its own sample's key.
    QCPGraph *graph = page.mpAnalogPlot->graph(0);
    QCOMPARE(graph->dataCount(), 3);
    QCOMPARE(graphValues(graph), (QVector<double>{0.5, 18.75, 0.75}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE((graph->data()->constBegin() + i)->key, dev.xaxis2Key(i));
    QCOMPARE(graphValues(page.mpOverviewPlot->graph(0)), graphValues(graph));
    // The label shows the newest value, placed at the newest point.
    QCOMPARE(page.analogLabelItems.at(0)->text(), QString("60"));
    QCOMPARE(page.analogLabelItems.at(0)->position->coords(), QPointF(dev.xaxis2Key(2), 0.75));
    // The x2 window ends at the newest key and spans timeSpan back from it.
    QCOMPARE(page.analogX2Max, dev.xaxis2Key(2));
    QCOMPARE(page.analogX2Min, dev.xaxis2Key(2) - page.timeSpan);
    QCOMPARE(page.mpAnalogPlot->xAxis2->range().upper, dev.xaxis2Key(2));

    // A signal without the automatic mark keeps its range.
    Rig fixed(m_csv, "");
    fixed.selectAnalog();
    fixed.round(1500);
    QCOMPARE(fixed.page->analogRangeList.at(0), QString("0:100"));
    // Fixed at 0..100, 1500 is drawn at 5 × 1500 / 100 = 75, far above the band.
    QCOMPARE(graphValues(fixed.page->mpAnalogPlot->graph(0)), QVector<double>{75.0});
}

void TstScopeRecord::analogBoundAndOverviewCopy()
{
    Rig rig(m_csv, "");
    rig.selectAnalog();
    // Values cycle 0..100 in the fixed range 0..100, so drawn values stay within 0..5.
    const int rounds = 20000;
    for (int i = 0; i < rounds; ++i)
        rig.round(quint16(i % 101));
    OscilloscopeWidget &page = *rig.page;
    QCPGraph *graph = page.mpAnalogPlot->graph(0);
    // The live curve keeps only the newest 2401 samples: keys of samples 17599 through 19999.
    QCOMPARE(graph->dataCount(), 2401);
    QCOMPARE((graph->data()->constEnd() - 1)->key, rig.unit->dev->xaxis2Key(rounds - 1));
    QCOMPARE(graph->data()->constBegin()->key, rig.unit->dev->xaxis2Key(rounds - 2401));
    // The overview keeps the whole record in a few thousand points: its
    // extremes and both ends are those of the record.
    QCPGraph *overview = page.mpOverviewPlot->graph(0);
    // The decimated overview stays within 2 × MaxBuckets + 1 points yet keeps more than 1000.
    QVERIFY(overview->dataCount() <= 2 * OscOverviewDecimator::MaxBuckets + 1);
    QVERIFY(overview->dataCount() > 1000);
    // Kept up point by point, it is what the decimated copy gives as a whole.
    QVector<double> keys, drawn;
    // allPoints rebuilds the overview from the decimator in one pass with the same scaling; equal
    // keys and values show that updating point by point gives the same curve.
    page.analogSeries.at(0).overview.allPoints(
        [](double v) { return OscilloscopeWidget::VxOscScaling1(0, 100, v); }, &keys, &drawn);
    QCOMPARE(graphKeys(overview), keys);
    QCOMPARE(graphValues(overview), drawn);
    // The overview still starts at the first sample's key, 0.0.
    QCOMPARE(overview->data()->constBegin()->key, 0.0);
    QCOMPARE((overview->data()->constEnd() - 1)->key, rig.unit->dev->xaxis2Key(rounds - 1));
    // foundRange is an out-parameter of valueRange; its starting value does not matter.
    bool foundRange = true;
    const QCPRange values = overview->data()->valueRange(foundRange);
    QCOMPARE(values.lower, 0.0);
    // Drawn extremes 0 and 5 are the scaled 0 and 100, so decimation kept the record's minimum and
    // maximum.
    QCOMPARE(values.upper, 5.0);
}

// The live overview graphs leave their drawing on the screen to the plot's
// cache, which grows with the record rather than being drawn anew at each
// replot, and shows what an export of the plot shows.
void TstScopeRecord::overviewDrawnThroughItsCache()
{
    Rig rig(m_csv, "");
    rig.selectAnalog();
    OscilloscopeWidget &page = *rig.page;
    // The page is shown at a fixed size so the overview actually paints and its cache is used.
    page.resize(1200, 800);
    page.show();
    OscOverviewCache *cache = OscOverviewCache::of(page.mpOverviewPlot);
    QVERIFY(cache);
    QVERIFY(qobject_cast<OscOverviewGraph *>(page.mpOverviewPlot->graph(0)));
    // Rebuilds are counted from here, after the page has been shown.
    const int before = cache->rebuilds();
    int replots = 0;
    // 6000 rounds of a sine between 5 and 95, with a forced overview replot every 100 rounds: 60
    // replots in all.
    for (int i = 1; i <= 6000; ++i) {
        rig.round(quint16(50 + 45 * std::sin(i * 0.003)));
        if (i % 100 == 0) {
            VxPlot::replotNow(page.mpOverviewPlot);
            ++replots;
        }
    }
    const int rebuilds = cache->rebuilds() - before;
    // Fewer than 30 rebuilds for 60 replots means most replots drew from the cache.
    QVERIFY2(rebuilds > 0 && rebuilds < replots / 2, qPrintable(QString::number(rebuilds)));
    // The shown plot is compared with its export under the name "page"; the result must be 0.
    QCOMPARE(OverviewPictures::screenAgainstExport(page.mpOverviewPlot, QStringLiteral("page")), 0);
}

void TstScopeRecord::overviewBucketPoints_data()
{
    // Values fed at keys 0, 1, 2, ...; buckets of width 0.01 s until they merge,
    // so keys 0.001 apart share the first bucket.
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("openKeys");     // drawn while the bucket is the newest
    QTest::addColumn<QVector<double>>("closedKeys");   // drawn once a newer bucket follows
    QTest::newRow("one sample") << QVector<double>{3} << QVector<double>{0} << QVector<double>{0};
    // "minimum first" {1, 5, 3}: while open, the minimum at 0, the maximum at 1 and the newest at
    // 2 are all drawn; once closed, only 0 and 1.
    QTest::newRow("minimum first") << QVector<double>{1, 5, 3} << QVector<double>{0, 1, 2} << QVector<double>{0, 1};
    QTest::newRow("maximum first") << QVector<double>{5, 4, 1, 2} << QVector<double>{0, 2, 3}
                                   << QVector<double>{0, 2};
    QTest::newRow("last is the maximum") << QVector<double>{2, 1, 4} << QVector<double>{1, 2} << QVector<double>{1, 2};
    // Flat values draw the first and the newest while open, but only one point once closed; in
    // "last is the maximum" the newest is also the maximum, so keys 1 and 2 remain.
    QTest::newRow("flat") << QVector<double>{2, 2, 2} << QVector<double>{0, 2} << QVector<double>{0};
}

void TstScopeRecord::overviewBucketPoints()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, openKeys);
    QFETCH(QVector<double>, closedKeys);
    OscOverviewDecimator d;
    for (int i = 0; i < values.size(); ++i)
        d.add(i * 0.001, values.at(i));
    const auto scaled = [](QVector<double> keys) {
        for (double &k : keys)
            k *= 0.001;
        return keys;
    };
    const auto identity = [](double v) { return v; };
    QVector<double> keys, drawn;
    d.allPoints(identity, &keys, &drawn);
    QCOMPARE(keys, scaled(openKeys));
    // qRound(key / 0.001) recovers the index of each drawn key, so each drawn value must be the
    // value fed there.
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(drawn.at(i), values.at(qRound(keys.at(i) / 0.001)));

    // A newer bucket closes it: its minimum and maximum in order, then the newest sample.
    QCOMPARE(d.add(0.05, 9.0), OscOverviewDecimator::Appended);
    keys.clear();
    drawn.clear();
    d.allPoints(identity, &keys, &drawn);
    QCOMPARE(keys, scaled(closedKeys) << 0.05);
    QCOMPARE(drawn.last(), 9.0);
}

void TstScopeRecord::liveLanes()
{
    Rig rig(m_csv);
    OscilloscopeWidget &page = *rig.page;
    QStringList names;
    // signalTypeFlags fills names with D7's lanes; three lanes result, digital graphs 0..2.
    rig.unit->dev->signalTypeFlags(2, names);
    const QString d7 = page.vxOscAddDigitalGraphs("TCPIP:0:2", names, Qt::blue);
    const QString m = page.vxOscAddDigitalGraphs("TCPIP:0:3", {"D0"}, Qt::green);
    rig.unit->dev->appendSelected(d7);
    rig.unit->dev->appendSelected(m);
    rig.round(0, 0, 2, 0);   // D7: only bit 1 high; message 0: low
    rig.round(0, 0, 5, 2);   // bits 0 and 2; message 2: high

    // Four lanes of 1.25: D7 on lanes 1..3, the message on lane 4.
    QCOMPARE(graphValues(page.mpDigitalPlot->graph(0)), (QVector<double>{0.625, 1.25}));
    // Each lane is 1.25 high, with low drawn in its middle and high at its top: lane 2 spans
    // 1.25..2.5, so bit 1 of 2 is drawn at 2.5 and bit 1 of 5 at 1.875.
    QCOMPARE(graphValues(page.mpDigitalPlot->graph(1)), (QVector<double>{2.5, 1.875}));
    QCOMPARE(graphValues(page.mpDigitalPlot->graph(2)), (QVector<double>{3.125, 3.75}));
    QCOMPARE(graphValues(page.mpDigitalPlot->graph(3)), (QVector<double>{4.375, 5.0}));
    // The labels show each lane's newest state: bit 1 is low in 5, and the message, 2, is high.
    QCOMPARE(page.digitalLabelItems.at(1)->text(), QString("D1:L"));
    QCOMPARE(page.digitalLabelItems.at(3)->text(), QString("D0:H"));
    QCOMPARE(page.digitalX2Max, rig.unit->dev->xaxis2Key(1));
}

void TstScopeRecord::messageOfRemovedUnitIsDropped()
{
    Rig rig(m_csv);
    rig.selectAnalog();
    // feed only queues the message; no events are delivered until sendPostedEvents below.
    rig.unit->feed(10, 0, 0, 0);   // queued, not handled yet
    // The unit is removed before its message is handled, and another one
    // takes its place in the list: the message is not mistaken for its.
    rig.page->tcpIpOscUnitDevList.clear();
    // The device is destroyed while its message is still queued.
    rig.unit->dev.reset();
    Unit other(m_csv, "TCPIP", "5");
    other.dev->appendSelected2("TCPIP:0:0");
    rig.page->tcpIpOscUnitDevList << other.dev.get();
    // List slot 0 now holds another device with the same selection, yet the message is neither
    // counted nor drawn.
    QCoreApplication::sendPostedEvents(rig.page.get(), QEvent::MetaCall);
    QCOMPARE(rig.page->messagesHandled, quint64(0));
    QCOMPARE(rig.page->mpAnalogPlot->graph(0)->dataCount(), 0);
}

void TstScopeRecord::messageOfEarlierRecordingIsDropped()
{
    Rig rig(m_csv);
    rig.selectAnalog();
    rig.unit->feed(10, 0, 0, 0);
    // Clearing the device stands for a new recording started before the queued message is
    // delivered.
    rig.unit->dev->vxOscClearData();   // a new recording begins before it is handled
    QCoreApplication::sendPostedEvents(rig.page.get(), QEvent::MetaCall);
    QCOMPARE(rig.page->messagesHandled, quint64(0));
    // A message sent after the clear is handled, so only the earlier one was dropped.
    rig.round(20);
    QCOMPARE(rig.page->messagesHandled, quint64(1));
}

void TstScopeRecord::replotsPerTick()
{
    Rig rig(m_csv);
    rig.selectAnalog();
    OscilloscopeWidget &page = *rig.page;
    // Spies count display ticks and the replots of both plots.
    QSignalSpy ticks(page.mpDisplayTimer, &QTimer::timeout);
    QSignalSpy analog(page.mpAnalogPlot, &QCustomPlot::afterReplot);
    QSignalSpy overview(page.mpOverviewPlot, &QCustomPlot::afterReplot);
    // recordStartMs is set by hand because the timer is started directly, not through the record
    // button.
    page.recordStartMs = VxClock::monotonicMs();
    page.mpDisplayTimer->start();
    // 400 messages in bursts of ten every 25 ms: 400 a second.
    for (int burst = 0; burst < 40; ++burst) {
        // QTest::qWait runs the event loop between bursts, so messages and timer ticks are handled
        // as they would be live.
        for (int i = 0; i < 10; ++i)
            rig.unit->feed(quint16(i), 0, 0, 0);
        QTest::qWait(25);
    }
    page.mpDisplayTimer->stop();
    // Handles the messages still queued after the timer stops, so all 400 are counted.
    QCoreApplication::processEvents();
    QCOMPARE(rig.page->messagesHandled, quint64(400));
    QVERIFY2(ticks.count() >= 5, qPrintable(QString::number(ticks.count())));
    // However many messages arrive, the analog plot replots at most once per tick, plus one.
    QVERIFY2(analog.count() <= ticks.count() + 1, qPrintable(QString("%1 replots, %2 ticks").arg(analog.count()).arg(ticks.count())));
    QVERIFY(analog.count() >= 1);
    QVERIFY(overview.count() <= ticks.count() + 1);
}

void TstScopeRecord::pauseAndResume()
{
    Rig rig(m_csv, "");
    rig.selectAnalog();
    OscilloscopeWidget &page = *rig.page;
    QStringList names;
    rig.unit->dev->signalTypeFlags(1, names);
    // The D5 row's lanes, so the digital plot has a lane to check at pause and resume.
    rig.unit->dev->appendSelected(page.vxOscAddDigitalGraphs("TCPIP:0:1", names, Qt::green));
    connect(&page, &OscilloscopeWidget::vxUISigGetLastxaxis2value, rig.unit->dev.get(),
            &OscUnitDev::vxOscSlotUpdateLastxaxis2value);
    // Marks the page as recording without going through the record button.
    page.oscIdle = false;
    for (int i = 0; i < 2000; ++i)
        rig.round(10, 1);

    // Pausing enables Load and Back and hides the value labels.
    page.vxUISlotPauseBtnClicked();
    QVERIFY(page.isPaused);
    QCOMPARE(page.mpPauseCaptionLabel->text(), QString("Resume"));
    QVERIFY(page.mpLoadBtn->isEnabled());
    QVERIFY(page.mpBackBtn->isEnabled());
    QVERIFY(!page.analogLabelItems.at(0)->visible());
    QVERIFY(!page.digitalLabelItems.at(1)->visible());
    // Sample 1999 is the newest handled before the pause.
    const double pauseKey = rig.unit->dev->xaxis2Key(1999);
    QCOMPARE(rig.unit->dev->lastXaxis2Value(), pauseKey);

    // The recording goes on; nothing moves on the plots.
    for (int i = 0; i < 1000; ++i)
        rig.round(90, 4);
    // 1000 more rounds are handled while paused, but the curve keeps its 2000 points.
    QCOMPARE(page.mpAnalogPlot->graph(0)->dataCount(), 2000);
    QCOMPARE((page.mpDigitalPlot->graph(0)->data()->constEnd() - 1)->key, pauseKey);
    // A selection change while paused keeps the lanes at the pause moment.
    page.vxOscDefineDataStructure(false);
    // Rebuilding the data structure while paused does not move the lanes past the pause key.
    QCOMPARE((page.mpDigitalPlot->graph(0)->data()->constEnd() - 1)->key, pauseKey);

    // A recording's graph loaded during the pause.
    page.fileLoaded = true;
    // Stands for a recording loaded during the pause: a flag, a list entry and an extra graph on
    // both plots.
    page.fileAnalogGraphList << "0:0";
    page.mpAnalogPlot->addGraph();
    page.mpOverviewPlot->addGraph();

    // The resume drops the loaded graph and its flags, turns Load and Back off again and shows the
    // labels.
    page.vxUISlotPauseBtnClicked();
    QVERIFY(!page.isPaused);
    QVERIFY(!page.fileLoaded);
    QVERIFY(page.fileAnalogGraphList.isEmpty());
    QCOMPARE(page.mpAnalogPlot->graphCount(), 1);
    QCOMPARE(page.mpPauseCaptionLabel->text(), QString("Pause"));
    QVERIFY(!page.mpLoadBtn->isEnabled());
    QVERIFY(!page.mpBackBtn->isEnabled());
    QVERIFY(page.analogLabelItems.at(0)->visible());
    QVERIFY(!page.mpOverviewStartLine->visible());
    // The newest 2400 samples, those of the pause included, on both plots;
    // the overview holds the whole record.
    QCPGraph *analog = page.mpAnalogPlot->graph(0);
    // Of the 3000 samples, the newest 2400 remain, from sample 3000 − 2400 = 600 on.
    QCOMPARE(analog->dataCount(), 2400);
    QCOMPARE(analog->data()->constBegin()->key, rig.unit->dev->xaxis2Key(600));
    // The last value fed, 90, is drawn at 5 × 90 / 100 = 4.5.
    QCOMPARE((analog->data()->constEnd() - 1)->value, 4.5);
    const auto lane = page.mpDigitalPlot->graph(0)->data();
    QCOMPARE(lane->size(), 2400);
    QCOMPARE((lane->constEnd() - 1)->key, rig.unit->dev->xaxis2Key(2999));
    QCOMPARE(page.mpOverviewPlot->graph(0)->data()->constBegin()->key, 0.0);
    QCOMPARE((page.mpOverviewPlot->graph(0)->data()->constEnd() - 1)->key, rig.unit->dev->xaxis2Key(2999));
}

void TstScopeRecord::recordButtonStates()
{
    ScriptedPrompt prompt;
    Rig rig(m_csv);
    OscilloscopeWidget &page = *rig.page;
    // An empty working file, left as if from an earlier session; the start must remove it.
    QFile stale(OscilloscopeWidget::workingFilePath());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QSignalSpy started(&page, &OscilloscopeWidget::vxUISigStartOscClicked);
    QSignalSpy stopped(&page, &OscilloscopeWidget::vxUISigTimerstopped);
    QSignalSpy waited(&page, &OscilloscopeWidget::vxUISigWaitSamplingEnd);

    // The start sets the running state, emits the start signal once and turns on both timers.
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(!page.oscIdle);
    QVERIFY(page.recordAvailable);
    QCOMPARE(started.count(), 1);
    QCOMPARE(page.mpStartCaptionLabel->text(), QString("Stop"));
    QVERIFY(page.mpRecordPauseBtn->isEnabled());
    QVERIFY(!page.mpLoadBtn->isEnabled());
    QVERIFY(!page.ui->pushButton_o_view->isEnabled());
    QVERIFY(!page.mpBackBtn->isEnabled());
    QVERIFY(page.mpAutoSaveTimer->isActive());
    QVERIFY(page.mpDisplayTimer->isActive());
    QVERIFY(!QFile::exists(OscilloscopeWidget::workingFilePath()));
    // No trigger armed: no "Waiting...".
    QVERIFY(page.ui->Triggerstatuslabel->text() != OscilloscopeWidget::triggerStatusText(2));
    QVERIFY(!page.ui->Triggerstatuslabel->text().isEmpty());

    // "No" answers the save question, so the stop writes no file.
    prompt.enqueue(int(QMessageBox::No));
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(page.oscIdle);
    QCOMPARE(stopped.count(), 1);
    // Each stop emits vxUISigTimerstopped and vxUISigWaitSamplingEnd once.
    QCOMPARE(waited.count(), 1);   // the workers end before the file and the question
    QCOMPARE(prompt.calls().last().text, QString("Do you want to save rec file?"));
    QCOMPARE(page.mpStartCaptionLabel->text(), QString("Start"));
    QVERIFY(!page.mpRecordPauseBtn->isEnabled());
    QVERIFY(page.mpLoadBtn->isEnabled());
    QVERIFY(page.mpBackBtn->isEnabled());
    QVERIFY(!page.mpAutoSaveTimer->isActive());
    QVERIFY(!page.mpDisplayTimer->isActive());
}

void TstScopeRecord::startRefusedWhileAWorkerEnds()
{
    ScriptedPrompt prompt;
    Rig rig(m_csv);
    OscilloscopeWidget &page = *rig.page;
    // A worker whose previous run does not end in time.
    connect(&page, &OscilloscopeWidget::vxOscUISaveFinished, &page, &OscilloscopeWidget::vxOscSlotSamplingBusy);
    // This connection makes every vxOscUISaveFinished report busy at once; since no start follows,
    // the click emits vxOscUISaveFinished before it would emit vxUISigStartOscClicked.
    QSignalSpy started(&page, &OscilloscopeWidget::vxUISigStartOscClicked);
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(page.oscIdle);
    QCOMPARE(started.count(), 0);
    // The refusal is announced with exactly one prompt, and the page stays idle with its caption
    // on "Start".
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(page.mpStartCaptionLabel->text(), QString("Start"));
}

void TstScopeRecord::samplingInterval_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<ulong>("interval");
    // Entries below 10 are refused and leave 250; 10 and 99999 are taken as they are.
    QTest::newRow("5 refused") << "5" << 250ul;
    QTest::newRow("0 refused") << "0" << 250ul;
    QTest::newRow("-20 refused") << "-20" << 250ul;
    QTest::newRow("10 taken") << "10" << 10ul;
    QTest::newRow("99999 taken") << "99999" << 99999ul;
}

void TstScopeRecord::samplingInterval()
{
    QFETCH(QString, entered);
    QFETCH(ulong, interval);
    auto page = buildPage();
    // The interval signal is sent once for every entry, refused ones included, and the edit is
    // rewritten with the value in force.
    QSignalSpy sent(page.get(), &OscilloscopeWidget::vxUISigSetThreadInterval);
    page->mpSamplingTimeEdit->setText(entered);
    page->vxUISlotTimeEntered();
    QCOMPARE(page->samplingInterval, interval);
    QCOMPARE(page->mpSamplingTimeEdit->text(), QString::number(interval));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().value<ulong>(), interval);
}

void TstScopeRecord::slowestDevice()
{
    auto page = buildPage();
    Unit serial(m_csv, "RS232", "1"), tcp(m_csv, "TCPIP", "2"), quick(m_csv, "RS485", "3");
    // Names with parentheses and "*" are shown as they stand in the label.
    serial.dev->unitInfo[18] = "Drive (1)";
    tcp.dev->unitInfo[18] = "Drive (*.2)";
    page->rs232OscUnitDevList << serial.dev.get();
    page->rs485OscUnitDevList << quick.dev.get();
    page->tcpIpOscUnitDevList << tcp.dev.get();
    // With every response time at 0, the label shows "0" and no unit is named.
    page->vxOscUpdateSlowestDevice();
    QCOMPARE(page->mpResponseTimeValueLabel->text(), QString("0"));
    QVERIFY(page->mpSlowestUnitValueLabel->text().isEmpty());

    serial.dev->setResponseTime(120);
    tcp.dev->setResponseTime(120);
    quick.dev->setResponseTime(30);
    page->vxOscUpdateSlowestDevice();
    // On a tie at 120 the RS232 unit is the one shown; 30 on the RS485 unit is ignored.
    QCOMPARE(page->mpResponseTimeValueLabel->text(), QString("120"));
    QCOMPARE(page->mpSlowestUnitValueLabel->text(), QString("Drive (1)"));
    QCOMPARE(page->mpSlowestModeValueLabel->text(), QString("RS232"));
    // Raising the TCPIP unit by one to 121 makes it the slowest.
    tcp.dev->setResponseTime(121);
    page->vxOscUpdateSlowestDevice();
    QCOMPARE(page->mpSlowestModeValueLabel->text(), QString("TCPIP"));
}

QTEST_MAIN(TstScopeRecord)
#include "tst_scoperecord.moc"
