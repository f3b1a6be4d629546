// The confirmed trigger's conversion into device settings, the number reading
// of the dialogs' fields and the unit identity.
#include "TriggerValue.h"

#include "OscUnitDev.h"

#include <QLocale>

#include <cmath>
#include <limits>

bool TriggerValue::complete() const
{
    // Kind 2 also needs signal B; any other kind watches A only.
    return !unit.isEmpty() && a.signal.row >= 0 && (kind != 2 || b.signal.row >= 0);
}

OscTriggerConfig TriggerValue::config() const
{
    OscTriggerConfig c;
    c.triggerKind = kind;
    // Device columns count from 1: row 0 goes out as column 1.
    c.signalAColumn = a.signal.row + 1;
    c.signalAIsDigital = a.signal.kind;
    c.signalABit = a.signal.bit;
    c.triggerTypeA = a.type;
    c.lowA = a.low;
    c.highA = a.high;
    // For any kind but 2, the B fields and the condition are left as c was built.
    if (kind == 2) {
        c.signalBColumn = b.signal.row + 1;
        c.signalBIsDigital = b.signal.kind;
        c.signalBBit = b.signal.bit;
        c.triggerTypeB = b.type;
        c.lowB = b.low;
        c.highB = b.high;
        c.triggerCondition = condition;
    }
    // Example: 1 min 30 s gives 90000 ms.
    c.beforeTimeMs = beforeMin * 60000 + beforeSec * 1000;
    c.afterTimeMs = afterMin * 60000 + afterSec * 1000;
    c.captureKind = captureKind();
    // Only the limit of the chosen capture kind is set; the other stays 0.
    c.maxTotalBytes = captureKind() == 1 ? maxBytes : 0.0;
    c.maxTotalDurationMs = captureKind() == 2 ? maxDurationMs() : 0;
    return c;
}

namespace TriggerValues {

bool readNumber(const QString &text, double *value)
{
    QString t = text.trimmed();
    // One comma with no point reads as a decimal comma, so "1,5" becomes 1.5; any other text with
    // commas goes to the C locale unchanged.
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool byteLimit(const QString &megabytes, double *bytes)
{
    double mb = 0;
    if (!readNumber(megabytes, &mb) || !(mb > 0))
        return false;
    // Example: "2.5" MB gives 2500000 bytes; 0, negative numbers and unreadable text have already
    // returned false.
    const double b = mb * 1000000.0;
    // The largest double below 2^63 still converts to a 64-bit count.
    if (!(b < 9223372036854775808.0))
        return false;
    *bytes = b;
    return true;
}

bool sameUnit(const QStringList &a, const QStringList &b)
{
    // Field 3 holds the interface; QStringList::value returns an empty string past the end, so a
    // record too short to have one never matches.
    const QString iface = a.value(3);
    if (iface.isEmpty() || iface != b.value(3))
        return false;
    if (iface == QLatin1String("TCPIP"))
        return a.value(7) == b.value(7);
    // Field 0 is compared as a number, so "01" and "1" match, and field 4 is compared as text.
    return a.value(0).toInt() == b.value(0).toInt() && a.value(4) == b.value(4);
}

} // namespace TriggerValues
