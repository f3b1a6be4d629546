#pragma once

#include <QtGlobal>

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
