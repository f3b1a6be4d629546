// Sample intake of an oscilloscope device (the bundled drive's 20 record
// words) beside formatting the same values as text, which every intake does
// at the least; then the store's memory for one unit-hour at 10 ms and what
// a clear gives back.
//
// Usage: bench_oscdev_intake [samples-per-hour]
#include "../params/BenchDescriptionFile.h"
#include "OscUnitDev.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Returns the resident set in kB from the VmRSS line, e.g. "VmRSS:   12345 kB" gives 12345; it
// returns -1 when the file cannot be opened or has no such line.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Drops all Qt log output so that logging stays out of the timings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int perHour = argc > 1 ? atoi(argv[1]) : 360000;

    QStringList info;
    // All 19 entries stay empty except index 8, the CSV path.
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[8] = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");
    // A temporary device, used only to read the signal rows; there is one word per row.
    const QList<QStringList> rows = OscUnitDev(info, 0, 0).signalRowsCopy();
    const int words = rows.size();

    // Words that change from sample to sample: E values, signed, bits.
    const int samples = 20000;
    std::vector<QByteArray> rounds(samples);
    for (int s = 0; s < samples; ++s) {
        QByteArray b;
        for (int k = 0; k < words; ++k) {
            // Every third word has its top five bits set so that it is negative when signed; the
            // low part stays below 1000. For example, s=1 and k=3 give 0xF800 | 46. Words are
            // stored high byte first, as both loops read them.
            const quint16 w = quint16((k % 3 == 0 ? 0xF800 : 0) | ((s * 7 + k * 13) % 1000));
            b.append(char(w >> 8));
            b.append(char(w & 0xFF));
        }
        rounds[size_t(s)] = b;
    }
    QVector<OscWordFormat> formats;
    for (const QStringList &row : rows)
        formats << OscWordFormat::fromRow(row);

    const int runs = 7;
    const double floor = Bench::bestOf(runs, [&] {
        for (int s = 0; s < samples; ++s) {
            QStringList texts;
            const auto *b = reinterpret_cast<const uchar *>(rounds[size_t(s)].constData());
            for (int k = 0; k < words; ++k)
                texts.append(formats.at(k).value(quint16(b[2 * k] << 8 | b[2 * k + 1])).toString());
        }
    });
    OscUnitDev dev(info, 0, 0);
    const double intake = Bench::bestOf(runs, [&] {
        // The clear and the resize make each run start from an empty store.
        dev.vxOscClearData();
        dev.resizebuffer();
        for (int s = 0; s < samples; ++s)
            dev.processSample(rounds[size_t(s)], true);
    });
    const double perSampleUs = intake * 1000.0 / samples;
    std::printf("%d samples of %d words\n", samples, words);
    std::printf("formatting the values as text (floor): %8.3f ms  %6.2f us/sample\n", floor,
                floor * 1000.0 / samples);
    std::printf("device intake:                         %8.3f ms  %6.2f us/sample\n", intake, perSampleUs);
    // A 10 ms interval is 10000 us, so us/100 is the percentage; for example, 5 us gives 0.05 %.
    std::printf("ratio %.2f (target at most 3); %.3f %% of a 10 ms interval (target under 1 %%)\n", intake / floor,
                perSampleUs / 100.0);

    // One unit-hour at 10 ms.
    dev.vxOscClearData();
    dev.resizebuffer();
    const long before = residentKb();
    // The 20000 prepared samples are reused in a cycle; the default of 360000 is 100 per second
    // for 3600 s.
    for (int s = 0; s < perHour; ++s)
        dev.processSample(rounds[size_t(s % samples)], true);
    const long full = residentKb();
    dev.vxOscClearData();
    dev.resizebuffer();
    const long cleared = residentKb();
    // kB divided by 1024 gives MB; a -1 from residentKb would distort this.
    const double mb = (full - before) / 1024.0;
    std::printf("%d samples (one hour at 10 ms): store grew resident memory by %.1f MB (target at most 64 MB); "
                "%d bytes held per sample\n",
                perHour, mb, dev.samplesRange(0, 0).bytesPerSample());
    std::printf("after clear: %.1f MB of it given back\n", (full - cleared) / 1024.0);
    return 0;
}
