// The frame of the application view: texts, collapsing the unit pane, the
// File-menu enable states, the settings dialogs, the user level and the
// application-wide filter that checks a unit's "Option" source.

#include "TabWidget.h"

#include "CommSettings.h"
#include "Connect.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "CustomerData.h"
#include "FileExport.h"
#include "OscilloscopeWidget.h"
#include "Preferences.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

// Resets every visible text for the current language; the index argument is ignored. All six tab
// titles are set here, and the connect button reads Connect while connectVar is true and
// Disconnect otherwise.
void TabWidget::onLangTranslation(int)
{
    collapseButton->setToolTip(tr("Collapse"));
    expandButton->setToolTip(tr("Expand"));
    m_form->scanUnits->setText(tr("Scan Units"));
    m_form->addUnit->setText(tr("Add Unit"));
    const QString titles[TabCount] = {tr("Connect"), tr("Parameters"), tr("Oscilloscope"),
                                      tr("Status"), tr("Fault Logger"), tr("Logs")};
    for (int i = 0; i < TabCount; ++i)
        setTabText(i, titles[i]);
    for (int i = 0; i < TabCount; ++i)
        setTabToolTip(i, titles[i]);
    m_form->ltabWidget->setTabText(0, tr("Comm Log"));
    m_form->ltabWidget->setTabText(1, tr("Log History"));
    m_form->ltabWidget->setTabToolTip(0, tr("Current Fault Log"));
    m_form->ltabWidget->setTabToolTip(1, tr("Fault history"));
    m_form->ltabWidget->setFont(fonts.font9);
    m_form->scanUnits->setToolTip(tr("Scans the units automatically \n depending on configuration settings"));
    m_form->addUnit->setToolTip(tr("Opens window to provide unit details \n inorder to establish connection"));
    qDebug() << "connectVar" << (connectVar ? "true" : "false");
    moConnect->setConnectButtonText(connectVar ? tr("Connect") : tr("Disconnect"));
}

// Stores the language index and has the current page's tree model reload its labels from the
// record's description path; the tree is left as it is when there is no model or the record ends
// before UnitInfoCsvPath.
void TabWidget::vxUILanIndexChanged(int index)
{
    langIndex = uint(index);
    TreeModel *model = pageTreeModel();
    const QStringList info = pageUnitInfo();
    // The page's record may be short (a file unit without a description path).
    if (model && info.size() > UnitInfoCsvPath)
        model->changelang(info.at(UnitInfoCsvPath), langIndex);
}

// Hides the current tab's unit pane and shows its strip; the range check matters because unitPane
// and collapsedStrip return nullptr outside 0..TabCount-1 and the results are dereferenced.
void TabWidget::onColButClick()
{
    const int tab = currentIndex();
    if (tab < 0 || tab >= TabCount)
        return;
    m_form->unitPane(tab)->hide();
    m_form->collapsedStrip(tab)->show();
}

// The reverse of onColButClick, with the same range guard.
void TabWidget::onExpButClick()
{
    const int tab = currentIndex();
    if (tab < 0 || tab >= TabCount)
        return;
    m_form->unitPane(tab)->show();
    m_form->collapsedStrip(tab)->hide();
}

// Places the oscilloscope widget below the control bar in the Oscilloscope description pane, with
// 1-pixel margins.
void TabWidget::placeOscilloscopePane()
{
    m_form->verticalLayout_3->addWidget(moOscilloscope);
    m_form->verticalLayout_3->setContentsMargins(1, 1, 1, 1);
    moOscilloscope->show();
}

void TabWidget::onRaiseWidget()
{
    raiseComparison();
    moOscilloscope->onRaiseWidget();
}

// Mirrors the current page's buttons 0..6 onto the seven File-menu actions in order: new, open,
// save, print, compare, LFD, LTD.
void TabWidget::vxUISlotEnableParamSettings()
{
    emit newAction(pageButtonEnabled(0));
    emit openAction(pageButtonEnabled(1));
    emit saveAction(pageButtonEnabled(2));
    emit printAction(pageButtonEnabled(3));
    emit compareAction(pageButtonEnabled(4));
    emit LFDAction(pageButtonEnabled(5));
    emit LTDAction(pageButtonEnabled(6));
}

void TabWidget::vxUISlotEnableCtrlSettings(bool enable)
{
    moCtrlPanel->setEnabled(enable);
}

void TabWidget::vxUISlotCustomerDataSelected()
{
    moCustomerData->saveCurrentValues();
}

void TabWidget::vxUISlotCommSettingsSelected()
{
    moCommSettings->show();
}

void TabWidget::vxUISlotPreferencesSelected()
{
    moPreferences->show();
}

// Reads retry count and delay once, then applies both to each listed master.
void TabWidget::vxUISlotCommOkClicked()
{
    const int retries = int(moCommSettings->RetryCount());
    const int delay = int(moCommSettings->MessageDelay());
    // A master that serves several units of one line is set once; each under
    // its lock, as a running job may be in the middle of a request.
    for (VxCommModbusMaster *m : listedMasters()) {
        m->VxCommLock();
        m->VxCommSetNoOfRetries(retries);
        m->VxCommSetDelay(delay);
        m->VxCommUnlock();
    }
}

// Rebuilds the export unit list for the chosen mode; it is cleared first so units of the previous
// mode never remain, and a mode outside 0..InterfaceCount-1 leaves it empty.
void TabWidget::vxUISlotFileExportModeComboChanged(int)
{
    qDebug() << "vxUISlotFileExportModeComboChanged";
    moFileExport->ClearUnits();
    const int mode = moFileExport->ModeIndex();
    if (mode < 0 || mode >= InterfaceCount)
        return;
    for (const UnitInfo &info : qAsConst(units[mode].unitInfoList))
        moFileExport->AddUnit(info.value(UnitInfoDisplayName));
}

// Only role indices 0 and 1 are accepted and become levels 1 and 2 for the page and the
// oscilloscope; any other index changes nothing.
void TabWidget::setUserRole(int roleIndex)
{
    if (roleIndex != 0 && roleIndex != 1)
        return;
    pageSetUserLevel(roleIndex + 1);
    moOscilloscope->vxOscResetPebb(roleIndex + 1);
}

// Recording is reported whenever the oscilloscope is not idle.
bool TabWidget::isOscRecording() const
{
    return !moOscilloscope->oscIdle;
}

// A press on either control-panel combo, while a unit is selected, reuses a finished cached result
// for that unit or else starts a check. The event is always passed on, so the combo still opens.
bool TabWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && !selectedUnitInfo.isEmpty()) {
        Ui_CtrlPanelFrame *strip = moCtrlPanel->form();
        if (watched == strip->referenceComboBox || watched == strip->runStopComboBox) {
            const int u = selectedUnitInfo.value(UnitInfoUnitId).toInt();
            const auto it = optionCheckCache.constFind(u);
            if (it != optionCheckCache.constEnd() && it->checkDone) {
                setOptionItemsEnabled(it->optionAvailable);
            } else {
                // The selected unit may have gone since it was chosen: then
                // there is nothing to check.
                const UnitRef ref = selectedUnit();
                if (ref.isValid() && masterAt(ref) && controlModuleAt(ref))
                    startOptionCheck(ref, u);
            }
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// Creates the import worker for this unit, keeps it in importThread, and sends both its error and
// option-found signals to finishOptionCheck with a copy of the unit's record taken now.
void TabWidget::startOptionCheck(const UnitRef &ref, int unitId)
{
    ControlModule *module = controlModuleAt(ref);
    markPanelUsed(module);
    auto *worker = new importfileThread(masterAt(ref), unitId, module, ImportReferenceSource, 3, false);
    importThread = worker;
    // The result belongs to the unit the check was started for, whichever is
    // selected when it arrives.
    const UnitInfo tested = units[ref.iface].unitInfoList.at(ref.index);
    connect(worker, &importfileThread::ImportThreadSigErrorMsg, this,
            [this, tested](const QString &title, const QString &text) { finishOptionCheck(tested, title, text); });
    connect(worker, &importfileThread::OptionFoundSignal, this,
            [this, tested](const QString &title, const QString &text) { finishOptionCheck(tested, title, text); });
    startWorker(worker);
}

// Credits the result to whichever unit is selected when it arrives; without a selection nothing is
// recorded.
void TabWidget::onOptionCheckResult(QString title, QString)
{
    if (!selectedUnitInfo.isEmpty())
        recordOptionCheck(selectedUnitInfo.value(UnitInfoUnitId).toInt(), title);
}

// Marks the unit's check done; the option counts as available only for the exact title Ok, so any
// other title, including an error, counts as unavailable. The combos change only if that unit is
// still selected.
void TabWidget::recordOptionCheck(int unitId, const QString &title)
{
    OptionCheckEntry &entry = optionCheckCache[unitId];
    entry.checkDone = true;
    entry.optionAvailable = title == QLatin1String("Ok");
    if (!selectedUnitInfo.isEmpty() && selectedUnitInfo.value(UnitInfoUnitId).toInt() == unitId)
        setOptionItemsEnabled(entry.optionAvailable);
}

// Applies the same state to the reference-source and run-source items, both with argument 3.
void TabWidget::setOptionItemsEnabled(bool enabled)
{
    moCtrlPanel->setRefSourceItemEnabled(enabled, 3);
    moCtrlPanel->setRunSourceItemEnabled(enabled, 3);
}
