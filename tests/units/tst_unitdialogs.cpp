// The scan prompt and progress dialogs, the control-panel strip, the
// control-source dialog and the file-export dialog.

#include "ControlBox.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "FileExport.h"
#include "ScanDialogs.h"
#include "UnitsTestUtil.h"
#include "VXButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using UnitsTest::child;
using UnitsTest::marked;

namespace {

// Builds a new dialog from a data-row name. A name that matches none of the first three tests
// falls through to FileExport, so a misspelled row name tests the file-export dialog instead of
// failing.
std::unique_ptr<VxDialog> makeDialog(const QString &name)
{
    if (name == "scanDialog")
        return std::make_unique<scanDialog>();
    if (name == "scanning")
        return std::make_unique<scanning>();
    if (name == "ControlBox")
        return std::make_unique<ControlBox>();
    return std::make_unique<FileExport>();
}

// Key and focus steps that follow need a window that really has focus. If the window manager never
// reports w active, QVERIFY records the failure and returns from this helper only, so the caller
// goes on running.
void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Reads the enabled flag of row i through the list's model. The cast assumes the combo box still
// uses a QStandardItemModel; qobject_cast gives null for any other model.
bool entryEnabled(QComboBox *list, int i)
{
    return qobject_cast<QStandardItemModel *>(list->model())->item(i)->isEnabled();
}

// Runs dialog modally; step runs inside the modal run. Returns false when
// the run did not end within the bound (it is then ended by force).
bool runModal(QDialog &dialog, const std::function<void()> &step)
{
    // Only the guard's timeout lambda sets this, so it is true only when the bound expired before
    // the dialog ended.
    bool forced = false;
    // A zero-delay single shot fires from an event loop, so step runs only after exec has started
    // its modal loop. With the dialog as context object, the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, &dialog, step);
    QTimer guard;
    guard.setSingleShot(true);
    // The lambda captures forced and dialog by reference. Both live until runModal returns, and
    // guard stops when it is destroyed at the end of this function.
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
        forced = true;
        dialog.done(QDialog::Rejected);
    });
    // Ten-second bound in milliseconds. A step that never ends the dialog costs this much time,
    // then the dialog is rejected by force.
    guard.start(10000);
    // Blocks until something ends the dialog: step through done, accept, reject or close, or else
    // the guard.
    dialog.exec();
    return !forced;
}

} // namespace

// Each private slot is a test function. A slot with the _data suffix fills the rows for the test
// of the same name, and QFETCH reads one row per run.
class TstUnitDialogs : public QObject
{
    Q_OBJECT
private slots:
    void houseStyleAndRetranslation_data();
    void houseStyleAndRetranslation();

    void scanPromptButtonsAndKeys();
    void scanStopRequests_data();
    void scanStopRequests();
    void scanProgressTexts();

    void ctrlStripForm();
    void ctrlStripEntryEnabling_data();
    void ctrlStripEntryEnabling();
    void ctrlStripRetranslation();

    void controlSourceCodes_data();
    void controlSourceCodes();
    void controlBoxAnswerPerShowing();

    void fileExportModeChange();
    void fileExportOutcome_data();
    void fileExportOutcome();
};

void TstUnitDialogs::houseStyleAndRetranslation_data()
{
    // The size is checked as both minimum and maximum, so each row asserts a fixed dialog size.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::newRow("scan prompt") << "scanDialog" << QSize(280, 180) << "Scan Devices";
    QTest::newRow("scan progress") << "scanning" << QSize(420, 200) << "Scan Progress";
    QTest::newRow("control source") << "ControlBox" << QSize(260, 320) << "Control Source";
    QTest::newRow("file export") << "FileExport" << QSize(350, 180) << "File Export";
}

void TstUnitDialogs::houseStyleAndRetranslation()
{
    QFETCH(QString, dialog);
    QFETCH(QSize, size);
    QFETCH(QString, title);

    // Each row builds a fresh dialog, so no state carries over from the previous row.
    std::unique_ptr<VxDialog> d = makeDialog(dialog);
    QVERIFY(d->isModal());
    QCOMPARE(d->minimumSize(), size);
    QCOMPARE(d->maximumSize(), size);
    QCOMPARE(d->windowTitle(), title);
    // The title bar must show no context help button.
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(d->defaultPushButton() == nullptr); // hidden: no button takes Return yet

    // The spy is attached before showing, so it catches the request to bring the application
    // forward that showing sends.
    QSignalSpy foreground(d.get(), &VxDialog::bringAppToForeGround);
    showActive(d.get());
    QVERIFY(foreground.count() >= 1);
    // Once shown, some push button has become the default, in contrast to the hidden state checked
    // just above.
    QVERIFY(d->defaultPushButton() != nullptr);

    // Every visible text comes from the dialog's own context; the interface
    // names of the file-export Mode list are not translated.
    UnitsTest::MarkingTranslator translator({dialog});
    // The slot is called by name through the meta-object, so it must be invokable. The call
    // returns false when no such method exists, which fails the test.
    QVERIFY(QMetaObject::invokeMethod(d.get(), "onLangTranslation", Q_ARG(int, 1)));
    QCOMPARE(d->windowTitle(), marked(title));
    // Counts the marked texts so the test cannot pass on a dialog that has no buttons and no
    // non-empty labels.
    int texts = 0;
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
        QVERIFY2(b->text().startsWith("xx:"), qPrintable(b->text()));
        ++texts;
    }
    for (QLabel *l : d->findChildren<QLabel *>()) {
        if (!l->text().isEmpty()) {
            QVERIFY2(l->text().startsWith("xx:"), qPrintable(l->text()));
            ++texts;
        }
    }
    // With at least three marked texts required, a row passes only if the dialog really
    // retranslated its buttons and labels.
    QVERIFY(texts >= 3);
    // Combo box items must keep their built text. In the file-export row this covers the Mode
    // interface names.
    for (QComboBox *c : d->findChildren<QComboBox *>()) {
        for (int i = 0; i < c->count(); ++i)
            QVERIFY(!c->itemText(i).startsWith("xx:"));
    }
}

void TstUnitDialogs::scanPromptButtonsAndKeys()
{
    // The prompt's two buttons are looked up by object name, and child aborts the whole run with
    // qFatal if either is missing.
    scanDialog prompt;
    auto *cont = child<VXButton>(&prompt, "continueButton");
    auto *cancel = child<VXButton>(&prompt, "cancelButton");
    QCOMPARE(cont->kind(), QString("Continue"));
    QVERIFY(cont->isDefault());
    QCOMPARE(cancel->kind(), QString("Cancel"));

    // Continue is announced only once the prompt is gone.
    bool hiddenWhenAnnounced = false;
    // The lambda reads the prompt's visibility at the moment of emission, which shows whether the
    // prompt was hidden before Continue was announced.
    connect(&prompt, &scanDialog::continueScanClicked, this, [&] { hiddenWhenAnnounced = !prompt.isVisible(); });
    QSignalSpy continued(&prompt, &scanDialog::continueScanClicked);

    showActive(&prompt);
    // Escape must neither hide the prompt nor announce anything.
    QTest::keyClick(&prompt, Qt::Key_Escape);
    QVERIFY(prompt.isVisible());
    // Return is sent while Cancel has focus. The expected single Continue shows that the default
    // Continue button takes Return, not the focused one.
    cancel->setFocus();
    QTest::keyClick(&prompt, Qt::Key_Return);
    QCOMPARE(continued.count(), 1);
    QVERIFY(hiddenWhenAnnounced);

    showActive(&prompt);
    // A mouse click on Cancel hides the prompt and adds no Continue signal, so the count stays at
    // one.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!prompt.isVisible());
    QCOMPARE(continued.count(), 1);
}

void TstUnitDialogs::scanStopRequests_data()
{
    // stops is the number of stop requests one action is expected to send. Escape is the only
    // action expected to send none.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("stops");
    QTest::newRow("Cancel button") << "cancel" << 1;
    QTest::newRow("Return") << "return" << 1;
    QTest::newRow("Enter") << "enter" << 1;
    QTest::newRow("title-bar close") << "close" << 1;
    QTest::newRow("Escape") << "escape" << 0;
}

void TstUnitDialogs::scanStopRequests()
{
    QFETCH(QString, action);
    QFETCH(int, stops);

    scanning dialog;
    QSignalSpy stop(&dialog, &scanning::vxUISigCancelAutoScanClicked);
    // Performs the row's action once. For close, it goes through close(), which the dialog sees as
    // a close event, like a title-bar close.
    const auto act = [&] {
        if (action == "cancel")
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        else if (action == "return")
            QTest::keyClick(&dialog, Qt::Key_Return);
        else if (action == "enter")
            QTest::keyClick(&dialog, Qt::Key_Enter);
        else if (action == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    };

    // The scan is started before the modal run, so the actions meet a running scan.
    dialog.startScan(12);
    bool visibleAfterActions = false;
    int stopsDuringScan = -1;
    bool cancelEnabled = true;
    // The action is done twice inside the modal loop. A stop count of one then proves that the
    // second try sent no second request.
    const bool ended = runModal(dialog, [&] {
        act();
        act();
        visibleAfterActions = dialog.isVisible();
        // In the Escape row, no close or Return follows: the scan was not stopped there, so either
        // of them would count as a first stop request.
        if (action == "escape") {
            stopsDuringScan = stop.count();
        } else {
            // Whatever follows the first request adds no second one.
            dialog.close();
            QTest::keyClick(&dialog, Qt::Key_Return);
            stopsDuringScan = stop.count();
            visibleAfterActions = visibleAfterActions && dialog.isVisible();
        }
        // Read before endScan. Cancel is expected to be disabled once a stop was requested, and to
        // stay enabled when Escape sent none.
        cancelEnabled = dialog.cancelButton->isEnabled();
        // Ending the scan closes the dialog. That ends exec, so runModal returns true without the
        // guard firing.
        dialog.endScan();
    });

    QVERIFY(ended);
    QVERIFY(visibleAfterActions);
    QCOMPARE(stopsDuringScan, stops);
    QCOMPARE(cancelEnabled, stops == 0);
    // The end of the scan closes the dialog without another request.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(stop.count(), stops);
    QVERIFY(!dialog.cancelButton->isEnabled());
    QVERIFY(!dialog.isScanRunning());

    // The next scan takes a stop request again.
    dialog.startScan(3);
    QVERIFY(dialog.cancelButton->isEnabled());
    QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(stop.count(), stops + 1);
    dialog.endScan();
}

void TstUnitDialogs::scanProgressTexts()
{
    scanning dialog;
    // Before any scan, the label shows the form's own text, written "No.of" with a dot. The texts
    // the code sets from startScan on are written "No of".
    QCOMPARE(dialog.devicesFoundLabel->text(), QString("No.of devices found:"));
    QCOMPARE(dialog.scanProgressBar->maximum(), 100);
    QCOMPARE(dialog.scanProgressBar->value(), 0);
    QCOMPARE(dialog.cancelButton->kind(), QString("Cancel"));
    QVERIFY(dialog.cancelButton->isDefault());

    // startScan(40) makes 40 the bar's maximum and resets the value to 0. This suggests the
    // argument is the number of steps.
    dialog.startScan(40);
    QCOMPARE(dialog.devicesFoundLabel->text(), QString("No of devices found:"));
    QCOMPARE(dialog.scanProgressBar->maximum(), 40);
    QCOMPARE(dialog.scanProgressBar->value(), 0);
    // showProgress(7, 2) sets the bar to 7 and writes the found count 2 after a run of leading
    // spaces into the label.
    dialog.showProgress(7, 2);
    QCOMPARE(dialog.scanProgressBar->value(), 7);
    QCOMPARE(dialog.devicesFoundLabel->text(), QString("       No of devices found:2"));
    dialog.endScan();

    // With zero, the label says no units are connected and the bar is filled to 100 at once.
    dialog.startScan(0);
    QCOMPARE(dialog.devicesFoundLabel->text(), QString("No units connected"));
    QCOMPARE(dialog.scanProgressBar->value(), 100);
    dialog.endScan();

    // A language change brings the form's own count line back.
    UnitsTest::MarkingTranslator translator({"scanning"});
    // Retranslation rebuilds the label from the form, so the marked form text replaces the last
    // text the code set.
    dialog.onLangTranslation(0);
    QCOMPARE(dialog.devicesFoundLabel->text(), marked("No.of devices found:"));
}

void TstUnitDialogs::ctrlStripForm()
{
    CtrlPanelFrame strip;
    // Each lookup by object name must give the very pointer the form exposes, so form() and the
    // widget tree agree.
    Ui_CtrlPanelFrame *form = strip.form();
    QCOMPARE(child<QLabel>(&strip, "label_driveName"), form->label_driveName);
    QCOMPARE(child<QPushButton>(&strip, "pushButton_rev"), form->pushButton_rev);
    QCOMPARE(child<QPushButton>(&strip, "pushButton_stop"), form->pushButton_stop);
    QCOMPARE(child<QPushButton>(&strip, "pushButton_fwd"), form->pushButton_fwd);
    QCOMPARE(child<QLineEdit>(&strip, "speedEdit"), form->speedEdit);
    QCOMPARE(child<QComboBox>(&strip, "referenceComboBox"), form->referenceComboBox);
    QCOMPARE(child<QComboBox>(&strip, "runStopComboBox"), form->runStopComboBox);
    QCOMPARE(strip.objectName(), QString("CtrlPanelFrame"));

    QCOMPARE(form->label_driveName->text(), QString("No Unit"));
    QCOMPARE(form->label_driveName->toolTip(), QString("No Unit"));
    QVERIFY(!form->label_driveName->isEnabled());
    // The form's text ends in a space; after retranslation the test expects the text without it
    // (see the retranslation test).
    QCOMPARE(form->label_2->text(), QString("Unit "));
    // The three direction buttons are icon-only: no text, and a non-null icon each.
    for (QPushButton *b : {form->pushButton_rev, form->pushButton_stop, form->pushButton_fwd}) {
        QVERIFY(b->text().isEmpty());
        QVERIFY(!b->icon().isNull());
    }
    const QStringList entries{"Remote", "Keyboard", "COM", "Option"};
    for (QComboBox *list : {form->referenceComboBox, form->runStopComboBox}) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        QCOMPARE(texts, entries);
        QCOMPARE(list->currentIndex(), 0);
        // In both lists, only Option at index 3 starts disabled, and index 0 is current.
        QCOMPARE((QList<bool>{entryEnabled(list, 0), entryEnabled(list, 1), entryEnabled(list, 2),
                              entryEnabled(list, 3)}),
                 (QList<bool>{true, true, true, false}));
    }
}

void TstUnitDialogs::ctrlStripEntryEnabling_data()
{
    QTest::addColumn<bool>("runStopList");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<bool>>("enabled");
    // Enabling index 3 turns Option on. Each of the first two rows covers one of the two lists.
    QTest::newRow("option found, reference") << false << 0 << true << 3 << QList<bool>{true, true, true, true};
    QTest::newRow("option found, run/stop") << true << 0 << true << 3 << QList<bool>{true, true, true, true};
    // Disabling entry 2 while it is current leaves it current: disabling does not move the choice.
    QTest::newRow("current entry disabled stays current")
        << false << 2 << false << 2 << QList<bool>{true, true, false, false};
    // Indexes outside 0 to 3, here 4 and -1, change nothing, so the built state {true, true, true,
    // false} stays.
    QTest::newRow("index 4 ignored") << true << 1 << false << 4 << QList<bool>{true, true, true, false};
    QTest::newRow("index -1 ignored") << false << 1 << true << -1 << QList<bool>{true, true, true, false};
}

void TstUnitDialogs::ctrlStripEntryEnabling()
{
    QFETCH(bool, runStopList);
    QFETCH(int, current);
    QFETCH(bool, enable);
    QFETCH(int, index);
    QFETCH(QList<bool>, enabled);

    CtrlPanelFrame strip;
    // list is the one the setter acts on and other is its partner. The last check shows that the
    // setter never touches the partner.
    QComboBox *list = runStopList ? strip.form()->runStopComboBox : strip.form()->referenceComboBox;
    QComboBox *other = runStopList ? strip.form()->referenceComboBox : strip.form()->runStopComboBox;
    // The current entry is set before the setter runs, so the test can check that the setter keeps
    // the choice.
    list->setCurrentIndex(current);
    if (runStopList)
        strip.setRunSourceItemEnabled(enable, index);
    else
        strip.setRefSourceItemEnabled(enable, index);

    QList<bool> now;
    for (int i = 0; i < 4; ++i)
        now << entryEnabled(list, i);
    QCOMPARE(now, enabled);
    QCOMPARE(list->currentIndex(), current);
    // The setters change only flags and never add or remove entries.
    QCOMPARE(list->count(), 4);
    QVERIFY(!entryEnabled(other, 3));
}

void TstUnitDialogs::ctrlStripRetranslation()
{
    CtrlPanelFrame strip;
    Ui_CtrlPanelFrame *form = strip.form();
    // Option is enabled and chosen before the language change, so the test can check that
    // retranslation keeps both.
    strip.setRefSourceItemEnabled(true, 3);
    form->referenceComboBox->setCurrentIndex(3);
    UnitsTest::MarkingTranslator translator({"CtrlPanelFrame"});

    // No unit selected: the strip is disabled and the name placeholder follows the language.
    strip.setEnabled(false);
    strip.onLangTranslation(1);
    QCOMPARE(form->label_driveName->text(), marked("No Unit"));
    QCOMPARE(form->label_driveName->toolTip(), marked("No Unit"));
    // Built as "Unit " with a trailing space, the label comes back as the marked text without it.
    QCOMPARE(form->label_2->text(), marked("Unit"));
    QCOMPARE(form->label_ctrlUnit->text(), marked("Control Panel"));
    QCOMPARE(form->label_refval->text(), marked("Ref value"));
    QCOMPARE(form->label_refSrc->text(), marked("Ref source"));
    QCOMPARE(form->label_suSource->text(), marked("Run/Stop source"));
    QCOMPARE(form->runStopComboBox->itemText(2), marked("COM"));
    QCOMPARE(form->referenceComboBox->itemText(3), marked("Option"));
    // Entries keep their place, state and the current choice.
    QCOMPARE(form->referenceComboBox->currentIndex(), 3);
    QVERIFY(entryEnabled(form->referenceComboBox, 3));
    QVERIFY(!entryEnabled(form->runStopComboBox, 3));

    // A selected unit keeps its name.
    strip.setEnabled(true);
    // With the strip enabled, a name set by code survives retranslation unchanged.
    form->label_driveName->setText("VXD-10 (3)");
    strip.onLangTranslation(2);
    QCOMPARE(form->label_driveName->text(), QString("VXD-10 (3)"));
}

void TstUnitDialogs::controlSourceCodes_data()
{
    // Each column names a radio button by its prefix. An empty name clicks nothing, so the
    // defaults stay. The expected codes follow the list order: remote 0, keyboard 1, COM 2, option
    // 3.
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("runStop");
    QTest::addColumn<bool>("optionDisabled");
    QTest::addColumn<int>("referenceCode");
    QTest::addColumn<int>("runStopCode");
    QTest::newRow("defaults") << "" << "" << false << 0 << 0;
    QTest::newRow("keyboard / com") << "refKeyboard" << "runCom" << false << 1 << 2;
    QTest::newRow("com / remote") << "refCom" << "runRemote" << false << 2 << 0;
    QTest::newRow("option / keyboard") << "refOption" << "runKeyboard" << false << 3 << 1;
    // Disabling the sources after choosing Option leaves both codes at 3; only the two Option
    // radios become disabled.
    QTest::newRow("option then disabled") << "refOption" << "runOption" << true << 3 << 3;
}

void TstUnitDialogs::controlSourceCodes()
{
    QFETCH(QString, reference);
    QFETCH(QString, runStop);
    QFETCH(bool, optionDisabled);
    QFETCH(int, referenceCode);
    QFETCH(int, runStopCode);

    ControlBox box;
    showActive(&box);
    // For example, "refKeyboard" becomes the object name "refKeyboardRadio". Each non-empty name
    // is clicked once.
    for (const QString &name : {reference, runStop}) {
        if (!name.isEmpty())
            QTest::mouseClick(child<QRadioButton>(&box, qPrintable(name + "Radio")), Qt::LeftButton);
    }
    if (optionDisabled)
        box.vxUISetSourcesEnabled(false);
    QCOMPARE(box.referenceSourceCode(), referenceCode);
    QCOMPARE(box.runStopSourceCode(), runStopCode);
    QCOMPARE(box.refOptionRadio->isEnabled(), !optionDisabled);
    QCOMPARE(box.runOptionRadio->isEnabled(), !optionDisabled);
}

void TstUnitDialogs::controlBoxAnswerPerShowing()
{
    ControlBox box;
    // Set before anything else and checked again at the end: no answer path clears it.
    box.questionAsked = true;

    // Return acts as OK, Escape does nothing.
    showActive(&box);
    // Choosing Keyboard here gives reference code 1, which is checked after the title-bar close
    // below.
    QTest::mouseClick(box.refKeyboardRadio, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    // Return with Cancel focused still counts as OK and hides the box, so Cancel does not take
    // Return.
    box.cancelButton->setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QVERIFY(box.okClicked);

    // A title-bar close after that earlier OK is a Cancel; the choice stays.
    box.okClicked = true;
    QVERIFY(runModal(box, [&] { box.close(); }));
    QVERIFY(!box.okClicked);
    QCOMPARE(box.referenceSourceCode(), 1);

    // A click on OK inside the modal run ends it and sets okClicked again.
    QVERIFY(runModal(box, [&] { QTest::mouseClick(box.okButton, Qt::LeftButton); }));
    QVERIFY(box.okClicked);
    QVERIFY(runModal(box, [&] {
        // A choice is made and then cancelled. okClicked is cleared, but the run/stop code stays 2
        // for COM.
        QTest::mouseClick(box.runComRadio, Qt::LeftButton);
        QTest::mouseClick(box.cancelButton, Qt::LeftButton);
    }));
    QVERIFY(!box.okClicked);
    // Cancel does not put the earlier choice back.
    QCOMPARE(box.runStopSourceCode(), 2);
    QVERIFY(box.questionAsked);
}

void TstUnitDialogs::fileExportModeChange()
{
    FileExport dialog;
    const QList<QStringList> units{{"a (1)", "b (2)"}, {"c (3)"}, {"d (*.10)", "e (*.11)"}};
    // The handler refills the unit list for the new mode. QList::value gives an empty list for an
    // index outside the three lists, so no unit is added then.
    connect(&dialog, &FileExport::indexChanged, this, [&](int) {
        dialog.ClearUnits();
        for (const QString &u : units.value(dialog.ModeIndex()))
            dialog.AddUnit(u);
    });
    QSignalSpy changed(&dialog, &FileExport::indexChanged);
    // A new dialog starts on mode 0 with no unit chosen, so UnitIndex is -1.
    QCOMPARE(dialog.ModeIndex(), 0);
    QCOMPARE(dialog.UnitIndex(), -1);

    auto *mode = child<QComboBox>(&dialog, "modeComboBox");
    QCOMPARE(mode->count(), 3);
    QCOMPARE(mode->itemText(2), QString("TCP/IP"));
    showActive(&dialog);
    mode->setFocus();
    // Two Down keys move the mode 0 to 1 to 2. Each move emits indexChanged once, so the count is
    // 2 and the last argument is 2.
    QTest::keyClick(mode, Qt::Key_Down);
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last()[0].toInt(), 2);
    // Setting the index that is already current emits nothing more.
    mode->setCurrentIndex(2);
    QCOMPARE(changed.count(), 2);

    auto *unitList = child<QComboBox>(&dialog, "unitComboBox");
    // The handler filled the list with mode 2's two units, and the first one became current, so
    // UnitIndex is 0.
    QCOMPARE(unitList->count(), 2);
    QCOMPARE(unitList->itemText(0), QString("d (*.10)"));
    QCOMPARE(dialog.UnitIndex(), 0);
}

void TstUnitDialogs::fileExportOutcome_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("okSignals");
    QTest::addColumn<int>("cancelSignals");
    // With more than one unit the test chooses row 1, so an accepted row reports 1 as chosen.
    // Unaccepted rows report -1.
    QTest::newRow("OK") << 2 << "ok" << true << 1 << 1 << 0;
    QTest::newRow("Return") << 2 << "return" << true << 1 << 1 << 0;
    QTest::newRow("Cancel") << 2 << "cancel" << false << -1 << 0 << 1;
    // Closing from the title bar clears the earlier acceptance and sends neither signal.
    QTest::newRow("title-bar close after earlier OK") << 2 << "close" << false << -1 << 0 << 0;
    // OK with no units still sends the OK signal but does not count as accepted, and no unit is
    // chosen.
    QTest::newRow("OK on empty list") << 0 << "ok" << false << -1 << 1 << 0;
    QTest::newRow("Escape then close") << 1 << "escape" << false << -1 << 0 << 0;
}

void TstUnitDialogs::fileExportOutcome()
{
    QFETCH(int, units);
    QFETCH(QString, action);
    QFETCH(bool, accepted);
    QFETCH(int, chosen);
    QFETCH(int, okSignals);
    QFETCH(int, cancelSignals);

    FileExport dialog;
    // One earlier showing accepted with a unit, so each row proves that its own ending replaces
    // that result.
    dialog.AddUnit("earlier");
    // An earlier showing ended with OK.
    QVERIFY(runModal(dialog, [&] { dialog.vxUISlotOkBtnReleased(); }));
    QVERIFY(dialog.IsAccepted());

    // The list is rebuilt for this row's count. Zero leaves it empty, which the empty-list row
    // needs.
    dialog.ClearUnits();
    for (int i = 0; i < units; ++i)
        dialog.AddUnit(QString("unit %1").arg(i));
    QSignalSpy ok(&dialog, &FileExport::vxUISigFileExportOkClicked);
    QSignalSpy cancel(&dialog, &FileExport::vxUISigFileExportCancelClicked);
    bool stayedOnEscape = true;
    QVERIFY(runModal(dialog, [&] {
        // With two or more units the second one is chosen, which is the 1 the accepted rows
        // expect.
        if (units > 1)
            child<QComboBox>(&dialog, "unitComboBox")->setCurrentIndex(1);
        if (action == "ok")
            QTest::mouseClick(child<VXButton>(&dialog, "okButton"), Qt::LeftButton);
        else if (action == "return")
            QTest::keyClick(&dialog, Qt::Key_Return);
        else if (action == "cancel")
            QTest::mouseClick(child<VXButton>(&dialog, "cancelButton"), Qt::LeftButton);
        else if (action == "escape") {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            // Visibility is read right after Escape, before the close that ends the run.
            stayedOnEscape = dialog.isVisible();
            dialog.close();
        } else
            dialog.close();
    }));
    QVERIFY(stayedOnEscape);
    QCOMPARE(dialog.IsAccepted(), accepted);
    QCOMPARE(dialog.chosenUnitIndex(), chosen);
    QCOMPARE(ok.count(), okSignals);
    QCOMPARE(cancel.count(), cancelSignals);
}

QTEST_MAIN(TstUnitDialogs)
#include "tst_unitdialogs.moc"
