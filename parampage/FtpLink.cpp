// Reading and decoding the FTP link file with the key from configData.
#include "FtpLink.h"

#include "VxDataPaths.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace FtpLink {

QString linkFilePath()
{
    return QDir::toNativeSeparators(VxDataPaths::configData() + QStringLiteral("/ftpLink.txt"));
}

QString keyFilePath()
{
    return QDir::toNativeSeparators(VxDataPaths::configData() + QStringLiteral("/ftpLinkKey.txt"));
}

bool readKey(Key &key)
{
    QFile file(keyFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(';'));
    if (fields.size() < 2)
        return false;
    bool startOk = false;
    bool stepOk = false;
    key.start = fields.at(0).trimmed().toInt(&startOk);
    key.step = fields.at(1).trimmed().toInt(&stepOk);
    return startOk && stepOk;
}

QString decode(const QByteArray &line, const Key &key)
{
    const int zero = line.indexOf('\0');
    const QString text = QString::fromLatin1(zero >= 0 ? line.left(zero) : line);
    const QStringList fields = text.split(QLatin1Char(' '));
    QString out;
    qint64 offset = key.start;
    for (const QString &field : fields) {
        // A field that is no number counts as 0.
        const qint64 value = field.trimmed().toLongLong();
        out += QChar(ushort(quint64(value - offset) & 0xffff));
        offset += key.step;
    }
    return out;
}

QByteArray encode(const QString &text, const Key &key)
{
    QByteArray out;
    qint64 offset = key.start;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += QByteArray::number(text.at(i).unicode() + offset);
        offset += key.step;
    }
    return out;
}

Status parse(const QString &decoded, Link &link)
{
    const QStringList fields = decoded.split(QLatin1Char(':'));
    if (fields.size() != 3)
        return Status::Invalid;
    const QStringList credentialsAndHost = fields.at(2).split(QLatin1Char('@'));
    if (credentialsAndHost.size() != 2)
        return Status::Invalid;
    Link parsed;
    parsed.user = QString(fields.at(1)).remove(QLatin1String("//"));
    parsed.password = credentialsAndHost.at(0);
    parsed.host = credentialsAndHost.at(1);
    if (parsed.user.isEmpty() || parsed.password.isEmpty() || parsed.host.isEmpty())
        return Status::Invalid;
    link = parsed;
    return Status::Ok;
}

Status read(Link &link)
{
    Key key;
    if (!readKey(key))
        return Status::NotFound;
    QFile file(linkFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Status::NotFound;
    return parse(decode(file.readLine(), key), link);
}

} // namespace FtpLink
