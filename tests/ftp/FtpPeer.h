#pragma once

// The pyftpdlib server of the FTP tests, on a loopback address of this test
// process, serving a folder of its own.

#include "PeerProcess.h"

#include <QStringList>
#include <QTemporaryDir>

struct FtpPeerOptions
{
    QString mode = QStringLiteral("normal");   // normal, stall, drop, hostile, biglisting
    QString user = QStringLiteral("engineer-u7");
    QString password = QStringLiteral("pw-Zq81x");
    QString perm = QStringLiteral("elr");
    QString masquerade;   // address named in PASV replies
    QString denyText;     // reply text of a refused login
    QString serve;        // hostile modes: file sent for every RETR
};

class FtpPeer
{
public:
    using Options = FtpPeerOptions;

    // Starts the server on loopback host number host, serving root.
    bool start(const QString &root, const Options &options = Options(), int host = 1);
    QString address() const { return m_address; }
    quint16 port() const { return m_port; }
    QString errorText() const { return m_process.errorText(); }
    // Every command line the server received, as Python writes a string.
    QStringList commands();

private:
    PeerProcess m_process;
    QString m_address;
    quint16 m_port = 0;
};

// Writes a file, creating its folder; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// Bytes that differ from chunk to chunk, so a misplaced chunk shows.
QByteArray patternBytes(int size);
