// The PEBB view and its trees on their own: building, row colours, clicks
// that select, deselect and recolour, range commits, live texts and values,
// the lock while a recording runs, and the file side's view.

#include "PebbView.h"
#include "ScriptedPrompt.h"
#include "SpinBoxDelegate.h"
#include "TreeView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// n PEBBs with rows rows each: names N0.., cells [value, unit, min, max].
void build(PebbView &view, int n, int rows, const QStringList &minMax = {"0", "100"})
{
    // Builds the three parallel lists the view takes: PEBB numbers "1".."n", one shared name list
    // "N0".."N(rows-1)", and per PEBB one cell list per row. For example, build(view, 2, 3) gives
    // pebbs {"1","2"}, names {"N0","N1","N2"} and two lists of three rows, each row
    // {"0","A","0","100"}.
    QList<QString> pebbs;
    QStringList names;
    QList<QList<QStringList>> perPebb;
    for (int r = 0; r < rows; ++r)
        names << QStringLiteral("N%1").arg(r);
    for (int p = 0; p < n; ++p) {
        pebbs << QString::number(p + 1);
        QList<QStringList> list;
        for (int r = 0; r < rows; ++r)
            list << (QStringList{"0", "A"} + minMax);
        perPebb << list;
    }
    view.vxUISlotConstructPEBBTree(pebbs, names, perPebb);
}

void click(PebbView &view, int pebb, int row, int column)
{
    // The pebb argument is a 0-based position in treeList. The tree's slot gets the model index
    // directly, as a mouse click would deliver it, with no real event.
    TreeView *tree = view.treeList.at(pebb);
    tree->vxUISlotPEBBViewClicked(tree->pebbModel->index(row, column));
}

QString dotStyle(PebbView &view, int pebb, int row)
{
    TreeView *tree = view.treeList.at(pebb);
    // The dot is the index widget of column 0. With no dot this returns an empty string, so a
    // later startsWith check fails instead of dereferencing null.
    auto *dot = qobject_cast<QLabel *>(tree->pebbTable->indexWidget(tree->pebbModel->index(row, 0)));
    return dot ? dot->styleSheet() : QString();
}

// Commits text into a Min (3) or Max (4) cell through the view's editor.
void commit(PebbView &view, int pebb, int row, int column, const QString &text)
{
    TreeView *tree = view.treeList.at(pebb);
    const QModelIndex cell = tree->pebbModel->index(row, column);
    // setEditorData runs before setModelData, in the same order as a real edit.
    // commitNamesTheEditedTree relies on the delegate seeing this start.
    QLineEdit editor;
    view.minMaxDelegate->setEditorData(&editor, cell);
    editor.setText(text);
    // Writing back through the delegate is what the tests expect to emit vxUISigPebbMinMaxChange
    // once per commit.
    view.minMaxDelegate->setModelData(&editor, tree->pebbModel, cell);
}

} // namespace

class TstPebbView : public QObject
{
    Q_OBJECT
private slots:
    void builtTrees();
    void rowColours_data();
    void rowColours();
    void valueClicksToggle();
    void colourDialog();
    void rangeCommit_data();
    void rangeCommit();
    void commitNamesTheEditedTree();
    void liveTexts();
    void lockedWhileRecording();
    void fileSide();
    void treeTranslation();
};

void TstPebbView::builtTrees()
{
    PebbView view;
    // A PebbView is expected to be a top-level window.
    QVERIFY(view.isWindow());
    build(view, 3, 4);
    QCOMPARE(view.treeList.size(), 3);
    for (int p = 0; p < 3; ++p) {
        // Frame titles count from 1, so tree 0 is titled "PEBB 1".
        QCOMPARE(view.treeList.at(p)->frame->title(), QStringLiteral("PEBB %1").arg(p + 1));
        QCOMPARE(view.treeList.at(p)->pebbModel->rowCount(), 4);
        QVERIFY(view.treeList.at(p)->buildValueLabel->text().isEmpty());
    }
    // The names are held once in parameterModel, not once per PEBB. Four names give four rows
    // there, whatever the PEBB count.
    QCOMPARE(view.parameterModel->rowCount(), 4);
    QCOMPARE(view.parameterModel->index(2, 0).data().toString(), QStringLiteral("N2"));
    QCOMPARE(view.parameterModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameter Name"));
    const QStandardItemModel *m = view.treeList.at(1)->pebbModel;
    QCOMPARE(m->index(3, 1).data().toString(), QStringLiteral("0"));
    QCOMPARE(m->index(3, 2).data().toString(), QStringLiteral("A"));
    QCOMPARE(m->index(3, 4).data().toString(), QStringLiteral("100"));
    // Only the Min and Max cells are editable. Value is read-only, and here the check uses Min.
    QVERIFY(!(m->item(3, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(m->item(3, 3)->flags() & Qt::ItemIsEditable);
    // selectionState is one vector per PEBB with one zero per row: 3 × 4, all unselected.
    QCOMPARE(view.selectionState, (QVector<QVector<int>>(3, QVector<int>(4, 0))));

    // Emptying leaves no trees, no names, no count, and the header.
    view.pebbCountLabel->setText("3");
    view.vxUIClearTrees();
    QVERIFY(view.treeList.isEmpty());
    QCOMPARE(view.parameterModel->rowCount(), 0);
    // Clearing also empties the count label, which was set to "3" just before.
    QVERIFY(view.pebbCountLabel->text().isEmpty());
    QVERIFY(view.selectionState.isEmpty());
    // The header text survives the model being emptied.
    QCOMPARE(view.parameterModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameter Name"));
}

// The colour comes from the row number. Row 15 gets red again, as row 0 does. Qt::color0 and
// Qt::color1 are expected among the colours too.
void TstPebbView::rowColours_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0 red") << 0 << QColor(Qt::red);
    QTest::newRow("8 color0") << 8 << QColor(Qt::color0);
    QTest::newRow("9 color1") << 9 << QColor(Qt::color1);
    QTest::newRow("10 black") << 10 << QColor(Qt::black);
    QTest::newRow("14 light grey") << 14 << QColor(Qt::lightGray);
    QTest::newRow("15 red again") << 15 << QColor(Qt::red);
}

void TstPebbView::rowColours()
{
    QFETCH(int, row);
    QFETCH(QColor, colour);
    PebbView view;
    build(view, 1, 16);
    // The selected signal's arguments are (pebb, row, name, colour, min, max), as
    // valueClicksToggle spells out.
    QSignalSpy selected(&view, &PebbView::vxUISigPEBBSignalSelected);
    click(view, 0, row, 1);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(3).value<QColor>(), colour);
    // colour.name() is "#rrggbb", and the dot's stylesheet must begin with exactly that and a
    // semicolon.
    QVERIFY(dotStyle(view, 0, row).startsWith("background-color:" + colour.name() + ";"));
}

void TstPebbView::valueClicksToggle()
{
    PebbView view;
    // Min and Max are given as text here but are expected as doubles in the signal: "12.5" becomes
    // 12.5 and "90" becomes 90.0.
    build(view, 2, 4, {"12.5", "90"});
    QSignalSpy selected(&view, &PebbView::vxUISigPEBBSignalSelected);
    QSignalSpy removed(&view, &PebbView::vxUISigPEBBSignalRemoved);

    click(view, 1, 3, 1);
    QCOMPARE(selected.size(), 1);
    // Row 3 is cyan. The name comes from the shared list, so it is "N3" whichever PEBB is clicked.
    QCOMPARE(selected.at(0), (QVariantList{1, 3, "N3", QColor(Qt::cyan), 12.5, 90.0}));
    QCOMPARE(view.currentPebb, 1);
    // The same row of the other PEBB is another signal.
    QCOMPARE(view.selectionOf(0, 3), 0);
    QCOMPARE(view.selectionOf(1, 3), 1);

    // A second value click on a selected row deselects it. The removed signal carries only (pebb,
    // row).
    click(view, 1, 3, 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0), (QVariantList{1, 3}));
    QVERIFY(dotStyle(view, 1, 3).startsWith("background-color:transparent"));
    click(view, 1, 3, 1);
    QCOMPARE(selected.size(), 2);

    // Unit, Min and Max clicks only move the current PEBB.
    for (int column : {2, 3, 4})
        click(view, 0, 0, column);
    // Clicks in columns 2 to 4 change currentPebb only. No selected or removed signal follows.
    QCOMPARE(view.currentPebb, 0);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(removed.size(), 1);

    // A row put back after a refused selection reads as not selected.
    view.restoreRow(1, 3, false);
    QCOMPARE(view.selectionOf(1, 3), 0);
    QVERIFY(dotStyle(view, 1, 3).startsWith("background-color:transparent"));
}

void TstPebbView::colourDialog()
{
    // The prompt answers the colour dialog from its queue and records each call with its title.
    ScriptedPrompt prompt;
    PebbView view;
    build(view, 2, 3);
    QSignalSpy changed(&view, &PebbView::vxUISigPEBBSignalColorChanged);

    // A column-0 click on an unselected row opens no dialog.
    click(view, 0, 1, 0);   // not selected: no dialog
    QVERIFY(prompt.calls().isEmpty());

    click(view, 0, 1, 1);
    // An invalid QColor is taken as a cancel: no signal is sent, and the dot keeps the row's own
    // colour, green for row 1.
    prompt.enqueue(QColor());   // cancelled
    click(view, 0, 1, 0);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Select Color"));
    QVERIFY(changed.isEmpty());
    QVERIFY(dotStyle(view, 0, 1).startsWith("background-color:" + QColor(Qt::green).name()));

    prompt.enqueue(QColor(Qt::magenta));
    click(view, 0, 1, 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QVariantList{0, 1, QColor(Qt::magenta)}));
    QVERIFY(dotStyle(view, 0, 1).startsWith("background-color:" + QColor(Qt::magenta).name()));
    // Recolouring leaves the row selected.
    QCOMPARE(view.selectionOf(0, 1), 1);

    // Selected again later, the row has its own colour back.
    click(view, 0, 1, 1);
    click(view, 0, 1, 1);
    QVERIFY(dotStyle(view, 0, 1).startsWith("background-color:" + QColor(Qt::green).name()));
}

void TstPebbView::rangeCommit_data()
{
    // The min and max columns hold the integers the signal must carry after the commit.
    QTest::addColumn<QStringList>("cells");   // initial Min, Max
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // Text is cut toward zero. "2.7" in Min gives 2, and the untouched "99.9" in Max gives 99.
    QTest::newRow("decimals cut") << QStringList{"0", "99.9"} << 3 << "2.7" << 2 << 99;
    // "-0.5" cuts toward zero to 0.
    QTest::newRow("negative cut toward zero") << QStringList{"0", "100"} << 3 << "-0.5" << 0 << 100;
    // An empty Min cell reads as 0.
    QTest::newRow("empty min reads 0") << QStringList{"", "100"} << 4 << "50" << 0 << 50;
    // Max 5 below Min 10 is refused, yet the signal still fires once with the old 10 and 20.
    QTest::newRow("refused keeps the old") << QStringList{"10", "20"} << 4 << "5" << 10 << 20;
}

void TstPebbView::rangeCommit()
{
    QFETCH(QStringList, cells);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, min);
    QFETCH(int, max);
    PebbView view;
    build(view, 1, 2, cells);
    QSignalSpy changes(&view, &PebbView::vxUISigPebbMinMaxChange);
    commit(view, 0, 1, column, typed);
    QCOMPARE(changes.size(), 1);
    // The signal is (pebb, row, min, max), here always row 1 of PEBB 0.
    QCOMPARE(changes.at(0), (QVariantList{0, 1, min, max}));
}

void TstPebbView::commitNamesTheEditedTree()
{
    // A click in PEBB 1 before the commit of PEBB 3's edit arrives.
    PebbView view;
    build(view, 3, 4);
    QSignalSpy changes(&view, &PebbView::vxUISigPebbMinMaxChange);
    // The Min click on tree 2 starts the edit. The Unit click on tree 0 then moves currentPebb to
    // 0 before the commit. The signal must still name PEBB 2, so the commit cannot be taken from
    // currentPebb.
    click(view, 2, 2, 3);
    click(view, 0, 0, 2);
    commit(view, 2, 2, 4, "70");
    QCOMPARE(changes.size(), 1);
    // Min stays at the built 0 and Max becomes 70.
    QCOMPARE(changes.at(0), (QVariantList{2, 2, 0, 70}));
}

void TstPebbView::liveTexts()
{
    PebbView view;
    build(view, 2, 2);
    // Type and build texts go to trees by position. The third entry has no tree.
    view.vxOscUIUpdateVSD({"T1", "T2", "T3"}, {"B1", "B2", "B3"});
    QCOMPARE(view.treeList.at(1)->typeValueLabel->text(), QStringLiteral("T2"));
    QCOMPARE(view.treeList.at(1)->buildValueLabel->text(), QStringLiteral("B2"));
    // PEBB 0 gets three values for two rows and keeps two rows. PEBB 1 gets one value, so its row
    // 1 keeps "0".
    view.vxUIUpdatePebbValues({{"1", "2", "3"}, {"4"}, {"5"}});
    QCOMPARE(view.treeList.at(0)->pebbModel->rowCount(), 2);
    QCOMPARE(view.treeList.at(0)->pebbModel->index(1, 1).data().toString(), QStringLiteral("2"));
    QCOMPARE(view.treeList.at(1)->pebbModel->index(0, 1).data().toString(), QStringLiteral("4"));
    QCOMPARE(view.treeList.at(1)->pebbModel->index(1, 1).data().toString(), QStringLiteral("0"));
}

void TstPebbView::lockedWhileRecording()
{
    PebbView view;
    view.unitCombo->addItems({"U1", "U2"});
    view.isConfirmed = view.isConfigured = true;
    // Changing the unit after a confirm enables Confirm again and clears both isConfirmed and
    // isConfigured.
    view.unitCombo->setCurrentIndex(1);
    QVERIFY(view.confirmButton->isEnabled());
    QVERIFY(!view.isConfirmed && !view.isConfigured);

    // A false status locks the mode combo, the unit combo and Confirm together.
    view.vxUISlotWidgetStatus(false);
    QVERIFY(!view.modeCombo->isEnabled() && !view.unitCombo->isEnabled() && !view.confirmButton->isEnabled());
    // An index change while locked does not give Confirm back.
    view.unitCombo->setCurrentIndex(0);
    QVERIFY(!view.confirmButton->isEnabled());
    view.vxUISlotWidgetStatus(true);
    QVERIFY(view.modeCombo->isEnabled() && view.unitCombo->isEnabled() && view.confirmButton->isEnabled());

    // An empty unit list leaves nothing to confirm, so Confirm is disabled.
    view.unitCombo->clear();
    QVERIFY(!view.confirmButton->isEnabled());
}

void TstPebbView::fileSide()
{
    PebbView view;
    // In file mode there is a single "File" mode, both combos are disabled and Confirm is hidden.
    // A later unlock does not enable the combos.
    view.setFileMode();
    QCOMPARE(view.modeCombo->count(), 1);
    QCOMPARE(view.modeCombo->itemText(0), QStringLiteral("File"));
    QVERIFY(!view.modeCombo->isEnabled() && !view.unitCombo->isEnabled());
    QVERIFY(view.confirmButton->isHidden());
    view.vxUISlotWidgetStatus(true);
    QVERIFY(!view.modeCombo->isEnabled() && !view.unitCombo->isEnabled());
}

void TstPebbView::treeTranslation()
{
    // The click signal's second argument is expected to be 1, the value given to the constructor.
    TreeView tree(1);
    QSignalSpy clicks(&tree, &TreeView::vxUISigPEBBViewClicked);
    tree.pebbModel->appendRow({new QStandardItem, new QStandardItem("5")});
    tree.buildValueLabel->setText("B7");
    // The header is set to "x" first, so the check proves that onLangTranslation(0) rewrites it. "
    // Unit" keeps its leading space.
    tree.pebbModel->setHeaderData(1, Qt::Horizontal, "x", Qt::EditRole);
    tree.onLangTranslation(0);
    QCOMPARE(tree.pebbModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(tree.pebbModel->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" Unit"));
    // Translation leaves the build label's live text alone.
    QCOMPARE(tree.buildValueLabel->text(), QStringLiteral("B7"));
    // A click in column 4 is still sent on by the tree itself.
    tree.vxUISlotPEBBViewClicked(tree.pebbModel->index(0, 4));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(1).toInt(), 1);
}

QTEST_MAIN(TstPebbView)
#include "tst_pebbview.moc"
