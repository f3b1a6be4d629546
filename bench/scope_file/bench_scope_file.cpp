// A recording of about 100 MB (one unit, a million samples at 10 ms: nine
// analog signals, a trip signal and a 16-lane word) on the oscilloscope page.
// Prints microseconds per cursor query beside the plain scan, time and memory
// to select an analog and the 16-lane signal, and the Load slot beside the
// loader alone.
#include "Loadparameters.h"
#include "OscDevTestUtil.h"
#include "OscilloscopeWidget.h"
#include "VXButton.h"
#include "VxClock.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "qcustomplot.h"

namespace {

// A million samples at 10 ms is 10000 s, so the written times stay within one day.
constexpr int kSamples = 1000000;
constexpr int kAnalog = 9;                 // A0..A8, then the trip signal and the word
// kWord is index 10 and the trip signal is index 9. kWord is also the legend row selected as the
// 16-lane word.
constexpr int kWord = kAnalog + 1;
constexpr int kRounds = 5;                 // loads of each kind, alternating

// Resident set now, or its peak since the last resetPeak(), in KB.
qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
qint64 rssKb() { return statusKb("VmRSS:"); }
qint64 peakKb() { return statusKb("VmHWM:"); }

// Sets the peak back to the resident set (Linux: "5" to clear_refs).
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QByteArray description()
{
    // The block declares kAnalog + 2 = 11 values from 31001, so the trip signal is 31010 and the
    // word is 31011.
    QByteArray text = OscDevTest::tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;"
                      + QByteArray::number(kAnalog + 2) + ";\n";
    for (int i = 0; i < kAnalog; ++i)
        text += OscDevTest::signalLines(31001 + i, QStringLiteral("A%1").arg(i));
    text += OscDevTest::signalLines(31001 + kAnalog, "Trip", "Y", "1")
            + OscDevTest::signalLines(31001 + kWord, "Word", "N", "65535");
    return text + "[RECORD VALUES]END;;;\n";
}

// Returns false when the file won't open or any write failed; f.error() is checked once, after the
// last line.
bool writeRecording(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray columns = "Time ;Unit 1;";
    for (int a = 0; a < kAnalog; ++a)
        columns += "A" + QByteArray::number(a) + ';';
    // The column line's order (time, unit, A0..A8, Trip, Word) is the order of the values on each
    // sample line.
    f.write("5/10/2026\n1;S22;Bench;2.05;bench.csv;\n" + columns + "Trip;Word;\n");
    QRandomGenerator rng(38);
    QByteArray line;
    quint16 word = 0;
    for (int i = 0; i < kSamples; ++i) {
        // i * 10 is taken in qint64 before the modulo, so the product can't overflow int.
        const QTime t = QTime(0, 0).addMSecs(int((qint64(i) * 10) % 86400000));
        // For i = 123: 1230 ms gives "12:00:01 AM,230;1".
        line = t.toString(QStringLiteral("h:mm:ss AP")).toLatin1() + ',' + QByteArray::number(t.msec()) + ";1";
        for (int a = 0; a < kAnalog; ++a)
            line += ';' + QByteArray::number(rng.bounded(100000) / 10.0);
        // The trip text cycles F:0, F:1, F:2, changing every 5000 samples (50 s).
        line += ";F:" + QByteArray::number(i / 5000 % 3);
        // The word is redrawn every 50 samples, so each lane holds its level for at least half a
        // second.
        if (i % 50 == 0)
            word = quint16(rng.bounded(65536));
        line += ';';
        // Bit 15 is written first; for example, 0x8001 gives "HLLLLLLLLLLLLLLH".
        for (int b = 15; b >= 0; --b)
            line += word & (1u << b) ? 'H' : 'L';
        line += ";\n";
        f.write(line);
    }
    return f.error() == QFile::NoError;
}

class BenchPrompt : public VxPrompt
{
public:
    // The file dialog returns this path, so the Load slot opens the bench file without asking.
    QString path;
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(title), qPrintable(text));
        return QMessageBox::Ok;
    }
    int choice(QWidget *, QMessageBox::Icon, const QString &, const QString &, const QStringList &, int) override
    {
        return -1;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    QColor color(const QColor &, QWidget *, const QString &) override { return {}; }
    bool printDialog(QPrinter *, QWidget *) override { return false; }
};

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    BenchPrompt prompt;
    VxPrompt::install(&prompt);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("csv_file"));
    VxDataPaths::setBaseDir(dir.path());
    OscDevTest::write(QDir(dir.filePath(QStringLiteral("csv_file"))), QStringLiteral("bench.csv"), description());
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 10), QTime(9, 0)); });
    // The same path is both written here and handed to the Load slot through the prompt.
    prompt.path = dir.filePath(QStringLiteral("bench.rec"));
    if (!writeRecording(prompt.path))
        return 1;
    std::printf("file: %.1f MiB, %d samples\n", QFileInfo(prompt.path).size() / 1048576.0, kSamples);

    OscilloscopeWidget page(nullptr, nullptr);
    page.vxOscCreateGraphToolBox();
    page.vxOscCreateHeader();
    page.vxOscSetupAnalogPlot();
    page.vxOscSetupDigitalPlot();
    page.vxOscCreateExpandButton();
    page.vxOscSetupOverviewPlot();
    page.vxOscCreateLegendsAndConnect();

    // The loader alone, then the page's Load slot (legend build included),
    // in turn; each from nothing loaded. Both loaders are kept and cleared
    // between rounds, so the first round pays for fresh memory and the later
    // ones reuse it (page faults are dear on this machine).
    QElapsedTimer t;
    QVector<double> loaderMs, slotMs;
    Loadparameters alone;
    for (int round = 0; round < kRounds; ++round) {
        // Both sides start each round from nothing loaded: the loader is cleared here and the
        // page's file view before the slot.
        alone.vxOscClearData();
        resetPeak();
        // Read after resetPeak, so peakKb() - beforeAlone is the growth during this load alone.
        const qint64 beforeAlone = rssKb();
        t.start();
        if (!alone.vxOscslotRetreiverecdata(prompt.path, nullptr))
            return 1;
        loaderMs << ms(t);
        std::printf("loader alone %.0f ms, peak +%lld KB\n", loaderMs.last(), peakKb() - beforeAlone);
        page.vxOscClearFileView();
        resetPeak();
        const qint64 before = rssKb();
        t.restart();
        page.vxUISlotLoadBtnClicked();
        slotMs << ms(t);
        // A failed Load slot ends the run with 1, as a failed loader does above.
        if (!page.fileLoaded)
            return 1;
        std::printf("Load slot    %.0f ms, peak +%lld KB\n", slotMs.last(), peakKb() - before);
    }
    std::sort(loaderMs.begin(), loaderMs.end());
    std::sort(slotMs.begin(), slotMs.end());
    // With kRounds = 5, index 2 of the sorted times is the median.
    std::printf("median: Load slot %.0f ms, loader alone %.0f ms (ratio %.2f)\n", slotMs.at(kRounds / 2),
                loaderMs.at(kRounds / 2), slotMs.at(kRounds / 2) / loaderMs.at(kRounds / 2));

    // Cursor queries: the search beside the scan it replaces.
    Loadparameters *loader = page.loadparameters();
    const LoadparametersCore &d = loader->data();
    QRandomGenerator rng(7);
    // Queries are spread uniformly over [0, span), where span is the elapsed time at the last
    // sample.
    const double span = d.recordElapsed(0, d.sampleCount(0) - 1);
    const int queries = 20000, scans = 20;
    long long sum = 0;
    t.restart();
    for (int q = 0; q < queries; ++q)
        sum += loader->NearestSampleIndex(0, rng.generateDouble() * span, nullptr);
    const double searchUs = t.nsecsElapsed() / 1e3 / queries;
    t.restart();
    // Only 20 scans against 20000 queries, since each scan visits all million samples.
    for (int q = 0; q < scans; ++q) {
        const double x = rng.generateDouble() * span;
        int best = 0;
        double bestDistance = std::abs(d.recordElapsed(0, 0) - x);
        for (int i = 1; i < d.sampleCount(0); ++i) {
            const double distance = std::abs(d.recordElapsed(0, i) - x);
            // The strict < keeps the earliest index when two samples are equally near.
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        sum += best;
    }
    const double scanUs = t.nsecsElapsed() / 1e3 / scans;
    std::printf("cursor query %.2f us, scan %.0f us (%.0fx) [%lld]\n", searchUs, scanUs, scanUs / searchUs, sum);

    // The curve data an analog selection takes from the loader, alone.
    {
        QVector<double> keys, elapsed, values;
        resetPeak();
        const qint64 before = rssKb();
        t.restart();
        // This is timed outside the legend path, for comparison with the selections below.
        loader->CurveData(0, 1, &keys, &elapsed, &values);
        std::printf("curve data of an analog signal alone: %.0f ms, peak +%lld KB [%d]\n", ms(t),
                    peakKb() - before, int(values.size()));
    }

    // Selections through the legend, time and resident memory.
    QStandardItemModel *m = page.mpFileLegendModel;
    // Children of row 0 are the signals; column 2 of a signal row is the index clicked.
    const QModelIndex unit = m->index(0, 0);
    for (int s : {0, kWord}) {
        resetPeak();
        const qint64 before = rssKb();
        t.restart();
        page.vxUISlotFileViewClicked(m->index(s, 2, unit));
        const double selectMs = ms(t);
        // Resident growth after the selection shows what it keeps, beside its peak.
        std::printf("select %s: %.0f ms, peak +%lld KB, resident +%lld KB\n", s == 0 ? "analog" : "16-lane word",
                    selectMs, peakKb() - before, rssKb() - before);
    }
    // graphCount is read after both selections; the first lane's point count is shown beside
    // kSamples.
    std::printf("lanes drawn: %d graphs, first lane %d points for %d samples\n", page.mpDigitalPlot->graphCount(),
                page.mpDigitalPlot->graphCount() ? page.mpDigitalPlot->graph(0)->dataCount() : 0, kSamples);
    return 0;
}
