#pragma once

// The "Conditional Trigger" dialog: one unit, two watched signals (Group A
// and Group B) joined by AND or OR, the times kept around the trigger and
// the capture choice.

#include "TriggerDialog.h"

class ConditionalTrigger : public TriggerDialog
{
    Q_OBJECT
public:
    explicit ConditionalTrigger(QWidget *parent = nullptr);

    QLabel *conditionLabel = nullptr;
    QComboBox *conditionCombo = nullptr;
    QGroupBox *groupABox = nullptr;
    QGroupBox *groupBBox = nullptr;
    QComboBox *signalComboA = nullptr;
    QComboBox *signalComboB = nullptr;
    QComboBox *triggerTypeComboA = nullptr;
    QComboBox *triggerTypeComboB = nullptr;
    QLineEdit *highValueEditA = nullptr;
    QLineEdit *lowValueEditA = nullptr;
    QLineEdit *highValueEditB = nullptr;
    QLineEdit *lowValueEditB = nullptr;

public slots:
    // The Close button: the same confirmation as Confirm.
    void vxUISlotCloseClicked();
    void vxUISlotTriggerTypeAClicked();
    void vxUISlotTriggerTypeBClicked();
    void vxUISlotATriggerSignalType(int position);
    void vxUISlotBTriggerSignalType(int position);

protected:
    QStringList commentLines(const TriggerValue &v) const override;
    void readOwn(TriggerValue &v) const override;
};
