#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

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
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
