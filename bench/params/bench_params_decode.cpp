// Decoding and storing a full four-set read of a 5000-parameter tree, beside
// the floor of any decoder: formatting the same words as their display texts.
#include "BenchDescriptionFile.h"
#include "TreeModel.h"
#include "ValueFetch.h"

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

    // The display text of every word by its parameter's type, as the
    // generated file gives them: a choice text, an "E" value with one
    // decimal, a whole number scaled by 10, an "E" reading.
    const QStringList choiceTexts{"Off", "On", "Auto"};
    std::vector<QString> texts(static_cast<size_t>(values));
    const double floor = Bench::bestOf(runs, [&] {
        size_t n = 0;
        for (const std::vector<uchar> &reply : replies) {
            for (size_t b = 0; b + 1 < reply.size(); b += 2) {
                const quint16 w = quint16((reply[b] << 8) | reply[b + 1]);
                switch ((b / 2 + 1) % 4) {
                case 0:
                    texts[n++] = choiceTexts.value(w);
                    break;
                case 1:
                    texts[n++] = QString::number(Value_Fetch::registerToValue(w), 'f', 1).replace('.', ',');
                    break;
                case 2:
                    texts[n++] = QString::number(w / 10.0);
                    break;
                default:
                    texts[n++] = QString::number(Value_Fetch::registerToValue(w));
                    break;
                }
            }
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
    std::printf("display texts of the words (floor):  %8.2f ms\n", floor);
    std::printf("decode and store:                    %8.2f ms  (%.2f x floor, target <= 3)\n", decode,
                decode / floor);
    return 0;
}
