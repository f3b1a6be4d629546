#pragma once
// The alert list of the unit controller: the "Comm Log" and "Log History"
// lists of the Logs tab and the alarm log file of the run in "LogData".

#include "TabFontSet.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class TabWidget;

class alarms : public QWidget
{
    Q_OBJECT
public:
    alarms(TabWidget *owner, QWidget *parent = nullptr);
    ~alarms() override;

    // Stamps the record with the date and time, lists it and appends it to
    // the log file at once. A line that cannot be written is kept and goes
    // out, in order, with the next line that can.
    void AddAlarm(const QString &record);

    QListWidget *currentListWidget() const { return currentList; }
    QListWidget *historyListWidget() const { return historyList; }
    QString logFilePath() const;
    // Lines not yet in the log file.
    int pendingLineCount() const { return pendingLines.size(); }

public slots:
    void onTabChange(int index);
    void vxUISlotFaultLogBtnClicked();
    void vxUISlotFaultHisBtnClicked();

private:
    void addHeaderRow(QListWidget *list);
    void addRecordRow(const QString &line);
    void AppendToHistory(const QStringList &lines);
    // Appends the pending lines to the log file; false leaves them pending.
    bool WriteSessionLog();
    static QString logFolder();

    int currAlarmCount = 0;
    unsigned int logAlarmCount = 0;
    bool headerAdded = false;
    QListWidget *historyList = nullptr;
    QListWidget *currentList = nullptr;
    TabWidget *owner = nullptr;
    // The lines shown in or bound for the history list (at most 250).
    QStringList logLines;
    QStringList pendingLines;
    QString lastAlarmTime;
    QString logFileName;
    TabFontSet fontSet;
};
