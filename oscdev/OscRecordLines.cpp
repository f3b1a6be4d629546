// Oscilloscope device: column names, record lines and PEBB lines of the
// recording file. A copy of the store that shares its samples is taken under
// the lock and the write position moves by exactly the samples it adds;
// formatting and writing happen after the lock is released.
#include "OscUnitDev.h"

#include <QMutexLocker>
#include <QTextStream>

namespace {

// Numbers with 6 significant digits; a prefixed text keeps its ".", any
// other gets a decimal comma.
QString valueText(const QVariant &v, const QString &prefix)
{
    QString text;
    switch (v.userType()) {
    case QMetaType::Int: {
        // Below a million an integer's six-digit text is its plain digits.
        const int n = v.toInt();
        text = n > -1000000 && n < 1000000 ? QString::number(n) : QString::number(double(n), 'g', 6);
        break;
    }
    case QMetaType::Double:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        text = QString::number(v.toDouble(), 'g', 6);
        break;
    default:
        text = v.toString();
    }
    if (!prefix.isEmpty())
        return prefix + text;
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void OscUnitDev::writeColumnNames(QTextStream *stream) const
{
    const QList<QStringList> rows = signalRowsCopy();
    for (const QStringList &row : rows)
        *stream << row.value(0) << ';';
}

void OscUnitDev::writeRecordLines(QTextStream *stream, int unitNumber)
{
    OscSamples part;   // shares the device's samples
    int first = 0;
    int end = 0;
    QStringList prefixes;
    {
        QMutexLocker locker(&lock);
        if (samples.isEmpty() || signalRows.size() != samples.columnCount() - 1)
            return;
        for (const QStringList &row : qAsConst(signalRows)) {
            if (row.size() < 8)
                return;
            prefixes.append(row.at(7) == QLatin1String("Y") ? QStringLiteral("F:") : QString());
        }
        const uint n = uint(samples.size());
        if (recordWriteIndex >= n) {
            recordWriteIndex = n;
            return;
        }
        part = samples;
        first = int(recordWriteIndex);
        end = int(n);
        recordWriteIndex = n;
    }
    const QString unit = QString::number(unitNumber);
    OscTimeTexts times;
    QString text;
    for (int i = first; i < end; ++i) {
        text += times.text(part.wallMs(i)) + QLatin1Char(';') + unit + QLatin1Char(';');
        for (int c = 1; c < part.columnCount(); ++c)
            text += valueText(part.value(c, i), prefixes.at(c - 1)) + QLatin1Char(';');
        text += QLatin1Char('\n');
    }
    *stream << text;
    stream->flush();
}

void OscUnitDev::writePebbRecordLines(QTextStream *stream)
{
    QVector<OscSamples> parts;   // share the device's samples
    int first = 0;
    int end = 0;
    QStringList prefixes;
    {
        QMutexLocker locker(&lock);
        if (pebbSamples.isEmpty() || samples.isEmpty())
            return;
        // Every PEBB writes the samples all of them hold, each sample once.
        uint n = uint(samples.size());
        for (const OscSamples &store : qAsConst(pebbSamples)) {
            if (store.columnCount() < 2 || store.columnCount() - 1 > activePebb.rows.size())
                return;
            n = qMin(n, uint(store.size()));
        }
        if (pebbWriteIndex >= n) {
            pebbWriteIndex = n;
            return;
        }
        parts = pebbSamples;
        first = int(pebbWriteIndex);
        end = int(n);
        for (const QStringList &row : qAsConst(activePebb.rows))
            prefixes.append(row.value(7) == QLatin1String("H") ? QStringLiteral("F:") : QString());
        pebbWriteIndex = n;
    }
    OscTimeTexts times;
    QString text;
    for (int i = first; i < end; ++i) {
        for (int p = 0; p < parts.size(); ++p) {
            const OscSamples &part = parts.at(p);
            text += times.text(part.wallMs(i)) + QStringLiteral(";PEBB") + QString::number(p + 1) + QLatin1Char(';');
            for (int c = 1; c < part.columnCount(); ++c)
                text += valueText(part.value(c, i), prefixes.at(c - 1)) + QLatin1Char(';');
            text += QLatin1Char('\n');
        }
    }
    *stream << text;
    stream->flush();
}
