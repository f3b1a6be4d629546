// Oscilloscope device: writes into the unit's record from the user-interface
// thread, under the lock the sampling worker's trigger capture reads it with.
#include "OscUnitDev.h"

#include <QMutexLocker>

void OscUnitDev::setUnitInfoEntry(int index, const QString &text)
{
    if (index < 0 || index >= unitInfo.size())
        return;
    QMutexLocker locker(&lock);
    unitInfo[index] = text;
}
