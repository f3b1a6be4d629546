// The tabs of the unit view: the shared panes that follow the visible tab,
// and the pollers (control, status, trip log) that its page needs for the
// selected unit.

#include "TabWidget.h"

#include "CommSettings.h"
#include "ControlModule.h"
#include "CtrlPanelFrame.h"
#include "Parameters.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VXButton.h"
#include "importfileThread.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLayout>
#include <QPushButton>

namespace {

// Units whose size text contains TQX get no status or trip-log poller.
bool isTqx(const UnitInfo &info)
{
    return info.value(UnitInfoSize).contains(QLatin1String("TQX"));
}

// Clears a poller's run flag; the worker ends after its current pass and is
// reaped later. With a wait, blocks (bounded) until its thread has ended.
void haltPoller(QPointer<importfileThread> &poller, unsigned long waitMs)
{
    if (!poller)
        return;
    importfileThread *w = poller;
    // The slot is cleared before the worker is told to stop, so a new poller can take it at once,
    // even when the wait below runs out.
    poller = nullptr;
    w->setKeepRunning(false);
    // A wait of 0 returns without blocking. A timeout only logs, and the worker stays flagged to
    // end.
    if (waitMs > 0 && !w->wait(waitMs))
        qWarning() << "poller of job" << w->jobCode() << "did not end in time";
}

} // namespace

bool TabWidget::anyConnectedUnit() const
{
    // Any listed unit on any interface counts, whatever its link state.
    for (const InterfaceUnits &u : units)
        if (!u.unitInfoList.isEmpty())
            return true;
    return false;
}

void TabWidget::stopControlPoller(unsigned long waitMs)
{
    // Disconnects the update signal first, so the stopping worker's last pass no longer reaches
    // vxUICtrlUpdate.
    if (mpCtrlThread)
        disconnect(mpCtrlThread, &importfileThread::vxCtrlUpdate, this, &TabWidget::vxUICtrlUpdate);
    haltPoller(mpCtrlThread, waitMs);
}

void TabWidget::stopPagePollers(unsigned long waitMs)
{
    haltPoller(mpFaultThread, waitMs);
    haltPoller(mpStatusThread, waitMs);
    stopControlPoller(waitMs);
}

void TabWidget::startControlPoller()
{
    // Only one control poller runs. The old one is stopped before any check, so a unit with no
    // interface field, master or control module ends with none.
    stopControlPoller();
    if (selectedUnitInfo.value(UnitInfoInterface).isEmpty())
        return;
    const UnitRef ref = selectedUnit();
    VxCommModbusMaster *master = masterAt(ref);
    ControlModule *module = controlModuleAt(ref);
    if (!master || !module)
        return;
    const int unitId = units[ref.iface].unitInfoList.at(ref.index).value(UnitInfoUnitId).toInt();
    auto *worker = new importfileThread(master, unitId, module, ImportControlPolling, 0, false);
    mpCtrlThread = worker;
    connect(worker, &importfileThread::vxCtrlUpdate, this, &TabWidget::vxUICtrlUpdate);
    worker->setKeepRunning(true);
    startWorker(worker);
}

void TabWidget::startPagePoller(int job)
{
    // The job picks the slot: ImportOprStatusPolling uses the status slot and any other job the
    // fault slot. The old worker in that slot is flagged to stop without waiting.
    QPointer<importfileThread> &slot = job == ImportOprStatusPolling ? mpStatusThread : mpFaultThread;
    haltPoller(slot, 0);
    // Master, model and unit id all of the selected unit.
    const UnitRef ref = selectedUnit();
    VxCommModbusMaster *master = masterAt(ref);
    TreeModel *model = treeModelAt(ref);
    if (!master || !model)
        return;
    const UnitInfo &info = units[ref.iface].unitInfoList.at(ref.index);
    // A TQX unit leaves the slot empty.
    if (isTqx(info))
        return;
    // The continue-on-fault setting is read once, when the worker is made.
    auto *worker = new importfileThread(master, info.value(UnitInfoUnitId).toInt(), model, job,
                                        moCommSettings->IsContinueOnFault(), false);
    slot = worker;
    worker->setKeepRunning(true);
    startWorker(worker);
}

void TabWidget::setDriveButtons(bool importOn, bool exportOn)
{
    moParameters->setImportEnabled(importOn);
    moParameters->setExportEnabled(exportOn);
}

void TabWidget::placeSharedPanes(int tab)
{
    collapseButton->setIcon(QIcon(QStringLiteral(":/BackwardArrow.png")));
    collapseButton->setToolTip(tr("Collapse"));
    QFrame *strip = m_form->collapsedStrip(tab);
    if (strip->layout())
        strip->layout()->addWidget(expandButton);
    strip->setToolTip(tr("Expand"));
    expandButton->setIcon(QIcon(QStringLiteral(":/ForwardArrow.png")));

    // These tables are indexed by tab and stay in bounds because onTabChange rejects indexes
    // outside 0..TabCount-1. Tabs 0, 4 and 5 get no control panel.
    QHBoxLayout *const ctrlLayouts[TabCount] = {nullptr, paramCtrlLayout, oscCtrlLayout, statusCtrlLayout,
                                                nullptr, nullptr};
    if (QHBoxLayout *l = ctrlLayouts[tab]) {
        // Adding the single panel, unit tree and collapse button to this tab's layout moves them
        // out of the previous tab's layout, because Qt reparents a widget on addWidget.
        l->addWidget(moCtrlPanel);
        moCtrlPanel->show();
    }
    QHBoxLayout *const unitLayouts[TabCount] = {connectUnitLayout, paramUnitLayout, oscUnitLayout,
                                                statusUnitLayout,  faultUnitLayout, logsUnitLayout};
    QHBoxLayout *l = unitLayouts[tab];
    // The oscilloscope tab shows the page's own unit lists.
    if (tab != OscilloscopeTab)
        l->addWidget(moUnitTreeFrame);
    l->addWidget(collapseButton);
    l->setContentsMargins(0, 5, 0, 0);
    l->setSpacing(0);
}

void TabWidget::onTabChange(int index)
{
    // Out-of-range indexes, such as -1 when no tab is current, do nothing.
    if (index < 0 || index >= TabCount)
        return;
    // The shared panes move first, so each tab's enter method works on a tab that already shows
    // them.
    placeSharedPanes(index);
    switch (index) {
    case ParametersTab:
        enterParametersTab();
        return;
    case OscilloscopeTab:
        placeOscilloscopePane();
        enterOscilloscopeTab();
        return;
    case StatusTab:
        enterStatusTab();
        return;
    case FaultLoggerTab:
        enterFaultLoggerTab();
        return;
    default:
        break;
    }
    // Connect and Logs: no poller.
    if (index == LogsTab) {
        tabState = LogsTab;
        emit LangAction(true);
    } else {
        m_form->scanUnits->setToolTip(tr("Scans the units automatically \n depending on configuration settings"));
        m_form->addUnit->setToolTip(tr("Opens window to provide unit details \n inorder to establish connection"));
        for (QPushButton *b : {m_form->scanUnits, m_form->addUnit}) {
            b->setStyleSheet(QStringLiteral("color:#7d7f81"));
            b->setFont(fonts.font9Bold);
        }
        tabState = ConnectTab;
    }
    // With units listed, import is on only when the page's unit has a link-status text, and export
    // is always on. The page pollers stop, and Connect and Logs start none.
    if (anyConnectedUnit()) {
        setDriveButtons(!moParameters->unitInfo().value(UnitInfoLinkStatus).isEmpty(), true);
        vxUISlotEnableParamSettings();
        stopPagePollers();
    }
    // Entering Connect commits any editor still open on the parameter page.
    if (index == ConnectTab)
        moParameters->commitOpenEditor();
}

void TabWidget::enterParametersTab()
{
    tabState = ParametersTab;
    // With no listed unit, the tab only records itself as current; pollers left running from
    // before are not stopped here.
    if (!anyConnectedUnit())
        return;
    moParameters->applyUserLevel();
    setDriveButtons(!moParameters->unitInfo().value(UnitInfoLinkStatus).isEmpty(), true);
    vxUISlotEnableParamSettings();
    stopPagePollers();
    // The parameters and oscilloscope tabs run just the control poller for the selected unit.
    startControlPoller();
}

void TabWidget::enterOscilloscopeTab()
{
    tabState = OscilloscopeTab;
    if (!anyConnectedUnit())
        return;
    setDriveButtons(!moParameters->unitInfo().value(UnitInfoLinkStatus).isEmpty(), true);
    vxUISlotEnableParamSettings();
    stopPagePollers();
    startControlPoller();
}

void TabWidget::enterStatusTab()
{
    tabState = StatusTab;
    if (!anyConnectedUnit())
        return;
    setDriveButtons(false, false);
    vxUISlotEnableParamSettings();
    stopPagePollers();
    startControlPoller();
    // The status poller starts only when the control poller did, that is, when the selected unit
    // has both a master and a control module.
    if (!mpCtrlThread)
        return;
    startPagePoller(ImportOprStatusPolling);
}

void TabWidget::enterFaultLoggerTab()
{
    tabState = FaultLoggerTab;
    if (!anyConnectedUnit())
        return;
    setDriveButtons(false, false);
    vxUISlotEnableParamSettings();
    // The trip-log tab runs no control poller.
    stopPagePollers();
    // A unit on file shown on the parameter page has no trip log to read.
    if (moParameters->unitInterface().isEmpty())
        return;
    startPagePoller(ImportTripLogPolling);
}

void TabWidget::vxUIStatusFaultStart()
{
    qDebug() << "vxUIStatusFaultStart list" << selectedUnitInfo;
    // Restarts the pollers of the current tab for selectedUnitInfo. Connect, Logs and any other
    // state start nothing.
    switch (tabState) {
    case ParametersTab:
    case OscilloscopeTab:
        startControlPoller();
        break;
    case StatusTab:
        // Every poller follows the new unit, or stops when it has none to read.
        haltPoller(mpStatusThread, 0);
        startControlPoller();
        if (!isTqx(selectedUnitInfo))
            startPagePoller(ImportOprStatusPolling);
        break;
    case FaultLoggerTab:
        haltPoller(mpFaultThread, 0);
        if (!isTqx(selectedUnitInfo))
            startPagePoller(ImportTripLogPolling);
        break;
    default:
        break;
    }
}
