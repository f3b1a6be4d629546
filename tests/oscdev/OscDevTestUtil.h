#pragma once

// Description-file fixtures for oscilloscope device tests: the recording
// sections written from a few block and signal lines.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

namespace OscDevTest {

// Trip messages in English and Deutsch: 0 "No Trip", 1 "Over Volt", 2 "Under Volt".
inline QByteArray tripSection()
{
    return "[TRIP MESSAGES];;;\n"
           "[Language];[Tag];0;1;2\n"
           "*English;EN;No Trip;Over Volt;Under Volt\n"
           "*Deutsch;DE;Keine;Ueberspannung;Unterspannung\n"
           "[TRIP MESSAGES]END;;;\n";
}

// One signal line (its kind, mask and word format in fields 6, 7 and 10)
// with an English and a Deutsch text.
inline QByteArray signalLines(int reg, const QString &name, const QString &kind = "N",
                              const QString &mask = "N", const QString &format = "U")
{
    return QStringLiteral("%1;7%2;%3;u;0;100;%4;%5;1;0;%6;\n*English;%3\n*Deutsch;%3 DE\n")
        .arg(reg).arg(reg % 100).arg(name, kind, mask, format).toUtf8();
}

// Blocks of plain unsigned signals at the given starts and word counts.
inline QByteArray recordSection(const QVector<QPair<int, int>> &blocks)
{
    QByteArray text = "[RECORD VALUES];;;\n" + QByteArray::number(blocks.size()) + ";;;\n";
    for (const auto &b : blocks) {
        text += "%Block;;;\nB;" + QByteArray::number(b.first) + ";" + QByteArray::number(b.second) + ";\n";
        for (int i = 0; i < b.second; ++i)
            text += signalLines(b.first + i, QStringLiteral("S%1").arg(b.first + i));
    }
    return text + "[RECORD VALUES]END;;;\n";
}

inline QString write(const QDir &dir, const QString &name, const QByteArray &text)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(text);
    return f.fileName();
}

// A unit record whose entry 8 is the description file.
inline QStringList unitInfo(const QString &csvPath, const QString &id = "1", const QString &interface = "TCPIP")
{
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[0] = id;
    info[3] = interface;
    info[8] = csvPath;
    return info;
}

// Register bytes, high byte first.
inline QByteArray words(const QVector<quint16> &w)
{
    QByteArray b;
    for (quint16 v : w) {
        b.append(char(v >> 8));
        b.append(char(v & 0xFF));
    }
    return b;
}

} // namespace OscDevTest
