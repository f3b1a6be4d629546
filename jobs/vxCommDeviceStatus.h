#pragma once

// The unit prober: identifies the drive behind a serial port and unit id or
// an IP address, runs the auto scan over ports, unit ids and an IP range,
// and holds the units and masters a scan or an add-unit job hands over.
#include "AutoScanInfo.h"
#include "UnitInfo.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>

class VxCommModbusMaster;

// What a successful probe yields.
struct UnitProbeResult
{
    QString csvFilePath;
    QString driveSize;
    QString swVersion;
    QString inom;
    QString pnom;
    QString refValuePercent;   // two decimals, "-1.00" when the read failed
    QString panelRefSource;    // "00", "01", "02"
    QString panelRunSource;
    QString motorDirection;    // "00", "01", "02", "03" without direction lines
};

struct SerialProbeTarget
{
    QString portName;
    QString frameFormat;   // "N,8,1" style
    int unitId = 1;
    int baudRate = 0;
};

struct TcpProbeTarget
{
    int unitId = 1;
    QString ipAddress;
};

// Reference value, panel sources and direction of one identified unit.
struct UnitControlState
{
    double refValue = -1.0;            // percent of its maximum, -1 when the read failed
    QString refSource = QStringLiteral("00");
    QString runSource = QStringLiteral("00");
    QString direction = QStringLiteral("03");
};

class vxCommDeviceStatus : public QWidget
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultTcpPort = 502;

    vxCommDeviceStatus();
    ~vxCommDeviceStatus() override;

    void VxCommSetStopScanFlag(bool stop);
    bool VxCommGetStopScanFlag() const;
    void VxCommSetNoOfRetries(int count);
    int VxCommNoOfRetries() const;
    void VxCommSetDelay(int ms);
    int VxCommDelay() const;
    // Port of every Modbus TCP connection the prober makes (502 unless set).
    void VxCommSetTcpPort(quint16 port);
    quint16 VxCommTcpPort() const;
    int VxCommScannedCount() const { return scannedCount; }
    int VxCommFoundCount() const { return foundCount; }

    // A TCP/IP master whose health reports this prober relays; the caller owns it.
    VxCommModbusMaster *VxCommNewTcpMaster();

    // 1 with result filled, -1 bad channel or port, -4 no TCP connection,
    // or the identification's code (-2, -3, -5 to -8); result is untouched
    // unless 1.
    int VxCommProbeUnit(VxCommModbusMaster *master, int channel, const SerialProbeTarget *serial,
                        const TcpProbeTarget *tcp, UnitProbeResult &result);
    // Reads the control state of unitId; a failed read leaves its default.
    static UnitControlState VxCommReadControlState(VxCommModbusMaster &master, const QString &csvPath, int unitId);

    // The scan. A null record skips its group; found receives the units,
    // the result is their masters (entry 12 of each unit indexes it).
    QList<VxCommModbusMaster *> VxCommAutoScan(const rs232InfoForAutoScan *rs232, const rs485InfoForAutoScan *rs485,
                                               const ethernetInfoForAutoScan *ethernet, QList<UnitInfo> &found);
    bool VxCommScanRs232Port(VxCommModbusMaster *master, const QString &port, const rs232InfoForAutoScan *rs232,
                             UnitInfo &info);
    // False when the stop flag ended it.
    bool VxCommScanRs485Port(QList<VxCommModbusMaster *> &masters, QList<UnitInfo> &found, const QString &port,
                             const rs485InfoForAutoScan *rs485);
    bool VxCommScanTcpIpUnit(VxCommModbusMaster *master, int unitId, const QString &ipAddress, UnitInfo &info);
    bool VxCommScanTcpIpRange(VxCommModbusMaster *master, int unitId, int octet, const QString &ipPrefix,
                              UnitInfo &info);

    // Unit ids of a request: each valid id (1-255) once, in list order.
    static QList<int> VxCommUnitIds(const QStringList &texts);

    // ---- hand-over, called in the thread that made the masters ---------
    // Replaces the found units and their masters with a scan's outcome.
    void VxCommSetScanResult(const QList<UnitInfo> &units, const QList<VxCommModbusMaster *> &masters);
    // Makes the add-unit job's new TCP/IP master the only one in the list.
    void VxCommSetAddedMaster(VxCommModbusMaster *master);
    // Read by the unit controller, which becomes the owner of the masters.
    QList<UnitInfo> VxCommUnitInfoList() const;
    QList<VxCommModbusMaster *> VxCommCommList() const;

signals:
    void vxUISigCatchCommErr(int kind, int unitId, int channel, const QString &portOrAddress, const QString &text,
                             const QStringList &requestBytes, const QStringList &replyBytes);
    void VxNoOfScannedUnits(int scanned, int found);

private:
    enum ScanPlace { PlaceRs232, PlaceRs485, PlaceTcpUnit, PlaceTcpRange };

    VxCommModbusMaster *newMaster(int channel);
    // Moves a master to this prober's thread and stops relaying its reports:
    // its new owner connects to it there.
    void handOver(VxCommModbusMaster *master);
    void reportOutcome(int result, ScanPlace place, int unitId, int channel, const QString &portOrAddress);
    void countProbe(bool found);
    // Adds a found unit's master to masters (once) and sets entry 12.
    static void registerFound(VxCommModbusMaster *master, QList<VxCommModbusMaster *> &masters, UnitInfo &info);
    static UnitInfo serialUnit(const QString &interface, const SerialProbeTarget &target, const UnitProbeResult &r);
    static UnitInfo tcpUnit(const QString &address, const UnitProbeResult &r);
    bool scanTcpAddress(VxCommModbusMaster *master, int unitId, const QString &address, ScanPlace place,
                        UnitInfo &info);

    std::atomic<int> scannedCount{0};
    std::atomic<int> foundCount{0};
    std::atomic<int> noOfRetries{2};
    std::atomic<int> msgDelay{35};
    QList<UnitInfo> unitInfoList;
    QList<VxCommModbusMaster *> commList;
    std::atomic<bool> stopScanFlag{false};
    std::atomic<quint16> tcpPort{DefaultTcpPort};
    mutable QMutex listMutex;   // guards unitInfoList and commList
};
