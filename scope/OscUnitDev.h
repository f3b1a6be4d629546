#pragma once

// The oscilloscope device of one connected unit, as far as the oscilloscope
// page reads it today: the page keeps one list of devices per interface and
// reads each device's unit record. Its samples, conversions, triggers and
// signals are added here, in this one declaration.

#include <QObject>
#include <QStringList>

class OscUnitDev : public QObject
{
    Q_OBJECT
public:
    explicit OscUnitDev(QObject *parent = nullptr) : QObject(parent) {}

    // The unit's record (19 entries): 3 is the interface text, 18 the
    // display name.
    QStringList unitInfo;
};
