// The oscilloscope page's unit trees: the unit-list frame's wiring, the rows
// of a unit that joins or leaves, folding and filtering the lists, and the
// unit rows' colour and texts after a status change or a new language.

#include "OscilloscopeWidget.h"

#include "OscUnitDev.h"
#include "OscUnitTreeFrame.h"
#include "ConditionalTrigger.h"
#include "LevelTrigger.h"
#include "OscilloscopeForm.h"
#include "TriggerSettings.h"
#include "TriggerValue.h"
#include "VXButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const char *const kWords[3] = {"RS232", "RS485", "TCPIP"};

QStandardItem *emptyItem()
{
    return new QStandardItem;
}

} // namespace

// The match is exact and case-sensitive against kWords: "RS485" gives 1, "rs485" gives -1. No word
// leads to index 3, so the file side is never reached through a word.
int OscilloscopeWidget::interfaceIndex(const QString &word)
{
    for (int i = 0; i < 3; ++i)
        if (word == QLatin1String(kWords[i]))
            return i;
    return -1;
}

// Gathers one interface's list, model, view, selection flags and frame widgets, so the rest of the
// page works on a single index. Index 3, the file side, gets no word and no device list, so
// callers guard with s.iface before touching s.devices. Any other index, including -1 from
// interfaceIndex, leaves the side marked -1.
OscilloscopeWidget::TreeSide OscilloscopeWidget::treeSide(int iface)
{
    TreeSide s;
    // Without a frame, arrow, showBox and area keep their TreeSide defaults, and toggleTreeArea
    // and filterTree return early on them.
    Ui_OscUnitTreeFrame *f = mpOscUnitTreeFrame ? mpOscUnitTreeFrame->ui : nullptr;
    s.iface = iface;
    switch (iface) {
    case 0:
        s.word = QLatin1String(kWords[0]);
        s.devices = &rs232OscUnitDevList;
        s.model = mpRs232LegendModel;
        s.view = mpRs232LegendView;
        s.flags = &rs232SelectionFlags;
        if (f) {
            s.arrow = f->pushButton_osc_rs232;
            s.showBox = f->pushButton_osc_rs232All;
            s.area = f->widget_osc_rs232Exp;
        }
        break;
    case 1:
        s.word = QLatin1String(kWords[1]);
        s.devices = &rs485OscUnitDevList;
        s.model = mpRs485LegendModel;
        s.view = mpRs485LegendView;
        s.flags = &rs485SelectionFlags;
        if (f) {
            s.arrow = f->pushButton_osc_rs485;
            s.showBox = f->pushButton_osc_rs485All;
            s.area = f->widget_osc_rs485Exp;
        }
        break;
    case 2:
        s.word = QLatin1String(kWords[2]);
        s.devices = &tcpIpOscUnitDevList;
        s.model = mpTcpIpLegendModel;
        s.view = mpTcpIpLegendView;
        s.flags = &tcpIpSelectionFlags;
        if (f) {
            s.arrow = f->pushButton_osc_tcpIp;
            s.showBox = f->pushButton_osc_tcpIpAll;
            s.area = f->widget_osc_tcpIpExp;
        }
        break;
    case 3:
        s.model = mpFileLegendModel;
        s.view = mpFileLegendView;
        // The file side's flags come from a method call rather than a member, unlike the three
        // interface sides.
        s.flags = fileSelectionFlags();
        if (f) {
            s.arrow = f->pushButton_osc_uofile;
            s.showBox = f->pushButton_osc_fileAll;
            s.area = f->widget_osc_uofileExp;
        }
        break;
    default:
        s.iface = -1;
        break;
    }
    return s;
}

// ------------------------------------------------------------ frame wiring

void OscilloscopeWidget::vxOscConnectUnitTrees()
{
    using W = OscilloscopeWidget;
    // The three interface views get their click slots even without a frame. The file view gets no
    // click connection here.
    connect(mpRs232LegendView, &QTreeView::clicked, this, QOverload<const QModelIndex &>::of(&W::vxUISlotRS232ViewClicked));
    connect(mpRs485LegendView, &QTreeView::clicked, this, QOverload<const QModelIndex &>::of(&W::vxUISlotRS485ViewClicked));
    connect(mpTcpIpLegendView, &QTreeView::clicked, this, QOverload<const QModelIndex &>::of(&W::vxUISlotTCPIPViewClicked));
    // The remaining wiring puts views into the frame's areas and uses arrow, heading and showBox
    // unchecked, so all of it needs the frame.
    if (!mpOscUnitTreeFrame)
        return;

    Ui_OscUnitTreeFrame *f = mpOscUnitTreeFrame->ui;
    // The toggles, filters and headings arrays are indexed like treeSide, in the order RS232,
    // RS485, TCP/IP, file. Reordering one of them would wire a button to another list.
    void (W::*const toggles[4])() = {&W::vxUISlotRS232BtnClicked, &W::vxUISlotRS485BtnClicked,
                                     &W::vxUISlotTcpIpBtnClicked, &W::vxUISlotFileBtnClicked};
    void (W::*const filters[4])() = {&W::vxUISlotRS232ShowBtnClicked, &W::vxUISlotRS485ShowBtnClicked,
                                     &W::vxUISlotTcpIpShowBtnClicked, &W::vxUISlotFileShowBtnClicked};
    QLabel *const headings[4] = {f->label_osc_rs232, f->label_osc_rs485, f->label_osc_tcpIp, f->label_osc_uofile};
    for (int i = 0; i < 4; ++i) {
        const TreeSide s = treeSide(i);
        // The new layout is parented to the frame's area and re-parents the legend view into it.
        auto *layout = new QVBoxLayout(s.area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(s.view);
        s.view->show();
        connect(s.arrow, &QPushButton::clicked, this, toggles[i]);
        connect(headings[i], &QLabel::linkActivated, this, toggles[i]);
        connect(s.showBox, &QCheckBox::clicked, this, filters[i]);
    }
}

// ------------------------------------------------------------ tree builders

void OscilloscopeWidget::vxUISlotConstructRS232Tree(const QString &unitName, const QList<QStringList> &rows)
{
    constructTree(0, unitName, rows);
}

void OscilloscopeWidget::vxUISlotConstructRS485Tree(const QString &unitName, const QList<QStringList> &rows)
{
    constructTree(1, unitName, rows);
}

void OscilloscopeWidget::vxUISlotConstructTCPIPTree(const QString &unitName, const QList<QStringList> &rows)
{
    constructTree(2, unitName, rows);
}

// Records which unit the Y-Axis combo lists. Only interfaces 0 to 2 and an existing tree row are
// accepted. Anything else, as in setYAxisUnit(-1, -1), clears the word, the row and the index
// together, so later lookups through lastTreeInterface find nothing.
void OscilloscopeWidget::setYAxisUnit(int iface, int row)
{
    const TreeSide s = treeSide(iface);
    if (s.iface < 0 || s.iface > 2 || row < 0 || row >= s.model->rowCount()) {
        lastTreeInterface.clear();
        yAxisUnitRow = -1;
        unitTreeIndex = QModelIndex();
        return;
    }
    lastTreeInterface = s.word;
    yAxisUnitRow = row;
    // Column 2 of a unit row holds its name.
    unitTreeIndex = s.model->index(row, 2);
}

// Appends one unit row of three cells: two empty ones, then the name in green. Under it goes one
// child per entry of rows, each of seven cells: two empty ones, then the row's first five strings.
// The new unit becomes the Y-Axis unit. Each signal gets a selection flag of 0, and the combo gets
// one item per signal row without a fixed range.
void OscilloscopeWidget::constructTree(int iface, const QString &unitName, const QList<QStringList> &rows)
{
    const TreeSide s = treeSide(iface);
    QComboBox *combo = ui->speedComboBox;
    // Every build starts the combo at its first item; the earlier position is kept for the record.
    yAxisComboIndex = combo->currentIndex();
    combo->clear();
    yAxisSignalList.clear();

    // A ticked "Show Selected" is released first, so no row of the list stays hidden.
    if (s.showBox && s.showBox->isChecked())
        s.showBox->click();
    // Unfolds the list with an up arrow so the new unit is visible even if the area was folded.
    s.view->setVisible(true);
    if (s.area)
        s.area->show();
    if (s.arrow)
        s.arrow->setIcon(QIcon(QStringLiteral(":/Panel_UpArrow.png")));

    QStandardItem *parent = emptyItem();
    QStandardItem *name = new QStandardItem(unitName);
    name->setForeground(QBrush(Qt::green));
    name->setToolTip(unitName);
    s.model->appendRow({parent, emptyItem(), name});
    // This row number is also used as the device's list position, which holds because vxOscAddUnit
    // appends the device before calling here.
    const int unit = s.model->rowCount() - 1;
    setYAxisUnit(iface, unit);

    // The outer flag vector grows in step with the unit rows, one inner vector per unit and one
    // flag per signal.
    s.flags->append(QVector<int>());
    // Without a device at this position, the rows are still built, but the combo and
    // yAxisSignalList stay empty.
    OscUnitDev *device = unit < s.devices->size() ? s.devices->at(unit) : nullptr;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        (*s.flags)[unit].append(0);
        QList<QStandardItem *> cells{new QStandardItem(QString()), emptyItem()};
        for (int c = 0; c < 5; ++c)
            cells << new QStandardItem(row.value(c));
        parent->appendRow(cells);
        // Example: if rows 0 and 2 have no fixed range, yAxisSignalList becomes "0","2" and the
        // combo lists their names. Combo position 1 then maps to tree row 2, and
        // vxOscUpdateOsciTreeview relies on this parallel order.
        if (device && !device->hasFixedRange(i)) {
            // The row number goes in first: adding the item makes the combo read it.
            yAxisSignalList << QString::number(i);
            combo->addItem(row.value(0));
        }
    }
}

// ------------------------------------------------- folding and "Show Selected"

void OscilloscopeWidget::toggleTreeArea(int iface)
{
    // A shown area is hidden and its arrow turns down; a hidden one is shown with an up arrow. The
    // arrow is used unchecked because treeSide sets it together with the area.
    const TreeSide s = treeSide(iface);
    if (!s.area)
        return;
    if (!s.area->isHidden()) {
        s.arrow->setIcon(QIcon(QStringLiteral(":/Panel_DownArrow.png")));
        s.area->hide();
    } else {
        s.arrow->setIcon(QIcon(QStringLiteral(":/Panel_UpArrow.png")));
        s.area->show();
    }
}

void OscilloscopeWidget::vxUISlotRS232BtnClicked() { toggleTreeArea(0); }
void OscilloscopeWidget::vxUISlotRS485BtnClicked() { toggleTreeArea(1); }
void OscilloscopeWidget::vxUISlotTcpIpBtnClicked() { toggleTreeArea(2); }
void OscilloscopeWidget::vxUISlotFileBtnClicked() { toggleTreeArea(3); }

// With the box ticked, every signal row whose flag is 0 is hidden; unticking shows them again.
// Rows with a nonzero flag and the unit rows themselves are never touched.
void OscilloscopeWidget::filterTree(int iface)
{
    const TreeSide s = treeSide(iface);
    if (!s.showBox || !s.flags)
        return;
    const bool onlySelected = s.showBox->isChecked();
    for (int u = 0; u < s.model->rowCount(); ++u) {
        const QModelIndex unit = s.model->index(u, 0);
        // value(u) gives an empty vector for a unit without flags, so all of its rows count as
        // unselected.
        const QVector<int> flags = s.flags->value(u);
        for (int r = 0; s.model->index(r, 0, unit).isValid(); ++r) {
            // A row without a flag has never been selected.
            if (flags.value(r, 0) == 0)
                s.view->setRowHidden(r, unit, onlySelected);
        }
    }
}

void OscilloscopeWidget::vxUISlotRS232ShowBtnClicked() { filterTree(0); }
void OscilloscopeWidget::vxUISlotRS485ShowBtnClicked() { filterTree(1); }
void OscilloscopeWidget::vxUISlotTcpIpShowBtnClicked() { filterTree(2); }
void OscilloscopeWidget::vxUISlotFileShowBtnClicked() { filterTree(3); }

void OscilloscopeWidget::vxUISlotUpdateBtnClicked()
{
    qDebug() << "update button clicked";
}

// ------------------------------------------------------------ unit entries

void OscilloscopeWidget::vxUISlotUnitStatusChanged(const QStringList &unitInfo, int index)
{
    if (unitInfo.size() < 4)
        return;
    const TreeSide s = treeSide(interfaceIndex(unitInfo.at(3)));
    if (s.iface < 0 || index < 0 || index >= s.devices->size())
        return;
    s.devices->at(index)->setUnitInfoEntry(2, unitInfo.at(2));
    if (QStandardItem *name = s.model->item(index, 2))
        name->setForeground(QBrush(unitInfo.at(2) == QLatin1String("connect") ? Qt::green : Qt::red));
}

// Only checks that the interface and position exist, then passes the new name to renameUnitGraphs.
void OscilloscopeWidget::vxOscRenameUnit(const QString &interfaceWord, int index, const QString &name)
{
    const int iface = interfaceIndex(interfaceWord);
    if (iface < 0 || index < 0 || index >= treeSide(iface).devices->size())
        return;
    renameUnitGraphs(iface, index, name);
}

// Rewrites column 2 of each of the device's signal rows from signalRowText and renames its graphs
// after the unit's column-2 text. Unless a file is loaded, it then rebuilds the Y-Axis combo from
// yAxisSignalList, reading the rows of the remembered unit.
void OscilloscopeWidget::vxOscUpdateOsciTreeview(OscUnitDev *device)
{
    const TreeSide s = treeSide(device ? interfaceIndex(device->unitInfo.value(3)) : -1);
    // A device absent from its interface's list gives -1, so only the combo part runs.
    const int unit = s.iface >= 0 ? int(s.devices->indexOf(device)) : -1;
    if (unit >= 0) {
        const QModelIndex unitIndex = s.model->index(unit, 0);
        for (int r = 0; s.model->index(r, 2, unitIndex).isValid(); ++r)
            s.model->setData(s.model->index(r, 2, unitIndex), device->signalRowText(r), Qt::EditRole);
        renameUnitGraphs(s.iface, unit, s.model->index(unit, 2).data().toString());
    }
    if (fileLoaded)
        return;

    // The Y-Axis combo lists the same rows in the new language, at the same place.
    QComboBox *combo = ui->speedComboBox;
    yAxisComboIndex = combo->currentIndex();
    combo->clear();
    const TreeSide y = treeSide(interfaceIndex(lastTreeInterface));
    // With yAxisUnitRow at -1 the index is invalid, and the combo stays empty.
    const QModelIndex yUnit = y.iface >= 0 ? y.model->index(yAxisUnitRow, 0) : QModelIndex();
    if (yUnit.isValid()) {
        for (const QString &row : qAsConst(yAxisSignalList))
            combo->addItem(y.model->index(row.toInt(), 2, yUnit).data().toString());
    }
    // An empty combo before (-1) leads to position 0. A position still inside the new list is
    // kept. A position past the end falls back to 0 and is stored: 4 out of a rebuilt list of 3
    // becomes 0.
    if (yAxisComboIndex == -1) {
        combo->setCurrentIndex(0);
    } else if (yAxisComboIndex < combo->count()) {
        combo->setCurrentIndex(yAxisComboIndex);
    } else {
        combo->setCurrentIndex(0);
        yAxisComboIndex = 0;
    }
}

// ----------------------------------------------------- units joining, leaving

bool OscilloscopeWidget::vxOscAddUnit(const QStringList &unitInfo, OscUnitDev *device)
{
    // Entry 3 of the device's record must name an interface, and unitInfo needs at least 19
    // entries because entry 18 becomes the tree name. Otherwise a warning is logged, nothing is
    // changed, and false is returned.
    const int iface = device ? interfaceIndex(device->unitInfo.value(3)) : -1;
    if (!device || device->unitInfo.size() <= 3 || unitInfo.size() <= 18 || iface < 0) {
        qWarning() << "oscilloscope: unit not added, its record is incomplete:" << unitInfo;
        return false;
    }
    if (fileLoaded)
        vxOscClearFileView();
    ui->pushButton_o_view->setEnabled(true);
    currentUnitInfo = unitInfo;

    QList<QStringList> rows;
    device->signalTreeRows(rows);
    // Appending before constructTree makes the new tree row and the device's list position equal;
    // constructTree reads the device at that row.
    treeSide(iface).devices->append(device);
    constructTree(iface, unitInfo.at(18), rows);

    mpStartCaptionLabel->setStyleSheet(QStringLiteral("color:#636363"));
    for (QWidget *w : std::initializer_list<QWidget *>{mpRecordStartBtn, mpZoomInBtn, mpZoomOutBtn, mpZoomSlider})
        w->setEnabled(true);
    // The argument is false because no unit is leaving here, unlike in vxOscRemoveUnit.
    vxOscPebbUnitsChanged(false);
    return true;
}

// The same position is removed from the device list, the flag vector, the model, the graphs and
// the favourites. This keeps their indices aligned for the units that remain.
void OscilloscopeWidget::vxOscRemoveUnit(const QStringList &unitInfo, int position)
{
    if (unitInfo.size() < 4)
        return;
    const TreeSide s = treeSide(interfaceIndex(unitInfo.at(3)));
    if (s.iface < 0 || position < 0 || position >= s.devices->size())
        return;

    if (fileLoaded)
        vxOscClearFileView();
    // This runs while the device is still in the list, so its record can be compared with the
    // trigger's unit.
    releaseTriggerOf(s.iface, s.devices->at(position));
    // Computed before the removal, because afterwards later positions shift down by one.
    const bool pebbUnitGoes = pebbInterface == s.iface && pebbUnitIndex == position;
    // The device itself goes with the controller, after its sampling worker has ended.
    s.devices->removeAt(position);
    s.flags->remove(position);
    s.model->removeRow(position);
    removeUnitGraphs(s.word, position);
    vxOscFavouritesUnitRemoved(s.iface, position);

    // If the Y-Axis unit itself left, the combo and its row list are cleared. If a unit above it
    // left, its row moves up: with yAxisUnitRow 3, removing position 1 gives 2.
    if (lastTreeInterface == s.word) {
        if (yAxisUnitRow == position) {
            // The combo listed the signals of the unit just gone.
            yAxisSignalList.clear();
            yAxisSignalPos = -1;
            setYAxisUnit(-1, -1);
            ui->speedComboBox->clear();
        } else if (yAxisUnitRow > position) {
            setYAxisUnit(s.iface, yAxisUnitRow - 1);
        }
    }

    // The zoom controls are disabled only when no live unit remains on any interface; the record
    // button is left as it is.
    if (rs232OscUnitDevList.isEmpty() && rs485OscUnitDevList.isEmpty() && tcpIpOscUnitDevList.isEmpty()) {
        for (QWidget *w : std::initializer_list<QWidget *>{mpZoomInBtn, mpZoomOutBtn, mpZoomSlider})
            w->setEnabled(false);
    }
    vxOscPebbUnitsChanged(pebbUnitGoes);
}

// Mode 1 means the level dialog, mode 2 the conditional one, and anything else means no trigger.
// The release happens only if that dialog has a confirmed value on the same interface for the same
// unit. The no-trigger slot is called directly after setChecked.
void OscilloscopeWidget::releaseTriggerOf(int iface, const OscUnitDev *device)
{
    // The confirmed trigger names its unit by identity; when that unit
    // leaves, the trigger becomes none.
    const int mode = triggerSettings ? triggerSettings->triggerMode : 0;
    const TriggerDialog *d = mode == 1   ? static_cast<TriggerDialog *>(triggerSettings->levelTrigger)
                             : mode == 2 ? triggerSettings->conditionalTrigger
                                         : nullptr;
    if (!d || !d->hasConfirmed() || d->confirmed().interface != iface
        || !TriggerValues::sameUnit(d->confirmed().unit, device->unitInfo))
        return;
    triggerSettings->noTriggerRadio->setChecked(true);
    triggerSettings->vxUISlotNoTriggerClicked();
}
