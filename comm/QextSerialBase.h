#pragma once

#include <QIODevice>
#include <QString>

// Codes of the line settings as SerialPortSettings holds them.
namespace QextSerial {

enum BaudRateCode : int {
    Baud50 = 0,
    Baud75 = 1,
    Baud110 = 2,
    Baud134_5 = 3,
    Baud150 = 4,
    Baud200 = 5,
    Baud300 = 6,
    Baud600 = 7,
    Baud1200 = 8,
    Baud1800 = 9,
    Baud2400 = 10,
    Baud4800 = 11,
    Baud9600 = 12,
    Baud14400 = 13,
    Baud19200 = 14,
    Baud38400 = 15,
    Baud56000 = 16,
    Baud57600 = 17,
    Baud76800 = 18,
    Baud115200 = 19,
    Baud128000 = 20,
    Baud256000 = 21
};

enum DataBitsCode : int { Data5 = 0, Data6 = 1, Data7 = 2, Data8 = 3 };
enum ParityCode : int { ParityNone = 0, ParityOdd = 1, ParityEven = 2, ParityMark = 3, ParitySpace = 4 };
enum StopBitsCode : int { Stop1 = 0, Stop1_5 = 1, Stop2 = 2 };
enum FlowControlCode : int { FlowOff = 0, FlowHardware = 1, FlowXonXoff = 2 };

// Last-error codes of a port.
enum ErrorCode : int {
    NoError = 0,
    ModeError = 1,            // mode not supported or handle not valid
    BreakCondition = 6,
    FramingError = 7,
    IoError = 8,
    BufferOverrun = 9,
    ReceiveOverflow = 10,
    ReceiveParityError = 11,
    TransmitFull = 12,
    ReadFailed = 13,
    WriteFailed = 14
};

} // namespace QextSerial

// Line settings of a serial port; what the getters report.
struct SerialPortSettings
{
    qint32 baudRate = QextSerial::Baud9600;
    qint32 dataBits = QextSerial::Data8;
    qint32 parity = QextSerial::ParityNone;
    qint32 stopBits = QextSerial::Stop1;
    qint32 flowControl = QextSerial::FlowOff;
    qint32 timeoutSec = 0;
    qint32 timeoutMillisec = 20;
};

// A serial port as a sequential QIODevice: name, settings and last error.
// The operating-system side lives in the derived class.
class QextSerialBase : public QIODevice
{
    Q_OBJECT
public:
    QextSerialBase();
    explicit QextSerialBase(const QString &name);
    ~QextSerialBase() override;

    // Default settings, device marked closed; an open handle is left alone.
    virtual void construct();
    // Takes effect at the next open.
    virtual void setPortName(const QString &name);
    virtual QString portName() const;

    virtual void setBaudRate(int code) = 0;
    virtual int baudRate() const;
    virtual void setDataBits(int code) = 0;
    virtual int dataBits() const;
    virtual void setParity(int code) = 0;
    virtual int parity() const;
    virtual void setStopBits(int code) = 0;
    virtual int stopBits() const;
    virtual void setFlowControl(int code) = 0;
    virtual int flowControl() const;
    virtual void setTimeout(quint32 sec, quint32 millisec) = 0;
    virtual void flush() = 0;

    // Bytes waiting in the input queue and in the device buffer; beside
    // QIODevice's constant bytesAvailable(), which stays as Qt defines it.
    using QIODevice::bytesAvailable;
    virtual qint64 bytesAvailable() = 0;
    virtual void ungetChar(char c) = 0;

    // Reads at most maxSize - 1 bytes up to and including a line feed and
    // stores a zero byte after them; -1 when maxSize is below 2.
    using QIODevice::readLine;
    virtual qint64 readLine(char *data, qint64 maxSize);

    virtual int lastError() const;
    // Turns a set of LineError bits into the last-error code.
    virtual void translateError(quint32 lineErrors) = 0;
    virtual void setDtr(bool set = true) = 0;
    virtual void setRts(bool set = true) = 0;
    // LineStatusBits of the modem lines; 0 while closed.
    virtual quint32 lineStatus() = 0;

    const SerialPortSettings &settings() const { return m_settings; }

    bool isSequential() const override;
    // True when no byte waits in the input queue.
    bool atEnd() const override;

    bool open(OpenMode mode) override = 0;
    void close() override = 0;
    qint64 size() const override = 0;

    // Line errors a line-state query can report.
    enum LineError : quint32 {
        LineBreak = 0x01,
        LineFraming = 0x02,
        LineIoError = 0x04,
        LineModeError = 0x08,
        LineOverrun = 0x10,
        LineReceiveParity = 0x20,
        LineReceiveOverflow = 0x40,
        LineTransmitFull = 0x80
    };
    // Bits of lineStatus().
    enum LineStatusBits : quint32 { LineCts = 0x01, LineDsr = 0x02, LineDcd = 0x04, LineRi = 0x08 };

protected:
    qint64 readData(char *data, qint64 maxSize) override = 0;
    qint64 writeData(const char *data, qint64 size) override = 0;

    QString m_portName;
    SerialPortSettings m_settings;
    qint32 m_lastError = QextSerial::NoError;
};
