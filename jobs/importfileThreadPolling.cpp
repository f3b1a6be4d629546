// Operation-status polling (job 16) and trip-log polling (job 9): pass after
// pass, the selected blocks of the read plan into value column A.
#include "importfileThread.h"

#include "TreeModel.h"

#include <QDebug>

namespace {

// Short gap between operation-status passes.
constexpr unsigned long StatusPassPauseMs = 10;
// The trip log is polled once a second.
constexpr unsigned long TripLogPassPauseMs = 1000;

} // namespace

bool importfileThread::keepForStatusPoll(const PlannedRead &r)
{
    // Kept when the menu text contains "+7" or starts with '7': "7.1" and "3+7" are kept, "17" is
    // not.
    return r.menu.contains(QLatin1String("+7")) || r.menu.startsWith(QLatin1Char('7'));
}

bool importfileThread::keepForTripLogPoll(const PlannedRead &r)
{
    // Only an anchor marked "Y" in field 21 is kept; a child marked "Y" under another anchor is
    // only logged.
    if (r.anchor->field(21) == QLatin1String("Y")) {
        qDebug() << "::R::" << r.menu;
        return true;
    }
    for (int n = 0; n < r.anchor->childCount(); ++n) {
        if (r.anchor->child(n)->field(21) == QLatin1String("Y")) {
            qDebug() << "Trip in non TRIP group " << r.anchor->child(n)->field(1);
            break;
        }
    }
    return false;
}

// One read of a pass: PollStored, PollSkipped, or PollEnd when the poll has to end.
int importfileThread::pollEntry(const PlannedRead &r, const QString &failureText)
{
    // Only single-set ("Y") entries with a table are polled, and only their first set.
    if (r.mode != QLatin1String("Y") || r.table[0] == 0)
        return PollSkipped;
    QByteArray data;
    const int result = readBlock(r.table[0], quint32(r.number[0]), r.count, data);
    if (result == RequestNotSent) {
        if (!removedFlag)
            emit ImportThreadSigErrorMsg(tr("Error"), tr("Connection Lost"));
        return PollEnd;
    }
    // A result of 0 also counts as failure. With continueOnFault the entry is skipped and the pass
    // goes on without a message.
    if (result < 1) {
        if (continueOnFault && !removedFlag)
            return PollSkipped;
        if (!removedFlag)
            emit ImportThreadSigErrorMsg(tr("Error"), failureText);
        return PollEnd;
    }
    // The value goes to column 4; false marks it as a real read.
    storeRead(r, 4, data, false);
    return PollStored;
}

void importfileThread::OprStatusUpdate()
{
    if (master && treeModel) {
        while (keepRunning && !removedFlag) {
            for (const PlannedRead &r : qAsConst(readPlan)) {
                qDebug() << "OprStatusUpdate" << r.menu << ":" << r.position;
                if (pollEntry(r, QStringLiteral("OprStatusUpdate:Write Error")) == PollEnd)
                    return;
            }
            // The return of pause is ignored; the loop condition checks the flags again.
            pause(StatusPassPauseMs);
        }
    }
    qDebug() << "OprStatusUpdate OVER";
}

void importfileThread::TriplogUpdate()
{
    if (!master || !treeModel)
        return;
    while (keepRunning && !removedFlag) {
        for (const PlannedRead &r : qAsConst(readPlan)) {
            const int outcome = pollEntry(r, QStringLiteral("TriplogUpdate:Write Error "));
            if (outcome == PollEnd)
                return;
            if (outcome == PollStored)
                qDebug() << "TriplogUpdate123";
        }
        pause(TripLogPassPauseMs);
    }
}
