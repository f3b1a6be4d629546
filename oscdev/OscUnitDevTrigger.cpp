// Oscilloscope device: the trigger's hand-over and stop, its step in the
// sampling pass, and the capture file, written by the device's writer thread.
#include "OscUnitDev.h"

#include "OscTrigger.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QDebug>
#include <QMutexLocker>

// Runs the trigger's life cycle across three parties: the sampling pass, which calls triggerStep
// (taking no lock itself) and then finishTriggerPass; the control calls that arm, replace or stop
// the trigger; and a writer thread, started on the first capture, that formats and saves each
// captured window. triggerStep only records an outcome in triggerPending, and finishTriggerPass
// moves it out, either emitting the start signal for a firing or queuing the capture for the
// writer. Each pending item carries triggerEpoch, and setTriggerConfig, stopTrigger and
// stopCaptureWriter each bump it, so work stamped earlier is dropped instead of emitted or saved.
// Locks are always taken in the order triggerGate, lock, writerLock.
bool OscUnitDev::setTriggerConfig(const OscTriggerConfig &config)
{
    QMutexLocker gate(&triggerGate);
    QMutexLocker locker(&lock);
    // Bumping the epoch makes a firing or capture taken under the old configuration stale; holding
    // triggerGate first waits out a save that has already passed its epoch check.
    ++triggerEpoch;
    triggerPending = PendingTrigger();
    // Before the sample buffer is sized, the column count is taken as the word formats plus one,
    // so a configuration can be checked before the first samples arrive.
    const int columns = samples.isSized() ? samples.columnCount() : wordFormats().size() + 1;
    const bool fits = OscTrigger::fits(config, columns);
    trigger = config;
    // A configuration that does not fit is still stored but disabled, with triggerWaiting false,
    // and the caller gets false.
    if (!fits)
        trigger.triggerKind = 0;
    if (!trigger.captureStartTime.isValid())
        trigger.captureStartTime = VxClock::now();
    triggerNow.triggerArmed = false;
    triggerNow.rearmBlocked = false;
    triggerNow.triggerRunning = false;
    triggerNow.triggerWaiting = fits;
    triggerNow.captureStartMonoMs = VxClock::monotonicMs();
    captureInWriter = false;
    return fits;
}

void OscUnitDev::stopTrigger()
{
    QMutexLocker gate(&triggerGate);
    QMutexLocker locker(&lock);
    ++triggerEpoch;
    triggerPending = PendingTrigger();
    trigger.triggerKind = 0;
    triggerNow.triggerWaiting = false;
    triggerNow.triggerRunning = false;
    triggerNow.triggerArmed = false;
    // Clearing this lets triggerStep run again even if a capture was in the writer's hands.
    captureInWriter = false;
    QMutexLocker writer(&writerLock);
    writerQueue.clear();
}

void OscUnitDev::waitForTriggerWrites()
{
    QMutexLocker writer(&writerLock);
    while (!writerQueue.isEmpty() || writerBusy)
        writerIdle.wait(&writerLock);
}

void OscUnitDev::triggerStep(qint64 wallMs, qint64 monoMs)
{
    // While a capture is with the writer the trigger does not step; writeCapture or a new
    // configuration clears the flag.
    if (captureInWriter)
        return;
    const OscTrigger::Outcome outcome =
        OscTrigger::step(trigger, triggerNow, samples, wallMs, monoMs, qint64(intervalMs.load()));
    if (outcome == OscTrigger::Nothing)
        return;
    triggerPending.epoch = triggerEpoch;
    if (outcome == OscTrigger::Fired) {
        triggerPending.fired = true;
        return;
    }
    // The window is copied here and formatted and written outside the lock.
    OscCapture &c = triggerPending.capture;
    c.triggerTime = triggerNow.triggerTime;
    c.firstSampleMs = qint64(samples.timeKey(0) * 1000.0);
    c.unitInfo = unitInfo;
    c.signalRows = signalRows;
    // Both indices are inclusive: start 10 and end 19 copy 10 samples.
    c.window = samples.range(triggerNow.captureStartIndex,
                             triggerNow.captureEndIndex - triggerNow.captureStartIndex + 1);
    c.comments = triggerComments;
    triggerPending.captureEnded = true;
    captureInWriter = true;
}

void OscUnitDev::finishTriggerPass()
{
    PendingTrigger work;
    {
        QMutexLocker locker(&lock);
        if (!triggerPending.fired && !triggerPending.captureEnded)
            return;
        // Swapping leaves triggerPending at its default, so the next pass starts clean and the
        // rest runs outside lock.
        std::swap(work, triggerPending);
    }
    if (work.fired) {
        QMutexLocker gate(&triggerGate);
        // A firing stamped before a stop or reconfiguration emits nothing.
        if (work.epoch == triggerEpoch)
            emit vxOscTriggerStart();
        return;
    }
    QMutexLocker writer(&writerLock);
    writerQueue.append(std::move(work));
    // The writer thread is created once, on the first queued capture, and lives until
    // stopCaptureWriter joins it.
    if (!captureWriter.joinable())
        captureWriter = std::thread([this] { runCaptureWriter(); });
    writerWake.wakeOne();
}

void OscUnitDev::runCaptureWriter()
{
    QMutexLocker writer(&writerLock);
    for (;;) {
        while (writerQueue.isEmpty() && !writerQuit)
            writerWake.wait(&writerLock);
        if (writerQuit)
            break;
        const PendingTrigger work = writerQueue.takeFirst();
        // The job in hand is no longer in the queue, so writerBusy is what keeps
        // waitForTriggerWrites from returning mid-write.
        writerBusy = true;
        writer.unlock();
        writeCapture(work);
        writer.relock();
        writerBusy = false;
        if (writerQueue.isEmpty())
            writerIdle.wakeAll();
    }
    // On quit, captures still queued are discarded and any waiters are released.
    writerQueue.clear();
    writerBusy = false;
    writerIdle.wakeAll();
}

void OscUnitDev::stopCaptureWriter()
{
    {
        QMutexLocker gate(&triggerGate);
        QMutexLocker locker(&lock);
        ++triggerEpoch;   // what is still queued is dropped
    }
    {
        QMutexLocker writer(&writerLock);
        writerQuit = true;
        writerWake.wakeAll();
    }
    if (captureWriter.joinable())
        captureWriter.join();
}

void OscUnitDev::writeCapture(const PendingTrigger &work)
{
    // Formatting runs before any lock is taken, so a long window does not hold up the sampling
    // pass or the control calls.
    const QByteArray text = OscTriggerCapture::content(work.capture);
    // triggerGate is held through the save, so a stop or reconfiguration waits for the file to be
    // written.
    QMutexLocker gate(&triggerGate);
    {
        QMutexLocker locker(&lock);
        if (work.epoch != triggerEpoch)
            return;
    }
    QString name;
    const qint64 bytes = OscTriggerCapture::save(VxDataPaths::trigger(), work.capture.triggerTime, text, &name);
    {
        QMutexLocker locker(&lock);
        captureInWriter = false;
        triggerNow.triggerRunning = false;
        triggerNow.triggerWaiting = true;
        if (bytes < 0) {
            // Back to waiting, also after a single capture.
            qWarning() << "OscUnitDev: the trigger file cannot be opened in" << VxDataPaths::trigger();
        } else {
            triggerNow.triggerFileName = name;
            triggerNow.totalCaptureBytes += bytes;
            if (OscTrigger::seriesFinished(trigger, triggerNow.totalCaptureBytes,
                                           VxClock::monotonicMs() - triggerNow.captureStartMonoMs))
                triggerNow.triggerWaiting = false;
        }
    }
    emit vxOscTriggerStop();
}
