// The alert list: current and history lists on the Logs tab and the run's
// alarm log, written line by line as records arrive.

#include "alarms.h"

#include "TabWidget.h"
#include "TabWidgetForm.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QTextStream>

namespace {
const char *const kListStyle = "background-color:white;border-style:outset;border:0px;border-color:white";
// Records the current list holds before it rolls over into the history list; kHistoryLimit caps
// logLines.
constexpr int kCurrentListLimit = 100;
constexpr unsigned kHistoryLimit = 250;
} // namespace

alarms::alarms(TabWidget *owner, QWidget *parent)
    : QWidget(parent)
    , owner(owner)
{
    // Created without parents; the layouts below move them into the form's pages.
    historyList = new QListWidget;
    currentList = new QListWidget;
    historyList->setStyleSheet(QLatin1String(kListStyle));
    currentList->setStyleSheet(QLatin1String(kListStyle));
    currentList->setVisible(true);
    historyList->setVisible(false);

    Ui_TabWidget *form = owner->form();
    // Starts on the first Logs tab, matching the visible current list.
    form->ltabWidget->setCurrentIndex(0);
    auto *currentBox = new QHBoxLayout(form->widget_CFL);
    currentBox->addWidget(currentList);
    auto *historyBox = new QHBoxLayout(form->widget_FH);
    historyBox->addWidget(historyList);

    QDir().mkpath(logFolder());
    // One file per alarms object, named from the clock at construction.
    logFileName = QStringLiteral("logData_") + VxClock::now().toString(QStringLiteral("Mdyyy_hhmmss"))
                  + QStringLiteral(".log");
    // A run without records still leaves its (empty) log file.
    QFile file(logFilePath());
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.close();
    connect(form->ltabWidget, &QTabWidget::currentChanged, this, &alarms::onTabChange);
}

alarms::~alarms()
{
    // A last attempt to write lines still pending after failed writes.
    WriteSessionLog();
    // The current list belongs to its page in the form; the history list is ours
    // until a layout reparents it, so delete it either way.
    delete historyList;
}

QString alarms::logFolder()
{
    return QDir::toNativeSeparators(VxDataPaths::logData());
}

QString alarms::logFilePath() const
{
    return QDir::toNativeSeparators(logFolder() + QLatin1Char('/') + logFileName);
}

void alarms::addHeaderRow(QListWidget *list)
{
    // Tabs and spaces line the columns up with record lines, which begin with the time and "\t
    // ".
    const QString text = tr("Date and Time") + QStringLiteral("\t   ") + tr("Unit ID") + QLatin1Char('\t')
                         + tr("Unit Name") + QStringLiteral("\t\t") + tr("Description");
    auto *item = new QListWidgetItem(text, list);
    item->setForeground(QColor(0, 0, 255));
    item->setFont(fontSet.font9);
}

void alarms::addRecordRow(const QString &line)
{
    auto *item = new QListWidgetItem(line, currentList);
    item->setFont(fontSet.font9);
}

// Example: the 101st record raises currAlarmCount to 101, so logLines moves to the history list,
// the current list is cleared and refilled with the header and this record, and the count restarts
// at 1. Past 250 records the history list and logLines restart with just a header, and the current
// list is left as it is.
void alarms::AddAlarm(const QString &record)
{
    ++currAlarmCount;
    ++logAlarmCount;
    // The header goes into both lists with the first record only.
    if (!headerAdded) {
        headerAdded = true;
        addHeaderRow(currentList);
        addHeaderRow(historyList);
    }
    lastAlarmTime = VxClock::now().toString();
    const QString line = lastAlarmTime + QStringLiteral("\t   ") + record;
    logLines << line;
    pendingLines << line;
    addRecordRow(line);
    // Written before any roll-over, so a failed write only leaves the line pending.
    WriteSessionLog();

    if (currAlarmCount > kCurrentListLimit) {
        AppendToHistory(logLines);
        currAlarmCount = 1;
        currentList->clear();
        addHeaderRow(currentList);
        addRecordRow(line);
    }
    if (logAlarmCount > kHistoryLimit) {
        logAlarmCount = 0;
        historyList->clear();
        logLines.clear();
        addHeaderRow(historyList);
    }
}

void alarms::AppendToHistory(const QStringList &lines)
{
    const int shown = qMax(0, historyList->count() - 1);
    for (int i = shown; i < lines.size(); ++i)
        new QListWidgetItem(lines.at(i), historyList);
}

bool alarms::WriteSessionLog()
{
    // With nothing pending, the file is not touched.
    if (pendingLines.isEmpty())
        return true;
    if (!QDir().mkpath(logFolder()))
        return false;
    QFile file(logFilePath());
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        qDebug() << "alarm log not writable:" << file.fileName() << "keeping" << pendingLines.size() << "lines";
        return false;
    }
    QTextStream out(&file);
    for (const QString &l : qAsConst(pendingLines))
        out << l << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush()) {
        // What reached the file may be cut; the next attempt appends whole lines.
        return false;
    }
    file.close();
    // Cleared only after the whole batch has been written and flushed.
    pendingLines.clear();
    return true;
}

// Tab 0 shows the current list, tab 1 the history; any other index changes nothing.
void alarms::onTabChange(int index)
{
    if (index == 0)
        vxUISlotFaultLogBtnClicked();
    else if (index == 1)
        vxUISlotFaultHisBtnClicked();
}

void alarms::vxUISlotFaultLogBtnClicked()
{
    historyList->setVisible(false);
    currentList->setVisible(true);
}

void alarms::vxUISlotFaultHisBtnClicked()
{
    historyList->setVisible(true);
    currentList->setVisible(false);
}
