// PEBB signals in the plots: selecting, recolouring, removing and rescaling
// a PEBB signal of the PEBB view, on the side the page shows (connected
// units or a loaded recording).

#include "OscilloscopeWidget.h"

#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "PebbView.h"
#include "PlotAdapter.h"

#include <QDebug>

namespace {

// Gives each PEBB signal an analog graph key of the form "PEBB:<pebb>:<row>". On the live side the
// keys sit in analogGraphList, whose positions are graph indices, and the curve comes from the
// PEBB device; the values also seed analogSeries. On the recording side the keys sit in
// fileAnalogGraphList, the graph index is fileGraphBase() plus the position, and the curve comes
// from Loadparameters. Each slot first ignores a view that speaks for the other side, and select
// and remove ask that view to restore its row. The analog and overview plots show values scaled by
// the signal's min and max, while analogSeries keeps the raw values.
QString pebbKey(int pebb, int row)
{
    return QStringLiteral("PEBB:%1:%2").arg(pebb).arg(row);
}

} // namespace

int OscilloscopeWidget::fileGraphBase()
{
    // The recording's graphs follow every live graph, hidden or not.
    recountLiveGraphs();
    // Counted just before use, since live graphs may have been added or removed.
    return liveAnalogGraphCount;
}

bool OscilloscopeWidget::pebbSignalFromOtherSide() const
{
    // Each view speaks for its own side: the live view may still be open
    // while a recording is loaded, and the file view while units are shown.
    const QObject *from = sender();
    const QObject *shown = fileLoaded ? static_cast<QObject *>(filePebbView.get()) : livePebbView.get();
    // Example: with a recording loaded, a signal from the live view returns true; a direct call
    // with no PEBB view as sender returns false.
    return from && (from == livePebbView.get() || from == filePebbView.get()) && from != shown;
}

void OscilloscopeWidget::pebbCurve(int pebb, int row, QVector<double> *timeKeys, QVector<double> *keys,
                                   QVector<double> *values) const
{
    if (fileLoaded) {
        if (mpLoadparameters)
            mpLoadparameters->PEBBCurveData(pebb, row, timeKeys, keys, values);
    } else if (const OscUnitDev *device = vxOscPebbDevice()) {
        device->fillDisplayLists(pebb, row, timeKeys, keys, values);   // a copy under the device's lock
    }
    // Keys and values are cut to their shared length, e.g. 100 keys and 98 values give 98 of each;
    // timeKeys keep their length.
    const int n = qMin(keys->size(), values->size());
    keys->resize(n);
    values->resize(n);
}

void OscilloscopeWidget::setPebbGraphData(int graph, QVector<double> keys, const QVector<double> &values,
                                          double min, double max)
{
    const QVector<double> mapped = VxOscScaling(min, max, values);
    for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot}) {
        if (QCPGraph *g = VxPlot::graphAt(plot, graph)) {
            g->data()->clear();
            // An empty curve leaves the graph cleared; the keys are handed over as already sorted.
            if (!keys.isEmpty() && !mapped.isEmpty())
                g->setData(keys, mapped, true);
        }
    }
    // The live display goes on from these values.
    if (!fileLoaded && graph < analogSeries.size()) {
        // The series keeps the raw values, so live drawing can continue from them.
        OscLiveSeries &series = analogSeries[graph];
        series.clear();
        series.tail.assign(keys, values);
        for (int i = 0; i < keys.size(); ++i)
            series.overview.add(keys.at(i), values.at(i));
    }
}

void OscilloscopeWidget::vxUISlotPEBBSignalSelected(int pebb, int row, QString name, QColor colour, double min,
                                                    double max)
{
    auto *view = qobject_cast<PebbView *>(sender());
    // Refusing logs the reason and tells the sending view to restore the row.
    const auto refuse = [&](const char *why) {
        qDebug() << "PEBB signal" << pebb << row << "not shown:" << why;
        if (view)
            view->restoreRow(pebb, row, false);
    };
    if (pebbSignalFromOtherSide())
        return refuse("its view is not the one of the side shown");
    const QString key = pebbKey(pebb, row);
    const QString range = rangeText(min, max);
    QVector<double> timeKeys, keys, values;
    int graph = -1;
    if (!fileLoaded) {
        OscUnitDev *device = vxOscPebbDevice();
        if (!device)
            return refuse("no PEBB unit");
        if (analogGraphList.contains(key))
            return;   // shown already; never a second graph
        pebbCurve(pebb, row, &timeKeys, &keys, &values);
        // A negative index means no graph was added; the key is then not recorded on the device.
        graph = vxOscAddAnalogGraph(key, range, colour);
        if (graph < 0)
            return;
        if (!device->selectedAnalogKeys.contains(key))
            device->appendSelected2(key);
        fileGraphOffset = analogGraphList.size();
    } else {
        pebbCurve(pebb, row, &timeKeys, &keys, &values);
        if (timeKeys.isEmpty() || keys.isEmpty() || values.isEmpty())
            return refuse("the recording holds no samples of it");
        if (fileAnalogGraphList.contains(key))
            return;
        fileAnalogGraphList.append(key);
        fileAnalogRangeList.append(range);
        if (!zoomSelected) {
            const double t0 = timeKeys.first(), tn = timeKeys.last(), a0 = keys.first(), an = keys.last();
            // The analog plot opens on the first 10 x units of the signal, e.g. 100..110 for time
            // keys 100..160, while the overview spans 100..160 with a tick every 6.
            analogXMin = t0;
            analogXMax = t0 + 10;
            analogX2Min = a0;
            analogX2Max = a0 + 10;
            for (QCPAxis *axis : {mpAnalogPlot->xAxis, mpAnalogPlot->xAxis2}) {
                VxPlot::setAutoTickStep(axis, false);
                VxPlot::setTickStep(axis, 1.0);
            }
            VxPlot::setRange(mpAnalogPlot->xAxis, analogXMin, analogXMax);
            VxPlot::setRange(mpAnalogPlot->xAxis2, analogX2Min, analogX2Max);
            VxPlot::setRange(mpOverviewPlot->xAxis, t0, tn);
            VxPlot::setRange(mpOverviewPlot->xAxis2, a0, an);
            for (QCPAxis *axis : {mpOverviewPlot->xAxis, mpOverviewPlot->xAxis2}) {
                axis->setTicks(true);
                VxPlot::setTickStep(axis, (tn - t0) / 10);
            }
        }
        QPen pen(colour);
        pen.setWidth(penWidth);
        // The new graph is appended after every existing graph, live or recording.
        graph = mpAnalogPlot->graphCount();
        mpAnalogPlot->addGraph(mpAnalogPlot->xAxis2, mpAnalogPlot->yAxis2)->setPen(pen);
        mpOverviewPlot->addGraph(mpOverviewPlot->xAxis2, mpOverviewPlot->yAxis)->setPen(pen);
    }
    if (QCPGraph *g = VxPlot::graphAt(mpAnalogPlot, graph))
        g->setName(QStringLiteral("PEBB") + QString::number(pebb) + QLatin1Char(':') + name);
    setPebbGraphData(graph, keys, values, min, max);
    if (zoomSelected)
        if (QCPGraph *g = VxPlot::graphAt(mpAnalogPlot, graph)) {
            // While zoomed, only samples inside the current secondary x range are kept.
            g->data()->removeAfter(analogX2Max);
            g->data()->removeBefore(analogX2Min);
        }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}

void OscilloscopeWidget::vxUISlotPEBBSignalColorChanged(int pebb, int row, QColor colour)
{
    qDebug() << "SIGNAL COLOR CHANGED SLOT CALLED";
    if (pebbSignalFromOtherSide())
        return;
    const QString key = pebbKey(pebb, row);
    QPen pen(colour);
    pen.setWidth(penWidth);
    const QStringList &keys = fileLoaded ? fileAnalogGraphList : analogGraphList;
    const int k = keys.indexOf(key);
    if (k < 0)
        return;
    // The graph index is found the same way as in selection: the list position alone on the live
    // side, offset by fileGraphBase() on the recording side.
    const int graph = fileLoaded ? fileGraphBase() + k : k;
    for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot})
        if (QCPGraph *g = VxPlot::graphAt(plot, graph))
            g->setPen(pen);
    // Live labels follow the graph order, so position k is this signal's label.
    if (!fileLoaded && k < analogLabelItems.size())
        analogLabelItems.at(k)->setColor(pen.color());
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}

void OscilloscopeWidget::vxUISlotPEBBSignalRemoved(int pebb, int row)
{
    auto *view = qobject_cast<PebbView *>(sender());
    // A removal from the other side's view puts the row back as selected.
    if (pebbSignalFromOtherSide()) {
        if (view)
            view->restoreRow(pebb, row, true);
        return;
    }
    const QString key = pebbKey(pebb, row);
    if (!fileLoaded) {
        if (!analogGraphList.contains(key))
            return;
        if (OscUnitDev *device = vxOscPebbDevice())
            device->selectedAnalogKeys.removeOne(key);
        vxOscRemoveAnalogGraph(key);
        // The recording's graphs start again right after the remaining live graphs.
        fileGraphOffset = analogGraphList.size();
        return;
    }
    const int k = fileAnalogGraphList.indexOf(key);
    const int graph = fileGraphBase() + k;
    if (k < 0 || mpAnalogPlot->graphCount() <= graph)
        return;
    for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot})
        if (QCPGraph *g = VxPlot::graphAt(plot, graph))
            plot->removeGraph(g);
    fileAnalogGraphList.removeAt(k);
    if (k < fileAnalogRangeList.size())
        fileAnalogRangeList.removeAt(k);
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}

void OscilloscopeWidget::vxUISlotPebbMinMaxChange(int pebb, int row, int min, int max)
{
    if (pebbSignalFromOtherSide())
        return;
    const QString key = pebbKey(pebb, row);
    // E.g. min 0 and max 100 give "0:100", the same form the range lists hold.
    const QString range = QString::number(min) + QLatin1Char(':') + QString::number(max);
    QStringList &keys = fileLoaded ? fileAnalogGraphList : analogGraphList;
    QStringList &ranges = fileLoaded ? fileAnalogRangeList : analogRangeList;
    const int k = keys.indexOf(key);
    if (k < 0 || k >= ranges.size())
        return;
    ranges[k] = range;
    QVector<double> timeKeys, curveKeys, values;
    // The curve is read again and redrawn with the new scaling.
    pebbCurve(pebb, row, &timeKeys, &curveKeys, &values);
    setPebbGraphData(fileLoaded ? fileGraphBase() + k : k, curveKeys, values, min, max);
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}
