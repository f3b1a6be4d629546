#pragma once
// The form of the control-panel strip: unit name, run buttons, reference entry
// and the two source lists, by the object names the controller uses.

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

class Ui_CtrlPanelFrame
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget_ctrls = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLabel *label_ctrlUnit = nullptr;
    QLabel *label_div = nullptr;
    QWidget *widget_CUName = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_driveName = nullptr;
    QWidget *widget_CUctrls = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *pushButton_rev = nullptr;
    QPushButton *pushButton_stop = nullptr;
    QPushButton *pushButton_fwd = nullptr;
    QLabel *label_refval = nullptr;
    QLineEdit *speedEdit = nullptr;
    QLabel *label = nullptr;
    QLabel *label_refSrc = nullptr;
    QComboBox *referenceComboBox = nullptr;
    QWidget *widget_cuSource = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_suSource = nullptr;
    QComboBox *runStopComboBox = nullptr;

    // Entries of both source lists, by control-source code: Remote,
    // Keyboard, COM, Option.
    enum { SourceCount = 4 };
    static const char *sourceText(int code);

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};
