// Runs the final save of a recording and kills itself after its first chunk,
// as a crash in the middle of a save would.
#include "RecFileSave.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    QString error;
    RecFileSave::commitCopy(args.at(1), args.at(2), QStringLiteral("never"), &error, [] { std::raise(SIGKILL); });
    return 1;
}
