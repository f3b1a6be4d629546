#pragma once
// The form of the unit tree panel: four collapsible groups (RS232, RS485,
// TCP/IP, file), each a grey header with an arrow button and a title above a body.

#include <array>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

class Ui_UnitTreeFrame
{
public:
    struct Group {
        QWidget *widget = nullptr;       // widget_rs232 ...
        QVBoxLayout *layout = nullptr;   // verticalLayout ...
        QFrame *header = nullptr;        // frame_rs232 ...
        QHBoxLayout *headerLayout = nullptr;
        QPushButton *arrow = nullptr;    // pushButton_rs232 ...
        QLabel *title = nullptr;         // label_rs232 ...
        QWidget *body = nullptr;         // widget_rs232Exp ...
    };
    enum { GroupCount = 4 };

    QVBoxLayout *verticalLayout_6 = nullptr;
    std::array<Group, GroupCount> groups;
    QSpacerItem *bottomSpacer = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
    // Untranslated title of a group (context "UnitTreeFrame").
    static const char *titleSource(int group);
};
