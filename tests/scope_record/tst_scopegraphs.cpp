// The page's graph bookkeeping: lane geometry and levels, finding a digital
// signal's graphs, adding and removing one signal's graphs and labels with
// the live graphs kept ahead of a loaded recording's, the lane rebuild and
// its trim, surplus graphs, visibility and a unit leaving.

#include "ScopePageFixture.h"

#include "PlotAdapter.h"

#include <QtTest>

using namespace ScopeTest;

// Data-driven slots pair a *_data table with the slot of the same name; the other slots each build
// their own page.
class TstScopeGraphs : public QObject
{
    Q_OBJECT

private slots:
    void laneGeometry_data();
    void laneGeometry();
    void laneLevels_data();
    void laneLevels();
    void graphStartIndex();
    void analogGraphsAddAndRemove();
    void liveGraphsStayAheadOfFileGraphs();
    void digitalLanesFromSamples();
    void laneTrim_data();
    void laneTrim();
    void entryWithoutSamplesDoesNotStopTheRebuild();
    void unitLeaves();

private:
    // Each writeUnitCsv call writes unit.csv into this directory, shared by the slots.
    QTemporaryDir m_dir;
};

// The table fits a plot height of 5 split into equal lanes: high is lane*5/lanes and low is half a
// lane below it. For three lanes, lane 2 gives high 10/3 and low 10/3-5/6 = 2.5.
void TstScopeGraphs::laneGeometry_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<int>("lane");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("one lane") << 1 << 1 << 2.5 << 5.0;
    QTest::newRow("four, lowest") << 4 << 1 << 0.625 << 1.25;
    QTest::newRow("four, top") << 4 << 4 << 4.375 << 5.0;
    QTest::newRow("three, middle") << 3 << 2 << 2.5 << 10.0 / 3;
}

void TstScopeGraphs::laneGeometry()
{
    QFETCH(int, lanes);
    QFETCH(int, lane);
    QFETCH(double, low);
    QFETCH(double, high);
    QCOMPARE(OscilloscopeWidget::vxOscLaneLow(lane, lanes), low);
    QCOMPARE(OscilloscopeWidget::vxOscLaneHigh(lane, lanes), high);
}

// Dashes are dropped and the rest is read from its end, so lane 0 is the last letter: "H-L-L"
// becomes "HLL", giving lanes L, L, H. Missing letters and any letter other than H count as low.
void TstScopeGraphs::laneLevels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");   // one letter per lane
    QTest::newRow("separators removed, reversed") << "H-L-L" << "LLH";
    QTest::newRow("text shorter than the lanes") << "H" << "HLL";
    QTest::newRow("bit text of mask 5") << "-------------H-L" << "LH";
    QTest::newRow("other letters are low") << "x1H" << "HLL";
    QTest::newRow("empty") << "" << "LL";
}

void TstScopeGraphs::laneLevels()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    for (int j = 0; j < expected.size(); ++j)
        QCOMPARE(OscilloscopeWidget::vxOscLaneIsHigh(text, j), expected.at(j) == QLatin1Char('H'));
}

// Entries are interface:unit:signal:count, matched by prefix. For "TCPIP:0:2" at position 2, the
// earlier counts 2+1 give start 3, and its own 3 gives end 6; a miss returns -1 and zeroes both.
void TstScopeGraphs::graphStartIndex()
{
    auto page = buildPage();
    const QStringList list{"RS232:0:1:2", "RS232:1:10:1", "TCPIP:0:2:3"};
    QCOMPARE(page->vxOscGetGraphStartIndex(list, "TCPIP:0:2"), 2);
    QCOMPARE(page->graphStartIndex, 3);
    QCOMPARE(page->graphEndIndex, 6);
    QCOMPARE(page->vxOscGetGraphStartIndex(list, "RS232:1:10:1"), 1);
    QCOMPARE(page->graphStartIndex, 2);
    QCOMPARE(page->graphEndIndex, 3);
    // "RS232:1:1" is no prefix of signal 10's entry.
    QCOMPARE(page->vxOscGetGraphStartIndex(list, "RS232:1:1"), -1);
    QCOMPARE(page->graphStartIndex, 0);
    QCOMPARE(page->graphEndIndex, 0);
}

// Graphs take indices 0, 1, 2 in the order added.
void TstScopeGraphs::analogGraphsAddAndRemove()
{
    auto page = buildPage();
    const QStringList keys{"RS232:0:0", "RS232:0:1", "TCPIP:0:3"};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(page->vxOscAddAnalogGraph(keys.at(i), "0:100", OscilloscopeWidget::vxOscSignalColour(i)), i);
    QCOMPARE(page->vxOscAddAnalogGraph("RS232:0:1", "0:1", Qt::red), -1);   // listed already
    QCOMPARE(page->liveAnalogGraphCount, 3);

    // The label is kept before removal to check that the plot no longer holds it.
    QCPItemText *removedLabel = page->analogLabelItems.at(1);
    page->vxOscRemoveAnalogGraph("RS232:0:1");
    QCOMPARE(page->analogGraphList, (QStringList{"RS232:0:0", "TCPIP:0:3"}));
    QCOMPARE(page->analogRangeList.size(), 2);
    QCOMPARE(page->analogLabelItems.size(), 2);
    QCOMPARE(page->analogSeries.size(), 2);
    QCOMPARE(page->mpAnalogPlot->graphCount(), 2);
    QCOMPARE(page->mpOverviewPlot->graphCount(), 2);
    QVERIFY(!page->mpAnalogPlot->hasItem(removedLabel));
    // Graph, twin and label of what was signal 2 moved to index 1 together.
    const QColor blue = OscilloscopeWidget::vxOscSignalColour(2);
    QCOMPARE(blue, QColor(Qt::blue));
    QCOMPARE(page->mpAnalogPlot->graph(1)->pen().color(), blue);
    QCOMPARE(page->mpOverviewPlot->graph(1)->pen().color(), blue);
    QCOMPARE(page->analogLabelItems.at(1)->color(), blue);
    // The graph stays on yAxis2, its overview twin on yAxis, and the label is keyed on xAxis2.
    QCOMPARE(page->mpAnalogPlot->graph(1)->valueAxis(), page->mpAnalogPlot->yAxis2);
    QCOMPARE(page->mpOverviewPlot->graph(1)->valueAxis(), page->mpOverviewPlot->yAxis);
    QCOMPARE(page->analogLabelItems.at(1)->position->keyAxis(), page->mpAnalogPlot->xAxis2);
    QVERIFY(!page->vxOscRemoveAnalogGraph("RS232:0:1"));
}

void TstScopeGraphs::liveGraphsStayAheadOfFileGraphs()
{
    auto page = buildPage();
    page->vxOscAddAnalogGraph("RS232:0:0", "0:100", Qt::red);
    // A loaded recording's graph after the live one.
    QCPGraph *fileGraph = page->mpAnalogPlot->addGraph(page->mpAnalogPlot->xAxis2, page->mpAnalogPlot->yAxis2);
    fileGraph->setPen(QPen(Qt::magenta));
    fileGraph->addData(1.0, 2.0);
    page->mpOverviewPlot->addGraph(page->mpOverviewPlot->xAxis2, page->mpOverviewPlot->yAxis);
    page->fileAnalogGraphList << "0:1";

    // The new live graph goes in at index 1, ahead of the file graph, which moves to index 2 with
    // its data.
    QCOMPARE(page->vxOscAddAnalogGraph("RS232:0:1", "0:100", Qt::green), 1);
    QCOMPARE(page->mpAnalogPlot->graph(1)->pen().color(), QColor(Qt::green));
    QCOMPARE(page->mpAnalogPlot->graph(2)->pen().color(), QColor(Qt::magenta));
    QCOMPARE(page->mpAnalogPlot->graph(2)->dataCount(), 1);

    // Hiding touches only live graphs, their overview twins and labels; the file graph stays
    // visible.
    page->vxOscSetGraphsVisible(false);
    QVERIFY(!page->mpAnalogPlot->graph(0)->visible());
    QVERIFY(!page->mpOverviewPlot->graph(1)->visible());
    QVERIFY(!page->analogLabelItems.at(1)->visible());
    QVERIFY(page->mpAnalogPlot->graph(2)->visible());

    // Afterwards only the two live graphs remain on each plot.
    page->vxOscRemoveSurplusGraphs();
    QCOMPARE(page->mpAnalogPlot->graphCount(), 2);
    QCOMPARE(page->mpOverviewPlot->graphCount(), 2);
    QCOMPARE(page->mpAnalogPlot->graph(1)->pen().color(), QColor(Qt::green));
}

void TstScopeGraphs::digitalLanesFromSamples()
{
    Clocks clocks;
    auto page = buildPage();
    Unit unit(writeUnitCsv(m_dir), "RS232", "1");
    page->rs232OscUnitDevList << unit.dev.get();
    for (int i = 0; i < 3; ++i) {
        // D5 reads 1, 4, 1 (bit 0, bit 2, bit 0), and D7 reads 2 each time (bit 1 only).
        unit.feed(0, i == 1 ? 4 : 1, 2, 0);   // D5: bit 0, then bit 2; D7: bit 1
        clocks.advance(10);
    }

    QStringList names5, names7;
    QCOMPARE(unit.dev->signalTypeFlags(1, names5), 2);
    QCOMPARE(unit.dev->signalTypeFlags(2, names7), 3);
    QCOMPARE(page->vxOscAddDigitalGraphs("RS232:0:1", names5, Qt::green), QString("RS232:0:1:2"));
    QCOMPARE(page->vxOscAddDigitalGraphs("RS232:0:2", names7, Qt::blue), QString("RS232:0:2:3"));
    QCOMPARE(page->vxOscAddDigitalGraphs("RS232:0:2", names7, Qt::blue), QString());
    // Two lanes plus three lanes make five in all, so each lane is 5/5 = 1.0 high.
    QCOMPARE(page->liveDigitalGraphCount, 5);
    QCOMPARE(page->digitalLabelItems.size(), 5);
    QCOMPARE(page->digitalLaneHeight, 1.0);
    QCOMPARE(page->mpDigitalPlot->graph(0)->lineStyle(), QCPGraph::lsStepCenter);

    // Lane numbers run on across the entries: D7's lanes are 3, 4 and 5.
    auto values = [&](int g) {
        QVector<double> v;
        for (auto it = page->mpDigitalPlot->graph(g)->data()->constBegin();
             it != page->mpDigitalPlot->graph(g)->data()->constEnd(); ++it)
            v << it->value;
        return v;
    };
    QCOMPARE(values(0), (QVector<double>{1.0, 0.5, 1.0}));   // D0 of mask 5: high, low, high
    QCOMPARE(values(1), (QVector<double>{1.5, 2.0, 1.5}));   // D2: low, high, low
    QCOMPARE(values(3), (QVector<double>{4.0, 4.0, 4.0}));   // D1 of mask 7, lane 4: high
    QCOMPARE(values(4), (QVector<double>{4.5, 4.5, 4.5}));   // D2, lane 5: low

    // Without the first signal the other's lanes are 1..3 of three.
    QVERIFY(page->vxOscRemoveDigitalGraphs("RS232:0:1"));
    QCOMPARE(page->digitalGraphList, QStringList{"RS232:0:2:3"});
    QCOMPARE(page->digitalLaneNameList, QList<QStringList>{names7});
    QCOMPARE(page->mpDigitalPlot->graphCount(), 3);
    QCOMPARE(page->digitalLabelItems.size(), 3);
    QCOMPARE(page->mpDigitalPlot->graph(1)->pen().color(), QColor(Qt::blue));
    QCOMPARE(values(1), (QVector<double>{10.0 / 3, 10.0 / 3, 10.0 / 3}));
}

// While recording, a 2400-sample window keeps the newest samples, so 2401 drops sample 0. When
// paused, the window ends at the pause: 2799 gives 400..2799, and 2299 keeps everything from 0. A
// zoom keeps the 1000..1500 span, and a stopped page keeps the newest 2400.
void TstScopeGraphs::laneTrim_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("pauseAt");     // sample index of the pause moment, -1 none
    QTest::addColumn<int>("firstKept");   // sample index
    QTest::addColumn<int>("lastKept");
    QTest::newRow("recording, 2401") << "recording" << 2401 << -1 << 1 << 2400;
    QTest::newRow("recording, 2400") << "recording" << 2400 << -1 << 0 << 2399;
    QTest::newRow("paused, 200 after the pause") << "paused" << 3000 << 2799 << 400 << 2799;
    QTest::newRow("paused, 300 after the pause of 2600") << "paused" << 2600 << 2299 << 0 << 2299;
    QTest::newRow("paused, short record") << "paused" << 100 << 49 << 0 << 49;
    QTest::newRow("zoom window") << "zoom" << 3000 << -1 << 1000 << 1500;
    QTest::newRow("stopped shows the newest") << "stopped" << 3000 << -1 << 600 << 2999;
}

void TstScopeGraphs::laneTrim()
{
    QFETCH(QString, state);
    QFETCH(int, samples);
    QFETCH(int, pauseAt);
    QFETCH(int, firstKept);
    QFETCH(int, lastKept);
    Clocks clocks;
    auto page = buildPage();
    Unit unit(writeUnitCsv(m_dir), "TCPIP", "7");
    page->tcpIpOscUnitDevList << unit.dev.get();
    // Bit 0 alternates per sample, and the clock moves 10 ms per sample, the unit's interval. The
    // pause slot runs right after sample pauseAt, so that sample marks the pause.
    for (int i = 0; i < samples; ++i) {
        unit.feed(0, quint16(i & 1), 0, 0);
        if (i == pauseAt)
            unit.dev->vxOscSlotUpdateLastxaxis2value();
        clocks.advance(10);
    }
    // At most one state flag is set per row; the recording row sets none.
    page->oscIdle = state == "stopped";
    page->isPaused = state == "paused";
    page->zoomSelected = state == "zoom";
    page->analogX2Min = unit.dev->xaxis2Key(1000);
    page->analogX2Max = unit.dev->xaxis2Key(1500);
    QStringList names;
    unit.dev->signalTypeFlags(1, names);
    page->vxOscAddDigitalGraphs("TCPIP:0:1", names, Qt::green);

    // Both lanes of mask 5 must hold exactly the kept samples, from firstKept's key to lastKept's
    // key.
    for (int lane = 0; lane < 2; ++lane) {
        const auto data = page->mpDigitalPlot->graph(lane)->data();
        QCOMPARE(data->size(), lastKept - firstKept + 1);
        QCOMPARE(data->constBegin()->key, unit.dev->xaxis2Key(firstKept));
        QCOMPARE((data->constEnd() - 1)->key, unit.dev->xaxis2Key(lastKept));
    }
}

// The silent unit has no samples, while the talking one has one sample of 5, with bits 0 and 2
// set.
void TstScopeGraphs::entryWithoutSamplesDoesNotStopTheRebuild()
{
    Clocks clocks;
    auto page = buildPage();
    const QString csv = writeUnitCsv(m_dir);
    Unit silent(csv, "RS485", "1"), talking(csv, "RS485", "2");
    page->rs485OscUnitDevList << silent.dev.get() << talking.dev.get();
    talking.feed(0, 5, 0, 0);
    QStringList names;
    silent.dev->signalTypeFlags(1, names);
    page->vxOscAddDigitalGraphs("RS485:0:1", names, Qt::green);
    page->vxOscAddDigitalGraphs("RS485:1:1", names, Qt::red);
    // An entry naming no device at all, in the middle.
    page->digitalGraphList.insert(1, "RS485:9:1:1");
    page->digitalLaneNameList.insert(1, QStringList{"D0"});
    page->mpDigitalPlot->addGraph();
    page->vxOscDefineDataStructure(false);
    QCOMPARE(page->mpDigitalPlot->graph(0)->dataCount(), 0);
    QCOMPARE(page->mpDigitalPlot->graph(2)->dataCount(), 0);
    QCOMPARE(page->mpDigitalPlot->graph(3)->dataCount(), 1);
    // Lanes 2+1+2 make five, so the talking unit's D2 is the top lane, and high puts it at 5.0.
    QCOMPARE(page->mpDigitalPlot->graph(4)->data()->constBegin()->value, 5.0);   // top lane, high
}

void TstScopeGraphs::unitLeaves()
{
    Clocks clocks;
    auto page = buildPage();
    const QString csv = writeUnitCsv(m_dir);
    Unit first(csv, "RS232", "1"), second(csv, "RS232", "2"), other(csv, "TCPIP", "3");
    page->rs232OscUnitDevList << first.dev.get() << second.dev.get();
    page->tcpIpOscUnitDevList << other.dev.get();
    for (const char *key : {"RS232:0:0", "RS232:1:0", "TCPIP:0:0", "PEBB:0:1"})
        page->vxOscAddAnalogGraph(key, "0:100", Qt::red);
    QStringList names;
    first.dev->signalTypeFlags(1, names);
    page->vxOscAddDigitalGraphs("RS232:0:1", names, Qt::green);
    page->vxOscAddDigitalGraphs("RS232:1:1", names, Qt::green);
    second.dev->selectedAnalogKeys << "RS232:1:0";
    second.dev->selectedDigitalKeys << "RS232:1:1:2";
    // The PEBB graph belongs to the second RS232 unit, interface 0 and unit index 1.
    page->pebbInterface = 0;
    page->pebbUnitIndex = 1;

    // When the first RS232 unit leaves, its keys go and the second unit is renumbered from 1 to 0.
    // This applies to page lists, the device's own selected keys and the PEBB index.
    page->vxOscDropUnitGraphs("RS232", 0);
    page->rs232OscUnitDevList.removeFirst();
    QCOMPARE(page->analogGraphList, (QStringList{"RS232:0:0", "TCPIP:0:0", "PEBB:0:1"}));
    QCOMPARE(page->digitalGraphList, QStringList{"RS232:0:1:2"});
    QCOMPARE(second.dev->selectedAnalogKeys, QStringList{"RS232:0:0"});
    QCOMPARE(second.dev->selectedDigitalKeys, QStringList{"RS232:0:1:2"});
    QCOMPARE(page->pebbUnitIndex, 0);
    QCOMPARE(page->mpAnalogPlot->graphCount(), 3);
    QCOMPARE(page->analogLabelItems.size(), 3);
    QCOMPARE(page->mpDigitalPlot->graphCount(), 2);
    QCOMPARE(page->digitalLabelItems.size(), 2);

    // The PEBB unit itself leaves: its PEBB graphs go with it.
    page->vxOscDropUnitGraphs("RS232", 0);
    QCOMPARE(page->analogGraphList, QStringList{"TCPIP:0:0"});
    QCOMPARE(page->pebbInterface, -1);
    QCOMPARE(page->pebbUnitIndex, -1);
}

QTEST_MAIN(TstScopeGraphs)
#include "tst_scopegraphs.moc"
