// Chunked line reading with a bound on the line length, and the per-line
// encoding rule of recording files.
#include "LoadparametersLines.h"

#include <QIODevice>
#include <QTextCodec>

#include <cstring>

namespace {
constexpr int kChunk = 4 << 20;
}

RecLineReader::RecLineReader(QIODevice *device, int maxLineBytes)
    : m_device(device)
    , m_max(maxLineBytes)
{
}

RecLineReader::Result RecLineReader::next(QByteArray *line, bool *terminated)
{
    while (true) {
        const int left = m_buffer.size() - m_pos;
        const void *hit = left > 0 ? std::memchr(m_buffer.constData() + m_pos, '\n', size_t(left)) : nullptr;
        if (hit) {
            const int end = int(static_cast<const char *>(hit) - m_buffer.constData());
            if (end - m_pos > m_max + 1)
                return TooLong;
            int len = end - m_pos;
            if (len > 0 && m_buffer.at(end - 1) == '\r')
                --len;
            *line = QByteArray(m_buffer.constData() + m_pos, len);
            *terminated = true;
            m_pos = end + 1;
            return Line;
        }
        if (left > m_max + 1)
            return TooLong;
        if (m_eof) {
            if (left <= 0)
                return End;
            *line = QByteArray(m_buffer.constData() + m_pos, left);
            if (line->endsWith('\r'))
                line->chop(1);
            *terminated = false;
            m_pos = m_buffer.size();
            return Line;
        }
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        const QByteArray chunk = m_device->read(kChunk);
        if (chunk.isEmpty())
            m_eof = true;
        else
            m_buffer.append(chunk);
    }
}

QByteArray RecLineReader::toUtf8(const QByteArray &line, bool first)
{
    QByteArray bytes = line;
    if (first && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bool ascii = true;
    for (const char c : qAsConst(bytes)) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return bytes;
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    static QTextCodec *const utf8 = QTextCodec::codecForName("UTF-8");
    utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return bytes;
    static QTextCodec *const ansi = QTextCodec::codecForName("Windows-1252");
    return ansi ? ansi->toUnicode(bytes).toUtf8() : QString::fromLatin1(bytes).toUtf8();
}
