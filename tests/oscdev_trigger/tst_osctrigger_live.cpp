// Triggers on live signals of the drive simulator through the sampling job:
// a level trigger on a moving signal fires at its first crossing in the
// store and its file holds exactly the window; AND and OR on two signals.
#include "OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "SimulatorRunner.h"
#include "TriggerRig.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"
#include "importfileThread.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace OscDevTest;
using namespace TriggerTest;

namespace {

const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
// Process value (a slow sine around 50) and DC link voltage (a sine around 540).
constexpr int ColProcess = 1, ColDcLink = 9;
constexpr int IntervalMs = 50;

QVector<double> column(const OscUnitDev &dev, int c)
{
    QVector<double> v;
    for (int i = 0; i < dev.sampleCount(); ++i)
        v << dev.storedValue(c, i).toDouble();
    return v;
}

// The first index at which a signal rising through its threshold (with its
// remembered value taken on the near side) meets the other's condition.
int firstConditional(const QVector<double> &a, double highA, const QVector<double> &b, double highB, bool both)
{
    double refA = a.value(0), refB = b.value(0);
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] < highA)
            refA = a[i];
        if (b[i] < highB)
            refB = b[i];
        const bool ha = a[i] > highA && refA < highA;
        const bool hb = b[i] > highB && refB < highB;
        if (both ? (ha && hb) : (ha || hb))
            return i;
    }
    return -1;
}

} // namespace

class TstOscTriggerLive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void levelTriggerOnMovingSignal();
    void conditionalOnTwoSignals_data();
    void conditionalOnTwoSignals();

private:
    // Runs one recording with the trigger until its capture is written.
    void record(const OscTriggerConfig &config);
    void verifyFileHoldsTheWindow();

    std::unique_ptr<QTemporaryDir> m_dir;
    SimulatorRunner m_sim;
    std::unique_ptr<VxCommModbusMaster> m_master;
    std::unique_ptr<OscUnitDev> m_dev;
    std::unique_ptr<importfileThread> m_worker;
};

void TstOscTriggerLive::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    VxDataPaths::setBaseDir(m_dir->path());
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu"}),
             qPrintable(m_sim.errorText()));
    m_master = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
    m_master->VxCommSetUnitInfo("1", "connect", 1);
    QVERIFY(m_master->VxCommConnectTcp(m_sim.unit(1).tcpHost, quint16(m_sim.unit(1).tcpPort)));
    m_master->VxCommSetDelay(0);
    m_dev = std::make_unique<OscUnitDev>(unitInfo(kSampleCsv), 0, 0);
    m_dev->setInterval(IntervalMs);
    m_worker = std::make_unique<importfileThread>(m_master.get(), 1, m_dev.get(), IntervalMs, ImportOscSampling);
}

void TstOscTriggerLive::cleanup()
{
    if (m_worker) {
        m_worker->setStop();
        m_worker->wait(10000);
    }
    m_worker.reset();
    m_dev.reset();
    m_master.reset();
    m_sim.stop();
    VxDataPaths::setBaseDir(QString());
}

void TstOscTriggerLive::record(const OscTriggerConfig &config)
{
    // Counted in this thread: the sampling worker and the capture writer
    // send these, and a signal spy would be written from their threads.
    QObject receiver;
    int starts = 0, stops = 0;
    connect(m_dev.get(), &OscUnitDev::vxOscTriggerStart, &receiver, [&] { ++starts; }, Qt::QueuedConnection);
    connect(m_dev.get(), &OscUnitDev::vxOscTriggerStop, &receiver, [&] { ++stops; }, Qt::QueuedConnection);
    // The page's order: clear, hand the trigger over, start.
    QVERIFY(m_worker->Clear());
    QVERIFY(m_dev->setTriggerConfig(config));
    QVERIFY(m_worker->threadStart());
    QTRY_VERIFY_WITH_TIMEOUT(stops == 1, 15000);
    m_worker->setStop();
    QVERIFY(m_worker->wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(starts, 1);
    QCOMPARE(stops, 1);
    QCOMPARE(m_dev->failedCycles(), 0);
}

void TstOscTriggerLive::verifyFileHoldsTheWindow()
{
    const OscTriggerState st = m_dev->triggerState();
    const QStringList files = captureFiles(VxDataPaths::trigger());
    QCOMPARE(files.size(), 1);
    QCOMPARE("/" + files.first(), st.triggerFileName);
    const QStringList lines = fileLines(VxDataPaths::trigger() + st.triggerFileName);
    QCOMPARE(lines.value(1), QString("1;;;;VKCV4.01.csv;"));
    const QStringList rows = recordLines(lines);
    QCOMPARE(rows.size(), st.captureEndIndex - st.captureStartIndex + 1);
    QVERIFY(rows.first().startsWith(m_dev->timeText(st.captureStartIndex) + ";1;"));
    QVERIFY(rows.last().startsWith(m_dev->timeText(st.captureEndIndex) + ";1;"));
    // The process value of every row is the stored one.
    for (int r = 0; r < rows.size(); ++r) {
        const QString stored = QString::number(m_dev->storedValue(ColProcess, st.captureStartIndex + r).toDouble(), 'g', 6);
        QCOMPARE(rows.at(r).split(';').value(2), QString(stored).replace('.', ','));
    }
}

void TstOscTriggerLive::levelTriggerOnMovingSignal()
{
    OscTriggerConfig c;
    c.triggerKind = 1;
    c.signalAColumn = ColProcess;
    c.triggerTypeA = 2;
    c.lowA = c.highA = 50;
    c.beforeTimeMs = 500;
    c.afterTimeMs = 1000;
    record(c);

    const QVector<double> v = column(*m_dev, ColProcess);
    int crossing = -1;
    for (int i = 1; i < v.size() && crossing < 0; ++i) {
        if ((v[i] > 50 && v[i - 1] < 50) || (v[i] < 50 && v[i - 1] > 50))
            crossing = i;
    }
    QVERIFY(crossing > 0);
    const OscTriggerState st = m_dev->triggerState();
    QCOMPARE(st.captureStartIndex, qMax(0, crossing - 500 / IntervalMs));
    // The window closes at the first round a second after the firing.
    QVERIFY(m_dev->xaxis2Key(st.captureEndIndex) - m_dev->xaxis2Key(crossing) >= 0.999);
    QVERIFY(m_dev->xaxis2Key(st.captureEndIndex - 1) - m_dev->xaxis2Key(crossing) < 1.0);
    verifyFileHoldsTheWindow();
}

void TstOscTriggerLive::conditionalOnTwoSignals_data()
{
    QTest::addColumn<int>("condition");
    QTest::newRow("and") << 0;
    QTest::newRow("or") << 1;
}

void TstOscTriggerLive::conditionalOnTwoSignals()
{
    QFETCH(int, condition);
    OscTriggerConfig c;
    c.triggerKind = 2;
    c.triggerCondition = condition;
    c.signalAColumn = ColProcess;
    c.triggerTypeA = 1;
    c.highA = 50;
    c.signalBColumn = ColDcLink;
    c.triggerTypeB = 1;
    c.highB = 540;
    c.afterTimeMs = 200;
    record(c);

    const int fired = firstConditional(column(*m_dev, ColProcess), 50, column(*m_dev, ColDcLink), 540, condition == 0);
    QVERIFY(fired > 0);
    const OscTriggerState st = m_dev->triggerState();
    QCOMPARE(st.captureStartIndex, fired);
    QVERIFY(st.captureEndIndex > fired);
    verifyFileHoldsTheWindow();
}

QTEST_GUILESS_MAIN(TstOscTriggerLive)
#include "tst_osctrigger_live.moc"
