// End to end: a unit of the drive simulator sampled by its sampling worker,
// its signals selected on the page, both graphs printed to a PDF.

#include "../reports/ReportTestUtil.h"
#include "../scope_record/ScopePageFixture.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "SaveData.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "VelkorResources.h"
#include "VxCommModbusMaster.h"
#include "VxDataPaths.h"
#include "importfileThread.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <memory>

using namespace ReportTest;

// Drives one end-to-end print test against a running simulator; initTestCase runs once before the
// test slot.
class TstOscPrintSim : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before any test slot, so resource initialisation happens before the
    // page is built.
    void initTestCase() { velkorInitResources(); }
    void sampledUnitPrintsBothGraphs();
};

void TstOscPrintSim::sampledUnitPrintsBothGraphs()
{
    // The same description file is passed to the simulator and read back by the device, and its
    // bare file name is checked in the save dialog.
    const QString csv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
    SimulatorRunner sim;
    // One unit, no RTU side, and the simulator exits by itself after 60 seconds; on failure the
    // runner's error text becomes the test message.
    QVERIFY2(sim.start({"--data", VELKOR_DATA_DIR, "--csv", csv, "--units", "1", "--no-rtu", "--max-seconds", "60"}),
             qPrintable(sim.errorText()));
    VxCommModbusMaster master(VxCommTcpIp);
    master.VxCommSetUnitInfo("1", "connect", 1);
    QVERIFY(master.VxCommConnectTcp(sim.unit(1).tcpHost, quint16(sim.unit(1).tcpPort)));
    // Field 11 is replaced by the version string and field 18 by a name holding angle brackets, an
    // ampersand and quotes; both must appear unchanged in the printed header checked below.
    QStringList info = OscDevTest::unitInfo(csv);
    info[11] = QStringLiteral("V4.01");
    info[18] = QStringLiteral("Drive <1> & \"B\"");
    OscUnitDev device(info, 0, 0);
    QVERIFY(device.isCsvValid());
    device.setInterval(20);
    {
        // The block scope destroys the worker only after it has been stopped and joined, before
        // the page reads the device.
        importfileThread worker(&master, 1, &device, 20, ImportOscSampling);
        QVERIFY(worker.Clear() && worker.threadStart());
        // Polls for up to 15 seconds until at least ten samples have arrived.
        QTRY_VERIFY_WITH_TIMEOUT(device.sampleCount() >= 10, 15000);
        // The stop request must come before wait, or the join would time out after 5 seconds.
        worker.setStop();
        QVERIFY(worker.wait(5000));
    }

    // The unit on the page, its tree rows with the latest values, one analog
    // and one digital signal selected.
    QTemporaryDir base;
    // All data files go under a temporary base, which is checked to stay empty and reset at the
    // end.
    VxDataPaths::setBaseDir(base.path());
    auto page = ScopeTest::buildPage();
    // The device is the first TCP/IP entry, which is why the keys below start with "TCPIP:0:".
    page->tcpIpOscUnitDevList << &device;
    QList<QStringList> treeRows;
    device.signalTreeRows(treeRows);
    const QStringList values = device.latestValueTexts();
    QList<QStandardItem *> unitRow;
    // Seven legend columns for the unit row, with the unit name in column 2.
    for (int c = 0; c < 7; ++c)
        unitRow << new QStandardItem(c == 2 ? info[18] : QString());
    page->mpTcpIpLegendModel->appendRow(unitRow);
    int analog = -1, digital = -1;
    for (int s = 0; s < treeRows.size(); ++s) {
        // Each signal row starts with two empty cells and then its tree texts, whose column 1 is
        // swapped for the latest value; value() yields an empty string past the end.
        QList<QStandardItem *> cells{new QStandardItem, new QStandardItem};
        QStringList texts = treeRows.at(s);
        texts[1] = values.value(s);
        for (const QString &t : texts)
            cells << new QStandardItem(t);
        unitRow[0]->appendRow(cells);
        // The analog signal is the first one without a fixed range that has a value, and the
        // digital one is the first digital signal.
        if (analog < 0 && !device.hasFixedRange(s) && !values.value(s).isEmpty())
            analog = s;
        if (digital < 0 && device.isDigitalSignal(s))
            digital = s;
    }
    QVERIFY(analog >= 0 && digital >= 0);
    const int graph = page->vxOscAddAnalogGraph(QStringLiteral("TCPIP:0:%1").arg(analog), "0:100",
                                                OscilloscopeWidget::vxOscSignalColour(analog));
    QVector<double> keys, keys2, samples;
    // The curve is plotted against the keys2 vector, not against keys.
    device.curveValues(analog, &keys, &keys2, &samples);
    page->mpAnalogPlot->graph(graph)->setData(keys2, samples, true);
    QStringList lanes;
    QVERIFY(device.signalTypeFlags(digital, lanes) > 0);
    QVERIFY(!page->vxOscAddDigitalGraphs(QStringLiteral("TCPIP:0:%1").arg(digital), lanes,
                                         OscilloscopeWidget::vxOscSignalColour(digital))
                 .isEmpty());

    // The save request lists the unit with its description file.
    bool listed = false;
    // The zero-delay timer runs from the event loop while the save slot is still running. It
    // passes only if there is exactly one connection row and its column-2 widget is a label naming
    // the description file; it then closes the dialog so the slot returns.
    QTimer::singleShot(0, page.get(), [&] {
        const SaveData *d = page->saveDataDialog;
        const auto *file = qobject_cast<QLabel *>(d->connectionsView->indexWidget(d->connectionsModel->index(0, 2)));
        listed = d->connectionsModel->rowCount() == 1 && file && file->text() == QLatin1String("VKCV4.01.csv");
        page->saveDataDialog->close();
    });
    page->vxUISlotSaveBtnClicked();
    QVERIFY(listed);

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("both.pdf"));
    // The queued path answers the print's file prompt, and exactly one prompt is expected.
    ScriptedPrompt prompt;
    prompt.enqueue(pdf);
    page->vxUIOscilloscopePrint(1, 3);
    QCOMPARE(prompt.calls().size(), 1);
    // Extracts one page as raw text; the expected texts are squeezed the same way so spacing does
    // not matter.
    const auto pageText = [&](int n) {
        return squeezed(runTool(QStringLiteral("pdftotext"), {"-raw", "-f", QString::number(n), "-l",
                                                              QString::number(n), pdf, "-"}));
    };
    const QString first = pageText(1), second = pageText(2);
    // On page one the analog signal's name is followed directly by its value.
    for (const QString &t : {QStringLiteral("ANALOG GRAPH"), QStringLiteral("Unit : ") + info[18],
                             QStringLiteral("Drive Ver. : V4.01"), treeRows.at(analog).at(0) + values.at(analog)})
        QVERIFY2(first.contains(squeezed(t)), qPrintable(t + " not in " + first));
    for (const QString &t : {QStringLiteral("DIGITAL GRAPH"), treeRows.at(digital).at(0)})
        QVERIFY2(second.contains(squeezed(t)), qPrintable(t + " not in " + second));
    QVERIFY(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    VxDataPaths::setBaseDir(QString());
    sim.stop();
}

QTEST_MAIN(TstOscPrintSim)
#include "tst_oscprint_sim.moc"
