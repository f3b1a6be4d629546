// The main window's frame, views, alert blink, language switch, role change
// and close question.

#include "VXMainWindow.h"

#include "AboutScreen.h"
#include "LoginFrame.h"
#include "PasswordFile.h"
#include "RoleChange.h"
#include "SetLanguage.h"
#include "UnitControllerPort.h"
#include "VXButton.h"
#include "VelkorResources.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// enterApplication and showLoginPage swap these two backgrounds on the central widget; the
// selector limits them to that widget.
const char *const kAppBackground = "#centralWidget {background-color:#5792c6}";
const char *const kLoginBackground = "#centralWidget {background-color:#C8C8D8}";
const char *const kHeaderStyle = "background-color:#cdcdc8;";
} // namespace

// Splits the central widget vertically into a header bar of at most 40 px above the page area, and
// installs a styled menu bar.
void Ui_VXMainWindow::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("VXMainWindow"));
    window->resize(400, 300);
    window->setMinimumSize(400, 300);
    window->setWindowIcon(QIcon(QStringLiteral(":/VXLogo.png")));
    window->setWindowTitle(QStringLiteral("Velkor"));
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout = new QHBoxLayout(centralWidget);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(1, 1, 1, 1);
    splitter = new QSplitter(Qt::Vertical, centralWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(3);
    widget_chctrls = new QWidget(splitter);
    widget_chctrls->setObjectName(QStringLiteral("widget_chctrls"));
    widget_chctrls->setMaximumHeight(40);
    widget_main = new QWidget(splitter);
    widget_main->setObjectName(QStringLiteral("widget_main"));
    splitter->addWidget(widget_chctrls);
    splitter->addWidget(widget_main);
    horizontalLayout->addWidget(splitter);
    window->setCentralWidget(centralWidget);
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setStyleSheet(
        QStringLiteral("background-color: rgb(240, 240, 240);\nselection-background-color: rgb(0, 154, 250);"));
    window->setMenuBar(menuBar);
}

// controller must not be null: m_tabWidget is read from its widget() while the members are
// initialised.
VXMainWindow::VXMainWindow(UnitControllerPort *controller, QWidget *parent)
    : QMainWindow(parent)
    , m_font9(QStringLiteral("Arial"), 9)
    , m_font8Bold(QStringLiteral("Arial"), 8, 75)
    , m_font7(QStringLiteral("Arial"), 7)
    , m_font11(QStringLiteral("Arial"), 11)
    , m_font9Bold(QStringLiteral("Arial"), 9, 75)
    , ui(new Ui_VXMainWindow)
    , m_controller(controller)
    , m_tabWidget(controller->widget())
{
    // Runs before setupUi, which loads the window icon from a ":/" resource path.
    velkorInitResources();
    ui->setupUi(this);

    // Interval only; onAlertNotification starts the timer and onTimeout stops it after six ticks.
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(500);
    connect(m_blinkTimer, &QTimer::timeout, this, &VXMainWindow::onTimeout);

    // Created here but styled and laid out by createStatusStrip, which needs it to exist already.
    m_alertStrip = new QWidget(ui->widget_main);
    m_alertStrip->setObjectName(QStringLiteral("alertStrip"));
    auto *mainLayout = new QVBoxLayout(ui->widget_main);
    mainLayout->setContentsMargins(2, 2, 2, 2);

    m_pageStack = new QStackedWidget(ui->widget_main);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));

    m_loginPage = new LoginFrame(this);
    m_loginPage->hide();
    // Hidden until setPage puts it on the stack; the password is masked from the start.
    m_loginPage->passwordEdit()->setEchoMode(QLineEdit::Password);

    m_language = new SetLanguage(this);
    connect(this, &VXMainWindow::langTranslation, m_language, &SetLanguage::onLangTranslation);
    connect(m_language, &SetLanguage::bringAppToForeGround, this, &VXMainWindow::onAppToForeGround);
    m_language->setModal(true);

    m_tabWidget->setCurrentIndex(0);
    // The controller's language index reaches both the combo (this line) and
    // onLangSelectionChanged (below), so a saved language shows in the dialog and is also applied.
    connectController(SIGNAL(vxUISetLangCombo(uint)), m_language, SLOT(setComboIndex(uint)));
    connect(m_language, &SetLanguage::langSelectionChanged, this, &VXMainWindow::onLangSelectionChanged);

    // Must run before enterApplication, which enables entries of m_actions.
    createMenus();
    // Creates m_alertLabel, m_roleLink and the other header labels, which enterApplication and
    // retranslate use.
    createStatusStrip();
    connectController(SIGNAL(vxUISetLangCombo(uint)), this, SLOT(onLangSelectionChanged(uint)));

    m_loginPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    mainLayout->addWidget(m_pageStack, 1);
    mainLayout->addWidget(m_alertStrip);
    ui->widget_chctrls->setStyleSheet(QLatin1String(kHeaderStyle));

    m_roleChange = new RoleChange(this);
    connect(m_roleChange, &RoleChange::bringAppToForeGround, this, &VXMainWindow::onAppToForeGround);
    connect(this, &VXMainWindow::langTranslation, m_roleChange, &RoleChange::onLangTranslation);
    connect(m_roleChange, &RoleChange::roleChangeClicked, this, &VXMainWindow::onRoleChangeClicked);
    connect(m_loginPage->loginButton(), &QPushButton::clicked, this, &VXMainWindow::onLoginClicked);

    m_about = new AboutScreen(this);
    connect(m_about, &AboutScreen::bringAppToForeGround, this, &VXMainWindow::onAppToForeGround);
    m_about->setModal(true);

    connectController(SIGNAL(alertNotifcation(QString)), this, SLOT(onAlertNotification(QString)));
    connect(this, &VXMainWindow::langTranslation, m_about, &AboutScreen::onLangTranslation);
    // The controller is asked to retranslate only while its widget still exists.
    connect(this, &VXMainWindow::langTranslation, this, [this](int language) {
        if (m_tabWidget)
            m_controller->onLangTranslation(language);
    });
    // Forwards this signal to the controller's widget as its own langTranslation; a string connect
    // returns false when that signal does not exist.
    if (!connect(this, SIGNAL(langTranslation(int)), m_tabWidget, SIGNAL(langTranslation(int))))
        qWarning("VXMainWindow: the unit controller has no langTranslation(int) signal");
    connect(m_loginPage->resetButton(), &QPushButton::clicked, this, &VXMainWindow::onReset);
    connect(m_loginPage->roleCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VXMainWindow::onLoginIndexChanged);

    // Stays disabled until onLoginIndexChanged sees a role index other than 0.
    m_loginPage->passwordEdit()->setEnabled(false);

    // Saved settings are applied before the first enterApplication, which may start an automatic
    // scan.
    m_controller->applySavedSettings();
    enterApplication();

    connectController(SIGNAL(bringAppToForeGround()), this, SLOT(onAppToForeGround()));
    // Forwards raiseWidget to the controller's widget, so onAppToForeGround reaches it too.
    if (!connect(this, SIGNAL(raiseWidget()), m_tabWidget, SIGNAL(raiseWidget())))
        qWarning("VXMainWindow: the unit controller has no raiseWidget() signal");
}

VXMainWindow::~VXMainWindow()
{
    delete ui;
}

void VXMainWindow::connectController(const char *signal, const QObject *receiver, const char *method)
{
    // SIGNAL() prefixes the name with a type code character; signal + 1 skips it so the log shows
    // the plain signature.
    if (!connect(m_tabWidget, signal, receiver, method))
        qWarning("VXMainWindow: cannot connect the unit controller's %s", signal + 1);
}

void VXMainWindow::createStatusStrip()
{
    auto *header = new QHBoxLayout(ui->widget_chctrls);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);

    m_langCaption = new QLabel(ui->widget_chctrls);
    m_langCaption->setObjectName(QStringLiteral("languageCaption"));
    m_langCaption->setFont(m_font9);
    m_langCaption->setStyleSheet(QStringLiteral("color:black;"));
    m_flagLink = new QLabel(ui->widget_chctrls);
    m_flagLink->setObjectName(QStringLiteral("flagLink"));
    m_flagLink->setFont(m_font9);
    // Rich text with external links off makes a click emit linkActivated with the href ("Lang" or
    // "User") for onLinkActivated instead of opening it.
    m_flagLink->setTextFormat(Qt::RichText);
    m_flagLink->setOpenExternalLinks(false);
    auto *divider = new QLabel(ui->widget_chctrls);
    divider->setPixmap(QPixmap(QStringLiteral(":/Divider.png")));
    m_loggedOnLabel = new QLabel(ui->widget_chctrls);
    m_loggedOnLabel->setObjectName(QStringLiteral("loggedOnLabel"));
    m_loggedOnLabel->setFont(m_font9);
    m_loggedOnLabel->setStyleSheet(QStringLiteral("color:black;"));
    m_roleLink = new QLabel(ui->widget_chctrls);
    m_roleLink->setObjectName(QStringLiteral("roleLink"));
    m_roleLink->setFont(m_font9);
    m_roleLink->setTextFormat(Qt::RichText);
    m_roleLink->setOpenExternalLinks(false);
    auto *logoHolder = new QWidget(ui->widget_chctrls);
    logoHolder->setStyleSheet(QStringLiteral("background-color:#cdcdc8"));
    auto *logoLayout = new QHBoxLayout(logoHolder);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    auto *logo = new QLabel(logoHolder);
    logo->setPixmap(QPixmap(QStringLiteral(":/VXLogo.png")));
    logo->setStyleSheet(QStringLiteral("background-color:white;border: 1px solid black;"));
    logoLayout->addWidget(logo);

    header->addWidget(m_langCaption);
    header->addWidget(m_flagLink);
    header->addWidget(divider);
    header->addWidget(m_loggedOnLabel);
    header->addWidget(m_roleLink);
    header->addStretch(1);
    header->addWidget(logoHolder);

    m_alertStrip->setStyleSheet(QStringLiteral("background-color:#C0C0C0"));
    m_alertStrip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *stripLayout = new QHBoxLayout(m_alertStrip);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    auto *frame = new QFrame(m_alertStrip);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_alertCaption = new QLabel(frame);
    m_alertCaption->setObjectName(QStringLiteral("alertCaption"));
    m_alertCaption->setFont(m_font9);
    m_alertLabel = new QLabel(frame);
    m_alertLabel->setObjectName(QStringLiteral("alertLabel"));
    m_alertLabel->setFont(m_font9);
    m_alertLabel->setAlignment(Qt::AlignCenter);
    // Expands so the centred alert text takes all the space the caption leaves.
    m_alertLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_alertLabel->setStyleSheet(alertStyle(QStringLiteral("white")));
    frameLayout->addWidget(m_alertCaption);
    frameLayout->addWidget(m_alertLabel, 1);
    stripLayout->addWidget(frame);

    connect(m_flagLink, &QLabel::linkActivated, this, &VXMainWindow::onLinkActivated);
    connect(m_roleLink, &QLabel::linkActivated, this, &VXMainWindow::onLinkActivated);

    m_langCaption->setText(tr("Select a Language"));
    m_alertCaption->setText(tr("Alert(s)/Notification(s):"));
    // Shows English until a language is chosen or the controller sends a saved index.
    setFlagLink(0);
}

// Removes every page, not only the current one, so the stack never holds more than one. Pages are
// hidden, not deleted, so the tab widget and the login page can be swapped back and forth.
void VXMainWindow::setPage(QWidget *page)
{
    while (m_pageStack->count() > 0) {
        QWidget *w = m_pageStack->widget(0);
        m_pageStack->removeWidget(w);
        w->hide();
    }
    m_pageStack->addWidget(page);
    m_pageStack->setCurrentWidget(page);
}

void VXMainWindow::enterApplication()
{
    m_alertLabel->clear();
    m_tabWidget->setCurrentIndex(0);
    ui->centralWidget->setStyleSheet(QLatin1String(kAppBackground));
    ui->widget_chctrls->setStyleSheet(QStringLiteral("background-color:#cdcdc8"));
    m_roleLink->setEnabled(true);
    setPage(m_tabWidget);
    // Reports tabs 1, 2 and then 0, so the controller's last notice matches the tab 0 set above.
    for (int tab : {1, 2, 0})
        m_controller->onTabChange(tab);
    m_loggedOnText = tr("Logged on as:");
    m_loggedOnLabel->setText(m_loggedOnText);
    m_loggedOnLabel->show();
    setRoleLink();
    // Maximises only once; a window already maximised is left alone.
    if (!isMaximized())
        showMaximized();
    m_controller->enableParamSettings();
    // Only these three are re-enabled here; the seven file actions disabled by onRoleChangeClicked
    // are not switched back on by this method.
    for (Action a : {PreferencesAction, CustomerDataAction, CommunicationAction})
        m_actions[a]->setEnabled(true);
    m_controller->autoScanOnFirstEntry();
}

void VXMainWindow::showLoginPage()
{
    // Disabled on the login page, so the role link cannot reopen the role dialog there.
    m_roleLink->setEnabled(false);
    ui->centralWidget->setStyleSheet(QLatin1String(kLoginBackground));
    m_tabWidget->setCurrentIndex(0);
    setPage(m_loginPage);
}

void VXMainWindow::setRoleLink()
{
    // The role name is escaped before it goes into HTML; href "User" is what onLinkActivated
    // matches.
    m_roleLink->setText(QStringLiteral("<a href=\"User\" style=\"color: blue; text-decoration: underline; \">%1</a>")
                            .arg(m_loginPage->roleCombo()->currentText().toHtmlEscaped()));
}

// Index 0 (AfterFlag) gives img + " " + "English"; index 3 (BeforeFlag) gives " " + img + name;
// None puts the name right after the image. An out-of-range index shows English through
// SetLanguage::language.
void VXMainWindow::setFlagLink(uint index)
{
    const LanguageEntry &entry = SetLanguage::language(index);
    const QString img = QStringLiteral("<img src=\"%1\">").arg(QLatin1String(entry.flag));
    const QString name = SetLanguage::languageName(index).toHtmlEscaped();
    QString inner;
    switch (entry.blank) {
    case LanguageEntry::AfterFlag: inner = img + QLatin1Char(' ') + name; break;
    case LanguageEntry::BeforeFlag: inner = QLatin1Char(' ') + img + name; break;
    case LanguageEntry::None: inner = img + name; break;
    }
    m_flagLink->setText(QStringLiteral("<a href=\"Lang\" style=\"color: blue; \">%1</a>").arg(inner));
}

QString VXMainWindow::alertStyle(const QString &colour)
{
    return QStringLiteral("background-color: black; border-radius: 5px; color: ") + colour;
}

QString VXMainWindow::normalAlertStyle() const
{
    const QString text = m_alertLabel->text();
    // Matches both the translated "failure" and "FAILURE" case-insensitively; for example, "Drive
    // FAILURE" turns the text red.
    const bool failure = text.contains(tr("failure"), Qt::CaseInsensitive)
        || text.contains(tr("FAILURE"), Qt::CaseInsensitive);
    return alertStyle(failure ? QStringLiteral("red") : QStringLiteral("white"));
}

// Resets the tick count, so each new notification blinks the full six ticks even if a blink is
// running; the phase is not reset.
void VXMainWindow::onAlertNotification(const QString &text)
{
    m_alertLabel->setText(text);
    m_alertLabel->setStyleSheet(normalAlertStyle());
    m_blinkTicks = 0;
    m_blinkTimer->start();
}

void VXMainWindow::onTimeout()
{
    // start() on the running timer restarts its 500 ms interval.
    m_blinkTimer->start();
    ++m_blinkTicks;
    if (!m_blinkPhase) {
        m_alertLabel->setStyleSheet(alertStyle(QStringLiteral("black")));
        m_blinkPhase = true;
    } else {
        m_alertLabel->setStyleSheet(normalAlertStyle());
        m_blinkPhase = false;
    }
    // Ticks 1 to 6 alternate black and normal, about three seconds in all; after the sixth the
    // timer stops and the normal colour is forced, so the text is left visible.
    if (m_blinkTicks > 5) {
        m_blinkTimer->stop();
        m_alertLabel->setStyleSheet(normalAlertStyle());
    }
}

void VXMainWindow::onLinkActivated(const QString &href)
{
    if (href == QLatin1String("Lang")) {
        m_language->show();
    } else if (href == QLatin1String("User")) {
        // A role change is refused while the controller reports an oscilloscope recording.
        if (m_controller->isOscRecording()) {
            VxPrompt::instance().message(this, QMessageBox::Warning, tr("Error"),
                                         tr("Oscilloscope Record in Progress.Please stop before Role Change"),
                                         QMessageBox::Ok);
            return;
        }
        // Clears any earlier password before the role dialog can lead back to the login page.
        m_loginPage->passwordEdit()->clear();
        m_roleChange->show();
    }
}

void VXMainWindow::onAppToForeGround()
{
    // Only a minimised window is maximised again; a normal one keeps its size.
    if (isMinimized())
        showMaximized();
    raise();
    emit raiseWidget();
}

// Runs when RoleChange is confirmed. Ten actions are disabled; DatFileInfo, Exit, Language, About
// and UserGuide are left as they were.
void VXMainWindow::onRoleChangeClicked()
{
    showLoginPage();
    for (Action a : {NewAction, OpenAction, SaveAction, PrintAction, CompareAction, LFDriveAction, LTDriveAction,
                     PreferencesAction, CustomerDataAction, CommunicationAction})
        m_actions[a]->setEnabled(false);
}

void VXMainWindow::onLoginIndexChanged(int index)
{
    // Role index 0 logs in without a password, so the password field is disabled for it.
    m_loginPage->passwordEdit()->setEnabled(index != 0);
}

void VXMainWindow::onReset()
{
    m_loginPage->passwordEdit()->clear();
    m_loginPage->roleCombo()->setCurrentIndex(0);
}

void VXMainWindow::onLoginClicked()
{
    const int role = m_loginPage->roleCombo()->currentIndex();
    // Every role other than 1 enters at once with no password check.
    if (role != 1) {
        enterApplication();
        m_controller->setUserRole(role);
        return;
    }
    // The password for role 1 is checked against pwFile.txt in the configData folder.
    const QString path = QDir::toNativeSeparators(VxDataPaths::configData() + QStringLiteral("/pwFile.txt"));
    const PasswordFile::Outcome outcome = PasswordFile::check(path, m_loginPage->passwordEdit()->text());
    // The warning about the old stored form is skipped when the file is invalid anyway.
    if (outcome.oldForm && outcome.result != PasswordFile::Result::Invalid)
        qWarning("pwFile.txt holds the password in the old reversible form; replace it with a hash line");
    switch (outcome.result) {
    case PasswordFile::Result::Missing:
        onAlertNotification(tr("Password File is missing"));
        return;
    case PasswordFile::Result::Invalid:
        qWarning("pwFile.txt is not a password file of this program");
        onAlertNotification(tr("Password File is invalid"));
        return;
    case PasswordFile::Result::Mismatch:
        onAlertNotification(tr("Invalid password"));
        // On a mismatch the field is cleared and refocused for another try; the login page stays.
        m_loginPage->passwordEdit()->clear();
        m_loginPage->passwordEdit()->setFocus();
        return;
    case PasswordFile::Result::Match:
        break;
    }
    // The alert text is set after enterApplication, because that method clears the label.
    enterApplication();
    m_alertLabel->setText(tr("View for alert(s) / notification(s)"));
    m_controller->setUserRole(1);
}

void VXMainWindow::onLangSelectionChanged(uint index)
{
    // An index of 11 or more falls back to 0, English, as SetLanguage::language does.
    const uint language = index < SetLanguage::LanguageCount ? index : 0;
    const QString folder = QDir(VxDataPaths::configData()).absolutePath();
    QString failed;
    // Threads may be translating while we switch: the old catalogue goes only
    // after the new one is installed, and is deleted once it is removed.
    QTranslator *next = nullptr;
    if (language != 0) {
        next = new QTranslator(this);
        const QString base = folder + QLatin1String(SetLanguage::language(language).catalogue);
        // QTranslator::load also tries the base name with ".qm" added; for index 3 the base is the
        // configData folder + "/vx_de_DE".
        if (!next->load(base)) {
            delete next;
            next = nullptr;
            failed = QFileInfo(base).fileName();
            qWarning("Translation catalogue %s could not be loaded", qPrintable(base));
        }
    }
    // When the load failed, next is null, yet the old catalogue is still removed below, so the
    // source text (English) is shown while the flag shows the choice.
    if (next)
        QCoreApplication::installTranslator(next);
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = next;

    // The flag link is built after the translator swap, so the language name is translated by the
    // new catalogue.
    setFlagLink(language);
    m_languageSelected = true;
    // The dialogs and the controller retranslate first, then the window's own text; the alert for
    // a failed load comes last.
    emit langTranslation(static_cast<int>(language));
    retranslate();
    if (!failed.isEmpty())
        onAlertNotification(tr("Language file %1 not found").arg(failed));
}

void VXMainWindow::retranslate()
{
    m_loginPage->roleCombo()->setItemText(0, tr("Normal"));
    m_loginPage->roleCombo()->setItemText(1, tr("Service"));
    m_loginPage->loginButton()->setText(tr("Login"));
    m_loginPage->passwordLabel()->setText(tr("Password"));
    m_loginPage->roleLabel()->setText(tr("User Level"));
    m_loginPage->loginBox()->setTitle(tr("LOGIN"));
    m_loginPage->resetButton()->setText(tr("Reset"));
    m_langCaption->setText(tr("Select a Language"));
    m_loggedOnText = tr("Logged on as:");
    m_loggedOnLabel->setText(m_loggedOnText);
    setRoleLink();
    m_alertCaption->setText(tr("Alert(s)/Notification(s):"));
    retranslateActions();
}

void VXMainWindow::closeEvent(QCloseEvent *event)
{
    // A null parent centres the question on no window; Yes is the default button.
    const QMessageBox::StandardButton answer =
        VxPrompt::instance().message(nullptr, QMessageBox::Question, tr("Warning"),
                                     tr("Do you want to quit the Application?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The window closes only on Yes, with the controller's widget still alive, and only when
    // closeFunction returns true; otherwise the event is ignored and the window stays open.
    if (answer != QMessageBox::Yes || !m_tabWidget || !m_controller->closeFunction()) {
        event->ignore();
        return;
    }
    // Deferred deletion; m_tabWidget turns null once the widget is gone.
    m_tabWidget->deleteLater();
    event->accept();
}

void VXMainWindow::showEvent(QShowEvent *event)
{
    // Centres the frame on the primary screen on the first show only; later shows keep the user's
    // position.
    if (!m_firstShowDone) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(screen->geometry().center());
            move(r.topLeft());
        }
        m_firstShowDone = true;
    }
    QMainWindow::showEvent(event);
}

void VXMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}
