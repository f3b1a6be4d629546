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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace PageTest {

inline QString dataFile(const QString &relative)
{
    return QStringLiteral(VELKOR_DATA_DIR "/") + relative;
}

// A record of a linked unit (entry 3 the interface) or a file unit.
inline QStringList unitRecord(const QString &csvPath, const QString &interface, const QString &name,
                              const QString &size = QStringLiteral("VKC-0095"))
{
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

class Fixture
{
public:
    Fixture()
    {
        tabs = std::make_unique<QTabWidget>();
        tabs->resize(1200, 700);
        auto *paramTab = new QWidget;
        auto *column = new QVBoxLayout(paramTab);
        for (QWidget **w : {&buttonWid, &treeWid, &helpWid}) {
            *w = new QWidget;
            column->addWidget(*w);
        }
        tabs->addTab(new QWidget, QStringLiteral("Connect"));
        tabs->addTab(paramTab, QStringLiteral("Parameters"));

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
        exposed = QTest::qWaitForWindowExposed(tabs.get());
    }
    ~Fixture()
    {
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
        if (model)
            models.emplace_back(model);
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
