// The control-panel register map: reading the "[CONTROL PANEL]" section of
// description files and the write requests the panel's commands take from it.
#include "ControlModule.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds a complete section between other sections. The three *_ADDRESS_DATA lines carry a coil
// number and a base-2 pattern: 0101 is 5, 0010 is 2 and 0100 is 4. Those patterns appear as
// decimal text in FullEntries.
const QByteArray FullSection = "[CONTROL PANEL];;;\n"
                               "PANEL_REF_SOURCE_ADDRESS;46001;;\n"
                               "PANEL_RUN_SOURCE_ADDRESS;46002;;\n"
                               "PANEL_TYPE;STD;;\n"
                               "FWD_ADDRESS_DATA;1;0101;\n"
                               "REV_ADDRESS_DATA;1;0010;\n"
                               "STP_ADDRESS_DATA;1;0100;\n"
                               "REF_ADDRESS_MAXVALUE;46005;10000;\n"
                               "[CONTROL PANEL]END;;;\n";

// Entries come in line order: ref-source register, run-source register, panel type, then coil and
// pattern for forward, reverse and stop, then reference register and full scale. That makes eleven
// strings.
const QStringList FullEntries{"46001", "46002", "STD", "1", "5", "1", "2", "1", "4", "46005", "10000"};
// Twelve "0" placeholders are what a module holds when no section was read. This list is longer
// than FullEntries by one.
const QStringList AllZero = QStringList() << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0"
                                          << "0" << "0";

} // namespace

class TstControlModule : public QObject
{
    Q_OBJECT
private slots:
    // Every row writes its file into this directory, so a failed directory makes every later test
    // meaningless.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void readsSection_data();
    void readsSection();
    void fileThatCannotBeOpened();
    void codecFollowsPath();
    void commandRequests_data();
    void commandRequests();
    void sourceRequests_data();
    void sourceRequests();
    void fieldOutsideTheList();

private:
    // Returns an empty path when the file cannot be created or is written short. Callers check the
    // result with QVERIFY, so a setup failure is not mistaken for a parsing result.
    QString write(const QString &name, const QByteArray &content)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        return f.fileName();
    }
    QTemporaryDir m_dir;
};

void TstControlModule::readsSection_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");

    // Lines of the [SIZES] and [TRIP MESSAGES] sections must not leak into the entries.
    QTest::newRow("full section amid other sections")
        << "[SIZES];;\n1;A;\n[SIZES]END;;\n" + FullSection + "[TRIP MESSAGES];;;\n" << FullEntries;
    QTest::newRow("windows line ends") << QByteArray(FullSection).replace("\n", "\r\n") << FullEntries;
    // A PANEL_TYPE key outside any control section still leaves the twelve placeholders.
    QTest::newRow("no section") << QByteArray("[SIZES];;\nPANEL_TYPE;STD\n[SIZES]END;;\n") << AllZero;
    QTest::newRow("begin followed by end") << QByteArray("[CONTROL PANEL];;\n[CONTROL PANEL]END;;\n") << AllZero;
    // An end marker seen before the begin marker stops reading, so the full section after it is
    // never reached.
    QTest::newRow("end marker ahead of the section")
        << "[CONTROL PANEL]END;;\n" + FullSection << AllZero;
    // A key matched outside the section is not appended. Only the IN value between the markers
    // counts.
    QTest::newRow("key lines outside the section append nothing")
        << QByteArray("PANEL_TYPE;OUT;\n[CONTROL PANEL];\nPANEL_TYPE;IN;\n[CONTROL PANEL]END;\nPANEL_TYPE;AFTER;\n")
        << QStringList{"IN"};
    // "0012" is not base 2 and the empty field has no digits, so both give "0". The 33-digit run
    // of ones also gives "0". The coil fields 1, 2 and 3 still pass through.
    QTest::newRow("patterns that are no base-2 number give 0")
        << QByteArray("[CONTROL PANEL]\nFWD_ADDRESS_DATA;1;0012\nREV_ADDRESS_DATA;2;\n"
                      "STP_ADDRESS_DATA;3;111111111111111111111111111111111\n[CONTROL PANEL]END\n")
        << QStringList{"1", "0", "2", "0", "3", "0"};
    // Each recognised key appends a fixed number of fields. A missing field becomes "" for the
    // address keys, so later values keep their slots. FWD with only "7" yields "0" for both coil
    // and pattern. REF with one field yields two "".
    QTest::newRow("short lines keep later positions in place")
        << QByteArray("[CONTROL PANEL]\nPANEL_REF_SOURCE_ADDRESS\nPANEL_RUN_SOURCE_ADDRESS;46002\nPANEL_TYPE\n"
                      "FWD_ADDRESS_DATA;7\nREV_ADDRESS_DATA;1;10\nSTP_ADDRESS_DATA;1;100\n"
                      "REF_ADDRESS_MAXVALUE;46005\n[CONTROL PANEL]END\n")
        << QStringList{"", "46002", "", "0", "0", "1", "2", "1", "4", "", ""};
    // "40,001" becomes "40001" and " Std Panel " becomes "Std Panel". "PANEL_TYPE " with a
    // trailing blank still matches. "panel_type" in lower case matches no key and appends nothing.
    QTest::newRow("commas removed, blanks trimmed only around a field holding one")
        << QByteArray("[CONTROL PANEL]\nPANEL_REF_SOURCE_ADDRESS;40,001\nPANEL_TYPE ; Std Panel ;\n"
                      "panel_type;lower\nREF_ADDRESS_MAXVALUE; 40,103 ;1,000\n[CONTROL PANEL]END\n")
        << QStringList{"40001", "Std Panel", "40103", "1000"};
    // The second begin marker is not treated as a new start. It is tested against the keys,
    // matches none, and reading goes on.
    QTest::newRow("the line after the begin marker is read as a key line")
        << QByteArray("[CONTROL PANEL]\n[CONTROL PANEL]\nPANEL_TYPE;X\n[CONTROL PANEL]END\n")
        << QStringList{"X"};
    // Values are appended in the order lines appear, and a repeated key appends twice. Positions
    // therefore follow the file, not the key.
    QTest::newRow("repeated and reordered keys move the values")
        << QByteArray("[CONTROL PANEL]\nREF_ADDRESS_MAXVALUE;46005;100\nPANEL_TYPE;A\nPANEL_TYPE;B\n"
                      "[CONTROL PANEL]END\n")
        << QStringList{"46005", "100", "A", "B"};
}

void TstControlModule::readsSection()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    const QString path = write(QStringLiteral("desc.csv"), content);
    QVERIFY(!path.isEmpty());
    ControlModule module(path);
    QCOMPARE(module.entries(), entries);
    QCOMPARE(module.csvFileName(), path);
    // Only the first eleven positions are reached through field(). entries.value(i) yields "" past
    // the end, which matches field() for short lists.
    for (int i = 0; i < 11; ++i)
        QCOMPARE(module.field(i), entries.value(i));
}

void TstControlModule::fileThatCannotBeOpened()
{
    // A path that cannot be opened must leave every register default in place, not just the
    // entries.
    ControlModule module(m_dir.filePath(QStringLiteral("missing.csv")));
    QCOMPARE(module.entries(), AllZero);
    int coil = -1, count = -1;
    quint8 pattern = 99;
    // Even with no section, forward reports coil 0, a count of 4 and pattern 0, overwriting the
    // sentinels -1 and 99.
    module.getRunForward(coil, count, pattern);
    QCOMPARE(coil, 0);
    QCOMPARE(count, 4);
    QCOMPARE(pattern, quint8(0));
    QCOMPARE(module.runState.load(), int(ControlModule::RunUndetermined));
    QCOMPARE(module.refSource.load(), 0);
    QCOMPARE(module.panelUsed.load(), false);
}

void TstControlModule::codecFollowsPath()
{
    const QByteArray content = QString("[CONTROL PANEL]\nPANEL_TYPE;Präzision\n[CONTROL PANEL]END\n").toUtf8();
    // The two file names differ only in the case of "UTF8". Only the upper-case spelling decodes
    // as UTF-8, so the same bytes give two different texts.
    ControlModule utf8(write(QStringLiteral("DRVV1.00_UTF8.csv"), content));
    ControlModule ansi(write(QStringLiteral("DRVV1.00_utf8.csv"), content));
    QCOMPARE(utf8.field(0), QString("Präzision"));
    QCOMPARE(ansi.field(0), QString::fromUtf8("Pr\xc3\x83\xc2\xa4zision"));   // the UTF-8 bytes as Windows-1252
}

void TstControlModule::commandRequests_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<int>>("forward");   // coil, count, pattern
    QTest::addColumn<QList<int>>("reverse");
    QTest::addColumn<QList<int>>("stop");
    QTest::addColumn<QList<int>>("reference");   // register, count, full scale

    // Coil commands always report a count of 4 and the reference a count of 1. The patterns 5, 2
    // and 4 come from the base-2 fields of FullSection.
    QTest::newRow("bundled layout") << FullSection << QList<int>{1, 4, 5} << QList<int>{1, 4, 2} << QList<int>{1, 4, 4}
                                    << QList<int>{46005, 1, 10000};
    // "100000001" is 257, whose low byte is 1. REV's coil "x" is not a number and becomes 0. A REF
    // line with only one field gives register 0 and full scale 0.
    QTest::newRow("pattern above 8 bits keeps its low byte")
        << QByteArray("[CONTROL PANEL]\nPANEL_REF_SOURCE_ADDRESS;1\nPANEL_RUN_SOURCE_ADDRESS;2\nPANEL_TYPE;3\n"
                      "FWD_ADDRESS_DATA;20;100000001\nREV_ADDRESS_DATA;x;1\nSTP_ADDRESS_DATA;30;0\n"
                      "REF_ADDRESS_MAXVALUE;40103\n[CONTROL PANEL]END\n")
        << QList<int>{20, 4, 1} << QList<int>{0, 4, 1} << QList<int>{30, 4, 0} << QList<int>{0, 1, 0};
}

void TstControlModule::commandRequests()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, forward);
    QFETCH(QList<int>, reverse);
    QFETCH(QList<int>, stop);
    QFETCH(QList<int>, reference);
    ControlModule module(write(QStringLiteral("desc.csv"), content));
    using Getter = void (ControlModule::*)(int &, int &, quint8 &) const;
    const QList<QPair<Getter, QList<int>>> commands{
        {&ControlModule::getRunForward, forward}, {&ControlModule::getRunReverse, reverse}, {&ControlModule::getStop, stop}};
    for (const auto &command : commands) {
        int coil = -1, count = -1;
        // 0xAA and the -1 values are sentinels, so an output the getter leaves unwritten shows up
        // as a mismatch.
        quint8 pattern = 0xAA;
        (module.*command.first)(coil, count, pattern);
        QCOMPARE((QList<int>{coil, count, pattern}), command.second);
    }
    int reg = -1, count = -1, fullScale = -1;
    module.getRefValue(reg, count, fullScale);
    QCOMPARE((QList<int>{reg, count, fullScale}), reference);
}

void TstControlModule::sourceRequests_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");
    // Modes 0 to 3 are accepted, and the value written equals the mode.
    for (int mode = 0; mode <= 3; ++mode)
        QTest::addRow("mode %d", mode) << mode << true << mode;
    // A refused mode still fills the register and count from the section, but the value is 0.
    QTest::newRow("mode 4 refused") << 4 << false << 0;
    QTest::newRow("mode -1 refused") << -1 << false << 0;
}

void TstControlModule::sourceRequests()
{
    QFETCH(int, mode);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    ControlModule module(write(QStringLiteral("desc.csv"), FullSection));
    int reg = -1, count = -1, single = -7;
    QCOMPARE(module.getRefSource(mode, reg, count, single), accepted);
    QCOMPARE((QList<int>{reg, count, single}), (QList<int>{46001, 1, value}));
    // Both words start at 0xBEEF, so the check proves the run/stop request writes the same value
    // into each of its two registers.
    quint16 both[2] = {0xBEEF, 0xBEEF};
    reg = count = -1;
    QCOMPARE(module.getRunStopSource(mode, reg, count, both), accepted);
    QCOMPARE((QList<int>{reg, count, both[0], both[1]}), (QList<int>{46002, 2, value, value}));
}

void TstControlModule::fieldOutsideTheList()
{
    ControlModule full(write(QStringLiteral("desc.csv"), FullSection));
    QCOMPARE(full.field(10), QString("10000"));
    // Index 11 is past the eleven entries of a full section and -1 is before the first; both give
    // an empty string rather than failing.
    QCOMPARE(full.field(11), QString());
    QCOMPARE(full.field(-1), QString());
    ControlModule empty(m_dir.filePath(QStringLiteral("missing.csv")));
    // The no-file placeholder list has twelve items, yet field() serves only the first eleven
    // positions.
    QCOMPARE(empty.entries().size(), 12);
    QCOMPARE(empty.field(11), QString());   // the twelfth placeholder is never an entry
    // Three keys give three entries, so position 10 does not exist.
    ControlModule shortSection(write(QStringLiteral("short.csv"),
                                     "[CONTROL PANEL]\nPANEL_REF_SOURCE_ADDRESS;1\nPANEL_RUN_SOURCE_ADDRESS;2\n"
                                     "PANEL_TYPE;3\n[CONTROL PANEL]END\n"));
    QCOMPARE(shortSection.field(10), QString());
}

QTEST_GUILESS_MAIN(TstControlModule)
#include "tst_controlmodule.moc"
