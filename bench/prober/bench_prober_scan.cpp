// Cost of one probe of an auto scan, per kind of address, each printed
// beside its limit measured or derived in the same run:
//   a silent serial unit id   against (1 + retries) x (the serial time-out
//                             + the port reopening after each failed attempt),
//   a refused loopback address against a bare socket connect to it,
//   a found unit (TCP/IP and serial) against its request count x the round
//   trip of one request to the same unit, plus the description-file reads
//   of one identification.
// The drive simulator serves one unit on loopback and on a pseudo-terminal.
//
// Usage: bench_prober_scan [repetitions] [loopback address of the unit]
#include "VxCommCsvReader.h"
#include "VxCommManageSerialPort.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"
#include "vxCommDeviceStatus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

constexpr quint16 kPort = 15502;
// Identification (3), reference value, two panel sources, four direction coils.
constexpr int kProbeRequests = 10;

double meanMs(int repetitions, const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repetitions; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e6 / repetitions;
}

// One holding-register read of the unit, as every probe request is made.
double roundTripMs(VxCommModbusMaster &master, int unitId, int repetitions)
{
    return meanMs(repetitions, [&] {
        quint8 reply[64];
        master.VxCommLock();
        master.VxCommSetUnitId(unitId);
        master.VxCommExecuteRequest(ModbusHoldingRegisters, 46005, 0, 1, 0, nullptr, reply);
        master.VxCommUnlock();
    });
}

// The general-file and description-file reads of one identification and
// control-state read, without any request.
double fileReadsMs(int repetitions)
{
    return meanMs(repetitions, [] {
        const VxCommCsvReader r;
        const QString general = VxCommCsvReader::VxCommGeneralCsvPath();
        r.VxCommReadGeneralSection(VxCommCsvReader::DeviceAddressSection, general, 1, 1);
        r.VxCommReadGeneralSection(VxCommCsvReader::DeviceCodeSection, general, 4101, 1);
        r.VxCommReadGeneralSection(VxCommCsvReader::VersionAddressSection, general, 4101, 1);
        r.VxCommReadGeneralSection(VxCommCsvReader::VersionAddressSection, general, 4101, 2);
        const QString path = r.VxCommFindCsvFile(r.VxCommReadGeneralFile(4101, 0x0401, 0));
        r.VxCommReadSizeAddress(path, 1, 1);
        r.VxCommReadSizeText(path, 1);
        r.VxCommReadSizeInom(path, 1);
        r.VxCommReadSizePnom(path, 1);
        QString a, b;
        r.VxCommReadRefMaxValueAddress(path, a, b);
        r.VxCommReadPanelRefSourceAddress(path, a);
        r.VxCommReadPanelRunSourceAddress(path, a);
        QStringList coils, patterns;
        r.VxCommReadDirectionAddresses(path, coils, patterns);
    });
}

void line(const char *what, double ms, const QString &limit, double limitMs)
{
    // Timer slack and scheduling make a few percent of noise.
    printf("%-28s %9.2f ms   limit %9.2f ms  (%s)%s\n", what, ms, limitMs, qPrintable(limit),
           ms > 1.1 * limitMs ? "  OVER" : "");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const int repetitions = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    const QString host = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("127.0.0.60");
    const QString refused = host.section('.', 0, 2) + QStringLiteral(".61");

    QProcess sim;
    sim.start(QStringLiteral(VELKOR_SIM), {"--data", VELKOR_DATA_DIR, "--units", "1", "--port", QString::number(kPort),
                                           "--base-address", host, "--max-seconds", "600"});
    QString pty;
    const QRegularExpression rtu(QStringLiteral("^unit 1 rtu (\\S+) id 1$"));
    for (bool ready = false; !ready;) {
        if (!sim.waitForReadyRead(10000)) {
            fprintf(stderr, "the simulator did not start\n");
            return 1;
        }
        while (sim.canReadLine()) {
            const QString l = QString::fromUtf8(sim.readLine()).trimmed();
            const QRegularExpressionMatch m = rtu.match(l);
            if (m.hasMatch())
                pty = m.captured(1);
            ready = ready || l == QLatin1String("ready");
        }
    }
    VxDataPaths::setBaseDir(QStringLiteral(VELKOR_DATA_DIR));

    const double files = fileReadsMs(repetitions);
    vxCommDeviceStatus prober;
    prober.VxCommSetTcpPort(kPort);
    const int retries = prober.VxCommNoOfRetries();
    printf("probes per figure %d, retries %d, delay %d ms\n", repetitions, retries, prober.VxCommDelay());

    // Silent serial unit id: every attempt runs into the serial time-out.
    {
        VxCommModbusMaster master(VxCommRS232);
        const SerialProbeTarget target{pty, "N,8,1", 9, 19200};
        UnitProbeResult result;
        prober.VxCommProbeUnit(&master, VxCommRS232, &target, nullptr, result);   // opens the port
        const double ms = meanMs(repetitions, [&] {
            prober.VxCommProbeUnit(&master, VxCommRS232, &target, nullptr, result);
        });
        // The transport's time-out of one attempt: the pause after writing the
        // request, then (delay + 41 + line time) poll cycles.
        const VxCommManageSerialPort &port = *master.VxCommSerialTransport();
        const int poll = port.VxCommPollInterval();
        const int delay = port.VxCommDelay();
        const int expected = 7;   // reply to a one-register read
        const int lineMs = (expected * 11 * 1000 + 19200 - 1) / 19200;
        // Poll cycles as long as they really last on this machine.
        const double cycleMs = meanMs(20, [&] { QThread::msleep(ulong(poll)); });
        const double attemptMs = 8 + delay + (delay + 41 + (lineMs + poll - 1) / poll) * cycleMs;
        const double reopenMs = meanMs(repetitions, [&] { master.VxCommRefreshComPort(); });
        line("silent serial unit id", ms,
             QStringLiteral("(1 + %1) x (%2 ms time-out + %3 ms reopening)").arg(retries).arg(attemptMs, 0, 'f', 1)
                 .arg(reopenMs, 0, 'f', 2),
             (1 + retries) * (attemptMs + reopenMs));
    }

    // Refused loopback address.
    {
        const auto bareConnect = [&] {
            QTcpSocket socket;
            socket.connectToHost(refused, kPort);
            socket.waitForConnected(1000);
        };
        bareConnect();   // warm-up
        const double bare = meanMs(repetitions, bareConnect);
        const double ms = meanMs(repetitions, [&] {
            VxCommModbusMaster master(VxCommTcpIp);
            const TcpProbeTarget target{1, refused};
            UnitProbeResult result;
            prober.VxCommProbeUnit(&master, VxCommTcpIp, nullptr, &target, result);
        });
        const double make = meanMs(repetitions, [] { VxCommModbusMaster master(VxCommTcpIp); });
        // The transport tries a refused connection up to three times.
        line("refused loopback address", ms,
             QStringLiteral("3 x %1 ms bare connect + %2 ms making the master").arg(bare, 0, 'f', 2)
                 .arg(make, 0, 'f', 2),
             3 * bare + make);
    }

    // Found unit over TCP/IP: a fresh connection per request.
    {
        VxCommModbusMaster master(VxCommTcpIp);
        master.VxCommConnectTcp(host, kPort);
        master.VxCommSetDelay(prober.VxCommDelay());
        master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
        const double rtt = roundTripMs(master, 1, 10 * repetitions);
        const double ms = meanMs(repetitions, [&] {
            VxCommModbusMaster fresh(VxCommTcpIp);
            const TcpProbeTarget target{1, host};
            UnitProbeResult result;
            prober.VxCommProbeUnit(&fresh, VxCommTcpIp, nullptr, &target, result);
        });
        // The connection test counts as one more request.
        line("found unit, TCP/IP", ms,
             QStringLiteral("%1 requests x %2 ms round trip + %3 ms file reads").arg(kProbeRequests + 1)
                 .arg(rtt, 0, 'f', 2).arg(files, 0, 'f', 2),
             (kProbeRequests + 1) * rtt + files);
    }

    // Found unit over the serial line.
    {
        VxCommModbusMaster master(VxCommRS232);
        const SerialProbeTarget target{pty, "N,8,1", 1, 19200};
        UnitProbeResult result;
        prober.VxCommProbeUnit(&master, VxCommRS232, &target, nullptr, result);
        const double rtt = roundTripMs(master, 1, 10 * repetitions);
        const double ms = meanMs(repetitions, [&] {
            prober.VxCommProbeUnit(&master, VxCommRS232, &target, nullptr, result);
        });
        line("found unit, serial", ms,
             QStringLiteral("%1 requests x %2 ms round trip + %3 ms file reads").arg(kProbeRequests)
                 .arg(rtt, 0, 'f', 2).arg(files, 0, 'f', 2),
             kProbeRequests * rtt + files);
    }

    sim.terminate();
    sim.waitForFinished(3000);
    return 0;
}
