// The automatic scan through the unit controller against the drive
// simulator: every interface's found units become units whose objects
// agree, a cancel keeps what was found, a refused description file leaves
// the other units of its line, and the loading of all found units ends
// every row and names the units once.
#include "ControllerTestUtil.h"
#include "ProberTestUtil.h"

#include "AutoProgressBar.h"
#include "AutoScanSettings.h"
#include "CommSettings.h"
#include "Connect.h"
#include "ControlModule.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "Preferences.h"
#include "ScanDialogs.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "vxCommDeviceStatus.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace ProberTest;

namespace {

// A data folder of our own: general file shared, description files linked,
// or the second drive type's file cut off before the end of its parameters.
struct DataDir
{
    // Deleted with its contents when the DataDir is destroyed.
    QTemporaryDir dir;
    // Returns false at the first link, folder or file step that fails, leaving a partly built
    // folder.
    bool make(bool breakSecondType)
    {
        QDir root(dir.path());
        // configData is linked whole, but csv_file is a real folder, so single description files
        // can differ from the shared data.
        if (!QFile::link(kData + "/configData", root.filePath("configData")) || !root.mkpath("csv_file"))
            return false;
        // Only regular files named *.csv are taken over.
        for (const QString &name : QDir(kData + "/csv_file").entryList({"*.csv"}, QDir::Files)) {
            const QString target = root.filePath("csv_file/" + name);
            // Without breakSecondType every file is linked; with it, files whose names start with
            // "VKP" are copied instead.
            if (!breakSecondType || !name.startsWith("VKP")) {
                if (!QFile::link(kData + "/csv_file/" + name, target))
                    return false;
                continue;
            }
            QFile in(kData + "/csv_file/" + name);
            QFile out(target);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            QByteArray all = in.readAll();
            // Cuts the copy just before the "[PARAMETER SETS]END" marker, so the marker and
            // everything after it are missing.
            all.truncate(all.indexOf("[PARAMETER SETS]END"));
            out.write(all);
        }
        return true;
    }
};

} // namespace

// Drives TabWidget, the unit controller, against a drive simulator started once per run, with a
// fresh TabWidget, prompt script and fault file for each test.
class TstAutoScan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingOnFirstEntry_data();
    void openingOnFirstEntry();
    void scanEveryInterface();
    void refusedScans_data();
    void refusedScans();
    void cancelKeepsWhatWasFound();
    void brokenDescriptionFileKeepsTheOthers();
    void badRecordsAreSkipped();
    void loadAllAndRename();
    void escapeDuringLoad();

private:
    // Runs one scan through the controller; returns when it has been processed.
    void scan(const QStringList &rs232Ids, const QStringList &rs485Ids, const QString &startIp, const QString &endIp);
    // Checks that every object of one unit agrees with its record; `iface` indexes the interfaces
    // and `index` the unit within that interface's list.
    void checkUnit(int iface, int index);
    // useData deletes LogData for each new TabWidget, so these lines come only from the current
    // test.
    QStringList logLines() const
    {
        return ControllerTest::fileLines(m_data->dir.path() + "/LogData/logData_1319y_090507.log");
    }
    // Switches the tab to another data folder; see the definition for the order of steps.
    void useData(DataDir *data);

    // Started in initTestCase and shared by all tests.
    SimulatorRunner m_sim;
    // Holds the simulator's fault rule file and its request log.
    QTemporaryDir m_simDir;
    DataDir m_plain;
    DataDir m_broken;
    // Points at m_plain or m_broken, whichever useData chose last.
    DataDir *m_data = nullptr;
    // Answers each message box from a queue of button indexes and records each call's text.
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<TabWidget> m_tab;

    QString faultPath() const { return m_simDir.filePath("faults"); }
    QString logPath() const { return m_simDir.filePath("requests.log"); }
    // Replaces the whole rule set, one rule per line; an empty list leaves no rule in force.
    void setFaults(const QStringList &rules)
    {
        QFile f(faultPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(rules.join('\n').toUtf8() + '\n');
    }
    // Returns the request log lines written after byte offset `mark`, or nothing if the log cannot
    // be opened or seeked.
    QStringList requestsSince(qint64 mark) const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly) || !f.seek(mark))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Takes the log's current size as a mark; requestsSince(mark) then shows only the requests
    // from the steps in between.
    qint64 logMark() const { return QFileInfo(logPath()).size(); }
};

// Both data folders are built before the simulator starts. It runs 3 units, an RTU line and the
// "PUMP-" name prefix, so later tests expect names such as "PUMP-1".
void TstAutoScan::initTestCase()
{
    QVERIFY(m_simDir.isValid());
    QVERIFY(m_plain.make(false));
    QVERIFY(m_broken.make(true));
    QVERIFY2(m_sim.start({"--data", kData, "--units", "3", "--rtu-line", "--unit-name", "PUMP-", "--log", logPath(),
                          "--control", faultPath()}),
             qPrintable(m_sim.errorText()));
}

void TstAutoScan::useData(DataDir *data)
{
    // The old tab is destroyed before the base folder changes under it.
    m_tab.reset();
    m_data = data;
    VxDataPaths::setBaseDir(data->dir.path());
    // Clears the log folder so log line counts start from zero.
    QDir(data->dir.path() + "/LogData").removeRecursively();
    m_tab = std::make_unique<TabWidget>();
    // Points both probing and manual adding at the simulator's TCP port.
    m_tab->moDeviceStatus->VxCommSetTcpPort(kTcpPort);
    m_tab->setAddUnitTcpPort(kTcpPort);
    // Stop on fault and no loading after a scan are the defaults; single tests turn them on.
    m_tab->moCommSettings->SetContinueOnFault(false);
    m_tab->moPreferences->SetLoadOnAutoScan(false);
}

void TstAutoScan::init()
{
    // A fresh prompt per test, so calls() holds only this test's message boxes.
    m_prompt = std::make_unique<ScriptedPrompt>();
    // Pins the clock to a fixed start time, so time-derived values are the same in each run.
    VxClock::setSource([] { return ControllerTest::startTime(); });
    // Clears fault rules left by the previous test.
    setFaults({});
    useData(&m_plain);
}

void TstAutoScan::cleanup()
{
    // The tab goes before the prompt it may still call, and the clock and base folder are reset
    // after both.
    m_tab.reset();
    m_prompt.reset();
    VxClock::setSource({});
    VxDataPaths::setBaseDir(QString());
}

void TstAutoScan::scan(const QStringList &rs232Ids, const QStringList &rs485Ids, const QString &startIp,
                       const QString &endIp)
{
    // An empty id list sends no port for that interface; RS232 probes unit 1's own pty.
    const rs232InfoForAutoScan rs232{rs232Ids.isEmpty() ? QStringList() : QStringList{m_sim.unit(1).pty}, "19200",
                                     "N,8,1", rs232Ids};
    // All RS485 ids are probed over the simulator's one shared line.
    const rs485InfoForAutoScan rs485{rs485Ids.isEmpty() ? QStringList() : QStringList{m_sim.linePty()}, "19200",
                                     "N,8,1", rs485Ids};
    m_tab->vxUISlotStartScanClicked(rs232, rs485, ethernetInfoForAutoScan{startIp, endIp});
}

// Record, control module, master, model, tree row and device of one unit agree.
void TstAutoScan::checkUnit(int iface, int index)
{
    const TabWidget::UnitRef ref{iface, index};
    const UnitInfo info = m_tab->unitInfoList(iface).at(index);
    // Every unit found by a scan must be linked.
    QCOMPARE(info.value(UnitInfoLinkStatus), QString("connect"));
    QCOMPARE(TabWidget::interfaceOf(info), iface);
    QVERIFY(m_tab->controlModuleAt(ref));
    QCOMPARE(m_tab->controlModuleAt(ref)->csvFileName(), info.value(UnitInfoCsvPath));
    VxCommModbusMaster *master = m_tab->masterAt(ref);
    QVERIFY(master);
    // The unit id is stored as text; the master checks it as an int.
    QVERIFY(master->VxCommIsUnitConnected(info.value(UnitInfoUnitId).toInt()));
    TreeModel *model = m_tab->treeModelAt(ref);
    QVERIFY(model && model->IsCsvValid());
    QVERIFY(model->rowCount() > 0);
    // Column 1 of the interface's tree list holds the display name, row for row with the record
    // list.
    QStandardItemModel *rows = m_tab->moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(iface));
    QCOMPARE(rows->index(index, 1).data().toString(), info.value(UnitInfoDisplayName));
    QVERIFY(m_tab->oscDeviceAt(ref));
    QCOMPARE(m_tab->oscDeviceAt(ref)->unitInfo.value(UnitInfoDisplayName), info.value(UnitInfoDisplayName));
}

void TstAutoScan::openingOnFirstEntry_data()
{
    QTest::addColumn<bool>("atFirst");
    QTest::addColumn<bool>("later");
    QTest::addColumn<bool>("shownFirst");
    // Only the preference as set at the first entry decides whether the settings open.
    QTest::newRow("set at the first entry") << true << true << true;
    QTest::newRow("set only afterwards") << false << true << false;
}

void TstAutoScan::openingOnFirstEntry()
{
    QFETCH(bool, atFirst);
    QFETCH(bool, later);
    QFETCH(bool, shownFirst);
    m_tab->moPreferences->SetAutoScanOnStartup(atFirst);
    m_tab->autoScanOnFirstEntry();
    QCOMPARE(m_tab->moAutoScanSettings->isVisible(), shownFirst);
    m_tab->moAutoScanSettings->hide();
    m_tab->moPreferences->SetAutoScanOnStartup(later);
    // A second entry never opens them, even with the preference now set.
    m_tab->autoScanOnFirstEntry();
    QVERIFY(!m_tab->moAutoScanSettings->isVisible());
    // The button opens it at any time.
    m_tab->onScanUnitsBtnClicked();
    QVERIFY(m_tab->moAutoScanSettings->isVisible());
}

void TstAutoScan::scanEveryInterface()
{
    // One RS232 unit, two ids of the line, three TCP/IP addresses.
    scan({"1"}, {"2", "3"}, m_sim.unit(1).tcpHost, m_sim.unit(3).tcpHost);
    QVERIFY(!m_tab->moScanning->isVisible());
    QVERIFY(!m_tab->scanInProgress());
    // 1 RS232 id + 2 RS485 ids + 3 addresses from unit 1's host to unit 3's = 6 progress steps.
    QCOMPARE(m_tab->moScanning->scanProgressBar->maximum(), 6);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    QCOMPARE(m_tab->unitCount(TabWidget::RS485), 2);
    QCOMPARE(m_tab->unitCount(TabWidget::TCPIP), 3);
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        for (int i = 0; i < m_tab->unitCount(iface); ++i)
            checkUnit(iface, i);
    QCOMPARE(m_tab->rs485UnitInfoList.at(0).value(UnitInfoUnitId), QString("2"));
    QCOMPARE(m_tab->rs485UnitInfoList.at(1).value(UnitInfoUnitId), QString("3"));
    // The line's two units share its master; every other unit has its own.
    QCOMPARE(m_tab->rs485commModList.at(0), m_tab->rs485commModList.at(1));
    QSet<VxCommModbusMaster *> masters;
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        for (int i = 0; i < m_tab->unitCount(iface); ++i)
            masters.insert(m_tab->masterAt({iface, i}));
    // 1 RS232 master + 1 shared line master + 3 TCP/IP masters = 5 distinct masters for 6 units.
    QCOMPARE(masters.size(), 5);
    // The shared master reports to the alert list once, not once per unit.
    emit m_tab->rs485commModList.at(0)->VxCommHealthOfUnitToUI(UnitHealthError, 2, VxCommRS485, m_sim.linePty(),
                                                                "one report", {}, {});
    QCOMPARE(logLines().filter("one report").size(), 1);
    // The prober no longer holds what the controller owns.
    QVERIFY(m_tab->moDeviceStatus->VxCommCommList().isEmpty());
    QVERIFY(m_tab->moDeviceStatus->VxCommUnitInfoList().isEmpty());
    // One "established" log line for each of the 6 units.
    QCOMPARE(logLines().filter("device link established").size(), 6);
    // The last unit found is shown.
    QCOMPARE(m_tab->moConnect->displayedUnit(), m_tab->tcpIpUnitInfoList.at(2));
    QVERIFY(!m_tab->moAutoProgressBar->isVisible());

    // A second scan, agreed to, replaces the units: the old masters are
    // closed and the ports taken again.
    m_prompt->enqueue(0);
    // An all-zero address range yields no TCP/IP units, as the counts below show.
    scan({"1"}, {"2"}, "000.000.000.000", "000.000.000.000");
    QCOMPARE(m_prompt->calls().size(), 1);
    QCOMPARE(m_prompt->calls().first().text, QString("Scanning will delete all connected units.\n Do you want to proceed?"));
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    QCOMPARE(m_tab->unitCount(TabWidget::RS485), 1);
    QCOMPARE(m_tab->unitCount(TabWidget::TCPIP), 0);
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    checkUnit(TabWidget::RS232, 0);
    checkUnit(TabWidget::RS485, 0);
    // Every unit of the first scan is logged as removed: 6 lines.
    QCOMPARE(logLines().filter("device link removed").size(), 6);
}

void TstAutoScan::refusedScans_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("message");
    // Each row names a reason the scan is refused and the message shown for it.
    QTest::newRow("recording") << "recording" << "Oscilloscope record in progress.\nPlease stop recording";
    QTest::newRow("answered No") << "no" << "Scanning will delete all connected units.\n Do you want to proceed?";
    QTest::newRow("add pending") << "add" << "A unit is being added.\nPlease wait";
}

void TstAutoScan::refusedScans()
{
    QFETCH(QString, why);
    QFETCH(QString, message);
    // A unit added by hand first, so the test can show it survives the refusal.
    m_tab->onAddUnitClicked(2, m_sim.unit(2).pty, 19200, "N,8,1", 1, QString(), "RS232", 1, QString());
    QVERIFY(m_tab->waitForPendingAdd());
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    if (why == "recording") {
        // A busy oscilloscope counts as recording.
        m_tab->moOscilloscope->oscIdle = false;
    } else if (why == "no") {
        // Answer index 1 declines the prompt.
        m_prompt->enqueue(1);
    } else {
        // Identification of a silent unit takes its time-outs.
        setFaults({"noreply,unit=3"});
        m_tab->onAddUnitClicked(3, m_sim.unit(3).pty, 19200, "N,8,1", 1, QString(), "RS232", 1, QString());
        QVERIFY(m_tab->addInFlight());
    }
    // The refused scan must send no RTU request to unit 1's pty at all.
    const qint64 mark = logMark();
    scan({"1"}, {}, QString(), QString());
    QVERIFY(!m_prompt->calls().isEmpty());
    QCOMPARE(m_prompt->calls().first().text, message);
    QCOMPARE(requestsSince(mark).filter("rtu:" + m_sim.unit(1).pty), QStringList());
    QVERIFY(!m_tab->scanInProgress());
    // Restores the idle state and waits out any add still running, so cleanup starts from a quiet
    // tab.
    m_tab->moOscilloscope->oscIdle = true;
    QVERIFY(m_tab->waitForPendingAdd());
    // The unit added before is still there.
    QCOMPARE(m_tab->rs232UnitInfoList.at(0).value(UnitInfoUnitId), QString("2"));
}

void TstAutoScan::cancelKeepsWhatWasFound()
{
    // Id 2 stays silent long enough to be cancelled while it is probed.
    setFaults({"noreply,unit=2"});
    QTimer cancel;
    cancel.setInterval(5);
    // Polls every 5 ms; once at least one unit is found, it stops first so cancel is clicked only
    // once.
    connect(&cancel, &QTimer::timeout, this, [this, &cancel] {
        if (m_tab->moDeviceStatus->VxCommFoundCount() >= 1) {
            cancel.stop();
            m_tab->moScanning->cancelButton->click();
        }
    });
    cancel.start();
    const qint64 mark = logMark();
    scan({"1"}, {"2", "3"}, QString(), QString());
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    // The RS485 line, cancelled while id 2 was probed, adds no unit; the RS232 unit found earlier
    // stays.
    QCOMPARE(m_tab->unitCount(TabWidget::RS485), 0);
    checkUnit(TabWidget::RS232, 0);
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    // Id 3 was never asked.
    QCOMPARE(requestsSince(mark).filter(QRegularExpression(" id=3 ")), QStringList());
    QVERIFY(!m_tab->moScanning->isVisible());
}

void TstAutoScan::brokenDescriptionFileKeepsTheOthers()
{
    // Uses the folder whose "VKP" description files are cut short.
    useData(&m_broken);
    scan({}, {"1", "2", "3"}, QString(), QString());
    const QString refused = "Error in CSV file \n Please provide correct CSV file";
    int boxes = 0;
    for (const ScriptedPrompt::Call &c : m_prompt->calls())
        boxes += c.text == refused;
    // One refusal box for the whole scan.
    QCOMPARE(boxes, 1);
    QCOMPARE(m_tab->unitCount(TabWidget::RS485), 2);
    QCOMPARE(m_tab->rs485UnitInfoList.at(0).value(UnitInfoUnitId), QString("1"));
    // Id 2 is the one refused; ids 1 and 3 keep their order.
    QCOMPARE(m_tab->rs485UnitInfoList.at(1).value(UnitInfoUnitId), QString("3"));
    checkUnit(TabWidget::RS485, 0);
    checkUnit(TabWidget::RS485, 1);
    // The line stayed open for the unit after the refused one.
    VxCommModbusMaster *line = m_tab->rs485commModList.at(0);
    QVERIFY(line->VxCommIsChannelOpen());
    QVERIFY(!line->VxCommIsUnitConnected(2));
    const qint64 mark = logMark();
    // Asking for unit 3's address sends a request with id=3 on the open line, which the log slice
    // confirms.
    QVERIFY(line->VxCommGetDeviceAddress(3) > 0);
    QVERIFY(!requestsSince(mark).filter(" id=3 ").isEmpty());
    const QStringList links = logLines().filter("device link established");
    QCOMPARE(links.size(), 2);
    // Log fields are tab separated, with the unit id right aligned in four characters.
    QVERIFY2(links.at(0).contains("\t   1\t"), qPrintable(links.at(0)));
    QVERIFY2(links.at(1).contains("\t   3\t"), qPrintable(links.at(1)));
}

void TstAutoScan::badRecordsAreSkipped()
{
    // A real result of the prober, with records beside it that name no
    // master of the scan or no interface.
    vxCommDeviceStatus *prober = m_tab->moDeviceStatus;
    // A real probe over RS232 only; the other interfaces get null.
    const rs232InfoForAutoScan rs232{{m_sim.unit(1).pty}, "19200", "N,8,1", {"1"}};
    QList<UnitInfo> found;
    const QList<VxCommModbusMaster *> masters = prober->VxCommAutoScan(&rs232, nullptr, nullptr, found);
    QCOMPARE(found.size(), 1);
    UnitInfo pastTheMasters = found.first();
    // Names a master index past the end of the returned masters list.
    pastTheMasters[UnitInfoMasterIndex] = "3";
    UnitInfo notANumber = found.first();
    notANumber[UnitInfoMasterIndex] = "x";
    UnitInfo otherInterface = found.first();
    // An interface text the controller does not accept.
    otherInterface[UnitInfoInterface] = "RS-232";
    // The three bad records come first and the good one last; only the good one may become a unit.
    prober->VxCommSetScanResult({pastTheMasters, notANumber, otherInterface, found.first()}, masters);

    m_tab->vxAllConnectedUnitsInfo();
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 1);
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    checkUnit(TabWidget::RS232, 0);
    // The controller takes over the prober's master instead of opening a new one.
    QCOMPARE(m_tab->rs232commModList.at(0), masters.first());
    QCOMPARE(logLines().filter("device link established").size(), 1);
    // After the handover the prober holds no masters.
    QVERIFY(prober->VxCommCommList().isEmpty());
}

void TstAutoScan::loadAllAndRename()
{
    m_tab->moPreferences->SetLoadOnAutoScan(true);
    QSignalSpy passEnded(m_tab->moAutoProgressBar, &QDialog::accepted);
    // Unit 2 does not answer its parameter reads: its load fails.
    setFaults({"noreply,unit=2,reg=40001-45999"});
    // A single-address range (start equal to end) adds one TCP/IP unit, 3 units in all.
    scan({"1"}, {"2"}, m_sim.unit(3).tcpHost, m_sim.unit(3).tcpHost);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232) + m_tab->unitCount(TabWidget::RS485) + m_tab->unitCount(TabWidget::TCPIP), 3);
    AutoProgressBar *window = m_tab->moAutoProgressBar;
    QVERIFY(window->isVisible());
    QCOMPARE(window->label_nod->text(), QString("No. of devices: 3"));
    // RS232 captions are the port, ":", then the display name.
    QCOMPARE(window->rows(TabWidget::RS232).first()->caption(),
             m_sim.unit(1).pty + ":" + m_tab->rs232UnitInfoList.at(0).value(UnitInfoDisplayName));
    // TCP/IP rows have an empty port part, so their captions start with ":".
    QVERIFY(window->rows(TabWidget::TCPIP).first()->caption().startsWith(":"));

    // Loading three units may take up to 120 s.
    QTRY_VERIFY_WITH_TIMEOUT(!window->passRunning(), 120000);
    QCOMPARE(passEnded.count(), 1);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->label_done->text(), QString("Done: 3"));
    // One "Load from drive" log line per pass, not per unit.
    QCOMPARE(logLines().filter("Load from drive").size(), 1);

    // Units 1 and 3 carry the names the simulator gives them; unit 2's
    // load failed before its name.
    const struct { int iface; QString name; } expected[] = {
        {TabWidget::RS232, "PUMP-1"}, {TabWidget::RS485, QString()}, {TabWidget::TCPIP, "PUMP-3"}};
    for (const auto &e : expected) {
        const UnitInfo info = m_tab->unitInfoList(e.iface).at(0);
        // Renamed units read as base + " : " + simulator name, for example "... : PUMP-1".
        const QString base = unitDisplayName(info);
        if (e.name.isEmpty()) {
            // Its silence marked it disconnected; it stays listed.
            QVERIFY(info.value(UnitInfoDisplayName).startsWith(base));
            QVERIFY(!info.value(UnitInfoDisplayName).contains("PUMP"));
            QCOMPARE(info.value(UnitInfoLinkStatus), QString("disconnect"));
        } else {
            QCOMPARE(info.value(UnitInfoDisplayName), base + " : " + e.name);
            checkUnit(e.iface, 0);
        }
    }
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    // The last unit becomes the current one.
    QCOMPARE(m_tab->selectedUnitInfo, m_tab->tcpIpUnitInfoList.at(0));
    QCOMPARE(m_tab->moParameters->treeModel(), m_tab->treeModelAt({TabWidget::TCPIP, 0}));
    // Nothing runs on afterwards and a late report changes nothing.
    QTest::qWait(200);
    QCOMPARE(passEnded.count(), 1);
}

void TstAutoScan::escapeDuringLoad()
{
    m_tab->moPreferences->SetLoadOnAutoScan(true);
    // With continue on fault set, a unit left out mid-load does not stop the others.
    m_tab->moCommSettings->SetContinueOnFault(true);
    QSignalSpy passEnded(m_tab->moAutoProgressBar, &QDialog::accepted);
    // Slows replies in the parameter register range, so the load is still running when the test
    // acts.
    setFaults({"late=60,reg=40001-45999"});
    scan({"1"}, {"2"}, m_sim.unit(3).tcpHost, m_sim.unit(3).tcpHost);
    AutoProgressBar *window = m_tab->moAutoProgressBar;
    // Waits until the RS232 row shows progress, proving its load has started.
    QTRY_VERIFY(window->rows(TabWidget::RS232).first()->progressBar()->value() > 0);
    // A unit removed in the middle of its load: its worker ends without its
    // close, and its row ends all the same.
    m_tab->vxUISlotUnitRemoveClicked(m_tab->rs232UnitInfoList.at(0), true);
    QCOMPARE(m_tab->unitCount(TabWidget::RS232), 0);
    QTRY_COMPARE(window->inProgressCount(), 2);
    QVERIFY(window->rows(TabWidget::RS232).first()->isHidden());
    // Escape does not close the window while workers are still ending.
    QTest::keyClick(window, Qt::Key_Escape);
    // The workers are still ending: the window stays.
    QVERIFY(window->isVisible());
    QVERIFY(window->passRunning());
    // The pass then ends by itself within 30 s and accepts the window once.
    QTRY_VERIFY_WITH_TIMEOUT(!window->passRunning(), 30000);
    QCOMPARE(passEnded.count(), 1);
    QVERIFY(!window->isVisible());
    // The renaming ran over the units left and selected the last one.
    QCOMPARE(m_tab->selectedUnitInfo, m_tab->tcpIpUnitInfoList.at(0));
    QString why;
    QVERIFY2(m_tab->unitListsAligned(&why), qPrintable(why));
    // No requests reach the simulator in the next 400 ms, so nothing keeps polling after the pass.
    const qint64 mark = logMark();
    QTest::qWait(400);
    QCOMPARE(requestsSince(mark), QStringList());
}

QTEST_MAIN(TstAutoScan)
#include "tst_autoscan.moc"
