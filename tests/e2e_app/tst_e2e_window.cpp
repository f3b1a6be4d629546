// The whole program's window on a real X server: the real unit controller,
// an automatic scan of the drive simulator through its dialog, the
// settings and the parameter load through the menus, and a screenshot of the
// window kept in the build tree.

#include "AutoScanSettings.h"
#include "Parameters.h"
#include "Preferences.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "TabWidget.h"
#include "TabWidgetForm.h"
#include "TreeModel.h"
#include "UnitControllerPort.h"
#include "VXButton.h"
#include "VXMainWindow.h"
#include "VelkorEntry.h"
#include "VxDataPaths.h"
#include "XvfbServer.h"
#include "vxCommDeviceStatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kData = QStringLiteral(VELKOR_DATA_DIR);

// Opens the menu titled menuTitle with a click on the menu bar and clicks its action.
void chooseFromMenu(VXMainWindow &window, const QString &menuTitle, QAction *action)
{
    QMenuBar *bar = window.menuBar();
    QMenu *menu = nullptr;
    for (QAction *a : bar->actions())
        if (a->menu() && a->text() == menuTitle)
            menu = a->menu();
    QVERIFY2(menu, qPrintable(menuTitle));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

template<class T>
T *child(QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// True when some cell of model (any depth) reads text.
bool modelShows(const QAbstractItemModel *model, const QString &text, const QModelIndex &parent = QModelIndex())
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        for (int c = 0; c < model->columnCount(parent); ++c)
            if (model->index(r, c, parent).data().toString().trimmed() == text)
                return true;
        if (modelShows(model, text, model->index(r, 0, parent)))
            return true;
    }
    return false;
}

} // namespace

class TstE2eWindow : public QObject
{
    Q_OBJECT
public:
    TstE2eWindow(bool haveX, const QString &why) : m_haveX(haveX), m_why(why) {}

private slots:
    void scanAndLoadThroughTheWindow();

private:
    bool m_haveX;
    QString m_why;
};

void TstE2eWindow::scanAndLoadThroughTheWindow()
{
    if (XvfbServer::program().isEmpty())
        QSKIP("Xvfb is not installed: this test needs a real X server (Debian package xvfb)");
    QVERIFY2(m_haveX, qPrintable(m_why));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

    // The bundled data in a folder of our own; two simulated TCP/IP units
    // named in their unit-name parameter.
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath("configData"));
    for (const QString &name : QDir(kData + "/configData").entryList(QDir::Files))
        QVERIFY(QFile::copy(kData + "/configData/" + name, root.filePath("configData/" + name)));
    QVERIFY(QFile::link(kData + "/csv_file", root.filePath("csv_file")));
    SimulatorRunner sim;
    QVERIFY2(sim.start({"--data", kData, "--units", "2", "--no-rtu", "--unit-name", "PUMP-"}),
             qPrintable(sim.errorText()));
    VxDataPaths::setBaseDir(dir.path());
    ScriptedPrompt prompt;

    std::unique_ptr<UnitControllerPort> port = makeUnitController();
    auto *tab = qobject_cast<TabWidget *>(port->widget());
    QVERIFY2(tab, "the program runs without its unit controller");
    // The simulator cannot listen on the Modbus port without privileges.
    tab->setAddUnitTcpPort(quint16(SimulatorRunner::kPort));
    tab->moDeviceStatus->VxCommSetTcpPort(quint16(SimulatorRunner::kPort));

    {
        VXMainWindow window(port.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The program opens on the application view, logged on as Normal, and
        // asks to be maximised: with no window manager on this server, the
        // test gives it the screen.
        QTRY_VERIFY(tab->isVisible());
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        window.setGeometry(window.screen()->availableGeometry());
        QTRY_COMPARE(window.size(), window.screen()->availableGeometry().size());
        QVERIFY(window.roleLink()->text().contains(QLatin1String(">Normal</a>")));

        // The scan dialog opens on the first entry; it is put aside while the
        // preferences say not to load every unit found.
        AutoScanSettings *scanDialog = tab->moAutoScanSettings;
        QTRY_VERIFY(scanDialog->isVisible());
        auto *cancel = child<QPushButton>(scanDialog, "cancelButton");
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!scanDialog->isVisible());

        chooseFromMenu(window, "Settings", window.action(VXMainWindow::PreferencesAction));
        if (QTest::currentTestFailed())
            return;
        Preferences *prefs = tab->moPreferences;
        QTRY_VERIFY(prefs->isVisible());
        auto *autoLoad = child<QCheckBox>(prefs, "autoImportBox");
        QVERIFY(autoLoad && autoLoad->isChecked());
        QTest::mouseClick(autoLoad, Qt::LeftButton, {}, QPoint(8, autoLoad->height() / 2));
        QVERIFY(!autoLoad->isChecked());
        VXButton *ok = nullptr;
        for (VXButton *b : prefs->findChildren<VXButton *>())
            if (b->text() == QLatin1String("OK"))
                ok = b;
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(!prefs->isVisible());
        QVERIFY(!prefs->IsLoadOnAutoScan());

        // Scan Units: both simulated addresses.
        QPushButton *scanButton = tab->form()->scanUnits;
        QTRY_VERIFY(scanButton->isVisible());
        QTest::mouseClick(scanButton, Qt::LeftButton);
        QTRY_VERIFY(scanDialog->isVisible());
        auto *startIp = child<QLineEdit>(scanDialog, "startIpEdit");
        auto *endIp = child<QLineEdit>(scanDialog, "endIpEdit");
        QVERIFY(startIp && endIp);
        const std::pair<QLineEdit *, int> fields[] = {{startIp, 1}, {endIp, 2}};
        for (const auto &f : fields) {
            f.first->setFocus();
            f.first->selectAll();
            QTest::keyClicks(f.first, sim.unit(f.second).tcpHost);
            QCOMPARE(f.first->text().remove(QLatin1Char(' ')), sim.unit(f.second).tcpHost);
        }
        auto *start = child<QPushButton>(scanDialog, "startScanButton");
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(tab->unitCount(TabWidget::TCPIP) == 2 && !tab->scanInProgress(), 60000);
        QString why;
        QVERIFY2(tab->unitListsAligned(&why), qPrintable(why));
        for (int u = 0; u < 2; ++u)
            QCOMPARE(tab->tcpIpUnitInfoList.at(u).value(UnitInfoIpAddress), sim.unit(u + 1).tcpHost);

        // File > Load from Drive puts the shown unit's parameters on the page;
        // the unit then carries the name read from its unit-name parameter.
        Parameters *params = tab->moParameters;
        TreeModel *model = params->treeModel();
        QVERIFY(model);
        const int shown = model == tab->treeModelAt({TabWidget::TCPIP, 0}) ? 0 : 1;
        QCOMPARE(model, tab->treeModelAt({TabWidget::TCPIP, shown}));
        const QString name = QStringLiteral("PUMP-%1").arg(shown + 1);
        QVERIFY(!modelShows(model, name));
        // The parameter page's tab, clicked.
        int page = -1;
        for (int i = 0; i < tab->count(); ++i)
            if (tab->widget(i)->isAncestorOf(tab->form()->p_treeWid))
                page = i;
        QVERIFY(page >= 0);
        QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(page).center());
        QTRY_COMPARE(tab->currentIndex(), page);
        chooseFromMenu(window, "File", window.action(VXMainWindow::LFDriveAction));
        if (QTest::currentTestFailed())
            return;
        const auto prompts = [&] {
            QStringList texts;
            for (const ScriptedPrompt::Call &c : prompt.calls())
                texts << c.kind + QLatin1Char(' ') + c.title + QLatin1String(": ") + c.text;
            return texts.join(QLatin1Char('\n'));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            tab->tcpIpUnitInfoList.at(shown).value(UnitInfoDisplayName).endsWith(QStringLiteral(" : ") + name),
            qPrintable(tab->tcpIpUnitInfoList.at(shown).value(UnitInfoDisplayName) + '\n' + prompts()), 60000);
        QTRY_VERIFY(modelShows(model, name));
        QCOMPARE(tab->currentIndex(), page);
        QVERIFY(tab->form()->p_treeWid->isVisible());
        QTest::qWait(500);   // the progress window closes, the page repaints

        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), window.size() * window.devicePixelRatio());
        const QString artifact = QStringLiteral(E2E_ARTIFACT_DIR "/e2e_window.png");
        QFile::remove(artifact);
        QVERIFY(shot.save(artifact));
        // Not a blank grab: the page draws in many colours.
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                colours.insert(shot.pixel(x, y));
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));

        for (const ScriptedPrompt::Call &c : prompt.calls())
            QVERIFY2(c.icon != int(QMessageBox::Critical) && c.icon != int(QMessageBox::Warning),
                     qPrintable(c.title + ": " + c.text));
    }
    VxDataPaths::setBaseDir(QString());
    sim.stop();
}

int main(int argc, char **argv)
{
    // The X server comes first: the application connects to it on creation.
    XvfbServer x;
    QString why;
    const bool haveX = !XvfbServer::program().isEmpty() && x.start(&why);
    if (haveX)
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TstE2eWindow test(haveX, why);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_window.moc"
