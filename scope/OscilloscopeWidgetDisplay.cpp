// The oscilloscope page's live display: each sample message appends its
// points and marks its plots; one page timer replots what is marked, with
// the overview on a schedule that thins out as the record grows.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "OscilloscopeForm.h"
#include "PlotAdapter.h"
#include "VxClock.h"

#include <QComboBox>
#include <QDebug>
#include <QStandardItemModel>
#include <QTimer>

#include <cmath>

namespace {

// Index i names the interface of list i in findDevice; these texts are what keys carry in their
// first field and what legendModelOf compares against.
const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};

// Overview graph g of a live signal: it draws the decimated copy (at most two
// points per bucket), so QCustomPlot's own per-pixel reduction is off; on a
// narrow plot it would add points (up to four per pixel column).
QCPGraph *liveOverviewGraph(QCustomPlot *plot, int g)
{
    // A null graph is passed back as is, so every caller checks the result before use.
    QCPGraph *graph = VxPlot::graphAt(plot, g);
    if (graph)
        graph->setAdaptiveSampling(false);
    return graph;
}

// Drops the graph's oldest points so that at most the newest keep remain.
void keepNewest(QCPGraph *graph, int keep)
{
    // removeBefore drops the points whose key is below the key at position count - keep. For
    // example, with 10 points and keep 8, the key of point 2 is taken, so points 0 and 1 go and
    // eight remain.
    const int count = graph->dataCount();
    if (count > keep)
        graph->data()->removeBefore((graph->data()->constBegin() + (count - keep))->key);
}

} // namespace

// ------------------------------------------------------------- mapping

double OscilloscopeWidget::VxOscScaling1(double min, double max, double value)
{
    // A range without width draws the signal at the middle of its band.
    if (!(max != min) || !std::isfinite(max - min))
        return 2.5;
    // The range maps onto 0..5, and values outside it land outside that band. For example, min 0,
    // max 200 and value 50 give 1.25, and value 250 gives 6.25. A NaN bound fails the isfinite
    // test and also gives 2.5.
    return 5.0 * (value - min) / (max - min);
}

// The vector is taken by value, so the copy is scaled in place and returned while the caller's
// values stay unscaled.
QVector<double> OscilloscopeWidget::VxOscScaling(double min, double max, QVector<double> values)
{
    for (double &v : values)
        v = VxOscScaling1(min, max, v);
    return values;
}

// Only one bound moves per call, and the max side is tested first. The step may not reach the
// value: with max 100 and value 130, the step is trunc(26) = 26, so max becomes 126. Later samples
// keep widening the range. A value of 3 gives trunc(0.6) = 0, raised to 1. The return value tells
// the caller whether the range changed.
bool OscilloscopeWidget::vxOscGrowRange(double value, double *min, double *max)
{
    // The bound moves a fifth of the value, and at least 1, toward it.
    const double step = qMax(1.0, std::trunc(std::fabs(value * 20.0 / 100.0)));
    if (value > *max) {
        *max += step;
        return true;
    }
    if (value < *min) {
        *min -= step;
        return true;
    }
    return false;
}

// ---------------------------------------------------------- the message

bool OscilloscopeWidget::findDevice(quint64 serial, QString *interfaceText, int *index, OscUnitDev **device) const
{
    // The lists are searched in the order RS232, RS485, TCPIP, and the first unit with the serial
    // wins. Null entries are skipped. The out-parameters are written only when a match is found.
    const QList<OscUnitDev *> *lists[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
    for (int i = 0; i < 3; ++i) {
        for (int u = 0; u < lists[i]->size(); ++u) {
            OscUnitDev *d = lists[i]->at(u);
            if (d && d->serial() == serial) {
                *interfaceText = QLatin1String(kInterfaces[i]);
                *index = u;
                *device = d;
                return true;
            }
        }
    }
    return false;
}

// Any other text, such as a PEBB key's first field, yields null, and callers test for it.
QStandardItemModel *OscilloscopeWidget::legendModelOf(const QString &interfaceText) const
{
    if (interfaceText == QLatin1String("RS232"))
        return mpRs232LegendModel;
    if (interfaceText == QLatin1String("RS485"))
        return mpRs485LegendModel;
    if (interfaceText == QLatin1String("TCPIP"))
        return mpTcpIpLegendModel;
    return nullptr;
}

// Built once per serial and then returned from the cache on every later call. For example, rows
// analog, non-analog, non-analog, analog give [-1, 0, 1, -1]. Here non-analog row 2 is the second
// non-analog entry, so its raw value is rawValues[1].
const QVector<int> &OscilloscopeWidget::nonAnalogRowsBefore(OscUnitDev *device)
{
    auto it = nonAnalogRows.find(device->serial());
    if (it == nonAnalogRows.end()) {
        // Entry r: non-analog rows before row r, or -1 when row r is analog.
        QVector<int> before;
        int seen = 0;
        for (const QStringList &row : device->signalRowsCopy()) {
            // A row with fewer than 8 fields counts as analog.
            const bool nonAnalog = row.size() >= 8 && row.at(7) != QLatin1String("N");
            before.append(nonAnalog ? seen++ : -1);
        }
        it = nonAnalogRows.insert(device->serial(), before);
    }
    return it.value();
}

// A message passes two gates: its unit must still be listed, and its generation must match the
// unit's current recording. It then either feeds the raw copies (while paused) or updates the
// legend, the PEBB view and both plots.
void OscilloscopeWidget::vxOscSendSelectedlistForDisplay(const OscSampleMessage &message)
{
    QString iface;
    int unitIndex = -1;
    OscUnitDev *device = nullptr;
    if (!findDevice(message.deviceSerial, &iface, &unitIndex, &device)) {
        qDebug() << "Sample of a unit that is gone: dropped";
        return;
    }
    if (message.generation != device->recordingGeneration()) {
        qDebug() << "Sample of an earlier recording: dropped";
        return;
    }
    // Only messages that pass both gates are counted.
    ++messagesHandled;

    // Neither the legend nor the plots change and no dirty flag is set, so nothing is replotted
    // while paused.
    if (isPaused) {
        // Nothing is drawn; the raw copies keep up, so that resume is quick.
        for (const QString &key : device->selectedAnalogKeys) {
            double value = 0;
            // analogGraphList and analogSeries share the index g.
            const int g = analogGraphList.indexOf(key);
            if (g >= 0 && g < analogSeries.size() && analogValue(key, message, iface, unitIndex, device, &value)) {
                analogSeries[g].tail.append(message.xaxis2Key, value);
                analogSeries[g].overview.add(message.xaxis2Key, value);
            }
        }
    } else {
        showLegendValues(message, iface, unitIndex, device);
        if (device->isPebbEnabled())
            emit vxOscSigLivePebbValues(device->pebbTypeTextsCopy(), device->pebbBuildTextsCopy(),
                                        message.pebbValues);
        drawAnalog(message, iface, unitIndex, device);
        drawDigital(message, iface, unitIndex, device);
    }
    // Timing is kept whether or not the page is paused.
    sampleTiming();
    // The last messages of a stopped recording arrive after the timer stopped.
    if (!mpDisplayTimer->isActive())
        vxOscDisplayTick();
}

// A key is "interface:unit:row" for the sending unit's own signals or "PEBB:pebb:row" for PEBB
// values. For example, "RS485:2:7" from RS485 unit 2 reads valueTexts[7]. Keys of another unit
// return false. Text that does not parse, or is not finite, gives 0 but still returns true, so a
// point at 0 is drawn.
bool OscilloscopeWidget::analogValue(const QString &key, const OscSampleMessage &message, const QString &iface,
                                     int unitIndex, OscUnitDev *device, double *value) const
{
    const QStringList f = key.split(QLatin1Char(':'));
    if (f.size() < 3)
        return false;
    const int row = f.at(2).toInt();
    QString text;
    if (f.at(0) == iface && f.at(1).toInt() == unitIndex) {
        if (row < 0 || row >= message.valueTexts.size())
            return false;
        text = message.valueTexts.at(row);
    } else if (f.at(0) == QLatin1String("PEBB") && device->isPebbEnabled()) {
        const int pebb = f.at(1).toInt();
        if (pebb < 0 || pebb >= message.pebbValues.size() || row < 0 || row >= message.pebbValues.at(pebb).size())
            return false;
        text = message.pebbValues.at(pebb).at(row);
    } else {
        return false;
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    *value = ok && std::isfinite(v) ? v : 0.0;
    return true;
}

// Column 3 of each signal row receives the value. When column 4 holds a unit text, the value is
// formatted with a prefix for it. The loop stops at the first row the legend does not have.
void OscilloscopeWidget::showLegendValues(const OscSampleMessage &message, const QString &iface, int unitIndex,
                                          OscUnitDev *)
{
    QStandardItemModel *model = legendModelOf(iface);
    const QModelIndex unit = model ? model->index(unitIndex, 0) : QModelIndex();
    if (!unit.isValid())
        return;
    for (int r = 0; r < message.valueTexts.size(); ++r) {
        const QModelIndex cell = model->index(r, 3, unit);
        if (!cell.isValid())
            break;
        const QString unitText = model->index(r, 4, unit).data().toString();
        const QString &value = message.valueTexts.at(r);
        model->setData(cell, unitText.isEmpty() ? value : vxOscFormatValueWithPrefix(unitText, value), Qt::EditRole);
    }
}

// Plotted points are stored already scaled, so after a range change both graphs are rebuilt from
// the unscaled tail and the decimated copy.
void OscilloscopeWidget::redrawAnalogGraph(int g, double min, double max)
{
    const OscLiveSeries &s = analogSeries.at(g);
    if (QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, g)) {
        QVector<double> keys, values;
        keys.reserve(s.tail.size());
        values.reserve(s.tail.size());
        for (int i = 0; i < s.tail.size(); ++i) {
            keys.append(s.tail.key(i));
            values.append(VxOscScaling1(min, max, s.tail.value(i)));
        }
        graph->data()->clear();
        graph->setData(keys, values, true);
    }
    if (QCPGraph *graph = liveOverviewGraph(mpOverviewPlot, g)) {
        QVector<double> keys, values;
        s.overview.allPoints([&](double v) { return VxOscScaling1(min, max, v); }, &keys, &values);
        graph->data()->clear();
        graph->setData(keys, values, true);
    }
}

// A Rebuilt change redraws the whole overview. Otherwise only the newest bucket is replaced.
void OscilloscopeWidget::appendOverviewPoint(int g, OscOverviewDecimator::Change change, double min, double max)
{
    QCPGraph *graph = liveOverviewGraph(mpOverviewPlot, g);
    if (!graph)
        return;
    const OscOverviewDecimator &d = analogSeries.at(g).overview;
    const auto map = [&](double v) { return VxOscScaling1(min, max, v); };
    QVector<double> keys, values;
    if (change == OscOverviewDecimator::Rebuilt) {
        d.allPoints(map, &keys, &values);
        graph->data()->clear();
        graph->setData(keys, values, true);
        return;
    }
    // The newest bucket is drawn again; the one before it, closed now or
    // already, keeps only its minimum and maximum.
    const int n = d.size();
    // removeAfter drops the points keyed above the given key, which removes the earlier drawing of
    // the newest bucket. With fewer than two buckets the graph is emptied and drawn from the last
    // bucket alone.
    if (n >= 2)
        graph->data()->removeAfter(OscOverviewDecimator::closedEnd(d.buckets().at(n - 2)));
    else
        graph->data()->clear();
    OscOverviewDecimator::appendPoints(d.buckets().last(), true, map, &keys, &values);
    graph->addData(keys, values, true);
}

// yAxisSignalList maps a combo position to a legend row number stored as text. The signal is the
// Y-axis signal only when the interface, the unit row and that row all match.
bool OscilloscopeWidget::isYAxisSignal(const QString &iface, int unitIndex, int row) const
{
    const int comboIndex = ui->speedComboBox->currentIndex();
    return lastTreeInterface == iface && unitTreeIndex.row() == unitIndex && comboIndex >= 0
           && comboIndex < yAxisSignalList.size() && yAxisSignalList.at(comboIndex).toInt() == row;
}

void OscilloscopeWidget::drawAnalog(const OscSampleMessage &message, const QString &iface, int unitIndex,
                                    OscUnitDev *device)
{
    // Nothing is drawn and no dirty flag is set when there is no graph or no selected analog
    // signal.
    if (analogGraphList.isEmpty() || device->selectedAnalogKeys.isEmpty())
        return;
    QStandardItemModel *legend = legendModelOf(iface);
    const QModelIndex unitItem = legend ? legend->index(unitIndex, 0) : QModelIndex();
    bool updated = false;
    for (const QString &key : device->selectedAnalogKeys) {
        const int g = analogGraphList.indexOf(key);
        QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, g);
        // g indexes the graph and all three per-graph lists. A key missing from any of them is
        // skipped, including a key not found, where g is -1.
        if (!graph || g >= analogRangeList.size() || g >= analogLabelItems.size() || g >= analogSeries.size())
            continue;
        double value = 0;
        if (!analogValue(key, message, iface, unitIndex, device, &value))
            continue;
        // analogValue has already succeeded, so the key has at least three fields.
        const QStringList f = key.split(QLatin1Char(':'));
        // PEBB keys are never own, so they never auto-scale, and their label text comes from
        // pebbValues.
        const bool own = f.at(0) == iface;
        const int row = f.at(2).toInt();
        // Ranges are stored as "min:max", for example "0:100".
        double min = analogRangeList.at(g).section(QLatin1Char(':'), 0, 0).toDouble();
        double max = analogRangeList.at(g).section(QLatin1Char(':'), 1, 1).toDouble();

        OscLiveSeries &series = analogSeries[g];
        series.tail.append(message.xaxis2Key, value);
        const OscOverviewDecimator::Change change = series.overview.add(message.xaxis2Key, value);

        // A signal auto-scales when column 0 of its legend row holds "A".
        const bool autoScaled = own && unitItem.isValid()
                                && legend->index(row, 0, unitItem).data().toString() == QLatin1String("A");
        const double oldMax = max;
        if (autoScaled && vxOscGrowRange(value, &min, &max)) {
            // Bounds are stored as whole numbers. For example, with "0:100" and value 130, the
            // entry becomes "0:126" and legend column 6 shows "126".
            analogRangeList[g] = QString::number(min, 'f', 0) + QLatin1Char(':') + QString::number(max, 'f', 0);
            // Comparing with oldMax tells which bound moved: column 6 holds the max and column 5
            // the min.
            const bool above = max != oldMax;
            const QModelIndex cell = legend->index(row, above ? 6 : 5, unitItem);
            if (cell.isValid())
                legend->setData(cell, QString::number(above ? max : min, 'f', 0), Qt::EditRole);
            // When this is the Y-axis signal, both plots take the new range, and the digital plot
            // is marked for a replot.
            if (isYAxisSignal(iface, unitIndex, row)) {
                VxPlot::setRange(mpAnalogPlot->yAxis, min, max);
                VxPlot::setRange(mpDigitalPlot->yAxis, min, max);
                digitalDirty = true;
            }
            // The new range changes every stored point, so the graph is rebuilt rather than
            // appended to.
            redrawAnalogGraph(g, min, max);
        } else {
            // The graph is trimmed to OscTail::Capacity before the append, so it holds at most one
            // point more.
            keepNewest(graph, OscTail::Capacity);
            graph->addData(message.xaxis2Key, VxOscScaling1(min, max, value));
            appendOverviewPoint(g, change, min, max);
        }

        QCPItemText *label = analogLabelItems.at(g);
        // The label shows the raw text. For PEBB keys, f.at(1) is the PEBB index, whose bounds
        // analogValue has checked.
        label->setText(own ? message.valueTexts.at(row) : message.pebbValues.at(f.at(1).toInt()).at(row));
        label->setPositionAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->position->setCoords(message.xaxis2Key, VxOscScaling1(min, max, value));
        updated = true;
    }
    if (!updated)
        return;

    // The zero line spans the visible xAxis2 range at scaled 0, which is the range's minimum.
    const QCPRange shown = mpAnalogPlot->xAxis2->range();
    mpAnalogZeroLine->start->setCoords(shown.lower, 0);
    mpAnalogZeroLine->end->setCoords(shown.upper, 0);
    // The analog window ends at the newest sample and spans timeSpan. The overview runs from the
    // record's first sample to the newest one.
    analogXMax = message.timeKey;
    analogX2Max = message.xaxis2Key;
    analogXMin = analogXMax - timeSpan;
    analogX2Min = analogX2Max - timeSpan;
    overviewXMin = message.firstTimeKey;
    overviewXMax = analogXMax;
    overviewX2Min = message.firstXaxis2Key;
    overviewX2Max = analogX2Max;
    setWindow(mpAnalogPlot, analogXMin, analogXMax, analogX2Min, analogX2Max);
    setWindow(mpOverviewPlot, overviewXMin, overviewXMax, overviewX2Min, overviewX2Max);
    // The plots are only marked here; vxOscDisplayTick does the replot.
    analogDirty = true;
    overviewDirty = true;
}

// Each axis gets ten tick intervals. For example, 40..50 gives a step of 1.0.
void OscilloscopeWidget::setWindow(QCustomPlot *plot, double xMin, double xMax, double x2Min, double x2Max)
{
    // A window without width (the first sample of the overview) keeps the
    // axes as they are.
    if (xMax > xMin) {
        VxPlot::setTickStep(plot->xAxis, (xMax - xMin) / 10.0);
        VxPlot::setRange(plot->xAxis, xMin, xMax);
    }
    if (x2Max > x2Min) {
        VxPlot::setTickStep(plot->xAxis2, (x2Max - x2Min) / 10.0);
        VxPlot::setRange(plot->xAxis2, x2Min, x2Max);
    }
}

void OscilloscopeWidget::drawDigital(const OscSampleMessage &message, const QString &iface, int unitIndex,
                                     OscUnitDev *device)
{
    if (digitalGraphList.isEmpty() || device->selectedDigitalKeys.isEmpty())
        return;
    bool updated = false;
    for (const QString &key : device->selectedDigitalKeys) {
        // The entry must name exactly this key. The lanes drawn below run from graphStartIndex to
        // graphEndIndex.
        const int e = vxOscGetGraphStartIndex(digitalGraphList, key);
        if (e < 0 || digitalGraphList.at(e) != key)
            continue;
        const QStringList f = key.split(QLatin1Char(':'));
        // Digital keys carry a fourth field, and only the sending unit's own keys are drawn.
        if (f.size() < 4 || f.at(0) != iface || f.at(1).toInt() != unitIndex)
            continue;
        const int row = f.at(2).toInt();
        if (graphEndIndex > mpDigitalPlot->graphCount() || graphEndIndex > digitalLabelItems.size()
            || e >= digitalLaneNameList.size() || row < 0)
            continue;
        QString level;
        // Non-analog rows take the raw value at their non-analog position, where nonzero means H
        // and zero means L. Analog-flagged rows use the value text.
        const QVector<int> &before = nonAnalogRowsBefore(device);
        if (row < before.size() && before.at(row) >= 0) {
            const int m = before.at(row);
            if (m < message.rawValues.size())
                level = message.rawValues.at(m).toInt() != 0 ? QStringLiteral("H") : QStringLiteral("L");
        } else if (row < message.valueTexts.size()) {
            level = message.valueTexts.at(row);
        }
        const QStringList &names = digitalLaneNameList.at(e);
        // A high lane sits at the top of its band, (G + 1) * digitalLaneHeight. A low lane sits
        // digitalLaneHalf below, never under 0. For example, with height 2 and half 1, lane 0 is
        // drawn at 2 or 1.
        for (int G = graphStartIndex; G < graphEndIndex; ++G) {
            const int j = G - graphStartIndex;
            const bool high = vxOscLaneIsHigh(level, j);
            const double top = (G + 1) * digitalLaneHeight;
            const double y = high ? top : qMax(0.0, top - digitalLaneHalf);
            QCPGraph *graph = mpDigitalPlot->graph(G);
            keepNewest(graph, OscTail::Capacity);
            graph->addData(message.xaxis2Key, y);
            QCPItemText *label = digitalLabelItems.at(G);
            // A lane without a name gets an empty name before the colon.
            label->setText(names.value(j) + QLatin1Char(':') + (high ? QLatin1Char('H') : QLatin1Char('L')));
            label->setPositionAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->position->setCoords(message.xaxis2Key, y);
        }
        updated = true;
    }
    if (!updated)
        return;
    digitalXMax = message.timeKey;
    digitalXMin = digitalXMax - timeSpan;
    digitalX2Max = message.xaxis2Key;
    digitalX2Min = digitalX2Max - timeSpan;
    setWindow(mpDigitalPlot, digitalXMin, digitalXMax, digitalX2Min, digitalX2Max);
    digitalDirty = true;
}

// Both sample times are set to now. After more than 4999 ms since the last check, the slowest unit
// is looked up again and the check time restarts.
void OscilloscopeWidget::sampleTiming()
{
    lastSampleTime = VxClock::now();
    prevSampleTime = lastSampleTime;
    if (slowestRefreshTime.msecsTo(prevSampleTime) > 4999) {
        vxOscUpdateSlowestDevice();
        slowestRefreshTime = prevSampleTime;
    }
}

// ----------------------------------------------------------- the timer

bool OscilloscopeWidget::overviewDue(qint64 nowMs)
{
    // Records under 150000 ms replot the overview on every tick. Up to 7200000 ms they replot
    // every 5000 ms, and beyond that every 300000 ms. For example, a 10-minute record last
    // replotted 3 s ago is not due. The two record flags are updated as a side effect.
    const qint64 age = nowMs - recordStartMs;
    longRecord = age >= 150000;
    veryLongRecord = age >= 7200000;
    if (!longRecord)
        return true;
    return nowMs - lastOverviewReplotMs >= (veryLongRecord ? 300000 : 5000);
}

void OscilloscopeWidget::vxOscDisplayTick()
{
    // Each flag is cleared before its replot, so a sample arriving during the replot marks the
    // plot again.
    if (analogDirty) {
        analogDirty = false;
        VxPlot::replot(mpAnalogPlot);
    }
    if (digitalDirty) {
        digitalDirty = false;
        VxPlot::replot(mpDigitalPlot);
    }
    const qint64 now = VxClock::monotonicMs();
    // While paused the overview flag stays set, so the overview is drawn on the first tick after
    // resume. oscIdle bypasses the schedule. Both times use the monotonic clock.
    if (overviewDirty && !isPaused && (oscIdle || overviewDue(now))) {
        overviewDirty = false;
        lastOverviewReplotMs = now;
        overviewReplotTime = VxClock::now();
        VxPlot::replot(mpOverviewPlot);
    }
}
