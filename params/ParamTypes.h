#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

class TreeItem;

// Mask that turns a description-file register written as "C" + digits into
// a register number; it matches the description files in csv_file.
constexpr quint16 CsvRegisterMask = 0x3C5A;

// Registers one Modbus read (function codes 3 and 4) can carry.
constexpr int MaxReadRegisters = 125;
// Registers one Modbus block write (function code 16) can carry.
constexpr int MaxWriteRegisters = 123;
// Decimals a 16-bit value can show (the E format reaches 10^-8).
constexpr int MaxDecimals = 8;

// Colour of a value column that was edited and not yet written to the drive.
extern const QColor PendingWriteColour;

// How the loader classifies a row of the description file.
enum ItemKind : int {
    ItemKindValue = 0,          // plain value, or a character string of choice indexes
    ItemKindChoice = 1,         // choice list: value v shows choice text v
    ItemKindNumberChoiceUp = 2, // number whose values 0, 1, ... may show choice texts
    ItemKindNumberChoiceDown = 3, // number whose values 0, -1, -2 ... show choice texts
    ItemKindTime = 4,           // "T"
    ItemKindMenu = 5,           // menu row, read-only row or row without values
    ItemKindTimeTenths = 6,     // "T_HHMMSST"
    ItemKindDate = 7            // "T_YYMMDD"
};

// Request of one parameter and value column:
// write: [register (with set offset for holding registers), table 1..4, size code, register count]
// read:  [register (set A), table 1..4]
using ModbusRequestList = QVector<QVariant>;

// Block reads that cover a whole tree; entry i is one Modbus read. The read
// starts at the anchor itself (child index ReadBlockLists::AnchorItself) or at
// the anchor's child with that index, and its data belong to that item and the
// ones that follow it.
struct ReadBlockLists
{
    static constexpr int AnchorItself = 999;
    QList<TreeItem *> anchors;
    QList<int> childIndexes;
    QList<int> registerCounts;
    int size() const { return anchors.size(); }
};

// Block writes of Load to Drive; entry i is one Modbus write.
struct DriveWriteLists
{
    QList<quint16> registers;   // first register, set offset included
    QList<QVariant> values;     // raw values of the block's items, joined by ":"
    QList<quint16> counts;      // registers written
    int size() const { return registers.size(); }
};
