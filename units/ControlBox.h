#pragma once
// "Control Source": the reference and run/stop sources a unit is left with
// when the program stops driving it through the control panel.

#include "VxDialog.h"

#include <QFont>

class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class VXButton;

class ControlBox : public VxDialog
{
    Q_OBJECT
public:
    explicit ControlBox(QWidget *parent = nullptr);

    // The checked entry of a group as a control-source code: 0 Remote,
    // 1 Keyboard, 2 Com, 3 Option.
    int referenceSourceCode() const;
    int runStopSourceCode() const;

    QFont radioFont;
    QFont labelFont;
    QRadioButton *refComRadio = nullptr;
    QRadioButton *refKeyboardRadio = nullptr;
    QRadioButton *refRemoteRadio = nullptr;
    QRadioButton *runComRadio = nullptr;
    QRadioButton *runKeyboardRadio = nullptr;
    QRadioButton *runRemoteRadio = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    VXButton *okButton = nullptr;
    VXButton *cancelButton = nullptr;
    QHBoxLayout *buttonRow = nullptr;
    QSpacerItem *buttonSpacer = nullptr;
    QRadioButton *refOptionRadio = nullptr;
    QRadioButton *runOptionRadio = nullptr;
    QLabel *refSourceLabel = nullptr;
    QLabel *runSourceLabel = nullptr;
    // The answer of the current showing: cleared whenever the dialog is
    // shown, set only by OK, so any other close counts as Cancel.
    bool okClicked = false;
    // Set by a caller just before it shows the dialog; never changed here.
    bool questionAsked = false;

    void vxUISetSourcesEnabled(bool enabled);

public slots:
    void vxUISlotOkBtnClicked();
    void vxUISlotCancelBtnClicked();
    void onLangTranslation(int language);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *groupLabel();
    // Adds a group of Com, Remote, Keyboard and Option with Remote checked.
    void addGroup(const QString &prefix, QRadioButton *&com, QRadioButton *&remote, QRadioButton *&keyboard,
                  QRadioButton *&option);
    void retranslate();
};
