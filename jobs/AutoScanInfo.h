#pragma once

// The three records of an auto-scan request, built by the scan settings
// dialog and copied by the scan job.
#include <QMetaType>
#include <QString>
#include <QStringList>

// One serial group: ports in visiting order, baud rate ("2400".."115200"),
// frame text ("N,8,1", "N,8,2", "E,8,1", "O,8,1") and unit ids ("1".."255").
struct rs232InfoForAutoScan
{
    QStringList ports;
    QString baudRate;
    QString parity;
    QStringList units;
};

struct rs485InfoForAutoScan
{
    QStringList ports;
    QString baudRate;
    QString parity;
    QStringList units;
};

// TCP/IP range; an empty text or "000.000.000.000" stands for no address.
struct ethernetInfoForAutoScan
{
    QString startIp;
    QString endIp;
};

Q_DECLARE_METATYPE(rs232InfoForAutoScan)
Q_DECLARE_METATYPE(rs485InfoForAutoScan)
Q_DECLARE_METATYPE(ethernetInfoForAutoScan)

// Registers the three records for queued signals; safe to call repeatedly.
void registerAutoScanMetaTypes();
