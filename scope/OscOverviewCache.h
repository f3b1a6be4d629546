#pragma once

// The overview's live graphs drawn from one cached image.
//
// A long record turns every overview graph into a full-height envelope, and
// drawing those lines anew on each replot costs in proportion to their ink.
// The cache draws the graphs' lines once into an image laid out for a key
// span somewhat longer than the one shown; a replot then draws that image
// stretched onto the axis rectangle (never shrunk, so no column is lost),
// adds to it the lines of points that are new since the last replot, and
// draws each graph's last few points, which the live display still changes,
// straight onto the plot. Anything else that changes what the graphs draw
// (their data before those last points, pen, visibility, value range, the
// rectangle's size, or a key range the image does not cover at a stretch of
// at most MaxStretch) rebuilds the image.
//
// Only on the screen at one device pixel per pixel: exports and printing
// (QCustomPlot's no-caching and vectorized painter modes) and high-resolution
// buffers draw every graph with its own line drawing.

#include <qcustomplot.h>

#include <QImage>
#include <QPointer>
#include <QVector>

class OscOverviewCache;

// A graph that leaves its drawing on the screen to its plot's overview cache.
class OscOverviewGraph : public QCPGraph
{
    Q_OBJECT
public:
    OscOverviewGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void draw(QCPPainter *painter) override;

private:
    friend class OscOverviewCache;
    QPointer<OscOverviewCache> m_cache;
};

class OscOverviewCache : public QCPLayerable
{
    Q_OBJECT
public:
    // Image width in key units, as a multiple of the shown span at a rebuild.
    static constexpr double Headroom = 1.125;
    // Largest stretch of the image onto the plot before it is rebuilt.
    static constexpr double MaxStretch = 1.25;
    // Newest points of a graph drawn on each replot instead of cached.
    static constexpr int LivePoints = 4;
    // Pixels the image reaches past the axis rectangle on each side, so that
    // lines at its edges are cut by the plot's clip, not by the image.
    static constexpr int Margin = 8;

    // Draws the OscOverviewGraphs of plot whose key axis is keyAxis; sits on
    // layer (which should lie below the graphs' own).
    OscOverviewCache(QCustomPlot *plot, QCPAxis *keyAxis, const QString &layer);

    // The cache of plot, or null.
    static OscOverviewCache *of(QCustomPlot *plot);
    // True when the cache draws graph on this painter (the graph then draws nothing).
    bool takes(const QCPGraph *graph, const QCPPainter *painter) const;

    // Rebuilds of the image so far (tests, benchmarks).
    int rebuilds() const { return m_rebuilds; }
    // The next replot rebuilds the image.
    void invalidate() { m_valid = false; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;
    QRect clipRect() const override;

private:
    struct Entry
    {
        QCPGraph *graph = nullptr;   // compared, never dereferenced from here
        QPen pen;
        bool antialiased = false;
        QCPAxis *valueAxis = nullptr;
        QCPRange valueRange;
        bool valueReversed = false;
        QVector<QCPGraphData> cached;   // the points already in the image
    };

    bool drawsGraph(const QCPGraph *graph) const;
    bool antialiasedFor(const QCPGraph *graph) const;
    QList<QCPGraph *> graphsDrawn() const;
    bool stillValid(const QList<QCPGraph *> &graphs) const;
    void rebuild(const QList<QCPGraph *> &graphs, const QRect &clip);
    void extend();
    void drawInto(QCPPainter *painter, const Entry &e, const QCPGraphData *from, int count, bool onImage) const;

    QPointer<QCPAxis> m_keyAxis;
    QImage m_image;
    QVector<Entry> m_entries;
    QRect m_rect, m_imageClip;
    double m_key0 = 0.0, m_keySpan = 0.0;   // keys at the image's left edge and across its width
    bool m_valid = false;
    int m_rebuilds = 0;
};
