#pragma once

#include "VxCommTypes.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class VxCommManageSerialPort;
class VxCommTcpClient;

// The synchronous Modbus master of one channel (RS232 or RS485 with Modbus
// RTU, TCP/IP with Modbus TCP). It owns its transport and runs every
// transaction in the caller's thread.
//
// Calling contract for every request on a linked unit:
//   VxCommLock(); if (!VxCommIsUnitConnected(id)) { VxCommUnlock(); give up; }
//   VxCommSetUnitId(id); VxCommExecuteRequest(...) once or more; VxCommUnlock();
// A master that nobody else can reach (probing) may skip the lock.
class VxCommModbusMaster : public QObject
{
    Q_OBJECT

public:
    enum { BufferSize = 1024 };

    explicit VxCommModbusMaster(int channel);
    // Creates both transports and no channel.
    VxCommModbusMaster();
    ~VxCommModbusMaster() override;

    // ---- channel and unit ---------------------------------------------
    void VxCommSetChannel(int channel);
    void VxCommSetChannelField(int channel);
    int VxCommGetChannel() const;
    void VxCommSetUnitId(int unitId);
    int VxCommUnitId() const;
    // Opens the serial port ("N,8,1" style frame format): 1, -14 or -15.
    int VxCommOpenSerialPort(const QString &portName, int baudRate, const QString &frameFormat);
    bool VxCommConnectTcp(const QString &ipAddress, quint16 port);
    int VxCommCloseChannel();
    bool VxCommIsChannelOpen() const;
    bool VxCommIsUnitConnected(int unitId);
    void VxCommLock();
    void VxCommUnlock();

    // ---- unit list ------------------------------------------------------
    void VxCommSetUnitInfo(const QString &unitId, const QString &linkStatus, quint8 flag);
    void VxCommSetUnitActiveFlag(int unitId, quint8 flag);
    bool VxCommIsUnitActive(int unitId) const;
    void VxCommRemoveUnit(uint unitId);
    void VxCommClearUnitInfo();
    int VxCommNoOfUnits() const;
    int VxCommNoOfConnectedUnits() const;
    QList<MasterUnitEntry> VxCommUnitList() const;

    // ---- settings -------------------------------------------------------
    void VxCommSetNoOfRetries(int count);
    int VxCommNoOfRetries() const;
    void VxCommSetDelay(int ms);
    int VxCommDelay() const;
    void VxCommSetRetryMode(int mode);
    int VxCommRetryMode() const;
    void VxCommSetFlag(quint8 flag);
    quint8 VxCommFlag() const;
    void VxCommSetPortText(const QString &path);
    QString VxCommPortText() const;
    void VxCommClearBuffers();

    VxCommManageSerialPort *VxCommSerialTransport() const { return m_serial.get(); }
    VxCommTcpClient *VxCommTcpTransport() const { return m_tcp.get(); }

    // ---- framing ---------------------------------------------------------
    // Function code for a request, or 24, 25, 32, 33 for invalid requests.
    static quint32 VxCommSelectFunctionCode(int table, quint32 readNumber, quint32 writeNumber,
                                            quint32 readQuantity, quint32 writeQuantity);
    static quint16 VxCommCrc16(const quint8 *bytes, int length);
    // RTU reply length (CRC included) of a request, 0 for codes without one.
    static int VxCommExpectedReplyLength(quint32 functionCode, quint32 readQuantity);
    // Whether the quantities fit one request of that function code.
    static bool VxCommQuantityAllowed(quint32 functionCode, quint32 readQuantity, quint32 writeQuantity);

    // Builders: lay out the frame in the request buffer and send it through
    // the channel's transport; return its result (1 or a VxCommErrorCode).
    // Quantities beyond what one Modbus request carries give -11.
    int VxCommReadCoils(quint32 readNumber, quint32 readQuantity, quint32 transactionId);
    int VxCommReadDiscreteInputs(quint32 readNumber, quint32 readQuantity, quint32 transactionId);
    int VxCommReadHoldingRegisters(quint32 readNumber, quint32 readQuantity, quint32 transactionId);
    int VxCommReadInputRegisters(quint32 readNumber, quint32 readQuantity, quint32 transactionId);
    int VxCommWriteSingleCoil(quint32 writeNumber, quint32 coilValue, quint32 transactionId);
    // data: one 16-bit word in host (little-endian) order.
    int VxCommWriteSingleRegister(quint32 writeNumber, quint32 writeQuantity, const void *data,
                                  quint32 transactionId);
    // data: packed coil bytes, bit 0 of the first byte for the first coil.
    int VxCommWriteMultipleCoils(quint32 writeNumber, quint32 writeQuantity, const void *data,
                                 quint32 transactionId);
    // data: 16-bit words in host order; each goes out high byte first.
    int VxCommWriteMultipleRegisters(quint32 writeNumber, quint32 writeQuantity, const void *data,
                                     quint32 transactionId);
    // data: bytes sent unchanged.
    int VxCommReadWriteMultipleRegisters(quint32 readNumber, quint32 readQuantity, quint32 writeNumber,
                                         quint32 writeQuantity, const void *data, quint32 transactionId);
    int VxCommSendReceive(int requestLength, int expectedLength, quint32 transactionId);

    // State of the last frame and reply.
    const quint8 *VxCommRequestBuffer() const { return m_requestBuffer; }
    const quint8 *VxCommReplyBuffer() const { return m_replyBuffer; }
    int VxCommRequestLength() const { return int(m_requestLength); }
    int VxCommExpectedLength() const { return int(m_expectedLength); }
    int VxCommReceivedLength() const { return int(m_receivedLength); }
    quint32 VxCommFrameFunctionCode() const { return m_frameFunctionCode; }
    quint32 VxCommSelectedFunctionCode() const { return m_selectedFunctionCode; }
    quint16 VxCommFrameCrc() const { return quint16(m_frameCrc); }

    // ---- transaction engine ------------------------------------------------
    // One transaction on the current unit id. Write data: one 16-bit host
    // order word per register for function codes 6 and 16, packed coil
    // bytes for 5 and 15 (the first byte non-zero switches a single coil
    // on), bytes sent unchanged for 23. Returns the number of reply bytes,
    // 1 or 0 after a "device busy" write verification, or a VxCommErrorCode.
    // A request beyond Modbus limits, or whose reply would not fit into a
    // non-null reply frame, is refused with -11 before anything is sent;
    // the second case is reported (kind 3) with the refused frame. A serial
    // reply with a wrong CRC is reported and resent like a missing one.
    int VxCommExecuteRequest(int table, quint32 readNumber, quint32 writeNumber, quint32 readQuantity,
                             quint32 writeQuantity, const void *writeData, ModbusReplyFrame reply);
    int VxCommRefreshComPort();
    int VxCommResendLastCommand(int table, quint32 readNumber, quint32 writeNumber, quint32 readQuantity,
                                quint32 writeQuantity, const void *writeData, ModbusReplyFrame reply,
                                quint32 transactionId);
    int VxCommVerifyWrite(quint32 functionCode, quint32 writeNumber, quint32 writeQuantity,
                          const void *writeData, quint32 transactionId);
    // Translated text of a result code, filled with blanks to 30 characters.
    static QString VxCommGetErrorString(int code);

    static void VxCommBitStringsToBytes(const QStringList &bitTexts, QStringList &bytes);
    static int VxCommBitsToInt(quint8 flag0, quint8 flag1, quint8 flag2, quint8 flag3);

    // Process-wide counters: requests that passed the link test (the port
    // refresh runs before every 16th) and the last Modbus TCP transaction id.
    static quint32 VxCommRequestCount();
    // Appends the names of the serial ports present to ports: 0 when there
    // is none at all, else 1.
    static int VxCommGetAvailablePorts(QStringList *ports);
    static quint32 VxCommTransactionId();

    // ---- identification and control-state reads ------------------------
    // Each takes and releases the master's mutex around every single
    // request; callers must not hold it.

    // Identifies the unit unitId: description-file path, size text, software
    // version, INOM and PNOM. datafilemode 1 searches the description file,
    // 2 uses filepath. Returns 1, or -2 (no description file), -3 (no reply),
    // -5 (unknown device code), -6 (no size), -7 (no INOM), -8 (no PNOM).
    int VxCommGetDeviceInfo(QString &csvPath, QString &size, QString &version, QString &inom,
                            QString &pnom, int datafilemode, const QString &filepath, int unitId);
    // 1 when unitId answers the read of its device-code register, else -3.
    int VxCommGetDeviceAddress(int unitId);

    // Control state of the current unit, from the lines of its description file.
    // Reference value in percent of its maximum; -1.0 when it cannot be read.
    double VxCommGetRefValue(const QString &csvPath);
    // 1 with source "00", "01" or "02"; -1 with source untouched.
    int VxCommGetPanelRefSource(const QString &csvPath, QString &source);
    int VxCommGetPanelRunSource(const QString &csvPath, QString &source);
    // direction "00" forward, "01" reverse, "02" other or not determined;
    // false (direction untouched) when the description file cannot be read.
    bool VxCommGetMotorDirection(const QString &csvPath, QString &direction);
    // The same reads addressed to unitId, set under the lock of each request,
    // for masters whose line other threads use at the same time.
    double VxCommGetRefValue(const QString &csvPath, int unitId);
    int VxCommGetPanelRefSource(const QString &csvPath, QString &source, int unitId);
    int VxCommGetPanelRunSource(const QString &csvPath, QString &source, int unitId);
    bool VxCommGetMotorDirection(const QString &csvPath, QString &direction, int unitId);
    // ---- end of identification and control-state reads -----------------

signals:
    void VxCommHealthOfUnitToUI(int kind, int unitId, int channel, const QString &portOrAddress,
                                const QString &text, const QStringList &requestBytes,
                                const QStringList &replyBytes);

public slots:
    void VxCommTcpServerErrors(const QString &errorText);

private:
    void createTcpTransport();
    bool isSerial() const { return m_channel == VxCommRS232 || m_channel == VxCommRS485; }
    QString portOrAddressText() const;
    void putFrameHead(quint8 functionCode, quint32 address, quint32 field);
    int buildRead(quint8 functionCode, quint32 address, quint32 readQuantity, quint32 transactionId);
    int finishFrame(int dataLength, int expectedLength, quint32 transactionId);
    int sendRequest(quint32 functionCode, quint32 readNumber, quint32 writeNumber, quint32 readQuantity,
                    quint32 writeQuantity, const void *writeData, quint32 transactionId);
    bool replyCrcValid() const;
    void copyReply(const ModbusReplyFrame &reply) const;
    void zeroTransaction();

    quint32 m_requestLength = 0;
    quint32 m_selectedFunctionCode = 0;
    quint32 m_expectedLength = 0;
    quint32 m_receivedLength = 0;
    quint32 m_frameFunctionCode = 0;
    quint32 m_frameCrc = 0;
    std::atomic<int> m_channel{VxCommNoChannel};
    std::atomic<int> m_unitId{0};
    bool m_buildOnly = false; // lay out the frame without sending it
    quint8 m_requestBuffer[BufferSize];
    quint8 m_replyBuffer[BufferSize];
    QString m_portText;
    std::unique_ptr<VxCommManageSerialPort> m_serial;
    std::unique_ptr<VxCommTcpClient> m_tcp;
    QList<MasterUnitEntry> m_units;
    mutable QMutex m_unitsMutex; // guards m_units only; callers hold m_mutex
    std::atomic<int> m_resendCount{1};
    std::atomic<int> m_retryMode{0};
    std::atomic<quint8> m_flag{1};
    QMutex m_mutex;
};
