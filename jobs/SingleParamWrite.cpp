// Writing one edited parameter: the user-interface half, around the
// worker's requests.
#include "SingleParamWrite.h"

#include "TreeModel.h"

#include <QColor>
#include <QDebug>

namespace SingleParamWrite {

namespace {

// Column of the set-A value; set B to D are the next three columns, so columns 5..7 take an offset
// in requestOf.
constexpr int SetAColumn = 4;

void colour(TreeModel *model, const QModelIndex &index, const QColor &c)
{
    model->setData(index, c, Qt::ForegroundRole);
}

// Reads a request from a model list: entry 0 is the register number, 1 the table and 3 the count,
// kept at least 1 so an empty or zero count means one register. A list with fewer than four
// entries gives a Request with table 0, which isValid() rejects.
Request partnerRequest(const ModbusRequestList &list)
{
    Request r;
    if (list.size() < 4)
        return r;
    r.number = list.at(0).toUInt();
    r.table = list.at(1).toInt();
    r.count = quint32(qMax(1, list.at(3).toInt()));
    return r;
}

} // namespace

bool requestOf(const TreeModel &model, const QModelIndex &index, Request *request)
{
    ModbusRequestList list;
    if (!model.ModbusWriteRequestOf(index, list) || list.size() < 4)
        return false;
    *request = partnerRequest(list);
    // The model adds the set offset for holding registers only.
    const int column = index.column();
    // Only for tables other than 4: each column past set A adds 1000, so column 6 (set C) of
    // register 120 asks for 2120.
    if (request->table != 4 && column > SetAColumn && column <= SetAColumn + 3)
        request->number += quint32(1000 * (column - SetAColumn));
    return request->isValid();
}

QVector<quint16> wordsOf(const QVariant &raw, int count)
{
    // A single register takes the low 16 bits of the integer value, so 70000 gives 4464.
    if (count <= 1)
        return {quint16(raw.toLongLong() & 0xFFFF)};
    QVector<quint16> words(count, 0);
    const QStringList parts = raw.toString().split(QLatin1Char(':'));
    // A missing part leaves its word 0, and toUShort gives 0 for a part that is no number, so
    // "10:x" with count 3 gives {10, 0, 0}.
    for (int i = 0; i < count && i < parts.size(); ++i)
        words[i] = parts.at(i).toUShort();
    return words;
}

Plan enter(TreeModel *model, const QModelIndex &index, const QString &editText, const QString &secondText,
           bool writeToDrive, bool haveMaster)
{
    Plan plan;
    plan.model = model;
    plan.index = index;
    if (!model || !index.isValid() || index.model() != model)
        return plan;
    Request request;
    // The request is taken before the edit is stored; without one the edit is still stored and
    // only coloured pending.
    const bool haveRequest = requestOf(*model, index, &request);
    // Every early return leaves send false, so the worker sends nothing and apply() returns at
    // once.
    if (editText.isEmpty() && secondText.isEmpty())
        return plan;
    if (!model->setData(index, editText, Qt::EditRole))
        return plan;
    if (!secondText.isEmpty() && !model->setData(index, secondText, Qt::EditRole))
        return plan;
    // True for a motor-pole parameter, whose partner cells are then read back after the write.
    plan.pole = model->checkdependingfields(index);
    qDebug() << "ParamWrite" << editText << "index" << index;

    // Any missing piece (write turned off, no request, no master) keeps the edit offline: pending
    // colour, and for a pole parameter the dependency is marked unconfirmed.
    if (!writeToDrive || !haveRequest || !haveMaster) {
        colour(model, index, PendingWriteColour);
        if (plan.pole)
            model->UpdateDependancyOffline(index, false);
        return plan;
    }
    plan.write = request;
    plan.words = wordsOf(model->FormatValueOf(index), int(request.count));
    if (plan.pole) {
        for (const ModbusRequestList &partner : model->PolesDependencyAddresses(index))
            plan.partners << partnerRequest(partner);
    }
    plan.send = true;
    return plan;
}

bool apply(const Plan &plan, const Outcome &outcome, QString *unitName)
{
    TreeModel *model = plan.model;
    const QModelIndex index = plan.index;
    if (!model || !index.isValid() || !plan.send)
        return false;
    // A request that was not sent or got a result of 0 or below counts as not written.
    const bool written = outcome.sent && outcome.result > 0;
    colour(model, index, written ? QColor(Qt::green) : PendingWriteColour);

    if (plan.pole) {
        // The partners count as confirmed only when every one of them was read.
        bool confirmed = written && !plan.partners.isEmpty();
        for (int i = 0; i < plan.partners.size(); ++i) {
            const QByteArray data = outcome.partnerData.value(i);
            // Any failed or empty partner read clears the confirmation, but the loop goes on so
            // the other partners are still decoded.
            if (!written || outcome.partnerResults.value(i) <= 0 || data.isEmpty()) {
                confirmed = false;
                continue;
            }
            qDebug() << "Updatedependingfields" << quint8(data.at(0)) << quint8(data.size() > 1 ? data.at(1) : 0);
            // Decodes the partner's read bytes into its cell, in the same value column as the
            // edit.
            model->UpdateItemFromRead(plan.partners.at(i).number, reinterpret_cast<const uchar *>(data.constData()),
                                      data.size(), index.column());
        }
        if (!outcome.removed)
            model->UpdateDependancyOffline(index, confirmed);
    }

    // Only a written unit-name item fills unitName; the caller gets the result of UnitNameValue.
    if (written && !outcome.removed && unitName && model->IsUnitNameItem(index))
        return model->UnitNameValue(*unitName);
    return false;
}

} // namespace SingleParamWrite
