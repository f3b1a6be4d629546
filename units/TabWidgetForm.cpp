// Builds the unit controller's form by hand: the common skeleton of the six
// tabs, the contents of their description panes and the Logs tab's lists.

#include "TabWidgetForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a T as a child of parent, which takes ownership through Qt's object tree, and sets its
// object name so that connectSlotsByName at the end of setupUi can match it.
template<typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Installs a new L on owner with equal margins on all four sides; a negative spacing leaves the
// style's default spacing in place, which is how the -1 entries mean none set.
template<typename L>
L *layoutOn(QWidget *owner, const char *name, int spacing, int margin)
{
    auto *l = new L(owner);
    l->setObjectName(QLatin1String(name));
    if (spacing >= 0)
        l->setSpacing(spacing);
    l->setContentsMargins(margin, margin, margin, margin);
    return l;
}

// Object names and per-tab differences for one tab; buildTab reads nothing else, so every name the
// form exposes for the common skeleton is fixed here.
struct TabNames
{
    // In build order: page, icon resource, page layout, collapsed strip and its layout, splitter,
    // unit pane and its layout, host widget in the pane, description frame and its layout.
    const char *page, *icon, *pageLayout, *strip, *stripLayout, *splitter, *pane, *paneLayout, *host, *desc,
        *descLayout;
    // True gives the unit pane a QVBoxLayout and false a QHBoxLayout; setupUi static_casts
    // paneLayout to match, so changing this for a tab means changing that cast too.
    bool paneBoxIsVertical;
    int paneSpacing;   // -1: none set
    // Spacing of the description layout, passed to layoutOn as paneSpacing is.
    int descSpacing;
};

// One entry per tab in the order they are added: 0 Connect, 1 Parameters, 2 Oscilloscope, 3
// Status, 4 Fault Logger, 5 Logs. This order must match setupUi, unitPane, collapsedStrip and the
// titles in retranslateUi. Only Connect has a horizontal pane layout and only Logs leaves pane
// spacing unset.
const TabNames kTabs[Ui_TabWidget::TabCount] = {
    {"tab_connect", ":/Connect.png", "horizontalLayout_7", "c_unitButFrame", "verticalLayout_6", "splitter",
     "unitFrame", "horizontalLayout", "widget_cUnit", "unitDesFRame", "verticalLayout", false, 0, 2},
    {"tab_setParam", ":/Set-Parameters.png", "horizontalLayout_3", "p_unitButFrame", "verticalLayout_8",
     "splitter_2", "p_unitFrame", "verticalLayout_4", "widget_sunit", "p_descFrame", "verticalLayout_2", true, 0, 1},
    {"tab_oscilloscope", ":/Oscilloscope.png", "horizontalLayout_5", "o_unitButFrame", "verticalLayout_13",
     "splitter_4", "o_unitFrame", "verticalLayout_5", "o_TreeWid", "o_descFrame", "verticalLayout_3", true, 0, 1},
    {"tab_Status", ":/Status.png", "horizontalLayout_6", "st_unitButFrame", "verticalLayout_15", "splitter_5",
     "st_unitFrame", "verticalLayout_9", "widget_stUnit", "st_descFrame", "verticalLayout_7", true, 0, 1},
    {"tab", ":/Fault-Logger.png", "horizontalLayout_9", "fl_unitButFrame", "verticalLayout_16", "splitter_6",
     "fl_unitFrame", "verticalLayout_12", "widget_flUnit", "fl_descFrame", "verticalLayout_11", true, 0, 1},
    {"tab_Logs", ":/Logs.png", "horizontalLayout_4", "l_unitButFrame", "verticalLayout_17", "splitter_3",
     "lUnitTree", "verticalLayout_14", "widget_lUnit", "lDesFrame", "verticalLayout_10", true, -1, 1},
};

// Every object buildTab creates for one tab, handed back so setupUi can copy the pointers into its
// members; the struct owns nothing.
struct BuiltTab
{
    QWidget *page;
    QHBoxLayout *pageLayout;
    QFrame *strip;
    QVBoxLayout *stripLayout;
    QSplitter *splitter;
    QFrame *pane;
    // Held as the common base because the concrete box type depends on paneBoxIsVertical.
    QBoxLayout *paneLayout;
    QWidget *host;
    QFrame *desc;
    QVBoxLayout *descLayout;
};

// Builds tab index from kTabs[index]: a page whose horizontal layout holds the fixed-width
// collapsed strip and a splitter with the unit pane and the description frame. The page is
// appended to tabs, so tabs must be built in index order for positions to match the table. index
// is not checked and must lie in 0..TabCount-1.
BuiltTab buildTab(QTabWidget *tabs, int index)
{
    const TabNames &n = kTabs[index];
    BuiltTab t{};
    // Created without a parent; addTab at the end reparents the page to the tab widget.
    t.page = new QWidget;
    t.page->setObjectName(QLatin1String(n.page));
    t.pageLayout = new QHBoxLayout(t.page);
    t.pageLayout->setObjectName(QLatin1String(n.pageLayout));
    t.pageLayout->setSpacing(1);
    t.pageLayout->setContentsMargins(1, 3, 1, 1);

    t.strip = named<QFrame>(t.page, n.strip);
    t.strip->setFrameShape(QFrame::StyledPanel);
    t.strip->setFrameShadow(QFrame::Raised);
    // Fixed horizontally, so the strip keeps its size-hint width while the splitter takes the
    // rest.
    t.strip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    t.stripLayout = layoutOn<QVBoxLayout>(t.strip, n.stripLayout, 1, 1);
    t.pageLayout->addWidget(t.strip);

    t.splitter = named<QSplitter>(t.page, n.splitter);
    t.splitter->setOrientation(Qt::Horizontal);
    t.splitter->setHandleWidth(3);
    t.pageLayout->addWidget(t.splitter);

    // Pane and description frame are both parented to the splitter and added in that order, so the
    // pane is the splitter's first widget and the description the second.
    t.pane = named<QFrame>(t.splitter, n.pane);
    // The form asks for both; a minimum above the maximum is what it says.
    t.pane->setMinimumSize(330, 0);
    t.pane->setMaximumSize(310, 16777215);
    t.pane->setFrameShape(QFrame::StyledPanel);
    t.pane->setFrameShadow(QFrame::Plain);
    // Only tabs after Connect get preferred policies and a zero line width; the Connect pane keeps
    // QFrame's defaults.
    if (index > 0) {
        t.pane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        t.pane->setLineWidth(0);
    }
    if (n.paneBoxIsVertical)
        t.paneLayout = layoutOn<QVBoxLayout>(t.pane, n.paneLayout, n.paneSpacing, 0);
    else
        t.paneLayout = layoutOn<QHBoxLayout>(t.pane, n.paneLayout, n.paneSpacing, 0);
    // The host widget is the only item this form puts in the pane; its contents are not set here.
    t.host = named<QWidget>(t.pane, n.host);
    t.paneLayout->addWidget(t.host);
    t.splitter->addWidget(t.pane);

    t.desc = named<QFrame>(t.splitter, n.desc);
    t.desc->setFrameShape(QFrame::StyledPanel);
    t.desc->setFrameShadow(QFrame::Plain);
    // The description layout has a margin of 1 on each side, where the pane layout has 0.
    t.descLayout = layoutOn<QVBoxLayout>(t.desc, n.descLayout, n.descSpacing, 1);
    t.splitter->addWidget(t.desc);

    // The icon is a Qt resource path; the tab text stays empty until retranslateUi sets it.
    tabs->addTab(t.page, QIcon(QLatin1String(n.icon)), QString());
    return t;
}

// The order of calls sets the vertical order of the widgets in the description pane.
QWidget *descWidget(QFrame *desc, QVBoxLayout *layout, const char *name, QSizePolicy::Policy h,
                    QSizePolicy::Policy v)
{
    auto *w = named<QWidget>(desc, name);
    w->setSizePolicy(h, v);
    layout->addWidget(w);
    return w;
}

// Adds a spacer of exactly height pixels that never grows, e.g. gap(layout, 13) leaves a fixed
// 13-pixel space.
void gap(QVBoxLayout *layout, int height)
{
    layout->addItem(new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed));
}

// Gives both Connect-tab buttons the same look: fixed size, a 9-point font at weight 75, the
// add-symbol icon at 20x20, and no raised frame.
QPushButton *connectTabButton(QWidget *parent, const char *name)
{
    auto *b = named<QPushButton>(parent, name);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont f = b->font();
    f.setPointSize(9);
    f.setWeight(75);
    b->setFont(f);
    b->setIcon(QIcon(QStringLiteral(":/addSymbol.png")));
    b->setIconSize(QSize(20, 20));
    b->setFlat(true);
    return b;
}

} // namespace

// Returns nullptr outside 0..TabCount-1, so callers that dereference must check the range first;
// the array follows kTabs order.
QFrame *Ui_TabWidget::unitPane(int tab) const
{
    QFrame *const panes[TabCount] = {unitFrame, p_unitFrame, o_unitFrame, st_unitFrame, fl_unitFrame, lUnitTree};
    return tab >= 0 && tab < TabCount ? panes[tab] : nullptr;
}

// Same index order and null rule as unitPane, for the strip shown while a tab's pane is collapsed.
QFrame *Ui_TabWidget::collapsedStrip(int tab) const
{
    QFrame *const strips[TabCount] = {c_unitButFrame, p_unitButFrame, o_unitButFrame,
                                      st_unitButFrame, fl_unitButFrame, l_unitButFrame};
    return tab >= 0 && tab < TabCount ? strips[tab] : nullptr;
}

// Builds the six tabs in index order, copies each BuiltTab into the named members, then fills each
// description pane with its own widgets. Each static_cast of paneLayout matches paneBoxIsVertical
// in kTabs. Texts are set last, then the outer tabs open on Parameters and the inner ones on Log
// History.
void Ui_TabWidget::setupUi(QTabWidget *tabWidget)
{
    // A name the caller already set is kept; only an unnamed widget is named TabWidget.
    if (tabWidget->objectName().isEmpty())
        tabWidget->setObjectName(QStringLiteral("TabWidget"));
    tabWidget->resize(645, 300);
    tabWidget->setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    tabWidget->setMouseTracking(false);
    tabWidget->setFocusPolicy(Qt::TabFocus);
    tabWidget->setStyleSheet(QString());
    tabWidget->setTabPosition(QTabWidget::North);
    tabWidget->setTabShape(QTabWidget::Triangular);
    tabWidget->setIconSize(QSize(20, 20));
    tabWidget->setElideMode(Qt::ElideNone);

    // Connect
    BuiltTab t = buildTab(tabWidget, 0);
    tab_connect = t.page;
    horizontalLayout_7 = t.pageLayout;
    c_unitButFrame = t.strip;
    verticalLayout_6 = t.stripLayout;
    splitter = t.splitter;
    unitFrame = t.pane;
    horizontalLayout = static_cast<QHBoxLayout *>(t.paneLayout);
    widget_cUnit = t.host;
    unitDesFRame = t.desc;
    verticalLayout = t.descLayout;
    // The Connect description frame expands horizontally to take the splitter's spare width.
    unitDesFRame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    unitDesFRame->setStyleSheet(QStringLiteral("#unitDesFRame{background-color:white;}"));
    add_scanWidget = descWidget(unitDesFRame, verticalLayout, "add_scanWidget", QSizePolicy::Preferred,
                                QSizePolicy::Fixed);
    add_scanWidget->setStyleSheet(QStringLiteral("#add_scanWidget{background-color:#C8C8C8;border-radius:4px}"));
    horizontalLayout_2 = layoutOn<QHBoxLayout>(add_scanWidget, "horizontalLayout_2", 1, 1);
    // An expanding spacer pushes both buttons to the right edge of the bar, with 28 fixed pixels
    // between them and 18 after the last.
    horizontalLayout_2->addItem(new QSpacerItem(25, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    scanUnits = connectTabButton(add_scanWidget, "scanUnits");
    horizontalLayout_2->addWidget(scanUnits);
    horizontalLayout_2->addItem(new QSpacerItem(28, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    addUnit = connectTabButton(add_scanWidget, "addUnit");
    horizontalLayout_2->addWidget(addUnit);
    horizontalLayout_2->addItem(new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // Fills the rest of the Connect description pane; minimum 0 and maximum 16777215, which is
    // QWIDGETSIZE_MAX, leave its size unconstrained.
    widget = descWidget(unitDesFRame, verticalLayout, "widget", QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(16777215, 16777215);

    // Parameters
    t = buildTab(tabWidget, 1);
    tab_setParam = t.page;
    horizontalLayout_3 = t.pageLayout;
    p_unitButFrame = t.strip;
    verticalLayout_8 = t.stripLayout;
    splitter_2 = t.splitter;
    p_unitFrame = t.pane;
    verticalLayout_4 = static_cast<QVBoxLayout *>(t.paneLayout);
    widget_sunit = t.host;
    widget_sunit->setStyleSheet(QStringLiteral("#widget_sunit{background-color:white;}"));
    p_descFrame = t.desc;
    verticalLayout_2 = t.descLayout;
    p_descFrame->setStyleSheet(QStringLiteral("#p_descFrame{background-color:white;}"));
    // Parameters stacks control bar, buttons, tree and help top to bottom with 1-pixel gaps; only
    // the tree grows vertically.
    p_ctrlwidget = descWidget(p_descFrame, verticalLayout_2, "p_ctrlwidget", QSizePolicy::Expanding,
                              QSizePolicy::Fixed);
    p_ctrlwidget->setStyleSheet(QStringLiteral("#p_ctrlwidget{background-color:#C8C8C8;border-radius:4px}"));
    gap(verticalLayout_2, 1);
    p_buttonWid = descWidget(p_descFrame, verticalLayout_2, "p_buttonWid", QSizePolicy::Expanding,
                             QSizePolicy::Fixed);
    gap(verticalLayout_2, 1);
    p_treeWid = descWidget(p_descFrame, verticalLayout_2, "p_treeWid", QSizePolicy::Expanding,
                           QSizePolicy::Expanding);
    gap(verticalLayout_2, 1);
    p_helpWid = descWidget(p_descFrame, verticalLayout_2, "p_helpWid", QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Oscilloscope
    t = buildTab(tabWidget, 2);
    tab_oscilloscope = t.page;
    horizontalLayout_5 = t.pageLayout;
    o_unitButFrame = t.strip;
    verticalLayout_13 = t.stripLayout;
    splitter_4 = t.splitter;
    o_unitFrame = t.pane;
    o_unitFrame->setStyleSheet(QStringLiteral("#o_unitFrame{background-color:white;}"));
    verticalLayout_5 = static_cast<QVBoxLayout *>(t.paneLayout);
    o_TreeWid = t.host;
    o_TreeWid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    o_descFrame = t.desc;
    o_descFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_3 = t.descLayout;
    // The only widget this form puts in the Oscilloscope pane; placeOscilloscopePane later adds
    // the oscilloscope below it in verticalLayout_3.
    o_ctrlWid = descWidget(o_descFrame, verticalLayout_3, "o_ctrlWid", QSizePolicy::Expanding,
                           QSizePolicy::Preferred);
    o_ctrlWid->setStyleSheet(QStringLiteral("#o_ctrlWid{background-color:#C8C8C8; border-radius:4px ;}"));

    // Status
    t = buildTab(tabWidget, 3);
    tab_Status = t.page;
    horizontalLayout_6 = t.pageLayout;
    st_unitButFrame = t.strip;
    verticalLayout_15 = t.stripLayout;
    splitter_5 = t.splitter;
    st_unitFrame = t.pane;
    verticalLayout_9 = static_cast<QVBoxLayout *>(t.paneLayout);
    widget_stUnit = t.host;
    widget_stUnit->setStyleSheet(QStringLiteral("#widget_stUnit{background-color:white}"));
    st_descFrame = t.desc;
    st_descFrame->setStyleSheet(QStringLiteral("#st_descFrame{background-color:white;}"));
    verticalLayout_7 = t.descLayout;
    // Status stacks control bar, a 1-pixel gap, the expanding tree, a 13-pixel gap and the help
    // widget.
    s_ctrlwidget = descWidget(st_descFrame, verticalLayout_7, "s_ctrlwidget", QSizePolicy::Expanding,
                              QSizePolicy::Fixed);
    s_ctrlwidget->setStyleSheet(QStringLiteral("#s_ctrlwidget{background-color:#C8C8C8;border-radius:4px}"));
    gap(verticalLayout_7, 1);
    st_treeWid = descWidget(st_descFrame, verticalLayout_7, "st_treeWid", QSizePolicy::Expanding,
                            QSizePolicy::Expanding);
    gap(verticalLayout_7, 13);
    st_helpWid = descWidget(st_descFrame, verticalLayout_7, "st_helpWid", QSizePolicy::Expanding,
                            QSizePolicy::Preferred);

    // Fault Logger
    t = buildTab(tabWidget, 4);
    tab = t.page;
    horizontalLayout_9 = t.pageLayout;
    fl_unitButFrame = t.strip;
    verticalLayout_16 = t.stripLayout;
    splitter_6 = t.splitter;
    fl_unitFrame = t.pane;
    verticalLayout_12 = static_cast<QVBoxLayout *>(t.paneLayout);
    widget_flUnit = t.host;
    widget_flUnit->setStyleSheet(QStringLiteral("#widget_flUnit{background-color:white;}"));
    fl_descFrame = t.desc;
    fl_descFrame->setStyleSheet(QStringLiteral("#fl_descFrame{background-color:white;}"));
    verticalLayout_11 = t.descLayout;
    // Fault Logger has no control bar: tree, a 13-pixel gap, then help.
    fl_treeWid = descWidget(fl_descFrame, verticalLayout_11, "fl_treeWid", QSizePolicy::Expanding,
                            QSizePolicy::Expanding);
    gap(verticalLayout_11, 13);
    fl_helpWid = descWidget(fl_descFrame, verticalLayout_11, "fl_helpWid", QSizePolicy::Expanding,
                            QSizePolicy::Preferred);

    // Logs
    t = buildTab(tabWidget, 5);
    tab_Logs = t.page;
    horizontalLayout_4 = t.pageLayout;
    l_unitButFrame = t.strip;
    verticalLayout_17 = t.stripLayout;
    splitter_3 = t.splitter;
    lUnitTree = t.pane;
    verticalLayout_14 = static_cast<QVBoxLayout *>(t.paneLayout);
    widget_lUnit = t.host;
    widget_lUnit->setStyleSheet(QStringLiteral("#widget_lUnit{background-color:white}"));
    lDesFrame = t.desc;
    // Logs is the only description frame given a zero line width.
    lDesFrame->setLineWidth(0);
    verticalLayout_10 = t.descLayout;
    // The Logs description pane holds an inner tab widget with two pages, each a host widget in a
    // one-item horizontal layout: page 0 for the current log and page 1 for the history.
    ltabWidget = named<QTabWidget>(lDesFrame, "ltabWidget");
    ltabWidget->setStyleSheet(QStringLiteral("#ltabWidget{border:none;}"));
    ltabWidget->setTabShape(QTabWidget::Triangular);
    ltabWidget->setIconSize(QSize(16, 16));
    tab_currFaultLog = new QWidget;
    tab_currFaultLog->setObjectName(QStringLiteral("tab_currFaultLog"));
    horizontalLayout_8 = layoutOn<QHBoxLayout>(tab_currFaultLog, "horizontalLayout_8", 1, 1);
    widget_CFL = named<QWidget>(tab_currFaultLog, "widget_CFL");
    horizontalLayout_8->addWidget(widget_CFL);
    ltabWidget->addTab(tab_currFaultLog, QString());
    tab_faultHistory = new QWidget;
    tab_faultHistory->setObjectName(QStringLiteral("tab_faultHistory"));
    // Spacing -1 keeps the default spacing here, unlike the spacing of 1 on the current-log page.
    horizontalLayout_10 = layoutOn<QHBoxLayout>(tab_faultHistory, "horizontalLayout_10", -1, 1);
    widget_FH = named<QWidget>(tab_faultHistory, "widget_FH");
    horizontalLayout_10->addWidget(widget_FH);
    ltabWidget->addTab(tab_faultHistory, QString());
    verticalLayout_10->addWidget(ltabWidget);

    // Must follow the building of all tabs, since retranslateUi addresses outer tabs 0..5 and both
    // inner tabs by index.
    retranslateUi(tabWidget);
    tabWidget->setCurrentIndex(1);
    ltabWidget->setCurrentIndex(1);
    // Runs last so that every named child already exists when slots are matched to object names.
    QMetaObject::connectSlotsByName(tabWidget);
}

// Sets every text in the TabWidget translation context. Tabs 0..4 take their titles from the
// array, each tooltip equal to its title, and tab 5 is set separately. The inner tabs' tooltips
// differ from their texts.
void Ui_TabWidget::retranslateUi(QTabWidget *tabWidget)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TabWidget", text); };
    tabWidget->setWindowTitle(tr("TabWidget"));
    scanUnits->setToolTip(tr("Scan Units"));
    scanUnits->setText(tr("Scan Units"));
    addUnit->setToolTip(tr("Add Unit"));
    addUnit->setText(tr("Add Unit"));
    const char *titles[] = {"Connect", "Parameters", "Oscilloscope", "Status", "Fault Logger"};
    for (int i = 0; i < 5; ++i) {
        tabWidget->setTabText(i, tr(titles[i]));
        tabWidget->setTabToolTip(i, tr(titles[i]));
    }
    ltabWidget->setTabText(0, tr("Comm Log"));
    ltabWidget->setTabToolTip(0, tr("Current Fault Log"));
    ltabWidget->setTabText(1, tr("Log History"));
    ltabWidget->setTabToolTip(1, tr("Fault history"));
    tabWidget->setTabText(5, tr("Logs"));
    tabWidget->setTabToolTip(5, tr("Logs"));
}
