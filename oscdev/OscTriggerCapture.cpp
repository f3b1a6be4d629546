// Trigger capture files: text of a capture and its write through a save file
// under a fresh name.
#include "OscTriggerCapture.h"

#include "FreeText.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace OscTriggerCapture {

// Copy 1 gets no suffix and copy 3 gets "_3". The time format keeps two spaces between the date
// and the time.
QString fileNameFor(const QDateTime &triggerTime, int copy)
{
    const QString suffix = copy > 1 ? QStringLiteral("_%1").arg(copy) : QString();
    return QStringLiteral("/TRIGGER_") + triggerTime.toString(QStringLiteral("yyyy_M_d  hh_mm_ss_zzz")) + suffix
           + QStringLiteral(".rec");
}

QString descriptionFileName(const QString &path)
{
    // The separators are tried in order: a path that holds any '/' is cut after its last '/', even
    // if a '\' follows it.
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\')}) {
        const int at = path.lastIndexOf(separator);
        if (at >= 0)
            return path.mid(at + 1);
    }
    return path;
}

// Numeric variant types are printed with 6 significant digits, so 3.14159265 gives "3.14159".
// Field 7 "Y" adds "F:" and keeps the point; any other row gives "3,14159". A bit text passes
// through as its string.
QString valueText(const QVariant &value, const QStringList &signalRow)
{
    bool number = false;
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = true;
        break;
    default:
        break;
    }
    QString text = number ? QString::number(value.toDouble(), 'g', 6) : value.toString();
    if (signalRow.value(7) == QLatin1String("Y"))
        return QStringLiteral("F:") + text;
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QByteArray content(const OscCapture &c)
{
    QString out;
    const auto line = [&out](const QString &text) {
        out += text;
        out += QLatin1Char('\n');
    };
    // The lines are written in order: the date of the first sample, the unit line, the column
    // names, one record per sample and the comment section.
    line(QDateTime::fromMSecsSinceEpoch(c.firstSampleMs).date().toString(QStringLiteral("M/d/yyyy")));

    const QString size = c.unitInfo.value(1);
    // Field 1 of the unit info is written twice, first as its first three characters and then
    // whole.
    line(QStringLiteral("1;") + size.left(3) + QLatin1Char(';') + size + QLatin1Char(';') + c.unitInfo.value(11)
         + QLatin1Char(';') + descriptionFileName(c.unitInfo.value(8)) + QLatin1Char(';'));

    const int columns = c.window.columnCount();
    QString names = QStringLiteral("Time ;Unit 1;");
    for (int col = 1; col < columns; ++col)
        names += c.signalRows.value(col - 1).value(0) + QLatin1Char(';');
    line(names);

    for (int i = 0; i < c.window.size(); ++i) {
        // Each record starts with the time text and the unit number, which is always 1.
        QString record = c.window.timeText(i) + QStringLiteral(";1;");
        for (int col = 1; col < columns; ++col)
            record += valueText(c.window.value(col, i), c.signalRows.value(col - 1)) + QLatin1Char(';');
        line(record);
    }
    line(QStringLiteral("[COMMENT]"));
    // A comment keeps to its own line of the ";"-separated file.
    for (const QString &comment : c.comments)
        line(FreeTextValidator::strip(comment));
    return out.toUtf8();
}

qint64 save(const QString &folder, const QDateTime &triggerTime, const QByteArray &content, QString *name)
{
    // Devices write from their own workers: choosing a free name and
    // committing it happen under one lock, so two captures of the same
    // millisecond never meet in one file.
    static QMutex nameLock;
    QMutexLocker locker(&nameLock);
    const QString dir = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(dir))
        return -1;
    QString chosen;
    // Copies 1 to 999 are tried; if every name is taken, nothing is written and the call returns
    // -1.
    for (int copy = 1; copy < 1000 && chosen.isEmpty(); ++copy) {
        const QString candidate = fileNameFor(triggerTime, copy);
        if (!QFile::exists(dir + candidate))
            chosen = candidate;
    }
    if (chosen.isEmpty())
        return -1;
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed open, short
    // write or commit leaves no file under the chosen name.
    QSaveFile file(dir + chosen);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return -1;
    if (name)
        *name = chosen;
    return content.size();
}

} // namespace OscTriggerCapture
