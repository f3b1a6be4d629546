// Adding a unit by hand: the request's checks, the pending add kept outside
// the unit lists, the result of the add-unit job and the set-up of a unit.

#include "TabWidget.h"

#include "CommSettings.h"
#include "Connect.h"
#include "ControlModule.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "EditFavorites.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "Preferences.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "VxPrompt.h"
#include "alarms.h"
#include "importfileThread.h"
#include "vxCommDeviceStatus.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Interface codes of an add request.
enum { NoChannel = 0, SerialRs232 = 1, SerialRs485 = 2, TcpIp = 3 };

// Matches the exact, case-sensitive texts RS232, RS485 and TCPIP; a lowercase "tcpip" gives
// NoChannel.
int interfaceCode(const QString &text)
{
    if (text == QLatin1String("RS232"))
        return SerialRs232;
    if (text == QLatin1String("RS485"))
        return SerialRs485;
    if (text == QLatin1String("TCPIP"))
        return TcpIp;
    return NoChannel;   // other texts would be filed apart from their lists
}

// Returns 0 for text that is not a number or is not a source mode, so a reported value such as "x"
// or "99" becomes 0.
int sourceCode(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && ControlModule::isSourceMode(v) ? v : 0;
}

// Text that is not a number, or a number outside RunForward..RunUndetermined, becomes
// RunUndetermined.
int runStateOf(const QString &direction)
{
    bool ok = false;
    const int v = direction.toInt(&ok);
    return ok && v >= ControlModule::RunForward && v <= ControlModule::RunUndetermined ? v
                                                                                        : ControlModule::RunUndetermined;
}

// Source texts, translated where they are shown.
const char *failureMessage(int code)
{
    // Codes -1, -2 and -4 have their own texts; every other code, including -3, gives "No Device
    // Link". The texts are only marked here and are translated with tr() in the TabWidget context
    // where they are shown.
    switch (code) {
    case -1:
        return QT_TRANSLATE_NOOP("TabWidget", "Invalid CSV File");
    case -2:
        return QT_TRANSLATE_NOOP("TabWidget", "No CSV File");
    case -4:
        return QT_TRANSLATE_NOOP("TabWidget", "No Connection with given IP");
    default:
        return QT_TRANSLATE_NOOP("TabWidget", "No Device Link");
    }
}

} // namespace

// The host hands Parameters this page's widgets. The language lambda reads langIndex each time it
// is called, so later language changes are seen without rebuilding the host.
void TabWidget::createParameterPage()
{
    ParametersHost host;
    host.tabs = this;
    host.buttonWid = m_form->p_buttonWid;
    host.treeWid = m_form->p_treeWid;
    host.helpWid = m_form->p_helpWid;
    host.languageIndex = [this] { return langIndex; };
    moParameters = new Parameters(host, this);
    moParameters->hide();
    connect(this, &TabWidget::langTranslation, moParameters, &Parameters::onLangTranslation);
}

void TabWidget::infoBox(const QString &title, const QString &text)
{
    VxPrompt::instance().message(this, QMessageBox::Information, title, text, QMessageBox::Ok);
}

// Re-enables the connect and cancel buttons of the add page; every exit of an add request ends
// here.
void TabWidget::finishAddRequest()
{
    moConnect->setAddUnitConnectEnabled(true);
    moConnect->setAddUnitCancelEnabled(true);
}

// Writes one tab-separated alarm row: unit number, name, "error information", where, event,
// "----", then "failure". When literalFailure is true the last field is the untranslated word
// "failure".
void TabWidget::addFailureRecord(const QString &unitNumber, const QString &name, const QString &where,
                                 const QString &event, bool literalFailure)
{
    moAlarms->AddAlarm(unitNumber + QLatin1Char('\t') + name + QLatin1Char('\t') + tr("error information")
                       + QLatin1Char('\t') + where + QLatin1Char('\t') + event + QStringLiteral("\t----\t")
                       + (literalFailure ? QStringLiteral("failure") : tr("failure")));
}

// Does nothing without a connect page. Otherwise it shows the add form instead of the unit details
// and refreshes the port list.
void TabWidget::onAddUnitBtnClicked()
{
    if (!moConnect)
        return;
    moConnect->setAddUnitVisible(true);
    moConnect->setUnitDetailsVisible(false);
    vxUISlotAddPorts();
}

void TabWidget::vxUISlotAddPorts()
{
    QStringList ports;
    VxCommModbusMaster::VxCommGetAvailablePorts(&ports);
    moConnect->setAddUnitPortList(ports, true);
}

// Checks only the records that contain the port text. The same unit id on that port is refused. An
// RS485 request on an RS485 port marks record i for reuse and keeps scanning, so the last such
// record wins. Any other use of the port is refused.
bool TabWidget::checkPortInUse(const QList<UnitInfo> &list, bool &reuseFound, int &reuseIndex, int unitId,
                               const QString &port, int interfaceCode)
{
    reuseFound = false;
    for (int i = 0; i < list.size(); ++i) {
        const UnitInfo &u = list.at(i);
        if (!u.contains(port))
            continue;
        const QString iface = u.value(UnitInfoInterface);
        if (u.value(UnitInfoUnitId).toInt() == unitId) {
            infoBox(tr("Error"), tr("Unit already connected on ") + iface + QStringLiteral(" Interface"));
            reuseFound = false;
            return false;
        }
        if (interfaceCode == SerialRs485 && iface == QLatin1String("RS485")) {
            reuseFound = true;
            reuseIndex = i;
            continue;
        }
        infoBox(tr("Error"), tr("port already in use on ") + iface);
        reuseFound = false;
        return false;
    }
    return true;
}

void TabWidget::onAddUnitClicked(int serialUnitId, QString port, int baudRate, QString parity, int tcpUnitId,
                                 QString ipAddress, QString interface, int dataFileMode, QString dataFile)
{
    // Before any check, a second request is turned away while an earlier add has not finished.
    if (addInFlight()) {
        // One add at a time: its master is not listed yet.
        infoBox(tr("Information"), tr("A unit is being added.\nPlease wait"));
        return;
    }
    // Both unit numbers are checked whatever the interface: a TCP/IP request with tcpUnitId 5 but
    // serialUnitId 0 is refused.
    if (serialUnitId < 1 || serialUnitId > 255 || tcpUnitId < 1 || tcpUnitId > 255) {
        infoBox(tr("Error"), tr("Invalid Unit Number: Unit range is 1-255"));
        finishAddRequest();
        return;
    }
    if (isOscRecording()) {
        infoBox(tr("Information"), tr("Oscilloscope record in progress.\nPlease stop recording"));
        finishAddRequest();
        return;
    }
    if (dataFileMode == 2 && dataFile.isEmpty()) {
        infoBox(tr("Information"), tr("No csv file information"));
        finishAddRequest();
        return;
    }

    const int code = interfaceCode(interface);
    // The record is refilled as UnitInfoEntryCount empty strings so each slot can be set by index.
    // The unit id slot always takes serialUnitId, even for TCP/IP.
    selectedUnitInfo.clear();
    for (int i = 0; i < UnitInfoEntryCount; ++i)
        selectedUnitInfo << QString();
    selectedUnitInfo[UnitInfoUnitId] = QString::number(serialUnitId);
    selectedUnitInfo[UnitInfoInterface] = interface;
    if (code == TcpIp) {
        selectedUnitInfo[UnitInfoIpAddress] = ipAddress;
    } else {
        selectedUnitInfo[UnitInfoPort] = port;
        selectedUnitInfo[UnitInfoBaudRate] = QString::number(baudRate);
        selectedUnitInfo[UnitInfoFrame] = parity;
    }

    // At this point selectedUnitInfo already holds the rejected request.
    if (code == NoChannel) {
        infoBox(tr("Error"), tr("No channel information"));
        addFailureRecord(QString::number(tcpUnitId), tr("no device name"), ipAddress, tr("No channel information"));
        finishAddRequest();
        return;
    }

    VxCommModbusMaster *master = nullptr;
    bool newPort = false;
    if (code == TcpIp) {
        // Any listed TCP/IP record with an entry equal to the address counts as a duplicate.
        for (const UnitInfo &u : qAsConst(tcpIpUnitInfoList)) {
            if (u.contains(ipAddress)) {
                infoBox(tr("Error"), tr("Unit is already activated"));
                addFailureRecord(QString::number(tcpUnitId), u.value(UnitInfoSize) + u.value(UnitInfoSwVersion),
                                 ipAddress, tr("duplicate ip address"));
                finishAddRequest();
                return;
            }
        }
    } else {
        bool reuse = false;
        int reuseIndex = -1;
        // Each call starts by clearing reuse. Only RS485 records can set it, so after both calls
        // reuseIndex points into rs485UnitInfoList, in step with rs485commModList.
        if (!checkPortInUse(rs232UnitInfoList, reuse, reuseIndex, serialUnitId, port, code)
            || !checkPortInUse(rs485UnitInfoList, reuse, reuseIndex, serialUnitId, port, code)) {
            finishAddRequest();
            return;
        }
        // A reused master is shared with units already listed, so it is reconfigured under its
        // lock. newPort stays false, so later failures remove only this unit id and never close
        // the shared port.
        if (reuse && reuseIndex >= 0 && reuseIndex < rs485commModList.size() && rs485commModList.at(reuseIndex)) {
            master = rs485commModList.at(reuseIndex);
            master->VxCommLock();
            master->VxCommSetChannel(code);
            master->VxCommSetUnitId(serialUnitId);
            master->VxCommSetDelay(int(moCommSettings->MessageDelay()));
            master->VxCommSetNoOfRetries(int(moCommSettings->RetryCount()));
            master->VxCommUnlock();
        } else {
            master = new VxCommModbusMaster(1);
            const int opened = master->VxCommOpenSerialPort(port, baudRate, parity);
            // The code shows -14 with "Port is not Opened" and -15 with "Port already open". In
            // both cases the new master is closed and deleted before reporting, and nothing is
            // recorded as pending.
            if (opened == -14 || opened == -15) {
                master->VxCommCloseChannel();
                delete master;
                const bool notOpen = opened == -14;
                infoBox(tr("Error"), notOpen ? tr("Port is not Opened") : tr("Port already open"));
                addFailureRecord(QString::number(serialUnitId), tr("no device name"), QString::number(opened),
                                 notOpen ? tr("port not open") : tr("Port already open"), !notOpen);
                finishAddRequest();
                return;
            }
            newPort = true;
            master->VxCommSetChannel(code);
            master->VxCommSetUnitId(serialUnitId);
            master->VxCommSetDelay(int(moCommSettings->MessageDelay()));
            master->VxCommSetNoOfRetries(int(moCommSettings->RetryCount()));
        }
    }

    // For TCP/IP, master is still null here; the job creates its own master. newPort tells the
    // result handler whether it may close and delete the master.
    auto *worker = new importfileThread(ImportAddUnit, master, selectedUnitInfo, dataFileMode, dataFile, newPort,
                                        moDeviceStatus);
    worker->setTcpPort(addTcpPort);
    // pendingAdd holds the job and what its failure path must release; the result slot matches its
    // sender against pendingAdd.worker.
    pendingAdd.worker = worker;
    pendingAdd.master = master;
    pendingAdd.newPort = newPort;
    pendingAdd.tcpUnitId = tcpUnitId;
    pendingAdd.request = selectedUnitInfo;
    connect(worker, &importfileThread::vxUnitInfo, this, &TabWidget::vxUnitAddedManuallyInfo);
    connect(worker, &importfileThread::ImportThreadSigErrorMsg, this,
            [this](const QString &title, const QString &text) { infoBox(title, text); });
    connect(worker, &importfileThread::VxCommHealthOfUnit, this, &TabWidget::vxUISlotCatchCommErr);
    // A job that ends without a result (no master) must not hold the page.
    connect(worker, &QThread::finished, this, [this, worker] {
        // If the result slot has already run, pendingAdd no longer names this worker, so finishing
        // the thread changes nothing.
        if (pendingAdd.worker == worker) {
            pendingAdd = PendingAdd();
            finishAddRequest();
        }
    });
    startWorker(worker);
}

// Runs the event loop for at most timeoutMs, so the job's queued result and finished signals can
// still be delivered. Returns whether the add has ended; with a timeout of 0 it only checks.
bool TabWidget::waitForPendingAdd(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (addInFlight() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !addInFlight();
}

// Result of the add job. Senders other than the pending job are ignored. A negative result logs
// the failure and releases the unit id. Otherwise the unit is built, listed and checked, and an
// invalid CSV removes it again.
void TabWidget::vxUnitAddedManuallyInfo(const QStringList &unitInfo, const QString &csvPath, const QString &,
                                        const QString &, double refValue, const QString &refSource,
                                        const QString &runSource, const QString &direction, bool, int result)
{
    auto *worker = qobject_cast<importfileThread *>(sender());
    if (!worker || worker != pendingAdd.worker)
        return;
    // A copy is taken before the reset, because the master and newPort are still needed below.
    const PendingAdd add = pendingAdd;
    // The job emits its result last; wait for its thread so the master is free.
    worker->wait();
    pendingAdd = PendingAdd();

    // For example, result -2 writes an alarm row ending with the translated "No CSV File" and
    // "failure".
    if (result < 0) {
        moAlarms->AddAlarm(unitInfo.value(UnitInfoUnitId) + QLatin1Char('\t') + unitInfo.value(UnitInfoSize)
                           + unitInfo.value(UnitInfoSwVersion) + QLatin1Char('\t') + tr("Link Information")
                           + QStringLiteral("\t1\t") + tr(failureMessage(result))
                           + QStringLiteral("\t----\t") + tr("failure"));
        // A TCP/IP add has no add.master, so there is nothing to release here. A newly opened
        // serial port is closed only when newPort says this request opened it.
        if (add.master) {
            add.master->VxCommLock();
            add.master->VxCommRemoveUnit(uint(unitInfo.value(UnitInfoUnitId).toInt()));
            add.master->VxCommUnlock();
            if (add.newPort) {
                add.master->VxCommCloseChannel();
                delete add.master;
            }
        }
        reapFinishedThreads();
        finishAddRequest();
        return;
    }

    // TCP/IP: the master the job connected, not the prober's first entry.
    VxCommModbusMaster *master = add.master ? add.master : worker->modbusMaster();
    if (!master) {
        finishAddRequest();
        return;
    }

    currentUnitInfo = unitInfo;
    // The module starts from the values the job read from the drive, cleaned by sourceCode and
    // runStateOf.
    auto *module = new ControlModule(csvPath);
    module->refValue = refValue;
    module->refSource = sourceCode(refSource);
    module->runSource = sourceCode(runSource);
    module->runState = runStateOf(direction);

    const bool listed = setupConnectedUnit(module, master);
    // After listing, the model is looked up again by identity rather than taken from
    // setupConnectedUnit.
    TreeModel *model = listed ? treeModelAt(findUnit(currentUnitInfo)) : nullptr;
    // Both the parameter model and the oscilloscope device, whose flag setupConnectedUnit sets
    // last, must have a valid CSV. Otherwise the unit is undone in full if it was listed, or piece
    // by piece if it was not.
    if (!listed || !model || !model->IsCsvValid() || !oscDeviceCsvValid) {
        infoBox(tr("Error"), tr("Error in CSV file \n Please provide correct CSV file"));
        if (listed) {
            const UnitRef ref = findUnit(currentUnitInfo);
            UnitObjects unit = takeUnit(ref.iface, ref.index);
            disposeUnit(unit);
        } else {
            delete module;
            master->VxCommLock();
            master->VxCommRemoveUnit(uint(unitInfo.value(UnitInfoUnitId).toInt()));
            master->VxCommUnlock();
            // The master is closed only when no interface list still holds it, so a shared RS485
            // master stays open for its other units.
            bool stillUsed = false;
            for (int i = 0; i < InterfaceCount; ++i)
                stillUsed = stillUsed || units[i].commModList.contains(master);
            if (!stillUsed) {
                master->VxCommCloseChannel();
                delete master;
            }
        }
        reapFinishedThreads();
        finishAddRequest();
        return;
    }

    // Success row in the same tab-separated layout as the failure rows, ending with "success".
    moAlarms->AddAlarm(currentUnitInfo.value(UnitInfoUnitId) + QLatin1Char('\t')
                       + currentUnitInfo.value(UnitInfoSize) + currentUnitInfo.value(UnitInfoSwVersion)
                       + QLatin1Char('\t') + tr("Link Information") + QStringLiteral("\t1\t")
                       + tr("Device Link") + QStringLiteral("\t----\t") + tr("success"));
    moConnect->setAddUnitVisible(false);
    moConnect->vxUISlotDisplayUnitDetails(currentUnitInfo);
    afterManualAdd();
    reapFinishedThreads();
    finishAddRequest();
}

// Lists the unit now in currentUnitInfo and makes it the current unit. It returns false, with
// nothing listed, when no parameter model is built or the oscilloscope page refuses the unit.
// Whenever it returns true, oscDeviceCsvValid describes the new device.
bool TabWidget::setupConnectedUnit(ControlModule *module, VxCommModbusMaster *master)
{
    emit datFileInfoAction(false);
    // The model the build returns: after a failed build the page still shows
    // the previous unit's model, which must not be listed twice.
    TreeModel *model = moParameters ? moParameters->vxUIGetCSVFile(currentUnitInfo) : nullptr;
    if (!model)
        return false;

    // The counter advances for each device created, even one that addUnit then refuses.
    auto *device = new OscUnitDev(currentUnitInfo, oscDeviceCounter, int(langIndex));
    connect(this, &TabWidget::langTranslation, device, &OscUnitDev::onLangTranslation);
    // Re-emitting the current language reaches the new device through the connection just made.
    emit langTranslation(int(langIndex));
    ++oscDeviceCounter;

    // The sampling interval is read once, so the sampler and the device start with the same value.
    const ulong interval = moOscilloscope->samplingInterval;
    UnitObjects unit;
    unit.info = currentUnitInfo;
    unit.controlModule = module;
    unit.master = master;
    unit.treeModel = model;
    unit.oscDevice = device;
    unit.sampler = new importfileThread(master, currentUnitInfo.value(UnitInfoUnitId).toInt(), device, interval,
                                       ImportOscSampling);
    const int index = addUnit(unit);
    if (index < 0) {
        // Refused by the oscilloscope page: nothing of the unit is listed.
        delete unit.sampler;
        delete device;
        // The page's model is cleared before it is deleted, so the parameters page keeps no
        // pointer to it.
        if (moParameters->treeModel() == model)
            moParameters->clearTreeModel();
        delete model;
        return false;
    }
    connect(device, &OscUnitDev::langTranslationDone, moOscilloscope, &OscilloscopeWidget::vxOscUpdateOsciTreeview);
    // Selects column 1 of the new row in the list view of the unit's interface.
    const int iface = interfaceOf(currentUnitInfo);
    units[iface].currentIndex = index;
    QTreeView *view = moUnitTreeFrame->listView(UnitTreeFrame::UnitList(iface));
    QStandardItemModel *rows = moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(iface));
    view->setCurrentIndex(rows->index(index, 1));
    view->setFocusPolicy(Qt::ClickFocus);

    // All current pointers now refer to the new unit, and the control strip is refreshed from its
    // module.
    selectedUnitInfo = currentUnitInfo;
    currentCommObj = master;
    currentCtrlModule = module;
    currentTreeModel = model;
    vxUISlotCtrlSetChanged(currentUnitInfo, false);
    moCtrlPanel->form()->label_driveName->setText(currentUnitInfo.value(UnitInfoDisplayName));
    moCtrlPanel->form()->label_driveName->setToolTip(currentUnitInfo.value(UnitInfoDisplayName));
    device->setInterval(interval);
    moOscilloscope->mpEditFavorites->setLanguageTexts(device->allLanguageTexts());
    restoreOscSignalSettings();

    // The oscilloscope's signals drive this unit's sampler and device; each unit set up here adds
    // its own connections.
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigStartOscClicked, unit.sampler, &importfileThread::threadStart);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigTimerstopped, unit.sampler, &importfileThread::setStop);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigSetThreadInterval, unit.sampler,
            &importfileThread::setInterval);
    connect(moOscilloscope, &OscilloscopeWidget::vxOscUISaveFinished, unit.sampler, &importfileThread::Clear);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigSetThreadInterval, device, &OscUnitDev::setInterval);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigWaitSamplingEnd, unit.sampler,
            &importfileThread::waitForSamplingEnd);
    connect(unit.sampler, &importfileThread::vxOscSigPreviousRunBusy, moOscilloscope,
            &OscilloscopeWidget::vxOscSlotSamplingBusy);
    connect(moOscilloscope, &OscilloscopeWidget::vxUISigGetLastxaxis2value, device,
            &OscUnitDev::vxOscSlotUpdateLastxaxis2value);
    // Emitted in the sampling thread: they reach the page queued.
    connect(device, &OscUnitDev::vxOscTriggerStart, moOscilloscope, &OscilloscopeWidget::vxUISlotAlertTriggerstart);
    connect(device, &OscUnitDev::vxOscTriggerStop, moOscilloscope, &OscilloscopeWidget::vxUISlotAlertTriggerstop);

    // Set last, and read by vxUnitAddedManuallyInfo right after this returns.
    oscDeviceCsvValid = device->isCsvValid();
    qDebug() << "oscidevcsvfilestatus" << (oscDeviceCsvValid ? "true" : "false");
    return true;
}
