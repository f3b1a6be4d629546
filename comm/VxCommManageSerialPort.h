#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>

class QextSerialPort;

// Serial transport of an RS232 or RS485 master: one serial port, one Modbus
// RTU exchange at a time, in the caller's thread. The reply is collected by
// polling until the expected length (or an exception reply) has arrived or
// the time-out has run out.
class VxCommManageSerialPort
{
public:
    enum { ScratchSize = 1024 };

    VxCommManageSerialPort();
    VxCommManageSerialPort(const QString &name, int baudCode, int dataBitsCode, int parityCode,
                           int stopBitsCode, int flowCode, long timeoutSeconds, long timeoutMs);
    ~VxCommManageSerialPort();
    VxCommManageSerialPort(const VxCommManageSerialPort &) = delete;
    VxCommManageSerialPort &operator=(const VxCommManageSerialPort &) = delete;

    // Opens with a baud rate in baud and a frame format such as "N,8,1".
    // An open port stays as it is.
    bool VxCommOpenPort(const QString &portName, int baudRate, const QString &frameFormat);
    // Writes the request and collects the reply into reply (at most
    // replyCapacity bytes). Returns 1 or a VxCommErrorCode; received holds
    // the number of reply bytes in every case.
    int VxCommSendReceive(const quint8 *request, quint8 *reply, int replyCapacity, int &received,
                          int requestLength, int expectedLength);
    // Collects one reply: 1, -12 (nothing arrived) or -1 (read failed).
    // requestFunction lets an exception reply end the collection early.
    int VxCommReadResponse(quint8 *reply, int replyCapacity, int expectedLength, int &received,
                           quint8 requestFunction = 0);
    // Milliseconds between poll cycles at the current baud rate.
    int VxCommPollInterval() const;

    bool VxCommIsPortOpen() const;
    void VxCommClosePort();
    void VxCommCloseAndFlush();
    bool VxCommOpenReadWrite();
    bool VxCommConfigure(const QString &name, int baudCode, int dataBitsCode, int parityCode, int stopBitsCode,
                         int flowCode, long timeoutSeconds, long timeoutMs);
    void VxCommSetPortName(const QString &name);
    QString VxCommPortName() const;
    void VxCommSetBaudRate(int code);
    void VxCommSetDataBits(int code);
    void VxCommSetParity(int code);
    void VxCommSetStopBits(int code);
    void VxCommSetFlowControl(int code);
    void VxCommSetTimeout(long seconds, long ms);
    QString VxCommBaudRateText() const;
    QChar VxCommDataBitsChar() const;
    QString VxCommParityText() const;
    QString VxCommStopBitsText() const;
    // The port's frame format ("E,7,1"), untranslated, as VxCommOpenPort
    // takes it.
    QString VxCommFrameFormat() const;
    void VxCommSetDelay(int ms);
    int VxCommDelay() const;
    void VxCommClearBuffers();

    // Appends bytes under a header line to "./logData.log"; see VxCommAppendByteLog.
    static bool logBytes(const quint8 *bytes, int count, const QString &header);

    QextSerialPort &port() { return *m_port; }

private:
    void discardPendingInput();

    std::atomic<int> m_delay{20};
    quint8 m_requestScratch[ScratchSize];
    quint8 m_replyScratch[ScratchSize];
    std::unique_ptr<QextSerialPort> m_port;
};
