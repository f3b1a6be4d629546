// The trigger options dialog: the three options, the detail dialogs it owns
// and runs, Apply and Cancel.
#include "TriggerSettings.h"

#include "ConditionalTrigger.h"
#include "LevelTrigger.h"
#include "VXButton.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the title, the three options and the Apply and Cancel row, starts on No Trigger with mode
// 0, creates both detail dialogs as children of this one and wires the slots; setTexts runs last
// because it needs every widget built.
TriggerSettings::TriggerSettings(QWidget *parent)
    : VxDialog(parent)
    , optionFont(QStringLiteral("Arial"), 9)
    , titleFont(QStringLiteral("Arial"), 9, 75)
{
    titleLabel = new QLabel;
    titleLabel->setFont(titleFont);
    titleLabel->setStyleSheet(
        QStringLiteral("background-color:transparent;color:#367bb9;border-color:none; border-width:0px"));
    auto *options = new QWidget;
    options->setStyleSheet(QStringLiteral("border-width:0px;border-color:none"));
    auto *optionRows = new QVBoxLayout(options);
    levelTriggerRadio = new QRadioButton(options);
    conditionalTriggerRadio = new QRadioButton(options);
    noTriggerRadio = new QRadioButton(options);
    // Space after each option: 5 after Level, 5 after Conditional and 10 after No Trigger, which
    // sets the options apart from the buttons below.
    const int gaps[3] = {5, 5, 10};
    int i = 0;
    for (QRadioButton *r : {levelTriggerRadio, conditionalTriggerRadio, noTriggerRadio}) {
        r->setFont(optionFont);
        r->setStyleSheet(QStringLiteral("color:#636363;border-width:0px;border-color:none"));
        optionRows->addWidget(r);
        optionRows->addSpacing(gaps[i++]);
    }
    noTriggerRadio->setChecked(true);
    applyButton = new VXButton(QStringLiteral("Small Apply"), this);
    cancelButton = new VXButton(QStringLiteral("Small Cancel"), this);
    applyButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    main->addWidget(titleLabel);
    main->addWidget(options);
    main->addLayout(buttons);

    setFixedSize(240, 180);
    setStyleSheet(QStringLiteral("border-style: solid;border-width:2px;border-color:#b9baba"));
    setFont(optionFont);

    levelTrigger = new LevelTrigger(this);
    conditionalTrigger = new ConditionalTrigger(this);
    // The detail dialogs' bringAppToForeGround is relayed through this dialog's own signal, so a
    // listener connected here also hears them.
    connect(levelTrigger, &VxDialog::bringAppToForeGround, this, &VxDialog::bringAppToForeGround);
    connect(conditionalTrigger, &VxDialog::bringAppToForeGround, this, &VxDialog::bringAppToForeGround);

    triggerMode = 0;
    using T = TriggerSettings;
    connect(applyButton, &QPushButton::clicked, this, &T::vxUISlotApplyBtnClicked);
    connect(levelTriggerRadio, &QRadioButton::clicked, this, &T::vxUISlotLevelTriggerClicked);
    connect(conditionalTriggerRadio, &QRadioButton::clicked, this, &T::vxUISlotConditionalTriggerClicked);
    connect(noTriggerRadio, &QRadioButton::clicked, this, &T::vxUISlotNoTriggerClicked);
    connect(cancelButton, &QPushButton::clicked, this, &T::vxUISlotTriggerSettingsCancelBtnClicked);
    setTexts();
}

// Both detail dialogs are children of this one; deleting them here first takes them out of the
// child list, so the base destructor does not delete them again.
TriggerSettings::~TriggerSettings()
{
    delete levelTrigger;
    delete conditionalTrigger;
}

// Mode 1 gives the level option, 2 the conditional one, and any other value, such as 0 or 5, the
// No Trigger option.
QRadioButton *TriggerSettings::optionOf(int mode) const
{
    return mode == 1 ? levelTriggerRadio : mode == 2 ? conditionalTriggerRadio : noTriggerRadio;
}

// Mode 1 runs the level dialog and any other mode the conditional one. vxUISigFillSignalInfo goes
// out before exec so its listeners can fill the dialog's lists first; exec blocks until the dialog
// closes. Example: with mode 0, the user picks Level and cancels it, so triggerMode stays 0 and No
// Trigger is checked again.
void TriggerSettings::runDetailDialog(int mode, QRadioButton *option)
{
    // The cast gives both branches of the conditional one pointer type.
    TriggerDialog *dialog = mode == 1 ? static_cast<TriggerDialog *>(levelTrigger) : conditionalTrigger;
    const int previous = triggerMode;
    option->setChecked(true);
    emit vxUISigFillSignalInfo();
    dialog->exec();
    if (dialog->hasConfirmed()) {
        triggerMode = mode;
    } else {
        triggerMode = previous;
        optionOf(previous)->setChecked(true);
    }
}

void TriggerSettings::vxUISlotLevelTriggerClicked()
{
    runDetailDialog(1, levelTriggerRadio);
}

void TriggerSettings::vxUISlotConditionalTriggerClicked()
{
    runDetailDialog(2, conditionalTriggerRadio);
}

void TriggerSettings::vxUISlotNoTriggerClicked()
{
    // No Trigger takes effect at once, with no dialog to confirm.
    triggerMode = 0;
    emit vxUISigNoTrigger(1);
}

void TriggerSettings::vxUISlotApplyBtnClicked()
{
    // Apply adds no step of its own: a mode is stored when its detail dialog is confirmed, and
    // close() goes on through closeEvent.
    close();
}

void TriggerSettings::vxUISlotTriggerSettingsCancelBtnClicked()
{
    // Only closes: the chosen option and the detail settings stay.
    done(QDialog::Rejected);
}

// A close from Apply or from the window frame goes on to the Cancel click, so the dialog ends
// through done(QDialog::Rejected).
void TriggerSettings::closeEvent(QCloseEvent *event)
{
    event->accept();
    cancelButton->click();
}

void TriggerSettings::onLangTranslation(int)
{
    // The language argument is not used; the detail dialogs are retranslated after this dialog's
    // own texts, each being passed 0.
    setTexts();
    conditionalTrigger->onLangTranslation(0);
    levelTrigger->onLangTranslation(0);
}

void TriggerSettings::setTexts()
{
    titleLabel->setText(tr("Trigger Options"));
    levelTriggerRadio->setText(tr("Level Trigger"));
    conditionalTriggerRadio->setText(tr("Conditional Trigger"));
    noTriggerRadio->setText(tr("No Trigger"));
    cancelButton->setText(tr("Cancel"));
    applyButton->setText(tr("Apply"));
    setWindowTitle(tr("Trigger"));
}
