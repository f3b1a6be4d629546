/*
 * Shared data-driven pieces for the Modbus master tests. One part adds and fetches the five
 * request arguments of VxCommExecuteRequest as test columns. Another part holds one table of round
 * trips, one for each of function codes 1 to 6, 15, 16 and 23, with the frames and peer state each
 * should produce. The last part reads holding registers under the master's lock. addRequestColumns
 * and fetchRequest must be used in the same column order within one test's _data and test
 * functions, and addRoundTripData calls addRequestColumns itself.
 */
#include "ModbusCases.h"

#include "VxCommModbusMaster.h"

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
    // Each QFETCH type must match its column type in addRequestColumns: int for table and uint for
    // the rest.
    QFETCH(int, table);
    QFETCH(uint, readNo);
    QFETCH(uint, writeNo);
    QFETCH(uint, readQty);
    QFETCH(uint, writeQty);
    return {table, readNo, writeNo, readQty, writeQty};
}

void addRoundTripData(bool withTcpRequest)
{
    addRequestColumns();
    QTest::addColumn<QByteArray>("data");
    if (withTcpRequest)
        QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("state");

    // request is used only when withTcpRequest is set. state is empty for reads because the peer
    // prints STATE only after writes.
    struct RoundTrip
    {
        const char *tag;
        int table;
        uint readNo, writeNo, readQty, writeQty;
        QByteArray data;
        const char *request;
        const char *reply;
        const char *state;
    };
    // Peer contents: coil n on when (n - 1) % 3 == 0, discrete input n on
    // when (n - 10001) is even, holding register n = 0x1000 + n - 40001,
    // input register n = 0x2000 + n - 30001.
    const QByteArray none;
    // Worked example: fc3 reads register 40011, which is address 10 (0x000a), and the peer holds
    // 0x1000 + 40011 - 40001 = 0x100a there. fc1 on coils 1 to 10 finds coils 1, 4, 7 and 10 on,
    // so the reply packs bits 0, 3, 6 and 9 as 49 02. Write data is low byte first in each word,
    // so fc6 data 34 12 goes out as 12 34 and is logged as hr 20 4660.
    const RoundTrip trips[] = {
        {"fc1", 1, 1, 0, 10, 0, none, "00 01 00 00 00 06 01 01 00 00 00 0a", "01 01 02 49 02", ""},
        {"fc2", 2, 10001, 0, 9, 0, none, "00 01 00 00 00 06 01 02 00 00 00 09", "01 02 02 55 01", ""},
        {"fc3", 4, 40011, 0, 3, 0, none, "00 01 00 00 00 06 01 03 00 0a 00 03", "01 03 06 10 0a 10 0b 10 0c",
         ""},
        {"fc4", 3, 30006, 0, 2, 0, none, "00 01 00 00 00 06 01 04 00 05 00 02", "01 04 04 20 05 20 06", ""},
        {"fc5 on", 1, 0, 8, 0, 1, QByteArray("\x01\x00", 2), "00 01 00 00 00 06 01 05 00 07 ff 00",
         "01 05 00 07 ff 00", "coil 7 1"},
        {"fc5 off", 1, 0, 1, 0, 1, QByteArray("\x00\x00", 2), "00 01 00 00 00 06 01 05 00 00 00 00",
         "01 05 00 00 00 00", "coil 0 0"},
        {"fc6", 4, 0, 40021, 0, 1, QByteArray("\x34\x12", 2), "00 01 00 00 00 06 01 06 00 14 12 34",
         "01 06 00 14 12 34", "hr 20 4660"},
        {"fc15", 1, 0, 101, 0, 4, QByteArray("\x05", 1), "00 01 00 00 00 08 01 0f 00 64 00 04 01 05",
         "01 0f 00 64 00 04", "coil 100 1 0 1 0"},
        {"fc16", 4, 0, 40031, 0, 3, QByteArray("\x01\x00\x02\x00\xcd\xab", 6),
         "00 01 00 00 00 0d 01 10 00 1e 00 03 06 00 01 00 02 ab cd", "01 10 00 1e 00 03", "hr 30 1 2 43981"},
        {"fc23", 4, 40041, 40051, 2, 2, QByteArray("\x12\x34\x56\x78", 4),
         "00 01 00 00 00 0f 01 17 00 28 00 02 00 32 00 02 04 12 34 56 78", "01 17 04 10 28 10 29",
         "hr 50 4660 22136"},
    };
    // Values must be streamed in the column order set above, and the request value only when its
    // column exists.
    for (const RoundTrip &t : trips) {
        QTestData &row = QTest::newRow(t.tag) << t.table << t.readNo << t.writeNo << t.readQty << t.writeQty
                                              << t.data;
        if (withTcpRequest)
            row << QString::fromLatin1(t.request);
        row << QString::fromLatin1(t.reply) << QString::fromLatin1(t.state);
    }
}

void readHoldingPairs(VxCommModbusMaster &master, quint32 first, int rounds, int replyLength,
                      std::atomic<int> &failures)
{
    for (int i = 0; i < rounds; ++i) {
        quint8 buffer[64];
        // Holding register numbers start at 40001, so reg 40005 should read 0x1004.
        const quint32 reg = first + quint32(i);
        // The lock covers the connection test, the unit id and the execute call as one sequence,
        // as the master's calling contract requires.
        master.VxCommLock();
        // -100 marks a round whose unit was not connected; it fails the length check below for any
        // positive replyLength.
        int r = -100;
        if (master.VxCommIsUnitConnected(1)) {
            master.VxCommSetUnitId(1);
            r = master.VxCommExecuteRequest(4, reg, 0, 2, 0, nullptr, buffer);
        }
        master.VxCommUnlock();
        // The buffer is read only after the length matched, because || short-circuits. Bytes 3 and
        // 4 come after the unit id, function code and byte count, and hold the first word high
        // byte first.
        if (r != replyLength || quint16(buffer[3] << 8 | buffer[4]) != 0x1000 + reg - 40001)
            ++failures;
    }
}
