#pragma once
// The Service role's password file: one line, either a PBKDF2-SHA256 hash
// line or the older reversible number form, which is still accepted.

#include <QByteArray>
#include <QString>

namespace PasswordFile {

enum class Result {
    Match,
    Mismatch,
    Missing,   // absent, unreadable or not a regular file
    Invalid,   // too large, or a line in neither form
};

struct Outcome
{
    Result result = Result::Missing;
    bool oldForm = false;   // the line was in the reversible form
};

// Larger files are refused unread.
constexpr qint64 maxFileSize = 4096;
// Bounds the work a hash line can ask for.
constexpr int maxIterations = 5000000;
// The prefix of a hash line: pbkdf2-sha256$iterations$salt hex$key hex.
inline const char *hashPrefix() { return "pbkdf2-sha256$"; }

// Checks typed against the file at path; never writes it.
Outcome check(const QString &path, const QString &typed);
// Checks typed against the first line of a file's contents.
Outcome checkLine(const QByteArray &contents, const QString &typed);
// A hash line for password (what tools/ makes), for tests and tools.
QByteArray hashLine(const QString &password, const QByteArray &salt, int iterations);

} // namespace PasswordFile
