// The oscilloscope page's cursor read-outs: the name and value of the graph
// under the pointer on the analog and digital plots, drawn on a layer of
// their own that is replotted alone and only when the text changed.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "PlotAdapter.h"

#include <QDebug>
#include <QMouseEvent>

namespace {

// Graphs farther than this many pixels from the pointer are never hit; because it also seeds the
// best distance and the test is strict, a graph exactly five pixels away is a miss.
constexpr double kHitPixels = 5.0;
// Indexed by pebbInterface, so only 0, 1 and 2 are valid indices; the caller checks that range
// before using it.
const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};

// The graph of first..end-1 nearest to point within the hit distance (the
// lower index of two equally near), or null.
QCPGraph *hitGraph(QCustomPlot *plot, int first, int end, const QPointF &point)
{
    QCPGraph *best = nullptr;
    double bestDistance = kHitPixels;
    for (int i = qMax(0, first); i < end && i < plot->graphCount(); ++i) {
        QCPGraph *g = plot->graph(i);
        if (!g->visible())
            continue;
        // selectTest gives a negative value when the graph cannot be hit at this point, and such
        // values are skipped.
        const double distance = g->selectTest(point, false, nullptr);
        if (distance >= 0 && distance < bestDistance) {
            best = g;
            bestDistance = distance;
        }
    }
    return best;
}

// Linear search over the plot's graphs, giving -1 when the graph is not on this plot.
int graphIndex(QCustomPlot *plot, QCPGraph *graph)
{
    for (int i = 0; i < plot->graphCount(); ++i)
        if (plot->graph(i) == graph)
            return i;
    return -1;
}

} // namespace

// Anchors the text by the axis rect's quadrant so it extends towards the centre. For example, a
// pointer right of and below the centre gives AlignRight|AlignBottom, which places the text above
// and to the left of the pointer.
Qt::Alignment OscilloscopeWidget::vxOscCursorAlignment(const QPoint &pointer, const QRect &axisRect)
{
    const QPoint c = axisRect.center();
    const Qt::Alignment h = pointer.x() >= c.x() ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment v = pointer.y() >= c.y() ? Qt::AlignBottom : Qt::AlignTop;
    return h | v;
}

void OscilloscopeWidget::showCursorText(QCustomPlot *plot, QCPItemText *item, QCPGraph *graph, const QPoint &pointer,
                                        const QString &text)
{
    // Each plot keeps its own last-drawn state; any plot other than the analog one uses the
    // digital state.
    CursorShown &shown = plot == mpAnalogPlot ? analogCursorShown : digitalCursorShown;
    CursorShown now;
    now.visible = graph != nullptr;
    if (graph) {
        now.text = text;
        now.pointer = pointer;
        now.colour = graph->pen().color();
    }
    // When both the old and new states are hidden, text, position and colour are ignored, so
    // repeated misses cost no replot.
    if (now.visible == shown.visible && (!now.visible || (now.text == shown.text && now.pointer == shown.pointer
                                                           && now.colour == shown.colour)))
        return;   // nothing changes on the screen
    shown = now;
    item->setVisible(now.visible);
    if (now.visible) {
        // The key is converted through xAxis2, matching the conversion the handlers use for their
        // key lookups.
        item->position->setCoords(plot->xAxis2->pixelToCoord(pointer.x()), plot->yAxis->pixelToCoord(pointer.y()));
        item->setPositionAlignment(vxOscCursorAlignment(pointer, plot->axisRect()->rect()));
        item->setColor(now.colour);
        item->setText(text);
    }
    ++cursorReplots;
    // Replotting only the item's layer leaves the graphs undrawn; the whole plot is replotted only
    // when the item has no layer.
    if (item->layer())
        item->layer()->replot();
    else
        VxPlot::replot(plot);
}

int OscilloscopeWidget::nearestIndexOfDevice(const OscUnitDev *device, double key) const
{
    // Devices without samples give -1 without calling nearestSampleIndex, and callers treat that
    // as no value.
    return device->sampleCount() > 0 ? nearestSampleIndex(device, key, nullptr) : -1;
}

void OscilloscopeWidget::vxUISlotDisplayGraphValue(QMouseEvent *event)
{
    const QPoint pointer = event->pos();
    QCustomPlot *plot = mpAnalogPlot;
    QCPGraph *graph = nullptr;
    QString text;
    // Requiring no more graphs than list entries keeps any index found by graphIndex inside
    // analogGraphList.
    if (!fileLoaded && !analogGraphList.isEmpty() && plot->graphCount() <= analogGraphList.size()) {
        graph = hitGraph(plot, 0, plot->graphCount(), pointer);
        const int i = graph ? graphIndex(plot, graph) : -1;
        const double key = plot->xAxis2->pixelToCoord(pointer.x());
        // Entries are colon-separated. The third field, plus one, is the column passed to the
        // value lookups.
        const QStringList f = i >= 0 ? analogGraphList.at(i).split(QLatin1Char(':')) : QStringList();
        double value = 0.0;
        bool known = f.size() >= 3;
        if (known && f.at(0) == QLatin1String("PEBB")) {
            // PEBB values come from the device chosen by pebbInterface and pebbUnitIndex; the
            // entry's second field is then the store number, not a unit.
            const OscUnitDev *device = pebbInterface >= 0 && pebbInterface < 3
                                           ? vxOscDeviceAt(QLatin1String(kInterfaces[pebbInterface]), pebbUnitIndex)
                                           : nullptr;
            const int pebb = f.at(1).toInt();
            const int index = device ? nearestIndexOfDevice(device, key) : -1;
            // Both the store number and the sample index are bounded by that store's own counts.
            known = device && index >= 0 && pebb >= 0 && pebb < device->pebbStoreCount()
                    && index < device->pebbSampleCount(pebb);
            if (known)
                value = device->pebbStoredValue(pebb, f.at(2).toInt() + 1, index).toDouble();
        } else if (known) {
            const OscUnitDev *device = vxOscDeviceAt(f.at(0), f.at(1).toInt());
            const int index = device ? nearestIndexOfDevice(device, key) : -1;
            known = index >= 0;
            if (known)
                value = device->storedValue(f.at(2).toInt() + 1, index).toDouble();
        }
        // Any failed lookup clears the graph, so the read-out is hidden even with the pointer on a
        // curve.
        if (!known)
            graph = nullptr;
        else
            text = graph->name() + QLatin1Char(':') + QString::number(value, 'g', 6);
    } else if (fileLoaded) {
        // With a file loaded, only graphs after the live ones are hit-tested, and fileCursorText
        // both builds the text and decides whether anything is shown.
        graph = hitGraph(plot, liveAnalogGraphCount, plot->graphCount(), pointer);
        if (!fileCursorText(false, graph, plot->xAxis2->pixelToCoord(pointer.x()), &text))
            graph = nullptr;
    }
    showCursorText(plot, mpAnalogCursorText, graph, pointer, text);
}

void OscilloscopeWidget::vxUISlotDisplayDigitalGraphValue(QMouseEvent *event)
{
    const QPoint pointer = event->pos();
    QCustomPlot *plot = mpDigitalPlot;
    QCPGraph *graph = nullptr;
    QString text;
    if (!fileLoaded && !digitalGraphList.isEmpty()) {
        // Only the first liveDigitalGraphCount graphs belong to live digital signals.
        graph = hitGraph(plot, 0, qMin(plot->graphCount(), liveDigitalGraphCount), pointer);
        const int index = graph ? graphIndex(plot, graph) : -1;
        // The signal whose lanes hold the graph; none past the last lane.
        int entry = -1, lanesBefore = 0;
        // The last field of each entry is its lane count, and the loop accumulates these counts.
        // For example, with lane counts 1 and 8, graph index 5 falls past entry 0 (lanesBefore
        // becomes 1) and lands in entry 1, because 5 < 9.
        for (int e = 0; index >= 0 && e < digitalGraphList.size(); ++e) {
            const int lanes = digitalGraphList.at(e).section(QLatin1Char(':'), -1).toInt();
            if (index < lanesBefore + lanes) {
                entry = e;
                break;
            }
            lanesBefore += lanes;
        }
        const QStringList f = entry >= 0 ? digitalGraphList.at(entry).split(QLatin1Char(':')) : QStringList();
        // Digital entries need at least four fields; the third field is the signal row.
        const OscUnitDev *device = f.size() >= 4 ? vxOscDeviceAt(f.at(0), f.at(1).toInt()) : nullptr;
        const double key = plot->xAxis2->pixelToCoord(pointer.x());
        const int sample = device ? nearestIndexOfDevice(device, key) : -1;
        if (sample < 0) {
            graph = nullptr;
        } else {
            const int row = f.at(2).toInt();
            QString value;
            if (device->isDigitalSignal(row) && device->signalRow(row).value(7) == QLatin1String("Y")) {
                value = device->convertOne(row, sample);   // a message signal: its text
            } else {
                // The lane's level by the rule the lanes are drawn with.
                QVector<QString> levels;
                // A one-sample range yields the levels of just the sample under the pointer.
                device->curveDataRange(row, sample, sample + 1, nullptr, nullptr, &levels);
                if (!levels.isEmpty())
                    value = vxOscLaneIsHigh(levels.first(), index - lanesBefore) ? QStringLiteral("H")
                                                                                 : QStringLiteral("L");
            }
            text = value.isEmpty() ? QString() : graph->name() + QLatin1Char(':') + value;
        }
    } else if (fileLoaded) {
        // File-mode digital graphs follow the live ones, as on the analog plot.
        graph = hitGraph(plot, liveDigitalGraphCount, plot->graphCount(), pointer);
        if (!fileCursorText(true, graph, plot->xAxis2->pixelToCoord(pointer.x()), &text))
            graph = nullptr;
    }
    showCursorText(plot, mpDigitalCursorText, graph, pointer, text);
}
