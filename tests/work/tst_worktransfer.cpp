// Parameter transfers and single writes through the unit controller against
// the drive simulator: a load reads what the drive holds and renames the
// unit everywhere, read faults with and without the continue flag, only the
// changed parameters written, a file unit exported to a chosen unit, a
// late rename after a selection change and a transfer whose unit goes.
#include "WorkTestUtil.h"

#include "CommSettings.h"
#include "CtrlPanelFrame.h"
#include "CtrlPanelFrameForm.h"
#include "FileExport.h"
#include "OscilloscopeWidget.h"
#include "OscUnitDev.h"
#include "Parameters.h"
#include "Preferences.h"
#include "ProgressBar.h"
#include "StatusPages.h"
#include "TreeItem.h"
#include "UnitTreeFrame.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

using namespace WorkTest;

namespace {

// Menu 232 of the sample description file: one holding register per set,
// 40022 + 1000 per set, 0..150, default 100.
const QString kMenu = QStringLiteral("232");
const int kRegister = 40022;

QStringList writes(const QStringList &lines)
{
    return lines.filter(QRegularExpression(QStringLiteral(" fc=(6|16|23) ")));
}

// One-register holding parameters of a model and the word each shows raw.
QMap<int, int> rawWords(TreeModel &model)
{
    QMap<int, int> words;
    QList<TreeItem *> open{model.root()};
    while (!open.isEmpty()) {
        TreeItem *item = open.takeLast();
        for (int c = 0; c < item->childCount(); ++c)
            open << item->child(c);
        if (item == model.root() || item->ModbusTable() != ModbusHoldingRegisters || item->registerCount() != 1)
            continue;
        bool ok = false;
        const int raw = item->data(8).toInt(&ok);
        if (ok)
            words.insert(item->ModbusAddress(), raw & 0xFFFF);
    }
    return words;
}

} // namespace

class TstWorkTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadReadsTheDriveAndRenamesTheUnit();
    void lateRenameAfterASelectionChange();
    void transferEndsWhenItsUnitIsRemoved();
    void readFault_data();
    void readFault();
    void onlyChangedParametersAreWritten();
    void fileUnitExportedToTheChosenUnit();
    void editOfAFileUnitStaysInItsModel();
    void loadAfterAManualAdd();
    void noNewTransferWhileACancelledOneEnds();
    void pebbCount_data();
    void pebbCount();

private:
    Bench m_bench;
    Peer m_peer1, m_peer3;
    std::unique_ptr<Controller> m_c;
    UnitInfo m_tcp;
};

void TstWorkTransfer::initTestCase()
{
    QVERIFY2(m_bench.start(80, {"--frozen", "--pebbs", "3"}), qPrintable(m_bench.sim.errorText()));
    QVERIFY(m_peer1.open(m_bench.sim.unit(1)));
    QVERIFY(m_peer3.open(m_bench.sim.unit(3)));
}

void TstWorkTransfer::init()
{
    m_bench.setFaults({});
    for (int set = 0; set < 4; ++set)
        QVERIFY(m_peer1.setHolding(kRegister + 1000 * set, 100) && m_peer3.setHolding(kRegister + 1000 * set, 100));
    m_c = std::make_unique<Controller>(m_bench);
    m_tcp = m_c->add("TCPIP", m_bench.sim.unit(1).tcpHost, 1);
    QVERIFY(!m_tcp.isEmpty());
    QVERIFY(m_c->tab->moParameters->treeModel() == m_c->model(m_tcp));
    m_c->prompt->clear();
}

void TstWorkTransfer::cleanup()
{
    QVERIFY(workersIdle(*m_c->tab));
    m_c.reset();
}

void TstWorkTransfer::loadReadsTheDriveAndRenamesTheUnit()
{
    TabWidget &tab = *m_c->tab;
    // A value that is no default: the load must fetch it from the drive.
    QVERIFY(m_peer1.setHolding(kRegister, 77));
    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    QVERIFY2(m_c->messages().isEmpty(), qPrintable(m_c->messages().join('\n')));

    TreeModel *model = m_c->model(m_tcp);
    const QMap<int, int> words = rawWords(*model);
    QVERIFY(words.size() > 50);
    int compared = 0;
    for (auto it = words.constBegin(); it != words.constEnd(); ++it) {
        QCOMPARE(it.value(), m_peer1.holding(it.key()));
        ++compared;
    }
    QVERIFY(compared > 50);
    QCOMPARE(words.value(kRegister), 77);

    // The drive's unit name reaches every place that shows the unit.
    const QString name = m_c->listed(m_tcp).value(UnitInfoDisplayName);
    QCOMPARE(name, ::unitDisplayName(m_tcp) + QStringLiteral(" : PUMP-1"));
    QStandardItemModel *rows = tab.moUnitTreeFrame->listModel(UnitTreeFrame::TcpIpList);
    QCOMPARE(rows->index(0, 1).data().toString(), name);
    QCOMPARE(tab.moCtrlPanel->form()->label_driveName->text(), name);
    QCOMPARE(tab.moParameters->unitInfo().value(UnitInfoDisplayName), name);
    QCOMPARE(tab.moStatus->title()->text(), name);
    QCOMPARE(tab.moFaultLogger->title()->text(), name);
    QCOMPARE(tab.oscDeviceAt(tab.findUnit(m_tcp))->unitInfo.value(UnitInfoDisplayName), name);
    // The oscilloscope page's list and its record of the unit shown.
    QStandardItem *scopeRow = tab.moOscilloscope->treeSide(TabWidget::TCPIP).model->item(0, 2);
    QCOMPARE(scopeRow->text(), name);
    QCOMPARE(scopeRow->toolTip(), name);
    QCOMPARE(tab.moOscilloscope->currentUnitInfo.value(UnitInfoDisplayName), name);
}

void TstWorkTransfer::lateRenameAfterASelectionChange()
{
    TabWidget &tab = *m_c->tab;
    const UnitInfo serial = m_c->add("RS232", m_bench.sim.unit(2).pty, m_bench.sim.unit(2).rtuId);
    QVERIFY(!serial.isEmpty());
    tab.vxUISlotUnitTreeClicked(tab.moUnitTreeFrame->listModel(UnitTreeFrame::TcpIpList)->index(0, 1), "TCPIP", {});
    QVERIFY(TabWidget::sameUnit(tab.selectedUnitInfo, m_tcp));

    // The engineer picks the serial unit while the TCP/IP unit still loads;
    // its name arrives at the end of the load.
    QTimer::singleShot(0, &tab, [&tab] {
        tab.vxUISlotUnitTreeClicked(tab.moUnitTreeFrame->listModel(UnitTreeFrame::RS232List)->index(0, 1), "RS232",
                                    {});
    });
    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    QVERIFY2(m_c->messages().isEmpty(), qPrintable(m_c->messages().join('\n')));

    // The loaded unit is renamed in its own places.
    const QString name = ::unitDisplayName(m_tcp) + QStringLiteral(" : PUMP-1");
    QCOMPARE(m_c->listed(m_tcp).value(UnitInfoDisplayName), name);
    QCOMPARE(tab.moUnitTreeFrame->listModel(UnitTreeFrame::TcpIpList)->index(0, 1).data().toString(), name);
    QCOMPARE(tab.moOscilloscope->treeSide(TabWidget::TCPIP).model->item(0, 2)->text(), name);
    // The pages show the serial unit and keep its name.
    const QString shown = m_c->listed(serial).value(UnitInfoDisplayName);
    QVERIFY(TabWidget::sameUnit(tab.selectedUnitInfo, serial));
    QCOMPARE(tab.moCtrlPanel->form()->label_driveName->text(), shown);
    QCOMPARE(tab.moParameters->unitInfo().value(UnitInfoDisplayName), shown);
    QCOMPARE(tab.moStatus->title()->text(), shown);
    QCOMPARE(tab.moOscilloscope->currentUnitInfo.value(UnitInfoDisplayName), shown);
    QCOMPARE(tab.moOscilloscope->treeSide(TabWidget::RS232).model->item(0, 2)->text(), shown);
}

void TstWorkTransfer::transferEndsWhenItsUnitIsRemoved()
{
    TabWidget &tab = *m_c->tab;
    // The unit goes while its load waits for a reply: the job ends without
    // closing the wait dialog itself.
    m_bench.setFaults({QStringLiteral("late=400,unit=1,times=2")});
    QTimer::singleShot(100, &tab, [this, &tab] { tab.vxUISlotUnitRemoveClicked(m_tcp, true); });
    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    QCOMPARE(tab.unitCount(TabWidget::TCPIP), 0);
    QVERIFY(!tab.moProgressBar->isVisible());
    QVERIFY(!tab.transferRunning());
    const QStringList messages = m_c->messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains("The transfer ended before it was complete."), qPrintable(messages.first()));
    // Nothing more reaches the drive for it (a delayed reply is logged when
    // it is sent, after the removal).
    const qint64 mark = m_bench.logMark();
    QTest::qWait(600);
    const QStringList after = m_bench.requestsSince(mark).filter(QStringLiteral("tcp unit=1 "));
    QCOMPARE(after.size(), after.filter(QStringLiteral("outcome=late:")).size());
}

void TstWorkTransfer::readFault_data()
{
    QTest::addColumn<bool>("continueOnFault");
    QTest::newRow("continue on: skipped and counted") << true;
    QTest::newRow("continue off: the load stops with an error") << false;
}

void TstWorkTransfer::readFault()
{
    QFETCH(bool, continueOnFault);
    TabWidget &tab = *m_c->tab;
    tab.moCommSettings->SetContinueOnFault(continueOnFault);
    tab.moCommSettings->UpdateContinueOnFault();
    QCOMPARE(tab.moCommSettings->IsContinueOnFault(), continueOnFault);
    m_bench.setFaults({QStringLiteral("exception=2,unit=1,reg=%1").arg(kRegister)});
    const int logBefore = fileLines(m_bench.alarmLog()).size();

    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    TreeModel *model = m_c->model(m_tcp);
    TreeItem *item = model->FindItemByMenu(kMenu);
    QVERIFY(item);
    const QStringList messages = m_c->messages();
    // The drive's refusal is in the alarm log either way.
    QVERIFY(fileLines(m_bench.alarmLog()).size() > logBefore);
    if (continueOnFault) {
        // The refused block is marked, and the message counts what is marked.
        QCOMPARE(item->columnColour(4), QVariant(QColor(Qt::red)));
        int marked = 0;
        QList<TreeItem *> open{model->root()};
        while (!open.isEmpty()) {
            TreeItem *i = open.takeLast();
            for (int c = 0; c < i->childCount(); ++c)
                open << i->child(c);
            for (int column = 4; column <= 7; ++column)
                marked += i != model->root() && i->columnColour(column) == QVariant(QColor(Qt::red));
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("Information: %1 values could not be read").arg(marked)),
                 qPrintable(messages.first()));
        // The rest of the load went on: set B of the same parameter was read.
        QVERIFY(!item->data(5).toString().isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith("Error: Load from Drive of ") && messages.first().contains("failed"),
                 qPrintable(messages.first()));
    }
}

void TstWorkTransfer::onlyChangedParametersAreWritten()
{
    TabWidget &tab = *m_c->tab;
    tab.moPreferences->SetLoadOnlyChanged(true);
    tab.moPreferences->UpdateLoadOnlyChanged();
    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));

    // An edit kept in the model ("Send changes directly" off).
    TreeModel *model = m_c->model(m_tcp);
    const QModelIndex cell = model->indexOfItem(model->FindItemByMenu(kMenu), 5);
    qint64 mark = m_bench.logMark();
    emit tab.moParameters->sendDataToControl(cell, QStringLiteral("42"), QString(), model, false,
                                             tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    QCOMPARE(writes(m_bench.requestsSince(mark)), QStringList());
    QCOMPARE(cell.data().toString().trimmed(), QString("42"));

    mark = m_bench.logMark();
    tab.GetTreeModelslotExport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    // The edited parameter, all its sets, and nothing else.
    const QStringList sent = writes(m_bench.requestsSince(mark));
    QStringList expected;
    for (int set = 0; set < 4; ++set)
        expected << QStringLiteral("tcp unit=1 id=1 fc=6 reg=%1 outcome=ok").arg(kRegister + 1000 * set);
    QCOMPARE(sent, expected);
    QCOMPARE(m_peer1.holding(kRegister + 1000), 42);
    // Asked before writing: the copy question only (the motor is not running).
    QCOMPARE(m_c->messages(), QStringList{"Warning: Copy parameters to Drive"});
}

void TstWorkTransfer::fileUnitExportedToTheChosenUnit()
{
    TabWidget &tab = *m_c->tab;
    const UnitInfo line2 = m_c->add("RS485", m_bench.sim.linePty(), 2);
    const UnitInfo line3 = m_c->add("RS485", m_bench.sim.linePty(), 3);
    QVERIFY(!line2.isEmpty() && !line3.isEmpty());
    // The second RS485 unit is chosen while the interface's index names the first.
    tab.rs485CurrentIndex = 0;

    // A new parameter set of the description file: every value its default.
    auto *file = new TreeModel({"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"},
                               kData + QStringLiteral("/csv_file/VKCV4.01.csv"), 0, QStringLiteral("9,5"),
                               QStringLiteral("4000"), true);
    QVERIFY(file->IsCsvValid());
    QVERIFY(file->setData(file->indexOfItem(file->FindItemByMenu(kMenu), 4), QStringLiteral("77"), Qt::EditRole));
    tab.moUnitTreeFrame->constructFileTree(line3.value(UnitInfoSize), kData + QStringLiteral("/csv_file/VKCV4.01.csv"), "9,5",
                                           "4000", line3.value(UnitInfoSwVersion), "VKC : saved.dat", file);
    const UnitInfo fileUnit = tab.moUnitTreeFrame->fileUnitInfoList().last();

    // Another model than the file unit's is refused before anything is asked.
    const qint64 mark0 = m_bench.logMark();
    tab.GetTreeModelslotExport(m_c->model(m_tcp), fileUnit);
    QCOMPARE(m_c->messages(), QStringList());

    auto *modes = tab.moFileExport->findChild<QComboBox *>(QStringLiteral("modeComboBox"));
    auto *unitsList = tab.moFileExport->findChild<QComboBox *>(QStringLiteral("unitComboBox"));
    auto *ok = tab.moFileExport->findChild<QPushButton *>(QStringLiteral("okButton"));
    QVERIFY(modes && unitsList && ok);
    QTimer::singleShot(0, tab.moFileExport, [&] {
        QTRY_VERIFY(tab.moFileExport->isVisible());
        modes->setCurrentIndex(1);
        QCOMPARE(unitsList->count(), 2);
        unitsList->setCurrentIndex(1);
        ok->click();
    });
    tab.GetTreeModelslotExport(file, fileUnit);
    QVERIFY(workersIdle(tab));
    const QStringList sent = writes(m_bench.requestsSince(mark0));
    QVERIFY(sent.size() > 20);
    QCOMPARE(sent.filter(QStringLiteral("rtu unit=3 id=3 ")).size(), sent.size());
    QCOMPARE(m_peer3.holding(kRegister), 77);
    QVERIFY(TabWidget::sameUnit(tab.loadingUnitInfo, line3));
    QVERIFY(m_c->messages().contains("Warning: Copy parameters to Drive"));
}

void TstWorkTransfer::editOfAFileUnitStaysInItsModel()
{
    TabWidget &tab = *m_c->tab;
    auto *file = new TreeModel({"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"},
                               kData + QStringLiteral("/csv_file/VKCV4.01.csv"), 0, QStringLiteral("9,5"),
                               QStringLiteral("4000"), false);
    tab.moUnitTreeFrame->constructFileTree("VKC", "", "9,5", "4000", "V4.01", "VKC : saved.dat", file);
    UnitInfo fileUnit = tab.moUnitTreeFrame->fileUnitInfoList().last();
    // Entry 0 of a file unit is empty; the edit must not go to unit 1 nor
    // to the connected unit that is current.
    const QModelIndex cell = file->indexOfItem(file->FindItemByMenu(kMenu), 4);
    TreeItem *connected = m_c->model(m_tcp)->FindItemByMenu(kMenu);
    const QVariant connectedBefore = connected->data(4);
    const qint64 mark = m_bench.logMark();
    emit tab.moParameters->sendDataToControl(cell, QStringLiteral("55"), QString(), file, true, fileUnit);
    QVERIFY(workersIdle(tab));
    QCOMPARE(writes(m_bench.requestsSince(mark)), QStringList());
    QCOMPARE(cell.data().toString().trimmed(), QString("55"));
    QCOMPARE(m_peer1.holding(kRegister), 100);
    QCOMPARE(connected->data(4), connectedBefore);
}

void TstWorkTransfer::loadAfterAManualAdd()
{
    TabWidget &tab = *m_c->tab;
    tab.moPreferences->SetLoadOnManualAdd(true);
    tab.moPreferences->UpdateLoadOnManualAdd();
    const UnitInfo serial = m_c->add("RS232", m_bench.sim.unit(2).pty, m_bench.sim.unit(2).rtuId);
    QVERIFY(!serial.isEmpty());
    // The add returns once the load has run: the drive's name is there.
    QCOMPARE(m_c->listed(serial).value(UnitInfoDisplayName), ::unitDisplayName(serial) + " : PUMP-2");
    QCOMPARE(tab.moParameters->treeModel(), m_c->model(serial));
    QVERIFY(m_c->messages().isEmpty());
}

void TstWorkTransfer::noNewTransferWhileACancelledOneEnds()
{
    TabWidget &tab = *m_c->tab;
    m_bench.setFaults({QStringLiteral("late=300,unit=1")});
    auto *cancel = tab.moProgressBar->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(cancel);
    QTimer::singleShot(400, cancel, &QPushButton::click);
    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    // The dialog has closed; the job still finishes its request in flight.
    QVERIFY(tab.transferRunning());
    tab.GetTreeModelslotImport(nullptr, tab.moParameters->unitInfo());
    QVERIFY(workersIdle(tab));
    // The second request is refused; the first reports its cancel once.
    const QStringList messages = m_c->messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.first(), QString("Information: The previous transfer is still ending.\nPlease wait"));
    QVERIFY2(messages.last().contains("was cancelled"), qPrintable(messages.last()));
}

void TstWorkTransfer::pebbCount_data()
{
    QTest::addColumn<int>("interface");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("count");
    QTest::newRow("the drive's count") << 2 << 0 << true << 3;
    QTest::newRow("link down: nothing sent") << 2 << 0 << false << -1;
    QTest::newRow("no such unit") << 2 << 1 << true << -1;
    QTest::newRow("negative index") << 2 << -1 << true << -1;
    QTest::newRow("no such interface") << 3 << 0 << true << -1;
}

void TstWorkTransfer::pebbCount()
{
    QFETCH(int, interface);
    QFETCH(int, index);
    QFETCH(bool, linked);
    QFETCH(int, count);
    VxCommModbusMaster *master = m_c->master(m_tcp);
    if (!linked)
        master->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("disconnect"), 0);
    const qint64 mark = m_bench.logMark();
    // As the oscilloscope page asks: through its signal, answered at once.
    QCOMPARE(emit m_c->tab->moOscilloscope->vxUIGetPebbNum(interface, index), count);
    QCOMPARE(m_bench.requestsSince(mark).size(), count >= 0 ? 1 : 0);
    master->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
}

QTEST_MAIN(TstWorkTransfer)
#include "tst_worktransfer.moc"
