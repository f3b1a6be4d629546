// The oscilloscope page end to end against the drive simulator: three TCP
// units with their sampling workers wired as the controller wires them,
// signals selected, a recording with a pause, resume and stop, and a quick
// stop and start.

#include "../oscdev/OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"
#include "importfileThread.h"

#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// kSampleCsv goes both to the simulator (--csv) and to OscDevTest::unitInfo, so the units served
// and the devices built here describe the same signal table.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
// The legend row that gets the automatic mark "A", and the row part of each unit's analog graph
// key, e.g. "TCPIP:0:1".
constexpr int kAnalogRow = 1;    // SPEED
// Only the unit at list index 0 gets lanes for this row, so the digital plot's graphs all belong
// to that unit.
constexpr int kDigitalRow = 15;  // DIG_IN, eight lanes

// Owns one unit's connection, device and sampling worker; the worker is built from raw pointers to
// the other two.
struct LiveUnit
{
    std::unique_ptr<VxCommModbusMaster> master;
    std::unique_ptr<OscUnitDev> dev;
    std::unique_ptr<importfileThread> worker;
    // The worker is stopped and joined before dev and master are released, because it was
    // constructed with raw pointers to both.
    ~LiveUnit()
    {
        if (worker) {
            worker->setStop();
            worker->wait(10000);
        }
        worker.reset();
        dev.reset();
        master.reset();
    }
};

// Creates a parentless page and runs its setup steps in this order, so every plot exists before
// the legends and their connections are made last.
std::unique_ptr<OscilloscopeWidget> buildPage()
{
    std::unique_ptr<OscilloscopeWidget> page(new OscilloscopeWidget(nullptr, nullptr));
    page->vxOscCreateGraphToolBox();
    page->vxOscCreateHeader();
    page->vxOscSetupAnalogPlot();
    page->vxOscSetupDigitalPlot();
    page->vxOscCreateExpandButton();
    page->vxOscSetupOverviewPlot();
    page->vxOscCreateLegendsAndConnect();
    return page;
}

} // namespace

class TstScopeLive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordPauseResumeStop();

private:
    std::unique_ptr<LiveUnit> connectUnit(int n);

    // Each test function gets a fresh temporary directory as the data base dir, so files written
    // by one run are not seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    SimulatorRunner m_sim;
    std::unique_ptr<OscilloscopeWidget> m_page;
};

void TstScopeLive::init()
{
    // The base dir is redirected before buildPage() runs, so anything the page resolves through
    // VxDataPaths while it is built lands in the new directory.
    m_dir = std::make_unique<QTemporaryDir>();
    VxDataPaths::setBaseDir(m_dir->path());
    m_page = buildPage();
}

void TstScopeLive::cleanup()
{
    // The units are locals of the test function and are gone by now, so their workers have ended
    // before the page and then the simulator go away.
    m_page.reset();
    m_sim.stop();
}

// Connects to simulator unit n over TCP and builds its device and worker; returns nullptr if the
// connection fails, leaving the caller to stop the test.
std::unique_ptr<LiveUnit> TstScopeLive::connectUnit(int n)
{
    const SimulatorRunner::Unit &u = m_sim.unit(n);
    auto unit = std::make_unique<LiveUnit>();
    unit->master = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
    unit->master->VxCommSetUnitInfo("1", "connect", 1);
    if (!unit->master->VxCommConnectTcp(u.tcpHost, quint16(u.tcpPort)))
        return nullptr;
    unit->master->VxCommSetDelay(0);
    QStringList info = OscDevTest::unitInfo(kSampleCsv, "1", "TCPIP");
    // Fields 7 and 18 of the info list are replaced with the simulator's host and a "Unit n" name;
    // field 18 also becomes the legend's unit row text.
    info[7] = u.tcpHost;
    info[18] = QStringLiteral("Unit %1").arg(n);
    unit->dev = std::make_unique<OscUnitDev>(info, n, 0);
    unit->dev->setInterval(20);
    // The worker samples the device through the master every 20, the same interval given to the
    // device above, in ImportOscSampling mode.
    unit->worker = std::make_unique<importfileThread>(unit->master.get(), 1, unit->dev.get(), 20, ImportOscSampling);

    // As the controller wires a connected unit.
    OscilloscopeWidget *page = m_page.get();
    importfileThread *w = unit->worker.get();
    // Every unit's worker is connected to the same page signals, so a single record or stop click
    // reaches all three units.
    connect(page, &OscilloscopeWidget::vxUISigStartOscClicked, w, &importfileThread::threadStart);
    connect(page, &OscilloscopeWidget::vxUISigTimerstopped, w, &importfileThread::setStop);
    connect(page, &OscilloscopeWidget::vxOscUISaveFinished, w, &importfileThread::Clear);
    connect(page, &OscilloscopeWidget::vxUISigWaitSamplingEnd, w, &importfileThread::waitForSamplingEnd);
    connect(w, &importfileThread::vxOscSigPreviousRunBusy, page, &OscilloscopeWidget::vxOscSlotSamplingBusy);
    connect(page, &OscilloscopeWidget::vxUISigGetLastxaxis2value, unit->dev.get(),
            &OscUnitDev::vxOscSlotUpdateLastxaxis2value);

    // The index is the unit's position in tcpIpOscUnitDevList and also its legend row, because
    // both are appended together; it forms the middle of the graph keys.
    const int index = page->tcpIpOscUnitDevList.size();
    page->tcpIpOscUnitDevList << unit->dev.get();
    // Legend rows: the analog signal auto-scaled from 0..10.
    auto *unitRow = new QStandardItem(info[18]);
    // One legend row of seven cells per record row: column 0 the automatic mark, 2 the signal
    // text, 5 and 6 the minimum and maximum.
    for (int r = 0; r < unit->dev->recordRowCount(); ++r) {
        QList<QStandardItem *> cells;
        for (int c = 0; c < 7; ++c)
            cells << new QStandardItem;
        cells[0]->setText(r == kAnalogRow ? "A" : "");
        cells[2]->setText(unit->dev->signalRowText(r));
        cells[5]->setText("0");
        cells[6]->setText("10");
        unitRow->appendRow(cells);
    }
    page->mpTcpIpLegendModel->appendRow(unitRow);

    // For the second unit connected (index 1) this gives "TCPIP:1:1".
    const QString analogKey = QStringLiteral("TCPIP:%1:%2").arg(index).arg(kAnalogRow);
    // Graphs are added in connection order, so mpAnalogPlot->graph(n) is the analog curve of
    // units[n], which the checks below rely on.
    page->vxOscAddAnalogGraph(analogKey, "0:10", OscilloscopeWidget::vxOscSignalColour(kAnalogRow));
    unit->dev->appendSelected2(analogKey);
    // The digital lanes are created once, for the first unit only; graph(0) of the digital plot is
    // therefore unit 0's first lane.
    if (index == 0) {
        QStringList lanes;
        // signalTypeFlags fills lanes with the lane names of the digital row;
        // vxOscAddDigitalGraphs returns the selection string that the device is then given.
        unit->dev->signalTypeFlags(kDigitalRow, lanes);
        unit->dev->appendSelected(m_page->vxOscAddDigitalGraphs(QStringLiteral("TCPIP:0:%1").arg(kDigitalRow), lanes,
                                                                Qt::yellow));
    }
    return unit;
}

void TstScopeLive::recordPauseResumeStop()
{
    // Three simulated units without RTU; if the start fails, the simulator's error text becomes
    // the failure message.
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "3", "--no-rtu"}),
             qPrintable(m_sim.errorText()));
    std::vector<std::unique_ptr<LiveUnit>> units;
    for (int n = 1; n <= 3; ++n) {
        units.push_back(connectUnit(n));
        // QVERIFY returns from the test on a failed connection; units already connected are
        // destroyed with the vector.
        QVERIFY(units.back());
    }
    OscilloscopeWidget &page = *m_page;
    // The prompt answers the save question that each stop asks, taking the answers queued with
    // enqueue below.
    ScriptedPrompt prompt;

    // Waits go by samples, not time: under load the units sample slower.
    constexpr int kBound = 60000;
    // The record click makes the page emit vxUISigStartOscClicked, which starts every worker
    // through the connections made in connectUnit.
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(!page.oscIdle);
    QTRY_VERIFY_WITH_TIMEOUT(page.messagesHandled > 100, kBound);

    page.vxUISlotPauseBtnClicked();
    // Point counts of the first two units' curves at the moment of the pause; the plots must not
    // grow from them while paused.
    const QVector<int> pointsAtPause{page.mpAnalogPlot->graph(0)->dataCount(), page.mpAnalogPlot->graph(1)->dataCount()};
    // The pause makes the page request each device's newest key through vxUISigGetLastxaxis2value,
    // connected in connectUnit, so this is where unit 0 stood when paused.
    const double pauseKey = units[0]->dev->lastXaxis2Value();
    // Unit 0's messages of the next half second are handled while paused.
    const auto newestHandled = [&page] {
        const OscTail &tail = page.analogSeries.at(0).tail;
        return tail.size() > 0 ? tail.key(tail.size() - 1) : -1.0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(newestHandled() > pauseKey + 0.5, kBound);
    // The tail has moved on past pauseKey, yet the drawn curves keep exactly their pause counts.
    QCOMPARE(page.mpAnalogPlot->graph(0)->dataCount(), pointsAtPause.at(0));
    QCOMPARE(page.mpAnalogPlot->graph(1)->dataCount(), pointsAtPause.at(1));
    // The second click resumes.
    page.vxUISlotPauseBtnClicked();
    QVERIFY(!page.isPaused);
    // The pause's samples are drawn after the resume, up to the newest handled.
    QCOMPARE((page.mpAnalogPlot->graph(0)->data()->constEnd() - 1)->key, newestHandled());
    QVERIFY(page.mpAnalogPlot->graph(0)->dataCount() > pointsAtPause.at(0));
    // Every unit must hold more than 100 samples before the stop, so the end-of-record checks
    // below have real data.
    for (auto &u : units) {
        OscUnitDev *dev = u->dev.get();
        QTRY_VERIFY_WITH_TIMEOUT(dev->sampleCount() > 100, kBound);
    }

    // "No" answers the save question, so the stop writes no file.
    prompt.enqueue(int(QMessageBox::No));
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(page.oscIdle);
    for (auto &u : units)
        QVERIFY(u->worker->wait(100));   // ended before the question
    // Delivers the messages the workers queued to the page (MetaCall events) so their last samples
    // are drawn before the end points are compared.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(&page, QEvent::MetaCall);

    for (int n = 0; n < 3; ++n) {
        OscUnitDev &dev = *units[n]->dev;
        const int samples = dev.sampleCount();
        // Legend values are the unit's latest values; the curve ends at its last sample.
        const QModelIndex unitRow = page.mpTcpIpLegendModel->index(n, 0);
        const QStringList latest = dev.latestValueTexts();
        // Column 3 of legend rows 0, kAnalogRow and 13 must match the device's latest value texts.
        for (int r : {0, kAnalogRow, 13})
            QCOMPARE(page.mpTcpIpLegendModel->index(r, 3, unitRow).data().toString(), latest.at(r));
        QCPGraph *graph = page.mpAnalogPlot->graph(n);
        QCOMPARE((graph->data()->constEnd() - 1)->key, dev.xaxis2Key(samples - 1));
        QCOMPARE((page.mpOverviewPlot->graph(n)->data()->constEnd() - 1)->key, dev.xaxis2Key(samples - 1));
        // analogRangeList holds "min:max"; with "0:10" and a latest value of 4, the last point
        // must be 5 × 4 / 10 = 2.0.
        const QStringList range = page.analogRangeList.at(n).split(':');
        QCOMPARE((graph->data()->constEnd() - 1)->value,
                 OscilloscopeWidget::VxOscScaling1(range.at(0).toDouble(), range.at(1).toDouble(),
                                                   latest.at(kAnalogRow).toDouble()));
    }
    // The lane of unit 0 also ends at that unit's last sample.
    const auto lane = page.mpDigitalPlot->graph(0)->data();
    QCOMPARE((lane->constEnd() - 1)->key, units[0]->dev->xaxis2Key(units[0]->dev->sampleCount() - 1));

    // A quick stop and start: the new recording starts on empty plots.
    QVector<int> firstRecording;
    // Sample counts of the first recording, to show below that the second one starts over.
    for (auto &u : units)
        firstRecording << u->dev->sampleCount();
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(!page.oscIdle);
    // Each unit must sample at least three times before the second stop.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(units.begin(), units.end(),
                                         [](const std::unique_ptr<LiveUnit> &u) { return u->dev->sampleCount() >= 3; }),
                             kBound);
    prompt.enqueue(int(QMessageBox::No));
    page.vxUISlotRcrdBtnClicked();
    QVERIFY(page.oscIdle);
    QCoreApplication::sendPostedEvents(&page, QEvent::MetaCall);
    for (int n = 0; n < 3; ++n) {
        OscUnitDev &dev = *units[n]->dev;
        QCPGraph *graph = page.mpAnalogPlot->graph(n);
        // A count below the first recording's shows the device started from zero rather than
        // adding to the first record.
        QVERIFY(dev.sampleCount() < firstRecording.at(n));
        QVERIFY(graph->dataCount() <= dev.sampleCount());
        // The curve begins at sample 0's key of the new recording, so no point of the first one is
        // left on the plot.
        QCOMPARE(graph->data()->constBegin()->key, dev.xaxis2Key(0));
        QCOMPARE((graph->data()->constEnd() - 1)->key, dev.xaxis2Key(dev.sampleCount() - 1));
    }
}

QTEST_MAIN(TstScopeLive)
#include "tst_scopelive.moc"
