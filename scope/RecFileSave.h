#pragma once

// The final save of a recording: the working file and the comment section
// written whole to the chosen path, or nothing changed there.

#include <QString>

#include <functional>

namespace RecFileSave {

// Copies working to path and appends "[COMMENT]" and comment, all through one
// save file committed at the end. False with the reason; the file that was at
// path stays as it was. afterChunk runs after every chunk written (tests).
bool commitCopy(const QString &working, const QString &path, const QString &comment, QString *error,
                const std::function<void()> &afterChunk = {});

} // namespace RecFileSave
