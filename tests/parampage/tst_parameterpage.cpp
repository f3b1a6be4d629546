// The parameter page on the offscreen platform: New from the bundled
// description files, the page actions, user levels, the expand state and
// the drive buttons around recordings and transfers.

#include "PageFixture.h"

#include "FtpWindow.h"
#include "Parameters.h"
#include "TreeModel.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextCodec>
#include <QTreeView>

using namespace PageTest;

namespace {

// The "[SIZES]" rows of a description file as the size table must show them.
QList<QStringList> sizeRows(const QString &path)
{
    // Collects the size, Inom and Pnom fields of each line between "[SIZES]" and "[SIZES]END" and
    // sorts them as text. An unreadable file gives an empty list.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    QStringList rows;
    bool inside = false;
    for (const QString &line : lines) {
        // The end check runs before any row is taken, so the "[SIZES]END" line is never included.
        if (line.startsWith(QLatin1String("[SIZES]END")))
            break;
        // The row is taken before the header test, so the "[SIZES]" line itself is skipped. For
        // example, "1;X10;10;7,5KW" yields X10, 10, 7,5KW.
        if (inside)
            rows << line.section(QLatin1Char(';'), 1, 3);
        if (line.startsWith(QLatin1String("[SIZES]")))
            inside = true;
    }
    rows.sort();
    QList<QStringList> out;
    for (const QString &r : rows)
        out << r.split(QLatin1Char(';'));
    return out;
}

QStringList cellTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        for (int r = 0; r < table->rowCount(); ++r)
            texts << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Clicks the centre of the cell's rectangle in the viewport, as a user would.
void clickCell(QTableWidget *table, int row, int column)
{
    const QRect rect = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
}

// The caption style for an enabled action, and the grey style for a disabled one.
const QString activeStyle = QStringLiteral("color:#636363");
const QString greyStyle = QStringLiteral("color:darkgray");

} // namespace

// Cases for the whole page: New, the file and size tables, the view settings, the drive buttons,
// labels and dialog lifetime.
class TstParameterPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TreeModel *>(); }
    void newFromBundledFile_data();
    void newFromBundledFile();
    void invalidFileKeepsPreviousModel_data();
    void invalidFileKeepsPreviousModel();
    void fileTableLayout_data();
    void fileTableLayout();
    void pnomInWatts_data();
    void pnomInWatts();
    void cancelRestoresEnabledCaptions();
    void userLevelHidesRawColumnsAndFlaggedRows();
    void operationRowsHiddenUnlessTqx_data();
    void operationRowsHiddenUnlessTqx();
    void expandStateSurvivesUnitSwitch();
    void driveRequestsCarryModelAndRecord();
    void recordingEndFollowsShownUnit_data();
    void recordingEndFollowsShownUnit();
    void transferKeepsButtonsOff();
    void minMaxOfClickedCell();
    void unitNameIsPlainText();
    void retranslationKeepsShownUnit();
    void helpArrowFoldsBody();
    void dialogsDeletedOnce_data();
    void dialogsDeletedOnce();
};

// --- New ---

void TstParameterPage::newFromBundledFile_data()
{
    // sizeRow is the row of the size table that gets clicked, and the row must exist in that file.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sizeRow");
    QTest::newRow("VKC, Windows-1252") << "VKCV4.01.csv" << 2;
    QTest::newRow("VKP, UTF-8") << "VKPV4.02_UTF8.csv" << 4;
}

void TstParameterPage::newFromBundledFile()
{
    QFETCH(QString, file);
    QFETCH(int, sizeRow);
    Fixture f;
    QSignalSpy fileUnits(f.page.get(), &Parameters::vxUISigSendFileName);
    QSignalSpy models(f.page.get(), &Parameters::sendTreeModel);
    f.tabs->setCurrentIndex(0);

    // New switches to tab 1 and shows the file table in place of the tree. It disables New and the
    // parameter panel until the choice ends.
    f.click(QStringLiteral("newButton"));
    QCOMPARE(f.tabs->currentIndex(), 1);
    auto *files = f.widget<QTableWidget>(QStringLiteral("csvFileTable"));
    QVERIFY(files->isVisible());
    QVERIFY(!f.widget<QTreeView>(QStringLiteral("treeView"))->isVisible());
    QVERIFY(!f.page->isNewEnabled());
    QVERIFY(!f.page->isParameterPanelEnabled());

    const QStringList texts = cellTexts(files);
    // The bundled description files fill exactly one column of ten cells.
    QCOMPARE(texts.size(), 10);
    // File names are listed without ".csv", and the index found is turned back into a cell with %
    // 10 and / 10.
    const int at = texts.indexOf(QString(file).remove(QStringLiteral(".csv")));
    QVERIFY2(at >= 0, qPrintable(texts.join(QLatin1Char(','))));
    clickCell(files, at % 10, at / 10);
    f.click(QStringLiteral("csvOkButton"));

    auto *sizes = f.widget<QTableWidget>(QStringLiteral("sizeTable"));
    QVERIFY(sizes->isVisible());
    const QList<QStringList> expected = sizeRows(f.csvPath(file));
    QVERIFY(expected.size() > sizeRow);
    QCOMPARE(sizes->rowCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            QCOMPARE(sizes->item(r, c)->text(), expected.at(r).at(c));
    }
    // The size OK button stays disabled until a size row has been clicked.
    QVERIFY(!f.widget<QPushButton>(QStringLiteral("sizeOkButton"))->isEnabled());
    clickCell(sizes, sizeRow, 1);
    f.click(QStringLiteral("sizeOkButton"));

    QCOMPARE(fileUnits.count(), 1);
    const QList<QVariant> args = fileUnits.first();
    const QStringList &size = expected.at(sizeRow);
    // The version is the file name without its first three and last four characters.
    // "VKCV4.01.csv" gives "V4.01" and "VKPV4.02_UTF8.csv" gives "V4.02_UTF8".
    const QString version = file.mid(3, file.size() - 7);
    const QString caption = size.at(0) + QStringLiteral(" : ") + file;
    QCOMPARE(args.at(0).toString(), size.at(0));
    QCOMPARE(args.at(1).toString(), f.csvPath(file));
    QCOMPARE(args.at(2).toString(), size.at(1));
    QCOMPARE(args.at(3).toString(), size.at(2));   // bundled sizes are in watts already
    QCOMPARE(args.at(4).toString(), version);
    QCOMPARE(args.at(5).toString(), caption);

    TreeModel *model = args.at(6).value<TreeModel *>();
    QVERIFY(model);
    QCOMPARE(f.page->treeModel(), model);
    QCOMPARE(f.widget<QTreeView>(QStringLiteral("treeView"))->model(), model);
    QVERIFY(model->IsCsvValid());
    // The new model shows ten top-level menus, and exactly one model is announced.
    QCOMPARE(model->rowCount(QModelIndex()), 10);
    QCOMPARE(models.count(), 1);

    const QStringList &info = f.page->unitInfo();
    QCOMPARE(info.size(), 19);
    // Field 0 is "1" and field 3 stays empty for a unit made with New.
    QCOMPARE(info.at(0), QStringLiteral("1"));
    QCOMPARE(info.at(1), size.at(0));
    QVERIFY(info.at(3).isEmpty());
    QCOMPARE(info.at(8), f.csvPath(file));
    QCOMPARE(info.at(9), size.at(1));
    QCOMPARE(info.at(10), size.at(2));
    QCOMPARE(info.at(11), version);
    QCOMPARE(info.at(18), caption);
    QCOMPARE(f.widget<QLabel>(QStringLiteral("csvFileLabel"))->text(), caption);

    // A file unit: stored offline only, never read from a drive.
    QVERIFY(!f.page->isImportEnabled());
    QVERIFY(f.page->isExportEnabled());
    QVERIFY(f.page->isSaveEnabled());
    QVERIFY(f.page->isNewEnabled());
    auto *direct = f.widget<QCheckBox>(QStringLiteral("sendDirectlyBox"));
    QVERIFY(!direct->isEnabled());
    QVERIFY(!direct->isChecked());
    QVERIFY(f.widget<QTreeView>(QStringLiteral("treeView"))->isVisible());
    QVERIFY(!sizes->isVisible());
    QVERIFY(f.prompt.calls().isEmpty());
}

// sizeTableShown tells whether the broken file gets as far as the size table before it is refused.
void TstParameterPage::invalidFileKeepsPreviousModel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sizeTableShown");
    QTest::newRow("no sizes section") << "some;notes\nmore;notes\n" << false;
    QTest::newRow("size line without separator") << "[SIZES];Size\n1;A;1;750\nbroken\n[SIZES]END;;\n" << false;
    QTest::newRow("sizes but no parameter section")
        << "[SIZES];Size;Inom(A);Pnom(W)\n1;VKX-1;2,2;750\n[SIZES]END;;;\n" << true;
    QTest::newRow("parameter section cut short")
        << "[SIZES];Size;Inom(A);Pnom(W)\n1;VKX-1;2,2;750\n[SIZES]END;;;\n[PARAMETER SETS];;;\n"
           "h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h;h\n ;1;1;M;0;x\n[PARAMETER SETS]END;;;\n"
        << true;
}

void TstParameterPage::invalidFileKeepsPreviousModel()
{
    QFETCH(QString, text);
    QFETCH(bool, sizeTableShown);
    Fixture f;
    TreeModel *previous = f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"),
                                                QStringLiteral("Pump 1")));
    QVERIFY(previous);
    const QStringList previousInfo = f.page->unitInfo();
    // The broken file goes into the description folder so that it appears in the file table.
    writeText(f.csvDir() + QStringLiteral("/AAAbroken.csv"), text);
    QSignalSpy fileUnits(f.page.get(), &Parameters::vxUISigSendFileName);

    f.click(QStringLiteral("newButton"));
    auto *files = f.widget<QTableWidget>(QStringLiteral("csvFileTable"));
    const int at = cellTexts(files).indexOf(QStringLiteral("AAAbroken"));
    QVERIFY(at >= 0);
    clickCell(files, at % 10, at / 10);
    f.click(QStringLiteral("csvOkButton"));
    auto *sizes = f.widget<QTableWidget>(QStringLiteral("sizeTable"));
    QCOMPARE(sizes->isVisible(), sizeTableShown);
    if (sizeTableShown) {
        clickCell(sizes, 0, 0);
        f.click(QStringLiteral("sizeOkButton"));
    }

    // Exactly one prompt appears, the "invalid CSV file" error. The unit shown before, its caption
    // and its buttons all stay in place.
    QCOMPARE(f.prompt.calls().size(), 1);
    QCOMPARE(f.prompt.calls().first().title, QStringLiteral("Error"));
    QCOMPARE(f.prompt.calls().first().text, QStringLiteral("invalid CSV file"));
    QCOMPARE(fileUnits.count(), 0);
    QCOMPARE(f.page->treeModel(), previous);
    QCOMPARE(f.widget<QTreeView>(QStringLiteral("treeView"))->model(), previous);
    QCOMPARE(f.page->unitInfo(), previousInfo);
    QCOMPARE(f.widget<QLabel>(QStringLiteral("csvFileLabel"))->text(), QStringLiteral("Pump 1"));
    QVERIFY(f.page->isParameterPanelEnabled());
    QVERIFY(f.page->isImportEnabled());
    // The earlier unit is linked, so its send-directly box stays checked.
    QVERIFY(f.widget<QCheckBox>(QStringLiteral("sendDirectlyBox"))->isChecked());
    QVERIFY(f.widget<QTreeView>(QStringLiteral("treeView"))->isVisible());
    QVERIFY(!sizes->isVisible());
}

void TstParameterPage::fileTableLayout_data()
{
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<int>("columns");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("ten: one full column") << 10 << 1;
    QTest::newRow("eleven: a second column with fillers") << 11 << 2;
}

// Every description file is removed, then fileCount files named ABCV4.10, ABCV4.11 and so on are
// written. The table is checked to show them ten to a column.
void TstParameterPage::fileTableLayout()
{
    QFETCH(int, fileCount);
    QFETCH(int, columns);
    Fixture f;
    QDir csv(f.csvDir());
    for (const QString &name : csv.entryList(QDir::Files))
        QVERIFY(csv.remove(name));
    QStringList shown;
    for (int i = 0; i < fileCount; ++i) {
        const QString name = QStringLiteral("ABCV4.%1.CSV").arg(10 + i);
        writeText(csv.filePath(name), QStringLiteral("x;y\n"));
        shown << QStringLiteral("ABCV4.%1").arg(10 + i);
    }

    f.click(QStringLiteral("newButton"));
    auto *files = f.widget<QTableWidget>(QStringLiteral("csvFileTable"));
    QCOMPARE(files->columnCount(), columns);
    QStringList texts = cellTexts(files);
    // Cells past the last file are empty fillers. Eleven files make two columns and nine fillers.
    QCOMPARE(texts.size(), columns * 10);
    QCOMPARE(texts.count(QString()), columns * 10 - fileCount);
    texts.removeAll(QString());
    texts.sort();
    QCOMPARE(texts, shown);
    // No cell that holds a file name may be edited.
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY(!(files->item(i % 10, i / 10)->flags() & Qt::ItemIsEditable));

    if (fileCount == 11) {
        // An empty cell leads nowhere.
        clickCell(files, 5, 1);
        f.click(QStringLiteral("csvOkButton"));
        QVERIFY(files->isVisible());
        QVERIFY(!f.widget<QTableWidget>(QStringLiteral("sizeTable"))->isVisible());
        QVERIFY(f.prompt.calls().isEmpty());
    }
    // Cancel hides the file table and enables New again.
    f.click(QStringLiteral("csvCancelButton"));
    QVERIFY(!files->isVisible());
    QVERIFY(f.page->isNewEnabled());
}

void TstParameterPage::pnomInWatts_data()
{
    // watts is the expected numeric result. A non-empty "unchanged" means the input must come back
    // as it was.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("watts");
    QTest::addColumn<QString>("unchanged");
    // "KW" multiplies by 1000 and "MW" by 1000000, with a comma, a point, or for MW an underscore
    // as decimal mark. "1_5KW" parses as 0.
    QTest::newRow("1,5KW") << "1,5KW" << 1500.0 << QString();
    QTest::newRow("2.2KW") << "2.2KW" << 2200.0 << QString();
    QTest::newRow("55KW") << "55KW" << 55000.0 << QString();
    QTest::newRow("1_5MW") << "1_5MW" << 1500000.0 << QString();
    QTest::newRow("2,25MW") << "2,25MW" << 2250000.0 << QString();
    QTest::newRow("1_5KW is no number") << "1_5KW" << 0.0 << QString();
    // A value with no unit, or a lower-case unit, is returned untouched.
    QTest::newRow("750 stays") << "750" << 0.0 << "750";
    QTest::newRow("lower-case kw stays") << "1,5kw" << 0.0 << "1,5kw";
}

void TstParameterPage::pnomInWatts()
{
    QFETCH(QString, text);
    QFETCH(double, watts);
    QFETCH(QString, unchanged);
    const QString result = Parameters::pnomInWatts(text);
    if (!unchanged.isEmpty()) {
        QCOMPARE(result, unchanged);
        return;
    }
    bool ok = false;
    QCOMPARE(result.toDouble(&ok), watts);
    QVERIFY(ok);
}

// Cancel in the file table must bring back exactly the captions the shown file unit had before
// New.
void TstParameterPage::cancelRestoresEnabledCaptions()
{
    Fixture f;
    f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QString(), QStringLiteral("File unit")));
    QVERIFY(!f.page->isImportEnabled());
    QSignalSpy menu(f.page.get(), &Parameters::vxUISigEnableParamSettings);

    // New greys all seven captions, including Load from Drive.
    f.click(QStringLiteral("newButton"));
    const QStringList captions = {QStringLiteral("newLabel"), QStringLiteral("openLabel"),
                                  QStringLiteral("saveLabel"), QStringLiteral("printLabel"),
                                  QStringLiteral("exportLabel"), QStringLiteral("compareLabel"),
                                  QStringLiteral("importLabel")};
    for (const QString &c : captions)
        QCOMPARE(f.widget<QLabel>(c)->styleSheet(), greyStyle);
    const int before = menu.count();
    QVERIFY(before >= 1);

    // Cancel emits the settings signal once more. It restores the first six captions, while Load
    // from Drive and the send-directly box stay grey for a file unit.
    f.click(QStringLiteral("csvCancelButton"));
    QCOMPARE(menu.count(), before + 1);
    for (const QString &c : captions.mid(0, 6))
        QCOMPARE(f.widget<QLabel>(c)->styleSheet(), activeStyle);
    QCOMPARE(f.widget<QLabel>(QStringLiteral("importLabel"))->styleSheet(), greyStyle);
    QCOMPARE(f.widget<QCheckBox>(QStringLiteral("sendDirectlyBox"))->styleSheet(), greyStyle);
    QVERIFY(f.page->isParameterPanelEnabled());
    QVERIFY(f.widget<QTreeView>(QStringLiteral("treeView"))->isVisible());
}

// --- View ---

void TstParameterPage::userLevelHidesRawColumnsAndFlaggedRows()
{
    // At level 1, columns 8 to 11 and the Service row are hidden. Level 2 shows them with a width
    // of 70, and rows 0 to 5 never hide.
    Fixture f;
    TreeModel *model = f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("RS232"),
                                             QStringLiteral("Pump")));
    QVERIFY(model);
    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    // Menu "A" (Service) carries "Y" in field 14 of its line.
    const int service = 9;
    QCOMPARE(model->index(service, 0).data().toString(), QStringLiteral("A"));

    // Columns 0 to 7 and rows 0 to 5 are visible at both levels. Only the raw columns and the
    // flagged row change.
    auto expectLevel = [&](bool basic) {
        for (int c = 8; c < 12; ++c)
            QCOMPARE(view->isColumnHidden(c), basic);
        for (int c = 0; c < 8; ++c)
            QVERIFY(!view->isColumnHidden(c));
        QCOMPARE(view->isRowHidden(service, QModelIndex()), basic);
        for (int r = 0; r < 6; ++r)
            QVERIFY(!view->isRowHidden(r, QModelIndex()));
    };
    QCOMPARE(f.page->currentUserLevel(), 1);
    expectLevel(true);

    // setUserLevel alone changes nothing visible, and applyUserLevel is what updates the view.
    f.page->setUserLevel(2);
    f.page->applyUserLevel();
    expectLevel(false);
    for (int c = 8; c < 12; ++c)
        QCOMPARE(view->columnWidth(c), 70);

    f.page->setUserLevel(1);
    f.page->applyUserLevel();
    expectLevel(true);
}

void TstParameterPage::operationRowsHiddenUnlessTqx_data()
{
    // The device size decides whether the two operation rows are shown.
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("VKC size") << "VKC-0095" << true;
    QTest::newRow("TQX size") << "TQX-0095" << false;
}

void TstParameterPage::operationRowsHiddenUnlessTqx()
{
    QFETCH(QString, size);
    QFETCH(bool, hidden);
    Fixture f;
    TreeModel *model = f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("RS485"),
                                             QStringLiteral("Pump"), size));
    QVERIFY(model);
    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    // Rows 6 and 7: operation status (menu 7) and the trip log (menu 8).
    QCOMPARE(model->index(6, 0).data().toString(), QStringLiteral("7"));
    QCOMPARE(view->isRowHidden(6, QModelIndex()), hidden);
    QCOMPARE(view->isRowHidden(7, QModelIndex()), hidden);
    QVERIFY(!view->isRowHidden(5, QModelIndex()));
    QVERIFY(!view->isRowHidden(8, QModelIndex()));
}

// Each model keeps its own expand-all flag and its own list of rows that differ from it. The
// button caption follows the shown model.
void TstParameterPage::expandStateSurvivesUnitSwitch()
{
    Fixture f;
    const QString csv = f.csvPath(QStringLiteral("VKCV4.01.csv"));
    const QStringList infoA = unitRecord(csv, QStringLiteral("TCPIP"), QStringLiteral("A"));
    const QStringList infoB = unitRecord(csv, QStringLiteral("TCPIP"), QStringLiteral("B"));
    TreeModel *a = f.showUnit(infoA);
    TreeModel *b = f.showUnit(infoB);
    QVERIFY(a && b);
    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    auto *expandAll = f.widget<QPushButton>(QStringLiteral("expandAllButton"));

    f.page->vxUISlotSetTreeView(infoA, a);
    QCOMPARE(expandAll->text(), QStringLiteral("Expand All"));
    f.click(QStringLiteral("expandAllButton"));
    QCOMPARE(expandAll->text(), QStringLiteral("Collapse All"));
    QVERIFY(a->ExpandCollapseFlag());
    f.click(QStringLiteral("expandAllButton"));
    QVERIFY(!a->ExpandCollapseFlag());
    // After Collapse All, expanding rows 0 and 2 records two exceptions in A's list.
    QVERIFY(!view->isExpanded(a->index(0, 0)));
    view->expand(a->index(0, 0));
    view->expand(a->index(2, 0));
    QCOMPARE(a->ExpandedCollapsedList(0).size(), 2);

    f.page->vxUISlotSetTreeView(infoB, b);
    QCOMPARE(view->model(), b);
    f.click(QStringLiteral("expandAllButton"));
    // In B, Expand All followed by collapsing row 1 leaves one exception.
    view->collapse(b->index(1, 0));
    QCOMPARE(b->ExpandedCollapsedList(0).size(), 1);

    // Switching back restores A's state: rows 0 and 2 expanded, the rest collapsed, and the
    // caption is "Expand All".
    f.page->vxUISlotSetTreeView(infoA, a);
    QCOMPARE(expandAll->text(), QStringLiteral("Expand All"));
    QVERIFY(view->isExpanded(a->index(0, 0)));
    QVERIFY(view->isExpanded(a->index(2, 0)));
    QVERIFY(!view->isExpanded(a->index(1, 0)));
    QVERIFY(!view->isExpanded(a->index(3, 0)));
    QCOMPARE(a->ExpandedCollapsedList(0).size(), 2);

    f.page->vxUISlotSetTreeView(infoB, b);
    QCOMPARE(expandAll->text(), QStringLiteral("Collapse All"));
    QVERIFY(!view->isExpanded(b->index(1, 0)));
    QVERIFY(view->isExpanded(b->index(0, 0)));
    QVERIFY(view->isExpanded(b->index(2, 0)));

    // Collapse All empties the exceptions again.
    f.click(QStringLiteral("expandAllButton"));
    QVERIFY(b->ExpandedCollapsedList(0).isEmpty());
    QVERIFY(!view->isExpanded(b->index(0, 0)));
}

// --- Drive buttons ---

void TstParameterPage::driveRequestsCarryModelAndRecord()
{
    Fixture f;
    QSignalSpy imports(f.page.get(), &Parameters::vxUISigImportBtnClicked);
    QSignalSpy exports(f.page.get(), &Parameters::vxUISigExportBtnClicked);
    QSignalSpy compares(f.page.get(), &Parameters::vxUISigComparePrmScreenShow);

    // No unit shown: the File menu's direct calls do nothing.
    f.page->vxUISlotImportBtnClicked();
    f.page->vxUISlotExportBtnClicked();
    QCOMPARE(imports.count() + exports.count(), 0);

    const QStringList info = unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("RS232"),
                                        QStringLiteral("Pump"));
    TreeModel *model = f.showUnit(info);
    f.tabs->setCurrentIndex(0);
    // Import and export each emit the shown model and its record, and both switch back to tab 1.
    f.click(QStringLiteral("importButton"));
    QCOMPARE(imports.count(), 1);
    QCOMPARE(imports.first().at(0).value<TreeModel *>(), model);
    QCOMPARE(imports.first().at(1).toStringList(), info);
    QCOMPARE(f.tabs->currentIndex(), 1);

    f.tabs->setCurrentIndex(0);
    f.click(QStringLiteral("exportButton"));
    QCOMPARE(exports.count(), 1);
    QCOMPARE(exports.first().at(0).value<TreeModel *>(), model);
    QCOMPARE(exports.first().at(1).toStringList(), info);
    QCOMPARE(f.tabs->currentIndex(), 1);

    f.click(QStringLiteral("compareButton"));
    QCOMPARE(compares.count(), 1);
}

void TstParameterPage::recordingEndFollowsShownUnit_data()
{
    // importAfter tells whether Load from Drive comes back when the recording ends.
    QTest::addColumn<QString>("interface");
    QTest::addColumn<bool>("importAfter");
    QTest::newRow("linked unit") << "TCPIP" << true;
    QTest::newRow("file unit") << QString() << false;
}

void TstParameterPage::recordingEndFollowsShownUnit()
{
    QFETCH(QString, interface);
    QFETCH(bool, importAfter);
    Fixture f;
    const QString csv = f.csvPath(QStringLiteral("VKCV4.01.csv"));
    TreeModel *linked = f.showUnit(unitRecord(csv, QStringLiteral("TCPIP"), QStringLiteral("Linked")));
    const QStringList info = unitRecord(csv, interface, QStringLiteral("Shown"));
    TreeModel *shown = f.showUnit(info);
    QSignalSpy menu(f.page.get(), &Parameters::vxUISigEnableParamSettings);
    QSignalSpy imports(f.page.get(), &Parameters::vxUISigImportBtnClicked);

    // The start of a recording disables import and export and greys their captions.
    f.page->vxUISlotDisableImpExpWid(true);
    QVERIFY(!f.page->isImportEnabled());
    QVERIFY(!f.page->isExportEnabled());
    QCOMPARE(f.widget<QLabel>(QStringLiteral("importLabel"))->styleSheet(), greyStyle);
    // Selecting a unit during the recording does not bring the buttons back.
    f.page->vxUISlotSetTreeView(unitRecord(csv, QStringLiteral("TCPIP"), QStringLiteral("Linked")), linked);
    QVERIFY(!f.page->isImportEnabled());
    f.page->vxUISlotSetTreeView(info, shown);

    // At the end of the recording, export returns for any unit, but import only for a linked one.
    // The direct slot call follows the same rule.
    f.page->vxUISlotDisableImpExpWid(false);
    QVERIFY(menu.count() >= 2);
    QCOMPARE(f.page->isImportEnabled(), importAfter);
    QVERIFY(f.page->isExportEnabled());
    QCOMPARE(f.widget<QLabel>(QStringLiteral("importLabel"))->styleSheet(), importAfter ? activeStyle : greyStyle);

    // The File menu's Load from Drive reaches the slot directly.
    f.page->vxUISlotImportBtnClicked();
    QCOMPARE(imports.count(), importAfter ? 1 : 0);
}

void TstParameterPage::transferKeepsButtonsOff()
{
    Fixture f;
    f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("RS485"), QStringLiteral("P")));
    QSignalSpy imports(f.page.get(), &Parameters::vxUISigImportBtnClicked);
    QSignalSpy exports(f.page.get(), &Parameters::vxUISigExportBtnClicked);

    // A running transfer disables import, export, Save, New and Open, but not Print. Direct slot
    // calls are ignored, and New opens no file table.
    f.page->setTransferRunning(true);
    QVERIFY(!f.page->isImportEnabled());
    QVERIFY(!f.page->isExportEnabled());
    QVERIFY(!f.page->isSaveEnabled());
    QVERIFY(!f.page->isNewEnabled());
    QVERIFY(!f.page->isOpenEnabled());
    QVERIFY(f.page->isPrintEnabled());
    f.page->vxUISlotImportBtnClicked();
    f.page->vxUISlotExportBtnClicked();
    f.page->vxUISlotNewBtnClicked();
    QCOMPARE(imports.count() + exports.count(), 0);
    QVERIFY(!f.widget<QTableWidget>(QStringLiteral("csvFileTable"))->isVisible());
    // The recording ends meanwhile: the transfer still holds the buttons.
    f.page->vxUISlotDisableImpExpWid(false);
    QVERIFY(!f.page->isImportEnabled());

    f.page->setTransferRunning(false);
    QVERIFY(f.page->isImportEnabled());
    QVERIFY(f.page->isExportEnabled());
    QVERIFY(f.page->isSaveEnabled());
    QVERIFY(f.page->isNewEnabled());
    QVERIFY(f.page->isOpenEnabled());
}

// --- Help panel, labels, translation ---

void TstParameterPage::minMaxOfClickedCell()
{
    Fixture f;
    TreeModel *model = f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"),
                                             QStringLiteral("P")));
    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    auto *minLabel = f.widget<QLabel>(QStringLiteral("minLabel"));
    auto *maxLabel = f.widget<QLabel>(QStringLiteral("maxLabel"));
    // Menu 1 is Setup; its first parameter has limits in fields 6 and 7.
    view->expand(model->index(0, 0));
    QModelIndex param = model->index(0, 4, model->index(0, 0));
    TreeItem *item = model->getItem(param);
    QVERIFY(!item->field(6).isEmpty());

    // The cell is scrolled into view first so that its visual rectangle lies inside the viewport
    // before the click.
    auto clickAt = [&](const QModelIndex &index) {
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };
    clickAt(param);
    QCOMPARE(minLabel->text(), QStringLiteral("Min ") + item->field(6));
    QCOMPARE(maxLabel->text(), QStringLiteral("Max ") + item->field(7));

    // A click on a column other than 4 clears the limits, leaving only "Min " and "Max ".
    clickAt(param.sibling(param.row(), 1));
    QCOMPARE(minLabel->text(), QStringLiteral("Min "));
    QCOMPARE(maxLabel->text(), QStringLiteral("Max "));
}

// Markup in a unit name is shown as literal text, and the tooltip carries it escaped.
void TstParameterPage::unitNameIsPlainText()
{
    Fixture f;
    const QString name = QStringLiteral("<b>Pump</b> & <img src=x>");
    f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"), name));
    auto *label = f.widget<QLabel>(QStringLiteral("csvFileLabel"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), name);
    QVERIFY(!label->toolTip().contains(QLatin1String("<b>")));
    QVERIFY(!label->toolTip().contains(QLatin1String("<img")));
    QVERIFY(label->toolTip().contains(QLatin1String("&lt;b&gt;Pump&lt;/b&gt; &amp; &lt;img")));
}

void TstParameterPage::retranslationKeepsShownUnit()
{
    Fixture f;
    auto *label = f.widget<QLabel>(QStringLiteral("csvFileLabel"));
    // With no unit shown, retranslation resets the label to "No Unit", even after it was set to
    // something else.
    QCOMPARE(label->text(), QStringLiteral("No Unit"));
    f.page->setCsvFileLabel(QStringLiteral("stale"));
    f.page->onLangTranslation(3);
    QCOMPARE(label->text(), QStringLiteral("No Unit"));

    f.showUnit(unitRecord(f.csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"), QStringLiteral("P7")));
    // With a unit shown, retranslation keeps its name. The upgrade link keeps "Ftp" as its target.
    f.page->onLangTranslation(3);
    QCOMPARE(label->text(), QStringLiteral("P7"));
    QVERIFY(f.widget<QLabel>(QStringLiteral("upgradeCsvLink"))->text().contains(QLatin1String("href=\"Ftp\"")));
}

void TstParameterPage::helpArrowFoldsBody()
{
    Fixture f;
    f.tabs->setCurrentIndex(1);
    auto *body = f.widget(QStringLiteral("helpBody"));
    QVERIFY(body->isVisible());
    // The toggle button hides and shows only the help body, and the header stays visible.
    f.click(QStringLiteral("helpToggleButton"));
    QVERIFY(!body->isVisible());
    QVERIFY(f.widget(QStringLiteral("helpHeader"))->isVisible());
    f.click(QStringLiteral("helpToggleButton"));
    QVERIFY(body->isVisible());
}

void TstParameterPage::dialogsDeletedOnce_data()
{
    // controllerFirst deletes the print and download dialogs before the page goes. The page must
    // not delete them a second time.
    QTest::addColumn<bool>("controllerFirst");
    QTest::newRow("page goes first") << false;
    QTest::newRow("controller deleted its dialogs first") << true;
}

void TstParameterPage::dialogsDeletedOnce()
{
    QFETCH(bool, controllerFirst);
    Fixture f;
    // The print dialog's parent is the tab widget, and the page is only handed the pointer to it.
    QPointer<QDialog> print = new QDialog(f.tabs.get());
    f.page->setPrintDialog(print);
    QPointer<FtpWindow> download = f.tabs->findChild<FtpWindow *>();
    QVERIFY(download);
    QSignalSpy foreground(f.page.get(), &Parameters::bringAppToForeGround);
    // The page passes the download window's foreground request on as its own signal.
    emit download->bringAppToForeGround();
    QCOMPARE(foreground.count(), 1);
    // The "Upgrade CSV" link shows the download dialog.
    emit f.widget<QLabel>(QStringLiteral("upgradeCsvLink"))->linkActivated(QStringLiteral("Ftp"));
    QVERIFY(download->isVisible());
    download->hide();
    if (controllerFirst) {
        delete print.data();
        delete download.data();
    }
    // After the page is destroyed, both QPointers must be null, whether the page deleted the
    // dialogs or they were already gone.
    f.page.reset();
    QVERIFY(print.isNull());
    QVERIFY(download.isNull());
}

QTEST_MAIN(TstParameterPage)
#include "tst_parameterpage.moc"
