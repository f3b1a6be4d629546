#pragma once

#include "VxDialog.h"

#include <QFont>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class VXButton;

// The "Preferences" dialog: five switches for the unit controller's automatic
// behaviour. OK keeps the switches as the copy that Cancel puts back.
class Preferences : public VxDialog
{
    Q_OBJECT
public:
    explicit Preferences(QWidget *parent = nullptr);

    bool IsLoadOnAutoScan() const;
    bool IsLoadOnManualAdd() const;
    bool IsAutoScanOnStartup() const;
    bool IsAutoSaveOnExit() const;
    bool IsLoadOnlyChanged() const;

    void SetLoadOnAutoScan(bool on);
    void SetLoadOnManualAdd(bool on);
    void SetAutoScanOnStartup(bool on);
    void SetAutoSaveOnExit(bool on);
    void SetLoadOnlyChanged(bool on);

    // Each copies its box into the saved copy and returns the state.
    bool UpdateLoadOnAutoScan();
    bool UpdateLoadOnManualAdd();
    bool UpdateAutoScanOnStartup();
    bool UpdateAutoSaveOnExit();
    bool UpdateLoadOnlyChanged();

signals:
    void vxUISigPrefOkClicked();
    void vxUISigPrefCancelClicked();

public slots:
    void vxUISlotOkBtnReleased();
    void vxUSlotICancelBtnReleased();
    void onLangTranslation(int language);

private:
    enum Flag { AutoImport, Import, AutoScan, AutoSave, ExportOnlyChanged, FlagCount };
    QCheckBox *box(int flag) const;
    bool update(int flag);
    // Copies every box into the saved copy.
    void saveFlags();
    void retranslate(bool languageChange);

    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QLabel *m_title = nullptr;
    QCheckBox *autoImportBox = nullptr;
    QCheckBox *importBox = nullptr;
    QCheckBox *autoScanBox = nullptr;
    QCheckBox *autoSaveBox = nullptr;
    QCheckBox *exportOnlyChangedBox = nullptr;
    VXButton *m_okButton = nullptr;
    VXButton *m_cancelButton = nullptr;
    QFrame *m_panel = nullptr;
    QLabel *m_line = nullptr;
    std::array<bool, FlagCount> savedFlags{};
};
