#pragma once
// "Change User": confirms that the engineer wants to log in again in another role.

#include "VxDialog.h"

#include <QFont>

class QFrame;
class QLabel;

class RoleChange : public VxDialog
{
    Q_OBJECT
public:
    explicit RoleChange(QWidget *parent = nullptr);

signals:
    void roleChangeClicked();

public slots:
    void vxUISlotCancelBtnReleased();
    void onRoleChangeClicked();
    void onLangTranslation(int language);

private:
    void retranslate();

    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_line = nullptr;
    VXButton *m_okButton = nullptr;
    VXButton *m_cancelButton = nullptr;
    QFrame *m_frame = nullptr;
};
