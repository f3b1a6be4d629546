/*
 * Builds the simulator command line, starts it through PeerProcess until a line reads exactly
 * "ready", then parses the output read so far into Unit records keyed by unit number. Tests reach
 * those records through unit(), unitCount() and linePty(), or reach the process itself for later
 * output.
 */
#include "SimulatorRunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

bool SimulatorRunner::linkData(const QString &root)
{
    const QDir dir(root);
    const QString data = QStringLiteral(VELKOR_DATA_DIR);
    // Both links must succeed, and QFile::link fails when the link name already exists, so root
    // must not already hold them. If the second link fails, the first one stays in place.
    return QFile::link(data + QStringLiteral("/configData"), dir.filePath(QStringLiteral("configData")))
           && QFile::link(data + QStringLiteral("/csv_file"), dir.filePath(QStringLiteral("csv_file")));
}

QString SimulatorRunner::program() { return QStringLiteral(VELKOR_BIN_DIR "/velkor-sim"); }

bool SimulatorRunner::start(const QStringList &args, int firstHost, int timeoutMs)
{
    QStringList all = args;
    // contains compares whole arguments, so "--port=6000" does not count and a second --port is
    // appended.
    if (!all.contains(QStringLiteral("--port")))
        all << QStringLiteral("--port") << QString::number(kPort);
    if (!all.contains(QStringLiteral("--base-address")))
        all << QStringLiteral("--base-address") << TestNet::loopbackAddress(firstHost);
    if (!all.contains(QStringLiteral("--max-seconds")))
        all << QStringLiteral("--max-seconds") << QStringLiteral("300");
    // Cleared before starting, so after a failed start unitCount() is zero and linePty() is empty.
    m_units.clear();
    m_linePty.clear();
    if (!m_process.start(program(), all, QRegularExpression(QStringLiteral("^ready$")), timeoutMs)) {
        m_error = m_process.errorText();
        return false;
    }
    static const QRegularExpression info(
        QStringLiteral("^unit (\\d+) drive (\\S+) version (\\S+) device (\\d+) size (\\d+) \"(.*)\" file (.+)$"));
    static const QRegularExpression tcp(QStringLiteral("^unit (\\d+) tcp ([\\d.]+):(\\d+)$"));
    static const QRegularExpression rtu(QStringLiteral("^unit (\\d+) rtu (\\S+) id (\\d+)$"));
    static const QRegularExpression line(QStringLiteral("^line rtu (\\S+) ids "));
    for (const QString &text : m_process.lines()) {
        QRegularExpressionMatch m;
        if ((m = info.match(text)).hasMatch()) {
            // operator[] creates the unit on first mention, so a unit's info, tcp and rtu lines
            // may come in any order.
            Unit &u = m_units[m.captured(1).toInt()];
            u.drive = m.captured(2);
            u.version = m.captured(3);
            u.deviceCode = m.captured(4).toInt();
            u.sizeCode = m.captured(5).toInt();
            u.sizeText = m.captured(6);
            u.file = m.captured(7);
        } else if ((m = tcp.match(text)).hasMatch()) {
            Unit &u = m_units[m.captured(1).toInt()];
            u.tcpHost = m.captured(2);
            u.tcpPort = m.captured(3).toInt();
        } else if ((m = line.match(text)).hasMatch()) {
            // Only the shared pty path is kept; the ids listed after it are not parsed.
            m_linePty = m.captured(1);
        } else if ((m = rtu.match(text)).hasMatch()) {
            Unit &u = m_units[m.captured(1).toInt()];
            u.pty = m.captured(2);
            u.rtuId = m.captured(3).toInt();
        }
    }
    return true;
}

const SimulatorRunner::Unit &SimulatorRunner::unit(int n) const
{
    // Unknown numbers, including 0 since units are 1-based, get this shared default with
    // deviceCode -1 and tcpPort 0, and m_units gains no entry.
    static const Unit none;
    auto it = m_units.find(n);
    return it == m_units.end() ? none : *it;
}
