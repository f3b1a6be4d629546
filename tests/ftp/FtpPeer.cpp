#include "FtpPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FtpPeer::start(const QString &root, const Options &options, int host)
{
    m_address = TestNet::loopbackAddress(host);
    QStringList args{QStringLiteral(VELKOR_SOURCE_DIR "/tests/ftp/ftp_server.py"),
                     QStringLiteral("--address"), m_address,
                     QStringLiteral("--root"), root,
                     QStringLiteral("--user"), options.user,
                     QStringLiteral("--password"), options.password,
                     QStringLiteral("--perm"), options.perm,
                     QStringLiteral("--mode"), options.mode};
    if (!options.masquerade.isEmpty())
        args << QStringLiteral("--masquerade") << options.masquerade;
    if (!options.denyText.isEmpty())
        args << QStringLiteral("--deny-text") << options.denyText;
    if (!options.serve.isEmpty())
        args << QStringLiteral("--serve") << options.serve;
    static const QRegularExpression ready(QStringLiteral("^READY (\\d+)$"));
    if (!m_process.start(systemPython(), args, ready, 15000))
        return false;
    for (const QString &line : m_process.lines()) {
        const QRegularExpressionMatch m = ready.match(line);
        if (m.hasMatch())
            m_port = quint16(m.captured(1).toUInt());
    }
    return m_port != 0;
}

QStringList FtpPeer::commands()
{
    QStringList out;
    for (const QString &line : m_process.lines()) {
        if (line.startsWith(QLatin1String("CMD ")))
            out << line.mid(4);
    }
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray patternBytes(int size)
{
    QByteArray out(size, '\0');
    quint32 x = 2463534242u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = char(x & 0xff);
    }
    return out;
}
