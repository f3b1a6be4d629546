// PEBB sampling against the drive simulator: the requests of a round, the
// PEBB information read once, a failing information read retried slowly, and
// the record and PEBB lines of a recording saved while it runs.
#include "PebbTestUtil.h"
#include "OscUnitDev.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>

using namespace OscDevTest;

namespace {

// The same description file goes to the simulator through "--csv" and to the device through
// readPebbCsv, so both sides use one register layout.
const QString kPebbCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

// A unit with PEBBs: master, device and sampling worker, ended in that order
// backwards.
struct PebbSampling
{
    // The Modbus TCP link that the worker polls through. The worker gets it as a raw pointer, so
    // it must outlive the worker.
    std::unique_ptr<VxCommModbusMaster> master;
    // Holds the record samples and the per-PEBB buffers that the worker fills and the tests read
    // back.
    std::unique_ptr<OscUnitDev> dev;
    std::unique_ptr<importfileThread> worker;

    // Stops the worker and waits up to 10 s before dropping the device and the master. The worker
    // was built from raw pointers to both, so it has to end first.
    ~PebbSampling()
    {
        if (worker) {
            worker->setStop();
            worker->wait(10000);
        }
        worker.reset();
        dev.reset();
        master.reset();
    }
    // The page's record start with the "Pebb View" box ticked.
    bool start()
    {
        // If Clear fails, nothing is started and the caller's QVERIFY fails.
        if (!worker->Clear())
            return false;
        // PEBB sampling is switched on and its buffers sized before threadStart, so the first
        // round of the worker already reads and stores PEBB blocks.
        dev->setPebbEnabled(true);
        dev->resizePebbBuffers();
        return worker->threadStart();
    }
    void stop()
    {
        worker->setStop();
        // QVERIFY here returns only from stop, not from the test. A worker still running after 5 s
        // marks the test failed, and the destructor then waits again.
        QVERIFY(worker->wait(5000));
        dev->setPebbEnabled(false);
    }
};

// Returns nullptr when the TCP connect or the CSV read fails, and every caller QVERIFYs the
// result. The interval in ms goes to both the device and the worker, and unit id 1 matches the
// simulator's "--units 1".
std::unique_ptr<PebbSampling> pebbUnit(const SimulatorRunner::Unit &u, int pebbs, ulong interval)
{
    auto s = std::make_unique<PebbSampling>();
    s->master = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
    s->master->VxCommSetUnitInfo("1", "connect", 1);
    if (!s->master->VxCommConnectTcp(u.tcpHost, quint16(u.tcpPort)))
        return nullptr;
    // A zero delay keeps each Modbus exchange from adding time to a round, so rounds follow the
    // interval.
    s->master->VxCommSetDelay(0);
    s->dev = std::make_unique<OscUnitDev>(unitInfo(kPebbCsv), 0, 0);
    s->dev->setInterval(interval);
    s->dev->setPebbCount(pebbs);
    if (!s->dev->readPebbCsv())
        return nullptr;
    s->worker = std::make_unique<importfileThread>(s->master.get(), 1, s->dev.get(), interval, ImportOscSampling);
    return s;
}

// A missing or unreadable log gives an empty list, and blank lines are dropped.
QStringList logLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Counts lines that contain part as a substring. A shorter part therefore also counts longer
// lines, for example "reg=47019 count=1" counts that read whatever its outcome.
int logCount(const QString &path, const QString &part)
{
    return logLines(path).filter(part).size();
}

} // namespace

class TstOscPebbSampling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundsReadEveryPebbAtItsStride();
    void failedInformationReadIsRetriedSlowly();
    void savesWriteEverySampleOnce();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    SimulatorRunner m_sim;
    // The simulator writes one line per request to this file, inside the temporary folder made
    // fresh for each test.
    QString m_log;
};

void TstOscPebbSampling::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_log = m_dir->filePath("requests.log");
    m_prompt.reset();   // the old one restores the Qt dialogs when it goes
    m_prompt = std::make_unique<ScriptedPrompt>();
}

void TstOscPebbSampling::cleanup()
{
    m_sim.stop();
}

void TstOscPebbSampling::roundsReadEveryPebbAtItsStride()
{
    // "--pebbs 3" must match the PEBB count given to pebbUnit, and "--log" turns on the request
    // log that the counts below read.
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kPebbCsv, "--units", "1", "--no-rtu", "--frozen",
                          "--pebbs", "3", "--log", m_log}),
             qPrintable(m_sim.errorText()));
    auto unit = pebbUnit(m_sim.unit(1), 3, 20);
    QVERIFY(unit);
    QSignalSpy display(unit->dev.get(), &OscUnitDev::vxOscsigSendForDisplay);
    QVERIFY(unit->start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->dev->sampleCount() >= 10, 10000);
    unit->stop();

    // n is read after the worker has ended, so it no longer changes. QTRY waits because the
    // simulator's log can lag behind the last round.
    const int n = unit->dev->sampleCount();
    QTRY_COMPARE(logCount(m_log, "fc=4 reg=31001 count=13 outcome=ok"), n);
    for (int p = 0; p < 3; ++p) {
        // The 12-register block of PEBB p is read every round: 47001, 47101 and 47201 for p = 0,
        // 1, 2.
        QCOMPARE(logCount(m_log, QStringLiteral("fc=3 reg=%1 count=12 outcome=ok").arg(47001 + 100 * p)), n);
        // The one-register and six-register information reads sit at the same offsets in each
        // PEBB, for example 47219 and 47213 for p = 2. Each is made once, not once per round.
        QCOMPARE(logCount(m_log, QStringLiteral("fc=3 reg=%1 count=1 outcome=ok").arg(47019 + 100 * p)), 1);
        QCOMPARE(logCount(m_log, QStringLiteral("fc=3 reg=%1 count=6 outcome=ok").arg(47013 + 100 * p)), 1);
        QCOMPARE(unit->dev->pebbSampleCount(p), n);
    }
    QCOMPARE(unit->dev->failedPebbCycles(), 0);
    // Every PEBB reports the simulator's unit size text as its type text.
    QCOMPARE(unit->dev->pebbTypeTextsCopy(), (QStringList{m_sim.unit(1).sizeText, m_sim.unit(1).sizeText, m_sim.unit(1).sizeText}));
    const QStringList builds = unit->dev->pebbBuildTextsCopy();
    QCOMPARE(builds.size(), 3);
    for (int p = 0; p < 3; ++p)
        QVERIFY2(builds.at(p).startsWith(QStringLiteral("HCB0%1-V1.").arg(p + 1)), qPrintable(builds.at(p)));

    // One display message per round, with the texts of every PEBB.
    QTRY_COMPARE(display.count(), n);
    // Argument 2 carries one string list per PEBB, 12 texts each, matching the 12-register block.
    // Argument 1 carries one text per record row.
    const auto pebbTexts = display.last().at(2).value<QList<QStringList>>();
    QCOMPARE(pebbTexts.size(), 3);
    QCOMPARE(pebbTexts.first().size(), 12);
    QCOMPARE(display.last().at(1).toStringList().size(), unit->dev->recordRowCount());

    // A second recording reads the blocks again, the information not.
    QVERIFY(unit->start());
    // Waiting on the last PEBB's count makes sure the second recording's rounds reached every
    // PEBB.
    QTRY_VERIFY_WITH_TIMEOUT(unit->dev->pebbSampleCount(2) >= 5, 10000);
    unit->stop();
    // The counts stay at 1 across both recordings, so the information read once survives a new
    // start.
    QCOMPARE(logCount(m_log, "reg=47019 count=1"), 1);
    QCOMPARE(logCount(m_log, "reg=47213 count=6"), 1);
    // PEBB samples are kept in step with the record samples, including across the second
    // recording.
    QCOMPARE(unit->dev->pebbSampleCount(0), unit->dev->sampleCount());
}

void TstOscPebbSampling::failedInformationReadIsRetriedSlowly()
{
    // The simulator answers exception 4 for register 47119, the type word of the second PEBB
    // (47019 + 100).
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kPebbCsv, "--units", "1", "--no-rtu", "--frozen",
                          "--pebbs", "2", "--log", m_log, "--fault", "exception=4,reg=47119"}),
             qPrintable(m_sim.errorText()));
    auto unit = pebbUnit(m_sim.unit(1), 2, 20);
    QVERIFY(unit);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(unit->start());
    // 60 rounds of 20 ms take more than a second, long enough for the retry spacing to show.
    QTRY_VERIFY_WITH_TIMEOUT(unit->dev->sampleCount() >= 60, 15000);
    unit->stop();
    const qint64 elapsed = timer.elapsed();

    // The blocks are read every round all the same.
    const int n = unit->dev->sampleCount();
    // The first PEBB's block reads still succeed every round, and no cycle counts as failed.
    QTRY_COMPARE(logCount(m_log, "reg=47001 count=12 outcome=ok"), n);
    QCOMPARE(unit->dev->failedPebbCycles(), 0);
    // PEBB 2's type word fails: at most one attempt per second.
    const int attempts = logCount(m_log, "reg=47119 count=1 outcome=exception:4");
    QVERIFY(attempts >= 1);
    // With 1.7 s elapsed, for instance, at most 1700 / 1000 + 1 = 2 attempts are allowed.
    QVERIFY2(attempts <= elapsed / 1000 + 1, qPrintable(QString::number(attempts)));
    // The first PEBB's type read is repeated exactly as often as the failing one, so the
    // information read is retried for all PEBBs together.
    QCOMPARE(logCount(m_log, "reg=47019 count=1"), attempts);
    // While any information read fails, no type texts are kept, not even those of the PEBBs that
    // answered.
    QVERIFY(unit->dev->pebbTypeTextsCopy().isEmpty());
}

void TstOscPebbSampling::savesWriteEverySampleOnce()
{
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kPebbCsv, "--units", "1", "--no-rtu", "--pebbs", "2"}),
             qPrintable(m_sim.errorText()));
    // A 10 ms interval against 15 ms saves means several rounds arrive between saves.
    auto unit = pebbUnit(m_sim.unit(1), 2, 10);
    QVERIFY(unit);
    QFile file(m_dir->filePath("TEMP.peb"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    QVERIFY(unit->start());
    // Saves while it records, then the stop save once the worker has ended.
    QElapsedTimer timer;
    timer.start();
    int saves = 0;
    // Saves while the worker records, until 60 samples or 15 s. Each save must append only the
    // samples that no earlier save wrote.
    while (unit->dev->sampleCount() < 60 && timer.elapsed() < 15000) {
        QTest::qWait(15);
        unit->dev->writeRecordLines(&out, 1);
        unit->dev->writePebbRecordLines(&out);
        ++saves;
    }
    unit->stop();
    // The stop save after the worker has ended writes the remaining samples.
    unit->dev->writeRecordLines(&out, 1);
    unit->dev->writePebbRecordLines(&out);
    file.close();
    // More than three saves make sure the file really was written piece by piece.
    QVERIFY(saves > 3);

    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList all = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const int n = unit->dev->sampleCount();
    QVERIFY(n >= 60);
    QStringList units, pebb1, pebb2;
    for (const QString &line : all) {
        // Field 1 names the writer of the line: "1" for the unit's record line, "PEBB1" or "PEBB2"
        // for a PEBB line.
        const QString who = line.section(';', 1, 1);
        (who == "1" ? units : who == "PEBB1" ? pebb1 : pebb2).append(line);
    }
    // Each list holding exactly n lines shows that no sample was lost or written twice across the
    // saves.
    QCOMPARE(units.size(), n);
    QCOMPARE(pebb1.size(), n);
    QCOMPARE(pebb2.size(), n);
    for (int i = 0; i < n; ++i) {
        // Field 0 is the sample's time text, so the lines also come in sample order.
        QCOMPARE(units.at(i).section(';', 0, 0), unit->dev->timeText(i));
        QCOMPARE(pebb1.at(i).section(';', 0, 0), unit->dev->timeText(i));
        QCOMPARE(pebb2.at(i).section(';', 0, 0), unit->dev->timeText(i));
    }
}

QTEST_GUILESS_MAIN(TstOscPebbSampling)
#include "tst_oscpebbsampling.moc"
