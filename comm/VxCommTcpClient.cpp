/*
 * Runs Modbus TCP request/reply transactions in which each transaction opens its own stack socket.
 * openConnection applies the link settings and retries refused attempts, while handleSocketError
 * turns socket errors into TcpServerError reports and keeps a refusal count that every instance in
 * the process shares. VxCommTransaction builds an MBAP frame from the RTU request without its CRC
 * and writes it, sleeps m_delay, and lets VxCommReceive fill m_reply. It then checks the unit id,
 * function code and transaction id before copying the reply out. While a transaction runs,
 * m_activeSocket points at its socket so that VxCommServerError and VxCommFlushSocket can reach
 * it. VxCommConnect only tests that a connection is accepted and closes it again.
 */
#include "VxCommTcpClient.h"

#include "VxCommByteLog.h"
#include "VxCommTypes.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QThread>

#include <cstring>

namespace {

// Counts refusals across all instances and resets on any accepted connection. The first and second
// refusals are retried; on the third, handleSocketError emits
// NO_OF_RETRIES_EXCEEDED_THE_LIMIT_VALUE and gives up.
std::atomic<int> s_refusedConnections{0};

constexpr int ConnectTimeoutMs = 1000;
// Bytes in front of the unit id: transaction id (2), protocol id (2) and length (2).
constexpr int MbapSize = 6;
// An exception reply has the MBAP header, unit id, function code with 0x80 set and one exception
// code, so it is 9 bytes.
constexpr int ExceptionReplySize = MbapSize + 3;

// Clears the transport's pointer to the socket of a running transaction.
struct ActiveSocket
{
    // Sets the slot on construction and clears it on every return path of VxCommTransaction, so
    // the slot never outlives the stack socket it names.
    ActiveSocket(QTcpSocket *&slot, QTcpSocket *socket) : m_slot(slot) { m_slot = socket; }
    ~ActiveSocket() { m_slot = nullptr; }
    QTcpSocket *&m_slot;
};

} // namespace

VxCommTcpClient::VxCommTcpClient()
{
    // The request and reply arrays are members without initializers, so they start zeroed here.
    VxCommClearBuffers();
}

VxCommTcpClient::~VxCommTcpClient() = default;

int VxCommTcpClient::VxCommRefusedConnections()
{
    return s_refusedConnections.load();
}

bool VxCommTcpClient::VxCommSetHostAddress(const QString &ipText)
{
    m_ipText = ipText;
    // The text is kept even when it does not parse, so VxCommReconnect reuses whatever was given.
    return m_hostAddress.setAddress(ipText);
}

QString VxCommTcpClient::VxCommHostAddress() const { return m_ipText; }
void VxCommTcpClient::VxCommSetPort(quint16 port) { m_port = port; }
quint16 VxCommTcpClient::VxCommPort() const { return m_port; }
void VxCommTcpClient::VxCommSetDelay(int ms) { m_delay = ms; }
int VxCommTcpClient::VxCommDelay() const { return m_delay; }

void VxCommTcpClient::VxCommClearBuffers()
{
    std::memset(m_request, 0, sizeof m_request);
    std::memset(m_reply, 0, sizeof m_reply);
}

void VxCommTcpClient::VxCommClearRxBuffer()
{
    std::memset(m_reply, 0, sizeof m_reply);
}

bool VxCommTcpClient::VxCommIsConnected() const { return m_connected; }

void VxCommTcpClient::VxCommDisconnect() { m_connected = false; }

bool VxCommTcpClient::openConnection(QTcpSocket &socket)
{
    // A null address is reported as host not found, and no attempt is made.
    if (m_hostAddress.isNull()) {
        handleSocketError(QAbstractSocket::HostNotFoundError);
        return false;
    }
    // A unit on the plant network is reached directly, never through a proxy.
    socket.setProxy(QNetworkProxy::NoProxy);
    // Sends small Modbus frames at once instead of holding them back for coalescing.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Leaves only on an accepted connection or when handleSocketError refuses a retry; refused
    // attempts loop back here.
    for (;;) {
        socket.connectToHost(m_hostAddress, m_port, QIODevice::ReadWrite);
        // The state check covers a connect that finished inside connectToHost; otherwise it waits
        // up to 1000 ms.
        if (socket.state() == QAbstractSocket::ConnectedState || socket.waitForConnected(ConnectTimeoutMs)) {
            // A unit that accepts again (after a reboot) gets its refusal tries back.
            s_refusedConnections = 0;
            return true;
        }
        QAbstractSocket::SocketError error = socket.error();
        // An unfinished attempt is a time-out, whatever the socket says.
        if (error == QAbstractSocket::UnknownSocketError)
            error = QAbstractSocket::SocketTimeoutError;
        // Resets the socket so the next connectToHost starts from an unconnected state.
        socket.abort();
        if (!handleSocketError(error))
            return false;
    }
}

bool VxCommTcpClient::VxCommConnect(const QString &ipText, quint16 port)
{
    // An open link is not tested again.
    if (m_connected)
        return true;
    VxCommSetHostAddress(ipText);
    m_port = port;
    QTcpSocket socket;
    socket.setReadBufferSize(FrameSize);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (!openConnection(socket)) {
        qDebug() << "Error in TCP connection with:" << m_hostAddress;
        m_connected = false;
        return false;
    }
    // The test connection is closed at once; m_connected only records that the unit accepted it.
    socket.close();
    m_connected = true;
    return true;
}

bool VxCommTcpClient::VxCommReconnect()
{
    return VxCommConnect(m_ipText, m_port);
}

bool VxCommTcpClient::handleSocketError(QAbstractSocket::SocketError error)
{
    qDebug() << "VxCommServerError ::" << error;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        // Pre-increment: the third refusal in a row makes the count 3, which ends the retries.
        if (++s_refusedConnections < 3)
            return true;
        emit TcpServerError(QStringLiteral("NO_OF_RETRIES_EXCEEDED_THE_LIMIT_VALUE"));
        m_connected = false;
        return false;
    case QAbstractSocket::RemoteHostClosedError:
        m_connected = false;
        return false;
    case QAbstractSocket::HostNotFoundError:
        emit TcpServerError(QStringLiteral("HOST_NOT_FOUND"));
        return false;
    case QAbstractSocket::SocketTimeoutError:
        emit TcpServerError(QStringLiteral("TIME_OUT_FOR_CONNECTION"));
        return false;
    case QAbstractSocket::NetworkError:
        emit TcpServerError(QStringLiteral("NETWORK_ERROR"));
        return false;
    case QAbstractSocket::SocketAddressNotAvailableError:
        emit TcpServerError(QStringLiteral("SOCKET_ADDRS_NOT_AVAILABLE"));
        return false;
    default:
        return false;
    }
}

void VxCommTcpClient::VxCommServerError(QAbstractSocket::SocketError error)
{
    // Reports only; a refused connection is tried again by the code that
    // connects, never from inside a wait.
    if (m_activeSocket)
        error = m_activeSocket->error();
    handleSocketError(error);
}

void VxCommTcpClient::VxCommServerDisconnected()
{
    // Cleared first so that VxCommConnect does not return early at its m_connected check.
    m_connected = false;
    if (!VxCommConnect(m_ipText, m_port))
        qDebug() << "Tcp server Not able to connect - VxCommServerDisconnected";
}

void VxCommTcpClient::VxCommFlushSocket()
{
    if (!m_activeSocket)
        return;
    m_activeSocket->readAll();
    m_activeSocket->flush();
}

int VxCommTcpClient::VxCommReceive(QTcpSocket &socket, int expectedTotal, quint8 requestFunction)
{
    VxCommClearRxBuffer();
    m_receivedLength = 0;
    // Covers the whole reply, with a negative delay taken as 0; the default 40 ms gives 240 ms.
    QDeadlineTimer deadline(qMax(0, int(m_delay)) + 200);
    int received = 0;
    for (;;) {
        // Waits only when nothing is buffered, and each wait uses only the time left on the one
        // deadline.
        if (socket.bytesAvailable() <= 0) {
            const int remaining = int(deadline.remainingTime());
            if (remaining <= 0 || !socket.waitForReadyRead(remaining))
                break;
        }
        // Appends at offset received and never reads past FrameSize.
        const qint64 n = socket.read(reinterpret_cast<char *>(m_reply) + received, FrameSize - received);
        if (n < 0) {
            // A read error with nothing collected is handed back as a negative value; after
            // partial data the bytes read so far are kept.
            if (received == 0)
                return int(n);
            break;
        }
        received += int(n);
        // Stops once the expected length or the buffer end is reached; the checks below end
        // shorter replies.
        if (received >= expectedTotal || received >= FrameSize)
            break;
        // An exception reply is shorter than the expected one.
        if (received >= ExceptionReplySize && m_reply[7] == (requestFunction | 0x80))
            break;
        // The MBAP length field tells where a reply of another length ends.
        if (received >= MbapSize && received >= MbapSize + ((m_reply[4] << 8) | m_reply[5]))
            break;
    }
    // Nothing received gives VxCommTimeout and leaves the reply buffer cleared.
    if (received == 0) {
        VxCommClearRxBuffer();
        return VxCommTimeout;
    }
    m_receivedLength = received;
    return received;
}

int VxCommTcpClient::VxCommTransaction(const quint8 *rtuRequest, quint8 *reply, int replyCapacity,
                                       int &received, int rtuLength, int rtuExpected,
                                       quint32 transactionId)
{
    received = 0;
    // Following the header, the link stops counting as open once a transaction starts.
    m_connected = false;
    // The RTU frame needs at least a unit id, a function code and a 2-byte CRC, and the TCP frame
    // (RTU length + 4) must fit FrameSize. An rtuLength of 1021 gives 1025 and is rejected.
    if (rtuLength < 4 || rtuLength + 4 > FrameSize || rtuExpected < 4 || rtuExpected + 4 > FrameSize)
        return VxCommInvalidFunctionType;

    QTcpSocket socket;
    socket.setReadBufferSize(FrameSize);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Lets the error slot and VxCommFlushSocket see this socket until the function returns.
    ActiveSocket active(m_activeSocket, &socket);
    if (!openConnection(socket)) {
        qDebug() << "Error in TCP connection with:" << m_hostAddress;
        return VxCommCommFailure;
    }
    // Errors of the connected socket (such as a read time-out) become link
    // reports, as the socket reports them.
    connect(&socket, &QAbstractSocket::errorOccurred, this, &VxCommTcpClient::VxCommServerError,
            Qt::DirectConnection);

    VxCommClearBuffers();
    // Example: an 8-byte RTU read request gives a pduLength of 6 and a TCP frame of 6 + 6 = 12
    // bytes.
    const int pduLength = rtuLength - 2; // unit id and PDU, without CRC
    // Only the low 16 bits of the transaction id are sent, high byte first.
    m_request[0] = quint8(transactionId >> 8);
    m_request[1] = quint8(transactionId);
    // The protocol id is 0 for Modbus.
    m_request[2] = 0;
    m_request[3] = 0;
    m_request[4] = quint8(pduLength >> 8);
    m_request[5] = quint8(pduLength & 0xFF);
    std::memcpy(m_request + MbapSize, rtuRequest, size_t(pduLength));
    const int frameLength = rtuLength + 4;

    if (socket.write(reinterpret_cast<const char *>(m_request), frameLength) != frameLength)
        return VxCommWriteFailure;
    socket.flush();
    if (socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(frameLength);
    // Gives the unit time to answer before reading starts.
    if (m_delay > 0)
        QThread::msleep(ulong(m_delay));

    // The 2 CRC bytes are removed and the 6 MBAP bytes added; an RTU reply of 9 bytes becomes 13.
    const int expectedTotal = rtuExpected + 4;
    // Index 7 is the function code, and index 6 is the unit id.
    const int n = VxCommReceive(socket, expectedTotal, m_request[7]);
    if (n < 0)
        return VxCommTimeout;

    // Copies from the unit id on, capped at replyCapacity; with a null reply nothing is copied,
    // but received is still set.
    auto handBack = [&](int count) {
        count = qMin(count, replyCapacity);
        if (reply && count > 0)
            std::memcpy(reply, m_reply + MbapSize, size_t(count));
        received = qMax(0, count);
    };

    // An exception reply to the request's function code is shorter than
    // the expected reply.
    const bool exception = n == ExceptionReplySize && m_reply[7] == (m_request[7] | 0x80);
    // Any other length is rejected, including a reply cut short by the deadline.
    if (n != expectedTotal && !exception)
        return VxCommInvalidLength;
    // The checks run in order: unit id, function code, then transaction id. Each failure clears
    // both buffers.
    if (m_reply[6] != m_request[6]) {
        VxCommClearBuffers();
        return VxCommInvalidUnitId;
    }
    if (!exception && m_reply[7] != m_request[7]) {
        VxCommClearBuffers();
        return VxCommInvalidFunctionCode;
    }
    if (m_reply[0] != m_request[0] || m_reply[1] != m_request[1]) {
        VxCommClearBuffers();
        return VxCommInvalidTransactionId;
    }
    // Example: a 13-byte reply hands back 7 bytes: unit id, function, byte count and 4 data bytes.
    handBack(n - MbapSize);
    // An exception reply still hands back its 3 bytes along with VxCommExceptionReply.
    return exception ? int(VxCommExceptionReply) : 1;
}

bool VxCommTcpClient::logBytes(const quint8 *bytes, int count, const QString &header)
{
    return VxCommAppendByteLog(bytes, count, header);
}
