// Oscilloscope device: whole curves for the plots. The raw words of one
// column are copied under the lock and turned into keys, values and level
// texts after it is released, so the sampling worker waits only for a copy.
#include "OscUnitDev.h"

#include "ValueFetch.h"

#include <QMutexLocker>

#include <limits>

namespace {

// Samples first..end-1 of one column: its store's stamps and words, and the
// relative keys of the record store.
struct ColumnCut
{
    OscWordFormat format;
    bool digital = false;   // a message signal: one lane, high for a message other than 0
    QVector<qint64> wallMs;
    QVector<double> keys2;
    QVector<quint16> words;
    QVector<quint8> zero;

    int size() const { return keys2.size(); }
    double timeKey(int i) const { return double(wallMs.at(i) / 1000); }
    QVariant value(int i) const { return zero.at(i) ? QVariant(0) : format.value(words.at(i)); }
    double number(int i) const
    {
        if (zero.at(i))
            return 0.0;
        switch (format.kind) {
        case OscWordFormat::ERegister:
            return Value_Fetch::registerToValue(words.at(i));
        case OscWordFormat::Signed:
            return double(qint16(words.at(i)));
        case OscWordFormat::Unsigned:
            return double(words.at(i));
        case OscWordFormat::BitText:
            break;
        }
        return 0.0;   // a bit text is no number
    }
    QString level(int i) const
    {
        if (!digital)
            return value(i).toString();
        if (zero.at(i))
            return QStringLiteral("L");
        const QVariant v = value(i);
        qint64 n = 0;
        if (v.type() == QVariant::Double)
            n = qRound64(v.toDouble());
        else
            n = v.toLongLong();   // a text that is no integer reads 0
        return n != 0 ? QStringLiteral("H") : QStringLiteral("L");
    }
};

// With the device's lock held. column >= 1 of store; keys from the record store.
ColumnCut cut(const OscSamples &store, const OscSamples &keyStore, int column, int first, int end)
{
    ColumnCut c;
    c.format = store.format(column);
    const int n = qMax(0, end - first);
    c.wallMs.reserve(n);
    c.keys2.reserve(n);
    c.words.reserve(n);
    c.zero.reserve(n);
    for (int i = first; i < end; ++i) {
        c.wallMs.append(store.wallMs(i));
        c.keys2.append(keyStore.xaxis2Key(i));
        c.words.append(store.word(column, i));
        c.zero.append(store.isZeroFilled(i) ? 1 : 0);
    }
    return c;
}

} // namespace

void OscUnitDev::curveValues(int row, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                             QVector<double> *values) const
{
    curveValuesRange(row, 0, std::numeric_limits<int>::max(), timeKeys, xaxis2Keys, values);
}

void OscUnitDev::curveData(int row, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                           QVector<QString> *levels) const
{
    curveDataRange(row, 0, std::numeric_limits<int>::max(), timeKeys, xaxis2Keys, levels);
}

void OscUnitDev::curveDataInWindow(int row, QVector<double> *xaxis2Keys, QVector<QString> *levels, int first,
                                   int end) const
{
    ColumnCut c;
    {
        QMutexLocker locker(&lock);
        const int n = samples.size();
        if (n == 0 || row < 0 || row + 1 >= samples.columnCount() || first < 0 || first >= n || end >= n)
            return;
        c = cut(samples, samples, row + 1, first, end);
        c.digital = row < signalRows.size() && signalRows.at(row).size() >= 8
                    && signalRows.at(row).at(7) != QLatin1String("N");
    }
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.keys2.at(i));
        levels->append(c.level(i));
    }
}

void OscUnitDev::fillDisplayLists(int pebb, int row, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                                  QVector<double> *values) const
{
    ColumnCut c;
    {
        QMutexLocker locker(&lock);
        if (samples.isEmpty() || pebb < 0 || pebb >= pebbSamples.size())
            return;
        const OscSamples &store = pebbSamples.at(pebb);
        if (row < 0 || row + 1 >= store.columnCount())
            return;
        c = cut(store, samples, row + 1, 0, qMin(samples.size(), store.size()));
    }
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.keys2.at(i));
        timeKeys->append(c.timeKey(i));
        values->append(c.number(i));
    }
}

void OscUnitDev::curveValuesRange(int row, int first, int end, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                                  QVector<double> *values) const
{
    ColumnCut c;
    {
        QMutexLocker locker(&lock);
        if (samples.isEmpty() || row < 0 || row + 1 >= samples.columnCount())
            return;
        first = qBound(0, first, samples.size());
        end = qBound(first, end, samples.size());
        c = cut(samples, samples, row + 1, first, end);
    }
    for (int i = 0; i < c.size(); ++i) {
        timeKeys->append(c.timeKey(i));
        xaxis2Keys->append(c.keys2.at(i));
        values->append(c.number(i));
    }
}

void OscUnitDev::curveDataRange(int row, int first, int end, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                                QVector<QString> *levels) const
{
    ColumnCut c;
    {
        QMutexLocker locker(&lock);
        if (samples.isEmpty() || row < 0 || row + 1 >= samples.columnCount())
            return;
        first = qBound(0, first, samples.size());
        end = qBound(first, end, samples.size());
        c = cut(samples, samples, row + 1, first, end);
        c.digital = row < signalRows.size() && signalRows.at(row).size() >= 8
                    && signalRows.at(row).at(7) != QLatin1String("N");
    }
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.keys2.at(i));
        timeKeys->append(c.timeKey(i));
        levels->append(c.level(i));
    }
}

void OscUnitDev::fillDisplayListsRange(int pebb, int row, int first, int end, QVector<double> *timeKeys,
                                       QVector<double> *xaxis2Keys, QVector<double> *values) const
{
    ColumnCut c;
    {
        QMutexLocker locker(&lock);
        if (samples.isEmpty() || pebb < 0 || pebb >= pebbSamples.size())
            return;
        const OscSamples &store = pebbSamples.at(pebb);
        if (row < 0 || row + 1 >= store.columnCount())
            return;
        const int n = qMin(samples.size(), store.size());
        first = qBound(0, first, n);
        end = qBound(first, end, n);
        c = cut(store, samples, row + 1, first, end);
    }
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.keys2.at(i));
        timeKeys->append(c.timeKey(i));
        values->append(c.number(i));
    }
}

// Relative keys rise with the sample index within a recording.
int OscUnitDev::lowerIndexOfKey(double key) const
{
    QMutexLocker locker(&lock);
    int lo = 0, hi = samples.size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (samples.xaxis2Key(mid) < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int OscUnitDev::upperIndexOfKey(double key) const
{
    QMutexLocker locker(&lock);
    int lo = 0, hi = samples.size();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (samples.xaxis2Key(mid) <= key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}
