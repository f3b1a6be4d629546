/*
 * Tests the settings file writer and reader, `settingsFilePath` and `roundedSignalRange` with Qt
 * Test. `init` gives every test function, and every data row, a fresh temporary base directory,
 * and `cleanup` undoes it. Write tests compare the produced bytes with a golden file kept in the
 * source tree. Reader tests place crafted bytes with `putFile` and compare the loaded record
 * through `COMPARE_RECORDS`, which prints both records via `dump` on mismatch. Failure tests use
 * the `NoDacOverride` and `FileSizeLimit` guards to make writing fail, and `ScriptedPrompt` to
 * capture the warning the writer shows.
 */
#include "ScriptedPrompt.h"
#include "SettingsFile.h"
#include "VxDataPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/capability.h>
#include <climits>
#include <cstring>
#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Registers the record as a metatype so it can be a column type in `addColumn` and `QFETCH`.
Q_DECLARE_METATYPE(SettingsRecord)

namespace {

// `writesTheGoldenFile` requires the golden file to match this record byte for byte, so changing
// any value here means regenerating that file. It deliberately includes awkward data: an empty
// group, a group without a name, a favourite without a name, and a decimal comma in "-2,5".
SettingsRecord fullRecord()
{
    SettingsRecord r;
    r.language = 3;
    r.numOfRetries = 4;
    r.delayBetweenMsgs = 120;
    r.continueDespiteComFault = false;
    r.isRetriesChecked = true;
    AutoConfigRecord &a = r.scannedUnitsInfo;
    a.rs232Baud = 4;
    a.rs232Parity = 0;
    a.rs485Baud = 6;
    a.rs485Parity = 3;
    a.rs232Units = "1-3,7";
    a.rs485Units = "10";
    a.startIp = "192.168.1.10";
    a.endIp = "192.168.1.20";
    // Ports are kept as a '#'-terminated list, and the reader keeps the trailing '#'.
    a.rs232ports = "/dev/ttyS0#/dev/ttyUSB1#";
    a.rs485ports = "/dev/ttyUSB0#";
    r.bgGround = 128;
    r.lineWidth = 1;
    r.graphView = 1;
    r.samplingTime = 500;
    r.timeUnit = 0;
    r.grid = true;
    r.autoImportActive = false;
    r.importActive = false;
    r.autoScanActive = false;
    r.autoSave = false;
    r.exportOnlyChanged = true;
    r.customerInfo = CustomerInfoRecord::fromList(
        {"Nordwerk AG", QString::fromUtf8("Hafenstraße 12"), "Halle 3", QString::fromUtf8("Werk Süd"), "Bremen",
         "Deutschland", "+49 421 555", "J. Meyer", "Pumpstation 4", QString::fromUtf8("Kühlwasserpumpe"),
         "A. Ingenieur", "SN-0042"});

    // Favourites carry their range as text (`maxText`/`minText`), unlike oscilloscope signals.
    auto fav = [](QString name, bool autoScale, QString max, QString min, QString unit) {
        FavouriteParam p;
        p.name = name;
        p.autoScale = autoScale;
        p.maxText = max;
        p.minText = min;
        p.unit = unit;
        return p;
    };
    // The cut-file rows in `reader_data` treat the first group as the one written before set B's
    // end marker.
    r.favourites = {{"Motor", {fav("Speed", true, "1500", "0", "rpm"), fav("Current", false, "12.5", "-2,5", "A")}},
                    {"Empty", {}},
                    {"", {fav("Voltage", false, "400", "0", "V")}},
                    {"Set D", {fav("", true, "", "", "")}}};

    // Oscilloscope signals carry integer ranges and a `selected` flag instead of text ranges.
    auto sig = [](QString name, bool autoScale, int max, int min, QString unit, bool selected) {
        FavouriteParam p;
        p.name = name;
        p.autoScale = autoScale;
        p.maxValue = max;
        p.minValue = min;
        p.unit = unit;
        p.selected = selected;
        return p;
    };
    // The last unit here is the one dropped in the "cut inside a unit section" row.
    r.oscUnits = {{3, "VX 400", "", {sig("Speed", false, 1500, 0, "rpm", true), sig("Torque", true, 200, -200, "%", false)}},
                  {7, "VX 900", "192.168.1.17", {sig("DC link", false, 800, 0, "V", true)}}};
    r.lastConfig = {{"IP", "192.168.1.17"}};
    return r;
}

// Readable form of a record for failure messages.
QString dump(const SettingsRecord &r)
{
    QStringList out;
    const AutoConfigRecord &a = r.scannedUnitsInfo;
    out << QString("lang=%1 retries=%2 delay=%3 cont=%4 retryOn=%5")
               .arg(r.language).arg(r.numOfRetries).arg(r.delayBetweenMsgs).arg(r.continueDespiteComFault).arg(r.isRetriesChecked);
    out << QString("auto=%1,%2,%3,%4 [%5] [%6] [%7] [%8] ports [%9] [%10]")
               .arg(a.rs232Baud).arg(a.rs232Parity).arg(a.rs485Baud).arg(a.rs485Parity)
               .arg(a.rs232Units, a.rs485Units, a.startIp, a.endIp, a.rs232ports, a.rs485ports);
    out << QString("osc=%1,%2,%3,%4,%5,%6 prefs=%7%8%9%10%11")
               .arg(r.bgGround).arg(r.lineWidth).arg(r.graphView).arg(r.samplingTime).arg(r.timeUnit).arg(r.grid)
               .arg(r.autoImportActive).arg(r.importActive).arg(r.autoScanActive).arg(r.autoSave).arg(r.exportOnlyChanged);
    out << "customer=" + r.customerInfo.toList().join('|');
    // Prints both the text and the integer range of each parameter, because favourites use one
    // pair and signals the other.
    auto params = [](const QList<FavouriteParam> &ps) {
        QStringList s;
        for (const FavouriteParam &p : ps)
            s << QString("(%1 a%2 %3/%4 %5/%6 %7 s%8)").arg(p.name).arg(p.autoScale).arg(p.minText, p.maxText)
                     .arg(p.minValue).arg(p.maxValue).arg(p.unit).arg(p.selected);
        return s.join(' ');
    };
    for (const FavouriteGroup &g : r.favourites)
        out << "group [" + g.name + "] " + params(g.params);
    for (const OscUnitEntry &u : r.oscUnits)
        out << QString("unit %1 [%2] [%3] ").arg(u.unitNumber).arg(u.unitInfo1, u.unitInfo7) + params(u.params);
    for (const LastConfigEntry &e : r.lastConfig)
        out << "last [" + e.key + "]=[" + e.value + "]";
    return out.join('\n');
}

// Compares with `SettingsRecord`'s `operator==`; the `dump` text is only built when the comparison
// fails.
#define COMPARE_RECORDS(actual, expected)                                                                    \
    QVERIFY2((actual) == (expected),                                                                         \
             qPrintable("\nactual:\n" + dump(actual) + "\nexpected:\n" + dump(expected)))

// `VELKOR_SOURCE_DIR` comes from the build. `qFatal` aborts the whole run when the file is
// missing, since most tests compare against it.
QByteArray golden()
{
    QFile f(QStringLiteral(VELKOR_SOURCE_DIR "/tests/appbase/data/settings_golden.set"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden file missing");
    return f.readAll();
}

// Takes away the capabilities that let root write into read-only folders,
// for the calling thread, until destroyed.
class NoDacOverride
{
public:
    // Reads the thread's current sets into `m_saved`; if `capget` fails, `m_active` stays false
    // and the destructor restores nothing. With version 3 headers the first data struct holds
    // capabilities 0–31, so clearing bits in `reduced[0]` is enough here. For example,
    // `CAP_DAC_OVERRIDE` is 1, giving the mask `~0x2`. Only the effective set is reduced, and the
    // permitted set is left as is, so the saved sets can be put back later.
    NoDacOverride()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        memcpy(reduced, m_saved, sizeof reduced);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[0].effective &= ~(1u << cap);
        // When `capset` fails, the probe in `writeFailureIsReportedAndKeepsOldFile` still finds
        // the folder writable and the row is skipped.
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~NoDacOverride()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    // A pid of 0 in the header means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// Lets files of this process grow to at most limit bytes, until destroyed.
class FileSizeLimit
{
public:
    // `SIGXFSZ` is ignored so that growing past the limit makes the write fail with an error
    // instead of killing the test process. Only the soft limit is lowered and the hard limit is
    // kept, so the destructor can raise it back.
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Restores the saved limits first, then the previous signal handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TstSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writesTheGoldenFile();
    void roundTripKeepsEveryField();
    void readsTheGoldenFile();
    void reader_data();
    void reader();
    void freeTextCannotBreakTheFormat();
    void markerTextInFreeTextIsData();
    void missingFileLeavesRecordAndSaysNothing();
    void writeFailureIsReportedAndKeepsOldFile_data();
    void writeFailureIsReportedAndKeepsOldFile();
    void signalRangeRounding_data();
    void signalRangeRounding();

private:
    void putFile(const QByteArray &content);
    QByteArray fileContent() const;

    // Owned by the test object; it is created in `init` and deleted in `cleanup`, and deleting it
    // removes the directory and its contents.
    QTemporaryDir *m_dir = nullptr;
};

// Qt runs this before each test function and each data row, so no test sees another's file. The
// `configData` subfolder must exist because the settings file lives there, as
// `writesTheGoldenFile` checks.
void TstSettingsFile::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("configData"));
    VxDataPaths::setBaseDir(m_dir->path());
}

// The read-only rows leave `configData` without write permission, which would stop the temporary
// directory from deleting the file inside, so owner rights are given back first. The base dir is
// reset before the directory goes away.
void TstSettingsFile::cleanup()
{
    QFile::setPermissions(m_dir->path() + "/configData",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    VxDataPaths::setBaseDir(QString());
    delete m_dir;
    m_dir = nullptr;
}

// Writes the bytes verbatim, so CR LF endings and cut-off content reach the reader unchanged; the
// file is closed when `f` goes out of scope.
void TstSettingsFile::putFile(const QByteArray &content)
{
    QFile f(settingsFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Returns an empty array when the file cannot be opened, so comparisons fail instead of crashing.
QByteArray TstSettingsFile::fileContent() const
{
    QFile f(settingsFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The prompt is created before writing so that any dialog the writer shows is recorded; a
// successful write must show none. `writeSettingsFile` returns 1 on success and 0 on failure.
void TstSettingsFile::writesTheGoldenFile()
{
    ScriptedPrompt prompt;
    QCOMPARE(settingsFilePath(), m_dir->path() + "/configData/settings.set");
    QCOMPARE(writeSettingsFile(fullRecord()), 1);
    QCOMPARE(fileContent(), golden());
    QVERIFY(prompt.calls().isEmpty());
}

// Checks reading against writing without relying on the golden bytes, so a reformatted writer
// still has to be readable.
void TstSettingsFile::roundTripKeepsEveryField()
{
    const SettingsRecord written = fullRecord();
    QCOMPARE(writeSettingsFile(written), 1);
    SettingsRecord read;
    QVERIFY(readSettingsFile(read));
    COMPARE_RECORDS(read, written);
}

void TstSettingsFile::readsTheGoldenFile()
{
    // CR LF line ends as well as LF.
    for (const QByteArray &content : {golden(), QByteArray(golden()).replace("\n", "\r\n")}) {
        // Each pass overwrites the file; `QByteArray(golden())` is a copy because `replace`
        // changes its object in place.
        putFile(content);
        SettingsRecord read;
        QVERIFY(readSettingsFile(read));
        COMPARE_RECORDS(read, fullRecord());
    }
}

// Each row gives file bytes, the record passed in to `readSettingsFile`, and the record expected
// after it. A non-default initial record shows which fields the reader leaves alone.
void TstSettingsFile::reader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SettingsRecord>("initial");
    QTest::addColumn<SettingsRecord>("expected");

    const SettingsRecord defaults;
    SettingsRecord r;

    // Defaults are the dialogs' own values, not zeros.
    QCOMPARE(defaults.numOfRetries, 2u);
    QCOMPARE(defaults.delayBetweenMsgs, 70u);
    QVERIFY(defaults.continueDespiteComFault && defaults.autoSave && !defaults.exportOnlyChanged);
    QCOMPARE(defaults.samplingTime, 250u);
    QCOMPARE(defaults.graphView, 2u);

    // An empty file still counts as read (`true`) and changes nothing.
    QTest::newRow("empty file keeps defaults") << QByteArray() << defaults << defaults;

    {
        SettingsRecord initial;
        initial.scannedUnitsInfo.rs232ports = "COM9#";
        // A header with no value line leaves the existing ports as they were.
        QTest::newRow("empty port section keeps ports")
            << QByteArray("[AUTO CONFIG RS232-PORTS START];RS232 Selected Ports;\n[AUTO CONFIG RS232-PORTS END];\n")
            << initial << initial;
    }
    r = defaults;
    r.scannedUnitsInfo.rs485ports = "/dev/ttyS1#/dev/ttyS2#";
    QTest::newRow("two ports keep trailing #")
        << QByteArray("[AUTO CONFIG RS485-PORTS START];RS485 Selected Ports;\n/dev/ttyS1#/dev/ttyS2#\n"
                      "[AUTO CONFIG RS485-PORTS END];\n")
        << defaults << r;

    {
        SettingsRecord initial;
        initial.language = 5;
        QTest::newRow("language empty field") << QByteArray("[Language];\n") << initial << initial;
        SettingsRecord zero = initial;
        zero.language = 0;
        // Garbage and absence differ: an empty field keeps 5, while "x1" becomes 0.
        QTest::newRow("language not a number") << QByteArray("[Language];x1\n") << initial << zero;
    }

    r = defaults;
    r.favourites = {{"Bee", {}}, {"Dee", {}}};
    {
        FavouriteParam p;
        p.name = "Torque";
        p.autoScale = true;
        p.maxText = "10";
        p.minText = "-10";
        p.unit = "%";
        r.favourites[1].params << p;
        FavouriteParam unnamed;
        unnamed.maxText = "5";
        r.favourites[0].params << unnamed;
    }
    // Value lines are name;autoScale;max;min;unit, so ";0;5;;;0;" gives an unnamed favourite with
    // `maxText` "5", which is kept. Sets A and C are absent, so only two groups result.
    QTest::newRow("sets B and D only; unnamed favourite kept")
        << QByteArray("[FAVOURITES SETB START];Bee;\n;0;5;;;0;\n[FAVOURITES SETB END];\n"
                      "[FAVOURITES SETD START];Dee;\nTorque;1;10;-10;%;0;\n[FAVOURITES SETD END];\n")
        << defaults << r;

    r = defaults;
    {
        OscUnitEntry u;
        u.unitNumber = 4;
        u.unitInfo1 = "VX 5";
        FavouriteParam p;
        p.name = "Speed";
        p.maxValue = 100;
        p.selected = true;
        u.params << p;
        r.oscUnits << u;
    }
    // The header ";4;VX 5;;" gives unit 4 with `unitInfo1` "VX 5". Its second signal has no name
    // and is dropped. Unit 5 has an empty second header field, and it is dropped together with its
    // signals.
    QTest::newRow("unnamed signal dropped; unit without size dropped")
        << QByteArray("[OSCILLOSCOPE PARAMS START];\n"
                      "[UNIT INFORMATION START];4;VX 5;;\nSpeed;0;100;0;;1;\n;1;5;0;V;1;\n[UNIT INFORMATION END];\n"
                      "[UNIT INFORMATION START];5;;;\nSpeed;0;100;0;;1;\n[UNIT INFORMATION END];\n"
                      "[OSCILLOSCOPE PARAMS END];\n")
        << defaults << r;

    // Unit sections count only inside the oscilloscope block.
    QTest::newRow("unit outside oscilloscope params")
        << QByteArray("[UNIT INFORMATION START];4;VX 5;;\nSpeed;0;100;0;;1;\n[UNIT INFORMATION END];\n")
        << defaults << defaults;

    r = defaults;
    r.lastConfig = {{"IP", "10.0.0.9"}, {"IP", "10.0.0.9"}};
    // The row ";;" becomes a copy of the previous entry.
    QTest::newRow("last config empty row repeats the one before")
        << QByteArray("[LAST CONFIG START];\nIP;10.0.0.9;\n;;\n[LAST CONFIG END];\n") << defaults << r;

    r = defaults;
    {
        OscUnitEntry u;
        u.unitNumber = 1;
        u.unitInfo1 = "VX";
        auto signal = [](const char *name, int min, int max) {
            FavouriteParam p;
            p.name = name;
            p.minValue = min;
            p.maxValue = max;
            return p;
        };
        u.params << signal("half", 1, 2) << signal("tiny", 0, 1) << signal("comma", -3, 8) << signal("junk", 0, 7);
        r.oscUnits << u;
    }
    // Lines give max before min. Traced: 1.5/0.5 rounds to 2/1; 0.4/0.2 rounds to 0/0, so max
    // becomes 1; 7,6/-2,5 rounds to 8/-3; "abc" as min gives 0.
    QTest::newRow("decimal signal ranges rounded, min below max")
        << QByteArray("[OSCILLOSCOPE PARAMS START];\n[UNIT INFORMATION START];1;VX;;\n"
                      "half;0;1.5;0.5;;0;\ntiny;0;0.4;0.2;;0;\ncomma;0;7,6;-2,5;;0;\njunk;0;7;abc;;0;\n"
                      "[UNIT INFORMATION END];\n[OSCILLOSCOPE PARAMS END];\n")
        << defaults << r;

    // Files cut off or damaged: what is missing keeps the defaults.
    const QByteArray g = golden();
    // `commValues` is the offset of the first byte after the communication header line, so
    // `left(commValues)` keeps everything up to that header. Language and auto-config precede it
    // and are still read.
    const int commAt = g.indexOf("[COMMUNICATION SETTINGS START]");
    const int commValues = g.indexOf('\n', commAt) + 1;
    const SettingsRecord full = fullRecord();
    r = defaults;
    r.language = full.language;
    r.scannedUnitsInfo = full.scannedUnitsInfo;
    QTest::newRow("cut after a section header") << g.left(commValues) << defaults << r;
    // Keeping one more byte leaves a one-character value line, which is still parsed and sets
    // `continueDespiteComFault` to false.
    QTest::newRow("cut inside a value line") << g.left(commValues + 1) << defaults
                                             << [&] { SettingsRecord x = r; x.continueDespiteComFault = false; return x; }();

    r = full;
    r.continueDespiteComFault = defaults.continueDespiteComFault;
    r.delayBetweenMsgs = defaults.delayBetweenMsgs;
    r.isRetriesChecked = defaults.isRetriesChecked;
    r.numOfRetries = defaults.numOfRetries;
    // Removes only the value line, up to and including its newline. The four communication fields
    // keep their defaults, while every later section loads normally.
    QTest::newRow("value line missing, next section still read")
        << QByteArray(g).remove(commValues, g.indexOf('\n', commValues) + 1 - commValues) << defaults << r;

    const int setB = g.indexOf("[FAVOURITES SETB END]");
    r = full;
    r.favourites = {full.favourites.at(0)};
    r.oscUnits.clear();
    r.lastConfig.clear();
    // Set B has no end marker, so it is discarded along with everything after it, and only the
    // first group survives.
    QTest::newRow("cut inside a favourite set") << g.left(setB) << defaults << r;

    // `lastIndexOf` finds the final unit's end marker, so only that unit is cut off; the earlier
    // unit is kept.
    const int unitEnd = g.lastIndexOf("[UNIT INFORMATION END]");
    r = full;
    r.oscUnits.removeLast();
    r.lastConfig.clear();
    QTest::newRow("cut inside a unit section") << g.left(unitEnd) << defaults << r;

    r = full;
    r.lastConfig.clear();
    // Without its end marker the last-config list is left empty, although everything before it
    // loads.
    QTest::newRow("last config without end marker") << g.left(g.indexOf("[LAST CONFIG END]")) << defaults << r;

    r = defaults;
    r.continueDespiteComFault = false;
    r.delayBetweenMsgs = 0;
    r.isRetriesChecked = true;
    // "yes" and "fast" read as 0, and "1" sets `isRetriesChecked`. `numOfRetries` has no value on
    // the line and keeps its default of 2; the header's own fields are ignored.
    QTest::newRow("number fields that are no numbers read as 0")
        << QByteArray("[COMMUNICATION SETTINGS START];a;b;c;d;\nyes;fast;1;\n") << defaults << r;
}

void TstSettingsFile::reader()
{
    QFETCH(QByteArray, content);
    QFETCH(SettingsRecord, initial);
    QFETCH(SettingsRecord, expected);
    putFile(content);
    // Starting from `initial` rather than a default record lets rows show untouched fields.
    SettingsRecord read = initial;
    QVERIFY(readSettingsFile(read));
    COMPARE_RECORDS(read, expected);
}

// After writing, the file must have as many lines as the golden file and the same count of ';' per
// line. On reading, ';' is gone and a line break becomes one space: "Line1\r\nLine2" reads as
// "Line1 Line2", and "r;pm\n" reads as "rpm ".
void TstSettingsFile::freeTextCannotBreakTheFormat()
{
    SettingsRecord r = fullRecord();
    r.customerInfo.companyName = "Nord;werk\nAG";
    r.customerInfo.street1 = "Line1\r\nLine2";
    r.favourites[0].name = "Mo;tor";
    r.favourites[0].params[0].unit = "r;pm\n";
    r.oscUnits[0].unitInfo1 = "VX;400";
    r.lastConfig[0].value = "192.168.1.17;\n";
    QCOMPARE(writeSettingsFile(r), 1);

    // Same number of lines and fields as the clean file.
    const QList<QByteArray> lines = fileContent().split('\n');
    const QList<QByteArray> goldenLines = golden().split('\n');
    QCOMPARE(lines.size(), goldenLines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).count(';'), goldenLines.at(i).count(';'));

    SettingsRecord read;
    QVERIFY(readSettingsFile(read));
    SettingsRecord expected = fullRecord();
    expected.customerInfo.companyName = "Nordwerk AG";
    expected.customerInfo.street1 = "Line1 Line2";
    expected.favourites[0].name = "Motor";
    expected.favourites[0].params[0].unit = "rpm ";
    expected.oscUnits[0].unitInfo1 = "VX400";
    expected.lastConfig[0].value = "192.168.1.17 ";
    COMPARE_RECORDS(read, expected);
}

// Text that looks like section markers must come back unchanged from inside fields, and must not
// start or end sections.
void TstSettingsFile::markerTextInFreeTextIsData()
{
    SettingsRecord r = fullRecord();
    r.customerInfo.companyName = "[Language] Services";
    r.customerInfo.street1 = "[LAST CONFIG START]";
    r.favourites[0].params[0].name = "[FAVOURITES SETA END] speed";
    r.favourites[1].name = "[OSCILLOSCOPE PARAMS START]";
    r.oscUnits[0].params[0].name = "[UNIT INFORMATION START] speed";
    r.lastConfig[0].key = "IP [COMMUNICATION SETTINGS START]";
    QCOMPARE(writeSettingsFile(r), 1);
    SettingsRecord read;
    QVERIFY(readSettingsFile(read));
    COMPARE_RECORDS(read, r);
}

// Unlike a failed write, a missing file returns false with no prompt and leaves the record exactly
// as passed in.
void TstSettingsFile::missingFileLeavesRecordAndSaysNothing()
{
    ScriptedPrompt prompt;
    SettingsRecord r = fullRecord();
    QVERIFY(!readSettingsFile(r));
    COMPARE_RECORDS(r, fullRecord());
    QVERIFY(prompt.calls().isEmpty());
}

// `how` selects the failure setup; `written` says whether the write is still expected to succeed.
void TstSettingsFile::writeFailureIsReportedAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    QTest::newRow("folder missing") << "missing" << false;
    // A protected folder with a writable settings file: written in place.
    QTest::newRow("folder read-only, file writable") << "readonly" << true;
    QTest::newRow("folder and file read-only") << "readonly-file" << false;
    QTest::newRow("disk full") << "full" << false;
}

// Every case except "missing" first stores a small old file, so the test can check that it
// survives a failed write.
void TstSettingsFile::writeFailureIsReportedAndKeepsOldFile()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    const QByteArray old = "[Language];7\n";
    const QString folder = m_dir->path() + "/configData";
    if (how == "missing")
        QVERIFY(QDir(folder).removeRecursively());
    else
        putFile(old);

    ScriptedPrompt prompt;
    int result = -1;
    if (how.startsWith("readonly")) {
        if (how == "readonly-file")
            QVERIFY(QFile::setPermissions(folder + "/settings.set", QFile::ReadOwner));
        // The guard lives to the end of this block, covering the probe and the write. If the probe
        // can still create a file, the folder is not effectively read-only for this process and
        // the row is skipped.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        NoDacOverride guard;
        QFile probe(folder + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("cannot make a folder read-only for this process");
        }
        result = writeSettingsFile(fullRecord());
    } else if (how == "full") {
        // 64 bytes is far below the size of the golden file, so the write runs out of room.
        FileSizeLimit limit(64);
        result = writeSettingsFile(fullRecord());
    } else {
        result = writeSettingsFile(fullRecord());
    }

    // The folder must hold only `settings.set`, hidden files included, so no temporary or partial
    // file may be left behind. A missing folder must not be recreated.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             how == "missing" ? QStringList() : QStringList{"settings.set"});
    if (written) {
        QCOMPARE(result, 1);
        QVERIFY(prompt.calls().isEmpty());
        QCOMPARE(fileContent(), golden());
        return;
    }
    // A failed write returns 0 and shows exactly one warning that names the file, and any old
    // content stays intact.
    QCOMPARE(result, 0);
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, QString("message"));
    QCOMPARE(prompt.calls().first().icon, int(QMessageBox::Warning));
    QCOMPARE(prompt.calls().first().title, QString("Warning"));
    QVERIFY(prompt.calls().first().text.contains("settings.set"));
    if (how != "missing")
        QCOMPARE(fileContent(), old);
}

void TstSettingsFile::signalRangeRounding_data()
{
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("whole") << "-200" << "200" << -200 << 200;
    // 0.5 and 1.5 both round up, to 1 and 2.
    QTest::newRow("halves") << "0.5" << "1.5" << 1 << 2;
    // Both values round to 0, so max is raised to 1.
    QTest::newRow("would meet") << "0.2" << "0.4" << 0 << 1;
    // Both values round to 1, so min is lowered to 0.
    QTest::newRow("would cross") << "0.5" << "0.6" << 0 << 1;
    QTest::newRow("negative decimals") << "-1.6" << "-1.4" << -2 << -1;
    // A decimal comma is accepted: 2,4 becomes 2 and 9,5 becomes 10.
    QTest::newRow("decimal comma") << "2,4" << "9,5" << 2 << 10;
    QTest::newRow("not numbers") << "" << "abc" << 0 << 0;
    // Whole numbers with min above max are left as given.
    QTest::newRow("given min above max stays") << "5" << "1" << 5 << 1;
    // Out-of-range values are clamped to the `qint32` limits.
    QTest::newRow("beyond 32 bits") << "-1e12" << "1e12" << int(INT_MIN) << int(INT_MAX);
    QTest::newRow("infinite") << "-inf" << "inf" << 0 << 0;
}

void TstSettingsFile::signalRangeRounding()
{
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(int, min);
    QFETCH(int, max);
    // Both outputs start at 99, so every row proves the function writes both of them, including
    // when the result is 0.
    qint32 lo = 99, hi = 99;
    roundedSignalRange(minText, maxText, lo, hi);
    QCOMPARE(lo, min);
    QCOMPARE(hi, max);
}

QTEST_GUILESS_MAIN(TstSettingsFile)
#include "tst_settingsfile.moc"
