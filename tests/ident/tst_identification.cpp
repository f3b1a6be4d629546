// Drive identification and control-state reads of VxCommModbusMaster against
// the drive simulator (bundled data, Modbus TCP and RTU on a pseudo-terminal)
// and against a libmodbus slave holding chosen registers.
#include "PeerProcess.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"

#include <QDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {

// Fixture unit files for the test slave; unitFile() builds native paths under its csv_file folder.
const QString kUnits = QStringLiteral(VELKOR_FIXTURES_DIR "/ident/units");
// The data directory the simulator and bundled-drive tests read.
const QString kData = QStringLiteral(VELKOR_DATA_DIR);
constexpr quint16 kSlavePort = 1502;

// Native separators, to match the paths the master reports.
QString unitFile(const QString &name)
{
    return QDir::toNativeSeparators(kUnits + "/csv_file/" + name);
}

// The test slave on this process's loopback address, with its registers.
struct Slave
{
    // The slave process; its output lines are read back by requests().
    PeerProcess process;
    QString host = TestNet::loopbackAddress(40);

    // Starts the slave on host and kSlavePort with the given register arguments, and succeeds once
    // it prints READY.
    bool start(const QStringList &registerArgs)
    {
        QStringList args{"--tcp", host, QString::number(kSlavePort)};
        args << registerArgs;
        return process.start(QStringLiteral(VELKOR_BIN_DIR "/ident_slave"), args,
                             QRegularExpression("^READY$"));
    }
    // A TCP master linked to the slave's unit 1.
    std::unique_ptr<VxCommModbusMaster> master() const
    {
        // Returns nullptr when the TCP connection fails, so callers can QVERIFY the result.
        auto m = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
        m->VxCommSetUnitInfo("1", "connect", 1);
        if (!m->VxCommConnectTcp(host, kSlavePort))
            return nullptr;
        m->VxCommSetUnitId(1);
        return m;
    }
    // Only the "REQ " lines: an empty list proves the master sent the slave nothing.
    QStringList requests() { return process.lines().filter(QRegularExpression("^REQ ")); }
};

// "--set N=V" arguments for the coils 1 to 4 given as "c1 c2 c3 c4".
QStringList coilArgs(const QString &coils)
{
    // "1 0 0 0" becomes --set 1=1 --set 2=0 --set 3=0 --set 4=0, so coil n takes the nth value.
    QStringList args;
    const QStringList values = coils.split(' ');
    for (int i = 0; i < values.size(); ++i)
        args << "--set" << QString("%1=%2").arg(i + 1).arg(values.at(i));
    return args;
}

struct Identity
{
    // Outputs start with known text so a test can see which ones VxCommGetDeviceInfo overwrote and
    // which it left alone.
    QString path = "old path", size = "old size", version = "old version", inom = "old inom", pnom = "old pnom";
    int result = 0;

    void run(VxCommModbusMaster &master, int mode, const QString &given, int unitId)
    {
        result = master.VxCommGetDeviceInfo(path, size, version, inom, pnom, mode, given, unitId);
    }
};

} // namespace

class TstIdentification : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh prompt, so the box count starts at zero.
    void init() { m_prompt = std::make_unique<ScriptedPrompt>(); }
    void cleanup()
    {
        // Fails when a box appeared, unless the test already failed or set m_expectPrompt. The
        // flag is reset for the next test.
        QVERIFY2(m_prompt->calls().isEmpty() || QTest::currentTestFailed() || m_expectPrompt,
                 "unexpected message box");
        m_prompt.reset();
        m_expectPrompt = false;
        VxDataPaths::setBaseDir(QString());
    }

    void bundledDrives_data();
    void bundledDrives();
    void controlStateOnSimulator_data();
    void controlStateOnSimulator();
    void silentUnitOverRtu();

    void resultCodes_data();
    void resultCodes();
    void unitThatDoesNotAnswer();
    void missingGeneralCsv();
    void readsTakeTheMastersLock();

    void refValue_data();
    void refValue();
    void panelSources_data();
    void panelSources();
    void motorDirection_data();
    void motorDirection();

private:
    // Connects to one simulator unit over "tcp" or RTU, and returns nullptr when that fails.
    // unitId is set to 1 for TCP, or to the unit's RTU address.
    std::unique_ptr<VxCommModbusMaster> simMaster(const SimulatorRunner &sim, int unit, const QString &transport,
                                                  int &unitId);
    std::unique_ptr<ScriptedPrompt> m_prompt;
    bool m_expectPrompt = false;
};

std::unique_ptr<VxCommModbusMaster> TstIdentification::simMaster(const SimulatorRunner &sim, int unit,
                                                                 const QString &transport, int &unitId)
{
    const SimulatorRunner::Unit &u = sim.unit(unit);
    if (transport == "tcp") {
        auto m = std::make_unique<VxCommModbusMaster>(VxCommTcpIp);
        if (!m->VxCommConnectTcp(u.tcpHost, quint16(u.tcpPort)))
            return nullptr;
        unitId = 1;
        return m;
    }
    auto m = std::make_unique<VxCommModbusMaster>(VxCommRS485);
    // 19200 baud, no parity, 8 data bits, 1 stop bit on the unit's pseudo-terminal; 1 means
    // opened.
    if (m->VxCommOpenSerialPort(u.pty, 19200, "N,8,1") != 1)
        return nullptr;
    unitId = u.rtuId;
    return m;
}

// Each drive is run over both transports. The file name shows which fallback is expected, the
// plain VKC file or VKP's _UTF8 file.
void TstIdentification::bundledDrives_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("inom");
    QTest::addColumn<QString>("pnom");
    for (const QString transport : {"tcp", "rtu"}) {
        QTest::addRow("VKC over %s", qPrintable(transport))
            << transport << 1 << "VKCV4.01.csv" << "VKC-0022" << "V4.01" << "2,2" << "750";
        QTest::addRow("VKP over %s", qPrintable(transport))
            << transport << 2 << "VKPV4.02_UTF8.csv" << "VKP-0175" << "V4.02" << "175" << "90000";
    }
}

void TstIdentification::bundledDrives()
{
    QFETCH(QString, transport);
    QFETCH(int, unit);
    QFETCH(QString, file);
    QFETCH(QString, size);
    QFETCH(QString, version);
    QFETCH(QString, inom);
    QFETCH(QString, pnom);

    VxDataPaths::setBaseDir(kData);
    SimulatorRunner sim;
    QVERIFY2(sim.start({"--data", kData, "--units", "2"}), qPrintable(sim.errorText()));
    // Checked first, so a simulator serving other data is reported apart from an identification
    // fault.
    QCOMPARE(sim.unit(unit).sizeText, size);   // the simulator serves what we expect

    int unitId = 0;
    auto master = simMaster(sim, unit, transport, unitId);
    QVERIFY(master);
    const QString path = QDir::toNativeSeparators(kData + "/csv_file/" + file);
    Identity id;
    // Mode 1 searches csv_file for the drive's file.
    id.run(*master, 1, QString(), unitId);
    QCOMPARE(id.result, 1);
    QCOMPARE(id.path, path);
    QCOMPARE(id.size, size);
    QCOMPARE(id.version, version);
    QCOMPARE(id.inom, inom);
    QCOMPARE(id.pnom, pnom);
    // A successful identification also sets the port text to the found file.
    QCOMPARE(master->VxCommPortText(), path);
    QCOMPARE(master->VxCommGetDeviceAddress(unitId), 1);

    // The file the user chose is taken as it is.
    Identity given;
    // Mode 2 takes the path the caller passes in place of the search.
    given.run(*master, 2, path, unitId);
    QCOMPARE(given.result, 1);
    QCOMPARE(given.size, size);
}

void TstIdentification::controlStateOnSimulator_data()
{
    QTest::addColumn<QString>("transport");
    QTest::newRow("tcp") << "tcp";
    QTest::newRow("rtu") << "rtu";
}

void TstIdentification::controlStateOnSimulator()
{
    QFETCH(QString, transport);
    VxDataPaths::setBaseDir(kData);
    SimulatorRunner sim;
    // Register 46002 is set to answer with an exception, which the run-source read has to survive.
    QVERIFY2(sim.start({"--data", kData, "--units", "1", "--panel-com", "--fault", "exception=2,reg=46002"}),
             qPrintable(sim.errorText()));
    int unitId = 0;
    auto master = simMaster(sim, 1, transport, unitId);
    QVERIFY(master);
    master->VxCommSetUnitId(unitId);
    const QString csv = QDir::toNativeSeparators(kData + "/csv_file/VKCV4.01.csv");

    // After start-up: reference at half its maximum, both sources on COM, motor stopped.
    QCOMPARE(master->VxCommGetRefValue(csv), 50.0);
    QString source = "unset";
    QCOMPARE(master->VxCommGetPanelRefSource(csv, source), 1);
    QCOMPARE(source, QString("02"));
    source = "unset";
    // A failed read returns -1 and leaves the source as it was.
    QCOMPARE(master->VxCommGetPanelRunSource(csv, source), -1);   // 46002 answers with an exception
    QCOMPARE(source, QString("unset"));
    QString direction;
    QVERIFY(master->VxCommGetMotorDirection(csv, direction));
    QCOMPARE(direction, QString("02"));   // stop pattern 0100 is never compared

    // Takes the master's lock and sets the unit id around the raw request, the same order the
    // master's own reads follow.
    auto write = [&](int table, quint32 number, quint32 count, const void *data) {
        quint8 reply[64] = {};
        master->VxCommLock();
        master->VxCommSetUnitId(unitId);
        const int r = master->VxCommExecuteRequest(table, 0, number, 0, count, data, reply);
        master->VxCommUnlock();
        return r;
    };
    // The reference reads 50.0 at start-up and 25.0 after 2500 is written, which fits value × 100
    // / maximum with a maximum of 10000.
    const quint16 quarter = 2500;
    QVERIFY(write(ModbusHoldingRegisters, 46005, 1, &quarter) > 0);
    QCOMPARE(master->VxCommGetRefValue(csv), 25.0);

    const quint8 forward = 0x01, reverse = 0x02;
    // 0x01 switches on coil 1 of four, the forward pattern "00"; 0x02 switches on coil 2, reverse
    // "01".
    QVERIFY(write(ModbusCoils, 1, 4, &forward) > 0);
    QVERIFY(master->VxCommGetMotorDirection(csv, direction));
    QCOMPARE(direction, QString("00"));
    QVERIFY(write(ModbusCoils, 1, 4, &reverse) > 0);
    QVERIFY(master->VxCommGetMotorDirection(csv, direction));
    QCOMPARE(direction, QString("01"));
}

void TstIdentification::silentUnitOverRtu()
{
    VxDataPaths::setBaseDir(kData);
    SimulatorRunner sim;
    // Over RTU only, register 30002 gets no reply, so the version read times out while the device
    // code read still works.
    QVERIFY2(sim.start({"--data", kData, "--units", "1", "--no-tcp", "--fault", "noreply,reg=30002"}),
             qPrintable(sim.errorText()));
    int unitId = 0;
    auto master = simMaster(sim, 1, "rtu", unitId);
    QVERIFY(master);
    Identity id;
    id.run(*master, 1, QString(), unitId);
    // -3 is a failed register read, and the path keeps its old text.
    QCOMPARE(id.result, -3);
    QCOMPARE(id.path, QString("old path"));
    QCOMPARE(master->VxCommGetDeviceAddress(unitId), 1);   // 30001 still answers
}

void TstIdentification::resultCodes_data()
{
    QTest::addColumn<QStringList>("slave");      // registers and failures of the unit
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("outputs");    // path, size, version, INOM, PNOM afterwards

    // Device code 17 with version word 0x0205 and a zero second word: TQXV2.05.csv, with no second
    // part.
    const QStringList tqx{"--set", "30001=17", "--set", "30002=0x0205", "--set", "30003=0"};
    const QString tqxFile = unitFile("TQXV2.05.csv");
    // Appends space-separated extra arguments to a copy of the base list.
    auto with = [](QStringList args, const QString &more) { return args << more.split(' '); };
    const QStringList untouched{"old path", "old size", "old version", "old inom", "old pnom"};

    // Result codes in these rows: 1 identified; -2 no usable file or unknown mode; -3 a register
    // read failed; -5 no drive name; -6 no size text; -7 no INOM; -8 no PNOM.
    QTest::newRow("identified") << with(tqx, "--set 40010=258") << 1 << QString() << 1
                                << QStringList{tqxFile, "Size 2", "V2.05", "12,5", "75"};
    QTest::newRow("given file") << with(tqx, "--set 40010=258") << 2 << tqxFile << 1
                                << QStringList{tqxFile, "Size 2", "V2.05", "12,5", "75"};
    QTest::newRow("one version register, size in an input register")
        << QStringList{"--set", "30001=22", "--set", "30002=0x0100", "--set", "30003=0x0102", "--set", "30010=4"}
        << 1 << QString() << 1 << QStringList{unitFile("ONEV1.00.csv"), "One", "V1.00", "1", "2"};
    // A coil answers with one status byte, which is the whole size code.
    QTest::newRow("size code in a coil") << with(tqx, "--set 5=1") << 2 << unitFile("COILSIZE.csv") << 1
                                         << QStringList{unitFile("COILSIZE.csv"), "Coil on", "V2.05", "1", "2"};
    // Code 99 has no row in general.csv, and code 19's name is "Error"; both rows expect -5 with
    // every output untouched.
    QTest::newRow("device code without a drive name") << QStringList{"--set", "30001=99"} << 1 << QString() << -5
                                                      << untouched;
    QTest::newRow("drive name holds error")
        << QStringList{"--set", "30001=19", "--set", "30002=0x0205"} << 1 << QString() << -5 << untouched;
    QTest::newRow("no matching file")
        << QStringList{"--set", "30001=20", "--set", "30002=0x0205"} << 1 << QString() << -2 << untouched;
    // Modes 0 and 3 are refused with -2 even though a valid file is passed.
    QTest::newRow("data-file mode 0") << tqx << 0 << tqxFile << -2 << untouched;
    QTest::newRow("data-file mode 3") << tqx << 3 << tqxFile << -2 << untouched;
    QTest::newRow("given path empty") << tqx << 2 << QString() << -2 << untouched;
    QTest::newRow("given file missing") << tqx << 2 << unitFile("NOPE.csv") << -2 << untouched;
    QTest::newRow("given path is a folder") << tqx << 2 << unitFile("") << -2 << untouched;
    QTest::newRow("device code read fails") << with(tqx, "--fail 30001") << 1 << QString() << -3 << untouched;
    QTest::newRow("version read fails") << with(tqx, "--fail 30003") << 1 << QString() << -3 << untouched;
    // The path is written before the size read, so a failed size read leaves only the path
    // changed.
    QTest::newRow("size read fails") << with(tqx, "--fail 40010") << 1 << QString() << -3
                                     << QStringList{tqxFile, "old size", "old version", "old inom", "old pnom"};
    // From -6 on, the outputs show the order of writes: path, then size (empty here); version,
    // INOM and PNOM follow only once size and INOM are found.
    QTest::newRow("no size row") << with(tqx, "--set 40010=7") << 1 << QString() << -6
                                 << QStringList{tqxFile, "", "old version", "old inom", "old pnom"};
    QTest::newRow("size row without size text") << with(tqx, "--set 40010=262") << 1 << QString() << -6
                                                << QStringList{tqxFile, "", "old version", "old inom", "old pnom"};
    QTest::newRow("no INOM field") << with(tqx, "--set 40010=259") << 1 << QString() << -7
                                   << QStringList{tqxFile, "Size 3", "V2.05", "", "old pnom"};
    QTest::newRow("empty INOM") << with(tqx, "--set 40010=261") << 1 << QString() << -7
                                << QStringList{tqxFile, "Size 5", "V2.05", "", "old pnom"};
    QTest::newRow("no PNOM") << with(tqx, "--set 40010=260") << 1 << QString() << -8
                             << QStringList{tqxFile, "Size 4", "V2.05", "9", ""};
}

void TstIdentification::resultCodes()
{
    QFETCH(QStringList, slave);
    QFETCH(int, mode);
    QFETCH(QString, given);
    QFETCH(int, result);
    QFETCH(QStringList, outputs);

    VxDataPaths::setBaseDir(kUnits);
    Slave unit;
    QVERIFY2(unit.start(slave), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);
    // Set beforehand to show what identification changes: the port text only when a path was
    // written, and the unit id always to the one passed in.
    master->VxCommSetPortText("previous");
    master->VxCommSetUnitId(9);

    Identity id;
    id.run(*master, mode, given, 1);
    QCOMPARE(id.result, result);
    QCOMPARE((QStringList{id.path, id.size, id.version, id.inom, id.pnom}), outputs);
    // The port text follows the path output, and stays "previous" when no path was written.
    QCOMPARE(master->VxCommPortText(), outputs.first() == "old path" ? QString("previous") : outputs.first());
    QCOMPARE(master->VxCommUnitId(), 1);
}

void TstIdentification::unitThatDoesNotAnswer()
{
    VxDataPaths::setBaseDir(kUnits);
    Slave unit;
    QVERIFY2(unit.start({"--set", "30001=17"}), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);
    QCOMPARE(master->VxCommGetDeviceAddress(1), 1);
    // Stopped after one good read, so the next reads fail on the bus and not on a file.
    unit.process.stop();

    Identity id;
    id.run(*master, 1, QString(), 1);
    QCOMPARE(id.result, -3);
    QCOMPARE(id.path, QString("old path"));
    QCOMPARE(master->VxCommGetDeviceAddress(1), -3);
}

void TstIdentification::missingGeneralCsv()
{
    // No general.csv under this base directory.
    QTemporaryDir empty;
    VxDataPaths::setBaseDir(empty.path());
    Slave unit;
    QVERIFY2(unit.start({"--set", "30001=17"}), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);
    Identity id;
    id.run(*master, 1, QString(), 1);
    QCOMPARE(id.result, -3);
    QCOMPARE(master->VxCommGetDeviceAddress(1), -3);
    m_expectPrompt = true;
    // One box each from the identification and the address read, both with the not-found text.
    QCOMPARE(m_prompt->calls().size(), 2);
    QCOMPARE(m_prompt->calls().at(0).text, QString("General CSV File Not Found"));
    QVERIFY(unit.requests().isEmpty());   // register 0 is refused before sending
}

void TstIdentification::readsTakeTheMastersLock()
{
    VxDataPaths::setBaseDir(kUnits);
    Slave unit;
    QVERIFY2(unit.start({"--set", "30001=17", "--set", "40020=500"}), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);

    std::atomic<int> address{0};
    std::atomic<bool> done{false};
    double ref = 0;
    master->VxCommLock();
    // The caller holds the lock, so both reads must wait. ref is read only after wait(), which
    // orders it after the worker's write.
    QThread *worker = QThread::create([&] {
        address = master->VxCommGetDeviceAddress(1);
        ref = master->VxCommGetRefValue(unitFile("TQXV2.05.csv"));
        done = true;
    });
    worker->start();
    QTest::qWait(300);
    // Sampled before unlocking: the worker must not have finished, and no request may have reached
    // the slave.
    const bool ranWhileLocked = done;
    QVERIFY(unit.requests().isEmpty());
    master->VxCommUnlock();
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(!ranWhileLocked);
    QCOMPARE(address.load(), 1);
    QCOMPARE(ref, 50.0);

    // ... and release it: the caller can take it again at once.
    QVERIFY(master->VxCommGetDeviceAddress(1) == 1);
    master->VxCommLock();
    master->VxCommUnlock();
}

void TstIdentification::refValue_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("slave");
    QTest::addColumn<double>("percent");
    QTest::newRow("500 of 1000") << "TQXV2.05.csv" << QStringList{"--set", "40020=500"} << 50.0;
    // 500 of a maximum of 1000 gives 50.0. The value is not rounded (333 → 33.3) or capped (65535
    // → 6553.5), and every failure, including a zero maximum, gives -1.0.
    QTest::newRow("no rounding") << "TQXV2.05.csv" << QStringList{"--set", "40020=333"} << 33.3;
    QTest::newRow("full scale above 100") << "TQXV2.05.csv" << QStringList{"--set", "40020=65535"} << 6553.5;
    QTest::newRow("register fails") << "TQXV2.05.csv" << QStringList{"--fail", "40020"} << -1.0;
    QTest::newRow("maximum missing") << "ONEV1.00.csv" << QStringList{"--set", "40020=500"} << -1.0;
    QTest::newRow("maximum 0") << "REFZERO.csv" << QStringList{"--set", "40020=500"} << -1.0;
    QTest::newRow("maximum 0, value 0") << "REFZERO.csv" << QStringList{} << -1.0;
    QTest::newRow("no line") << "NOLINES.csv" << QStringList{"--set", "40020=500"} << -1.0;
    QTest::newRow("no file") << "NOPE.csv" << QStringList{"--set", "40020=500"} << -1.0;
}

void TstIdentification::refValue()
{
    QFETCH(QString, file);
    QFETCH(QStringList, slave);
    QFETCH(double, percent);
    Slave unit;
    QVERIFY2(unit.start(slave), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);
    const double value = master->VxCommGetRefValue(unitFile(file));
    // A zero maximum must come back as -1, not as infinity or NaN from a division.
    QVERIFY(qIsFinite(value));
    // Compared within 1e-9, and the message prints all 17 digits on failure.
    QVERIFY2(qAbs(value - percent) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
}

void TstIdentification::panelSources_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("slave");
    QTest::addColumn<int>("refResult");
    QTest::addColumn<QString>("refSource");
    QTest::addColumn<int>("runResult");
    QTest::addColumn<QString>("runSource");
    // Sources read back as two-digit text. In the "0 and 7" row, an unset register and a value of
    // 7 both read as "00".
    QTest::newRow("2 and 1") << "TQXV2.05.csv" << QStringList{"--set", "40021=2", "--set", "40022=1"} << 1 << "02"
                             << 1 << "01";
    QTest::newRow("0 and 7") << "TQXV2.05.csv" << QStringList{"--set", "40022=7"} << 1 << "00" << 1 << "00";
    QTest::newRow("reads fail") << "TQXV2.05.csv" << QStringList{"--fail", "40021", "--fail", "40022"} << -1
                                << "kept" << -1 << "kept";
    QTest::newRow("lines missing") << "NOLINES.csv" << QStringList{"--set", "40021=1"} << -1 << "kept" << -1
                                   << "kept";
    // REFZERO.csv has only the run line, so the two reads fail and succeed on their own.
    QTest::newRow("only the run line") << "REFZERO.csv" << QStringList{"--set", "40022=2"} << -1 << "kept" << 1
                                       << "02";
}

void TstIdentification::panelSources()
{
    QFETCH(QString, file);
    QFETCH(QStringList, slave);
    QFETCH(int, refResult);
    QFETCH(QString, refSource);
    QFETCH(int, runResult);
    QFETCH(QString, runSource);
    Slave unit;
    QVERIFY2(unit.start(slave), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);
    QString ref = "kept", run = "kept";
    QCOMPARE(master->VxCommGetPanelRefSource(unitFile(file), ref), refResult);
    QCOMPARE(ref, refSource);
    QCOMPARE(master->VxCommGetPanelRunSource(unitFile(file), run), runResult);
    QCOMPARE(run, runSource);
}

void TstIdentification::motorDirection_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("coils");        // coils 1 to 4
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("direction");
    // Patterns are written from coil 4 down to coil 1: coils "1 0 0 0" make "0001" (forward, "00")
    // and "0 1 0 0" make "0010" (reverse, "01"). Any other pattern, including the stop pattern,
    // gives "02".
    QTest::newRow("forward 0001") << "TQXV2.05.csv" << "1 0 0 0" << QStringList{} << true << "00";
    QTest::newRow("reverse 0010") << "TQXV2.05.csv" << "0 1 0 0" << QStringList{} << true << "01";
    QTest::newRow("stop never compared") << "TQXV2.05.csv" << "0 0 0 0" << QStringList{} << true << "02";
    QTest::newRow("other pattern") << "TQXV2.05.csv" << "1 0 1 0" << QStringList{} << true << "02";
    QTest::newRow("coil 4 counts") << "TQXV2.05.csv" << "1 0 0 1" << QStringList{} << true << "02";
    // A coil that cannot be read leaves the direction open, whatever the others say.
    QTest::newRow("coil 1 fails") << "TQXV2.05.csv" << "0 1 0 0" << QStringList{"--fail", "1"} << true << "02";
    QTest::newRow("coil 4 fails") << "TQXV2.05.csv" << "1 0 0 0" << QStringList{"--fail", "4"} << true << "02";
    QTest::newRow("all fail, no lines") << "NOLINES.csv" << "0 0 0 0"
                                        << QStringList{"--fail", "1", "--fail", "2", "--fail", "3", "--fail", "4"}
                                        << true << "02";
    // NOLINES.csv has no direction lines, yet all coils off gives "00" and one coil on gives "02".
    QTest::newRow("no lines, all off") << "NOLINES.csv" << "0 0 0 0" << QStringList{} << true << "00";
    QTest::newRow("no lines, one on") << "NOLINES.csv" << "0 0 1 0" << QStringList{} << true << "02";
    // A missing file returns false before any request, and leaves the direction unchanged.
    QTest::newRow("no file") << "NOPE.csv" << "1 0 0 0" << QStringList{} << false << "kept";
}

void TstIdentification::motorDirection()
{
    QFETCH(QString, file);
    QFETCH(QString, coils);
    QFETCH(QStringList, failing);
    QFETCH(bool, ok);
    QFETCH(QString, direction);
    Slave unit;
    QVERIFY2(unit.start(coilArgs(coils) + failing), qPrintable(unit.process.errorText()));
    auto master = unit.master();
    QVERIFY(master);
    QString read = "kept";
    // The return value and the direction are checked apart: "02" comes with true when a coil read
    // fails.
    QCOMPARE(master->VxCommGetMotorDirection(unitFile(file), read), ok);
    QCOMPARE(read, direction);
    if (!ok)
        QVERIFY(unit.requests().isEmpty());
}

QTEST_MAIN(TstIdentification)
#include "tst_identification.moc"
