#pragma once

// Trigger capture files: the text of one capture window in the layout of a
// recording with one unit, and its atomic write under a name of its own in
// the TRIGGER folder.

#include "OscSamples.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What one capture file is made of, copied out of the device.
struct OscCapture
{
    QDateTime triggerTime;
    qint64 firstSampleMs = 0;   // wall clock of the recording's first sample
    QStringList unitInfo;
    QList<QStringList> signalRows;
    OscSamples window;
    QStringList comments;
};

namespace OscTriggerCapture {

// "/TRIGGER_" + the firing time + suffix + ".rec"; suffix "" or "_2", "_3"...
QString fileNameFor(const QDateTime &triggerTime, int copy = 1);
// The file name of a description-file path, after its last "/" or "\".
QString descriptionFileName(const QString &path);
// The value text of a record line: 6 significant digits, "F:" before a
// message number, otherwise decimal commas.
QString valueText(const QVariant &value, const QStringList &signalRow);
// The whole file, UTF-8, every line ending in "\n".
QByteArray content(const OscCapture &capture);
// Writes content whole into folder under a name no file has yet; returns the
// bytes written, or -1 (nothing left behind). name gets the chosen name part.
qint64 save(const QString &folder, const QDateTime &triggerTime, const QByteArray &content, QString *name);

} // namespace OscTriggerCapture
