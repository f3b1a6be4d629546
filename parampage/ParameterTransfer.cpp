// Load from Drive and Load to Drive under the wait dialog, from the start
// of the job to the report of how it ended.
#include "ParameterTransfer.h"

#include "Parameters.h"
#include "ProgressBar.h"
#include "VxPrompt.h"
#include "importfileThread.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

// page and dialog are held in QPointer, so if either is destroyed the later checks see null
// instead of a dangling pointer.
ParameterTransfer::ParameterTransfer(Parameters *p, ProgressBar *d, QObject *parent)
    : QObject(parent)
    , page(p)
    , dialog(d)
{
}

// If a job is still running, it is asked to cancel and given up to five seconds to stop before the
// worker is deleted.
ParameterTransfer::~ParameterTransfer()
{
    if (worker) {
        worker->CancelbtnSlotClicked();
        worker->wait(5000);
        delete worker;
    }
}

bool ParameterTransfer::run(int jobCode, VxCommModbusMaster *master, int unitId, TreeModel *model,
                            const QStringList &unitInfo, bool continueOnFault, bool onlyChanged)
{
    // Only one job at a time: a live worker means the previous thread has not yet reported
    // finished.
    if (worker || !master || !model || !dialog
        || (jobCode != ImportLoadFromDrive && jobCode != ImportLoadToDrive))
        return false;
    job = jobCode;
    // Entry 18 of unitInfo is the unit name; value() returns an empty string when the list is
    // shorter.
    unitName = unitInfo.value(18);
    cancelled = false;
    closedByJob = false;
    errors.clear();

    const bool load = job == ImportLoadFromDrive;
    dialog->setMessageText(QStringLiteral(" ") + unitName + QLatin1Char('\n')
                           + (load ? tr("Parameters Loading from Drive") : tr("Parameters Loading To Drive")));
    dialog->setPixmap(QPixmap(load ? QStringLiteral(":/Import.png") : QStringLiteral(":/Export.png")));

    worker = new importfileThread(master, unitId, model, job, continueOnFault, onlyChanged);
    importfileThread *w = worker;
    connect(w, &importfileThread::ImportThreadSigProgressBarSetRange, dialog.data(), &ProgressBar::setRange);
    connect(w, &importfileThread::ImportThreadSigProgressBarSetProgress, dialog.data(), &ProgressBar::setValue);
    // Closing the dialog from the job marks the run as finished by the job; jobEnded relies on
    // this flag to tell completion apart from an early end.
    connect(w, &importfileThread::ImportThreadSigProgressBarClose, this, [this] {
        closedByJob = true;
        closeDialog();
    });
    connect(w, &importfileThread::ImportThreadSigErrorMsg, this,
            [this](const QString &, const QString &text) { errors << text; });
    connect(w, &QThread::finished, this, &ParameterTransfer::jobEnded);
    // Cancel both tells the worker to stop and records the cancel; the report waits for
    // QThread::finished.
    connect(dialog.data(), &ProgressBar::cancelClicked, w, &importfileThread::CancelbtnSlotClicked);
    connect(dialog.data(), &ProgressBar::cancelClicked, this, [this] { cancelled = true; });

    if (page)
        page->setTransferRunning(true);
    // Emitted before start, so any connection made in response receives every signal the job
    // sends.
    emit jobCreated(w);
    w->start();
    // exec blocks here in a nested event loop until the dialog closes; the job can still be
    // running when exec returns.
    dialog->exec();
    return true;
}

// The job's own end of the transfer: the dialog closes without asking it to stop.
void ParameterTransfer::closeDialog()
{
    if (!worker || !dialog)
        return;
    // Cancel and progress are cut off so that late signals from the worker cannot reach a dialog
    // that has closed.
    disconnect(dialog.data(), &ProgressBar::cancelClicked, nullptr, nullptr);
    disconnect(worker, &importfileThread::ImportThreadSigProgressBarSetRange, dialog.data(), nullptr);
    disconnect(worker, &importfileThread::ImportThreadSigProgressBarSetProgress, dialog.data(), nullptr);
    dialog->setValue(0);
    dialog->close();
}

// Runs on QThread::finished. Clearing worker makes the body run only once and lets run start a new
// job.
void ParameterTransfer::jobEnded()
{
    if (!worker)
        return;
    closeDialog();
    // The thread has ended: the worker can go.
    worker->deleteLater();
    worker = nullptr;
    if (page)
        page->setTransferRunning(false);

    const bool load = job == ImportLoadFromDrive;
    // A job that ended without closing the dialog itself did not finish.
    if (!closedByJob && !cancelled && errors.isEmpty())
        errors << tr("The transfer ended before it was complete.");
    const bool completed = !cancelled && errors.isEmpty();
    // Errors take precedence: a run that was both cancelled and failed shows only the error
    // message.
    if (!errors.isEmpty()) {
        VxPrompt::instance().message(dialog ? dialog->parentWidget() : nullptr, QMessageBox::Warning, tr("Error"),
                                     (load ? tr("Load from Drive of %1 failed; the shown parameter set is "
                                                "incomplete.")
                                           : tr("Load to Drive of %1 failed; the drive holds part of the "
                                                "parameter set."))
                                             .arg(unitName)
                                         + QLatin1Char('\n') + errors.join(QLatin1Char('\n')));
    } else if (cancelled) {
        VxPrompt::instance().message(dialog ? dialog->parentWidget() : nullptr, QMessageBox::Information,
                                     tr("Information"),
                                     load ? tr("Load from Drive of %1 was cancelled; the shown parameter set "
                                               "is incomplete.")
                                                .arg(unitName)
                                          : tr("Load to Drive of %1 was cancelled; the drive holds part of the "
                                               "parameter set.")
                                                .arg(unitName));
    }
    emit transferEnded(completed);
}

bool ParameterTransfer::waitForEnd(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Spins short 20 ms event loops so that the finished signal and jobEnded can run and clear
    // worker; returns true once no job is left. With ms 0 the loop does not run and it reports the
    // current state.
    while (worker && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !worker;
}
