// QCustomPlot 2.1 behind the plot calls of the oscilloscope pages: tickers
// that keep a fixed step, grids, layers and the guards on steps and ranges.

#include "PlotAdapter.h"

#include <QDebug>
#include <cmath>

namespace {

// A ticker that either finds its own step or uses the one it was given; one
// instance per axis, so the step it holds is that axis's step.
class StepHolder
{
public:
    virtual ~StepHolder() = default;
    bool fixedStep = false;
    double step = 1.0;
};

// More ticks than this in the visible range come from a step far too small
// for the range (a zoomed-out window with a stale step): the automatic step
// is used instead rather than building millions of ticks.
constexpr double kMaxTicks = 2000.0;

template <class Base>
class SteppedTicker : public Base, public StepHolder
{
protected:
    double getTickStep(const QCPRange &range) override
    {
        if (fixedStep && range.size() / step <= kMaxTicks)
            return step;
        return Base::getTickStep(range);
    }
};

using ValueTicker = SteppedTicker<QCPAxisTicker>;
using DateTimeTicker = SteppedTicker<QCPAxisTickerDateTime>;

StepHolder *holderOf(const QCPAxis *axis)
{
    return dynamic_cast<StepHolder *>(axis->ticker().data());
}

// The axis's step holder, installing a value ticker when the axis has
// none of ours yet.
StepHolder *ensureHolder(QCPAxis *axis)
{
    if (StepHolder *h = holderOf(axis))
        return h;
    QSharedPointer<ValueTicker> ticker(new ValueTicker);
    axis->setTicker(ticker);
    return ticker.data();
}

} // namespace

namespace VxPlot {

void setColor(QCustomPlot *plot, const QColor &colour)
{
    plot->setBackground(QBrush(colour));
}

void setRangeDragAxes(QCustomPlot *plot, QCPAxis *horizontal, QCPAxis *vertical)
{
    plot->axisRect()->setRangeDragAxes(horizontal, vertical);
}

void replot(QCustomPlot *plot)
{
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void replotNow(QCustomPlot *plot)
{
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

void setGrid(QCPAxis *axis, bool shown)
{
    axis->grid()->setVisible(shown);
}

void setSubGrid(QCPAxis *axis, bool shown)
{
    axis->grid()->setSubGridVisible(shown);
}

void setGridPen(QCPAxis *axis, const QPen &pen)
{
    axis->grid()->setPen(pen);
}

void setSubGridPen(QCPAxis *axis, const QPen &pen)
{
    axis->grid()->setSubGridPen(pen);
}

bool gridShown(const QCPAxis *axis)
{
    return axis->grid()->visible();
}

void setDateTimeLabels(QCPAxis *axis, const QString &format)
{
    QSharedPointer<DateTimeTicker> ticker(new DateTimeTicker);
    if (const StepHolder *old = holderOf(axis)) {
        ticker->fixedStep = old->fixedStep;
        ticker->step = old->step;
    }
    ticker->setDateTimeFormat(format);
    axis->setTicker(ticker);
}

bool hasDateTimeLabels(const QCPAxis *axis)
{
    return !axis->ticker().dynamicCast<QCPAxisTickerDateTime>().isNull();
}

void setAutoTickStep(QCPAxis *axis, bool automatic)
{
    ensureHolder(axis)->fixedStep = !automatic;
}

bool autoTickStep(const QCPAxis *axis)
{
    const StepHolder *h = holderOf(axis);
    return !h || !h->fixedStep;
}

void setTickStep(QCPAxis *axis, double step)
{
    StepHolder *h = ensureHolder(axis);
    if (!std::isfinite(step) || step <= 0) {
        qWarning() << "Plot: tick step" << step << "refused, keeping" << h->step;
        return;
    }
    h->step = step;
}

double tickStep(const QCPAxis *axis)
{
    const StepHolder *h = holderOf(axis);
    return h ? h->step : 1.0;
}

void setRange(QCPAxis *axis, double lower, double upper)
{
    if (!std::isfinite(lower) || !std::isfinite(upper)) {
        qWarning() << "Plot: range" << lower << upper << "refused, keeping" << axis->range().lower
                   << axis->range().upper;
        return;
    }
    if (!QCPRange::validRange(lower, upper) && std::fabs(upper - lower) <= QCPRange::minRange) {
        const double centre = (lower + upper) / 2;
        const double half = hasDateTimeLabels(axis) ? 1.0 : 0.5;
        qWarning() << "Plot: empty range at" << centre << "widened by" << half << "each way";
        lower = centre - half;
        upper = centre + half;
    }
    if (!QCPRange::validRange(lower, upper)) {
        qWarning() << "Plot: range" << lower << upper << "refused, keeping" << axis->range().lower
                   << axis->range().upper;
        return;
    }
    axis->setRange(lower, upper);
}

QCPGraph *graphAt(QCustomPlot *plot, int index)
{
    if (index < 0 || index >= plot->graphCount())
        return nullptr;
    return plot->graph(index);
}

bool addLayerOnTop(QCustomPlot *plot, const QString &name)
{
    return plot->addLayer(name, plot->layer(plot->layerCount() - 1), QCustomPlot::limAbove);
}

} // namespace VxPlot
