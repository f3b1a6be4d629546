// velkor-sim: simulated drives for Velkor, its tests and a first run.
#include "Description.h"
#include "Encoding.h"
#include "Faults.h"
#include "Server.h"
#include "Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

// Help text printed by --help; %1 and %2 are filled with the two default masks as four-digit,
// zero-padded hex numbers, so the help always shows the values the program actually uses.
const char *kUsage = R"(Usage: velkor-sim [options]

Serves simulated drives described by a general.csv and drive description
files: Modbus TCP on one loopback address per unit and Modbus RTU on one
pseudo-terminal per unit. Prints one line per unit and endpoint, then "ready":
  unit N drive NAME version TEXT device CODE size CODE "SIZE TEXT" file PATH
  unit N tcp ADDRESS:PORT
  unit N rtu /dev/pts/K id ID
Stops on SIGINT or SIGTERM, or after --max-seconds.

Data
  --data DIR             folder holding configData/ and csv_file/
                         (default: the folder of this program)
  --general FILE         general.csv (default DIR/configData/general.csv)
  --csv FILE             description file; repeat for several; units take them
                         in turn (default: every *.csv in DIR/csv_file, by name)
  --units N              number of units (default 3)
  --size CODE            size code of every unit (default: unit N takes the
                         N-th "[SIZES]" row, in turn)
  --pebbs N              PEBB count (default: the PEBB_Nr parameter's default,
                         else 1 when the file has a "[RECORD PEBB]" section)
  --unit-name PREFIX     unit N holds PREFIX followed by N in its unit-name
                         parameter (when the name's characters are in its list)
  --frozen               live signals keep their start values
  --panel-com            reference and run/stop sources start on COM, so that
                         the control panel works at once (default: the
                         parameters' defaults)
  --csv-register-mask X  mask of register addresses written "C" + digits
                         (hex, default 0x%1)
  --pebb-address-mask X  mask of PEBB block addresses (hex, default 0x%2)

Endpoints
  --port P               TCP port (default 502; below 1024 needs root or
                         cap_net_bind_service)
  --base-address A       address of unit 1; unit N listens on the address
                         whose last part is N - 1 higher (default 127.0.0.10)
  --rtu-line             one more pseudo-terminal on which every unit answers
                         its unit id (N for unit N), as units on one RS485
                         line; printed as "line rtu /dev/pts/K ids 1,2,3"
  --no-tcp, --no-rtu     leave one kind of endpoint out
                         (a TCP endpoint answers every unit id; an RTU
                         endpoint only its own and stays silent for others)
  --max-seconds S        stop after S seconds (default 3600)

Requests and faults
  --log FILE             one line per request:
                         TIME ENDPOINT unit=N id=ID fc=F reg=R count=C
                         [wreg=R wcount=C] outcome=OUTCOME
                         OUTCOME: ok, noreply, exception:CODE, late:MS+ok,
                         late:MS+exception:CODE
  --fault SPEC           a fault rule (repeatable): an action followed by
                         filters, separated by commas:
                           noreply | late=MS | exception=CODE
                           unit=N  ep=tcp|rtu  fc=F  reg=R or reg=R1-R2
                           times=N (only the first N matching requests)
                         Registers are numbers as 1.., 10001.., 30001..,
                         40001..; a request matches when its range touches
                         R1-R2. Example: --fault exception=2,unit=1,reg=40010
  --control FILE         fault rules, one per line ("#" starts a comment),
                         read again whenever the file changes; an empty or
                         missing file means no rules from it
)";

// Used when --csv-register-mask or --pebb-address-mask is not given, and printed into the help
// text.
constexpr uint16_t kDefaultCsvRegisterMask = 0x3C5A;
constexpr uint16_t kDefaultPebbAddressMask = 0x0F0F;

// Finds the folder of the running executable through the Linux /proc/self/exe link, so the default
// data folder does not depend on the working directory; if the link cannot be read it falls back
// to the current directory.
QString programDir()
{
    char buf[4096];
    // readlink does not add a terminating zero, so one byte is kept free for it.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return QDir::currentPath();
    buf[n] = 0;
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
}

// Every error in option parsing or startup ends the process here with exit status 1; being
// noreturn lets the lambdas below call it without returning a value afterwards.
[[noreturn]] void fail(const QString &text)
{
    fprintf(stderr, "velkor-sim: %s\n", qPrintable(text));
    exit(1);
}

bool parseAddress(const QString &text, int octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        octets[i] = parts.at(i).toInt(&ok);
        if (!ok || octets[i] < 0 || octets[i] > 255)
            return false;
    }
    return true;
}

} // namespace

// Startup runs in a fixed order. Options are read first, then files are loaded and stop signals
// blocked. Units and their endpoints are built next, and the endpoint threads start only after
// every endpoint is open. The main thread then waits for a signal or the time limit.
int main(int argc, char **argv)
{
    QString dataDir = programDir();
    QString generalPath;
    QStringList csvPaths;
    // These defaults must agree with the help text: 3 units, port 502, one hour of running time.
    int units = 3, sizeCode = -1, pebbs = -1, port = 502, maxSeconds = 3600;
    bool frozen = false, panelCom = false, tcp = true, rtu = true, rtuLine = false;
    QString baseAddress = QStringLiteral("127.0.0.10"), logPath, controlPath, unitNamePrefix;
    uint16_t csvMask = kDefaultCsvRegisterMask, pebbMask = kDefaultPebbAddressMask;
    // Shared by every endpoint: it holds the fault rules, the request log, the stop flag and the
    // clock that the main loop compares with --max-seconds.
    SimContext context;

    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Takes the option's argument and advances i past it, so the outer loop does not treat the
    // argument as an option; an option given last with no value stops the program.
    const auto value = [&](int &i) -> QString {
        if (i + 1 >= args.size())
            fail(QStringLiteral("%1 needs a value").arg(args.at(i)));
        return args.at(++i);
    };
    // Parses the argument as a decimal integer and requires lo <= v <= hi; "--units 0" or "--units
    // x" fails with "--units wants a number from 1 to 64".
    const auto number = [&](int &i, int lo, int hi) -> int {
        const QString opt = args.at(i);
        bool ok = false;
        const int v = value(i).toInt(&ok);
        if (!ok || v < lo || v > hi)
            fail(QStringLiteral("%1 wants a number from %2 to %3").arg(opt).arg(lo).arg(hi));
        return v;
    };
    // Parses the argument as base-16 and rejects anything above 0xFFFF, so "1FFFF" fails while
    // "3c5a" is accepted.
    const auto mask = [&](int &i) -> uint16_t {
        const QString opt = args.at(i);
        bool ok = false;
        const uint v = value(i).toUInt(&ok, 16);
        if (!ok || v > 0xFFFF)
            fail(QStringLiteral("%1 wants a 16-bit hexadecimal number").arg(opt));
        return uint16_t(v);
    };
    // Options are read left to right. A repeated option overrides the earlier one, except --csv
    // and --fault, which add one entry each time.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            printf("%s", qPrintable(QString::fromLatin1(kUsage)
                                        .arg(kDefaultCsvRegisterMask, 4, 16, QLatin1Char('0'))
                                        .arg(kDefaultPebbAddressMask, 4, 16, QLatin1Char('0'))));
            return 0;
        } else if (a == QLatin1String("--data")) {
            dataDir = value(i);
        } else if (a == QLatin1String("--general")) {
            generalPath = value(i);
        } else if (a == QLatin1String("--csv")) {
            csvPaths << value(i);
        } else if (a == QLatin1String("--units")) {
            units = number(i, 1, 64);
        } else if (a == QLatin1String("--size")) {
            sizeCode = number(i, 0, 65535);
        } else if (a == QLatin1String("--pebbs")) {
            pebbs = number(i, 0, 64);
        } else if (a == QLatin1String("--unit-name")) {
            unitNamePrefix = value(i);
        } else if (a == QLatin1String("--frozen")) {
            frozen = true;
        } else if (a == QLatin1String("--panel-com")) {
            panelCom = true;
        } else if (a == QLatin1String("--csv-register-mask")) {
            csvMask = mask(i);
        } else if (a == QLatin1String("--pebb-address-mask")) {
            pebbMask = mask(i);
        } else if (a == QLatin1String("--port")) {
            port = number(i, 1, 65535);
        } else if (a == QLatin1String("--base-address")) {
            baseAddress = value(i);
        } else if (a == QLatin1String("--no-tcp")) {
            tcp = false;
        } else if (a == QLatin1String("--no-rtu")) {
            rtu = false;
        } else if (a == QLatin1String("--rtu-line")) {
            rtuLine = true;
        } else if (a == QLatin1String("--max-seconds")) {
            maxSeconds = number(i, 1, 7 * 24 * 3600);
        } else if (a == QLatin1String("--log")) {
            logPath = value(i);
        } else if (a == QLatin1String("--fault")) {
            // A fault spec is parsed as soon as it is met, so a bad spec stops the program before
            // any file is loaded or endpoint opened.
            SimFault f;
            QString error;
            if (!SimFault::parse(value(i), &f, &error))
                fail(error);
            context.faults.add(f);
        } else if (a == QLatin1String("--control")) {
            controlPath = value(i);
        } else {
            fail(QStringLiteral("unknown option %1 (see --help)").arg(a));
        }
    }

    // Defaults are derived only after all options are read, so --data may come before or after
    // --general and --csv.
    if (generalPath.isEmpty())
        generalPath = dataDir + QStringLiteral("/configData/general.csv");
    if (csvPaths.isEmpty()) {
        const QDir dir(dataDir + QStringLiteral("/csv_file"));
        // Both extension cases are accepted and files are sorted by name, which fixes which
        // description each unit gets.
        const QStringList names = dir.entryList({QStringLiteral("*.csv"), QStringLiteral("*.CSV")},
                                                QDir::Files, QDir::Name);
        for (const QString &n : names)
            csvPaths << dir.filePath(n);
        if (csvPaths.isEmpty())
            fail(QStringLiteral("no description file in %1").arg(dir.path()));
    }
    int octets[4];
    if (tcp && (!parseAddress(baseAddress, octets) || octets[3] + units - 1 > 254))
        fail(QStringLiteral("--base-address %1 leaves no room for %2 units").arg(baseAddress).arg(units));

    QString error;
    SimGeneralFile general;
    if (!general.load(generalPath, &error))
        fail(error);
    std::vector<std::unique_ptr<SimDescription>> descriptions;
    // Each description is loaded once and shared by every unit that takes it; any unreadable file
    // stops startup.
    for (const QString &p : qAsConst(csvPaths)) {
        auto d = std::make_unique<SimDescription>();
        if (!d->load(p, csvMask, pebbMask, &error))
            fail(error);
        descriptions.push_back(std::move(d));
    }
    if (!logPath.isEmpty() && !context.log.open(logPath, &error))
        fail(error);
    if (!controlPath.isEmpty())
        context.faults.setControlFile(controlPath);

    // Signals are taken by the main thread only.
    sigset_t stopSignals;
    // The stop signals are blocked before any endpoint thread exists, so the threads inherit the
    // block and only sigtimedwait in the main loop receives SIGINT and SIGTERM.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a peer that has closed its connection returns an error
    // instead of ending the process.
    signal(SIGPIPE, SIG_IGN);

    std::vector<std::unique_ptr<SimUnit>> simUnits;
    std::vector<std::unique_ptr<SimEndpoint>> endpoints;
    for (int n = 1; n <= units; ++n) {
        SimUnit::Options o;
        o.index = n;
        o.sizeCode = sizeCode;
        o.pebbs = pebbs;
        o.frozen = frozen;
        o.panelOnCom = panelCom;
        if (!unitNamePrefix.isEmpty())
            o.unitName = unitNamePrefix + QString::number(n);
        // Units take the description files in turn: with 3 units and 2 files, unit 1 gets file 0,
        // unit 2 gets file 1 and unit 3 gets file 0 again.
        const SimDescription &d = *descriptions.at(size_t(n - 1) % descriptions.size());
        auto unit = std::make_unique<SimUnit>(general, d, o);
        // A build failure is fatal, but warnings are only printed to stderr and the unit is served
        // anyway.
        if (!unit->build(&error))
            fail(error);
        for (const QString &w : unit->warnings())
            fprintf(stderr, "velkor-sim: unit %d: %s\n", n, qPrintable(w));
        // These stdout lines follow the formats in the help text, so a caller can read the
        // endpoints from them before "ready".
        printf("unit %d drive %s version %s device %u size %u \"%s\" file %s\n", n, qPrintable(d.driveName),
               qPrintable(d.versionText), unit->deviceCode(), unit->size().code, qPrintable(unit->size().text),
               qPrintable(d.path));
        if (tcp) {
            auto ep = std::make_unique<SimTcpEndpoint>(context, *unit);
            // Unit n listens on the base address with its last part raised by n - 1.
            const QString address = QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2])
                                        .arg(octets[3] + n - 1);
            // A listen failure, such as a port already in use or a port below 1024 without
            // privilege, stops the program.
            if (!ep->listen(address, port, &error))
                fail(error);
            printf("unit %d tcp %s:%d\n", n, qPrintable(address), port);
            endpoints.push_back(std::move(ep));
        }
        if (rtu) {
            // A unit's own RTU endpoint is a line endpoint holding that one unit, with unit id n.
            auto ep = std::make_unique<SimRtuLineEndpoint>(context);
            if (!ep->open(&error))
                fail(error);
            ep->addUnit(n, unit.get());
            printf("unit %d rtu %s id %d\n", n, qPrintable(ep->ptyPath()), n);
            endpoints.push_back(std::move(ep));
        }
        simUnits.push_back(std::move(unit));
    }
    // The shared line is built after every unit exists, so each unit can be added with its number
    // as its id.
    if (rtuLine) {
        auto line = std::make_unique<SimRtuLineEndpoint>(context);
        if (!line->open(&error))
            fail(error);
        QStringList ids;
        for (auto &u : simUnits) {
            line->addUnit(u->number(), u.get());
            ids << QString::number(u->number());
        }
        printf("line rtu %s ids %s\n", qPrintable(line->ptyPath()), qPrintable(ids.join(QLatin1Char(','))));
        endpoints.push_back(std::move(line));
    }
    // Threads start only after every endpoint has been opened and printed, so "ready" means all
    // listed endpoints can take requests.
    for (auto &ep : endpoints)
        ep->startThread();
    printf("ready\n");
    // Output is flushed so that a program reading this process through a pipe sees "ready" at
    // once.
    fflush(stdout);

    // Each wait lasts at most one second, so the time limit is noticed within about a second of
    // passing; a timeout returns -1 and the loop tests the time again.
    const timespec tick = {1, 0};
    while (context.seconds() < maxSeconds) {
        const int sig = sigtimedwait(&stopSignals, nullptr, &tick);
        if (sig == SIGINT || sig == SIGTERM)
            break;
    }
    // Setting the stop flag tells the endpoint threads to end; each thread is joined and the
    // endpoints are destroyed while the units they refer to still exist.
    context.stop.store(true);
    for (auto &ep : endpoints)
        ep->join();
    endpoints.clear();
    printf("stopped\n");
    fflush(stdout);
    return 0;
}
