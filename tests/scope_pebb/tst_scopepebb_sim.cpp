// The PEBB view end to end: a unit the controller connects to the drive
// simulator (three PEBBs), a confirm whose count the controller reads from
// the drive, a short recording, the view's texts and values against the
// drive's registers, the working file's PEBB lines, and the saved recording
// loaded back into the file PEBB view.

#include "ControllerTestUtil.h"
#include "ProberTestUtil.h"

#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "PebbView.h"
#include "VXButton.h"
#include "TreeView.h"
#include "importfileThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <modbus.h>

#include <cmath>

using namespace ProberTest;

namespace {

const QString kPebbCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The analog PEBB signals of a description file as the drive lays them out:
// PEBB p's signal k at first + p * stride + k.
struct PebbLayout
{
    int first = 0, stride = 0;
    QList<QStringList> rows;   // every signal line, in register order
};

PebbLayout pebbLayout(const QString &path)
{
    QFile f(path);
    PebbLayout layout;
    if (!f.open(QIODevice::ReadOnly))
        return layout;
    bool inside = false, headerNext = false, countSeen = false;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        const QStringList fields = line.trimmed().split(';');
        const QString f0 = fields.value(0);
        if (f0 == "[RECORD PEBB]") {
            inside = true;
        } else if (f0 == "[RECORD PEBB]END") {
            inside = false;
        } else if (!inside || f0.contains("//") || f0.startsWith('*') || f0.isEmpty()) {
            continue;
        } else if (!countSeen) {
            countSeen = true;
            layout.stride = f0.toInt();
        } else if (f0 == "%Block") {
            headerNext = true;
        } else if (headerNext) {
            // Block starts are written masked (the drive's PEBB address mask).
            headerNext = false;
            QString start = fields.value(1);
            start.remove('C');
            if (layout.first == 0)
                layout.first = int(start.toUInt() ^ 0x0F0Fu);
        } else {
            layout.rows << fields;
        }
    }
    return layout;
}

// A register word as the description's format field gives its value:
// E register format, signed or unsigned.
double decoded(quint16 w, const QString &format)
{
    if (format.contains('E')) {
        if (!(w & 0x8000))
            return w;
        int mantissa = w & 0x7FF;
        if (mantissa & 0x400)
            mantissa -= 0x800;
        int exponent = (w >> 11) & 0xF;
        if (exponent & 0x8)
            exponent -= 0x10;
        return mantissa * std::pow(10.0, exponent);
    }
    return format.contains('N') ? double(qint16(w)) : double(w);
}

// The holding registers first..first + count - 1, read by a client we did not write.
QVector<quint16> holdingRegisters(const SimulatorRunner::Unit &unit, int first, int count)
{
    QVector<quint16> words(count);
    modbus_t *client = modbus_new_tcp(unit.tcpHost.toLatin1().constData(), unit.tcpPort);
    if (!client)
        return {};
    modbus_set_slave(client, 1);
    int rc = -1;
    if (modbus_connect(client) == 0)
        rc = modbus_read_registers(client, first - 40001, count, words.data());
    modbus_close(client);
    modbus_free(client);
    return rc == count ? words : QVector<quint16>();
}

bool sameNumber(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * qMax(1.0, std::abs(b));
}

} // namespace

class TstScopePebbSim : public QObject
{
    Q_OBJECT
private slots:
    void confirmAndRecord();
};

void TstScopePebbSim::confirmAndRecord()
{
    QTemporaryDir data;
    QDir root(data.path());
    QVERIFY(SimulatorRunner::linkData(root.path()));
    const QString log = root.filePath(QStringLiteral("requests.log"));
    SimulatorRunner sim;
    QVERIFY2(sim.start({"--data", kData, "--csv", kPebbCsv, "--units", "1", "--no-rtu", "--frozen", "--pebbs", "3",
                        "--log", log}),
             qPrintable(sim.errorText()));

    ScriptedPrompt prompt;
    VxDataPaths::setBaseDir(data.path());
    auto tab = std::make_unique<TabWidget>();
    tab->setAddUnitTcpPort(kTcpPort);
    OscilloscopeWidget *page = tab->moOscilloscope;
    tab->onAddUnitClicked(1, QString(), 19200, QStringLiteral("N,8,1"), 1, sim.unit(1).tcpHost,
                          QStringLiteral("TCPIP"), 1, QString());
    QVERIFY(tab->waitForPendingAdd());
    QCOMPARE(page->tcpIpOscUnitDevList.size(), 1);
    OscUnitDev *device = page->tcpIpOscUnitDevList.first();

    // Confirm: exactly one count read, answered by the drive.
    PebbView *view = page->livePebbView.get();
    page->mpPebbViewCheckBox->click();
    view->modeCombo->setCurrentIndex(2);
    QCOMPARE(view->unitCombo->count(), 1);
    const qint64 mark = QFileInfo(log).size();
    view->confirmButton->click();
    QFile requests(log);
    QVERIFY(requests.open(QIODevice::ReadOnly) && requests.seek(mark));
    const QStringList confirmRequests = QString::fromUtf8(requests.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(confirmRequests.size(), 1);
    QVERIFY2(confirmRequests.first().contains("count=1 ") && confirmRequests.first().contains("outcome=ok"),
             qPrintable(confirmRequests.first()));
    QCOMPARE(view->treeList.size(), 3);
    QCOMPARE(view->pebbCountLabel->text(), QStringLiteral("3"));
    QVERIFY(view->isConfigured);

    // A signal of PEBB 2 shown while a short recording runs.
    view->treeList.at(1)->vxUISlotPEBBViewClicked(view->treeList.at(1)->pebbModel->index(0, 1));
    QCOMPARE(page->analogGraphList, QStringList{"PEBB:1:0"});
    page->mpSamplingTimeEdit->setText(QStringLiteral("20"));
    page->vxUISlotTimeEntered();
    page->vxUISlotRcrdBtnClicked();
    QVERIFY(device->isPebbEnabled());
    QVERIFY(!view->confirmButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(device->pebbSampleCount(2) >= 40, 20000);
    prompt.enqueue(int(QMessageBox::No));   // "Do you want to save rec file?"
    page->vxUISlotRcrdBtnClicked();
    QTRY_VERIFY_WITH_TIMEOUT(page->oscIdle, 10000);
    QCoreApplication::processEvents();
    QVERIFY(view->confirmButton->isEnabled());
    QVERIFY(!device->isPebbEnabled());

    // The view shows the drive's PEBB type and build texts.
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(view->treeList.at(p)->typeValueLabel->text(), sim.unit(1).sizeText);
        QVERIFY2(view->treeList.at(p)->buildValueLabel->text().startsWith(QStringLiteral("HCB0%1-V1.").arg(p + 1)),
                 qPrintable(view->treeList.at(p)->buildValueLabel->text()));
    }
    // The working file holds the PEBB header lines and one line per PEBB
    // sample; its last line of each PEBB carries the values the view shows.
    const QStringList lines = fileLines(OscilloscopeWidget::workingFilePath());
    QCOMPARE(lines.filter(QRegularExpression("^PEBB[123];")).size(), 3);
    for (int p = 0; p < 3; ++p) {
        const QStringList rows = lines.filter(QStringLiteral(";PEBB%1;").arg(p + 1));
        QCOMPARE(rows.size(), device->pebbSampleCount(p));
        const QStringList f = rows.last().split(';');
        const QStandardItemModel *m = view->treeList.at(p)->pebbModel;
        int compared = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            bool fileOk = false, viewOk = false;
            const double inFile = f.value(2 + r).replace(',', '.').toDouble(&fileOk);
            const double inView = m->index(r, 1).data().toString().toDouble(&viewOk);
            if (fileOk && viewOk) {
                QCOMPARE(inView, inFile);
                ++compared;
            }
        }
        QVERIFY(compared > 3);
    }
    // The view shows the values the drive serves (frozen, so every round read the same).
    const PebbLayout layout = pebbLayout(kPebbCsv);
    QVERIFY(layout.first > 40000 && layout.stride > 0 && !layout.rows.isEmpty());
    for (int p = 0; p < 3; ++p) {
        const QVector<quint16> words = holdingRegisters(sim.unit(1), layout.first + p * layout.stride,
                                                        layout.rows.size());
        QCOMPARE(words.size(), layout.rows.size());
        const QStandardItemModel *m = view->treeList.at(p)->pebbModel;
        int compared = 0;
        for (int k = 0; k < layout.rows.size(); ++k) {
            if (layout.rows.at(k).value(7) != "N")
                continue;   // lanes and messages: no number
            const double drive = decoded(words.at(k), layout.rows.at(k).value(10));
            const QString shown = m->index(k, 1).data().toString();
            QVERIFY2(sameNumber(shown.toDouble(), drive),
                     qPrintable(QStringLiteral("PEBB %1 row %2: view %3, drive %4").arg(p + 1).arg(k).arg(shown).arg(drive)));
            ++compared;
        }
        QVERIFY(compared > 3);
    }

    // The PEBB graph drew the recorded samples; the round read when the stop
    // came may end after the display's last message.
    const int drawn = page->mpAnalogPlot->graph(0)->dataCount();
    QVERIFY2(drawn >= device->pebbSampleCount(1) - 1 && drawn <= device->pebbSampleCount(1),
             qPrintable(QStringLiteral("%1 points, %2 samples").arg(drawn).arg(device->pebbSampleCount(1))));

    // Saved and loaded back, the file PEBB view shows what the live view showed.
    const QString saved = root.filePath(QStringLiteral("e2e.peb"));
    QVERIFY(page->saveRecording(saved, QStringLiteral("e2e")));
    prompt.enqueue(saved);
    page->mpLoadBtn->click();
    QVERIFY(page->fileLoaded);
    QVERIFY(page->loadparameters()->isPebbFile);
    PebbView *file = page->filePebbView.get();
    QCOMPARE(file->treeList.size(), 3);
    QCOMPARE(file->pebbCountLabel->text(), QStringLiteral("3"));
    QCOMPARE(file->unitCombo->count(), 1);
    QVERIFY(!file->unitCombo->currentText().isEmpty());
    QCOMPARE(file->unitCombo->currentText(), page->loadparameters()->CurrentUnitName());
    QCOMPARE(file->parameterModel->rowCount(), view->parameterModel->rowCount());
    for (int p = 0; p < 3; ++p) {
        const TreeView *live = view->treeList.at(p), *loaded = file->treeList.at(p);
        QCOMPARE(loaded->typeValueLabel->text(), live->typeValueLabel->text());
        QCOMPARE(loaded->buildValueLabel->text(), live->buildValueLabel->text());
        QCOMPARE(loaded->pebbModel->rowCount(), live->pebbModel->rowCount());
        for (int r = 0; r < live->pebbModel->rowCount(); ++r) {
            // A message-code row marked "Y" is shown live as its message but
            // written as its number, so the recording holds the code.
            if (layout.rows.value(r).value(6) != "N")
                continue;
            const QString was = live->pebbModel->index(r, 1).data().toString();
            const QString is = loaded->pebbModel->index(r, 1).data().toString();
            bool wasNumber = false, isNumber = false;
            const double a = was.toDouble(&wasNumber), b = is.toDouble(&isNumber);
            QVERIFY2(wasNumber && isNumber ? sameNumber(b, a) : is == was,
                     qPrintable(QStringLiteral("PEBB %1 row %2: live %3, loaded %4").arg(p + 1).arg(r).arg(was, is)));
        }
    }
    // A PEBB signal of the recording draws every recorded sample.
    TreeView *tree = file->treeList.at(1);
    tree->vxUISlotPEBBViewClicked(tree->pebbModel->index(0, 1));
    QCOMPARE(page->fileAnalogGraphList, QStringList{"PEBB:1:0"});
    QCOMPARE(page->mpAnalogPlot->graph(page->analogGraphList.size())->dataCount(),
             page->loadparameters()->data().pebbSampleCount(1));

    tab.reset();
    VxDataPaths::setBaseDir(QString());
}

QTEST_MAIN(TstScopePebbSim)
#include "tst_scopepebb_sim.moc"
