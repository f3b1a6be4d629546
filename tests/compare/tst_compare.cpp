// The parameter comparison through the unit controller: the pairing and
// equality table, file units opened from the sample ".dat", units kept by
// identity while others come and go, and the report of the compared units.

#include "../controller/ControllerTestUtil.h"
#include "../reports/ReportTestUtil.h"
#include "CompareTestUtil.h"

#include "CompPrintGui.h"
#include "CompareParameters.h"
#include "CustomerData.h"
#include "OscUnitDev.h"
#include "UnitTreeFrame.h"
#include "VxCommModbusMaster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

namespace {

// Caption holding HTML markup, an ampersand and double quotes; reportNamesTheComparedUnits expects
// it back in the PDF text exactly as written, so the report must show it as text and not read it
// as markup.
const QString kHostile = QStringLiteral("<b>Pump & Co</b> \"3\".dat");

// Looks the combo box up by object name among the comparison dialog's children; callers use the
// result at once, so a renamed widget shows up as a crash here.
QComboBox *combo(TabWidget *c, const char *name)
{
    return c->moCompareParameters->findChild<QComboBox *>(QLatin1String(name));
}

void clickCompare(TabWidget *c)
{
    // The callers read the result table right after this click with no wait, so the comparison has
    // finished by the time the click returns.
    c->moCompareParameters->findChild<QPushButton *>(QStringLiteral("compareButton"))->click();
}

// Cells of a result row; bold cells marked with "*".
QStringList rowCells(QTableWidget *table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(row, c);
        // A missing cell reads "(none)", so a gap shows up in the compared list instead of a null
        // dereference.
        const QString text = item ? item->text() : QStringLiteral("(none)");
        // Only a font weight of exactly 99 earns the "*" prefix.
        cells << (item && item->font().weight() == 99 ? QStringLiteral("*") + text : text);
    }
    return cells;
}

// A file unit: the sample description file with a ".dat" read into it.
bool addFileUnit(TabWidget *c, const QString &datPath, const QString &caption)
{
    // Every file unit gets its own model, built from the sample description file with the same
    // fixed arguments; only the .dat read into it differs.
    auto *model = new TreeModel(CompareTest::titles(), CompareTest::dataFile(QStringLiteral("csv_file/VKCV4.01.csv")),
                                0, QStringLiteral("9,5"), QStringLiteral("4000"), true);
    // When the description file is not valid or the .dat cannot be opened, the model is freed here
    // and false comes back, so no half-built unit reaches the tree.
    if (!model->IsCsvValid() || !model->ParameterOpen(datPath)) {
        delete model;
        return false;
    }
    // From here the tree frame holds the model until removeFileUnit takes it back.
    c->moUnitTreeFrame->constructFileTree(QStringLiteral("VKC-0095"), model->CsvFilePath(), QStringLiteral("9,5"),
                                          QStringLiteral("4000"), QStringLiteral("V4.01"), caption, model);
    return true;
}

void removeFileUnit(TabWidget *c, int row)
{
    // Deletes what takeUnit hands back for that file row. Later rows move up by one:
    // fileUnitsFromTheSample removes row 1 twice, which takes other.dat first and then edited.dat.
    delete c->moUnitTreeFrame->takeUnit(UnitTreeFrame::FileList, row);
}

// The objects of a connected unit, built without a drive: a fresh RS232 master, the given model,
// and an oscilloscope device that carries the same unit info. addUnit takes them and returns the
// unit's new index.
TabWidget::UnitObjects linkedUnit(const UnitInfo &info, TreeModel *model)
{
    TabWidget::UnitObjects u;
    u.info = info;
    u.master = new VxCommModbusMaster(VxCommRS232);
    u.treeModel = model;
    u.oscDevice = new OscUnitDev;
    u.oscDevice->unitInfo = info;
    return u;
}

} // namespace

class TstCompare : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void compareDriveParam_data();
    void compareDriveParam();
    void fileUnitsFromTheSample();
    void linkedUnitsKeptByIdentity();
    void reportNamesTheComparedUnits();

private:
    // One controller serves every test function, so each function removes the units it added
    // before it ends.
    std::unique_ptr<ControllerTest::Fixture> fixture;
    // One folder for every .dat and PDF written here; the test functions use different file names
    // so their files never collide.
    QTemporaryDir files;
};

void TstCompare::initTestCase()
{
    // Registered so TreeModel pointers can be carried in signal arguments and variants.
    qRegisterMetaType<TreeModel *>();
    fixture = std::make_unique<ControllerTest::Fixture>();
    // Copies both general config files into the fixture's configData folder. QFile::copy does not
    // overwrite, so the QVERIFY fails if a file of that name is already there.
    for (const char *name : {"general.csv", "general2.csv"})
        QVERIFY(QFile::copy(CompareTest::dataFile(QStringLiteral("configData/") + QLatin1String(name)),
                            fixture->dir.filePath(QStringLiteral("configData/")) + QLatin1String(name)));
}

void TstCompare::cleanupTestCase()
{
    // Members are destroyed in reverse order, so files would go before fixture; resetting here
    // frees the controller while the files it may use still exist.
    fixture.reset();
}

// The row names show the format: each entry is a menu code ("-" for none), an optional "ro" for an
// item with nothing editable, and sets written NAME=display|raw. An expected row gives the menu
// code, its side ("pair", "first" or "second") and the sets shown bold.
void TstCompare::compareDriveParam_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("rows");   // menu, side, bold sets

    const QStringList three = {"11", "12 B=5|5", "13"};
    QTest::newRow("same values") << three << three << QStringList();
    // A set counts as different only when both its displayed and its raw text differ. Here only
    // one differs, so no row is listed.
    QTest::newRow("display differs, raw equal") << QStringList{"12 B=5,0|5"} << QStringList{"12 B=5|5"}
                                                << QStringList();
    QTest::newRow("raw differs, display equal") << QStringList{"12 B=x|5"} << QStringList{"12 B=x|7"}
                                                << QStringList();
    QTest::newRow("both differ: bold on the sets that differ")
        << QStringList{"11", "12 B=5|5 D=9|9"} << QStringList{"11", "12 B=7|7 D=8|8"} << QStringList{"12 pair BD"};
    // Raw texts that are not plain numbers still differ when their text does: 12:30 against 12:45
    // makes set C bold.
    QTest::newRow("times 12:30 and 12:45") << QStringList{"12 C=12:30|12:30"} << QStringList{"12 C=12:45|12:45"}
                                           << QStringList{"12 pair C"};
    QTest::newRow("two different words") << QStringList{"12 A=on|abc"} << QStringList{"12 A=off|xyz"}
                                         << QStringList{"12 pair A"};
    // An empty set compared with 0 counts as a difference, not as equal.
    QTest::newRow("a set never loaded against 0") << QStringList{"12 A=|"} << QStringList{"12 A=0|0"}
                                                  << QStringList{"12 pair A"};
    // The raw values +7 and _7_ count as equal, so the different display texts a and b give no
    // row.
    QTest::newRow("blanks around digits") << QStringList{"12 A=a|+7"} << QStringList{"12 A=b|_7_"} << QStringList();
    // 4294967296 is 2^32. It differs from 0 here, so the raw value is not cut down to 32 bits.
    QTest::newRow("beyond 32 bits") << QStringList{"12 A=a|4294967296"} << QStringList{"12 A=b|0"}
                                    << QStringList{"12 pair A"};
    // Paired rows come first, then rows found on the first side only, then rows found on the
    // second side only, each group in input order. A one-sided row marks all four sets bold.
    QTest::newRow("one side only: pairs, then first side, then second side")
        << QStringList{"11", "12 A=2|2", "13"} << QStringList{"14", "12 A=3|3"}
        << QStringList{"12 pair A", "11 first ABCD", "13 first ABCD", "14 second ABCD"};
    // Codes are matched in order. First 12 (1) pairs with second 12 (5): they differ, so a pair
    // row with A bold. First 12 (5) pairs with second 12 (5): equal, so no row. Second 12 (9) has
    // no partner left and is listed on the second side.
    QTest::newRow("duplicate menu code: taken in order")
        << QStringList{"12 A=1|1", "12 A=5|5"} << QStringList{"12 A=5|5", "12 A=5|5", "12 A=9|9"}
        << QStringList{"12 pair A", "12 second ABCD"};
    // A "-" code never pairs, not even with "-" on the other side. 11 pairs and is equal, so only
    // the two one-sided rows remain.
    QTest::newRow("empty menu codes are never paired") << QStringList{"-", "11"} << QStringList{"-", "11"}
                                                       << QStringList{"- first ABCD", "- second ABCD"};
    // A read-only item is dropped from its side completely: it neither pairs nor appears as
    // one-sided. So both second-side items are listed alone.
    QTest::newRow("no editable item on the first side")
        << QStringList{"11 ro"} << QStringList{"11", "12"} << QStringList{"11 second ABCD", "12 second ABCD"};
    QTest::newRow("no editable item on the second side") << QStringList{"11", "12 ro"} << QStringList{"12 ro"}
                                                         << QStringList{"11 first ABCD"};
    QTest::newRow("no editable item on either side") << QStringList{"11 ro"} << QStringList{"12 ro"}
                                                     << QStringList();
}

void TstCompare::compareDriveParam()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    auto a = CompareTest::model(dir, QStringLiteral("A"), first);
    auto b = CompareTest::model(dir, QStringLiteral("B"), second);
    QVERIFY(a && b);

    QList<TreeItem *> firstOnly{a->root()};   // emptied by the comparison
    QList<TreeItem *> secondOnly;
    // pairs is flat: each first-side item is followed by its second-side match, which is why its
    // size must be even and why the loop steps by two.
    const QList<TreeItem *> pairs = fixture->controller->CompareDriveParam(a.get(), b.get(), firstOnly, secondOnly);
    QCOMPARE(pairs.size() % 2, 0);
    for (int i = 0; i < pairs.size(); i += 2) {
        QCOMPARE(pairs.at(i)->owner(), a.get());
        QCOMPARE(pairs.at(i + 1)->owner(), b.get());
        // Both members of a pair carry the same field 1.
        QCOMPARE(pairs.at(i)->field(1), pairs.at(i + 1)->field(1));
    }
    // describe turns the result rows into the menu/side/bold strings of the data table.
    QCOMPARE(CompareTest::describe(ParameterCompare::resultRows(pairs, firstOnly, secondOnly)), rows);
}

void TstCompare::fileUnitsFromTheSample()
{
    TabWidget *c = fixture->controller.get();
    // Empty search and replace texts leave the sample as it is. other.dat changes the 222 line and
    // edited.dat the 233 line.
    const QString sample = CompareTest::editedDat(files, QStringLiteral("sample.dat"), QString(), QString());
    const QString other = CompareTest::editedDat(files, QStringLiteral("other.dat"),
                                                 QStringLiteral("222;Motor Frequency;50;50;50;50;50;50;50;50"),
                                                 QStringLiteral("222;Motor Frequency;60;60;60;60;60;60;60;60"));
    const QString edited = CompareTest::editedDat(files, QStringLiteral("edited.dat"),
                                                  QStringLiteral("233;Motor I²t Time;60;60;60;60;60;60;60;60"),
                                                  QStringLiteral("233;Motor I²t Time;60;60;90;60;60;60;90;60"));
    QVERIFY(!sample.isEmpty() && !other.isEmpty() && !edited.isEmpty());
    QVERIFY(addFileUnit(c, sample, QStringLiteral("VKC-0095 : sample.dat")));
    QVERIFY(addFileUnit(c, other, QStringLiteral("VKC-0095 : other.dat")));
    QVERIFY(addFileUnit(c, edited, QStringLiteral("VKC-0095 : edited.dat")));

    // Starting from the Connect tab shows that opening the comparison moves the controller to the
    // Parameters tab.
    c->setCurrentIndex(TabWidget::ConnectTab);
    c->vxUISlotShowComparePrmScreen();
    CompareParameters *dialog = c->moCompareParameters;
    QVERIFY(dialog->isVisible());
    QCOMPARE(c->currentIndex(), int(TabWidget::ParametersTab));
    combo(c, "mode1Combo")->setCurrentIndex(CompareParameters::FileMode);
    combo(c, "mode2Combo")->setCurrentIndex(CompareParameters::FileMode);
    // All three file units are offered, and the first side starts on the first of them.
    QCOMPARE(combo(c, "unit2Combo")->count(), 3);
    QCOMPARE(combo(c, "unit1Combo")->currentIndex(), 0);

    // The same file on both sides.
    clickCompare(c);
    QTableWidget *table = dialog->resultTable();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Files are Identical"));

    // Index 2 is edited.dat. Against the sample only set C differs, and it is bold on both sides.
    // The 222 change in other.dat plays no part in this pair.
    combo(c, "unit2Combo")->setCurrentIndex(2);
    clickCompare(c);
    const QStringList expected = {"233", "Motor I²t Time", "60", "60", "*60", "60", "60", "60", "*90", "60"};
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(rowCells(table, 0), expected);

    // Another file unit goes while the dialog is open: the captions shown
    // still name the units compared.
    removeFileUnit(c, 1);
    clickCompare(c);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(rowCells(table, 0), expected);
    // The fourth entry of the mode info is the second side's caption.
    QCOMPARE(dialog->comparisonModeInfo().value(3), QStringLiteral("VKC-0095 : edited.dat"));
    // The list still holds three entries with only two units left: it is not refilled while its
    // chosen unit still exists.
    QCOMPARE(combo(c, "unit2Combo")->count(), 3);

    // The chosen unit goes: fall back, refilled from the units left.
    removeFileUnit(c, 1);
    clickCompare(c);
    // Comparing against a unit that is gone gives an empty table and refills the list from the one
    // unit left.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(combo(c, "unit2Combo")->count(), 1);
    QCOMPARE(combo(c, "unit2Combo")->currentText(), QStringLiteral("VKC-0095 : sample.dat"));

    // Reopening empties the result and keeps the modes.
    clickCompare(c);
    QCOMPARE(table->rowCount(), 1);
    c->vxUISlotShowComparePrmScreen();
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(dialog->Mode1Index(), int(CompareParameters::FileMode));
    // Removes the last file unit so the shared controller is empty for the next function.
    removeFileUnit(c, 0);
    dialog->hide();
}

void TstCompare::linkedUnitsKeptByIdentity()
{
    TabWidget *c = fixture->controller.get();
    QTemporaryDir dir;
    // Units on different ports and ids. Only u2 gets its own size text and version, so its version
    // is the one the mode info must name.
    const UnitInfo u0 = ControllerTest::unitInfo(QStringLiteral("RS232"), 1, QStringLiteral("/dev/ttyA"), QString());
    const UnitInfo u1 = ControllerTest::unitInfo(QStringLiteral("RS232"), 2, QStringLiteral("/dev/ttyB"), QString());
    const UnitInfo u2 = ControllerTest::unitInfo(QStringLiteral("RS232"), 3, QStringLiteral("/dev/ttyC"), QString(),
                                                 QStringLiteral("VKC 5"), QStringLiteral("V4.02"));
    // Each addUnit returns the new unit's position in the RS232 list.
    QCOMPARE(c->addUnit(linkedUnit(u0, CompareTest::model(dir, "u0", {"11"}).release())), 0);
    QCOMPARE(c->addUnit(linkedUnit(u1, CompareTest::model(dir, "u1", {"11 A=1|1"}).release())), 1);
    QCOMPARE(c->addUnit(linkedUnit(u2, CompareTest::model(dir, "u2", {"11 A=2|2"}).release())), 2);

    c->vxUISlotShowComparePrmScreen();
    CompareParameters *dialog = c->moCompareParameters;
    combo(c, "mode1Combo")->setCurrentIndex(CompareParameters::RS232Mode);
    combo(c, "mode2Combo")->setCurrentIndex(CompareParameters::RS232Mode);
    // The first side takes u2 (index 2) and the second side u1 (index 1).
    combo(c, "unit1Combo")->setCurrentIndex(2);
    combo(c, "unit2Combo")->setCurrentIndex(1);

    // The first unit goes while the choice stands: by position the first
    // side would name nothing and the second side the third unit.
    TabWidget::UnitObjects gone = c->takeUnit(TabWidget::RS232, 0);
    // The unit is taken out of the lists, then its objects go to disposeUnit.
    c->disposeUnit(gone);
    clickCompare(c);
    QTableWidget *table = dialog->resultTable();
    QCOMPARE(table->rowCount(), 1);
    // u2's set A holds 2 and u1's holds 1, so the first side shows a bold 2 and the second side
    // (column 6) a 1. This only holds if the choices followed their units and not their positions.
    QCOMPARE(rowCells(table, 0).mid(0, 3), (QStringList{"11", "Text 11", "*2"}));
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("1"));
    // In order: the two modes, the two display names, then the two versions, with the first side
    // first in each.
    QCOMPARE(dialog->comparisonModeInfo(),
             (QStringList{"RS232", "RS232", u2.value(UnitInfoDisplayName), u1.value(UnitInfoDisplayName), "V4.02",
                          "V4.01"}));

    // Empties the RS232 list so that later functions on the shared controller start with no linked
    // units.
    while (c->unitCount(TabWidget::RS232) > 0) {
        gone = c->takeUnit(TabWidget::RS232, 0);
        c->disposeUnit(gone);
    }
    clickCompare(c);
    QCOMPARE(table->rowCount(), 0);
    // With no units left the first side's list is empty, and comparing gives no rows.
    QCOMPARE(combo(c, "unit1Combo")->count(), 0);
    dialog->hide();
}

void TstCompare::reportNamesTheComparedUnits()
{
    // Kept for the whole function, so it is still in place at the print below, whose date line is
    // checked against a fixed text.
    ReportTest::FixedClock clock;
    TabWidget *c = fixture->controller.get();
    ScriptedPrompt &prompt = fixture->prompt;
    const QString sample = CompareTest::editedDat(files, QStringLiteral("r-sample.dat"), QString(), QString());
    const QString edited = CompareTest::editedDat(files, QStringLiteral("r-edited.dat"),
                                                  QStringLiteral("233;Motor I²t Time;60;60;60;60;60;60;60;60"),
                                                  QStringLiteral("233;Motor I²t Time;60;60;90;60;60;60;90;60"));
    QVERIFY(addFileUnit(c, sample, QStringLiteral("VKC-0095 : r-sample.dat")));
    // The second file unit is shown under the caption with markup.
    QVERIFY(addFileUnit(c, edited, kHostile));
    c->moCustomerData->setCompanyName(QStringLiteral("Acme <Water>"));

    c->vxUISlotShowComparePrmScreen();
    combo(c, "mode1Combo")->setCurrentIndex(CompareParameters::FileMode);
    combo(c, "mode2Combo")->setCurrentIndex(CompareParameters::FileMode);
    // The second side takes the edited file, which gives the one row on the 233 line.
    combo(c, "unit2Combo")->setCurrentIndex(1);
    clickCompare(c);
    QCOMPARE(c->moCompareParameters->resultTable()->rowCount(), 1);

    // A later choice changes nothing in the report of this result.
    combo(c, "unit2Combo")->setCurrentIndex(0);
    // Both changes come after the comparison. The checks below expect the report to name the units
    // and the mode of that comparison, not these later choices.
    combo(c, "mode1Combo")->setCurrentIndex(CompareParameters::TCPIPMode);

    const QString pdf = files.filePath(QStringLiteral("comparison.pdf"));
    prompt.clear();
    // The one save prompt is answered with the PDF path.
    prompt.enqueue(pdf);
    CompPrintGui *print = c->moCompareParameters->printDialog();
    print->findChild<QCheckBox *>(QStringLiteral("pdfBox"))->setChecked(true);
    print->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    // Exactly one prompt: the save dialog, with no warning after it.
    QCOMPARE(prompt.calls().size(), 1);

    // The renderer may draw "fi" as one ligature.
    const QString text = ReportTest::pdfText(pdf).replace(QChar(0xFB01), QLatin1String("fi"));
    // The extracted text is compared with its spaces squeezed out, as the plain literals further
    // down show.
    QVERIFY2(text.contains(ReportTest::squeezed(QStringLiteral("Unit : VKC-0095 : r-sample.dat"))), qPrintable(text));
    QVERIFY2(text.contains(ReportTest::squeezed(QStringLiteral("Unit : ") + kHostile)), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Mode:Unitsonfile,DriveVer:V4.01")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("TCP/IP")));
    QVERIFY(text.contains(ReportTest::squeezed(QStringLiteral("Company Name: Acme <Water>"))));
    QVERIFY(text.contains(QLatin1String("Date:05/03/2018")));
    // The report row carries the plain values, with no "*" and no bold marks in the text.
    QVERIFY2(text.contains(ReportTest::squeezed(QStringLiteral("233 Motor I²t Time 60 60 60 60 60 60 90 60"))),
             qPrintable(text));

    // Removed from the higher row down, so the second call's row index is still valid.
    removeFileUnit(c, 1);
    removeFileUnit(c, 0);
    c->moCompareParameters->hide();
}

QTEST_MAIN(TstCompare)
#include "tst_compare.moc"
