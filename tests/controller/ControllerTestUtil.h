#pragma once
// Helpers of the unit controller tests: a controller on a temporary data
// folder with a fixed clock, the lines of its alarm log, unit records.

#include "ScriptedPrompt.h"
#include "TabWidget.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace ControllerTest {

// 3 January 2019, 09:05:07: the log file is logData_1319y_090507.log.
inline QDateTime startTime() { return QDateTime(QDate(2019, 1, 3), QTime(9, 5, 7)); }

struct Fixture
{
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<TabWidget> controller;

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("configData"));
        VxDataPaths::setBaseDir(dir.path());
        VxClock::setSource([] { return startTime(); });
        controller = std::make_unique<TabWidget>();
    }
    ~Fixture()
    {
        controller.reset();
        VxClock::setSource({});
        VxDataPaths::setBaseDir(QString());
    }
    QString logPath() const { return dir.path() + QStringLiteral("/LogData/logData_1319y_090507.log"); }
};

inline QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&f);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

// A unit record of 19 entries.
inline UnitInfo unitInfo(const QString &interface, int unitId, const QString &port, const QString &ip,
                         const QString &size = QStringLiteral("VKC 3"), const QString &version = QStringLiteral("V4.01"))
{
    UnitInfo info;
    for (int i = 0; i < UnitInfoEntryCount; ++i)
        info << QString();
    info[UnitInfoUnitId] = QString::number(unitId);
    info[UnitInfoSize] = size;
    info[UnitInfoLinkStatus] = QStringLiteral("connect");
    info[UnitInfoInterface] = interface;
    info[UnitInfoPort] = port;
    info[UnitInfoIpAddress] = ip;
    info[UnitInfoSwVersion] = version;
    info[UnitInfoDisplayName] = unitDisplayName(info);
    return info;
}

} // namespace ControllerTest
