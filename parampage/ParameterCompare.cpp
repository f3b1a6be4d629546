// Pairing by menu code, the equality of one parameter set, and the rows of a
// comparison result.

#include "ParameterCompare.h"

#include "TreeItem.h"
#include "TreeModel.h"

#include <QHash>

namespace ParameterCompare {

namespace {

// Reads the item's value at column as text; every comparison and result cell below goes through
// this one conversion.
QString cell(const TreeItem *item, int column)
{
    return item->dataAt(column).toString();
}

// Checks sets A to D in order and stops at the first unequal one, using setEqual, so a pair is
// listed by the same rule that later marks its cells bold.
bool pairDiffers(const TreeItem *first, const TreeItem *second)
{
    for (int set = 0; set < 4; ++set) {
        if (!setEqual(first, second, set))
            return true;
    }
    return false;
}

// Fills only this side's four value slots and leaves the other side's four empty, so the row shows
// a blank for the side without the parameter.
ResultRow oneSided(const TreeItem *item, ResultRow::Side side)
{
    ResultRow row;
    row.side = side;
    row.menu = cell(item, TreeModel::MenuColumn);
    row.text = cell(item, TreeModel::TextColumn);
    // First-side items use slots 0..3 and second-side items use 4..7; set C of a second-only item,
    // for example, lands in values[6].
    const int offset = side == ResultRow::FirstOnly ? 0 : 4;
    for (int set = 0; set < 4; ++set)
        row.values[offset + set] = cell(item, TreeModel::SetAColumn + set);
    // All four bits are set because a one-sided row has no partner to agree with.
    row.boldSets = 0xF;
    return row;
}

} // namespace

// Both texts are trimmed and parsed in base 10; " 010" and "10" both parse to 10 and count as
// equal. If either fails to parse, as "0x10" or a value outside the qlonglong range does, the
// untrimmed texts must match exactly.
bool rawValuesEqual(const QString &a, const QString &b)
{
    bool aIsNumber = false;
    bool bIsNumber = false;
    const qlonglong x = a.trimmed().toLongLong(&aIsNumber, 10);
    const qlonglong y = b.trimmed().toLongLong(&bIsNumber, 10);
    if (aIsNumber && bIsNumber)
        return x == y;
    return a == b;
}

// The FormatAColumn cells are tried first as raw values; only when they differ are the SetAColumn
// display texts compared, as exact strings.
bool setEqual(const TreeItem *first, const TreeItem *second, int set)
{
    if (rawValuesEqual(cell(first, TreeModel::FormatAColumn + set), cell(second, TreeModel::FormatAColumn + set)))
        return true;
    return cell(first, TreeModel::SetAColumn + set) == cell(second, TreeModel::SetAColumn + set);
}

QList<TreeItem *> compare(const TreeModel *first, const TreeModel *second, QList<TreeItem *> &firstOnly,
                          QList<TreeItem *> &secondOnly)
{
    // Both output lists are overwritten with the editable parameters of each model; a null model
    // leaves its list empty.
    firstOnly.clear();
    secondOnly.clear();
    if (first)
        first->GetEditableParameters(firstOnly);
    if (second)
        second->GetEditableParameters(secondOnly);
    QList<TreeItem *> result;
    // With one side empty there is nothing to pair, so both lists go back holding everything and
    // the result stays empty.
    if (firstOnly.isEmpty() || secondOnly.isEmpty())
        return result;

    // Second-side positions per menu code, in tree order; a first-side item
    // takes the earliest one not yet taken.
    QHash<QString, QVector<int>> positions;
    // Example: second-side codes P1, P2, P1 give P1 -> {0, 2}; three first-side P1 items then take
    // positions 0 and 2, and the third stays unpaired.
    for (int i = 0; i < secondOnly.size(); ++i) {
        const QString &code = secondOnly.at(i)->field(1);
        if (!code.isEmpty())
            positions[code].append(i);
    }
    QHash<QString, int> nextTaken;
    QVector<bool> taken(secondOnly.size(), false);
    QList<TreeItem *> unpaired;
    for (TreeItem *item : qAsConst(firstOnly)) {
        const auto found = positions.constFind(item->field(1));
        if (found != positions.constEnd()) {
            // operator[] starts an unseen code's counter at 0, which is its first position.
            int &next = nextTaken[found.key()];
            if (next < found->size()) {
                const int at = found->at(next++);
                taken[at] = true;
                TreeItem *partner = secondOnly.at(at);
                // A partner whose four sets all match is still taken, so it is left out of both
                // the result and the leftover lists.
                if (pairDiffers(item, partner))
                    result << item << partner;
                continue;
            }
        }
        unpaired.append(item);
    }
    QList<TreeItem *> rest;
    for (int i = 0; i < secondOnly.size(); ++i) {
        if (!taken.at(i))
            rest.append(secondOnly.at(i));
    }
    // The inputs are replaced last so that they can be read while pairs are found; both leftover
    // lists keep tree order.
    firstOnly = unpaired;
    secondOnly = rest;
    return result;
}

QVector<ResultRow> resultRows(const QList<TreeItem *> &pairs, const QList<TreeItem *> &firstOnly,
                              const QList<TreeItem *> &secondOnly)
{
    QVector<ResultRow> rows;
    rows.reserve(pairs.size() / 2 + firstOnly.size() + secondOnly.size());
    // Items are read two at a time; an odd last item has no partner and is skipped.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        const TreeItem *a = pairs.at(i);
        const TreeItem *b = pairs.at(i + 1);
        ResultRow row;
        row.menu = cell(a, TreeModel::MenuColumn);
        row.text = cell(a, TreeModel::TextColumn);
        for (int set = 0; set < 4; ++set) {
            row.values[set] = cell(a, TreeModel::SetAColumn + set);
            row.values[4 + set] = cell(b, TreeModel::SetAColumn + set);
            // Bit s is set for each unequal set; for example, a difference only in sets B and D
            // gives 0b1010.
            if (!setEqual(a, b, set))
                row.boldSets |= 1u << set;
        }
        rows.append(row);
    }
    for (const TreeItem *item : firstOnly)
        rows.append(oneSided(item, ResultRow::FirstOnly));
    for (const TreeItem *item : secondOnly)
        rows.append(oneSided(item, ResultRow::SecondOnly));
    return rows;
}

} // namespace ParameterCompare
