// Unit-health reports: alert records and frame dumps, the alert label, and
// the link state of a unit in the lists, the unit tree and its device.

#include "TabWidget.h"

#include "Connect.h"
#include "OscUnitDev.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "VxCommTypes.h"
#include "alarms.h"

#include <QDebug>

namespace {

// Builds one alarm line for a frame: the head, the marker, then each byte text followed by four
// spaces, so bytes {"01","03"} give head + marker + "01    03    ". An empty list gives an empty
// string, which addDumps uses to skip the line.
QString frameDump(const QString &head, const char *marker, const QStringList &bytes)
{
    if (bytes.isEmpty())
        return QString();
    QString dump = head + QLatin1String(marker);
    for (const QString &b : bytes)
        dump += b + QStringLiteral("    ");
    return dump;
}

} // namespace

// Channels run from VxCommRS232 to VxCommTcpIp and map to units[channel - 1]. A TCP/IP unit is
// found by its address and any other unit by its unit id alone. The first match gives
// "size:software version"; a channel out of range or no match gives "NO_UNIT_NAME".
QString TabWidget::unitDisplayName(int unitId, int channel, const QString &portOrAddress) const
{
    if (channel < VxCommRS232 || channel > VxCommTcpIp)
        return QStringLiteral("NO_UNIT_NAME");
    for (const UnitInfo &info : units[channel - 1].unitInfoList) {
        const bool match = channel == VxCommTcpIp ? info.value(UnitInfoIpAddress) == portOrAddress
                                                  : info.value(UnitInfoUnitId) == QString::number(unitId);
        if (match)
            return info.value(UnitInfoSize) + QLatin1Char(':') + info.value(UnitInfoSwVersion);
    }
    return QStringLiteral("NO_UNIT_NAME");
}

void TabWidget::vxUISlotCatchCommErr(int kind, int unitId, int channel, QString port, QString text,
                                     QStringList requestBytes, QStringList replyBytes)
{
    const QString label = unitDisplayName(unitId, channel, port);
    const QString unit = QString::number(unitId);
    const QString head = unit + QLatin1Char('\t') + label;
    const QString replyDump = frameDump(head, "\tRx Msg:\t", replyBytes);
    // Both dumps share the unit-id-and-label head, and addDumps logs the request dump before the
    // reply dump.
    const QString requestDump = frameDump(head, "\tTx Msg: \t", requestBytes);
    const auto addDumps = [&] {
        if (!requestDump.isEmpty())
            moAlarms->AddAlarm(requestDump);
        if (!replyDump.isEmpty())
            moAlarms->AddAlarm(replyDump);
    };

    // Warnings and errors log a text line plus the dumps, while a success logs only the dumps. All
    // three raise the alert label and stop here. Only a device-state report goes on to change the
    // link state, and unknown kinds do nothing.
    switch (kind) {
    case UnitHealthWarning:
        moAlarms->AddAlarm(head + QLatin1Char('\t') + text);
        addDumps();
        emit alertNotifcation(tr("Warning Msg") + QStringLiteral(":\t") + label + QLatin1Char(' ') + text);
        return;
    case UnitHealthError:
        moAlarms->AddAlarm(head + QLatin1Char('\t') + text);
        addDumps();
        emit alertNotifcation(tr("alert message") + QLatin1Char('\t') + label + QLatin1Char(' ') + text);
        return;
    case UnitHealthSuccess:
        addDumps();
        emit alertNotifcation(tr("alert message") + QLatin1Char('\t') + label + QLatin1Char(' ') + text);
        return;
    case UnitHealthDeviceState:
        break;
    default:
        return;
    }

    if (channel < VxCommRS232 || channel > VxCommTcpIp)
        return;
    const int iface = channel - 1;
    InterfaceUnits &u = units[iface];
    int i = -1;
    // Unlike the name lookup, a serial unit must match both its port and its unit id here, so
    // units with equal ids on different ports stay apart. TCP/IP units match by address, and the
    // first match wins.
    for (int k = 0; k < u.unitInfoList.size() && i < 0; ++k) {
        const UnitInfo &info = u.unitInfoList.at(k);
        const bool match = iface == TCPIP ? info.value(UnitInfoIpAddress) == port
                                          : info.value(UnitInfoPort) == port
                                                && info.value(UnitInfoUnitId) == QString::number(unitId);
        if (match)
            i = k;
    }
    if (i < 0)
        return;

    // The text sets the state only when it names Device-Active or Device-Inactive; any other text
    // leaves the unit disconnected.
    QString status = QStringLiteral("disconnect");
    bool linkDown = true;
    if (text.contains(QLatin1String("Device-Inactive"))) {
        status = QStringLiteral("disconnect");
        linkDown = true;
    } else if (text.contains(QLatin1String("Device-Active"))) {
        status = QStringLiteral("connect");
        linkDown = false;
    }
    // The master's own view overrides the text. If commModList has no entry at this row, or the
    // master does not report the unit connected, the state becomes disconnect.
    VxCommModbusMaster *master = i < u.commModList.size() ? u.commModList.at(i) : nullptr;
    if (!master || !master->VxCommIsUnitConnected(u.unitInfoList.at(i).value(UnitInfoUnitId).toInt())) {
        status = QStringLiteral("disconnect");
        linkDown = true;
    }

    // The button and the direct sending follow the unit shown, not any unit.
    if (sameUnit(selectedUnitInfo, u.unitInfoList.at(i))) {
        // connectVar is true when the button offers Connect. Losing the link also turns off direct
        // sending of changes.
        connectVar = linkDown;
        moConnect->setConnectButtonText(linkDown ? tr("Connect") : tr("Disconnect"));
        if (linkDown)
            pageSetSendChangesDirectly(false);
    }

    UnitInfo &info = u.unitInfoList[i];
    // Pads the record with empty fields so the link-status slot exists before it is written.
    while (info.size() <= UnitInfoLinkStatus)
        info << QString();
    info[UnitInfoLinkStatus] = status;
    if (OscUnitDev *device = oscDeviceAt(UnitRef{iface, i}))
        device->unitInfo = info;
    if (iface == RS485)
        qDebug() << "comrs485:" << i << u.unitInfoList.size();
    moUnitTreeFrame->vxUISlotUnitStatusChanged(info, i);
}
