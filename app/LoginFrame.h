/*
 * Builds a centred login box and exposes its widgets through accessors, so the code that checks
 * role and password lives elsewhere and connects to these pointers. Its only behaviour of its own
 * is turning Return or Enter into a click on Login.
 */
#pragma once
// The login page: role combo (Normal, Service), password field, Login and Reset.

#include <QFont>
#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class VXButton;

class LoginFrame : public QFrame
{
    Q_OBJECT
public:
    explicit LoginFrame(QWidget *parent = nullptr);

    // Each accessor returns a child widget made in the constructor; the frame stays its owner.
    QComboBox *roleCombo() const { return comboBox; }
    QLineEdit *passwordEdit() const { return pwd_edit; }
    VXButton *loginButton() const { return m_login; }
    VXButton *resetButton() const { return m_reset; }
    QLabel *roleLabel() const { return uName; }
    QLabel *passwordLabel() const { return pwd; }
    QGroupBox *loginBox() const { return m_loginBox; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QGroupBox *m_loginBox = nullptr;
    QLabel *uName = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *pwd = nullptr;
    QLineEdit *pwd_edit = nullptr;
    VXButton *m_login = nullptr;
    VXButton *m_reset = nullptr;
    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
};
