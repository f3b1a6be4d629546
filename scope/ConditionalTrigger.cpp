// The conditional trigger dialog's layout, its group slots and comment lines.
#include "ConditionalTrigger.h"

#include "VXButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The widgets are built in the order the main layout stacks them: title, unit selection, the two
// groups side by side, capture time, capture group and the button row. finishSetup runs once all
// of them are laid out, and the slot connections are made only after it.
ConditionalTrigger::ConditionalTrigger(QWidget *parent)
    : TriggerDialog(2, QSize(550, 520), QSize(550, 620), parent)
{
    keep(titleLabel, QT_TRANSLATE_NOOP("ConditionalTrigger", "Conditional Trigger"));
    keep(this, QT_TRANSLATE_NOOP("ConditionalTrigger", "Conditional Trigger"));

    unitSelectionGroup = groupBox(QT_TRANSLATE_NOOP("ConditionalTrigger", "Unit Selection"));
    auto *rows = new QVBoxLayout(unitSelectionGroup);
    // Must come before the two width calls below, which dereference modeCombo and unitCombo.
    buildModeAndUnit();
    modeCombo->setFixedWidth(70);
    unitCombo->setFixedWidth(140);
    conditionLabel = textLabel(QT_TRANSLATE_NOOP("ConditionalTrigger", "Condition"));
    conditionCombo = new QComboBox;
    conditionCombo->setFont(labelFont);
    // Index 0 is AND and index 1 is OR; readOwn stores both the index and the text.
    conditionCombo->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    conditionCombo->setFixedWidth(60);
    // Each pair becomes one row: the label fixed at 100 pixels, then its control, then a stretch
    // that keeps both at the left edge.
    for (auto pair : {std::make_pair(modeLabel, modeCombo), std::make_pair(unitLabel, unitCombo),
                      std::make_pair(conditionLabel, conditionCombo)}) {
        pair.first->setFixedWidth(100);
        auto *r = new QHBoxLayout;
        r->addWidget(pair.first);
        r->addWidget(pair.second);
        r->addStretch(1);
        rows->addLayout(r);
    }

    groupABox = groupBox(QT_TRANSLATE_NOOP("ConditionalTrigger", "Group A"));
    groupBBox = groupBox(QT_TRANSLATE_NOOP("ConditionalTrigger", "Group B"));
    auto *groupRow = new QHBoxLayout;
    // Each box gets its own vertical layout with 15-pixel margins. Its Group is built, laid out
    // and registered, and the box joins the shared horizontal row, so Group A sits to the left of
    // Group B.
    for (QGroupBox *box : {groupABox, groupBBox}) {
        auto *groupRows = new QVBoxLayout(box);
        groupRows->setContentsMargins(15, 15, 15, 15);
        const Group g = makeGroup(box, 95, QSize(10, 16));
        layoutGroup(g, groupRows, 90);
        addGroup(g);
        groupRow->addWidget(box);
    }
    // Index 0 stands for Group A and index 1 for Group B here, in the slots and in commentLines.
    const Group &a = groups().at(0);
    const Group &b = groups().at(1);
    // Group B's label carries two blanks until the first retranslation.
    b.signalLabel->setText(QStringLiteral("Signal Name  "));
    signalComboA = a.signal;
    signalComboB = b.signal;
    triggerTypeComboA = a.type;
    triggerTypeComboB = b.type;
    highValueEditA = a.high;
    lowValueEditA = a.low;
    highValueEditB = b.high;
    lowValueEditB = b.low;

    buildCaptureTime(55);
    buildCaptureGroup(QT_TRANSLATE_NOOP("ConditionalTrigger", "Number Of Sample"), 55);

    auto *main = new QVBoxLayout(this);
    main->addWidget(titleLabel);
    main->addWidget(unitSelectionGroup);
    main->addLayout(groupRow);
    main->addWidget(captureTimeGroup);
    main->addWidget(captureGroup);
    main->addLayout(buttonRow());

    finishSetup();
    using C = ConditionalTrigger;
    connect(closeButton, &QPushButton::clicked, this, &C::vxUISlotCloseClicked);
    // A type change re-applies the field state with the group's current signal index, while a
    // signal change passes its new index directly; both end in applyFieldState for the same group.
    connect(triggerTypeComboA, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &C::vxUISlotTriggerTypeAClicked);
    connect(triggerTypeComboB, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &C::vxUISlotTriggerTypeBClicked);
    connect(signalComboA, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &C::vxUISlotATriggerSignalType);
    connect(signalComboB, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &C::vxUISlotBTriggerSignalType);
}

void ConditionalTrigger::vxUISlotCloseClicked()
{
    vxUISlotConfirmBtnClicked();
}

void ConditionalTrigger::vxUISlotTriggerTypeAClicked()
{
    applyFieldState(groups().at(0), signalComboA->currentIndex());
}

void ConditionalTrigger::vxUISlotTriggerTypeBClicked()
{
    applyFieldState(groups().at(1), signalComboB->currentIndex());
}

void ConditionalTrigger::vxUISlotATriggerSignalType(int position)
{
    applyFieldState(groups().at(0), position);
}

void ConditionalTrigger::vxUISlotBTriggerSignalType(int position)
{
    applyFieldState(groups().at(1), position);
}

void ConditionalTrigger::readOwn(TriggerValue &v) const
{
    v.condition = conditionCombo->currentIndex();
    v.conditionText = conditionCombo->currentText();
}

QStringList ConditionalTrigger::commentLines(const TriggerValue &v) const
{
    QStringList lines;
    // The title is read from titleLabel at call time, so it follows whatever text the label holds
    // then.
    lines << titleLabel->text();
    // Each setting becomes "label:value" with no space, for example "Condition:OR".
    lines << modeLabel->text() + QLatin1Char(':') + v.modeText;
    lines << unitLabel->text() + QLatin1Char(':') + v.unitText;
    lines << conditionLabel->text() + QLatin1Char(':') + v.conditionText;
    lines << groupABox->title();
    // Groups get an empty third argument here, where LevelTrigger passes ":".
    lines << groupLines(groups().at(0), v.a, QString());
    lines << groupBBox->title();
    lines << groupLines(groups().at(1), v.b, QString());
    lines << captureLines(v);
    return lines;
}
