// Work on a unit's parameters from the controller: the wiring of the pages,
// Load from Drive and Load to Drive, single writes, the PEBB count, error
// reports and unit names.

#include "TabWidget.h"

#include "CommSettings.h"
#include "ControlModule.h"
#include "Connect.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "FileExport.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "ParameterTransfer.h"
#include "Parameters.h"
#include "Preferences.h"
#include "ProgressBar.h"
#include "StatusPages.h"
#include "TreeItem.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "VxPrompt.h"
#include "importfileThread.h"

#include <QColor>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

void TabWidget::connectWork()
{
    moStatus = new Status(this, this);
    moStatus->hide();
    moFaultLogger = new FaultLogger(this, this);
    moFaultLogger->hide();

    // The strip's reference: digits with "." or "," as the decimal point.
    Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
    // The pattern accepts an optional run of digits, then at most one "." or "," followed by more
    // digits. So "12.5", "12,5", "12." and the empty text pass, while "-1" and "1.2.3" do not.
    strip->speedEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?")), strip->speedEdit));
    connect(strip->speedEdit, &QLineEdit::returnPressed, this, &TabWidget::vxUISlotCtrlRefValEntered);
    connect(strip->referenceComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabWidget::vxUISlotCtrlRefSrcChanged);
    connect(strip->runStopComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabWidget::vxUISlotCtrlRunStopSrcChanged);
    connect(strip->pushButton_fwd, &QPushButton::clicked, this, &TabWidget::vxUIslotCtrlFwdBtnClicked);
    connect(strip->pushButton_rev, &QPushButton::clicked, this, &TabWidget::vxUIslotCtrlBwdBtnClicked);
    connect(strip->pushButton_stop, &QPushButton::clicked, this, &TabWidget::vxUIslotCtrlStpBtnClicked);

    // Status and FaultLogger are created above, before these connects name them as receivers;
    // ProgressBar is created below, before ParameterTransfer, which takes it.
    connect(this, &QTabWidget::currentChanged, this, &TabWidget::onTabChange);
    connect(moParameters, &Parameters::vxUISigImportBtnClicked, this, &TabWidget::GetTreeModelslotImport);
    connect(moParameters, &Parameters::vxUISigExportBtnClicked, this, &TabWidget::GetTreeModelslotExport);
    connect(moParameters, &Parameters::sendDataToControl, this, &TabWidget::SendParamDataToControl);
    connect(moParameters, &Parameters::sendTreeModel, moStatus, &Status::vxUIGetTreeModel);
    connect(moParameters, &Parameters::sendTreeModel, moFaultLogger, &FaultLogger::vxUIGetTreeModel);
    // These three carry Qt::UniqueConnection, so a second call of connectWork still leaves one
    // connection each; the other connects here carry no such flag and would be doubled.
    connect(moParameters, &Parameters::vxUISigEnableParamSettings, this, &TabWidget::vxUISlotEnableParamSettings,
            Qt::UniqueConnection);
    connect(this, &TabWidget::LFDriveActionTriggered, moParameters, &Parameters::vxUISlotImportBtnClicked,
            Qt::UniqueConnection);
    connect(this, &TabWidget::LTDriveActionTriggered, moParameters, &Parameters::vxUISlotExportBtnClicked,
            Qt::UniqueConnection);
    // The oscilloscope's request for a unit's PEBB count is answered by vxUISlotSetNumPebb below.
    connect(moOscilloscope, &OscilloscopeWidget::vxUIGetPebbNum, this, &TabWidget::vxUISlotSetNumPebb);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigRcrdStarted, moParameters,
            &Parameters::vxUISlotDisableImpExpWid);

    moProgressBar = new ProgressBar(this);
    connect(this, &TabWidget::langTranslation, moProgressBar, &ProgressBar::onLangTranslation);
    connect(moProgressBar, &VxDialog::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
    moTransfer = new ParameterTransfer(moParameters, moProgressBar, this);
    // transferEnded clears transferModel and may report the values a load skipped.
    connect(moTransfer, &ParameterTransfer::transferEnded, this, &TabWidget::transferEnded);
}

// Finds the current unit's model and returns when there is none. It hands the unit to the status
// and fault pages and enables the control strip only when the unit's link status is "connect". It
// then starts load-from-drive only when the preference, the model's CSV check and
// oscDeviceCsvValid all hold.
void TabWidget::afterManualAdd()
{
    const UnitRef ref = findUnit(currentUnitInfo);
    TreeModel *model = treeModelAt(ref);
    if (!model)
        return;
    const UnitInfo info = units[ref.iface].unitInfoList.at(ref.index);
    moStatus->vxUIGetTreeModel(info, model);
    moFaultLogger->vxUIGetTreeModel(info, model);
    vxUISlotCtrlSetChanged(info, false);
    moCtrlPanel->setEnabled(info.value(UnitInfoLinkStatus) == QLatin1String("connect"));
    vxUIStatusFaultStart();
    if (moPreferences->IsLoadOnManualAdd() && model->IsCsvValid() && oscDeviceCsvValid)
        GetTreeModelslotImport(model, info);
}

bool TabWidget::transferRunning() const
{
    return moTransfer && moTransfer->isRunning();
}

// Yes is the preselected button, and only an explicit No gives false.
bool TabWidget::askQuestion(const QString &title, const QString &text)
{
    return VxPrompt::instance().message(nullptr, QMessageBox::Question, title, text,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           != QMessageBox::No;
}

void TabWidget::VxUISlotErrorMsg(QString title, QString text)
{
    infoBox(title, text);
    finishAddRequest();
}

// Counts red cells in columns 4 to 7 of every item except the root and items whose ModbusTable()
// is 0; a null model counts 0. For example, an item red in columns 5 and 7 adds 2.
int TabWidget::failedReadCells(TreeModel *model) const
{
    if (!model)
        return 0;
    int cells = 0;
    // takeLast makes the list a stack for a depth-first walk. Children are pushed before the skip
    // test, so the children of a skipped item are still visited.
    QList<TreeItem *> open{model->root()};
    while (!open.isEmpty()) {
        TreeItem *item = open.takeLast();
        for (int c = 0; c < item->childCount(); ++c)
            open << item->child(c);
        if (item == model->root() || item->ModbusTable() == 0)
            continue;
        for (int column = 4; column <= 7; ++column)
            if (item->columnColour(column) == QVariant(QColor(Qt::red)))
                ++cells;
    }
    return cells;
}

// Runs one load job on a unit and returns quietly when it has no master or model. A second job is
// refused while the previous one is still running. onlyChanged applies only to load-to-drive.
void TabWidget::runTransfer(int job, const UnitRef &target, TreeModel *model)
{
    VxCommModbusMaster *master = masterAt(target);
    if (!master || !model)
        return;
    if (transferRunning()) {
        infoBox(tr("Information"), tr("The previous transfer is still ending.\nPlease wait"));
        return;
    }
    const UnitInfo info = units[target.iface].unitInfoList.at(target.index);
    loadingUnitInfo = info;
    const bool continueOnFault = moCommSettings->IsContinueOnFault();
    const bool onlyChanged = job == ImportLoadToDrive && moPreferences->IsLoadOnlyChanged();
    // The name the job reports belongs to the unit it works on, whatever is
    // selected when it arrives.
    QMetaObject::Connection created = connect(moTransfer, &ParameterTransfer::jobCreated, this,
                                              [this, info](importfileThread *worker) {
                                                  // Each new worker's rename signal is tied to the
                                                  // unit captured when this job started, not to
                                                  // loadingUnitInfo, which later calls may overwrite.
                                                  transferWorker = worker;
                                                  connect(worker, &importfileThread::vxUISigChangeUnitName, this,
                                                          [this, info](const QString &name) { renameUnit(info, name); });
                                              });
    // transferEnded reads both values, so they are set before run. The jobCreated connection
    // exists only for the call to run, so only a worker created during that call is caught.
    transferJob = job;
    transferModel = model;
    const bool started = moTransfer->run(job, master, info.value(UnitInfoUnitId).toInt(), model, info,
                                         continueOnFault, onlyChanged);
    disconnect(created);
    // When run refuses, no model is left for transferEnded to inspect.
    if (!started)
        transferModel = nullptr;
    // Runs whether or not the job started, so the settings' enabled state follows the transfer
    // state.
    vxUISlotEnableParamSettings();
}

// The model is taken and cleared first. Only a completed load-from-drive with continue-on-fault
// set is checked for skipped values; for example, 3 red cells give a message naming 3 values and
// the unit's display name. A null model counts 0 and shows nothing.
void TabWidget::transferEnded(bool completed)
{
    TreeModel *model = transferModel;
    transferModel = nullptr;
    // Values the continue flag let the load pass over.
    if (transferJob == ImportLoadFromDrive && completed && moCommSettings->IsContinueOnFault()) {
        const int skipped = failedReadCells(model);
        if (skipped > 0)
            infoBox(tr("Information"), tr("%1 values could not be read from %2 and were skipped.\n"
                                          "They are marked in the parameter tree.")
                                           .arg(skipped)
                                           .arg(loadingUnitInfo.value(UnitInfoDisplayName)));
    }
    vxUISlotEnableParamSettings();
}

// The model argument is unused; the unit is found again from unitInfo, and its own held model is
// loaded. Declining the recording question cancels the load.
void TabWidget::GetTreeModelslotImport(TreeModel *, QStringList unitInfo)
{
    if (isOscRecording()
        && !askQuestion(tr("Information"), tr("oscView Record in Progress.\nYou can stop recording for faster "
                                              "performance\nDo you want to Continue?")))
        return;
    // The unit the page asked for, by its identity.
    const UnitRef target = findUnit(unitInfo);
    runTransfer(ImportLoadFromDrive, target, treeModelAt(target));
}

// Copies a model to a drive, with two sources. A unit on file (empty interface entry) must be one
// of the file tree's models, and the export dialog picks the target unit. A live unit is copied
// onto itself through the model held for it.
void TabWidget::GetTreeModelslotExport(TreeModel *model, QStringList unitInfo)
{
    if (unitInfo.isEmpty())
        return;
    const QString sourceSize = unitInfo.value(UnitInfoSize);
    const QString sourceVersion = unitInfo.value(UnitInfoSwVersion);
    if (isOscRecording()
        && !askQuestion(tr("Information"), tr("oscView Record in Progress.\nYou can stop recording for faster "
                                              "performance\nDo you want to Continue?")))
        return;

    UnitRef target;
    TreeModel *source = nullptr;
    if (unitInfo.value(UnitInfoInterface).isEmpty()) {
        // A unit on file: its own model, when it is one the unit tree holds.
        if (!model || !moUnitTreeFrame->fileTreeModels().contains(model))
            return;
        source = model;
        // The export dialog opens with mode 0 preset.
        vxUISlotFileExportModeComboChanged(0);
        moFileExport->exec();
        if (!moFileExport->IsAccepted())
            return;
        const int mode = moFileExport->ModeIndex();
        const int index = moFileExport->UnitIndex();
        // mode indexes units directly, so it must lie in 0 to InterfaceCount-1, and index must
        // name a listed unit.
        if (mode < 0 || mode >= InterfaceCount || index < 0 || index >= units[mode].unitInfoList.size())
            return;
        target = UnitRef{mode, index};
        const UnitInfo &chosen = units[mode].unitInfoList.at(index);
        const QString targetSize = chosen.value(UnitInfoSize);
        if (sourceSize != targetSize
            && !askQuestion(tr("Information"), tr("Sizes of drives are differ\n Do you want to continue?")))
            return;
        // The type is compared by the first three characters of the size. Sizes "ABC1" and "ABC2"
        // raise the size question but not the type question.
        if (sourceSize.left(3) != targetSize.left(3)
            && !askQuestion(tr("Information"), tr("Type of drives are differ\n Do you want to continue?")))
            return;
        if (sourceVersion != chosen.value(UnitInfoSwVersion)
            && !askQuestion(tr("Information"), tr("Version of drives are differ\n Do you want to continue?")))
            return;
    } else {
        target = findUnit(unitInfo);
        source = treeModelAt(target);
    }
    // Both paths need a source model, a master and a control module for the target.
    ControlModule *module = controlModuleAt(target);
    if (!source || !masterAt(target) || !module)
        return;
    // A unit running forward or reverse raises an extra question. The final copy confirmation is
    // always asked.
    const int state = module->runState;
    if ((state == ControlModule::RunForward || state == ControlModule::RunReverse)
        && !askQuestion(tr("Information"), tr("Motor is running, some of configuration parameter may not set "
                                              "properly.\nDo you want to Continue?")))
        return;
    if (!askQuestion(tr("Warning"), tr("Copy parameters to Drive")))
        return;
    runTransfer(ImportLoadToDrive, target, source);
}

// Writes one edited parameter through an importfileThread worker. A unit on file gets no master
// and unit id 0, and sendDirectly holds only when there is a master. A live unit's model must be
// the one held for the unit that unitInfo names, or nothing is written.
void TabWidget::SendParamDataToControl(QModelIndex index, QString text, QString secondText, TreeModel *model,
                                       bool sendDirectly, QStringList unitInfo)
{
    qDebug() << "SendParamDataToControl" << index << text;
    const QPersistentModelIndex cell(index);
    // cell.model() != model rejects an index that belongs to another model.
    if (!model || !cell.isValid() || cell.model() != model)
        return;
    // The edited model decides the unit: a unit on file gets no master.
    VxCommModbusMaster *master = nullptr;
    int unitId = 0;
    UnitInfo owner;
    if (unitInfo.value(UnitInfoInterface).isEmpty()) {
        if (!moUnitTreeFrame->fileTreeModels().contains(model))
            return;
    } else {
        const UnitRef ref = findUnit(unitInfo);
        if (treeModelAt(ref) != model)
            return;
        owner = units[ref.iface].unitInfoList.at(ref.index);
        master = masterAt(ref);
        unitId = owner.value(UnitInfoUnitId).toInt();
    }
    // For a unit on file the interface entry is empty, so a rename through vxUISlotChangeUnitName
    // then does nothing.
    loadingUnitInfo = unitInfo;
    auto *worker = new importfileThread(master, unitId, model, ImportParamWrite, QModelIndex(cell), text, secondText,
                                        sendDirectly && master);
    // Only a live unit gets the rename link, bound to the owner captured here.
    if (!owner.isEmpty())
        connect(worker, &importfileThread::vxUISigChangeUnitName, this,
                [this, owner](const QString &name) { renameUnit(owner, name); });
    startWorker(worker);
}

// Reads the PEBB count from the unit's register. It gives -1 for an index outside the lists, a
// missing master or model, a unit not connected, a register below 30001 (no request is sent), or a
// reply shorter than 5 bytes.
int TabWidget::vxUISlotSetNumPebb(int interface, int index)
{
    if (interface < 0 || interface >= InterfaceCount || index < 0 || index >= units[interface].unitInfoList.size())
        return -1;
    const UnitRef ref{interface, index};
    VxCommModbusMaster *master = masterAt(ref);
    TreeModel *model = treeModelAt(ref);
    if (!master || !model)
        return -1;
    const int reg = model->PebbNrAddress();
    const int unitId = units[interface].unitInfoList.at(index).value(UnitInfoUnitId).toInt();
    static const char *const names[InterfaceCount] = {"rs232commModList", "rs485commModList", "tcpIpcommModList"};
    quint8 reply[importfileThread::ReplyFrameSize] = {};
    // The lock is held across the connection check, the unit id choice and the request; each exit
    // after this point unlocks first.
    master->VxCommLock();
    if (!master->VxCommIsUnitConnected(unitId)) {
        master->VxCommUnlock();
        return -1;
    }
    qDebug() << "vxUISlotSetNumPebb" << names[interface];
    master->VxCommSetUnitId(unitId);
    // The count may sit in an input or a holding register.
    const int table = reg >= 40001 ? ModbusHoldingRegisters : reg >= 30001 ? ModbusInputRegisters : 0;
    const int result = table == 0 ? -1
                                  : master->VxCommExecuteRequest(table, quint32(reg), 0, 1, 0, nullptr,
                                                                 ModbusReplyFrame(reply));
    master->VxCommUnlock();
    // Unit id, function code, byte count and the register's two bytes.
    if (result < 5)
        return -1;
    // The register's two bytes are big-endian: bytes 0 and 6 give 0*256+6 = 6.
    return reply[3] * 256 + reply[4];
}

// Renames whichever unit loadingUnitInfo last recorded.
void TabWidget::vxUISlotChangeUnitName(QString name)
{
    renameUnit(loadingUnitInfo, name);
}

// Ignores units on file, and finds the unit by identity. The new display name is then copied into
// every place that shows it: the unit list, loadingUnitInfo, the tree row, the oscilloscope device
// and list, and the parameter, control, status and fault pages when they show this unit. For
// example, base "U1" with name "  Pump " gives "U1 : Pump", and a name of only blanks gives "U1".
void TabWidget::renameUnit(const UnitInfo &unit, const QString &name)
{
    if (unit.value(UnitInfoInterface).isEmpty())
        return;
    const UnitRef ref = findUnit(unit);
    if (!ref.isValid())
        return;   // the unit went meanwhile
    UnitInfo &listed = units[ref.iface].unitInfoList[ref.index];
    // Padding makes the write to UnitInfoDisplayName below stay in range.
    while (listed.size() < UnitInfoEntryCount)
        listed << QString();
    // The drive pads its name with blanks; a blank name is no name.
    QString display = ::unitDisplayName(listed);
    if (!name.trimmed().isEmpty())
        display += QStringLiteral(" : ") + name.trimmed();

    listed[UnitInfoDisplayName] = display;
    if (sameUnit(loadingUnitInfo, listed) && loadingUnitInfo.size() > UnitInfoDisplayName)
        loadingUnitInfo[UnitInfoDisplayName] = display;
    QStandardItemModel *rows = moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(ref.iface));
    // The row is written only when it exists in the list model.
    if (ref.index < rows->rowCount())
        rows->setData(rows->index(ref.index, 1), display, Qt::EditRole);
    if (OscUnitDev *device = oscDeviceAt(ref))
        if (device->unitInfo.size() > UnitInfoDisplayName)
            device->unitInfo[UnitInfoDisplayName] = display;
    showNameOnOscList(ref, display);

    // The pages only when they show this unit.
    if (sameUnit(moParameters->unitInfo(), listed)) {
        UnitInfo page = moParameters->unitInfo();
        if (page.size() > UnitInfoDisplayName)
            page[UnitInfoDisplayName] = display;
        moParameters->setUnitInfo(page);
        moParameters->setCsvFileLabel(display);
    }
    if (sameUnit(selectedUnitInfo, listed)) {
        selectedUnitInfo[UnitInfoDisplayName] = display;
        moCtrlPanel->form()->label_driveName->setText(display);
        moCtrlPanel->form()->label_driveName->setToolTip(display);
        moStatus->SetTitle(display);
        moFaultLogger->SetTitle(display);
    }
}
