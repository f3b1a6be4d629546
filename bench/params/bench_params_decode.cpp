// Decoding and storing a full four-set read of a 5000-parameter tree, beside
// a plain loop that turns the same words into as many strings.
#include "BenchDescriptionFile.h"
#include "TreeModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir dir;
    const QString path = dir.filePath("BENCH_V1.00.csv");
    Bench::writeDescriptionFile(path);
    TreeModel model({"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D"}, path, 0, "12,5", "5500",
                    false);
    ReadBlockLists blocks;
    model.ReadRequestList(blocks);

    // Replies: one per block and set, words varying over choices and E values.
    std::vector<std::vector<uchar>> replies;
    int values = 0;
    for (int i = 0; i < blocks.size(); ++i) {
        for (int set = 0; set < 4; ++set) {
            std::vector<uchar> reply;
            for (int r = 0; r < blocks.registerCounts.at(i); ++r) {
                const quint16 word = (r % 4 == 3) ? quint16(r % 3) : quint16(0xF800 | (r * 7 + set) % 1000);
                reply.push_back(uchar(word >> 8));
                reply.push_back(uchar(word));
                ++values;
            }
            replies.push_back(reply);
        }
    }
    const int runs = 9;

    std::vector<QString> texts(static_cast<size_t>(values));
    const double copy = Bench::bestOf(runs, [&] {
        size_t n = 0;
        for (const std::vector<uchar> &reply : replies) {
            for (size_t b = 0; b + 1 < reply.size(); b += 2)
                texts[n++] = QString::number((reply[b] << 8) | reply[b + 1]);
        }
    });

    const double decode = Bench::bestOf(runs, [&] {
        size_t n = 0;
        for (int i = 0; i < blocks.size(); ++i) {
            for (int set = 0; set < 4; ++set, ++n)
                model.StoreReadValues(blocks.anchors.at(i), blocks.childIndexes.at(i), replies[n].data(),
                                      int(replies[n].size()), 4 + set, false);
        }
    });

    std::printf("%d reads, %d values (5000 parameters x 4 sets)\n", int(replies.size()), values);
    std::printf("plain copy into strings (reference): %8.2f ms\n", copy);
    std::printf("decode and store:                    %8.2f ms  (%.2f x reference, target <= 3)\n", decode,
                decode / copy);
    return 0;
}
