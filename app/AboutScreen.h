/*
 * Declares the About dialog and the acknowledgements dialog it opens. AboutScreen builds a
 * fixed-size panel, fills its texts through retranslate, and watches its acknowledgements label
 * with an event filter; a press there creates a self-deleting VXLicenseAck that shows
 * licenseAckText. Both dialogs close on OK.
 */
#pragma once
// "About Velkor" and the open-source acknowledgements it opens.

#include <QDialog>
#include <QFont>

class QFrame;
class QLabel;
class VXButton;

// The acknowledgements text shown by every VXLicenseAck.
extern const QString licenseAckText;

// Modal, fixed-size About dialog whose texts are reapplied on each onLangTranslation call.
class AboutScreen : public QDialog
{
    Q_OBJECT
public:
    explicit AboutScreen(QWidget *parent = nullptr);
    ~AboutScreen() override;

    // Gives access to the label whose presses open the acknowledgements; the dialog stays its
    // owner.
    QLabel *acknowledgementsLine() const { return m_ackLine; }

signals:
    // Emitted from changeEvent whenever a change event arrives while the dialog is the active
    // window.
    void bringAppToForeGround();

public slots:
    void onLangTranslation(int language);
    // Declared among the public slots although it overrides QObject::eventFilter.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QLabel *m_title = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_product = nullptr;
    QLabel *m_build = nullptr;
    QLabel *m_year = nullptr;
    QLabel *m_holder = nullptr;
    QLabel *m_rights = nullptr;
    QLabel *m_rightsSign = nullptr;
    QLabel *m_version = nullptr;
    VXButton *m_okButton = nullptr;
    QFrame *m_frame = nullptr;
    QLabel *m_ackLine = nullptr;
};

// Built anew for every press on the acknowledgements line; deletes itself on close.
class VXLicenseAck : public QDialog
{
    Q_OBJECT
public:
    explicit VXLicenseAck(QWidget *parent = nullptr);

private:
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QFrame *m_frame = nullptr;
    VXButton *m_okButton = nullptr;
    QFont m_font9;
    QFont m_font9Bold;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
};
