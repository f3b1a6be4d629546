// Sample store: compact appends, and values, keys and texts made on read
// exactly as the store of converted values would hold them.
#include "OscSamples.h"

#include "ValueFetch.h"

#include <QDateTime>
#include <QLocale>

OscWordFormat OscWordFormat::fromRow(const QStringList &row)
{
    // Field 8 with 'N' makes a number word, refined by field 11, where 'E' is tested before 'N'.
    // Otherwise field 7 'Y' gives Unsigned. Anything else is text, with field 8 read as a decimal
    // mask: "12" gives mask 12, and a non-number gives 0.
    const QString range = row.value(8);
    OscWordFormat f;
    if (range.contains(QLatin1Char('N'))) {
        const QString word = row.value(11);
        if (word.contains(QLatin1Char('E')))
            f.kind = ERegister;
        else if (word.contains(QLatin1Char('N')))
            f.kind = Signed;
        else
            f.kind = Unsigned;
    } else if (row.value(7).contains(QLatin1Char('Y'))) {
        f.kind = Unsigned;
    } else {
        f.kind = BitText;
        f.mask = quint16(range.toUInt());
    }
    return f;
}

QVariant OscWordFormat::value(quint16 word) const
{
    switch (kind) {
    case ERegister:
        return Value_Fetch::registerToValue(word);
    case Signed:
        // The word 0xFFFF reads as −1 when Signed and as 65535 when Unsigned.
        return int(qint16(word));
    case Unsigned:
        return int(word);
    case BitText: {
        // The high byte goes first, matching the big-endian order in which the words arrive.
        const uchar bytes[2] = {uchar(word >> 8), uchar(word & 0xFF)};
        return Value_Fetch::wordsToText(bytes, 2, mask);
    }
    }
    return int(word);
}

void OscSamples::reset(const QVector<OscWordFormat> &formats)
{
    clear();
    m_formats = formats;
    // All samples are dropped first, then one empty column is made per format.
    m_columns.resize(formats.size());
    m_sized = true;
}

void OscSamples::clear()
{
    // Swapping with empty vectors gives the memory back; clear() would keep it.
    QVector<OscChunked<quint16>>().swap(m_columns);
    m_wallMs.clear();
    m_xaxis2Keys.clear();
    m_zeroFilled.clear();
    m_sized = false;
}

void OscSamples::append(qint64 wallMs, double xaxis2Key, const quint16 *words, bool zeroFilled)
{
    for (int c = 0; c < m_columns.size(); ++c)
        m_columns[c].append(zeroFilled ? quint16(0) : words[c]);
    m_wallMs.append(wallMs);
    m_xaxis2Keys.append(xaxis2Key);
    m_zeroFilled.append(zeroFilled ? 1 : 0);
}

void OscSamples::appendRepeat(int i, qint64 wallMs, double xaxis2Key)
{
    // The words and zero-fill flag of sample i are copied, but the sample takes the new keys.
    for (OscChunked<quint16> &column : m_columns)
        column.append(column.at(i));
    m_wallMs.append(wallMs);
    m_xaxis2Keys.append(xaxis2Key);
    m_zeroFilled.append(m_zeroFilled.at(i));
}

QVariant OscSamples::value(int column, int i) const
{
    if (column == 0)
        return timeKey(i);
    // A zero-filled sample reads as int 0 in every column except the time key.
    if (m_zeroFilled.at(i))
        return 0;
    return m_formats.at(column - 1).value(m_columns.at(column - 1).at(i));
}

OscSamples OscSamples::range(int first, int count) const
{
    OscSamples copy;
    copy.m_formats = m_formats;
    copy.m_sized = m_sized;
    copy.m_columns.resize(m_columns.size());
    // First and count are clamped: range(8, 5) on 10 samples copies samples 8 and 9.
    first = qBound(0, first, size());
    count = qBound(0, count, size() - first);
    for (int c = 0; c < m_columns.size(); ++c)
        copy.m_columns[c].appendFrom(m_columns.at(c), first, count);
    copy.m_wallMs.appendFrom(m_wallMs, first, count);
    copy.m_xaxis2Keys.appendFrom(m_xaxis2Keys, first, count);
    copy.m_zeroFilled.appendFrom(m_zeroFilled, first, count);
    return copy;
}

namespace {

// Every word in the E register format, converted once.
const double *eRegisterValues()
{
    // The table of 65536 values is built once, on first use, so readNumbers looks values up
    // instead of converting each word.
    static const QVector<double> table = [] {
        QVector<double> t(0x10000);
        for (int w = 0; w < 0x10000; ++w)
            t[w] = Value_Fetch::registerToValue(quint16(w));
        return t;
    }();
    return table.constData();
}

} // namespace

void OscSamples::readTimeKeys(int first, int end, double *to) const
{
    for (int i = first; i < end;) {
        int n = 0;
        // Each piece is a run of consecutive samples from i, and piece sets its length in n.
        const qint64 *ms = m_wallMs.piece(i, end, &n);
        // A hundred samples or so share a second: divide once per second.
        qint64 low = 0, high = -1;
        double key = 0.0;
        for (int k = 0; k < n; ++k) {
            const qint64 m = ms[k];
            // low 0 and high −1 force a division on the first sample. After that, 1500 sets key 1
            // with span 1000..1999, 1999 reuses it, and 2000 divides again.
            if (m < low || m > high) {
                const qint64 second = m / 1000;
                key = double(second);
                low = m < 0 ? m : second * 1000;   // below 0 no span: truncation differs there
                high = m < 0 ? m : low + 999;
            }
            to[k] = key;
        }
        to += n;
        i += n;
    }
}

void OscSamples::readXaxis2Keys(int first, int end, double *to) const
{
    for (int i = first; i < end;) {
        int n = 0;
        const double *keys = m_xaxis2Keys.piece(i, end, &n);
        std::copy(keys, keys + n, to);
        to += n;
        i += n;
    }
}

void OscSamples::readNumbers(int column, int first, int end, double *to) const
{
    const OscWordFormat f = m_formats.at(column - 1);
    const OscChunked<quint16> &words = m_columns.at(column - 1);
    const double *eValues = f.kind == OscWordFormat::ERegister ? eRegisterValues() : nullptr;
    for (int i = first; i < end;) {
        int n = 0;
        const quint16 *w = words.piece(i, end, &n);
        const quint8 *z = m_zeroFilled.piece(i, end, &n);
        switch (f.kind) {
        case OscWordFormat::ERegister:
            for (int k = 0; k < n; ++k)
                to[k] = z[k] ? 0.0 : eValues[w[k]];
            break;
        case OscWordFormat::Signed:
            for (int k = 0; k < n; ++k)
                to[k] = z[k] ? 0.0 : double(qint16(w[k]));
            break;
        case OscWordFormat::Unsigned:
            for (int k = 0; k < n; ++k)
                to[k] = z[k] ? 0.0 : double(w[k]);
            break;
        case OscWordFormat::BitText:
            // Text columns have no number and read as 0.0.
            std::fill(to, to + n, 0.0);
            break;
        }
        to += n;
        i += n;
    }
}

QString OscSamples::timeTextOf(qint64 wallMs)
{
    // The fixed locale keeps the AM/PM text independent of the system locale.
    thread_local const QLocale locale(QStringLiteral("en_EN"));
    return locale.toString(QDateTime::fromMSecsSinceEpoch(wallMs), QStringLiteral("hh:mm:ss AP,zzz"));
}

QString OscTimeTexts::text(qint64 wallMs)
{
    // Zones differ from UTC by whole seconds, so the milliseconds of the
    // local time are those of the epoch time.
    qint64 second = wallMs / 1000;
    // This is floor division: −1 ms gives second −1 and 999 ms, not second 0.
    if (second * 1000 > wallMs)
        --second;
    // The head text is formatted only when the second changes.
    if (second != m_second) {
        thread_local const QLocale locale(QStringLiteral("en_EN"));
        m_head = locale.toString(QDateTime::fromMSecsSinceEpoch(second * 1000), QStringLiteral("hh:mm:ss AP,"));
        m_second = second;
    }
    const int ms = int(wallMs - second * 1000);
    QString text;
    text.reserve(m_head.size() + 3);
    text += m_head;
    // The milliseconds are written as three zero-padded digits: 7 ms gives "007".
    text += QLatin1Char(char('0' + ms / 100));
    text += QLatin1Char(char('0' + ms / 10 % 10));
    text += QLatin1Char(char('0' + ms % 10));
    return text;
}

int OscSamples::bytesPerSample() const
{
    // Each sample costs 2 bytes per column, plus 8 for the time, 8 for the second key and 1 for
    // the flag. Ten columns make 37 bytes.
    return int(m_columns.size() * sizeof(quint16) + sizeof(qint64) + sizeof(double) + sizeof(quint8));
}
