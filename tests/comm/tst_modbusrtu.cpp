// Modbus RTU over pseudo-terminals: the serial transport and whole
// transactions through VxCommExecuteRequest against the libmodbus slave of
// tests/comm/peers, and several units on one line served by pymodbus.
#include "CommPeers.h"
#include "LogCapture.h"
#include "ModbusCases.h"
#include "PtyPair.h"
#include "QextSerialPort.h"
#include "VxCommManageSerialPort.h"
#include "VxCommModbusMaster.h"

#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <memory>

// Exercises the serial side against a real slave on a pseudo-terminal pair: opening and naming
// ports, whole request and reply frames, errors injected by the slave, resends, a master shared
// between threads, and several units on one line.
class TestModbusRtu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openSettings_data();
    void openSettings();
    void portNameMapping_data();
    void portNameMapping();
    void openTwice();
    void roundTrip_data();
    void roundTrip();
    void failures_data();
    void failures();
    void lateReplyDoesNotSpoilNextRequest();
    void timeoutResendAndRecovery_data();
    void timeoutResendAndRecovery();
    void portRefreshOnSixteenthRequest();
    void twoThreadsShareMaster();
    void severalUnitsOnOneLine();
    void floodIsCutAtBuffer();

private:
    bool startPeer(const QStringList &faults = QStringList());
    std::unique_ptr<VxCommModbusMaster> makeMaster(int channel = VxCommRS232);

    // A fresh pair is made for each test: path(0) is the master's end and path(1) the slave's.
    std::unique_ptr<PtyPair> m_pty;
    // The slave process is started only by tests that call startPeer.
    std::unique_ptr<ModbusPeer> m_peer;
};

void TestModbusRtu::init()
{
    m_pty = std::make_unique<PtyPair>();
    QVERIFY2(m_pty->start(), qPrintable(m_pty->errorText()));
    m_peer = std::make_unique<ModbusPeer>();
}

void TestModbusRtu::cleanup()
{
    // The slave is reset first, so it stops while its end of the pair still exists.
    m_peer.reset();
    m_pty.reset();
}

bool TestModbusRtu::startPeer(const QStringList &faults)
{
    // Each fault text is handed to the slave. As the rows use it, the part after "/" names the
    // request numbers it hits; for example, "crc/1-2" hits the first two requests.
    return m_peer->startRtu(m_pty->path(1), faults);
}

std::unique_ptr<VxCommModbusMaster> TestModbusRtu::makeMaster(int channel)
{
    auto master = std::make_unique<VxCommModbusMaster>(channel);
    // A failed open yields nullptr, which each caller checks with QVERIFY before use.
    if (master->VxCommOpenSerialPort(m_pty->path(0), 9600, QStringLiteral("N,8,1")) != 1)
        return nullptr;
    // Unit 1 is registered as connected and chosen, so requests pass the connection check and are
    // addressed to the slave's unit.
    master->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    master->VxCommSetUnitId(1);
    master->VxCommSetRetryMode(1);
    return master;
}

void TestModbusRtu::openSettings_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("baudText");
    QTest::addColumn<QString>("formatText");
    QTest::addColumn<int>("pollMs");

    // The rows show these cases: 1200 baud is not kept and opens at 9600; 1.5 stop bits open as 2;
    // an unknown parity letter reads back as N; a lone parity letter takes 8 data bits and 2 stop
    // bits. The poll interval is 14 ms at 2400, 10 ms at 4800 and 8 ms in the other rows.
    QTest::newRow("9600 N,8,1") << 9600 << "N,8,1" << "9600" << "N,8,1" << 8;
    QTest::newRow("1200 falls back to 9600") << 1200 << "N,8,1" << "9600" << "N,8,1" << 8;
    QTest::newRow("2400 E,7,1") << 2400 << "E,7,1" << "2400" << "E,7,1" << 14;
    QTest::newRow("4800 O,8,1.5 gives two stop bits") << 4800 << "O,8,1.5" << "4800" << "O,8,2" << 10;
    QTest::newRow("38400 N,8,2") << 38400 << "N,8,2" << "38400" << "N,8,2" << 8;
    QTest::newRow("115200 unknown parity") << 115200 << "X,6,1" << "115200" << "N,6,1" << 8;
    QTest::newRow("short format") << 57600 << "E" << "57600" << "E,8,2" << 8;
}

void TestModbusRtu::openSettings()
{
    QFETCH(int, baud);
    QFETCH(QString, format);
    QFETCH(QString, baudText);
    QFETCH(QString, formatText);
    QFETCH(int, pollMs);

    VxCommManageSerialPort transport;
    QVERIFY(transport.VxCommOpenPort(m_pty->path(0), baud, format));
    QVERIFY(transport.VxCommIsPortOpen());
    QCOMPARE(transport.VxCommBaudRateText(), baudText);
    QCOMPARE(transport.VxCommFrameFormat(), formatText);
    // The parity, data-bit and stop-bit parts, joined by commas, must equal the whole frame format
    // text, so the two views agree.
    QCOMPARE(QString(transport.VxCommParityText()) + "," + transport.VxCommDataBitsChar() + ","
                 + transport.VxCommStopBitsText(),
             formatText);
    QCOMPARE(transport.VxCommPollInterval(), pollMs);
    QCOMPARE(transport.VxCommPortName(), m_pty->path(0));
}

void TestModbusRtu::portNameMapping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("set");
    // Only the upper-case COM10 gains the "\\.\" prefix; COM3, lower-case com10 and device paths
    // are kept as given.
    QTest::newRow("COM10") << "COM10" << "\\\\.\\COM10";
    QTest::newRow("COM3") << "COM3" << "COM3";
    QTest::newRow("com10") << "com10" << "com10";
    QTest::newRow("device path") << "/dev/ttyUSB0" << "/dev/ttyUSB0";
}

void TestModbusRtu::portNameMapping()
{
    QFETCH(QString, name);
    QFETCH(QString, set);
    VxCommManageSerialPort transport;
    transport.VxCommSetPortName(name);
    QCOMPARE(transport.VxCommPortName(), set);
    // The mapped name reaches the underlying port as well as the transport.
    QCOMPARE(transport.port().portName(), set);
}

void TestModbusRtu::openTwice()
{
    // An RS485 line is shared: a second unit's opening succeeds and the
    // first settings stay; an RS232 port can be opened once.
    VxCommModbusMaster rs485(VxCommRS485);
    QCOMPARE(rs485.VxCommOpenSerialPort(m_pty->path(0), 19200, "E,8,1"), 1);
    QCOMPARE(rs485.VxCommOpenSerialPort(m_pty->path(0), 9600, "N,8,1"), 1);
    QCOMPARE(rs485.VxCommSerialTransport()->VxCommBaudRateText(), QStringLiteral("19200"));
    QCOMPARE(rs485.VxCommSerialTransport()->VxCommFrameFormat(), QStringLiteral("E,8,1"));
    QVERIFY(rs485.VxCommIsChannelOpen());
    QCOMPARE(rs485.VxCommCloseChannel(), 1);
    QVERIFY(!rs485.VxCommIsChannelOpen());

    VxCommModbusMaster rs232(VxCommRS232);
    QCOMPARE(rs232.VxCommOpenSerialPort(m_pty->path(0), 9600, "N,8,1"), 1);
    QCOMPARE(rs232.VxCommOpenSerialPort(m_pty->path(0), 9600, "N,8,1"), int(VxCommPortAlreadyOpen));
}

void TestModbusRtu::roundTrip_data()
{
    addRoundTripData(false);
    // Reading 125 registers gives a reply of 3 + 250 + 2 = 255 bytes, which fits the 300-byte
    // buffer in roundTrip. The empty reply text sends that test to its check of the last register
    // instead.
    QTest::newRow("125 registers") << 4 << 40001u << 0u << 125u << 0u << QByteArray() << "" << "";
}

void TestModbusRtu::roundTrip()
{
    const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
    QFETCH(QByteArray, data);
    QFETCH(QString, reply);
    QFETCH(QString, state);

    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);

    quint8 buffer[300];
    // Filling with 0xEE shows how far the master wrote: the byte at index result must still be
    // 0xEE.
    memset(buffer, 0xEE, sizeof buffer);
    // The lock holds the connection check, the unit choice and the request together, the same
    // order shared callers use.
    master->VxCommLock();
    QVERIFY(master->VxCommIsUnitConnected(1));
    master->VxCommSetUnitId(1);
    const int result = master->VxCommExecuteRequest(table, readNo, writeNo, readQty, writeQty,
                                                    data.isEmpty() ? nullptr : data.constData(), buffer);
    master->VxCommUnlock();

    QVERIFY(m_peer->waitForLines(QStringLiteral("REP"), 1));
    // The slave got our frame byte for byte and we got its reply, CRC included.
    QCOMPARE(m_peer->lines(QStringLiteral("REQ")),
             QStringList{hexText(master->VxCommRequestBuffer(), master->VxCommRequestLength())});
    QCOMPARE(m_peer->lines(QStringLiteral("REP")), QStringList{hexText(buffer, result)});
    // The returned length must equal the length predicted from the frame's function code and
    // quantity.
    QCOMPARE(result, VxCommModbusMaster::VxCommExpectedReplyLength(master->VxCommFrameFunctionCode(), readQty));
    QCOMPARE(buffer[result], quint8(0xEE));
    // The reply text leaves out the two CRC bytes, hence result - 2. Otherwise register offset n
    // holds 0x1000 + n, so the last of 125 registers, offset 124, sits at bytes 3 + 248 = 251 and
    // 252, after the unit, function and byte count.
    if (!reply.isEmpty())
        QCOMPARE(hexText(buffer, result - 2), reply);
    else
        QCOMPARE(quint16(buffer[3 + 2 * 124] << 8 | buffer[4 + 2 * 124]), quint16(0x1000 + 124));
    if (!state.isEmpty()) {
        QVERIFY(m_peer->waitForLines(QStringLiteral("STATE"), 1));
        QCOMPARE(m_peer->lines(QStringLiteral("STATE")), QStringList{state});
    }
    // One request yields exactly one health report: success, with the channel at index 2 and the
    // port path at index 3.
    QCOMPARE(health.size(), 1);
    QCOMPARE(health.at(0).at(0).toInt(), int(UnitHealthSuccess));
    QCOMPARE(health.at(0).at(2).toInt(), int(VxCommRS232));
    QCOMPARE(health.at(0).at(3).toString(), m_pty->path(0));
}

void TestModbusRtu::failures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("reports");

    // The reports column counts health signals: a missing reply and a CRC error give two, and the
    // other errors one.
    QTest::newRow("no reply") << "noreply" << 4 << false << int(VxCommTimeout) << 2;
    QTest::newRow("wrong unit id") << "unit" << 4 << false << int(VxCommInvalidUnitId) << 1;
    QTest::newRow("wrong function code") << "function" << 4 << false << int(VxCommInvalidFunctionCode) << 1;
    QTest::newRow("wrong length") << "short" << 4 << false << int(VxCommInvalidLength) << 1;
    QTest::newRow("crc error") << "crc" << 4 << false << int(VxCommCrcError) << 2;
    QTest::newRow("exception to a register read") << "exception:2" << 4 << false << int(VxCommExceptionReply) << 1;
    QTest::newRow("exception to a coil read") << "exception:2" << 1 << false << int(VxCommExceptionReply) << 1;
    QTest::newRow("exception to a coil write") << "exception:4" << 1 << true << int(VxCommExceptionReply) << 1;
    // A reply that stalls partway is still read whole, as 7 bytes for one register and 6 for one
    // coil. Here the result column holds a length, not an error code.
    QTest::newRow("reply pauses mid-way") << "split:4:150" << 4 << false << 7 << 1;
    QTest::newRow("reply pauses after one byte") << "split:1:200" << 1 << false << 6 << 1;
}

void TestModbusRtu::failures()
{
    QFETCH(QString, fault);
    QFETCH(int, table);
    QFETCH(bool, write);
    QFETCH(int, result);
    QFETCH(int, reports);

    QVERIFY(startPeer({fault + "/1"}));
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetRetryMode(2);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    quint8 buffer[16];
    memset(buffer, 0xEE, sizeof buffer);
    const quint8 on = 1;
    // In these calls, coils are numbered from 1 and holding registers from 40001.
    const quint32 number = table == 1 ? 1 : 40001;
    // A write sends one coil value of 1 to number; a read asks for one item.
    const int r = write ? master->VxCommExecuteRequest(table, 0, number, 0, 1, &on, buffer)
                        : master->VxCommExecuteRequest(table, number, 0, 1, 0, nullptr, buffer);
    QCOMPARE(r, result);
    QCOMPARE(health.size(), reports);
    if (r < 0)
        QCOMPARE(buffer[0], quint8(0xEE)); // failures leave the caller's buffer alone
    if (r == VxCommExceptionReply) {
        const quint8 expectedCode = quint8(fault.right(1).toInt());
        // An exception reply is 5 bytes: the unit, the function code with 0x80 set, the exception
        // code and the CRC. The code is the fault's last digit, so "exception:4" on a coil write
        // expects 0x85 and 4.
        const quint8 fc = quint8((write ? 5 : (table == 1 ? 1 : 3)) | 0x80);
        QCOMPARE(master->VxCommReceivedLength(), 5);
        QCOMPARE(master->VxCommReplyBuffer()[1], fc);
        QCOMPARE(master->VxCommReplyBuffer()[2], expectedCode);
    }
    // Waiting for the slave's REQ line makes sure it logged the request before cleanup stops it.
    QVERIFY(m_peer->waitForLines(QStringLiteral("REQ"), 1));
}

void TestModbusRtu::lateReplyDoesNotSpoilNextRequest()
{
    // The slave answers the first request late, after the master has already given up on it.
    QVERIFY(startPeer({"late:900/1"}));
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetRetryMode(2);
    master->VxCommSetDelay(0);
    quint8 buffer[16];
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), int(VxCommTimeout));
    QVERIFY(m_peer->waitForLines(QStringLiteral("REP"), 1, 3000)); // the late reply is on the line now
    // The short wait lets the late bytes reach the master's end before the next request.
    QTest::qWait(50);
    // The next reply must carry 0x1001 for 40002, not the stale 0x1000 of 40001. This shows that
    // bytes left over from the timed-out request are not taken as its reply.
    QCOMPARE(master->VxCommExecuteRequest(4, 40002, 0, 1, 0, nullptr, buffer), 7);
    QCOMPARE(quint16(buffer[3] << 8 | buffer[4]), quint16(0x1001));
}

void TestModbusRtu::timeoutResendAndRecovery_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("replied");
    // The texts keep their trailing spaces, which appear unchanged in the report message.
    QTest::newRow("time-out") << "noreply" << int(VxCommTimeout) << "communication timeout error   " << false;
    // A noisy line: a reply with a wrong CRC is reported and resent like a missing one.
    QTest::newRow("wrong crc") << "crc" << int(VxCommCrcError) << "crc error                     " << true;
}

// A failure with one resend: reports, port refreshes and the recovery.
void TestModbusRtu::timeoutResendAndRecovery()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, replied);

    // Requests 1 and 2 fail, 3 passes, 4 fails and its resend passes.
    QVERIFY(startPeer({fault + "/1-2", fault + "/4"}));
    auto master = makeMaster();
    QVERIFY(master);
    // One retry means each failure is followed by one resend of the same frame.
    master->VxCommSetNoOfRetries(1);
    QSignalSpy health(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    quint8 buffer[16];
    memset(buffer, 0xEE, sizeof buffer);
    int r;
    {
        // Refreshes after the failure and after the failed resend, and one
        // more when this happens to be a 16th request.
        const int refreshes = (VxCommModbusMaster::VxCommRequestCount() + 1) % 16 == 0 ? 3 : 2;
        LogCapture debug;
        r = master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer);
        QCOMPARE(debug.debugs.count("Port is closed VxCommRefreshComPort"), refreshes);
    }
    QCOMPARE(r, code);
    QCOMPARE(buffer[0], quint8(0xEE));
    // After the failed resend the unit is marked inactive, yet the channel stays open.
    QVERIFY(!master->VxCommIsUnitActive(1));
    QVERIFY(master->VxCommIsChannelOpen());
    QVERIFY(m_peer->waitForLines(QStringLiteral("REQ"), 2));
    // The request as decimal bytes: unit 1, function 3, start 0 for 40001, quantity 1, then the
    // two CRC bytes.
    const QStringList request{"1", "3", "0", "0", "0", "1", "132", "10"};
    const QString port = m_pty->path(0);
    QCOMPARE(health.size(), 3);
    const QStringList badReply = health.at(0).at(6).toStringList();
    // With a CRC error the 7-byte reply is carried in the last argument; a timeout has no reply to
    // carry.
    QCOMPARE(badReply.size(), replied ? 7 : 0);
    const QString number = QString::number(code);
    // Each report lists the status, the channel at index 2, the port, a tab-separated message, the
    // request and the reply. Status 3 marks the error and the resend, and status 2 the inactive
    // state.
    QCOMPARE(QVariantList(health.at(0)),
             (QVariantList{3, 1, 1, port, "error Information\t" + number + "\t" + text + "\t40001\tread failure",
                           request, badReply}));
    QCOMPARE(QVariantList(health.at(1)),
             (QVariantList{3, 1, 1, port,
                           "error information\t" + number + "\tresending the same message:1\t40001\tread failure",
                           request, badReply}));
    QCOMPARE(QVariantList(health.at(2)), (QVariantList{2, 1, 1, port, "Device-Inactive", request, badReply}));

    health.clear();
    // Request 3 passes: the unit reports Device-Active with status 2, then success with status 4
    // and empty lists.
    QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), 7);
    QCOMPARE(health.size(), 2);
    // 16 and 0 are the bytes of 0x1000 in the first register; buffer[5] and buffer[6] are the CRC.
    const QStringList reply{"1", "3", "2", "16", "0", QString::number(buffer[5]), QString::number(buffer[6])};
    QCOMPARE(QVariantList(health.at(0)), (QVariantList{2, 1, 1, port, "Device-Active", request, reply}));
    QCOMPARE(QVariantList(health.at(1)),
             (QVariantList{4, 1, 1, port, "40001:READ_OPERATION:success", QStringList(), QStringList()}));
    QVERIFY(master->VxCommIsUnitActive(1));

    // One bad reply cured by the resend.
    health.clear();
    QCOMPARE(master->VxCommExecuteRequest(4, 40002, 0, 1, 0, nullptr, buffer), 7);
    QCOMPARE(quint16(buffer[3] << 8 | buffer[4]), quint16(0x1001));
    // Only one report appears and the unit stays active, so a single failure cured by its resend
    // does not mark the unit inactive.
    QCOMPARE(health.size(), 1);
    QVERIFY(master->VxCommIsUnitActive(1));
}

void TestModbusRtu::portRefreshOnSixteenthRequest()
{
    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    // VxCommRequestCount is read through the class and carries over from earlier tests, so its
    // starting value varies and the loop below tops it up.
    master->VxCommSetDelay(0);
    quint8 buffer[16];
    // Run up to the request before the next multiple of 16.
    while (VxCommModbusMaster::VxCommRequestCount() % 16 != 15)
        QCOMPARE(master->VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), 7);
    LogCapture debug;
    QCOMPARE(master->VxCommExecuteRequest(4, 40003, 0, 1, 0, nullptr, buffer), 7);
    QCOMPARE(quint16(buffer[3] << 8 | buffer[4]), quint16(0x1002));
    // The 16th request refreshes the port once and still returns its reply; the next request adds
    // no refresh.
    QCOMPARE(debug.debugs.count("Port is closed VxCommRefreshComPort"), 1);
    QCOMPARE(master->VxCommExecuteRequest(4, 40004, 0, 1, 0, nullptr, buffer), 7);
    QCOMPARE(quint16(buffer[3] << 8 | buffer[4]), quint16(0x1003));
    QCOMPARE(debug.debugs.count("Port is closed VxCommRefreshComPort"), 1);
    QVERIFY(master->VxCommIsChannelOpen());
}

void TestModbusRtu::twoThreadsShareMaster()
{
    QVERIFY(startPeer());
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetDelay(2);
    constexpr int Rounds = 20;
    std::atomic<int> failures{0};
    // Each thread reads its own register range, from 40001 and from 40501, for Rounds rounds;
    // failures counts failed reads across both threads.
    auto worker = [&](quint32 first) { readHoldingPairs(*master, first, Rounds, 9, failures); };
    std::unique_ptr<QThread> a(QThread::create(worker, 40001u));
    std::unique_ptr<QThread> b(QThread::create(worker, 40501u));
    a->start();
    b->start();
    QVERIFY(a->wait(120000));
    QVERIFY(b->wait(120000));
    QCOMPARE(failures.load(), 0);
    // The slave saw only whole, well-formed requests.
    QVERIFY(m_peer->waitForLines(QStringLiteral("REP"), 2 * Rounds));
    // Exactly 2 * Rounds requests reached the slave, one per round in each thread.
    QCOMPARE(m_peer->lines(QStringLiteral("REQ")).size(), 2 * Rounds);
}

// Units 1, 2 and 3 share one RS485 line and one master.
void TestModbusRtu::severalUnitsOnOneLine()
{
    PeerProcess pymodbus;
    // The pymodbus peer serves its units on path(1); start waits up to 15 s for the peer's "ready"
    // line.
    QVERIFY2(pymodbus.start(systemPython(),
                            {QStringLiteral(VELKOR_SOURCE_DIR "/tests/comm/peers/rtu_multidrop.py"), m_pty->path(1)},
                            QRegularExpression(QStringLiteral("^ready$")), 15000),
             qPrintable(pymodbus.errorText()));
    VxCommModbusMaster master(VxCommRS485);
    QCOMPARE(master.VxCommOpenSerialPort(m_pty->path(0), 9600, "N,8,1"), 1);
    master.VxCommSetRetryMode(1);
    for (int unit = 1; unit <= 3; ++unit) {
        master.VxCommSetUnitInfo(QString::number(unit), QStringLiteral("connect"), 1);
        // Opening the same RS485 line again for each unit returns 1, as a shared line allows.
        QCOMPARE(master.VxCommOpenSerialPort(m_pty->path(0), 9600, "N,8,1"), 1);
    }
    QCOMPARE(master.VxCommNoOfConnectedUnits(), 3);

    // Reads one register under the lock. It returns -1 when the unit is not connected, the length
    // is not 7, or the reply names another unit.
    auto readRegister = [&](int unit, quint32 reg) -> int {
        quint8 buffer[16];
        master.VxCommLock();
        int value = -1;
        if (master.VxCommIsUnitConnected(unit)) {
            master.VxCommSetUnitId(unit);
            if (master.VxCommExecuteRequest(4, reg, 0, 1, 0, nullptr, buffer) == 7 && buffer[0] == unit)
                value = buffer[3] << 8 | buffer[4];
        }
        master.VxCommUnlock();
        return value;
    };

    for (int unit = 1; unit <= 3; ++unit)
        QCOMPARE(readRegister(unit, 40006), unit * 100 + 5);

    // A write reaches only its unit.
    const quint16 value = 4321;
    master.VxCommLock();
    master.VxCommSetUnitId(2);
    // A single-register write returns the 8-byte echo of unit, function, address, value and CRC;
    // no reply buffer is passed.
    QCOMPARE(master.VxCommExecuteRequest(4, 0, 40006, 0, 1, &value, nullptr), 8);
    master.VxCommUnlock();
    QCOMPARE(readRegister(1, 40006), 105);
    QCOMPARE(readRegister(2, 40006), 4321);
    QCOMPARE(readRegister(3, 40006), 305);

    // Coils and input registers of unit 3.
    quint8 buffer[16];
    master.VxCommSetUnitId(3);
    // Four coils come back as 6 bytes: the unit, the function, a byte count, one data byte and the
    // CRC.
    QCOMPARE(master.VxCommExecuteRequest(1, 1, 0, 4, 0, nullptr, buffer), 6);
    QCOMPARE(int(buffer[3]), 0x0A); // coil i on when i + 3 is even
    QCOMPARE(master.VxCommExecuteRequest(3, 30003, 0, 1, 0, nullptr, buffer), 7);
    QCOMPARE(buffer[3] << 8 | buffer[4], 3002);

    // A unit whose link was dropped is refused; the others go on.
    master.VxCommSetUnitInfo(QStringLiteral("2"), QStringLiteral("disconnect"), 1);
    master.VxCommSetUnitId(2);
    // The unit is chosen directly, without VxCommIsUnitConnected, so the request itself refuses
    // the dropped link.
    QCOMPARE(master.VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, buffer), int(VxCommDeviceDisconnected));
    QCOMPARE(readRegister(3, 40001), 300);
}

// A line that delivers far more bytes than any reply holds.
void TestModbusRtu::floodIsCutAtBuffer()
{
    // No slave process runs here; the thread below plays the other end of path(1) by hand.
    auto master = makeMaster();
    QVERIFY(master);
    master->VxCommSetRetryMode(2);
    const QString other = m_pty->path(1);
    std::unique_ptr<QThread> flooder(QThread::create([other] {
        const int fd = ::open(QFile::encodeName(other).constData(), O_RDWR | O_NOCTTY);
        if (fd < 0)
            return;
        // Wait for the request, then answer with 3072 bytes.
        pollfd pfd{fd, POLLIN, 0};
        char request[64];
        if (::poll(&pfd, 1, 3000) == 1 && ::read(fd, request, sizeof request) > 0) {
            // Twelve runs of 0 to 255 make 3072 bytes. The first byte is set to 1, so the flood
            // begins like a reply from unit 1.
            QByteArray junk;
            for (int i = 0; i < 12; ++i)
                for (int b = 0; b < 256; ++b)
                    junk.append(char(b));
            junk[0] = 1;
            for (int done = 0; done < junk.size();) {
                const ssize_t n = ::write(fd, junk.constData() + done, size_t(junk.size() - done));
                if (n <= 0)
                    break;
                done += int(n);
            }
        }
        // Keeping the descriptor open a while lets the master read before the other end closes.
        QThread::msleep(300);
        ::close(fd);
    }));
    flooder->start();
    QByteArray buffer(16, '\xEE');
    // However the bytes fall, the reply is refused and nothing is written
    // past the end of any buffer.
    const int r = master->VxCommExecuteRequest(4, 40001, 0, 4, 0, nullptr, ModbusReplyFrame(buffer.data(), 13));
    QVERIFY2(r == VxCommInvalidLength || r == VxCommInvalidFunctionCode || r == VxCommInvalidTransactionId,
             qPrintable(QString::number(r)));
    QCOMPARE(buffer, QByteArray(16, '\xEE'));
    QVERIFY(master->VxCommReceivedLength() <= VxCommModbusMaster::BufferSize);
    QVERIFY(flooder->wait(5000));
}

QTEST_GUILESS_MAIN(TestModbusRtu)
#include "tst_modbusrtu.moc"
