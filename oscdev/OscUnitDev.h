#pragma once

// The oscilloscope device of one connected unit: its recordable signals and
// register blocks from the description file, their texts in every language,
// the sample store and its keys, the trigger settings, timing and file names.

#include "OscPebb.h"
#include "OscSampleMessage.h"
#include "OscSamples.h"
#include "OscTriggerCapture.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <thread>

class QTextStream;

// Trigger settings of one device, written by the page at record start.
struct OscTriggerConfig
{
    int triggerKind = 0;   // 0 none, 1 level, 2 conditional
    int signalAColumn = 0, signalBColumn = 0;
    int signalAIsDigital = 0, signalBIsDigital = 0;
    int signalABit = 0, signalBBit = 0;
    int triggerTypeA = 0, triggerTypeB = 0;   // 0 falling, 1 rising, 2 both
    double highA = 0, lowA = 0, highB = 0, lowB = 0;
    int triggerCondition = 0;   // 0 AND, 1 OR
    int beforeTimeMs = 0, afterTimeMs = 0;
    int captureKind = 0;   // 0 single, 1 maximum total file size, 2 maximum total duration
    double maxTotalBytes = 0;
    int maxTotalDurationMs = 0;
    QDateTime captureStartTime;
};

// Trigger state beside the settings; the trigger engine works on it.
struct OscTriggerState
{
    bool triggerArmed = false, rearmBlocked = false, triggerWaiting = false, triggerRunning = false;
    QDateTime triggerTime, afterCheckTime;   // wall clock: file names
    qint64 triggerMonoMs = 0, captureStartMonoMs = 0;   // monotonic: window and series limits
    int captureStartIndex = 0, captureEndIndex = 0;
    qint64 totalCaptureBytes = 0;
    QString triggerFileName;
    double referenceValueA = 0, referenceValueB = 0;
};

// Lives in the user-interface thread. The unit's sampling worker calls
// processSample() from its own thread; every member both threads reach is
// behind one lock, and no reader holds it while it formats or writes files.
class OscUnitDev : public QObject
{
    Q_OBJECT
public:
    // Limits on what a description file and the page may set.
    static constexpr int MaxBlockWords = 125;   // one Modbus register read
    static constexpr ulong MinIntervalMs = 10;

    explicit OscUnitDev(const QStringList &unitInfo = QStringList(), int unitNumber = 0, int language = 0);
    ~OscUnitDev() override;

    // Number of this device, never given to another one in the process.
    quint64 serial() const { return deviceSerial; }

    // ---- user-interface thread only ------------------------------------
    // The unit's record (19 entries): 3 the interface, 8 the description
    // file, 18 the display name.
    QStringList unitInfo;
    // Selection keys of this unit's signals shown in the analog and digital
    // plots; their form belongs to the page.
    QStringList selectedAnalogKeys;
    QStringList selectedDigitalKeys;
    // Temporary files of this unit removed before a recording, in the data folder.
    QString tempRecFileName;
    QString offsetFileName;
    // Writes one entry of unitInfo (link status, display name) under the
    // lock, as the trigger capture copies the record in the worker thread.
    void setUnitInfoEntry(int index, const QString &text);

    // ---- description file --------------------------------------------------
    QString csvFilePath() const;
    bool isCsvValid() const { return csvValid; }
    int recordRowCount() const;
    int pebbRowCount() const;
    bool isValidSignalRow(int n) const;
    bool hasFixedRange(int n) const;
    bool isDigitalSignal(int n) const;
    QVector<QVector<QStringList>> allLanguageTexts() const;
    // Copies, under the lock.
    QList<QStringList> signalRowsCopy() const;
    QStringList signalRow(int n) const;
    QList<QStringList> tripRowsCopy() const;
    QStringList tripTextsCopy() const;
    QStringList hcbTextsCopy() const;
    int currentLanguage() const;
    QString currentLanguageName() const;
    void getRecordBlockLists(QList<quint16> &starts, QList<quint16> &counts) const;
    void getPebbBlockLists(QList<uint> &starts, QList<qint16> &counts) const;
    uint pebbTypeAddress(int n) const;
    uint pebbBuildAddress(int n) const;
    int pebbAddressStride() const;
    void setPebbCount(int count);
    int pebbCount() const { return numPebbs.load(); }
    void setPebbEnabled(bool enabled);
    bool isPebbEnabled() const { return pebbEnabled.load(); }
    void clearPebbLists();

    // ---- language (see OscUnitDevLanguage.cpp) -------------------------------
    QString signalRowText(int row) const;
    QString pebbRowText(int row) const;
    // Appends "D" + bit for every digital lane of the row; returns their number.
    int signalTypeFlags(int row, QStringList &labels) const;

    // ---- timing ------------------------------------------------------------
    ulong interval() const { return intervalMs.load(); }
    void setResponseTime(int ms) { responseTimeMs = ms; }
    int responseTime() const { return responseTimeMs.load(); }
    double xaxisValue() const;
    double xaxis2Value() const;
    double firstXaxisValue() const;
    double firstXaxis2Value() const;
    double lastXaxis2Value() const;

    // ---- recording ---------------------------------------------------------
    // Sets the five recording members and starts a new recording generation:
    // a round of an earlier generation is dropped when it hands over late.
    void initRecording(uint recordWriteIndex, uint pebbWriteIndex, double runningXaxis2Key, bool restartXaxis2,
                       bool firstSamplePending);
    quint64 recordingGeneration() const { return generation.load(); }
    void setTriggerComments(const QStringList &comments);
    QStringList triggerCommentsCopy() const;
    // Hands the trigger of a recording over in one step and lets it wait.
    // False, and no trigger, when the kind is not 1 or 2, a signal column
    // lies outside the store or a digital bit outside 0..15.
    bool setTriggerConfig(const OscTriggerConfig &config);
    // Ends the trigger of the recording; a running window is dropped: no
    // file and no trigger signal follows the call.
    void stopTrigger();
    // Waits until every capture handed to the device's writer thread is
    // written or dropped.
    void waitForTriggerWrites();
    OscTriggerConfig triggerConfig() const;
    OscTriggerState triggerState() const;
    void setTriggerArmed(bool armed);
    void appendSelected(const QString &key) { selectedDigitalKeys.append(key); }
    void appendSelected2(const QString &key) { selectedAnalogKeys.append(key); }
    void vxOscClearData();
    void removeTempFiles();

    // ---- sample intake (worker thread; see OscUnitDevIntake.cpp) -------------
    // bytes: the record blocks' register bytes of one round, high byte first.
    void processSample(const QByteArray &bytes, bool ok);
    // The same for a round of the given recording generation; dropped when
    // that generation has ended.
    void processSample(const QByteArray &bytes, bool ok, quint64 roundGeneration);
    // pebbRound: PEBB recording was on for this round; the PEBB intake then
    // sends the display message.
    void processSample(const QByteArray &bytes, bool ok, quint64 roundGeneration, bool pebbRound);
    int failedCycles() const;
    QStringList latestValueTexts() const;
    QStringList latestRawValueTexts() const;

    // ---- store reads (user-interface thread) --------------------------------
    int sampleCount() const;
    int columnCount() const;
    // Column 0 the time key, column c the value of signal row c - 1; an
    // invalid index gives a null variant.
    QVariant storedValue(int column, int index) const;
    QString timeText(int index) const;
    double xaxis2Key(int index) const;
    // A copy of count samples from first on, to be read outside the lock.
    OscSamples samplesRange(int first, int count) const;
    // Time key of a sample; past the end the latest, with none 0.0.
    double sampleValue(int index) const;
    QString convertOne(int row, int sampleIndex) const;
    int nearestIndexOfKey(int x, double *matchedKey) const;
    QString convertOneTyped(int column, double x, int bit) const;

    // ---- PEBB (see OscPebb.cpp) -------------------------------------------
    // Reads "[HCB MESSAGES]" and "[RECORD PEBB]" of the description file for
    // the current PEBB count; tells the user what is wrong and returns false.
    // A running recording keeps the configuration it started with.
    bool readPebbCsv();
    // Whether count PEBBs of the description file's PEBB blocks stay inside the
    // holding registers; reads the file, shows nothing.
    bool pebbCountFits(int count) const;
    void computePebbInfoAddresses();
    // Record start: takes the PEBB configuration for the recording and sizes
    // one store per PEBB.
    void resizePebbBuffers();
    // The configuration of the running recording (a copy).
    OscPebbPlan pebbPlan() const;
    // The sampling job hands over the PEBB information lists whole.
    void setPebbInfoTexts(const QStringList &types, const QStringList &builds);
    QStringList pebbTypeTextsCopy() const;
    QStringList pebbBuildTextsCopy() const;
    // pebbBytes: one array per PEBB read this round, high byte first.
    void processPebbSample(const QVector<QByteArray> &pebbBytes, bool ok);
    void processPebbSample(const QVector<QByteArray> &pebbBytes, bool ok, quint64 roundGeneration);
    int failedPebbCycles() const;
    QList<QStringList> latestPebbValueTexts() const;
    int pebbStoreCount() const;
    int pebbSampleCount(int pebb) const;
    QVariant pebbStoredValue(int pebb, int column, int index) const;
    void pebbDisplayValues(QStringList &pebbList, QStringList &names, QList<QList<QStringList>> &pebbViewRows) const;
    void signalTreeRows(QList<QStringList> &rows) const;
    // Value of the sample whose relative key is nearest to x; 0.0 when none.
    double valueAtKey(int column, double x) const;
    double pebbValueAtKey(int pebb, int column, double x) const;

    // ---- curves (see OscCurves.cpp); they append to the caller's vectors and skip null ones
    void curveValues(int row, QVector<double> *timeKeys, QVector<double> *xaxis2Keys, QVector<double> *values) const;
    void curveData(int row, QVector<double> *timeKeys, QVector<double> *xaxis2Keys, QVector<QString> *levels) const;
    void curveDataInWindow(int row, QVector<double> *xaxis2Keys, QVector<QString> *levels, int first, int end) const;
    void fillDisplayLists(int pebb, int row, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                          QVector<double> *values) const;
    // The same for samples first..end-1 only (clamped to the store).
    void curveValuesRange(int row, int first, int end, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                          QVector<double> *values) const;
    void curveDataRange(int row, int first, int end, QVector<double> *timeKeys, QVector<double> *xaxis2Keys,
                        QVector<QString> *levels) const;
    void fillDisplayListsRange(int pebb, int row, int first, int end, QVector<double> *timeKeys,
                               QVector<double> *xaxis2Keys, QVector<double> *values) const;
    // Index of the first sample whose relative key is at least key (the
    // sample count when there is none); of the first whose key lies above it.
    int lowerIndexOfKey(double key) const;
    int upperIndexOfKey(double key) const;

    // ---- record lines (see OscRecordLines.cpp) ---------------------------------
    void writeColumnNames(QTextStream *stream) const;
    // Lines of the samples not written yet; each sample is written once.
    void writeRecordLines(QTextStream *stream, int unitNumber);
    void writePebbRecordLines(QTextStream *stream);

public slots:
    void resizebuffer();
    // Milliseconds between rounds, at least MinIntervalMs.
    void setInterval(ulong ms);
    void vxOscSlotUpdateLastxaxis2value();
    void onLangTranslation(int language);

signals:
    void vxOscsigSendForDisplay(OscUnitDev *unit, QStringList valueTexts, QList<QStringList> pebbValues,
                                QStringList rawValues);
    // The same round with its keys and the device's serial, safe to queue.
    void vxOscSigSample(const OscSampleMessage &message);
    void vxOscTriggerStart();
    void vxOscTriggerStop();
    void langTranslationDone(OscUnitDev *unit);

private:
    void readRecordValuesCsv();
    void retranslateTexts(const QString &name);
    QVector<OscWordFormat> wordFormats() const;
    // With the lock held.
    void convertRawWords(QStringList &values, QStringList &raw);
    QString messageText(const QVariant &value) const;
    int nearestIndex(int n, double x, double *matchedKey) const;
    // Hand-off points of the trigger engine, with the lock held: the step of
    // a good pass while armed, and the re-arm tail of every pass.
    void triggerStep(qint64 wallMs, qint64 monoMs);
    void triggerPassTail();
    // Outside the lock, after a pass: signals and the capture file.
    void finishTriggerPass();
    // With the lock held: the message of the latest sample.
    OscSampleMessage sampleMessage(const QStringList &values, const QList<QStringList> &pebbValues,
                                   const QStringList &raw) const;

    mutable QMutex lock;

    // Description-file data; the block lists and row fields other than
    // field 0 do not change after construction.
    QList<QStringList> signalRows;
    QList<quint16> blockStartAddresses;
    QList<quint16> blockWordCounts;
    QList<QStringList> tripRows;
    QStringList tripTexts;
    QVector<QVector<QStringList>> recordTextsAllLanguages;
    bool csvValid = false;
    QList<QStringList> pebbRows;
    QList<uint> pebbBlockStartAddresses;
    QList<qint16> pebbBlockWordCounts;
    int pebbStride = 0;
    QList<uint> pebbTypeAddresses;
    QList<uint> pebbBuildAddresses;
    QList<QStringList> hcbRows;
    QStringList hcbTexts;
    QVector<QVector<QStringList>> pebbTextsAllLanguages;
    int language = 0;
    QString languageName;

    // Sample store and keys.
    OscSamples samples;
    QStringList valueTexts;
    QStringList rawValueTexts;
    QList<QStringList> pebbValueLists;
    double cycleXaxisKey = 0.0;
    double latestXaxisKey = 0.0;
    double firstXaxisKey = 0.0;
    double runningXaxis2Key = 0.0;
    double latestXaxis2Key = 0.0;
    double firstXaxis2Key = 0.0;
    double lastXaxis2Key = 0.0;
    qint64 previousSampleMs = 0;   // monotonic reading of the latest pass
    bool havePreviousSample = false;
    bool firstSamplePending = true;
    bool restartXaxis2 = false;
    int failedCycleCount = 0;
    uint recordWriteIndex = 0;
    uint pebbWriteIndex = 0;
    std::atomic<quint64> generation{0};

    // PEBB store of the running recording: one store per PEBB of its plan,
    // sample i of each belonging to record sample i.
    OscPebbPlan activePebb;
    QVector<OscSamples> pebbSamples;
    QStringList pebbTypeTexts;
    QStringList pebbBuildTexts;
    int failedPebbCycleCount = 0;

    // PEBB switches.
    std::atomic<bool> pebbEnabled{false};
    std::atomic<int> numPebbs{0};

    // Trigger.
    OscTriggerConfig trigger;
    OscTriggerState triggerNow;
    QStringList triggerComments;
    // Held by stopTrigger() and around every trigger signal and file commit,
    // so nothing of a stopped trigger follows the stop; taken before lock.
    QMutex triggerGate;
    quint64 triggerEpoch = 0;
    struct PendingTrigger
    {
        bool fired = false, captureEnded = false;
        quint64 epoch = 0;
        OscCapture capture;
    } triggerPending;
    // Writer thread of finished captures: the sampling pass only copies the
    // window; formatting and the file commit happen here.
    void writeCapture(const PendingTrigger &work);
    void runCaptureWriter();
    void stopCaptureWriter();
    QMutex writerLock;
    QWaitCondition writerWake;
    QWaitCondition writerIdle;
    QList<PendingTrigger> writerQueue;
    bool writerBusy = false;
    bool writerQuit = false;
    std::thread captureWriter;
    // A capture handed to the writer and not yet written (under lock): the
    // trigger takes no step until the writer has settled the series.
    bool captureInWriter = false;

    const quint64 deviceSerial;
    std::atomic<ulong> intervalMs{0};
    std::atomic<int> responseTimeMs{0};
};
