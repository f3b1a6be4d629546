// The min/max cell editors: one commit rule for the legend, PEBB and
// favourites delegates, the editors each opens, what can be typed, and the
// whole-number rows of the favourites tree from a bundled description file.

#include "OscUnitDev.h"
#include "SpinBoxDelegate.h"

#include "../oscdev/OscDevTestUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Drives the three min/max delegates through the shared MinMaxDelegate interface on a small
// QStandardItemModel: one unit row and one child row, with min and max at columns that depend on
// the kind. commitText follows the order a view uses: open an editor, load it, set text, then call
// setModelData. The tests then read the cell, the vxUISigMinMaxChange emissions and lastCommitted.
// Data rows repeat each case for every kind. The whole-number cases load a description file,
// located under VELKOR_DATA_DIR at build time, through OscUnitDev.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");

enum Kind { Legend, Pebb, Favourite };

// The result is an owning pointer of the base type, so each test body handles the three delegates
// alike. Any kind other than Legend or Pebb gives a FavDelegate.
std::unique_ptr<MinMaxDelegate> makeDelegate(int kind)
{
    switch (kind) {
    case Legend:
        return std::make_unique<SpinBoxDelegate>();
    case Pebb:
        return std::make_unique<delegatePEBB>();
    default:
        return std::make_unique<FavDelegate>();
    }
}

// Min and max columns of each kind.
int minColumn(int kind) { return kind == Pebb ? 3 : 5; }

// One unit row whose child 0 has the given bounds; the legend edits signal
// rows, the other two every row, so all three edit the child.
struct Fixture
{
    // Seven columns hold both layouts: PEBB puts min and max at 3 and 4, the others at 5 and 6.
    QStandardItemModel model{0, 7};
    QModelIndex row;
    Fixture(int kind, const QString &min, const QString &max, const QString &name = QStringLiteral("Speed"))
    {
        auto *unit = new QStandardItem(QStringLiteral("unit"));
        model.appendRow(unit);
        QList<QStandardItem *> cells;
        for (int c = 0; c < 7; ++c)
            cells << new QStandardItem;
        // Column 2 holds the signal name, which wholeNumberRows uses to pick a row of the
        // description file.
        cells[2]->setText(name);
        cells[minColumn(kind)]->setText(min);
        cells[minColumn(kind) + 1]->setText(max);
        unit->appendRow(cells);
        // row is the child under the unit, not the unit row itself, because the legend delegate
        // edits only signal rows.
        row = model.index(0, 0, unit->index());
    }
    // sibling keeps the parent, so cell(c) is column c of the same child row.
    QModelIndex cell(int column) const { return row.sibling(row.row(), column); }
};

// Opens an editor on the cell, puts text into it (no validator in the way)
// and commits it.
void commitText(MinMaxDelegate *d, QAbstractItemModel *model, const QModelIndex &cell, const QString &text)
{
    // The editor is declared after parent, so it is destroyed first and leaves parent's child list
    // before parent deletes its children. The opposite order would delete it twice.
    QWidget parent;
    std::unique_ptr<QWidget> editor(d->createEditor(&parent, QStyleOptionViewItem(), cell));
    QVERIFY(editor);
    // setEditorData runs first, as in a view, then setText replaces the loaded text outright. That
    // lets text no key press could enter, such as "abc", reach setModelData.
    d->setEditorData(editor.get(), cell);
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(edit);
    edit->setText(text);
    d->setModelData(editor.get(), model, cell);
}

} // namespace

class TestMinMaxDelegates : public QObject
{
    Q_OBJECT
private slots:
    void commitRule_data();
    void commitRule();
    void emptyCommitKeepsValueAsNumber_data();
    void emptyCommitKeepsValueAsNumber();
    void typing_data();
    void typing();
    void legendEditors_data();
    void legendEditors();
    void wholeNumberRows_data();
    void wholeNumberRows();
};

void TestMinMaxDelegates::commitRule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editMax");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");   // after the commit, also the emitted text

    const char *names[] = {"legend", "pebb", "favourite"};
    for (int k : {Legend, Pebb, Favourite}) {
        // addRow formats like printf, so each name reads "<kind>: <case>" and stays unique across
        // the three kinds.
        const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s: %s", names[k], what); };
        // Each row gives the kind, the bound edited, the starting min and max, the typed text and
        // the text expected afterwards. A refused commit keeps the old text. For example, min 0
        // typed as 100 against max 100 leaves "0".
        row("min below max accepted") << k << false << "0" << "100" << "-5" << "-5";
        row("min equal to max refused") << k << false << "0" << "100" << "100" << "0";
        row("max below min refused") << k << true << "10" << "100" << "5" << "100";
        row("max just above min accepted") << k << true << "10" << "100" << "10.001" << "10.001";
        row("exponent read") << k << true << "0" << "100" << "1e3" << "1e3";
        // An empty other bound reads as 0. With min 4 and max empty, min -1 is below 0 and
        // accepted, while min 1 is not and the cell keeps 4.
        row("other bound empty reads 0, negative min") << k << false << "4" << "" << "-1" << "-1";
        row("other bound empty reads 0, positive min") << k << false << "4" << "" << "1" << "4";
        // "abc" as min reads as 0, so max 3 is above it and stored.
        row("other bound no number reads 0") << k << true << "abc" << "9" << "3" << "3";
        // Text that is no finite number: refused, not stored as typed.
        row("abc over negative min refused") << k << true << "-5" << "9" << "abc" << "9";
        row("lone minus refused") << k << false << "-10" << "9" << "-" << "-10";
        row("cut exponent refused") << k << true << "-10" << "9" << "1e" << "9";
        // 1e999 overflows a double to infinity, which is no finite number, so the cell keeps 9.
        row("overflow refused") << k << true << "-10" << "9" << "1e999" << "9";
        // The comma form is refused whatever the locale.
        row("decimal comma refused") << k << true << "-10" << "9" << "1,5" << "9";
    }
}

void TestMinMaxDelegates::commitRule()
{
    QFETCH(int, kind);
    QFETCH(bool, editMax);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, typed);
    QFETCH(QString, cell);

    auto d = makeDelegate(kind);
    Fixture f(kind, min, max);
    QSignalSpy spy(d.get(), &MinMaxDelegate::vxUISigMinMaxChange);
    const QModelIndex edited = f.cell(minColumn(kind) + (editMax ? 1 : 0));
    commitText(d.get(), &f.model, edited, typed);

    QCOMPARE(edited.data().toString(), cell);
    // Exactly one signal per commit, accepted or refused, and it carries the cell's text after the
    // commit: the restored text on a refusal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), cell);
    // lastCommitted is the edited cell, whichever bound it was.
    QCOMPARE(d->lastCommitted(), edited);
    // The other bound is never touched.
    QCOMPARE(f.cell(minColumn(kind) + (editMax ? 0 : 1)).data().toString(), editMax ? min : max);
}

void TestMinMaxDelegates::emptyCommitKeepsValueAsNumber_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("legend") << int(Legend);
    QTest::newRow("pebb") << int(Pebb);
    QTest::newRow("favourite") << int(Favourite);
}

void TestMinMaxDelegates::emptyCommitKeepsValueAsNumber()
{
    QFETCH(int, kind);
    auto d = makeDelegate(kind);
    Fixture f(kind, QStringLiteral("-2.5"), QStringLiteral("100"));
    QSignalSpy spy(d.get(), &MinMaxDelegate::vxUISigMinMaxChange);
    const QModelIndex edited = f.cell(minColumn(kind));
    commitText(d.get(), &f.model, edited, QString());
    // The cell set with the text "-2.5" is expected to hold the double -2.5 after an empty commit.
    QCOMPARE(edited.data(Qt::EditRole).userType(), int(QMetaType::Double));
    QCOMPARE(edited.data().toDouble(), -2.5);
    // Unlike a refused text, empty text emits nothing and leaves lastCommitted invalid.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!d->lastCommitted().isValid());
}

void TestMinMaxDelegates::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point and exponent") << "-1.5e3" << "-1.5e3";
    // German writes a decimal comma, yet the comma is dropped: "1,5" shows as "15".
    QTest::newRow("decimal comma cannot be typed") << "1,5" << "15";
    QTest::newRow("letters cannot be typed") << "x7" << "7";
}

void TestMinMaxDelegates::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    // Whatever the system locale says, the editor takes the form the
    // comparison reads.
    const QLocale before;
    // German becomes the default before the editor is built. If the editor followed the default
    // locale, it would then expect a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SpinBoxDelegate d;
    Fixture f(Legend, QStringLiteral("0"), QStringLiteral("100"));
    QWidget parent;
    // Column 6 is the max cell of a signal row for the legend layout.
    std::unique_ptr<QWidget> editor(d.createEditor(&parent, QStyleOptionViewItem(), f.cell(6)));
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(edit);
    QTest::keyClicks(edit, keys);
    // The default is restored before the comparison, because a failing QCOMPARE returns early and
    // would leave German set for later rows.
    QLocale::setDefault(before);
    QCOMPARE(edit->text(), shown);
}

void TestMinMaxDelegates::legendEditors_data()
{
    QTest::addColumn<bool>("unitRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editor");   // "edit", "label" or "none"
    QTest::newRow("signal min") << false << 5 << "edit";
    QTest::newRow("signal max") << false << 6 << "edit";
    QTest::newRow("signal name") << false << 2 << "label";
    QTest::newRow("signal mark") << false << 0 << "label";
    // A signal row's colour cell gets no editor, while a unit row's colour cell gets a label.
    QTest::newRow("signal colour") << false << 1 << "none";
    QTest::newRow("unit min") << true << 5 << "label";
    QTest::newRow("unit colour") << true << 1 << "label";
    // Column 7 exists in this 8-column model but is past the legend columns.
    QTest::newRow("past the columns") << false << 7 << "none";
}

void TestMinMaxDelegates::legendEditors()
{
    QFETCH(bool, unitRow);
    QFETCH(int, column);
    QFETCH(QString, editor);
    SpinBoxDelegate d;
    // Eight columns make column 7 a real cell, and the texts t0 to t7 give each label a known
    // value to compare.
    QStandardItemModel model(0, 8);
    auto *unit = new QStandardItem(QStringLiteral("unit"));
    model.appendRow(unit);
    QList<QStandardItem *> cells;
    for (int c = 0; c < 8; ++c)
        cells << new QStandardItem(QStringLiteral("t%1").arg(c));
    unit->appendRow(cells);
    // A unit row is a top-level index and a signal row is its child.
    const QModelIndex cell = unitRow ? model.index(0, column) : model.index(0, column, unit->index());

    QWidget parent;
    std::unique_ptr<QWidget> w(d.createEditor(&parent, QStyleOptionViewItem(), cell));
    // No widget counts as "none", a QLineEdit as "edit", and any other widget as "label".
    const QString made = !w ? "none" : qobject_cast<QLineEdit *>(w.get()) ? "edit" : "label";
    QCOMPARE(made, editor);
    if (editor != QLatin1String("label"))
        return;
    // A label shows the cell and commits it back unchanged, silently.
    QSignalSpy spy(&d, &MinMaxDelegate::vxUISigMinMaxChange);
    const QString before = cell.data().toString();
    d.setEditorData(w.get(), cell);
    QCOMPARE(qobject_cast<QLabel *>(w.get())->text(), before);
    // Committing from a label writes the same text back and must not emit vxUISigMinMaxChange.
    d.setModelData(w.get(), &model, cell);
    QCOMPARE(cell.data().toString(), before);
    QCOMPARE(spy.count(), 0);
}

void TestMinMaxDelegates::wholeNumberRows_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<int>("signal");   // row of the bundled file whose text names the row; -1 a made-up name
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");

    // With the table set, the row named after signal 15 takes whole numbers only, so 2.5 is
    // refused and the cell keeps 1.
    QTest::newRow("position 15, decimal kept at present value") << true << 15 << 0 << "2.5" << "1";
    // Signal 16's name in language 3 is matched as well, so the lookup is not tied to language 0.
    QTest::newRow("position 16 in another language") << true << 16 << 3 << "7.5" << "1";
    QTest::newRow("position 15, whole number written") << true << 15 << 0 << "7" << "7";
    // -3 is a whole number but falls below min 0, so the order rule restores 1.
    QTest::newRow("position 15, order broken restores") << true << 15 << 0 << "-3" << "1";
    QTest::newRow("other position takes decimals") << true << 3 << 0 << "2.5" << "2.5";
    // Without languageTexts, the same name takes decimals.
    QTest::newRow("no table yet takes decimals") << false << 15 << 0 << "2.5" << "2.5";
}

void TestMinMaxDelegates::wholeNumberRows()
{
    QFETCH(bool, withTable);
    QFETCH(int, signal);
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, cell);

    OscUnitDev device(OscDevTest::unitInfo(kSampleCsv, QStringLiteral("1"), QStringLiteral("RS232")), 1, 0);
    // The table is indexed by signal, then language, then a field list. Field 1 is the text placed
    // in the name column.
    const QVector<QVector<QStringList>> table = device.allLanguageTexts();
    // The bundled file lists 20 signals: the positions past it are skipped.
    QCOMPARE(table.size(), 20);
    // The name is read from the file, so the row always matches what the delegate will find.
    const QString name = table.at(signal).at(language).at(1);

    FavDelegate d;
    if (withTable)
        d.languageTexts = table;
    Fixture f(Favourite, QStringLiteral("0"), QStringLiteral("1"), name);
    QSignalSpy spy(&d, &MinMaxDelegate::vxUISigMinMaxChange);
    // Column 6 is the favourites max, edited against min 0.
    commitText(&d, &f.model, f.cell(6), typed);
    QCOMPARE(f.cell(6).data().toString(), cell);
    // One signal is emitted on every row, refused or accepted.
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestMinMaxDelegates)
#include "tst_minmaxdelegates.moc"
