// libFuzzer target for the description-file loader and the ".dat" reader:
// every input is loaded as a description file, walked the way the drive
// jobs and the views walk a tree, then read as a ".dat" file into a model.
// Built and run by "scripts/fuzz.sh params", not part of the test suite.
#include "TreeModel.h"
#include "VxPrompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Answers every box at once.
class SilentPrompt : public VxPrompt
{
public:
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
    int choice(QWidget *, QMessageBox::Icon, const QString &, const QString &, const QStringList &, int) override
    {
        return -1;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    QColor color(const QColor &, QWidget *, const QString &) override { return {}; }
    bool printDialog(QPrinter *, QWidget *) override { return false; }
};

QTemporaryDir *g_dir = nullptr;

QString put(const QString &name, const QByteArray &bytes)
{
    const QString path = g_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

const QStringList kTitles{"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"};

void exercise(TreeModel &model, const QByteArray &seedBytes)
{
    ReadBlockLists reads;
    model.ReadRequestList(reads);
    for (int i = 0; i < reads.size(); ++i) {
        // A read of the planned size, filled from the input.
        QByteArray reply(2 * qBound(0, reads.registerCounts.at(i), 125), '\0');
        for (int b = 0; b < reply.size() && !seedBytes.isEmpty(); ++b)
            reply[b] = seedBytes.at(b % seedBytes.size());
        model.StoreReadValues(reads.anchors.at(i), reads.childIndexes.at(i),
                              reinterpret_cast<const uchar *>(reply.constData()), reply.size(), 4 + i % 4, false);
    }
    DriveWriteLists writes;
    model.ChangedParameterList(writes, false);
    QList<TreeItem *> editable;
    model.GetEditableParameters(editable);
    for (TreeItem *item : qAsConst(editable)) {
        ModbusRequestList request;
        item->ModbusWriteRequest(request, 5);
        QStringList choices;
        item->ChoiceTexts(&choices);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static SilentPrompt prompt;
    VxPrompt::install(&prompt);
    g_dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    // "@@DAT@@" splits a description file from a ".dat" file.
    const int split = input.indexOf("@@DAT@@");
    const QByteArray csv = split < 0 ? input : input.left(split);
    const QByteArray dat = split < 0 ? input : input.mid(split + 7);

    const QString csvPath = put(QStringLiteral("D_UTF8.csv"), csv);
    TreeModel model(kTitles, csvPath, 0, QStringLiteral("12,5"), QStringLiteral("5500"), true);
    exercise(model, dat);
    model.changelang(csvPath, 3);
    model.ParameterOpen(put(QStringLiteral("unit.dat"), dat));
    model.WriteDatFile(g_dir->filePath(QStringLiteral("out.dat")), QStringLiteral("header\n"));

    // The ".dat" reader against a well-formed tree as well.
    static const QString fixture = QStringLiteral(VELKOR_FIXTURE);
    TreeModel known(kTitles, fixture, 0, QStringLiteral("12,5"), QStringLiteral("5500"), true);
    known.ParameterOpen(put(QStringLiteral("known.dat"), dat));
    exercise(known, dat);
    return 0;
}
