// Writing one edited parameter: the edit's entry into the model and the
// requests it plans, then the write and the motor-pole read-back against the
// drive simulator, with the colours the outcome leaves in the model.
#include "ControlTestUtil.h"
#include "SingleParamWrite.h"
#include "TreeModel.h"

#include <QColor>

using namespace ControlTest;

namespace {

// Pending marks text that is stored in the model but not known to be in the drive. Green marks a
// confirmed write and red a partner that is out of step.
const QColor Pending(236, 157, 0);
const QColor Green(Qt::green);
const QColor Red(Qt::red);

std::unique_ptr<TreeModel> loadModel()
{
    const QStringList titles{"Menu", "Parameter Text", "Unit", "Default", "A", "B", "C", "D"};
    return std::make_unique<TreeModel>(titles, fixtureFile(), 0, QStringLiteral("12,5"), QStringLiteral("5500"), true);
}

// Cells are found by menu text, so the tests do not depend on the row order of the fixture.
QModelIndex cell(const TreeModel &model, const QString &menu, int column)
{
    return model.indexOfItem(model.FindItemByMenu(menu), column);
}

QColor colourOf(const TreeModel &model, const QString &menu, int column)
{
    return model.FindItemByMenu(menu)->columnColour(column).value<QColor>();
}

QString textOf(const TreeModel &model, const QString &menu, int column)
{
    return model.FindItemByMenu(menu)->dataAt(column).toString();
}

} // namespace

class TstSingleWrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void entryPlans_data();
    void entryPlans();
    void speedEditKeptOfflineMarksPartners();
    void writeReachesTheDrive_data();
    void writeReachesTheDrive();
    void speedWriteReadsThePartnersBack_data();
    void speedWriteReadsThePartnersBack();
    void writeThatDoesNotReachTheDrive_data();
    void writeThatDoesNotReachTheDrive();
    void unitNameIsReported();

private:
    // Enters text at (menu, column) through a job-2 worker on master, runs it
    // and delivers its outcome to the model.
    bool write(VxCommModbusMaster *master, const QString &menu, int column, const QString &text,
               QStringList *names = nullptr);

    QTemporaryDir m_dir;
    Drive m_drive;
    std::unique_ptr<VxCommModbusMaster> m_master;
    std::unique_ptr<TreeModel> m_model;
};

void TstSingleWrite::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One drive simulator and one connected master serve every test; init resets only the model
    // and the faults.
    QVERIFY(m_drive.start(m_dir, 40));
    m_master = m_drive.master();
    QVERIFY(m_master);
}

void TstSingleWrite::init()
{
    // Each test gets a fresh model, so earlier edits and colours do not carry over.
    m_model = loadModel();
    QVERIFY(m_model->IsCsvValid());
    QVERIFY(m_drive.setFaults(QString()));
    // Reading the request log empties it, so later comparisons see only the requests made by the
    // test itself.
    m_drive.newRequests();
}

bool TstSingleWrite::write(VxCommModbusMaster *master, const QString &menu, int column, const QString &text,
                           QStringList *names)
{
    // The worker is built on the cell index, so its edit lands in the same model that the tests
    // inspect afterwards.
    importfileThread worker(master, 1, m_model.get(), ImportParamWrite, cell(*m_model, menu, column), text, QString(),
                            true);
    // The spy has to exist before the worker runs, or a rename emitted during the run would be
    // missed.
    QSignalSpy renamed(&worker, &importfileThread::vxUISigChangeUnitName);
    // A worker that does not finish is reported as false. Callers wrap write() in QVERIFY.
    if (!runToEnd(worker))
        return false;
    if (names) {
        for (const QList<QVariant> &args : renamed)
            *names << args.value(0).toString();
    }
    return true;
}

void TstSingleWrite::entryPlans_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("writeToDrive");
    QTest::addColumn<bool>("haveMaster");
    QTest::addColumn<QString>("stored");   // display text afterwards
    QTest::addColumn<bool>("send");
    QTest::addColumn<QList<int>>("request");   // table, register, count
    QTest::addColumn<QList<int>>("words");

    // Table 4 is a holding register and table 1 a coil. -25 goes out as one 16-bit word, 65536 -
    // 25 = 65511, which is 0xFFE7.
    QTest::newRow("negative number") << "227" << 4 << "-25" << true << true << "-25" << true
                                     << QList<int>{4, 40017, 1} << QList<int>{0xFFE7};
    // Column 5 is set B, and its register is set A's 40017 plus 1000.
    QTest::newRow("holding register of set B") << "227" << 5 << "7" << true << true << "7" << true
                                               << QList<int>{4, 41017, 1} << QList<int>{7};
    // Column 6 is set C. The coil is set A's coil 5 plus 2000, which gives 2005.
    QTest::newRow("per-set coil of set C") << "228" << 6 << "1" << true << true << "1" << true
                                           << QList<int>{1, 2005, 1} << QList<int>{1};
    // Three fields go to three consecutive registers starting at 40020.
    QTest::newRow("time of three registers") << "229" << 4 << "10:20:30" << true << true << "10:20:30" << true
                                             << QList<int>{4, 40020, 3} << QList<int>{10, 20, 30};
    // With writeToDrive false the text is stored but no request is planned. The cell turns pending
    // because its text changed.
    QTest::newRow("not sent directly") << "227" << 4 << "-25" << false << true << "-25" << false << QList<int>()
                                       << QList<int>();
    // Menu 22A has no register, so the stored text can never be sent.
    QTest::newRow("parameter without register") << "22A" << 4 << "3" << true << true << "3" << false
                                                << QList<int>() << QList<int>();
    // With no master nothing is planned, even though a register exists.
    QTest::newRow("unit without a link") << "227" << 6 << "9" << true << false << "9" << false << QList<int>()
                                         << QList<int>();
    // "10:20" has too few fields for a three-register time, so the old text "12:30:05" stays and
    // nothing is planned.
    QTest::newRow("refused entry") << "229" << 4 << "10:20" << true << true << "12:30:05" << false << QList<int>()
                                   << QList<int>();
    // An empty entry keeps the old "-10" and plans nothing.
    QTest::newRow("empty entry") << "227" << 4 << "" << true << true << "-10" << false << QList<int>()
                                 << QList<int>();
}

void TstSingleWrite::entryPlans()
{
    QFETCH(QString, menu);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, writeToDrive);
    QFETCH(bool, haveMaster);
    QFETCH(QString, stored);
    QFETCH(bool, send);
    QFETCH(QList<int>, request);
    QFETCH(QList<int>, words);

    const QModelIndex index = cell(*m_model, menu, column);
    const QString before = textOf(*m_model, menu, column);
    const QColor colourBefore = colourOf(*m_model, menu, column);
    const SingleParamWrite::Plan plan =
        SingleParamWrite::enter(m_model.get(), index, text, QString(), writeToDrive, haveMaster);
    QCOMPARE(textOf(*m_model, menu, column), stored);
    QCOMPARE(plan.send, send);
    // A planned write must leave the colour alone. The colour changes only when the drive answers,
    // in the worker path.
    if (send) {
        QCOMPARE((QList<int>{plan.write.table, int(plan.write.number), int(plan.write.count)}), request);
        QList<int> planned;
        for (quint16 w : plan.words)
            planned << w;
        QCOMPARE(planned, words);
        QCOMPARE(colourOf(*m_model, menu, column), colourBefore);   // coloured when the drive answers
    } else if (stored != before) {
        // Stored but not in the drive: pending, so that "changed only" takes it.
        QCOMPARE(colourOf(*m_model, menu, column), Pending);
    } else {
        QCOMPARE(colourOf(*m_model, menu, column), colourBefore);
    }
}

void TstSingleWrite::speedEditKeptOfflineMarksPartners()
{
    // Menu 225 is the speed. Entering it recomputes partner 226, the poles, from 222, the
    // frequency.
    const QModelIndex speed = cell(*m_model, "225", 4);
    const QColor setB = colourOf(*m_model, "226", 5);
    SingleParamWrite::Plan plan = SingleParamWrite::enter(m_model.get(), speed, "1000", QString(), false, true);
    QVERIFY(!plan.send);
    // The poles are recomputed even though nothing was sent. The partners turn red because the
    // drive still holds their old values.
    QCOMPARE(textOf(*m_model, "226", 4), QString("6"));   // 120 * 50 Hz / 1000 rpm
    QCOMPARE(colourOf(*m_model, "225", 4), Pending);
    QCOMPARE(colourOf(*m_model, "222", 4), Red);
    QCOMPARE(colourOf(*m_model, "226", 4), Red);
    QCOMPARE(colourOf(*m_model, "226", 5), setB);   // other sets untouched
}

void TstSingleWrite::writeReachesTheDrive_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QJsonObject>("readBack");
    QTest::addColumn<QList<int>>("values");
    // The expected request names the Modbus function code. 6 writes one register, 5 one coil and
    // 16 several registers.
    QTest::newRow("-25 as 0xFFE7") << "227" << 4 << "-25" << "fc=6 reg=40017 count=1" << readRequest(3, 40017, 1)
                                   << QList<int>{0xFFE7};
    QTest::newRow("per-set coil of set C at coil + 2000")
        << "228" << 6 << "1" << "fc=5 reg=2005 count=1" << readRequest(1, 2005, 1) << QList<int>{1};
    QTest::newRow("three registers in one request")
        << "229" << 4 << "10:20:30" << "fc=16 reg=40020 count=3" << readRequest(3, 40020, 3) << QList<int>{10, 20, 30};
}

void TstSingleWrite::writeReachesTheDrive()
{
    QFETCH(QString, menu);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, request);
    QFETCH(QJsonObject, readBack);
    QFETCH(QList<int>, values);
    QVERIFY(write(m_master.get(), menu, column, text));
    QCOMPARE(m_drive.newRequests(), QStringList{request});
    QCOMPARE(colourOf(*m_model, menu, column), Green);
    // The read-back uses a separate pymodbus client, so the value is checked in the drive itself
    // and not as the master reports it.
    QJsonArray reads{readBack};
    // For the set C coil, set A's coil 5 is also read, to show that only the per-set coil changed.
    if (menu == "228")
        reads.append(readRequest(1, 5, 1));   // set A of the coil stays off
    const QVector<QJsonObject> read = m_drive.pymodbus(reads, m_dir);
    QCOMPARE(read.size(), reads.size());
    QCOMPARE(valuesOf(read.at(0)), values);
    if (menu == "228")
        QCOMPARE(valuesOf(read.at(1)), QList<int>{0});
}

void TstSingleWrite::speedWriteReadsThePartnersBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QColor>("partners");
    QTest::addColumn<QString>("frequency");   // set A texts afterwards
    QTest::addColumn<QString>("poles");
    // The drive holds 60 Hz and 4 poles. When both reads succeed the model takes both values, and
    // the partners turn green.
    QTest::newRow("both reads succeed") << "" << Green << "60" << "4";
    // The frequency read fails with exception 2, so 222 keeps the model's 50. The poles read 4,
    // yet both partners turn red.
    QTest::newRow("frequency read fails") << "exception=2,fc=3,reg=40012" << Red << "50" << "4";
    // The pole read fails, so 226 keeps the 6 derived at entry from 50 Hz, while 222 reads 60.
    // Both partners are red.
    QTest::newRow("pole read fails") << "exception=2,fc=3,reg=40016" << Red << "60" << "6";
}

void TstSingleWrite::speedWriteReadsThePartnersBack()
{
    QFETCH(QString, fault);
    QFETCH(QColor, partners);
    QFETCH(QString, frequency);
    QFETCH(QString, poles);
    // The drive holds 60 Hz and 4 poles; the model 50 Hz.
    QVERIFY(m_drive.setHolding(40012, 60));
    QVERIFY(m_drive.setHolding(40016, 4));
    // Faults are set after the holding values, so the setup writes themselves are not refused.
    QVERIFY(m_drive.setFaults(fault));
    m_drive.newRequests();

    QVERIFY(write(m_master.get(), "225", 4, "1000"));
    // One write, then one read per partner in partner order.
    QCOMPARE(m_drive.newRequests(),
             (QStringList{"fc=6 reg=40015 count=1", "fc=3 reg=40012 count=1", "fc=3 reg=40016 count=1"}));
    QCOMPARE(m_drive.holding(40015), 1000);
    QCOMPARE(colourOf(*m_model, "225", 4), Green);
    QCOMPARE(colourOf(*m_model, "222", 4), partners);
    QCOMPARE(colourOf(*m_model, "226", 4), partners);
    QCOMPARE(textOf(*m_model, "222", 4), frequency);
    QCOMPARE(textOf(*m_model, "226", 4), poles);
}

void TstSingleWrite::writeThatDoesNotReachTheDrive_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("requests");
    // Column 5 writes set B's register 41015. Exception 4 refuses that write, so the write is the
    // only request logged.
    QTest::newRow("refused by the drive") << "exception=4,reg=41015" << true << QStringList{"fc=6 reg=41015 count=1"};
    QTest::newRow("unit not connected") << "" << false << QStringList();
}

void TstSingleWrite::writeThatDoesNotReachTheDrive()
{
    QFETCH(QString, fault);
    QFETCH(bool, connected);
    QFETCH(QStringList, requests);
    QVERIFY(m_drive.setFaults(fault));
    m_drive.newRequests();
    // A master that is not connected sends nothing at all. In both rows the outcome in the model
    // is the same.
    auto master = m_drive.master(connected);
    QVERIFY(write(master.get(), "225", 5, "1000"));
    QCOMPARE(m_drive.newRequests(), requests);   // no partner is read
    // The edit stays in the model with pending colour, so a later "changed only" pass can still
    // send it. Its set B partners turn red.
    QCOMPARE(textOf(*m_model, "225", 5), QString("1000"));
    QCOMPARE(colourOf(*m_model, "225", 5), Pending);
    QCOMPARE(colourOf(*m_model, "222", 5), Red);
    QCOMPARE(colourOf(*m_model, "226", 5), Red);
}

void TstSingleWrite::unitNameIsReported()
{
    QStringList names;
    QVERIFY(write(m_master.get(), "14", 4, "PUMP 7", &names));
    // The name is written as twelve registers starting at 40040 in a single request.
    QCOMPARE(m_drive.newRequests(), QStringList{"fc=16 reg=40040 count=12"});
    QCOMPARE(colourOf(*m_model, "14", 4), Green);
    // The signal carries the text stored in the model, which only has to begin with "PUMP 7" and
    // can be longer.
    QCOMPARE(names, QStringList{textOf(*m_model, "14", 4)});
    QVERIFY(names.first().startsWith("PUMP 7"));

    // A name that does not reach the drive is not reported.
    names.clear();
    // An unconnected master stores the name but emits no rename, since the write never happened.
    auto offline = m_drive.master(false);
    QVERIFY(write(offline.get(), "14", 4, "PUMP 8", &names));
    QCOMPARE(names, QStringList());
}

QTEST_GUILESS_MAIN(TstSingleWrite)
#include "tst_singlewrite.moc"
