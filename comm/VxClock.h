#pragma once

#include <QDateTime>
#include <functional>

// Time stamps for file names, records and trigger logic. Tests replace
// the source to get repeatable names and times.
namespace VxClock {

QDateTime now();
// Installs another time source; an empty function restores the system clock.
void setSource(std::function<QDateTime()> source);

} // namespace VxClock
