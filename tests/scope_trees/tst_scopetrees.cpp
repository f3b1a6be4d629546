// The oscilloscope page's unit trees with real devices read from the bundled
// description files (and a small one for lane masks): the unit-list frame,
// the rows of a new unit, selection, folding and filtering, units leaving,
// and the unit rows after a status change, a rename or a new language.

#include "LogCapture.h"
#include "OscUnitDev.h"
#include "OscUnitTreeFrame.h"
#include "OscilloscopeForm.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "ScriptedPrompt.h"
#include "LevelTrigger.h"
#include "TriggerSettings.h"
#include "VXButton.h"
#include "VxClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Both paths are built from the VELKOR_DATA_DIR compile definition.
const QString kAnsiCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
const QString kUtf8Csv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");
// Indexed by the interface number that the Page helpers take: 0, 1 and 2.
const char *const kWords[3] = {"RS232", "RS485", "TCPIP"};

// Rows of the bundled files: 14 a one-lane message signal, 15 eight lanes
// (mask 255), 16 four lanes (mask 15); the other 17 are analog.
const QList<int> kBundledAnalogRows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19};

// One signal line: text fields 7 (kind) and 8 (mask), an English and a Deutsch text.
QByteArray signalLine(int reg, const QString &name, const QString &kind, const QString &mask)
{
    // .arg fills the lowest remaining marker each time. signalLine(31002, "L5", "N", "5") gives
    // "31002;72;L5;u;0;100;N;5;1;0;U;" with an English text "L5" and a Deutsch text "L5 DE".
    return QStringLiteral("%1;7%2;%3;u;0;100;%4;%5;1;0;U;\n*English;%3\n*Deutsch;%3 DE\n")
        .arg(reg).arg(reg % 100).arg(name, kind, mask).toUtf8();
}

// Row 0 analog; 1 mask 5 with lane suffixes; 2 mask 0; 3 bits 0, 3, 5; 4 mask 5 drawn plain.
QString writeLaneFixture(const QDir &dir)
{
    // Every Deutsch text ends in " DE", which is how renameAndLanguageKeepLanes sees that a unit
    // was translated.
    const QByteArray text = "[TRIP MESSAGES];;;\n[Language];[Tag];0;1\n*English;EN;No Trip;Trip\n"
                            "*Svenska;SV;Ingen;Fel\n*Nederlands;NL;Geen;Fout\n*Deutsch;DE;Keine;Fehler\n"
                            "[TRIP MESSAGES]END;;;\n"
                            "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;5;\n"
                            + signalLine(31001, "A0", "N", "N") + signalLine(31002, "L5", "N", "5")
                            + signalLine(31003, "L0", "N", "0") + signalLine(31004, "L41", "N", "41")
                            + signalLine(31005, "P5", "Y", "5") + "[RECORD VALUES]END;;;\n";
    QFile f(dir.filePath(QStringLiteral("lanes.csv")));
    // An empty path comes back if the file cannot be written.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text);
    return f.fileName();
}

// Entry 0 is the id, 2 the status (starting as "connect"), 3 the interface word, 8 the description
// file and 18 the display name, e.g. id 2 gives "VKC 3 (2)".
QStringList record(const QString &word, int id, const QString &csv)
{
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[0] = QString::number(id);
    info[1] = QStringLiteral("VKC 3");
    info[2] = QStringLiteral("connect");
    info[3] = word;
    info[8] = csv;
    info[18] = QStringLiteral("VKC 3 (%1)").arg(id);
    return info;
}

// QIcon has no equality, so icons are compared as 16×16 images.
QImage iconImage(const QIcon &icon) { return icon.pixmap(QSize(16, 16)).toImage(); }
bool hasIcon(const QAbstractButton *b, const char *path)
{
    return iconImage(b->icon()) == iconImage(QIcon(QString::fromLatin1(path)));
}

// The page with its unit-list frame, built in its creator's order, and the
// devices of the units added to it.
struct Page
{
    // Declared before the page, so the frame is built first and destroyed last; the page is built
    // with a pointer to it.
    OscUnitTreeFrame frame;
    OscilloscopeWidget page{nullptr, &frame};
    QList<OscUnitDev *> devices;
    int nextId = 1;

    Page()
    {
        page.vxOscCreateGraphToolBox();
        page.vxOscCreateHeader();
        page.vxOscSetupAnalogPlot();
        page.vxOscSetupDigitalPlot();
        page.vxOscCreateExpandButton();
        page.vxOscSetupOverviewPlot();
        page.vxOscCreateLegendsAndConnect();
    }
    // The destructor body runs before the members are destroyed, so the devices are deleted before
    // the page and the frame.
    ~Page() { qDeleteAll(devices); }

    OscUnitDev *add(int iface, const QString &csv)
    {
        // nextId counts across all interfaces, so the third unit added is "VKC 3 (3)" whatever
        // interface it joins.
        const QStringList info = record(QLatin1String(kWords[iface]), nextId++, csv);
        auto *device = new OscUnitDev(info, devices.size(), 0);
        devices << device;
        // A refused device stays in devices, so the destructor still deletes it.
        if (!page.vxOscAddUnit(info, device))
            qWarning() << "unit not added";
        return device;
    }
    // Looked up through the page's own list for the interface; value() gives null past the end.
    OscUnitDev *device(int iface, int unit) { return page.treeSide(iface).devices->value(unit); }
    // As the controller does: the page lets go, then the device is deleted.
    void remove(int iface, int unit)
    {
        OscUnitDev *gone = device(iface, unit);
        page.vxOscRemoveUnit(gone->unitInfo, unit);
        // Dropped from devices first so the destructor does not delete it a second time.
        devices.removeOne(gone);
        delete gone;
    }
    QStandardItemModel *model(int iface) { return page.treeSide(iface).model; }
    QModelIndex cell(int iface, int unit, int row, int column = 2)
    {
        // The signal row's cell under the unit's top-level row; column 2 is the text column.
        return model(iface)->index(row, column, model(iface)->index(unit, 0));
    }
    void click(const QModelIndex &index, bool noEmit = false)
    {
        // The interface is found by comparing model pointers; any other model is taken as TCP/IP.
        const int iface = index.model() == model(0) ? 0 : index.model() == model(1) ? 1 : 2;
        switch (iface) {
        case 0: page.vxUISlotRS232ViewClicked(index, noEmit); break;
        case 1: page.vxUISlotRS485ViewClicked(index, noEmit); break;
        default: page.vxUISlotTCPIPViewClicked(index, noEmit); break;
        }
    }
    void click(int iface, int unit, int row, int column = 2) { click(cell(iface, unit, row, column), false); }
    QString swatchStyle(int iface, int unit, int row)
    {
        // The swatch is the label set as column 1's index widget; with no label the style is
        // empty.
        auto *label = qobject_cast<QLabel *>(page.treeSide(iface).view->indexWidget(cell(iface, unit, row, 1)));
        return label ? label->styleSheet() : QString();
    }
    QStringList graphNames(QCustomPlot *plot)
    {
        QStringList names;
        for (int i = 0; i < plot->graphCount(); ++i)
            names << plot->graph(i)->name();
        return names;
    }
    QString aligned()
    {
        QString why;
        return page.vxOscTreesAligned(&why) ? QString() : why;
    }
};

// Wrapped in do/while(0) so the macro works as one statement; a failure returns from the calling
// test.
#define VERIFY_ALIGNED(p)                                                                                          \
    do {                                                                                                           \
        const QString why = (p).aligned();                                                                         \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                                  \
    } while (0)

// Wall clock and monotonic clock under the test's hand.
struct FakeClocks
{
    // Shared so the monotonic source lambda keeps the counter alive on its own; it starts at
    // 1000000.
    std::shared_ptr<std::atomic<qint64>> mono = std::make_shared<std::atomic<qint64>>(1000000);
    FakeClocks()
    {
        auto m = mono;
        // The wall clock is fixed; only the monotonic clock moves.
        VxClock::setSource([] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0)); });
        VxClock::setMonotonicSource([m] { return qint64(*m); });
    }
    ~FakeClocks()
    {
        VxClock::setSource({});
        VxClock::setMonotonicSource({});
    }
};

// n good rounds 10 ms apart.
void feed(OscUnitDev *device, FakeClocks &clocks, int n)
{
    // Two bytes of value 1 per record row make one good round. After each round the clock moves 10
    // ms, so 3000 rounds span keys 0 to 29.99.
    const QByteArray words(2 * device->recordRowCount(), '\1');
    for (int i = 0; i < n; ++i) {
        device->processSample(words, true);
        *clocks.mono += 10;
    }
}

QList<int> hiddenRows(QTreeView *view, const QModelIndex &unit)
{
    QList<int> rows;
    for (int r = 0; r < view->model()->rowCount(unit); ++r)
        if (view->isRowHidden(r, unit))
            rows << r;
    return rows;
}

QList<int> rowsBut(int count, const QList<int> &kept)
{
    QList<int> rows;
    for (int r = 0; r < count; ++r)
        if (!kept.contains(r))
            rows << r;
    return rows;
}

} // namespace

class TstScopeTrees : public QObject
{
    Q_OBJECT

private slots:
    void frameStartsCollapsedAndRelinksHeadings();
    void builderRowsAndYAxisList();
    void addRefusesShortRecords();
    void selection_data();
    void selection();
    void lanes_data();
    void lanes();
    void laneLookup_data();
    void laneLookup();
    void laneDeselectionKeepsLaterLanes();
    void recordedCurve_data();
    void recordedCurve();
    void unitRowClickFoldsAndReports();
    void colourDialog();
    void listButtons_data();
    void listButtons();
    void removeMiddleOfThree();
    void removeFromTwelve();
    void yAxisUnitRemoval_data();
    void yAxisUnitRemoval();
    void triggerUnitRemoval_data();
    void triggerUnitRemoval();
    void statusColour_data();
    void statusColour();
    void renameAndLanguageKeepLanes();
};

void TstScopeTrees::frameStartsCollapsedAndRelinksHeadings()
{
    // A frame on its own, without a page.
    OscUnitTreeFrame frame;
    Ui_OscUnitTreeFrame *f = frame.ui;
    for (QWidget *area : {f->widget_osc_rs232Exp, f->widget_osc_rs485Exp, f->widget_osc_tcpIpExp,
                          f->widget_osc_uofileExp})
        QVERIFY(area->isHidden());
    for (QPushButton *arrow : {f->pushButton_osc_rs232, f->pushButton_osc_rs485, f->pushButton_osc_tcpIp,
                               f->pushButton_osc_uofile})
        QVERIFY(hasIcon(arrow, ":/Panel_DownArrow.png"));
    QCOMPARE(f->label_osc_tcpIp->text(), OscUnitTreeFrame::headingLink(QStringLiteral("Units on TCP/IP")));
    QVERIFY(!f->pushButton_osc_fileAll->isChecked());

    // The German catalogue is installed only while onLangTranslation runs, so only texts set in
    // that call can change.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(TREES_TEST_CATALOGUE)));
    QCoreApplication::installTranslator(&german);
    frame.onLangTranslation(3);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(f->label_osc_rs485->text(), OscUnitTreeFrame::headingLink(QStringLiteral("Einheiten an RS485")));
    // The file heading is expected to stay in English under the German catalogue.
    QCOMPARE(f->label_osc_uofile->text(), OscUnitTreeFrame::headingLink(QStringLiteral("Unit on File")));
    QCOMPARE(f->pushButton_osc_rs232All->text(), QStringLiteral("Nur Auswahl"));

    // A click on the heading text is a click on the link.
    QSignalSpy link(f->label_osc_rs485, &QLabel::linkActivated);
    f->label_osc_rs485->resize(200, 20);
    f->label_osc_rs485->show();
    // The label is shown at 200×20 so the click at (10, 10) lands on the heading text.
    QTest::mouseClick(f->label_osc_rs485, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(link.count(), 1);
    QCOMPARE(link.at(0).at(0).toString(), QStringLiteral("Lang"));
}

void TstScopeTrees::builderRowsAndYAxisList()
{
    Page p;
    OscUnitDev *first = p.add(0, kAnsiCsv);
    QStandardItemModel *m = p.model(0);
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("VKC 3 (1)"));
    QCOMPARE(m->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("VKC 3 (1)"));
    // The "connect" status draws the unit's name in green.
    QCOMPARE(m->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::green));
    // The bundled file has 20 signal rows, each with empty column 0, "0" in column 3, and 0 and
    // 100 in columns 5 and 6.
    QCOMPARE(m->rowCount(m->index(0, 0)), 20);
    for (int r = 0; r < 20; ++r) {
        QCOMPARE(p.cell(0, 0, r, 2).data().toString(), first->signalRowText(r));
        QCOMPARE(p.cell(0, 0, r, 3).data().toString(), QStringLiteral("0"));
        QCOMPARE(p.cell(0, 0, r, 5).data().toString(), QStringLiteral("0"));
        QCOMPARE(p.cell(0, 0, r, 6).data().toString(), QStringLiteral("100"));
        QVERIFY(p.cell(0, 0, r, 0).data().toString().isEmpty());
    }
    QCOMPARE(p.cell(0, 0, 1, 4).data().toString(), QStringLiteral("rpm"));

    QComboBox *combo = p.page.ui->speedComboBox;
    QStringList rows, texts;
    for (int r : kBundledAnalogRows) {
        rows << QString::number(r);
        texts << first->signalRowText(r);
    }
    // The Y-axis list holds the analog row numbers as text; the combo shows those rows' texts in
    // the same order.
    QCOMPARE(p.page.yAxisSignalList, rows);
    QCOMPARE(combo->count(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(combo->itemText(i), texts.at(i));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(p.page.lastTreeInterface, QStringLiteral("RS232"));
    QCOMPARE(p.page.yAxisUnitRow, 0);
    // One flag vector per unit, one zero per signal row.
    QCOMPARE(p.page.rs232SelectionFlags, QVector<QVector<int>>{QVector<int>(20, 0)});
    QVERIFY(!p.frame.ui->widget_osc_rs232Exp->isHidden());
    QVERIFY(hasIcon(p.frame.ui->pushButton_osc_rs232, ":/Panel_UpArrow.png"));
    QVERIFY(p.page.mpRecordStartBtn->isEnabled());
    QVERIFY(p.page.mpZoomSlider->isEnabled());
    QVERIFY(p.page.ui->pushButton_o_view->isEnabled());
    VERIFY_ALIGNED(p);

    // A second unit, on RS485 with its list filtered: the filter is released
    // and the combo lists the new unit; the first unit's rows stay.
    combo->setCurrentIndex(4);
    p.frame.ui->pushButton_osc_rs485All->setChecked(true);
    OscUnitDev *second = p.add(1, kUtf8Csv);
    QVERIFY(!p.frame.ui->pushButton_osc_rs485All->isChecked());
    QCOMPARE(hiddenRows(p.page.mpRs485LegendView, p.model(1)->index(0, 0)), QList<int>());
    QCOMPARE(p.page.lastTreeInterface, QStringLiteral("RS485"));
    QCOMPARE(p.page.yAxisUnitRow, 0);
    // Rows 0 to 13 are all analog, so combo entry 9 is signal row 9 of the new unit.
    QCOMPARE(combo->itemText(9), second->signalRowText(9));
    QCOMPARE(combo->currentIndex(), 0);
    // The UTF-8 file's "°C" must come through unchanged.
    QCOMPARE(p.cell(1, 0, 9, 4).data().toString(), QStringLiteral("°C"));
    QCOMPARE(p.model(0)->rowCount(p.model(0)->index(0, 0)), 20);
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::addRefusesShortRecords()
{
    Page p;
    LogCapture log;
    QStringList info = record(QStringLiteral("RS232"), 1, kAnsiCsv);
    OscUnitDev device(info, 0, 0);
    // Four refusals: a record of 18 entries, a device with only three entries, an unknown
    // interface word, and no device. Each logs one warning.
    QVERIFY(!p.page.vxOscAddUnit(info.mid(0, 18), &device));
    device.unitInfo = info.mid(0, 3);
    QVERIFY(!p.page.vxOscAddUnit(info, &device));
    device.unitInfo = info;
    device.unitInfo[3] = QStringLiteral("USB");
    QVERIFY(!p.page.vxOscAddUnit(info, &device));
    QVERIFY(!p.page.vxOscAddUnit(info, nullptr));
    QCOMPARE(log.warnings.size(), 4);
    for (int iface = 0; iface < 3; ++iface) {
        QVERIFY(p.page.treeSide(iface).devices->isEmpty());
        QCOMPARE(p.model(iface)->rowCount(), 0);
    }
    // With no unit added, the record button stays off.
    QVERIFY(!p.page.mpRecordStartBtn->isEnabled());
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::selection_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("lanes");
    // Each case selects one signal in a fresh page; row 19 expects the same red as row 0.
    QTest::newRow("row 0") << 0 << QColor(Qt::red) << false;
    QTest::newRow("row 1") << 1 << QColor(Qt::green) << false;
    QTest::newRow("row 11") << 11 << QColor(Qt::darkYellow) << false;
    QTest::newRow("row 14, one lane") << 14 << QColor(Qt::black) << true;
    QTest::newRow("row 19") << 19 << QColor(Qt::red) << false;
}

void TstScopeTrees::selection()
{
    QFETCH(int, row);
    QFETCH(QColor, colour);
    QFETCH(bool, lanes);
    Page p;
    // Two units, so the selected signal's key carries unit index 1.
    p.add(0, kAnsiCsv);
    OscUnitDev *device = p.add(0, kAnsiCsv);
    // An analog key is interface:unit:row; a lane entry adds ":count", e.g. "RS232:1:14:1".
    const QString key = QStringLiteral("RS232:1:%1").arg(row);

    p.click(0, 1, row);
    QCOMPARE(p.page.rs232SelectionFlags.at(1).at(row), 1);
    QVERIFY2(p.swatchStyle(0, 1, row).startsWith(QStringLiteral("background-color:") + colour.name()),
             qPrintable(p.swatchStyle(0, 1, row)));
    if (lanes) {
        QCOMPARE(p.page.digitalGraphList, QStringList{key + QStringLiteral(":1")});
        QCOMPARE(device->selectedDigitalKeys, QStringList{key + QStringLiteral(":1")});
        QCOMPARE(p.page.mpDigitalPlot->graph(0)->pen().color(), colour);
        // A message signal's lane carries the plain name.
        QCOMPARE(p.page.mpDigitalPlot->graph(0)->name(), QStringLiteral("VKC 3 (2);") + device->signalRowText(row));
        QCOMPARE(p.page.mpAnalogPlot->graphCount(), 0);
    } else {
        QCOMPARE(p.page.analogGraphList, QStringList{key});
        // The range comes from the signal's minimum and maximum columns, "0:100".
        QCOMPARE(p.page.analogRangeList, QStringList{QStringLiteral("0:100")});
        QCOMPARE(device->selectedAnalogKeys, QStringList{key});
        QCOMPARE(p.page.mpAnalogPlot->graph(0)->pen().color(), colour);
        QCOMPARE(p.page.mpOverviewPlot->graph(0)->pen().color(), colour);
        QCOMPARE(p.page.analogLabelItems.at(0)->color(), colour);
        QCOMPARE(p.page.mpAnalogPlot->graph(0)->name(), QStringLiteral("VKC 3 (2);") + device->signalRowText(row));
        // The clicked signal is the Y-axis signal, its colour on the axis.
        QCOMPARE(p.page.ui->speedComboBox->currentIndex(), kBundledAnalogRows.indexOf(row));
        QCOMPARE(p.page.mpAnalogPlot->yAxis->tickLabelColor(), colour);
    }
    QCOMPARE(p.page.yAxisUnitRow, 1);
    VERIFY_ALIGNED(p);

    // A second click on the same signal undoes the whole selection.
    p.click(0, 1, row);
    QCOMPARE(p.page.rs232SelectionFlags.at(1).at(row), 0);
    QVERIFY(p.swatchStyle(0, 1, row).startsWith(QStringLiteral("background-color:transparent")));
    QVERIFY(p.page.analogGraphList.isEmpty() && p.page.digitalGraphList.isEmpty());
    QVERIFY(device->selectedAnalogKeys.isEmpty() && device->selectedDigitalKeys.isEmpty());
    QCOMPARE(p.page.mpAnalogPlot->graphCount() + p.page.mpDigitalPlot->graphCount(), 0);
    QCOMPARE(p.page.mpAnalogPlot->itemCount(), 2);   // the cursor text and the zero line stay
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::lanes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("names");
    // Mask 5 sets bits 0 and 2, hence D0 and D2. Mask 41 sets bits 0, 3 and 5. The kind-"Y" signal
    // P5 gets two lanes without suffixes.
    QTest::newRow("mask 5, suffixed") << 1 << QStringList{"VKC 3 (1);L5_D0", "VKC 3 (1);L5_D2"};
    QTest::newRow("bits 0, 3, 5") << 3 << QStringList{"VKC 3 (1);L41_D0", "VKC 3 (1);L41_D3", "VKC 3 (1);L41_D5"};
    QTest::newRow("mask 5, plain") << 4 << QStringList{"VKC 3 (1);P5", "VKC 3 (1);P5"};
    QTest::newRow("mask 0, no lane") << 2 << QStringList();
}

void TstScopeTrees::lanes()
{
    QFETCH(int, row);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    Page p;
    OscUnitDev *device = p.add(0, writeLaneFixture(QDir(dir.path())));
    QVERIFY(device->isCsvValid());
    // The entry's count is the number of lanes, 0 for mask 0.
    const QString entry = QStringLiteral("RS232:0:%1:%2").arg(row).arg(names.size());

    p.click(0, 0, row);
    QCOMPARE(p.page.digitalGraphList, QStringList{entry});
    QCOMPARE(device->selectedDigitalKeys, QStringList{entry});
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot), names);
    QCOMPARE(p.page.digitalLabelItems.size(), names.size());
    // The swatch is coloured even for a mask with no lane.
    QVERIFY(!p.swatchStyle(0, 0, row).startsWith(QStringLiteral("background-color:transparent")));
    // A lane signal is no Y-axis signal; the combo lists the unit's analog one.
    QCOMPARE(p.page.yAxisSignalPos, -1);
    QCOMPARE(p.page.yAxisSignalList, QStringList{"0"});
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(p.page.mpDigitalPlot->graph(i)->lineStyle(), QCPGraph::lsStepCenter);
    VERIFY_ALIGNED(p);

    // Column 0 of a lane signal takes no auto-scale mark; an analog one does.
    p.click(0, 0, row, 0);
    QVERIFY(p.cell(0, 0, row, 0).data().toString().isEmpty());
    p.click(0, 0, 0, 0);
    QCOMPARE(p.cell(0, 0, 0, 0).data().toString(), QStringLiteral("A"));
    p.click(0, 0, 0, 0);
    QVERIFY(p.cell(0, 0, 0, 0).data().toString().isEmpty());

    p.click(0, 0, row);
    QVERIFY(p.page.digitalGraphList.isEmpty());
    QVERIFY(device->selectedDigitalKeys.isEmpty());
    QCOMPARE(p.page.mpDigitalPlot->graphCount(), 0);
    QCOMPARE(p.page.digitalLabelItems.size(), 0);
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::laneLookup_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The start and end are sums of the lane counts. "RS232:1:2" skips the four lanes of row 23,
    // so it is entry 1 with graphs 4 to 7.
    const QStringList twoThree{"RS232:1:23:4", "RS232:1:2:3"};
    // "RS232:1:2" must not match "RS232:1:23".
    QTest::newRow("row 2, not row 23") << twoThree << "RS232:1:2" << 1 << 4 << 7;
    QTest::newRow("row 23") << twoThree << "RS232:1:23" << 0 << 0 << 4;
    QTest::newRow("a whole entry finds itself") << twoThree << "RS232:1:2:3" << 1 << 4 << 7;
    // A key with its own count matches only an entry with the same count; a miss gives -1 and
    // start and end 0.
    QTest::newRow("another lane count") << twoThree << "RS232:1:2:5" << -1 << 0 << 0;
    QTest::newRow("other interface") << twoThree << "RS485:1:2" << -1 << 0 << 0;
    QTest::newRow("16 then 15") << QStringList{"RS232:0:16:3", "RS232:0:15:2"} << "RS232:0:15" << 1 << 3 << 5;
    // The count "x" counts as 0 lanes, so the second entry starts at 0 and ends at 2.
    QTest::newRow("count that is no number") << QStringList{"RS232:0:1:x", "RS232:0:2:2"} << "RS232:0:2" << 1 << 0 << 2;
    QTest::newRow("empty") << QStringList() << "RS232:0:2" << -1 << 0 << 0;
}

void TstScopeTrees::laneLookup()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, end);
    OscilloscopeWidget page(nullptr, nullptr);
    // Set to 99 to show the call writes both values, even on a miss.
    page.graphStartIndex = page.graphEndIndex = 99;
    QCOMPARE(page.vxOscGetGraphStartIndex(entries, key), index);
    QCOMPARE(page.graphStartIndex, start);
    QCOMPARE(page.graphEndIndex, end);
}

void TstScopeTrees::laneDeselectionKeepsLaterLanes()
{
    Page p;
    OscUnitDev *device = p.add(0, kAnsiCsv);
    // Row 16's four lanes are graphs 0 to 3 and row 15's eight are graphs 4 to 11.
    p.click(0, 0, 16);   // four lanes
    p.click(0, 0, 15);   // eight lanes
    QCOMPARE(p.page.digitalGraphList, (QStringList{"RS232:0:16:4", "RS232:0:15:8"}));
    QStringList digIn;
    for (int bit = 0; bit < 8; ++bit)
        digIn << QStringLiteral("VKC 3 (1);%1_D%2").arg(device->signalRowText(15)).arg(bit);
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot).mid(4), digIn);

    // The device lists its entries in another order than the page.
    device->selectedDigitalKeys = QStringList{"RS232:0:15:8", "RS232:0:16:4"};
    // Deselecting row 16 must remove graphs 0 to 3 and its device entry, even though that entry
    // sits second in the device's list.
    p.click(0, 0, 16);
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot), digIn);
    QCOMPARE(device->selectedDigitalKeys, QStringList{"RS232:0:15:8"});
    QCOMPARE(p.page.digitalLabelItems.size(), 8);
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::recordedCurve_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("analogPoints");
    QTest::addColumn<double>("firstKey");
    QTest::addColumn<double>("lastKey");
    // Recording shows the newest 2400 samples, keys 6.0 to 29.99. Paused ends at the pause moment,
    // 27.99. The zoom bounds take samples 1001 to 1300, keys 10.01 to 13.0, 300 points. Idle shows
    // nothing.
    QTest::newRow("recording") << "recording" << 2400 << 6.0 << 29.99;
    QTest::newRow("paused") << "paused" << 2400 << 4.0 << 27.99;
    QTest::newRow("area zoom") << "zoomed" << 300 << 10.01 << 13.0;
    QTest::newRow("idle") << "idle" << 0 << 0.0 << 0.0;
}

void TstScopeTrees::recordedCurve()
{
    QFETCH(QString, state);
    QFETCH(int, analogPoints);
    QFETCH(double, firstKey);
    QFETCH(double, lastKey);
    FakeClocks clocks;
    Page p;
    OscUnitDev *device = p.add(1, kAnsiCsv);
    // 2800 rounds give keys 0 to 27.99; the pause moment is taken there before 200 more rounds.
    feed(device, clocks, 2800);
    device->vxOscSlotUpdateLastxaxis2value();   // the pause moment: key 27.99
    feed(device, clocks, 200);
    QCOMPARE(device->sampleCount(), 3000);

    // Each case sets at most one of the three flags.
    p.page.oscIdle = state == QLatin1String("idle");
    p.page.isPaused = state == QLatin1String("paused");
    p.page.zoomSelected = state == QLatin1String("zoomed");
    // Bounds between samples: the keys are sums of 10 ms steps.
    p.page.analogX2Min = 10.005;
    p.page.analogX2Max = 13.005;
    // Selects analog row 1 of the only RS485 unit, after all the samples.
    p.click(1, 0, 1);

    QCPGraph *graph = p.page.mpAnalogPlot->graph(0);
    QCOMPARE(graph->dataCount(), analogPoints);
    QCPGraph *overview = p.page.mpOverviewPlot->graph(0);
    if (analogPoints > 0) {
        QVERIFY(qAbs(graph->data()->constBegin()->key - firstKey) < 1e-6);
        QVERIFY(qAbs((graph->data()->constEnd() - 1)->key - lastKey) < 1e-6);
        // The overview spans the whole record, in its decimated copy.
        QVERIFY(overview->dataCount() > 0 && overview->dataCount() <= 3000);
        QCOMPARE(overview->data()->constBegin()->key, 0.0);
        // The overview's last key must be within one bucket of the newest sample.
        const double bucket = p.page.analogSeries.at(0).overview.width();
        QVERIFY((overview->data()->constEnd() - 1)->key > 29.99 - bucket - 1e-6);
        // The live display goes on from the newest 2400 raw values.
        QCOMPARE(p.page.analogSeries.at(0).tail.size(), 2400);
    } else {
        QCOMPARE(overview->dataCount(), 0);
    }
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::unitRowClickFoldsAndReports()
{
    Page p;
    p.add(2, kAnsiCsv);
    OscUnitDev *second = p.add(2, kUtf8Csv);
    QSignalSpy reported(&p.page, &OscilloscopeWidget::vxUISigOsciTreeViewClicked);
    QTreeView *view = p.page.mpTcpIpLegendView;
    const QModelIndex unit = p.model(2)->index(1, 0);

    // A click on column 2 of a unit row unfolds it and reports the unit's record as the signal's
    // second argument; a second click folds it and reports again.
    p.click(p.model(2)->index(1, 2));
    QVERIFY(view->isExpanded(unit));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(1).toStringList(), second->unitInfo);
    p.click(p.model(2)->index(1, 2));
    QVERIFY(!view->isExpanded(unit));
    QCOMPARE(reported.count(), 2);

    p.page.currentUnitInfo.clear();
    // With noEmit the row still toggles and currentUnitInfo is still set, but nothing is reported.
    p.click(p.model(2)->index(1, 2), true);
    QVERIFY(view->isExpanded(unit));
    QCOMPARE(reported.count(), 2);
    QCOMPARE(p.page.currentUnitInfo, second->unitInfo);

    // Other columns of a unit row, and signal clicks while a recording is shown, do nothing.
    p.click(p.model(2)->index(1, 1));
    QVERIFY(view->isExpanded(unit));
    // While a recording is shown, a signal click neither sets a flag nor adds a graph.
    p.page.fileLoaded = true;
    p.click(2, 1, 3);
    QCOMPARE(p.page.tcpIpSelectionFlags.at(1).at(3), 0);
    QVERIFY(p.page.analogGraphList.isEmpty());
}

namespace {
// A colour dialog that runs something while it is open.
class PromptWithAction : public ScriptedPrompt
{
public:
    // Runs after the call is recorded and before the answer returns, so a test can change the page
    // while the dialog is open.
    std::function<void()> whileOpen;
    QColor answer;
    QColor color(const QColor &initial, QWidget *parent, const QString &title) override
    {
        ScriptedPrompt::color(initial, parent, title);
        if (whileOpen)
            whileOpen();
        // An invalid colour is a cancelled dialog.
        return answer;
    }
};
} // namespace

void TstScopeTrees::colourDialog()
{
    PromptWithAction prompt;
    Page p;
    p.add(0, kAnsiCsv);
    p.add(0, kAnsiCsv);
    // Unit 1 gets analog row 2 and row 16 with four lanes.
    p.click(0, 1, 2);
    p.click(0, 1, 16);

    prompt.answer = QColor(Qt::magenta);
    // A click on column 1, the swatch, opens the colour dialog for a selected signal.
    p.click(0, 1, 2, 1);
    QCOMPARE(prompt.calls().last().title, QStringLiteral("Select Color"));
    QCOMPARE(p.page.mpAnalogPlot->graph(0)->pen().color(), QColor(Qt::magenta));
    QCOMPARE(p.page.mpOverviewPlot->graph(0)->pen().color(), QColor(Qt::magenta));
    QCOMPARE(p.page.analogLabelItems.at(0)->color(), QColor(Qt::magenta));
    QVERIFY(p.swatchStyle(0, 1, 2).startsWith(QStringLiteral("background-color:#ff00ff")));
    p.click(0, 1, 16, 1);
    // One colour applies to all four lanes of the signal.
    for (int lane = 0; lane < 4; ++lane)
        QCOMPARE(p.page.mpDigitalPlot->graph(lane)->pen().color(), QColor(Qt::magenta));

    // Cancelled: nothing changes.
    prompt.answer = QColor();
    p.click(0, 1, 2, 1);
    QCOMPARE(p.page.mpAnalogPlot->graph(0)->pen().color(), QColor(Qt::magenta));

    // The unit leaves while the dialog is open: the answer is dropped.
    prompt.answer = QColor(Qt::cyan);
    // Unit 1 is removed while the dialog is open; the cyan answer must not reach any graph.
    prompt.whileOpen = [&] { p.remove(0, 1); };
    p.click(0, 1, 2, 1);
    QCOMPARE(p.page.analogGraphList, QStringList());
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), 0);
    VERIFY_ALIGNED(p);

    // An unselected signal opens no dialog.
    const int asked = prompt.calls().size();
    prompt.whileOpen = nullptr;
    // Row 3 of unit 0 is not selected, so its swatch opens no dialog.
    p.click(0, 0, 3, 1);
    QCOMPARE(prompt.calls().size(), asked);
}

void TstScopeTrees::listButtons_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("hidden");
    const QList<int> none;
    // The list is open after its unit was added.
    QTest::newRow("arrow folds") << QStringList{"arrow"} << false << none << none;
    QTest::newRow("arrow twice") << QStringList{"arrow", "arrow"} << true << none << none;
    QTest::newRow("heading folds like the arrow") << QStringList{"heading"} << false << none << none;
    QTest::newRow("heading, then arrow") << QStringList{"heading", "arrow"} << true << none << none;
    // The tick hides every signal row that is not selected.
    QTest::newRow("0 and 2 selected, ticked")
        << QStringList{"select 0", "select 2", "tick"} << true << QList<int>{0, 2} << rowsBut(20, {0, 2});
    QTest::newRow("ticked, then unticked")
        << QStringList{"select 0", "select 2", "tick", "tick"} << true << QList<int>{0, 2} << none;
    QTest::newRow("nothing selected, ticked") << QStringList{"tick"} << true << none << rowsBut(20, {});
    // Deselecting a row while the filter is on hides that row too.
    QTest::newRow("deselected while ticked")
        << QStringList{"select 0", "select 2", "tick", "select 2"} << true << QList<int>{0} << rowsBut(20, {0});
    QTest::newRow("deselected while unticked")
        << QStringList{"select 2", "select 2"} << true << none << none;
    QTest::newRow("folding keeps hidden rows")
        << QStringList{"select 5", "tick", "arrow", "arrow"} << true << QList<int>{5} << rowsBut(20, {5});
    // Unticking shows every row, including one hidden by a deselection.
    QTest::newRow("unticking shows rows a deselection hid")
        << QStringList{"select 5", "tick", "select 5", "tick"} << true << none << none;
}

void TstScopeTrees::listButtons()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, expanded);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, hidden);
    Page p;
    p.add(1, kAnsiCsv);
    Ui_OscUnitTreeFrame *f = p.frame.ui;
    for (const QString &step : steps) {
        if (step == QLatin1String("arrow"))
            f->pushButton_osc_rs485->click();
        else if (step == QLatin1String("heading"))
            emit f->label_osc_rs485->linkActivated(QStringLiteral("Lang"));
        else if (step == QLatin1String("tick"))
            f->pushButton_osc_rs485All->click();
        else
            p.click(1, 0, step.section(QLatin1Char(' '), 1).toInt());
    }
    QCOMPARE(!f->widget_osc_rs485Exp->isHidden(), expanded);
    QVERIFY(hasIcon(f->pushButton_osc_rs485, expanded ? ":/Panel_UpArrow.png" : ":/Panel_DownArrow.png"));
    QList<int> flagged;
    for (int r = 0; r < 20; ++r)
        if (p.page.rs485SelectionFlags.at(0).at(r) == 1)
            flagged << r;
    QCOMPARE(flagged, selected);
    QCOMPARE(hiddenRows(p.page.mpRs485LegendView, p.model(1)->index(0, 0)), hidden);
    // The unit row itself is never hidden, whatever the filter.
    QVERIFY(!p.page.mpRs485LegendView->isRowHidden(0, QModelIndex()));
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::removeMiddleOfThree()
{
    Page p;
    OscUnitDev *u0 = p.add(1, kAnsiCsv);
    p.add(1, kUtf8Csv);
    OscUnitDev *u2 = p.add(1, kAnsiCsv);
    // Each unit gets rows 1 and 15 (eight lanes); then unit 2 also gets row 5 and unit 1 row 16
    // (four lanes).
    for (int u = 0; u < 3; ++u) {
        p.click(1, u, 1);
        p.click(1, u, 15);
    }
    p.click(1, 2, 5);
    p.click(1, 1, 16);
    VERIFY_ALIGNED(p);

    // The middle unit goes. Unit 2's keys become unit 1's, and 16 lanes stay: eight each for row
    // 15 of the two remaining units.
    p.remove(1, 1);
    QCOMPARE(p.page.analogGraphList, (QStringList{"RS485:0:1", "RS485:1:1", "RS485:1:5"}));
    QCOMPARE(p.page.digitalGraphList, (QStringList{"RS485:0:15:8", "RS485:1:15:8"}));
    QCOMPARE(u2->selectedAnalogKeys, (QStringList{"RS485:1:1", "RS485:1:5"}));
    QCOMPARE(u2->selectedDigitalKeys, QStringList{"RS485:1:15:8"});
    QCOMPARE(u0->selectedAnalogKeys, QStringList{"RS485:0:1"});
    for (QCustomPlot *plot : {p.page.mpAnalogPlot, p.page.mpOverviewPlot, p.page.mpDigitalPlot})
        for (int g = 0; g < plot->graphCount(); ++g)
            QVERIFY(!plot->graph(g)->name().startsWith(QLatin1String("VKC 3 (2)")));
    QCOMPARE(p.page.mpAnalogPlot->graph(2)->name(), QStringLiteral("VKC 3 (3);") + u2->signalRowText(5));
    QCOMPARE(p.page.mpDigitalPlot->graphCount(), 16);
    QCOMPARE(p.page.fileGraphOffset, 3);
    // The flag vectors shrink to two, and the old unit 2's row 5 flag moves to index 1.
    QCOMPARE(p.page.rs485SelectionFlags.size(), 2);
    QCOMPARE(p.page.rs485SelectionFlags.at(1).at(5), 1);
    QCOMPARE(p.model(1)->index(1, 2).data().toString(), QStringLiteral("VKC 3 (3)"));
    VERIFY_ALIGNED(p);

    // A click on the moved unit's signal deselects it under its new key.
    p.click(1, 1, 5);
    QCOMPARE(u2->selectedAnalogKeys, QStringList{"RS485:1:1"});
    VERIFY_ALIGNED(p);

    p.remove(1, 0);
    p.remove(1, 0);
    QVERIFY(p.page.analogGraphList.isEmpty() && p.page.digitalGraphList.isEmpty());
    // With no unit left, zoom is off, but the record button stays enabled.
    QVERIFY(!p.page.mpZoomInBtn->isEnabled() && !p.page.mpZoomSlider->isEnabled());
    QVERIFY(p.page.mpRecordStartBtn->isEnabled());
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::removeFromTwelve()
{
    Page p;
    QList<OscUnitDev *> units;
    // Twelve RS232 units, each with analog row 0 selected; units 10 and 11 also get four-lane row
    // 16.
    for (int u = 0; u < 12; ++u) {
        units << p.add(0, kAnsiCsv);
        p.click(0, u, 0);
    }
    p.click(0, 10, 16);
    p.click(0, 11, 16);

    // The keys of units 10 and 11 begin with the text "RS232:1", yet removing unit 1 must renumber
    // them to 9 and 10.
    p.remove(0, 1);
    QCOMPARE(units.at(10)->selectedAnalogKeys, QStringList{"RS232:9:0"});
    QCOMPARE(units.at(11)->selectedDigitalKeys, QStringList{"RS232:10:16:4"});
    VERIFY_ALIGNED(p);
    // The next removal makes unit u become u-2 for u from 3 to 11.
    p.remove(0, 1);   // the unit that was 2
    for (int u = 3; u < 12; ++u)
        QCOMPARE(units.at(u)->selectedAnalogKeys, QStringList{QStringLiteral("RS232:%1:0").arg(u - 2)});
    QCOMPARE(units.at(10)->selectedDigitalKeys, QStringList{"RS232:8:16:4"});
    // Ten analog graphs remain, the last from the old unit 11. Its lanes follow unit 10's four, so
    // its D0 is digital graph 4.
    QCOMPARE(p.page.mpAnalogPlot->graph(9)->name(), QStringLiteral("VKC 3 (12);") + units.at(11)->signalRowText(0));
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot).mid(4, 1),
             QStringList{QStringLiteral("VKC 3 (12);%1_D0").arg(units.at(11)->signalRowText(16))});
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::yAxisUnitRemoval_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("row");   // -1: the combo is emptied
    QTest::newRow("an earlier unit") << 0 << 0;
    QTest::newRow("the Y-axis unit") << 1 << -1;
    QTest::newRow("a later unit") << 2 << 1;
}

void TstScopeTrees::yAxisUnitRemoval()
{
    QFETCH(int, removed);
    QFETCH(int, row);
    Page p;
    for (int u = 0; u < 3; ++u)
        p.add(1, kAnsiCsv);
    // Another interface keeps its rows, to show only RS485 indexes shift.
    p.add(0, kAnsiCsv);   // another interface keeps its rows
    for (int u = 0; u < 3; ++u)
        p.model(1)->setData(p.cell(1, u, 2, 6), QString::number(100 * (u + 1)));
    p.click(1, 1, 1);
    QCOMPARE(p.page.lastTreeInterface, QStringLiteral("RS485"));
    QCOMPARE(p.page.yAxisUnitRow, 1);

    p.remove(1, removed);
    // Removing an earlier unit moves the Y-axis unit from 1 to 0; a later one leaves it at 1;
    // removing the Y-axis unit itself empties the combo.
    QCOMPARE(p.page.yAxisUnitRow, row);
    if (row < 0) {
        QCOMPARE(p.page.ui->speedComboBox->count(), 0);
        QVERIFY(p.page.yAxisSignalList.isEmpty());
        QVERIFY(p.page.lastTreeInterface.isEmpty());
    } else {
        // The combo's rows are still those of the unit that was chosen.
        p.page.ui->speedComboBox->setCurrentIndex(2);
        QCOMPARE(p.page.mpAnalogPlot->yAxis->range().upper, 200.0);
    }
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::triggerUnitRemoval_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("mode");
    QTest::newRow("the trigger unit") << 1 << 0;
    QTest::newRow("an earlier unit") << 0 << 1;
}

void TstScopeTrees::triggerUnitRemoval()
{
    QFETCH(int, removed);
    QFETCH(int, mode);
    ScriptedPrompt prompt;
    Page p;
    p.add(0, kAnsiCsv);
    p.add(0, kAnsiCsv);
    TriggerSettings *settings = p.page.triggerSettings;
    QVERIFY(settings);
    // A level trigger on signal 0 of the second RS232 unit, confirmed.
    settings->levelTriggerRadio->setChecked(true);
    settings->triggerMode = 1;
    // Fills the trigger's unit and signal lists from the page's units before the level trigger is
    // set up.
    p.page.vxUISlotFillSignalInfo();
    LevelTrigger *level = settings->levelTrigger;
    level->modeCombo->setCurrentIndex(0);
    level->unitCombo->setCurrentIndex(1);
    level->groups().at(0).signal->setCurrentIndex(0);
    level->confirmButton->click();
    QVERIFY(level->hasConfirmed());

    // Removing the trigger's unit is expected to drop the trigger to mode 0 and check "no
    // trigger"; removing an earlier unit keeps mode 1.
    p.remove(0, removed);
    QCOMPARE(settings->triggerMode, mode);
    QCOMPARE(settings->noTriggerRadio->isChecked(), mode == 0);
    VERIFY_ALIGNED(p);
}

void TstScopeTrees::statusColour_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("deviceStatus");
    const QColor unchanged(Qt::green);
    // Only the exact "connect" gives green; "disconnect", an empty status and "Connect" give red,
    // and the device takes the new status.
    QTest::newRow("connect") << "connect" << 19 << 1 << QColor(Qt::green) << "connect";
    QTest::newRow("disconnect") << "disconnect" << 19 << 1 << QColor(Qt::red) << "disconnect";
    QTest::newRow("empty") << "" << 19 << 1 << QColor(Qt::red) << "";
    QTest::newRow("letter case") << "Connect" << 19 << 1 << QColor(Qt::red) << "Connect";
    // A three-entry record, an index past the two units and a negative index are all ignored: the
    // colour and the device's status stay.
    QTest::newRow("three entries") << "disconnect" << 3 << 1 << unchanged << "connect";
    QTest::newRow("index past the units") << "disconnect" << 19 << 2 << unchanged << "connect";
    QTest::newRow("negative index") << "disconnect" << 19 << -1 << unchanged << "connect";
}

void TstScopeTrees::statusColour()
{
    QFETCH(QString, status);
    QFETCH(int, entries);
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QFETCH(QString, deviceStatus);
    Page p;
    p.add(2, kAnsiCsv);
    OscUnitDev *device = p.add(2, kUtf8Csv);
    QStringList info = device->unitInfo;
    info[2] = status;
    if (entries == 3) {
        // The first four entries minus entry 3 leave three.
        info = info.mid(0, 4);
        info.removeAt(3);
    }
    p.page.vxUISlotUnitStatusChanged(info, index);
    QCOMPARE(p.model(2)->index(1, 2).data(Qt::ForegroundRole).value<QBrush>().color(), colour);
    QCOMPARE(device->unitInfo.at(2), deviceStatus);
    QCOMPARE(p.model(2)->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::green));
}

void TstScopeTrees::renameAndLanguageKeepLanes()
{
    QTemporaryDir dir;
    const QString lanesCsv = writeLaneFixture(QDir(dir.path()));
    Page p;
    QList<OscUnitDev *> units;
    for (int u = 0; u < 12; ++u) {
        units << p.add(0, lanesCsv);
        // Connects each device's translation signal to the tree update, so a language change
        // reaches the page.
        QObject::connect(units.last(), &OscUnitDev::langTranslationDone, &p.page,
                         &OscilloscopeWidget::vxOscUpdateOsciTreeview);
    }
    // Units 10, 11 and 1 each select lane row 3 and analog row 0. Lanes 0 to 2 are unit 10's, 3 to
    // 5 unit 11's and 6 to 8 unit 1's, and analog graph 2 is unit 1's.
    for (int u : {10, 11, 1}) {
        p.click(0, u, 3);
        p.click(0, u, 0);
    }
    // The nine digital names come first, so before.at(9) is analog graph 0's name.
    const QStringList before = p.graphNames(p.page.mpDigitalPlot) + p.graphNames(p.page.mpAnalogPlot);
    p.page.ui->speedComboBox->setCurrentIndex(0);

    // The controller writes the unit row and the device's name first.
    p.model(0)->setData(p.model(0)->index(1, 2), QStringLiteral("Pump 7"));
    // Only unit 1's graphs take the new name; the keys stay the same.
    p.page.vxOscRenameUnit(QStringLiteral("RS232"), 1, QStringLiteral("Pump 7"));
    const QStringList lanes{"Pump 7;L41_D0", "Pump 7;L41_D3", "Pump 7;L41_D5"};
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot).mid(6), lanes);
    QCOMPARE(p.page.mpAnalogPlot->graph(2)->name(), QStringLiteral("Pump 7;A0"));
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot).mid(0, 6), before.mid(0, 6));
    QCOMPARE(p.page.mpAnalogPlot->graph(0)->name(), before.at(9));
    QCOMPARE(p.page.analogGraphList, (QStringList{"RS232:10:0", "RS232:11:0", "RS232:1:0"}));

    // Deutsch (language 3) for unit 1 only.
    units.at(1)->onLangTranslation(3);
    // Only unit 1 was translated, so unit 2's row 3 keeps its English text.
    QCOMPARE(p.cell(0, 1, 3).data().toString(), QStringLiteral("L41 DE"));
    QCOMPARE(p.cell(0, 2, 3).data().toString(), QStringLiteral("L41"));
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot).mid(6),
             (QStringList{"Pump 7;L41 DE_D0", "Pump 7;L41 DE_D3", "Pump 7;L41 DE_D5"}));
    QCOMPARE(p.page.mpAnalogPlot->graph(2)->name(), QStringLiteral("Pump 7;A0 DE"));
    QCOMPARE(p.graphNames(p.page.mpDigitalPlot).mid(0, 6), before.mid(0, 6));
    // The combo lists the Y-axis unit's analog signal in the new language, at the same place.
    QCOMPARE(p.page.ui->speedComboBox->count(), 1);
    QCOMPARE(p.page.ui->speedComboBox->itemText(0), QStringLiteral("A0 DE"));
    QCOMPARE(p.page.ui->speedComboBox->currentIndex(), 0);
    QCOMPARE(p.model(0)->index(1, 2).data().toString(), QStringLiteral("Pump 7"));

    // While a recording is shown the combo is left alone.
    p.page.fileLoaded = true;
    // With a recording shown the combo keeps the Deutsch text, while the graph names still follow
    // the language back to "A0".
    units.at(1)->onLangTranslation(0);
    QCOMPARE(p.page.ui->speedComboBox->itemText(0), QStringLiteral("A0 DE"));
    QCOMPARE(p.page.mpAnalogPlot->graph(2)->name(), QStringLiteral("Pump 7;A0"));
    p.page.fileLoaded = false;
    VERIFY_ALIGNED(p);
}

QTEST_MAIN(TstScopeTrees)
#include "tst_scopetrees.moc"
