/*
 * Hosts the unit controller's tab widget, or the login page, in a one-page stack under a header
 * bar, with a blinking alert strip and three menus. The constructor builds the fixed frame through
 * Ui_VXMainWindow, creates the language, role-change and about dialogs, connects the controller's
 * signals by name, applies saved settings and opens the application view. The role link opens
 * RoleChange; confirming it shows the login page, and a successful login returns through
 * enterApplication and setUserRole. A language choice swaps the installed QTranslator, then emits
 * langTranslation so the dialogs and the controller retranslate their own text. The menu actions
 * in m_actions are switched on and off by these transitions and by the enable slots.
 */
#pragma once
// The main window: header bar with the language and role links, the page
// stack (unit controller or login page), the blinking alert strip, the menus.

#include <QFont>
#include <QMainWindow>
#include <QPointer>

class AboutScreen;
class LoginFrame;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTranslator;
class RoleChange;
class SetLanguage;
class UnitControllerPort;

// The window's fixed frame: central widget, splitter, header bar, page area, menu bar.
struct Ui_VXMainWindow
{
    // Its object name is what the "#centralWidget" background selectors in the .cpp match, so
    // renaming it drops the background colours.
    QWidget *centralWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSplitter *splitter = nullptr;
    // Header bar at the top of the vertical splitter, at most 40 px high; createStatusStrip fills
    // it with the language and role links.
    QWidget *widget_chctrls = nullptr;
    // Lower splitter pane, holding the page stack and the alert strip below it.
    QWidget *widget_main = nullptr;
    QMenuBar *menuBar = nullptr;

    void setupUi(QMainWindow *window);
};

class VXMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The actions of the three menus, in menu order.
    enum Action {
        // The values index m_actions, so a new action must go before ActionCount, which sizes that
        // array.
        NewAction, OpenAction, SaveAction, PrintAction, CompareAction, LFDriveAction, LTDriveAction,
        DatFileInfoAction, ExitAction, LanguageAction, PreferencesAction, CustomerDataAction,
        CommunicationAction, AboutAction, UserGuideAction, ActionCount
    };

    // controller must outlive the window; its widget becomes a page of the window.
    explicit VXMainWindow(UnitControllerPort *controller, QWidget *parent = nullptr);
    ~VXMainWindow() override;

    // No range check: which must be below ActionCount, and the entry is null until the actions are
    // created.
    QAction *action(Action which) const { return m_actions[which]; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *settingsMenu() const { return m_settingsMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QLabel *alertLabel() const { return m_alertLabel; }
    QLabel *alertCaption() const { return m_alertCaption; }
    QLabel *flagLink() const { return m_flagLink; }
    QLabel *roleLink() const { return m_roleLink; }
    QLabel *languageCaption() const { return m_langCaption; }
    QLabel *loggedOnLabel() const { return m_loggedOnLabel; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    LoginFrame *loginPage() const { return m_loginPage; }
    RoleChange *roleChangeDialog() const { return m_roleChange; }
    SetLanguage *languageDialog() const { return m_language; }
    AboutScreen *aboutDialog() const { return m_about; }
    // Fires every 500 ms while an alert blinks and stops after six ticks.
    QTimer *blinkTimer() const { return m_blinkTimer; }
    // The catalogue in force, null for English.
    const QTranslator *translator() const { return m_translator; }

    // Also run once by the constructor, so the window starts in the application view rather than
    // on the login page.
    void enterApplication();
    // Changes only the page, background and role link; onRoleChangeClicked also disables the menu
    // actions.
    void showLoginPage();

    // Style sheets of the alert label.
    static QString alertStyle(const QString &colour);

signals:
    // Carries the chosen language index, 0 to 10; the dialogs and the controller's widget
    // retranslate on it.
    void langTranslation(int language);
    void raiseWidget();

public slots:
    void onLoginClicked();
    void onLinkActivated(const QString &href);
    void onRoleChangeClicked();
    void onTimeout();
    void onLangSelectionChanged(uint index);
    void onAlertNotification(const QString &text);
    void onAppToForeGround();
    void onLanguageActionTriggered();
    void onAboutActionTriggered();
    void onUGActionTriggered();
    void enableNewAction(bool on);
    void enableOpenAction(bool on);
    void enableSaveAction(bool on);
    void enablePrintAction(bool on);
    void enableCompareAction(bool on);
    void enableLFDAction(bool on);
    void enableLTDAction(bool on);
    void enabledatFileInfoAction(bool on);
    void enableLangAction(bool on);
    void onReset();
    void onLoginIndexChanged(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createMenus();
    void createActions();
    void createStatusStrip();
    void retranslateActions();
    void retranslate();
    void setFlagLink(uint index);
    void setRoleLink();
    void setPage(QWidget *page);
    void leaveLoginPage();
    // Red text when the alert contains "failure" in either translated spelling, otherwise white.
    QString normalAlertStyle() const;
    // Connects a signal of the controller by name; a missing one is logged.
    void connectController(const char *signal, const QObject *receiver, const char *method);

    QFont m_font9;
    QFont m_font8Bold;
    QFont m_font7;
    QFont m_font11;
    QFont m_font9Bold;
    // Owned by the window and deleted in the destructor; the widgets it points to belong to the
    // window's widget tree.
    Ui_VXMainWindow *ui = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_alertStrip = nullptr;
    // Both enterApplication and onRoleChangeClicked dereference entries, so every entry they touch
    // must be set before the constructor calls enterApplication.
    QAction *m_actions[ActionCount] = {};
    QLabel *m_loggedOnLabel = nullptr;
    QLabel *m_flagLink = nullptr;
    QLabel *m_langCaption = nullptr;
    QLabel *m_roleLink = nullptr;
    QLabel *m_alertLabel = nullptr;
    QLabel *m_alertCaption = nullptr;
    // Kept so retranslate and enterApplication write the same translated caption.
    QString m_loggedOnText;
    QTranslator *m_translator = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QTimer *m_blinkTimer = nullptr;
    // True while the alert label is in its black phase; each tick flips it.
    bool m_blinkPhase = false;
    // Counts ticks since the last notification; onTimeout stops the blink when it exceeds 5.
    int m_blinkTicks = 0;
    RoleChange *m_roleChange = nullptr;
    LoginFrame *m_loginPage = nullptr;
    // Not owned; it must outlive the window.
    UnitControllerPort *m_controller = nullptr;
    // Becomes null once the controller's widget is destroyed, for example after closeEvent's
    // deleteLater, which the lambda and closeEvent check.
    QPointer<QTabWidget> m_tabWidget;
    SetLanguage *m_language = nullptr;
    AboutScreen *m_about = nullptr;
    // Makes showEvent centre the window only on its first show.
    bool m_firstShowDone = false;
    bool m_languageSelected = false;
};
