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

enum class TripScan { NoFile, Matched, NoMatch, Invalid };

// Reads "[TRIP MESSAGES]" for the row of language. With stopAtMatch the scan
// ends at the first matching row; otherwise the whole section is read.
TripScan scanTripMessages(const QString &path, const QString &language, bool stopAtMatch,
                          QVector<QString> *trips)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return TripScan::NoFile;
    QTextStream stream(&file);
    stream.setCodec(Value_Fetch::descriptionCodec(path));
    DescriptionLines lines(stream);
    const QString marker = QLatin1Char('*') + language;
    bool begun = false;
    bool matched = false;
    while (lines.next()) {
        if (!lines.hasFields())
            continue;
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
            VxPrompt::post(QMessageBox::Critical, TreeModel::tr("Error"), TreeModel::tr("invalid CSV file"));
            return TripScan::Invalid;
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
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() > 1 ? parts.at(0) + QLatin1Char('.') + parts.at(1) : parts.at(0);
}

float floatOf(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

// E register word of a number text ("." as decimal point).
QVariant eWord(const QString &text)
{
    bool ok = false;
    const quint16 word = Value_Fetch::valueToRegister(floatOf(text), &ok);
    if (!ok)
        qDebug() << "LoadCsv: value outside the register format" << text;
    return int(word);
}

} // namespace

QVector<QString> TreeModel::ReadTripMessages(const QString &path, const QString &language)
{
    QVector<QString> trips;
    if (scanTripMessages(path, language, true, &trips) != TripScan::Matched)
        trips.clear();
    return trips;
}

void TreeModel::ReadTripMessagesDefault(const QString &path, QString &language)
{
    if (scanTripMessages(path, language, false, nullptr) == TripScan::NoMatch)
        language = QStringLiteral("English");
}

void TreeModel::failLoad(bool discardTree)
{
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
    ReadTripMessagesDefault(path, language);
    const QVector<QString> trips = ReadTripMessages(path, language);

    csvValid = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec(Value_Fetch::descriptionCodec(path));
    DescriptionLines lines(stream);

    const QString languageMarker = QLatin1Char('*') + language;
    const int lastSeparator = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString fileName = path.mid(lastSeparator + 1);
    const bool plw = fileName.contains(QLatin1String("PLW"));

    QVector<QPair<TreeItem *, int>> levels{qMakePair(root, 0)};
    bool sectionFound = false;
    QVector<QString> G;

    // Builds and places the item of generic line G and language line L.
    // False when the load has to stop (the failure is already recorded).
    auto buildItem = [&](QVector<QString> L) -> bool {
        auto f = [&](int n) { return G.value(n); };
        const int position = f(2).toInt() - 1;
        if (position < 0) {
            qDebug() << "LoadCsv: level below 1 in row" << f(1);
            failLoad(true);
            return false;
        }
        if (f(1).contains(QLatin1Char('+')))
            G[1].remove(0, 1);

        QList<QVariant> cols;
        for (int c = 0; c < ColumnCount; ++c)
            cols.append(QString());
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

        auto validIndex = [&](int index) { return index >= 0 && index < L.size(); };
        auto choiceIndex = [&](int n) { return f(n).toInt() + 2; };

        if (choices > 0 && minimum == 0 && choices < L.size() && f(3) != QLatin1String("M")
            && f(15) != QLatin1String("Y") && writable != 0) {
            // Choice list.
            kind = f(18).contains(QLatin1String("String")) ? ItemKindValue : ItemKindChoice;
            const int lastField = oneValue ? 8 : 11;
            for (int n = 8; n <= lastField; ++n) {
                if (!validIndex(choiceIndex(n))) {
                    qDebug() << "LoadCsv: choice default out of range in row" << f(1);
                    failLoad(false);
                    return false;
                }
            }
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
            cols[3] = L.at(choiceIndex(8));
            if (fileMode) {
                const int sets = oneValue ? 1 : 4;
                for (int k = 0; k < sets; ++k) {
                    cols[4 + k] = f(8 + k).isEmpty() ? QString() : L.at(choiceIndex(8 + k));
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
            auto rawPlain = [&](const QString &t) -> QVariant {
                if (count > 2)
                    return rangeRaw(t);
                if (t.contains(QLatin1Char(','))) {
                    const QString point = QString(t).replace(QLatin1Char(','), QLatin1Char('.'));
                    const bool integer = type == QLatin1String("U_Int") || type == QLatin1String("S_Int");
                    if (integer && !f(12).isEmpty() && f(12).toInt() > 1)
                        return f(12).toInt() * point.toDouble();
                    return eWord(point);
                }
                return eWord(t);
            };
            auto rawOneValue = [&](const QString &t) -> QVariant {
                if (count > 2)
                    return rangeRaw(t);
                return eWord(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
            };

            const bool isInom = f(26) == QLatin1String("Inom");
            const bool isPnom = f(26) == QLatin1String("Pnom");
            cols[3] = f(8);
            if (!oneValue && (isInom || isPnom)) {
                const QString text = isInom ? inomText : pnomText;
                const float number = floatOf(decimalCommaText(text));
                for (int c = 3; c <= 7; ++c)
                    cols[c] = text;
                for (int c = 8; c <= 11; ++c)
                    cols[c] = eWord(Value_Fetch::numberText(double(number)));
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
                QString v = f(8);
                if (isInom)
                    v = inomText;
                else if (isPnom)
                    v = pnomText;
                if (isInom || isPnom)
                    cols[3] = v;
                if (fileMode) {
                    cols[4] = v;
                    cols[8] = rawOneValue(f(8));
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
                cols[3] = allValid ? QVariant(L.at(choiceIndex(8))) : QVariant(f(8).toInt());
                if (fileMode) {
                    for (int k = 0; k < 4; ++k) {
                        const int index = choiceIndex(8 + k);
                        cols[4 + k] = !f(8 + k).isEmpty() && validIndex(index) ? L.at(index) : f(8 + k);
                        cols[8 + k] = f(8 + k).isEmpty() ? QVariant(QString()) : QVariant(f(8 + k).toInt());
                    }
                }
            } else {
                kind = ItemKindNumberChoiceDown;
                auto downIndex = [&](int n) { return 2 - f(n).toInt(); };
                bool allValid = true;
                for (int n = 8; n <= 11; ++n)
                    allValid = allValid && validIndex(downIndex(n));
                cols[3] = allValid ? QVariant(L.at(downIndex(8))) : QVariant(f(8).toInt());
                G[6] = QStringLiteral("-2");
                if (fileMode) {
                    for (int k = 0; k < 4; ++k) {
                        const int index = downIndex(8 + k);
                        cols[4 + k] = !f(8 + k).isEmpty() && validIndex(index) ? QVariant(L.at(index))
                                                                               : QVariant(f(8 + k).toInt());
                        cols[8 + k] = f(8 + k).isEmpty() ? QVariant(QString()) : eWord(f(8 + k));
                    }
                }
            }
        } else {
            // Menu rows, read-only rows and anything else.
            kind = ItemKindMenu;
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

        const QString tag = item->field(18);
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

    // Register counts the description file gives must fit one Modbus request.
    auto countsFit = [](const QVector<QString> &line) {
        const QString block = line.value(5);
        if (block != QLatin1String("x") && block.toUInt() > uint(MaxReadRegisters))
            return false;
        return line.value(24).toInt() <= MaxReadRegisters;
    };

    while (lines.next()) {
        if (!lines.hasFields())
            continue;
        if (lines.firstField() == QLatin1String("[PARAMETER SETS]")) {
            if (!lines.nextSplit())
                break;
            sectionFound = true;
        }
        if (lines.firstField() == QLatin1String("[PARAMETER SETS]END"))
            break;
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
            if (first == languageMarker && !G.isEmpty()) {
                if (!buildItem(lines.fields().toVector()))
                    return;
            }
            continue;
        }
        G = lines.fields().toVector();
        if (G.size() < 26) {
            qDebug() << "LoadCsv: generic line with fewer than 26 fields" << lines.line();
            failLoad(true);
            return;
        }
        if (!countsFit(G)) {
            qDebug() << "LoadCsv: register count beyond one Modbus request" << lines.line();
            failLoad(true);
            return;
        }
    }
    csvValid = true;
}
