// One trigger capture of the bundled drive's 20 record words: the sampling
// pass that ends a capture window (its writer thread writes the file) beside a plain pass
// and beside writing the same bytes with a bare file write, against the
// 10 ms sampling interval that pass may delay at the most.
//
// Usage: bench_osctrigger_capture [window-samples]
#include "../params/BenchDescriptionFile.h"
#include "OscTriggerCapture.h"
#include "OscUnitDev.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // atoi returns 0 for a non-numeric argument, so qMax raises that, or any value below 10, to a
    // window of 10 samples.
    const int window = argc > 1 ? qMax(10, atoi(argv[1])) : 6000;   // one minute at 10 ms
    const ulong intervalMs = 10;

    QTemporaryDir dir;
    // Trigger files are written under the temporary directory, which is removed when dir goes out
    // of scope.
    VxDataPaths::setBaseDir(dir.path());
    qint64 wall = QDateTime::currentMSecsSinceEpoch(), mono = 0;
    // Both clock sources read wall and mono by reference, so the loop moves time forward 10 ms per
    // sample just by adding to these locals.
    VxClock::setSource([&] { return QDateTime::fromMSecsSinceEpoch(wall); });
    VxClock::setMonotonicSource([&] { return mono; });

    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[8] = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
    OscUnitDev dev(info, 0, 0);
    dev.setInterval(intervalMs);
    const int words = dev.recordRowCount();
    const auto round = [&](quint16 first, int s) {
        QByteArray b;
        for (int k = 0; k < words; ++k) {
            // Words are big-endian; word 0 is the value passed in (10 in the window, 90 to fire);
            // every third later word carries 0xF800 in its high bits. For example, s = 0 and k = 3
            // gives 0xF800 | 39.
            const quint16 w = k == 0 ? first : quint16((k % 3 == 0 ? 0xF800 : 0) | ((s * 7 + k * 13) % 1000));
            b.append(char(w >> 8));
            b.append(char(w & 0xFF));
        }
        return b;
    };

    OscTriggerConfig c;
    c.triggerKind = 1;
    c.signalAColumn = 1;
    c.triggerTypeA = 1;
    c.highA = 50;
    // With the default window, 6000 × 10 ms makes 60000 ms before the trigger, the whole span of
    // samples fed ahead of it.
    c.beforeTimeMs = int(window * intervalMs);
    c.captureKind = 2;
    c.maxTotalDurationMs = 1 << 30;

    const int runs = 7;
    double worstPassMs = 0, bestPassMs = 1e300, plainPassMs = 1e300, writtenMs = 0;
    QByteArray fileBytes;
    for (int run = 0; run < runs; ++run) {
        // Clearing, resizing and reapplying the configuration give each run the same empty
        // starting state.
        dev.vxOscClearData();
        dev.resizebuffer();
        dev.setTriggerConfig(c);
        for (int s = 0; s < window; ++s, wall += 10, mono += 10) {
            QElapsedTimer t;
            t.start();
            dev.processSample(round(10, s), true);
            // This keeps the fastest plain pass over every sample of every run.
            plainPassMs = std::min(plainPassMs, t.nsecsElapsed() / 1e6);
        }
        dev.processSample(round(90, window), true);   // fires
        wall += 10;
        mono += 10;
        QElapsedTimer t;
        t.start();
        dev.processSample(round(90, window + 1), true);   // ends the window, hands it to the writer
        const double ms = t.nsecsElapsed() / 1e6;
        // The same timer keeps running, so writtenMs includes the ending pass plus the writer
        // thread's work.
        dev.waitForTriggerWrites();
        writtenMs = std::max(writtenMs, t.nsecsElapsed() / 1e6);
        worstPassMs = std::max(worstPassMs, ms);
        bestPassMs = std::min(bestPassMs, ms);
        wall += 10;
        mono += 10;
        // Read only after the writer has finished; the last readable file supplies the bytes for
        // the bare write.
        QFile f(VxDataPaths::trigger() + dev.triggerState().triggerFileName);
        if (f.open(QIODevice::ReadOnly))
            fileBytes = f.readAll();
    }
    const double bareMs = Bench::bestOf(runs, [&] {
        QFile f(QDir(dir.path()).filePath("bare.rec"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(fileBytes);
    });

    std::printf("capture of %d samples of %d words, file of %d bytes\n", window + 2, words, int(fileBytes.size()));
    std::printf("bare file write of the same bytes (floor): %8.3f ms\n", bareMs);
    std::printf("plain sampling pass:                       %8.3f ms\n", plainPassMs);
    std::printf("pass that ends the capture: best %8.3f ms, worst %8.3f ms\n", bestPassMs, worstPassMs);
    std::printf("capture written by the writer thread after at most %8.3f ms\n", writtenMs);
    // For example, a worst pass of 2.5 ms prints 25.0 % of the 10 ms interval.
    std::printf("longest delay of the sampling round: %.1f %% of the %lu ms interval (target at most 100 %%)\n",
                worstPassMs * 100.0 / double(intervalMs), intervalMs);
    // The sources capture locals by reference, so they are cleared before wall and mono go out of
    // scope.
    VxClock::setSource({});
    VxClock::setMonotonicSource({});
    return 0;
}
