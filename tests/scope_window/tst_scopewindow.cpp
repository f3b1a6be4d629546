// The oscilloscope page's time window: zoom steps and the zoom bar, the
// overview's marker lines under the mouse, the window cut from each unit's
// samples by key, navigation, and the cursor read-outs.

#include "../scope_record/ScopePageFixture.h"

#include "PlotAdapter.h"
#include "VXButton.h"
#include "ValueFetch.h"

#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QtTest>

using namespace ScopeTest;

namespace {

// A mouse move with the left button held; QTest's move only moves the
// cursor, which the offscreen platform does not turn into events.
void moveMouse(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QPoint pixelOf(QCustomPlot *plot, double key2, double value)
{
    return QPoint(int(plot->xAxis2->coordToPixel(key2)), int(plot->yAxis2->coordToPixel(value)));
}

} // namespace

class TstScopeWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void zoom_data();
    void zoom();
    void zoomBarJump();
    void stoppedRecordZoomKeepsRightEnds();
    void markersUnderTheMouse();
    void markersSwapOnRelease();
    void windowCutByKeyAfterPause();
    void markerNearestSample();
    void navigationKeepsAxesInStep();
    void cursorAlignment_data();
    void cursorAlignment();
    void cursorReadOut();
    void digitalCursorReadOut();

private:
    // A page with one TCP/IP unit at 100 ms, its analog signal 0 and the
    // lanes of signal 1 selected; rounds fed through the live display.
    struct Rig
    {
        Clocks clocks;
        std::unique_ptr<OscilloscopeWidget> page = buildPage();
        std::unique_ptr<Unit> unit;
        explicit Rig(const QString &csv)
        {
            unit.reset(new Unit(csv, "TCPIP", "1"));
            page->tcpIpOscUnitDevList << unit->dev.get();
            auto *row = new QStandardItem("unit");
            for (int r = 0; r < 4; ++r) {
                QList<QStandardItem *> cells;
                for (int c = 0; c < 7; ++c)
                    cells << new QStandardItem;
                row->appendRow(cells);
            }
            page->mpTcpIpLegendModel->appendRow(row);
            page->vxOscConnectDevice(unit->dev.get());
            page->vxOscAddAnalogGraph("TCPIP:0:0", "0:100", Qt::red);
            page->mpAnalogPlot->graph(0)->setName("A");
            unit->dev->appendSelected2("TCPIP:0:0");
            QStringList names;
            unit->dev->signalTypeFlags(1, names);
            unit->dev->appendSelected(page->vxOscAddDigitalGraphs("TCPIP:0:1", names, Qt::green));
            page->mpDigitalPlot->graph(0)->setName("D5_D0");
            page->mpDigitalPlot->graph(1)->setName("D5_D2");
            page->unitStartIndexVec.fill(0, 1);
            page->unitEndIndexVec.fill(0, 1);
            page->recordAvailable = true;
            page->oscIdle = false;
            page->resize(1200, 900);
            page->show();
        }
        void round(quint16 a, quint16 d5 = 0, qint64 ms = 100)
        {
            unit->feed(a, d5, 0, 0);
            clocks.advance(ms);
            QCoreApplication::sendPostedEvents(page.get(), QEvent::MetaCall);
        }
        void stop()
        {
            page->oscIdle = true;
            for (QCustomPlot *p : {page->mpAnalogPlot, page->mpDigitalPlot, page->mpOverviewPlot})
                VxPlot::replotNow(p);
        }
        QCPGraph *analog() const { return page->mpAnalogPlot->graph(0); }
    };
    QTemporaryDir m_dir;
    QString m_csv;
};

void TstScopeWindow::init()
{
    if (m_csv.isEmpty())
        m_csv = writeUnitCsv(m_dir);
}

void TstScopeWindow::zoom_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("clicks");   // "+" in, "-" out
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("timeSpan");
    QTest::addColumn<double>("windowSpan");
    QTest::addColumn<bool>("inEnabled");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<int>("bar");
    QTest::newRow("live, one in") << false << "+" << 2.0 << 60.0 << 1.0 << true << true << 1;
    QTest::newRow("live, to 16") << false << "++++" << 16.0 << 7.5 << 1.0 << false << true << 4;
    QTest::newRow("live, past 16") << false << "+++++" << 16.0 << 7.5 << 1.0 << false << true << 4;
    QTest::newRow("live, back to 1") << false << "++++----" << 1.0 << 120.0 << 1.0 << true << false << 0;
    QTest::newRow("stopped, two in") << true << "++" << 4.0 << 30.0 << 0.25 << true << true << 2;
    QTest::newRow("stopped, out at 1") << true << "-" << 1.0 << 120.0 << 1.0 << true << true << 0;
}

void TstScopeWindow::zoom()
{
    QFETCH(bool, stopped);
    QFETCH(QString, clicks);
    QFETCH(double, factor);
    QFETCH(double, timeSpan);
    QFETCH(double, windowSpan);
    QFETCH(bool, inEnabled);
    QFETCH(bool, outEnabled);
    QFETCH(int, bar);
    auto page = buildPage();
    page->oscIdle = stopped;
    page->mpZoomInBtn->setEnabled(true);
    page->mpZoomOutBtn->setEnabled(true);
    for (QChar c : clicks)
        QTest::mouseClick(c == '+' ? page->mpZoomInBtn : page->mpZoomOutBtn, Qt::LeftButton);
    QCOMPARE(page->zoomFactor, factor);
    QCOMPARE(page->timeSpan, timeSpan);
    QCOMPARE(page->windowSpan, windowSpan);
    QCOMPARE(page->mpZoomInBtn->isEnabled(), inEnabled);
    QCOMPARE(page->mpZoomOutBtn->isEnabled(), outEnabled);
    if (!inEnabled)
        QCOMPARE(page->mpZoomInBtn->styleSheet(), QString("color:gray"));
    if (!outEnabled)
        QCOMPARE(page->mpZoomOutBtn->styleSheet(), QString("color:gray"));
    if (inEnabled && outEnabled && clicks.size() > 0 && factor > 1.0)
        QCOMPARE(page->mpZoomInBtn->styleSheet(), QString("color:rgb(100, 100, 100)"));
    QCOMPARE(page->mpZoomSlider->value(), bar);
}

void TstScopeWindow::zoomBarJump()
{
    auto page = buildPage();
    page->oscIdle = false;
    page->mpZoomSlider->setEnabled(true);
    page->mpZoomSlider->setValue(4);
    QCOMPARE(page->zoomFactor, 16.0);
    QCOMPARE(page->timeSpan, 7.5);
    QCOMPARE(page->mpZoomSlider->value(), 4);
    page->mpZoomSlider->setValue(1);
    QCOMPARE(page->zoomFactor, 2.0);
    QCOMPARE(page->timeSpan, 60.0);
    QVERIFY(!page->zoomBarChanging);
}

void TstScopeWindow::stoppedRecordZoomKeepsRightEnds()
{
    auto page = buildPage();
    page->oscIdle = true;
    page->analogXMax = 1000.0;
    page->analogX2Max = 200.0;
    page->digitalXMax = 1000.0;
    page->digitalX2Max = 200.0;
    page->vxUISlotZoomInBtnClicked();
    for (QCustomPlot *plot : {page->mpAnalogPlot, page->mpDigitalPlot}) {
        QCOMPARE(plot->xAxis->range(), QCPRange(940.0, 1000.0));
        QCOMPARE(plot->xAxis2->range(), QCPRange(140.0, 200.0));
        QCOMPARE(VxPlot::tickStep(plot->xAxis2), 6.0);
    }
}

void TstScopeWindow::markersUnderTheMouse()
{
    Rig rig(m_csv);
    for (int i = 0; i <= 1000; ++i)   // 100 s
        rig.round(quint16(i % 100));
    rig.stop();
    OscilloscopeWidget &page = *rig.page;
    QCustomPlot *overview = page.mpOverviewPlot;
    QCOMPARE(overview->xAxis2->range().upper, 100.0);

    const QPoint at40 = pixelOf(overview, 40.0, 2.5);
    QTest::mousePress(overview, Qt::LeftButton, {}, at40);
    QVERIFY(page.zoomSelected);
    QVERIFY(page.mpOverviewStartLine->visible());
    QCOMPARE(page.mpOverviewStartLine->start->coords().x(), overview->xAxis2->pixelToCoord(at40.x()));
    QCOMPARE(page.mpOverviewEndLine->start->coords().x(), (page.dragStartKey + 100.0) * 0.5);
    QCOMPARE(page.mpOverviewEndLine->start->coords().y(), overview->yAxis->range().upper - 0.2);
    QCOMPARE(page.mpOverviewEndLine->end->coords().y(), overview->yAxis->range().lower + 0.3);
    QVERIFY(page.selectionStarted);   // the start line lies under the pointer

    // The start line follows the mouse, but stays 2 s before the end line.
    moveMouse(overview, pixelOf(overview, 50.0, 2.5));
    const double at50 = page.dragStartKey;
    QVERIFY(qAbs(at50 - 50.0) < 0.5);
    const double endKey = page.mpOverviewEndLine->start->coords().x();
    moveMouse(overview, pixelOf(overview, endKey - 1.0, 2.5));
    QCOMPARE(page.dragStartKey, at50);
    QTest::mouseRelease(overview, Qt::LeftButton, {}, pixelOf(overview, endKey - 1.0, 2.5));
    QVERIFY(!page.selectionStarted);

    // The window: the marked stretch, ending at the end marker's sample.
    OscUnitDev &dev = *rig.unit->dev;
    QCOMPARE(page.windowEndKey2, dev.xaxis2Key(page.windowEndIndex));
    QCOMPARE(page.mpAnalogPlot->xAxis2->range().upper, page.windowEndKey2);
    QCOMPARE(page.windowSpan, page.windowEndKey2 - page.windowStartKey2);
    QCOMPARE((rig.analog()->data()->constEnd() - 1)->key, page.windowEndKey2);
    QCOMPARE(rig.analog()->data()->constBegin()->key, page.windowStartKey2);
    // Legends read the end sample.
    const QModelIndex unit = page.mpTcpIpLegendModel->index(0, 0);
    QCOMPARE(page.mpTcpIpLegendModel->index(0, 3, unit).data().toString(), dev.convertOne(0, page.windowEndIndex));

    // Grabbing the end line and dragging it.
    QTest::mousePress(overview, Qt::LeftButton, {}, pixelOf(overview, endKey, 2.5));
    QVERIFY(page.selectionMoved);
    moveMouse(overview, pixelOf(overview, 90.0, 2.5));
    QVERIFY(qAbs(page.dragEndKey - 90.0) < 0.5);
}

void TstScopeWindow::markersSwapOnRelease()
{
    Rig rig(m_csv);
    for (int i = 0; i <= 1000; ++i)
        rig.round(10);
    rig.stop();
    OscilloscopeWidget &page = *rig.page;
    QCustomPlot *overview = page.mpOverviewPlot;
    // Shrink the overview's top axis so that a press can land right of it.
    VxPlot::setRange(overview->xAxis2, 0.0, 60.0);
    VxPlot::replotNow(overview);
    const QPoint right = QPoint(int(overview->xAxis2->coordToPixel(60.0)) + 3, int(overview->yAxis->coordToPixel(2.5)));
    const double pressKey = overview->xAxis2->pixelToCoord(right.x());
    QTest::mousePress(overview, Qt::LeftButton, {}, right);
    QVERIFY(page.mpOverviewEndLine->start->coords().x() < page.mpOverviewStartLine->start->coords().x());
    QTest::mouseRelease(overview, Qt::LeftButton, {}, right);
    QVERIFY(page.dragStartKey < page.dragEndKey);
    QCOMPARE(page.dragEndKey, pressKey);
    QVERIFY(page.windowStartIndex < page.windowEndIndex);
}

void TstScopeWindow::windowCutByKeyAfterPause()
{
    Rig rig(m_csv);
    OscilloscopeWidget &page = *rig.page;
    for (int i = 0; i < 200; ++i)
        rig.round(20);
    // Paused in mid-record: the overview misses nothing, the graphs do.
    page.isPaused = true;
    for (int i = 0; i < 300; ++i)
        rig.round(80);
    page.isPaused = false;
    for (int i = 0; i < 200; ++i)
        rig.round(20);
    rig.stop();
    OscUnitDev &dev = *rig.unit->dev;

    // A stretch inside the paused time: 25 s to 40 s.
    page.zoomSelected = true;   // as a press on the overview leaves it
    page.mpOverviewStartLine->start->setCoords(25.0, 1);
    page.mpOverviewEndLine->start->setCoords(40.0, 1);
    page.Drag1(nullptr);
    QCOMPARE(page.windowStartKey2, dev.xaxis2Key(250));
    QCOMPARE(page.windowEndKey2, dev.xaxis2Key(400));
    const auto data = rig.analog()->data();
    QCOMPARE(data->size(), 151);   // samples 250..400, the end one included
    for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
        QVERIFY(it->key >= page.windowStartKey2 && it->key <= page.windowEndKey2);
        QCOMPARE(it->value, 4.0);   // all of the paused stretch: value 80
    }
    // The lanes show the same stretch.
    const auto lane = page.mpDigitalPlot->graph(0)->data();
    QCOMPARE(lane->constBegin()->key, dev.xaxis2Key(250));
    QCOMPARE((lane->constEnd() - 1)->key, dev.xaxis2Key(400));

    // Zooming the marked stretch keeps its right end.
    page.vxUISlotZoomInBtnClicked();
    QCOMPARE(page.mpAnalogPlot->xAxis2->range().upper, dev.xaxis2Key(400));
    QCOMPARE(page.mpAnalogPlot->xAxis2->range().size(), 7.5);
}

void TstScopeWindow::markerNearestSample()
{
    Rig rig(m_csv);
    for (int i = 0; i < 300; ++i)
        rig.round(10);
    rig.stop();
    OscilloscopeWidget &page = *rig.page;
    OscUnitDev &dev = *rig.unit->dev;
    double found = -1;
    QCOMPARE(page.nearestSampleIndex(&dev, 12.9, &found), 129);
    QCOMPARE(found, dev.xaxis2Key(129));
    QCOMPARE(page.nearestSampleIndex(&dev, 12.94, &found), 129);
    QCOMPARE(page.nearestSampleIndex(&dev, -3.0, &found), 0);
    QCOMPARE(page.nearestSampleIndex(&dev, 1e6, &found), 299);
    // Equally near: the earlier sample.
    const double middle = (dev.xaxis2Key(40) + dev.xaxis2Key(41)) / 2;
    QCOMPARE(page.nearestSampleIndex(&dev, middle, &found), 40);
}

void TstScopeWindow::navigationKeepsAxesInStep()
{
    auto page = buildPage();
    page->analogXMin = 1003.0;
    page->analogXMax = 1007.0;
    page->analogX2Min = 3.0;
    page->analogX2Max = 7.0;
    VxPlot::setTickStep(page->mpAnalogPlot->xAxis2, 1.0);
    page->vxUISlotNavigateFourLeftSamples();
    // Four seconds back would pass the record's start: the move stops there.
    QCOMPARE(page->mpAnalogPlot->xAxis2->range(), QCPRange(0.0, 4.0));
    QCOMPARE(page->mpAnalogPlot->xAxis->range(), QCPRange(1000.0, 1004.0));
    page->vxUISlotNavigateFourLeftSamples();
    QCOMPARE(page->mpAnalogPlot->xAxis2->range(), QCPRange(0.0, 4.0));
    page->vxUISlotNavigateOneRightSamples();
    QCOMPARE(page->mpAnalogPlot->xAxis2->range(), QCPRange(1.0, 5.0));
    QCOMPARE(page->mpAnalogPlot->xAxis->range(), QCPRange(1001.0, 1005.0));
    QCOMPARE(page->analogX2Max, 5.0);
    QCOMPARE(page->analogXMin, 1001.0);
}

void TstScopeWindow::cursorAlignment_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("alignment");
    const QRect r(0, 0, 101, 101);   // centre (50, 50)
    QTest::newRow("lower right") << QPoint(80, 80) << int(Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("upper left") << QPoint(10, 10) << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("lower left") << QPoint(10, 80) << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("upper right") << QPoint(80, 10) << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("centre counts as lower right") << r.center() << int(Qt::AlignRight | Qt::AlignBottom);
}

void TstScopeWindow::cursorAlignment()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, alignment);
    QCOMPARE(int(OscilloscopeWidget::vxOscCursorAlignment(pointer, QRect(0, 0, 101, 101))), alignment);
}

void TstScopeWindow::cursorReadOut()
{
    // A second unit with an E-format signal for tiny values.
    const QByteArray csv = OscDevTest::tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;4;\n"
                           + OscDevTest::signalLines(31001, "A", "N", "N", "U")
                           + OscDevTest::signalLines(31002, "D5", "N", "5", "U")
                           + OscDevTest::signalLines(31003, "E", "N", "N", "E")
                           + OscDevTest::signalLines(31004, "M", "Y", "N", "U") + "[RECORD VALUES]END;;;\n";
    Rig rig(OscDevTest::write(QDir(m_dir.path()), "e.csv", csv));
    OscilloscopeWidget &page = *rig.page;
    page.vxOscAddAnalogGraph("TCPIP:0:2", "0:1", Qt::cyan);
    page.mpAnalogPlot->graph(1)->setName("E");
    // A graph drawn just above A's curve (signal 1, never fed to the plot).
    page.vxOscAddAnalogGraph("TCPIP:0:1", "0:100", Qt::blue);
    page.mpAnalogPlot->graph(2)->setName("B");
    // A graph of a unit that holds no sample at all.
    Unit silent(m_csv, "TCPIP", "2");
    page.tcpIpOscUnitDevList << silent.dev.get();
    page.vxOscAddAnalogGraph("TCPIP:1:0", "0:100", Qt::magenta);
    page.mpAnalogPlot->graph(3)->setName("silent");
    rig.unit->dev->appendSelected2("TCPIP:0:2");
    const quint16 tiny = Value_Fetch::valueToRegister(1.5e-7f);
    for (int i = 0; i < 100; ++i) {
        rig.unit->feed(40, 0, tiny, 0);
        rig.clocks.advance(100);
        QCoreApplication::sendPostedEvents(&page, QEvent::MetaCall);
    }
    for (int i = 0; i < 100; ++i)
        page.mpAnalogPlot->graph(3)->addData(rig.unit->dev->xaxis2Key(i), 4.0);
    rig.stop();
    QCustomPlot *plot = page.mpAnalogPlot;
    // B's curve 6 px above A's.
    const int yA = int(plot->yAxis2->coordToPixel(2.0));
    const double valueB = plot->yAxis2->pixelToCoord(yA - 6);
    for (int i = 0; i < 100; ++i)
        plot->graph(2)->addData(rig.unit->dev->xaxis2Key(i), valueB);
    VxPlot::replotNow(plot);
    QSignalSpy fullReplots(plot, &QCustomPlot::afterReplot);

    // On the analog graph (value 40 at 2.0 in the band).
    const double key = rig.unit->dev->xaxis2Key(90);
    const QPoint on(int(plot->xAxis2->coordToPixel(key)), int(plot->yAxis2->coordToPixel(2.0)));
    moveMouse(plot, on);
    QVERIFY(page.mpAnalogCursorText->visible());
    QCOMPARE(page.mpAnalogCursorText->text(), QString("A:40"));
    QCOMPARE(page.mpAnalogCursorText->color(), QColor(Qt::red));
    const quint64 replots = page.cursorReplots;
    QCOMPARE(replots, quint64(1));
    // The same move again changes nothing and draws nothing.
    moveMouse(plot, on);
    QCOMPARE(page.cursorReplots, replots);
    QCOMPARE(fullReplots.count(), 0);

    // Tiny values in exponent form (the E graph lies at 0 of 0..1).
    moveMouse(plot, QPoint(on.x(), int(plot->yAxis2->coordToPixel(0.0)) - 1));
    QCOMPARE(page.mpAnalogCursorText->text(), QString("E:1.5e-07"));
    // More than 5 px from every graph: hidden.
    moveMouse(plot, QPoint(on.x(), int(plot->yAxis2->coordToPixel(1.0))));
    QVERIFY(!page.mpAnalogCursorText->visible());
    QCOMPARE(page.cursorReplots, replots + 2);
    QCOMPARE(fullReplots.count(), 0);
    // Of two graphs within reach the nearer one is read, whatever its index.
    moveMouse(plot, QPoint(on.x(), yA - 4));   // 2 px from B, 4 px from A
    QCOMPARE(page.mpAnalogCursorText->text(), QString("B:0"));
    moveMouse(plot, QPoint(on.x(), yA - 2));   // 2 px from A, 4 px from B
    QCOMPARE(page.mpAnalogCursorText->text(), QString("A:40"));
    // A graph whose unit holds no sample is never read out.
    moveMouse(plot, QPoint(on.x(), int(plot->yAxis2->coordToPixel(4.0))));
    QVERIFY(!page.mpAnalogCursorText->visible());
}

void TstScopeWindow::digitalCursorReadOut()
{
    Rig rig(m_csv);
    OscilloscopeWidget &page = *rig.page;
    for (int i = 0; i < 100; ++i)
        rig.round(0, i < 50 ? 1 : 4);   // D0 high then D2 high
    rig.stop();
    QCustomPlot *plot = page.mpDigitalPlot;
    // Two lanes of 2.5: D0 on lane 1 (high 2.5), D2 on lane 2 (high 5.0, low 3.75).
    const QPoint d0High(int(plot->xAxis2->coordToPixel(rig.unit->dev->xaxis2Key(20))), int(plot->yAxis2->coordToPixel(2.5)));
    moveMouse(plot, d0High);
    QCOMPARE(page.mpDigitalCursorText->text(), QString("D5_D0:H"));
    const QPoint d2Low(d0High.x(), int(plot->yAxis2->coordToPixel(3.75)));
    moveMouse(plot, d2Low);
    QCOMPARE(page.mpDigitalCursorText->text(), QString("D5_D2:L"));
    const QPoint d2High(int(plot->xAxis2->coordToPixel(rig.unit->dev->xaxis2Key(80))), int(plot->yAxis2->coordToPixel(5.0)));
    moveMouse(plot, d2High);
    QCOMPARE(page.mpDigitalCursorText->text(), QString("D5_D2:H"));
    // A graph past the listed lanes reads nothing.
    page.mpDigitalPlot->addGraph(plot->xAxis2, plot->yAxis2)->addData(rig.unit->dev->xaxis2Key(20), 0.5);
    page.liveDigitalGraphCount = 3;
    moveMouse(plot, QPoint(d0High.x(), int(plot->yAxis2->coordToPixel(0.5))));
    QVERIFY(!page.mpDigitalCursorText->visible());
}

QTEST_MAIN(TstScopeWindow)
#include "tst_scopewindow.moc"
