// Oscilloscope sampling (job 17): one round of block reads per interval,
// handed to the unit's oscilloscope device, and the slots that start, stop,
// pace and clear it.
#include "importfileThread.h"

#include "OscUnitDev.h"
#include "VxClock.h"
#include "VxCommModbusMaster.h"
#include "VxCommRegisterTable.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

namespace {

// Pause after a round that used up its interval.
constexpr qint64 OverrunPauseMs = 20;

} // namespace

// ---- slots (user-interface thread) -----------------------------------------------

void importfileThread::setInterval(ulong ms)
{
    interval = quint32(qBound<ulong>(OscUnitDev::MinIntervalMs, ms, 0xFFFFFFFFUL));
    wakePauses();
}

void importfileThread::setStop()
{
    stopFlag = true;
    wakePauses();
}

bool importfileThread::waitForSamplingEnd()
{
    if (!isRunning())
        return true;
    setStop();
    if (wait(SamplingEndWaitMs))
        return true;
    qDebug() << "importfileThread: the previous sampling run has not ended yet";
    emit vxOscSigPreviousRunBusy();
    return false;
}

bool importfileThread::Clear()
{
    if (!waitForSamplingEnd())
        return false;
    if (oscDevice) {
        oscDevice->vxOscClearData();
        oscDevice->resizebuffer();
    }
    return true;
}

bool importfileThread::threadStart()
{
    if (removedFlag || !waitForSamplingEnd())
        return false;
    if (oscDevice) {
        oscDevice->initRecording(0, 0, 0.0, true, true);
        oscDevice->removeTempFiles();
    }
    finishedFlag = false;
    stopFlag = false;
    start();
    return true;
}

// ---- the loop (worker thread) ---------------------------------------------------

void importfileThread::oscSampling()
{
    qint64 roundStart = VxClock::monotonicMs();
    while (!stopRequested()) {
        oscSampleRound();
        roundStart = paceRound(roundStart);
    }
}

// Waits until the next round is due and returns its start: one interval after
// this round's start (so the rounds do not drift), or a short pause from now
// when the round used up its interval. A new interval counts at once; stop
// and removal end the wait.
qint64 importfileThread::paceRound(qint64 roundStartMs)
{
    const qint64 roundEnd = VxClock::monotonicMs();
    QMutexLocker lock(&pauseMutex);
    for (;;) {
        const qint64 period = qMax<qint64>(qint64(interval.load()), qint64(OscUnitDev::MinIntervalMs));
        qint64 due = roundStartMs + period;
        if (due <= roundEnd)
            due = roundEnd + OverrunPauseMs;
        const qint64 left = due - VxClock::monotonicMs();
        if (left <= 0 || stopRequested())
            return due;
        pauseWake.wait(&pauseMutex, QDeadlineTimer(left, Qt::PreciseTimer));
    }
}

void importfileThread::oscSampleRound()
{
    const qint64 start = VxClock::monotonicMs();
    if (!master || !oscDevice)
        return;
    // Taken before the reads: a round that ends after a new recording began
    // belongs to the old one and the device drops it.
    const quint64 generation = oscDevice->recordingGeneration();
    QList<quint16> addresses, counts;
    oscDevice->getRecordBlockLists(addresses, counts);

    QByteArray bytes;
    bool recordOk = false;
    for (int i = 0; i < addresses.size() && i < counts.size(); ++i) {
        QByteArray data;
        recordOk = oscRead(addresses.at(i), counts.at(i), data);
        if (!recordOk)
            break;
        bytes += data;
    }

    // One reading of the switch per round: both hand-overs follow it.
    const bool pebbOn = oscDevice->isPebbEnabled();
    QVector<QByteArray> pebbBytes;
    bool pebbOk = false;
    if (pebbOn) {
        const OscPebbPlan plan = oscDevice->pebbPlan();
        oscPebbInfo(plan);
        pebbOk = oscPebbBlocks(plan, pebbBytes);
    }

    if (removedFlag)
        return;
    if (bytes.size() / 2 != oscDevice->recordRowCount())
        recordOk = false;
    oscDevice->processSample(bytes, recordOk, generation, pebbOn);
    if (pebbOn)
        oscDevice->processPebbSample(pebbBytes, pebbOk, generation);
    oscDevice->setResponseTime(int(VxClock::monotonicMs() - start));
}

// One block read under the master's calling contract. It counts only when the
// reply announces exactly two bytes per requested register and holds them.
bool importfileThread::oscRead(quint32 number, int count, QByteArray &data)
{
    data.clear();
    if (count < 1 || count > OscUnitDev::MaxBlockWords)
        return false;
    quint8 reply[VxCommModbusMaster::BufferSize] = {};
    const int result = executeRequest(modbusTableOfNumber(number), number, 0, quint32(count), 0, nullptr, reply);
    if (result < 3 || reply[2] != 2 * count || result < 3 + 2 * count)
        return false;
    data = QByteArray(reinterpret_cast<const char *>(reply + 3), 2 * count);
    return true;
}
