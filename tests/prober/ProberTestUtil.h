#pragma once

// The drive simulator as the prober tests use it: three units, each on its
// own pseudo-terminal and TCP address, all three on one RS485-like line, a
// request log and a fault file; plus a copy of the bundled data whose
// general file no longer knows the second drive type.
#include "PeerProcess.h"
#include "SimulatorRunner.h"
#include "VxDataPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace ProberTest {

const QString kData = QStringLiteral(VELKOR_DATA_DIR);
constexpr quint16 kTcpPort = SimulatorRunner::kPort;

inline QString csvPath(const QString &name)
{
    return QDir::toNativeSeparators(kData + QStringLiteral("/csv_file/") + name);
}

struct Simulator
{
    SimulatorRunner sim;
    QTemporaryDir dir;
    QString unknownCodeData;   // base folder where device code 4102 is not supported

    bool start()
    {
        if (!dir.isValid() || !makeUnknownCodeData())
            return false;
        return sim.start({"--data", kData, "--units", "3", "--rtu-line", "--panel-com", "--log", logPath(),
                          "--control", faultPath()});
    }
    QString logPath() const { return dir.filePath(QStringLiteral("requests.log")); }
    QString faultPath() const { return dir.filePath(QStringLiteral("faults")); }
    QString pty(int unit) const { return sim.unit(unit).pty; }
    QString line() const { return sim.linePty(); }
    QString tcp(int unit) const { return sim.unit(unit).tcpHost; }

    // Fault rules of the simulator, one per entry; empty clears them.
    void setFaults(const QStringList &rules)
    {
        QFile f(faultPath());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(rules.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    qint64 logMark() const { return QFileInfo(logPath()).size(); }
    // Requests logged since mark, as "ENDPOINT id=N fc=F reg=R" texts.
    QStringList requestsSince(qint64 mark) const
    {
        QFile f(logPath());
        QStringList out;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(mark))
            return out;
        static const QRegularExpression re(QStringLiteral("^\\S+ (\\S+) unit=\\d+ (id=\\d+ fc=\\d+ reg=\\d+)"));
        for (const QByteArray &l : f.readAll().split('\n')) {
            const QRegularExpressionMatch m = re.match(QString::fromUtf8(l));
            if (m.hasMatch())
                out << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        return out;
    }

private:
    bool makeUnknownCodeData()
    {
        unknownCodeData = dir.filePath(QStringLiteral("unknown-code"));
        QDir root(unknownCodeData);
        if (!root.mkpath(QStringLiteral("configData")) || !root.mkpath(QStringLiteral("csv_file")))
            return false;
        QFile in(kData + QStringLiteral("/configData/general.csv"));
        QFile out(root.filePath(QStringLiteral("configData/general.csv")));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        for (const QByteArray &l : in.readAll().split('\n'))
            if (!l.startsWith("4102;"))
                out.write(l + '\n');
        for (const QString &name : QDir(kData + QStringLiteral("/csv_file")).entryList(QDir::Files))
            if (!QFile::copy(kData + QStringLiteral("/csv_file/") + name, root.filePath(QStringLiteral("csv_file/")) + name))
                return false;
        return true;
    }
};

} // namespace ProberTest
