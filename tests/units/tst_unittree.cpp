// The unit tree panel: status dots, rebuilds, clicks, file units and their
// removal, toggling and re-translation.

#include "TreeModel.h"
#include "UnitTreeFrame.h"
#include "UnitsTestUtil.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>
#include <memory>
#include <vector>

using UnitsTest::child;

namespace {

// Builds a 19-entry unit record with every entry empty except index 0, the state at 2, the
// interface at 3 and the display name at 18; for example unitRecord("RS232", "connect", "a") gives
// r[2] == "connect", r[3] == "RS232" and r[18] == "a".
QStringList unitRecord(const QString &interface, const QString &state, const QString &name)
{
    QStringList r;
    // The list is filled first so that the indexed writes below land on existing entries, since
    // QStringList::operator[] needs an index in range.
    for (int i = 0; i < 19; ++i)
        r << QString();
    r[0] = QStringLiteral("1");
    r[2] = state;
    r[3] = interface;
    r[18] = name;
    return r;
}

// Returns the widget set on column 0 of the row, cast with qobject_cast, so it is null when that
// cell has no widget or the widget is not a QLabel.
QLabel *dot(UnitTreeFrame &panel, UnitTreeFrame::UnitList list, int row)
{
    return qobject_cast<QLabel *>(panel.listView(list)->indexWidget(panel.listModel(list)->index(row, 0)));
}

QString rowText(UnitTreeFrame &panel, UnitTreeFrame::UnitList list, int row)
{
    // The file list has a single column (see startsCollapsedAndEmpty), so its caption is in column
    // 0; the other lists keep the dot in column 0 and the name in column 1.
    const int column = list == UnitTreeFrame::FileList ? 0 : 1;
    return panel.listModel(list)->index(row, column).data().toString();
}

// Any list that is not RS232 or RS485 falls through to the TCP/IP builder; the only caller passes
// just the three connection lists.
void rebuild(UnitTreeFrame &panel, UnitTreeFrame::UnitList list, const QList<QStringList> &records)
{
    switch (list) {
    case UnitTreeFrame::RS232List: panel.constructRS232Tree(records); break;
    case UnitTreeFrame::RS485List: panel.constructRS485Tree(records); break;
    default: panel.constructTcpIpTree(records); break;
    }
}

// The cell must be laid out in a shown, expanded view for visualRect to be valid; a failed QVERIFY
// here records the failure and returns from this helper only.
void click(UnitTreeFrame &panel, UnitTreeFrame::UnitList list, int row, int column)
{
    QTreeView *view = panel.listView(list);
    const QRect rect = view->visualRect(panel.listModel(list)->index(row, column));
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Parameter models stand in for units; the panel only keeps the pointers.
struct Models {
    // Models declared before the panel in a test outlive it, because locals are destroyed in
    // reverse order, so the pointers the panel holds stay valid while it is torn down.
    std::vector<std::unique_ptr<TreeModel>> owned;
    TreeModel *make()
    {
        owned.push_back(std::make_unique<TreeModel>(QStringList(), QStringLiteral("/nonexistent/unit.csv"), 0,
                                                    QString(), QString(), true));
        // The raw pointer goes to the panel while ownership stays in owned.
        return owned.back().get();
    }
};

} // namespace

// Registers the enum with the meta-type system so it can be a QTest data column and be read back
// by QFETCH.
Q_DECLARE_METATYPE(UnitTreeFrame::UnitList)

class TstUnitTree : public QObject
{
    Q_OBJECT
private slots:
    void startsCollapsedAndEmpty();
    void statusDots_data();
    void statusDots();
    void shortOrForeignStatusRecordsChangeNothing_data();
    void shortOrForeignStatusRecordsChangeNothing();
    void rebuildShowsAllRecordsAndLeavesModels();
    void unitRowClicks_data();
    void unitRowClicks();
    void fileUnitsAddAndClick();
    void takeUnit_data();
    void takeUnit();
    void removingTheLastFileUnit();
    void togglesByLinkAndArrow_data();
    void togglesByLinkAndArrow();
    void titlesRetranslate();
};

// Even with the panel shown, each list starts with no units and a hidden view; the connection
// lists have two columns (dot and name), the file list one, and there is no current file model.
void TstUnitTree::startsCollapsedAndEmpty()
{
    UnitTreeFrame panel;
    panel.show();
    for (int i = 0; i < UnitTreeFrame::UnitListCount; ++i) {
        const auto list = UnitTreeFrame::UnitList(i);
        QCOMPARE(panel.unitCount(list), 0);
        QVERIFY(!panel.listView(list)->isVisible());
    }
    QCOMPARE(panel.listModel(UnitTreeFrame::RS232List)->columnCount(), 2);
    QCOMPARE(panel.listModel(UnitTreeFrame::FileList)->columnCount(), 1);
    QVERIFY(panel.currentFileModel() == nullptr);
}

// Each row names the list, the interface string, the state, whether the state comes from a rebuild
// or from the status-change slot, and the expected dot colour.
void TstUnitTree::statusDots_data()
{
    QTest::addColumn<UnitTreeFrame::UnitList>("list");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("viaStatusChange");
    QTest::addColumn<QString>("colour");

    const auto rs232 = UnitTreeFrame::RS232List;
    const auto rs485 = UnitTreeFrame::RS485List;
    const auto tcpIp = UnitTreeFrame::TcpIpList;
    QTest::newRow("rebuild RS232 connect") << rs232 << "RS232" << "connect" << false << "green";
    QTest::newRow("rebuild RS232 disconnect") << rs232 << "RS232" << "disconnect" << false << "red";
    QTest::newRow("rebuild RS232 empty") << rs232 << "RS232" << "" << false << "red";
    QTest::newRow("rebuild RS485 connect") << rs485 << "RS485" << "connect" << false << "green";
    QTest::newRow("rebuild RS485 disconnect") << rs485 << "RS485" << "disconnect" << false << "red";
    // The same empty state gives red for RS232 but yellow for RS485 on a rebuild, so the colour
    // rule depends on the interface.
    QTest::newRow("rebuild RS485 empty") << rs485 << "RS485" << "" << false << "yellow";
    // A capitalised "Connect" is not the connected state, so on a rebuild the TCP/IP dot is
    // yellow, while an unknown state through the slot gives red.
    QTest::newRow("rebuild TCP/IP other") << tcpIp << "TCPIP" << "Connect" << false << "yellow";
    QTest::newRow("change RS232 connect") << rs232 << "RS232" << "connect" << true << "green";
    QTest::newRow("change RS485 empty") << rs485 << "RS485" << "" << true << "red";
    QTest::newRow("change TCP/IP disconnect") << tcpIp << "TCPIP" << "disconnect" << true << "red";
    QTest::newRow("change TCP/IP other") << tcpIp << "TCPIP" << "x" << true << "red";
}

void TstUnitTree::statusDots()
{
    QFETCH(UnitTreeFrame::UnitList, list);
    QFETCH(QString, interface);
    QFETCH(QString, state);
    QFETCH(bool, viaStatusChange);
    QFETCH(QString, colour);

    UnitTreeFrame panel;
    // Row 0 is always connected, so its dot must stay green whatever happens to row 1.
    const QStringList first = unitRecord(interface, QStringLiteral("connect"), QStringLiteral("first"));
    // When the slot is under test, the second unit starts connected, so any other colour can only
    // come from the slot call.
    const QStringList second = unitRecord(interface, viaStatusChange ? QStringLiteral("connect") : state,
                                          QStringLiteral("second"));
    rebuild(panel, list, {first, second});
    if (viaStatusChange) {
        QStringList changed = second;
        changed[2] = state;
        // The changed record is sent for row 1, the row of the second unit.
        panel.vxUISlotUnitStatusChanged(changed, 1);
    }

    QLabel *d = dot(panel, list, 1);
    QVERIFY(d);
    // The whole stylesheet is compared, so changing the border or radius text breaks every row of
    // this table.
    QCOMPARE(d->styleSheet(), "background-color:" + colour
                                  + ";border-style: outset; border-width: 2px; border-color:transparent;"
                                    "border-radius:5px");
    // The dot is a fixed 10 by 10 label with no text.
    QCOMPARE(d->minimumSize(), QSize(10, 10));
    QCOMPARE(d->maximumSize(), QSize(10, 10));
    QVERIFY(d->text().isEmpty());
    // The other row keeps its own dot.
    QVERIFY(dot(panel, list, 0)->styleSheet().startsWith("background-color:green;"));
    QCOMPARE(rowText(panel, list, 1), QString("second"));
}

void TstUnitTree::shortOrForeignStatusRecordsChangeNothing_data()
{
    // Each record and row pair should leave the single RS232 dot alone, except the row marked to
    // apply.
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("applies");

    // A file record carries an empty interface, so it matches none of the connection lists.
    QStringList fileRecord = unitRecord(QString(), QStringLiteral("disconnect"), QStringLiteral("file"));
    QTest::newRow("empty record") << QStringList() << 0 << false;
    QTest::newRow("three entries") << QStringList{"1", "name", "disconnect"} << 0 << false;
    QTest::newRow("file unit record") << fileRecord << 0 << false;
    QTest::newRow("other interface") << unitRecord("RS485", "disconnect", "x") << 0 << false;
    // With one unit in the list, row 1 is already past the end.
    QTest::newRow("row past the end") << unitRecord("RS232", "disconnect", "x") << 1 << false;
    QTest::newRow("row -1") << unitRecord("RS232", "disconnect", "x") << -1 << false;
    // Four entries are enough: the state is read with a default.
    QTest::newRow("four entries, no name") << QStringList{"1", "x", "disconnect", "RS232"} << 0 << true;
}

void TstUnitTree::shortOrForeignStatusRecordsChangeNothing()
{
    QFETCH(QStringList, record);
    QFETCH(int, row);
    QFETCH(bool, applies);

    UnitTreeFrame panel;
    panel.constructRS232Tree({unitRecord("RS232", "connect", "unit")});
    // The label pointer is kept so that a skipped update can be checked to leave the very same
    // widget in place.
    QLabel *before = dot(panel, UnitTreeFrame::RS232List, 0);
    panel.vxUISlotUnitStatusChanged(record, row);

    QLabel *after = dot(panel, UnitTreeFrame::RS232List, 0);
    // Every applying record has state "disconnect", so an applied update turns the dot red.
    QCOMPARE(after->styleSheet().startsWith("background-color:red;"), applies);
    if (!applies)
        QCOMPARE(after, before);
    QCOMPARE(panel.rs232UnitCount(), 1);
}

void TstUnitTree::rebuildShowsAllRecordsAndLeavesModels()
{
    Models models;
    UnitTreeFrame panel;
    panel.show();
    TreeModel *m = models.make();
    // A model is added before the rebuild to show that rebuilding the rows does not clear the
    // model list.
    panel.rs485TreeModels().append(m);
    panel.constructRS485Tree({unitRecord("RS485", "connect", "A (1)"), unitRecord("RS485", "connect", "B (2)")});
    QCOMPARE(panel.rs485UnitCount(), 2);
    QCOMPARE(rowText(panel, UnitTreeFrame::RS485List, 0), QString("A (1)"));
    QCOMPARE(rowText(panel, UnitTreeFrame::RS485List, 1), QString("B (2)"));
    // A rebuild that has records expands its list, so the view becomes visible.
    QVERIFY(panel.rs485View()->isVisible());
    QCOMPARE(panel.rs485View()->model(), panel.rs485Model());
    QVERIFY(panel.rs485View()->isHeaderHidden());
    QCOMPARE(panel.rs485View()->editTriggers(), QAbstractItemView::NoEditTriggers);

    // A rebuild with no records leaves the list expanded and empty.
    panel.constructRS485Tree({});
    QCOMPARE(panel.rs485UnitCount(), 0);
    QVERIFY(panel.rs485View()->isVisible());
    // Neither rebuild touched the models, nor the other lists.
    QCOMPARE(panel.rs485TreeModels(), QList<TreeModel *>{m});
    QVERIFY(!panel.rs232View()->isVisible());
    QVERIFY(!panel.tcpIpView()->isVisible());
}

void TstUnitTree::unitRowClicks_data()
{
    QTest::addColumn<UnitTreeFrame::UnitList>("list");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("emits");
    QTest::newRow("RS232 name") << UnitTreeFrame::RS232List << "RS232" << 1 << true;
    QTest::newRow("RS232 dot") << UnitTreeFrame::RS232List << "RS232" << 0 << false;
    QTest::newRow("RS485 name") << UnitTreeFrame::RS485List << "RS485" << 1 << true;
    QTest::newRow("RS485 dot") << UnitTreeFrame::RS485List << "RS485" << 0 << false;
    QTest::newRow("TCP/IP name") << UnitTreeFrame::TcpIpList << "TCPIP" << 1 << true;
    QTest::newRow("TCP/IP dot") << UnitTreeFrame::TcpIpList << "TCPIP" << 0 << false;
}

void TstUnitTree::unitRowClicks()
{
    QFETCH(UnitTreeFrame::UnitList, list);
    QFETCH(QString, interface);
    QFETCH(int, column);
    QFETCH(bool, emits);

    Models models;
    UnitTreeFrame panel;
    panel.resize(400, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.constructRS232Tree({unitRecord("RS232", "connect", "a"), unitRecord("RS232", "connect", "b")});
    panel.constructRS485Tree({unitRecord("RS485", "connect", "c"), unitRecord("RS485", "connect", "d")});
    panel.constructTcpIpTree({unitRecord("TCPIP", "connect", "e"), unitRecord("TCPIP", "connect", "f")});
    // A file unit is added so the file list also has a row that can be selected.
    panel.constructFileTree("s", "p", "i", "n", "v", "file : a.dat", models.make());

    // Something is selected in every list but the clicked one.
    for (int i = 0; i < UnitTreeFrame::UnitListCount; ++i) {
        QTreeView *v = panel.listView(UnitTreeFrame::UnitList(i));
        // Row 0 is selected in every list, including the clicked one, so clearing can be checked
        // on all the others.
        v->selectionModel()->select(v->model()->index(0, 0), QItemSelectionModel::Select);
    }
    QSignalSpy clicked(&panel, &UnitTreeFrame::vxUISigUnitClicked);
    click(panel, list, 1, column);

    QCOMPARE(clicked.count(), emits ? 1 : 0);
    if (emits) {
        // The signal carries the clicked index, the interface string and, for connection units, an
        // empty string list.
        QCOMPARE(clicked[0][0].value<QModelIndex>().row(), 1);
        QCOMPARE(clicked[0][1].toString(), interface);
        QVERIFY(clicked[0][2].toStringList().isEmpty());
    }
    for (int i = 0; i < UnitTreeFrame::UnitListCount; ++i) {
        // The clicked list itself is not checked, since it may keep or change its selection.
        if (i != list)
            QVERIFY(!panel.listView(UnitTreeFrame::UnitList(i))->selectionModel()->hasSelection());
    }
}

void TstUnitTree::fileUnitsAddAndClick()
{
    Models models;
    UnitTreeFrame panel;
    panel.resize(400, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TreeModel *first = models.make();
    TreeModel *second = models.make();
    panel.constructFileTree("VXD-10", "/csv/a.csv", "10", "4", "1.05", "VXD-10 : a.dat", first);
    // The current file index follows the most recently added unit: 0 after the first, 1 after the
    // second.
    QCOMPARE(panel.currentFileIndex(), 0);
    panel.constructFileTree("VXD-20", "/csv/b.csv", "20", "7.5", "1.06", "VXD-20 : b.dat", second);

    QCOMPARE(panel.fileUnitCount(), 2);
    QCOMPARE(rowText(panel, UnitTreeFrame::FileList, 0), QString("VXD-10 : a.dat"));
    QCOMPARE(rowText(panel, UnitTreeFrame::FileList, 1), QString("VXD-20 : b.dat"));
    QCOMPARE(panel.currentFileIndex(), 1);
    QCOMPARE(panel.currentFileModel(), second);
    QCOMPARE(panel.fileTreeModels(), (QList<TreeModel *>{first, second}));
    QVERIFY(panel.fileView()->isVisible());

    QSignalSpy clicked(&panel, &UnitTreeFrame::vxUISigUnitClicked);
    click(panel, UnitTreeFrame::FileList, 0, 0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0][1].toString(), QString());
    // A file click sends an empty interface and a 19-entry record rebuilt from the
    // constructFileTree arguments: the first goes to index 1, the second to 8, then 9, 10, 11, and
    // the caption to 18.
    const QStringList record = clicked[0][2].toStringList();
    QCOMPARE(record.size(), 19);
    QStringList expected;
    for (int i = 0; i < 19; ++i)
        expected << QString();
    expected[1] = "VXD-10";
    expected[8] = "/csv/a.csv";
    expected[9] = "10";
    expected[10] = "4";
    expected[11] = "1.05";
    expected[18] = "VXD-10 : a.dat";
    QCOMPARE(record, expected);
}

// Each row gives the current index, the removed row, the captions left and the current index
// afterwards.
void TstUnitTree::takeUnit_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("current removed, next moves up") << 1 << 1 << QStringList{"a", "c"} << 1;
    // Removing current row 2 of three leaves two rows, so the current index drops to the last one,
    // 1.
    QTest::newRow("current last removed") << 2 << 2 << QStringList{"a", "b"} << 1;
    // Removing a row before the current one shifts current from 2 to 1, so it still points at "c".
    QTest::newRow("row before current") << 2 << 0 << QStringList{"b", "c"} << 1;
    QTest::newRow("row after current") << 0 << 2 << QStringList{"a", "b"} << 0;
    // Rows 3 and -1 are out of range, so nothing is removed and current stays 1.
    QTest::newRow("row outside") << 1 << 3 << QStringList{"a", "b", "c"} << 1;
    QTest::newRow("row -1") << 1 << -1 << QStringList{"a", "b", "c"} << 1;
}

void TstUnitTree::takeUnit()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(QStringList, left);
    QFETCH(int, currentAfter);

    Models models;
    UnitTreeFrame panel;
    QList<TreeModel *> made;
    for (const QString caption : {"a", "b", "c"}) {
        made << models.make();
        panel.constructFileTree("s", "p", "i", "n", "v", caption, made.last());
    }
    panel.setCurrentFileIndex(current);

    TreeModel *taken = panel.takeUnit(UnitTreeFrame::FileList, removed);
    // made.value returns nullptr for 3 and -1, so an out-of-range take must return null.
    QCOMPARE(taken, made.value(removed, nullptr));
    QCOMPARE(panel.fileUnitCount(), left.size());
    QStringList captions;
    for (int i = 0; i < panel.fileUnitCount(); ++i) {
        captions << rowText(panel, UnitTreeFrame::FileList, i);
        // The stored unit info must stay in step with the rows, matched by the caption at index
        // 18.
        QCOMPARE(panel.fileUnitInfoList()[i][18], captions.last());
    }
    QCOMPARE(captions, left);
    QCOMPARE(panel.fileTreeModels().size(), left.size());
    QCOMPARE(panel.currentFileIndex(), currentAfter);
    QCOMPARE(panel.currentFileUnitInfo().value(18), left[currentAfter]);
}

void TstUnitTree::removingTheLastFileUnit()
{
    Models models;
    UnitTreeFrame panel;
    panel.resize(400, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.constructRS232Tree({unitRecord("RS232", "connect", "serial")});
    TreeModel *m = models.make();
    panel.constructFileTree("s", "p", "i", "n", "v", "only", m);

    // Taking the only file unit returns its model and leaves no current unit: index -1, no model,
    // empty info.
    QCOMPARE(panel.takeUnit(UnitTreeFrame::FileList, 0), m);
    QCOMPARE(panel.fileUnitCount(), 0);
    QCOMPARE(panel.currentFileIndex(), -1);
    QVERIFY(panel.currentFileModel() == nullptr);
    QVERIFY(panel.currentFileUnitInfo().isEmpty());

    // Clicks and indexes that name no file unit are dropped.
    QSignalSpy clicked(&panel, &UnitTreeFrame::vxUISigUnitClicked);
    // Neither an invalid index nor index(0, 0) on the now empty model names a unit, so neither
    // emits.
    panel.fileviewClicked(QModelIndex());
    panel.fileviewClicked(panel.fileModel()->index(0, 0));
    // A click on the empty viewport hits no row and must not emit either.
    QTest::mouseClick(panel.fileView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);
    // An out-of-range current index is ignored, so it stays -1.
    panel.setCurrentFileIndex(0);
    QCOMPARE(panel.currentFileIndex(), -1);
    QVERIFY(panel.takeUnit(UnitTreeFrame::FileList, 0) == nullptr);
    QVERIFY(panel.takeUnit(UnitTreeFrame::FileList, -1) == nullptr);

    // Serial units go the same way; the other rows keep their dots.
    panel.constructRS232Tree({unitRecord("RS232", "connect", "a"), unitRecord("RS232", "disconnect", "b")});
    TreeModel *a = models.make();
    TreeModel *b = models.make();
    // The model list is assigned through the reference accessor so that each RS232 row has a model
    // to take.
    panel.rs232TreeModels() = {a, b};
    QCOMPARE(panel.takeUnit(UnitTreeFrame::RS232List, 0), a);
    QCOMPARE(panel.rs232TreeModels(), QList<TreeModel *>{b});
    QCOMPARE(panel.rs232UnitCount(), 1);
    QCOMPARE(rowText(panel, UnitTreeFrame::RS232List, 0), QString("b"));
    // The remaining row "b" keeps the red dot it got as a disconnected unit after the row above it
    // is removed.
    QVERIFY(dot(panel, UnitTreeFrame::RS232List, 0)->styleSheet().startsWith("background-color:red;"));
}

void TstUnitTree::togglesByLinkAndArrow_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<UnitTreeFrame::UnitList>("list");
    QTest::newRow("RS232") << "rs232" << UnitTreeFrame::RS232List;
    QTest::newRow("RS485") << "rs485" << UnitTreeFrame::RS485List;
    QTest::newRow("TCP/IP") << "tcpip" << UnitTreeFrame::TcpIpList;
    QTest::newRow("File") << "file" << UnitTreeFrame::FileList;
}

void TstUnitTree::togglesByLinkAndArrow()
{
    QFETCH(QString, suffix);
    QFETCH(UnitTreeFrame::UnitList, list);

    UnitTreeFrame panel;
    panel.show();
    // Object names are built from the suffix, for example "widget_rs232Exp", "pushButton_rs232"
    // and "label_rs232".
    auto *body = child<QWidget>(&panel, qPrintable("widget_" + suffix + "Exp"));
    auto *arrow = child<QPushButton>(&panel, qPrintable("pushButton_" + suffix));
    auto *title = child<QLabel>(&panel, qPrintable("label_" + suffix));
    // The arrows are compared as rendered 16 by 16 images; the next check makes sure the two
    // images differ, so the comparisons can tell them apart.
    const QImage down = QIcon(":/Panel_DownArrow.png").pixmap(16, 16).toImage();
    const QImage up = QIcon(":/Panel_UpArrow.png").pixmap(16, 16).toImage();
    QVERIFY(down != up);

    QVERIFY(body->isHidden());
    // Activating the title link with href "Lang", as used in the title markup, expands the body
    // and shows the up arrow.
    emit title->linkActivated(QStringLiteral("Lang"));
    QVERIFY(!body->isHidden());
    QVERIFY(panel.listView(list)->isVisible());
    QCOMPARE(arrow->icon().pixmap(16, 16).toImage(), up);

    // A click on the arrow collapses the same body again and brings back the down arrow.
    QTest::mouseClick(arrow, Qt::LeftButton);
    QVERIFY(body->isHidden());
    QVERIFY(!panel.listView(list)->isVisible());
    QCOMPARE(arrow->icon().pixmap(16, 16).toImage(), down);

    // Only that list moved.
    for (int i = 0; i < UnitTreeFrame::UnitListCount; ++i)
        QVERIFY(!panel.listView(UnitTreeFrame::UnitList(i))->isVisible());
}

void TstUnitTree::titlesRetranslate()
{
    UnitTreeFrame panel;
    auto *title = child<QLabel>(&panel, "label_tcpip");
    // Each title is a black, undecorated link with href "Lang" around the translated text.
    const QString link = "<a style=\"color: black; text-decoration: none;\" href=\"Lang\">%1</a>";
    QCOMPARE(title->text(), link.arg("Units on TCP/IP"));
    QCOMPARE(title->font().family(), QString("Arial"));

    // The translator covers the UnitTreeFrame context, and the expected texts show it prefixes
    // each translated string with "xx:".
    UnitsTest::MarkingTranslator translator({"UnitTreeFrame"});
    // Retranslation rebuilds the titles through the same link template, so the file title changes
    // as well as the TCP/IP one.
    panel.onLangTranslation(2);
    QCOMPARE(title->text(), link.arg("xx:Units on TCP/IP"));
    QCOMPARE(child<QLabel>(&panel, "label_file")->text(), link.arg("xx:Units on File"));
}

// QTEST_MAIN creates the application and runs every private slot as a test; the moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstUnitTree)
#include "tst_unittree.moc"
