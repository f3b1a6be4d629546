#pragma once

// The oscilloscope page built as its creator builds it, and unit devices
// from a small description file fed through their own intake under clocks
// the test moves.

#include "../oscdev/OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "VxClock.h"

#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace ScopeTest {

inline std::unique_ptr<OscilloscopeWidget> buildPage()
{
    std::unique_ptr<OscilloscopeWidget> page(new OscilloscopeWidget(nullptr, nullptr));
    page->vxOscCreateGraphToolBox();
    page->vxOscCreateHeader();
    page->vxOscSetupAnalogPlot();
    page->vxOscSetupDigitalPlot();
    page->vxOscCreateExpandButton();
    page->vxOscSetupOverviewPlot();
    page->vxOscCreateLegendsAndConnect();
    return page;
}

// Wall and monotonic clock under the test's hand; restored on destruction.
struct Clocks
{
    std::shared_ptr<std::atomic<qint64>> wall = std::make_shared<std::atomic<qint64>>(1765699200000);
    std::shared_ptr<std::atomic<qint64>> mono = std::make_shared<std::atomic<qint64>>(1000000);
    Clocks()
    {
        auto w = wall;
        auto m = mono;
        VxClock::setSource([w] { return QDateTime::fromMSecsSinceEpoch(*w); });
        VxClock::setMonotonicSource([m] { return qint64(*m); });
    }
    ~Clocks()
    {
        VxClock::setSource({});
        VxClock::setMonotonicSource({});
    }
    void advance(qint64 ms)
    {
        *wall += ms;
        *mono += ms;
    }
};

// Signals of the fixture unit: 0 analog "A", 1 bit word with mask 5 (lanes
// D0 and D2), 2 bit word with mask 7 (D0, D1, D2), 3 message number "M".
inline QByteArray unitCsv()
{
    using namespace OscDevTest;
    return tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;4;\n"
           + signalLines(31001, "A", "N", "N", "U") + signalLines(31002, "D5", "N", "5", "U")
           + signalLines(31003, "D7", "N", "7", "U") + signalLines(31004, "M", "Y", "N", "U")
           + "[RECORD VALUES]END;;;\n";
}

struct Unit
{
    std::unique_ptr<OscUnitDev> dev;
    Unit(const QString &csvPath, const QString &interface, const QString &id)
        : dev(new OscUnitDev(OscDevTest::unitInfo(csvPath, id, interface), id.toInt(), 0))
    {
        dev->setInterval(10);
    }
    // One good round with the four words.
    void feed(quint16 a, quint16 d5, quint16 d7, quint16 m)
    {
        dev->processSample(OscDevTest::words({a, d5, d7, m}), true);
    }
};

inline QString writeUnitCsv(const QTemporaryDir &dir)
{
    return OscDevTest::write(QDir(dir.path()), "unit.csv", unitCsv());
}

} // namespace ScopeTest
