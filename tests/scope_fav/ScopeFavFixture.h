#pragma once

// The oscilloscope page with legend rows written as the unit trees write them,
// devices of a small description file fed through their intake, and the
// favourites dialog driven through its widgets.

#include "../oscdev/OscDevTestUtil.h"
#include "../scope_record/ScopePageFixture.h"

#include "EditFavorites.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "SpinBoxDelegate.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

namespace FavTest {

// Signals: 0 "Speed" (signed), 1 "Torque" (signed), 2 "Bits" (lanes D0, D2).
inline QByteArray unitCsv()
{
    using namespace OscDevTest;
    return tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;3;\n"
           + signalLines(31001, "Speed", "N", "N", "N") + signalLines(31002, "Torque", "N", "N", "N")
           + signalLines(31003, "Bits", "N", "5", "U") + "[RECORD VALUES]END;;;\n";
}

// One legend signal row: mark, swatch, name, value, unit, min, max.
inline QList<QStandardItem *> legendRow(const QString &name, const QString &unit, const QString &min,
                                        const QString &max, const QString &mark = QString())
{
    QList<QStandardItem *> cells;
    for (const QString &t : {mark, QString(), name, QString(), unit, min, max})
        cells << new QStandardItem(t);
    return cells;
}

// A unit row with its signal rows appended to a legend model.
inline QStandardItem *addLegendUnit(QStandardItemModel *model, const QString &unitText,
                                    const QList<QList<QStandardItem *>> &rows)
{
    QList<QStandardItem *> unitCells;
    for (int c = 0; c < 7; ++c)
        unitCells << new QStandardItem(c == 2 ? unitText : QString());
    model->appendRow(unitCells);
    for (const auto &r : rows)
        unitCells.at(0)->appendRow(r);
    return unitCells.at(0);
}

// Opens the delegate's editor on cell, types text and commits it.
inline bool commitRange(MinMaxDelegate *d, QAbstractItemModel *model, const QModelIndex &cell, const QString &text)
{
    QWidget parent;
    std::unique_ptr<QWidget> editor(d->createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    if (!edit)
        return false;
    d->setEditorData(edit, cell);
    edit->setText(text);
    d->setModelData(edit, model, cell);
    return true;
}

inline QVector<double> graphValues(QCustomPlot *plot, int graph)
{
    QVector<double> values;
    if (QCPGraph *g = VxPlot::graphAt(plot, graph)) {
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            values << it->value;
    }
    return values;
}

} // namespace FavTest
