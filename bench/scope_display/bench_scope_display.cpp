// The oscilloscope page's live display over one simulated hour: 4 units x 10
// analog signals at 10 ms, messages carrying their keys, the display timer's
// work done between them. Prints, at record ages of 1, 5, 15, 30 and 60
// minutes, the microseconds per message and the replots per second each plot
// and all three together allow (from the median processor time of a replot),
// beside a bare plot of 40 graphs of 2400 points measured at the same moment.
// The overview is measured as the page replots it: the last 15 of its
// periodic replots before each age (every display tick below 150 s, every
// 5 s after), each after the samples fed since the one before; its cached
// image then only grows at the right end. Its rate is given as a share of
// the 1-minute rate, plainly and adjusted for load: each of those replots is
// followed by one of the bare plot, and the adjusted share compares the
// overview's rate relative to the bare plot's. Beside it, the overview redrawn
// whole (the image rebuilt, as after a merge of its buckets, a resize or a
// change of range, pen or visibility). With --explore it also measures, at
// each age, what else a whole redraw costs (graphs hidden, antialiasing).
#include "../../tests/oscdev/OscDevTestUtil.h"
#include "OscOverviewCache.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "VxClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kUnits = 4;
constexpr int kSignals = 10;
constexpr double kInterval = 0.01;

// Processor time of this thread, in seconds: on a shared machine it does not
// count the time other processes hold the processor.
double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Processor time of one immediate replot.
double replotTime(QCustomPlot *plot)
{
    const double before = threadSeconds();
    VxPlot::replotNow(plot);
    return threadSeconds() - before;
}

// Replots per second from the median of the times spent.
double rateOf(std::vector<double> spent)
{
    if (spent.empty())
        return 0.0;
    std::sort(spent.begin(), spent.end());
    const double seconds = spent[spent.size() / 2];
    return seconds > 0 ? 1.0 / seconds : 0.0;
}

// Replots per second of plot, from a few immediate replots.
double replotRate(QCustomPlot *plot, int times = 15)
{
    VxPlot::replotNow(plot);
    std::vector<double> spent;
    for (int i = 0; i < times; ++i)
        spent.push_back(replotTime(plot));
    return rateOf(spent);
}

// A plot of 40 graphs of 2400 points, as the analog plot holds them.
std::unique_ptr<QCustomPlot> barePlot(bool fastLines = true)
{
    std::unique_ptr<QCustomPlot> plot(new QCustomPlot);
    plot->setPlottingHint(QCP::phFastPolylines, fastLines);
    plot->resize(1400, 300);
    plot->show();
    for (int g = 0; g < 40; ++g) {
        QCPGraph *graph = plot->addGraph(plot->xAxis2, plot->yAxis2);
        graph->setPen(QPen(QColor(Qt::GlobalColor(7 + g % 12))));
        QVector<double> k(2400), v(2400);
        for (int i = 0; i < 2400; ++i) {
            k[i] = i * kInterval;
            v[i] = 2.5 + 2.0 * std::sin(i * 0.01 + g);
        }
        graph->setData(k, v, true);
    }
    VxPlot::setRange(plot->xAxis2, 0, 24);
    VxPlot::setRange(plot->yAxis2, 0, 5);
    return plot;
}

double bareReference(bool fastLines = true)
{
    return replotRate(barePlot(fastLines).get());
}

// The value the benchmark feeds for signal s of unit u at key.
double fedValue(int u, int s, double key)
{
    return double(int(50 + 45 * std::sin(key * (0.1 + 0.05 * s) + u)));
}

// What the overview plot draws: its graphs' data, key axes and drawing flags.
struct OverviewState
{
    const char *name = "";
    std::vector<QSharedPointer<QCPGraphDataContainer>> data;
    QCPRange x, x2;
    bool graphsShown = true, antialiased = false, adaptive = true;
};

OverviewState capture(QCustomPlot *plot, const char *name)
{
    OverviewState st;
    st.name = name;
    for (int g = 0; g < plot->graphCount(); ++g)
        st.data.push_back(QSharedPointer<QCPGraphDataContainer>::create(*plot->graph(g)->data()));
    st.x = plot->xAxis->range();
    st.x2 = plot->xAxis2->range();
    st.antialiased = !plot->notAntialiasedElements().testFlag(QCP::aePlottables);
    st.adaptive = plot->graphCount() == 0 || plot->graph(0)->adaptiveSampling();
    return st;
}

void apply(QCustomPlot *plot, const OverviewState &st)
{
    for (int g = 0; g < plot->graphCount() && g < int(st.data.size()); ++g) {
        plot->graph(g)->setData(st.data[size_t(g)]);
        plot->graph(g)->setVisible(st.graphsShown);
    }
    plot->xAxis->setRange(st.x);
    plot->xAxis2->setRange(st.x2);
    plot->setNotAntialiasedElements(st.antialiased ? QCP::aeNone : QCP::aePlottables);
    for (int g = 0; g < plot->graphCount(); ++g)
        plot->graph(g)->setAdaptiveSampling(st.adaptive);
}

// Whole redraws per second of each state, measured in turns so that every
// state sees the same load: the median processor time of its replots.
std::vector<double> interleavedRates(QCustomPlot *plot, const std::vector<OverviewState> &states, int times = 15)
{
    std::vector<std::vector<double>> spent(states.size());
    for (int round = -1; round < times; ++round) {
        for (size_t i = 0; i < states.size(); ++i) {
            apply(plot, states[i]);
            VxPlot::replotNow(plot);   // the first replot after a change is not counted
            // A whole redraw: the overview's cached image is rebuilt.
            if (OscOverviewCache *cache = OscOverviewCache::of(plot))
                cache->invalidate();
            const double spentNow = replotTime(plot);
            if (round >= 0)
                spent[i].push_back(spentNow);
        }
    }
    std::vector<double> rates;
    for (const std::vector<double> &v : spent)
        rates.push_back(rateOf(v));
    apply(plot, states.front());
    return rates;
}

// What else the overview's whole redraw costs at this age: each variant
// beside the overview as drawn and as drawn at one minute, measured in turns.
void explore(QCustomPlot *plot, const OverviewState &oneMinute, int age)
{
    std::vector<OverviewState> states{capture(plot, "as drawn"), oneMinute};
    OverviewState st = states.front();
    st.name = "graphs hidden";
    st.graphsShown = false;
    states.push_back(st);
    st = states.front();
    st.name = "antialiased";
    st.antialiased = true;
    states.push_back(st);
    const std::vector<double> rates = interleavedRates(plot, states);
    std::printf("  age %d min, axis rectangle %d columns: whole redraws/s and share of the one-minute overview\n", age,
                plot->axisRect()->width());
    for (size_t i = 0; i < states.size(); ++i)
        std::printf("    %-30s %8.1f %6.0f %%\n", states[i].name, rates[i], 100.0 * rates[i] / rates[1]);
    std::printf("    bare plot: fast lines %.1f/s, polylines %.1f/s\n", bareReference(true), bareReference(false));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool exploring = app.arguments().contains(QStringLiteral("--explore"));
    std::atomic<qint64> mono{1000000};
    VxClock::setMonotonicSource([&mono] { return qint64(mono.load()); });

    QTemporaryDir dir;
    QByteArray record = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;" + QByteArray::number(kSignals) + ";\n";
    for (int s = 0; s < kSignals; ++s)
        record += OscDevTest::signalLines(31001 + s, QStringLiteral("S%1").arg(s), "N", "N", "U");
    record += "[RECORD VALUES]END;;;\n";
    const QString csv = OscDevTest::write(QDir(dir.path()), "bench.csv", OscDevTest::tripSection() + record);

    std::unique_ptr<OscilloscopeWidget> page(new OscilloscopeWidget(nullptr, nullptr));
    page->vxOscCreateGraphToolBox();
    page->vxOscCreateHeader();
    page->vxOscSetupAnalogPlot();
    page->vxOscSetupDigitalPlot();
    page->vxOscCreateExpandButton();
    page->vxOscSetupOverviewPlot();
    page->vxOscCreateLegendsAndConnect();
    page->resize(1600, 1000);
    page->show();

    std::vector<std::unique_ptr<OscUnitDev>> devices;
    for (int u = 0; u < kUnits; ++u) {
        devices.emplace_back(new OscUnitDev(OscDevTest::unitInfo(csv, QString::number(u + 1), "TCPIP"), u, 0));
        page->tcpIpOscUnitDevList << devices.back().get();
        auto *unitRow = new QStandardItem(QStringLiteral("Unit %1").arg(u));
        for (int s = 0; s < kSignals; ++s) {
            QList<QStandardItem *> cells;
            for (int c = 0; c < 7; ++c)
                cells << new QStandardItem;
            cells[0]->setText("A");
            cells[4]->setText("W");
            cells[5]->setText("0");
            cells[6]->setText("100");
            unitRow->appendRow(cells);
        }
        page->mpTcpIpLegendModel->appendRow(unitRow);
        for (int s = 0; s < kSignals; ++s) {
            const QString key = QStringLiteral("TCPIP:%1:%2").arg(u).arg(s);
            page->vxOscAddAnalogGraph(key, "0:100", OscilloscopeWidget::vxOscSignalColour(s));
            devices.back()->appendSelected2(key);
        }
    }
    page->oscIdle = false;
    page->mpDisplayTimer->start();   // never fires here: its work is measured at the checkpoints
    page->recordStartMs = VxClock::monotonicMs();
    page->lastOverviewReplotMs = page->recordStartMs;

    QCoreApplication::processEvents();
    std::printf("overview plot %d x %d pixels\n", page->mpOverviewPlot->width(), page->mpOverviewPlot->height());
    std::printf("%8s %12s %10s %10s %11s %12s %10s %10s %6s %8s %8s %8s\n", "age min", "us/message", "analog/s",
                "digital/s", "overview/s", "all three/s", "bare/s", "redraw/s", "ratio", "adjusted", "rebuilds",
                "buckets");

    const int checkpoints[] = {1, 5, 15, 30, 60};
    constexpr int kReplots = 15;
    int next = 0;
    const qint64 roundsPerMinute = 6000;
    const qint64 totalRounds = 60 * roundsPerMinute;
    OscOverviewCache *cache = OscOverviewCache::of(page->mpOverviewPlot);
    // Rounds between two overview replots at a record age: one display tick
    // (40 ms) below 150 s, 5 s after.
    const auto replotStep = [](qint64 round) { return round < 15000 ? qint64(4) : qint64(500); };
    OscSampleMessage m;
    m.valueTexts.reserve(kSignals);
    OverviewState oneMinute;
    double oneMinuteRate = 0.0, oneMinuteShare = 0.0;
    // Each periodic overview replot is followed by a replot of the bare plot:
    // the overview's share of the pair does not change with the machine's load.
    std::unique_ptr<QCustomPlot> reference = barePlot();
    std::vector<double> periodic, referenced;
    QElapsedTimer window;
    window.start();
    qint64 windowMessages = 0;
    for (qint64 round = 1; round <= totalRounds; ++round) {
        const double key2 = double(round - 1) * kInterval;
        for (int u = 0; u < kUnits; ++u) {
            m.deviceSerial = devices[u]->serial();
            m.generation = devices[u]->recordingGeneration();
            m.timeKey = 1765699200.0 + std::floor(key2);
            m.xaxis2Key = key2;
            m.firstTimeKey = 1765699200.0;
            m.firstXaxis2Key = 0.0;
            m.valueTexts.clear();
            for (int s = 0; s < kSignals; ++s)
                m.valueTexts << QString::number(fedValue(u, s, key2));
            page->vxOscSendSelectedlistForDisplay(m);
            ++windowMessages;
        }
        mono += 10;
        if (next >= 5)
            continue;
        const qint64 checkpoint = checkpoints[next] * roundsPerMinute;
        const qint64 step = replotStep(checkpoint);
        // The overview's periodic replots before the checkpoint, each after
        // the samples of one replot period.
        if (round > checkpoint - kReplots * step && (checkpoint - round) % step == 0) {
            periodic.push_back(replotTime(page->mpOverviewPlot));
            referenced.push_back(replotTime(reference.get()));
        }
        if (round == checkpoint) {
            const double usPerMessage = double(window.nsecsElapsed()) / 1000.0 / double(windowMessages);
            const double a = replotRate(page->mpAnalogPlot);
            const double d = replotRate(page->mpDigitalPlot);
            const double o = rateOf(periodic);
            const double share = o / rateOf(referenced);
            periodic.clear();
            referenced.clear();
            const int rebuilds = cache ? cache->rebuilds() : 0;
            std::vector<double> whole;
            for (int i = 0; i < kReplots; ++i) {
                if (cache)
                    cache->invalidate();
                whole.push_back(replotTime(page->mpOverviewPlot));
            }
            if (next == 0) {
                oneMinute = capture(page->mpOverviewPlot, "as drawn at 1 min");
                oneMinuteRate = o;
                oneMinuteShare = share;
            }
            const double all = 1.0 / (1.0 / a + 1.0 / d + 1.0 / o);
            // The bare plot beside each figure: the machine's load changes in an hour.
            std::printf("%8d %12.1f %10.1f %10.1f %11.1f %12.1f %10.1f %10.1f %5.0f%% %7.0f%% %8d %8d\n",
                        checkpoints[next], usPerMessage, a, d, o, all, bareReference(), rateOf(whole),
                        100.0 * o / oneMinuteRate, 100.0 * share / oneMinuteShare, rebuilds,
                        page->analogSeries.at(0).overview.size());
            if (exploring) {
                explore(page->mpOverviewPlot, oneMinute, checkpoints[next]);
                // A narrow window: QCustomPlot's own per-pixel reduction engages again.
                page->resize(900, 1000);
                QCoreApplication::processEvents();
                OverviewState off = capture(page->mpOverviewPlot, "narrow, adaptive sampling off");
                off.adaptive = false;
                OverviewState on = off;
                on.name = "narrow, adaptive sampling on";
                on.adaptive = true;
                const std::vector<double> r = interleavedRates(page->mpOverviewPlot, {off, on});
                std::printf("    %d columns: adaptive sampling on %.1f/s, off %.1f/s\n",
                            page->mpOverviewPlot->axisRect()->width(), r[1], r[0]);
                page->resize(1600, 1000);
                QCoreApplication::processEvents();
            }
            std::fflush(stdout);
            ++next;
            window.restart();
            windowMessages = 0;
        }
    }
    return 0;
}
