#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;

// One serial port of the system.
struct QextPortInfo
{
    QString portName;     // the path under which the port is opened, e.g. "/dev/ttyUSB0"
    QString physName;     // the device behind it in sysfs
    QString friendName;   // display name: the adapter's product text, else the tty name
    QString enumName;     // the bus that enumerated the device ("usb", "usb-serial", "pnp", ...)
    qint32 vendorID = 0;  // USB vendor id; 0 when the device has none
    qint32 productID = 0; // USB product id; 0 when the device has none
};
Q_DECLARE_METATYPE(QextPortInfo)

// Lists the serial ports present: real UARTs (ttyS*), USB serial adapters
// (ttyUSB*) and ACM devices (ttyACM*) found in sysfs, plus names tests add,
// in natural order (ttyS2 before ttyS10). The list is built afresh at each
// call. Notifications of ports coming and going are offered but only run
// after setUpNotifications().
class QextSerialEnumerator : public QObject
{
    Q_OBJECT
public:
    explicit QextSerialEnumerator(QObject *parent = nullptr);
    ~QextSerialEnumerator() override;

    static QList<QextPortInfo> getPorts();

    // Watches the device folder and emits deviceDiscovered for every port
    // present, then for each arrival, and deviceRemoved for each removal.
    void setUpNotifications();

    // Names added to every list, for ports the system does not list
    // (pseudo-terminals in tests). An empty list removes them.
    static void setExtraPortNames(const QStringList &names);
    static QStringList extraPortNames();
    // Folder under which sys/class/tty and dev are looked up; empty for "/".
    static void setSystemRoot(const QString &root);
    static QString systemRoot();

    // Natural order of port names: digit runs compare as numbers.
    static bool portNameLessThan(const QString &a, const QString &b);

signals:
    void deviceDiscovered(const QextPortInfo &info);
    void deviceRemoved(const QextPortInfo &info);

private:
    void devicesChanged();

    QFileSystemWatcher *m_watcher = nullptr;
    QList<QextPortInfo> m_known;
};
