/*
 * Runs socat through a shell that folds its standard error into standard output, so PeerProcess
 * sees the ready line and the two "PTY is" lines. start then opens each named path and keeps the
 * descriptors. stop closes them before stopping socat.
 */
#include "PtyPair.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyPair::~PtyPair() { stop(); }

bool PtyPair::start()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty()) {
        m_error = QStringLiteral("socat not found");
        return false;
    }
    // socat reports the two paths on its standard error.
    const QString command = QStringLiteral("exec '%1' -d -d pty,raw,echo=0 pty,raw,echo=0 2>&1").arg(socat);
    if (!m_socat.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command},
                       QRegularExpression(QStringLiteral("starting data transfer loop")), 10000)) {
        m_error = m_socat.errorText();
        return false;
    }
    static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
    int found = 0;
    for (const QString &line : m_socat.lines()) {
        const QRegularExpressionMatch m = ptyLine.match(line);
        // found is capped at two, so the check below fails only when fewer than two paths were
        // printed.
        if (m.hasMatch() && found < 2)
            m_path[found++] = m.captured(1);
    }
    if (found != 2) {
        m_error = QStringLiteral("socat named %1 terminals: %2").arg(found).arg(m_socat.lines().join('\n'));
        return false;
    }
    for (int end = 0; end < 2; ++end) {
        // O_NOCTTY keeps the terminal from becoming this process's controlling terminal. A failed
        // open leaves the earlier descriptor open until stop or the destructor closes it.
        m_fd[end] = ::open(m_path[end].toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd[end] < 0) {
            m_error = QStringLiteral("cannot open %1").arg(m_path[end]);
            return false;
        }
    }
    return true;
}

void PtyPair::stop()
{
    for (int &fd : m_fd) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    m_socat.stop();
}

void PtyPair::reset()
{
    for (int fd : m_fd) {
        if (fd < 0)
            continue;
        ::tcflush(fd, TCIOFLUSH);
        termios t{};
        if (::tcgetattr(fd, &t) != 0)
            continue;
        ::cfmakeraw(&t);
        // cfmakeraw already sets CS8 and clears PARENB; this also clears two stop bits, odd and
        // mark/space parity, and hardware flow control.
        t.c_cflag &= ~tcflag_t(CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
        ::cfsetspeed(&t, B9600);
        ::tcsetattr(fd, TCSANOW, &t);
    }
}
