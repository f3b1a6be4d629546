// The program's run: configuration check, main window, event loop.

#include "VelkorEntry.h"

#include "UnitControllerPort.h"
#include "VXMainWindow.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

bool velkorConfigurationPresent()
{
    const QString path = QDir::toNativeSeparators(VxDataPaths::configData() + QStringLiteral("/general.csv"));
    if (QFileInfo(path).isFile())
        return true;
    VxPrompt::instance().message(nullptr, QMessageBox::Critical, QCoreApplication::translate("VXMainWindow", "Error"),
                                 QCoreApplication::translate("VXMainWindow",
                                                             "File not found : general.csv. Program aborted!"),
                                 QMessageBox::Ok);
    return false;
}

int velkorRun(const UnitControllerFactory &makeController)
{
    if (!velkorConfigurationPresent())
        return 1;
    std::unique_ptr<UnitControllerPort> controller = makeController();
    int result = 0;
    {
        VXMainWindow window(controller.get());
        window.show();
        result = QApplication::exec();
    }
    // The window destroyed the controller's page; a controller that is its
    // own page went with it.
    if (dynamic_cast<QWidget *>(controller.get()))
        (void)controller.release();
    return result;
}
