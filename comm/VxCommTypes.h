#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>

// Channel of a Modbus master.
enum VxCommChannel {
    VxCommNoChannel = 0,
    VxCommRS232 = 1,
    VxCommRS485 = 2,
    VxCommTcpIp = 3
};

// Register table of a request.
enum ModbusDataType {
    ModbusCoils = 1,
    ModbusDiscreteInputs = 2,
    ModbusInputRegisters = 3,
    ModbusHoldingRegisters = 4
};

// Negative results of the communication layer; VxCommModbusMaster::
// VxCommGetErrorString gives their texts.
enum VxCommErrorCode {
    VxCommCommFailure = -1,
    VxCommNoServerConnection = -2,
    VxCommTimeoutFailure = -3,
    VxCommWriteFailure = -4,
    VxCommReceiveDataError = -5,
    VxCommInvalidTransactionId = -6,
    VxCommNoDataWithinTimeout = -7,
    VxCommInvalidUnitId = -8,
    VxCommInvalidFunctionCode = -9,
    VxCommNoInterface = -10,
    VxCommInvalidFunctionType = -11,
    VxCommTimeout = -12,
    VxCommCrcError = -13,
    VxCommPortNotOpen = -14,
    VxCommPortAlreadyOpen = -15,
    VxCommExceptionReply = -16,
    VxCommInvalidLength = -17,
    VxCommDeviceDisconnected = -18
};

// First argument of VxCommModbusMaster::VxCommHealthOfUnitToUI.
enum UnitHealthKind {
    UnitHealthWarning = 1,      // the unit answered with a Modbus exception
    UnitHealthDeviceState = 2,  // "Device-Active" / "Device-Inactive"
    UnitHealthError = 3,        // failed transaction, failed resend, TCP link error
    UnitHealthSuccess = 4
};

// One unit of a master's unit list: unit id text, link status
// ("connect" / "disconnect"), active flag ("0" / "1").
using MasterUnitEntry = QStringList;

// The caller's reply buffer together with the number of bytes it holds.
// A null frame receives nothing. The master refuses a request whose
// reply would not fit before anything is sent.
class ModbusReplyFrame
{
public:
    ModbusReplyFrame() = default;
    ModbusReplyFrame(std::nullptr_t) {}
    ModbusReplyFrame(quint8 *data, int capacity)
        : m_data(data), m_capacity(data ? qMax(0, capacity) : 0) {}
    ModbusReplyFrame(char *data, int capacity)
        : ModbusReplyFrame(reinterpret_cast<quint8 *>(data), capacity) {}
    template <std::size_t N>
    ModbusReplyFrame(quint8 (&buffer)[N]) : m_data(buffer), m_capacity(int(N)) {}
    template <std::size_t N>
    ModbusReplyFrame(char (&buffer)[N])
        : m_data(reinterpret_cast<quint8 *>(buffer)), m_capacity(int(N)) {}
    // Uses the array's current size as capacity.
    ModbusReplyFrame(QByteArray &buffer)
        : m_data(reinterpret_cast<quint8 *>(buffer.data())), m_capacity(buffer.size()) {}

    quint8 *data() const { return m_data; }
    int capacity() const { return m_capacity; }
    bool isNull() const { return m_data == nullptr; }

private:
    quint8 *m_data = nullptr;
    int m_capacity = 0;
};
