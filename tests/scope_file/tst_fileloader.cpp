// The loaded recording's queries as the page asks them: signal kinds and lane
// bits, nearest samples against a plain scan, lanes kept at level changes,
// trip lanes across a language change, re-translation, and the comment rewrite.
#include "Loadparameters.h"
#include "../recfiles/RecTestUtil.h"
#include "SaveData.h"
#include "ScriptedPrompt.h"
#include "VxClock.h"
#include "VxDataPaths.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace RecTest;

namespace {

// Clock text of ms after 10:00:00 AM.
QByteArray clockText(qint64 ms)
{
    // Tests the recording loader's queries against files written to a temporary folder. init
    // points VxDataPaths at the folder, writes the unit description into its csv_file subfolder,
    // installs a ScriptedPrompt and a fixed VxClock source, and creates a fresh Loadparameters.
    // Most tests write a one-unit recording with load, then query it by unit, signal, time or bit.
    // The comment tests also read the file bytes back, and one runs file_comment_helper as a child
    // process and kills it mid-write. This function gives 12-hour time plus milliseconds after a
    // comma: 1500 ms gives "10:00:01 AM,500".
    const QTime t = QTime(10, 0).addMSecs(int(ms));
    return (t.toString("h:mm:ss AP") + "," + QString::number(t.msec())).toUtf8();
}

// The scan the search replaces: first index of least distance.
int scanNearest(const LoadparametersCore &d, int unit, double x)
{
    // The scan starts at index 0 and replaces it only on a strictly smaller distance, so among
    // equal distances the first index wins. The search under test must follow that same tie rule.
    int best = 0;
    double bestDistance = std::abs(d.recordElapsed(unit, 0) - x);
    for (int i = 1; i < d.sampleCount(unit); ++i) {
        const double distance = std::abs(d.recordElapsed(unit, i) - x);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

class TstFileLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalKinds_data();
    void signalKinds();
    void channelBits_data();
    void channelBits();
    void nearestSampleMatchesTheScan();
    void valueQueries();
    void digitalReadOutByBit_data();
    void digitalReadOutByBit();
    void lanesKeepTheirChanges();
    void tripLanesFollowCodesInEveryLanguage();
    void retranslation();
    void details();
    void commentRewrite_data();
    void commentRewrite();
    void commentRewriteRefused();
    void commentRewriteKilledMidway();

private:
    bool load(const QByteArray &file, const QString &name = "rec.rec");
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held by unique_ptr so that init builds a fresh folder, prompt and loader for each test
    // function, and cleanup can drop them in order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompt> m_prompt;
    std::unique_ptr<Loadparameters> m_loader;
};

void TstFileLoader::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("csv_file"));
    VxDataPaths::setBaseDir(m_dir->path());
    // The recordings in these tests name unit.csv in their connection lines, and this writes it
    // into the folder the loader is pointed at.
    QVERIFY(!OscDevTest::write(QDir(m_dir->filePath("csv_file")), "unit.csv", unitDescription()).isEmpty());
    m_prompt = std::make_unique<ScriptedPrompt>();
    m_loader = std::make_unique<Loadparameters>();
    // A fixed clock gives the same time in every run to anything that reads VxClock.
    VxClock::setSource([] { return QDateTime(QDate(2026, 5, 10), QTime(9, 0)); });
}

void TstFileLoader::cleanup()
{
    m_loader.reset();
    m_prompt.reset();
    // An empty source and base folder leave nothing behind for later tests.
    VxClock::setSource({});
    VxDataPaths::setBaseDir(QString());
}

bool TstFileLoader::load(const QByteArray &file, const QString &name)
{
    QFile f(path(name));
    // A short write counts as failure, so a partly written file is never loaded.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
        return false;
    f.close();
    // The second argument is the details dialog to fill; nullptr passes none.
    return m_loader->vxOscslotRetreiverecdata(f.fileName(), nullptr);
}

// Signals of the fixture: 0 Speed (analog), 1 Fault (trip, mask 1), 2 Status
// (digital word, mask 65535).
void TstFileLoader::signalKinds_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("digital");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<bool>("trip");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("text");

    // An analog signal has flag columns but no lanes. Out-of-range units or signals give false, no
    // lanes and empty text.
    QTest::newRow("analog") << 0 << 0 << false << true << false << 0 << "Speed";
    QTest::newRow("trip") << 0 << 1 << true << true << true << 1 << "Fault";
    QTest::newRow("word") << 0 << 2 << true << true << false << 16 << "Status";
    QTest::newRow("signal past the rows") << 0 << 3 << false << false << false << 0 << "";
    QTest::newRow("negative signal") << 0 << -1 << false << false << false << 0 << "";
    QTest::newRow("unit past the file") << 1 << 0 << false << false << false << 0 << "";
    QTest::newRow("negative unit") << -1 << 1 << false << false << false << 0 << "";
}

void TstFileLoader::signalKinds()
{
    QFETCH(int, unit);
    QFETCH(int, signal);
    // One sample with 16 lane letters, so the word signal has a letter for every bit.
    QVERIFY(load(oneUnit("10:00:00 AM,0;1;1;F:1;LLLLLLLLLLLLLLLH;\n")));
    QTEST(m_loader->IsDigitalSignal(unit, signal), "digital");
    QTEST(m_loader->HasFlagColumns(unit, signal), "flags");
    QTEST(m_loader->IsFlag6SetChecked(unit, signal), "trip");
    QTEST(m_loader->IsFlag6Set(unit, signal), "trip");
    // names starts with one entry. A size of 1 + lanes afterwards shows the lane names are
    // appended, not swapped in.
    QStringList names{"kept"};
    QTEST(m_loader->DigitalChannelNames(unit, signal, &names), "lanes");
    QFETCH(int, lanes);
    QCOMPARE(names.size(), 1 + lanes);
    if (lanes == 16)
        QCOMPARE(names.mid(1, 3), QStringList({"D0", "D1", "D2"}));
    QTEST(m_loader->RecordSignalText(unit, signal), "text");
}

void TstFileLoader::channelBits_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QVector<int>>("bits");

    // N, letters, a negative mask and zero select no bit.
    QTest::newRow("N") << "N" << QVector<int>();
    QTest::newRow("1 is D0") << "1" << QVector<int>{0};
    QTest::newRow("32768 is D15") << "32768" << QVector<int>{15};
    QTest::newRow("5 is D0 and D2") << "5" << QVector<int>{0, 2};
    // 255 sets bits 0 to 7, returned in ascending order.
    QTest::newRow("255") << "255" << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("letters") << "abc" << QVector<int>();
    QTest::newRow("negative") << "-1" << QVector<int>();
    QTest::newRow("zero") << "0" << QVector<int>();
    // 65537 is 65536 + 1. Bit 16 falls outside a 16-bit word, leaving only D0.
    QTest::newRow("bit 16 is cut as the sampling cuts it") << "65537" << QVector<int>{0};
}

void TstFileLoader::channelBits()
{
    QFETCH(QString, mask);
    QTEST(Loadparameters::ChannelBits(mask), "bits");
}

void TstFileLoader::nearestSampleMatchesTheScan()
{
    // Steps of 0 ms make equal keys; equal steps make exact ties at midpoints.
    QRandomGenerator random(38);
    const qint64 steps[] = {0, 0, 10, 20, 20, 250, 1000};
    QByteArray data;
    QVector<qint64> ms;
    qint64 t = 0;
    for (int i = 0; i < 400; ++i) {
        // The sizeof ratio is the element count, 7, so each step is one of the listed values.
        // Repeated values make 0 and 20 more likely.
        t += steps[random.bounded(int(sizeof steps / sizeof steps[0]))];
        ms << t;
        // Fields follow the header order: time, the unit column, the analog value (here the
        // index), the fault code and one lane letter.
        data += clockText(t) + ";1;" + QByteArray::number(i) + ";F:0;L;\n";
    }
    QVERIFY(load(oneUnit(data)));
    const LoadparametersCore &d = m_loader->data();
    QCOMPARE(d.sampleCount(0), 400);

    // Points before the first key and far past the last, both infinities, and, for each sample,
    // its key and points just either side. The midpoint to the next sample is where ties occur.
    QVector<double> xs{-5.0, 0.0, 1e9, -1e9, qInf(), -qInf()};
    for (int i = 0; i < ms.size(); ++i) {
        // Keys are in seconds: ms * 0.001.
        const double key = ms.at(i) * 0.001;
        xs << key << key + 0.0001 << key - 0.0001;
        if (i + 1 < ms.size())
            xs << (key + ms.at(i + 1) * 0.001) / 2.0;
    }
    for (int k = 0; k < 300; ++k)
        xs << random.generateDouble() * (t * 0.001 + 2.0) - 1.0;
    for (double x : xs) {
        double elapsed = -1.0;
        const int found = m_loader->NearestSampleIndex(0, x, &elapsed);
        const int expected = scanNearest(d, 0, x);
        if (found != expected)
            QFAIL(qPrintable(QString("x %1: search %2, scan %3").arg(x, 0, 'g', 17).arg(found).arg(expected)));
        // The elapsed output must belong to the scan's index, which also shows ties were settled
        // the same way.
        QCOMPARE(elapsed, d.recordElapsed(0, expected));
    }
    // Nothing to find: index 0 and elapsed untouched.
    double untouched = 7.0;
    QCOMPARE(m_loader->NearestSampleIndex(1, 3.0, &untouched), 0);
    QCOMPARE(untouched, 7.0);
    // A NaN key also gives index 0.
    QCOMPARE(m_loader->NearestSampleIndex(0, qQNaN(), &untouched), 0);
}

void TstFileLoader::valueQueries()
{
    // Four samples 0.5 s apart, with values 1.5, 2, 4 and 8 and fault codes 0, 2, 0 and 1. "1,5"
    // in the file reads as 1.5.
    QVERIFY(load(oneUnit("10:00:00 AM,0;1;1,5;F:0;L;\n10:00:00 AM,500;1;2;F:2;H;\n"
                         "10:00:01 AM,0;1;4;F:0;H;\n10:00:01 AM,500;1;8;F:1;L;\n")));
    const LoadparametersCore &d = m_loader->data();
    // An index past the end reads the last sample's time key, and a negative one the first.
    QCOMPARE(m_loader->SampleValue(10, 0), d.recordTimeKey(0, 3));
    QCOMPARE(m_loader->SampleValue(-3, 0), d.recordTimeKey(0, 0));
    QCOMPARE(m_loader->SampleValue(0, 1), 0.0);
    QCOMPARE(m_loader->SampleValueText(0, 0, 99), QString("8"));
    QCOMPARE(m_loader->SampleValueText(0, 7, 0), QString());
    QCOMPARE(m_loader->ValueAt(0, 0, 0.25), 1.5);   // a tie: the earlier sample
    // 0.75 also lies midway, between 0.5 and 1.0, so the earlier value 2 wins.
    QCOMPARE(m_loader->ValueAt(0, 0, 0.75), 2.0);
    // Past the last sample, the last value holds.
    QCOMPARE(m_loader->ValueAt(0, 0, 7.0), 8.0);
    QCOMPARE(m_loader->ValueAt(0, 1, 0.5), 0.0);    // a trip text is no number
    // Unit 2 does not exist, so the value is 0.0.
    QCOMPARE(m_loader->ValueAt(2, 0, 0.5), 0.0);

    QVector<double> keys{-1}, elapsed, values;
    m_loader->CurveData(0, 0, &keys, &elapsed, &values);
    // keys began with -1 and gained one entry per sample.
    QCOMPARE(keys.size(), 5);   // appended, not replaced
    QCOMPARE(elapsed, QVector<double>({0.0, 0.5, 1.0, 1.5}));
    QCOMPARE(values, QVector<double>({1.5, 2.0, 4.0, 8.0}));
    QVector<double> none1, none2, none3;
    // Unknown signal 9 and unknown unit 4 append nothing to any of the three vectors.
    m_loader->CurveData(0, 9, &none1, &none2, &none3);
    m_loader->CurveData(4, 0, &none1, &none2, &none3);
    QVERIFY(none1.isEmpty() && none2.isEmpty() && none3.isEmpty());
}

void TstFileLoader::digitalReadOutByBit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("text");

    // "----------LH---L": character 15 - bit.
    QTest::newRow("bit 4 high") << 2 << 4 << "H";
    QTest::newRow("bit 5 low") << 2 << 5 << "L";
    QTest::newRow("bit 0 low") << 2 << 0 << "L";
    QTest::newRow("bit 1 not sampled") << 2 << 1 << "-";
    QTest::newRow("bit 15") << 2 << 15 << "-";
    // Past the 16 characters, the bit reads L rather than -.
    QTest::newRow("bit past the text") << 2 << 16 << "L";
    // For a trip signal the bit is ignored, and the text is the message for the sample's fault
    // code.
    QTest::newRow("trip: the message") << 1 << 0 << "Under Volt";
    // "148,5" in the file reads back as 148.5.
    QTest::newRow("analog: the value") << 0 << 3 << "148.5";
}

void TstFileLoader::digitalReadOutByBit()
{
    QFETCH(int, signal);
    QFETCH(int, bit);
    QVERIFY(load(oneUnit("10:00:00 AM,0;1;148,5;F:2;----------LH---L;\n")));
    QTEST(m_loader->DigitalValueText(0, signal, 0.0, bit), "text");
    // Unit 3 does not exist, so the text is empty.
    QCOMPARE(m_loader->DigitalValueText(3, signal, 0.0, bit), QString());
}

void TstFileLoader::lanesKeepTheirChanges()
{
    // Bit 0 toggles every 100 samples, bit 1 never changes, bit 2 once.
    QByteArray data;
    QVector<QString> texts;
    for (int i = 0; i < 1000; ++i) {
        // Character 15 is bit 0, 14 is bit 1 and 13 is bit 2.
        QString text(16, QLatin1Char('L'));
        // (i / 100) % 2 flips every 100 samples, L for 0 to 99 and H for 100 to 199, giving nine
        // changes. Bit 2 switching at sample 640 makes the tenth.
        if ((i / 100) % 2)
            text[15] = QLatin1Char('H');
        text[14] = QLatin1Char('H');
        if (i >= 640)
            text[13] = QLatin1Char('H');
        texts << text;
        data += clockText(i * 10) + ";1;0;F:0;" + text.toUtf8() + ";\n";
    }
    QVERIFY(load(oneUnit(data)));
    const Loadparameters::Lanes lanes = m_loader->DigitalLanes(0, 2);
    QCOMPARE(lanes.bits.size(), 16);
    QCOMPARE(lanes.elapsed.size(), lanes.high.size());
    QCOMPARE(lanes.keys.size(), lanes.high.size());
    // First and last, and both sides of each of the 10 changes.
    QCOMPARE(lanes.elapsed.size(), 2 + 2 * 10);
    // Every sample reads, in the kept points, the level of the last point
    // at or before it: the step drawing of all samples.
    const LoadparametersCore &d = m_loader->data();
    int k = 0;
    for (int i = 0; i < 1000; ++i) {
        const double e = d.recordElapsed(0, i);
        // k moves to the last kept point at or before the sample's elapsed time. This needs
        // lanes.elapsed to be ascending.
        while (k + 1 < lanes.elapsed.size() && lanes.elapsed.at(k + 1) <= e)
            ++k;
        for (int b = 0; b < 3; ++b) {
            const bool high = texts.at(i).at(15 - b) == QLatin1Char('H');
            // Each kept point's high value holds one bit per lane, in the same bit order as the
            // letters.
            if (bool(lanes.high.at(k) & (1u << b)) != high)
                QFAIL(qPrintable(QString("sample %1 bit %2").arg(i).arg(b)));
        }
    }
    QVERIFY(m_loader->DigitalLanes(0, 0).elapsed.isEmpty());   // analog: no lanes
}

void TstFileLoader::tripLanesFollowCodesInEveryLanguage()
{
    QVERIFY(load(oneUnit("10:00:00 AM,0;1;0;F:0;L;\n10:00:00 AM,100;1;0;F:2;L;\n"
                         "10:00:00 AM,200;1;0;F:0;L;\n10:00:00 AM,300;1;0;F:-3;L;\n")));
    const auto levels = [&] {
        const Loadparameters::Lanes lanes = m_loader->DigitalLanes(0, 1);
        QString text;
        // A trip lane uses only bit 0.
        for (quint32 h : lanes.high)
            text += h & 1u ? 'H' : 'L';
        return text;
    };
    QCOMPARE(levels(), QString("LHLL"));   // codes 0, 2, 0 and a negative code
    // The language changes several times and ends back at 0. The lanes follow the codes, not the
    // message texts, so they must stay LHLL.
    for (int language : {1, 3, 0}) {
        m_loader->onLangTranslation(language);
        QCOMPARE(levels(), QString("LHLL"));
    }
}

void TstFileLoader::retranslation()
{
    QVERIFY(load(oneUnit("10:00:00 AM,0;1;0;F:0;L;\n")));
    // Each retranslation of a loaded file is expected to be announced once through
    // langTranslationDoneOnFile.
    QSignalSpy done(m_loader.get(), &Loadparameters::langTranslationDoneOnFile);
    m_loader->onLangTranslation(3);   // Deutsch
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_loader->RecordSignalText(0, 0), QString("Speed DE"));
    QCOMPARE(m_loader->RecordSignalText(0, 2), QString("Status DE"));
    m_loader->onLangTranslation(1);   // no line of that language: the first line
    QCOMPARE(m_loader->RecordSignalText(0, 0), QString("Speed"));
    QCOMPARE(done.count(), 2);

    // Clearing unloads the file, so the next translation has nothing to act on.
    m_loader->vxOscClearData();
    m_loader->onLangTranslation(3);
    QCOMPARE(done.count(), 2);   // nothing loaded, nothing said
}

void TstFileLoader::details()
{
    // Three connection lines, the header, two samples 5 s apart, and a two-line comment after the
    // marker.
    const QByteArray file = "5/21/2018\n1;S22;S22 110;2.05;unit.csv;\n2;S23;S23 7;3.1;unit.csv;\n"
                            "3;S24;S24 9;4.0;unit.csv;\nTime ;Unit 1;Speed;Fault;Status;\n"
                            "10:00:00 AM,0;1;1;F:0;L;\n10:00:05 AM,0;1;1;F:0;L;\n[COMMENT]\nfirst\nsecond";
    SaveData dialog;
    QFile f(path("three.rec"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();
    // FillFileDetails fills the dialog passed here.
    QVERIFY(m_loader->vxOscslotRetreiverecdata(f.fileName(), &dialog));
    m_loader->FillFileDetails();
    QCOMPARE(dialog.pathEdit->text(), f.fileName());
    QCOMPARE(dialog.dateEdit->text(), QString("5/21/2018"));
    // Start and stop are the first and last sample times exactly as written.
    QCOMPARE(dialog.startEdit->text(), QString("10:00:00 AM,0"));
    QCOMPARE(dialog.stopEdit->text(), QString("10:00:05 AM,0"));
    QCOMPARE(dialog.commentEdit->toPlainText(), QString("first\nsecond"));
    QCOMPARE(dialog.connectionsModel->rowCount(), 3);
    const auto text = [&](int row, int column) {
        // Connection cells are label widgets set on the view, not model data, so they are read
        // through indexWidget.
        auto *label = qobject_cast<QLabel *>(dialog.connectionsView->indexWidget(dialog.connectionsModel->index(row, column)));
        return label ? label->text() : QString();
    };
    // Row 1 is the second connection line. Column 0 shows its third field, column 1 the fourth,
    // and column 2 the file name.
    QCOMPARE(text(1, 0), QString("S23 7"));
    QCOMPARE(text(2, 1), QString("4.0"));
    QCOMPARE(text(0, 2), QString("unit.csv"));
}

void TstFileLoader::commentRewrite_data()
{
    QTest::addColumn<QByteArray>("tail");      // what follows the data lines
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QByteArray>("kept");      // bytes after the data lines that stay

    const QString text = QString::fromUtf8("Prüfung ½ Ω\nzweite Zeile – ok\n日本");
    QTest::newRow("multi-line non-ASCII") << QByteArray("[COMMENT]\nold one\nold two") << text
                                          << QByteArray("[COMMENT]\n");
    // Without a marker, the rewrite adds one followed by a newline.
    QTest::newRow("no marker") << QByteArray() << text << QByteArray("[COMMENT]\n");
    QTest::newRow("marker as last line without its end")
        << QByteArray("[COMMENT]") << QString("new") << QByteArray("[COMMENT]\n");
    QTest::newRow("empty comment") << QByteArray("[COMMENT]\nold") << QString() << QByteArray("[COMMENT]\n");
    // A CRLF file keeps CRLF after the marker.
    QTest::newRow("CRLF file") << QByteArray("[COMMENT]\r\nold") << QString("new") << QByteArray("[COMMENT]\r\n");
}

void TstFileLoader::commentRewrite()
{
    QFETCH(QByteArray, tail);
    QFETCH(QString, comment);
    QFETCH(QByteArray, kept);
    // An older file: Windows-1252 unit name before the marker.
    const QByteArray head = "5/21/2018\n1;S22;S22 Kr\xe4" "fte;2.05;unit.csv;\nTime ;Unit 1;Speed;Fault;Status;\n"
                            "10:00:00 AM,0;1;1;F:0;L;\n";
    QVERIFY(load(head + tail));
    QVERIFY(m_loader->vxOscSaveComment(comment));
    QCOMPARE(m_loader->comment(), comment);
    QFile f(path("rec.rec"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Everything before the marker is kept byte for byte, single-byte letter included. Only the
    // text after the marker is replaced, written as UTF-8 with no trailing newline.
    QCOMPARE(f.readAll(), head + kept + comment.toUtf8());
    f.close();
    // Read back, the comment is the one written; twice gives the same file.
    QVERIFY(m_loader->vxOscslotRetreiverecdata(f.fileName(), nullptr));
    QCOMPARE(m_loader->comment(), comment);
    QVERIFY(m_loader->vxOscSaveComment(comment));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), head + kept + comment.toUtf8());
    // A save that succeeds shows no prompt.
    QVERIFY(m_prompt->calls().isEmpty());
}

void TstFileLoader::commentRewriteRefused()
{
    const QByteArray file = oneUnit("10:00:00 AM,0;1;1;F:0;L;\n[COMMENT]\nold");
    QVERIFY(load(file));
    // The file gives way to a folder (permissions stop nothing for root).
    QVERIFY(QFile::remove(path("rec.rec")));
    QVERIFY(QDir(m_dir->path()).mkdir("rec.rec"));
    // The save fails, the loaded comment stays "old", and exactly one Error prompt names the file.
    QVERIFY(!m_loader->vxOscSaveComment("new"));
    QCOMPARE(m_loader->comment(), QString("old"));
    QCOMPARE(m_prompt->calls().size(), 1);
    QCOMPARE(m_prompt->calls().first().title, QString("Error"));
    QVERIFY(m_prompt->calls().first().text.contains("rec.rec"));
    // The folder is still there, so a failed save removes nothing in its place.
    QVERIFY(QFileInfo(path("rec.rec")).isDir());

    // Nothing loaded: told, nothing written.
    m_prompt->clear();
    // A loader with nothing loaded refuses the save and prompts once.
    Loadparameters empty;
    QVERIFY(!empty.vxOscSaveComment("x"));
    QCOMPARE(m_prompt->calls().size(), 1);
}

void TstFileLoader::commentRewriteKilledMidway()
{
#ifndef FILE_COMMENT_HELPER
    // Without a helper path from the build, this case is skipped.
    QSKIP("helper not built");
#else
    // A big comment keeps the helper writing long enough to be killed.
    QByteArray data;
    for (int i = 0; i < 2000; ++i)
        data += clockText(i * 10) + ";1;" + QByteArray::number(i) + ";F:0;L;\n";
    const QByteArray old = oneUnit(data) + "[COMMENT]\nold";
    // Kills after 0, 5, 20 and 60 ms, so the writes are cut at different points of the helper's
    // loop.
    for (int delay : {0, 5, 20, 60}) {
        QFile f(path("kill.rec"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(old) == old.size());
        f.close();
        QProcess helper;
        helper.start(FILE_COMMENT_HELPER, {m_dir->path(), f.fileName()});
        QVERIFY(helper.waitForStarted());
        QTest::qWait(delay);
        helper.kill();
        helper.waitForFinished();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        f.close();
        // The helper's comment is 8 << 20 'x' characters followed by END.
        const QByteArray rewritten = oneUnit(data) + "[COMMENT]\n" + QByteArray(8 << 20, 'x') + "END";
        // The file must hold exactly the old contents or exactly the new ones, never a mix or a
        // cut-off file.
        const bool whole = now == old || now == rewritten;
        if (!whole)
            QFAIL(qPrintable(QString("after %1 ms: %2 bytes, neither old nor new").arg(delay).arg(now.size())));
    }
#endif
}

QTEST_MAIN(TstFileLoader)
#include "tst_fileloader.moc"
