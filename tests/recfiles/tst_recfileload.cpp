// Reading recordings back: value forms and ranges, the hand-over to the page,
// files of older versions, clock texts across midnight, set-backs and the
// daylight-saving days, PEBB lines, description readers and hostile files.
#include "Loadparameters.h"
#include "RecTestUtil.h"
#include "ScriptedPrompt.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <memory>

using namespace RecTest;

// Registers QList<qint64> with the meta-type system so it can be held in a QVariant, which the
// elapsed-milliseconds column of the clock-step table needs.
Q_DECLARE_METATYPE(QList<qint64>)

namespace {

// Builds the expected analog values as double variants, so that whole numbers in the tables, such
// as 0.0 or 7.0, stay doubles and do not become int variants.
QVariant num(double v) { return QVariant(v); }

} // namespace

// Qt Test driver that writes recordings and description files into a temporary tree, runs the
// loader on them, and checks stored values, the signals sent to the page, and the prompts raised.
class TstRecFileLoad : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all cases, to fix the time zone that clock texts are read in.
    void initTestCase();
    // Runs before every case, so each case starts with a fresh directory, prompt, loader and
    // clock.
    void init();
    // Runs after every case to clear the process-wide settings that init and some cases set.
    void cleanup();

    void valueForms_data();
    void valueForms();
    void rangesAndHandOver();
    void olderFiles_data();
    void olderFiles();
    void clockSteps_data();
    void clockSteps();
    void pebbRecording();
    void pebbUnitNumber_data();
    void pebbUnitNumber();
    void refusedFiles_data();
    void refusedFiles();
    void descriptionReaders_data();
    void descriptionReaders();
    void descriptionOpenedAfreshEachLoad();
    void hostileSizesStayBounded_data();
    void hostileSizesStayBounded();
    void refusedWhenMemoryIsShort();
    void largeFileInBlocks_data();
    void largeFileInBlocks();

private:
    // Writes the given bytes to a recording file and loads it, as a PEBB recording if asked.
    bool load(const QByteArray &file, bool pebb = false);
    void putDescription(const QString &name, const QByteArray &text);

    // Owned per case: init replaces all three, and cleanup destroys the loader before the global
    // settings are cleared.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<Loadparameters> m_loader;
};

void TstRecFileLoad::initTestCase()
{
    // Clock texts are local times; a zone with daylight saving shows the days
    // on which a local time is missing or twice.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read the changed TZ variable; without it, local-time conversions could
    // keep the zone the process started with.
    tzset();
}

void TstRecFileLoad::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Description files are looked up in this subdirectory of the base directory.
    QVERIFY(QDir(m_dir->path()).mkpath("csv_file"));
    VxDataPaths::setBaseDir(m_dir->path());
    putDescription("unit.csv", unitDescription());
    putDescription("pebb.csv", pebbDescription());
    // Destroying the old prompt first means two prompts never exist at once; a bare assignment
    // would build the new one before freeing the old.
    m_prompt.reset();
    m_prompt = std::make_unique<ScriptedPrompt>();
    m_loader = std::make_unique<Loadparameters>();
    // A fixed clock in May, away from both daylight-saving change days, so clock texts fall on an
    // ordinary day unless a case sets another.
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 10), QTime(9, 0)); });
}

void TstRecFileLoad::cleanup()
{
    // The loader goes first, while the base directory and clock it was built with are still set.
    m_loader.reset();
    VxClock::setSource({});
    VxDataPaths::setBaseDir(QString());
    // refusedWhenMemoryIsShort installs a probe that captures a local array by reference; leaving
    // it set would let later cases read freed memory.
    LoadparametersCore::setMemoryProbe({});
}

void TstRecFileLoad::putDescription(const QString &name, const QByteArray &text)
{
    // An empty result from the write counts as failure. QVERIFY here only leaves this helper, so
    // the calling case is marked failed but carries on.
    QVERIFY(!OscDevTest::write(QDir(m_dir->filePath("csv_file")), name, text).isEmpty());
}

bool TstRecFileLoad::load(const QByteArray &file, bool pebb)
{
    // A ".peb" name for PEBB recordings, ".rec" otherwise; both live in the temporary directory.
    QFile f(m_dir->filePath(pebb ? "rec.peb" : "rec.rec"));
    // Truncate keeps a shorter file from carrying the tail of an earlier, longer one; a short
    // write is reported as a failed load.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
        return false;
    // Closing flushes every byte to disk before the loader opens the file by name.
    f.close();
    // Set on every load because one loader is reused; pebbRecording loads the same file twice with
    // different flags.
    m_loader->isPebbFile = pebb;
    return m_loader->vxOscslotRetreiverecdata(f.fileName(), nullptr);
}

void TstRecFileLoad::valueForms_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QVariant>("speed");
    QTest::addColumn<QVariant>("fault");
    QTest::addColumn<QVariant>("status");

    // A comma is the decimal separator, and the trip code after "F:" is looked up in the trip
    // table: 0 gives "No Trip", 1 "Over Volt", 2 "Under Volt".
    QTest::newRow("decimal comma") << QByteArray("148,5;F:0;----------LH---L") << num(148.5) << QVariant("No Trip")
                                   << QVariant("----------LH---L");
    QTest::newRow("exponent") << QByteArray("2,5e+06;F:2;0") << num(2.5e6) << QVariant("Under Volt") << QVariant("0");
    QTest::newRow("small exponent") << QByteArray("1e-05;F:1;") << num(1e-5) << QVariant("Over Volt") << QVariant("");
    QTest::newRow("negative") << QByteArray("-3,25;F:x;LLLLLLLLLLLLLLLLLLLL") << num(-3.25) << QVariant("No Trip")
                              << QVariant("LLLLLLLLLLLLLLLLLLLL");
    // A code past the end of the table gives "Undefined error", while a negative or non-numeric
    // code gives "No Trip". Status text is kept as written, even when empty.
    QTest::newRow("code past the table") << QByteArray("0;F:99;H") << num(0.0) << QVariant("Undefined error")
                                         << QVariant("H");
    QTest::newRow("negative code") << QByteArray("+7;F:-4;-") << num(7.0) << QVariant("No Trip") << QVariant("-");
}

void TstRecFileLoad::valueForms()
{
    QFETCH(QByteArray, fields);
    // One data line for unit key 1, with its three fields following the clock and the key.
    QVERIFY(load(oneUnit("10:15:30 AM,123;1;" + fields + ";\n")));
    const LoadparametersCore &d = m_loader->data();
    // recordValue takes the unit, signal and sample indexes, all counted from 0.
    QCOMPARE(d.sampleCount(0), 1);
    QTEST(d.recordValue(0, 0, 0), "speed");
    QTEST(d.recordValue(0, 1, 0), "fault");
    QTEST(d.recordValue(0, 2, 0), "status");
    // A successful load raises no prompt.
    QVERIFY(m_prompt->calls().isEmpty());
}

void TstRecFileLoad::rangesAndHandOver()
{
    // Two units on one file; the second has no data lines and keeps its rows.
    const QByteArray file = "5/21/2018\n1;S22;S22 110;2.05;unit.csv;\n2;S30;S30 200;2.06;UNIT.CSV;\n"
                            "Time ;Unit 1;a;b;c;\nTime ;Unit 2;a;b;c;\n"
                            "10:00:00 AM,000;1;12,5;F:1;LLHH;\n10:00:00 AM,250;1;-3;F:2;LHLH;\n"
                            "10:00:00 AM,500;1;nan;F:0;HHHH;\n10:00:00 AM,750;1;0;F:0;HHHH;\n";
    // The tree is handed to the page once per load, with the unit names and, per unit, one entry
    // per signal.
    QSignalSpy tree(m_loader.get(), &Loadparameters::vxOscSigSendDataToOsciView);
    QVERIFY(load(file));
    QCOMPARE(tree.count(), 1);
    const auto names = tree.at(0).at(0).value<QList<QString>>();
    const auto entries = tree.at(0).at(1).value<QList<QList<QStringList>>>();
    QCOMPARE(names, (QList<QString>{"S22 110", "S30 200"}));
    QCOMPARE(entries.size(), 2);
    // "nan" shows as a value but does not stretch the range.
    QCOMPARE(entries.at(0).at(0), (QStringList{"Speed", "0", "u", "-3.6", "15"}));
    // Trip and digital signals keep the fixed range 0 to 100.
    QCOMPARE(entries.at(0).at(1), (QStringList{"Fault", "No Trip", "u", "0", "100"}));
    QCOMPARE(entries.at(0).at(2), (QStringList{"Status", "HHHH", "u", "0", "100"}));
    // A unit without samples shows an empty value and the range 0 to 0.
    QCOMPARE(entries.at(1).at(0), (QStringList{"Speed", "", "u", "0", "0"}));
    QCOMPARE(entries.at(1).size(), 3);
    QVERIFY(std::isnan(m_loader->data().recordValue(0, 0, 2).toDouble()));
    QCOMPARE(m_loader->data().sampleCount(1), 0);
    // Elapsed seconds are counted from the first sample's clock: from 10:00:00,000 to 10:00:00,750
    // gives 0.75.
    QCOMPARE(m_loader->data().recordElapsed(0, 3), 0.75);
    QCOMPARE(m_loader->startTime(), QString("10:00:00 AM,000"));
    QCOMPARE(m_loader->stopTime(), QString("10:00:00 AM,750"));
    // UnitVersion counts from 0, so 1 is the second unit; an index past the units gives an empty
    // string.
    QCOMPARE(m_loader->UnitVersion(1), QString("2.06"));
    QCOMPARE(m_loader->UnitVersion(2), QString());
    QCOMPARE(m_loader->fileDate(), QString("5/21/2018"));
}

void TstRecFileLoad::olderFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("samples");

    // Bytes that are not UTF-8 are read as Windows-1252 and shown as the same characters in
    // Unicode.
    const QByteArray ansiComment = "\n[COMMENT]\nMotor \xe4nderung \xb0" "C";   // Windows-1252
    QTest::newRow("windows-1252 comment")
        << oneUnit("10:00:00 AM,000;1;1;F:0;L;" + ansiComment) << QString::fromUtf8("Motor \xc3\xa4nderung \xc2\xb0" "C") << 1;
    // A leading byte-order mark is dropped before the date line is read.
    QTest::newRow("utf-8 and a byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + oneUnit("10:00:00 AM,000;1;1;F:0;L;\n[COMMENT]\nK\xc3\xa4lte") << QString::fromUtf8("K\xc3\xa4lte") << 1;
    // The replace gives the date line a CR as well, so every line ends in CRLF; the comment comes
    // back with bare line feeds.
    QTest::newRow("crlf lines") << oneUnit("10:00:00 AM,000;1;1;F:0;L;\r\n10:00:01 AM,000;1;2;F:0;L;\r\n[COMMENT]\r\nA\r\nB")
                                        .replace("\n1;S22", "\r\n1;S22")
                                << QString("A\nB") << 2;
    QTest::newRow("24-hour, no milliseconds") << oneUnit("13:05:07;1;1;F:0;L;\n13:05:08;1;2;F:0;L;\n") << QString() << 2;
    // A last line with no line end is dropped, not refused, so one sample remains; a short line
    // that does end is refused (see refusedFiles).
    QTest::newRow("cut last line") << oneUnit("10:00:00 AM,000;1;1;F:0;L;\n10:00:00 AM,250;1;2;F:") << QString() << 1;
    // Comment lines are kept as written, blank ones and separators included.
    QTest::newRow("blank comment lines kept")
        << oneUnit("10:00:00 AM,000;1;1;F:0;L;\n[COMMENT]\nfirst\n\nthird; with a separator") << QString("first\n\nthird; with a separator") << 1;
}

void TstRecFileLoad::olderFiles()
{
    QFETCH(QByteArray, file);
    // On failure the message shows the first prompt's text, or an empty one if there was no
    // prompt.
    QVERIFY2(load(file), qPrintable(m_prompt->calls().value(0).text));
    QTEST(m_loader->comment(), "comment");
    QTEST(m_loader->data().sampleCount(0), "samples");
}

void TstRecFileLoad::clockSteps_data()
{
    QTest::addColumn<QDate>("loadDay");
    QTest::addColumn<QStringList>("clocks");
    QTest::addColumn<QList<qint64>>("elapsedMs");
    // An invalid time marks the row whose first clock text does not exist on the load day.
    QTest::addColumn<QTime>("firstLocal");   // invalid: only checked to follow the steps

    const QDate may(2026, 5, 10), spring(2026, 3, 29), autumn(2026, 10, 25);
    // 11:59:59 PM,900 followed by 12:00:00 AM,100 rolls into the next day: 200 ms later.
    QTest::newRow("midnight") << may << QStringList{"11:59:59 PM,900", "12:00:00 AM,100"} << QList<qint64>{0, 200}
                              << QTime(23, 59, 59);
    QTest::newRow("midnight, 24-hour") << may << QStringList{"23:59:59,900", "00:00:00,100"} << QList<qint64>{0, 200}
                                       << QTime(23, 59, 59);
    // 11 PM to 1 AM is 2 h; the next 11 PM is 22 h later, at 86400000 ms, and the 1 AM after it is
    // another 2 h on.
    QTest::newRow("two midnights") << may << QStringList{"11:00:00 PM,0", "01:00:00 AM,0", "11:00:00 PM,0", "01:00:00 AM,0"}
                                   << QList<qint64>{0, 7200000, 86400000, 93600000} << QTime(23, 0);
    // 12 PM is noon, so 11:59:59 AM,500 to 12:00:00 PM,500 is one second.
    QTest::newRow("across noon") << may << QStringList{"11:59:59 AM,500", "12:00:00 PM,500", "12:59:59 PM,500", "01:00:00 PM,0"}
                                 << QList<qint64>{0, 1000, 3600000, 3600500} << QTime(11, 59, 59);
    // A step back by most of an hour is not taken as a new day. Here it adds 1000 ms, as much as
    // the step before; the autumn row adds 200 ms the same way.
    QTest::newRow("clock set back") << may << QStringList{"10:00:00 AM,000", "10:00:01 AM,000", "09:00:01 AM,500", "09:00:02 AM,500"}
                                    << QList<qint64>{0, 1000, 2000, 3000} << QTime(10, 0);
    // A missing or unreadable millisecond part counts as zero.
    QTest::newRow("no milliseconds") << may << QStringList{"10:15:30 AM", "10:15:31 AM,junk"} << QList<qint64>{0, 1000}
                                     << QTime(10, 15, 30);
    // On the spring change day the real gap is 200 ms, but elapsed follows the clock texts.
    // 01:59:59,900 to 03:00:00,100 is 3600200 ms, and to 10:00:00,000 is 28800100 ms.
    QTest::newRow("spring day") << spring << QStringList{"01:59:59 AM,900", "03:00:00 AM,100", "10:00:00 AM,000"}
                                << QList<qint64>{0, 3600200, 28800100} << QTime(1, 59, 59);
    QTest::newRow("spring day, missing hour") << spring << QStringList{"02:30:00 AM,000", "02:30:01 AM,000"}
                                              << QList<qint64>{0, 1000} << QTime();
    QTest::newRow("autumn day, hour twice") << autumn << QStringList{"02:59:59 AM,700", "02:59:59 AM,900", "02:00:00 AM,100", "02:00:00 AM,300"}
                                            << QList<qint64>{0, 200, 400, 600} << QTime(2, 59, 59);
}

void TstRecFileLoad::clockSteps()
{
    QFETCH(QDate, loadDay);
    QFETCH(QStringList, clocks);
    QFETCH(QList<qint64>, elapsedMs);
    QFETCH(QTime, firstLocal);
    // Samples are dated on the day this clock gives, not on the file's date line; the first key is
    // compared against that day below.
    VxClock::setSource([loadDay] { return QDateTime(loadDay, QTime(15, 0)); });
    QByteArray data;
    for (const QString &c : clocks)
        data += c.toLatin1() + ";1;1;F:0;L;\n";
    QVERIFY2(load(oneUnit(data)), qPrintable(m_prompt->calls().value(0).text));
    const LoadparametersCore &d = m_loader->data();
    QCOMPARE(d.sampleCount(0), clocks.size());
    for (int i = 0; i < clocks.size(); ++i)
        QCOMPARE(qRound64(d.recordElapsed(0, i) * 1000), elapsedMs.at(i));
    const double first = d.recordTimeKey(0, 0);
    // The first key is the local time of the first clock text on the load day, in seconds since
    // the epoch.
    if (firstLocal.isValid())
        QCOMPARE(first, double(QDateTime(loadDay, firstLocal).toSecsSinceEpoch()));
    else
        QVERIFY(first > double(QDateTime(loadDay, QTime(0, 0)).toSecsSinceEpoch()));
    // Keys follow the steps, never the calendar of the load day.
    for (int i = 1; i < clocks.size(); ++i) {
        // The expected key is the first key plus the elapsed time, cut to whole seconds. Since
        // both sides are whole or cut seconds, they may differ by at most one.
        const qint64 ms = qint64(first) * 1000 + elapsedMs.at(i);
        QVERIFY(std::abs(d.recordTimeKey(0, i) - double(ms / 1000)) <= 1.0);
        // Keys never go back, even where the clock text steps back.
        QVERIFY(d.recordTimeKey(0, i) >= d.recordTimeKey(0, i - 1));
    }
}

void TstRecFileLoad::pebbRecording()
{
    // A unit and a column named with "PEBB", and a text value "PEBB", are no
    // PEBB lines.
    const QByteArray file = "5/21/2018\n1;PEB;PEBB drive;2.05;unit.csv;\n"
                            "PEBB1;TypeA;HCB01;pebb.csv;1;\nPEBB2;TypeB;HCB02;pebb.csv;1;\n"
                            "Time ;Unit 1;PEBB Speed;Fault;Status;\n"
                            "10:00:00 AM,000;1;1,5;F:0;LLHH;\n"
                            "10:00:00 AM,000;PEBB1;12,5;F:1;\n10:00:00 AM,000;PEBB2;-3;LH;\n"
                            "10:00:00 AM,100;1;2;F:0;LLHH;\n"
                            "10:00:00 AM,100;PEBB1;F:2;PEBB;\n";
    QSignalSpy view(m_loader.get(), &Loadparameters::vxOscSigSendPEBBDataToOsciView);
    QVERIFY2(load(file, true), qPrintable(m_prompt->calls().value(0).text));
    const LoadparametersCore &d = m_loader->data();
    // Counts the PEBBs declared by PEBB header lines, not the units.
    QCOMPARE(m_loader->LoadedUnitCount(), 2);
    // The second and third fields of a PEBB header line; an index past the PEBBs gives an empty
    // string.
    QCOMPARE(m_loader->UnitHeaderField1(1), QString("TypeB"));
    QCOMPARE(m_loader->UnitHeaderField2(0), QString("HCB01"));
    QCOMPARE(m_loader->UnitHeaderField2(2), QString());
    QCOMPARE(m_loader->CurrentUnitName(), QString("PEBB drive"));
    // PEBB lines add no samples to the unit they belong to.
    QCOMPARE(d.sampleCount(0), 2);
    QCOMPARE(d.pebbSampleCount(0), 2);
    QCOMPARE(d.pebbSampleCount(1), 1);
    QCOMPARE(d.pebbValue(0, 0, 0), num(12.5));
    // "F:" codes in PEBB columns are read through the message table of the PEBB description: 1
    // gives "Desat" and 2 gives "Over Temp".
    QCOMPARE(d.pebbValue(0, 1, 0), QVariant("Desat"));
    QCOMPARE(d.pebbValue(0, 0, 1), QVariant("Over Temp"));   // a message in an analog column
    QCOMPARE(d.pebbValue(0, 1, 1), QVariant("PEBB"));
    QCOMPARE(d.pebbRangeText(0, 0), QString("0:120"));
    // The first index picks the PEBB. PEBB2's only value, -3, widens to -3.6, with zero as the
    // upper end.
    QCOMPARE(d.pebbRangeText(1, 0), QString("-3.6:0"));

    QCOMPARE(view.count(), 1);
    // The PEBBs are named by the third field of their header lines, and the column names repeat
    // once per PEBB.
    QCOMPARE(view.at(0).at(0).value<QList<QString>>(), (QList<QString>{"HCB01", "HCB02"}));
    QCOMPARE(view.at(0).at(1).toStringList(), (QStringList{"Current", "State", "Current", "State"}));
    const auto rows = view.at(0).at(2).value<QList<QList<QStringList>>>();
    // Unlike the unit tree, a PEBB row carries no name: it holds the last value, the unit and the
    // range.
    QCOMPARE(rows.at(1).at(1), (QStringList{"LH", "u", "0", "100"}));

    // The same file not read as PEBB recording skips its PEBB lines.
    QVERIFY(load(file, false));
    // Without the PEBB flag the header lines declare no PEBBs, and the unit still gets both
    // samples.
    QCOMPARE(m_loader->LoadedUnitCount(), 0);
    QCOMPARE(m_loader->data().sampleCount(0), 2);
}

void TstRecFileLoad::pebbUnitNumber_data()
{
    QTest::addColumn<QByteArray>("pebbLine");
    QTest::addColumn<int>("unitIndex");

    // The last field is a unit number counted from 1, so 2 gives index 1.
    QTest::newRow("second unit") << QByteArray("PEBB1;T;B;pebb.csv;2;") << 1;
    // With an empty description name the first unit is used, whatever the number says.
    QTest::newRow("first unit by an empty file name") << QByteArray("PEBB1;T;B;;7;") << 0;
    // Numbers with no matching unit leave the index at -1, and the load still succeeds.
    QTest::newRow("no such unit") << QByteArray("PEBB1;T;B;pebb.csv;3;") << -1;
    QTest::newRow("zero") << QByteArray("PEBB1;T;B;pebb.csv;0;") << -1;
    QTest::newRow("int minimum") << QByteArray("PEBB1;T;B;pebb.csv;-2147483648;") << -1;
    // A number too large for 64 bits refuses the whole file.
    QTest::newRow("past 64 bits") << QByteArray("PEBB1;T;B;pebb.csv;99999999999999999999;") << -2;
}

void TstRecFileLoad::pebbUnitNumber()
{
    QFETCH(QByteArray, pebbLine);
    QFETCH(int, unitIndex);
    // With an empty file name the PEBBs are read with the first unit's file.
    putDescription("unit.csv", unitDescription() + pebbDescription());
    const QByteArray file = "5/21/2018\n1;S22;Unit A;2.05;unit.csv;\n2;S22;Unit B;2.05;unit.csv;\n" + pebbLine
                            + "\nTime ;Unit 1;a;b;c;\n10:00:00 AM,000;1;1;F:0;L;\n10:00:00 AM,000;PEBB1;1;L;\n";
    const bool ok = load(file, true);
    if (unitIndex == -2) {
        QVERIFY(!ok);
        QCOMPARE(m_prompt->calls().value(0).text, QString("Invalid Rec file"));
        return;
    }
    QVERIFY2(ok, qPrintable(m_prompt->calls().value(0).text));
    QCOMPARE(m_loader->pebbUnitIndex, unitIndex);
    // With no unit found, no current unit name is given.
    QCOMPARE(m_loader->CurrentUnitName(), unitIndex < 0 ? QString() : QString(unitIndex ? "Unit B" : "Unit A"));
}

void TstRecFileLoad::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("pebb");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");

    const QString invalid = "Invalid Rec file", notFound = "CSV file not found";
    const QByteArray row = "10:00:00 AM,000;1;1;F:0;L;\n";
    // Each row gives the prompt text and title expected for one refused file.
    QTest::newRow("header line without separator") << QByteArray("5/21/2018\nunit\n") << false << invalid << "Error";
    QTest::newRow("date line only") << QByteArray("5/21/2018\n") << false << invalid << "Error";
    QTest::newRow("empty file") << QByteArray() << false << invalid << "Error";
    // A unit line that ends before the description name is reported as a missing description, not
    // as an invalid file.
    QTest::newRow("short unit line") << QByteArray("5/21/2018\n1;S22;S22;2.05\n") << false << notFound << "Error";
    QTest::newRow("unknown description") << QByteArray("5/21/2018\n1;S22;S22;2.05;none.csv;\n") << false << notFound << "Error";
    QTest::newRow("unknown unit key") << oneUnit("10:00:00 AM,000;2;1;F:0;L;\n") << false << invalid << "Error";
    QTest::newRow("short data line") << oneUnit("10:00:00 AM,000;1;1;F:0\n") << false << invalid << "Error";
    QTest::newRow("empty data line") << oneUnit(row + "\n" + row) << false << invalid << "Error";
    // The time marker must be upper case, follow exactly one blank, and go with an hour up to 12.
    QTest::newRow("lower-case marker") << oneUnit("10:15:30 am,0;1;1;F:0;L;\n") << false << invalid << "Error";
    QTest::newRow("two blanks") << oneUnit("10:15:30  AM,0;1;1;F:0;L;\n") << false << invalid << "Error";
    QTest::newRow("hour 13 with marker") << oneUnit("13:15:30 PM,0;1;1;F:0;L;\n") << false << invalid << "Error";
    QTest::newRow("not a clock") << oneUnit("later,0;1;1;F:0;L;\n") << false << invalid << "Error";
    QTest::newRow("analog letters") << oneUnit("10:00:00 AM,0;1;abc;F:0;L;\n") << false << invalid << "Error";
    // Two commas make "1,2,3" no number.
    QTest::newRow("analog 1,2,3") << oneUnit("10:00:00 AM,0;1;1,2,3;F:0;L;\n") << false << invalid << "Error";
    QTest::newRow("trip without colon") << oneUnit("10:00:00 AM,0;1;1;F3;L;\n") << false << invalid << "Error";
    QTest::newRow("digital letters") << oneUnit("10:00:00 AM,0;1;1;F:0;LHX;\n") << false << invalid << "Error";
    // A PEBB recording without PEBB header lines, or with PEBBs that get no samples, is refused
    // with the title "Information" rather than "Error".
    QTest::newRow("peb without PEBB lines") << oneUnit(row) << true << notFound << "Information";
    QTest::newRow("PEBB line before any unit")
        << QByteArray("5/21/2018\nPEBB1;T;B;;1;\n1;S22;S22;2.05;unit.csv;\n") << true << invalid << "Error";
    QTest::newRow("PEBB unit not a number")
        << QByteArray("5/21/2018\n1;S22;S22;2.05;unit.csv;\nPEBB1;T;B;pebb.csv;one;\n") << true << invalid << "Error";
    QTest::newRow("PEBB number past the PEBBs")
        << QByteArray("5/21/2018\n1;S22;S22;2.05;unit.csv;\nPEBB1;T;B;pebb.csv;1;\nTime ;Unit 1;\n10:00:00 AM,0;PEBB2;1;L;\n")
        << true << invalid << "Error";
    QTest::newRow("PEBBs without samples")
        << QByteArray("5/21/2018\n1;S22;S22;2.05;unit.csv;\nPEBB1;T;B;pebb.csv;1;\nTime ;Unit 1;\n" + row) << true
        << invalid << "Information";
    QString tooMany = "5/21/2018\n";
    // 1025 unit lines are refused.
    for (int i = 1; i <= 1025; ++i)
        tooMany += QString("%1;S22;S22;2.05;unit.csv;\n").arg(i);
    QTest::newRow("1025 units") << tooMany.toLatin1() << false << invalid << "Error";
    // A single field of 1 << 20 bytes makes one line over a megabyte.
    QTest::newRow("line over a megabyte") << oneUnit("10:00:00 AM,0;1;" + QByteArray(1 << 20, '1') + ";F:0;L;\n") << false
                                          << invalid << "Error";
}

void TstRecFileLoad::refusedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, pebb);
    QVERIFY(!load(file, pebb));
    // Each refused file raises exactly one prompt.
    QCOMPARE(m_prompt->calls().size(), 1);
    QTEST(m_prompt->calls().at(0).text, "text");
    QTEST(m_prompt->calls().at(0).title, "title");
    // The page empties the loader after a failure; its queries then answer nothing.
    m_loader->vxOscClearData();
    QCOMPARE(m_loader->LoadedUnitCount(), 0);
    QCOMPARE(m_loader->CurrentUnitName(), QString());
    QCOMPARE(m_loader->UnitVersion(0), QString());
}

void TstRecFileLoad::descriptionReaders_data()
{
    QTest::addColumn<QByteArray>("description");
    // Each row gives a description, and the prompt text expected when it is refused.
    QTest::addColumn<QString>("text");   // empty: loads

    const QByteArray trip = OscDevTest::tripSection();
    const QByteArray sig = OscDevTest::signalLines(31001, "Speed");
    const QByteArray rec = "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;1;\n" + sig + "[RECORD VALUES]END;;;\n";
    QTest::newRow("well formed") << trip + rec << QString();
    // The line "x;" followed by a blank line sits before any section, and the blank line refuses
    // the file.
    QTest::newRow("empty line outside the sections") << "x;\n\n" + trip + rec << "Invalid CSV file";
    QTest::newRow("trip end without start") << "[TRIP MESSAGES]END;;;\n" + rec << "Trip value string is missing";
    QTest::newRow("record end without start") << trip + "[RECORD VALUES]END;;;\n" << "Record value string is missing";
    // The block header announces two signals but lists one; this counts against the end of the
    // section, and in the next row against the next block header.
    QTest::newRow("last block short")
        << trip + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;2;\n" + sig + "[RECORD VALUES]END;;;\n"
        << "Parameter count error";
    QTest::newRow("block short before the next")
        << trip + "[RECORD VALUES];;;\n2;;;\n%Block;;;\nB;31001;2;\n" + sig + "%Block;;;\nB;2;0;\n[RECORD VALUES]END;;;\n"
        << "Parameter count error";
    QTest::newRow("count not a number") << trip + QByteArray(rec).replace("\n1;;;", "\nmany;;;") << "Block count error";
    QTest::newRow("negative count") << trip + QByteArray(rec).replace("\n1;;;", "\n-1;;;") << "Block count error";
    // Negative, non-numeric and 2147483647 block counts are all refused.
    QTest::newRow("huge count") << trip + QByteArray(rec).replace("\n1;;;", "\n2147483647;;;") << "Block count error";
    QTest::newRow("short block header") << trip + QByteArray(rec).replace("B;31001;1;", "B;31001") << "Invalid CSV file";
    QTest::newRow("language line first")
        << trip + "[RECORD VALUES];;;\n1;;;\n%Block;;;\nB;31001;1;\n*English;Speed\n[RECORD VALUES]END;;;\n"
        << "Column count error";
    // The first signal line is cut down to four fields.
    QTest::newRow("short signal line") << trip + QByteArray(rec).replace(sig.left(sig.indexOf('\n')), "31001;711;x;u;")
                                       << "Column count error";
    QTest::newRow("no recording section") << trip << QString();
}

void TstRecFileLoad::descriptionReaders()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, text);
    putDescription("unit.csv", description);
    // The data line must match the columns the description gives: Speed alone when there is a
    // recording section, none otherwise.
    const bool rows = description.contains("[RECORD VALUES]END");
    // Without signals the extra field "x" is never read, so that file still loads.
    const bool ok = load(rows ? oneUnit("10:00:00 AM,0;1;1;\n").replace("Speed;Fault;Status;", "Speed;")
                              : QByteArray("5/21/2018\n1;S22;S22;2.05;unit.csv;\nTime ;Unit 1;\n10:00:00 AM,0;1;x;\n"));
    if (text.isEmpty()) {
        QVERIFY2(ok, qPrintable(m_prompt->calls().value(0).text));
        QCOMPARE(m_loader->data().signalCount(0), rows ? 1 : 0);
        QCOMPARE(m_loader->data().sampleCount(0), 1);
    } else {
        QVERIFY(!ok);
        QCOMPARE(m_prompt->calls().value(0).text, text);
    }
}

void TstRecFileLoad::descriptionOpenedAfreshEachLoad()
{
    const QByteArray file = oneUnit("10:00:00 AM,0;1;1;F:1;L;\n");
    QVERIFY(load(file));
    QCOMPARE(m_loader->data().recordValue(0, 1, 0), QVariant("Over Volt"));
    // The description is rewritten between loads; the next load must show the new trip text, so
    // nothing from the first read is reused.
    putDescription("unit.csv", unitDescription().replace("Over Volt", "Overvoltage")
                                   .replace("*Deutsch;DE;", "*Svenska;SV;a;b;c\n*Nederlands;NL;a;b;c\n*Deutsch;DE;"));
    QVERIFY(load(file));
    QCOMPARE(m_loader->data().recordValue(0, 1, 0), QVariant("Overvoltage"));
    // The language chosen picks the rows' texts and the messages.
    m_loader->setLanguage(3);
    QVERIFY(load(file));
    QCOMPARE(m_loader->data().recordValue(0, 1, 0), QVariant("Ueberspannung"));
    // Field 11 of a signal row holds the name in the chosen language.
    QCOMPARE(m_loader->data().unitDescription(0)->signalRows.at(0).at(11), QString("Speed DE"));
}

void TstRecFileLoad::hostileSizesStayBounded_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loads");

    // Many fields on one line are split once, and only as many as the unit needs.
    QByteArray wide = "10:00:00 AM,0;1;1;F:0;L";
    for (int i = 0; i < 200000; ++i)
        wide += ";1";
    QTest::newRow("200000 fields") << oneUnit(wide + "\n") << true;
    QByteArray deep = "5/21/2018\n1;S22;S22;2.05;unit.csv;\nTime ;Unit 1;\n";
    // 20000 lines of 40 bytes, each starting with a bracket, follow the header.
    for (int i = 0; i < 20000; ++i)
        deep += "[" + QByteArray(40, 'x') + "\n";
    QTest::newRow("20000 bracket lines") << deep << true;
    // 3 MB with no line end is refused, like the line over a megabyte in refusedFiles.
    QTest::newRow("no line end in 3 MB") << oneUnit(QByteArray(3 << 20, 'x')) << false;
}

void TstRecFileLoad::hostileSizesStayBounded()
{
    QFETCH(QByteArray, file);
    QElapsedTimer timer;
    timer.start();
    QTEST(load(file), "loads");
    // Each case must finish within 5 seconds, whether it loads or is refused.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void TstRecFileLoad::refusedWhenMemoryIsShort()
{
    const QByteArray file = oneUnit("10:00:00 AM,0;1;1;F:0;L;\n");
    // The probe reports the memory available. Twice the file size is refused and three times is
    // accepted, so the need lies between the two.
    LoadparametersCore::setMemoryProbe([&file] { return qint64(file.size()) * 2; });
    QVERIFY(!load(file));
    QCOMPARE(m_prompt->calls().value(0).text, QString("Not enough memory to load this file"));
    LoadparametersCore::setMemoryProbe([&file] { return qint64(file.size()) * 3; });
    QVERIFY(load(file));
}

void TstRecFileLoad::largeFileInBlocks_data()
{
    // Index of the sample whose speed is written as "abc".
    QTest::addColumn<int>("badSample");   // -1: every line reads
    QTest::newRow("whole file") << -1;
    // 3 falls in the first lines of the file, and 140000 near its end, after many blocks have been
    // read.
    QTest::newRow("bad value late in the file") << 140000;
    QTest::newRow("bad value in the first lines") << 3;
}

// A recording of several read blocks: two units in alternating lines, the
// second unit's key sometimes in Windows-1252, across midnight, a comment at
// the end. Every sample must land at its place in its unit.
void TstRecFileLoad::largeFileInBlocks()
{
    QFETCH(int, badSample);
    const int samples = 150000;
    // The second unit's key is written in UTF-8 here.
    QByteArray file = "5/21/2018\n1;S22;S22 110;2.05;unit.csv;\nMot\xc3\xb6r;S30;S30 200;2.06;unit.csv;\n"
                      "Time ;Unit 1;Speed;Fault;Status;\n";
    // Reserving about 80 bytes per sample avoids repeated reallocation while the file grows past 9
    // MB.
    file.reserve(samples * 80);
    const char *const bits[] = {"HL", "LH", "--"};
    for (int i = 0; i < samples; ++i) {
        // Samples start at 23:59:30,000 and come 10 ms apart, so the clock passes midnight after
        // 3000 samples.
        const qint64 ms = (qint64(23) * 3600 + 59 * 60 + 30) * 1000 + qint64(i) * 10;
        const qint64 inDay = ms % (24 * 3600 * 1000);
        const int h = int(inDay / 3600000), m = int(inDay / 60000 % 60), s = int(inDay / 1000 % 60);
        // The clock is written in 12-hour form, with hours 0 and 12 shown as 12.
        const QByteArray clock = QByteArray::number(h % 12 == 0 ? 12 : h % 12) + ':' + QByteArray::number(m).rightJustified(2, '0')
                                 + ':' + QByteArray::number(s).rightJustified(2, '0') + (h < 12 ? " AM," : " PM,")
                                 + QByteArray::number(inDay % 1000).rightJustified(3, '0');
        // Odd samples get ",5", so sample i holds i/2: 7 gives "3,5".
        const QByteArray speed = i == badSample ? QByteArray("abc") : QByteArray::number(i / 2) + (i % 2 ? ",5" : "");
        file += clock + ";1;" + speed + ";F:" + QByteArray::number(i % 3) + ';' + bits[i % 3] + ";\n";
        // Every 997th line writes the key in Windows-1252; it must still find the second unit.
        file += clock + (i % 997 == 0 ? ";Mot\xf6r;-" : ";Mot\xc3\xb6r;-") + QByteArray::number(i) + ";F:0;L;\n";
    }
    file += "[COMMENT]\nend of\nthe run";
    // 9 << 20 is 9437184 bytes, enough to need several read blocks.
    QVERIFY(file.size() > 9 << 20);

    // One unreadable value anywhere in the file refuses the whole load.
    if (badSample >= 0) {
        QVERIFY(!load(file));
        QCOMPARE(m_prompt->calls().value(0).text, QString("Invalid Rec file"));
        return;
    }
    QVERIFY2(load(file), qPrintable(m_prompt->calls().value(0).text));
    const LoadparametersCore &d = m_loader->data();
    QCOMPARE(d.unitCount(), 2);
    QCOMPARE(d.sampleCount(0), samples);
    QCOMPARE(d.sampleCount(1), samples);
    const QStringList trips{"No Trip", "Over Volt", "Under Volt"};
    for (int i = 0; i < samples; ++i) {
        // Each pair of lines shares a clock, so both units must have the same elapsed time, i ×
        // 0.01 s, even past midnight.
        if (d.recordValue(0, 0, i).toDouble() != i * 0.5 || d.recordValue(1, 0, i).toDouble() != -i
            || d.recordValue(0, 1, i).toString() != trips.at(i % 3) || d.recordValue(0, 2, i).toString() != bits[i % 3]
            || d.recordElapsed(0, i) != d.recordElapsed(1, i) || std::abs(d.recordElapsed(1, i) - i * 0.01) > 1e-9)
            QFAIL(qPrintable(QString("sample %1 out of place").arg(i)));
    }
    // The largest speed, 74999.5, widened by a fifth gives 89999.4; the smallest, 0, stays 0.
    QCOMPARE(d.recordRangeText(0, 0), QString("0:89999.4"));
    QCOMPARE(m_loader->comment(), QString("end of\nthe run"));
    // Sample 149999 comes 1499.99 s after 23:59:30,000, which is 00:24:29,990.
    QCOMPARE(m_loader->stopTime(), QString("12:24:29 AM,990"));
}

QTEST_MAIN(TstRecFileLoad)
#include "tst_recfileload.moc"
