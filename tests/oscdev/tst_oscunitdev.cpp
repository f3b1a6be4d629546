// The oscilloscope device on its own: reading the recording sections, texts
// and language switch, sample intake and conversion, keys through the clock
// seam, store queries, buffers, temporary files and a reader racing the intake.
#include "OscDevTestUtil.h"
#include "OscUnitDev.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace OscDevTest;

namespace {

// Bundled description file under the data folder. The first two rows of readsRecordingSections
// expect 20 signal rows from it, in blocks starting at 31001 (13 words) and 31101 (7 words), plus
// 5 trip rows.
const QString kSampleCsv = QStringLiteral(VELKOR_DATA_DIR "/csv_file/VKCV4.01.csv");

// Two blocks: speed (E format), torque (signed) | trip (message), digital inputs (mask 5).
QByteArray baseRecord(const QByteArray &firstHeader = "Ops;31001;2;", const QByteArray &secondHeader = "St;31101;2;")
{
    // Builds a RECORD VALUES section with a declared block count of 2, one comment line, and two
    // %Block headers of the form name;start;count; followed by their signal lines. The default
    // headers declare exactly as many words as there are lines under them. Tests pass other
    // headers to make the declared counts and the lines disagree.
    return "[RECORD VALUES];;;\n2;;;\n//operation;;;\n%Block;;;\n" + firstHeader + "\n"
           + signalLines(31001, "Speed", "N", "N", "E") + signalLines(31002, "Torque", "N", "N", "N")
           + "%Block;;;\n" + secondHeader + "\n" + signalLines(31101, "Trip", "Y", "1", "U")
           + signalLines(31102, "DigIn", "N", "5", "U") + "[RECORD VALUES]END;;;\n";
}

QByteArray baseFile()
{
    // Trip messages must come first: the "record section before trip messages" row expects the
    // file to be rejected. The trailing PARAMETER SETS section is there so the reader meets a
    // section after RECORD VALUES END.
    return tripSection() + baseRecord() + "[PARAMETER SETS];;;\n1;2;3;\n";
}

// A device whose one signal row carries the given kind, mask and word format.
struct OneSignal
{
    // Declared before dev, so it is destroyed after dev and the description file outlives the
    // device that reads it.
    QTemporaryDir dir;
    std::unique_ptr<OscUnitDev> dev;
    OneSignal(const QString &kind, const QString &mask, const QString &format)
    {
        // One block at 31001 declaring one word with one signal row, so signal row 0 is the only
        // valid row and column 1 is its only data column.
        const QByteArray text = tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;1;\n"
                                + signalLines(31001, "X", kind, mask, format) + "[RECORD VALUES]END;;;\n";
        dev = std::make_unique<OscUnitDev>(unitInfo(write(QDir(dir.path()), "one.csv", text)), 0, 0);
    }
};

// Wall clock and monotonic clock under the test's hand.
struct FakeClocks
{
    // The counters sit behind shared pointers because the lambdas handed to VxClock capture the
    // pointers by value. The intake thread and the test thread can both read them, hence the
    // atomics.
    std::shared_ptr<std::atomic<qint64>> wall = std::make_shared<std::atomic<qint64>>(0);
    std::shared_ptr<std::atomic<qint64>> mono = std::make_shared<std::atomic<qint64>>(1000000);
    FakeClocks(const QDateTime &start)
    {
        *wall = start.toMSecsSinceEpoch();
        auto w = wall;
        auto m = mono;
        // From here on, every wall-clock read inside the device returns the counter's current
        // value, so a test can place a sample at any instant, midnight included.
        VxClock::setSource([w] { return QDateTime::fromMSecsSinceEpoch(*w); });
        VxClock::setMonotonicSource([m] { return qint64(*m); });
    }
    ~FakeClocks()
    {
        // Empty functions go back to VxClock on destruction, so the fake counters apply only
        // within the scope of the test that made them.
        VxClock::setSource({});
        VxClock::setMonotonicSource({});
    }
    // Either step may be negative. keysFollowMonotonicClock moves the wall clock back an hour
    // while the monotonic one goes forward. nearestSample moves only the monotonic clock back.
    void advance(qint64 wallMs, qint64 monoMs)
    {
        *wall += wallMs;
        *mono += monoMs;
    }
};

} // namespace

// Qt Test driver for OscUnitDev and its sample store. Each private slot is one test, and slots
// ending in _data feed rows to the slot of the same name.
class TstOscUnitDev : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsRecordingSections_data();
    void readsRecordingSections();
    void rowQueries();

    void languageSwitch_data();
    void languageSwitch();
    void deviceWithoutSignalsSwitchesSilently();
    void digitalLanes_data();
    void digitalLanes();

    void intake_data();
    void intake();
    void fillValues_data();
    void fillValues();
    void displayMessagePerPass();
    void keysFollowMonotonicClock();
    void firstFailedPassRestartsRelativeKey();
    void nearestSample();

    void buffers();
    void tempFilesInDataFolder();
    void lateRoundOfEndedRecordingIsDropped();
    void readerRacesIntake();
    void storeRanges_data();
    void storeRanges();
    void storeCopyKeepsItsSamples();
    void storeAndCopyAppendApart_data();
    void storeAndCopyAppendApart();
    void timeTextsPerSecond_data();
    void timeTextsPerSecond();

private:
    // Created once per test object and shared by all tests. Most tests rewrite dev.csv in it, so
    // no test may rely on a file another test left behind.
    QTemporaryDir m_dir;
};

// Runs before every test function, so a failed temporary directory fails each test at its start
// instead of at a later write.
void TstOscUnitDev::init()
{
    QVERIFY(m_dir.isValid());
}

// ---- description file --------------------------------------------------------------

void TstOscUnitDev::readsRecordingSections_data()
{
    // A non-empty path reads that file as is; an empty one makes the test write the text column to
    // dev.csv first.
    QTest::addColumn<QString>("path");   // empty: text is written to a file
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<int>>("starts");
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<int>("tripRows");
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<QString>("firstText");

    const QByteArray trip = tripSection();
    const QVector<int> starts{31001, 31101}, counts{2, 2};
    // The bundled sample gives row 0 the English text; with language 1 the same row reads the
    // Svenska text.
    QTest::newRow("bundled sample") << kSampleCsv << QByteArray() << 0 << true << 20 << QVector<int>{31001, 31101}
                                    << QVector<int>{13, 7} << 5 << "English" << "Process Value";
    QTest::newRow("bundled sample, Svenska") << kSampleCsv << QByteArray() << 1 << true << 20
                                             << QVector<int>{31001, 31101} << QVector<int>{13, 7} << 5 << "Svenska"
                                             << QString::fromUtf8("Processvärde");
    // baseFile: two blocks of two words, so 4 rows, 2 trip rows and block lists {31001, 31101} /
    // {2, 2}.
    QTest::newRow("two blocks") << "" << baseFile() << 0 << true << 4 << starts << counts << 2 << "English"
                                << "Speed";
    // A file with neither section is still valid; it simply yields no rows, blocks or trip texts.
    QTest::newRow("neither section") << "" << QByteArray("[PARAMETER SETS];;;\n1;2;3;\n") << 0 << true << 0
                                     << QVector<int>() << QVector<int>() << 0 << "English" << "";
    // Text after a blank line makes the file invalid, yet the rows read before it stay available.
    QTest::newRow("blank line ends it, rows kept") << "" << baseFile() + "\n1;2;\n" << 0 << false << 4 << starts
                                                   << counts << 2 << "English" << "Speed";
    // A trip line containing [ is skipped, leaving one trip row instead of two.
    QTest::newRow("trip line with [ skipped")
        << "" << QByteArray(trip).replace("*Deutsch;DE;Keine", "*Deutsch;DE;[Keine]") + baseRecord() << 0 << true
        << 4 << starts << counts << 1 << "English" << "Speed";
    // A // line inside the trip section is not skipped as a comment; it counts as a third trip
    // row.
    QTest::newRow("comment in trip section is a row")
        << "" << QByteArray(trip).replace("[TRIP MESSAGES]END", "//note;x;\n[TRIP MESSAGES]END") + baseRecord()
        << 0 << true << 4 << starts << counts << 3 << "English" << "Speed";
    // Language 1 has no trip row here, so the device falls back to the English name.
    QTest::newRow("no trip row for language") << "" << baseFile() << 1 << true << 4 << starts << counts << 2
                                              << "English" << "Speed";
    // The second block declares 3 words but has 2 lines: the file is invalid, the block list keeps
    // the declared 3, and the 4 rows read are kept.
    QTest::newRow("last block shorter than its count")
        << "" << trip + baseRecord("Ops;31001;2;", "St;31101;3;") << 0 << false << 4 << starts
        << QVector<int>{2, 3} << 2 << "English" << "Speed";
    // The first block declares 1 word but has 2 lines. Reading stops inside it, so only that block
    // (count 1) and 2 rows remain.
    QTest::newRow("first block longer than its count")
        << "" << trip + baseRecord("Ops;31001;1;") << 0 << false << 2 << QVector<int>{31001} << QVector<int>{1}
        << 2 << "English" << "Speed";
    // Declaring 1 block while 2 follow also makes the file invalid. Only the first block and its 2
    // rows are kept.
    QTest::newRow("more block lines than declared")
        << "" << trip + QByteArray(baseRecord()).replace("2;;;\n//operation", "1;;;\n//operation") << 0 << false
        << 2 << QVector<int>{31001} << QVector<int>{2} << 2 << "English" << "Speed";
    // A start address with a leading C is not parsed as a number and reads as 0.
    QTest::newRow("C address reads 0") << "" << trip + baseRecord("Ops;C47254;2;") << 0 << true << 4
                                       << QVector<int>{0, 31101} << counts << 2 << "English" << "Speed";
    // 65537 is 0x10001; keeping the low 16 bits leaves 1.
    QTest::newRow("start address keeps low 16 bits") << "" << trip + baseRecord("Ops;65537;2;") << 0 << true << 4
                                                     << QVector<int>{1, 31101} << counts << 2 << "English" << "Speed";
    // The next three rows hold malformed block headers. Each invalidates the file and leaves no
    // block and no row.
    QTest::newRow("word count 0") << "" << trip + baseRecord("Ops;31001;0;") << 0 << false << 0 << QVector<int>()
                                  << QVector<int>() << 2 << "English" << "";
    QTest::newRow("word count beyond one read") << "" << trip + baseRecord("Ops;31001;126;") << 0 << false << 0
                                                << QVector<int>() << QVector<int>() << 2 << "English" << "";
    QTest::newRow("header with two fields") << "" << trip + baseRecord("Ops;31001") << 0 << false << 0
                                            << QVector<int>() << QVector<int>() << 2 << "English" << "";
    // The first signal line loses its eleventh field. The block list is already filled, but no
    // rows survive.
    QTest::newRow("signal line of ten fields")
        << "" << trip + QByteArray(baseRecord()).replace("31001;71;Speed;u;0;100;N;N;1;0;E;", "31001;71;Speed;u;0;100;N;N;1;0")
        << 0 << false << 0 << QVector<int>{31001} << QVector<int>{2} << 2 << "English" << "";
    // A *language line before the first signal line of a block has no row to attach to and
    // invalidates the file.
    QTest::newRow("language line before any signal")
        << "" << trip + QByteArray(baseRecord()).replace("Ops;31001;2;\n", "Ops;31001;2;\n*English;stray\n") << 0
        << false << 0 << QVector<int>{31001} << QVector<int>{2} << 2 << "English" << "";
    // A TRIP MESSAGES END line with no opening line rejects the whole file, trip rows included.
    QTest::newRow("trip end outside the section") << "" << QByteArray("[TRIP MESSAGES]END;;;\n") + baseFile() << 0
                                                  << false << 0 << QVector<int>() << QVector<int>() << 0 << "English"
                                                  << "";
    QTest::newRow("record section before trip messages") << "" << baseRecord() + trip << 0 << false << 0
                                                         << QVector<int>() << QVector<int>() << 0 << "English" << "";
}

void TstOscUnitDev::readsRecordingSections()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, text);
    QFETCH(int, language);
    QFETCH(bool, valid);
    QFETCH(int, rows);
    QFETCH(QVector<int>, starts);
    QFETCH(QVector<int>, counts);
    QFETCH(int, tripRows);
    QFETCH(QString, languageName);
    QFETCH(QString, firstText);
    if (path.isEmpty())
        path = write(QDir(m_dir.path()), "dev.csv", text);

    // The second argument is the device index and the third the starting language.
    OscUnitDev dev(unitInfo(path), 0, language);
    QCOMPARE(dev.isCsvValid(), valid);
    QCOMPARE(dev.recordRowCount(), rows);
    QList<quint16> s, c;
    dev.getRecordBlockLists(s, c);
    QCOMPARE(QVector<int>(s.begin(), s.end()), starts);
    QCOMPARE(QVector<int>(c.begin(), c.end()), counts);
    QCOMPARE(dev.tripRowsCopy().size(), tripRows);
    QCOMPARE(dev.currentLanguageName(), languageName);
    QCOMPARE(dev.signalRowText(0), firstText);
    // Each kept row must hold at least 12 fields; the conversion tests read fields up to index 11.
    for (const QStringList &row : dev.signalRowsCopy())
        QVERIFY(row.size() >= 12);
}

void TstOscUnitDev::rowQueries()
{
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    QVERIFY(dev.isCsvValid());
    QCOMPARE(dev.csvFilePath(), QDir(m_dir.path()).filePath("dev.csv"));
    // Valid signal rows here are 0 to 3; -1 and 4 fall outside.
    QVERIFY(!dev.isValidSignalRow(-1));
    QVERIFY(dev.isValidSignalRow(3));
    QVERIFY(!dev.isValidSignalRow(4));
    QCOMPARE(dev.signalRow(1).value(4), QString("u"));
    // In the device's sense, row 0's range field is exactly "N", while row 3 carries mask 5.
    QVERIFY(!dev.hasFixedRange(0));   // "N": automatic scale
    QVERIFY(dev.hasFixedRange(3));    // mask 5
    // Row 2 is the message-number signal (kind Y), which counts as digital; an out-of-range row 9
    // does not.
    QVERIFY(dev.isDigitalSignal(2));  // message number
    QVERIFY(!dev.isDigitalSignal(0));
    QVERIFY(!dev.isDigitalSignal(9));
    // One entry per signal row. Entry 1 holds Torque's language pairs, and its second pair is the
    // German one.
    QCOMPARE(dev.allLanguageTexts().size(), 4);
    QCOMPARE(dev.allLanguageTexts().at(1).at(1), (QStringList{"*Deutsch", "Torque DE"}));

    // Whole-field, case-sensitive test of the range field.
    for (const QString &range : {QString("n"), QString("NO")}) {
        OneSignal one("N", range, "U");
        QVERIFY2(one.dev->hasFixedRange(0), qPrintable(range));
    }

    // A record of 8 entries names no description file.
    QStringList shortInfo = unitInfo(kSampleCsv).mid(0, 8);
    OscUnitDev none(shortInfo, 0, 0);
    QVERIFY(none.csvFilePath().isEmpty());
    QVERIFY(!none.isCsvValid());
    QCOMPARE(none.columnCount(), 1);
}

// ---- texts ---------------------------------------------------------------------------

void TstOscUnitDev::languageSwitch_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<QString>("firstTrip");
    QTest::addColumn<QString>("rowText");

    // Message rows go by position (English, Deutsch here); signal texts by name,
    // the first language line when no tag contains the name.
    QTest::newRow("English") << 0 << "English" << "No Trip" << "Speed";
    QTest::newRow("Svenska takes row 1 and the first text") << 1 << "Svenska" << "Keine" << "Speed DE";
    // An index with no trip row behind it falls back to English, both for the name and for every
    // text.
    QTest::newRow("Deutsch has no row 3") << 3 << "English" << "No Trip" << "Speed";
    QTest::newRow("unknown index") << 42 << "English" << "No Trip" << "Speed";
    QTest::newRow("negative index") << -1 << "English" << "No Trip" << "Speed";
}

void TstOscUnitDev::languageSwitch()
{
    QFETCH(int, index);
    QFETCH(QString, languageName);
    QFETCH(QString, firstTrip);
    QFETCH(QString, rowText);
    // Deutsch lines first, so that "the first pair" differs from English.
    QByteArray text = baseFile();
    // Only Speed's lines are swapped; Torque keeps English first, which is why row 1 reads
    // "Torque" for every index.
    text.replace("*English;Speed\n*Deutsch;Speed DE\n", "*Deutsch;Speed DE\n*English;Speed\n");
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", text)), 0, 0);
    QVERIFY(dev.isCsvValid());
    QSignalSpy done(&dev, &OscUnitDev::langTranslationDone);

    // The language switch must store the index as given, even when it falls back, as the unknown
    // and negative rows show.
    dev.onLangTranslation(index);
    QCOMPARE(dev.currentLanguage(), index);
    QCOMPARE(dev.currentLanguageName(), languageName);
    QCOMPARE(dev.tripTextsCopy().value(1), firstTrip);
    QCOMPARE(dev.signalRowText(0), rowText);
    QCOMPARE(dev.signalRowText(1), QString("Torque"));   // English line first
    QVERIFY(dev.hcbTextsCopy().isEmpty());   // no PEBB recording
    QCOMPARE(done.count(), 1);
    // The signal carries the device itself, so a receiver can tell which device finished.
    QCOMPARE(done.first().first().value<OscUnitDev *>(), &dev);
    // Out-of-range rows give an empty text instead of failing.
    QCOMPARE(dev.signalRowText(-1), QString());
    QCOMPARE(dev.signalRowText(4), QString());
}

void TstOscUnitDev::deviceWithoutSignalsSwitchesSilently()
{
    // A record section declaring 0 blocks: valid, with trip texts only.
    const QByteArray text = tripSection() + "[RECORD VALUES];;;\n0;;;\n[RECORD VALUES]END;;;\n";
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", text)), 0, 0);
    QVERIFY(dev.isCsvValid());
    QSignalSpy done(&dev, &OscUnitDev::langTranslationDone);
    // Trip texts still switch (Keine), but with no signal rows the finished signal is not sent.
    dev.onLangTranslation(1);
    QCOMPARE(dev.tripTextsCopy().value(1), QString("Keine"));
    QCOMPARE(done.count(), 0);
}

void TstOscUnitDev::digitalLanes_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("labels");
    // "N" means the whole word, so no lanes are listed.
    QTest::newRow("whole word") << "N" << QStringList();
    QTest::newRow("5") << "5" << QStringList{"D0", "D2"};
    // 32769 is 0x8001, so only bits 0 and 15 get a label.
    QTest::newRow("bits 15 and 0") << "32769" << QStringList{"D0", "D15"};
    // 65537 cut to 16 bits is 1, so only D0 remains.
    QTest::newRow("above 16 bits: cut to 16") << "65537" << QStringList{"D0"};
    QTest::newRow("0") << "0" << QStringList();
    QTest::newRow("negative") << "-3" << QStringList();
    QTest::newRow("not a number") << "abc" << QStringList();
}

void TstOscUnitDev::digitalLanes()
{
    QFETCH(QString, mask);
    QFETCH(QStringList, labels);
    OneSignal one("N", mask, "U");
    // The list starts non-empty to show labels are appended, not assigned. The return value counts
    // only the added labels.
    QStringList got{"kept"};
    QCOMPARE(one.dev->signalTypeFlags(0, got), labels.size());
    QCOMPARE(got, QStringList{"kept"} + labels);
    QStringList none;
    // Row 1 does not exist in a one-signal device: 0 labels, and the list stays untouched.
    QCOMPARE(one.dev->signalTypeFlags(1, none), 0);
    QVERIFY(none.isEmpty());
}

// ---- intake ------------------------------------------------------------------------------

void TstOscUnitDev::intake_data()
{
    // Field numbers are the positions of these values in the signal line written by signalLines.
    QTest::addColumn<QString>("kind");     // field 7
    QTest::addColumn<QString>("mask");     // field 8
    QTest::addColumn<QString>("format");   // field 11
    QTest::addColumn<int>("word");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QStringList>("raw");
    QTest::addColumn<QString>("cursorBit3");

    // In E format, 0x8805 stores 50.0 and 0xF801 stores 0.1, both as doubles; an integer word
    // format stores an int instead.
    QTest::newRow("E format 50") << "N" << "N" << "E" << 0x8805 << QVariant(50.0) << "50" << QStringList() << "5";
    QTest::newRow("E format 0.1") << "N" << "N" << "E" << 0xF801 << QVariant(0.1) << "0.1" << QStringList() << "0";
    QTest::newRow("E format plain word") << "N" << "N" << "E" << 1234 << QVariant(1234.0) << "1234" << QStringList()
                                         << "1";
    // The same 0xFFFF reads -1 with format N and 65535 with U.
    QTest::newRow("signed") << "N" << "N" << "N" << 0xFFFF << QVariant(-1) << "-1" << QStringList() << "-";
    QTest::newRow("unsigned") << "N" << "N" << "U" << 0xFFFF << QVariant(65535) << "65535" << QStringList() << "5";
    // An E anywhere in the format field picks E, even after an N.
    QTest::newRow("E before N in format") << "N" << "N" << "NE" << 0x8805 << QVariant(50.0) << "50" << QStringList()
                                          << "5";
    // "NO" counts as a fixed range in hasFixedRange, but as a mask it is no number. The word
    // therefore stays a plain integer and is not turned into bit text.
    QTest::newRow("range contains N") << "N" << "NO" << "U" << 7 << QVariant(7) << "7" << QStringList() << "7";
    // Bit text is 16 characters with bit 15 on the left. Bits in the mask show H or L, the rest
    // "-". Mask 5 with word 4 gives bit 2 high (index 13, H) and bit 0 low (index 15, L).
    QTest::newRow("bits 15 and 0") << "N" << "32769" << "U" << 0x8001 << QVariant(QString("H--------------H"))
                                   << "H--------------H" << QStringList() << "-";
    QTest::newRow("mask 5") << "N" << "5" << "U" << 0x0004 << QVariant(QString("-------------H-L"))
                            << "-------------H-L" << QStringList() << "-";
    QTest::newRow("mask 0") << "N" << "0" << "U" << 0xFFFF << QVariant(QString(16, '-')) << QString(16, '-')
                            << QStringList() << "-";
    // A message signal shows the trip text of its number, and the raw list carries the number.
    // Number 3 lies past the trip texts and reads "Undefined error".
    QTest::newRow("message") << "Y" << "1" << "U" << 2 << QVariant(2) << "Under Volt" << QStringList{"2"}
                             << "Under Volt";
    QTest::newRow("message past the texts") << "Y" << "1" << "U" << 3 << QVariant(3) << "Undefined error"
                                            << QStringList{"3"} << "Undefined error";
    // A message word that reads negative under format N is shown as message 0, and its raw text is
    // "0".
    QTest::newRow("negative message shows message 0") << "Y" << "N" << "N" << 0xFFFF << QVariant(-1) << "No Trip"
                                                      << QStringList{"0"} << "No Trip";
    // Any kind other than N shows the trip text, yet the cursor text stays the number.
    QTest::newRow("kind other than N and Y") << "X" << "N" << "U" << 1 << QVariant(1) << "Over Volt"
                                             << QStringList{"1"} << "1";
}

void TstOscUnitDev::intake()
{
    QFETCH(QString, kind);
    QFETCH(QString, mask);
    QFETCH(QString, format);
    QFETCH(int, word);
    QFETCH(QVariant, stored);
    QFETCH(QString, valueText);
    QFETCH(QStringList, raw);
    QFETCH(QString, cursorBit3);

    OneSignal one(kind, mask, format);
    OscUnitDev &dev = *one.dev;
    QVERIFY(dev.isCsvValid());
    // words builds the byte buffer of the given words; true marks a good pass.
    dev.processSample(words({quint16(word)}), true);
    QCOMPARE(dev.sampleCount(), 1);
    // Column 0 holds the time, so the single signal is column 1.
    const QVariant value = dev.storedValue(1, 0);
    QCOMPARE(value.userType(), stored.userType());
    if (stored.userType() == QMetaType::Double)
        QVERIFY(qFuzzyCompare(value.toDouble(), stored.toDouble()));
    else
        QCOMPARE(value, stored);
    QCOMPARE(dev.latestValueTexts(), QStringList{valueText});
    QCOMPARE(dev.latestRawValueTexts(), raw);
    // The bit index counts from the right end of the shown text, and past the left end the
    // leftmost character is returned. Thus "65535" at index 3 gives '5' (third from the right),
    // while "50" and "0.1" give their first character.
    QCOMPARE(dev.convertOneTyped(1, 0.0, 3), cursorBit3);
    // convertOne takes a signal row rather than a column, and is checked for plain numbers only.
    if (kind == "N")
        QCOMPARE(dev.convertOne(0, 0), value.toString());
}

void TstOscUnitDev::fillValues_data()
{
    // "long" appends one byte and "short" drops the last byte of the four-byte pass.
    QTest::addColumn<QStringList>("passes");   // a number: good pass of that word; "f": failed; "long": one byte too many
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QVector<int>>("failedCounts");
    QTest::addColumn<QVector<bool>>("zeroFilled");

    // After good word 7, the first two failed passes repeat 7 and raise the count to 1 and 2. The
    // third is zero-filled and leaves the count at 2, and good word 9 resets it to 0.
    QTest::newRow("two repeats, then zeros")
        << QStringList{"7", "f", "f", "f", "9"} << QVector<int>{7, 7, 7, 0, 9} << QVector<int>{0, 1, 2, 2, 0}
        << QVector<bool>{false, false, false, true, false};
    // With no sample yet there is nothing to repeat, so failed passes store zeros without
    // counting. After word 5 a failed pass repeats it and counts 1.
    QTest::newRow("failed before the first sample: zeros, not counted")
        << QStringList{"f", "f", "f", "5", "f"} << QVector<int>{0, 0, 0, 5, 5} << QVector<int>{0, 0, 0, 0, 1}
        << QVector<bool>{true, true, true, false, false};
    // A buffer whose size is off by one is handled like a failed pass: the last good sample (3)
    // repeats and the counter rises.
    QTest::newRow("byte count off by one is a failed pass")
        << QStringList{"3", "long", "short"} << QVector<int>{3, 3, 3} << QVector<int>{0, 1, 2}
        << QVector<bool>{false, false, false};
}

void TstOscUnitDev::fillValues()
{
    QFETCH(QStringList, passes);
    QFETCH(QVector<int>, values);
    QFETCH(QVector<int>, failedCounts);
    QFETCH(QVector<bool>, zeroFilled);
    // Unsigned word and a bit-text word: a zero fill reads integer 0 in both.
    const QByteArray text = tripSection() + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;2;\n"
                            + signalLines(31001, "U") + signalLines(31002, "Bits", "N", "3", "U")
                            + "[RECORD VALUES]END;;;\n";
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", text)), 0, 0);
    dev.initRecording(0, 0, 0.0, true, true);
    for (int i = 0; i < passes.size(); ++i) {
        const QString &p = passes.at(i);
        bool good = false;
        const int w = p.toInt(&good);
        if (good)
            dev.processSample(words({quint16(w), 3}), true);
        else if (p == "long")
            dev.processSample(words({1, 3}) + "x", true);
        else if (p == "short")
            dev.processSample(words({1, 3}).left(3), true);
        else
            dev.processSample(words({4}), false);   // block 1 read, the rest failed
        QCOMPARE(dev.failedCycles(), failedCounts.at(i));
        QCOMPARE(dev.storedValue(1, i), QVariant(values.at(i)));
        QCOMPARE(dev.storedValue(2, i), zeroFilled.at(i) ? QVariant(0) : QVariant(QString("--------------HH")));
        QCOMPARE(dev.latestValueTexts().value(1), zeroFilled.at(i) ? QString("0") : QString("--------------HH"));
    }
    QCOMPARE(dev.sampleCount(), passes.size());
    // Only a good pass sets the first keys.
    const int firstGood = std::find_if(passes.begin(), passes.end(), [](const QString &p) { return p.toInt() > 0; })
                          - passes.begin();
    QCOMPARE(dev.firstXaxis2Value(), dev.xaxis2Key(firstGood));
}

void TstOscUnitDev::displayMessagePerPass()
{
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    QSignalSpy display(&dev, &OscUnitDev::vxOscsigSendForDisplay);
    // 0x8805 shows 50, 0xFFFE signed shows -2, message 1 shows "Over Volt", and 5 under mask 5
    // sets bits 0 and 2.
    dev.processSample(words({0x8805, 0xFFFE, 1, 5}), true);
    QCOMPARE(display.count(), 1);
    QCOMPARE(display.first().at(0).value<OscUnitDev *>(), &dev);
    QCOMPARE(display.first().at(1).toStringList(), (QStringList{"50", "-2", "Over Volt", "-------------H-H"}));
    // Position 3 of the signal carries the raw message numbers, one per message signal.
    QCOMPARE(display.first().at(3).toStringList(), QStringList{"1"});
    // A failed pass sends the display message again, with the repeated texts.
    dev.processSample(QByteArray(), false);
    QCOMPARE(display.count(), 2);
    QCOMPARE(display.last().at(1).toStringList(), (QStringList{"50", "-2", "Over Volt", "-------------H-H"}));

    // With PEBB recording on, the PEBB path sends the message.
    dev.setPebbEnabled(true);
    // The sample is still stored (3 in all), but no display message comes from this path.
    dev.processSample(words({0x8805, 0xFFFE, 1, 5}), true);
    QCOMPARE(display.count(), 2);
    QCOMPARE(dev.sampleCount(), 3);
}

void TstOscUnitDev::keysFollowMonotonicClock()
{
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    // One millisecond before midnight, so the next pass crosses into a new day.
    const QDateTime start(QDate(2026, 3, 7), QTime(23, 59, 59, 999));
    FakeClocks clocks(start);
    const QByteArray w = words({1, 2, 0, 0});
    dev.initRecording(0, 0, 0.0, true, true);
    dev.processSample(w, true);
    // Wall 23:59:59.999 + 5 ms gives 00:00:00.004 and key 0.005.
    clocks.advance(5, 5);   // past midnight
    dev.processSample(w, true);
    // The wall clock drops to 23:00:00.254 of the earlier day while the monotonic clock gains 250
    // ms. The key becomes 0.255 and does not go back.
    clocks.advance(-3600 * 1000 + 250, 250);   // wall clock set back one hour
    dev.processSample(w, true);
    clocks.advance(250, 250);
    dev.processSample(w, true);

    QCOMPARE(dev.sampleCount(), 4);
    const QVector<double> keys{dev.xaxis2Key(0), dev.xaxis2Key(1), dev.xaxis2Key(2), dev.xaxis2Key(3)};
    QCOMPARE(keys.at(0), 0.0);
    QVERIFY(qFuzzyCompare(keys.at(1), 0.005));
    QVERIFY(qFuzzyCompare(keys.at(2), 0.255));
    QVERIFY(qFuzzyCompare(keys.at(3), 0.505));
    QCOMPARE(dev.xaxis2Value(), keys.at(3));
    QCOMPARE(dev.firstXaxis2Value(), 0.0);
    // Time keys and texts come from the one wall-clock reading of each pass.
    QCOMPARE(dev.timeText(0), QString("11:59:59 PM,999"));
    QCOMPARE(dev.timeText(1), QString("12:00:00 AM,004"));
    QCOMPARE(dev.timeText(2), QString("11:00:00 PM,254"));
    // sampleValue gives whole seconds of the wall clock. Sample 1 crossed midnight and so is one
    // second later.
    QCOMPARE(dev.sampleValue(0), double(start.toMSecsSinceEpoch() / 1000));
    QCOMPARE(dev.firstXaxisValue(), double(start.toMSecsSinceEpoch() / 1000));
    QCOMPARE(dev.sampleValue(1), dev.sampleValue(0) + 1);
    // An index past the last sample gives the last sample's value.
    QCOMPARE(dev.sampleValue(99), dev.sampleValue(3));
    QCOMPARE(dev.xaxisValue(), dev.sampleValue(3));
    QCOMPARE(dev.storedValue(0, 2), QVariant(dev.sampleValue(2)));

    // A restart begins at 0.0 again; without one the step goes on from the last pass.
    dev.vxOscSlotUpdateLastxaxis2value();
    QCOMPARE(dev.lastXaxis2Value(), keys.at(3));
    dev.vxOscClearData();
    dev.resizebuffer();
    clocks.advance(1000, 1000);
    dev.processSample(w, true);
    // 0.505 from before plus the 1000 ms step gives 1.505.
    QVERIFY(qFuzzyCompare(dev.xaxis2Key(0), 1.505));
    // initRecording starts keys at 0.0 again, whatever the last key was.
    dev.initRecording(0, 0, 0.0, true, true);
    clocks.advance(1000, 1000);
    dev.processSample(w, true);
    QCOMPARE(dev.xaxis2Key(1), 0.0);
}

void TstOscUnitDev::firstFailedPassRestartsRelativeKey()
{
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    FakeClocks clocks(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    dev.initRecording(0, 0, 0.0, true, true);
    // A failed first pass before any good one takes key 0.0 but does not set the first values.
    dev.processSample(QByteArray(), false);
    clocks.advance(250, 250);
    dev.processSample(words({1, 2, 0, 0}), true);
    QCOMPARE(dev.xaxis2Key(0), 0.0);
    // The first good pass came 250 ms later, so the first relative value is 0.25 and the first
    // absolute value is that of sample 1.
    QVERIFY(qFuzzyCompare(dev.firstXaxis2Value(), 0.25));
    QCOMPARE(dev.firstXaxisValue(), dev.sampleValue(1));
}

void TstOscUnitDev::nearestSample()
{
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    double matched = -1;
    // With no samples the result is 0, and matched is not written.
    QCOMPARE(dev.nearestIndexOfKey(1, &matched), 0);
    QCOMPARE(matched, -1.0);   // no sample: left alone
    QCOMPARE(dev.convertOneTyped(4, 0.0, 0), QString());
    QCOMPARE(dev.sampleValue(0), 0.0);

    FakeClocks clocks(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    dev.initRecording(0, 0, 0.0, true, true);
    dev.processSample(words({1, 2, 0, 1}), true);
    clocks.advance(2000, 2000);
    dev.processSample(words({1, 2, 0, 4}), true);
    // Keys are 0.0 and 2.0, both 1.0 away from the target; the lower index wins.
    QCOMPARE(dev.nearestIndexOfKey(1, &matched), 0);   // a tie keeps the lower index
    QCOMPARE(matched, 0.0);
    // The monotonic clock steps back 1000 ms from key 2.0, so the third key is 1.0 and the keys
    // are no longer in order.
    clocks.advance(0, -1000);   // a third key at 1.0
    dev.processSample(words({1, 2, 0, 5}), true);
    QCOMPARE(dev.nearestIndexOfKey(1, &matched), 2);
    QCOMPARE(matched, 1.0);
    // Column 4 is DigIn under mask 5. Key 0.4 is nearest sample 0 (word 1, "-------------L-H"),
    // and bit 0 reads H.
    QCOMPARE(dev.convertOneTyped(4, 0.4, 0), QString("H"));
    // Key 1.9 is nearest sample 1 (word 4, "-------------H-L"): bit 0 reads L and bit 2 reads H.
    QCOMPARE(dev.convertOneTyped(4, 1.9, 0), QString("L"));
    QCOMPARE(dev.convertOneTyped(4, 1.9, 2), QString("H"));
    QCOMPARE(dev.convertOneTyped(4, 1.9, 99), QString("-"));   // last character
    // Column 0 (time) and column 5 (past the last) give no text.
    QCOMPARE(dev.convertOneTyped(0, 0.0, 0), QString());
    QCOMPARE(dev.convertOneTyped(5, 0.0, 0), QString());
    // convertOne(2, 0) reads signal row 2 (Trip) at sample 0, whose word 0 shows message 0. Sample
    // 3 and rows -1 and 4 do not exist.
    QCOMPARE(dev.convertOne(2, 0), QString("No Trip"));
    QCOMPARE(dev.convertOne(2, 3), QString());
    QCOMPARE(dev.convertOne(-1, 0), QString());
    QCOMPARE(dev.convertOne(4, 0), QString());
}

// ---- buffers, files, recordings -------------------------------------------------------------

void TstOscUnitDev::buffers()
{
    // 4 + 2 + 6 = 12 signals, plus the time column, gives 13 columns.
    const QString path = write(QDir(m_dir.path()), "dev.csv",
                               tripSection() + recordSection({{31001, 4}, {31101, 2}, {40001, 6}}));
    OscUnitDev dev(unitInfo(path), 0, 0);
    QVERIFY(dev.isCsvValid());
    QCOMPARE(dev.columnCount(), 13);
    // 24 bytes carry the 12 words of one pass.
    dev.processSample(QByteArray(24, '\1'), true);
    dev.resizebuffer();   // keeps what is stored
    QCOMPARE(dev.sampleCount(), 1);
    // Clearing drops the columns as well; resizebuffer rebuilds them from the signal rows.
    dev.vxOscClearData();
    QCOMPARE(dev.columnCount(), 0);
    QCOMPARE(dev.sampleCount(), 0);
    dev.resizebuffer();
    QCOMPARE(dev.columnCount(), 13);

    // Without a record section only the time column exists, before and after clearing.
    OscUnitDev empty(unitInfo(write(QDir(m_dir.path()), "none.csv", tripSection())), 0, 0);
    QCOMPARE(empty.columnCount(), 1);
    empty.vxOscClearData();
    empty.resizebuffer();
    QCOMPARE(empty.columnCount(), 1);

    // A too-short interval is raised to MinIntervalMs; 250 ms stays as asked.
    dev.setInterval(3);
    QCOMPARE(dev.interval(), OscUnitDev::MinIntervalMs);
    dev.setInterval(250);
    QCOMPARE(dev.interval(), 250UL);
}

void TstOscUnitDev::tempFilesInDataFolder()
{
    // data becomes the data folder, cwd the working folder, so the test can tell which one the
    // files are removed from.
    QTemporaryDir data, cwd;
    const QString oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));
    VxDataPaths::setBaseDir(data.path());
    OscUnitDev first(unitInfo(kSampleCsv), 0, 0);
    OscUnitDev third(unitInfo(kSampleCsv), 2, 0);
    // File names carry the device index: device 0 gets temp0.rec, device 2 gets Offset2.txt.
    QCOMPARE(first.tempRecFileName, QString("temp0.rec"));
    QCOMPARE(third.offsetFileName, QString("Offset2.txt"));
    for (const QString &dir : {data.path(), cwd.path()}) {
        // The same three files go into both folders, so removal from the wrong one would show.
        for (const QString &name : {QString("temp2.rec"), QString("Offset2.txt"), QString("temp0.rec")})
            QVERIFY(!write(QDir(dir), name, "x").isEmpty());
    }
    third.removeTempFiles();
    first.removeTempFiles();
    // A second removal finds nothing and must not fail.
    first.removeTempFiles();   // nothing left: passes silently
    // Base folder and working folder are restored before the checks, so a failed check leaves
    // neither changed.
    VxDataPaths::setBaseDir(QString());
    QDir::setCurrent(oldCwd);
    QCOMPARE(QDir(data.path()).entryList(QDir::Files), QStringList());
    // Only the data folder is emptied; all three files remain in the working folder.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Files).size(), 3);
}

void TstOscUnitDev::lateRoundOfEndedRecordingIsDropped()
{
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    QSignalSpy display(&dev, &OscUnitDev::vxOscsigSendForDisplay);
    // A pass tagged with this generation is accepted while the recording is still the one it was
    // read for.
    const quint64 old = dev.recordingGeneration();
    dev.processSample(words({1, 2, 0, 0}), true, old);
    QCOMPARE(dev.sampleCount(), 1);
    dev.vxOscClearData();
    dev.resizebuffer();
    dev.initRecording(0, 0, 0.0, true, true);
    // After clearing and initRecording, the old tag is stale: the pass is neither stored nor
    // displayed, so the display count stays at 1.
    dev.processSample(words({1, 2, 0, 0}), true, old);
    QCOMPARE(dev.sampleCount(), 0);
    QCOMPARE(display.count(), 1);
    // A pass with the current tag is stored, and it is the first of the new recording, hence key
    // 0.0.
    dev.processSample(words({1, 2, 0, 0}), true, dev.recordingGeneration());
    QCOMPARE(dev.sampleCount(), 1);
    QCOMPARE(dev.xaxis2Key(0), 0.0);
}

void TstOscUnitDev::readerRacesIntake()
{
    // The intake appends from its own thread while this thread reads ranges,
    // single values and switches language; every copy read must be whole.
    OscUnitDev dev(unitInfo(write(QDir(m_dir.path()), "dev.csv", baseFile())), 0, 0);
    // Enough passes to run past the end of the store's first chunk, so readers also meet a chunk
    // change.
    constexpr int passes = OscChunked<quint16>::Size + 3000;   // past a chunk end of the store
    std::thread writer([&dev] {
        for (int k = 0; k < passes; ++k)
            dev.processSample(words({quint16(k), 0, 0, 0}), true);
    });
    int reads = 0;
    while (dev.sampleCount() < passes) {
        const int n = dev.sampleCount();
        // The last up to 50 samples counted before the read; more may arrive meanwhile, but the
        // copy must hold only whole samples matching their index.
        const OscSamples copy = dev.samplesRange(qMax(0, n - 50), 50);
        for (int i = 0; i < copy.size(); ++i)
            QCOMPARE(copy.value(1, i).toDouble(), double(qMax(0, n - 50) + i));
        if (n > 0)
            QCOMPARE(dev.convertOne(0, n - 1), QString::number(n - 1));
        if (reads % 200 == 0) {
            QVector<double> keys, keys2, values;
            // Read only every 200th loop, since it copies every sample. The curve must hold at
            // least the n samples counted before the read.
            dev.curveValues(0, &keys, &keys2, &values);
            QVERIFY(values.size() >= n);
            for (int i = 0; i < values.size(); ++i)
                QCOMPARE(values.at(i), double(i));
        }
        // Switches between languages 0 and 1 while the writer runs, to mix text changes into the
        // reads.
        dev.onLangTranslation(reads % 2);
        ++reads;
    }
    writer.join();
    QCOMPARE(dev.sampleCount(), passes);
    QCOMPARE(dev.storedValue(1, passes - 1).toDouble(), double(passes - 1));
    QVERIFY(reads > 0);
}

namespace {

// Samples per chunk of the store.
constexpr int kChunk = OscChunked<quint16>::Size;

// A store of two columns (unsigned, signed) whose sample i holds words i and
// -i, wall clock i, key i / 2; every seventh sample is zero-filled, and
// every eleventh and the first of each chunk repeat the one before.
OscSamples numberedStore(int n)
{
    OscSamples s;
    OscWordFormat u, sg;
    u.kind = OscWordFormat::Unsigned;
    sg.kind = OscWordFormat::Signed;
    s.reset({u, sg});
    for (int i = 0; i < n; ++i) {
        const quint16 w[2] = {quint16(i), quint16(-i)};
        if (i > 0 && (i % 11 == 10 || i % kChunk == 0))
            s.appendRepeat(i - 1, i, i / 2.0);
        else
            s.append(i, i / 2.0, w, i % 7 == 6);
    }
    return s;
}

// Checks sample k of one store against sample i of another: wall time, key, zero-fill flag, the
// raw word of column 1 and the value of column 2.
void compareSample(const OscSamples &copy, int k, const OscSamples &store, int i)
{
    QCOMPARE(copy.wallMs(k), store.wallMs(i));
    QCOMPARE(copy.xaxis2Key(k), store.xaxis2Key(i));
    QCOMPARE(copy.isZeroFilled(k), store.isZeroFilled(i));
    QCOMPARE(copy.word(1, k), store.word(1, i));
    QCOMPARE(copy.value(2, k), store.value(2, i));
}

} // namespace

void TstOscUnitDev::storeRanges_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside one chunk") << 100 << 10 << 20 << 20;
    // Three before the first chunk end and seven after it.
    QTest::newRow("across a chunk end") << 2 * kChunk + 5 << kChunk - 3 << 10 << 10;
    QTest::newRow("whole chunks from a chunk start") << 2 * kChunk + 5 << kChunk << kChunk << kChunk;
    QTest::newRow("everything") << 2 * kChunk + 5 << 0 << 2 * kChunk + 5 << 2 * kChunk + 5;
    // 2 * kChunk + 5 stored, starting at 2 * kChunk with count 50, leaves 5 samples.
    QTest::newRow("clamped at the end") << 2 * kChunk + 5 << 2 * kChunk << 50 << 5;
    // Starting past the end gives an empty range instead of failing.
    QTest::newRow("from past the end") << kChunk << kChunk + 1 << 5 << 0;
}

void TstOscUnitDev::storeRanges()
{
    QFETCH(int, stored);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, expected);
    const OscSamples store = numberedStore(stored);
    QCOMPARE(store.size(), stored);
    if (stored > kChunk) {
        // A repeat across a chunk end.
        QCOMPARE(store.word(1, kChunk), quint16(kChunk - 1));
        QCOMPARE(store.wallMs(kChunk), qint64(kChunk));
        QVERIFY(!store.isZeroFilled(kChunk));
    }
    const OscSamples part = store.range(first, count);
    QCOMPARE(part.size(), expected);
    // A range keeps all three columns, time included.
    QCOMPARE(part.columnCount(), 3);
    for (int k = 0; k < part.size(); ++k)
        compareSample(part, k, store, first + k);
}

void TstOscUnitDev::storeCopyKeepsItsSamples()
{
    // A copy taken while the last chunk is part filled shares it; what the
    // store adds or clears afterwards never reaches the copy.
    OscSamples store = numberedStore(kChunk - 2);
    const OscSamples reference = numberedStore(kChunk - 2);
    const OscSamples copy = store;
    const quint16 w[2] = {9999, 9999};
    for (int i = 0; i < 10; ++i)
        store.append(1, 1.0, w, false);
    // kChunk - 2 + 10 = kChunk + 8 samples after the appends.
    QCOMPARE(store.size(), kChunk + 8);
    QCOMPARE(store.word(1, kChunk - 2), quint16(9999));
    QCOMPARE(store.word(1, kChunk + 7), quint16(9999));
    QCOMPARE(copy.size(), kChunk - 2);
    for (int i : {0, kChunk / 2, kChunk - 3})
        compareSample(copy, i, reference, i);
    // Clearing the store must leave the copy's samples in place.
    store.clear();
    QCOMPARE(store.size(), 0);
    QCOMPARE(copy.size(), kChunk - 2);
    compareSample(copy, kChunk - 3, reference, kChunk - 3);
}

void TstOscUnitDev::storeAndCopyAppendApart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("copyFirst");
    // Rows cover a part-filled chunk, an exactly full one and one just past a chunk end, with
    // either side appending first.
    QTest::newRow("store first, chunk part filled") << kChunk - 2 << false;
    QTest::newRow("copy first, chunk part filled") << kChunk - 2 << true;
    QTest::newRow("store first, at a chunk end") << kChunk << false;
    QTest::newRow("copy first, one past a chunk end") << kChunk + 1 << true;
}

void TstOscUnitDev::storeAndCopyAppendApart()
{
    // Both share the last chunk; whichever appends second must not write
    // over what the other wrote there, nor see it.
    QFETCH(int, stored);
    QFETCH(bool, copyFirst);
    OscSamples store = numberedStore(stored);
    OscSamples copy = store;
    const quint16 mine[2] = {1111, 1111}, theirs[2] = {2222, 2222};
    // Wall time -1 and key -1.0 mark the appended samples; only the words are checked.
    auto appendTo = [](OscSamples &s, const quint16 *w) {
        for (int i = 0; i < 5; ++i)
            s.append(-1, -1.0, w, false);
    };
    if (copyFirst) {
        appendTo(copy, theirs);
        appendTo(store, mine);
    } else {
        appendTo(store, mine);
        appendTo(copy, theirs);
    }
    QCOMPARE(store.size(), stored + 5);
    QCOMPARE(copy.size(), stored + 5);
    for (int i = stored; i < stored + 5; ++i) {
        QCOMPARE(store.word(1, i), quint16(1111));
        QCOMPARE(copy.word(1, i), quint16(2222));
    }
    const OscSamples reference = numberedStore(stored);
    for (int i : {0, stored - 2, stored - 1}) {
        compareSample(store, i, reference, i);
        compareSample(copy, i, reference, i);
    }
    // A copy of the copy appends apart from both.
    OscSamples third = copy;
    appendTo(third, mine);
    appendTo(copy, theirs);
    // Column 2 is signed; 1111 and 2222 fit in it unchanged.
    QCOMPARE(third.word(2, stored + 5), quint16(1111));
    QCOMPARE(copy.word(2, stored + 5), quint16(2222));
}

void TstOscUnitDev::timeTextsPerSecond_data()
{
    // Starting instants sit just before a second ends, so each row crosses into the next second.
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("stepMs");
    const QDate day(2026, 3, 14);
    QTest::newRow("second boundary") << QDateTime(day, QTime(10, 15, 30, 990)) << 3;
    QTest::newRow("noon") << QDateTime(day, QTime(11, 59, 59, 998)) << 1;
    QTest::newRow("midnight") << QDateTime(day, QTime(23, 59, 59, 998)) << 1;
    // 0:59:59.900 plus 19 steps of 37 ms ends at 1:00:00.603.
    QTest::newRow("one past midnight") << QDateTime(day, QTime(0, 59, 59, 900)) << 37;
    // -1002 ms reaches -1000 ms, a whole second before the epoch.
    QTest::newRow("before the epoch") << QDateTime::fromMSecsSinceEpoch(-1002) << 1;
}

void TstOscUnitDev::timeTextsPerSecond()
{
    QFETCH(QDateTime, start);
    QFETCH(int, stepMs);
    OscTimeTexts texts;
    const qint64 first = start.toMSecsSinceEpoch();
    QSet<QString> seconds;
    for (int k = 0; k < 20; ++k) {
        const qint64 ms = first + k * stepMs;
        // Each cached text must equal the one built afresh for the same millisecond.
        QCOMPARE(texts.text(ms), OscSamples::timeTextOf(ms));
        // The first 8 characters are the hh:mm:ss part; two or more of them prove a second was
        // crossed.
        seconds.insert(texts.text(ms).left(8));
    }
    QVERIFY(seconds.size() >= 2);   // the row crosses a second
    // After later seconds, asking for the first instant again must not return the newest second's
    // text.
    QCOMPARE(texts.text(first), OscSamples::timeTextOf(first));   // back to an earlier second
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstOscUnitDev)
#include "tst_oscunitdev.moc"
