// The comparison dialog and its print: shading and spans of the tables, the
// identical row through language changes and resizes, keys, the report's
// rows and texts, and the print dialog's choices and failures.

#include "../reports/ReportTestUtil.h"
#include "../units/UnitsTestUtil.h"

#include "CompPrintGui.h"
#include "CompareParameters.h"
#include "ScriptedPrompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// The grey every shaded cell must have exactly; the cell also needs a brush of its own, since a
// cell with no brush would fail the first test.
const QColor kShade(240, 240, 240);

bool shaded(const QTableWidgetItem *item)
{
    // Both conditions are needed: a default item has no brush, and a brush of another colour is
    // not the shade.
    return item->background().style() != Qt::NoBrush && item->background().color() == kShade;
}

// Fills rows of ten cells "r<row>c<column>", placed in the given column order.
void fill(CompareParameters &dialog, int rows, const QList<int> &order)
{
    // Rows are sized before the cells go in; the order list says which columns get a cell and in
    // what order.
    dialog.SetResultRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c : order)
            dialog.SetResultItem(r, c, new QTableWidgetItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
    }
}

// The comparison table of a report: its rows after the three heading rows,
// each row's distinct cells joined by "|".
QStringList comparisonRows(const QString &html)
{
    // Takes the first table whose first row begins with "Comparison". Row 0 is that title row and
    // rows 1 to 3 are headings, so data starts at row 4.
    for (const auto &table : ReportTest::tables(html)) {
        if (table.isEmpty() || table.first().value(0) != QLatin1String("Comparison"))
            continue;
        QStringList rows;
        for (int r = 4; r < table.size(); ++r) {
            QStringList cells = table.at(r);
            // Spanned or empty cells repeat, and removeDuplicates keeps only the first copy. For
            // example, 12,Mode,a,"","","",b,"","","" becomes 12|Mode|a||b.
            cells.removeDuplicates();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // A sentinel that cannot match any expected list, so a missing table shows up in the failure
    // message.
    return {QStringLiteral("no comparison table")};
}

} // namespace

class TstCompareDialog : public QObject
{
    Q_OBJECT
private slots:
    void headerSpansAndShades();
    void resultCellsShadeSecondSide_data();
    void resultCellsShadeSecondSide();
    void identicalRowThroughLanguageAndResize();
    void keysAndModeSignals();
    void reportRows_data();
    void reportRows();
    void printDialogChoices_data();
    void printDialogChoices();
    void pdfOutcomes_data();
    void pdfOutcomes();
};

void TstCompareDialog::headerSpansAndShades()
{
    CompareParameters dialog;
    auto *header = dialog.findChild<QTableWidget *>(QStringLiteral("headerTable"));
    QVERIFY(header);
    QCOMPARE(header->rowCount(), 2);
    QCOMPARE(header->columnCount(), 10);
    // Columns 0 and 1 span both header rows; "Compare" spans columns 2 to 5 and "Compare With"
    // columns 6 to 9.
    QCOMPARE(header->rowSpan(0, 0), 2);
    QCOMPARE(header->rowSpan(0, 1), 2);
    QCOMPARE(header->columnSpan(0, 2), 4);
    QCOMPARE(header->columnSpan(0, 6), 4);
    QCOMPARE(header->item(0, 2)->text(), QStringLiteral("Compare"));
    QCOMPARE(header->item(0, 6)->text(), QStringLiteral("Compare With"));
    QString letters;
    for (int c = 2; c < 10; ++c) {
        letters += header->item(1, c)->text();
        // Only the second side's letters (columns 6 to 9) are shaded. No letter can be edited or
        // selected.
        QCOMPARE(shaded(header->item(1, c)), c >= 6);
        QVERIFY(!(header->item(1, c)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable)));
    }
    QCOMPARE(letters, QStringLiteral("ABCDABCD"));
    // The corner cell is shaded, while the "Compare" caption above the first side's letters is
    // not.
    QVERIFY(shaded(header->item(0, 0)));
    QVERIFY(!shaded(header->item(0, 2)));
}

void TstCompareDialog::resultCellsShadeSecondSide_data()
{
    QTest::addColumn<QList<int>>("order");
    // The interleaved order puts a first-side set before its second-side partner. Shading must
    // follow the column a cell lands in, not the order in which cells arrive.
    QTest::newRow("controller's order") << QList<int>{0, 1, 2, 6, 3, 7, 4, 8, 5, 9};
    QTest::newRow("column order") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A row filled only in columns 0, 1 and 6 to 9 still shades just its second-side cells.
    QTest::newRow("one-sided row: second side only") << QList<int>{0, 1, 6, 7, 8, 9};
}

void TstCompareDialog::resultCellsShadeSecondSide()
{
    QFETCH(QList<int>, order);
    CompareParameters dialog;
    fill(dialog, 3, order);
    QTableWidget *table = dialog.resultTable();
    QCOMPARE(table->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c : order) {
            QTableWidgetItem *item = table->item(r, c);
            QVERIFY(item);
            QCOMPARE(shaded(item), c >= 6);
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
            QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
        }
    }
}

void TstCompareDialog::identicalRowThroughLanguageAndResize()
{
    CompareParameters dialog;
    QTableWidget *table = dialog.resultTable();
    fill(dialog, 1, {0, 1, 2, 6, 3, 7, 4, 8, 5, 9});
    dialog.ShowFilesIdentical();
    QCOMPARE(table->rowCount(), 1);
    // The identical row spans all ten columns, is not shaded, and its text is kept in the print
    // object for the report.
    QCOMPARE(table->columnSpan(0, 0), 10);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Files are Identical"));
    QVERIFY(!shaded(table->item(0, 0)));
    QCOMPARE(dialog.printObject().fileidtext, QStringLiteral("Files are Identical"));

    // Translates the dialog's context with marked texts, so a retranslated string can be told
    // apart from the original.
    UnitsTest::MarkingTranslator translator({QStringLiteral("CompareParameters")});
    // Retranslation reaches both the identical row and the print object's copy of its text, as
    // well as the mode list's entries.
    dialog.onLangTranslation(1);
    QCOMPARE(table->item(0, 0)->text(), UnitsTest::marked(QStringLiteral("Files are Identical")));
    QCOMPARE(dialog.printObject().fileidtext, UnitsTest::marked(QStringLiteral("Files are Identical")));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("mode1Combo"))->itemText(3),
             UnitsTest::marked(QStringLiteral("Units on file")));

    // A result after the identical row: no span left, and a later language
    // change does not reach the row that is gone.
    fill(dialog, 2, {0, 1, 2, 6, 3, 7, 4, 8, 5, 9});
    // New results after the identical row remove its span. The next retranslation leaves every
    // filled cell with its own text.
    QCOMPARE(table->columnSpan(0, 0), 1);
    dialog.onLangTranslation(2);
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < 10; ++c)
            QCOMPARE(table->item(r, c)->text(), QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    // A cell put where the identical row was also ends it.
    dialog.ShowFilesIdentical();
    // Setting cell (0,0) after ShowFilesIdentical also ends the identical row, so the later
    // retranslation keeps "x".
    dialog.SetResultItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
    dialog.onLangTranslation(3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("x"));
}

void TstCompareDialog::keysAndModeSignals()
{
    CompareParameters dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy compare(&dialog, &CompareParameters::compareClicked);
    QSignalSpy mode1(&dialog, &CompareParameters::compareMC1IndexChanged);
    QSignalSpy mode2(&dialog, &CompareParameters::compareMC2IndexChanged);

    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    // Return and Enter each emit compareClicked once. Escape does not close the dialog.
    QCOMPARE(compare.count(), 2);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());

    dialog.findChild<QComboBox *>(QStringLiteral("mode2Combo"))->setCurrentIndex(3);
    // Changing the second mode emits only the second mode's signal, carrying the new index.
    QCOMPARE(mode2.count(), 1);
    QCOMPARE(mode2.first().first().toInt(), 3);
    QCOMPARE(mode1.count(), 0);
    QCOMPARE(dialog.Mode2Index(), 3);
    // With no units listed, the first unit index is -1.
    QCOMPARE(dialog.Unit1Index(), -1);

    dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    QVERIFY(!dialog.isVisible());
}

void TstCompareDialog::reportRows_data()
{
    QTest::addColumn<QStringList>("cells");   // ten ";"-separated cells per row
    QTest::addColumn<bool>("identical");
    QTest::addColumn<QStringList>("expected");
    // With no result there are no rows. With the identical result there is one row, holding its
    // text.
    QTest::newRow("no comparison yet") << QStringList() << false << QStringList();
    QTest::newRow("identical sets") << QStringList() << true << QStringList{QStringLiteral("Files are Identical")};
    // Markup in the cells reaches the report as literal text, and the rows keep their order.
    QTest::newRow("rows in order, markup shown as text")
        << QStringList{QStringLiteral("11;<i>Ramp</i> & co;1;<b>2;3;4;5;6;7;8"),
                       QStringLiteral("12;Mode;a;;;;b;;;")}
        << false
        << QStringList{QStringLiteral("11|<i>Ramp</i> & co|1|<b>2|3|4|5|6|7|8"), QStringLiteral("12|Mode|a||b")};
    // Only ShowFilesIdentical makes the identical row; a parameter with that text is an ordinary
    // row, and the row after it still appears.
    QTest::newRow("a parameter named like the identical row does not end the report")
        << QStringList{QStringLiteral("11;Files are Identical;1;;;;2;;;"), QStringLiteral("12;Next;3;;;;4;;;")}
        << false << QStringList{QStringLiteral("11|Files are Identical|1||2"), QStringLiteral("12|Next|3||4")};
}

void TstCompareDialog::reportRows()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, identical);
    QFETCH(QStringList, expected);
    CompareParameters dialog;
    dialog.SetResultRowCount(cells.size());
    for (int r = 0; r < cells.size(); ++r) {
        const QStringList row = cells.at(r).split(QLatin1Char(';'));
        for (int c = 0; c < 10; ++c)
            dialog.SetResultItem(r, c, new QTableWidgetItem(row.value(c)));
    }
    if (identical)
        dialog.ShowFilesIdentical();
    const QString html = dialog.printObject().ComparisonReportHtml(nullptr, dialog.comparisonModeInfo(),
                                                                    dialog.resultTable());
    QCOMPARE(comparisonRows(html), expected);
    // Every variant must close all the nested tables and the document.
    QVERIFY(html.endsWith(QLatin1String("</table></td></tr></table></body></html>")));
}

void TstCompareDialog::printDialogChoices_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("Return, printer") << false << int(Qt::Key_Return) << QList<int>{0};
    QTest::newRow("Enter, PDF") << true << int(Qt::Key_Enter) << QList<int>{1};
    QTest::newRow("Escape does nothing") << true << int(Qt::Key_Escape) << QList<int>{};
}

void TstCompareDialog::printDialogChoices()
{
    QFETCH(bool, pdf);
    QFETCH(int, key);
    QFETCH(QList<int>, emitted);
    CompareParameters dialog;
    CompPrintGui *print = dialog.printDialog();
    // The print dialog belongs to the comparison dialog, so it is reused and keeps its state
    // between prints.
    QCOMPARE(print->parent(), &dialog);
    print->findChild<QCheckBox *>(QStringLiteral("pdfBox"))->setChecked(pdf);
    print->show();
    QVERIFY(QTest::qWaitForWindowExposed(print));
    // Keep the comparison dialog from printing: only the choice matters here.
    disconnect(print, &CompPrintGui::vxUiComparisonPrint, &dialog, &CompareParameters::vxUiComparisonPrintint);
    QSignalSpy spy(print, &CompPrintGui::vxUiComparisonPrint);
    // Return with the PDF box clear emits 0, and Enter with it set emits 1. After a choice the
    // dialog closes. Escape emits nothing and leaves it open, which the next visibility check ties
    // to the empty list.
    QTest::keyClick(print, Qt::Key(key));
    QList<int> got;
    for (const auto &args : spy)
        got << args.first().toInt();
    QCOMPARE(got, emitted);
    QCOMPARE(print->isVisible(), emitted.isEmpty());
    // The choice is kept for the next print.
    QCOMPARE(print->findChild<QCheckBox *>(QStringLiteral("pdfBox"))->isChecked(), pdf);
}

void TstCompareDialog::pdfOutcomes_data()
{
    QTest::addColumn<QString>("answer");   // the file dialog's answer; "@" is the temporary folder
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("warned");
    QTest::newRow("file chosen, no suffix: used as typed") << QStringLiteral("@/report") << true << false;
    QTest::newRow("file dialog cancelled") << QString() << false << false;
    QTest::newRow("folder missing: warned") << QStringLiteral("@/missing/report.pdf") << false << true;
}

void TstCompareDialog::pdfOutcomes()
{
    QFETCH(QString, answer);
    QFETCH(bool, written);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    // "@" stands for this run's temporary folder, so the missing-folder case points into a folder
    // that surely has no "missing" subfolder.
    answer.replace(QLatin1Char('@'), dir.path());
    ScriptedPrompt prompt;
    prompt.enqueue(answer);
    CompareParameters dialog;
    dialog.ShowFilesIdentical();
    // 1 is the PDF choice, the value the print dialog emits for Enter with the PDF box set.
    dialog.vxUiComparisonPrintint(1);

    const QList<ScriptedPrompt::Call> calls = prompt.calls();
    QCOMPARE(calls.value(0).kind, QStringLiteral("save"));
    QCOMPARE(calls.value(0).title, QStringLiteral("Save pdf file"));
    // A second prompt, titled "Warning", comes only when the chosen folder does not exist.
    QCOMPARE(calls.size(), warned ? 2 : 1);
    if (warned)
        QCOMPARE(calls.at(1).title, QStringLiteral("Warning"));
    // The file is checked under the path exactly as typed, so a name without a suffix gets no
    // ".pdf" added.
    QCOMPARE(QFile::exists(answer), written);
    if (written)
        QVERIFY(ReportTest::pdfText(answer).contains(QLatin1String("FilesareIdentical")));
}

QTEST_MAIN(TstCompareDialog)
#include "tst_comparedialog.moc"
