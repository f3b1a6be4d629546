// The PEBB view end to end: a unit the controller connects to the drive
// simulator (three PEBBs), a confirm whose count the controller reads from
// the drive, a short recording, the view's texts and values, and the
// working file's PEBB lines.

#include "ControllerTestUtil.h"
#include "ProberTestUtil.h"

#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "PlotAdapter.h"
#include "PebbView.h"
#include "TreeView.h"
#include "importfileThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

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
    QVERIFY(QFile::link(kData + QStringLiteral("/configData"), root.filePath(QStringLiteral("configData"))));
    QVERIFY(QFile::link(kData + QStringLiteral("/csv_file"), root.filePath(QStringLiteral("csv_file"))));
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
    // The PEBB graph drew the recorded samples; the round read when the stop
    // came may end after the display's last message.
    const int drawn = page->mpAnalogPlot->graph(0)->dataCount();
    QVERIFY2(drawn >= device->pebbSampleCount(1) - 1 && drawn <= device->pebbSampleCount(1),
             qPrintable(QStringLiteral("%1 points, %2 samples").arg(drawn).arg(device->pebbSampleCount(1))));

    tab.reset();
    VxDataPaths::setBaseDir(QString());
}

QTEST_MAIN(TstScopePebbSim)
#include "tst_scopepebb_sim.moc"
