#pragma once

#include <QtGlobal>

#include <atomic>

class VxCommModbusMaster;

// The request columns of VxCommExecuteRequest: table, readNo, writeNo,
// readQty, writeQty.
void addRequestColumns();

struct RequestFields
{
    int table;
    uint readNo;
    uint writeNo;
    uint readQty;
    uint writeQty;
};

// The current row's request columns, for
// const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
RequestFields fetchRequest();

// One round trip per function code that every transport must carry against
// the libmodbus peer. Columns: the request columns, data, then "request"
// (the frame as a TCP slave receives it, MBAP header included) when
// withTcpRequest is set, "reply" (as the caller receives it, from the unit
// id on, without CRC) and "state" (the peer's written range afterwards).
void addRoundTripData(bool withTcpRequest);

// Reads rounds pairs of holding registers, from register first on, through
// master under the calling contract (lock, link test, unit id, execute,
// unlock); counts in failures every read that does not give replyLength
// bytes or whose first word is not the peer's value 0x1000 + n - 40001.
void readHoldingPairs(VxCommModbusMaster &master, quint32 first, int rounds, int replyLength,
                      std::atomic<int> &failures);
