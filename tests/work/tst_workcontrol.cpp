// The control strip and shutdown against the drive simulator: typed
// reference values as they reach the reference register, the run coils,
// commands to a unit whose link is down, the "Option" source check and its
// restore, and the exit with its final control sources and settings.
#include "WorkTestUtil.h"

#include "ControlBox.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "Preferences.h"
#include "SettingsFile.h"
#include "UnitTreeFrame.h"
#include "VXButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTranslator>

using namespace WorkTest;

namespace {

// Holding register numbers in 4xxxx form. Peer subtracts 40001, so 46001 is protocol address 6000
// and 46005 is address 6004. writesTo matches these same numbers against the log's reg field.
const int kRefSource = 46001;
const int kRunSource = 46002;
const int kRefValue = 46005;

// Keeps logged writes to one register, either function code 6 (single register) or 16 (multiple
// registers). The spaces around each field stop fc=6 from matching fc=60 and reg=46001 from
// matching a longer number.
QStringList writesTo(const QStringList &lines, int reg)
{
    QStringList out;
    for (const QString &l : lines)
        if ((l.contains(QLatin1String(" fc=6 ")) || l.contains(QLatin1String(" fc=16 ")))
            && l.contains(QStringLiteral(" reg=%1 ").arg(reg)))
            out << l;
    return out;
}

// Answers the next "Control Source" question with the given sources.
void answerControlBox(ControlBox *box, QRadioButton *ref, QRadioButton *run, bool ok)
{
    // A zero-delay single shot runs inside the modal loop that closeFunction starts, so it has to
    // be set up before closeFunction is called. QTRY_VERIFY waits until the box is visible before
    // the radio buttons are set and OK or Cancel is clicked.
    QTimer::singleShot(0, box, [box, ref, run, ok] {
        QTRY_VERIFY(box->isVisible());
        ref->setChecked(true);
        run->setChecked(true);
        (ok ? box->okButton : box->cancelButton)->click();
    });
}

// Shows the jobs' texts with a mark, as a language other than English would.
class MarkingJobTexts : public QTranslator
{
public:
    // The translator installs itself for its own lifetime and is removed when it goes out of
    // scope.
    MarkingJobTexts() { QCoreApplication::installTranslator(this); }
    ~MarkingJobTexts() override { QCoreApplication::removeTranslator(this); }
    // Returning false here makes Qt consult the translator at all.
    bool isEmpty() const override { return false; }
    // Only texts in the importfileThread context get the "xx:" prefix. Every other context gets an
    // empty string, so Qt falls back to its source text.
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "importfileThread") == 0 ? QStringLiteral("xx:") + QString::fromUtf8(source)
                                                         : QString();
    }
};

} // namespace

// One simulator and bench serve the whole run, started once in initTestCase. m_peer1 talks
// straight to simulated unit 1's TCP endpoint to read and preset registers, bypassing the
// controller. Slots run in their declared order, so the exit tests see what earlier tests left.
class TstWorkControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void referenceValueAsTyped_data();
    void referenceValueAsTyped();
    void runButtonsSetTheCoils_data();
    void runButtonsSetTheCoils();
    void commandsToAUnitWhoseLinkIsDown_data();
    void commandsToAUnitWhoseLinkIsDown();
    void optionCheckRestoresTheTestedUnit_data();
    void optionCheckRestoresTheTestedUnit();
    void optionCheckOnALostLinkInAnotherLanguage();
    void exitRefusedKeepsEverything();
    void exitSendsTheChosenSourcesToCommandedUnits();
    void exitWritesSettingsWithTheFavourites();

private:
    void addUnits();
    void select(const UnitInfo &unit);
    int idOf(const UnitInfo &unit) const { return unit.value(UnitInfoUnitId).toInt(); }

    Bench m_bench;
    Peer m_peer1;
    std::unique_ptr<Controller> m_c;
    UnitInfo m_tcp, m_line2, m_line3;
};

void TstWorkControl::initTestCase()
{
    // If the simulator fails to start, its error text becomes the failure message.
    QVERIFY2(m_bench.start(70), qPrintable(m_bench.sim.errorText()));
    QVERIFY(m_peer1.open(m_bench.sim.unit(1)));
    addUnits();
}

// Replaces the controller with a new one holding three units: ids 2 and 3 on the shared RS485
// line, and id 1 over TCP at unit 1's host. Any empty record means an add failed.
void TstWorkControl::addUnits()
{
    m_c.reset();   // its prompt and data folder go before the next is made
    m_c = std::make_unique<Controller>(m_bench);
    m_line2 = m_c->add("RS485", m_bench.sim.linePty(), 2);
    m_line3 = m_c->add("RS485", m_bench.sim.linePty(), 3);
    m_tcp = m_c->add("TCPIP", m_bench.sim.unit(1).tcpHost, 1);
    QVERIFY(!m_tcp.isEmpty() && !m_line2.isEmpty() && !m_line3.isEmpty());
}

void TstWorkControl::init()
{
    // Fault rules from an earlier test are cleared first; setFaults waits so the simulator rereads
    // the file before the next request.
    m_bench.setFaults({});
    // Every test starts from the sources on COM, nothing commanded or
    // checked, the TCP/IP unit selected.
    QVERIFY(m_peer1.setHolding(kRefSource, 2));
    // The run source is reset the same way as the reference source, so exit and option tests read
    // a known value of 2 in both registers.
    QVERIFY(m_peer1.setHolding(kRunSource, 2));
    TabWidget &tab = *m_c->tab;
    // An empty option-check cache lets the option tests see a first press that really asks the
    // drive.
    tab.optionCheckCache.clear();
    // After a successful close every unit is gone and the module lookups would fail, so the
    // per-unit reset and selection run only while the TCP unit is still listed.
    if (tab.unitCount(TabWidget::TCPIP) == 1) {
        for (const UnitInfo &u : {m_tcp, m_line2, m_line3}) {
            ControlModule *m = m_c->module(u);
            m->panelUsed = false;
            m->refSource = ControlModule::SourceCom;
            m->runSource = ControlModule::SourceCom;
        }
        select(m_tcp);
        QVERIFY(tab.moCtrlPanel->isEnabled());
    }
    // The prompt is cleared last, so messages() holds only what the test itself causes.
    m_c->prompt->clear();
}

void TstWorkControl::cleanup()
{
    // Workers must be idle before the next test, otherwise a job still running could write into
    // that test's log window.
    QVERIFY(workersIdle(*m_c->tab));
    // This undoes the "disconnect" set by the link-down tests. master() gives null once the units
    // are gone, so the reconnect is skipped then.
    if (VxCommModbusMaster *m = m_c->master(m_tcp))
        m->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
}

void TstWorkControl::select(const UnitInfo &unit)
{
    TabWidget &tab = *m_c->tab;
    const TabWidget::UnitRef ref = tab.findUnit(unit);
    QVERIFY(ref.isValid());
    // The unit tree keeps one list per interface. Feeding the slot the index at the unit's row and
    // column 1 selects the unit as a click would, and sameUnit confirms the selection.
    QStandardItemModel *rows = tab.moUnitTreeFrame->listModel(UnitTreeFrame::UnitList(ref.iface));
    tab.vxUISlotUnitTreeClicked(rows->index(ref.index, 1), unit.value(UnitInfoInterface), QStringList());
    QVERIFY(TabWidget::sameUnit(tab.selectedUnitInfo, unit));
}

void TstWorkControl::referenceValueAsTyped_data()
{
    QTest::addColumn<QString>("text");
    // Refused rows expect a single "Range is 0 to 100" error and leave the module value alone.
    QTest::addColumn<double>("percent");   // -1: refused
    // The twin proves two spellings reach the same register. For example, "5,5" and "5.5" must
    // both be read as 5.5.
    QTest::addColumn<QString>("twin");     // a text that must give the same register
    QTest::newRow("whole percent") << "50" << 50.0 << "50.0";
    QTest::newRow("decimal comma") << "5,5" << 5.5 << "5.5";
    QTest::newRow("upper limit") << "100" << 100.0 << "100,0";
    QTest::newRow("blanks around") << " 7 " << 7.0 << "7";
    QTest::newRow("empty") << "" << -1.0 << "";
    QTest::newRow("letters") << "abc" << -1.0 << "";
    QTest::newRow("above range") << "100.5" << -1.0 << "";
    QTest::newRow("negative") << "-1" << -1.0 << "";
    QTest::newRow("two separators") << "5,5,5" << -1.0 << "";
    QTest::newRow("exponent") << "1e2" << -1.0 << "";
}

void TstWorkControl::referenceValueAsTyped()
{
    QFETCH(QString, text);
    QFETCH(double, percent);
    QFETCH(QString, twin);
    TabWidget &tab = *m_c->tab;
    QLineEdit *edit = tab.moCtrlPanel->form()->speedEdit;
    ControlModule *module = m_c->module(m_tcp);
    const auto send = [&](const QString &typed) {
        edit->setText(typed);
        tab.vxUISlotCtrlRefValEntered();
        QVERIFY(workersIdle(tab));
    };

    // The twin is sent first and its register word is saved. The register is then zeroed, so the
    // value read at 635 can only come from the main send.
    int twinWord = -1;
    if (!twin.isEmpty()) {
        send(twin);
        twinWord = m_peer1.holding(kRefValue);
        QVERIFY(m_peer1.setHolding(kRefValue, 0));
    }
    // 33 is a marker value; a refused entry has to leave it in place.
    module->refValue = 33.0;
    const qint64 mark = m_bench.logMark();
    m_c->prompt->clear();
    send(text);
    const QStringList writes = writesTo(m_bench.requestsSince(mark), kRefValue);
    if (percent < 0) {
        QCOMPARE(writes, QStringList());
        QCOMPARE(m_c->messages(), QStringList{"Error: Range is 0 to 100"});
        QCOMPARE(module->refValue.load(), 33.0);
        return;
    }
    QCOMPARE(m_c->messages(), QStringList());
    // An accepted value gives exactly one write to the reference register, over TCP to unit 1,
    // with an ok outcome.
    QCOMPARE(writes.size(), 1);
    QVERIFY2(writes.first().startsWith("tcp unit=1 ") && writes.first().endsWith("outcome=ok"),
             qPrintable(writes.first()));
    QCOMPARE(module->refValue.load(), percent);   // not cut to a whole percent
    QCOMPARE(m_peer1.holding(kRefValue), twinWord);
    // The register was zeroed before the main send, so a positive word shows the write happened.
    QVERIFY(twinWord > 0);
}

void TstWorkControl::runButtonsSetTheCoils_data()
{
    QTest::addColumn<QString>("button");
    // Forward sets coil 1, reverse coil 2 and stop coil 3. Coil 4 stays off in every row.
    QTest::addColumn<int>("coils");   // coil 1 in bit 0
    QTest::addColumn<int>("state");
    QTest::newRow("forward") << "pushButton_fwd" << 0b0001 << int(ControlModule::RunForward);
    QTest::newRow("reverse") << "pushButton_rev" << 0b0010 << int(ControlModule::RunReverse);
    QTest::newRow("stop") << "pushButton_stop" << 0b0100 << int(ControlModule::RunStopped);
}

void TstWorkControl::runButtonsSetTheCoils()
{
    QFETCH(QString, button);
    QFETCH(int, coils);
    QFETCH(int, state);
    TabWidget &tab = *m_c->tab;
    // Buttons are found by object name. Each click acts on the TCP unit that init selected.
    auto *b = tab.moCtrlPanel->findChild<QPushButton *>(button);
    QVERIFY(b && b->isEnabled());
    b->click();
    QVERIFY(workersIdle(tab));
    QCOMPARE(m_peer1.coilPattern(), coils);
    QCOMPARE(m_c->module(m_tcp)->runState.load(), state);
    // Only the commanded unit is marked as panel-used; the line unit stays unmarked.
    QVERIFY(m_c->module(m_tcp)->panelUsed);
    QVERIFY(!m_c->module(m_line2)->panelUsed);
    QCOMPARE(m_c->messages(), QStringList());
}

void TstWorkControl::commandsToAUnitWhoseLinkIsDown_data()
{
    QTest::addColumn<int>("job");
    QTest::newRow("run forward") << int(ImportRunForward);
    QTest::newRow("stop") << int(ImportStop);
    QTest::newRow("reference source") << int(ImportReferenceSource);
    QTest::newRow("run/stop source") << int(ImportRunStopSource);
    QTest::newRow("reference value") << int(ImportReferenceValue);
}

void TstWorkControl::commandsToAUnitWhoseLinkIsDown()
{
    QFETCH(int, job);
    TabWidget &tab = *m_c->tab;
    ControlModule *module = m_c->module(m_tcp);
    // Taking the TCP unit's link down before the command means each job should fail with no
    // request reaching the simulator.
    m_c->master(m_tcp)->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("disconnect"), 0);
    // The module's state is saved now so the checks below can show that the refused command
    // changed nothing.
    const int state = module->runState, ref = module->refSource, run = module->runSource;
    const double value = module->refValue;
    const qint64 mark = m_bench.logMark();

    switch (job) {
    case ImportRunForward:
        tab.moCtrlPanel->form()->pushButton_fwd->click();
        break;
    case ImportStop:
        tab.moCtrlPanel->form()->pushButton_stop->click();
        break;
    case ImportReferenceSource:
        // Changing the combo index is enough to start the source job, the same as choosing from
        // the list.
        tab.moCtrlPanel->form()->referenceComboBox->setCurrentIndex(ControlModule::SourceKeyboard);
        break;
    case ImportRunStopSource:
        tab.moCtrlPanel->form()->runStopComboBox->setCurrentIndex(ControlModule::SourceRemote);
        break;
    // The default branch covers ImportReferenceValue by typing 42 and entering it.
    default:
        tab.moCtrlPanel->form()->speedEdit->setText(QStringLiteral("42"));
        tab.vxUISlotCtrlRefValEntered();
        break;
    }
    QVERIFY(workersIdle(tab));
    // The test expects one "Connection Lost" error, nothing in the request log, and all four
    // module fields unchanged.
    QCOMPARE(m_c->messages(), QStringList{"Error: Connection Lost"});
    QCOMPARE(m_bench.requestsSince(mark), QStringList());
    QCOMPARE(module->runState.load(), state);
    QCOMPARE(module->refSource.load(), ref);
    QCOMPARE(module->runSource.load(), run);
    QCOMPARE(module->refValue.load(), value);
    QVERIFY(!module->panelUsed);
    // The strip shows the unit's state again, not the refused command.
    QCOMPARE(tab.moCtrlPanel->form()->referenceComboBox->currentIndex(), ref);
    QCOMPARE(tab.moCtrlPanel->form()->runStopComboBox->currentIndex(), run);
}

void TstWorkControl::optionCheckRestoresTheTestedUnit_data()
{
    QTest::addColumn<bool>("selectAnotherFirst");
    QTest::newRow("result while the unit is selected") << false;
    QTest::newRow("another unit selected before the result") << true;
}

void TstWorkControl::optionCheckRestoresTheTestedUnit()
{
    QFETCH(bool, selectAnotherFirst);
    TabWidget &tab = *m_c->tab;
    QComboBox *combo = tab.moCtrlPanel->form()->referenceComboBox;
    const qint64 mark = m_bench.logMark();
    // Pressing the reference combo starts the Option check, and hidePopup closes the list the
    // press opened.
    QTest::mousePress(combo, Qt::LeftButton);
    combo->hidePopup();
    if (selectAnotherFirst)
        select(m_line2);   // before the check's result is handled
    QVERIFY(workersIdle(tab));
    // The cache entry for key 1 (the TCP unit) must show the check as done before its results are
    // examined.
    QTRY_VERIFY(tab.optionCheckCache.value(1).checkDone);

    const QStringList lines = m_bench.requestsSince(mark);
    const QStringList writes = writesTo(lines, kRefSource);
    // The check writes "Option", then the tested unit gets its source back.
    QCOMPARE(writes.filter(QStringLiteral("tcp unit=1 ")).size(), writes.size());
    QVERIFY2(writes.size() >= 2, qPrintable(lines.join('\n')));
    // The register is back at 2, the value init set, after the check wrote Option. This also holds
    // when line unit 2 was selected before the result arrived.
    QCOMPARE(m_peer1.holding(kRefSource), 2);
    QVERIFY(tab.optionCheckCache.value(1).optionAvailable);
    // Line unit 2 was only selected and never checked, so it has no cache entry.
    QVERIFY(!tab.optionCheckCache.contains(2));
    QVERIFY(m_c->module(m_tcp)->panelUsed);
    QVERIFY(!m_c->module(m_line2)->panelUsed);
    // A second press asks the drive nothing.
    if (!selectAnotherFirst) {
        // The cached result answers a second press with no write to the reference source register.
        const qint64 again = m_bench.logMark();
        QTest::mousePress(combo, Qt::LeftButton);
        combo->hidePopup();
        QVERIFY(workersIdle(tab));
        QCOMPARE(writesTo(m_bench.requestsSince(again), kRefSource), QStringList());
    }
}

void TstWorkControl::optionCheckOnALostLinkInAnotherLanguage()
{
    // A check that could not ask the drive records nothing, whatever the
    // language of the job's report: the next press asks again.
    MarkingJobTexts translator;
    TabWidget &tab = *m_c->tab;
    // With the link down the check cannot reach the drive. The prefixed job texts then must not be
    // mistaken for a result, so the cache stays not-done and Option stays disabled in the combo's
    // list.
    m_c->master(m_tcp)->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("disconnect"), 0);
    QComboBox *combo = tab.moCtrlPanel->form()->referenceComboBox;
    QTest::mousePress(combo, Qt::LeftButton);
    combo->hidePopup();
    QVERIFY(workersIdle(tab));
    QVERIFY(!tab.optionCheckCache.value(1).checkDone);
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QVERIFY(!model->item(ControlModule::SourceOption)->isEnabled());
    // A failed check raises no prompt; cleanup reconnects the master afterwards.
    QCOMPARE(m_c->messages(), QStringList());
}

void TstWorkControl::exitSendsTheChosenSourcesToCommandedUnits()
{
    // The earlier exitRefusedKeepsEverything ends with a close that removes every unit, so fresh
    // units are added first.
    addUnits();
    TabWidget &tab = *m_c->tab;
    select(m_tcp);
    // The TCP/IP unit and the line's unit 2 are commanded; unit 3 is not.
    tab.moCtrlPanel->form()->pushButton_stop->click();
    select(m_line2);
    tab.moCtrlPanel->form()->pushButton_stop->click();
    QVERIFY(workersIdle(tab));
    QVERIFY(!m_c->module(m_line3)->panelUsed);

    const qint64 mark = m_bench.logMark();
    // OK with keyboard reference and remote run sources should write both source registers once
    // each to every commanded unit.
    answerControlBox(tab.moControlBox, tab.moControlBox->refKeyboardRadio, tab.moControlBox->runRemoteRadio, true);
    QVERIFY(tab.closeFunction());
    const QStringList lines = m_bench.requestsSince(mark);
    for (int reg : {kRefSource, kRunSource}) {
        const QStringList writes = writesTo(lines, reg);
        // Each source register gets one successful write to TCP unit 1 and one to line unit 2 at
        // id 2. Unit 3 was never commanded and gets none.
        QCOMPARE(writes.filter(QStringLiteral("tcp unit=1 ")).filter("outcome=ok").size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("rtu unit=2 id=2 ")).filter("outcome=ok").size(), 1);
        QCOMPARE(writes.filter(QStringLiteral("unit=3 ")), QStringList());
    }
    // Peer reads the written values straight from unit 1, so they must equal the chosen enum
    // values.
    QCOMPARE(m_peer1.holding(kRefSource), int(ControlModule::SourceKeyboard));
    QCOMPARE(m_peer1.holding(kRunSource), int(ControlModule::SourceRemote));
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        QCOMPARE(tab.unitCount(iface), 0);
    QCOMPARE(tab.pendingWorkerCount(), 0);
}

void TstWorkControl::exitRefusedKeepsEverything()
{
    TabWidget &tab = *m_c->tab;
    // Forward marks the TCP unit as commanded, so the close below has to ask about control
    // sources.
    tab.moCtrlPanel->form()->pushButton_fwd->click();
    QVERIFY(workersIdle(tab));
    tab.setCurrentIndex(TabWidget::ConnectTab);
    tab.setCurrentIndex(TabWidget::ParametersTab);   // the control poller runs
    QCOMPARE(tab.tabState, int(TabWidget::ParametersTab));
    const qint64 mark = m_bench.logMark();
    answerControlBox(tab.moControlBox, tab.moControlBox->refKeyboardRadio, tab.moControlBox->runRemoteRadio, false);
    // Cancel makes closeFunction return false and keeps both unit lists and the running control
    // thread.
    QVERIFY(!tab.closeFunction());
    QCOMPARE(tab.unitCount(TabWidget::TCPIP), 1);
    QCOMPARE(tab.unitCount(TabWidget::RS485), 2);
    QVERIFY(tab.mpCtrlThread && tab.mpCtrlThread->isRunning());
    // After 300 ms the log shows no write to the reference source register and the register is
    // still 2, so Cancel sent nothing.
    QTest::qWait(300);
    QCOMPARE(writesTo(m_bench.requestsSince(mark), kRefSource), QStringList());
    QCOMPARE(m_peer1.holding(kRefSource), 2);

    // A later close with OK goes through; the earlier Cancel does not hold it.
    answerControlBox(tab.moControlBox, tab.moControlBox->refComRadio, tab.moControlBox->runComRadio, true);
    QVERIFY(tab.closeFunction());
    // Switching to the connect tab after the close leaves the tab state set for the next test.
    tab.setCurrentIndex(TabWidget::ConnectTab);
}

void TstWorkControl::exitWritesSettingsWithTheFavourites()
{
    // A fresh controller with no units means no unit is commanded, so closing asks nothing.
    m_c.reset();
    m_c = std::make_unique<Controller>(m_bench);
    TabWidget &tab = *m_c->tab;
    FavouriteGroup set;
    set.name = QStringLiteral("Set A");
    FavouriteParam p;
    p.name = QStringLiteral("Motor speed");
    p.unit = QStringLiteral("rpm");
    p.minText = QStringLiteral("0.5");
    p.maxText = QStringLiteral("1500");
    set.params << p;
    // As read at start-up: the sets go into the favourites dialog, which hands them back at exit.
    tab.applySavedFavourites({set});
    tab.moPreferences->SetAutoSaveOnExit(true);
    tab.moPreferences->UpdateAutoSaveOnExit();
    // The settings file is removed first, so reading it after the close proves the close wrote it.
    QFile::remove(settingsFilePath());

    // No unit was commanded: nothing is asked.
    QVERIFY(tab.closeFunction());
    QVERIFY(!tab.moControlBox->questionAsked);
    SettingsRecord written;
    QVERIFY(readSettingsFile(written));
    // The first written group must equal the set handed in, and the auto-save flag turned on above
    // must be saved with it.
    QCOMPARE(written.favourites.value(0), set);
    QVERIFY(written.autoSave);
    for (int iface = 0; iface < TabWidget::InterfaceCount; ++iface)
        QCOMPARE(tab.unitCount(iface), 0);
}

QTEST_MAIN(TstWorkControl)
#include "tst_workcontrol.moc"
