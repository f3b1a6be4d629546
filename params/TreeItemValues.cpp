// Value decoding, formatting and entry of one parameter.
#include "TreeItem.h"

#include "TreeModel.h"
#include "ValueFetch.h"

#include <QColor>

#include <cmath>

namespace {

const QString kInvalid = QStringLiteral("Invalid");
// Largest tenths count an entered time may give (it is written as an integer).
constexpr double kMaxTenths = 1e15;

// "721" and "81C" to "89C".
bool isStatusMenu(const QString &code)
{
    if (code.size() != 3)
        return false;
    if (code == QLatin1String("721"))
        return true;
    const ushort middle = code.at(1).unicode();
    return code.at(0) == QLatin1Char('8') && middle >= '1' && middle <= '9' && code.at(2) == QLatin1Char('C');
}

const QVariant &colourVariant(bool invalid)
{
    static const QVariant black = QColor(Qt::black);
    static const QVariant red = QColor(Qt::red);
    return invalid ? red : black;
}

QString commaText(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString pointText(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}


// Unit prefixes of read-only values in A, W, Nm, V, Hz and Wh.
QString withUnitPrefix(QString display)
{
    const bool negative = display.startsWith(QLatin1Char('-'));
    if (negative)
        display.remove(0, 1);
    bool ok = false;
    const double d = display.toDouble(&ok);
    if (ok && d >= 1000.0) {
        double q;
        QChar letter;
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

bool TreeItem::DecodeValue(const uchar *bytes, int byteCount, int column)
{
    if (byteCount < 1 || !bytes)
        return false;

    // Bytes beyond byteCount read as zero.
    auto byteAt = [&](int i) -> uchar { return i < byteCount ? bytes[i] : uchar(0); };
    auto word = [&](int i) -> quint16 { return quint16((byteAt(2 * i) << 8) | byteAt(2 * i + 1)); };
    const quint16 w = word(0);
    const uchar firstWord[2] = {byteAt(0), byteAt(1)};

    const QString separator = fieldInt(24) >= 2 ? field(23) : QString();
    const QString joinText = separator.isEmpty() ? QStringLiteral(":") : separator;
    const int registers = byteCount / 2;
    const bool odd = byteCount % 2 != 0;
    const QString type = field(19);
    const bool typeE = type.isEmpty() || type == QLatin1String("E");
    const int choices = fieldInt(3);

    QString display;
    QVariant raw;
    int target = column;
    // Set when display is an E value text with the item's decimals, which
    // formatting would leave as it is.
    bool formatted = false;
    const bool eTextFormatted = field(19) == QLatin1String("E") || fieldInt(20) < 1;

    enum class Seq { Unsigned, E, Date };
    auto sequence = [&](Seq kind) {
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
    auto sizeText = [&](quint16 code) {
        const QString path = model ? model->CsvFilePath() : QString();
        QString text = Value_Fetch::readSizes(code, path);
        if (text.isEmpty())
            text = Value_Fetch::readIMax(code);
        return text;
    };
    auto choiceAt = [&](int index) -> QString { return reprList.value(index); };

    if (!itemData.isEmpty() && isStatusMenu(itemData.at(0).toString())) {
        display = Value_Fetch::referenceSourceText(w);
        raw = int(w);
    } else if (choices >= 1 && field(18) == QLatin1String("String")) {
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
    } else if (choices >= 1 && field(16) == QLatin1String("N") && field(15) == QLatin1String("Y")) {
        if (typeE) {
            const double v = Value_Fetch::registerToValue(w);
            const long long rounded = std::llround(v);
            if (rounded < 0 && 2 - rounded < reprList.size())
                display = choiceAt(int(2 - rounded));
            else
                display = eValueText(v);
            formatted = eTextFormatted;
        }
        raw = int(w);
    } else if (choices >= 1 && field(16) == QLatin1String("Y") && field(15) == QLatin1String("Y")) {
        if (typeE)
            display = eValueText(Value_Fetch::registerToValue(w));
        else
            display = QString::number(w);
        formatted = typeE && eTextFormatted;
        if (w == 0 && reprList.size() > 2)
            display = choiceAt(2);
        raw = int(w);
    } else if (choices >= 1) {
        if (w < choices)
            display = w + 2 < reprList.size() ? choiceAt(w + 2) : QStringLiteral(" ");
        else
            display = kInvalid;
        raw = int(w);
    } else if (type == QLatin1String("U_Int") && field(22) != QLatin1String("N")) {
        display = Value_Fetch::wordsToText(firstWord, 2, field(22).toUShort());
        raw = int(w);
    } else if (type == QLatin1String("U_Int")) {
        if (byteCount <= 2) {
            raw = int(w);
            const int scale = fieldInt(12);
            if (field(18) == QLatin1String("V")) {
                display = Value_Fetch::parseFormat(w);
            } else if (field(18) == QLatin1String("S")) {
                display = sizeText(w);
            } else if (field(3) == QLatin1String("M") && field(21) == QLatin1String("Y")) {
                display = menuTitle(w);
                target = 1;
            } else if (!field(12).isEmpty() && scale > 1) {
                display = Value_Fetch::numberText(double(w) / scale);
            } else {
                display = QString::number(w);
            }
        } else if (!odd) {
            display = sequence(Seq::Unsigned);
            raw = display;
            if (field(18) == QLatin1String("Build_Info"))
                display = Value_Fetch::GetBuildInfo_Srn(bytes, byteCount);
        }
    } else if (type == QLatin1String("S_Int")) {
        const qint16 s = qint16(w);
        display = QString::number(s);
        const int scale = fieldInt(12);
        if (!field(12).isEmpty() && scale > 1)
            display = Value_Fetch::numberText(double(s) / scale);
        raw = int(w);
    } else if (typeE) {
        if (byteCount <= 2) {
            if (field(18) == QLatin1String("V"))
                display = Value_Fetch::parseFormat(w);
            else if (field(18) == QLatin1String("S"))
                display = sizeText(w);
            else
                display = eValueText(Value_Fetch::registerToValue(w));
            formatted = eTextFormatted;
            raw = int(w);
        } else if (!odd) {
            display = sequence(Seq::E);
            raw = display;
            if (field(18) == QLatin1String("Build_Info"))
                display = Value_Fetch::GetBuildInfo_Srn(bytes, byteCount);
        }
    } else if (type == QLatin1String("H")) {
        if (byteCount <= 2) {
            display = Value_Fetch::wordToHex(firstWord);
            raw = int(w);
        } else if (!odd) {
            QStringList parts;
            for (int i = 0; i < registers; ++i)
                parts << QString::number(word(i), 16);
            display = parts.join(QLatin1Char(':'));
            raw = display;
        }
    } else if (type == QLatin1String("T")) {
        if (byteCount <= 5)
            return false;
        if (!odd) {
            display = sequence(Seq::E);
            raw = display;
        }
    } else if (type == QLatin1String("T_HHMMSST")) {
        if (byteCount <= 5)
            return false;
        if (!odd) {
            const QString joined = sequence(Seq::E);
            raw = joined;
            QStringList parts = joined.split(QLatin1Char(':'));
            if (parts.size() >= 3) {
                const int x = parts.at(2).toInt();
                QString seconds = QString::number(x / 10);
                if (seconds.size() < 2)
                    seconds.prepend(QLatin1Char('0'));
                parts[2] = seconds + QLatin1Char('.') + QString::number(x % 10);
            }
            display = parts.join(QLatin1Char(':'));
        }
    } else if (type == QLatin1String("T_YYMMDD")) {
        if (byteCount <= 5)
            return false;
        if (!odd) {
            const QString joined = sequence(Seq::Date);
            raw = joined;
            display = QStringLiteral("20") + QString(joined).replace(QLatin1Char(':'), QLatin1Char('-'));
        }
    }

    const QString unit = field(13);
    static const QStringList prefixedUnits = {QStringLiteral("A"), QStringLiteral("W"), QStringLiteral("Nm"),
                                              QStringLiteral("V"), QStringLiteral("Hz"), QStringLiteral("Wh")};
    if (isReadOnly() && !unit.isEmpty() && prefixedUnits.contains(unit))
        display = withUnitPrefix(display);

    storeDecoded(target, display, raw, formatted);
    return true;
}

void TreeItem::storeDecoded(int column, const QString &display, const QVariant &raw, bool formatted)
{
    if (column >= 4 && column <= 7) {
        QString stored = display;
        if (formatted) {
            setData(display, column);
        } else {
            SetDataFormatted(column, display);
            stored = itemData.at(column).toString();
        }
        setColumnChanged(!stored.isEmpty() && stored != itemData.at(3).toString(), column);
        setData(raw, column + 4);
        setColumnColour(colourVariant(stored == kInvalid), column);
    } else if (column == 1) {
        setData(display, 1);
        setData(raw, 8);
    }
}

// ---------------------------------------------------------------------------
// Formatting

bool TreeItem::FormatValueText(const QVariant &value, QString *text) const
{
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
    if (csvFields.size() < 26 || t.isEmpty() || decimalsField < 1)
        return false;
    const int decimals = qMin(decimalsField, 4);
    const int comma = t.indexOf(QLatin1Char(','));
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

QString TreeItem::eValueText(double value) const
{
    // The same text as FormatNumberText of the value's number text, with a
    // decimal comma, without writing and reading the number twice.
    QString text = field(19) != QLatin1String("E") || value == 0.0 ? Value_Fetch::numberText(value)
                                                                   : QString::number(value, 'f', fieldInt(20));
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = QLatin1Char(',');
    return text;
}

QString TreeItem::FormatNumberText(QString text) const
{
    if (field(19) != QLatin1String("E") || text.isEmpty() || text == QLatin1String("0"))
        return text;
    bool isNumber = false;
    const double d = pointText(text).toDouble(&isNumber);
    // A text that is no number (a prefixed "15.3K", "Invalid") stays as it is.
    if (!isNumber)
        return text;
    return commaText(QString::number(d, 'f', qMax(0, fieldInt(20))));
}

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
    while (!texts.isEmpty() && (texts.last().isEmpty() || texts.last() == QLatin1String("\n"))
           && texts.size() > count)
        texts.removeLast();
    if (!texts.isEmpty() && texts.last().contains(QLatin1String(",,")))
        texts.removeLast();
    *list = texts;
    return true;
}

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
    if (whole < low || whole > high)
        return false;
    *raw = QString::number(qint64(whole));
    return true;
}

bool TreeItem::AcceptsEntry(int column, const QVariant &value) const
{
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
        if (itemKind == ItemKindValue && field(18) == QLatin1String("String"))
            return true;
        if (itemKind != ItemKindValue && isChoiceText)
            return true;
        if (isNumber && !std::isfinite(d))
            return false;
        // A number must make a raw value the registers can hold.
        QString raw;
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
    const int choice = isChoiceText ? position - 2 : 0;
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
        raw = colons.mid(2);
        break;
    }
    default:
        break;
    }
    // A number the registers cannot hold is refused.
    if (!ok)
        return false;
    if (column >= 4 && column <= 7)
        setData(QVariant(raw), column + 4);
    return true;
}

void TreeItem::MarkChangedColumns()
{
    if (itemData.size() < 12)
        return;
    for (int column = 4; column <= 7; ++column) {
        const QString text = itemData.at(column).toString();
        setColumnChanged(!text.isEmpty() && text != itemData.at(3).toString(), column);
    }
}
