#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects the debug and warning lines logged while it exists (from any
// thread; read the lists once the logging threads are done); installs its
// handler on construction and puts the previous one back when destroyed. A
// capture made inside another one takes the lines while it exists, then the
// outer one takes them again.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList warnings;
    QStringList debugs;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static LogCapture *s_current;
    static QMutex s_mutex;
    QtMessageHandler m_previous = nullptr;
    LogCapture *m_outer = nullptr;
};
