#include "VxCommModbusMaster.h"

#include "QextSerialEnumerator.h"
#include "VxCommManageSerialPort.h"
#include "VxCommTcpClient.h"

#include <QDebug>
#include <QMutexLocker>

#include <cstring>

namespace {

const QString Connect = QStringLiteral("connect");
const QString Disconnect = QStringLiteral("disconnect");

int unitIdOf(const MasterUnitEntry &entry)
{
    return entry.isEmpty() ? 0 : entry.at(0).toInt();
}

} // namespace

VxCommModbusMaster::VxCommModbusMaster(int channel) : m_channel(channel)
{
    if (channel == VxCommRS232 || channel == VxCommRS485)
        m_serial = std::make_unique<VxCommManageSerialPort>();
    else if (channel == VxCommTcpIp)
        createTcpTransport();
    else
        qDebug() << "No channel information";
    VxCommClearBuffers();
}

VxCommModbusMaster::VxCommModbusMaster()
{
    m_serial = std::make_unique<VxCommManageSerialPort>();
    createTcpTransport();
    VxCommClearBuffers();
}

VxCommModbusMaster::~VxCommModbusMaster()
{
    if (!isSerial() && m_channel != VxCommTcpIp)
        qDebug() << "No channel information";
    // The transports close their port or socket as they go.
}

void VxCommModbusMaster::createTcpTransport()
{
    m_tcp = std::make_unique<VxCommTcpClient>();
    // Direct: the report is made in the thread of the transaction, which
    // holds the master's lock, and reaches the user interface queued.
    connect(m_tcp.get(), &VxCommTcpClient::TcpServerError, this,
            &VxCommModbusMaster::VxCommTcpServerErrors, Qt::DirectConnection);
}

// ---- channel and unit --------------------------------------------------------

void VxCommModbusMaster::VxCommSetChannel(int channel) { m_channel = channel; }
void VxCommModbusMaster::VxCommSetChannelField(int channel) { m_channel = channel; }
int VxCommModbusMaster::VxCommGetChannel() const { return m_channel; }
void VxCommModbusMaster::VxCommSetUnitId(int unitId) { m_unitId = unitId; }
int VxCommModbusMaster::VxCommUnitId() const { return m_unitId; }

int VxCommModbusMaster::VxCommOpenSerialPort(const QString &portName, int baudRate,
                                             const QString &frameFormat)
{
    if (!m_serial)
        return VxCommPortNotOpen;
    if (!m_serial->VxCommIsPortOpen())
        return m_serial->VxCommOpenPort(portName, baudRate, frameFormat) ? 1 : int(VxCommPortNotOpen);
    // Units of one RS485 line share its port; the first opening stays.
    return m_channel == VxCommRS485 ? 1 : int(VxCommPortAlreadyOpen);
}

bool VxCommModbusMaster::VxCommConnectTcp(const QString &ipAddress, quint16 port)
{
    return m_tcp && m_tcp->VxCommConnect(ipAddress, port);
}

int VxCommModbusMaster::VxCommCloseChannel()
{
    if (isSerial()) {
        if (m_serial && m_serial->VxCommIsPortOpen())
            m_serial->VxCommClosePort();
    } else if (m_channel == VxCommTcpIp) {
        if (m_tcp && m_tcp->VxCommIsConnected())
            m_tcp->VxCommDisconnect();
    }
    return 1;
}

bool VxCommModbusMaster::VxCommIsChannelOpen() const
{
    if (isSerial())
        return m_serial && m_serial->VxCommIsPortOpen();
    if (m_channel == VxCommTcpIp)
        return m_tcp && m_tcp->VxCommIsConnected();
    return false;
}

bool VxCommModbusMaster::VxCommIsUnitConnected(int unitId)
{
    bool found = false;
    {
        QMutexLocker lock(&m_unitsMutex);
        for (const MasterUnitEntry &entry : qAsConst(m_units)) {
            if (entry.isEmpty())
                continue;
            if (unitIdOf(entry) == unitId && entry.value(1) == Connect) {
                found = true;
                break;
            }
            qDebug().noquote() << QStringLiteral("Unit Info (%1)").arg(entry.join(QStringLiteral(", ")));
        }
    }
    if (isSerial())
        return found && m_serial && m_serial->VxCommIsPortOpen();
    if (m_channel == VxCommTcpIp)
        return found && m_tcp; // a fresh connection is made per request
    return false;
}

void VxCommModbusMaster::VxCommLock() { m_mutex.lock(); }
void VxCommModbusMaster::VxCommUnlock() { m_mutex.unlock(); }

// ---- unit list -------------------------------------------------------------

void VxCommModbusMaster::VxCommSetUnitInfo(const QString &unitId, const QString &linkStatus, quint8 flag)
{
    const MasterUnitEntry entry{unitId, linkStatus, QString::number(flag)};
    const int id = unitId.toInt();
    QMutexLocker lock(&m_unitsMutex);
    for (MasterUnitEntry &existing : m_units) {
        if (!existing.isEmpty() && unitIdOf(existing) == id) {
            existing = entry;
            return;
        }
    }
    m_units.append(entry);
}

void VxCommModbusMaster::VxCommSetUnitActiveFlag(int unitId, quint8 flag)
{
    QMutexLocker lock(&m_unitsMutex);
    // Every entry of the unit gets the flag and moves to the end.
    const int count = m_units.size();
    int moved = 0;
    for (int i = 0; i + moved < count;) {
        const MasterUnitEntry &entry = m_units.at(i);
        if (!entry.isEmpty() && unitIdOf(entry) == unitId) {
            MasterUnitEntry replaced{entry.at(0), entry.value(1), QString::number(flag)};
            m_units.removeAt(i);
            m_units.append(replaced);
            ++moved;
        } else {
            ++i;
        }
    }
}

bool VxCommModbusMaster::VxCommIsUnitActive(int unitId) const
{
    QMutexLocker lock(&m_unitsMutex);
    for (const MasterUnitEntry &entry : m_units) {
        if (!entry.isEmpty() && unitIdOf(entry) == unitId)
            return entry.value(2).toInt() != 0;
    }
    return false;
}

void VxCommModbusMaster::VxCommRemoveUnit(uint unitId)
{
    QMutexLocker lock(&m_unitsMutex);
    for (int i = 0; i < m_units.size(); ++i) {
        if (!m_units.at(i).isEmpty() && unitIdOf(m_units.at(i)) == int(unitId)) {
            m_units.removeAt(i);
            return;
        }
    }
}

void VxCommModbusMaster::VxCommClearUnitInfo()
{
    QMutexLocker lock(&m_unitsMutex);
    m_units.clear();
}

int VxCommModbusMaster::VxCommNoOfUnits() const
{
    QMutexLocker lock(&m_unitsMutex);
    return m_units.size();
}

int VxCommModbusMaster::VxCommNoOfConnectedUnits() const
{
    QMutexLocker lock(&m_unitsMutex);
    int n = 0;
    for (const MasterUnitEntry &entry : m_units)
        n += entry.value(1) == Connect ? 1 : 0;
    return n;
}

QList<MasterUnitEntry> VxCommModbusMaster::VxCommUnitList() const
{
    QMutexLocker lock(&m_unitsMutex);
    return m_units;
}

// ---- settings ----------------------------------------------------------------

void VxCommModbusMaster::VxCommSetNoOfRetries(int count) { m_resendCount = count; }
int VxCommModbusMaster::VxCommNoOfRetries() const { return m_resendCount; }

void VxCommModbusMaster::VxCommSetDelay(int ms)
{
    if (isSerial()) {
        if (m_serial)
            m_serial->VxCommSetDelay(ms);
    } else if (m_tcp) {
        m_tcp->VxCommSetDelay(ms);
    }
}

int VxCommModbusMaster::VxCommDelay() const
{
    if (isSerial())
        return m_serial ? m_serial->VxCommDelay() : 0;
    return m_tcp ? m_tcp->VxCommDelay() : 0;
}

void VxCommModbusMaster::VxCommSetRetryMode(int mode) { m_retryMode = mode; }
int VxCommModbusMaster::VxCommRetryMode() const { return m_retryMode; }
void VxCommModbusMaster::VxCommSetFlag(quint8 flag) { m_flag = flag; }
quint8 VxCommModbusMaster::VxCommFlag() const { return m_flag; }
void VxCommModbusMaster::VxCommSetPortText(const QString &path) { m_portText = path; }
QString VxCommModbusMaster::VxCommPortText() const { return m_portText; }

void VxCommModbusMaster::VxCommClearBuffers()
{
    std::memset(m_requestBuffer, 0, sizeof m_requestBuffer);
    std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
}

int VxCommModbusMaster::VxCommGetAvailablePorts(QStringList *ports)
{
    QextSerialEnumerator enumerator;
    const QList<QextPortInfo> found = QextSerialEnumerator::getPorts();
    if (found.isEmpty())
        return 0;
    for (const QextPortInfo &info : found) {
        if (!info.portName.isEmpty() && ports)
            ports->append(info.portName);
    }
    return 1;
}
