// Oscilloscope device: whole curves for the plots. A copy of the store that
// shares its samples is taken under the lock and turned into keys, values and
// level texts after it is released, so the sampling worker waits only for
// that copy, however long the recording.
#include "OscUnitDev.h"

#include "ValueFetch.h"

#include <QMutexLocker>

#include <limits>

namespace {

// Samples first..end-1 of one column: copies of its store and of the record
// store (for the relative keys) that share the device's samples, so taking
// them under the lock costs no more than a few references.
struct ColumnCut
{
    OscSamples store;
    OscSamples keyStore;
    int column = 1;
    int first = 0;
    int end = 0;
    OscWordFormat format;
    bool digital = false;   // a message signal: one lane, high for a message other than 0

    int size() const { return qMax(0, end - first); }
    double timeKey(int i) const { return store.timeKey(first + i); }
    double key2(int i) const { return keyStore.xaxis2Key(first + i); }
    bool zero(int i) const { return store.isZeroFilled(first + i); }
    quint16 word(int i) const { return store.word(column, first + i); }
    QVariant value(int i) const { return zero(i) ? QVariant(0) : format.value(word(i)); }
    double number(int i) const
    {
        if (zero(i))
            return 0.0;
        switch (format.kind) {
        case OscWordFormat::ERegister:
            return Value_Fetch::registerToValue(word(i));
        case OscWordFormat::Signed:
            return double(qint16(word(i)));
        case OscWordFormat::Unsigned:
            return double(word(i));
        case OscWordFormat::BitText:
            break;
        }
        return 0.0;   // a bit text is no number
    }
    QString level(int i) const
    {
        if (!digital)
            return value(i).toString();
        if (zero(i))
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
    c.store = store;
    c.keyStore = keyStore;
    c.column = column;
    c.first = first;
    c.end = end;
    c.format = store.format(column);
    return c;
}

template<typename T>
void reserveMore(QVector<T> *v, int n)
{
    v->reserve(v->size() + n);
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
    reserveMore(xaxis2Keys, c.size());
    reserveMore(levels, c.size());
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.key2(i));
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
    reserveMore(xaxis2Keys, c.size());
    reserveMore(timeKeys, c.size());
    reserveMore(values, c.size());
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.key2(i));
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
    reserveMore(timeKeys, c.size());
    reserveMore(xaxis2Keys, c.size());
    reserveMore(values, c.size());
    for (int i = 0; i < c.size(); ++i) {
        timeKeys->append(c.timeKey(i));
        xaxis2Keys->append(c.key2(i));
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
    reserveMore(xaxis2Keys, c.size());
    reserveMore(timeKeys, c.size());
    reserveMore(levels, c.size());
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.key2(i));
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
    reserveMore(xaxis2Keys, c.size());
    reserveMore(timeKeys, c.size());
    reserveMore(values, c.size());
    for (int i = 0; i < c.size(); ++i) {
        xaxis2Keys->append(c.key2(i));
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
