#pragma once

// The "Trigger" dialog: level, conditional or no trigger for the next
// recording, owning the level and conditional dialogs.

#include "VxDialog.h"

#include <QFont>

class ConditionalTrigger;
class LevelTrigger;
class QLabel;
class QRadioButton;
class VXButton;

class TriggerSettings : public VxDialog
{
    Q_OBJECT
public:
    explicit TriggerSettings(QWidget *parent = nullptr);
    ~TriggerSettings() override;

    QFont optionFont;
    QFont titleFont;
    QLabel *titleLabel = nullptr;
    QRadioButton *levelTriggerRadio = nullptr;
    QRadioButton *conditionalTriggerRadio = nullptr;
    QRadioButton *noTriggerRadio = nullptr;
    VXButton *cancelButton = nullptr;
    VXButton *applyButton = nullptr;
    // 0 no trigger, 1 level, 2 conditional. 1 and 2 are only taken once
    // their dialog has been confirmed.
    int triggerMode = 0;
    LevelTrigger *levelTrigger = nullptr;
    ConditionalTrigger *conditionalTrigger = nullptr;

signals:
    void vxUISigFillSignalInfo();
    void vxUISigNoTrigger(int status);

public slots:
    void vxUISlotLevelTriggerClicked();
    void vxUISlotConditionalTriggerClicked();
    void vxUISlotNoTriggerClicked();
    void vxUISlotApplyBtnClicked();
    void vxUISlotTriggerSettingsCancelBtnClicked();
    void onLangTranslation(int language);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Fills and runs the dialog of mode; a dialog never confirmed leaves the
    // previous option and mode.
    void runDetailDialog(int mode, QRadioButton *option);
    QRadioButton *optionOf(int mode) const;
    void setTexts();
};
