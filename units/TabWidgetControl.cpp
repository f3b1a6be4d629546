// The control-panel strip: its commands to the selected unit, its refresh
// from the unit's control module, the outcome of the "Option" source check
// and the final source commands at exit.

#include "TabWidget.h"

#include "ControlBox.h"
#include "ControlModule.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "VxCommModbusMaster.h"
#include "alarms.h"
#include "importfileThread.h"

#include <QComboBox>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// Pressed icon of the motor state (0 forward, 1 reverse, 2 stopped); any
// other state shows all three released.
void showRunState(Ui_CtrlPanelFrame *strip, int state)
{
    // Only the button that matches the state shows its pressed icon; RunUndetermined leaves all
    // three released.
    strip->pushButton_fwd->setIcon(QIcon(state == ControlModule::RunForward ? QStringLiteral(":/motorFwd_pressed.png")
                                                                            : QStringLiteral(":/motorFwd_default.png")));
    strip->pushButton_rev->setIcon(QIcon(state == ControlModule::RunReverse ? QStringLiteral(":/motorBwd_pressed.png")
                                                                            : QStringLiteral(":/motorBwd_default.png")));
    strip->pushButton_stop->setIcon(QIcon(state == ControlModule::RunStopped
                                              ? QStringLiteral(":/motorStop_pressed.png")
                                              : QStringLiteral(":/motorStop_default.png")));
}

void setRunButtonsEnabled(Ui_CtrlPanelFrame *strip, bool on)
{
    strip->pushButton_fwd->setEnabled(on);
    strip->pushButton_rev->setEnabled(on);
    strip->pushButton_stop->setEnabled(on);
}

bool isSourceIndex(int i)
{
    return ControlModule::isSourceMode(i);
}

} // namespace

// Accepts digits with an optional "." or "," decimal part, or a leading separator: "12", "12.",
// "12,5" and ".5" pass, while "-1", "1e2" and "1 2" fail. The comma becomes a dot before
// conversion, and 0 to 100 inclusive is kept, so "100,1" fails. On failure *value is left
// unchanged.
bool TabWidget::parseReferenceValue(const QString &text, double *value)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || v < 0.0 || v > 100.0)
        return false;
    *value = v;
    return true;
}

void TabWidget::vxUISlotCtrlRefValEntered()
{
    double value = 0.0;
    // A rejected entry only shows the range message; nothing is sent.
    if (!parseReferenceValue(moCtrlPanel->form()->speedEdit->text(), &value)) {
        VxUISlotErrorMsg(tr("Error"), tr("Range is 0 to 100"));
        return;
    }
    vxUISlotCatchCtrlPanelSignal(selectedUnitInfo, ImportReferenceValue, value, false);
}

void TabWidget::vxUISlotCtrlRefSrcChanged(int index)
{
    QLineEdit *edit = moCtrlPanel->form()->speedEdit;
    // The speed edit is enabled for SourceCom and disabled for other source modes. An index that
    // is not a source mode leaves it as it is, but the command is still sent.
    if (index == ControlModule::SourceCom)
        edit->setEnabled(true);
    else if (isSourceIndex(index))
        edit->setEnabled(false);
    vxUISlotCatchCtrlPanelSignal(selectedUnitInfo, ImportReferenceSource, index, false);
}

void TabWidget::vxUISlotCtrlRunStopSrcChanged(int index)
{
    Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
    // Any source mode other than SourceCom shows Stopped and disables the run buttons; SourceCom
    // enables them.
    if (index == ControlModule::SourceCom) {
        setRunButtonsEnabled(strip, true);
    } else if (isSourceIndex(index)) {
        showRunState(strip, ControlModule::RunStopped);
        setRunButtonsEnabled(strip, false);
    }
    vxUISlotCatchCtrlPanelSignal(selectedUnitInfo, ImportRunStopSource, index, false);
}

void TabWidget::vxUIslotCtrlFwdBtnClicked()
{
    showRunState(moCtrlPanel->form(), ControlModule::RunForward);
    vxUISlotCatchCtrlPanelSignal(selectedUnitInfo, ImportRunForward, 0, false);
}

void TabWidget::vxUIslotCtrlBwdBtnClicked()
{
    showRunState(moCtrlPanel->form(), ControlModule::RunReverse);
    vxUISlotCatchCtrlPanelSignal(selectedUnitInfo, ImportRunReverse, 0, false);
}

void TabWidget::vxUIslotCtrlStpBtnClicked()
{
    showRunState(moCtrlPanel->form(), ControlModule::RunStopped);
    vxUISlotCatchCtrlPanelSignal(selectedUnitInfo, ImportStop, 0, false);
}

// Sends one strip command to the unit the record names. The module's copy of the state is updated
// first, so the next refresh shows what was commanded. Final settings skip the connection check.
// value is cut to an int argument (42.7 becomes 42), while refValue keeps 42.7.
void TabWidget::vxUISlotCatchCtrlPanelSignal(QStringList unitInfo, int job, double value, bool finalSetting)
{
    qDebug() << "vxUISlotCatchCtrlPanelSignal" << unitInfo << job;
    // Records without an interface, such as an empty selection, are ignored.
    if (unitInfo.value(UnitInfoInterface).isEmpty())
        return;
    // The unit the command names, by its identity; never another unit at a
    // stored index.
    const UnitRef ref = findUnit(unitInfo);
    VxCommModbusMaster *master = masterAt(ref);
    ControlModule *module = controlModuleAt(ref);
    if (!master || !module)
        return;
    const int unitId = units[ref.iface].unitInfoList.at(ref.index).value(UnitInfoUnitId).toInt();
    if (!finalSetting && !master->VxCommIsUnitConnected(unitId)) {
        // Nothing can be sent: the strip goes back to what the unit last had.
        VxUISlotErrorMsg(tr("Error"), tr("Connection Lost"));
        if (sameUnit(unitInfo, selectedUnitInfo))
            vxUISlotCtrlSetChanged(selectedUnitInfo, false);
        return;
    }

    const int argument = int(value);
    switch (job) {
    case ImportRunForward:
        module->runState = ControlModule::RunForward;
        break;
    case ImportRunReverse:
        module->runState = ControlModule::RunReverse;
        break;
    case ImportStop:
        module->runState = ControlModule::RunStopped;
        break;
    case ImportReferenceSource:
        module->refSource = argument;
        break;
    case ImportRunStopSource:
        module->runSource = argument;
        // Handing run/stop to the remote or keyboard source also records the motor as stopped.
        if (argument == ControlModule::SourceRemote || argument == ControlModule::SourceKeyboard)
            module->runState = ControlModule::RunStopped;
        break;
    case ImportReferenceValue:
        module->refValue = value;
        break;
    default:
        break;
    }
    // Marks the unit for the final source commands sent by sendFinalControlCommands.
    module->panelUsed = true;

    auto *worker = new importfileThread(master, unitId, module, job, argument, finalSetting);
    // importThread always names the most recently started control worker.
    importThread = worker;
    connect(worker, &importfileThread::ImportThreadSigErrorMsg, this, &TabWidget::VxUISlotErrorMsg);
    startWorker(worker);
}

// Blocks both source combos while the strip is set from code, so setCurrentIndex does not fire the
// change slots and send commands back to the unit.
void TabWidget::connectStripSources(bool on)
{
    Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
    strip->referenceComboBox->blockSignals(!on);
    strip->runStopComboBox->blockSignals(!on);
}

// Sets the strip from the module of the unit the record names. An empty address field means the
// unit lacks that source, and its controls are disabled. With keepConnections true, the caller is
// in charge of the combos' signals.
void TabWidget::vxUISlotCtrlSetChanged(QStringList unitInfo, bool keepConnections)
{
    qDebug() << "vxUISlotCtrlSetChanged";
    ControlModule *module = controlModuleAt(findUnit(unitInfo));
    if (!module)
        return;
    Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
    if (!keepConnections)
        connectStripSources(false);
    qDebug() << "direction" << module->runState.load() << "runSource" << module->runSource.load() << "refSource"
             << module->refSource.load();

    if (!module->field(ControlModule::RefSourceAddress).isEmpty()) {
        const int source = module->refSource;
        strip->speedEdit->setEnabled(true);
        strip->referenceComboBox->setEnabled(true);
        strip->speedEdit->setText(QString::number(module->refValue.load(), 'g', 6));
        strip->referenceComboBox->setCurrentIndex(source);
        if (source == ControlModule::SourceCom)
            strip->speedEdit->setEnabled(true);
        else if (isSourceIndex(source))
            strip->speedEdit->setEnabled(false);
    } else {
        strip->speedEdit->setEnabled(false);
        strip->referenceComboBox->setEnabled(false);
        // Without a reference source address, the combo resets to entry 0 and both controls are
        // disabled.
        strip->referenceComboBox->setCurrentIndex(0);
    }

    if (!module->field(ControlModule::RunSourceAddress).isEmpty()) {
        const int source = module->runSource;
        strip->runStopComboBox->setEnabled(true);
        setRunButtonsEnabled(strip, true);
        strip->runStopComboBox->setCurrentIndex(source);
        // Run buttons are enabled only for SourceCom or for indices that are not source modes.
        if (isSourceIndex(source) && source != ControlModule::SourceCom)
            setRunButtonsEnabled(strip, false);
        showRunState(strip, module->runState);
    } else {
        strip->runStopComboBox->setEnabled(false);
        setRunButtonsEnabled(strip, false);
    }

    if (!keepConnections)
        connectStripSources(true);
}

void TabWidget::vxUICtrlUpdate()
{
    // Only the current control poller's ticks count.
    if (sender() && sender() != mpCtrlThread.data())
        return;
    // A record too short to hold an interface slot is skipped.
    if (selectedUnitInfo.size() > UnitInfoInterface)
        vxUISlotCtrlSetChanged(selectedUnitInfo, false);
}

// Handles the outcome of the "Option" source check for the tested unit. A lost connection records
// nothing. "Error" records Error, and "Ok" records Ok and restores the unit's reference source.
// Only when the tested unit is the one shown are widgets changed.
void TabWidget::finishOptionCheck(const UnitInfo &tested, const QString &status, const QString &text)
{
    const int unitId = tested.value(UnitInfoUnitId).toInt();
    const bool shown = sameUnit(tested, selectedUnitInfo);
    // The job reports in its own, translated words.
    const bool error = status.contains(importfileThread::tr("Error"));
    if (error && text == importfileThread::tr("Connection Lost")) {
        // The drive was not asked: no answer to keep, the next press asks again.
        if (shown)
            setOptionItemsEnabled(false);
        return;
    }
    if (error) {
        recordOptionCheck(unitId, QStringLiteral("Error"));
        if (shown)
            moControlBox->vxUISetSourcesEnabled(false);
    }
    // An error status without "Ok" stops here, after being recorded.
    if (!status.contains(QLatin1String("Ok")))
        return;
    recordOptionCheck(unitId, QStringLiteral("Ok"));
    if (shown)
        moControlBox->vxUISetSourcesEnabled(true);

    // Put back the source the tested unit had, through its own master.
    const UnitRef ref = findUnit(tested);
    VxCommModbusMaster *master = masterAt(ref);
    ControlModule *module = controlModuleAt(ref);
    if (!master || !module)
        return;
    module->panelUsed = true;
    // Sends the unit's stored refSource again as a normal, non-final command.
    auto *worker = new importfileThread(master, unitId, module, ImportReferenceSource, module->refSource, false);
    importThread = worker;
    // The record is captured by value, so the alarm names the tested unit even if the lists change
    // before the worker reports.
    const UnitInfo listed = units[ref.iface].unitInfoList.at(ref.index);
    connect(worker, &importfileThread::ImportThreadSigErrorMsg, this, [this, listed](const QString &, const QString &why) {
        moAlarms->AddAlarm(listed.value(UnitInfoUnitId) + QLatin1Char('\t') + listed.value(UnitInfoSize)
                           + listed.value(UnitInfoSwVersion) + QLatin1Char('\t') + tr("error information")
                           + QLatin1Char('\t') + tr("reference source not restored") + QLatin1Char('\t') + why
                           + QStringLiteral("\t----\t") + tr("failure"));
    });
    startWorker(worker);
}

// Walks every interface list and sends final commands only for units whose strip was used; names[]
// serves only the debug output.
void TabWidget::sendFinalControlCommands(int refSourceMode, int runSourceMode)
{
    static const char *const names[InterfaceCount] = {"rs232", "rs485", "tcpIp"};
    for (int iface = 0; iface < InterfaceCount; ++iface) {
        const InterfaceUnits &u = units[iface];
        for (int i = 0; i < u.unitInfoList.size(); ++i) {
            qDebug() << names[iface] << "UnitInfoList" << u.unitInfoList.at(i).value(UnitInfoCsvPath);
            const ControlModule *module = u.controlModList.value(i);
            if (module && module->panelUsed)
                sendFinalControlCommands({iface, i}, refSourceMode, runSourceMode);
        }
    }
}

void TabWidget::sendFinalControlCommands(const UnitRef &ref, int refSourceMode, int runSourceMode)
{
    VxCommModbusMaster *master = masterAt(ref);
    ControlModule *module = controlModuleAt(ref);
    const UnitInfo &info = units[ref.iface].unitInfoList.at(ref.index);
    const int unitId = info.value(UnitInfoUnitId).toInt();
    // Units without a master, without a module or no longer connected are skipped; no command is
    // queued for them.
    if (!master || !module || !master->VxCommIsUnitConnected(unitId)) {
        qDebug() << "Skiping " << info;
        return;
    }
    // Final-setting workers: removal and stop flags do not cancel them.
    for (const auto &cmd : {qMakePair(int(ImportReferenceSource), refSourceMode),
                            qMakePair(int(ImportRunStopSource), runSourceMode)})
        startWorker(new importfileThread(master, unitId, module, cmd.first, cmd.second, true));
}
