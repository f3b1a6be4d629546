// The sampling job against the drive simulator: rounds, reads and samples,
// values against pymodbus, units on one RS485 line, a failed block, removal
// during a recording, restarts while a late reply holds a round, the bounded
// wait, and the wall clock set back.
#include "OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "PeerProcess.h"
#include "SimulatorRunner.h"
#include "VxClock.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace OscDevTest;

namespace {

// The description file the simulator serves; units read it too unless a test writes its own.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");

// One unit's master (unless shared), device and sampling worker, torn down
// in the order the program uses: worker ended, device, then master.
struct SamplingUnit
{
    // Null when the units share one master, as on the serial line.
    std::unique_ptr<VxCommModbusMaster> ownMaster;
    std::unique_ptr<OscUnitDev> dev;
    std::unique_ptr<importfileThread> worker;

    // setStop comes before the wait so the sampling loop can end. The 10 s wait keeps the worker
    // from being destroyed while it still uses the device or master.
    ~SamplingUnit()
    {
        if (worker) {
            worker->setStop();
            worker->wait(10000);
        }
        worker.reset();
        dev.reset();
        ownMaster.reset();
    }
    bool start()
    {
        // Clear must succeed first; `&&` keeps a refused Clear from starting a run.
        return worker->Clear() && worker->threadStart();
    }
    void stop()
    {
        worker->setStop();
        // On a failed QVERIFY inside this void helper, only the helper returns; the calling test
        // goes on.
        QVERIFY(worker->wait(5000));
    }
};

// Returns nullptr when the TCP connect fails, so callers QVERIFY the result. The interval goes to
// both the device and the worker, and delayMs becomes the master's message delay.
std::unique_ptr<SamplingUnit> tcpUnit(const SimulatorRunner::Unit &u, const QString &csv, ulong interval,
                                      int delayMs = 0)
{
    auto s = std::make_unique<SamplingUnit>();
    s->ownMaster = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
    s->ownMaster->VxCommSetUnitInfo("1", "connect", 1);
    if (!s->ownMaster->VxCommConnectTcp(u.tcpHost, quint16(u.tcpPort)))
        return nullptr;
    s->ownMaster->VxCommSetDelay(delayMs);
    s->dev = std::make_unique<OscUnitDev>(unitInfo(csv), 0, 0);
    s->dev->setInterval(interval);
    s->worker = std::make_unique<importfileThread>(s->ownMaster.get(), 1, s->dev.get(), interval, ImportOscSampling);
    return s;
}

QStringList logLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts keeps the trailing newline from counting as a request.
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

int logCount(const QString &path, const QString &part)
{
    // Counts lines containing the fragment anywhere, so fragments carry register, count and
    // outcome to stay specific.
    return logLines(path).filter(part).size();
}

// Register words of the samples' last entry, columns 1..W.
QVector<int> lastWords(const OscUnitDev &dev)
{
    // Valid only once a sample exists: on an empty device, the start index would be -1.
    const OscSamples s = dev.samplesRange(dev.sampleCount() - 1, 1);
    QVector<int> w;
    for (int c = 1; c < s.columnCount(); ++c)
        w << s.word(c, 0);
    return w;
}

// Reads through pymodbus: one {"slave","fc","reg","count"} or write per entry.
QVector<QJsonObject> pymodbus(const QStringList &transport, const QJsonArray &requests, QTemporaryDir &dir)
{
    QFile f(dir.filePath("requests.json"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(QJsonDocument(requests).toJson());
    f.close();
    QProcess p;
    // The script gets the transport arguments and the request file. Each non-empty stdout line is
    // parsed as one reply object. A timeout, or a file that cannot be written, returns an empty
    // list that callers' size checks catch.
    p.start(systemPython(), QStringList{QStringLiteral(SIM_CLIENT_SCRIPT)} + transport + QStringList{f.fileName()});
    if (!p.waitForFinished(30000))
        return {};
    QVector<QJsonObject> out;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            out << QJsonDocument::fromJson(line).object();
    }
    return out;
}

QJsonObject read(int slave, int fc, int reg, int count)
{
    return QJsonObject{{"slave", slave}, {"fc", fc}, {"reg", reg}, {"count", count}};
}

QVector<int> values(const QJsonObject &reply)
{
    QVector<int> v;
    for (const QJsonValue &x : reply.value("values").toArray())
        v << x.toInt();
    return v;
}

// The first x-axis key must be 0.0 and each later key strictly larger. Wall-clock time keys must
// not go down unless the caller says the clock was moved.
void verifyKeysRise(const OscUnitDev &dev, bool wallClockRuns = true)
{
    const OscSamples s = dev.samplesRange(0, dev.sampleCount());
    QVERIFY(s.size() > 0);
    QCOMPARE(s.xaxis2Key(0), 0.0);
    for (int i = 1; i < s.size(); ++i) {
        // The failing index is put in the message.
        QVERIFY2(s.xaxis2Key(i) > s.xaxis2Key(i - 1), qPrintable(QString::number(i)));
        QVERIFY(!wallClockRuns || s.timeKey(i) >= s.timeKey(i - 1));
    }
}

} // namespace

class TstOscSampling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordingHoldsOneSamplePerRound();
    void unitsOnOneSerialLine();
    void failedBlockEndsTheRound();
    void removalMidRecording();
    void restartWhileLateReplyHoldsTheRound();
    void restartWaitIsBounded();
    void clockSetBackKeepsPace();

private:
    // A fresh directory per test holds the written description files and the simulator's request
    // log.
    std::unique_ptr<QTemporaryDir> m_dir;
    SimulatorRunner m_sim;
    QString m_log;
};

void TstOscSampling::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_log = m_dir->filePath("requests.log");
}

void TstOscSampling::cleanup()
{
    // Units are locals of each test and are already torn down when the simulator stops here.
    m_sim.stop();
}

void TstOscSampling::recordingHoldsOneSamplePerRound()
{
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu", "--frozen",
                          "--log", m_log}),
             qPrintable(m_sim.errorText()));
    auto unit = tcpUnit(m_sim.unit(1), kSampleCsv, 20);
    QVERIFY(unit);
    QSignalSpy display(unit->dev.get(), &OscUnitDev::vxOscsigSendForDisplay);
    QVERIFY(unit->start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->dev->sampleCount() >= 15, 10000);
    unit->stop();

    const int n = unit->dev->sampleCount();
    // Each round reads two blocks, 13 words at 31001 and 7 at 31101. So n samples need exactly n
    // of each and 2n lines in all, with no retries or extra requests. QTRY allows for the log
    // trailing the stop.
    QTRY_COMPARE(logCount(m_log, "fc=4 reg=31001 count=13 outcome=ok"), n);
    QCOMPARE(logCount(m_log, "fc=4 reg=31101 count=7 outcome=ok"), n);
    QCOMPARE(logLines(m_log).size(), 2 * n);
    QTRY_COMPARE(display.count(), n);
    verifyKeysRise(*unit->dev);
    QCOMPARE(unit->dev->failedCycles(), 0);
    // Rounds start one interval apart at the least. A key is taken when its
    // round's reads end, so the first round's read time (under one interval,
    // or the next round would have waited a pause after it) may shorten the
    // span by up to one interval.
    QVERIFY2(unit->dev->xaxis2Key(n - 1) >= (n - 2) * 0.020 - 0.002,
             qPrintable(QString::number(unit->dev->xaxis2Key(n - 1))));

    const QVector<QJsonObject> r = pymodbus(
        {"--tcp", m_sim.unit(1).tcpHost, QString::number(m_sim.unit(1).tcpPort)},
        QJsonArray{read(1, 4, 31001, 13), read(1, 4, 31101, 7)}, *m_dir);
    QCOMPARE(r.size(), 2);
    // After the stop, an independent client's 13 + 7 words must equal the last sample's 20 words.
    QCOMPARE(lastWords(*unit->dev), values(r.at(0)) + values(r.at(1)));
    // One text per word of the sample.
    QCOMPARE(unit->dev->latestValueTexts().size(), 20);   // no trip texts missing
}

void TstOscSampling::unitsOnOneSerialLine()
{
    // Two units answer on one line; each has a reference value of its own.
    const QString csv = write(QDir(m_dir->path()), "line.csv",
                              tripSection() + recordSection({{31001, 13}, {46005, 1}}));
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "2", "--no-tcp", "--rtu-line",
                          "--frozen", "--log", m_log}),
             qPrintable(m_sim.errorText()));
    const QStringList line{"--rtu", m_sim.linePty()};
    // Distinct values at 46005 for slaves 1 and 2, so a reply credited to the wrong unit shows in
    // the last word.
    const QVector<QJsonObject> written =
        pymodbus(line,
                 QJsonArray{QJsonObject{{"slave", 1}, {"fc", 6}, {"reg", 46005}, {"values", QJsonArray{7500}}},
                            QJsonObject{{"slave", 2}, {"fc", 6}, {"reg", 46005}, {"values", QJsonArray{2500}}}},
                 *m_dir);
    QCOMPARE(written.size(), 2);
    QVERIFY(written.at(0).value("ok").toBool() && written.at(1).value("ok").toBool());

    // Kept outside the block so the comparison can run after the master has closed the line.
    QVector<int> seen[2];

    {
        VxCommModbusMaster master(VxCommRS485);
        QCOMPARE(master.VxCommOpenSerialPort(m_sim.linePty(), 19200, "N,8,1"), 1);
        master.VxCommSetUnitInfo("1", "connect", 1);
        master.VxCommSetUnitInfo("2", "connect", 1);
        master.VxCommSetDelay(0);
        // Declared after the shared master, so both units are destroyed before it at the end of
        // the block.
        SamplingUnit units[2];
        for (int i = 0; i < 2; ++i) {
            units[i].dev = std::make_unique<OscUnitDev>(unitInfo(csv, QString::number(i + 1), "RS485"), i, 0);
            QVERIFY(units[i].dev->isCsvValid());
            units[i].worker =
                std::make_unique<importfileThread>(&master, i + 1, units[i].dev.get(), 100, ImportOscSampling);
        }
        for (SamplingUnit &u : units)
            QVERIFY(u.start());
        QTRY_VERIFY_WITH_TIMEOUT(units[0].dev->sampleCount() >= 6 && units[1].dev->sampleCount() >= 6, 15000);
        for (SamplingUnit &u : units)
            u.stop();

        for (int i = 0; i < 2; ++i) {
            const OscUnitDev &dev = *units[i].dev;
            const QString id = QStringLiteral(" id=%1 ").arg(i + 1);
            // Per unit id, the test expects 46005 read with fc 3 and 31001 with fc 4, each once
            // per sample.
            QTRY_COMPARE(logLines(m_log).filter(id).filter("fc=3 reg=46005 count=1 outcome=ok").size(), dev.sampleCount());
            QCOMPARE(logLines(m_log).filter(id).filter("fc=4 reg=31001 count=13 outcome=ok").size(), dev.sampleCount());
            QCOMPARE(dev.failedCycles(), 0);
            verifyKeysRise(dev);
            seen[i] = lastWords(dev);
            QCOMPARE(seen[i].size(), 14);
            QCOMPARE(seen[i].last(), i == 0 ? 7500 : 2500);
        }
    }
    // With our master closed, pymodbus reads the same words per unit.
    const QVector<QJsonObject> r = pymodbus(line, QJsonArray{read(1, 4, 31001, 13), read(2, 4, 31001, 13)}, *m_dir);
    QCOMPARE(r.size(), 2);
    // mid(0, 13) drops the 46005 word that the pymodbus read does not cover.
    QCOMPARE(values(r.at(0)), seen[0].mid(0, 13));
    QCOMPARE(values(r.at(1)), seen[1].mid(0, 13));
}

void TstOscSampling::failedBlockEndsTheRound()
{
    // Three blocks; the fault below makes only the middle one (31007) answer with exception 4.
    const QString csv = write(QDir(m_dir->path()), "three.csv",
                              tripSection() + recordSection({{31001, 6}, {31007, 7}, {31101, 7}}));
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu", "--frozen",
                          "--log", m_log, "--fault", "exception=4,reg=31007"}),
             qPrintable(m_sim.errorText()));
    auto unit = tcpUnit(m_sim.unit(1), csv, 20);
    QVERIFY(unit);
    QVERIFY(unit->dev->isCsvValid());
    QVERIFY(unit->start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->dev->sampleCount() >= 5, 10000);
    unit->stop();

    const int n = unit->dev->sampleCount();
    // Each round reads 31001 successfully, gets the exception at 31007, and never asks for 31101.
    // The failed block ends the round.
    QTRY_COMPARE(logCount(m_log, "reg=31007 count=7 outcome=exception:4"), n);
    QCOMPARE(logCount(m_log, "reg=31001 count=6 outcome=ok"), n);
    QCOMPARE(logCount(m_log, "reg=31101"), 0);
    // No round was whole: every sample is a fill, and nothing good came to repeat.
    const OscSamples s = unit->dev->samplesRange(0, n);
    for (int i = 0; i < n; ++i)
        QVERIFY(s.isZeroFilled(i));
    QCOMPARE(unit->dev->firstXaxisValue(), 0.0);
}

void TstOscSampling::removalMidRecording()
{
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "4", "--no-rtu", "--log",
                          m_log}),
             qPrintable(m_sim.errorText()));
    std::vector<std::unique_ptr<SamplingUnit>> units;
    for (int u = 1; u <= 4; ++u) {
        units.push_back(tcpUnit(m_sim.unit(u), kSampleCsv, 10));
        QVERIFY(units.back());
    }
    for (auto &u : units)
        QVERIFY(u->start());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(units.begin(), units.end(),
                                         [](const auto &u) { return u->dev->sampleCount() >= 10; }),
                             15000);

    // The removal order of the program: flag, wait for the thread, then the device.
    SamplingUnit &gone = *units[1];
    QElapsedTimer timer;
    timer.start();
    gone.worker->deviceRemoved();
    QVERIFY(gone.worker->wait(5000));
    // Within an interval plus one request's time-out (connect or reply).
    QVERIFY2(timer.elapsed() < 10 + 1000 + 500, qPrintable(QString::number(timer.elapsed())));
    const int goneSamples = gone.dev->sampleCount();
    // Worker before device, matching the program's removal order.
    gone.worker.reset();
    gone.dev.reset();

    const QString goneUnit = QStringLiteral(" unit=2 ");
    // The removed unit's request count must stay fixed over the next 300 ms. Meanwhile, each
    // remaining unit must gain more than 3 samples, so the removal stalls neither the line nor the
    // others.
    const int goneRequests = logCount(m_log, goneUnit);
    QVector<int> before;
    for (int i : {0, 2, 3})
        before << units[i]->dev->sampleCount();
    QTest::qWait(300);
    QCOMPARE(logCount(m_log, goneUnit), goneRequests);
    int k = 0;
    for (int i : {0, 2, 3})
        QVERIFY(units[i]->dev->sampleCount() > before.at(k++) + 3);
    QVERIFY(goneSamples >= 10);
    for (int i : {0, 2, 3})
        units[i]->stop();
}

void TstOscSampling::restartWhileLateReplyHoldsTheRound()
{
    // The second block answers late every time, so a stop nearly always
    // meets a round that still waits for it.
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu", "--fault",
                          "late=40,reg=31101"}),
             qPrintable(m_sim.errorText()));
    auto unit = tcpUnit(m_sim.unit(1), kSampleCsv, 10);
    QVERIFY(unit);
    for (int round = 0; round < 50; ++round) {
        QVERIFY(unit->worker->Clear());
        QCOMPARE(unit->dev->sampleCount(), 0);
        // Integer division truncates to whole seconds before conversion: 1234567 ms gives 1234.0.
        // A first sample stamped within that same second still passes.
        const double started = double(QDateTime::currentMSecsSinceEpoch() / 1000);
        QVERIFY(unit->worker->threadStart());
        QTRY_VERIFY_WITH_TIMEOUT(unit->dev->sampleCount() >= 1, 5000);
        // Waits 0, 15 and 30 ms in turn so the stop lands at different points of the late round.
        QTest::qWait(round % 3 * 15);
        // No wait follows. The next pass's Clear must cope with the still-running round and then
        // leave no samples from this run.
        unit->worker->setStop();
        QCOMPARE(unit->dev->xaxis2Key(0), 0.0);
        QVERIFY(unit->dev->sampleValue(0) >= started);
    }
    QVERIFY(unit->worker->wait(5000));
    verifyKeysRise(*unit->dev);
}

void TstOscSampling::restartWaitIsBounded()
{
    // A message delay longer than the wait keeps the last round busy.
    const QString csv = write(QDir(m_dir->path()), "one.csv", tripSection() + recordSection({{31001, 2}}));
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu", "--log", m_log}),
             qPrintable(m_sim.errorText()));
    // The delay exceeds Clear's wait by 800 ms, so the round in flight outlasts it.
    auto unit = tcpUnit(m_sim.unit(1), csv, 10, importfileThread::SamplingEndWaitMs + 800);
    QVERIFY(unit);
    // A sample present before the run; the refused Clear must leave it in place.
    unit->dev->processSample(words({1, 2}), true);   // something the clear must keep
    QSignalSpy busy(unit->worker.get(), &importfileThread::vxOscSigPreviousRunBusy);
    QVERIFY(unit->worker->threadStart());
    QTRY_COMPARE_WITH_TIMEOUT(logCount(m_log, "reg=31001 count=2"), 1, 5000);   // the round's request is out
    QElapsedTimer timer;
    timer.start();
    // Clear gives up after about SamplingEndWaitMs (100 ms slack allowed) and signals the busy run
    // once. Once the run has ended, Clear succeeds and empties the samples.
    QVERIFY(!unit->worker->Clear());
    QVERIFY(timer.elapsed() >= importfileThread::SamplingEndWaitMs - 100);
    QCOMPARE(busy.count(), 1);
    QCOMPARE(unit->dev->sampleCount(), 1);
    QVERIFY(unit->worker->wait(10000));
    QVERIFY(unit->worker->Clear());
    QCOMPARE(unit->dev->sampleCount(), 0);
}

void TstOscSampling::clockSetBackKeepsPace()
{
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu"}),
             qPrintable(m_sim.errorText()));
    auto unit = tcpUnit(m_sim.unit(1), kSampleCsv, 50);
    QVERIFY(unit);
    QVERIFY(unit->start());
    QTRY_VERIFY_WITH_TIMEOUT(unit->dev->sampleCount() >= 5, 10000);
    const int before = unit->dev->sampleCount();
    // Every wall-clock read now returns an hour behind; the empty source restores the real clock.
    VxClock::setSource([] { return QDateTime::currentDateTime().addSecs(-3600); });
    QTest::qWait(1000);
    const int after = unit->dev->sampleCount();
    unit->stop();
    VxClock::setSource({});

    // About 20 rounds in that second; far more than a stalled loop would make.
    QVERIFY2(after - before >= 8, qPrintable(QString::number(after - before)));
    verifyKeysRise(*unit->dev, false);
    const OscSamples s = unit->dev->samplesRange(0, unit->dev->sampleCount());
    for (int i = 1; i < s.size(); ++i)
        QVERIFY(s.xaxis2Key(i) - s.xaxis2Key(i - 1) < 1.0);
    // The wall clock still names the samples: an hour back after the change.
    int setBack = 0;
    for (int i = 1; i < s.size(); ++i)
        setBack += s.timeKey(i) <= s.timeKey(i - 1) - 3500 ? 1 : 0;
    QCOMPARE(setBack, 1);
}

QTEST_GUILESS_MAIN(TstOscSampling)
#include "tst_oscsampling.moc"
