// The master's unit list, link test, channel handling and settings.
#include "LogCapture.h"
#include "QextSerialEnumerator.h"
#include "VxCommManageSerialPort.h"
#include "VxCommModbusMaster.h"
#include "VxCommTcpClient.h"

#include <QtTest>

class TestModbusMaster : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void unitListReplacesSameNumber();
    void activeFlagMovesEntryToEnd();
    void unitQueries();
    void isUnitConnectedLogsVisitedEntries();
    void settingsReachTransport();
    void openSerialPortFailure();
    void availablePorts();
};

// Channels 1, 2 and 3 pick the RS232, RS485 and TCP/IP transports; any other number, such as 7,
// builds a master with neither transport.
void TestModbusMaster::construction_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("tcp");
    QTest::newRow("RS232") << 1 << true << false;
    QTest::newRow("RS485") << 2 << true << false;
    QTest::newRow("TCP/IP") << 3 << false << true;
    QTest::newRow("none") << 7 << false << false;
}

void TestModbusMaster::construction()
{
    QFETCH(int, channel);
    QFETCH(bool, serial);
    QFETCH(bool, tcp);
    VxCommModbusMaster master(channel);
    QCOMPARE(master.VxCommGetChannel(), channel);
    QCOMPARE(master.VxCommSerialTransport() != nullptr, serial);
    QCOMPARE(master.VxCommTcpTransport() != nullptr, tcp);
    // Every master starts with these values, whatever its channel: one retry, retry mode 0, flag
    // 1, no units and a closed channel. Closing a channel that was never opened still returns 1.
    QCOMPARE(master.VxCommNoOfRetries(), 1);
    QCOMPARE(master.VxCommRetryMode(), 0);
    QCOMPARE(int(master.VxCommFlag()), 1);
    QCOMPARE(master.VxCommNoOfUnits(), 0);
    QVERIFY(!master.VxCommIsChannelOpen());
    QCOMPARE(master.VxCommCloseChannel(), 1);
    master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    // Only a TCP/IP master has its link without an open port.
    QCOMPARE(master.VxCommIsUnitConnected(1), tcp);
    // With no transport, each call fails without touching a device: a request gives
    // VxCommNoInterface, a TCP connect is refused, a serial open gives VxCommPortNotOpen and the
    // delay reads 0.
    if (!serial && !tcp) {
        master.VxCommSetUnitId(1);
        QCOMPARE(master.VxCommExecuteRequest(4, 40001, 0, 1, 0, nullptr, nullptr), int(VxCommNoInterface));
        QVERIFY(!master.VxCommConnectTcp(QStringLiteral("127.0.0.1"), 502));
        QCOMPARE(master.VxCommOpenSerialPort(QStringLiteral("/dev/null"), 9600, QStringLiteral("N,8,1")),
                 int(VxCommPortNotOpen));
        QCOMPARE(master.VxCommDelay(), 0);
    }
}

// Unit numbers are compared as numbers, so "007" and "7" are one unit. The expected list shows
// that the later call replaced the first entry where it stood, before unit 8, and stored the
// number, text and flag as given.
void TestModbusMaster::unitListReplacesSameNumber()
{
    VxCommModbusMaster master(VxCommTcpIp);
    master.VxCommSetUnitInfo(QStringLiteral("007"), QStringLiteral("connect"), 1);
    master.VxCommSetUnitInfo(QStringLiteral("8"), QStringLiteral("connect"), 1);
    master.VxCommSetUnitInfo(QStringLiteral("7"), QStringLiteral("disconnect"), 0);
    QCOMPARE(master.VxCommUnitList(),
             (QList<MasterUnitEntry>{{"7", "disconnect", "0"}, {"8", "connect", "1"}}));
    QCOMPARE(master.VxCommNoOfUnits(), 2);
    // Only unit 8 counts as connected, because unit 7 now reads "disconnect".
    QCOMPARE(master.VxCommNoOfConnectedUnits(), 1);
    QVERIFY(!master.VxCommIsUnitConnected(7));
    QVERIFY(master.VxCommIsUnitConnected(8));
}

void TestModbusMaster::activeFlagMovesEntryToEnd()
{
    VxCommModbusMaster master(VxCommRS485);
    for (const char *id : {"1", "2", "3"})
        master.VxCommSetUnitInfo(QString::fromLatin1(id), QStringLiteral("connect"), 1);
    // Clearing the active flag moves unit 1 behind units 2 and 3, and its flag is stored as "0".
    master.VxCommSetUnitActiveFlag(1, 0);
    QCOMPARE(master.VxCommUnitList(),
             (QList<MasterUnitEntry>{{"2", "connect", "1"}, {"3", "connect", "1"}, {"1", "connect", "0"}}));
    QVERIFY(!master.VxCommIsUnitActive(1));
    QVERIFY(master.VxCommIsUnitActive(2));
    master.VxCommSetUnitActiveFlag(9, 0); // no entry: nothing changes
    QCOMPARE(master.VxCommNoOfUnits(), 3);
    QCOMPARE(master.VxCommUnitList().last(), (MasterUnitEntry{"1", "connect", "0"}));
}

void TestModbusMaster::unitQueries()
{
    VxCommModbusMaster master(VxCommRS232);
    // A unit that is not in the list reads as inactive.
    QVERIFY(!master.VxCommIsUnitActive(5));
    master.VxCommSetUnitInfo(QStringLiteral("5"), QStringLiteral("connect"), 1);
    master.VxCommSetUnitInfo(QStringLiteral("x"), QStringLiteral("connect"), 1); // reads as unit 0
    QVERIFY(master.VxCommIsUnitActive(0));
    // Removing number 0 drops the "x" entry and leaves unit 5; 42 matches nothing, so nothing is
    // removed.
    master.VxCommRemoveUnit(0);
    master.VxCommRemoveUnit(42);
    QCOMPARE(master.VxCommNoOfUnits(), 1);
    // RS232 without an open port: the unit is listed but not connected.
    QVERIFY(!master.VxCommIsUnitConnected(5));
    master.VxCommClearUnitInfo();
    QCOMPARE(master.VxCommNoOfUnits(), 0);
}

void TestModbusMaster::isUnitConnectedLogsVisitedEntries()
{
    VxCommModbusMaster master(VxCommTcpIp);
    master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    master.VxCommSetUnitInfo(QStringLiteral("2"), QStringLiteral("disconnect"), 1);
    master.VxCommSetUnitInfo(QStringLiteral("3"), QStringLiteral("connect"), 0);
    LogCapture log;
    // Unit 2 has its active flag set but reads "disconnect", while unit 3 reads "connect" with its
    // flag cleared, so the link follows the text and not the flag.
    const bool connected = master.VxCommIsUnitConnected(2);
    const bool third = master.VxCommIsUnitConnected(3);
    QVERIFY(!connected);
    QVERIFY(third);
    // The two calls together log five entries in list order, each as a debug line of the form
    // "Unit Info (number, text, flag)".
    QCOMPARE(log.debugs, (QStringList{"Unit Info (1, connect, 1)", "Unit Info (2, disconnect, 1)",
                                      "Unit Info (3, connect, 0)", "Unit Info (1, connect, 1)",
                                      "Unit Info (2, disconnect, 1)"}));
}

// The default delay depends on the transport: 20 on RS232 and 40 on TCP/IP. VxCommSetDelay
// forwards the new value to the transport, where the test reads it back.
void TestModbusMaster::settingsReachTransport()
{
    VxCommModbusMaster serial(VxCommRS232);
    QCOMPARE(serial.VxCommDelay(), 20);
    serial.VxCommSetDelay(5);
    QCOMPARE(serial.VxCommSerialTransport()->VxCommDelay(), 5);

    VxCommModbusMaster tcp(VxCommTcpIp);
    QCOMPARE(tcp.VxCommDelay(), 40);
    tcp.VxCommSetDelay(0);
    QCOMPARE(tcp.VxCommTcpTransport()->VxCommDelay(), 0);

    // The other setters are read back unchanged, flag 7 included.
    tcp.VxCommSetNoOfRetries(3);
    tcp.VxCommSetRetryMode(2);
    tcp.VxCommSetFlag(7);
    tcp.VxCommSetPortText(QStringLiteral("csv_file/x.csv"));
    QCOMPARE(tcp.VxCommNoOfRetries(), 3);
    QCOMPARE(tcp.VxCommRetryMode(), 2);
    QCOMPARE(int(tcp.VxCommFlag()), 7);
    QCOMPARE(tcp.VxCommPortText(), QStringLiteral("csv_file/x.csv"));
}

void TestModbusMaster::openSerialPortFailure()
{
    VxCommModbusMaster master(VxCommRS232);
    QCOMPARE(master.VxCommOpenSerialPort(QStringLiteral("/nonexistent/ttyX"), 9600, QStringLiteral("N,8,1")),
             int(VxCommPortNotOpen));
    QVERIFY(!master.VxCommIsChannelOpen());
}

void TestModbusMaster::availablePorts()
{
    // Pointing the enumerator at an empty temporary directory hides the real ports. The count is
    // then 0, and the list passed in keeps its own entry.
    QTemporaryDir emptySystem;
    QVERIFY(emptySystem.isValid());
    QextSerialEnumerator::setSystemRoot(emptySystem.path());
    QStringList ports{QStringLiteral("kept")};
    QCOMPARE(VxCommModbusMaster::VxCommGetAvailablePorts(&ports), 0);
    QCOMPARE(ports, QStringList{"kept"});

    // An extra name is appended after the existing entries. The return value is the number of
    // ports added, not the size of the list.
    QextSerialEnumerator::setExtraPortNames({QStringLiteral("/dev/pts/7")});
    QCOMPARE(VxCommModbusMaster::VxCommGetAvailablePorts(&ports), 1);
    QCOMPARE(ports, (QStringList{"kept", "/dev/pts/7"}));
    // Restoring the defaults keeps these settings from leaking into later tests of the run.
    QextSerialEnumerator::setExtraPortNames({});
    QextSerialEnumerator::setSystemRoot(QString());
}

QTEST_GUILESS_MAIN(TestModbusMaster)
#include "tst_modbusmaster.moc"
