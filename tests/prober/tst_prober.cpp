// The unit prober and the auto scan against the drive simulator (three
// units on their own pseudo-terminals, on one shared line and on TCP/IP)
// and a pymodbus line carrying several drives.
#include "ProberTestUtil.h"
#include "PtyPair.h"
#include "ScriptedPrompt.h"
#include "VxCommModbusMaster.h"
#include "importfileThread.h"
#include "vxCommDeviceStatus.h"

#include <QtTest>
#include <memory>

using namespace ProberTest;

namespace {

const QString kFound = QStringLiteral("Device Link Established");
const QString kNoLink = QStringLiteral("No Device Link");
// The text a probe reports for a refused address inside a range of several addresses; a range of
// one address reports "No Connection with Given IP" instead (see ipRange_data).
const QString kRangeRefused = QStringLiteral("No Connection with given IP Addrs");
// Every text listed here counts as an outcome; both capitalisations of "No CSV File found" are
// listed, so either one counts.
const QStringList kOutcomeTexts{kFound,
                                QStringLiteral("Invalid CSV File"),
                                QStringLiteral("No CSV File Found"),
                                QStringLiteral("No CSV File found"),
                                kNoLink,
                                QStringLiteral("No Connection with Given IP"),
                                kRangeRefused};

// "unitId channel portOrAddress text" of every outcome message in the spy;
// the masters' own health reports are left out.
QStringList outcomes(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &a : spy) {
        // An outcome is an error-level report whose text is in the list and whose two list
        // arguments are empty. Example: unit 1 on channel 3 at address A found gives "1 3 A Device
        // Link Established".
        if (a.at(0).toInt() == UnitHealthError && kOutcomeTexts.contains(a.at(4).toString())
            && a.at(5).toStringList().isEmpty() && a.at(6).toStringList().isEmpty())
            out << QStringLiteral("%1 %2 %3 %4").arg(a.at(1).toInt()).arg(a.at(2).toInt())
                       .arg(a.at(3).toString(), a.at(4).toString());
    }
    return out;
}

QString outcome(int unitId, int channel, const QString &where, const QString &text)
{
    // Builds the expected entries in the same format as outcomes, so a whole scan is checked by
    // one ordered list comparison.
    return QStringLiteral("%1 %2 %3 %4").arg(unitId).arg(channel).arg(where, text);
}

// A loopback address of this process with every part written with three digits.
QString zeroPadded(int host)
{
    // Each part is padded to three digits, for example "0" to "000" and "5" to "005", to show that
    // leading zeros are read as decimal.
    QStringList parts = TestNet::loopbackAddress(host).split('.');
    for (QString &p : parts)
        p = p.rightJustified(3, '0');
    return parts.join('.');
}

} // namespace

// Tests call VxCommProbeUnit and VxCommAutoScan directly on the test thread, and runScan drives
// the same scan through job ImportAutoScan in its own thread.
class TstProber : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parseAddress_data();
    void parseAddress();
    void probe_data();
    void probe();
    void probeWithoutValidChannelLeavesMasterAlone();
    void ipRange_data();
    void ipRange();
    void scanFindsEveryUnitOnce();
    void cancelKeepsFoundUnitsAndStopsProbing();
    void stopBeforeTheScanStartsHolds();
    void pymodbusLineFoundIdById();

private:
    // Runs job 18 to its end; the spies record the job's signals.
    void runScan(const rs232InfoForAutoScan &rs232, const rs485InfoForAutoScan &rs485,
                 const ethernetInfoForAutoScan &ethernet, QSignalSpy *&health, QSignalSpy *&progress);

    Simulator m_sim;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    // Its handed-over masters are deleted after each test, so no port stays open.
    std::unique_ptr<vxCommDeviceStatus> m_prober;
    // Members rather than locals, so runScan can hand out pointers that stay valid after it
    // returns; cleanup drops them first.
    std::unique_ptr<QSignalSpy> m_health, m_progress;
};

void TstProber::initTestCase()
{
    m_prompt = std::make_unique<ScriptedPrompt>();
    QVERIFY2(m_sim.start(), qPrintable(m_sim.sim.errorText()));
    QVERIFY(!m_sim.line().isEmpty());
}

void TstProber::init()
{
    VxDataPaths::setBaseDir(kData);
    m_sim.setFaults({});
    m_prober = std::make_unique<vxCommDeviceStatus>();
    // The simulator's TCP port plus no retries and a short delay. The probe test checks these
    // settings reach the master.
    m_prober->VxCommSetTcpPort(kTcpPort);
    m_prober->VxCommSetNoOfRetries(0);
    m_prober->VxCommSetDelay(5);
}

void TstProber::cleanup()
{
    m_health.reset();
    m_progress.reset();
    qDeleteAll(m_prober->VxCommCommList());
    m_prober.reset();
    VxDataPaths::setBaseDir(QString());
    QVERIFY2(m_prompt->calls().isEmpty(), "unexpected message box");
}

void TstProber::runScan(const rs232InfoForAutoScan &rs232, const rs485InfoForAutoScan &rs485,
                        const ethernetInfoForAutoScan &ethernet, QSignalSpy *&health, QSignalSpy *&progress)
{
    // The job's signals relay the prober's, so the spies sit on the job.
    vxCommDeviceStatus &prober = *m_prober;
    importfileThread job(ImportAutoScan, rs232, rs485, ethernet, &prober);
    m_health = std::make_unique<QSignalSpy>(&job, &importfileThread::VxCommHealthOfUnit);
    m_progress = std::make_unique<QSignalSpy>(&job, &importfileThread::vxUISigSetScanValue);
    QSignalSpy done(&job, &importfileThread::vxAllUnitsInfo);
    job.start();
    // A failed QVERIFY only leaves this helper, so callers check QTest::currentTestFailed before
    // going on.
    QVERIFY(job.wait(120000));
    // vxAllUnitsInfo marks the end of the scan and must come exactly once.
    QCOMPARE(done.count(), 1);
    // The relayed reports arrive through this thread's event queue.
    QTRY_COMPARE(m_progress->count(), prober.VxCommScannedCount());
    // Extra time for health reports still queued after the last progress signal.
    QTest::qWait(50);
    health = m_health.get();
    progress = m_progress.get();
}

void TstProber::parseAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    // normalizedIpv4 accepts exactly four dot-separated decimal parts from 0 to 255 and returns
    // them without leading zeros; anything else gives an empty string.
    QTest::newRow("plain") << "192.168.1.10" << "192.168.1.10";
    // "010" becomes 10, not octal 8, and "009" is accepted although 9 is no octal digit.
    QTest::newRow("leading zeros are decimal") << "010.001.000.009" << "10.1.0.9";
    QTest::newRow("blanks") << " 10.0.0.5" << "";
    QTest::newRow("three parts") << "10.0.0" << "";
    QTest::newRow("five parts") << "10.0.0.1.2" << "";
    QTest::newRow("octet above 255") << "10.0.0.256" << "";
    QTest::newRow("empty part") << "10..0.1" << "";
    QTest::newRow("empty mask") << "..." << "";
    // Signs and hexadecimal prefixes are rejected, even "-0", whose value is in range.
    QTest::newRow("sign") << "10.0.-0.1" << "";
    QTest::newRow("hexadecimal") << "0x0a.0.0.1" << "";
}

void TstProber::parseAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(normalizedIpv4(text), normalized);
}

void TstProber::probe_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("where");      // pty1..3, line, tcp1..3, or an address or path as is
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("unknownCode");   // general file without the second drive type
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("code");
    // size, file, INOM, PNOM, version, reference, sources, direction
    QTest::addColumn<QStringList>("fields");

    // INOM keeps the comma as written in the data ("2,2"); the reference has two decimals.
    const QStringList vkc{"VKC-0022", "VKCV4.01.csv", "2,2", "750", "V4.01", "50.00", "02", "02", "02"};
    const QStringList vkp{"VKP-0175", "VKPV4.02_UTF8.csv", "175", "90000", "V4.02", "50.00", "02", "02", "02"};
    const QStringList none;
    QTest::newRow("RS232, good unit") << int(VxCommRS232) << "pty1" << 1 << false << none << 1 << vkc;
    QTest::newRow("RS485 line, unit 2") << int(VxCommRS485) << "line" << 2 << false << none << 1 << vkp;
    QTest::newRow("TCP/IP, good unit") << int(VxCommTcpIp) << "tcp1" << 1 << false << none << 1 << vkc;
    QStringList refFails = vkc;
    // The probe still succeeds when only the reference register 46005 fails, and the reference is
    // reported as "-1.00".
    refFails[5] = "-1.00";
    QTest::newRow("reference register fails") << int(VxCommTcpIp) << "tcp1" << 1 << false
                                              << QStringList{"exception=2,reg=46005"} << 1 << refFails;
    QStringList sourcesFail = vkc;
    // With no reply from registers 46001-46002 both panel sources read "00", while the direction
    // stays "02".
    sourcesFail[6] = sourcesFail[7] = "00";
    QTest::newRow("panel sources fail") << int(VxCommTcpIp) << "tcp1" << 1 << false
                                        << QStringList{"noreply,reg=46001-46002"} << 1 << sourcesFail;
    // The bundled copy without the second drive type makes this unit's identified code unknown:
    // -5.
    QTest::newRow("unknown device code") << int(VxCommTcpIp) << "tcp2" << 1 << true << none << -5 << none;
    // Unit 9 does not answer on that port: -3.
    QTest::newRow("unit id that is silent") << int(VxCommRS232) << "pty1" << 9 << false << none << -3 << none;
    // A path that cannot be opened gives -1 before anything is sent.
    QTest::newRow("port that cannot be opened") << int(VxCommRS232) << "/dev/velkor-no-such-port" << 1 << false
                                                << none << -1 << none;
    QTest::newRow("nothing listening") << int(VxCommTcpIp) << TestNet::loopbackAddress(13) << 1 << false << none
                                       << -4 << none;
    // A malformed address counts as no connection, -4, like an address where nothing listens.
    QTest::newRow("not an address") << int(VxCommTcpIp) << "10.0.0" << 1 << false << none << -4 << none;
}

void TstProber::probe()
{
    QFETCH(int, channel);
    QFETCH(QString, where);
    QFETCH(int, unitId);
    QFETCH(bool, unknownCode);
    QFETCH(QStringList, faults);
    QFETCH(int, code);
    QFETCH(QStringList, fields);

    if (unknownCode)
        VxDataPaths::setBaseDir(m_sim.unknownCodeData);
    m_sim.setFaults(faults);
    if (where.startsWith("pty"))
        where = m_sim.pty(where.mid(3).toInt());
    else if (where == "line")
        where = m_sim.line();
    else if (where.startsWith("tcp"))
        where = m_sim.tcp(where.mid(3).toInt());

    vxCommDeviceStatus *prober = m_prober.get();
    // A closed master of the row's channel; the probe opens it itself.
    VxCommModbusMaster master(channel);
    const SerialProbeTarget serial{where, "N,8,1", unitId, 19200};
    const TcpProbeTarget tcp{unitId, where};
    UnitProbeResult result;
    // A marker the probe must leave as it is on every failure code.
    result.csvFilePath = "untouched";
    // Only the target for the channel is passed; the other is null.
    const int r = channel == VxCommTcpIp ? prober->VxCommProbeUnit(&master, channel, nullptr, &tcp, result)
                                         : prober->VxCommProbeUnit(&master, channel, &serial, nullptr, result);
    QCOMPARE(r, code);
    if (code != 1) {
        QCOMPARE(result.csvFilePath, QString("untouched"));
        return;
    }
    const QStringList got{result.driveSize, result.csvFilePath, result.inom, result.pnom, result.swVersion,
                          result.refValuePercent, result.panelRefSource, result.panelRunSource,
                          result.motorDirection};
    QStringList want = fields;
    // The data holds bare file names; the probe reports the full native path.
    want[1] = csvPath(want[1]);
    QCOMPARE(got, want);
    QCOMPARE(master.VxCommNoOfRetries(), 0);   // the prober's settings reach the master
}

// Channels 0 and 4 lie outside the three valid ones. The probe returns -1 and changes nothing on
// the master: channel, unit id, closed port, and retries still 1, not the prober's 3.
void TstProber::probeWithoutValidChannelLeavesMasterAlone()
{
    vxCommDeviceStatus *prober = m_prober.get();
    prober->VxCommSetNoOfRetries(3);
    for (const int channel : {0, 4}) {
        VxCommModbusMaster master(VxCommRS232);
        master.VxCommSetUnitId(77);
        const SerialProbeTarget serial{m_sim.pty(1), "N,8,1", 1, 19200};
        UnitProbeResult result;
        QCOMPARE(prober->VxCommProbeUnit(&master, channel, &serial, nullptr, result), -1);
        QCOMPARE(master.VxCommGetChannel(), int(VxCommRS232));
        QCOMPARE(master.VxCommUnitId(), 77);
        QVERIFY(!master.VxCommIsChannelOpen());
        QCOMPARE(master.VxCommNoOfRetries(), 1);
    }
}

// A range probes the last address part from start to end, ascending and inclusive, on the first
// three parts of the start address. The end's first three parts are ignored, as the one-address
// row shows.
void TstProber::ipRange_data()
{
    QTest::addColumn<QString>("startIp");
    QTest::addColumn<QString>("endIp");
    QTest::addColumn<QStringList>("probed");   // addresses in probe order
    QTest::addColumn<QString>("text");         // outcome text of each

    const QString p = TestNet::loopbackPrefix();
    QTest::newRow("ascending") << p + "200" << p + "202" << QStringList{p + "200", p + "201", p + "202"}
                               << kRangeRefused;
    QTest::newRow("same last part: one address") << p + "200" << "10.0.0.200" << QStringList{p + "200"}
                                                 << "No Connection with Given IP";
    // A descending range, an end above 255, a malformed or empty end and an all-zero start each
    // probe nothing.
    QTest::newRow("descending: nothing") << p + "202" << p + "200" << QStringList{} << QString();
    QTest::newRow("leading zeros are decimal") << zeroPadded(200) << zeroPadded(201)
                                               << QStringList{p + "200", p + "201"} << kRangeRefused;
    QTest::newRow("end above 255: nothing") << p + "254" << p + "300" << QStringList{} << QString();
    QTest::newRow("three parts: nothing") << p + "200" << "127.0.1" << QStringList{} << QString();
    QTest::newRow("no start address") << "000.000.000.000" << p + "201" << QStringList{} << QString();
    QTest::newRow("empty end") << p + "200" << "" << QStringList{} << QString();
}

void TstProber::ipRange()
{
    QFETCH(QString, startIp);
    QFETCH(QString, endIp);
    QFETCH(QStringList, probed);
    QFETCH(QString, text);

    vxCommDeviceStatus *prober = m_prober.get();
    QSignalSpy health(prober, &vxCommDeviceStatus::vxUISigCatchCommErr);
    QSignalSpy progress(prober, &vxCommDeviceStatus::VxNoOfScannedUnits);
    const ethernetInfoForAutoScan ethernet{startIp, endIp};
    QList<UnitInfo> found;
    // Nothing listens on these addresses, so no masters or units come back, only one outcome per
    // probed address, each for unit id 1.
    const QList<VxCommModbusMaster *> masters = prober->VxCommAutoScan(nullptr, nullptr, &ethernet, found);
    QVERIFY(masters.isEmpty());
    QVERIFY(found.isEmpty());
    QStringList want;
    for (const QString &address : probed)
        want << outcome(1, VxCommTcpIp, address, text);
    QCOMPARE(outcomes(health), want);
    QCOMPARE(progress.count(), probed.size());
    // The last progress signal carries the scanned count and the found count: all addresses
    // scanned, none found.
    if (!probed.isEmpty())
        QCOMPARE(progress.last(), (QList<QVariant>{probed.size(), 0}));
}

// A serial port is asked id by id until one answers. pty2 fails id 1 and finds id 2; pty3 fails
// ids 1 and 2 and finds 3. The line is asked for every listed id, with the repeated 2 asked once.
// Three of the five addresses answer: 14 probes, 9 units.
void TstProber::scanFindsEveryUnitOnce()
{
    vxCommDeviceStatus *prober = m_prober.get();
    const QString p = TestNet::loopbackPrefix();
    const QStringList ids{"1", "2", "3"};
    const rs232InfoForAutoScan rs232{{m_sim.pty(1), m_sim.pty(2), m_sim.pty(3)}, "19200", "N,8,1", ids};
    // The first port carries an RS232 unit and is passed over; a repeated id is probed once.
    const rs485InfoForAutoScan rs485{{m_sim.pty(1), m_sim.line()}, "19200", "N,8,1", {"1", "2", "3", "2"}};
    const ethernetInfoForAutoScan ethernet{p + "10", p + "14"};
    QSignalSpy *health = nullptr, *progress = nullptr;
    runScan(rs232, rs485, ethernet, health, progress);
    if (QTest::currentTestFailed())
        return;

    const QString l = m_sim.line();
    QCOMPARE(outcomes(*health),
             (QStringList{outcome(1, 1, m_sim.pty(1), kFound), outcome(1, 1, m_sim.pty(2), kNoLink),
                          outcome(2, 1, m_sim.pty(2), kFound), outcome(1, 1, m_sim.pty(3), kNoLink),
                          outcome(2, 1, m_sim.pty(3), kNoLink), outcome(3, 1, m_sim.pty(3), kFound),
                          outcome(1, 2, l, kFound), outcome(2, 2, l, kFound), outcome(3, 2, l, kFound),
                          outcome(1, 3, p + "10", kFound), outcome(1, 3, p + "11", kFound),
                          outcome(1, 3, p + "12", kFound), outcome(1, 3, p + "13", kRangeRefused),
                          outcome(1, 3, p + "14", kRangeRefused)}));
    QCOMPARE(progress->count(), 14);
    // 14 scanned, 9 found.
    QCOMPARE(progress->last(), (QList<QVariant>{14, 9}));

    const QList<UnitInfo> units = prober->VxCommUnitInfoList();
    const QList<VxCommModbusMaster *> masters = prober->VxCommCommList();
    QCOMPARE(units.size(), 9);
    // Three RS232 masters, one line master for three units and three TCP/IP masters.
    QCOMPARE(masters.size(), 7);   // one per RS232 port, one for the line, one per address
    // The full record of the first unit; field 12 is the master index "0".
    QCOMPARE(units.at(0),
             (UnitInfo{"1", "VKC-0022", "connect", "RS232", m_sim.pty(1), "19200", "N,8,1", "",
                       csvPath("VKCV4.01.csv"), "2,2", "750", "V4.01", "0", "", "50.00", "02", "02", "02",
                       "VKC-0022 (1)"}));
    // The second TCP/IP unit, on master index 5, with its display name built from the address.
    QCOMPARE(units.at(7),
             (UnitInfo{"1", "VKP-0175", "connect", "TCPIP", "", "", "", p + "11", csvPath("VKPV4.02_UTF8.csv"),
                       "175", "90000", "V4.02", "5", "", "50.00", "02", "02", "02", "VKP-0175 (*.11)"}));
    const QStringList where{m_sim.pty(1), m_sim.pty(2), m_sim.pty(3), l, l, l, "", "", ""};
    const QStringList interface{"RS232", "RS232", "RS232", "RS485", "RS485", "RS485", "TCPIP", "TCPIP", "TCPIP"};
    // The three line units share master index 3.
    const QStringList index{"0", "1", "2", "3", "3", "3", "4", "5", "6"};
    for (int i = 0; i < 9; ++i) {
        const UnitInfo &u = units.at(i);
        QCOMPARE(u.size(), int(UnitInfoEntryCount));
        QCOMPARE(u.at(UnitInfoInterface), interface.at(i));
        QCOMPARE(u.at(UnitInfoPort), where.at(i));
        QCOMPARE(u.at(UnitInfoMasterIndex), index.at(i));
        // The i % 3 + 1 mapping holds for TCP/IP too: the addresses ending in 10, 11 and 12 are
        // simulator units 1, 2 and 3 in order.
        QCOMPARE(u.at(UnitInfoSize), m_sim.sim.unit(i % 3 + 1).sizeText);
        QCOMPARE(u.at(UnitInfoUnitId), i < 6 ? QString::number(i % 3 + 1) : QString("1"));
        // The index resolves into the comm list, and that master knows the unit as connected.
        VxCommModbusMaster *m = masters.at(u.at(UnitInfoMasterIndex).toInt());
        QVERIFY(m->VxCommIsUnitConnected(u.at(UnitInfoUnitId).toInt()));
    }
    for (VxCommModbusMaster *m : masters) {
        // Handed-over masters belong to the test thread and keep the prober's retry setting.
        QCOMPARE(m->thread(), QThread::currentThread());
        QCOMPARE(m->VxCommNoOfRetries(), 0);
    }
    // The line master holds the three units found on it.
    QCOMPARE(masters.at(3)->VxCommNoOfUnits(), 3);
}

void TstProber::cancelKeepsFoundUnitsAndStopsProbing()
{
    vxCommDeviceStatus *prober = m_prober.get();
    const QString p = TestNet::loopbackPrefix();
    const QStringList ids{"1", "2", "3"};
    const rs232InfoForAutoScan rs232{{m_sim.pty(1), m_sim.pty(2), m_sim.pty(3)}, "19200", "N,8,1", ids};
    const rs485InfoForAutoScan rs485{{m_sim.line()}, "19200", "N,8,1", ids};
    const ethernetInfoForAutoScan ethernet{p + "10", p + "12"};
    // The engineer cancels as soon as the first unit is found.
    connect(prober, &vxCommDeviceStatus::VxNoOfScannedUnits, prober,
            [&](int, int found) {
                // The direct connection runs this in the scan thread, so the stop flag is set
                // before the scan can start its next probe.
                if (found > 0)
                    prober->VxCommSetStopScanFlag(true);
            },
            Qt::DirectConnection);
    const qint64 mark = m_sim.logMark();
    QSignalSpy *health = nullptr, *progress = nullptr;
    runScan(rs232, rs485, ethernet, health, progress);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(outcomes(*health), QStringList{outcome(1, 1, m_sim.pty(1), kFound)});
    // One probe and one unit before the stop took hold.
    QCOMPARE(progress->last(), (QList<QVariant>{1, 1}));
    const QList<UnitInfo> units = prober->VxCommUnitInfoList();
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.at(0).at(UnitInfoPort), m_sim.pty(1));
    QCOMPARE(prober->VxCommCommList().size(), 1);
    // Every request of the scan went to the first port.
    const QStringList requests = m_sim.requestsSince(mark);
    // The log shows requests only to unit 1 on the first port; no other port, id or address was
    // touched.
    QVERIFY(!requests.isEmpty());
    for (const QString &r : requests)
        QVERIFY2(r.startsWith("rtu:" + m_sim.pty(1) + " id=1 "), qPrintable(r));
}

void TstProber::stopBeforeTheScanStartsHolds()
{
    // The job's constructor clears a stale stop, as the check at 804 shows.
    vxCommDeviceStatus *prober = m_prober.get();
    // A stop left over from an earlier scan does not carry into a new one.
    prober->VxCommSetStopScanFlag(true);
    const QStringList ids{"1"};
    const rs232InfoForAutoScan rs232{{m_sim.pty(1)}, "19200", "N,8,1", ids};
    importfileThread job(ImportAutoScan, rs232, rs485InfoForAutoScan{}, ethernetInfoForAutoScan{}, prober);
    QVERIFY(!prober->VxCommGetStopScanFlag());
    // The engineer stops the scan after it was made and before its thread runs.
    prober->VxCommSetStopScanFlag(true);
    QSignalSpy done(&job, &importfileThread::vxAllUnitsInfo);
    const qint64 mark = m_sim.logMark();
    // A stop set after construction but before the thread runs is honoured: the scan still ends
    // with exactly one vxAllUnitsInfo, finds no units, creates no masters and sends no request.
    job.start();
    QVERIFY(job.wait(60000));
    QCOMPARE(done.count(), 1);
    QVERIFY(prober->VxCommUnitInfoList().isEmpty());
    QVERIFY(prober->VxCommCommList().isEmpty());
    QCOMPARE(m_sim.requestsSince(mark), QStringList());
}

void TstProber::pymodbusLineFoundIdById()
{
    PtyPair pty;
    QVERIFY2(pty.start(), qPrintable(pty.errorText()));
    PeerProcess peer;
    // The script on the far end of the pty pair answers ids 2, 4 and 5 and prints "ready" once it
    // listens; startup may take up to 15 s.
    QVERIFY2(peer.start(systemPython(),
                        {QStringLiteral(VELKOR_SOURCE_DIR "/tests/prober/peers/ident_multidrop.py"), pty.path(1),
                         "2", "4", "5"},
                        QRegularExpression("^ready$"), 15000),
             qPrintable(peer.errorText()));

    vxCommDeviceStatus *prober = m_prober.get();
    QSignalSpy health(prober, &vxCommDeviceStatus::vxUISigCatchCommErr);
    // Six ids at 9600 on one line; every id is probed once, in order.
    const rs485InfoForAutoScan rs485{{pty.path(0)}, "9600", "N,8,1", {"1", "2", "3", "4", "5", "6"}};
    QList<UnitInfo> found;
    const QList<VxCommModbusMaster *> masters = prober->VxCommAutoScan(nullptr, &rs485, nullptr, found);
    // Hands the results to the prober, so cleanup deletes the line master and the prober's counts
    // reflect this scan.
    prober->VxCommSetScanResult(found, masters);
    const QString l = pty.path(0);
    QCOMPARE(outcomes(health), (QStringList{outcome(1, 2, l, kNoLink), outcome(2, 2, l, kFound),
                                            outcome(3, 2, l, kNoLink), outcome(4, 2, l, kFound),
                                            outcome(5, 2, l, kFound), outcome(6, 2, l, kNoLink)}));
    // The three drives share one master, so each found unit has master index "0".
    QCOMPARE(masters.size(), 1);
    QCOMPARE(found.size(), 3);
    const QStringList ids{"2", "4", "5"};
    const QStringList sizes{"VKC-0041", "VKC-0165", "VKC-0310"};
    // The reference differs per drive, so each unit's values come from its own id, not from a
    // cached reply.
    const QStringList refs{"20.00", "40.00", "50.00"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(found.at(i).at(UnitInfoUnitId), ids.at(i));
        QCOMPARE(found.at(i).at(UnitInfoSize), sizes.at(i));
        QCOMPARE(found.at(i).at(UnitInfoRefValue), refs.at(i));
        QCOMPARE(found.at(i).at(UnitInfoRefSource), QString("01"));
        QCOMPARE(found.at(i).at(UnitInfoMasterIndex), QString("0"));
        QCOMPARE(found.at(i).at(UnitInfoDisplayName), sizes.at(i) + " (" + ids.at(i) + ")");
    }
    // Six ids scanned, three found.
    QCOMPARE(prober->VxCommScannedCount(), 6);
    QCOMPARE(prober->VxCommFoundCount(), 3);
}

QTEST_MAIN(TstProber)
#include "tst_prober.moc"
