/*
 * Shows the communication settings: a continue-on-fault check box, a retry count from 1 to 5 and a
 * message delay, plus a hidden retry check box that carries the settings file's flag. The
 * constructor fills every control from SettingsDefaults and records the same values as a saved
 * copy. The getters read the controls live, while OK and the Update methods write the controls
 * into the saved copy and Cancel writes that copy back. OK closes the dialog only when the delay
 * reaches SettingsDefaults::minimumDelayMs.
 */
#include "CommSettings.h"

#include "SettingsRecord.h"
#include "VXButton.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QFrame>
#include <QDebug>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Shared style of the labels and the check box; kEntryStyle styles the two entry fields.
const char *const kControlStyle = "color:rgb(58, 58, 58);border-width:0px;border-color:none";
const char *const kEntryStyle =
    "color:#636363;background-color:white;border-width:0px;border-color:none;border-radius:0px";
} // namespace

CommSettings::CommSettings(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font11(QStringLiteral("Arial"), 11)
{
    m_panel = settingsPanel(QStringLiteral("commSettingsPanel"), 400, 220);
    m_heading = panelHeading(m_panel, m_font11);

    continueOnFaultBox = new QCheckBox(m_panel);
    continueOnFaultBox->setObjectName(QStringLiteral("continueOnFaultBox"));
    continueOnFaultBox->setFont(m_font9);
    continueOnFaultBox->setStyleSheet(QLatin1String(kControlStyle));
    continueOnFaultBox->setChecked(SettingsDefaults::continueOnFault);

    auto *retryRow = new QWidget(m_panel);
    retryRow->setStyleSheet(QStringLiteral("background-color:transparent;border-width:0px"));
    m_retryLabel = new QLabel(retryRow);
    m_retryLabel->setFont(m_font9);
    m_retryLabel->setStyleSheet(QLatin1String(kControlStyle));
    retryCountSpin = new QSpinBox(retryRow);
    retryCountSpin->setObjectName(QStringLiteral("retryCountSpin"));
    retryCountSpin->setFixedSize(50, 20);
    retryCountSpin->setFont(m_font9);
    retryCountSpin->setStyleSheet(QLatin1String(kEntryStyle));
    // The range is set before the default, so the default is clamped into 1 to 5.
    retryCountSpin->setRange(1, 5);
    retryCountSpin->setValue(int(SettingsDefaults::retryCount));
    auto *retryLayout = new QHBoxLayout(retryRow);
    retryLayout->setContentsMargins(0, 0, 0, 0);
    retryLayout->addWidget(m_retryLabel);
    retryLayout->addWidget(retryCountSpin, 1, Qt::AlignLeft);

    auto *delayRow = new QWidget(m_panel);
    delayRow->setFixedHeight(30);
    delayRow->setStyleSheet(QStringLiteral("background-color:transparent;border-width:0px"));
    m_delayLabel = new QLabel(delayRow);
    m_delayLabel->setFont(m_font9);
    m_delayLabel->setStyleSheet(QLatin1String(kControlStyle));
    delayEdit = new QLineEdit(delayRow);
    delayEdit->setObjectName(QStringLiteral("delayEdit"));
    delayEdit->setFixedSize(50, 20);
    delayEdit->setFont(m_font9);
    delayEdit->setStyleSheet(QLatin1String(kEntryStyle));
    // Integers only, at most five characters, so up to 99999; a minus sign still fits, and
    // MessageDelay() reads "-40" as 0.
    delayEdit->setValidator(new QIntValidator(delayEdit));
    delayEdit->setMaxLength(5);
    delayEdit->setText(QString::number(SettingsDefaults::messageDelayMs));
    auto *delayLayout = new QHBoxLayout(delayRow);
    delayLayout->setContentsMargins(0, 0, 0, 0);
    delayLayout->addWidget(m_delayLabel);
    delayLayout->addWidget(delayEdit, 1, Qt::AlignLeft);

    // Carries the retry flag of the settings file; never shown.
    retryBox = new QCheckBox(this);
    retryBox->setObjectName(QStringLiteral("retryBox"));
    retryBox->setChecked(SettingsDefaults::retryEnabled);
    retryBox->hide();

    QHBoxLayout *buttons = okCancelRow(m_panel, m_okButton, m_cancelButton);

    QVBoxLayout *panelLayout = settingsPanelLayout(m_panel);
    panelLayout->addWidget(m_heading);
    panelLayout->addSpacing(13);
    panelLayout->addWidget(continueOnFaultBox);
    panelLayout->addWidget(retryRow);
    panelLayout->addWidget(delayRow);
    panelLayout->addStretch(1);
    panelLayout->addWidget(separatorLine(m_panel));
    panelLayout->addLayout(buttons);

    // Runs after every widget it names exists, the hidden retryBox included.
    retranslate();

    // The saved copy starts at the defaults, so a Cancel before any OK restores them.
    savedContinueOnFault = SettingsDefaults::continueOnFault;
    savedRetryEnabled = SettingsDefaults::retryEnabled;
    savedRetryCount = int(SettingsDefaults::retryCount);
    savedDelayText = QString::number(SettingsDefaults::messageDelayMs);

    connect(m_okButton, &QPushButton::clicked, this, &CommSettings::vxUISlotOkBtnClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &CommSettings::vxUSlotICancelBtnReleased);
}

bool CommSettings::IsContinueOnFault() const { return continueOnFaultBox->isChecked(); }

// Reads the spin box's text, not value(); text that does not parse gives 0.
uint CommSettings::RetryCount() const { return retryCountSpin->text().toUInt(); }

uint CommSettings::MessageDelay() const { return delayEdit->text().toUInt(); }

bool CommSettings::IsRetryEnabled() const { return retryBox->isChecked(); }

// The setters change only the controls; the saved copy keeps its value until OK or an Update call.
void CommSettings::SetContinueOnFault(bool on) { continueOnFaultBox->setChecked(on); }

void CommSettings::SetRetryEnabled(bool on) { retryBox->setChecked(on); }

void CommSettings::SetRetryCount(int count) { retryCountSpin->setValue(count); }

void CommSettings::SetMessageDelayText(const QString &text) { delayEdit->setText(text); }

// Commits one control without closing the dialog; a later Cancel restores this value.
bool CommSettings::UpdateContinueOnFault()
{
    savedContinueOnFault = continueOnFaultBox->isChecked();
    return savedContinueOnFault;
}

bool CommSettings::UpdateRetryEnabled()
{
    savedRetryEnabled = retryBox->isChecked();
    return savedRetryEnabled;
}

int CommSettings::UpdateRetryCount()
{
    savedRetryCount = retryCountSpin->value();
    return savedRetryCount;
}

QString CommSettings::UpdateMessageDelay()
{
    savedDelayText = delayEdit->text();
    return savedDelayText;
}

// The flag, the hidden flag and the retry count are saved before the delay is checked, so after a
// refused delay a Cancel no longer reverts them.
void CommSettings::vxUISlotOkBtnClicked()
{
    qDebug() << "vxUISlotOkBtnReleased";
    savedContinueOnFault = continueOnFaultBox->isChecked();
    savedRetryEnabled = retryBox->isChecked();
    savedRetryCount = retryCountSpin->value();

    // The text goes through toUInt, so empty or non-numeric text counts as 0 and is refused.
    if (MessageDelay() >= SettingsDefaults::minimumDelayMs) {
        savedDelayText = delayEdit->text();
        // Closed before the signal, so receivers see the dialog already accepted.
        accept();
        emit vxUISigCommOkClicked();
        return;
    }
    VxPrompt::instance().message(this, QMessageBox::Information, tr("Error"),
                                 tr("Delay should be greater than 35ms."), QMessageBox::Ok);
    // Refused delay: the last accepted text comes back and the dialog stays open.
    delayEdit->setText(savedDelayText);
}

// Restores all four controls from the saved copy before closing, so the getters again return the
// last committed values.
void CommSettings::vxUSlotICancelBtnReleased()
{
    continueOnFaultBox->setChecked(savedContinueOnFault);
    retryBox->setChecked(savedRetryEnabled);
    retryCountSpin->setValue(savedRetryCount);
    delayEdit->setText(savedDelayText);
    reject();
    emit vxUISigCommCancelClicked();
}

// The language number is unused; tr() uses whichever translator is installed.
void CommSettings::onLangTranslation(int) { retranslate(); }

void CommSettings::retranslate()
{
    m_heading->setText(tr("Communication Settings"));
    continueOnFaultBox->setText(tr("Continue despite communication fault"));
    m_delayLabel->setText(tr("Delay between messages  (ms) :"));
    m_cancelButton->setText(tr("Cancel"));
    m_okButton->setText(tr("OK"));
    retryBox->setText(tr("Retry"));
    m_retryLabel->setText(tr("Number of retries"));
    setWindowTitle(tr("Settings"));
}
