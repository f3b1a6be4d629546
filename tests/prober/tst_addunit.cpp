// The add-unit job against the drive simulator: every interface, its
// failures and error texts, the hand-over of its TCP/IP master, and its unit
// id on a line whose other unit is being polled.
#include "ProberTestUtil.h"
#include "ScriptedPrompt.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"
#include "vxCommDeviceStatus.h"

#include <QtTest>
#include <atomic>
#include <memory>

using namespace ProberTest;

namespace {

// What one add-unit job sent.
struct AddOutcome
{
    // One entry per vxUnitInfo emission. As the tests read it, argument 0 is the unit's string
    // list, 1 the CSV path, 3 the drive size, 4 the reference as a number, 5 to 7 the sources and
    // direction, 8 the new-port flag and 9 the result code, which is 1 on success and negative on
    // failure.
    QList<QList<QVariant>> unitInfo;   // vxUnitInfo arguments
    // Each entry holds a title and a text; a failed add is expected to emit exactly one.
    QList<QList<QVariant>> errors;     // ImportThreadSigErrorMsg arguments
};

} // namespace

// One simulator serves the whole run and is started once. Each test gets a fresh prober, so
// masters handed over by one test never appear in the next test's comparisons.
class TstAddUnit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addUnit_data();
    void addUnit();
    void failures_data();
    void failures();
    void serialRequestWithoutMasterSendsNothing();
    void sharedLineKeepsTheAddedUnitsId();

private:
    // Runs job 19 to its end.
    AddOutcome runAdd(VxCommModbusMaster *master, const UnitInfo &info, bool newPort);
    // The request as the unit controller builds it.
    static UnitInfo request(const QString &interface, const QString &where, int unitId);
    std::unique_ptr<VxCommModbusMaster> serialMaster(int channel, const QString &port);

    Simulator m_sim;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<vxCommDeviceStatus> m_prober;
};

void TstAddUnit::initTestCase()
{
    // Message boxes are recorded here instead of shown; cleanup fails any test that raised one.
    m_prompt = std::make_unique<ScriptedPrompt>();
    QVERIFY2(m_sim.start(), qPrintable(m_sim.sim.errorText()));
}

void TstAddUnit::init()
{
    // Tests start on the bundled data; a failure row may switch to the copy without the second
    // drive type, and cleanup clears the setting again.
    VxDataPaths::setBaseDir(kData);
    // Clears fault rules left by an earlier test, such as the exception rule the TCP/IP row of
    // addUnit sets.
    m_sim.setFaults({});
    m_prober = std::make_unique<vxCommDeviceStatus>();
}

void TstAddUnit::cleanup()
{
    // Masters handed to the prober are deleted before the prober itself, since only the prober's
    // list knows them; this also closes any port they hold.
    qDeleteAll(m_prober->VxCommCommList());
    m_prober.reset();
    VxDataPaths::setBaseDir(QString());
    QVERIFY2(m_prompt->calls().isEmpty(), "unexpected message box");
}

UnitInfo TstAddUnit::request(const QString &interface, const QString &where, int unitId)
{
    UnitInfo info;
    // The list is filled to full length first, because the indexed assignments below need every
    // entry to exist.
    for (int i = 0; i < UnitInfoEntryCount; ++i)
        info << QString();
    info[UnitInfoUnitId] = QString::number(unitId);
    info[UnitInfoInterface] = interface;
    // A TCP/IP request carries only the address; a serial one carries the port with 19200 baud and
    // N,8,1, the settings serialMaster opens the port with.
    if (interface == "TCPIP") {
        info[UnitInfoIpAddress] = where;
    } else {
        info[UnitInfoPort] = where;
        info[UnitInfoBaudRate] = "19200";
        info[UnitInfoFrame] = "N,8,1";
    }
    return info;
}

// Returns null when the port cannot be opened (VxCommOpenSerialPort returns anything but 1);
// callers QVERIFY the result.
std::unique_ptr<VxCommModbusMaster> TstAddUnit::serialMaster(int channel, const QString &port)
{
    auto master = std::make_unique<VxCommModbusMaster>(channel);
    // No retries, so a silent unit id is asked once and the failure rows end quickly.
    master->VxCommSetNoOfRetries(0);
    master->VxCommSetDelay(5);
    if (master->VxCommOpenSerialPort(port, 19200, "N,8,1") != 1)
        return nullptr;
    return master;
}

AddOutcome TstAddUnit::runAdd(VxCommModbusMaster *master, const UnitInfo &info, bool newPort)
{
    AddOutcome out;
    // Job ImportAddUnit on the given master (null for TCP/IP, where the job makes its own).
    // newPort tells it whether the port was opened for this request alone.
    importfileThread job(ImportAddUnit, master, info, 1, QString(), newPort, m_prober.get());
    job.setTcpPort(kTcpPort);
    // The spies are attached before start so no emission from the job thread is missed.
    QSignalSpy unitInfo(&job, &importfileThread::vxUnitInfo);
    QSignalSpy errors(&job, &importfileThread::ImportThreadSigErrorMsg);
    job.start();
    // On a timeout the outcome stays empty and the size checks of the caller fail.
    if (!job.wait(60000))
        return out;
    QTest::qWait(20);   // relayed health reports
    // A QSignalSpy is itself a list of argument lists, so copying it keeps the arguments after the
    // job and the spies are destroyed on return.
    out.unitInfo = unitInfo;
    out.errors = errors;
    return out;
}

void TstAddUnit::addUnit_data()
{
    QTest::addColumn<QString>("interface");
    // The TCP/IP row names the unit by the last part of its address, "*.11"; serial rows name it
    // by the unit id in brackets.
    QTest::addColumn<QString>("where");   // pty1, line or tcp2
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("RS232") << "RS232" << "pty1" << 1 << "VKC-0022" << "VKCV4.01.csv" << "VKC-0022 (1)";
    QTest::newRow("RS485 line, unit 2") << "RS485" << "line" << 2 << "VKP-0175" << "VKPV4.02_UTF8.csv"
                                        << "VKP-0175 (2)";
    QTest::newRow("TCP/IP") << "TCPIP" << "tcp2" << 1 << "VKP-0175" << "VKPV4.02_UTF8.csv" << "VKP-0175 (*.11)";
}

void TstAddUnit::addUnit()
{
    QFETCH(QString, interface);
    QFETCH(QString, where);
    QFETCH(int, unitId);
    QFETCH(QString, size);
    QFETCH(QString, file);
    QFETCH(QString, name);

    const bool tcp = interface == "TCPIP";
    const QString address = where == "line" ? m_sim.line() : where == "pty1" ? m_sim.pty(1) : m_sim.tcp(2);
    std::unique_ptr<VxCommModbusMaster> serial;
    if (!tcp) {
        serial = serialMaster(interface == "RS232" ? VxCommRS232 : VxCommRS485, address);
        QVERIFY(serial);
    }
    // newPort is true: the request claims the port as its own.
    const AddOutcome out = runAdd(serial.get(), request(interface, address, unitId), true);
    QCOMPARE(out.errors.size(), 0);
    QCOMPARE(out.unitInfo.size(), 1);
    const QList<QVariant> &a = out.unitInfo.first();
    const UnitInfo info = a.at(0).toStringList();
    QCOMPARE(a.at(9).toInt(), 1);
    QCOMPARE(a.at(1).toString(), csvPath(file));
    QCOMPARE(a.at(3).toString(), size);
    QCOMPARE(a.at(4).toDouble(), 50.0);
    QCOMPARE((QStringList{a.at(5).toString(), a.at(6).toString(), a.at(7).toString()}),
             (QStringList{"02", "02", "02"}));
    QCOMPARE(info.at(UnitInfoSize), size);
    QCOMPARE(info.at(UnitInfoLinkStatus), QString("connect"));
    QCOMPARE(info.at(UnitInfoCsvPath), csvPath(file));
    QCOMPARE(info.at(UnitInfoDisplayName), name);
    // An add leaves the master index and the reference text empty, unlike the scan, which fills
    // both.
    QVERIFY(info.at(UnitInfoMasterIndex).isEmpty());
    QVERIFY(info.at(UnitInfoRefValue).isEmpty());

    VxCommModbusMaster *master = serial.get();
    // Only a master the job created, the TCP/IP one, is handed to the prober, exactly once; a
    // serial master stays with the caller, so the list is empty.
    const QList<VxCommModbusMaster *> handed = m_prober->VxCommCommList();
    if (tcp) {
        QCOMPARE(handed.size(), 1);
        master = handed.first();
    } else {
        QVERIFY(handed.isEmpty());
    }
    // The master must belong to the test thread, not to the finished job thread, or its later
    // signals and timers would have no running thread.
    QCOMPARE(master->thread(), QThread::currentThread());
    QVERIFY(master->VxCommIsUnitConnected(unitId));
    if (!tcp)
        return;

    // The handed-over master reports to its new owner only, not through the prober.
    m_sim.setFaults({"exception=2,reg=46100"});
    // The fault set just above makes the simulator answer register 46100 with exception 2, so the
    // request fails and the master reports unhealthy.
    QSignalSpy relayed(m_prober.get(), &vxCommDeviceStatus::vxUISigCatchCommErr);
    QSignalSpy own(master, &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    quint8 reply[64] = {};
    // The same lock, unit-id, request, unlock sequence the poller in
    // sharedLineKeepsTheAddedUnitsId uses.
    master->VxCommLock();
    master->VxCommSetUnitId(unitId);
    QVERIFY(master->VxCommExecuteRequest(ModbusHoldingRegisters, 46100, 0, 1, 0, nullptr, reply) < 0);
    master->VxCommUnlock();
    QTest::qWait(20);
    QVERIFY(own.count() > 0);
    // No relay proves the prober did not keep a connection to the master it handed over.
    QCOMPARE(relayed.count(), 0);
}

void TstAddUnit::failures_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("where");   // pty1, tcp2, or an address as is
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("newPort");
    QTest::addColumn<bool>("unknownCode");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Codes: -4 for no TCP/IP connection (also for a malformed address), -5 when the identified
    // device code is not in the general file, -3 when the unit id does not answer.
    QTest::newRow("TCP/IP, nothing listening") << "TCPIP" << TestNet::loopbackAddress(13) << 1 << false << false
                                               << -4 << "No connection with given IP";
    QTest::newRow("TCP/IP, not an address") << "TCPIP" << "10.0.0" << 1 << false << false << -4
                                            << "No connection with given IP";
    QTest::newRow("TCP/IP, unknown device") << "TCPIP" << "tcp2" << 1 << false << true << -5
                                            << "No Support for this Device";
    QTest::newRow("serial, own port, silent id") << "RS232" << "pty1" << 9 << true << false << -3
                                                 << "No Device Link";
    // The same silent id on a port the request does not own (newPort false) must still fail with
    // -3.
    QTest::newRow("serial, shared port, silent id") << "RS485" << "pty1" << 9 << false << false << -3
                                                    << "No Device Link";
    QTest::newRow("serial, unknown device") << "RS232" << "pty2" << 2 << true << true << -5
                                            << "No Support for this Device";
}

void TstAddUnit::failures()
{
    QFETCH(QString, interface);
    QFETCH(QString, where);
    QFETCH(int, unitId);
    QFETCH(bool, newPort);
    QFETCH(bool, unknownCode);
    QFETCH(int, code);
    QFETCH(QString, text);

    // Set before the job runs, since the job looks up the device code during the run.
    if (unknownCode)
        VxDataPaths::setBaseDir(m_sim.unknownCodeData);
    if (where.startsWith("pty"))
        where = m_sim.pty(where.mid(3).toInt());
    else if (where == "tcp2")
        where = m_sim.tcp(2);
    const bool tcp = interface == "TCPIP";
    std::unique_ptr<VxCommModbusMaster> serial;
    if (!tcp) {
        serial = serialMaster(interface == "RS232" ? VxCommRS232 : VxCommRS485, where);
        QVERIFY(serial);
    }
    // The masters of an earlier add stay where they are.
    auto earlier = new VxCommModbusMaster(VxCommTcpIp);
    // The prober owns this master from here on and cleanup deletes it; the check at 350 shows a
    // failed add neither drops it nor appends another.
    m_prober->VxCommSetAddedMaster(earlier);

    const UnitInfo info = request(interface, where, unitId);
    const AddOutcome out = runAdd(serial.get(), info, newPort);
    QCOMPARE(out.unitInfo.size(), 1);
    const QList<QVariant> &a = out.unitInfo.first();
    QCOMPARE(a.at(9).toInt(), code);
    // On failure argument 0 echoes the request unchanged and the reference is 0.0.
    QCOMPARE(a.at(0).toStringList(), info);
    QCOMPARE(a.at(4).toDouble(), 0.0);
    QCOMPARE(a.at(8).toBool(), newPort);
    for (int i : {5, 6, 7})
        QVERIFY(a.at(i).toString().isEmpty());
    // Only the -4 rows, where nothing was reached, require the CSV path and size to be empty as
    // well.
    if (code == -4)
        for (int i : {1, 2, 3})
            QVERIFY(a.at(i).toString().isEmpty());
    QCOMPARE(out.errors, (QList<QList<QVariant>>{{"Error Msg", text}}));
    QCOMPARE(m_prober->VxCommCommList(), QList<VxCommModbusMaster *>{earlier});
    // A port opened for this request alone is closed on failure; a shared one (newPort false)
    // stays open for its other units.
    if (serial)   // a port opened for this request is closed again
        QCOMPARE(serial->VxCommIsChannelOpen(), !newPort);
}

void TstAddUnit::serialRequestWithoutMasterSendsNothing()
{
    // A serial request with no master is dropped without any signal, neither unit info nor an
    // error.
    const AddOutcome out = runAdd(nullptr, request("RS232", m_sim.pty(1), 1), true);
    QVERIFY(out.unitInfo.isEmpty());
    QVERIFY(out.errors.isEmpty());
}

void TstAddUnit::sharedLineKeepsTheAddedUnitsId()
{
    auto master = serialMaster(VxCommRS485, m_sim.line());
    QVERIFY(master);
    // Marks unit 1 as connected so the poller's VxCommIsUnitConnected check passes and polling
    // starts.
    master->VxCommSetUnitInfo("1", "connect", 1);
    // Log size before the test, so requestsSince reads only this test's requests.
    const qint64 mark = m_sim.logMark();

    // Unit 1 is polled on the same master, request by request under its lock.
    std::atomic<bool> polling{true};
    std::atomic<int> polls{0};
    // The lock holds unit-id and request together. If the job set id 2 between them, a poll of
    // unit 1 would go out as id 2.
    QThread *poller = QThread::create([&] {
        while (polling) {
            quint8 reply[64] = {};
            master->VxCommLock();
            if (master->VxCommIsUnitConnected(1)) {
                master->VxCommSetUnitId(1);
                master->VxCommExecuteRequest(ModbusInputRegisters, 30010, 0, 1, 0, nullptr, reply);
                ++polls;
            }
            master->VxCommUnlock();
        }
    });
    poller->start();
    // Waits until polling really runs, so the job overlaps it.
    QTRY_VERIFY(polls > 0);
    const AddOutcome out = runAdd(master.get(), request("RS485", m_sim.line(), 2), false);
    // The poller captures master by reference, so it is stopped and joined before master goes out
    // of scope.
    polling = false;
    QVERIFY(poller->wait(10000));
    delete poller;

    QCOMPARE(out.unitInfo.size(), 1);
    // The job still succeeds although the line is busy and the port is shared (newPort false).
    QCOMPARE(out.unitInfo.first().at(9).toInt(), 1);
    QCOMPARE(out.unitInfo.first().at(3).toString(), QString("VKP-0175"));
    // The ++ sits inside the && so only id=2 requests are counted; it pre-increments from 0, so it
    // never fails the check itself.
    int jobRequests = 0;
    // Every poll (register 30010) must carry id 1 and every other request id 2; a mixed id means
    // the job and the poller interleaved inside one request.
    for (const QString &r : m_sim.requestsSince(mark)) {
        if (r.endsWith(" reg=30010"))
            QVERIFY2(r.contains(" id=1 "), qPrintable(r));
        else
            QVERIFY2(r.contains(" id=2 ") && ++jobRequests, qPrintable(r));
    }
    // Identification (3), reference, two sources and four direction coils.
    QCOMPARE(jobRequests, 10);
}

// QTEST_MAIN needs a Qt application for the queued signals and the QSignalSpy use above.
QTEST_MAIN(TstAddUnit)
#include "tst_addunit.moc"
