// Writing one edited parameter (job 2): the edit enters the model when the
// worker is made, the worker sends the write and reads the motor-pole
// partners back, and the outcome reaches the model in its own thread.
#include "importfileThread.h"

#include "TreeModel.h"

#include <QDebug>

void importfileThread::enterParamWrite(const QString &secondText)
{
    if (job != ImportParamWrite)
        return;
    paramPlan = SingleParamWrite::enter(treeModel, paramIndex, editText, secondText, writeToDrive, master != nullptr);
}

void importfileThread::ParamWrite()
{
    // Edits that do not go to the drive were stored and coloured already.
    if (!paramPlan.send || !master)
        return;
    SingleParamWrite::Outcome outcome;
    const int result = writeBlock(paramPlan.write.table, paramPlan.write.number, paramPlan.words);
    outcome.sent = result != RequestNotSent;
    outcome.result = result;
    if (outcome.sent && result > 0 && paramPlan.pole)
        Updatedependingfields(outcome);
    outcome.removed = removedFlag;
    inModelThread([this, outcome](TreeModel &) {
        QString name;
        if (SingleParamWrite::apply(paramPlan, outcome, &name))
            emit vxUISigChangeUnitName(name);
    });
}

void importfileThread::Updatedependingfields(SingleParamWrite::Outcome &outcome)
{
    for (const SingleParamWrite::Request &partner : qAsConst(paramPlan.partners)) {
        QByteArray data;
        int result = 0;
        if (partner.isValid())
            result = readBlock(partner.table, partner.number, int(partner.count), data);
        outcome.partnerResults << result;
        outcome.partnerData << (result > 0 ? data : QByteArray());
    }
}
