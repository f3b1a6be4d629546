#pragma once

// Lines of a recording or description file read from a device in large
// chunks, each at most a bounded number of bytes, line ends of either form.

#include <QByteArray>

class QIODevice;

class RecLineReader
{
public:
    enum Result { Line, End, TooLong };

    RecLineReader(QIODevice *device, int maxLineBytes);
    // The next line without its line end; terminated is false for a last
    // line that has none. The bytes stay valid until the next call.
    Result next(const char **data, int *size, bool *terminated);
    Result next(QByteArray *line, bool *terminated);

    // The line as UTF-8: kept when it is valid UTF-8, else read as
    // Windows-1252 (files of older versions). first drops a byte-order mark.
    static QByteArray toUtf8(const QByteArray &line, bool first);
    static bool isAscii(const char *data, int size);
    static bool isUtf8(const char *data, int size);

private:
    QIODevice *m_device;
    int m_max;
    QByteArray m_buffer;
    int m_pos = 0;
    bool m_eof = false;
};
