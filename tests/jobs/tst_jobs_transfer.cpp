// Load from drive and load to drive against the drive simulator, over TCP
// and a pseudo-terminal, checked through the pymodbus client and the
// simulator's request log.
#include "JobsTestUtil.h"
#include "VxDataPaths.h"

#include <QSaveFile>
#include <QtTest>

using namespace JobsTest;

namespace {

// Tables of the sample drive, loaded by m_sim.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
const QString kFixtureData = QStringLiteral(VELKOR_FIXTURES_DIR "/jobs");
// The fixture table, loaded by m_fix; its register words are set up so the tests below can predict
// the values they read.
const QString kFixtureCsv = QStringLiteral(VELKOR_FIXTURES_DIR "/jobs/csv_file/JBXV1.00_UTF8.csv");

int setsOf(const TreeItem *item)
{
    // Field 25 "Y" gives one set and "N" gives four. Any other value gives zero, so the loops that
    // use this function skip the item.
    if (item->field(25) == QLatin1String("Y"))
        return 1;
    return item->field(25) == QLatin1String("N") ? 4 : 0;
}

// Register numbers of an item's value in one set.
QList<int> registersOf(const TreeItem *item, int set)
{
    QList<int> out;
    for (int k = 0; k < item->registerCount(); ++k)
        out << item->ModbusAddress() + 1000 * set + k;
    return out;
}

bool isRed(const TreeItem *item, int column)
{
    // A value that is not a colour converts to an invalid QColor, which is not red.
    return qvariant_cast<QColor>(item->columnColour(column)) == QColor(Qt::red);
}

} // namespace

// Two frozen simulators run side by side. The sample one has unit names starting "PUMP-" and an
// RTU endpoint; the fixture one is TCP only. Each simulator reads fault rules from its control
// file, which init empties before every test.
class TstJobsTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void loadFromDriveMatchesPeer_data();
    void loadFromDriveMatchesPeer();
    void roundTripToAnotherUnit();
    void readFaults_data();
    void readFaults();
    void noReplyOnceIsResent();
    void unitNotConnected_data();
    void unitNotConnected();
    void cancelStillEndsTheLoad();
    void cancelBeforeStartHolds_data();
    void cancelBeforeStartHolds();
    void statusBlockFaults_data();
    void statusBlockFaults();
    void writeFaults_data();
    void writeFaults();
    void fixtureTablesAndLargeBlock();
    void registerBeyondEveryTableEndsTheJob();
    void unitRemovedMidJob();
    void withoutMasterTheDialogCloses();

private:
    void setFaults(const QString &rules, const QString &path);
    int blockCount(TreeModel &model) const;

    QTemporaryDir m_dir;
    SimulatorRunner m_sim;   // the sample drive, two units
    SimulatorRunner m_fix;   // the fixture drive, two units
    QString m_log, m_control, m_fixLog, m_fixControl;
};

void TstJobsTransfer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    VxDataPaths::setBaseDir(QStringLiteral(VELKOR_DATA_DIR));
    m_log = m_dir.filePath("sample.log");
    m_control = m_dir.filePath("sample.control");
    m_fixLog = m_dir.filePath("fixture.log");
    m_fixControl = m_dir.filePath("fixture.control");
    QVERIFY2(m_sim.start({"--data", VELKOR_DATA_DIR, "--csv", kSampleCsv, "--units", "2", "--frozen", "--unit-name",
                          "PUMP-", "--log", m_log, "--control", m_control},
                         10, 30000),
             qPrintable(m_sim.errorText()));
    QVERIFY2(m_fix.start({"--data", kFixtureData, "--csv", kFixtureCsv, "--units", "2", "--frozen", "--no-rtu",
                          "--log", m_fixLog, "--control", m_fixControl},
                         20, 30000),
             qPrintable(m_fix.errorText()));
}

void TstJobsTransfer::init()
{
    // Clears both rule files so that a fault set by one test cannot reach the next.
    setFaults(QString(), m_control);
    setFaults(QString(), m_fixControl);
}

void TstJobsTransfer::cleanupTestCase()
{
    m_sim.stop();
    m_fix.stop();
}

void TstJobsTransfer::setFaults(const QString &rules, const QString &path)
{
    // QSaveFile writes to a temporary file and commit replaces the target in one step, so the
    // simulator never reads a partly written rule list.
    QSaveFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rules.toUtf8());
    QVERIFY(f.commit());
}

int TstJobsTransfer::blockCount(TreeModel &model) const
{
    // The number of read blocks the model plans; a load reports this as its progress range, "range
    // 0 n-1".
    ReadBlockLists blocks;
    model.ReadRequestList(blocks);
    return blocks.size();
}

void TstJobsTransfer::loadFromDriveMatchesPeer_data()
{
    QTest::addColumn<QString>("transport");
    QTest::newRow("modbus tcp") << "tcp";
    QTest::newRow("modbus rtu on a pty") << "rtu";
}

void TstJobsTransfer::loadFromDriveMatchesPeer()
{
    QFETCH(QString, transport);
    auto model = connectedModel(kSampleCsv);
    model->SetRangeRulesFlag(true);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), transport, &id);
    QVERIFY(master);
    bool foreignThread = false;
    connect(model.get(), &QAbstractItemModel::dataChanged, model.get(),
            [&] { foreignThread = foreignThread || QThread::currentThread() != model->thread(); },
            Qt::DirectConnection);

    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, false, false);
    SignalLog log(&worker);
    // The run must finish within runToEnd's default wait; a false return means it timed out.
    QVERIFY(runToEnd(worker));
    const int n = blockCount(*model);
    QVERIFY(n > 20);
    QString name;
    QVERIFY(model->UnitNameValue(name));
    QCOMPARE(name.trimmed(), QString("PUMP-1"));
    // The exact order: range, name, close, enable, with no error between them.
    QCOMPARE(log.milestones(), QStringList({QStringLiteral("range 0 %1").arg(n - 1), "name " + name, "close", "enable"}));
    QList<int> expected;
    // One progress signal per block, 0 to n-1, in order.
    for (int i = 0; i < n; ++i)
        expected << i;
    QCOMPARE(log.progress(), expected);
    QVERIFY(!foreignThread);
    QVERIFY(worker.isFinished());

    // The six status registers arrive whole: four pumps with a state.
    QCOMPARE(byCode(*model, "39N")->data(4).toString(), QString("BECD"));

    // Every value equals the peer's words, decoded item by item into a model of its own.
    auto reference = connectedModel(kSampleCsv);
    // Both models come from the same table, so their pre-order lists match index by index.
    const QList<TreeItem *> mine = items(*model);
    const QList<TreeItem *> theirs = items(*reference);
    QSet<int> numbers;
    // Collects every register of every set of every table-backed item, so the peer reads each
    // value the load read.
    for (TreeItem *item : theirs)
        for (int set = 0; set < setsOf(item) && item->ModbusTable() != 0; ++set)
            for (int r : registersOf(item, set))
                numbers.insert(r);
    const QMap<int, int> words = peerRead(peerArgs(m_sim.unit(1), transport), numbers, id);
    // If the peer could not read some register, the map is smaller and the comparison fails here
    // rather than as a silent zero later.
    QCOMPARE(words.size(), numbers.size());
    int compared = 0;
    for (int i = 0; i < theirs.size(); ++i) {
        TreeItem *item = theirs.at(i);
        // The status item 39N is checked on its own above.
        if (item->ModbusTable() == 0 || item->data(0) == "39N")
            continue;
        for (int set = 0; set < setsOf(item); ++set) {
            QByteArray bytes;
            for (int r : registersOf(item, set))
                bytes.append(char(words.value(r) >> 8)).append(char(words.value(r) & 0xFF));
            // Decodes into the reference item's column 4+set, so both models end up with column
            // 8+set and 4+set filled by the same code path.
            item->DecodeValue(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), 4 + set);
            const QString where = QStringLiteral("%1 set %2").arg(item->data(0).toString()).arg(set);
            QVERIFY2(mine.at(i)->data(8 + set) == item->data(8 + set),
                     qPrintable(where + ": " + mine.at(i)->data(8 + set).toString() + " vs "
                                + item->data(8 + set).toString()));
            QCOMPARE(mine.at(i)->data(4 + set), item->data(4 + set));
            ++compared;
        }
    }
    // Guards against the loop passing while comparing little or nothing.
    QVERIFY(compared > 500);
}

void TstJobsTransfer::roundTripToAnotherUnit()
{
    auto model = connectedModel(kSampleCsv);
    int id = 0;
    auto from = linkedMaster(m_sim.unit(1), "tcp", &id);
    QVERIFY(from);
    // A loaded machine can miss the short reply wait more than once.
    from->VxCommSetNoOfRetries(4);
    {
        // The scope destroys the load worker before the model is edited.
        importfileThread load(from.get(), id, model.get(), ImportLoadFromDrive, false, false);
        QVERIFY(runToEnd(load));
    }

    // Edits of the kinds the sample writes: an E-format value and texts of
    // six and twelve registers (signed values and coils: the fixture test).
    struct Edit {
        const char *code;
        int column;
        const char *text;
    };
    // Columns 4 to 7 are sets A to D. This is why 341 in column 5 is expected at +1000, and 323 in
    // column 7 is read from column 11 at +3000.
    const Edit edits[] = {{"341", 5, "300"}, {"14", 4, "PUMP-9"}, {"323", 7, "m3/h"}};
    for (const Edit &e : edits)
        QVERIFY2(model->setData(model->indexOfItem(byCode(*model, e.code), e.column), QString(e.text)), e.code);

    DriveWriteLists writes;
    model->ChangedParameterList(writes, false);
    QVERIFY(writes.size() > 10);
    QSet<int> numbers;
    for (int i = 0; i < writes.size(); ++i)
        for (int k = 0; k < writes.counts.at(i); ++k)
            numbers.insert(writes.registers.at(i) + k);
    // Unit 1's words at every register to be written, read before unit 2 is touched.
    const QMap<int, int> unit1 = peerRead(peerArgs(m_sim.unit(1), "tcp"), numbers, 1);
    QCOMPARE(unit1.size(), numbers.size());

    // The words unit 2 must hold: unit 1's, with the edits.
    QMap<int, int> expected = unit1;
    expected[byCode(*model, "341")->ModbusAddress() + 1000] = 300;
    const int name = byCode(*model, "14")->ModbusAddress();
    // Column 8 holds the item's register words joined by ':'. The twelve words of the edited name
    // become the expected words at name to name+11.
    const QStringList nameWords = byCode(*model, "14")->data(8).toString().split(':');
    QCOMPARE(nameWords.size(), 12);
    for (int k = 0; k < 12; ++k)
        expected[name + k] = nameWords.at(k).toInt();
    TreeItem *unitText = byCode(*model, "323");
    const QStringList unitWords = unitText->data(11).toString().split(':');
    QCOMPARE(unitWords.size(), 6);
    for (int k = 0; k < 6; ++k)
        expected[unitText->ModbusAddress() + 3000 + k] = unitWords.at(k).toInt();
    // Makes sure the edits change at least one word, so the last comparison cannot pass without
    // the writes.
    QVERIFY(expected != unit1);

    const qint64 mark = logMark(m_log);
    int id2 = 0;
    auto to = linkedMaster(m_sim.unit(2), "tcp", &id2);
    QVERIFY(to);
    to->VxCommSetNoOfRetries(4);
    ResendCount resends(to.get());
    importfileThread write(to.get(), id2, model.get(), ImportLoadToDrive, false, false);
    SignalLog log(&write);
    // A longer wait, since the write list has more entries than a load has blocks.
    QVERIFY(runToEnd(write, 120000));
    // Unlike a load, a load to drive reports no unit name.
    QCOMPARE(log.milestones(), QStringList({QStringLiteral("range 0 %1").arg(writes.size() - 1), "close", "enable"}));
    QCOMPARE(log.progress().size(), writes.size());

    // One write per entry, with the function code its size asks for.
    QStringList wanted;
    // One line per write entry: fc 16 when it covers more than one register, otherwise fc 6. For
    // example, the twelve-register name gives fc=16 count=12.
    for (int i = 0; i < writes.size(); ++i)
        wanted << QStringLiteral("fc=%1 reg=%2 count=%3 outcome=ok")
                      .arg(writes.counts.at(i) > 1 ? 16 : 6)
                      .arg(writes.registers.at(i))
                      .arg(writes.counts.at(i));
    bool consistent = false;
    QCOMPARE(sentOnce(requestLines(m_log, 2, mark), resends, &consistent), wanted);
    QVERIFY(consistent);
    // Unit 2 must now hold unit 1's words with the three edits.
    QCOMPARE(peerRead(peerArgs(m_sim.unit(2), "tcp"), numbers, 1), expected);
}

void TstJobsTransfer::readFaults_data()
{
    QTest::addColumn<bool>("continueOnFault");
    QTest::newRow("stop at the fault") << false;
    QTest::newRow("continue despite the fault") << true;
}

void TstJobsTransfer::readFaults()
{
    QFETCH(bool, continueOnFault);
    // The discrete input is a block of its own, the third of the plan.
    auto model = connectedModel(kFixtureCsv);
    TreeItem *ready = byCode(*model, "17");
    // Register 11005 is the discrete input of set B (10005 + 1000). The exception reply fails only
    // that read of the third block.
    setFaults("exception=2,unit=1,reg=11005\n", m_fixControl);
    int id = 0;
    auto master = linkedMaster(m_fix.unit(1), "tcp", &id);
    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, continueOnFault, false);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    const QString range = QStringLiteral("range 0 %1").arg(blockCount(*model) - 1);
    if (!continueOnFault) {
        // When stopping, progress reaches only blocks 0 and 1. The message begins with a space.
        QCOMPARE(log.milestones(), QStringList({range, "error Error| Comm Error", "close", "enable"}));
        QCOMPARE(log.progress(), QList<int>({0, 1}));
        return;
    }
    QCOMPARE(log.milestones(), QStringList({range, "close", "enable"}));
    // When continuing, all four blocks report progress. Only item 17's set B cell is red, and its
    // other sets are still read as "1".
    QCOMPARE(log.progress(), QList<int>({0, 1, 2, 3}));
    for (TreeItem *item : items(*model)) {
        for (int c = 4; c <= 7; ++c)
            QCOMPARE(isRed(item, c), item == ready && c == 5);
    }
    QCOMPARE(ready->data(8).toString(), QString("1"));
    QCOMPARE(ready->data(11).toString(), QString("1"));
}

void TstJobsTransfer::noReplyOnceIsResent()
{
    auto model = connectedModel(kFixtureCsv);
    setFaults("noreply,unit=1,reg=40101,times=1\n", m_fixControl);
    const qint64 mark = logMark(m_fixLog);
    int id = 0;
    auto master = linkedMaster(m_fix.unit(1), "tcp", &id);
    // One retry is enough for the single unanswered request.
    master->VxCommSetNoOfRetries(1);
    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, false, false);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    QCOMPARE(log.milestones().mid(1), QStringList({"close", "enable"}));
    // The log shows the unanswered request followed by its resend, which succeeds.
    QCOMPARE(requestLines(m_fixLog, 1, mark).filter(" reg=40101 "),
             QStringList({"fc=3 reg=40101 count=100 outcome=noreply", "fc=3 reg=40101 count=100 outcome=ok"}));
    // The fixture's holding registers hold their own numbers, so the block's first words read
    // "40101:40102".
    QCOMPARE(byCode(*model, "21")->data(8).toString().left(11), QString("40101:40102"));
}

void TstJobsTransfer::unitNotConnected_data()
{
    QTest::addColumn<bool>("continueOnFault");
    QTest::newRow("stop") << false;
    QTest::newRow("continue despite the fault") << true;
}

void TstJobsTransfer::unitNotConnected()
{
    QFETCH(bool, continueOnFault);
    auto model = connectedModel(kFixtureCsv);
    int id = 0;
    auto master = linkedMaster(m_fix.unit(1), "tcp", &id);
    master->VxCommSetUnitInfo(QString::number(id), QStringLiteral("disconnect"), 0);
    const qint64 mark = logMark(m_fixLog);
    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, continueOnFault, false);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    QVERIFY(requestLines(m_fixLog, 1, mark).isEmpty());
    if (!continueOnFault) {
        QCOMPARE(log.milestones(), QStringList({"range 0 3", "error Error|Device not connected", "close", "enable"}));
        return;
    }
    // Every read is refused by the master: every value cell turns red, and the load ends as usual.
    QCOMPARE(log.milestones(), QStringList({"range 0 3", "close", "enable"}));
    for (TreeItem *item : items(*model))
        if (item->ModbusTable() != 0)
            for (int c = 4; c <= 7; ++c)
                QVERIFY(isRed(item, c));
}

void TstJobsTransfer::cancelStillEndsTheLoad()
{
    auto model = connectedModel(kSampleCsv);
    model->SetRangeRulesFlag(true);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), "tcp", &id);
    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, false, false);
    SignalLog log(&worker);
    // Cancelled right after the third entry, from the worker's own thread.
    connect(&worker, &importfileThread::ImportThreadSigProgressBarSetProgress, &worker,
            [&worker](int i) {
                if (i == 2)
                    worker.CancelbtnSlotClicked();
            },
            Qt::DirectConnection);
    const qint64 mark = logMark(m_log);
    QVERIFY(runToEnd(worker));
    QString name;
    QVERIFY(model->UnitNameValue(name));
    // A cancelled load still reports the unit name, close and enable, with no error.
    QCOMPARE(log.milestones().mid(1), QStringList({"name " + name, "close", "enable"}));
    // No progress is reported after block 2, so the cancel stops the block reads.
    QCOMPARE(log.progress(), QList<int>({0, 1, 2}));
    // The status block is read after the cancel, and shown.
    QVERIFY(requestLines(m_log, 1, mark).last().startsWith("fc=4 reg=31301 count=6 "));
    QCOMPARE(byCode(*model, "39N")->data(4).toString(), QString("BECD"));
}

void TstJobsTransfer::cancelBeforeStartHolds_data()
{
    QTest::addColumn<bool>("toDrive");
    QTest::newRow("load from drive") << false;
    QTest::newRow("load to drive") << true;
}

void TstJobsTransfer::cancelBeforeStartHolds()
{
    QFETCH(bool, toDrive);
    // Writes go to the fixture's second unit, which no other test reads back.
    const QString csv = toDrive ? kFixtureCsv : kSampleCsv;
    const QString logPath = toDrive ? m_fixLog : m_log;
    auto model = connectedModel(csv);
    int id = 0;
    auto master = linkedMaster(toDrive ? m_fix.unit(2) : m_sim.unit(1), "tcp", &id);
    QVERIFY(master);
    const int unit = toDrive ? 2 : 1;
    importfileThread worker(master.get(), id, model.get(), toDrive ? ImportLoadToDrive : ImportLoadFromDrive, false,
                            false);
    SignalLog log(&worker);
    // Cancelled before start(): the job must emit no progress and no error, and must still end
    // with enable.
    worker.CancelbtnSlotClicked();
    const qint64 mark = logMark(logPath);
    QVERIFY(runToEnd(worker));
    QVERIFY(log.progress().isEmpty());
    QCOMPARE(log.milestones().last(), QString("enable"));
    QVERIFY(!log.milestones().join('\n').contains("error"));
    const QStringList requests = requestLines(logPath, unit, mark);
    if (toDrive) {
        QCOMPARE(requests, QStringList());
        return;
    }
    // Only the status block, which a cancelled load still reads and shows.
    for (const QString &r : requests)
        QVERIFY2(r.startsWith("fc=4 reg=31301 count=6 "), qPrintable(r));
}

void TstJobsTransfer::statusBlockFaults_data()
{
    QTest::addColumn<bool>("continueOnFault");
    QTest::addColumn<int>("tries");
    // Each row expects at least "tries" requests to 31301, plus up to as many resends as the
    // master reports for that register.
    QTest::newRow("stop: one try") << false << 1;
    QTest::newRow("continue despite the fault: three tries") << true << 3;
}

void TstJobsTransfer::statusBlockFaults()
{
    QFETCH(bool, continueOnFault);
    QFETCH(int, tries);
    auto model = connectedModel(kSampleCsv);
    model->SetRangeRulesFlag(true);
    setFaults("exception=2,unit=1,reg=31301\n", m_control);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), "tcp", &id);
    // An exception reply ends a try at once and is not resent; on a loaded
    // machine a request may time out and be sent again, which the master
    // reports. More resends keep a slow reply from ending the load early.
    master->VxCommSetNoOfRetries(4);
    // Counts only failures whose text holds the register between tabs, so failures of other
    // requests do not widen the allowed range.
    std::atomic<int> failedSends{0};
    QObject::connect(master.get(), &VxCommModbusMaster::VxCommHealthOfUnitToUI,
                     [&failedSends](int kind, int, int, const QString &, const QString &text,
                                    const QStringList &, const QStringList &) {
                         if (kind == UnitHealthError && text.contains(QLatin1String("\t31301\t")))
                             ++failedSends;
                     });
    const qint64 mark = logMark(m_log);
    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, continueOnFault, false);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    // A failed status block shows no message and leaves menu 39N as it was.
    QString name;
    QVERIFY(model->UnitNameValue(name));
    QCOMPARE(log.milestones().mid(1), QStringList({"name " + name, "close", "enable"}));
    const int sent = requestLines(m_log, 1, mark).filter(" reg=31301 ").size();
    QVERIFY2(sent >= tries && sent <= tries + failedSends.load(), qPrintable(QString::number(sent)));
    // The failed status read leaves column 4 of 39N empty.
    QVERIFY(byCode(*model, "39N")->data(4).toString().isEmpty());
}

void TstJobsTransfer::writeFaults_data()
{
    QTest::addColumn<bool>("continueOnFault");
    QTest::newRow("stop at the fault") << false;
    QTest::newRow("continue despite the fault") << true;
}

void TstJobsTransfer::writeFaults()
{
    QFETCH(bool, continueOnFault);
    auto model = connectedModel(kFixtureCsv);
    int id = 0;
    auto master = linkedMaster(m_fix.unit(1), "tcp", &id);
    {
        importfileThread load(master.get(), id, model.get(), ImportLoadFromDrive, false, false);
        QVERIFY(runToEnd(load));
    }
    DriveWriteLists writes;
    model->ChangedParameterList(writes, false);
    const int faulty = writes.registers.indexOf(41001);
    // Must be above zero, so the entries written before the fault produce progress and log lines.
    QVERIFY(faulty > 0);
    // Register 41002 lies inside the three-register write that starts at 41001, so that whole
    // write fails and is reported by its first register.
    setFaults("exception=4,unit=1,reg=41002\n", m_fixControl);
    const qint64 mark = logMark(m_fixLog);
    ResendCount resends(master.get());
    importfileThread worker(master.get(), id, model.get(), ImportLoadToDrive, continueOnFault, false);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    const QString range = QStringLiteral("range 0 %1").arg(writes.size() - 1);
    bool consistent = false;
    const QStringList lines = sentOnce(requestLines(m_fixLog, 1, mark), resends, &consistent);
    QVERIFY(consistent);
    if (!continueOnFault) {
        QCOMPARE(log.milestones(),
                 QStringList({range, "error Error|Comm Error\n register 41001 not written", "close", "enable"}));
        // When stopping, progress covers only the entries before the fault, and the log also holds
        // the failed write itself.
        QCOMPARE(log.progress().size(), faulty);
        QCOMPARE(lines.size(), faulty + 1);
    } else {
        QCOMPARE(log.milestones(), QStringList({range, "error Error|Registers not written:\n41001", "close", "enable"}));
        QCOMPARE(log.progress().size(), writes.size());
        QCOMPARE(lines.size(), writes.size());
    }
    // The cells of the failed write stay marked as not yet in the drive.
    for (TreeItem *item : items(*model))
        for (int c = 4; c <= 7; ++c) {
            const bool pending = qvariant_cast<QColor>(item->columnColour(c)) == PendingWriteColour;
            // Items 11, 12 and 13 in column 5 are set B's registers 41001 to 41003, the range of
            // the failed write.
            const bool inFailedWrite = c == 5 && (item->data(0) == "11" || item->data(0) == "12" || item->data(0) == "13");
            QCOMPARE(pending, inFailedWrite);
        }
}

void TstJobsTransfer::fixtureTablesAndLargeBlock()
{
    auto model = connectedModel(kFixtureCsv);
    const qint64 mark = logMark(m_fixLog);
    int id = 0;
    auto master = linkedMaster(m_fix.unit(1), "tcp", &id);
    ResendCount resends(master.get());
    {
        importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, false, false);
        SignalLog log(&worker);
        QVERIFY(runToEnd(worker));
        QCOMPARE(log.milestones().mid(1), QStringList({"close", "enable"}));
    }
    bool consistent = false;
    const QStringList lines = sentOnce(requestLines(m_fixLog, 1, mark), resends, &consistent);
    QVERIFY(consistent);
    // Each set has a hundred-register block, a three-coil read at 5 and one discrete input at
    // 10005. The sixteen lines are these twelve plus one more read per set.
    for (int set = 0; set < 4; ++set) {
        const int offset = 1000 * set;
        QVERIFY(lines.contains(QStringLiteral("fc=3 reg=%1 count=100 outcome=ok").arg(40101 + offset)));
        QVERIFY(lines.contains(QStringLiteral("fc=1 reg=%1 count=3 outcome=ok").arg(5 + offset)));
        QVERIFY(lines.contains(QStringLiteral("fc=2 reg=%1 count=1 outcome=ok").arg(10005 + offset)));
    }
    QCOMPARE(lines.size(), 16);

    // Coils and discrete inputs read as 0 and 1, per set as the fixture holds them.
    const char *bits[][5] = {{"14", "1", "0", "1", "0"}, {"15", "0", "1", "1", "0"}, {"16", "1", "1", "0", "1"},
                             {"17", "1", "0", "0", "1"}};
    for (const auto &row : bits)
        for (int set = 0; set < 4; ++set)
            QCOMPARE(byCode(*model, row[0])->data(8 + set).toString(), QString(row[1 + set]));
    // The hundred registers, ten per parameter.
    for (int k = 0; k < 10; ++k) {
        QStringList words;
        for (int j = 0; j < 10; ++j)
            words << QString::number(40101 + 10 * k + j);
        // Items "21" to "2A" in set D's column; for example, k=0 gives "21" with words 40101 to
        // 40110, and k=9 gives "2A" with 40191 to 40200.
        QCOMPARE(byCode(*model, QString("2") + QString("123456789A").at(k))->data(11).toString(), words.join(':'));
    }

    // Written back to unit 2: each coil word sets one coil, the signed value keeps its low 16 bits.
    QVERIFY(model->setData(model->indexOfItem(byCode(*model, "14"), 4), QString("0")));
    QVERIFY(model->setData(model->indexOfItem(byCode(*model, "12"), 7), QString("-25")));
    const qint64 writeMark = logMark(m_fixLog);
    int id2 = 0;
    auto other = linkedMaster(m_fix.unit(2), "tcp", &id2);
    ResendCount writeResends(other.get());
    importfileThread write(other.get(), id2, model.get(), ImportLoadToDrive, false, false);
    QVERIFY(runToEnd(write));
    // Write order: the three-register entries of each set, then the coils with fc=15, then the
    // hundred-register blocks.
    QCOMPARE(sentOnce(requestLines(m_fixLog, 2, writeMark), writeResends, &consistent),
             QStringList({"fc=16 reg=40001 count=3 outcome=ok", "fc=16 reg=41001 count=3 outcome=ok",
                          "fc=16 reg=42001 count=3 outcome=ok", "fc=16 reg=43001 count=3 outcome=ok",
                          "fc=15 reg=5 count=3 outcome=ok", "fc=15 reg=1005 count=3 outcome=ok",
                          "fc=15 reg=2005 count=3 outcome=ok", "fc=15 reg=3005 count=3 outcome=ok",
                          "fc=16 reg=40101 count=100 outcome=ok", "fc=16 reg=41101 count=100 outcome=ok",
                          "fc=16 reg=42101 count=100 outcome=ok", "fc=16 reg=43101 count=100 outcome=ok"}));
    QVERIFY(consistent);
    QSet<int> coils;
    for (int set = 0; set < 4; ++set)
        coils << 5 + 1000 * set << 6 + 1000 * set << 7 + 1000 * set;
    // Adds 43002 (item 12, set D) and 43200, the last register of the set D block starting at
    // 43101.
    const QMap<int, int> words = peerRead(peerArgs(m_fix.unit(2), "tcp"), coils + QSet<int>{43002, 43200}, 1);
    // Rows are sets A to D and columns are coils 5, 6 and 7 (items 14, 15 and 16). Set A's first
    // value is 0 because of the edit.
    const int expected[4][3] = {{0, 0, 1}, {0, 1, 1}, {1, 1, 0}, {0, 0, 1}};
    for (int set = 0; set < 4; ++set)
        for (int k = 0; k < 3; ++k)
            QCOMPARE(words.value(5 + 1000 * set + k, -1), expected[set][k]);
    // The low 16 bits of -25: 65536 − 25 = 65511, which is 0xFFE7.
    QCOMPARE(words.value(43002), 0xFFE7);
    // The block's last word, taken from the model's set D words, whose last is 40200.
    QCOMPARE(words.value(43200), 40200);
}

void TstJobsTransfer::registerBeyondEveryTableEndsTheJob()
{
    // A per-set parameter at 47001 lands at 50001 in set D, beyond every table.
    QFile fixture(kFixtureCsv);
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(fixture.readAll());
    // A per-set row is added before the end marker of the parameter sets section, so the copy
    // gains item "3".
    text.replace("[PARAMETER SETS]END", "47001;3;1;0;1;1;0;100;1;2;3;4;;;;;;;;U_Int;;;N;;;N;\n*English;Late;\n"
                                        "[PARAMETER SETS]END");
    const QString path = m_dir.filePath("JBXV1.01_UTF8.csv");
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(text.toUtf8());
    copy.close();
    auto model = connectedModel(path);
    QVERIFY(model->FindItemByMenu("3"));
    for (int c = 4; c <= 7; ++c)
        QVERIFY(model->setData(model->indexOfItem(model->FindItemByMenu("3"), c), QString::number(c)));
    // Gives each of item 3's cells the pending colour as well as a value.
    for (int c = 4; c <= 7; ++c)
        model->setData(model->indexOfItem(model->FindItemByMenu("3"), c), PendingWriteColour, Qt::ForegroundRole);

    const qint64 mark = logMark(m_fixLog);
    int id = 0;
    auto master = linkedMaster(m_fix.unit(2), "tcp", &id);
    ResendCount resends(master.get());
    importfileThread worker(master.get(), id, model.get(), ImportLoadToDrive, true, true);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    // Sets A to C are written to 47001, 48001 and 49001, and progress reports those three. Set D's
    // 50001 ends the job with an error even though continueOnFault is true.
    QCOMPARE(log.milestones(), QStringList({"range 0 3", "error Error|Invalid Modbus address 50001", "close", "enable"}));
    QCOMPARE(log.progress(), QList<int>({0, 1, 2}));
    bool consistent = false;
    QCOMPARE(sentOnce(requestLines(m_fixLog, 2, mark), resends, &consistent),
             QStringList({"fc=6 reg=47001 count=1 outcome=ok", "fc=6 reg=48001 count=1 outcome=ok",
                          "fc=6 reg=49001 count=1 outcome=ok"}));
    QVERIFY(consistent);
}

void TstJobsTransfer::unitRemovedMidJob()
{
    auto model = connectedModel(kSampleCsv);
    // A delay rule for unit 1's replies, so the job is still running when the unit is removed.
    setFaults("late=20,unit=1\n", m_control);
    int id = 0;
    auto master = linkedMaster(m_sim.unit(1), "tcp", &id);
    // A late reply that misses the wait more than once must not end the load early.
    master->VxCommSetNoOfRetries(4);
    importfileThread worker(master.get(), id, model.get(), ImportLoadFromDrive, false, false);
    SignalLog log(&worker);
    bool foreignThread = false;
    connect(model.get(), &QAbstractItemModel::dataChanged, model.get(),
            [&] { foreignThread = foreignThread || QThread::currentThread() != model->thread(); },
            Qt::DirectConnection);
    worker.start();
    // Waits until at least three blocks are done, so removal comes mid-job.
    QTRY_VERIFY_WITH_TIMEOUT(log.progress().size() >= 3, 20000);
    // The worst order: the model goes while the worker still runs.
    worker.deviceRemoved();
    model.reset();
    QVERIFY(worker.wait(20000));
    drainEvents();
    QVERIFY(!foreignThread);
    QCOMPARE(log.milestones().last(), QString("enable"));
    // After removal only enable is reported; no close, error or name appears.
    QVERIFY(log.milestones().filter(QRegularExpression("^(close|error|name)")).isEmpty());
}

void TstJobsTransfer::withoutMasterTheDialogCloses()
{
    auto model = connectedModel(kSampleCsv);
    // Without a master the job still reports the planned range, then closes the dialog, with no
    // progress and no error.
    importfileThread worker(nullptr, 1, model.get(), ImportLoadFromDrive, false, false);
    SignalLog log(&worker);
    QVERIFY(runToEnd(worker));
    QCOMPARE(log.milestones(),
             QStringList({QStringLiteral("range 0 %1").arg(blockCount(*model) - 1), "close", "enable"}));
}

QTEST_MAIN(TstJobsTransfer)
#include "tst_jobs_transfer.moc"
