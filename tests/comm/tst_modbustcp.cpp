// Modbus TCP transactions through VxCommExecuteRequest against the
// libmodbus slave of tests/comm/peers.
#include "CommPeers.h"
#include "ModbusCases.h"
#include "VxCommModbusMaster.h"
#include "VxCommTcpClient.h"

#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using Health = QList<QVariantList>;

// healthArgs builds the seven arguments of one VxCommHealthOfUnitToUI emission in the order the
// spy records them: kind, unit, the fixed 3, the address, the message text, then the request and
// reply frames as lists of decimal byte strings.
QVariantList healthArgs(int kind, int unit, const QString &ip, const QString &text, const QStringList &req,
                        const QStringList &rep)
{
    return {kind, unit, 3, ip, text, req, rep};
}

// decimalBytes turns space-separated hex pairs into decimal strings, the form the health reports
// use for frames; "01 83 02" gives {"1", "131", "2"}, and a token that is not hex becomes "0".
QStringList decimalBytes(const QString &hex)
{
    QStringList out;
    for (const QString &b : hex.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << QString::number(b.toInt(nullptr, 16));
    return out;
}

} // namespace

// Each slot is a Qt Test case or data table; init and cleanup run around every case and every data
// row, so each one gets its own peer object and port.
class TestModbusTcp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void failures_data();
    void failures();
    void healthSequence();
    void disconnectedUnit();
    void replyBufferTooSmall_data();
    void replyBufferTooSmall();
    void deviceBusy_data();
    void deviceBusy();
    void linkState();
    void refusedConnection();
    void twoThreadsShareMaster();
    void floodIsCutAtBuffer();

private:
    bool startPeer(const QStringList &faults = QStringList());
    std::unique_ptr<VxCommModbusMaster> makeMaster();

    // m_ip and m_port are set by init for the current case and used both by startPeer and by
    // makeMaster.
    QString m_ip;
    quint16 m_port = 0;
    // The slave peer is owned here and destroyed in cleanup; it only listens once startPeer has
    // been called.
    std::unique_ptr<ModbusPeer> m_peer;
};

void TestModbusTcp::init()
{
    // The static counter gives every case and data row a new port, so no two cases in one run bind
    // the same one.
    static quint16 nextPort = 15020;
    m_ip = TestNet::loopbackAddress(20);
    m_port = nextPort++;
    m_peer = std::make_unique<ModbusPeer>();
}

void TestModbusTcp::cleanup()
{
    m_peer.reset();
}

bool TestModbusTcp::startPeer(const QStringList &faults)
{
    // Faults are strings such as "noreply/1" or "exception:2/2"; as the rows below use them, the
    // part after '/' picks which numbered requests the slave disturbs.
    return m_peer->startTcp(m_ip, m_port, faults);
}

std::unique_ptr<VxCommModbusMaster> TestModbusTcp::makeMaster()
{
    // The master is set up with unit 1 linked ("connect") and addressed, in retry mode 1; if the
    // TCP connect fails it returns nullptr, which each caller checks with QVERIFY.
    auto master = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
    master->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    master->VxCommSetUnitId(1);
    master->VxCommSetRetryMode(1); // default delay: 40 ms, replies wait 240 ms at most
    if (!master->VxCommConnectTcp(m_ip, m_port))
        return nullptr;
    return master;
}

void TestModbusTcp::roundTrip_data()
{
    addRoundTripData(true);
}

void TestModbusTcp::roundTrip()
{
    const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
    QFETCH(QByteArray, data);
    QFETCH(QString, request);
    QFETCH(QString, reply);
    QFETCH(QString, state);

    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);

    quint8 buffer[128];
    // The 0xEE fill shows any byte the master writes beyond the reply.
    memset(buffer, 0xEE, sizeof buffer);
    // The transaction id is read while the lock is held, so the request made below is the next
    // transaction and carries that id plus one.
    master->VxCommLock();
    QVERIFY(master->VxCommIsUnitConnected(1));
    const quint32 tid = VxCommModbusMaster::VxCommTransactionId() + 1;
    const int result = master->VxCommExecuteRequest(table, readNo, writeNo, readQty, writeQty,
                                                    data.isEmpty() ? nullptr : data.constData(), buffer);
    master->VxCommUnlock();

    const QByteArray expectedReply = fromHexText(reply);
    // On success the result is the reply length in bytes.
    QCOMPARE(result, expectedReply.size());
    QCOMPARE(hexText(buffer, result), reply);
    QCOMPARE(buffer[result], quint8(0xEE)); // nothing beyond the reply

    QVERIFY(m_peer->waitForLines(QStringLiteral("REP"), 1));
    // The request carries this transaction's id.
    QString sent = request;
    // The first five characters of the expected hex text are the two transaction-id bytes; they
    // are replaced by tid's high and low bytes, so tid 0x0102 gives "01 02".
    sent.replace(0, 5, hexText(QByteArray(1, char(tid >> 8)) + QByteArray(1, char(tid & 0xFF))));
    QCOMPARE(m_peer->lines(QStringLiteral("REQ")), QStringList{sent});
    // Only rows with a state string check the slave's STATE line.
    if (!state.isEmpty()) {
        QVERIFY(m_peer->waitForLines(QStringLiteral("STATE"), 1));
        QCOMPARE(m_peer->lines(QStringLiteral("STATE")), QStringList{state});
    }
    // One success report is expected, named by the read number when it is nonzero and otherwise by
    // the write number, as in "40001:READ_OPERATION:success".
    QCOMPARE(health.size(), 1);
    const QString operation = readNo ? QStringLiteral("READ_OPERATION") : QStringLiteral("WRITE_OPERATION");
    QCOMPARE(health.at(0), healthArgs(UnitHealthSuccess, 1, m_ip,
                                      QString::number(readNo ? readNo : writeNo) + ":" + operation + ":success",
                                      {}, {}));
    QVERIFY(master->VxCommIsUnitActive(1));
}

void TestModbusTcp::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("write");
    QTest::addColumn<uint>("quantity");
    QTest::addColumn<int>("result");
    // The split rows expect the whole reply after reassembly: unit 01, function 03, byte count 02
    // and one register 10 00.
    QTest::addColumn<QString>("reply"); // caller's buffer afterwards, empty: untouched

    QTest::newRow("no reply") << "noreply" << 4 << false << 1u << int(VxCommTimeout) << "";
    QTest::newRow("late reply") << "late:400" << 4 << false << 1u << int(VxCommTimeout) << "";
    QTest::newRow("wrong unit id") << "unit" << 4 << false << 1u << int(VxCommInvalidUnitId) << "";
    QTest::newRow("wrong function code") << "function" << 4 << false << 1u << int(VxCommInvalidFunctionCode) << "";
    QTest::newRow("wrong transaction id") << "tid" << 4 << false << 1u << int(VxCommInvalidTransactionId) << "";
    QTest::newRow("wrong length") << "short" << 4 << false << 1u << int(VxCommInvalidLength) << "";
    QTest::newRow("exception to a read") << "exception:2" << 4 << false << 1u << int(VxCommExceptionReply) << "";
    QTest::newRow("exception to a write") << "exception:4" << 4 << true << 1u << int(VxCommExceptionReply) << "";
    // Exceptions to function codes other than 3 to 6 are exceptions too.
    QTest::newRow("exception to a coil read") << "exception:2" << 1 << false << 1u << int(VxCommExceptionReply)
                                              << "";
    QTest::newRow("exception to a multiple-register write")
        << "exception:3" << 4 << true << 2u << int(VxCommExceptionReply) << "";
    QTest::newRow("split in the header") << "split:3:100" << 4 << false << 1u << 5 << "01 03 02 10 00";
    QTest::newRow("split in the data") << "split:10:100" << 4 << false << 1u << 5 << "01 03 02 10 00";
}

void TestModbusTcp::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, table);
    QFETCH(bool, write);
    QFETCH(uint, quantity);
    QFETCH(int, result);
    QFETCH(QString, reply);

    // The "/1" suffix puts the fault on the first request only.
    QVERIFY(startPeer({fault + "/1"}));
    auto master = makeMaster();
    QVERIFY(master);
    // A single attempt makes the failure come back without any resend.
    master->VxCommSetRetryMode(2); // one attempt only
    quint8 buffer[16];
    memset(buffer, 0xEE, sizeof buffer);
    const quint16 values[2] = {0x55AA, 0x0102};
    // Table 1 rows address coil 1; the other rows address register 40001.
    const quint32 number = table == 1 ? 1 : 40001;
    const int r = write ? master->VxCommExecuteRequest(table, 0, number, 0, quantity, values, buffer)
                        : master->VxCommExecuteRequest(table, number, 0, quantity, 0, nullptr, buffer);
    QCOMPARE(r, result);
    if (reply.isEmpty())
        QCOMPARE(buffer[0], quint8(0xEE));
    else
        QCOMPARE(hexText(buffer, r), reply);
    // The unit stays active after a reply with data or an exception reply, and goes inactive after
    // the other failures.
    QCOMPARE(master->VxCommIsUnitActive(1), r > 0 || r == VxCommExceptionReply);
    if (r == VxCommExceptionReply) {
        // The expected exception frame is unit 1, the function code with its high bit set, and the
        // code from the fault's last character; "exception:2" on function 3 gives 01 83 02. Only
        // the last character is read, so codes are single digits.
        const quint8 exception[3] = {1, quint8(master->VxCommFrameFunctionCode() | 0x80),
                                     quint8(fault.right(1).toInt())};
        QCOMPARE(hexText(master->VxCommReplyBuffer(), master->VxCommReceivedLength()), hexText(exception, 3));
    }
}

// The reports of one success, one exception, one time-out with its resend,
// and the recovery, as the exact sequence of signal arguments.
void TestModbusTcp::healthSequence()
{
    // With one retry, request 2 gets the exception, requests 3 and 4 (the time-out and its resend)
    // get no reply, and request 5 recovers, so the slave sees five requests in all.
    QVERIFY(startPeer({"exception:2/2", "noreply/3-4"}));
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetNoOfRetries(1);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);

    quint8 buffer[16];
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), 5);
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), int(VxCommExceptionReply));
    // Each call's first 8 request bytes are captured right after it, because the health report for
    // that call quotes its request.
    const QStringList exceptionRequest = decimalBytes(hexText(master->VxCommRequestBuffer(), 8));
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), int(VxCommTimeout));
    const QStringList timeoutRequest = decimalBytes(hexText(master->VxCommRequestBuffer(), 8));
    QVERIFY(!master->VxCommIsUnitActive(1));
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), 5);
    const QStringList recoveryRequest = decimalBytes(hexText(master->VxCommRequestBuffer(), 8));

    const QString success = QStringLiteral("40001:READ_OPERATION:success");
    const QString linkTimeout = QStringLiteral("Link Info\t%1\tTIME_OUT_FOR_CONNECTION\t----\tFAILURE").arg(m_ip);
    // Each time-out attempt is preceded by a link report, and the recovery reports Device-Active
    // with the reply 01 03 02 10 00 before its success; the texts, including their capital letters
    // and padding, are compared exactly.
    const Health expected{
        healthArgs(UnitHealthSuccess, 1, m_ip, success, {}, {}),
        healthArgs(UnitHealthWarning, 1, m_ip, "warning message\t-16\tillegal data address\t40001\tread failure",
                   exceptionRequest, {"1", "131", "2"}),
        healthArgs(UnitHealthError, 1, m_ip, linkTimeout, {}, {}),
        healthArgs(UnitHealthError, 1, m_ip,
                   "error Information\t-12\tcommunication timeout error   \t40001\tread failure", timeoutRequest,
                   {}),
        healthArgs(UnitHealthError, 1, m_ip, linkTimeout, {}, {}),
        healthArgs(UnitHealthError, 1, m_ip,
                   "error information\t-12\tresending the same message:1\t40001\tread failure", timeoutRequest, {}),
        healthArgs(UnitHealthDeviceState, 1, m_ip, "Device-Inactive", timeoutRequest, {}),
        healthArgs(UnitHealthDeviceState, 1, m_ip, "Device-Active", recoveryRequest, {"1", "3", "2", "16", "0"}),
        healthArgs(UnitHealthSuccess, 1, m_ip, success, {}, {}),
    };
    QCOMPARE(Health(health), expected);
    QVERIFY(master->VxCommIsUnitActive(1));
    QVERIFY(m_peer->waitForLines(QStringLiteral("REQ"), 5));
}

void TestModbusTcp::disconnectedUnit()
{
    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("disconnect"), 1);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    // A disconnected unit must be refused before anything is counted, sent or reported.
    const quint32 counted = VxCommModbusMaster::VxCommRequestCount();
    quint8 buffer[16];
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), int(VxCommDeviceDisconnected));
    QVERIFY(!master->VxCommIsUnitConnected(1));
    QCOMPARE(VxCommModbusMaster::VxCommRequestCount(), counted);
    QCOMPARE(health.size(), 0);
    // settle gives a stray request time to reach the slave before the empty REQ list is checked.
    m_peer->settle();
    QVERIFY(m_peer->lines(QStringLiteral("REQ")).isEmpty());
}

void TestModbusTcp::replyBufferTooSmall_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<uint>("quantity");
    QTest::addColumn<bool>("sent");

    // A TCP reply holds unit id, function code, byte count and the data.
    QTest::newRow("62 registers into 128 bytes") << 128 << 62u << true;
    QTest::newRow("63 registers into 128 bytes") << 128 << 63u << false;
    QTest::newRow("125 registers into 128 bytes") << 128 << 125u << false;
    QTest::newRow("1 register into 4 bytes") << 4 << 1u << false;
    QTest::newRow("1 register into 5 bytes") << 5 << 1u << true;
}

void TestModbusTcp::replyBufferTooSmall()
{
    QFETCH(int, capacity);
    QFETCH(uint, quantity);
    QFETCH(bool, sent);

    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    // Sixteen guard bytes follow the capacity; only the capacity is passed to the master through
    // ModbusReplyFrame.
    QByteArray buffer(capacity + 16, '\xEE');
    const int r = master->VxCommExecuteRequest(4, 40001, 0, quantity, 0, nullptr,
                                               ModbusReplyFrame(buffer.data(), capacity));
    // A reply that fits returns its length; one that does not is refused with
    // VxCommInvalidFunctionType and is never sent.
    QCOMPARE(r, sent ? int(3 + 2 * quantity) : int(VxCommInvalidFunctionType));
    QCOMPARE(buffer.mid(capacity), QByteArray(16, '\xEE'));
    // A refused request is reported like any failure, with the frame it would have sent.
    QCOMPARE(health.size(), 1);
    if (!sent) {
        const QStringList frame = health.first().at(5).toStringList();
        QCOMPARE(Health(health).first().mid(0, 5),
                 healthArgs(UnitHealthError, 1, m_ip,
                            "error Information\t-11\tinvalid function type         \t40001\tread failure", {}, {})
                     .mid(0, 5));
        // The reported frame starts with unit 01, function 03, address 00 00 and the quantity; 63
        // registers give "00 3f", that is "0", "63" in decimal.
        QCOMPARE(frame.mid(0, 6), decimalBytes(QString("01 03 00 00 00 %1").arg(quantity, 2, 16, QChar('0'))));
        QCOMPARE(frame.size(), 8);
        QCOMPARE(health.first().at(6).toStringList(), QStringList());
        // A request refused before sending leaves the unit active.
        QVERIFY(master->VxCommIsUnitActive(1));
    }
    // The longer wait when nothing should arrive gives a request that was wrongly sent time to
    // show.
    m_peer->settle(sent ? 100 : 200);
    QCOMPARE(m_peer->lines(QStringLiteral("REQ")).size(), sent ? 1 : 0);
}

void TestModbusTcp::deviceBusy_data()
{
    QTest::addColumn<QStringList>("faults");
    addRequestColumns();
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("requests"); // seen by the slave

    const QByteArray three("\x11\x00\x22\x00\x33\x00", 6);
    // Each row's requests column counts the write plus its read-backs: fc6 makes 2, fc15 with 10
    // coils makes 11, fc16 with 3 registers makes 4, and fc23 is not read back, so it makes 1 and
    // returns 0.
    QTest::newRow("fc6 verified") << QStringList{"busy/1"} << 4 << 0u << 40021u << 0u << 1u
                                  << QByteArray("\x34\x12", 2) << 1 << 2;
    QTest::newRow("fc6 value differs") << QStringList{"exception:6/1"} << 4 << 0u << 40021u << 0u << 1u
                                       << QByteArray("\x34\x12", 2) << int(VxCommWriteFailure) << 2;
    QTest::newRow("fc5 off verified") << QStringList{"busy/1"} << 1 << 0u << 1u << 0u << 1u
                                      << QByteArray("\x00", 1) << 1 << 2;
    QTest::newRow("fc5 on, coil stays off") << QStringList{"exception:6/1"} << 1 << 0u << 2u << 0u << 1u
                                            << QByteArray("\x01", 1) << int(VxCommWriteFailure) << 2;
    QTest::newRow("fc15 verified") << QStringList{"busy/1"} << 1 << 0u << 201u << 0u << 10u
                                   << QByteArray("\xa5\x02", 2) << 1 << 11;
    QTest::newRow("fc16 verified") << QStringList{"busy/1"} << 4 << 0u << 40101u << 0u << 3u << three << 1 << 4;
    QTest::newRow("fc16 second read-back fails") << QStringList{"busy/1", "noreply/3"} << 4 << 0u << 40101u << 0u
                                                 << 3u << three << int(VxCommTimeout) << 3;
    QTest::newRow("fc16 last read-back fails") << QStringList{"busy/1", "exception:4/4"} << 4 << 0u << 40101u
                                               << 0u << 3u << three << int(VxCommExceptionReply) << 4;
    QTest::newRow("fc23 not verified") << QStringList{"busy/1"} << 4 << 40001u << 40101u << 1u << 1u
                                       << QByteArray("\x12\x34", 2) << 0 << 1;
}

void TestModbusTcp::deviceBusy()
{
    QFETCH(QStringList, faults);
    const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(int, requests);

    QVERIFY(startPeer(faults));
    auto master = makeMaster();
    QVERIFY(master);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    quint8 buffer[16];
    QCOMPARE(master->VxCommExecuteRequest(table, readNo, writeNo, readQty, writeQty, data.constData(), buffer),
             result);
    // The requests are awaited, then settle lets any extra request arrive, so the exact count
    // shows there were no further reads.
    QVERIFY(m_peer->waitForLines(QStringLiteral("REQ"), requests));
    m_peer->settle();
    QCOMPARE(m_peer->lines(QStringLiteral("REQ")).size(), requests);
    // Only the warning is reported; the read-backs report nothing (a TCP
    // time-out still gives its link report).
    for (int i = 1; i < health.size(); ++i)
        QVERIFY(health.at(i).at(4).toString().startsWith("Link Info"));
    // The first report is the busy warning, with code 6, named by the read number when it is set
    // and otherwise by the write number.
    QCOMPARE(health.at(0).at(0).toInt(), int(UnitHealthWarning));
    QCOMPARE(health.at(0).at(4).toString(),
             QStringLiteral("warning message\t6\tdevice busy\t%1\t%2")
                 .arg(readNo ? readNo : writeNo)
                 .arg(readNo ? "read failure" : "write failure"));
    QVERIFY(master->VxCommIsUnitActive(1));
}

void TestModbusTcp::linkState()
{
    QVERIFY(startPeer());
    VxCommModbusMaster master(VxCommTcpIp);
    // A zero delay keeps these direct transactions from waiting.
    master.VxCommSetDelay(0);
    QVERIFY(!master.VxCommIsChannelOpen());
    // A linked TCP unit counts as connected without an open socket.
    master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    QVERIFY(master.VxCommIsUnitConnected(1));
    QVERIFY(master.VxCommConnectTcp(m_ip, m_port));
    QVERIFY(master.VxCommIsChannelOpen());
    master.VxCommSetUnitId(1);
    QCOMPARE(master.VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, nullptr), 5);
    // Every transaction closes its connection.
    QVERIFY(!master.VxCommIsChannelOpen());
    QVERIFY(master.VxCommIsUnitConnected(1));
    QVERIFY(master.VxCommConnectTcp(m_ip, m_port));
    // Closing returns 1 both for an open channel and for one already closed.
    QCOMPARE(master.VxCommCloseChannel(), 1);
    QVERIFY(!master.VxCommIsChannelOpen());
    QCOMPARE(master.VxCommCloseChannel(), 1);
}

void TestModbusTcp::refusedConnection()
{
    // Nothing listens on this port. The first two refusals of the run are
    // answered with a new attempt, every later one with a link report.
    const int before = VxCommTcpClient::VxCommRefusedConnections();
    VxCommModbusMaster master(VxCommTcpIp);
    master.VxCommSetDelay(0);
    master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    master.VxCommSetUnitId(1);
    QSignalSpy health(&master, &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    QVERIFY(!master.VxCommConnectTcp(m_ip, m_port));
    // The connect counts refusals up to at least three before it gives up: with before at 0 it
    // makes three attempts and ends at 3, and with before at 5 it makes one and ends at 6.
    QCOMPARE(VxCommTcpClient::VxCommRefusedConnections(), qMax(before + 1, 3));
    const QVariantList exceeded =
        healthArgs(UnitHealthError, 1, m_ip,
                   QStringLiteral("Link Info\t%1\tNO_OF_RETRIES_EXCEEDED_THE_LIMIT_VALUE\t----\tFAILURE").arg(m_ip),
                   {}, {});
    QCOMPARE(Health(health), Health{exceeded});

    // A transaction: one refusal each for the attempt and the resend.
    health.clear();
    master.VxCommSetNoOfRetries(1);
    // With one retry, the attempt and the resend each refuse once, and the five reports are a link
    // report, the error, a link report, the resend error and Device-Inactive.
    QCOMPARE(master.VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, nullptr), int(VxCommCommFailure));
    QCOMPARE(VxCommTcpClient::VxCommRefusedConnections(), qMax(before + 1, 3) + 2);
    QCOMPARE(health.size(), 5);
    QCOMPARE(QVariantList(health.at(0)), exceeded);
    QCOMPARE(health.at(1).at(4).toString(),
             QStringLiteral("error Information\t-1\tcommunication failure         \t40001\tread failure"));
    QCOMPARE(QVariantList(health.at(2)), exceeded);
    QCOMPARE(health.at(3).at(4).toString(),
             QStringLiteral("error information\t-1\tresending the same message:1\t40001\tread failure"));
    QCOMPARE(health.at(4).at(4).toString(), QStringLiteral("Device-Inactive"));

    // A unit that accepts again (a drive that rebooted) resets the count, so
    // the next refused connection is tried again before it is reported.
    QVERIFY(startPeer());
    QVERIFY(master.VxCommConnectTcp(m_ip, m_port));
    // A successful connect sets the static count back to 0, so the next refusals start the
    // sequence of three again.
    QCOMPARE(VxCommTcpClient::VxCommRefusedConnections(), 0);
    m_peer->stop();
    master.VxCommCloseChannel();
    health.clear();
    QVERIFY(!master.VxCommConnectTcp(m_ip, m_port));
    QCOMPARE(VxCommTcpClient::VxCommRefusedConnections(), 3);
    QCOMPARE(Health(health), Health{exceeded});
}

// Two threads carry requests through one master under the calling
// contract; every reply must belong to its own request.
void TestModbusTcp::twoThreadsShareMaster()
{
    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    constexpr int Rounds = 25;
    // Both threads add to one atomic failure count, and their start registers 40001 and 40501 keep
    // their reads apart.
    std::atomic<int> failures{0};
    auto worker = [&](quint32 first) { readHoldingPairs(*master, first, Rounds, 7, failures); };
    std::unique_ptr<QThread> a(QThread::create(worker, 40001u));
    std::unique_ptr<QThread> b(QThread::create(worker, 40501u));
    a->start();
    b->start();
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));
    QCOMPARE(failures.load(), 0);
    // The slave must have sent one reply for each of the 50 requests.
    QVERIFY(m_peer->waitForLines(QStringLiteral("REP"), 2 * Rounds));
}

// A peer that answers with far more bytes than any reply holds.
void TestModbusTcp::floodIsCutAtBuffer()
{
    // The script listens on the given address and port and prints "ready"; each connection gets
    // the first 6 bytes of its request back, followed by 3072 bytes (256 × 12), and is then
    // closed.
    const char *script =
        "import socket, sys\n"
        "s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
        "s.bind((sys.argv[1], int(sys.argv[2]))); s.listen(4); s.settimeout(30)\n"
        "print('ready', flush=True)\n"
        "while True:\n"
        "    c, _ = s.accept(); req = c.recv(300)\n"
        "    c.sendall(req[:6] + bytes(range(256)) * 12); c.close()\n";
    PeerProcess flood;
    // start returns once the peer prints "ready", so the connect below happens only after the
    // socket is listening.
    QVERIFY2(flood.start(systemPython(), {"-c", script, m_ip, QString::number(m_port)},
                         QRegularExpression("^ready$")),
             qPrintable(flood.errorText()));
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetRetryMode(2);
    QByteArray buffer(16, '\xEE');
    // However the bytes fall, the reply is refused and nothing is written
    // past the end of any buffer.
    const int r = master->VxCommExecuteRequest(4, 40001, 0, 5, 0, nullptr, ModbusReplyFrame(buffer.data(), 13));
    QVERIFY2(r == VxCommInvalidLength || r == VxCommInvalidFunctionCode || r == VxCommInvalidTransactionId,
             qPrintable(QString::number(r)));
    QCOMPARE(buffer, QByteArray(16, '\xEE'));
    // However much arrives, the recorded length never exceeds the master's BufferSize.
    QVERIFY(master->VxCommReceivedLength() <= VxCommModbusMaster::BufferSize);
}

QTEST_GUILESS_MAIN(TestModbusTcp)
#include "tst_modbustcp.moc"
