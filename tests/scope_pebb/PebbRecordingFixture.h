#pragma once

// A PEBB recording on disk for page tests: the unit description "pu.csv",
// the PEBB description "pp.csv" and a recording of one unit with two PEBBs
// whose values follow current() and volt().

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTime>

namespace PebbRecording {

constexpr int kPebbs = 2;
constexpr int kSamples = 12;   // one a second

inline int current(int pebb, int sample) { return 10 * (pebb + 1) + sample; }
inline int volt(int pebb, int sample) { return 400 - sample - pebb; }

// A signal line (unit text, trip flag in field 6, mask in field 7) with an
// English and a Deutsch text.
inline QByteArray signalLine(int reg, const char *name, const char *unit, const char *mask)
{
    return QStringLiteral("%1;7%2;%3;%4;0;100;N;%5;1;0;U;\n*English;%3\n*Deutsch;%3 DE\n")
        .arg(reg).arg(reg % 100).arg(QLatin1String(name), QLatin1String(unit), QLatin1String(mask))
        .toUtf8();
}

inline QByteArray unitDescription()
{
    return QByteArray("[TRIP MESSAGES];;;\n[Language];[Tag];0;1\n*English;EN;No Trip;Over Volt\n"
                      "*Deutsch;DE;Keine;Ueberspannung\n[TRIP MESSAGES]END;;;\n"
                      "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;2;\n")
           + signalLine(31001, "Speed", "Hz", "N") + signalLine(31002, "Flags", "", "1")
           + "[RECORD VALUES]END;;;\n";
}

// Current and Volt analog, State a two-lane word.
inline QByteArray pebbDescription()
{
    return QByteArray("[HCB MESSAGES];;;\n*English;EN;OK;Desat\n*Deutsch;DE;OK;Entsaet\n[HCB MESSAGES]END;;;\n"
                      "[RECORD PEBB];;;\n100;;;\n%Block;;;\nPEBB;47001;3;\n")
           + signalLine(47001, "Current", "A", "N") + signalLine(47002, "Volt", "V", "N")
           + signalLine(47003, "State", "", "3") + "[RECORD PEBB]END;;;\n";
}

inline QByteArray clockText(int ms)
{
    const QTime t = QTime(10, 0).addMSecs(ms);
    return (t.toString(QStringLiteral("h:mm:ss AP")) + QLatin1Char(',') + QString::number(t.msec())).toUtf8();
}

inline QByteArray recording()
{
    QByteArray f = "5/21/2018\n1;S22;Drive P;2.05;pu.csv;\nPEBB1;TypeA;HCB01;pp.csv;1;\n"
                   "PEBB2;TypeB;HCB02;pp.csv;1;\nTime ;Unit 1;Speed;Flags;\n";
    for (int i = 0; i < kSamples; ++i) {
        const QByteArray time = clockText(i * 1000);
        f += time + ";1;" + QByteArray::number(1500 + i) + ";" + (i % 2 ? "H" : "L") + ";\n";
        for (int p = 0; p < kPebbs; ++p)
            f += time + ";PEBB" + QByteArray::number(p + 1) + ";" + QByteArray::number(current(p, i)) + ";"
                 + QByteArray::number(volt(p, i)) + ";" + (i % 2 ? "LH" : "HL") + ";\n";
    }
    return f + "[COMMENT]\npebb";
}

// Both descriptions into base/csv_file and the recording as base/name; the
// recording's path, empty on failure.
inline QString write(const QString &base, const QString &name)
{
    const QDir dir(base);
    if (!dir.mkpath(QStringLiteral("csv_file")))
        return QString();
    const QList<QPair<QString, QByteArray>> files{{QStringLiteral("csv_file/pu.csv"), unitDescription()},
                                                  {QStringLiteral("csv_file/pp.csv"), pebbDescription()},
                                                  {name, recording()}};
    for (const auto &file : files) {
        QFile f(dir.filePath(file.first));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file.second) != file.second.size())
            return QString();
    }
    return dir.filePath(name);
}

} // namespace PebbRecording
