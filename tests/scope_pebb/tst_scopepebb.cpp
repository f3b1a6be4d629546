// The oscilloscope page's PEBB side with real devices on the bundled
// description file with PEBBs: the confirm and its count, PEBB signals in
// the plots, the switch, the resets, units leaving and the print's record;
// a PEBB recording loaded beside a live PEBB unit.

#include "LogCapture.h"
#include "Loadparameters.h"
#include "PebbRecordingFixture.h"
#include "VXButton.h"
#include "VxDataPaths.h"
#include "OscilloscopeForm.h"
#include "PebbPage.h"
#include "PlotAdapter.h"
#include "SaveData.h"
#include "ScriptedPrompt.h"
#include "VxClock.h"

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using namespace PebbTest;

namespace {

// Selects ordinary signal row of a unit as a click in its legend does.
void selectOrdinary(Page &p, int iface, int unit, int row)
{
    // Unit rows are top-level rows of the interface's legend model, and signal rows are their
    // children. The click lands in column 2 of the signal row. Keys built from it read
    // "<interface>:<unit>:<row>", such as "RS232:0:2".
    QStandardItemModel *m = p.page.treeSide(iface).model;
    const QModelIndex cell = m->index(row, 2, m->index(unit, 0));
    // Interfaces are numbered 0 RS232, 1 RS485, and any other value TCPIP, each with its own slot.
    switch (iface) {
    case 0: p.page.vxUISlotRS232ViewClicked(cell, false); break;
    case 1: p.page.vxUISlotRS485ViewClicked(cell, false); break;
    default: p.page.vxUISlotTCPIPViewClicked(cell, false); break;
    }
}

// Returns the device's PEBB keys ("PEBB:<pebb>:<row>") in the device's own order, dropping
// ordinary keys.
QStringList pebbKeysOf(const OscUnitDev *device)
{
    QStringList keys;
    for (const QString &k : device->selectedAnalogKeys)
        if (k.startsWith("PEBB:"))
            keys << k;
    return keys;
}

} // namespace

class TstScopePebb : public QObject
{
    Q_OBJECT
private slots:
    void confirm_data();
    void confirm();
    void confirmAgain();
    void clearedSwitchThenUnreadable();
    void signalsKeepAlignment();
    void selectionNeedsItsSide();
    void heldSamples();
    void resets_data();
    void resets();
    void switchOnRefillsUnits();
    void resetLegends();
    void earlierUnitRemoved();
    void recordStartWithoutConfirm();
    void lockedWhileRecording();
    void printRecord();
    void loadedRecordingBesideTheLiveUnit();
};

void TstScopePebb::confirm_data()
{
    // The answer is what the Page's counter returns when the confirm reads the PEBB count. -1
    // stands for an unreadable read.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("trees");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<int>("deviceCount");   // the device's count afterwards (it starts at 0)
    QTest::newRow("three") << 3 << 3 << true << 3;
    QTest::newRow("zero") << 0 << 0 << false << 0;
    QTest::newRow("unreadable") << -1 << 0 << false << 0;
    // A count of 5000 is refused and logged as outside 40001..49999.
    QTest::newRow("blocks beyond 49999") << 5000 << 0 << false << 0;
}

void TstScopePebb::confirm()
{
    QFETCH(int, answer);
    QFETCH(int, trees);
    QFETCH(bool, configured);
    QFETCH(int, deviceCount);
    ScriptedPrompt prompt;
    LogCapture log;
    Page p;
    // Two RS485 units are added, and the second (index 1) is the one confirmed.
    p.add(1);
    OscUnitDev *device = p.add(1);
    p.setSwitch(true);
    p.counts.count = answer;
    p.confirm(1, 1);

    // The count is read exactly once per confirm.
    QCOMPARE(p.counts.asked, 1);
    QCOMPARE(p.live()->treeList.size(), trees);
    QCOMPARE(p.live()->isConfigured, configured);
    // isConfirmed is set even when the count fails. isConfigured, the trees, pebbFile and the
    // device count follow only a good count.
    QVERIFY(p.live()->isConfirmed);
    QCOMPARE(device->pebbCount(), deviceCount);
    QCOMPARE(p.page.saveDataDialog->pebbFile, configured);
    QCOMPARE(p.live()->pebbCountLabel->text(), trees ? QString::number(trees) : QString());
    // None of these answers brings up a prompt.
    QVERIFY(prompt.calls().isEmpty());
    if (answer == 5000)
        QVERIFY(log.warnings.filter("outside 40001..49999").size() == 1);
    if (trees) {
        QStringList pebbs, names;
        QList<QList<QStringList>> rows;
        // The trees are compared with the device's own display lists. Every row starts at value
        // "0" with the device's unit and the range 0 to 100.
        device->pebbDisplayValues(pebbs, names, rows);
        QVERIFY(names.size() > 3);
        for (int t = 0; t < trees; ++t) {
            const QStandardItemModel *m = p.live()->treeList.at(t)->pebbModel;
            QCOMPARE(p.live()->treeList.at(t)->frame->title(), QStringLiteral("PEBB %1").arg(t + 1));
            QCOMPARE(m->rowCount(), names.size());
            for (int r = 0; r < m->rowCount(); ++r) {
                QCOMPARE(m->index(r, 1).data().toString(), QStringLiteral("0"));
                QCOMPARE(m->index(r, 2).data().toString(), rows.at(t).at(r).at(1));
                QCOMPARE(m->index(r, 3).data().toString(), QStringLiteral("0"));
                QCOMPARE(m->index(r, 4).data().toString(), QStringLiteral("100"));
            }
        }
        QCOMPARE(p.live()->parameterModel->index(2, 0).data().toString(), names.at(2));
        // A good confirm records the confirmed interface and unit index on the page.
        QCOMPARE(p.page.pebbInterface, 1);
        QCOMPARE(p.page.pebbUnitIndex, 1);
    }
}

void TstScopePebb::confirmAgain()
{
    Page p;
    OscUnitDev *device = p.add(0);
    p.setSwitch(true);
    p.confirm(0, 0);
    // The counter's default answer gives three trees.
    QCOMPARE(p.live()->treeList.size(), 3);
    // A value click on PEBB 1, row 2 gives the key "PEBB:1:2".
    p.click(1, 2, 1);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:1:2"});
    const QList<TreeView *> before = p.live()->treeList;

    // The same count again: trees, selection and graph stay; the count is read again.
    p.confirm(0, 0);
    QCOMPARE(p.counts.asked, 2);
    // The same count keeps the very same TreeView objects, so the selection and the graph stay.
    QCOMPARE(p.live()->treeList, before);
    QCOMPARE(p.live()->selectionOf(1, 2), 1);
    QVERIFY(p.live()->isConfigured);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:1:2"});
    VERIFY_ALIGNED(p);

    // A new count rebuilds, and the selection goes with the old trees.
    p.counts.count = 2;
    p.confirm(0, 0);
    QCOMPARE(p.counts.asked, 3);
    QCOMPARE(p.live()->treeList.size(), 2);
    QCOMPARE(p.live()->selectionOf(1, 2), 0);
    QVERIFY(p.page.analogGraphList.isEmpty());
    QVERIFY(pebbKeysOf(device).isEmpty());
    QCOMPARE(device->pebbCount(), 2);
    VERIFY_ALIGNED(p);
}

void TstScopePebb::clearedSwitchThenUnreadable()
{
    Page p;
    OscUnitDev *device = p.add(2);
    p.setSwitch(true);
    p.confirm(2, 0);
    p.click(0, 1, 1);
    QVERIFY(p.live()->isConfigured);

    // Switching off clears the PEBB side: graphs, device keys and trees go, pebbCleared is set and
    // the PEBB button is disabled.
    p.setSwitch(false);
    QVERIFY(p.page.pebbCleared);
    QVERIFY(p.page.analogGraphList.isEmpty());
    QVERIFY(pebbKeysOf(device).isEmpty());
    QVERIFY(p.live()->treeList.isEmpty());
    QVERIFY(!p.page.mpPebbBtn->isEnabled());

    p.setSwitch(true);
    // An unreadable count after the clear builds nothing and leaves the device's earlier count of
    // 3.
    p.counts.count = -1;
    p.confirm(2, 0);
    QVERIFY(!p.live()->isConfigured);
    QVERIFY(p.live()->treeList.isEmpty());
    QVERIFY(!p.page.saveDataDialog->pebbFile);
    QCOMPARE(device->pebbCount(), 3);   // unchanged by a failed read

    // The next good confirm of the same unit rebuilds.
    p.counts.count = 3;
    p.confirm(2, 0);
    QCOMPARE(p.live()->treeList.size(), 3);
    QVERIFY(p.live()->isConfigured);
    QVERIFY(!p.page.pebbCleared);
}

void TstScopePebb::signalsKeepAlignment()
{
    Page p;
    p.add(0);
    OscUnitDev *pebbUnit = p.add(1);
    p.add(1);
    p.setSwitch(true);
    p.counts.count = 2;
    p.confirm(1, 0);

    // Keys are expected in selection order across interfaces, with the PEBB keys between the RS232
    // and RS485 ones. Graph, range and label lists share those positions.
    selectOrdinary(p, 0, 0, 2);
    p.click(0, 3, 1);
    p.click(1, 3, 1);
    selectOrdinary(p, 1, 1, 0);
    QCOMPARE(p.page.analogGraphList, (QStringList{"RS232:0:2", "PEBB:0:3", "PEBB:1:3", "RS485:1:0"}));
    QCOMPARE(pebbKeysOf(pebbUnit), (QStringList{"PEBB:0:3", "PEBB:1:3"}));
    // PEBB:0:3 sits at position 1 with the row's range "0:100", the cyan of row 3, and a name
    // starting "PEBB0:".
    QCOMPARE(p.page.analogRangeList.at(1), QStringLiteral("0:100"));
    QCOMPARE(p.page.mpAnalogPlot->graph(1)->pen().color(), QColor(Qt::cyan));
    QVERIFY(p.page.mpAnalogPlot->graph(1)->name().startsWith("PEBB0:"));
    VERIFY_ALIGNED(p);

    // A second selection of a shown key adds nothing.
    p.page.vxUISlotPEBBSignalSelected(0, 3, "x", Qt::red, 0, 100);
    QCOMPARE(p.page.analogGraphList.size(), 4);

    // The range and colour of PEBB:1:3 change at its position 2, on both plots and its label.
    p.page.vxUISlotPebbMinMaxChange(1, 3, 10, 90);
    QCOMPARE(p.page.analogRangeList.at(2), QStringLiteral("10:90"));
    p.page.vxUISlotPEBBSignalColorChanged(1, 3, Qt::magenta);
    QCOMPARE(p.page.mpOverviewPlot->graph(2)->pen().color(), QColor(Qt::magenta));
    QCOMPARE(p.page.analogLabelItems.at(2)->color(), QColor(Qt::magenta));

    // Removing position 1 moves PEBB:1:3 to position 1. Its range "10:90" and magenta move with
    // it.
    p.click(0, 3, 1);   // deselect PEBB:0:3
    QCOMPARE(p.page.analogGraphList, (QStringList{"RS232:0:2", "PEBB:1:3", "RS485:1:0"}));
    QCOMPARE(p.page.analogRangeList.at(1), QStringLiteral("10:90"));
    QCOMPARE(p.page.mpAnalogPlot->graph(1)->pen().color(), QColor(Qt::magenta));
    QCOMPARE(pebbKeysOf(pebbUnit), QStringList{"PEBB:1:3"});
    VERIFY_ALIGNED(p);
}

void TstScopePebb::selectionNeedsItsSide()
{
    Page p;
    p.add(0);
    p.setSwitch(true);

    // Without a PEBB unit nothing changes, and the view's row is put back.
    p.live()->vxUISlotConstructPEBBTree({"1"}, {"A", "B"}, {{{"0", "V", "0", "100"}, {"0", "V", "0", "100"}}});
    p.click(0, 1, 1);
    QVERIFY(p.page.analogGraphList.isEmpty());
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), 0);
    QCOMPARE(p.live()->selectionOf(0, 1), 0);

    p.live()->vxUIClearTrees();
    p.confirm(0, 0);
    p.click(0, 1, 1);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});

    // With a recording loaded the live view's clicks are refused, not put
    // into the recording's lists; the row goes back as it was.
    p.page.fileLoaded = true;
    p.click(0, 2, 1);
    p.click(0, 1, 1);
    QVERIFY(p.page.fileAnalogGraphList.isEmpty());
    QCOMPARE(p.live()->selectionOf(0, 2), 0);
    QCOMPARE(p.live()->selectionOf(0, 1), 1);
    p.page.fileLoaded = false;
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});
    VERIFY_ALIGNED(p);
}

void TstScopePebb::heldSamples()
{
    Page p;
    OscUnitDev *device = p.add(2);
    p.setSwitch(true);
    p.counts.count = 2;
    p.confirm(2, 0);
    QVERIFY(p.live()->isConfigured);

    // A recording of 3000 rounds 10 ms apart held by the device.
    qint64 mono = 1000000;
    // The monotonic clock is driven by hand, advancing 10 per round. It is restored at the end.
    VxClock::setMonotonicSource([&mono] { return mono; });
    device->vxOscClearData();
    device->resizebuffer();
    p.page.PebbResize();
    QVERIFY(device->isPebbEnabled());
    device->initRecording(0, 0, 0.0, true, true);
    // Each PEBB buffer has two bytes per word. Byte 3 is in word 1 and takes (i + n) & 0x7F, so
    // the two PEBBs differ in every round.
    const int pebbWords = device->pebbPlan().wordCount();
    QVERIFY(pebbWords > 2);
    OscSampleMessage last;
    // DirectConnection sets last during processPebbSample, so round(3000) leaves the newest
    // message in it.
    connect(device, &OscUnitDev::vxOscSigSample, this, [&](const OscSampleMessage &m) { last = m; },
            Qt::DirectConnection);
    const auto round = [&](int i) {
        device->processSample(QByteArray(2 * device->recordRowCount(), '\0'), true);
        QVector<QByteArray> pebbs;
        for (int n = 0; n < 2; ++n) {
            QByteArray b(2 * pebbWords, '\0');
            b[3] = char((i + n) & 0x7F);   // word 1
            pebbs << b;
        }
        device->processPebbSample(pebbs, true);
        mono += 10;
    };
    for (int i = 0; i < 3000; ++i)
        round(i);

    // Selecting PEBB 2, row 1 after the rounds fills its graph with all 3000 held samples.
    p.click(1, 1, 1);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:1:1"});
    QCOMPARE(p.page.mpAnalogPlot->graph(0)->dataCount(), 3000);

    round(3000);
    QCOMPARE(last.pebbValues.size(), 2);
    p.page.vxOscSendSelectedlistForDisplay(last);
    // After one more message the graph keeps the newest 2400 held samples plus the new one.
    QCOMPARE(p.page.mpAnalogPlot->graph(0)->dataCount(), 2401);   // the newest 2400 and the new one
    // The label and the view show the newest value of PEBB 2, row 1.
    QCOMPARE(p.page.analogLabelItems.at(0)->text(), last.pebbValues.at(1).at(1));
    QCOMPARE(p.live()->treeList.at(1)->pebbModel->index(1, 1).data().toString(), last.pebbValues.at(1).at(1));
    VERIFY_ALIGNED(p);
    VxClock::setMonotonicSource({});
}

void TstScopePebb::resets_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withPebbUnit");
    QTest::addColumn<QStringList>("keys");   // analog keys afterwards
    QTest::addColumn<int>("pebbInterface");
    QTest::addColumn<bool>("cleared");       // pebbCleared afterwards
    QTest::addColumn<bool>("viewEmpty");

    // The PEBB keys lie between two ordinary keys, so every removal must keep "RS232:0:2" and
    // "RS232:0:4" in order.
    const QStringList all{"RS232:0:2", "PEBB:0:1", "PEBB:1:1", "PEBB:2:1", "RS232:0:4"};
    const QStringList ordinary{"RS232:0:2", "RS232:0:4"};
    QTest::newRow("reset, no PEBB unit") << "reset" << false << ordinary << -1 << false << true;
    QTest::newRow("reset, three PEBB graphs") << "reset" << true << ordinary << -1 << false << true;
    QTest::newRow("clear, PEBB unit kept") << "clear" << true << ordinary << 0 << false << true;
    QTest::newRow("switch off, live") << "switch off" << true << ordinary << 0 << true << true;
    QTest::newRow("switch off, recording shown") << "switch off file" << true << all << 0 << false << false;
}

void TstScopePebb::resets()
{
    QFETCH(QString, action);
    QFETCH(bool, withPebbUnit);
    QFETCH(QStringList, keys);
    QFETCH(int, pebbInterface);
    QFETCH(bool, cleared);
    QFETCH(bool, viewEmpty);
    Page p;
    OscUnitDev *unit = p.add(0);
    p.add(0);
    p.setSwitch(true);
    selectOrdinary(p, 0, 0, 2);
    if (withPebbUnit) {
        // The PEBB unit is the second RS232 unit. The ordinary keys belong to unit 0.
        p.confirm(0, 1);
        for (int t = 0; t < 3; ++t)
            p.click(t, 1, 1);
    }
    selectOrdinary(p, 0, 0, 4);
    p.live()->show();
    p.page.filePebbView->show();
    VERIFY_ALIGNED(p);

    if (action == "reset") {
        // A reset drops the PEBB unit (pebbInterface -1) and its graphs, and hides both views.
        p.page.vxOscResetPebb(2);
        QVERIFY(!p.live()->isVisible());
        QVERIFY(!p.page.filePebbView->isVisible());
    } else if (action == "clear") {
        // Clearing the graphs keeps the PEBB unit but leaves the device with no PEBB rows.
        p.page.vxOscClearPebbGraphs();
        QCOMPARE(p.device(0, 1)->pebbRowCount(), 0);
    } else {
        // With a recording shown, switching off removes nothing and keeps the live trees. Without
        // a recording it clears them and sets pebbCleared. fileLoaded is reset so later checks see
        // the live side.
        p.page.fileLoaded = action == "switch off file";
        p.setSwitch(false);
        QVERIFY(!(p.page.fileLoaded ? p.page.filePebbView.get() : p.live())->isVisible());
        p.page.fileLoaded = false;
    }
    QCOMPARE(p.page.analogGraphList, keys);
    QCOMPARE(p.page.analogRangeList.size(), keys.size());
    QCOMPARE(p.page.analogLabelItems.size(), keys.size());
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), keys.size());
    QCOMPARE(p.page.mpOverviewPlot->graphCount(), keys.size());
    QCOMPARE(p.page.pebbInterface, pebbInterface);
    QCOMPARE(p.page.pebbUnitIndex, pebbInterface < 0 ? -1 : 1);
    QCOMPARE(p.page.pebbCleared, cleared);
    QCOMPARE(p.live()->treeList.isEmpty(), viewEmpty);
    // The ordinary unit's keys are never touched by any of the actions.
    QCOMPARE(unit->selectedAnalogKeys, (QStringList{"RS232:0:2", "RS232:0:4"}));
    if (viewEmpty)
        QVERIFY(pebbKeysOf(p.device(0, 1)).isEmpty());
    VERIFY_ALIGNED(p);
}

void TstScopePebb::switchOnRefillsUnits()
{
    Page p;
    for (int i = 0; i < 3; ++i)
        p.add(1);
    p.setSwitch(true);
    p.confirm(1, 2);
    QCOMPARE(p.page.pebbUnitIndex, 2);

    // An interface without units: nothing to choose; the PEBB unit stays.
    p.live()->modeCombo->setCurrentIndex(2);
    p.setSwitch(false);
    p.setSwitch(true);
    QCOMPARE(p.live()->unitCombo->count(), 0);
    QVERIFY(!p.live()->confirmButton->isEnabled());
    QCOMPARE(p.page.pebbInterface, 1);

    // Back on RS485 at position 2, kept over a switch; with two units left, 0.
    p.live()->modeCombo->setCurrentIndex(1);
    p.live()->unitCombo->setCurrentIndex(2);
    p.setSwitch(false);
    p.setSwitch(true);
    // The unit at position 2 is kept over an off/on switch. The combo shows the unit's unitInfo
    // entry 1.
    QCOMPARE(p.live()->unitCombo->currentIndex(), 2);
    QCOMPARE(p.live()->unitCombo->itemText(2), p.device(1, 2)->unitInfo.at(1));
    // Removing the PEBB unit drops it. The two remaining units fill the list from index 0, and
    // Confirm is enabled.
    p.remove(1, 2);
    QCOMPARE(p.page.pebbInterface, -1);
    QCOMPARE(p.live()->unitCombo->count(), 2);
    QCOMPARE(p.live()->unitCombo->currentIndex(), 0);
    QVERIFY(p.live()->confirmButton->isEnabled());

    // An unknown interface leaves the list empty.
    p.page.vxUISlotUpdatePebbInfo(7);
    QCOMPARE(p.live()->unitCombo->count(), 0);
}

void TstScopePebb::resetLegends()
{
    Page p;
    p.add(0);
    p.add(1);
    p.setSwitch(true);
    p.confirm(1, 0);
    selectOrdinary(p, 0, 0, 2);
    p.click(0, 1, 1);
    QStandardItemModel *models[3] = {p.page.treeSide(0).model, p.page.treeSide(1).model, p.page.treeSide(2).model};
    p.remove(1, 0);
    p.remove(0, 0);

    // The reset empties the legend models but keeps the same model objects, with seven columns and
    // their header, still set on their views.
    p.page.vxOscResetLegends();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.page.treeSide(i).model, models[i]);
        QCOMPARE(models[i]->rowCount(), 0);
        QCOMPARE(models[i]->columnCount(), 7);
        QCOMPARE(models[i]->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Auto\nScale"));
        QCOMPARE(p.page.treeSide(i).view->model(), models[i]);
    }
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), 0);
    QCOMPARE(p.page.mpOverviewPlot->graphCount(), 0);
    QCOMPARE(p.page.mpDigitalPlot->graphCount(), 0);
    QVERIFY(p.page.analogGraphList.isEmpty() && p.page.analogLabelItems.isEmpty());
    QVERIFY(p.live()->treeList.isEmpty());
    QCOMPARE(p.live()->parameterModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameter Name"));
    QCOMPARE(p.page.ui->speedComboBox->count(), 0);
    // The cursor texts and the zero line are not labels: they stay.
    QVERIFY(p.page.mpAnalogPlot->hasItem(p.page.mpAnalogCursorText));
    QVERIFY(p.page.mpAnalogPlot->hasItem(p.page.mpAnalogZeroLine));

    // A mouse move over the analog plot afterwards touches nothing gone.
    p.page.resize(1200, 800);
    p.page.show();
    // A mouse move after the reset must not reach any removed graph or label.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 100), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    p.page.vxUISlotDisplayGraphValue(&move);
    VERIFY_ALIGNED(p);

    // Units added afterwards fill the same models.
    p.add(2);
    QCOMPARE(models[2]->rowCount(), 1);
    VERIFY_ALIGNED(p);
}

void TstScopePebb::earlierUnitRemoved()
{
    Page p;
    for (int i = 0; i < 3; ++i)
        p.add(1);
    OscUnitDev *pebbUnit = p.device(1, 2);
    p.setSwitch(true);
    p.counts.count = 2;
    p.confirm(1, 2);
    p.click(0, 1, 1);
    selectOrdinary(p, 1, 2, 0);
    const QList<TreeView *> trees = p.live()->treeList;

    // Removing unit 0 moves the PEBB unit from index 2 to 1. The ordinary key taken on unit 2 is
    // renumbered to "RS485:1:0", while the PEBB key keeps its PEBB and row.
    p.remove(1, 0);
    QCOMPARE(p.page.pebbInterface, 1);
    QCOMPARE(p.page.pebbUnitIndex, 1);
    QCOMPARE(p.device(1, 1), pebbUnit);
    QCOMPARE(p.live()->unitCombo->currentIndex(), 1);
    QCOMPARE(pebbUnit->selectedAnalogKeys, (QStringList{"PEBB:0:1", "RS485:1:0"}));
    QCOMPARE(p.page.analogGraphList, (QStringList{"PEBB:0:1", "RS485:1:0"}));
    VERIFY_ALIGNED(p);

    // Confirming it again is an unchanged choice: trees and selection stay.
    p.live()->confirmButton->click();
    QCOMPARE(p.live()->treeList, trees);
    QCOMPARE(p.live()->selectionOf(0, 1), 1);
    QVERIFY(p.live()->isConfigured);

    // Removing the PEBB unit itself leaves no PEBB unit and an empty view.
    p.remove(1, 1);
    QCOMPARE(p.page.pebbInterface, -1);
    QCOMPARE(p.page.pebbUnitIndex, -1);
    QVERIFY(p.live()->treeList.isEmpty());
    QVERIFY(!p.live()->isConfigured);
    QVERIFY(p.page.analogGraphList.isEmpty());
    VERIFY_ALIGNED(p);
}

void TstScopePebb::recordStartWithoutConfirm()
{
    ScriptedPrompt prompt;
    Page p;
    OscUnitDev *a = p.add(0);
    p.add(0);
    p.setSwitch(true);
    p.confirm(0, 0);
    p.click(0, 1, 1);
    // Another unit chosen but not confirmed: the start asks and forgets the PEBB unit.
    p.live()->unitCombo->setCurrentIndex(1);
    prompt.enqueue(int(QMessageBox::No));
    QVERIFY(!p.page.vxOscPebbRecordStart());
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).text, QStringLiteral("PEBB configuration not done.\n Do you want to continue recording?"));
    QCOMPARE(p.page.pebbInterface, -1);
    QVERIFY(p.page.analogGraphList.isEmpty());
    QVERIFY(pebbKeysOf(a).isEmpty());
    VERIFY_ALIGNED(p);

    // Confirmed again, the signal comes back once.
    p.confirm(0, 0);
    p.click(0, 1, 1);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});
    QCOMPARE(pebbKeysOf(a), QStringList{"PEBB:0:1"});
    // After a fresh confirm the start goes ahead without a prompt. It enables PEBB recording on
    // the device with a plan of three PEBBs and marks the save dialog for a PEBB file.
    QVERIFY(p.page.vxOscPebbRecordStart());
    QVERIFY(a->isPebbEnabled());
    QCOMPARE(a->pebbPlan().count, 3);
    QVERIFY(p.page.saveDataDialog->pebbFile);
}

void TstScopePebb::lockedWhileRecording()
{
    Page p;
    p.add(0);
    p.add(0);
    p.setSwitch(true);
    p.confirm(0, 0);
    p.click(0, 1, 1);
    // Both the status signal and oscIdle = false mark the page busy.
    emit p.page.vxUISigWidgetStatus(false);
    p.page.oscIdle = false;
    p.live()->unitCombo->setCurrentIndex(1);
    QVERIFY(!p.live()->confirmButton->isEnabled());
    // A confirm call while busy does nothing: no count is read, and the trees, unit and graph
    // stay.
    p.page.vxSlotPebbConfirm();
    QCOMPARE(p.counts.asked, 1);
    QCOMPARE(p.live()->treeList.size(), 3);
    QCOMPARE(p.page.pebbUnitIndex, 0);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});
    p.page.oscIdle = true;
    // Unlocked, Confirm comes back because the chosen unit now differs from the confirmed one.
    emit p.page.vxUISigWidgetStatus(true);
    QVERIFY(p.live()->confirmButton->isEnabled());
}

void TstScopePebb::printRecord()
{
    Page p;
    p.add(1);
    p.setSwitch(true);
    p.confirm(1, 0);
    // The first list is empty, so PEBB 1 keeps its values. PEBB 2's row 1 becomes "42.5".
    p.page.livePebbView->vxUIUpdatePebbValues({{}, {"0", "42.5"}});
    p.click(1, 1, 1);
    // The print source holds the mode and unit texts, the live trees and the names model used to
    // build the print table.
    const OscilloscopeWidget::PebbPrintSource &src = p.page.livePebbPrint;
    QCOMPARE(src.modeText, QStringLiteral("RS485"));
    QCOMPARE(src.unitText, p.device(1, 0)->unitInfo.at(1));
    QCOMPARE(src.trees.size(), 3);
    QCOMPARE(src.names.data(), static_cast<QAbstractItemModel *>(p.live()->parameterModel));
    // Printing for interface 1 gives one row, "PEBB For RS485;<unit>;...;<name>;42.5;...", with
    // each value after its row name.
    const QStringList rows = p.page.vxOscBuildPrintTable(1);
    QCOMPARE(rows.size(), 1);
    const QStringList f = rows.at(0).split(';');
    QCOMPARE(f.value(0), QStringLiteral("PEBB For RS485"));
    QCOMPARE(f.value(1), src.unitText);
    QVERIFY2(rows.at(0).contains(p.live()->parameterModel->index(1, 0).data().toString() + ";42.5;"),
             qPrintable(rows.at(0)));
    // Resetting the PEBB side of interface 1 empties the print source's trees.
    p.page.vxOscResetPebb(1);
    QVERIFY(p.page.livePebbPrint.trees.isEmpty());
}

void TstScopePebb::loadedRecordingBesideTheLiveUnit()
{
    QTemporaryDir dir;
    // Writes pu.csv and pp.csv under csv_file and the recording as rec.peb. The base dir is then
    // set to the same folder, where the recording's description names are looked up.
    const QString path = PebbRecording::write(dir.path(), QStringLiteral("rec.peb"));
    QVERIFY(!path.isEmpty());
    VxDataPaths::setBaseDir(dir.path());
    ScriptedPrompt prompt;
    Page p;
    OscUnitDev *unit = p.add(0);
    p.setSwitch(true);
    p.confirm(0, 0);
    p.click(0, 1, 1);
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});

    prompt.enqueue(path);
    // The load button takes the recording's path from the prompt's queue.
    p.page.mpLoadBtn->click();
    QVERIFY(p.page.fileLoaded);
    PebbView *file = p.page.filePebbView.get();
    QCOMPARE(file->treeList.size(), PebbRecording::kPebbs);

    // The same PEBB signal of the recording is a key of the file side: the
    // live key, its device entry and the live view stay as they were.
    TreeView *tree = file->treeList.at(0);
    // The file side's PEBB 0, row 1 has the same key as the live one but goes into
    // fileAnalogGraphList. The live list, the device entry and the live selection are untouched.
    tree->vxUISlotPEBBViewClicked(tree->pebbModel->index(1, 1));
    QCOMPARE(p.page.fileAnalogGraphList, QStringList{"PEBB:0:1"});
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});
    QCOMPARE(pebbKeysOf(unit), QStringList{"PEBB:0:1"});
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), 2);
    // The file graph holds one point per recorded sample, 12. The live graph is hidden while the
    // recording is shown.
    QCOMPARE(p.page.mpAnalogPlot->graph(1)->dataCount(), PebbRecording::kSamples);
    QVERIFY(!p.page.mpAnalogPlot->graph(0)->visible());
    QCOMPARE(p.live()->selectionOf(0, 1), 1);
    QCOMPARE(p.live()->treeList.size(), 3);

    // Back to the live side: the recording's graph and view go, the live ones stay.
    p.page.vxOscClearFileView();
    QCOMPARE(p.page.mpAnalogPlot->graphCount(), 1);
    QVERIFY(p.page.mpAnalogPlot->graph(0)->visible());
    QVERIFY(file->treeList.isEmpty());
    QCOMPARE(p.page.analogGraphList, QStringList{"PEBB:0:1"});
    QCOMPARE(p.live()->selectionOf(0, 1), 1);
    VERIFY_ALIGNED(p);
    VxDataPaths::setBaseDir(QString());
}

QTEST_MAIN(TstScopePebb)
#include "tst_scopepebb.moc"
