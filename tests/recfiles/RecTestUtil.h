#pragma once

// Recording-file fixtures: a small description file (an analog, a trip and a
// digital signal; PEBB rows of an analog and a text signal) and files built
// from a header and data lines.

#include "OscDevTestUtil.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace RecTest {

// Unit description "unit.csv": Speed (analog), Fault (trip), Status (digital).
inline QByteArray unitDescription()
{
    return OscDevTest::tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;3;\n"
           + OscDevTest::signalLines(31001, "Speed") + OscDevTest::signalLines(31002, "Fault", "Y", "1")
           + OscDevTest::signalLines(31003, "Status", "N", "65535") + "[RECORD VALUES]END;;;\n";
}

// PEBB description "pebb.csv": Current (analog), State (text).
inline QByteArray pebbDescription()
{
    return QByteArray("[HCB MESSAGES];;;\n*English;EN;OK;Desat;Over Temp\n*Deutsch;DE;OK;Entsaet;Uebertemp\n"
                      "[HCB MESSAGES]END;;;\n[RECORD PEBB];;;\n100;;;\n%Block;;;\nPEBB;47001;2;\n")
           + OscDevTest::signalLines(47001, "Current") + OscDevTest::signalLines(47002, "State", "N", "3")
           + "[RECORD PEBB]END;;;\n";
}

// A record file with one unit on unit.csv and the given data lines.
inline QByteArray oneUnit(const QByteArray &data)
{
    return "5/21/2018\n1;S22;S22 110;2.05;unit.csv;\nTime ;Unit 1;Speed;Fault;Status;\n" + data;
}

} // namespace RecTest
