// Storing what the drive jobs read into the tree.
#include "TreeModel.h"

#include <QColor>
#include <QDebug>

#include <cstring>

namespace {

// Each register holds two bytes of a value.
int valueBytes(const TreeItem *item)
{
    return 2 * item->registerCount();
}

// The item's share of a reply: size bytes from offset, zero where the reply
// has no more bytes.
QByteArray shareOf(const uchar *data, int length, int offset, int size)
{
    QByteArray buffer(qMax(size, 0), '\0');
    // Example: length 6, offset 4, size 4 gives available 2, so two reply bytes are copied and two
    // stay zero; an offset at or past length copies nothing.
    const int available = qMin(size, length - offset);
    if (available > 0)
        std::memcpy(buffer.data(), data + offset, size_t(available));
    return buffer;
}

} // namespace

// Puts a read reply into the items it covered, starting at anchor itself (AnchorItself) or at its
// child childIndex and going on through later children; a failed read marks the same items red
// instead. A null anchor, missing data on success, or length 0 on failure gives false.
bool TreeModel::StoreReadValues(TreeItem *anchor, int childIndex, const uchar *data, int length, int column,
                                bool failed)
{
    if (!anchor)
        return false;
    if (!failed && !data && length == 0)
        return false;
    if (failed && length == 0)
        return false;
    if (!failed && !data)
        return false;

    // Reading from the anchor itself goes on with its child 0, so the reply holds the anchor's
    // value first, then its children in order.
    const bool startAtAnchor = childIndex == ReadBlockLists::AnchorItself;
    int nextChild = startAtAnchor ? 0 : childIndex + 1;
    TreeItem *item = startAtAnchor ? anchor : anchor->child(childIndex);
    bool anchorTouched = false;
    TreeItem *firstChild = nullptr;
    TreeItem *lastChild = nullptr;
    // The anchor lies on another level than its children, so it is reported on its own; the
    // children touched form one contiguous range, reported first to last.
    auto touch = [&](TreeItem *it) {
        if (it == anchor && startAtAnchor) {
            anchorTouched = true;
            return;
        }
        if (!firstChild)
            firstChild = it;
        lastChild = it;
    };
    auto advance = [&]() { item = anchor->child(nextChild++); };

    if (length >= 1) {
        if (!failed) {
            int offset = 0;
            // On success length counts bytes: each item takes 2 bytes per register, and the loop
            // stops once the bytes are used up or child gives no further item.
            while (item) {
                const int size = valueBytes(item);
                if (size >= 1 && offset + size <= length) {
                    item->DecodeValue(data + offset, size, column);
                } else {
                    // The reply ends inside this value: the rest reads as zero.
                    const QByteArray share = shareOf(data, length, offset, size);
                    item->DecodeValue(reinterpret_cast<const uchar *>(share.constData()), size, column);
                }
                // An item with no registers takes no bytes, so the next item decodes from the same
                // offset.
                if (size >= 1)
                    offset += size;
                touch(item);
                if (offset >= length)
                    break;
                advance();
            }
        } else {
            // On failure length is compared with summed register counts, not bytes: with length 3
            // and items of 2 registers each, two items turn red.
            int registers = 0;
            while (item) {
                registers += item->registerCount();
                item->setColumnColour(QColor(Qt::red), column);
                touch(item);
                if (registers >= length)
                    break;
                advance();
            }
        }
    }

    if (anchorTouched)
        emitItemsChanged(anchor, anchor);
    if (firstChild)
        emitItemsChanged(firstChild, lastChild);
    return true;
}

// Refreshes the three pole items when a read register matches the one their own write request
// targets, found by building that request for the column and comparing its first value. A reply
// shorter than the matching item's value ends the search without checking the remaining items.
void TreeModel::UpdateItemFromRead(uint registerNumber, const uchar *data, int length, int column)
{
    if (!data)
        return;
    for (TreeItem *item : {genPolesFreqItem, genPolesSpeedItem, polesItem}) {
        if (!item)
            continue;
        ModbusRequestList request;
        if (!item->ModbusWriteRequest(request, column) || request.value(0).toUInt() != registerNumber)
            continue;
        const int size = valueBytes(item);
        if (length < size)
            return;
        const QByteArray share = shareOf(data, length, 0, size);
        qDebug() << "Up" << size << (length > 0 ? data[0] : 0) << (length > 1 ? data[1] : 0);
        item->DecodeValue(reinterpret_cast<const uchar *>(share.constData()), size, column);
        emitItemsChanged(item, item);
    }
}

// Builds one letter per register from the second byte of each word, for at most 6 registers; zero
// bytes add nothing. Bits are tested in order 0x10, 0x02, 0x04, 0x01, so 0x12 gives 'B', 0x06
// gives 'E' and 0x08 gives 'O'. The text goes to field 4 of the item at DepPrmItemList 41; without
// that item nothing is stored.
void TreeModel::set39Nval(const uchar *data, int registerCount)
{
    if (!data)
        return;
    TreeItem *item = DepPrmItemList.value(41, nullptr);
    QString text;
    const int registers = qBound(0, registerCount, 6);
    for (int k = 0; k < registers; ++k) {
        const uchar b = data[2 * k + 1];
        qDebug() << "PARA39N" << b;
        if (b == 0)
            continue;
        if (b & 0x10)
            text += QLatin1Char('B');
        else if (b & 0x02)
            text += QLatin1Char('E');
        else if (b & 0x04)
            text += QLatin1Char('C');
        else if (b & 0x01)
            text += QLatin1Char('D');
        else
            text += QLatin1Char('O');
    }
    if (!item)
        return;
    item->SetDataFormatted(4, text);
    emitItemsChanged(item, item);
    qDebug() << "set39Nval" << text;
}
