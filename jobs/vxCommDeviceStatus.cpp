// The unit prober and the auto scan over serial ports, unit ids and an IP range.
#include "vxCommDeviceStatus.h"

#include "VxCommModbusMaster.h"
#include "VxCommTcpClient.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace {

// Link status written into every probed unit's record by fillProbeEntries; registerFound then
// passes it on to the unit's master.
const QString kConnect = QStringLiteral("connect");
const QString kNoAddress = QStringLiteral("000.000.000.000");

// A blank or all-zero start or end address means no IP range was given, and the auto scan then
// skips its Ethernet part entirely.
bool isNoAddress(const QString &text)
{
    return text.trimmed().isEmpty() || text == kNoAddress;
}

// Fills all UnitInfoEntryCount entries with null strings up front, so the indexed assignments in
// serialUnit, tcpUnit, fillProbeEntries and registerFound always land inside the list.
UnitInfo emptyUnitInfo()
{
    UnitInfo info;
    info.reserve(UnitInfoEntryCount);
    for (int i = 0; i < UnitInfoEntryCount; ++i)
        info << QString();
    return info;
}

// Copies the probe result into its fixed entries; the display name is computed last because
// unitDisplayName reads the record, which by then also holds the id, interface and port set by the
// caller.
void fillProbeEntries(UnitInfo &info, const UnitProbeResult &r)
{
    info[UnitInfoSize] = r.driveSize;
    info[UnitInfoLinkStatus] = kConnect;
    info[UnitInfoCsvPath] = r.csvFilePath;
    info[UnitInfoInom] = r.inom;
    info[UnitInfoPnom] = r.pnom;
    info[UnitInfoSwVersion] = r.swVersion;
    info[UnitInfoRefValue] = r.refValuePercent;
    info[UnitInfoRefSource] = r.panelRefSource;
    info[UnitInfoRunSource] = r.panelRunSource;
    info[UnitInfoDirection] = r.motorDirection;
    info[UnitInfoDisplayName] = unitDisplayName(info);
}

} // namespace

// Registering the scan types here lets scan requests and results be queued across threads from the
// prober's creation on.
vxCommDeviceStatus::vxCommDeviceStatus()
{
    // The one prober exists from start-up on; scan requests may travel queued from then.
    registerAutoScanMetaTypes();
}

// The masters in commList belong to whoever took them over.
vxCommDeviceStatus::~vxCommDeviceStatus() = default;

// The flag is atomic so a cancel set from another thread is seen by the scan loops, which test it
// before each probe and each port.
void vxCommDeviceStatus::VxCommSetStopScanFlag(bool stop) { stopScanFlag = stop; }

bool vxCommDeviceStatus::VxCommGetStopScanFlag() const
{
    qDebug() << "in VxCommGetStopScanFlag";
    return stopScanFlag;
}

// Retries and delay are copied into each master by newMaster and again by every probe, so a change
// applies to later probes and not to a probe already running.
void vxCommDeviceStatus::VxCommSetNoOfRetries(int count) { noOfRetries = count; }
int vxCommDeviceStatus::VxCommNoOfRetries() const { return noOfRetries; }
void vxCommDeviceStatus::VxCommSetDelay(int ms) { msgDelay = ms; }
int vxCommDeviceStatus::VxCommDelay() const { return msgDelay; }
void vxCommDeviceStatus::VxCommSetTcpPort(quint16 port) { tcpPort = port; }
quint16 vxCommDeviceStatus::VxCommTcpPort() const { return tcpPort; }

VxCommModbusMaster *vxCommDeviceStatus::VxCommNewTcpMaster()
{
    // Unlike newMaster, no retries or delay are set here; VxCommProbeUnit applies the current ones
    // when the master is used for a probe.
    auto *master = new VxCommModbusMaster(VxCommTcpIp);
    connect(master, &VxCommModbusMaster::VxCommHealthOfUnitToUI, this, &vxCommDeviceStatus::vxUISigCatchCommErr);
    return master;
}

VxCommModbusMaster *vxCommDeviceStatus::newMaster(int channel)
{
    auto *master = new VxCommModbusMaster(channel);
    master->VxCommSetNoOfRetries(noOfRetries);
    master->VxCommSetDelay(msgDelay);
    // Health reports of every master are relayed as the prober's own signal until handOver
    // disconnects them.
    connect(master, &VxCommModbusMaster::VxCommHealthOfUnitToUI, this, &vxCommDeviceStatus::vxUISigCatchCommErr);
    return master;
}

// ---- probe -----------------------------------------------------------------

int vxCommDeviceStatus::VxCommProbeUnit(VxCommModbusMaster *master, int channel, const SerialProbeTarget *serial,
                                        const TcpProbeTarget *tcp, UnitProbeResult &result)
{
    // A missing master, a missing target for the chosen channel, or an unknown channel all give -1
    // before any port or socket is touched.
    if (!master)
        return -1;
    int unitId = 0;
    if (channel == VxCommRS232 || channel == VxCommRS485) {
        if (!serial)
            return -1;
        unitId = serial->unitId;
        master->VxCommSetChannel(channel);
        master->VxCommSetUnitId(unitId);
        // -15, the port of this RS232 master is open already, goes on.
        if (master->VxCommOpenSerialPort(serial->portName, serial->baudRate, serial->frameFormat)
            == VxCommPortNotOpen)
            return -1;
    } else if (channel == VxCommTcpIp) {
        if (!tcp)
            return -1;
        unitId = tcp->unitId;
        master->VxCommSetChannel(channel);
        master->VxCommSetUnitId(unitId);
        // Parsed here: the socket layer would read "010" as octal.
        const QString address = normalizedIpv4(tcp->ipAddress);
        // An address normalizedIpv4 rejects and a failed connect both give -4, which reportOutcome
        // words as a missing connection.
        if (address.isEmpty() || !master->VxCommConnectTcp(address, tcpPort))
            return -4;
    } else {
        return -1;
    }
    // Applied after the port or socket is set up, so the identification below already uses the
    // current retry count and delay.
    master->VxCommSetNoOfRetries(noOfRetries);
    master->VxCommSetDelay(msgDelay);

    QString path, size, version, inom, pnom;
    const int code = master->VxCommGetDeviceInfo(path, size, version, inom, pnom, 1, QString(), unitId);
    // Zero and negative identification codes are handed back unchanged and result stays untouched;
    // any positive code goes on and the probe reports 1.
    if (code <= 0)
        return code;

    // The control state is read with the CSV path the identification just returned, so it needs a
    // successful identification first.
    const UnitControlState state = VxCommReadControlState(*master, path, unitId);
    qDebug() << "refAddrs" << state.refValue;
    qDebug() << "refAddrs1" << QString::number(state.refValue, 'g', 6);
    qDebug() << "refAddrs2" << QString::number(state.refValue, 'f', 2);
    result.csvFilePath = path;
    result.driveSize = size;
    result.swVersion = version;
    result.inom = inom;
    result.pnom = pnom;
    // Two decimals, e.g. 37.5 becomes "37.50", and a failed read's -1 becomes "-1.00".
    result.refValuePercent = QString::number(state.refValue, 'f', 2);
    result.panelRefSource = state.refSource;
    result.panelRunSource = state.runSource;
    result.motorDirection = state.direction;
    return 1;
}

UnitControlState vxCommDeviceStatus::VxCommReadControlState(VxCommModbusMaster &master, const QString &csvPath,
                                                            int unitId)
{
    // Each read names the unit: on a shared line another unit's poller may
    // use the master between them.
    UnitControlState state;
    state.refValue = master.VxCommGetRefValue(csvPath, unitId);
    QString text;
    // A negative return keeps the default "00"; text is cleared between reads so one field's text
    // never carries into the next.
    if (master.VxCommGetPanelRefSource(csvPath, text, unitId) >= 0)
        state.refSource = text;
    text.clear();
    if (master.VxCommGetPanelRunSource(csvPath, text, unitId) >= 0)
        state.runSource = text;
    text.clear();
    // The direction keeps its default "03" when this call returns zero.
    if (master.VxCommGetMotorDirection(csvPath, text, unitId))
        state.direction = text;
    return state;
}

// ---- scan --------------------------------------------------------------------

QList<int> vxCommDeviceStatus::VxCommUnitIds(const QStringList &texts)
{
    // Trims, parses in base 10 and keeps ids 1 to 255 once in first-seen order; e.g. "3", " 3",
    // "0", "x", "7" gives 3 and 7, and "010" is 10.
    QList<int> ids;
    for (const QString &text : texts) {
        bool ok = false;
        const uint id = text.trimmed().toUInt(&ok, 10);
        if (!ok || id < 1 || id > 255) {
            qDebug() << "Unit id not probed:" << text;
            continue;
        }
        if (!ids.contains(int(id)))
            ids << int(id);
    }
    return ids;
}

void vxCommDeviceStatus::reportOutcome(int result, ScanPlace place, int unitId, int channel,
                                       const QString &portOrAddress)
{
    QString text;
    // Each probe sends exactly one report, success included; codes other than 1, -1, -2 and -4 all
    // read "No Device Link", and -4 is worded by where the probe was made.
    switch (result) {
    case 1:
        text = QStringLiteral("Device Link Established");
        break;
    case -1:
        text = QStringLiteral("Invalid CSV File");
        break;
    case -2:
        text = place == PlaceRs485 || place == PlaceTcpUnit ? QStringLiteral("No CSV File found")
                                                              : QStringLiteral("No CSV File Found");
        break;
    case -4:
        if (place == PlaceTcpUnit)
            text = QStringLiteral("No Connection with Given IP");
        else if (place == PlaceTcpRange)
            text = QStringLiteral("No Connection with given IP Addrs");
        else
            text = QStringLiteral("No Device Link");
        break;
    default:
        text = QStringLiteral("No Device Link");
        break;
    }
    emit vxUISigCatchCommErr(UnitHealthError, unitId, channel, portOrAddress, text, QStringList(), QStringList());
}

void vxCommDeviceStatus::countProbe(bool found)
{
    // Every probe counts once; the signal carries the running totals since the last auto scan
    // reset them to zero.
    ++scannedCount;
    if (found)
        ++foundCount;
    emit VxNoOfScannedUnits(scannedCount, foundCount);
}

void vxCommDeviceStatus::registerFound(VxCommModbusMaster *master, QList<VxCommModbusMaster *> &masters,
                                       UnitInfo &info)
{
    // An RS485 master shared by several units is added only once, so every unit on that line gets
    // the same master index.
    int index = masters.indexOf(master);
    if (index < 0) {
        masters << master;
        index = masters.size() - 1;
    }
    info[UnitInfoMasterIndex] = QString::number(index);
    // Tells the master which unit it serves and that the link is up, taken from entries just
    // filled in.
    master->VxCommSetUnitInfo(info.at(UnitInfoUnitId), info.at(UnitInfoLinkStatus), 1);
}

UnitInfo vxCommDeviceStatus::serialUnit(const QString &interface, const SerialProbeTarget &target,
                                        const UnitProbeResult &r)
{
    UnitInfo info = emptyUnitInfo();
    info[UnitInfoUnitId] = QString::number(target.unitId);
    info[UnitInfoInterface] = interface;
    info[UnitInfoPort] = target.portName;
    info[UnitInfoBaudRate] = QString::number(target.baudRate);
    info[UnitInfoFrame] = target.frameFormat;
    fillProbeEntries(info, r);
    return info;
}

UnitInfo vxCommDeviceStatus::tcpUnit(const QString &address, const UnitProbeResult &r)
{
    UnitInfo info = emptyUnitInfo();
    // The record always says unit id 1, the id the auto scan probes every address with.
    info[UnitInfoUnitId] = QStringLiteral("1");
    info[UnitInfoInterface] = QStringLiteral("TCPIP");
    info[UnitInfoIpAddress] = address;
    fillProbeEntries(info, r);
    return info;
}

bool vxCommDeviceStatus::VxCommScanRs232Port(VxCommModbusMaster *master, const QString &port,
                                             const rs232InfoForAutoScan *rs232, UnitInfo &info)
{
    if (!master || !rs232)
        return false;
    // A baud text that is not a number reads as 0 and is passed on to the port as it is.
    const int baud = int(rs232->baudRate.trimmed().toUInt());
    // One master serves every id on the port; e.g. ids 1, 2, 3 with a unit answering at 2 probes 1
    // and 2, counts two probes and never tries 3.
    for (const int id : VxCommUnitIds(rs232->units)) {
        if (stopScanFlag)
            return false;
        const SerialProbeTarget target{port, rs232->parity, id, baud};
        UnitProbeResult r;
        const int code = VxCommProbeUnit(master, VxCommRS232, &target, nullptr, r);
        reportOutcome(code, PlaceRs232, id, VxCommRS232, port);
        if (code > 0) {
            info = serialUnit(QStringLiteral("RS232"), target, r);
            countProbe(true);
            // One unit per RS232 port: the other ids are not probed.
            return true;
        }
        countProbe(false);
    }
    return false;
}

bool vxCommDeviceStatus::VxCommScanRs485Port(QList<VxCommModbusMaster *> &masters, QList<UnitInfo> &found,
                                             const QString &port, const rs485InfoForAutoScan *rs485)
{
    // Returns true when there is nothing to scan; false only means the stop flag ended the line
    // early.
    if (!rs485)
        return true;
    // A port that carries an RS232 unit of this scan is not an RS485 line.
    for (const UnitInfo &unit : qAsConst(found))
        if (unit.value(UnitInfoInterface) == QLatin1String("RS232") && unit.value(UnitInfoPort) == port)
            return true;

    const int baud = int(rs485->baudRate.trimmed().toUInt());
    for (const int id : VxCommUnitIds(rs485->units)) {
        if (stopScanFlag)
            return false;
        // Once a unit of the line is found, every probe goes through its master.
        VxCommModbusMaster *shared = nullptr;
        // Finds an RS485 unit already found on this port whose master index is valid and reuses
        // that master, so the port is not opened twice.
        for (const UnitInfo &unit : qAsConst(found)) {
            bool ok = false;
            const int index = unit.value(UnitInfoMasterIndex).toInt(&ok);
            if (unit.value(UnitInfoInterface) == QLatin1String("RS485") && unit.value(UnitInfoPort) == port && ok
                && index >= 0 && index < masters.size()) {
                shared = masters.at(index);
                break;
            }
        }
        VxCommModbusMaster *master = shared ? shared : newMaster(VxCommRS485);
        const SerialProbeTarget target{port, rs485->parity, id, baud};
        UnitProbeResult r;
        const int code = VxCommProbeUnit(master, VxCommRS485, &target, nullptr, r);
        reportOutcome(code, PlaceRs485, id, VxCommRS485, port);
        if (code > 0) {
            UnitInfo info = serialUnit(QStringLiteral("RS485"), target, r);
            registerFound(master, masters, info);
            found << info;
        } else if (!shared) {
            delete master;
        }
        countProbe(code > 0);
    }
    return true;
}

bool vxCommDeviceStatus::scanTcpAddress(VxCommModbusMaster *master, int unitId, const QString &address,
                                        ScanPlace place, UnitInfo &info)
{
    // The caller keeps ownership of master whether or not the address answers.
    if (!master)
        return false;
    const TcpProbeTarget target{unitId, address};
    UnitProbeResult r;
    const int code = VxCommProbeUnit(master, VxCommTcpIp, nullptr, &target, r);
    reportOutcome(code, place, unitId, VxCommTcpIp, address);
    if (code <= 0)
        return false;
    info = tcpUnit(address, r);
    return true;
}

bool vxCommDeviceStatus::VxCommScanTcpIpUnit(VxCommModbusMaster *master, int unitId, const QString &ipAddress,
                                             UnitInfo &info)
{
    return scanTcpAddress(master, unitId, ipAddress, PlaceTcpUnit, info);
}

bool vxCommDeviceStatus::VxCommScanTcpIpRange(VxCommModbusMaster *master, int unitId, int octet,
                                              const QString &ipPrefix, UnitInfo &info)
{
    return scanTcpAddress(master, unitId, ipPrefix + QString::number(octet), PlaceTcpRange, info);
}

QList<VxCommModbusMaster *> vxCommDeviceStatus::VxCommAutoScan(const rs232InfoForAutoScan *rs232,
                                                               const rs485InfoForAutoScan *rs485,
                                                               const ethernetInfoForAutoScan *ethernet,
                                                               QList<UnitInfo> &found)
{
    // Counters and found are reset so the progress signal and the result cover this scan only.
    scannedCount = 0;
    foundCount = 0;
    found.clear();
    QList<VxCommModbusMaster *> masters;

    // RS232 ports are scanned before RS485 ones because the RS485 scan skips ports that already
    // hold an RS232 unit in found.
    if (rs232) {
        QStringList ports = rs232->ports;
        // Duplicate port names are dropped so the same port is never opened by two masters in one
        // scan.
        ports.removeDuplicates();
        for (const QString &port : qAsConst(ports)) {
            if (stopScanFlag)
                return masters;
            VxCommModbusMaster *master = newMaster(VxCommRS232);
            UnitInfo info;
            if (VxCommScanRs232Port(master, port, rs232, info)) {
                registerFound(master, masters, info);
                found << info;
            } else {
                delete master;   // closes the port
            }
        }
    }
    if (rs485) {
        QStringList ports = rs485->ports;
        ports.removeDuplicates();
        for (const QString &port : qAsConst(ports)) {
            if (stopScanFlag)
                return masters;
            // The result is ignored; a stop is seen at the next port, and the IP loop tests the
            // flag again before each address.
            VxCommScanRs485Port(masters, found, port, rs485);
        }
    }
    if (!ethernet || isNoAddress(ethernet->startIp) || isNoAddress(ethernet->endIp))
        return masters;

    int start[4], end[4];
    if (!parseIpv4(ethernet->startIp, start) || !parseIpv4(ethernet->endIp, end)) {
        qDebug() << "IP range not scanned, not an address:" << ethernet->startIp << ethernet->endIp;
        return masters;
    }
    // Only the start address's first three octets are used; e.g. a.b.c.10 to a.b.d.20 probes
    // a.b.c.10 through a.b.c.20.
    const QString prefix = QStringLiteral("%1.%2.%3.").arg(start[0]).arg(start[1]).arg(start[2]);
    // Each address gets its own TCP master, registered when a unit answers and deleted otherwise;
    // every address counts as one probe.
    const auto probeAddress = [&](int octet, bool single) {
        VxCommModbusMaster *master = newMaster(VxCommTcpIp);
        UnitInfo info;
        const bool ok = single ? VxCommScanTcpIpUnit(master, 1, prefix + QString::number(octet), info)
                               : VxCommScanTcpIpRange(master, 1, octet, prefix, info);
        if (ok) {
            registerFound(master, masters, info);
            found << info;
        } else {
            delete master;
        }
        countProbe(ok);
    };
    // Equal last octets make it a single-address probe, reported with the single-unit wording.
    if (start[3] == end[3]) {
        qDebug() << "In Same IP Range case";
        qDebug() << "IP Addrs " << prefix + QString::number(start[3]);
        // A cancel holds for the single address too.
        if (!stopScanFlag)
            probeAddress(start[3], true);
    } else {
        // When the start's last octet is above the end's, the loop body never runs and no address
        // is probed.
        for (int octet = start[3]; octet <= end[3]; ++octet) {
            if (stopScanFlag)
                break;
            probeAddress(octet, false);
        }
    }
    return masters;
}

// ---- hand-over -------------------------------------------------------------

void vxCommDeviceStatus::handOver(VxCommModbusMaster *master)
{
    if (!master)
        return;
    // Disconnected first so the new owner's reports no longer also pass through the prober.
    disconnect(master, &VxCommModbusMaster::VxCommHealthOfUnitToUI, this, &vxCommDeviceStatus::vxUISigCatchCommErr);
    QThread *target = thread();
    // Masters made in a scan worker's thread move to the prober's thread; the TCP transport is a
    // separate object and is moved on its own when it sits elsewhere.
    if (master->thread() != target)
        master->moveToThread(target);
    if (VxCommTcpClient *tcp = master->VxCommTcpTransport())
        if (tcp->thread() != target)
            tcp->moveToThread(target);
}

void vxCommDeviceStatus::VxCommSetScanResult(const QList<UnitInfo> &units, const QList<VxCommModbusMaster *> &masters)
{
    // Masters are moved before the lock is taken, so readers never get a master still living in
    // the worker's thread.
    for (VxCommModbusMaster *master : masters)
        handOver(master);
    QMutexLocker lock(&listMutex);
    unitInfoList = units;
    // Earlier masters are only dropped from the list, not deleted here.
    commList = masters;
}

void vxCommDeviceStatus::VxCommSetAddedMaster(VxCommModbusMaster *master)
{
    handOver(master);
    QMutexLocker lock(&listMutex);
    // The list is cleared even for a null master, leaving it empty; unitInfoList is left as it
    // was.
    commList.clear();
    if (master)
        commList << master;
}

QList<UnitInfo> vxCommDeviceStatus::VxCommUnitInfoList() const
{
    QMutexLocker lock(&listMutex);
    // Returns a copy made under the lock, so the caller can use it while a later hand-over
    // replaces the lists.
    return unitInfoList;
}

QList<VxCommModbusMaster *> vxCommDeviceStatus::VxCommCommList() const
{
    QMutexLocker lock(&listMutex);
    return commList;
}
