/*
 * Wraps a QProcess and splits its standard output into lines on demand. drain moves newly read
 * bytes into m_partial and each complete line into m_lines, and waitForLine and lines both call it
 * before looking. start clears the previous run's lines and error, and stop (also run by the
 * destructor) terminates the process, kills it if needed, and keeps its last output.
 */
#include "PeerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

PeerProcess::~PeerProcess() { stop(); }

bool PeerProcess::start(const QString &program, const QStringList &args,
                        const QRegularExpression &ready, int timeoutMs)
{
    m_lines.clear();
    m_partial.clear();
    m_error.clear();
    m_process.setProgram(program);
    m_process.setArguments(args);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return false;
    }
    if (ready.pattern().isEmpty())
        return true;
    if (!waitForLine(ready, timeoutMs).hasMatch()) {
        m_error = QStringLiteral("%1 not ready within %2 ms; stderr: %3")
                      .arg(program).arg(timeoutMs).arg(standardError());
        return false;
    }
    return true;
}

void PeerProcess::stop(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(timeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(timeoutMs);
    }
    drain();
}

bool PeerProcess::isRunning() const { return m_process.state() == QProcess::Running; }

void PeerProcess::drain()
{
    m_partial += m_process.readAllStandardOutput();
    int nl;
    while ((nl = m_partial.indexOf('\n')) >= 0) {
        // Text after the last newline stays in m_partial until its newline arrives; for example
        // "ab\ncd" yields the line "ab" and keeps "cd".
        m_lines << QString::fromUtf8(m_partial.left(nl)).trimmed();
        m_partial.remove(0, nl + 1);
    }
}

QRegularExpressionMatch PeerProcess::waitForLine(const QRegularExpression &pattern, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // checked starts at zero, so lines printed before this call, including ones an earlier wait
    // already matched, are tested too; it persists across polls so each line is matched once per
    // call.
    int checked = 0;
    for (;;) {
        drain();
        for (; checked < m_lines.size(); ++checked) {
            QRegularExpressionMatch m = pattern.match(m_lines.at(checked));
            if (m.hasMatch())
                return m;
        }
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return QRegularExpressionMatch();
        // Each poll waits between 1 and 100 ms, so the deadline and process exit are checked again
        // often.
        m_process.waitForReadyRead(int(qMin<qint64>(100, qMax<qint64>(1, deadline.remainingTime()))));
    }
}

QStringList PeerProcess::lines()
{
    drain();
    return m_lines;
}

QString PeerProcess::standardError()
{
    return QString::fromUtf8(m_process.readAllStandardError());
}

namespace TestNet {
QString loopbackPrefix()
{
    const qint64 pid = QCoreApplication::applicationPid();
    // Maps the pid to two octets in 1..250; for example pid 12345 gives 12345/250 = 49, then 50,
    // and 12345%250 = 95, then 96, so "127.50.96.".
    return QStringLiteral("127.%1.%2.").arg(1 + (pid / 250) % 250).arg(1 + pid % 250);
}

QString loopbackAddress(int host) { return loopbackPrefix() + QString::number(host); }
} // namespace TestNet

QString systemPython() { return QStringLiteral("/usr/bin/python3"); }
