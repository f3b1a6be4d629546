// Signal selection in the oscilloscope page's unit trees: the clicks that
// select, deselect, colour and mark a signal or fold a unit, the graphs and
// labels that follow a selection, and what a leaving unit takes with it.
// Every use of the page's graph lists sits in this file.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "OscilloscopeForm.h"
#include "PlotAdapter.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QHash>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace {

// Without zoom, fillRecordedCurve trims a refilled analog graph to its newest 2400 points.
constexpr int kShownPoints = 2400;

const QString kSwatchTail =
    QStringLiteral(";border-style: outset; border-width: 2px; border-color:transparent;border-radius:5px");

// Makes a 10x10 colour square for a tree row's column 1; it is created without a parent and handed
// to setIndexWidget, which takes ownership.
QLabel *swatch(const QString &colour)
{
    auto *label = new QLabel;
    label->setFixedSize(10, 10);
    label->setStyleSheet(QStringLiteral("background-color:") + colour + kSwatchTail);
    return label;
}

int laneCount(const QString &entry)
{
    // The lane count is the text after the last colon, e.g. "X:0:4:3" gives 3; text that is not a
    // number gives 0.
    return entry.section(QLatin1Char(':'), -1).toInt();
}

} // namespace

QVector<QVector<int>> *OscilloscopeWidget::fileSelectionFlags()
{
    // Returns the member's address, so the caller changes the flags in place.
    return &fileSelectedSignals;
}

// ------------------------------------------------------------------ clicks

void OscilloscopeWidget::vxUISlotRS232ViewClicked(const QModelIndex &index) { viewClicked(0, index, false); }
// Interfaces 0, 1 and 2 go with the RS232, RS485 and TCP/IP slots. noEmit keeps a unit-row click
// from emitting vxUISigOsciTreeViewClicked.
void OscilloscopeWidget::vxUISlotRS232ViewClicked(const QModelIndex &index, bool noEmit) { viewClicked(0, index, noEmit); }
void OscilloscopeWidget::vxUISlotRS485ViewClicked(const QModelIndex &index) { viewClicked(1, index, false); }
void OscilloscopeWidget::vxUISlotRS485ViewClicked(const QModelIndex &index, bool noEmit) { viewClicked(1, index, noEmit); }
void OscilloscopeWidget::vxUISlotTCPIPViewClicked(const QModelIndex &index) { viewClicked(2, index, false); }
void OscilloscopeWidget::vxUISlotTCPIPViewClicked(const QModelIndex &index, bool noEmit) { viewClicked(2, index, noEmit); }

void OscilloscopeWidget::viewClicked(int iface, const QModelIndex &index, bool noEmit)
{
    const TreeSide s = treeSide(iface);
    // A click in one tree clears the selection in the other three sides, skipping any whose view
    // has no selection model.
    for (int other = 0; other < 4; ++other)
        if (other != iface && treeSide(other).view->selectionModel())
            treeSide(other).view->clearSelection();
    // An index from another model is ignored.
    if (!index.isValid() || index.model() != s.model)
        return;

    const QModelIndex parent = index.parent();
    if (!parent.isValid()) {
        // On a unit row only column 2 acts, and only when a device exists for that row.
        if (index.column() != 2 || index.row() >= s.devices->size())
            return;
        // Unit row: fold or unfold it and make it the unit worked on.
        s.view->setExpanded(s.model->index(index.row(), 0), !s.view->isExpanded(s.model->index(index.row(), 0)));
        currentUnitInfo = s.devices->at(index.row())->unitInfo;
        if (!noEmit)
            emit vxUISigOsciTreeViewClicked(index, currentUnitInfo);
        return;
    }

    const int u = parent.row();
    const int r = index.row();
    // The device list, the flags and the tree are checked before any is read.
    if (u < 0 || u >= s.devices->size() || u >= s.flags->size() || r >= s.flags->at(u).size())
        return;
    OscUnitDev *device = s.devices->at(u);
    if (!device->isValidSignalRow(r))
        return;

    if (index.column() == 0) {
        // Auto-scale mark: set on an analog signal, cleared on any.
        const QModelIndex cell = s.model->index(r, 0, parent);
        // This column works even while a file is loaded, unlike the columns below.
        if (!cell.data().toString().isEmpty())
            s.model->setData(cell, QString(), Qt::EditRole);
        else if (!device->hasFixedRange(r))
            s.model->setData(cell, QStringLiteral("A"), Qt::EditRole);
        return;
    }
    if (fileLoaded)
        return;
    // Flag 1 means selected. Column 2 toggles the selection, and column 1 recolours only a
    // selected signal.
    const bool selected = s.flags->at(u).at(r) == 1;
    if (index.column() == 2) {
        if (selected)
            deselectSignal(iface, index, device);
        else
            selectSignal(iface, index, device);
    } else if (index.column() == 1 && selected) {
        changeSignalColour(iface, index, device);
    }
}

void OscilloscopeWidget::selectSignal(int iface, const QModelIndex &index, OscUnitDev *device)
{
    const TreeSide s = treeSide(iface);
    const QModelIndex unit = index.parent();
    const int u = unit.row();
    const int r = index.row();
    // The key joins the interface word, unit row and signal row, e.g. unit 2, row 7 gives
    // word:2:7. Analog lists hold it as it is, while digital entries add a lane count.
    const QString key = s.word + QLatin1Char(':') + QString::number(u) + QLatin1Char(':') + QString::number(r);
    const QPen pen(vxOscSignalColour(r), penWidth);
    qDebug() << "select";
    qDebug() << "minIndex" << s.model->index(r, 5, unit);

    // The unit becomes the Y-axis unit; the combo lists its analog signals.
    QComboBox *combo = ui->speedComboBox;
    // The clicked unit becomes the Y-axis unit and the combo is rebuilt from scratch.
    // yAxisSignalList holds the tree row as text for each combo position, so position and row map
    // both ways.
    setYAxisUnit(iface, u);
    yAxisComboIndex = combo->currentIndex();
    yAxisSignalList.clear();
    combo->clear();
    // The loop walks child rows until column 2 has no index, listing each valid signal that has no
    // fixed range.
    for (int i = 0; s.model->index(i, 2, unit).isValid(); ++i) {
        if (device->isValidSignalRow(i) && !device->hasFixedRange(i)) {
            yAxisSignalList << QString::number(i);
            combo->addItem(s.model->index(i, 2, unit).data().toString());
        }
    }
    if (s.view->currentIndex().parent() != s.model->index(u, 0))
        s.view->setCurrentIndex(s.model->index(u, 0));
    // This is -1 when the clicked row is not in the combo, i.e. a fixed-range signal.
    yAxisSignalPos = int(yAxisSignalList.indexOf(QString::number(r)));
    // When the earlier combo position equals the clicked row's position, e.g. both 1, the speed
    // slot is also called directly.
    if (yAxisComboIndex >= 0 && yAxisComboIndex == yAxisSignalPos)
        vxUISlotSpeedComboChanged(yAxisSignalPos);
    // A fixed-range signal keeps the earlier combo position if it still exists, else falls back to
    // the first item. An analog signal selects its own row and paints the tick labels in its pen
    // colour.
    if (yAxisSignalPos == -1) {
        if (yAxisComboIndex >= 0 && yAxisComboIndex < combo->count()) {
            combo->setCurrentIndex(yAxisComboIndex);
        } else {
            combo->setCurrentIndex(0);
            yAxisComboIndex = 0;
        }
    } else {
        combo->setCurrentIndex(yAxisSignalPos);
        vxOscSetTickLabelColor(pen.color());
    }

    const QString unitText = s.model->index(u, 2).data().toString();
    const QString signalText = index.sibling(r, 2).data().toString();
    // Graph names read unit;signal from column 2; columns 5 and 6 give the range text.
    const QString graphName = unitText + QLatin1Char(';') + signalText;
    const QString minText = index.sibling(r, 5).data().toString();
    const QString maxText = index.sibling(r, 6).data().toString();

    if (!device->hasFixedRange(r)) {
        // The range goes in as min:max text. A negative index means the key is already listed, and
        // then the device list, the swatch and the flag all stay unchanged.
        const int g = vxOscAddAnalogGraph(key, minText + QLatin1Char(':') + maxText, pen.color());
        if (g < 0)
            return;   // listed already: the flag was out of step
        device->appendSelected2(key);
        if (QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, g))
            graph->setName(graphName);
        // While recording or paused, the new graph is filled at once with the curve recorded so
        // far.
        if (isPaused || !oscIdle)
            fillRecordedCurve(g, device, r, minText.toDouble(), maxText.toDouble());
    } else {
        QStringList lanes;
        // signalTypeFlags fills lanes with one name per lane and returns their count.
        const int n = device->signalTypeFlags(r, lanes);
        QString entry;
        if (n > 0) {
            entry = vxOscAddDigitalGraphs(key, lanes, pen.color());
        } else if (vxOscGetGraphStartIndex(digitalGraphList, key) < 0) {
            // A mask without a set bit: listed, with no lane.
            entry = key + QStringLiteral(":0");
            // The lane name list grows alongside, keeping digitalGraphList and digitalLaneNameList
            // the same length, which vxOscTreesAligned checks.
            digitalGraphList << entry;
            digitalLaneNameList << QStringList();
        }
        // An empty entry means nothing new was listed, so the flag stays 0.
        if (entry.isEmpty())
            return;
        device->appendSelected(entry);
        // Signals the device calls digital keep the plain unit;signal name, while the others add
        // the lane name, as unit;signal_lane.
        const bool plainNames = device->isDigitalSignal(r);
        // This call is made for its side effect: it sets graphStartIndex and graphEndIndex to this
        // entry's lanes, which the loop reads.
        vxOscGetGraphStartIndex(digitalGraphList, key);
        for (int g = graphStartIndex; g < graphEndIndex; ++g) {
            const QString lane = lanes.value(g - graphStartIndex);
            if (QCPGraph *graph = VxPlot::graphAt(mpDigitalPlot, g))
                graph->setName(plainNames ? graphName : graphName + QLatin1Char('_') + lane);
        }
    }

    // The flag is set last, only after a graph or entry was listed, so flag 1 goes with a listed
    // key.
    s.view->setIndexWidget(index.sibling(r, 1), swatch(pen.color().name()));
    (*s.flags)[u][r] = 1;
}

void OscilloscopeWidget::deselectSignal(int iface, const QModelIndex &index, OscUnitDev *device)
{
    const TreeSide s = treeSide(iface);
    const QModelIndex unit = index.parent();
    const int u = unit.row();
    const int r = index.row();
    const QString key = s.word + QLatin1Char(':') + QString::number(u) + QLatin1Char(':') + QString::number(r);

    // A key missing from the lists has no graph: only the flag and swatch go.
    if (!device->hasFixedRange(r)) {
        // The device's key is removed only when the graph really was removed.
        if (vxOscRemoveAnalogGraph(key))
            device->selectedAnalogKeys.removeAll(key);
    } else {
        // A stored entry carries a lane count after the key, so the device list is searched by the
        // entry's text rather than the key.
        const int e = vxOscGetGraphStartIndex(digitalGraphList, key);
        if (e >= 0) {
            // The device's own list is in its own order: the entry goes by its text.
            device->selectedDigitalKeys.removeAll(digitalGraphList.at(e));
            vxOscRemoveDigitalGraphs(key);
        }
    }

    // The swatch turns transparent and the flag drops to 0 even when no graph was listed.
    s.view->setIndexWidget(index.sibling(r, 1), swatch(QStringLiteral("transparent")));
    (*s.flags)[u][r] = 0;
    // With this side's checkbox checked, the deselected row is also hidden in the tree.
    if (s.showBox && s.showBox->isChecked())
        s.view->setRowHidden(r, unit, true);
}

void OscilloscopeWidget::changeSignalColour(int iface, const QModelIndex &index, OscUnitDev *device)
{
    const TreeSide s = treeSide(iface);
    const int u = index.parent().row();
    const int r = index.row();
    const QString key = s.word + QLatin1Char(':') + QString::number(u) + QLatin1Char(':') + QString::number(r);
    // A fixed-range signal is drawn as digital lanes, and any other as one analog graph.
    const bool lanes = device->hasFixedRange(r);
    // An unlisted signal gets no colour dialog.
    if (lanes ? vxOscGetGraphStartIndex(digitalGraphList, key) < 0 && !analogGraphList.contains(key)
              : !analogGraphList.contains(key))
        return;

    // The dialog opens at black; a cancelled dialog returns an invalid colour and nothing changes.
    const QColor colour = VxPrompt::instance().color(QColor(Qt::black), this, tr("Select Color"));
    if (!colour.isValid())
        return;
    // The dialog ran an event loop: the unit or its selection may be gone.
    const TreeSide now = treeSide(iface);
    // The unit must still sit at row u, be the same device and still be selected, or the colour is
    // dropped.
    if (u >= now.devices->size() || now.devices->at(u) != device || now.flags->value(u).value(r) != 1)
        return;
    const QPen pen(colour, penWidth);

    const int g = int(analogGraphList.indexOf(key));
    if (!lanes && g >= 0) {
        if (QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, g))
            graph->setPen(pen);
        if (QCPGraph *graph = VxPlot::graphAt(mpOverviewPlot, g))
            graph->setPen(pen);
        if (g < analogLabelItems.size())
            analogLabelItems.at(g)->setColor(colour);
        // comboRow is the tree row behind the combo's current item, or -1 when that index is
        // outside the list. The tick labels follow the new colour only if that row of the Y-axis
        // unit is this signal.
        const int comboRow = yAxisSignalList.value(ui->speedComboBox->currentIndex(), QStringLiteral("-1")).toInt();
        if (!yAxisSignalList.isEmpty() && lastTreeInterface == s.word && yAxisUnitRow == u && comboRow == r)
            vxOscSetTickLabelColor(colour);
        VxPlot::replot(mpAnalogPlot);
        VxPlot::replot(mpOverviewPlot);
    } else if (lanes && vxOscGetGraphStartIndex(digitalGraphList, key) >= 0) {
        // The check just above set graphStartIndex and graphEndIndex for this key; every lane
        // graph and its label take the colour.
        for (int lane = graphStartIndex; lane < graphEndIndex; ++lane) {
            if (QCPGraph *graph = VxPlot::graphAt(mpDigitalPlot, lane))
                graph->setPen(pen);
            if (lane < digitalLabelItems.size())
                digitalLabelItems.at(lane)->setColor(colour);
        }
        VxPlot::replot(mpDigitalPlot);
    }
    // The swatch is placed through the tree side read after the dialog.
    now.view->setIndexWidget(now.model->index(r, 1, now.model->index(u, 0)), swatch(colour.name()));
}

// ------------------------------------------------------------ graph names

void OscilloscopeWidget::renameUnitGraphs(int iface, int unit, const QString &unitText)
{
    const TreeSide s = treeSide(iface);
    const QModelIndex unitIndex = s.model->index(unit, 0);
    OscUnitDev *device = unit >= 0 && unit < s.devices->size() ? s.devices->at(unit) : nullptr;
    if (!unitIndex.isValid() || !device)
        return;
    // ofUnit splits a key or entry at its colons, puts the third field in row and reports whether
    // the word and unit match. A digital entry's fourth field, the lane count, is ignored.
    const auto ofUnit = [&](const QString &key, int *row) {
        const QStringList f = key.split(QLatin1Char(':'));
        bool ok = false;
        *row = f.value(2).toInt(&ok);
        return ok && f.value(0) == s.word && f.value(1) == QString::number(unit);
    };
    // Analog graph i belongs to key i, so a matching key renames graph i with the signal text from
    // column 2.
    for (int i = 0; i < analogGraphList.size(); ++i) {
        int row = -1;
        if (!ofUnit(analogGraphList.at(i), &row))
            continue;
        if (QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, i))
            graph->setName(unitText + QLatin1Char(';') + s.model->index(row, 2, unitIndex).data().toString());
    }
    for (int e = 0; e < digitalGraphList.size(); ++e) {
        int row = -1;
        // Only the first entry with this text is taken; the lookup also sets graphStartIndex and
        // graphEndIndex to its lanes for the loop below.
        if (!ofUnit(digitalGraphList.at(e), &row) || vxOscGetGraphStartIndex(digitalGraphList, digitalGraphList.at(e)) != e)
            continue;
        const QString name = unitText + QLatin1Char(';') + s.model->index(row, 2, unitIndex).data().toString();
        const bool plain = device->isDigitalSignal(row);
        // Lane names come from digitalLaneNameList at the same position; a missing name gives an
        // empty suffix.
        const QStringList lanes = digitalLaneNameList.value(e);
        for (int g = graphStartIndex; g < graphEndIndex; ++g) {
            if (QCPGraph *graph = VxPlot::graphAt(mpDigitalPlot, g))
                graph->setName(plain ? name : name + QLatin1Char('_') + lanes.value(g - graphStartIndex));
        }
    }
}

// ------------------------------------------------------ a unit that leaves

void OscilloscopeWidget::removeUnitGraphs(const QString &interfaceWord, int position)
{
    // Its graphs go; the later units of the interface move up in the page's
    // keys and in their devices' own lists.
    vxOscDropUnitGraphs(interfaceWord, position);
    // fileGraphOffset follows the analog key count, which the drop has just changed.
    fileGraphOffset = analogGraphList.size();
}

void OscilloscopeWidget::fillRecordedCurve(int graphIndex, OscUnitDev *device, int row, double min, double max)
{
    // A copy of the recorded curve, taken under the device's lock.
    QVector<double> keys, values;
    device->curveValues(row, nullptr, &keys, &values);
    // Keys and values are cut to the shorter length so every point has both.
    const int n = qMin(keys.size(), values.size());
    keys.resize(n);
    values.resize(n);
    // band maps min..max onto 0..5, e.g. min 0, max 100 and value 40 give 2.0; a zero-width range
    // puts every point at 2.5.
    const auto band = [min, max](double v) { return max == min ? 2.5 : (v - min) * 5.0 / (max - min); };
    QVector<double> shown(n);
    for (int i = 0; i < n; ++i)
        shown[i] = band(values.at(i));

    QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, graphIndex);
    if (!graph)
        return;
    // The keys are passed as already sorted, so QCustomPlot does not sort them again.
    graph->setData(keys, shown, true);
    // When zoomed, only points between analogX2Min and analogX2Max stay. Otherwise a graph above
    // 2400 points is trimmed, first past the device's last x value when paused.
    if (zoomSelected) {
        graph->data()->removeAfter(analogX2Max);
        graph->data()->removeBefore(analogX2Min);
    } else if (graph->dataCount() > kShownPoints) {
        if (isPaused)
            graph->data()->removeAfter(device->lastXaxis2Value());
        // surplus is counted after that cut. E.g. 3000 points give surplus 600, and everything
        // before the 601st key goes, leaving 2400. If the first cut already brought the count to
        // 2400 or fewer, nothing more is removed.
        const int surplus = graph->dataCount() - kShownPoints;
        if (surplus > 0)
            graph->data()->removeBefore((graph->data()->constBegin() + surplus)->key);
    }

    // The live display goes on from the newest values; the overview draws
    // the whole record in its decimated copy.
    if (graphIndex < analogSeries.size()) {
        OscLiveSeries &series = analogSeries[graphIndex];
        series.clear();
        series.tail.assign(keys, values);
        for (int i = 0; i < n; ++i)
            series.overview.add(keys.at(i), values.at(i));
        QVector<double> overviewKeys, overviewValues;
        series.overview.allPoints(band, &overviewKeys, &overviewValues);
        if (QCPGraph *overview = VxPlot::graphAt(mpOverviewPlot, graphIndex))
            overview->setData(overviewKeys, overviewValues, true);
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}

// ---------------------------------------------------------------- alignment

bool OscilloscopeWidget::vxOscTreesAligned(QString *why)
{
    // fail stores the mismatch text in why when one is given and returns false, so the first
    // broken rule ends the check.
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // Keys and entries per device, as the page lists them.
    QHash<OscUnitDev *, QStringList> analogOf, digitalOf;

    for (int iface = 0; iface < 3; ++iface) {
        const TreeSide s = treeSide(iface);
        const int n = s.devices->size();
        // Each interface needs as many tree rows and flag vectors as devices, and each unit as
        // many tree rows and flags as its device has record rows.
        if (s.model->rowCount() != n || s.flags->size() != n)
            return fail(QStringLiteral("%1: %2 devices, %3 tree rows, %4 flag vectors")
                            .arg(s.word).arg(n).arg(s.model->rowCount()).arg(s.flags->size()));
        for (int u = 0; u < n; ++u) {
            const int rows = s.model->rowCount(s.model->index(u, 0));
            const int signalRows = s.devices->at(u)->recordRowCount();
            if (rows != signalRows || s.flags->at(u).size() != signalRows)
                return fail(QStringLiteral("%1:%2: %3 signal rows, %4 tree rows, %5 flags")
                                .arg(s.word).arg(u).arg(signalRows).arg(rows).arg(s.flags->at(u).size()));
            // operator[] inserts empty lists, so every listed device is compared later even when
            // it has no keys.
            analogOf[s.devices->at(u)];
            digitalOf[s.devices->at(u)];
        }
    }

    // A key names a selected signal of a listed unit; selected flags have keys.
    const auto check = [&](const QString &key, bool lanes, OscUnitDev **device, int *row) -> QString {
        const QStringList f = key.split(QLatin1Char(':'));
        // Analog keys have three fields and digital entries four. The word picks the interface,
        // the unit and row must parse and exist, the row's fixed range must match the list kind,
        // and the flag must be 1; an empty result means the key passes.
        if (f.size() != (lanes ? 4 : 3))
            return QStringLiteral("malformed key ") + key;
        const TreeSide s = treeSide(interfaceIndex(f.at(0)));
        bool okU = false, okR = false;
        const int u = f.at(1).toInt(&okU);
        *row = f.at(2).toInt(&okR);
        if (s.iface < 0 || !okU || !okR || u < 0 || u >= s.devices->size())
            return QStringLiteral("key of no listed unit: ") + key;
        *device = s.devices->at(u);
        if (!(*device)->isValidSignalRow(*row) || (*device)->hasFixedRange(*row) != lanes)
            return QStringLiteral("key of no such signal: ") + key;
        if (s.flags->at(u).value(*row) != 1)
            return QStringLiteral("key of an unselected signal: ") + key;
        return QString();
    };

    const int analog = analogGraphList.size();
    // The analog lists run in step, one entry per key. The plots may hold more graphs than keys,
    // but the overview must hold as many graphs as the analog plot.
    if (analogRangeList.size() != analog || analogLabelItems.size() != analog || analogSeries.size() != analog)
        return fail(QStringLiteral("%1 analog keys, %2 ranges, %3 labels, %4 series")
                        .arg(analog).arg(analogRangeList.size()).arg(analogLabelItems.size()).arg(analogSeries.size()));
    if (mpAnalogPlot->graphCount() < analog || mpOverviewPlot->graphCount() != mpAnalogPlot->graphCount())
        return fail(QStringLiteral("%1 analog keys, %2 analog graphs, %3 overview graphs")
                        .arg(analog).arg(mpAnalogPlot->graphCount()).arg(mpOverviewPlot->graphCount()));
    for (int i = 0; i < analog; ++i) {
        if (!mpAnalogPlot->hasItem(analogLabelItems.at(i)))
            return fail(QStringLiteral("analog label %1 is not on the plot").arg(i));
        if (analogGraphList.at(i).startsWith(QLatin1String("PEBB:"))) {
            // PEBB keys belong to the PEBB unit and stand in its device's list.
            OscUnitDev *pebbDevice = pebbInterface >= 0 && pebbInterface < 3
                                         ? treeSide(pebbInterface).devices->value(pebbUnitIndex)
                                         : nullptr;
            if (!pebbDevice)
                return fail(QStringLiteral("PEBB key %1 without a PEBB unit").arg(analogGraphList.at(i)));
            analogOf[pebbDevice] << analogGraphList.at(i);
            continue;
        }
        OscUnitDev *device = nullptr;
        int row = -1;
        const QString wrong = check(analogGraphList.at(i), false, &device, &row);
        if (!wrong.isEmpty())
            return fail(wrong);
        analogOf[device] << analogGraphList.at(i);
    }

    // Each entry's lane count and lane names must equal what signalTypeFlags reports now; lanes
    // sums them to match the lane labels.
    int lanes = 0;
    if (digitalLaneNameList.size() != digitalGraphList.size())
        return fail(QStringLiteral("%1 lane entries, %2 lane name lists")
                        .arg(digitalGraphList.size()).arg(digitalLaneNameList.size()));
    for (int e = 0; e < digitalGraphList.size(); ++e) {
        OscUnitDev *device = nullptr;
        int row = -1;
        const QString wrong = check(digitalGraphList.at(e), true, &device, &row);
        if (!wrong.isEmpty())
            return fail(wrong);
        QStringList names;
        const int n = device->signalTypeFlags(row, names);
        if (laneCount(digitalGraphList.at(e)) != n || digitalLaneNameList.at(e) != names)
            return fail(QStringLiteral("lanes of %1 are not its bits").arg(digitalGraphList.at(e)));
        lanes += n;
        digitalOf[device] << digitalGraphList.at(e);
    }
    if (digitalLabelItems.size() != lanes || mpDigitalPlot->graphCount() < lanes)
        return fail(QStringLiteral("%1 lanes, %2 lane labels, %3 digital graphs")
                        .arg(lanes).arg(digitalLabelItems.size()).arg(mpDigitalPlot->graphCount()));
    for (int i = 0; i < lanes; ++i)
        if (!mpDigitalPlot->hasItem(digitalLabelItems.at(i)))
            return fail(QStringLiteral("lane label %1 is not on the plot").arg(i));

    // Every flag is 0 or 1, and it is 1 exactly when its key is listed in either list.
    for (int iface = 0; iface < 3; ++iface) {
        const TreeSide s = treeSide(iface);
        for (int u = 0; u < s.devices->size(); ++u) {
            OscUnitDev *device = s.devices->at(u);
            for (int r = 0; r < s.flags->at(u).size(); ++r) {
                const int flag = s.flags->at(u).at(r);
                const QString key = s.word + QLatin1Char(':') + QString::number(u) + QLatin1Char(':')
                                    + QString::number(r);
                const bool listed = analogGraphList.contains(key)
                                    || vxOscGetGraphStartIndex(digitalGraphList, key) >= 0;
                if ((flag != 0 && flag != 1) || listed != (flag == 1))
                    return fail(QStringLiteral("flag %1 of %2 does not match the keys").arg(flag).arg(key));
            }
            // Sorted copies compare the device's lists with the page's regardless of order;
            // duplicates still count.
            QStringList mine = analogOf.value(device), held = device->selectedAnalogKeys;
            std::sort(mine.begin(), mine.end());
            std::sort(held.begin(), held.end());
            QStringList mineLanes = digitalOf.value(device), heldLanes = device->selectedDigitalKeys;
            std::sort(mineLanes.begin(), mineLanes.end());
            std::sort(heldLanes.begin(), heldLanes.end());
            if (mine != held || mineLanes != heldLanes)
                return fail(QStringLiteral("device %1:%2 holds %3 and %4, the page %5 and %6")
                                .arg(s.word).arg(u).arg(held.join(QLatin1Char(','))).arg(heldLanes.join(QLatin1Char(',')))
                                .arg(mine.join(QLatin1Char(','))).arg(mineLanes.join(QLatin1Char(','))));
        }
    }

    // The Y-Axis combo lists the analog rows of a listed unit.
    if (!fileLoaded) {
        // These checks apply only without a loaded file. The Y-axis unit must be listed and match
        // unitTreeIndex's row, each combo row must be an analog row in range, and the combo must
        // be as long as yAxisSignalList.
        const TreeSide y = treeSide(interfaceIndex(lastTreeInterface));
        if (yAxisUnitRow >= 0) {
            if (y.iface < 0 || yAxisUnitRow >= y.devices->size() || unitTreeIndex.row() != yAxisUnitRow)
                return fail(QStringLiteral("Y-axis unit %1:%2 is not listed").arg(lastTreeInterface).arg(yAxisUnitRow));
            for (const QString &row : qAsConst(yAxisSignalList))
                if (y.devices->at(yAxisUnitRow)->hasFixedRange(row.toInt())
                    || row.toInt() >= y.devices->at(yAxisUnitRow)->recordRowCount())
                    return fail(QStringLiteral("Y-axis row %1 is no analog signal").arg(row));
        } else if (!yAxisSignalList.isEmpty()) {
            return fail(QStringLiteral("Y-axis rows without a unit"));
        }
        if (ui->speedComboBox->count() != yAxisSignalList.size())
            return fail(QStringLiteral("Y-axis combo has %1 items for %2 rows")
                            .arg(ui->speedComboBox->count()).arg(yAxisSignalList.size()));
    }
    return true;
}
