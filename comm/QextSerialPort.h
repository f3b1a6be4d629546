#pragma once

#include "QextSerialBase.h"

#include <memory>

struct termios;

// A serial port on POSIX termios. The port is opened by path without
// becoming the controlling terminal, in raw mode, and locked against a
// second open. Whatever time-out is asked for, an open port works with
// fixed time-outs: a read returns at once with what is buffered (else it
// would wait at most 250 ms for the first byte, but readData() only reads
// when bytes are waiting, so it never waits), and a write of n bytes is
// given up after 500 ms per byte plus 2 ms.
class Win_QextSerialPort : public QextSerialBase
{
    Q_OBJECT
public:
    // The five time-out values an open port works with.
    struct CommTimeouts
    {
        quint32 readIntervalTimeout = 0;
        quint32 readTotalTimeoutMultiplier = 0;
        quint32 readTotalTimeoutConstant = 0;
        quint32 writeTotalTimeoutMultiplier = 0;
        quint32 writeTotalTimeoutConstant = 0;
    };

    Win_QextSerialPort();
    explicit Win_QextSerialPort(const QString &name);
    explicit Win_QextSerialPort(const SerialPortSettings &settings);
    Win_QextSerialPort(const QString &name, const SerialPortSettings &settings);
    ~Win_QextSerialPort() override;

    Win_QextSerialPort(const Win_QextSerialPort &) = delete;
    Win_QextSerialPort &operator=(const Win_QextSerialPort &) = delete;

    bool open(OpenMode mode) override;
    void close() override;
    qint64 size() const override;

    void setBaudRate(int code) override;
    void setDataBits(int code) override;
    void setParity(int code) override;
    void setStopBits(int code) override;
    void setFlowControl(int code) override;
    void setTimeout(quint32 sec, quint32 millisec) override;
    void flush() override;
    using QextSerialBase::bytesAvailable;
    qint64 bytesAvailable() override;
    void ungetChar(char c) override;
    void translateError(quint32 lineErrors) override;
    void setDtr(bool set = true) override;
    void setRts(bool set = true) override;
    quint32 lineStatus() override;

    // The time-outs in force; all zero until the port was first opened.
    CommTimeouts timeouts() const { return m_timeouts; }
    // The line configuration as last written to the system (a
    // pseudo-terminal keeps only part of it: always 8 bits, no parity).
    const termios &lineConfiguration() const { return *m_config; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void applySettings(const SerialPortSettings &settings);
    void writeConfig();
    bool queryLineState(qint64 *waiting, quint32 *lineErrors);

    int m_handle = -1;
    std::unique_ptr<termios> m_config;
    CommTimeouts m_timeouts;
    // Error counters of the driver at the last query; line errors are
    // what changed since.
    struct ErrorCounts
    {
        int frame = 0, overrun = 0, parity = 0, brk = 0, bufOverrun = 0;
    } m_errorCounts;
};

// The serial port type the program uses.
class QextSerialPort : public Win_QextSerialPort
{
    Q_OBJECT
public:
    QextSerialPort();
    explicit QextSerialPort(const QString &name);
    explicit QextSerialPort(const SerialPortSettings &settings);
    QextSerialPort(const QString &name, const SerialPortSettings &settings);
    ~QextSerialPort() override;
};
