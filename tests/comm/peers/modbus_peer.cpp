// A Modbus slave for the communication tests, built on libmodbus.
//
// libmodbus reads each request from the wire (TCP or a serial line) and
// builds the reply into a socket pair; the peer then passes those reply
// bytes on, unchanged or misbehaving on purpose for the requests named by
// --fault, and logs what it did on standard output:
//   ready
//   REQ <hex>                 request as libmodbus received it
//   REP <hex> | REP none      reply as sent
//   STATE <table> <first> <values...>   after a write: the written range
//
// Usage: modbus_peer (--tcp ADDR:PORT | --rtu PATH [--baud N]) [--unit N]
//                    [--fault KIND[:A[:B]][/FROM[-TO]]]... [--max-seconds S]
// Fault kinds (FROM/TO: 1-based request numbers, default every request):
//   noreply            send nothing
//   late:MS            send the reply MS milliseconds late
//   split:N:MS         send N bytes, pause MS milliseconds, send the rest
//   unit | function | tid    change that field of the reply
//   short              drop the last data byte (lengths and CRC kept valid)
//   crc                corrupt the CRC (RTU)
//   exception:CODE     libmodbus's exception reply with CODE
//   busy               carry out the request, answer with exception 6
#include <modbus/modbus.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Fault
{
    std::string kind;
    int a = 0;
    int b = 0;
    int from = 1;
    int to = 1 << 30;
};

std::vector<Fault> g_faults;
bool g_rtu = false;

const Fault *faultFor(int index, const char *kind)
{
    for (const Fault &f : g_faults) {
        if (f.kind == kind && index >= f.from && index <= f.to)
            return &f;
    }
    return nullptr;
}

Fault parseFault(const std::string &text)
{
    Fault f;
    std::string spec = text;
    const size_t slash = spec.find('/');
    if (slash != std::string::npos) {
        const std::string range = spec.substr(slash + 1);
        spec = spec.substr(0, slash);
        const size_t dash = range.find('-');
        f.from = std::atoi(range.c_str());
        f.to = dash == std::string::npos ? f.from : std::atoi(range.c_str() + dash + 1);
    }
    const size_t c1 = spec.find(':');
    f.kind = spec.substr(0, c1);
    if (c1 != std::string::npos) {
        f.a = std::atoi(spec.c_str() + c1 + 1);
        const size_t c2 = spec.find(':', c1 + 1);
        if (c2 != std::string::npos)
            f.b = std::atoi(spec.c_str() + c2 + 1);
    }
    return f;
}

uint16_t crc16(const uint8_t *p, int n)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

void printHex(const char *tag, const uint8_t *p, int n)
{
    std::printf("%s", tag);
    for (int i = 0; i < n; ++i)
        std::printf(" %02x", p[i]);
    std::printf("\n");
    std::fflush(stdout);
}

int drain(int fd, uint8_t *buf, int capacity)
{
    int n = 0;
    for (;;) {
        const ssize_t r = recv(fd, buf + n, size_t(capacity - n), MSG_DONTWAIT);
        if (r <= 0)
            break;
        n += int(r);
    }
    return n;
}

void sleepMs(int ms)
{
    if (ms > 0)
        usleep(useconds_t(ms) * 1000);
}

bool writeAll(int fd, const uint8_t *p, int n)
{
    while (n > 0) {
        const ssize_t w = write(fd, p, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= int(w);
    }
    return true;
}

// Keeps lengths and CRC of an edited reply consistent.
void refresh(uint8_t *rep, int n)
{
    if (g_rtu) {
        const uint16_t crc = crc16(rep, n - 2);
        rep[n - 2] = uint8_t(crc & 0xFF);
        rep[n - 1] = uint8_t(crc >> 8);
    } else {
        rep[4] = uint8_t((n - 6) >> 8);
        rep[5] = uint8_t((n - 6) & 0xFF);
    }
}

void printState(const uint8_t *req, int offset, modbus_mapping_t *map)
{
    const int fc = req[offset];
    const int addr = (req[offset + 1] << 8) | req[offset + 2];
    int count = 0;
    const char *table = nullptr;
    switch (fc) {
    case 5:
    case 6:
        count = 1;
        break;
    case 15:
    case 16:
        count = (req[offset + 3] << 8) | req[offset + 4];
        break;
    case 23: {
        const int waddr = (req[offset + 5] << 8) | req[offset + 6];
        const int wcount = (req[offset + 7] << 8) | req[offset + 8];
        std::printf("STATE hr %d", waddr);
        for (int i = 0; i < wcount && waddr + i < map->nb_registers; ++i)
            std::printf(" %u", map->tab_registers[waddr + i]);
        std::printf("\n");
        std::fflush(stdout);
        return;
    }
    default:
        return;
    }
    table = (fc == 5 || fc == 15) ? "coil" : "hr";
    std::printf("STATE %s %d", table, addr);
    for (int i = 0; i < count; ++i) {
        if (fc == 5 || fc == 15) {
            if (addr + i < map->nb_bits)
                std::printf(" %u", map->tab_bits[addr + i]);
        } else if (addr + i < map->nb_registers) {
            std::printf(" %u", map->tab_registers[addr + i]);
        }
    }
    std::printf("\n");
    std::fflush(stdout);
}

// Serves one request that libmodbus has read from the wire.
void serve(modbus_t *pairCtx, int pairFd, int wireFd, const uint8_t *req, int reqLength, int index,
           modbus_mapping_t *map)
{
    const int offset = g_rtu ? 1 : 7; // function code position
    printHex("REQ", req, reqLength);

    if (faultFor(index, "noreply")) {
        std::printf("REP none\n");
        std::fflush(stdout);
        modbus_reply(pairCtx, req, reqLength, map); // the request still takes effect
        uint8_t discard[600];
        drain(pairFd, discard, sizeof discard);
        printState(req, offset, map);
        return;
    }

    uint8_t rep[600];
    if (const Fault *f = faultFor(index, "exception")) {
        modbus_reply_exception(pairCtx, req, unsigned(f->a));
    } else if (faultFor(index, "busy")) {
        modbus_reply(pairCtx, req, reqLength, map);
        drain(pairFd, rep, sizeof rep);
        modbus_reply_exception(pairCtx, req, MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY);
    } else {
        modbus_reply(pairCtx, req, reqLength, map);
    }
    int n = drain(pairFd, rep, sizeof rep);

    if (n > 0) {
        const int unitPos = g_rtu ? 0 : 6;
        if (faultFor(index, "unit")) {
            rep[unitPos] = uint8_t(rep[unitPos] + 1);
            if (g_rtu)
                refresh(rep, n);
        }
        if (faultFor(index, "function")) {
            rep[unitPos + 1] = uint8_t(rep[unitPos + 1] + 1);
            if (g_rtu)
                refresh(rep, n);
        }
        if (faultFor(index, "tid") && !g_rtu)
            rep[1] = uint8_t(rep[1] + 1);
        if (faultFor(index, "short") && n > 4) {
            --n;
            if (g_rtu) {
                rep[2] = uint8_t(rep[2] - 1);
                refresh(rep, n);
            } else {
                rep[8] = uint8_t(rep[8] - 1);
                refresh(rep, n);
            }
        }
        if (faultFor(index, "crc") && g_rtu)
            rep[n - 1] ^= 0x5A;
    }

    if (const Fault *f = faultFor(index, "late"))
        sleepMs(f->a);
    if (const Fault *f = faultFor(index, "split"); f && f->a > 0 && f->a < n) {
        writeAll(wireFd, rep, f->a);
        if (g_rtu)
            fsync(wireFd);
        sleepMs(f->b);
        writeAll(wireFd, rep + f->a, n - f->a);
    } else {
        writeAll(wireFd, rep, n);
    }
    printHex("REP", rep, n);
    printState(req, offset, map);
}

modbus_mapping_t *makeMapping()
{
    modbus_mapping_t *map = modbus_mapping_new(10000, 10000, 10000, 10000);
    for (int i = 0; i < 10000; ++i) {
        map->tab_bits[i] = (i % 3 == 0) ? 1 : 0;
        map->tab_input_bits[i] = (i % 2 == 0) ? 1 : 0;
        map->tab_registers[i] = uint16_t(0x1000 + i);
        map->tab_input_registers[i] = uint16_t(0x2000 + i);
    }
    return map;
}

} // namespace

int main(int argc, char **argv)
{
    std::string tcp;
    std::string rtu;
    int baud = 9600;
    int unit = 1;
    int maxSeconds = 120;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char *next = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--tcp") {
            tcp = next;
            ++i;
        } else if (arg == "--rtu") {
            rtu = next;
            ++i;
        } else if (arg == "--baud") {
            baud = std::atoi(next);
            ++i;
        } else if (arg == "--unit") {
            unit = std::atoi(next);
            ++i;
        } else if (arg == "--fault") {
            g_faults.push_back(parseFault(next));
            ++i;
        } else if (arg == "--max-seconds") {
            maxSeconds = std::atoi(next);
            ++i;
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    alarm(unsigned(maxSeconds));
    std::signal(SIGPIPE, SIG_IGN); // a client may be gone before a late reply
    g_rtu = !rtu.empty();

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
        std::perror("socketpair");
        return 1;
    }
    modbus_mapping_t *map = makeMapping();
    uint8_t req[MODBUS_TCP_MAX_ADU_LENGTH + 8];
    int index = 0;

    if (g_rtu) {
        modbus_t *wire = modbus_new_rtu(rtu.c_str(), baud, 'N', 8, 1);
        modbus_t *pairCtx = modbus_new_rtu("/dev/null", baud, 'N', 8, 1);
        modbus_set_slave(wire, unit);
        modbus_set_slave(pairCtx, unit);
        if (!wire || !pairCtx || modbus_connect(wire) != 0) {
            std::fprintf(stderr, "cannot open %s: %s\n", rtu.c_str(), modbus_strerror(errno));
            return 1;
        }
        modbus_set_socket(pairCtx, pair[0]);
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) {
            const int rc = modbus_receive(wire, req);
            if (rc <= 0)
                continue; // another unit's request, or a damaged one
            serve(pairCtx, pair[1], modbus_get_socket(wire), req, rc, ++index, map);
        }
    }

    const size_t colon = tcp.rfind(':');
    if (colon == std::string::npos) {
        std::fprintf(stderr, "--tcp ADDR:PORT or --rtu PATH required\n");
        return 2;
    }
    const std::string host = tcp.substr(0, colon);
    const int port = std::atoi(tcp.c_str() + colon + 1);
    modbus_t *wire = modbus_new_tcp(host.c_str(), port);
    modbus_t *pairCtx = modbus_new_tcp("127.0.0.1", port);
    int listener = modbus_tcp_listen(wire, 8);
    if (listener < 0) {
        std::fprintf(stderr, "cannot listen on %s: %s\n", tcp.c_str(), modbus_strerror(errno));
        return 1;
    }
    modbus_set_socket(pairCtx, pair[0]);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        const int client = modbus_tcp_accept(wire, &listener);
        if (client < 0)
            continue;
        const int one = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        for (;;) {
            const int rc = modbus_receive(wire, req);
            if (rc < 0)
                break; // the client closed its connection
            if (rc == 0)
                continue;
            serve(pairCtx, pair[1], client, req, rc, ++index, map);
        }
        close(client);
    }
}
