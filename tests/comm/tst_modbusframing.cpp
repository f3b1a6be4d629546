// Request frames, CRC, function-code choice and expected reply lengths,
// each frame checked against the one libmodbus builds for the same request
// and fed to a libmodbus slave, whose reply must have the expected length.
#include "CommPeers.h"
#include "ModbusCases.h"
#include "VxCommModbusMaster.h"

#include <QtTest>

#include <modbus/modbus.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Collects only what is already queued on fd, without blocking, and stops at the first recv that
// returns 0 or fails (EAGAIN once the queue is empty). It therefore never waits for bytes still in
// transit.
QByteArray readAll(int fd)
{
    QByteArray out;
    char buf[512];
    for (;;) {
        const ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n <= 0)
            break;
        out.append(buf, int(n));
    }
    return out;
}

// An RTU context of libmodbus on one end of a socket pair.
struct LibmodbusEnd
{
    // fds[0] belongs to libmodbus and the test uses fds[1]. The 1 ms response timeout (0 s, 1000
    // µs) keeps client calls from waiting long, since nothing ever answers on fds[1].
    LibmodbusEnd(int unit)
    {
        socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
        ctx = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
        modbus_set_slave(ctx, unit);
        modbus_set_socket(ctx, fds[0]);
        modbus_set_response_timeout(ctx, 0, 1000);
    }
    ~LibmodbusEnd()
    {
        modbus_free(ctx);
        ::close(fds[0]);
        ::close(fds[1]);
    }
    int fds[2];
    modbus_t *ctx;
};

// Word i of data, high byte first from bytes 2i and 2i+1, e.g. data 00 ff 0e 0f gives word(0) =
// 0x00ff.
quint16 word(const QByteArray &data, int i)
{
    return quint16(quint8(data.at(2 * i)) << 8 | quint8(data.at(2 * i + 1)));
}

// The frame libmodbus's client sends for the same request.
QByteArray libmodbusFrame(int unit, quint32 fc, quint32 readNo, quint32 writeNo, quint32 readQty,
                          quint32 writeQty, const QByteArray &data)
{
    // Each client call sends its frame on fds[0] and then times out waiting for a reply; only the
    // frame left queued in fds[1] is used.
    LibmodbusEnd end(unit);
    uint8_t bits[2000];
    uint16_t regs[125];
    switch (fc) {
    // A register number becomes libmodbus's 0-based address once the table base is subtracted: 1
    // for coils, 10001 for discrete inputs, 40001 for holding registers and 30001 for input
    // registers.
    case 1: modbus_read_bits(end.ctx, int(readNo - 1), int(readQty), bits); break;
    case 2: modbus_read_input_bits(end.ctx, int(readNo - 10001), int(readQty), bits); break;
    case 3: modbus_read_registers(end.ctx, int(readNo - 40001), int(readQty), regs); break;
    case 4: modbus_read_input_registers(end.ctx, int(readNo - 30001), int(readQty), regs); break;
    case 5: modbus_write_bit(end.ctx, int(writeNo - 1), data.at(0) != 0); break;
    // fc6 data is low byte first, so bytes 34 12 become the value 0x1234.
    case 6: modbus_write_register(end.ctx, int(writeNo - 40001), quint8(data.at(1)) << 8 | quint8(data.at(0))); break;
    case 15:
        // Bit i comes from byte i/8, least significant bit first, e.g. data cd 01 for 10 coils
        // gives 1 0 1 1 0 0 1 1 and then 1 0.
        for (quint32 i = 0; i < writeQty; ++i)
            bits[i] = (quint8(data.at(int(i / 8))) >> (i % 8)) & 1;
        modbus_write_bits(end.ctx, int(writeNo - 1), int(writeQty), bits);
        break;
    case 16:
        for (quint32 i = 0; i < writeQty; ++i)
            regs[i] = quint16(quint8(data.at(int(2 * i + 1))) << 8 | quint8(data.at(int(2 * i))));
        modbus_write_registers(end.ctx, int(writeNo - 40001), int(writeQty), regs);
        break;
    case 23: {
        uint16_t src[125];
        // fc23 words are taken high byte first with word(), so its data bytes reach the frame
        // unchanged.
        for (quint32 i = 0; i < writeQty; ++i)
            src[i] = word(data, int(i));
        modbus_write_and_read_registers(end.ctx, int(writeNo - 40001), int(writeQty), src,
                                        int(readNo - 40001), int(readQty), regs);
        break;
    }
    }
    return readAll(end.fds[1]);
}

// Feeds frame to a libmodbus slave; returns its reply.
QByteArray libmodbusReply(int unit, const QByteArray &frame)
{
    // The frame is written on fds[1] and libmodbus receives it on fds[0]. A frame that libmodbus
    // does not accept leaves rc <= 0 and the reply empty.
    LibmodbusEnd end(unit);
    // 10000 entries in each table keep every address the rows use within the mapping.
    modbus_mapping_t *map = modbus_mapping_new(10000, 10000, 10000, 10000);
    ::write(end.fds[1], frame.constData(), size_t(frame.size()));
    uint8_t req[MODBUS_RTU_MAX_ADU_LENGTH];
    const int rc = modbus_receive(end.ctx, req);
    QByteArray reply;
    // The reply, CRC included, is collected only when modbus_reply reports bytes written, e.g. 7
    // bytes for one register: unit, function, byte count, two data bytes and two CRC bytes.
    if (rc > 0 && modbus_reply(end.ctx, req, rc, map) > 0)
        reply = readAll(end.fds[1]);
    modbus_mapping_free(map);
    return reply;
}

} // namespace

// Every master here is constructed with 0 and has no channel, so an accepted request is built and
// then ends in VxCommNoInterface.
class TestModbusFraming : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void invalidSelection_data();
    void invalidSelection();
    void quantityLimits_data();
    void quantityLimits();
    void replyCapacity_data();
    void replyCapacity();
    void crc();
    void errorStrings_data();
    void errorStrings();
    void bitHelpers();
};

void TestModbusFraming::frames_data()
{
    QTest::addColumn<int>("unit");
    addRequestColumns();
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("fc");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("expected");

    const QByteArray none;
    // Tables: 1 coils, 2 discrete inputs, 3 input registers, 4 holding registers. expected is the
    // RTU reply length: 3 + 2 per register + 2, so 7, 9 and 11 for one, two and three registers.
    QTest::newRow("fc3 one register") << 1 << 4 << 40001u << 0u << 1u << 0u << none << 3u
                                      << "01 03 00 00 00 01 84 0a" << 7;
    QTest::newRow("fc3 two registers") << 1 << 4 << 40001u << 0u << 2u << 0u << none << 3u
                                       << "01 03 00 00 00 02 c4 0b" << 9;
    // A pure read ignores writeNo, so the frame is the same as in the row above.
    QTest::newRow("fc3 write number ignored") << 1 << 4 << 40001u << 40010u << 2u << 0u << none << 3u
                                              << "01 03 00 00 00 02 c4 0b" << 9;
    // Unit 17 is 0x11 and register 40108 becomes address 107 (0x6b); the crc test reuses this
    // frame.
    QTest::newRow("fc3 unit 17") << 17 << 4 << 40108u << 0u << 3u << 0u << none << 3u
                                 << "11 03 00 6b 00 03 76 87" << 11;
    // Coils pack eight to a byte: 8 coils give one data byte (reply 6), 9 coils give two (reply
    // 7). Coil 20 is address 0x13.
    QTest::newRow("fc1 eight coils") << 1 << 1 << 1u << 0u << 8u << 0u << none << 1u
                                     << "01 01 00 00 00 08 3d cc" << 6;
    QTest::newRow("fc1 nine coils") << 1 << 1 << 20u << 0u << 9u << 0u << none << 1u
                                    << "01 01 00 13 00 09 0d c9" << 7;
    QTest::newRow("fc2") << 1 << 2 << 10001u << 0u << 16u << 0u << none << 2u
                         << "01 02 00 00 00 10 79 c6" << 7;
    QTest::newRow("fc4") << 1 << 3 << 30001u << 0u << 3u << 0u << none << 4u
                         << "01 04 00 00 00 03 b0 0b" << 11;
    // A write reply echoes unit, function, address and value/quantity plus CRC, which is 8 bytes
    // for fc5, fc6, fc15 and fc16.
    QTest::newRow("fc5 on") << 1 << 1 << 0u << 1u << 0u << 1u << QByteArray("\x01", 1) << 5u
                            << "01 05 00 00 ff 00 8c 3a" << 8;
    QTest::newRow("fc5 off") << 1 << 1 << 0u << 1u << 0u << 1u << QByteArray("\x00", 1) << 5u
                             << "01 05 00 00 00 00 cd ca" << 8;
    QTest::newRow("fc6 low byte first in") << 1 << 4 << 0u << 40002u << 0u << 1u << QByteArray("\x34\x12", 2)
                                           << 6u << "01 06 00 01 12 34 d5 7d" << 8;
    // 10 coils need two data bytes, so the byte count is 02, and the bytes cd 01 are sent as
    // given.
    QTest::newRow("fc15") << 1 << 1 << 0u << 20u << 0u << 10u << QByteArray("\xcd\x01", 2) << 15u
                          << "01 0f 00 13 00 0a 02 cd 01 72 cb" << 8;
    // Each word's bytes swap, so 0a 00 02 01 goes out as 00 0a 01 02.
    QTest::newRow("fc16 words swapped") << 1 << 4 << 0u << 40002u << 0u << 2u
                                        << QByteArray("\x0a\x00\x02\x01", 4) << 16u
                                        << "01 10 00 01 00 02 04 00 0a 01 02 92 30" << 8;
    // Read 40004 becomes address 0x0003 with quantity 6, and write 40015 becomes 0x000e with
    // quantity 3 and 6 data bytes. The reply is 3 + 12 + 2 = 17 bytes.
    QTest::newRow("fc23 bytes unchanged") << 1 << 4 << 40004u << 40015u << 6u << 3u
                                          << QByteArray("\x00\xff\x0e\x0f\x0f\xff", 6) << 23u
                                          << "01 17 00 03 00 06 00 0e 00 03 06 00 ff 0e 0f 0f ff 41 ba" << 17;
}

void TestModbusFraming::frames()
{
    QFETCH(int, unit);
    const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
    QFETCH(QByteArray, data);
    QFETCH(uint, fc);
    QFETCH(QString, frame);
    QFETCH(int, expected);

    // Both functions are static, so selection and reply length are checked before any master
    // exists. The length depends only on fc and readQty.
    QCOMPARE(VxCommModbusMaster::VxCommSelectFunctionCode(table, readNo, writeNo, readQty, writeQty), fc);
    QCOMPARE(VxCommModbusMaster::VxCommExpectedReplyLength(fc, readQty), expected);

    // A master without a channel builds the frame and sends nothing.
    VxCommModbusMaster master(0);
    master.VxCommSetUnitId(unit);
    master.VxCommSetUnitInfo(QString::number(unit), QStringLiteral("connect"), 1);
    QSignalSpy health(&master, &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    quint8 reply[256];
    // Reads pass nullptr for data, and the 256-byte reply buffer is never filled because nothing
    // is sent.
    const int result = master.VxCommExecuteRequest(table, readNo, writeNo, readQty, writeQty,
                                                   data.isEmpty() ? nullptr : data.constData(), reply);
    QCOMPARE(result, int(VxCommNoInterface));
    QCOMPARE(master.VxCommFrameFunctionCode(), fc);
    QCOMPARE(master.VxCommExpectedLength(), expected);
    const QString built = hexText(master.VxCommRequestBuffer(), master.VxCommRequestLength());
    QCOMPARE(built, frame);
    // The CRC the master stored must equal a fresh CRC over the built frame without its last two
    // bytes.
    QCOMPARE(int(master.VxCommFrameCrc()), int(VxCommModbusMaster::VxCommCrc16(
                                               master.VxCommRequestBuffer(), master.VxCommRequestLength() - 2)));
    QCOMPARE(health.size(), 2); // failure, failed resend; no "Device-Inactive" after -10
    QCOMPARE(health.at(0).at(0).toInt(), int(UnitHealthError));

    // libmodbus builds the same frame for the same request ...
    const QByteArray ours = fromHexText(frame);
    // libmodbus builds its frame on its own, so equal text confirms the addresses, counts, data
    // order and CRC byte order.
    QCOMPARE(hexText(libmodbusFrame(unit, fc, readNo, writeNo, readQty, writeQty, data)), frame);
    // ... and its slave answers our frame with a reply of the expected length.
    QCOMPARE(libmodbusReply(unit, ours).size(), expected);
}

void TestModbusFraming::invalidSelection_data()
{
    addRequestColumns();
    QTest::addColumn<uint>("code");

    // 0 and 5 fall outside tables 1 to 4 (24). Numbers outside a table's range (39999, 50000, coil
    // 10000, discrete input 9999, input register 40001) give 25, as do holding-register rows whose
    // quantities do not fit their numbers. A zero quantity gives 32. Coils, discrete inputs and
    // input registers with mixed or write fields give 33, as does a holding read number with only
    // a write quantity.
    QTest::newRow("no register number") << 4 << 0u << 0u << 1u << 0u << 25u;
    QTest::newRow("no quantity") << 4 << 40001u << 0u << 0u << 0u << 32u;
    QTest::newRow("table 5") << 5 << 40001u << 0u << 1u << 0u << 24u;
    QTest::newRow("table 0") << 0 << 1u << 0u << 1u << 0u << 24u;
    QTest::newRow("holding read out of range") << 4 << 39999u << 0u << 1u << 0u << 25u;
    QTest::newRow("holding read with write quantity") << 4 << 40001u << 0u << 1u << 1u << 25u;
    QTest::newRow("holding write out of range") << 4 << 0u << 50000u << 0u << 1u << 25u;
    QTest::newRow("holding write with read quantity") << 4 << 0u << 40001u << 1u << 1u << 25u;
    QTest::newRow("holding read number, write quantity") << 4 << 40001u << 0u << 0u << 1u << 33u;
    QTest::newRow("coils read number, write quantity") << 1 << 1u << 0u << 0u << 1u << 33u;
    QTest::newRow("coils both numbers") << 1 << 1u << 2u << 1u << 0u << 33u;
    QTest::newRow("coils both quantities") << 1 << 1u << 0u << 1u << 1u << 33u;
    QTest::newRow("coil 10000") << 1 << 10000u << 0u << 1u << 0u << 25u;
    QTest::newRow("discrete input 9999") << 2 << 9999u << 0u << 1u << 0u << 25u;
    QTest::newRow("input register 40001") << 3 << 40001u << 0u << 1u << 0u << 25u;
    QTest::newRow("input registers written") << 3 << 0u << 30001u << 0u << 1u << 33u;
    QTest::newRow("discrete inputs written") << 2 << 0u << 10001u << 0u << 1u << 33u;
}

void TestModbusFraming::invalidSelection()
{
    const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
    QFETCH(uint, code);
    QCOMPARE(VxCommModbusMaster::VxCommSelectFunctionCode(table, readNo, writeNo, readQty, writeQty), code);

    // The engine refuses such a request without a report.
    VxCommModbusMaster master(0);
    QSignalSpy health(&master, &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    const quint16 words[2] = {1, 2};
    // The data words only need to exist; the reply pointer stays null because the request is
    // refused before anything is written.
    QCOMPARE(master.VxCommExecuteRequest(table, readNo, writeNo, readQty, writeQty, words, nullptr),
             int(VxCommInvalidFunctionType));
    QCOMPARE(master.VxCommRequestLength(), 0);
    QCOMPARE(health.size(), 0);
}

void TestModbusFraming::quantityLimits_data()
{
    addRequestColumns();
    QTest::addColumn<bool>("allowed");

    // Read limits are 2000 bits and 125 registers. Write limits are 1968 coils and 123 registers
    // (246 data bytes each). fc23 accepts up to 121 written registers alongside up to 125 read.
    QTest::newRow("2000 coils") << 1 << 1u << 0u << 2000u << 0u << true;
    QTest::newRow("2001 coils") << 1 << 1u << 0u << 2001u << 0u << false;
    QTest::newRow("2001 discrete inputs") << 2 << 10001u << 0u << 2001u << 0u << false;
    QTest::newRow("125 registers") << 4 << 40001u << 0u << 125u << 0u << true;
    QTest::newRow("126 registers") << 4 << 40001u << 0u << 126u << 0u << false;
    QTest::newRow("126 input registers") << 3 << 30001u << 0u << 126u << 0u << false;
    QTest::newRow("write 1968 coils") << 1 << 0u << 1u << 0u << 1968u << true;
    QTest::newRow("write 1969 coils") << 1 << 0u << 1u << 0u << 1969u << false;
    QTest::newRow("write 123 registers") << 4 << 0u << 40001u << 0u << 123u << true;
    QTest::newRow("write 124 registers") << 4 << 0u << 40001u << 0u << 124u << false;
    QTest::newRow("write 200 registers") << 4 << 0u << 40001u << 0u << 200u << false;
    QTest::newRow("fc23 write 121") << 4 << 40001u << 40200u << 125u << 121u << true;
    QTest::newRow("fc23 write 122") << 4 << 40001u << 40200u << 1u << 122u << false;
    QTest::newRow("fc23 read 126") << 4 << 40001u << 40200u << 126u << 1u << false;
}

void TestModbusFraming::quantityLimits()
{
    const auto [table, readNo, writeNo, readQty, writeQty] = fetchRequest();
    QFETCH(bool, allowed);

    // 512 bytes of 0x01 cover the largest allowed write, 246 bytes. The array is static, so it is
    // built once for all rows.
    static const QByteArray data(512, '\x01');
    VxCommModbusMaster master(0);
    master.VxCommSetRetryMode(2);
    const int result = master.VxCommExecuteRequest(table, readNo, writeNo, readQty, writeQty,
                                                   data.constData(), nullptr);
    // An allowed request is built and goes to the (missing) interface; a
    // request beyond the limits is refused before a frame exists.
    QCOMPARE(result, allowed ? int(VxCommNoInterface) : int(VxCommInvalidFunctionType));
    QCOMPARE(master.VxCommRequestLength() > 0, allowed);
    if (allowed) {
        // The byte count in the frame covers every data byte sent.
        const quint32 fc = master.VxCommFrameFunctionCode();
        if (fc == 15 || fc == 16 || fc == 23) {
            // The byte count sits at index 6 for fc15 and fc16 (after unit, function, address and
            // quantity) and at index 10 for fc23 (two address/quantity pairs). The frame is then
            // that byte, the data and 2 CRC bytes, e.g. 123 registers: 7 + 246 + 2 = 255.
            const int countPos = fc == 23 ? 10 : 6;
            QCOMPARE(master.VxCommRequestLength(),
                     countPos + 1 + master.VxCommRequestBuffer()[countPos] + 2);
        }
    }
}

void TestModbusFraming::replyCapacity_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<uint>("quantity");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("sent");

    // An RTU reply: unit id, function code, byte count, data, CRC.
    QTest::newRow("61 registers into 128 bytes") << 4 << 61u << 128 << true;
    // 61 registers need 3 + 122 + 2 = 127 bytes and fit in 128, while 62 need 129. 1000 coils pack
    // into 125 bytes, so 130 fits exactly and 129 is one short; capacity 0 fits not even one
    // register.
    QTest::newRow("62 registers into 128 bytes") << 4 << 62u << 128 << false;
    QTest::newRow("1000 coils into 130 bytes") << 1 << 1000u << 130 << true;
    QTest::newRow("1000 coils into 129 bytes") << 1 << 1000u << 129 << false;
    QTest::newRow("1 register into 0 bytes") << 4 << 1u << 0 << false;
}

void TestModbusFraming::replyCapacity()
{
    QFETCH(int, table);
    QFETCH(uint, quantity);
    QFETCH(int, capacity);
    QFETCH(bool, sent);

    VxCommModbusMaster master(0);
    master.VxCommSetRetryMode(2);
    QSignalSpy health(&master, &VxCommModbusMaster::VxCommHealthOfUnitToUI);
    QByteArray buffer(capacity, '\xEE');
    // The first number in the table: coil 1 or holding register 40001.
    const quint32 first = table == 1 ? 1 : 40001;
    // A buffer too small for the expected reply is refused with the same code as an invalid
    // selection.
    const int result = sent ? int(VxCommNoInterface) : int(VxCommInvalidFunctionType);
    QCOMPARE(master.VxCommExecuteRequest(table, first, 0, quantity, 0, nullptr, buffer), result);
    // Sent or refused, the failure is reported with the frame.
    QVERIFY(!health.isEmpty());
    QCOMPARE(health.first().at(0).toInt(), int(UnitHealthError));
    // Argument 4 is tab-separated text whose second field is the result code. Argument 5 has 8
    // entries, matching the 8 bytes of a read request frame.
    QCOMPARE(health.first().at(4).toString().section('\t', 1, 1), QString::number(result));
    QCOMPARE(health.first().at(5).toStringList().size(), 8);
}

void TestModbusFraming::crc()
{
    const quint8 frame[] = {0x11, 0x03, 0x00, 0x6b, 0x00, 0x03};
    // This is the "fc3 unit 17" frame, whose last bytes 76 87 are this CRC sent low byte first.
    // With zero bytes the result is the initial value 0xFFFF.
    QCOMPARE(VxCommModbusMaster::VxCommCrc16(frame, 6), quint16(0x8776));
    QCOMPARE(VxCommModbusMaster::VxCommCrc16(frame, 0), quint16(0xFFFF));
}

void TestModbusFraming::errorStrings_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Codes -1 to -18 map onto these texts in order, each padded with spaces to 30 characters. 0
    // and -19, on either side of that range, give "unknown error".
    const char *texts[] = {"communication failure", "no server connection", "communication failure timeout",
                           "write failure", "communication error in receive data", "invalid transaction id",
                           "no data within timeout", "invalid unit id", "invalid function code",
                           "no communication interface", "invalid function type", "communication timeout error",
                           "crc error", "port not open", "port already open", "warning message received",
                           "invalid received message length", "device has disconnected"};
    for (int i = 0; i < 18; ++i) {
        const QString text = QString::fromLatin1(texts[i]);
        // The row tag is the code itself, e.g. "-3" for "communication failure timeout".
        QTest::newRow(qPrintable(QString::number(-1 - i))) << -1 - i << text.leftJustified(30, QLatin1Char(' '));
    }
    QTest::newRow("0") << 0 << QStringLiteral("unknown error").leftJustified(30, QLatin1Char(' '));
    QTest::newRow("-19") << -19 << QStringLiteral("unknown error").leftJustified(30, QLatin1Char(' '));
}

void TestModbusFraming::errorStrings()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(VxCommModbusMaster::VxCommGetErrorString(code), text);
}

void TestModbusFraming::bitHelpers()
{
    QStringList bytes;
    // Strings are read as binary with the last character least significant, e.g. "1000" gives 8.
    // The second call fixes the results for input that is too long, empty or not binary.
    VxCommModbusMaster::VxCommBitStringsToBytes({"0001", "1000", "11"}, bytes);
    QCOMPARE(bytes, (QStringList{"1", "8", "3"}));
    bytes.clear();
    VxCommModbusMaster::VxCommBitStringsToBytes({"111111111", "", "x2"}, bytes);
    QCOMPARE(bytes, (QStringList{"255", "0", "1"}));

    // (1, 1, 1, 1) gives 15 and (1, 0, 1, 0) would fit 5, so the rows also pin down values other
    // than 0 and 1: 2 in the last place and 0xFF in the second add nothing.
    QCOMPARE(VxCommModbusMaster::VxCommBitsToInt(1, 0, 1, 2), 5);
    QCOMPARE(VxCommModbusMaster::VxCommBitsToInt(1, 1, 1, 1), 15);
    QCOMPARE(VxCommModbusMaster::VxCommBitsToInt(0, 0xFF, 0, 0), 0);
}

// Runs the tests under a QCoreApplication with no GUI; the .moc include supplies the meta-object
// for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestModbusFraming)
#include "tst_modbusframing.moc"
