#pragma once

// One confirmed trigger: the unit by identity, per watched signal its row,
// kind and bit, edges, levels, times and capture limit, with the texts its
// comment lines are built from; the signal entries behind the lists.

#include <QString>
#include <QStringList>

struct OscTriggerConfig;

// What stands behind one position of a trigger signal list.
struct TriggerSignalEntry
{
    int row = -1;   // signal row of the unit
    int kind = 0;   // 0 analog, 1 digital
    int bit = 0;    // 0..15 for a digital entry
};

struct TriggerGroupValue
{
    TriggerSignalEntry signal;   // row -1: no signal chosen
    int type = 0;                // 0 falling, 1 rising, 2 both
    double low = 0, high = 0;
    QString signalText, lowText, highText;
};

struct TriggerValue
{
    int kind = 0;        // 1 level, 2 conditional
    int interface = 0;   // 0 RS232, 1 RS485, 2 TCP/IP
    QStringList unit;    // the unit's record; empty when no unit was chosen
    QString modeText, unitText;
    TriggerGroupValue a, b;   // b and the condition for a conditional trigger only
    int condition = 0;        // 0 AND, 1 OR
    QString conditionText;
    int beforeMin = 0, beforeSec = 0, afterMin = 0, afterSec = 0;
    bool multiple = false, bySize = true;
    QString fileSizeText;
    double maxBytes = 0;
    int durationHour = 0, durationMin = 0, durationSec = 0;
    QStringList comments;

    // A unit and every signal the kind watches are chosen.
    bool complete() const;
    int captureKind() const { return multiple ? (bySize ? 1 : 2) : 0; }
    int maxDurationMs() const { return ((durationHour * 60 + durationMin) * 60 + durationSec) * 1000; }
    // The device's trigger settings for this value.
    OscTriggerConfig config() const;
};

namespace TriggerValues {

// A typed number: plain or exponent form, a decimal point or a decimal
// comma; false for anything else and for a number that is not finite.
bool readNumber(const QString &text, double *value);
// Bytes of a limit in MB; false when it is not above 0 or does not fit 64 bits.
bool byteLimit(const QString &megabytes, double *bytes);
// The same unit: interface and unit id and port, or interface and address.
bool sameUnit(const QStringList &a, const QStringList &b);

} // namespace TriggerValues
