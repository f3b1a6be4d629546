#pragma once

// What a unit's oscilloscope device sends the page after each sampling
// round: who sent it, the round's keys and the value texts. It travels
// queued, so it names its device by serial number rather than by pointer.

#include <QList>
#include <QMetaType>
#include <QStringList>

struct OscSampleMessage
{
    quint64 deviceSerial = 0;   // OscUnitDev::serial() of the sender; never reused
    quint64 generation = 0;     // recording generation the sample belongs to
    double timeKey = 0.0;       // whole seconds since the epoch
    double xaxis2Key = 0.0;     // seconds since the start of the recording
    double firstTimeKey = 0.0;  // keys of the recording's first sample
    double firstXaxis2Key = 0.0;
    QStringList valueTexts;     // one per signal row
    QList<QStringList> pebbValues;
    QStringList rawValues;      // non-analog signals, in row order
};

Q_DECLARE_METATYPE(OscSampleMessage)
