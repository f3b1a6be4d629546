// The drive job worker: constructors, job dispatch, flags and the calling
// contract every job uses for its requests.
#include "importfileThread.h"

#include "TreeModel.h"
#include "VxCommModbusMaster.h"
#include "vxCommDeviceStatus.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

// Keeps controlModule and argument for the control jobs; finalSetting makes the worker ignore
// later setKeepRunning() and deviceRemoved() calls.
importfileThread::importfileThread(VxCommModbusMaster *master, int unitId, ControlModule *controlModule, int job,
                                   int argument, bool finalSetting)
    : master(master),
      controlModule(controlModule),
      argument(argument),
      unitId(unitId),
      job(job),
      finalSetting(finalSetting)
{
}

importfileThread::importfileThread(int job, const rs232InfoForAutoScan &rs232Scan,
                                   const rs485InfoForAutoScan &rs485Scan,
                                   const ethernetInfoForAutoScan &ethernetScan, vxCommDeviceStatus *scanner)
    : rs232Scan(rs232Scan),
      rs485Scan(rs485Scan),
      ethernetScan(ethernetScan),
      scanner(scanner),
      job(job)
{
    // Cleared when the scan is made, not when it starts: a stop pressed in
    // between holds.
    if (scanner)
        scanner->VxCommSetStopScanFlag(false);
}

importfileThread::importfileThread(VxCommModbusMaster *master, int unitId, TreeModel *treeModel, int job,
                                   const QModelIndex &paramIndex, const QString &editText,
                                   const QString &secondText, bool writeToDrive)
    : paramIndex(paramIndex),
      editText(editText),
      editValue(QVariant(secondText)),
      treeModel(treeModel),
      master(master),
      unitId(unitId),
      job(job),
      writeToDrive(writeToDrive),
      modelGuard(treeModel)
{
    // The edit is stored in the model and planned here, in the constructing thread, before the
    // thread starts.
    qDebug() << "importfileThread" << paramIndex << editText << job;
    enterParamWrite(secondText);
}

importfileThread::importfileThread(VxCommModbusMaster *master, int unitId, TreeModel *treeModel, int job,
                                   bool continueOnFault, bool exportOnlyChanged)
    : treeModel(treeModel),
      master(master),
      unitId(unitId),
      job(job),
      exportOnlyChanged(exportOnlyChanged),
      continueOnFault(continueOnFault),
      modelGuard(treeModel)
{
    qDebug() << "starting thread";
    // The read or write plan is copied from the model now, so run() works from readPlan, writeList
    // and statusRequest.
    initModelJob();
}

importfileThread::importfileThread(VxCommModbusMaster *master, int unitId, OscUnitDev *oscDevice, ulong interval,
                                   int job)
    : master(master),
      oscDevice(oscDevice),
      unitId(unitId),
      job(job),
      interval(quint32(interval))
{
    qDebug() << "Initializing thread";
}

importfileThread::importfileThread(int job, VxCommModbusMaster *master, const QStringList &unitInfo, int csvChoice,
                                   const QString &csvPath, bool newPortFlag, vxCommDeviceStatus *scanner)
    : scanner(scanner),
      master(master),
      job(job),
      unitInfo(unitInfo),
      csvChoice(csvChoice),
      csvPath(csvPath),
      newPortFlag(newPortFlag)
{
    // Entry 0 is the unit id; "TCPIP" in entry 3 means the passed master is not used.
    unitId = unitInfo.value(0).toInt();
    if (unitInfo.value(3) == QLatin1String("TCPIP")) {
        // The job makes a TCP/IP master of its own.
        this->master = nullptr;
        qDebug() << "Going for TCP Ethernet - add unit manually";
    }
}

importfileThread::~importfileThread() = default;

void importfileThread::run()
{
    switch (job) {
    case ImportLoadFromDrive:
        loadFromDrive();
        break;
    case ImportLoadToDrive:
        loadToDrive();
        break;
    case ImportParamWrite:
        ParamWrite();
        break;
    case ImportRunForward:
        catchForwardButtonSignal();
        break;
    case ImportRunReverse:
        catchBackButtonSignal();
        break;
    case ImportStop:
        catchStopButtonSignal();
        break;
    case ImportReferenceSource:
        catchReferenceSourceSignal(argument);
        break;
    case ImportRunStopSource:
        catchRunStopSourceSignal(argument);
        break;
    case ImportReferenceValue:
        catchRefValueSignal(argument);
        break;
    case ImportTripLogPolling:
        TriplogUpdate();
        break;
    case ImportOprStatusPolling:
        OprStatusUpdate();
        break;
    case ImportOscSampling:
        oscSampling();
        break;
    case ImportAutoScan:
        scanUnits();
        break;
    case ImportAddUnit:
        addUnit();
        break;
    case ImportControlPolling:
        controlStatusPoll();
        break;
    default:
        break;
    }
    // finishedFlag is set before run() returns; isFinished() also needs QThread::isFinished().
    finishedFlag = true;
    exit(0);
}

void importfileThread::notBuilt()
{
    qDebug() << "importfileThread: job" << job << "is not available";
    emit ImportThreadSigProgressBarClose();
}

// ---- flags ---------------------------------------------------------------

void importfileThread::setKeepRunning(bool value)
{
    if (finalSetting)
        return;
    // Waking the pauses lets a job blocked in pause() see the new flag at once instead of after
    // its full wait.
    keepRunning = value;
    wakePauses();
}

void importfileThread::deviceRemoved()
{
    qDebug() << "deviceRmoved" << QThread::currentThreadId();
    if (finalSetting) {
        qDebug() << "i am final setting";
        return;
    }
    removedFlag = true;
    wakePauses();
}

void importfileThread::CancelbtnSlotClicked()
{
    keepRunning = false;
    wakePauses();
}

bool importfileThread::stopRequested() const
{
    // A removed unit stops every job; sampling stops on stopFlag, which starts true, and every
    // other job when keepRunning is cleared.
    if (removedFlag)
        return true;
    return job == ImportOscSampling ? stopFlag.load() : !keepRunning.load();
}

bool importfileThread::pause(unsigned long ms)
{
    // The deadline is fixed before the loop, so a spurious or unrelated wake-up cannot lengthen
    // the total wait.
    QDeadlineTimer deadline(qint64(ms), Qt::PreciseTimer);
    QMutexLocker lock(&pauseMutex);
    // Returns false at once when a stop is already requested; true only when the full time passed.
    while (!stopRequested()) {
        if (!pauseWake.wait(&pauseMutex, deadline))
            return true;
    }
    return false;
}

void importfileThread::wakePauses()
{
    // Taking the mutex orders the flag change before a waiter's test.
    QMutexLocker lock(&pauseMutex);
    pauseWake.wakeAll();
}

bool importfileThread::paceSampling(int elapsedMs)
{
    const qint64 wanted = qint64(interval.load());
    // The rest of the interval, at least 20 ms: interval 100 and 30 ms elapsed waits 70 ms, 120 ms
    // elapsed waits 20 ms.
    return pause(wanted > elapsedMs ? ulong(wanted - elapsedMs) : 20UL);
}

// ---- requests --------------------------------------------------------------

namespace {

// Locks the master for the whole request and unlocks on every return path.
class MasterLock
{
public:
    explicit MasterLock(VxCommModbusMaster *master) : m_master(master) { m_master->VxCommLock(); }
    ~MasterLock() { m_master->VxCommUnlock(); }
    MasterLock(const MasterLock &) = delete;
    MasterLock &operator=(const MasterLock &) = delete;

private:
    VxCommModbusMaster *m_master;
};

bool isBitTable(int table)
{
    return table == ModbusCoils || table == ModbusDiscreteInputs;
}

} // namespace

int importfileThread::executeRequest(int table, quint32 readNumber, quint32 writeNumber, quint32 readCount,
                                     quint32 writeCount, const void *writeData, ModbusReplyFrame reply,
                                     bool evenIfNotConnected)
{
    if (!master)
        return RequestNotSent;
    MasterLock lock(master);
    // Removal and link are tested under the lock, so no request goes out after deviceRemoved() is
    // seen.
    if (removedFlag || (!evenIfNotConnected && !master->VxCommIsUnitConnected(unitId)))
        return RequestNotSent;
    // The unit id is set under the same lock as the request, so another worker sharing the master
    // cannot change it in between.
    master->VxCommSetUnitId(unitId);
    return master->VxCommExecuteRequest(table, readNumber, writeNumber, readCount, writeCount, writeData, reply);
}

int importfileThread::readBlock(int table, quint32 number, int count, QByteArray &data, bool evenIfNotConnected)
{
    data.clear();
    // The reply starts zeroed, so a short reply leaves the bytes after it zero.
    quint8 reply[ReplyFrameSize] = {};
    const int result =
        executeRequest(table, number, 0, quint32(qMax(count, 0)), 0, nullptr, reply, evenIfNotConnected);
    if (result <= 0)
        return result;
    // Only the bytes the reply announces and really holds.
    const int held = qMin(result, ReplyFrameSize) - 3;
    const int bytes = qMax(0, qMin(int(reply[2]), held));
    if (isBitTable(table)) {
        // One word 0/1 per coil, so that a coil that is on reads as 1.
        data.fill('\0', 2 * count);
        // Coil i is bit i%8 of data byte i/8, least significant first; coil 10 is bit 2 of the
        // second byte. Coils beyond the bytes received stay 0.
        for (int i = 0; i < count && i / 8 < bytes; ++i)
            data[2 * i + 1] = char((reply[3 + i / 8] >> (i % 8)) & 1);
    } else {
        data = QByteArray(reinterpret_cast<const char *>(reply + 3), bytes);
    }
    return result;
}

int importfileThread::writeBlock(int table, quint32 number, const QVector<quint16> &words)
{
    quint8 reply[ReplyFrameSize] = {};
    const quint32 count = quint32(words.size());
    if (isBitTable(table)) {
        // Coils are packed eight per byte, least significant bit first: 10 coils take 2 bytes.
        QByteArray bits(int(count + 7) / 8, '\0');
        for (int i = 0; i < words.size(); ++i) {
            if (words.at(i) != 0)
                bits[i / 8] = char(bits.at(i / 8) | (1 << (i % 8)));
        }
        return executeRequest(table, 0, number, 0, count, bits.constData(), reply);
    }
    // Register words go to the master as they are in the vector.
    return executeRequest(table, 0, number, 0, count, words.constData(), reply);
}

void importfileThread::inModelThread(ModelTask task)
{
    // Posted to this worker, which lives in the user-interface thread and
    // outlives its run(): the model pointer is then tested in that thread.
    QMetaObject::invokeMethod(
        this,
        [this, task = std::move(task)] {
            // If the worker is deleted first, Qt drops the queued call; a null modelGuard means
            // the model is gone and the task is skipped.
            if (modelGuard)
                task(*modelGuard);
        },
        Qt::QueuedConnection);
}

// ---- plans taken from the model ---------------------------------------------

void importfileThread::initModelJob()
{
    // Without a model no plan is made and the job finds empty lists.
    if (!treeModel)
        return;
    if (job == ImportLoadToDrive) {
        treeModel->ChangedParameterList(writeList, exportOnlyChanged);
        return;
    }
    // Only load from drive and the two pollers read blocks; other jobs build no read plan.
    if (job != ImportLoadFromDrive && job != ImportOprStatusPolling && job != ImportTripLogPolling)
        return;

    ReadBlockLists blocks;
    treeModel->ReadRequestList(blocks);
    for (int i = 0; i < blocks.size(); ++i) {
        PlannedRead r;
        r.anchor = blocks.anchors.at(i);
        r.position = blocks.childIndexes.at(i);
        r.count = blocks.registerCounts.at(i);
        r.menu = r.anchor->dataAt(0).toString();
        // The start item is the anchor itself or one of its children; a missing child leaves mode,
        // table and number empty.
        TreeItem *start = r.position == ReadBlockLists::AnchorItself ? r.anchor : r.anchor->child(r.position);
        if (start) {
            r.mode = start->field(25);
            for (int c = 0; c < 4; ++c) {
                ModbusRequestList request;
                // Value columns 4..7 give the set-A..D request of the block's start item; a column
                // without one keeps table 0.
                if (start->ModbusReadRequest(request, 4 + c)) {
                    r.number[c] = request.value(0).toInt();
                    r.table[c] = request.value(1).toInt();
                }
            }
        }
        // The pollers keep only the blocks their filter accepts.
        if (job == ImportOprStatusPolling && !keepForStatusPoll(r))
            continue;
        if (job == ImportTripLogPolling && !keepForTripLogPoll(r))
            continue;
        readPlan.append(r);
    }

    if (job == ImportLoadFromDrive && treeModel->RangeRulesFlag()) {
        // When the range rules are on, item 41 supplies the status-block request; a failure
        // empties it, so an empty statusRequest means none.
        if (!treeModel->DepItemWriteRequest(41, statusRequest, 4))
            statusRequest.clear();
    }
}
