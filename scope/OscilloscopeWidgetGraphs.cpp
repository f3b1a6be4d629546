// The oscilloscope page's graph bookkeeping: the lists that tie graphs to
// signals, adding and removing one signal's graphs and labels, the digital
// lane geometry and rebuild, surplus graphs and visibility.

#include "OscilloscopeWidget.h"

#include "OscOverviewCache.h"
#include "OscUnitDev.h"
#include "PlotAdapter.h"

#include <QDebug>

#include <algorithm>

namespace {

// The position of a name in this table is the interface number, and it matches the order of the
// three device lists built in vxOscDeviceAt and vxOscDropUnitGraphs, so the table order must not
// change on its own.
const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};

// Needs an exact, case-sensitive match and returns -1 for any other text, including an empty one;
// every caller treats a negative result as "no such interface" and stops.
int interfaceNumber(const QString &text)
{
    for (int i = 0; i < 3; ++i)
        if (text == QLatin1String(kInterfaces[i]))
            return i;
    return -1;
}

// What a graph carries besides its data, to put it back after a move.
struct GraphLook
{
    // The data is held through the shared container pointer, so the rebuilt graph gets the same
    // data back after the old graph is removed.
    QSharedPointer<QCPGraphDataContainer> data;
    QCPAxis *keyAxis = nullptr;
    QCPAxis *valueAxis = nullptr;
    QPen pen;
    QCPGraph::LineStyle lineStyle = QCPGraph::lsLine;
    bool visible = true;
    QString name;
    bool cached = false;   // drawn through the overview's cache
};

QCPGraph *newGraph(QCustomPlot *plot, QCPAxis *keyAxis, QCPAxis *valueAxis, bool cached)
{
    // Falls back to a plain graph from addGraph when cached is false or the plot has no overview
    // cache.
    if (cached && OscOverviewCache::of(plot))
        return new OscOverviewGraph(keyAxis, valueAxis);
    return plot->addGraph(keyAxis, valueAxis);
}

// Adds count graphs at position at of plot (graphs from at on move behind
// them), on the given axes; returns the first new graph's index. With cached
// the new graphs are drawn through the plot's overview cache (if it has one).
int insertGraphs(QCustomPlot *plot, int at, int count, QCPAxis *keyAxis, QCPAxis *valueAxis, const QPen &pen,
                 QCPGraph::LineStyle style, bool cached = false)
{
    // QCustomPlot's addGraph only appends, so insertion works by taking off every graph from at
    // onward, appending the new ones and then rebuilding the taken ones in their old order.
    // Example: graphs A,B,C with at 1 and count 2 end as A,new,new,B,C, and 1 is returned.
    QList<GraphLook> moved;
    while (plot->graphCount() > at) {
        QCPGraph *g = plot->graph(at);
        moved << GraphLook{g->data(), g->keyAxis(), g->valueAxis(), g->pen(), g->lineStyle(), g->visible(), g->name(),
                           qobject_cast<OscOverviewGraph *>(g) != nullptr};
        // Each removal shifts the next graph down to index at, so the loop ends once exactly at
        // graphs remain.
        plot->removeGraph(g);
    }
    for (int i = 0; i < count; ++i) {
        QCPGraph *g = newGraph(plot, keyAxis, valueAxis, cached);
        g->setPen(pen);
        g->setLineStyle(style);
    }
    for (const GraphLook &look : moved) {
        // Rebuilt graphs keep their own axes and cache use, not those of the new graphs.
        QCPGraph *g = newGraph(plot, look.keyAxis, look.valueAxis, look.cached);
        g->setData(look.data);
        g->setPen(look.pen);
        g->setLineStyle(look.lineStyle);
        g->setVisible(look.visible);
        g->setName(look.name);
    }
    return at;
}

void removeGraphAt(QCustomPlot *plot, int index)
{
    // Does nothing when VxPlot::graphAt yields no graph for the index.
    if (QCPGraph *g = VxPlot::graphAt(plot, index))
        plot->removeGraph(g);
}

QString withUnitIndex(const QStringList &fields, int unitIndex)
{
    // Field 1 is the unit index, so fields must hold at least two entries. Example: "RS485:3:7"
    // with 2 gives "RS485:2:7".
    QStringList f = fields;
    f[1] = QString::number(unitIndex);
    return f.join(QLatin1Char(':'));
}

// Entries of interfaceText whose unit index lies above removed move down by one.
void renumber(QStringList &keys, const QString &interfaceText, int removed)
{
    // Keys read interface:unit:…; keys with fewer than three fields, of another interface, or at
    // or below removed stay as they are. Example: with removed 1, "RS232:2:5" becomes "RS232:1:5".
    for (QString &key : keys) {
        const QStringList f = key.split(QLatin1Char(':'));
        if (f.size() >= 3 && f.at(0) == interfaceText && f.at(1).toInt() > removed)
            key = withUnitIndex(f, f.at(1).toInt() - 1);
    }
}

} // namespace

// ------------------------------------------------------------ small helpers

QColor OscilloscopeWidget::vxOscSignalColour(int signalIndex)
{
    // Qt::red is global colour 7; nineteen global colours in all.
    return QColor(Qt::GlobalColor((qMax(0, signalIndex) + 7) % 19));
}

double OscilloscopeWidget::vxOscLaneHigh(int lane, int lanes)
{
    // The range 0 to 5 is split into equal bands and a lane's high level is the top of its band.
    // Example: lane 2 of 4 gives 2.5; no lanes gives 0.
    return lanes < 1 ? 0.0 : lane * (5.0 / lanes);
}

double OscilloscopeWidget::vxOscLaneLow(int lane, int lanes)
{
    if (lanes < 1)
        return 0.0;
    const double height = 5.0 / lanes;
    // Low sits half a band below high, clamped at 0. Example: lane 2 of 4 has height 1.25, so low
    // = 2.5 − 0.625 = 1.875.
    return qMax(0.0, lane * height - height * 0.5);
}

bool OscilloscopeWidget::vxOscLaneIsHigh(const QString &levelText, int lane)
{
    // Character j of the reversed text without "-" is lane j.
    int seen = 0;
    // Example: "HL-LH" read backwards without "-" is H,L,L,H, so lane 0 is high and lane 1 low.
    // Only 'H' counts as high, and a lane past the last character is low.
    for (int i = levelText.size() - 1; i >= 0; --i) {
        const QChar c = levelText.at(i);
        if (c == QLatin1Char('-'))
            continue;
        if (seen++ == lane)
            return c == QLatin1Char('H');
    }
    return false;
}

OscUnitDev *OscilloscopeWidget::vxOscDeviceAt(const QString &interfaceText, int unitIndex) const
{
    // A null result means an unknown interface or an out-of-range unit; an entry in a list may
    // itself be null.
    const QList<OscUnitDev *> *lists[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
    const int iface = interfaceNumber(interfaceText);
    if (iface < 0 || unitIndex < 0 || unitIndex >= lists[iface]->size())
        return nullptr;
    return lists[iface]->at(unitIndex);
}

// Each entry ends in its lane count, and the counts of earlier entries are summed to find the
// matching entry's first graph. As side results the members graphStartIndex and graphEndIndex get
// the half-open graph range, both 0 when nothing matches. Matching needs the exact key or the key
// followed by ':', so "RS232:0:1" does not match "RS232:0:12:3". Example:
// ["RS232:0:4:3","RS485:1:2:2"] with key "RS485:1:2" returns 1, start 3, end 5.
int OscilloscopeWidget::vxOscGetGraphStartIndex(const QStringList &list, const QString &key)
{
    graphStartIndex = 0;
    graphEndIndex = 0;
    const QString prefix = key + QLatin1Char(':');
    int lanesBefore = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QString &entry = list.at(i);
        const int lanes = entry.section(QLatin1Char(':'), -1).toInt();
        if (entry == key || entry.startsWith(prefix)) {
            graphStartIndex = lanesBefore;
            graphEndIndex = lanesBefore + lanes;
            return i;
        }
        lanesBefore += lanes;
    }
    return -1;
}

void OscilloscopeWidget::recountLiveGraphs()
{
    // One analog graph per entry; the digital count is the sum of the trailing lane counts, with
    // negatives counted as zero.
    liveAnalogGraphCount = analogGraphList.size();
    liveDigitalGraphCount = 0;
    for (const QString &entry : digitalGraphList)
        liveDigitalGraphCount += qMax(0, entry.section(QLatin1Char(':'), -1).toInt());
}

QCPItemText *OscilloscopeWidget::newValueLabel(QCustomPlot *plot, const QColor &colour)
{
    auto *label = new QCPItemText(plot);
    QFont font(font9.family(), 8);
    label->setFont(font);
    label->setRotation(0);
    label->setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    label->setColor(colour);
    // Labels live in the xAxis2/yAxis2 coordinates that the live graphs here are put on, and start
    // with no text.
    label->position->setAxes(plot->xAxis2, plot->yAxis2);
    label->setText(QString());
    label->setVisible(true);
    return label;
}

// ------------------------------------------------------- selection helpers

int OscilloscopeWidget::vxOscAddAnalogGraph(const QString &key, const QString &range, const QColor &colour)
{
    // The new graph goes in at liveAnalogGraphCount, after the live graphs, and any later graphs
    // move behind it. Graph i of both plots and entry i of analogGraphList, analogRangeList,
    // analogLabelItems and analogSeries then belong to the same signal, a rule the remove and
    // visibility code relies on.
    if (key.isEmpty() || analogGraphList.contains(key))
        return -1;
    recountLiveGraphs();
    const int index = liveAnalogGraphCount;
    QPen pen(colour);
    pen.setWidth(penWidth);
    insertGraphs(mpAnalogPlot, index, 1, mpAnalogPlot->xAxis2, mpAnalogPlot->yAxis2, pen, QCPGraph::lsLine);
    // The overview copy is drawn against yAxis rather than yAxis2 and goes through the overview
    // cache.
    insertGraphs(mpOverviewPlot, index, 1, mpOverviewPlot->xAxis2, mpOverviewPlot->yAxis, pen, QCPGraph::lsLine,
                 true);
    analogGraphList.append(key);
    analogRangeList.append(range);
    analogLabelItems.append(newValueLabel(mpAnalogPlot, colour));
    analogSeries.append(OscLiveSeries());
    recountLiveGraphs();
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
    return index;
}

bool OscilloscopeWidget::vxOscRemoveAnalogGraph(const QString &key)
{
    // The list position doubles as the graph and label index, by the rule kept in
    // vxOscAddAnalogGraph; the size checks cover parallel lists that are shorter.
    const int index = analogGraphList.indexOf(key);
    if (index < 0)
        return false;
    removeGraphAt(mpAnalogPlot, index);
    removeGraphAt(mpOverviewPlot, index);
    if (index < analogLabelItems.size())
        mpAnalogPlot->removeItem(analogLabelItems.takeAt(index));
    analogGraphList.removeAt(index);
    if (index < analogRangeList.size())
        analogRangeList.removeAt(index);
    if (index < analogSeries.size())
        analogSeries.remove(index);
    recountLiveGraphs();
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
    return true;
}

QString OscilloscopeWidget::vxOscAddDigitalGraphs(const QString &signalKey, const QStringList &laneNames,
                                                  const QColor &colour)
{
    // Returns an empty string for empty input or a signal already listed. The stored entry is
    // "signalKey:laneCount", and one graph and one label per lane follow the live digital graphs.
    if (signalKey.isEmpty() || laneNames.isEmpty() || vxOscGetGraphStartIndex(digitalGraphList, signalKey) >= 0)
        return QString();
    recountLiveGraphs();
    const int first = liveDigitalGraphCount;
    QPen pen(colour);
    pen.setWidth(penWidth);
    insertGraphs(mpDigitalPlot, first, laneNames.size(), mpDigitalPlot->xAxis2, mpDigitalPlot->yAxis2, pen,
                 QCPGraph::lsStepCenter);
    const QString entry = signalKey + QLatin1Char(':') + QString::number(laneNames.size());
    digitalGraphList.append(entry);
    digitalLaneNameList.append(laneNames);
    for (int j = 0; j < laneNames.size(); ++j)
        digitalLabelItems.append(newValueLabel(mpDigitalPlot, colour));
    recountLiveGraphs();
    // Adding a lane changes every band height, so all lanes are rebuilt; that rebuild also
    // replots.
    vxOscDefineDataStructure(false);
    return entry;
}

bool OscilloscopeWidget::vxOscRemoveDigitalGraphs(const QString &signalKey)
{
    const int index = vxOscGetGraphStartIndex(digitalGraphList, signalKey);
    if (index < 0)
        return false;
    // Graphs and labels go from the last lane backwards, so takeAt still finds the right label
    // while the lists shrink.
    for (int g = graphEndIndex - 1; g >= graphStartIndex; --g) {
        removeGraphAt(mpDigitalPlot, g);
        if (g < digitalLabelItems.size())
            mpDigitalPlot->removeItem(digitalLabelItems.takeAt(g));
    }
    digitalGraphList.removeAt(index);
    if (index < digitalLaneNameList.size())
        digitalLaneNameList.removeAt(index);
    recountLiveGraphs();
    // The remaining lanes must be rebuilt because the band height grows as lanes go.
    vxOscDefineDataStructure(true);
    VxPlot::replot(mpDigitalPlot);
    return true;
}

void OscilloscopeWidget::vxOscDropUnitGraphs(const QString &interfaceText, int unitIndex)
{
    // Removes each graph of the dropped unit, then moves higher unit indexes of the same interface
    // down by one in the graph keys, in the devices' selected keys and in the PEBB unit index. The
    // lists are copied first because the remove calls change them while the loop runs.
    const int iface = interfaceNumber(interfaceText);
    if (iface < 0 || unitIndex < 0)
        return;
    const bool pebbUnitGoes = pebbInterface == iface && pebbUnitIndex == unitIndex;
    const QStringList analog = analogGraphList;
    for (const QString &key : analog) {
        const QStringList f = key.split(QLatin1Char(':'));
        const bool own = f.size() >= 3 && f.at(0) == interfaceText && f.at(1).toInt() == unitIndex;
        // "PEBB" analog entries belong to the PEBB unit; they go only when that unit is dropped,
        // and renumber leaves them alone because their first field is not an interface name.
        const bool pebb = pebbUnitGoes && f.value(0) == QLatin1String("PEBB");
        if (own || pebb)
            vxOscRemoveAnalogGraph(key);
    }
    const QStringList digital = digitalGraphList;
    for (const QString &entry : digital) {
        const QStringList f = entry.split(QLatin1Char(':'));
        if (f.size() >= 4 && f.at(0) == interfaceText && f.at(1).toInt() == unitIndex)
            vxOscRemoveDigitalGraphs(f.mid(0, 3).join(QLatin1Char(':')));
    }
    renumber(analogGraphList, interfaceText, unitIndex);
    renumber(digitalGraphList, interfaceText, unitIndex);
    const QList<OscUnitDev *> *lists[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
    for (OscUnitDev *device : *lists[iface]) {
        if (!device)
            continue;
        renumber(device->selectedAnalogKeys, interfaceText, unitIndex);
        renumber(device->selectedDigitalKeys, interfaceText, unitIndex);
    }
    if (pebbUnitGoes) {
        pebbInterface = -1;
        pebbUnitIndex = -1;
    } else if (pebbInterface == iface && pebbUnitIndex > unitIndex) {
        --pebbUnitIndex;
    }
}

// --------------------------------------------------------- digital lanes

void OscilloscopeWidget::setLaneData(int graph, const QVector<double> &keys, const QVector<QString> &levels,
                                     int laneOfEntry, int laneNumber, int lanes)
{
    QCPGraph *g = VxPlot::graphAt(mpDigitalPlot, graph);
    if (!g)
        return;
    // Only as many points as both vectors share are used, and the keys are passed as already
    // sorted, so they must be ascending. laneOfEntry picks the character in the level text, while
    // laneNumber picks the band on the plot.
    const int count = qMin(keys.size(), levels.size());
    const double high = vxOscLaneHigh(laneNumber, lanes);
    const double low = vxOscLaneLow(laneNumber, lanes);
    QVector<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(vxOscLaneIsHigh(levels.at(i), laneOfEntry) ? high : low);
    g->data()->clear();
    g->setData(keys.mid(0, count), values, true);
}

void OscilloscopeWidget::liveWindow(const OscUnitDev *device, int *first, int *end) const
{
    // Live lanes show what the analog plot shows: the marked window, or the
    // newest points (ending at the pause moment while paused).
    if (zoomSelected) {
        *first = device->lowerIndexOfKey(analogX2Min);
        *end = device->upperIndexOfKey(analogX2Max);
        return;
    }
    *end = isPaused ? device->upperIndexOfKey(device->lastXaxis2Value()) : device->sampleCount();
    *first = qMax(0, *end - OscTail::Capacity);
}

// The flag is not read. With a file loaded, the lanes from fileDigitalGraphList sit behind the
// live digital graphs; otherwise the live lanes start at graph 0. Band heights come from all lanes
// in view, so any add or remove needs this full rebuild, which returns without a replot when there
// are no lanes.
void OscilloscopeWidget::vxOscDefineDataStructure(bool)
{
    if (!mpDigitalPlot)
        return;
    recountLiveGraphs();
    const bool file = fileLoaded;
    const QStringList &entries = file ? fileDigitalGraphList : digitalGraphList;
    const int firstGraph = file ? liveDigitalGraphCount : 0;
    const int lanesInView = file ? mpDigitalPlot->graphCount() - liveDigitalGraphCount : liveDigitalGraphCount;
    if (lanesInView < 1)
        return;
    digitalLaneHeight = 5.0 / lanesInView;
    digitalLaneHalf = digitalLaneHeight * 0.5;

    int lanesDone = 0;
    for (const QString &entry : entries) {
        const QStringList f = entry.split(QLatin1Char(':'));
        const int lanes = f.last().toInt();
        // A lane count that is zero, negative or not a number takes no graphs and is skipped.
        if (lanes < 1)
            continue;
        if (file) {
            fillFileLanes(f, firstGraph + lanesDone, lanesDone, lanesInView);
            lanesDone += lanes;
            continue;
        }
        QVector<double> keys;
        QVector<QString> levels;
        // Live entries need four fields, interface:unit:curve:lanes; field 2 picks the curve read
        // from the device.
        if (f.size() >= 4) {
            if (const OscUnitDev *device = vxOscDeviceAt(f.at(0), f.at(1).toInt())) {
                int first = 0, end = 0;
                liveWindow(device, &first, &end);
                device->curveDataRange(f.at(2).toInt(), first, end, nullptr, &keys, &levels);
            }
        }
        // An entry without samples gets empty lanes; the later ones go on.
        if (keys.isEmpty() || levels.isEmpty())
            qDebug() << "Lanes without samples:" << entry;
        for (int j = 0; j < lanes; ++j)
            setLaneData(firstGraph + lanesDone + j, keys, levels, j, lanesDone + 1 + j, lanesInView);
        lanesDone += lanes;
    }
    VxPlot::replot(mpDigitalPlot);
}

// ------------------------------------------------- surplus and visibility

void OscilloscopeWidget::vxOscRemoveSurplusGraphs()
{
    recountLiveGraphs();
    // Overview and analog graphs past the live count go in pairs, then any extra analog graphs go
    // alone. Removing at the same index again and again works because each removal shifts the next
    // graph there; labels are not touched here.
    while (mpOverviewPlot->graphCount() > liveAnalogGraphCount) {
        removeGraphAt(mpOverviewPlot, liveAnalogGraphCount);
        removeGraphAt(mpAnalogPlot, liveAnalogGraphCount);
    }
    while (mpAnalogPlot->graphCount() > liveAnalogGraphCount)
        removeGraphAt(mpAnalogPlot, liveAnalogGraphCount);
    while (mpDigitalPlot->graphCount() > liveDigitalGraphCount)
        removeGraphAt(mpDigitalPlot, liveDigitalGraphCount);
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
    VxPlot::replot(mpDigitalPlot);
}

void OscilloscopeWidget::vxOscSetGraphsVisible(bool visible)
{
    recountLiveGraphs();
    // Only live graphs and their labels change, so graphs beyond the live counts keep their
    // visibility; index i in both analog plots is the same signal.
    for (int i = 0; i < liveAnalogGraphCount; ++i) {
        for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot})
            if (QCPGraph *g = VxPlot::graphAt(plot, i))
                g->setVisible(visible);
        if (i < analogLabelItems.size())
            analogLabelItems.at(i)->setVisible(visible);
    }
    for (int i = 0; i < liveDigitalGraphCount; ++i) {
        if (QCPGraph *g = VxPlot::graphAt(mpDigitalPlot, i))
            g->setVisible(visible);
        if (i < digitalLabelItems.size())
            digitalLabelItems.at(i)->setVisible(visible);
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpDigitalPlot);
    VxPlot::replot(mpOverviewPlot);
}
