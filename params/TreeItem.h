#pragma once

#include "ParamTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TreeModel;

// One node of the parameter tree: the root (its values are the column
// titles), a menu row or a parameter. Columns: 0 menu code, 1 parameter
// text, 2 unit, 3 default, 4..7 display values of sets A..D, 8..11 raw
// values of sets A..D. The generic line is the parameter's row of the
// description file split at ";", the language line its text row in the
// current language (element 0 "*" + language, 1 parameter text, 2 + v the
// text of choice v).
class TreeItem
{
public:
    TreeItem(const QVector<QString> &genericLine, const QVector<QString> &languageLine,
             const QVector<QVariant> &columns, int kind, TreeItem *parent = nullptr);
    ~TreeItem();
    TreeItem(const TreeItem &) = delete;
    TreeItem &operator=(const TreeItem &) = delete;

    // --- tree ---
    bool insertChildren(const QVector<QString> &genericLine, const QVector<QString> &languageLine,
                        int position, int count, int columns, int kind, TreeModel *model);
    bool removeChildren(int position, int count);
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);
    // Columns 0, 1, 4..11 (the ten columns of a ".dat" row).
    bool CopyColumnsTo(QVector<QVariant> &values) const;
    bool SetColumnsFrom(const QVector<QVariant> &values);

    TreeItem *child(int n) const;
    int childCount() const { return children.size(); }
    int columnCount() const { return itemData.size(); }
    QVariant data(int column) const;
    QVariant valueColumn(int column) const;
    QVariant dataAt(int column) const { return itemData.value(column); }
    void setData(const QVariant &value, int column);
    QVariant csvField(int n) const { return csvFields.value(n); }
    // Generic-line field n; an empty string when the line has no field n.
    const QString &field(int n) const { return n >= 0 && n < csvFields.size() ? csvFields.at(n) : noField(); }
    const QVector<QString> &genericLine() const { return csvFields; }
    TreeItem *parent() const { return parentItem; }
    int childNumber() const;
    int indexOfChild(const TreeItem *item) const;
    int kind() const { return itemKind; }
    int indexInReprList(const QString &text) const { return reprList.indexOf(text); }
    const QVector<QString> &languageLine() const { return reprList; }
    void setReprList(const QVector<QString> &languageLine) { reprList = languageLine; }
    QVariant columnColour(int column) const;
    void setColumnColour(const QVariant &colour, int column);
    bool isColumnChanged(int column) const;
    void setColumnChanged(bool changed, int column);
    TreeModel *owner() const { return model; }
    void setModel(TreeModel *m) { model = m; }

    // Range check of an entered number against fields 6 and 7. Values that
    // are not finite, and values an "E" parameter cannot hold, are refused.
    bool CheckNumericRange(const QVariant &value) const;
    // Register number in the numbering of ModbusDataType; "C" + digits is
    // resolved with CsvRegisterMask.
    int ModbusAddress() const;
    // Table of ModbusDataType (1 coils .. 4 holding registers) of the
    // register number; 0 when it lies in no table.
    int ModbusTable() const;

    // --- decoding (register bytes -> display and raw value) ---
    // bytes holds byteCount bytes; nothing beyond them is read.
    bool DecodeValue(const uchar *bytes, int byteCount, int column);

    // --- entry and formatting ---
    bool SetDataFormatted(int column, const QVariant &value);
    bool FormatValueText(const QVariant &value, QString *text) const;
    QString FormatNumberText(QString text) const;
    bool ChoiceTexts(QStringList *list) const;
    QString EncodeStringValue(const QString &text) const;
    bool UpdateFormatColumn(int column, const QVariant &value);
    void MarkChangedColumns();
    // False when value, entered into value column column, cannot be turned
    // into a raw value (an "E" number outside the register format, a time or
    // date with too few parts).
    bool AcceptsEntry(int column, const QVariant &value) const;
    // Raw value of a number text for a value of type word type ("E" when
    // empty, "U_Int", "S_Int", "H"), scale field 12 and register count:
    // the E word, the scaled integer (signed for "S_Int") or the value of a
    // hexadecimal text, as a decimal text. False when the text makes no
    // valid raw value: no number, not whole after scaling, or beyond what
    // the register holds. Other type words, and "U_Int", "S_Int" and "H"
    // values of more than one register, are not numbers of this kind (false).
    static bool NumberRawValue(const QString &type, int scale, int registers, const QString &text, QString *raw);
    // Whether NumberRawValue serves values of this type word and count.
    static bool IsNumberType(const QString &type, int registers);

    // --- requests ---
    bool ModbusWriteRequest(ModbusRequestList &list, int column) const;
    bool ModbusReadRequest(ModbusRequestList &list, int column) const;
    // Register count of the value: field 24, 1 when empty (0..125).
    int registerCount() const { return csvFields.value(24).isEmpty() ? 1 : m_fieldInts[3]; }
    // Which number of the generic line lies outside what this program can
    // use ("register count 200"); empty when all are usable. Such an item
    // gives no request and is left out of every transfer list.
    const QString &numbersOutOfBounds() const { return m_outOfBounds; }
    // Generic-line field n as a decimal integer, 0 when it is none.
    int fieldInt(int n) const;

    // --- ".dat" rows ---
    void ApplyDatRow(const QStringList &fields);

private:
    static const QString &noField();
    QString typeWord() const;
    // Number text of an "E" value as FormatNumberText gives it, with a decimal comma.
    QString eValueText(double value) const;   // field 19, "E" when empty
    bool isReadOnly() const { return field(4) == QLatin1String("0"); }
    void storeDecoded(int column, QString display, const QVariant &raw, bool formatted);
    QString menuTitle(quint16 word) const;

    // How DecodeValue reads this item, worked out once from the generic line
    // so that a read does not go through the line's texts for every value.
    enum class DecodePath : quint8 {
        StringChoices,   // choice texts per register (field 18 "String")
        ChoiceBelowZero, // 0, -1, -2 ... show choice texts
        ChoiceAtZero,    // 0 shows the first choice text
        Choice,          // value v shows choice text v
        BitText,         // "U_Int" with a bit mask in field 22
        UInt,
        SInt,
        E,
        Hex,
        Time,
        TimeTenths,
        Date,
        None             // other type words: nothing decoded
    };
    enum class DecodeTag : quint8 { Plain, Version, Size, BuildInfo };   // field 18
    struct DecodePlan
    {
        DecodePath path = DecodePath::None;
        DecodeTag tag = DecodeTag::Plain;
        bool typeE = false;          // type word "E" or empty
        bool typeWordE = false;      // type word exactly "E"
        bool eTextFormatted = false; // E texts already carry the item's decimals
        bool menuTitle = false;      // the word picks the row's title (column 1)
        bool unitPrefix = false;     // read-only value in A, W, Nm, V, Hz or Wh
        bool decimals = false;       // field 20 given and at least 1
        int scale = 0;               // divisor of integer values, 0 for none
        quint16 bitMask = 0;
    };
    void planDecoding();
    // Colour of a value column: black and red as decoding sets them, or the
    // colour a caller gave.
    enum ColourTag : quint8 { ColourBlack, ColourRed, ColourOther };

    QList<TreeItem *> children;
    QVector<QVariant> itemData;
    QVector<QString> csvFields;
    QVector<QString> reprList;
    QVariant colours[4];
    quint8 colourTags[4] = {ColourBlack, ColourBlack, ColourBlack, ColourBlack};
    bool changed[4] = {false, false, false, false};
    DecodePlan m_plan;
    TreeItem *parentItem = nullptr;
    int itemKind = 0;
    TreeModel *model = nullptr;
    // Fields 3, 12, 20 and 24 as integers: the generic line never changes.
    // Decimals and register count are kept within their bounds.
    int m_fieldInts[4] = {0, 0, 0, 0};
    QString m_outOfBounds;

    friend class TreeModel;
};
