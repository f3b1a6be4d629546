// The auto-scan and add-unit jobs of the worker; both reach units through
// the prober, which also takes over the masters they hand on.
#include "importfileThread.h"

#include "UnitInfo.h"
#include "VxCommModbusMaster.h"
#include "vxCommDeviceStatus.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Title of every error message the add-unit job emits.
const QString kErrorTitle = QStringLiteral("Error Msg");

// Maps a VxCommGetDeviceInfo result of zero or less to a message. Codes not listed, such as 0, -3
// and -4, fall back to "No Device Link". QT_TRANSLATE_NOOP only marks the texts for extraction;
// the translate call at the end looks them up in the same "importfileThread" context.
QString addUnitErrorText(int code)
{
    const char *text = "No Device Link";
    switch (code) {
    case -8: text = QT_TRANSLATE_NOOP("importfileThread", "PNOM Value not found in CSV file"); break;
    case -7: text = QT_TRANSLATE_NOOP("importfileThread", "INOM Value not found in CSV file"); break;
    case -6: text = QT_TRANSLATE_NOOP("importfileThread", "Drive Size not found in CSV file"); break;
    case -5: text = QT_TRANSLATE_NOOP("importfileThread", "No Support for this Device"); break;
    case -2: text = QT_TRANSLATE_NOOP("importfileThread", "No CSV File Found"); break;
    case -1: text = QT_TRANSLATE_NOOP("importfileThread", "Invalid CSV File"); break;
    default: text = QT_TRANSLATE_NOOP("importfileThread", "No Device Link"); break;
    }
    return QCoreApplication::translate("importfileThread", text);
}

} // namespace

// The TCP branch of addUnit connects to this port, so it has to be set before that job runs.
void importfileThread::setTcpPort(quint16 port) { tcpPort = port; }

void importfileThread::scanUnits()
{
    if (!scanner)
        return;
    qDebug() << "MainWindow::vxUISlotStartScanClicked" << QThread::currentThreadId();
    // UniqueConnection keeps repeated scans from connecting the same signal twice.
    connect(scanner, &vxCommDeviceStatus::vxUISigCatchCommErr, this, &importfileThread::VxCommHealthOfUnit,
            Qt::UniqueConnection);
    connect(scanner, &vxCommDeviceStatus::VxNoOfScannedUnits, this, &importfileThread::vxUISigSetScanValue,
            Qt::UniqueConnection);

    QList<UnitInfo> found;
    // The scan flags are passed by address; the scanner fills found and returns the masters it
    // opened.
    const QList<VxCommModbusMaster *> masters = scanner->VxCommAutoScan(&rs232Scan, &rs485Scan, &ethernetScan, found);
    scanner->VxCommSetScanResult(found, masters);
    emit vxAllUnitsInfo();
}

void importfileThread::addUnit()
{
    qDebug() << "ADD UNIT " << QThread::currentThreadId();
    // "TCPIP" makes the worker build and connect its own master; other interfaces use the master
    // it already holds.
    const bool tcp = unitInfo.value(UnitInfoInterface) == QLatin1String("TCPIP");
    if (tcp) {
        if (scanner) {
            master = scanner->VxCommNewTcpMaster();
            connect(scanner, &vxCommDeviceStatus::vxUISigCatchCommErr, this, &importfileThread::VxCommHealthOfUnit,
                    Qt::UniqueConnection);
        }
        if (!master)
            return;
        master->VxCommSetChannel(VxCommTcpIp);
        // Parsed here: the socket layer would read "010" as octal.
        const QString address = normalizedIpv4(unitInfo.value(UnitInfoIpAddress));
        // An unparsable address or a failed connect deletes the new master and reports -4 to
        // vxUnitInfo.
        if (address.isEmpty() || !master->VxCommConnectTcp(address, tcpPort)) {
            delete master;
            master = nullptr;
            emit vxUnitInfo(unitInfo, QString(), QString(), QString(), 0.0, QString(), QString(), QString(),
                            newPortFlag, -4);
            emit ImportThreadSigErrorMsg(kErrorTitle, QStringLiteral("No connection with given IP"));
            return;
        }
    }
    if (!master)
        return;

    QString path, size, version, inom, pnom;
    const int code = master->VxCommGetDeviceInfo(path, size, version, inom, pnom, csvChoice, csvPath, unitId);
    if (code <= 0) {
        if (tcp) {
            // Nobody takes over the master of a unit that was not identified.
            delete master;
            master = nullptr;
        } else if (newPortFlag) {
            master->VxCommCloseChannel();
        }
        emit vxUnitInfo(unitInfo, path, version, size, 0.0, QString(), QString(), QString(), newPortFlag, code);
        emit ImportThreadSigErrorMsg(kErrorTitle, addUnitErrorText(code));
        return;
    }

    // Pads the list so the indexed assignments below stay in range.
    while (unitInfo.size() < UnitInfoEntryCount)
        unitInfo << QString();
    unitInfo[UnitInfoSize] = size;
    unitInfo[UnitInfoInom] = inom;
    unitInfo[UnitInfoPnom] = pnom;
    unitInfo[UnitInfoSwVersion] = version;
    unitInfo[UnitInfoLinkStatus] = QStringLiteral("connect");
    unitInfo[UnitInfoCsvPath] = path;
    // The display name is built only after the fields above are filled in.
    unitInfo[UnitInfoDisplayName] = unitDisplayName(unitInfo);
    master->VxCommSetUnitInfo(QString::number(unitId), QStringLiteral("connect"), 1);

    const UnitControlState state = vxCommDeviceStatus::VxCommReadControlState(*master, path, unitId);
    // Rounds to two decimals, so 45.678 becomes 45.68; anything outside 0 to 100 is shown as 0.
    double refValue = QString::number(state.refValue, 'f', 2).toDouble();
    if (refValue < 0.0 || refValue > 100.0)
        refValue = 0.0;
    if (tcp)
        scanner->VxCommSetAddedMaster(master);
    // Code 1 tells listeners the unit was identified and added.
    emit vxUnitInfo(unitInfo, path, version, size, refValue, state.refSource, state.runSource, state.direction,
                    newPortFlag, 1);
}
