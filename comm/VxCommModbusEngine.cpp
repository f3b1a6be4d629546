// The transaction engine of VxCommModbusMaster: link test, port refresh,
// send, CRC check, resends, exception replies, "device busy" write
// verification and the unit-health reports.
#include "VxCommModbusMaster.h"

#include "VxCommManageSerialPort.h"
#include "VxCommTcpClient.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// Shared by every master in every thread.
std::atomic<quint32> s_requestCounter{0};
// Incremented only by TCP requests; serial requests reuse its current value.
std::atomic<quint32> s_transactionId{0};

// Decimal text of each byte, used for the request and reply lists of health reports.
QStringList byteTexts(const quint8 *bytes, int count)
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << QString::number(bytes[i]);
    return list;
}

// Results that lead to an error report and the resend loop in VxCommExecuteRequest. Any other
// non-success result, such as VxCommInvalidFunctionType or VxCommPortNotOpen from a send, ends as
// VxCommCommFailure with no report.
bool isFailure(int result)
{
    switch (result) {
    case VxCommCommFailure:
    case VxCommNoServerConnection:
    case VxCommWriteFailure:
    case VxCommReceiveDataError:
    case VxCommInvalidTransactionId:
    case VxCommInvalidUnitId:
    case VxCommInvalidFunctionCode:
    case VxCommNoInterface:
    case VxCommTimeout:
    case VxCommInvalidLength:
    case VxCommCrcError:
        return true;
    default:
        return false;
    }
}

} // namespace

quint32 VxCommModbusMaster::VxCommRequestCount()
{
    // Number of VxCommExecuteRequest calls that passed the disconnect check, across every master.
    return s_requestCounter.load();
}

quint32 VxCommModbusMaster::VxCommTransactionId()
{
    return s_transactionId.load();
}

QString VxCommModbusMaster::portOrAddressText() const
{
    // Serial channels report the port name and TCP the host address; any other case gives an empty
    // text.
    if (isSerial())
        return m_serial ? m_serial->VxCommPortName() : QString();
    if (m_channel == VxCommTcpIp && m_tcp)
        return m_tcp->VxCommHostAddress();
    return QString();
}

void VxCommModbusMaster::zeroTransaction()
{
    // Run before each send, so bytes and the function code of an earlier transaction are not read
    // as this one's.
    VxCommClearBuffers();
    m_receivedLength = 0;
    m_selectedFunctionCode = 0;
}

bool VxCommModbusMaster::replyCrcValid() const
{
    // Fewer than two bytes cannot hold a CRC.
    if (m_receivedLength < 2)
        return false;
    const int n = int(m_receivedLength);
    // The CRC covers every byte but the last two and is stored low byte first. For example, with 7
    // bytes the CRC of bytes 0 to 4 is compared with byte 5 (low) and byte 6 (high).
    const quint16 crc = VxCommCrc16(m_replyBuffer, n - 2);
    return m_replyBuffer[n - 2] == quint8(crc & 0xFF) && m_replyBuffer[n - 1] == quint8(crc >> 8);
}

void VxCommModbusMaster::copyReply(const ModbusReplyFrame &reply) const
{
    if (reply.isNull() || m_receivedLength == 0)
        return;
    // At most the frame's capacity is copied, so a longer reply is cut rather than overrunning the
    // caller's buffer.
    const int n = std::min(int(m_receivedLength), reply.capacity());
    std::memcpy(reply.data(), m_replyBuffer, size_t(n));
}

int VxCommModbusMaster::sendRequest(quint32 functionCode, quint32 readNumber, quint32 writeNumber,
                                    quint32 readQuantity, quint32 writeQuantity, const void *writeData,
                                    quint32 transactionId)
{
    // Maps a Modbus function code to its request builder. Codes 1 to 4 read, 5 and 6 write one
    // item, 15 and 16 write several, and 23 reads and writes.
    switch (functionCode) {
    case 1:
        return VxCommReadCoils(readNumber, readQuantity, transactionId);
    case 2:
        return VxCommReadDiscreteInputs(readNumber, readQuantity, transactionId);
    case 3:
        return VxCommReadHoldingRegisters(readNumber, readQuantity, transactionId);
    case 4:
        return VxCommReadInputRegisters(readNumber, readQuantity, transactionId);
    case 5: {
        // The coil's state comes from the write data, not from the quantity.
        const quint8 value = writeData ? *static_cast<const quint8 *>(writeData) : 0;
        return VxCommWriteSingleCoil(writeNumber, value != 0 ? 1 : 0, transactionId);
    }
    case 6:
        return VxCommWriteSingleRegister(writeNumber, writeQuantity, writeData, transactionId);
    case 15:
        return VxCommWriteMultipleCoils(writeNumber, writeQuantity, writeData, transactionId);
    case 16:
        return VxCommWriteMultipleRegisters(writeNumber, writeQuantity, writeData, transactionId);
    case 23:
        return VxCommReadWriteMultipleRegisters(readNumber, readQuantity, writeNumber, writeQuantity,
                                                writeData, transactionId);
    default:
        return VxCommInvalidFunctionType;
    }
}

int VxCommModbusMaster::VxCommExecuteRequest(int table, quint32 readNumber, quint32 writeNumber,
                                             quint32 readQuantity, quint32 writeQuantity,
                                             const void *writeData, ModbusReplyFrame reply)
{
    const int unitId = m_unitId;

    // A unit whose link was dropped is refused.
    {
        // Each unit entry holds the unit id in field 0 and a state in field 1. A "disconnect"
        // state refuses the request before any counter moves.
        QMutexLocker lock(&m_unitsMutex);
        for (const MasterUnitEntry &entry : qAsConst(m_units)) {
            if (!entry.isEmpty() && entry.at(0).toInt() == unitId
                && entry.value(1) == QLatin1String("disconnect"))
                return VxCommDeviceDisconnected;
        }
    }

    // Process-wide counting: the port refresh precedes every 16th request.
    if ((s_requestCounter.fetch_add(1) + 1) % 16 == 0)
        VxCommRefreshComPort();
    // TCP requests take a fresh transaction id; serial requests reuse the last one.
    const quint32 transactionId = m_channel == VxCommTcpIp ? s_transactionId.fetch_add(1) + 1
                                                           : s_transactionId.load();

    zeroTransaction();

    // The table range is checked after zeroing, so a refused request leaves empty buffers.
    if (table < ModbusCoils || table > ModbusHoldingRegisters)
        return VxCommInvalidFunctionType;
    // A write number and quantity with no data are refused.
    if (writeQuantity && writeNumber && !writeData)
        return VxCommInvalidFunctionType;

    const quint32 functionCode =
        VxCommSelectFunctionCode(table, readNumber, writeNumber, readQuantity, writeQuantity);
    m_selectedFunctionCode = functionCode;
    // Only 1 to 6, 15, 16 and 23 go on.
    if (functionCode > 6 && functionCode != 15 && functionCode != 16 && functionCode != 23)
        return VxCommInvalidFunctionType;
    if (!VxCommQuantityAllowed(functionCode, readQuantity, writeQuantity)) {
        qDebug() << "REQUEST_BEYOND_MODBUS_LIMITS" << functionCode << readQuantity << writeQuantity;
        return VxCommInvalidFunctionType;
    }

    // Report material, the same for every report of this transaction.
    const QString port = portOrAddressText();
    const int channel = m_channel;
    const QString address = QString::number(readNumber ? readNumber : writeNumber);
    const QString operation =
        readNumber ? QStringLiteral("READ_OPERATION") : QStringLiteral("WRITE_OPERATION");
    const QChar tab = QLatin1Char('\t');
    auto failureText = [readNumber] { return readNumber ? tr("read failure") : tr("write failure"); };
    auto report = [&](int kind, const QString &text, const QStringList &req, const QStringList &rep) {
        emit VxCommHealthOfUnitToUI(kind, unitId, channel, port, text, req, rep);
    };
    auto errorText = [&](int code) {
        return tr("error Information") + tab + QString::number(code) + tab + VxCommGetErrorString(code) + tab
               + address + tab + failureText();
    };

    if (!reply.isNull()) {
        // The expected TCP reply is two bytes shorter than the RTU length.
        const int needed = VxCommExpectedReplyLength(functionCode, readQuantity)
                           - (m_channel == VxCommTcpIp ? 2 : 0);
        if (reply.capacity() < needed) {
            qDebug() << "REPLY_BUFFER_TOO_SMALL" << reply.capacity() << needed;
            // The frame is built, not sent, so the report shows what was refused.
            m_buildOnly = true;
            sendRequest(functionCode, readNumber, writeNumber, readQuantity, writeQuantity, writeData,
                        transactionId);
            m_buildOnly = false;
            report(UnitHealthError, errorText(VxCommInvalidFunctionType),
                   byteTexts(m_requestBuffer, int(m_requestLength)), QStringList());
            return VxCommInvalidFunctionType;
        }
    }

    int r = sendRequest(functionCode, readNumber, writeNumber, readQuantity, writeQuantity, writeData,
                        transactionId);
    // A serial reply with a wrong CRC counts as a reply that did not come.
    if (r == 1 && isSerial() && !replyCrcValid()) {
        qDebug() << "CRC_ERROR";
        r = VxCommCrcError;
    }

    // The byte lists are taken now, before a resend or a verification
    // overwrites the buffers, but only when a report may need them.
    const bool unitActive = VxCommIsUnitActive(unitId);
    QStringList requestBytes;
    QStringList replyBytes;
    if (r != 1 || !unitActive) {
        requestBytes = byteTexts(m_requestBuffer, int(m_requestLength));
        replyBytes = byteTexts(m_replyBuffer, int(m_receivedLength));
    }

    if (r == 1) {
        copyReply(reply);
        if (!unitActive)
            report(UnitHealthDeviceState, QStringLiteral("Device-Active"), requestBytes, replyBytes);
        report(UnitHealthSuccess, address + QLatin1Char(':') + operation + QLatin1Char(':') + tr("success"),
               QStringList(), QStringList());
        VxCommSetUnitActiveFlag(unitId, 1);
        // Success returns the number of reply bytes, not 1.
        return int(m_receivedLength);
    }

    if (r == VxCommExceptionReply) {
        // The exception code is byte 2 of the reply. Codes 1 and 2 are reported with number -16.
        // Code 3 keeps its own number, and unknown codes get ":" before the address.
        const int code = m_receivedLength > 2 ? m_replyBuffer[2] : 0;
        QString number = QString::number(code);
        QString description;
        QString addressField = address;
        switch (code) {
        case 1:
            number = QStringLiteral("-16");
            description = tr("illegal function");
            break;
        case 2:
            number = QStringLiteral("-16");
            description = tr("illegal data address");
            break;
        case 3:
            description = tr("illegal data address");
            break;
        case 6:
            description = tr("device busy");
            break;
        default:
            description = tr("unknown warning message");
            addressField = QLatin1Char(':') + address;
            break;
        }
        report(UnitHealthWarning,
               tr("warning message") + tab + number + tab + description + tab + addressField + tab + failureText(),
               requestBytes, replyBytes);
        const quint32 frameFunction = m_frameFunctionCode;
        // Device busy on a write frame lets a read-back decide the result. VxCommVerifyWrite gives
        // 1, an error code, or 0 for function 23.
        if (code == 6
            && (frameFunction == 5 || frameFunction == 6 || frameFunction == 15 || frameFunction == 16
                || frameFunction == 23)) {
            const int verified =
                VxCommVerifyWrite(frameFunction, writeNumber, writeQuantity, writeData, transactionId);
            VxCommSetUnitActiveFlag(unitId, 1);
            return verified;
        }
        // An exception reply still shows the unit answering, so it is marked active.
        VxCommSetUnitActiveFlag(unitId, 1);
        return VxCommExceptionReply;
    }

    if (!isFailure(r)) {
        qDebug() << "COMM_FAILURE";
        return VxCommCommFailure;
    }

    report(UnitHealthError, errorText(r), requestBytes, replyBytes);
    // Retry mode 2 turns resends off. Otherwise the port is refreshed, and the request is resent
    // up to m_resendCount times. For example, with 3, each failed resend refreshes the port again
    // and is reported with its attempt number 1 to 3.
    if (m_retryMode != 2) {
        VxCommRefreshComPort();
        const int resends = m_resendCount;
        for (int n = 1; n <= resends; ++n) {
            r = VxCommResendLastCommand(table, readNumber, writeNumber, readQuantity, writeQuantity, writeData,
                                        reply, transactionId);
            // A resend is judged like the first send: a positive result with a bad serial CRC is a
            // CRC error.
            if (r > 0 && isSerial() && !replyCrcValid()) {
                qDebug() << "CRC_ERROR";
                r = VxCommCrcError;
            }
            if (r > 0) {
                copyReply(reply);
                if (!VxCommIsUnitActive(unitId))
                    report(UnitHealthDeviceState, QStringLiteral("Device-Active"), requestBytes, replyBytes);
                VxCommSetUnitActiveFlag(unitId, 1);
                qDebug() << "Exited from retry loop with _function_code" << table << "_readRegAddress"
                         << readNumber;
                return int(m_receivedLength);
            }
            VxCommRefreshComPort();
            report(UnitHealthError,
                   tr("error information") + tab + QString::number(r) + tab + tr("resending the same message")
                       + QLatin1Char(':') + QString::number(n) + tab + address + tab + failureText(),
                   requestBytes, replyBytes);
            qDebug() << "lnoOfRetries" << n;
        }
    }
    // Device-Inactive is reported only for these four results and only when the unit was active.
    // The flag is cleared for every failure that reaches here.
    if ((r == VxCommTimeout || r == VxCommWriteFailure || r == VxCommCommFailure || r == VxCommCrcError)
        && VxCommIsUnitActive(unitId))
        report(UnitHealthDeviceState, QStringLiteral("Device-Inactive"), requestBytes, replyBytes);
    VxCommSetUnitActiveFlag(unitId, 0);
    return r;
}

int VxCommModbusMaster::VxCommRefreshComPort()
{
    qDebug() << "Entered in VxCommRefreshComPort";
    // TCP channels, or a master without a serial transport, are left alone and give 1.
    if (!isSerial() || !m_serial)
        return 1;
    qDebug() << "checking VxCommRefreshComPort";
    if (m_serial->VxCommIsPortOpen()) {
        qDebug() << "Port is open VxCommRefreshComPort";
        m_serial->VxCommClosePort();
        qDebug() << "Port is closed VxCommRefreshComPort";
    }
    qDebug() << "get priority VxCommRefreshComPort";
    // The port is closed first because VxCommOpenPort keeps an open port unchanged. It is then
    // reopened with its own name, rate and frame format.
    const QString format = m_serial->VxCommFrameFormat();
    const bool open = m_serial->VxCommOpenPort(m_serial->VxCommPortName(),
                                               m_serial->VxCommBaudRateText().toInt(), format);
    return open ? 1 : int(VxCommPortNotOpen);
}

int VxCommModbusMaster::VxCommResendLastCommand(int table, quint32 readNumber, quint32 writeNumber,
                                                quint32 readQuantity, quint32 writeQuantity,
                                                const void *writeData, ModbusReplyFrame reply,
                                                quint32 transactionId)
{
    // The reply frame is not filled here; VxCommExecuteRequest copies the reply after a successful
    // resend.
    Q_UNUSED(reply)
    qDebug() << "Going to resend the last command again" << '\n';
    // The table and write-data checks match VxCommExecuteRequest. There is no disconnect check, no
    // counting and no quantity check.
    zeroTransaction();
    if (table < ModbusCoils || table > ModbusHoldingRegisters || (writeQuantity && writeNumber && !writeData)) {
        qDebug() << "INVALID_FUNCTIONTYPE";
        return VxCommInvalidFunctionType;
    }
    const quint32 functionCode =
        VxCommSelectFunctionCode(table, readNumber, writeNumber, readQuantity, writeQuantity);
    m_selectedFunctionCode = functionCode;
    return sendRequest(functionCode, readNumber, writeNumber, readQuantity, writeQuantity, writeData,
                       transactionId);
}

int VxCommModbusMaster::VxCommVerifyWrite(quint32 functionCode, quint32 writeNumber, quint32 writeQuantity,
                                          const void *writeData, quint32 transactionId)
{
    const auto *data = static_cast<const quint8 *>(writeData);
    // Only single and multiple coil or register writes are read back; any other function gives 0.
    if (functionCode != 5 && functionCode != 6 && functionCode != 15 && functionCode != 16)
        return 0;
    if (!data || writeQuantity == 0)
        return VxCommWriteFailure;

    // One read-back per coil or register; every one must succeed and
    // show the written value.
    for (quint32 i = 0; i < writeQuantity; ++i) {
        zeroTransaction();
        int r;
        bool matches;
        switch (functionCode) {
        case 5:
            // Function 5 reads back the single coil at writeNumber against the first data byte.
            r = VxCommReadCoils(writeNumber, 1, transactionId);
            matches = (m_replyBuffer[3] & 1) == (data[0] != 0 ? 1 : 0);
            break;
        case 15:
            r = VxCommReadCoils(writeNumber + i, 1, transactionId);
            // Coil i is bit i % 8 of data byte i / 8. For example, coil 10 is bit 2 of data[1].
            matches = (m_replyBuffer[3] & 1) == ((data[i / 8] >> (i % 8)) & 1);
            break;
        default: // 6 and 16: word i, sent high byte first
            r = VxCommReadHoldingRegisters(writeNumber + i, 1, transactionId);
            // The reply holds the register high byte first, compared with data[2i + 1], so data
            // keeps each word low byte first. For example, 0x1234 is stored as 0x34, 0x12.
            matches = m_replyBuffer[3] == data[2 * i + 1] && m_replyBuffer[4] == data[2 * i];
            break;
        }
        // A failed read-back returns its own code; only serial replies are checked for CRC.
        if (r != 1)
            return r;
        if (isSerial() && !replyCrcValid())
            return VxCommCrcError;
        if (!matches)
            return VxCommWriteFailure;
    }
    return 1;
}

QString VxCommModbusMaster::VxCommGetErrorString(int code)
{
    QString text;
    switch (code) {
    case -1: text = tr("communication failure"); break;
    case -2: text = tr("no server connection"); break;
    case -3: text = tr("communication failure timeout"); break;
    case -4: text = tr("write failure"); break;
    case -5: text = tr("communication error in receive data"); break;
    case -6: text = tr("invalid transaction id"); break;
    case -7: text = tr("no data within timeout"); break;
    case -8: text = tr("invalid unit id"); break;
    case -9: text = tr("invalid function code"); break;
    case -10: text = tr("no communication interface"); break;
    case -11: text = tr("invalid function type"); break;
    case -12: text = tr("communication timeout error"); break;
    case -13: text = tr("crc error"); break;
    case -14: text = tr("port not open"); break;
    case -15: text = tr("port already open"); break;
    case -16: text = tr("warning message received"); break;
    case -17: text = tr("invalid received message length"); break;
    case -18: text = tr("device has disconnected"); break;
    default: text = tr("unknown error"); break;
    }
    // Shorter texts are padded with spaces to 30 characters; longer texts are left whole.
    if (text.size() < 30)
        text = text.leftJustified(30, QLatin1Char(' '));
    return text;
}

void VxCommModbusMaster::VxCommTcpServerErrors(const QString &errorText)
{
    const QString ip = m_tcp ? m_tcp->VxCommHostAddress() : QString();
    // Link errors are reported under the master's current unit id with the host address as both
    // port and text field.
    emit VxCommHealthOfUnitToUI(UnitHealthError, m_unitId, VxCommTcpIp, ip,
                                QStringLiteral("Link Info\t") + ip + QLatin1Char('\t') + errorText
                                    + QStringLiteral("\t----\tFAILURE"),
                                QStringList(), QStringList());
}

void VxCommModbusMaster::VxCommBitStringsToBytes(const QStringList &bitTexts, QStringList &bytes)
{
    // Three empty entries are appended, but the loop below indexes from the start of bytes, so
    // entries already in the list are overwritten first.
    for (int i = 0; i < 3; ++i)
        bytes << QString();
    for (int i = 0; i < bitTexts.size(); ++i) {
        const QString &text = bitTexts.at(i);
        int value = 0;
        // The rightmost character is bit 0, and only the last eight characters count. Any digit
        // above 0 sets its bit. For example, "00000101" gives 5.
        for (int pos = 0; pos < text.size() && pos < 8; ++pos) {
            const QChar c = text.at(text.size() - 1 - pos);
            if (c.digitValue() > 0)
                value |= 1 << pos;
        }
        while (bytes.size() <= i)
            bytes << QString();
        bytes[i] = QString::number(value);
    }
}

int VxCommModbusMaster::VxCommBitsToInt(quint8 flag0, quint8 flag1, quint8 flag2, quint8 flag3)
{
    const quint8 flags[4] = {flag0, flag1, flag2, flag3};
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        // Only a flag equal to 1 sets its bit, with flag0 as bit 0. For example, (1, 0, 1, 2)
        // gives 5.
        if (flags[i] == 1)
            value += 1 << i;
    }
    return value;
}
