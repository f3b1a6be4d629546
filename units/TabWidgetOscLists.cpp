// The oscilloscope page's unit lists following the controller: the unit
// selected, its link state and name, and the signal settings saved for a
// unit at the end of an earlier run.

#include "TabWidget.h"

#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"

#include <QStandardItemModel>
#include <QTreeView>

namespace {

// The saved entry of a unit: serial units by unit id and size text, TCP/IP
// units by address and size text. The interface saved from is no part of it.
bool savedFor(const OscUnitEntry &entry, const UnitInfo &unit, int iface)
{
    if (entry.unitInfo1 != unit.value(UnitInfoSize))
        return false;
    if (iface == TabWidget::TCPIP)
        return entry.unitInfo7 == unit.value(UnitInfoIpAddress);
    return entry.unitNumber == unit.value(UnitInfoUnitId).toInt();
}

} // namespace

void TabWidget::clickOscList(int iface, const QModelIndex &index, bool noEmit)
{
    switch (iface) {
    case RS232:
        moOscilloscope->vxUISlotRS232ViewClicked(index, noEmit);
        break;
    case RS485:
        moOscilloscope->vxUISlotRS485ViewClicked(index, noEmit);
        break;
    case TCPIP:
        moOscilloscope->vxUISlotTCPIPViewClicked(index, noEmit);
        break;
    default:
        break;
    }
}

QModelIndex TabWidget::selectOnOscList(const UnitRef &ref)
{
    if (!ref.isValid())
        return {};
    const OscilloscopeWidget::TreeSide side = moOscilloscope->treeSide(ref.iface);
    if (!side.model || !side.view)
        return {};
    const QModelIndex index = side.model->index(ref.index, 2);
    if (!index.isValid())
        return {};
    side.view->setCurrentIndex(index);
    side.view->setFocusPolicy(Qt::ClickFocus);
    // The page clears its other lists' selection and takes the unit as its
    // own; it sends no selection back.
    clickOscList(ref.iface, index, true);
    return index;
}

void TabWidget::showLinkOnOscList(const UnitRef &ref)
{
    const UnitInfo &listed = units[ref.iface].unitInfoList.at(ref.index);
    moOscilloscope->vxUISlotUnitStatusChanged(listed, ref.index);
    UnitInfo &shown = moOscilloscope->currentUnitInfo;
    if (sameUnit(shown, listed) && shown.size() > UnitInfoLinkStatus)
        shown[UnitInfoLinkStatus] = listed.value(UnitInfoLinkStatus);
}

void TabWidget::showNameOnOscList(const UnitRef &ref, const QString &display)
{
    const OscilloscopeWidget::TreeSide side = moOscilloscope->treeSide(ref.iface);
    if (QStandardItem *item = side.model ? side.model->item(ref.index, 2) : nullptr) {
        item->setData(display, Qt::EditRole);
        item->setToolTip(display);
    }
    moOscilloscope->vxOscRenameUnit(side.word, ref.index, display);
    UnitInfo &shown = moOscilloscope->currentUnitInfo;
    if (sameUnit(shown, units[ref.iface].unitInfoList.at(ref.index)) && shown.size() > UnitInfoDisplayName)
        shown[UnitInfoDisplayName] = display;
}

void TabWidget::restoreOscSignalSettings()
{
    const UnitRef ref = findUnit(currentUnitInfo);
    OscUnitDev *device = oscDeviceAt(ref);
    if (!device)
        return;
    const OscilloscopeWidget::TreeSide side = moOscilloscope->treeSide(ref.iface);
    const int row = side.devices ? int(side.devices->indexOf(device)) : -1;
    if (!side.model || !side.flags || row < 0 || row >= side.flags->size())
        return;

    const OscUnitEntry *saved = nullptr;
    for (const OscUnitEntry &entry : qAsConst(readObjLogData.oscUnits)) {
        if (savedFor(entry, device->unitInfo, ref.iface)) {
            saved = &entry;
            break;
        }
    }
    if (!saved)
        return;

    QStandardItemModel *legend = side.model;
    const QModelIndex unitRow = legend->index(row, 0);
    const int signalCount = side.flags->at(row).size();
    for (const FavouriteParam &p : saved->params) {
        int j = 0;
        while (j < signalCount
               && (legend->index(j, 2, unitRow).data().toString() != p.name
                   || legend->index(j, 4, unitRow).data().toString() != p.unit))
            ++j;
        if (j >= signalCount)
            continue;   // a signal this unit does not offer
        legend->setData(legend->index(j, 0, unitRow), p.autoScale ? QStringLiteral("A") : QString(), Qt::EditRole);
        legend->setData(legend->index(j, 5, unitRow), p.minValue, Qt::EditRole);
        legend->setData(legend->index(j, 6, unitRow), p.maxValue, Qt::EditRole);
        // A new unit's signals start unselected: the click selects it.
        if (p.selected && side.flags->at(row).value(j) != 1)
            clickOscList(ref.iface, legend->index(j, 2, unitRow), false);
    }
}
