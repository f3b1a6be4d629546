/*
 * Tests the serial port class against a pseudo-terminal pair and plain files: how settings are
 * stored while closed, how they become termios flags once open, open and close rules, byte
 * transfer, reading, line control, bounded writes and error-code translation. The pair is started
 * once for the whole case and reset before each test. osConfig reads an end's termios straight
 * from the system, while lineConfiguration shows what the port asked for, which matters because a
 * pseudo-terminal drops some requested bits. Settings are codes: data 0–3 for 5–8 bits, stop 0/1/2
 * for 1/1.5/2, parity 0–4 for none/odd/even/mark/space, and flow 0/1/2 for off/hardware/xon-xoff.
 */
#include "LogCapture.h"
#include "PtyPair.h"
#include "QextSerialPort.h"

#include <QDeadlineTimer>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads as the serial transport does: poll the count, read that many.
QByteArray collect(QextSerialPort &port, int count, int timeoutMs = 5000)
{
    // Loops until count bytes have arrived or the deadline passes, sleeping 2 ms whenever none are
    // waiting; a short result is returned rather than waiting forever, so a comparison with the
    // expected bytes fails visibly.
    QByteArray got;
    const QDeadlineTimer deadline(timeoutMs);
    while (got.size() < count && !deadline.hasExpired()) {
        // Asks only for what is reported waiting, since a read never waits for more.
        const qint64 waiting = port.bytesAvailable();
        if (waiting > 0)
            got += port.read(waiting);
        else
            QThread::msleep(2);
    }
    return got;
}

bool waitForBytes(QextSerialPort &port, qint64 count, int timeoutMs = 5000)
{
    // True once at least count bytes are waiting, false if timeoutMs passes first; nothing is
    // read, so the bytes stay for the caller.
    const QDeadlineTimer deadline(timeoutMs);
    while (port.bytesAvailable() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

// All bits set; openAppliesStoredSettingsAndFixedTimeouts expects this in two of the read time-out
// fields.
const quint32 kMax = 0xFFFFFFFFu;

} // namespace

class TstSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void constructorsAndStoringRules_data();
    void constructorsAndStoringRules();
    void baudRateCodes_data();
    void baudRateCodes();
    void dataAndStopBits_data();
    void dataAndStopBits();
    void parityAndFlowControl_data();
    void parityAndFlowControl();
    void openAppliesStoredSettingsAndFixedTimeouts();
    void openAndCloseOnlyOnce();
    void openFailures();
    void bytesTravelBothWaysUnchanged();
    void bytesAvailableCountsQueueAndBuffer();
    void readNeverWaits();
    void readLineStopsAfterLineFeed();
    void lineControlOnPseudoTerminal();
    void writeIsBoundedAndFailuresReported();
    void translateErrorPriority_data();
    void translateErrorPriority();

private:
    termios osConfig(int end);
    // Output speed of the given end, as the system reports it.
    speed_t osSpeed(int end) { const termios t = osConfig(end); return cfgetospeed(&t); }

    PtyPair m_pty;
};

// If the pair cannot start, the whole case stops with the pair's own error text.
void TstSerialPort::initTestCase() { QVERIFY2(m_pty.start(), qPrintable(m_pty.errorText())); }

void TstSerialPort::init() { m_pty.reset(); }

void TstSerialPort::cleanupTestCase() { m_pty.stop(); }

termios TstSerialPort::osConfig(int end)
{
    // Zeroed, so a failed tcgetattr yields all flags clear after the warning rather than undefined
    // values.
    termios t{};
    if (::tcgetattr(m_pty.fd(end), &t) != 0)
        qWarning("tcgetattr failed");
    return t;
}

void TstSerialPort::constructorsAndStoringRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QVector<int>>("given");      // baud, data, parity, stop, flow, sec, ms
    QTest::addColumn<QVector<int>>("expected");

    // Default record: code 12 (9600 baud), 8 data bits, no parity, 1 stop bit, flow off, 0 s and
    // 20 ms.
    const QVector<int> defaults{12, 3, 0, 0, 0, 0, 20};
    QTest::newRow("default") << QString() << false << QVector<int>() << defaults;
    QTest::newRow("named") << QString("/dev/ttyUSB3") << false << QVector<int>() << defaults;
    QTest::newRow("plain record") << QString() << true << QVector<int>{19, 2, 2, 2, 1, 3, 7}
                                  << QVector<int>{19, 2, 2, 2, 1, 3, 7};
    // Baud codes that a stored record cannot keep are moved to a neighbour, e.g. code 0 becomes
    // code 2.
    QTest::newRow("50 baud stored as 110") << QString() << true << QVector<int>{0, 3, 0, 0, 0, 0, 1}
                                           << QVector<int>{2, 3, 0, 0, 0, 0, 1};
    QTest::newRow("1800 baud stored as 1200") << QString() << true << QVector<int>{9, 3, 0, 0, 0, 0, 1}
                                              << QVector<int>{8, 3, 0, 0, 0, 0, 1};
    QTest::newRow("76800 baud stored as 57600") << QString() << true << QVector<int>{18, 3, 0, 0, 0, 0, 1}
                                                << QVector<int>{17, 3, 0, 0, 0, 0, 1};
    // Code 22 lies past the known rates but is stored unchanged.
    QTest::newRow("code 22 kept") << QString("COM7") << true << QVector<int>{22, 3, 0, 0, 0, 0, 1}
                                  << QVector<int>{22, 3, 0, 0, 0, 0, 1};
    // Stop code 1 (1.5 bits) is refused with 8 data bits, so 1 stop bit stays.
    QTest::newRow("1.5 stop refused with 8 data") << QString() << true << QVector<int>{12, 3, 0, 1, 0, 0, 1}
                                                  << QVector<int>{12, 3, 0, 0, 0, 0, 1};
    QTest::newRow("1.5 stop kept with 5 data") << QString() << true << QVector<int>{12, 0, 0, 1, 0, 0, 1}
                                               << QVector<int>{12, 0, 0, 1, 0, 0, 1};
    QTest::newRow("2 stop refused with 5 data") << QString() << true << QVector<int>{12, 0, 0, 2, 0, 0, 1}
                                                << QVector<int>{12, 0, 0, 0, 0, 0, 1};
}

void TstSerialPort::constructorsAndStoringRules()
{
    QFETCH(QString, name);
    QFETCH(bool, withSettings);
    QFETCH(QVector<int>, given);
    QFETCH(QVector<int>, expected);

    SerialPortSettings s;
    if (withSettings) {
        s.baudRate = given[0];
        s.dataBits = given[1];
        s.parity = given[2];
        s.stopBits = given[3];
        s.flowControl = given[4];
        s.timeoutSec = given[5];
        s.timeoutMillisec = given[6];
    }
    LogCapture log;
    std::unique_ptr<QextSerialPort> port;
    if (name.isEmpty())
        port.reset(withSettings ? new QextSerialPort(s) : new QextSerialPort());
    else
        port.reset(withSettings ? new QextSerialPort(name, s) : new QextSerialPort(name));

    // A port built without a name reports COM1.
    QCOMPARE(port->portName(), name.isEmpty() ? QString("COM1") : name);
    const QVector<int> got{port->baudRate(), port->dataBits(), port->parity(), port->stopBits(),
                           port->flowControl(), port->settings().timeoutSec, port->settings().timeoutMillisec};
    QCOMPARE(got, expected);
    QCOMPARE(port->lastError(), 0);
    QVERIFY(!port->isOpen());
    QVERIFY(port->isSequential());
    QCOMPARE(port->bytesAvailable(), qint64(0));
    QCOMPARE(port->size(), qint64(0));
    QCOMPARE(port->lineStatus(), 0u);
    QVERIFY(log.warnings.isEmpty());   // a closed port only stores
}

void TstSerialPort::baudRateCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("speed");   // B0: the port keeps its rate
    QTest::addColumn<QString>("warning");

    // sw is the message for a rate moved to a neighbour; pw is for a rate that is stored but never
    // applied.
    const QString sw = "Win_QextSerialPort: Windows does not support %1 baud operation.  Switching to %2 baud.";
    const QString pw = "Win_QextSerialPort Portability Warning: POSIX does not support %1 baud operation.";
    QTest::newRow("50") << 0 << 2 << int(B110) << sw.arg("50", "110");
    QTest::newRow("75") << 1 << 2 << int(B110) << sw.arg("75", "110");
    QTest::newRow("110") << 2 << 2 << int(B110) << QString();
    QTest::newRow("134.5") << 3 << 2 << int(B110) << sw.arg("134.5", "110");
    QTest::newRow("150") << 4 << 2 << int(B110) << sw.arg("150", "110");
    QTest::newRow("200") << 5 << 2 << int(B110) << sw.arg("200", "110");
    QTest::newRow("300") << 6 << 6 << int(B300) << QString();
    QTest::newRow("600") << 7 << 7 << int(B600) << QString();
    QTest::newRow("1200") << 8 << 8 << int(B1200) << QString();
    QTest::newRow("1800") << 9 << 8 << int(B1200) << sw.arg("1800", "1200");
    QTest::newRow("2400") << 10 << 10 << int(B2400) << QString();
    QTest::newRow("4800") << 11 << 11 << int(B4800) << QString();
    QTest::newRow("9600") << 12 << 12 << int(B9600) << QString();
    // 14400 is stored as code 13, but the system speed stays where it was, which B0 marks here.
    QTest::newRow("14400") << 13 << 13 << int(B0) << pw.arg("14400");
    QTest::newRow("19200") << 14 << 14 << int(B19200) << QString();
    QTest::newRow("38400") << 15 << 15 << int(B38400) << QString();
    QTest::newRow("56000") << 16 << 16 << int(B0) << pw.arg("56000");
    QTest::newRow("57600") << 17 << 17 << int(B57600) << QString();
    QTest::newRow("76800") << 18 << 17 << int(B57600) << sw.arg("76800", "57600");
    QTest::newRow("115200") << 19 << 19 << int(B115200) << QString();
    QTest::newRow("128000") << 20 << 20 << int(B0) << pw.arg("128000");
    QTest::newRow("256000") << 21 << 21 << int(B0) << pw.arg("256000");
    // Unknown codes are stored and ignored without a message.
    QTest::newRow("22 unknown") << 22 << 22 << int(B0) << QString();
    QTest::newRow("-1 unknown") << -1 << -1 << int(B0) << QString();
}

void TstSerialPort::baudRateCodes()
{
    QFETCH(int, code);
    QFETCH(int, stored);
    QFETCH(int, speed);
    QFETCH(QString, warning);

    {
        LogCapture log;
        // A closed port already moves the code to its neighbour, but it logs nothing.
        QextSerialPort idle;
        idle.setBaudRate(code);
        QCOMPARE(idle.baudRate(), stored);
        QVERIFY(log.warnings.isEmpty());
    }

    // The port starts at 4800 so that an unchanged rate shows.
    QextSerialPort port(m_pty.path(0));
    port.setBaudRate(QextSerial::Baud4800);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(osSpeed(0), speed_t(B4800));

    LogCapture log;
    port.setBaudRate(code);
    QCOMPARE(port.baudRate(), stored);
    QCOMPARE(log.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    const termios t = osConfig(0);
    // B0 stands for no change: for code 13 the expected speed is still B4800.
    const speed_t expected = speed == int(B0) ? speed_t(B4800) : speed_t(speed);
    QCOMPARE(cfgetospeed(&t), expected);
    // Input and output speed are both set to the same value.
    QCOMPARE(cfgetispeed(&t), expected);
}

void TstSerialPort::dataAndStopBits_data()
{
    QTest::addColumn<int>("initData");
    QTest::addColumn<int>("initStop");
    QTest::addColumn<bool>("setStop");   // else set the data bits
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expData");
    QTest::addColumn<int>("expStop");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("csize");
    QTest::addColumn<bool>("cstopb");

    const QString portability = "Win_QextSerialPort Portability Warning: 1.5 stop bit operation is not supported by POSIX.";
    // 1.5 stop bits with 8 data bits produce both warnings, and the stop setting stays at code 0.
    QTest::newRow("1.5 stop with 8 data")
        << 3 << 0 << true << 1 << 3 << 0
        << QStringList{portability, "Win_QextSerialPort: 1.5 stop bits can only be used with 5 data bits"}
        << int(CS8) << false;
    // Accepted and stored as code 1, but termios cannot express 1.5 bits, so CSTOPB stays clear
    // and only the portability warning is printed.
    QTest::newRow("1.5 stop with 5 data, not expressible")
        << 0 << 0 << true << 1 << 0 << 1 << QStringList{portability} << int(CS5) << false;
    QTest::newRow("2 stop with 5 data")
        << 0 << 0 << true << 2 << 0 << 0
        << QStringList{"Win_QextSerialPort: 2 stop bits cannot be used with 5 data bits"} << int(CS5) << false;
    QTest::newRow("2 stop with 8 data") << 3 << 0 << true << 2 << 3 << 2 << QStringList() << int(CS8) << true;
    QTest::newRow("1 stop after 2") << 3 << 2 << true << 0 << 3 << 0 << QStringList() << int(CS8) << false;
    // Data code 0 (5 bits) is refused while 2 stop bits are set, so the data bits stay at 8.
    QTest::newRow("5 data with 2 stop")
        << 3 << 2 << false << 0 << 3 << 2
        << QStringList{"Win_QextSerialPort: 5 Data bits cannot be used with 2 stop bits."} << int(CS8) << true;
    QTest::newRow("7 data with 1.5 stop")
        << 0 << 1 << false << 2 << 0 << 1
        << QStringList{"Win_QextSerialPort: 7 Data bits cannot be used with 1.5 stop bits."} << int(CS5) << false;
    QTest::newRow("8 data with 1.5 stop")
        << 0 << 1 << false << 3 << 0 << 1
        << QStringList{"Win_QextSerialPort: 8 Data bits cannot be used with 1.5 stop bits."} << int(CS5) << false;
    QTest::newRow("6 data") << 3 << 0 << false << 1 << 1 << 0 << QStringList() << int(CS6) << false;
    QTest::newRow("7 data with 2 stop") << 3 << 2 << false << 2 << 2 << 2 << QStringList() << int(CS7) << true;
    QTest::newRow("5 data with 1 stop") << 3 << 0 << false << 0 << 0 << 0 << QStringList() << int(CS5) << false;
    // Unknown data code 7 is stored, while the written byte size stays CS8.
    QTest::newRow("unknown data code") << 3 << 0 << false << 7 << 7 << 0 << QStringList() << int(CS8) << false;
}

void TstSerialPort::dataAndStopBits()
{
    QFETCH(int, initData);
    QFETCH(int, initStop);
    QFETCH(bool, setStop);
    QFETCH(int, value);
    QFETCH(int, expData);
    QFETCH(int, expStop);
    QFETCH(QStringList, warnings);
    QFETCH(int, csize);
    QFETCH(bool, cstopb);

    QextSerialPort port(m_pty.path(0));
    port.setDataBits(initData);
    port.setStopBits(initStop);
    QCOMPARE(port.dataBits(), initData);
    QCOMPARE(port.stopBits(), initStop);
    {
        LogCapture quiet;
        // Warnings printed while applying the initial settings at open are kept out of the checked
        // log.
        QVERIFY(port.open(QIODevice::ReadWrite));
    }

    LogCapture log;
    if (setStop)
        port.setStopBits(value);
    else
        port.setDataBits(value);
    QCOMPARE(port.dataBits(), expData);
    QCOMPARE(port.stopBits(), expStop);
    QCOMPARE(log.warnings, warnings);
    // A pseudo-terminal always keeps 8 bits: the byte size shows in the
    // configuration written, the stop bits on the terminal itself.
    QCOMPARE(int(port.lineConfiguration().c_cflag & CSIZE), csize);
    QCOMPARE(bool(osConfig(0).c_cflag & CSTOPB), cstopb);
    QCOMPARE(bool(port.lineConfiguration().c_cflag & CSTOPB), cstopb);
}

void TstSerialPort::parityAndFlowControl_data()
{
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("flow");
    QTest::addColumn<QStringList>("warnings");
    // The parity bits expected in the configuration the port writes.
    QTest::addColumn<uint>("parityBits");
    QTest::addColumn<bool>("inpck");
    QTest::addColumn<bool>("crtscts");
    QTest::addColumn<bool>("xonxoff");

    QTest::newRow("none, off") << 3 << 0 << 0 << QStringList() << 0u << false << false << false;
    QTest::newRow("odd, hardware") << 3 << 1 << 1 << QStringList() << uint(PARENB | PARODD) << true << true << false;
    QTest::newRow("even, xon/xoff") << 3 << 2 << 2 << QStringList() << uint(PARENB) << true << false << true;
    // Mark parity warns but is still written as PARENB, PARODD and CMSPAR.
    QTest::newRow("mark") << 3 << 3 << 0
                          << QStringList{"Win_QextSerialPort Portability Warning:  Mark parity is not supported by POSIX systems"}
                          << uint(PARENB | PARODD | CMSPAR) << true << false << false;
    // Space parity warns only with 8 data bits; the 7-bit row below is silent and writes the same
    // flags.
    QTest::newRow("space, 8 data")
        << 3 << 4 << 0
        << QStringList{"Win_QextSerialPort Portability Warning: Space parity with 8 data bits is not supported by POSIX systems."}
        << uint(PARENB | CMSPAR) << true << false << false;
    QTest::newRow("space, 7 data") << 2 << 4 << 0 << QStringList() << uint(PARENB | CMSPAR) << true << false << false;
}

void TstSerialPort::parityAndFlowControl()
{
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, flow);
    QFETCH(QStringList, warnings);
    QFETCH(uint, parityBits);
    QFETCH(bool, inpck);
    QFETCH(bool, crtscts);
    QFETCH(bool, xonxoff);

    // From the opposite setting, so that each change shows on the terminal.
    QextSerialPort port(m_pty.path(1));
    port.setDataBits(dataBits);
    // Starts from the opposite parity and flow, so each change has to reach the terminal.
    port.setParity(parity == 0 ? 1 : 0);
    port.setFlowControl(flow == 0 ? 1 : 0);
    {
        LogCapture quiet;
        QVERIFY(port.open(QIODevice::ReadWrite));
    }
    LogCapture log;
    port.setParity(parity);
    port.setFlowControl(flow);
    QCOMPARE(port.parity(), parity);
    QCOMPARE(port.flowControl(), flow);
    QCOMPARE(log.warnings, warnings);

    // A pseudo-terminal drops the parity-enable bit and keeps the others.
    const termios t = osConfig(1);
    // For odd parity the port writes PARENB|PARODD, while the terminal shows PARODD alone.
    QCOMPARE(uint(t.c_cflag & (PARODD | CMSPAR)), parityBits & ~uint(PARENB));
    QCOMPARE(uint(port.lineConfiguration().c_cflag & (PARENB | PARODD | CMSPAR)), parityBits);
    QCOMPARE(bool(t.c_iflag & INPCK), inpck);
    QCOMPARE(bool(t.c_cflag & CRTSCTS), crtscts);
    // Xon/xoff turns on both IXON and IXOFF.
    QCOMPARE(bool(t.c_iflag & IXON), xonxoff);
    QCOMPARE(bool(t.c_iflag & IXOFF), xonxoff);
}

void TstSerialPort::openAppliesStoredSettingsAndFixedTimeouts()
{
    // Leave the terminal cooked and at another rate, so the open must change it.
    termios cooked = osConfig(0);
    cooked.c_lflag |= ICANON | ECHO | ISIG;
    cooked.c_iflag |= ICRNL | IXON;
    cooked.c_oflag |= OPOST;
    // 38400 differs from the 2400 asked below, so a changed speed proves open applied it.
    cfsetspeed(&cooked, B38400);
    QCOMPARE(::tcsetattr(m_pty.fd(0), TCSANOW, &cooked), 0);

    QextSerialPort port(m_pty.path(0));
    port.setBaudRate(QextSerial::Baud2400);
    port.setDataBits(QextSerial::Data8);
    port.setParity(QextSerial::ParityEven);
    port.setStopBits(QextSerial::Stop1);
    port.setFlowControl(QextSerial::FlowOff);
    // Stored only; the time-outs applied at open are fixed values, checked below.
    port.setTimeout(0, 1);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QVERIFY(port.isOpen());
    QCOMPARE(port.openMode(), QIODevice::OpenMode(QIODevice::ReadWrite));

    const termios t = osConfig(0);
    QCOMPARE(cfgetospeed(&t), speed_t(B2400));
    const termios &written = port.lineConfiguration();
    QCOMPARE(int(written.c_cflag & CSIZE), int(CS8));
    // Even parity is written as PARENB alone; the terminal then shows neither PARODD nor CMSPAR.
    QCOMPARE(uint(written.c_cflag & (PARENB | PARODD | CMSPAR)), uint(PARENB));
    QCOMPARE(uint(t.c_cflag & (PARODD | CMSPAR)), 0u);
    QVERIFY(t.c_iflag & INPCK);
    QVERIFY(!(t.c_cflag & CSTOPB));
    QVERIFY(!(t.c_cflag & CRTSCTS));
    // Open sets CLOCAL and CREAD.
    QCOMPARE(uint(t.c_cflag & (CLOCAL | CREAD)), uint(CLOCAL | CREAD));
    // Raw mode: canonical input, echo, signals, CR translation, software flow and output
    // processing are all turned off.
    QVERIFY(!(t.c_lflag & (ICANON | ECHO | ISIG)));
    QVERIFY(!(t.c_iflag & (ICRNL | IXON | IXOFF)));
    QVERIFY(!(t.c_oflag & OPOST));

    const Win_QextSerialPort::CommTimeouts to = port.timeouts();
    // Fixed read time-outs: the interval and multiplier at kMax, with a constant of 250.
    QCOMPARE(to.readIntervalTimeout, kMax);
    QCOMPARE(to.readTotalTimeoutMultiplier, kMax);
    QCOMPARE(to.readTotalTimeoutConstant, 250u);
    // Writes are bounded at 500 ms per byte plus 2 ms, e.g. 502 ms for one byte, which
    // writeIsBoundedAndFailuresReported relies on.
    QCOMPARE(to.writeTotalTimeoutMultiplier, 500u);
    QCOMPARE(to.writeTotalTimeoutConstant, 2u);
    QCOMPARE(port.settings().timeoutSec, 0);
    QCOMPARE(port.settings().timeoutMillisec, 1);

    // Another time-out asked of the open port changes only the stored values.
    port.setTimeout(3, 400);
    QCOMPARE(port.settings().timeoutSec, 3);
    QCOMPARE(port.settings().timeoutMillisec, 400);
    QCOMPARE(port.timeouts().readTotalTimeoutConstant, 250u);
    QCOMPARE(port.timeouts().writeTotalTimeoutMultiplier, 500u);
}

void TstSerialPort::openAndCloseOnlyOnce()
{
    QextSerialPort port(m_pty.path(0));
    port.setBaudRate(QextSerial::Baud14400);   // warns whenever it is applied
    // A closed port refuses NotOpen as a mode.
    QVERIFY(!port.open(QIODevice::NotOpen));
    {
        LogCapture log;
        QVERIFY(port.open(QIODevice::ReadWrite));
        QCOMPARE(log.warnings,
                 QStringList{"Win_QextSerialPort Portability Warning: POSIX does not support 14400 baud operation."});
    }
    {
        LogCapture log;
        // Opening an open port returns true for any mode, reapplies nothing and keeps ReadWrite.
        QVERIFY(port.open(QIODevice::ReadOnly));   // already open: nothing reapplied
        QVERIFY(port.open(QIODevice::NotOpen));
        QVERIFY(log.warnings.isEmpty());
        QCOMPARE(port.openMode(), QIODevice::OpenMode(QIODevice::ReadWrite));
    }
    {
        LogCapture log;
        port.close();
        QVERIFY(!port.isOpen());
        // Close prints these three debug lines, in this order.
        QCOMPARE(log.debugs, (QStringList{"Port is open", "Flush all the data", "Handle is valid"}));
    }
    {
        LogCapture log;
        // A second close does nothing and prints nothing.
        port.close();
        QVERIFY(log.debugs.isEmpty());
        QVERIFY(log.warnings.isEmpty());
    }
    // Settings changed while closed take effect at the next open.
    port.setBaudRate(QextSerial::Baud19200);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(osSpeed(0), speed_t(B19200));
}

void TstSerialPort::openFailures()
{
    QTemporaryFile plainFile;
    QVERIFY(plainFile.open());

    // A missing path, a regular file and a name with no device behind it; each must fail without
    // logging anything or setting an error code.
    const QStringList bad{"/nonexistent/ttyUSB9", plainFile.fileName(), "COM1"};
    for (const QString &name : bad) {
        LogCapture log;
        QextSerialPort port(name);
        QVERIFY2(!port.open(QIODevice::ReadWrite), qPrintable(name));
        QVERIFY(!port.isOpen());
        QCOMPARE(port.lastError(), 0);
        QVERIFY(log.warnings.isEmpty());
        QVERIFY(log.debugs.isEmpty());
    }
    // The failed open must not have written into the plain file.
    QCOMPARE(plainFile.size(), qint64(0));

    // One user per port; destroying the holder frees it.
    {
        QextSerialPort first(m_pty.path(1));
        QVERIFY(first.open(QIODevice::ReadWrite));
        QextSerialPort second(m_pty.path(1));
        // The port is exclusive: a second holder is refused while the first has it open.
        QVERIFY(!second.open(QIODevice::ReadWrite));
        first.close();
        QVERIFY(second.open(QIODevice::ReadWrite));
        QextSerialPort third(m_pty.path(1));
        // Closing first handed the port to second, so third is refused in its turn.
        QVERIFY(!third.open(QIODevice::ReadWrite));
    }
    // The holders were destroyed at the end of the scope, which released the port.
    QextSerialPort again(m_pty.path(1));
    QVERIFY(again.open(QIODevice::ReadWrite));
}

void TstSerialPort::bytesTravelBothWaysUnchanged()
{
    QextSerialPort a(m_pty.path(0)), b(m_pty.path(1));
    a.setBaudRate(QextSerial::Baud115200);
    b.setBaudRate(QextSerial::Baud115200);
    QVERIFY(a.open(QIODevice::ReadWrite));
    QVERIFY(b.open(QIODevice::ReadWrite));

    // Every byte value, control characters included (CR, XON, XOFF, 0).
    QByteArray all;
    // Two rounds of 0 to 255 give 512 bytes.
    for (int round = 0; round < 2; ++round)
        for (int v = 0; v < 256; ++v)
            all.append(char(v));
    QCOMPARE(a.write(all), qint64(all.size()));
    QCOMPARE(a.lastError(), 0);
    // In raw mode nothing is translated or consumed on the way, not even CR, XON or XOFF.
    QCOMPARE(collect(b, all.size()), all);

    const QByteArray frame = QByteArray::fromHex("010304000a0000fa33");
    QCOMPARE(b.write(frame), qint64(frame.size()));
    QCOMPARE(collect(a, frame.size()), frame);

    // Nothing more arrives on either side.
    QThread::msleep(50);
    // Neither side echoes what it sent.
    QCOMPARE(a.bytesAvailable(), qint64(0));
    QCOMPARE(b.bytesAvailable(), qint64(0));
}

void TstSerialPort::bytesAvailableCountsQueueAndBuffer()
{
    QextSerialPort a(m_pty.path(0)), b(m_pty.path(1));
    QVERIFY(a.open(QIODevice::ReadWrite));
    QVERIFY(b.open(QIODevice::ReadWrite));
    // A freshly opened port with nothing waiting is at end.
    QVERIFY(b.atEnd());

    QCOMPARE(a.write("12345", 5), qint64(5));
    QVERIFY(waitForBytes(b, 5));
    QCOMPARE(b.bytesAvailable(), qint64(5));
    QCOMPARE(b.lastError(), 0);
    // On this sequential port, size reports the same count as bytesAvailable.
    QCOMPARE(b.size(), qint64(5));
    QVERIFY(!b.atEnd());

    // A short read leaves the rest in the device buffer, still counted.
    QCOMPARE(b.read(2), QByteArray("12"));
    QCOMPARE(b.bytesAvailable(), qint64(3));
    QCOMPARE(b.read(3), QByteArray("345"));
    QCOMPARE(b.bytesAvailable(), qint64(0));
    QVERIFY(b.atEnd());
}

void TstSerialPort::readNeverWaits()
{
    QextSerialPort b(m_pty.path(1));
    QVERIFY(b.open(QIODevice::ReadWrite));
    QCOMPARE(b.bytesAvailable(), qint64(0));
    char buf[16];
    // A read of the system with nothing waiting would end in its time-out
    // and fail (last error 13); the port does not even try.
    QCOMPARE(b.read(buf, sizeof buf), qint64(0));
    QCOMPARE(b.lastError(), 0);
    // With nothing waiting, readLine returns 0 and still writes a terminating zero into buf.
    QCOMPARE(b.readLine(buf, sizeof buf), qint64(0));
    QCOMPARE(buf[0], '\0');
    QCOMPARE(b.lastError(), 0);
}

void TstSerialPort::readLineStopsAfterLineFeed()
{
    QextSerialPort a(m_pty.path(0)), b(m_pty.path(1));
    QVERIFY(a.open(QIODevice::ReadWrite));
    QVERIFY(b.open(QIODevice::ReadWrite));
    QCOMPARE(a.write("ab\ncd", 5), qint64(5));
    QVERIFY(waitForBytes(b, 5));

    char buf[10];
    memset(buf, 'x', sizeof buf);
    // A size of 1 leaves room only for the terminator, so -1 is returned and nothing is consumed.
    QCOMPARE(b.readLine(buf, 1), qint64(-1));
    // Stops after the line feed: 3 bytes, with the terminator at buf[3].
    QCOMPARE(b.readLine(buf, 10), qint64(3));
    QCOMPARE(QByteArray(buf, 4), QByteArray("ab\n\0", 4));
    // At most maxSize - 1 bytes.
    QCOMPARE(b.readLine(buf, 2), qint64(1));
    QCOMPARE(QByteArray(buf, 2), QByteArray("c\0", 2));
    // The remaining d, read in a second call.
    QCOMPARE(b.readLine(buf, 10), qint64(1));
    QCOMPARE(QByteArray(buf, 2), QByteArray("d\0", 2));
}

void TstSerialPort::lineControlOnPseudoTerminal()
{
    // Line control on a closed port changes nothing, and lineStatus reads 0.
    QextSerialPort closed(m_pty.path(0));
    closed.setDtr(true);
    closed.setRts(false);
    QCOMPARE(closed.lineStatus(), 0u);

    QextSerialPort a(m_pty.path(0)), b(m_pty.path(1));
    QVERIFY(a.open(QIODevice::ReadWrite));
    QVERIFY(b.open(QIODevice::ReadWrite));
    // Pseudo-terminals have no modem lines; the port goes on working.
    a.setDtr(true);
    a.setRts(true);
    a.setDtr(false);
    a.setRts(false);
    QCOMPARE(a.lineStatus(), 0u);
    QVERIFY(a.isOpen());
    // With flow control off, XON and XOFF travel as data.
    QCOMPARE(a.write("\x11\x13", 2), qint64(2));
    QCOMPARE(collect(b, 2), QByteArray("\x11\x13"));
    QCOMPARE(a.lastError(), 0);

    LogCapture log;
    // ungetChar only warns; nothing is added to what can be read.
    a.ungetChar('x');
    QCOMPARE(log.warnings, QStringList{"Win_QextSerialPort: ungetChar() called on an unbuffered sequential device - operation is meaningless"});
    QCOMPARE(a.bytesAvailable(), qint64(0));
}

void TstSerialPort::writeIsBoundedAndFailuresReported()
{
    // A terminal whose other side reads nothing: once its buffer is full a
    // write can only wait, and gives up after 500 ms per byte plus 2 ms.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString slavePath = QString::fromLocal8Bit(::ptsname(master));

    QextSerialPort port(slavePath);
    QVERIFY(port.open(QIODevice::ReadWrite));
    // A second non-blocking handle on the same terminal fills the queue without blocking the test.
    const int filler = ::open(slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(filler >= 0);
    // The kernel moves written bytes on to the other side's queue in the
    // background; full means a single byte stays refused for a while.
    const QByteArray block(4096, 'x');
    qint64 filled = 0;
    // Writes 4096-byte blocks, then single bytes after a refusal; it stops after 5 refusals in a
    // row, 20 ms apart, or after 100000 rounds.
    for (int refused = 0, rounds = 0; refused < 5 && rounds < 100000; ++rounds) {
        const ssize_t n = ::write(filler, block.constData(), size_t(refused ? 1 : block.size()));
        if (n > 0) {
            filled += n;
            refused = 0;
        } else {
            ++refused;
            QThread::msleep(20);
        }
    }
    ::close(filler);
    QVERIFY(filled > 0);

    QElapsedTimer timer;
    timer.start();
    // The write gives up after at least 500 ms and returns 0; a timed-out write leaves lastError
    // at 0.
    QCOMPARE(port.write("\x01", 1), qint64(0));
    QVERIFY(timer.elapsed() >= 500);
    QCOMPARE(port.lastError(), 0);

    // The other side goes away: the write fails.
    ::close(master);
    // Once the master is closed, the write fails with -1 and WriteFailed is recorded.
    QCOMPARE(port.write("\x01\x02", 2), qint64(-1));
    QCOMPARE(port.lastError(), int(QextSerial::WriteFailed));
    port.close();
    QVERIFY(!port.isOpen());
}

void TstSerialPort::translateErrorPriority_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("code");
    using B = QextSerialBase;
    // An empty mask leaves the preset code in place.
    QTest::newRow("none keeps 5") << 0u << 5;
    QTest::newRow("break") << uint(B::LineBreak) << 6;
    QTest::newRow("framing") << uint(B::LineFraming) << 7;
    QTest::newRow("io") << uint(B::LineIoError) << 8;
    QTest::newRow("mode") << uint(B::LineModeError) << 1;
    QTest::newRow("overrun") << uint(B::LineOverrun) << 9;
    QTest::newRow("receive parity") << uint(B::LineReceiveParity) << 11;
    QTest::newRow("receive overflow") << uint(B::LineReceiveOverflow) << 10;
    QTest::newRow("transmit full") << uint(B::LineTransmitFull) << 12;
    // When several bits are set, the one with the highest priority decides: break wins over
    // framing and transmit-full.
    QTest::newRow("break before framing") << uint(B::LineBreak | B::LineFraming | B::LineTransmitFull) << 6;
    QTest::newRow("io before mode") << uint(B::LineIoError | B::LineModeError) << 8;
    QTest::newRow("mode before overrun") << uint(B::LineModeError | B::LineOverrun) << 1;
    QTest::newRow("parity before overflow") << uint(B::LineReceiveParity | B::LineReceiveOverflow) << 11;
    QTest::newRow("overflow before full") << uint(B::LineReceiveOverflow | B::LineTransmitFull) << 10;
}

void TstSerialPort::translateErrorPriority()
{
    QFETCH(uint, mask);
    QFETCH(int, code);

    // Start from a code no line error produces, so "unchanged" shows.
    struct Probe : QextSerialPort {
        // The subclass gives the test access to m_lastError so it can start from a known code.
        void preset(int c) { m_lastError = c; }
    } port;
    port.preset(5);
    port.translateError(mask);
    QCOMPARE(port.lastError(), code);
}

// No GUI is needed; the tests run under a core application.
QTEST_GUILESS_MAIN(TstSerialPort)
#include "tst_serialport.moc"
