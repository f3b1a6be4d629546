#pragma once

#include <QDateTime>
#include <functional>

// Time stamps for file names, records and trigger logic, and a monotonic
// reading for intervals and relative time. Tests replace either source to
// get repeatable names and times.
namespace VxClock {

QDateTime now();
// now() as milliseconds since the epoch, without a local-time conversion
// when no source is installed.
qint64 nowMs();
// Installs another time source; an empty function restores the system clock.
void setSource(std::function<QDateTime()> source);

// Milliseconds on a clock that never jumps (not set back, not shifted by
// daylight saving); its origin is arbitrary, only differences count.
qint64 monotonicMs();
// Installs another monotonic source; an empty function restores the system's.
void setMonotonicSource(std::function<qint64()> source);

} // namespace VxClock
