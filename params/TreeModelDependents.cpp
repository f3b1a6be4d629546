// The list of dependent parameters and the motor-pole value rule.
#include "TreeModel.h"

#include <QDebug>

#include <cmath>

const QStringList &TreeModel::dependentMenuCodes()
{
    static const QStringList codes = {
        "213", "222", "223", "224", "225", "226", "241", "310", "321", "322", "323", "324",
        "325", "327", "328", "333", "335", "33D", "33I", "341", "343", "344", "345", "346",
        "347", "348", "351", "362", "363", "364", "365", "366", "367", "368", "392", "393",
        "396", "397", "398", "39B", "39C", "39N", "6111", "6112", "6113", "6115", "6121", "6122",
        "6123", "6125", "6131", "6132", "6133", "6135", "6141", "6142", "6143", "6145", "721"};
    return codes;
}

void TreeModel::BuildDepPrmItemList()
{
    DepPrmItemList.clear();
    for (const QString &code : dependentMenuCodes())
        DepPrmItemList.append(FindItemByMenu(code));
}

namespace {

// Pole count from 120 x frequency / speed: rounded down, even, at least 2.
qint64 evenPoles(double poles)
{
    qint64 p = std::isfinite(poles) ? qint64(std::floor(poles)) : 0;
    if (p < 0)
        p = 0;
    if (p % 2 != 0)
        p -= 1;
    return p < 2 ? 2 : p;
}

double numberOf(const QVariant &value)
{
    return value.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

QVariant TreeModel::GetReprentationVal(int position, QVariant value, int column)
{
    qDebug() << "GetReprentationVal" << position;
    TreeItem *frequency = DepPrmItemList.value(1, nullptr);
    TreeItem *speed = DepPrmItemList.value(4, nullptr);
    TreeItem *poles = DepPrmItemList.value(5, nullptr);

    switch (position) {
    case 4: {
        if (!frequency || !poles || value.toString().toInt() == 0)
            return value;
        const double n = numberOf(value);
        if (n == 0.0)
            return value;
        const qint64 p = evenPoles(120.0 * numberOf(frequency->dataAt(column)) / n);
        poles->setData(p, column);
        qDebug() << "MENU_226_IDX" << p;
        return value;
    }
    case 1: {
        if (!speed || !poles)
            return value;
        const qint64 s = speed->dataAt(column).toString().toInt();
        if (s == 0)
            return value;
        const qint64 f = value.toString().toInt();
        poles->setData(evenPoles(double((f * 120) / s)), column);
        return value;
    }
    case 5: {
        if (!frequency || !speed)
            return value;
        QString text = value.toString();
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text = text.left(comma);
        return evenPoles(text.toDouble());
    }
    default:
        return value;
    }
}
