#pragma once
// The language dialog and the table of the program's eleven languages.

#include "VxDialog.h"

#include <QFont>

class QComboBox;
class QFrame;
class QLabel;

// One language of the user interface, by its index.
struct LanguageEntry
{
    const char *name;        // source text, translated in the SetLanguage context
    const char *flag;        // resource image
    const char *catalogue;   // base name in configData, empty for English
    enum Blank { None, AfterFlag, BeforeFlag } blank;
};

class SetLanguage : public VxDialog
{
    Q_OBJECT
public:
    static constexpr int LanguageCount = 11;

    explicit SetLanguage(QWidget *parent = nullptr);

    // The entry of index; an index above 10 is English.
    static const LanguageEntry &language(uint index);
    static QString languageName(uint index);
    int storedIndex() const { return m_storedIndex; }
    QComboBox *combo() const { return m_combo; }

signals:
    void langSelectionChanged(uint index);

public slots:
    void onLangOkClicked();
    void vxUISlotCancelBtnReleased();
    void vxUISlotOkBtnReleased();
    void setComboIndex(uint index);
    void onLangTranslation(int language);

private:
    void retranslate();

    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QLabel *m_title = nullptr;
    QLabel *m_line = nullptr;
    QComboBox *m_combo = nullptr;
    VXButton *m_okButton = nullptr;
    VXButton *m_cancelButton = nullptr;
    QFrame *m_frame = nullptr;
    int m_storedIndex = 0;
};
