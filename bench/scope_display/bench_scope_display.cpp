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
// each age, what else a whole redraw costs (graphs hidden, antialiasing,
// polylines, other bucket layouts and counts).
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

// Replots per second of plot: from the median processor time of a few
// immediate replots.
double replotRate(QCustomPlot *plot, int times = 15)
{
    VxPlot::replotNow(plot);
    std::vector<double> spent;
    for (int i = 0; i < times; ++i) {
        const double before = threadSeconds();
        VxPlot::replotNow(plot);
        spent.push_back(threadSeconds() - before);
    }
    std::sort(spent.begin(), spent.end());
    const double seconds = spent[spent.size() / 2];
    return seconds > 0 ? 1.0 / seconds : 0.0;
}

double rateOf(std::vector<double> spent)
{
    if (spent.empty())
        return 0.0;
    std::sort(spent.begin(), spent.end());
    const double seconds = spent[spent.size() / 2];
    return seconds > 0 ? 1.0 / seconds : 0.0;
}

// Processor time of one immediate replot.
double replotTime(QCustomPlot *plot)
{
    const double before = threadSeconds();
    VxPlot::replotNow(plot);
    return threadSeconds() - before;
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
    bool graphsShown = true, antialiased = false, fastLines = true, spans = false, adaptive = true;
};

// Trial renderer: every visible graph of the plot's "main" layer as vertical
// pixel spans per column, written into one image drawn in a single call.
class SpanRenderer : public QCPLayerable
{
public:
    explicit SpanRenderer(QCustomPlot *plot, const QString &layer) : QCPLayerable(plot, layer) {}

protected:
    void applyDefaultAntialiasingHint(QCPPainter *) const override {}
    void draw(QCPPainter *painter) override
    {
        const QRect r = mParentPlot->axisRect()->rect();
        if (m_image.size() != r.size())
            m_image = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
        m_image.fill(0);
        uchar *bits = m_image.bits();
        const int stride = m_image.bytesPerLine(), w = r.width(), h = r.height();
        for (int g = 0; g < mParentPlot->graphCount(); ++g) {
            QCPGraph *graph = mParentPlot->graph(g);
            if (!graph->visible() || graph->data()->isEmpty())
                continue;
            const QRgb colour = graph->pen().color().rgba();
            const auto span = [&](int x, double ya, double yb) {
                if (x < 0 || x >= w)
                    return;
                int y0 = int(std::floor(qMin(ya, yb))), y1 = int(std::floor(qMax(ya, yb)));
                y0 = qMax(y0, 0);
                y1 = qMin(y1, h - 1);
                for (int y = y0; y <= y1; ++y)
                    reinterpret_cast<QRgb *>(bits + y * stride)[x] = colour;
            };
            QCPAxis *kx = graph->keyAxis(), *vy = graph->valueAxis();
            bool first = true;
            double px = 0, py = 0;
            for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
                const double x = kx->coordToPixel(it->key) - r.left(), y = vy->coordToPixel(it->value) - r.top();
                if (first) {
                    span(int(x), y, y);
                    first = false;
                } else if (int(x) == int(px)) {
                    span(int(x), py, y);
                } else {
                    // The segment column by column, each column the part of it that lies there.
                    const int a = int(px), b = int(x);
                    const double slope = (y - py) / (x - px);
                    for (int c = a; c <= b; ++c) {
                        const double left = qMax(px, double(c)), right = qMin(x, double(c + 1));
                        span(c, py + slope * (left - px), py + slope * (right - px));
                    }
                }
                px = x;
                py = y;
            }
        }
        painter->drawImage(r.topLeft(), m_image);
    }

private:
    QImage m_image;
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
    st.fastLines = plot->plottingHints().testFlag(QCP::phFastPolylines);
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
    plot->setPlottingHint(QCP::phFastPolylines, st.fastLines);
    for (int g = 0; g < plot->graphCount(); ++g)
        plot->graph(g)->setAdaptiveSampling(st.adaptive);
    if (QCPLayer *spans = plot->layer(QStringLiteral("spans"))) {
        spans->setVisible(st.spans);
        plot->layer(QStringLiteral("main"))->setVisible(!st.spans);
    }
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
            const double before = threadSeconds();
            VxPlot::replotNow(plot);
            if (round >= 0)
                spent[i].push_back(threadSeconds() - before);
        }
    }
    std::vector<double> rates;
    for (std::vector<double> &v : spent) {
        std::sort(v.begin(), v.end());
        const double seconds = v[v.size() / 2];
        rates.push_back(seconds > 0 ? 1.0 / seconds : 0.0);
    }
    apply(plot, states.front());
    return rates;
}

// The overview's graphs rebuilt from the fed values of the first keyCount
// keys: buckets buckets of equal width across the record, each drawn as its
// minimum and maximum (in the order they occurred, or alternating from bucket
// to bucket), with the record's last sample at the end; or, with three, as
// the minimum, maximum and last sample of every bucket.
enum class Layout { Occurred, Alternating, Three };
OverviewState rebuilt(QCustomPlot *plot, const char *name, qint64 keyCount, int buckets, Layout layout)
{
    OverviewState st = capture(plot, name);
    const double span = double(keyCount) * kInterval;
    const double width = span / buckets;
    for (int u = 0; u < kUnits; ++u) {
        for (int s = 0; s < kSignals; ++s) {
            QVector<double> keys, values;
            OscOverviewDecimator::Bucket b;
            qint64 current = -1;
            const auto flush = [&](bool newest) {
                if (current < 0)
                    return;
                // Alternating: the minimum first in even buckets, the maximum first in odd ones.
                if (layout == Layout::Alternating && (current % 2 == 0) == (b.minKey > b.maxKey))
                    std::swap(b.minKey, b.maxKey);
                OscOverviewDecimator::appendPoints(b, newest || layout == Layout::Three,
                                                   [](double v) { return v / 20.0; }, &keys, &values);
            };
            for (qint64 i = 0; i < keyCount; ++i) {
                const double key = double(i) * kInterval;
                const double v = fedValue(u, s, key);
                const qint64 index = qMin(qint64(key / width), qint64(buckets - 1));
                if (index != current) {
                    flush(false);
                    current = index;
                    b.minKey = b.maxKey = b.lastKey = key;
                    b.minValue = b.maxValue = b.lastValue = v;
                    continue;
                }
                if (v < b.minValue) {
                    b.minValue = v;
                    b.minKey = key;
                }
                if (v > b.maxValue) {
                    b.maxValue = v;
                    b.maxKey = key;
                }
                b.lastKey = key;
                b.lastValue = v;
            }
            flush(true);
            st.data[size_t(u * kSignals + s)] = QSharedPointer<QCPGraphDataContainer>::create();
            st.data[size_t(u * kSignals + s)]->set([&] {
                QVector<QCPGraphData> points;
                for (int i = 0; i < keys.size(); ++i)
                    points.append(QCPGraphData(keys.at(i), values.at(i)));
                return points;
            }(), true);
        }
    }
    return st;
}

// What else the overview's replot costs at this age: each variant beside the
// overview as drawn and as drawn at one minute, measured in turns.
void explore(QCustomPlot *plot, const OverviewState &oneMinute, qint64 keyCount, int age, int buckets)
{
    const int columns = plot->axisRect()->width();
    if (!plot->layer(QStringLiteral("spans"))) {
        plot->addLayer(QStringLiteral("spans"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
        new SpanRenderer(plot, QStringLiteral("spans"));
    }
    std::vector<OverviewState> states{capture(plot, "as drawn"), oneMinute};
    OverviewState st = states.front();
    st.name = "graphs hidden";
    st.graphsShown = false;
    states.push_back(st);
    st = states.front();
    st.name = "antialiased";
    st.antialiased = true;
    states.push_back(st);
    st = states.front();
    st.name = st.fastLines ? "polylines" : "fast lines";
    st.fastLines = !st.fastLines;
    states.push_back(st);
    st = oneMinute;
    st.name = st.fastLines ? "at 1 min, polylines" : "at 1 min, fast lines";
    st.fastLines = !st.fastLines;
    states.push_back(st);
    st = states.front();
    st.name = "pixel spans in an image";
    st.spans = true;
    states.push_back(st);
    st = oneMinute;
    st.name = "at 1 min, pixel spans";
    st.spans = true;
    states.push_back(st);
    st = rebuilt(plot, "3 points/bucket, fast lines", keyCount, buckets, Layout::Three);   // the former drawing
    st.fastLines = true;
    states.push_back(st);
    states.push_back(rebuilt(plot, "buckets as drawn, occurred", keyCount, buckets, Layout::Occurred));
    states.push_back(rebuilt(plot, "buckets as drawn, alternating", keyCount, buckets, Layout::Alternating));
    states.push_back(rebuilt(plot, "half the buckets, occurred", keyCount, buckets / 2, Layout::Occurred));
    states.push_back(rebuilt(plot, "1 bucket/column, occurred", keyCount, columns, Layout::Occurred));
    states.push_back(rebuilt(plot, "1 bucket/column, alternating", keyCount, columns, Layout::Alternating));
    const std::vector<double> rates = interleavedRates(plot, states);
    std::printf("  age %d min, axis rectangle %d columns: replots/s and share of the one-minute overview\n", age,
                columns);
    for (size_t i = 0; i < states.size(); ++i)
        std::printf("    %-30s %8.1f %6.0f %%\n", states[i].name, rates[i], 100.0 * rates[i] / rates[1]);
    std::printf("    bare plot: fast lines %.1f/s, polylines %.1f/s\n", bareReference(true), bareReference(false));
    // How far the trial renderer's picture is from the graphs' own.
    const QRect area = plot->axisRect()->rect();
    apply(plot, states[0]);
    const QImage lines = plot->toPixmap().toImage().copy(area);
    OverviewState asSpans = states[0];
    asSpans.spans = true;
    apply(plot, asSpans);
    const QImage spans = plot->toPixmap().toImage().copy(area);
    apply(plot, states[0]);
    QHash<QRgb, int> colours;
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x)
            ++colours[lines.pixel(x, y)];
    QRgb background = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (it.value() > colours.value(background))
            background = it.key();
    int drawn = 0, differ = 0;
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x) {
            drawn += lines.pixel(x, y) != background;
            differ += lines.pixel(x, y) != spans.pixel(x, y);
        }
    const QString shots = QDir::temp().filePath(QStringLiteral("overview-%1min-%2.png").arg(age));
    lines.save(shots.arg(QStringLiteral("lines")));
    spans.save(shots.arg(QStringLiteral("spans")));
    std::printf("    pixel spans differ from the graphs' lines in %d of %d drawn pixels (%s)\n", differ, drawn,
                qPrintable(shots));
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
                explore(page->mpOverviewPlot, oneMinute, round, checkpoints[next],
                        page->analogSeries.at(0).overview.size());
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
