/*
 * Serial transport for Modbus RTU on top of a QextSerialPort. The setters pass back-end codes
 * straight to the port. VxCommOpenPort turns a baud rate and a frame text such as "N,8,1" into
 * those codes. VxCommBaudRateText and VxCommFrameFormat turn the stored codes back into the same
 * forms, so the port can be reopened with its own settings. VxCommSendReceive drains stale input,
 * writes the request and waits. VxCommReadResponse then polls the port into m_replyScratch and
 * copies into the caller's buffer, and the reply header is checked last.
 */
#include "VxCommManageSerialPort.h"

#include "QextSerialPort.h"
#include "VxCommByteLog.h"
#include "VxCommTypes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstring>


namespace {

// Baud rate of each back-end baud-rate code.
const int BaudRates[] = {50,    75,    110,   134,   150,   200,    300,    600,
                         1200,  1800,  2400,  4800,  9600,  14400,  19200,  38400,
                         56000, 57600, 76800, 115200, 128000, 256000};
// A baud code is an index into BaudRates; for example, code 12 is 9600.
constexpr int BaudCodeCount = int(sizeof BaudRates / sizeof BaudRates[0]);

// Codes used by VxCommOpenPort; each is the index of its rate in BaudRates.
constexpr int Baud2400 = 10, Baud4800 = 11, Baud9600 = 12, Baud19200 = 14, Baud38400 = 15,
              Baud57600 = 17, Baud115200 = 19;
constexpr int Data5 = 0, Data6 = 1, Data7 = 2, Data8 = 3;
constexpr int ParityNone = 0, ParityOdd = 1, ParityEven = 2;
constexpr int StopOne = 0, StopTwo = 2;
constexpr int FlowOff = 0;

// An exception reply has five bytes: unit id, function code with bit 7 set, exception code and two
// CRC bytes.
constexpr int ExceptionReplySize = 5;

// Local tr, so texts are translated in the VxCommManageSerialPort context.
QString tr(const char *text)
{
    return QCoreApplication::translate("VxCommManageSerialPort", text);
}

} // namespace

VxCommManageSerialPort::VxCommManageSerialPort() : m_port(std::make_unique<QextSerialPort>())
{
    VxCommClearBuffers();
}

VxCommManageSerialPort::VxCommManageSerialPort(const QString &name, int baudCode, int dataBitsCode,
                                               int parityCode, int stopBitsCode, int flowCode,
                                               long timeoutSeconds, long timeoutMs)
    : VxCommManageSerialPort()
{
    VxCommSetPortName(name);
    VxCommSetBaudRate(baudCode);
    VxCommSetDataBits(dataBitsCode);
    VxCommSetParity(parityCode);
    VxCommSetStopBits(stopBitsCode);
    VxCommSetFlowControl(flowCode);
    VxCommSetTimeout(timeoutSeconds, timeoutMs);
}

VxCommManageSerialPort::~VxCommManageSerialPort()
{
    if (m_port->isOpen())
        m_port->close();
}

bool VxCommManageSerialPort::VxCommOpenPort(const QString &portName, int baudRate, const QString &frameFormat)
{
    // Settings passed to an open port are ignored, so a caller that changes them must close the
    // port first, as VxCommRefreshComPort does.
    if (m_port->isOpen())
        return true;

    int baudCode;
    switch (baudRate) {
    case 2400: baudCode = Baud2400; break;
    case 4800: baudCode = Baud4800; break;
    case 19200: baudCode = Baud19200; break;
    case 38400: baudCode = Baud38400; break;
    case 57600: baudCode = Baud57600; break;
    case 115200: baudCode = Baud115200; break;
    // Rates not listed fall back to 9600; for example, 1200 opens at 9600.
    default: baudCode = Baud9600; break;
    }
    VxCommSetBaudRate(baudCode);
    VxCommSetPortName(portName);

    // A missing field reads as empty. For example, "E" alone opens as even parity, 8 data bits and
    // 2 stop bits, since only "1" selects one stop bit.
    const QStringList fields = frameFormat.split(QLatin1Char(','));
    const QString parity = fields.value(0);
    const QString dataBits = fields.value(1);
    const QString stopBits = fields.value(2);

    if (parity == QLatin1String("O"))
        VxCommSetParity(ParityOdd);
    else if (parity == QLatin1String("E"))
        VxCommSetParity(ParityEven);
    else
        VxCommSetParity(ParityNone);

    // Stop bits first: the back end refuses data bits that do not go with
    // the stored stop bits.
    VxCommSetStopBits(stopBits == QLatin1String("1") ? StopOne : StopTwo);
    if (dataBits == QLatin1String("5"))
        VxCommSetDataBits(Data5);
    else if (dataBits == QLatin1String("6"))
        VxCommSetDataBits(Data6);
    else if (dataBits == QLatin1String("7"))
        VxCommSetDataBits(Data7);
    else
        VxCommSetDataBits(Data8);

    VxCommSetFlowControl(FlowOff);
    // A 1 ms time-out keeps reads short; the polling loop in VxCommReadResponse does the waiting.
    VxCommSetTimeout(0, 1);
    const bool open = m_port->open(QIODevice::ReadWrite);
    if (!open)
        qDebug() << "Port is not open" << '\n';
    return open;
}

int VxCommManageSerialPort::VxCommPollInterval() const
{
    // The rate is derived from the stored code. 2400 polls every 14 ms, the listed faster rates
    // every 8 ms, and 4800 or an unknown rate every 10 ms.
    switch (VxCommBaudRateText().toInt()) {
    case 2400:
        return 14;
    case 9600:
    case 19200:
    case 38400:
    case 57600:
    case 115200:
        return 8;
    default:
        return 10;
    }
}

void VxCommManageSerialPort::discardPendingInput()
{
    // Bytes of an earlier late reply would be taken for this one.
    for (int i = 0; i < 64; ++i) {
        const qint64 available = m_port->bytesAvailable();
        if (available <= 0)
            return;
        if (m_port->read(reinterpret_cast<char *>(m_replyScratch),
                         std::min<qint64>(available, ScratchSize)) <= 0)
            return;
    }
}

int VxCommManageSerialPort::VxCommReadResponse(quint8 *reply, int replyCapacity, int expectedLength,
                                               int &received, quint8 requestFunction)
{
    qDebug() << "bytesToRead" << expectedLength;
    received = 0;
    const int poll = VxCommPollInterval();
    // A negative delay counts as 0; it is added to the limit as a number of poll cycles.
    const int delay = std::max(0, int(m_delay));
    // The first byte may take delay + 41 poll cycles; the reply as a whole
    // also gets the time its bytes need on the line (11 bits a character),
    // so a reply that pauses half-way is still collected.
    const int baud = std::max(1, VxCommBaudRateText().toInt());
    // Line time is rounded up. For example, 8 bytes at 9600 baud give (88000 + 9599) / 9600 = 10
    // ms. With delay 20 and poll 8, the limit is 20 + 40 + 2 = 62, so the loop returns at cycle 63
    // after 63 sleeps, about 504 ms.
    const int lineMs = int((qint64(std::max(0, expectedLength)) * 11 * 1000 + baud - 1) / baud);
    const int limit = delay + 40 + (lineMs + poll - 1) / poll;

    for (int cycles = 0;; ++cycles) {
        // Both scratch buffers are zeroed each cycle; bytes already copied into reply are kept.
        VxCommClearBuffers();
        const qint64 available = m_port->bytesAvailable();
        if (available < 0)
            return VxCommCommFailure;
        if (available > 0 && received < replyCapacity) {
            // Each read is bounded by what is pending, the room left in reply and the scratch
            // size.
            const qint64 want = std::min<qint64>({available, qint64(replyCapacity - received), qint64(ScratchSize)});
            const qint64 n = m_port->read(reinterpret_cast<char *>(m_replyScratch), want);
            if (n < 0)
                return VxCommCommFailure;
            std::memcpy(reply + received, m_replyScratch, size_t(n));
            received += int(n);
            if (received >= expectedLength || received >= replyCapacity)
                return 1;
            // With requestFunction 0 this early stop is off. Otherwise five bytes whose function
            // byte equals the request's code with bit 7 set end the collection.
            if (requestFunction && received >= ExceptionReplySize && reply[1] == (requestFunction | 0x80))
                return 1;
        }
        if (cycles > limit)
            return received == 0 ? int(VxCommTimeout) : 1;
        QThread::msleep(ulong(poll));
    }
}

int VxCommManageSerialPort::VxCommSendReceive(const quint8 *request, quint8 *reply, int replyCapacity,
                                              int &received, int requestLength, int expectedLength)
{
    received = 0;
    // The request must hold its unit and function bytes, and the reply room must hold the two
    // header bytes checked below.
    if (requestLength < 2 || replyCapacity < 2)
        return VxCommInvalidFunctionType;
    discardPendingInput();
    if (m_port->write(reinterpret_cast<const char *>(request), requestLength) != requestLength)
        return VxCommWriteFailure;
    // The wait grows with the request. For example, an 8-byte request with delay 20 waits 28 ms
    // before polling.
    QThread::msleep(ulong(requestLength + std::max(0, int(m_delay))));

    const int result = VxCommReadResponse(reply, replyCapacity, expectedLength, received, request[1]);
    if (result != 1)
        return result;

    // An exception reply to the request's function code is shorter than
    // the expected reply.
    const bool exception = received == ExceptionReplySize && reply[1] == (request[1] | 0x80);
    // The checks run in this order, so a reply of wrong length fails first. An exception reply
    // from another unit gives VxCommInvalidUnitId, not VxCommExceptionReply.
    if (received != expectedLength && !exception)
        return VxCommInvalidLength;
    if (reply[0] != request[0])
        return VxCommInvalidUnitId;
    if (exception)
        return VxCommExceptionReply;
    if (reply[1] != request[1])
        return VxCommInvalidFunctionCode;
    return 1;
}

bool VxCommManageSerialPort::VxCommIsPortOpen() const { return m_port->isOpen(); }

void VxCommManageSerialPort::VxCommClosePort() { m_port->close(); }

void VxCommManageSerialPort::VxCommCloseAndFlush()
{
    if (m_port->isOpen())
        m_port->close();
    // flush is called after close as well as when the port was already closed.
    m_port->flush();
}

bool VxCommManageSerialPort::VxCommOpenReadWrite() { return m_port->open(QIODevice::ReadWrite); }

bool VxCommManageSerialPort::VxCommConfigure(const QString &name, int baudCode, int dataBitsCode, int parityCode,
                                             int stopBitsCode, int flowCode, long timeoutSeconds, long timeoutMs)
{
    VxCommSetPortName(name);
    VxCommSetBaudRate(baudCode);
    // Stop bits go before data bits, for the same back-end rule as in VxCommOpenPort.
    VxCommSetStopBits(stopBitsCode);
    VxCommSetDataBits(dataBitsCode);
    VxCommSetParity(parityCode);
    VxCommSetFlowControl(flowCode);
    VxCommSetTimeout(timeoutSeconds, timeoutMs);
    return VxCommOpenReadWrite();
}

void VxCommManageSerialPort::VxCommSetPortName(const QString &name)
{
    // Names starting with COM and at least two digits get the "\\.\" prefix. For example, "COM12"
    // becomes "\\.\COM12", while "COM3" is left as it is.
    static const QRegularExpression comPort(QStringLiteral("^(COM\\d{2,})"));
    const QRegularExpressionMatch match = comPort.match(name);
    if (match.hasMatch())
        m_port->setPortName(QStringLiteral("\\\\.\\") + name);
    else
        m_port->setPortName(name);
}

QString VxCommManageSerialPort::VxCommPortName() const { return m_port->portName(); }

void VxCommManageSerialPort::VxCommSetBaudRate(int code) { m_port->setBaudRate(code); }
void VxCommManageSerialPort::VxCommSetDataBits(int code) { m_port->setDataBits(code); }
void VxCommManageSerialPort::VxCommSetParity(int code) { m_port->setParity(code); }
void VxCommManageSerialPort::VxCommSetStopBits(int code) { m_port->setStopBits(code); }
void VxCommManageSerialPort::VxCommSetFlowControl(int code) { m_port->setFlowControl(code); }

void VxCommManageSerialPort::VxCommSetTimeout(long seconds, long ms)
{
    m_port->setTimeout(ulong(seconds), ulong(ms));
}

QString VxCommManageSerialPort::VxCommBaudRateText() const
{
    const int code = int(m_port->baudRate());
    // A code outside BaudRates gives an empty text. VxCommPollInterval then uses 10 ms, and
    // VxCommReadResponse takes the rate as 1.
    return code >= 0 && code < BaudCodeCount ? QString::number(BaudRates[code]) : QString();
}

QChar VxCommManageSerialPort::VxCommDataBitsChar() const
{
    const int code = int(m_port->dataBits());
    // Codes 0 to 3 map to '5' to '8'; any other code gives a null QChar.
    return code >= 0 && code <= 3 ? QChar('5' + code) : QChar();
}

QString VxCommManageSerialPort::VxCommParityText() const
{
    switch (int(m_port->parity())) {
    // These letters are translated for display. VxCommFrameFormat builds its own untranslated
    // letters.
    case 0: return tr("N");
    case 1: return tr("O");
    case 2: return tr("E");
    case 3: return tr("M");
    case 4: return tr("S");
    default: return QString();
    }
}

QString VxCommManageSerialPort::VxCommStopBitsText() const
{
    switch (int(m_port->stopBits())) {
    case 0: return QStringLiteral("1");
    case 1: return QStringLiteral("1.5");
    case 2: return QStringLiteral("2");
    default: return QString();
    }
}

QString VxCommManageSerialPort::VxCommFrameFormat() const
{
    static const char *const parities[] = {"N", "O", "E", "M", "S"};
    const int parity = int(m_port->parity());
    // Untranslated letters keep the text readable by VxCommOpenPort, for example "E,8,1". That
    // method knows only O and E, so M or S reopens with no parity.
    const QString parityText = parity >= 0 && parity < 5 ? QLatin1String(parities[parity]) : QString();
    return parityText + QLatin1Char(',') + VxCommDataBitsChar() + QLatin1Char(',') + VxCommStopBitsText();
}

void VxCommManageSerialPort::VxCommSetDelay(int ms) { m_delay = ms; }
int VxCommManageSerialPort::VxCommDelay() const { return m_delay; }

void VxCommManageSerialPort::VxCommClearBuffers()
{
    std::memset(m_requestScratch, 0, sizeof m_requestScratch);
    // Both scratch buffers are cleared; the port and its settings are untouched.
    std::memset(m_replyScratch, 0, sizeof m_replyScratch);
}

bool VxCommManageSerialPort::logBytes(const quint8 *bytes, int count, const QString &header)
{
    return VxCommAppendByteLog(bytes, count, header);
}
