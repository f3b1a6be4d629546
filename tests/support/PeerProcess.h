#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// Runs a peer (the drive simulator, a pymodbus or pyftpdlib script, socat)
// for one test: start, wait for a ready line with a bound, stop on destruction.
class PeerProcess
{
public:
    PeerProcess() = default;
    ~PeerProcess();
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;

    // Starts program and waits until a line of its standard output matches
    // ready (or, with an empty pattern, until it has started). Returns false
    // on failure or time-out; errorText() then says why.
    bool start(const QString &program, const QStringList &args,
               const QRegularExpression &ready = QRegularExpression(), int timeoutMs = 10000);
    // SIGTERM, then SIGKILL after timeoutMs.
    void stop(int timeoutMs = 3000);
    bool isRunning() const;

    // Waits until a line matching pattern has been printed; returns its match.
    QRegularExpressionMatch waitForLine(const QRegularExpression &pattern, int timeoutMs = 5000);
    QStringList lines();          // standard output so far, line by line
    QString errorText() const { return m_error; }
    QString standardError();

private:
    void drain();

    QProcess m_process;
    QStringList m_lines;
    QByteArray m_partial;
    QString m_error;
};

// Loopback addresses for one test process: "127.a.b." with a and b taken
// from the process id, so tests running side by side do not share a port.
namespace TestNet {
QString loopbackPrefix();                 // e.g. "127.12.34."
QString loopbackAddress(int host);        // prefix + host
}

// Path of /usr/bin/python3, which sees Debian's python3-* packages.
QString systemPython();
