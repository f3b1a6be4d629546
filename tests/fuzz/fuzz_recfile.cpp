// libFuzzer target for the recording loader: byte 0 holds flags, the rest is
// a recording and, after "@@CSV@@", the one description file every unit and
// PEBB line resolves to. A load that succeeds has every query run over it.
// Built and run by "scripts/fuzz.sh recfile"; its seeds replay in tests/recfiles.
#include "LoadparametersCore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *g_fuzzDir = nullptr;

// Every query a page, a tree or a print makes of a loaded recording.
void queryAll(const LoadparametersCore &core)
{
    QList<QString> names;
    QList<QList<QStringList>> entries;
    core.recordHandOver(&names, &entries);
    QStringList texts;
    QList<QList<QStringList>> rows;
    core.pebbHandOver(&names, &texts, &rows);
    core.startTime();
    core.stopTime();
    core.comment();
    core.recordDate();
    for (int u = -1; u <= core.unitCount(); ++u) {
        core.unitDescription(u);
        for (int i = -1; i <= core.signalCount(u); ++i) {
            core.recordRangeText(u, i);
            for (int s = -1; s <= qMin(core.sampleCount(u), 64); ++s)
                core.recordValue(u, i, s).toString();
        }
        for (int s = -1; s <= core.sampleCount(u); ++s) {
            core.recordTimeKey(u, s);
            core.recordElapsed(u, s);
        }
    }
    core.pebbDescription();
    for (int p = -1; p <= core.pebbCount(); ++p) {
        for (int i = -1; i <= core.pebbSignalCount(); ++i) {
            core.pebbRangeText(p, i);
            for (int s = -1; s <= qMin(core.pebbSampleCount(p), 64); ++s)
                core.pebbValue(p, i, s).toString();
        }
        for (int s = -1; s <= core.pebbSampleCount(p); ++s) {
            core.pebbTimeKey(p, s);
            core.pebbElapsed(p, s);
        }
    }
}

} // namespace

void fuzzRecfileInit()
{
    if (!g_fuzzDir)
        g_fuzzDir = new QTemporaryDir;
}

// Flags: bit 0 read as PEBB recording, bit 1 the description is UTF-8 (else
// Windows-1252), bits 2-3 the language, bit 4 the load day is a day on which
// the clocks change. Returns whether the load succeeded.
bool fuzzRecfileOne(const uint8_t *data, size_t size)
{
    if (size == 0)
        return false;
    const int flags = data[0];
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = input.indexOf("@@CSV@@");
    QByteArray recording = split < 0 ? input : input.left(split);
    const QByteArray description = split < 0 ? QByteArray() : input.mid(split + 7);

    const QString path = g_fuzzDir->filePath((flags & 2) ? QStringLiteral("D_UTF8.csv") : QStringLiteral("D.csv"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(description);
    file.close();

    LoadparametersCore core;
    core.setResolver([path](const QString &) { return path; });
    core.setLanguage((flags >> 2) & 3);
    QBuffer buffer(&recording);
    buffer.open(QIODevice::ReadOnly);
    const QDate day = (flags & 16) ? QDate(2026, 3, 29) : QDate(2026, 5, 10);
    const bool ok = core.load(&buffer, recording.size(), flags & 1, day);
    if (ok)
        queryAll(core);
    return ok;
}

#ifndef VELKOR_FUZZ_REPLAY
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    fuzzRecfileInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzRecfileOne(data, size);
    return 0;
}
#endif
