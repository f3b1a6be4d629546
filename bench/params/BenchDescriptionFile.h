/*
 * Writes a synthetic parameter description file and times work for the parameter benchmarks.
 * writeDescriptionFile emits a trip-message section and then a parameter-set section of menus,
 * submenus and parameters. Each of those rows is followed by one text line per entry of
 * languages(), and menuChar supplies the one-character codes that build up each menu path. bestOf
 * runs a piece of work several times and keeps the fastest wall time. The file is written through
 * the Windows-1252 codec, and the loader benchmark reads it back with the same codec.
 */
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace Bench {

inline const QStringList &languages()
{
    // The accented names are decoded from UTF-8 source bytes into QString, so the Windows-1252
    // codec can write them as single bytes.
    static const QStringList names = {"English", "Svenska", "Nederlands", "Deutsch", QString::fromUtf8("Français"),
                                      QString::fromUtf8("Español"), "Russian", "Italiano", "Czech", "Turkish",
                                      QString::fromUtf8("Português")};
    return names;
}

inline QString menuChar(int n)
{
    // For n from 1 to 50, as the callers use it, this gives '1' to '9', 'A' to 'Z', then 'a' to
    // 'o'; for example, n = 50 gives digits[50], which is 'o'.
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return QString(QLatin1Char(digits[n]));
}

// A description file of 10 menus x 10 submenus x 50 parameters (5000) with
// texts in 11 languages; every submenu is one 50-register read.
inline void writeDescriptionFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("Windows-1252"));
    auto languageLines = [&](const QString &text, const QString &choices) {
        for (const QString &language : languages())
            out << '*' << language << ';' << text << ' ' << language.left(3) << choices << '\n';
    };
    out << "[TRIP MESSAGES];;;\nLanguage;;;\n";
    for (const QString &language : languages())
        out << '*' << language << ";;No trip;Overcurrent;Overvoltage\n";
    out << "[TRIP MESSAGES]END;;;\n[PARAMETER SETS];;;\n";
    // The header row has 27 "Title" fields, which fixes the column count every row is padded to.
    out << QStringList(QVector<QString>(27, "Title").toList()).join(';') << '\n';
    auto line = [&](QStringList fields) {
        // Rows are padded with empty fields up to 27, so short field lists still line up with the
        // header.
        while (fields.size() < 27)
            fields << QString();
        out << fields.join(';') << '\n';
    };
    // Registers are numbered consecutively across all menus, so the 5000 parameters take 40001 to
    // 45000.
    int reg = 40001;
    for (int m = 1; m <= 10; ++m) {
        const QString menu = menuChar(m);
        line({"", menu, "1", "M", "0", "x"});
        languageLines("Menu " + menu, "");
        for (int s = 1; s <= 10; ++s) {
            const QString sub = menu + menuChar(s);
            line({"", sub, "2", "M", "0", "x"});
            languageLines("Submenu " + sub, "");
            for (int p = 1; p <= 50; ++p, ++reg) {
                const QString code = sub + menuChar(p);
                const QString block = p == 1 ? "50" : "x";
                const QString r = QString::number(reg);
                // p % 4 cycles through four row types: p = 1 takes case 1, p = 2 takes case 2, p =
                // 3 takes default, and p = 4 takes case 0.
                switch (p % 4) {
                case 0:
                    line({r, code, "3", "3", "1", block, "0", "2", "1", "1", "2", "0", "", "", "", "", "", "", "",
                          "U_Int", "", "", "N"});
                    languageLines("Choice " + code, ";Off;On;Auto");
                    break;
                case 1:
                    line({r, code, "3", "0", "1", block, "0", "100", "12,5", "10", "0", "100", "", "A", "", "", "",
                          "", "", "E", "1"});
                    languageLines("Value " + code, "");
                    break;
                case 2:
                    line({r, code, "3", "0", "1", block, "0", "500", "15", "16", "17", "18", "10", "Hz", "", "", "",
                          "", "", "U_Int", "", "", "N"});
                    languageLines("Scaled " + code, "");
                    break;
                default:
                    line({r, code, "3", "0", "0", block, "", "", "", "", "", "", "", "W", "", "", "", "", "", "E"});
                    languageLines("Reading " + code, "");
                    break;
                }
            }
        }
    }
    out << "[PARAMETER SETS]END;;;\n";
}

// Best of runs, in milliseconds.
inline double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        // Nanoseconds are divided by 1e6 for milliseconds; best starts at 1e300, so the first run
        // always replaces it.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace Bench
