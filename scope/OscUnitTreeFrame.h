#pragma once

// The side panel of the oscilloscope page: four collapsible blocks (RS232,
// RS485, TCP/IP, loaded recording), each a heading strip over an area that
// the page fills with that block's signal tree.

#include <QFont>
#include <QFrame>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// Pointers to every widget, layout and spacer setupUi creates, in creation
// order. The widgets belong to the frame; this object owns nothing.
class Ui_OscUnitTreeFrame
{
public:
    QVBoxLayout *verticalLayout_7 = nullptr;

    QWidget *widget_osc_rs232 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *frame_osc_rs232 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *pushButton_osc_rs232 = nullptr;
    QLabel *label_osc_rs232 = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QCheckBox *pushButton_osc_rs232All = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QWidget *widget_osc_rs232Exp = nullptr;

    QWidget *widget_osc_rs485 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QFrame *frame_osc_rs485 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QPushButton *pushButton_osc_rs485 = nullptr;
    QLabel *label_osc_rs485 = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;
    QCheckBox *pushButton_osc_rs485All = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;
    QWidget *widget_osc_rs485Exp = nullptr;

    QWidget *widget_osc_tcpIp = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QFrame *frame_osc_tcpIp = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *horizontalSpacer_7 = nullptr;
    QPushButton *pushButton_osc_tcpIp = nullptr;
    QLabel *label_osc_tcpIp = nullptr;
    QSpacerItem *horizontalSpacer_8 = nullptr;
    QCheckBox *pushButton_osc_tcpIpAll = nullptr;
    QSpacerItem *horizontalSpacer_9 = nullptr;
    QWidget *widget_osc_tcpIpExp = nullptr;

    QWidget *widget_osc_uofile = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QFrame *frame_osc_uofile = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QSpacerItem *horizontalSpacer_10 = nullptr;
    QPushButton *pushButton_osc_uofile = nullptr;
    QLabel *label_osc_uofile = nullptr;
    QSpacerItem *horizontalSpacer_11 = nullptr;
    QCheckBox *pushButton_osc_fileAll = nullptr;
    QSpacerItem *horizontalSpacer_12 = nullptr;
    QWidget *widget_osc_uofileExp = nullptr;

    QWidget *widget_osc_fav = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

class OscUnitTreeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OscUnitTreeFrame(QWidget *parent = nullptr);
    ~OscUnitTreeFrame() override;

    // The heading as a black, plain link: a click emits linkActivated("Lang").
    static QString headingLink(const QString &heading);

    Ui_OscUnitTreeFrame *ui = nullptr;
    QFont font;

public slots:
    void onLangTranslation(int language);

private:
    void setHeadings();
};
