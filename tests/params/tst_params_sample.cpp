// The bundled sample drive data: both description files, the sample
// parameter file, and reads and writes against the drive simulator.
#include "ParamsModbusUtil.h"
#include "ParamsTestUtil.h"
#include "ScriptedPrompt.h"
#include "SimulatorRunner.h"
#include "ValueFetch.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <modbus.h>

#include <vector>

using namespace ParamsTest;

namespace {

// Paths are relative to VELKOR_DATA_DIR, the bundled data directory given at build time.
QString sample(const QString &name)
{
    return QStringLiteral(VELKOR_DATA_DIR "/") + name;
}

// The parameter rows of a description file as a plain reading of the file
// sees them: each generic line that has an English line makes one row.
struct FileRow
{
    // The ';'-separated fields of the generic line: index 0 is the register, 1 the code and 2 the
    // level.
    QStringList generic;
    // The fields of the *English line that follows it: index 1 is the name, and choice texts start
    // at index 2.
    QStringList english;
};

// Reads only between "[PARAMETER SETS]" and "[PARAMETER SETS]END", decoding as UTF-8 when the path
// contains "UTF8" and as Windows-1252 otherwise. Lines starting with '*' or '/' other than
// *English are passed over. A generic line with no English line after it is replaced by the next
// one, and each *English line pairs with the latest generic line, so rows come out in file order.
QList<FileRow> fileRows(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&file);
    in.setCodec(path.contains("UTF8") ? "UTF-8" : "Windows-1252");
    QList<FileRow> rows;
    QStringList pending;
    bool inSection = false;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(';');
        if (fields.first() == "[PARAMETER SETS]") {
            inSection = true;
            continue;
        }
        if (fields.first() == "[PARAMETER SETS]END")
            break;
        if (!inSection)
            continue;
        if (fields.first() == "*English" && !pending.isEmpty())
            rows << FileRow{pending, fields};
        else if (!fields.first().startsWith('*') && !fields.first().startsWith('/'))
            pending = fields;
    }
    return rows;
}

// A field starting with 'C' holds, after the letter, the register XOR-ed with 0x3C5A, so XOR-ing
// again gives it back. Any other field is the register itself.
int registerOf(const QString &field)
{
    return field.startsWith('C') ? (field.mid(1).toInt() ^ 0x3C5A) : field.toInt();
}

// Returns the first item in pre-order whose code (column 0) matches, or nullptr.
TreeItem *byCode(const TreeModel &model, const QString &code)
{
    for (TreeItem *item : preOrder(model.root())) {
        if (item->data(0).toString() == code)
            return item;
    }
    return nullptr;
}

// Returns raw bytes, left undecoded so the caller picks the encoding.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TstParamsSample : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void descriptionFileTree_data();
    void descriptionFileTree();
    void languageSwitchOfBundledFile();
    void sampleParameterFile();
    void readAndWriteTheSimulatedDrive();

private:
    QTemporaryDir m_dir;
};

// Runs before each test function: the temporary directory must exist, and VxDataPaths is pointed
// at the bundled data.
void TstParamsSample::init()
{
    QVERIFY(m_dir.isValid());
    VxDataPaths::setBaseDir(QStringLiteral(VELKOR_DATA_DIR));
}

// One file per encoding, so both codec branches of fileRows() are used.
void TstParamsSample::descriptionFileTree_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("VKC, Windows-1252") << "csv_file/VKCV4.01.csv";
    QTest::newRow("VKP, UTF-8") << "csv_file/VKPV4.02_UTF8.csv";
}

void TstParamsSample::descriptionFileTree()
{
    QFETCH(QString, file);
    const QString path = sample(file);
    auto model = load(path, 0, true, "9,5", "4000");
    // The tester checks the model's structural rules on every change for the rest of the test and
    // reports failures through QtTest.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model->IsCsvValid());

    const QList<FileRow> rows = fileRows(path);
    const QList<TreeItem *> items = preOrder(model->root());
    // The bundled files give 356 items, one per parameter row and in the same pre-order, so row i
    // is compared with item i.
    QCOMPARE(items.size(), 356);
    QCOMPARE(items.size(), rows.size());
    QMap<QString, int> perLevelFile;
    QMap<QString, int> perLevelTree;
    for (int i = 0; i < rows.size(); ++i) {
        const FileRow &row = rows.at(i);
        TreeItem *item = items.at(i);
        QCOMPARE(item->data(0).toString(), row.generic.value(1));
        QCOMPARE(item->data(1).toString(), row.english.value(1));
        QCOMPARE(item->data(2).toString(), row.generic.value(13));
        QCOMPARE(item->ModbusAddress(), registerOf(row.generic.value(0)));
        ++perLevelFile[row.generic.value(2)];
        // Depth is counted by walking parents up to the root, and depth 0 is file level 1. The
        // per-level counts of tree and file must agree as whole maps.
        int depth = 0;
        for (TreeItem *p = item->parent(); p != model->root(); p = p->parent())
            ++depth;
        ++perLevelTree[QString::number(depth + 1)];

        // Ranges stay as written, except the ones the loader derives.
        if (item->kind() == ItemKindNumberChoiceDown)
            QCOMPARE(item->field(6), QString("-2"));
        else
            QCOMPARE(item->field(6), row.generic.value(6));
        if (row.generic.value(26).isEmpty())
            QCOMPARE(item->field(7), row.generic.value(7));

        // Choice lists show the English text of their default.
        if (item->kind() == ItemKindChoice) {
            // English fields 0 and 1 are the marker and the name, so default index d in field 8
            // names english[d + 2]; d = 1 gives english[3]. Column 7 is checked against field 11
            // the same way unless field 25 is "Y".
            const QString defaultText = row.english.value(row.generic.value(8).toInt() + 2);
            QCOMPARE(item->data(3).toString(), defaultText);
            if (row.generic.value(25) != "Y")
                QCOMPARE(item->data(7).toString(), row.english.value(row.generic.value(11).toInt() + 2));
        }
    }
    QCOMPARE(perLevelTree, perLevelFile);

    struct Kind {
        const char *code;
        int kind;
    };
    // Spot checks of item kinds by code.
    for (const Kind &k : {Kind{"1", ItemKindMenu}, Kind{"14", ItemKindValue}, Kind{"151", ItemKindTime},
                          Kind{"152", ItemKindDate}, Kind{"394", ItemKindTimeTenths}, Kind{"342", ItemKindNumberChoiceUp},
                          Kind{"412", ItemKindNumberChoiceDown}, Kind{"322", ItemKindChoice}, Kind{"81", ItemKindMenu},
                          Kind{"911", ItemKindMenu}}) {
        TreeItem *item = byCode(*model, k.code);
        QVERIFY2(item, k.code);
        QCOMPARE(item->kind(), k.kind);
    }
    // The first 59 dependent items must all be found; a failure names the missing code.
    for (int n = 0; n < 59; ++n)
        QVERIFY2(model->DepPrmItemList.at(n), qPrintable(TreeModel::dependentMenuCodes().at(n)));
    QVERIFY(model->IsUnitNameItem(model->indexOfItem(byCode(*model, "14"), 4)));
    QCOMPARE(model->PebbNrAddress(), 31413);
    QCOMPARE(byCode(*model, "224")->field(7), QString("14.25"));
    // Column 4 of 224 shows the "9,5" given to load().
    QCOMPARE(byCode(*model, "224")->data(4), QVariant("9,5"));
    QCOMPARE(byCode(*model, "223")->field(7), QString("6000"));
    QCOMPARE(model->GenPolesFreqItem(), byCode(*model, "222"));
    QCOMPARE(model->PolesItem(), byCode(*model, "226"));
    // The non-ASCII name must come out right for both encodings.
    QCOMPARE(byCode(*model, "81")->languageLine().value(1), QString::fromUtf8("Motor I²t"));
}

// Builds trees for language index 0 and 1 from the same file. Each item's name and column 4 are
// kept as "name|value" for comparing later.
void TstParamsSample::languageSwitchOfBundledFile()
{
    const QString path = sample("csv_file/VKCV4.01.csv");
    auto model = load(path, 0, true, "9,5", "4000");
    auto swedish = load(path, 1, true, "9,5", "4000");
    QStringList english;
    for (TreeItem *item : preOrder(model->root()))
        english << item->data(1).toString() + "|" + item->data(4).toString();

    // Switched in place, the tree shows what a tree loaded in that language shows.
    model->changelang(path, 1);
    const QList<TreeItem *> switched = preOrder(model->root());
    const QList<TreeItem *> loaded = preOrder(swedish->root());
    QCOMPARE(switched.size(), loaded.size());
    int differing = 0;
    for (int i = 0; i < switched.size(); ++i) {
        const int kind = switched.at(i)->kind();
        if (kind == ItemKindNumberChoiceDown || kind == ItemKindTimeTenths || kind == ItemKindDate
            || switched.at(i)->field(21) == "Y")
            continue;
        QCOMPARE(switched.at(i)->data(1), loaded.at(i)->data(1));
        QCOMPARE(switched.at(i)->data(4), loaded.at(i)->data(4));
        differing += english.at(i) != switched.at(i)->data(1).toString() + "|" + switched.at(i)->data(4).toString();
    }
    QVERIFY(differing > 200);

    // Switching back must restore the strings of every row without "Y" in field 21; switched still
    // points at the items of this same model.
    model->changelang(path, 0);
    QStringList back;
    for (TreeItem *item : preOrder(model->root()))
        back << item->data(1).toString() + "|" + item->data(4).toString();
    for (int i = 0; i < back.size(); ++i) {
        if (switched.at(i)->field(21) != "Y")
            QCOMPARE(back.at(i), english.at(i));
    }
}

// The scripted prompt records any question ParameterOpen() asks, and the sample file must open
// without one.
void TstParamsSample::sampleParameterFile()
{
    const QString datFile = sample("ParameterFiles/VKC-0095_Pump3.dat");
    auto model = load(sample("csv_file/VKCV4.01.csv"), 0, true, "9,5", "4000");
    ScriptedPrompt prompt;
    QVERIFY(model->ParameterOpen(datFile));
    QCOMPARE(prompt.calls().size(), 0);
    const CustomerInfoRecord customer = model->DatCustomerInfo();
    QCOMPARE(customer.companyName, QString::fromUtf8("Sjöbacka Vattenverk AB"));
    QCOMPARE(customer.contact, QString::fromUtf8("Karin Öberg"));
    QCOMPARE(customer.serialNo, QString("VKC0095-000123"));
    // Columns 4 to 7 are sets A to D, and at least one of them must be marked changed somewhere.
    int changed = 0;
    for (TreeItem *item : preOrder(model->root())) {
        for (int c = 4; c <= 7; ++c)
            changed += item->isColumnChanged(c);
    }
    QVERIFY(changed > 0);

    // Written again, the rows are those of the sample file.
    QString rows;
    // The output of WriteDatRows() must equal the sample file line for line, from its "[PARAMETER
    // SETS]" line to the end. Equal sizes are checked first so the loop stays in range.
    QTextStream out(&rows);
    model->WriteDatRows(out);
    out.flush();
    const QString original = QString::fromUtf8(readAll(datFile));
    const QStringList written = rows.split('\n');
    const QStringList expected = original.mid(original.indexOf("[PARAMETER SETS]")).split('\n');
    QCOMPARE(written.size(), expected.size());
    for (int i = 0; i < written.size(); ++i)
        QCOMPARE(written.at(i), expected.at(i));
}

void TstParamsSample::readAndWriteTheSimulatedDrive()
{
    const QString csv = sample("csv_file/VKCV4.01.csv");
    SimulatorRunner sim;
    // The simulator runs one unit, on TCP only, with the given data directory and CSV; errorText()
    // explains a failed start.
    QVERIFY2(sim.start({"--data", VELKOR_DATA_DIR, "--csv", csv, "--units", "1", "--size", "3", "--no-rtu",
                        "--frozen"},
                       30),
             qPrintable(sim.errorText()));
    modbus_t *client = modbus_new_tcp(sim.unit(1).tcpHost.toLatin1().constData(), sim.unit(1).tcpPort);
    QVERIFY(client);
    modbus_set_response_timeout(client, 2, 0);
    QCOMPARE(modbus_connect(client), 0);
    modbus_set_slave(client, 1);
    // The guard closes and frees the client on every exit, failed checks included.
    auto cleanup = qScopeGuard([client] {
        modbus_close(client);
        modbus_free(client);
    });

    // Load from Drive into a model of a connected unit.
    auto drive = load(csv, 0, false, "9,5", "4000");
    ReadBlockLists blocks;
    drive->ReadRequestList(blocks);
    for (const BlockRead &r : blockReads(blocks)) {
        ModbusRequestList request;
        if (!r.first->ModbusReadRequest(request, 4 + r.set))
            continue;
        const QByteArray data =
            readRegisters(client, request.at(1).toInt(), request.at(0).toInt() + 1000 * r.set, r.count);
        QVERIFY2(!data.isEmpty(), qPrintable(r.first->data(0).toString()));
        drive->StoreReadValues(r.anchor, r.child, reinterpret_cast<const uchar *>(data.constData()), data.size(),
                               4 + r.set, false);
    }

    // A drive that holds its defaults shows what the description file says.
    auto defaults = load(csv, 0, true, "9,5", "4000");
    const QList<TreeItem *> read_ = preOrder(drive->root());
    const QList<TreeItem *> file_ = preOrder(defaults->root());
    int compared = 0;
    for (int i = 0; i < read_.size(); ++i) {
        TreeItem *item = read_.at(i);
        if (item->field(4) == "0" || item->field(4).isEmpty() || item->kind() == ItemKindMenu)
            continue;   // read-only values are live, menu rows hold no defaults
        if (item->field(18).contains("String"))
            continue;   // a name's default is one character, the drive holds all of them
        if (item->kind() == ItemKindTime || item->kind() == ItemKindTimeTenths || item->kind() == ItemKindDate)
            continue;   // defaults of times and dates are written as the file has them
        // "Y" in field 25 means one value for all sets, so only set A is compared.
        const int sets = item->field(25) == "Y" ? 1 : 4;
        for (int s = 0; s < sets; ++s) {
            QVERIFY2(item->data(4 + s).toString() == file_.at(i)->data(4 + s).toString(),
                     qPrintable(QString("%1 set %2: read %3, file %4")
                                    .arg(item->data(0).toString())
                                    .arg(s)
                                    .arg(item->data(4 + s).toString(), file_.at(i)->data(4 + s).toString())));
            ++compared;
        }
    }
    QVERIFY(compared > 300);

    // Edit a few values, write the pending ones, and find exactly those
    // registers changed on the drive.
    auto holding = [&] {
        QByteArray all;
        for (int base : {40001, 41001, 42001, 43001, 45001})
            for (int start = base; start < base + 200; start += 100)
                all += readRegisters(client, 4, start, 100);
        return all;
    };
    const QByteArray before = holding();
    QCOMPARE(before.size(), 2 * 1000);
    auto edit = [&](const QString &code, int column, const QString &value) {
        const QModelIndex index = drive->indexOfItem(byCode(*drive, code), column);
        QVERIFY2(drive->setData(index, value), qPrintable(code));
        QVERIFY(drive->setData(index, PendingWriteColour, Qt::ForegroundRole));
    };
    // Column 5 is set B, so item 341 is expected to change at its register + 1000. Name 14 goes to
    // set A.
    edit("341", 5, "300");
    edit("14", 4, "PUMP-7");
    DriveWriteLists writes;
    drive->ChangedParameterList(writes, true);
    QVERIFY(writes.size() >= 5);
    for (int i = 0; i < writes.size(); ++i) {
        const int number = writes.registers.at(i);
        const QStringList parts = writes.values.at(i).toString().split(':');
        std::vector<uint16_t> words;
        for (const QString &part : parts)
            words.push_back(part.toUShort());
        if (writes.counts.at(i) < 2)
            QCOMPARE(modbus_write_register(client, number - 40001, words.front()), 1);
        else
            QCOMPARE(modbus_write_registers(client, number - 40001, int(words.size()), words.data()),
                     int(words.size()));
    }
    const QByteArray after = holding();
    QSet<int> changed;
    const int bases[] = {40001, 41001, 42001, 43001, 45001};
    for (int w = 0; w < before.size() / 2; ++w) {
        if (before.mid(2 * w, 2) != after.mid(2 * w, 2))
            changed.insert(bases[w / 200] + w % 200);
    }
    QSet<int> expected{byCode(*drive, "341")->ModbusAddress() + 1000};
    const int name = byCode(*drive, "14")->ModbusAddress();
    // Column 8 holds the name as 12 words joined by ':'.
    const QStringList nameParts = byCode(*drive, "14")->data(8).toString().split(':');
    QCOMPARE(nameParts.size(), 12);
    for (int k = 0; k < 12; ++k) {
        // The 45001 range starts at word 800 of the snapshot, so register name + k sits at word
        // name - 45001 + 800 + k; 45003 + 2 is word 804. Only characters that differ after the
        // write are expected.
        if (before.mid(2 * (name - 45001 + 800 + k), 2) != after.mid(2 * (name - 45001 + 800 + k), 2))
            expected.insert(name + k);
    }
    // More than six means at least six name registers changed, besides 341.
    QVERIFY(expected.size() > 6);
    QCOMPARE(changed, expected);
}

QTEST_MAIN(TstParamsSample)
#include "tst_params_sample.moc"
