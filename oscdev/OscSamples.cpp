// Sample store: compact appends, and values, keys and texts made on read
// exactly as the store of converted values would hold them.
#include "OscSamples.h"

#include "ValueFetch.h"

#include <QDateTime>
#include <QLocale>

OscWordFormat OscWordFormat::fromRow(const QStringList &row)
{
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
        return int(qint16(word));
    case Unsigned:
        return int(word);
    case BitText: {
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
    first = qBound(0, first, size());
    count = qBound(0, count, size() - first);
    for (int c = 0; c < m_columns.size(); ++c)
        copy.m_columns[c].appendFrom(m_columns.at(c), first, count);
    copy.m_wallMs.appendFrom(m_wallMs, first, count);
    copy.m_xaxis2Keys.appendFrom(m_xaxis2Keys, first, count);
    copy.m_zeroFilled.appendFrom(m_zeroFilled, first, count);
    return copy;
}

QString OscSamples::timeTextOf(qint64 wallMs)
{
    thread_local const QLocale locale(QStringLiteral("en_EN"));
    return locale.toString(QDateTime::fromMSecsSinceEpoch(wallMs), QStringLiteral("hh:mm:ss AP,zzz"));
}

int OscSamples::bytesPerSample() const
{
    return int(m_columns.size() * sizeof(quint16) + sizeof(qint64) + sizeof(double) + sizeof(quint8));
}
