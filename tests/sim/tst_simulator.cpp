// The drive simulator as a Modbus peer, checked with pymodbus's client: the
// values it serves are those the fixture description file says.
#include "SimulatorRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// One expected read of unit 1: a label that only appears in failure messages, the Modbus function
// code, the first register, and the words the reply must hold. The number of registers requested
// is expected.size(), so the date entry {18, 5, 21} asks for three registers starting at 40031.
struct Read
{
    const char *what;
    // Modbus function code as the client script receives it: 1 reads coils, 3 reads holding
    // registers, 4 reads input registers.
    int fc;
    int reg;
    QVector<int> expected;
};

// Register words a drive of fixtures/csv_file/KRVV2.05_UTF8.csv, size 258,
// holds after start-up. E-format words are those of the format's worked
// examples: 12.5 -> 0xF87D, 1.5 -> 0xF80F, 0.1 -> 0xF00A, 40000 -> 0x9190,
// -1 -> 0x87FF, -2 -> 0x87FE, 1000.5 -> 0x8864.
const QVector<Read> &unitOneReads()
{
    // Built once on the first call. readsDescriptionValues matches the i-th reply to the i-th
    // entry, so reordering entries is harmless but dropping one shifts nothing else.
    static const QVector<Read> reads = {
        {"device code ([DEVICE ADDRESS] 30,001)", 4, 30001, {17}},
        {"version words V2.05", 4, 30002, {0x0205, 0}},
        {"size code ([SIZE ADDRESS] 30005)", 4, 30005, {258}},
        {"rated current = INOM 12,5 of size 258, set A", 3, 40001, {0xF87D}},
        {"rated current, set B", 3, 41001, {0xF87D}},
        {"motor frequency sets A and C", 3, 40002, {50}},
        {"motor frequency set C", 3, 42002, {60}},
        {"acceleration time 1,5 (E)", 3, 40003, {0xF80F}},
        {"acceleration time set B 2,5 (E)", 3, 41003, {0xF819}},
        {"acceleration time set C 12,5 (E)", 3, 42003, {0xF87D}},
        {"acceleration time set D 0,1 (E)", 3, 43003, {0xF00A}},
        {"speed limit 12,3 with scale 10 (U_Int)", 3, 40004, {123}},
        {"speed limit set B 45,6", 3, 41004, {456}},
        {"torque offset -10 (S_Int)", 3, 40005, {0xFFF6}},
        {"torque offset set D -1", 3, 43005, {0xFFFF}},
        {"stop mode choice 2", 3, 40006, {2}},
        {"stop mode set B choice 1", 3, 41006, {1}},
        {"maximum power 40000 (E), one value for all sets", 3, 40007, {0x9190}},
        {"maximum power has no set B", 3, 41007, {0}},
        {"restart delay -1 (numeric choice, E): 0x87FF", 3, 40008, {0x87FF}},
        {"restart delay set B -2: 0x87FE", 3, 41008, {0x87FE}},
        {"restart delay set D 1000,5: 0x8864", 3, 43008, {0x8864}},
        {"option code 1a2b (H)", 3, 40030, {0x1A2B}},
        {"commissioning date 18.05.21", 3, 40031, {18, 5, 21}},
        {"heatsink temperature 35", 4, 30011, {35}},
        {"status block of menu 39N: B E C D", 4, 30030, {0x10, 0x02, 0x04, 0x01, 0, 0}},
        {"trip time 12:30:05", 4, 30101, {12, 30, 5}},
        {"reference source: its parameter's default (Keyboard)", 3, 40100, {1}},
        {"run/stop source without parameter: Remote", 3, 40101, {0, 0}},
        {"reference value 50 % of 1000", 3, 40103, {500}},
        {"motor stopped: coils 1-4 = pattern 0000", 1, 1, {0, 0, 0, 0}},
    };
    // Returns a reference to the function-local static, so calling this inside the comparison loop
    // does not rebuild the table each time.
    return reads;
}

} // namespace

// All slots share one simulator, started in initTestCase and stopped in cleanupTestCase. Tests
// that write registers or fault rules put them back afterwards, and requestLogRecordsRequests
// reads log lines that earlier slots produced. QtTest runs slots in declaration order, and these
// tests rely on that order.
class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsDescriptionValues_data();
    void readsDescriptionValues();
    void secondUnitHasItsOwnSize();
    void sharedLineAnswersEveryUnitId();
    void writesAreStored_data();
    void writesAreStored();
    void exceptionReplyForChosenRegisters();
    void noReplyAndLateReply();
    void controlFileRewriteAtSameSizeAndTime();
    void requestLogRecordsRequests();
    void stopsAfterMaxSeconds();
    void stopsOnSigterm();
    void refusesBadFaultRule();
    void servesBundledData_data();
    void servesBundledData();

private:
    // Client arguments for one unit of m_sim. "tcp" gives host and port, and any other string
    // selects RTU on that unit's own pty.
    QStringList transportArgs(const QString &transport, int unit = 1) const;
    // Runs the pymodbus client once over the given requests and returns one JSON object per reply,
    // in request order.
    QVector<QJsonObject> runClient(const QStringList &transport, const QJsonArray &requests);
    // Replaces the whole fault-rule file that the simulator was started with via --control.
    void setControl(const QString &rules);
    // Keys match what the client script reads. "slave" is the Modbus unit id on the wire, which
    // differs from the test's unit index.
    static QJsonObject read(int slave, int fc, int reg, int count)
    {
        return QJsonObject{{"slave", slave}, {"fc", fc}, {"reg", reg}, {"count", count}};
    }
    // Used for fc 6 (one register), fc 15 (coils) and fc 16 (several registers). The values are
    // copied into a JSON array.
    static QJsonObject write(int slave, int fc, int reg, const QVector<int> &values)
    {
        QJsonArray v;
        for (int x : values)
            v.append(x);
        return QJsonObject{{"slave", slave}, {"fc", fc}, {"reg", reg}, {"values", v}};
    }
    // A reply without "values", such as an exception or a timeout, yields an empty vector, because
    // toArray() on a missing value gives an empty array.
    static QVector<int> values(const QJsonObject &o)
    {
        QVector<int> v;
        for (const QJsonValue &x : o.value("values").toArray())
            v << x.toInt();
        return v;
    }

    // Holds the request log, the control file and each requests.json, and is removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    SimulatorRunner m_sim;
    // Started lazily by servesBundledData and kept for both of its data rows.
    SimulatorRunner m_bundled;
    QString m_log, m_control;
};

void TestSimulator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath("requests.log");
    m_control = m_dir.filePath("faults.txt");
    // Two units from the fixture data, plus one extra pty (--rtu-line) on which both units answer
    // by id. Every request is written to m_log, and fault rules are read from m_control, which
    // does not exist yet.
    QVERIFY2(m_sim.start({"--data", SIM_FIXTURES_DIR, "--units", "2", "--rtu-line", "--log", m_log, "--control", m_control}),
             qPrintable(m_sim.errorText()));
    QCOMPARE(m_sim.unitCount(), 2);
    QCOMPARE(m_sim.unit(1).drive, QStringLiteral("KRV"));
    QCOMPARE(m_sim.unit(1).version, QStringLiteral("V2.05"));
    // Units get consecutive loopback addresses, 10 and 11, so each serves TCP on its own host.
    QCOMPARE(m_sim.unit(1).tcpHost, TestNet::loopbackAddress(10));
    QCOMPARE(m_sim.unit(2).tcpHost, TestNet::loopbackAddress(11));
    // Each unit has a private pty. linePty is the shared line used by
    // sharedLineAnswersEveryUnitId.
    QVERIFY(m_sim.unit(1).pty.startsWith("/dev/pts/"));
    QCOMPARE(m_sim.unit(2).rtuId, 2);
    QVERIFY(m_sim.linePty().startsWith("/dev/pts/"));
}

void TestSimulator::cleanupTestCase()
{
    m_sim.stop();
    m_bundled.stop();
}

QStringList TestSimulator::transportArgs(const QString &transport, int unit) const
{
    const SimulatorRunner::Unit &u = m_sim.unit(unit);
    // Port and host come from what the runner parsed at start-up, not from constants.
    if (transport == QLatin1String("tcp"))
        return {"--tcp", u.tcpHost, QString::number(u.tcpPort)};
    return {"--rtu", u.pty};
}

QVector<QJsonObject> TestSimulator::runClient(const QStringList &transport, const QJsonArray &requests)
{
    // WriteOnly truncates, so each call overwrites the previous request list.
    QFile f(m_dir.filePath("requests.json"));
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(requests).toJson()) < 0)
        return {};
    f.close();
    QProcess py;
    py.start(systemPython(), QStringList{SIM_CLIENT_SCRIPT} + transport + QStringList{f.fileName()});
    // A 60 s limit for the whole batch. After kill, the short wait reaps the process before an
    // empty result is returned.
    if (!py.waitForFinished(60000)) {
        py.kill();
        py.waitForFinished(3000);
        qWarning("pymodbus client did not finish");
        return {};
    }
    QVector<QJsonObject> results;
    // Blank lines are skipped. A line that is not a JSON object still adds an empty object, which
    // keeps the reply indexes aligned with the requests.
    for (const QByteArray &line : py.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            results << QJsonDocument::fromJson(line).object();
    // Callers compare sizes first, and stderr explains a short result.
    if (results.size() != requests.size())
        qWarning("client stderr: %s", py.readAllStandardError().constData());
    return results;
}

void TestSimulator::setControl(const QString &rules)
{
    // QSaveFile writes to a temporary file and renames it on commit(), so the simulator reads
    // either the old rules or the new ones, never a partial file.
    QSaveFile f(m_control);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rules.toUtf8());
    QVERIFY(f.commit());
}

void TestSimulator::readsDescriptionValues_data()
{
    QTest::addColumn<QString>("transport");
    // The same table must come back unchanged over both transports.
    QTest::newRow("modbus tcp") << "tcp";
    QTest::newRow("modbus rtu on the pty") << "rtu";
}

void TestSimulator::readsDescriptionValues()
{
    QFETCH(QString, transport);
    QJsonArray requests;
    for (const Read &r : unitOneReads())
        requests.append(read(1, r.fc, r.reg, r.expected.size()));
    const QVector<QJsonObject> results = runClient(transportArgs(transport), requests);
    QCOMPARE(results.size(), unitOneReads().size());
    for (int i = 0; i < results.size(); ++i) {
        const Read &r = unitOneReads().at(i);
        QVERIFY2(results.at(i).value("ok").toBool(),
                 qPrintable(QStringLiteral("%1: %2").arg(r.what, QString::fromUtf8(QJsonDocument(results.at(i)).toJson()))));
        QVERIFY2(values(results.at(i)) == r.expected, r.what);
    }
}

void TestSimulator::secondUnitHasItsOwnSize()
{
    // This is unit 2 reached over TCP, yet the slave id is still 1, because over TCP each unit has
    // its own host. Five words from 30001 cover 30001 to 30005: code 17, version 0x0205 and 0,
    // 30004 = 0, and size code 259.
    const QVector<QJsonObject> results = runClient(
        transportArgs("tcp", 2), {read(1, 4, 30001, 5), read(1, 3, 40001, 1), read(1, 3, 40010, 12)});
    QCOMPARE(results.size(), 3);
    QCOMPARE(values(results.at(0)), (QVector<int>{17, 0x0205, 0, 0, 259}));
    QCOMPARE(values(results.at(1)), QVector<int>{18});   // INOM 18 of size 259
    QCOMPARE(values(results.at(2)), QVector<int>(12, 0));   // unit name default "0"
    QCOMPARE(m_sim.unit(2).sizeCode, 259);
}

void TestSimulator::sharedLineAnswersEveryUnitId()
{
    // Units 1 and 2 answer their ids on one line; id 9 is nobody's, so the
    // line stays silent; a write to unit 2 does not reach unit 1.
    const QVector<QJsonObject> r = runClient({"--rtu", m_sim.linePty()}, {
        read(1, 4, 30005, 1), read(2, 4, 30005, 1), read(9, 4, 30005, 1),
        write(2, 6, 42006, {2}), read(1, 3, 42006, 1), read(2, 3, 42006, 1), write(2, 6, 42006, {0}),
        read(2, 4, 30001, 1),
    });
    QCOMPARE(r.size(), 8);
    QCOMPARE(values(r.at(0)), QVector<int>{258});
    QCOMPARE(values(r.at(1)), QVector<int>{259});
    // Not ok and no "exception" key means the client got no reply at all, unlike a Modbus
    // exception reply.
    QVERIFY(!r.at(2).value("ok").toBool() && !r.at(2).contains("exception"));
    // Unit 1 still holds 0 at 42006 after unit 2 was set to 2.
    QCOMPARE(values(r.at(4)), QVector<int>{0});
    QCOMPARE(values(r.at(5)), QVector<int>{2});
    QCOMPARE(values(r.at(7)), QVector<int>{17});   // the line works on after the silence
}

void TestSimulator::writesAreStored_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("unit");
    // Both rows write to unit 2, so the reads of unit 1 in other tests are unaffected.
    QTest::newRow("modbus tcp") << "tcp" << 2;
    QTest::newRow("modbus rtu on the pty") << "rtu" << 2;
}

void TestSimulator::writesAreStored()
{
    QFETCH(QString, transport);
    QFETCH(int, unit);
    // Over TCP the unit is picked by host, so id 1 is enough. On the RTU pty the unit's rtuId must
    // be used.
    const int id = transport == QLatin1String("rtu") ? m_sim.unit(unit).rtuId : 1;
    // Order matters: the writes come first, the pause gives the speed time to ramp, the reads
    // follow, and the last three writes restore stop, the sources and stop mode so later runs
    // start from the defaults.
    const QVector<QJsonObject> results = runClient(transportArgs(transport, unit), {
        write(id, 6, 41006, {0}),                    // stop mode, set B
        write(id, 16, 40100, {2, 2, 2}),             // sources on COM
        write(id, 15, 1, {1, 0, 0, 0}),              // run forward (pattern 0001)
        QJsonObject{{"pause", 0.3}},
        read(id, 3, 41006, 1), read(id, 3, 40100, 3), read(id, 1, 1, 4), read(id, 4, 30050, 1),
        write(id, 15, 1, {0, 0, 0, 0}),              // stop
        write(id, 16, 40100, {1, 0, 0}), write(id, 6, 41006, {1}),
    });
    // The pause also produces a reply line: 3 writes + pause + 4 reads + 3 writes = 11, so the
    // reads sit at indexes 4 to 7.
    QCOMPARE(results.size(), 11);
    for (const QJsonObject &o : results)
        QVERIFY2(o.value("ok").toBool(), QJsonDocument(o).toJson().constData());
    QCOMPARE(values(results.at(4)), QVector<int>{0});
    QCOMPARE(values(results.at(5)), (QVector<int>{2, 2, 2}));
    QCOMPARE(values(results.at(6)), (QVector<int>{1, 0, 0, 0}));
    // The motor speed signal (rpm) ramps up once the motor runs forward.
    QVERIFY2(values(results.at(7)).value(0) > 0 && values(results.at(7)).value(0) < 0x8000,
             qPrintable(QString::number(values(results.at(7)).value(0))));
}

void TestSimulator::exceptionReplyForChosenRegisters()
{
    // One rule per line, as comma-separated items, and lines starting with # are skipped. Rule one
    // answers exception 2 for unit 1 registers 40006 to 40007; rule two answers exception 4 for
    // every fc 1 request to unit 1.
    setControl("exception=2,unit=1,reg=40006-40007\n# comment\nexception=4,unit=1,fc=1\n");
    // The rules name a unit, not a transport, so both transports must see the same faults.
    for (const QString transport : {"tcp", "rtu"}) {
        const QVector<QJsonObject> results = runClient(transportArgs(transport), {
            read(1, 3, 40006, 1), read(1, 3, 40005, 2), read(1, 3, 40005, 1), read(1, 1, 1, 4), read(1, 3, 40006, 1),
        });
        QCOMPARE(results.size(), 5);
        QCOMPARE(results.at(0).value("exception").toInt(), 2);
        QCOMPARE(results.at(1).value("exception").toInt(), 2);   // range touches 40006
        QVERIFY(results.at(2).value("ok").toBool());
        QCOMPARE(values(results.at(2)), QVector<int>{0xFFF6});
        QCOMPARE(results.at(3).value("exception").toInt(), 4);
        QCOMPARE(results.at(4).value("exception").toInt(), 2);
    }
    // Unit 2 is not concerned, and clearing the file ends the faults.
    QVector<QJsonObject> results = runClient(transportArgs("tcp", 2), {read(1, 3, 40006, 1)});
    QVERIFY(!results.isEmpty() && results.at(0).value("ok").toBool());
    // An empty file removes all rules, and 40006 again reads stop mode 2.
    setControl("");
    results = runClient(transportArgs("tcp"), {read(1, 3, 40006, 1)});
    QVERIFY(!results.isEmpty());
    QCOMPARE(values(results.at(0)), QVector<int>{2});
}

void TestSimulator::noReplyAndLateReply()
{
    // times=1 limits the no-reply rule to one request, while the late rule delays every reply to
    // 40003 by 300 ms.
    setControl("noreply,unit=1,reg=40002,times=1\nlate=300,unit=1,reg=40003\n");
    const QVector<QJsonObject> results = runClient(transportArgs("tcp"), {
        read(1, 3, 40002, 1), read(1, 3, 40002, 1), read(1, 3, 40003, 1),
    });
    // The rules are cleared before the checks, so a failing QCOMPARE cannot leave them active for
    // later slots.
    setControl("");
    QCOMPARE(results.size(), 3);
    QVERIFY2(!results.at(0).value("ok").toBool() && !results.at(0).contains("exception"),
             QJsonDocument(results.at(0)).toJson().constData());   // timed out
    QCOMPARE(values(results.at(1)), QVector<int>{50});                  // times=1 used up
    QCOMPARE(values(results.at(2)), QVector<int>{0xF80F});              // late, within the client's 3 s
    // The reply's "ms" must be at least the 300 ms the rule adds.
    QVERIFY2(results.at(2).value("ms").toInt() >= 300, QJsonDocument(results.at(2)).toJson().constData());
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY(text.contains(QRegularExpression("unit=1 id=1 fc=3 reg=40002 count=1 outcome=noreply\n")));
    // The log names the fault in the outcome: "late:300+ok" for a delayed normal reply. The + is
    // escaped because this is a regular expression.
    QVERIFY(text.contains(QRegularExpression("unit=1 id=1 fc=3 reg=40003 count=1 outcome=late:300\\+ok\n")));
}

void TestSimulator::controlFileRewriteAtSameSizeAndTime()
{
    // A rule rewritten at the same size within one tick of the file system
    // clock carries the old time stamp; the new rule still holds.
    setControl("exception=2,unit=1,reg=40006\n");
    QVector<QJsonObject> r = runClient(transportArgs("tcp"), {read(1, 3, 40006, 1)});
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.at(0).value("exception").toInt(), 2);
    const QByteArray path = QFile::encodeName(m_control);
    struct stat before;
    QVERIFY(::stat(path.constData(), &before) == 0);
    // Only one digit changes, so the file keeps its size. utimensat then restores the old access
    // and modification times, which leaves neither size nor time stamp showing the change.
    // Expecting exception 3 proves the new rule was read anyway.
    setControl("exception=3,unit=1,reg=40006\n");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
    r = runClient(transportArgs("tcp"), {read(1, 3, 40006, 1)});
    setControl("");
    QVERIFY(!r.isEmpty());
    QCOMPARE(r.at(0).value("exception").toInt(), 3);
}

// The log has been filling since initTestCase, so besides this slot's own two requests it must
// already hold the fc 15 coil write from writesAreStored and an exception 2 outcome from
// exceptionReplyForChosenRegisters.
void TestSimulator::requestLogRecordsRequests()
{
    const QString tcpName = QStringLiteral("tcp:%1:%2").arg(m_sim.unit(1).tcpHost).arg(m_sim.unit(1).tcpPort);
    const QString rtuName = QStringLiteral("rtu:") + m_sim.unit(1).pty;
    // Over TCP unit 1 answers slave id 7 too. No other slot uses id 7, so exactly one matching
    // line is expected.
    const QVector<QJsonObject> tcp = runClient(transportArgs("tcp"), {read(7, 4, 30002, 2)});
    // readsDescriptionValues already read 40031 over RTU, so this line can appear more than once.
    const QVector<QJsonObject> rtu = runClient(transportArgs("rtu"), {read(1, 3, 40031, 3)});
    QVERIFY(!tcp.isEmpty() && tcp.at(0).value("ok").toBool());
    QVERIFY(!rtu.isEmpty() && rtu.at(0).value("ok").toBool());
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // Every line is a millisecond time stamp with any suffix, then the transport and its endpoint,
    // the request fields, optional wreg/wcount fields, and the outcome.
    const QRegularExpression shape(
        "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\S* (tcp|rtu):\\S+ unit=\\d+ id=\\d+ fc=\\d+ reg=\\d+ count=\\d+"
        "( wreg=\\d+ wcount=\\d+)? outcome=\\S+$");
    for (const QString &l : lines)
        QVERIFY2(shape.match(l).hasMatch(), qPrintable(l));
    QVERIFY(lines.filter(tcpName + " unit=1 id=7 fc=4 reg=30002 count=2 outcome=ok").size() == 1);
    QVERIFY(lines.filter(rtuName + " unit=1 id=1 fc=3 reg=40031 count=3 outcome=ok").size() >= 1);
    QVERIFY(!lines.filter(QRegularExpression(" fc=15 reg=1 count=4 outcome=ok$")).isEmpty());
    QVERIFY(!lines.filter(QRegularExpression(" outcome=exception:2$")).isEmpty());
}

void TestSimulator::stopsAfterMaxSeconds()
{
    QProcess p;
    // This is a separate process with one unit and no pty, on its own base address so it does not
    // collide with m_sim's hosts. --max-seconds 1 must end it by itself with exit code 0 well
    // inside the 15 s wait.
    p.start(SimulatorRunner::program(), {"--data", SIM_FIXTURES_DIR, "--units", "1", "--no-rtu", "--port",
                                         QString::number(SimulatorRunner::kPort), "--base-address",
                                         TestNet::loopbackAddress(30), "--max-seconds", "1"});
    QVERIFY(p.waitForFinished(15000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QByteArray out = p.readAllStandardOutput();
    QVERIFY(out.contains("\nready\n"));
    QVERIFY(out.endsWith("stopped\n"));
}

void TestSimulator::stopsOnSigterm()
{
    QProcess p;
    p.start(SimulatorRunner::program(), {"--data", SIM_FIXTURES_DIR, "--units", "1", "--no-tcp"});
    QVERIFY(p.waitForStarted(5000));
    QElapsedTimer t;
    t.start();
    // readAllStandardOutput consumes what it returns, so the later endsWith check sees only output
    // after "ready". The loop gives up after 10 s rather than hang.
    while (!p.readAllStandardOutput().contains("ready") && t.elapsed() < 10000)
        p.waitForReadyRead(200);
    // On Unix QProcess::terminate sends SIGTERM. A clean shutdown means exit code 0 and a final
    // "stopped" line.
    p.terminate();
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().endsWith("stopped\n"));
}

void TestSimulator::refusesBadFaultRule()
{
    QProcess p;
    // late= needs a number. The process must refuse to start, exit with code 1, and quote only the
    // offending item.
    p.start(SimulatorRunner::program(), {"--data", SIM_FIXTURES_DIR, "--fault", "late=abc,unit=1"});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("bad fault item \"late=abc\""));
}


// ---- bundled sample data ------------------------------------------------

namespace {

// Rows of one section of a ";"-separated data file (marker .. marker + "END").
QList<QStringList> sectionRows(const QString &path, const QString &marker)
{
    // Each line is read as Latin-1, trimmed and split on ';'. The marker line turns collecting on
    // and marker + "END" turns it off; neither line is returned. Repeated sections with the same
    // marker are joined, and an unreadable file gives no rows.
    QList<QStringList> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    bool inside = false;
    while (!f.atEnd()) {
        const QStringList fields = QString::fromLatin1(f.readLine()).trimmed().split(';');
        if (fields.value(0) == marker)
            inside = true;
        else if (fields.value(0) == marker + "END")
            inside = false;
        else if (inside)
            rows << fields;
    }
    return rows;
}

QString sectionField(const QString &path, const QString &marker, const QString &key, int field)
{
    // Commas are stripped from the key field and from the result, so a key written as "30,001"
    // matches "30001". The first matching row wins, and a missing key gives an empty string, which
    // toInt() turns into 0.
    for (const QStringList &row : sectionRows(path, marker))
        if (row.value(0).remove(',').trimmed() == key)
            return row.value(field).remove(',').trimmed();
    return QString();
}

// The first per-set parameter of plain integer defaults, and the first one
// whose register is written "C" + digits (digits = register XOR 0x3C5A, the
// mask the sample data's README gives).
struct PlainParameter
{
    // reg stays 0 when no row qualifies, and servesBundledData treats 0 as not found.
    int reg = 0;
    QVector<int> sets;
};

PlainParameter plainParameter(const QString &path, bool cForm)
{
    // Each set default must be a bare number of one to four digits.
    static const QRegularExpression number("^\\d{1,4}$");
    for (const QStringList &f : sectionRows(path, "[PARAMETER SETS]")) {
        // Skips rows with fewer than 26 fields, and rows whose fields 3, 12, 19, 22, 24, 25 or 26
        // differ from the accepted values. value(26) returns an empty string when the row has
        // exactly 26 fields.
        if (f.size() < 26 || f.at(3) != "0" || !f.at(12).isEmpty() || f.value(26) != ""
            || !(f.at(24).isEmpty() || f.at(24) == "1") || f.at(25) != "N"
            || !(f.at(19) == "E" || f.at(19).isEmpty() || (f.at(19) == "U_Int" && f.at(22) == "N")))
            continue;
        bool allNumbers = true;
        for (int k = 8; k <= 11; ++k)
            allNumbers = allNumbers && number.match(f.at(k)).hasMatch();
        if (!allNumbers)
            continue;
        PlainParameter p;
        if (cForm && f.at(0).startsWith('C'))
            p.reg = f.at(0).mid(1).toInt() ^ 0x3C5A;
        else if (!cForm && QRegularExpression("^4\\d{4}$").match(f.at(0)).hasMatch())
            p.reg = f.at(0).toInt();
        else
            continue;
        // Fields 8 to 11 are the defaults of sets A to D. The test reads them at reg, reg + 1000,
        // reg + 2000 and reg + 3000.
        for (int k = 8; k <= 11; ++k)
            p.sets << f.at(k).toInt();
        return p;
    }
    return {};
}

} // namespace

void TestSimulator::servesBundledData_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("unit");
    QTest::newRow("unit 1 over tcp") << "tcp" << 1;
    QTest::newRow("unit 2 over rtu") << "rtu" << 2;
}

void TestSimulator::servesBundledData()
{
    QFETCH(QString, transport);
    QFETCH(int, unit);
    const QString general = VELKOR_DATA_DIR "/configData/general.csv";
    // The sample data is optional, and without general.csv the slot is skipped rather than failed.
    if (!QFile::exists(general))
        QSKIP("no bundled sample data");
    SimulatorRunner &sim = m_bundled;   // one run for both rows
    if (sim.unitCount() == 0)
        QVERIFY2(sim.start({"--data", VELKOR_DATA_DIR, "--units", "2"}, 40), qPrintable(sim.errorText()));
    const SimulatorRunner::Unit &u = sim.unit(unit);
    QVERIFY(QFile::exists(u.file));

    // Identification as general.csv and the file's name and sections say.
    const QString name = QFileInfo(u.file).completeBaseName();
    // The drive name is the first three characters of the file name. When several [DEVICE CODE]
    // rows match, the last one wins.
    const QString drive = name.left(3);
    QString deviceCode;
    for (const QStringList &row : sectionRows(general, "[DEVICE CODE]"))
        if (row.value(1).trimmed() == drive)
            deviceCode = row.value(0).trimmed();
    QVERIFY2(!deviceCode.isEmpty(), qPrintable(drive));
    const int codeRegister = sectionField(general, "[DEVICE ADDRESS]", "1", 1).toInt();
    const int versionRegister = sectionField(general, "[VERSION ADDRESS]", deviceCode, 1).toInt();
    // Three characters are skipped, then the release letter and major.minor. Example: "KRVV2.05"
    // gives V at index 0, so (0 << 14) | (2 << 8) | 5 = 0x0205, the version word the fixture test
    // expects.
    const QRegularExpressionMatch v = QRegularExpression("^...([VPBA])(\\d+)\\.(\\d+)").match(name);
    QVERIFY(v.hasMatch());
    const int version = (QString("VPBA").indexOf(v.captured(1)) << 14) | (v.captured(2).toInt() << 8)
                        | v.captured(3).toInt();
    const int sizeRegister = sectionField(u.file, "[SIZE ADDRESS]", "1", 1).toInt();
    const QList<QStringList> sizes = sectionRows(u.file, "[SIZES]");
    QVERIFY(sizes.size() >= unit);
    const int sizeCode = sizes.at(unit - 1).value(0).toInt();   // unit N takes the N-th size
    const PlainParameter plain = plainParameter(u.file, false);
    const PlainParameter scrambled = plainParameter(u.file, true);
    QVERIFY(plain.reg && scrambled.reg);

    const int id = transport == QLatin1String("rtu") ? u.rtuId : 1;
    // Built here instead of with transportArgs, because that helper looks up m_sim's units, not
    // m_bundled's.
    const QStringList args = transport == QLatin1String("rtu")
        ? QStringList{"--rtu", u.pty} : QStringList{"--tcp", u.tcpHost, QString::number(u.tcpPort)};
    // Registers from 40001 up are holding registers (fc 3); lower ones are input registers (fc 4).
    const auto fcOf = [](int reg) { return reg >= 40001 ? 3 : 4; };
    QJsonArray requests = {read(id, fcOf(codeRegister), codeRegister, 1),
                           read(id, fcOf(versionRegister), versionRegister, 2),
                           read(id, fcOf(sizeRegister), sizeRegister, 1)};
    // The plain parameter's four sets go to reply indexes 3 to 6, and the scrambled one's to 7 to
    // 10.
    for (int set = 0; set < 4; ++set)
        requests.append(read(id, 3, plain.reg + 1000 * set, 1));
    for (int set = 0; set < 4; ++set)
        requests.append(read(id, 3, scrambled.reg + 1000 * set, 1));
    const QVector<QJsonObject> r = runClient(args, requests);
    QCOMPARE(r.size(), requests.size());
    QCOMPARE(values(r.at(0)), QVector<int>{deviceCode.toInt()});
    QCOMPARE(values(r.at(1)), (QVector<int>{version, 0}));
    QCOMPARE(values(r.at(2)), QVector<int>{sizeCode});
    for (int set = 0; set < 4; ++set) {
        QCOMPARE(values(r.at(3 + set)), QVector<int>{plain.sets.at(set)});
        QCOMPARE(values(r.at(7 + set)), QVector<int>{scrambled.sets.at(set)});
    }
}

// A QCoreApplication without GUI is enough for QProcess and the file work here.
QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
