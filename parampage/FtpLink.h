#pragma once

// The FTP link file "ftpLink.txt": one line of blank-separated numbers that
// decode, with the key of "ftpLinkKey.txt", to "ftp://user:password@host".

#include <QByteArray>
#include <QString>

namespace FtpLink {

// The position-dependent offset: start for the first character, growing
// by step from each character to the next.
struct Key
{
    int start = 0;
    int step = 0;
};

struct Link
{
    QString user;       // as written, percent-encoding not yet decoded
    QString password;
    QString host;
};

enum class Status { Ok, NotFound, Invalid };

QString linkFilePath();   // configData/ftpLink.txt, native separators
QString keyFilePath();    // configData/ftpLinkKey.txt

// The key setting: "start;step" on the first line.
bool readKey(Key &key);

// One line of the link file (up to its first zero byte) to text.
QString decode(const QByteArray &line, const Key &key);
// The line that decode() turns back into text.
QByteArray encode(const QString &text, const Key &key);

// Splits decoded text into its parts; Invalid when it is not
// scheme ":" "//" user ":" password "@" host with all three non-empty.
Status parse(const QString &decoded, Link &link);

// Reads key and link file and parses the link; NotFound when either file
// is missing or unreadable.
Status read(Link &link);

} // namespace FtpLink
