/*
 * Tests the serial port enumeration, which reads a sysfs-like tree, against a fake tree built
 * under a temporary root, along with the natural ordering of port names and the hot-plug
 * notifications. init gives every test a fresh empty root and clears the extra names; cleanup
 * points the enumerator back at the real system. FakeSystem writes the class/tty entries, the
 * device folders, the bus and driver links and the dev nodes that the enumerator reads. In the
 * sample, ttys are dropped when their type is 0, when they have no driver or when they have no dev
 * node.
 */
#include "PtyPair.h"
#include "QextSerialEnumerator.h"
#include "QextSerialPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// A fake system tree: sys/class/tty entries with their devices, and dev nodes.
class FakeSystem
{
public:
    // Every path is built under m_root, which init also hands to the enumerator as its system
    // root.
    explicit FakeSystem(const QString &root) : m_root(root) {}

    // A tty whose device is devicePath (below sys/devices), with the given
    // driver and bus; type is written for 8250-style ports when not empty.
    void addTty(const QString &name, const QString &devicePath, const QString &driver, const QString &bus,
                const QString &type = QString(), bool devNode = true)
    {
        // The device folder is the only real directory; the driver, subsystem and class device
        // entries are symlinks, so canonical paths resolve to it.
        const QString device = m_root + "/sys/devices/" + devicePath;
        QDir().mkpath(device);
        if (!driver.isEmpty()) {
            const QString driverDir = m_root + "/sys/bus/" + bus + "/drivers/" + driver;
            QDir().mkpath(driverDir);
            // A driver link is made only for a non-empty driver; the sample leaves ports out by
            // omitting it.
            QFile::link(driverDir, device + "/driver");
        }
        QDir().mkpath(m_root + "/sys/bus/" + bus);
        // recordsWhatSysfsTells expects enumName to equal the bus named by this subsystem link.
        QFile::link(m_root + "/sys/bus/" + bus, device + "/subsystem");
        const QString classDir = m_root + "/sys/class/tty/" + name;
        QDir().mkpath(classDir);
        QFile::link(device, classDir + "/device");
        if (!type.isEmpty())
            write(classDir + "/type", type);
        if (devNode)
            addDevNode(name);
    }
    // The node is a regular file holding one newline, not a device; the enumerated portName is
    // this path.
    void addDevNode(const QString &name) { write(m_root + "/dev/" + name, QString()); }
    // Only the node and the class entry go; the device folder stays, so the port disappears from
    // listings anyway.
    void removeTty(const QString &name)
    {
        QFile::remove(m_root + "/dev/" + name);
        QDir(m_root + "/sys/class/tty/" + name).removeRecursively();
    }
    void write(const QString &path, const QString &text)
    {
        // Parents are created first, and a newline is appended to match sysfs files; a file that
        // cannot be opened is skipped without a report.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8() + "\n");
    }
    QString dev(const QString &name) const { return m_root + "/dev/" + name; }
    // Resolves symlinks so the result can be compared with physName; the result is empty if the
    // folder does not exist.
    QString device(const QString &path) const { return QFileInfo(m_root + "/sys/devices/" + path).canonicalFilePath(); }

private:
    QString m_root;
};

// Keeps the enumerator's order, so comparisons with it check the sort order as well.
QStringList names(const QList<QextPortInfo> &ports)
{
    QStringList out;
    for (const QextPortInfo &p : ports)
        out << p.portName;
    return out;
}

} // namespace

class TstSerialEnumerator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsSerialDevicesInNaturalOrder();
    void recordsWhatSysfsTells();
    void addedNamesJoinTheList();
    void naturalOrder_data();
    void naturalOrder();
    void naturalOrderIsAStrictWeakOrder();
    void realSystemAndPseudoTerminal();
    void notifications();
    void notificationSetUpFailure();

private:
    void buildSample();

    // Recreated in init, so each test starts from an empty tree.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeSystem> m_sys;
};

void TstSerialEnumerator::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_sys.reset(new FakeSystem(m_dir->path()));
    QextSerialEnumerator::setSystemRoot(m_dir->path());
    QextSerialEnumerator::setExtraPortNames({});
}

void TstSerialEnumerator::cleanup()
{
    // An empty root makes the enumerator read the real system again.
    QextSerialEnumerator::setSystemRoot(QString());
    QextSerialEnumerator::setExtraPortNames({});
}

void TstSerialEnumerator::buildSample()
{
    FakeSystem &s = *m_sys;
    // Type 4 marks a UART that is present, as opposed to ttyS3's 0.
    s.addTty("ttyS0", "pnp0/00:01/00:01:0/00:01:0.0", "port", "serial-base", "4");
    s.addTty("ttyS10", "platform/serial8250/serial8250:0/serial8250:0.10", "port", "serial-base", "4");
    s.addTty("ttyS2", "platform/serial8250/serial8250:0/serial8250:0.2", "port", "serial-base", "4");
    // No UART behind it, no driver, no node: none is listed.
    s.addTty("ttyS3", "platform/serial8250/serial8250:0/serial8250:0.3", "port", "serial-base", "0");
    s.addTty("ttyS4", "platform/serial8250/serial8250:0/serial8250:0.4", QString(), "serial-base", "4");
    s.addTty("ttyS5", "platform/serial8250/serial8250:0/serial8250:0.5", "port", "serial-base", "4", false);
    // A USB serial adapter and an ACM device.
    s.addTty("ttyUSB0", "pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0", "ftdi_sio", "usb-serial");
    s.write(m_dir->path() + "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/idVendor", "0403");
    s.write(m_dir->path() + "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/idProduct", "6001");
    s.write(m_dir->path() + "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/manufacturer", "FTDI");
    s.write(m_dir->path() + "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/product", "FT232R USB UART");
    s.addTty("ttyACM1", "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", "cdc_acm", "usb");
    s.write(m_dir->path() + "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/idVendor", "2341");
    // The value is not hexadecimal, so the product ID is expected to read as 0.
    s.write(m_dir->path() + "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/idProduct", "zz");
    // Terminals of other kinds.
    s.addTty("tty5", "virtual/tty/tty5", "", "tty");
    s.addTty("ttyprintk", "virtual/tty/ttyprintk", "", "tty");
}

void TstSerialEnumerator::listsSerialDevicesInNaturalOrder()
{
    buildSample();
    // Text parts are compared before numbers: ACM sorts before S, which sorts before USB, and
    // ttyS2 comes before ttyS10 by numeric value.
    QCOMPARE(names(QextSerialEnumerator::getPorts()),
             (QStringList{m_sys->dev("ttyACM1"), m_sys->dev("ttyS0"), m_sys->dev("ttyS2"), m_sys->dev("ttyS10"),
                          m_sys->dev("ttyUSB0")}));

    // Built afresh at each call.
    m_sys->removeTty("ttyS2");
    // ttyUSB11 follows ttyUSB0 because 11 is greater than 0.
    m_sys->addTty("ttyUSB11", "pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/ttyUSB11", "pl2303", "usb-serial");
    QCOMPARE(names(QextSerialEnumerator::getPorts()),
             (QStringList{m_sys->dev("ttyACM1"), m_sys->dev("ttyS0"), m_sys->dev("ttyS10"), m_sys->dev("ttyUSB0"),
                          m_sys->dev("ttyUSB11")}));

    // An empty system lists nothing.
    QextSerialEnumerator::setSystemRoot(m_dir->path() + "/nothing-here");
    // A root without a sys folder yields an empty list rather than an error.
    QVERIFY(QextSerialEnumerator::getPorts().isEmpty());
}

void TstSerialEnumerator::recordsWhatSysfsTells()
{
    buildSample();
    QMap<QString, QextPortInfo> byName;
    for (const QextPortInfo &p : QextSerialEnumerator::getPorts())
        byName.insert(QFileInfo(p.portName).fileName(), p);

    const QextPortInfo usb = byName.value("ttyUSB0");
    QCOMPARE(usb.vendorID, 0x0403);
    QCOMPARE(usb.productID, 0x6001);
    // Manufacturer and product are joined with a space, and the trailing newlines written by
    // FakeSystem are removed.
    QCOMPARE(usb.friendName, QString("FTDI FT232R USB UART"));
    QCOMPARE(usb.enumName, QString("usb-serial"));
    // physName is the canonical device folder, not the class entry's link.
    QCOMPARE(usb.physName, m_sys->device("pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0"));

    const QextPortInfo acm = byName.value("ttyACM1");
    QCOMPARE(acm.vendorID, 0x2341);
    QCOMPARE(acm.productID, 0);   // no hexadecimal number
    // Without manufacturer and product files, friendName falls back to the tty name.
    QCOMPARE(acm.friendName, QString("ttyACM1"));
    QCOMPARE(acm.enumName, QString("usb"));

    const QextPortInfo uart = byName.value("ttyS2");
    QCOMPARE(uart.vendorID, 0);
    QCOMPARE(uart.productID, 0);
    QCOMPARE(uart.friendName, QString("ttyS2"));
    QCOMPARE(uart.enumName, QString("serial-base"));
    QCOMPARE(uart.physName, m_sys->device("platform/serial8250/serial8250:0/serial8250:0.2"));
}

void TstSerialEnumerator::addedNamesJoinTheList()
{
    m_sys->addTty("ttyS1", "pnp0/00:01/00:01:0/00:01:0.0", "port", "serial-base", "4");
    // The list holds duplicates and LPT names in either case; extraPortNames keeps all 9 as given,
    // and getPorts drops the LPT names while keeping both COM2 entries.
    QextSerialEnumerator::setExtraPortNames(
        {"COM10", "/tmp/pts/pty10", "LPT1", "COM2", "lpt2", "com3", "/tmp/pts/pty9", "COM1", "COM2"});
    QCOMPARE(QextSerialEnumerator::extraPortNames().size(), 9);
    const QList<QextPortInfo> ports = QextSerialEnumerator::getPorts();
    QStringList expected{"/tmp/pts/pty9", "/tmp/pts/pty10", "COM1", "COM2", "COM2", "COM10", "com3"};
    expected.append(m_sys->dev("ttyS1"));
    // The expected list is sorted by the same comparator; the checks below then pin down the
    // relations that matter.
    std::sort(expected.begin(), expected.end(), QextSerialEnumerator::portNameLessThan);
    QCOMPARE(names(ports), expected);
    // Within each family the numbers decide; LPT ports are never listed.
    QVERIFY(expected.indexOf("/tmp/pts/pty9") < expected.indexOf("/tmp/pts/pty10"));
    QVERIFY(expected.indexOf("COM2") < expected.indexOf("COM10"));
    QVERIFY(expected.indexOf("COM10") < expected.indexOf("com3"));
    // An extra name's friendName is its file name, so /tmp/pts/pty9 becomes pty9.
    QCOMPARE(ports.first().friendName, QString("pty9"));

    QextSerialEnumerator::setExtraPortNames({});
    QCOMPARE(names(QextSerialEnumerator::getPorts()), QStringList{m_sys->dev("ttyS1")});
}

void TstSerialEnumerator::naturalOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");
    QTest::newRow("ttyS2 < ttyS10") << "/dev/ttyS2" << "/dev/ttyS10" << true;
    QTest::newRow("ttyS10 !< ttyS2") << "/dev/ttyS10" << "/dev/ttyS2" << false;
    QTest::newRow("COM2 < COM10") << "COM2" << "COM10" << true;
    // Only a case-sensitive text comparison gives this result: "COM" and "com" differ before any
    // digit is reached, and upper case sorts first.
    QTest::newRow("COM10 < com3") << "COM10" << "com3" << true;
    // At the first differing letter, A comes before S.
    QTest::newRow("ttyACM < ttyS") << "/dev/ttyACM5" << "/dev/ttyS0" << true;
    // The numbers 1 and 10 decide before the trailing text is looked at.
    QTest::newRow("ttyS1a < ttyS10") << "/dev/ttyS1a" << "/dev/ttyS10" << true;
    // A name that is a prefix of another sorts first.
    QTest::newRow("prefix first") << "/dev/ttyS" << "/dev/ttyS0" << true;
    // 01 and 1 have the same value, so the tie is broken with the leading-zero form first;
    // distinct names never compare equal.
    QTest::newRow("leading zero ties broken") << "/dev/ttyS01" << "/dev/ttyS1" << true;
    // Irreflexive: a name is never less than itself.
    QTest::newRow("equal") << "/dev/ttyS1" << "/dev/ttyS1" << false;
}

void TstSerialEnumerator::naturalOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QCOMPARE(QextSerialEnumerator::portNameLessThan(a, b), less);
}

void TstSerialEnumerator::naturalOrderIsAStrictWeakOrder()
{
    // std::sort needs irreflexivity and transitivity over mixed names.
    const QStringList set{"/dev/ttyS2", "/dev/ttyS10", "/dev/ttyS1a", "/dev/ttyS1", "/dev/ttyS01", "/dev/ttyS",
                          "/dev/ttyS-1", "/dev/ttyUSB0", "COM1", "COM10", "COMx", "com3", "a9b", "a10", "a9"};
    // 15 names give 3375 triples; any pair x<y, y<z without x<z is reported with all three names.
    for (const QString &x : set) {
        QVERIFY(!QextSerialEnumerator::portNameLessThan(x, x));
        for (const QString &y : set) {
            for (const QString &z : set) {
                if (QextSerialEnumerator::portNameLessThan(x, y) && QextSerialEnumerator::portNameLessThan(y, z))
                    QVERIFY2(QextSerialEnumerator::portNameLessThan(x, z), qPrintable(x + " " + y + " " + z));
            }
        }
    }
}

void TstSerialEnumerator::realSystemAndPseudoTerminal()
{
    // The real system root is used; the pseudo-terminal is not in sysfs, so it has to be added as
    // an extra name.
    QextSerialEnumerator::setSystemRoot(QString());
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    QextSerialEnumerator::setExtraPortNames({pty.path(0)});

    const QList<QextPortInfo> ports = QextSerialEnumerator::getPorts();
    const QStringList listed = names(ports);
    QVERIFY(listed.contains(pty.path(0)));
    for (const QextPortInfo &p : ports)
        QVERIFY2(QFileInfo::exists(p.portName), qPrintable(p.portName));

    // The listed name is the name the port opens by.
    QextSerialPort port(pty.path(0));
    QVERIFY(port.open(QIODevice::ReadWrite));

    // A UART of this machine, when it has one.
    const QString type = [] {
        QFile f("/sys/class/tty/ttyS0/type");
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
    }();
    if (type.isEmpty() || type == "0" || !QFileInfo::exists("/dev/ttyS0"))
        QSKIP("this machine has no UART at ttyS0");
    QVERIFY(listed.contains("/dev/ttyS0"));
}

void TstSerialEnumerator::notifications()
{
    buildSample();
    QextSerialEnumerator enumerator;
    // The spy can store QextPortInfo arguments only if the type is registered as a metatype.
    QVERIFY(QMetaType::type("QextPortInfo") != QMetaType::UnknownType);
    QSignalSpy discovered(&enumerator, &QextSerialEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &QextSerialEnumerator::deviceRemoved);

    // Off until asked for.
    m_sys->addTty("ttyUSB3", "pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/ttyUSB3", "ch341", "usb-serial");
    // Events are processed for 100 ms, giving any watcher time to fire before the check.
    QTest::qWait(100);
    QCOMPARE(discovered.count(), 0);

    // Turning notifications on announces each present port once, in getPorts order, including
    // ttyUSB3, which was added while they were off.
    enumerator.setUpNotifications();
    QStringList announced;
    for (const QList<QVariant> &args : discovered)
        announced << args.at(0).value<QextPortInfo>().portName;
    QCOMPARE(announced, names(QextSerialEnumerator::getPorts()));
    enumerator.setUpNotifications();   // already on: no second round
    QCOMPARE(discovered.count(), announced.size());

    discovered.clear();
    m_sys->addTty("ttyUSB7", "pci0000:00/0000:00:14.0/usb1/1-5/1-5:1.0/ttyUSB7", "cp210x", "usb-serial");
    // The watcher reports asynchronously; the QTRY macro keeps the event loop running while it
    // waits.
    QTRY_COMPARE_WITH_TIMEOUT(discovered.count(), 1, 5000);
    const QextPortInfo arrived = discovered.first().at(0).value<QextPortInfo>();
    QCOMPARE(arrived.portName, m_sys->dev("ttyUSB7"));
    QCOMPARE(arrived.physName, m_sys->device("pci0000:00/0000:00:14.0/usb1/1-5/1-5:1.0/ttyUSB7"));

    m_sys->removeTty("ttyS2");
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
    const QextPortInfo gone = removed.first().at(0).value<QextPortInfo>();
    QCOMPARE(gone.portName, m_sys->dev("ttyS2"));
    // A removed port is reported with its name, but its physName is expected empty.
    QVERIFY(gone.physName.isEmpty());
    // The removal must not cause a discovery as well.
    QCOMPARE(discovered.count(), 1);
}

void TstSerialEnumerator::notificationSetUpFailure()
{
    // No device folder to watch.
    QextSerialEnumerator enumerator;
    QSignalSpy discovered(&enumerator, &QextSerialEnumerator::deviceDiscovered);
    // The test fails unless exactly this warning is printed.
    QTest::ignoreMessage(QtWarningMsg, "Setup Notification Failed...");
    enumerator.setUpNotifications();
    QCOMPARE(discovered.count(), 0);

    // A later attempt, once there is something to watch, succeeds.
    m_sys->addTty("ttyS0", "pnp0/00:01/00:01:0/00:01:0.0", "port", "serial-base", "4");
    // The retry succeeds and announces the single port present.
    enumerator.setUpNotifications();
    QCOMPARE(discovered.count(), 1);
}

QTEST_GUILESS_MAIN(TstSerialEnumerator)
#include "tst_serialenumerator.moc"
