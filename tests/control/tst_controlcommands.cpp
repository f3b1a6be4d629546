// The control-panel commands and the control-status poller against the drive
// simulator: what lands in the drive's coils and registers, read back by
// pymodbus and libmodbus, and what the jobs report.
#include "ControlModule.h"
#include "ControlTestUtil.h"

#include <atomic>

using namespace ControlTest;

namespace {

using Reports = QList<QStringList>;

// Converts each captured emission into a (title, text) pair from its first two arguments, in the
// order the signals were emitted; an empty spy gives an empty list.
Reports reportsOf(const QSignalSpy &spy)
{
    Reports reports;
    for (const QList<QVariant> &args : spy)
        reports << QStringList{args.value(0).toString(), args.value(1).toString()};
    return reports;
}

// Counts the poller's cycles in its own thread; the spies are read only
// after the worker has ended.
void countUpdates(importfileThread &poller, std::atomic<int> &count)
{
    // DirectConnection runs the lambda in the thread that emits, which is the poller's own thread,
    // so the count is atomic: the test thread reads it through QTRY while the worker is still
    // incrementing it.
    QObject::connect(&poller, &importfileThread::vxCtrlUpdate, &poller, [&count] { ++count; },
                     Qt::DirectConnection);
}

} // namespace

// All tests share one simulated unit, one connected master and one module built from the fixture;
// init resets the fault rules and the request log before each test so every test sees only its own
// traffic.
class TstControlCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runCommandsDriveTheMotor_data();
    void runCommandsDriveTheMotor();
    void sources_data();
    void sources();
    void sourceModesOutsideTheChoices_data();
    void sourceModesOutsideTheChoices();
    void referenceValue_data();
    void referenceValue();
    void failuresAreReported_data();
    void failuresAreReported();
    void optionCheck_data();
    void optionCheck();
    void pollingStoresTheDriveState();
    void pollingAUnitThatIsNotConnected();

private:
    // Runs job on unit 1 through master; the reports it sent as (title, text).
    Reports run(VxCommModbusMaster *master, ControlModule *module, int job, int argument = 0,
                QStringList *option = nullptr);

    // Members are destroyed in reverse order, so the module, the master and then the drive (with
    // its simulator and libmodbus client) go before this directory and the log and fault files
    // inside it.
    QTemporaryDir m_dir;
    Drive m_drive;
    std::unique_ptr<VxCommModbusMaster> m_master;
    std::unique_ptr<ControlModule> m_module;
};

void TstControlCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_drive.start(m_dir, 20));
    // master() returns null when the TCP connection fails, and the QVERIFY below stops the whole
    // test case in that case.
    m_master = m_drive.master();
    QVERIFY(m_master);
    m_module = std::make_unique<ControlModule>(fixtureFile());
}

void TstControlCommands::init()
{
    // An empty rule text clears every fault, and setFaults waits until the simulator has read the
    // file again.
    QVERIFY(m_drive.setFaults(QString()));
    // Advances the log offset past everything logged so far; the result is discarded.
    m_drive.newRequests();
}

Reports TstControlCommands::run(VxCommModbusMaster *master, ControlModule *module, int job, int argument,
                                QStringList *option)
{
    // The spies are attached before the worker starts, so no emission is missed; runToEnd flushes
    // posted events so that queued emissions reach them.
    importfileThread worker(master, 1, module, job, argument, false);
    QSignalSpy errors(&worker, &importfileThread::ImportThreadSigErrorMsg);
    QSignalSpy options(&worker, &importfileThread::OptionFoundSignal);
    if (!runToEnd(worker))
        return {{"worker did not end"}};
    // Only the first OptionFoundSignal is kept; option stays untouched when there is none.
    if (option && !options.isEmpty())
        *option = QStringList{options.first().value(0).toString(), options.first().value(1).toString()};
    return reportsOf(errors);
}

void TstControlCommands::runCommandsDriveTheMotor_data()
{
    QTest::addColumn<int>("job");
    // Expected values of coils 1 to 4 after the job. Each row sets exactly one of the first three
    // coils.
    QTest::addColumn<QList<int>>("coils");
    QTest::addColumn<int>("direction");   // sign of the motor speed once it follows
    QTest::newRow("run forward") << int(ImportRunForward) << QList<int>{1, 0, 0, 0} << 1;
    QTest::newRow("run reverse") << int(ImportRunReverse) << QList<int>{0, 1, 0, 0} << -1;
    QTest::newRow("stop") << int(ImportStop) << QList<int>{0, 0, 1, 0} << 0;
}

void TstControlCommands::runCommandsDriveTheMotor()
{
    QFETCH(int, job);
    QFETCH(QList<int>, coils);
    QFETCH(int, direction);
    // A nonzero reference is needed so that the motor has a speed to follow. The fixture's full
    // scale for 40103 is 10000, so 5000 is half of it.
    QVERIFY(m_drive.setHolding(40103, 5000));   // reference 50 %
    // Drops the libmodbus write just made, so that only the job's own requests are compared below.
    m_drive.newRequests();
    QCOMPARE(run(m_master.get(), m_module.get(), job), Reports());
    // One write of the four command coils.
    QCOMPARE(m_drive.newRequests(), QStringList{"fc=15 reg=1 count=4"});
    // Reads the coils back through pymodbus (function 1, coils 1 to 4), independently of both the
    // master and libmodbus.
    const QVector<QJsonObject> read = m_drive.pymodbus({readRequest(1, 1, 4)}, m_dir);
    QCOMPARE(read.size(), 1);
    QCOMPARE(valuesOf(read.at(0)), coils);
    // The simulated motor follows: its speed signal takes the command's sign.
    auto speedSign = [&] {
        // The register is read unsigned and reinterpreted as signed 16-bit; for example, 0xFFF6
        // becomes -10, which gives a sign of -1.
        const int speed = int(qint16(quint16(m_drive.input(30050))));
        return speed > 0 ? 1 : speed < 0 ? -1 : 0;
    };
    // The simulated motor takes time to respond, so the sign is polled for up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(speedSign(), direction, 10000);
}

void TstControlCommands::sources_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QList<int>>("registers");   // from the source register on
    // Each of modes 0 to 3 gets a row for both jobs. Reference source writes one register with
    // function 6; run/stop source writes 40101 and 40102 with function 16, both set to the mode.
    for (int mode = 0; mode <= 3; ++mode) {
        QTest::addRow("reference source %d", mode)
            << int(ImportReferenceSource) << mode << "fc=6 reg=40100 count=1" << QList<int>{mode};
        QTest::addRow("run/stop source %d", mode)
            << int(ImportRunStopSource) << mode << "fc=16 reg=40101 count=2" << QList<int>{mode, mode};
    }
}

void TstControlCommands::sources()
{
    QFETCH(int, job);
    QFETCH(int, mode);
    QFETCH(QString, request);
    QFETCH(QList<int>, registers);
    QStringList option;
    QCOMPARE(run(m_master.get(), m_module.get(), job, mode, &option), Reports());
    QCOMPARE(m_drive.newRequests(), QStringList{request});
    // The readback starts at the same register that the row's request writes.
    const int first = job == ImportReferenceSource ? 40100 : 40101;
    const QVector<QJsonObject> read = m_drive.pymodbus({readRequest(3, first, registers.size())}, m_dir);
    QCOMPARE(read.size(), 1);
    QCOMPARE(valuesOf(read.at(0)), registers);
    // The reference source job tells the panel that the source was taken.
    if (job == ImportReferenceSource)
        QCOMPARE(option, (QStringList{"Ok", "Option is Available"}));
}

void TstControlCommands::sourceModesOutsideTheChoices_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("writeError");
    // Mode 4 lies above the range 0 to 3 and mode -1 below it. The expected texts include their
    // trailing space exactly.
    QTest::newRow("reference source 4") << int(ImportReferenceSource) << 4
                                        << "catchReferenceSourceSignal:Write Error ";
    QTest::newRow("run/stop source -1") << int(ImportRunStopSource) << -1 << "catchRunStopSourceSignal:Write Error ";
}

void TstControlCommands::sourceModesOutsideTheChoices()
{
    QFETCH(int, job);
    QFETCH(int, mode);
    QFETCH(QString, writeError);
    QStringList option;
    QCOMPARE(run(m_master.get(), m_module.get(), job, mode, &option), (Reports{{"Error", writeError}}));
    // A rejected mode is refused before anything is sent: the job gives no option report and the
    // simulator logs no request.
    QCOMPARE(option, QStringList());
    QCOMPARE(m_drive.newRequests(), QStringList());
}

void TstControlCommands::referenceValue_data()
{
    QTest::addColumn<int>("fullScale");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("word");
    // Each row pins the exact word written for a percent at a full scale. As their names note,
    // some rows expect one more than the plain proportion; for example, 50 % of 10000 gives 5001,
    // and 25 % of 16384 gives 4097.
    QTest::newRow("1000: 50 %") << 1000 << 50.0 << 500;
    QTest::newRow("1000: 50.5 %") << 1000 << 50.5 << 505;
    QTest::newRow("1000: 100 %") << 1000 << 100.0 << 1000;
    QTest::newRow("1000: 0.5 %") << 1000 << 0.5 << 5;
    QTest::newRow("1000: 7.25 %") << 1000 << 7.25 << 72;
    QTest::newRow("1000: 0 %") << 1000 << 0.0 << 0;
    QTest::newRow("10000: 50 % (the addition counts one unit)") << 10000 << 50.0 << 5001;
    QTest::newRow("10000: 5 %") << 10000 << 5.0 << 500;
    QTest::newRow("10000: 12.34 %") << 10000 << 12.34 << 1235;
    QTest::newRow("10000: 0.1234 %, four fraction digits") << 10000 << 0.1234 << 12;
    QTest::newRow("16384: 25 %") << 16384 << 25.0 << 4097;
    QTest::newRow("1000: 0.00001 %, exponent form") << 1000 << 0.00001 << 0;
}

void TstControlCommands::referenceValue()
{
    QFETCH(int, fullScale);
    QFETCH(double, percent);
    QFETCH(int, word);
    QFile fixture(fixtureFile());
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray text = fixture.readAll();
    // The replace only takes effect on an exact text match; if the fixture line differed, the copy
    // would keep a full scale of 10000.
    text.replace("REF_ADDRESS_MAXVALUE;40103;10000", "REF_ADDRESS_MAXVALUE;40103;" + QByteArray::number(fullScale));
    const QString path = m_dir.filePath(QStringLiteral("REFV1.00_UTF8.csv"));
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(text), text.size());
    copy.close();

    // A separate module reads the edited copy, so the shared m_module keeps the fixture's own
    // scale.
    ControlModule module(path);
    module.refValue = percent;
    // 0x5555 differs from every expected word, so a write that was skipped cannot pass.
    QVERIFY(m_drive.setHolding(40103, 0x5555));
    m_drive.newRequests();
    QCOMPARE(run(m_master.get(), &module, ImportReferenceValue), Reports());
    QCOMPARE(m_drive.newRequests(), QStringList{"fc=6 reg=40103 count=1"});
    QCOMPARE(m_drive.holding(40103), word);
}

void TstControlCommands::failuresAreReported_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("writeError");
    // Each fault rule targets the function code or register that its job writes. Note that the
    // reference value error text has no trailing space, unlike the others.
    QTest::newRow("run forward") << int(ImportRunForward) << 0 << "exception=4,fc=15"
                                 << "catchForwardButtonSignal:Write Error ";
    QTest::newRow("run reverse") << int(ImportRunReverse) << 0 << "exception=4,fc=15"
                                 << "catchBackButtonSignal:Write Error ";
    QTest::newRow("stop") << int(ImportStop) << 0 << "exception=4,fc=15" << "catchStopButtonSignal:Write Error ";
    QTest::newRow("reference source") << int(ImportReferenceSource) << 2 << "exception=3,reg=40100"
                                      << "catchReferenceSourceSignal:Write Error ";
    QTest::newRow("run/stop source") << int(ImportRunStopSource) << 2 << "exception=3,reg=40101"
                                     << "catchRunStopSourceSignal:Write Error ";
    QTest::newRow("reference value") << int(ImportReferenceValue) << 0 << "exception=3,reg=40103"
                                     << "catchRefValueSignal:Write Error";
}

void TstControlCommands::failuresAreReported()
{
    QFETCH(int, job);
    QFETCH(int, argument);
    QFETCH(QString, fault);
    QFETCH(QString, writeError);
    // Gives the reference value job a value to write in every row.
    m_module->refValue = 40.0;

    // A unit the master holds as not connected gets nothing and says so.
    auto offline = m_drive.master(false);
    QVERIFY(offline);
    QStringList option;
    QCOMPARE(run(offline.get(), m_module.get(), job, argument, &option),
             (Reports{{"Error", "Connection Lost"}}));
    QCOMPARE(option, QStringList());
    // A unit being removed gets nothing and no report.
    {
        importfileThread worker(m_master.get(), 1, m_module.get(), job, argument, false);
        QSignalSpy errors(&worker, &importfileThread::ImportThreadSigErrorMsg);
        QSignalSpy options(&worker, &importfileThread::OptionFoundSignal);
        // The removal is signalled before the worker starts; the worker then ends with no error
        // and no option.
        worker.deviceRemoved();
        QVERIFY(runToEnd(worker));
        QCOMPARE(errors.size() + options.size(), 0);
    }
    // Neither the offline run nor the removed unit sent anything to the simulator.
    QCOMPARE(m_drive.newRequests(), QStringList());

    // A refused write is reported once with the job's own text.
    QVERIFY(m_drive.setFaults(fault));
    QCOMPARE(run(m_master.get(), m_module.get(), job, argument, &option), (Reports{{"Error", writeError}}));
    QCOMPARE(option, QStringList());
    // The refused write reaches the simulator exactly once, so there is no retry.
    QCOMPARE(m_drive.newRequests().size(), 1);
}

void TstControlCommands::optionCheck_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("from Keyboard") << 1;
    QTest::newRow("from COM") << 2;
}

void TstControlCommands::optionCheck()
{
    QFETCH(int, before);
    // Seeds a reference source other than 3, so that restoring the old source is distinguishable
    // from leaving source 3 in place.
    QVERIFY(m_drive.setHolding(40100, before));
    m_drive.newRequests();

    // A unit with the option takes source 3; the check then puts the old one back.
    std::unique_ptr<importfileThread> check(importfileThread::createOptionCheck(m_master.get(), 1, m_module.get()));
    QSignalSpy options(check.get(), &importfileThread::OptionFoundSignal);
    QSignalSpy errors(check.get(), &importfileThread::ImportThreadSigErrorMsg);
    QVERIFY(runToEnd(*check));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(options.size(), 1);
    QCOMPARE(options.first().value(0).toString(), QString("Ok"));
    // The expected sequence is: read the old source, write source 3, then write the old source
    // back.
    QCOMPARE(m_drive.newRequests(),
             (QStringList{"fc=3 reg=40100 count=1", "fc=6 reg=40100 count=1", "fc=6 reg=40100 count=1"}));
    QCOMPARE(m_drive.holding(40100), before);

    // A unit without it refuses source 3: an error, and the source stays.
    QVERIFY(m_drive.setFaults("exception=3,fc=6,reg=40100"));
    check.reset(importfileThread::createOptionCheck(m_master.get(), 1, m_module.get()));
    QSignalSpy refused(check.get(), &importfileThread::ImportThreadSigErrorMsg);
    QSignalSpy noOption(check.get(), &importfileThread::OptionFoundSignal);
    QVERIFY(runToEnd(*check));
    QCOMPARE(reportsOf(refused), (Reports{{"Error", "catchReferenceSourceSignal:Write Error "}}));
    QCOMPARE(noOption.size(), 0);
    QVERIFY(m_drive.setFaults(QString()));
    // The source still holds the seeded value, because the refused write changed nothing.
    QCOMPARE(m_drive.holding(40100), before);

    // A unit that is not connected is not touched, and the check says so.
    auto offline = m_drive.master(false);
    check.reset(importfileThread::createOptionCheck(offline.get(), 1, m_module.get()));
    QSignalSpy lost(check.get(), &importfileThread::ImportThreadSigErrorMsg);
    QSignalSpy notFound(check.get(), &importfileThread::OptionFoundSignal);
    // Drops the requests made by libmodbus above, so the final comparison covers only this check.
    m_drive.newRequests();
    QVERIFY(runToEnd(*check));
    QCOMPARE(reportsOf(lost), (Reports{{"Error", "Connection Lost"}}));
    QCOMPARE(notFound.size(), 0);
    QCOMPARE(m_drive.newRequests(), QStringList());
}

void TstControlCommands::pollingStoresTheDriveState()
{
    // pymodbus puts the unit on reference source COM, run/stop source
    // Keyboard and the reverse pattern.
    const QVector<QJsonObject> written = m_drive.pymodbus(
        {writeRequest(6, 40100, {2}), writeRequest(16, 40101, {1, 1}), writeRequest(15, 1, {0, 1, 0, 0})}, m_dir);
    QCOMPARE(written.size(), 3);
    for (const QJsonObject &o : written)
        QVERIFY(o.value("ok").toBool());
    ControlModule module(fixtureFile());
    // A fresh module starts undetermined, so RunReverse below can only have been set by the
    // poller.
    QCOMPARE(module.runState.load(), int(ControlModule::RunUndetermined));
    m_drive.newRequests();

    importfileThread poller(m_master.get(), 1, &module, ImportControlPolling, 0, false);
    std::atomic<int> updates{0};
    countUpdates(poller, updates);
    QSignalSpy errors(&poller, &importfileThread::ImportThreadSigErrorMsg);
    // The poller is built with keepRunning false; setting it to true before start makes it cycle
    // until told to stop.
    poller.setKeepRunning(true);
    poller.start();
    QTRY_COMPARE_WITH_TIMEOUT(updates.load(), 1, 10000);
    // The first cycle has stored what pymodbus wrote.
    QCOMPARE(module.refSource.load(), 2);
    QCOMPARE(module.runSource.load(), 1);
    QCOMPARE(module.runState.load(), int(ControlModule::RunReverse));
    poller.setKeepRunning(false);
    QVERIFY(poller.wait(3000));   // the pause ends with the request to stop
    // The count is still 1, so the request to stop ended the pause between cycles before a second
    // cycle began.
    QCOMPARE(updates.load(), 1);
    QCOMPARE(errors.size(), 0);
    // One cycle reads each source register once and then each of the four coils singly, in order.
    QCOMPARE(m_drive.newRequests(), (QStringList{"fc=3 reg=40100 count=1", "fc=3 reg=40101 count=1",
                                                 "fc=1 reg=1 count=1", "fc=1 reg=2 count=1", "fc=1 reg=3 count=1",
                                                 "fc=1 reg=4 count=1"}));
    // Leaves the shared unit on the stop pattern rather than running in reverse.
    QVERIFY(m_drive.pymodbus({writeRequest(15, 1, {0, 0, 1, 0})}, m_dir).size() == 1);
}

void TstControlCommands::pollingAUnitThatIsNotConnected()
{
    ControlModule module(fixtureFile());
    // These preset values must survive a cycle whose reads all fail.
    module.refSource = 1;
    module.runSource = 0;
    auto offline = m_drive.master(false);
    importfileThread poller(offline.get(), 1, &module, ImportControlPolling, 0, false);
    std::atomic<int> updates{0};
    countUpdates(poller, updates);
    QSignalSpy errors(&poller, &importfileThread::ImportThreadSigErrorMsg);
    // keepRunning is left false here, yet one full cycle still runs and emits its update.
    poller.start();
    QTRY_COMPARE_WITH_TIMEOUT(updates.load(), 1, 10000);
    poller.setKeepRunning(false);
    QVERIFY(poller.wait(3000));
    // Each read reports the lost link, the state stays, the panel is still told.
    const QStringList lost{"Error", "Connection Lost"};
    // Exactly three failure reports come from the single cycle, and the update is emitted anyway.
    QCOMPARE(reportsOf(errors), (Reports{lost, lost, lost}));
    QCOMPARE(module.refSource.load(), 1);
    QCOMPARE(module.runSource.load(), 0);
    QCOMPARE(module.runState.load(), int(ControlModule::RunUndetermined));
    // The unit marked as disconnected received no request at all.
    QCOMPARE(m_drive.newRequests(), QStringList());
}

QTEST_GUILESS_MAIN(TstControlCommands)
#include "tst_controlcommands.moc"
