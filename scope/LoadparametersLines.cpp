// Chunked line reading with a bound on the line length, and the per-line
// encoding rule of recording files.
#include "LoadparametersLines.h"

#include <QIODevice>
#include <QTextCodec>

#include <cstring>

namespace {
// Each refill asks the device for 4 << 20 = 4,194,304 bytes and appends them after the bytes not
// yet returned.
constexpr int kChunk = 4 << 20;
}

RecLineReader::RecLineReader(QIODevice *device, int maxLineBytes)
    : m_device(device)
    , m_max(maxLineBytes)
{
}

// Scans the unread bytes from m_pos for '\n'. With no newline it refills and scans again, stopping
// early once the pending bytes can no longer form an allowed line. The returned pointer points
// into m_buffer, which the next call may shift or reallocate.
RecLineReader::Result RecLineReader::next(const char **data, int *size, bool *terminated)
{
    while (true) {
        const int left = m_buffer.size() - m_pos;
        const char *start = m_buffer.constData() + m_pos;
        const void *hit = left > 0 ? std::memchr(start, '\n', size_t(left)) : nullptr;
        if (hit) {
            const int end = int(static_cast<const char *>(hit) - m_buffer.constData());
            int len = end - m_pos;
            // The bound is checked before a trailing '\r' is stripped, so a CRLF line of m_max
            // content bytes (length m_max + 1) still passes. m_pos is left in place, so calling
            // again returns TooLong again.
            if (len > m_max + 1)
                return TooLong;
            if (len > 0 && start[len - 1] == '\r')
                --len;
            *data = start;
            *size = len;
            *terminated = true;
            m_pos = end + 1;
            return Line;
        }
        // There is no newline yet and more than m_max + 1 bytes are pending, so no allowed line
        // can end here. Nothing more is read.
        if (left > m_max + 1)
            return TooLong;
        if (m_eof) {
            // At end of input with nothing pending, every line has been given out.
            if (left <= 0)
                return End;
            int len = left;
            if (start[len - 1] == '\r')
                --len;
            *data = start;
            *size = len;
            *terminated = false;
            m_pos = m_buffer.size();
            return Line;
        }
        // Consumed bytes are dropped before refilling. The buffer then holds at most m_max + 1
        // pending bytes plus one chunk.
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        const int kept = m_buffer.size();
        m_buffer.resize(kept + kChunk);
        const qint64 got = m_device->read(m_buffer.data() + kept, kChunk);
        // The size is cut back to what was actually read. A negative result (error) counts as zero
        // bytes and, like zero, marks the end.
        m_buffer.resize(kept + int(qMax<qint64>(0, got)));
        if (got <= 0)
            m_eof = true;
    }
}

RecLineReader::Result RecLineReader::next(QByteArray *line, bool *terminated)
{
    const char *data = nullptr;
    int size = 0;
    const Result r = next(&data, &size, terminated);
    // The line is copied, so it stays valid after later calls.
    if (r == Line)
        *line = QByteArray(data, size);
    return r;
}

bool RecLineReader::isAscii(const char *data, int size)
{
    // Eight bytes at a time, then the rest.
    int i = 0;
    quint64 high = 0;
    // The 8-byte words are ORed together, so any byte at 0x80 or above leaves its high bit in the
    // mask. memcpy avoids unaligned loads.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        high |= word;
    }
    if (high & 0x8080808080808080ULL)
        return false;
    for (; i < size; ++i)
        if (uchar(data[i]) >= 0x80)
            return false;
    return true;
}

bool RecLineReader::isUtf8(const char *data, int size)
{
    if (isAscii(data, size))
        return true;
    // invalidChars counts malformed sequences. remainingChars is non-zero when the bytes end
    // inside a multi-byte sequence.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    static QTextCodec *const utf8 = QTextCodec::codecForName("UTF-8");
    utf8->toUnicode(data, size, &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QByteArray RecLineReader::toUtf8(const QByteArray &line, bool first)
{
    QByteArray bytes = line;
    // A byte-order mark is removed only from the line marked first.
    if (first && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (isUtf8(bytes.constData(), bytes.size()))
        return bytes;
    static QTextCodec *const ansi = QTextCodec::codecForName("Windows-1252");
    // If the Windows-1252 codec is unavailable, the bytes are read as Latin-1.
    return ansi ? ansi->toUnicode(bytes).toUtf8() : QString::fromLatin1(bytes).toUtf8();
}
