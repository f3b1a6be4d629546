// The oscilloscope page's time window: zoom buttons and bar, navigation,
// the marker lines on the overview, the window cut from each unit's samples
// by key, and the legend values at the window's right end.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "PlotAdapter.h"
#include "VXButton.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>

namespace {

const QString kZoomActive = QStringLiteral("color:rgb(100, 100, 100)");
const QString kZoomLimit = QStringLiteral("color:gray");
constexpr double kGrabPixels = 5.0;
constexpr double kMarkerGap = 2.0;   // seconds kept between the marker lines

const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};

// Points of a window wider than the plot: minimum and maximum per pixel column.
void decimate(const QVector<double> &keys, const QVector<double> &values, int columns, QVector<double> *outKeys,
              QVector<double> *outValues)
{
    // Only the first n pairs are used, n being the shorter of the two lengths, so an extra key or
    // value is ignored.
    const int n = qMin(keys.size(), values.size());
    // The points come back unchanged when there are at most two per column, when there are no
    // columns, or when the last key is not above the first. With fewer than two per column a
    // minimum and maximum per column would not shrink them, and a non-positive width could not be
    // divided. An empty input comes back empty: n = 0 always passes the first test.
    if (n <= 2 * columns || columns < 1 || keys.last() <= keys.first()) {
        *outKeys = keys.mid(0, n);
        *outValues = values.mid(0, n);
        return;
    }
    // This is the key width of one pixel column. For example, keys 0 to 10 over 5 columns give a
    // width of 2.
    const double width = (keys.last() - keys.first()) / columns;
    // The bucket b collects the current column's extremes and last sample. A current value of -1
    // means no column is open yet, so the first flush() writes nothing.
    OscOverviewDecimator::Bucket b;
    qint64 current = -1;
    // This hands the finished bucket to appendPoints with an identity value function, so the
    // values go out as they were.
    const auto flush = [&] {
        if (current >= 0)
            OscOverviewDecimator::appendPoints(b, true, [](double v) { return v; }, outKeys, outValues);
    };
    for (int i = 0; i < n; ++i) {
        // With width 2 and keys from 0, key 5 falls in column 2. The last key 10 gives column 5,
        // one past the last, so the final sample always ends up in a column of its own.
        const qint64 column = qint64((keys.at(i) - keys.first()) / width);
        // A new column flushes the previous bucket and seeds the new one with this sample as its
        // minimum, maximum and last point.
        if (column != current) {
            flush();
            current = column;
            b.minKey = b.maxKey = b.lastKey = keys.at(i);
            b.minValue = b.maxValue = b.lastValue = values.at(i);
            continue;
        }
        // The comparisons are strict, so on equal values the earliest key stays as that extreme.
        if (values.at(i) < b.minValue) {
            b.minValue = values.at(i);
            b.minKey = keys.at(i);
        }
        if (values.at(i) > b.maxValue) {
            b.maxValue = values.at(i);
            b.maxKey = keys.at(i);
        }
        b.lastKey = keys.at(i);
        b.lastValue = values.at(i);
    }
    // This writes the last open column, which the loop never flushes.
    flush();
}

} // namespace

// -------------------------------------------------------------- wiring

void OscilloscopeWidget::vxOscConnectWindow()
{
    using W = OscilloscopeWidget;
    // A press shows the pressed icon. The click then restores the default icon and takes one zoom
    // step.
    connect(mpZoomInBtn, &QPushButton::pressed, this, &W::vxUISlotZoomInBtnPressed);
    connect(mpZoomInBtn, &QPushButton::clicked, this, &W::vxUISlotZoomInBtnClicked);
    connect(mpZoomOutBtn, &QPushButton::pressed, this, &W::vxUISlotZoomOutBtnPressed);
    connect(mpZoomOutBtn, &QPushButton::clicked, this, &W::vxUISlotZoomOutBtnClicked);
    // The bar zooms through vxUISlotZoomBarMoved. zoomStep moves the bar with its signals blocked,
    // so the two do not call each other back.
    connect(mpZoomSlider, &QSlider::valueChanged, this, &W::vxUISlotZoomBarMoved);
    // These four buttons shift both plots by one or four tick steps of the top axis, through
    // navigate.
    connect(mpBackBtn, &QPushButton::clicked, this, &W::vxUISlotNavigateOneLeftSamples);
    connect(mpBack2Btn, &QPushButton::clicked, this, &W::vxUISlotNavigateFourLeftSamples);
    connect(mpForwardBtn, &QPushButton::clicked, this, &W::vxUISlotNavigateOneRightSamples);
    connect(mpForward2Btn, &QPushButton::clicked, this, &W::vxUISlotNavigateFourRightSamples);
    // This pairs each navigation button with the resource icons it shows while held and after
    // release.
    struct Icons
    {
        VXButton *button;
        const char *pressed, *released;
    };
    for (const Icons &i : {Icons{mpBackBtn, ":/reverse_pressed_new.png", ":/reverse_default_new.png"},
                           Icons{mpBack2Btn, ":/reverse_fast_pressed_new.png", ":/reverse_fast_default_new.png"},
                           Icons{mpForwardBtn, ":/forward_pressed_new.png", ":/forward_default_new.png"},
                           Icons{mpForward2Btn, ":/forward_fast_pressed_new.png", ":/forward_fast_default_new.png"}}) {
        VXButton *b = i.button;
        // The paths are turned into QStrings here so that each lambda captures its own copy.
        const QString pressed = QString::fromLatin1(i.pressed), released = QString::fromLatin1(i.released);
        // With this as the context object, the lambdas are disconnected when the widget is
        // destroyed.
        connect(b, &QPushButton::pressed, this, [b, pressed] { b->setIcon(QIcon(pressed)); });
        connect(b, &QPushButton::released, this, [b, released] { b->setIcon(QIcon(released)); });
    }
    // A press places or grabs a marker, a move drags it, and a release turns the markers into the
    // time window.
    connect(mpOverviewPlot, &QCustomPlot::mousePress, this, &W::vxUISlotSelectareaforZoom);
    connect(mpOverviewPlot, &QCustomPlot::mouseMove, this, &W::Drag);
    connect(mpOverviewPlot, &QCustomPlot::mouseRelease, this, &W::Drag1);
    connect(mpAnalogPlot, &QCustomPlot::mouseMove, this, &W::vxUISlotDisplayGraphValue);
    connect(mpDigitalPlot, &QCustomPlot::mouseMove, this, &W::vxUISlotDisplayDigitalGraphValue);
    // The read-outs are drawn on layers of their own, replotted alone.
    for (QCPItemText *text : {mpAnalogCursorText, mpDigitalCursorText})
        if (text && text->layer())
            text->layer()->setMode(QCPLayer::lmBuffered);
}

void OscilloscopeWidget::vxUISlotZoomInBtnPressed() { mpZoomInBtn->setIcon(QIcon(QStringLiteral(":/zoomin_pressed.png"))); }
void OscilloscopeWidget::vxUISlotZoomInBtnReleased() { mpZoomInBtn->setIcon(QIcon(QStringLiteral(":/zoomin_default.png"))); }
void OscilloscopeWidget::vxUISlotZoomOutBtnPressed() { mpZoomOutBtn->setIcon(QIcon(QStringLiteral(":/zoomout_pressed.png"))); }
void OscilloscopeWidget::vxUISlotZoomOutBtnReleased() { mpZoomOutBtn->setIcon(QIcon(QStringLiteral(":/zoomout_default.png"))); }

// ------------------------------------------------------------------ zoom

void OscilloscopeWidget::zoomStep(bool in)
{
    // zoomFactor stays between 1 and 16. A step toward a limit already reached changes nothing,
    // but the idle-axis update and the replots below still run.
    const bool atLimit = in ? zoomFactor >= 16.0 : zoomFactor <= 1.0;
    if (!atLimit) {
        for (VXButton *b : {mpZoomInBtn, mpZoomOutBtn}) {
            b->setEnabled(true);
            b->setStyleSheet(kZoomActive);
        }
        mpZoomSlider->setEnabled(true);
        // Zooming in doubles zoomFactor and halves timeSpan. For example, factor 4 and span 20
        // become factor 8 and span 10; zooming out does the reverse.
        const double scale = in ? 0.5 : 2.0;
        zoomFactor /= scale;
        timeSpan *= scale;
        // windowSpan, the width of the marker-selected window, follows the zoom only while paused
        // or idle.
        if (isPaused || oscIdle)
            windowSpan *= scale;
        // When the bar started the step it already sits at its new value. Otherwise it moves one
        // notch, with signals blocked so vxUISlotZoomBarMoved is not re-entered.
        if (!zoomBarChanging) {
            const QSignalBlocker quiet(mpZoomSlider);
            mpZoomSlider->setSliderPosition(mpZoomSlider->sliderPosition() + (in ? 1 : -1));
        }
        // This redraws the selected window with its new width, keeping the same end sample.
        if ((isPaused || oscIdle) && zoomSelected)
            vxOscUpdateTimeWindow(windowEndIndex);
        VXButton *limited = in ? mpZoomInBtn : mpZoomOutBtn;
        // Only the button for the direction just taken is disabled; the loop above re-enabled the
        // other one.
        if (zoomFactor == (in ? 16.0 : 1.0)) {
            limited->setEnabled(false);
            limited->setStyleSheet(kZoomLimit);
        }
        qDebug() << "onlinetimescale" << timeSpan;
    }
    // This runs even when the step was refused at a limit.
    if (oscIdle && !zoomSelected) {
        // A stopped record keeps the right ends of its windows.
        analogXMin = analogXMax - timeSpan;
        analogX2Min = analogX2Max - timeSpan;
        digitalXMin = digitalXMax - timeSpan;
        digitalX2Min = digitalX2Max - timeSpan;
        setWindowAxes(mpAnalogPlot, analogXMin, analogXMax, analogX2Min, analogX2Max, false);
        setWindowAxes(mpDigitalPlot, digitalXMin, digitalXMax, digitalX2Min, digitalX2Max, false);
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpDigitalPlot);
}

void OscilloscopeWidget::vxUISlotZoomInBtnClicked()
{
    mpZoomInBtn->setIcon(QIcon(QStringLiteral(":/zoomin_default.png")));
    zoomStep(true);
}

void OscilloscopeWidget::vxUISlotZoomOutBtnClicked()
{
    mpZoomOutBtn->setIcon(QIcon(QStringLiteral(":/zoomout_default.png")));
    zoomStep(false);
}

void OscilloscopeWidget::vxUISlotZoomBarMoved(int value)
{
    qDebug() << "vxUISlotZoomBarMoved" << value;
    // The bar value is clamped to 0..4 and maps to a factor of 2 to that power: 0 gives 1, 2 gives
    // 4 and 4 gives 16.
    const double target = double(1 << qBound(0, value, 4));
    // Steps until bar and factor agree, however far the bar jumped.
    zoomBarChanging = true;
    // Each loop also stops at its limit, so neither loop can run forever.
    while (target > zoomFactor && zoomFactor < 16.0)
        zoomStep(true);
    while (target < zoomFactor && zoomFactor > 1.0)
        zoomStep(false);
    zoomBarChanging = false;
}

// ----------------------------------------------------------- navigation

void OscilloscopeWidget::navigate(double steps)
{
    for (QCustomPlot *plot : {mpAnalogPlot, mpDigitalPlot}) {
        const bool analog = plot == mpAnalogPlot;
        // These are references, so the shift is written back into the fields of whichever plot is
        // being moved.
        double &xMin = analog ? analogXMin : digitalXMin;
        double &xMax = analog ? analogXMax : digitalXMax;
        double &x2Min = analog ? analogX2Min : digitalX2Min;
        double &x2Max = analog ? analogX2Max : digitalX2Max;
        // One step is one tick of the top axis. If that tick is not positive, a step of 1 is used.
        const double tick = VxPlot::tickStep(plot->xAxis2);
        double move = steps * (tick > 0 ? tick : 1.0);
        // Both axes move alike; going back stops at the start of the record.
        if (move < 0)
            move = -qMin(-move, qMax(0.0, x2Min));
        xMin += move;
        xMax += move;
        x2Min += move;
        x2Max += move;
        VxPlot::setRange(plot->xAxis, xMin, xMax);
        VxPlot::setRange(plot->xAxis2, x2Min, x2Max);
        VxPlot::replot(plot);
    }
}

void OscilloscopeWidget::vxUISlotNavigateOneLeftSamples() { navigate(-1); }
void OscilloscopeWidget::vxUISlotNavigateFourLeftSamples() { navigate(-4); }
void OscilloscopeWidget::vxUISlotNavigateOneRightSamples() { navigate(1); }
void OscilloscopeWidget::vxUISlotNavigateFourRightSamples() { navigate(4); }

// ------------------------------------------------------ overview markers

bool OscilloscopeWidget::markersAllowed() const
{
    // A loaded file needs its own graphs. Live data needs analog graphs and either a pause or an
    // idle scope with a record available.
    if (fileLoaded)
        return !fileAnalogGraphList.isEmpty();
    return !analogGraphList.isEmpty() && (isPaused || (oscIdle && recordAvailable));
}

void OscilloscopeWidget::placeMarker(QCPItemLine *line, double key)
{
    // The line spans the current y range, inset 0.2 at the top and 0.3 at the bottom, in y-axis
    // units.
    const QCPRange y = mpOverviewPlot->yAxis->range();
    line->start->setCoords(key, y.upper - 0.2);
    line->end->setCoords(key, y.lower + 0.3);
}

void OscilloscopeWidget::vxUISlotSelectareaforZoom(QMouseEvent *event)
{
    if (!markersAllowed())
        return;
    const QPoint pos = event->pos();
    const double key = mpOverviewPlot->xAxis2->pixelToCoord(pos.x());
    // The first press with no selection places both markers: the start at the click and the end
    // halfway to the right edge. For example, a click at 40 with the range ending at 100 puts the
    // end at 70.
    if (!zoomSelected) {
        placeMarker(mpOverviewStartLine, key);
        mpOverviewStartLine->setVisible(true);
        dragStartKey = key;
        dragEndKey = (key + mpOverviewPlot->xAxis2->range().upper) * 0.5;
        placeMarker(mpOverviewEndLine, dragEndKey);
        mpOverviewEndLine->setVisible(true);
        zoomSelected = true;
    }
    // selectTest gives the distance in pixels; a negative result counts as no hit.
    const auto distance = [&](QCPItemLine *line) { return line->selectTest(QPointF(pos), false, nullptr); };
    const double toStart = distance(mpOverviewStartLine);
    // The start marker wins when both markers are within reach. On a first press the start line
    // lies under the cursor, so the same press goes on to drag it.
    if (toStart >= 0 && toStart < kGrabPixels) {
        selectionStarted = true;
    } else {
        const double toEnd = distance(mpOverviewEndLine);
        selectionMoved = toEnd >= 0 && toEnd < kGrabPixels;
    }
    qDebug() << "bpressedstaus" << (selectionStarted ? "true" : "false");
    VxPlot::replot(mpOverviewPlot);
}

void OscilloscopeWidget::Drag(QMouseEvent *event)
{
    const double key = mpOverviewPlot->xAxis2->pixelToCoord(event->pos().x());
    const QCPRange range = mpOverviewPlot->xAxis2->range();
    // A move outside the overview's open key range is ignored.
    if (!(key > range.lower && key < range.upper))
        return;
    // The start marker follows only while it stays kMarkerGap left of the end marker, and the end
    // marker only while it stays kMarkerGap right of the start. For example, with the end at 50
    // the start can reach only keys below 48. With neither flag set, a move does nothing.
    if (selectionStarted && key < mpOverviewEndLine->start->coords().x() - kMarkerGap) {
        placeMarker(mpOverviewStartLine, key);
        dragStartKey = key;
        VxPlot::replot(mpOverviewPlot);
    } else if (selectionMoved && key > mpOverviewStartLine->start->coords().x() + kMarkerGap) {
        placeMarker(mpOverviewEndLine, key);
        dragEndKey = key;
        VxPlot::replot(mpOverviewPlot);
    }
}

int OscilloscopeWidget::nearestSampleIndex(const OscUnitDev *device, double key, double *foundKey) const
{
    // The first sample at or after key, or the one before it when that one
    // is nearer; of two equally near the earlier one.
    const int count = device->sampleCount();
    // A unit with no samples gives index 0 and leaves foundKey untouched.
    if (count == 0)
        return 0;
    // The index is clamped so that it never passes the last sample.
    int i = qMin(device->lowerIndexOfKey(key), count - 1);
    // With sample keys 1.0 and 2.0 and a key of 1.5, the lower index is 1. Both distances are 0.5,
    // so the earlier sample, index 0, is chosen.
    if (i > 0 && qAbs(device->xaxis2Key(i - 1) - key) <= qAbs(device->xaxis2Key(i) - key))
        --i;
    if (foundKey)
        *foundKey = device->xaxis2Key(i);
    return i;
}

void OscilloscopeWidget::Drag1(QMouseEvent *)
{
    qDebug() << "DRAG12 ENETERD";
    selectionStarted = false;
    selectionMoved = false;
    // The keys are read back from the drawn lines, so they match what the user sees.
    dragStartKey = mpOverviewStartLine->start->coords().x();
    dragEndKey = mpOverviewEndLine->start->coords().x();
    // This reset keeps the window unset, and skips the redraw below, when no unit matches.
    windowStartIndex = 0;
    windowEndIndex = 0;
    windowInterface = -1;
    windowUnitIndex = -1;
    if (markersAllowed() && !fileLoaded) {
        // Swapping guarantees that the start key is never above the end key before samples are
        // looked up.
        if (dragEndKey < dragStartKey)
            std::swap(dragStartKey, dragEndKey);
        const QList<OscUnitDev *> *lists[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
        // position counts units across the RS232, RS485 and TCPIP lists in that order, and indexes
        // unitStartIndexVec and unitEndIndexVec. The loop's increment also runs after a continue,
        // so a skipped unit still takes its slot.
        int position = 0;
        for (int iface = 0; iface < 3; ++iface) {
            for (int u = 0; u < lists[iface]->size(); ++u, ++position) {
                const OscUnitDev *device = lists[iface]->at(u);
                if (!device || position >= unitStartIndexVec.size() || position >= unitEndIndexVec.size())
                    continue;
                unitStartIndexVec[position] = nearestSampleIndex(device, dragStartKey, &windowStartKey2);
                unitEndIndexVec[position] = nearestSampleIndex(device, dragEndKey, &windowEndKey2);
                // Each matched unit overwrites these fields. The last valid unit in list order
                // sets windowUnitIndex, windowInterface, both indices and windowStartKey2 and
                // windowEndKey2.
                windowUnitIndex = u;
                windowInterface = iface;
                windowStartIndex = unitStartIndexVec.at(position);
                windowEndIndex = unitEndIndexVec.at(position);
            }
        }
        // For example, marker samples at keys 10 and 50 with zoomFactor 2 give a windowSpan of 20.
        windowSpan = (windowEndKey2 - windowStartKey2) / zoomFactor;
        // The redraw happens only when a unit was found and its start index lies before its end
        // index.
        if (windowEndIndex >= 0 && windowStartIndex < windowEndIndex && windowInterface != -1 && windowUnitIndex != -1)
            vxOscUpdateTimeWindow(windowEndIndex);
    }
    qDebug() << "DRAG ENEDED";
}

// ---------------------------------------------------------- the window

void OscilloscopeWidget::setWindowAxes(QCustomPlot *plot, double xMin, double xMax, double x2Min, double x2Max,
                                       bool fineLabels)
{
    const double span = xMax - xMin;
    // Without fineLabels the labels always show whole seconds with ten ticks per span; for
    // example, a span of 30 gives a tick of 3. With fineLabels, a span under 10 shows milliseconds
    // with a tick of 1.
    const bool wide = !fineLabels || span >= 10.0;
    VxPlot::setDateTimeLabels(plot->xAxis, wide ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm:ss:zzz"));
    VxPlot::setTickStep(plot->xAxis, wide ? span / 10.0 : 1.0);
    VxPlot::setTickStep(plot->xAxis2, wide ? (x2Max - x2Min) / 10.0 : 1.0);
    VxPlot::setRange(plot->xAxis, xMin, xMax);
    VxPlot::setRange(plot->xAxis2, x2Min, x2Max);
}

void OscilloscopeWidget::vxOscUpdateTimeWindow(int endIndex)
{
    // Without a unit chosen in Drag1 there is no window to show.
    if (windowUnitIndex == -1)
        return;
    // With live data, the right end of the time axis is what the chosen unit's sampleValue returns
    // for the end sample. A loaded file keeps its analogXMax as it is.
    if (!fileLoaded && windowInterface >= 0 && windowInterface < 3) {
        if (OscUnitDev *device = vxOscDeviceAt(QLatin1String(kInterfaces[windowInterface]), windowUnitIndex))
            analogXMax = device->sampleValue(endIndex);
    }
    // The legend values are refreshed for the window's end samples before the axes move.
    vxOscGetKeyValues();
    // Both plots share one window. The lower axis ends at analogXMax and the top axis at
    // windowEndKey2, each windowSpan wide; for example, an end key of 120 with a span of 20 gives
    // 100 to 120.
    analogXMin = analogXMax - windowSpan;
    analogX2Max = windowEndKey2;
    analogX2Min = windowEndKey2 - windowSpan;
    digitalXMin = analogXMin;
    digitalXMax = analogXMax;
    digitalX2Min = analogX2Min;
    digitalX2Max = analogX2Max;
    setWindowAxes(mpAnalogPlot, analogXMin, analogXMax, analogX2Min, analogX2Max, true);
    setWindowAxes(mpDigitalPlot, digitalXMin, digitalXMax, digitalX2Min, digitalX2Max, true);

    // Each graph is cut from its own samples by key, the end sample included.
    const int columns = qMax(1, mpAnalogPlot->axisRect()->width());
    if (fileLoaded) {
        // For a loaded file, overview graphs from index analogGraphList.size() onward are copied
        // into the analog graph with the same index.
        const int first = analogGraphList.size();
        for (int i = first; i < mpOverviewPlot->graphCount(); ++i) {
            QCPGraph *target = VxPlot::graphAt(mpAnalogPlot, i);
            if (!target)
                continue;
            QVector<double> keys, values, k, v;
            const auto data = mpOverviewPlot->graph(i)->data();
            // findBegin without range expansion starts at the first point at or after analogX2Min.
            // The loop stops only after passing analogX2Max.
            for (auto it = data->findBegin(analogX2Min, false); it != data->constEnd() && it->key <= analogX2Max; ++it) {
                keys << it->key;
                values << it->value;
            }
            decimate(keys, values, columns, &k, &v);
            target->data()->clear();
            // The old points are cleared first. The keys come out of decimate sorted, so they are
            // passed as already sorted.
            target->setData(k, v, true);
        }
    } else {
        for (int i = 0; i < analogGraphList.size() && i < analogRangeList.size(); ++i) {
            QCPGraph *target = VxPlot::graphAt(mpAnalogPlot, i);
            if (!target)
                continue;
            QVector<double> times, keys, values, k, v;
            windowSeries(analogGraphList.at(i), analogX2Min, analogX2Max, &times, &keys, &values);
            // The range entry reads "min:max"; "0:100" gives 0 and 100, which go to VxOscScaling
            // before decimation.
            const double min = analogRangeList.at(i).section(QLatin1Char(':'), 0, 0).toDouble();
            const double max = analogRangeList.at(i).section(QLatin1Char(':'), 1, 1).toDouble();
            decimate(keys, VxOscScaling(min, max, values), columns, &k, &v);
            target->data()->clear();
            target->setData(k, v, true);
        }
        vxOscDefineDataStructure(false);
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpDigitalPlot);
}

void OscilloscopeWidget::windowSeries(const QString &entry, double x2Min, double x2Max, QVector<double> *times,
                                      QVector<double> *keys, QVector<double> *values) const
{
    // An entry needs at least three ':'-separated fields. If there are fewer, the outputs stay
    // empty, and decimate then leaves the graph empty.
    const QStringList f = entry.split(QLatin1Char(':'));
    if (f.size() < 3)
        return;
    // A "PEBB" entry reads from the unit chosen by pebbInterface and pebbUnitIndex, and fields 1
    // and 2 go to fillDisplayListsRange. Any other entry names its interface and unit in fields 0
    // and 1, and field 2 goes to curveValuesRange.
    const bool pebb = f.at(0) == QLatin1String("PEBB");
    const OscUnitDev *device = pebb ? (pebbInterface >= 0 && pebbInterface < 3
                                           ? vxOscDeviceAt(QLatin1String(kInterfaces[pebbInterface]), pebbUnitIndex)
                                           : nullptr)
                                    : vxOscDeviceAt(f.at(0), f.at(1).toInt());
    if (!device)
        return;
    // The window's keys are turned into the unit's sample index range before the values are
    // fetched.
    const int first = device->lowerIndexOfKey(x2Min);
    const int end = device->upperIndexOfKey(x2Max);
    if (pebb)
        device->fillDisplayListsRange(f.at(1).toInt(), f.at(2).toInt(), first, end, times, keys, values);
    else
        device->curveValuesRange(f.at(2).toInt(), first, end, times, keys, values);
}

void OscilloscopeWidget::vxOscGetKeyValues()
{
    if (fileLoaded)
        return;   // the loaded recording's values come with its reader
    const QList<OscUnitDev *> *lists[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
    // The legend models are in the same order as the device lists, so models[iface] belongs to
    // lists[iface].
    QStandardItemModel *models[3] = {mpRs232LegendModel, mpRs485LegendModel, mpTcpIpLegendModel};
    int position = 0;
    for (int iface = 0; iface < 3; ++iface) {
        // position walks the units in the same order as in Drag1, so unitEndIndexVec lines up with
        // each unit.
        for (int u = 0; u < lists[iface]->size(); ++u, ++position) {
            const OscUnitDev *device = lists[iface]->at(u);
            // Row u of the model is the unit. Its child rows are its signals: column 3 takes the
            // value and column 4 holds the unit text.
            const QModelIndex unit = models[iface] ? models[iface]->index(u, 0) : QModelIndex();
            if (!device || !unit.isValid() || position >= unitEndIndexVec.size())
                continue;
            // This stops at the first child row that has no column-3 cell, which covers every
            // signal row.
            for (int j = 0;; ++j) {
                const QModelIndex cell = models[iface]->index(j, 3, unit);
                if (!cell.isValid())
                    break;
                const QString unitText = models[iface]->index(j, 4, unit).data().toString();
                // Row j's value is taken at the unit's window end sample. When there is unit text,
                // vxOscFormatValueWithPrefix combines the two.
                QString value = device->convertOne(j, unitEndIndexVec.at(position));
                if (!unitText.isEmpty())
                    value = vxOscFormatValueWithPrefix(unitText, value);
                models[iface]->setData(cell, value, Qt::EditRole);
            }
        }
    }
}
