#pragma once
// A private X server (Xvfb) for one test process: started before the
// application object so that the xcb platform connects to it.

#include <QByteArray>
#include <QString>

class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    static QString program();   // empty when Xvfb is not installed
    // Starts Xvfb on a free display; on success DISPLAY names it.
    bool start(QString *why);
    QByteArray display() const { return m_display; }

private:
    int m_pid = -1;
    QByteArray m_display;
};
