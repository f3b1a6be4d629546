/*
 * Builds small description files from generated rows, loads them into a TreeModel, and checks the
 * Modbus read blocks, write lists and per-item requests the model derives. It also checks how read
 * replies are stored back into the items. row(), menuRow() and valueRow() each produce one generic
 * line plus its English line. loadRows() wraps them in the file head and tail inside a temporary
 * directory that is kept alive with the model. readEntries() and writes() flatten the model's
 * parallel lists into tuples, so a whole plan compares with one QCOMPARE.
 */
#include "ParamsTestUtil.h"
#include "ScriptedPrompt.h"
#include "ValueFetch.h"

#include <QColor>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

using namespace ParamsTest;

namespace {

// Appends the English line the loader needs after each generic line.
QString row(const QMap<int, QString> &fields, const QString &text)
{
    return generic(fields) + "\n*English;" + text + "\n";
}

// A menu row: "M" in field 3, write class 0, the read block in field 5 and an optional register in
// field 0.
QString menuRow(const QString &code, int level, const QString &block = "x", const QString &reg = QString())
{
    return row({{0, reg}, {1, code}, {2, QString::number(level)}, {3, "M"}, {4, "0"}, {5, block}}, "Menu " + code);
}

// A plain "E" value with its register, write class, read block and register count.
QString valueRow(const QString &code, int level, int reg, const QString &block = "x", const QString &writeClass = "1",
                 const QString &count = QString(), const QString &oneValue = "N")
{
    // Fields 8 to 11 give sets A to D the values 1 to 4, field 24 the register count, and field 25
    // "Y" for one value for all sets.
    return row({{0, QString::number(reg)},
                {1, code},
                {2, QString::number(level)},
                {3, "0"},
                {4, writeClass},
                {5, block},
                {8, "1"},
                {9, "2"},
                {10, "3"},
                {11, "4"},
                {24, count},
                {25, oneValue}},
               "Value " + code);
}

// Keeps the temporary directory as long as the model; dir is declared first, so it is destroyed
// after the model.
struct Loaded
{
    QTemporaryDir dir;
    std::unique_ptr<TreeModel> model;
    // Returns the first item in pre-order with the code, or nullptr.
    TreeItem *item(const QString &code) const
    {
        for (TreeItem *i : preOrder(model->root())) {
            if (i->data(0).toString() == code)
                return i;
        }
        return nullptr;
    }
};

// fileMode is passed to load() unchanged, and the file is always named D.csv.
std::unique_ptr<Loaded> loadRows(const QString &rows, bool fileMode = true)
{
    auto loaded = std::make_unique<Loaded>();
    const QString path = writeFile(loaded->dir, "D.csv", fileHead() + rows + fileTail());
    loaded->model = load(path, 0, fileMode);
    return loaded;
}

using Entry = std::tuple<QString, int, int>;   // anchor code, child index, register count

QList<Entry> readEntries(const TreeModel &model)
{
    ReadBlockLists lists;
    model.ReadRequestList(lists);
    QList<Entry> entries;
    // The root anchor shows as "root", and any other anchor by its code.
    for (int i = 0; i < lists.size(); ++i)
        entries << Entry(lists.anchors.at(i) == model.root() ? QString("root")
                                                              : lists.anchors.at(i)->data(0).toString(),
                         lists.childIndexes.at(i), lists.registerCounts.at(i));
    return entries;
}

using Write = std::tuple<int, QString, int>;   // register, values, count

QList<Write> writes(const TreeModel &model, bool onlyChanged = false)
{
    DriveWriteLists lists;
    model.ChangedParameterList(lists, onlyChanged);
    QList<Write> result;
    for (int i = 0; i < lists.size(); ++i)
        result << Write(lists.registers.at(i), lists.values.at(i).toString(), lists.counts.at(i));
    return result;
}

} // namespace

// Needed so the tuples can serve as QTest data columns.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Write)

class TstRequests : public QObject
{
    Q_OBJECT
private slots:
    void parameterRequests_data();
    void parameterRequests();
    void readBlocks_data();
    void readBlocks();
    void readBlocksOfFixture();
    void writeBlocks_data();
    void writeBlocks();
    void writeBlocksOfFixture();
    void onlyPendingValuesAreWritten();
    void editableParameters();
    void storeBlockRead();
    void storeAnchorAndChildren();
    void storeLongValue();
    void storeFailedRead();
    void storeWithoutData();
    void storeShortReply();
    void poleRead();
    void status39N();
};

// A write request holds the register with its set offset, the table, 1 for an empty count or a
// count of one and 3 for more, then the count. A read request holds only the register without
// offset and the table. Tables: 1 coil, 2 discrete input, 3 input register, 4 holding. Only
// holding registers move by 1000 per column past 4, so column 6 turns 40001 into 42001.
void TstRequests::parameterRequests_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("column");
    QTest::addColumn<ModbusRequestList>("write");
    QTest::addColumn<ModbusRequestList>("read");
    QTest::newRow("holding set C") << "40001" << "1" << 6 << ModbusRequestList{42001, 4, 1, 1}
                                   << ModbusRequestList{40001, 4};
    QTest::newRow("holding empty count") << "40001" << "" << 6 << ModbusRequestList{42001, 4, 1, 0}
                                         << ModbusRequestList{40001, 4};
    QTest::newRow("holding set A") << "49999" << "12" << 4 << ModbusRequestList{49999, 4, 3, 12}
                                   << ModbusRequestList{49999, 4};
    QTest::newRow("holding set D") << "40010" << "2" << 7 << ModbusRequestList{43010, 4, 3, 2}
                                   << ModbusRequestList{40010, 4};
    QTest::newRow("discrete input no offset") << "10005" << "1" << 7 << ModbusRequestList{10005, 2, 1, 1}
                                              << ModbusRequestList{10005, 2};
    QTest::newRow("coil") << "1" << "" << 5 << ModbusRequestList{1, 1, 1, 0} << ModbusRequestList{1, 1};
    QTest::newRow("input register") << "39999" << "6" << 5 << ModbusRequestList{39999, 3, 3, 6}
                                    << ModbusRequestList{39999, 3};
    // The C form writes the register XOR-ed with CsvRegisterMask as five digits after the letter.
    QTest::newRow("C form") << QString("C%1").arg(40031 ^ CsvRegisterMask, 5, 10, QChar('0')) << "1" << 5
                            << ModbusRequestList{41031, 4, 1, 1} << ModbusRequestList{40031, 4};
    // Counts a damaged file may give: no request at all.
    QTest::newRow("register count beyond one read") << "40001" << "126" << 4 << ModbusRequestList()
                                                    << ModbusRequestList();
    QTest::newRow("register count at the integer limit") << "40001" << "-2147483648" << 5 << ModbusRequestList()
                                                         << ModbusRequestList();
    // Addresses that fall in no table, the empty one included.
    for (const char *none : {"0", "10000", "20000", "30000", "40000", "50001", ""})
        QTest::newRow(qPrintable(QString("no table %1").arg(none)))
            << QString(none) << "1" << 4 << ModbusRequestList() << ModbusRequestList();
}

void TstRequests::parameterRequests()
{
    QFETCH(QString, address);
    QFETCH(QString, count);
    QFETCH(int, column);
    QFETCH(ModbusRequestList, write);
    QFETCH(ModbusRequestList, read);
    QVector<QString> line(27);
    line[0] = address;
    line[24] = count;
    // Only field 0 (register) and field 24 (count) are set; the twelve data columns stay empty.
    TreeItem item(line, {}, QVector<QVariant>(12), ItemKindValue);
    // Seeded with 99, the comparison shows that the call replaces the list, and leaves it empty
    // when it returns false.
    ModbusRequestList request{99};
    QCOMPARE(item.ModbusWriteRequest(request, column), !write.isEmpty());
    QCOMPARE(request, write);
    request = {99};
    QCOMPARE(item.ModbusReadRequest(request, column), !read.isEmpty());
    QCOMPARE(request, read);
}

void TstRequests::readBlocks_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<Entry>>("entries");
    // Field 5 of a block's first item gives how many registers to read from it. Entry is anchor,
    // child index and count.
    QTest::newRow("block inside one menu")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "2") + valueRow("12", 2, 40002) + valueRow("13", 2, 40003)
        << QList<Entry>{Entry("1", 0, 2)};
    // A block of 5 stops at the end of menu 1 after 3 registers and carries on in menu 2 for the
    // remaining 2.
    QTest::newRow("block runs into the next menu")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "5") + valueRow("12", 2, 40002) + valueRow("13", 2, 40003)
               + menuRow("2", 1) + valueRow("21", 2, 40004) + valueRow("22", 2, 40005)
        << QList<Entry>{Entry("1", 0, 3), Entry("2", 0, 2)};
    // Item 12 takes two registers, so menu 1 holds 3 of the 4. The last one goes to top-level leaf
    // 2, child 1 of the root.
    QTest::newRow("block runs into a following leaf")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "4") + valueRow("12", 2, 40002, "x", "1", "2")
               + valueRow("2", 1, 40004)
        << QList<Entry>{Entry("1", 0, 3), Entry("root", 1, 1)};
    // A block may ask for more registers than there are items; it ends where the tree ends.
    QTest::newRow("block past the end of the tree")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "9") << QList<Entry>{Entry("1", 0, 1)};
    QTest::newRow("block from the middle counts to the end")
        << menuRow("1", 1) + valueRow("11", 2, 40001) + valueRow("12", 2, 40002, "2") + valueRow("13", 2, 40003)
        << QList<Entry>{Entry("1", 1, 2)};
    // A menu with its own register reads itself first, reported with child index 999, and then its
    // child: 2 registers.
    QTest::newRow("menu row with its own register")
        << menuRow("1", 1, "2", "40001") + valueRow("11", 2, 40002) << QList<Entry>{Entry("1", 999, 2)};
    QTest::newRow("top-level leaves") << valueRow("1", 1, 40001, "2") + valueRow("2", 1, 40002)
                                      << QList<Entry>{Entry("root", 0, 2)};
    // A block of 126 gives no entry; the next block, of one register, starts at child 1.
    QTest::newRow("block beyond one read left out")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "126") + valueRow("12", 2, 40002, "1")
        << QList<Entry>{Entry("1", 1, 1)};
    // The menu's own block is dropped, and child 11 keeps its block of one.
    QTest::newRow("menu block at the integer limit left out")
        << menuRow("1", 1, "2147483647", "40001") + valueRow("11", 2, 40002, "1") << QList<Entry>{Entry("1", 0, 1)};
    // Item 12's count is invalid, so the block of 2 yields only item 11's register.
    QTest::newRow("register count at the integer limit left out")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "2") + valueRow("12", 2, 40002, "x", "1", "-2147483648")
        << QList<Entry>{Entry("1", 0, 1)};
}

void TstRequests::readBlocks()
{
    QFETCH(QString, rows);
    QFETCH(QList<Entry>, entries);
    ScriptedPrompt prompt;
    auto loaded = loadRows(rows);
    QVERIFY(loaded->model->IsCsvValid());
    QCOMPARE(readEntries(*loaded->model), entries);

    // The lists are appended to, never emptied.
    QList<TreeItem *> anchors{nullptr};
    QList<int> children{7};
    QList<int> counts{7};
    QVERIFY(loaded->model->ReadRequestList(anchors, children, counts));
    QCOMPARE(anchors.size(), entries.size() + 1);
    QCOMPARE(children.first(), 7);
}

void TstRequests::readBlocksOfFixture()
{
    // The fixture's expected blocks, in pre-order.
    auto model = load(fixture("VXD_V1.05.csv"));
    QCOMPARE(readEntries(*model), QList<Entry>({Entry("1", 0, 31), Entry("22", 0, 3), Entry("31", 0, 2),
                                                Entry("72", 0, 3), Entry("8", 999, 2)}));
}

void TstRequests::writeBlocks_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QList<Write>>("expected");
    // Values of each item: set A "1", B "2", C "3", D "4" as raw E words.
    QTest::newRow("one block of two items")
        << menuRow("1", 1) + valueRow("11", 2, 40010) + valueRow("12", 2, 40011, "x", "1", "2")
        << QList<Write>{Write(40010, "1:1", 3), Write(41010, "2:2", 3), Write(42010, "3:3", 3),
                        Write(43010, "4:4", 3)};
    // A new menu starts a new block even when the registers continue.
    QTest::newRow("two menus two blocks")
        << menuRow("1", 1) + valueRow("11", 2, 40010) + menuRow("2", 1) + valueRow("21", 2, 40011)
        << QList<Write>{Write(40010, "1", 1), Write(41010, "2", 1), Write(42010, "3", 1), Write(43010, "4", 1),
                        Write(40011, "1", 1), Write(41011, "2", 1), Write(42011, "3", 1), Write(43011, "4", 1)};
    // Item 12 has write class 2 and is written in its own pass after class 1, yet 11 and 13 still
    // join across it.
    QTest::newRow("second pass after the first")
        << menuRow("1", 1) + valueRow("11", 2, 40010) + valueRow("12", 2, 40050, "x", "2") + valueRow("13", 2, 40011)
        << QList<Write>{Write(40010, "1:1", 2), Write(41010, "2:2", 2), Write(42010, "3:3", 2),
                        Write(43010, "4:4", 2), Write(40050, "1", 1),   Write(41050, "2", 1),
                        Write(42050, "3", 1),   Write(43050, "4", 1)};
    // With "Y" in field 25, only set A is written.
    QTest::newRow("one value for all sets")
        << menuRow("1", 1) + valueRow("11", 2, 40010, "x", "1", "", "Y") + valueRow("12", 2, 40011, "x", "1", "", "Y")
        << QList<Write>{Write(40010, "1:1", 2)};
    QTest::newRow("empty mode counts as per set")
        << menuRow("1", 1) + valueRow("11", 2, 40010, "x", "1", "", "")
        << QList<Write>{Write(40010, "1", 1), Write(41010, "2", 1), Write(42010, "3", 1), Write(43010, "4", 1)};
    // A gap of one register ends the block.
    QTest::newRow("gap in registers")
        << menuRow("1", 1) + valueRow("11", 2, 40010) + valueRow("12", 2, 40012)
        << QList<Write>{Write(40010, "1", 1), Write(41010, "2", 1), Write(42010, "3", 1), Write(43010, "4", 1),
                        Write(40012, "1", 1), Write(41012, "2", 1), Write(42012, "3", 1), Write(43012, "4", 1)};
    // Classes 0, empty and 3 give no writes.
    QTest::newRow("read-only and unknown classes skipped")
        << menuRow("1", 1) + valueRow("11", 2, 40010, "x", "0") + valueRow("12", 2, 40011, "x", "")
               + valueRow("13", 2, 40012, "x", "3")
        << QList<Write>();
    // Registers 70001 and 50001 belong to no table and are left out without ending the block that
    // follows.
    QTest::newRow("register in no table passed over")
        << menuRow("1", 1) + valueRow("11", 2, 70001) + valueRow("12", 2, 50001) + valueRow("13", 2, 40010)
        << QList<Write>{Write(40010, "1", 1), Write(41010, "2", 1), Write(42010, "3", 1), Write(43010, "4", 1)};
    // 100 + 23 registers fill one write of 123, and item 13 at 40124 begins the next.
    QTest::newRow("blocks end at one request")
        << menuRow("1", 1) + valueRow("11", 2, 40001, "x", "1", "100") + valueRow("12", 2, 40101, "x", "1", "23")
               + valueRow("13", 2, 40124, "x", "1", "1")
        << QList<Write>{Write(40001, "1:1", 123), Write(41001, "2:2", 123), Write(42001, "3:3", 123),
                        Write(43001, "4:4", 123), Write(40124, "1", 1),     Write(41124, "2", 1),
                        Write(42124, "3", 1),     Write(43124, "4", 1)};
    // An item of 200 registers is too large for any write and is skipped.
    QTest::newRow("register count beyond one request passed over")
        << menuRow("1", 1) + valueRow("11", 2, 40010, "x", "1", "200") + valueRow("12", 2, 40011)
        << QList<Write>{Write(40011, "1", 1), Write(41011, "2", 1), Write(42011, "3", 1), Write(43011, "4", 1)};
}

void TstRequests::writeBlocks()
{
    QFETCH(QString, rows);
    QFETCH(QList<Write>, expected);
    ScriptedPrompt prompt;
    // With onlyChanged false, every writable item is listed, pending or not.
    auto loaded = loadRows(rows);
    QVERIFY(loaded->model->IsCsvValid());
    QCOMPARE(writes(*loaded->model), expected);
}

void TstRequests::writeBlocksOfFixture()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QList<Write> all = writes(*model);
    QList<int> registers;
    QList<int> counts;
    for (const Write &w : all) {
        registers << std::get<0>(w);
        counts << std::get<2>(w);
    }
    QCOMPARE(registers, QList<int>({40001, 41001, 42001, 43001, 40010, 40022, 41022, 42022, 43022, 40030, 40101,
                                    41101, 42101, 43101, 40201, 41201, 42201, 43201, 40031, 41031, 42031, 43031}));
    QCOMPARE(counts, QList<int>({9, 9, 9, 9, 12, 8, 8, 8, 8, 1, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));

    // Sets B to D of a block carry exactly the items of its set-A write,
    // even when items of the other pass sit between them.
    const QString text = fileHead() + menuRow("1", 1) + valueRow("11", 2, 40010) + valueRow("12", 2, 40050, "x", "2")
                         + valueRow("13", 2, 40011) + fileTail();
    // Each data column 8 to 11 gets "code/column", so a write's value text shows which items and
    // sets it carries. Writes 0 to 3 are the class-1 block in sets A to D, and write 5 is item 12
    // in set B.
    QTemporaryDir dir;
    auto mixed = load(writeFile(dir, "D.csv", text));
    for (TreeItem *item : preOrder(mixed->root())) {
        const QString code = item->data(0).toString();
        for (int c = 8; c <= 11; ++c)
            item->setData(code + "/" + QString::number(c), c);
    }
    const QList<Write> mixedWrites = writes(*mixed);
    QCOMPARE(std::get<1>(mixedWrites.at(0)), QString("11/8:13/8"));
    QCOMPARE(std::get<1>(mixedWrites.at(1)), QString("11/9:13/9"));
    QCOMPARE(std::get<1>(mixedWrites.at(2)), QString("11/10:13/10"));
    QCOMPARE(std::get<1>(mixedWrites.at(3)), QString("11/11:13/11"));
    QCOMPARE(std::get<1>(mixedWrites.at(5)), QString("12/9"));
}

void TstRequests::onlyPendingValuesAreWritten()
{
    // Nothing is pending right after loading.
    auto loaded = loadRows(menuRow("1", 1, "x", "") + valueRow("11", 2, 40010) + valueRow("12", 2, 40011)
                           + valueRow("13", 2, 40012));
    QVERIFY(writes(*loaded->model, true).isEmpty());
    // The pending colour in set C alone brings all four sets of item 12 into the list. Another
    // colour on item 13 does not count.
    loaded->item("12")->setColumnColour(PendingWriteColour, 6);
    loaded->item("13")->setColumnColour(QColor(Qt::green), 4);
    QCOMPARE(writes(*loaded->model, true), QList<Write>({Write(40011, "1", 1), Write(41011, "2", 1),
                                                         Write(42011, "3", 1), Write(43011, "4", 1)}));

    // A menu row with a write class and children is written once.
    auto menuWithClass = loadRows(
        row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "M"}, {4, "1"}, {5, "x"}, {25, "Y"}}, "Menu")
        + valueRow("11", 2, 40010, "x", "0") + valueRow("12", 2, 40020, "x", "0"));
    QCOMPARE(writes(*menuWithClass->model).size(), 1);
}

void TstRequests::editableParameters()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    // The result holds no trace of the seeded nullptr, since the codes start at 11, so the call
    // replaces the list's contents.
    QList<TreeItem *> items{nullptr};
    model->GetEditableParameters(items);
    QStringList codes;
    for (TreeItem *item : items)
        codes << item->data(0).toString();
    QCOMPARE(codes, QStringList({"11", "12", "13", "14", "15", "16", "17", "18", "19", "1A", "1B", "1C", "1D", "1E",
                                 "222", "225", "226", "310", "311"}));

    // Field 14 "Y" keeps row 2 out of the editable list. A size of 1 also shows that the fixture's
    // items are gone.
    auto hidden = loadRows(valueRow("1", 1, 40001) + row({{0, "40002"}, {1, "2"}, {2, "1"}, {3, "0"}, {4, "1"},
                                                          {14, "Y"}},
                                                         "Hidden"));
    hidden->model->GetEditableParameters(items);
    QCOMPARE(items.size(), 1);
}

// Stores set B (column 5) of a 3-register block starting at item 11. Item 11 gets 5, item 12 gets
// its two words as "6:07" in column 5 and in its raw column 9, and item 13, beyond the block,
// stays empty. A single dataChanged spans from item 11 column 0 to item 12 column 11.
void TstRequests::storeBlockRead()
{
    auto loaded = loadRows(menuRow("1", 1) + valueRow("11", 2, 40001, "3") + valueRow("12", 2, 40002, "x", "1", "2")
                               + valueRow("13", 2, 40004),
                           false);
    TreeModel &model = *loaded->model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const std::vector<uchar> data = words({5, 6, 7});
    QVERIFY(model.StoreReadValues(loaded->item("1"), 0, data.data(), 6, 5, false));
    QCOMPARE(loaded->item("11")->data(5), QVariant("5"));
    QCOMPARE(loaded->item("12")->data(5), QVariant("6:07"));
    QCOMPARE(loaded->item("12")->data(9), QVariant("6:07"));
    QVERIFY(loaded->item("13")->data(5).toString().isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), model.indexOfItem(loaded->item("11"), 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.indexOfItem(loaded->item("12"), 11));
}

void TstRequests::storeAnchorAndChildren()
{
    // The menu row has its own register and a block of 2. With AnchorItself it takes the first
    // word and child 11 the second, while child 12 lies outside.
    auto loaded = loadRows(
        row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "M"}, {4, "0"}, {5, "2"}, {19, "U_Int"}, {22, "N"}}, "Menu")
            + valueRow("11", 2, 40002) + valueRow("12", 2, 40003),
        false);
    const std::vector<uchar> data = words({41, 42});
    QVERIFY(loaded->model->StoreReadValues(loaded->item("1"), ReadBlockLists::AnchorItself, data.data(), 4, 4, false));
    QCOMPARE(loaded->item("1")->data(4), QVariant("41"));
    QCOMPARE(loaded->item("11")->data(4), QVariant("42"));
    QVERIFY(loaded->item("12")->data(4).toString().isEmpty());
}

void TstRequests::storeLongValue()
{
    // One item of 12 registers with "." in field 23 prints each word in decimal, joined by that
    // separator. The block of 13 also reaches item 12 at 40013.
    auto loaded = loadRows(menuRow("1", 1)
                               + row({{0, "40001"}, {1, "11"}, {2, "2"}, {3, "0"}, {4, "1"}, {5, "13"}, {19, "U_Int"},
                                      {22, "N"}, {23, "."}, {24, "12"}},
                                     "Long")
                               + valueRow("12", 2, 40013),
                           false);
    QList<int> registers;
    for (int i = 1; i <= 13; ++i)
        registers << i;
    const std::vector<uchar> data = words(registers);
    QVERIFY(loaded->model->StoreReadValues(loaded->item("1"), 0, data.data(), 26, 4, false));
    QCOMPARE(loaded->item("11")->data(4), QVariant("1.2.3.4.5.6.7.8.9.10.11.12"));
    QCOMPARE(loaded->item("12")->data(4), QVariant("13"));
}

void TstRequests::storeFailedRead()
{
    // A failed read (last argument true, no data) of 3 registers reddens column 6 of the items
    // inside them: 11 (one register) and 12 (two). It leaves 13 black, other columns untouched and
    // values kept. A count of zero returns false.
    auto loaded = loadRows(menuRow("1", 1) + valueRow("11", 2, 40001, "4") + valueRow("12", 2, 40002, "x", "1", "2")
                           + valueRow("13", 2, 40004) + valueRow("14", 2, 40005));
    const QString before = loaded->item("11")->data(6).toString();
    QVERIFY(loaded->model->StoreReadValues(loaded->item("1"), 0, nullptr, 3, 6, true));
    QCOMPARE(loaded->item("11")->columnColour(6), QVariant(QColor(Qt::red)));
    QCOMPARE(loaded->item("12")->columnColour(6), QVariant(QColor(Qt::red)));
    QCOMPARE(loaded->item("13")->columnColour(6), QVariant(QColor(Qt::black)));
    QCOMPARE(loaded->item("11")->columnColour(4), QVariant(QColor(Qt::black)));
    QCOMPARE(loaded->item("11")->data(6).toString(), before);
    QVERIFY(!loaded->model->StoreReadValues(loaded->item("1"), 0, nullptr, 0, 6, true));
}

void TstRequests::storeWithoutData()
{
    // A null pointer with no bytes returns false, and so does a null anchor. A pointer with zero
    // bytes returns true but stores nothing. No case emits dataChanged.
    auto loaded = loadRows(menuRow("1", 1) + valueRow("11", 2, 40001, "1"), false);
    QSignalSpy changed(loaded->model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(!loaded->model->StoreReadValues(loaded->item("1"), 0, nullptr, 0, 4, false));
    const uchar byte = 0;
    QVERIFY(loaded->model->StoreReadValues(loaded->item("1"), 0, &byte, 0, 4, false));
    QVERIFY(!loaded->model->StoreReadValues(nullptr, 0, &byte, 1, 4, false));
    QCOMPARE(changed.count(), 0);
    QVERIFY(loaded->item("11")->data(4).toString().isEmpty());
}

void TstRequests::storeShortReply()
{
    // The reply holds fewer bytes than the items take: the rest reads as zero
    // and nothing beyond the reply is read (exact-size buffer).
    auto loaded = loadRows(menuRow("1", 1) + valueRow("11", 2, 40001, "3") + valueRow("12", 2, 40002, "x", "1", "2"),
                           false);
    // Bytes are read high first, so 0x00 0x05 gives item 11 the value 5. Item 12 gets 0x00 plus
    // missing bytes read as zero: "0:00".
    std::vector<uchar> data{0x00, 0x05, 0x00};
    QVERIFY(loaded->model->StoreReadValues(loaded->item("1"), 0, data.data(), 3, 4, false));
    QCOMPARE(loaded->item("11")->data(4), QVariant("5"));
    QCOMPARE(loaded->item("12")->data(4), QVariant("0:00"));
}

void TstRequests::poleRead()
{
    auto model = load(fixture("VXD_V1.05.csv"), 0, false);
    // UpdateItemFromRead takes a register with its set offset, the bytes, their count and the
    // column; 41102 is set B of the speed item's register 40102.
    TreeItem *speed = model->GenPolesSpeedItem();
    const std::vector<uchar> data = words({1480});
    model->UpdateItemFromRead(41102, data.data(), 2, 5);
    QCOMPARE(speed->data(5), QVariant("1480"));
    QVERIFY(speed->data(4).toString().isEmpty());
    // A register that belongs to another item leaves the speed item alone.
    model->UpdateItemFromRead(40555, data.data(), 2, 4);
    QVERIFY(speed->data(4).toString().isEmpty());
    // Too short for the item: nothing stored.
    model->UpdateItemFromRead(40102, data.data(), 1, 4);
    QVERIFY(speed->data(4).toString().isEmpty());
}

void TstRequests::status39N()
{
    auto model = load(fixture("VXD_V1.05.csv"), 0, false);
    // Index 41 of DepPrmItemList is the status item, whose column 4 set39Nval() fills from the
    // words.
    TreeItem *status = model->DepPrmItemList.at(41);
    const std::vector<uchar> data{0, 0x10, 0, 0x02, 0, 0x04, 0, 0x01, 0, 0x00, 0, 0x08};
    model->set39Nval(data.data(), 6);
    QCOMPARE(status->data(4), QVariant("BECDO"));
    const std::vector<uchar> zeros(12, 0);
    // All-zero words clear the text.
    model->set39Nval(zeros.data(), 6);
    QCOMPARE(status->data(4), QVariant(""));
    // Only the registers that arrived are read.
    const std::vector<uchar> two{0, 0x12, 0, 0x03};
    model->set39Nval(two.data(), 2);
    QCOMPARE(status->data(4), QVariant("BE"));
    // A null pointer leaves the previous text in place.
    model->set39Nval(nullptr, 6);
    QCOMPARE(status->data(4), QVariant("BE"));
}

QTEST_MAIN(TstRequests)
#include "tst_requests.moc"
