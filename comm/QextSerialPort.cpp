/*
 * Implements QextSerialBase on Linux with termios under the class Win_QextSerialPort;
 * QextSerialPort only forwards its constructors. Each setter records its code in m_settings and,
 * only while the port is open, also edits the termios copy in m_config and writes it with
 * tcsetattr. So open() sets raw mode and then replays the stored settings. The descriptor is
 * non-blocking: readData() takes only what FIONREAD reports, writeData() retries within a limit
 * from m_timeouts and then drains the output, and line errors come from comparing the kernel's
 * error counters with those saved at the last query.
 */
#include "QextSerialPort.h"

#include <QDeadlineTimer>
#include <QtDebug>

#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const quint32 kMaxDword = 0xFFFFFFFFu;

// One row per baud-rate code: the rate it stands for, the code a setter
// stores for it, the rate an open port is set to and the warning then.
struct BaudRow
{
    // The row index is the BaudRateCode. storedAs is what baudRate() reports afterwards, and
    // portRate is passed to speedOf().
    int storedAs;
    int portRate;
    const char *warning;
};

// Example: code 9 (1800 baud) is stored as 8, the port is set to 1200 baud and the 1800 warning is
// printed. Code 13 (14400) keeps its code, but speedOf() finds no termios speed for it.
const BaudRow kBaudTable[] = {
    {2, 110, "Win_QextSerialPort: Windows does not support 50 baud operation.  Switching to 110 baud."},
    {2, 110, "Win_QextSerialPort: Windows does not support 75 baud operation.  Switching to 110 baud."},
    {2, 110, nullptr},
    {2, 110, "Win_QextSerialPort: Windows does not support 134.5 baud operation.  Switching to 110 baud."},
    {2, 110, "Win_QextSerialPort: Windows does not support 150 baud operation.  Switching to 110 baud."},
    {2, 110, "Win_QextSerialPort: Windows does not support 200 baud operation.  Switching to 110 baud."},
    {6, 300, nullptr},
    {7, 600, nullptr},
    {8, 1200, nullptr},
    {8, 1200, "Win_QextSerialPort: Windows does not support 1800 baud operation.  Switching to 1200 baud."},
    {10, 2400, nullptr},
    {11, 4800, nullptr},
    {12, 9600, nullptr},
    {13, 14400, "Win_QextSerialPort Portability Warning: POSIX does not support 14400 baud operation."},
    {14, 19200, nullptr},
    {15, 38400, nullptr},
    {16, 56000, "Win_QextSerialPort Portability Warning: POSIX does not support 56000 baud operation."},
    {17, 57600, nullptr},
    {17, 57600, "Win_QextSerialPort: Windows does not support 76800 baud operation.  Switching to 57600 baud."},
    {19, 115200, nullptr},
    {20, 128000, "Win_QextSerialPort Portability Warning: POSIX does not support 128000 baud operation."},
    {21, 256000, "Win_QextSerialPort Portability Warning: POSIX does not support 256000 baud operation."},
};
// 22 rows, one per code from Baud50 to Baud256000; codes outside 0..21 bypass the table.
const int kBaudCodes = int(sizeof(kBaudTable) / sizeof(kBaudTable[0]));

// The termios speed of a rate, or B0 when termios has none (the port
// then refuses the rate and keeps its own).
speed_t speedOf(int rate)
{
    // 14400, 56000, 128000 and 256000 fall to the default branch.
    switch (rate) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

tcflag_t byteSizeOf(int dataBitsCode)
{
    switch (dataBitsCode) {
    case QextSerial::Data5: return CS5;
    case QextSerial::Data6: return CS6;
    case QextSerial::Data7: return CS7;
    // Any other code maps to CS8, though setDataBits() returns before it would use an unknown
    // code.
    default: return CS8;
    }
}

#ifdef CMSPAR
// setParity() clears this whole mask before setting new bits, so no bit of the previous parity
// mode is left behind.
const tcflag_t kParityBits = PARENB | PARODD | CMSPAR;
#else
const tcflag_t kParityBits = PARENB | PARODD;
#endif

} // namespace

Win_QextSerialPort::Win_QextSerialPort()
    : QextSerialBase(), m_config(new termios{})
{
}

Win_QextSerialPort::Win_QextSerialPort(const QString &name)
    : QextSerialBase(name), m_config(new termios{})
{
}

// The port is still closed here, so applySettings() only stores the codes; they reach the device
// at open().
Win_QextSerialPort::Win_QextSerialPort(const SerialPortSettings &settings)
    : QextSerialBase(), m_config(new termios{})
{
    applySettings(settings);
}

Win_QextSerialPort::Win_QextSerialPort(const QString &name, const SerialPortSettings &settings)
    : QextSerialBase(), m_config(new termios{})
{
    setPortName(name);
    applySettings(settings);
}

Win_QextSerialPort::~Win_QextSerialPort()
{
    // A qualified call that names the version which releases the descriptor.
    if (isOpen())
        Win_QextSerialPort::close();
}

void Win_QextSerialPort::applySettings(const SerialPortSettings &settings)
{
    // Data bits are set before stop bits because each setter checks the other's stored code. For
    // Data5 with Stop1_5 starting from the defaults, Data5 is accepted against Stop1, then Stop1_5
    // against Data5. The reverse order would refuse Stop1_5 while data is still Data8.
    setBaudRate(settings.baudRate);
    setDataBits(settings.dataBits);
    setStopBits(settings.stopBits);
    setParity(settings.parity);
    setFlowControl(settings.flowControl);
    setTimeout(quint32(settings.timeoutSec), quint32(settings.timeoutMillisec));
}

bool Win_QextSerialPort::open(OpenMode mode)
{
    // Opening with NotOpen changes nothing and only reports the current state. A second open with
    // another mode keeps the first mode.
    if (mode == QIODevice::NotOpen)
        return isOpen();
    if (isOpen())
        return true;

    const QByteArray path = m_portName.toLatin1();
    // O_NONBLOCK keeps open() from waiting for a carrier and makes reads and writes return at
    // once. O_NOCTTY keeps the port from becoming the process's controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only a terminal is a serial port, and only one user may hold it.
    termios current{};
    // flock is exclusive and non-blocking, so a second open of the same device through another
    // open file description fails instead of waiting.
    if (!::isatty(fd) || ::tcgetattr(fd, &current) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_handle = fd;
    // The device is marked open before the setters run, because each of them skips the device
    // while isOpen() is false.
    QIODevice::open(mode);

    // Raw mode: every byte passes unchanged, no software flow control.
    current.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
#ifdef IUCLC
    current.c_iflag &= ~tcflag_t(IUCLC);
#endif
    current.c_oflag &= ~tcflag_t(OPOST);
    current.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    current.c_cflag |= CLOCAL | CREAD;
    // With VMIN and VTIME at 0, read() returns whatever is buffered, possibly nothing, without
    // waiting.
    current.c_cc[VMIN] = 0;
    current.c_cc[VTIME] = 0;
    *m_config = current;

    qint64 waiting = 0;
    quint32 errors = 0;
    // Counts from before this open become the starting point, so line errors from before it are
    // not reported.
    queryLineState(&waiting, &errors);   // sets the error counters' base

    // A copy is used because setBaudRate() rewrites m_settings.baudRate to the table's storedAs as
    // it goes.
    const SerialPortSettings stored = m_settings;
    setBaudRate(stored.baudRate);
    setDataBits(stored.dataBits);
    setStopBits(stored.stopBits);
    setParity(stored.parity);
    setFlowControl(stored.flowControl);
    setTimeout(quint32(stored.timeoutSec), quint32(stored.timeoutMillisec));
    // Writes m_config once more after all setters, whether or not each of them wrote.
    writeConfig();
    return true;
}

void Win_QextSerialPort::close()
{
    if (!isOpen())
        return;
    qDebug("Port is open");
    // Output still queued is drained, within flush()'s time limit, before the descriptor is
    // closed.
    flush();
    qDebug("Flush all the data");
    if (m_handle != 0 && m_handle != -1)
        qDebug("Handle is valid");
    else
        qDebug("Handle is not valid");
    // Linux releases the descriptor (and its lock) even when close reports
    // an error, so the handle is never kept.
    if (m_handle >= 0)
        ::close(m_handle);
    // -1 marks no descriptor; size(), queryLineState(), writeData() and flush() all check for a
    // negative handle.
    m_handle = -1;
    QIODevice::close();
}

qint64 Win_QextSerialPort::size() const
{
    if (!isOpen() || m_handle < 0)
        return 0;
    int waiting = 0;
    // FIONREAD gives the bytes waiting in the driver's input queue. A failing query counts as
    // empty, which atEnd() then reports as at end.
    if (::ioctl(m_handle, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}

void Win_QextSerialPort::writeConfig()
{
    // A configuration the system refuses is ignored.
    if (m_handle >= 0)
        ::tcsetattr(m_handle, TCSANOW, m_config.get());
}

void Win_QextSerialPort::setBaudRate(int code)
{
    // The table's code is stored, so asking for code 0 (50 baud) makes baudRate() report 2 (110
    // baud). A code outside the table is stored unchanged and leaves the port speed alone.
    if (code != m_settings.baudRate)
        m_settings.baudRate = (code >= 0 && code < kBaudCodes) ? kBaudTable[code].storedAs : code;
    if (!isOpen())
        return;
    if (code >= 0 && code < kBaudCodes) {
        const BaudRow &row = kBaudTable[code];
        // The warning is printed each time the code is applied to an open port, which includes
        // every open.
        if (row.warning)
            qWarning("%s", row.warning);
        const speed_t speed = speedOf(row.portRate);
        if (speed != B0) {
            ::cfsetispeed(m_config.get(), speed);
            ::cfsetospeed(m_config.get(), speed);
        }
    }
    writeConfig();
}

void Win_QextSerialPort::setDataBits(int code)
{
    const int stop = m_settings.stopBits;
    // Whether the port is closed or open, a code that conflicts with the stored stop bits is not
    // stored: Data5 with Stop2, or Data6 to Data8 with Stop1_5.
    if (code != m_settings.dataBits
        && !(stop == QextSerial::Stop2 && code == QextSerial::Data5)
        && !(stop == QextSerial::Stop1_5 && code != QextSerial::Data5))
        m_settings.dataBits = code;
    if (!isOpen())
        return;
    switch (code) {
    case QextSerial::Data5:
        if (stop == QextSerial::Stop2) {
            qWarning("Win_QextSerialPort: 5 Data bits cannot be used with 2 stop bits.");
            return;
        }
        break;
    case QextSerial::Data6:
    case QextSerial::Data7:
    case QextSerial::Data8:
        if (stop == QextSerial::Stop1_5) {
            // code + 5 turns the code into the bit count, e.g. Data7 (2) prints 7.
            qWarning("Win_QextSerialPort: %d Data bits cannot be used with 1.5 stop bits.", code + 5);
            return;
        }
        break;
    default:
        return;
    }
    // CSIZE is cleared first, so the new size replaces the old one instead of being ORed into it.
    m_config->c_cflag = (m_config->c_cflag & ~tcflag_t(CSIZE)) | byteSizeOf(code);
    writeConfig();
}

void Win_QextSerialPort::setStopBits(int code)
{
    const int data = m_settings.dataBits;
    // Mirrors setDataBits(): Stop2 is refused with Data5, and Stop1_5 is stored only with Data5.
    if (code != m_settings.stopBits
        && !(data == QextSerial::Data5 && code == QextSerial::Stop2)
        && !(data != QextSerial::Data5 && code == QextSerial::Stop1_5))
        m_settings.stopBits = code;
    if (!isOpen())
        return;
    switch (code) {
    case QextSerial::Stop1:
        m_config->c_cflag &= ~tcflag_t(CSTOPB);
        break;
    case QextSerial::Stop1_5:
        qWarning("Win_QextSerialPort Portability Warning: 1.5 stop bit operation is not supported by POSIX.");
        if (data != QextSerial::Data5)
            qWarning("Win_QextSerialPort: 1.5 stop bits can only be used with 5 data bits");
        // termios cannot express one and a half stop bits: the port keeps
        // what it has.
        return;
    case QextSerial::Stop2:
        if (data == QextSerial::Data5) {
            qWarning("Win_QextSerialPort: 2 stop bits cannot be used with 5 data bits");
            return;
        }
        m_config->c_cflag |= CSTOPB;
        break;
    default:
        return;
    }
    writeConfig();
}

void Win_QextSerialPort::setParity(int code)
{
    // Every code is stored, including one the device cannot take or an unknown one.
    m_settings.parity = code;
    if (!isOpen())
        return;
    tcflag_t bits = 0;
    switch (code) {
    case QextSerial::ParityNone:
        break;
    case QextSerial::ParityOdd:
        bits = PARENB | PARODD;
        break;
    case QextSerial::ParityEven:
        bits = PARENB;
        break;
    case QextSerial::ParityMark:
        qWarning("Win_QextSerialPort Portability Warning:  Mark parity is not supported by POSIX systems");
#ifdef CMSPAR
        // With CMSPAR set, PARODD selects mark parity and its absence selects space parity.
        bits = PARENB | PARODD | CMSPAR;
        break;
#else
        return;
#endif
    case QextSerial::ParitySpace:
        if (m_settings.dataBits == QextSerial::Data8)
            qWarning("Win_QextSerialPort Portability Warning: Space parity with 8 data bits is not supported by POSIX systems.");
#ifdef CMSPAR
        bits = PARENB | CMSPAR;
        break;
#else
        return;
#endif
    default:
        return;
    }
    m_config->c_cflag = (m_config->c_cflag & ~kParityBits) | bits;
    // INPCK turns input parity checking on only when some parity is enabled.
    if (bits)
        m_config->c_iflag |= INPCK;
    else
        m_config->c_iflag &= ~tcflag_t(INPCK);
    writeConfig();
}

void Win_QextSerialPort::setFlowControl(int code)
{
    // Each known code leaves exactly one of no flow control, RTS/CTS or XON/XOFF enabled. Unknown
    // codes are stored but change nothing on the device.
    m_settings.flowControl = code;
    if (!isOpen())
        return;
    switch (code) {
    case QextSerial::FlowOff:
        m_config->c_cflag &= ~tcflag_t(CRTSCTS);
        m_config->c_iflag &= ~tcflag_t(IXON | IXOFF);
        break;
    case QextSerial::FlowHardware:
        m_config->c_cflag |= CRTSCTS;
        m_config->c_iflag &= ~tcflag_t(IXON | IXOFF);
        break;
    case QextSerial::FlowXonXoff:
        m_config->c_cflag &= ~tcflag_t(CRTSCTS);
        m_config->c_iflag |= IXON | IXOFF;
        break;
    default:
        return;
    }
    writeConfig();
}

void Win_QextSerialPort::setTimeout(quint32 sec, quint32 millisec)
{
    // The requested values are kept only for settings(). m_timeouts below is what readData(),
    // writeData() and flush() use, and none of it goes into termios.
    m_settings.timeoutSec = qint32(sec);
    m_settings.timeoutMillisec = qint32(millisec);
    if (!isOpen())
        return;
    // Fixed, whatever was asked for: reads return at once with what is
    // buffered, else after at most 250 ms; writes end after 500 ms per
    // byte plus 2 ms.
    m_timeouts.readIntervalTimeout = kMaxDword;
    m_timeouts.readTotalTimeoutMultiplier = kMaxDword;
    m_timeouts.readTotalTimeoutConstant = 250;
    m_timeouts.writeTotalTimeoutMultiplier = 500;
    m_timeouts.writeTotalTimeoutConstant = 2;
}

void Win_QextSerialPort::flush()
{
    if (!isOpen() || m_handle < 0)
        return;
    // Wait for the driver's output queue to empty, bounded like a write
    // of what is still queued, then for the UART itself.
    int pending = 0;
    // TIOCOUTQ gives the bytes still waiting in the driver's output queue.
    if (::ioctl(m_handle, TIOCOUTQ, &pending) != 0)
        return;
    // Example: with 10 bytes queued the limit is 500 × 10 + 2 = 5002 ms, checked every
    // millisecond. When it expires, flush() returns without calling tcdrain().
    const qint64 limitMs = qint64(m_timeouts.writeTotalTimeoutMultiplier) * qMax(pending, 0)
                           + m_timeouts.writeTotalTimeoutConstant;
    const QDeadlineTimer deadline(limitMs);
    while (pending > 0) {
        if (deadline.hasExpired())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (::ioctl(m_handle, TIOCOUTQ, &pending) != 0)
            return;
    }
    ::tcdrain(m_handle);
}

bool Win_QextSerialPort::queryLineState(qint64 *waiting, quint32 *lineErrors)
{
    *waiting = 0;
    *lineErrors = 0;
    // The outputs are zeroed first, so a caller sees 0 waiting and no errors when the query fails.
    if (m_handle < 0)
        return false;
    int count = 0;
    if (::ioctl(m_handle, FIONREAD, &count) != 0)
        return false;
    *waiting = count;

    // Real UARTs count their line errors; pseudo-terminals and some
    // adapters do not, which is no failure of the query.
    serial_icounter_struct icount{};
    if (::ioctl(m_handle, TIOCGICOUNT, &icount) == 0) {
        quint32 errors = 0;
        // A bit is set when a counter changed since the last query; the counters are then saved,
        // so each change is reported once. Only these five kinds of error can be found here.
        if (icount.brk != m_errorCounts.brk)
            errors |= LineBreak;
        if (icount.frame != m_errorCounts.frame)
            errors |= LineFraming;
        if (icount.overrun != m_errorCounts.overrun)
            errors |= LineOverrun;
        if (icount.parity != m_errorCounts.parity)
            errors |= LineReceiveParity;
        if (icount.buf_overrun != m_errorCounts.bufOverrun)
            errors |= LineReceiveOverflow;
        m_errorCounts = {icount.frame, icount.overrun, icount.parity, icount.brk, icount.buf_overrun};
        *lineErrors = errors;
    }
    // Returns true even when the counters cannot be read; no line errors are reported then.
    return true;
}

qint64 Win_QextSerialPort::bytesAvailable()
{
    if (!isOpen())
        return 0;
    qint64 waiting = 0;
    quint32 errors = 0;
    // Returns -1 when the device is marked open but the handle is negative or FIONREAD fails.
    if (!queryLineState(&waiting, &errors))
        return -1;
    translateError(errors);
    m_lastError = QextSerial::NoError;
    // The result is the bytes in the driver's queue plus those QIODevice has already buffered.
    return waiting + QIODevice::bytesAvailable();
}

qint64 Win_QextSerialPort::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    qint64 waiting = 0;
    quint32 errors = 0;
    // A failed query records ReadFailed.
    if (!queryLineState(&waiting, &errors)) {
        m_lastError = QextSerial::ReadFailed;
        return -1;
    }
    // When nothing is waiting, 0 is returned at once instead of waiting, in line with the
    // non-blocking descriptor.
    if (waiting <= 0)
        return 0;

    // Bytes are waiting, so this returns at once; the wait for a first
    // byte is bounded all the same.
    pollfd pfd{m_handle, POLLIN, 0};
    // poll is repeated when a signal interrupts it; its timeout is readTotalTimeoutConstant,
    // capped to fit an int.
    while (::poll(&pfd, 1, int(qMin<quint32>(m_timeouts.readTotalTimeoutConstant, INT_MAX))) < 0 && errno == EINTR) {
    }
    ssize_t n;
    do {
        // The read size is capped at SSIZE_MAX and the read is repeated on EINTR. End of file (0)
        // counts as a failure, like an error.
        n = ::read(m_handle, data, size_t(qMin<qint64>(maxSize, SSIZE_MAX)));
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        m_lastError = QextSerial::ReadFailed;
        return -1;
    }
    return n;
}

qint64 Win_QextSerialPort::writeData(const char *data, qint64 size)
{
    qint64 written = -1;
    if (m_handle >= 0) {
        // Example: 3 bytes get 500 × 3 + 2 = 1502 ms to go out.
        const qint64 limitMs = qint64(m_timeouts.writeTotalTimeoutMultiplier) * size
                               + m_timeouts.writeTotalTimeoutConstant;
        const QDeadlineTimer deadline(limitMs);
        written = 0;
        while (written < size) {
            const ssize_t n = ::write(m_handle, data + written, size_t(size - written));
            if (n > 0) {
                written += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // EAGAIN or EWOULDBLOCK means the queue is full; any other error ends the write with
            // -1.
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                written = -1;
                break;
            }
            // Waits for room with poll for the remaining time, at most one second per round, then
            // tries again.
            const qint64 left = deadline.remainingTime();
            if (left <= 0)
                break;   // time-out: report what went out
            pollfd pfd{m_handle, POLLOUT, 0};
            ::poll(&pfd, 1, int(qMin<qint64>(left, 1000)));
        }
    }
    if (written < 0)
        m_lastError = QextSerial::WriteFailed;
    // Runs after every write, even a failed one, so writeData() returns only once the output queue
    // has drained or flush() has given up.
    flush();
    return written;
}

void Win_QextSerialPort::ungetChar(char c)
{
    // Does nothing besides the warning; the character is not put back.
    Q_UNUSED(c)
    qWarning("Win_QextSerialPort: ungetChar() called on an unbuffered sequential device - operation is meaningless");
}

void Win_QextSerialPort::translateError(quint32 lineErrors)
{
    // One code wins, in this order: Break and Framing bits together give BreakCondition. With no
    // bit set, m_lastError keeps its previous value.
    if (lineErrors & LineBreak)
        m_lastError = QextSerial::BreakCondition;
    else if (lineErrors & LineFraming)
        m_lastError = QextSerial::FramingError;
    else if (lineErrors & LineIoError)
        m_lastError = QextSerial::IoError;
    else if (lineErrors & LineModeError)
        m_lastError = QextSerial::ModeError;
    else if (lineErrors & LineOverrun)
        m_lastError = QextSerial::BufferOverrun;
    else if (lineErrors & LineReceiveParity)
        m_lastError = QextSerial::ReceiveParityError;
    else if (lineErrors & LineReceiveOverflow)
        m_lastError = QextSerial::ReceiveOverflow;
    else if (lineErrors & LineTransmitFull)
        m_lastError = QextSerial::TransmitFull;
}

void Win_QextSerialPort::setDtr(bool set)
{
    if (!isOpen())
        return;
    // TIOCMBIS raises the line and TIOCMBIC lowers it; the ioctl result is ignored.
    int bit = TIOCM_DTR;
    ::ioctl(m_handle, set ? TIOCMBIS : TIOCMBIC, &bit);   // pseudo-terminals have no DTR
}

void Win_QextSerialPort::setRts(bool set)
{
    if (!isOpen())
        return;
    int bit = TIOCM_RTS;
    ::ioctl(m_handle, set ? TIOCMBIS : TIOCMBIC, &bit);   // pseudo-terminals have no RTS
}

quint32 Win_QextSerialPort::lineStatus()
{
    if (!isOpen())
        return 0;
    int lines = 0;
    // A failed query reads as all lines off, the same as a closed port.
    if (::ioctl(m_handle, TIOCMGET, &lines) != 0)
        return 0;
    quint32 status = 0;
    if (lines & TIOCM_CTS)
        status |= LineCts;
    if (lines & TIOCM_DSR)
        status |= LineDsr;
    if (lines & TIOCM_CD)
        status |= LineDcd;
    if (lines & TIOCM_RI)
        status |= LineRi;
    return status;
}

// QextSerialPort adds nothing; each constructor forwards to the matching Win_QextSerialPort one.
QextSerialPort::QextSerialPort() = default;

QextSerialPort::QextSerialPort(const QString &name)
    : Win_QextSerialPort(name)
{
}

QextSerialPort::QextSerialPort(const SerialPortSettings &settings)
    : Win_QextSerialPort(settings)
{
}

QextSerialPort::QextSerialPort(const QString &name, const SerialPortSettings &settings)
    : Win_QextSerialPort(name, settings)
{
}

QextSerialPort::~QextSerialPort() = default;
