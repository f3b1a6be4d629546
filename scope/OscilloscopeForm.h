#pragma once

// The fixed frame of the oscilloscope page: the settings bar on top, the
// plot, legend and expand containers, and the control column on the right.

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QSplitter;
class QVBoxLayout;
class QWidget;

// Pointers to everything setupUi creates, in creation order. The widgets
// belong to the page; this object owns nothing.
class Ui_OscilloscopeWidget
{
public:
    QVBoxLayout *verticalLayout_2 = nullptr;
    QFrame *settingsFrame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QLabel *label_yaxis = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QComboBox *speedComboBox = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QWidget *widget_o_settings = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QPushButton *pushButton_o_view = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;
    QLabel *Triggerstatuslabel = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;
    QSpacerItem *horizontalSpacer_7 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QSplitter *splitter_2 = nullptr;
    QWidget *layoutWidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *widget_analog = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QFrame *analogFrame = nullptr;
    QWidget *widget_digital = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QFrame *digitalFrame = nullptr;
    QWidget *widget_legend = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QFrame *legendFrame = nullptr;
    QFrame *expandFrame = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QFrame *controlFrame = nullptr;

    void setupUi(QWidget *page);
};
