// The status and fault-logger pages: which rows and columns of a unit's
// model they show, and the fault logger's remembered expanded nodes.

#include "StatusPages.h"

#include "TabWidget.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "UnitInfo.h"

#include <QDebug>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Indices among the model root's top-level rows: the Status page shows kStatusRow (first child
// only) and kStatusValuesRow, and the fault logger shows only kTripLogRow.
constexpr int kStatusRow = 2;
constexpr int kStatusValuesRow = 6;
constexpr int kTripLogRow = 7;
// The view kind under which a model keeps the expanded nodes of these pages.
constexpr int kStatusFaultView = 1;

void styleTitle(QLabel *label, const QFont &font)
{
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:#065daa;background-color:transparent"));
    label->setFixedHeight(30);
}

void styleView(QTreeView *view)
{
    view->setStyleSheet(QStringLiteral("background-color:white"));
    view->setAlternatingRowColors(true);
    // Read-only pages: nothing here may edit the unit's model.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Weight 75 matches the bold fonts of TabFontSet, so page titles look like the controller's bold
// 8-point labels.
QFont titleFont()
{
    QFont f(QStringLiteral("Arial"), 8);
    f.setWeight(75);
    return f;
}

// QStringList::value gives an empty string for a missing entry, so a short record reads as not
// TQX. On TQX units each page hides its data row after shaping.
bool isTqx(const QStringList &unitInfo)
{
    return unitInfo.value(UnitInfoSize).contains(QLatin1String("TQX"));
}

// Columns both pages show: menu, text, unit and set A.
void shapeColumns(QTreeView *view, const TreeModel *model)
{
    // Columns from 8 up to the last are sized to their contents. With 12 columns that is 8..11;
    // with 8 or fewer the loop does nothing.
    const int last = model->columnCount(QModelIndex()) - 1;
    for (int c = 8; c <= last; ++c)
        view->resizeColumnToContents(c);
    for (int c : {3, 5, 6, 7})
        view->setColumnHidden(c, true);
    view->setColumnWidth(0, 150);
    view->setColumnWidth(2, 50);
}

// Columns 8..11 are the ones user mode toggles; this runs after shapeColumns, so they are sized
// before being hidden.
void setRawColumnsHidden(QTreeView *view, bool hidden)
{
    for (int c = 8; c <= 11; ++c)
        view->setColumnHidden(c, hidden);
}

// A record the pages can use: a model and the full unit record.
bool usable(const QStringList &unitInfo, const TreeModel *model)
{
    // On a null model or a record with fewer than UnitInfoEntryCount entries, callers clear the
    // page instead of reading entries that are not there.
    return model && unitInfo.size() >= UnitInfoEntryCount;
}

} // namespace

// ---- Status -------------------------------------------------------------------

Status::Status(TabWidget *ownerWidget, QWidget *parent)
    : QWidget(parent)
    , fonts(titleFont())
    , owner(ownerWidget)
{
    titleLabel = new QLabel;
    styleTitle(titleLabel, fonts);
    treeView = new QTreeView;
    styleView(treeView);
    pageLayout = new QVBoxLayout;
    pageLayout->addWidget(titleLabel);
    pageLayout->addWidget(treeView);
    // setLayout reparents the title and view into the form's container, not into this widget, so
    // that container may delete them first. owner and its form must already exist.
    owner->form()->st_treeWid->setLayout(pageLayout);
}

Status::~Status()
{
    qDebug() << "INSTATUS ENTERD";
    // The QPointer members read null once the container has deleted the widgets, and deleting null
    // does nothing.
    delete titleLabel;
    delete treeView;
    delete pageLayout;
}

void Status::SetTitle(const QString &text)
{
    if (titleLabel)
        titleLabel->setText(text);
}

void Status::SetTreeModel(TreeModel *model)
{
    if (treeView)
        treeView->setModel(model);
}

void Status::vxUIGetTreeModel(QStringList unitInfo, TreeModel *model)
{
    qDebug() << "vxUIGetTreeModel";
    // On unusable input the page drops the view's model, so it keeps no pointer to a model that
    // may be deleted.
    if (!usable(unitInfo, model)) {
        SetTitle(QString());
        SetTreeModel(nullptr);
        return;
    }
    SetTitle(unitInfo.value(UnitInfoDisplayName));
    treeView->setModel(model);
    const QModelIndex root = model->RootIndex();
    const int rows = model->rowCount(root);
    // Example with 9 top-level rows where row 2 has 4 children: rows 2 and 6 stay visible, and
    // under row 2 only child 0 does.
    for (int r = 0; r < rows; ++r) {
        if (r == kStatusRow) {
            treeView->setRowHidden(r, root, false);
            const QModelIndex parent = model->index(r, 0, root);
            const int children = model->rowCount(parent);
            for (int c = 0; c < children; ++c)
                treeView->setRowHidden(c, parent, c != 0);
        } else {
            treeView->setRowHidden(r, root, r != kStatusValuesRow);
        }
    }
    // Expanding before shapeColumns lets the contents-based sizing measure the child rows too.
    treeView->expandAll();
    shapeColumns(treeView, model);
    // The row count check avoids hiding a row the model does not have; a TQX unit then shows only
    // row 2's first child.
    if (isTqx(unitInfo) && rows > kStatusValuesRow)
        treeView->setRowHidden(kStatusValuesRow, root, true);
    // Raw columns start hidden on every model change, whatever the current user mode;
    // vxUIsetUsermode(false) shows them again.
    setRawColumnsHidden(treeView, true);
}

void Status::vxUIsetUsermode(bool usermode)
{
    if (treeView)
        setRawColumnsHidden(treeView, usermode);
}

// ---- FaultLogger -----------------------------------------------------------------

FaultLogger::FaultLogger(TabWidget *ownerWidget, QWidget *parent)
    : QWidget(parent)
    , fonts(titleFont())
    , owner(ownerWidget)
{
    treeView = new QTreeView;
    styleView(treeView);
    titleLabel = new QLabel;
    styleTitle(titleLabel, fonts);
    pageLayout = new QVBoxLayout;
    pageLayout->addWidget(titleLabel);
    pageLayout->addWidget(treeView);
    owner->form()->fl_treeWid->setLayout(pageLayout);
    // These keep the model's remembered nodes in step with the user's clicks. The expand calls in
    // RestoreExpandedState also emit expanded, so they record those nodes again.
    connect(treeView, &QTreeView::expanded, this, &FaultLogger::UpdateExpandedTreeState);
    connect(treeView, &QTreeView::collapsed, this, &FaultLogger::UpdateCollapsedTreeState);
}

FaultLogger::~FaultLogger()
{
    qDebug() << "ENTERED IN FAULT LOGGER DESTRUCTOR";
    delete titleLabel;
    delete treeView;
    delete pageLayout;
}

void FaultLogger::SetTitle(const QString &text)
{
    if (titleLabel)
        titleLabel->setText(text);
}

void FaultLogger::SetTreeModel(TreeModel *newModel)
{
    // With nullptr the stored model is null, and both tree-state slots then ignore every expand
    // and collapse.
    model = newModel;
    if (treeView)
        treeView->setModel(newModel);
}

void FaultLogger::vxUIGetTreeModel(QStringList unitInfo, TreeModel *newModel)
{
    qDebug() << "fault vxUIGetTreeModel" << unitInfo.value(UnitInfoSize);
    if (!usable(unitInfo, newModel)) {
        SetTitle(QString());
        SetTreeModel(nullptr);
        return;
    }
    // The view forgets the old model's rows before the new model is recorded,
    // so no collapse of the old one lands in the new one's list.
    SetTreeModel(newModel);
    SetTitle(unitInfo.value(UnitInfoDisplayName));
    const QModelIndex root = newModel->RootIndex();
    const int rows = newModel->rowCount(root);
    for (int r = 0; r < rows; ++r)
        treeView->setRowHidden(r, root, r != kTripLogRow);
    shapeColumns(treeView, newModel);
    // Restoring only when row 7 exists keeps the default expand from pointing at a missing row.
    if (rows > kTripLogRow)
        RestoreExpandedState();
    // A TQX unit ends up with no visible top-level row on this page.
    if (isTqx(unitInfo) && rows > kTripLogRow)
        treeView->setRowHidden(kTripLogRow, root, true);
    setRawColumnsHidden(treeView, true);
}

void FaultLogger::RestoreExpandedState()
{
    if (!model || !treeView)
        return;
    // An empty list means nothing was remembered for this unit, so the trip log row is opened as
    // the default.
    const QList<QModelIndex> expanded = model->ExpandedCollapsedList(kStatusFaultView);
    if (expanded.isEmpty()) {
        treeView->expand(model->index(kTripLogRow, 0, model->RootIndex()));
        return;
    }
    for (const QModelIndex &index : expanded) {
        // Entries that are invalid or belong to another model are skipped, so a stale list never
        // expands rows of the shown model.
        if (index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model() == model)
            treeView->expand(index);
    }
}

void FaultLogger::UpdateExpandedTreeState(const QModelIndex &index)
{
    // Indexes from any other model are ignored, so one unit's expansions never land in another
    // unit's list.
    if (model && index.model() == model)
        model->UpdateExpandedState(index, kStatusFaultView);
}

void FaultLogger::UpdateCollapsedTreeState(const QModelIndex &index)
{
    if (model && index.model() == model)
        model->UpdateCollapsedState(index, kStatusFaultView);
}

void FaultLogger::vxUIsetUsermode(bool usermode)
{
    if (treeView)
        setRawColumnsHidden(treeView, usermode);
}
