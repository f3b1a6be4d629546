#pragma once

// Writing one edited parameter. The user-interface thread stores the edit in
// the model and plans the requests (enter), the worker sends them, and the
// user-interface thread applies the outcome to the model (apply).

#include <QByteArray>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class TreeModel;

namespace SingleParamWrite {

// One register request of a value column: table 1..4, first register with
// the set offset, register count.
struct Request
{
    int table = 0;
    quint32 number = 0;
    quint32 count = 0;
    bool isValid() const { return table != 0 && count > 0; }
};

struct Plan
{
    QPointer<TreeModel> model;
    QPersistentModelIndex index;
    bool send = false;            // the write goes to the drive
    Request write;
    QVector<quint16> words;       // one per register, host order
    bool pole = false;            // a motor-pole parameter: its partners are read back
    QList<Request> partners;      // an invalid entry is a partner without a request
};

struct Outcome
{
    bool sent = false;            // the write went out to a connected unit
    int result = 0;               // the master's result of the write
    bool removed = false;         // the unit was being removed
    QList<int> partnerResults;    // per partner read, the master's result (0: not sent)
    QList<QByteArray> partnerData;   // data bytes of each read, empty when it failed
};

// Stores editText (and secondText when it is not empty) in the model at
// index, runs the motor-pole rule and plans the write. An edit that will not
// reach the drive (not sent, no request, no link) is coloured pending here.
// A refused entry stores and plans nothing.
Plan enter(TreeModel *model, const QModelIndex &index, const QString &editText, const QString &secondText,
           bool writeToDrive, bool haveMaster);

// Colours the edited cell and the pole partners after the worker's
// requests and decodes the partners' reads. True, with the unit's name, when
// the unit-name parameter reached the drive.
bool apply(const Plan &plan, const Outcome &outcome, QString *unitName);

// The write request of a value cell: every table takes the set offset of
// columns 5..7, and an empty register count means one register.
bool requestOf(const TreeModel &model, const QModelIndex &index, Request *request);
// Words of a raw value: its low 16 bits for one register, else the ":"
// separated parts in order (0 for a part that is no number).
QVector<quint16> wordsOf(const QVariant &raw, int count);

} // namespace SingleParamWrite
