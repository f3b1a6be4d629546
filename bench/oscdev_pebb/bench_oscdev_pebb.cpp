// How long the sampling round waits for the device while the page saves or
// copies a curve of a long recording (record and PEBB words of the bundled
// PEBB drive): paced rounds in a worker thread while a reader saves or
// copies, beside rounds with nobody reading; the time of one save and one
// curve copy. Round times include the wait for the device's lock. The curve
// calls are timed alone too, once with output vectors on fresh pages and once
// on memory the allocator reuses.
//
// Usage: bench_oscdev_pebb [stored-samples] [pebbs] [repeats]
#include "OscUnitDev.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <malloc.h>
#include <cstdio>
#include <functional>
#include <vector>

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

struct Figures
{
    std::vector<qint64> wait;    // per round: waiting for the device's lock, us
    std::vector<qint64> total;   // per round: that wait and the round itself, us

    static qint64 longest(const std::vector<qint64> &v) { return v.empty() ? 0 : v.back(); }
    static qint64 at(const std::vector<qint64> &v, double q)
    {
        return v.empty() ? 0 : v[size_t(q * double(v.size() - 1))];
    }
};

// Rounds in a worker thread, paced as sampling paces them (a pause before
// each), while reader runs in this one. Each round first waits for the
// device's lock alone, which shows how long a reader holds it, then runs.
Figures roundsWhile(Rig &rig, int rounds, const std::function<void()> &reader)
{
    std::atomic<bool> done{false};
    Figures f;
    QThread *worker = QThread::create([&] {
        for (int i = 0; i < rounds; ++i) {
            QThread::usleep(500);
            QElapsedTimer t;
            t.start();
            (void)rig.dev.sampleCount();
            const qint64 waited = t.nsecsElapsed() / 1000;
            rig.round(i);
            f.wait.push_back(waited);
            f.total.push_back(t.nsecsElapsed() / 1000);
        }
        done = true;
    });
    worker->start();
    while (!done)
        reader();
    worker->wait();
    delete worker;
    std::sort(f.wait.begin(), f.wait.end());
    std::sort(f.total.begin(), f.total.end());
    return f;
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each curve call on the whole store, nobody sampling: median and longest of 21 calls.
void timeCurveCalls(const OscUnitDev &dev, const char *memory)
{
    const auto timeCall = [](const char *what, const std::function<void()> &call) {
        std::vector<qint64> us;
        for (int k = 0; k < 21; ++k) {
            QElapsedTimer timer;
            timer.start();
            call();
            us.push_back(timer.nsecsElapsed() / 1000);
        }
        std::sort(us.begin(), us.end());
        std::printf("  %-58s median %6lld us, longest %6lld us\n", what, us[us.size() / 2], us.back());
    };
    std::printf("curve calls on the whole store (%d points), nobody sampling, %s:\n", dev.sampleCount(), memory);
    timeCall("curveValues, E signal, new vectors", [&] {
        QVector<double> keys, keys2, values;
        dev.curveValues(0, &keys, &keys2, &values);
    });
    timeCall("curveValues, E signal, new vectors, no time keys", [&] {
        QVector<double> keys2, values;
        dev.curveValues(0, nullptr, &keys2, &values);
    });
    {
        QVector<double> keys, keys2, values;
        timeCall("curveValues, E signal, vectors kept between calls", [&] {
            keys.clear();
            keys2.clear();
            values.clear();
            dev.curveValues(0, &keys, &keys2, &values);
        });
    }
    timeCall("fillDisplayLists, PEBB 1 E signal, new vectors", [&] {
        QVector<double> keys, keys2, values;
        dev.fillDisplayLists(0, 0, &keys, &keys2, &values);
    });
    timeCall("curveData, message signal (H/L), new vectors", [&] {
        QVector<double> keys, keys2;
        QVector<QString> levels;
        dev.curveData(14, &keys, &keys2, &levels);
    });
    timeCall("curveData, bit word signal, new vectors", [&] {
        QVector<double> keys, keys2;
        QVector<QString> levels;
        dev.curveData(15, &keys, &keys2, &levels);
    });
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int stored = argc > 1 ? atoi(argv[1]) : 360000;   // one hour at 10 ms
    const int pebbs = argc > 2 ? atoi(argv[2]) : 3;
    const int repeats = argc > 3 ? qMax(1, atoi(argv[3])) : 5;
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[8] = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

    Rig rig(info, pebbs);
    for (int i = 0; i < stored; ++i)
        rig.round(i);
    std::printf("store: %d samples, %d record words, %d PEBBs of %d words; %d repeats\n", rig.dev.sampleCount(),
                rig.recordWords, pebbs, rig.pebbWords, repeats);

    // Fresh process: the allocator maps new memory for vectors of megabytes
    // and gives it back when they go, so every call pays for first touches.
    timeCurveCalls(rig.dev, "output vectors on fresh pages");

    // The automatic save writes what came since the previous one; the first
    // one here writes the whole store (an hour's backlog), outside any round.
    QString sink;
    QTextStream out(&sink);
    QElapsedTimer t;
    t.start();
    rig.dev.writeRecordLines(&out, 1);
    rig.dev.writePebbRecordLines(&out);
    std::printf("save of the whole store (%d samples), nobody sampling: %lld ms\n", rig.dev.sampleCount(),
                t.elapsed());
    sink.clear();

    auto idle = [] { QThread::usleep(100); };
    qint64 longestSave = 0;
    auto save = [&] {
        QElapsedTimer timer;
        timer.start();
        rig.dev.writeRecordLines(&out, 1);
        rig.dev.writePebbRecordLines(&out);
        longestSave = qMax(longestSave, timer.nsecsElapsed() / 1000);
        sink.clear();
        QThread::msleep(5);
    };
    std::vector<qint64> copies;
    auto copy = [&] {
        QVector<double> keys, keys2, values;
        QElapsedTimer timer;
        timer.start();
        rig.dev.curveValues(0, &keys, &keys2, &values);
        copies.push_back(timer.nsecsElapsed() / 1000);
    };

    const int rounds = 3000;
    struct Row
    {
        const char *name;
        std::function<void()> reader;
        std::vector<qint64> waitMax, totalMax, totalP999;
    };
    std::vector<Row> rows = {{"nobody reading", idle, {}, {}, {}},
                             {"automatic saves", save, {}, {}, {}},
                             {"curve copies", copy, {}, {}, {}}};
    for (int r = 0; r < repeats; ++r) {
        for (Row &row : rows) {
            const Figures f = roundsWhile(rig, rounds, row.reader);
            row.waitMax.push_back(Figures::longest(f.wait));
            row.totalMax.push_back(Figures::longest(f.total));
            row.totalP999.push_back(Figures::at(f.total, 0.999));
        }
    }

    // Medians over the repeats of each repeat's figure, and the longest of all.
    std::printf("\n%-16s %16s %16s %16s %16s %16s\n", "while", "lock wait max", "lock wait max", "round max",
                "round max", "round p99.9");
    std::printf("%-16s %16s %16s %16s %16s %16s\n", "", "(median, us)", "(all, us)", "(median, us)", "(all, us)",
                "(median, us)");
    for (const Row &row : rows)
        std::printf("%-16s %16lld %16lld %16lld %16lld %16lld\n", row.name, median(row.waitMax),
                    *std::max_element(row.waitMax.begin(), row.waitMax.end()), median(row.totalMax),
                    *std::max_element(row.totalMax.begin(), row.totalMax.end()), median(row.totalP999));
    std::sort(copies.begin(), copies.end());
    std::printf("\nlongest automatic save during sampling: %lld us\n", longestSave);
    std::printf("curve copy of %d points: median %lld us, longest %lld us (%d copies)\n", rig.dev.sampleCount(),
                median(copies), copies.empty() ? 0 : copies.back(), int(copies.size()));
    std::printf("sampling interval for reference: 10000 us\n\n");

    // The same calls with the allocator keeping freed memory for reuse.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1024 << 20);
    timeCurveCalls(rig.dev, "output vectors on reused memory");
    return 0;
}
