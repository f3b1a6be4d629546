// A recording of the drive simulator loaded back: the controller connects one
// simulated unit whose digital input word (mask 255) and trip code change as
// it runs, the page records both, the recording is saved and loaded, and per
// lane the drawn level and the cursor read-out agree with what the simulator
// served (read meanwhile through libmodbus), under the live lanes' names, and
// after a language change.

#include "DrawnAt.h"
#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "TabWidget.h"
#include "VXButton.h"
#include "VxDataPaths.h"

#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "qcustomplot.h"

#include <modbus.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

const QString kData = QStringLiteral(VELKOR_DATA_DIR);
const QString kCsv = kData + QStringLiteral("/csv_file/VKCV4.01.csv");
constexpr int kTripRow = 14;    // 31102, a trip code (one lane)
constexpr int kInputRow = 15;   // 31103, a digital word of mask 255
constexpr int kInputLanes = 8;

// What the unit served, one entry per change: trip code and input word.
struct Served
{
    quint16 trip = 0, word = 0;
    bool operator==(const Served &o) const { return trip == o.trip && word == o.word; }
};

// Polls the trip code and the input word (one request, so the pair is one
// moment of the unit) through libmodbus until stopped.
class ServedLog
{
public:
    bool start(const SimulatorRunner::Unit &unit)
    {
        m_client = modbus_new_tcp(unit.tcpHost.toLatin1().constData(), unit.tcpPort);
        if (!m_client)
            return false;
        modbus_set_slave(m_client, 1);
        if (modbus_connect(m_client) != 0)
            return false;
        m_thread = std::thread([this] {
            while (!m_stop.load()) {
                quint16 w[2];
                if (modbus_read_input_registers(m_client, 31102 - 30001, 2, w) == 2) {
                    const Served s{w[0], w[1]};
                    const std::lock_guard<std::mutex> lock(m_lock);
                    if (m_runs.isEmpty() || !(m_runs.last() == s))
                        m_runs.append(s);
                    ++m_reads;
                } else {
                    ++m_failures;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        return true;
    }
    void stop()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
        if (m_client) {
            modbus_close(m_client);
            modbus_free(m_client);
            m_client = nullptr;
        }
    }
    ~ServedLog() { stop(); }
    QVector<Served> runs() const
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_runs;
    }
    int reads() const { return m_reads.load(); }
    int failures() const { return m_failures.load(); }

private:
    modbus_t *m_client = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_reads{0}, m_failures{0};
    mutable std::mutex m_lock;
    QVector<Served> m_runs;
};

// Trip messages of the description file's line for a language (code k at k).
QStringList tripMessages(const QString &language)
{
    QFile f(kCsv);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    bool inside = false;
    for (const QString &line : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("[TRIP MESSAGES]END")))
            break;
        if (line.startsWith(QLatin1String("[TRIP MESSAGES]")))
            inside = true;
        else if (inside && line.startsWith(QLatin1Char('*') + language + QLatin1Char(';')))
            return line.trimmed().split(QLatin1Char(';')).mid(2);
    }
    return {};
}

} // namespace

class TstScopeFileSim : public QObject
{
    Q_OBJECT
private slots:
    void lanesOfTheSimulatorLoadedBack();
};

void TstScopeFileSim::lanesOfTheSimulatorLoadedBack()
{
    QTemporaryDir data;
    QDir root(data.path());
    QVERIFY(SimulatorRunner::linkData(root.path()));
    // Not frozen: the input word's bit b turns every (b + 1) / 2 s, the trip
    // code comes and goes every 4 s.
    SimulatorRunner sim;
    QVERIFY2(sim.start({"--data", kData, "--csv", kCsv, "--units", "1", "--no-rtu"}), qPrintable(sim.errorText()));
    const QStringList english = tripMessages(QStringLiteral("English"));
    QVERIFY(english.size() > 2);

    ScriptedPrompt prompt;
    VxDataPaths::setBaseDir(data.path());
    auto tab = std::make_unique<TabWidget>();
    tab->setAddUnitTcpPort(quint16(SimulatorRunner::kPort));
    OscilloscopeWidget *page = tab->moOscilloscope;
    tab->onAddUnitClicked(1, QString(), 19200, QStringLiteral("N,8,1"), 1, sim.unit(1).tcpHost,
                          QStringLiteral("TCPIP"), 1, QString());
    QVERIFY(tab->waitForPendingAdd());
    QCOMPARE(page->tcpIpOscUnitDevList.size(), 1);
    OscUnitDev *device = page->tcpIpOscUnitDevList.first();

    // Live: the input word's lanes, then the trip lane.
    QStandardItemModel *live = page->mpTcpIpLegendModel;
    const QModelIndex liveUnit = live->index(0, 0);
    QCOMPARE(live->index(kInputRow, 2, liveUnit).data().toString(), QStringLiteral("Digital In Status"));
    QCOMPARE(live->index(kTripRow, 2, liveUnit).data().toString(), QStringLiteral("Trip Message"));
    page->vxUISlotTCPIPViewClicked(live->index(kInputRow, 2, liveUnit));
    page->vxUISlotTCPIPViewClicked(live->index(kTripRow, 2, liveUnit));
    QCOMPARE(page->mpDigitalPlot->graphCount(), kInputLanes + 1);
    QStringList liveNames;
    for (int g = 0; g < kInputLanes + 1; ++g)
        liveNames << page->mpDigitalPlot->graph(g)->name();

    // Record a little over 5 s: bit 7 and the trip code change at least once.
    page->mpSamplingTimeEdit->setText(QStringLiteral("50"));
    page->vxUISlotTimeEntered();
    ServedLog served;
    QVERIFY(served.start(sim.unit(1)));
    QTRY_VERIFY(served.reads() > 0);   // served values are logged before the first sample
    page->vxUISlotRcrdBtnClicked();
    QVERIFY(!page->oscIdle);
    const auto span = [device] {
        const int n = device->sampleCount();
        return n > 1 ? device->xaxis2Key(n - 1) - device->xaxis2Key(0) : 0.0;
    };
    QVERIFY(QTest::qWaitFor([&] { return span() > 5.2; }, 30000));
    prompt.enqueue(int(QMessageBox::No));   // "Do you want to save rec file?"
    page->vxUISlotRcrdBtnClicked();
    QTRY_VERIFY_WITH_TIMEOUT(page->oscIdle, 10000);
    QCoreApplication::processEvents();
    served.stop();
    const QVector<Served> runs = served.runs();
    QVERIFY2(served.failures() == 0, qPrintable(QStringLiteral("%1 failed reads").arg(served.failures())));
    QVERIFY2(runs.size() >= 8, qPrintable(QStringLiteral("%1 served values").arg(runs.size())));

    const QString saved = root.filePath(QStringLiteral("sim.rec"));
    QVERIFY(page->saveRecording(saved, QStringLiteral("sim")));
    prompt.enqueue(saved);
    page->mpLoadBtn->click();
    QVERIFY(page->fileLoaded);
    Loadparameters *loader = page->loadparameters();
    const int samples = loader->data().sampleCount(0);
    QCOMPARE(samples, device->sampleCount());

    // Loaded: the same two signals, drawn after the (hidden) live lanes.
    QStandardItemModel *file = page->mpFileLegendModel;
    const QModelIndex fileUnit = file->index(0, 0);
    QCOMPARE(file->index(kInputRow, 2, fileUnit).data().toString(), QStringLiteral("Digital In Status"));
    QCOMPARE(file->index(kTripRow, 2, fileUnit).data().toString(), QStringLiteral("Trip Message"));
    page->vxUISlotFileViewClicked(file->index(kInputRow, 2, fileUnit));
    page->vxUISlotFileViewClicked(file->index(kTripRow, 2, fileUnit));
    QCustomPlot *plot = page->mpDigitalPlot;
    const int first = page->liveDigitalGraphCount;
    QCOMPARE(first, kInputLanes + 1);
    QCOMPARE(plot->graphCount(), first + kInputLanes + 1);
    // Lane names as live; the unit part is the name the recording holds
    // (live it carries the address too).
    const QString fileUnitName = file->index(0, 2).data().toString();
    QVERIFY(!fileUnitName.isEmpty() && liveNames.first().startsWith(fileUnitName));
    const auto laneName = [](const QString &graphName) { return graphName.section(QLatin1Char(';'), 1); };
    for (int k = 0; k < kInputLanes + 1; ++k) {
        QCOMPARE(laneName(plot->graph(first + k)->name()), laneName(liveNames.at(k)));
        QCOMPARE(plot->graph(first + k)->name().section(QLatin1Char(';'), 0, 0), fileUnitName);
    }
    QCOMPARE(laneName(liveNames.at(0)), QStringLiteral("Digital In Status_D0"));
    QCOMPARE(laneName(liveNames.at(kInputLanes)), QStringLiteral("Trip Message"));

    page->resize(1200, 900);
    page->show();
    const auto readOut = [&](QCPGraph *g, double x) {
        VxPlot::replotNow(plot);
        const QPoint pos(int(plot->xAxis2->coordToPixel(x)), int(plot->yAxis2->coordToPixel(drawnAt(g, x))));
        QMouseEvent e(QEvent::MouseMove, pos, plot->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        page->vxUISlotDisplayDigitalGraphValue(&e);
        return page->mpDigitalCursorText->visible() ? page->mpDigitalCursorText->text() : QString();
    };

    // Each sample is matched, in order, with a value the unit served: the
    // served value whose bits the loaded lanes draw.
    const auto check = [&](const QString &when, const QStringList &messages) {
        constexpr int lanes = kInputLanes + 1;
        int at = 0;
        QVector<bool> seenHigh(kInputLanes + 1), seenLow(kInputLanes + 1);
        for (int i = 0; i < samples; ++i) {
            const double x = loader->data().recordElapsed(0, i);
            quint16 word = 0;
            bool tripped = false;
            for (int k = 0; k < kInputLanes + 1; ++k) {
                const double drawn = drawnAt(plot->graph(first + k), x);
                const double high = OscilloscopeWidget::vxOscLaneHigh(k + 1, lanes);
                const double low = OscilloscopeWidget::vxOscLaneLow(k + 1, lanes);
                QVERIFY2(drawn == high || drawn == low,
                         qPrintable(QStringLiteral("%1: lane %2 at sample %3 drawn at %4").arg(when).arg(k).arg(i)
                                        .arg(drawn)));
                (drawn == high ? seenHigh : seenLow)[k] = true;
                if (k < kInputLanes && drawn == high)
                    word |= quint16(1u << k);
                if (k == kInputLanes)
                    tripped = drawn == high;
            }
            while (at < runs.size() && !((runs.at(at).word & 0xFF) == word && (runs.at(at).trip != 0) == tripped))
                ++at;
            QVERIFY2(at < runs.size(), qPrintable(QStringLiteral("%1: sample %2 draws word %3, trip %4: not served")
                                                      .arg(when).arg(i).arg(word, 2, 16).arg(tripped)));
            const Served s = runs.at(at);
            // The read-outs of the sample: a level per input lane (lane k is
            // bit k), the trip message in the language shown.
            for (int k = 0; k < kInputLanes; ++k) {
                QCPGraph *g = plot->graph(first + k);
                QCOMPARE(readOut(g, x), g->name() + ((s.word >> k) & 1 ? QStringLiteral(":H") : QStringLiteral(":L")));
            }
            QCPGraph *trip = plot->graph(first + kInputLanes);
            QCOMPARE(readOut(trip, x), trip->name() + QLatin1Char(':') + messages.value(s.trip));
        }
        for (int k = 0; k < kInputLanes + 1; ++k)
            QVERIFY2(seenHigh.at(k) && seenLow.at(k),
                     qPrintable(QStringLiteral("%1: lane %2 shows one level").arg(when).arg(k)));
    };
    check(QStringLiteral("loaded"), english);
    if (QTest::currentTestFailed())
        return;

    // A language change relabels the legend and the trip read-outs; the lanes
    // keep their names and levels.
    emit tab->langTranslation(3);   // Deutsch
    QCOMPARE(file->index(kTripRow, 2, fileUnit).data().toString(), QStringLiteral("Fehlermeldung"));
    page->vxOscDefineDataStructure(false);
    for (int k = 0; k < kInputLanes + 1; ++k)
        QCOMPARE(laneName(plot->graph(first + k)->name()), laneName(liveNames.at(k)));
    const QStringList german = tripMessages(QStringLiteral("Deutsch"));
    QCOMPARE(german.size(), english.size());
    check(QStringLiteral("after the language change"), german);

    page->hide();
    tab.reset();
    VxDataPaths::setBaseDir(QString());
}

QTEST_MAIN(TstScopeFileSim)
#include "tst_scopefile_sim.moc"
