// Sampling of 4 simulated units over Modbus TCP at 10 ms with message delay 0:
// period and jitter of the sampling job beside a libmodbus loop making the
// same requests with fresh connections and absolute deadlines; the period at
// the settings dialog's smallest delay; new connections per second and
// sockets in TIME_WAIT, with the projected time to port exhaustion.
//
// Usage: bench_oscdev_sampling [seconds]
#include "OscUnitDev.h"
#include "SettingsRecord.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <modbus/modbus.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kUnits = 4;
constexpr int kIntervalMs = 10;
constexpr int kPort = 5020;
// The same CSV is given to the simulator and to every device, so both share one signal table.
const QString kCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");

struct Endpoint
{
    QString host;
    int port = 0;
};

// Periods are in ms.
struct Stats
{
    double mean = 0, p99 = 0;
    int rounds = 0;
};

// Takes the vector by value so that sorting touches only the copy; an empty vector gives all
// zeros.
Stats statsOf(std::vector<double> periods)
{
    Stats s;
    if (periods.empty())
        return s;
    std::sort(periods.begin(), periods.end());
    double sum = 0;
    for (double p : periods)
        sum += p;
    s.mean = sum / periods.size();
    // The index is floor(n * 0.99) capped at n - 1; for example, 500 periods give index 495.
    s.p99 = periods[std::min(periods.size() - 1, size_t(periods.size() * 0.99))];
    // n periods come from n + 1 samples, but since periods of several units are pooled, this
    // counts one round more than the periods.
    s.rounds = int(periods.size()) + 1;
    return s;
}

// Per-round periods in ms of our sampling job on every unit, for seconds.
Stats runJob(const std::vector<Endpoint> &units, int delayMs, int seconds)
{
    std::vector<std::unique_ptr<VxCommModbusMaster>> masters;
    std::vector<std::unique_ptr<OscUnitDev>> devices;
    std::vector<std::unique_ptr<importfileThread>> workers;
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[8] = kCsv;
    // Each unit gets its own master, a device indexed by its position and a worker sampling every
    // kIntervalMs.
    for (const Endpoint &e : units) {
        masters.push_back(std::make_unique<VxCommModbusMaster>(VxCommTcpIp));
        masters.back()->VxCommSetUnitInfo("1", "connect", 1);
        masters.back()->VxCommConnectTcp(e.host, quint16(e.port));
        masters.back()->VxCommSetDelay(delayMs);
        devices.push_back(std::make_unique<OscUnitDev>(info, int(devices.size()), 0));
        workers.push_back(std::make_unique<importfileThread>(masters.back().get(), 1, devices.back().get(),
                                                             ulong(kIntervalMs), ImportOscSampling));
    }
    for (auto &w : workers) {
        w->Clear();
        w->threadStart();
    }
    // The workers sample on their own threads while the main thread only waits out the run.
    QThread::sleep(ulong(seconds));
    // All workers are told to stop before any is waited on, so they wind down together rather than
    // one after another.
    for (auto &w : workers)
        w->setStop();
    for (auto &w : workers)
        w->wait();
    std::vector<double> periods;
    for (auto &d : devices) {
        const OscSamples s = d->samplesRange(0, d->sampleCount());
        for (int i = 1; i < s.size(); ++i)
            periods.push_back((s.xaxis2Key(i) - s.xaxis2Key(i - 1)) * 1000.0);
    }
    // Workers hold raw pointers to the devices and masters, so they are destroyed first; the
    // masters go when the function returns.
    workers.clear();
    devices.clear();
    return statsOf(periods);
}

// A monotonic clock, so wall-clock changes do not enter the periods.
double monotonicMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The same two block reads per round through libmodbus, one connection per
// request, rounds on absolute deadlines.
Stats runReference(const std::vector<Endpoint> &units, int seconds)
{
    // Each thread writes only its own vector, and the vectors are read after join.
    std::vector<std::vector<double>> starts(units.size());
    std::vector<std::thread> threads;
    const double end = monotonicMs() + seconds * 1000.0;
    for (size_t u = 0; u < units.size(); ++u) {
        threads.emplace_back([&, u] {
            const QByteArray host = units[u].host.toLatin1();
            uint16_t regs[125];
            timespec due;
            clock_gettime(CLOCK_MONOTONIC, &due);
            while (monotonicMs() < end) {
                starts[u].push_back(monotonicMs());
                // The read results are ignored; only the round start times count.
                for (const auto &block : {std::pair<int, int>{1000, 13}, std::pair<int, int>{1100, 7}}) {
                    modbus_t *ctx = modbus_new_tcp(host.constData(), units[u].port);
                    modbus_set_slave(ctx, 1);
                    if (modbus_connect(ctx) == 0)
                        modbus_read_input_registers(ctx, block.first, block.second, regs);
                    modbus_close(ctx);
                    modbus_free(ctx);
                }
                // The next deadline is the previous one plus 10 ms, so request time does not shift
                // the schedule; the loop carries whole seconds out of tv_nsec.
                due.tv_nsec += kIntervalMs * 1000000L;
                while (due.tv_nsec >= 1000000000L) {
                    due.tv_nsec -= 1000000000L;
                    ++due.tv_sec;
                }
                timespec now;
                clock_gettime(CLOCK_MONOTONIC, &now);
                // When the deadline has already passed, the schedule restarts at now + 20 ms
                // instead of firing late rounds back to back; for example, a 25 ms round makes the
                // next one start 20 ms after it ends.
                if (now.tv_sec > due.tv_sec || (now.tv_sec == due.tv_sec && now.tv_nsec >= due.tv_nsec)) {
                    due = now;
                    due.tv_nsec += 20 * 1000000L;
                    while (due.tv_nsec >= 1000000000L) {
                        due.tv_nsec -= 1000000000L;
                        ++due.tv_sec;
                    }
                }
                clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    std::vector<double> periods;
    for (const auto &s : starts) {
        for (size_t i = 1; i < s.size(); ++i)
            periods.push_back(s[i] - s[i - 1]);
    }
    return statsOf(periods);
}

// Sockets in TIME_WAIT whose remote end is the simulator's port.
int timeWaitSockets()
{
    QFile f(QStringLiteral("/proc/net/tcp"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // /proc/net/tcp shows ports as four upper-case hex digits, so 5020 becomes ":139C".
    const QString port = QStringLiteral(":%1").arg(kPort, 4, 16, QLatin1Char('0')).toUpper();
    int n = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // Column 2 is the remote address and column 3 the state, where "06" is TIME_WAIT; only the
        // IPv4 table is read.
        if (f.size() > 3 && f.at(3) == "06" && QString::fromLatin1(f.at(2)).endsWith(port))
            ++n;
    }
    return n;
}

int ephemeralPorts()
{
    QFile f(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (!f.open(QIODevice::ReadOnly))
        return 28232;
    const QList<QByteArray> r = f.readAll().simplified().split(' ');
    // Size of the inclusive range between the two numbers; an unreadable or malformed file gives
    // the fixed fallback.
    return r.size() == 2 ? r.at(1).toInt() - r.at(0).toInt() + 1 : 28232;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int seconds = argc > 1 ? atoi(argv[1]) : 5;

    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor-sim"),
              {"--data", VELKOR_DATA_DIR, "--csv", kCsv, "--units", QString::number(kUnits), "--no-rtu", "--port",
               QString::number(kPort), "--base-address", "127.0.77.10", "--max-seconds", "600"});
    std::vector<Endpoint> units;
    const QRegularExpression tcp(QStringLiteral("^unit (\\d+) tcp ([\\d.]+):(\\d+)$"));
    for (bool ready = false; !ready;) {
        // Each wait allows 15 s; a timeout before "ready" ends the benchmark, and matching lines
        // collect the unit endpoints meanwhile.
        if (!sim.waitForReadyRead(15000)) {
            std::fprintf(stderr, "the simulator did not start\n");
            return 1;
        }
        while (sim.canReadLine()) {
            const QString line = QString::fromUtf8(sim.readLine()).trimmed();
            const QRegularExpressionMatch m = tcp.match(line);
            if (m.hasMatch())
                units.push_back({m.captured(2), m.captured(3).toInt()});
            ready = ready || line == QLatin1String("ready");
        }
    }

    // TIME_WAIT is counted around the delay-0 job only, before the reference run adds connections
    // of its own.
    const int waitBefore = timeWaitSockets();
    const Stats ours = runJob(units, 0, seconds);
    const int waitAfter = timeWaitSockets();
    const Stats reference = runReference(units, seconds);
    const Stats slow = runJob(units, int(SettingsDefaults::minimumDelayMs), seconds);
    sim.terminate();
    sim.waitForFinished(3000);

    std::printf("%d units, interval %d ms, %d s per run\n", kUnits, kIntervalMs, seconds);
    std::printf("libmodbus loop (reference): mean period %6.2f ms, p99 %6.2f ms, %d rounds\n", reference.mean,
                reference.p99, reference.rounds);
    std::printf("sampling job, delay 0:      mean period %6.2f ms, p99 %6.2f ms, %d rounds\n", ours.mean, ours.p99,
                ours.rounds);
    // The mean is compared as a percentage of the reference, and the p99 as a difference in ms.
    std::printf("  mean %+.1f %% of the reference (target within 5 %%); p99 %+.2f ms (target within one interval)\n",
                100.0 * (ours.mean - reference.mean) / reference.mean, ours.p99 - reference.p99);
    std::printf("sampling job, delay %u ms (the settings' minimum): mean period %6.2f ms, p99 %6.2f ms\n",
                SettingsDefaults::minimumDelayMs, slow.mean, slow.p99);

    // One connection per request, two requests per round.
    const double perUnit = 2.0 * ours.rounds / kUnits / seconds;
    const int ports = ephemeralPorts();
    std::printf("new TCP connections: %.0f per second per unit; sockets in TIME_WAIT to the units: %d before, %d "
                "after the run\n",
                perUnit, waitBefore, waitAfter);
    // TIME_WAIT lasts 60 s on Linux; each unit is its own address, so each has
    // the whole ephemeral range.
    const double steady = perUnit * 60.0;
    // For example, 2000 rounds over 5 s on 4 units give 200 connections per second per unit and
    // 12000 held, which fits a range of 28232.
    if (steady < ports)
        std::printf("projection: %.0f of %d ports per unit held in TIME_WAIT at steady state: no exhaustion\n",
                    steady, ports);
    else
        std::printf("projection: ports of one unit exhausted after %.0f s (%d ports, %.0f held at steady state)\n",
                    ports / perUnit, ports, steady);
    return 0;
}
