#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <atomic>

class QTcpSocket;

// Modbus TCP transport of a TCP/IP master. Every transaction opens a fresh
// connection with a socket that lives on the stack of the calling thread,
// sends the request with an MBAP header in front (no CRC), collects the
// reply and closes the connection again.
class VxCommTcpClient : public QObject
{
    Q_OBJECT

public:
    enum { FrameSize = 1024 };

    VxCommTcpClient();
    ~VxCommTcpClient() override;

    // One request/reply. rtuRequest is the RTU frame (CRC included) of
    // rtuLength bytes, rtuExpected the RTU length of the expected reply.
    // On success and on an exception reply the reply from the unit id on
    // is copied into reply (at most replyCapacity bytes) and its length
    // handed back in received. Returns 1 or a VxCommErrorCode.
    int VxCommTransaction(const quint8 *rtuRequest, quint8 *reply, int replyCapacity, int &received,
                          int rtuLength, int rtuExpected, quint32 transactionId);

    // Tests that the unit accepts a connection (1000 ms at most per try).
    // The link then counts as open until the next transaction or
    // VxCommDisconnect.
    bool VxCommConnect(const QString &ipText, quint16 port);
    bool VxCommReconnect();
    void VxCommDisconnect();
    bool VxCommIsConnected() const;

    bool VxCommSetHostAddress(const QString &ipText);
    QString VxCommHostAddress() const;
    void VxCommSetPort(quint16 port);
    quint16 VxCommPort() const;
    void VxCommSetDelay(int ms);
    int VxCommDelay() const;

    void VxCommClearBuffers();
    void VxCommClearRxBuffer();
    // Reads and discards what the socket of a running transaction holds.
    void VxCommFlushSocket();
    // Bytes read for the last reply.
    int VxCommReceivedLength() const { return m_receivedLength; }

    // Appends bytes as decimal numbers under a header line to
    // "./logData.log"; returns whether the file opened.
    static bool logBytes(const quint8 *bytes, int count, const QString &header);

    // Process-wide number of refused connections since the last connection
    // that was accepted.
    static int VxCommRefusedConnections();

signals:
    void TcpServerError(const QString &text);
    void TcpDisconnected();
    void TcpStateChanged();

public slots:
    void VxCommServerDisconnected();
    void VxCommServerError(QAbstractSocket::SocketError error);

private:
    bool openConnection(QTcpSocket &socket);
    // Maps a socket error to a link report; true when a refused connection
    // may be tried again.
    bool handleSocketError(QAbstractSocket::SocketError error);
    int VxCommReceive(QTcpSocket &socket, int expectedTotal, quint8 requestFunction);

    QHostAddress m_hostAddress;
    QString m_ipText;
    std::atomic<int> m_delay{40};
    int m_receivedLength = 0;
    quint16 m_port = 0;
    std::atomic<bool> m_connected{false};
    quint8 m_request[FrameSize];
    quint8 m_reply[FrameSize];
    QTcpSocket *m_activeSocket = nullptr; // socket of the running transaction
};
