#pragma once

#include "VxDialog.h"

#include <QFont>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class VXButton;

// The communication settings dialog (title "Settings"): continue despite a
// communication fault, number of retries and delay between messages. OK
// accepts a delay of 35 ms or more and keeps the values as the copy that
// Cancel puts back.
class CommSettings : public VxDialog
{
    Q_OBJECT
public:
    explicit CommSettings(QWidget *parent = nullptr);

    bool IsContinueOnFault() const;
    uint RetryCount() const;
    // The delay text as a number; 0 when it is none.
    uint MessageDelay() const;
    bool IsRetryEnabled() const;

    void SetContinueOnFault(bool on);
    void SetRetryEnabled(bool on);
    // Kept within 1 to 5 by the spin box.
    void SetRetryCount(int count);
    // Without the check of OK.
    void SetMessageDelayText(const QString &text);

    // Each copies the control into the saved copy and returns it.
    bool UpdateContinueOnFault();
    bool UpdateRetryEnabled();
    int UpdateRetryCount();
    QString UpdateMessageDelay();

signals:
    void vxUISigCommOkClicked();
    void vxUISigCommCancelClicked();

public slots:
    void vxUISlotOkBtnClicked();
    void vxUSlotICancelBtnReleased();
    void onLangTranslation(int language);

private:
    void retranslate();

    QFont m_font9;
    QFont m_font11;
    QFrame *m_panel = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_retryLabel = nullptr;
    QLabel *m_delayLabel = nullptr;
    QCheckBox *continueOnFaultBox = nullptr;
    QSpinBox *retryCountSpin = nullptr;
    QLineEdit *delayEdit = nullptr;
    QCheckBox *retryBox = nullptr;
    VXButton *m_okButton = nullptr;
    VXButton *m_cancelButton = nullptr;

    bool savedContinueOnFault = true;
    bool savedRetryEnabled = false;
    int savedRetryCount = 2;
    QString savedDelayText;
};
