#include "ModbusCases.h"

#include <QtTest>

void addRequestColumns()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<uint>("readNo");
    QTest::addColumn<uint>("writeNo");
    QTest::addColumn<uint>("readQty");
    QTest::addColumn<uint>("writeQty");
}

RequestFields fetchRequest()
{
    QFETCH(int, table);
    QFETCH(uint, readNo);
    QFETCH(uint, writeNo);
    QFETCH(uint, readQty);
    QFETCH(uint, writeQty);
    return {table, readNo, writeNo, readQty, writeQty};
}
