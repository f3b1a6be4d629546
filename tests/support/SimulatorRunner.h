#pragma once

#include "PeerProcess.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Starts the drive simulator (bin/velkor-sim) for one test on this test
// process's loopback addresses and reads back where its units answer.
class SimulatorRunner
{
public:
    struct Unit
    {
        QString drive, version, file, sizeText;
        int deviceCode = -1, sizeCode = -1;
        QString tcpHost;
        int tcpPort = 0;
        QString pty;
        int rtuId = 0;
    };

    static QString program();     // VELKOR_BIN_DIR "/velkor-sim"
    // Links the bundled configuration's "configData" and "csv_file" folders
    // into root, a data folder the program can be pointed at.
    static bool linkData(const QString &root);
    static constexpr int kPort = 5020;

    // Starts with args plus --port, --base-address (TestNet::loopbackAddress(firstHost))
    // and --max-seconds unless args name them. False on failure; see errorText().
    bool start(const QStringList &args, int firstHost = 10, int timeoutMs = 15000);
    void stop(int timeoutMs = 3000) { m_process.stop(timeoutMs); }

    const Unit &unit(int n) const;   // 1-based
    int unitCount() const { return m_units.size(); }
    QString linePty() const { return m_linePty; }   // with --rtu-line: all units on one pty
    QString errorText() const { return m_error; }
    PeerProcess &process() { return m_process; }

private:
    PeerProcess m_process;
    QMap<int, Unit> m_units;
    QString m_linePty;
    QString m_error;
};
