// The page's recording files: the working file's header and blocks read back
// by the loader, the description file-name field, a working file that cannot
// be written, and the final save (replacing, refusing, killed midway).
#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "OscilloscopeWidget.h"
#include "RecFileSave.h"
#include "RecTestUtil.h"
#include "ScriptedPrompt.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QCheckBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace RecTest;

namespace {

// Extends the unit description with message texts and a PEBB record section of two signals,
// Current and State, for units that carry PEBBs.
QByteArray pebbUnitDescription()
{
    return unitDescription() + "[HCB MESSAGES];;;\n*English;EN;OK;Desat;Over Current\n[HCB MESSAGES]END;;;\n"
           + "[RECORD PEBB];;;\n100;;;\n%Block;;;\nPEBB;C" + QByteArray::number(47001 ^ 0x0F0F) + ";2;\n"
           + OscDevTest::signalLines(47001, "Current") + OscDevTest::signalLines(47002, "State", "N", "3")
           + "[RECORD PEBB]END;;;\n";
}

// Returns an empty list when the file cannot be opened. A trailing newline leaves an empty last
// element, which the block order check counts on.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

// Returns a marker text rather than empty bytes, so a missing file never compares equal to
// expected content.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY or QCOMPARE here returns from this helper only; the calling test carries on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

class TstRecFileSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void blocksReadBackPerUnitAndPebb();
    void descriptionFileNameField_data();
    void descriptionFileNameField();
    void workingFileThatCannotBeWritten();
    void finalSave();
    void finalSaveRefused_data();
    void finalSaveRefused();
    void killedSaveKeepsTheOldFile();

private:
    OscUnitDev *addUnit(QList<OscUnitDev *> &list, const QString &csv, const QString &size, int pebbs = 0);
    void feed(OscUnitDev *unit, int samples);

    // Owns the devices; the page's lists hold only raw pointers to them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<OscilloscopeWidget> m_page;
    std::vector<std::unique_ptr<OscUnitDev>> m_units;
    QString m_unitCsv;
    // Runs on across feed calls and across tests, so each sample gets the next value: speed 100 +
    // m_word and trip code m_word % 3.
    int m_word = 0;
};

void TstRecFileSave::init()
{
    // Each test gets a fresh folder, prompt recorder, fixed clock and page.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("csv_file"));
    VxDataPaths::setBaseDir(m_dir->path());
    m_unitCsv = OscDevTest::write(QDir(m_dir->filePath("csv_file")), "unit.csv", pebbUnitDescription());
    // Destroys the old prompt recorder before the new one is made, so two never exist at once.
    m_prompt.reset();
    m_prompt = std::make_unique<ScriptedPrompt>();
    // A fixed clock keeps the header's date line and the time texts the same on every run.
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 10), QTime(9, 30, 15, 250)); });
    m_page = std::make_unique<OscilloscopeWidget>(nullptr, nullptr);
    m_page->vxOscCreateGraphToolBox();
}

void TstRecFileSave::cleanup()
{
    // The page goes before the units, since its lists point into m_units.
    m_page.reset();
    m_units.clear();
    VxClock::setSource({});
    VxDataPaths::setBaseDir(QString());
}

OscUnitDev *TstRecFileSave::addUnit(QList<OscUnitDev *> &list, const QString &csv, const QString &size, int pebbs)
{
    // Units are numbered from 1 in the order added, while the device gets its 0-based position.
    QStringList info = OscDevTest::unitInfo(csv, QString::number(m_units.size() + 1));
    info[1] = size;
    // This version appears in each unit's header line.
    info[11] = "2.05";
    m_units.push_back(std::make_unique<OscUnitDev>(info, int(m_units.size()), 0));
    OscUnitDev *unit = m_units.back().get();
    // PEBB setup order: count, then the CSV's PEBB section, then cleared data, all before the main
    // buffer is sized. Enabling PEBBs and sizing their buffers come after it.
    if (pebbs > 0) {
        unit->setPebbCount(pebbs);
        unit->readPebbCsv();
        unit->vxOscClearData();
    }
    unit->resizebuffer();
    if (pebbs > 0) {
        unit->setPebbEnabled(true);
        unit->resizePebbBuffers();
    }
    // Starts a recording on the unit; calling it again starts a new one, as
    // workingFileThatCannotBeWritten does.
    unit->initRecording(0, 0, 0.0, true, true);
    list.append(unit);
    return unit;
}

void TstRecFileSave::feed(OscUnitDev *unit, int samples)
{
    // Each sample is three words. Units with PEBBs also get one PEBB sample per call: PEBB1 gets
    // words m_word and 1, PEBB2 gets 7 and 2.
    for (int i = 0; i < samples; ++i, ++m_word) {
        // Speed, trip code 0..2, status bits.
        unit->processSample(OscDevTest::words({quint16(100 + m_word), quint16(m_word % 3), 0x0005}), true);
        if (unit->pebbPlan().count > 0)
            unit->processPebbSample({OscDevTest::words({quint16(m_word), 1}), OscDevTest::words({7, 2})}, true);
    }
}

void TstRecFileSave::blocksReadBackPerUnitAndPebb()
{
    // A semicolon cannot stay inside a field. The header shows "S22 110x", with "S22" as the type
    // field.
    OscUnitDev *a = addUnit(m_page->rs232OscUnitDevList, m_unitCsv, "S22 110;x");
    OscUnitDev *b = addUnit(m_page->tcpIpOscUnitDevList, m_unitCsv, "VKP 200", 2);
    QVERIFY(a->isCsvValid() && b->pebbPlan().count == 2);
    // One type text for two PEBBs leaves PEBB2's type field empty.
    b->setPebbInfoTexts({"Type1"}, {"Build1", "Build2"});
    m_page->mpPebbViewCheckBox->setChecked(true);
    const QString working = OscilloscopeWidget::workingFilePath();
    QCOMPARE(working, m_dir->filePath("TEMP.peb"));

    feed(a, 2);
    feed(b, 2);
    m_page->SaveRecinTempFile();
    m_page->mpPebbViewCheckBox->setChecked(false);   // decided at the first save
    feed(a, 1);
    feed(b, 1);
    m_page->SaveRecinTempFile();
    m_page->SaveRecinTempFile();   // nothing new
    QVERIFY(m_prompt->calls().isEmpty());

    // Layout: the date, one line per unit, one per PEBB, a "Time" heading per unit, then the data
    // blocks.
    const QStringList lines = fileLines(working);
    const QString time = a->timeText(0);
    QCOMPARE(lines.mid(0, 5), (QStringList{"5/10/2026", "1;S22;S22 110x;2.05;unit.csv;", "2;VKP;VKP 200;2.05;unit.csv;",
                                           "PEBB1;Type1;Build1;unit.csv;2;", "PEBB2;;Build2;unit.csv;2;"}));
    QCOMPARE(lines.mid(5, 2), (QStringList{"Time ;Unit 1;Speed;Fault;Status;", "Time ;Unit 2;Speed;Fault;Status;"}));
    // For unit 1's first sample, m_word 0 gives speed 100 and trip code 0, and 0x0005 sets the two
    // status bits shown as H.
    QCOMPARE(lines.at(7), time + ";1;100;F:0;LLLLLLLLLLLLLHLH;");
    // Blocks in save order: unit 1, unit 2, then the PEBBs sample by sample.
    QStringList who;
    for (const QString &line : lines.mid(7))
        who << line.section(';', 1, 1);
    // The first save writes two samples of each unit, then the PEBBs alternately per sample. The
    // second save writes one of each and the third adds nothing. The final "" is the text after
    // the last newline.
    QCOMPARE(who, (QStringList{"1", "1", "2", "2", "PEBB1", "PEBB2", "PEBB1", "PEBB2", "1", "2", "PEBB1", "PEBB2", ""}));

    // The loader reads what the writer wrote, per unit and per PEBB.
    Loadparameters loader;
    loader.isPebbFile = true;
    QVERIFY2(loader.vxOscslotRetreiverecdata(working, nullptr), qPrintable(m_prompt->calls().value(0).text));
    const LoadparametersCore &d = loader.data();
    QCOMPARE(d.unitCount(), 2);
    // Blocks from the two saves join into one series of three samples per unit.
    QCOMPARE(d.sampleCount(0), 3);
    QCOMPARE(d.sampleCount(1), 3);
    // Unit 1's third sample was fed at m_word 4, giving speed 104. Its second, at m_word 1,
    // carries trip code 1, shown as "Over Volt".
    QCOMPARE(d.recordValue(0, 0, 2), QVariant(104.0));
    QCOMPARE(d.recordValue(0, 1, 1), QVariant("Over Volt"));
    QCOMPARE(d.recordValue(1, 2, 0), QVariant("LLLLLLLLLLLLLHLH"));
    QCOMPARE(loader.pebbUnitIndex, 1);
    QCOMPARE(d.pebbCount(), 2);
    QCOMPARE(d.pebbSampleCount(0), 3);
    QCOMPARE(d.pebbSampleCount(1), 3);
    // PEBB2 always gets 7 in its first word.
    QCOMPARE(d.pebbValue(1, 0, 2), QVariant(7.0));
    // PEBB1's second word is always 1.
    QCOMPARE(d.pebbValue(0, 1, 0), QVariant("--------------LH"));
}

void TstRecFileSave::descriptionFileNameField_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("field");
    // Field 4 keeps the name after the last '/', or after the last backslash when there is no '/'.
    // Semicolons are removed from it.
    QTest::newRow("backslashes") << "C:\\data\\s22.csv" << "s22.csv";
    QTest::newRow("both separators") << "a/b\\c.csv" << "b\\c.csv";
    QTest::newRow("no separator") << "s22.csv" << "s22.csv";
    QTest::newRow("separator in a name") << "/x/s;22.csv" << "s22.csv";
}

void TstRecFileSave::descriptionFileNameField()
{
    QFETCH(QString, path);
    addUnit(m_page->rs485OscUnitDevList, path, "S22");
    m_page->SaveRecinTempFile();
    // The file's second line is this unit's description line.
    QTEST(fileLines(OscilloscopeWidget::workingFilePath()).value(1).section(';', 4, 4), "field");
}

void TstRecFileSave::workingFileThatCannotBeWritten()
{
    OscUnitDev *a = addUnit(m_page->rs232OscUnitDevList, m_unitCsv, "S22");
    feed(a, 2);
    // A folder in the working file's place: it cannot be opened.
    const QString working = OscilloscopeWidget::workingFilePath();
    QVERIFY(QDir().mkpath(working));
    m_page->SaveRecinTempFile();
    m_page->SaveRecinTempFile();
    QCOMPARE(m_prompt->calls().size(), 1);   // one box per recording
    QCOMPARE(m_prompt->calls().at(0).text, QString("Invalid Filepath"));
    // The header stays pending, so it is tried again on the next save that can write.
    QVERIFY(m_page->headerPending);
    // With nothing saved, the final save fails and creates no target file.
    QVERIFY(!m_page->saveRecording(m_dir->filePath("final.rec"), "c"));
    QVERIFY(!QFile::exists(m_dir->filePath("final.rec")));
    a->initRecording(0, 0, 0.0, true, true);   // the next recording shows it again
    m_page->SaveRecinTempFile();
    QCOMPARE(m_prompt->calls().size(), 2);

    // A device that refuses the bytes: nothing half-written stays counted.
    QVERIFY(QDir(working).removeRecursively());
    // The working path becomes a link to /dev/full, which opens for writing but refuses every
    // write for lack of space.
    QVERIFY(QFile::link("/dev/full", working));
    m_page->SaveRecinTempFile();
    QCOMPARE(m_prompt->calls().size(), 2);   // the same recording
    // The refused write leaves the header counted as not written.
    QVERIFY(m_page->headerPending);

    // Once it can be written, the header comes first and then the block.
    QVERIFY(QFile::remove(working));
    feed(a, 1);
    m_page->SaveRecinTempFile();
    // Once the file opens and takes the bytes, the header is written and no longer pending.
    QVERIFY(!m_page->headerPending);
    const QStringList lines = fileLines(working);
    QCOMPARE(lines.at(0), QString("5/10/2026"));
    // With one unit there is one description line, so the third line is already the Time heading.
    QCOMPARE(lines.at(2).left(5), QString("Time "));
    QVERIFY(lines.size() >= 4);
}

void TstRecFileSave::finalSave()
{
    OscUnitDev *a = addUnit(m_page->rs232OscUnitDevList, m_unitCsv, "S22");
    feed(a, 2);
    const QString first = m_dir->filePath("first.rec"), second = m_dir->filePath("second.rec");
    // An existing target is replaced by the save.
    put(first, "an older recording\n");
    QVERIFY(m_page->saveRecording(first, QString::fromUtf8("Zeile 1\nK\xc3\xa4lte")));
    feed(a, 1);
    QVERIFY(m_page->saveRecording(second, "other"));
    QVERIFY(m_prompt->calls().isEmpty());

    // Each copy holds the working file up to its save and its own comment only.
    const QByteArray one = contents(first), two = contents(second);
    QVERIFY(one.endsWith("\n[COMMENT]\nZeile 1\nK\xc3\xa4lte"));
    QVERIFY(two.endsWith("\n[COMMENT]\nother"));
    // The first comment never enters the working file, so the second copy holds only its own.
    QCOMPARE(one.count("[COMMENT]"), 1);
    QCOMPARE(two.count("[COMMENT]"), 1);
    // Only data lines contain ";1;": two samples before the first save and one after, three in
    // all. The description line starts with "1;" and does not count.
    QCOMPARE(two.count(";1;"), 3);
    QVERIFY(!contents(OscilloscopeWidget::workingFilePath()).contains("[COMMENT]"));

    Loadparameters loader;
    QVERIFY(loader.vxOscslotRetreiverecdata(first, nullptr));
    QCOMPARE(loader.comment(), QString::fromUtf8("Zeile 1\nK\xc3\xa4lte"));
    // The first copy was made before the third sample.
    QCOMPARE(loader.data().sampleCount(0), 2);
}

void TstRecFileSave::finalSaveRefused_data()
{
    QTest::addColumn<QString>("target");
    // "plain" is created as a plain file, so no folder can exist below it.
    QTest::newRow("folder below a file") << "plain/x.rec";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("no name") << "";
}

void TstRecFileSave::finalSaveRefused()
{
    QFETCH(QString, target);
    addUnit(m_page->rs232OscUnitDevList, m_unitCsv, "S22");
    put(m_dir->filePath("plain"), "kept");
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QVERIFY(!m_page->saveRecording(target.isEmpty() ? target : m_dir->filePath(target), "c"));
    // An empty name is refused without a box; the other two rows show one.
    QCOMPARE(m_prompt->calls().size(), target.isEmpty() ? 0 : 1);
    QCOMPARE(contents(m_dir->filePath("plain")), QByteArray("kept"));
    QVERIFY(QFileInfo(m_dir->filePath("folder")).isDir());
}

void TstRecFileSave::killedSaveKeepsTheOldFile()
{
    const QString working = m_dir->filePath("working.peb"), target = m_dir->filePath("saved.rec");
    // A working file of 4 << 20 = 4194304 'x' bytes plus a newline.
    put(working, QByteArray(4 << 20, 'x') + "\n");
    put(target, "the old recording\n");
    QProcess helper;
    // The helper process runs a save of working onto target and is expected to end in a crash.
    helper.start(QStringLiteral(RECFILE_SAVE_HELPER), {working, target});
    QVERIFY(helper.waitForFinished(30000));
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    // The old target survives the crashed save byte for byte.
    QCOMPARE(contents(target), QByteArray("the old recording\n"));

    // The same save, not interrupted, replaces it whole.
    QString error;
    QVERIFY2(RecFileSave::commitCopy(working, target, "done", &error), qPrintable(error));
    // The working file already ends in a newline, so the comment marker follows it directly.
    QCOMPARE(contents(target), contents(working) + "[COMMENT]\ndone");
}

QTEST_MAIN(TstRecFileSave)
#include "tst_recfilesave.moc"
