/*
 * Shows five check boxes for the unit controller's automatic behaviour and keeps an accepted copy
 * of them in savedFlags. The constructor builds the boxes from parallel arrays indexed by Flag,
 * sets the texts, then stores the defaults as the accepted copy. OK copies the boxes into
 * savedFlags and Cancel copies savedFlags back into the boxes, so edits made since the last OK are
 * undone. The Is and Set accessors work on the boxes alone, while the Update methods copy one box
 * into savedFlags. retranslate sets every text at construction and again on each language change.
 */
#include "Preferences.h"

#include "SettingsRecord.h"
#include "VXButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

Preferences::Preferences(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
{
    m_panel = settingsPanel(QStringLiteral("preferencesPanel"), 495, 230);
    m_title = panelHeading(m_panel, m_font11);
    m_title->setFixedHeight(40);

    // The three arrays are parallel and indexed by Flag, so their entries must stay in enum order:
    // AutoImport, Import, AutoScan, AutoSave, ExportOnlyChanged.
    const bool defaults[FlagCount] = {SettingsDefaults::loadOnAutoScan, SettingsDefaults::loadOnManualAdd,
                                      SettingsDefaults::autoScanOnStartup, SettingsDefaults::autoSaveOnExit,
                                      SettingsDefaults::loadOnlyChanged};
    const char *names[FlagCount] = {"autoImportBox", "importBox", "autoScanBox", "autoSaveBox",
                                    "exportOnlyChangedBox"};
    QCheckBox **members[FlagCount] = {&autoImportBox, &importBox, &autoScanBox, &autoSaveBox,
                                      &exportOnlyChangedBox};
    QVBoxLayout *panelLayout = settingsPanelLayout(m_panel);
    panelLayout->addWidget(m_title);
    for (int i = 0; i < FlagCount; ++i) {
        auto *b = new QCheckBox(m_panel);
        b->setObjectName(QLatin1String(names[i]));
        b->setFont(m_font9);
        b->setStyleSheet(QStringLiteral("color:#636363;border-width:0px;border-color:none"));
        // Each box starts at its SettingsDefaults value; the caller can later override it through
        // the Set methods.
        b->setChecked(defaults[i]);
        *members[i] = b;
        panelLayout->addWidget(b);
    }

    m_line = separatorLine(m_panel);
    panelLayout->addStretch(1);
    panelLayout->addWidget(m_line);

    panelLayout->addLayout(okCancelRow(m_panel, m_okButton, m_cancelButton));

    // Passing false gives the first-start wording of the autoImportBox label.
    retranslate(false);
    // Storing the defaults here means a Cancel before any OK puts the boxes back to the defaults.
    saveFlags();

    connect(m_okButton, &QPushButton::clicked, this, &Preferences::vxUISlotOkBtnReleased);
    connect(m_cancelButton, &QPushButton::clicked, this, &Preferences::vxUSlotICancelBtnReleased);
}

// Any flag value other than the first four, FlagCount included, maps to exportOnlyChangedBox.
QCheckBox *Preferences::box(int flag) const
{
    switch (flag) {
    case AutoImport: return autoImportBox;
    case Import: return importBox;
    case AutoScan: return autoScanBox;
    case AutoSave: return autoSaveBox;
    default: return exportOnlyChangedBox;
    }
}

// Returns the value just stored, which is the box's current checked state.
bool Preferences::update(int flag)
{
    savedFlags[flag] = box(flag)->isChecked();
    return savedFlags[flag];
}

// These read the live boxes, so while the dialog is open they include edits that are not yet
// accepted.
bool Preferences::IsLoadOnAutoScan() const { return autoImportBox->isChecked(); }
bool Preferences::IsLoadOnManualAdd() const { return importBox->isChecked(); }
bool Preferences::IsAutoScanOnStartup() const { return autoScanBox->isChecked(); }
bool Preferences::IsAutoSaveOnExit() const { return autoSaveBox->isChecked(); }
bool Preferences::IsLoadOnlyChanged() const { return exportOnlyChangedBox->isChecked(); }

// Only the box changes here; savedFlags keeps its old value, so a later Cancel reverts this call
// unless an Update or OK stores it first.
void Preferences::SetLoadOnAutoScan(bool on) { autoImportBox->setChecked(on); }
void Preferences::SetLoadOnManualAdd(bool on) { importBox->setChecked(on); }
void Preferences::SetAutoScanOnStartup(bool on) { autoScanBox->setChecked(on); }
void Preferences::SetAutoSaveOnExit(bool on) { autoSaveBox->setChecked(on); }
void Preferences::SetLoadOnlyChanged(bool on) { exportOnlyChangedBox->setChecked(on); }

bool Preferences::UpdateLoadOnAutoScan() { return update(AutoImport); }
bool Preferences::UpdateLoadOnManualAdd() { return update(Import); }
bool Preferences::UpdateAutoScanOnStartup() { return update(AutoScan); }
bool Preferences::UpdateAutoSaveOnExit() { return update(AutoSave); }
bool Preferences::UpdateLoadOnlyChanged() { return update(ExportOnlyChanged); }

void Preferences::saveFlags()
{
    for (int i = 0; i < FlagCount; ++i)
        savedFlags[i] = box(i)->isChecked();
}

// The boxes are copied before accept and the signal, so handlers of vxUISigPrefOkClicked already
// see the accepted state.
void Preferences::vxUISlotOkBtnReleased()
{
    saveFlags();
    accept();
    emit vxUISigPrefOkClicked();
}

// The boxes are restored before reject, so code reacting to the close or the signal reads the last
// accepted values.
void Preferences::vxUSlotICancelBtnReleased()
{
    for (int i = 0; i < FlagCount; ++i)
        box(i)->setChecked(savedFlags[i]);
    reject();
    emit vxUISigPrefCancelClicked();
}

// The language number is not used; every call retranslates with the later label wording.
void Preferences::onLangTranslation(int) { retranslate(true); }

void Preferences::retranslate(bool languageChange)
{
    m_title->setText(tr("Preferences"));
    // Box 0 reads "Automatic scan" until the first language change.
    autoImportBox->setText(languageChange ? tr("\"Load from Drive\" on Automatic Scan (scan unit)")
                                          : tr("\"Load from Drive\" on Automatic scan (scan unit)"));
    importBox->setText(tr("\"Load from Drive\" in Manual Add unit, on Connect"));
    autoScanBox->setText(tr("Automatic scan on application startup"));
    autoSaveBox->setText(tr("Automatic save Setting on Exit"));
    exportOnlyChangedBox->setText(tr("\"Load to Drive\" only offline Changed Parameters"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Preferences"));
}
