/*
 * Tests three settings dialogs (Preferences, CommSettings and CustomerData), each built on its own
 * with no window. The helpers find controls by object name, and a missing name stops the whole
 * run. The rules tested: a dialog keeps a copy of its values, taken when OK is accepted or when
 * values are loaded through its setters, and Cancel puts that copy back. A close from the title
 * bar keeps whatever was entered but takes no copy, and emits neither the OK nor the Cancel
 * signal. ScriptedPrompt records the message boxes, such as the refusal of a short message delay.
 */
#include "CommSettings.h"
#include "CustomerData.h"
#include "Preferences.h"
#include "ScriptedPrompt.h"
#include "VXButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A missing object name stops the whole run through qFatal rather than failing one check, because
// every later use of the child would go through a null pointer.
template<typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

VXButton *okButton(QWidget *w) { return child<VXButton>(w, "okButton"); }
VXButton *cancelButton(QWidget *w) { return child<VXButton>(w, "cancelButton"); }

// The order is fixed, and tests index it: 0 is the auto-scan import box, 3 is auto save and 4 is
// export-only-changed. The built-in states are true, true, true, true, false.
QList<QCheckBox *> preferenceBoxes(Preferences &p)
{
    QList<QCheckBox *> boxes;
    for (const char *n : {"autoImportBox", "importBox", "autoScanBox", "autoSaveBox", "exportOnlyChangedBox"})
        boxes << child<QCheckBox>(&p, n);
    return boxes;
}

QList<bool> states(const QList<QCheckBox *> &boxes)
{
    QList<bool> s;
    for (QCheckBox *b : boxes)
        s << b->isChecked();
    return s;
}

// The shown edits are the ones checked for refused characters and restored by Cancel. The hidden
// edits stay invisible while the dialog is shown.
const char *const kShownEdits[] = {"companyNameEdit", "locationEdit",    "cityEdit",           "countryEdit",
                                   "projectNameEdit", "applicationEdit", "commissionedByEdit", "serialNoEdit"};
const char *const kHiddenEdits[] = {"street1Edit", "street2Edit", "telephoneEdit", "contactEdit"};

} // namespace

class TstSettingsDialogs : public QObject
{
    Q_OBJECT
private slots:
    void houseStyle_data();
    void houseStyle();
    void returnPressesOnlyTheDefaultButton_data();
    void returnPressesOnlyTheDefaultButton();

    void preferencesDefaultsAndAccessors();
    void preferencesCancelRestoresLastOk();
    void preferencesTitleBarCloseKeepsWithoutCopy();
    void preferencesLoadedValuesBecomeTheCopy();
    void preferencesRetranslate();

    void commDelayCheck_data();
    void commDelayCheck();
    void commRefusedDelayKeepsNewRetryCount();
    void commCancelRestoresEverything();
    void commTitleBarCloseKeepsWithoutCopy();
    void commSettersAndLimits();

    void customerFreeTextRefused();
    void customerCancelRestoresShownValues();
    void customerCancelWithoutSnapshot();
    void customerReadOnlyMode();
    void customerRecordOrder();
};

void TstSettingsDialogs::houseStyle_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    QTest::newRow("Preferences") << "Preferences" << QSize(495, 230) << "Preferences";
    QTest::newRow("CommSettings") << "CommSettings" << QSize(400, 220) << "Settings";
    // Each dialog has a fixed size, with its minimum and maximum the same, and its own window
    // title.
    QTest::newRow("CustomerData") << "CustomerData" << QSize(500, 550) << "Customer Data";
}

// Any name other than the first two gives a CustomerData.
static std::unique_ptr<VxDialog> makeDialog(const QString &name)
{
    if (name == "Preferences")
        return std::make_unique<Preferences>();
    if (name == "CommSettings")
        return std::make_unique<CommSettings>();
    return std::make_unique<CustomerData>();
}

void TstSettingsDialogs::houseStyle()
{
    QFETCH(QString, dialog);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    std::unique_ptr<VxDialog> d = makeDialog(dialog);
    QVERIFY(d->isModal());
    QCOMPARE(d->minimumSize(), size);
    QCOMPARE(d->maximumSize(), size);
    QCOMPARE(d->windowTitle(), title);
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!d->windowIcon().isNull());
    QCOMPARE(okButton(d.get())->kind(), QString("OK"));
    QCOMPARE(okButton(d.get())->text(), QString("OK"));
    QVERIFY(okButton(d.get())->isDefault());
    QCOMPARE(cancelButton(d.get())->kind(), QString("Cancel"));
    QCOMPARE(cancelButton(d.get())->text(), QString("Cancel"));

    // Becoming the active window is announced.
    QSignalSpy foreground(d.get(), &VxDialog::bringAppToForeGround);
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    // At least one announcement, since activation may be reported more than once.
    QVERIFY(foreground.count() >= 1);
}

void TstSettingsDialogs::returnPressesOnlyTheDefaultButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::newRow("Preferences Return") << "Preferences" << int(Qt::Key_Return);
    QTest::newRow("Preferences Enter") << "Preferences" << int(Qt::Key_Enter);
    QTest::newRow("CommSettings Return") << "CommSettings" << int(Qt::Key_Return);
    QTest::newRow("CustomerData Enter") << "CustomerData" << int(Qt::Key_Enter);
}

void TstSettingsDialogs::returnPressesOnlyTheDefaultButton()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    std::unique_ptr<VxDialog> d = makeDialog(dialog);
    QSignalSpy okClicked(okButton(d.get()), &QAbstractButton::clicked);
    QSignalSpy cancelClicked(cancelButton(d.get()), &QAbstractButton::clicked);
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));

    // Escape and other keys do nothing.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    QTest::keyClick(d.get(), Qt::Key_A);
    QVERIFY(d->isVisible());

    // The focus on Cancel does not make Cancel the button Return presses.
    cancelButton(d.get())->setFocus();
    QTest::keyClick(cancelButton(d.get()), Qt::Key(key));
    QCOMPARE(okClicked.count(), 1);
    QCOMPARE(cancelClicked.count(), 0);
    QVERIFY(!d->isVisible());
    // Return or Enter accepted the dialog through OK, not through the focused Cancel.
    QCOMPARE(d->result(), int(QDialog::Accepted));
}

// The setters, the Is... accessors and the check boxes must agree. The first check confirms the
// built-in states before any setter runs.
void TstSettingsDialogs::preferencesDefaultsAndAccessors()
{
    Preferences p;
    QCOMPARE(states(preferenceBoxes(p)), (QList<bool>{true, true, true, true, false}));
    p.SetLoadOnAutoScan(false);
    p.SetLoadOnManualAdd(false);
    p.SetAutoScanOnStartup(false);
    p.SetAutoSaveOnExit(false);
    p.SetLoadOnlyChanged(true);
    QCOMPARE((QList<bool>{p.IsLoadOnAutoScan(), p.IsLoadOnManualAdd(), p.IsAutoScanOnStartup(),
                          p.IsAutoSaveOnExit(), p.IsLoadOnlyChanged()}),
             (QList<bool>{false, false, false, false, true}));
    QCOMPARE(states(preferenceBoxes(p)), (QList<bool>{false, false, false, false, true}));
}

// Cancel puts back the last accepted values. The first Cancel has no OK before it, so it restores
// the built-in states. After OK with box 0 cleared, clearing boxes 0 and 3 and then pressing
// Cancel gives false, true, true, true, false.
void TstSettingsDialogs::preferencesCancelRestoresLastOk()
{
    Preferences p;
    QSignalSpy okSig(&p, &Preferences::vxUISigPrefOkClicked);
    QSignalSpy cancelSig(&p, &Preferences::vxUISigPrefCancelClicked);
    const QList<QCheckBox *> boxes = preferenceBoxes(p);

    p.show();
    QTest::mouseClick(boxes[4], Qt::LeftButton);
    QVERIFY(p.IsLoadOnlyChanged());
    QTest::mouseClick(cancelButton(&p), Qt::LeftButton);
    QVERIFY(!p.isVisible());
    QCOMPARE(cancelSig.count(), 1);
    QCOMPARE(states(boxes), (QList<bool>{true, true, true, true, false}));

    p.show();
    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QTest::mouseClick(okButton(&p), Qt::LeftButton);
    QCOMPARE(okSig.count(), 1);
    QVERIFY(!p.IsLoadOnAutoScan());

    p.show();
    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QTest::mouseClick(boxes[3], Qt::LeftButton);
    QTest::mouseClick(cancelButton(&p), Qt::LeftButton);
    QCOMPARE(states(boxes), (QList<bool>{false, true, true, true, false}));
}

// Clearing box 2 and closing from the title bar keeps the box cleared and emits neither signal.
// Cancel afterwards restores the built-in true, because the close took no copy.
void TstSettingsDialogs::preferencesTitleBarCloseKeepsWithoutCopy()
{
    Preferences p;
    QSignalSpy okSig(&p, &Preferences::vxUISigPrefOkClicked);
    QSignalSpy cancelSig(&p, &Preferences::vxUISigPrefCancelClicked);
    p.show();
    QTest::mouseClick(preferenceBoxes(p)[2], Qt::LeftButton);
    QVERIFY(p.close());
    QVERIFY(!p.IsAutoScanOnStartup());
    QCOMPARE(okSig.count() + cancelSig.count(), 0);

    p.show();
    p.vxUSlotICancelBtnReleased();
    QVERIFY(p.IsAutoScanOnStartup());
}

// Values loaded through the setters are returned by the Update... getters and become the copy.
// Toggling every box and then pressing Cancel returns them to false, false, true, false, true.
void TstSettingsDialogs::preferencesLoadedValuesBecomeTheCopy()
{
    Preferences p;
    p.SetLoadOnAutoScan(false);
    p.SetAutoSaveOnExit(false);
    p.SetAutoScanOnStartup(true);
    p.SetLoadOnlyChanged(true);
    p.SetLoadOnManualAdd(false);
    QVERIFY(!p.UpdateLoadOnAutoScan());
    QVERIFY(!p.UpdateLoadOnManualAdd());
    QVERIFY(p.UpdateAutoScanOnStartup());
    QVERIFY(!p.UpdateAutoSaveOnExit());
    QVERIFY(p.UpdateLoadOnlyChanged());

    const QList<QCheckBox *> boxes = preferenceBoxes(p);
    for (QCheckBox *b : boxes)
        b->toggle();
    p.vxUSlotICancelBtnReleased();
    QCOMPARE(states(boxes), (QList<bool>{false, false, true, false, true}));
}

void TstSettingsDialogs::preferencesRetranslate()
{
    Preferences p;
    QCheckBox *box0 = preferenceBoxes(p)[0];
    QCOMPARE(box0->text(), QString("\"Load from Drive\" on Automatic scan (scan unit)"));
    box0->setChecked(false);
    // Retranslation replaces the label text only; the cleared check state survives it.
    p.onLangTranslation(3);
    QCOMPARE(box0->text(), QString("\"Load from Drive\" on Automatic Scan (scan unit)"));
    QVERIFY(!box0->isChecked());
}

void TstSettingsDialogs::commDelayCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<uint>("delay");   // MessageDelay() afterwards
    // Rows: a delay below 35 is refused, and so are empty and negative text; a refused delay stays
    // at the built-in 70. 35 and a five-digit value are accepted.
    QTest::newRow("34 refused") << "34" << false << 70u;
    QTest::newRow("35 accepted") << "35" << true << 35u;
    QTest::newRow("empty refused") << "" << false << 70u;
    QTest::newRow("negative refused") << "-5" << false << 70u;
    QTest::newRow("five digits accepted") << "99999" << true << 99999u;
}

void TstSettingsDialogs::commDelayCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(uint, delay);

    ScriptedPrompt prompt;
    CommSettings c;
    QSignalSpy okSig(&c, &CommSettings::vxUISigCommOkClicked);
    QLineEdit *edit = child<QLineEdit>(&c, "delayEdit");
    c.show();
    edit->clear();
    QTest::keyClicks(edit, typed);
    // The field itself takes the typed text, even "-5", so any refusal comes from OK.
    QCOMPARE(edit->text(), typed);
    QTest::mouseClick(okButton(&c), Qt::LeftButton);

    // A refused OK puts the delay back to its copy, 70 here, and leaves the dialog open.
    QCOMPARE(c.MessageDelay(), delay);
    QCOMPARE(okSig.count(), accepted ? 1 : 0);
    QCOMPARE(c.isVisible(), !accepted);
    if (accepted) {
        QVERIFY(prompt.calls().isEmpty());
        // The accepted delay is the new copy.
        edit->setText("500");
        c.vxUSlotICancelBtnReleased();
        QCOMPARE(c.MessageDelay(), delay);
    } else {
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().first().icon, int(QMessageBox::Information));
        QCOMPARE(prompt.calls().first().title, QString("Error"));
        QCOMPARE(prompt.calls().first().text, QString("Delay should be greater than 35ms."));
    }
}

// A refused OK reverts only the delay. The retry count of 4 is kept, and a later Cancel still
// gives 4, so the refused OK copied the retry count.
void TstSettingsDialogs::commRefusedDelayKeepsNewRetryCount()
{
    ScriptedPrompt prompt;
    CommSettings c;
    QSignalSpy okSig(&c, &CommSettings::vxUISigCommOkClicked);
    c.show();
    child<QSpinBox>(&c, "retryCountSpin")->setValue(4);
    child<QLineEdit>(&c, "delayEdit")->setText("10");
    QTest::mouseClick(okButton(&c), Qt::LeftButton);
    QCOMPARE(okSig.count(), 0);
    QCOMPARE(c.MessageDelay(), 70u);
    QCOMPARE(c.RetryCount(), 4u);
    c.vxUSlotICancelBtnReleased();
    QCOMPARE(c.RetryCount(), 4u);
}

void TstSettingsDialogs::commCancelRestoresEverything()
{
    CommSettings c;
    QSignalSpy cancelSig(&c, &CommSettings::vxUISigCommCancelClicked);
    // Built-in values: continue on fault on, retry count 2, delay 70, retry off.
    QCOMPARE(c.IsContinueOnFault(), true);
    QCOMPARE(c.RetryCount(), 2u);
    QCOMPARE(c.MessageDelay(), 70u);
    QCOMPARE(c.IsRetryEnabled(), false);

    // Loaded values become the copy.
    c.SetContinueOnFault(false);
    c.SetMessageDelayText("40");
    c.SetRetryCount(3);
    c.SetRetryEnabled(true);
    QVERIFY(!c.UpdateContinueOnFault());
    QVERIFY(c.UpdateRetryEnabled());
    QCOMPARE(c.UpdateRetryCount(), 3);
    QCOMPARE(c.UpdateMessageDelay(), QString("40"));

    c.show();
    QTest::mouseClick(child<QCheckBox>(&c, "continueOnFaultBox"), Qt::LeftButton);
    child<QSpinBox>(&c, "retryCountSpin")->setValue(5);
    child<QLineEdit>(&c, "delayEdit")->setText("900");
    // A setter call made while the dialog is open is also undone by Cancel.
    c.SetRetryEnabled(false);
    QTest::mouseClick(cancelButton(&c), Qt::LeftButton);
    QCOMPARE(cancelSig.count(), 1);
    QVERIFY(!c.isVisible());
    QCOMPARE(c.IsContinueOnFault(), false);
    QCOMPARE(c.RetryCount(), 3u);
    QCOMPARE(c.MessageDelay(), 40u);
    QCOMPARE(c.IsRetryEnabled(), true);
    QVERIFY(!child<QCheckBox>(&c, "retryBox")->isVisible());
}

void TstSettingsDialogs::commTitleBarCloseKeepsWithoutCopy()
{
    ScriptedPrompt prompt;
    CommSettings c;
    QSignalSpy okSig(&c, &CommSettings::vxUISigCommOkClicked);
    QSignalSpy cancelSig(&c, &CommSettings::vxUISigCommCancelClicked);
    c.show();
    child<QSpinBox>(&c, "retryCountSpin")->setValue(5);
    child<QLineEdit>(&c, "delayEdit")->setText("10");
    QTest::mouseClick(child<QCheckBox>(&c, "continueOnFaultBox"), Qt::LeftButton);
    QVERIFY(c.close());
    // Closed from the title bar: the controls keep what was entered, unchecked.
    QCOMPARE(c.RetryCount(), 5u);
    QCOMPARE(c.MessageDelay(), 10u);
    QVERIFY(!c.IsContinueOnFault());
    QCOMPARE(okSig.count() + cancelSig.count(), 0);
    QVERIFY(prompt.calls().isEmpty());

    // No copy was taken: Cancel puts back the built-in values.
    c.show();
    c.vxUSlotICancelBtnReleased();
    QCOMPARE(c.RetryCount(), 2u);
    QCOMPARE(c.MessageDelay(), 70u);
    QVERIFY(c.IsContinueOnFault());
}

void TstSettingsDialogs::commSettersAndLimits()
{
    CommSettings c;
    // The retry count is clamped to 1..5, so 9 becomes 5 and 0 becomes 1.
    c.SetRetryCount(9);
    QCOMPARE(c.RetryCount(), 5u);
    c.SetRetryCount(0);
    QCOMPARE(c.RetryCount(), 1u);
    // A loaded delay is not checked.
    c.SetMessageDelayText("10");
    QCOMPARE(c.MessageDelay(), 10u);
    c.SetMessageDelayText("abc");
    // Text that is not a number reads as a delay of 0.
    QCOMPARE(c.MessageDelay(), 0u);

    QLineEdit *edit = child<QLineEdit>(&c, "delayEdit");
    c.show();
    edit->clear();
    QTest::keyClicks(edit, "1234567");
    // The field accepts at most five characters, so "1234567" is cut to "12345".
    QCOMPARE(edit->text(), QString("12345"));
}

void TstSettingsDialogs::customerFreeTextRefused()
{
    CustomerData d;
    d.show();
    for (const char *name : kShownEdits) {
        QLineEdit *e = child<QLineEdit>(&d, name);
        // Semicolons and line breaks are dropped, whether typed or inserted, so "Nord;werk"
        // becomes "Nordwerk" and both inserts leave the text unchanged.
        QTest::keyClicks(e, "Nord;werk");
        QCOMPARE(e->text(), QString("Nordwerk"));
        e->insert("x;y");
        e->insert("\nz");
        QCOMPARE(e->text(), QString("Nordwerk"));
    }
}

void TstSettingsDialogs::customerCancelRestoresShownValues()
{
    CustomerData d;
    QSignalSpy cancelSig(&d, &CustomerData::vxUISigCustDataCancelClicked);
    d.setCity("Bremen");
    d.setStreet1("Old street");
    // Takes the snapshot that Cancel restores, and shows the dialog.
    d.saveCurrentValues();
    QVERIFY(d.isVisible());
    for (const char *name : kHiddenEdits)
        QVERIFY(!child<QLineEdit>(&d, name)->isVisible());

    QLineEdit *city = child<QLineEdit>(&d, "cityEdit");
    city->selectAll();
    QTest::keyClicks(city, "Hamburg");
    QTest::keyClicks(child<QLineEdit>(&d, "serialNoEdit"), "SN-1");
    d.setStreet1("New street");
    QTest::mouseClick(cancelButton(&d), Qt::LeftButton);
    QCOMPARE(cancelSig.count(), 1);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.getCity(), QString("Bremen"));
    QCOMPARE(d.getSerialNo(), QString());
    // Cancel restored the shown edits (city back to "Bremen", serial number empty), but the hidden
    // street1 keeps the value set after the snapshot.
    QCOMPARE(d.getStreet1(), QString("New street"));

    // OK keeps what was typed; the title-bar close too.
    d.saveCurrentValues();
    QTest::keyClicks(city, "-Nord");
    QTest::mouseClick(okButton(&d), Qt::LeftButton);
    QCOMPARE(d.getCity(), QString("Bremen-Nord"));
    d.saveCurrentValues();
    QTest::keyClicks(city, "!");
    QVERIFY(d.close());
    QCOMPARE(d.getCity(), QString("Bremen-Nord!"));
}

void TstSettingsDialogs::customerCancelWithoutSnapshot()
{
    CustomerData d;
    d.setCompanyName("Nordwerk");
    d.show();
    // With no snapshot taken, Cancel leaves the loaded value as it is.
    d.vxUISlotCancelBtnReleased();
    QCOMPARE(d.getCompanyName(), QString("Nordwerk"));
}

void TstSettingsDialogs::customerReadOnlyMode()
{
    CustomerData d;
    QSignalSpy okSig(&d, &CustomerData::vxUISigCustDataOkClicked);
    // Read-only mode hides Cancel and makes every edit read-only, so typing is ignored, but Return
    // still accepts through OK.
    d.setReadOnlyMode();
    d.setCompanyName("From file");
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(!cancelButton(&d)->isVisible());
    QLineEdit *company = child<QLineEdit>(&d, "companyNameEdit");
    QTest::keyClicks(company, "abc");
    QCOMPARE(company->text(), QString("From file"));
    for (QLineEdit *e : d.findChildren<QLineEdit *>())
        QVERIFY(e->isReadOnly());
    QTest::keyClick(company, Qt::Key_Return);
    QCOMPARE(okSig.count(), 1);
    QVERIFY(!d.isVisible());
}

void TstSettingsDialogs::customerRecordOrder()
{
    // The twelve fields in the record's list order. The getters in the same order must give back
    // the same list, and customerInfo() must return an equal record.
    const CustomerInfoRecord r = CustomerInfoRecord::fromList(
        {"company", "street1", "street2", "location", "city", "country", "telephone", "contact", "project",
         "application", "commissioned", "serial"});
    CustomerData d;
    d.setCustomerInfo(r);
    QCOMPARE(QStringList({d.getCompanyName(), d.getStreet1(), d.getStreet2(), d.getLocation(), d.getCity(),
                          d.getCountry(), d.getTelephone(), d.getContact(), d.getProjectName(),
                          d.getApplication(), d.getCommissionedBy(), d.getSerialNo()}),
             r.toList());
    QCOMPARE(d.customerInfo(), r);
    QCOMPARE(child<QLineEdit>(&d, "projectNameEdit")->text(), QString("project"));
    QCOMPARE(child<QLineEdit>(&d, "contactEdit")->text(), QString("contact"));
}

QTEST_MAIN(TstSettingsDialogs)
#include "tst_settingsdialogs.moc"
