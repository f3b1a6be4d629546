// The unit trees with units that the controller connects to the drive
// simulator: rows built as each unit is added, samples the simulator served
// in a later selection's curve, the trees rebuilt in the controller's new
// language, and a removed unit taking its rows and graphs along.

#include "ControllerTestUtil.h"
#include "ProberTestUtil.h"

#include "OscUnitDev.h"
#include "OscilloscopeForm.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "importfileThread.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QtTest>

using namespace ProberTest;

class TstScopeTreesSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unitsFromTheSimulator();

private:
    Simulator m_sim;
    QTemporaryDir m_data;
};

void TstScopeTreesSim::initTestCase()
{
    QDir root(m_data.path());
    QVERIFY(SimulatorRunner::linkData(root.path()));
    QVERIFY2(m_sim.start(), qPrintable(m_sim.sim.errorText()));
}

void TstScopeTreesSim::unitsFromTheSimulator()
{
    ScriptedPrompt prompt;
    VxDataPaths::setBaseDir(m_data.path());
    auto tab = std::make_unique<TabWidget>();
    tab->setAddUnitTcpPort(kTcpPort);
    OscilloscopeWidget *page = tab->moOscilloscope;
    QString why;
    for (int u = 1; u <= 3; ++u) {
        tab->onAddUnitClicked(1, QString(), 19200, QStringLiteral("N,8,1"), 1, m_sim.tcp(u), QStringLiteral("TCPIP"),
                              1, QString());
        QVERIFY(tab->waitForPendingAdd());
        QCOMPARE(page->tcpIpOscUnitDevList.size(), u);
        QVERIFY2(tab->unitListsAligned(&why), qPrintable(why));
        QVERIFY2(page->vxOscTreesAligned(&why), qPrintable(why));
    }
    QStandardItemModel *rows = page->mpTcpIpLegendModel;
    for (int u = 0; u < 3; ++u)
        QCOMPARE(rows->index(u, 2).data().toString(), tab->tcpIpUnitInfoList.at(u).value(UnitInfoDisplayName));

    // Record a moment: every unit's worker samples the simulator.
    emit page->vxUISigSetThreadInterval(20);
    emit page->vxUISigStartOscClicked();
    for (OscUnitDev *device : qAsConst(page->tcpIpOscUnitDevList))
        QTRY_VERIFY_WITH_TIMEOUT(device->sampleCount() >= 10, 15000);
    emit page->vxUISigTimerstopped();
    for (importfileThread *worker : qAsConst(tab->tcpIpthreadList))
        QVERIFY(worker->wait(10000));

    // Selected after the recording, a signal shows what its unit recorded.
    page->oscIdle = false;
    const auto cell = [&](int unit, int row, int column) {
        return rows->index(row, column, rows->index(unit, 0));
    };
    page->vxUISlotTCPIPViewClicked(cell(2, 1, 2));
    page->vxUISlotTCPIPViewClicked(cell(0, 1, 2));
    OscUnitDev *third = page->tcpIpOscUnitDevList.at(2);
    QCPGraph *graph = page->mpAnalogPlot->graph(0);
    QCOMPARE(graph->dataCount(), third->sampleCount());
    for (int i = 0; i < third->sampleCount(); ++i)
        QCOMPARE((graph->data()->constBegin() + i)->key, third->xaxis2Key(i));
    page->oscIdle = true;

    // The controller's language reaches every device and the trees follow.
    const QString english = cell(0, 1, 2).data().toString();
    emit tab->langTranslation(3);
    const QString german = cell(0, 1, 2).data().toString();
    QVERIFY2(german != english && !german.isEmpty(), qPrintable(german));
    QCOMPARE(cell(2, 1, 2).data().toString(), page->tcpIpOscUnitDevList.at(2)->signalRowText(1));
    QCOMPARE(page->mpAnalogPlot->graph(1)->name(), rows->index(0, 2).data().toString() + QLatin1Char(';') + german);
    QCOMPARE(page->ui->speedComboBox->itemText(1), german);

    // The middle unit goes: the third one's keys name its new place.
    TabWidget::UnitObjects gone = tab->takeUnit(TabWidget::TCPIP, 1);
    tab->disposeUnit(gone);
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(page->analogGraphList, (QStringList{"TCPIP:1:1", "TCPIP:0:1"}));
    QCOMPARE(third->selectedAnalogKeys, QStringList{"TCPIP:1:1"});
    QVERIFY2(tab->unitListsAligned(&why), qPrintable(why));
    QVERIFY2(page->vxOscTreesAligned(&why), qPrintable(why));

    tab.reset();
    VxDataPaths::setBaseDir(QString());
}

QTEST_MAIN(TstScopeTreesSim)
#include "tst_scopetrees_sim.moc"
