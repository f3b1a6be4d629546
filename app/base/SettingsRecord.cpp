/*
 * Equality operators for the settings structures, plus the conversion of a signal's Min and Max
 * column texts into a whole-number range. roundedSignalRange parses each text with decimalOrZero,
 * rounds it and clamps it into qint32 with whole, then widens the range when rounding would
 * collapse it.
 */
#include "SettingsRecord.h"

#include <cmath>
#include <limits>

bool AutoConfigRecord::operator==(const AutoConfigRecord &o) const
{
    return rs232Baud == o.rs232Baud && rs232Parity == o.rs232Parity && rs485Baud == o.rs485Baud
        && rs485Parity == o.rs485Parity && rs232Units == o.rs232Units && rs485Units == o.rs485Units
        && startIp == o.startIp && endIp == o.endIp && rs232ports == o.rs232ports && rs485ports == o.rs485ports;
}

bool FavouriteParam::operator==(const FavouriteParam &o) const
{
    return maxText == o.maxText && minText == o.minText && maxValue == o.maxValue && minValue == o.minValue
        && unit == o.unit && name == o.name && autoScale == o.autoScale && selected == o.selected;
}

bool OscUnitEntry::operator==(const OscUnitEntry &o) const
{
    return unitNumber == o.unitNumber && unitInfo1 == o.unitInfo1 && unitInfo7 == o.unitInfo7 && params == o.params;
}

// Favourite groups are compared through FavouriteGroup::operator==, which ignores the set they
// were read as, so two records differing only in that field compare equal.
bool SettingsRecord::operator==(const SettingsRecord &o) const
{
    return language == o.language && numOfRetries == o.numOfRetries && delayBetweenMsgs == o.delayBetweenMsgs
        && continueDespiteComFault == o.continueDespiteComFault && isRetriesChecked == o.isRetriesChecked
        && scannedUnitsInfo == o.scannedUnitsInfo && bgGround == o.bgGround && lineWidth == o.lineWidth
        && graphView == o.graphView && samplingTime == o.samplingTime && timeUnit == o.timeUnit && grid == o.grid
        && autoImportActive == o.autoImportActive && importActive == o.importActive
        && autoScanActive == o.autoScanActive && autoSave == o.autoSave && exportOnlyChanged == o.exportOnlyChanged
        && customerInfo == o.customerInfo && favourites == o.favourites && oscUnits == o.oscUnits
        && lastConfig == o.lastConfig;
}

namespace {

constexpr double kLowest = std::numeric_limits<qint32>::min();
constexpr double kHighest = std::numeric_limits<qint32>::max();

// Accepts a decimal comma by turning it into a point ("1,5" gives 1.5). Empty text, text that is
// no number, and infinity or NaN all give 0.
double decimalOrZero(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Clamps before casting, because casting a double outside the qint32 range is undefined. Both
// bounds are exactly representable as doubles.
qint32 whole(double v)
{
    return static_cast<qint32>(qBound(kLowest, v, kHighest));
}

} // namespace

void roundedSignalRange(const QString &minText, const QString &maxText, qint32 &minValue, qint32 &maxValue)
{
    const double lo = decimalOrZero(minText);
    const double hi = decimalOrZero(maxText);
    minValue = whole(std::round(lo));
    maxValue = whole(std::round(hi));
    // Example: 0.2 and 0.4 both round to 0. Floor and ceil then give 0 and 1.
    if (lo < hi && minValue >= maxValue) {
        minValue = whole(std::floor(lo));
        maxValue = whole(std::ceil(hi));
        // With lo below hi, this can still happen after clamping. If both texts exceed the qint32
        // maximum, both values clamp to it and the minimum becomes maximum-1. If both are below
        // the qint32 minimum, the maximum becomes minimum+1.
        if (minValue >= maxValue) {
            if (maxValue < std::numeric_limits<qint32>::max())
                maxValue = minValue + 1;
            else
                minValue = maxValue - 1;
        }
    }
}
