// The oscilloscope page's trigger side: the signal lists the page fills,
// field enabling and checks of the trigger dialogs, confirmation into one
// value and its comment lines, the restore after a failed close, arming
// that value in its unit, and the status label and lamp.
#include "ScriptedPrompt.h"
#include "TriggerPageRig.h"
#include "OscilloscopeForm.h"
#include "VXButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <thread>

using namespace TriggerRig;

namespace {

// Exact text of the error prompt for a value that is empty or cannot be read as a number; the
// checks compare prompt texts whole, so it must match character for character.
const QString kInvalid = QStringLiteral("Enter Valid Value");
// The trailing blank is part of the prompt text the dialog shows, and QCOMPARE needs it.
const QString kLowHigh = QStringLiteral("Low Value Should be Less than High Value ");

// Checking the level option before calling the fill slot makes the page fill the level dialog's
// lists; fillConditional calls the same slot with the conditional option checked instead.
void fillLevel(Page &rig)
{
    rig.settings()->levelTriggerRadio->setChecked(true);
    rig.page->vxUISlotFillSignalInfo();
}

void fillConditional(Page &rig)
{
    rig.settings()->conditionalTriggerRadio->setChecked(true);
    rig.page->vxUISlotFillSignalInfo();
}

// Reads a combo's entries in order so a whole list can be compared in one QCOMPARE.
QStringList items(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// QPixmap has no equality operator, so both sides are compared as QImage pixel data; a label
// without a pixmap gives a null image, which never equals a loaded resource image.
bool lampShows(const OscilloscopeWidget *page, const char *image)
{
    return page->mpLedLabel->pixmap(Qt::ReturnByValue).toImage()
           == QPixmap(QString::fromLatin1(image)).toImage();
}

QString statusLabel(const OscilloscopeWidget *page)
{
    return page->ui->Triggerstatuslabel->text();
}

} // namespace

class TstScopeTrigger : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so a German catalogue loaded by one test cannot change the
    // English texts the next one expects; removing a translator that was never installed just
    // returns false.
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

    void signalLists_data();
    void signalLists();
    void fillCases_data();
    void fillCases();
    void modeAndUnitChanges();
    void fieldEnabling_data();
    void fieldEnabling();
    void checks_data();
    void checks();
    void commentLines_data();
    void commentLines();
    void commentsFollowOnlyConfirmedValues();
    void failedCloseRestoresTheConfirmedSettings();
    void arming_data();
    void arming();
    void armingFindsTheUnitByIdentity();
    void statusTexts_data();
    void statusTexts();
    void lampBlinksWhileACaptureRuns();
    void lateAndForeignReportsAreDropped();

private:
    // The catalogue path comes from the TRIGGER_TEST_CATALOGUE build define; a failed QVERIFY here
    // returns from this helper only, while QTest still records the failure.
    void loadGerman()
    {
        QVERIFY(m_translator.load(QStringLiteral(TRIGGER_TEST_CATALOGUE)));
        QCoreApplication::installTranslator(&m_translator);
    }
    QTranslator m_translator;
};

// ---------------------------------------------------------------- lists

void TstScopeTrigger::signalLists_data()
{
    // Each mask is "N" for an auto-ranged analog row or a number for a fixed bit-mask row, as in
    // layoutCsv.
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<QString>("rows");    // offered rows, in order
    QTest::addColumn<QString>("digital"); // the offered rows that give bits
    // Number of entries in the signal combo: one per offered analog row plus sixteen per offered
    // bit row.
    QTest::addColumn<int>("entries");

    // The wide layout drops the fixed rows 15, 27 and 28 and offers the other six fixed rows as
    // bits: 21 analog rows plus 6 × 16 bits gives 21 + 96 = 117 entries.
    QTest::newRow("wide layout, 117 entries")
        << wideLayout() << "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 16 17 18 19 20 21 22 23 24 25 26 29"
        << "16 17 24 25 26 29" << 117;
    // Five analog rows plus row 3's sixteen bits gives 5 + 16 = 21 entries.
    QTest::newRow("short layout") << shortLayout() << "0 1 2 3 4 5" << "3" << 21;
    QStringList auto15 = QStringList() << "N";
    for (int n = 1; n < 29; ++n)
        auto15 << "N";
    // With every row auto-ranged, rows 15, 27 and 28 are offered like the rest, so only a fixed
    // mask keeps them out: 29 rows, 29 entries, no bits.
    QTest::newRow("auto-ranged rows 15, 27, 28 are offered") << auto15
        << "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28" << "" << 29;
}

void TstScopeTrigger::signalLists()
{
    QFETCH(QStringList, masks);
    QFETCH(QString, rows);
    QFETCH(QString, digital);
    QFETCH(int, entries);
    Page rig;
    // The unit sits on RS485 (interface 1), so the mode is switched to 1 before the fill or the
    // lists would come from the empty RS232 tree.
    rig.addUnit(1, rig.csvFor(masks), "VKC 4.0kW", 3);
    rig.level()->modeCombo->setCurrentIndex(1);
    fillLevel(rig);

    // triggerSignalRows holds the offered row numbers as strings; triggerSignalKinds maps a row
    // number to its kind, 1 for a bit row.
    QCOMPARE(rig.page->triggerSignalRows.join(' '), rows);
    QStringList bitRows;
    for (const QString &r : rig.page->triggerSignalRows) {
        if (rig.page->triggerSignalKinds.value(r.toInt()) == 1)
            bitRows << r;
    }
    QCOMPARE(bitRows.join(' '), digital);

    // One entry per position: its text names its row, and its bit when digital.
    const LevelTrigger *d = rig.level();
    QCOMPARE(d->signalCombo->count(), entries);
    QCOMPARE(d->offeredSignals.size(), entries);
    QCOMPARE(items(d->unitCombo), QStringList{"VKC 4.0kW"});
    for (int p = 0; p < entries; ++p) {
        const TriggerSignalEntry e = d->offeredSignals.at(p);
        QCOMPARE(e.kind, rig.page->triggerSignalKinds.value(e.row));
        const QString name = QStringLiteral("S%1").arg(e.row);
        // Bits are numbered from 0: in the short layout, positions 0 to 2 are S0 to S2, positions
        // 3 to 18 are S3:D0 to S3:D15, and positions 19 and 20 are S4 and S5.
        QCOMPARE(d->signalCombo->itemText(p), e.kind == 1 ? name + ":D" + QString::number(e.bit) : name);
        // Consecutive entries of one bit row must go up by one bit, so D0 to D15 appear in order
        // without gaps.
        if (p > 0 && e.kind == 1 && d->offeredSignals.at(p - 1).row == e.row)
            QCOMPARE(e.bit, d->offeredSignals.at(p - 1).bit + 1);
    }

    // The conditional dialog offers the same entries in both groups.
    rig.conditional()->modeCombo->setCurrentIndex(1);
    fillConditional(rig);
    // Both groups get the same list as the level dialog, which the page's row list, unchanged by
    // the second fill, also confirms.
    QCOMPARE(items(rig.conditional()->signalComboA), items(d->signalCombo));
    QCOMPARE(items(rig.conditional()->signalComboB), items(d->signalCombo));
    QCOMPARE(rig.page->triggerSignalRows.join(' '), rows);
}

void TstScopeTrigger::fillCases_data()
{
    QTest::addColumn<bool>("conditional");
    QTest::addColumn<int>("iface");
    // unitsBefore units are added, the remembered unit and signal positions are chosen, and then
    // units are removed from the front until unitsAfter remain before the second fill.
    QTest::addColumn<int>("unitsBefore");
    QTest::addColumn<int>("unitsAfter");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("signalRemembered");
    QTest::addColumn<int>("unitChosen");
    QTest::addColumn<int>("signalChosen");

    // Two units remain, so the remembered unit 3 is beyond the list; only the level dialog on
    // RS232 falls back to unit 0, and that unit's seven entries still have position 2.
    QTest::newRow("level, RS232, unit beyond the list takes unit 0") << false << 0 << 4 << 2 << 3 << 2 << 0 << 2;
    // Same as the row above, but for the conditional dialog, where nothing is chosen.
    QTest::newRow("conditional, RS232, unit beyond the list: none") << true << 0 << 4 << 2 << 3 << 2 << -1 << -1;
    QTest::newRow("level, RS485, unit beyond the list: none") << false << 1 << 4 << 2 << 3 << 2 << -1 << -1;
    QTest::newRow("level, TCP/IP, unit beyond the list: none") << false << 2 << 4 << 2 << 3 << 2 << -1 << -1;
    // No unit is removed, and unit 2 has seven entries, so both remembered positions stay valid.
    QTest::newRow("unit in range kept") << false << 1 << 4 << 4 << 2 << 5 << 2 << 5;
    QTest::newRow("no unit on the interface") << false << 1 << 2 << 0 << 1 << 2 << -1 << -1;
    // Before the removal, unit 0 offered 21 entries, so position 20 was valid; the unit left has
    // seven, so unit 0 is kept but no signal is chosen.
    QTest::newRow("signal beyond the refilled list: none") << true << 2 << 2 << 1 << 0 << 20 << 0 << -1;
}

void TstScopeTrigger::fillCases()
{
    QFETCH(bool, conditional);
    QFETCH(int, iface);
    QFETCH(int, unitsBefore);
    QFETCH(int, unitsAfter);
    QFETCH(int, remembered);
    QFETCH(int, signalRemembered);
    QFETCH(int, unitChosen);
    QFETCH(int, signalChosen);
    Page rig;
    // The first unit offers 21 signals, the later ones 7; removals take the
    // first units.
    for (int u = 0; u < unitsBefore; ++u)
        rig.addUnit(iface, rig.csvFor(u == 0 ? shortLayout() : QStringList{"N", "N", "N", "N", "N", "N", "N"}),
                    QStringLiteral("Size%1").arg(u), u + 1);
    // The conditional operator needs one common pointer type, so the conditional dialog is cast to
    // its TriggerDialog base.
    TriggerDialog *d = conditional ? static_cast<TriggerDialog *>(rig.conditional()) : rig.level();
    // The mode index is the interface: 0 RS232, 1 RS485, 2 TCP/IP, matching the "Mode:RS232"
    // comment line for index 0.
    d->modeCombo->setCurrentIndex(iface);
    conditional ? fillConditional(rig) : fillLevel(rig);
    d->unitCombo->setCurrentIndex(remembered);
    QCOMPARE(d->unitCombo->currentIndex(), remembered);
    for (const TriggerDialog::Group &g : d->groups()) {
        g.signal->setCurrentIndex(signalRemembered);
        QCOMPARE(g.signal->currentIndex(), signalRemembered);
    }
    // Removing from the front leaves the later, seven-signal units, and moves the remembered
    // positions past the end of the shorter list.
    while (rig.units(iface).size() > unitsAfter)
        rig.removeUnit(iface, 0);

    conditional ? fillConditional(rig) : fillLevel(rig);
    QCOMPARE(d->unitCombo->count(), unitsAfter);
    QCOMPARE(d->unitCombo->currentIndex(), unitChosen);
    for (const TriggerDialog::Group &g : d->groups()) {
        QCOMPARE(g.signal->currentIndex(), signalChosen);
        // A signal list is filled exactly when a unit is chosen; with no unit, every group's combo
        // is empty.
        QCOMPARE(g.signal->count() > 0, unitChosen >= 0);
    }
    // offeredSignals runs parallel to the combo entries, one record per position.
    QCOMPARE(d->offeredSignals.size(), d->groups().at(0).signal->count());
}

void TstScopeTrigger::modeAndUnitChanges()
{
    Page rig;
    for (int u = 0; u < 3; ++u)
        rig.addUnit(0, rig.csvFor(shortLayout()), QStringLiteral("A%1").arg(u), u + 1);
    for (int u = 0; u < 2; ++u)
        rig.addUnit(1, rig.csvFor(wideLayout()), QStringLiteral("B%1").arg(u), u + 1);
    // One analog row plus one bit row gives 1 + 16 = 17 entries, the count checked after switching
    // to TCP/IP.
    rig.addUnit(2, rig.csvFor({"N", "65535"}), "C0", 1);
    LevelTrigger *d = rig.level();
    fillLevel(rig);
    d->unitCombo->setCurrentIndex(2);
    d->signalCombo->setCurrentIndex(4);

    // The third unit chosen; an interface with two units leaves both lists empty.
    d->modeCombo->setCurrentIndex(1);
    // RS485 has two units and the remembered unit 2 is beyond them; on this interface that empties
    // both lists instead of falling back.
    QCOMPARE(d->unitCombo->count(), 0);
    QCOMPARE(d->signalCombo->count(), 0);
    QVERIFY(d->offeredSignals.isEmpty());
    // The unit position is now none, taken as the first unit.
    d->modeCombo->setCurrentIndex(2);
    // The unit position left as none by the RS485 switch counts as unit 0 here, so C0 is chosen
    // with its first signal.
    QCOMPARE(items(d->unitCombo), QStringList{"C0"});
    QCOMPARE(items(d->signalCombo).size(), 17);
    QCOMPARE(d->signalCombo->currentIndex(), 0);

    // A unit change refills the signals of that unit and keeps the position.
    d->modeCombo->setCurrentIndex(1);
    // Going through RS485 first makes the return to RS232 a real mode change that refills the
    // three units.
    d->modeCombo->setCurrentIndex(0);
    QCOMPARE(d->unitCombo->count(), 3);
    d->signalCombo->setCurrentIndex(6);
    d->unitCombo->setCurrentIndex(1);
    QCOMPARE(d->signalCombo->count(), 21);
    // Unit 1 has the short layout as well, so position 6 (S3:D3) still exists after the refill and
    // is kept.
    QCOMPARE(d->signalCombo->currentIndex(), 6);
    // Positions the lists do not have offer nothing.
    rig.page->UpdateUnitInfo(7);
    QCOMPARE(d->signalCombo->count(), 0);
    rig.page->UpdateUnitInfo(-1);
    QCOMPARE(d->signalCombo->count(), 0);
    QVERIFY(d->offeredSignals.isEmpty());
    QVERIFY(rig.page->triggerSignalRows.isEmpty());

    // A tree row without a valid signal row of the device empties the lists
    // in the update slots; the fill before a dialog stops at the device's rows.
    rig.tree(0)->item(0)->appendRow(QList<QStandardItem *>{new QStandardItem, new QStandardItem, new QStandardItem("x")});
    rig.page->UpdateUnitInfo(0);
    QCOMPARE(d->signalCombo->count(), 0);
    QVERIFY(d->offeredSignals.isEmpty());
    d->unitCombo->setCurrentIndex(0);
    // The fill before a dialog reads only the device's six rows, so the extra tree row does not
    // stop it: 21 entries again.
    fillLevel(rig);
    QCOMPARE(d->signalCombo->count(), 21);
    QCOMPARE(d->offeredSignals.size(), 21);
}

// ------------------------------------------------------ field enabling

void TstScopeTrigger::fieldEnabling_data()
{
    QTest::addColumn<bool>("wide");
    // Group 2 is group B of the conditional dialog, taken from groups() index 1.
    QTest::addColumn<int>("group");   // 0 level, 1 conditional A, 2 conditional B
    QTest::addColumn<int>("position");
    // Trigger types: 0 falling uses only the low field, 1 rising only the high field, 2 both uses
    // both; a bit entry locks both fields whatever the type.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lowOn");
    QTest::addColumn<bool>("highOn");

    // Wide positions: 0 to 14 are S0 to S14, 15 to 46 are the bits of S16 and S17, 47 to 52 are
    // S18 to S23, and 53 to 116 are the bits of S24, S25, S26 and S29.
    QTest::newRow("wide 14 analog falling") << true << 0 << 14 << 0 << true << false;
    QTest::newRow("wide 47 analog rising") << true << 0 << 47 << 1 << false << true;
    QTest::newRow("wide 52 analog both") << true << 0 << 52 << 2 << true << true;
    QTest::newRow("wide 15 bit") << true << 0 << 15 << 2 << false << false;
    QTest::newRow("wide 46 bit") << true << 0 << 46 << 1 << false << false;
    QTest::newRow("wide 53 bit") << true << 0 << 53 << 0 << false << false;
    QTest::newRow("wide 116 bit") << true << 0 << 116 << 0 << false << false;
    QTest::newRow("short 3 is a bit, not analog") << false << 0 << 3 << 2 << false << false;
    QTest::newRow("short 19 is analog, not a bit") << false << 0 << 19 << 2 << true << true;
    // With an empty list, position -1 is treated as analog, so the rising type enables only the
    // high field.
    QTest::newRow("empty list counts analog") << false << 0 << -1 << 1 << false << true;
    // Group A at position 5 is S3:D2, a bit, so both of its fields lock.
    QTest::newRow("conditional A follows its own list") << false << 1 << 5 << 2 << false << false;
    // Group B at position 20 is S5, analog, so rising enables its high field.
    QTest::newRow("conditional B follows its own list") << false << 2 << 20 << 1 << false << true;
}

void TstScopeTrigger::fieldEnabling()
{
    QFETCH(bool, wide);
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(int, type);
    QFETCH(bool, lowOn);
    QFETCH(bool, highOn);
    Page rig;
    rig.addUnit(0, rig.csvFor(wide ? wideLayout() : shortLayout()), "U", 1);
    TriggerDialog *d = group == 0 ? static_cast<TriggerDialog *>(rig.level()) : rig.conditional();
    group == 0 ? fillLevel(rig) : fillConditional(rig);
    if (position < 0)
        rig.page->UpdateUnitInfo(5);   // empties the list
    const TriggerDialog::Group &g = d->groups().at(group == 2 ? 1 : 0);
    // For group 1 this is group B, and for group 2 it is group A; for the level dialog it is the
    // same group and is not checked.
    const TriggerDialog::Group &other = d->groups().at(group == 1 ? 1 : 0);
    // The type is set before the signal, so the final enabling reflects the signal choice made
    // last.
    g.type->setCurrentIndex(type);
    g.signal->setCurrentIndex(position);
    QCOMPARE(g.low->isEnabled(), lowOn);
    QCOMPARE(g.high->isEnabled(), highOn);
    QCOMPARE(g.lowTail->isEnabled(), lowOn);
    // A disabled high field is also greyed through its style sheet; only the high field's style is
    // checked.
    QCOMPARE(g.high->styleSheet().contains("lightgray"), !highOn);
    // A change of the edge keeps a bit's fields locked.
    g.type->setCurrentIndex((type + 1) % 3);
    if (!lowOn && !highOn)
        QVERIFY(!g.low->isEnabled() && !g.high->isEnabled());
    if (group != 0) {
        // The other group stays at its defaults: first entry, falling.
        QVERIFY(other.low->isEnabled());
        QVERIFY(!other.high->isEnabled());
    }
}

// ---------------------------------------------------------------- checks

namespace {

// One group's input; the defaults are the falling type with both fields "0.0".
struct Edit
{
    int type = 0;
    QString low = "0.0", high = "0.0";
};

// The texts go in last, after the signal and type have set the enabling; setText writes even into
// a disabled field, which is how the locked bit rows get values that must then be ignored.
void applyEdit(const TriggerDialog::Group &g, int position, const Edit &e)
{
    g.signal->setCurrentIndex(position);
    g.type->setCurrentIndex(e.type);
    g.low->setText(e.low);
    g.high->setText(e.high);
}

// Capture settings: "single" (":<MB>" puts a text in the size field),
// "size:<MB>" or "duration:<h>:<m>:<s>".
void applyCapture(TriggerDialog *d, const QString &capture)
{
    // Fields missing from the spec read as empty through value(), and as 0 once converted with
    // toInt().
    const QStringList f = capture.split(':');
    if (f.first() == "single") {
        // click() emits clicked as a user click would, so handlers bound to that signal run,
        // unlike setChecked.
        d->singleRadio->click();
        if (f.size() > 1)
            d->fileSizeEdit->setText(f.at(1));
        return;
    }
    d->multipleRadio->click();
    if (f.first() == "size") {
        d->fileSizeRadio->click();
        d->fileSizeEdit->setText(f.value(1));
    } else {
        d->durationRadio->click();
        // Combo indices are taken as the numbers themselves: "duration:0:1:30" selects 0 h, 1 min,
        // 30 s, which the arming test reads back as 90000 ms.
        d->durationHourCombo->setCurrentIndex(f.value(1).toInt());
        d->durationMinCombo->setCurrentIndex(f.value(2).toInt());
        d->durationSecCombo->setCurrentIndex(f.value(3).toInt());
    }
}

} // namespace

void TstScopeTrigger::checks_data()
{
    QTest::addColumn<int>("position");   // of the short layout: 0 analog, 3 a bit
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("capture");
    // The fourth field, if present, is group B's signal position; without it group B stays on
    // position 0.
    QTest::addColumn<QString>("groupB");   // "type low high" of a conditional Group B; empty: level
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("lowRead");

    // Low above high is refused with its own message, while equal values pass in the next row.
    QTest::newRow("both, low above high") << 0 << 2 << "5" << "1" << "single" << "" << kLowHigh << 0.0;
    QTest::newRow("both, equal") << 0 << 2 << "2" << "2" << "single" << "" << "" << 2.0;
    QTest::newRow("both, both empty") << 0 << 2 << "" << "" << "single" << "" << kInvalid << 0.0;
    // The empty low wins over the order check: the invalid-value message comes, not the low/high
    // one.
    QTest::newRow("both, low empty, high -1") << 0 << 2 << "" << "-1" << "single" << "" << kInvalid << 0.0;
    QTest::newRow("falling, low empty") << 0 << 0 << "" << "0.0" << "single" << "" << kInvalid << 0.0;
    // Falling reads only the low field, so the unreadable high text is never checked.
    QTest::newRow("falling, high not used") << 0 << 0 << "3" << "abc" << "single" << "" << "" << 3.0;
    QTest::newRow("rising, a lone minus") << 0 << 1 << "0" << "-" << "single" << "" << kInvalid << 0.0;
    // A decimal comma is accepted: "1,5" reads as 1.5.
    QTest::newRow("decimal comma") << 0 << 0 << "1,5" << "" << "single" << "" << "" << 1.5;
    // "1e400" is beyond the range of a double and counts as invalid.
    QTest::newRow("beyond a double") << 0 << 1 << "0" << "1e400" << "single" << "" << kInvalid << 0.0;
    // Position 3 is a bit, so 5 above 1 raises nothing and the confirmed low stays 0.
    QTest::newRow("locked bit pair") << 3 << 2 << "5" << "1" << "single" << "" << "" << 0.0;
    // The size is refused even though 1e308 parses as a double.
    QTest::newRow("1e308 MB") << 0 << 0 << "0" << "0" << "size:1e308" << "" << kInvalid << 0.0;
    QTest::newRow("0 MB") << 0 << 0 << "0" << "0" << "size:0" << "" << kInvalid << 0.0;
    // "2,5" MB passes; the arming test shows it stored as 2500000 bytes.
    QTest::newRow("2,5 MB") << 0 << 0 << "0" << "0" << "size:2,5" << "" << "" << 0.0;
    // For a single capture the size field is not read, so the text "x" raises nothing.
    QTest::newRow("size unread for one capture") << 0 << 0 << "0" << "0" << "single:x" << "" << "" << 0.0;
    QTest::newRow("duration 0:0:0") << 0 << 0 << "0" << "0" << "duration:0:0:0" << "" << kInvalid << 0.0;
    QTest::newRow("duration 0:0:1") << 0 << 0 << "0" << "0" << "duration:0:0:1" << "" << "" << 0.0;
    // Group A's low/high error comes first and is the only prompt, even though group B holds
    // unreadable texts.
    QTest::newRow("group A fails first") << 0 << 2 << "5" << "3" << "single" << "2 x y" << kLowHigh << 0.0;
    // Group A passes with 3 below 5, then group B with both fields empty fails; lowRead is unused
    // on failure.
    QTest::newRow("group B checked after A") << 0 << 2 << "3" << "5" << "single" << "2 _ _" << kInvalid << 3.0;
    QTest::newRow("group B rising, low unused") << 0 << 0 << "1" << "0" << "single" << "1 _ 4" << "" << 1.0;
    // Group B at position 5 is S3:D2, a bit, so its empty fields are locked and not checked.
    QTest::newRow("group B bit passes") << 0 << 0 << "1" << "0" << "single" << "2 _ _ 5" << "" << 1.0;
}

void TstScopeTrigger::checks()
{
    QFETCH(int, position);
    QFETCH(int, type);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, capture);
    QFETCH(QString, groupB);
    QFETCH(QString, message);
    QFETCH(double, lowRead);
    // The scripted prompt records each message box instead of showing it, so checks can read the
    // title and text of every prompt raised.
    ScriptedPrompt prompt;
    Page rig;
    rig.addUnit(0, rig.csvFor(shortLayout()), "U", 1);
    const bool conditional = !groupB.isEmpty();
    TriggerDialog *d = conditional ? static_cast<TriggerDialog *>(rig.conditional()) : rig.level();
    conditional ? fillConditional(rig) : fillLevel(rig);
    applyCapture(d, capture);
    applyEdit(d->groups().at(0), position, Edit{type, low, high});
    if (conditional) {
        const QStringList b = groupB.split(' ');
        const auto text = [](const QString &t) { return t == "_" ? QString() : t; };
        // b.value(3, "0") keeps group B on position 0 when its spec has only three fields.
        applyEdit(d->groups().at(1), b.value(3, "0").toInt(), Edit{b.at(0).toInt(), text(b.at(1)), text(b.at(2))});
    }

    // The spy is created after the setup, so it counts only emissions caused by the Confirm click.
    QSignalSpy status(d, &TriggerDialog::vxUISigChangeTriggerstatus);
    d->confirmButton->click();
    if (message.isEmpty()) {
        QVERIFY(prompt.calls().isEmpty());
        QVERIFY(d->hasConfirmed());
        QCOMPARE(status.count(), 1);
        // Status 0 is the value that the status label shows as "Configured".
        QCOMPARE(status.at(0).at(0).toInt(), 0);
        QCOMPARE(d->confirmed().a.low, lowRead);
    } else {
        QCOMPARE(prompt.calls().size(), 1);
        QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Error"));
        QCOMPARE(prompt.calls().at(0).text, message);
        QVERIFY(!d->hasConfirmed());
        QCOMPARE(status.count(), 0);
        // A refused Confirm leaves the comment lines empty, since nothing was confirmed before.
        QVERIFY(d->triggerComments.isEmpty());
    }
}

// --------------------------------------------------------- comment lines

void TstScopeTrigger::commentLines_data()
{
    QTest::addColumn<bool>("conditional");
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<int>("beforeSec");
    QTest::addColumn<QString>("capture");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");

    // Before and after times as the lines show them with both set to zero.
    const QStringList times = {"Before Time(MM:SS):-0:0", "After Time(MM:SS):-0:0"};
    QTest::newRow("level, defaults") << false << true << 0 << "0.0" << "0.0" << 0 << "single" << 0
        << (QStringList{"Level Trigger", "Mode:RS232", "Unit Name:U", "Signal Name:S0", "Trigger Type:Falling",
                        "Value:Low:0.0"} + times + QStringList{"Single"});
    // Rising lists only the high value, written as the text typed ("7"); beforeSec index 5 shows
    // as 0:5, and the duration combos as 1:2:3.
    QTest::newRow("level, rising, repeated for 1:2:3") << false << true << 1 << "0.0" << "7" << 5
        << "duration:1:2:3" << 0
        << QStringList{"Level Trigger", "Mode:RS232", "Unit Name:U", "Signal Name:S0", "Trigger Type:Rising",
                       "Value:High:7", "Before Time(MM:SS):-0:5", "After Time(MM:SS):-0:0", "Multiple",
                       "Maximum Total Duration(HH:MM:SS):-1:2:3"};
    QTest::newRow("level, both, repeated up to 1 MB") << false << true << 2 << "1" << "2" << 0 << "size:1" << 0
        << (QStringList{"Level Trigger", "Mode:RS232", "Unit Name:U", "Signal Name:S0", "Trigger Type:Both",
                        "Value:Low:1", "Value:High:2"} + times + QStringList{"Multiple", "Maximum Total File Size:1MB"});
    // Without a unit the unit and signal names are empty and the status becomes 1, "Not Active";
    // group B's signal label has two blanks before the colon, unlike group A's.
    QTest::newRow("conditional, defaults, no unit") << true << false << 0 << "0.0" << "0.0" << 0 << "single" << 1
        << (QStringList{"Conditional Trigger", "Mode:RS232", "Unit Name:", "Condition:AND", "Group A", "Signal Name:",
                        "Trigger Type:Falling", "ValueLow:0.0", "Group B", "Signal Name  :", "Trigger Type:Falling",
                        "ValueLow:0.0"} + times + QStringList{"Single"});
    QTest::newRow("conditional, group A both 1 and 2") << true << true << 2 << "1" << "2" << 0 << "single" << 0
        << (QStringList{"Conditional Trigger", "Mode:RS232", "Unit Name:U", "Condition:AND", "Group A",
                        "Signal Name:S0", "Trigger Type:Both", "ValueLow:1", "ValueHigh:2", "Group B",
                        "Signal Name  :S0", "Trigger Type:Falling", "ValueLow:0.0"} + times + QStringList{"Single"});
}

void TstScopeTrigger::commentLines()
{
    QFETCH(bool, conditional);
    QFETCH(bool, withUnit);
    QFETCH(int, type);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(int, beforeSec);
    QFETCH(QString, capture);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    ScriptedPrompt prompt;
    Page rig;
    if (withUnit)
        rig.addUnit(0, rig.csvFor(shortLayout()), "U", 1);
    TriggerDialog *d = conditional ? static_cast<TriggerDialog *>(rig.conditional()) : rig.level();
    conditional ? fillConditional(rig) : fillLevel(rig);
    // Position -1 leaves the signal unchosen when no unit was added.
    applyEdit(d->groups().at(0), withUnit ? 0 : -1, Edit{type, low, high});
    d->beforeSecCombo->setCurrentIndex(beforeSec);
    applyCapture(d, capture);
    d->confirmButton->click();
    QVERIFY(prompt.calls().isEmpty());
    QCOMPARE(d->triggerComments, lines);
    QCOMPARE(d->confirmed().comments, lines);
    QCOMPARE(rig.page->triggerStatus, status);
    // Status 0 is shown as "Configured" and status 1 as "Not Active", the same mapping statusTexts
    // checks.
    QCOMPARE(statusLabel(rig.page.get()), QString(status == 0 ? "Configured" : "Not Active"));
}

void TstScopeTrigger::commentsFollowOnlyConfirmedValues()
{
    Page rig;
    rig.addUnit(0, rig.csvFor(shortLayout()), "U", 1);
    LevelTrigger *level = rig.level();
    ConditionalTrigger *conditional = rig.conditional();
    fillLevel(rig);
    // Confirming with the defaults gives the English lines that are compared again after the
    // language is switched back.
    level->confirmButton->click();
    const QStringList confirmed = level->triggerComments;
    QCOMPARE(confirmed.value(4), QStringLiteral("Trigger Type:Falling"));
    fillConditional(rig);
    conditional->confirmButton->click();
    // Index 5 is group A's signal line and index 9 group B's, with its two blanks before the
    // colon.
    QCOMPARE(conditional->triggerComments.value(5), QStringLiteral("Signal Name:S0"));
    QCOMPARE(conditional->triggerComments.value(9), QStringLiteral("Signal Name  :S0"));

    // Edits never confirmed are not described, in either language.
    level->triggerTypeCombo->setCurrentIndex(1);
    level->beforeSecCombo->setCurrentIndex(9);
    loadGerman();
    // The lines are rebuilt in the installed language from the confirmed values, not from the
    // widgets: the rising type and before-time index 9 set above do not appear.
    rig.settings()->onLangTranslation(0);
    QCOMPARE(level->triggerComments,
             (QStringList{"Pegelauslöser", "Modus:RS232", "Unit Name:U", "Signalname:S0", "Auslöserart:Fallend",
                          "Wert:Unten:0.0", "Before Time(MM:SS):-0:0", "After Time(MM:SS):-0:0", "Einzeln"}));
    // The stored confirmed value receives the rebuilt lines too, not only the dialog's list.
    QCOMPARE(level->confirmed().comments, level->triggerComments);
    // Group B's label loses its two blanks at the first switch.
    QCOMPARE(conditional->triggerComments.value(5), QStringLiteral("Signalname:S0"));
    QCOMPARE(conditional->triggerComments.value(8), QStringLiteral("Gruppe B"));
    QCOMPARE(conditional->triggerComments.value(9), QStringLiteral("Signalname:S0"));

    // With the catalogue removed, a second switch rebuilds the English lines identical to those
    // confirmed at first.
    QCoreApplication::removeTranslator(&m_translator);
    rig.settings()->onLangTranslation(0);
    QCOMPARE(level->triggerComments, confirmed);

    // A dialog never confirmed has no lines, also after a switch.
    Page fresh;
    fresh.settings()->onLangTranslation(0);
    QVERIFY(fresh.level()->triggerComments.isEmpty());
    QVERIFY(fresh.conditional()->triggerComments.isEmpty());
}

// ------------------------------------------------------ failed close

namespace {

// Clicks an option of the trigger settings and, inside the detail dialog it
// runs, applies edit and then confirms or closes the window.
void runOption(Page &rig, bool conditional, const std::function<void(TriggerDialog *)> &edit, bool closeWindow)
{
    // Same cast as elsewhere, needed for the conditional operator's common type.
    TriggerDialog *d = conditional ? static_cast<TriggerDialog *>(rig.conditional()) : rig.level();
    // Clicking the option runs the detail dialog and does not return until it ends, so the edit is
    // queued first with a zero timer and runs inside that dialog's event loop; with d as context,
    // the call is dropped if the dialog is deleted first.
    QTimer::singleShot(0, d, [d, edit, closeWindow] {
        edit(d);
        if (closeWindow)
            d->close();
        else
            d->confirmButton->click();
        // done(Rejected) ends the dialog so the option click below returns even when Confirm or
        // close was refused.
        if (d->isVisible())   // a refused Confirm keeps the dialog open
            d->done(QDialog::Rejected);
    });
    (conditional ? rig.settings()->conditionalTriggerRadio : rig.settings()->levelTriggerRadio)->click();
}

} // namespace

void TstScopeTrigger::failedCloseRestoresTheConfirmedSettings()
{
    ScriptedPrompt prompt;
    Page rig;
    rig.addUnit(0, rig.csvFor(shortLayout()), "U", 1);
    LevelTrigger *level = rig.level();
    // The spy counts status reports from the level dialog across all runs below.
    QSignalSpy status(level, &TriggerDialog::vxUISigChangeTriggerstatus);

    // Never confirmed: the option and mode stay where they were.
    runOption(rig, false, [](TriggerDialog *d) { d->groups().at(0).low->setText("abc"); }, true);
    // Closing runs the same checks as Confirm: "abc" raises one prompt, and nothing is confirmed.
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(status.count(), 0);
    QCOMPARE(rig.settings()->triggerMode, 0);
    QVERIFY(rig.settings()->noTriggerRadio->isChecked());

    runOption(rig, false, [](TriggerDialog *d) {
        // Position 19 of the short layout is S4, an analog row, confirmed below as row 4.
        d->groups().at(0).signal->setCurrentIndex(19);
        d->groups().at(0).low->setText("10");
    }, false);
    QCOMPARE(status.count(), 1);
    QCOMPARE(rig.settings()->triggerMode, 1);
    QVERIFY(rig.settings()->levelTriggerRadio->isChecked());
    // Kept to show that the failed close below leaves the confirmed lines untouched.
    const QStringList comments = level->triggerComments;

    // A failed close puts the confirmed widgets back and reports nothing.
    prompt.clear();
    runOption(rig, false, [](TriggerDialog *d) {
        d->groups().at(0).signal->setCurrentIndex(2);
        d->groups().at(0).type->setCurrentIndex(2);
        d->groups().at(0).low->setText("9");
        d->groups().at(0).high->setText("1");
        d->multipleRadio->click();
    }, true);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).text, kLowHigh);
    // The count stays at 1 from the earlier confirmation: a failed close emits no status.
    QCOMPARE(status.count(), 1);
    QCOMPARE(level->signalCombo->currentIndex(), 19);
    QCOMPARE(level->triggerTypeCombo->currentIndex(), 0);
    QCOMPARE(level->lowValueEdit->text(), QStringLiteral("10"));
    // Type 0 (falling) is back, so the high field is disabled again.
    QVERIFY(!level->highValueEdit->isEnabled());
    QVERIFY(level->singleRadio->isChecked());
    QVERIFY(level->multiplePanel->isHidden());
    QCOMPARE(level->triggerComments, comments);
    QCOMPARE(level->confirmed().a.signal.row, 4);
    QCOMPARE(level->confirmed().a.low, 10.0);
    QCOMPARE(rig.settings()->triggerMode, 1);

    // A conditional dialog never confirmed keeps the level choice.
    runOption(rig, true, [](TriggerDialog *d) { d->groups().at(1).low->setText(""); }, true);
    QCOMPARE(rig.settings()->triggerMode, 1);
    QVERIFY(rig.settings()->levelTriggerRadio->isChecked());
    // Cancel keeps it too; "No Trigger" drops it and says so.
    rig.settings()->cancelButton->click();
    QCOMPARE(rig.settings()->triggerMode, 1);
    // Choosing no trigger sets mode 0 and shows "Not Active".
    rig.settings()->noTriggerRadio->click();
    QCOMPARE(rig.settings()->triggerMode, 0);
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Not Active"));
}

// ----------------------------------------------------------------- arming

void TstScopeTrigger::arming_data()
{
    QTest::addColumn<bool>("conditional");
    QTest::addColumn<bool>("bundled");   // the bundled description file, else the short layout
    QTest::addColumn<QString>("groupA");  // "position type low high"
    QTest::addColumn<QString>("groupB");
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("capture");
    // Column is the row number plus one in the short layout: S3 is column 4, S0 column 1.
    QTest::addColumn<QString>("expectA");   // "column digital bit type low high"
    QTest::addColumn<QString>("expectB");
    // Before and after times in milliseconds, the capture kind (0 single, 1 size, 2 duration), the
    // size limit in bytes and the duration limit in milliseconds.
    QTest::addColumn<QString>("expectCapture");   // "before after kind bytes ms"

    QTest::newRow("level, analog row of the bundled file") << false << true << "2 1 0 50" << "" << 0 << "single"
        << "3 0 0 1 0 50" << "" << "5000 62000 0 0 0";
    // Position 6 is S3:D3: column 4, digital, bit 3; "2,5" MB gives 2500000 bytes with kind 1.
    QTest::newRow("level, S3:D3 of the short layout") << false << false << "6 0 x y" << "" << 0 << "size:2,5"
        << "4 1 3 0 0 0" << "" << "5000 62000 1 2500000 0";
    // "-1,5" reads as -1.5 through the decimal comma; group B at position 18 is S3:D15, so its "x
    // y" texts are locked and read as 0; condition 1 is OR, 0 being the AND shown in the comment
    // lines.
    QTest::newRow("conditional, OR, analog and bit") << true << false << "0 2 -1,5 2" << "18 0 x y" << 1
        << "duration:0:1:30" << "1 0 0 2 -1.5 2" << "4 1 15 0 0 0" << "5000 62000 2 0 90000";
    QTest::newRow("conditional, AND, bundled") << true << true << "0 0 10 0" << "26 1 0 100" << 0 << "single"
        << "1 0 0 0 10 0" << "15 1 12 1 0 0" << "5000 62000 0 0 0";
}

void TstScopeTrigger::arming()
{
    QFETCH(bool, conditional);
    QFETCH(bool, bundled);
    QFETCH(QString, groupA);
    QFETCH(QString, groupB);
    QFETCH(int, condition);
    QFETCH(QString, capture);
    QFETCH(QString, expectA);
    QFETCH(QString, expectB);
    QFETCH(QString, expectCapture);
    ScriptedPrompt prompt;
    Page rig;
    // A first TCP/IP unit that must stay unarmed; the one under test is unit position 1.
    rig.addUnit(2, rig.csvFor(shortLayout()), "Other", 1);
    OscUnitDev *dev = rig.addUnit(2, bundled ? kBundledCsv : rig.csvFor(shortLayout()), "VKC", 2);
    TriggerDialog *d = conditional ? static_cast<TriggerDialog *>(rig.conditional()) : rig.level();
    // Mode 2 is set before the option is clicked, so the dialog's fill lists the TCP/IP units.
    d->modeCombo->setCurrentIndex(2);

    runOption(rig, conditional, [&](TriggerDialog *dialog) {
        dialog->unitCombo->setCurrentIndex(1);
        int g = 0;
        for (const QString &spec : {groupA, groupB}) {
            if (spec.isEmpty())
                continue;
            const QStringList f = spec.split(' ');
            applyEdit(dialog->groups().at(g++), f.at(0).toInt(), Edit{f.at(1).toInt(), f.at(2), f.at(3)});
        }
        if (conditional)
            rig.conditional()->conditionCombo->setCurrentIndex(condition);
        // Before index 5 gives 5000 ms; after 1 min and 2 s gives 62000 ms, the first two numbers
        // in every expected capture line.
        dialog->beforeSecCombo->setCurrentIndex(5);
        dialog->afterMinCombo->setCurrentIndex(1);
        dialog->afterSecCombo->setCurrentIndex(2);
        applyCapture(dialog, capture);
    }, false);
    QVERIFY2(prompt.calls().isEmpty(), qPrintable(prompt.calls().value(0).text));
    QCOMPARE(rig.settings()->triggerMode, conditional ? 2 : 1);
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Configured"));

    // Set to a non-empty text, so the check below shows that a successful arming clears it.
    QString why = "unset";
    QVERIFY(rig.page->armConfirmedTrigger(&why));
    QVERIFY(why.isEmpty());
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Waiting..."));
    QVERIFY(dev->triggerState().triggerWaiting);
    QVERIFY(!rig.units(2).first()->triggerState().triggerWaiting);
    // The armed device receives the confirmed comment lines as its own copy.
    QCOMPARE(dev->triggerCommentsCopy(), d->triggerComments);

    const OscTriggerConfig c = dev->triggerConfig();
    QCOMPARE(c.triggerKind, conditional ? 2 : 1);
    const auto fields = [](int col, int dig, int bit, int type, double low, double high) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(col).arg(dig).arg(bit).arg(type).arg(low).arg(high);
    };
    QCOMPARE(fields(c.signalAColumn, c.signalAIsDigital, c.signalABit, c.triggerTypeA, c.lowA, c.highA), expectA);
    if (conditional) {
        QCOMPARE(fields(c.signalBColumn, c.signalBIsDigital, c.signalBBit, c.triggerTypeB, c.lowB, c.highB), expectB);
        QCOMPARE(c.triggerCondition, condition);
    }
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5").arg(c.beforeTimeMs).arg(c.afterTimeMs).arg(c.captureKind)
                 .arg(c.maxTotalBytes, 0, 'f', 0).arg(c.maxTotalDurationMs),
             expectCapture);

    // Disarming clears the wait and the kind, and returns the label from "Waiting..." to
    // "Configured".
    rig.page->disarmTrigger();
    QVERIFY(!dev->triggerState().triggerWaiting);
    QCOMPARE(dev->triggerConfig().triggerKind, 0);
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Configured"));
}

void TstScopeTrigger::armingFindsTheUnitByIdentity()
{
    ScriptedPrompt prompt;
    Page rig;
    // Three RS485 units whose unit info entry 0 holds the ids 1, 2 and 3.
    for (int id = 1; id <= 3; ++id)
        rig.addUnit(1, rig.csvFor(shortLayout()), QStringLiteral("U%1").arg(id), id);
    rig.level()->modeCombo->setCurrentIndex(1);
    runOption(rig, false, [](TriggerDialog *d) {
        d->unitCombo->setCurrentIndex(1);
        // Position 4 of the short layout is S3:D1, read back below as bit 1.
        d->groups().at(0).signal->setCurrentIndex(4);
    }, false);
    // The confirmed unit is stored by its id, "2", not by its list position.
    QCOMPARE(rig.level()->confirmed().unit.value(0), QStringLiteral("2"));

    // Unit 1 moves up when unit 0 goes: the confirmed unit is still armed.
    rig.removeUnit(1, 0);
    QString why;
    QVERIFY(rig.page->armConfirmedTrigger(&why));
    OscUnitDev *confirmed = rig.units(1).at(0);
    QCOMPARE(confirmed->unitInfo.value(0), QStringLiteral("2"));
    QVERIFY(confirmed->triggerState().triggerWaiting);
    QCOMPARE(confirmed->triggerConfig().signalABit, 1);
    QVERIFY(!rig.units(1).at(1)->triggerState().triggerWaiting);
    rig.page->disarmTrigger();

    // The confirmed unit gone: nothing armed, the reason given, the status kept.
    rig.removeUnit(1, 0);
    QVERIFY(!rig.page->armConfirmedTrigger(&why));
    QVERIFY2(why.contains("U2"), qPrintable(why));
    QVERIFY(!rig.units(1).at(0)->triggerState().triggerWaiting);
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Configured"));
    rig.page->disarmTrigger();
    // Disarming with nothing armed leaves the status as "Configured".
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Configured"));

    // A conditional trigger confirmed without a unit arms nothing either.
    rig.conditional()->modeCombo->setCurrentIndex(0);
    runOption(rig, true, [](TriggerDialog *) {}, false);
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Not Active"));
    QVERIFY(!rig.page->armConfirmedTrigger(&why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Not Active"));

    // No trigger chosen: nothing to arm and nothing to say.
    rig.settings()->noTriggerRadio->click();
    // why still holds the earlier reason, so the empty text shows that this call cleared it.
    QVERIFY(!rig.page->armConfirmedTrigger(&why));
    QVERIFY(why.isEmpty());
}

// --------------------------------------------------------- status and lamp

void TstScopeTrigger::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("0") << 0 << "Configured" << "Eingerichtet";
    QTest::newRow("1") << 1 << "Not Active" << "Nicht aktiv";
    QTest::newRow("2") << 2 << "Waiting..." << "Wartet...";
    QTest::newRow("3") << 3 << "Running..." << "Läuft...";
    QTest::newRow("4") << 4 << "Completed" << "Abgeschlossen";
    // Values outside 0 to 4, as 7 and -1 are, show as "Not Active", while triggerStatus keeps the
    // raw value.
    QTest::newRow("7") << 7 << "Not Active" << "Nicht aktiv";
    QTest::newRow("-1") << -1 << "Not Active" << "Nicht aktiv";
}

void TstScopeTrigger::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, english);
    QFETCH(QString, german);
    Page rig;
    QCOMPARE(statusLabel(rig.page.get()), QStringLiteral("Not Active"));
    rig.page->vxUISlotChangeTriggerstatus(status);
    QCOMPARE(rig.page->triggerStatus, status);
    QCOMPARE(statusLabel(rig.page.get()), english);
    loadGerman();
    // The label is rebuilt from the stored status in the installed language, so the raw value
    // survives the switch.
    rig.page->onLangTranslation(0);
    QCOMPARE(rig.page->triggerStatus, status);
    QCOMPARE(statusLabel(rig.page.get()), german);
}

void TstScopeTrigger::lampBlinksWhileACaptureRuns()
{
    Page rig;
    OscilloscopeWidget *page = rig.page.get();
    // A fresh page shows the grey lamp and, as statusTexts checks, "Not Active".
    QVERIFY(lampShows(page, ":/led_grey.png"));

    // An end without a start: grey, "Configured".
    page->vxUISlotAlertTriggerstop();
    QVERIFY(lampShows(page, ":/led_grey.png"));
    QCOMPARE(statusLabel(page), QStringLiteral("Configured"));

    page->vxUISlotAlertTriggerstart();
    QCOMPARE(statusLabel(page), QStringLiteral("Running..."));
    QVERIFY(page->mpLedTimer->isActive());
    // The start leaves the lamp grey until the first timer tick.
    QVERIFY(lampShows(page, ":/led_grey.png"));
    // The timer's tick blinks the lamp: red first.
    QTRY_VERIFY_WITH_TIMEOUT(lampShows(page, ":/led_red.png"), 2000);
    // With the timer stopped, each startflash call is one tick by hand: red goes to grey and then
    // back to red.
    page->mpLedTimer->stop();
    page->startflash();
    QVERIFY(lampShows(page, ":/led_grey.png"));
    page->startflash();
    QVERIFY(lampShows(page, ":/led_red.png"));

    // A start while blinking restarts the timer and the phase: red next.
    page->vxUISlotAlertTriggerstart();
    // More than 400 ms left shows the timer was just restarted by this start.
    QVERIFY(page->mpLedTimer->remainingTime() > 400);
    page->startflash();
    // The restart sets the phase back, so the next tick shows red even though the lamp was already
    // red.
    QVERIFY(lampShows(page, ":/led_red.png"));

    page->vxUISlotAlertTriggerstop();
    QVERIFY(!page->mpLedTimer->isActive());
    QVERIFY(lampShows(page, ":/led_grey.png"));
    QCOMPARE(statusLabel(page), QStringLiteral("Completed"));
    // The second stop finds no capture running and shows "Configured", as at the start of the
    // test.
    page->vxUISlotAlertTriggerstop();
    QCOMPARE(statusLabel(page), QStringLiteral("Configured"));
}

void TstScopeTrigger::lateAndForeignReportsAreDropped()
{
    ScriptedPrompt prompt;
    Page rig;
    OscUnitDev *armed = rig.addUnit(0, rig.csvFor(shortLayout()), "U1", 1);
    OscUnitDev *other = rig.addUnit(0, rig.csvFor(shortLayout()), "U2", 2);
    // Default settings confirm the level trigger on unit position 0, so U1 is the one armed.
    runOption(rig, false, [](TriggerDialog *) {}, false);
    QString why;
    QVERIFY(rig.page->armConfirmedTrigger(&why));
    OscilloscopeWidget *page = rig.page.get();

    // Another unit's reports, even over a direct link to the page, count nothing.
    connect(other, &OscUnitDev::vxOscTriggerStart, page, &OscilloscopeWidget::vxUISlotAlertTriggerstart);
    connect(armed, &OscUnitDev::vxOscTriggerStop, page, &OscilloscopeWidget::vxUISlotAlertTriggerstop);
    emit other->vxOscTriggerStart();
    QCOMPARE(statusLabel(page), QStringLiteral("Waiting..."));
    QVERIFY(!page->mpLedTimer->isActive());

    // The armed unit's start counts once.
    emit armed->vxOscTriggerStart();
    QCOMPARE(statusLabel(page), QStringLiteral("Running..."));
    emit armed->vxOscTriggerStop();
    QCOMPARE(statusLabel(page), QStringLiteral("Completed"));

    // A start posted by the sampling thread just before the stop, handled after it.
    std::thread worker([armed] { emit armed->vxOscTriggerStart(); });
    worker.join();
    page->disarmTrigger();
    QCOMPARE(statusLabel(page), QStringLiteral("Configured"));
    QCoreApplication::processEvents();
    // The late start arrives after the disarm and is dropped: label, timer and lamp stay as the
    // disarm left them.
    QCOMPARE(statusLabel(page), QStringLiteral("Configured"));
    QVERIFY(!page->mpLedTimer->isActive());
    QVERIFY(lampShows(page, ":/led_grey.png"));
}

// Creates the application object and runs the private test slots in their declared order, with
// cleanup after each.
QTEST_MAIN(TstScopeTrigger)
#include "tst_scope_trigger.moc"
