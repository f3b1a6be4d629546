// What the parameter page's buttons, help arrow and tree do: drive transfer
// and compare requests, Min/Max, the expand state kept in the unit's model,
// the hidden rows and the drive buttons during a recording.
#include "Parameters.h"

#include "TreeModel.h"
#include "VXButton.h"

#include <QCheckBox>
#include <QDebug>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <iterator>
#include <QTableWidget>
#include <QTreeView>

// Handles the parameter page's buttons, help arrow, tree and selection tables. Each "pressed" slot
// only swaps in a pressed icon. The matching clicked or released slot restores the icon, commits
// any open in-place editor and emits its request with the page's current model and unit info.
// Whole-tree expand and collapse run through wholeTree, which sets viewUpdating so the view's own
// reports are not written into the model. restoreTreeExapandCollapseSet replays the model's flag
// and its list of exceptions. The selection helpers choose the visible panel and grey or recolour
// the file-action captions.
void Parameters::showParametersTab()
{
    // Index 1 is the tab shown; with fewer than two tabs nothing changes, and a tab already
    // current is not set again.
    if (host.tabs && host.tabs->count() > 1 && host.tabs->currentIndex() != 1)
        host.tabs->setCurrentIndex(1);
}

void Parameters::vxUISlotImportBtnPressed()
{
    // Only the icon changes on press; the clicked slot puts the default icon back.
    importButton->setIcon(QIcon(QStringLiteral(":/LoadFromDrive_pressed.png")));
}

void Parameters::vxUISlotExportBtnPressed()
{
    exportButton->setIcon(QIcon(QStringLiteral(":/LoadToDrive_pressed.png")));
}

void Parameters::vxUISlotNewBtnPressed()
{
    newButton->setIcon(QIcon(QStringLiteral(":/new_pressed.png")));
}

void Parameters::vxUISlotOpenBtnPressed()
{
    openButton->setIcon(QIcon(QStringLiteral(":/open_pressed.png")));
}

void Parameters::vxUISlotSaveBtnPressed()
{
    saveButton->setIcon(QIcon(QStringLiteral(":/save_pressed.png")));
}

void Parameters::vxUISlotPrintBtnPressed()
{
    printButton->setIcon(QIcon(QStringLiteral(":/print_pressed.png")));
}

void Parameters::vxUISlotComparePrmBtnPressed()
{
    compareButton->setIcon(QIcon(QStringLiteral(":/compareIcon_pressed.png")));
}

// The File menu reaches the two transfer slots directly; they act only
// while their button could be clicked (a shown unit, Load from Drive only for
// a linked one, no recording, no transfer under way).
void Parameters::vxUISlotImportBtnClicked()
{
    if (!pageTreeModel || !importButton->isEnabled())
        return;
    showParametersTab();
    importButton->setIcon(QIcon(QStringLiteral(":/LoadFromDrive_default.png")));
    // The typed value must be in the model before the job takes it over.
    commitOpenEditor();
    emit vxUISigImportBtnClicked(pageTreeModel, pageUnitInfo);
}

void Parameters::vxUISlotExportBtnClicked()
{
    if (!pageTreeModel || !exportButton->isEnabled())
        return;
    showParametersTab();
    exportButton->setIcon(QIcon(QStringLiteral(":/LoadToDrive_default.png")));
    commitOpenEditor();
    emit vxUISigExportBtnClicked(pageTreeModel, pageUnitInfo);
}

void Parameters::vxUISlotComparePrmBtnReleased()
{
    // Compare has no enabled check: every release restores the icon, commits the open editor and
    // asks for the compare screen.
    compareButton->setIcon(QIcon(QStringLiteral(":/compareIcon_default.png")));
    commitOpenEditor();
    emit vxUISigComparePrmScreenShow();
}

void Parameters::onLinkActivated(const QString &)
{
    // The link text is ignored; any activated link shows ftpWindow, if one is set.
    if (ftpWindow)
        ftpWindow->show();
}

void Parameters::parameterHelpDwnBtnPressed()
{
    // helpCollapsed toggles between 0 and 1: at 0 the body is hidden and the arrow turns up, at 1
    // the body is shown again with the down arrow.
    if (helpCollapsed == 0) {
        helpToggleButton->setIcon(QIcon(QStringLiteral(":/Panel_UpArrow.png")));
        helpBody->hide();
        helpCollapsed = 1;
    } else {
        helpToggleButton->setIcon(QIcon(QStringLiteral(":/Panel_DownArrow.png")));
        helpBody->show();
        helpCollapsed = 0;
    }
}

void Parameters::vxUISlotTmClicked(const QModelIndex &index)
{
    // A single click first passes through the two-step commit, then shows the clicked cell's
    // limits.
    vxUISlotDestroyPrevWid();
    refreshMinMax(index);
}

void Parameters::refreshMinMax(const QModelIndex &index)
{
    QStringList limits;
    // Limits are asked for only on a value column from SetA to SetD of the page's own model; any
    // other index leaves the list empty, and the labels fall back to a bare "Min " and "Max ".
    if (pageTreeModel && index.isValid() && index.model() == pageTreeModel
        && index.column() >= TreeModel::SetAColumn && index.column() <= TreeModel::SetDColumn)
        pageTreeModel->GetMinMax(index, limits);
    if (limits.size() >= 2) {
        minLabel->setText(QStringLiteral("Min ") + limits.at(0));
        maxLabel->setText(QStringLiteral("Max ") + limits.at(1));
    } else {
        minLabel->setText(QStringLiteral("Min "));
        maxLabel->setText(QStringLiteral("Max "));
    }
}

void Parameters::setExpandAllOffered(bool collapseOffered)
{
    // expandAllState is true while the button offers Collapse All, which means the tree was last
    // fully expanded.
    expandAllState = collapseOffered;
    if (collapseOffered) {
        expandAllButton->setIcon(QIcon(QStringLiteral(":/Minimize.png")));
        expandAllButton->setText(tr("Collapse All"));
        expandAllButton->setToolTip(tr("Collapses All Parameters"));
    } else {
        expandAllButton->setIcon(QIcon(QStringLiteral(":/Maximize.png")));
        expandAllButton->setText(tr("Expand All"));
        expandAllButton->setToolTip(tr("Expands All Parameters"));
    }
}

void Parameters::vxUIExpandAllClicked()
{
    if (!pageTreeModel)
        return;
    commitOpenEditor();
    // The click does the opposite of the last state. Example: with the state false, expand is
    // true, the button now offers Collapse All, the tree expands and the model's flag becomes
    // true.
    const bool expand = !expandAllState;
    setExpandAllOffered(expand);
    wholeTree(expand);
    pageTreeModel->setExpandcollapseFlag(expand);
}

// The view reports every item it opens or closes here; those reports are
// the page's own doing, not the engineer's.
void Parameters::wholeTree(bool expand)
{
    // The previous flag is restored rather than cleared, so a call nested inside a restore keeps
    // suppression on for its caller.
    const bool was = viewUpdating;
    viewUpdating = true;
    if (expand)
        treeView->expandAll();
    else
        treeView->collapseAll();
    viewUpdating = was;
}

void Parameters::resetExpandAllButton()
{
    setExpandAllOffered(false);
}

void Parameters::UpdateExpandedTreeState(const QModelIndex &index)
{
    // Only expansions made by the engineer reach the model; those made while viewUpdating is set,
    // and indices of another model, are ignored.
    if (!viewUpdating && pageTreeModel && index.model() == pageTreeModel)
        pageTreeModel->UpdateExpandedState(index, 0);
}

void Parameters::UpdateCollapsedTreeState(const QModelIndex &index)
{
    if (!viewUpdating && pageTreeModel && index.model() == pageTreeModel)
        pageTreeModel->UpdateCollapsedState(index, 0);
}

void Parameters::restoreTreeExapandCollapseSet()
{
    if (!pageTreeModel)
        return;
    // The list is read before the tree is reset. The whole tree goes to the model's flag, then
    // each listed index goes the opposite way. Example: flag true with two listed items gives
    // expandAll, then those two are collapsed.
    const bool expanded = pageTreeModel->ExpandCollapseFlag();
    qDebug() << "restoreTreeExapandCollapseSet expandcollapseflag" << (expanded ? "true" : "false");
    const QList<QModelIndex> exceptions = pageTreeModel->ExpandedCollapsedList(0);
    wholeTree(expanded);
    const bool was = viewUpdating;
    viewUpdating = true;
    for (const QModelIndex &index : exceptions) {
        // Entries that are no longer valid are skipped.
        if (!index.isValid())
            continue;
        if (expanded)
            treeView->collapse(index);
        else
            treeView->expand(index);
    }
    viewUpdating = was;
}

void Parameters::vxUISlotHideOprStatusTriplog(bool hide)
{
    if (!pageTreeModel)
        return;
    // Top-level rows 6 and 7 under the model's root are hidden or shown; a row at or past the row
    // count is skipped, so a shorter tree is left alone.
    const int rows = pageTreeModel->rowCount(QModelIndex());
    const QModelIndex root = pageTreeModel->RootIndex();
    for (int row : {6, 7}) {
        if (row < rows)
            treeView->setRowHidden(row, root, hide);
    }
}

void Parameters::vxUISlotDisableImpExpWid(bool isRecording)
{
    // The flag is stored before the drive buttons are reapplied and the settings are re-enabled;
    // it stays until the next call.
    recording = isRecording;
    applyDriveButtons();
    emit vxUISigEnableParamSettings();
}

// --- New's selection tables: leaving them and enabling their OK ---

void Parameters::greyFileActions()
{
    // Every caption is greyed whatever its button's state; restoreFileActions later recolours only
    // the captions whose button is enabled.
    for (QLabel *label : {newLabel, openLabel, saveLabel, printLabel, importLabel, exportLabel, compareLabel})
        setCaptionStyle(label, false);
    sendDirectlyBox->setStyleSheet(QStringLiteral("color:darkgray"));
}

void Parameters::restoreFileActions()
{
    // Each button is paired with its own caption, so a disabled button's caption stays grey.
    const QList<QPair<QPushButton *, QLabel *>> captions = {
        {newButton, newLabel}, {openButton, openLabel}, {saveButton, saveLabel}, {printButton, printLabel},
        {importButton, importLabel}, {exportButton, exportLabel}, {compareButton, compareLabel}};
    for (const auto &c : captions) {
        if (c.first->isEnabled())
            setCaptionStyle(c.second, true);
    }
    // A disabled send-directly box keeps the dark grey set by greyFileActions.
    if (sendDirectlyBox->isEnabled())
        sendDirectlyBox->setStyleSheet(QStringLiteral("color:#636363"));
}

void Parameters::showPanel(Panel panel)
{
    // Exactly one of three panels is visible: the CSV file table with its OK and Cancel, the size
    // table with its OK and Cancel, or the tree.
    const bool files = panel == Panel::CsvFiles;
    const bool sizes = panel == Panel::Sizes;
    csvFileTable->setVisible(files);
    csvOkButton->setVisible(files);
    csvCancelButton->setVisible(files);
    sizeTable->setVisible(sizes);
    sizeOkButton->setVisible(sizes);
    sizeCancelButton->setVisible(sizes);
    treeView->setVisible(panel == Panel::Tree);
}

void Parameters::leaveSelection()
{
    // Both cancel paths and a failed header read come back through here to re-enable the host's
    // button bar and return to the tree.
    if (host.buttonWid)
        host.buttonWid->setEnabled(true);
    restoreFileActions();
    emit vxUISigEnableParamSettings();
    showPanel(Panel::Tree);
}

void Parameters::vxUIcancelClicked()
{
    leaveSelection();
}

void Parameters::vxUIcancel1Clicked()
{
    // This cancel also empties csvFileList; vxUIcancelClicked leaves the list as it is.
    csvFileList.clear();
    leaveSelection();
}

void Parameters::vxUISlottableWidSingleClicked()
{
    // Any single click on the table enables OK; nothing in these slots disables it again.
    sizeOkButton->setEnabled(true);
}

void Parameters::vxUISlottableWid1SingleClicked()
{
    csvOkButton->setEnabled(true);
}

bool Parameters::buttonEnabled(int button) const
{
    // The index order is New, Open, Save, Print, Compare, Import, Export, unlike the caption order
    // elsewhere. An out-of-range index or a null button gives false. Example: 4 asks about
    // compareButton.
    const QPushButton *buttons[] = {newButton, openButton, saveButton, printButton,
                                    compareButton, importButton, exportButton};
    return button >= 0 && button < int(std::size(buttons)) && buttons[button] && buttons[button]->isEnabled();
}
