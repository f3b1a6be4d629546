// Load from drive of the sample units over Modbus TCP (delay 0) beside a bare
// loop that sends the same reads through VxCommExecuteRequest, in one run,
// against the drive simulator: the job should add nothing beyond the wire.
//
// Usage: bench_jobs_transfer [rounds]
#include "TreeModel.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"
#include "importfileThread.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace {

// One read as the bare loop passes it to VxCommExecuteRequest.
struct Read
{
    // Taken from the second entry of the built request.
    int table;
    // The first entry of the built request plus 1000 per set; for example, set 2 of register 40
    // gives 2040.
    int number;
    // The block's register count from ReadRequestList.
    int count;
};

// The reads a load makes: each block once ("Y") or once per set ("N").
QList<Read> readsOf(TreeModel &model)
{
    QList<Read> reads;
    ReadBlockLists blocks;
    model.ReadRequestList(blocks);
    for (int i = 0; i < blocks.size(); ++i) {
        // AnchorItself means the block starts at the anchor; otherwise it starts at the anchor's
        // child with that index.
        TreeItem *start = blocks.childIndexes.at(i) == ReadBlockLists::AnchorItself
                              ? blocks.anchors.at(i)
                              : blocks.anchors.at(i)->child(blocks.childIndexes.at(i));
        // "N" gives sets 0 to 3 and so four reads; any value other than "Y" or "N" gives no sets,
        // and the block adds nothing.
        const int sets = start->field(25) == "Y" ? 1 : start->field(25) == "N" ? 4 : 0;
        for (int set = 0; set < sets; ++set) {
            ModbusRequestList request;
            // Sets for which ModbusReadRequest fails are left out, so the bare loop sends only the
            // reads that could be built.
            if (start->ModbusReadRequest(request, 4 + set))
                reads.append({request.at(1).toInt(), request.at(0).toInt() + 1000 * set, blocks.registerCounts.at(i)});
        }
    }
    return reads;
}

std::unique_ptr<TreeModel> model(const QString &csv)
{
    return std::make_unique<TreeModel>(QStringList{"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"},
                                       csv, 0, QStringLiteral("9,5"), QStringLiteral("4000"), false);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    VxDataPaths::setBaseDir(QStringLiteral(VELKOR_DATA_DIR));
    const QString host = QStringLiteral("127.0.0.90");
    const int port = 15997;

    QProcess sim;
    sim.start(QStringLiteral(VELKOR_BIN_DIR "/velkor-sim"),
              {"--data", VELKOR_DATA_DIR, "--units", "2", "--no-rtu", "--frozen", "--port", QString::number(port),
               "--base-address", host, "--max-seconds", "600"});
    QStringList units;
    QElapsedTimer wait;
    wait.start();
    QByteArray out;
    // Polls stdout in 200 ms steps for up to 20 s until the ready line arrives, keeping all of the
    // output for the parsing below.
    while (!out.contains("ready\n") && wait.elapsed() < 20000) {
        sim.waitForReadyRead(200);
        out += sim.readAllStandardOutput();
    }
    const QRegularExpression tcp(QStringLiteral("^unit (\\d+) tcp ([\\d.]+):(\\d+)$"));
    const QRegularExpression file(QStringLiteral("^unit (\\d+) drive .* file (.+)$"));
    QStringList hosts, files;
    for (const QString &line : QString::fromUtf8(out).split('\n')) {
        QRegularExpressionMatch m = tcp.match(line);
        if (m.hasMatch())
            hosts << m.captured(2);
        m = file.match(line);
        if (m.hasMatch())
            files << m.captured(2);
    }
    // hosts and files pair up by their order, so the counts must match and at least one unit must
    // be present; otherwise the simulator's output is printed.
    if (!out.contains("ready\n") || hosts.size() != files.size() || hosts.isEmpty()) {
        std::fprintf(stderr, "the drive simulator did not start\n%s\n", out.constData());
        return 1;
    }

    qint64 jobNs = 0, bareNs = 0;
    int requests = 0, failures = 0;
    quint8 reply[importfileThread::ReplyFrameSize];
    QElapsedTimer timer;
    // Job and bare loop take turns, so that load from elsewhere falls on both alike.
    for (int round = 0; round < rounds; ++round) {
        for (int u = 0; u < hosts.size(); ++u) {
            // Each unit in each round gets a new master and model, and both are built before the
            // timer starts, so connecting and parsing fall outside both timings.
            VxCommModbusMaster master(VxCommTcpIp);
            master.VxCommSetDelay(0);
            master.VxCommConnectTcp(hosts.at(u), quint16(port));
            master.VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
            auto m = model(files.at(u));
            const QList<Read> reads = readsOf(*m);

            timer.start();
            importfileThread job(&master, 1, m.get(), ImportLoadFromDrive, false, false);
            QObject::connect(&job, &importfileThread::ImportThreadSigErrorMsg, [&] { ++failures; });
            job.start();
            // Waits in 1 ms steps while processing events, so that queued error signals from the
            // job thread reach the counter; sendPostedEvents then delivers any that remain.
            while (!job.wait(1))
                QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            jobNs += timer.nsecsElapsed();

            timer.restart();
            for (const Read &r : reads) {
                // Follows the job's calling order of lock, connection check, unit id, request and
                // unlock; an unconnected unit keeps -100 and counts as a failure.
                master.VxCommLock();
                int result = -100;
                if (master.VxCommIsUnitConnected(1)) {
                    master.VxCommSetUnitId(1);
                    result = master.VxCommExecuteRequest(r.table, quint32(r.number), 0, quint32(r.count), 0, nullptr,
                                                         reply);
                }
                master.VxCommUnlock();
                failures += result <= 0;
            }
            bareNs += timer.nsecsElapsed();
            // Both paths send this list, so one count serves each way.
            requests += reads.size();
        }
    }
    sim.terminate();
    sim.waitForFinished(3000);

    std::printf("Load from drive, %d sample units, %d rounds, Modbus TCP, delay 0: %d requests each way\n",
                int(hosts.size()), rounds, requests);
    std::printf("  bare VxCommExecuteRequest loop %8.1f ms  (%.1f us/request)\n", bareNs / 1e6,
                bareNs / 1e3 / requests);
    std::printf("  load-from-drive job            %8.1f ms  (%.1f us/request)  ratio %.2f\n", jobNs / 1e6,
                jobNs / 1e3 / requests, double(jobNs) / double(bareNs));
    std::printf("  target: ratio <= 1.10; failed requests: %d\n", failures);
    return failures == 0 ? 0 : 1;
}
