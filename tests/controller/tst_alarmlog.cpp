// The alert list and the alarm log of the unit controller: every record is in
// the file as soon as it is listed, none is lost while the folder is missing,
// none is written twice, and the lists keep their windows.

#include "ControllerTestUtil.h"
#include "TabWidgetForm.h"
#include "alarms.h"

#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

using namespace ControllerTest;

// Each slot builds its own Fixture, so every case starts on an empty temporary data folder whose
// log file name follows from the fixed start time.
class TstAlarmLog : public QObject
{
    Q_OBJECT
private slots:
    void everyRecordIsInTheFileAtOnce();
    void listWindows_data();
    void listWindows();
    void missingFolderLosesNothing();
    void logTabsSwitchLists();
};

namespace {
// Only the trailing "record n" changes with n, so the tests can find a record by its ending and
// check the order of records.
QString record(int n) { return QStringLiteral("7\tVKC 3V4.01\tLink Information\t1\trecord %1").arg(n); }
}

void TstAlarmLog::everyRecordIsInTheFileAtOnce()
{
    Fixture f;
    alarms *log = f.controller->moAlarms;
    QVERIFY(QFile::exists(f.logPath()));
    QCOMPARE(fileLines(f.logPath()).size(), 0);
    // The file is read again after every AddAlarm, so a record held back until a later call or
    // until shutdown fails at that n. The expected line is the fixed clock's default text, a tab
    // and three spaces, then the record.
    for (int n = 1; n <= 300; ++n) {
        log->AddAlarm(record(n));
        const QStringList lines = fileLines(f.logPath());
        QCOMPARE(lines.size(), n);
        QCOMPARE(lines.last(), startTime().toString() + QStringLiteral("\t   ") + record(n));
    }
    // Destroying the controller must neither add nor drop lines: 300 before, 300 after, in the
    // order they were added.
    f.controller.reset();
    const QStringList lines = fileLines(f.logPath());
    QCOMPARE(lines.size(), 300);
    for (int n = 1; n <= 300; ++n)
        QVERIFY2(lines.at(n - 1).endsWith(QStringLiteral("record %1").arg(n)), qPrintable(lines.at(n - 1)));
}

// Row counts leave out the header row. The table reads: the current list takes records 1 to 100,
// and the 101st starts it afresh. History shows 1 to 101 at that point and 1 to 201 at the next
// restart. The 251st record empties it, and at 301 it holds 252 to 301, which is 50 rows.
void TstAlarmLog::listWindows_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("firstCurrent");   // first record row of the current list
    QTest::addColumn<int>("currentRows");    // record rows
    QTest::addColumn<int>("historyRows");
    QTest::addColumn<int>("firstHistory");
    QTest::newRow("first record") << 1 << 1 << 1 << 0 << 0;
    QTest::newRow("100 stay") << 100 << 1 << 100 << 0 << 0;
    QTest::newRow("101st restarts") << 101 << 101 << 1 << 101 << 1;
    QTest::newRow("201st restarts again") << 201 << 201 << 1 << 201 << 1;
    QTest::newRow("251st empties history") << 251 << 201 << 51 << 0 << 0;
    QTest::newRow("301st starts history at 252") << 301 << 301 << 1 << 50 << 252;
}

void TstAlarmLog::listWindows()
{
    QFETCH(int, records);
    QFETCH(int, firstCurrent);
    QFETCH(int, currentRows);
    QFETCH(int, historyRows);
    QFETCH(int, firstHistory);
    Fixture f;
    alarms *log = f.controller->moAlarms;
    for (int n = 1; n <= records; ++n)
        log->AddAlarm(record(n));
    QListWidget *current = log->currentListWidget();
    QListWidget *history = log->historyListWidget();
    // Row 0 of both lists is the blue "Date and Time" header, so record rows start at index 1.
    QVERIFY(current->item(0)->text().startsWith(QStringLiteral("Date and Time")));
    QCOMPARE(current->item(0)->foreground().color(), QColor(0, 0, 255));
    QCOMPARE(current->count() - 1, currentRows);
    QVERIFY(current->item(1)->text().endsWith(QStringLiteral("record %1").arg(firstCurrent)));
    QVERIFY(history->item(0)->text().startsWith(QStringLiteral("Date and Time")));
    QCOMPARE(history->count() - 1, historyRows);
    if (historyRows)
        QVERIFY(history->item(1)->text().endsWith(QStringLiteral("record %1").arg(firstHistory)));
}

void TstAlarmLog::missingFolderLosesNothing()
{
    Fixture f;
    alarms *log = f.controller->moAlarms;
    log->AddAlarm(record(1));
    // A plain file where the folder was: neither the folder nor the log can be made.
    const QString folder = f.dir.path() + QStringLiteral("/LogData");
    // Moving the folder aside keeps record 1's file for the final check.
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (int n = 2; n <= 6; ++n)
        log->AddAlarm(record(n));
    // Records 2 to 6 could not be written, so all five wait in memory.
    QCOMPARE(log->pendingLineCount(), 5);
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
    // Once the folder is back, the next record writes the five waiting lines before itself, so the
    // file ends with 1 to 7 in order.
    log->AddAlarm(record(7));
    QCOMPARE(log->pendingLineCount(), 0);
    f.controller.reset();
    const QStringList lines = fileLines(f.logPath());
    QCOMPARE(lines.size(), 7);
    for (int n = 1; n <= 7; ++n)
        QVERIFY(lines.at(n - 1).endsWith(QStringLiteral("record %1").arg(n)));
}

// Tab 0 of the log tabs shows the current list and tab 1 the history list. Switching hides the
// other one.
void TstAlarmLog::logTabsSwitchLists()
{
    Fixture f;
    QTabWidget *tabs = f.controller->form()->ltabWidget;
    alarms *log = f.controller->moAlarms;
    QCOMPARE(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(1);
    QVERIFY(!log->historyListWidget()->isHidden());
    QVERIFY(log->currentListWidget()->isHidden());
    tabs->setCurrentIndex(0);
    QVERIFY(log->historyListWidget()->isHidden());
    QVERIFY(!log->currentListWidget()->isHidden());
}

QTEST_MAIN(TstAlarmLog)
#include "tst_alarmlog.moc"
