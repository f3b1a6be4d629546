// TreeModel members of the dependent-parameter rules: the list of dependent
// parameters, the limit operations built on DependencyRules, and the
// motor-pole rule.
#include "DependencyRules.h"
#include "TreeModel.h"

#include <QColor>
#include <QDebug>

#include <cmath>

namespace {

const QString TagFrequency = QStringLiteral("Gen_Poles_Freq");
const QString TagSpeed = QStringLiteral("Gen_Poles_Speed");
const QString TagPoles = QStringLiteral("Poles");

// Columns 4 to 7 hold the four value columns. Any other column gets no dependent rule.
bool isValueColumn(int column) { return column >= 4 && column <= 7; }

} // namespace

const QStringList &TreeModel::dependentMenuCodes()
{
    // The list is built once from DepRules::MenuCodes. Its order gives the positions used by
    // BuildDepPrmItemList and DepRules::evaluate.
    static const QStringList codes = [] {
        QStringList list;
        for (const char *code : DepRules::MenuCodes)
            list << QString::fromLatin1(code);
        return list;
    }();
    return codes;
}

void TreeModel::BuildDepPrmItemList()
{
    DepPrmItemList.clear();
    // A result is appended for every code, so the list length equals the code count and each
    // position keeps its rule.
    for (const QString &code : dependentMenuCodes())
        DepPrmItemList.append(FindItemByMenu(code));
}

// The item of an index the rules act on; indexes of other models count as
// no index.
TreeItem *TreeModel::ruleItem(const QModelIndex &index) const
{
    // rootItem stands for "no index"; rulePosition rejects it.
    return index.model() == this ? getItem(index) : rootItem;
}

int TreeModel::rulePosition(TreeItem *item, int column) const
{
    // Gives -1 when range rules are off, for no item, for the root, or for a column that is not a
    // value column. It also gives -1 for an item missing from DepPrmItemList.
    if (!rangeRulesFlag || !item || item == rootItem || !isValueColumn(column))
        return -1;
    return DepPrmItemList.indexOf(item);
}

void TreeModel::GetMinMax(QModelIndex index, QStringList &pair)
{
    TreeItem *item = ruleItem(index);
    const int column = index.column();
    const int position = rulePosition(item, column);

    const DepRules::Limits limits =
        position < 0 ? DepRules::Limits::defaultPair()
                     : DepRules::evaluate(position, {DepPrmItemList, item, column, inom.toString(), pnom.toString()},
                                          DepRules::Operation::MinMax);
    // DefaultPair appends the description's fields 6 and 7, Pair appends the rule's bounds, and
    // NoRange appends nothing before formatPair runs.
    switch (limits.kind) {
    case DepRules::Limits::DefaultPair:
        pair << item->csvField(6).toString() << item->csvField(7).toString();
        break;
    case DepRules::Limits::Pair:
        pair << limits.min << limits.max;
        break;
    case DepRules::Limits::NoRange:
        break;
    }
    DepRules::formatPair(item, pair);
}

bool TreeModel::CheckDependentValue(QModelIndex index, QVariant &value)
{
    TreeItem *item = ruleItem(index);
    const int column = index.column();
    const int position = rulePosition(item, column);
    if (position < 0)
        return item->CheckNumericRange(value);

    bool ok = false;
    // A decimal comma is accepted: "1,5" reads as 1.5. Text that does not parse counts as 0, so it
    // passes only when the range includes 0.
    const double entered = value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && !std::isfinite(entered))
        return false; // "inf" or "nan" is no value of any parameter
    const double number = ok ? entered : 0.0;

    qDebug() << "DepPrmItemList.indexOf(CurItem): " << position;
    const DepRules::Limits limits = DepRules::evaluate(
        position, {DepPrmItemList, item, column, inom.toString(), pnom.toString()}, DepRules::Operation::Check);
    // With NoRange, min and max stay "0", so only 0 passes.
    QString min = QStringLiteral("0");
    QString max = QStringLiteral("0");
    if (limits.kind == DepRules::Limits::DefaultPair) {
        min = item->csvField(6).toString();
        max = item->csvField(7).toString();
    } else if (limits.kind == DepRules::Limits::Pair) {
        min = limits.min;
        max = limits.max;
    }
    return DepRules::readNumber(min) <= number && number <= DepRules::readNumber(max);
}

QVariant TreeModel::GetReprentationVal(int position, QVariant value, int column)
{
    qDebug() << "GetReprentationVal" << position;
    if (!isValueColumn(column))
        return value;
    // The motor pole rule: a speed or frequency edit recomputes the pole count p = 120·f/n and
    // stores it in the pole item. A pole edit is turned into an even count instead.
    TreeItem *frequency = DepPrmItemList.value(DepRules::PosMotorFrequency, nullptr);
    TreeItem *speed = DepPrmItemList.value(DepRules::PosMotorSpeed, nullptr);
    TreeItem *poles = DepPrmItemList.value(DepRules::PosMotorPoles, nullptr);

    // Writes the computed pole count into the pole item's column: the raw
    // column follows through the conversion of an edit, the changed flag and
    // the colour stay as they are.
    auto storePoles = [&](unsigned p) {
        // The raw column is column + 4, which is why the dataChanged range reaches it.
        const QVariant count(p);
        const bool wasChanged = poles->isColumnChanged(column);
        poles->setData(count, column);
        poles->UpdateFormatColumn(column, count);
        poles->setColumnChanged(wasChanged, column);
        const QModelIndex display = indexOfItem(poles, column);
        emit dataChanged(display, display.siblingAtColumn(column + 4));
    };

    switch (position) {
    case DepRules::PosMotorSpeed: {
        // A zero whole speed is skipped before dividing. The next check repeats the guard with the
        // full number. Example: f = 50 and n = 1500 give 120·50/1500 = 4 passed to evenPoleCount.
        if (!frequency || !poles || DepRules::readWhole(value.toString()) == 0)
            return value;
        const double f = DepRules::readNumber(frequency->dataAt(column).toString());
        const double n = DepRules::readNumber(value.toString());
        if (n == 0)
            return value;
        if (const std::optional<unsigned> p = DepRules::evenPoleCount(120.0 * f / n)) {
            storePoles(*p);
            qDebug() << "MENU_226_IDX" << *p;
        }
        return value;
    }
    case DepRules::PosMotorFrequency: {
        if (!speed || !poles)
            return value;
        // The stored speed is the divisor. At zero the poles are left as they are.
        const int s = DepRules::readWhole(speed->dataAt(column).toString());
        if (s == 0)
            return value;
        const double f = DepRules::readNumber(value.toString());
        if (const std::optional<unsigned> p = DepRules::evenPoleCount(f * 120.0 / s))
            storePoles(*p);
        return value;
    }
    case DepRules::PosMotorPoles: {
        if (!frequency || !speed)
            return value;
        QString text = value.toString();
        // Text after a comma is cut off, so "4,7" is read as 4. When evenPoleCount gives no value,
        // 2 is used.
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text.truncate(comma);
        return QVariant(DepRules::evenPoleCount(DepRules::readNumber(text)).value_or(2u));
    }
    default:
        return value;
    }
}

QList<TreeItem *> TreeModel::polePartners(TreeItem *item) const
{
    // Returns the other two members of the pole trio, found by the tag in field 18. Entries are
    // null when the loader met no item with that tag.
    const QString tag = item->csvField(18).toString();
    if (tag == TagFrequency)
        return {genPolesSpeedItem, polesItem};
    if (tag == TagSpeed)
        return {genPolesFreqItem, polesItem};
    if (tag == TagPoles)
        return {genPolesFreqItem, genPolesSpeedItem};
    return {};
}

bool TreeModel::checkdependingfields(QModelIndex index)
{
    TreeItem *item = ruleItem(index);
    const QString tag = item->csvField(18).toString();
    qDebug() << "checkdependingfields";
    const bool pole = tag == TagFrequency || tag == TagSpeed || tag == TagPoles;
    qDebug() << "checkdependingfields" << tag << (pole ? "true" : "false");
    return pole;
}

void TreeModel::UpdateDependancyOffline(QModelIndex index, bool confirmed)
{
    qDebug() << "UpdateDependancyOffline";
    TreeItem *item = ruleItem(index);
    const int column = index.column();
    // Only partners in a value column are coloured, green when confirmed and red otherwise. The
    // layout signals make views repaint.
    const QColor colour = confirmed ? QColor(Qt::green) : QColor(Qt::red);
    const QList<TreeItem *> partners = polePartners(item);
    if (!partners.isEmpty() && isValueColumn(column)) {
        for (TreeItem *partner : partners)
            if (partner)
                partner->setColumnColour(colour, column);
        qDebug() << "UpdateDependancyOffline" << item->csvField(18).toString();
    }
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

QList<ModbusRequestList> TreeModel::PolesDependencyAddresses(QModelIndex index)
{
    TreeItem *item = ruleItem(index);
    QList<ModbusRequestList> requests;
    const QList<TreeItem *> partners = polePartners(item);
    if (partners.isEmpty())
        return requests;
    // Null partners are skipped. A partner whose write request fails contributes an empty list
    // instead of being left out.
    for (TreeItem *partner : partners) {
        if (!partner)
            continue;
        ModbusRequestList request;
        if (!partner->ModbusWriteRequest(request, index.column()))
            request.clear();
        requests.append(request);
    }
    qDebug() << "PolesDependencyAddresses" << item->csvField(18).toString();
    return requests;
}
