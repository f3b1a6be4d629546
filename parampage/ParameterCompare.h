#pragma once

// Comparison of the editable parameters of two parameter trees by menu code,
// and the result rows the comparison dialog shows.

#include <QList>
#include <QString>
#include <QVector>

class TreeItem;
class TreeModel;

namespace ParameterCompare {

// Raw values as 64-bit integers (blanks around the digits ignored) when both
// are integers, otherwise as text.
bool rawValuesEqual(const QString &a, const QString &b);
// Set s (0 for A .. 3 for D) of a pair is equal when its raw values or its
// display texts are equal. The one rule for listing a pair and for marking it.
bool setEqual(const TreeItem *first, const TreeItem *second, int set);

// Pairs whose sets differ, flat (first-side item, its partner, ...), in
// first-side order. firstOnly and secondOnly come back with the items that
// found no partner. Items with an empty menu code are never paired. When a
// side has no editable item nothing is paired and both lists keep all.
QList<TreeItem *> compare(const TreeModel *first, const TreeModel *second, QList<TreeItem *> &firstOnly,
                          QList<TreeItem *> &secondOnly);

struct ResultRow
{
    enum Side { Pair, FirstOnly, SecondOnly };
    Side side = Pair;
    QString menu;
    QString text;
    // Sets A..D of the first side, then of the second; empty for a side
    // without the parameter.
    QString values[8];
    // Bit s: both cells of set s are bold. All four for a one-sided row.
    unsigned boldSets = 0;
};

// Rows in the order: differing pairs, first side only, second side only.
QVector<ResultRow> resultRows(const QList<TreeItem *> &pairs, const QList<TreeItem *> &firstOnly,
                              const QList<TreeItem *> &secondOnly);

} // namespace ParameterCompare
