// Display ranges edited in the legends: the range text of a selected signal,
// its curve redrawn on the new range and the value axis of the Y-axis signal.

#include "OscilloscopeWidget.h"

#include "EditFavorites.h"
#include "OscUnitDev.h"
#include "PlotAdapter.h"
#include "SpinBoxDelegate.h"
#include "OscilloscopeForm.h"

#include <QDebug>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// The analog graphs are drawn on a band of 0..5 of the right value axis.
constexpr double kBandLow = 0.0;
constexpr double kBandHigh = 5.0;

// Maps min to 0 and max to 5 linearly without clamping: with a range of -10 to 10, a value 0 lands
// at 2.5 and a value 20 at 7.5, above the band. Equal bounds would divide by zero, and the only
// caller passes min < max.
QVector<double> toBand(double min, double max, QVector<double> values)
{
    for (double &v : values)
        v = kBandLow + (v - min) * (kBandHigh - kBandLow) / (max - min);
    return values;
}

} // namespace

QString OscilloscopeWidget::rangeText(double lower, double upper)
{
    // Six significant digits each, so 0.1234567 and 100 become "0.123457:100".
    return QString::number(lower, 'g', 6) + QLatin1Char(':') + QString::number(upper, 'g', 6);
}

void OscilloscopeWidget::vxOscCreateRangeEditors()
{
    using W = OscilloscopeWidget;
    struct Wiring
    {
        SpinBoxDelegate **delegate;
        QTreeView *view;
        void (W::*slot)(const QString &);
    };
    // One delegate per legend, stored through the member pointer so the slots read it back from
    // that member; each delegate's change signal goes to its own interface's slot. A null view
    // still gets its delegate created and connected, only not installed.
    const Wiring wiring[] = {
        {&mpRs232MinMaxDelegate, mpRs232LegendView, &W::vxUISlotcatchRS232MinMaxChange},
        {&mpRs485MinMaxDelegate, mpRs485LegendView, &W::vxUISlotcatchRS485MinMaxChange},
        {&mpTcpIpMinMaxDelegate, mpTcpIpLegendView, &W::vxUISlotcatchTCPIPMinMaxChange},
        {&mpFileMinMaxDelegate, mpFileLegendView, &W::vxUISlotcatchFileMinMaxChange},
    };
    for (const Wiring &w : wiring) {
        *w.delegate = new SpinBoxDelegate(this);
        connect(*w.delegate, &SpinBoxDelegate::vxUISigMinMaxChange, this, w.slot);
        if (w.view)
            w.view->setItemDelegate(*w.delegate);
    }

    mpEditFavorites = new EditFavorites(&dialogParent);
    connect(mpFavoritesBtn, &QPushButton::clicked, this, &W::vxUISlotFavBtnClicked);
    connect(mpEditFavorites, &EditFavorites::vxUISigModeComboChanged, this, &W::vxUISlotModeComboChanged);
    connect(mpEditFavorites, &EditFavorites::vxUISigGetAddFavParamList, this, &W::vxUISlotGetAddFavParamList);
    connect(mpEditFavorites, &EditFavorites::vxUISigAddFavOkClicked, this, &W::vxUISlotAddFavOkClicked);
    connect(mpEditFavorites, &EditFavorites::vxUISigFavOkClicked, this, &W::vxUISlotFavOkClicked);
    connect(this, &W::langTranslation, mpEditFavorites, &EditFavorites::onLangTranslation);
}

QModelIndex OscilloscopeWidget::editedRangeCell(const SpinBoxDelegate *delegate, const QTreeView *view,
                                                const QStandardItemModel *model) const
{
    // The delegate's last committed cell wins when it belongs to this legend's model; otherwise
    // the view's current cell is taken, and with neither an invalid index comes back.
    const QModelIndex committed = delegate ? delegate->lastCommitted() : QModelIndex();
    if (committed.isValid() && committed.model() == model)
        return committed;
    return view && view->selectionModel() ? view->selectionModel()->currentIndex() : QModelIndex();
}

bool OscilloscopeWidget::editedRange(const QModelIndex &cell, const QString &text, double *min, double *max)
{
    const int c = cell.column();
    // Only column 5 (minimum) and column 6 (maximum) hold ranges; the edited text gives one bound
    // and the sibling cell's current text the other. Editing column 5 to "2" with "10" in column 6
    // yields 2..10 and true; editing column 6 to "1" with "2" in column 5 yields false.
    if (c != 5 && c != 6)
        return false;
    const double other = MinMaxDelegate::boundValue(cell.sibling(cell.row(), c == 5 ? 6 : 5).data().toString());
    const double edited = MinMaxDelegate::boundValue(text);
    *min = c == 5 ? edited : other;
    *max = c == 5 ? other : edited;
    // Rows written by a favourite set may hold an empty or inverted range,
    // which no band mapping can draw.
    return *min < *max;
}

void OscilloscopeWidget::catchLiveMinMaxChange(int iface, const QString &text)
{
    // iface 0, 1 or 2 picks the same interface in every array below, and its word starts the graph
    // key.
    static const char *const words[3] = {"RS232", "RS485", "TCPIP"};
    SpinBoxDelegate *const delegates[3] = {mpRs232MinMaxDelegate, mpRs485MinMaxDelegate, mpTcpIpMinMaxDelegate};
    QTreeView *const views[3] = {mpRs232LegendView, mpRs485LegendView, mpTcpIpLegendView};
    QStandardItemModel *const models[3] = {mpRs232LegendModel, mpRs485LegendModel, mpTcpIpLegendModel};
    const QList<OscUnitDev *> *const devices[3] = {&rs232OscUnitDevList, &rs485OscUnitDevList, &tcpIpOscUnitDevList};
    const QString word = QLatin1String(words[iface]);

    const QModelIndex cell = editedRangeCell(delegates[iface], views[iface], models[iface]);
    const int r = cell.row();
    // A top-level unit cell has an invalid parent, whose row is -1; the check below rejects it.
    const int u = cell.model() ? cell.parent().row() : -1;
    double min = 0.0, max = 0.0;
    if (cell.isValid() && cell.parent().isValid() && editedRange(cell, text, &min, &max)) {
        const QString key = word + QLatin1Char(':') + QString::number(u) + QLatin1Char(':') + QString::number(r);
        // Position i is shared by analogGraphList, analogRangeList and graph i of both the analog
        // and overview plots.
        const int i = analogGraphList.indexOf(key);
        qDebug() << "min/max change" << word << min << max << key << i;
        if (i >= 0 && i < analogRangeList.size()) {
            analogRangeList[i] = rangeText(min, max);
            OscUnitDev *device = devices[iface]->value(u);
            // The curve is redrawn only while live sampling runs; on a loaded recording or an idle
            // scope only the range text changes.
            if (!fileLoaded && !oscIdle && device) {
                // A copy taken under the device's lock: the sampling worker
                // keeps appending while this runs.
                QVector<double> keys, values;
                device->curveValues(r, nullptr, &keys, &values);
                // The copied raw values are mapped into the band with the new range, and both
                // plots get the same data.
                const QVector<double> band = toBand(min, max, values);
                for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot}) {
                    if (QCPGraph *graph = VxPlot::graphAt(plot, i))
                        graph->setData(keys, band);
                }
            }
        }
        const int comboIndex = ui->speedComboBox->currentIndex();
        // The value axes follow the new range only when the signal selected in the speed combo is
        // this row, on this interface and unit, and no recording is loaded.
        if (!yAxisSignalList.isEmpty() && comboIndex >= 0 && comboIndex < yAxisSignalList.size()
            && yAxisSignalList.at(comboIndex).toInt() == r && !fileLoaded && lastTreeInterface == word
            && unitTreeIndex.row() == u) {
            VxPlot::setRange(mpAnalogPlot->yAxis, min, max);
            VxPlot::setRange(mpDigitalPlot->yAxis, min, max);
            VxPlot::replot(mpDigitalPlot);
        }
    } else {
        qDebug() << "min/max change" << word << "without a drawable range:" << text;
    }
    // Both plots are replotted even when the range was rejected.
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}

void OscilloscopeWidget::vxUISlotcatchRS232MinMaxChange(const QString &text) { catchLiveMinMaxChange(0, text); }
void OscilloscopeWidget::vxUISlotcatchRS485MinMaxChange(const QString &text) { catchLiveMinMaxChange(1, text); }
void OscilloscopeWidget::vxUISlotcatchTCPIPMinMaxChange(const QString &text) { catchLiveMinMaxChange(2, text); }

void OscilloscopeWidget::vxUISlotcatchFileMinMaxChange(const QString &text)
{
    // The loaded recording's range text, its curve and the axis.
    const QModelIndex cell = editedRangeCell(mpFileMinMaxDelegate, mpFileLegendView, mpFileLegendModel);
    double min = 0.0, max = 0.0;
    if (!cell.isValid() || !cell.parent().isValid() || !editedRange(cell, text, &min, &max))
        return;
    const int r = cell.row();
    const int u = cell.parent().row();
    // Recording keys are "u:r" with no interface word, so unit 1 signal 4 is found as "1:4".
    const int i = fileAnalogGraphList.indexOf(QString::number(u) + QLatin1Char(':') + QString::number(r));
    if (i >= 0 && i < fileAnalogRangeList.size()) {
        fileAnalogRangeList[i] = rangeText(min, max);
        redrawFileAnalogGraph(i, min, max);
    }
    const int comboIndex = ui->speedComboBox->currentIndex();
    // Unlike the live slot this does not check fileLoaded, and both plots are replotted here only
    // when the axes change.
    if (comboIndex >= 0 && comboIndex < yAxisSignalList.size() && yAxisSignalList.at(comboIndex).toInt() == r
        && fileClickedIndex.row() == u) {
        VxPlot::setRange(mpAnalogPlot->yAxis, min, max);
        VxPlot::setRange(mpDigitalPlot->yAxis, min, max);
        VxPlot::replot(mpAnalogPlot);
        VxPlot::replot(mpDigitalPlot);
    }
}
