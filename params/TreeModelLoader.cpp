// Loading the parameter tree from a drive description file.
#include "TreeModel.h"

#include "DescriptionLines.h"
#include "ValueFetch.h"
#include "VxPrompt.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <optional>

namespace {

// The flag belongs to each thread. SilentLoad saves the old value and restores it, so nested
// guards undo correctly.
thread_local bool t_silentLoad = false;

// The loader's boxes, unless a SilentLoad is alive in this thread.
void report(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (!t_silentLoad)
        VxPrompt::post(icon, title, text);
}

enum class TripScan { NoFile, Matched, NoMatch, Invalid };

// Reads "[TRIP MESSAGES]" for the row of language, and for the English row
// when english is given. With stopAtMatch the scan ends at the first
// matching row; otherwise the whole section is read.
TripScan scanTripMessages(const QString &path, const QString &language, bool stopAtMatch,
                          QVector<QString> *trips, QVector<QString> *english = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return TripScan::NoFile;
    QTextStream stream(&file);
    stream.setCodec(Value_Fetch::descriptionCodec(path));
    DescriptionLines lines(stream);
    const QString marker = QLatin1Char('*') + language;
    const QString englishMarker = QStringLiteral("*English");
    bool begun = false;
    bool matched = false;
    bool englishMatched = false;
    while (lines.next()) {
        if (!lines.hasFields())
            continue;
        // nextSplit moves to the line after the marker, which this same pass then checks as a row.
        if (lines.firstField() == QLatin1String("[TRIP MESSAGES]")) {
            if (!lines.nextSplit())
                break;
            begun = true;
        }
        if (lines.firstField() == QLatin1String("[TRIP MESSAGES]END"))
            break;
        if (!begun)
            continue;
        lines.repairShortLine();
        if (!lines.lineHasSeparator()) {
            qDebug() << "rowOfData" << lines.line();
            report(QMessageBox::Critical, TreeModel::tr("Error"), TreeModel::tr("invalid CSV file"));
            // The scan stops at the first bad line; the box is shown unless a SilentLoad is alive.
            return TripScan::Invalid;
        }
        // Only the first English row and the first matching row are taken. The messages start at
        // field 2, after the marker and one further field.
        if (english && lines.firstField() == englishMarker && !englishMatched) {
            englishMatched = true;
            *english = lines.fields().mid(2).toVector();
        }
        if (lines.firstField() == marker && !matched) {
            matched = true;
            if (trips)
                *trips = lines.fields().mid(2).toVector();
            if (stopAtMatch)
                return TripScan::Matched;
        }
    }
    return matched ? TripScan::Matched : TripScan::NoMatch;
}

// Text before the first "," and after it, joined by "."; later parts dropped.
QString decimalCommaText(const QString &text)
{
    // "1,5" gives "1.5", and "1,2,3" gives "1.2".
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() > 1 ? parts.at(0) + QLatin1Char('.') + parts.at(1) : parts.at(0);
}

float floatOf(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    // Text that does not parse counts as 0.
    return ok ? value : 0.0f;
}

// E register word of a number text ("." as decimal point).
QVariant eWord(const QString &text)
{
    bool ok = false;
    // A value outside the register format is only logged; the word from valueToRegister is still
    // used.
    const quint16 word = Value_Fetch::valueToRegister(floatOf(text), &ok);
    if (!ok)
        qDebug() << "LoadCsv: value outside the register format" << text;
    return int(word);
}

} // namespace

TreeModel::SilentLoad::SilentLoad() : m_previous(t_silentLoad)
{
    t_silentLoad = true;
}

TreeModel::SilentLoad::~SilentLoad()
{
    t_silentLoad = m_previous;
}

bool TreeModel::SilentLoad::active()
{
    return t_silentLoad;
}

QVector<QString> TreeModel::ReadTripMessages(const QString &path, const QString &language)
{
    QVector<QString> trips;
    // The result is empty unless the requested row was found.
    if (scanTripMessages(path, language, true, &trips) != TripScan::Matched)
        trips.clear();
    return trips;
}

void TreeModel::ReadTripMessagesDefault(const QString &path, QString &language)
{
    // Only a file that has no matching row switches to English; a missing or invalid file keeps
    // the language.
    if (scanTripMessages(path, language, false, nullptr) == TripScan::NoMatch)
        language = QStringLiteral("English");
}

QVector<QString> TreeModel::tripMessagesFor(const QString &path, QString &language) const
{
    // One scan, so a bad line is reported once.
    QVector<QString> trips;
    QVector<QString> english;
    // One scan gathers both the requested row and the English row. With no match, the language
    // becomes English and the English row is returned. A missing or invalid file gives an empty
    // list.
    switch (scanTripMessages(path, language, false, &trips, &english)) {
    case TripScan::Matched:
        return trips;
    case TripScan::NoMatch:
        language = QStringLiteral("English");
        return english;
    default:
        return QVector<QString>();
    }
}

void TreeModel::failLoad(bool discardTree)
{
    // The tree is kept after a failure unless discardTree is set. In that case it is deleted
    // inside a model reset, and every remembered item pointer is cleared so none points into freed
    // items.
    csvValid = false;
    if (!discardTree)
        return;
    beginResetModel();
    delete rootItem;
    rootItem = nullptr;
    genPolesFreqItem = genPolesSpeedItem = polesItem = unitNameItem = nullptr;
    pebbNrAddress = 0;
    SetupHeader();
    endResetModel();
}

void TreeModel::LoadCsv(const QString &path, QString language, const QString &inomText, const QString &pnomText,
                        TreeItem *root, bool fileMode)
{
    // This runs first because it may switch language to English, and languageMarker is built from
    // the result.
    const QVector<QString> trips = tripMessagesFor(path, language);

    csvValid = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec(Value_Fetch::descriptionCodec(path));
    DescriptionLines lines(stream);

    const QString languageMarker = QLatin1Char('*') + language;
    // Both '\\' and '/' count as separators. "PLW" in the file name changes the Inom and Pnom
    // limits below.
    const int lastSeparator = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString fileName = path.mid(lastSeparator + 1);
    const bool plw = fileName.contains(QLatin1String("PLW"));

    // The stack holds each open parent with its depth. The root has depth 0, so level 1 items go
    // under it.
    QVector<QPair<TreeItem *, int>> levels{qMakePair(root, 0)};
    bool sectionFound = false;
    bool endFound = false;
    QVector<QString> G;
    QStringList outOfBounds;   // rows left out of every transfer

    // Builds and places the item of generic line G and language line L.
    // False when the load has to stop (the failure is already recorded).
    auto buildItem = [&](QVector<QString> L) -> bool {
        auto f = [&](int n) { return G.value(n); };
        const int level = f(2).toInt();
        if (level < 1) {
            qDebug() << "LoadCsv: level below 1 in row" << f(1);
            failLoad(true);
            return false;
        }
        const int position = level - 1;
        // The '+' rule edits G itself, so the generic line handed to insertChildren holds the
        // stripped code as well.
        if (f(1).contains(QLatin1Char('+')))
            G[1].remove(0, 1);

        QList<QVariant> cols;
        for (int c = 0; c < ColumnCount; ++c)
            cols.append(QString());
        // Only columns below built are set; a numeric choice with an odd field 16 lowers it to 3.
        int built = ColumnCount;
        cols[0] = f(1);
        cols[1] = L.value(1);
        cols[2] = f(13);

        const int choices = f(3).toInt();
        const int writable = f(4).toInt();
        const int minimum = f(6).toInt();
        const bool oneValue = f(25) == QLatin1String("Y");
        const QString type = f(19);
        int kind;

        // Indexes are taken wide, so no number of the file can wrap them.
        auto validIndex = [&](qint64 index) { return index >= 0 && index < L.size(); };
        // Fields 0 and 1 of a language line come before the choices, so choice k sits at k + 2: a
        // default of "0" reads L.at(2).
        auto choiceIndex = [&](int n) { return qint64(f(n).toInt()) + 2; };

        if (choices > 0 && minimum == 0 && choices < L.size() && f(3) != QLatin1String("M")
            && f(15) != QLatin1String("Y") && writable != 0) {
            // Choice list.
            kind = f(18).contains(QLatin1String("String")) ? ItemKindValue : ItemKindChoice;
            // Any default index out of range stops the load but keeps the tree already built.
            const int lastField = oneValue ? 8 : 11;
            for (int n = 8; n <= lastField; ++n) {
                if (!validIndex(choiceIndex(n))) {
                    qDebug() << "LoadCsv: choice default out of range in row" << f(1);
                    failLoad(false);
                    return false;
                }
            }
            // An empty field 24 means one register. When count is larger than the text's length,
            // the raw value is count zeros: count 3 gives "0:0:0".
            const int count = f(24).isEmpty() ? 1 : int(f(24).toUShort());
            auto rawChoice = [&](int n) -> QVariant {
                if (f(n).isEmpty())
                    return QString();
                if (count > f(n).size()) {
                    QStringList zeros;
                    for (int i = 0; i < count; ++i)
                        zeros << QStringLiteral("0");
                    return zeros.join(QLatin1Char(':'));
                }
                return f(n).toInt();
            };
            cols[3] = L.at(int(choiceIndex(8)));
            // Outside file mode the set columns 4 to 11 stay empty.
            if (fileMode) {
                const int sets = oneValue ? 1 : 4;
                for (int k = 0; k < sets; ++k) {
                    cols[4 + k] = f(8 + k).isEmpty() ? QString() : L.at(int(choiceIndex(8 + k)));
                    cols[8 + k] = rawChoice(8 + k);
                }
            }
        } else if (f(3) == QLatin1String("0") && f(15) != QLatin1String("Y") && writable != 0) {
            // Plain value.
            if (type == QLatin1String("T"))
                kind = ItemKindTime;
            else if (type == QLatin1String("T_HHMMSST"))
                kind = ItemKindTimeTenths;
            else if (type == QLatin1String("T_YYMMDD"))
                kind = ItemKindDate;
            else
                kind = ItemKindValue;

            const int count = f(24).toInt();
            auto rangeRaw = [&](const QString &t) -> QVariant {
                if (f(23).isEmpty())
                    return t;
                // Field 23 is the separator, replaced by ':'. For tenths the third part is
                // multiplied by 10: "12.30.5" with separator "." becomes "12:30:50".
                QString joined = QString(t).replace(f(23), QStringLiteral(":"));
                if (kind == ItemKindTimeTenths) {
                    QStringList parts = joined.split(QLatin1Char(':'));
                    if (parts.size() >= 3) {
                        parts[2] = QString::number(10 * parts.at(2).toInt());
                        joined = parts.join(QLatin1Char(':'));
                    }
                }
                return joined;
            };
            // Each default is encoded by its own type word, as an entry would be.
            auto rawNumber = [&](const QString &t) -> QVariant {
                // Types IsNumberType rejects go through eWord with a decimal point. A blank
                // default gives 0, and a default NumberRawValue cannot encode gives an empty raw
                // value.
                const int registers = qMax(1, count);
                if (!TreeItem::IsNumberType(type, registers))
                    return eWord(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
                if (t.trimmed().isEmpty())
                    return 0;
                QString raw;
                if (TreeItem::NumberRawValue(type, f(12).toInt(), registers, t, &raw))
                    return raw;
                qDebug() << "LoadCsv: default gives no raw value" << f(1) << t;
                return QString();
            };
            // Rows of more than two registers keep their text form; others are encoded as numbers.
            auto rawPlain = [&](const QString &t) -> QVariant { return count > 2 ? rangeRaw(t) : rawNumber(t); };

            const bool isInom = f(26) == QLatin1String("Inom");
            const bool isPnom = f(26) == QLatin1String("Pnom");
            cols[3] = f(8);
            // Inom and Pnom rows with four sets show the given text in columns 3 to 7 and its
            // encoded number in 8 to 11, in any mode. Field 7 gets a new limit: Inom "10,5" on a
            // file without PLW gives 10.5 · 1.5 = 15.75.
            if (!oneValue && (isInom || isPnom)) {
                const QString text = isInom ? inomText : pnomText;
                const float number = floatOf(decimalCommaText(text));
                for (int c = 3; c <= 7; ++c)
                    cols[c] = text;
                for (int c = 8; c <= 11; ++c)
                    cols[c] = rawNumber(Value_Fetch::numberText(double(number)));
                double limit;
                if (isInom)
                    limit = plw ? double(number * 2.0f) : double(number) * 1.5;
                else
                    limit = plw ? double(number * 4.0f) : double(number) * 1.5;
                G[7] = Value_Fetch::numberText(limit);
            } else if (!oneValue) {
                if (fileMode) {
                    for (int k = 0; k < 4; ++k) {
                        cols[4 + k] = f(8 + k);
                        cols[8 + k] = rawPlain(f(8 + k));
                    }
                }
            } else {
                // A single-value row shows the given Inom or Pnom text, while its raw column is
                // encoded from field 8.
                QString v = f(8);
                if (isInom)
                    v = inomText;
                else if (isPnom)
                    v = pnomText;
                if (isInom || isPnom)
                    cols[3] = v;
                if (fileMode) {
                    cols[4] = v;
                    cols[8] = rawPlain(f(8));
                }
            }
        } else if (choices != 0 && f(15) == QLatin1String("Y") && writable != 0) {
            // Numeric choice list.
            if (choices < 0 || (f(16) != QLatin1String("Y") && f(16) != QLatin1String("N"))) {
                kind = ItemKindNumberChoiceUp;
                built = 3;
            } else if (f(16) == QLatin1String("Y")) {
                kind = ItemKindNumberChoiceUp;
                bool allValid = true;
                for (int n = 8; n <= 11; ++n)
                    allValid = allValid && validIndex(choiceIndex(n));
                // If any of the four defaults has no text in L, column 3 holds the plain number.
                cols[3] = allValid ? QVariant(L.at(int(choiceIndex(8)))) : QVariant(f(8).toInt());
                if (fileMode) {
                    for (int k = 0; k < 4; ++k) {
                        const qint64 index = choiceIndex(8 + k);
                        cols[4 + k] = !f(8 + k).isEmpty() && validIndex(index) ? L.at(int(index)) : f(8 + k);
                        cols[8 + k] = f(8 + k).isEmpty() ? QVariant(QString()) : QVariant(f(8 + k).toInt());
                    }
                }
            } else {
                kind = ItemKindNumberChoiceDown;
                // Counting down: value 0 reads L.at(2), and -1 reads L.at(3).
                auto downIndex = [&](int n) { return 2 - qint64(f(n).toInt()); };
                bool allValid = true;
                for (int n = 8; n <= 11; ++n)
                    allValid = allValid && validIndex(downIndex(n));
                cols[3] = allValid ? QVariant(L.at(int(downIndex(8)))) : QVariant(f(8).toInt());
                // The field read as minimum is forced to "-2" for these rows.
                G[6] = QStringLiteral("-2");
                if (fileMode) {
                    for (int k = 0; k < 4; ++k) {
                        const qint64 index = downIndex(8 + k);
                        cols[4 + k] = !f(8 + k).isEmpty() && validIndex(index) ? QVariant(L.at(int(index)))
                                                                               : QVariant(f(8 + k).toInt());
                        cols[8 + k] = f(8 + k).isEmpty() ? QVariant(QString()) : eWord(f(8 + k));
                    }
                }
            }
        } else {
            // Menu rows, read-only rows and anything else.
            kind = ItemKindMenu;
            // Trip rows take the trip messages as their language line.
            if (f(3) == QLatin1String("M") && f(21) == QLatin1String("Y"))
                L = trips;
        }

        // Placement by level.
        if (position > levels.last().second) {
            TreeItem *top = levels.last().first;
            if (top->childCount() > 0)
                levels.append(qMakePair(top->child(top->childCount() - 1), position));
        } else {
            while (levels.last().second > position)
                levels.removeLast();
        }
        TreeItem *parent = levels.last().first;
        parent->insertChildren(G, L, parent->childCount(), 1, ColumnCount, kind, this);
        TreeItem *item = parent->child(parent->childCount() - 1);
        for (int c = 0; c < built; ++c)
            item->SetDataFormatted(c, cols.at(c));
        // Such items are named as "code (numbers)" in the warning at the end.
        if (!item->numbersOutOfBounds().isEmpty())
            outOfBounds << item->field(1) + QStringLiteral(" (") + item->numbersOutOfBounds() + QLatin1Char(')');

        const QString tag = item->field(18);
        // A later item with the same tag replaces an earlier one. The unit name needs tag "String"
        // with field 24 equal to 12.
        if (tag == QLatin1String("Gen_Poles_Freq")) {
            genPolesFreqItem = item;
        } else if (tag == QLatin1String("Gen_Poles_Speed")) {
            genPolesSpeedItem = item;
        } else if (tag == QLatin1String("Poles")) {
            polesItem = item;
        } else if (tag == QLatin1String("String") && item->field(24).toInt() == 12) {
            unitNameItem = item;
            qDebug() << "UNit name nrpebb" << item->field(1);
        } else if (tag == QLatin1String("PEBB_Nr")) {
            pebbNrAddress = item->ModbusAddress();
            qDebug() << "NrPebb_modAdd" << pebbNrAddress;
        }
        return true;
    };

    while (lines.next()) {
        if (!lines.hasFields())
            continue;
        if (lines.firstField() == QLatin1String("[PARAMETER SETS]")) {
            // As in the trip scan, the same pass goes on with the line after the marker.
            if (!lines.nextSplit())
                break;
            sectionFound = true;
        }
        if (lines.firstField() == QLatin1String("[PARAMETER SETS]END")) {
            // The end line counts only when the section was found first.
            endFound = sectionFound;
            break;
        }
        if (!sectionFound) {
            qDebug() << "ERR in CSV FILE";
            continue;
        }
        lines.repairShortLine();
        if (!lines.lineHasSeparator()) {
            qDebug() << "LoadCsv: line without separator" << lines.line();
            failLoad(true);
            return;
        }
        const QString first = lines.firstField();
        if (first.startsWith(QLatin1Char('*')) || first.startsWith(QLatin1Char('/'))) {
            // Language lines with other markers are ignored. Each matching line builds one item
            // from the latest generic line, so two matching lines give two items with one code.
            if (first == languageMarker && !G.isEmpty()) {
                if (!buildItem(lines.fields().toVector()))
                    return;
            }
            continue;
        }
        G = lines.fields().toVector();
        // buildItem reads fields up to 26, so a shorter generic line fails the whole load.
        if (G.size() < 26) {
            qDebug() << "LoadCsv: generic line with fewer than 26 fields" << lines.line();
            failLoad(true);
            return;
        }
    }
    // A file without the section, or cut off before its end line, is no
    // description file to work with.
    if (!endFound) {
        qDebug() << "LoadCsv: no complete parameter section in" << path;
        failLoad(true);
        report(QMessageBox::Critical, tr("Error"), tr("invalid CSV file"));
        return;
    }
    // The out-of-bounds warning does not make the load invalid; those rows are only left out of
    // transfers.
    csvValid = true;
    if (!outOfBounds.isEmpty()) {
        qDebug() << "LoadCsv: rows left out of every transfer" << outOfBounds;
        report(QMessageBox::Warning, tr("Warning"),
               tr("The description file %1 gives numbers this program cannot use. These parameters are "
                  "left out of every transfer with the drive: %2")
                   .arg(fileName, outOfBounds.join(QStringLiteral(", "))));
    }
}
