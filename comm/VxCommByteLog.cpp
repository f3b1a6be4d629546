/*
 * Each call reopens the log for appending; bytes 1 and 255 become the line "1 255 " followed by a
 * blank line.
 */
#include "VxCommByteLog.h"

#include <QFile>
#include <QTextStream>

bool VxCommAppendByteLog(const quint8 *bytes, int count, const QString &header)
{
    QFile file(QStringLiteral("./logData.log"));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << header << '\n';
    for (int i = 0; i < count; ++i)
        out << int(bytes[i]) << ' ';
    out << "\n\n";
    return true;
}
