// The drive job worker without a wire: its flags, codes without a job, the
// words it makes of write-list values, and stops that do not wait out a pause.
#include "JobsTestUtil.h"

#include <QtTest>

using namespace JobsTest;

// Each slot pairs with a `_data` table. The rows drive the job worker through its static word
// builder, its flag setters, runs without a job, and the TCP and RS485 construction paths, without
// any drive on the other end.
class TstJobsWorker : public QObject
{
    Q_OBJECT

private slots:
    void writeWords_data();
    void writeWords();
    void flags_data();
    void flags();
    void codesWithoutJob_data();
    void codesWithoutJob();
    void stopWakesThePause_data();
    void stopWakesThePause();
    void addUnitOverTcpKeepsNoMaster();
};

void TstJobsWorker::writeWords_data()
{
    // Columns: the write-list value, the register count asked for, whether writeWords must
    // succeed, and the expected words held as ints. A negative part folds into 16 bits as two's
    // complement, so "-25" becomes 65536 - 25 = 65511 = 0xFFE7.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("words");
    QTest::newRow("three parts, three registers") << QVariant("12:0:7") << 3 << true << QList<int>{12, 0, 7};
    // Parts beyond the count are dropped rather than refused: "12:0:7" with count 2 yields only 12
    // and 0.
    QTest::newRow("three parts, two registers") << QVariant("12:0:7") << 2 << true << QList<int>{12, 0};
    QTest::newRow("edited signed value") << QVariant("-25") << 1 << true << QList<int>{0xFFE7};
    QTest::newRow("lowest signed") << QVariant("-32768") << 1 << true << QList<int>{0x8000};
    QTest::newRow("highest unsigned") << QVariant("65535") << 1 << true << QList<int>{0xFFFF};
    // A plain number variant with count 0 still gives its single word.
    QTest::newRow("number variant, count 0") << QVariant(300) << 0 << true << QList<int>{300};
    QTest::newRow("signed part of several") << QVariant("1:-1") << 2 << true << QList<int>{1, 0xFFFF};
    QTest::newRow("beyond 16 bits") << QVariant("65536") << 1 << false << QList<int>{};
    QTest::newRow("below signed range") << QVariant("-32769") << 1 << false << QList<int>{};
    QTest::newRow("not a number") << QVariant("abc") << 1 << false << QList<int>{};
    QTest::newRow("fraction") << QVariant("1.5") << 1 << false << QList<int>{};
    QTest::newRow("empty") << QVariant("") << 1 << false << QList<int>{};
    QTest::newRow("bad middle part") << QVariant("1:x:3") << 3 << false << QList<int>{};
    // Fewer parts than the count is a failure, not a short list.
    QTest::newRow("part missing") << QVariant("1:2") << 3 << false << QList<int>{};
    // 125 parts with count 124 must fail, while the last row passes with 123. That pins 123 words
    // as the largest write accepted.
    QTest::newRow("more registers than a write carries") << QVariant(QString("1:").repeated(124) + "1") << 124
                                                         << false << QList<int>{};
    QStringList many;
    QList<int> manyWords;
    for (int j = 0; j < 123; ++j) {
        many << QString::number(j);
        manyWords << j;
    }
    QTest::newRow("123 registers") << QVariant(many.join(':')) << 123 << true << manyWords;
}

void TstJobsWorker::writeWords()
{
    QFETCH(QVariant, value);
    QFETCH(int, count);
    QFETCH(bool, ok);
    QFETCH(QList<int>, words);
    QVector<quint16> out;
    // `out` is checked only when the call succeeds; on failure its contents are left unexamined.
    QCOMPARE(importfileThread::writeWords(value, count, &out), ok);
    if (!ok)
        return;
    QList<int> got;
    // Widens each quint16 to int so the list compares against the table's `QList<int>`.
    for (quint16 w : out)
        got << w;
    QCOMPARE(got, words);
}

void TstJobsWorker::flags_data()
{
    QTest::addColumn<bool>("finalSetting");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("keepsRunning");
    QTest::addColumn<bool>("removed");
    // Each operation runs once for a worker built with the final setting off and once with it on.
    // With the setting on, clearing keep-running leaves keepsRunning true. With it on, a removal
    // leaves isRemoved false. Cancel clears keepsRunning and leaves isRemoved false in both cases.
    for (bool final : {false, true}) {
        const char *kind = final ? "final command: " : "other worker: ";
        QTest::addRow("%skeep running cleared", kind) << final << "keepRunning" << final << false;
        QTest::addRow("%sunit removed", kind) << final << "removed" << true << !final;
        QTest::addRow("%scancel", kind) << final << "cancel" << false << false;
    }
}

void TstJobsWorker::flags()
{
    QFETCH(bool, finalSetting);
    QFETCH(QString, operation);
    QFETCH(bool, keepsRunning);
    QFETCH(bool, removed);
    VxCommModbusMaster master(VxCommTcpIp);
    // The null pointer is cast so the ControlModule constructor is chosen. The slave address 3 and
    // the job code are read back below to show no operation disturbs them.
    importfileThread worker(&master, 3, static_cast<ControlModule *>(nullptr), ImportReferenceSource, 2,
                            finalSetting);
    if (operation == "keepRunning")
        worker.setKeepRunning(false);
    else if (operation == "removed")
        worker.deviceRemoved();
    else
        worker.CancelbtnSlotClicked();
    QCOMPARE(worker.keepsRunning(), keepsRunning);
    QCOMPARE(worker.isRemoved(), removed);
    QCOMPARE(worker.slaveAddress(), 3);
    QCOMPARE(worker.modbusMaster(), &master);
    QCOMPARE(worker.jobCode(), int(ImportReferenceSource));
}

void TstJobsWorker::codesWithoutJob_data()
{
    QTest::addColumn<int>("code");
    // None of these codes names a job: -1, gaps between jobs, and a far value.
    for (int code : {-1, 10, 15, 21, 1000})
        QTest::addRow("code %d", code) << code;
}

void TstJobsWorker::codesWithoutJob()
{
    QFETCH(int, code);
    VxCommModbusMaster master(VxCommTcpIp);
    TreeModel *noModel = nullptr;
    // The typed null selects the TreeModel constructor. Without a model, the run must still end on
    // its own.
    importfileThread worker(&master, 1, noModel, code, false, false);
    SignalLog log(&worker);
    QVERIFY(!worker.isFinished());
    QVERIFY(runToEnd(worker, 5000));
    QVERIFY(worker.isFinished());
    // An unknown code must end the thread within 5 s without emitting any signal.
    QVERIFY(log.events.isEmpty());
}

void TstJobsWorker::stopWakesThePause_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("keep running cleared") << "keepRunning";
    QTest::newRow("unit removed") << "removed";
}

void TstJobsWorker::stopWakesThePause()
{
    QFETCH(QString, how);
    // The fixture has no trip-log group: the trip-log poll only pauses, 1 s per pass.
    auto model = connectedModel(QStringLiteral(VELKOR_FIXTURES_DIR "/jobs/csv_file/JBXV1.00_UTF8.csv"));
    VxCommModbusMaster master(VxCommTcpIp);
    importfileThread worker(&master, 1, model.get(), ImportTripLogPolling, false, false);
    SignalLog log(&worker);
    worker.start();
    // A false wait(100) proves the thread is still inside its pause before the stop is requested.
    QVERIFY(!worker.wait(100));
    if (how == "keepRunning")
        worker.setKeepRunning(false);
    else
        worker.deviceRemoved();
    // Well before the pass's pause of 1000 ms could have run out.
    QVERIFY(worker.wait(700));
    // Delivers any signals the thread queued before it ended, so an empty log means none were
    // sent.
    drainEvents();
    QVERIFY(log.events.isEmpty());
}

void TstJobsWorker::addUnitOverTcpKeepsNoMaster()
{
    VxCommModbusMaster master(VxCommRS232);
    const QStringList info{"7", "", "", "TCPIP"};
    // Entry 0 of the unit record gives the slave address and entry 3 the interface. With "TCPIP"
    // the shared serial master passed in is not kept; with "RS485" it is.
    importfileThread tcp(ImportAddUnit, &master, info, 1, QString(), false, nullptr);
    QCOMPARE(tcp.modbusMaster(), static_cast<VxCommModbusMaster *>(nullptr));
    QCOMPARE(tcp.slaveAddress(), 7);
    const QStringList serial{"12", "", "", "RS485"};
    importfileThread rs485(ImportAddUnit, &master, serial, 1, QString(), false, nullptr);
    QCOMPARE(rs485.modbusMaster(), &master);
    QCOMPARE(rs485.slaveAddress(), 12);
}

QTEST_MAIN(TstJobsWorker)
#include "tst_jobs_worker.moc"
