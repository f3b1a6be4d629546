// A recording of simulated drives saved and loaded back: two units on one
// RS485 line and a TCP unit with PEBBs sampled for 20 s at 20 ms, two
// automatic saves and a final save with a comment; the load matches what the
// devices hold, unit by unit and PEBB by PEBB.
#include "Loadparameters.h"
#include "OscDevTestUtil.h"
#include "OscTriggerCapture.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"
#include "importfileThread.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Total sampling time in ms. The two automatic saves fall at one third and two thirds of it:
// 20000/3 = 6666 ms and 40000/3 = 13333 ms after the start.
constexpr int kRunMs = 20000;
// Each device and its worker get this interval. Over 20 s it allows up to about 1000 samples per
// unit, while the checks below ask for only 20.
constexpr ulong kIntervalMs = 20;

// A value as the writer puts it in a file.
QString written(const QVariant &value)
{
    // Doubles get six significant digits with a comma as the decimal mark, so 3.14159265 becomes
    // "3,14159". Every other type, Int included, goes through toString.
    if (value.userType() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
    return value.toString();
}

// Holds a device and the worker that samples into it. Members are destroyed in reverse order, so
// the worker, which holds a raw pointer to the device, goes first.
struct Sampled
{
    std::unique_ptr<OscUnitDev> dev;
    std::unique_ptr<importfileThread> worker;
};

} // namespace

class TstRecFileRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void recordingOfThreeUnitsReadsBack();
};

void TstRecFileRoundTrip::recordingOfThreeUnitsReadsBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("csv_file"));
    const QString unitCsv = dir.filePath("csv_file/VKCV4.01.csv");
    const QString pebbCsv = dir.filePath("csv_file/VKPV4.02_UTF8.csv");
    QVERIFY(QFile::copy(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv", unitCsv));
    QVERIFY(QFile::copy(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv", pebbCsv));
    // Points the data paths at the temporary folder, so the working file lives beside the copied
    // CSVs; it is reset at the end of the test.
    VxDataPaths::setBaseDir(dir.path());
    // Records each message box instead of showing it. The test expects none and uses the first
    // one's text as a failure message.
    ScriptedPrompt prompt;

    SimulatorRunner line, tcp;
    QVERIFY2(line.start({"--data", VELKOR_DATA_DIR, "--csv", unitCsv, "--units", "2", "--no-tcp", "--rtu-line"}, 10),
             qPrintable(line.errorText()));
    QVERIFY2(tcp.start({"--data", VELKOR_DATA_DIR, "--csv", pebbCsv, "--units", "1", "--no-rtu", "--pebbs", "2"}, 20),
             qPrintable(tcp.errorText()));

    VxCommModbusMaster rs485(VxCommRS485), tcpMaster(VxCommTcpIp);
    // "N,8,1" means no parity, eight data bits and one stop bit; 1 is what this call returns on
    // success.
    QCOMPARE(rs485.VxCommOpenSerialPort(line.linePty(), 19200, "N,8,1"), 1);
    rs485.VxCommSetUnitInfo("1", "connect", 1);
    rs485.VxCommSetUnitInfo("2", "connect", 1);
    rs485.VxCommSetDelay(0);
    tcpMaster.VxCommSetUnitInfo("1", "connect", 1);
    QVERIFY(tcpMaster.VxCommConnectTcp(tcp.unit(1).tcpHost, quint16(tcp.unit(1).tcpPort)));
    tcpMaster.VxCommSetDelay(0);

    OscilloscopeWidget page(nullptr, nullptr);
    page.vxOscCreateGraphToolBox();
    // Ticked before the first save, which is when the page decides whether PEBB blocks are
    // written.
    page.mpPebbViewCheckBox->setChecked(true);
    Sampled units[3];
    // Builds one unit from the CSV's unit info, with field 1 replaced by the simulator's size text
    // and field 11 by its version. The worker then samples the device through the given master,
    // with id as the unit number.
    const auto make = [&](Sampled &s, const SimulatorRunner::Unit &u, const QString &csv, const QString &id,
                          const QString &iface, VxCommModbusMaster *master) {
        QStringList info = OscDevTest::unitInfo(csv, id, iface);
        info[1] = u.sizeText;
        info[11] = u.version;
        s.dev = std::make_unique<OscUnitDev>(info, 0, 0);
        s.dev->setInterval(kIntervalMs);
        s.worker = std::make_unique<importfileThread>(master, id.toInt(), s.dev.get(), kIntervalMs, ImportOscSampling);
    };
    // Both line units share one RS485 master; the TCP unit has its own.
    make(units[0], line.unit(1), unitCsv, "1", "RS485", &rs485);
    make(units[1], line.unit(2), unitCsv, "2", "RS485", &rs485);
    make(units[2], tcp.unit(1), pebbCsv, "1", "TCPIP", &tcpMaster);
    // The PEBB count is set before the PEBB part of the CSV is read.
    units[2].dev->setPebbCount(2);
    QVERIFY(units[2].dev->readPebbCsv());
    // The checks below expect the loader to list the RS485 units first, so the TCP unit becomes
    // unit index 2.
    page.rs485OscUnitDevList = {units[0].dev.get(), units[1].dev.get()};
    page.tcpIpOscUnitDevList = {units[2].dev.get()};

    // Record start, as the page's record control does it.
    QFile::remove(OscilloscopeWidget::workingFilePath());
    // Makes the first save write the header before any block.
    page.headerPending = true;
    for (Sampled &s : units) {
        QVERIFY(s.dev->isCsvValid());
        QVERIFY(s.worker->Clear());
        // Only the TCP unit has PEBBs. They are enabled and their buffers sized before its worker
        // starts.
        if (&s == &units[2]) {
            s.dev->setPebbEnabled(true);
            s.dev->resizePebbBuffers();
        }
        QVERIFY(s.worker->threadStart());
    }
    QElapsedTimer timer;
    timer.start();
    for (int save = 1; save <= 2; ++save) {
        // Waits are measured from one timer, so time spent saving does not shift the later save:
        // save 2 waits 13333 ms minus what has already elapsed.
        QTest::qWait(int(save * kRunMs / 3 - timer.elapsed()));
        page.SaveRecinTempFile();
    }
    QTest::qWait(int(kRunMs - timer.elapsed()));
    for (Sampled &s : units) {
        // Each worker is stopped and joined, for up to 5 s, so the devices hold still while they
        // are compared with the file.
        s.worker->setStop();
        QVERIFY(s.worker->wait(5000));
    }
    // The comment holds non-ASCII letters, a newline and a semicolon (the field separator of the
    // file's lines) to show that all of them survive the save.
    const QString comment = QString::fromUtf8("Inbetriebnahme K\xc3\xa4lteanlage\nzweite Zeile; \xc2\xb0" "C");
    const QString saved = dir.filePath("run.peb");
    QVERIFY(page.saveRecording(saved, comment));
    QVERIFY(prompt.calls().isEmpty());

    Loadparameters loader;
    loader.isPebbFile = true;
    QVERIFY2(loader.vxOscslotRetreiverecdata(saved, nullptr), qPrintable(prompt.calls().value(0).text));
    const LoadparametersCore &d = loader.data();
    QCOMPARE(loader.comment(), comment);
    QCOMPARE(d.unitCount(), 3);
    // The TCP unit, third in the file, is the one carrying PEBBs.
    QCOMPARE(loader.pebbUnitIndex, 2);
    for (int u = 0; u < 3; ++u) {
        const OscUnitDev &dev = *units[u].dev;
        const int n = dev.sampleCount();
        QVERIFY2(n >= 20, qPrintable(QString::number(n)));
        QCOMPARE(d.sampleCount(u), n);
        QCOMPARE(d.signalCount(u), dev.recordRowCount());
        const OscSamples s = dev.samplesRange(0, n);
        for (int i = 0; i < n; ++i) {
            // Elapsed time is read back in seconds and compared in whole ms from the first sample,
            // so 0.04 s must match 40 ms.
            QCOMPARE(qRound64(d.recordElapsed(u, i) * 1000), s.wallMs(i) - s.wallMs(0));
            for (int c = 0; c < d.signalCount(u); ++c) {
                const QStringList row = dev.signalRow(c);
                const QVariant loaded = d.recordValue(u, c, i);
                // Signal rows with "Y" in field 7 compare with the device's converted text. The
                // others compare with the trigger capture's value text, where the sample column is
                // one past the signal row index.
                if (row.value(7) == QLatin1String("Y"))
                    QCOMPARE(loaded.toString(), dev.convertOne(c, i));
                else
                    QCOMPARE(written(loaded), OscTriggerCapture::valueText(s.value(c + 1, i), row));
            }
        }
    }
    const OscUnitDev &pebbDev = *units[2].dev;
    QCOMPARE(d.pebbCount(), 2);
    QCOMPARE(d.pebbSignalCount(), pebbDev.pebbRowCount());
    for (int p = 0; p < 2; ++p) {
        const int n = pebbDev.pebbSampleCount(p);
        QVERIFY(n >= 20);
        QCOMPARE(d.pebbSampleCount(p), n);
        for (int i = 0; i < n; ++i) {
            // PEBB samples carry the timestamps of their unit's records.
            QCOMPARE(d.pebbElapsed(p, i), d.recordElapsed(2, i));
            for (int c = 0; c < d.pebbSignalCount(); ++c) {
                const QVariant value = pebbDev.pebbStoredValue(p, c + 1, i);
                // Unlike written(), this also gives Int values the number format, so Int 7 becomes
                // "7".
                const QString text = value.userType() == QMetaType::Double || value.userType() == QMetaType::Int
                                         ? QString::number(value.toDouble(), 'g', 6).replace('.', ',')
                                         : value.toString();
                QCOMPARE(written(d.pebbValue(p, c, i)), text);
            }
        }
    }
    VxDataPaths::setBaseDir(QString());
}

QTEST_MAIN(TstRecFileRoundTrip)
#include "tst_recfileroundtrip.moc"
