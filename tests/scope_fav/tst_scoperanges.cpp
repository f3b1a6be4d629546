// Display ranges edited in the oscilloscope legends: the stored range text,
// the curve redrawn from the device on the new range while recording, the
// value axis of the Y-axis signal, and the cell that was really edited.

#include "ScopeFavFixture.h"

#include "OscilloscopeForm.h"
#include "PlotAdapter.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace FavTest;

// Checks what a committed legend range does on the oscilloscope page: the range text in
// analogRangeList, the plotted curve and the Y axes. init builds a page with two RS485 units of
// six rows each and feeds three samples to the first unit's signal 0. It then adds one analog
// graph for that signal with range 0:100. Each test commits through the page's RS485 delegate with
// commitRange, or calls the page slot directly, then reads page state. cleanup resets the page
// before the units, because the page lists them by raw pointer.
class TestScopeRanges : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void redrawWhileRecording();
    void idleEditKeepsCurve();
    void rangeTexts_data();
    void rangeTexts();
    void axisFollowsYAxisRowOnly_data();
    void axisFollowsYAxisRowOnly();
    void undrawableRangeChangesNothing_data();
    void undrawableRangeChangesNothing();
    void commitByClickOnAnotherRow();

private:
    // Temporary folder for the unit description file written in init.
    QTemporaryDir dir;
    ScopeTest::Clocks clocks;
    std::unique_ptr<OscilloscopeWidget> page;
    std::unique_ptr<OscUnitDev> unit0, unit1;
    QStandardItemModel *model = nullptr;
    // A signal cell: the given row and column under the unit's top-level row.
    QModelIndex cell(int unit, int row, int column) const
    {
        return model->index(row, column, model->index(unit, 0));
    }
};

void TestScopeRanges::init()
{
    page = ScopeTest::buildPage();
    const QString csv = OscDevTest::write(QDir(dir.path()), "unit.csv", unitCsv());
    unit0.reset(new OscUnitDev(OscDevTest::unitInfo(csv, "1", "RS485"), 1, 0));
    unit1.reset(new OscUnitDev(OscDevTest::unitInfo(csv, "2", "RS485"), 2, 0));
    // The page takes raw pointers, while ownership stays with unit0 and unit1.
    page->rs485OscUnitDevList << unit0.get() << unit1.get();
    model = page->mpRs485LegendModel;
    for (const QString &name : {QStringLiteral("unit 1"), QStringLiteral("unit 2")}) {
        QList<QList<QStandardItem *>> rows;
        for (int r = 0; r < 6; ++r)
            rows << legendRow(QStringLiteral("S%1").arg(r), "rpm", "0", "100");
        addLegendUnit(model, name, rows);
    }
    // Samples 0, 100 and -100 of signal 0 of the first unit.
    unit0->setInterval(10);
    // advance(100) before each sample gives the three samples distinct times. The values -100, 0
    // and 100 span the range used after the edit.
    for (qint16 v : {0, 100, -100}) {
        clocks.advance(100);
        unit0->processSample(OscDevTest::words({quint16(v), 0, 0}), true);
    }
    // This graph supplies the single "0:100" entry that analogRangeList holds before any edit.
    page->vxOscAddAnalogGraph(QStringLiteral("RS485:0:0"), QStringLiteral("0:100"), Qt::red);
}

void TestScopeRanges::cleanup()
{
    page.reset();
    unit0.reset();
    unit1.reset();
}

void TestScopeRanges::redrawWhileRecording()
{
    // With oscIdle false, the page counts as recording and redraws the curve from the device
    // samples.
    page->oscIdle = false;
    QVERIFY(commitRange(page->mpRs485MinMaxDelegate, model, cell(0, 0, 5), "-100"));
    QCOMPARE(page->analogRangeList, QStringList{"-100:100"});
    // On -100:100, a sample v draws at (v - min) / (max - min) * 5. So 0 gives (0 + 100) / 200 * 5
    // = 2.5, 100 gives 5.0 and -100 gives 0.0.
    const QVector<double> band{2.5, 5.0, 0.0};
    QCOMPARE(graphValues(page->mpAnalogPlot, 0), band);
    QCOMPARE(graphValues(page->mpOverviewPlot, 0), band);
}

void TestScopeRanges::idleEditKeepsCurve()
{
    // Data is put on the graph directly. While idle, a range commit must leave it alone.
    VxPlot::graphAt(page->mpAnalogPlot, 0)->setData({1.0, 2.0}, {4.0, 4.5});
    QVERIFY(page->oscIdle);
    QVERIFY(commitRange(page->mpRs485MinMaxDelegate, model, cell(0, 0, 5), "-100"));
    QCOMPARE(page->analogRangeList, QStringList{"-100:100"});
    QCOMPARE(graphValues(page->mpAnalogPlot, 0), (QVector<double>{4.0, 4.5}));
}

void TestScopeRanges::rangeTexts_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("text");
    // Expected texts use six significant digits in g form: 1000000 becomes 1e+06 and 1234.5678
    // becomes 1234.57.
    QTest::newRow("million") << "0" << "1000000" << "0:1e+06";
    QTest::newRow("half") << "0.5" << "10" << "0.5:10";
    QTest::newRow("negative") << "-3" << "7.25" << "-3:7.25";
    QTest::newRow("six digits") << "0.1" << "1234.5678" << "0.1:1234.57";
}

void TestScopeRanges::rangeTexts()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, text);
    // Min is first lowered far below every max in the rows, so the max commit is accepted. The
    // real min is committed last.
    model->setData(cell(0, 0, 5), QStringLiteral("-1e9"));
    QVERIFY(commitRange(page->mpRs485MinMaxDelegate, model, cell(0, 0, 6), max));
    QVERIFY(commitRange(page->mpRs485MinMaxDelegate, model, cell(0, 0, 5), min));
    QCOMPARE(page->analogRangeList.value(0), text);
}

void TestScopeRanges::axisFollowsYAxisRowOnly_data()
{
    QTest::addColumn<QString>("iface");   // interface of the Y-axis unit
    QTest::addColumn<int>("unit");        // unit whose row 1 is edited
    QTest::addColumn<bool>("relabel");
    QTest::newRow("Y-axis unit and row") << "RS485" << 0 << true;
    QTest::newRow("same row of another unit") << "RS485" << 1 << false;
    QTest::newRow("same unit row on another interface") << "RS232" << 0 << false;
}

void TestScopeRanges::axisFollowsYAxisRowOnly()
{
    QFETCH(QString, iface);
    QFETCH(int, unit);
    QFETCH(bool, relabel);
    // Y-Axis combo: the first unit's rows 0 and 1, row 1 chosen; row 1 is
    // not selected, so no range text changes.
    page->lastTreeInterface = iface;
    // The interface and the first unit's top-level index together decide which unit the Y-axis
    // combo belongs to.
    page->unitTreeIndex = model->index(0, 0);
    page->yAxisSignalList = QStringList{"0", "1"};
    page->ui->speedComboBox->addItems({"S0", "S1"});
    // Row 1 is the chosen Y-axis signal. Raising its max to 250 should move both axes to 0:250,
    // but only for that unit on that interface.
    page->ui->speedComboBox->setCurrentIndex(1);
    VxPlot::setRange(page->mpAnalogPlot->yAxis, 0, 100);
    VxPlot::setRange(page->mpDigitalPlot->yAxis, 0, 100);

    QVERIFY(commitRange(page->mpRs485MinMaxDelegate, model, cell(unit, 1, 6), "250"));
    const QCPRange expected = relabel ? QCPRange(0, 250) : QCPRange(0, 100);
    QCOMPARE(page->mpAnalogPlot->yAxis->range(), expected);
    QCOMPARE(page->mpDigitalPlot->yAxis->range(), expected);
    QCOMPARE(page->analogRangeList, QStringList{"0:100"});
}

void TestScopeRanges::undrawableRangeChangesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::newRow("not a range cell") << 4 << "0" << "100";
    // Equal or inverted bounds are put into the model directly, as a favourite set may write them,
    // without the delegate's order check.
    QTest::newRow("equal bounds written by a set") << 5 << "50" << "50";
    QTest::newRow("inverted bounds written by a set") << 6 << "80" << "20";
}

void TestScopeRanges::undrawableRangeChangesNothing()
{
    QFETCH(int, column);
    QFETCH(QString, min);
    QFETCH(QString, max);
    page->oscIdle = false;
    page->lastTreeInterface = QStringLiteral("RS485");
    page->unitTreeIndex = model->index(0, 0);
    page->yAxisSignalList = QStringList{"0"};
    page->ui->speedComboBox->addItem("S0");
    VxPlot::setRange(page->mpAnalogPlot->yAxis, 0, 100);
    VxPlot::graphAt(page->mpAnalogPlot, 0)->setData({1.0}, {3.0});
    model->setData(cell(0, 0, 5), min);
    model->setData(cell(0, 0, 6), max);

    // The current index is the cell the slot takes as edited.
    page->mpRs485LegendView->setCurrentIndex(cell(0, 0, column));
    // The slot is called with the cell text, as the delegate's signal would call it. The range,
    // the curve and the axis must all stay as they were.
    page->vxUISlotcatchRS485MinMaxChange(cell(0, 0, column).data().toString());
    QCOMPARE(page->analogRangeList, QStringList{"0:100"});
    QCOMPARE(graphValues(page->mpAnalogPlot, 0), QVector<double>{3.0});
    QCOMPARE(page->mpAnalogPlot->yAxis->range(), QCPRange(0, 100));
}

// analogRangeList holds one entry per graph in the order added: rows 0, 2 and 5.
void TestScopeRanges::commitByClickOnAnotherRow()
{
    // Rows 2 and 5 of the first unit are both selected.
    page->vxOscAddAnalogGraph(QStringLiteral("RS485:0:2"), QStringLiteral("0:100"), Qt::green);
    page->vxOscAddAnalogGraph(QStringLiteral("RS485:0:5"), QStringLiteral("0:100"), Qt::blue);
    QTreeView *view = page->mpRs485LegendView;
    // The view is shown and exposed so that edit opens a real editor and visualRect gives click
    // positions.
    page->show();
    view->show();
    view->setGeometry(0, 0, 500, 400);
    view->expandAll();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));

    view->setCurrentIndex(cell(0, 2, 5));
    view->edit(cell(0, 2, 5));
    auto *edit = view->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->selectAll();
    // selectAll makes the typed text replace "0" instead of being added to it.
    QTest::keyClicks(edit, "-40");
    // The click that ends the edit moves the current index to row 5 first.
    const QRect target = view->visualRect(cell(0, 5, 2));
    QVERIFY(target.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, target.center());
    // QTRY_COMPARE waits, because the commit happens while the view handles the click.
    QTRY_COMPARE(cell(0, 2, 5).data().toString(), QStringLiteral("-40"));

    // Only row 2's entry, the second, changes, even though the click made row 5 current before the
    // commit.
    QCOMPARE(page->analogRangeList, (QStringList{"0:100", "-40:100", "0:100"}));
}

QTEST_MAIN(TestScopeRanges)
#include "tst_scoperanges.moc"
