/*
 * Exercises the replaceable hooks the application relies on: data folders derived from one base
 * directory, prompts posted from a worker thread and shown on the GUI thread, a swappable wall
 * clock with a separate monotonic clock, and nested log captures. Each test puts back the default
 * it changed, with an empty base directory or an empty source function, so later tests see the
 * real behaviour.
 */
#include "LogCapture.h"
#include "ScriptedPrompt.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QApplication>
#include <QThread>
#include <QtTest>

class TstSeams : public QObject
{
    Q_OBJECT
private slots:
    void dataFoldersFollowTheBase();
    void promptFromWorkerReachesUiThread();
    void clockCanBeReplaced();
    void logCapturesNest();
};

void TstSeams::dataFoldersFollowTheBase()
{
    // With no base set, every folder hangs off the executable's directory.
    QCOMPARE(VxDataPaths::configData(), QCoreApplication::applicationDirPath() + "/configData");
    VxDataPaths::setBaseDir("/tmp/velkor-x");
    QCOMPARE(VxDataPaths::csvFile(), QString("/tmp/velkor-x/csv_file"));
    QCOMPARE(VxDataPaths::logData(), QString("/tmp/velkor-x/LogData"));
    QCOMPARE(VxDataPaths::trigger(), QString("/tmp/velkor-x/TRIGGER"));
    // An empty base brings back the default, which is the executable's directory.
    VxDataPaths::setBaseDir(QString());
    QCOMPARE(VxDataPaths::baseDir(), QCoreApplication::applicationDirPath());
}

void TstSeams::promptFromWorkerReachesUiThread()
{
    QThread *shownIn = nullptr;
    // Records which thread ran message, then defers to the scripted prompt so the call is still
    // logged in calls().
    struct Recorder : ScriptedPrompt {
        QThread **where;
        explicit Recorder(QThread **w) : where(w) {}
        QMessageBox::StandardButton message(QWidget *p, QMessageBox::Icon i, const QString &t, const QString &x,
                                            QMessageBox::StandardButtons b, QMessageBox::StandardButton d) override
        {
            *where = QThread::currentThread();
            return ScriptedPrompt::message(p, i, t, x, b, d);
        }
    } recorder(&shownIn);

    // post runs off the GUI thread; the recorder is expected to run on the application thread,
    // which happens only once the event loop delivers it, so the count is polled after the worker
    // ends.
    QThread *worker = QThread::create([] {
        VxPrompt::post(QMessageBox::Critical, "Error", "from worker");
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE_WITH_TIMEOUT(recorder.calls().size(), 1, 5000);
    QCOMPARE(shownIn, QCoreApplication::instance()->thread());
    QCOMPARE(recorder.calls().first().title, QString("Error"));
    QCOMPARE(recorder.calls().first().text, QString("from worker"));
    QCOMPARE(recorder.calls().first().icon, int(QMessageBox::Critical));
}

void TstSeams::clockCanBeReplaced()
{
    const QDateTime fixed(QDate(2026, 1, 2), QTime(3, 4, 5));
    VxClock::setSource([fixed] { return fixed; });
    QCOMPARE(VxClock::now(), fixed);
    QCOMPARE(VxClock::nowMs(), fixed.toMSecsSinceEpoch());
    // An empty function restores the system clock; 5 s of slack allows for a slow run.
    VxClock::setSource({});
    QVERIFY(qAbs(VxClock::now().secsTo(QDateTime::currentDateTime())) < 5);

    // The monotonic reading is a seam of its own: setting the wall clock
    // back leaves it alone.
    const qint64 before = VxClock::monotonicMs();
    VxClock::setSource([fixed] { return fixed.addSecs(-3600); });
    QTest::qSleep(20);
    const qint64 after = VxClock::monotonicMs();
    VxClock::setSource({});
    QVERIFY(after - before >= 20);
    QVERIFY(after - before < 5000);
    // A fixed monotonic source is returned as is, independent of the wall-clock source.
    VxClock::setMonotonicSource([] { return qint64(42); });
    QCOMPARE(VxClock::monotonicMs(), qint64(42));
    VxClock::setMonotonicSource({});
    // After the reset, readings come from the real monotonic clock again, so they cannot fall
    // below the earlier one.
    QVERIFY(VxClock::monotonicMs() >= after);
}

void TstSeams::logCapturesNest()
{
    LogCapture outer;
    {
        // While inner lives it takes the messages, and outer receives nothing until inner is
        // destroyed.
        LogCapture inner;
        qWarning("inner");
        QCOMPARE(inner.warnings, QStringList{"inner"});
    }
    qWarning("outer");
    qDebug("after");
    QCOMPARE(outer.warnings, QStringList{"outer"});
    QCOMPARE(outer.debugs, QStringList{"after"});
}

QTEST_MAIN(TstSeams)
#include "tst_seams.moc"
