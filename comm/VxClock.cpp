/*
 * Keeps the installable wall-clock and monotonic sources behind one mutex. Every reader copies the
 * installed function under the lock and calls it only after the lock is released, so a slow source
 * never holds up setSource, and a source may itself install another. An empty function falls back
 * to Qt's system clocks.
 */
#include "VxClock.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
std::function<QDateTime()> g_source;
std::function<qint64()> g_monotonicSource;

template <typename T>
T current(const T &installed)
{
    QMutexLocker lock(&g_mutex);
    return installed;
}
}

namespace VxClock {

QDateTime now()
{
    const std::function<QDateTime()> source = current(g_source);
    return source ? source() : QDateTime::currentDateTime();
}

qint64 nowMs()
{
    const std::function<QDateTime()> source = current(g_source);
    return source ? source().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

void setSource(std::function<QDateTime()> source)
{
    QMutexLocker lock(&g_mutex);
    g_source = std::move(source);
}

qint64 monotonicMs()
{
    const std::function<qint64()> source = current(g_monotonicSource);
    if (source)
        return source();
    // The steady clock behind QElapsedTimer counts from boot; a started
    // timer's value is that reading.
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

void setMonotonicSource(std::function<qint64()> source)
{
    QMutexLocker lock(&g_mutex);
    g_monotonicSource = std::move(source);
}

} // namespace VxClock
