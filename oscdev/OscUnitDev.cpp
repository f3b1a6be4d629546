// Oscilloscope device: construction, removal, the small queries and setters
// and the buffer management of a recording.
#include "OscUnitDev.h"

#include "ValueFetch.h"
#include "VxDataPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>

namespace {
// The counter is atomic and starts at 1, so devices built on different threads still get distinct
// serials.
std::atomic<quint64> nextDeviceSerial{1};
} // namespace

// The unit number makes the temporary file names; unit 3 gets "temp3.rec" and "Offset3.txt".
OscUnitDev::OscUnitDev(const QStringList &unitInfo, int unitNumber, int language)
    : unitInfo(unitInfo),
      tempRecFileName(QStringLiteral("temp") + QString::number(unitNumber) + QStringLiteral(".rec")),
      offsetFileName(QStringLiteral("Offset") + QString::number(unitNumber) + QStringLiteral(".txt")),
      language(language),
      languageName(Value_Fetch::languageName(uint(language))),
      deviceSerial(nextDeviceSerial++)
{
    // The display message reaches the page queued.
    qRegisterMetaType<QList<QStringList>>();
    qRegisterMetaType<OscSampleMessage>();
    qDebug() << "LANGUAGESELECTED" << language << languageName;
    // The description file is read before resizebuffer, because wordFormats sizes the store from
    // the block word counts and signal rows it fills in.
    csvValid = false;
    readRecordValuesCsv();
    onLangTranslation(this->language);
    resizebuffer();
}

OscUnitDev::~OscUnitDev()
{
    qDebug() << " <--- OscUnitDev::~OscUnitDev";
    // The capture writer is stopped before the sample stores are emptied and the list rows
    // cleared.
    stopCaptureWriter();
    vxOscClearData();
    clearPebbLists();
    qDebug() << " --- >OscUnitDev::~OscUnitDev";
}

// ---- description file ---------------------------------------------------------

QString OscUnitDev::csvFilePath() const
{
    // Field 8 of the unit info, or an empty path when the unit info has fewer than 9 fields.
    return unitInfo.size() >= 9 ? unitInfo.at(8) : QString();
}

int OscUnitDev::recordRowCount() const
{
    QMutexLocker locker(&lock);
    return signalRows.size();
}

int OscUnitDev::pebbRowCount() const
{
    QMutexLocker locker(&lock);
    return pebbRows.size();
}

bool OscUnitDev::isValidSignalRow(int n) const
{
    QMutexLocker locker(&lock);
    // A valid row needs at least 9 fields, because the helpers below read fields up to 8.
    return n >= 0 && n < signalRows.size() && signalRows.at(n).size() >= 9;
}

// The lock is taken through signalRow. A row too short gives false; field 8 counts as a fixed
// range for any text but "N", also an empty one.
bool OscUnitDev::hasFixedRange(int n) const
{
    const QStringList row = signalRow(n);
    return row.size() >= 9 && row.at(8) != QLatin1String("N");
}

// The same rule applies to field 7: anything but "N" marks a digital signal.
bool OscUnitDev::isDigitalSignal(int n) const
{
    const QStringList row = signalRow(n);
    return row.size() >= 8 && row.at(7) != QLatin1String("N");
}

QVector<QVector<QStringList>> OscUnitDev::allLanguageTexts() const
{
    QMutexLocker locker(&lock);
    return recordTextsAllLanguages;
}

QList<QStringList> OscUnitDev::signalRowsCopy() const
{
    QMutexLocker locker(&lock);
    return signalRows;
}

QStringList OscUnitDev::signalRow(int n) const
{
    QMutexLocker locker(&lock);
    return n >= 0 && n < signalRows.size() ? signalRows.at(n) : QStringList();
}

QList<QStringList> OscUnitDev::tripRowsCopy() const
{
    QMutexLocker locker(&lock);
    return tripRows;
}

QStringList OscUnitDev::tripTextsCopy() const
{
    QMutexLocker locker(&lock);
    return tripTexts;
}

QStringList OscUnitDev::hcbTextsCopy() const
{
    QMutexLocker locker(&lock);
    return hcbTexts;
}

int OscUnitDev::currentLanguage() const
{
    QMutexLocker locker(&lock);
    return language;
}

QString OscUnitDev::currentLanguageName() const
{
    QMutexLocker locker(&lock);
    return languageName;
}

void OscUnitDev::getRecordBlockLists(QList<quint16> &starts, QList<quint16> &counts) const
{
    QMutexLocker locker(&lock);
    starts = blockStartAddresses;
    counts = blockWordCounts;
}

void OscUnitDev::getPebbBlockLists(QList<uint> &starts, QList<qint16> &counts) const
{
    QMutexLocker locker(&lock);
    starts = pebbBlockStartAddresses;
    counts = pebbBlockWordCounts;
}

// An index outside the list gives address 0; pebbBuildAddress follows the same rule.
uint OscUnitDev::pebbTypeAddress(int n) const
{
    QMutexLocker locker(&lock);
    return n >= 0 && n < pebbTypeAddresses.size() ? pebbTypeAddresses.at(n) : 0;
}

uint OscUnitDev::pebbBuildAddress(int n) const
{
    QMutexLocker locker(&lock);
    return n >= 0 && n < pebbBuildAddresses.size() ? pebbBuildAddresses.at(n) : 0;
}

int OscUnitDev::pebbAddressStride() const
{
    QMutexLocker locker(&lock);
    return pebbStride;
}

void OscUnitDev::setPebbCount(int count)
{
    // No lock is taken here, unlike the getters above; setPebbEnabled is the same.
    numPebbs = count;
}

void OscUnitDev::setPebbEnabled(bool enabled)
{
    pebbEnabled = enabled;
}

void OscUnitDev::clearPebbLists()
{
    QMutexLocker locker(&lock);
    pebbRows.clear();
    pebbBlockStartAddresses.clear();
    pebbBlockWordCounts.clear();
    pebbTextsAllLanguages.clear();
    hcbRows.clear();
}

// ---- timing -------------------------------------------------------------------

void OscUnitDev::setInterval(ulong ms)
{
    // A smaller interval is raised to MinIntervalMs, so 0 gives MinIntervalMs; the trigger step
    // later divides by this floor.
    intervalMs = qMax(ms, MinIntervalMs);
}

double OscUnitDev::xaxisValue() const
{
    QMutexLocker locker(&lock);
    return latestXaxisKey;
}

double OscUnitDev::xaxis2Value() const
{
    QMutexLocker locker(&lock);
    return latestXaxis2Key;
}

double OscUnitDev::firstXaxisValue() const
{
    QMutexLocker locker(&lock);
    return firstXaxisKey;
}

double OscUnitDev::firstXaxis2Value() const
{
    QMutexLocker locker(&lock);
    return firstXaxis2Key;
}

double OscUnitDev::lastXaxis2Value() const
{
    QMutexLocker locker(&lock);
    return lastXaxis2Key;
}

void OscUnitDev::vxOscSlotUpdateLastxaxis2value()
{
    QMutexLocker locker(&lock);
    lastXaxis2Key = latestXaxis2Key;
}

// ---- recording ------------------------------------------------------------------

void OscUnitDev::initRecording(uint recordWriteIndex, uint pebbWriteIndex, double runningXaxis2Key,
                               bool restartXaxis2, bool firstSamplePending)
{
    QMutexLocker locker(&lock);
    // Raising the generation, as vxOscClearData does, marks rounds started before this call as
    // belonging to the earlier recording.
    ++generation;
    this->recordWriteIndex = recordWriteIndex;
    this->pebbWriteIndex = pebbWriteIndex;
    this->runningXaxis2Key = runningXaxis2Key;
    this->restartXaxis2 = restartXaxis2;
    this->firstSamplePending = firstSamplePending;
}

void OscUnitDev::setTriggerComments(const QStringList &comments)
{
    QMutexLocker locker(&lock);
    triggerComments = comments;
}

QStringList OscUnitDev::triggerCommentsCopy() const
{
    QMutexLocker locker(&lock);
    return triggerComments;
}

OscTriggerConfig OscUnitDev::triggerConfig() const
{
    QMutexLocker locker(&lock);
    return trigger;
}

OscTriggerState OscUnitDev::triggerState() const
{
    QMutexLocker locker(&lock);
    return triggerNow;
}

void OscUnitDev::setTriggerArmed(bool armed)
{
    QMutexLocker locker(&lock);
    triggerNow.triggerArmed = armed;
}

// The caller holds the lock, as resizebuffer does, because the lists are read here without
// locking. Block word counts 4 and 3 give 7 formats; with 5 signal rows, words 5 and 6 keep the
// default Unsigned format.
QVector<OscWordFormat> OscUnitDev::wordFormats() const
{
    // One format per register word; a word without a row reads unsigned.
    int words = 0;
    for (quint16 count : blockWordCounts)
        words += count;
    QVector<OscWordFormat> formats(words);
    for (int k = 0; k < words && k < signalRows.size(); ++k)
        formats[k] = OscWordFormat::fromRow(signalRows.at(k));
    return formats;
}

void OscUnitDev::resizebuffer()
{
    QMutexLocker locker(&lock);
    // The words of the blocks never change after construction, so a sized
    // store keeps its samples.
    if (!samples.isSized())
        samples.reset(wordFormats());
}

void OscUnitDev::vxOscClearData()
{
    qDebug() << "VXOSCCLEARDATA";
    QMutexLocker locker(&lock);
    // A round still on its way belongs to the cleared recording.
    ++generation;
    // The cleared store is unsized, so the next resizebuffer sizes it again from the word formats.
    samples.clear();
    for (OscSamples &store : pebbSamples)
        store.clear();
}

void OscUnitDev::removeTempFiles()
{
    const QDir base(VxDataPaths::baseDir());
    // A missing file is skipped, since the result of each remove is not checked.
    QFile::remove(base.filePath(offsetFileName));
    QFile::remove(base.filePath(tempRecFileName));
}

// ---- store reads -------------------------------------------------------------------

int OscUnitDev::sampleCount() const
{
    QMutexLocker locker(&lock);
    return samples.size();
}

int OscUnitDev::columnCount() const
{
    QMutexLocker locker(&lock);
    return samples.columnCount();
}

QVariant OscUnitDev::storedValue(int column, int index) const
{
    QMutexLocker locker(&lock);
    // An out-of-range column or index gives a null QVariant; column 0 gives the time key.
    if (column < 0 || column >= samples.columnCount() || index < 0 || index >= samples.size())
        return QVariant();
    return samples.value(column, index);
}

QString OscUnitDev::timeText(int index) const
{
    qint64 ms = 0;
    {
        QMutexLocker locker(&lock);
        if (index < 0 || index >= samples.size())
            return QString();
        ms = samples.wallMs(index);
    }
    // Only the stamp is read under the lock; the text is formatted after the lock is released.
    return OscSamples::timeTextOf(ms);
}

double OscUnitDev::xaxis2Key(int index) const
{
    QMutexLocker locker(&lock);
    // An index out of range reads as 0.0.
    return index >= 0 && index < samples.size() ? samples.xaxis2Key(index) : 0.0;
}

OscSamples OscUnitDev::samplesRange(int first, int count) const
{
    QMutexLocker locker(&lock);
    // first and count are clamped by range, so a request reaching past the end returns fewer
    // samples.
    return samples.range(first, count);
}
