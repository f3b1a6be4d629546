#pragma once

// The "Level Trigger" dialog: one unit and one watched signal with its edge
// and level, the times kept around the trigger and the capture choice.

#include "TriggerDialog.h"

class LevelTrigger : public TriggerDialog
{
    Q_OBJECT
public:
    explicit LevelTrigger(QWidget *parent = nullptr);

    QComboBox *signalCombo = nullptr;
    QComboBox *triggerTypeCombo = nullptr;
    QLineEdit *highValueEdit = nullptr;
    QLineEdit *lowValueEdit = nullptr;

public slots:
    // The Close button: the same confirmation as Confirm.
    void vxUISlotOkClicked();
    void vxUISlotTriggerTypeSelected();
    void vxUISlotTriggerSignalType(int position);

protected:
    QStringList commentLines(const TriggerValue &v) const override;
};
