#pragma once

// PEBB fixtures: message and PEBB sections of a description file beside the
// recording sections, written from a few signal lines.

#include "OscDevTestUtil.h"

namespace OscDevTest {

// PEBB messages in English and Deutsch: 0 "OK", 1 "Desat", 2 "Over Current".
inline QByteArray hcbSection()
{
    return "[HCB MESSAGES];;;\n"
           "*English;EN;OK;Desat;Over Current\n"
           "*Deutsch;DE;OK;Entsaettigung;Ueberstrom\n"
           "[HCB MESSAGES]END;;;\n";
}

// One PEBB signal line (kind, mask and word format in fields 6, 7 and 10).
inline QByteArray pebbSignal(const QString &name, const QString &kind = "N", const QString &mask = "N",
                             const QString &format = "U")
{
    return QStringLiteral("47001;P;%1;A;0;100;%2;%3;1;0;%4;\n*English;%1\n*Deutsch;%1 DE\n")
        .arg(name, kind, mask, format)
        .toUtf8();
}

// "[RECORD PEBB]" with an address-distance line, one block header and lines.
inline QByteArray pebbSection(const QString &stride, const QString &start, const QString &words,
                              const QByteArray &lines)
{
    return "[RECORD PEBB];;;\n" + stride.toUtf8() + ";;;\n%Block;;;\nPEBB;" + start.toUtf8() + ";" + words.toUtf8()
           + ";\n" + lines + "[RECORD PEBB]END;;;\n";
}

// n plain unsigned PEBB signals.
inline QByteArray plainSignals(int n)
{
    QByteArray lines;
    for (int i = 0; i < n; ++i)
        lines += pebbSignal(QStringLiteral("P%1").arg(i));
    return lines;
}

// 47001 written with the PEBB address mask.
inline QString maskedStart()
{
    return QStringLiteral("C") + QString::number(47001 ^ 0x0F0F);
}

// A valid unit description (record block of two words at 31001) with PEBBs.
inline QByteArray unitFile(const QByteArray &pebb)
{
    return tripSection() + hcbSection() + recordSection({{31001, 2}}) + pebb;
}

} // namespace OscDevTest
