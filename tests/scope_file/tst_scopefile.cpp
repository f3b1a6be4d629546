// A recording loaded on the oscilloscope page: Load, cancel, reload, a failed
// load and clearing; the file legend and its Y-Axis list; selecting,
// deselecting and colouring file signals; lanes named and drawn as the live
// lanes are; re-labelling; the details dialog saving a comment.
#include "DrawnAt.h"
#include "EditFavorites.h"
#include "Loadparameters.h"
#include "OscUnitTreeFrame.h"
#include "OscilloscopeWidget.h"
#include "OscDevTestUtil.h"
#include "PlotAdapter.h"
#include "SaveData.h"
#include "ScriptedPrompt.h"
#include "VXButton.h"
#include "ValueFetch.h"
#include "VxClock.h"
#include "VxDataPaths.h"
#include "OscilloscopeForm.h"
#include "OscUnitDev.h"
#include "PebbView.h"
#include "TreeView.h"
#include "../scope_pebb/PebbRecordingFixture.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "qcustomplot.h"

#include <memory>

namespace {

// One signal line with its unit text, kind (field 6) and mask (field 7).
QByteArray signalLine(int reg, const QString &name, const QString &unit, const QString &kind, const QString &mask)
{
    // The chained arg calls fill the lowest remaining placeholder first: reg fills %1, reg % 100
    // fills %2 after the literal 7, then name, unit, kind and mask fill %3 to %6. The name fills
    // every %3, so both language lines repeat it. Example: signalLine(31006, "Bits", "", "N", "7")
    // gives "31006;76;Bits;;0;100;N;7;1;0;U;", then "*English;Bits" and "*Deutsch;Bits DE"; the
    // Deutsch text is what a language change shows.
    return QStringLiteral("%1;7%2;%3;%4;0;100;%5;%6;1;0;U;\n*English;%3\n*Deutsch;%3 DE\n")
        .arg(reg).arg(reg % 100).arg(name, unit, kind, mask).toUtf8();
}

// "a.csv": A0..A4 analog (A0 in W), Bits (mask 7), Fault (trip, mask 3),
// Word5 (mask 5), Word255 (mask 255).
QByteArray descriptionA()
{
    // Rows are appended in register order 31001 to 31009, so a unit on this file has these legend
    // rows: A0..A4 at 0-4, Bits at 5, Fault at 6, Word5 at 7 and Word255 at 8. The tests click by
    // these row numbers.
    QByteArray rows;
    rows += signalLine(31001, "A0", "W", "N", "N");
    for (int i = 1; i < 5; ++i)
        rows += signalLine(31001 + i, QStringLiteral("A%1").arg(i), "V", "N", "N");
    rows += signalLine(31006, "Bits", "", "N", "7") + signalLine(31007, "Fault", "", "Y", "3")
            + signalLine(31008, "Word5", "", "N", "5") + signalLine(31009, "Word255", "", "N", "255");
    // The number after 31001 in the block line is 9 here and 4 in descriptionB, the count of rows
    // each appends.
    return OscDevTest::tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;9;\n" + rows
           + "[RECORD VALUES]END;;;\n";
}

// "b.csv": Speed, Torque, Temp analog, Flags digital (mask 1).
QByteArray descriptionB()
{
    // Registers 31001 to 31004 again, so Speed, Torque, Temp and Flags are legend rows 0-3 of this
    // unit. Only the first three are analog, which is why a Y-Axis list built from this unit has
    // three entries.
    return OscDevTest::tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;4;\n"
           + signalLine(31001, "Speed", "Hz", "N", "N") + signalLine(31002, "Torque", "Nm", "N", "N")
           + signalLine(31003, "Temp", "C", "N", "N") + signalLine(31004, "Flags", "", "N", "1")
           + "[RECORD VALUES]END;;;\n";
}

// Formats a time ms after 10:00 as a 12-hour clock, a comma and the unpadded milliseconds.
// clockText(1500) gives "10:00:01 AM,500" and clockText(0) gives "10:00:00 AM,0". Offsets used
// here stay far below a day, so addMSecs never wraps past midnight.
QByteArray clockText(int ms)
{
    const QTime t = QTime(10, 0).addMSecs(ms);
    return (t.toString("h:mm:ss AP") + "," + QString::number(t.msec())).toUtf8();
}

QString bitText(quint16 word, quint16 mask)
{
    // The word goes in high byte first: 0x00A4 becomes {0x00, 0xA4}. Expected cell texts are built
    // with this same call rather than written by hand, so they match whatever Value_Fetch makes of
    // the bytes under mask.
    const uchar bytes[2] = {uchar(word >> 8), uchar(word & 0xFF)};
    return Value_Fetch::wordsToText(bytes, 2, mask);
}

// Two units on a.csv then b.csv (the legend's last unit is b), 30 samples
// 1 s apart; unit a's words step through words.
QByteArray twoUnitFile(const QVector<quint16> &words = {0x0000, 0x0005, 0x00A4, 0x0001})
{
    // The header holds the date, one line per unit naming its description file, and one
    // column-header line per unit. The legend shows "Drive A" as the unit name and the print table
    // ends its rows with the field after it, 2.05.
    QByteArray f = "5/21/2018\n1;S22;Drive A;2.05;a.csv;\n2;S23;Drive B;3.10;b.csv;\n"
                   "Time ;Unit 1;A0;A1;A2;A3;A4;Bits;Fault;Word5;Word255;\nTime ;Unit 2;Speed;Torque;Temp;Flags;\n";
    // Each iteration writes one row per unit at the same time stamp, i seconds in. Unit 1 gets A0
    // = 1500 + i, A1 = i, A2..A4 fixed at 2, 3, 4, word w through masks 7, 5 and 255, and Fault
    // "F:" + i % 3. Unit 2 gets Speed = 10 i (0..290) and Flags alternating with i % 2.
    for (int i = 0; i < 30; ++i) {
        // Words cycle by sample index. With the default four words, samples 2, 6, 10 ... carry
        // 0x00A4 and sample 29 carries 0x0005, the word the legend shows for Bits after loading.
        const quint16 w = words.at(i % words.size());
        f += clockText(i * 1000) + ";1;" + QByteArray::number(1500 + i) + ";" + QByteArray::number(i) + ";2;3;4;"
             + bitText(w, 7).toUtf8() + ";F:" + QByteArray::number(i % 3) + ";" + bitText(w, 5).toUtf8() + ";"
             + bitText(w, 255).toUtf8() + ";\n";
        f += clockText(i * 1000) + ";2;" + QByteArray::number(i * 10) + ";5;6;" + bitText(i % 2, 1).toUtf8() + ";\n";
    }
    // No newline follows "first", so the stored comment is exactly that text. The details test
    // checks that the file ends with the new comment after the same marker.
    return f + "[COMMENT]\nfirst";
}

// Reads a graph's values in the key order of its data container, one per point, so entry i is
// sample i when keys rise with time.
QVector<double> graphValues(QCPGraph *g)
{
    QVector<double> v;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        v << it->value;
    return v;
}

} // namespace

// Each private slot is one test. init and cleanup run around every one, so each starts from a new
// temporary data directory, a fixed clock and a newly built page with no file loaded.
class TstScopeFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadCancelReloadClear();
    void failedLoadReturnsToTheLiveView();
    void pebbFlagFromTheExactExtension_data();
    void pebbFlagFromTheExactExtension();
    void legendAndYAxis();
    void comboKeepsItsPlace_data();
    void comboKeepsItsPlace();
    void analogSelection();
    void digitalSelection();
    void colourChange();
    void selectedOnlyHidesADeselectedRow();
    void lanesAsTheLiveLanes_data();
    void lanesAsTheLiveLanes();
    void languageRelabels();
    void detailsSaveTheCommentAfterALanguageChange();
    void favouriteSetOnALoadedRecording();
    void rangeEditRedrawsTheCurve();
    void readOuts();
    void unitJoiningOrLeavingClearsTheFile();
    void printTableCarriesTheFileVersion();
    void liveRecordingLoadedBack();
    void pebbRecordingFillsTheFileView();
    void filePebbViewEmptied_data();
    void filePebbViewEmptied();
    void filePebbSignalsAfterLiveGraphs();

private:
    // The fixture's PEBB recording loaded with the "Pebb View" box ticked.
    bool loadPebb();
    // A click in column of row of the file PEBB view's tree pebb.
    void clickPebb(int pebb, int row, int column = 1);
    // Writes content under name in the temporary directory, queues that path for the open dialog
    // and presses Load. Returns false without touching the page if the write fails; otherwise
    // returns the page's fileLoaded flag.
    bool loadFile(const QByteArray &content, const QString &name = "rec.rec");
    // Legend index: s < 0 picks unit row u, otherwise signal row s under unit u. Going by what the
    // tests read, column 1 holds the colour swatch, 2 the name, 3 the value, 4 the unit, and 5 and
    // 6 the min and max. Example: cell(1, 3) is the name of the second unit's Flags.
    QModelIndex cell(int u, int s, int column = 2) const;
    // Calls the page's click slot with the cell directly. The tests click column 2 to select or
    // deselect a signal or to fold a unit row, and column 1 to recolour it.
    void click(int u, int s, int column = 2) { page->vxUISlotFileViewClicked(cell(u, s, column)); }
    QCustomPlot *analog() const { return page->mpAnalogPlot; }
    QCustomPlot *digital() const { return page->mpDigitalPlot; }

    // Destruction runs in reverse declaration order: page, frame, prompt, dir. cleanup also resets
    // them explicitly, page before frame, because the page is built on frame.get().
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<OscUnitTreeFrame> frame;
    std::unique_ptr<OscilloscopeWidget> page;
};

void TstScopeFile::init()
{
    // The new QTemporaryDir replaces the previous test's, which deletes that one. VxDataPaths then
    // points at it, so a.csv and b.csv written to csv_file are the descriptions recordings name.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath("csv_file"));
    VxDataPaths::setBaseDir(dir->path());
    QVERIFY(!OscDevTest::write(QDir(dir->filePath("csv_file")), "a.csv", descriptionA()).isEmpty());
    QVERIFY(!OscDevTest::write(QDir(dir->filePath("csv_file")), "b.csv", descriptionB()).isEmpty());
    // A fixed clock gives every test the same current time. liveRecordingLoadedBack swaps in a
    // stepping one.
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 10), QTime(9, 0)); });
    prompt = std::make_unique<ScriptedPrompt>();
    frame = std::make_unique<OscUnitTreeFrame>();
    // The page keeps a pointer to frame, so frame must outlive it.
    page.reset(new OscilloscopeWidget(nullptr, frame.get()));
    // Builds the tool box, header, analog, digital and overview plots and the legends that the
    // tests reach through page. The legends come last, after the plots.
    page->vxOscCreateGraphToolBox();
    page->vxOscCreateHeader();
    page->vxOscSetupAnalogPlot();
    page->vxOscSetupDigitalPlot();
    page->vxOscCreateExpandButton();
    page->vxOscSetupOverviewPlot();
    page->vxOscCreateLegendsAndConnect();
}

void TstScopeFile::cleanup()
{
    // Resetting the clock source and base directory keeps this test's settings out of the next.
    // dir stays until the next init replaces it.
    page.reset();
    frame.reset();
    prompt.reset();
    VxClock::setSource({});
    VxDataPaths::setBaseDir(QString());
}

bool TstScopeFile::loadFile(const QByteArray &content, const QString &name)
{
    // Truncate makes a reused name such as rec.rec hold only the new content.
    QFile f(dir->filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        return false;
    f.close();
    // Queued before the click because fileLoaded is read right after it returns, so the path must
    // already be waiting when Load asks for one.
    prompt->enqueue(f.fileName());
    page->mpLoadBtn->click();
    return page->fileLoaded;
}

bool TstScopeFile::loadPebb()
{
    // PebbRecording writes its recording into the directory; an empty path means the write failed.
    const QString path = PebbRecording::write(dir->path(), "rec.peb");
    if (path.isEmpty())
        return false;
    // The box must be ticked before Load. pebbFlagFromTheExactExtension shows that a file name
    // alone never sets isPebbFile.
    page->mpPebbViewCheckBox->setChecked(true);
    prompt->enqueue(path);
    page->mpLoadBtn->click();
    return page->fileLoaded && page->loadparameters()->isPebbFile;
}

void TstScopeFile::clickPebb(int pebb, int row, int column)
{
    // treeList holds one tree per PEBB. The index is taken from that tree's own model.
    TreeView *tree = page->filePebbView->treeList.at(pebb);
    tree->vxUISlotPEBBViewClicked(tree->pebbModel->index(row, column));
}

QModelIndex TstScopeFile::cell(int u, int s, int column) const
{
    QStandardItemModel *m = page->mpFileLegendModel;
    return s < 0 ? m->index(u, column) : m->index(s, column, m->index(u, 0));
}

void TstScopeFile::loadCancelReloadClear()
{
    // Loading asks the prompt once, an "open" call with the plain title because the PEBB box is
    // off.
    QVERIFY(loadFile(twoUnitFile()));
    QCOMPARE(prompt->calls().first().kind, QString("open"));
    QCOMPARE(prompt->calls().first().title, QString("Open rec file"));
    QStandardItemModel *m = page->mpFileLegendModel;
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(cell(0, -1).data().toString(), QString("Drive A"));
    QCOMPARE(cell(0, -1).data(Qt::ToolTipRole).toString(), QString("Drive A"));
    // Nine signal rows for a.csv and four for b.csv, one per description line.
    QCOMPARE(m->rowCount(m->index(0, 0)), 9);
    QCOMPARE(m->rowCount(m->index(1, 0)), 4);
    QVERIFY(page->mpFileDetailsBtn->isEnabled());
    // Save stays off while a recording file is shown. failedLoadReturnsToTheLiveView shows it
    // coming back once the file goes.
    QVERIFY(!page->mpSaveBtn->isEnabled());
    QVERIFY(page->mpZoomInBtn->isEnabled() && page->mpZoomOutBtn->isEnabled() && page->mpZoomSlider->isEnabled());
    QCOMPARE(page->mpFileNameEdit->text(), dir->filePath("rec.rec"));
    QVERIFY(!QApplication::overrideCursor());
    // A0 gives one analog graph; Bits with mask 7 gives three digital lanes.
    click(0, 0);
    click(0, 5);
    QCOMPARE(analog()->graphCount(), 1);
    QCOMPARE(digital()->graphCount(), 3);

    // Cancel keeps the file as it is.
    prompt->enqueue(QString());
    // An empty answer is a cancelled dialog. The loaded flag, the graphs and the selection of A0
    // all stay.
    page->mpLoadBtn->click();
    QVERIFY(page->fileLoaded);
    QCOMPARE(analog()->graphCount(), 1);
    QCOMPARE(page->fileSelectedSignals.at(0).at(0), 1);

    // A second file replaces everything of the first.
    QByteArray other = "5/21/2018\n1;S23;Drive C;3.10;b.csv;\nTime ;Unit 1;Speed;Torque;Temp;Flags;\n";
    // One unit on b.csv with five samples 500 ms apart, so every count checked below differs from
    // the first file's.
    for (int i = 0; i < 5; ++i)
        other += clockText(i * 500) + ";1;1;2;3;" + bitText(1, 1).toUtf8() + ";\n";
    // A QPointer turns null when its object is deleted; this is how the test sees that the old
    // legend model is freed and not reused.
    const QPointer<QStandardItemModel> first = m;
    QVERIFY(loadFile(other, "other.rec"));
    QVERIFY(first.isNull());   // the replaced legend model is deleted
    m = page->mpFileLegendModel;
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(cell(0, -1).data().toString(), QString("Drive C"));
    QCOMPARE(analog()->graphCount(), 0);
    QCOMPARE(page->mpOverviewPlot->graphCount(), 0);
    QCOMPARE(digital()->graphCount(), 0);
    QVERIFY(page->fileAnalogGraphList.isEmpty() && page->fileDigitalGraphList.isEmpty());
    // One vector per unit with one entry per signal, all 0. Nothing selected carries over,
    // although the first file had A0 and Bits selected.
    QCOMPARE(page->fileSelectedSignals, QVector<QVector<int>>({{0, 0, 0, 0}}));

    page->vxOscClearFileView();
    QVERIFY(!page->fileLoaded);
    QCOMPARE(page->mpFileLegendModel->rowCount(), 0);
    QVERIFY(page->mpFileNameEdit->text().isEmpty());
    QVERIFY(!page->mpFileDetailsBtn->isEnabled());
    QCOMPARE(page->ui->speedComboBox->count(), 0);
    QCOMPARE(page->loadparameters()->data().unitCount(), 0);
    // vxOscTreesAligned fills why when it returns false, and QVERIFY2 prints that reason.
    QString why;
    QVERIFY2(page->vxOscTreesAligned(&why), qPrintable(why));
}

void TstScopeFile::failedLoadReturnsToTheLiveView()
{
    // A stopped live recording leaves this set, so the Save button's state shows whether the page
    // is back in live mode.
    page->recordAvailable = true;   // a stopped recording can be saved
    QVERIFY(loadFile(twoUnitFile()));
    // Save is off while the file is shown. click(1, 0) selects Speed so the failed load has a
    // graph to remove.
    QVERIFY(!page->mpSaveBtn->isEnabled());
    click(1, 0);
    // missing.csv is not among the descriptions init wrote, so this load fails. The page reports
    // it through a "message" prompt and resets to live.
    QVERIFY(!loadFile("5/21/2018\n1;S22;Drive A;2.05;missing.csv;\nTime ;Unit 1;A0;\n", "bad.rec"));
    QCOMPARE(prompt->calls().last().kind, QString("message"));
    // The busy cursor must be released on the failure path too.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(page->mpFileLegendModel->rowCount(), 0);
    QVERIFY(page->fileSelectedSignals.isEmpty());
    QCOMPARE(analog()->graphCount(), 0);
    QVERIFY(page->liveGraphsShown);
    QVERIFY(!page->mpFileDetailsBtn->isEnabled());
    QVERIFY(page->mpFileNameEdit->text().isEmpty());
    QVERIFY(page->mpSaveBtn->isEnabled());
    QCOMPARE(page->loadparameters()->data().unitCount(), 0);
}

// Every row expects false: the box off with .peb, the box on with upper-case .PEB, and the box on
// with .rec. Each row loads the plain two-unit content, so the load itself succeeds. loadPebb,
// with the box on and a lower-case .peb name, expects true.
void TstScopeFile::pebbFlagFromTheExactExtension_data()
{
    QTest::addColumn<bool>("pebbView");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pebb");

    QTest::newRow("box off, .peb") << false << "x.peb" << false;
    QTest::newRow("box on, .PEB") << true << "x.PEB" << false;
    QTest::newRow("box on, .rec") << true << "x.rec" << false;
}

void TstScopeFile::pebbFlagFromTheExactExtension()
{
    QFETCH(bool, pebbView);
    QFETCH(QString, name);
    page->mpPebbViewCheckBox->setChecked(pebbView);
    QVERIFY(loadFile(twoUnitFile(), name));
    QTEST(page->loadparameters()->isPebbFile, "pebb");
    // The dialog title depends only on the box.
    QCOMPARE(prompt->calls().first().title, pebbView ? QString("Open pebb or rec file") : QString("Open rec file"));
}

void TstScopeFile::legendAndYAxis()
{
    // After a load, the value column shows sample 29. A0 reads 1.529K, which is 1500 + 29 with its
    // prefix, and Bits shows the word 0x0005.
    QVERIFY(loadFile(twoUnitFile()));
    // Values with their unit prefixes; lane texts as they are.
    QCOMPARE(cell(0, 0, 3).data().toString(), QString("1.529K"));
    QCOMPARE(cell(0, 0, 4).data().toString(), QString("W"));
    QCOMPARE(cell(0, 5, 3).data().toString(), bitText(0x0005, 7));
    // The Fault cell shows a text, not the "F:" entry written into the file.
    QCOMPARE(cell(0, 6, 3).data().toString(), QString("Under Volt"));
    // The list offers the analog signals of the last unit, the axis the first one's range.
    QComboBox *combo = page->ui->speedComboBox;
    // After a load, the list holds the analog signals of the legend's last unit, Drive B: Speed,
    // Torque and Temp, but not Flags. yAxisSignalList maps each list entry to its legend row, as
    // text.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QString("Speed"));
    QCOMPARE(page->yAxisSignalList, QStringList({"0", "1", "2"}));
    // fileClickedIndex points at unit row 1, the unit the list was built from.
    QCOMPARE(page->fileClickedIndex.row(), 1);
    QCOMPARE(combo->currentIndex(), 0);
    const QCPRange y = analog()->yAxis->range();
    // With the list at 0, the axis takes Speed's min and max cells.
    QCOMPARE(y.lower, cell(1, 0, 5).data().toDouble());
    QCOMPARE(y.upper, cell(1, 0, 6).data().toDouble());
    QVERIFY(y.upper > 0.0);
    // The swatch cells hold transparent labels.
    auto *swatch = qobject_cast<QLabel *>(page->mpFileLegendView->indexWidget(cell(0, 3, 1)));
    QVERIFY(swatch);
    // Unselected signals show a transparent swatch. analogSelection shows the swatch taking the
    // graph colour once the signal is selected.
    QVERIFY(swatch->styleSheet().startsWith("background-color:transparent"));
}

void TstScopeFile::comboKeepsItsPlace_data()
{
    // before is the list position set before loading, current the position after it, and kept the
    // stored yAxisComboIndex.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("kept");

    // The new list has three entries. Position 2 survives; 6 lies past the end and falls to 0; an
    // empty choice (-1) shows 0 while yAxisComboIndex stays -1.
    QTest::newRow("2 of 3") << 2 << 2 << 2;
    QTest::newRow("6 past the list") << 6 << 0 << 0;
    QTest::newRow("empty before") << -1 << 0 << -1;
}

void TstScopeFile::comboKeepsItsPlace()
{
    QFETCH(int, before);
    QComboBox *combo = page->ui->speedComboBox;
    // Seven items make every before value, up to 6, a valid position before loading.
    for (int i = 0; i < 7; ++i)
        combo->addItem(QString::number(i));
    combo->setCurrentIndex(before);
    QVERIFY(loadFile(twoUnitFile()));
    QTEST(combo->currentIndex(), "current");
    QTEST(page->yAxisComboIndex, "kept");
    // The axis is that of the signal shown.
    const int row = page->yAxisSignalList.at(combo->currentIndex()).toInt();
    QCOMPARE(analog()->yAxis->range().upper, cell(1, row, 6).data().toDouble());
}

void TstScopeFile::analogSelection()
{
    QVERIFY(loadFile(twoUnitFile()));
    click(0, 0);
    click(0, 1);
    // Each entry is "unit:signal". fileAnalogRangeList gets one entry per graph alongside it.
    QCOMPARE(page->fileAnalogGraphList, QStringList({"0:0", "0:1"}));
    QCOMPARE(page->fileAnalogRangeList.size(), 2);
    QCOMPARE(analog()->graphCount(), 2);
    QCOMPARE(page->mpOverviewPlot->graphCount(), 2);
    // Colours follow selection order: red, then green.
    QCOMPARE(analog()->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(analog()->graph(1)->pen().color(), QColor(Qt::green));
    // Graph names are the unit name and the signal name joined by ";".
    QCOMPARE(analog()->graph(0)->name(), QString("Drive A;A0"));
    // The Y-Axis list now names unit 0's analog signals, at the one clicked.
    QCOMPARE(page->yAxisSignalList, QStringList({"0", "1", "2", "3", "4"}));
    // Clicking A1 moved the list to A1's position, 1, and the axis labels take A1's green.
    QCOMPARE(page->ui->speedComboBox->currentIndex(), 1);
    QCOMPARE(analog()->yAxis->tickLabelColor(), QColor(Qt::green));
    // The first 10 s with 1 s ticks; values scaled into the band.
    QCOMPARE(analog()->xAxis2->range().lower, 0.0);
    QCOMPARE(analog()->xAxis2->range().upper, 10.0);
    QCOMPARE(VxPlot::tickStep(analog()->xAxis2), 1.0);
    const double min = cell(0, 1, 5).data().toDouble(), max = cell(0, 1, 6).data().toDouble();
    const QVector<double> a1 = graphValues(analog()->graph(1));
    QCOMPARE(a1.size(), 30);
    // A1 holds i at sample i, so its last point is 29 scaled into A1's min..max band.
    QCOMPARE(a1.at(29), OscilloscopeWidget::VxOscScaling1(min, max, 29.0));
    auto *swatch = qobject_cast<QLabel *>(page->mpFileLegendView->indexWidget(cell(0, 1, 1)));
    QVERIFY(swatch && swatch->styleSheet().startsWith("background-color:#00ff00"));

    // The first goes; the second moves to position 0 with its colour.
    click(0, 0);
    // Clicking A0 again deselects it. A1 moves from graph 1 to graph 0 keeping its green, and the
    // overview loses a graph too.
    QCOMPARE(page->fileAnalogGraphList, QStringList({"0:1"}));
    QCOMPARE(page->fileAnalogRangeList.size(), 1);
    QCOMPARE(analog()->graphCount(), 1);
    QCOMPARE(page->mpOverviewPlot->graphCount(), 1);
    QCOMPARE(analog()->graph(0)->pen().color(), QColor(Qt::green));
    QCOMPARE(page->fileSelectedSignals.at(0).at(0), 0);
    // A unit row's name folds and unfolds it.
    QVERIFY(!page->mpFileLegendView->isExpanded(cell(1, -1, 0)));
    click(1, -1);
    QVERIFY(page->mpFileLegendView->isExpanded(cell(1, -1, 0)));
    // A stale click does nothing.
    page->vxUISlotFileViewClicked(QModelIndex());
}

void TstScopeFile::digitalSelection()
{
    QVERIFY(loadFile(twoUnitFile()));
    // The list is set to 2 first, to show that a digital selection leaves the position alone.
    page->ui->speedComboBox->setCurrentIndex(2);
    click(0, 5);   // Bits, mask 7
    // Digital entries are "unit:signal:lanes". Mask 7 gives three lanes, named D0 to D2 after the
    // signal.
    QCOMPARE(page->fileDigitalGraphList, QStringList({"0:5:3"}));
    QCOMPARE(digital()->graphCount(), 3);
    QCOMPARE(digital()->graph(0)->name(), QString("Drive A;Bits_D0"));
    QCOMPARE(digital()->graph(2)->name(), QString("Drive A;Bits_D2"));
    // Step-centre lines draw each lane as flat levels between samples.
    QCOMPARE(digital()->graph(0)->lineStyle(), QCPGraph::lsStepCenter);
    // The list names unit 0's analog signals and keeps its place.
    QCOMPARE(page->ui->speedComboBox->count(), 5);
    QCOMPARE(page->ui->speedComboBox->currentIndex(), 2);
    click(0, 6);   // Fault: a trip signal of two lanes with one name
    // Fault adds two lanes, graphs 3 and 4, both named without a lane suffix.
    QCOMPARE(page->fileDigitalGraphList, QStringList({"0:5:3", "0:6:2"}));
    QCOMPARE(digital()->graph(3)->name(), QString("Drive A;Fault"));
    QCOMPARE(digital()->graph(4)->name(), QString("Drive A;Fault"));
    click(1, 3);   // Flags of unit 1
    // 3 Bits lanes + 2 Fault lanes + 1 Flags lane = 6 graphs.
    QCOMPARE(digital()->graphCount(), 6);
    // Deselecting matches unit and signal: Bits of unit 0 only.
    click(0, 5);
    // Bits of unit 0 goes with its three lanes. Fault and Drive B's Flags stay, so Flags moves
    // from graph 5 to graph 2.
    QCOMPARE(page->fileDigitalGraphList, QStringList({"0:6:2", "1:3:1"}));
    QCOMPARE(digital()->graphCount(), 3);
    QCOMPARE(digital()->graph(2)->name(), QString("Drive B;Flags_D0"));
}

void TstScopeFile::colourChange()
{
    QVERIFY(loadFile(twoUnitFile()));
    click(0, 0);
    click(0, 5);
    // The queued colour answers the dialog that a swatch-column click on a selected signal opens.
    prompt->enqueue(QColor(Qt::magenta));
    click(0, 0, 1);
    QCOMPARE(analog()->graph(0)->pen().color(), QColor(Qt::magenta));
    // A0's overview graph follows the analog one.
    QCOMPARE(page->mpOverviewPlot->graph(0)->pen().color(), QColor(Qt::magenta));
    prompt->enqueue(QColor(Qt::cyan));
    // A digital signal's new colour reaches every one of its lanes, here the three of Bits.
    click(0, 5, 1);
    for (int g = 0; g < 3; ++g)
        QCOMPARE(digital()->graph(g)->pen().color(), QColor(Qt::cyan));
    auto *swatch = qobject_cast<QLabel *>(page->mpFileLegendView->indexWidget(cell(0, 5, 1)));
    QVERIFY(swatch && swatch->styleSheet().startsWith("background-color:#00ffff"));
    // Cancelled: nothing changes. Not selected: no dialog.
    prompt->enqueue(QColor());
    // An invalid QColor answers the dialog as cancelled.
    click(0, 0, 1);
    QCOMPARE(analog()->graph(0)->pen().color(), QColor(Qt::magenta));
    // A2 is not selected, so a click on its swatch must not reach the prompt; the call count stays
    // the same.
    const int asked = prompt->calls().size();
    click(0, 2, 1);
    QCOMPARE(prompt->calls().size(), asked);
}

void TstScopeFile::selectedOnlyHidesADeselectedRow()
{
    QVERIFY(loadFile(twoUnitFile()));
    // A2 is selected, the fileAll button is checked, and A2 is deselected. With the button
    // checked, the deselected row becomes hidden under unit 0.
    click(0, 2);
    frame->ui->pushButton_osc_fileAll->setChecked(true);
    click(0, 2);
    QVERIFY(page->mpFileLegendView->isRowHidden(2, cell(0, -1, 0)));
    // A new load starts with every row shown and the box off.
    QVERIFY(loadFile(twoUnitFile()));
    QVERIFY(!frame->ui->pushButton_osc_fileAll->isChecked());
    QVERIFY(!page->mpFileLegendView->isRowHidden(2, cell(0, -1, 0)));
}

void TstScopeFile::lanesAsTheLiveLanes_data()
{
    // signal is the legend row and mask the mask its description line gives: Word5 at row 7,
    // Word255 at 8, Bits at 5.
    QTest::addColumn<int>("signal");
    QTest::addColumn<quint16>("mask");

    QTest::newRow("mask 5") << 7 << quint16(5);
    QTest::newRow("mask 255") << 8 << quint16(255);
    QTest::newRow("mask 7") << 5 << quint16(7);
}

void TstScopeFile::lanesAsTheLiveLanes()
{
    QFETCH(int, signal);
    QFETCH(quint16, mask);
    // Six words, so samples cycle with i % 6. 0x00FF sets every bit of mask 255; 0x0000 sets none.
    const QVector<quint16> words{0x0000, 0x0005, 0x00A4, 0x0001, 0x00FF, 0x0004};
    QVERIFY(loadFile(twoUnitFile(words)));
    click(0, signal);
    // Names as a live unit names them: "D" + bit from bit 0 up.
    QStringList live;
    // Builds the names a live unit gives: one "D" + bit per set mask bit, lowest first. Mask 5
    // gives D0, D2; mask 255 gives D0 to D7.
    for (int bit = 0; bit < 16; ++bit)
        if (mask & (1u << bit))
            live << "D" + QString::number(bit);
    QCOMPARE(digital()->graphCount(), live.size());
    Loadparameters *loader = page->loadparameters();
    for (int j = 0; j < live.size(); ++j) {
        QCPGraph *g = digital()->graph(j);
        QVERIFY(g->name().endsWith("_" + live.at(j)));
        // The bit is read back from the name, so lane j need not be bit j: for mask 5, lane 1 is
        // bit 2.
        const int bit = live.at(j).mid(1).toInt();
        // The level lane j + 1 of live.size() lanes is drawn at when its bit is set.
        const double high = OscilloscopeWidget::vxOscLaneHigh(j + 1, live.size());
        for (int i = 0; i < 30; ++i) {
            // Example: sample 2 holds 0x00A4, so with mask 5, D0 is low and D2 is high.
            const bool set = words.at(i % words.size()) & (1u << bit);
            // Drawn level, read-out and the live rule agree with the bit.
            QCOMPARE(drawnAt(g, i) == high, set);
            // The loader's read-out for unit 0, this signal, sample i and this bit.
            QCOMPARE(loader->DigitalValueText(0, signal, i, bit), set ? QString("H") : QString("L"));
            // The live rule takes the bit text and the lane index j, not the bit number.
            QCOMPARE(OscilloscopeWidget::vxOscLaneIsHigh(bitText(words.at(i % words.size()), mask), j), set);
        }
    }
}

void TstScopeFile::languageRelabels()
{
    QVERIFY(loadFile(twoUnitFile()));
    click(0, 0);
    // Clicking A0 makes the list unit 0's five analog signals. Position 3 is A3 and must survive
    // the relabel.
    page->ui->speedComboBox->setCurrentIndex(3);
    emit page->langTranslation(3);   // Deutsch
    // Names take the *Deutsch text from the description, which is the name plus " DE".
    QCOMPARE(cell(0, 0).data().toString(), QString("A0 DE"));
    QCOMPARE(cell(1, 3).data().toString(), QString("Flags DE"));
    QComboBox *combo = page->ui->speedComboBox;
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(3), QString("A3 DE"));
    QCOMPARE(combo->currentIndex(), 3);
    QCOMPARE(page->yAxisSignalList, QStringList({"0", "1", "2", "3", "4"}));
    QCOMPARE(analog()->graph(0)->name(), QString("Drive A;A0"));   // graph names keep their texts
}

void TstScopeFile::detailsSaveTheCommentAfterALanguageChange()
{
    QVERIFY(loadFile(twoUnitFile()));
    // The details dialog already exists before it opens, so the test reaches its widgets directly.
    SaveData *d = page->saveDataDialog;
    bool filled = false;
    // The zero timer fires inside the event loop that the Details click runs. The lambda therefore
    // checks the fields, edits the comment, switches language and presses OK before click()
    // returns. Closing the dialog if still visible ends that loop.
    QTimer::singleShot(0, d, [&] {
        // filled records the prefill: the file path, the comment "first", two connection rows (one
        // per unit) and the recording's date.
        filled = d->pathEdit->text() == dir->filePath("rec.rec") && d->commentEdit->toPlainText() == "first"
                 && d->connectionsModel->rowCount() == 2 && d->dateEdit->text() == "5/21/2018";
        d->commentEdit->setPlainText(QString::fromUtf8("neu: Übung\nzwei"));
        // A language change between editing and OK must not reset the edited comment.
        d->onLangTranslation(3);
        d->okButton->click();
        if (d->isVisible())
            d->close();
    });
    page->mpFileDetailsBtn->click();
    QVERIFY(filled);
    QFile f(dir->filePath("rec.rec"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The rewrite replaces the text after the marker and keeps both the UTF-8 umlaut and the line
    // break.
    QVERIFY(f.readAll().endsWith("[COMMENT]\n" + QString::fromUtf8("neu: Übung\nzwei").toUtf8()));
    QCOMPARE(page->loadparameters()->comment(), QString::fromUtf8("neu: Übung\nzwei"));

    // The save of a loaded recording is the comment rewrite.
    d->commentEdit->setPlainText("third");
    // With a recording loaded, this save call stores the dialog's comment edit, here "third".
    page->vxUIOpenSaveDialog(QString(), true);
    QCOMPARE(page->loadparameters()->comment(), QString("third"));
}

void TstScopeFile::favouriteSetOnALoadedRecording()
{
    QVERIFY(loadFile(twoUnitFile()));
    EditFavorites *fav = page->mpEditFavorites;
    QVERIFY(fav);
    // Torque is selected first, so applying a set that names only Speed and Flags can be seen to
    // deselect it.
    click(1, 1);   // Torque is selected before the set is applied
    fav->unitCombo->clear();
    // The favourites unit list is filled directly and set to Drive B, the unit the rows apply to.
    fav->unitCombo->addItems({"Drive A", "Drive B"});
    fav->unitCombo->setCurrentIndex(1);
    // Speed gets -10..90, which fileAnalogRangeList carries after OK.
    fav->vxUIAppendRow(FavouriteRow{"Speed", "", "Hz", "-10", "90", ""});
    fav->vxUIAppendRow(FavouriteRow{"Flags", "", "", "0", "1", ""});
    page->vxUISlotFavOkClicked();
    // Drive B's selection flags follow legend rows: Speed 1, Torque 0, Temp 0, Flags 1.
    QCOMPARE(page->fileSelectedSignals.at(1), QVector<int>({1, 0, 0, 1}));
    QCOMPARE(page->fileAnalogGraphList, QStringList({"1:0"}));
    QCOMPARE(page->fileAnalogRangeList, QStringList({"-10:90"}));
    QCOMPARE(page->fileDigitalGraphList, QStringList({"1:3:1"}));
    // Torque's min cell reads 0 once the set has dropped it.
    QCOMPARE(cell(1, 1, 5).data().toString(), QString("0"));
}

void TstScopeFile::rangeEditRedrawsTheCurve()
{
    QVERIFY(loadFile(twoUnitFile()));
    // Speed is 10 i, so 0..290 covers its recorded values exactly.
    click(1, 0);   // Speed 0..290
    // The cells are set directly, then the max cell is made current, so the slot runs with Speed's
    // max cell current and its new text.
    page->mpFileLegendModel->setData(cell(1, 0, 5), "0");
    page->mpFileLegendModel->setData(cell(1, 0, 6), "290");
    page->mpFileLegendView->setCurrentIndex(cell(1, 0, 6));
    page->vxUISlotcatchFileMinMaxChange("290");
    QCOMPARE(page->fileAnalogRangeList, QStringList({"0:290"}));
    // The overview curve is checked at both ends: 290 and 0 scaled into 0..290.
    const QVector<double> v = graphValues(page->mpOverviewPlot->graph(0));
    QCOMPARE(v.last(), OscilloscopeWidget::VxOscScaling1(0, 290, 290));
    QCOMPARE(v.first(), OscilloscopeWidget::VxOscScaling1(0, 290, 0));
    QCOMPARE(analog()->yAxis->range().upper, 290.0);
}

void TstScopeFile::readOuts()
{
    QVERIFY(loadFile(twoUnitFile()));
    // With the default words, Word5's sample 2 is 0x00A4.
    click(0, 1);   // A1: value i at i seconds
    click(0, 7);   // Word5: lanes D0 and D2
    // Shown at a real size so the axes have pixel extents for coordToPixel.
    page->resize(1200, 900);
    page->show();
    // Replots first so the pixel mapping matches the current ranges, then sends a button-less
    // mouse move at pos.
    const auto move = [](QCustomPlot *plot, const QPoint &pos) {
        VxPlot::replotNow(plot);
        QMouseEvent e(QEvent::MouseMove, pos, plot->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    QCPGraph *a1 = analog()->graph(0);
    // A1 is 5 at 5 s, so the pointer goes to x = 5 and A1's scaled 5. The read-out is the graph
    // name and the value.
    const double y5 = OscilloscopeWidget::VxOscScaling1(cell(0, 1, 5).data().toDouble(),
                                                        cell(0, 1, 6).data().toDouble(), 5.0);
    move(analog(), QPoint(int(analog()->xAxis2->coordToPixel(5.0)), int(analog()->yAxis2->coordToPixel(y5))));
    QVERIFY(page->mpAnalogCursorText->visible());
    QCOMPARE(page->mpAnalogCursorText->text(), a1->name() + ":5");

    // Sample 2 holds 0x00A4: D2 high, D0 low.
    for (int lane : {0, 1}) {
        // Word5 has mask 5, so lane 0 is D0 and lane 1 is D2.
        QCPGraph *g = digital()->graph(lane);
        // drawnAt gives the level lane g is drawn at for x = 2.0, so the pointer sits on the lane
        // whether it is high or low.
        move(digital(), QPoint(int(digital()->xAxis2->coordToPixel(2.0)), int(digital()->yAxis2->coordToPixel(drawnAt(g, 2.0)))));
        QVERIFY(page->mpDigitalCursorText->visible());
        QCOMPARE(page->mpDigitalCursorText->text(), g->name() + (lane == 0 ? ":L" : ":H"));
    }
}

void TstScopeFile::unitJoiningOrLeavingClearsTheFile()
{
    QVERIFY(loadFile(twoUnitFile()));
    click(0, 0);
    // The live unit uses a.csv, the same description as the file's first unit.
    QStringList info = OscDevTest::unitInfo(dir->filePath("csv_file/a.csv"), "1", "TCPIP");
    info[18] = "Live A";
    OscUnitDev device(info, 0, 0);
    // Adding a live unit while a file is loaded drops the file's legend, graphs and loaded flag
    // and brings the live graphs back.
    QVERIFY(page->vxOscAddUnit(info, &device));
    QVERIFY(!page->fileLoaded);
    QCOMPARE(page->mpFileLegendModel->rowCount(), 0);
    QCOMPARE(analog()->graphCount(), 0);
    QVERIFY(page->liveGraphsShown);
    // Five entries: A0..A4 of the live unit on a.csv.
    QCOMPARE(page->ui->speedComboBox->count(), 5);   // the live unit's analog signals
    QString why;
    QVERIFY2(page->vxOscTreesAligned(&why), qPrintable(why));

    // Cleared, the list offers the live unit's signals again.
    QVERIFY(loadFile(twoUnitFile()));
    QCOMPARE(page->ui->speedComboBox->itemText(0), QString("Speed"));
    // The reload put the file's last unit, Drive B, in the list. Clearing must restore the live
    // unit's signals, not leave the list empty.
    page->vxOscClearFileView();
    QCOMPARE(page->ui->speedComboBox->count(), 5);
    QCOMPARE(page->ui->speedComboBox->itemText(0), QString("A0"));
    QVERIFY2(page->vxOscTreesAligned(&why), qPrintable(why));

    QVERIFY(loadFile(twoUnitFile()));
    // Removing the live unit also clears the loaded file.
    page->vxOscRemoveUnit(info, 0);
    QVERIFY(!page->fileLoaded);
    QCOMPARE(page->mpFileLegendModel->rowCount(), 0);
    QVERIFY2(page->vxOscTreesAligned(&why), qPrintable(why));
}

void TstScopeFile::printTableCarriesTheFileVersion()
{
    QVERIFY(loadFile(twoUnitFile()));
    // Speed of Drive B is the one analog selection and Bits of Drive A the one digital selection.
    click(1, 0);
    click(0, 5);
    // Table 1 gives analog rows and table 2 digital ones, one row per selected signal. Each row
    // ends with the field after the unit name in that unit's header line: 3.10 for Drive B, 2.05
    // for Drive A.
    const QStringList analogRows = page->vxOscBuildPrintTable(1);
    QCOMPARE(analogRows.size(), 1);
    QCOMPARE(analogRows.first().split(';').value(1), QString("Drive B"));
    QCOMPARE(analogRows.first().split(';').last(), QString("3.10"));
    const QStringList digitalRows = page->vxOscBuildPrintTable(2);
    QCOMPARE(digitalRows.size(), 1);
    QCOMPARE(digitalRows.first().split(';').last(), QString("2.05"));
}

void TstScopeFile::liveRecordingLoadedBack()
{
    // A unit on a.csv records through its own intake; the page's writer saves
    // it; the file comes back through Load.
    QStringList info = OscDevTest::unitInfo(dir->filePath("csv_file/a.csv"), "1", "TCPIP");
    // Entry 1 becomes the unit name the saved recording carries, as the graph names checked below
    // show.
    info[1] = "S22 110";
    info[11] = "2.05";
    OscUnitDev device(info, 0, 0);
    // The buffer is sized and recording started before any sample is fed.
    device.resizebuffer();
    device.initRecording(0, 0, 0.0, true, true);
    page->tcpIpOscUnitDevList.append(&device);
    // clockMs is captured by reference, so each sample gets the time it has been advanced to, 250
    // ms apart. The source is replaced further down, while clockMs still exists.
    qint64 clockMs = QDateTime(QDate(2026, 5, 10), QTime(10, 0)).toMSecsSinceEpoch();
    VxClock::setSource([&clockMs] { return QDateTime::fromMSecsSinceEpoch(clockMs); });
    // Removed so the saves below start without a working file.
    QFile::remove(OscilloscopeWidget::workingFilePath());
    page->headerPending = true;
    QVector<quint16> fed, codes;
    for (int i = 0; i < 40; ++i, clockMs += 250) {
        // The low byte is (37 i) & 0xFF and bits 8-9 are i % 3. For example, i = 1 gives 0x0125;
        // mask 255 sees only the low byte 0x25, with bits 0, 2 and 5 set.
        const quint16 word = quint16((i * 37) & 0xFF) | quint16((i % 3) << 8);
        // code runs 0, 1, 2 in blocks of four samples: 0 for i 0-3, 1 for 4-7, 2 for 8-11, then
        // repeats.
        const quint16 code = quint16(i / 4 % 3);
        fed << word;
        codes << code;
        // Nine words in description order: A0..A4 = 1..5, then word for Bits, code for Fault, and
        // word for Word5 and Word255.
        device.processSample(OscDevTest::words({1, 2, 3, 4, 5, word, code, word, word}), true);
    }
    // The device's samples reach live.rec through these two calls, in this order.
    page->SaveRecinTempFile();
    const QString path = dir->filePath("live.rec");
    QVERIFY(page->saveRecording(path, "live"));
    // Taken off the page's list so the page holds no pointer to the stack device beyond this
    // point.
    page->tcpIpOscUnitDevList.clear();
    // A fixed clock again, two hours later, for the load.
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 10), QTime(12, 0)); });

    prompt->enqueue(path);
    page->mpLoadBtn->click();
    QVERIFY(page->fileLoaded);
    Loadparameters *loader = page->loadparameters();
    // All 40 fed samples came back.
    QCOMPARE(loader->data().sampleCount(0), 40);

    // Word255 gives 8 lanes (graphs 0-7) and Fault adds graphs 8 and 9. That is ten lanes in all,
    // hence the count 10 passed to vxOscLaneHigh.
    click(0, 8);   // Word255
    click(0, 6);   // Fault: a trip signal of two lanes
    QStringList liveNames;
    // Returns 8, one per mask bit, and fills liveNames with the live lane names; the file lanes
    // must match them in order.
    QCOMPARE(device.signalTypeFlags(8, liveNames), 8);
    QVector<double> times, keys;
    QVector<QString> liveLevels;
    // Fills one live level text per sample, 40 in all, so the live rule is checked against the
    // same bits.
    device.curveDataRange(8, 0, 40, &times, &keys, &liveLevels);
    QCOMPARE(liveLevels.size(), 40);
    for (int j = 0; j < 8; ++j) {
        QCPGraph *g = digital()->graph(j);
        QCOMPARE(g->name(), "S22 110;Word255_" + liveNames.at(j));   // the unit name the writer wrote
        const int bit = liveNames.at(j).mid(1).toInt();
        const double high = OscilloscopeWidget::vxOscLaneHigh(j + 1, 10);
        for (int i = 0; i < 40; ++i) {
            // Lookups use each sample's elapsed time from the loaded data, because samples are 250
            // ms apart rather than 1 s.
            const double x = loader->data().recordElapsed(0, i);
            const bool set = fed.at(i) & (1u << bit);
            QCOMPARE(drawnAt(g, x) == high, set);
            QCOMPARE(OscilloscopeWidget::vxOscLaneIsHigh(liveLevels.at(i), j), set);
            QCOMPARE(loader->DigitalValueText(0, 8, x, bit), set ? QString("H") : QString("L"));
        }
    }
    // Trip lanes: low for code 0, before and after a language change.
    for (int language : {0, 3}) {
        // Each language change is followed by a rebuild, so a relabelled Fault must still map
        // codes to levels.
        emit page->langTranslation(language);
        page->vxOscDefineDataStructure(false);
        for (int lane : {8, 9}) {
            QCPGraph *g = digital()->graph(lane);
            // Both trip lanes are high exactly when the code is not 0.
            const double high = OscilloscopeWidget::vxOscLaneHigh(lane + 1, 10);
            for (int i = 0; i < 40; ++i)
                QCOMPARE(drawnAt(g, loader->data().recordElapsed(0, i)) == high, codes.at(i) != 0);
        }
    }
}

void TstScopeFile::pebbRecordingFillsTheFileView()
{
    using namespace PebbRecording;
    // loadPebb ticks the box and loads the fixture's .peb file.
    QVERIFY(loadPebb());
    PebbView *view = page->filePebbView.get();
    const Loadparameters *loader = page->loadparameters();
    // One tree per PEBB in the recording.
    QCOMPARE(view->treeList.size(), kPebbs);
    QCOMPARE(view->pebbCountLabel->text(), QString("2"));
    // In file mode, the mode and unit lists each hold one fixed entry and are disabled.
    QCOMPARE(view->modeCombo->count(), 1);
    QCOMPARE(view->modeCombo->currentText(), QString("File"));
    QCOMPARE(view->unitCombo->count(), 1);
    QCOMPARE(view->unitCombo->currentText(), QString("Drive P"));
    QVERIFY(!view->modeCombo->isEnabled() && !view->unitCombo->isEnabled());
    QStringList names;
    for (int r = 0; r < view->parameterModel->rowCount(); ++r)
        names << view->parameterModel->index(r, 0).data().toString();
    QCOMPARE(names, QStringList({"Current", "Volt", "State"}));
    for (int p = 0; p < kPebbs; ++p) {
        const TreeView *tree = view->treeList.at(p);
        // Tree p shows build and type texts numbered and lettered from p.
        QCOMPARE(tree->buildValueLabel->text(), QString("HCB0%1").arg(p + 1));
        QCOMPARE(tree->typeValueLabel->text(), QString("Type%1").arg(QChar('A' + p)));
        // The last sample's values, the units, and the recorded range.
        const QStandardItemModel *m = tree->pebbModel;
        QCOMPARE(m->rowCount(), 3);
        // Value cells show the last sample, kSamples - 1; State shows the text LH.
        QCOMPARE(m->index(0, 1).data().toString(), QString::number(current(p, kSamples - 1)));
        QCOMPARE(m->index(1, 1).data().toString(), QString::number(volt(p, kSamples - 1)));
        QCOMPARE(m->index(2, 1).data().toString(), QString("LH"));
        QCOMPARE(m->index(0, 2).data().toString(), QString("A"));
        QCOMPARE(m->index(1, 2).data().toString(), QString("V"));
        for (int r = 0; r < 2; ++r) {
            // For the two numeric rows, columns 3 and 4 joined by ":" must equal the loader's
            // range text. The State row is not checked.
            const QString range = loader->data().pebbRangeText(p, r);
            QCOMPARE(m->index(r, 3).data().toString() + ":" + m->index(r, 4).data().toString(), range);
        }
    }
    // filePebbPrint holds the unit text and one entry per tree for printing the file PEBB view.
    QCOMPARE(page->filePebbPrint.unitText, QString("Drive P"));
    QCOMPARE(page->filePebbPrint.trees.size(), kPebbs);

    // A language change relabels the names; the print row carries the new one.
    emit page->langTranslation(3);
    QCOMPARE(view->parameterModel->index(1, 0).data().toString(), QString("Volt DE"));
    // Selects Volt in PEBB 1's tree, so the print table gets one PEBB row.
    clickPebb(1, 1);
    const QStringList rows = page->vxOscBuildPrintTable(1);
    QCOMPARE(rows.size(), 1);
    const QStringList f = rows.first().split(';');
    // The first five fields are a section text, "PEBBUNIT" plus the unit name, the PEBB index, the
    // signal's relabelled name and its last value.
    QCOMPARE(f.mid(0, 5), QStringList({"PEBB For Unit On File", "PEBBUNITDrive P", "1", "Volt DE",
                                       QString::number(volt(1, kSamples - 1))}));
}

void TstScopeFile::filePebbViewEmptied_data()
{
    // action is what follows a loaded PEBB recording with a signal selected; trees is the tree
    // count expected afterwards.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("trees");

    // Only a new PEBB load leaves trees. Clearing, a failed load and a plain recording all empty
    // the view.
    QTest::newRow("clear") << "clear" << 0;
    QTest::newRow("failed load") << "failed" << 0;
    QTest::newRow("plain recording") << "plain" << 0;
    QTest::newRow("reload") << "reload" << PebbRecording::kPebbs;
}

void TstScopeFile::filePebbViewEmptied()
{
    QFETCH(QString, action);
    QFETCH(int, trees);
    QVERIFY(loadPebb());
    // Selecting Current of PEBB 0 gives the entry "PEBB:0:0" and one analog graph for each action
    // to remove.
    clickPebb(0, 0);
    QCOMPARE(page->fileAnalogGraphList, QStringList{"PEBB:0:0"});
    QCOMPARE(analog()->graphCount(), 1);

    // The box stays ticked from loadPebb. The failed case uses a .peb name whose description is
    // missing; the plain case shows a .rec name keeps isPebbFile off even with the box ticked.
    if (action == "clear")
        page->vxOscClearFileView();
    else if (action == "failed")
        QVERIFY(!loadFile("5/21/2018\n1;S22;Drive A;2.05;missing.csv;\nTime ;Unit 1;A0;\n", "bad.peb"));
    else if (action == "plain")
        QVERIFY(loadFile(twoUnitFile(), "plain.rec"));
    else
        QVERIFY(loadPebb());

    PebbView *view = page->filePebbView.get();
    QCOMPARE(view->treeList.size(), trees);
    QCOMPARE(view->parameterModel->rowCount(), trees ? 3 : 0);
    QCOMPARE(view->pebbCountLabel->text(), trees ? QString::number(trees) : QString());
    QCOMPARE(view->unitCombo->count(), trees ? 1 : 0);
    // The selection of PEBB 0, row 0 must be back to 0 even when the reload rebuilds the trees.
    QCOMPARE(view->selectionOf(0, 0), 0);
    QCOMPARE(page->filePebbPrint.trees.size(), trees);
    // The earlier PEBB graph is gone in every case, the reload included.
    QVERIFY(page->fileAnalogGraphList.isEmpty());
    QCOMPARE(analog()->graphCount(), 0);
    QCOMPARE(page->mpOverviewPlot->graphCount(), 0);
    QCOMPARE(page->loadparameters()->isPebbFile, trees > 0);
}

void TstScopeFile::filePebbSignalsAfterLiveGraphs()
{
    using namespace PebbRecording;
    // A live unit with a selected signal: its graph stays first, hidden.
    QStringList info = OscDevTest::unitInfo(dir->filePath("csv_file/a.csv"), "1", "TCPIP");
    // The live unit, on a.csv, has its first signal selected through the TCP/IP legend, giving
    // live graph 0.
    info[18] = "Live A";
    OscUnitDev device(info, 0, 0);
    QVERIFY(page->vxOscAddUnit(info, &device));
    QStandardItemModel *tcp = page->mpTcpIpLegendModel;
    page->vxUISlotTCPIPViewClicked(tcp->index(0, 2, tcp->index(0, 0)), false);
    QCOMPARE(page->analogGraphList, QStringList{"TCPIP:0:0"});

    QVERIFY(loadPebb());
    // The live graph stays graph 0 but hidden while the file is shown, so file graphs start at 1.
    QVERIFY(!analog()->graph(0)->visible());
    click(0, 0);   // Speed: graph 1
    clickPebb(1, 0);   // Current of PEBB 2: graph 2
    QCOMPARE(page->fileAnalogGraphList, QStringList({"0:0", "PEBB:1:0"}));
    QCOMPARE(analog()->graphCount(), 3);
    QCPGraph *pebbGraph = analog()->graph(2);
    // PEBB graphs are named "PEBB" + index + ":" + signal and take the colour of their row in the
    // PEBB view.
    QCOMPARE(pebbGraph->name(), QString("PEBB1:Current"));
    QCOMPARE(pebbGraph->pen().color(), PebbView::rowColour(0));
    const QString speedName = analog()->graph(1)->name();
    const QColor speedColour = analog()->graph(1)->pen().color();
    // expected scales all kSamples of PEBB 1's Current into min..max.
    const auto expected = [](double min, double max) {
        QVector<double> v;
        for (int i = 0; i < kSamples; ++i)
            v << current(1, i);
        return OscilloscopeWidget::VxOscScaling(min, max, v);
    };
    // The PEBB graph's range is the second entry, as "min:max".
    const QStringList range = page->fileAnalogRangeList.at(1).split(':');
    QCOMPARE(graphValues(pebbGraph), expected(range.at(0).toDouble(), range.at(1).toDouble()));
    // The overview holds the same curve at the same index, 2.
    QCOMPARE(graphValues(page->mpOverviewPlot->graph(2)), graphValues(pebbGraph));

    // Colour and range reach the PEBB graph, not the one before it.
    prompt->enqueue(QColor(Qt::magenta));
    // In the PEBB tree, column 0 opens the colour dialog, unlike the legend's column 1.
    clickPebb(1, 0, 0);
    QCOMPARE(analog()->graph(2)->pen().color(), QColor(Qt::magenta));
    QCOMPARE(page->mpOverviewPlot->graph(2)->pen().color(), QColor(Qt::magenta));
    // Speed, graph 1, keeps its colour; the change lands on graph 2 only.
    QCOMPARE(analog()->graph(1)->pen().color(), speedColour);
    // Sets PEBB 1's row 0 to 0..50. Only the second range entry changes, and the curve is rescaled
    // to match.
    page->vxUISlotPebbMinMaxChange(1, 0, 0, 50);
    QCOMPARE(page->fileAnalogRangeList, QStringList({page->fileAnalogRangeList.at(0), "0:50"}));
    QCOMPARE(graphValues(analog()->graph(2)), expected(0, 50));

    // The read-out over the PEBB graph gives the recorded value there.
    page->resize(1200, 900);
    page->show();
    VxPlot::replotNow(analog());
    // The pointer goes to x = 8 and sample 8 of Current scaled into 0..50. The read-out gives the
    // unscaled recorded value.
    const QPoint at(int(analog()->xAxis2->coordToPixel(8.0)),
                    int(analog()->yAxis2->coordToPixel(OscilloscopeWidget::VxOscScaling1(0, 50, current(1, 8)))));
    QMouseEvent move(QEvent::MouseMove, at, analog()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(analog(), &move);
    QVERIFY(page->mpAnalogCursorText->visible());
    QCOMPARE(page->mpAnalogCursorText->text(), QString("PEBB1:Current:%1").arg(current(1, 8)));

    // Deselected, the PEBB graph goes and the others keep their places.
    clickPebb(1, 0);
    QCOMPARE(page->fileAnalogGraphList, QStringList{"0:0"});
    QCOMPARE(analog()->graphCount(), 2);
    // Speed stays graph 1 under its name, and the live selection is untouched.
    QCOMPARE(analog()->graph(1)->name(), speedName);
    QCOMPARE(page->analogGraphList, QStringList{"TCPIP:0:0"});

    // Removing the live unit clears a PEBB file as it does a plain one.
    page->vxOscRemoveUnit(info, 0);
    QVERIFY(!page->fileLoaded);
}

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot in turn, calling
// init before and cleanup after each.
QTEST_MAIN(TstScopeFile)
#include "tst_scopefile.moc"
