// One row of a ".dat" parameter file into its item.
#include "TreeItem.h"

#include "ValueFetch.h"

#include <QColor>

// Fills the four value sets from one row. Fields 2..5 hold the display texts of sets A..D and
// fields 6..9 their raw values. How each set is shown depends on the item kind, and the changed
// flags are worked out again at the end.
void TreeItem::ApplyDatRow(const QStringList &fields)
{
    // A row with fewer than ten fields, or an item with fewer than twelve columns, is ignored as a
    // whole.
    if (fields.size() < 10 || itemData.size() < 12)
        return;
    const int languageCount = reprList.size();
    const int choiceCount = fieldInt(3);
    // Field 25 "Y" limits the choice kinds to set A; the other sets keep what they held.
    const int sets = field(25) == QLatin1String("Y") ? 1 : 4;

    // An empty raw field carries no value (a value never read): the row's
    // display text stays, and no choice is made up for it.
    auto applyEmpty = [&](int s) {
        setData(QVariant(fields.at(2 + s)), 4 + s);
        setData(QVariant(QString()), 8 + s);
    };
    auto applyChoice = [&](int s, bool rawAsNumber) {
        const QString rawText = fields.at(6 + s);
        if (rawText.isEmpty()) {
            applyEmpty(s);
            return;
        }
        const int v = rawText.toInt();
        // Raw value v picks choice text v, which is element v + 2 of the language line, and v must
        // lie within both that line and the count in field 3. With 3 choices, raw "2" shows
        // element 4 and raw "3" shows "Invalid" in red.
        if (v >= 0 && v < languageCount - 2 && v < choiceCount) {
            setData(QVariant(reprList.at(v + 2)), 4 + s);
            setData(rawAsNumber ? QVariant(v) : QVariant(rawText), 8 + s);
        } else {
            setData(QVariant(QStringLiteral("Invalid")), 4 + s);
            setData(QVariant(rawText), 8 + s);
            setColumnColour(QColor(Qt::red), 4 + s);
        }
    };

    switch (itemKind) {
    case ItemKindChoice:
        for (int s = 0; s < sets; ++s)
            applyChoice(s, s == 0);
        break;
    case ItemKindNumberChoiceUp:
        for (int s = 0; s < sets; ++s) {
            // A raw 0 shows the first choice text; any other raw value keeps the row's display
            // text.
            if (!fields.at(6 + s).isEmpty() && fields.at(6 + s).toInt() == 0 && languageCount > 2)
                setData(QVariant(reprList.at(2)), 4 + s);
            else
                setData(QVariant(fields.at(2 + s)), 4 + s);
            setData(QVariant(fields.at(6 + s)), 8 + s);
        }
        break;
    case ItemKindNumberChoiceDown:
        // Elements 3 and 4 must exist for the -1 and -2 texts; with a shorter language line no set
        // is touched.
        if (languageCount > 5) {
            for (int s = 0; s < sets; ++s) {
                if (choiceCount <= 1)
                    continue;
                if (fields.at(6 + s).isEmpty()) {
                    applyEmpty(s);
                    continue;
                }
                const quint16 w = fields.at(6 + s).toUShort();
                // The raw field is the register word. -1 and -2 show elements 3 and 4, and any
                // other value shows the number with the item's own decimals.
                const double x = Value_Fetch::registerToValue(w);
                if (x == -1.0)
                    setData(QVariant(reprList.at(3)), 4 + s);
                else if (x == -2.0)
                    setData(QVariant(reprList.at(4)), 4 + s);
                else // the parameter's own formatting, as a read from the drive shows it
                    SetDataFormatted(4 + s, eValueText(x));
                setData(QVariant(fields.at(6 + s)), 8 + s);
            }
        }
        break;
    case ItemKindMenu:
        // A menu row with choices fills set A only, and its raw value is kept as text.
        if (choiceCount > 0) {
            applyChoice(0, false);
        } else if (field(3) == QLatin1String("M") && field(21) == QLatin1String("Y")) {
            // The word picks the row's title, which goes into column 1 rather than a value column.
            if (!fields.at(6).isEmpty())
                setData(QVariant(FormatNumberText(menuTitle(fields.at(6).toUShort()))), 1);
            setData(QVariant(fields.at(6)), 8);
        } else {
            setData(QVariant(FormatNumberText(fields.at(2))), 4);
            setData(QVariant(fields.at(6)), 8);
        }
        break;
    default:
        // Other kinds always take all four sets, whatever field 25 says.
        for (int s = 0; s < 4; ++s) {
            setData(QVariant(FormatNumberText(fields.at(2 + s))), 4 + s);
            setData(QVariant(fields.at(6 + s)), 8 + s);
        }
        break;
    }
    MarkChangedColumns();
}
