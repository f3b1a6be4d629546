// Modbus TCP round trips on loopback: the same sequence of holding-register
// block reads through our transport (frame builder and VxCommTcpClient),
// through whole transactions (VxCommExecuteRequest), and through a libmodbus
// client that also opens a fresh connection per request. The slave is a
// libmodbus server in a thread of this process. Delay between messages 0.
//
// Usage: bench_modbus_tcp [requests] [address]
#include "VxCommModbusMaster.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <modbus/modbus.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> g_stop{false};

void serve(modbus_t *ctx, int listener)
{
    modbus_mapping_t *map = modbus_mapping_new(0, 0, 2000, 0);
    for (int i = 0; i < 2000; ++i)
        map->tab_registers[i] = uint16_t(i);
    uint8_t req[MODBUS_TCP_MAX_ADU_LENGTH];
    while (!g_stop) {
        if (modbus_tcp_accept(ctx, &listener) < 0)
            continue;
        for (;;) {
            const int rc = modbus_receive(ctx, req);
            if (rc < 0)
                break;
            if (rc > 0)
                modbus_reply(ctx, req, rc, map);
        }
        modbus_close(ctx);
    }
    modbus_mapping_free(map);
}

struct Block
{
    int address;
    int count;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int requests = argc > 1 ? std::atoi(argv[1]) : 1000;
    const QString host = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("127.0.0.1");
    const int port = 15999;

    modbus_t *server = modbus_new_tcp(host.toLatin1().constData(), port);
    const int listener = modbus_tcp_listen(server, 16);
    if (listener < 0) {
        std::fprintf(stderr, "cannot listen on %s:%d\n", qPrintable(host), port);
        return 1;
    }
    std::thread serverThread(serve, server, listener);

    std::vector<Block> blocks;
    for (int i = 0; i < requests; ++i)
        blocks.push_back({(i * 37) % 1800, 1 + (i * 13) % 125});

    VxCommModbusMaster master(VxCommTcpIp);
    master.VxCommSetDelay(0);
    master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    master.VxCommSetUnitId(1);
    master.VxCommConnectTcp(host, quint16(port));

    // The three clients take turns in rounds, so that load from elsewhere
    // on the machine falls on all of them alike.
    constexpr int Rounds = 20;
    qint64 libmodbusNs = 0, transportNs = 0, engineNs = 0;
    int failures = 0;
    quint32 tid = 0;
    uint16_t regs[125];
    quint8 reply[256];
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        const size_t first = blocks.size() * size_t(round) / Rounds;
        const size_t last = blocks.size() * size_t(round + 1) / Rounds;

        // libmodbus, a fresh connection per request.
        timer.start();
        for (size_t i = first; i < last; ++i) {
            const Block &b = blocks[i];
            modbus_t *ctx = modbus_new_tcp(host.toLatin1().constData(), port);
            if (modbus_connect(ctx) != 0 || modbus_read_registers(ctx, b.address, b.count, regs) != b.count
                || regs[0] != b.address)
                ++failures;
            modbus_close(ctx);
            modbus_free(ctx);
        }
        libmodbusNs += timer.nsecsElapsed();

        // Our transport: frame builder and one TCP transaction per request.
        timer.restart();
        for (size_t i = first; i < last; ++i) {
            const Block &b = blocks[i];
            if (master.VxCommReadHoldingRegisters(quint32(40001 + b.address), quint32(b.count), ++tid) != 1
                || master.VxCommReplyBuffer()[4] != quint8(b.address))
                ++failures;
        }
        transportNs += timer.nsecsElapsed();

        // Whole transactions under the calling contract, reports included.
        timer.restart();
        for (size_t i = first; i < last; ++i) {
            const Block &b = blocks[i];
            master.VxCommLock();
            int r = -100;
            if (master.VxCommIsUnitConnected(1)) {
                master.VxCommSetUnitId(1);
                r = master.VxCommExecuteRequest(4, quint32(40001 + b.address), 0, quint32(b.count), 0, nullptr,
                                                reply);
            }
            master.VxCommUnlock();
            if (r != 3 + 2 * b.count || reply[4] != quint8(b.address))
                ++failures;
        }
        engineNs += timer.nsecsElapsed();
    }

    g_stop = true;
    // Wake the server's accept.
    modbus_t *wake = modbus_new_tcp(host.toLatin1().constData(), port);
    modbus_connect(wake);
    modbus_close(wake);
    modbus_free(wake);
    serverThread.join();
    modbus_free(server);

    const double ref = double(libmodbusNs);
    std::printf("Modbus TCP, %d holding-register block reads, fresh connection each, delay 0\n", requests);
    std::printf("  libmodbus client        %8.1f ms  (%.1f us/request)\n", ref / 1e6, ref / 1e3 / requests);
    std::printf("  VxCommTcpClient         %8.1f ms  ratio %.2f\n", transportNs / 1e6, transportNs / ref);
    std::printf("  VxCommExecuteRequest    %8.1f ms  ratio %.2f\n", engineNs / 1e6, engineNs / ref);
    std::printf("  target: ratio <= 1.30; failed requests: %d\n", failures);
    return failures == 0 ? 0 : 1;
}
