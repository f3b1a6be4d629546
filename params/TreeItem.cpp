/*
 * Holds one row of the parameter tree: its description-file fields, its language fields, its value
 * columns and the children it owns. Columns 4 to 7 also carry a colour and a changed flag each.
 * The constructor caches four integer fields, clamps two of them, and records the first field
 * whose number is out of bounds. Once such a field is recorded, no Modbus request is built for the
 * row. The Modbus table of a request follows from the address range the row's register falls in.
 */
#include "TreeItem.h"

#include "ValueFetch.h"

#include <QColor>

#include <cmath>

const QColor PendingWriteColour(236, 157, 0);

const QString &TreeItem::noField()
{
    // The string is a function-local static, so a reference to it stays valid after the call
    // returns.
    static const QString empty;
    return empty;
}

TreeItem::TreeItem(const QVector<QString> &genericLine, const QVector<QString> &languageLine,
                   const QVector<QVariant> &columns, int kind, TreeItem *parent)
    : itemData(columns)
    , csvFields(genericLine)
    , reprList(languageLine)
    , parentItem(parent)
    , itemKind(kind)
{
    // The four cached fields match m_fieldInts[0..3] in the order fieldInt uses. A text that is
    // not a number is cached as 0 by toInt.
    const int cached[] = {3, 12, 20, 24};
    for (int i = 0; i < 4; ++i)
        m_fieldInts[i] = csvFields.value(cached[i]).toInt();

    // Numbers of a damaged or hand-edited file are never used beyond their bounds.
    struct Bound
    {
        int field;
        const char *name;
        int low;
        int high;
    };
    static const Bound bounds[] = {{5, "block count", 1, MaxReadRegisters},
                                   {24, "register count", 1, MaxReadRegisters},
                                   {20, "decimals", 0, MaxDecimals}};
    for (const Bound &b : bounds) {
        const QString &text = field(b.field);
        bool isNumber = false;
        const qlonglong n = text.toLongLong(&isNumber);
        // Only the first offending field is kept, and texts that are not numbers are never
        // recorded. A field 24 of "200" gives "register count 200".
        if (isNumber && (n < b.low || n > b.high) && m_outOfBounds.isEmpty())
            m_outOfBounds = QLatin1String(b.name) + QLatin1Char(' ') + text;
    }
    // The cached values are clamped even when a bound was recorded, so a field 24 of "200" reads
    // back as 125 through fieldInt.
    m_fieldInts[2] = qBound(0, m_fieldInts[2], MaxDecimals);
    m_fieldInts[3] = qBound(0, m_fieldInts[3], MaxReadRegisters);
    planDecoding();
}

int TreeItem::fieldInt(int n) const
{
    switch (n) {
    case 3:
        return m_fieldInts[0];
    case 12:
        return m_fieldInts[1];
    case 20:
        return m_fieldInts[2];
    case 24:
        return m_fieldInts[3];
    default:
        return field(n).toInt();
    }
}

TreeItem::~TreeItem()
{
    qDeleteAll(children);
}

bool TreeItem::insertChildren(const QVector<QString> &genericLine, const QVector<QString> &languageLine,
                              int position, int count, int columns, int kind, TreeModel *owner)
{
    // Position may equal the child count, which appends the new children.
    if (position < 0 || position > children.size())
        return false;
    for (int row = 0; row < count; ++row) {
        auto *item = new TreeItem(genericLine, languageLine, QVector<QVariant>(columns), kind, this);
        item->model = owner;
        // Each new child is inserted at the same position, so all of them are built from the same
        // lines and end up in front of the former occupant.
        children.insert(position, item);
    }
    return true;
}

bool TreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > children.size())
        return false;
    for (int row = 0; row < count; ++row)
        delete children.takeAt(position);
    return true;
}

bool TreeItem::insertColumns(int position, int columns)
{
    if (position < 0 || position > itemData.size())
        return false;
    for (int column = 0; column < columns; ++column)
        itemData.insert(position, QVariant());
    // Recursing keeps every descendant at the same column count as its parent.
    for (TreeItem *child : qAsConst(children))
        child->insertColumns(position, columns);
    return true;
}

bool TreeItem::removeColumns(int position, int columns)
{
    if (position < 0 || position + columns > itemData.size())
        return false;
    if (columns > 0)
        itemData.remove(position, columns);
    for (TreeItem *child : qAsConst(children))
        child->removeColumns(position, columns);
    return true;
}

// Ten columns, 2 and 3 left out, in the order the copy and set methods share.
static const int kDatColumns[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};

bool TreeItem::CopyColumnsTo(QVector<QVariant> &values) const
{
    // Values are appended without clearing first. A column the item lacks adds an invalid
    // QVariant.
    for (int column : kDatColumns)
        values.append(itemData.value(column));
    return true;
}

bool TreeItem::SetColumnsFrom(const QVector<QVariant> &values)
{
    // At most ten values are read, and a target column beyond the item's columns is skipped.
    for (int i = 0; i < 10 && i < values.size(); ++i) {
        if (kDatColumns[i] < itemData.size())
            itemData[kDatColumns[i]] = values.at(i);
    }
    return true;
}

TreeItem *TreeItem::child(int n) const
{
    return children.value(n, nullptr);
}

QVariant TreeItem::data(int column) const
{
    if (column < 0 || column >= itemData.size())
        return QVariant();
    return itemData.at(column);
}

QVariant TreeItem::valueColumn(int column) const
{
    // Outside columns 0 to 11, or past the item's columns, the result is 0 rather than an invalid
    // value.
    if (column < 0 || column > 11 || column >= itemData.size())
        return QVariant(0);
    return itemData.at(column);
}

void TreeItem::setData(const QVariant &value, int column)
{
    if (column >= 0 && column < itemData.size())
        itemData[column] = value;
}

int TreeItem::childNumber() const
{
    // The root has no parent and counts as position 0.
    return parentItem ? parentItem->children.indexOf(const_cast<TreeItem *>(this)) : 0;
}

int TreeItem::indexOfChild(const TreeItem *item) const
{
    return children.indexOf(const_cast<TreeItem *>(item));
}

QVariant TreeItem::columnColour(int column) const
{
    if (column < 4 || column > 7)
        return QVariant();
    static const QVariant black = QColor(Qt::black);
    static const QVariant red = QColor(Qt::red);
    // Black and red tags give shared static colours. Any other tag gives the colour stored by
    // setColumnColour, which always sets that tag.
    switch (colourTags[column - 4]) {
    case ColourBlack:
        return black;
    case ColourRed:
        return red;
    default:
        return colours[column - 4];
    }
}

void TreeItem::setColumnColour(const QVariant &colour, int column)
{
    if (column >= 4 && column <= 7) {
        colours[column - 4] = colour;
        colourTags[column - 4] = ColourOther;
    }
}

bool TreeItem::isColumnChanged(int column) const
{
    if (column < 4 || column > 7)
        return false;
    return changed[column - 4];
}

void TreeItem::setColumnChanged(bool flag, int column)
{
    if (column >= 4 && column <= 7)
        changed[column - 4] = flag;
}

QString TreeItem::typeWord() const
{
    const QString type = field(19);
    // An empty type field counts as "E".
    return type.isEmpty() ? QStringLiteral("E") : type;
}

bool TreeItem::CheckNumericRange(const QVariant &value) const
{
    QString text = value.toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    // Infinity and NaN are rejected. A text that is not a number reads as 0 and goes on to be
    // checked as 0.
    if (isNumber && !std::isfinite(number))
        return false;
    // An "E" number the register format cannot hold is out of any range.
    if (isNumber && typeWord() == QLatin1String("E") && !Value_Fetch::isEncodable(number))
        return false;
    const QString minText = field(6);
    const QString maxText = field(7);
    // Without both limits, any value passes.
    if (minText.isEmpty() || maxText.isEmpty())
        return true;
    // A comma counts as the decimal point, so "0,5" reads as 0.5.
    const double minimum = QString(minText).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const double maximum = QString(maxText).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return minimum <= number && number <= maximum;
}

int TreeItem::ModbusAddress() const
{
    const QString address = field(0);
    // A register that contains "C" is turned into a number by XOR of its last five characters with
    // the mask.
    if (address.contains(QLatin1Char('C')))
        return address.right(5).toInt() ^ CsvRegisterMask;
    return address.toInt();
}


// ---------------------------------------------------------------------------
// Requests

namespace {

int tableOf(int address)
{
    // These are the usual Modbus address ranges: coils, discrete inputs, input registers and
    // holding registers. Any other address gives 0, and no request is built for it.
    if (address >= 1 && address <= 9999)
        return 1;
    if (address >= 10001 && address <= 19999)
        return 2;
    if (address >= 30001 && address <= 39999)
        return 3;
    if (address >= 40001 && address <= 49999)
        return 4;
    return 0;
}

} // namespace

int TreeItem::ModbusTable() const
{
    return tableOf(ModbusAddress());
}

bool TreeItem::ModbusWriteRequest(ModbusRequestList &list, int column) const
{
    list.clear();
    int address = ModbusAddress();
    const int table = tableOf(address);
    if (table == 0 || !m_outOfBounds.isEmpty())
        return false;
    // Holding registers of columns 5 to 7 are shifted by 1000 for each column past 4. Address
    // 40010 in column 6 becomes 42010, and column 4 keeps the address as it is.
    if (table == 4 && column >= 5 && column <= 7)
        address += 1000 * (column - 4);
    const int count = fieldInt(24);
    // The size code is 1 for a count of 0 or 1, and 3 for larger counts. The cached count is sent
    // as it stands.
    list << address << table << (count < 2 ? 1 : 3) << count;
    return true;
}

bool TreeItem::ModbusReadRequest(ModbusRequestList &list, int column) const
{
    // Reads always use the unshifted address, whatever the column.
    Q_UNUSED(column);
    list.clear();
    const int address = ModbusAddress();
    const int table = tableOf(address);
    if (table == 0 || !m_outOfBounds.isEmpty())
        return false;
    list << address << table;
    return true;
}
