#pragma once

// Helpers of the drive job tests: the worker's signals as the user-interface
// thread sees them, masters on the simulator's endpoints, and reads through
// the pymodbus client, a peer we did not write.
#include "PeerProcess.h"
#include "SimulatorRunner.h"
#include "TreeModel.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace JobsTest {

// The worker's signals in the order they reach the user-interface thread.
class SignalLog : public QObject
{
public:
    explicit SignalLog(importfileThread *w)
    {
        connect(w, &importfileThread::ImportThreadSigProgressBarSetRange, this,
                [this](int a, int b) { events << QStringLiteral("range %1 %2").arg(a).arg(b); });
        connect(w, &importfileThread::ImportThreadSigProgressBarSetProgress, this,
                [this](int v) { events << QStringLiteral("progress %1").arg(v); });
        connect(w, &importfileThread::ImportThreadSigErrorMsg, this,
                [this](const QString &t, const QString &x) { events << QStringLiteral("error %1|%2").arg(t, x); });
        connect(w, &importfileThread::vxUISigChangeUnitName, this,
                [this](const QString &n) { events << QStringLiteral("name ") + n; });
        connect(w, &importfileThread::ImportThreadSigProgressBarClose, this, [this] { events << "close"; });
        connect(w, &importfileThread::vxUISigEnableWindow, this, [this] { events << "enable"; });
    }
    // The events without the progress values.
    QStringList milestones() const
    {
        QStringList out;
        for (const QString &e : events)
            if (!e.startsWith(QLatin1String("progress")))
                out << e;
        return out;
    }
    QList<int> progress() const
    {
        QList<int> out;
        for (const QString &e : events)
            if (e.startsWith(QLatin1String("progress ")))
                out << e.mid(9).toInt();
        return out;
    }
    QStringList events;
};

// Handles everything posted so far to this thread.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Starts the worker and waits, handling events as the progress dialog does,
// until its thread has ended and what it sent has been handled.
inline bool runToEnd(importfileThread &w, int timeoutMs = 60000)
{
    w.start();
    QDeadlineTimer deadline(timeoutMs);
    while (!w.wait(5)) {
        QCoreApplication::processEvents();
        if (deadline.hasExpired())
            return false;
    }
    drainEvents();
    return true;
}

inline QStringList modelTitles()
{
    return {"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"};
}

inline std::unique_ptr<TreeModel> connectedModel(const QString &csv)
{
    return std::make_unique<TreeModel>(modelTitles(), csv, 0, QStringLiteral("9,5"), QStringLiteral("4000"), false);
}

// A master linked to unit u of the simulator over "tcp" or "rtu"; its unit id in *id.
inline std::unique_ptr<VxCommModbusMaster> linkedMaster(const SimulatorRunner::Unit &u, const QString &transport,
                                                        int *id)
{
    std::unique_ptr<VxCommModbusMaster> m;
    if (transport == QLatin1String("tcp")) {
        m = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
        if (!m->VxCommConnectTcp(u.tcpHost, quint16(u.tcpPort)))
            return nullptr;
        *id = 1;
    } else {
        m = std::make_unique<VxCommModbusMaster>(VxCommRS232);
        if (m->VxCommOpenSerialPort(u.pty, 19200, QStringLiteral("N,8,1")) != 1)
            return nullptr;
        *id = u.rtuId;
    }
    m->VxCommSetDelay(0);
    m->VxCommSetUnitInfo(QString::number(*id), QStringLiteral("connect"), 1);
    return m;
}

inline QStringList peerArgs(const SimulatorRunner::Unit &u, const QString &transport)
{
    if (transport == QLatin1String("tcp"))
        return {"--tcp", u.tcpHost, QString::number(u.tcpPort)};
    return {"--rtu", u.pty};
}

inline int readFunction(int number)
{
    if (number >= 40001)
        return 3;
    if (number >= 30001)
        return 4;
    if (number >= 10001)
        return 2;
    return 1;
}

// Runs the pymodbus client with these requests; one result per request.
inline QList<QJsonObject> runPeer(const QStringList &endpoint, const QJsonArray &requests)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("requests.json")));
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(requests).toJson()) < 0)
        return {};
    f.close();
    QProcess py;
    py.start(systemPython(), QStringList{QStringLiteral(SIM_CLIENT_SCRIPT)} + endpoint + QStringList{f.fileName()});
    if (!py.waitForFinished(60000)) {
        py.kill();
        py.waitForFinished(3000);
        return {};
    }
    QList<QJsonObject> results;
    for (const QByteArray &line : py.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            results << QJsonDocument::fromJson(line).object();
    return results;
}

// Words (bits as 0/1) of the given register numbers as the peer reads them
// at unit id slave; registers it could not read are missing.
inline QMap<int, int> peerRead(const QStringList &endpoint, const QSet<int> &numbers, int slave)
{
    QList<int> sorted = numbers.values();
    std::sort(sorted.begin(), sorted.end());
    QJsonArray requests;
    QList<QPair<int, int>> chunks;
    for (int i = 0; i < sorted.size();) {
        const int first = sorted.at(i);
        int count = 1;
        while (i + count < sorted.size() && sorted.at(i + count) == first + count && count < 100
               && readFunction(first + count) == readFunction(first))
            ++count;
        chunks << qMakePair(first, count);
        requests.append(QJsonObject{{"slave", slave}, {"fc", readFunction(first)}, {"reg", first}, {"count", count}});
        i += count;
    }
    QMap<int, int> words;
    const QList<QJsonObject> results = runPeer(endpoint, requests);
    for (int c = 0; c < chunks.size() && c < results.size(); ++c) {
        const QJsonArray values = results.at(c).value("values").toArray();
        for (int k = 0; k < values.size() && k < chunks.at(c).second; ++k)
            words[chunks.at(c).first + k] = values.at(k).toInt();
    }
    return words;
}

// Items below the root in pre-order.
inline QList<TreeItem *> items(TreeModel &model)
{
    QList<TreeItem *> out;
    std::function<void(TreeItem *)> visit = [&](TreeItem *item) {
        for (int n = 0; n < item->childCount(); ++n) {
            out << item->child(n);
            visit(item->child(n));
        }
    };
    visit(model.root());
    return out;
}

inline TreeItem *byCode(TreeModel &model, const QString &code)
{
    return model.FindItemByMenu(code);
}

// Where the simulator's log ends now; requestLines reads from there on.
inline qint64 logMark(const QString &logPath)
{
    return QFileInfo(logPath).size();
}

// Request lines of the simulator's log from a mark on: "fc=F reg=R count=C
// outcome=O" of the given unit.
inline QStringList requestLines(const QString &logPath, int unit, qint64 from = 0)
{
    QFile f(logPath);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(from))
        return {};
    static const QRegularExpression re(QStringLiteral(" unit=(\\d+) id=\\d+ (fc=\\d+ reg=\\d+ count=\\d+).* outcome=(\\S+)"));
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(line));
        if (m.hasMatch() && m.captured(1).toInt() == unit)
            out << m.captured(2) + QStringLiteral(" outcome=") + m.captured(3);
    }
    return out;
}

// Counts the failed transactions a master reports; after each it may send the
// request again (on a loaded machine a reply can come after the master's wait).
class ResendCount
{
public:
    explicit ResendCount(VxCommModbusMaster *master)
    {
        m_connection = QObject::connect(master, &VxCommModbusMaster::VxCommHealthOfUnitToUI,
                                        [this](int kind, int, int, const QString &, const QString &,
                                               const QStringList &, const QStringList &) {
                                            if (kind == UnitHealthError)
                                                ++m_count;
                                        });
    }
    ~ResendCount() { QObject::disconnect(m_connection); }
    ResendCount(const ResendCount &) = delete;
    ResendCount &operator=(const ResendCount &) = delete;
    int count() const { return m_count.load(); }

private:
    QMetaObject::Connection m_connection;
    std::atomic<int> m_count{0};
};

// The request lines with the repeats that resends left (a line equal to the
// one before it) taken out; *consistent is false when there are more such
// repeats than the master resent.
inline QStringList sentOnce(const QStringList &lines, const ResendCount &resends, bool *consistent)
{
    QStringList out;
    int repeats = 0;
    for (const QString &line : lines) {
        if (!out.isEmpty() && out.last() == line)
            ++repeats;
        else
            out << line;
    }
    *consistent = repeats <= resends.count();
    return out;
}

} // namespace JobsTest
