#include "DescriptionLines.h"

#include <QTextStream>

DescriptionLines::DescriptionLines(QTextStream &stream)
    : m_stream(stream)
{
}

bool DescriptionLines::next(bool dropQuote)
{
    if (m_stream.atEnd())
        return false;
    m_line = m_stream.readLine();
    if (dropQuote && m_line.startsWith(QLatin1Char('"')))
        m_line.remove(0, 1);
    if (m_line.contains(QLatin1Char(';'))) {
        m_fields = m_line.split(QLatin1Char(';'));
        m_hasFields = true;
    }
    return true;
}

bool DescriptionLines::nextSplit()
{
    if (m_stream.atEnd())
        return false;
    m_line = m_stream.readLine();
    m_fields = m_line.split(QLatin1Char(';'));
    m_hasFields = true;
    return true;
}

void DescriptionLines::repairShortLine()
{
    if (m_fields.size() > 2)
        return;
    if (m_line.contains(QLatin1Char('\n')))
        m_line.chop(1);
    while (m_line.endsWith(QLatin1Char(',')))
        m_line.chop(1);
    m_line += QStringLiteral(";;;;");
    m_fields = m_line.split(QLatin1Char(';'));
    m_hasFields = true;
}
