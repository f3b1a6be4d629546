// The multi-unit load window on its own: a row's percentage over its range,
// and the counters of a pass whose workers end with or without their close.
#include "AutoProgressBar.h"
#include "importfileThread.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A worker that ends at once: the load job without a master ends with its
// close; an unknown job ends without one.
importfileThread *quickWorker(bool withClose)
{
    return new importfileThread(nullptr, 1, static_cast<ControlModule *>(nullptr),
                                withClose ? int(ImportLoadFromDrive) : 99, 0, false);
}

} // namespace

class TstAutoProgress : public QObject
{
    Q_OBJECT
private slots:
    void percentage_data();
    void percentage();
    void passCountsEachRowOnce();
    void unknownInterfaceAddsNothing();
};

void TstAutoProgress::percentage_data()
{
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("(0,99) at 45") << true << 0 << 99 << 45 << "COM3:S1 (1)" << "COM3:S1 (1)  : 45%";
    QTest::newRow("(0,99) at 99") << true << 0 << 99 << 99 << "c" << "c  : 100%";
    QTest::newRow("(0,99) at 50, truncated") << true << 0 << 99 << 50 << "c" << "c  : 50%";
    QTest::newRow("(0,0) at 0") << true << 0 << 0 << 0 << "c" << "c  : 0%";
    QTest::newRow("(0,0) at 1") << true << 0 << 0 << 1 << "c" << "c  : 100%";
    QTest::newRow("no range yet") << false << 0 << 0 << 7 << "c" << "c  : 0%";
    QTest::newRow("equal ends, not 0") << true << 5 << 5 << 5 << "c" << "c  : 0%";
    QTest::newRow("inverted range") << true << 10 << 2 << 5 << "c" << "c  : 0%";
    QTest::newRow("large, half") << true << 0 << 2000000000 << 1000000000 << "c" << "c  : 50%";
    QTest::newRow("large, full") << true << 0 << 2000000000 << 2000000000 << "c" << "c  : 100%";
    QTest::newRow("empty caption") << true << 0 << 9 << 9 << "" << "  : 100%";
}

void TstAutoProgress::percentage()
{
    QFETCH(bool, ranged);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, value);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    ProgWidget row(caption);
    if (ranged)
        row.setBarRange(low, high);
    row.setVal(value);
    QCOMPARE(row.progressBar()->format(), text);
}

void TstAutoProgress::passCountsEachRowOnce()
{
    QList<importfileThread *> workers{quickWorker(true), quickWorker(false), quickWorker(true), quickWorker(false)};
    AutoProgressBar window(nullptr);
    QSignalSpy ended(&window, &QDialog::accepted);
    window.show();
    // Rows whose workers end with their close and rows whose workers end without.
    window.addUnit("RS232", workers.at(0), "a");
    window.addUnit("RS485", workers.at(1), "b");
    window.addUnit("TCPIP", workers.at(2), "c");
    QCOMPARE(window.label_nod->text(), QString("No. of devices: 3"));
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.inProgressCount(), 0);
    QCOMPARE(window.doneCount(), 0);
    QCOMPARE(window.label_done->text(), QString("Done: 3"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(window.rows(i).first()->isHidden());

    // A later pass counts only its own rows, appended below the old ones.
    window.show();
    window.addUnit("RS232", workers.at(3), "d");
    QCOMPARE(window.label_nod->text(), QString("No. of devices: 1"));
    QCOMPARE(window.rows(0).size(), 2);
    QCOMPARE(window.rows(0).last()->caption(), QString("d"));
    QTRY_COMPARE(ended.count(), 2);
    QCOMPARE(window.label_done->text(), QString("Done: 1"));
    QTest::qWait(50);
    QCOMPARE(ended.count(), 2);
    for (importfileThread *w : workers)
        QVERIFY(w->wait(5000));
    qDeleteAll(workers);
}

void TstAutoProgress::unknownInterfaceAddsNothing()
{
    AutoProgressBar window(nullptr);
    importfileThread *worker = quickWorker(true);
    window.addUnit("TCP/IP", worker, "x");
    QCOMPARE(window.inProgressCount(), 0);
    QVERIFY(window.rows(2).isEmpty());
    QVERIFY(!worker->isRunning());
    QCOMPARE(window.windowTitle(), QString("Load from drive"));
    delete worker;
}

QTEST_MAIN(TstAutoProgress)
#include "tst_autoprogress.moc"
