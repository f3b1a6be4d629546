// The pollers of the visible tab against the drive simulator: the status
// and control reads on the Status tab, the trip-log reads on the Fault Logger
// tab, all on the selected unit and none once the tab is left; the status
// page follows the drive's changing values; the shared panes follow the tab.
#include "WorkTestUtil.h"

#include "CtrlPanelFrame.h"
#include "OscUnitTreeFrame.h"
#include "StatusPages.h"
#include "TabWidgetForm.h"
#include "VXButton.h"
#include "UnitTreeFrame.h"

#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTreeView>

using namespace WorkTest;

namespace {

// Registers the control poller reads: the two source registers of the
// description file (the run-state coils are function 1).
bool isControlRead(const QString &line)
{
    return line.contains(QLatin1String("reg=46001")) || line.contains(QLatin1String("reg=46002"))
           || line.contains(QLatin1String("fc=1 "));
}

QStringList filtered(const QStringList &lines, bool control)
{
    QStringList out;
    for (const QString &l : lines)
        if (isControlRead(l) == control)
            out << l;
    return out;
}

// Passes of a poller: how often the first register it read comes up.
int passes(const QStringList &lines)
{
    if (lines.isEmpty())
        return 0;
    const QString first = lines.first().section(QLatin1Char(' '), 4, 4);   // reg=R
    return lines.filter(QLatin1Char(' ') + first + QLatin1Char(' ')).size();
}

// Set-A texts of every row under the status page's row 6 ("Operation/Status").
QStringList statusTexts(const Status *page)
{
    const QAbstractItemModel *m = page->view()->model();
    QStringList out;
    if (!m)
        return out;
    QList<QModelIndex> open{m->index(6, 0, QModelIndex())};
    while (!open.isEmpty()) {
        const QModelIndex at = open.takeFirst();
        for (int r = 0; r < m->rowCount(at); ++r) {
            open << m->index(r, 0, at);
            out << m->index(r, 4, at).data().toString();
        }
    }
    return out;
}

} // namespace

class TstWorkPollers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statusTabPollsTheSelectedUnit();
    void faultLoggerTabPollsAtItsInterval();
    void sharedPanesFollowTheTab_data();
    void sharedPanesFollowTheTab();

private:
    Bench m_bench;
    std::unique_ptr<Controller> m_c;
    UnitInfo m_first, m_second;
};

void TstWorkPollers::initTestCase()
{
    QVERIFY2(m_bench.start(60), qPrintable(m_bench.sim.errorText()));
}

void TstWorkPollers::init()
{
    m_c = std::make_unique<Controller>(m_bench);
    m_first = m_c->add("TCPIP", m_bench.sim.unit(1).tcpHost, 1);
    QVERIFY(!m_first.isEmpty());
    m_second = m_c->add("RS232", m_bench.sim.unit(2).pty, m_bench.sim.unit(2).rtuId);
    QVERIFY(!m_second.isEmpty());
    QCOMPARE(m_c->tab->unitCount(TabWidget::TCPIP), 1);
    QCOMPARE(m_c->tab->unitCount(TabWidget::RS232), 1);
}

void TstWorkPollers::cleanup()
{
    m_c->tab->onTabChange(TabWidget::ConnectTab);
    m_c.reset();
}

void TstWorkPollers::statusTabPollsTheSelectedUnit()
{
    TabWidget &tab = *m_c->tab;
    // The TCP/IP unit is selected in the unit tree.
    QStandardItemModel *rows = tab.moUnitTreeFrame->listModel(UnitTreeFrame::TcpIpList);
    tab.vxUISlotUnitTreeClicked(rows->index(0, 1), QStringLiteral("TCPIP"), QStringList());
    QCOMPARE(tab.selectedUnitInfo.value(UnitInfoIpAddress), m_first.value(UnitInfoIpAddress));

    qint64 mark = m_bench.logMark();
    tab.setCurrentIndex(TabWidget::StatusTab);
    QCOMPARE(tab.tabState, int(TabWidget::StatusTab));
    const QStringList shownBefore = statusTexts(tab.moStatus);
    QTest::qWait(2000);
    QStringList lines = m_bench.requestsSince(mark);
    QVERIFY(!lines.isEmpty());
    // Every read goes to the selected unit, none to the other.
    QCOMPARE(lines.filter(QStringLiteral("tcp unit=1 ")).size(), lines.size());
    // The control poller once per 5 s; the status poller pass after pass.
    QCOMPARE(passes(filtered(lines, true)), 1);
    QVERIFY2(passes(filtered(lines, false)) >= 3, qPrintable(filtered(lines, false).join('\n')));
    // The page shows what the drive reports, and it moves.
    QTRY_VERIFY_WITH_TIMEOUT(statusTexts(tab.moStatus) != shownBefore && !statusTexts(tab.moStatus).isEmpty(), 5000);
    const QStringList once = statusTexts(tab.moStatus);
    QTRY_VERIFY_WITH_TIMEOUT(statusTexts(tab.moStatus) != once, 5000);

    // Selecting the RS232 unit moves every poller to it.
    QStandardItemModel *serial = tab.moUnitTreeFrame->listModel(UnitTreeFrame::RS232List);
    tab.vxUISlotUnitTreeClicked(serial->index(0, 1), QStringLiteral("RS232"), QStringList());
    QTest::qWait(1500);   // the old pollers end their current pass
    mark = m_bench.logMark();
    QTest::qWait(1500);
    lines = m_bench.requestsSince(mark);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.filter(QStringLiteral("rtu unit=2 ")).size(), lines.size());
    QCOMPARE(tab.moStatus->title()->text(), tab.selectedUnitInfo.value(UnitInfoDisplayName));

    // Leaving the tab stops them.
    tab.setCurrentIndex(TabWidget::ParametersTab);
    tab.setCurrentIndex(TabWidget::ConnectTab);
    QTest::qWait(1500);
    mark = m_bench.logMark();
    QTest::qWait(1500);
    QCOMPARE(m_bench.requestsSince(mark), QStringList());
    QVERIFY(workersIdle(tab));
}

void TstWorkPollers::faultLoggerTabPollsAtItsInterval()
{
    TabWidget &tab = *m_c->tab;
    // The unit added last (RS232) is the selected one.
    QCOMPARE(tab.selectedUnitInfo.value(UnitInfoInterface), QString("RS232"));
    const qint64 mark = m_bench.logMark();
    tab.setCurrentIndex(TabWidget::FaultLoggerTab);
    QTest::qWait(3500);
    const QStringList lines = m_bench.requestsSince(mark);
    QCOMPARE(lines.filter(QStringLiteral("rtu unit=2 ")).size(), lines.size());
    // No control poller on this tab; one trip-log pass a second.
    QCOMPARE(filtered(lines, true), QStringList());
    const int n = passes(lines);
    QVERIFY2(n >= 2 && n <= 5, qPrintable(lines.join('\n')));

    tab.setCurrentIndex(TabWidget::LogsTab);
    QTest::qWait(1500);
    const qint64 after = m_bench.logMark();
    QTest::qWait(1500);
    QCOMPARE(m_bench.requestsSince(after), QStringList());
}

void TstWorkPollers::sharedPanesFollowTheTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("from");
    QTest::newRow("Connect") << int(TabWidget::ConnectTab) << int(TabWidget::StatusTab);
    QTest::newRow("Parameters") << int(TabWidget::ParametersTab) << int(TabWidget::LogsTab);
    QTest::newRow("Oscilloscope") << int(TabWidget::OscilloscopeTab) << int(TabWidget::ParametersTab);
    QTest::newRow("Status") << int(TabWidget::StatusTab) << int(TabWidget::OscilloscopeTab);
    QTest::newRow("Fault Logger") << int(TabWidget::FaultLoggerTab) << int(TabWidget::StatusTab);
    QTest::newRow("Logs") << int(TabWidget::LogsTab) << int(TabWidget::ConnectTab);
}

void TstWorkPollers::sharedPanesFollowTheTab()
{
    QFETCH(int, tab);
    QFETCH(int, from);
    TabWidget &w = *m_c->tab;
    w.setCurrentIndex(from);
    w.setCurrentIndex(tab);
    QCOMPARE(w.tabState, tab);

    QHBoxLayout *const unitLayouts[] = {w.connectUnitLayout, w.paramUnitLayout, w.oscUnitLayout,
                                        w.statusUnitLayout,  w.faultUnitLayout, w.logsUnitLayout};
    QHBoxLayout *const ctrlLayouts[] = {nullptr, w.paramCtrlLayout, w.oscCtrlLayout, w.statusCtrlLayout, nullptr,
                                        nullptr};
    // The unit lists beside the page: the oscilloscope tab shows the page's own.
    QWidget *units = tab == TabWidget::OscilloscopeTab ? static_cast<QWidget *>(w.moOscUnitTreeFrame)
                                                       : static_cast<QWidget *>(w.moUnitTreeFrame);
    QVERIFY(unitLayouts[tab]->indexOf(units) >= 0);
    QVERIFY(unitLayouts[tab]->indexOf(w.collapseButton) >= 0);
    QVERIFY(w.form()->collapsedStrip(tab)->layout()->indexOf(w.expandButton) >= 0);
    // The control strip only on the pages that command the drive.
    if (ctrlLayouts[tab])
        QVERIFY(ctrlLayouts[tab]->indexOf(w.moCtrlPanel) >= 0);
    for (int other = 0; other < TabWidget::TabCount; ++other) {
        if (other == tab)
            continue;
        QCOMPARE(unitLayouts[other]->indexOf(w.collapseButton), -1);
        if (ctrlLayouts[tab] && ctrlLayouts[other])
            QCOMPARE(ctrlLayouts[other]->indexOf(w.moCtrlPanel), -1);
    }
}

QTEST_MAIN(TstWorkPollers)
#include "tst_workpollers.moc"
