#pragma once

#include <QDialog>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class VXButton;

// House style of the program's dialogs: modal, no context-help button, the
// program icon; Return and Enter press only the default button (no push
// button takes them for itself, whatever has the focus), every other key is
// dropped so Escape does not close the dialog; bringAppToForeGround() on
// every change event while the dialog is the active window.
class VxDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VxDialog(QWidget *parent = nullptr);

    // The visible, enabled default push button of this window, or null.
    QPushButton *defaultPushButton() const;

    // The separator line ":/bg_line.png", stretched to the width it is given.
    static QLabel *separatorLine(QWidget *parent, const QString &styleSheet = QStringLiteral("border-width:0px"));

signals:
    void bringAppToForeGround();

protected:
    // The grey framed panel that fills a settings dialog: fixed to width x
    // height, and the dialog fixed to the panel's size.
    QFrame *settingsPanel(const QString &objectName, int width, int height);
    // The settings panel's column: 20 px margins, 4 px spacing.
    static QVBoxLayout *settingsPanelLayout(QFrame *panel);
    // The panel heading in the house blue.
    static QLabel *panelHeading(QWidget *panel, const QFont &font);
    // OK (the default button) and Cancel, named "okButton" and "cancelButton".
    static void okCancelButtons(QWidget *parent, VXButton *&ok, VXButton *&cancel);
    // OK and Cancel made as above, at the right end of a row.
    static QHBoxLayout *okCancelRow(QWidget *parent, VXButton *&ok, VXButton *&cancel);
    // Makes panel the whole dialog and fixes the dialog to the panel's size.
    void fillWithPanel(QFrame *panel);

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
