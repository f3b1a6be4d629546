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
    // A message signal's lane: high when the stored value read as an integer
    // (a double rounded) is not 0; a bit text is no integer and reads 0.
    bool isHigh(quint16 word) const
    {
        switch (format.kind) {
        case OscWordFormat::ERegister:
            return qRound64(Value_Fetch::registerToValue(word)) != 0;
        case OscWordFormat::Signed:
        case OscWordFormat::Unsigned:
            return word != 0;
        case OscWordFormat::BitText:
            break;
        }
        return false;
    }
    QString level(quint16 word, bool zero) const
    {
        if (!digital)
            return zero ? QVariant(0).toString() : format.value(word).toString();
        return !zero && isHigh(word) ? QStringLiteral("H") : QStringLiteral("L");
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

// Room for n more values at the end of v; null for no vector.
double *grow(QVector<double> *v, int n)
{
    if (!v || n <= 0)
        return nullptr;
    const int old = v->size();
    v->resize(old + n);
    return v->data() + old;
}

void appendTimeKeys(const ColumnCut &c, QVector<double> *to)
{
    if (double *p = grow(to, c.size()))
        c.store.readTimeKeys(c.first, c.end, p);
}

void appendXaxis2Keys(const ColumnCut &c, QVector<double> *to)
{
    if (double *p = grow(to, c.size()))
        c.keyStore.readXaxis2Keys(c.first, c.end, p);
}

void appendNumbers(const ColumnCut &c, QVector<double> *to)
{
    if (double *p = grow(to, c.size()))
        c.store.readNumbers(c.column, c.first, c.end, p);
}

// A signal holds few distinct words for long stretches (a message number, a
// bit word), so a text is made once per word and then shared: a small cache
// indexed by the word's bits that make the text.
void appendLevels(const ColumnCut &c, QVector<QString> *to)
{
    if (!to || c.size() <= 0)
        return;
    to->reserve(to->size() + c.size());
    if (c.digital) {
        // "H" and "L" are static texts: sharing them counts no references.
        const QString high = QStringLiteral("H"), low = QStringLiteral("L");
        c.store.forEachWord(c.column, c.first, c.end, [&](quint16 word, bool zero) {
            to->append(!zero && c.isHigh(word) ? high : low);
        });
        return;
    }
    constexpr int kSlots = 256;
    const quint16 keyMask = c.format.kind == OscWordFormat::BitText ? c.format.mask : quint16(0xFFFF);
    QVector<QString> texts(kSlots);
    QVector<int> keys(kSlots, -1);
    QString zeroText;
    c.store.forEachWord(c.column, c.first, c.end, [&](quint16 word, bool zero) {
        if (zero) {
            if (zeroText.isNull())
                zeroText = c.level(0, true);
            to->append(zeroText);
            return;
        }
        const quint16 key = word & keyMask;
        const int slot = (key ^ (key >> 8)) & (kSlots - 1);
        if (keys.at(slot) != key) {
            keys[slot] = key;
            texts[slot] = c.level(word, false);
        }
        to->append(texts.at(slot));
    });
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
    appendXaxis2Keys(c, xaxis2Keys);
    appendLevels(c, levels);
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
    appendXaxis2Keys(c, xaxis2Keys);
    appendTimeKeys(c, timeKeys);
    appendNumbers(c, values);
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
    appendTimeKeys(c, timeKeys);
    appendXaxis2Keys(c, xaxis2Keys);
    appendNumbers(c, values);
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
    appendXaxis2Keys(c, xaxis2Keys);
    appendTimeKeys(c, timeKeys);
    appendLevels(c, levels);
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
    appendXaxis2Keys(c, xaxis2Keys);
    appendTimeKeys(c, timeKeys);
    appendNumbers(c, values);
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
