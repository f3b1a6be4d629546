// The automatic scan from the controller: opening the settings, the scan
// job and its progress, adopting the units found, loading all of them at
// once and naming them from what was loaded.

#include "TabWidget.h"

#include "AutoProgressBar.h"
#include "AutoScanSettings.h"
#include "CommSettings.h"
#include "Connect.h"
#include "ControlBox.h"
#include "ControlModule.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "Preferences.h"
#include "ScanDialogs.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "VxPrompt.h"
#include "alarms.h"
#include "importfileThread.h"
#include "vxCommDeviceStatus.h"

#include <QDebug>
#include <QPushButton>
#include <QStandardItemModel>
#include <memory>

namespace {

// Longest wait for the scan's thread once it has reported its end.
constexpr unsigned long kScanEndWaitMs = 30000;

// Labels for the load progress bar, indexed by the same interface number that indexes units[] in
// loadAllScannedUnits, so their order must follow that numbering.
const char *const kInterfaceTexts[TabWidget::InterfaceCount] = {"RS232", "RS485", "TCPIP"};

// Addresses of an IP range as the progress counts them; 0 when the range is
// not two dotted addresses, is "no address", or runs backwards.
int tcpAddressCount(const QString &startIp, const QString &endIp)
{
    // Empty parts are kept, so a malformed address still yields its fields in place. Only the
    // fourth field of each address is compared; the first three are never checked against each
    // other.
    const QStringList start = startIp.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList end = endIp.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (start.size() < 4 || end.size() < 4)
        return 0;
    // Both ends equal to this placeholder means no TCP range was asked for.
    const QString none = QStringLiteral("000.000.000.000");
    if (startIp == none && endIp == none)
        return 0;
    bool okA = false, okB = false;
    const uint a = start.at(3).toUInt(&okA);
    const uint b = end.at(3).toUInt(&okB);
    if (!okA || !okB || b < a)
        return 0;
    return a == b ? 1 : int(b - a + 1);
}

} // namespace

// Creates the bar used by loadAllScannedUnits, so it must run before any load. Each call adds
// another bar and another set of connections.
void TabWidget::connectRemoveAndScan()
{
    moAutoProgressBar = new AutoProgressBar(this, this);
    connect(moConnect, &Connect::vxUISigUnitRemoveClicked, this, &TabWidget::vxUISlotUnitRemoveClicked);
    connect(m_form->scanUnits, &QPushButton::clicked, this, &TabWidget::onScanUnitsBtnClicked);
    connect(moScanDialog, &scanDialog::continueScanClicked, this, &TabWidget::onContinueScanClicked);
    connect(moScanning, &scanning::vxUISigCancelAutoScanClicked, this, &TabWidget::vxUISlotCancelAutoScan);
    connect(moConnect, &Connect::vxUISigStartScanClicked, this, &TabWidget::vxUISlotStartScanClicked);
}

void TabWidget::autoScanOnFirstEntry()
{
    // firstEntryDone is set even when the preference is off, so the startup scan can only happen
    // on the first entry.
    if (moPreferences->IsAutoScanOnStartup() && !firstEntryDone)
        onScanUnitsBtnClicked();
    firstEntryDone = true;
}

void TabWidget::onScanUnitsBtnClicked()
{
    // Unit details are hidden before the settings dialog opens.
    if (moConnect)
        moConnect->hideUnitDetails();
    onContinueScanClicked();
}

void TabWidget::onContinueScanClicked()
{
    // show() returns at once, so nothing is scanned here. The scan starts later, when moConnect
    // emits vxUISigStartScanClicked.
    moAutoScanSettings->vxUIAppendPorts();
    moAutoScanSettings->setModal(true);
    moAutoScanSettings->show();
}

bool TabWidget::vxUIAutoScanValidation()
{
    // Checks run in order: recording, a pending add, a running scan, then consent to clear
    // existing units. A running scan is refused silently.
    if (isOscRecording()) {
        VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"),
                                     tr("Oscilloscope record in progress.\nPlease stop recording"), QMessageBox::Ok);
        return false;
    }
    // The add's master is in no list yet: a scan would remove its line under it.
    if (addInFlight()) {
        infoBox(tr("Information"), tr("A unit is being added.\nPlease wait"));
        return false;
    }
    if (scanInProgress())
        return false;
    // Any listed unit on the three interfaces means the scan must first clear them all, which
    // needs two confirmations.
    if (unitCount(RS232) + unitCount(RS485) + unitCount(TCPIP) > 0) {
        const int answer = VxPrompt::instance().choice(
            nullptr, QMessageBox::Question, tr("Information"),
            tr("Scanning will delete all connected units.\n Do you want to proceed?"), {tr("Yes"), tr("No")}, 0);
        // Index 0 is "Yes"; "No" or closing the box stops the scan.
        if (answer != 0)
            return false;
        // Reset before confirmRunningMotors is asked, so that question is evaluated anew for this
        // scan.
        moControlBox->questionAsked = false;
        if (confirmRunningMotors() == MotorQuestion::Cancelled)
            return false;
        cleanallData(true);
        // A unit whose worker would not end is still there: no scan over it.
        if (unitCount(RS232) + unitCount(RS485) + unitCount(TCPIP) > 0)
            return false;
        // Legends are reset only once the lists are confirmed empty.
        moOscilloscope->vxOscResetLegends();
    }
    qDebug() << "vxUIAutoScanValidation";
    return true;
}

void TabWidget::vxUISlotStartScanClicked(rs232InfoForAutoScan rs232, rs485InfoForAutoScan rs485,
                                         ethernetInfoForAutoScan ethernet)
{
    if (!vxUIAutoScanValidation())
        return;
    // Progress total, for example 2 RS232 ids, 3 RS485 ids and the range .10 to .20 give 2 + 3 +
    // 11 = 16.
    const int total = rs232.units.size() + rs485.units.size() + tcpAddressCount(ethernet.startIp, ethernet.endIp);
    moAutoScanSettings->hide();
    // Cleared before the worker starts; otherwise a cancel from an earlier scan would still be set
    // for this one.
    moDeviceStatus->VxCommSetStopScanFlag(false);
    moDeviceStatus->VxCommSetNoOfRetries(int(moCommSettings->RetryCount()));
    moDeviceStatus->VxCommSetDelay(int(moCommSettings->MessageDelay()));

    auto *worker = new importfileThread(ImportAutoScan, rs232, rs485, ethernet, moDeviceStatus);
    // scanWorker marks the one scan that counts; finishScan ignores any other worker.
    scanWorker = worker;
    connect(worker, &importfileThread::vxAllUnitsInfo, this, &TabWidget::vxAllConnectedUnitsInfo);
    connect(worker, &importfileThread::VxCommHealthOfUnit, this, &TabWidget::vxUISlotCatchCommErr);
    connect(worker, &importfileThread::vxUISigSetScanValue, this, &TabWidget::vxUISlotSetSignalValue);
    // A scan that ends without its report still ends the wait.
    connect(worker, &QThread::finished, this, [this, worker] { finishScan(worker); });
    // exec() runs the scanning dialog while the worker's signals arrive. adoptScannedUnits calls
    // endScan through vxUISlotForScanningWindow once the results are in.
    moScanning->startScan(total);
    startWorker(worker);
    moScanning->exec();
}

void TabWidget::vxUISlotSetSignalValue(int probed, int found)
{
    qDebug() << "vxUISlotSetScanValue" << probed << "numDevices" << found;
    moScanning->showProgress(probed, found);
}

void TabWidget::vxUISlotCancelAutoScan()
{
    qDebug() << "vxUISlotCancelAutoScan ::::";
    // Cancel only raises the flag for the worker to see. The results it has gathered are still
    // adopted when it reports or finishes.
    moDeviceStatus->VxCommSetStopScanFlag(true);
}

void TabWidget::vxUISlotForScanningWindow()
{
    qDebug() << "vxUISlotForScanningWindow";
    moScanning->endScan();
}

void TabWidget::vxAllConnectedUnitsInfo()
{
    // sender() is null for a direct call, and the cast is null for a sender that is not an
    // importfileThread.
    auto *worker = qobject_cast<importfileThread *>(sender());
    // Called directly while no scan runs: the prober's lists as they stand.
    if (!worker && !scanWorker) {
        adoptScannedUnits();
        return;
    }
    // Otherwise only the report of the scan that runs now.
    finishScan(worker);
}

void TabWidget::finishScan(importfileThread *worker)
{
    // Both the report and QThread::finished arrive here. The first call clears scanWorker, so the
    // second returns without adopting twice.
    if (!worker || worker != scanWorker)
        return;
    scanWorker = nullptr;
    // The report is the job's last step; its masters are ours once it has ended.
    if (!worker->wait(kScanEndWaitMs))
        qWarning() << "scan job still runs after its report";
    adoptScannedUnits();
}

void TabWidget::adoptScannedUnits()
{
    // Copies are taken before the prober's result is emptied below.
    const QList<UnitInfo> found = moDeviceStatus->VxCommUnitInfoList();
    const QList<VxCommModbusMaster *> masters = moDeviceStatus->VxCommCommList();
    qDebug() << "commList" << masters.size();
    qDebug() << "unitInfoList" << found.size();
    // The controller owns these masters from now on; the next scan must not find them.
    moDeviceStatus->VxCommSetScanResult({}, {});

    currentUnitInfo.clear();

    // Records that name no master of this scan or no interface are left out.
    QList<UnitInfo> records;
    // records and recordMasters are parallel, and index i of one belongs to index i of the other.
    // A master index that does not parse, or one past the list, drops the record. With two
    // masters, an index of "2" or "x" is skipped.
    QList<VxCommModbusMaster *> recordMasters;
    for (const UnitInfo &info : found) {
        bool ok = false;
        const int m = info.value(UnitInfoMasterIndex).toInt(&ok);
        if (interfaceOf(info) < 0 || !ok || m < 0 || m >= masters.size() || !masters.at(m)) {
            qDebug() << "scan record skipped:" << info;
            continue;
        }
        records << info;
        recordMasters << masters.at(m);
    }
    // Masters not yet handed to a unit. removeOne takes out one occurrence, so a master shared by
    // two records stays pending until its second record.
    scanMastersPending = recordMasters;

    QList<UnitInfo> adopted;
    for (int i = 0; i < records.size(); ++i) {
        VxCommModbusMaster *master = recordMasters.at(i);
        scanMastersPending.removeOne(master);
        // Reset for each unit; it must be true again after setupConnectedUnit for the unit to be
        // kept.
        oscDeviceCsvValid = false;
        currentUnitInfo = records.at(i);
        // Padding makes the indexed write to UnitInfoLinkStatus and later fields valid for short
        // records.
        while (currentUnitInfo.size() < UnitInfoEntryCount)
            currentUnitInfo << QString();
        currentUnitInfo[UnitInfoLinkStatus] = QStringLiteral("connect");

        auto *module = new ControlModule(currentUnitInfo.value(UnitInfoCsvPath));
        module->refValue = currentUnitInfo.value(UnitInfoRefValue).toDouble();
        module->refSource = currentUnitInfo.value(UnitInfoRefSource).toInt();
        module->runSource = currentUnitInfo.value(UnitInfoRunSource).toInt();
        module->runState = currentUnitInfo.value(UnitInfoDirection).toInt();

        // A unit is kept only when it was listed, can be found again, and both CSV checks pass.
        const bool listed = setupConnectedUnit(module, master);
        const UnitRef ref = listed ? findUnit(currentUnitInfo) : UnitRef();
        TreeModel *model = treeModelAt(ref);
        if (listed && model && model->IsCsvValid() && oscDeviceCsvValid) {
            adopted << currentUnitInfo;
            continue;
        }
        // For a refused unit that was listed, the regular removal runs. Otherwise the module is
        // deleted here and the unit id is taken off its master under the master's lock.
        VxPrompt::instance().message(nullptr, QMessageBox::NoIcon, tr("Error"),
                                     tr("Error in CSV file \n Please provide correct CSV file"), QMessageBox::Ok);
        if (ref.isValid()) {
            removeConnectedUnit(ref, false);
            selectAfterRemoval();
        } else {
            deleteControlModule(module);
            master->VxCommLock();
            master->VxCommRemoveUnit(uint(currentUnitInfo.value(UnitInfoUnitId).toInt()));
            master->VxCommUnlock();
        }
        currentUnitInfo.clear();
    }
    scanMastersPending.clear();
    // The last adopted record is passed, or an empty record when none was kept.
    vxUISlotCtrlSetChanged(adopted.isEmpty() ? UnitInfo() : adopted.last(), false);

    // Masters that no unit kept: every unit of theirs was refused.
    const QList<VxCommModbusMaster *> held = listedMasters();
    QList<VxCommModbusMaster *> unused;
    for (VxCommModbusMaster *m : masters)
        if (m && !held.contains(m) && !unused.contains(m))
            unused << m;
    for (VxCommModbusMaster *m : qAsConst(unused)) {
        m->VxCommCloseChannel();
        delete m;
    }

    vxUISlotCommOkClicked();
    vxUISlotForScanningWindow();

    // Each adopted unit gets a "link established" log entry. It carries the interface number plus
    // one and the IP address for TCPIP or the port otherwise.
    for (const UnitInfo &info : qAsConst(adopted)) {
        const int iface = interfaceOf(info);
        const QString where = info.value(iface == TCPIP ? UnitInfoIpAddress : UnitInfoPort);
        vxUISlotCatchCommErr(UnitHealthError, int(info.value(UnitInfoUnitId).toUInt()), iface + 1, where,
                             tr("Link Information") + QStringLiteral("\t1\t") + tr("device link established")
                                 + QStringLiteral("\t----\t") + tr("success"),
                             QStringList(), QStringList());
    }
    if (!adopted.isEmpty()) {
        currentUnitInfo = adopted.last();
        moConnect->vxUISlotDisplayUnitDetails(currentUnitInfo);
        // The status was set to "connect" above, so connectVar is false unless setup changed the
        // status of the record.
        connectVar = currentUnitInfo.value(UnitInfoLinkStatus) == QLatin1String("disconnect");
    }
    if (!adopted.isEmpty() && moPreferences->IsLoadOnAutoScan())
        loadAllScannedUnits();
    // When nothing was kept, leftover state is cleared, and the legends are reset only if the
    // lists ended up empty.
    if (adopted.isEmpty()) {
        cleanallData(true);
        // The page starts over only when no unit is left on its lists.
        if (unitCount(RS232) + unitCount(RS485) + unitCount(TCPIP) == 0)
            moOscilloscope->vxOscResetLegends();
    }
}

void TabWidget::loadAllScannedUnits()
{
    // There is nothing to load without a listed unit, so the bar is not shown.
    if (unitCount(RS232) + unitCount(RS485) + unitCount(TCPIP) == 0)
        return;
    moAutoProgressBar->show();
    const bool continueOnFault = moCommSettings->IsContinueOnFault();
    for (int iface = 0; iface < InterfaceCount; ++iface) {
        const InterfaceUnits &u = units[iface];
        for (int i = 0; i < u.unitInfoList.size(); ++i) {
            const UnitInfo info = u.unitInfoList.at(i);
            VxCommModbusMaster *master = u.commModList.value(i);
            TreeModel *model = treeModelAt({iface, i});
            // Units lacking a master or a tree model are skipped without a record.
            if (!master || !model)
                continue;
            auto *worker = new importfileThread(master, info.value(UnitInfoUnitId).toInt(nullptr, 10), model,
                                                ImportLoadFromDrive, continueOnFault, false);
            // importThread ends up pointing at the last worker created, while garbageThreadList
            // keeps every one of them.
            importThread = worker;
            garbageThreadList.append(worker);
            // No box on this road, but one alert for a load that failed.
            auto reported = std::make_shared<bool>(false);
            connect(worker, &importfileThread::ImportThreadSigErrorMsg, this,
                    [this, info, reported](const QString &, const QString &text) {
                        if (*reported)
                            return;
                        *reported = true;
                        const int unitIface = interfaceOf(info);
                        // Line breaks in the error text become spaces and runs of blanks collapse,
                        // so the record stays on one line.
                        addFailureRecord(info.value(UnitInfoUnitId),
                                         info.value(UnitInfoSize) + info.value(UnitInfoSwVersion),
                                         info.value(unitIface == TCPIP ? UnitInfoIpAddress : UnitInfoPort),
                                         tr("Load from drive") + QStringLiteral(": ")
                                             + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
                    });
            // The label is the port and the display name joined by ':'.
            moAutoProgressBar->addUnit(QLatin1String(kInterfaceTexts[iface]), worker,
                                       info.value(UnitInfoPort) + QLatin1Char(':') + info.value(UnitInfoDisplayName));
        }
    }
}

void TabWidget::vxUISlotAutoScanChangeUnitName()
{
    QModelIndex lastIndex;
    UnitInfo lastInfo;
    for (int iface = 0; iface < InterfaceCount; ++iface) {
        // Rows of the list for this interface. Column 1 holds the display name.
        QStandardItemModel *rows = moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(iface));
        for (int i = 0; i < units[iface].unitInfoList.size(); ++i) {
            QString name;
            if (TreeModel *model = treeModelAt({iface, i}))
                model->UnitNameValue(name);
            name = name.trimmed();   // the drive pads its name with blanks
            UnitInfo &info = units[iface].unitInfoList[i];
            // Padding lets the display-name slot be written even for short records.
            while (info.size() < UnitInfoEntryCount)
                info << QString();
            // Example: a base name of "U1" with a drive name "Pump" becomes "U1 : Pump". A blank
            // name leaves just "U1".
            QString text = ::unitDisplayName(info);
            if (!name.isEmpty())
                text += QStringLiteral(" : ") + name;
            info[UnitInfoDisplayName] = text;
            // The list may hold fewer rows than units, so only existing rows are written.
            if (i < rows->rowCount())
                rows->setData(rows->index(i, 1), text, Qt::EditRole);
            // The oscilloscope copy is updated only when it already has the slot; it is not
            // padded.
            if (OscUnitDev *device = oscDeviceAt({iface, i}))
                if (device->unitInfo.size() > UnitInfoDisplayName)
                    device->unitInfo[UnitInfoDisplayName] = text;
            showNameOnOscList({iface, i}, text);
            if (i < rows->rowCount()) {
                lastIndex = rows->index(i, 1);
                lastInfo = info;
            }
        }
    }
    // The last unit that has a row is selected. When no row exists, an invalid index and an empty
    // record are passed.
    vxUISlotOsciTreeViewClicked(lastIndex, lastInfo);
}
