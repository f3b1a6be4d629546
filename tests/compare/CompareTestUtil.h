/*
 * These helpers build the inputs and read the outputs of the parameter comparison tests. model
 * writes a small CSV of trip messages and parameter sets from short entry strings, loads it into a
 * TreeModel, and then sets each parameter's four set values straight on the tree items. describe
 * turns comparison result rows into one short line each, which tests can compare as string lists.
 * editedDat copies the bundled sample file with one substring replaced, and each helper returns an
 * empty or null result when it fails.
 */
#pragma once

// Helpers of the comparison tests: small parameter trees written from short
// item descriptions, the bundled sample files, and the rows of a comparison.

#include "ParameterCompare.h"
#include "TreeItem.h"
#include "TreeModel.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace CompareTest {

inline QString dataFile(const QString &relative)
{
    // VELKOR_DATA_DIR is a build macro joined to the relative path by string-literal
    // concatenation.
    return QStringLiteral(VELKOR_DATA_DIR "/") + relative;
}

inline QStringList titles()
{
    // There are eight column titles, ending with the four set columns A to D.
    return {QStringLiteral("Menu"), QStringLiteral("Parameter Text"), QStringLiteral(" Unit"),
            QStringLiteral("Default"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
            QStringLiteral("D")};
}

// One parameter per entry, under one menu row: "<menu> [ro] [X=display|raw ...]".
// The menu "-" is an empty menu code, "ro" makes the parameter read-only,
// X is a set letter, "_" in a value a blank. Sets not named hold display "1"
// and raw "1".
inline std::unique_ptr<TreeModel> model(const QTemporaryDir &dir, const QString &name, const QStringList &entries)
{
    // The CSV has a trip-message section with one English line and a parameter-set section; the
    // parameter lines follow the header row and the menu line.
    QStringList lines = {QStringLiteral("[TRIP MESSAGES];;;"), QStringLiteral("Language;Spare;Texts;"),
                         QStringLiteral("*English;;T0;T1"), QStringLiteral("[TRIP MESSAGES]END;;;"),
                         QStringLiteral("[PARAMETER SETS];;;")};
    QStringList title;
    // The header row holds 27 names, F0 to F26.
    for (int n = 0; n < 27; ++n)
        title << QStringLiteral("F%1").arg(n);
    lines << title.join(QLatin1Char(';'));
    lines << QStringLiteral(";9;1;M;0;x;;;;;;;;;;;;;;E;;;;;;N;") << QStringLiteral("*English;Menu");
    // Entries get consecutive registers from 40001 in their order.
    int reg = 40001;
    for (const QString &entry : entries) {
        const QStringList tokens = entry.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString menu = tokens.value(0) == QLatin1String("-") ? QString() : tokens.value(0);
        // Read-only entries get "0" in the write field and all others get "1".
        const QString write = tokens.contains(QStringLiteral("ro")) ? QStringLiteral("0") : QStringLiteral("1");
        lines << QStringLiteral("%1;%2;2;0;%3;x;0;100000;1;1;1;1;;;;;;;;U_Int;;;N;;;N;").arg(reg++).arg(menu, write);
        // Each parameter's text is "Text " followed by its menu token.
        lines << QStringLiteral("*English;Text ") + tokens.value(0);
    }
    lines << QStringLiteral("[PARAMETER SETS]END;;;");
    const QString path = dir.filePath(name + QStringLiteral(".csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    // The file is written as Latin-1 and ends with a newline.
    file.write(lines.join(QLatin1Char('\n')).toLatin1() + '\n');
    file.close();

    auto m = std::make_unique<TreeModel>(titles(), path, 0, QStringLiteral("10"), QStringLiteral("4000"), true);
    // Parameters in file order: the menu row's children.
    TreeItem *menuRow = m->root()->child(0);
    // The load counts as failed unless the root's first child exists and holds exactly one child
    // per entry.
    if (!menuRow || menuRow->childCount() != entries.size())
        return nullptr;
    for (int i = 0; i < entries.size(); ++i) {
        TreeItem *item = menuRow->child(i);
        // Every set starts at display "1" and raw "1", and the tokens below overwrite only the
        // sets they name.
        for (int set = 0; set < 4; ++set) {
            item->setData(QStringLiteral("1"), TreeModel::SetAColumn + set);
            item->setData(QStringLiteral("1"), TreeModel::FormatAColumn + set);
        }
        const QStringList tokens = entries.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &token : tokens) {
            static const QRegularExpression setValue(QStringLiteral("^([A-D])=([^|]*)\\|(.*)$"));
            const QRegularExpressionMatch match = setValue.match(token);
            if (!match.hasMatch())
                continue;
            // The letter A to D gives set index 0 to 3; "B=1_0|10" puts display "1 0" in
            // SetBColumn + 1 and raw "10" in FormatBColumn + 1.
            const int set = match.captured(1).at(0).unicode() - 'A';
            const auto value = [&](int n) { return match.captured(n).replace(QLatin1Char('_'), QLatin1Char(' ')); };
            item->setData(value(2), TreeModel::SetAColumn + set);
            item->setData(value(3), TreeModel::FormatAColumn + set);
        }
    }
    return m;
}

// "<menu> <pair|first|second> <bold set letters or ->" per row.
inline QStringList describe(const QVector<ParameterCompare::ResultRow> &rows)
{
    QStringList out;
    for (const ParameterCompare::ResultRow &row : rows) {
        QString bold;
        for (int set = 0; set < 4; ++set) {
            // Bit n of boldSets adds letter A + n, so boldSets 5 gives "AC".
            if (row.boldSets & (1u << set))
                bold += QChar('A' + set);
        }
        const char *side = row.side == ParameterCompare::ResultRow::Pair        ? "pair"
                           : row.side == ParameterCompare::ResultRow::FirstOnly ? "first"
                                                                                  : "second";
        out << QStringLiteral("%1 %2 %3")
                   .arg(row.menu.isEmpty() ? QStringLiteral("-") : row.menu, QLatin1String(side),
                        bold.isEmpty() ? QStringLiteral("-") : bold);
    }
    return out;
}

// A copy of the bundled sample ".dat" with one line replaced.
inline QString editedDat(const QTemporaryDir &dir, const QString &name, const QString &from, const QString &to)
{
    QFile in(dataFile(QStringLiteral("ParameterFiles/VKC-0095_Pump3.dat")));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = in.readAll();
    // An empty from copies the sample unchanged; a from that is missing from the file gives an
    // empty path, and so does any failed open or short write.
    if (!from.isEmpty()) {
        if (!bytes.contains(from.toUtf8()))
            return QString();
        bytes.replace(from.toUtf8(), to.toUtf8());
    }
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace CompareTest
