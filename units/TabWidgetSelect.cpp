// Selecting a unit: the lookup of the current unit's objects and the two
// selection slots (unit tree and oscilloscope unit list).

#include "TabWidget.h"

#include "Connect.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "StatusPages.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"

#include <QDebug>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

// Turns a click in the unit tree or in the oscilloscope's unit list into the current unit, whose
// tree model then goes to the parameter, status and fault-log pages. Both slots first store the
// row as the interface's currentIndex, or for a file as the unit tree frame's current file index.
// They then set the link-dependent state, call vxUIGetCurrObj and stop if it fails. vxUIGetCurrObj
// takes the control module, master and tree model at currentIndex from the interface's parallel
// lists. For a record with no interface it sets only currentTreeModel, from the selected file, and
// leaves the other two as they were.
bool TabWidget::vxUIGetCurrObj(const QStringList &unitInfo)
{
    if (unitInfo.isEmpty())
        return false;
    const QString iface = unitInfo.value(UnitInfoInterface);
    if (iface.isEmpty()) {
        // A record without an interface is a file: its model is picked by the index the tree slot
        // stores through setCurrentFileIndex.
        const int file = moUnitTreeFrame->currentFileIndex();
        const QList<TreeModel *> &models = moUnitTreeFrame->fileTreeModels();
        if (file < 0 || file >= models.size())
            return false;
        currentTreeModel = models.at(file);
        return true;
    }
    const int i = interfaceOf(unitInfo);
    if (i < 0)
        return false;
    const InterfaceUnits &u = units[i];
    const int n = u.unitInfoList.size();
    // Every list of the interface must hold the unit, or none is taken.
    const QList<TreeModel *> &models = moUnitTreeFrame->treeModels(UnitTreeFrame::UnitList(i));
    if (n == 0 || u.commModList.size() != n || u.controlModList.size() != n || models.size() != n)
        return false;
    // A currentIndex of -1, set when the selected unit is removed, means no selection and fails
    // here.
    if (u.currentIndex < 0 || u.currentIndex >= n)
        return false;
    currentCtrlModule = u.controlModList.at(u.currentIndex);
    currentCommObj = u.commModList.at(u.currentIndex);
    currentTreeModel = models.at(u.currentIndex);
    return true;
}

void TabWidget::vxUISlotUnitTreeClicked(QModelIndex index, QString interface, QStringList unitInfo)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0) {
        qDebug() << "vxUISlotUnitTreeClicked:invalid index";
        return;
    }
    // Pending edits are committed into the still-shown model before the view moves to another
    // unit.
    moParameters->commitOpenEditor();
    emit datFileInfoAction(false);
    const int row = index.row();
    UnitInfo info;
    // The clicked tree's interface name is resolved through interfaceOf; -1 sends the row down the
    // file branch.
    const int iface = interfaceOf(QStringList{QString(), QString(), QString(), interface});
    if (iface >= 0) {
        // A row past the interface's records returns before the selection or the panels change.
        if (row >= units[iface].unitInfoList.size())
            return;
        info = units[iface].unitInfoList.at(row);
        units[iface].currentIndex = row;
        selectOnOscList({iface, row});
    } else {
        moUnitTreeFrame->setCurrentFileIndex(row);
        info = unitInfo;
        if (info.value(UnitInfoDisplayName).contains(QLatin1String(".dat")))
            emit datFileInfoAction(true);
    }
    // A linked unit enables the control panel; an unlinked interface unit disables it, while a
    // file leaves it as it was.
    const bool linked = info.value(UnitInfoLinkStatus) == QLatin1String("connect");
    moParameters->setSendChangesDirectly(linked);
    if (linked)
        moCtrlPanel->setEnabled(true);
    else if (!interface.isEmpty())
        moCtrlPanel->setEnabled(false);

    if (!vxUIGetCurrObj(info))
        return;
    // The model is reloaded from the record's CSV path only when it was built for another language
    // than langIndex.
    if (currentTreeModel && currentTreeModel->LanguageIndex() != langIndex)
        currentTreeModel->changelang(info.value(UnitInfoCsvPath), langIndex);
    moParameters->vxUISlotSetTreeView(info, currentTreeModel);
    moStatus->vxUIGetTreeModel(info, currentTreeModel);
    moFaultLogger->vxUIGetTreeModel(info, currentTreeModel);
    // Only an interface unit is stored as selectedUnitInfo and shown by name on the control panel.
    if (!info.value(UnitInfoInterface).isEmpty()) {
        selectedUnitInfo = info;
        moCtrlPanel->form()->label_driveName->setText(info.value(UnitInfoDisplayName));
        moCtrlPanel->form()->label_driveName->setToolTip(info.value(UnitInfoDisplayName));
        vxUIStatusFaultStart();
        vxUISlotCtrlSetChanged(info, false);
    }
    moConnect->vxUISlotDisplayUnitDetails(info);
    // connectVar becomes false for a linked unit and true for "disconnect"; any other status
    // leaves it unchanged.
    if (linked)
        connectVar = false;
    else if (info.value(UnitInfoLinkStatus) == QLatin1String("disconnect"))
        connectVar = true;
    // After a file click, export stays enabled as long as any interface still holds a unit.
    if (iface < 0) {
        bool anyLinked = false;
        for (const InterfaceUnits &u : units)
            anyLinked = anyLinked || !u.unitInfoList.isEmpty();
        moParameters->setExportEnabled(anyLinked);
        vxUISlotEnableParamSettings();
    }
}

void TabWidget::vxUISlotOsciTreeViewClicked(QModelIndex index, QStringList unitInfo)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return;
    emit datFileInfoAction(false);
    moOscilloscope->currentUnitInfo = unitInfo;
    const int iface = interfaceOf(unitInfo);
    const int row = index.row();
    // The unit tree follows: the same row, column 1, is made current in this interface's list and
    // the selection is cleared in every other list.
    if (iface >= 0) {
        if (row >= units[iface].unitInfoList.size())
            return;
        units[iface].currentIndex = row;
        QTreeView *view = moUnitTreeFrame->listView(UnitTreeFrame::UnitList(iface));
        view->setCurrentIndex(moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(iface))->index(row, 1));
        view->setFocusPolicy(Qt::ClickFocus);
        for (int other = 0; other < UnitTreeFrame::UnitListCount; ++other)
            if (other != iface)
                moUnitTreeFrame->listView(UnitTreeFrame::UnitList(other))->clearSelection();
    }
    moConnect->vxUISlotDisplayUnitDetails(unitInfo);
    const bool linked = unitInfo.value(UnitInfoLinkStatus) == QLatin1String("connect");
    if (linked)
        connectVar = false;
    else if (unitInfo.value(UnitInfoLinkStatus) == QLatin1String("disconnect"))
        connectVar = true;
    // Only a linked unit may take commands and direct writes.
    moParameters->setSendChangesDirectly(linked);
    // Unlike the tree slot, a file or unlinked unit always disables the panel here.
    moCtrlPanel->setEnabled(linked);

    if (!vxUIGetCurrObj(unitInfo))
        return;
    moCtrlPanel->form()->label_driveName->setText(unitInfo.value(UnitInfoDisplayName));
    moCtrlPanel->form()->label_driveName->setToolTip(unitInfo.value(UnitInfoDisplayName));
    moParameters->vxUISlotSetTreeView(unitInfo, currentTreeModel);
    moStatus->vxUIGetTreeModel(unitInfo, currentTreeModel);
    moFaultLogger->vxUIGetTreeModel(unitInfo, currentTreeModel);
    if (iface >= 0) {
        selectedUnitInfo = unitInfo;
        vxUISlotCtrlSetChanged(unitInfo, false);
        vxUIStatusFaultStart();
    }
}
