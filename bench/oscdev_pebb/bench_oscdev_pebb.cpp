// How long the sampling round waits for the device while the page saves or
// copies a curve: the longest intake (record and PEBB words of the bundled
// PEBB drive) during automatic saves and during curve copies of a long
// recording, beside the longest intake with nobody reading; and the time of
// one curve copy and one save.
//
// Usage: bench_oscdev_pebb [stored-samples] [pebbs]
#include "OscUnitDev.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

QByteArray wordsOf(int count, int seed)
{
    QByteArray b;
    for (int k = 0; k < count; ++k) {
        const quint16 w = quint16((seed * 7 + k * 13) % 1000);
        b.append(char(w >> 8));
        b.append(char(w & 0xFF));
    }
    return b;
}

struct Rig
{
    OscUnitDev dev;
    int recordWords = 0, pebbWords = 0, pebbs = 0;

    Rig(const QStringList &info, int pebbs)
        : dev(info, 0, 0), pebbs(pebbs)
    {
        dev.setPebbCount(pebbs);
        dev.readPebbCsv();
        dev.setPebbEnabled(true);
        dev.resizePebbBuffers();
        dev.initRecording(0, 0, 0.0, true, true);
        recordWords = dev.recordRowCount();
        pebbWords = dev.pebbRowCount();
    }
    // One round; returns its duration in microseconds.
    qint64 round(int seed)
    {
        const QByteArray record = wordsOf(recordWords, seed);
        QVector<QByteArray> pebb(pebbs, wordsOf(pebbWords, seed));
        QElapsedTimer t;
        t.start();
        dev.processSample(record, true);
        dev.processPebbSample(pebb, true);
        return t.nsecsElapsed() / 1000;
    }
};

// Runs rounds in a thread while reader runs in this one; the longest round.
template<typename Reader>
qint64 longestRoundWhile(Rig &rig, int rounds, Reader reader)
{
    std::atomic<bool> done{false};
    std::atomic<qint64> longest{0};
    QThread *worker = QThread::create([&] {
        for (int i = 0; i < rounds; ++i) {
            const qint64 us = rig.round(i);
            if (us > longest)
                longest = us;
        }
        done = true;
    });
    worker->start();
    while (!done)
        reader();
    worker->wait();
    delete worker;
    return longest;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int stored = argc > 1 ? atoi(argv[1]) : 360000;   // one hour at 10 ms
    const int pebbs = argc > 2 ? atoi(argv[2]) : 3;
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[8] = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

    Rig rig(info, pebbs);
    for (int i = 0; i < stored; ++i)
        rig.round(i);
    std::printf("store: %d samples, %d record words, %d PEBBs of %d words\n", rig.dev.sampleCount(),
                rig.recordWords, pebbs, rig.pebbWords);

    const int rounds = 3000;   // 30 s at 10 ms
    const qint64 alone = longestRoundWhile(rig, rounds, [] { QThread::usleep(100); });
    std::printf("longest round, nobody reading:           %6lld us\n", alone);

    // Automatic saves: each writes what came since the previous one.
    QString sink;
    QTextStream out(&sink);
    qint64 longestSave = 0;
    const qint64 duringSaves = longestRoundWhile(rig, rounds, [&] {
        QElapsedTimer t;
        t.start();
        rig.dev.writeRecordLines(&out, 1);
        rig.dev.writePebbRecordLines(&out);
        longestSave = qMax(longestSave, t.nsecsElapsed() / 1000);
        sink.clear();
        QThread::msleep(5);
    });
    std::printf("longest round, during saves:             %6lld us (longest save %lld us)\n", duringSaves,
                longestSave);

    qint64 longestCopy = 0;
    const qint64 duringCopies = longestRoundWhile(rig, rounds / 10, [&] {
        QVector<double> t, k, v;
        QElapsedTimer timer;
        timer.start();
        rig.dev.curveValues(0, &t, &k, &v);
        longestCopy = qMax(longestCopy, timer.nsecsElapsed() / 1000);
    });
    std::printf("longest round, during curve copies:      %6lld us (longest copy of %d points %lld us)\n",
                duringCopies, rig.dev.sampleCount(), longestCopy);
    std::printf("sampling interval for reference:          10000 us\n");
    return 0;
}
