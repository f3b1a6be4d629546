/*
 * Builds the list of serial ports by scanning the sysfs tty entries under a settable root. It
 * keeps ttyS, ttyUSB and ttyACM names that have a bound driver and a device node, adds the
 * caller's extra names, drops LPT names and sorts the rest in natural order. The root and the
 * extra names are process-wide and guarded by one mutex; getPorts() copies them under the lock and
 * scans without it. For notifications, a QFileSystemWatcher on the dev folder triggers
 * devicesChanged(), which rescans and compares the new list with the previous one by port name.
 */
#include "QextSerialEnumerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QtDebug>

#include <algorithm>

namespace {

// Shared by every enumerator in the process; each access to g_extraNames and g_root takes g_mutex.
QMutex g_mutex;
QStringList g_extraNames;
QString g_root;

// A small sysfs attribute, trimmed; empty when it cannot be read.
QString readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most 4096 bytes are read, enough for one-line attributes such as ids and product texts.
    return QString::fromUtf8(file.read(4096)).trimmed();
}

qint32 hexAttribute(const QString &path)
{
    bool ok = false;
    // Ids are stored in hex without a prefix; a missing or unparsable file gives 0, the same value
    // as a device without ids.
    const qint32 value = readAttribute(path).toInt(&ok, 16);
    return ok ? value : 0;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The next run of digits or of other characters from pos on.
QStringRef nextRun(const QString &s, int &pos)
{
    const int start = pos;
    // pos must lie inside s; callers only call while pos < size, so each run has at least one
    // character.
    const bool digits = isDigit(s.at(pos));
    while (pos < s.size() && isDigit(s.at(pos)) == digits)
        ++pos;
    return s.midRef(start, pos - start);
}

// Compares two runs of digits by value.
int compareNumbers(QStringRef a, QStringRef b)
{
    int i = 0, j = 0;
    // Leading zeros are dropped but the last digit is kept, so "000" becomes "0". Runs of equal
    // length then compare as text, which matches numeric order. Example: "007" against "10"
    // becomes "7" against "10", which is shorter, so -1.
    while (i < a.size() - 1 && a.at(i) == QLatin1Char('0'))
        ++i;
    while (j < b.size() - 1 && b.at(j) == QLatin1Char('0'))
        ++j;
    a = a.mid(i);
    b = b.mid(j);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Fills the record of one sysfs tty entry; false when it is no serial
// port that can be opened.
bool readTtyDevice(const QString &root, const QString &classDir, const QString &name, QextPortInfo *info)
{
    const QString deviceLink = classDir + QStringLiteral("/device");
    const QFileInfo device(deviceLink);
    // A tty entry without a device link or without a bound driver is skipped.
    if (!device.exists() || !QFileInfo::exists(deviceLink + QStringLiteral("/driver")))
        return false;
    // The 8250 driver registers ports without a UART behind them; their
    // type is 0 (unknown).
    if (name.startsWith(QLatin1String("ttyS")) && readAttribute(classDir + QStringLiteral("/type")) == QLatin1String("0"))
        return false;
    // The node is looked up under the same root as the sysfs scan, so a test root needs both
    // trees.
    const QString node = root + QStringLiteral("/dev/") + name;
    if (!QFileInfo::exists(node))
        return false;

    info->portName = node;
    // physName is the resolved target of the device link, not the link itself.
    info->physName = device.canonicalFilePath();
    // enumName is the last path part of the folder that the device's subsystem link resolves to.
    info->enumName = QFileInfo(QFileInfo(deviceLink + QStringLiteral("/subsystem")).canonicalFilePath()).fileName();

    // A USB adapter: the USB device is the nearest folder above that
    // carries the ids.
    const QString sysTop = QFileInfo(root + QStringLiteral("/sys")).canonicalFilePath();
    QDir dir(info->physName);
    // The climb stops after 16 levels, once the folder leaves the tree under sys, or when cdUp
    // fails. A device with no idVendor above it keeps ids 0 and gets no product text.
    for (int depth = 0; depth < 16 && !sysTop.isEmpty() && dir.absolutePath().startsWith(sysTop + QLatin1Char('/')); ++depth) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("idVendor")))) {
            info->vendorID = hexAttribute(dir.filePath(QStringLiteral("idVendor")));
            info->productID = hexAttribute(dir.filePath(QStringLiteral("idProduct")));
            info->friendName = (readAttribute(dir.filePath(QStringLiteral("manufacturer"))) + QLatin1Char(' ')
                                + readAttribute(dir.filePath(QStringLiteral("product"))))
                                   .trimmed();
            break;
        }
        if (!dir.cdUp())
            break;
    }
    // Ports without USB ids, and USB devices whose text files are empty or missing, show the tty
    // name instead.
    if (info->friendName.isEmpty())
        info->friendName = name;
    return true;
}

} // namespace

QextSerialEnumerator::QextSerialEnumerator(QObject *parent)
    : QObject(parent)
{
    // The function-local static runs the registration once per process, so QextPortInfo can be
    // carried by queued signal connections.
    static const int registered = qRegisterMetaType<QextPortInfo>("QextPortInfo");
    Q_UNUSED(registered)
}

QextSerialEnumerator::~QextSerialEnumerator() = default;

QList<QextPortInfo> QextSerialEnumerator::getPorts()
{
    QString root;
    QStringList extras;
    {
        QMutexLocker lock(&g_mutex);
        root = g_root;
        extras = g_extraNames;
    }

    QList<QextPortInfo> ports;
    static const QRegularExpression kSerialName(QStringLiteral("^tty(S|USB|ACM)\\d+$"));
    const QDir ttyClass(root + QStringLiteral("/sys/class/tty"));
    const QStringList entries = ttyClass.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        // The pattern needs a digit run at the end, so entries such as "ttyS" or "ttyUSB0a" are
        // skipped.
        if (!kSerialName.match(name).hasMatch())
            continue;
        QextPortInfo info;
        if (readTtyDevice(root, ttyClass.filePath(name), name, &info))
            ports << info;
    }
    // Extra names are added unchecked and without a sysfs lookup, so their ids stay 0 and enumName
    // stays empty.
    for (const QString &name : extras) {
        QextPortInfo info;
        info.portName = name;
        info.physName = name;
        info.friendName = QFileInfo(name).fileName();
        ports << info;
    }

    // Removes every name that starts with LPT in any case, whether it came from the scan or from
    // the extra list.
    ports.erase(std::remove_if(ports.begin(), ports.end(),
                               [](const QextPortInfo &p) {
                                   return p.portName.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive);
                               }),
                ports.end());
    std::sort(ports.begin(), ports.end(), [](const QextPortInfo &a, const QextPortInfo &b) {
        return portNameLessThan(a.portName, b.portName);
    });
    return ports;
}

bool QextSerialEnumerator::portNameLessThan(const QString &a, const QString &b)
{
    // Walks both names run by run: digit runs compare by value, any other pair as plain text.
    // Example: "ttyS2" and "ttyS10" split into "ttyS","2" and "ttyS","10"; the text runs tie, then
    // 2 < 10 gives true.
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringRef ra = nextRun(a, i);
        const QStringRef rb = nextRun(b, j);
        const int c = (isDigit(ra.at(0)) && isDigit(rb.at(0))) ? compareNumbers(ra, rb) : ra.compare(rb);
        if (c != 0)
            return c < 0;
    }
    // One name is here a prefix, in runs, of the other, e.g. "ttyUSB" against "ttyUSB0", and the
    // shorter one sorts first.
    if (i < a.size() || j < b.size())
        return j < b.size();   // the one that ran out first comes first
    // Plain text order breaks the tie so the ordering stays strict: "ttyS01" sorts before "ttyS1"
    // since '0' < '1'.
    return a < b;              // same runs, e.g. "ttyS01" and "ttyS1"
}

void QextSerialEnumerator::setUpNotifications()
{
    // A second call does nothing, so the discovery signals for ports already present fire only
    // once.
    if (m_watcher)
        return;
    const QString devDir = systemRoot() + QStringLiteral("/dev");
    m_watcher = new QFileSystemWatcher(this);
    // If the folder cannot be watched, the watcher is deleted and m_watcher stays null, so a later
    // call can try again.
    if (!m_watcher->addPath(devDir)) {
        qWarning("Setup Notification Failed...");
        delete m_watcher;
        m_watcher = nullptr;
        return;
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &QextSerialEnumerator::devicesChanged);
    // The first scan is the baseline for later comparisons, and every port in it is announced as
    // discovered.
    m_known = getPorts();
    for (const QextPortInfo &info : qAsConst(m_known))
        emit deviceDiscovered(info);
}

void QextSerialEnumerator::devicesChanged()
{
    // Any change in the dev folder triggers a full rescan. Entries are matched by portName only,
    // so a port whose other fields changed emits nothing.
    const QList<QextPortInfo> now = getPorts();
    QSet<QString> before, after;
    for (const QextPortInfo &p : qAsConst(m_known))
        before.insert(p.portName);
    for (const QextPortInfo &p : now)
        after.insert(p.portName);
    // The old list is copied so that m_known already holds the new one before any signal goes out.
    const QList<QextPortInfo> known = m_known;
    m_known = now;
    for (QextPortInfo p : known) {
        if (!after.contains(p.portName)) {
            p.physName.clear();   // the device is gone
            emit deviceRemoved(p);
        }
    }
    for (const QextPortInfo &p : now) {
        if (!before.contains(p.portName))
            emit deviceDiscovered(p);
    }
}

void QextSerialEnumerator::setExtraPortNames(const QStringList &names)
{
    QMutexLocker lock(&g_mutex);
    g_extraNames = names;
}

QStringList QextSerialEnumerator::extraPortNames()
{
    QMutexLocker lock(&g_mutex);
    return g_extraNames;
}

void QextSerialEnumerator::setSystemRoot(const QString &root)
{
    QMutexLocker lock(&g_mutex);
    QString cleaned = root;
    // Trailing slashes are stripped so that root + "/sys" never doubles a slash; "/" thus becomes
    // empty, which stands for the real root.
    while (cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    g_root = cleaned;
}

QString QextSerialEnumerator::systemRoot()
{
    QMutexLocker lock(&g_mutex);
    return g_root;
}
