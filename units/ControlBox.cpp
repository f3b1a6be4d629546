// The control-source dialog: two exclusive groups of sources, OK and Cancel,
// and the turning of a group's checked entry into a control-source code.

#include "ControlBox.h"

#include "VXButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char *const kGreyText = "border-width:0px;color:#636363";

// Tests remote, then keyboard, then com, and returns 3 when none of them is checked, which covers
// a checked Option as well as a group with nothing checked. The codes follow the index order of
// the control panel's source lists (0 Remote, 1 Keyboard, 2 Com, 3 Option). Callers pass their
// group's Remote radio first, unlike addGroup's Com-first order. Example: Keyboard checked in the
// run group gives 1.
int sourceCode(const QRadioButton *remote, const QRadioButton *keyboard, const QRadioButton *com)
{
    if (remote->isChecked())
        return 0;
    if (keyboard->isChecked())
        return 1;
    if (com->isChecked())
        return 2;
    return 3;
}

} // namespace

// The two fonts are built in the initializer list because groupLabel and addGroup apply them while
// the body runs. The reference group is added before the run/stop group, each under its own label,
// and the button row comes last.
ControlBox::ControlBox(QWidget *parent)
    : VxDialog(parent)
    , radioFont(QStringLiteral("Arial"), 9)
    , labelFont(QStringLiteral("Arial"), 8, 75)
{
    setFixedSize(260, 320);
    setStyleSheet(QStringLiteral(
        "background-color:rgb(223, 223, 223);border-style: solid;border-width:2px;border-color:#b9baba"));

    mainLayout = new QVBoxLayout(this);
    refSourceLabel = groupLabel();
    addGroup(QStringLiteral("ref"), refComRadio, refRemoteRadio, refKeyboardRadio, refOptionRadio);
    runSourceLabel = groupLabel();
    addGroup(QStringLiteral("run"), runComRadio, runRemoteRadio, runKeyboardRadio, runOptionRadio);

    buttonRow = new QHBoxLayout;
    buttonSpacer = new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    buttonRow->addItem(buttonSpacer);
    okButton = new VXButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new VXButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    mainLayout->addLayout(buttonRow);

    // Replaces the texts given above, including OK and Cancel, so it must run after every widget
    // exists.
    retranslate();
    connect(okButton, &QPushButton::clicked, this, &ControlBox::vxUISlotOkBtnClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ControlBox::vxUISlotCancelBtnClicked);
}

QLabel *ControlBox::groupLabel()
{
    auto *label = new QLabel(this);
    label->setStyleSheet(QLatin1String(kGreyText));
    label->setFont(labelFont);
    mainLayout->addWidget(label);
    return label;
}

// Each reference parameter is one of the caller's member pointers, reached through the order array
// so the loop can fill all four. Object names join the prefix and the entry name, so "ref" and
// "ComRadio" give "refComRadio". A 3-pixel spacer goes between entries, with none before the
// first.
void ControlBox::addGroup(const QString &prefix, QRadioButton *&com, QRadioButton *&remote,
                          QRadioButton *&keyboard, QRadioButton *&option)
{
    auto *group = new QWidget(this);
    group->setStyleSheet(QStringLiteral("border-width:0px;background-color:transparent"));
    auto *column = new QVBoxLayout(group);
    // Exclusive within the group only.
    auto *exclusive = new QButtonGroup(group);
    QRadioButton **order[] = {&com, &remote, &keyboard, &option};
    const char *const names[] = {"ComRadio", "RemoteRadio", "KeyboardRadio", "OptionRadio"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            column->addItem(new QSpacerItem(0, 3, QSizePolicy::Minimum, QSizePolicy::Minimum));
        auto *radio = new QRadioButton(group);
        radio->setObjectName(prefix + QLatin1String(names[i]));
        radio->setStyleSheet(QLatin1String(kGreyText));
        radio->setFont(radioFont);
        exclusive->addButton(radio);
        column->addWidget(radio);
        *order[i] = radio;
    }
    // With Remote checked from the start, both source codes read 0 until the user picks another
    // entry.
    remote->setChecked(true);
    mainLayout->addWidget(group);
}

int ControlBox::referenceSourceCode() const
{
    return sourceCode(refRemoteRadio, refKeyboardRadio, refComRadio);
}

int ControlBox::runStopSourceCode() const
{
    return sourceCode(runRemoteRadio, runKeyboardRadio, runComRadio);
}

// Only the two Option entries change; disabling one that is checked leaves it checked, so its
// group still reports 3.
void ControlBox::vxUISetSourcesEnabled(bool enabled)
{
    refOptionRadio->setEnabled(enabled);
    runOptionRadio->setEnabled(enabled);
}

// okClicked is set before close so anything reacting to the close already sees the answer.
void ControlBox::vxUISlotOkBtnClicked()
{
    okClicked = true;
    close();
}

void ControlBox::vxUISlotCancelBtnClicked()
{
    okClicked = false;
    close();
}

void ControlBox::showEvent(QShowEvent *event)
{
    okClicked = false;
    VxDialog::showEvent(event);
}

void ControlBox::onLangTranslation(int) { retranslate(); }

void ControlBox::retranslate()
{
    setWindowTitle(tr("Control Source"));
    for (QRadioButton *r : {refComRadio, runComRadio})
        r->setText(tr("Com"));
    for (QRadioButton *r : {refRemoteRadio, runRemoteRadio})
        r->setText(tr("Remote"));
    for (QRadioButton *r : {refKeyboardRadio, runKeyboardRadio})
        r->setText(tr("Keyboard"));
    for (QRadioButton *r : {refOptionRadio, runOptionRadio})
        r->setText(tr("Option"));
    refSourceLabel->setText(tr("Select Reference Source"));
    runSourceLabel->setText(tr("Select Run/Stop Source"));
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
}
