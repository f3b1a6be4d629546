// Cached drawing of the overview's live graphs.
#include "OscOverviewCache.h"

#include <cmath>
#include <cstring>

OscOverviewGraph::OscOverviewGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPGraph(keyAxis, valueAxis), m_cache(OscOverviewCache::of(keyAxis ? keyAxis->parentPlot() : nullptr))
{
}

void OscOverviewGraph::draw(QCPPainter *painter)
{
    // When the cache draws this graph from its image, the graph's own drawing is skipped.
    if (m_cache && m_cache->takes(this, painter))
        return;
    QCPGraph::draw(painter);
}

OscOverviewCache::OscOverviewCache(QCustomPlot *plot, QCPAxis *keyAxis, const QString &layer)
    : QCPLayerable(plot, layer), m_keyAxis(keyAxis)
{
}

// Returns the first OscOverviewCache found on any layer of the plot, or null.
OscOverviewCache *OscOverviewCache::of(QCustomPlot *plot)
{
    if (!plot)
        return nullptr;
    for (int i = 0; i < plot->layerCount(); ++i)
        for (QCPLayerable *child : plot->layer(i)->children())
            if (auto *cache = qobject_cast<OscOverviewCache *>(child))
                return cache;
    return nullptr;
}

namespace {

// The screen's paint buffers; exports and prints paint with their own modes.
bool screenPainter(const QCPPainter *painter)
{
    // Vectorized or non-caching painters, as used by exports and prints, leave the graphs to draw
    // themselves.
    if (!painter || painter->modes() & (QCPPainter::pmVectorized | QCPPainter::pmNoCaching))
        return false;
    // High-resolution buffers keep the graphs' own drawing.
    const QPaintDevice *device = painter->device();
    // Only pixmap or image devices at a device pixel ratio of exactly 1 qualify.
    return device && (device->devType() == QInternal::Pixmap || device->devType() == QInternal::Image)
           && device->devicePixelRatioF() == 1.0;
}

bool linearAxis(const QCPAxis *axis, Qt::Orientation orientation)
{
    return axis && axis->orientation() == orientation && axis->scaleType() == QCPAxis::stLinear;
}

} // namespace

// Only graphs that are plain lines qualify: no scatter, brush or selection. The key axis must be
// linear, horizontal and not reversed, and the value axis linear and vertical in the same axis
// rect. Any other graph draws itself.
bool OscOverviewCache::drawsGraph(const QCPGraph *graph) const
{
    const auto *own = qobject_cast<const OscOverviewGraph *>(graph);
    if (!own || own->m_cache != this || !m_keyAxis || graph->keyAxis() != m_keyAxis)
        return false;
    const QCPAxis *valueAxis = graph->valueAxis();
    return linearAxis(m_keyAxis, Qt::Horizontal) && !m_keyAxis->rangeReversed()
           && linearAxis(valueAxis, Qt::Vertical) && valueAxis->axisRect() == m_keyAxis->axisRect()
           && graph->lineStyle() == QCPGraph::lsLine && graph->scatterStyle().isNone()
           && graph->brush().style() == Qt::NoBrush && graph->selection().isEmpty();
}

bool OscOverviewCache::takes(const QCPGraph *graph, const QCPPainter *painter) const
{
    return realVisibility() && screenPainter(painter) && drawsGraph(graph);
}

// A plot-wide off setting beats a plot-wide on setting, which beats the graph's own setting.
bool OscOverviewCache::antialiasedFor(const QCPGraph *graph) const
{
    if (mParentPlot->notAntialiasedElements().testFlag(QCP::aePlottables))
        return false;
    if (mParentPlot->antialiasedElements().testFlag(QCP::aePlottables))
        return true;
    return graph->antialiased();
}

QList<QCPGraph *> OscOverviewCache::graphsDrawn() const
{
    QList<QCPGraph *> graphs;
    for (int i = 0; i < mParentPlot->graphCount(); ++i) {
        QCPGraph *graph = mParentPlot->graph(i);
        if (graph->realVisibility() && drawsGraph(graph))
            graphs << graph;
    }
    return graphs;
}

void OscOverviewCache::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    // The cache sets antialiasing per graph in drawInto.
    painter->setAntialiasing(false);
}

QRect OscOverviewCache::clipRect() const
{
    return m_keyAxis ? m_keyAxis->axisRect()->rect() : QCPLayerable::clipRect();
}

// The image is reused only when the axis rect, the list of graphs and each graph's pen,
// antialiasing, value axis, range and direction are all unchanged.
bool OscOverviewCache::stillValid(const QList<QCPGraph *> &graphs) const
{
    if (!m_valid || m_rect != m_keyAxis->axisRect()->rect() || graphs.size() != m_entries.size())
        return false;
    const QCPRange keys = m_keyAxis->range();
    // The visible keys must lie inside the cached span, and that span may be at most MaxStretch
    // times the visible size. Zooming in further rebuilds the image, so it is never stretched too
    // far.
    if (keys.lower < m_key0 || keys.upper > m_key0 + m_keySpan || m_keySpan > keys.size() * MaxStretch)
        return false;
    for (int i = 0; i < graphs.size(); ++i) {
        const QCPGraph *graph = graphs.at(i);
        const Entry &e = m_entries.at(i);
        if (graph != e.graph || graph->pen() != e.pen || antialiasedFor(graph) != e.antialiased
            || graph->valueAxis() != e.valueAxis || graph->valueAxis()->range() != e.valueRange
            || graph->valueAxis()->rangeReversed() != e.valueReversed)
            return false;
        const QCPGraphDataContainer &data = *graph->data();
        if (data.size() < e.cached.size())
            return false;
        // The cached points are compared byte for byte with the start of the current data. Any
        // change there, such as points removed from the front, forces a rebuild.
        if (!e.cached.isEmpty()
            && std::memcmp(&*data.constBegin(), e.cached.constData(), size_t(e.cached.size()) * sizeof(QCPGraphData)))
            return false;
    }
    return true;
}

// On the image, keys map linearly from m_key0 with a Margin offset. On the plot, the key axis
// places them directly. Values always go through the value axis and are shifted into image rows
// when drawn on the image.
void OscOverviewCache::drawInto(QCPPainter *painter, const Entry &e, const QCPGraphData *from, int count,
                                bool onImage) const
{
    // Fewer than two points make no line.
    if (count < 2)
        return;
    QVector<QPointF> points(count);
    const double scale = m_rect.width() / m_keySpan;
    for (int i = 0; i < count; ++i) {
        const double x = onImage ? Margin + (from[i].key - m_key0) * scale : m_keyAxis->coordToPixel(from[i].key);
        double y = e.valueAxis->coordToPixel(from[i].value);
        if (onImage)
            y += Margin - m_rect.top();
        points[i] = QPointF(x, y);
    }
    painter->setAntialiasing(e.antialiased);
    painter->setPen(e.pen);
    painter->setBrush(Qt::NoBrush);
    // A point that is not a number (or infinite) leaves a gap, as in the graph's own drawing.
    int start = 0;
    for (int i = 0; i < count; ++i) {
        // Each segment before a non-finite point is drawn by itself, and the point is skipped.
        if (!std::isfinite(points.at(i).y()) || std::isnan(points.at(i).x())) {
            painter->drawPolyline(points.constData() + start, i - start);
            start = i + 1;
        }
    }
    painter->drawPolyline(points.constData() + start, count - start);
}

void OscOverviewCache::rebuild(const QList<QCPGraph *> &graphs, const QRect &clip)
{
    const QCPRange keys = m_keyAxis->range();
    m_rect = m_keyAxis->axisRect()->rect();
    m_key0 = keys.lower;
    // The span is the visible range times Headroom, leaving room for the record to grow before the
    // image needs rebuilding.
    m_keySpan = keys.size() * Headroom;
    // The image covers the axis rect plus Margin on every side.
    m_image = QImage(m_rect.size() + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    // The plot's clip on the left, top and bottom, where it meets the image
    // unstretched: a line cut there is drawn as the graph would draw it.
    m_imageClip = QRect(Margin + clip.left() - m_rect.left(), Margin + clip.top() - m_rect.top(),
                        m_image.width() - (Margin + clip.left() - m_rect.left()), clip.height());
    m_entries.clear();
    m_entries.reserve(graphs.size());
    QCPPainter painter(&m_image);
    painter.setClipRect(m_imageClip);
    for (QCPGraph *graph : graphs) {
        Entry e;
        e.graph = graph;
        e.pen = graph->pen();
        e.antialiased = antialiasedFor(graph);
        e.valueAxis = graph->valueAxis();
        e.valueRange = e.valueAxis->range();
        e.valueReversed = e.valueAxis->rangeReversed();
        const QCPGraphDataContainer &data = *graph->data();
        // The newest LivePoints points stay out of the image, because the live display may still
        // change them. draw paints them directly.
        const int n = qMax(0, data.size() - LivePoints);
        if (n > 0) {
            drawInto(&painter, e, &*data.constBegin(), n, true);
            e.cached = QVector<QCPGraphData>(data.constBegin(), data.constBegin() + n);
        }
        m_entries.append(e);
    }
    m_valid = true;
    ++m_rebuilds;
}

void OscOverviewCache::extend()
{
    QScopedPointer<QCPPainter> painter;
    for (Entry &e : m_entries) {
        const QCPGraphDataContainer &data = *e.graph->data();
        // With LivePoints or fewer points, n is at most 0 and nothing new has settled.
        const int n = data.size() - LivePoints, have = e.cached.size();
        if (n <= have)
            continue;
        if (!painter) {
            painter.reset(new QCPPainter(&m_image));
            painter->setClipRect(m_imageClip);
        }
        // Drawing starts from the last point already on the image, so the joining segment is drawn
        // too.
        const int from = qMax(0, have - 1);
        drawInto(painter.data(), e, &*data.constBegin() + from, n - from, true);
        e.cached.append(QVector<QCPGraphData>(data.constBegin() + have, data.constBegin() + n));
    }
}

void OscOverviewCache::draw(QCPPainter *painter)
{
    // These checks come before any cache state is touched.
    if (!m_keyAxis || !screenPainter(painter) || m_keyAxis->range().size() <= 0)
        return;
    const QList<QCPGraph *> graphs = graphsDrawn();
    if (graphs.isEmpty()) {
        // An empty list drops the cache, so the next draw rebuilds it.
        m_valid = false;
        m_entries.clear();
        return;
    }
    if (stillValid(graphs))
        extend();
    else
        rebuild(graphs, painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : clipRect());

    // The screen's buffers ask for high-quality antialiasing, which the raster
    // engine takes for antialiasing whatever the graphs ask; the image and the
    // newest points are drawn as the graphs ask, like an export.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter->setRenderHint(QPainter::HighQualityAntialiasing, false);
    QT_WARNING_POP
    // The image stretched (nearest pixel) so that its keys fall where the axis puts them.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double x0 = m_keyAxis->coordToPixel(m_key0), x1 = m_keyAxis->coordToPixel(m_key0 + m_keySpan);
    // Example: an axis rect 800 wide with x0 = 100 and x1 = 1300 gives a stretch of 1.5. The image
    // is then drawn 1.5 times wider, starting at 100 - 1.5 * Margin.
    const double stretch = (x1 - x0) / m_rect.width();
    const QRectF target(x0 - Margin * stretch, m_rect.top() - Margin, m_image.width() * stretch, m_image.height());
    painter->drawImage(target, m_image, QRectF(m_image.rect()));

    // The newest points, which the live display may still change, straight onto the plot.
    for (const Entry &e : qAsConst(m_entries)) {
        const QCPGraphDataContainer &data = *e.graph->data();
        // The live part starts at the last cached point so that its line joins the image.
        const int from = qMax(0, e.cached.size() - 1);
        drawInto(painter, e, &*data.constBegin() + from, data.size() - from, false);
    }
}
