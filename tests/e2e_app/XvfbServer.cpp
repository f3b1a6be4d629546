// Starts Xvfb with -displayfd, so it picks a free display itself and tells
// which; stops it when the test ends.
#include "XvfbServer.h"

#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

QString XvfbServer::program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

bool XvfbServer::start(QString *why)
{
    const QByteArray path = program().toLocal8Bit();
    if (path.isEmpty()) {
        *why = QStringLiteral("Xvfb is not installed");
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        *why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // The write end's number is formatted before fork, so the child can pass it to -displayfd;
    // Xvfb inherits that descriptor through execl.
    const QByteArray fd = QByteArray::number(fds[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child closes its read end, and Xvfb's standard streams go to /dev/null.
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(path.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1600x1000x24", "-nolisten",
              "tcp", "-noreset", static_cast<char *>(nullptr));
        // This line is reached only when execl fails; _exit leaves the parent's buffers and exit
        // handlers alone.
        _exit(127);
    }
    // The parent drops its write end, so read sees end of file if Xvfb exits without reporting.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        *why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    m_pid = pid;
    // Xvfb writes the display number and a line break once it accepts clients.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    // Reads one byte at a time, with each poll waiting up to 15 s; "99\n" takes three reads and
    // becomes ":99".
    while (!number.endsWith('\n') && poll(&p, 1, 15000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        *why = QStringLiteral("Xvfb did not report a display");
        return false;
    }
    m_display = ':' + number.trimmed();
    qputenv("DISPLAY", m_display);
    return true;
}

XvfbServer::~XvfbServer()
{
    // m_pid stays -1 unless start forked.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Polls up to 50 × 100 ms = 5 s for an exit after SIGTERM, then sends SIGKILL and reaps the
    // process.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            return;
        usleep(100000);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
}
