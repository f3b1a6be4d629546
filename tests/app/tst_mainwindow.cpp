// The main window against a recording stand-in controller: start-up, the
// configuration check, the alert blink, the quit question, menus, role
// change and login, About and the user guide.

#include "AboutScreen.h"
#include "LoginFrame.h"
#include "LogCapture.h"
#include "PasswordFile.h"
#include "RecordingController.h"
#include "RoleChange.h"
#include "ScriptedPrompt.h"
#include "SetLanguage.h"
#include "VXButton.h"
#include "VXMainWindow.h"
#include "VelkorEntry.h"
#include "VxDataPaths.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// A data folder with configData/general.csv and, when given, a password file.
struct DataFolder
{
    // The folder and its contents are removed when the DataFolder is destroyed, which happens
    // after the destructor body has already cleared the base directory.
    QTemporaryDir dir;
    // The default argument is a null array, so no password file is written. An empty but non-null
    // array would still write a file holding just a line end. Tests declare the DataFolder before
    // the Shell, so the window is built against this folder and destroyed before it.
    explicit DataFolder(const QByteArray &passwordLine = QByteArray())
    {
        // The subfolder must exist first, or the writes below cannot open their files.
        QDir(dir.path()).mkpath(QStringLiteral("configData"));
        // Start-up aborts when general.csv is missing (see entryStopsWithoutGeneralCsv), so every
        // folder gets one, holding a single line.
        writeConfig(QStringLiteral("general.csv"), "[DEVICE ADDRESS];\n");
        if (!passwordLine.isNull())
            writeConfig(QStringLiteral("pwFile.txt"), passwordLine + '\n');
        // From here on, data path lookups resolve inside this temporary folder until the
        // destructor resets the base directory.
        VxDataPaths::setBaseDir(dir.path());
    }
    ~DataFolder() { VxDataPaths::setBaseDir(QString()); }
    void writeConfig(const QString &name, const QByteArray &data)
    {
        // A QVERIFY in this void helper only returns from the helper; the failure is still
        // recorded against the running test. The file is closed, and so flushed, when f leaves
        // scope.
        QFile f(dir.path() + QStringLiteral("/configData/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};

// The window with its stand-in; the window owns the stand-in's widget.
struct Shell
{
    // Held by a QPointer so a test can see the controller being destroyed along with the window or
    // by it. It is declared before window, so it already exists when the constructor body hands it
    // to the window.
    QPointer<RecordingController> controller = new RecordingController;
    std::unique_ptr<VXMainWindow> window;
    explicit Shell(int savedLanguage = -1)
    {
        // Set before the window is built, because the window reads saved settings from the
        // controller while it is being constructed (applySavedSettings is the first recorded
        // call).
        controller->savedLanguage = savedLanguage;
        window = std::make_unique<VXMainWindow>(controller.data());
    }
    // Returns the calls recorded so far and clears them, so a test can drop the start-up calls and
    // then check only what a single step caused.
    QStringList takeCalls()
    {
        const QStringList c = controller->calls;
        controller->calls.clear();
        return c;
    }
};

// Returns the text after the last space of the label's style sheet, so a sheet ending in " red"
// gives "red". If there is no space, lastIndexOf gives -1 and the whole sheet comes back; an empty
// sheet gives an empty string.
QString colourOf(const QLabel *label)
{
    const QString style = label->styleSheet();
    return style.mid(style.lastIndexOf(QLatin1Char(' ')) + 1);
}

} // namespace

// Receives file URLs instead of the desktop once it is registered with
// QDesktopServices::setUrlHandler. openUrl is invoked by name, so it must stay a slot with this
// exact signature.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl &url) { urls << url; }
};

// Each private slot is one test. A slot ending in _data fills the rows, and its namesake runs once
// per row.
class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void entryStopsWithoutGeneralCsv();
    void startUpEntersTheApplicationInNormalRole();
    void alertColour_data();
    void alertColour();
    void blinkStopsSixTicksAfterTheLastAlert();
    void quitQuestion_data();
    void quitQuestion();
    void actionsReachTheController_data();
    void actionsReachTheController();
    void enableSignalsSetTheActions();
    void roleChangeAndLogin_data();
    void roleChangeAndLogin();
    void roleLinkRefusedWhileRecording();
    void linkTextsOtherThanLangAndUserDoNothing();
    void userGuideOpensTheLocalFile();
    void missingUserGuideIsReported();
    void aboutOpensOneAcknowledgementsDialogPerPress();
    void aboutKeys();
};

// Points the data folder at an empty directory so that general.csv is absent, then runs the entry
// point with a factory that only records that it was called.
void TstMainWindow::entryStopsWithoutGeneralCsv()
{
    QTemporaryDir empty;
    VxDataPaths::setBaseDir(empty.path());
    ScriptedPrompt prompt;
    bool made = false;
    const int rc = velkorRun([&made] {
        made = true;
        return std::unique_ptr<UnitControllerPort>(new RecordingController);
    });
    // Reset before the checks, because a failing QVERIFY returns at once and would leave later
    // tests reading the empty folder.
    VxDataPaths::setBaseDir(QString());
    QVERIFY(rc != 0);
    // The factory never ran, which shows the file check happens before any controller is created.
    QVERIFY(!made);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Error"));
    QCOMPARE(prompt.calls().at(0).text, QStringLiteral("File not found : general.csv. Program aborted!"));
    QCOMPARE(prompt.calls().at(0).icon, int(QMessageBox::Critical));
}

void TstMainWindow::startUpEntersTheApplicationInNormalRole()
{
    DataFolder data;
    // Created before the Shell so that it catches any warnings printed while the window connects
    // the controller's signals.
    LogCapture log;
    Shell shell;
    // Every controller signal was found by name.
    QVERIFY2(log.warnings.isEmpty(), qPrintable(log.warnings.join(QLatin1Char('\n'))));
    // Start-up order: saved settings first, then tabs 1 and 2 are visited before settling on tab
    // 0, then parameter settings and the first automatic scan.
    QCOMPARE(shell.controller->calls,
             QStringList({"applySavedSettings", "onTabChange 1", "onTabChange 2", "onTabChange 0",
                          "enableParamSettings", "autoScanOnFirstEntry"}));
    // In the normal role the stack holds only the controller's widget; there is no login page on
    // it.
    QCOMPARE(shell.window->pageStack()->count(), 1);
    QCOMPARE(shell.window->pageStack()->currentWidget(), shell.controller.data());
    QVERIFY(shell.window->roleLink()->text().contains(QLatin1String(">Normal</a>")));
    QVERIFY(shell.window->roleLink()->isEnabled());
    QVERIFY(shell.window->flagLink()->text().contains(QLatin1String(":/EnglandFlag.png\"> English")));
    // The login role starts at index 0, and the password field is enabled only for non-zero roles
    // (see roleChangeAndLogin).
    QVERIFY(!shell.window->loginPage()->passwordEdit()->isEnabled());
    QVERIFY(shell.window->isVisible());
    for (auto a : {VXMainWindow::PreferencesAction, VXMainWindow::CustomerDataAction,
                   VXMainWindow::CommunicationAction, VXMainWindow::ExitAction, VXMainWindow::AboutAction})
        QVERIFY(shell.window->action(a)->isEnabled());
}

void TstMainWindow::alertColour_data()
{
    // Rows: any text containing "failure", in any letter case, turns the label red. Anything else,
    // including empty text, leaves it white.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::newRow("lower") << "link failure on COM1" << "red";
    QTest::newRow("upper") << "FAILURE" << "red";
    QTest::newRow("mixed") << "Write FaIlUrE" << "red";
    QTest::newRow("other") << "device link established" << "white";
    QTest::newRow("empty") << "" << "white";
}

void TstMainWindow::alertColour()
{
    QFETCH(QString, text);
    QFETCH(QString, colour);
    DataFolder data;
    Shell shell;
    // The signal name is spelled as it is declared on the controller.
    emit shell.controller->alertNotifcation(text);
    QCOMPARE(shell.window->alertLabel()->text(), text);
    QCOMPARE(colourOf(shell.window->alertLabel()), colour);
}

void TstMainWindow::blinkStopsSixTicksAfterTheLastAlert()
{
    DataFolder data;
    Shell shell;
    QLabel *label = shell.window->alertLabel();
    QStringList afterTicks;
    // This is connected after the window's own timeout handler, which was connected in the
    // window's constructor. So the lambda runs second on each tick and records the colour that
    // tick left.
    connect(shell.window->blinkTimer(), &QTimer::timeout, label,
            [&] { afterTicks << colourOf(label); });

    QElapsedTimer sinceFirst;
    sinceFirst.start();
    emit shell.controller->alertNotifcation(QStringLiteral("first failure"));
    QTRY_COMPARE(afterTicks.size(), 1);
    QCOMPARE(afterTicks, QStringList({"black"}));   // hidden on the first tick
    // Waits until 700 ms after the first alert; qMax keeps the wait from going negative if the
    // first tick came late. No second tick may have arrived by then.
    QTest::qWait(int(qMax<qint64>(0, 700 - sinceFirst.elapsed())));
    QCOMPARE(afterTicks.size(), 1);

    afterTicks.clear();
    QElapsedTimer clock;
    clock.start();
    // A second alert during the blink shows its text at once, and the six ticks are counted from
    // this alert.
    emit shell.controller->alertNotifcation(QStringLiteral("second notice"));
    QCOMPARE(label->text(), QStringLiteral("second notice"));
    QCOMPARE(colourOf(label), QStringLiteral("white"));   // shown at once
    // Polls the event loop so the ticks can run; 6000 ms leaves room for six 500 ms ticks plus
    // some slack.
    QTRY_VERIFY_WITH_TIMEOUT(!shell.window->blinkTimer()->isActive(), 6000);
    // The alternation goes on from the phase the first alert left; the sixth tick stops it visible.
    QCOMPARE(afterTicks, QStringList({"white", "black", "white", "black", "white", "white"}));
    // Six 500 ms ticks; a coarse timer may fire each up to 5 % early.
    QVERIFY2(clock.elapsed() >= 2800, qPrintable(QString::number(clock.elapsed())));
}

void TstMainWindow::quitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closeAnswer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // closeAnswer is what the controller returns when asked to close, and asked says whether it
    // was asked at all. Only Yes reaches the controller; No and a dismissed box (NoButton) end the
    // question there.
    QTest::newRow("yes, controller agrees") << int(QMessageBox::Yes) << true << true << true;
    QTest::newRow("yes, controller refuses") << int(QMessageBox::Yes) << false << true << false;
    QTest::newRow("no") << int(QMessageBox::No) << true << false << false;
    QTest::newRow("box dismissed") << int(QMessageBox::NoButton) << true << false << false;
}

void TstMainWindow::quitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closeAnswer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    DataFolder data;
    Shell shell;
    // Drops the start-up calls so that only the calls caused by Exit are checked.
    shell.takeCalls();
    shell.controller->closeAnswer = closeAnswer;
    ScriptedPrompt prompt;
    // Queued before the trigger, because the question is asked synchronously inside it.
    prompt.enqueue(answer);
    // Exit runs the same question as the window's close button.
    shell.window->action(VXMainWindow::ExitAction)->trigger();
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Warning"));
    QCOMPARE(prompt.calls().at(0).text, QStringLiteral("Do you want to quit the Application?"));
    QCOMPARE(shell.takeCalls().contains(QStringLiteral("closeFunction")), asked);
    QCOMPARE(shell.window->isVisible(), !closed);
    // Runs any deletion queued during the close, so the QPointer is null exactly when the close
    // went through.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shell.controller.isNull(), closed);
}

void TstMainWindow::actionsReachTheController_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("signal");   // a relayed controller signal, or
    QTest::addColumn<QString>("call");        // a recorded controller call
    // A row with a signal expects it to be relayed once, with no controller call. A row with a
    // call expects exactly that call and sets up no spy. SIGNAL() yields the string form that
    // QSignalSpy accepts.
    QTest::newRow("New") << int(VXMainWindow::NewAction) << QByteArray(SIGNAL(newFileActionTriggered())) << "";
    QTest::newRow("Open") << int(VXMainWindow::OpenAction) << QByteArray(SIGNAL(openFileActionTriggered())) << "";
    QTest::newRow("Save") << int(VXMainWindow::SaveAction) << QByteArray(SIGNAL(saveFileActionTriggered())) << "";
    QTest::newRow("Print") << int(VXMainWindow::PrintAction) << QByteArray(SIGNAL(printFileActionTriggered())) << "";
    QTest::newRow("Load from drive") << int(VXMainWindow::LFDriveAction) << QByteArray(SIGNAL(LFDriveActionTriggered())) << "";
    QTest::newRow("Load to drive") << int(VXMainWindow::LTDriveAction) << QByteArray(SIGNAL(LTDriveActionTriggered())) << "";
    QTest::newRow("Dat file") << int(VXMainWindow::DatFileInfoAction) << QByteArray(SIGNAL(datFileInfoActionTriggered())) << "";
    QTest::newRow("Compare") << int(VXMainWindow::CompareAction) << QByteArray() << "showComparePrmScreen";
    QTest::newRow("Preferences") << int(VXMainWindow::PreferencesAction) << QByteArray() << "preferencesSelected";
    QTest::newRow("Customer data") << int(VXMainWindow::CustomerDataAction) << QByteArray() << "customerDataSelected";
    QTest::newRow("Communication") << int(VXMainWindow::CommunicationAction) << QByteArray() << "commSettingsSelected";
}

void TstMainWindow::actionsReachTheController()
{
    QFETCH(int, action);
    QFETCH(QByteArray, signal);
    QFETCH(QString, call);
    DataFolder data;
    Shell shell;
    shell.takeCalls();
    std::unique_ptr<QSignalSpy> spy;
    if (!signal.isEmpty())
        spy = std::make_unique<QSignalSpy>(shell.controller.data(), signal.constData());
    QAction *a = shell.window->action(VXMainWindow::Action(action));
    // Enabled first, so the row tests only how the action reaches the controller, whatever state
    // start-up left it in; several of these actions are switched by controller signals.
    a->setEnabled(true);
    a->trigger();
    if (spy)
        QCOMPARE(spy->count(), 1);
    // Exactly the expected call and nothing more, so an action must not also reach a second
    // controller slot.
    QCOMPARE(shell.takeCalls(), call.isEmpty() ? QStringList() : QStringList{call});
}

void TstMainWindow::enableSignalsSetTheActions()
{
    DataFolder data;
    Shell shell;
    using Signal = void (ControllerPlaceholder::*)(bool);
    const QList<QPair<Signal, VXMainWindow::Action>> table = {
        {&ControllerPlaceholder::newAction, VXMainWindow::NewAction},
        {&ControllerPlaceholder::openAction, VXMainWindow::OpenAction},
        {&ControllerPlaceholder::saveAction, VXMainWindow::SaveAction},
        {&ControllerPlaceholder::printAction, VXMainWindow::PrintAction},
        {&ControllerPlaceholder::compareAction, VXMainWindow::CompareAction},
        {&ControllerPlaceholder::LFDAction, VXMainWindow::LFDriveAction},
        {&ControllerPlaceholder::LTDAction, VXMainWindow::LTDriveAction},
        {&ControllerPlaceholder::datFileInfoAction, VXMainWindow::DatFileInfoAction},
        {&ControllerPlaceholder::LangAction, VXMainWindow::LanguageAction},
    };
    for (const auto &row : table) {
        // The sequence true, false, true checks that the action follows the signal both ways and
        // back again, not just away from its start-up state.
        for (bool on : {true, false, true}) {
            emit(shell.controller.data()->*row.first)(on);
            QCOMPARE(shell.window->action(row.second)->isEnabled(), on);
        }
    }
    // LFDrive uses a custom key, while New uses the platform's standard key.
    QCOMPARE(shell.window->action(VXMainWindow::LFDriveAction)->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(shell.window->action(VXMainWindow::NewAction)->shortcut(), QKeySequence(QKeySequence::New));
}

void TstMainWindow::roleChangeAndLogin_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QByteArray>("fileLine");   // null: no password file
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<QString>("alert");
    // Built with the same hashLine the reader checks against, over 1000 iterations.
    const QByteArray hash = PasswordFile::hashLine(QStringLiteral("s3cret"), QByteArray("salt-for-test"), 1000);
    // Normal needs no password and leaves the alert empty. Entering Service puts a notice in the
    // alert label, and each refusal leaves its reason there. "70 x 80" cannot be read in the
    // number form, so the file is reported invalid.
    QTest::newRow("normal") << 0 << QByteArray() << "" << true << "";
    QTest::newRow("service, right password") << 1 << hash << "s3cret" << true << "View for alert(s) / notification(s)";
    QTest::newRow("service, wrong password") << 1 << hash << "S3cret" << false << "Invalid password";
    QTest::newRow("service, no file") << 1 << QByteArray() << "s3cret" << false << "Password File is missing";
    QTest::newRow("service, broken file") << 1 << QByteArray("70 x 80") << "s3cret" << false << "Password File is invalid";
}

void TstMainWindow::roleChangeAndLogin()
{
    QFETCH(int, role);
    QFETCH(QByteArray, fileLine);
    QFETCH(QString, typed);
    QFETCH(bool, entered);
    QFETCH(QString, alert);
    DataFolder data(fileLine);
    Shell shell;
    VXMainWindow *w = shell.window.get();
    // "User" is the href of the role link. It opens the role-change dialog, whose OK swaps the
    // stack to the login page.
    w->onLinkActivated(QStringLiteral("User"));
    QVERIFY(w->roleChangeDialog()->isVisible());
    w->roleChangeDialog()->findChild<VXButton *>(QStringLiteral("okButton"))->click();
    QVERIFY(!w->roleChangeDialog()->isVisible());
    QCOMPARE(w->pageStack()->currentWidget(), w->loginPage());
    // The controller's widget is taken off the stack, leaving the login page alone.
    QCOMPARE(w->pageStack()->count(), 1);
    // While the login page is up, the role link and the listed actions are disabled; Exit stays
    // enabled so the application can still be left.
    QVERIFY(!w->roleLink()->isEnabled());
    for (auto a : {VXMainWindow::NewAction, VXMainWindow::LFDriveAction, VXMainWindow::LTDriveAction,
                   VXMainWindow::PreferencesAction, VXMainWindow::CommunicationAction})
        QVERIFY(!w->action(a)->isEnabled());
    QVERIFY(w->action(VXMainWindow::ExitAction)->isEnabled());

    // Drops the calls made so far so that only the login's calls are checked.
    shell.takeCalls();
    w->loginPage()->roleCombo()->setCurrentIndex(role);
    // Only a non-zero role needs a password, so the field is enabled just for those roles.
    QCOMPARE(w->loginPage()->passwordEdit()->isEnabled(), role != 0);
    w->loginPage()->passwordEdit()->setText(typed);
    // Return anywhere on the page logs in.
    QTest::keyClick(w->loginPage(), Qt::Key_Return);

    // A successful entry puts the controller's widget back as the current page; any refusal keeps
    // the login page.
    QCOMPARE(w->pageStack()->currentWidget() == shell.controller.data(), entered);
    QCOMPARE(w->alertLabel()->text(), alert);
    const QStringList calls = shell.takeCalls();
    // setUserRole with the chosen index is recorded only when the login succeeds.
    QCOMPARE(calls.contains(QStringLiteral("setUserRole %1").arg(role)), entered);
    if (entered) {
        QVERIFY(w->roleLink()->text().contains(role ? QLatin1String(">Service</a>") : QLatin1String(">Normal</a>")));
        QVERIFY(w->action(VXMainWindow::PreferencesAction)->isEnabled());
    } else {
        // Every refusing row has an alert, so the blink timer must be running afterwards.
        QVERIFY(!w->blinkTimer()->isActive() == alert.isEmpty());
        // Only a wrong password empties the field; a missing or invalid file leaves the typed text
        // in place.
        if (alert == QLatin1String("Invalid password"))
            QVERIFY(w->loginPage()->passwordEdit()->text().isEmpty());
    }
    // Reset goes back to Normal and empties and disables the field.
    w->loginPage()->passwordEdit()->setText(QStringLiteral("x"));
    w->loginPage()->resetButton()->click();
    QCOMPARE(w->loginPage()->roleCombo()->currentIndex(), 0);
    QVERIFY(w->loginPage()->passwordEdit()->text().isEmpty());
    QVERIFY(!w->loginPage()->passwordEdit()->isEnabled());
}

void TstMainWindow::roleLinkRefusedWhileRecording()
{
    DataFolder data;
    Shell shell;
    // The controller reports a recording in progress, which makes the role link refuse.
    shell.controller->recording = true;
    ScriptedPrompt prompt;
    shell.window->onLinkActivated(QStringLiteral("User"));
    QCOMPARE(prompt.calls().size(), 1);
    // A single prompt with this text; no dialog opens, and the page stays as it was.
    QCOMPARE(prompt.calls().at(0).text, QStringLiteral("Oscilloscope Record in Progress.Please stop before Role Change"));
    QVERIFY(!shell.window->roleChangeDialog()->isVisible());
    QCOMPARE(shell.window->pageStack()->currentWidget(), shell.controller.data());
}

void TstMainWindow::linkTextsOtherThanLangAndUserDoNothing()
{
    DataFolder data;
    Shell shell;
    ScriptedPrompt prompt;
    // Link matching is exact and case-sensitive: lower-case names, an empty string and an outside
    // URL all do nothing and show no prompt.
    for (const char *href : {"lang", "user", "", "http://example.org"})
        shell.window->onLinkActivated(QLatin1String(href));
    QVERIFY(!shell.window->roleChangeDialog()->isVisible());
    QVERIFY(!shell.window->languageDialog()->isVisible());
    QVERIFY(prompt.calls().isEmpty());
    // Only the exact "Lang" opens the language dialog.
    shell.window->onLinkActivated(QStringLiteral("Lang"));
    QVERIFY(shell.window->languageDialog()->isVisible());
}

void TstMainWindow::userGuideOpensTheLocalFile()
{
    QTemporaryDir root;
    // The base path contains spaces, '#' and '%', all characters with meaning in a URL. This
    // checks that the guide's path comes back unchanged from the round trip to a file URL.
    const QString base = root.path() + QStringLiteral("/Velkor drives #2 100%");
    QVERIFY(QDir().mkpath(base + QStringLiteral("/configData")));
    // Lays out configData/general.csv as DataFolder does, but under this path; opening the file
    // for writing creates it empty.
    QFile(base + QStringLiteral("/configData/general.csv")).open(QIODevice::WriteOnly);
    QFile guide(base + QStringLiteral("/UserGuideVelkor.pdf"));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    VxDataPaths::setBaseDir(base);
    Shell shell;
    UrlCatcher catcher;
    // File URLs go to the catcher instead of the desktop, so nothing is actually opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
    ScriptedPrompt prompt;
    shell.window->action(VXMainWindow::UserGuideAction)->trigger();
    // Undone before the checks, because a failing QCOMPARE returns at once and would leave the
    // handler and the base directory in place for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    VxDataPaths::setBaseDir(QString());
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.at(0).toLocalFile(), guide.fileName());
    QVERIFY(prompt.calls().isEmpty());
}

void TstMainWindow::missingUserGuideIsReported()
{
    // DataFolder has no guide file, so the action reports the missing file instead of opening a
    // URL.
    DataFolder data;
    Shell shell;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
    ScriptedPrompt prompt;
    shell.window->action(VXMainWindow::UserGuideAction)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().at(0).title, QStringLiteral("Information"));
    QVERIFY(prompt.calls().at(0).text.contains(QLatin1String("UserGuideVelkor.pdf")));
}

void TstMainWindow::aboutOpensOneAcknowledgementsDialogPerPress()
{
    DataFolder data;
    Shell shell;
    shell.window->action(VXMainWindow::AboutAction)->trigger();
    AboutScreen *about = shell.window->aboutDialog();
    QVERIFY(about->isVisible());
    QVERIFY(about->findChild<QLabel *>(QStringLiteral("versionLabel"))->text().contains(QLatin1String("3.11")));
    // The build label must start with "ID: ", then sixteen lower-case hex digits, then " @ ".
    QVERIFY(QRegularExpression(QStringLiteral("^ID: [0-9a-f]{16} @ "))
                .match(about->findChild<QLabel *>(QStringLiteral("buildLabel"))->text())
                .hasMatch());

    // Collects every open licence dialog among the top-level widgets, as QPointers so that a later
    // deletion shows up as null.
    auto openAcks = [] {
        QList<QPointer<VXLicenseAck>> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *ack = qobject_cast<VXLicenseAck *>(w))
                found << ack;
        return found;
    };
    // A right click on the line also opens a dialog.
    QTest::mouseClick(about->acknowledgementsLine(), Qt::RightButton);
    QList<QPointer<VXLicenseAck>> first = openAcks();
    QCOMPARE(first.size(), 1);
    QVERIFY(first.at(0)->isVisible());
    QLabel *text = first.at(0)->findChild<QLabel *>(QStringLiteral("ackText"));
    // The text begins with a line break and ends with this closing line.
    QVERIFY(text->text().startsWith(QLatin1Char('\n')));
    QVERIFY(text->text().endsWith(QLatin1String("END OF TERMS AND CONDITIONS\n")));
    first.at(0)->findChild<VXButton *>(QStringLiteral("okButton"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.at(0).isNull());   // closed dialogs are freed

    // Two presses open two separate dialogs; an open one is not reused.
    QTest::mouseClick(about->acknowledgementsLine(), Qt::LeftButton);
    QTest::mouseClick(about->acknowledgementsLine(), Qt::LeftButton);
    const QList<QPointer<VXLicenseAck>> two = openAcks();
    QCOMPARE(two.size(), 2);
    // Deleted here because they were never closed, so they do not stay open into later tests.
    for (const auto &ack : two)
        delete ack.data();
}

void TstMainWindow::aboutKeys()
{
    DataFolder data;
    Shell shell;
    AboutScreen *about = shell.window->aboutDialog();
    about->show();
    // Escape does not close the About dialog, but Return does.
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(about->isVisible());
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!about->isVisible());
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
