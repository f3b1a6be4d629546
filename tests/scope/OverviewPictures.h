#pragma once

// The overview plot's picture on the screen (its live graphs drawn through
// the cache) against its export (every graph drawing itself).

#include <qcustomplot.h>

#include <QDir>
#include <QImage>
#include <QSet>

#include <climits>
#include <utility>

namespace OverviewPictures {

// Replots plot; what the screen shows and what an export shows.
inline std::pair<QImage, QImage> screenAndExport(QCustomPlot *plot)
{
    plot->replot(QCustomPlot::rpImmediateRefresh);
    const QImage screen = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage exported = plot->toPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    return {screen, exported};
}

// Outside area no graph colour may differ (tick labels may: the screen
// draws them from cached pixmaps). Inside it a stretched image moves line
// pixels by a column and changes the fine pattern inside a dense envelope
// (and so which grid pixels show through), so there each graph colour is
// compared by the rows it covers in each column: the span in one picture
// must lie within the spans of the same colour in the other's neighbouring
// columns, a row either way. The area's first two and last two columns are
// left out: the first sample lies on the edge, where the clip cuts the first
// pixels of its line, and the stretch moves that cut by a fraction of a
// column. Returns the columns (or pixels, outside area) that fail.
inline int differences(const QImage &a, const QImage &b, const QRect &area, const QSet<QRgb> &colours)
{
    int failed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!area.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                failed += colours.contains(a.pixel(x, y)) || colours.contains(b.pixel(x, y));
    struct Span
    {
        int top = INT_MAX, bottom = -1;
    };
    const auto spans = [&](const QImage &image, QRgb colour) {
        QVector<Span> columns(image.width());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == colour) {
                    columns[x].top = qMin(columns[x].top, y);
                    columns[x].bottom = qMax(columns[x].bottom, y);
                }
        return columns;
    };
    for (QRgb colour : colours) {
        const QVector<Span> sa = spans(a, colour), sb = spans(b, colour);
        for (const auto &[one, other] : {std::make_pair(&sa, &sb), std::make_pair(&sb, &sa)})
            for (int x = area.left() + 2; x < area.right() - 1; ++x) {
                const Span s = one->at(x);
                if (s.bottom < 0)
                    continue;
                Span near;
                for (int c = x - 1; c <= x + 1; ++c) {
                    near.top = qMin(near.top, other->at(c).top);
                    near.bottom = qMax(near.bottom, other->at(c).bottom);
                }
                failed += near.bottom < 0 || s.top < near.top - 1 || s.bottom > near.bottom + 1;
            }
    }
    return failed;
}

// Replots plot and compares its screen picture with its export by the
// colours of its graphs; on a difference both pictures are saved under name
// in the temporary folder. Returns the differences.
inline int screenAgainstExport(QCustomPlot *plot, const QString &name)
{
    const auto [screen, exported] = screenAndExport(plot);
    if (screen.size() != exported.size())
        return -1;
    QSet<QRgb> colours;
    for (int g = 0; g < plot->graphCount(); ++g)
        colours << plot->graph(g)->pen().color().rgb();
    const int failed = differences(screen, exported, plot->axisRect()->rect(), colours);
    if (failed > 0) {
        const QString base = QDir::temp().filePath(QStringLiteral("overview-%1-%2.png").arg(name));
        screen.save(base.arg(QStringLiteral("screen")));
        exported.save(base.arg(QStringLiteral("export")));
        qWarning("%s: pictures in %s", qPrintable(name), qPrintable(base));
    }
    return failed;
}

} // namespace OverviewPictures
