// The unit controller and the oscilloscope page's unit trees: the frame in
// the oscilloscope tab, units listed only when the page takes them, and
// their tree rows leaving with them.

#include "ControllerTestUtil.h"
#include "LogCapture.h"

#include "OscUnitDev.h"
#include "OscUnitTreeFrame.h"
#include "OscilloscopeWidget.h"
#include "TabWidgetForm.h"

#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace ControllerTest;

namespace {

// The device is created here and stays the test's to delete or dispose unless the controller keeps
// it.
TabWidget::UnitObjects unit(const UnitInfo &info)
{
    TabWidget::UnitObjects u;
    u.info = info;
    u.oscDevice = new OscUnitDev(info, 0, 0);
    return u;
}

} // namespace

class TstOscUnitsPlace : public QObject
{
    Q_OBJECT

private slots:
    void frameSitsInTheOscilloscopeTab();
    void pageRefusalKeepsNoUnit();
};

void TstOscUnitsPlace::frameSitsInTheOscilloscopeTab()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    OscUnitTreeFrame *frame = c->moOscUnitTreeFrame;
    QVERIFY(frame);
    QCOMPARE(c->moOscilloscope->mpOscUnitTreeFrame, frame);
    QVERIFY(c->form()->o_TreeWid->isAncestorOf(frame));
    // The page's legend views are expected to sit inside the frame's RS485 and file areas.
    QCOMPARE(c->moOscilloscope->mpRs485LegendView->parentWidget(), frame->ui->widget_osc_rs485Exp);
    QCOMPARE(c->moOscilloscope->mpFileLegendView->parentWidget(), frame->ui->widget_osc_uofileExp);

    // Added and taken: the page's rows come and go with the controller's lists.
    TabWidget::UnitObjects a = unit(unitInfo(QStringLiteral("RS485"), 1, QStringLiteral("/dev/ttyX"), QString()));
    TabWidget::UnitObjects b = unit(unitInfo(QStringLiteral("RS485"), 2, QStringLiteral("/dev/ttyX"), QString()));
    // addUnit returns the unit's position in its interface list: 0 for the first RS485 unit, 1 for
    // the second.
    QCOMPARE(c->addUnit(a), 0);
    QCOMPARE(c->addUnit(b), 1);
    QStandardItemModel *rows = c->moOscilloscope->mpRs485LegendModel;
    QCOMPARE(rows->rowCount(), 2);
    // Column 2 of a legend row holds the unit's display name.
    QCOMPARE(rows->index(1, 2).data().toString(), b.info.value(UnitInfoDisplayName));
    // Adding a unit opens its interface area in the frame.
    QVERIFY(!frame->ui->widget_osc_rs485Exp->isHidden());
    // The unit at position 0 is handed back with the same device. The test still owns it and
    // disposes of it at the end.
    TabWidget::UnitObjects gone = c->takeUnit(TabWidget::RS485, 0);
    QCOMPARE(gone.oscDevice, a.oscDevice);
    QCOMPARE(rows->rowCount(), 1);
    // The remaining unit moves up to row 0 of the page's legend.
    QCOMPARE(rows->index(0, 2).data().toString(), b.info.value(UnitInfoDisplayName));
    QString why;
    // why receives the reason when the controller's lists and the page disagree.
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));
    QVERIFY2(c->moOscilloscope->vxOscTreesAligned(&why), qPrintable(why));
    c->disposeUnit(gone);
}

void TstOscUnitsPlace::pageRefusalKeepsNoUnit()
{
    Fixture f;
    TabWidget *c = f.controller.get();
    UnitInfo shortInfo = unitInfo(QStringLiteral("RS232"), 1, QStringLiteral("/dev/ttyA"), QString());
    // One entry short, so the page refuses the unit.
    shortInfo.removeLast();
    TabWidget::UnitObjects u = unit(shortInfo);
    LogCapture log;
    // A refusal gives -1, logs a warning and leaves the unit in neither the controller nor the
    // page.
    QCOMPARE(c->addUnit(u), -1);
    QVERIFY(!log.warnings.isEmpty());
    QCOMPARE(c->unitCount(TabWidget::RS232), 0);
    QCOMPARE(c->moOscilloscope->rs232OscUnitDevList.size(), 0);
    QCOMPARE(c->moOscilloscope->mpRs232LegendModel->rowCount(), 0);
    QString why;
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));
    // The refused device was never taken, so the test deletes it.
    delete u.oscDevice;

    // The next unit takes position 0 in the controller and on the page alike.
    TabWidget::UnitObjects next = unit(unitInfo(QStringLiteral("RS232"), 2, QStringLiteral("/dev/ttyB"), QString()));
    // The refused unit left no gap: the next one gets position 0 in both places.
    QCOMPARE(c->addUnit(next), 0);
    QCOMPARE(c->moOscilloscope->rs232OscUnitDevList.value(0), next.oscDevice);
    QVERIFY2(c->unitListsAligned(&why), qPrintable(why));
}

QTEST_MAIN(TstOscUnitsPlace)
#include "tst_oscunitsplace.moc"
