/*
 * Runs the modbus_peer helper for one test through a PeerProcess and reads what it logs. start
 * builds the peer's command line, adds a lifetime cap of 120 seconds and waits up to ten seconds
 * for a line that reads exactly "ready". After that, lines filters all the output logged so far by
 * its first word, and waitForLines polls in 20 ms steps until enough lines of one kind have
 * arrived. The free hexText and fromHexText functions convert bytes to and from the
 * space-separated hex the peer logs.
 */
#include "CommPeers.h"

#include <QDeadlineTimer>
#include <QDebug>

namespace {
// An empty negative lookahead, so a waitForLine call with it can never end on a match and acts as
// a bounded wait.
const QRegularExpression NeverMatches(QStringLiteral("(?!)"));
}

bool ModbusPeer::start(const QStringList &args)
{
    // The --max-seconds pair goes after the caller's arguments, so the peer's alarm ends it after
    // 120 s even if stop is never called; 10000 ms is the wait for its "ready" line.
    if (m_process.start(QStringLiteral(MODBUS_PEER), args + QStringList{QStringLiteral("--max-seconds"),
                                                                      QStringLiteral("120")},
                        QRegularExpression(QStringLiteral("^ready$")), 10000))
        return true;
    qWarning() << m_process.errorText();
    return false;
}

bool ModbusPeer::startTcp(const QString &host, quint16 port, const QStringList &faults)
{
    QStringList args{QStringLiteral("--tcp"), host + QLatin1Char(':') + QString::number(port)};
    // Each fault becomes its own option pair because the peer parses one spec per --fault, e.g.
    // {"late:500"} adds --fault late:500.
    for (const QString &f : faults)
        args << QStringLiteral("--fault") << f;
    return start(args);
}

bool ModbusPeer::startRtu(const QString &path, const QStringList &faults, int unit)
{
    QStringList args{QStringLiteral("--rtu"), path, QStringLiteral("--unit"), QString::number(unit)};
    for (const QString &f : faults)
        args << QStringLiteral("--fault") << f;
    return start(args);
}

// Scans every line logged so far on each call, so the result grows as the peer logs more. The
// prefix must be followed by a space, so "REP none" yields "none".
QStringList ModbusPeer::lines(const QString &prefix)
{
    QStringList out;
    const QString head = prefix + QLatin1Char(' ');
    for (const QString &line : m_process.lines()) {
        if (line.startsWith(head))
            out << line.mid(head.size());
    }
    return out;
}

bool ModbusPeer::waitForLines(const QString &prefix, int count, int timeoutMs)
{
    // The count is checked before the deadline, so lines that are already there succeed even with
    // timeoutMs 0; a peer that has exited ends the wait early.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (lines(prefix).size() >= count)
            return true;
        if (deadline.hasExpired() || !m_process.isRunning())
            return false;
        m_process.waitForLine(NeverMatches, 20);
    }
}

void ModbusPeer::settle(int ms)
{
    m_process.waitForLine(NeverMatches, ms);
}

// Each byte becomes two lowercase hex digits with zero padding, joined by single spaces, e.g.
// {0x01, 0xab} gives "01 ab"; count 0 gives an empty string.
QString hexText(const quint8 *bytes, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

QString hexText(const QByteArray &bytes)
{
    return hexText(reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size());
}

QByteArray fromHexText(const QString &text)
{
    // fromHex skips the spaces as invalid characters, so "01 ab" gives the two bytes 0x01 and
    // 0xab.
    return QByteArray::fromHex(text.toLatin1());
}
