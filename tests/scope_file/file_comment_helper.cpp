// Rewrites a loaded recording's comment over and over until it is killed:
// the test kills it at chosen moments and reads what the file holds.
#include "Loadparameters.h"
#include "VxDataPaths.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    VxDataPaths::setBaseDir(QString::fromLocal8Bit(argv[1]));
    Loadparameters loader;
    if (!loader.vxOscslotRetreiverecdata(QString::fromLocal8Bit(argv[2]), nullptr))
        return 1;
    const QString comment = QString(8 << 20, QLatin1Char('x')) + QStringLiteral("END");
    for (;;) {
        if (!loader.vxOscSaveComment(comment))
            return 1;
    }
}
