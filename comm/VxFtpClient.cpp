// The FTP client: a queue of commands run one at a time over one control
// connection; listings and files come over a passive data connection.
#include "VxFtpClient.h"

#include <QDebug>
#include <QHostAddress>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

// Only 1xx replies are preliminary; every other code ends the step that is waiting for it.
bool isFinal(int code) { return code >= 200; }
bool isPositive(int code) { return code >= 200 && code < 300; }

// A line break or a NUL inside an argument would end or split the command line on the control
// connection.
bool hasLineBreakOrZero(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// Server text as one plain line of bounded length.
QString cleanServerText(const QString &text)
{
    // Keeps at most 512 characters, turns control characters into blanks, and collapses runs of
    // whitespace.
    QString out;
    out.reserve(qMin(text.size(), 512));
    for (QChar c : text) {
        if (out.size() >= 512)
            break;
        out += (c.unicode() < 0x20 || c.unicode() == 0x7f) ? QLatin1Char(' ') : c;
    }
    return out.simplified();
}

// Returns 1 to 12, ignoring case, or 0 for an unknown abbreviation.
int monthOf(const QString &abbreviation)
{
    static const char *const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString lower = abbreviation.toLower();
    for (int i = 0; i < 12; ++i) {
        if (lower == QLatin1String(months[i]))
            return i + 1;
    }
    return 0;
}

// "Mon dd hh:mm" (within the last year) or "Mon dd yyyy".
QDateTime listingTime(const QString &month, const QString &day, const QString &timeOrYear)
{
    const int m = monthOf(month);
    // An unknown month gives an invalid QDateTime.
    if (m == 0)
        return QDateTime();
    const QDate today = QDate::currentDate();
    // The time form carries no year, so the current year is assumed. A date more than a day ahead
    // of today is moved back a year; for example, a "Dec" entry read in March counts as last
    // December.
    if (timeOrYear.contains(QLatin1Char(':'))) {
        const QTime time = QTime::fromString(timeOrYear, QStringLiteral("h:mm"));
        QDate date(today.year(), m, day.toInt());
        if (date > today.addDays(1))
            date = date.addYears(-1);
        return QDateTime(date, time);
    }
    // The year form has no time of day, so midnight is used.
    return QDateTime(QDate(timeOrYear.toInt(), m, day.toInt()), QTime(0, 0));
}

} // namespace

VxFtpClient::VxFtpClient(QObject *parent)
    : QObject(parent)
{
    // Lets VxFtpEntry travel through queued signal connections.
    qRegisterMetaType<VxFtpEntry>();
}

VxFtpClient::~VxFtpClient()
{
    // Signals are cut first so that aborting the sockets cannot call back into this object while
    // it is being destroyed.
    if (m_data)
        m_data->disconnect(this);
    if (m_control) {
        m_control->disconnect(this);
        m_control->abort();
    }
}

int VxFtpClient::connectToHost(const QString &host, quint16 port)
{
    // The port travels as text and is read back with toUInt when the command starts.
    return enqueue(ConnectToHost, {host, QString::number(port)});
}

int VxFtpClient::login(const QString &user, const QString &password)
{
    return enqueue(Login, {user, password});
}

int VxFtpClient::close() { return enqueue(Close, {}); }
int VxFtpClient::list(const QString &dir) { return enqueue(List, {dir}); }
int VxFtpClient::cd(const QString &dir) { return enqueue(Cd, {dir}); }
// Empty arguments select CDUP in startNext.
int VxFtpClient::cdUp() { return enqueue(Cd, {}); }
int VxFtpClient::get(const QString &file) { return enqueue(Get, {file}); }

int VxFtpClient::enqueue(Command command, const QStringList &args)
{
    // Shared by all instances, so ids are unique across clients; they start at 1.
    static int nextId = 0;
    Job job;
    job.id = ++nextId;
    job.command = command;
    job.args = args;
    m_pending.append(job);
    scheduleNext();
    return job.id;
}

// Swapping hands over the buffered bytes and leaves the buffer empty.
QByteArray VxFtpClient::readAll()
{
    QByteArray out;
    out.swap(m_buffer);
    return out;
}

int VxFtpClient::currentId() const
{
    // During commandFinished, m_current is already cleared, and m_finishing still names the ended
    // job.
    return m_current.command != None ? m_current.id : m_finishing.id;
}

VxFtpClient::Command VxFtpClient::currentCommand() const
{
    return m_current.command != None ? m_current.command : m_finishing.command;
}

void VxFtpClient::scheduleNext()
{
    // At most one start is queued, and none is queued while a command runs.
    if (m_startScheduled || m_current.command != None || m_pending.isEmpty())
        return;
    m_startScheduled = true;
    // Started from the event loop, so that a caller can connect to the
    // signals of a command after queueing it.
    QMetaObject::invokeMethod(this, [this]() {
        m_startScheduled = false;
        startNext();
    }, Qt::QueuedConnection);
}

void VxFtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(int(state));
}

void VxFtpClient::startNext()
{
    if (m_current.command != None || m_pending.isEmpty())
        return;
    m_current = m_pending.takeFirst();
    m_error = NoError;
    m_errorString.clear();
    QPointer<VxFtpClient> self(this);
    // A receiver may delete the client or abort the command, so both are checked before going on.
    emit commandStarted(m_current.id);
    if (!self || m_current.command == None)
        return;

    for (const QString &arg : qAsConst(m_current.args)) {
        if (hasLineBreakOrZero(arg)) {
            fail(UnknownError, tr("The name holds a line break or a zero character."));
            finish(true);
            return;
        }
    }

    // Read before the switch, because a Connected or LoggedIn state requires a live control
    // socket.
    const bool connected = m_control && (m_state == Connected || m_state == LoggedIn);
    switch (m_current.command) {
    case ConnectToHost: {
        // One control connection per client: a second connectToHost fails instead of replacing it.
        if (m_control) {
            fail(UnknownError, tr("Already connected."));
            finish(true);
            return;
        }
        m_control = new QTcpSocket(this);
        connect(m_control, &QTcpSocket::hostFound, this, [this]() { setState(Connecting); });
        connect(m_control, &QTcpSocket::connected, this, &VxFtpClient::onControlConnected);
        connect(m_control, &QTcpSocket::readyRead, this, &VxFtpClient::onControlReadyRead);
        connect(m_control, &QTcpSocket::disconnected, this, &VxFtpClient::onControlDisconnected);
        connect(m_control, &QAbstractSocket::errorOccurred, this, &VxFtpClient::onControlError);
        // The server's first reply ends the connect command: positive means success, anything else
        // refusal.
        m_step = AwaitGreeting;
        setState(HostLookup);
        m_control->connectToHost(m_current.args.at(0), quint16(m_current.args.at(1).toUInt()));
        return;
    }
    case Close:
        // Closing without a connection succeeds at once.
        if (!m_control) {
            finish(false);
            return;
        }
        m_step = AwaitQuit;
        setState(Closing);
        sendCommand("QUIT");
        return;
    default:
        break;
    }

    if (!connected) {
        fail(NotConnected, tr("Not connected."));
        finish(true);
        return;
    }
    // Resets the per-transfer state that the data-socket handlers and maybeFinishTransfer read.
    m_buffer.clear();
    m_listingPartial.clear();
    m_skipLongLine = false;
    m_received = 0;
    m_total = -1;
    m_finalReplySeen = false;
    m_dataClosed = false;
    m_transferOk = false;

    switch (m_current.command) {
    case Login: {
        const QString user = m_current.args.at(0);
        m_step = AwaitUser;
        // An empty user name logs in as "anonymous".
        sendCommand("USER", user.isEmpty() ? QStringLiteral("anonymous") : user);
        return;
    }
    case Cd:
        m_step = AwaitSimple;
        if (m_current.args.isEmpty())
            sendCommand("CDUP");
        else
            sendCommand("CWD", m_current.args.at(0));
        return;
    case List:
        // A listing goes PASV, then the data connection, then LIST.
        m_step = AwaitPassive;
        sendCommand("PASV");
        return;
    case Get:
        // A download first asks for binary type, then follows the listing path with RETR.
        m_step = AwaitType;
        sendCommand("TYPE", QStringLiteral("I"));
        return;
    default:
        finish(false);
        return;
    }
}

void VxFtpClient::sendCommand(const QByteArray &verb, const QString &arg)
{
    if (!m_control)
        return;
    QByteArray line = verb;
    // An empty argument is left out, so a LIST without a folder sends the bare verb.
    if (!arg.isEmpty())
        line += ' ' + arg.toUtf8();
    line += "\r\n";
    // Only the verb: arguments may be a user name or a password.
    qDebug() << "FTP command" << verb;
    m_control->write(line);
}

void VxFtpClient::onControlConnected()
{
    setState(Connected);
}

void VxFtpClient::onControlReadyRead()
{
    if (!m_control)
        return;
    // Bytes pile up here until a newline completes a reply line.
    m_lineBuffer += m_control->readAll();
    QPointer<VxFtpClient> self(this);
    int newline;
    // m_control is checked on every pass because a handled reply may have dropped the connection.
    while (m_control && (newline = m_lineBuffer.indexOf('\n')) >= 0) {
        QByteArray raw = m_lineBuffer.left(newline);
        m_lineBuffer.remove(0, newline + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.size() > MaxReplyLineBytes) {
            fail(UnknownError, tr("The server sent a reply line that is too long."));
            onControlDisconnected();
            return;
        }
        const QString line = QString::fromUtf8(raw);
        auto codeOf = [](const QString &l) {
            bool ok = false;
            const int code = l.left(3).toInt(&ok);
            return (ok && l.size() >= 3 && l.at(0).isDigit() && l.at(1).isDigit() && l.at(2).isDigit()) ? code : 0;
        };
        // A zero code means no multi-line reply is open. "230-Hi" opens one, "230-more" stays
        // inside it, and "230 Done" closes it.
        if (m_replyCode == 0) {
            const int code = codeOf(line);
            const QChar mark = line.size() > 3 ? line.at(3) : QLatin1Char(' ');
            // codeOf returns 0 for a line without three leading digits, so that case lands here
            // too.
            if (code < 100 || (mark != QLatin1Char(' ') && mark != QLatin1Char('-'))) {
                fail(UnknownError, tr("The server sent a reply that is not FTP."));
                onControlDisconnected();
                return;
            }
            if (mark == QLatin1Char('-')) {
                m_replyCode = code;
                m_replyLines = QStringList{line.mid(4)};
                // Counts bytes across the whole multi-line reply to enforce MaxReplyBytes.
                m_replyBytes = raw.size();
                continue;
            }
            handleReply(code, line.mid(4));
        } else {
            m_replyBytes += raw.size();
            if (m_replyBytes > MaxReplyBytes) {
                fail(UnknownError, tr("The server sent a reply that is too long."));
                onControlDisconnected();
                return;
            }
            // Only "code" followed by a blank ends a multi-line reply.
            if (codeOf(line) == m_replyCode && (line.size() == 3 || line.at(3) == QLatin1Char(' '))) {
                m_replyLines << line.mid(4);
                const int code = m_replyCode;
                const QString text = m_replyLines.join(QLatin1Char(' '));
                m_replyCode = 0;
                m_replyLines.clear();
                handleReply(code, text);
            } else {
                // Inner lines are kept whole, since they need not start with the code.
                m_replyLines << line;
            }
        }
        // A handled reply can emit signals whose receivers delete the client.
        if (!self)
            return;
    }
    // A pending piece without a newline may not grow past the line limit either.
    if (m_control && m_lineBuffer.size() > MaxReplyLineBytes) {
        fail(UnknownError, tr("The server sent a reply line that is too long."));
        onControlDisconnected();
    }
}

void VxFtpClient::handleReply(int code, const QString &text)
{
    // Preliminary replies do not advance a step. During RETR, a reply holding "(1234 bytes)" sets
    // m_total to 1234 for the progress signal.
    if (!isFinal(code)) {
        if (m_step == AwaitTransfer && m_current.command == Get) {
            static const QRegularExpression bytes(QStringLiteral("\\((\\d+) bytes\\)"));
            const QRegularExpressionMatch m = bytes.match(text);
            if (m.hasMatch())
                m_total = m.captured(1).toLongLong();
        }
        return;
    }
    // Records the server's text, drops any data connection and ends the command with an error.
    auto failWith = [&](Error error) {
        fail(error, text);
        closeData();
        finish(true);
    };

    switch (m_step) {
    case Idle:
        return;   // an unasked reply, such as a 421 before the server hangs up
    case AwaitGreeting:
        if (isPositive(code)) {
            finish(false);
        } else {
            fail(ConnectionRefused, text);
            dropConnection();
            finish(true);
        }
        return;
    case AwaitUser:
        // 331 asks for a password. Arguments are cleared once it is sent so the password is not
        // kept; an empty user with an empty password sends "anonymous@".
        if (code == 331) {
            const QString password = m_current.args.value(1);
            m_step = AwaitPass;
            sendCommand("PASS", password.isEmpty() && m_current.args.value(0).isEmpty()
                                    ? QStringLiteral("anonymous@") : password);
            m_current.args.clear();
            return;
        }
        // Any other reply to USER ends the login; a positive one means no password was needed.
        m_current.args.clear();
        if (isPositive(code)) {
            setState(LoggedIn);
            finish(false);
        } else {
            failWith(UnknownError);
        }
        return;
    case AwaitPass:
        if (isPositive(code)) {
            setState(LoggedIn);
            finish(false);
        } else {
            failWith(UnknownError);
        }
        return;
    case AwaitSimple:
        if (isPositive(code))
            finish(false);
        else
            failWith(UnknownError);
        return;
    case AwaitType:
        if (!isPositive(code))
            return failWith(UnknownError);
        m_step = AwaitPassive;
        sendCommand("PASV");
        return;
    case AwaitPassive: {
        // 500 to 502 mean the server does not take PASV.
        if (code >= 500 && code <= 502) {
            // No PASV (an IPv6 peer, say): the extended form.
            m_step = AwaitEpsv;
            sendCommand("EPSV");
            return;
        }
        static const QRegularExpression pasv(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
        const QRegularExpressionMatch m = pasv.match(text);
        // The port is the last two numbers: "(…,19,137)" gives 19 * 256 + 137 = 5001.
        const uint high = m.captured(5).toUInt();
        const uint low = m.captured(6).toUInt();
        // A missing match, a number above 255 or port 0 fails the command.
        if (code != 227 || !m.hasMatch() || high > 255 || low > 255 || (high | low) == 0)
            return failWith(UnknownError);
        // The address in the reply is ignored: data goes to the same peer.
        openPassive(quint16(high * 256 + low));
        return;
    }
    case AwaitEpsv: {
        // Matches the "(|||port|)" form; "(|||6446|)" gives port 6446.
        static const QRegularExpression epsv(QStringLiteral("\\(\\|\\|\\|(\\d+)\\|\\)"));
        const QRegularExpressionMatch m = epsv.match(text);
        const uint port = m.captured(1).toUInt();
        if (code != 229 || !m.hasMatch() || port == 0 || port > 65535)
            return failWith(UnknownError);
        openPassive(quint16(port));
        return;
    }
    case DataConnecting:
        // A final reply before the data connection is up means the server refused the transfer.
        return failWith(UnknownError);
    case AwaitTransfer:
        if (!isPositive(code))
            return failWith(UnknownError);
        // The transfer ends only when both the final reply and the data close have arrived, in
        // either order.
        m_finalReplySeen = true;
        m_transferOk = true;
        maybeFinishTransfer();
        return;
    case AwaitQuit:
        // Any reply to QUIT ends the session successfully.
        dropConnection();
        finish(false);
        return;
    }
}

void VxFtpClient::openPassive(quint16 port)
{
    // Only one data connection exists at a time.
    closeData();
    m_data = new QTcpSocket(this);
    connect(m_data, &QTcpSocket::connected, this, &VxFtpClient::onDataConnected);
    connect(m_data, &QTcpSocket::readyRead, this, &VxFtpClient::onDataReadyRead);
    connect(m_data, &QTcpSocket::disconnected, this, &VxFtpClient::onDataClosed);
    connect(m_data, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A remote close during the transfer is the normal end of the data.
        if (error == QAbstractSocket::RemoteHostClosedError && m_step == AwaitTransfer)
            return onDataClosed();
        // Errors outside the data steps belong to a finished command and are ignored.
        if (!m_data || (m_step != DataConnecting && m_step != AwaitTransfer))
            return;
        fail(UnknownError, tr("Data connection failed: %1").arg(m_data->errorString()));
        // Mid-transfer the server still owes a reply: the session ends so
        // that no late reply is taken for the next command's.
        if (m_step == AwaitTransfer)
            dropConnection();
        else
            closeData();
        finish(true);
    });
    m_step = DataConnecting;
    // Connects to the control connection's peer, whatever address the passive reply named.
    m_data->connectToHost(m_control->peerAddress(), port);
}

void VxFtpClient::onDataConnected()
{
    // A connect arriving after the command failed is ignored.
    if (m_step != DataConnecting)
        return;
    m_step = AwaitTransfer;
    // LIST takes the optional folder, and value(0) is empty when none was given.
    if (m_current.command == Get)
        sendCommand("RETR", m_current.args.at(0));
    else
        sendCommand("LIST", m_current.args.value(0));
}

void VxFtpClient::onDataReadyRead()
{
    if (!m_data || m_step != AwaitTransfer)
        return;
    const QByteArray bytes = m_data->readAll();
    if (bytes.isEmpty())
        return;
    // Counts every data byte, which the listing cap and the progress signal both use.
    m_received += bytes.size();
    if (m_current.command == List) {
        if (m_received > MaxListingBytes) {
            fail(UnknownError, tr("The listing is too large."));
            // The server would still be sending: the session ends.
            dropConnection();
            finish(true);
            return;
        }
        m_listingPartial += bytes;
        takeListingLines(false);
        return;
    }
    // File bytes wait in m_buffer for readAll; progress reports m_total as -1 when the size is
    // unknown.
    m_buffer += bytes;
    QPointer<VxFtpClient> self(this);
    emit dataTransferProgress(m_received, m_total);
    if (!self)
        return;
    emit readyRead();
}

void VxFtpClient::onDataClosed()
{
    if (!m_data)
        return;
    // A close before the transfer began is a failure.
    if (m_step == DataConnecting) {
        fail(UnknownError, tr("The data connection closed before the transfer."));
        closeData();
        finish(true);
        return;
    }
    QPointer<VxFtpClient> self(this);
    // Drains bytes still buffered in the socket before it goes away.
    onDataReadyRead();   // what is still buffered
    if (!self || !m_data || m_step != AwaitTransfer)
        return;
    if (m_current.command == List)
        takeListingLines(true);
    if (!self)
        return;
    // The transfer finishes now only if the final reply has already arrived.
    m_dataClosed = true;
    closeData();
    maybeFinishTransfer();
}

void VxFtpClient::takeListingLines(bool flushAll)
{
    QPointer<VxFtpClient> self(this);
    int newline;
    while (self && (newline = m_listingPartial.indexOf('\n')) >= 0) {
        QByteArray line = m_listingPartial.left(newline);
        m_listingPartial.remove(0, newline + 1);
        // After an overlong piece was dropped, the text up to the next newline is the rest of that
        // line and is skipped.
        if (m_skipLongLine) {
            m_skipLongLine = false;
            continue;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() <= MaxListingLineBytes)
            parseListingLine(line);
    }
    if (!self)
        return;
    // A piece longer than the limit without a newline is discarded, and the rest of its line is
    // skipped.
    if (m_listingPartial.size() > MaxListingLineBytes) {
        m_listingPartial.clear();
        m_skipLongLine = true;
    }
    // At the end of the data, a final line without a newline is still parsed.
    if (flushAll) {
        if (!m_skipLongLine && !m_listingPartial.isEmpty())
            parseListingLine(m_listingPartial);
        m_listingPartial.clear();
        m_skipLongLine = false;
    }
}

void VxFtpClient::parseListingLine(const QByteArray &raw)
{
    // perms links owner group size month day time-or-year name
    static const QRegularExpression unixLine(QStringLiteral(
        "^([-dlcbps])[-rwxsStT]{9}\\S*\\s+\\d+\\s+(\\S+)\\s+(\\S+)\\s+(\\d+)\\s+"
        "([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{1,2}:\\d{2}|\\d{4}) (.+)$"));
    const QRegularExpressionMatch m = unixLine.match(QString::fromUtf8(raw));
    // Lines in other formats, such as a "total" line, are ignored.
    if (!m.hasMatch())
        return;
    VxFtpEntry entry;
    const QChar type = m.captured(1).at(0);
    entry.isDir = type == QLatin1Char('d');
    entry.isFile = type == QLatin1Char('-');
    entry.isSymLink = type == QLatin1Char('l');
    entry.owner = m.captured(2);
    entry.group = m.captured(3);
    bool ok = false;
    entry.size = m.captured(4).toLongLong(&ok);
    if (!ok)
        entry.size = -1;   // beyond 64 bits: no size can match it
    entry.lastModified = listingTime(m.captured(5), m.captured(6), m.captured(7));
    entry.name = m.captured(8);
    if (entry.isSymLink) {
        // A symlink entry "name -> target" keeps only the name.
        const int arrow = entry.name.indexOf(QLatin1String(" -> "));
        if (arrow >= 0)
            entry.name.truncate(arrow);
    }
    // Names no command can carry, or no local file could take, are left out.
    if (entry.name.isEmpty() || entry.name == QLatin1String(".") || entry.name == QLatin1String("..")
        || hasControlCharacter(entry.name) || entry.name.toUtf8().size() > MaxNameBytes)
        return;
    emit listInfo(entry);
}

void VxFtpClient::maybeFinishTransfer()
{
    // Ends the transfer only once its final reply and data close have both arrived, failing it if
    // the reply was not positive.
    if (m_step == AwaitTransfer && m_finalReplySeen && m_dataClosed)
        finish(!m_transferOk);
}

void VxFtpClient::onControlError()
{
    // A socket error ends the session like a disconnect does.
    onControlDisconnected();
}

void VxFtpClient::onControlDisconnected()
{
    if (!m_control)
        return;
    // After QUIT, a closed connection is success.
    if (m_step == AwaitQuit) {
        dropConnection();
        finish(false);
        return;
    }
    // A connect attempt that never got a greeting is reported as host not found, refused or
    // unknown.
    if (m_current.command == ConnectToHost && m_step == AwaitGreeting && m_state != Connected) {
        const QAbstractSocket::SocketError socketError = m_control->error();
        const Error error = socketError == QAbstractSocket::HostNotFoundError ? HostNotFound
                            : socketError == QAbstractSocket::ConnectionRefusedError ? ConnectionRefused
                                                                                     : UnknownError;
        fail(error, m_control->errorString());
    } else if (m_error == NoError) {
        fail(UnknownError, tr("Connection closed."));
    }
    // Queued commands are dropped without a commandFinished signal of their own.
    const bool running = m_current.command != None;
    m_pending.clear();
    QPointer<VxFtpClient> self(this);
    dropConnection();
    // finish runs only if a command was running.
    if (self && running)
        finish(true);
}

void VxFtpClient::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = cleanServerText(text);
}

void VxFtpClient::finish(bool error)
{
    // The current job is cleared before the signal, so handlers can queue commands and currentId
    // still finds the ended one.
    const Job ended = m_current;
    m_current = Job();
    m_step = Idle;
    m_finishing = ended;
    // A successful end clears any error recorded on the way.
    if (!error && m_error != NoError)
        m_error = NoError;
    // The next start is queued before the signal but runs from the event loop, after it.
    scheduleNext();
    QPointer<VxFtpClient> self(this);
    emit commandFinished(ended.id, error);
    if (!self)
        return;
    m_finishing = Job();
    // done is emitted only if no handler queued or started another command.
    if (m_current.command == None && m_pending.isEmpty())
        emit done(error);
}

void VxFtpClient::closeData()
{
    if (!m_data)
        return;
    // Signals are cut before abort so that its disconnected signal cannot re-enter onDataClosed.
    m_data->disconnect(this);
    m_data->abort();
    // Deleted later, because this may run inside one of the socket's own signals.
    m_data->deleteLater();
    m_data = nullptr;
}

void VxFtpClient::dropConnection()
{
    closeData();
    if (m_control) {
        m_control->disconnect(this);
        m_control->abort();
        m_control->deleteLater();
        m_control = nullptr;
    }
    m_lineBuffer.clear();
    m_replyCode = 0;
    m_replyLines.clear();
    setState(Unconnected);
}

void VxFtpClient::abort()
{
    // Queued commands are dropped without a commandFinished signal of their own.
    m_pending.clear();
    if (m_current.command == None)
        return;
    const Job aborted = m_current;
    m_current = Job();
    m_step = Idle;
    fail(UnknownError, tr("Aborted."));
    m_buffer.clear();
    m_listingPartial.clear();
    dropConnection();
    // Reported from the event loop, as a command's end always is.
    QMetaObject::invokeMethod(this, [this, aborted]() {
        m_finishing = aborted;
        QPointer<VxFtpClient> self(this);
        emit commandFinished(aborted.id, true);
        if (!self)
            return;
        m_finishing = Job();
        if (m_current.command == None && m_pending.isEmpty())
            emit done(true);
    }, Qt::QueuedConnection);
}
