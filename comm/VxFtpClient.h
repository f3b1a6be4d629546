#pragma once

// A small FTP client on QTcpSocket: queued commands (connect, login, cd,
// list, get, close), multi-line replies, passive data connections to the
// control connection's peer, and abort.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTcpSocket;

// One entry of a directory listing.
struct VxFtpEntry
{
    QString name;
    qint64 size = 0;
    QString owner;
    QString group;
    QDateTime lastModified;
    bool isDir = false;
    bool isFile = false;
    bool isSymLink = false;
};
Q_DECLARE_METATYPE(VxFtpEntry)

class VxFtpClient : public QObject
{
    Q_OBJECT
public:
    enum Command { None, ConnectToHost, Login, Close, List, Cd, Get };
    Q_ENUM(Command)
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    Q_ENUM(State)
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    Q_ENUM(Error)

    // A listing larger than this fails; longer lines are skipped.
    static constexpr qint64 MaxListingBytes = 2 * 1024 * 1024;
    static constexpr int MaxListingLineBytes = 1024;
    // Longest entry name kept (the longest file name the local disk takes).
    static constexpr int MaxNameBytes = 255;
    // A reply line or a whole multi-line reply beyond these ends the session.
    static constexpr int MaxReplyLineBytes = 8192;
    static constexpr int MaxReplyBytes = 64 * 1024;

    explicit VxFtpClient(QObject *parent = nullptr);
    ~VxFtpClient() override;

    // Each call queues one command and returns its id; the command's end is
    // reported by commandFinished(id, error). An argument holding CR, LF or
    // NUL is never sent: its command fails.
    int connectToHost(const QString &host, quint16 port = 21);
    // Empty user name: anonymous login.
    int login(const QString &user = QString(), const QString &password = QString());
    int close();
    int list(const QString &dir = QString());
    int cd(const QString &dir);
    int cdUp();
    // Binary transfer; the bytes are offered through readyRead()/readAll().
    int get(const QString &file);

    // Drops the queued commands and ends the running one with an error
    // (reported later, from the event loop) and closes the connection.
    void abort();

    qint64 bytesAvailable() const { return m_buffer.size(); }
    QByteArray readAll();

    int currentId() const;
    // The running command; inside commandFinished, the one that has ended.
    Command currentCommand() const;
    bool hasPendingCommands() const { return !m_pending.isEmpty(); }
    void clearPendingCommands() { m_pending.clear(); }

    State state() const { return m_state; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }

signals:
    void stateChanged(int state);
    void listInfo(const VxFtpEntry &entry);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    struct Job {
        int id = 0;
        Command command = None;
        QStringList args;
    };
    // Where the running command stands.
    enum Step { Idle, AwaitGreeting, AwaitUser, AwaitPass, AwaitSimple, AwaitType, AwaitPassive,
                AwaitEpsv, DataConnecting, AwaitTransfer, AwaitQuit };

    int enqueue(Command command, const QStringList &args);
    void scheduleNext();
    void startNext();
    void sendCommand(const QByteArray &verb, const QString &arg = QString());
    void onControlConnected();
    void onControlReadyRead();
    void onControlDisconnected();
    void onControlError();
    void handleReply(int code, const QString &text);
    void openPassive(quint16 port);
    void onDataConnected();
    void onDataReadyRead();
    void onDataClosed();
    void takeListingLines(bool flushAll);
    void parseListingLine(const QByteArray &line);
    void maybeFinishTransfer();
    void fail(Error error, const QString &text);
    void finish(bool error);
    void dropConnection();
    void closeData();
    void setState(State state);

    QTcpSocket *m_control = nullptr;
    QTcpSocket *m_data = nullptr;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;

    QList<Job> m_pending;
    Job m_current;
    Job m_finishing;   // the command whose end is being reported
    Step m_step = Idle;
    bool m_startScheduled = false;

    // Reply assembly.
    QByteArray m_lineBuffer;
    int m_replyCode = 0;
    QStringList m_replyLines;
    int m_replyBytes = 0;

    // Transfer state.
    QByteArray m_buffer;          // received file bytes not yet read
    QByteArray m_listingPartial;  // an unfinished listing line
    bool m_skipLongLine = false;
    qint64 m_received = 0;
    qint64 m_total = -1;
    bool m_finalReplySeen = false;
    bool m_dataClosed = false;
    bool m_transferOk = false;
};
