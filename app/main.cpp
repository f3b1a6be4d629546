// Program entry: the application object, version 3.11, and the run.

#include "UnitControllerPort.h"
#include "VelkorEntry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("3.11"));
    return velkorRun(&makeUnitController);
}
