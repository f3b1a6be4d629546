// Dropping and taking up again the link of a listed unit, decided from the
// unit's own link state; the shared RS485 line stays open for its other units.

#include "TabWidget.h"

#include "Connect.h"
#include "CtrlPanelFrame.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "alarms.h"

// Adds one alarm line made of the unit id, the size and software version run together, "Link
// Information", 1 or -1, the event text, "----", and success or failure.
void TabWidget::linkRecord(const UnitInfo &info, bool ok, const QString &event)
{
    moAlarms->AddAlarm(info.value(UnitInfoUnitId) + QLatin1Char('\t') + info.value(UnitInfoSize)
                       + info.value(UnitInfoSwVersion) + QLatin1Char('\t') + tr("Link Information")
                       + QLatin1Char('\t') + (ok ? QStringLiteral("1") : QStringLiteral("-1")) + QLatin1Char('\t')
                       + event + QStringLiteral("\t----\t") + (ok ? tr("success") : tr("failure")));
}

// Keeps the copies of a unit's link state in step. It writes the listed record and the
// oscilloscope device record (only when that record is long enough to hold the field). It then
// redraws the unit tree and the oscilloscope lists from the listed record.
void TabWidget::setLinkStatus(const UnitRef &ref, const QString &status)
{
    UnitInfo &listed = units[ref.iface].unitInfoList[ref.index];
    listed[UnitInfoLinkStatus] = status;
    if (OscUnitDev *device = oscDeviceAt(ref))
        if (device->unitInfo.size() > UnitInfoLinkStatus)
            device->unitInfo[UnitInfoLinkStatus] = status;
    moUnitTreeFrame->vxUISlotUnitStatusChanged(listed, ref.index);
    showLinkOnOscList(ref);
}

// Toggles the link. A unit listed as "connect" is dropped, and any other state is taken up again.
// Each change to the master's unit table is made between VxCommLock and VxCommUnlock.
void TabWidget::vxUISlotUnitDisconnectClicked(QString, QStringList unitInfo)
{
    const UnitRef ref = findUnit(unitInfo);
    VxCommModbusMaster *master = masterAt(ref);
    if (!master) {   // a file unit, or a unit gone meanwhile: no link to change
        moParameters->resetExpandAllButton();
        return;
    }
    UnitInfo info = units[ref.iface].unitInfoList.at(ref.index);
    const QString id = info.value(UnitInfoUnitId);
    const int unitId = id.toInt();

    if (info.value(UnitInfoLinkStatus) == QLatin1String("connect")) {
        info[UnitInfoLinkStatus] = QStringLiteral("disconnect");
        connectVar = true;
        moConnect->setConnectButtonText(tr("Connect"));
        linkRecord(info, true, tr("device link disconnected"));
        moParameters->setSendChangesDirectly(false);
        moCtrlPanel->setEnabled(false);
        master->VxCommLock();
        // The line closes only when no other unit on it is still linked.
        const int others = master->VxCommNoOfConnectedUnits() - (master->VxCommIsUnitConnected(unitId) ? 1 : 0);
        if (ref.iface != RS485 || others <= 0)
            master->VxCommCloseChannel();
        master->VxCommSetUnitInfo(id, QStringLiteral("disconnect"), 0);
        master->VxCommUnlock();
        setLinkStatus(ref, QStringLiteral("disconnect"));
        moParameters->setUnitInfo(info);
        moParameters->resetExpandAllButton();
        return;
    }

    master->VxCommLock();
    // The unit is marked connected in the master before any traffic, and it is set back to
    // disconnect on each failure below.
    master->VxCommSetUnitInfo(id, QStringLiteral("connect"), 1);
    master->VxCommUnlock();
    if (ref.iface != TCPIP && !master->VxCommIsChannelOpen()) {
        // A return of 1 means the serial port opened. TCP/IP skips this step, and an already open
        // serial line is reused.
        if (master->VxCommOpenSerialPort(info.value(UnitInfoPort), info.value(UnitInfoBaudRate).toInt(),
                                         info.value(UnitInfoFrame)) != 1) {
            master->VxCommLock();
            master->VxCommSetUnitInfo(id, QStringLiteral("disconnect"), 0);
            master->VxCommUnlock();
            linkRecord(info, false, tr("device link not reconnected"));
            infoBox(tr("Error"), tr("Config Error"));
            return;
        }
    }
    if (ref.iface != TCPIP) {
        master->VxCommLock();
        master->VxCommSetUnitId(unitId);
        master->VxCommUnlock();
    }
    // Reads the device address. A result of -2 means no CSV file, -1 an invalid one, and any other
    // value up to 0 no device link; only a positive value counts as linked.
    const int r = master->VxCommGetDeviceAddress(unitId);
    if (r <= 0) {
        const QString text = r == -2 ? tr("No CSV File found") : r == -1 ? tr("Invalid CSV File") : tr("No Device Link");
        infoBox(tr("Error"), text);
        linkRecord(info, false, r == -2 || r == -1 ? text : tr("device link not reconnected"));
        master->VxCommLock();
        master->VxCommSetUnitInfo(id, QStringLiteral("disconnect"), 0);
        master->VxCommUnlock();
        return;
    }
    linkRecord(info, true, tr("device link reconnected"));
    // On success the master goes into retry mode and the unit is marked connected again. The page,
    // the button and the control panel then follow the live link.
    master->VxCommSetRetryMode(1);
    master->VxCommLock();
    master->VxCommSetUnitInfo(id, QStringLiteral("connect"), 1);
    master->VxCommUnlock();
    info[UnitInfoLinkStatus] = QStringLiteral("connect");
    setLinkStatus(ref, QStringLiteral("connect"));
    moParameters->setUnitInfo(info);
    moConnect->setConnectButtonText(tr("Disconnect"));
    connectVar = false;
    moCtrlPanel->setEnabled(true);
    moParameters->resetExpandAllButton();
}
