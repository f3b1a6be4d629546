// Taking units down: removing one connected or file unit in a fixed order,
// the selection that follows, the running-motors question and the clean-up
// of every unit before a scan or at exit.

#include "TabWidget.h"

#include "Connect.h"
#include "ControlBox.h"
#include "ControlModule.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "StatusPages.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Longest wait for a flagged worker's thread to end.
constexpr unsigned long kRemoveWaitMs = 30000;

bool endsInTime(QThread *worker)
{
    return worker->wait(kRemoveWaitMs);
}

} // namespace

void TabWidget::vxUISlotUnitRemoveClicked(QStringList unitInfo, bool quiet)
{
    const bool fileUnit = interfaceOf(unitInfo) < 0;
    if (!unitInfo.value(UnitInfoInterface).isEmpty() && isOscRecording()) {
        infoBox(tr("Error"), tr("Oscilloscope Record in Progress.Please stop before Removing"));
        return;
    }
    if (fileUnit) {
        if (removeFileUnit(unitInfo))
            selectAfterRemoval();
        return;
    }
    // The unit named, wherever it stands now; a second request for a unit
    // that has gone does nothing.
    const UnitRef ref = findUnit(unitInfo);
    if (!ref.isValid())
        return;
    if (removeConnectedUnit(ref, quiet))
        selectAfterRemoval();
}

bool TabWidget::removeConnectedUnit(const UnitRef &where, bool quiet)
{
    UnitRef ref = where;
    const UnitInfo listed = units[ref.iface].unitInfoList.at(ref.index);
    const int unitId = listed.value(UnitInfoUnitId).toInt();
    VxCommModbusMaster *master = masterAt(ref);

    // An add that reuses this unit's line master would be left with a freed master.
    if (addInFlight() && master && pendingAdd.master == master) {
        if (!quiet)
            infoBox(tr("Information"), tr("A unit is being added.\nPlease wait"));
        return false;
    }

    ControlModule *module = controlModuleAt(ref);
    if (!quiet && master && module && module->panelUsed && master->VxCommIsUnitConnected(unitId)) {
        // The answer serves this removal only.
        const bool ok = askControlSources();
        moControlBox->questionAsked = false;
        moControlBox->okClicked = false;
        if (!ok)
            return false;
        // The dialog ran an event loop: look the unit up again.
        ref = findUnit(listed);
        if (!ref.isValid())
            return false;
        master = masterAt(ref);
        sendFinalControlCommands(ref, moControlBox->referenceSourceCode(), moControlBox->runStopSourceCode());
    }

    // The unit's workers, by its own id and master; final-setting workers
    // ignore the flags and finish their command.
    importfileThread *sampler = units[ref.iface].threadList.value(ref.index);
    if (sampler)
        sampler->deviceRemoved();
    QList<importfileThread *> workers;
    QList<importfileThread *> candidates = garbageThreadList;
    // The transfer's job is the page's, not on the controller's list.
    if (transferWorker && !candidates.contains(transferWorker.data()))
        candidates << transferWorker.data();
    for (importfileThread *w : qAsConst(candidates)) {
        if (master && w->modbusMaster() == master && w->slaveAddress() == unitId) {
            w->deviceRemoved();
            w->setKeepRunning(false);
            workers << w;
        }
    }
    for (importfileThread *w : qAsConst(workers)) {
        if (!endsInTime(w)) {
            // Its master must outlive it: the unit stays.
            qWarning() << "worker of job" << w->jobCode() << "of unit" << unitId << "still runs; unit not removed";
            return false;
        }
    }
    for (QPointer<importfileThread> *held : {&importThread, &mpStatusThread, &mpFaultThread, &mpCtrlThread})
        if (*held && workers.contains(held->data()))
            *held = nullptr;
    reapFinishedThreads();

    linkRecord(listed, true, tr("device link removed"));

    UnitObjects unit = takeUnit(ref.iface, ref.index);
    forgetShownModel(unit.treeModel);
    if (sameUnit(currentUnitInfo, listed))
        currentUnitInfo.clear();
    if (sameUnit(loadingUnitInfo, listed))
        loadingUnitInfo.clear();
    // A master the scan still has to hand to another unit of its line stays.
    if (unit.master && scanMastersPending.contains(unit.master)) {
        unit.master->VxCommLock();
        unit.master->VxCommRemoveUnit(uint(unitId));
        unit.master->VxCommUnlock();
        unit.master = nullptr;
    }
    disposeUnit(unit);
    return true;
}

bool TabWidget::removeFileUnit(const UnitInfo &info)
{
    // The file unit named: the current one when it is that record, else the first equal record.
    const QList<QStringList> &files = moUnitTreeFrame->fileUnitInfoList();
    int row = moUnitTreeFrame->currentFileIndex();
    if (row < 0 || row >= files.size() || files.at(row) != info)
        row = files.indexOf(info);
    if (row < 0)
        return false;
    TreeModel *model = moUnitTreeFrame->takeUnit(UnitTreeFrame::FileList, row);
    forgetShownModel(model);
    if (currentTreeModel == model)
        currentTreeModel = nullptr;
    delete model;
    return true;
}

void TabWidget::selectAfterRemoval()
{
    int first = -1;
    for (int iface = 0; iface < InterfaceCount && first < 0; ++iface)
        if (!units[iface].unitInfoList.isEmpty())
            first = iface;
    if (first >= 0) {
        // The normal selection path, so the current objects and the pages
        // follow the unit now shown, on the oscilloscope page as well.
        units[first].currentIndex = 0;
        QModelIndex index = selectOnOscList({first, 0});
        if (!index.isValid())
            index = moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(first))->index(0, 1);
        vxUISlotOsciTreeViewClicked(index, units[first].unitInfoList.at(0));
    } else {
        showNoUnit();
    }
    moParameters->resetExpandAllButton();
}

void TabWidget::showNoUnit()
{
    currentCommObj = nullptr;
    currentCtrlModule = nullptr;
    currentTreeModel = nullptr;
    selectedUnitInfo.clear();

    OscilloscopeWidget *osc = moOscilloscope;
    for (QWidget *w : {static_cast<QWidget *>(osc->mpRecordStartBtn), static_cast<QWidget *>(osc->mpRecordPauseBtn),
                       static_cast<QWidget *>(osc->mpSaveBtn), static_cast<QWidget *>(osc->mpZoomInBtn),
                       static_cast<QWidget *>(osc->mpZoomOutBtn), static_cast<QWidget *>(osc->mpZoomSlider)})
        if (w)
            w->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(osc->mpStartCaptionLabel),
                       static_cast<QWidget *>(osc->mpPauseCaptionLabel),
                       static_cast<QWidget *>(osc->mpSaveCaptionLabel), static_cast<QWidget *>(osc->mpZoomInBtn),
                       static_cast<QWidget *>(osc->mpZoomOutBtn)})
        if (w)
            w->setStyleSheet(QStringLiteral("color:gray"));

    moCtrlPanel->setEnabled(false);
    Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
    strip->referenceComboBox->setCurrentIndex(0);
    strip->runStopComboBox->setCurrentIndex(0);
    strip->pushButton_rev->setIcon(QIcon(QStringLiteral(":/motorBwd_default.png")));
    strip->pushButton_fwd->setIcon(QIcon(QStringLiteral(":/motorFwd_default.png")));
    strip->pushButton_stop->setIcon(QIcon(QStringLiteral(":/motorStop_default.png")));
    strip->label_driveName->setText(tr("No Unit"));
    strip->label_driveName->setToolTip(tr("No Unit"));
    strip->speedEdit->clear();

    moParameters->setImportEnabled(false);
    moParameters->setExportEnabled(false);
    moParameters->setSendChangesDirectly(false);
    moParameters->setSaveEnabled(false);
    moParameters->setPrintEnabled(false);
    moParameters->clearTreeModel();
    moParameters->applyTreeModel();
    moParameters->setCsvFileLabel(tr("No Unit"));
    moParameters->setUnitInfo(QStringList());
    moStatus->SetTreeModel(moParameters->treeModel());
    moFaultLogger->SetTreeModel(moParameters->treeModel());
    moStatus->SetTitle(QString());
    moFaultLogger->SetTitle(QString());
    moConnect->setUnitDetailsVisible(false);

    if (!moUnitTreeFrame->fileUnitInfoList().isEmpty()) {
        moParameters->setExportEnabled(true);
        moParameters->setImportEnabled(true);
        moParameters->setSaveEnabled(true);
        moParameters->setPrintEnabled(true);
        moUnitTreeFrame->setCurrentFileIndex(0);
        const QModelIndex index = moUnitTreeFrame->fileModel()->index(0, 0);
        moUnitTreeFrame->fileviewClicked(index);
        moUnitTreeFrame->fileView()->setCurrentIndex(index);
    }
    if (osc->fileLoaded) {
        for (QWidget *w : {static_cast<QWidget *>(osc->mpZoomInBtn), static_cast<QWidget *>(osc->mpZoomOutBtn)}) {
            if (w) {
                w->setEnabled(true);
                w->setStyleSheet(QStringLiteral("color:rgb(100, 100, 100)"));
            }
        }
        if (osc->mpZoomSlider)
            osc->mpZoomSlider->setEnabled(true);
    }
    vxUISlotEnableParamSettings();
}

void TabWidget::forgetShownModel(TreeModel *model)
{
    if (!model)
        return;
    if (moParameters->treeModel() == model) {
        moParameters->clearTreeModel();
        moParameters->applyTreeModel();
    }
    if (moStatus->view() && moStatus->view()->model() == model) {
        moStatus->SetTreeModel(nullptr);
        moStatus->SetTitle(QString());
    }
    if (moFaultLogger->shownModel() == model) {
        moFaultLogger->SetTreeModel(nullptr);
        moFaultLogger->SetTitle(QString());
    }
}

bool TabWidget::askControlSources()
{
    moControlBox->questionAsked = true;
    moControlBox->exec();
    return moControlBox->okClicked;
}

TabWidget::MotorQuestion TabWidget::confirmRunningMotors()
{
    motorQuestion = MotorQuestion::NotAsked;
    // A unit driven from the panel whose sources are still on COM: its motor
    // may run when the program leaves it. Any such unit counts, selected or not.
    bool needed = false;
    for (int iface = 0; iface < InterfaceCount && !needed; ++iface) {
        const InterfaceUnits &u = units[iface];
        for (int i = 0; i < u.unitInfoList.size() && !needed; ++i) {
            const ControlModule *m = u.controlModList.value(i);
            needed = m && m->panelUsed && u.unitInfoList.at(i).value(UnitInfoLinkStatus) == QLatin1String("connect")
                     && (m->refSource == ControlModule::SourceCom || m->runSource == ControlModule::SourceCom);
        }
    }
    if (needed)
        motorQuestion = askControlSources() ? MotorQuestion::Confirmed : MotorQuestion::Cancelled;
    return motorQuestion;
}

void TabWidget::cleanallData(bool keepFileUnits)
{
    tabState = 0;
    stopPagePollers(kRemoveWaitMs);

    // Only a question asked and confirmed in this sequence sends anything.
    if (motorQuestion == MotorQuestion::Confirmed)
        sendFinalControlCommands(moControlBox->referenceSourceCode(), moControlBox->runStopSourceCode());
    motorQuestion = MotorQuestion::NotAsked;
    moControlBox->questionAsked = false;
    moControlBox->okClicked = false;
    reapFinishedThreads();

    for (int iface = 0; iface < InterfaceCount; ++iface) {
        while (!units[iface].unitInfoList.isEmpty()) {
            units[iface].currentIndex = 0;
            if (!removeConnectedUnit({iface, 0}, true))
                break;   // a worker that would not end keeps its unit
        }
    }
    if (!keepFileUnits) {
        QList<QStringList> &files = moUnitTreeFrame->fileUnitInfoList();
        while (!files.isEmpty()) {
            moUnitTreeFrame->setCurrentFileIndex(0);
            if (!removeFileUnit(files.first()))
                break;
        }
    }
    selectAfterRemoval();
    moConnect->setUnitDetailsVisible(false);
    moUnitTreeFrame->fileView()->clearSelection();
}

void TabWidget::WaitForAllThreadClose()
{
    for (importfileThread *w : qAsConst(garbageThreadList)) {
        w->deviceRemoved();
        disconnect(w, nullptr, this, nullptr);
        w->setKeepRunning(false);
    }
}

QList<VxCommModbusMaster *> TabWidget::listedMasters() const
{
    QList<VxCommModbusMaster *> out;
    for (const InterfaceUnits &u : units)
        for (VxCommModbusMaster *m : u.commModList)
            if (m && !out.contains(m))
                out << m;
    return out;
}

void TabWidget::closeAllPorts()
{
    for (VxCommModbusMaster *m : listedMasters()) {
        m->VxCommLock();
        m->VxCommCloseChannel();
        m->VxCommUnlock();
    }
}

void TabWidget::vxUIWaitForOsciThreadStop()
{
    for (const InterfaceUnits &u : units)
        for (importfileThread *sampler : u.threadList)
            if (sampler && !endsInTime(sampler))
                qWarning() << "sampling worker still runs";
}
