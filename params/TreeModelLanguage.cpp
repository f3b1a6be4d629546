// Re-translating a loaded tree in place.
#include "TreeModel.h"

#include "DescriptionLines.h"
#include "ValueFetch.h"
#include "VxPrompt.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QTextStream>

namespace {

// One generic line of the parameter section with its language lines.
struct Row
{
    // Holds the columns of the first line in the requested language; a second such line makes a
    // copy of the row.
    QVector<QString> language;  // line of the requested language
    QVector<QString> english;   // fallback
    bool hasLanguage = false;
    bool hasEnglish = false;
};

QString menuCodeOf(const QStringList &generic)
{
    // This uses the loader's rule: when the code contains '+', its first character is dropped, so
    // "+P12" is keyed as "P12".
    QString code = generic.value(1);
    if (code.contains(QLatin1Char('+')))
        code.remove(0, 1);
    return code;
}

} // namespace

void TreeModel::changelang(const QString &path, uint newIndex)
{
    languageIndex = newIndex;
    QString language = Value_Fetch::languageName(newIndex);
    // tripMessagesFor may switch language to "English" when the file has no trip row for it. The
    // language marker below then follows that switch.
    const QVector<QString> trips = tripMessagesFor(path, language);
    RetranslateHeader();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec(Value_Fetch::descriptionCodec(path));
    DescriptionLines lines(stream);

    bool sectionFound = false;
    // Without the parameter section the tree texts stay as they are, although languageIndex and
    // the header have already changed.
    while (lines.next(false)) {
        if (lines.lineHasSeparator() && lines.firstField() == QLatin1String("[PARAMETER SETS]")) {
            sectionFound = true;
            break;
        }
    }
    if (!sectionFound)
        return;

    // Rows keyed by the menu code of their generic line, so that a missing or
    // extra language line does not shift texts onto other parameters.
    const QString languageMarker = QLatin1Char('*') + language;
    const QString englishMarker = QStringLiteral("*English");
    QVector<Row> rows;
    QHash<QString, QVector<int>> rowsByCode;
    int current = -1;
    QString currentCode;
    // A line starting with '*' or '/' belongs to the last generic line. Any other line starts a
    // new row under its code.
    while (lines.next()) {
        if (!lines.hasFields())
            continue;
        if (lines.firstField() == QLatin1String("[PARAMETER SETS]END"))
            break;
        lines.repairShortLine();
        if (!lines.lineHasSeparator()) {
            qDebug() << "rowOfData" << lines.line();
            VxPrompt::post(QMessageBox::Critical, tr("Error"), tr("invalid CSV file"));
            break;
        }
        const QString first = lines.firstField();
        if (first.startsWith(QLatin1Char('*')) || first.startsWith(QLatin1Char('/'))) {
            if (current < 0)
                continue;
            if (first == languageMarker) {
                // The loader builds one item per language line, so a second language line copies
                // the row. Its texts then go to the next item with that code.
                if (rows[current].hasLanguage) {
                    // A second line of the language made a second item of this row.
                    Row extra = rows.at(current);
                    rows.append(extra);
                    current = rows.size() - 1;
                    rowsByCode[currentCode].append(current);
                }
                rows[current].language = lines.fields().toVector();
                rows[current].hasLanguage = true;
            } else if (first == englishMarker && !rows[current].hasEnglish) {
                rows[current].english = lines.fields().toVector();
                rows[current].hasEnglish = true;
            }
            continue;
        }
        rows.append(Row());
        current = rows.size() - 1;
        currentCode = menuCodeOf(lines.fields());
        rowsByCode[currentCode].append(current);
    }

    QHash<QString, int> used;
    // Column text is looked up in the item's current list, and the entry at the same index in the
    // new list replaces it. Text found at index 3 becomes L.at(3); text that is not found is left
    // as it is.
    auto remap = [](TreeItem *item, const QVector<QString> &L, int column) {
        const QString text = item->dataAt(column).toString();
        if (text.isEmpty())
            return;
        const int i = item->indexInReprList(text);
        if (i >= 0 && i < L.size())
            item->setData(L.at(i), column);
    };

    walk(
        [&](TreeItem *item, bool) {
            const QString code = item->field(1);
            const QVector<int> candidates = rowsByCode.value(code);
            // The nth item with a code takes the nth row of that code; used counts how many rows
            // each code has given out.
            const int n = used.value(code, 0);
            const Row *row = n < candidates.size() ? &rows.at(candidates.at(n)) : nullptr;
            if (row)
                used[code] = n + 1;

            const int kind = item->kind();
            if (kind == ItemKindNumberChoiceDown || kind == ItemKindTimeTenths || kind == ItemKindDate)
                return;
            // A trip row gets the trip list, and its title comes from the drive word in column 8
            // when that word is a number up to 0xFFFF.
            const bool tripRow = item->field(3) == QLatin1String("M") && item->field(21) == QLatin1String("Y");
            if (kind != ItemKindChoice && kind != ItemKindNumberChoiceUp && tripRow) {
                item->setReprList(trips);
                // The trip word read from the drive, by the rule decoding uses;
                // a row never read keeps its row text.
                const QString raw = item->dataAt(8).toString();
                bool isNumber = false;
                const uint word = raw.toUInt(&isNumber);
                if (isNumber && word <= 0xFFFF)
                    item->setData(item->menuTitle(quint16(word)), 1);
                else if (row && (row->hasLanguage || row->hasEnglish))
                    item->setData((row->hasLanguage ? row->language : row->english).value(1), 1);
                return;
            }
            if (!row || (!row->hasLanguage && !row->hasEnglish))
                return;
            const QVector<QString> &L = row->hasLanguage ? row->language : row->english;
            // A row whose field 25 is "Y" has a single value column, so only column 4 is remapped.
            const int lastColumn = item->field(25) == QLatin1String("Y") ? 4 : 7;
            // Choice kinds also remap the default in column 3. L.value(1) tolerates a short line;
            // other kinds need at least two fields.
            if (kind == ItemKindChoice || kind == ItemKindNumberChoiceUp) {
                item->setData(L.value(1), 1);
                remap(item, L, 3);
                for (int c = 4; c <= lastColumn; ++c)
                    remap(item, L, c);
                item->setReprList(L);
            } else if (L.size() >= 2) {
                item->setData(L.at(1), 1);
                for (int c = 4; c <= lastColumn; ++c)
                    remap(item, L, c);
                item->setReprList(L);
            }
        },
        false);

    emitTreeChanged();
}
