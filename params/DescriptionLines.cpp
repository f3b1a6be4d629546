/*
 * Reads a drive description file from a borrowed text stream, one line at a time. It keeps the
 * line just read apart from the last line that held a ";", and that second line is the source of
 * the fields. Fields are split only when first asked for and cached until another line is taken.
 * firstField and fieldCount read that line directly, so they never force a split.
 */
#include "DescriptionLines.h"

#include <QTextStream>

DescriptionLines::DescriptionLines(QTextStream &stream)
    : m_stream(stream)
{
}

// Clearing m_split makes the next fields() call split this line instead of returning the cached
// fields of the line before.
void DescriptionLines::takeFields(const QString &line)
{
    m_fieldsLine = line;
    m_split = false;
    m_hasFields = true;
}

bool DescriptionLines::next(bool dropQuote)
{
    if (!m_stream.readLineInto(&m_line))
        return false;
    if (dropQuote && m_line.startsWith(QLatin1Char('"')))
        m_line.remove(0, 1);
    // A line without ";" leaves the previous fields in place, so field lookups still answer from
    // the last line that had one.
    if (m_line.contains(QLatin1Char(';')))
        takeFields(m_line);
    return true;
}

bool DescriptionLines::nextSplit()
{
    if (!m_stream.readLineInto(&m_line))
        return false;
    takeFields(m_line);
    return true;
}

const QStringList &DescriptionLines::fields() const
{
    if (!m_split) {
        m_fields = m_hasFields ? m_fieldsLine.split(QLatin1Char(';')) : QStringList();
        m_split = true;
    }
    return m_fields;
}

QString DescriptionLines::firstField() const
{
    if (!m_hasFields)
        return QString();
    if (m_split)
        return m_fields.value(0);
    const int separator = m_fieldsLine.indexOf(QLatin1Char(';'));
    return separator < 0 ? m_fieldsLine : m_fieldsLine.left(separator);
}

int DescriptionLines::fieldCount() const
{
    if (!m_hasFields)
        return 0;
    // Counting separators avoids a split: "a;b;" has two separators and gives 3, the empty last
    // field included.
    return m_fieldsLine.count(QLatin1Char(';')) + 1;
}

void DescriptionLines::repairShortLine()
{
    if (fieldCount() > 2)
        return;
    // Any line feed is taken to be the last character, so only that character is chopped.
    if (m_line.contains(QLatin1Char('\n')))
        m_line.chop(1);
    while (m_line.endsWith(QLatin1Char(',')))
        m_line.chop(1);
    // A short line such as "x,," becomes "x;;;;", which has five fields.
    m_line += QStringLiteral(";;;;");
    takeFields(m_line);
}
