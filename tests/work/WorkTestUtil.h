#pragma once
// The unit controller at work against the drive simulator: three simulated
// units (own pseudo-terminals, one shared line, TCP), their request log and
// fault file, a private data folder, and units added through the add page.

#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "TabWidget.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include "ControlModule.h"
#include "Preferences.h"
#include "TreeModel.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <modbus.h>

#include <memory>

namespace WorkTest {

const QString kData = QStringLiteral(VELKOR_DATA_DIR);

// 3 January 2019, 09:05:07: the alarm log is logData_1319y_090507.log.
inline QDateTime startTime() { return QDateTime(QDate(2019, 1, 3), QTime(9, 5, 7)); }

inline QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct Bench
{
    SimulatorRunner sim;
    QTemporaryDir dir;

    // Simulated drives named PUMP-1.., sources on COM; a private base folder
    // whose configData is a real folder (settings.set is written there).
    bool start(int firstHost, const QStringList &extra = {})
    {
        QDir base(dir.path());
        if (!base.mkpath(QStringLiteral("base/configData")))
            return false;
        for (const QString &name : QDir(kData + QStringLiteral("/configData")).entryList(QDir::Files))
            if (!QFile::link(kData + QStringLiteral("/configData/") + name,
                             base.filePath(QStringLiteral("base/configData/") + name)))
                return false;
        if (!QFile::link(kData + QStringLiteral("/csv_file"), base.filePath(QStringLiteral("base/csv_file"))))
            return false;
        QStringList args{"--data", kData, "--units", "3", "--rtu-line", "--panel-com", "--unit-name", "PUMP-",
                         "--log", logPath(), "--control", faultPath()};
        return sim.start(args + extra, firstHost);
    }
    QString baseDir() const { return dir.filePath(QStringLiteral("base")); }
    QString logPath() const { return dir.filePath(QStringLiteral("requests.log")); }
    QString faultPath() const { return dir.filePath(QStringLiteral("faults")); }
    QString alarmLog() const { return baseDir() + QStringLiteral("/LogData/logData_1319y_090507.log"); }

    // Fault rules, one per entry; empty clears them. The simulator reads the
    // file again before its next request.
    void setFaults(const QStringList &rules)
    {
        QFile f(faultPath());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(rules.join(QLatin1Char('\n')).toUtf8() + '\n');
        f.close();
        QTest::qWait(100);
    }
    qint64 logMark() const { return QFileInfo(logPath()).size(); }
    // Requests logged since mark as "ENDPOINT unit=N id=I fc=F reg=R
    // outcome=O" (ENDPOINT "tcp" or "rtu", N the simulated unit).
    QStringList requestsSince(qint64 mark) const
    {
        QFile f(logPath());
        QStringList out;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(mark))
            return out;
        static const QRegularExpression re(
            QStringLiteral("^\\S+ (\\S+ unit=\\d+ id=\\d+ fc=\\d+ reg=\\d+) count=\\d+(.*)outcome=(\\S+)"));
        for (const QByteArray &l : f.readAll().split('\n')) {
            const QRegularExpressionMatch m = re.match(QString::fromUtf8(l));
            if (m.hasMatch())
                out << m.captured(1).section(QLatin1Char(':'), 0, 0) + QLatin1Char(' ')
                           + m.captured(1).section(QLatin1Char(' '), 1) + QStringLiteral(" outcome=") + m.captured(3);
        }
        return out;
    }
};

// A libmodbus client on the TCP endpoint of one simulated unit.
class Peer
{
public:
    bool open(const SimulatorRunner::Unit &u)
    {
        m_ctx = modbus_new_tcp(u.tcpHost.toLatin1().constData(), u.tcpPort);
        if (!m_ctx)
            return false;
        modbus_set_response_timeout(m_ctx, 2, 0);
        return modbus_connect(m_ctx) == 0;
    }
    ~Peer()
    {
        if (m_ctx) {
            modbus_close(m_ctx);
            modbus_free(m_ctx);
        }
    }
    int holding(int number)
    {
        uint16_t v = 0;
        return modbus_read_registers(m_ctx, number - 40001, 1, &v) == 1 ? v : -1;
    }
    bool setHolding(int number, int value) { return modbus_write_register(m_ctx, number - 40001, uint16_t(value)) == 1; }
    // Coils 1 to 4 as a pattern, bit 0 from coil 1.
    int coilPattern()
    {
        uint8_t bits[4] = {};
        if (modbus_read_bits(m_ctx, 0, 4, bits) != 4)
            return -1;
        return bits[0] | bits[1] << 1 | bits[2] << 2 | bits[3] << 3;
    }

private:
    modbus_t *m_ctx = nullptr;
};

// A controller on the bench's base folder with a scripted prompt.
struct Controller
{
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<TabWidget> tab;

    explicit Controller(const Bench &bench)
    {
        prompt = std::make_unique<ScriptedPrompt>();
        VxDataPaths::setBaseDir(bench.baseDir());
        VxClock::setSource([] { return startTime(); });
        tab = std::make_unique<TabWidget>();
        tab->setAddUnitTcpPort(SimulatorRunner::kPort);
        // Adds without the Load from Drive that follows by default.
        tab->moPreferences->SetLoadOnManualAdd(false);
        tab->moPreferences->UpdateLoadOnManualAdd();
    }
    ~Controller()
    {
        tab.reset();
        prompt.reset();
        VxClock::setSource({});
        VxDataPaths::setBaseDir(QString());
    }

    // Adds a unit by hand ("RS232" on a pty, "RS485" on the line, "TCPIP" at
    // an address) and waits for the result; the unit's record, or empty.
    UnitInfo add(const QString &interface, const QString &where, int unitId)
    {
        const bool tcp = interface == QLatin1String("TCPIP");
        tab->onAddUnitClicked(unitId, tcp ? QString() : where, 19200, QStringLiteral("N,8,1"), tcp ? unitId : 1,
                              tcp ? where : QString(), interface, 1, QString());
        if (!tab->waitForPendingAdd())
            return {};
        const int iface = TabWidget::interfaceOf(QStringList{{}, {}, {}, interface});
        const QList<UnitInfo> &list = tab->unitInfoList(iface);
        return list.isEmpty() ? UnitInfo() : list.last();
    }
    TreeModel *model(const UnitInfo &unit) const { return tab->treeModelAt(tab->findUnit(unit)); }
    ControlModule *module(const UnitInfo &unit) const { return tab->controlModuleAt(tab->findUnit(unit)); }
    VxCommModbusMaster *master(const UnitInfo &unit) const { return tab->masterAt(tab->findUnit(unit)); }
    // The listed record of a unit (its name may have changed).
    UnitInfo listed(const UnitInfo &unit) const
    {
        const TabWidget::UnitRef ref = tab->findUnit(unit);
        return ref.isValid() ? tab->unitInfoList(ref.iface).at(ref.index) : UnitInfo();
    }
    QStringList messages() const
    {
        QStringList out;
        for (const ScriptedPrompt::Call &c : prompt->calls())
            out << c.title + QStringLiteral(": ") + c.text;
        return out;
    }
};

// Waits until every worker the controller started has ended.
inline bool workersIdle(TabWidget &tab, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        tab.reapFinishedThreads();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (tab.pendingWorkerCount() == 0 && !tab.transferRunning())
            return true;
        QTest::qWait(20);
    }
    return false;
}

} // namespace WorkTest
