#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class Parameters;
class ProgressBar;
class TreeModel;
class VxCommModbusMaster;
class importfileThread;

// One whole-set transfer of a unit (Load from Drive or Load to Drive): the
// drive job under the wait dialog. Cancel closes the dialog at once, but the
// page's drive buttons, Save, New and Open stay off until the job has really
// ended; a cancelled or failed transfer is then reported.
class ParameterTransfer : public QObject
{
    Q_OBJECT
public:
    ParameterTransfer(Parameters *page, ProgressBar *dialog, QObject *parent = nullptr);
    ~ParameterTransfer() override;

    // Starts job (ImportLoadFromDrive or ImportLoadToDrive) and shows the wait
    // dialog until the job closes it or the engineer cancels. False when a
    // transfer still runs or the arguments name no unit.
    bool run(int job, VxCommModbusMaster *master, int unitId, TreeModel *model, const QStringList &unitInfo,
             bool continueOnFault, bool onlyChanged);
    bool isRunning() const { return worker != nullptr; }
    // Waits up to ms for a running job to end (its end is handled meanwhile).
    bool waitForEnd(int ms);

signals:
    // The job has ended; completed is false when it was cancelled or failed.
    void transferEnded(bool completed);
    // The job is made and about to start: a last chance to connect to it.
    void jobCreated(importfileThread *worker);

private:
    void closeDialog();
    void jobEnded();

    QPointer<Parameters> page;
    QPointer<ProgressBar> dialog;
    importfileThread *worker = nullptr;
    int job = 0;
    QString unitName;
    bool cancelled = false;
    bool closedByJob = false;
    QStringList errors;
};
