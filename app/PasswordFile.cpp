// Reading and checking the Service password file.

#include "PasswordFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QPasswordDigestor>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PasswordFile {
namespace {

// The derived key is 32 bytes, so a hash line's key part must be 64 hex characters.
constexpr int keyLength = 32;

// Equal length and equal bytes, without an early exit on the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // diff gathers the OR of every byte XOR and stays zero only when every pair matched.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

bool isHex(const QByteArray &text)
{
    // Empty text and odd lengths are refused, so fromHex always gets whole byte pairs and an empty
    // salt is rejected.
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// PBKDF2 with HMAC-SHA256 over the password's UTF-8 bytes, yielding keyLength bytes.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, keyLength);
}

Outcome checkHashLine(const QByteArray &line, const QString &typed)
{
    // E.g. "pbkdf2-sha256$1000$ab12$" plus 64 hex characters splits into four parts: name,
    // iteration count, salt hex and key hex; any extra '$' changes the count and makes the line
    // Invalid.
    const QList<QByteArray> parts = line.split('$');
    if (parts.size() != 4)
        return {Result::Invalid, false};
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // All checks run before derivation, so a malformed or oversized iteration count never costs
    // hashing work.
    if (!ok || iterations < 1 || iterations > maxIterations || !isHex(parts.at(2))
        || !isHex(parts.at(3)) || parts.at(3).size() != 2 * keyLength)
        return {Result::Invalid, false};
    const QByteArray key = derive(typed, QByteArray::fromHex(parts.at(2)), iterations);
    // oldForm is false for every hash-line outcome, Invalid included.
    return {sameBytes(key, QByteArray::fromHex(parts.at(3))) ? Result::Match : Result::Mismatch, false};
}

// Number i is the code of character i plus i; an empty part (two blanks in a
// row, or an empty line) stands for 0.
Outcome checkOldLine(const QByteArray &line, const QString &typed)
{
    QString decoded;
    const QList<QByteArray> parts = line.split(' ');
    for (int i = 0; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        int code = 0;
        if (!part.isEmpty()) {
            bool ok = false;
            code = part.toInt(&ok, 10);
            // Any part that is not a decimal integer makes the whole line Invalid, still flagged
            // as old form.
            if (!ok)
                return {Result::Invalid, true};
        }
        // E.g. "72 106" gives 72 - 0 = 72 ('H') and 106 - 1 = 105 ('i'), so the line decodes to
        // "Hi".
        decoded.append(QChar(static_cast<ushort>((code - i) & 0xFFFF)));
    }
    // Both strings are compared as their UTF-16 code units, so a match needs equal length and
    // equal units.
    const QByteArray a(reinterpret_cast<const char *>(decoded.utf16()), decoded.size() * 2);
    const QByteArray b(reinterpret_cast<const char *>(typed.utf16()), typed.size() * 2);
    return {sameBytes(a, b) ? Result::Match : Result::Mismatch, true};
}

} // namespace

// Keeps only the first line: the text is cut at the first NUL, then at the first newline, and a
// trailing carriage return is dropped.
Outcome checkLine(const QByteArray &contents, const QString &typed)
{
    QByteArray line = contents;
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    const int end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\r'))
        line.chop(1);
    // Leading blanks are ignored when spotting the hash form; every other line, even an empty one,
    // goes to the old form, where an empty line decodes to a single character with code 0.
    if (line.trimmed().startsWith(hashPrefix()))
        return checkHashLine(line.trimmed(), typed);
    return checkOldLine(line, typed);
}

Outcome check(const QString &path, const QString &typed)
{
    // Non-blocking, so that a FIFO in its place cannot hang the window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Any failure to open counts as Missing.
    if (fd < 0)
        return {Result::Missing, false};
    struct stat st {};
    // fstat on the open descriptor checks the very file that is then read; directories, devices
    // and FIFOs are reported as Missing.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {Result::Missing, false};
    }
    if (st.st_size > maxFileSize) {
        ::close(fd);
        return {Result::Invalid, false};
    }
    // Room for one byte past the limit, so a file that grew beyond maxFileSize after fstat is
    // still caught at the check below.
    QByteArray contents(static_cast<int>(maxFileSize) + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < contents.size()) {
        const ssize_t n = ::read(fd, contents.data() + total, static_cast<size_t>(contents.size() - total));
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return {Result::Missing, false};
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > maxFileSize)   // grew since the size check
        return {Result::Invalid, false};
    contents.truncate(static_cast<int>(total));
    return checkLine(contents, typed);
}

// Produces the form checkHashLine accepts, fields joined by '$'; with 1000 iterations the line
// begins "pbkdf2-sha256$1000$" and continues with the salt hex, '$' and the key hex.
QByteArray hashLine(const QString &password, const QByteArray &salt, int iterations)
{
    return QByteArray(hashPrefix()) + QByteArray::number(iterations) + '$' + salt.toHex() + '$'
        + derive(password, salt, iterations).toHex();
}

} // namespace PasswordFile
