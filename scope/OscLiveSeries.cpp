// Decimated overview copy and raw tail of one live graph.
#include "OscLiveSeries.h"

#include <cmath>

void OscOverviewDecimator::clear()
{
    m_width = FirstWidth;
    m_buckets.clear();
}

OscOverviewDecimator::Change OscOverviewDecimator::add(double key, double value)
{
    // floor sends negative keys to the lower bucket. With width 0.01, key 0.025 goes to bucket 2
    // and key -0.005 to bucket -1.
    const qint64 index = qint64(std::floor(key / m_width));
    // A key whose index is not past the last bucket's is folded into the last bucket.
    if (!m_buckets.isEmpty() && m_buckets.last().index >= index) {
        Bucket &b = m_buckets.last();
        if (value < b.minValue) {
            b.minValue = value;
            b.minKey = key;
        }
        if (value > b.maxValue) {
            b.maxValue = value;
            b.maxKey = key;
        }
        b.lastKey = key;
        b.lastValue = value;
        return Extended;
    }
    Bucket b;
    b.index = index;
    b.minKey = b.maxKey = b.lastKey = key;
    b.minValue = b.maxValue = b.lastValue = value;
    m_buckets.append(b);
    // Past MaxBuckets, merging repeats until the count fits. Rebuilt tells the caller that every
    // earlier bucket changed.
    if (m_buckets.size() <= MaxBuckets)
        return Appended;
    while (m_buckets.size() > MaxBuckets)
        merge();
    return Rebuilt;
}

// Doubles the width and halves each index with floor, so 4, 5 and 6 become 2, 2 and 3 and make two
// buckets. Buckets are compacted in place, and out never passes i, so no bucket is overwritten
// before it is read.
void OscOverviewDecimator::merge()
{
    m_width *= 2.0;
    int out = 0;
    for (int i = 0; i < m_buckets.size(); ++i) {
        Bucket b = m_buckets.at(i);
        b.index = qint64(std::floor(double(b.index) / 2.0));
        if (out > 0 && m_buckets.at(out - 1).index == b.index) {
            Bucket &into = m_buckets[out - 1];
            if (b.minValue < into.minValue) {
                into.minValue = b.minValue;
                into.minKey = b.minKey;
            }
            if (b.maxValue > into.maxValue) {
                into.maxValue = b.maxValue;
                into.maxKey = b.maxKey;
            }
            // Buckets are in rising key order, so the later one holds the newer last sample.
            into.lastKey = b.lastKey;
            into.lastValue = b.lastValue;
        } else {
            m_buckets[out++] = b;
        }
    }
    m_buckets.resize(out);
}

void OscOverviewDecimator::appendPoints(const Bucket &b, bool newest, const std::function<double(double)> &map,
                                        QVector<double> *keys, QVector<double> *values)
{
    // Keys decide the order. When minimum and maximum are the same sample, only one point is
    // added.
    const bool minFirst = b.minKey <= b.maxKey;
    const double k1 = minFirst ? b.minKey : b.maxKey, v1 = minFirst ? b.minValue : b.maxValue;
    const double k2 = minFirst ? b.maxKey : b.minKey, v2 = minFirst ? b.maxValue : b.minValue;
    keys->append(k1);
    values->append(map(v1));
    if (k2 != k1) {
        keys->append(k2);
        values->append(map(v2));
    }
    if (newest && b.lastKey > k2) {
        keys->append(b.lastKey);
        values->append(map(b.lastValue));
    }
}

void OscOverviewDecimator::allPoints(const std::function<double(double)> &map, QVector<double> *keys,
                                     QVector<double> *values) const
{
    // At most two points per bucket, plus the newest bucket's last sample.
    keys->reserve(keys->size() + 2 * m_buckets.size() + 1);
    values->reserve(values->size() + 2 * m_buckets.size() + 1);
    for (int i = 0; i < m_buckets.size(); ++i)
        appendPoints(m_buckets.at(i), i == m_buckets.size() - 1, map, keys, values);
}

void OscTail::clear()
{
    m_keys.clear();
    m_values.clear();
    m_first = 0;
}

void OscTail::append(double key, double value)
{
    m_keys.append(key);
    m_values.append(value);
    // Past Capacity the window moves forward by one, dropping the oldest entry.
    if (size() > Capacity)
        ++m_first;
    // Drop the dead front now and then rather than on every append.
    if (m_first >= Capacity) {
        m_keys.remove(0, m_first);
        m_values.remove(0, m_first);
        m_first = 0;
    }
}

void OscTail::assign(const QVector<double> &keys, const QVector<double> &values)
{
    const int n = qMin(keys.size(), values.size());
    // Extra entries in the longer vector are ignored. Example: 3000 pairs keep entries 600 to
    // 2999.
    const int from = qMax(0, n - Capacity);
    m_keys = keys.mid(from, n - from);
    m_values = values.mid(from, n - from);
    m_first = 0;
}
