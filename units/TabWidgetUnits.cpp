// The controller's per-interface unit lists: the one add and the one remove,
// their alignment check, lookup by identity, and the reaping of workers.

#include "TabWidget.h"

#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"
#include "vxCommDeviceStatus.h"

#include <QDebug>
#include <QStandardItemModel>

namespace {

// How long the controller waits for a stopped worker's thread to end.
constexpr unsigned long kWorkerWaitMs = 30000;

// An index outside the record gives an empty string, so a short record compares and looks up as if
// the entry were empty.
QString entryOf(const UnitInfo &info, int i)
{
    return i >= 0 && i < info.size() ? info.at(i) : QString();
}

// Any interface other than RS232 and RS485 selects the TCP/IP list; callers check the interface or
// ref first.
QList<OscUnitDev *> &oscDevices(OscilloscopeWidget *page, int iface)
{
    switch (iface) {
    case TabWidget::RS232:
        return page->rs232OscUnitDevList;
    case TabWidget::RS485:
        return page->rs485OscUnitDevList;
    default:
        return page->tcpIpOscUnitDevList;
    }
}

UnitTreeFrame::UnitList treeListOf(int iface)
{
    return UnitTreeFrame::UnitList(iface);   // RS232, RS485, TCP/IP in the same order
}

// Stops a worker and waits for its thread; false when it is still running.
bool stopAndWait(importfileThread *worker)
{
    // The device is marked removed and the job told to stop before the wait, which is bounded by
    // kWorkerWaitMs (30 s); a thread still running after that is reported by its job code.
    worker->deviceRemoved();
    worker->setKeepRunning(false);
    worker->setStop();
    if (worker->wait(kWorkerWaitMs))
        return true;
    qWarning() << "worker of job" << worker->jobCode() << "still runs; left undeleted";
    return false;
}

} // namespace

// Gives the index into units[] for the record's interface entry, or a negative value when
// listOfInterface knows no list for it.
int TabWidget::interfaceOf(const UnitInfo &info)
{
    return UnitTreeFrame::listOfInterface(entryOf(info, UnitInfoInterface));
}

// Records of different or unknown interfaces never match. TCP/IP units match on IP address alone,
// serial units on numeric unit id and port: ids "05" and "5" on one port are the same unit.
bool TabWidget::sameUnit(const UnitInfo &a, const UnitInfo &b)
{
    const int iface = interfaceOf(a);
    if (iface < 0 || iface != interfaceOf(b))
        return false;
    if (iface == TCPIP)
        return entryOf(a, UnitInfoIpAddress) == entryOf(b, UnitInfoIpAddress);
    return entryOf(a, UnitInfoUnitId).toInt() == entryOf(b, UnitInfoUnitId).toInt()
           && entryOf(a, UnitInfoPort) == entryOf(b, UnitInfoPort);
}

// Linear search of the record's interface; the first match is returned and ref stays
// default-constructed when none matches.
TabWidget::UnitRef TabWidget::findUnit(const UnitInfo &info) const
{
    UnitRef ref;
    const int iface = interfaceOf(info);
    if (iface < 0)
        return ref;
    const QList<UnitInfo> &list = units[iface].unitInfoList;
    for (int i = 0; i < list.size(); ++i) {
        if (sameUnit(list.at(i), info)) {
            ref.iface = iface;
            ref.index = i;
            break;
        }
    }
    return ref;
}

int TabWidget::unitCount(int iface) const
{
    // An interface outside 0..InterfaceCount-1 counts as empty.
    return iface >= 0 && iface < InterfaceCount ? units[iface].unitInfoList.size() : 0;
}

// Null for an invalid ref or an index past the master list; the same checks guard the three
// lookups below.
VxCommModbusMaster *TabWidget::masterAt(const UnitRef &ref) const
{
    return ref.isValid() && ref.index < units[ref.iface].commModList.size()
               ? units[ref.iface].commModList.at(ref.index) : nullptr;
}

ControlModule *TabWidget::controlModuleAt(const UnitRef &ref) const
{
    return ref.isValid() && ref.index < units[ref.iface].controlModList.size()
               ? units[ref.iface].controlModList.at(ref.index) : nullptr;
}

TreeModel *TabWidget::treeModelAt(const UnitRef &ref) const
{
    if (!ref.isValid())
        return nullptr;
    const QList<TreeModel *> &models = moUnitTreeFrame->treeModels(treeListOf(ref.iface));
    return ref.index < models.size() ? models.at(ref.index) : nullptr;
}

OscUnitDev *TabWidget::oscDeviceAt(const UnitRef &ref) const
{
    if (!ref.isValid())
        return nullptr;
    const QList<OscUnitDev *> &devices = oscDevices(moOscilloscope, ref.iface);
    return ref.index < devices.size() ? devices.at(ref.index) : nullptr;
}

// Returns the new unit's index, the last in every list, or -1 when the interface is unknown or the
// oscilloscope page refuses the record.
int TabWidget::addUnit(const UnitObjects &unit)
{
    const int iface = interfaceOf(unit.info);
    if (iface < 0)
        return -1;
    // The page lists the device and builds its tree rows, or refuses the unit
    // before any list changes.
    if (!moOscilloscope->vxOscAddUnit(unit.info, unit.oscDevice)) {
        qWarning() << "unit not added: the oscilloscope page refused its record" << unit.info;
        return -1;
    }
    InterfaceUnits &u = units[iface];
    u.unitInfoList.append(unit.info);
    u.controlModList.append(unit.controlModule);
    u.commModList.append(unit.master);
    u.threadList.append(unit.sampler);
    // The tree model goes into the frame's list through the reference treeModels returns, keeping
    // it in step with unitInfoList.
    moUnitTreeFrame->treeModels(treeListOf(iface)).append(unit.treeModel);
    // Units of one RS485 line share their master: one connection, one record per report.
    if (unit.master)
        connect(unit.master, &VxCommModbusMaster::VxCommHealthOfUnitToUI, this, &TabWidget::vxUISlotCatchCommErr,
                Qt::UniqueConnection);
    // The interface's tree is rebuilt from a copy of all its records, not only the new one.
    const QList<QStringList> copy = u.unitInfoList;
    switch (iface) {
    case RS232:
        moUnitTreeFrame->constructRS232Tree(copy);
        break;
    case RS485:
        moUnitTreeFrame->constructRS485Tree(copy);
        break;
    default:
        moUnitTreeFrame->constructTcpIpTree(copy);
        break;
    }
    Q_ASSERT(unitListsAligned());
    return u.unitInfoList.size() - 1;
}

// Takes the unit at index out of every list and returns its objects undeleted, for disposeUnit; an
// out-of-range iface or index returns an empty UnitObjects and changes nothing.
TabWidget::UnitObjects TabWidget::takeUnit(int iface, int index)
{
    UnitObjects unit;
    if (iface < 0 || iface >= InterfaceCount || index < 0 || index >= units[iface].unitInfoList.size())
        return unit;
    InterfaceUnits &u = units[iface];
    unit.info = u.unitInfoList.takeAt(index);
    unit.controlModule = index < u.controlModList.size() ? u.controlModList.takeAt(index) : nullptr;
    unit.master = index < u.commModList.size() ? u.commModList.takeAt(index) : nullptr;
    unit.sampler = index < u.threadList.size() ? u.threadList.takeAt(index) : nullptr;
    unit.treeModel = moUnitTreeFrame->takeUnit(treeListOf(iface), index);
    const QList<OscUnitDev *> &devices = oscDevices(moOscilloscope, iface);
    // The device pointer is read before vxOscRemoveUnit is given the same index, so disposeUnit
    // can still delete it.
    unit.oscDevice = index < devices.size() ? devices.at(index) : nullptr;
    moOscilloscope->vxOscRemoveUnit(unit.info, index);

    // The selection follows the shift: with currentIndex 3, removing index 1 makes it 2, removing
    // index 3 makes it -1, removing 5 leaves it.
    if (u.currentIndex == index)
        u.currentIndex = -1;
    else if (u.currentIndex > index)
        --u.currentIndex;
    forgetCurrentObjects(unit);
    // A master shared on an RS485 line keeps its one connection while another unit of this
    // interface still lists it.
    if (unit.master && !u.commModList.contains(unit.master))
        disconnect(unit.master, &VxCommModbusMaster::VxCommHealthOfUnitToUI, this, &TabWidget::vxUISlotCatchCommErr);
    Q_ASSERT(unitListsAligned());
    return unit;
}

// Drops selectedUnitInfo and the current-object pointers that point at the removed unit, so
// nothing still refers to objects disposeUnit deletes.
void TabWidget::forgetCurrentObjects(const UnitObjects &unit)
{
    if (sameUnit(selectedUnitInfo, unit.info))
        selectedUnitInfo.clear();
    if (currentCtrlModule && currentCtrlModule == unit.controlModule)
        currentCtrlModule = nullptr;
    if (currentTreeModel && currentTreeModel == unit.treeModel)
        currentTreeModel = nullptr;
    // A shared master stays current while any interface still lists it for another unit.
    if (currentCommObj && currentCommObj == unit.master) {
        bool stillUsed = false;
        for (const InterfaceUnits &u : units)
            stillUsed = stillUsed || u.commModList.contains(unit.master);
        if (!stillUsed)
            currentCommObj = nullptr;
    }
}

// Run after takeUnit, so the unit's own entry no longer counts as a user of its master. A sampler
// whose thread didn't end is left undeleted; a master drops this unit id under its lock, but is
// closed and deleted only when no list still holds it.
void TabWidget::disposeUnit(UnitObjects &unit)
{
    if (unit.sampler && stopAndWait(unit.sampler))
        delete unit.sampler;
    unit.sampler = nullptr;
    delete unit.oscDevice;
    unit.oscDevice = nullptr;
    deleteControlModule(unit.controlModule);
    unit.controlModule = nullptr;
    delete unit.treeModel;
    unit.treeModel = nullptr;
    if (unit.master) {
        bool stillUsed = false;
        for (const InterfaceUnits &u : units)
            stillUsed = stillUsed || u.commModList.contains(unit.master);
        if (!stillUsed) {
            unit.master->VxCommLock();
            unit.master->VxCommRemoveUnit(uint(entryOf(unit.info, UnitInfoUnitId).toInt()));
            unit.master->VxCommUnlock();
            unit.master->VxCommCloseChannel();
            delete unit.master;
        } else {
            unit.master->VxCommLock();
            unit.master->VxCommRemoveUnit(uint(entryOf(unit.info, UnitInfoUnitId).toInt()));
            unit.master->VxCommUnlock();
        }
    }
    unit.master = nullptr;
}

// Checks for every interface that seven counts equal the number of records and that currentIndex
// lies in -1..n-1; the first mismatch is written to why when given, such as "RS485: 3 units, 2
// masters".
bool TabWidget::unitListsAligned(QString *why) const
{
    static const char *const names[InterfaceCount] = {"RS232", "RS485", "TCPIP"};
    for (int iface = 0; iface < InterfaceCount; ++iface) {
        const InterfaceUnits &u = units[iface];
        const int n = u.unitInfoList.size();
        const QList<QPair<const char *, int>> sizes = {
            {"control modules", u.controlModList.size()},
            {"masters", u.commModList.size()},
            {"samplers", u.threadList.size()},
            {"tree models", moUnitTreeFrame->treeModels(treeListOf(iface)).size()},
            {"unit tree rows", moUnitTreeFrame->listModel(treeListOf(iface))->rowCount()},
            {"oscilloscope devices", oscDevices(moOscilloscope, iface).size()},
            {"oscilloscope tree rows", moOscilloscope->treeSide(iface).model->rowCount()},
        };
        for (const auto &s : sizes) {
            if (s.second != n) {
                if (why)
                    *why = QStringLiteral("%1: %2 units, %3 %4").arg(QLatin1String(names[iface])).arg(n)
                               .arg(s.second).arg(QLatin1String(s.first));
                return false;
            }
        }
        if (u.currentIndex < -1 || u.currentIndex >= n) {
            if (why)
                *why = QStringLiteral("%1: current index %2 of %3 units").arg(QLatin1String(names[iface]))
                           .arg(u.currentIndex).arg(n);
            return false;
        }
    }
    return true;
}

// The worker is listed before it starts, so a later reap or exit wait sees it; finished ones are
// reaped on each start.
void TabWidget::startWorker(importfileThread *worker)
{
    garbageThreadList.append(worker);
    worker->start(QThread::InheritPriority);
    reapFinishedThreads();
}

void TabWidget::reapFinishedThreads()
{
    for (int i = 0; i < garbageThreadList.size();) {
        importfileThread *w = garbageThreadList.at(i);
        // The job's flag comes just before its thread ends: only an ended
        // thread may be deleted.
        if (w->isFinished() && w->QThread::isFinished()) {
            // deleteLater defers the delete to the event loop.
            garbageThreadList.removeAt(i);
            w->deleteLater();
        } else {
            ++i;
        }
    }
}

// Order: every worker's signals to this are cut, each worker is stopped and waited for, a pending
// add's new master is closed, then every unit is taken and disposed interface by interface, and
// last the device status and spare master go.
void TabWidget::releaseEverything()
{
    for (importfileThread *w : qAsConst(garbageThreadList))
        disconnect(w, nullptr, this, nullptr);
    // An add still running at exit: its master is in no list yet.
    const PendingAdd add = pendingAdd;
    pendingAdd = PendingAdd();
    // A pending master is closed only when the add opened a new port for it; without a master, the
    // worker's own master is taken once the worker ended.
    VxCommModbusMaster *pendingMaster = add.master && add.newPort ? add.master : nullptr;
    for (importfileThread *w : qAsConst(garbageThreadList)) {
        const bool ended = stopAndWait(w);
        if (w == add.worker && !ended)
            pendingMaster = nullptr;   // still in use by the job: left alone
        else if (w == add.worker && !add.master)
            pendingMaster = w->modbusMaster();   // a connected TCP/IP master nobody took
        if (ended)
            delete w;
    }
    garbageThreadList.clear();
    if (pendingMaster) {
        pendingMaster->VxCommCloseChannel();
        delete pendingMaster;
    }
    for (int iface = 0; iface < InterfaceCount; ++iface) {
        while (!units[iface].unitInfoList.isEmpty()) {
            // Always taking index 0 empties the list, since each take shifts the rest down.
            UnitObjects unit = takeUnit(iface, 0);
            disposeUnit(unit);
        }
    }
    delete moDeviceStatus;
    moDeviceStatus = nullptr;
    delete moSpareCommObj;
    moSpareCommObj = nullptr;
}
