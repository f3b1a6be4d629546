#pragma once
// The scan prompt (scanDialog) and the scan progress dialog (scanning) of the
// automatic scan.

#include "VxDialog.h"

class QLabel;
class QProgressBar;
class VXButton;

// "Scan Devices": asks whether to scan; Continue leads to the scan settings.
class scanDialog : public VxDialog
{
    Q_OBJECT
public:
    explicit scanDialog(QWidget *parent = nullptr);

signals:
    void continueScanClicked();

public slots:
    void onContinueClicked();
    void onLangTranslation(int language);

private:
    void retranslate();

    QLabel *m_title = nullptr;
    QLabel *m_question = nullptr;
    VXButton *m_continueButton = nullptr;
    VXButton *m_cancelButton = nullptr;
};

// "Scan Progress": on screen while a scan runs. The controller opens a scan
// with startScan(), reports with showProgress() and ends it with endScan();
// between the two, Cancel, Return, Enter and every other close only request
// the stop (once per scan) and keep the dialog, so its modal run lasts until
// the scan has ended.
class scanning : public VxDialog
{
    Q_OBJECT
public:
    explicit scanning(QWidget *parent = nullptr);

    // Enables Cancel and shows the count line and a bar from 0 to total, or
    // "No units connected" and a full bar when there is nothing to probe.
    void startScan(int total);
    void showProgress(int probed, int found);
    // The controller's end-of-scan close; the only close that ends a scan.
    void endScan();
    bool isScanRunning() const { return m_running; }

    QLabel *devicesFoundLabel = nullptr;
    QProgressBar *scanProgressBar = nullptr;
    VXButton *cancelButton = nullptr;

signals:
    void vxUISigCancelAutoScanClicked();

public slots:
    void vxUISlotCancelReleased();
    void onLangTranslation(int language);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void requestStop();
    void retranslate();

    QLabel *m_title = nullptr;
    QLabel *m_note = nullptr;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_ending = false;
};
