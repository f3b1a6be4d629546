// The level trigger dialog's layout, its signal slots and comment lines.
#include "LevelTrigger.h"

#include "VXButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LevelTrigger::LevelTrigger(QWidget *parent)
    : TriggerDialog(1, QSize(400, 500), QSize(400, 570), parent)
{
    setFont(groupFont);
    keep(titleLabel, QT_TRANSLATE_NOOP("LevelTrigger", "Level Trigger"));
    keep(this, QT_TRANSLATE_NOOP("LevelTrigger", "Level Trigger"));

    unitSelectionGroup = groupBox(QT_TRANSLATE_NOOP("LevelTrigger", "Unit Selection"));
    auto *rows = new QVBoxLayout(unitSelectionGroup);
    rows->setContentsMargins(10, 10, 10, 10);
    buildModeAndUnit();
    // Mode and unit each take one row with a 100-pixel label; unlike ConditionalTrigger, no
    // stretch is added after the control.
    for (auto pair : {std::make_pair(modeLabel, modeCombo), std::make_pair(unitLabel, unitCombo)}) {
        pair.first->setFixedWidth(100);
        auto *r = new QHBoxLayout;
        r->addWidget(pair.first);
        r->addWidget(pair.second);
        rows->addLayout(r);
    }
    // The single signal group is built inside unitSelectionGroup and added to the same rows
    // layout, so its fields sit below mode and unit instead of in a box of their own.
    const Group g = makeGroup(unitSelectionGroup, 149, QSize(20, 16));
    layoutGroup(g, rows, 100);
    addGroup(g);
    signalCombo = g.signal;
    triggerTypeCombo = g.type;
    highValueEdit = g.high;
    lowValueEdit = g.low;

    buildCaptureTime(55);
    buildCaptureGroup(QT_TRANSLATE_NOOP("LevelTrigger", "Number Of Samples"), 45);

    auto *main = new QVBoxLayout(this);
    main->addWidget(titleLabel);
    main->addWidget(unitSelectionGroup);
    main->addWidget(captureTimeGroup);
    main->addWidget(captureGroup);
    main->addLayout(buttonRow());

    finishSetup();
    // Close is wired to vxUISlotOkClicked, which runs the Confirm path.
    connect(closeButton, &QPushButton::clicked, this, &LevelTrigger::vxUISlotOkClicked);
    connect(triggerTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LevelTrigger::vxUISlotTriggerTypeSelected);
    connect(signalCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LevelTrigger::vxUISlotTriggerSignalType);
}

void LevelTrigger::vxUISlotOkClicked()
{
    vxUISlotConfirmBtnClicked();
}

// Re-applies the field state with the current signal index whenever the trigger type changes.
void LevelTrigger::vxUISlotTriggerTypeSelected()
{
    applyFieldState(groups().at(0), signalCombo->currentIndex());
}

void LevelTrigger::vxUISlotTriggerSignalType(int position)
{
    applyFieldState(groups().at(0), position);
}

QStringList LevelTrigger::commentLines(const TriggerValue &v) const
{
    QStringList lines;
    // The title comes from tx on the fixed source text rather than from titleLabel.
    lines << tx(QT_TRANSLATE_NOOP("LevelTrigger", "Level Trigger"));
    lines << modeLabel->text() + QLatin1Char(':') + v.modeText;
    lines << unitLabel->text() + QLatin1Char(':') + v.unitText;
    // The group lines get ":" as their third argument, where ConditionalTrigger passes an empty
    // string.
    lines << groupLines(groups().at(0), v.a, QStringLiteral(":"));
    lines << captureLines(v);
    return lines;
}
