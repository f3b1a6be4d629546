// The oscilloscope page's PEBB side: the two PEBB views, the "Pebb View"
// switch, the PEBB confirm with its count query, the PEBB unit across unit
// changes and recording starts, and the resets of the page.

#include "OscilloscopeWidget.h"

#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "PebbView.h"
#include "PlotAdapter.h"
#include "SaveData.h"
#include "TreeView.h"
#include "VxPrompt.h"
#include "OscilloscopeForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

// Keeps two PEBB views, a live one and a file-mode one for a loaded recording, wires both to this
// page and copies their mode, unit, names and trees into print sources through updatePebbPrint.
// The PEBB unit is pebbInterface, an index into kInterfaces that matches the mode combo and
// treeSide index, plus pebbUnitIndex, with -1 in both meaning none. vxSlotPebbConfirm is where
// they get a chosen unit: it queries the PEBB count, reads the unit's CSV and builds the trees.
// vxOscPebbRecordStart later checks that confirm and sizes the buffers, while the checkbox, unit
// changes and resets drop PEBB graphs and keys through vxOscClearPebbGraphs.
const char *const kInterfaces[3] = {"RS232", "RS485", "TCPIP"};

// Used as the predicate for both graph removal and the remove_if on selected keys; "PEBB:3:7"
// matches, "PEBBX:1" does not.
bool isPebbKey(const QString &key)
{
    return key.section(QLatin1Char(':'), 0, 0) == QLatin1String("PEBB");
}

} // namespace

// Destroys a view when its owning pointer is reset or goes out of scope.
void OscilloscopeWidget::PebbViewDeleter::operator()(PebbView *view) const
{
    delete view;
}

// ------------------------------------------------------------------ the views

void OscilloscopeWidget::vxOscCreatePebbViews()
{
    using W = OscilloscopeWidget;
    // reset deletes any views made earlier; mpPebbView and mpPebbViewFile are plain aliases, valid
    // only while these owners hold the same objects.
    livePebbView.reset(new PebbView);
    filePebbView.reset(new PebbView);
    filePebbView->setFileMode();
    mpPebbView = livePebbView.get();
    mpPebbViewFile = filePebbView.get();

    // Both views share these connections; the slots tell the views apart by sender().
    for (PebbView *view : {livePebbView.get(), filePebbView.get()}) {
        connect(this, &W::langTranslation, view, &PebbView::onLangTranslation);
        connect(view, &PebbView::bringAppToForeGround, this, &W::bringAppToForeGround);
        connect(view, &PebbView::vxUISigPEBBSignalSelected, this, &W::vxUISlotPEBBSignalSelected);
        connect(view, &PebbView::vxUISigPEBBSignalRemoved, this, &W::vxUISlotPEBBSignalRemoved);
        connect(view, &PebbView::vxUISigPEBBSignalColorChanged, this, &W::vxUISlotPEBBSignalColorChanged);
        connect(view, &PebbView::vxUISigPebbMinMaxChange, this, &W::vxUISlotPebbMinMaxChange);
        connect(view, &PebbView::vxUISigViewChanged, this, &W::updatePebbPrint);
    }
    PebbView *live = livePebbView.get();
    // Only the live view confirms a unit and refills its unit list on a mode change.
    connect(live, &PebbView::vxSigConfirmClicked, this, &W::vxSlotPebbConfirm);
    connect(live->modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &W::vxUISlotUpdatePebbInfo);
    connect(this, &W::vxUISigWidgetStatus, live, &PebbView::vxUISlotWidgetStatus);
    // Type and build labels update only when both lists arrive; the values always pass through.
    connect(this, &W::vxOscSigLivePebbValues, live,
            [live](const QStringList &types, const QStringList &builds, const QList<QStringList> &values) {
                if (!types.isEmpty() && !builds.isEmpty())
                    live->vxOscUIUpdateVSD(types, builds);
                live->vxUIUpdatePebbValues(values);
            });

    // The switch: the first receiver clears, the second follows with the button.
    connect(mpPebbViewCheckBox, &QCheckBox::clicked, this, &W::ClearPebb);
    // Qt calls slots in the order they were connected, so ClearPebb has already run when this one
    // follows.
    connect(mpPebbViewCheckBox, &QCheckBox::clicked, this, &W::vxUISlotPEBBChkClicked);
    // Fills both print sources once so they hold the views' initial state.
    updatePebbPrint();
}

void OscilloscopeWidget::updatePebbPrint()
{
    // The print sources take the views' current texts and models; a missing view leaves its source
    // as it was.
    const auto fill = [](PebbPrintSource &source, const PebbView *view) {
        source.modeText = view->modeCombo->currentText();
        source.unitText = view->unitCombo->currentText();
        source.names = view->parameterModel;
        source.trees.clear();
        for (TreeView *tree : view->treeList)
            source.trees.append(tree->pebbModel);
    };
    if (livePebbView)
        fill(livePebbPrint, livePebbView.get());
    if (filePebbView)
        fill(filePebbPrint, filePebbView.get());
}

void OscilloscopeWidget::vxOscShowFilePebbs()
{
    PebbView *view = filePebbView.get();
    const Loadparameters *loader = mpLoadparameters;
    // Nothing happens without the file view or a loaded recording.
    if (!view || !loader)
        return;
    // The trees came with the read, one per PEBB line; labels go only to
    // trees that exist.
    const int count = loader->LoadedUnitCount();
    const int trees = view->treeList.size();
    if (count != trees)
        qWarning() << "Loaded recording names" << count << "PEBBs, the file PEBB view holds" << trees << "trees";
    {
        // The blocker keeps the clear and addItem from emitting index changes.
        const QSignalBlocker blocker(view->unitCombo);
        view->unitCombo->clear();
        view->unitCombo->addItem(loader->CurrentUnitName());
    }
    // The label shows the tree count, not the loaded count, so it matches what the view draws.
    view->pebbCountLabel->setText(QString::number(trees));
    QStringList types, builds;
    // With 3 PEBBs loaded but 2 trees, only two type and build pairs are passed.
    for (int i = 0; i < qMin(count, trees); ++i) {
        types << loader->UnitHeaderField1(i);
        builds << loader->UnitHeaderField2(i);
    }
    view->vxOscUIUpdateVSD(types, builds);
    updatePebbPrint();
}

void OscilloscopeWidget::vxOscClearFilePebbs()
{
    if (!filePebbView)
        return;
    filePebbView->vxUIClearTrees();
    // Blocked as in vxOscShowFilePebbs, so emptying the combo emits no index change.
    const QSignalBlocker blocker(filePebbView->unitCombo);
    filePebbView->unitCombo->clear();
    updatePebbPrint();
}

// ------------------------------------------------------------ the PEBB unit

OscUnitDev *OscilloscopeWidget::vxOscPebbDevice() const
{
    // Guards the kInterfaces lookup; -1 (no PEBB unit) gives nullptr.
    if (pebbInterface < 0 || pebbInterface > 2)
        return nullptr;
    return vxOscDeviceAt(QLatin1String(kInterfaces[pebbInterface]), pebbUnitIndex);
}

void OscilloscopeWidget::vxOscClearPebbGraphs()
{
    if (livePebbView) {
        livePebbView->vxUIClearTrees();
        livePebbView->isConfigured = false;
    }
    if (OscUnitDev *device = vxOscPebbDevice())
        device->clearPebbLists();
    // PEBB keys go whatever the PEBB unit: a key left behind by a unit that
    // is no longer the PEBB unit would otherwise stay without its owner.
    const QStringList keys = analogGraphList;
    // Iterates over a copy, since each removal shortens analogGraphList.
    for (const QString &key : keys)
        if (isPebbKey(key))
            vxOscRemoveAnalogGraph(key);
    // Erase-remove strips PEBB keys from every unit on all three interfaces, not only the PEBB
    // unit.
    for (int iface = 0; iface < 3; ++iface)
        for (OscUnitDev *device : *treeSide(iface).devices)
            device->selectedAnalogKeys.erase(std::remove_if(device->selectedAnalogKeys.begin(),
                                                            device->selectedAnalogKeys.end(), isPebbKey),
                                             device->selectedAnalogKeys.end());
    // Whatever analog graphs remain are live ones, so recording graphs start after them.
    fileGraphOffset = analogGraphList.size();
}

// Closes both views, drops PEBB graphs and forgets the unit; clearing isConfirmed makes the next
// recording start ask again. userLevel is only logged.
void OscilloscopeWidget::vxOscResetPebb(int userLevel)
{
    qDebug() << "vxOscResetPebb" << userLevel;
    livePebbView->close();
    filePebbView->close();
    vxOscClearPebbGraphs();
    pebbInterface = -1;
    pebbUnitIndex = -1;
    livePebbView->isConfirmed = false;
}

void OscilloscopeWidget::vxOscPebbUnitsChanged(bool pebbUnitWent)
{
    // When the PEBB unit itself left, its trees, flags and count are dropped; the combo is
    // refilled either way while the switch is on.
    if (pebbUnitWent) {
        livePebbView->vxUIClearTrees();
        livePebbView->isConfigured = false;
        livePebbView->isConfirmed = false;
        pebbNum = 0;
    }
    if (mpPebbViewCheckBox->isChecked())
        vxUISlotPEBBChkClicked();
}

// ------------------------------------------------------------------ the switch

void OscilloscopeWidget::ClearPebb()
{
    // Only unchecking the switch clears anything.
    if (mpPebbViewCheckBox->isChecked())
        return;
    if (!fileLoaded) {
        vxOscClearPebbGraphs();
        // pebbCleared makes the next confirm count as neither unchanged nor changed, so it always
        // rebuilds.
        pebbCleared = true;
        if (livePebbView->isEnabled())
            livePebbView->close();
    } else if (filePebbView->isEnabled()) {
        filePebbView->close();
    }
}

void OscilloscopeWidget::vxUISlotPEBBChkClicked()
{
    if (!mpPebbViewCheckBox->isChecked()) {
        mpPebbBtn->setEnabled(false);
        return;
    }
    mpPebbBtn->setEnabled(true);
    // An empty mode combo gives -1, which falls back to the first interface.
    const int mode = livePebbView->modeCombo->currentIndex();
    refillPebbUnits(mode < 0 ? 0 : mode);
    // Confirm is possible only when the view is unlocked and lists at least one unit.
    livePebbView->confirmButton->setEnabled(!livePebbView->isLocked() && livePebbView->unitCombo->count() > 0);
    // The PEBB unit itself changes only by a confirm.
}

void OscilloscopeWidget::vxUISlotUpdatePebbInfo(int modeIndex)
{
    qDebug() << "vxUISlotUpdatePebbInfo" << modeIndex;
    refillPebbUnits(modeIndex);
}

void OscilloscopeWidget::refillPebbUnits(int modeIndex)
{
    QComboBox *combo = livePebbView->unitCombo;
    // The PEBB unit stays chosen when its interface is shown, also after an
    // earlier unit left; otherwise the position shown before.
    int kept = combo->currentIndex() < 0 ? 0 : combo->currentIndex();
    if (modeIndex == pebbInterface && vxOscPebbDevice())
        kept = pebbUnitIndex;
    combo->clear();
    if (modeIndex >= 0 && modeIndex < 3) {
        for (OscUnitDev *device : *treeSide(modeIndex).devices) {
            // The unit's second info field is its display name; value() gives an empty string when
            // it is missing.
            const QString name = device->unitInfo.value(1);
            if (modeIndex == 0)
                qDebug() << "PEBB unit choice:" << name;
            combo->addItem(name);
        }
    }
    combo->setCurrentIndex(combo->count() > kept ? kept : 0);
    updatePebbPrint();
}

// ---------------------------------------------------------------- the confirm

void OscilloscopeWidget::vxSlotPebbConfirm()
{
    PebbView *view = livePebbView.get();
    if (!oscIdle || view->isLocked()) {
        // The sampling worker reads the PEBB unit's lists while it records.
        qDebug() << "PEBB confirm refused: a recording runs";
        return;
    }
    const int mode = view->modeCombo->currentIndex();
    const int unit = view->unitCombo->currentIndex();
    view->isConfigured = false;
    view->isConfirmed = true;

    // Same mode and unit with no clear between is unchanged; a different choice after an earlier
    // confirm is changed; after a clear both are false. previous keeps the old count for the
    // same-configuration test below.
    const bool unchanged = !pebbCleared && pebbInterface == mode && pebbUnitIndex == unit;
    const bool changed = !pebbCleared && !unchanged;
    const int previous = unchanged ? pebbNum : -1;
    if (!unchanged)
        vxOscClearPebbGraphs();
    // With the switch off, the graphs are cleared but the PEBB unit fields keep their old values.
    if (!mpPebbViewCheckBox->isChecked())
        return;

    const auto setPebbFile = [this](bool on) {
        if (saveDataDialog)
            saveDataDialog->pebbFile = on;
    };
    // An empty unit list gives -1; answering Yes resets pebbNum only when a different unit had
    // been confirmed before.
    if (unit < 0) {
        pebbInterface = -1;
        pebbUnitIndex = -1;
        const auto answer = VxPrompt::instance().message(
            nullptr, QMessageBox::Question, tr("Information"),
            tr("PEBB configuration not done.\n Do you want to continue recording?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes && changed)
            pebbNum = 0;
        return;
    }
    // QList::value returns nullptr for an index past the list, so a stale choice lands in the next
    // branch.
    OscUnitDev *device = mode >= 0 && mode < 3 ? treeSide(mode).devices->value(unit) : nullptr;
    pebbNum = 0;
    if (!device) {
        // The choice names no listed unit: no PEBB unit and no query.
        pebbInterface = -1;
        pebbUnitIndex = -1;
        setPebbFile(false);
        return;
    }
    pebbInterface = mode;
    pebbUnitIndex = unit;

    // The count comes back as the return value of the signal's connected slot; negative means the
    // read failed.
    const int n = emit vxUIGetPebbNum(mode, unit);
    if (n < 0) {
        qDebug() << "PEBB count of" << kInterfaces[mode] << unit << "could not be read";
        setPebbFile(false);
        if (unchanged)
            vxOscClearPebbGraphs();
        return;
    }
    // A count of 0 skips the register check and ends below with PEBB saving off.
    if (n > 0 && !device->pebbCountFits(n)) {
        qWarning() << "PEBB count" << n << "of" << kInterfaces[mode] << unit
                   << "puts PEBB registers outside 40001..49999: refused";
        setPebbFile(false);
        if (unchanged)
            vxOscClearPebbGraphs();
        return;
    }
    device->setPebbCount(n);
    pebbNum = n;
    if (n == 0) {
        setPebbFile(false);
        if (unchanged)
            vxOscClearPebbGraphs();
        return;
    }
    // Example: unit RS485/0 confirmed again, count still 4 and 4 trees with names present, so
    // nothing is rebuilt.
    if (unchanged && n == previous && view->treeList.size() == n && view->parameterModel->rowCount() > 0) {
        // The same configuration: the trees and their selections stay.
        view->isConfigured = true;
        setPebbFile(true);
        return;
    }

    // Old graphs and keys go before the new trees are built.
    vxOscClearPebbGraphs();
    // A failed CSV read turns PEBB off on the device and zeroes the count.
    if (!device->readPebbCsv()) {
        device->setPebbEnabled(false);
        pebbNum = 0;
        setPebbFile(false);
        return;
    }
    QStringList pebbs, names;
    QList<QList<QStringList>> rows;
    device->pebbDisplayValues(pebbs, names, rows);
    view->vxUISlotConstructPEBBTree(pebbs, names, rows);
    view->pebbCountLabel->setText(QString::number(device->pebbCount()));
    // A build with too few trees or no names counts as incomplete; pebbCleared then forces a full
    // rebuild on the next confirm.
    const bool complete = view->treeList.size() == n && view->parameterModel->rowCount() > 0;
    view->isConfigured = complete;
    pebbCleared = !complete;
    setPebbFile(complete);
    updatePebbPrint();
}

// ------------------------------------------------------------ recording start

bool OscilloscopeWidget::vxOscPebbRecordStart()
{
    // With the switch off, recording starts without PEBB.
    if (!mpPebbViewCheckBox->isChecked())
        return true;
    OscUnitDev *device = vxOscPebbDevice();
    // No unit or no confirm: PEBB graphs go and the user decides whether to record without them.
    if (!device || !livePebbView->isConfirmed) {
        pebbInterface = -1;
        pebbUnitIndex = -1;
        vxOscClearPebbGraphs();
        const auto answer = VxPrompt::instance().message(
            nullptr, QMessageBox::Question, tr("Information"),
            tr("PEBB configuration not done.\n Do you want to continue recording?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        return answer == QMessageBox::Yes;
    }
    // Only a configured unit with a positive count saves a PEBB file and gets its buffers;
    // otherwise its graphs are dropped and recording goes on.
    if (livePebbView->isConfigured && device->pebbCount() > 0) {
        savePebbFile = true;
        if (saveDataDialog)
            saveDataDialog->pebbFile = true;
        PebbResize();
    } else {
        vxOscClearPebbGraphs();
    }
    return true;
}

void OscilloscopeWidget::PebbResize()
{
    qDebug() << "PebbResize";
    OscUnitDev *device = vxOscPebbDevice();
    // Nothing is enabled or resized without a PEBB unit with a positive count.
    if (!device || device->pebbCount() <= 0)
        return;
    device->setPebbEnabled(true);
    device->resizePebbBuffers();
}

// -------------------------------------------------------------------- resets

void OscilloscopeWidget::vxOscResetLegends()
{
    vxOscClearFileView();
    for (int iface = 0; iface < 3; ++iface) {
        const TreeSide s = treeSide(iface);
        // A unit still listed leaves through the removal, which keeps every
        // list in step; its device stays with its owner.
        while (!s.devices->isEmpty()) {
            OscUnitDev *device = s.devices->last();
            const int before = s.devices->size();
            vxOscRemoveUnit(device->unitInfo, before - 1);
            // If the removal did not shrink the list, the last entry and its flag are dropped here
            // so the loop ends.
            if (s.devices->size() == before) {
                s.devices->removeLast();
                s.flags->remove(s.flags->size() - 1);
            }
        }
        s.model->removeRows(0, s.model->rowCount());
        setLegendHeaders(s.model, 0);
        s.flags->clear();
    }

    // The live graphs and their labels; the cursor texts and the zero line stay.
    for (QCPItemText *label : qAsConst(analogLabelItems))
        mpAnalogPlot->removeItem(label);
    for (QCPItemText *label : qAsConst(digitalLabelItems))
        mpDigitalPlot->removeItem(label);
    analogLabelItems.clear();
    digitalLabelItems.clear();
    recountLiveGraphs();
    // Graphs go from the highest index down so lower indices stay valid; each live analog graph
    // sits at the same index in the analog and overview plots.
    for (int g = liveAnalogGraphCount - 1; g >= 0; --g) {
        for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot})
            if (QCPGraph *graph = VxPlot::graphAt(plot, g))
                plot->removeGraph(graph);
    }
    for (int g = liveDigitalGraphCount - 1; g >= 0; --g)
        if (QCPGraph *graph = VxPlot::graphAt(mpDigitalPlot, g))
            mpDigitalPlot->removeGraph(graph);
    analogGraphList.clear();
    analogRangeList.clear();
    analogSeries.clear();
    digitalGraphList.clear();
    digitalLaneNameList.clear();
    // Counted again so the live counts read zero after the removal.
    recountLiveGraphs();
    fileGraphOffset = 0;
    // Surplus graphs are trimmed only when no recording is shown, since a recording's graphs
    // follow the live ones.
    if (!fileLoaded)
        vxOscRemoveSurplusGraphs();

    yAxisSignalList.clear();
    yAxisSignalPos = -1;
    setYAxisUnit(-1, -1);
    ui->speedComboBox->clear();

    VxPlot::replot(mpDigitalPlot);
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
    livePebbView->vxUIClearTrees();
    livePebbView->isConfigured = false;
}
