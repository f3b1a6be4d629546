// Favourite sets between "settings.set" and the favourites dialog: read into
// their own sets at start-up and written back at exit.

#include "../controller/ControllerTestUtil.h"

#include "EditFavorites.h"
#include "OscilloscopeWidget.h"
#include "SettingsFile.h"
#include "VXButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace ControllerTest;

namespace {

// Checks that favourite sets written to the settings file reach the favourites dialog and come
// back out unchanged at exit. Helpers build four sets and write them with writeSettingsFile. Each
// test then builds a Fixture and does one of two things. It may call applySavedSettings and read
// the dialog's set names, rows and name edit. Or it takes settingsRecordForExit, writes it, and
// reads the file back with readSettingsFile. The file is written before applySavedSettings,
// because that call is where the dialog gets its sets.
FavouriteParam param(const QString &name, const QString &unit, const QString &min, const QString &max, bool mark)
{
    FavouriteParam p;
    p.name = name;
    p.unit = unit;
    p.minText = min;
    p.maxText = max;
    p.autoScale = mark;
    return p;
}

// The four sets cover non-ASCII names, a negative decimal bound, a mark both set and cleared, a
// set with no rows, and exponent-form bounds. The same list is both the input and the expected
// exit record.
QList<FavouriteGroup> fourSets()
{
    QList<FavouriteGroup> groups;
    groups << FavouriteGroup{QStringLiteral("Pumpen Übersicht"),
                             {param("Drehzahl", "rpm", "-1500.5", "1500.5", true), param("Moment", "%", "0", "200", false)}};
    groups << FavouriteGroup{QStringLiteral("Fläktar"), {param("Speed", "rpm", "0.25", "9.75", false)}};
    // A set with no rows must keep its place through the round trip, or "Ström" would move from
    // index 3 to index 2.
    groups << FavouriteGroup{QStringLiteral("Empty"), {}};
    groups << FavouriteGroup{QStringLiteral("Ström"), {param("Current", "A", "-1e+06", "1e+06", true)}};
    return groups;
}

void writeFile(const QList<FavouriteGroup> &groups)
{
    SettingsRecord r;
    r.favourites = groups;
    // 1 is the return the tests take as a written file, here and after settingsRecordForExit
    // below.
    QCOMPARE(writeSettingsFile(r), 1);
}

} // namespace

class TestFavouriteSettings : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void groupCutShortKeepsLetters();
    void renamedSetWrittenAtExit();
};

void TestFavouriteSettings::roundTrip()
{
    Fixture f;
    writeFile(fourSets());
    f.controller->applySavedSettings();
    EditFavorites *d = f.controller->moOscilloscope->mpEditFavorites;
    QCOMPARE(d->setNames.at(1), QStringLiteral("Fläktar"));
    // The dialog row orders its fields as name, an empty field, unit, min, max and mark. The first
    // parameter's true autoScale is expected to show as "A".
    QCOMPARE(d->setRows(0).at(0), (FavouriteRow{"Drehzahl", "", "rpm", "-1500.5", "1500.5", "A"}));
    QCOMPARE(d->setNameEdit->text(), QStringLiteral("Pumpen Übersicht"));

    // The exit record is compared before any write and again after a write and a read. A loss in
    // the dialog and a loss in the file format would each fail a different comparison.
    QCOMPARE(f.controller->settingsRecordForExit().favourites, fourSets());
    QCOMPARE(writeSettingsFile(f.controller->settingsRecordForExit()), 1);
    SettingsRecord back;
    QVERIFY(readSettingsFile(back));
    QCOMPARE(back.favourites, fourSets());
}

void TestFavouriteSettings::groupCutShortKeepsLetters()
{
    Fixture f;
    writeFile(fourSets());
    // Set A's end marker lost: set B must not slide into set A.
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const int end = text.indexOf("[FAVOURITES SETA END]");
    QVERIFY(end > 0);
    // The newline search starts at the marker, so only the marker line and its line break are
    // removed and the rest of the file stays as written.
    text.remove(end, text.indexOf('\n', end) + 1 - end);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    f.controller->applySavedSettings();
    EditFavorites *d = f.controller->moOscilloscope->mpEditFavorites;
    // Without its end marker, set 0 comes back under the name "Set A" with no rows. Fläktar still
    // follows as set 1 with its own row.
    QCOMPARE(d->setNames, (QStringList{"Set A", "Fläktar", "Empty", "Ström"}));
    QVERIFY(d->setRows(0).isEmpty());
    QCOMPARE(d->setRows(1).size(), 1);
    // All four sets go back out.
    QCOMPARE(f.controller->settingsRecordForExit().favourites.size(), 4);
}

void TestFavouriteSettings::renamedSetWrittenAtExit()
{
    Fixture f;
    EditFavorites *d = f.controller->moOscilloscope->mpEditFavorites;
    // Index 2 is the set with no rows, and its new name must reach the file at index 2 without
    // renaming set 0.
    d->setCombo->setCurrentIndex(2);
    d->setNameEdit->setText(QStringLiteral("Lüfter"));
    d->renameBtn->click();
    // Both rename and save are clicked before the exit record is taken and written.
    d->saveBtn->click();
    QCOMPARE(writeSettingsFile(f.controller->settingsRecordForExit()), 1);
    SettingsRecord back;
    QVERIFY(readSettingsFile(back));
    QCOMPARE(back.favourites.size(), 4);
    QCOMPARE(back.favourites.at(2).name, QStringLiteral("Lüfter"));
    QCOMPARE(back.favourites.at(0).name, QStringLiteral("Set A"));
}

QTEST_MAIN(TestFavouriteSettings)
#include "tst_favsettings.moc"
