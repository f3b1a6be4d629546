#pragma once

#include "TreeModel.h"
#include "VxDataPaths.h"

#include <QFile>
#include <QSignalSpy>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCodec>

#include <functional>
#include <memory>
#include <vector>

namespace ParamsTest {

// One read of a Load from Drive: a block of the model's read plan, for one set.
struct BlockRead
{
    TreeItem *anchor;
    int child;
    TreeItem *first;   // the block's first item, which gives its request
    int set;           // 0 for set A to 3 for set D
    int count;         // registers of the block
};

// The reads a Load from Drive makes: per block, set A only when the first
// item's field 25 is "Y", all four sets when it is "N", none otherwise.
inline QList<BlockRead> blockReads(const ReadBlockLists &blocks)
{
    QList<BlockRead> reads;
    for (int i = 0; i < blocks.size(); ++i) {
        TreeItem *anchor = blocks.anchors.at(i);
        const int child = blocks.childIndexes.at(i);
        TreeItem *first = child == ReadBlockLists::AnchorItself ? anchor : anchor->child(child);
        const QString mode = first->field(25);
        const int sets = mode == QLatin1String("Y") ? 1 : mode == QLatin1String("N") ? 4 : 0;
        for (int set = 0; set < sets; ++set)
            reads.append({anchor, child, first, set, blocks.registerCounts.at(i)});
    }
    return reads;
}

// Register words as they travel on the wire, high byte first.
inline std::vector<uchar> words(const QList<int> &values)
{
    std::vector<uchar> bytes;
    for (int w : values) {
        bytes.push_back(uchar(w >> 8));
        bytes.push_back(uchar(w));
    }
    return bytes;
}

inline QString fixture(const QString &name)
{
    return QStringLiteral(VELKOR_FIXTURES_DIR "/params/") + name;
}

// A generic line of 27 fields: the given fields set, the rest empty.
inline QString generic(const QMap<int, QString> &fields, int count = 27)
{
    QStringList line;
    for (int n = 0; n < count; ++n)
        line << fields.value(n);
    return line.join(QLatin1Char(';'));
}

// Header of a description file (trip rows for English) and its section start.
inline QString fileHead(const QStringList &tripLanguages = {QStringLiteral("English")})
{
    QString text = QStringLiteral("[TRIP MESSAGES];;;\nLanguage;Spare;Texts;\n");
    for (const QString &language : tripLanguages)
        text += QStringLiteral("*%1;;T0 %1;T1 %1;T2 %1\n").arg(language);
    text += QStringLiteral("[TRIP MESSAGES]END;;;\n[PARAMETER SETS];;;\n");
    QStringList title;
    for (int n = 0; n < 27; ++n)
        title << QStringLiteral("F%1").arg(n);
    return text + title.join(QLatin1Char(';')) + QLatin1Char('\n');
}

inline QString fileTail()
{
    return QStringLiteral("[PARAMETER SETS]END;;;\n");
}

// Writes text into dir/name with the given codec (Windows-1252 by default).
inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text,
                         const char *codec = "Windows-1252")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QTextCodec::codecForName(codec)->fromUnicode(text));
    return path;
}

inline QStringList titles()
{
    return {QStringLiteral("Menu"), QStringLiteral("Parameter Text"), QStringLiteral(" Unit"),
            QStringLiteral("Default"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
            QStringLiteral("D")};
}

inline std::unique_ptr<TreeModel> load(const QString &path, uint language = 0, bool fileMode = true,
                                       const QString &inom = QStringLiteral("12,5"),
                                       const QString &pnom = QStringLiteral("5500"))
{
    return std::make_unique<TreeModel>(titles(), path, language, inom, pnom, fileMode);
}

// Whether one of the dataChanged signals in spy covers index.
inline bool changeCovers(const QSignalSpy &spy, const QModelIndex &index)
{
    for (const QList<QVariant> &args : spy) {
        const QModelIndex topLeft = args.at(0).toModelIndex();
        const QModelIndex bottomRight = args.at(1).toModelIndex();
        if (topLeft.parent() == index.parent() && topLeft.row() <= index.row() && index.row() <= bottomRight.row()
            && topLeft.column() <= index.column() && index.column() <= bottomRight.column())
            return true;
    }
    return false;
}

// Items below the root in pre-order.
inline QList<TreeItem *> preOrder(TreeItem *root)
{
    QList<TreeItem *> items;
    std::function<void(TreeItem *)> visit = [&](TreeItem *item) {
        for (int n = 0; n < item->childCount(); ++n) {
            items << item->child(n);
            visit(item->child(n));
        }
    };
    visit(root);
    return items;
}

} // namespace ParamsTest
