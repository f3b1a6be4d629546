#pragma once

// Trigger test helpers: capture files of a TRIGGER folder read back as
// lines, and the record lines between the column line and "[COMMENT]".

#include <QDir>
#include <QFile>
#include <QStringList>

namespace TriggerTest {

inline QStringList captureFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.rec")}, QDir::Files, QDir::Name);
}

inline QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QStringList recordLines(const QStringList &lines)
{
    const int end = lines.indexOf(QStringLiteral("[COMMENT]"));
    return end > 3 ? lines.mid(3, end - 3) : QStringList();
}

} // namespace TriggerTest
