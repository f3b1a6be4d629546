// Builds the oscilloscope page's frame on the page widget.

#include "OscilloscopeForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Returns a new spacer with the given size hint. The vertical policy defaults to Minimum, so each
// caller only chooses how the spacer behaves horizontally. The layout that receives it through
// addItem owns it.
QSpacerItem *spacer(int w, int h, QSizePolicy::Policy hp, QSizePolicy::Policy vp = QSizePolicy::Minimum)
{
    return new QSpacerItem(w, h, hp, vp);
}

// Every panel in setupUi gets an object name. The "#settingsFrame" and "#expandFrame" style sheets
// select by that name, so they reach only the named frame and not its children.
QFrame *panelFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// Replaces both stretch policies but carries over the widget's existing height-for-width flag, so
// that setting survives the change.
void setPolicy(QWidget *w, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    QSizePolicy p(h, v);
    p.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(p);
}

// A container holding one plot frame edge to edge.
QFrame *plotHost(QWidget *area, QHBoxLayout *&layout, const char *layoutName, const char *frameName)
{
    // The layout is returned through the reference parameter, so the caller's Ui member (for
    // example horizontalLayout_2) is filled in as well as the returned frame.
    layout = new QHBoxLayout(area);
    layout->setSpacing(0);
    layout->setObjectName(QString::fromLatin1(layoutName));
    // Zero margins and spacing let the expanding frame cover the whole container.
    layout->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = panelFrame(area, frameName);
    setPolicy(frame, QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(frame);
    return frame;
}

} // namespace

void Ui_OscilloscopeWidget::setupUi(QWidget *page)
{
    // Names the page only if it has no name yet, so a name the caller already chose is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("OscilloscopeWidget"));
    // Only a starting size; the layouts resize the page once it is shown inside its parent.
    page->resize(411, 300);
    setPolicy(page, QSizePolicy::Preferred, QSizePolicy::Preferred);

    // The page's outer column: the settings bar on top, with horizontalLayout_5 (plots beside the
    // control column) added below it at the end.
    verticalLayout_2 = new QVBoxLayout(page);
    verticalLayout_2->setSpacing(1);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(1, 1, 1, 1);

    settingsFrame = panelFrame(page, "settingsFrame");
    // A Fixed vertical policy keeps the bar at its own height while the plot area takes all the
    // extra height.
    setPolicy(settingsFrame, QSizePolicy::Expanding, QSizePolicy::Fixed);
    settingsFrame->setStyleSheet(QStringLiteral("#settingsFrame{background-color: #c4d6e8; border-radius:4px}"));
    horizontalLayout = new QHBoxLayout(settingsFrame);
    horizontalLayout->setSpacing(1);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(1, 1, 1, 1);
    // Left to right the bar holds: spacer, Y-axis label, spacer, the combo box, an expanding
    // spacer that pushes the rest to the right, the settings host, spacer, the trigger area,
    // spacer.
    horizontalSpacer = spacer(5, 20, QSizePolicy::Fixed);
    horizontalLayout->addItem(horizontalSpacer);
    label_yaxis = new QLabel(settingsFrame);
    label_yaxis->setObjectName(QStringLiteral("label_yaxis"));
    setPolicy(label_yaxis, QSizePolicy::Fixed, QSizePolicy::Preferred);
    horizontalLayout->addWidget(label_yaxis);
    horizontalSpacer_2 = spacer(5, 20, QSizePolicy::Fixed);
    horizontalLayout->addItem(horizontalSpacer_2);
    speedComboBox = new QComboBox(settingsFrame);
    speedComboBox->setObjectName(QStringLiteral("speedComboBox"));
    setPolicy(speedComboBox, QSizePolicy::Fixed, QSizePolicy::Fixed);
    speedComboBox->setMinimumSize(QSize(100, 0));
    horizontalLayout->addWidget(speedComboBox);
    horizontalSpacer_3 = spacer(41, 20, QSizePolicy::Expanding);
    horizontalLayout->addItem(horizontalSpacer_3);
    // Left empty here; OscilloscopeWidget::vxOscCreateHeader later installs the row with
    // Favorites, Settings, the link and the LED on it.
    widget_o_settings = new QWidget(settingsFrame);
    widget_o_settings->setObjectName(QStringLiteral("widget_o_settings"));
    setPolicy(widget_o_settings, QSizePolicy::Fixed, QSizePolicy::Preferred);
    horizontalLayout->addWidget(widget_o_settings);
    horizontalSpacer_4 = spacer(18, 20, QSizePolicy::Fixed);
    horizontalLayout->addItem(horizontalSpacer_4);

    // Holds the Trigger button and the status label. The page constructor later fixes its width to
    // controlFrame's maximum minus expandFrame's maximum, 200 − 30 = 170.
    widget = new QWidget(settingsFrame);
    widget->setObjectName(QStringLiteral("widget"));
    setPolicy(widget, QSizePolicy::Preferred, QSizePolicy::Preferred);
    widget->setMinimumSize(QSize(0, 0));
    widget->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    horizontalLayout_6 = new QHBoxLayout(widget);
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
    pushButton_o_view = new QPushButton(widget);
    pushButton_o_view->setObjectName(QStringLiteral("pushButton_o_view"));
    setPolicy(pushButton_o_view, QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_6->addWidget(pushButton_o_view);
    horizontalSpacer_5 = spacer(2, 20, QSizePolicy::Fixed);
    horizontalLayout_6->addItem(horizontalSpacer_5);
    Triggerstatuslabel = new QLabel(widget);
    Triggerstatuslabel->setObjectName(QStringLiteral("Triggerstatuslabel"));
    setPolicy(Triggerstatuslabel, QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A minimum height of 21 stops the framed status label from collapsing below one text line.
    Triggerstatuslabel->setMinimumSize(QSize(0, 21));
    Triggerstatuslabel->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    Triggerstatuslabel->setStyleSheet(
        QStringLiteral("background-color:white; border: 1px solid lightgray; border-radius: 3px;"));
    Triggerstatuslabel->setAlignment(Qt::AlignCenter);
    horizontalLayout_6->addWidget(Triggerstatuslabel);
    horizontalSpacer_6 = spacer(5, 20, QSizePolicy::Fixed);
    horizontalLayout_6->addItem(horizontalSpacer_6);
    horizontalLayout->addWidget(widget);
    horizontalSpacer_7 = spacer(5, 20, QSizePolicy::Fixed);
    horizontalLayout->addItem(horizontalSpacer_7);
    verticalLayout_2->addWidget(settingsFrame);

    // Created without a parent; it becomes owned when it is added to verticalLayout_2 at the end
    // of this row.
    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setSpacing(2);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    // The horizontal splitter puts the plot and legend column on the left and the narrow expand
    // strip on the right, with a 1-pixel handle.
    splitter_2 = new QSplitter(page);
    splitter_2->setObjectName(QStringLiteral("splitter_2"));
    setPolicy(splitter_2, QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter_2->setOrientation(Qt::Horizontal);
    splitter_2->setHandleWidth(1);

    layoutWidget = new QWidget(splitter_2);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    verticalLayout = new QVBoxLayout(layoutWidget);
    verticalLayout->setSpacing(2);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The vertical splitter stacks the analog plot above the digital plot. The page constructor
    // forbids collapsing either one.
    splitter = new QSplitter(layoutWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Vertical);
    splitter->setHandleWidth(2);
    widget_analog = new QWidget(splitter);
    widget_analog->setObjectName(QStringLiteral("widget_analog"));
    analogFrame = plotHost(widget_analog, horizontalLayout_2, "horizontalLayout_2", "analogFrame");
    splitter->addWidget(widget_analog);
    widget_digital = new QWidget(splitter);
    widget_digital->setObjectName(QStringLiteral("widget_digital"));
    digitalFrame = plotHost(widget_digital, horizontalLayout_3, "horizontalLayout_3", "digitalFrame");
    splitter->addWidget(widget_digital);
    verticalLayout->addWidget(splitter);

    widget_legend = new QWidget(layoutWidget);
    widget_legend->setObjectName(QStringLiteral("widget_legend"));
    setPolicy(widget_legend, QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Caps the legend area at 150 pixels high. legendFrame's own 200 cap sits inside this
    // container, so the 150 limit is the one that applies.
    widget_legend->setMaximumSize(QSize(QWIDGETSIZE_MAX, 150));
    legendFrame = plotHost(widget_legend, horizontalLayout_4, "horizontalLayout_4", "legendFrame");
    legendFrame->setMinimumSize(QSize(0, 0));
    legendFrame->setMaximumSize(QSize(QWIDGETSIZE_MAX, 200));
    legendFrame->setStyleSheet(QString());
    verticalLayout->addWidget(widget_legend);
    splitter_2->addWidget(layoutWidget);

    // A strip at most 30 pixels wide that later holds the expand button. Hiding or showing
    // controlFrame from that button collapses or restores the right-hand column.
    expandFrame = panelFrame(splitter_2, "expandFrame");
    setPolicy(expandFrame, QSizePolicy::Fixed, QSizePolicy::Expanding);
    expandFrame->setMaximumSize(QSize(30, QWIDGETSIZE_MAX));
    expandFrame->setStyleSheet(QStringLiteral("#expandFrame{}"));
    verticalLayout_3 = new QVBoxLayout(expandFrame);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    splitter_2->addWidget(expandFrame);
    horizontalLayout_5->addWidget(splitter_2);

    // The right-hand column, capped at 200 pixels wide. vxOscCreateGraphToolBox later stacks the
    // tool-box group boxes in it.
    controlFrame = panelFrame(page, "controlFrame");
    setPolicy(controlFrame, QSizePolicy::Expanding, QSizePolicy::Expanding);
    controlFrame->setMinimumSize(QSize(0, 0));
    controlFrame->setMaximumSize(QSize(200, QWIDGETSIZE_MAX));
    horizontalLayout_5->addWidget(controlFrame);
    verticalLayout_2->addLayout(horizontalLayout_5);

    // Uses the same "OscilloscopeWidget" context as the page's own tr() calls, so
    // onLangTranslation can set these same strings again after a language change.
    const char *ctx = "OscilloscopeWidget";
    page->setWindowTitle(QCoreApplication::translate(ctx, "Form"));
    label_yaxis->setText(QCoreApplication::translate(ctx, "Y-Axis"));
    pushButton_o_view->setText(QCoreApplication::translate(ctx, "Trigger"));
    Triggerstatuslabel->setText(QCoreApplication::translate(ctx, "No Trigger"));

    // Must run last, after every object exists and has its name, because it connects page slots by
    // matching object names and signal names.
    QMetaObject::connectSlotsByName(page);
}
