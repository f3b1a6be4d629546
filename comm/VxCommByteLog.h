#pragma once

#include <QString>
#include <QtGlobal>

// Appends bytes as decimal numbers under a header line to "./logData.log";
// returns whether the file opened. Both transports log through it.
bool VxCommAppendByteLog(const quint8 *bytes, int count, const QString &header);
