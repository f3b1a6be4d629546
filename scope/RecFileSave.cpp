// Final save of a recording through a save file.
#include "RecFileSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace RecFileSave {

namespace {
// Copies 1 MiB (1 << 20 = 1,048,576 bytes) per read, so a large working file is never held whole
// in memory.
constexpr qint64 kChunk = 1 << 20;
}

bool commitCopy(const QString &working, const QString &path, const QString &comment, QString *error,
                const std::function<void()> &afterChunk)
{
    QFile in(working);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    QByteArray chunk;
    // Starts as a newline so that an empty working file gets no extra newline before the comment
    // section.
    char last = '\n';
    while (!(chunk = in.read(kChunk)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            *error = out.errorString();
            // Discards the save file, so the file already at path keeps its old content.
            out.cancelWriting();
            return false;
        }
        last = chunk.at(chunk.size() - 1);
        if (afterChunk)
            afterChunk();
    }
    // An empty read ends the loop both at end of file and on a read error; this check tells the
    // two apart.
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        out.cancelWriting();
        return false;
    }
    // A copy ending in "...42" gets "\n" first, so "[COMMENT]" always starts its own line.
    QByteArray tail = last == '\n' ? QByteArray() : QByteArray("\n");
    tail += "[COMMENT]\n";
    tail += comment.toUtf8();
    if (out.write(tail) != tail.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace RecFileSave
