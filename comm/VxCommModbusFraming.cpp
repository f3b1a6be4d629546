// Modbus RTU request frames of VxCommModbusMaster: function-code choice,
// frame layouts, CRC-16, expected reply lengths and the hand-over to the
// channel's transport.
#include "VxCommModbusMaster.h"

#include "VxCommManageSerialPort.h"
#include "VxCommTcpClient.h"

namespace {

bool inRange(quint32 number, quint32 first, quint32 last)
{
    return number >= first && number <= last;
}

// Modbus limits of one request.
constexpr quint32 MaxReadBits = 2000;
constexpr quint32 MaxReadRegisters = 125;
constexpr quint32 MaxWriteBits = 1968;
constexpr quint32 MaxWriteRegisters = 123;
constexpr quint32 MaxReadWriteWriteRegisters = 121;

} // namespace

quint32 VxCommModbusMaster::VxCommSelectFunctionCode(int table, quint32 readNumber, quint32 writeNumber,
                                                     quint32 readQuantity, quint32 writeQuantity)
{
    if (readNumber == 0 && writeNumber == 0)
        return 25;
    if (readQuantity == 0 && writeQuantity == 0)
        return 32;
    if (table < ModbusCoils || table > ModbusHoldingRegisters)
        return 24;

    const bool read = readNumber != 0 && readQuantity != 0;
    const bool write = writeNumber != 0 && writeQuantity != 0;

    if (table == ModbusHoldingRegisters) {
        if (readNumber && writeNumber && readQuantity && writeQuantity)
            return 23;
        if (read)
            return inRange(readNumber, 40001, 49999) && writeQuantity == 0 ? 3 : 25;
        if (write) {
            if (inRange(writeNumber, 40001, 49999) && readQuantity == 0)
                return writeQuantity == 1 ? 6 : 16;
            return 25;
        }
        return 33;
    }
    if (readNumber && writeNumber)
        return 33;
    if (readQuantity && writeQuantity)
        return 33;
    if (table == ModbusCoils) {
        if (read)
            return inRange(readNumber, 1, 9999) ? 1 : 25;
        if (write) {
            if (inRange(writeNumber, 1, 9999))
                return writeQuantity == 1 ? 5 : 15;
            return 25;
        }
        return 33;
    }
    // Discrete inputs and input registers cannot be written.
    if (read) {
        if (table == ModbusDiscreteInputs)
            return inRange(readNumber, 10001, 19999) ? 2 : 25;
        return inRange(readNumber, 30001, 39999) ? 4 : 25;
    }
    return 33;
}

quint16 VxCommModbusMaster::VxCommCrc16(const quint8 *bytes, int length)
{
    quint16 crc = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool lsb = crc & 1;
            crc >>= 1;
            if (lsb)
                crc ^= 0xA001;
        }
    }
    return crc;
}

int VxCommModbusMaster::VxCommExpectedReplyLength(quint32 functionCode, quint32 readQuantity)
{
    switch (functionCode) {
    case 1:
    case 2:
        return 5 + int((readQuantity + 7) / 8);
    case 3:
    case 4:
    case 23:
        return 2 * int(readQuantity) + 5;
    case 5:
    case 6:
    case 15:
    case 16:
        return 8;
    default:
        return 0;
    }
}

bool VxCommModbusMaster::VxCommQuantityAllowed(quint32 functionCode, quint32 readQuantity,
                                               quint32 writeQuantity)
{
    switch (functionCode) {
    case 1:
    case 2:
        return inRange(readQuantity, 1, MaxReadBits);
    case 3:
    case 4:
        return inRange(readQuantity, 1, MaxReadRegisters);
    case 5:
    case 6:
        return writeQuantity == 1;
    case 15:
        return inRange(writeQuantity, 1, MaxWriteBits);
    case 16:
        return inRange(writeQuantity, 1, MaxWriteRegisters);
    case 23:
        return inRange(readQuantity, 1, MaxReadRegisters)
               && inRange(writeQuantity, 1, MaxReadWriteWriteRegisters);
    default:
        return false;
    }
}

// Appends the CRC behind dataLength frame bytes and sends the frame.
int VxCommModbusMaster::finishFrame(int dataLength, int expectedLength, quint32 transactionId)
{
    const quint16 crc = VxCommCrc16(m_requestBuffer, dataLength);
    m_requestBuffer[dataLength] = quint8(crc & 0xFF);
    m_requestBuffer[dataLength + 1] = quint8(crc >> 8);
    m_frameCrc = crc;
    m_requestLength = quint32(dataLength + 2);
    m_expectedLength = quint32(expectedLength);
    if (m_buildOnly)
        return 1;
    return VxCommSendReceive(dataLength + 2, expectedLength, transactionId);
}

// Unit id, function code, address and one 16-bit field (a quantity or a
// value): the first six bytes of every request.
void VxCommModbusMaster::putFrameHead(quint8 functionCode, quint32 address, quint32 field)
{
    quint8 *f = m_requestBuffer;
    f[0] = quint8(m_unitId);
    f[1] = functionCode;
    f[2] = quint8(address >> 8);
    f[3] = quint8(address);
    f[4] = quint8(field >> 8);
    f[5] = quint8(field);
    m_frameFunctionCode = functionCode;
}

int VxCommModbusMaster::buildRead(quint8 functionCode, quint32 address, quint32 readQuantity,
                                  quint32 transactionId)
{
    if (!VxCommQuantityAllowed(functionCode, readQuantity, 0))
        return VxCommInvalidFunctionType;
    putFrameHead(functionCode, address, readQuantity);
    return finishFrame(6, VxCommExpectedReplyLength(functionCode, readQuantity), transactionId);
}

int VxCommModbusMaster::VxCommReadCoils(quint32 readNumber, quint32 readQuantity, quint32 transactionId)
{
    return buildRead(1, readNumber - 1, readQuantity, transactionId);
}

int VxCommModbusMaster::VxCommReadDiscreteInputs(quint32 readNumber, quint32 readQuantity,
                                                 quint32 transactionId)
{
    return buildRead(2, readNumber - 10001, readQuantity, transactionId);
}

int VxCommModbusMaster::VxCommReadHoldingRegisters(quint32 readNumber, quint32 readQuantity,
                                                   quint32 transactionId)
{
    return buildRead(3, readNumber - 40001, readQuantity, transactionId);
}

int VxCommModbusMaster::VxCommReadInputRegisters(quint32 readNumber, quint32 readQuantity,
                                                 quint32 transactionId)
{
    return buildRead(4, readNumber - 30001, readQuantity, transactionId);
}

int VxCommModbusMaster::VxCommWriteSingleCoil(quint32 writeNumber, quint32 coilValue, quint32 transactionId)
{
    putFrameHead(5, writeNumber - 1, coilValue ? 0xFF00 : 0x0000);
    return finishFrame(6, 8, transactionId);
}

int VxCommModbusMaster::VxCommWriteSingleRegister(quint32 writeNumber, quint32 writeQuantity,
                                                  const void *data, quint32 transactionId)
{
    Q_UNUSED(writeQuantity)
    if (!data)
        return VxCommInvalidFunctionType;
    // The value comes low byte first.
    const auto *d = static_cast<const quint8 *>(data);
    putFrameHead(6, writeNumber - 40001, quint32(d[1] << 8 | d[0]));
    return finishFrame(6, 8, transactionId);
}

int VxCommModbusMaster::VxCommWriteMultipleCoils(quint32 writeNumber, quint32 writeQuantity,
                                                 const void *data, quint32 transactionId)
{
    if (!data || !VxCommQuantityAllowed(15, 0, writeQuantity))
        return VxCommInvalidFunctionType;
    const auto *d = static_cast<const quint8 *>(data);
    const int count = int((writeQuantity + 7) / 8);
    putFrameHead(15, writeNumber - 1, writeQuantity);
    quint8 *f = m_requestBuffer;
    f[6] = quint8(count);
    for (int i = 0; i < count; ++i)
        f[7 + i] = d[i];
    return finishFrame(7 + count, 8, transactionId);
}

int VxCommModbusMaster::VxCommWriteMultipleRegisters(quint32 writeNumber, quint32 writeQuantity,
                                                     const void *data, quint32 transactionId)
{
    if (!data || !VxCommQuantityAllowed(16, 0, writeQuantity))
        return VxCommInvalidFunctionType;
    const auto *d = static_cast<const quint8 *>(data);
    const int count = int(2 * writeQuantity);
    putFrameHead(16, writeNumber - 40001, writeQuantity);
    quint8 *f = m_requestBuffer;
    f[6] = quint8(count);
    for (int i = 0; i < count; i += 2) {
        f[7 + i] = d[i + 1];
        f[8 + i] = d[i];
    }
    return finishFrame(7 + count, 8, transactionId);
}

int VxCommModbusMaster::VxCommReadWriteMultipleRegisters(quint32 readNumber, quint32 readQuantity,
                                                         quint32 writeNumber, quint32 writeQuantity,
                                                         const void *data, quint32 transactionId)
{
    if (!data || !VxCommQuantityAllowed(23, readQuantity, writeQuantity))
        return VxCommInvalidFunctionType;
    const auto *d = static_cast<const quint8 *>(data);
    const quint32 writeAddress = writeNumber - 40001;
    const int count = int(2 * writeQuantity);
    putFrameHead(23, readNumber - 40001, readQuantity);
    quint8 *f = m_requestBuffer;
    f[6] = quint8(writeAddress >> 8);
    f[7] = quint8(writeAddress);
    f[8] = quint8(writeQuantity >> 8);
    f[9] = quint8(writeQuantity);
    f[10] = quint8(count);
    for (int i = 0; i < count; ++i)
        f[11 + i] = d[i];
    return finishFrame(11 + count, VxCommExpectedReplyLength(23, readQuantity), transactionId);
}

int VxCommModbusMaster::VxCommSendReceive(int requestLength, int expectedLength, quint32 transactionId)
{
    int received = 0;
    int result = VxCommNoInterface;
    if (isSerial()) {
        if (m_serial)
            result = m_serial->VxCommSendReceive(m_requestBuffer, m_replyBuffer, BufferSize, received,
                                                 requestLength, expectedLength);
    } else if (m_channel == VxCommTcpIp) {
        if (m_tcp)
            result = m_tcp->VxCommTransaction(m_requestBuffer, m_replyBuffer, BufferSize, received,
                                              requestLength, expectedLength, transactionId);
    }
    m_receivedLength = quint32(qBound(0, received, int(BufferSize)));
    return result;
}
