// In-place editing on the parameter page: key clicks into the real editors
// over bundled parameters of each kind, what a commit sends and when, and
// that a commit always reaches the unit the editor was opened for.

#include "PageFixture.h"

#include "EditorWidgets.h"
#include "Parameters.h"
#include "TreeModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace PageTest;


// Each private slot is one Qt Test case, and each slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TstParameterEdit : public QObject
{
    Q_OBJECT

private slots:
    // TreeModel pointers are recorded by QSignalSpy and read back with QVariant::value<TreeModel
    // *>(), so the type is registered once before any case runs.
    void initTestCase() { qRegisterMetaType<TreeModel *>(); }
    void keyEntry_data();
    void keyEntry();
    void pageActionsCommitFirst_data();
    void pageActionsCommitFirst();
    void unitSwitchCommitsOnceToFirstUnit();
    void fileUnitNeverWritesToDrive();
    void doubleClickElsewhereDropsValue();
    void compositeEditor_data();
    void compositeEditor();
    void specialWidgetRangeAndCombo();
};

// Fixture unit: the VKC sample file as a unit linked over TCP/IP.
struct EditFixture : Fixture
{
    // The tree view is looked up first and tab 1 is selected afterwards. Every edit case then
    // opens its editors in that view and clicks into it.
    EditFixture()
    {
        // info is the unit's record, built from the description file path, the interface and the
        // unit name. Each commit is expected to carry this list as its unit.
        info = unitRecord(csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"), QStringLiteral("Pump 1"));
        model = showUnit(info);
        view = widget<QTreeView>(QStringLiteral("treeView"));
        tabs->setCurrentIndex(1);
    }
    QStringList info;
    TreeModel *model = nullptr;
    QTreeView *view = nullptr;
};

// Each row gives the parameter's menu number, the typed input, how the edit ends, and whether
// exactly one commit follows. It also gives the value and text that commit carries and the cell
// text shown afterwards.
void TstParameterEdit::keyEntry_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("input");   // one entry per line edit; "<down>" moves a combo
    QTest::addColumn<QString>("finish");      // "return" or "away"
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    // Decimal numbers (331: 0,50..3600 with 2 decimals).
    QTest::newRow("decimal, Return") << "331" << QStringList{"12,5"} << "return" << true << "12,5" << QString()
                                     << "12,50";
    // The point is read as a decimal mark here. "1.5" is sent as "1,5", and the cell shows "1,50"
    // because parameter 331 has two decimals.
    QTest::newRow("decimal with a point, clicked away")
        << "331" << QStringList{"1.5"} << "away" << true << "1,5" << QString() << "1,50";
    // With a comma present, the point counts as thousands grouping. "1.000,5" is sent as "1000,5"
    // and displayed as "1000,50".
    QTest::newRow("German grouping, clicked away")
        << "331" << QStringList{"1.000,5"} << "away" << true << "1000,5" << QString() << "1000,50";
    // 9999 is above the upper limit of 3600. Neither Return nor clicking away sends it, and the
    // cell keeps the text read before editing.
    QTest::newRow("above the limit, Return") << "331" << QStringList{"9999"} << "return" << false << QString()
                                             << QString() << QString();
    QTest::newRow("above the limit, clicked away") << "331" << QStringList{"9999"} << "away" << false << QString()
                                                   << QString() << QString();
    // 0,2 lies under the lower limit of 0,50, so the value is refused the same way as one over the
    // top.
    QTest::newRow("below the limit, clicked away") << "331" << QStringList{"0,2"} << "away" << false << QString()
                                                   << QString() << QString();
    // Letters are refused outright: nothing is sent and the cell is unchanged.
    QTest::newRow("letters") << "331" << QStringList{"abc"} << "away" << false << QString() << QString()
                             << QString();
    // Signed decimal (324: -10000..10000 with 3 decimals).
    QTest::newRow("signed") << "324" << QStringList{"-12,345"} << "return" << true << "-12,345" << QString()
                            << "-12,345";
    // Whole number (392: 1..7).
    QTest::newRow("integer") << "392" << QStringList{"5"} << "return" << true << "5" << QString() << "5";
    // 9 is above the range 1..7 of parameter 392, so it is refused just as out-of-range decimals
    // are.
    QTest::newRow("integer above the limit") << "392" << QStringList{"9"} << "away" << false << QString()
                                             << QString() << QString();
    // Choice list (311: Off, On).
    QTest::newRow("choice") << "311" << QStringList{"<down>"} << "none" << true << "On" << QString() << "On";
    // Choices plus a number (342: "Off" or 0..3600 with 1 decimal).
    QTest::newRow("choice or number, typed") << "342" << QStringList{"12,5"} << "return" << true << "12,5"
                                             << QString() << "12,5";
    // The editor also offers the "Off" choice, but a typed number beyond 3600 is still refused.
    QTest::newRow("choice or number, beyond the limit")
        << "342" << QStringList{"4000"} << "away" << false << QString() << QString() << QString();
    // Name of characters (14: 12 of the listed characters).
    QTest::newRow("text keeps listed characters") << "14" << QStringList{"Pump;7#x"} << "return" << true << ""
                                                  << "Pump7x" << "Pump7x";
    // Fourteen letters go into a twelve-character name, so only "ABCDEFGHIJKL" is kept. For text
    // parameters the sent value is an empty string and the name travels in the text field.
    QTest::newRow("text cut at its length") << "14" << QStringList{"ABCDEFGHIJKLMN"} << "return" << true << ""
                                            << "ABCDEFGHIJKL" << "ABCDEFGHIJKL";
}

void TstParameterEdit::keyEntry()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, input);
    QFETCH(QString, finish);
    QFETCH(bool, sent);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, cell);
    EditFixture f;
    Controller controller(f.page.get());
    // Column 4 is the column edited for this linked unit. The file-unit cases edit column 5
    // instead.
    const QModelIndex index = cellOf(f.model, menu, 4);
    QVERIFY(index.isValid());
    // The cell text from before the edit is kept so that a refused entry can be shown to leave the
    // cell untouched.
    const QString before = index.data().toString();

    // The menu number is printed on failure, because a null editor means the cell would not open.
    QWidget *editor = openEditor(f.view, index);
    QVERIFY2(editor, qPrintable(menu));
    // A combo only steps one entry down. Its row uses the finish "none" and still expects one
    // commit, so the change of choice commits by itself.
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        QTest::keyClick(combo, Qt::Key_Down);
    } else if (auto *special = qobject_cast<specialwidgets *>(editor)) {
        typeInto(special->edit(), input.first());
        if (finish == QLatin1String("return"))
            QTest::keyClick(special->edit(), Qt::Key_Return);
    } else {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        QVERIFY(edit);
        typeInto(edit, input.first());
        if (finish == QLatin1String("return"))
            QTest::keyClick(edit, Qt::Key_Return);
    }
    // A refused Return leaves the editor open, so clicking away also runs in that case. This lets
    // the check after settle() expect the editor to be gone in every row.
    if (finish == QLatin1String("away") || (!sent && finish == QLatin1String("return")))
        clickAway(f.view, f.model);

    // An accepted entry gives exactly one commit and a refused one gives none.
    QCOMPARE(controller.sent.size(), sent ? 1 : 0);
    if (sent) {
        const Sent &s = controller.sent.first();
        QCOMPARE(s.index, index);
        QCOMPARE(s.value, value);
        // QString compares null and empty strings as equal. Null-ness is therefore checked on its
        // own: numeric rows expect a null text, text rows a non-null one.
        QCOMPARE(s.text.isNull(), text.isNull());
        QCOMPARE(s.text, text);
        QCOMPARE(s.model, f.model);
        // Commits from this linked unit are marked direct. fileUnitNeverWritesToDrive expects the
        // opposite for a file unit.
        QVERIFY(s.direct);
        QCOMPARE(s.unit, f.info);
        QCOMPARE(index.data().toString(), cell);
    } else {
        QCOMPARE(index.data().toString(), before);
    }
    // settle() lets deferred work run. The editor must then be gone, and no late second commit may
    // appear.
    settle();
    QVERIFY(!f.view->indexWidget(index));
    QCOMPARE(controller.sent.size(), sent ? 1 : 0);
}

// Every page action commits an open editor before it acts; tree clicks take two steps.
void TstParameterEdit::pageActionsCommitFirst_data()
{
    // Each row names a page button clicked while an editor holds typed input. The "language" row
    // calls the translation slot instead of clicking.
    QTest::addColumn<QString>("action");
    QTest::newRow("Load from Drive") << "importButton";
    QTest::newRow("Load to Drive") << "exportButton";
    QTest::newRow("Compare") << "compareButton";
    QTest::newRow("Expand All") << "expandAllButton";
    QTest::newRow("New") << "newButton";
    QTest::newRow("language") << "language";
}

void TstParameterEdit::pageActionsCommitFirst()
{
    QFETCH(QString, action);
    EditFixture f;
    Controller controller(f.page.get(), false);
    // Both transfer signals log the same word, so the order check below works for import and
    // export alike.
    for (auto signal : {&Parameters::vxUISigImportBtnClicked, &Parameters::vxUISigExportBtnClicked})
        connect(f.page.get(), signal, &controller, [&] { controller.log << QStringLiteral("transfer"); });
    connect(f.page.get(), &Parameters::vxUISigComparePrmScreenShow, &controller,
            [&] { controller.log << QStringLiteral("compare"); });

    const QModelIndex index = cellOf(f.model, QStringLiteral("331"), 4);
    auto *edit = qobject_cast<QLineEdit *>(openEditor(f.view, index));
    QVERIFY(edit);
    typeInto(edit, QStringLiteral("20"));
    // Translation has no button here, so the slot is called with language index 1.
    if (action == QLatin1String("language"))
        f.page->onLangTranslation(1);
    else
        f.click(action);

    QCOMPARE(controller.sent.size(), 1);
    QCOMPARE(controller.sent.first().value, QStringLiteral("20"));
    // The controller's first log entry must be the commit, whatever the action is.
    QCOMPARE(controller.log.first(), QStringLiteral("commit"));
    // For transfers the log must hold exactly the commit followed by one transfer, never the
    // transfer first.
    if (action == QLatin1String("importButton") || action == QLatin1String("exportButton"))
        QCOMPARE(controller.log, QStringList({"commit", "transfer"}));
}

// An editor left open when the shown unit changes must commit once, and only to the unit it was
// opened on.
void TstParameterEdit::unitSwitchCommitsOnceToFirstUnit()
{
    EditFixture f;
    Controller controller(f.page.get(), false);
    const QStringList infoB =
        unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("RS232"), QStringLiteral("Pump 2"));
    // showUnit(infoB) leaves unit B shown, so the next line switches back to the first unit before
    // its cell is edited.
    TreeModel *b = f.showUnit(infoB);
    f.page->vxUISlotSetTreeView(f.info, f.model);

    const QModelIndex index = cellOf(f.model, QStringLiteral("331"), 4);
    // QPointer turns null when the editor is deleted, which is how the unit switch is seen to
    // close it.
    QPointer<QWidget> editor = openEditor(f.view, index);
    QVERIFY(editor);
    typeInto(qobject_cast<QLineEdit *>(editor.data()), QStringLiteral("20"));

    // The switch to B happens while "20" sits uncommitted in A's editor. The commit must name A's
    // model, record and index, not B's.
    f.page->vxUISlotSetTreeView(infoB, b);
    settle();
    QVERIFY(editor.isNull());
    QCOMPARE(controller.sent.size(), 1);
    const Sent &s = controller.sent.first();
    QCOMPARE(s.model, f.model);
    QCOMPARE(s.unit, f.info);
    QCOMPARE(s.index, index);
    QCOMPARE(s.value, QStringLiteral("20"));

    // Nothing is left to commit.
    f.page->commitOpenEditor();
    // Neither an explicit commit nor another switch may resend, because the editor is already
    // closed.
    f.page->vxUISlotSetTreeView(f.info, f.model);
    QCOMPARE(controller.sent.size(), 1);
}

// A unit with an empty interface is a file unit, and its edits must never be marked direct.
void TstParameterEdit::fileUnitNeverWritesToDrive()
{
    Fixture f;
    Controller controller(f.page.get(), false);
    const QStringList info =
        unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QString(), QStringLiteral("File unit"));
    TreeModel *model = f.showUnit(info);
    f.tabs->setCurrentIndex(1);
    // Send-directly is forced on here, yet the commit must still come out non-direct because the
    // unit has no drive link.
    f.page->setSendChangesDirectly(true);
    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    // Column 5 is the column edited for a file unit.
    auto *edit = qobject_cast<QLineEdit *>(openEditor(view, cellOf(model, QStringLiteral("331"), 5)));
    QVERIFY(edit);
    typeInto(edit, QStringLiteral("30"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(controller.sent.size(), 1);
    QVERIFY(!controller.sent.first().direct);
}

void TstParameterEdit::doubleClickElsewhereDropsValue()
{
    EditFixture f;
    Controller controller(f.page.get(), false);
    const QModelIndex first = cellOf(f.model, QStringLiteral("331"), 4);
    showCell(f.view, first);
    // The editor is opened through the page's double-click slot itself, and showCell first puts
    // the cell on screen.
    f.page->vxUISlotTmDoubleClicked(first);
    auto *edit = qobject_cast<QLineEdit *>(f.view->indexWidget(first));
    QVERIFY(edit);
    typeInto(edit, QStringLiteral("20"));
    // Opening a second editor while the first holds "20" drops that value, so nothing at all is
    // sent.
    QPointer<QWidget> next = openEditor(f.view, cellOf(f.model, QStringLiteral("332"), 4));
    QVERIFY(next);
    settle();
    QCOMPARE(controller.sent.size(), 0);
    // The controller clears the edited cell when a unit goes: nothing is sent later.
    typeInto(qobject_cast<QLineEdit *>(next.data()), QStringLiteral("30"));
    // This imitates the controller clearing the edited cell when a unit goes. The later commit
    // then closes the editor without sending.
    f.page->setEditCellKnown(false);
    f.page->commitOpenEditor();
    settle();
    QVERIFY(next.isNull());
    QCOMPARE(controller.sent.size(), 0);
    // A read-only cell opens nothing.
    QVERIFY(!openEditor(f.view, cellOf(f.model, QStringLiteral("331"), 3)));
}

void TstParameterEdit::compositeEditor_data()
{
    // Each row types into the three fields of the time or date editor. An empty sent column means
    // nothing may be sent.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("sent");   // empty: nothing sent
    // Time fields are joined with colons, so 7, 30 and 05 give "7:30:05". Empty fields count as
    // "00".
    QTest::newRow("time") << "151" << QStringList{"7", "30", "05"} << "7:30:05";
    QTest::newRow("time, empty fields count 00") << "151" << QStringList{"7", "", ""} << "7:00:00";
    QTest::newRow("time with tenths") << "394" << QStringList{"3", "15", "59.9"} << "3:15:59.9";
    QTest::newRow("date") << "152" << QStringList{"2018", "05", "21"} << "2018-05-21";
    // A year before 2000 is refused, and so is an empty day field.
    QTest::newRow("date, year before 2000") << "152" << QStringList{"1999", "05", "21"} << QString();
    QTest::newRow("date, empty day") << "152" << QStringList{"2018", "05", ""} << QString();
}

void TstParameterEdit::compositeEditor()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, fields);
    QFETCH(QString, sent);
    EditFixture f;
    Controller controller(f.page.get(), false);
    // LineEditsWidget holds three line edits, read back through field(0..2).
    auto *triple = qobject_cast<LineEditsWidget *>(openEditor(f.view, cellOf(f.model, menu, 4)));
    QVERIFY(triple);
    for (int n = 0; n < 3; ++n)
        typeInto(triple->field(n), fields.at(n));
    // Return is pressed in the first field, yet the whole composite value is committed.
    QTest::keyClick(triple->field(0), Qt::Key_Return);
    // A refused row gets one click away to close its editor, and no commit may follow.
    if (sent.isEmpty()) {
        // Return in a field its validator refuses does nothing; clicking away closes.
        clickAway(f.view, f.model);
        QCOMPARE(controller.sent.size(), 0);
        return;
    }
    QCOMPARE(controller.sent.size(), 1);
    QCOMPARE(controller.sent.first().value, sent);
}

void TstParameterEdit::specialWidgetRangeAndCombo()
{
    QStringList choices = {QStringLiteral("Off"), QStringLiteral("Trip")};
    // The two choices fill the combo, and the line edit starts empty.
    specialwidgets w(choices);
    QCOMPARE(w.combo()->count(), 2);
    QVERIFY(w.edit()->text().isEmpty());

    // A nonzero second argument gives the line edit a QDoubleValidator. Its bounds are parsed from
    // the comma-decimal strings, with four decimals as asserted.
    w.setLineEditRange({QStringLiteral("1,5"), QStringLiteral("10,25")}, 6);
    auto *decimal = qobject_cast<const QDoubleValidator *>(w.edit()->validator());
    QVERIFY(decimal);
    QCOMPARE(decimal->bottom(), 1.5);
    QCOMPARE(decimal->top(), 10.25);
    QCOMPARE(decimal->decimals(), 4);

    // With zero as the second argument the validator becomes a QIntValidator. "1,5" and "10,25"
    // are not integers, and both bounds come out 0.
    w.setLineEditRange({QStringLiteral("1,5"), QStringLiteral("10,25")}, 0);
    auto *integer = qobject_cast<const QIntValidator *>(w.edit()->validator());
    QVERIFY(integer);
    QCOMPARE(integer->bottom(), 0);
    QCOMPARE(integer->top(), 0);

    w.setLineEditRange({QStringLiteral("0"), QStringLiteral("99")}, 0);
    w.edit()->setText(QStringLiteral("7"));
    // updateCombo puts the line edit's text in front of the caller's list, changing it in place to
    // 7, Off, Trip. The combo then holds those three entries, "7" first.
    w.updateCombo(choices);
    QCOMPARE(choices, QStringList({"7", "Off", "Trip"}));
    QCOMPARE(w.combo()->count(), 3);
    QCOMPARE(w.combo()->itemText(0), QStringLiteral("7"));
}

QTEST_MAIN(TstParameterEdit)
#include "tst_parameteredit.moc"
