#pragma once

#include "PeerProcess.h"

#include <QStringList>

// The libmodbus slave of tests/comm/peers (see its usage text), started
// for one test with bounded waits; a failed start is logged as a warning.
class ModbusPeer
{
public:
    bool startTcp(const QString &host, quint16 port, const QStringList &faults = QStringList());
    bool startRtu(const QString &path, const QStringList &faults = QStringList(), int unit = 1);
    void stop() { m_process.stop(); }
    QString errorText() const { return m_process.errorText(); }

    // Waits until count lines starting with prefix ("REQ", "REP", "STATE")
    // have been logged; false after timeoutMs.
    bool waitForLines(const QString &prefix, int count, int timeoutMs = 5000);
    // The logged lines of one kind without their prefix, e.g. "01 03 00 00".
    QStringList lines(const QString &prefix);
    // Gives the peer a moment to log anything it still has to say.
    void settle(int ms = 100);

private:
    bool start(const QStringList &args);
    PeerProcess m_process;
};

// Hex text of bytes as the peer logs them: "01 03 00 00".
QString hexText(const QByteArray &bytes);
QString hexText(const quint8 *bytes, int count);
QByteArray fromHexText(const QString &text);
