#pragma once

// Per-graph data of the live display: the newest raw values of a signal as
// drawn on the analog plot, and a min/max-per-bucket copy of the whole record
// that the overview draws instead of every sample.

#include <QVector>

#include <functional>

// Keeps at most MaxBuckets buckets of equal key width; when the record grows
// past them the width doubles and neighbouring buckets merge, so the copy
// stays a few thousand points whatever the record's length.
class OscOverviewDecimator
{
public:
    static constexpr int MaxBuckets = 1024;
    static constexpr double FirstWidth = 0.01;   // seconds

    struct Bucket
    {
        qint64 index = 0;   // floor(key / width)
        double minKey = 0, minValue = 0, maxKey = 0, maxValue = 0;
        double lastKey = 0, lastValue = 0;   // the record's right end stays drawn
    };
    enum Change { Extended, Appended, Rebuilt };

    void clear();
    // Adds one sample; keys come in rising order.
    Change add(double key, double value);
    const QVector<Bucket> &buckets() const { return m_buckets; }
    double width() const { return m_width; }
    int size() const { return m_buckets.size(); }

    // The points of one bucket: its minimum and maximum in the order they
    // occurred (one point when they are the same sample), and for the newest
    // bucket its last sample as well, so that the record's right end is
    // drawn. At most two points per closed bucket keep a graph's line under
    // the plot's own per-pixel reduction, which would draw up to three
    // strokes per pixel column. Values pass through map.
    static void appendPoints(const Bucket &b, bool newest, const std::function<double(double)> &map,
                             QVector<double> *keys, QVector<double> *values);
    // Key of the last point appendPoints gives for a closed bucket.
    static double closedEnd(const Bucket &b) { return qMax(b.minKey, b.maxKey); }
    void allPoints(const std::function<double(double)> &map, QVector<double> *keys, QVector<double> *values) const;

private:
    void merge();

    double m_width = FirstWidth;
    QVector<Bucket> m_buckets;
};

// The newest raw values of one graph (keys and values), at most Capacity.
class OscTail
{
public:
    static constexpr int Capacity = 2400;

    void clear();
    void append(double key, double value);
    // Replaces the content with the newest Capacity entries of keys/values.
    void assign(const QVector<double> &keys, const QVector<double> &values);
    int size() const { return m_keys.size() - m_first; }
    double key(int i) const { return m_keys.at(m_first + i); }
    double value(int i) const { return m_values.at(m_first + i); }

private:
    QVector<double> m_keys, m_values;
    int m_first = 0;
};

struct OscLiveSeries
{
    OscTail tail;
    OscOverviewDecimator overview;
    void clear()
    {
        tail.clear();
        overview.clear();
    }
};
