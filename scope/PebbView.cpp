// The PEBB view: unit choice and Confirm, the parameter-name list and one
// table per PEBB; clicks select, deselect and recolour signals, and the
// min/max editor's commits go out as the signal's new range.

#include "PebbView.h"

#include "SpinBoxDelegate.h"
#include "TreeView.h"
#include "VxPrompt.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The %1 placeholder takes a colour name or "transparent". A radius of 5 on the 10×10 label draws
// a round dot.
const char *const kDotStyle = "background-color:%1;border-style: outset; border-width: 2px; "
                              "border-color:transparent;border-radius:5px";

// The new label has no parent; setIndexWidget hands it to the view, which replaces and deletes any
// earlier widget in that cell.
QLabel *dotLabel(const QString &background)
{
    auto *dot = new QLabel;
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(QString::fromLatin1(kDotStyle).arg(background));
    return dot;
}

// A cell text as a whole number for the range signal: cut toward zero.
int truncated(const QString &text)
{
    // The value is cut toward zero and clamped to the int range, so -3.7 becomes -3 and anything
    // past the limits becomes INT_MAX or INT_MIN.
    const double v = std::trunc(MinMaxDelegate::boundValue(text));
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace

// The parent argument is ignored and QWidget gets nullptr, so the view is always a top-level
// window.
PebbView::PebbView(QWidget *)
    : QWidget(nullptr), font9(QStringLiteral("Arial"), 9), font8Bold(QStringLiteral("Arial"), 8, 75)
{
    setFont(font9);
    setWindowIcon(QIcon(QStringLiteral(":/Vx_logo_60.png")));
    setMinimumHeight(545);

    topBar = new QWidget(this);
    topLayout = new QHBoxLayout(topBar);
    modeLabel = new QLabel;
    unitLabel = new QLabel;
    countTitleLabel = new QLabel;
    for (QLabel *l : {modeLabel, unitLabel, countTitleLabel})
        l->setFont(font9);
    modeCombo = new QComboBox;
    modeCombo->addItems({QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCPIP")});
    modeCombo->setStyleSheet(QStringLiteral("border-width:0px;border-color:none;"));
    unitCombo = new QComboBox;
    unitCombo->setFixedWidth(180);
    for (QComboBox *c : {modeCombo, unitCombo}) {
        c->setFont(font9);
        c->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    }
    confirmButton = new QPushButton;
    pebbCountLabel = new QLabel;
    pebbCountLabel->setFixedWidth(50);
    pebbCountLabel->setStyleSheet(QStringLiteral("background-color:white;color:#636363"));
    topLayout->addWidget(modeLabel);
    topLayout->addWidget(modeCombo);
    topLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topLayout->addWidget(unitLabel);
    topLayout->addWidget(unitCombo);
    topLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topLayout->addWidget(confirmButton);
    topLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topLayout->addWidget(countTitleLabel);
    topLayout->addWidget(pebbCountLabel);

    // This model has one column of parameter names, filled in vxUISlotConstructPEBBTree.
    parameterModel = new QStandardItemModel(0, 1, this);
    parameterView = new QTableView;
    parameterView->setModel(parameterModel);
    parameterView->setFixedWidth(150);
    parameterView->setAlternatingRowColors(true);
    parameterView->setStyleSheet(QStringLiteral("background-color:white"));
    parameterView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parameterView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Name rows are fixed at 18 pixels, with the vertical header hidden and scrolling off.
    parameterView->verticalHeader()->setDefaultSectionSize(18);
    parameterView->verticalHeader()->hide();
    parameterView->horizontalHeader()->setHighlightSections(false);
    parameterView->horizontalHeader()->setSectionsClickable(false);
    parameterView->horizontalHeader()->setStretchLastSection(true);
    parameterView->setFont(font9);
    parameterView->setStyle(QStyleFactory::create(QStringLiteral("Windows")));

    lowerArea = new QWidget(this);
    lowerLayout = new QHBoxLayout(lowerArea);
    auto *nameColumn = new QVBoxLayout;
    nameColumn->setContentsMargins(1, 1, 1, 1);
    nameColumn->setSpacing(0);
    // These spacers put fixed gaps of 90 and 30 pixels above and below the name list.
    nameColumn->addItem(new QSpacerItem(10, 90, QSizePolicy::Minimum, QSizePolicy::Fixed));
    nameColumn->addWidget(parameterView);
    nameColumn->addItem(new QSpacerItem(10, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    lowerLayout->addLayout(nameColumn);
    scrollArea = new QScrollArea;
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setWidgetResizable(true);
    auto *treeArea = new QWidget;
    treeGrid = new QGridLayout(treeArea);
    treeGrid->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(treeArea);
    lowerLayout->addWidget(scrollArea, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(topBar);
    layout->addWidget(lowerArea, 1);

    // One parentless delegate is shared by every tree table; the destructor deletes it.
    minMaxDelegate = new delegatePEBB(nullptr);
    setTexts();
    parameterView->hide();

    connect(minMaxDelegate, &MinMaxDelegate::vxUISigMinMaxChange, this, &PebbView::vxUISlotMinMaxchange);
    connect(confirmButton, &QPushButton::clicked, this, &PebbView::vxSigConfirmClicked);
    // A change in either combo goes to the same slot, which re-checks Confirm.
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PebbView::vxUIslotIndexchanged);
    connect(unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PebbView::vxUIslotIndexchanged);
}

PebbView::~PebbView()
{
    // The trees are deleted before the delegate they all use.
    qDeleteAll(treeList);
    treeList.clear();
    delete minMaxDelegate;
}

QColor PebbView::rowColour(int row)
{
    // Row r maps to Qt::GlobalColor (r + 7) % 15; a negative row counts as 0, and the colours
    // repeat every 15 rows.
    return QColor(Qt::GlobalColor((qMax(0, row) + 7) % 15));
}

void PebbView::setTexts()
{
    setWindowTitle(tr("Pebb View"));
    modeLabel->setText(tr("Mode"));
    unitLabel->setText(tr("Unit"));
    confirmButton->setText(tr("Confirm"));
    countTitleLabel->setText(tr("Number Of PEBB's"));
    // A new header item is made on each call, because parameterModel->clear() in vxUIClearTrees
    // also drops the header.
    auto *header = new QStandardItem(tr("Parameter Name"));
    header->setFont(font8Bold);
    header->setTextAlignment(Qt::AlignHCenter);
    parameterModel->setHorizontalHeaderItem(0, header);
}

void PebbView::setFileMode()
{
    fileMode = true;
    // Blocking signals keeps clear() and addItem() from reaching vxUIslotIndexchanged.
    const QSignalBlocker blocker(modeCombo);
    modeCombo->clear();
    modeCombo->addItem(tr("File"));
    modeCombo->setEnabled(false);
    unitCombo->setEnabled(false);
    // Once in file mode, vxUISlotWidgetStatus no longer changes the combos or Confirm.
    confirmButton->hide();
}

void PebbView::vxUIClearTrees()
{
    // This drops all selections and trees and resets currentPebb to 0.
    selectionState.clear();
    qDeleteAll(treeList);
    treeList.clear();
    parameterModel->clear();
    pebbCountLabel->setText(QString());
    setTexts();
    currentPebb = 0;
    emit vxUISigViewChanged();
}

void PebbView::vxUISlotConstructPEBBTree(const QList<QString> &pebbs, const QStringList &names,
                                         const QList<QList<QStringList>> &rows)
{
    const int n = pebbs.size();
    selectionState.resize(n);
    for (int i = 0; i < n; ++i) {
        // Trees are numbered from 1, which vxUISlotPEBBViewClicked reverses, and are laid out in
        // row 0, one column each.
        auto *tree = new TreeView(i + 1);
        tree->pebbTable->setItemDelegate(minMaxDelegate);
        tree->pebbTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(tree, &TreeView::vxUISigPEBBViewClicked, this, &PebbView::vxUISlotPEBBViewClicked);
        connect(this, &PebbView::langTranslation, tree, &TreeView::onLangTranslation);
        treeGrid->addWidget(tree, 0, i);
        treeList.append(tree);
    }
    // The name list is cut to the shorter of the first PEBB's row count and the names given.
    const int nameRows = rows.isEmpty() ? 0 : qMin(rows.first().size(), names.size());
    for (int j = 0; j < nameRows; ++j) {
        auto *item = new QStandardItem(names.at(j));
        item->setEditable(false);
        parameterModel->appendRow(item);
    }
    for (int i = 0; i < n && i < rows.size() && i < treeList.size(); ++i) {
        for (const QStringList &row : rows.at(i)) {
            // Each row starts deselected, so selectionState[i] holds one entry per table row.
            selectionState[i].append(0);
            QList<QStandardItem *> cells;
            // Column 0 stays empty for the dot. Columns 1 to 4 take row fields 0 to 3, and a
            // missing field becomes empty text.
            cells << new QStandardItem;
            for (int f = 0; f < 4; ++f)
                cells << new QStandardItem(row.value(f));
            // Only columns 3 and 4 stay editable; they hold the min and max read elsewhere.
            for (int c = 0; c < 3; ++c)
                cells.at(c)->setEditable(false);
            treeList.at(i)->pebbModel->appendRow(cells);
        }
    }
    emit vxUISigViewChanged();
}

int PebbView::selectionOf(int pebb, int row) const
{
    // A PEBB or row out of range counts as 0, not selected.
    return selectionState.value(pebb).value(row, 0);
}

void PebbView::setDot(int pebb, int row, const QColor &colour)
{
    TreeView *tree = treeList.value(pebb);
    if (!tree)
        return;
    // An invalid colour draws a transparent dot, which hides it.
    const QString background = colour.isValid() ? colour.name() : QStringLiteral("transparent");
    tree->pebbTable->setIndexWidget(tree->pebbModel->index(row, 0), dotLabel(background));
}

void PebbView::vxUISlotPEBBViewClicked(const QModelIndex &index, int pebbNo)
{
    // currentPebb is set before the checks, so it changes even when the click is rejected.
    currentPebb = pebbNo - 1;
    const int p = currentPebb;
    const int r = index.row();
    TreeView *tree = treeList.value(p);
    if (!tree || index.model() != tree->pebbModel || p >= selectionState.size() || r < 0
        || r >= selectionState.at(p).size())
        return;
    // A click in column 1 toggles the row's selection. Selecting emits the row's colour, its name
    // and the bounds from columns 3 and 4.
    if (index.column() == 1) {
        if (selectionState.at(p).at(r) == 0) {
            selectionState[p][r] = 1;
            const QColor colour = rowColour(r);
            setDot(p, r, colour);
            const double min = MinMaxDelegate::boundValue(tree->pebbModel->index(r, 3).data().toString());
            const double max = MinMaxDelegate::boundValue(tree->pebbModel->index(r, 4).data().toString());
            const QString name = parameterModel->index(r, 0).data().toString();
            emit vxUISigPEBBSignalSelected(p, r, name, colour, min, max);
        } else {
            setDot(p, r, QColor());
            selectionState[p][r] = 0;
            emit vxUISigPEBBSignalRemoved(p, r);
        }
    } else if (index.column() == 0 && selectionState.at(p).at(r) == 1) {
        chooseColour(p, r);
    }
}

void PebbView::chooseColour(int pebb, int row)
{
    // A QPointer goes null if the tree is deleted while the modal dialog is open.
    const QPointer<TreeView> tree = treeList.value(pebb);
    const QColor colour = VxPrompt::instance().color(QColor(Qt::black), this, tr("Select Color"));
    // The trees may have been rebuilt while the dialog was open.
    if (!colour.isValid() || !tree || treeList.value(pebb) != tree || selectionOf(pebb, row) != 1)
        return;
    setDot(pebb, row, colour);
    emit vxUISigPEBBSignalColorChanged(pebb, row, colour);
}

void PebbView::restoreRow(int pebb, int row, bool selected)
{
    // An out-of-range PEBB or row is ignored.
    if (pebb < 0 || pebb >= selectionState.size() || row < 0 || row >= selectionState.at(pebb).size())
        return;
    selectionState[pebb][row] = selected ? 1 : 0;
    // This restores the row's state and its default dot without emitting any signal.
    setDot(pebb, row, selected ? rowColour(row) : QColor());
}

int PebbView::treeOfModel(const QAbstractItemModel *model) const
{
    // This gives the index of the tree that owns the model, or -1 for any other model, including
    // an invalid index's.
    for (int i = 0; i < treeList.size(); ++i)
        if (treeList.at(i)->pebbModel == model)
            return i;
    return -1;
}

void PebbView::vxUISlotMinMaxchange(const QString &)
{
    // The committed cell, not the table's current index: a click in another
    // cell or tree may have moved that before the commit arrives.
    const QModelIndex cell = minMaxDelegate->lastCommitted();
    const int p = treeOfModel(cell.model());
    if (p < 0)
        return;
    const QStandardItemModel *model = treeList.at(p)->pebbModel;
    const int r = cell.row();
    // This emits the min and max from columns 3 and 4 of the committed row, each made a whole
    // number by truncated.
    emit vxUISigPebbMinMaxChange(p, r, truncated(model->index(r, 3).data().toString()),
                                 truncated(model->index(r, 4).data().toString()));
}

void PebbView::vxUISlotWidgetStatus(bool enabled)
{
    // locked is kept even in file mode, because vxUIslotIndexchanged checks it.
    locked = !enabled;
    if (fileMode)
        return;
    modeCombo->setEnabled(enabled);
    unitCombo->setEnabled(enabled);
    // Confirm needs both combos to have a current item.
    confirmButton->setEnabled(enabled && modeCombo->currentIndex() >= 0 && unitCombo->currentIndex() >= 0);
}

void PebbView::vxUIslotIndexchanged()
{
    // While a recording runs the choice stays locked and Confirm off.
    confirmButton->setEnabled(!locked && modeCombo->currentIndex() >= 0 && unitCombo->currentIndex() >= 0);
    // Any change of mode or unit resets both flags.
    isConfigured = false;
    isConfirmed = false;
    emit vxUISigViewChanged();
}

void PebbView::onLangTranslation(int language)
{
    setTexts();
    if (fileMode && modeCombo->count() == 1) {
        // The file side's one entry is a text of ours; the interface names stay.
        const QSignalBlocker blocker(modeCombo);
        modeCombo->setItemText(0, tr("File"));
    }
    emit langTranslation(language);
}

void PebbView::vxOscUIUpdateVSD(const QList<QString> &types, const QList<QString> &builds)
{
    // Types and builds pair up by index, and the loop stops at the shortest of the three lists.
    for (int i = 0; i < builds.size() && i < types.size() && i < treeList.size(); ++i) {
        treeList.at(i)->buildValueLabel->setText(builds.at(i));
        treeList.at(i)->typeValueLabel->setText(types.at(i));
    }
}

void PebbView::vxUIUpdatePebbValues(const QList<QStringList> &values)
{
    // values[p][j] goes into column 1 of row j in tree p. Entries beyond the trees or rows are
    // ignored.
    for (int p = 0; p < values.size() && p < treeList.size(); ++p) {
        QStandardItemModel *model = treeList.at(p)->pebbModel;
        const QStringList &list = values.at(p);
        for (int j = 0; j < list.size() && j < model->rowCount(); ++j)
            model->setData(model->index(j, 1), list.at(j), Qt::EditRole);
    }
}

void PebbView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Any change event that arrives while this is the active window, after the base handling,
    // emits bringAppToForeGround.
    if (isActiveWindow())
        emit bringAppToForeGround();
}
