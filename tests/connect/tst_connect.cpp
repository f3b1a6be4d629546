// Adding units to the unit controller by hand against the drive simulator:
// serial, shared-line and TCP/IP adds keep every list in step; failed adds
// leave the lists alone, write one record and free the port; selection
// and the link of units on a shared line.
#include "UnitsFixture.h"

#include "Connect.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"

#include <QColor>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace ProberTest;

class TstConnect : public QObject, private UnitsFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addsKeepListsInStep();
    void failedAdds_data();
    void failedAdds();
    void refusals_data();
    void refusals();
    void selection_data();
    void selection();
    void fileUnitClicks();
    void unequalListsAreRefused();
    void linkOnSharedLine();
    void restoreSavedSignals_data();
    void restoreSavedSignals();
    void addRestoresSavedSignals();

private:
    // True when the add ended with the unit listed (a failed add under load
    // must fail the test, not let it index past the lists).
    bool add(const QString &interface, const QString &where, int unitId, int tcpUnitId = 1)
    {
        // Builds a UnitInfo with just the interface text, id 1 and empty addresses, only to learn
        // the interface index.
        const int iface = TabWidget::interfaceOf(ControllerTest::unitInfo(interface, 1, "", ""));
        const int before = m_tab->unitCount(iface);
        return requestAdd(interface, where, unitId, tcpUnitId) && m_tab->unitCount(iface) == before + 1;
    }
    void checkAligned(const UnitInfo &last);
    // First analog signal row of the unit at ref on the oscilloscope page.
    int analogSignalRow(const TabWidget::UnitRef &ref) const;
};

void TstConnect::initTestCase()
{
    QVERIFY2(startSimulator(), qPrintable(m_sim.sim.errorText()));
}

void TstConnect::init()
{
    newController();
}

void TstConnect::cleanup()
{
    dropController();
}

// Every list agrees, the tree row and model belong to the last unit added.
void TstConnect::checkAligned(const UnitInfo &last)
{
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    const TabWidget::UnitRef ref = m_tab->findUnit(last);
    QVERIFY(ref.isValid());
    // The unit checked is the last one in its interface's list.
    QCOMPARE(ref.index, m_tab->unitCount(ref.iface) - 1);
    TreeModel *model = m_tab->treeModelAt(ref);
    QVERIFY(model);
    QVERIFY(model->IsCsvValid());
    QCOMPARE(m_tab->moParameters->treeModel(), model);
    QCOMPARE(m_tab->currentTreeModel.data(), model);
    QVERIFY(m_tab->masterAt(ref));
    // The unit's master reports that unit's id as connected.
    QVERIFY(m_tab->masterAt(ref)->VxCommIsUnitConnected(last.value(UnitInfoUnitId).toInt()));
    QVERIFY(m_tab->controlModuleAt(ref));
    QVERIFY(m_tab->oscDeviceAt(ref));
    const UnitInfo listed = m_tab->unitInfoList(ref.iface).at(ref.index);
    QCOMPARE(m_tab->moCtrlPanel->form()->label_driveName->text(), listed.value(UnitInfoDisplayName));
    QStandardItemModel *rows = m_tab->moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(ref.iface));
    // The unit tree's current row is the new unit, and its list has no rows past it.
    QCOMPARE(m_tab->moUnitTreeFrame->listView(UnitTreeFrame::UnitList(ref.iface))->currentIndex().row(), ref.index);
    QCOMPARE(rows->rowCount(), ref.index + 1);
}

void TstConnect::addsKeepListsInStep()
{
    using ControllerTest::unitInfo;
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    checkAligned(unitInfo("RS232", 1, m_sim.pty(1), QString()));
    // The first RS232 unit becomes the current RS232 index.
    QCOMPARE(m_tab->rs232CurrentIndex, 0);

    // A second RS232 unit becomes index 1; the other interfaces stay as they were.
    QVERIFY(add("RS232", m_sim.pty(2), 2));
    checkAligned(unitInfo("RS232", 2, m_sim.pty(2), QString()));
    QCOMPARE(m_tab->rs232CurrentIndex, 1);
    // No RS485 unit exists yet, so its current index stays -1.
    QCOMPARE(m_tab->rs485CurrentIndex, -1);

    // Two ids on one line share one master, listed once per unit.
    QVERIFY(add("RS485", m_sim.line(), 2));
    checkAligned(unitInfo("RS485", 2, m_sim.line(), QString()));
    QVERIFY(add("RS485", m_sim.line(), 3));
    checkAligned(unitInfo("RS485", 3, m_sim.line(), QString()));
    // Both RS485 entries point to one master, which has the second id connected as well.
    QCOMPARE(m_tab->rs485commModList.size(), 2);
    QCOMPARE(m_tab->rs485commModList.at(0), m_tab->rs485commModList.at(1));
    QVERIFY(m_tab->rs485commModList.at(0)->VxCommIsUnitConnected(2));

    // TCP/IP: the master the job connected, not some other unit's.
    QVERIFY(add("TCPIP", m_sim.tcp(2), 1));
    checkAligned(unitInfo("TCPIP", 1, QString(), m_sim.tcp(2)));
    // The TCP/IP master is not one of the serial masters.
    QVERIFY(!m_tab->rs232commModList.contains(m_tab->tcpIpcommModList.at(0)));
    QVERIFY(!m_tab->rs485commModList.contains(m_tab->tcpIpcommModList.at(0)));

    // Five models, none shared.
    QSet<TreeModel *> models;
    // Gathers every unit's model across all interfaces; five distinct pointers for five units
    // means none is shared.
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        for (int i = 0; i < m_tab->unitCount(iface); ++i)
            models.insert(m_tab->treeModelAt({iface, i}));
    QCOMPARE(models.size(), 5);
    // One success record per add, nothing asked.
    QCOMPARE(logLines().filter(QStringLiteral("Link Information")).filter(QStringLiteral("success")).size(), 5);
    QVERIFY(m_prompt->calls().isEmpty());
}

void TstConnect::failedAdds_data()
{
    QTest::addColumn<QString>("interface");
    // "pty1" and "line" are turned into the simulator's port names below; any other value is used
    // as given.
    QTest::addColumn<QString>("where");   // pty1, line, or an address as is
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("hideCsv");
    QTest::addColumn<QString>("message");
    // Row names are kept as they stand; each row expects one failure record containing its
    // message.
    QTest::newRow("-3 silent id on its own port") << "RS232" << "pty1" << 9 << false << "No Device Link";
    QTest::newRow("-3 silent id on a shared line") << "RS485" << "line" << 9 << false << "No Device Link";
    QTest::newRow("-2 no description file") << "RS232" << "pty1" << 1 << true << "No CSV File";
    QTest::newRow("-4 nothing listening") << "TCPIP" << TestNet::loopbackAddress(14) << 1 << false
                                          << "No Connection with given IP";
}

void TstConnect::failedAdds()
{
    QFETCH(QString, interface);
    QFETCH(QString, where);
    QFETCH(int, unitId);
    QFETCH(bool, hideCsv);
    QFETCH(QString, message);
    if (where == "pty1")
        where = m_sim.pty(1);
    else if (where == "line")
        where = m_sim.line();

    // A unit already on the line: a failed id must not take it down.
    if (interface == "RS485")
        QVERIFY(add("RS485", where, 2));
    // Counted after the unit already on the shared line, so only the failed add is measured.
    const int before = m_tab->unitCount(TabWidget::interfaceOf(ControllerTest::unitInfo(interface, 1, "", "")));
    const int recordsBefore = logLines().filter(QStringLiteral("Link Information")).size();
    if (hideCsv)
        QVERIFY(m_data.hideCsvFiles(true));
    // The description files are put back before the QVERIFY on ended, so a failed check cannot
    // leave them hidden for the rest of the run.
    const bool ended = requestAdd(interface, where, unitId);
    if (hideCsv)
        QVERIFY(m_data.hideCsvFiles(false));
    QVERIFY(ended);

    const int iface = TabWidget::interfaceOf(ControllerTest::unitInfo(interface, 1, "", ""));
    // A failed add leaves the unit count as it was, and every list stays aligned.
    QCOMPARE(m_tab->unitCount(iface), before);
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    const QStringList records = logLines().filter(QStringLiteral("Link Information")).mid(recordsBefore);
    // Exactly one new link record, and it names the failure and its message.
    QCOMPARE(records.size(), 1);
    QVERIFY2(records.first().contains(message) && records.first().contains("failure"), qPrintable(records.first()));
    // The job's own message box, which arrives after its result.
    QTRY_COMPARE(m_prompt->calls().size(), 1);

    if (interface == "RS485") {
        VxCommModbusMaster *shared = m_tab->rs485commModList.at(0);
        // The shared master must not hold the failed id, must still hold id 2 and must keep the
        // line open.
        QVERIFY(!shared->VxCommIsUnitConnected(unitId));
        QVERIFY(shared->VxCommIsUnitConnected(2));
        QVERIFY(shared->VxCommIsChannelOpen());
    }
    // The port (or address) takes a unit again.
    if (interface == "RS232") {
        // The same port takes id 1 right after, so the failed add gave the port back.
        QVERIFY(add(interface, where, 1));
        QCOMPARE(m_tab->unitCount(iface), before + 1);
        QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    }
}

void TstConnect::refusals_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("serialId");
    QTest::addColumn<int>("tcpId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("record");
    // An interface text that is not exactly a known name, even with just a trailing space, is
    // refused with "No channel information", and a record is written.
    QTest::newRow("unknown interface text") << "RS-485" << 1 << 1 << "No channel information" << true;
    QTest::newRow("text containing RS232") << "RS232 " << 1 << 1 << "No channel information" << true;
    // An id out of 1 to 255 is refused without a record. The id checked belongs to the chosen
    // interface: the serial id for RS232, the TCP id for TCP/IP.
    QTest::newRow("serial id 0") << "RS232" << 0 << 1 << "Invalid Unit Number: Unit range is 1-255" << false;
    QTest::newRow("tcp id 256") << "TCPIP" << 1 << 256 << "Invalid Unit Number: Unit range is 1-255" << false;
}

void TstConnect::refusals()
{
    QFETCH(QString, interface);
    QFETCH(int, serialId);
    QFETCH(int, tcpId);
    QFETCH(QString, text);
    QFETCH(bool, record);
    const int recordsBefore = logLines().filter(text).size();
    m_tab->onAddUnitClicked(serialId, m_sim.pty(1), 19200, "N,8,1", tcpId, m_sim.tcp(1), interface, 1, QString());
    // A refusal starts no add and asks one prompt with the given text; no unit appears on any
    // interface.
    QVERIFY(!m_tab->addInFlight());
    QCOMPARE(m_prompt->calls().size(), 1);
    QCOMPARE(m_prompt->calls().first().text, text);
    QCOMPARE(logLines().filter(text).size() - recordsBefore, record ? 1 : 0);
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        QCOMPARE(m_tab->unitCount(iface), 0);
}

void TstConnect::selection_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fromScope");
    QTest::addColumn<QString>("link");   // the clicked unit's link status
    QTest::newRow("tree, RS232 first") << "RS232" << 0 << false << "connect";
    QTest::newRow("tree, RS232 second") << "RS232" << 1 << false << "connect";
    QTest::newRow("tree, TCP/IP") << "TCPIP" << 0 << false << "connect";
    QTest::newRow("tree, disconnected RS232") << "RS232" << 0 << false << "disconnect";
    QTest::newRow("scope list, RS232 first") << "RS232" << 0 << true << "connect";
    QTest::newRow("scope list, disconnected TCP/IP") << "TCPIP" << 0 << true << "disconnect";
}

void TstConnect::selection()
{
    QFETCH(QString, interface);
    QFETCH(int, row);
    QFETCH(bool, fromScope);
    QFETCH(QString, link);
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    QVERIFY(add("RS232", m_sim.pty(2), 2));
    QVERIFY(add("TCPIP", m_sim.tcp(3), 3));
    // The last add is current; the click must move the current objects.
    const int iface = TabWidget::interfaceOf(ControllerTest::unitInfo(interface, 1, "", ""));
    // The link status is set right in the controller's list before the click, so the click must
    // read it from there.
    QList<UnitInfo> &list = iface == TabWidget::RS232 ? m_tab->rs232UnitInfoList : m_tab->tcpIpUnitInfoList;
    list[row][UnitInfoLinkStatus] = link;
    const UnitInfo info = m_tab->unitInfoList(iface).at(row);
    // Column 1 of the unit's row in the tree frame's list is clicked, for both slots.
    const QModelIndex index = m_tab->moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(iface))->index(row, 1);
    if (fromScope)
        m_tab->vxUISlotOsciTreeViewClicked(index, info);
    else
        m_tab->vxUISlotUnitTreeClicked(index, interface, QStringList());

    const TabWidget::UnitRef ref{iface, row};
    // Every current object, the Parameters page's model and the displayed unit must be those of
    // the clicked unit.
    QCOMPARE(m_tab->currentCommObj.data(), m_tab->masterAt(ref));
    QCOMPARE(m_tab->currentCtrlModule, m_tab->controlModuleAt(ref));
    QCOMPARE(m_tab->currentTreeModel.data(), m_tab->treeModelAt(ref));
    QCOMPARE(m_tab->moParameters->treeModel(), m_tab->treeModelAt(ref));
    QCOMPARE(m_tab->selectedUnitInfo, info);
    QCOMPARE(m_tab->moCtrlPanel->form()->label_driveName->text(), info.value(UnitInfoDisplayName));
    QCOMPARE(m_tab->moConnect->displayedUnit(), info);
    // Commands and direct writes only for a linked unit, from either list.
    QCOMPARE(m_tab->moCtrlPanel->isEnabled(), link == "connect");
    QCOMPARE(m_tab->connectVar, link == "disconnect");
    // A click in the oscilloscope list also moves the unit tree's current row.
    if (fromScope)
        QCOMPARE(m_tab->moUnitTreeFrame->listView(UnitTreeFrame::UnitList(iface))->currentIndex().row(), row);
    // Both lists show the unit: the oscilloscope page's list and its record
    // of the selected unit follow a tree click; its other lists lose theirs.
    QVERIFY(TabWidget::sameUnit(m_tab->moOscilloscope->currentUnitInfo, info));
    if (!fromScope) {
        QCOMPARE(m_tab->moOscilloscope->treeSide(iface).view->currentIndex().row(), row);
        for (int other = 0; other < TabWidget::InterfaceCount; ++other)
            if (other != iface)
                QVERIFY(!m_tab->moOscilloscope->treeSide(other).view->selectionModel()->hasSelection());
    }
}

void TstConnect::fileUnitClicks()
{
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    addFileUnit("first.dat");
    addFileUnit("second.par");
    UnitTreeFrame *tree = m_tab->moUnitTreeFrame;
    const UnitInfo serial = m_tab->rs232UnitInfoList.at(0);
    VxCommModbusMaster *master = m_tab->currentCommObj;
    QSignalSpy datInfo(m_tab.get(), &TabWidget::datFileInfoAction);

    // Row 1 is clicked first, so the click on row 0 really changes the current file.
    for (int row : {1, 0}) {
        datInfo.clear();
        m_tab->vxUISlotUnitTreeClicked(tree->fileModel()->index(row, 0), QString(), tree->fileUnitInfoList().at(row));
        TreeModel *model = tree->fileTreeModels().at(row);
        QCOMPARE(tree->currentFileIndex(), row);
        QCOMPARE(m_tab->currentTreeModel.data(), model);
        QCOMPARE(m_tab->moParameters->treeModel(), model);
        // The selected connected unit stays the one commands go to.
        QCOMPARE(m_tab->selectedUnitInfo, serial);
        QCOMPARE(m_tab->currentCommObj.data(), master);
        QVERIFY(m_tab->moCtrlPanel->isEnabled());
        // Dat File Information only for a ".dat" file.
        QVERIFY(!datInfo.isEmpty());
        // datFileInfoAction's last emission carries true only for row 0, the file named first.dat.
        QCOMPARE(datInfo.last().at(0).toBool(), row == 0);
    }
    // A click past the file rows changes nothing.
    m_tab->vxUISlotUnitTreeClicked(tree->fileModel()->index(5, 0), QString(), QStringList());
    QCOMPARE(tree->currentFileIndex(), 0);
    QCOMPARE(m_tab->moParameters->treeModel(), tree->fileTreeModels().at(0));
}

void TstConnect::unequalListsAreRefused()
{
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    QVERIFY(add("RS232", m_sim.pty(2), 2));
    const UnitInfo first = m_tab->rs232UnitInfoList.at(0);
    VxCommModbusMaster *current = m_tab->currentCommObj;
    // After two adds the current master is the second unit's.
    QCOMPARE(current, m_tab->rs232commModList.at(1));

    // One list a unit short: nothing becomes current.
    QList<TreeModel *> &models = m_tab->moUnitTreeFrame->treeModels(UnitTreeFrame::RS232List);
    // Taking the last RS232 model leaves that list one short, so vxUIGetCurrObj refuses and the
    // current master stays as it was.
    TreeModel *held = models.takeLast();
    m_tab->rs232CurrentIndex = 0;
    QVERIFY(!m_tab->vxUIGetCurrObj(first));
    QCOMPARE(m_tab->currentCommObj.data(), current);
    models.append(held);
    // An index past the lists is refused too.
    m_tab->rs232CurrentIndex = 2;
    QVERIFY(!m_tab->vxUIGetCurrObj(first));
    QCOMPARE(m_tab->currentCommObj.data(), current);
    m_tab->rs232CurrentIndex = 0;
    // Once the lists are whole and the index is valid, the first unit's master becomes current.
    QVERIFY(m_tab->vxUIGetCurrObj(first));
    QCOMPARE(m_tab->currentCommObj.data(), m_tab->rs232commModList.at(0));
}

void TstConnect::linkOnSharedLine()
{
    QVERIFY(add("RS485", m_sim.line(), 2));
    QVERIFY(add("RS485", m_sim.line(), 3));
    VxCommModbusMaster *line = m_tab->rs485commModList.at(0);
    auto linkRecords = [this](const QString &event) {
        return logLines().filter(QStringLiteral("Link Information")).filter(event).size();
    };
    auto status = [this](int i) { return m_tab->rs485UnitInfoList.at(i).value(UnitInfoLinkStatus); };

    // A file unit has no link: nothing happens, nothing is written.
    const int before = logLines().size();
    // A UnitInfo with an empty interface stands for a file unit; the check is that no log line is
    // added.
    m_tab->vxUISlotUnitDisconnectClicked("Disconnect", ControllerTest::unitInfo(QString(), 1, QString(), QString()));
    QCOMPARE(logLines().size(), before);

    // The first unit goes down; the line stays open and the second answers.
    m_tab->vxUISlotUnitDisconnectClicked("Disconnect", m_tab->rs485UnitInfoList.at(0));
    QCOMPARE(status(0), QString("disconnect"));
    QVERIFY(line->VxCommIsChannelOpen());
    QVERIFY(!line->VxCommIsUnitConnected(2));
    QVERIFY(line->VxCommIsUnitConnected(3));
    // connectVar is set and the control panel is disabled after the first unit goes down.
    QVERIFY(m_tab->connectVar);
    QVERIFY(!m_tab->moCtrlPanel->isEnabled());
    // The oscilloscope page's list shows the link state; its record of the
    // selected unit (the second, added last) is left alone.
    QStandardItemModel *scopeRows = m_tab->moOscilloscope->treeSide(TabWidget::RS485).model;
    // Column 2 of the oscilloscope list is red for the unit that went down and green for the one
    // still linked.
    QCOMPARE(scopeRows->item(0, 2)->foreground().color(), QColor(Qt::red));
    QCOMPARE(scopeRows->item(1, 2)->foreground().color(), QColor(Qt::green));
    QCOMPARE(m_tab->moOscilloscope->currentUnitInfo.value(UnitInfoUnitId), QString("3"));
    QCOMPARE(m_tab->moOscilloscope->currentUnitInfo.value(UnitInfoLinkStatus), QString("connect"));
    const qint64 mark = m_sim.logMark();
    // A request to id 3 must reach the simulator and none to id 2. QTRY waits because the
    // simulator's log is read while it keeps running.
    QVERIFY(line->VxCommGetDeviceAddress(3) > 0);
    QTRY_VERIFY(!m_sim.requestsSince(mark).filter("id=3").isEmpty());
    QVERIFY(m_sim.requestsSince(mark).filter("id=2").isEmpty());

    // The second, with the first already down, closes the line.
    m_tab->vxUISlotUnitDisconnectClicked("Disconnect", m_tab->rs485UnitInfoList.at(1));
    QCOMPARE(status(1), QString("disconnect"));
    // Once no id on the line is linked any more, the channel closes; there is one disconnect
    // record per unit.
    QVERIFY(!line->VxCommIsChannelOpen());
    QCOMPARE(linkRecords("device link disconnected"), 2);
    QCOMPARE(m_tab->moOscilloscope->currentUnitInfo.value(UnitInfoLinkStatus), QString("disconnect"));
    QCOMPARE(scopeRows->item(1, 2)->foreground().color(), QColor(Qt::red));

    // A reconnect the unit does not answer: message, record, still down.
    m_sim.setFaults({"noreply,unit=3"});
    m_tab->vxUISlotUnitDisconnectClicked("Connect", m_tab->rs485UnitInfoList.at(1));
    QCOMPARE(m_prompt->calls().size(), 1);
    QCOMPARE(m_prompt->calls().first().text, QString("No Device Link"));
    QCOMPARE(linkRecords("device link not reconnected"), 1);
    QCOMPARE(status(1), QString("disconnect"));
    QVERIFY(!line->VxCommIsUnitConnected(3));

    // Answered: linked again everywhere; the button text does not decide.
    m_sim.setFaults({});
    // The unit's current status decides what a click does: a down unit reconnects even though the
    // text says "Disconnect".
    m_tab->vxUISlotUnitDisconnectClicked("Disconnect", m_tab->rs485UnitInfoList.at(1));
    QCOMPARE(status(1), QString("connect"));
    QVERIFY(line->VxCommIsUnitConnected(3));
    QCOMPARE(linkRecords("device link reconnected"), 1);
    QVERIFY(!m_tab->connectVar);
    // The reconnect updates the controller's list, the unit's oscilloscope device, the
    // oscilloscope's selected record and the row colour, while the first unit stays down.
    QCOMPARE(m_tab->oscDeviceAt({TabWidget::RS485, 1})->unitInfo.value(UnitInfoLinkStatus), QString("connect"));
    QCOMPARE(m_tab->moOscilloscope->currentUnitInfo.value(UnitInfoLinkStatus), QString("connect"));
    QCOMPARE(scopeRows->item(1, 2)->foreground().color(), QColor(Qt::green));
    QCOMPARE(status(0), QString("disconnect"));
}

int TstConnect::analogSignalRow(const TabWidget::UnitRef &ref) const
{
    OscUnitDev *device = m_tab->oscDeviceAt(ref);
    const int rows = m_tab->moOscilloscope->treeSide(ref.iface).flags->at(ref.index).size();
    // Returns the first row that is a valid signal, not digital and without a fixed range, or -1
    // when there is none. The device check in the loop condition also gives -1 when the unit has
    // no device.
    for (int j = 0; device && j < rows; ++j)
        if (device->isValidSignalRow(j) && !device->isDigitalSignal(j) && !device->hasFixedRange(j))
            return j;
    return -1;
}

void TstConnect::restoreSavedSignals_data()
{
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("savedId");
    QTest::addColumn<bool>("ownSize");
    QTest::addColumn<QString>("savedAddress");   // "own": the unit's address
    QTest::addColumn<bool>("ownUnitText");
    QTest::addColumn<bool>("applied");
    // A serial unit matches on id and size; a saved address is not looked at, even one from a
    // TCP/IP unit.
    QTest::newRow("serial: id and size") << "RS232" << 1 << true << "" << true << true;
    QTest::newRow("serial: saved from a TCP/IP unit") << "RS232" << 1 << true << "10.9.9.9" << true << true;
    QTest::newRow("serial: another id") << "RS232" << 7 << true << "" << true << false;
    QTest::newRow("serial: another size") << "RS232" << 1 << false << "" << true << false;
    // A TCP/IP unit matches on address and size; the saved id does not matter.
    QTest::newRow("TCP/IP: address and size, any id") << "TCPIP" << 42 << true << "own" << true << true;
    QTest::newRow("TCP/IP: another address") << "TCPIP" << 1 << true << "10.9.9.9" << true << false;
    // The signal's unit text must match too, or nothing is applied.
    QTest::newRow("signal unit text differs") << "RS232" << 1 << true << "" << false << false;
}

void TstConnect::restoreSavedSignals()
{
    QFETCH(QString, interface);
    QFETCH(int, savedId);
    QFETCH(bool, ownSize);
    QFETCH(QString, savedAddress);
    QFETCH(bool, ownUnitText);
    QFETCH(bool, applied);
    QVERIFY(add(interface, interface == "TCPIP" ? m_sim.tcp(1) : m_sim.pty(1), 1));
    const int iface = TabWidget::interfaceOf(ControllerTest::unitInfo(interface, 1, "", ""));
    const TabWidget::UnitRef ref{iface, 0};
    const UnitInfo unit = m_tab->unitInfoList(iface).at(0);
    const OscilloscopeWidget::TreeSide side = m_tab->moOscilloscope->treeSide(iface);
    const int j = analogSignalRow(ref);
    QVERIFY(j >= 0);
    const QModelIndex unitRow = side.model->index(0, 0);
    auto cell = [&](int column) { return side.model->index(j, column, unitRow).data().toString(); };
    const QStringList before{cell(0), cell(5), cell(6)};
    // The chosen signal row starts unselected, with flag 0.
    QCOMPARE(side.flags->at(0).at(j), 0);

    OscUnitEntry saved;
    saved.unitNumber = savedId;
    // "XX 99" is a size text no unit here has.
    saved.unitInfo1 = ownSize ? unit.value(UnitInfoSize) : QStringLiteral("XX 99");
    saved.unitInfo7 = savedAddress == "own" ? unit.value(UnitInfoIpAddress) : savedAddress;
    FavouriteParam missing;   // a signal the unit does not offer is passed over
    missing.name = QStringLiteral("No such signal");
    FavouriteParam p;
    p.name = cell(2);
    // Appending "x" makes the unit text differ from the row's.
    p.unit = ownUnitText ? cell(4) : cell(4) + QStringLiteral("x");
    p.minValue = -5;
    p.maxValue = 77;
    p.autoScale = true;
    p.selected = true;
    saved.params = {missing, p};
    // A second entry for the same unit: only the first counts.
    OscUnitEntry later = saved;
    later.params[1].minValue = 1;
    later.params[1].maxValue = 2;
    later.params[1].autoScale = false;
    // The later entry has other limits and no auto-scale, so seeing -5 and 77 proves the first
    // entry won.
    m_tab->readObjLogData.oscUnits = {saved, later};
    // The current unit is set before the restore, which works on that unit.
    m_tab->currentUnitInfo = unit;
    m_tab->restoreOscSignalSettings();

    if (applied) {
        // Column 0 is expected to show "A" and the limits -5 and 77, with the row flagged as
        // selected.
        QCOMPARE(QStringList({cell(0), cell(5), cell(6)}), QStringList({"A", "-5", "77"}));
        QCOMPARE(side.flags->at(0).at(j), 1);
    } else {
        // Without a match, the three cells and the flag stay exactly as they were.
        QCOMPARE(QStringList({cell(0), cell(5), cell(6)}), before);
        QCOMPARE(side.flags->at(0).at(j), 0);
    }
}

void TstConnect::addRestoresSavedSignals()
{
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    const TabWidget::UnitRef ref{TabWidget::RS232, 0};
    const UnitInfo unit = m_tab->rs232UnitInfoList.at(0);
    const int j = analogSignalRow(ref);
    QVERIFY(j >= 0);
    OscilloscopeWidget::TreeSide side = m_tab->moOscilloscope->treeSide(TabWidget::RS232);
    OscUnitEntry saved;
    saved.unitNumber = 1;
    saved.unitInfo1 = unit.value(UnitInfoSize);
    FavouriteParam p;
    p.name = side.model->index(j, 2, side.model->index(0, 0)).data().toString();
    p.unit = side.model->index(j, 4, side.model->index(0, 0)).data().toString();
    p.minValue = 10;
    p.maxValue = 20;
    p.selected = true;
    saved.params = {p};
    m_tab->readObjLogData.oscUnits = {saved};

    // Connected again: the saved settings come back with the unit.
    m_tab->vxUISlotUnitRemoveClicked(unit, true);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 0);
    QVERIFY(add("RS232", m_sim.pty(1), 1));
    // The side is read again after the new add instead of reusing the copy taken before the
    // removal.
    side = m_tab->moOscilloscope->treeSide(TabWidget::RS232);
    const QModelIndex unitRow = side.model->index(0, 0);
    QCOMPARE(side.model->index(j, 5, unitRow).data().toString(), QString("10"));
    QCOMPARE(side.model->index(j, 6, unitRow).data().toString(), QString("20"));
    // Column 0 is expected empty here, while the limits 10 and 20 and the selected flag come back.
    QCOMPARE(side.model->index(j, 0, unitRow).data().toString(), QString());
    QCOMPARE(side.flags->at(0).at(j), 1);
}

QTEST_MAIN(TstConnect)
#include "tst_connect.moc"
