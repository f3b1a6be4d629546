// The oscilloscope page end to end: the unit controller connects three
// simulated units once, the page records through its own buttons and dialogs
// in each test, and legends, graphs, the working file and a saved recording
// are checked against what the simulator serves. The unit removal comes last.

#include "ScopeE2eRig.h"

#include "EditFavorites.h"
#include "PlotAdapter.h"
#include "SaveData.h"
#include "VXButton.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QTextEdit>

using namespace ScopeE2e;

class TstE2eScope : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void workingFileHoldsEveryRow();
    void cancelledSaveKeepsTheRecording();
    void favouriteSetAppliedWhileRecording();
    void pausedRecordingOfHalfAMinute();
    void removeUnitAndRecordAgain();

private:
    // Legend values of page unit u against simulated unit simUnit.
    void verifyLegend(Session &s, int unit, int simUnit);
    // Last point of the analog graph of key against the simulator's value on its range.
    void verifyGraphEnd(Session &s, const QString &key, int simUnit, int row);
    // Every sample of page unit u is one row of the file, in order, holding the simulator's values.
    void verifyRows(const RecordRows &file, Session &s, int unit, int simUnit);
    // Every analog graph holds its unit's samples 0 .. last, none missing, each at the
    // simulator's value; the overview's twin ends at the same sample.
    void verifyAnalogGraphs(Session &s, const QVector<int> &last);

    Rig m_rig;
    std::unique_ptr<Session> m_session;
};

void TstE2eScope::initTestCase()
{
    QString why;
    QVERIFY2(m_rig.start(&why), qPrintable(why));
    m_session = std::make_unique<Session>(m_rig);
    QVERIFY(m_session->addUnits(m_rig));
    QVERIFY2(m_session->tab->unitListsAligned(&why), qPrintable(why));
    m_session->setInterval(20);
}

void TstE2eScope::cleanupTestCase()
{
    m_session.reset();
    m_rig.sim.stop();
}

void TstE2eScope::verifyLegend(Session &s, int unit, int simUnit)
{
    for (int row = 0; row < kSignals; ++row) {
        if (row == kTripRow || row == kLaneRows[0] || row == kLaneRows[1])
            continue;
        QCOMPARE(s.cell(unit, row, 3).data().toString(), m_rig.legend(simUnit, row));
    }
}

void TstE2eScope::verifyGraphEnd(Session &s, const QString &key, int simUnit, int row)
{
    const int g = s.page->analogGraphList.indexOf(key);
    QVERIFY2(g >= 0, qPrintable(key));
    const QStringList range = s.page->analogRangeList.at(g).split(QLatin1Char(':'));
    QCPGraph *graph = s.page->mpAnalogPlot->graph(g);
    QVERIFY(graph->dataCount() > 0);
    const double drawn = (graph->data()->constEnd() - 1)->value;
    QVERIFY2(qAbs(drawn - bandPosition(range.at(0).toDouble(), range.at(1).toDouble(), m_rig.value(simUnit, row)))
                 < 1e-9,
             qPrintable(QStringLiteral("%1 drawn at %2 on %3").arg(key).arg(drawn).arg(range.join(':'))));
}

void TstE2eScope::verifyRows(const RecordRows &file, Session &s, int unit, int simUnit)
{
    OscUnitDev *dev = s.device(unit);
    const QList<QStringList> &rows = file.rows[unit + 1];
    QCOMPARE(rows.size(), dev->sampleCount());
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &r = rows.at(i);
        QCOMPARE(r.value(0), dev->timeText(i));
        for (int row = 0; row < kSignals; ++row) {
            if (row == kLaneRows[0] || row == kLaneRows[1])
                continue;
            QCOMPARE(r.value(2 + row), recordText(row, m_rig.words[simUnit].at(row)));
        }
    }
}

void TstE2eScope::verifyAnalogGraphs(Session &s, const QVector<int> &last)
{
    const QStringList &keys = s.page->analogGraphList;
    QVERIFY(!keys.isEmpty());
    for (int g = 0; g < keys.size(); ++g) {
        const QStringList f = keys.at(g).split(QLatin1Char(':'));
        QCOMPARE(f.value(0), QStringLiteral("TCPIP"));
        const int unit = f.value(1).toInt(), row = f.value(2).toInt();
        OscUnitDev *dev = s.device(unit);
        QVERIFY(dev);
        const QStringList range = s.page->analogRangeList.at(g).split(QLatin1Char(':'));
        const double y = bandPosition(range.at(0).toDouble(), range.at(1).toDouble(), m_rig.value(unit + 1, row));
        QCPGraph *graph = s.page->mpAnalogPlot->graph(g);
        const int n = graph->dataCount();
        // The recordings here are shorter than the graphs' bound: every sample is drawn.
        QCOMPARE(n, last.at(unit) + 1);
        for (int i = 0; i < n; ++i) {
            const QCPGraphData &p = *(graph->data()->constBegin() + i);
            QCOMPARE(p.key, dev->xaxis2Key(i));
            QVERIFY2(qAbs(p.value - y) < 1e-9, qPrintable(keys.at(g)));
        }
        QCPGraph *overview = s.page->mpOverviewPlot->graph(g);
        QCOMPARE((overview->data()->constEnd() - 1)->key, dev->xaxis2Key(last.at(unit)));
        QVERIFY(qAbs((overview->data()->constEnd() - 1)->value - y) < 1e-9);
    }
}

void TstE2eScope::workingFileHoldsEveryRow()
{
    Session &s = *m_session;
    for (int u = 0; u < kUnits; ++u)
        s.page->vxUISlotTCPIPViewClicked(s.cell(u, kSpeedRow, 2));
    s.page->vxUISlotTCPIPViewClicked(s.cell(0, kLaneRows[0], 2));
    QCOMPARE(s.page->analogGraphList, (QStringList{"TCPIP:0:1", "TCPIP:1:1", "TCPIP:2:1"}));
    QCOMPARE(s.page->digitalGraphList.size(), 1);
    QVERIFY(s.record(30));
    s.stop(QMessageBox::No);
    QVERIFY(s.page->oscIdle);
    QCOMPARE(s.prompt.calls().last().text, QStringLiteral("Do you want to save rec file?"));

    RecordRows file;
    QVERIFY(file.read(OscilloscopeWidget::workingFilePath()));
    // Header: one line per unit, then the column names of each.
    for (int u = 1; u <= kUnits; ++u)
        QVERIFY2(file.lines.value(u).startsWith(QStringLiteral("%1;VKC;").arg(u)), qPrintable(file.lines.value(u)));
    QCOMPARE(file.lines.filter(QRegularExpression("^Time ;Unit \\d;")).size(), kUnits);
    for (int u = 0; u < kUnits; ++u) {
        verifyRows(file, s, u, u + 1);
        verifyLegend(s, u, u + 1);
        verifyGraphEnd(s, QStringLiteral("TCPIP:%1:%2").arg(u).arg(kSpeedRow), u + 1, kSpeedRow);
    }
    // The lane graph ends at unit 0's last sample.
    QCPGraph *lane = s.page->mpDigitalPlot->graph(0);
    QCOMPARE((lane->data()->constEnd() - 1)->key, s.device(0)->xaxis2Key(s.device(0)->sampleCount() - 1));
}

void TstE2eScope::cancelledSaveKeepsTheRecording()
{
    Session &s = *m_session;
    s.page->vxUISlotTCPIPViewClicked(s.cell(1, kTorqueRow, 2));
    QVERIFY(s.record(30));

    // Stop, "Yes" to the question, Cancel in the Save Data dialog.
    SaveData *dialog = s.page->saveDataDialog;
    QVERIFY(dialog);
    bool shown = false;
    WhenShown cancelIt(dialog, [&] {
        shown = true;
        dialog->cancelButton->click();
    });
    s.stop(QMessageBox::Yes);
    QVERIFY(shown);
    QVERIFY(!dialog->isVisible());
    RecordRows working;
    QVERIFY(working.read(OscilloscopeWidget::workingFilePath()));
    for (int u = 0; u < kUnits; ++u)
        verifyRows(working, s, u, u + 1);

    // Still saveable: the Save button, Browse, a comment, OK.
    const QString target = m_rig.dir.filePath(QStringLiteral("run"));
    shown = false;
    WhenShown saveIt(dialog, [&] {
        shown = true;
        s.prompt.enqueue(target);
        dialog->browseButton->click();
        dialog->commentEdit->setPlainText(QStringLiteral("pump test, line 2"));
        dialog->okButton->click();
    });
    QVERIFY(s.page->mpSaveBtn->isEnabled());
    s.page->mpSaveBtn->click();
    QVERIFY(shown);
    QVERIFY(!dialog->isVisible());
    RecordRows saved;
    QVERIFY2(saved.read(target + QStringLiteral(".rec")), "no run.rec");
    for (int u = 0; u < kUnits; ++u) {
        QCOMPARE(saved.rows[u + 1], working.rows[u + 1]);
        verifyRows(saved, s, u, u + 1);
    }
    const int comment = saved.lines.indexOf(QStringLiteral("[COMMENT]"));
    QVERIFY(comment > 0);
    QCOMPARE(saved.lines.value(comment + 1), QStringLiteral("pump test, line 2"));
    // Header and rows are the working file's, unchanged.
    QCOMPARE(saved.lines.mid(0, comment), working.lines.mid(0, comment));
}

void TstE2eScope::removeUnitAndRecordAgain()
{
    Session &s = *m_session;
    QVERIFY(s.record(5));
    // Signals selected while the recording runs.
    for (int u = 0; u < kUnits; ++u)
        s.page->vxUISlotTCPIPViewClicked(s.cell(u, kFreqRow, 2));
    const int before = s.device(2)->sampleCount();
    QVERIFY(QTest::qWaitFor([&] { return s.device(2)->sampleCount() >= before + 20; }, 20000));
    s.stop(QMessageBox::No);
    verifyGraphEnd(s, QStringLiteral("TCPIP:2:%1").arg(kFreqRow), 3, kFreqRow);
    const auto keysOf = [&](const QStringList &keys, int unit) {
        return keys.filter(QRegularExpression(QStringLiteral("^TCPIP:%1:").arg(unit)));
    };
    const QStringList thirdKeys = keysOf(s.page->analogGraphList, 2);
    const int analogKeys = s.page->analogGraphList.size() - keysOf(s.page->analogGraphList, 1).size();

    // The middle unit goes; the third one takes its place.
    s.tab->vxUISlotUnitRemoveClicked(s.tab->tcpIpUnitInfoList.at(1), true);
    QCOMPARE(s.page->tcpIpOscUnitDevList.size(), kUnits - 1);
    QCOMPARE(s.page->analogGraphList.size(), analogKeys);
    QVERIFY(keysOf(s.page->analogGraphList, 2).isEmpty());
    QStringList moved = thirdKeys;
    moved.replaceInStrings(QStringLiteral("TCPIP:2:"), QStringLiteral("TCPIP:1:"));
    QCOMPARE(keysOf(s.page->analogGraphList, 1), moved);
    QString why;
    QVERIFY2(s.page->vxOscTreesAligned(&why), qPrintable(why));
    QVERIFY2(s.tab->unitListsAligned(&why), qPrintable(why));

    QVERIFY(s.record(30));
    s.stop(QMessageBox::No);
    verifyLegend(s, 0, 1);
    verifyLegend(s, 1, 3);
    for (int row : {kSpeedRow, kFreqRow})
        verifyGraphEnd(s, QStringLiteral("TCPIP:0:%1").arg(row), 1, row);
    for (const QString &key : moved)
        verifyGraphEnd(s, key, 3, key.section(QLatin1Char(':'), 2).toInt());
    RecordRows file;
    QVERIFY(file.read(OscilloscopeWidget::workingFilePath()));
    QVERIFY(file.rows[3].isEmpty());
    verifyRows(file, s, 0, 1);
    verifyRows(file, s, 1, 3);
}

void TstE2eScope::favouriteSetAppliedWhileRecording()
{
    Session &s = *m_session;
    s.page->vxUISlotTCPIPViewClicked(s.cell(0, kCurrentRow, 2));
    QVERIFY(s.record(5));

    // Set A for the third unit: speed and torque on ranges of their own.
    EditFavorites *d = s.page->mpEditFavorites;
    QVERIFY(d);
    const auto fav = [&](int row, const QString &min, const QString &max) {
        return FavouriteRow{s.cell(2, row, 2).data().toString(), QString(), s.cell(2, row, 4).data().toString(),
                            min, max, QString()};
    };
    d->modeCombo->setCurrentIndex(2);
    QCOMPARE(d->unitCombo->count(), kUnits);
    d->unitCombo->setCurrentIndex(2);
    d->setCombo->setCurrentIndex(0);
    d->setModels.at(0)->removeRows(0, d->setModels.at(0)->rowCount());
    d->vxUISlotConstructTree({fav(kSpeedRow, "0", "3000"), fav(kTorqueRow, "-400", "400")}, 0);
    d->applyBtn->click();
    const QStringList keys{QStringLiteral("TCPIP:2:%1").arg(kSpeedRow), QStringLiteral("TCPIP:2:%1").arg(kTorqueRow)};
    for (const QString &k : keys)
        QVERIFY2(s.page->analogGraphList.contains(k), qPrintable(s.page->analogGraphList.join(',')));

    const int before = s.device(2)->sampleCount();
    QVERIFY(QTest::qWaitFor([&] { return s.device(2)->sampleCount() >= before + 20; }, 20000));
    s.stop(QMessageBox::No);

    QCOMPARE(s.page->analogRangeList.at(s.page->analogGraphList.indexOf(keys.at(0))), QStringLiteral("0:3000"));
    QCOMPARE(s.page->analogRangeList.at(s.page->analogGraphList.indexOf(keys.at(1))), QStringLiteral("-400:400"));
    QCOMPARE(s.cell(2, kTorqueRow, 5).data().toString(), QStringLiteral("-400"));
    QCOMPARE(s.cell(2, kTorqueRow, 6).data().toString(), QStringLiteral("400"));
    verifyGraphEnd(s, keys.at(0), 3, kSpeedRow);
    verifyGraphEnd(s, keys.at(1), 3, kTorqueRow);
    // The other unit's selection stays, drawn from its own unit.
    verifyGraphEnd(s, QStringLiteral("TCPIP:0:%1").arg(kCurrentRow), 1, kCurrentRow);
    for (int u = 0; u < kUnits; ++u)
        verifyLegend(s, u, u + 1);
    QString why;
    QVERIFY2(s.page->vxOscTreesAligned(&why), qPrintable(why));
}

void TstE2eScope::pausedRecordingOfHalfAMinute()
{
    // Waits go by the units' own keys (seconds since the recording started),
    // so the recording lasts its half minute however loaded the machine is.
    constexpr int kBound = 90000;
    Session &s = *m_session;
    // Each unit's speed and unit 0's lanes, unless an earlier test selected them.
    for (int u = 0; u < kUnits; ++u)
        if (!s.page->analogGraphList.contains(QStringLiteral("TCPIP:%1:%2").arg(u).arg(kSpeedRow)))
            s.page->vxUISlotTCPIPViewClicked(s.cell(u, kSpeedRow, 2));
    if (s.page->digitalGraphList.isEmpty())
        s.page->vxUISlotTCPIPViewClicked(s.cell(0, kLaneRows[0], 2));
    QVERIFY(s.page->mpDigitalPlot->graphCount() > 0);
    s.setInterval(50);
    const auto newestKey = [&s](int unit) {
        OscUnitDev *d = s.device(unit);
        return d && d->sampleCount() > 0 ? d->xaxis2Key(d->sampleCount() - 1) : -1.0;
    };
    const auto allPast = [&](double key) {
        for (int u = 0; u < kUnits; ++u)
            if (newestKey(u) < key)
                return false;
        return true;
    };
    s.page->vxUISlotRcrdBtnClicked();
    QVERIFY(!s.page->oscIdle);
    QTRY_VERIFY_WITH_TIMEOUT(allPast(12.0), kBound);

    s.page->vxUISlotPauseBtnClicked();
    QVERIFY(s.page->isPaused);
    QVector<int> atPause;
    for (int u = 0; u < kUnits; ++u)
        atPause << s.device(u)->sampleCount();
    const int drawnAtPause = s.page->mpAnalogPlot->graph(0)->dataCount();
    // While paused, the samples of every unit are handled but not drawn.
    const auto handledPast = [&](double key) {
        for (const OscLiveSeries &series : qAsConst(s.page->analogSeries))
            if (series.tail.size() == 0 || series.tail.key(series.tail.size() - 1) < key)
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allPast(20.0) && handledPast(s.device(0)->xaxis2Key(atPause.at(0)) + 5.0), kBound);
    QCOMPARE(s.page->mpAnalogPlot->graph(0)->dataCount(), drawnAtPause);

    // Resume: every graph from its unit's samples up to the newest handled,
    // those of the pause included.
    s.page->vxUISlotPauseBtnClicked();
    QVERIFY(!s.page->isPaused);
    QVector<int> newest;
    for (int u = 0; u < kUnits; ++u) {
        const int g = s.page->analogGraphList.indexOf(QStringLiteral("TCPIP:%1:%2").arg(u).arg(kSpeedRow));
        QVERIFY(g >= 0);
        const double key = (s.page->mpAnalogPlot->graph(g)->data()->constEnd() - 1)->key;
        int i = s.device(u)->sampleCount() - 1;
        while (i > 0 && s.device(u)->xaxis2Key(i) > key)
            --i;
        QVERIFY(i > atPause.at(u));
        newest << i;
    }
    verifyAnalogGraphs(s, newest);

    // Past the automatic save at 30 s: the working file holds rows of every unit.
    QTRY_VERIFY_WITH_TIMEOUT(allPast(32.0), kBound);
    RecordRows saved;
    QVERIFY(saved.read(OscilloscopeWidget::workingFilePath()));
    for (int u = 1; u <= kUnits; ++u)
        QVERIFY(!saved.rows[u].isEmpty());

    s.stop(QMessageBox::No);
    QVERIFY(s.page->oscIdle);
    s.setInterval(20);
    RecordRows file;
    QVERIFY(file.read(OscilloscopeWidget::workingFilePath()));
    QVector<int> last;
    for (int u = 0; u < kUnits; ++u) {
        verifyRows(file, s, u, u + 1);
        verifyLegend(s, u, u + 1);
        last << s.device(u)->sampleCount() - 1;
    }
    verifyAnalogGraphs(s, last);
    QCPGraph *lane = s.page->mpDigitalPlot->graph(0);
    QCOMPARE((lane->data()->constEnd() - 1)->key, s.device(0)->xaxis2Key(last.at(0)));
}

QTEST_MAIN(TstE2eScope)
#include "tst_e2e_scope.moc"
