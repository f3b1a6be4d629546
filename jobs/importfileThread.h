#pragma once

// The drive job worker: one thread per job on one unit (load from and to
// the drive, single write, control commands, pollers, sampling, scan, add).
#include "AutoScanInfo.h"
#include "ParamTypes.h"
#include "SingleParamWrite.h"
#include "VxCommTypes.h"

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class ControlModule;
class OscUnitDev;
struct OscPebbPlan;
class TreeItem;
class TreeModel;
class VxCommModbusMaster;
class vxCommDeviceStatus;

// Job codes; any other code runs no job.
enum ImportJob {
    ImportLoadFromDrive = 0,
    ImportLoadToDrive = 1,
    ImportParamWrite = 2,
    ImportRunForward = 3,
    ImportRunReverse = 4,
    ImportStop = 5,
    ImportReferenceSource = 6,
    ImportRunStopSource = 7,
    ImportReferenceValue = 8,
    ImportTripLogPolling = 9,
    ImportOprStatusPolling = 16,
    ImportOscSampling = 17,
    ImportAutoScan = 18,
    ImportAddUnit = 19,
    ImportControlPolling = 20
};

// Work on the unit's model, run in the model's own thread.
using ModelTask = std::function<void(TreeModel &)>;

class importfileThread : public QThread
{
    Q_OBJECT

public:
    // The largest Modbus reply (a TCP frame of 260 bytes; an RTU reply is 256).
    static constexpr int ReplyFrameSize = 260;
    // Result of executeRequest when the request was not sent because the
    // unit is not connected or is being removed (isRemoved() tells which).
    static constexpr int RequestNotSent = -1000;

    // Control commands (3-8) and control-status polling (20).
    importfileThread(VxCommModbusMaster *master, int unitId, ControlModule *controlModule, int job, int argument,
                     bool finalSetting);
    // Auto scan (18).
    importfileThread(int job, const rs232InfoForAutoScan &rs232Scan, const rs485InfoForAutoScan &rs485Scan,
                     const ethernetInfoForAutoScan &ethernetScan, vxCommDeviceStatus *scanner);
    // Write one edited parameter (2).
    importfileThread(VxCommModbusMaster *master, int unitId, TreeModel *treeModel, int job,
                     const QModelIndex &paramIndex, const QString &editText, const QString &secondText,
                     bool writeToDrive);
    // Load from (0) and to (1) the drive, trip-log (9) and status (16) polling.
    // Takes what the job needs from the model now, in the model's thread.
    importfileThread(VxCommModbusMaster *master, int unitId, TreeModel *treeModel, int job, bool continueOnFault,
                     bool exportOnlyChanged);
    // Oscilloscope sampling (17).
    importfileThread(VxCommModbusMaster *master, int unitId, OscUnitDev *oscDevice, ulong interval, int job);
    // Add one unit by hand (19).
    importfileThread(int job, VxCommModbusMaster *master, const QStringList &unitInfo, int csvChoice,
                     const QString &csvPath, bool newPortFlag, vxCommDeviceStatus *scanner);
    ~importfileThread() override;
    // The option check: job 6 with the source "Option", which puts the
    // unit's reference source back as it was once the unit has taken it.
    static importfileThread *createOptionCheck(VxCommModbusMaster *master, int unitId, ControlModule *controlModule);

    // Register words of a write-list value: count parts separated by ":"
    // (one part for a count below 2), each an integer -32768..65535 kept to
    // its low 16 bits. False when a part is missing or no such number.
    static bool writeWords(const QVariant &value, int count, QVector<quint16> *words);

    int slaveAddress() const { return unitId; }
    VxCommModbusMaster *modbusMaster() const { return master; }
    int jobCode() const { return job; }
    // The job is over and its thread has ended: the owner may delete the
    // worker now (the flag alone is set while run() still runs).
    bool isFinished() const { return finishedFlag.load() && QThread::isFinished(); }
    bool isRemoved() const { return removedFlag.load(); }
    bool keepsRunning() const { return keepRunning.load(); }

    void setKeepRunning(bool value);
    void deviceRemoved();
    // Modbus TCP port of the add-unit job's connection (502 unless set).
    void setTcpPort(quint16 port);

    // Longest wait of Clear() and threadStart() for the previous sampling
    // run to end (its last request may be waiting for a time-out).
    static constexpr int SamplingEndWaitMs = 3000;
    // Shortest time between two attempts to read the PEBB information.
    static constexpr qint64 PebbInfoRetryMs = 1000;

public slots:
    void CancelbtnSlotClicked();
    // Sampling (17): interval at least 10 ms, taking effect in the current wait.
    void setInterval(ulong ms);
    void setStop();
    // Sampling (17): a new recording, once the previous run has ended; false
    // (and vxOscSigPreviousRunBusy) when it did not end in time.
    bool threadStart();
    // Sampling (17): stops the run, waits for it, then empties the device's
    // store and sizes it again; false (and vxOscSigPreviousRunBusy) when the
    // run did not end in time, and the store is left alone.
    bool Clear();
    // Sampling (17): stops the run and waits for it to end; false (and
    // vxOscSigPreviousRunBusy) when it did not end in time.
    bool waitForSamplingEnd();

signals:
    void ImportThreadSigProgressBarSetRange(int minimum, int maximum);
    void ImportThreadSigProgressBarSetProgress(int value);
    void ImportThreadSigProgressBarClose();
    void ImportThreadSigErrorMsg(const QString &title, const QString &text);
    void vxUISigChangeUnitName(const QString &name);
    void vxUISigEnableWindow();
    void vxCtrlUpdate();
    void OptionFoundSignal(const QString &, const QString &);
    void vxAllUnitsInfo();
    void vxUnitInfo(const QStringList &unitInfo, const QString &, const QString &, const QString &, double,
                    const QString &, const QString &, const QString &, bool, int = 0);
    void VxCommHealthOfUnit(int kind, int unitId, int channel, const QString &portOrAddress, const QString &text,
                            const QStringList &requestBytes, const QStringList &replyBytes);
    void vxUISigSetScanValue(int, int);
    // The previous sampling run of this unit is still ending: no new recording.
    void vxOscSigPreviousRunBusy();

protected:
    void run() override;

private:
    // One read of a load or poll: a block of the model's read plan.
    struct PlannedRead
    {
        TreeItem *anchor = nullptr;
        int position = 0;       // ReadBlockLists::AnchorItself or the start item's child index
        int count = 0;          // registers of the block
        QString mode;           // field 25 of the start item
        QString menu;           // menu code of the anchor (column 0)
        int table[4] = {0, 0, 0, 0};   // per value column A..D; 0 when it has no request
        int number[4] = {0, 0, 0, 0};  // set-A register number per value column
    };

    void initModelJob();
    static bool keepForStatusPoll(const PlannedRead &r);
    static bool keepForTripLogPoll(const PlannedRead &r);

    // Jobs; each in the file of its kind.
    void loadFromDrive();
    void loadToDrive();
    void OprStatusUpdate();
    void TriplogUpdate();
    void scanUnits();
    void addUnit();
    void notBuilt();
    void ParamWrite();
    void catchForwardButtonSignal();
    void catchBackButtonSignal();
    void catchStopButtonSignal();
    void catchReferenceSourceSignal(int mode);
    void catchRunStopSourceSignal(int mode);
    void catchRefValueSignal(int);
    void controlStatusPoll();
    // Single-write helpers.
    void enterParamWrite(const QString &secondText);
    void Updatedependingfields(SingleParamWrite::Outcome &outcome);
    // Control helpers.
    void sendRunCommand(void (ControlModule::*command)(int &, int &, quint8 &) const, const QString &errorText);
    bool reportControlWrite(int result, const QString &errorText);
    bool readStatusWord(int index);
    bool readRunState();
    // Sampling (17), in importfileThreadScope.cpp.
    void oscSampling();
    void oscSampleRound();
    qint64 paceRound(qint64 roundStartMs);
    bool oscRead(quint32 number, int count, QByteArray &data);
    // PEBB reads of a round, in importfileThreadPebb.cpp.
    void oscPebbInfo(const OscPebbPlan &plan);
    bool oscPebbBlocks(const OscPebbPlan &plan, QVector<QByteArray> &bytes);
    // Load helpers.
    void storeRead(const PlannedRead &r, int column, const QByteArray &data, bool failed);
    void endTransfer();
    enum { PollEnd, PollSkipped, PollStored };
    int pollEntry(const PlannedRead &r, const QString &failureText);

    // ---- shared by every job -------------------------------------------
    // One request through the master's calling contract: lock, link test,
    // unit id, execute, unlock. evenIfNotConnected issues it to a unit the
    // master holds as not connected (a removed unit never gets it).
    int executeRequest(int table, quint32 readNumber, quint32 writeNumber, quint32 readCount, quint32 writeCount,
                       const void *writeData, ModbusReplyFrame reply, bool evenIfNotConnected = false);
    // Reads count registers or bits; on success data holds two bytes per
    // register, high byte first (coils and discrete inputs as words 0/1).
    int readBlock(int table, quint32 number, int count, QByteArray &data, bool evenIfNotConnected = false);
    // Writes words (one per register or coil, coils on when non-zero).
    int writeBlock(int table, quint32 number, const QVector<quint16> &words);
    // Runs task on the model in the user-interface thread (where this worker
    // object lives), in order with the signals sent before and after it;
    // dropped when the model or the worker is gone.
    void inModelThread(ModelTask task);
    // Waits up to ms; returns early (false) when the job is asked to stop.
    bool pause(unsigned long ms);
    void wakePauses();
    bool stopRequested() const;
    bool paceSampling(int elapsedMs);

    // ---- members -----------------------------------------------------------
    QModelIndex paramIndex;
    QString editText;
    QVariant editValue;
    rs232InfoForAutoScan rs232Scan;
    rs485InfoForAutoScan rs485Scan;
    ethernetInfoForAutoScan ethernetScan;
    vxCommDeviceStatus *scanner = nullptr;
    TreeModel *treeModel = nullptr;
    VxCommModbusMaster *master = nullptr;
    ControlModule *controlModule = nullptr;
    OscUnitDev *oscDevice = nullptr;
    int argument = 0;
    int unitId = 0;
    int job = 0;
    std::atomic<quint32> interval{0};
    std::atomic<bool> stopFlag{true};
    bool writeToDrive = true;
    bool exportOnlyChanged = true;
    std::atomic<bool> keepRunning{true};
    QStringList unitInfo;
    int csvChoice = 1;
    QString csvPath;
    bool continueOnFault = true;
    std::atomic<bool> finishedFlag{false};
    bool newPortFlag = false;
    bool finalSetting = false;
    quint16 tcpPort = 502;
    std::atomic<bool> removedFlag{false};

    // Taken from the model at construction (jobs 0, 1, 9, 16).
    QList<PlannedRead> readPlan;
    DriveWriteLists writeList;
    ModbusRequestList statusRequest;   // six-register status block, when the range rules are on
    // Job 2: made from the edit in the user-interface thread at construction.
    SingleParamWrite::Plan paramPlan;
    // Job 6 as the option check.
    bool optionCheck = false;
    // Read in the user-interface thread only.
    QPointer<TreeModel> modelGuard;

    // PEBB information (sampling): read once per configuration, a failed
    // attempt tried again at most once per PebbInfoRetryMs.
    bool pebbInfoRead = false;
    bool pebbInfoTried = false;
    qint64 pebbInfoLastTryMs = 0;
    QList<uint> pebbInfoAddresses;

    QMutex pauseMutex;
    QWaitCondition pauseWake;
};
