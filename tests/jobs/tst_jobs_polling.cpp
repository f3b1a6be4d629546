// Operation-status and trip-log polling against the drive simulator: what
// they request, what reaches the model, and how they end.
#include "JobsTestUtil.h"
#include "VxDataPaths.h"

#include <QtTest>

using namespace JobsTest;

namespace {

// Path built from the compile-time data directory; every test of this class loads the same sample
// table into a fresh model.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");

} // namespace

// All tests share one simulator started in initTestCase and one request log, so each test takes
// its own log mark and checks only the requests logged after it.
class TstJobsPolling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void statusPollReadsMenu7AndFollowsTheDrive();
    void tripLogPollReadsTheTripBlocks();
    void lostConnectionEndsThePoll_data();
    void lostConnectionEndsThePoll();

private:
    QTemporaryDir m_dir;
    SimulatorRunner m_sim;
    QString m_log;
};

// The base directory is set before the simulator starts. The simulator runs one unit over TCP only
// (--no-rtu) and logs each request to m_log, which requestLines filters by unit.
void TstJobsPolling::initTestCase()
{
    QVERIFY(m_dir.isValid());
    VxDataPaths::setBaseDir(QStringLiteral(VELKOR_DATA_DIR));
    m_log = m_dir.filePath("requests.log");
    // Live values move: the status poll has something to follow.
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "1", "--no-rtu", "--log", m_log},
                         30, 30000),
             qPrintable(m_sim.errorText()));
}

void TstJobsPolling::cleanupTestCase()
{
    m_sim.stop();
}

void TstJobsPolling::statusPollReadsMenu7AndFollowsTheDrive()
{
    auto model = connectedModel(kSampleCsv);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), "tcp", &id);
    QVERIFY(master);
    // Taken before the worker starts, so requests from earlier tests in the same log are not
    // counted.
    const qint64 mark = logMark(m_log);
    bool foreignThread = false;
    // A direct connection runs the lambda in the emitting thread. The flag therefore records any
    // model change made from a thread other than the model's own, which would mean the worker
    // wrote to the model without going through the user-interface thread.
    connect(model.get(), &QAbstractItemModel::dataChanged, model.get(),
            [&] { foreignThread = foreignThread || QThread::currentThread() != model->thread(); },
            Qt::DirectConnection);

    importfileThread worker(master.get(), id, model.get(), ImportOprStatusPolling, false, false);
    SignalLog log(&worker);
    worker.start();
    // A live value of menu 71 changes from pass to pass.
    TreeItem *live = byCode(*model, "711");
    QVERIFY(live);
    // QTRY handles events while it waits, so model updates posted by the worker are applied here.
    // The first wait needs one pass; the second needs a later pass with a different value.
    QTRY_VERIFY_WITH_TIMEOUT(!live->data(8).toString().isEmpty(), 10000);
    const QString first = live->data(8).toString();
    QTRY_VERIFY_WITH_TIMEOUT(live->data(8).toString() != first, 10000);
    worker.setKeepRunning(false);
    QVERIFY(worker.wait(5000));
    drainEvents();
    // A poll stopped by clearing the flag emits none of the logged signals: no range, progress,
    // close or enable.
    QVERIFY(log.events.isEmpty());
    QVERIFY(!foreignThread);

    // Only blocks that start at a parameter of menu 7.
    QMap<int, QString> menuOf;
    // Maps each table-backed item's register address to its menu code. Addresses missing from the
    // map give an empty code, which fails the startsWith('7') check below.
    for (TreeItem *item : items(*model))
        if (item->ModbusTable() != 0)
            menuOf.insert(item->ModbusAddress(), item->data(0).toString());
    const QStringList lines = requestLines(m_log, 1, mark);
    // For example, two blocks read in each of two passes give four lines.
    QVERIFY(lines.size() >= 4);
    QSet<QString> blocks;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = QRegularExpression("^fc=\\d+ reg=(\\d+) count=\\d+ outcome=ok$").match(line);
        QVERIFY2(m.hasMatch() && menuOf.value(m.captured(1).toInt()).startsWith('7'), qPrintable(line));
        blocks.insert(menuOf.value(m.captured(1).toInt()));
    }
    QVERIFY(blocks.contains("711"));
    QVERIFY(blocks.contains("721"));
}

void TstJobsPolling::tripLogPollReadsTheTripBlocks()
{
    auto model = connectedModel(kSampleCsv);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), "tcp", &id);
    ResendCount resends(master.get());
    const qint64 mark = logMark(m_log);
    importfileThread worker(master.get(), id, model.get(), ImportTripLogPolling, false, false);
    SignalLog log(&worker);
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(requestLines(m_log, 1, mark).size() >= 9, 10000);
    // A cleared flag ends the poll after its pass.
    worker.setKeepRunning(false);
    QVERIFY(worker.wait(5000));
    drainEvents();
    QVERIFY(log.events.isEmpty());

    QStringList expected;
    // Nine blocks 20 registers apart, each read with fc=4 and 15 registers: 32001, 32021, …,
    // 32161.
    for (int n = 1; n <= 9; ++n)
        expected << QStringLiteral("fc=4 reg=%1 count=15 outcome=ok").arg(32001 + 20 * (n - 1));
    bool consistent = false;
    const QStringList lines = sentOnce(requestLines(m_log, 1, mark), resends, &consistent);
    QVERIFY(consistent);
    // Only whole passes: the cleared flag stops the poll at the end of a pass, never part way
    // through.
    QCOMPARE(lines.size() % 9, 0);
    QCOMPARE(lines.mid(0, 9), expected);

    // The trip code of entry 1 is the peer's word, decoded into the model.
    const QMap<int, int> words = peerRead(peerArgs(m_sim.unit(1), "tcp"), {32001}, 1);
    TreeItem *entry = byCode(*model, "81");
    QVERIFY(entry);
    // The -1 default makes a failed peer read fail the comparison.
    QCOMPARE(entry->data(8).toInt(), words.value(32001, -1));
}

void TstJobsPolling::lostConnectionEndsThePoll_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("continueOnFault");
    // Both settings of continueOnFault are run for the status poll, so a lost link ends it even
    // when faults are tolerated.
    QTest::newRow("status poll") << int(ImportOprStatusPolling) << false;
    QTest::newRow("status poll, continue despite faults") << int(ImportOprStatusPolling) << true;
    QTest::newRow("trip-log poll") << int(ImportTripLogPolling) << true;
}

void TstJobsPolling::lostConnectionEndsThePoll()
{
    QFETCH(int, job);
    QFETCH(bool, continueOnFault);
    auto model = connectedModel(kSampleCsv);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), "tcp", &id);
    const qint64 mark = logMark(m_log);
    importfileThread worker(master.get(), id, model.get(), job, continueOnFault, false);
    SignalLog log(&worker);
    worker.start();
    // At least two requests in the log shows the poll is running before the link goes.
    QTRY_VERIFY_WITH_TIMEOUT(requestLines(m_log, 1, mark).size() >= 2, 10000);
    master->VxCommSetUnitInfo(QString::number(id), QStringLiteral("disconnect"), 0);
    QVERIFY(worker.wait(5000));
    drainEvents();
    // Exactly one event: the error, with no close or enable.
    QCOMPARE(log.events, QStringList({"error Error|Connection Lost"}));
    const int sent = requestLines(m_log, 1, mark).size();
    // The count taken after the worker ended must not grow, which shows no request is sent after
    // the job stops.
    QTest::qWait(50);
    QCOMPARE(requestLines(m_log, 1, mark).size(), sent);
}

QTEST_MAIN(TstJobsPolling)
#include "tst_jobs_polling.moc"
