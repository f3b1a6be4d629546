#pragma once
// A fresh unit controller per test function against one drive simulator per
// executable: its data folder, scripted prompts and the add-unit request.
#include "ControllerTestUtil.h"
#include "ProberTestUtil.h"
#include "SimulatorRunner.h"

#include "Preferences.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A data folder whose description files can be taken away, with its own log folder.
struct UnitsDataDir
{
    QTemporaryDir dir;
    bool make()
    {
        return SimulatorRunner::linkData(dir.path());
    }
    // Without description files every identification ends in "No CSV File".
    bool hideCsvFiles(bool hide)
    {
        QDir root(dir.path());
        return hide ? root.rename(QStringLiteral("csv_file"), QStringLiteral("csv_gone"))
                    : root.rename(QStringLiteral("csv_gone"), QStringLiteral("csv_file"));
    }
};

class UnitsFixture
{
protected:
    // Once per executable.
    bool startSimulator() { return m_data.make() && m_sim.start(); }

    // Per test function. Adding only: no Load from Drive after each add,
    // which would read every parameter of every unit added.
    void newController()
    {
        m_prompt = std::make_unique<ScriptedPrompt>();
        VxDataPaths::setBaseDir(m_data.dir.path());
        VxClock::setSource([] { return ControllerTest::startTime(); });
        QDir(m_data.dir.path() + QStringLiteral("/LogData")).removeRecursively();
        m_tab = std::make_unique<TabWidget>();
        m_tab->setAddUnitTcpPort(ProberTest::kTcpPort);
        m_tab->moPreferences->SetLoadOnManualAdd(false);
        m_tab->moPreferences->UpdateLoadOnManualAdd();
        m_sim.setFaults({});
    }

    void dropController()
    {
        m_tab.reset();
        m_prompt.reset();
        VxClock::setSource({});
        VxDataPaths::setBaseDir(QString());
    }

    // Sends the add-unit page's request and waits for its result.
    bool requestAdd(const QString &interface, const QString &where, int unitId, int tcpUnitId = 1)
    {
        const bool tcp = interface == QLatin1String("TCPIP");
        m_tab->onAddUnitClicked(unitId, tcp ? QString() : where, 19200, QStringLiteral("N,8,1"), tcpUnitId,
                                tcp ? where : QString(), interface, 1, QString());
        return m_tab->waitForPendingAdd();
    }

    // A unit opened from a parameter file, shown under caption.
    void addFileUnit(const QString &caption)
    {
        const QString csv = ProberTest::csvPath(QStringLiteral("VKCV4.01.csv"));
        auto *model = new TreeModel({"Menu", "Parameter Text", "", "Default", "A", "B", "C", "D", "FORMAT1", "FORMAT2",
                                     "FORMAT3", "FORMAT4"},
                                    csv, 0, QStringLiteral("9,5"), QStringLiteral("4000"), true);
        m_tab->moUnitTreeFrame->constructFileTree("VKC 3", csv, QString(), QString(), "V4.01", caption, model);
    }

    QStringList logLines() const
    {
        return ControllerTest::fileLines(m_data.dir.path() + QStringLiteral("/LogData/logData_1319y_090507.log"));
    }

    ProberTest::Simulator m_sim;
    UnitsDataDir m_data;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<TabWidget> m_tab;
};
