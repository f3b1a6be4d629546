/*
 * Wraps a tree of TreeItem objects as a Qt item model for the parameter and fault views. Each
 * model index carries its TreeItem in its internal pointer, and an invalid index stands for the
 * hidden root item that holds the header titles. Edits pass through the dependent-parameter rules
 * before they are stored, and a CnfWritedata signal follows each attempt. Before rows are removed,
 * the pointers the model remembers into the tree are cleared. Report output goes through builder
 * hooks that are shared by every model and guarded by a mutex.
 */
#include "TreeModel.h"

#include "DependencyRules.h"
#include "ValueFetch.h"

#include <QColor>
#include <QDebug>
#include <QFont>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Guards g_hooks, which every model shares. The report methods copy a hook under this lock and
// call it after releasing it, so a slow builder never holds the lock.
QMutex g_hooksMutex;
ParameterReportHooks g_hooks;

// Twelve titles, one per column (ColumnCount): columns 4-7 are sets A-D and columns 8-11 are their
// FORMAT columns. Only the first four titles are translated.
QVector<QVariant> columnTitles()
{
    QVector<QVariant> titles;
    titles << TreeModel::tr("Menu") << TreeModel::tr("Parameter Text") << TreeModel::tr(" Unit")
           << TreeModel::tr("Default") << QStringLiteral("A") << QStringLiteral("B") << QStringLiteral("C")
           << QStringLiteral("D") << QStringLiteral("FORMAT1") << QStringLiteral("FORMAT2")
           << QStringLiteral("FORMAT3") << QStringLiteral("FORMAT4");
    return titles;
}

// Value of a base-62 menu character: 0-9, A-Z = 10-35, a-z = 36-61; -1 otherwise.
int menuDigit(QChar ch)
{
    const ushort c = ch.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    // For example, 'B' gives 1 + 10 = 11 and 'b' gives 1 + 36 = 37.
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

// Two indexes name the same cell when their row, column, item pointer and model all match.
bool sameIndex(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() == b.row() && a.column() == b.column() && a.internalPointer() == b.internalPointer()
           && a.model() == b.model();
}

// Uses the same test as getItem, so a default-constructed QModelIndex is never recorded.
bool recordable(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

// Keeps the list free of duplicates by a linear scan before appending.
void addIndex(QList<QModelIndex> &list, const QModelIndex &index)
{
    if (!recordable(index))
        return;
    for (const QModelIndex &known : qAsConst(list)) {
        if (sameIndex(known, index))
            return;
    }
    list.append(index);
}

// Removes only the first match; since addIndex never stores duplicates, that match is the only
// one.
void removeIndex(QList<QModelIndex> &list, const QModelIndex &index)
{
    for (int i = 0; i < list.size(); ++i) {
        if (sameIndex(list.at(i), index)) {
            list.removeAt(i);
            return;
        }
    }
}

} // namespace

// Order matters here: rootItem must exist before LoadCsv fills it. The dependent list is built
// only after loading, because it refers to the loaded items. customerInfo is padded to FieldCount
// empty strings so that DatCustomerInfo always has every field to read.
TreeModel::TreeModel(const QStringList &headerTitles, const QString &path, uint language, const QString &inomText,
                     const QString &pnomText, bool fileMode, QObject *parent)
    : QAbstractItemModel(parent)
{
    inom = QVariant(inomText);
    pnom = QVariant(pnomText);
    languageIndex = language;
    const QString languageText = Value_Fetch::languageName(language);
    rootItem = new TreeItem(QVector<QString>(4), headerTitles.toVector(), columnTitles(), 0, nullptr);
    csvPath = path;
    LoadCsv(path, languageText, inomText, pnomText, rootItem, fileMode);
    paramTreeState.clear();
    faultTreeState.clear();
    DepPrmItemList.clear();
    BuildDepPrmItemList();
    for (int i = 0; i < CustomerInfoRecord::FieldCount; ++i)
        customerInfo << QString();
}

// Deleting the root releases the model's hold on the whole tree.
TreeModel::~TreeModel()
{
    delete rootItem;
}

// ---------------------------------------------------------------------------
// Item model

TreeItem *TreeModel::getItem(const QModelIndex &index) const
{
    // An invalid index, or one without an item pointer, resolves to rootItem, so callers can pass
    // QModelIndex() to mean the top level.
    if (index.row() >= 0 && index.column() >= 0 && index.model()) {
        if (auto *item = static_cast<TreeItem *>(index.internalPointer()))
            return item;
    }
    return rootItem;
}

// Only column 0 has children. A row past the end gives a null child and therefore an invalid
// index.
QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    if (row < 0 || column < 0)
        return QModelIndex();
    TreeItem *child = getItem(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

// Children of the root report an invalid parent, as Qt expects. A parent index always points at
// column 0.
QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem *parentItem = getItem(index)->parent();
    if (!parentItem || parentItem == rootItem)
        return QModelIndex();
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, as the views expect.
    if (parent.isValid() && parent.column() > 0)
        return 0;
    return getItem(parent)->childCount();
}

// Every parent has the same column count, which is taken from the root's header row.
int TreeModel::columnCount(const QModelIndex &) const
{
    return rootItem->columnCount();
}

// The root and any item that has no parent give an invalid index, so emitItemsChanged skips them.
QModelIndex TreeModel::indexOfItem(TreeItem *item, int column) const
{
    if (!item || item == rootItem || !item->parent())
        return QModelIndex();
    return createIndex(item->childNumber(), column, item);
}

// For example, a changed column is drawn bold (weight 99) and a red column is underlined. When the
// item's field 4 is "0", columns 4-7 are grey whatever colour they store.
QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    TreeItem *item = getItem(index);
    const int c = index.column();
    switch (role) {
    case Qt::FontRole: {
        QFont font;
        if (item->isColumnChanged(c))
            font.setWeight(99);
        if (item->columnColour(c) == QVariant(QColor(Qt::red)))
            font.setUnderline(true);
        return font;
    }
    case Qt::ForegroundRole:
        if (item->field(4) == QLatin1String("0") && c >= 4 && c <= 7)
            return QColor(Qt::darkGray);
        return item->columnColour(c);
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(c);
    default:
        return QVariant();
    }
}

// An item whose field 25 is "Y" can be edited only in column 4. Other non-menu items can be edited
// in columns 4-7. Menu items are never editable. Column 3 is selectable but not enabled.
Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    TreeItem *item = getItem(index);
    const int c = index.column();
    const bool oneValue = item->field(25) == QLatin1String("Y");
    const bool menu = item->kind() == ItemKindMenu;
    if (oneValue && c == 4 && !menu)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (c >= 4 && c <= 7 && !menu && !oneValue)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (c == 3)
        return Qt::ItemIsSelectable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// The foreground and font roles only store colour or changed-state on the item. Every other role
// is treated as a value entry. CnfWritedata is emitted both when an entry is refused and after it
// is stored.
bool TreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TreeItem *item = getItem(index);
    const int c = index.column();
    qDebug() << "setdata" << value.toString();
    if (role == Qt::ForegroundRole) {
        item->setColumnColour(value, c);
        emit dataChanged(index, index);
        return true;
    }
    if (role == Qt::FontRole) {
        item->setColumnChanged(value.toBool(), c);
        emit dataChanged(index, index);
        return true;
    }
    // A dependent parameter may store another value than the one entered
    // (the pole count); the raw column follows the value stored.
    const int position = item != rootItem ? DepPrmItemList.indexOf(item) : -1;
    // The pole count is taken as converted; other rules change partners, so
    // they run only once the entry is accepted.
    const bool convertFirst = position == DepRules::PosMotorPoles;
    // At PosMotorPoles the converted value is what AcceptsEntry checks. For other positions, the
    // raw entry is checked first and converted only once it is accepted.
    QVariant stored = convertFirst ? GetReprentationVal(position, value, c) : value;
    // What makes no raw value for the item is refused before anything is stored.
    if (!item->AcceptsEntry(c, stored)) {
        emit CnfWritedata(item, c);
        return false;
    }
    if (position >= 0 && !convertFirst)
        stored = GetReprentationVal(position, value, c);
    const bool ok = item->SetDataFormatted(c, stored);
    const bool ok2 = item->UpdateFormatColumn(c, stored);
    // The result reports only the stored value, but views hear about the change only when both the
    // value and its format column were updated.
    if (ok && ok2)
        emit dataChanged(index, index);
    emit CnfWritedata(item, c);
    return ok;
}

// Vertical headers return nothing, so views show no row titles from the model.
QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->data(section);
    return QVariant();
}

bool TreeModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal)
        return false;
    const bool result = rootItem->SetDataFormatted(section, value);
    if (result)
        emit headerDataChanged(orientation, section, section);
    return result;
}

// position may equal childCount to append. For example, position 3 with rows 2 announces rows
// 3..4. New children are menu items with empty fields.
bool TreeModel::insertRows(int position, int rows, const QModelIndex &parent)
{
    TreeItem *parentItem = getItem(parent);
    if (position < 0 || position > parentItem->childCount() || rows < 1)
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    const bool result = parentItem->insertChildren(QVector<QString>(), QVector<QString>(), position, rows,
                                                   rootItem->columnCount(), ItemKindMenu, this);
    endInsertRows();
    return result;
}

bool TreeModel::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (position < 0 || position > rootItem->columnCount() || columns < 1)
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    const bool result = rootItem->insertColumns(position, columns);
    endInsertColumns();
    return result;
}

// position + rows may not exceed the child count. forgetSubtree runs before removeChildren, so no
// remembered pointer is left pointing into the removed items.
bool TreeModel::removeRows(int position, int rows, const QModelIndex &parent)
{
    TreeItem *parentItem = getItem(parent);
    if (position < 0 || rows < 1 || position + rows > parentItem->childCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    for (int row = position; row < position + rows; ++row)
        forgetSubtree(parentItem->child(row));
    const bool result = parentItem->removeChildren(position, rows);
    endRemoveRows();
    return result;
}

// Recurses through the whole subtree, one call level per tree level. DepPrmItemList entries are
// set to null rather than removed, so each dependent position keeps its index.
void TreeModel::forgetSubtree(TreeItem *item)
{
    if (!item)
        return;
    for (TreeItem **remembered : {&genPolesFreqItem, &genPolesSpeedItem, &polesItem, &unitNameItem}) {
        if (*remembered == item)
            *remembered = nullptr;
    }
    for (TreeItem *&entry : DepPrmItemList) {
        if (entry == item)
            entry = nullptr;
    }
    for (int n = 0; n < item->childCount(); ++n)
        forgetSubtree(item->child(n));
}

// When the last column goes, every top-level row is removed as well.
bool TreeModel::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (position < 0 || columns < 1 || position + columns > rootItem->columnCount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool result = rootItem->removeColumns(position, columns);
    endRemoveColumns();
    if (rootItem->columnCount() == 0)
        removeRows(0, rowCount(QModelIndex()), QModelIndex());
    return result;
}

// ---------------------------------------------------------------------------
// Header

void TreeModel::SetupHeader()
{
    QVector<QString> titles;
    titles << tr("Menu") << tr("Parameter Text") << tr(" Unit") << tr("Default") << QStringLiteral("A")
           << QStringLiteral("B") << QStringLiteral("C") << QStringLiteral("D");
    rootItem = new TreeItem(QVector<QString>(4), titles, columnTitles(), 0, nullptr);
}

// Rewrites every header title in the current language and announces all of them in one signal,
// columns 0 to 11.
void TreeModel::RetranslateHeader()
{
    const QVector<QVariant> titles = columnTitles();
    for (int column = 0; column < titles.size(); ++column)
        rootItem->setData(titles.at(column), column);
    emit headerDataChanged(Qt::Horizontal, 0, titles.size() - 1);
}

// ---------------------------------------------------------------------------
// Lookup

TreeItem *TreeModel::FindItemByMenu(const QString &menuCode) const
{
    if (menuCode.isEmpty())
        return nullptr;
    TreeItem *item = rootItem;
    for (int i = 0; i < menuCode.size(); ++i) {
        const QChar ch = menuCode.at(i);
        const int count = item->childCount();
        auto matches = [&](TreeItem *candidate) {
            const QString code = candidate->data(0).toString();
            return code.size() > i && code.at(i) == ch;
        };
        if (count == 0) {
            // A code longer than the tree is deep: the item itself must carry it.
            if (i == 0 || !matches(item))
                return nullptr;
            continue;
        }
        // The digit gives the 1-based position; it is only a hint, since
        // children may be missing or extra, and "0" gives no position at all.
        const int digit = menuDigit(ch);
        TreeItem *found = nullptr;
        if (digit >= 1) {
            TreeItem *hinted = item->child(qMin(digit, count) - 1);
            if (matches(hinted))
                found = hinted;
        }
        for (int n = 0; !found && n < count; ++n) {
            if (matches(item->child(n)))
                found = item->child(n);
        }
        if (!found)
            return nullptr;
        item = found;
    }
    return item;
}

// Row 0, column 0 with the root pointer. getItem maps this index back to rootItem.
QModelIndex TreeModel::RootIndex() const
{
    return createIndex(0, 0, rootItem);
}

// Only the root's direct children are scanned. Their row numbers go into rows when field 14 is
// "Y".
QModelIndex TreeModel::FlaggedItems(QList<int> &rows) const
{
    rows.clear();
    for (int n = 0; n < rootItem->childCount(); ++n) {
        if (rootItem->child(n)->field(14) == QLatin1String("Y"))
            rows.append(n);
    }
    return RootIndex();
}

// ---------------------------------------------------------------------------
// Accessors

int TreeModel::ItemKind(const QModelIndex &index) const
{
    return getItem(index)->kind();
}

bool TreeModel::ItemChoiceTexts(const QModelIndex &index, QStringList &out) const
{
    return getItem(index)->ChoiceTexts(&out);
}

QVariant TreeModel::CsvFieldOf(const QModelIndex &index, int n) const
{
    return getItem(index)->csvField(n);
}

QVariant TreeModel::FormatValueOf(const QModelIndex &index) const
{
    const int c = index.column();
    // Value columns 4-7 map to format columns 8-11; for example, column 5 reads column 9. Any
    // other column yields 0.
    if (c < 4 || c > 7)
        return QVariant(0);
    return getItem(index)->valueColumn(c + 4);
}

bool TreeModel::IsUnitNameItem(const QModelIndex &index) const
{
    return unitNameItem && getItem(index) == unitNameItem;
}

bool TreeModel::UnitNameValue(QString &out) const
{
    if (!unitNameItem)
        return false;
    out = unitNameItem->data(4).toString();
    return true;
}

// Addresses below 1 are reported as -1.
int TreeModel::PebbNrAddress() const
{
    return pebbNrAddress < 1 ? -1 : pebbNrAddress;
}

QString TreeModel::CsvFilePath() const
{
    return csvPath.isEmpty() ? QString() : csvPath;
}

CustomerInfoRecord TreeModel::DatCustomerInfo() const
{
    return CustomerInfoRecord::fromList(customerInfo);
}

// ---------------------------------------------------------------------------
// View state

void TreeModel::UpdateExpandedState(const QModelIndex &index, int view)
{
    // In view 0, the list holds collapsed indexes while ExpanCollapsFlag is set, and expanded ones
    // otherwise. The fault view always holds expanded indexes.
    if (view == 0) {
        if (ExpanCollapsFlag)
            removeIndex(paramTreeState, index);
        else
            addIndex(paramTreeState, index);
    } else if (view == 1) {
        addIndex(faultTreeState, index);
    }
}

// The mirror of UpdateExpandedState: each branch does the opposite list operation.
void TreeModel::UpdateCollapsedState(const QModelIndex &index, int view)
{
    if (view == 0) {
        if (ExpanCollapsFlag)
            addIndex(paramTreeState, index);
        else
            removeIndex(paramTreeState, index);
    } else if (view == 1) {
        removeIndex(faultTreeState, index);
    }
}

QList<QModelIndex> TreeModel::ExpandedCollapsedList(int view) const
{
    if (view == 0)
        return paramTreeState;
    if (view == 1)
        return faultTreeState;
    return QList<QModelIndex>();
}

void TreeModel::setExpandcollapseFlag(bool flag)
{
    // The list is cleared because flipping the flag flips what its entries mean.
    paramTreeState.clear();
    ExpanCollapsFlag = flag;
    qDebug() << "setExpandcollapseFlag ExpanCollapsFlag" << (flag ? "true" : "false");
}

// ---------------------------------------------------------------------------
// Reports

void TreeModel::setReportHooks(const ParameterReportHooks &hooks)
{
    QMutexLocker lock(&g_hooksMutex);
    g_hooks = hooks;
}

bool TreeModel::SaveParametersPdf(const QString &fileName, int mode, CustomerData *customer, const QString &unitName,
                                  uint userLevel, const QString &driveVersion)
{
    // The hook is copied under the lock so that setReportHooks can run while a report is being
    // built.
    decltype(g_hooks.savePdf) savePdf;
    {
        QMutexLocker lock(&g_hooksMutex);
        savePdf = g_hooks.savePdf;
    }
    if (!savePdf) {
        qDebug() << "SaveParametersPdf: no report builder installed";
        return false;
    }
    // The builder receives the root item, so it sees the whole tree, including the header titles.
    return savePdf(fileName, mode, rootItem, customer, unitName, userLevel, driveVersion);
}

bool TreeModel::PrintParameters(int mode, CustomerData *customer, const QString &unitName, uint userLevel,
                                const QString &driveVersion)
{
    decltype(g_hooks.print) print;
    {
        QMutexLocker lock(&g_hooksMutex);
        print = g_hooks.print;
    }
    if (!print) {
        qDebug() << "PrintParameters: no report builder installed";
        return false;
    }
    return print(mode, rootItem, customer, unitName, userLevel, driveVersion);
}

void TreeModel::emitTreeChanged()
{
    // One range per parent, so views and proxies see the children too.
    auto emitChildren = [this](TreeItem *parent) {
        if (parent->childCount() > 0)
            emitItemsChanged(parent->child(0), parent->child(parent->childCount() - 1));
    };
    emitChildren(rootItem);
    // revisitOnReturn is false, so each item is visited once, on arrival.
    walk(
        [&](TreeItem *item, bool) {
            emitChildren(item);
        },
        false);
}

void TreeModel::emitItemsChanged(TreeItem *first, TreeItem *last)
{
    const QModelIndex topLeft = indexOfItem(first, 0);
    // The range spans columns 0 to 11. first and last should be children of the same parent.
    const QModelIndex bottomRight = indexOfItem(last, ColumnCount - 1);
    if (topLeft.isValid() && bottomRight.isValid())
        emit dataChanged(topLeft, bottomRight);
}
