// The main window's menus and actions: what each forwards to the unit
// controller, their enabling and texts, and the user guide.

#include "VXMainWindow.h"

#include "AboutScreen.h"
#include "SetLanguage.h"
#include "UnitControllerPort.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QUrl>

namespace {

// Values double as indexes into the menus array built in createMenus, so their order must stay
// File, Settings, Help to match that array.
enum Menu { File, Settings, Help };

// One row of the action table: the menu the action goes in, its texts, its shortcut, its starting
// state and its wiring to the controller.
struct ActionSpec
{
    Menu menu;
    // Untranslated source text; tr() translates it when the action is created and again on each
    // retranslation.
    const char *text;
    const char *statusTip;
    QKeySequence::StandardKey standardKey;   // UnknownKey: use shortcut
    // Read only when standardKey is UnknownKey; an empty string gives the action no shortcut.
    const char *shortcut;
    // Starting state, set once the action is wired; every File row except Exit starts disabled.
    bool enabled;
    const char *relaySignal;   // the controller's signal the action triggers, if any
    const char *enableSignal;  // the controller's signal that enables it, if any
    // The window slot that receives enableSignal; a row sets it exactly when it sets enableSignal.
    const char *enableSlot;
};

// Row i builds m_actions[i], so the rows must follow the window's action enumeration:
// createActions later reaches actions by name, and m_actions[CompareAction] must be row 4, the
// Compare row. QT_TRANSLATE_NOOP only marks the texts under the "VXMainWindow" context that tr()
// in this class looks up.
const ActionSpec kActions[VXMainWindow::ActionCount] = {
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "&New"), QT_TRANSLATE_NOOP("VXMainWindow", "Create a new parameter"),
     QKeySequence::New, "", false, SIGNAL(newFileActionTriggered()), SIGNAL(newAction(bool)),
     SLOT(enableNewAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "&Open..."), QT_TRANSLATE_NOOP("VXMainWindow", "Open parameter setting"),
     QKeySequence::Open, "", false, SIGNAL(openFileActionTriggered()), SIGNAL(openAction(bool)),
     SLOT(enableOpenAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "&Save..."), QT_TRANSLATE_NOOP("VXMainWindow", "Save parameter setting"),
     QKeySequence::Save, "", false, SIGNAL(saveFileActionTriggered()), SIGNAL(saveAction(bool)),
     SLOT(enableSaveAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "&Print..."), QT_TRANSLATE_NOOP("VXMainWindow", "Print parameter setting"),
     QKeySequence::Print, "", false, SIGNAL(printFileActionTriggered()), SIGNAL(printAction(bool)),
     SLOT(enablePrintAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "Co&mpare..."), QT_TRANSLATE_NOOP("VXMainWindow", "Compares two files"),
     QKeySequence::UnknownKey, "Ctrl+M", false, nullptr, SIGNAL(compareAction(bool)),
     SLOT(enableCompareAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "&Load from drive"),
     QT_TRANSLATE_NOOP("VXMainWindow", "Load parameter setting from drive"), QKeySequence::UnknownKey, "Ctrl+L", false,
     SIGNAL(LFDriveActionTriggered()), SIGNAL(LFDAction(bool)), SLOT(enableLFDAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "Load &to drive"),
     QT_TRANSLATE_NOOP("VXMainWindow", "Load parameter setting to drive"), QKeySequence::UnknownKey, "Ctrl+T", false,
     SIGNAL(LTDriveActionTriggered()), SIGNAL(LTDAction(bool)), SLOT(enableLTDAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "&Dat File Information..."),
     QT_TRANSLATE_NOOP("VXMainWindow", "Customer information of dat file"), QKeySequence::UnknownKey, "Ctrl+D", false,
     SIGNAL(datFileInfoActionTriggered()), SIGNAL(datFileInfoAction(bool)), SLOT(enabledatFileInfoAction(bool))},
    {File, QT_TRANSLATE_NOOP("VXMainWindow", "E&xit"), QT_TRANSLATE_NOOP("VXMainWindow", "Quit application"),
     QKeySequence::UnknownKey, "Ctrl+Q", true, nullptr, nullptr, nullptr},
    {Settings, QT_TRANSLATE_NOOP("VXMainWindow", "Language..."), QT_TRANSLATE_NOOP("VXMainWindow", "Change language"),
     QKeySequence::UnknownKey, "", true, nullptr, SIGNAL(LangAction(bool)), SLOT(enableLangAction(bool))},
    {Settings, QT_TRANSLATE_NOOP("VXMainWindow", "Preferences..."),
     QT_TRANSLATE_NOOP("VXMainWindow", "Change preferences"), QKeySequence::UnknownKey, "", false, nullptr, nullptr,
     nullptr},
    {Settings, QT_TRANSLATE_NOOP("VXMainWindow", "Customer data..."), QT_TRANSLATE_NOOP("VXMainWindow", "Customer data"),
     QKeySequence::UnknownKey, "", false, nullptr, nullptr, nullptr},
    {Settings, QT_TRANSLATE_NOOP("VXMainWindow", "Communication..."),
     QT_TRANSLATE_NOOP("VXMainWindow", "Communication settings"), QKeySequence::UnknownKey, "", false, nullptr, nullptr,
     nullptr},
    {Help, QT_TRANSLATE_NOOP("VXMainWindow", "About Velkor"), QT_TRANSLATE_NOOP("VXMainWindow", "About Velkor"),
     QKeySequence::UnknownKey, "", true, nullptr, nullptr, nullptr},
    {Help, QT_TRANSLATE_NOOP("VXMainWindow", "User guide..."), QT_TRANSLATE_NOOP("VXMainWindow", "User guide"),
     QKeySequence::UnknownKey, "", true, nullptr, nullptr, nullptr},
};

} // namespace

// Adds the three menus, builds every action, then appends each action to the menu its row names,
// so actions keep table order within a menu; Exit, row 8, is the last File row and ends that menu.
void VXMainWindow::createMenus()
{
    m_fileMenu = ui->menuBar->addMenu(tr("File"));
    m_settingsMenu = ui->menuBar->addMenu(tr("Settings"));
    m_helpMenu = ui->menuBar->addMenu(tr("Help"));
    createActions();
    QMenu *menus[] = {m_fileMenu, m_settingsMenu, m_helpMenu};
    for (int i = 0; i < ActionCount; ++i)
        menus[kActions[i].menu]->addAction(m_actions[i]);
}

// Each table row gives one action owned by the window, with its shortcut and status tip, a relay
// of its trigger when the row names one, its enable wiring and its starting state; the rows
// without a relay are then connected to their own handlers.
void VXMainWindow::createActions()
{
    for (int i = 0; i < ActionCount; ++i) {
        const ActionSpec &spec = kActions[i];
        auto *a = new QAction(tr(spec.text), this);
        // A standard key takes the platform's own bindings; only otherwise is the row's shortcut
        // text used.
        if (spec.standardKey != QKeySequence::UnknownKey)
            a->setShortcuts(spec.standardKey);
        else if (*spec.shortcut)
            a->setShortcut(QKeySequence(QLatin1String(spec.shortcut)));
        a->setStatusTip(tr(spec.statusTip));
        m_actions[i] = a;
        // String-based signal-to-signal connection: triggering the action makes m_tabWidget emit
        // the named signal. It is resolved at run time and returns false when m_tabWidget has no
        // such signal; the +1 skips the code digit that SIGNAL puts before the signature, so the
        // warning shows e.g. newFileActionTriggered().
        if (spec.relaySignal && !connect(a, SIGNAL(triggered()), m_tabWidget, spec.relaySignal))
            qWarning("VXMainWindow: the unit controller has no %s signal", spec.relaySignal + 1);
        // Only rows with an enable signal; the paired enable slot further down then switches this
        // action.
        if (spec.enableSignal)
            connectController(spec.enableSignal, this, spec.enableSlot);
        a->setEnabled(spec.enabled);
    }
    // Compare, Preferences, Customer data and Communication call controller methods directly
    // through lambdas; with this as context object, these connections end when the window is
    // destroyed.
    connect(m_actions[CompareAction], &QAction::triggered, this, [this] { m_controller->showComparePrmScreen(); });
    connect(m_actions[ExitAction], &QAction::triggered, this, &QWidget::close);
    connect(m_actions[LanguageAction], &QAction::triggered, this, &VXMainWindow::onLanguageActionTriggered);
    connect(m_actions[PreferencesAction], &QAction::triggered, this, [this] { m_controller->preferencesSelected(); });
    connect(m_actions[CustomerDataAction], &QAction::triggered, this, [this] { m_controller->customerDataSelected(); });
    connect(m_actions[CommunicationAction], &QAction::triggered, this,
            [this] { m_controller->commSettingsSelected(); });
    connect(m_actions[AboutAction], &QAction::triggered, this, &VXMainWindow::onAboutActionTriggered);
    connect(m_actions[UserGuideAction], &QAction::triggered, this, &VXMainWindow::onUGActionTriggered);
}

// A QAction keeps only translated text, so the source texts are run through tr() again after a
// language change, and the menu titles likewise.
void VXMainWindow::retranslateActions()
{
    for (int i = 0; i < ActionCount; ++i) {
        m_actions[i]->setText(tr(kActions[i].text));
        m_actions[i]->setStatusTip(tr(kActions[i].statusTip));
    }
    // Once a language has been chosen the entry reads like the other dialogs' entries.
    m_actions[AboutAction]->setText(tr("About Velkor..."));
    m_fileMenu->setTitle(tr("File"));
    m_settingsMenu->setTitle(tr("Settings"));
    m_helpMenu->setTitle(tr("Help"));
}

void VXMainWindow::onLanguageActionTriggered() { m_language->show(); }

void VXMainWindow::onAboutActionTriggered() { m_about->show(); }

// Builds the guide's path under the data base directory; a missing file, or a directory of that
// name, gives the first message, and a failure of the desktop's default handler to open it gives
// the second, both showing the full path.
void VXMainWindow::onUGActionTriggered()
{
    const QString path = VxDataPaths::baseDir() + QStringLiteral("/UserGuideVelkor.pdf");
    if (!QFileInfo(path).isFile()) {
        VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"),
                                     tr("The user guide %1 was not found.").arg(path));
        return;
    }
    // Opens the PDF with the application the desktop associates with it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        VxPrompt::instance().message(this, QMessageBox::Information, tr("Information"),
                                     tr("The user guide %1 could not be opened.").arg(path));
}

// Each enable slot switches one action; createActions connects each to the controller signal named
// in the same table row.
void VXMainWindow::enableNewAction(bool on) { m_actions[NewAction]->setEnabled(on); }
void VXMainWindow::enableOpenAction(bool on) { m_actions[OpenAction]->setEnabled(on); }
void VXMainWindow::enableSaveAction(bool on) { m_actions[SaveAction]->setEnabled(on); }
void VXMainWindow::enablePrintAction(bool on) { m_actions[PrintAction]->setEnabled(on); }
void VXMainWindow::enableCompareAction(bool on) { m_actions[CompareAction]->setEnabled(on); }
void VXMainWindow::enableLFDAction(bool on) { m_actions[LFDriveAction]->setEnabled(on); }
void VXMainWindow::enableLTDAction(bool on) { m_actions[LTDriveAction]->setEnabled(on); }
void VXMainWindow::enabledatFileInfoAction(bool on) { m_actions[DatFileInfoAction]->setEnabled(on); }
void VXMainWindow::enableLangAction(bool on) { m_actions[LanguageAction]->setEnabled(on); }
