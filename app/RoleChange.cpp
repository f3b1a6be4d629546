// The role-change confirmation dialog.

#include "RoleChange.h"

#include "VXButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds a 450 by 200 panel holding title, message, a separator and OK and Cancel buttons, then
// hands it to the VxDialog helper fillWithPanel.
RoleChange::RoleChange(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
{
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("roleChangePanel"));
    m_frame->setFixedSize(450, 200);
    m_frame->setStyleSheet(QStringLiteral("background-color:#efefef;border-style: solid;border-width:1px;border-color:gray"));

    m_title = new QLabel(m_frame);
    m_title->setFont(m_font11);
    m_title->setFixedHeight(20);
    m_title->setStyleSheet(QStringLiteral("color:#367bb9;font-weight:530;border-width:0px;border-radius:0px"));
    m_message = new QLabel(m_frame);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setFont(m_font9);
    m_message->setFixedHeight(60);
    m_message->setStyleSheet(QStringLiteral("color:#636363;border-width:0px;border-radius:0px"));
    m_line = separatorLine(m_frame, QStringLiteral("border-color:none;border-width:0px"));

    // Must set both button pointers, as they are added to the layout right after.
    okCancelButtons(m_frame, m_okButton, m_cancelButton);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addSpacing(1);
    buttons->addWidget(m_cancelButton);

    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addWidget(m_line);
    column->addLayout(buttons);
    fillWithPanel(m_frame);
    setFont(m_font9);

    // Called once every label and button exists, since it writes to each of them.
    retranslate();
    // The two buttons lead to different slots: Cancel only closes, OK closes and emits.
    connect(m_cancelButton, &QPushButton::clicked, this, &RoleChange::vxUISlotCancelBtnReleased);
    connect(m_okButton, &QPushButton::clicked, this, &RoleChange::onRoleChangeClicked);
}

// No signal is emitted, so a listener hears nothing when the change is cancelled.
void RoleChange::vxUISlotCancelBtnReleased() { close(); }

// Closes before emitting, so any slot connected to roleChangeClicked runs with the dialog already
// closed.
void RoleChange::onRoleChangeClicked()
{
    close();
    emit roleChangeClicked();
}

// The language number is ignored; every text is reread through tr().
void RoleChange::onLangTranslation(int) { retranslate(); }

void RoleChange::retranslate()
{
    m_title->setText(tr("Change User Role - Confirmation"));
    // The message carries its own line breaks, so the label's layout keeps them as written.
    m_message->setText(tr("Changing the User role will  re-establish the communication  with\nconnected units to "
                          "support all extra functions. Do you want to\ncontinue ?"));
    setWindowTitle(tr("Change User"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}
