/*
 * Serves the simulated units over Modbus TCP and over RTU on a pseudo-terminal, using libmodbus
 * for framing and replies. Each endpoint runs its own thread (startThread, join) that receives
 * requests and passes them to SimEndpoint::handle. handle builds a SimRequest, asks the shared
 * fault table, validates the request, logs it through the shared SimRequestLog and replies from
 * the unit's register mapping under the unit's lock. The TCP endpoint polls a listening socket and
 * its clients. The RTU line endpoint assembles frames itself, checks the CRC and dispatches each
 * frame to units by slave id. m_ctx supplies the stop flag, faults, log and seconds() to every
 * endpoint.
 */
#include "Server.h"

#include <QDateTime>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

// ---- request log ---------------------------------------------------------

SimRequestLog::~SimRequestLog()
{
    if (m_file)
        fclose(m_file);
}

bool SimRequestLog::open(const QString &path, QString *error)
{
    // Mode "w" truncates an existing log.
    m_file = fopen(path.toLocal8Bit().constData(), "w");
    if (!m_file) {
        *error = QStringLiteral("cannot write the request log %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

void SimRequestLog::write(const QString &endpoint, const SimRequest &r, const QString &outcome)
{
    // The mutex serialises lines from all endpoint threads. Without an open file, write does
    // nothing.
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_file)
        return;
    // Example line: "<time> <endpoint> unit=1 id=1 fc=3 reg=40001 count=2 outcome=ok".
    QString line = QStringLiteral("%1 %2 unit=%3 id=%4 fc=%5 reg=%6 count=%7")
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), endpoint)
                       .arg(r.unit).arg(r.unitId).arg(r.function).arg(r.first).arg(r.count);
    if (r.writeCount)
        line += QStringLiteral(" wreg=%1 wcount=%2").arg(r.writeFirst).arg(r.writeCount);
    line += QStringLiteral(" outcome=") + outcome + QLatin1Char('\n');
    fputs(line.toUtf8().constData(), m_file);
    // Each line is flushed at once, so a client that already holds the reply can find it in the
    // file.
    fflush(m_file);
}

// ---- request handling ----------------------------------------------------

namespace {
int tableBase(int function)
{
    // Maps a function to its table's 1-based start, so that logged and filtered numbers follow 1,
    // 10001, 30001, 40001. Functions 3, 6, 16, 23 and unknown functions use 40001; for example, fc
    // 4 at address 0 gives 30001.
    switch (function) {
    case 1: case 5: case 15: return 1;
    case 2: return 10001;
    case 4: return 30001;
    default: return 40001;
    }
}

uint16_t be16(const uint8_t *p) { return uint16_t((p[0] << 8) | p[1]); }

// The exception a Modbus slave gives for a request it cannot serve, or 0.
int validate(const uint8_t *pdu, int pduLength, const SimRequest &r)
{
    // Each table holds 10000 entries, and the zero-based address is recovered from r.first. Return
    // codes: 1 unknown function, 2 outside the table, 3 bad length, count or value.
    constexpr int kTable = 10000;
    const auto inRange = [](int address, int count) { return address >= 0 && address + count <= kTable; };
    const int address = r.first - tableBase(r.function);
    switch (r.function) {
    case 1: case 2:
        if (pduLength < 5) return 3;
        if (r.count < 1 || r.count > MODBUS_MAX_READ_BITS) return 3;
        return inRange(address, r.count) ? 0 : 2;
    case 3: case 4:
        if (pduLength < 5) return 3;
        if (r.count < 1 || r.count > MODBUS_MAX_READ_REGISTERS) return 3;
        return inRange(address, r.count) ? 0 : 2;
    case 5: {
        if (pduLength < 5) return 3;
        const uint16_t v = be16(pdu + 3);
        if (v != 0xFF00 && v != 0x0000) return 3;
        return inRange(address, 1) ? 0 : 2;
    }
    case 6:
        if (pduLength < 5) return 3;
        return inRange(address, 1) ? 0 : 2;
    case 15:
        if (pduLength < 6) return 3;
        // The byte count must match the count: 10 coils need 2 bytes, and 10 registers need 20.
        if (r.count < 1 || r.count > MODBUS_MAX_WRITE_BITS || pdu[5] != (r.count + 7) / 8) return 3;
        return inRange(address, r.count) ? 0 : 2;
    case 16:
        if (pduLength < 6) return 3;
        if (r.count < 1 || r.count > MODBUS_MAX_WRITE_REGISTERS || pdu[5] != r.count * 2) return 3;
        return inRange(address, r.count) ? 0 : 2;
    case 23:
        if (pduLength < 10) return 3;
        if (r.count < 1 || r.count > MODBUS_MAX_WR_READ_REGISTERS || r.writeCount < 1
            || r.writeCount > MODBUS_MAX_WR_WRITE_REGISTERS || pdu[9] != r.writeCount * 2)
            return 3;
        // The write range of function 23 is always checked against the holding table.
        return inRange(address, r.count) && inRange(r.writeFirst - 40001, r.writeCount) ? 0 : 2;
    default:
        return 1;
    }
}
} // namespace

SimEndpoint::~SimEndpoint()
{
    // Joins before freeing the context, so the thread no longer uses it.
    join();
    if (m_modbus)
        modbus_free(m_modbus);
}

void SimEndpoint::startThread()
{
    // The thread uses this object until join(), so the endpoint must be listening or open before
    // this call.
    m_thread = std::thread([this] { run(); });
}

void SimEndpoint::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void SimEndpoint::handle(modbus_t *ctx, const uint8_t *query, int length, const QString &kind, SimUnit &unit)
{
    // The unit id is the last header byte in both framings, and for RTU the two CRC bytes are
    // excluded from the PDU.
    const int offset = modbus_get_header_length(ctx);
    const int checkLength = kind == QLatin1String("rtu") ? 2 : 0;   // CRC
    const uint8_t *pdu = query + offset;
    const int pduLength = length - offset - checkLength;
    if (pduLength < 1)
        return;

    SimRequest r;
    r.endpoint = kind;
    r.unit = 0;
    r.unitId = query[offset - 1];
    r.function = pdu[0];
    // Shorter PDUs keep first and count at 0. Validation then answers 3 for known functions and 1
    // for unknown ones.
    if (pduLength >= 5) {
        r.first = be16(pdu + 1) + tableBase(r.function);
        switch (r.function) {
        case 5: case 6: r.count = 1; break;
        case 23:
            r.count = be16(pdu + 3);
            if (pduLength >= 9) {
                r.writeFirst = be16(pdu + 5) + 40001;
                r.writeCount = be16(pdu + 7);
            }
            break;
        default: r.count = be16(pdu + 3); break;
        }
    }
    // The unit number is set before the fault decision, so "unit=" filters see it.
    r.unit = unit.number();

    // A rule is consumed here even when it suppresses the reply.
    const SimFaultDecision d = m_ctx.faults.decide(r);
    if (d.noReply) {
        m_ctx.log.write(m_name, r, QStringLiteral("noreply"));
        return;
    }
    QString outcome;
    if (d.lateMs > 0) {
        // The delay runs on the endpoint thread, so every other request on this endpoint waits as
        // well.
        std::this_thread::sleep_for(std::chrono::milliseconds(d.lateMs));
        outcome = QStringLiteral("late:%1+").arg(d.lateMs);
    }
    // Each line reaches the log before its reply leaves, so that a client
    // holding a reply finds the request logged.
    const int exception = d.exception ? d.exception : validate(pdu, pduLength, r);
    if (exception) {
        m_ctx.log.write(m_name, r, outcome + QStringLiteral("exception:%1").arg(exception));
        if (modbus_reply_exception(ctx, query, unsigned(exception)) < 0)
            reportUnsent(r);
        return;
    }
    // Refresh, reply and afterWrite form one locked step on the unit's image.
    std::lock_guard<std::mutex> guard(unit.lock());
    unit.refresh(m_ctx.seconds());
    m_ctx.log.write(m_name, r, outcome + QStringLiteral("ok"));
    // A write is applied to the image even when its reply cannot be sent.
    if (modbus_reply(ctx, query, length, unit.mapping()) < 0)
        reportUnsent(r);
    unit.afterWrite(r.function, r.first, r.count);
}

void SimEndpoint::reportUnsent(const SimRequest &r) const
{
    // Reads errno left by the failed reply.
    fprintf(stderr, "velkor-sim: %s: reply to id %d fc %d reg %d not sent: %s\n", qPrintable(m_name), r.unitId,
            r.function, r.first, modbus_strerror(errno));
}

// ---- TCP -----------------------------------------------------------------

SimTcpEndpoint::~SimTcpEndpoint()
{
    // Joins before closing the sockets that run() still polls.
    join();
    for (int fd : m_clients)
        ::close(fd);
    if (m_listen >= 0)
        ::close(m_listen);
}

bool SimTcpEndpoint::listen(const QString &address, int port, QString *error)
{
    m_modbus = modbus_new_tcp(address.toLatin1().constData(), port);
    if (!m_modbus) {
        *error = QStringLiteral("bad TCP address %1").arg(address);
        return false;
    }
    // 16 is the listen backlog.
    m_listen = modbus_tcp_listen(m_modbus, 16);
    if (m_listen < 0) {
        *error = QStringLiteral("cannot listen on %1:%2: %3").arg(address).arg(port)
                     .arg(QString::fromLocal8Bit(modbus_strerror(errno)));
        return false;
    }
    // Limits how long modbus_receive waits on one client to about one second.
    modbus_set_indication_timeout(m_modbus, 1, 0);
    m_name = QStringLiteral("tcp:%1:%2").arg(address).arg(port);
    return true;
}

void SimTcpEndpoint::run()
{
    constexpr size_t kMaxClients = 32;
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    while (!m_ctx.stop.load()) {
        // The poll list is rebuilt each turn because clients change. Entry 0 is always the
        // listening socket.
        std::vector<pollfd> fds;
        fds.push_back({m_listen, POLLIN, 0});
        for (int fd : m_clients)
            fds.push_back({fd, POLLIN, 0});
        // The 200 ms timeout makes sure the stop flag is checked at least that often.
        if (::poll(fds.data(), fds.size(), 200) <= 0)
            continue;
        std::vector<int> closed;
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            // The shared context is switched to this client before receiving, so the reply goes
            // back on the same socket.
            modbus_set_socket(m_modbus, fds[i].fd);
            const int rc = modbus_receive(m_modbus, query);
            if (rc > 0)
                handle(m_modbus, query, rc, QStringLiteral("tcp"), m_unit);
            else if (rc < 0)
                closed.push_back(fds[i].fd);
        }
        // Sockets are closed after the loop, so the indexes into fds stay valid while it runs.
        for (int fd : closed) {
            ::close(fd);
            m_clients.erase(std::find(m_clients.begin(), m_clients.end(), fd));
        }
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd >= 0) {
                // At 32 clients the oldest connection is dropped to make room for the new one.
                if (m_clients.size() >= kMaxClients) {
                    ::close(m_clients.front());
                    m_clients.erase(m_clients.begin());
                }
                m_clients.push_back(fd);
            }
        }
    }
}

// ---- RTU on a pseudo-terminal ------------------------------------------------

SimRtuLineEndpoint::~SimRtuLineEndpoint()
{
    join();
    closePty();
}

void SimEndpoint::closePty()
{
    if (m_modbus)
        modbus_close(m_modbus);
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    // The reset keeps a later call from closing the descriptor again.
    m_slaveFd = -1;
}

bool SimEndpoint::openPty(QString *error)
{
    // libmodbus opens the master side of a fresh pseudo-terminal pair.
    m_modbus = modbus_new_rtu("/dev/ptmx", 19200, 'N', 8, 1);
    if (!m_modbus || modbus_connect(m_modbus) < 0) {
        *error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    const int master = modbus_get_socket(m_modbus);
    if (grantpt(master) != 0 || unlockpt(master) != 0) {
        *error = QStringLiteral("cannot unlock the pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) {
        *error = QStringLiteral("pseudo-terminal without name");
        return false;
    }
    m_pty = QString::fromLocal8Bit(name);
    // Hold the terminal side open ourselves, in raw mode without echo, so the
    // line stays usable when a client closes it and opens it again.
    m_slaveFd = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slaveFd < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(m_pty, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    termios tio;
    if (tcgetattr(m_slaveFd, &tio) == 0) {
        cfmakeraw(&tio);
        cfsetispeed(&tio, B19200);
        cfsetospeed(&tio, B19200);
        // Without raw mode the line discipline could echo or alter binary frames.
        tcsetattr(m_slaveFd, TCSANOW, &tio);
    }
    m_name = QStringLiteral("rtu:") + m_pty;
    return true;
}

// ---- several units on one RTU line -------------------------------------------

uint16_t simCrc16(const uint8_t *data, int length)
{
    // Starts at 0xFFFF and shifts right bit by bit. run() compares the low byte of the result
    // first.
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

// Returns the full frame length, including id and CRC; 0 means more bytes are needed and -1 means
// an unknown function. Example: fc 16 with two registers has byte count 4 at index 6, which gives
// 13.
int simRtuRequestLength(const uint8_t *data, int available)
{
    if (available < 2)
        return 0;
    switch (data[1]) {
    case 1: case 2: case 3: case 4: case 5: case 6:
        return 8;
    case 15: case 16:
        return available < 7 ? 0 : 9 + data[6];
    case 23:
        return available < 11 ? 0 : 13 + data[10];
    default:
        return -1;
    }
}

bool SimRtuLineEndpoint::open(QString *error)
{
    return openPty(error);
}

void SimRtuLineEndpoint::dispatch(const uint8_t *frame, int length)
{
    const int id = frame[0];
    for (auto &u : m_units) {
        // Id 0 reaches every unit. The slave id is set before each call, so the context carries
        // that unit's id.
        if (u.first == id || id == 0) {
            modbus_set_slave(m_modbus, u.first);
            handle(m_modbus, frame, length, QStringLiteral("rtu"), *u.second);
        }
    }
}

void SimRtuLineEndpoint::run()
{
    const int fd = modbus_get_socket(m_modbus);
    std::vector<uint8_t> buf;
    buf.reserve(MODBUS_RTU_MAX_ADU_LENGTH * 2);
    while (!m_ctx.stop.load()) {
        // A started frame waits at most 100 ms for its rest, then is dropped.
        pollfd p = {fd, POLLIN, 0};
        // A silent gap also empties the buffer, and only then does the next byte start a new
        // frame.
        const int ready = ::poll(&p, 1, buf.empty() ? 200 : 100);
        if (ready <= 0) {
            buf.clear();
            continue;
        }
        uint8_t chunk[MODBUS_RTU_MAX_ADU_LENGTH];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            continue;
        buf.insert(buf.end(), chunk, chunk + n);
        for (;;) {
            const int need = simRtuRequestLength(buf.data(), int(buf.size()));
            // A length beyond the largest RTU frame is treated like an unknown function.
            if (need < 0 || need > MODBUS_RTU_MAX_ADU_LENGTH) {
                buf.clear();   // unknown function: resynchronise on the next frame
                break;
            }
            if (need == 0 || int(buf.size()) < need)
                break;
            const uint16_t crc = simCrc16(buf.data(), need - 2);
            if (buf[need - 2] == (crc & 0xFF) && buf[need - 1] == (crc >> 8)) {
                // Drops bytes left unread on the terminal side, such as replies no client read, so
                // they do not come before this reply. It must come before dispatch, or the new
                // reply would be flushed too.
                tcflush(m_slaveFd, TCIFLUSH);
                dispatch(buf.data(), need);
                // Only this frame is removed, and the loop goes on with frames that arrived in the
                // same read.
                buf.erase(buf.begin(), buf.begin() + need);
            } else {
                // A CRC mismatch discards everything buffered, including any frame that follows
                // it.
                buf.clear();   // broken frame
                break;
            }
        }
    }
}
