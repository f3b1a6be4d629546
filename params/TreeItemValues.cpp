// Value decoding, formatting and entry of one parameter.
#include "TreeItem.h"

#include "TreeModel.h"
#include "ValueFetch.h"

#include <QColor>

#include <cmath>

namespace {

// Display text of a choice value outside the item's choices; storeDecoded gives it the red colour
// tag.
const QString kInvalid = QStringLiteral("Invalid");
// Largest tenths count an entered time may give (it is written as an integer).
constexpr double kMaxTenths = 1e15;

// "721" and "81C" to "89C".
bool isStatusMenu(const QString &code)
{
    // Exactly three characters: "721" itself, or "8", a digit 1..9 and "C" (e.g. "84C" matches,
    // "80C" does not).
    if (code.size() != 3)
        return false;
    if (code == QLatin1String("721"))
        return true;
    const ushort middle = code.at(1).unicode();
    return code.at(0) == QLatin1Char('8') && middle >= '1' && middle <= '9' && code.at(2) == QLatin1Char('C');
}

// Replaces every point, not just the first.
QString commaText(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString pointText(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}


// A string variant is compared in place; any other type goes through toString.
bool isStatusMenu(const QVariant &code)
{
    if (code.userType() == QMetaType::QString)
        return isStatusMenu(*static_cast<const QString *>(code.constData()));
    return isStatusMenu(code.toString());
}

// Whether a column holds text, without copying it out of the variant.
bool holdsText(const QVariant &value, const QString &text)
{
    if (value.userType() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData()) == text;
    return value.toString() == text;
}

// Stores text in a column, in place when the column already holds a string.
void putText(QVariant &column, const QString &text)
{
    // An unshared string column is overwritten in place; any other column gets a new variant
    // holding the text.
    if (column.userType() == QMetaType::QString && column.isDetached()) {
        *static_cast<QString *>(column.data()) = text;
    } else {
        const QVariant value(text);
        column = value;
    }
}

// True for digits with at most one point and fewer than four digits before
// it: such a text reads as a number below 1000 without parsing it.
bool plainlyBelowThousand(const QString &text)
{
    int whole = 0;
    bool point = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '.' && !point) {
            point = true;
        } else if (u >= '0' && u <= '9') {
            if (!point)
                ++whole;
        } else {
            return false;
        }
    }
    return whole < 4;
}

// Unit prefixes of read-only values in A, W, Nm, V, Hz and Wh.
QString withUnitPrefix(QString display)
{
    // The sign is taken off first so that "-15300" scales like "15300" and gets it back at the
    // end.
    const bool negative = display.startsWith(QLatin1Char('-'));
    if (negative)
        display.remove(0, 1);
    bool ok = false;
    const double d = plainlyBelowThousand(display) ? 0.0 : display.toDouble(&ok);
    if (ok && d >= 1000.0) {
        double q;
        QChar letter;
        // Below a million the value is shown in thousands, below a billion in millions, otherwise
        // in billions. If numberText gives "15.3" for 15300 / 1000, the result is "15.3K".
        if (d < 1000000.0) {
            q = d / 1000.0;
            letter = QLatin1Char('K');
        } else if (d < 1000000000.0) {
            q = d / 1000000.0;
            letter = QLatin1Char('M');
        } else {
            q = d / 1000000000.0;
            letter = QLatin1Char('G');
        }
        const QString t = Value_Fetch::numberText(q);
        const int point = t.indexOf(QLatin1Char('.'));
        if (point < 0)
            display = t + letter;
        else
            display = t.left(point) + QLatin1Char('.') + t.mid(point + 1, 3) + letter;
    }
    if (negative)
        display.prepend(QLatin1Char('-'));
    return display;
}

} // namespace

// ---------------------------------------------------------------------------
// Decoding

QString TreeItem::menuTitle(quint16 word) const
{
    // The title is an element of the language line. If bits 6..11 are clear, the word itself is
    // the index. Otherwise sixBitChar gives the index, and a non-zero top nibble n adds " n+1":
    // for word 0x2040 the title gets " 3". An index past the line gives an empty title.
    QString title;
    if ((word & 0x0FC0) == 0) {
        if (word < reprList.size())
            title = reprList.at(word);
    } else {
        const int c = Value_Fetch::sixBitChar(word);
        if (c < reprList.size()) {
            title = reprList.at(c);
            if (word & 0xF000)
                title += QLatin1Char(' ') + QString::number((word >> 12) + 1);
        }
    }
    return title;
}

// Works out m_plan from the generic line. Until this has run, m_plan keeps its defaults (path
// None), and DecodeValue then stores an empty text.
void TreeItem::planDecoding()
{
    DecodePlan &p = m_plan;
    const QString &type = field(19);
    const QString &tag = field(18);
    // An empty type word counts as "E" for decoding, but only an exact "E" gets fixed decimals in
    // eValueText, so the two flags differ.
    p.typeE = type.isEmpty() || type == QLatin1String("E");
    p.typeWordE = type == QLatin1String("E");
    // eValueText already writes the item's decimals for type word "E"; with no decimals (field 20
    // below 1) there is nothing to add. Either way storeDecoded may skip formatting.
    p.eTextFormatted = p.typeWordE || fieldInt(20) < 1;
    const bool choices = fieldInt(3) >= 1;
    // The order of these tests decides the path. A choice count in field 3 wins over the type
    // word, so a "U_Int" item with two choices decodes as Choice, and the "String" tag wins over
    // fields 15 and 16.
    if (choices && tag == QLatin1String("String"))
        p.path = DecodePath::StringChoices;
    else if (choices && field(16) == QLatin1String("N") && field(15) == QLatin1String("Y"))
        p.path = DecodePath::ChoiceBelowZero;
    else if (choices && field(16) == QLatin1String("Y") && field(15) == QLatin1String("Y"))
        p.path = DecodePath::ChoiceAtZero;
    else if (choices)
        p.path = DecodePath::Choice;
    else if (type == QLatin1String("U_Int") && field(22) != QLatin1String("N"))
        p.path = DecodePath::BitText;
    else if (type == QLatin1String("U_Int"))
        p.path = DecodePath::UInt;
    else if (type == QLatin1String("S_Int"))
        p.path = DecodePath::SInt;
    else if (p.typeE)
        p.path = DecodePath::E;
    else if (type == QLatin1String("H"))
        p.path = DecodePath::Hex;
    else if (type == QLatin1String("T"))
        p.path = DecodePath::Time;
    else if (type == QLatin1String("T_HHMMSST"))
        p.path = DecodePath::TimeTenths;
    else if (type == QLatin1String("T_YYMMDD"))
        p.path = DecodePath::Date;
    else
        p.path = DecodePath::None;

    if (tag == QLatin1String("V"))
        p.tag = DecodeTag::Version;
    else if (tag == QLatin1String("S"))
        p.tag = DecodeTag::Size;
    else if (tag == QLatin1String("Build_Info"))
        p.tag = DecodeTag::BuildInfo;
    else
        p.tag = DecodeTag::Plain;

    p.menuTitle = field(3) == QLatin1String("M") && field(21) == QLatin1String("Y");
    // Only a divisor above 1 scales; field 12 empty, 0 or 1 gives 0, which the integer paths read
    // as no scaling.
    p.scale = !field(12).isEmpty() && fieldInt(12) > 1 ? fieldInt(12) : 0;
    p.decimals = !field(20).isEmpty() && fieldInt(20) >= 1;
    // toUShort gives 0 when field 22 is no number.
    p.bitMask = p.path == DecodePath::BitText ? field(22).toUShort() : 0;
    static const QStringList prefixedUnits = {QStringLiteral("A"), QStringLiteral("W"), QStringLiteral("Nm"),
                                              QStringLiteral("V"), QStringLiteral("Hz"), QStringLiteral("Wh")};
    const QString &unit = field(13);
    // Only read-only items (field 4 "0") get K, M or G prefixes.
    p.unitPrefix = isReadOnly() && !unit.isEmpty() && prefixedUnits.contains(unit);
}

// Words are big-endian: bytes 0x01 0x02 give w = 0x0102 = 258. The path chosen by planDecoding
// turns the bytes into a display text and a raw value, which storeDecoded puts into the value
// column and the raw column four further on. Status menus (column 0) bypass the plan.
bool TreeItem::DecodeValue(const uchar *bytes, int byteCount, int column)
{
    // An empty or missing buffer stores nothing and returns false.
    if (byteCount < 1 || !bytes)
        return false;

    // Bytes beyond byteCount read as zero.
    auto byteAt = [&](int i) -> uchar { return i < byteCount ? bytes[i] : uchar(0); };
    auto word = [&](int i) -> quint16 { return quint16((byteAt(2 * i) << 8) | byteAt(2 * i + 1)); };
    const quint16 w = word(0);
    const uchar firstWord[2] = {byteAt(0), byteAt(1)};

    // An odd byte count leaves the multi-register paths with an empty display and no raw value,
    // but the result is still stored and true returned.
    const int registers = byteCount / 2;
    const bool odd = byteCount % 2 != 0;
    const DecodePlan &plan = m_plan;

    QString display;
    QVariant raw;
    int target = column;
    // Set when display is an E value text with the item's decimals, which
    // formatting would leave as it is.
    bool formatted = false;

    enum class Seq { Unsigned, E, Date };
    // Joins one text per register with field 23 when field 24 is 2 or more, else with ":".
    // One-character texts get a leading zero: for Unsigned after the first register when the
    // separator is ":" or there are three registers, for E after the first, and for Date always.
    // Unsigned words 12, 5, 7 with ":" give "12:05:07".
    auto sequence = [&](Seq kind) {
        const QString separator = fieldInt(24) >= 2 ? field(23) : QString();
        const QString joinText = separator.isEmpty() ? QStringLiteral(":") : separator;
        QStringList texts;
        for (int i = 0; i < registers; ++i) {
            QString t = kind == Seq::Unsigned ? QString::number(word(i))
                                              : Value_Fetch::numberText(Value_Fetch::registerToValue(word(i)));
            if (t.size() < 2) {
                bool pad = false;
                switch (kind) {
                case Seq::Unsigned:
                    pad = i > 0 && (separator == QLatin1String(":") || fieldInt(24) == 3);
                    break;
                case Seq::E:
                    pad = i > 0;
                    break;
                case Seq::Date:
                    pad = true;
                    break;
                }
                if (pad)
                    t.prepend(QLatin1Char('0'));
            }
            texts << t;
        }
        return texts.join(joinText);
    };
    // Size texts come from the model's description file path; an empty answer falls back to
    // readIMax.
    auto sizeText = [&](quint16 code) {
        const QString path = model ? model->CsvFilePath() : QString();
        QString text = Value_Fetch::readSizes(code, path);
        if (text.isEmpty())
            text = Value_Fetch::readIMax(code);
        return text;
    };
    auto choiceAt = [&](int index) -> QString { return reprList.value(index); };

    // Status menus show the register as a reference source, whatever the item's plan says.
    if (!itemData.isEmpty() && isStatusMenu(itemData.at(0))) {
        display = Value_Fetch::referenceSourceText(w);
        raw = int(w);
    } else {
        switch (plan.path) {
        // Each register indexes the choice list, and an unknown index shows a space. Texts are
        // prepended, so the last register's text comes first, while the raw value keeps register
        // order. Words 3 and 1 give raw "3:1" and display choice 1 followed by choice 3.
        case DecodePath::StringChoices:
            if (!odd) {
                QStringList list;
                if (!ChoiceTexts(&list))
                    return false;
                QStringList indexes;
                for (int i = 0; i < registers; ++i) {
                    const quint16 wi = word(i);
                    indexes << QString::number(wi);
                    display.prepend(wi < list.size() ? list.at(wi) : QStringLiteral(" "));
                }
                raw = indexes.join(QLatin1Char(':'));
            }
            break;
        case DecodePath::ChoiceBelowZero:
            if (plan.typeE) {
                const double v = Value_Fetch::registerToValue(w);
                const long long rounded = std::llround(v);
                // A value rounding to -1 shows element 3 of the language line and -2 element 4 (2
                // - rounded). Zero, positive values and negatives past the line show the number. A
                // type word other than E leaves the display empty.
                if (rounded < 0 && 2 - rounded < reprList.size())
                    display = choiceAt(int(2 - rounded));
                else
                    display = eValueText(v);
                formatted = plan.eTextFormatted;
            }
            raw = int(w);
            break;
        case DecodePath::ChoiceAtZero:
            if (plan.typeE)
                display = eValueText(Value_Fetch::registerToValue(w));
            else
                display = QString::number(w);
            formatted = plan.typeE && plan.eTextFormatted;
            // Zero shows the first choice text in place of the number.
            if (w == 0 && reprList.size() > 2)
                display = choiceAt(2);
            raw = int(w);
            break;
        case DecodePath::Choice:
            // A word of at least the field 3 count shows "Invalid". A word within the count whose
            // text the language line lacks shows a space.
            if (w < fieldInt(3))
                display = w + 2 < reprList.size() ? choiceAt(w + 2) : QStringLiteral(" ");
            else
                display = kInvalid;
            raw = int(w);
            break;
        case DecodePath::BitText:
            // Only the first register is turned into bit text, with field 22 as the mask.
            display = Value_Fetch::wordsToText(firstWord, 2, plan.bitMask);
            raw = int(w);
            break;
        case DecodePath::UInt:
            // One register: the Version and Size tags come first, then the menu title (which goes
            // to column 1, the row's text), then the divisor. Word 1234 with scale 10 shows
            // numberText(123.4).
            if (byteCount <= 2) {
                raw = int(w);
                if (plan.tag == DecodeTag::Version) {
                    display = Value_Fetch::parseFormat(w);
                } else if (plan.tag == DecodeTag::Size) {
                    display = sizeText(w);
                } else if (plan.menuTitle) {
                    display = menuTitle(w);
                    target = 1;
                } else if (plan.scale > 1) {
                    display = Value_Fetch::numberText(double(w) / plan.scale);
                } else {
                    display = QString::number(w);
                }
            } else if (!odd) {
                // Several registers are joined. The raw value keeps the joined words, and the
                // Build_Info tag replaces only the display.
                display = sequence(Seq::Unsigned);
                raw = display;
                if (plan.tag == DecodeTag::BuildInfo)
                    display = Value_Fetch::GetBuildInfo_Srn(bytes, byteCount);
            }
            break;
        case DecodePath::SInt: {
            // Only the first word is read, as a signed 16-bit value: 0xFFFE is -2, and with scale
            // 10 it is shown as numberText(-0.2).
            const qint16 s = qint16(w);
            display = plan.scale > 1 ? Value_Fetch::numberText(double(s) / plan.scale) : QString::number(s);
            raw = int(w);
            break;
        }
        case DecodePath::E:
            if (byteCount <= 2) {
                if (plan.tag == DecodeTag::Version)
                    display = Value_Fetch::parseFormat(w);
                else if (plan.tag == DecodeTag::Size)
                    display = sizeText(w);
                else
                    display = eValueText(Value_Fetch::registerToValue(w));
                formatted = plan.eTextFormatted;
                raw = int(w);
            } else if (!odd) {
                display = sequence(Seq::E);
                raw = display;
                if (plan.tag == DecodeTag::BuildInfo)
                    display = Value_Fetch::GetBuildInfo_Srn(bytes, byteCount);
            }
            break;
        case DecodePath::Hex:
            if (byteCount <= 2) {
                // Several registers give lowercase hexadecimal without padding: 0x00AB and 0x0001
                // give "ab:1".
                display = Value_Fetch::wordToHex(firstWord);
                raw = int(w);
            } else if (!odd) {
                QStringList parts;
                for (int i = 0; i < registers; ++i)
                    parts << QString::number(word(i), 16);
                display = parts.join(QLatin1Char(':'));
                raw = display;
            }
            break;
        case DecodePath::Time:
            // The time and date paths need at least three registers; with fewer they return false
            // and store nothing.
            if (byteCount <= 5)
                return false;
            if (!odd) {
                display = sequence(Seq::E);
                raw = display;
            }
            break;
        case DecodePath::TimeTenths:
            if (byteCount <= 5)
                return false;
            if (!odd) {
                const QString joined = sequence(Seq::E);
                raw = joined;
                QStringList parts = joined.split(QLatin1Char(':'));
                if (parts.size() >= 3) {
                    // The third part counts tenths of seconds: 125 becomes "12.5" and 5 becomes
                    // "00.5". If the separator is not ":", the split gives fewer parts and the
                    // text stays joined.
                    const int x = parts.at(2).toInt();
                    QString seconds = QString::number(x / 10);
                    if (seconds.size() < 2)
                        seconds.prepend(QLatin1Char('0'));
                    parts[2] = seconds + QLatin1Char('.') + QString::number(x % 10);
                }
                display = parts.join(QLatin1Char(':'));
            }
            break;
        case DecodePath::Date:
            if (byteCount <= 5)
                return false;
            if (!odd) {
                const QString joined = sequence(Seq::Date);
                raw = joined;
                // Registers 24, 3 and 9 join to "24:03:09" and show "2024-03-09".
                display = QStringLiteral("20") + QString(joined).replace(QLatin1Char(':'), QLatin1Char('-'));
            }
            break;
        case DecodePath::None:
            break;
        }
    }

    // The unit prefix is applied to the text of every path, including status menus.
    if (plan.unitPrefix)
        display = withUnitPrefix(display);

    storeDecoded(target, std::move(display), raw, formatted);
    return true;
}

// Writes into a value column (4..7) or into the title (column 1), and any other column is ignored.
// The value arrays are written directly: the display text, its changed flag against the default
// (column 3), its colour tag and the raw value in column + 4.
void TreeItem::storeDecoded(int column, QString display, const QVariant &raw, bool formatted)
{
    if (column >= 4 && column <= 7) {
        // The text as entry formatting would store it.
        bool format = false;
        // Formatting follows the same rules as SetDataFormatted. A text that eValueText already
        // formatted is left alone.
        if (!formatted && itemKind == ItemKindValue)
            format = m_plan.decimals;
        else if (!formatted && (itemKind == ItemKindNumberChoiceUp || itemKind == ItemKindNumberChoiceDown))
            format = m_plan.decimals && !reprList.contains(display);
        if (format) {
            QString text;
            if (FormatValueText(display, &text))
                display = text;
        }
        const int i = column - 4;
        // A set is changed when its text is non-empty and differs from the default text.
        changed[i] = !display.isEmpty() && !(itemData.size() > 3 && holdsText(itemData.at(3), display));
        colourTags[i] = display == kInvalid ? ColourRed : ColourBlack;
        if (column < itemData.size())
            putText(itemData[column], display);
        if (column + 4 < itemData.size())
            itemData[column + 4] = raw;
    } else if (column == 1) {
        setData(display, 1);
        setData(raw, 8);
    }
}

// ---------------------------------------------------------------------------
// Formatting

bool TreeItem::FormatValueText(const QVariant &value, QString *text) const
{
    // The text is read with a point as decimal sign. The result uses a comma, padded to the
    // decimals of field 20 (at most 4). The return value is true only when the text was set to "0"
    // or padded.
    const QString original = value.toString();
    QString t = pointText(original);
    bool isNumber = false;
    const double d = t.toDouble(&isNumber);
    if (d == 0.0 && !t.isEmpty()) {
        // A read-only value that is no number ("15.3K", "Invalid") keeps its text.
        if (!isNumber && isReadOnly()) {
            *text = original;
            return false;
        }
        *text = QStringLiteral("0");
        return true;
    }
    t = commaText(t);
    *text = t;
    const int decimalsField = fieldInt(20);
    // Without 26 fields or decimals, the text is returned with a comma but no padding, and the
    // result is false.
    if (csvFields.size() < 26 || t.isEmpty() || decimalsField < 1)
        return false;
    const int decimals = qMin(decimalsField, 4);
    const int comma = t.indexOf(QLatin1Char(','));
    // With two decimals, "7" becomes "7,00" and "3.5" becomes "3,50". "1,2345" keeps its four
    // digits, since longer fractions are not cut. A text with two commas stays as it is, yet true
    // is returned.
    if (comma < 0) {
        *text = t + QLatin1Char(',') + QString(decimals, QLatin1Char('0'));
    } else if (t.indexOf(QLatin1Char(','), comma + 1) < 0) {
        const int fraction = t.size() - comma - 1;
        if (fraction < decimals)
            t += QString(decimals - fraction, QLatin1Char('0'));
        *text = t;
    }
    return true;
}

// For type word "E" and a non-zero value, field 20 fixes the decimals: 2.5 with "2" gives "2,50".
// Otherwise numberText decides. Only the first point becomes a comma.
QString TreeItem::eValueText(double value) const
{
    // The same text as FormatNumberText of the value's number text, with a
    // decimal comma, without writing and reading the number twice.
    QString text = !m_plan.typeWordE || value == 0.0 ? Value_Fetch::numberText(value)
                                                      : QString::number(value, 'f', fieldInt(20));
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = QLatin1Char(',');
    return text;
}

QString TreeItem::FormatNumberText(QString text) const
{
    // Only type word "E" is reformatted, and unlike FormatValueText the value is rounded:
    // "3.14159" with field 20 "2" gives "3,14".
    if (field(19) != QLatin1String("E") || text.isEmpty() || text == QLatin1String("0"))
        return text;
    bool isNumber = false;
    const double d = pointText(text).toDouble(&isNumber);
    // A text that is no number (a prefixed "15.3K", "Invalid") stays as it is.
    if (!isNumber)
        return text;
    return commaText(QString::number(d, 'f', qMax(0, fieldInt(20))));
}

// Stores the value as given, then replaces it with the padded text for the default and value
// columns (3..7) when the item's kind and decimals call for it. Only an index outside the columns
// returns false.
bool TreeItem::SetDataFormatted(int column, const QVariant &value)
{
    if (column < 0 || column >= itemData.size())
        return false;
    setData(QVariant(value), column);
    if (column < 3 || column > 7)
        return true;
    const bool decimals = !field(20).isEmpty() && fieldInt(20) >= 1;
    bool format = false;
    if (itemKind == ItemKindValue)
        format = decimals;
    else if (itemKind == ItemKindNumberChoiceUp || itemKind == ItemKindNumberChoiceDown)
        format = decimals && !reprList.contains(value.toString());
    if (format) {
        QString text;
        if (FormatValueText(value, &text))
            setData(QVariant(text), column);
    }
    return true;
}

// Choice texts start at element 2 of the language line. With the line "*en", "Speed", "", "Min",
// "Max" the list is "", "Min", "Max", and the empty first text is dropped, giving "Min", "Max".
bool TreeItem::ChoiceTexts(QStringList *list) const
{
    const bool hasChoices = itemKind == ItemKindChoice || itemKind == ItemKindNumberChoiceUp
                            || itemKind == ItemKindNumberChoiceDown
                            || (itemKind == ItemKindValue && field(18).contains(QLatin1String("String")));
    if (!hasChoices)
        return false;
    QStringList texts;
    for (int i = 2; i < reprList.size(); ++i)
        texts << reprList.at(i);
    if (texts.size() >= 2 && texts.at(0).isEmpty() && texts.at(1) == QLatin1String("Min"))
        texts.removeFirst();
    const int count = fieldInt(3);
    // Trailing empty or "\n" texts are dropped only while the list is longer than the field 3
    // count.
    while (!texts.isEmpty() && (texts.last().isEmpty() || texts.last() == QLatin1String("\n"))
           && texts.size() > count)
        texts.removeLast();
    if (!texts.isEmpty() && texts.last().contains(QLatin1String(",,")))
        texts.removeLast();
    *list = texts;
    return true;
}

// Each character becomes its index in the choice list (-1 when absent), and the indexes are joined
// by ":". Characters go in reverse order, so the first character lands in the last register,
// matching StringChoices decoding. With choices "A", "B", "C", field 24 "4" and "CA", the result
// is "0:0:0:2". A longer text is not cut.
QString TreeItem::EncodeStringValue(const QString &text) const
{
    QStringList list;
    if (!ChoiceTexts(&list))
        return QString();
    const int n = fieldInt(24);
    if (n < 1)
        return QString();
    QStringList fields;
    for (const QChar ch : text)
        fields.prepend(QString::number(list.indexOf(QString(ch))));
    for (int i = text.size(); i < n; ++i)
        fields.prepend(QStringLiteral("0"));
    return fields.join(QLatin1Char(':'));
}

bool TreeItem::IsNumberType(const QString &type, int registers)
{
    // Only single registers of the integer and hex types count; "E" and empty type words count at
    // any register count.
    if (type.isEmpty() || type == QLatin1String("E"))
        return true;
    // Values of more registers are register texts joined by a separator.
    return registers <= 1
           && (type == QLatin1String("U_Int") || type == QLatin1String("S_Int") || type == QLatin1String("H"));
}

bool TreeItem::NumberRawValue(const QString &type, int scale, int registers, const QString &text, QString *raw)
{
    if (!IsNumberType(type, registers))
        return false;
    const QString t = text.trimmed();
    // Hexadecimal text up to FFFF: "1f" gives "31", while "10000" and texts that are no hex fail.
    if (type == QLatin1String("H")) {
        bool ok = false;
        const qulonglong v = t.toULongLong(&ok, 16);
        if (!ok || v > 0xFFFFu)
            return false;
        *raw = QString::number(v);
        return true;
    }
    bool isNumber = false;
    const double d = pointText(t).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(d))
        return false;
    if (type.isEmpty() || type == QLatin1String("E")) {
        // The trimmed text is passed as typed, comma included, and textToRegister decides whether
        // it makes an E word.
        bool ok = false;
        *raw = Value_Fetch::textToRegister(t, &ok);
        return ok;
    }
    // U_Int and S_Int: the register holds the scaled whole number.
    const double x = d * (scale > 1 ? scale : 1);
    const double whole = std::round(x);
    if (std::fabs(x - whole) > 1e-9 * qMax(1.0, std::fabs(x)))
        return false;
    const bool isSigned = type == QLatin1String("S_Int");
    const double low = isSigned ? -32768.0 : 0.0;
    const double high = isSigned ? 32767.0 : 65535.0;
    // "U_Int" must fit 0..65535 and "S_Int" -32768..32767 once scaled.
    if (whole < low || whole > high)
        return false;
    *raw = QString::number(qint64(whole));
    return true;
}

bool TreeItem::AcceptsEntry(int column, const QVariant &value) const
{
    // Only the value columns are checked; any other column accepts anything.
    if (column < 4 || column > 7)
        return true;
    const QString t = value.toString();
    bool isNumber = false;
    const double d = pointText(t).toDouble(&isNumber);
    const bool isChoiceText = reprList.indexOf(t) >= 2;
    switch (itemKind) {
    case ItemKindValue:
    case ItemKindNumberChoiceUp:
    case ItemKindNumberChoiceDown: {
        // "String" items are encoded per character and accept any text; the number-choice kinds
        // accept their own choice texts.
        if (itemKind == ItemKindValue && field(18) == QLatin1String("String"))
            return true;
        if (itemKind != ItemKindValue && isChoiceText)
            return true;
        // Texts such as "inf" parse as numbers but are refused.
        if (isNumber && !std::isfinite(d))
            return false;
        // A number must make a raw value the registers can hold.
        QString raw;
        // A text that is no number fails NumberRawValue and is refused; type words outside the
        // number types accept any text.
        if (IsNumberType(field(19), registerCount()))
            return NumberRawValue(field(19), fieldInt(12), registerCount(), t, &raw);
        return true;
    }
    case ItemKindTime:
        // Hours, minutes and seconds, each after a separator.
        return t.split(QLatin1Char(':')).size() >= 3;
    case ItemKindTimeTenths: {
        const QStringList parts = t.split(QLatin1Char(':'));
        if (parts.size() < 3)
            return false;
        // "12:30:15.7" gives 157 tenths. The bound keeps the count within what qint64 holds when
        // written.
        const double tenths = std::floor(parts.at(2).toDouble() * 10.0);
        return std::isfinite(tenths) && std::fabs(tenths) <= kMaxTenths;
    }
    case ItemKindDate:
        return t.contains(QLatin1Char('-'))
               && QString(t).replace(QLatin1Char('-'), QLatin1Char(':')).split(QLatin1Char(':')).size() >= 3;
    default:
        return true;
    }
}

// The changed flag is taken from the text already stored in the column, not from value. The raw
// value is then worked out from value and stored in column + 4 for the value columns. False means
// the text makes no raw value, and then the raw column is left unchanged.
bool TreeItem::UpdateFormatColumn(int column, const QVariant &value)
{
    if (column < 0 || column >= itemData.size())
        return false;
    if (column >= 4 && column <= 7 && itemData.size() >= 12) {
        const QString stored = itemData.at(column).toString();
        setColumnChanged(!stored.isEmpty() && stored != itemData.at(3).toString(), column);
    }
    const QString t = value.toString();
    const int position = reprList.indexOf(t);
    const bool isChoiceText = position >= 2;
    // A text that is no choice picks choice 0 for ItemKindChoice.
    const int choice = isChoiceText ? position - 2 : 0;
    // Kinds above 7 get no raw value.
    if (itemKind > 7)
        return true;

    QString raw;
    bool ok = true;
    switch (itemKind) {
    case ItemKindValue: {
        const QString type = field(19);
        if (field(18) == QLatin1String("String")) {
            raw = EncodeStringValue(t);
        } else if (IsNumberType(type, registerCount())) {
            ok = NumberRawValue(type, fieldInt(12), registerCount(), t, &raw);
        } else {
            raw = t;
        }
        break;
    }
    case ItemKindChoice:
        raw = QString::number(choice);
        break;
    case ItemKindNumberChoiceUp:
        if (isChoiceText)
            raw = QString::number(choice);
        else if (IsNumberType(field(19), registerCount()))
            ok = NumberRawValue(field(19), fieldInt(12), registerCount(), t, &raw);
        else
            raw = t;
        break;
    case ItemKindNumberChoiceDown:
        if (isChoiceText) {
            // Only elements 3 and 4 have register words (-1 and -2). The first choice text leaves
            // the raw value empty.
            if (position == 3)
                raw = QString::number(Value_Fetch::valueToRegister(-1.0f));
            else if (position == 4)
                raw = QString::number(Value_Fetch::valueToRegister(-2.0f));
        } else if (IsNumberType(field(19), registerCount())) {
            ok = NumberRawValue(field(19), fieldInt(12), registerCount(), t, &raw);
        } else {
            raw = t;
        }
        break;
    case ItemKindTime:
        if (t.split(QLatin1Char(':')).size() < 3)
            return false;
        raw = t;
        break;
    case ItemKindMenu:
        return true;
    case ItemKindTimeTenths: {
        QStringList parts = t.split(QLatin1Char(':'));
        if (parts.size() < 3)
            return false;
        const double tenths = std::floor(parts.at(2).toDouble() * 10.0);
        if (!std::isfinite(tenths) || std::fabs(tenths) > kMaxTenths)
            return false;
        // The seconds become whole tenths: "12:30:15.7" is stored as "12:30:157".
        parts[2] = QString::number(qint64(tenths));
        raw = parts.join(QLatin1Char(':'));
        break;
    }
    case ItemKindDate: {
        if (!t.contains(QLatin1Char('-')))
            return false;
        const QString colons = QString(t).replace(QLatin1Char('-'), QLatin1Char(':'));
        if (colons.split(QLatin1Char(':')).size() < 3)
            return false;
        // The first two characters of the year are dropped: "2024-03-09" becomes "24:03:09", the
        // form Date decoding reads.
        raw = colons.mid(2);
        break;
    }
    default:
        break;
    }
    // A number the registers cannot hold is refused.
    if (!ok)
        return false;
    // Only value columns have a raw column four further on.
    if (column >= 4 && column <= 7)
        setData(QVariant(raw), column + 4);
    return true;
}

// Recomputes every set's changed flag from the stored texts, as storeDecoded does for one set.
void TreeItem::MarkChangedColumns()
{
    if (itemData.size() < 12)
        return;
    for (int column = 4; column <= 7; ++column) {
        const QString text = itemData.at(column).toString();
        setColumnChanged(!text.isEmpty() && text != itemData.at(3).toString(), column);
    }
}
