/*
 * Holds pointers to every widget and layout of the unit controller's form, all null until setupUi
 * fills them. setupUi builds six tabs of the same shape plus the Logs tab's inner tab widget, and
 * gives each object a name. The widgets are owned through Qt's parent chain under the tab widget
 * passed to setupUi, not by this class. unitPane and collapsedStrip give index-based access to the
 * two frames of each tab that are shown and hidden in turn. retranslateUi sets the texts and needs
 * setupUi to have run first.
 */
#pragma once
// The form of the unit controller: six tabs, each a collapsed strip and a
// splitter with a unit pane and a description pane, and the Logs tab's lists.

class QFrame;
class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// Members are grouped by tab in tab-index order; each name matches an object name set in setupUi
// and must stay in step with the kTabs table and the per-tab code there.
class Ui_TabWidget
{
public:
    // Connect
    QWidget *tab_connect = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QFrame *c_unitButFrame = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QSplitter *splitter = nullptr;
    QFrame *unitFrame = nullptr;
    // The Connect tab's pane layout is horizontal; the pane layouts of the other five tabs are
    // vertical.
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *widget_cUnit = nullptr;
    QFrame *unitDesFRame = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *add_scanWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *scanUnits = nullptr;
    QPushButton *addUnit = nullptr;
    QWidget *widget = nullptr;
    // Parameters
    QWidget *tab_setParam = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QFrame *p_unitButFrame = nullptr;
    QVBoxLayout *verticalLayout_8 = nullptr;
    QSplitter *splitter_2 = nullptr;
    QFrame *p_unitFrame = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QWidget *widget_sunit = nullptr;
    QFrame *p_descFrame = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *p_ctrlwidget = nullptr;
    QWidget *p_buttonWid = nullptr;
    QWidget *p_treeWid = nullptr;
    QWidget *p_helpWid = nullptr;
    // Oscilloscope
    QWidget *tab_oscilloscope = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QFrame *o_unitButFrame = nullptr;
    QVBoxLayout *verticalLayout_13 = nullptr;
    QSplitter *splitter_4 = nullptr;
    QFrame *o_unitFrame = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QWidget *o_TreeWid = nullptr;
    QFrame *o_descFrame = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QWidget *o_ctrlWid = nullptr;
    // Status
    QWidget *tab_Status = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QFrame *st_unitButFrame = nullptr;
    QVBoxLayout *verticalLayout_15 = nullptr;
    QSplitter *splitter_5 = nullptr;
    QFrame *st_unitFrame = nullptr;
    QVBoxLayout *verticalLayout_9 = nullptr;
    QWidget *widget_stUnit = nullptr;
    QFrame *st_descFrame = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    QWidget *s_ctrlwidget = nullptr;
    QWidget *st_treeWid = nullptr;
    QWidget *st_helpWid = nullptr;
    // Fault Logger
    QWidget *tab = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    QFrame *fl_unitButFrame = nullptr;
    QVBoxLayout *verticalLayout_16 = nullptr;
    QSplitter *splitter_6 = nullptr;
    QFrame *fl_unitFrame = nullptr;
    QVBoxLayout *verticalLayout_12 = nullptr;
    QWidget *widget_flUnit = nullptr;
    QFrame *fl_descFrame = nullptr;
    QVBoxLayout *verticalLayout_11 = nullptr;
    QWidget *fl_treeWid = nullptr;
    QWidget *fl_helpWid = nullptr;
    // Logs
    QWidget *tab_Logs = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QFrame *l_unitButFrame = nullptr;
    QVBoxLayout *verticalLayout_17 = nullptr;
    QSplitter *splitter_3 = nullptr;
    // The Logs tab's unit pane, the frame that unitPane(5) returns.
    QFrame *lUnitTree = nullptr;
    QVBoxLayout *verticalLayout_14 = nullptr;
    QWidget *widget_lUnit = nullptr;
    QFrame *lDesFrame = nullptr;
    QVBoxLayout *verticalLayout_10 = nullptr;
    QTabWidget *ltabWidget = nullptr;
    QWidget *tab_currFaultLog = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QWidget *widget_CFL = nullptr;
    QWidget *tab_faultHistory = nullptr;
    QHBoxLayout *horizontalLayout_10 = nullptr;
    QWidget *widget_FH = nullptr;

    // The number of tabs and the index bound for unitPane, collapsedStrip and kTabs.
    enum { TabCount = 6 };
    // Unit pane and collapsed strip of tab i (0..5).
    QFrame *unitPane(int tab) const;
    // Both return nullptr for an index outside 0..TabCount-1.
    QFrame *collapsedStrip(int tab) const;

    // Must run once before any other member is used, since it is what fills every pointer.
    void setupUi(QTabWidget *tabWidget);
    // Dereferences scanUnits, addUnit and ltabWidget, so it is only valid after setupUi.
    void retranslateUi(QTabWidget *tabWidget);
};
