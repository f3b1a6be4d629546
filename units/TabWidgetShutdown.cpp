// Closing the controller at exit: the refusals, the settings written, the
// workers detached and waited for, the final control sources sent and every
// unit taken down in interface order.

#include "TabWidget.h"

#include "Connect.h"
#include "ControlBox.h"
#include "ControlModule.h"
#include "OscilloscopeWidget.h"
#include "ParameterTransfer.h"
#include "Parameters.h"
#include "Preferences.h"
#include "SettingsFile.h"
#include "StatusPages.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "importfileThread.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTreeView>

namespace {

// Bounds of the waits at exit; a drive that stopped answering costs at most
// its time-outs and retries per request.
constexpr unsigned long kPollerWaitMs = 10000;
constexpr unsigned long kWorkerWaitMs = 30000;

} // namespace

bool TabWidget::askRunningMotorsOnExit(bool *confirmed)
{
    *confirmed = false;
    // A unit driven from the panel whose sources are still on COM: its motor
    // may run when the program leaves it.
    bool needed = false;
    for (int iface = 0; iface < InterfaceCount && !needed; ++iface) {
        const InterfaceUnits &u = units[iface];
        for (int i = 0; i < u.unitInfoList.size() && !needed; ++i) {
            const ControlModule *m = u.controlModList.value(i);
            needed = m && m->panelUsed && u.unitInfoList.at(i).value(UnitInfoLinkStatus) == QLatin1String("connect")
                     && (m->refSource == ControlModule::SourceCom || m->runSource == ControlModule::SourceCom);
        }
    }
    if (!needed)
        return true;
    moControlBox->questionAsked = true;
    moControlBox->exec();
    *confirmed = moControlBox->okClicked;
    return moControlBox->okClicked;
}

void TabWidget::detachWorkers()
{
    for (importfileThread *w : qAsConst(garbageThreadList)) {
        w->deviceRemoved();
        disconnect(w, nullptr, this, nullptr);
        w->setKeepRunning(false);
    }
}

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

void TabWidget::removeAllUnitsOnExit()
{
    // Nothing may show a model that is about to go.
    moParameters->clearTreeModel();
    moStatus->SetTreeModel(nullptr);
    moFaultLogger->SetTreeModel(nullptr);
    for (int iface = 0; iface < InterfaceCount; ++iface) {
        while (!units[iface].unitInfoList.isEmpty()) {
            UnitObjects unit = takeUnit(iface, 0);
            disposeUnit(unit);
        }
    }
    while (!moUnitTreeFrame->fileUnitInfoList().isEmpty())
        delete moUnitTreeFrame->takeUnit(UnitTreeFrame::FileList, 0);
    moConnect->setUnitDetailsVisible(false);
    moUnitTreeFrame->fileView()->clearSelection();
}

bool TabWidget::closeFunction()
{
    qDebug() << "------------->closeFunction()";
    if (isOscRecording()) {
        infoBox(tr("Error"), tr("Oscilloscope Record in Progress.Please stop before Exit"));
        return false;
    }
    moControlBox->questionAsked = false;
    bool confirmed = false;
    if (!askRunningMotorsOnExit(&confirmed))
        return false;

    for (QWidget *view : {moOscilloscope->mpPebbView.data(), moOscilloscope->mpPebbViewFile.data()})
        if (view && view->isEnabled())
            view->close();

    // The writer reports its own failure and keeps the old file.
    if (moPreferences->IsAutoSaveOnExit())
        writeSettingsFile(settingsRecordForExit());

    detachWorkers();
    stopPagePollers(kPollerWaitMs);
    // Only a choice confirmed in this close is sent.
    if (confirmed)
        sendFinalControlCommands(moControlBox->referenceSourceCode(), moControlBox->runStopSourceCode());
    // Every worker, also those of no unit (a transfer, an add), ends before
    // the links close.
    if (moTransfer)
        moTransfer->waitForEnd(int(kWorkerWaitMs));
    waitForWorkers(kWorkerWaitMs);
    removeAllUnitsOnExit();
    return true;
}
