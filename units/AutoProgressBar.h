#pragma once
// "Load from drive" for several units at once: one progress row per load
// worker under its interface's heading, with the pass's counters.

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TabWidget;
class VXButton;
class importfileThread;

// One unit's row: its caption, progress and own cancel button.
class ProgWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ProgWidget(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    QProgressBar *progressBar() const { return m_bar; }
    QPushButton *cancelButton() const { return m_cancel; }
    // Percentage of value within [low, high], 0 for an empty or inverted span.
    static int percentOf(qint64 value, qint64 low, qint64 high);

signals:
    void cancelClicked();

public slots:
    void setVal(int value);
    void setBarRange(int low, int high);

private:
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_caption;
    int m_low = 0;
    int m_high = 0;
};

class AutoProgressBar : public QDialog
{
    Q_OBJECT
public:
    AutoProgressBar(TabWidget *owner, QWidget *parent = nullptr);
    ~AutoProgressBar() override;

    // Adds a row for the worker under interface ("RS232", "RS485" or
    // "TCPIP"), wires it and starts the worker; other texts add nothing.
    void addUnit(const QString &interface, importfileThread *worker, const QString &caption);

    int inProgressCount() const { return m_inProgress; }
    int doneCount() const { return m_done; }
    bool passRunning() const { return m_inProgress > 0; }
    QList<ProgWidget *> rows(int interface) const;

    QLabel *label_nod = nullptr;
    QLabel *label_ip = nullptr;
    QLabel *label_done = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_6 = nullptr;
    VXButton *cancelButton = nullptr;

public slots:
    // Counts one row as ended; the last one of the pass renames the units
    // through the owner and closes the window.
    void checkEmpty();
    // Escape and the title bar: every row of the pass is cancelled and the
    // window stays until the last worker has ended.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Strip
    {
        QVBoxLayout *rows = nullptr;
        QScrollArea *scroll = nullptr;
        QWidget *contents = nullptr;
    };
    QWidget *makeStrip(Strip &strip);
    void rowEnded(ProgWidget *row);
    void showCounters(bool withDeviceCount);
    void retranslate();

    Strip m_strips[3];
    QPointer<TabWidget> m_owner;
    // Rows of the current pass whose worker has not ended yet.
    QList<ProgWidget *> m_running;
    int m_inProgress = 0;
    int m_done = 0;
};
