// Closing the controller at exit: the refusals, the settings written, the
// workers detached and waited for, the final control sources sent and every
// unit taken down in interface order.

#include "TabWidget.h"

#include "ControlBox.h"
#include "OscilloscopeWidget.h"
#include "ParameterTransfer.h"
#include "Parameters.h"
#include "Preferences.h"
#include "SettingsFile.h"
#include "importfileThread.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {

// Bound of the wait for the workers at exit; a drive that stopped answering
// costs at most its time-outs and retries per request.
constexpr unsigned long kWorkerWaitMs = 30000;

} // namespace

void TabWidget::waitForWorkers(unsigned long waitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (importfileThread *w : qAsConst(garbageThreadList)) {
        const qint64 left = qint64(waitMs) - clock.elapsed();
        if (left <= 0 || !w->wait(ulong(left)))
            qWarning() << "worker of job" << w->jobCode() << "still runs at exit";
    }
    reapFinishedThreads();
}

bool TabWidget::closeFunction()
{
    qDebug() << "------------->closeFunction()";
    if (isOscRecording()) {
        infoBox(tr("Error"), tr("Oscilloscope Record in Progress.Please stop before Exit"));
        return false;
    }
    moControlBox->questionAsked = false;
    if (confirmRunningMotors() == MotorQuestion::Cancelled)
        return false;

    for (QWidget *view : {moOscilloscope->mpPebbView.data(), moOscilloscope->mpPebbViewFile.data()})
        if (view && view->isEnabled())
            view->close();

    // The writer reports its own failure and keeps the old file.
    if (moPreferences->IsAutoSaveOnExit())
        writeSettingsFile(settingsRecordForExit());

    WaitForAllThreadClose();
    // Every worker, also those of no unit (a transfer, an add), ends before
    // the links close.
    if (moTransfer)
        moTransfer->waitForEnd(int(kWorkerWaitMs));
    waitForWorkers(kWorkerWaitMs);
    // Pollers stopped, the sources confirmed in this close sent, every unit
    // removed, those on file too.
    cleanallData(false);
    return true;
}
