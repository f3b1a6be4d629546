#pragma once

#include <QStringList>

class QTextStream;

// Line rules shared by the readers of a drive description file: one leading
// double quote dropped, split at ";" with empty fields kept, a line without
// ";" keeps the fields of the line before it, and the short-line repair.
// Lines are split only when their fields are asked for.
class DescriptionLines
{
public:
    explicit DescriptionLines(QTextStream &stream);

    // Reads the next line; false at the end of the file. With dropQuote a
    // leading double quote is removed first.
    bool next(bool dropQuote = true);
    // Reads the next line as it is and splits it at ";" even when it has none
    // (the line that follows a section marker).
    bool nextSplit();

    // The line as read (after the quote rule or repair).
    const QString &line() const { return m_line; }
    // Current fields: those of the last line that had a ";".
    const QStringList &fields() const;
    bool hasFields() const { return m_hasFields; }
    QString field(int n) const { return fields().value(n); }
    // Field 0 without splitting the whole line.
    QString firstField() const;
    int fieldCount() const;
    bool lineHasSeparator() const { return m_line.contains(QLatin1Char(';')); }

    // Short-line rule: current fields of two or fewer make the line repaired
    // (last character dropped when it holds a line feed, trailing commas
    // dropped, ";;;;" appended) and split again.
    void repairShortLine();

private:
    void takeFields(const QString &line);

    QTextStream &m_stream;
    QString m_line;
    QString m_fieldsLine;   // the line the current fields come from
    mutable QStringList m_fields;
    mutable bool m_split = false;
    bool m_hasFields = false;
};
