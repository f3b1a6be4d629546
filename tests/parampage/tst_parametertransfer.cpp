// Load from Drive and Load to Drive from the parameter page through the
// drive job and the wait dialog, against the drive simulator; the values
// written are read back with libmodbus.

#include "PageFixture.h"

#include "ParameterTransfer.h"
#include "Parameters.h"
#include "ProgressBar.h"
#include "SimulatorRunner.h"
#include "TreeModel.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"

#include <QColor>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <modbus.h>

using namespace PageTest;

namespace {

// One simulated VKC unit on TCP/IP with a request log, and a master linked to it.
struct SimUnit
{
    SimulatorRunner sim;
    QString logPath;
    // Created only after the simulator has started, so it stays null when start() fails at that
    // step.
    std::unique_ptr<VxCommModbusMaster> master;

    // Starts one simulated unit with the VKCV4.01 CSV, no RTU and a request log in logDir, then
    // links the master to unit 1 over TCP. The result is the connect result, or false if the
    // simulator did not start. Extra arguments, such as a fault option, go after the defaults.
    bool start(const QString &logDir, const QStringList &extra = {})
    {
        // The log lives in the test's own directory, so each test reads only its own requests.
        logPath = logDir + QStringLiteral("/requests.log");
        QStringList args = {QStringLiteral("--data"), QStringLiteral(VELKOR_DATA_DIR),
                            QStringLiteral("--csv"), dataFile(QStringLiteral("csv_file/VKCV4.01.csv")),
                            QStringLiteral("--units"), QStringLiteral("1"), QStringLiteral("--size"),
                            QStringLiteral("3"), QStringLiteral("--no-rtu"), QStringLiteral("--frozen"),
                            QStringLiteral("--unit-name"), QStringLiteral("Sim"), QStringLiteral("--log"), logPath};
        if (!sim.start(args + extra, 70))
            return false;
        master = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
        master->VxCommSetUnitInfo(QStringLiteral("1"), QStringLiteral("connect"), 1);
        return master->VxCommConnectTcp(sim.unit(1).tcpHost, quint16(sim.unit(1).tcpPort));
    }

    // Reads the whole log again on each call, one entry per non-empty line. Gives an empty list
    // when the log cannot be opened.
    QStringList requests() const
    {
        QFile file(logPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A holding register as the drive holds it, read by a client we did not write.
    int holdingRegister(int number) const
    {
        // A fresh libmodbus client for each read, freed before returning, so these reads do not
        // share the master's connection.
        modbus_t *client = modbus_new_tcp(sim.unit(1).tcpHost.toLatin1().constData(), sim.unit(1).tcpPort);
        if (!client)
            return -1;
        modbus_set_slave(client, 1);
        uint16_t word = 0;
        int rc = -1;
        if (modbus_connect(client) == 0)
            rc = modbus_read_registers(client, number - 40001, 1, &word);
        modbus_close(client);
        modbus_free(client);
        // modbus_read_registers returns the count read. Only exactly one counts as success; any
        // failure gives -1.
        return rc == 1 ? int(word) : -1;
    }
};

// The page, the wait dialog and a transfer as the unit controller wires them.
struct TransferFixture : Fixture
{
    // dialog is declared before transfer, so it exists when transfer is constructed with its
    // address.
    TransferFixture()
        : dialog(tabs.get())
        , transfer(page.get(), &dialog)
    {
        info = unitRecord(csvPath(QStringLiteral("VKCV4.01.csv")), QStringLiteral("TCPIP"), QStringLiteral("Sim unit"));
        model = showUnit(info);
        tabs->setCurrentIndex(1);
    }
    // Routes both page buttons to transfer.run for unit 1 with the job type, the model and the
    // record carried by the signal. The slots hold unit by reference, so unit must outlive any
    // button click.
    void wire(SimUnit &unit, bool onlyChanged)
    {
        // A factory, so both connections share one body and differ only in the job type.
        auto run = [this, &unit, onlyChanged](int job) {
            return [this, &unit, onlyChanged, job](TreeModel *m, QStringList record) {
                transfer.run(job, unit.master.get(), 1, m, record, true, onlyChanged);
            };
        };
        QObject::connect(page.get(), &Parameters::vxUISigImportBtnClicked, &transfer, run(ImportLoadFromDrive));
        QObject::connect(page.get(), &Parameters::vxUISigExportBtnClicked, &transfer, run(ImportLoadToDrive));
    }
    // True only when all five buttons are disabled, which is the page state while a transfer runs.
    bool buttonsOff() const
    {
        return !page->isImportEnabled() && !page->isExportEnabled() && !page->isSaveEnabled()
               && !page->isNewEnabled() && !page->isOpenEnabled();
    }

    ProgressBar dialog;
    ParameterTransfer transfer;
    QStringList info;
    TreeModel *model = nullptr;
};

// Counts log lines for Modbus function codes 3 and 4, the register reads. The spaces around the
// match keep codes such as 30 out.
int readRequests(const QStringList &log)
{
    return log.filter(QRegularExpression(QStringLiteral(" fc=(3|4) "))).size();
}

} // namespace

class TstParameterTransfer : public QObject
{
    Q_OBJECT

private slots:
    // Lets TreeModel pointers travel through queued signals and signal spies.
    void initTestCase() { qRegisterMetaType<TreeModel *>(); }
    void loadFromDriveFillsPage();
    void cancelStopsRequestsAndIsReported();
    void loadToDriveWritesOpenEditorValue();
    void editGoesThroughTheSingleWrite_data();
    void editGoesThroughTheSingleWrite();
};

void TstParameterTransfer::loadFromDriveFillsPage()
{
    TransferFixture f;
    SimUnit unit;
    QVERIFY2(unit.start(f.dir.path()), qPrintable(unit.sim.errorText()));
    f.wire(unit, false);
    QSignalSpy ended(&f.transfer, &ParameterTransfer::transferEnded);
    const QModelIndex name = cellOf(f.model, QStringLiteral("14"), 4);
    // The cell must not already hold the drive's value, so a match afterwards proves it was read.
    QVERIFY(name.data().toString() != QLatin1String("Sim1"));

    f.click(QStringLiteral("importButton"));
    QVERIFY(f.transfer.waitForEnd(30000));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(name.data().toString().trimmed(), QStringLiteral("Sim1"));
    // More than 20 reads shows the whole page was fetched, not one request.
    QVERIFY(readRequests(unit.requests()) > 20);
    QVERIFY(!f.dialog.isVisible());
    // After the end, the dialog is hidden and its bar is reset to 0.
    QCOMPARE(f.dialog.findChild<QProgressBar *>()->value(), 0);
    QVERIFY(f.prompt.calls().isEmpty());
    QVERIFY(f.page->isImportEnabled() && f.page->isSaveEnabled() && f.page->isNewEnabled());
}

void TstParameterTransfer::cancelStopsRequestsAndIsReported()
{
    TransferFixture f;
    SimUnit unit;
    // Every reply 300 ms late: the job is inside a request when Cancel comes.
    QVERIFY2(unit.start(f.dir.path(), {QStringLiteral("--fault"), QStringLiteral("late=300")}),
             qPrintable(unit.sim.errorText()));
    f.wire(unit, false);
    QSignalSpy ended(&f.transfer, &ParameterTransfer::transferEnded);
    auto *bar = f.dialog.findChild<QProgressBar *>();
    auto *cancel = f.dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
    // Clicks Cancel once the bar reaches 2. The click is posted with a zero timer, so it happens
    // after the progress update returns rather than inside it.
    QObject::connect(bar, &QProgressBar::valueChanged, cancel, [cancel](int v) {
        if (v == 2)
            QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
    });

    f.click(QStringLiteral("importButton"));
    // The dialog has gone; the job still finishes its request.
    QVERIFY(!f.dialog.isVisible());
    QVERIFY(f.transfer.isRunning());
    QVERIFY(f.buttonsOff());
    // Pressing New during the run must not open the CSV table.
    f.page->vxUISlotNewBtnClicked();
    QVERIFY(!f.widget<QTableWidget>(QStringLiteral("csvFileTable"))->isVisible());

    QVERIFY(f.transfer.waitForEnd(10000));
    QCOMPARE(ended.count(), 1);
    // false in transferEnded marks the cancelled run.
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(f.page->isImportEnabled() && f.page->isExportEnabled() && f.page->isSaveEnabled());
    QVERIFY(f.page->isNewEnabled() && f.page->isOpenEnabled());
    QCOMPARE(f.prompt.calls().size(), 1);
    QCOMPARE(f.prompt.calls().first().title, QStringLiteral("Information"));
    QVERIFY(f.prompt.calls().first().text.contains(QLatin1String("cancelled")));

    // Three steps of up to four sets were read, then nothing more. The
    // simulator logs a late request as its reply leaves.
    QTest::qWait(700);
    const int reads = readRequests(unit.requests());
    // The upper bound 16 leaves one set of four above the comment's three steps of four (12).
    QVERIFY2(reads >= 3 && reads <= 16, qPrintable(QString::number(reads)));
    QTest::qWait(700);
    // A count unchanged after another wait shows the job sent nothing after the cancel.
    QCOMPARE(readRequests(unit.requests()), reads);
}

void TstParameterTransfer::loadToDriveWritesOpenEditorValue()
{
    TransferFixture f;
    SimUnit unit;
    QVERIFY2(unit.start(f.dir.path()), qPrintable(unit.sim.errorText()));
    // Records each value the page commits to the controller.
    Controller controller(f.page.get());
    f.wire(unit, false);
    // Menu 232, set B: holding register 41022, default 100.
    QCOMPARE(unit.holdingRegister(41022), 100);
    f.click(QStringLiteral("importButton"));
    QVERIFY(f.transfer.waitForEnd(30000));
    QVERIFY(f.prompt.calls().isEmpty());

    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    auto *edit = qobject_cast<QLineEdit *>(openEditor(view, cellOf(f.model, QStringLiteral("232"), 5)));
    QVERIFY(edit);
    // The value is only typed, not committed. The export must commit the open editor first, which
    // the single send and the register value of 75 confirm.
    typeInto(edit, QStringLiteral("75"));
    f.click(QStringLiteral("exportButton"));
    QVERIFY(f.transfer.waitForEnd(30000));

    QCOMPARE(controller.sent.size(), 1);
    QCOMPARE(unit.holdingRegister(41022), 75);
    QVERIFY(f.prompt.calls().isEmpty());
}

void TstParameterTransfer::editGoesThroughTheSingleWrite_data()
{
    // Column 4 is set A, and each later column is the next set.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("number");   // register the write goes to; 0: none
    // Menu 232: one holding register per set, 40022 + 1000 per set, 0..150, default 100.
    QTest::newRow("set A") << 4 << "42" << 40022;
    QTest::newRow("set B") << 5 << "75" << 41022;
    QTest::newRow("set D at the limit") << 7 << "150" << 43022;
    // 151 is above the 150 limit, so the edit must be rejected with no write.
    QTest::newRow("above the limit") << 6 << "151" << 0;
}

void TstParameterTransfer::editGoesThroughTheSingleWrite()
{
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(int, number);
    TransferFixture f;
    SimUnit unit;
    QVERIFY2(unit.start(f.dir.path()), qPrintable(unit.sim.errorText()));
    // As the unit controller does: every commit of the page becomes a
    // single-write job on the unit's master.
    std::unique_ptr<importfileThread> job;
    int commits = 0;
    // Stores the job without starting it, so the test can check the commit count first. A second
    // commit would replace the stored job.
    QObject::connect(f.page.get(), &Parameters::sendDataToControl, f.page.get(),
                     [&](QModelIndex index, QString value, QString text, TreeModel *model, bool direct,
                         QStringList) {
                         ++commits;
                         job = std::make_unique<importfileThread>(unit.master.get(), 1, model, ImportParamWrite,
                                                                  index, value, text, direct);
                     });
    const QModelIndex cell = cellOf(f.model, QStringLiteral("232"), column);
    // 40022 + 1000 * (column - 4): column 6 gives 42022.
    const int before = unit.holdingRegister(40022 + 1000 * (column - 4));
    QCOMPARE(before, 100);
    // A baseline, so that only requests made after it are examined.
    const int logged = unit.requests().size();

    auto *view = f.widget<QTreeView>(QStringLiteral("treeView"));
    auto *edit = qobject_cast<QLineEdit *>(openEditor(view, cell));
    QVERIFY(edit);
    typeInto(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    if (!number) {
        // Moves focus away to end editing. After that, no commit, no job, no new request and an
        // unchanged register are expected.
        clickAway(view, f.model);
        QCOMPARE(commits, 0);
        QVERIFY(!job);
        QCOMPARE(unit.requests().size(), logged);
        QCOMPARE(unit.holdingRegister(40022 + 1000 * (column - 4)), before);
        return;
    }
    QCOMPARE(commits, 1);
    QVERIFY(job);
    job->start();
    QVERIFY(QTest::qWaitFor([&] { return job->isFinished(); }, 30000));
    // Lets signals queued from the job thread reach the model before its cell and colour are
    // checked.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents();

    // Exactly one request reached the drive: the single-register write.
    const QStringList sent = unit.requests().mid(logged);
    QCOMPARE(sent.size(), 1);
    // Function code 6 is the Modbus write of a single register.
    QVERIFY2(sent.first().contains(QStringLiteral(" fc=6 reg=%1 count=1 ").arg(number)), qPrintable(sent.first()));
    QVERIFY2(sent.first().contains(QLatin1String("outcome=ok")), qPrintable(sent.first()));
    QCOMPARE(unit.holdingRegister(number), keys.toInt());
    QCOMPARE(cell.data().toString().trimmed(), keys);
    // After a successful write, the edited column of the row is coloured green.
    QCOMPARE(qvariant_cast<QColor>(f.model->FindItemByMenu(QStringLiteral("232"))->columnColour(column)),
             QColor(Qt::green));
    QVERIFY(f.prompt.calls().isEmpty());
}

// Builds the application object and runs every slot of the test class.
QTEST_MAIN(TstParameterTransfer)
#include "tst_parametertransfer.moc"
