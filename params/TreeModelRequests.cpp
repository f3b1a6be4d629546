// Register requests and the block lists of drive transfers.
#include "TreeModel.h"

#include <QColor>
#include <QDebug>

bool TreeModel::DepItemWriteRequest(int n, ModbusRequestList &list, int column) const
{
    TreeItem *item = DepPrmItemList.value(n, nullptr);
    if (!item)
        return false;
    return item->ModbusWriteRequest(list, column);
}

bool TreeModel::ModbusWriteRequestOf(const QModelIndex &index, ModbusRequestList &list) const
{
    return getItem(index)->ModbusWriteRequest(list, index.column());
}

bool TreeModel::ReadRequestList(ReadBlockLists &lists) const
{
    return ReadRequestList(lists.anchors, lists.childIndexes, lists.registerCounts);
}

// Builds one read per entry in three parallel lists that always grow together: the item the read
// is anchored at, the child to start from (AnchorItself for the anchor's own value), and the
// register count from field 5. Items marked "x" in field 5, or with register numbers out of
// bounds, get no read.
bool TreeModel::ReadRequestList(QList<TreeItem *> &anchors, QList<int> &childIndexes,
                                QList<int> &registerCounts) const
{
    auto add = [&](TreeItem *anchor, int child, int count) {
        anchors.append(anchor);
        childIndexes.append(child);
        registerCounts.append(count);
    };
    walk(
        [&](TreeItem *item, bool) {
            const QString blockField = item->field(5);
            if (blockField == QLatin1String("x") || !item->numbersOutOfBounds().isEmpty())
                return;
            const int count = int(blockField.toUInt());
            if (item->childCount() > 0) {
                // Only the most recent anchor is compared, so a menu reached twice in a row is
                // listed once.
                if (anchors.isEmpty() || anchors.last() != item)
                    add(item, ReadBlockLists::AnchorItself, count);
                return;
            }
            TreeItem *parent = item->parent();
            const int position = parent->indexOfChild(item);
            // registersToEnd sums this leaf and every later sibling, which is all one read can
            // cover before the parent's children run out.
            int registersToEnd = 0;
            for (int n = position; n < parent->childCount(); ++n)
                registersToEnd += parent->child(n)->registerCount();
            // Example: count 10 with siblings from here holding 3+2+1 = 6 registers gives
            // remaining 4, so this parent gets a read of 6 and the following menu one of 4; a
            // count of 5 gives remaining -1 and the whole read stays in this parent.
            const int remaining = count - registersToEnd;
            if (remaining <= 0) {
                add(parent, position, count);
                return;
            }
            add(parent, position, count - remaining);
            // The read runs on into the menu that follows.
            TreeItem *grandParent = parent->parent();
            if (!grandParent)
                return;
            // The overflow goes into at most one following sibling of the parent: a menu is read
            // from its first child, a plain item through the grandparent at its own index. No
            // further split is made even if remaining exceeds what that sibling holds.
            TreeItem *next = grandParent->child(grandParent->indexOfChild(parent) + 1);
            if (!next)
                return;
            if (next->childCount() > 0)
                add(next, 0, remaining);
            else
                add(grandParent, grandParent->indexOfChild(next), remaining);
        },
        true);
    // Always true; entries already in the lists are kept and new ones appended.
    return true;
}

bool TreeModel::ChangedParameterList(DriveWriteLists &lists, bool onlyChanged) const
{
    return ChangedParameterList(lists.registers, lists.values, lists.counts, onlyChanged);
}

namespace {

// Items merged into one multi-register write, their total register count, and the field 25 write
// mode they all share.
struct WriteBlock
{
    QList<TreeItem *> items;
    int registers = 0;
    QString mode;
};

// Output for one write class: parallel lists of start register, ':'-joined value texts and
// register count, plus the block still being extended; open tells whether that block belongs to
// the last list entry.
struct ClassWrites
{
    QList<quint16> registers;
    QList<QVariant> values;
    QList<quint16> counts;
    WriteBlock block;
    bool open = false;
};

// A write is pending when any of columns 4 to 7 carries PendingWriteColour; other colours, or
// values that are no colour, count as unchanged.
bool hasPendingWrite(const TreeItem *item)
{
    for (int column = 4; column <= 7; ++column) {
        const QVariant colour = item->columnColour(column);
        if (colour.canConvert<QColor>() && qvariant_cast<QColor>(colour) == PendingWriteColour)
            return true;
    }
    return false;
}

} // namespace

// Gathers writes for items of write class "1" or "2" (field 4), keeping each class in its own
// lists so blocks never mix classes, and appends all class "1" entries before class "2". With
// onlyChanged, items without a pending-write colour are left out.
bool TreeModel::ChangedParameterList(QList<quint16> &registers, QList<QVariant> &values, QList<quint16> &counts,
                                     bool onlyChanged) const
{
    ClassWrites classes[2];

    // Closing a mode "N" block also appends its three extra value sets through AppendWriteRequest;
    // other modes close with just their one entry.
    auto close = [&](ClassWrites &writes) {
        if (writes.open && writes.block.mode == QLatin1String("N"))
            AppendWriteRequest(writes.block.items, writes.registers, writes.values, writes.counts);
        writes.open = false;
    };
    // Starts a new list entry for item; later merges extend this entry in place.
    auto open = [&](ClassWrites &writes, TreeItem *item, quint16 address, int size, const QString &text,
                    const QString &mode) {
        writes.registers.append(address);
        writes.values.append(text);
        writes.counts.append(quint16(size));
        writes.block.items = {item};
        writes.block.registers = size;
        writes.block.mode = mode;
        writes.open = true;
    };

    // Each item is examined once, when the walk arrives at it, so no
    // parameter is written twice.
    walk(
        [&](TreeItem *item, bool) {
            if (onlyChanged) {
                if (!hasPendingWrite(item))
                    return;
                qDebug() << "changed menu::" << item->dataAt(0).toString();
            }
            const QString writeClass = item->field(4);
            int cls;
            if (writeClass == QLatin1String("1"))
                cls = 0;
            else if (writeClass == QLatin1String("2"))
                cls = 1;
            else
                return;
            // A register number in no table would be cut to 16 bits and land
            // on another register.
            if (item->ModbusTable() == 0 || !item->numbersOutOfBounds().isEmpty())
                return;
            ClassWrites &writes = classes[cls];
            // An empty field 25 counts as mode "N".
            const QString mode = item->field(25).isEmpty() ? QStringLiteral("N") : item->field(25);
            const quint16 address = quint16(item->ModbusAddress());
            const int size = item->registerCount();
            const QString text = item->dataAt(8).toString();

            if (!writes.open) {
                open(writes, item, address, size, text, mode);
                return;
            }
            WriteBlock &block = writes.block;
            // An item joins the open block only if its address comes right after the block (start
            // 100 plus 2 registers needs 102, computed in 16 bits), it has the same parent and
            // mode, and the sum stays within MaxWriteRegisters. A merge then turns value "12" into
            // "12:7" and count 2 into 2 + size.
            const bool follows = quint16(writes.registers.last() + block.registers) == address;
            const bool sameParent = block.items.first()->parent() == item->parent();
            const bool fits = block.registers + size <= MaxWriteRegisters;
            if (follows && sameParent && block.mode == mode && fits) {
                writes.values.last() = writes.values.last().toString() + QLatin1Char(':') + text;
                writes.counts.last() = quint16(writes.counts.last() + size);
                // block.registers follows the entry's count, which the follows test adds to the
                // start address.
                block.registers = writes.counts.last();
                block.items.append(item);
                return;
            }
            if (cls == 0)
                qDebug() << "NEW:" << address << block.items.size();
            // The old block is closed before open reuses the same ClassWrites, since
            // AppendWriteRequest takes the last register and count appended.
            close(writes);
            open(writes, item, address, size, text, mode);
        },
        false);

    // Blocks still open when the walk ends are closed here, so mode "N" blocks at the end get
    // their extra sets too.
    close(classes[0]);
    close(classes[1]);
    for (const ClassWrites &writes : classes) {
        registers += writes.registers;
        values += writes.values;
        counts += writes.counts;
    }
    return true;
}

// Appends three entries after the block's own: registers base+1000, base+2000 and base+3000 with
// the same count, each value joining the items' dataAt(9), dataAt(10) or dataAt(11) with ':'.
// Example: base 200 and count 4 give entries at 1200, 2200 and 3200, each for 4 registers. Nothing
// is added if any input list is empty.
void TreeModel::AppendWriteRequest(const QList<TreeItem *> &blockItems, QList<quint16> &registers,
                                   QList<QVariant> &values, QList<quint16> &counts) const
{
    if (blockItems.isEmpty() || registers.isEmpty() || counts.isEmpty())
        return;
    const quint16 base = registers.last();
    const quint16 count = counts.last();
    for (int set = 1; set <= 3; ++set) {
        QStringList texts;
        for (const TreeItem *item : blockItems)
            texts << item->dataAt(8 + set).toString();
        registers.append(quint16(base + 1000 * set));
        counts.append(count);
        values.append(texts.join(QLatin1Char(':')));
    }
}

// Replaces items with every item, taken on arrival in the walk, whose field 4 is a positive number
// and whose field 14 is not "Y"; a non-numeric field 4 reads as 0 and is left out.
void TreeModel::GetEditableParameters(QList<TreeItem *> &items) const
{
    qDebug() << "GetEditableParameters";
    items.clear();
    walk(
        [&](TreeItem *item, bool arriving) {
            if (arriving && item->field(4).toInt() > 0 && item->field(14) != QLatin1String("Y"))
                items.append(item);
        },
        false);
}
