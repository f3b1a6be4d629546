/*
 * Captures nest through s_current and m_outer, all under one mutex. Each capture installs the
 * static handler, which appends warning and debug text to the innermost live capture and drops
 * every other message type.
 */
#include "LogCapture.h"

LogCapture *LogCapture::s_current = nullptr;
QMutex LogCapture::s_mutex;

LogCapture::LogCapture()
{
    QMutexLocker lock(&s_mutex);
    // Saved so the destructor can give capture back to the enclosing object, which only works if
    // captures are destroyed in reverse order of construction.
    m_outer = s_current;
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&s_mutex);
    qInstallMessageHandler(m_previous);
    s_current = m_outer;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&s_mutex);
    if (!s_current)
        return;
    if (type == QtWarningMsg)
        s_current->warnings << text;
    else if (type == QtDebugMsg)
        s_current->debugs << text;
}
