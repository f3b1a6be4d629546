// The trigger engine on fed samples: level, AND and OR rules, the capture
// window on the monotonic clock, the three capture kinds, the hand-over and
// stop, and the capture files (content, fresh names, whole files, failures).
#include "OscDevTestUtil.h"
#include "OscTriggerCapture.h"
#include "OscUnitDev.h"
#include "LogCapture.h"
#include "TriggerRig.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <climits>
#include <memory>
#include <thread>

using namespace OscDevTest;
using namespace TriggerTest;

namespace {

// Columns of the fixture: 1 A and 2 B (signed), 3 D (bits 0..3), 4 M
// (message number), 5 E (E register format).
constexpr int ColA = 1, ColB = 2, ColD = 3, ColE = 5;
// feed sends an empty array flagged as failed for this value, and the other words of that round
// are ignored.
constexpr int Failed = INT_MIN;   // a series entry that stands for a failed round

// Builds a description with one block of five registers from 31001, one signal per register,
// behind the trip section. D carries 15 as a bit mask and E the E register format.
QByteArray fixtureCsv()
{
    QByteArray text = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;5;\n";
    text += signalLines(31001, "A", "N", "N", "N");
    text += signalLines(31002, "B", "N", "N", "N");
    text += signalLines(31003, "D", "N", "15", "U");
    text += signalLines(31004, "M", "Y", "N", "U");
    text += signalLines(31005, "E", "N", "N", "E");
    return tripSection() + text + "[RECORD VALUES]END;;;\n";
}

// One device on fixed clocks in a temporary data folder.
struct Rig
{
    QTemporaryDir dir;
    // A fixed wall clock start, so file names and time texts can be compared exactly.
    qint64 wall = QDateTime(QDate(2018, 5, 21), QTime(14, 3, 7, 45)).toMSecsSinceEpoch();
    // The monotonic clock is separate from the wall clock. feed moves both together, but a test
    // may move one alone.
    qint64 mono = 1000000;
    std::unique_ptr<OscUnitDev> dev;

    // The clock hooks capture this, so later changes to wall and mono reach the device. Entries 1
    // and 11 of the unit info appear in the capture header as "VKC 4.0kW" and "4.01".
    explicit Rig(ulong intervalMs = 100)
    {
        VxDataPaths::setBaseDir(dir.path());
        VxClock::setSource([this] { return QDateTime::fromMSecsSinceEpoch(wall); });
        VxClock::setMonotonicSource([this] { return mono; });
        QStringList info = unitInfo(write(QDir(dir.path()), "drive.csv", fixtureCsv()));
        info[1] = "VKC 4.0kW";
        info[11] = "4.01";
        dev = std::make_unique<OscUnitDev>(info, 0, 0);
        // The 100 ms default matches feed's default step, so one round equals one interval.
        dev->setInterval(intervalMs);
    }
    // The device goes first, while the rig's clocks and folder are still in place. The global
    // hooks are then reset so the next test starts from the defaults.
    ~Rig()
    {
        dev.reset();
        VxClock::setSource({});
        VxClock::setMonotonicSource({});
        VxDataPaths::setBaseDir(QString());
    }
    QString folder() const { return VxDataPaths::trigger(); }
    // One round of words for A, B, D, M, E; the clocks then move on by stepMs.
    void feed(int a, int b = 0, int d = 0, int m = 0, int e = 0, qint64 stepMs = 100)
    {
        if (a == Failed)
            dev->processSample(QByteArray(), false);
        else
            dev->processSample(words({quint16(a), quint16(b), quint16(d), quint16(m), quint16(e)}), true);
        // A finished capture is written by the device's writer thread.
        dev->waitForTriggerWrites();
        wall += stepMs;
        // Both clocks move by the same step, so a window measured on either clock gives the same
        // result unless a test moves one alone.
        mono += stepMs;
    }
};

// A level rule on A. The 100000 ms after time keeps a window open through the short series, so
// only the first firing counts.
OscTriggerConfig level(int type, double low, double high, int afterMs = 100000)
{
    OscTriggerConfig c;
    c.triggerKind = 1;
    c.signalAColumn = ColA;
    c.triggerTypeA = type;
    c.lowA = low;
    c.highA = high;
    c.afterTimeMs = afterMs;
    return c;
}

// Feeds the series and returns the index of the first firing, -1 for none.
int firstFiring(Rig &rig, const QVector<int> &a, const QVector<int> &b, const QVector<int> &d)
{
    // With beforeTimeMs left unset, captureStartIndex is the index of the firing round.
    QSignalSpy start(rig.dev.get(), &OscUnitDev::vxOscTriggerStart);
    int fired = -1;
    for (int i = 0; i < a.size(); ++i) {
        // value() gives 0 past the end, so b and d may be shorter than a or empty.
        rig.feed(a.at(i), b.value(i), d.value(i));
        if (fired < 0 && start.count() == 1)
            fired = rig.dev->triggerState().captureStartIndex;
    }
    // A second start signal gives -2, so a rule that fires twice never matches an expected index.
    return start.count() <= 1 ? fired : -2;
}

} // namespace

// Needed so QVector<int> can serve as a QTest data column.
Q_DECLARE_METATYPE(QVector<int>)

class TstOscTrigger : public QObject
{
    Q_OBJECT

private slots:
    void levelRules_data();
    void levelRules();
    void conditionalRules_data();
    void conditionalRules();
    void handOverChecksTheConfiguration_data();
    void handOverChecksTheConfiguration();
    void captureWindow_data();
    void captureWindow();
    void levelRearmsAtOnceConditionalOneRoundLater();
    void singleCaptureFinishesTheSeries();
    void sizeLimitCountsEveryFileAcrossRecordings();
    void durationLimitFromRecordStart();
    void clockStepDuringWindow();
    void stopDuringWindowWritesNothing();
    void stopWhileTheWriterHasTheCapture();
    void captureFileContent();
    void descriptionFileName_data();
    void descriptionFileName();
    void sameMillisecondGivesTwoFiles();
    void watcherNeverSeesPartialFile();
    void failedWriteReturnsToWaiting();
};

void TstOscTrigger::levelRules_data()
{
    QTest::addColumn<int>("digital");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QVector<int>>("series");   // A values, or D words when digital
    QTest::addColumn<int>("fired");

    using V = QVector<int>;
    // Types 0, 1 and 2 are falling, rising and both. Starting at the low threshold 5 and falling
    // to 4 does not fire; the value must come from above it.
    QTest::newRow("falling from the threshold") << 0 << 0 << 0 << 5.0 << 0.0 << V{6, 5, 4} << -1;
    QTest::newRow("falling across") << 0 << 0 << 0 << 5.0 << 0.0 << V{7, 6, 4} << 2;
    QTest::newRow("rising to the threshold") << 0 << 0 << 1 << 0.0 << 5.0 << V{4, 5, 6} << -1;
    QTest::newRow("rising across") << 0 << 0 << 1 << 0.0 << 5.0 << V{5, 4, 6} << 2;
    QTest::newRow("rising ignores a fall") << 0 << 0 << 1 << 0.0 << 5.0 << V{9, 1, 1} << -1;
    QTest::newRow("both, equal thresholds, down") << 0 << 0 << 2 << 5.0 << 5.0 << V{6, 4} << 1;
    QTest::newRow("both, equal thresholds, up") << 0 << 0 << 2 << 5.0 << 5.0 << V{4, 6} << 1;
    QTest::newRow("type 7 acts as both") << 0 << 0 << 7 << 2.0 << 8.0 << V{5, 1} << 1;
    QTest::newRow("negative values") << 0 << 0 << 0 << -5.0 << 0.0 << V{-2, -3, -9} << 2;
    // The failed round is skipped, and the 4 stays the reference, so 4 to 6 fires at index 2.
    QTest::newRow("failed round not evaluated") << 0 << 0 << 1 << 0.0 << 5.0 << V{4, Failed, 6} << 2;
    // After the failed rounds the reference is 0, so the 9 at index 4 rises across 5.
    QTest::newRow("fill zero completes a rise")
        << 0 << 0 << 1 << 0.0 << 5.0 << V{9, Failed, Failed, Failed, 9} << 4;
    QTest::newRow("digital rising bit 3") << 1 << 3 << 1 << 0.0 << 0.0 << V{0x0, 0x0, 0x8} << 2;
    QTest::newRow("digital falling bit 3") << 1 << 3 << 0 << 0.0 << 0.0 << V{0x8, 0x0} << 1;
    QTest::newRow("digital both bit 0") << 1 << 0 << 2 << 0.0 << 0.0 << V{0x1, 0x1, 0x0} << 2;
    QTest::newRow("digital rising ignores a fall") << 1 << 3 << 1 << 0.0 << 0.0 << V{0x8, 0x0} << -1;
    // D's mask covers bits 0 to 3, so bit 5 is never seen even though 0x20 sets it.
    QTest::newRow("bit outside the mask") << 1 << 5 << 2 << 0.0 << 0.0 << V{0x0, 0x20, 0x0} << -1;
    // The failed rounds are not treated as a cleared bit 3, so the 0x8 that follows is no rising
    // edge.
    QTest::newRow("fill value is no bit") << 1 << 3 << 1 << 0.0 << 0.0 << V{0x8, Failed, Failed, Failed, 0x8}
                                          << -1;
    QTest::newRow("digital flag 2 never fires") << 2 << 3 << 2 << 0.0 << 0.0 << V{0x0, 0x8, 0x0} << -1;
}

void TstOscTrigger::levelRules()
{
    QFETCH(int, digital);
    QFETCH(int, bit);
    QFETCH(int, type);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QVector<int>, series);
    QFETCH(int, fired);

    Rig rig;
    OscTriggerConfig c = level(type, low, high);
    c.signalAIsDigital = digital;
    c.signalABit = bit;
    if (digital)
        c.signalAColumn = ColD;
    QVERIFY(rig.dev->setTriggerConfig(c));
    QVector<int> a = series, d = series;
    // For a digital rule the series drives D alone. A is zeroed but keeps Failed, because feed
    // looks only at a for a failed round.
    if (digital) {
        for (int &v : a)
            v = v == Failed ? Failed : 0;
    }
    QCOMPARE(firstFiring(rig, a, {}, digital ? d : QVector<int>()), fired);
}

void TstOscTrigger::conditionalRules_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QVector<double>>("signalA");   // digital, type, low, high
    QTest::addColumn<QVector<double>>("signalB");
    QTest::addColumn<QVector<int>>("a");
    QTest::addColumn<QVector<int>>("b");
    QTest::addColumn<QVector<int>>("d");   // digital A is bit 3 of D, digital B bit 2
    QTest::addColumn<int>("fired");

    using V = QVector<int>;
    using S = QVector<double>;
    // Each S holds digital flag, type, low and high. "never" asks A or B to rise above 1000, which
    // no series reaches.
    const S fallA10{0, 0, 10, 0}, riseB50{0, 1, 0, 50}, never{0, 1, 0, 1000};
    // Condition 0 is AND. A falls below 10 at 1 and stays there, and B rises above 50 at 3, so it
    // fires at 3.
    QTest::newRow("and waits for both") << 0 << fallA10 << riseB50 << V{12, 8, 8, 8} << V{40, 40, 40, 55} << V{}
                                        << 3;
    // A is back above 10 when B crosses at 2, so AND does not fire.
    QTest::newRow("and, crossings apart") << 0 << fallA10 << riseB50 << V{12, 8, 12, 12} << V{40, 40, 55, 55}
                                          << V{} << -1;
    QTest::newRow("or on A") << 1 << fallA10 << riseB50 << V{12, 12, 8} << V{40, 40, 40} << V{} << 2;
    QTest::newRow("or on B") << 1 << fallA10 << riseB50 << V{12, 12, 12} << V{40, 55, 40} << V{} << 1;
    QTest::newRow("condition 2 acts as or") << 2 << fallA10 << riseB50 << V{12, 8} << V{40, 40} << V{} << 1;
    // Reaching the low threshold 2 is not a fall; going below it at index 2 is.
    QTest::newRow("threshold value does not count")
        << 1 << S{0, 0, 2, 0} << never << V{3, 2, 1} << V{0, 0, 0} << V{} << 2;
    // Starting above 10 does not fire. A must drop to 9 and rise to 11 again, at index 4.
    QTest::newRow("preloaded beyond, crosses again")
        << 1 << S{0, 1, 0, 10} << never << V{12, 13, 14, 9, 11} << V{} << V{} << 4;
    QTest::newRow("both preloaded above falls below")
        << 1 << S{0, 2, 2, 8} << never << V{9, 1} << V{} << V{} << 1;
    QTest::newRow("both jumps across the band") << 1 << S{0, 2, 2, 8} << never << V{5, 5, 9} << V{} << V{} << 2;
    QTest::newRow("crossing before the first evaluation")
        << 0 << fallA10 << riseB50 << V{12, 8} << V{40, 55} << V{} << 1;
    // At low = high = 5, a series starting at 5 does not fire on either the rise to 6 or the fall
    // to 4.
    QTest::newRow("both, equal thresholds keep the preload")
        << 1 << S{0, 2, 5, 5} << never << V{5, 6, 4, 6} << V{} << V{} << -1;
    QTest::newRow("digital edge and analog condition")
        << 0 << S{1, 1, 0, 0} << riseB50 << V{} << V{40, 60, 60, 60} << V{0, 0, 0, 8} << 3;
    // B crosses at 2 after bit 3 of D went back to 0, so there is no firing.
    QTest::newRow("digital edge without analog condition")
        << 0 << S{1, 1, 0, 0} << riseB50 << V{} << V{40, 40, 60, 60} << V{0, 8, 0, 0} << -1;
    // Bit 3 rises at 1 and bit 2 at 2 (0x8 then 0xC). Two digital edges count only in the same
    // round, as the next row shows.
    QTest::newRow("two digital edges apart")
        << 0 << S{1, 1, 0, 0} << S{1, 1, 0, 0} << V{} << V{} << V{0, 8, 12} << -1;
    QTest::newRow("two digital edges together")
        << 0 << S{1, 1, 0, 0} << S{1, 1, 0, 0} << V{} << V{} << V{0, 0, 12} << 2;
    QTest::newRow("or, digital edge alone") << 1 << S{1, 0, 0, 0} << never << V{} << V{} << V{8, 8, 0} << 2;
    QTest::newRow("or, A form 2 never fires") << 1 << S{2, 0, 10, 0} << riseB50 << V{12, 12} << V{40, 55} << V{}
                                              << -1;
    QTest::newRow("or, B form 2 never fires") << 1 << fallA10 << S{2, 1, 0, 50} << V{12, 8} << V{40, 40} << V{}
                                              << -1;
    QTest::newRow("and, type 7 acts as both")
        << 0 << S{0, 7, 2, 8} << S{0, 7, 2, 8} << V{5, 9} << V{5, 1} << V{} << 1;
}

void TstOscTrigger::conditionalRules()
{
    QFETCH(int, condition);
    QFETCH(QVector<double>, signalA);
    QFETCH(QVector<double>, signalB);
    QFETCH(QVector<int>, a);
    QFETCH(QVector<int>, b);
    QFETCH(QVector<int>, d);
    QFETCH(int, fired);

    Rig rig;
    OscTriggerConfig c;
    c.triggerKind = 2;
    c.triggerCondition = condition;
    c.afterTimeMs = 100000;
    c.signalAIsDigital = int(signalA[0]);
    c.signalAColumn = c.signalAIsDigital == 1 ? ColD : ColA;
    c.signalABit = 3;
    c.triggerTypeA = int(signalA[1]);
    c.lowA = signalA[2];
    c.highA = signalA[3];
    c.signalBIsDigital = int(signalB[0]);
    c.signalBColumn = c.signalBIsDigital == 1 ? ColD : ColB;
    c.signalBBit = 2;
    c.triggerTypeB = int(signalB[1]);
    c.lowB = signalB[2];
    c.highB = signalB[3];
    QVERIFY(rig.dev->setTriggerConfig(c));
    // A is padded with zeros to the longest series so that firstFiring feeds every round. B and d
    // read as 0 past their ends.
    const int n = qMax(a.size(), qMax(b.size(), d.size()));
    a.resize(n);
    QCOMPARE(firstFiring(rig, a, b, d), fired);
}

void TstOscTrigger::handOverChecksTheConfiguration_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("columnA");
    QTest::addColumn<int>("bitA");
    QTest::addColumn<int>("columnB");
    QTest::addColumn<bool>("accepted");

    // A level rule does not check column B, so 99 passes.
    QTest::newRow("level") << 1 << ColA << 0 << 99 << true;
    QTest::newRow("no trigger") << 0 << ColA << 0 << ColB << false;
    QTest::newRow("kind 3") << 3 << ColA << 0 << ColB << false;
    // Column 0 holds the time, and 6 is past the five signals. A digital bit must lie in 0 to 15.
    QTest::newRow("time column") << 1 << 0 << 0 << ColB << false;
    QTest::newRow("past the store") << 1 << 6 << 0 << ColB << false;
    QTest::newRow("bit 16") << 1 << ColD << 16 << ColB << false;
    QTest::newRow("bit -1") << 1 << ColD << -1 << ColB << false;
    QTest::newRow("conditional") << 2 << ColA << 0 << ColE << true;
    QTest::newRow("conditional, B past the store") << 2 << ColA << 0 << 6 << false;
}

void TstOscTrigger::handOverChecksTheConfiguration()
{
    QFETCH(int, kind);
    QFETCH(int, columnA);
    QFETCH(int, bitA);
    QFETCH(int, columnB);
    QFETCH(bool, accepted);

    Rig rig;
    OscTriggerConfig c = level(2, 5, 5);
    c.triggerKind = kind;
    c.triggerCondition = 1;
    c.signalAColumn = columnA;
    c.signalAIsDigital = columnA == ColD ? 1 : 0;
    c.signalABit = bitA;
    c.signalBColumn = columnB;
    // Record start clears the store first; the check still knows its columns.
    rig.dev->vxOscClearData();
    rig.dev->resizebuffer();
    QCOMPARE(rig.dev->setTriggerConfig(c), accepted);
    // A rejected configuration leaves the trigger not waiting and its kind at 0.
    QCOMPARE(rig.dev->triggerState().triggerWaiting, accepted);
    QCOMPARE(rig.dev->triggerConfig().triggerKind, accepted ? kind : 0);
    // Each accepted rule fires on this series: A and B go 0 to 9 across 5, and bit 3 of D rises.
    QCOMPARE(firstFiring(rig, {0, 9, 0, 9}, {0, 9, 0, 9}, {0, 8, 0, 8}) >= 0, accepted);
}

void TstOscTrigger::captureWindow_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("fireAt");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Firing at 100 with 2000 ms before at 250 ms gives 100 - 8 = 92. 3000 ms after gives 100 + 12
    // = 112.
    QTest::newRow("before and after") << 250 << 2000 << 3000 << 250 << 100 << 92 << 112;
    // The before part still counts intervals (92), but the after part runs on the clock. 3000 ms
    // at 500 ms rounds is 6 rounds, ending at 106.
    QTest::newRow("slow rounds") << 250 << 2000 << 3000 << 500 << 100 << 92 << 106;
    QTest::newRow("after 0 ends on the next round") << 250 << 0 << 0 << 250 << 10 << 10 << 11;
    // 3 - 600 is clamped to the first sample, 0. The 200 ms after gives 3 + 2 = 5.
    QTest::newRow("before longer than the recording") << 100 << 60000 << 200 << 100 << 3 << 0 << 5;
    // 1000 / 300 truncates to 3, so 20 - 3 = 17. The 100 ms after ends on the next round, 21.
    QTest::newRow("truncating division") << 300 << 1000 << 100 << 300 << 20 << 17 << 21;
    // Before 100 / 10 = 10 rounds gives 30 - 10 = 20. After 20 ms at 10 ms steps gives 32.
    QTest::newRow("interval 0 counts as 10 ms") << 0 << 100 << 20 << 10 << 30 << 20 << 32;
}

void TstOscTrigger::captureWindow()
{
    QFETCH(int, interval);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, stepMs);
    QFETCH(int, fireAt);
    QFETCH(int, first);
    QFETCH(int, last);

    Rig rig{ulong(interval)};
    OscTriggerConfig c = level(1, 0, 5, after);
    c.beforeTimeMs = before;
    QVERIFY(rig.dev->setTriggerConfig(c));
    QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
    // Three extra rounds make sure the window has closed before the checks.
    for (int i = 0; i <= last + 3; ++i)
        rig.feed(i >= fireAt ? 9 : 0, 0, 0, 0, 0, stepMs);
    QCOMPARE(stop.count(), 1);
    const OscTriggerState st = rig.dev->triggerState();
    QCOMPARE(st.captureStartIndex, first);
    QCOMPARE(st.captureEndIndex, last);
    const QStringList files = captureFiles(rig.folder());
    QCOMPARE(files.size(), 1);
    const QStringList rows = recordLines(fileLines(rig.folder() + "/" + files.first()));
    QCOMPARE(rows.size(), last - first + 1);
    // Each record row starts with its sample's time text and the unit number 1.
    QVERIFY(rows.first().startsWith(rig.dev->timeText(first) + ";1;"));
    QVERIFY(rows.last().startsWith(rig.dev->timeText(last) + ";1;"));
}

void TstOscTrigger::levelRearmsAtOnceConditionalOneRoundLater()
{
    for (int kind : {1, 2}) {
        Rig rig;
        // The after time of 0 closes each capture on the round after its firing.
        OscTriggerConfig c = level(1, 0, 5, 0);
        c.triggerKind = kind;
        // For kind 2, B's rule of rising above 1000 never holds, so the OR depends on A alone.
        c.triggerCondition = 1;
        c.signalBColumn = ColB;
        c.triggerTypeB = 1;
        c.highB = 1000;
        // Capture kind 2 is limited by duration; the large limit keeps the series going.
        c.captureKind = 2;
        c.maxTotalDurationMs = 1000000;
        QVERIFY(rig.dev->setTriggerConfig(c));
        QSignalSpy start(rig.dev.get(), &OscUnitDev::vxOscTriggerStart);
        // Fires at 1, the capture ends at 2, and 3 rises again: the level
        // trigger fires there; the conditional one only takes its reference.
        for (int v : {0, 9, 0, 9})
            rig.feed(v);
        QCOMPARE(captureFiles(rig.folder()).size(), 1);
        QCOMPARE(start.count(), kind == 1 ? 2 : 1);
        if (kind == 2) {
            rig.feed(0);
            rig.feed(9);
            QCOMPARE(start.count(), 2);
            // The second firing takes its time from the wall time of sample 5, the round that
            // rose.
            QCOMPARE(rig.dev->triggerState().triggerTime.toMSecsSinceEpoch(), rig.dev->samplesRange(5, 1).wallMs(0));
        }
    }
}

void TstOscTrigger::singleCaptureFinishesTheSeries()
{
    Rig rig;
    // The default capture kind stops after one capture, so the later rises start nothing.
    QVERIFY(rig.dev->setTriggerConfig(level(1, 0, 5, 0)));
    QSignalSpy start(rig.dev.get(), &OscUnitDev::vxOscTriggerStart);
    QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
    for (int i = 0; i < 5; ++i) {
        rig.feed(0);
        rig.feed(9);
    }
    QCOMPARE(start.count(), 1);
    QCOMPARE(stop.count(), 1);
    QCOMPARE(captureFiles(rig.folder()).size(), 1);
    const OscTriggerState st = rig.dev->triggerState();
    QVERIFY(!st.triggerWaiting && !st.triggerRunning);
}

void TstOscTrigger::sizeLimitCountsEveryFileAcrossRecordings()
{
    Rig rig;
    OscTriggerConfig c = level(1, 0, 5, 0);
    // Capture kind 1 is limited by total bytes. The first limit is large enough never to stop.
    c.captureKind = 1;
    c.maxTotalBytes = 1e12;
    QVERIFY(rig.dev->setTriggerConfig(c));
    rig.feed(0);
    rig.feed(9);
    rig.feed(0);
    const qint64 one = rig.dev->triggerState().totalCaptureBytes;
    QVERIFY(one > 0);
    // totalCaptureBytes equals the size of the written file.
    QCOMPARE(one, QFileInfo(rig.folder() + rig.dev->triggerState().triggerFileName).size());

    // The next recording starts from this count; equal to the limit goes on.
    c.maxTotalBytes = double(3 * one);
    QVERIFY(rig.dev->setTriggerConfig(c));
    QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
    rig.feed(0);
    for (int capture = 1; capture <= 3; ++capture) {
        rig.feed(9);
        rig.feed(0);
        QCOMPARE(stop.count(), capture);
        // From one: after capture 1 the total is 2·one, after capture 2 it is 3·one, equal to the
        // limit, so it goes on. After capture 3 it is 4·one, so it stops.
        QCOMPARE(rig.dev->triggerState().triggerWaiting, capture < 3);
    }
    rig.feed(9);
    rig.feed(0);
    // Once stopped, the last rise starts no capture, so there are 4 files in all.
    QCOMPARE(stop.count(), 3);
    QCOMPARE(captureFiles(rig.folder()).size(), 4);
    QCOMPARE(rig.dev->triggerState().totalCaptureBytes, 4 * one);
}

void TstOscTrigger::durationLimitFromRecordStart()
{
    Rig rig;
    OscTriggerConfig c = level(1, 0, 5, 0);
    c.captureKind = 2;
    c.maxTotalDurationMs = 1000;
    QVERIFY(rig.dev->setTriggerConfig(c));
    QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
    // Capture k ends 200 k ms after the start: the fifth reaches 1000 ms.
    for (int i = 0; i < 10; ++i) {
        rig.feed(0);
        rig.feed(9);
    }
    // At the duration limit, equality stops, unlike the byte limit, where equality goes on.
    QCOMPARE(captureFiles(rig.folder()).size(), 5);
    QCOMPARE(stop.count(), 5);
    QVERIFY(!rig.dev->triggerState().triggerWaiting);
}

void TstOscTrigger::clockStepDuringWindow()
{
    for (qint64 jump : {qint64(3600000), qint64(-3600000)}) {
        Rig rig;
        OscTriggerConfig c = level(1, 0, 5, 1000);
        c.beforeTimeMs = 200;
        QVERIFY(rig.dev->setTriggerConfig(c));
        QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
        rig.feed(0);
        rig.feed(0);
        // With 200 ms before at 100 ms, the window starts at 2 - 2 = 0.
        rig.feed(9);   // fires at 2
        const QDateTime fired = rig.dev->triggerState().triggerTime;
        // Only the wall clock jumps, by an hour either way.
        rig.wall += jump;
        for (int i = 0; i < 20 && stop.isEmpty(); ++i)
            rig.feed(9);
        QCOMPARE(stop.count(), 1);
        const OscTriggerState st = rig.dev->triggerState();
        QCOMPARE(st.captureStartIndex, 0);
        // The 1000 ms after is 10 rounds on the monotonic clock, so the window ends at 12 whatever
        // the jump.
        QCOMPARE(st.captureEndIndex, 12);
        // The file keeps the wall-clock firing time in its name.
        QCOMPARE(st.triggerFileName, OscTriggerCapture::fileNameFor(fired));
        QCOMPARE(recordLines(fileLines(rig.folder() + st.triggerFileName)).size(), 13);
    }
}

void TstOscTrigger::stopDuringWindowWritesNothing()
{
    Rig rig;
    // Both directions at 5 with 300 ms after, so the window is still open when the stop comes.
    QVERIFY(rig.dev->setTriggerConfig(level(2, 5, 5, 300)));
    QSignalSpy start(rig.dev.get(), &OscUnitDev::vxOscTriggerStart);
    QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
    rig.feed(0);
    rig.feed(9);
    QCOMPARE(start.count(), 1);
    rig.dev->stopTrigger();
    for (int i = 0; i < 10; ++i)
        rig.feed(i % 2 ? 9 : 0);
    QCOMPARE(start.count(), 1);
    QCOMPARE(stop.count(), 0);
    QVERIFY(captureFiles(rig.folder()).isEmpty());
    const OscTriggerState st = rig.dev->triggerState();
    QVERIFY(!st.triggerWaiting && !st.triggerRunning);
    // The stop drops the rule, so later crossings start nothing.
    QCOMPARE(rig.dev->triggerConfig().triggerKind, 0);
}

void TstOscTrigger::stopWhileTheWriterHasTheCapture()
{
    // The pass that ends a window only hands it to the writer thread; a stop
    // right after it leaves things as they stand when the stop returns.
    for (int round = 0; round < 20; ++round) {
        Rig rig;
        QVERIFY(rig.dev->setTriggerConfig(level(2, 5, 5, 300)));
        QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
        // Firing at 200 with 300 ms after ends the window on the fourth round, at 203.
        for (int i = 0; i < 200; ++i)
            rig.feed(0);
        rig.feed(9);
        for (int i = 0; i < 2; ++i)
            rig.feed(9);
        // Calling processSample directly skips waitForTriggerWrites, so the writer may still hold
        // the capture when stopTrigger runs. Twenty rounds give both orders a chance.
        rig.dev->processSample(words({9, 0, 0, 0, 0}), true);   // ends the window
        rig.dev->stopTrigger();
        const int stopsAtStop = stop.count();
        const QStringList filesAtStop = captureFiles(rig.folder());
        rig.dev->waitForTriggerWrites();
        QCOMPARE(stop.count(), stopsAtStop);
        QCOMPARE(captureFiles(rig.folder()), filesAtStop);
        // Each stop signal came with its file, and a capture caught by the stop was neither
        // written nor reported.
        QCOMPARE(filesAtStop.size(), stopsAtStop);
        QVERIFY(!rig.dev->triggerState().triggerWaiting);
    }
}

void TstOscTrigger::captureFileContent()
{
    Rig rig;
    // The semicolon of the second comment is dropped in the file, as the expected lines show.
    rig.dev->setTriggerComments({"first comment", "second; comment"});
    OscTriggerConfig c = level(1, 0, 5, 100);
    // 100 ms before at 100 ms rounds gives a window starting at sample 1.
    c.beforeTimeMs = 100;
    QVERIFY(rig.dev->setTriggerConfig(c));
    const QString day = QDateTime::fromMSecsSinceEpoch(rig.wall).date().toString("M/d/yyyy");
    rig.feed(0, 0, 0, 0, 0);
    rig.feed(1, -7, 0x9, 3, 0xF019);        // E register 25 * 10^-2
    rig.feed(9, 12345, 0x6, 1, 0x8000 | 0x3800 | 0x64);   // fires; E register 100 * 10^7
    rig.feed(Failed);   // not evaluated: the window ends on the next good round
    rig.feed(9, 12345, 0x6, 1, 0x8000 | 0x3800 | 0x64);
    const OscTriggerState st = rig.dev->triggerState();
    // The name holds the wall time of the firing round: 14:03:07.045 plus 2 · 100 ms gives 245.
    QCOMPARE(st.triggerFileName, QString("/TRIGGER_2018_5_21  14_03_07_245.rec"));
    const QStringList lines = fileLines(rig.folder() + st.triggerFileName);
    // D shows the bits of mask 15 from bit 3 down, H for set and L for clear, with '-' elsewhere:
    // 0x9 gives HLLH. M shows as "F:" with its number.
    const QStringList expected{
        day,
        "1;VKC;VKC 4.0kW;4.01;drive.csv;",
        "Time ;Unit 1;A;B;D;M;E;",
        rig.dev->timeText(1) + ";1;1;-7;------------HLLH;F:3;0,25;",
        rig.dev->timeText(2) + ";1;9;12345;------------LHHL;F:1;1e+09;",
        rig.dev->timeText(3) + ";1;9;12345;------------LHHL;F:1;1e+09;",
        rig.dev->timeText(4) + ";1;9;12345;------------LHHL;F:1;1e+09;",
        "[COMMENT]",
        "first comment",
        "second comment",
    };
    QCOMPARE(lines, expected);
}

void TstOscTrigger::descriptionFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("slashes") << "C:/app/csv_file/drive.csv" << "drive.csv";
    QTest::newRow("backslashes") << "C:\\app\\csv_file\\drive.csv" << "drive.csv";
    // The name is the text after the last slash or backslash: empty when the path ends with one,
    // and the whole path when there is none.
    QTest::newRow("ends with the separator") << "C:/app/" << "";
    QTest::newRow("no separator") << "drive.csv" << "drive.csv";
}

void TstOscTrigger::descriptionFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(OscTriggerCapture::descriptionFileName(path), name);
}

void TstOscTrigger::sameMillisecondGivesTwoFiles()
{
    Rig rig;
    OscTriggerConfig c = level(1, 0, 5, 0);
    c.captureKind = 2;
    c.maxTotalDurationMs = 1000000;
    QVERIFY(rig.dev->setTriggerConfig(c));
    for (int i = 0; i < 3; ++i) {
        // A step of 0 keeps the wall clock still, while mono is moved by hand so each window
        // closes on the next round.
        rig.feed(0, 0, 0, 0, 0, 0);   // the wall clock stands still
        rig.mono += 100;
        rig.feed(i + 6, 0, 0, 0, 0, 0);
        rig.mono += 100;
    }
    rig.feed(0);
    // The last feed moved the wall clock on by 100 ms, so wall - 100 is the standing time. mid(1)
    // drops the leading slash.
    const QString base = OscTriggerCapture::fileNameFor(QDateTime::fromMSecsSinceEpoch(rig.wall - 100)).mid(1);
    QStringList names = captureFiles(rig.folder());
    QCOMPARE(names.size(), 3);
    QVERIFY(names.contains(base));
    // Later captures in the same millisecond get "_2" and "_3" before the extension.
    QVERIFY(names.contains(QString(base).replace(".rec", "_2.rec")));
    QVERIFY(names.contains(QString(base).replace(".rec", "_3.rec")));
    // Each capture holds its own rows only.
    for (const QString &name : names)
        QCOMPARE(recordLines(fileLines(rig.folder() + "/" + name)).size(), 2);
}

void TstOscTrigger::watcherNeverSeesPartialFile()
{
    Rig rig;
    // A wide window with long comments makes every file span many writes.
    QStringList comments;
    // 2000 long lines make every file large enough to take many writes. "last" marks a complete
    // file.
    for (int i = 0; i < 2000; ++i)
        comments << QString("comment line %1 ").arg(i).repeated(4);
    comments << "last";
    rig.dev->setTriggerComments(comments);
    OscTriggerConfig c = level(1, 0, 5, 0);
    c.beforeTimeMs = 100000;
    c.captureKind = 2;
    c.maxTotalDurationMs = 100000000;
    QVERIFY(rig.dev->setTriggerConfig(c));

    std::atomic<bool> done{false};
    std::atomic<int> partial{0}, seen{0};
    const QString folder = rig.folder();
    // Polls the folder on its own thread while the main thread records. A listed file missing its
    // "last" line counts as partial.
    std::thread watcher([&] {
        while (!done) {
            for (const QString &name : captureFiles(folder)) {
                const QStringList lines = fileLines(folder + "/" + name);
                if (lines.isEmpty())
                    continue;   // renamed away between listing and reading
                ++seen;
                if (lines.last() != "last")
                    ++partial;
            }
        }
    });
    for (int i = 0; i < 40; ++i) {
        rig.feed(0);
        rig.feed(9);
    }
    done = true;
    watcher.join();
    // Forty rises, but the last has no later round to close its window, so 39 files.
    QCOMPARE(captureFiles(folder).size(), 39);
    QVERIFY(seen > 0);
    QCOMPARE(partial.load(), 0);
}

void TstOscTrigger::failedWriteReturnsToWaiting()
{
    Rig rig;
    // A plain file at the trigger folder's path keeps the capture file from being opened.
    QFile blocker(rig.folder());   // a file where the folder belongs
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(rig.dev->setTriggerConfig(level(1, 0, 5, 0)));
    QSignalSpy stop(rig.dev.get(), &OscUnitDev::vxOscTriggerStop);
    LogCapture log;
    rig.feed(0);
    rig.feed(9);
    rig.feed(0);
    // The stop signal is still sent once, and one warning is logged.
    QCOMPARE(stop.count(), 1);
    QCOMPARE(log.warnings.filter("trigger file cannot be opened").size(), 1);
    const OscTriggerState st = rig.dev->triggerState();
    // Even a single capture waits again; nothing was counted.
    QVERIFY(st.triggerWaiting && !st.triggerRunning);
    QCOMPARE(st.totalCaptureBytes, qint64(0));
    // The blocking file is left as it was.
    QVERIFY(QFileInfo(rig.folder()).isFile());
}

QTEST_GUILESS_MAIN(TstOscTrigger)
#include "tst_osctrigger.moc"
