// The favourites dialog with the oscilloscope page: opening with the units of
// an interface, adding signals from the legends (duplicates refused), the
// snapshot that Save and Apply keep and every close restores, the keys, the
// set names, and favourite names carried into another language.

#include "ScopeFavFixture.h"

#include "ScriptedPrompt.h"
#include "VXButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace FavTest;

namespace {

// Tests EditFavorites on a page from ScopeTest::buildPage, with two RS485 units built from one
// small description file and legend rows written straight into the legend models. Modal dialogs
// are driven through whileModal: the checks run inside the dialog's own event loop, and closing
// the active modal widget lets the click that opened it return. init rebuilds the page, the dialog
// pointer and both units for every test. cleanup destroys the page before the devices its list
// points to. ScriptedPrompt records each prompt, and tests read them back through calls().
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
const QString kSampleCsv2 = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

// Runs body once the next modal dialog runs, then lets it return.
void whileModal(const std::function<void()> &body)
{
    // A zero timer fires once an event loop runs, here the modal loop started by the click that
    // follows. A whileModal inside the body, as in openingWithLoadedRecording, queues a second
    // timer for the add dialog opened within. If no modal widget is active, the body still runs
    // and nothing is closed.
    QTimer::singleShot(0, [body] {
        body();
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
}

} // namespace

class TestFavourites : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openingListsUnitsOfMode();
    void openingWithLoadedRecording();
    void addFromLegend();
    void addRefusals_data();
    void addRefusals();
    void closeRestoresSaveKeeps_data();
    void closeRestoresSaveKeeps();
    void keys();
    void restoreBeforeAnyStoreKeepsSets();
    void setNameRefusesSeparators();
    void markToggle();
    void retranslation_data();
    void retranslation();

private:
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<OscilloscopeWidget> page;
    std::unique_ptr<OscUnitDev> rs485a, rs485b;
    EditFavorites *d = nullptr;
    void addSignal(int unit, int signal);
};

void TestFavourites::init()
{
    // prompt is a member that every test shares, so calls left over from the last test are
    // cleared.
    prompt.clear();
    page = ScopeTest::buildPage();
    d = page->mpEditFavorites;
    QVERIFY(d);
    const QString csv = OscDevTest::write(QDir(dir.path()), "unit.csv", unitCsv());
    QStringList info = OscDevTest::unitInfo(csv, "1", "RS485");
    // Both units come from the same file: "Pump 1" with id 1, and "Fan 2" with id 2.
    info[18] = QStringLiteral("Pump 1");
    rs485a.reset(new OscUnitDev(info, 1, 0));
    info[0] = QStringLiteral("2");
    info[18] = QStringLiteral("Fan 2");
    rs485b.reset(new OscUnitDev(info, 2, 0));
    page->rs485OscUnitDevList << rs485a.get() << rs485b.get();
    // Pump 1 carries Speed in rpm marked A, Torque, and a second Speed in %: the same name with a
    // different unit text, which addRefusals relies on.
    addLegendUnit(page->mpRs485LegendModel, "Pump 1",
                  {legendRow("Speed", "rpm", "-10", "1500", "A"), legendRow("Torque", "%", "0", "200"),
                   legendRow("Speed", "%", "0", "100")});
    addLegendUnit(page->mpRs485LegendModel, "Fan 2", {legendRow("Speed", "rpm", "0", "900")});
}

void TestFavourites::cleanup()
{
    // The page goes first, since its unit list holds raw pointers to both devices.
    page.reset();
    rs485a.reset();
    rs485b.reset();
}

// Through Add and the add dialog's OK, with the RS485 mode chosen.
void TestFavourites::addSignal(int unit, int signal)
{
    // Mode and unit are chosen before Add, so the add dialog lists that unit's signals.
    d->modeCombo->setCurrentIndex(1);
    d->unitCombo->setCurrentIndex(unit);
    // Runs inside the add dialog opened by the click below: it picks the signal by index and
    // presses OK.
    whileModal([this, signal] {
        d->addFavParam->paramCombo->setCurrentIndex(signal);
        d->addFavParam->okBtn->click();
    });
    d->addBtn->click();
}

void TestFavourites::openingListsUnitsOfMode()
{
    d->modeCombo->setCurrentIndex(1);
    // No RS232 unit: the dialog opens on RS232 whatever was chosen, with
    // Add, Save and Apply off; RS485 lists its units and turns them on.
    QStringList units;
    bool enabledOnOpen = true;
    QString modeOnOpen;
    whileModal([&] {
        modeOnOpen = d->modeCombo->currentText();
        enabledOnOpen = d->addBtn->isEnabled() || d->saveBtn->isEnabled() || d->applyBtn->isEnabled();
        d->modeCombo->setCurrentIndex(1);
        for (int i = 0; i < d->unitCombo->count(); ++i)
            units << d->unitCombo->itemText(i);
    });
    page->mpFavoritesBtn->click();
    QCOMPARE(modeOnOpen, QStringLiteral("RS232"));
    QVERIFY(!enabledOnOpen);
    QCOMPARE(units, (QStringList{"Pump 1", "Fan 2"}));
    QVERIFY(d->addBtn->isEnabled() && d->saveBtn->isEnabled() && d->applyBtn->isEnabled());
    QVERIFY(d->removeBtn->isEnabled());
}

void TestFavourites::openingWithLoadedRecording()
{
    // With a recording loaded, only "Units on File" is offered, and it lists the file legend's
    // units.
    page->fileLoaded = true;
    addLegendUnit(page->mpFileLegendModel, "Recorded 7", {legendRow("Speed", "rpm", "0", "10")});
    QStringList modes, units, params;
    whileModal([&] {
        for (int i = 0; i < d->modeCombo->count(); ++i)
            modes << d->modeCombo->itemText(i);
        for (int i = 0; i < d->unitCombo->count(); ++i)
            units << d->unitCombo->itemText(i);
        whileModal([&] {
            for (int i = 0; i < d->addFavParam->paramCombo->count(); ++i)
                params << d->addFavParam->paramCombo->itemText(i);
        });
        d->addBtn->click();
    });
    page->mpFavoritesBtn->click();
    QCOMPARE(modes, QStringList{"Units on File"});
    QCOMPARE(units, QStringList{"Recorded 7"});
    QCOMPARE(params, QStringList{"Speed"});
}

void TestFavourites::addFromLegend()
{
    // The range and mark the legend shows at that moment go into the row.
    page->mpRs485LegendModel->setData(page->mpRs485LegendModel->index(0, 6, page->mpRs485LegendModel->index(0, 0)),
                                      QStringLiteral("1800"));
    addSignal(0, 0);
    QStringList listed;
    for (int i = 0; i < d->addFavParam->paramCombo->count(); ++i)
        listed << d->addFavParam->paramCombo->itemText(i);
    // Both Speed entries are listed; the add list keeps duplicate names.
    QCOMPARE(listed, (QStringList{"Speed", "Torque", "Speed"}));
    QCOMPARE(d->setRows(0), (QList<FavouriteRow>{{"Speed", "", "rpm", "-10", "1800", "A"}}));
    QVERIFY(!d->addFavParam->isVisible());
    QVERIFY(prompt.calls().isEmpty());
}

void TestFavourites::addRefusals_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("set");        // set chosen before the second add
    QTest::addColumn<int>("rowsInSet");  // rows of that set afterwards
    QTest::addColumn<bool>("refused");
    // Every row first adds Pump 1's Speed to set 0. The second add repeats it, takes Fan 2's Speed
    // in rpm (refused because name and unit text match), takes Speed in % (accepted), or targets
    // set 1 (accepted).
    QTest::newRow("same name and unit text refused") << 0 << 0 << 0 << 1 << true;
    QTest::newRow("same name and unit text of another unit refused") << 1 << 0 << 0 << 1 << true;
    QTest::newRow("same name, other unit text accepted") << 0 << 2 << 0 << 2 << false;
    QTest::newRow("same signal in another set accepted") << 0 << 0 << 1 << 1 << false;
}

void TestFavourites::addRefusals()
{
    QFETCH(int, unit);
    QFETCH(int, signal);
    QFETCH(int, set);
    QFETCH(int, rowsInSet);
    QFETCH(bool, refused);
    addSignal(0, 0);
    d->setCombo->setCurrentIndex(set);
    addSignal(unit, signal);
    QCOMPARE(d->setModels.at(set)->rowCount(), rowsInSet);
    QCOMPARE(prompt.calls().size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Information"));
        QCOMPARE(prompt.calls().at(0).text, QStringLiteral("Param already exists"));
    }
}

void TestFavourites::closeRestoresSaveKeeps_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("closed without Save") << false;
    QTest::newRow("Save, then closed") << true;
}

void TestFavourites::closeRestoresSaveKeeps()
{
    QFETCH(bool, save);
    d->vxUISlotConstructTree({{"Speed", "", "rpm", "0", "100", ""}, {"Torque", "", "%", "0", "200", "A"}}, 0);
    const QList<FavouriteRow> before = d->setRows(0);
    whileModal([&] {
        d->setNameEdit->setText(QStringLiteral("Renamed"));
        d->renameBtn->click();
        d->favTreeView->setCurrentIndex(d->setModels.at(0)->index(0, 2));
        d->removeBtn->click();
        // Set 2 is chosen inside the dialog. After Save it stays current; a close without Save
        // returns to set 0.
        d->setCombo->setCurrentIndex(2);
        // Save needs a unit: RS485 has two.
        d->modeCombo->setCurrentIndex(1);
        if (save)
            d->saveBtn->click();
    });
    page->mpFavoritesBtn->click();
    QCOMPARE(d->setNames.at(0), save ? QStringLiteral("Renamed") : QStringLiteral("Set A"));
    // before.mid(1), because the removal of row 0 (Speed) was kept by Save.
    QCOMPARE(d->setRows(0), save ? before.mid(1) : before);
    QCOMPARE(d->setCombo->currentIndex(), save ? 2 : 0);
    // In both cases the name edit shows the current set's name after the close.
    QCOMPARE(d->setNameEdit->text(), d->setNames.at(d->setCombo->currentIndex()));
}

void TestFavourites::keys()
{
    // d is shown directly, not through the page button, so vxUIStoreData records the state that a
    // close returns to.
    d->vxUIStoreData();
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    d->setNameEdit->setText(QStringLiteral("Kept"));
    d->renameBtn->click();
    // Escape neither closes nor undoes; Return is Save.
    QTest::keyClick(d, Qt::Key_Escape);
    QVERIFY(d->isVisible());
    QCOMPARE(d->setNames.at(0), QStringLiteral("Kept"));
    QTest::keyClick(d, Qt::Key_Return);
    d->close();
    // Return saved the rename, so the close keeps "Kept".
    QCOMPARE(d->setNames.at(0), QStringLiteral("Kept"));
}

void TestFavourites::restoreBeforeAnyStoreKeepsSets()
{
    d->vxUISlotConstructTree({{"Speed", "", "rpm", "0", "100", ""}}, 1);
    // Cancel with no stored snapshot keeps the four default set names and the row just added to
    // set 1.
    d->vxUISlotCancelBtnReleased();
    QCOMPARE(d->setNames, (QStringList{"Set A", "Set B", "Set C", "Set D"}));
    QCOMPARE(d->setRows(1).size(), 1);
}

void TestFavourites::setNameRefusesSeparators()
{
    d->setNameEdit->clear();
    // keyClicks types the semicolon too; the edit drops it, so "Pumps;Fans" becomes "PumpsFans".
    QTest::keyClicks(d->setNameEdit, "Pumps;Fans");
    QCOMPARE(d->setNameEdit->text(), QStringLiteral("PumpsFans"));
}

void TestFavourites::markToggle()
{
    d->vxUISlotConstructTree({{"Speed", "", "rpm", "0", "100", ""}}, 0);
    const QModelIndex mark = d->setModels.at(0)->index(0, 0);
    d->favTreeView->setCurrentIndex(mark);
    // Clicking the current row's mark cell toggles A on, clicking column 2 leaves it, and a second
    // mark click clears it.
    d->vxUISlotTreeClicked(mark);
    QCOMPARE(mark.data().toString(), QStringLiteral("A"));
    d->vxUISlotTreeClicked(d->setModels.at(0)->index(0, 2));
    QCOMPARE(mark.data().toString(), QStringLiteral("A"));
    d->vxUISlotTreeClicked(mark);
    QCOMPARE(mark.data().toString(), QString());
}

void TestFavourites::retranslation_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<int>("signal");     // row of the file naming the favourite; -1 for the fixed name
    QTest::addColumn<QString>("name");   // when signal is -1
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("after");  // empty: the English text of signal back again
    QTest::newRow("first file, signal 1") << kSampleCsv << 1 << QString() << 3 << QString();
    QTest::newRow("first file, signal 19") << kSampleCsv << 19 << QString() << 3 << QString();
    QTest::newRow("second file, signal 2") << kSampleCsv2 << 2 << QString() << 3 << QString();
    QTest::newRow("name inside a longer text stays") << kSampleCsv << -1 << "Shaft" << 3 << "Shaft";
    QTest::newRow("unknown name stays") << kSampleCsv << -1 << "Nowhere" << 3 << "Nowhere";
    QTest::newRow("missing language keeps the name") << kSampleCsv << 1 << QString() << 42 << QString();
}

void TestFavourites::retranslation()
{
    QFETCH(QString, csv);
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, after);

    OscUnitDev device(OscDevTest::unitInfo(csv, "1", "RS232"), 1, 0);
    const QVector<QVector<QStringList>> table = device.allLanguageTexts();
    QVERIFY(!table.isEmpty());
    d->setLanguageTexts(table);
    const QString english = signal >= 0 ? table.at(signal).at(0).at(1) : name;
    // Two sets, so a second set's rows are carried too.
    d->vxUISlotConstructTree({{english, "", "u", "0", "1", ""}}, 0);
    // Rows are put in sets 0 and 3, so a set other than the first is carried too.
    d->vxUISlotConstructTree({{english, "", "u", "0", "1", ""}}, 3);

    d->onLangTranslation(language);
    // Language 3 for signal 1 expects table[1][3][1]. Language 42 is past the signal's row, so the
    // name stays English, as do the fixed names whose signal is -1.
    const QString translated = signal >= 0 && language < table.at(signal).size()
                                   ? table.at(signal).at(language).at(1)
                                   : english;
    QCOMPARE(d->setRows(0).at(0).at(0), translated);
    QCOMPARE(d->setRows(3).at(0).at(0), translated);
    d->onLangTranslation(0);
    // Going back to language 0 restores the English text for file names, while "Shaft" and
    // "Nowhere" stay as given.
    QCOMPARE(d->setRows(0).at(0).at(0), after.isEmpty() ? english : after);
    QCOMPARE(d->setRows(3).at(0).at(0), after.isEmpty() ? english : after);
}

QTEST_MAIN(TestFavourites)
#include "tst_favourites.moc"
