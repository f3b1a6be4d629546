// Building the parameter tree and switching its language, beside merely
// reading and splitting the lines of the same description file.
#include "BenchDescriptionFile.h"
#include "TreeModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern("%{if-debug}%{endif}");
    // All messages are dropped, so logging does not add to the timed work.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir dir;
    const QString path = dir.filePath("BENCH_V1.00.csv");
    Bench::writeDescriptionFile(path);
    const QStringList titles = {"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"};
    const int runs = 9;

    int lines = 0;
    const double split = Bench::bestOf(runs, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        QTextStream in(&file);
        // The reference reads with the codec the file was written in, so it decodes the same bytes
        // the tree loader does.
        in.setCodec(QTextCodec::codecForName("Windows-1252"));
        lines = 0;
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(';');
            // split returns at least one field even for an empty line, so every line of the file
            // is counted.
            lines += fields.isEmpty() ? 0 : 1;
        }
    });

    int items = 0;
    const double build = Bench::bestOf(runs, [&] {
        // Construction and destruction both fall inside the timed lambda.
        TreeModel model(titles, path, 3, "12,5", "5500", true);
        items = model.rowCount();
    });

    TreeModel model(titles, path, 0, "12,5", "5500", true);
    uint language = 0;
    const double change = Bench::bestOf(runs, [&] {
        // Toggling between 3 and 4 makes every timed call switch to a language other than the
        // current one; the first call goes from 0 to 3.
        language = language == 3 ? 4 : 3;
        model.changelang(path, language);
    });

    std::printf("description file: %d lines, 5000 parameters, 11 languages (%d top-level rows)\n", lines, items);
    std::printf("read and split lines (reference): %8.2f ms\n", split);
    std::printf("build the tree:                   %8.2f ms  (%.2f x reference, target <= 3)\n", build,
                build / split);
    std::printf("switch language:                  %8.2f ms  (%.2f x fresh load, target < 1)\n", change,
                change / build);
    return 0;
}
