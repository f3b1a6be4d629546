// The oscilloscope page's live display over one simulated hour: 4 units x 10
// analog signals at 10 ms, messages carrying their keys, the display timer's
// work done between them. Prints, at record ages of 1, 5, 15, 30 and 60
// minutes, the microseconds per message and the replots per second each plot
// and all three together allow (from the median processor time of a replot),
// beside a bare plot of 40 graphs of 2400 points measured at the same moment.

#include "../../tests/oscdev/OscDevTestUtil.h"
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

double bareReference()
{
    QCustomPlot plot;
    plot.resize(1400, 300);
    plot.show();
    for (int g = 0; g < 40; ++g) {
        QCPGraph *graph = plot.addGraph(plot.xAxis2, plot.yAxis2);
        graph->setPen(QPen(QColor(Qt::GlobalColor(7 + g % 12))));
        QVector<double> k(2400), v(2400);
        for (int i = 0; i < 2400; ++i) {
            k[i] = i * kInterval;
            v[i] = 2.5 + 2.0 * std::sin(i * 0.01 + g);
        }
        graph->setData(k, v, true);
    }
    VxPlot::setRange(plot.xAxis2, 0, 24);
    VxPlot::setRange(plot.yAxis2, 0, 5);
    return replotRate(&plot);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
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

    std::printf("%8s %12s %10s %10s %10s %12s %10s %14s\n", "age min", "us/message", "analog/s", "digital/s",
                "overview/s", "all three/s", "bare/s", "overview aa/s");

    const int checkpoints[] = {1, 5, 15, 30, 60};
    int next = 0;
    const qint64 roundsPerMinute = 6000;
    const qint64 totalRounds = 60 * roundsPerMinute;
    OscSampleMessage m;
    m.valueTexts.reserve(kSignals);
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
                m.valueTexts << QString::number(int(50 + 45 * std::sin(key2 * (0.1 + 0.05 * s) + u)));
            page->vxOscSendSelectedlistForDisplay(m);
            ++windowMessages;
        }
        mono += 10;
        if (next < 5 && round == checkpoints[next] * roundsPerMinute) {
            const double usPerMessage = double(window.nsecsElapsed()) / 1000.0 / double(windowMessages);
            const double a = replotRate(page->mpAnalogPlot);
            const double d = replotRate(page->mpDigitalPlot);
            const double o = replotRate(page->mpOverviewPlot);
            // The same overview drawn with antialiased graphs, as it was drawn before.
            const QCP::AntialiasedElements plain = page->mpOverviewPlot->notAntialiasedElements();
            page->mpOverviewPlot->setNotAntialiasedElements(QCP::aeNone);
            const double oSmooth = replotRate(page->mpOverviewPlot);
            page->mpOverviewPlot->setNotAntialiasedElements(plain);
            const double all = 1.0 / (1.0 / a + 1.0 / d + 1.0 / o);
            // The bare plot beside each figure: the machine's load changes in an hour.
            std::printf("%8d %12.1f %10.1f %10.1f %10.1f %12.1f %10.1f %14.1f\n", checkpoints[next], usPerMessage, a, d, o,
                        all, bareReference(), oSmooth);
            std::fflush(stdout);
            ++next;
            window.restart();
            windowMessages = 0;
        }
    }
    return 0;
}
