// Removing units from the unit controller against the drive simulator:
// workers end before their unit's objects go, the lists stay in step, the
// pages move to the next unit, the running-motors question holds for one
// removal only, a shared line stays open for its other units, file units.
#include "UnitsFixture.h"

#include "Connect.h"
#include "ControlBox.h"
#include "ControlModule.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "StatusPages.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace ProberTest;

namespace {

// Answers the control-source dialog once it is shown: OK with the keyboard
// as both sources, or Cancel.
void answerControlBox(ControlBox *box, bool ok, bool *shown)
{
    // Polls every 10 ms, and ticks while the box is hidden do nothing, so it can be armed before
    // the removal shows the box. Parented to the box, it keeps polling until the box is destroyed
    // if the box never appears.
    auto *timer = new QTimer(box);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, box, [box, ok, shown, timer] {
        if (!box->isVisible())
            return;
        *shown = true;
        timer->stop();
        // Stopped and deleted after the first answer, so the box is answered once only.
        timer->deleteLater();
        if (ok) {
            // Sets both radios before OK, so the keyboard becomes both reference and run source.
            box->refKeyboardRadio->setChecked(true);
            box->runKeyboardRadio->setChecked(true);
            box->okButton->click();
        } else {
            box->cancelButton->click();
        }
    });
    timer->start();
}

} // namespace

// The fixture supplies m_sim, m_tab and m_prompt used below.
class TstRemove : public QObject, private UnitsFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void removeWhileWorkersRun();
    void sharedLineStaysForItsOtherUnit();
    void runningMotorsQuestion_data();
    void runningMotorsQuestion();
    void answerHoldsForOneSequence();
    void fileUnits();
    void cleanAllKeepsOrDropsFileUnits_data();
    void cleanAllKeepsOrDropsFileUnits();

private:
    bool add(const QString &interface, const QString &where, int unitId);
    void checkShows(const TabWidget::UnitRef &ref);
    QStringList sourceWrites(qint64 mark, const QString &endpoint) const;
};

void TstRemove::initTestCase()
{
    // The simulator runs once for all tests, while init and cleanup give each test a new
    // controller.
    QVERIFY2(startSimulator(), qPrintable(m_sim.sim.errorText()));
}

void TstRemove::init()
{
    newController();
}

void TstRemove::cleanup()
{
    dropController();
}

bool TstRemove::add(const QString &interface, const QString &where, int unitId)
{
    // True when the request succeeds and the interface's unit list is not empty. The UnitInfo
    // built here carries only the interface, in field 3.
    return requestAdd(interface, where, unitId)
           && !m_tab->unitInfoList(TabWidget::interfaceOf({"", "", "", interface})).isEmpty();
}

// The pages and the current objects all name the unit at ref.
void TstRemove::checkShows(const TabWidget::UnitRef &ref)
{
    QString why;
    // Checks list alignment first and prints its reason, since the lookups below index those
    // lists.
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    QVERIFY(ref.isValid());
    const UnitInfo info = m_tab->unitInfoList(ref.iface).at(ref.index);
    QCOMPARE(m_tab->moParameters->treeModel(), m_tab->treeModelAt(ref));
    QCOMPARE(m_tab->currentTreeModel.data(), m_tab->treeModelAt(ref));
    QCOMPARE(m_tab->currentCommObj.data(), m_tab->masterAt(ref));
    QCOMPARE(m_tab->currentCtrlModule, m_tab->controlModuleAt(ref));
    QCOMPARE(m_tab->selectedUnitInfo, info);
    QCOMPARE(m_tab->moCtrlPanel->form()->label_driveName->text(), info.value(UnitInfoDisplayName));
    QCOMPARE(m_tab->moConnect->displayedUnit(), info);
    // The status pages and the oscilloscope page's unit list follow.
    QCOMPARE(m_tab->moStatus->view()->model(), static_cast<QAbstractItemModel *>(m_tab->treeModelAt(ref)));
    QCOMPARE(m_tab->moFaultLogger->shownModel(), m_tab->treeModelAt(ref));
    QCOMPARE(m_tab->moStatus->title()->text(), info.value(UnitInfoDisplayName));
    QVERIFY(TabWidget::sameUnit(m_tab->moOscilloscope->currentUnitInfo, info));
    // The oscilloscope tree has the unit's row selected.
    QCOMPARE(m_tab->moOscilloscope->treeSide(ref.iface).view->currentIndex().row(), ref.index);
}

QStringList TstRemove::sourceWrites(qint64 mark, const QString &endpoint) const
{
    QStringList out;
    // Keeps requests from this endpoint that touch register 46001 or 46002 and are not function 3
    // or 4 (the Modbus register reads), so only writes remain.
    for (const QString &r : m_sim.requestsSince(mark))
        if (r.startsWith(endpoint + QLatin1Char(' ')) && (r.contains("reg=46001") || r.contains("reg=46002"))
            && !r.contains("fc=3") && !r.contains("fc=4"))
            out << r;
    return out;
}

void TstRemove::removeWhileWorkersRun()
{
    // Two RS232 units on separate ports and one TCP unit, so the removed unit has neighbours in
    // its own list and in another.
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    QVERIFY(add("RS232", m_sim.pty(2), 2));
    QVERIFY(add("TCPIP", m_sim.tcp(3), 1));
    const TabWidget::UnitRef first{TabWidget::RS232, 0};
    // Copied before removal, since the list entry goes away.
    const UnitInfo gone = m_tab->rs232UnitInfoList.at(0);
    VxCommModbusMaster *master = m_tab->masterAt(first);

    // The unit being removed is busy: sampling, a status poller and a load.
    const qint64 busy = m_sim.logMark();
    QVERIFY(m_tab->rs232threadList.at(0)->threadStart());
    // Both extra workers use the removed unit's master and tree model, and the controller holds
    // pointers to them.
    auto *poller = new importfileThread(master, 1, m_tab->treeModelAt(first), ImportOprStatusPolling, true, false);
    m_tab->mpStatusThread = poller;
    m_tab->startWorker(poller);
    auto *load = new importfileThread(master, 1, m_tab->treeModelAt(first), ImportLoadFromDrive, true, false);
    m_tab->importThread = load;
    m_tab->startWorker(load);
    const QString endpoint = "rtu:" + m_sim.pty(1);
    // Waits until the simulator logs a request from this port, so the workers are really talking
    // when the removal starts.
    QTRY_VERIFY(!m_sim.requestsSince(busy).filter(endpoint).isEmpty());

    // The page shows the unit removed.
    m_tab->vxUISlotOsciTreeViewClicked(m_tab->moUnitTreeFrame->listModel(UnitTreeFrame::RS232List)->index(0, 1), gone);
    // The parameters page now shows the unit about to be removed.
    QCOMPARE(m_tab->moParameters->treeModel(), m_tab->treeModelAt(first));

    m_tab->vxUISlotUnitRemoveClicked(gone, false);
    // A plain removal shows no message box.
    QVERIFY(m_prompt->calls().isEmpty());
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    QVERIFY(!m_tab->findUnit(gone).isValid());
    // Both worker pointers read null after the removal.
    QVERIFY(m_tab->mpStatusThread.isNull());
    QVERIFY(m_tab->importThread.isNull());
    // The next unit is selected through the normal path: everything names it.
    checkShows(m_tab->findUnit(m_tab->rs232UnitInfoList.at(0)));
    // The remaining RS232 unit has moved into index 0.
    QCOMPARE(m_tab->rs232CurrentIndex, 0);
    const QStringList records = logLines().filter("device link removed");
    QCOMPARE(records.size(), 1);
    // The log record carries the unit number, then the size text and software version joined,
    // between tabs.
    QVERIFY2(records.first().contains("1\t" + gone.value(UnitInfoSize) + gone.value(UnitInfoSwVersion) + "\t"),
             qPrintable(records.first()));

    // Nothing talks to the removed unit any more.
    const qint64 mark = m_sim.logMark();
    // 600 ms of quiet plus pending events; any request still reaching the removed port would show
    // in the log.
    QTest::qWait(600);
    QCoreApplication::processEvents();
    QCOMPARE(m_sim.requestsSince(mark).filter(endpoint), QStringList());

    // What the engineer may do next is harmless: a tab switch, a press on a
    // source combo, and the same Remove again.
    for (int t = 0; t < TabWidget::TabCount; ++t)
        m_tab->setCurrentIndex(t);
    // Builds a synthetic press on the reference combo and passes it straight to the controller's
    // event filter.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    m_tab->eventFilter(m_tab->moCtrlPanel->form()->referenceComboBox, &press);
    // Removing a unit that is already gone changes nothing.
    m_tab->vxUISlotUnitRemoveClicked(gone, false);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    QCOMPARE(m_tab->unitCount(TabWidget::TCPIP), 1);
    checkShows(m_tab->findUnit(m_tab->rs232UnitInfoList.at(0)));
}

void TstRemove::sharedLineStaysForItsOtherUnit()
{
    QVERIFY(add("RS485", m_sim.line(), 2));
    QVERIFY(add("RS485", m_sim.line(), 3));
    // Both units on the line share this one master.
    VxCommModbusMaster *line = m_tab->rs485commModList.at(0);
    m_tab->vxUISlotUnitRemoveClicked(m_tab->rs485UnitInfoList.at(0), false);

    // The master stays in the list while unit 3 still uses it.
    QCOMPARE(m_tab->rs485commModList, QList<VxCommModbusMaster *>{line});
    QVERIFY(line->VxCommIsChannelOpen());
    QVERIFY(!line->VxCommIsUnitConnected(2));
    QVERIFY(line->VxCommIsUnitConnected(3));
    checkShows({TabWidget::RS485, 0});
    const qint64 mark = m_sim.logMark();
    // A request to unit 3 still reaches the simulator through the shared line.
    QVERIFY(line->VxCommGetDeviceAddress(3) > 0);
    QVERIFY(!m_sim.requestsSince(mark).filter("id=3").isEmpty());

    // The last unit of the line takes it down; the pages show no unit.
    m_tab->vxUISlotUnitRemoveClicked(m_tab->rs485UnitInfoList.at(0), false);
    QCOMPARE(m_tab->unitCount(TabWidget::RS485), 0);
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    // With no unit left, the pages and current pointers are cleared and the panel reads "No Unit".
    QVERIFY(!m_tab->moParameters->treeModel());
    QVERIFY(m_tab->currentCommObj.isNull());
    QVERIFY(!m_tab->currentCtrlModule);
    QVERIFY(m_tab->selectedUnitInfo.isEmpty());
    QCOMPARE(m_tab->moCtrlPanel->form()->label_driveName->text(), QString("No Unit"));
    QVERIFY(!m_tab->moCtrlPanel->isEnabled());
    QVERIFY(!m_tab->moFaultLogger->shownModel());
    QCOMPARE(m_tab->moStatus->title()->text(), QString());
    QCOMPARE(m_tab->moFaultLogger->title()->text(), QString());
    QVERIFY(!m_tab->moOscilloscope->mpRecordStartBtn->isEnabled());
    // The line is free for a new unit.
    QVERIFY(add("RS485", m_sim.line(), 2));
}

void TstRemove::runningMotorsQuestion_data()
{
    // commanded marks the panel as used and quiet asks for a removal without questions. ok is the
    // answer given to the box, while asked and removed are the expected outcome.
    QTest::addColumn<bool>("commanded");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("removed");
    // The box appears only when the panel was used and the removal is not quiet, and only Cancel
    // keeps the unit.
    QTest::newRow("panel used, OK") << true << false << true << true << true;
    QTest::newRow("panel used, Cancel") << true << false << false << true << false;
    QTest::newRow("panel used, quiet") << true << true << true << false << true;
    QTest::newRow("panel not used") << false << false << true << false << true;
}

void TstRemove::runningMotorsQuestion()
{
    QFETCH(bool, commanded);
    QFETCH(bool, quiet);
    QFETCH(bool, ok);
    QFETCH(bool, asked);
    QFETCH(bool, removed);
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    const UnitInfo info = m_tab->rs232UnitInfoList.at(0);
    // Marks the unit's control module as commanded from the panel, the condition for the question.
    m_tab->controlModuleAt({TabWidget::RS232, 0})->panelUsed = commanded;
    VxCommModbusMaster *master = m_tab->rs232commModList.at(0);

    bool shown = false;
    answerControlBox(m_tab->moControlBox, ok, &shown);
    const qint64 mark = m_sim.logMark();
    m_tab->vxUISlotUnitRemoveClicked(info, quiet);
    QCOMPARE(shown, asked);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), removed ? 0 : 1);
    const QStringList writes = sourceWrites(mark, "rtu:" + m_sim.pty(1));
    // The chosen sources reach the unit before its port closes, and only after OK.
    if (asked && ok)
        QVERIFY(!writes.isEmpty());
    else
        QCOMPARE(writes, QStringList());
    if (!removed) {
        // Cancel leaves the unit, its master and its sampler untouched.
        QCOMPARE(m_tab->rs232commModList.at(0), master);
        QVERIFY(master->VxCommIsChannelOpen());
        QVERIFY(m_tab->rs232threadList.at(0));
        // The sampler still exists and is not marked removed.
        QVERIFY(!m_tab->rs232threadList.at(0)->isRemoved());
    }
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
}

void TstRemove::answerHoldsForOneSequence()
{
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    QVERIFY(add("RS232", m_sim.pty(2), 2));
    for (int i = 0; i < 2; ++i)
        m_tab->controlModuleAt({TabWidget::RS232, i})->panelUsed = true;
    bool shown = false;
    // One answer is armed, and only the first removal gets it.
    answerControlBox(m_tab->moControlBox, true, &shown);
    m_tab->vxUISlotUnitRemoveClicked(m_tab->rs232UnitInfoList.at(0), false);
    QVERIFY(shown);
    // Once the removal finishes, the outcome reads NotAsked again.
    QCOMPARE(m_tab->motorQuestionOutcome(), TabWidget::MotorQuestion::NotAsked);

    // A clean-up with no question of its own sends nothing.
    const qint64 mark = m_sim.logMark();
    m_tab->cleanallData(true);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 0);
    // Unit 2 was commanded from the panel, yet no source write reaches it.
    QCOMPARE(sourceWrites(mark, "rtu:" + m_sim.pty(2)), QStringList());
}

void TstRemove::fileUnits()
{
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    // Two file units next to one connected unit.
    addFileUnit("first.dat");
    addFileUnit("second.dat");
    UnitTreeFrame *tree = m_tab->moUnitTreeFrame;
    TreeModel *firstModel = tree->fileTreeModels().at(0);
    const UnitInfo second = tree->fileUnitInfoList().at(1);

    // A recording stops connected units being removed, not file units.
    m_tab->moOscilloscope->oscIdle = false;
    m_tab->vxUISlotUnitRemoveClicked(m_tab->rs232UnitInfoList.at(0), false);
    // The connected unit stays, and the one box names the running recording.
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    QCOMPARE(m_prompt->calls().size(), 1);
    QCOMPARE(m_prompt->calls().first().text, QString("Oscilloscope Record in Progress.Please stop before Removing"));

    // The record passed goes, whichever file unit is current.
    tree->setCurrentFileIndex(0);
    // The second file unit goes even though the first is current.
    m_tab->vxUISlotUnitRemoveClicked(second, false);
    QCOMPARE(tree->fileUnitInfoList().size(), 1);
    QCOMPARE(tree->fileTreeModels(), QList<TreeModel *>{firstModel});
    QCOMPARE(tree->fileModel()->rowCount(), 1);
    QCOMPARE(tree->fileModel()->index(0, 0).data().toString(), QString("first.dat"));
    // The current file index still points at the first unit.
    QCOMPARE(tree->currentFileIndex(), 0);
    // Gone already: nothing more happens.
    m_tab->vxUISlotUnitRemoveClicked(second, false);
    QCOMPARE(tree->fileUnitInfoList().size(), 1);
    // The recording is over, so connected units may be removed again.
    m_tab->moOscilloscope->oscIdle = true;

    // The last connected unit goes: the file unit left is shown, with the
    // file actions enabled.
    m_tab->vxUISlotUnitRemoveClicked(m_tab->rs232UnitInfoList.at(0), false);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 0);
    // The remaining file unit's model is shown, with no master behind it.
    QCOMPARE(m_tab->moParameters->treeModel(), firstModel);
    QCOMPARE(m_tab->currentTreeModel.data(), firstModel);
    QVERIFY(m_tab->currentCommObj.isNull());

    m_tab->vxUISlotUnitRemoveClicked(tree->fileUnitInfoList().at(0), false);
    QVERIFY(tree->fileUnitInfoList().isEmpty());
    QVERIFY(!m_tab->moParameters->treeModel());
    // With no file unit left, the index is -1.
    QCOMPARE(tree->currentFileIndex(), -1);
}

void TstRemove::cleanAllKeepsOrDropsFileUnits_data()
{
    QTest::addColumn<bool>("keepFileUnits");
    // true keeps file units and false drops them.
    QTest::newRow("before a scan") << true;
    QTest::newRow("at exit") << false;
}

void TstRemove::cleanAllKeepsOrDropsFileUnits()
{
    QFETCH(bool, keepFileUnits);
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    QVERIFY(add("RS485", m_sim.line(), 2));
    QVERIFY(add("RS485", m_sim.line(), 3));
    QVERIFY(add("TCPIP", m_sim.tcp(1), 1));
    addFileUnit("kept.dat");
    m_tab->cleanallData(keepFileUnits);
    // Every interface list is empty after the clean-up.
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        QCOMPARE(m_tab->unitCount(iface), 0);
    QCOMPARE(m_tab->moUnitTreeFrame->fileUnitInfoList().size(), keepFileUnits ? 1 : 0);
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    // One link record per connected unit removed (one RS232, two RS485, one TCP); the file unit
    // leaves none.
    QCOMPARE(logLines().filter("device link removed").size(), 4);
    // Every port is free again.
    QVERIFY(add("RS232", m_sim.pty(1), 1));
}

QTEST_MAIN(TstRemove)
#include "tst_remove.moc"
