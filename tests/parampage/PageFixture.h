/*
 * Sets up a Parameters page for tests inside a tab widget shaped like the controller's, with three
 * empty containers the page builds its buttons, tree and help into, on a temporary data folder
 * holding two copied description files. The helpers drive the page's tree view with real mouse and
 * key events: openEditor, typeInto, clickAway to commit, then settle. Controller listens to
 * sendDataToControl, logs each commit and, unless told not to, writes the values back into the
 * model. Fixture keeps every model the page hands out, and its destructor frees the page before
 * the tabs and models and then clears the data base directory.
 */
#pragma once

// A parameter page in a stand-in for the unit controller's parameters tab,
// on a temporary copy of the bundled data folder, with a scripted prompt.

#include "LogCapture.h"
#include "Parameters.h"
#include "ScriptedPrompt.h"
#include "TreeModel.h"
#include "VxDataPaths.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace PageTest {

// Prefixes the bundled data folder fixed at build time; the file is not checked to exist.
inline QString dataFile(const QString &relative)
{
    return QStringLiteral(VELKOR_DATA_DIR "/") + relative;
}

// A record of a linked unit (entry 3 the interface) or a file unit.
inline QStringList unitRecord(const QString &csvPath, const QString &interface, const QString &name,
                              const QString &size = QStringLiteral("VKC-0095"))
{
    // Builds 19 empty entries and fills only 0 to 3, 8 to 11 and 18; entry 2 becomes "connect"
    // only when an interface is given, so an empty interface leaves entries 2 and 3 empty.
    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[0] = QStringLiteral("1");
    info[1] = size;
    info[2] = interface.isEmpty() ? QString() : QStringLiteral("connect");
    info[3] = interface;
    info[8] = csvPath;
    info[9] = QStringLiteral("9,5");
    info[10] = QStringLiteral("4000");
    info[11] = QStringLiteral("V4.01");
    info[18] = name;
    return info;
}

// One captured sendDataToControl call with all its arguments, appended to Controller::sent in
// arrival order.
struct Sent
{
    QModelIndex index;
    QString value, text;
    TreeModel *model;
    bool direct;
    QStringList unit;
};

// Records every commit and stores it the way the single-write job does.
class Controller : public QObject
{
public:
    explicit Controller(Parameters *page, bool store = true)
    {
        connect(page, &Parameters::sendDataToControl, this,
                [this, store](QModelIndex index, QString value, QString text, TreeModel *model, bool direct,
                              QStringList unit) {
                    // Recording and logging happen before the store check, so sent and log count
                    // every commit, even with store false or both strings empty.
                    sent.append({index, value, text, model, direct, unit});
                    log << QStringLiteral("commit");
                    if (!store || (value.isEmpty() && text.isEmpty()))
                        return;
                    // The value is written first; a non-empty text is then written to the same
                    // cell with the same role, so with value "3" and text "On" the last write is
                    // "On".
                    model->setData(index, value, Qt::EditRole);
                    if (!text.isEmpty())
                        model->setData(index, text, Qt::EditRole);
                });
    }
    QList<Sent> sent;
    QStringList log;
};

inline QModelIndex cellOf(TreeModel *model, const QString &menu, int column)
{
    // Yields an invalid index when no item carries that menu.
    TreeItem *item = model->FindItemByMenu(menu);
    return item ? model->indexOfItem(item, column) : QModelIndex();
}

inline void showCell(QTreeView *view, const QModelIndex &index)
{
    // Expands each ancestor from the nearest upward, so the cell has a real visual rect before it
    // is scrolled to and clicked.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        view->expand(p.sibling(p.row(), 0));
    view->scrollTo(index);
}

inline QWidget *openEditor(QTreeView *view, const QModelIndex &index)
{
    showCell(view, index);
    const QPoint at = view->visualRect(index).center();
    // A click to select, then a double click to open the editor; the result is only the widget
    // placed with setIndexWidget, otherwise null.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    return view->indexWidget(index);
}

// Two single clicks on other rows: the first arms the commit, the second commits.
inline void clickAway(QTreeView *view, TreeModel *model)
{
    for (const QString &menu : {QStringLiteral("1"), QStringLiteral("2")}) {
        const QModelIndex other = cellOf(model, menu, 1);
        view->scrollTo(other);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(other).center());
    }
}

// Lets the view release a closed editor and deletes what is due.
inline void settle()
{
    // Deferred deletes are delivered only when asked for by their own type, so a second call is
    // needed to delete the closed editor.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void typeInto(QLineEdit *edit, const QString &keys)
{
    edit->setFocus();
    // Select all and delete first, so the keys replace the current text instead of adding to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

class Fixture
{
public:
    Fixture()
    {
        tabs = std::make_unique<QTabWidget>();
        tabs->resize(1200, 700);
        auto *paramTab = new QWidget;
        auto *column = new QVBoxLayout(paramTab);
        // The page fills these three containers, and widget() searches them in this same order.
        for (QWidget **w : {&buttonWid, &treeWid, &helpWid}) {
            *w = new QWidget;
            column->addWidget(*w);
        }
        // A placeholder tab first puts Parameters at index 1.
        tabs->addTab(new QWidget, QStringLiteral("Connect"));
        tabs->addTab(paramTab, QStringLiteral("Parameters"));

        // The files are copied before setBaseDir so the page lists them from the temporary folder;
        // a failed copy is not reported.
        QDir().mkpath(dir.filePath(QStringLiteral("csv_file")));
        for (const QString &name : {QStringLiteral("VKCV4.01.csv"), QStringLiteral("VKPV4.02_UTF8.csv")})
            QFile::copy(dataFile(QStringLiteral("csv_file/") + name), csvDir() + QLatin1Char('/') + name);
        VxDataPaths::setBaseDir(dir.path());

        ParametersHost host;
        host.tabs = tabs.get();
        host.buttonWid = buttonWid;
        host.treeWid = treeWid;
        host.helpWid = helpWid;
        host.languageIndex = [] { return 0u; };
        page = std::make_unique<Parameters>(host);
        // The controller keeps the models of file units.
        QObject::connect(page.get(), &Parameters::vxUISigSendFileName, page.get(),
                         [this](QString, QString, QString, QString, QString, QString, TreeModel *m) { keep(m); });
        tabs->show();
        // Kept as a flag because the constructor cannot fail the test; tests check it themselves.
        exposed = QTest::qWaitForWindowExposed(tabs.get());
    }
    ~Fixture()
    {
        // The page goes before the tabs that own the containers it was given, and the models after
        // the page that used them.
        page.reset();
        tabs.reset();
        models.clear();
        VxDataPaths::setBaseDir(QString());
    }

    QString csvDir() const { return dir.filePath(QStringLiteral("csv_file")); }
    QString csvPath(const QString &name) const { return QDir::toNativeSeparators(csvDir() + QLatin1Char('/') + name); }

    template <typename T = QWidget>
    T *widget(const QString &name) const
    {
        for (QWidget *container : {buttonWid, treeWid, helpWid}) {
            if (T *w = container->findChild<T *>(name))
                return w;
        }
        return nullptr;
    }

    // Builds and shows a unit's model the way the controller does after a connect.
    TreeModel *showUnit(const QStringList &info)
    {
        TreeModel *model = page->vxUIGetCSVFile(info);
        keep(model);
        return model;
    }

    void keep(TreeModel *model)
    {
        // Null models are skipped; each kept model is deleted with the fixture.
        if (model)
            models.emplace_back(model);
    }

    // New through the page: the description file, then size row sizeRow.
    void newFileUnit(const QString &file, int sizeRow)
    {
        // Same path as a user: New, pick the file row by name without ".csv", confirm, then pick
        // the size row and confirm.
        click(QStringLiteral("newButton"));
        auto *files = widget<QTableWidget>(QStringLiteral("csvFileTable"));
        const QString name = QString(file).remove(QStringLiteral(".csv"));
        QList<QTableWidgetItem *> cells = files->findItems(name, Qt::MatchExactly);
        QVERIFY(!cells.isEmpty());
        files->setCurrentItem(cells.first());
        // The slots are invoked by name because setting the current item does not run them; a
        // failing QVERIFY returns from this method early.
        QVERIFY(QMetaObject::invokeMethod(page.get(), "vxUISlottableWid1SingleClicked"));
        click(QStringLiteral("csvOkButton"));
        auto *sizes = widget<QTableWidget>(QStringLiteral("sizeTable"));
        QVERIFY(sizes->isVisible());
        sizes->setCurrentCell(sizeRow, 0);
        QVERIFY(QMetaObject::invokeMethod(page.get(), "vxUISlottableWidSingleClicked"));
        click(QStringLiteral("sizeOkButton"));
    }

    void click(const QString &button)
    {
        auto *b = widget<QPushButton>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    LogCapture log;   // the model loader is talkative
    bool exposed = false;
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    std::unique_ptr<QTabWidget> tabs;
    QWidget *buttonWid = nullptr;
    QWidget *treeWid = nullptr;
    QWidget *helpWid = nullptr;
    std::vector<std::unique_ptr<TreeModel>> models;
    std::unique_ptr<Parameters> page;
};

} // namespace PageTest
