// PEBB side of the oscilloscope device without a drive: the PEBB sections of
// the description file, the configuration a recording keeps, PEBB intake and
// its texts, curve copies against the store, and the record and PEBB lines
// written while samples keep coming.
#include "PebbTestUtil.h"
#include "OscUnitDev.h"
#include "ScriptedPrompt.h"
#include "ValueFetch.h"
#include "VxClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <limits>
#include <memory>

using namespace OscDevTest;

namespace {

// Sample description file read by sampleFileSections, which expects one PEBB block at 47001 of 12
// words and an address distance of 100.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKPV4.02_UTF8.csv");

// A device on a description file, its PEBB sections read for count PEBBs
// and its stores sized for a recording.
struct PebbUnit
{
    std::unique_ptr<OscUnitDev> dev;
    // Holds the readPebbCsv result so each test can check it; the constructor goes on with the
    // setup whether the read worked or not.
    bool read = false;

    // The count is set before the read because the read lays out one type address per PEBB of that
    // count. The PEBB stores are sized only after PEBB recording is on, and initRecording runs
    // last, so every round that follows is stored.
    PebbUnit(const QString &csv, int count)
        : dev(std::make_unique<OscUnitDev>(unitInfo(csv), 0, 0))
    {
        dev->setPebbCount(count);
        read = dev->readPebbCsv();
        dev->vxOscClearData();
        dev->resizebuffer();
        dev->setPebbEnabled(true);
        dev->resizePebbBuffers();
        dev->initRecording(0, 0, 0.0, true, true);
    }
    // One round: record words, then one array per PEBB.
    void round(const QVector<quint16> &record, const QVector<QVector<quint16>> &pebbs, bool ok = true)
    {
        // The record sample goes first. The tests expect a PEBB store's row 0 (time) at sample i
        // to equal the record time at sample i, so each PEBB sample follows the record sample of
        // its round.
        dev->processSample(words(record), true);
        // Each PEBB's words are packed as one byte array. An empty list, or one shorter than the
        // PEBB count, is passed as given, and the flag is passed through unchanged.
        QVector<QByteArray> bytes;
        for (const auto &p : pebbs)
            bytes << words(p);
        dev->processPebbSample(bytes, ok);
    }
};

// Drops empty parts, so a trailing newline adds no line to the counts the tests compare.
QStringList lines(const QString &text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

} // namespace

// Every slot runs after init, on a fresh temporary directory and a fresh scripted prompt that
// records each error dialog as a title and text.
class TstOscPebb : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sampleFileSections();
    void readerRefuses_data();
    void readerRefuses();
    void failedReadLeavesNoPartialLists();
    void confirmDuringRecordingKeepsItsPlan();

    void wordConversion_data();
    void wordConversion();
    void failedRoundsRepeatThenZero();
    void displayTextsOfMessages();
    void viewAndTreeRows();
    void valueAtKeyTakesEarliestNearest();

    void curvesMatchTheStore();
    void curveWindowBounds();
    void curveRangesAcrossChunks_data();
    void curveRangesAcrossChunks();

    void recordLineFormat();
    void everySampleWrittenOnceUnderSaves();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompt> m_prompt;
};

void TstOscPebb::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The reset comes first so the old prompt's restore happens before the new one takes over, and
    // not after it.
    m_prompt.reset();   // the old one restores the Qt dialogs when it goes
    m_prompt = std::make_unique<ScriptedPrompt>();
}

// Reads the bundled sample file for three PEBBs and checks the block, the address distance, the
// first message text and the per-PEBB addresses derived from them.
void TstOscPebb::sampleFileSections()
{
    PebbUnit u(kSampleCsv, 3);
    QVERIFY(u.read);
    QVERIFY(m_prompt->calls().isEmpty());
    QList<uint> starts;
    QList<qint16> counts;
    u.dev->getPebbBlockLists(starts, counts);
    QCOMPARE(starts, QList<uint>{47001});
    QCOMPARE(counts, QList<qint16>{12});
    QCOMPARE(u.dev->pebbRowCount(), 12);
    QCOMPARE(u.dev->pebbAddressStride(), 100);
    QCOMPARE(u.dev->hcbTextsCopy().value(1), QStringLiteral("OK"));
    // Build text right behind each PEBB's block, the type word behind it.
    for (int p = 0; p < 3; ++p) {
        // For PEBB 0 the build text sits at 47001 + 12 = 47013 and the type word at 47019; each
        // later PEBB adds the distance of 100, so PEBB 2 gets 47213 and 47219.
        QCOMPARE(u.dev->pebbBuildAddress(p), uint(47013 + 100 * p));
        QCOMPARE(u.dev->pebbTypeAddress(p), uint(47019 + 100 * p));
    }
    // Index 3 lies past a count of 3 and gives 0 rather than another stride step.
    QCOMPARE(u.dev->pebbTypeAddress(3), 0u);
    const OscPebbPlan plan = u.dev->pebbPlan();
    QCOMPARE(plan.count, 3);
    QCOMPARE(plan.typeAddresses, (QList<uint>{47019, 47119, 47219}));

    // A second read for another count leaves one address per PEBB of it.
    u.dev->setPebbCount(2);
    // A second read with count 2 keeps 47119 for index 1; index 2, no longer covered, gives 0.
    QVERIFY(u.dev->readPebbCsv());
    QCOMPARE(u.dev->pebbTypeAddress(1), 47119u);
    QCOMPARE(u.dev->pebbTypeAddress(2), 0u);
}

// Columns: the file, the PEBB count set before the read, the expected error text, and the first
// block start expected afterwards, which is 0 when no block is kept.
void TstOscPebb::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");   // empty: the read succeeds
    QTest::addColumn<uint>("start");

    const QByteArray three = plainSignals(3);
    QTest::newRow("masked start") << unitFile(pebbSection("100", maskedStart(), "3", three)) << 3 << QString() << 47001u;
    // Without the leading "C" the number is still XOR-ed with 0x0F0F, giving 47001 again.
    QTest::newRow("plain digits pass the mask too")
        << unitFile(pebbSection("100", QString::number(47001 ^ 0x0F0F), "3", three)) << 3 << QString() << 47001u;
    QTest::newRow("no PEBB sections") << (tripSection() + recordSection({{31001, 2}})) << 2 << QString() << 0u;
    // With three PEBBs the last block starts at 47001 + 2 × 1000 = 49001, which is accepted.
    QTest::newRow("three PEBBs a thousand apart")
        << unitFile(pebbSection("1000", maskedStart(), "3", three)) << 3 << QString() << 47001u;
    // The third block would start at 47001 + 2 × 2000 = 51001, and the read is refused.
    QTest::newRow("stride beyond the holding registers")
        << unitFile(pebbSection("2000", maskedStart(), "3", three)) << 3 << "Invalid File" << 0u;
    QTest::newRow("negative stride below them")
        << unitFile(pebbSection("-4000", maskedStart(), "3", three)) << 3 << "Invalid File" << 0u;
    // 2147483647 × 2 does not fit in 32 bits, and the read refuses it instead of wrapping around.
    QTest::newRow("stride times count past 32 bits")
        << unitFile(pebbSection("2147483647", maskedStart(), "3", three)) << 3 << "Invalid File" << 0u;
    QTest::newRow("start in the input registers")
        << unitFile(pebbSection("100", "C" + QString::number(31001 ^ 0x0F0F), "3", three)) << 1 << "Invalid File"
        << 0u;
    // A count of 0 still validates the first PEBB's block, so this start is refused.
    QTest::newRow("no count yet still checks PEBB 1")
        << unitFile(pebbSection("100", "C" + QString::number(49995 ^ 0x0F0F), "3", three)) << 0 << "Invalid File"
        << 0u;
    QTest::newRow("zero words") << unitFile(pebbSection("100", maskedStart(), "0", "")) << 1 << "Parameter count error"
                                << 0u;
    QTest::newRow("126 words") << unitFile(pebbSection("100", maskedStart(), "126", three)) << 1
                               << "Parameter count error" << 0u;
    // The block word counts are kept as qint16, and 40000 would not fit.
    QTest::newRow("40000 words would wrap in 16 bits")
        << unitFile(pebbSection("100", maskedStart(), "40000", three)) << 1 << "Parameter count error" << 0u;
    QTest::newRow("fewer rows than words, one block")
        << unitFile(pebbSection("100", maskedStart(), "4", three)) << 1 << "Parameter count error" << 0u;
    QTest::newRow("two blocks")
        << unitFile("[RECORD PEBB];;;\n100;;;\n%Block;;;\nP;" + maskedStart().toUtf8() + ";1;\n" + pebbSignal("A")
                    + "%Block;;;\nP;" + maskedStart().toUtf8() + ";1;\n" + pebbSignal("B") + "[RECORD PEBB]END;;;\n")
        << 1 << "Block count error" << 0u;
    // pebbSignal writes eleven fields, counting the one after the trailing semicolon; this line
    // has ten.
    QTest::newRow("signal line of 10 fields")
        << unitFile(pebbSection("100", maskedStart(), "1", "47001;P;A;A;0;100;N;N;1;0\n*English;A\n")) << 1
        << "Invalid File" << 0u;
    QTest::newRow("language line before a signal")
        << unitFile(pebbSection("100", maskedStart(), "1", "*English;A\n" + pebbSignal("A"))) << 1 << "Invalid File"
        << 0u;
    // A PEBB section needs the message section, even when no signal uses messages.
    QTest::newRow("PEBB section without messages")
        << (tripSection() + recordSection({{31001, 2}}) + pebbSection("100", maskedStart(), "3", three)) << 1
        << "Language strings are missing" << 0u;
    // An END marker with no opening line is rejected as a whole file, with its own text.
    QTest::newRow("end marker outside the section")
        << (unitFile("") + "[RECORD PEBB]END;;;\n") << 1 << "invalid CSV file" << 0u;
}

void TstOscPebb::readerRefuses()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(QString, message);
    QFETCH(uint, start);

    const QString path = write(QDir(m_dir->path()), "unit.csv", file);
    OscUnitDev dev(unitInfo(path), 0, 0);
    // The record sections of each case are valid, so any refusal comes from the PEBB part alone.
    QVERIFY(dev.isCsvValid());
    dev.setPebbCount(count);
    // Success is expected exactly when the error column is empty, and a refusal shows exactly one
    // dialog titled "Error".
    QCOMPARE(dev.readPebbCsv(), message.isEmpty());
    const QList<ScriptedPrompt::Call> calls = m_prompt->calls();
    if (message.isEmpty()) {
        QVERIFY(calls.isEmpty());
    } else {
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().title, QStringLiteral("Error"));
        QCOMPARE(calls.first().text, message);
    }
    QList<uint> starts;
    QList<qint16> counts;
    dev.getPebbBlockLists(starts, counts);
    QCOMPARE(starts.value(0), start);
    // Every case that keeps a block has three signal rows.
    if (start)
        QCOMPARE(dev.pebbRowCount(), 3);
}

// A read that fails partway must clear the rows, the type addresses and the block lists, not leave
// the two rows read before the bad line.
void TstOscPebb::failedReadLeavesNoPartialLists()
{
    const QString good = write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "3", plainSignals(3))));
    OscUnitDev dev(unitInfo(good), 0, 0);
    dev.setPebbCount(2);
    QVERIFY(dev.readPebbCsv());
    QCOMPARE(dev.pebbRowCount(), 3);

    // Fails on the third signal line, after two rows were read.
    write(QDir(m_dir->path()), "unit.csv",
          unitFile(pebbSection("100", maskedStart(), "3",
                               pebbSignal("A") + pebbSignal("B") + "47001;P;C;A;0;100;N;N;1;0\n*English;C\n")));
    QVERIFY(!dev.readPebbCsv());
    // After the failure, rows, addresses and block lists are empty, not those of the earlier good
    // read.
    QCOMPARE(dev.pebbRowCount(), 0);
    QCOMPARE(dev.pebbTypeAddress(0), 0u);
    QList<uint> starts;
    QList<qint16> counts;
    dev.getPebbBlockLists(starts, counts);
    QVERIFY(starts.isEmpty());
}

// Rereading the file during a recording changes the rows at once, but the running recording keeps
// the plan it started with.
void TstOscPebb::confirmDuringRecordingKeepsItsPlan()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "3", plainSignals(3))));
    PebbUnit u(path, 2);
    QVERIFY(u.read);
    u.round({1, 2}, {{1, 2, 3}, {4, 5, 6}});

    // The user confirms three PEBBs and other signals while it records.
    write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "2", plainSignals(2))));
    u.dev->setPebbCount(3);
    QVERIFY(u.dev->readPebbCsv());
    // The rows already follow the new file, which has two signals.
    QCOMPARE(u.dev->pebbRowCount(), 2);

    // The recording goes on with two PEBBs of three words.
    u.round({1, 2}, {{7, 8, 9}, {10, 11, 12}});
    QCOMPARE(u.dev->pebbPlan().count, 2);
    QCOMPARE(u.dev->pebbStoreCount(), 2);
    QCOMPARE(u.dev->pebbSampleCount(1), 2);
    // Arguments are PEBB, row and sample, with row 0 the time. PEBB 1, row 3, sample 1 is the
    // third word of the second PEBB in round two, 12.
    QCOMPARE(u.dev->pebbStoredValue(1, 3, 1), QVariant(12));
    QCOMPARE(u.dev->failedPebbCycles(), 0);
    QString text;
    QTextStream out(&text);
    u.dev->writePebbRecordLines(&out);
    // 2 rounds × 2 PEBBs = 4 lines, as the old plan gives.
    QCOMPARE(lines(text).size(), 4);

    // The next recording takes the new configuration.
    u.dev->vxOscClearData();
    u.dev->resizePebbBuffers();
    // Clearing and resizing takes up the stored configuration: three PEBBs of two word formats.
    QCOMPARE(u.dev->pebbPlan().count, 3);
    QCOMPARE(u.dev->pebbPlan().formats.size(), 2);
    QCOMPARE(u.dev->pebbStoreCount(), 3);
}

// Columns: signal kind, bit mask, word format, raw word, the value the store keeps and the text
// shown for it.
void TstOscPebb::wordConversion_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("format");
    QTest::addColumn<quint16>("word");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");

    // 0xFFFE read as signed is -2; the same word as U_Int is 65534.
    QTest::newRow("S_Int signed") << "N" << "N" << "S_Int" << quint16(0xFFFE) << QVariant(-2) << "-2";
    QTest::newRow("N signed") << "N" << "N" << "N" << quint16(0x8000) << QVariant(-32768) << "-32768";
    QTest::newRow("U_Int unsigned") << "N" << "N" << "U_Int" << quint16(0xFFFE) << QVariant(0xFFFE) << "65534";
    // The word comes from Value_Fetch::valueToRegister, so the store must give back 12.5 after
    // decoding.
    QTest::newRow("E register") << "N" << "N" << "E" << Value_Fetch::valueToRegister(12.5f) << QVariant(12.5)
                                << "12.5";
    // With mask 3 only the two low bits are shown, as L or H, and the rest as dashes: word 1 gives
    // "LH" at the end.
    QTest::newRow("bit mask 3") << "N" << "3" << "U" << quint16(0x0001) << QVariant(QStringLiteral("--------------LH"))
                                << "--------------LH";
    // A message kind keeps the number but shows the English text at that index; 3 lies beyond the
    // three texts.
    QTest::newRow("message number") << "Y" << "1" << "U" << quint16(2) << QVariant(2) << "Over Current";
    QTest::newRow("message beyond the texts") << "Y" << "1" << "U" << quint16(3) << QVariant(3) << "Undefined error";
}

// Each case writes signal A for PEBB 0 and checks its stored value, its time row and the single
// display message.
void TstOscPebb::wordConversion()
{
    QFETCH(QString, kind);
    QFETCH(QString, mask);
    QFETCH(QString, format);
    QFETCH(quint16, word);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);

    const QString path = write(QDir(m_dir->path()), "unit.csv",
                               unitFile(pebbSection("100", maskedStart(), "1", pebbSignal("A", kind, mask, format))));
    PebbUnit u(path, 2);
    QVERIFY(u.read);
    // Records every vxOscsigSendForDisplay emission, so the test can count messages and read their
    // arguments.
    QSignalSpy display(u.dev.get(), &OscUnitDev::vxOscsigSendForDisplay);
    u.round({5, 6}, {{word}, {0}});
    QCOMPARE(u.dev->pebbStoredValue(0, 1, 0), stored);
    // PEBB row 0 holds the same time as the record sample of that round.
    QCOMPARE(u.dev->pebbStoredValue(0, 0, 0), u.dev->storedValue(0, 0));
    // One message per round, carrying the record texts and both PEBBs.
    QCOMPARE(display.count(), 1);
    // Argument 2 holds one text list per PEBB and argument 1 the record texts.
    const auto pebbTexts = display.first().at(2).value<QList<QStringList>>();
    QCOMPARE(pebbTexts.size(), 2);
    QCOMPARE(pebbTexts.first(), QStringList{shown});
    QCOMPARE(display.first().at(1).toStringList(), (QStringList{"5", "6"}));
}

// Traces PEBB 1, row 2, the middle word, through good and failed rounds.
void TstOscPebb::failedRoundsRepeatThenZero()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "3", plainSignals(3))));
    PebbUnit u(path, 2);
    QVERIFY(u.read);
    // A failure before any PEBB sample stores zeros and counts.
    u.round({1, 1}, {}, false);
    QCOMPARE(u.dev->failedPebbCycles(), 1);
    // With no earlier PEBB sample there is nothing to repeat, so the first failed round stores 0.
    QCOMPARE(u.dev->pebbStoredValue(1, 2, 0), QVariant(0));

    u.round({1, 1}, {{1, 2, 3}, {4, 5, 6}});
    QCOMPARE(u.dev->failedPebbCycles(), 0);
    // A short array fails the round even with the flag set.
    u.round({1, 1}, {{7, 8, 9}, {1}});
    u.round({1, 1}, {{7, 8, 9}}, true);
    u.round({1, 1}, {}, false);
    // Three failures in a row since the last good round.
    QCOMPARE(u.dev->failedPebbCycles(), 3);
    u.round({1, 1}, {{10, 11, 12}, {13, 14, 15}});
    QCOMPARE(u.dev->failedPebbCycles(), 0);

    // Round 0 failed with no earlier sample (0); round 1 stored 5; rounds 2 and 3 failed and
    // repeated 5; round 4, the third failure in a row, stored 0; round 5 stored 14.
    const QVector<int> expected{0, 5, 5, 5, 0, 14};
    QCOMPARE(u.dev->pebbSampleCount(1), expected.size());
    QCOMPARE(u.dev->pebbSampleCount(0), u.dev->sampleCount());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(u.dev->pebbStoredValue(1, 2, i), QVariant(expected.at(i)));
        QCOMPARE(u.dev->pebbStoredValue(1, 0, i), u.dev->storedValue(0, i));
    }
}

// Message signal M is read signed and shows the English message text; T is signed, so 0xFFF9 shows
// as "-7".
void TstOscPebb::displayTextsOfMessages()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv",
                               unitFile(pebbSection("100", maskedStart(), "2",
                                                    pebbSignal("M", "Y", "N", "N") + pebbSignal("T", "N", "N", "N"))));
    PebbUnit u(path, 1);
    QVERIFY(u.read);
    const QStringList expected{"OK", "Desat", "Over Current", "Undefined error", "OK"};
    // Numbers 0 to 2 hit the three texts and 3 falls past them. For the last word, -4 as an
    // unsigned word, the test expects the first text.
    const QVector<quint16> values{0, 1, 2, 3, quint16(-4)};
    for (int i = 0; i < values.size(); ++i) {
        u.round({0, 0}, {{values.at(i), quint16(-7)}});
        QCOMPARE(u.dev->latestPebbValueTexts(), (QList<QStringList>{{expected.at(i), "-7"}}));
    }
    // The language switch shows the messages in the new language.
    u.dev->onLangTranslation(1);
    // After switching to language index 1, number 1 shows the Deutsch text.
    u.round({0, 0}, {{1, 0}});
    QCOMPARE(u.dev->latestPebbValueTexts().first().first(), QStringLiteral("Entsaettigung"));
}

// Before any round each PEBB view row shows value "0" and then fields 4 to 6 of its signal line
// ("A", "0", "100").
void TstOscPebb::viewAndTreeRows()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "3", plainSignals(3))));
    PebbUnit u(path, 2);
    QStringList pebbList, names;
    QList<QList<QStringList>> viewRows;
    u.dev->pebbDisplayValues(pebbList, names, viewRows);
    QCOMPARE(pebbList.size(), 2);
    QCOMPARE(names, (QStringList{"P0", "P1", "P2"}));
    QCOMPARE(viewRows.size(), 2);
    QCOMPARE(viewRows.at(1).at(2), (QStringList{"0", "A", "0", "100"}));

    QList<QStringList> rows;
    // The tree rows list the two record signals only, not the PEBB signals.
    u.dev->signalTreeRows(rows);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first(), (QStringList{"S31001", "0", "u", "0", "100"}));
}

// The clock source is fixed and advanced by 500 per round, so the sample keys depend only on the
// round index.
void TstOscPebb::valueAtKeyTakesEarliestNearest()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "1", plainSignals(1))));
    PebbUnit u(path, 1);
    qint64 mono = 0;
    VxClock::setMonotonicSource([&mono] { return mono; });
    for (int i = 0; i < 3; ++i) {
        u.round({quint16(10 + i), 0}, {{quint16(20 + i)}});
        mono += 500;
    }
    // An empty source is set again so later tests read the real clock.
    VxClock::setMonotonicSource({});
    // 0.75 is expected to pick round 1 (record word 11, PEBB word 21) over round 2, the earlier of
    // the nearest keys.
    QCOMPARE(u.dev->valueAtKey(1, 0.75), 11.0);
    QCOMPARE(u.dev->pebbValueAtKey(0, 1, 0.75), 21.0);
    // A key past the last sample gives the last value, 22.
    QCOMPARE(u.dev->pebbValueAtKey(0, 1, 9.0), 22.0);
    // A PEBB index, a row or a record row out of range each give 0.
    QCOMPARE(u.dev->pebbValueAtKey(1, 1, 0.0), 0.0);
    QCOMPARE(u.dev->pebbValueAtKey(0, 2, 0.0), 0.0);
    QCOMPARE(u.dev->valueAtKey(-1, 0.0), 0.0);
}

// Checks every curve copy against storedValue, across good, repeated and zero-filled samples.
// Curve row r is store row r + 1, because row 0 is time.
void TstOscPebb::curvesMatchTheStore()
{
    // An E value, a message number and a bit word; PEBB: an E value and a bit word.
    const QByteArray record = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;3;\n" + signalLines(31001, "E", "N", "N", "E")
                              + signalLines(31002, "M", "Y", "N", "U") + signalLines(31003, "D", "N", "5", "U")
                              + "[RECORD VALUES]END;;;\n";
    const QString path = write(QDir(m_dir->path()), "unit.csv",
                               tripSection() + hcbSection() + record
                                   + pebbSection("100", maskedStart(), "2",
                                                 pebbSignal("PE", "N", "N", "E") + pebbSignal("PD", "N", "3")));
    PebbUnit u(path, 2);
    QVERIFY(u.read);
    QVERIFY(u.dev->isCsvValid());
    const quint16 e = Value_Fetch::valueToRegister(-2.5f);
    u.round({e, 0, 5}, {{e, 1}, {e, 2}});
    u.round({e, 3, 4}, {{e, 3}, {e, 0}});
    // Three record failures in a row and three PEBB failures, spread over three samples.
    u.dev->processSample(QByteArray(), false);   // repeated
    u.dev->processPebbSample({}, false);
    u.dev->processSample(QByteArray(), false);
    u.dev->processSample(QByteArray(), false);   // zero-filled
    u.dev->processPebbSample({}, false);
    u.dev->processPebbSample({}, false);
    u.round({0, 0, 1}, {{e, 1}, {e, 1}});
    const int n = u.dev->sampleCount();
    // Two good rounds, three failed ones and a final good one make six samples.
    QCOMPARE(n, 6);

    for (int row = 0; row < 3; ++row) {
        QVector<double> time, keys, values;
        u.dev->curveValues(row, &time, &keys, &values);
        QVector<double> time2, keys2;
        QVector<QString> levels;
        u.dev->curveData(row, &time2, &keys2, &levels);
        QCOMPARE(values.size(), n);
        QCOMPARE(levels.size(), n);
        QCOMPARE(time2, time);
        QCOMPARE(keys2, keys);
        for (int i = 0; i < n; ++i) {
            const QVariant stored = u.dev->storedValue(row + 1, i);
            QCOMPARE(time.at(i), u.dev->storedValue(0, i).toDouble());
            QCOMPARE(keys.at(i), u.dev->xaxis2Key(i));
            QCOMPARE(values.at(i), stored.toDouble());
            // The message row shows H for a nonzero stored number and L for zero; the other rows
            // show the stored text.
            if (row == 1)
                QCOMPARE(levels.at(i), stored.toInt() ? QStringLiteral("H") : QStringLiteral("L"));
            else
                QCOMPARE(levels.at(i), stored.toString());
        }
    }
    QVector<double> t, k, v;
    u.dev->curveValues(1, &t, &k, &v);
    // Message words 0 and 3, repeated twice, then 0 from the zero fill and 0 from the last round.
    QCOMPARE(v, (QVector<double>{0, 3, 3, 3, 0, 0}));
    QVector<QString> levels;
    u.dev->curveData(2, &t, &k, &levels);
    // Word 5 under mask 5 sets bits 0 and 2, shown as H with a dash between.
    QCOMPARE(levels.first(), QStringLiteral("-------------H-H"));
    // A zero-filled sample shows "0", not a bit string.
    QCOMPARE(levels.at(4), QStringLiteral("0"));

    for (int pebb = 0; pebb < 2; ++pebb) {
        for (int row = 0; row < 2; ++row) {
            // fillDisplayLists appends after what the vectors hold, so the -1 entries stay at
            // index 0.
            QVector<double> time{-1.0}, keys{-1.0}, values{-1.0};   // kept in front
            u.dev->fillDisplayLists(pebb, row, &time, &keys, &values);
            QCOMPARE(values.size(), n + 1);
            QCOMPARE(values.first(), -1.0);
            for (int i = 0; i < n; ++i) {
                QCOMPARE(keys.at(i + 1), u.dev->xaxis2Key(i));
                QCOMPARE(time.at(i + 1), u.dev->pebbStoredValue(pebb, 0, i).toDouble());
                QCOMPARE(values.at(i + 1), u.dev->pebbStoredValue(pebb, row + 1, i).toDouble());
            }
        }
    }
    QVector<double> none;
    // PEBB 2, PEBB row 2 and curve row 3 are out of range and leave the vectors untouched.
    u.dev->fillDisplayLists(2, 0, &none, &none, &none);
    u.dev->fillDisplayLists(0, 2, &none, &none, &none);
    u.dev->curveValues(3, &none, &none, &none);
    QVERIFY(none.isEmpty());
}

// A device with no samples gives no window. After five samples holding 0 to 4, only windows that
// start at 0 or later, end after they start and stay below the store's end give samples.
void TstOscPebb::curveWindowBounds()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv", unitFile(""));
    OscUnitDev dev(unitInfo(path), 0, 0);
    QVector<double> keys;
    QVector<QString> levels;
    dev.curveDataInWindow(0, &keys, &levels, 0, 0);
    QVERIFY(keys.isEmpty());
    for (quint16 i = 0; i < 5; ++i)
        dev.processSample(words({quint16(i), 0}), true);

    struct Case { int first, end, count; };
    // Only window 1 to 4 gives its three samples; 0 to 5 reaches the store's end and gives none,
    // as do empty, reversed and negative-start windows.
    for (const Case c : {Case{1, 4, 3}, Case{0, 5, 0}, Case{3, 3, 0}, Case{4, 2, 0}, Case{5, 4, 0}, Case{-1, 2, 0}}) {
        keys.clear();
        levels.clear();
        dev.curveDataInWindow(0, &keys, &levels, c.first, c.end);
        QCOMPARE(levels.size(), c.count);
        QCOMPARE(keys.size(), c.count);
        for (int i = 0; i < c.count; ++i) {
            QCOMPARE(levels.at(i), QString::number(c.first + i));
            QCOMPARE(keys.at(i), dev.xaxis2Key(c.first + i));
        }
    }
}

// Ranges measured in store chunks, so that reads cross or stay inside a chunk boundary.
void TstOscPebb::curveRangesAcrossChunks_data()
{
    constexpr int chunk = OscChunked<quint16>::Size;
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::newRow("whole store") << 0 << std::numeric_limits<int>::max();
    QTest::newRow("across a chunk end") << chunk - 3 << chunk + 4;
    QTest::newRow("inside the second chunk") << chunk + 10 << chunk + 60;
    // From chunk + 150, the end is clamped to the chunk + 200 samples held, leaving 50.
    QTest::newRow("clamped at the store's end") << chunk + 150 << 3 * chunk;
    QTest::newRow("first at end") << 7 << 7;
}

void TstOscPebb::curveRangesAcrossChunks()
{
    // Every word format over more than one chunk, with repeated and
    // zero-filled rounds: each range form gives what the store holds, sample
    // by sample, behind what the vectors held, and skips a null vector.
    QFETCH(int, first);
    QFETCH(int, end);
    const QByteArray record = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;4;\n" + signalLines(31001, "E", "N", "N", "E")
                              + signalLines(31002, "M", "Y", "N", "U") + signalLines(31003, "D", "N", "5", "U")
                              + signalLines(31004, "S", "N", "N", "N") + "[RECORD VALUES]END;;;\n";
    const QString path = write(QDir(m_dir->path()), "unit.csv",
                               tripSection() + hcbSection() + record
                                   + pebbSection("100", maskedStart(), "2",
                                                 pebbSignal("PE", "N", "N", "E") + pebbSignal("PS", "N", "N", "N")));
    PebbUnit u(path, 2);
    QVERIFY(u.read);
    constexpr int rounds = OscChunked<quint16>::Size + 200;
    for (int i = 0; i < rounds; ++i) {
        // E words with and without bit 15 (negative exponents included).
        const quint16 e = quint16(i % 3 ? 0x8000 | ((i * 2654435761u >> 16) & 0x7FFF) : i);
        if (i % 97 == 5 || i % 97 == 6) {   // a repeat, then a zero fill
            u.dev->processSample(QByteArray(), false);
            u.dev->processPebbSample({}, false);
        } else {
            u.round({e, quint16(i % 4 == 0 ? 0 : 2), quint16(i), quint16(-i)},
                    {{e, quint16(-i)}, {quint16(i), quint16(i * 7)}});
        }
    }
    const int n = u.dev->sampleCount();
    QCOMPARE(n, rounds);
    // The expected bounds: first is clamped into 0 to n and end into from to n. For example,
    // "first at end" gives from = to = 7 and no samples.
    const int from = qBound(0, first, n), to = qBound(from, end, n);

    for (int row = 0; row < 4; ++row) {
        QVector<double> time{-1.0}, keys{-1.0}, values{-1.0};   // kept in front
        // Results are appended behind the "x" and -1 entries, so every size is one more than to -
        // from.
        u.dev->curveValuesRange(row, first, end, &time, &keys, &values);
        QVector<double> keysOnly;
        // A null vector is skipped, while the others are still filled.
        u.dev->curveValuesRange(row, first, end, nullptr, &keysOnly, nullptr);
        QVector<QString> levels{QStringLiteral("x")};
        QVector<double> levelKeys;
        u.dev->curveDataRange(row, first, end, nullptr, &levelKeys, &levels);
        QCOMPARE(values.size(), to - from + 1);
        QCOMPARE(time.size(), values.size());
        QCOMPARE(levels.size(), values.size());
        QCOMPARE(values.first(), -1.0);
        QCOMPARE(levels.first(), QStringLiteral("x"));
        QCOMPARE(keysOnly, keys.mid(1));
        QCOMPARE(levelKeys, keysOnly);
        for (int i = from; i < to; ++i) {
            const int k = i - from + 1;
            const QVariant stored = u.dev->storedValue(row + 1, i);
            QCOMPARE(time.at(k), u.dev->storedValue(0, i).toDouble());
            QCOMPARE(keys.at(k), u.dev->xaxis2Key(i));
            QCOMPARE(values.at(k), stored.toDouble());
            if (row == 1)
                QCOMPARE(levels.at(k), stored.toInt() ? QStringLiteral("H") : QStringLiteral("L"));
            else
                QCOMPARE(levels.at(k), stored.toString());
        }
        // A window reaching the store's end gives nothing (curveWindowBounds), so it is compared
        // only when to < n.
        if (to < n) {
            QVector<double> windowKeys;
            QVector<QString> windowLevels;
            u.dev->curveDataInWindow(row, &windowKeys, &windowLevels, from, to);
            QCOMPARE(windowKeys, keysOnly);
            QCOMPARE(windowLevels, levels.mid(1));
        }
    }
    for (int pebb = 0; pebb < 2; ++pebb) {
        for (int row = 0; row < 2; ++row) {
            QVector<double> time, keys, values;
            // Here the vectors start empty, so index i - from holds sample i.
            u.dev->fillDisplayListsRange(pebb, row, first, end, &time, &keys, &values);
            QVector<double> valuesOnly;
            u.dev->fillDisplayListsRange(pebb, row, first, end, nullptr, nullptr, &valuesOnly);
            QCOMPARE(values.size(), to - from);
            QCOMPARE(valuesOnly, values);
            for (int i = from; i < to; ++i) {
                QCOMPARE(keys.at(i - from), u.dev->xaxis2Key(i));
                QCOMPARE(time.at(i - from), u.dev->pebbStoredValue(pebb, 0, i).toDouble());
                QCOMPARE(values.at(i - from), u.dev->pebbStoredValue(pebb, row + 1, i).toDouble());
            }
        }
    }
}

// Checks the text of record lines and PEBB lines, including repeated and zero-filled samples.
void TstOscPebb::recordLineFormat()
{
    const QByteArray record = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;4;\n" + signalLines(31001, "E", "N", "N", "E")
                              + signalLines(31002, "M", "Y", "N", "U") + signalLines(31003, "D", "N", "5", "U")
                              + signalLines(31004, "B", "N", "N", "E") + "[RECORD VALUES]END;;;\n";
    const QString path = write(QDir(m_dir->path()), "unit.csv",
                               tripSection() + hcbSection() + record
                                   + pebbSection("100", maskedStart(), "3",
                                                 pebbSignal("H", "H", "N", "E") + pebbSignal("Y", "Y", "1", "U")
                                                     + pebbSignal("D", "N", "3")));
    PebbUnit u(path, 2);
    QVERIFY(u.read);
    const quint16 a = Value_Fetch::valueToRegister(12.5f), big = Value_Fetch::valueToRegister(2.5e6f);
    u.round({a, 3, 5, big}, {{a, 2, 1}, {big, 0, 3}});
    u.dev->processSample(QByteArray(), false);
    u.dev->processSample(QByteArray(), false);
    u.dev->processSample(QByteArray(), false);   // zero-filled
    for (int i = 0; i < 3; ++i)
        u.dev->processPebbSample({}, false);

    QString text;
    QTextStream out(&text);
    u.dev->writeColumnNames(&out);
    // Column names come from the record signal names, each followed by a semicolon.
    QCOMPARE(text, QStringLiteral("E;M;D;B;"));
    text.clear();
    // Four samples give four lines, with the second argument written as field 1. Record values use
    // a decimal comma (12,5), and the message signal is written as F: and its number.
    u.dev->writeRecordLines(&out, 2);
    QStringList got = lines(text);
    QCOMPARE(got.size(), 4);
    const QString time0 = u.dev->timeText(0);
    QCOMPARE(got.first(), time0 + ";2;12,5;F:3;-------------H-H;2,5e+06;");
    QCOMPARE(got.last(), u.dev->timeText(3) + ";2;0;F:0;0;0;");
    text.clear();
    // The lines already written are not written a second time.
    u.dev->writeRecordLines(&out, 2);
    QVERIFY(text.isEmpty());

    u.dev->writePebbRecordLines(&out);
    got = lines(text);
    QCOMPARE(got.size(), 8);
    // PEBB lines name the PEBB and use a decimal point. Mask 3 shows word 1 as "LH" and word 3 as
    // "HH".
    QCOMPARE(got.at(0), time0 + ";PEBB1;F:12.5;2;--------------LH;");
    QCOMPARE(got.at(1), time0 + ";PEBB2;F:2.5e+06;0;--------------HH;");
    QVERIFY(got.at(2).contains(";PEBB1;F:12.5;2;--------------LH;"));
    // Four samples × two PEBBs = 8 lines; the last is the zero-filled sample of PEBB 2.
    QCOMPARE(got.at(7), u.dev->timeText(3) + ";PEBB2;F:0;0;0;");
}

// A worker thread feeds rounds while the main thread saves again and again. Each record and PEBB
// sample must appear exactly once, in order, across all saves.
void TstOscPebb::everySampleWrittenOnceUnderSaves()
{
    const QString path = write(QDir(m_dir->path()), "unit.csv", unitFile(pebbSection("100", maskedStart(), "3", plainSignals(3))));
    PebbUnit u(path, 3);
    QVERIFY(u.read);
    constexpr int rounds = OscChunked<quint16>::Size + 1000;   // past a chunk end of the stores
    std::atomic<bool> done{false};
    // Each round writes w into every record and PEBB word, so the value on a line tells which
    // round it came from.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < rounds; ++i) {
            const quint16 w = quint16(i);
            // Every fifth PEBB read fails and repeats the previous values.
            u.round({w, w}, {{w, w, w}, {w, w, w}, {w, w, w}}, i % 5 != 4);
        }
        done = true;
    }));
    worker->start();
    QString text;
    QTextStream out(&text);
    int saves = 0;
    // The saves run in a loop while the worker still adds samples, so they overlap with the stores
    // growing past a chunk end.
    while (!done) {
        u.dev->writeRecordLines(&out, 1);
        u.dev->writePebbRecordLines(&out);
        ++saves;
    }
    // After the worker ends, one last save writes whatever the loop missed.
    QVERIFY(worker->wait(30000));
    u.dev->writeRecordLines(&out, 1);
    u.dev->writePebbRecordLines(&out);
    QVERIFY(saves > 1);

    const QStringList all = lines(text);
    // One next-round counter per writer, index 0 for the record and 1 to 3 for the PEBBs.
    QVector<int> next(4, 0);   // unit, PEBB1..3
    for (const QString &line : all) {
        const QStringList f = line.split(';');
        // Record lines carry "1" from the save argument; PEBB lines carry "PEBBn", and mid(4)
        // leaves n.
        const int who = f.at(1) == "1" ? 0 : f.at(1).mid(4).toInt();
        QVERIFY2(who >= 0 && who <= 3, qPrintable(line));
        const int i = next[who]++;
        // Value of round i, or of round i - 1 where that round's PEBB read failed.
        const int expected = who == 0 || i % 5 != 4 ? i : i - 1;
        QCOMPARE(f.at(2).toInt(), expected);
    }
    // Every writer reached the round count, so no sample was lost or written twice.
    QCOMPARE(next, QVector<int>(4, rounds));
}

QTEST_GUILESS_MAIN(TstOscPebb)
#include "tst_oscpebb.moc"
