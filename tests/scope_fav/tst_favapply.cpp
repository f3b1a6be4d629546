// Applying a favourite set to one unit of the oscilloscope page, with units
// read from the bundled description files: the unit's selection replaced by
// the set's signals with their ranges and marks, and a removed unit leaving
// the favourites' unit list.

#include "EditFavorites.h"
#include "OscUnitDev.h"
#include "OscUnitTreeFrame.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "ScriptedPrompt.h"
#include "VXButton.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Builds a real oscilloscope page with units read from the bundled description files, and applies
// favourite sets through the favourites dialog's own widgets. Page runs the page's setup calls in
// order, then registers two RS485 units and one RS232 unit. Its apply picks the RS485 mode and
// first unit, empties set A, refills it and clicks Apply. The tests compare the graph keys and
// "min:max" range strings the page records, the legend cells, and the prompts captured by
// ScriptedPrompt. As the expected values show, a key reads interface:unit:row, so "RS485:0:5" is
// row 5 of RS485 unit 0.
const QString kAnsiCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
const QString kUtf8Csv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

// Fills a 19-field unit record: the id goes in field 0, "connect" in 2, the interface word in 3,
// the description path in 8 and "Unit <id>" in 18. record("RS485", 2, kUtf8Csv) names the unit
// "Unit 2", the name left in the unit list once unit 1 is removed.
QStringList record(const QString &word, int id, const QString &csv)
{
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[0] = QString::number(id);
    info[2] = QStringLiteral("connect");
    info[3] = word;
    info[8] = csv;
    info[18] = QStringLiteral("Unit %1").arg(id);
    return info;
}

// The page with its unit-list frame and two RS485 units and one RS232 unit.
struct Page
{
    OscUnitTreeFrame frame;
    // Declared after frame, so frame exists when page takes its address. Members are destroyed in
    // reverse order, so page goes before frame.
    OscilloscopeWidget page{nullptr, &frame};
    QList<OscUnitDev *> devices;
    Page()
    {
        // Units are added only after the whole setup sequence has run.
        page.vxOscCreateGraphToolBox();
        page.vxOscCreateHeader();
        page.vxOscSetupAnalogPlot();
        page.vxOscSetupDigitalPlot();
        page.vxOscCreateExpandButton();
        page.vxOscSetupOverviewPlot();
        page.vxOscCreateLegendsAndConnect();
        add("RS485", 1, kAnsiCsv);
        add("RS485", 2, kUtf8Csv);
        add("RS232", 3, kAnsiCsv);
    }
    // The destructor body runs before the members are destroyed, so the devices are deleted while
    // page and frame still exist.
    ~Page() { qDeleteAll(devices); }
    void add(const QString &word, int id, const QString &csv)
    {
        const QStringList info = record(word, id, csv);
        // The second argument is the device's position in devices, so the three adds pass 0, 1 and
        // 2.
        auto *device = new OscUnitDev(info, devices.size(), 0);
        devices << device;
        // A failing QVERIFY returns only from add, not from the constructor. QtTest still marks
        // the test failed.
        QVERIFY(page.vxOscAddUnit(info, device));
    }
    QStandardItemModel *model() const { return page.mpRs485LegendModel; }
    QModelIndex cell(int unit, int row, int column) const
    {
        // Signal rows are children of the unit's row in column 0 of the RS485 legend model.
        return model()->index(row, column, model()->index(unit, 0));
    }
    // A favourite of signal row of RS485 unit 0 as the legend names it.
    FavouriteRow fav(int row, const QString &min, const QString &max, const QString &mark = QString()) const
    {
        // Takes the name from column 2 and the unit text from column 4 of that legend row, and
        // leaves the second field empty.
        return {cell(0, row, 2).data().toString(), QString(), cell(0, row, 4).data().toString(), min, max, mark};
    }
    // Chooses RS485 unit 0 in the dialog, fills set A and applies it.
    void apply(const QList<FavouriteRow> &rows)
    {
        EditFavorites *d = page.mpEditFavorites;
        // Mode index 1 lists the RS485 units, so unitCombo holds exactly the two RS485 units.
        d->modeCombo->setCurrentIndex(1);
        d->unitCombo->setCurrentIndex(0);
        d->setCombo->setCurrentIndex(0);
        // Emptying set A first makes a second apply with the same rows replace the set instead of
        // doubling it, which the "twice is once" row relies on.
        d->setModels.at(0)->removeRows(0, d->setModels.at(0)->rowCount());
        d->vxUISlotConstructTree(rows, 0);
        d->applyBtn->click();
    }
};

} // namespace

class TestFavApply : public QObject
{
    Q_OBJECT
private slots:
    void apply_data();
    void apply();
    void otherUnitsUntouched();
    void hiddenRowShownAndMarks();
    void emptySet();
    void removedUnitLeavesUnitList();
};

void TestFavApply::apply_data()
{
    // Rows: signal row, min, max (a signal row of -1 names no signal).
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("ranges");

    // Signal rows 1 and 2; the page keeps each range as "min:max".
    const QList<QStringList> two{{"1", "0", "1500"}, {"2", "-200.5", "200.5"}};
    QTest::newRow("once") << two << 1 << QStringList{"RS485:0:1", "RS485:0:2"}
                          << QStringList{"0:1500", "-200.5:200.5"};
    QTest::newRow("twice is once") << two << 2 << QStringList{"RS485:0:1", "RS485:0:2"}
                                   << QStringList{"0:1500", "-200.5:200.5"};
    QTest::newRow("set order is graph order") << QList<QStringList>{{"2", "0", "10"}, {"1", "0", "20"}} << 1
                                              << QStringList{"RS485:0:2", "RS485:0:1"}
                                              << QStringList{"0:10", "0:20"};
    // A -1 row becomes a favourite named "Nowhere" that no legend signal carries. It is dropped
    // without a prompt, because apply() checks that no prompt was raised.
    QTest::newRow("unmatched row skipped") << QList<QStringList>{{"-1", "0", "1"}, {"3", "0", "50"}} << 1
                                           << QStringList{"RS485:0:3"} << QStringList{"0:50"};
    QTest::newRow("row named twice selected once") << QList<QStringList>{{"3", "0", "50"}, {"3", "0", "50"}} << 1
                                                   << QStringList{"RS485:0:3"} << QStringList{"0:50"};
    // min 50 above max 5 falls back to 0:100, and a min that is not a number does the same in the
    // next row.
    QTest::newRow("inverted range gives 0 to 100") << QList<QStringList>{{"3", "50", "5"}} << 1
                                                   << QStringList{"RS485:0:3"} << QStringList{"0:100"};
    QTest::newRow("range no number gives 0 to 100") << QList<QStringList>{{"3", "low", "5"}} << 1
                                                    << QStringList{"RS485:0:3"} << QStringList{"0:100"};
}

void TestFavApply::apply()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, times);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, ranges);
    ScriptedPrompt prompt;
    Page p;
    // A selection of unit 0 made before is replaced.
    p.page.vxUISlotRS485ViewClicked(p.cell(0, 5, 2), true);
    QCOMPARE(p.page.analogGraphList, QStringList{"RS485:0:5"});

    QList<FavouriteRow> set;
    for (const QStringList &r : rows) {
        set << (r.at(0) == QLatin1String("-1") ? FavouriteRow{"Nowhere", "", "rpm", r.at(1), r.at(2), ""}
                                               : p.fav(r.at(0).toInt(), r.at(1), r.at(2)));
    }
    for (int i = 0; i < times; ++i)
        p.apply(set);

    QCOMPARE(p.page.analogGraphList, keys);
    QCOMPARE(p.page.analogRangeList, ranges);
    // One plot graph per key, so duplicates and the replaced selection leave no stray graph.
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), keys.size());
    QCOMPARE(p.cell(0, 5, 5).data().toString(), QStringLiteral("0"));
    QCOMPARE(p.cell(0, 5, 6).data().toString(), QStringLiteral("100"));
    QVERIFY(p.page.vxOscTreesAligned());
    QVERIFY(prompt.calls().isEmpty());
}

void TestFavApply::otherUnitsUntouched()
{
    Page p;
    p.page.vxUISlotRS485ViewClicked(p.cell(1, 4, 2), true);
    // Row 1 of the only RS232 unit.
    p.page.vxUISlotRS232ViewClicked(p.page.mpRs232LegendModel->index(1, 2, p.page.mpRs232LegendModel->index(0, 0)),
                                    true);
    p.apply({p.fav(1, "0", "1500")});
    // The other unit's and the RS232 selections keep their places, and the applied signal is
    // appended after them.
    QCOMPARE(p.page.analogGraphList, (QStringList{"RS485:1:4", "RS232:0:1", "RS485:0:1"}));
    QVERIFY(p.page.vxOscTreesAligned());
}

void TestFavApply::hiddenRowShownAndMarks()
{
    Page p;
    QTreeView *view = p.page.mpRs485LegendView;
    // Row 2 of RS485 unit 0 is hidden before the set is applied.
    view->setRowHidden(2, p.model()->index(0, 0), true);
    // Row 15 is a lane signal: its range comes through, its mark does not.
    p.apply({p.fav(2, "0", "10", "A"), p.fav(15, "0", "1", "A")});
    QVERIFY(!view->isRowHidden(2, p.model()->index(0, 0)));
    QVERIFY(view->isExpanded(p.model()->index(0, 0)));
    QCOMPARE(p.cell(0, 2, 0).data().toString(), QStringLiteral("A"));
    QCOMPARE(p.cell(0, 15, 0).data().toString(), QString());
    QCOMPARE(p.cell(0, 15, 6).data().toString(), QStringLiteral("1"));
    // The lane signal goes to the digital list, not the analog one; its key extends past
    // "RS485:0:15:".
    QCOMPARE(p.page.digitalGraphList.size(), 1);
    QVERIFY(p.page.digitalGraphList.at(0).startsWith(QLatin1String("RS485:0:15:")));
}

void TestFavApply::emptySet()
{
    ScriptedPrompt prompt;
    Page p;
    p.page.vxUISlotRS485ViewClicked(p.cell(0, 5, 2), true);
    // An empty set raises one error prompt and leaves the earlier selection in place.
    p.apply({});
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Error"));
    QCOMPARE(prompt.calls().at(0).text, QStringLiteral("Favourite list is empty"));
    QCOMPARE(p.page.analogGraphList, QStringList{"RS485:0:5"});
}

void TestFavApply::removedUnitLeavesUnitList()
{
    Page p;
    EditFavorites *d = p.page.mpEditFavorites;
    d->modeCombo->setCurrentIndex(1);
    // Only the two RS485 units are listed in this mode; the RS232 unit is not.
    QCOMPARE(d->unitCombo->count(), 2);
    p.page.vxOscRemoveUnit(p.devices.at(0)->unitInfo, 0);
    QCOMPARE(d->unitCombo->count(), 1);
    QCOMPARE(d->unitCombo->itemText(0), QStringLiteral("Unit 2"));
    // A unit of an interface the dialog does not show leaves it alone.
    p.page.vxOscRemoveUnit(p.devices.at(2)->unitInfo, 0);
    QCOMPARE(d->unitCombo->count(), 1);
}

QTEST_MAIN(TestFavApply)
#include "tst_favapply.moc"
