// The unit controller's frame: its state after construction, the one add and
// remove of the unit lists, reaping of workers, clean destruction with live
// units, the communication settings, saved settings, and health reports from
// the drive simulator with injected faults.

#include "ControllerTestUtil.h"
#include "LogCapture.h"
#include "SimulatorRunner.h"
#include "UnitsTestUtil.h"

#include "CommSettings.h"
#include "Connect.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "CustomerData.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "Parameters.h"
#include "PebbView.h"
#include "QextSerialEnumerator.h"
#include "AutoScanSettings.h"
#include "Preferences.h"
#include "SettingsFile.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"
#include "alarms.h"
#include "importfileThread.h"

#include <QComboBox>
#include <QPushButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QSemaphore>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace ControllerTest;

namespace {

// VELKOR_SOURCE_DIR is a string literal macro, pasted in front of the relative path at compile
// time.
QString sampleCsv() { return QStringLiteral(VELKOR_SOURCE_DIR "/data/csv_file/VKCV4.01.csv"); }

// Bundles a unit record and its master with a fresh OscUnitDev that holds a copy of the same
// record. The tree model is left at its default.
TabWidget::UnitObjects unit(const UnitInfo &info, VxCommModbusMaster *master)
{
    TabWidget::UnitObjects u;
    u.info = info;
    u.master = master;
    u.oscDevice = new OscUnitDev;
    u.oscDevice->unitInfo = info;
    return u;
}

// Skips header row 0. It keeps everything after the first tab-and-three-spaces separator, dropping
// the time stamp, so rows compare as "unit, tab, label, tab, text".
QStringList recordRows(alarms *log)
{
    QStringList rows;
    QListWidget *list = log->currentListWidget();
    for (int i = 1; i < list->count(); ++i)
        rows << list->item(i)->text().section(QStringLiteral("\t   "), 1);
    return rows;
}

// Returns the style sheet of the widget set on column 0 of the given row, or an empty string when
// that row has no widget. The tests pass list 2 for the TCP/IP unit.
QString dotStyle(TabWidget *c, int list, int row)
{
    UnitTreeFrame *tree = c->moUnitTreeFrame;
    QWidget *dot = tree->listView(UnitTreeFrame::UnitList(list))
                       ->indexWidget(tree->listModel(UnitTreeFrame::UnitList(list))->index(row, 0));
    return dot ? dot->styleSheet() : QString();
}

// A worker whose job has ended (its finished flag set) while its thread
// still runs, until released.
class LingeringWorker : public importfileThread
{
public:
    // A null master and a null module, so the base run has nothing to talk to.
    LingeringWorker() : importfileThread(nullptr, 1, static_cast<ControlModule *>(nullptr), ImportRunForward, 0, false) {}
    QSemaphore release;
    std::atomic<bool> jobDone{false};

protected:
    // The base run returns, then jobDone is set, then the thread blocks on the semaphore. This
    // gives the test a window in which the job has ended but isRunning() is still true, until
    // release() is called.
    void run() override
    {
        importfileThread::run();
        jobDone = true;
        release.acquire();
    }
};

// Reads holding register 40001 of unit 1 through the master's calling contract.
int readOnce(VxCommModbusMaster *m)
{
    // Lock, set the unit id, execute, unlock: the unit id is set while the lock is held. The
    // callers treat a positive result as a reply and a negative one as a failure.
    quint8 reply[importfileThread::ReplyFrameSize];
    m->VxCommLock();
    m->VxCommSetUnitId(1);
    const int r = m->VxCommExecuteRequest(ModbusHoldingRegisters, 40001, 0, 1, 0, nullptr,
                                          ModbusReplyFrame(reply, sizeof reply));
    m->VxCommUnlock();
    return r;
}

VxCommModbusMaster *simMaster(const SimulatorRunner::Unit &u)
{
    // With no retries, a fault rule in the simulator shows on the very first request.
    auto *m = new VxCommModbusMaster(VxCommTcpIp);
    m->VxCommSetNoOfRetries(0);
    m->VxCommConnectTcp(u.tcpHost, quint16(u.tcpPort));
    m->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
    return m;
}

bool writeControl(const QString &path, const QByteArray &rules)
{
    // QSaveFile writes to a temporary file and renames it on commit, so the simulator never reads
    // half a rule file. Any failed step, including a short write, returns false. An empty file
    // carries no rules.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(rules) == rules.size() && f.commit();
}

} // namespace

class TstController : public QObject
{
    Q_OBJECT
private slots:
    // The maximum width of the unit pane is below its minimum; the test only pins both values.
    void constructionState();
    void collapseIsPerTab();
    void roleChangeResetsThePebbViews_data();
    void roleChangeResetsThePebbViews();
    void recordingGreysTheDriveTransfers();
    void languageRelabelsLinkButton_data();
    void languageRelabelsLinkButton();
    void addAndTakeKeepEveryListAligned();
    void healthRecords_data();
    void healthRecords();
    void sharedMasterRecordsOnce();
    void reapingWaitsForTheThread();
    void commSettingsReachEveryMaster();
    void eventFilterNeedsAListedUnit();
    void savedSettings_data();
    void savedSettings();
    void exitRecordCarriesWhatCannotBeEdited();
    void destructionWithLiveUnitsAndRunningPoller();
    void faultsFromTheSimulator();
};

void TstController::constructionState()
{
    // A new controller has no units on any interface, no current unit, the collapsed strips
    // hidden, and the control panel hidden and disabled, down to its speed field and forward
    // button.
    Fixture f;
    TabWidget *c = f.controller.get();
    for (int i = 0; i < TabWidget::InterfaceCount; ++i)
        QCOMPARE(c->unitCount(i), 0);
    QCOMPARE(c->rs232CurrentIndex, -1);
    QCOMPARE(c->tcpIpCurrentIndex, -1);
    QVERIFY(c->unitListsAligned());
    QCOMPARE(c->tabState, 0);
    for (int t = 0; t < TabWidget::TabCount; ++t)
        QVERIFY(c->form()->collapsedStrip(t)->isHidden());
    QVERIFY(c->moCtrlPanel->isHidden());
    QVERIFY(!c->moCtrlPanel->isEnabled());
    QVERIFY(!c->moCtrlPanel->form()->speedEdit->isEnabled());
    QVERIFY(!c->moCtrlPanel->form()->pushButton_fwd->isEnabled());
    QVERIFY(c->moOscilloscope->isHidden());
    QCOMPARE(c->tabText(4), QStringLiteral("Fault Logger"));
    QCOMPARE(c->tabToolTip(5), QStringLiteral("Logs"));
    QCOMPARE(c->form()->unitPane(0)->minimumWidth(), 330);
    QCOMPARE(c->form()->unitPane(0)->maximumWidth(), 310);
    QVERIFY(!c->isOscRecording());
}

void TstController::collapseIsPerTab()
{
    // Collapsing tab 2, then collapsing and expanding tab 4, leaves only tab 2 collapsed with its
    // strip shown. The buttons act on the current tab alone, and the other tabs keep their panes.
    Fixture f;
    TabWidget *c = f.controller.get();
    c->setCurrentIndex(2);
    c->onColButClick();
    c->setCurrentIndex(4);
    c->onColButClick();
    c->onExpButClick();
    QVERIFY(c->form()->unitPane(2)->isHidden());
    QVERIFY(!c->form()->collapsedStrip(2)->isHidden());
    QVERIFY(!c->form()->unitPane(4)->isHidden());
    QVERIFY(c->form()->collapsedStrip(4)->isHidden());
    for (int t : {0, 1, 3, 5})
        QVERIFY(!c->form()->unitPane(t)->isHidden());
}

void TstController::roleChangeResetsThePebbViews_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("reset");
    // Roles 0 and 1 reset the live view. Role 2 matches neither and leaves it as it was.
    QTest::newRow("Normal") << 0 << true;
    QTest::newRow("Service") << 1 << true;
    QTest::newRow("unknown role") << 2 << false;
}

void TstController::roleChangeResetsThePebbViews()
{
    QFETCH(int, role);
    QFETCH(bool, reset);
    Fixture f;
    TabWidget *c = f.controller.get();
    OscilloscopeWidget *page = c->moOscilloscope;
    // The view is shown with interface and unit index 0 and confirmed, so a reset shows as hidden,
    // both indices at -1 and unconfirmed.
    page->livePebbView->show();
    page->pebbInterface = 0;
    page->pebbUnitIndex = 0;
    page->livePebbView->isConfirmed = true;
    c->setUserRole(role);
    QCOMPARE(page->livePebbView->isVisible(), !reset);
    QCOMPARE(page->pebbUnitIndex, reset ? -1 : 0);
    QCOMPARE(page->pebbInterface, reset ? -1 : 0);
    QCOMPARE(page->livePebbView->isConfirmed, !reset);
    // The view is closed whichever role ran, so it does not stay shown after the case.
    page->livePebbView->close();
}

// The oscilloscope page's recording state reaches the parameter page: no
// load from or to the drive while a recording samples the units.
void TstController::recordingGreysTheDriveTransfers()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    UnitInfo info = unitInfo(QStringLiteral("TCPIP"), 1, QString(), QStringLiteral("127.0.0.1"));
    info[UnitInfoCsvPath] = sampleCsv();
    // The nominal current uses a comma as decimal separator, as the unit records carry it.
    info[UnitInfoInom] = QStringLiteral("9,5");
    info[UnitInfoPnom] = QStringLiteral("4000");
    // The test keeps the returned model in a unique_ptr and clears the page's own copy at the end.
    std::unique_ptr<TreeModel> model(c->moParameters->vxUIGetCSVFile(info));
    QVERIFY(model);
    QVERIFY(c->moParameters->isImportEnabled());
    QVERIFY(c->moParameters->isExportEnabled());

    // The signal is emitted from outside, as the oscilloscope page would emit it. true greys both
    // transfers and false restores them.
    emit c->moOscilloscope->vxUISigRcrdStarted(true);
    QVERIFY(!c->moParameters->isImportEnabled());
    QVERIFY(!c->moParameters->isExportEnabled());
    emit c->moOscilloscope->vxUISigRcrdStarted(false);
    QVERIFY(c->moParameters->isImportEnabled());
    QVERIFY(c->moParameters->isExportEnabled());
    c->moParameters->clearTreeModel();
}

void TstController::languageRelabelsLinkButton_data()
{
    QTest::addColumn<bool>("linkDown");
    QTest::addColumn<QString>("text");
    // connectVar true means the link is down, so the button offers Connect.
    QTest::newRow("link down") << true << "Connect";
    QTest::newRow("link up") << false << "Disconnect";
}

void TstController::languageRelabelsLinkButton()
{
    QFETCH(bool, linkDown);
    QFETCH(QString, text);
    Fixture f;
    TabWidget *c = f.controller.get();
    c->connectVar = linkDown;
    // The translator marks every text of the TabWidget context, so a marked text proves it was
    // translated again after the language change.
    UnitsTest::MarkingTranslator translator({QStringLiteral("TabWidget")});
    // Both the signal and the slot are run with index 3, and the stored language index must read
    // 3.
    emit c->langTranslation(3);
    c->onLangTranslation(3);
    QCOMPARE(c->languageIndex(), 3u);
    QCOMPARE(c->tabText(0), UnitsTest::marked(QStringLiteral("Connect")));
    QCOMPARE(c->form()->ltabWidget->tabToolTip(1), UnitsTest::marked(QStringLiteral("Fault history")));
    QStringList buttonTexts;
    for (QPushButton *b : c->moConnect->findChildren<QPushButton *>())
        buttonTexts << b->text();
    QVERIFY2(buttonTexts.contains(UnitsTest::marked(text)), qPrintable(buttonTexts.join(',')));
}

void TstController::addAndTakeKeepEveryListAligned()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    // One RS485 master is shared by units 1 and 2 on the same port. The TCP/IP unit has its own
    // master.
    auto *line = new VxCommModbusMaster(VxCommRS485);
    auto *tcp = new VxCommModbusMaster(VxCommTcpIp);
    const UnitInfo a = unitInfo(QStringLiteral("RS485"), 1, QStringLiteral("/dev/ttyX"), QString());
    const UnitInfo b = unitInfo(QStringLiteral("RS485"), 2, QStringLiteral("/dev/ttyX"), QString());
    const UnitInfo t = unitInfo(QStringLiteral("TCPIP"), 1, QString(), QStringLiteral("10.0.0.5"));
    // addUnit returns the row on that interface's own list: 0 and 1 for RS485, 0 again for the
    // first TCP/IP unit. USB is not a listed interface, so it gets -1.
    QCOMPARE(c->addUnit(unit(a, line)), 0);
    QCOMPARE(c->addUnit(unit(b, line)), 1);
    QCOMPARE(c->addUnit(unit(t, tcp)), 0);
    QCOMPARE(c->addUnit(unit(unitInfo(QStringLiteral("USB"), 1, QString(), QString()), nullptr)), -1);
    QString why;
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));
    QCOMPARE(c->moUnitTreeFrame->rs485Model()->rowCount(), 2);
    QCOMPARE(c->moOscilloscope->rs485OscUnitDevList.size(), 2);

    // Unit 2 is made the current, selected unit, so taking it must clear the selection.
    c->selectedUnitInfo = b;
    c->rs485CurrentIndex = 1;
    c->currentCommObj = line;
    QCOMPARE(c->findUnit(b).index, 1);
    // takeUnit hands back the unit's objects. The current index falls to -1, but the current
    // master stays, because unit 1 still uses it.
    TabWidget::UnitObjects gone = c->takeUnit(TabWidget::RS485, 1);
    QCOMPARE(gone.info, b);
    QCOMPARE(gone.master, line);
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));
    QCOMPARE(c->rs485CurrentIndex, -1);
    QVERIFY(c->selectedUnitInfo.isEmpty());
    QCOMPARE(c->currentCommObj.data(), line);   // unit 1 still uses the line's master
    QVERIFY(!c->findUnit(b).isValid());
    // Disposing of the taken unit keeps the shared master at position 0 of the RS485 master list.
    c->disposeUnit(gone);
    QCOMPARE(c->rs485commModList.value(0), line);   // the line's master stays for unit 1

    // An index past the end, or an interface number that does not exist, returns an empty record
    // and changes nothing.
    QVERIFY(c->takeUnit(TabWidget::RS485, 5).info.isEmpty());
    QVERIFY(c->takeUnit(7, 0).info.isEmpty());
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));

    // A current index with no RS232 units behind it breaks alignment, and the reason names the
    // current index. It is put back to -1 before teardown.
    c->rs232CurrentIndex = 3;
    QVERIFY(!c->unitListsAligned(&why));
    QVERIFY(why.contains(QLatin1String("current index")));
    c->rs232CurrentIndex = -1;
}

void TstController::healthRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<QStringList>("reply");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("alert");
    // The label is the size and version of the default unit record, joined by a colon.
    const QString label = QStringLiteral("VKC 3:V4.01");
    // Kind 1 gives the record plus Tx and Rx rows, each byte followed by four spaces; "Tx Msg:"
    // has a space before its tab, "Rx Msg:" has none. Kind 3 gives only the record, kind 4 only an
    // alert, and kinds 2 and 9 give neither.
    QTest::newRow("warning with both frames")
        << 1 << QStringList{"1", "3"} << QStringList{"1", "131", "2"}
        << QStringList{"1\t" + label + "\tillegal address", "1\t" + label + "\tTx Msg: \t1    3    ",
                       "1\t" + label + "\tRx Msg:\t1    131    2    "}
        << "Warning Msg:\t" + label + " illegal address";
    QTest::newRow("error without frames")
        << 3 << QStringList() << QStringList() << QStringList{"1\t" + label + "\tillegal address"}
        << "alert message\t" + label + " illegal address";
    QTest::newRow("success without frames") << 4 << QStringList() << QStringList() << QStringList()
                                            << "alert message\t" + label + " illegal address";
    QTest::newRow("device state") << 2 << QStringList{"1"} << QStringList{"2"} << QStringList() << QString();
    QTest::newRow("unknown kind") << 9 << QStringList{"1"} << QStringList{"2"} << QStringList() << QString();
}

void TstController::healthRecords()
{
    QFETCH(int, kind);
    QFETCH(QStringList, request);
    QFETCH(QStringList, reply);
    QFETCH(QStringList, records);
    QFETCH(QString, alert);
    Fixture f;
    TabWidget *c = f.controller.get();
    // One RS232 unit with id 1 on /dev/ttyA is listed, so reports for unit 1 find its label.
    c->addUnit(unit(unitInfo(QStringLiteral("RS232"), 1, QStringLiteral("/dev/ttyA"), QString()),
                    new VxCommModbusMaster(VxCommRS232)));
    QSignalSpy alerts(c, &TabWidget::alertNotifcation);
    c->vxUISlotCatchCommErr(kind, 1, VxCommRS232, QStringLiteral("/dev/ttyA"), QStringLiteral("illegal address"),
                            request, reply);
    // The list rows and the log file lines must agree in number, so every listed record is also
    // written.
    QCOMPARE(recordRows(c->moAlarms), records);
    QCOMPARE(fileLines(f.logPath()).size(), records.size());
    QCOMPARE(alerts.size(), alert.isEmpty() ? 0 : 1);
    if (!alert.isEmpty())
        QCOMPARE(alerts.first().first().toString(), alert);
    // A unit the lists do not hold is named so.
    c->vxUISlotCatchCommErr(3, 9, VxCommRS232, QStringLiteral("/dev/ttyA"), QStringLiteral("x"), {}, {});
    // Unit 9 is not on any list, so its label reads NO_UNIT_NAME.
    QCOMPARE(recordRows(c->moAlarms).last(), QStringLiteral("9\tNO_UNIT_NAME\tx"));
}

void TstController::sharedMasterRecordsOnce()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    auto *line = new VxCommModbusMaster(VxCommRS485);
    c->addUnit(unit(unitInfo(QStringLiteral("RS485"), 1, QStringLiteral("/dev/ttyX"), QString()), line));
    c->addUnit(unit(unitInfo(QStringLiteral("RS485"), 2, QStringLiteral("/dev/ttyX"), QString()), line));
    // One report from a master shared by two units gives one record, not one per unit.
    emit line->VxCommHealthOfUnitToUI(3, 2, VxCommRS485, QStringLiteral("/dev/ttyX"), QStringLiteral("no reply"),
                                      {}, {});
    QCOMPARE(recordRows(c->moAlarms), QStringList{QStringLiteral("2\tVKC 3:V4.01\tno reply")});
    // Taking one unit keeps the line's connection for the other.
    TabWidget::UnitObjects gone = c->takeUnit(TabWidget::RS485, 1);
    c->disposeUnit(gone);
    emit line->VxCommHealthOfUnitToUI(3, 1, VxCommRS485, QStringLiteral("/dev/ttyX"), QStringLiteral("again"),
                                      {}, {});
    QCOMPARE(recordRows(c->moAlarms).size(), 2);
}

void TstController::reapingWaitsForTheThread()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    auto *worker = new LingeringWorker;
    // The QPointer clears when the worker is deleted, so it shows whether reaping destroyed it.
    QPointer<importfileThread> guard(worker);
    c->startWorker(worker);
    QTRY_VERIFY(worker->jobDone.load());
    QVERIFY(worker->isRunning());
    // The job has ended but the thread still runs. Reaping must keep it: even after pending
    // deferred deletes are sent, the worker lives and is still counted.
    c->reapFinishedThreads();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QCOMPARE(c->pendingWorkerCount(), 1);
    // After release and wait the thread has ended. Reaping drops it from the count, and the
    // deferred delete then destroys it.
    worker->release.release();
    QVERIFY(worker->wait(5000));
    c->reapFinishedThreads();
    QCOMPARE(c->pendingWorkerCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

void TstController::commSettingsReachEveryMaster()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    QList<VxCommModbusMaster *> masters;
    // Four masters for five units: two RS232 units with one master each, two RS485 units sharing
    // one, and one TCP/IP unit.
    for (int id : {1, 2}) {
        masters << new VxCommModbusMaster(VxCommRS232);
        c->addUnit(unit(unitInfo(QStringLiteral("RS232"), id, QStringLiteral("/dev/tty%1").arg(id), QString()),
                        masters.last()));
    }
    masters << new VxCommModbusMaster(VxCommRS485);
    c->addUnit(unit(unitInfo(QStringLiteral("RS485"), 4, QStringLiteral("/dev/ttyL"), QString()), masters.last()));
    c->addUnit(unit(unitInfo(QStringLiteral("RS485"), 5, QStringLiteral("/dev/ttyL"), QString()), masters.last()));
    masters << new VxCommModbusMaster(VxCommTcpIp);
    c->addUnit(unit(unitInfo(QStringLiteral("TCPIP"), 1, QString(), QStringLiteral("10.0.0.9")), masters.last()));
    // The spare master's retry count is read first, so the test can show that OK leaves it
    // unchanged.
    const int spareRetries = c->moSpareCommObj->VxCommNoOfRetries();

    c->moCommSettings->SetRetryCount(4);
    c->moCommSettings->SetMessageDelayText(QStringLiteral("80"));
    // OK sets a retry count of 4 and a delay of 80 on each of the four masters.
    c->moCommSettings->vxUISlotOkBtnClicked();
    for (VxCommModbusMaster *m : masters) {
        QCOMPARE(m->VxCommNoOfRetries(), 4);
        QCOMPARE(m->VxCommDelay(), 80);
    }
    QCOMPARE(c->moSpareCommObj->VxCommNoOfRetries(), spareRetries);

    // A refused delay reaches no master.
    c->moCommSettings->SetMessageDelayText(QStringLiteral("20"));
    c->moCommSettings->vxUISlotOkBtnClicked();
    QCOMPARE(masters.first()->VxCommDelay(), 80);
}

void TstController::eventFilterNeedsAListedUnit()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    QComboBox *refCombo = c->moCtrlPanel->form()->referenceComboBox;
    c->moCtrlPanel->setEnabled(true);
    c->moCtrlPanel->show();
    // A selection whose unit is gone starts no check.
    c->selectedUnitInfo = unitInfo(QStringLiteral("TCPIP"), 1, QString(), QStringLiteral("10.0.0.7"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!c->eventFilter(refCombo, &press));
    QCOMPARE(c->pendingWorkerCount(), 0);
    QVERIFY(c->importThread.isNull());
    // A finished check only sets the "Option" entries.
    c->optionCheckCache[1] = OptionCheckEntry{true, true, 0};
    c->eventFilter(refCombo, &press);
    QCOMPARE(c->pendingWorkerCount(), 0);
    auto *model = qobject_cast<QStandardItemModel *>(refCombo->model());
    QVERIFY(model->item(3)->isEnabled());
    c->optionCheckCache[1].optionAvailable = false;
    c->eventFilter(refCombo, &press);
    QVERIFY(!model->item(3)->isEnabled());
}

void TstController::savedSettings_data()
{
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<quint32>("savedDelay");
    QTest::addColumn<QString>("savedCompany");
    QTest::addColumn<QString>("rs232ports");
    QTest::addColumn<QString>("rs485ports");
    QTest::addColumn<uint>("delay");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("rs232Ticked");
    QTest::addColumn<QStringList>("rs485Ticked");
    // Ports are saved as names each followed by '#'. A saved port the machine does not have is
    // ignored. A saved delay below 35 comes back as 35. An empty saved company name leaves the
    // field as it was.
    QTest::newRow("no file: dialogs keep their values")
        << false << 0u << QString() << QString() << QString() << 70u << QString() << QStringList() << QStringList();
    QTest::newRow("every section, a saved port that is gone")
        << true << 120u << "ACME" << "/dev/vtB#/dev/gone#" << QString() << 120u << "ACME"
        << QStringList{"/dev/vtB"} << QStringList();
    QTest::newRow("short delay raised to 35, no saved ports tick the first")
        << true << 10u << "ACME" << QString() << QString() << 35u << "ACME" << QStringList{"first"}
        << QStringList();
    QTest::newRow("empty customer value keeps the field, RS485 port only")
        << true << 90u << QString() << QString() << "/dev/vtA#" << 90u << "Built-in" << QStringList()
        << QStringList{"/dev/vtA"};
}

void TstController::savedSettings()
{
    QFETCH(bool, writeFile);
    QFETCH(quint32, savedDelay);
    QFETCH(QString, savedCompany);
    QFETCH(QString, rs232ports);
    QFETCH(QString, rs485ports);
    QFETCH(uint, delay);
    QFETCH(QString, company);
    QFETCH(QStringList, rs232Ticked);
    QFETCH(QStringList, rs485Ticked);
    // The extra names make /dev/vtA and /dev/vtB exist for the port lists. The scope guard removes
    // them again, even when a check ends the case early.
    QextSerialEnumerator::setExtraPortNames({QStringLiteral("/dev/vtA"), QStringLiteral("/dev/vtB")});
    auto restorePorts = qScopeGuard([] { QextSerialEnumerator::setExtraPortNames({}); });
    Fixture f;
    TabWidget *c = f.controller.get();
    // The company field is set before applying, so the test can tell an applied value from the one
    // the field already had.
    if (!writeFile)
        c->moCustomerData->setCompanyName(QString());
    else
        c->moCustomerData->setCompanyName(QStringLiteral("Built-in"));
    SettingsRecord r;
    r.language = 3;
    r.delayBetweenMsgs = savedDelay;
    r.numOfRetries = 5;
    r.continueDespiteComFault = false;
    r.autoSave = false;
    r.importActive = false;
    r.customerInfo.companyName = savedCompany;
    r.customerInfo.city = QStringLiteral("Lund");
    r.scannedUnitsInfo.rs232Units = QStringLiteral("1-5,7");
    r.scannedUnitsInfo.startIp = QStringLiteral("192.168.1.10");
    r.scannedUnitsInfo.rs485Baud = 4;
    r.scannedUnitsInfo.rs232ports = rs232ports;
    r.scannedUnitsInfo.rs485ports = rs485ports;
    r.graphView = 0;
    r.samplingTime = 500;
    // The record has both IP and LAST IP keys; the add-unit address must take LAST IP, 10.2.2.2.
    r.lastConfig = {{QStringLiteral("IP"), QStringLiteral("10.1.1.1")}, {QStringLiteral("port"), QStringLiteral("x")},
                    {QStringLiteral("LAST IP"), QStringLiteral("10.2.2.2")}};
    // writeSettingsFile returns 1 when the record was written.
    if (writeFile)
        QCOMPARE(writeSettingsFile(r), 1);

    QSignalSpy language(c, &TabWidget::vxUISetLangCombo);
    LogCapture log;
    c->applySavedSettings();
    QCOMPARE(c->moCommSettings->MessageDelay(), delay);
    QCOMPARE(c->moCustomerData->getCompanyName(), company);
    // Collects the column-0 texts of checked rows, top to bottom.
    const auto ticked = [](const QStandardItemModel *m) {
        QStringList names;
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->item(r, 0)->checkState() == Qt::Checked)
                names << m->item(r, 0)->text();
        }
        return names;
    };
    // The machine's own ports come first in the list.
    if (rs232Ticked == QStringList{"first"})
        rs232Ticked = QStringList{c->moAutoScanSettings->rs232PortModel()->item(0, 0)->text()};
    QCOMPARE(ticked(c->moAutoScanSettings->rs232PortModel()), rs232Ticked);
    QCOMPARE(ticked(c->moAutoScanSettings->rs485PortModel()), rs485Ticked);
    // Without a file the language signal is not emitted and the view mode stays 2.
    if (!writeFile) {
        QCOMPARE(language.size(), 0);
        QCOMPARE(c->moOscilloscope->viewMode, 2);
        return;
    }
    QCOMPARE(language.size(), 1);
    QCOMPARE(language.first().first().toUInt(), 3u);
    QCOMPARE(c->moCommSettings->RetryCount(), 5u);
    QVERIFY(!c->moCommSettings->IsContinueOnFault());
    QVERIFY(!c->moPreferences->IsAutoSaveOnExit());
    QVERIFY(!c->moPreferences->IsLoadOnManualAdd());
    QCOMPARE(c->moCustomerData->getCity(), QStringLiteral("Lund"));
    QCOMPARE(c->moAutoScanSettings->rs232Units(), QStringLiteral("1-5,7"));
    QCOMPARE(c->moAutoScanSettings->startIp(), QStringLiteral("192.168.1.10"));
    QCOMPARE(c->moAutoScanSettings->rs485BaudIndex(), 4);
    QCOMPARE(c->moOscilloscope->viewMode, 0);
    QCOMPARE(c->moOscilloscope->samplingInterval, 500ul);
    QCOMPARE(c->moOscilloscope->mpSamplingTimeEdit->text(), QStringLiteral("500"));
    QCOMPARE(c->moConnect->addUnitIpAddress(), QStringLiteral("10.2.2.2"));
    // The warning containing "raised to" is expected exactly when the saved delay is below 35, as
    // in the 10 row.
    const bool raised = savedDelay < 35;
    QCOMPARE(log.warnings.filter(QStringLiteral("raised to")).size(), raised ? 1 : 0);
    // Cancel puts back what was applied, not the built-in values.
    c->moCommSettings->SetMessageDelayText(QStringLiteral("999"));
    c->moCommSettings->vxUSlotICancelBtnReleased();
    QCOMPARE(c->moCommSettings->MessageDelay(), delay);
}

void TstController::exitRecordCarriesWhatCannotBeEdited()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    SettingsRecord r;
    r.bgGround = 200;
    r.lineWidth = 1;
    r.grid = true;
    r.graphView = 1;
    r.samplingTime = 300;
    // p goes into the favourites before it gets its min, max and selected values, so only the unit
    // entry's copy carries them.
    FavouriteParam p;
    p.name = QStringLiteral("Speed");
    p.unit = QStringLiteral("rpm");
    p.minText = QStringLiteral("0");
    p.maxText = QStringLiteral("1500");
    p.autoScale = true;
    r.favourites = {FavouriteGroup{QStringLiteral("Set A"), {p}}, FavouriteGroup{QStringLiteral("B"), {}}};
    OscUnitEntry u;
    u.unitNumber = 3;
    u.unitInfo1 = QStringLiteral("VKC 3");
    p.minValue = 0;
    p.maxValue = 1500;
    p.selected = true;
    u.params = {p};
    r.oscUnits = {u};
    r.customerInfo.companyName = QStringLiteral("ACME");
    r.lastConfig = {{QStringLiteral("IP"), QStringLiteral("10.1.1.1")}};
    QCOMPARE(writeSettingsFile(r), 1);
    c->applySavedSettings();

    // The oscilloscope display values, favourites, unit entries, customer and last config written
    // to the file come back unchanged in the exit record.
    const SettingsRecord out = c->settingsRecordForExit();
    QCOMPARE(out.bgGround, 200u);
    QCOMPARE(out.lineWidth, 1u);
    QVERIFY(out.grid);
    QCOMPARE(out.graphView, 1u);
    QCOMPARE(out.samplingTime, 300u);
    // The sets go through the favourites dialog, which always hands back all four.
    QCOMPARE(out.favourites.mid(0, 2), r.favourites);
    QCOMPARE(out.favourites.size(), 4);
    QCOMPARE(c->readObjLogData.oscUnits.size(), 1);
    QCOMPARE(c->readObjLogData.oscUnits.first().unitNumber, 3);
    QCOMPARE(out.oscUnits, c->readObjLogData.oscUnits);
    QCOMPARE(out.customerInfo.companyName, QStringLiteral("ACME"));
    QCOMPARE(out.lastConfig.value(0).value, QStringLiteral("10.1.1.1"));
}

void TstController::destructionWithLiveUnitsAndRunningPoller()
{
    SimulatorRunner sim;
    // One frozen unit, RTU off, and the simulator stops by itself after 60 seconds.
    QVERIFY2(sim.start({"--data", VELKOR_SOURCE_DIR "/data", "--csv", sampleCsv(), "--units", "1", "--size", "3",
                        "--no-rtu", "--frozen", "--max-seconds", "60"},
                       40),
             qPrintable(sim.errorText()));
    LogCapture log;
    Fixture f;
    f.dir.setAutoRemove(true);
    // The base folder is switched from the temporary one to the source tree's data folder after
    // the fixture is built.
    VxDataPaths::setBaseDir(QStringLiteral(VELKOR_SOURCE_DIR "/data"));
    TabWidget *c = f.controller.get();
    VxCommModbusMaster *m = simMaster(sim.unit(1));
    TabWidget::UnitObjects u = unit(unitInfo(QStringLiteral("TCPIP"), 1, QString(), sim.unit(1).tcpHost), m);
    u.treeModel = new TreeModel({"Menu", "Parameter Text", "", "Default", "A", "B", "C", "D", "FORMAT1", "FORMAT2",
                                 "FORMAT3", "FORMAT4"},
                                sampleCsv(), 0, QStringLiteral("9,5"), QStringLiteral("4000"), false);
    QVERIFY(u.treeModel->IsCsvValid());
    c->addUnit(u);
    // A poller in status-polling mode, set as the controller's status thread and running before
    // teardown.
    auto *poller = new importfileThread(m, 1, u.treeModel, ImportOprStatusPolling, true, false);
    QPointer<importfileThread> guard(poller);
    c->mpStatusThread = poller;
    c->startWorker(poller);
    QTest::qWait(300);
    QVERIFY(poller->isRunning());
    // Destroying the controller must stop and delete the running poller at once: the guard is null
    // right after reset, with no event processing in between.
    f.controller.reset();
    QVERIFY(!guard);
}

void TstController::faultsFromTheSimulator()
{
    QTemporaryDir work;
    const QString control = work.filePath(QStringLiteral("faults"));
    // The control file exists, empty, before the simulator starts, so both units begin with no
    // fault rule.
    QVERIFY(writeControl(control, QByteArray()));
    SimulatorRunner sim;
    QVERIFY2(sim.start({"--data", VELKOR_SOURCE_DIR "/data", "--csv", sampleCsv(), "--units", "2", "--size", "3",
                        "--no-rtu", "--frozen", "--control", control, "--max-seconds", "60"},
                       50),
             qPrintable(sim.errorText()));
    LogCapture log;
    Fixture f;
    TabWidget *c = f.controller.get();
    VxCommModbusMaster *m1 = simMaster(sim.unit(1));
    VxCommModbusMaster *m2 = simMaster(sim.unit(2));
    const UnitInfo u1 = unitInfo(QStringLiteral("TCPIP"), 1, QString(), sim.unit(1).tcpHost);
    // Both units have id 1 but differ in host, and u1 is the one selected.
    const UnitInfo u2 = unitInfo(QStringLiteral("TCPIP"), 1, QString(), sim.unit(2).tcpHost);
    c->addUnit(unit(u1, m1));
    c->addUnit(unit(u2, m2));
    c->selectedUnitInfo = u1;
    // A first read must succeed, so every later failure comes from the rule written before it.
    QVERIFY(readOnce(m1) > 0);

    // An exception: the record, both frame dumps, and the same lines in the log file.
    QVERIFY(writeControl(control, "exception=2,unit=1\n"));
    // The rule sets exception 2 for unit 1, so the read fails and adds the record, a Tx row and an
    // Rx row.
    QVERIFY(readOnce(m1) < 0);
    const QStringList rows = recordRows(c->moAlarms);
    QVERIFY2(rows.size() >= 3, qPrintable(rows.join('\n')));
    QVERIFY(rows.at(0).startsWith(QStringLiteral("1\tVKC 3:V4.01\t")));
    QVERIFY(rows.at(1).contains(QStringLiteral("\tTx Msg: \t")));
    QVERIFY(rows.at(2).contains(QStringLiteral("\tRx Msg:\t")));
    QVERIFY(rows.at(2).contains(QStringLiteral("131    2    ")));   // exception reply: 0x83, code 2
    const QStringList lines = fileLines(f.logPath());
    QCOMPARE(lines.size(), rows.size());
    QVERIFY(lines.at(2).endsWith(rows.at(2)));

    // No reply: the unit goes "disconnect" with a red dot, the link button offers Connect.
    QVERIFY(writeControl(control, "noreply,unit=1\n"));
    // With no reply, the status becomes "disconnect" in both the controller's list and the
    // oscilloscope's device. The dot turns red, and connectVar true makes the button offer
    // Connect.
    QVERIFY(readOnce(m1) < 0);
    QCOMPARE(c->tcpIpUnitInfoList.at(0).at(UnitInfoLinkStatus), QStringLiteral("disconnect"));
    QCOMPARE(c->moOscilloscope->tcpIpOscUnitDevList.at(0)->unitInfo.at(UnitInfoLinkStatus),
             QStringLiteral("disconnect"));
    QVERIFY(dotStyle(c, 2, 0).contains(QLatin1String("background-color:red")));
    QVERIFY(c->connectVar);

    // A report for a unit not shown leaves the button alone.
    emit m2->VxCommHealthOfUnitToUI(2, 1, VxCommTcpIp, sim.unit(2).tcpHost, QStringLiteral("Device-Active"), {}, {});
    QVERIFY(c->connectVar);
    QCOMPARE(c->tcpIpUnitInfoList.at(1).at(UnitInfoLinkStatus), QStringLiteral("connect"));

    // Recovery turns it back.
    QVERIFY(writeControl(control, QByteArray()));
    QVERIFY(readOnce(m1) > 0);
    QCOMPARE(c->tcpIpUnitInfoList.at(0).at(UnitInfoLinkStatus), QStringLiteral("connect"));
    QVERIFY(dotStyle(c, 2, 0).contains(QLatin1String("background-color:green")));
    QVERIFY(!c->connectVar);
    QString why;
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));
}

QTEST_MAIN(TstController)
#include "tst_controller.moc"
