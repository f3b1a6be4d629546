// The language dialog.

#include "SetLanguage.h"

#include "VXButton.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The position in this table is the language index used everywhere: combo item order,
// langSelectionChanged, vxUISetLangCombo and the flag link. The names stay source text here and
// are translated only when read through tr. Entry 0 has an empty catalogue, so choosing it
// installs no translator. The last field tells VXMainWindow::setFlagLink where to put a blank
// around the flag.
const LanguageEntry kLanguages[SetLanguage::LanguageCount] = {
    {QT_TRANSLATE_NOOP("SetLanguage", "English"), ":/EnglandFlag.png", "", LanguageEntry::AfterFlag},
    {QT_TRANSLATE_NOOP("SetLanguage", "Svenska"), ":/Sweden.png", "/vx_sv_SV", LanguageEntry::AfterFlag},
    {QT_TRANSLATE_NOOP("SetLanguage", "Nederlands"), ":/Netherlands.png", "/vx_nl_NL", LanguageEntry::AfterFlag},
    {QT_TRANSLATE_NOOP("SetLanguage", "Deutsch"), ":/German.png", "/vx_de_DE", LanguageEntry::BeforeFlag},
    {QT_TRANSLATE_NOOP("SetLanguage", "Français"), ":/French.png", "/vx_fr_FR", LanguageEntry::None},
    {QT_TRANSLATE_NOOP("SetLanguage", "Español"), ":/Spain.png", "/vx_es_ES", LanguageEntry::AfterFlag},
    {QT_TRANSLATE_NOOP("SetLanguage", "Russian"), ":/Russian.png", "/vx_ru_RU", LanguageEntry::None},
    {QT_TRANSLATE_NOOP("SetLanguage", "Italiano"), ":/Italian.png", "/vx_it_IT", LanguageEntry::AfterFlag},
    {QT_TRANSLATE_NOOP("SetLanguage", "Cesky"), ":/Czech.png", "/vx_cs_CS", LanguageEntry::None},
    {QT_TRANSLATE_NOOP("SetLanguage", "Türkçe"), ":/Turkish.png", "/vx_tr_TR", LanguageEntry::None},
    {QT_TRANSLATE_NOOP("SetLanguage", "Português"), ":/Portugues.png", "/vx_pt_PT", LanguageEntry::None},
};
} // namespace

const LanguageEntry &SetLanguage::language(uint index)
{
    // Out-of-range indexes fall back to entry 0; for example, 11 or UINT_MAX both give English.
    return kLanguages[index < LanguageCount ? index : 0];
}

QString SetLanguage::languageName(uint index)
{
    // Translated at call time, so the result follows whichever catalogue is installed now.
    return tr(language(index).name);
}

SetLanguage::SetLanguage(QWidget *parent)
    : VxDialog(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
{
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("languagePanel"));
    // Fixed 360x160 panel; the layout built below has to fit inside it.
    m_frame->setFixedSize(360, 160);
    m_frame->setStyleSheet(
        QStringLiteral("background-color:#efefef;border-style: solid;border-width:1px;border-color:gray;"));

    m_title = new QLabel(m_frame);
    m_title->setFont(m_font11);
    m_title->setStyleSheet(QStringLiteral("color:#367bb9;font-weight:530; border-width:0px;border-color:none"));

    m_combo = new QComboBox(m_frame);
    m_combo->setObjectName(QStringLiteral("languageCombo"));
    m_combo->setFont(m_font9);
    m_combo->setFixedSize(140, 25);
    m_combo->setMaxVisibleItems(3);
    m_combo->setIconSize(QSize(30, 30));
    m_combo->setStyleSheet(QStringLiteral("color:#636363;background-color:white;border-style:solid;border-width:1px;"
                                          "border-color:#b9baba;border-radius:0px"));
    // Items get only an icon here; retranslate at the end of the constructor fills their text, and
    // it fills it again on every language change.
    for (uint i = 0; i < LanguageCount; ++i)
        m_combo->addItem(QIcon(QLatin1String(kLanguages[i].flag)), QString());

    m_line = separatorLine(m_frame);
    // Must set m_okButton and m_cancelButton, because both are added to the layout and connected
    // below.
    okCancelButtons(m_frame, m_okButton, m_cancelButton);
    auto *buttons = new QHBoxLayout;
    buttons->addSpacing(250);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(m_title);
    column->addWidget(m_combo);
    column->addSpacing(15);
    column->addWidget(m_line);
    column->addSpacing(5);
    column->addLayout(buttons);
    fillWithPanel(m_frame);

    // The first addItem made item 0 current, so the stored index starts at 0 (English).
    retranslate();
    m_storedIndex = m_combo->currentIndex();

    // Qt calls slots in connection order: OK first closes the dialog and emits the choice, then
    // stores it; Cancel closes, then restores the stored index.
    connect(m_okButton, &QPushButton::clicked, this, &SetLanguage::onLangOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_okButton, &QPushButton::clicked, this, &SetLanguage::vxUISlotOkBtnReleased);
    connect(m_cancelButton, &QPushButton::clicked, this, &SetLanguage::vxUISlotCancelBtnReleased);
}

void SetLanguage::onLangOkClicked()
{
    close();
    // No selection (a saved index beyond the list) applies English.
    emit langSelectionChanged(static_cast<uint>(qMax(0, m_combo->currentIndex())));
}

// Remembers the last accepted choice so that a later Cancel can revert the combo to it.
void SetLanguage::vxUISlotOkBtnReleased() { m_storedIndex = m_combo->currentIndex(); }

void SetLanguage::vxUISlotCancelBtnReleased() { m_combo->setCurrentIndex(m_storedIndex); }

void SetLanguage::setComboIndex(uint index)
{
    // An index of 11 or more clears the selection to -1 and stores -1, so Cancel keeps the combo
    // empty and OK emits 0.
    m_combo->setCurrentIndex(index < LanguageCount ? static_cast<int>(index) : -1);
    m_storedIndex = m_combo->currentIndex();
}

// The language argument is not used; retranslate reads tr against whatever catalogue is installed
// now.
void SetLanguage::onLangTranslation(int) { retranslate(); }

void SetLanguage::retranslate()
{
    m_title->setText(tr("Set Language"));
    // Runs through the same table order as the items, so item i always shows kLanguages[i] in the
    // current language.
    for (int i = 0; i < LanguageCount; ++i)
        m_combo->setItemText(i, tr(kLanguages[i].name));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Language"));
}
