// Trigger engine: firing rules of the level and conditional triggers and the
// running phase that closes a capture window on the monotonic clock.
#include "OscTrigger.h"

#include "OscUnitDev.h"

namespace OscTrigger {

namespace {

enum Type { Falling = 0, Rising = 1 };   // any other value: both

// Column 0 holds the time key, so a signal column runs from 1 to columnCount - 1; for a store of 5
// columns that is 1..4. The bit range is checked only when digital is 1, so an analog signal
// passes with any bit value.
bool columnFits(int column, int digital, int bit, int columnCount)
{
    return column >= 1 && column < columnCount && (digital != 1 || (bit >= 0 && bit <= 15));
}

double analogValue(const OscSamples &samples, int column, int i)
{
    // A bit text or anything else that is no number reads as 0.0.
    return samples.value(column, i).toDouble();
}

// A band from low to high: falling means the value is now below low while the reference was above
// low, and rising means it is now above high while the reference was below high. With low 10, high
// 20, ref 25 and x 5, falling is true and rising is false.
bool analogCrossed(int type, double x, double ref, double low, double high)
{
    const bool falling = x < low && ref > low;
    const bool rising = x > high && ref < high;
    return type == Falling ? falling : type == Rising ? rising : (rising || falling);
}

// bitChar returns 0 for a missing bit or a zero-filled sample, and 0 matches neither 'H' nor 'L',
// so no edge is seen next to such a sample.
bool digitalEdge(int type, char now, char prev)
{
    const bool rising = now == 'H' && prev == 'L';
    const bool falling = now == 'L' && prev == 'H';
    return type == Falling ? falling : type == Rising ? rising : (rising || falling);
}

// One signal of a conditional trigger: its remembered value follows the
// signal on the near side of its threshold; then its condition is tested.
struct Signal
{
    // ref points into the trigger state, so the remembered value of each signal lasts from one
    // step to the next.
    int column, digital, bit, type;
    double low, high;
    double *ref;

    // Only analog signals keep a reference. A falling signal remembers values above low, a rising
    // one values below high, and a both-edges one values inside the band. With low 10, samples 15
    // and then 8 leave ref at 15, because 8 is not above 10; holds then sees 8 < 10 with 15 > 10
    // and reports a crossing.
    void update(const OscSamples &s, int last)
    {
        if (digital != 0)
            return;
        const double x = analogValue(s, column, last);
        const bool near = type == Falling ? x > low : type == Rising ? x < high : (x > low && x < high);
        if (near)
            *ref = x;
    }
    // A digital signal compares its newest two samples. An analog signal compares the newest value
    // with the remembered reference instead of the previous sample, so samples that stay on the
    // far side of the band in between do not hide a crossing.
    bool holds(const OscSamples &s, int last) const
    {
        if (digital == 1)
            return last >= 1 && digitalEdge(type, bitChar(s, column, last, bit), bitChar(s, column, last - 1, bit));
        return analogCrossed(type, analogValue(s, column, last), *ref, low, high);
    }
};

// The level trigger compares the newest sample with the one before it, so it needs at least two
// samples. A signalAIsDigital other than 0 or 1 never fires.
bool levelFires(const OscTriggerConfig &c, const OscSamples &s, int last)
{
    if (last < 1)
        return false;
    if (c.signalAIsDigital == 0)
        return analogCrossed(c.triggerTypeA, analogValue(s, c.signalAColumn, last),
                             analogValue(s, c.signalAColumn, last - 1), c.lowA, c.highA);
    if (c.signalAIsDigital == 1)
        return digitalEdge(c.triggerTypeA, bitChar(s, c.signalAColumn, last, c.signalABit),
                           bitChar(s, c.signalAColumn, last - 1, c.signalABit));
    return false;
}

// A's reference is updated before B's digital value is checked, so an invalid B still moves A's
// reference. triggerCondition 0 needs both signals; any other value needs either, and B is not
// tested once A decides the result.
bool conditionalFires(const OscTriggerConfig &c, OscTriggerState &st, const OscSamples &s, int last)
{
    Signal a{c.signalAColumn, c.signalAIsDigital, c.signalABit, c.triggerTypeA, c.lowA, c.highA, &st.referenceValueA};
    Signal b{c.signalBColumn, c.signalBIsDigital, c.signalBBit, c.triggerTypeB, c.lowB, c.highB, &st.referenceValueB};
    if (a.digital != 0 && a.digital != 1)
        return false;
    a.update(s, last);
    if (b.digital != 0 && b.digital != 1)
        return false;
    b.update(s, last);
    if (c.triggerCondition == 0)
        return a.holds(s, last) && b.holds(s, last);
    return a.holds(s, last) || b.holds(s, last);
}

} // namespace

// Kind 1 is the level trigger and uses only signal A; kind 2, the conditional trigger, also needs
// signal B to fit.
bool fits(const OscTriggerConfig &c, int columnCount)
{
    if (c.triggerKind != 1 && c.triggerKind != 2)
        return false;
    if (!columnFits(c.signalAColumn, c.signalAIsDigital, c.signalABit, columnCount))
        return false;
    return c.triggerKind == 1 || columnFits(c.signalBColumn, c.signalBIsDigital, c.signalBBit, columnCount);
}

// The column and bit are checked before the sample is read, but i itself must be a valid index.
char bitChar(const OscSamples &samples, int column, int i, int bit)
{
    if (column < 1 || column >= samples.columnCount() || bit < 0 || bit > 15 || samples.isZeroFilled(i))
        return 0;
    const OscWordFormat f = samples.format(column);
    if (f.kind != OscWordFormat::BitText || !(f.mask & (1u << bit)))
        return 0;
    return samples.word(column, i) & (1u << bit) ? 'H' : 'L';
}

// While waiting, the step tests the firing rule on the newest sample. While running, it waits
// until afterTimeMs have passed on the monotonic clock since the firing, then extends the window
// back by beforeTimeMs' worth of samples.
Outcome step(const OscTriggerConfig &c, OscTriggerState &st, const OscSamples &s, qint64 wallMs, qint64 monoMs,
             qint64 intervalMs)
{
    const int last = s.size() - 1;
    if (last < 0 || (c.triggerKind != 1 && c.triggerKind != 2))
        return Nothing;
    // Only the column ranges are checked here, not the bits; a bad bit makes bitChar return 0, so
    // no edge is seen.
    if (c.signalAColumn < 1 || c.signalAColumn >= s.columnCount()
        || (c.triggerKind == 2 && (c.signalBColumn < 1 || c.signalBColumn >= s.columnCount())))
        return Nothing;

    if (st.triggerWaiting) {
        const bool fire = c.triggerKind == 1 ? levelFires(c, s, last) : conditionalFires(c, st, s, last);
        if (!fire)
            return Nothing;
        // The wall clock names the firing, while the window is timed with monoMs, so a change of
        // the wall clock does not lengthen or shorten it.
        st.triggerTime = QDateTime::fromMSecsSinceEpoch(wallMs);
        st.triggerMonoMs = monoMs;
        st.triggerWaiting = false;
        st.triggerRunning = true;
        // Both indexes start at the firing sample; the start moves back only when the window
        // closes.
        st.captureStartIndex = st.captureEndIndex = last;
        return Fired;
    }
    if (!st.triggerRunning)
        return Nothing;

    // afterCheckTime is refreshed on every running pass, also while the window is still open.
    st.afterCheckTime = QDateTime::fromMSecsSinceEpoch(wallMs);
    if (monoMs - st.triggerMonoMs < qint64(c.afterTimeMs))
        return Nothing;
    st.captureEndIndex = last;
    // beforeTimeMs is turned into a sample count, with the interval floored at MinIntervalMs and a
    // negative time read as 0. With beforeTimeMs 1000, an interval of 100 and a start index of 50,
    // before is 10 and the start becomes 40; the start never goes below 0.
    const qint64 before = qMax<qint64>(0, c.beforeTimeMs) / qMax<qint64>(intervalMs, OscUnitDev::MinIntervalMs);
    st.captureStartIndex = int(qMax<qint64>(0, qint64(st.captureStartIndex) - before));
    st.triggerArmed = false;
    // Only the conditional trigger blocks rearming.
    st.rearmBlocked = c.triggerKind == 2;
    return CaptureEnded;
}

// captureKind 0 ends the series after one capture. Kind 1 ends it once the bytes written exceed
// maxTotalBytes, strictly. Any other kind ends it once maxTotalDurationMs have passed, with
// equality counting.
bool seriesFinished(const OscTriggerConfig &c, qint64 totalBytes, qint64 elapsedSinceStartMs)
{
    if (c.captureKind == 0)
        return true;
    if (c.captureKind == 1)
        return double(totalBytes) > c.maxTotalBytes;
    return elapsedSinceStartMs >= qint64(c.maxTotalDurationMs);
}

} // namespace OscTrigger
