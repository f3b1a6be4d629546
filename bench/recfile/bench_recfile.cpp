// Recording files at size: a recording of about 100 MB written by the page's
// writer (4 units x 40 signals at 10 ms across midnight, PEBBs on one unit),
// then loaded as ".rec" and as ".peb". Prints the load time beside reading
// the same file line by line with QTextStream (medians of several rounds, both
// measured in each round), peak and retained memory beside the file size, and
// the final save beside a plain copy.
#include "Loadparameters.h"
#include "OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "VxClock.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Only the last of these units (index kUnits - 1) gets PEBBs, both at setup and in the generator
// loop.
constexpr int kUnits = 4;
constexpr int kSignals = 40;
// 100 << 20 is 104857600 bytes. The size is checked only after each chunk of 3000 blocks, so the
// working file can end up to one chunk larger.
constexpr qint64 kTargetBytes = 100LL << 20;

// Reads the whole status file and returns the first number after the first line that starts with
// key. For example, "VmRSS:   204800 kB" gives 204800. It gives -1 when the file won't open or the
// key is absent, and callers subtract these values.
qint64 procStatusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Writing "5" to clear_refs sets VmHWM back to the current resident set. A later VmHWM then shows
// the peak from this moment on, not over the process's life.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// 40 signals: 34 analog (E format), 2 trip codes, 4 bit texts; PEBBs of 12 words.
QByteArray description()
{
    // The block header declares 40 values starting at 31001. That must agree with kSignals and the
    // loop below, which numbers signals 31001 + i.
    QByteArray text = OscDevTest::tripSection()
                      + "[HCB MESSAGES];;;\n*English;EN;OK;Desat;Over Temp\n[HCB MESSAGES]END;;;\n"
                      + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;40;\n";
    for (int i = 0; i < kSignals; ++i) {
        // The bounds 34 and 36 are also used in the generator loop, so the two trip-code signals
        // get only the values 0 to 2.
        if (i < 34)
            text += OscDevTest::signalLines(31001 + i, QStringLiteral("A%1").arg(i), "N", "N", "E");
        else if (i < 36)
            text += OscDevTest::signalLines(31001 + i, QStringLiteral("T%1").arg(i), "Y", "1");
        else
            text += OscDevTest::signalLines(31001 + i, QStringLiteral("D%1").arg(i), "N", "65535");
    }
    // The PEBB block declares 12 words, matching the 12-word vectors fed for each PEBB in the
    // generator loop.
    text += "[RECORD VALUES]END;;;\n[RECORD PEBB];;;\n100;;;\n%Block;;;\nPEBB;C" + QByteArray::number(47001 ^ 0x0F0F)
            + ";12;\n";
    for (int i = 0; i < 12; ++i)
        text += OscDevTest::signalLines(47001 + i, QStringLiteral("P%1").arg(i), "N", "N", "E");
    return text + "[RECORD PEBB]END;;;\n";
}

// Answers every box at once and says so on the error output.
class SilentPrompt : public VxPrompt
{
public:
    // Every box is answered Ok, so no modal dialog can stall an unattended run.
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(title), qPrintable(text));
        return QMessageBox::Ok;
    }
    // -1 is no index of the offered list, so no option is chosen.
    int choice(QWidget *, QMessageBox::Icon, const QString &, const QString &, const QStringList &, int) override
    {
        return -1;
    }
    // The file and directory prompts return empty strings, so no code path gets a path from a
    // dialog.
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    QColor color(const QColor &, QWidget *, const QString &) override { return {}; }
    bool printDialog(QPrinter *, QWidget *) override { return false; }
};

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

// Processor time of the whole process (every thread), in seconds.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    // This must precede the QApplication on the next line, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Debug output is dropped and everything else goes to stderr, so stdout carries only the
    // results.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    SilentPrompt prompt;
    // The prompt is installed before any page or loader exists, so all their boxes reach
    // SilentPrompt.
    VxPrompt::install(&prompt);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("csv_file"));
    // The description written below goes to the csv_file folder, which the mkpath above creates
    // first.
    VxDataPaths::setBaseDir(dir.path());
    const QString csv = OscDevTest::write(QDir(dir.filePath(QStringLiteral("csv_file"))), QStringLiteral("bench.csv"),
                                          description());

    // Samples 10 ms apart from 23:40, so the recording runs past midnight.
    qint64 clockMs = QDateTime(QDate(2026, 5, 10), QTime(23, 40)).toMSecsSinceEpoch();
    // The source captures clockMs by reference, so each clockMs += 10 in the generator moves the
    // time the recording sees.
    VxClock::setSource([&clockMs] { return QDateTime::fromMSecsSinceEpoch(clockMs); });

    const QString working = OscilloscopeWidget::workingFilePath();
    // A path on the command line keeps the recording there; when it exists
    // already, only the loads are measured.
    const QString keep = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // With no argument, or a path that doesn't exist yet, the file is generated. If the path
    // exists, generation is skipped: save, copy and samples-per-unit print as 0, and the ratio
    // prints as 0.0.
    const bool generate = keep.isEmpty() || !QFile::exists(keep);
    const QString saved = generate ? dir.filePath(QStringLiteral("saved.peb")) : keep;
    const QString copied = dir.filePath(QStringLiteral("copied.peb"));
    double saveSeconds = 0, copySeconds = 0;
    qint64 samplesPerUnit = 0;
    if (generate) {
        OscilloscopeWidget page(nullptr, nullptr);
        page.vxOscCreateGraphToolBox();
        page.mpPebbViewCheckBox->setChecked(true);
        std::vector<std::unique_ptr<OscUnitDev>> units;
        for (int u = 0; u < kUnits; ++u) {
            QStringList info = OscDevTest::unitInfo(csv, QString::number(u + 1));
            info[1] = QStringLiteral("S22 110");
            info[11] = QStringLiteral("2.05");
            units.push_back(std::make_unique<OscUnitDev>(info, u, 0));
            OscUnitDev *dev = units.back().get();
            // On the last unit the order is: PEBB count, read its CSV, clear, resize the buffer,
            // then enable PEBBs and resize the PEBB buffers.
            if (u == kUnits - 1) {
                dev->setPebbCount(2);
                dev->readPebbCsv();
                dev->vxOscClearData();
            }
            dev->resizebuffer();
            if (u == kUnits - 1) {
                dev->setPebbEnabled(true);
                dev->resizePebbBuffers();
                dev->setPebbInfoTexts({"T1", "T2"}, {"HCB01", "HCB02"});
            }
            // The first start passes true, true; the restarts after each written chunk pass false,
            // false.
            dev->initRecording(0, 0, 0.0, true, true);
            page.tcpIpOscUnitDevList.append(dev);
        }
        // Removing the working file first makes the size loop start from an empty file holding
        // only this run.
        QFile::remove(working);
        page.headerPending = true;
        // The fixed seed makes every generating run write the same values.
        QRandomGenerator rng(37);
        QVector<quint16> words(kSignals);
        // Each chunk is 3000 blocks of 10 ms, which is 30 s of record time and 12000 samples over
        // the 4 units. The loop ends only once the working file has grown to kTargetBytes through
        // the writes below.
        while (QFileInfo(working).size() < kTargetBytes) {
            // The clock and samplesPerUnit advance once per block, after all units are fed, so
            // every unit gets the same timestamp in a block.
            for (int block = 0; block < 3000; ++block, ++samplesPerUnit, clockMs += 10) {
                for (auto &dev : units) {
                    for (int i = 0; i < kSignals; ++i)
                        words[i] = quint16(i >= 34 && i < 36 ? rng.bounded(3) : rng.bounded(65536));
                    dev->processSample(OscDevTest::words(words), true);
                }
                QVector<QByteArray> pebbs;
                for (int p = 0; p < 2; ++p) {
                    QVector<quint16> w(12);
                    for (quint16 &x : w)
                        x = quint16(rng.bounded(65536));
                    pebbs << OscDevTest::words(w);
                }
                // Two PEBB samples per block, only on the last unit, matching its setPebbCount(2).
                units.back()->processPebbSample(pebbs, true);
            }
            page.SaveRecinTempFile();
            for (auto &dev : units)
                dev->vxOscClearData();   // written; keep the writer's memory small
            for (auto &dev : units)
                dev->initRecording(0, 0, 0.0, false, false);
            // After clearing, the last unit's PEBB buffers are resized again, as at setup.
            units.back()->resizePebbBuffers();
        }
        QElapsedTimer t;
        t.start();
        // Only the final save is timed here; a failed save ends the run with 1.
        if (!page.saveRecording(saved, QStringLiteral("benchmark run\nsecond line")))
            return 1;
        saveSeconds = seconds(t);
        t.restart();
        // The copy is of the working file, not of the saved one; its time is the baseline for the
        // save ratio.
        QFile::copy(working, copied);
        copySeconds = seconds(t);
        // Copying to the given path lets a later run with the same argument skip generation.
        if (!keep.isEmpty())
            QFile::copy(saved, keep);
    }
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 11), QTime(9, 0)); });
    // fileBytes divides the memory figures. For example, a peak of +450000 KB on 104857600 bytes
    // prints 450000 * 1024 / 104857600 ≈ 4.39 x file.
    const qint64 fileBytes = QFileInfo(saved).size();
    std::printf("file: %.1f MB, %lld samples per unit, 4 units x 40 signals, 2 PEBBs x 12\n", fileBytes / 1048576.0,
                samplesPerUnit);
    std::printf("final save %.3f s, plain copy %.3f s (ratio %.2f)\n", saveSeconds, copySeconds,
                copySeconds > 0 ? saveSeconds / copySeconds : 0.0);

    // Each round reads the file line by line with QTextStream (the reference)
    // and loads it as ".rec" and as ".peb": the machine is shared, so both
    // sides are measured side by side and the medians compared.
    const int askedRounds = qEnvironmentVariableIntValue("VELKOR_BENCH_ROUNDS");
    // An unset, zero or negative value gives 5 rounds.
    const int rounds = askedRounds > 0 ? askedRounds : 5;
    // loadTimes and ratios are indexed by the bool pebb: [0] holds the ".rec" loads, [1] the
    // ".peb" loads.
    std::vector<double> readTimes, loadTimes[2], ratios[2];
    for (int round = 0; round < rounds; ++round) {
        double readSeconds = 0;
        {
            QFile f(saved);
            f.open(QIODevice::ReadOnly | QIODevice::Text);
            QTextStream in(&f);
            // The reference decodes the file into QStrings. chars counts UTF-16 units and is
            // printed only in the first round.
            in.setCodec("UTF-8");
            QElapsedTimer t;
            t.start();
            qint64 chars = 0;
            QString line;
            while (in.readLineInto(&line))
                chars += line.size();
            readSeconds = seconds(t);
            if (round == 0)
                std::printf("QTextStream::readLine: %.3f s (%lld characters)\n", readSeconds, chars);
        }
        readTimes.push_back(readSeconds);
        for (const bool pebb : {false, true}) {
            // before is read before resetPeak. peak is therefore the high-water growth over the
            // resident set at the start of the load; retained is read while the loader is still
            // alive.
            const qint64 before = procStatusKb("VmRSS:");
            resetPeak();
            // A fresh loader for each load, destroyed at the end of the iteration, so no load
            // reuses another's memory.
            auto loader = std::make_unique<Loadparameters>();
            // The same file is loaded both ways; only this flag differs.
            loader->isPebbFile = pebb;
            QElapsedTimer t;
            // Processor time over wall time for the load; a value above the wall time means more
            // than one thread worked.
            const double cpuBefore = cpuSeconds();
            t.start();
            const bool ok = loader->vxOscslotRetreiverecdata(saved, nullptr);
            const double loadSeconds = seconds(t);
            const double loadCpu = cpuSeconds() - cpuBefore;
            const qint64 peak = procStatusKb("VmHWM:") - before;
            const qint64 retained = procStatusKb("VmRSS:") - before;
            std::printf("round %d: load as %s: %s, %d+%d samples, %.3f s (%.2f x readLine %.3f s; %.2f processor s); "
                        "peak +%.1f MB (%.2f x file), retained +%.1f MB (%.2f x file)\n",
                        round + 1, pebb ? ".peb" : ".rec", ok ? "ok" : "FAILED", loader->data().sampleCount(0),
                        loader->data().pebbSampleCount(0), loadSeconds, loadSeconds / readSeconds, readSeconds, loadCpu,
                        peak / 1024.0, peak * 1024.0 / fileBytes, retained / 1024.0, retained * 1024.0 / fileBytes);
            // Flushing shows each round's line even if a later load fails and returns.
            std::fflush(stdout);
            if (!ok)
                return 1;
            loadTimes[pebb].push_back(loadSeconds);
            // Each ratio uses the read measured in the same round, so both sides saw the same load
            // on the machine.
            ratios[pebb].push_back(loadSeconds / readSeconds);
        }
    }
    // The vector is taken by value and sorted. An odd size gives the middle element; an even size
    // averages the two middle ones, so {1,2,3,4} gives 2.5.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    // The ratio of medians and the median of per-round ratios can differ; both are printed.
    for (const bool pebb : {false, true})
        std::printf("median over %d rounds: load as %s %.3f s, readLine %.3f s, ratio of medians %.2f, median ratio "
                    "%.2f (target at most 3)\n",
                    rounds, pebb ? ".peb" : ".rec", median(loadTimes[pebb]), median(readTimes),
                    median(loadTimes[pebb]) / median(readTimes), median(ratios[pebb]));
    return 0;
}
