#pragma once
// "File Export": the connected unit (interface and unit) that is to receive
// the parameters of a unit opened from a parameter file.

#include "VxDialog.h"

#include <QFont>

class QComboBox;
class QLabel;
class QWidget;
class VXButton;

class FileExport : public VxDialog
{
    Q_OBJECT
public:
    explicit FileExport(QWidget *parent = nullptr);
    ~FileExport() override;

    // 0 RS232, 1 RS485, 2 TCP/IP.
    int ModeIndex() const;
    // The current entry of the Unit list, -1 when it is empty.
    int UnitIndex() const;
    // True only when the showing ended with OK on a non-empty Unit list.
    bool IsAccepted() const { return m_accepted; }
    // The unit chosen by the last showing, -1 when none was.
    int chosenUnitIndex() const { return m_accepted ? UnitIndex() : -1; }
    void AddUnit(const QString &caption);
    void ClearUnits();

signals:
    void vxUISigFileExportOkClicked();
    void vxUISigFileExportCancelClicked();
    void indexChanged(int mode);

public slots:
    void vxUISlotOkBtnReleased();
    void vxUISlotCancelBtnReleased();
    void onCurrentIndexChanged(int mode);
    void onLangTranslation(int language);

protected:
    // Each showing starts unanswered, so a title-bar close counts as Cancel.
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
    QLabel *m_unitLabel = nullptr;
    QComboBox *m_unitList = nullptr;
    VXButton *m_okButton = nullptr;
    VXButton *m_cancelButton = nullptr;
    QWidget *m_frame = nullptr;
    QLabel *m_divider = nullptr;
    QLabel *m_modeLabel = nullptr;
    QFont m_font9;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QFont m_font9Bold;
    QComboBox *m_modeList = nullptr;
    bool m_accepted = false;
};
