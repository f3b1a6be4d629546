// A level trigger set through the dialogs on the drive simulator's moving
// process value: "Waiting...", "Running..." with the lamp blinking,
// "Completed", and one capture file in the trigger folder.
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "TriggerPageRig.h"
#include "TriggerRig.h"
#include "VXButton.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"
#include "OscilloscopeForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Sampling period in milliseconds, given to both the unit device and the import worker so they
// sample at the same rate.
constexpr int IntervalMs = 50;

// The test follows the trigger's states only through the text of this status label.
QString statusLabel(const OscilloscopeWidget *page)
{
    return page->ui->Triggerstatuslabel->text();
}

} // namespace

class TstScopeTriggerLive : public QObject
{
    Q_OBJECT
private slots:
    void levelTriggerThroughTheDialogs();
};

void TstScopeTriggerLive::levelTriggerThroughTheDialogs()
{
    ScriptedPrompt prompt;
    TriggerRig::Page rig;
    SimulatorRunner sim;
    // The simulator serves one unit from the same bundled CSV the page's device is built from,
    // over TCP only; if startup fails, its error text becomes the failure message.
    QVERIFY2(sim.start({"--data", VELKOR_DATA_DIR, "--csv", TriggerRig::kBundledCsv, "--units", "1", "--no-rtu"}),
             qPrintable(sim.errorText()));
    VxCommModbusMaster master(VxCommTcpIp);
    master.VxCommSetUnitInfo("1", "connect", 1);
    QVERIFY(master.VxCommConnectTcp(sim.unit(1).tcpHost, quint16(sim.unit(1).tcpPort)));
    master.VxCommSetDelay(0);
    OscUnitDev *dev = rig.addUnit(2, TriggerRig::kBundledCsv, "VKC", 1);
    dev->setInterval(IntervalMs);
    importfileThread worker(&master, 1, dev, IntervalMs, ImportOscSampling);

    // The engineer: Trigger, Level Trigger, TCP/IP, the process value
    // crossing 50 either way, one second after it, Confirm, Apply.
    LevelTrigger *level = rig.level();
    // The view button is enabled by hand so that the mouse click below reaches it.
    rig.page->ui->pushButton_o_view->setEnabled(true);
    // Zero-delay timers run from the event loop that the view-button click enters. The inner timer
    // is queued before the radio click, so it is already pending when that click opens the level
    // dialog.
    QTimer::singleShot(0, rig.settings(), [&] {
        QTimer::singleShot(0, level, [&] {
            level->modeCombo->setCurrentIndex(2);
            level->signalCombo->setCurrentIndex(0);
            // Index 2 is the type the capture's comment later records as "Trigger Type:Both".
            level->triggerTypeCombo->setCurrentIndex(2);
            // Equal low and high limits make the threshold a single value.
            level->lowValueEdit->setText("50");
            level->highValueEdit->setText("50");
            level->afterSecCombo->setCurrentIndex(1);
            level->confirmButton->click();
        });
        rig.settings()->levelTriggerRadio->click();
        rig.settings()->applyButton->click();
    });
    QTest::mouseClick(rig.page->ui->pushButton_o_view, Qt::LeftButton);
    // After Apply the dialog is closed, no prompt was raised, and signal 0 shows as the process
    // value.
    QVERIFY(!rig.settings()->isVisible());
    QVERIFY(prompt.calls().isEmpty());
    QCOMPARE(level->signalCombo->currentText(), QStringLiteral("Process Value"));
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Configured"));

    // Record start: the worker cleared, the confirmed trigger armed, sampling on.
    QVERIFY(worker.Clear());
    QString why;
    QVERIFY2(rig.page->armConfirmedTrigger(&why), qPrintable(why));
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Waiting..."));
    QVERIFY(worker.threadStart());
    // Up to 15 s for the moving value to cross 50, and the lamp timer must be blinking while the
    // trigger runs.
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel(rig.page.get()), QStringLiteral("Running..."), 15000);
    QVERIFY(rig.page->mpLedTimer->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel(rig.page.get()), QStringLiteral("Completed"), 10000);
    QVERIFY(!rig.page->mpLedTimer->isActive());

    // Record stop.
    worker.setStop();
    QVERIFY(worker.wait(5000));
    rig.page->disarmTrigger();
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Configured"));
    const QStringList files = TriggerTest::captureFiles(VxDataPaths::trigger());
    QCOMPARE(files.size(), 1);
    const QStringList lines = TriggerTest::fileLines(VxDataPaths::trigger() + "/" + files.first());
    // Header lines come before the "[COMMENT]" marker, and every line after it must equal the
    // dialog's trigger comments.
    const int comment = lines.indexOf("[COMMENT]");
    QVERIFY(comment > 3);
    QCOMPARE(lines.mid(comment + 1), level->triggerComments);
    QVERIFY(lines.mid(comment + 1).contains("Trigger Type:Both"));
}

QTEST_MAIN(TstScopeTriggerLive)
#include "tst_scope_trigger_live.moc"
