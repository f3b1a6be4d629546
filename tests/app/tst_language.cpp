// The language switch with the built catalogues: texts follow the chosen
// language and come back in English, a saved index beyond the list runs
// English, a missing catalogue is reported, and switching while another
// thread translates is safe.

#include "LoginFrame.h"
#include "LogCapture.h"
#include "RecordingController.h"
#include "SetLanguage.h"
#include "VXButton.h"
#include "VXMainWindow.h"
#include "VxDataPaths.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {

// configData with general.csv and the named built catalogues.
struct DataFolder
{
    QTemporaryDir dir;
    // Creates configData with an empty general.csv and copies each named catalogue from the
    // build's catalogue folder; a missing one aborts the whole run with qFatal. It then points
    // VxDataPaths at the temporary folder; the destructor resets the base folder before dir
    // removes the files.
    explicit DataFolder(const QStringList &catalogues)
    {
        const QString config = dir.path() + QStringLiteral("/configData");
        QDir().mkpath(config);
        // Opening for writing creates the empty file, and the temporary QFile closes it at once.
        QFile(config + QStringLiteral("/general.csv")).open(QIODevice::WriteOnly);
        for (const QString &c : catalogues) {
            const QString from = QStringLiteral(VELKOR_CATALOGUE_DIR "/") + c + QStringLiteral(".qm");
            if (!QFile::copy(from, config + QStringLiteral("/") + c + QStringLiteral(".qm")))
                qFatal("catalogue %s was not built", qPrintable(from));
        }
        VxDataPaths::setBaseDir(dir.path());
    }
    ~DataFolder() { VxDataPaths::setBaseDir(QString()); }
};

// savedLanguage is set before the window is built, because constructing the window already relays
// the saved language, as the beyond-the-list test checks; QPointer turns null if the controller is
// deleted.
struct Shell
{
    QPointer<RecordingController> controller = new RecordingController;
    std::unique_ptr<VXMainWindow> window;
    explicit Shell(int savedLanguage = -1)
    {
        controller->savedLanguage = savedLanguage;
        window = std::make_unique<VXMainWindow>(controller.data());
    }
};

// Collects the text and status tip of each action in enum order, then the menu, login, captions
// and logged-on label. The fixed order lets two lists be compared by position, and action i's text
// sits at index 2i.
QStringList shownTexts(VXMainWindow *w)
{
    QStringList t;
    for (int i = 0; i < VXMainWindow::ActionCount; ++i)
        t << w->action(VXMainWindow::Action(i))->text() << w->action(VXMainWindow::Action(i))->statusTip();
    t << w->fileMenu()->title() << w->loginPage()->loginButton()->text() << w->languageCaption()->text()
      << w->alertCaption()->text() << w->loggedOnLabel()->text();
    return t;
}

} // namespace

class TstLanguage : public QObject
{
    Q_OBJECT
private slots:
    void germanAndBack();
    void everyCatalogueTranslatesTheShell_data();
    void everyCatalogueTranslatesTheShell();
    void savedIndexBeyondTheListRunsEnglish();
    void dialogCancelKeepsTheConfirmedChoice();
    void missingCatalogueIsReported();
    void switchingWhileAnotherThreadTranslates();
};

void TstLanguage::germanAndBack()
{
    DataFolder data({QStringLiteral("vx_de_DE")});
    Shell shell;
    VXMainWindow *w = shell.window.get();
    const QStringList english = shownTexts(w);
    // Spies on the language the window relays to the controller.
    QSignalSpy relayed(shell.controller.data(), SIGNAL(langTranslation(int)));

    // Choose "Deutsch" in the dialog and confirm.
    w->onLinkActivated(QStringLiteral("Lang"));
    w->languageDialog()->combo()->setCurrentIndex(3);
    QTest::keyClick(w->languageDialog(), Qt::Key_Return);
    QVERIFY(!w->languageDialog()->isVisible());
    QCOMPARE(w->languageDialog()->storedIndex(), 3);
    QVERIFY(w->translator());
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0).toInt(), 3);
    QVERIFY(shell.controller->calls.contains(QStringLiteral("onLangTranslation 3")));

    QCOMPARE(w->action(VXMainWindow::NewAction)->text(), QStringLiteral("&Neu"));
    QCOMPARE(w->fileMenu()->title(), QStringLiteral("Datei"));
    QCOMPARE(w->loginPage()->loginButton()->text(), QStringLiteral("Anmelden"));
    QCOMPARE(w->languageDialog()->windowTitle(), QStringLiteral("Sprache"));
    QCOMPARE(shell.controller->tabText(1), QStringLiteral("Parameter"));
    // The German flag with a blank before it.
    QVERIFY2(w->flagLink()->text().contains(QLatin1String("\"> <img src=\":/German.png\">Deutsch</a>")),
             qPrintable(w->flagLink()->text()));
    const QStringList german = shownTexts(w);
    // Every non-empty text must differ from its English form.
    for (int i = 0; i < german.size(); ++i)
        QVERIFY2(german.at(i) != english.at(i) || english.at(i).isEmpty(), qPrintable(english.at(i)));

    // English brings back the source texts, except the About entry's longer form.
    w->onLangSelectionChanged(0);
    QVERIFY(!w->translator());
    QStringList back = shownTexts(w);
    // With AboutAction at index a, its text sits at 2a in shownTexts.
    const int aboutText = 2 * VXMainWindow::AboutAction;
    QCOMPARE(back.at(aboutText), QStringLiteral("About Velkor..."));
    back[aboutText] = english.at(aboutText);
    QCOMPARE(back, english);
    QVERIFY(w->flagLink()->text().contains(QLatin1String(":/EnglandFlag.png\"> English")));
}

void TstLanguage::everyCatalogueTranslatesTheShell_data()
{
    QTest::addColumn<int>("index");
    // One row per language except 0, named by its catalogue.
    for (int i = 1; i < SetLanguage::LanguageCount; ++i)
        QTest::newRow(SetLanguage::language(uint(i)).catalogue + 1) << i;
}

void TstLanguage::everyCatalogueTranslatesTheShell()
{
    QFETCH(int, index);
    const QString catalogue = QString::fromLatin1(SetLanguage::language(uint(index)).catalogue + 1);
    DataFolder data({catalogue});
    Shell shell;
    const QStringList english = shownTexts(shell.window.get());
    // Captures warnings from the switch; a loaded catalogue gives none.
    LogCapture log;
    shell.window->onLangSelectionChanged(uint(index));
    QVERIFY(shell.window->translator());
    QVERIFY(log.warnings.isEmpty());
    const QStringList shown = shownTexts(shell.window.get());
    // Counts the texts left unchanged by the switch; fewer than a quarter may remain, for example
    // at most 9 of 40.
    int same = 0;
    for (int i = 0; i < shown.size(); ++i)
        same += shown.at(i) == english.at(i);
    // A few texts (names, "OK") may read alike; most must change.
    QVERIFY2(same < shown.size() / 4, qPrintable(QString::number(same)));
}

// Saved index 11 lies past the list: the constructor relays 0, installs no translator, keeps the
// English texts and leaves the combo with no current entry.
void TstLanguage::savedIndexBeyondTheListRunsEnglish()
{
    DataFolder data({QStringLiteral("vx_de_DE")});
    QPointer<RecordingController> controller = new RecordingController;
    controller->savedLanguage = 11;
    QSignalSpy relayed(controller.data(), SIGNAL(langTranslation(int)));
    VXMainWindow w(controller.data());
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0).toInt(), 0);
    QVERIFY(!w.translator());
    QCOMPARE(w.action(VXMainWindow::NewAction)->text(), QStringLiteral("&New"));
    QCOMPARE(w.languageDialog()->combo()->currentIndex(), -1);
    // OK from there applies English.
    w.languageDialog()->show();
    // Return with no entry selected still confirms and relays 0 a second time.
    QTest::keyClick(w.languageDialog(), Qt::Key_Return);
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(relayed.at(1).at(0).toInt(), 0);
}

// With German saved, the dialog is opened through its action and index 5 is picked. Escape is
// ignored and Cancel hides the dialog. The combo returns to 3, nothing is emitted and the German
// texts stay.
void TstLanguage::dialogCancelKeepsTheConfirmedChoice()
{
    DataFolder data({QStringLiteral("vx_de_DE")});
    Shell shell(3);   // German saved
    SetLanguage *dialog = shell.window->languageDialog();
    QCOMPARE(dialog->combo()->currentIndex(), 3);
    QSignalSpy chosen(dialog, &SetLanguage::langSelectionChanged);
    shell.window->action(VXMainWindow::LanguageAction)->trigger();
    dialog->combo()->setCurrentIndex(5);
    QTest::keyClick(dialog, Qt::Key_Escape);   // dropped
    QVERIFY(dialog->isVisible());
    dialog->findChild<VXButton *>(QStringLiteral("cancelButton"))->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->combo()->currentIndex(), 3);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(shell.window->action(VXMainWindow::NewAction)->text(), QStringLiteral("&Neu"));
}

void TstLanguage::missingCatalogueIsReported()
{
    // No catalogue is copied, so choosing index 2 fails: there is no translator and the texts stay
    // English. The flag still switches, the alert names vx_nl_NL, the blink timer runs and exactly
    // one warning is logged.
    DataFolder data({});
    Shell shell;
    LogCapture log;
    shell.window->onLangSelectionChanged(2);
    QVERIFY(!shell.window->translator());
    QCOMPARE(shell.window->action(VXMainWindow::NewAction)->text(), QStringLiteral("&New"));
    QVERIFY(shell.window->flagLink()->text().contains(QLatin1String(":/Netherlands.png")));
    QVERIFY2(shell.window->alertLabel()->text().contains(QLatin1String("vx_nl_NL")),
             qPrintable(shell.window->alertLabel()->text()));
    QVERIFY(shell.window->blinkTimer()->isActive());
    QCOMPARE(log.warnings.size(), 1);
}

// A second thread calls QCoreApplication::translate in a loop while the main thread switches
// language 60 times; an empty result aborts the run.
void TstLanguage::switchingWhileAnotherThreadTranslates()
{
    DataFolder data({QStringLiteral("vx_de_DE"), QStringLiteral("vx_sv_SV")});
    Shell shell;
    std::atomic<bool> stop{false};
    std::atomic<int> translated{0};
    std::unique_ptr<QThread> reader(QThread::create([&] {
        while (!stop.load()) {
            const QString t = QCoreApplication::translate("VXMainWindow", "Create a new parameter");
            if (t.isEmpty())
                qFatal("empty translation");
            translated.fetch_add(1);
        }
    }));
    reader->start();
    // Switching starts only after the reader has translated once, so the two overlap.
    QTRY_VERIFY(translated.load() > 0);
    for (int round = 0; round < 60; ++round)
        shell.window->onLangSelectionChanged(uint(round % 3 == 0 ? 3 : round % 3 == 1 ? 1 : 0));
    stop = true;
    // The reader must end within 10 s of the stop flag being set.
    QVERIFY(reader->wait(10000));
    // More than 60 translations shows that the reader kept working across the switches.
    QVERIFY(translated.load() > 60);
}

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
