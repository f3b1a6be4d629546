// The overview's cached drawing against the graphs' own line drawing: what
// the screen shows (the cache) and what an export shows (each graph drawing
// itself) must be the same picture, give or take the stretch of the cached
// image by a pixel column, after any change to what the graphs draw.

#include "OverviewPictures.h"

#include "OscLiveSeries.h"
#include "OscOverviewCache.h"
#include "PlotAdapter.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// An overview plot as the page sets it up, with graphs graphs drawn through the
// cache and one plain graph (a loaded recording's) above them.
struct OverviewFixture
{
    std::unique_ptr<QCustomPlot> plot{new QCustomPlot};
    OscOverviewCache *cache = nullptr;
    QList<QCPGraph *> live;
    QCPGraph *plain = nullptr;

    explicit OverviewFixture(int graphs)
    {
        plot->setNotAntialiasedElements(QCP::aePlottables);
        plot->setPlottingHint(QCP::phFastPolylines, false);
        VxPlot::setColor(plot.get(), Qt::black);
        plot->addLayer(QStringLiteral("overviewcache"), plot->layer(QStringLiteral("main")), QCustomPlot::limBelow);
        cache = new OscOverviewCache(plot.get(), plot->xAxis2, QStringLiteral("overviewcache"));
        plot->xAxis2->setVisible(true);
        for (int g = 0; g < graphs; ++g) {
            live << new OscOverviewGraph(plot->xAxis2, plot->yAxis);
            live.last()->setPen(QPen(QColor::fromHsv(g * 360 / graphs, 255, 255)));
            live.last()->setAdaptiveSampling(false);
        }
        plain = plot->addGraph(plot->xAxis2, plot->yAxis);
        plain->setPen(QPen(Qt::white));
        plot->yAxis->setRange(0, 5);
        plot->resize(640, 180);
        plot->show();
    }

};

// The screen's picture against the export's.
void verifySamePicture(OverviewFixture &f, const char *what)
{
    QCOMPARE(OverviewPictures::screenAgainstExport(f.plot.get(), QString::fromLatin1(what)), 0);
}

// Graph g's signal at key: each graph in its own band, so colours do not cross.
double bandValue(int g, int graphs, double key, double period)
{
    const double band = 5.0 / graphs;
    return band * (g + 0.5 + 0.45 * std::sin(key * 2 * M_PI / period + g));
}

// The decimated copy of a signal fed every 10 ms up to key end.
void feed(QCPGraph *graph, OscOverviewDecimator *d, double from, double to, const std::function<double(double)> &signal)
{
    for (double key = from; key < to; key += 0.01)
        d->add(key, signal(key));
    QVector<double> keys, values;
    d->allPoints([](double v) { return v; }, &keys, &values);
    graph->setData(keys, values, true);
}

} // namespace

class TestOverviewCache : public QObject
{
    Q_OBJECT

private slots:
    void samePictureAsLines_data();
    void samePictureAsLines();
    void growingRecordExtendsTheImage();
    void changesRedrawTheImage_data();
    void changesRedrawTheImage();
    void laterGraphsStayOnTop();
    void exportsDrawWithoutTheCache();
};

void TestOverviewCache::samePictureAsLines_data()
{
    QTest::addColumn<double>("span");     // seconds of record
    QTest::addColumn<double>("period");   // of the signals
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("thin lines of a short record") << 60.0 << 20.0 << 1 << false;
    QTest::newRow("envelopes of a long record") << 3600.0 << 11.0 << 1 << false;
    QTest::newRow("wide pens") << 600.0 << 40.0 << 3 << false;
    QTest::newRow("values that are not numbers") << 120.0 << 15.0 << 1 << true;
}

void TestOverviewCache::samePictureAsLines()
{
    QFETCH(double, span);
    QFETCH(double, period);
    QFETCH(int, penWidth);
    QFETCH(bool, gaps);
    OverviewFixture f(4);
    for (int g = 0; g < f.live.size(); ++g) {
        QPen pen = f.live[g]->pen();
        pen.setWidth(penWidth);
        f.live[g]->setPen(pen);
        OscOverviewDecimator d;
        feed(f.live[g], &d, 0, span, [&](double key) {
            if (gaps && std::fmod(key, 30.0) > 25.0)
                return qQNaN();
            return bandValue(g, f.live.size(), key, period);
        });
    }
    f.plain->setData({0, span / 2, span}, {0.2, 4.8, 0.2});
    VxPlot::setRange(f.plot->xAxis2, 0, span);
    const int before = f.cache->rebuilds();
    verifySamePicture(f, QTest::currentDataTag());
    QCOMPARE(f.cache->rebuilds(), before + 1);
}

// A live record as the page shows it: new samples, the key range following
// the newest, a replot every few seconds of record; buckets merge as it grows.
void TestOverviewCache::growingRecordExtendsTheImage()
{
    OverviewFixture f(3);
    QVector<OscOverviewDecimator> d(f.live.size());
    double end = 0;
    int replots = 0;
    for (double step : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        for (int i = 0; i < 30; ++i, ++replots) {
            const double next = end + step;
            for (int g = 0; g < f.live.size(); ++g)
                feed(f.live[g], &d[g], end, next, [&](double key) { return bandValue(g, 3, key, 7.0); });
            end = next;
            VxPlot::setRange(f.plot->xAxis2, 0, end);
            if (i % 10 == 9)
                verifySamePicture(f, "growing");
            else
                VxPlot::replotNow(f.plot.get());
        }
    }
    QVERIFY2(d[0].width() > OscOverviewDecimator::FirstWidth, "the record was long enough for buckets to merge");
    // Rebuilt as the span outgrows the image or buckets merge, not on every replot.
    QVERIFY2(f.cache->rebuilds() < replots / 2, qPrintable(QString::number(f.cache->rebuilds())));
}

void TestOverviewCache::changesRedrawTheImage_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("rebuilds");
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("newest points move") << "newest" << false;
    QTest::newRow("older points change") << "older" << true;
    QTest::newRow("pen colour") << "pen" << true;
    QTest::newRow("graph hidden") << "hide" << true;
    QTest::newRow("graph removed") << "remove" << true;
    QTest::newRow("value range") << "values" << true;
    QTest::newRow("plot resized") << "resize" << true;
    QTest::newRow("a new record's short range") << "restart" << true;
    QTest::newRow("cache layer hidden") << "layer" << false;
}

void TestOverviewCache::changesRedrawTheImage()
{
    QFETCH(QString, change);
    QFETCH(bool, rebuilds);
    OverviewFixture f(3);
    for (int g = 0; g < f.live.size(); ++g) {
        OscOverviewDecimator d;
        feed(f.live[g], &d, 0, 900, [&](double key) { return bandValue(g, 3, key, 50.0); });
    }
    VxPlot::setRange(f.plot->xAxis2, 0, 900);
    verifySamePicture(f, "before");
    const int before = f.cache->rebuilds();

    QCPGraph *graph = f.live[1];
    if (change == "newest") {
        auto last = graph->data()->end() - 1;
        last->value = 2.5;
        (last - 1)->value = 1.0;
    } else if (change == "older") {
        (graph->data()->begin() + graph->dataCount() / 2)->value = 4.9;
    } else if (change == "pen") {
        graph->setPen(QPen(Qt::yellow));
    } else if (change == "hide") {
        graph->setVisible(false);
    } else if (change == "remove") {
        f.plot->removeGraph(graph);
    } else if (change == "values") {
        f.plot->yAxis->setRange(1, 4);
    } else if (change == "resize") {
        f.plot->resize(500, 150);
        QCoreApplication::processEvents();
    } else if (change == "restart") {
        for (QCPGraph *g : f.live)
            g->setData({0, 1, 2}, {1, 2, 1});
        VxPlot::setRange(f.plot->xAxis2, 0, 2);
    } else if (change == "layer") {
        f.plot->layer(QStringLiteral("overviewcache"))->setVisible(false);
    }
    verifySamePicture(f, qPrintable(change));
    QCOMPARE(f.cache->rebuilds() > before, rebuilds);
}

// Graphs later in the list are drawn over earlier ones, as without the cache,
// also where the later one's points are the newest the replot draws itself.
void TestOverviewCache::laterGraphsStayOnTop()
{
    OverviewFixture f(2);
    f.live[0]->setPen(QPen(Qt::red, 5));
    f.live[1]->setPen(QPen(Qt::blue, 1));
    QVector<double> keys, values;
    for (int i = 0; i <= 100; ++i) {
        keys << i;
        values << 2.5;
    }
    f.live[0]->setData(keys, values);
    f.live[1]->setData(keys, values);
    VxPlot::setRange(f.plot->xAxis2, 0, 100);
    const auto [screen, exported] = OverviewPictures::screenAndExport(f.plot.get());
    const int y = int(f.plot->yAxis->coordToPixel(2.5));
    for (double key : {10.0, 50.0, 99.5}) {
        const int x = int(f.plot->xAxis2->coordToPixel(key));
        QCOMPARE(QColor(screen.pixel(x, y)), QColor(Qt::blue));
        QCOMPARE(QColor(exported.pixel(x, y)), QColor(Qt::blue));
        QCOMPARE(QColor(screen.pixel(x, y + 2)), QColor(Qt::red));
    }
}

// Saving and printing go through the graphs' own drawing: they do not build
// the image, and a hidden cache layer leaves the graphs drawing themselves.
void TestOverviewCache::exportsDrawWithoutTheCache()
{
    OverviewFixture f(2);
    for (QCPGraph *g : f.live)
        g->setData({0, 10, 20}, {1, 4, 1});
    VxPlot::setRange(f.plot->xAxis2, 0, 20);
    const int before = f.cache->rebuilds();
    const QImage exported = f.plot->toPixmap(400, 120).toImage();
    QCOMPARE(f.cache->rebuilds(), before);
    const QRgb colour = f.live[1]->pen().color().rgb();
    bool drawn = false;
    for (int y = 0; y < exported.height() && !drawn; ++y)
        for (int x = 0; x < exported.width() && !drawn; ++x)
            drawn = exported.pixel(x, y) == colour;
    QVERIFY2(drawn, "the export shows the graph");
    VxPlot::replotNow(f.plot.get());
    QCOMPARE(f.cache->rebuilds(), before + 1);
}

QTEST_MAIN(TestOverviewCache)
#include "tst_overviewcache.moc"
