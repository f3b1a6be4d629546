/*
 * Tests the parameter tree: single TreeItem operations, the CSV loader that builds a TreeModel
 * from a parameter file, the model's Qt item-model interface, and switching the display language
 * in place. Most tests get a file in one of two ways. Some take a fixture, while others assemble a
 * file from fileHead(), rows and fileTail() and write it with writeFile(). They then load it
 * through load() and inspect items found by their menu code with byCode. init() runs before every
 * test function and points VxDataPaths at the object's temporary directory. ScriptedPrompt records
 * the boxes a load would show, so tests can count and read the reports.
 */
#include "ParamsTestUtil.h"
#include "ScriptedPrompt.h"
#include "ValueFetch.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

using namespace ParamsTest;

namespace {

// Walks the whole tree in pre-order and returns the first item whose column 0 text equals code, or
// nullptr if there is none. When codes are duplicated, the earliest item in pre-order wins. Tests
// use the nullptr result to prove that an item was left out or removed.
TreeItem *byCode(TreeModel &model, const QString &code)
{
    for (TreeItem *item : preOrder(model.root())) {
        if (item->data(0).toString() == code)
            return item;
    }
    return nullptr;
}

// Builds one generic CSV line from an index-to-text map via generic() and ends it with a newline,
// so that language lines can be appended straight after it.
QString row(const QMap<int, QString> &fields)
{
    return generic(fields) + QLatin1Char('\n');
}

// A plain editable "E" value at the given level.
QString plain(const QString &code, int level, int reg = 40001)
{
    // The register defaults to 40001, so two plain() rows share a register unless reg is given.
    // Field 5 holds the text that other rows replace with a block count such as 126.
    return row({{0, QString::number(reg)}, {1, code}, {2, QString::number(level)}, {3, "0"}, {4, "1"}, {5, "x"}});
}

// Has no register and "M" in field 3. Used for parent rows whose children follow at level + 1.
QString menu(const QString &code, int level)
{
    return row({{1, code}, {2, QString::number(level)}, {3, "M"}, {4, "0"}, {5, "x"}});
}

} // namespace

// Run by QTEST_MAIN. Each private slot is a test function, and each *_data slot supplies the named
// rows its partner runs once per row.
class TstTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void init();

    // tree item
    void itemTreeOperations();
    void itemColumnsForDatRows();
    void itemAccessorsOutOfRange();
    void numericRange_data();
    void numericRange();
    void registerNumber_data();
    void registerNumber();

    // loader
    void loadsFixtureTree_data();
    void loadsFixtureTree();
    void kindsDefaultsAndRegisters();
    void connectedUnitLeavesValuesEmpty();
    void loaderEdgeCases_data();
    void loaderEdgeCases();
    void loaderFieldRules();
    void inomAndPnomLimits_data();
    void inomAndPnomLimits();
    void badTripSectionIsReportedThroughPrompt();

    // model
    void headerAndShape();
    void flagsAndRoles();
    void setDataRoles();
    void setDataRefusesWhatCannotBeWritten_data();
    void setDataRefusesWhatCannotBeWritten();
    void findItemByMenu_data();
    void findItemByMenu();
    void dependentListAndPoleRule();
    void viewState();
    void removedRowsAreForgotten();
    void reportsNeedInstalledBuilder();

    // language switch
    void languageSwitchAndBack();
    void languageSwitchPairsByMenuCode();
    void languageSwitchOfTripRows();
    void languageSwitchFallbacks();

private:
    // Holds every file the tests write. It lives as long as the test object, so files written by
    // earlier test functions remain until the run ends.
    QTemporaryDir m_dir;
};

void TstTreeModel::init()
{
    // Every written path lives under this directory, so a failed creation is caught before each
    // test.
    QVERIFY(m_dir.isValid());
    // Any path that the code under test derives from VxDataPaths lands inside m_dir.
    VxDataPaths::setBaseDir(m_dir.path());
}

void TstTreeModel::itemTreeOperations()
{
    // A root with four empty CSV fields, no language line, twelve empty columns and kind 0.
    TreeItem root(QVector<QString>(4), {}, QVector<QVariant>(12), 0);
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(0));
    // Inserts two children at position 0 with 12 columns and kind 5; the call order is fields,
    // language line, position, count, columns, kind.
    QVERIFY(root.insertChildren({"40001", "1"}, {"*English", "A"}, 0, 2, 12, 5, nullptr));
    QCOMPARE(root.childCount(), 2);
    // Position 3 lies past the end of two children, so the insert is refused.
    QVERIFY(!root.insertChildren({}, {}, 3, 1, 12, 5, nullptr));
    // Zero children at the end reports success and adds nothing.
    QVERIFY(root.insertChildren({}, {}, 2, 0, 12, 5, nullptr));
    QCOMPARE(root.childCount(), 2);
    // A position equal to childCount appends; this child gets kind 1 and the field "2".
    QVERIFY(root.insertChildren({"40002", "2"}, {}, 2, 1, 12, 1, nullptr));
    TreeItem *appended = root.child(2);
    QCOMPARE(appended->field(1), QString("2"));
    QCOMPARE(appended->kind(), 1);
    QCOMPARE(appended->parent(), &root);
    QCOMPARE(appended->childNumber(), 2);
    QCOMPARE(root.indexOfChild(appended), 2);
    // An item is not its own child, so the lookup gives -1.
    QCOMPARE(root.indexOfChild(&root), -1);
    // A parentless item reports child number 0.
    QCOMPARE(root.childNumber(), 0);
    QCOMPARE(appended->columnCount(), 12);
    // Columns 4 to 7 each start black and unchanged.
    for (int c = 4; c <= 7; ++c) {
        QCOMPARE(appended->columnColour(c), QVariant(QColor(Qt::black)));
        QVERIFY(!appended->isColumnChanged(c));
    }
    // Only three children exist, so index 3 is out of range.
    QVERIFY(!root.child(3));

    // Removing zero rows succeeds and changes nothing.
    QVERIFY(root.removeChildren(0, 0));
    // Rows 1 to 3 would need four children, but there are only three, so the remove is refused.
    QVERIFY(!root.removeChildren(1, 3));
    QVERIFY(!root.removeChildren(-1, 1));
    QCOMPARE(root.childCount(), 3);
    // Removes the first two children; the appended child moves to position 0.
    QVERIFY(root.removeChildren(0, 2));
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(root.child(0), appended);

    // Columns are inserted and removed through the whole subtree.
    QVERIFY(root.insertColumns(12, 2));
    QCOMPARE(root.columnCount(), 14);
    QCOMPARE(appended->columnCount(), 14);
    // Position 15 lies beyond the 14 columns now present.
    QVERIFY(!root.insertColumns(15, 1));
    QVERIFY(root.removeColumns(12, 2));
    QCOMPARE(appended->columnCount(), 12);
    // Columns 11 and 12 would run past the end of the remaining 12 columns.
    QVERIFY(!root.removeColumns(11, 2));
}

void TstTreeModel::itemColumnsForDatRows()
{
    QVector<QVariant> columns;
    for (int c = 0; c < 12; ++c)
        columns << QString("c%1").arg(c);
    TreeItem item({}, {}, columns, 0);
    QVector<QVariant> copied;
    // Columns 2 and 3 are skipped, so twelve columns become ten values.
    QVERIFY(item.CopyColumnsTo(copied));
    QCOMPARE(copied, QVector<QVariant>({"c0", "c1", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11"}));

    // Applies the same gap in reverse: three values land in columns 0, 1 and 4. Columns 2 and 3,
    // and every column after those given, keep their contents.
    QVERIFY(item.SetColumnsFrom({"x0", "x1", "x4"}));
    QCOMPARE(item.data(0), QVariant("x0"));
    QCOMPARE(item.data(1), QVariant("x1"));
    QCOMPARE(item.data(2), QVariant("c2"));
    QCOMPARE(item.data(3), QVariant("c3"));
    QCOMPARE(item.data(4), QVariant("x4"));
    QCOMPARE(item.data(5), QVariant("c5"));
}

void TstTreeModel::itemAccessorsOutOfRange()
{
    TreeItem item({"40001", "11"}, {"*English", "Text", "Choice 0"}, QVector<QVariant>(12), 1);
    // A field index beyond the two CSV fields reads as an empty string, which converts to 0.
    QCOMPARE(item.csvField(5), QVariant(QString()));
    QCOMPARE(item.csvField(5).toInt(), 0);
    QVERIFY(!item.data(12).isValid());
    QVERIFY(!item.data(-1).isValid());
    // Out of range, valueColumn gives 0, not an invalid variant.
    QCOMPARE(item.valueColumn(12), QVariant(0));
    // Only columns 4 to 7 carry a colour, so 3 and 8 give invalid.
    QVERIFY(!item.columnColour(3).isValid());
    QVERIFY(!item.columnColour(8).isValid());
    QVERIFY(!item.isColumnChanged(8));
    // Positions count from the language marker at 0, so "Choice 0" is found at 2.
    QCOMPARE(item.indexInReprList("Choice 0"), 2);
    QCOMPARE(item.indexInReprList("none"), -1);
}

// A comma reads as a decimal point, so 1,5 lies inside 1..2 but below 1,6. Both bounds are
// inclusive, an empty maximum means no upper bound, and text with no number reads 0. The type E,
// which an empty type also selects, refuses values its format cannot hold even with no bounds:
// 2e10 fails despite a maximum of 1e11. U_Int has no such limit.
void TstTreeModel::numericRange_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("comma inside") << "1,5" << "1" << "2" << "E" << true;
    QTest::newRow("minimum with comma") << "1,5" << "1,6" << "2" << "E" << false;
    QTest::newRow("no maximum") << "99999" << "1" << "" << "U_Int" << true;
    QTest::newRow("equal minimum") << "1" << "1" << "2" << "E" << true;
    QTest::newRow("equal maximum") << "2.0" << "1" << "2" << "E" << true;
    QTest::newRow("no number reads 0") << "abc" << "0" << "2" << "E" << true;
    QTest::newRow("infinite refused") << "inf" << "" << "" << "U_Int" << false;
    QTest::newRow("E beyond format refused") << "1e12" << "" << "" << "E" << false;
    QTest::newRow("empty type is E") << "2e10" << "0" << "1e11" << "" << false;
    QTest::newRow("integer type not bound to E") << "1e12" << "" << "" << "U_Int" << true;
}

void TstTreeModel::numericRange()
{
    QFETCH(QString, value);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, type);
    QFETCH(bool, inRange);
    // Has room for CSV fields 0 to 26: field 3 is the kind field, 6 the minimum, 7 the maximum and
    // 19 the type.
    QVector<QString> line(27);
    line[3] = "0";
    line[6] = minimum;
    line[7] = maximum;
    line[19] = type;
    TreeItem item(line, {"*English", "x"}, QVector<QVariant>(12), ItemKindValue);
    QCOMPARE(item.CheckNumericRange(value), inRange);
}

void TstTreeModel::registerNumber_data()
{
    // Field 0 is either a plain register number or a "C" form that holds the register XORed with
    // CsvRegisterMask, zero-padded to five digits. Text with no number gives 0.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("number");
    QTest::newRow("holding") << "40001" << 40001;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("C form") << QString("C%1").arg(40031 ^ CsvRegisterMask, 5, 10, QChar('0')) << 40031;
    QTest::newRow("C form input register") << QString("C%1").arg(30001 ^ CsvRegisterMask, 5, 10, QChar('0'))
                                           << 30001;
    // Only the last five characters are read, so anything before them, including "XC0", is
    // ignored.
    QTest::newRow("C form reads the last five characters") << "XC0" + QString("%1").arg(40001 ^ CsvRegisterMask)
                                                           << 40001;
}

void TstTreeModel::registerNumber()
{
    QFETCH(QString, field);
    QFETCH(int, number);
    TreeItem item({field}, {}, QVector<QVariant>(12), 0);
    QCOMPARE(item.ModbusAddress(), number);
}

void TstTreeModel::loadsFixtureTree_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Windows-1252") << "VXD_V1.05.csv";
    QTest::newRow("UTF-8") << "VXD_V1.05_UTF8.csv";
}

void TstTreeModel::loadsFixtureTree()
{
    QFETCH(QString, file);
    auto model = load(fixture(file), 4);   // Français
    // Checks the model's internal consistency through every later call in this test.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model->IsCsvValid());
    QCOMPARE(model->rowCount(), 5);

    // Counts items by the level in CSV field 2 of each line.
    QMap<int, int> perLevel;
    for (TreeItem *item : preOrder(model->root()))
        ++perLevel[item->field(2).toInt()];
    QCOMPARE(perLevel.value(1), 5);
    QCOMPARE(perLevel.value(2), 19);
    QCOMPARE(perLevel.value(3), 9);

    // Texts of both codecs arrive as written.
    QCOMPARE(byCode(*model, "1")->data(1), QVariant(QString::fromUtf8("Réglage")));
    QCOMPARE(byCode(*model, "11")->data(4), QVariant(QString::fromUtf8("Marche")));
    QCOMPARE(byCode(*model, "8")->languageLine().value(1), QString::fromUtf8("Surintensité"));
    // The index passed to load() is kept as the language index.
    QCOMPARE(model->LanguageIndex(), 4u);
}

void TstTreeModel::kindsDefaultsAndRegisters()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    // For each code: the expected kind, Modbus address and the default text shown in column 3.
    struct Expect {
        const char *code;
        int kind;
        int address;
        const char *defaultText;
    };
    const Expect expected[] = {
        {"1", 5, 0, ""},        {"11", 1, 40001, "On"},  {"12", 0, 40002, "12,5"},    {"13", 0, 40003, "1,5"},
        {"14", 6, 40004, "01.30.05"}, {"15", 7, 40007, "18:05:21"}, {"16", 0, 40010, "-"}, {"17", 2, 40022, "0"},
        {"18", 3, 40023, "-1"}, {"19", 0, 40024, "12,5"}, {"1A", 4, 40025, ""},   {"1B", 0, 40028, "-1,5"},
        {"1C", 0, 40029, "0"},  {"1D", 0, 40030, "7"},   {"1E", 0, 40031, "1"},     {"222", 0, 40101, "50"},
        {"39N", 5, 30001, ""},  {"721", 5, 30101, ""},   {"8", 5, 30201, ""},
    };
    for (const Expect &e : expected) {
        TreeItem *item = byCode(*model, e.code);
        QVERIFY2(item, e.code);
        QCOMPARE(item->kind(), e.kind);
        QCOMPARE(item->ModbusAddress(), e.address);
        QCOMPARE(item->data(3).toString(), QString(e.defaultText));
    }

    // File mode: sets A to D carry the defaults, raw columns the drive values.
    TreeItem *choice = byCode(*model, "11");
    QCOMPARE(choice->data(6), QVariant("Auto"));
    QCOMPARE(choice->data(7), QVariant("Off"));
    QCOMPARE(choice->data(8), QVariant(1));
    QCOMPARE(choice->data(10), QVariant(2));
    TreeItem *ramp = byCode(*model, "12");
    QCOMPARE(ramp->data(5), QVariant("10,0"));
    QCOMPARE(ramp->data(6), QVariant("0"));
    // Raw columns 8 to 11 hold register contents, while columns 4 to 7 hold the texts shown for
    // sets A to D.
    QCOMPARE(ramp->data(8).toInt(), 0xF87D);
    QCOMPARE(byCode(*model, "13")->data(8).toDouble(), 15.0);
    QCOMPARE(byCode(*model, "14")->data(8), QVariant("01:30:50"));
    TreeItem *name = byCode(*model, "16");
    // A multi-register text item shows twelve zero fields joined by ':' as its raw value.
    QCOMPARE(name->data(8), QVariant(QStringList(QVector<QString>(12, "0").toList()).join(':')));
    QVERIFY(name->data(9).toString().isEmpty());
    TreeItem *up = byCode(*model, "17");
    QCOMPARE(up->data(4), QVariant("Auto"));
    QCOMPARE(up->data(5), QVariant("5,0"));
    TreeItem *down = byCode(*model, "18");
    // Field 6 of the CSV line is this item's minimum.
    QCOMPARE(down->field(6), QString("-2"));
    QCOMPARE(down->data(4), QVariant("Coast"));
    QCOMPARE(down->data(5), QVariant("Zero"));
    QCOMPARE(down->data(6), QVariant("Ramp"));
    QCOMPARE(down->data(8).toInt(), 34815);
    QCOMPARE(down->data(10).toInt(), 34814);
    QCOMPARE(byCode(*model, "1B")->data(8).toDouble(), -15.0);
    TreeItem *shared = byCode(*model, "1D");
    QCOMPARE(shared->data(4), QVariant("7"));
    QCOMPARE(shared->data(8).toInt(), 7);
    QVERIFY(shared->data(5).toString().isEmpty());

    // Remembered items.
    QCOMPARE(model->GenPolesFreqItem(), byCode(*model, "222"));
    QCOMPARE(model->GenPolesSpeedItem(), byCode(*model, "225"));
    QCOMPARE(model->PolesItem(), byCode(*model, "226"));
    QVERIFY(model->IsUnitNameItem(model->indexOfItem(name, 4)));
    QString unitName;
    QVERIFY(model->UnitNameValue(unitName));
    QCOMPARE(unitName, QString("-"));
    // The fixture has no PEBB number item, so the address is -1.
    QCOMPARE(model->PebbNrAddress(), -1);
    // The preset 99 must disappear: FlaggedItems replaces the list's contents and returns the root
    // index.
    QList<int> flagged{99};
    QCOMPARE(model->FlaggedItems(flagged), model->RootIndex());
    QCOMPARE(flagged, QList<int>({3}));

    // A trip-log menu row holds the trip messages as its language line.
    QCOMPARE(byCode(*model, "8")->languageLine().value(2), QString("Overvoltage"));
    QCOMPARE(byCode(*model, "8")->data(1), QVariant("Last trip"));
}

void TstTreeModel::connectedUnitLeavesValuesEmpty()
{
    // With the third argument false, the load leaves value columns empty, as for a connected unit.
    auto model = load(fixture("VXD_V1.05.csv"), 0, false);
    for (TreeItem *item : preOrder(model->root())) {
        // "19" is the one item still filled in every value column.
        const bool nominal = item->data(0).toString() == "19";
        for (int c = 4; c <= 11; ++c) {
            if (nominal)
                QVERIFY(!item->data(c).toString().isEmpty());
            else
                QVERIFY2(item->data(c).toString().isEmpty(), qPrintable(item->data(0).toString()));
        }
    }
    TreeItem *nominal = byCode(*model, "19");
    QCOMPARE(nominal->data(4), QVariant("12,5"));
    QCOMPARE(nominal->data(11).toInt(), 0xF87D);
    // 18.75 is the loaded 12,5 times 1.5, the Inom rule that inomAndPnomLimits checks.
    QCOMPARE(nominal->field(7), QString("18.75"));
}

void TstTreeModel::loaderEdgeCases_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<uint>("language");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("texts");   // column 1 of the items in pre-order
    QTest::addColumn<QString>("reported");    // part of the one box the load shows, empty for none
    QTest::addColumn<QString>("raw");         // raw set-A default of the first item, "-" unchecked

    // Every row is wrapped between head and tail to form a complete section.
    const QString head = fileHead();
    const QString tail = fileTail();
    const QString item = plain("1", 1);
    // A quote before the row and CRLF line endings must not change what is read; quotes inside the
    // language text are kept.
    QTest::newRow("leading quote and CRLF")
        << "D.csv" << QString(head + "\"" + item + "*English;Quoted \"text\"\n" + tail).replace("\n", "\r\n")
        << QByteArray("Windows-1252") << 0u << true << QStringList({"Quoted \"text\""}) << QString() << "-";
    // A blank line inside the section invalidates the file, and no item is kept, not even the one
    // read before it.
    QTest::newRow("empty line discards the tree")
        << "D.csv" << head + item + "*English;One\n\n" + plain("2", 1) + "*English;Two\n" + tail
        << QByteArray("Windows-1252") << 0u << false << QStringList() << QString() << "-";
    // The trailing commas after "Short" are dropped from the text.
    QTest::newRow("two fields repaired")
        << "D.csv" << head + item + "*English;Short,,\n" + tail << QByteArray("Windows-1252") << 0u << true
        << QStringList({"Short"}) << QString() << "-";
    // A choice default of 5 for a row with two choices invalidates the file. "One", loaded
    // earlier, stays, while the bad row and every later row are dropped.
    QTest::newRow("choice default out of range keeps earlier rows")
        << "D.csv"
        << head + item + "*English;One\n"
               + row({{0, "40002"}, {1, "2"}, {2, "1"}, {3, "2"}, {4, "1"}, {5, "x"}, {6, "0"}, {8, "5"}})
               + "*English;Choice;a;b\n" + plain("3", 1) + "*English;Three\n" + tail
        << QByteArray("Windows-1252") << 0u << false << QStringList({"One"}) << QString() << "-";
    // Language index 3 without a trip-message row falls back to the English lines.
    QTest::newRow("no trip row falls back to English")
        << "D.csv" << head + item + "*English;One\n*Deutsch;Eins\n" + tail << QByteArray("Windows-1252") << 3u << true
        << QStringList({"One"}) << QString() << "-";
    // A trip row naming English and Deutsch makes index 3 pick the Deutsch line.
    QTest::newRow("trip row chooses the language")
        << "D.csv" << fileHead({"English", "Deutsch"}) + item + "*English;One\n*Deutsch;Eins\n" + tail
        << QByteArray("Windows-1252") << 3u << true << QStringList({"Eins"}) << QString() << "-";
    QTest::newRow("_UTF8 file")
        << "D_UTF8.csv" << head + item + QString::fromUtf8("*English;Größe\n") + tail << QByteArray("UTF-8") << 0u
        << true << QStringList({QString::fromUtf8("Größe")}) << QString() << "-";
    QTest::newRow("Windows-1252 file")
        << "D.csv" << head + item + QString::fromUtf8("*English;Größe €\n") + tail << QByteArray("Windows-1252")
        << 0u << true << QStringList({QString::fromUtf8("Größe €")}) << QString() << "-";
    // A level of 0 invalidates the file and drops every item.
    QTest::newRow("level below 1 refused")
        << "D.csv" << head + item + "*English;One\n" + plain("2", 0) + "*English;Zero\n" + tail
        << QByteArray("Windows-1252") << 0u << false << QStringList() << QString() << "-";
    QTest::newRow("level not a number refused")
        << "D.csv" << head + row({{1, "1"}, {2, "top"}, {3, "0"}, {4, "1"}}) + "*English;One\n" + tail
        << QByteArray("Windows-1252") << 0u << false << QStringList() << QString() << "-";
    // Numbers a damaged file may give: the row is loaded, left out of
    // every transfer and reported once; the rest of the file stays usable.
    QTest::newRow("block beyond one read left out")
        << "D.csv"
        << head + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "126"}}) + "*English;One\n"
               + plain("2", 1) + "*English;Two\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"One", "Two"}) << "1 (block count 126)" << "-";
    QTest::newRow("register count at the integer limit left out")
        << "D.csv"
        << head + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "x"}, {24, "-2147483648"}})
               + "*English;One\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"One"}) << "1 (register count -2147483648)"
        << "-";
    QTest::newRow("decimals at the integer limit left out")
        << "D.csv"
        << head
               + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "x"}, {8, "1,5"}, {19, "E"},
                      {20, "2147483647"}})
               + "*English;One\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"One"}) << "1 (decimals 2147483647)" << "-";
    // In plain("2", 1), the sequence ";1;0;1;x;" starts at the level field, so the replace sets
    // that level to INT_MIN.
    QTest::newRow("level at the integer limit refused")
        << "D.csv" << head + item + "*English;One\n" + plain("2", 1).replace(";1;0;1;x;", ";-2147483648;0;1;x;")
                          + "*English;Two\n" + tail
        << QByteArray("Windows-1252") << 0u << false << QStringList() << QString() << "-";
    // A choice default at INT_MIN is accepted without any report.
    QTest::newRow("choice default at the integer limit")
        << "D.csv"
        << head
               + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "2"}, {4, "1"}, {5, "x"}, {8, "-2147483648"},
                      {15, "Y"}, {16, "N"}})
               + "*English;Stop;a;b;c;d\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"Stop"}) << QString() << "-";
    // Offline defaults are encoded by their own type, as an entry would be.
    for (const auto &d : {std::make_tuple("unsigned default", "U_Int", "", "40000", "40000"),
                          std::make_tuple("signed default", "S_Int", "", "-5", "-5"),
                          std::make_tuple("scaled default", "U_Int", "10", "1,5", "15"),
                          std::make_tuple("hex default", "H", "", "ff", "255"),
                          std::make_tuple("E default", "E", "", "1,5", "63503")})
        QTest::newRow(std::get<0>(d))
            << "D.csv"
            << head
                   + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "x"}, {8, std::get<3>(d)},
                          {12, std::get<2>(d)}, {19, std::get<1>(d)}})
                   + "*English;One\n" + tail
            << QByteArray("Windows-1252") << 0u << true << QStringList({"One"}) << QString() << std::get<4>(d);
    // 125 registers are accepted, while 126 is reported, so one read stops at 125.
    QTest::newRow("125-register block accepted")
        << "D.csv"
        << head + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "125"}, {24, "125"}})
               + "*English;One\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"One"}) << QString() << "-";
    QTest::newRow("register count beyond one read left out")
        << "D.csv"
        << head + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "x"}, {24, "200"}})
               + "*English;One\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"One"}) << "1 (register count 200)" << "-";
    // A generic line built with only 25 fields invalidates the file.
    QTest::newRow("short generic line")
        << "D.csv" << head + item + "*English;One\n" + generic({{1, "2"}, {2, "1"}}, 25) + "\n" + tail
        << QByteArray("Windows-1252") << 0u << false << QStringList() << QString() << "-";
    // A file without the section, or cut off before its end line, is refused.
    QTest::newRow("no section") << "D.csv" << "a;b;c\n" << QByteArray("Windows-1252") << 0u << false
                                << QStringList() << "invalid CSV file" << "-";
    QTest::newRow("no end line")
        << "D.csv" << head + item + "*English;One\n" << QByteArray("Windows-1252") << 0u << false
        << QStringList() << "invalid CSV file" << "-";
    // "END" with no ';' after it does not count as the end line. The file is invalid, yet no box
    // is shown.
    QTest::newRow("end line without separator")
        << "D.csv" << head + item + "*English;One\n[PARAMETER SETS]END\n" << QByteArray("Windows-1252") << 0u
        << false << QStringList() << QString() << "-";
    // "11" has only a Deutsch line, so an English load leaves it out. The comment line and the
    // Svenska line are skipped without shifting "12".
    QTest::newRow("row without its language line is left out")
        << "D.csv"
        << head + menu("1", 1) + "*English;Menu\n" + plain("11", 2) + "*Deutsch;Nur deutsch\n" + plain("12", 2)
               + "*English;Twelve\n/ comment;;\n*Svenska;Tolv\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"Menu", "Twelve"}) << QString() << "-";
    // Swaps the head line starting "F0;" for a language line that precedes every row; that line is
    // skipped.
    QTest::newRow("language line before any row skipped")
        << "D.csv" << fileHead().replace(QRegularExpression("F0;[^\\n]*\\n"), "*English;stray\n") + item
                          + "*English;One\n" + tail
        << QByteArray("Windows-1252") << 0u << true << QStringList({"One"}) << QString() << "-";
}

void TstTreeModel::loaderEdgeCases()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QByteArray, codec);
    QFETCH(uint, language);
    QFETCH(bool, valid);
    QFETCH(QStringList, texts);
    QFETCH(QString, reported);
    QFETCH(QString, raw);
    // Writes the text in the row's codec, so that the loader's choice of codec by file name is
    // exercised.
    const QString path = writeFile(m_dir, name, text, codec.constData());
    ScriptedPrompt prompt;
    auto model = load(path, language);
    // Exactly one box appears when a report is expected, and none otherwise.
    QCOMPARE(prompt.calls().size(), reported.isEmpty() ? 0 : 1);
    if (!reported.isEmpty())
        QVERIFY2(prompt.calls().first().text.contains(reported), qPrintable(prompt.calls().first().text));
    // The raw set-A value of the first top-level item, taken from the first load.
    if (raw != "-")
        QCOMPARE(model->root()->child(0)->data(8).toString(), raw);
    {
        // A caller that only tests the file reports it itself.
        const TreeModel::SilentLoad silent;
        // Cleared so that only prompts from the silent second load are counted.
        prompt.clear();
        QCOMPARE(load(path, language)->IsCsvValid(), valid);
        QVERIFY(prompt.calls().isEmpty());
    }
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->IsCsvValid(), valid);
    QStringList loaded;
    for (TreeItem *item : preOrder(model->root()))
        loaded << item->data(1).toString();
    QCOMPARE(loaded, texts);
    // The header and column count do not depend on the file's content, even when it is invalid.
    QCOMPARE(model->headerData(1, Qt::Horizontal), QVariant("Parameter Text"));
    QCOMPARE(model->columnCount(), 12);
}

void TstTreeModel::loaderFieldRules()
{
    // Rows test a leading '+' in the code, a '+' inside it, a two-register choice, the same choice
    // without a count, field 3 "5", and one generic line followed by two language lines.
    const QString text = fileHead() + row({{0, "40001"}, {1, "+21A"}, {2, "1"}, {3, "0"}, {4, "1"}})
                         + "*English;Plus first\n" + row({{0, "40002"}, {1, "2+1A"}, {2, "1"}, {3, "0"}, {4, "1"}})
                         + "*English;Plus inside\n"
                         + row({{0, "40003"}, {1, "3"}, {2, "1"}, {3, "3"}, {4, "1"}, {6, "0"}, {8, "3"}, {9, "3"},
                                {10, "3"}, {11, "3"}, {24, "2"}})
                         + "*English;Two registers;a;b;c;d\n"
                         + row({{0, "40005"}, {1, "4"}, {2, "1"}, {3, "3"}, {4, "1"}, {6, "0"}, {8, "3"}, {9, "3"},
                                {10, "3"}, {11, "3"}})
                         + "*English;One register;a;b;c;d\n"
                         + row({{0, "40006"}, {1, "5"}, {2, "1"}, {3, "5"}, {4, "1"}, {6, "1"}, {8, "1"}})
                         + "*English;Minimum one;a;b;c;d;e;f\n"
                         + row({{0, "40007"}, {1, "6"}, {2, "1"}, {3, "0"}, {4, "1"}, {8, "7"}, {9, "8"}})
                         + "*English;Twice\n*English;Twice again\n" + fileTail();
    auto model = load(writeFile(m_dir, "rules.csv", text));
    QVERIFY(model->IsCsvValid());
    const QList<TreeItem *> items = preOrder(model->root());
    QCOMPARE(items.size(), 7);
    // A leading '+' is dropped from the code.
    QCOMPARE(items.at(0)->data(0), QVariant("21A"));
    // In "2+1A", the characters before the '+' are dropped and the '+' is kept.
    QCOMPARE(items.at(1)->data(0), QVariant("+1A"));
    // A register count of 2 gives a raw value of two ':'-joined fields.
    QCOMPARE(items.at(2)->data(8), QVariant("0:0"));
    QCOMPARE(items.at(3)->data(8), QVariant(3));
    // Field 3 "5" gives a menu item, which shows no value.
    QCOMPARE(items.at(4)->kind(), int(ItemKindMenu));
    QVERIFY(items.at(4)->data(4).toString().isEmpty());
    // Two language lines after one generic line give two items.
    QCOMPARE(items.at(5)->data(1), QVariant("Twice"));
    QCOMPARE(items.at(6)->data(1), QVariant("Twice again"));
    // The second item repeats the code of the single generic line.
    QCOMPARE(items.at(6)->data(0), QVariant("6"));
}

void TstTreeModel::inomAndPnomLimits_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("oneValue");
    QTest::addColumn<QString>("maximum");
    // With nominal values 12,5 and 5500: 12.5 x 1.5 = 18.75, 12.5 x 2 = 25 for a _PLW file, 5500 x
    // 1.5 = 8250 and 5500 x 4 = 22000. With field 25 "Y", the file's 99 is kept.
    QTest::newRow("Inom x 1.5") << "D.csv" << "Inom" << "N" << "18.75";
    QTest::newRow("Inom x 2 on PLW") << "D_PLW.csv" << "Inom" << "N" << "25";
    QTest::newRow("Pnom x 1.5") << "D.csv" << "Pnom" << "N" << "8250";
    QTest::newRow("Pnom x 4 on PLW") << "D_PLW.csv" << "Pnom" << "N" << "22000";
    QTest::newRow("one value keeps maximum") << "D.csv" << "Inom" << "Y" << "99";
}

void TstTreeModel::inomAndPnomLimits()
{
    QFETCH(QString, fileName);
    QFETCH(QString, nominal);
    QFETCH(QString, oneValue);
    QFETCH(QString, maximum);
    const QString text = fileHead()
                         + row({{0, "40001"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "1"}, {6, "0"}, {7, "99"}, {8, "1"},
                                {25, oneValue}, {26, nominal}})
                         + "*English;Nominal\n" + fileTail();
    // The last two arguments give the nominal current and power that the loader applies.
    auto model = load(writeFile(m_dir, fileName, text), 0, true, "12,5", "5500");
    TreeItem *item = model->root()->child(0);
    QCOMPARE(item->field(7), maximum);
    const QString value = nominal == "Inom" ? "12,5" : "5500";
    QCOMPARE(item->data(3).toString(), value);
    QCOMPARE(item->data(4).toString(), value);
    // Only when each set has its own value does set D hold the nominal value, and the new maximum
    // itself passes the range check.
    if (oneValue == "N") {
        QCOMPARE(item->data(7).toString(), value);
        QCOMPARE(item->CheckNumericRange(maximum), true);
    }
}

void TstTreeModel::badTripSectionIsReportedThroughPrompt()
{
    ScriptedPrompt prompt;
    // The line without a separator inside the trip section is the one reported; the parameter
    // section after it is sound.
    const QString text = "[TRIP MESSAGES];;;\nLanguage;;;\nno separator here\n*English;;T0;T1\n"
                         "[TRIP MESSAGES]END;;;\n[PARAMETER SETS];;;\n"
                         + generic({}) + "\n" + plain("1", 1) + "*English;One\n" + fileTail();
    auto model = load(writeFile(m_dir, "trips.csv", text));
    // The line is reported once per load and once per language switch; the load goes on.
    QCOMPARE(prompt.calls().size(), 1);
    model->changelang(writeFile(m_dir, "trips.csv", text), 0);
    QCOMPARE(prompt.calls().size(), 2);
    // The reported box has this title and text.
    QCOMPARE(prompt.calls().at(0).title, QString("Error"));
    QCOMPARE(prompt.calls().at(0).text, QString("invalid CSV file"));
    QVERIFY(model->IsCsvValid());
    QCOMPARE(model->rowCount(), 1);
}

void TstTreeModel::headerAndShape()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QStringList expected = {"Menu", "Parameter Text", " Unit", "Default", "A", "B",
                                  "C", "D", "FORMAT1", "FORMAT2", "FORMAT3", "FORMAT4"};
    for (int section = 0; section < 12; ++section)
        QCOMPARE(model->headerData(section, Qt::Horizontal).toString(), expected.at(section));
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    // Headers answer only the display role.
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::EditRole).isValid());

    QSignalSpy headerSpy(model.get(), &QAbstractItemModel::headerDataChanged);
    // Header edits use the edit role, so one headerDataChanged signal is expected.
    QVERIFY(model->setHeaderData(4, Qt::Horizontal, "Set A"));
    QCOMPARE(model->headerData(4, Qt::Horizontal), QVariant("Set A"));
    QCOMPARE(headerSpy.count(), 1);
    QVERIFY(!model->setHeaderData(4, Qt::Vertical, "x"));
    QVERIFY(!model->setHeaderData(4, Qt::Horizontal, "x", Qt::DisplayRole));

    const QModelIndex setup = model->index(0, 0);
    QCOMPARE(model->rowCount(), 5);
    // "Setup" has 14 children, each with 12 columns.
    QCOMPARE(model->rowCount(setup), 14);
    QCOMPARE(model->columnCount(setup), 12);
    // Children hang only under column 0 indexes.
    QVERIFY(!model->index(0, 0, model->index(0, 1)).isValid());
    QVERIFY(!model->index(14, 0, setup).isValid());
    QVERIFY(!model->parent(setup).isValid());
    QCOMPARE(model->parent(model->index(3, 2, setup)), setup);
    QVERIFY(!model->parent(model->RootIndex()).isValid());
    // RootIndex behaves like the invalid parent.
    QCOMPARE(model->index(2, 0, model->RootIndex()), model->index(2, 0));
    QCOMPARE(model->getItem(QModelIndex()), model->root());

    QCOMPARE(model->FormatValueOf(model->index(0, 5, setup)), QVariant(1));
    QCOMPARE(model->FormatValueOf(model->index(0, 2, setup)), QVariant(0));
    QCOMPARE(model->CsvFieldOf(model->index(0, 0, setup), 0), QVariant("40001"));
    QCOMPARE(model->ItemKind(model->index(0, 0, setup)), 1);
    QStringList choices;
    // Fills the list with the choice texts of "11" in register order.
    QVERIFY(model->ItemChoiceTexts(model->index(0, 4, setup), choices));
    QCOMPARE(choices, QStringList({"Off", "On", "Auto"}));
    QCOMPARE(model->DatCustomerInfo(), CustomerInfoRecord());
    QCOMPARE(model->CsvFilePath(), fixture("VXD_V1.05.csv"));
}

void TstTreeModel::flagsAndRoles()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QModelIndex setup = model->index(0, 0);
    const QModelIndex shared = model->index(12, 0, setup);   // "1D", one value for all sets
    QCOMPARE(model->getItem(shared)->data(0), QVariant("1D"));
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    const Qt::ItemFlags plainFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // For "1D", only set A's column is editable; set B mirrors it.
    QCOMPARE(model->flags(model->index(12, 4, setup)), editable);
    QCOMPARE(model->flags(model->index(12, 5, setup)), plainFlags);
    QCOMPARE(model->flags(model->index(0, 6, setup)), editable);
    // The default column is selectable but neither enabled nor editable.
    QCOMPARE(model->flags(model->index(0, 3, setup)), Qt::ItemFlags(Qt::ItemIsSelectable));
    // Raw columns are never editable.
    QCOMPARE(model->flags(model->index(0, 8, setup)), plainFlags);
    QCOMPARE(model->flags(model->index(0, 4)), plainFlags);   // menu row
    QCOMPARE(model->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));

    const QModelIndex value = model->index(1, 5, setup);
    TreeItem *item = model->getItem(value);
    QVERIFY(!model->data(value, Qt::FontRole).value<QFont>().bold());
    item->setColumnChanged(true, 5);
    // A changed column shows with weight 99.
    QCOMPARE(model->data(value, Qt::FontRole).value<QFont>().weight(), 99);
    item->setColumnColour(QColor(Qt::red), 5);
    // A stored colour underlines the text and is returned as its foreground.
    QVERIFY(model->data(value, Qt::FontRole).value<QFont>().underline());
    QCOMPARE(model->data(value, Qt::ForegroundRole), QVariant(QColor(Qt::red)));
    QVERIFY(!model->data(model->index(1, 1, setup), Qt::ForegroundRole).isValid());
    QVERIFY(!model->data(value, Qt::ToolTipRole).isValid());
    QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());

    // A read-only parameter shows its values dark grey whatever its colour.
    TreeItem *power = byCode(*model, "722");
    power->setColumnColour(QColor(Qt::green), 4);
    QCOMPARE(model->data(model->indexOfItem(power, 4), Qt::ForegroundRole), QVariant(QColor(Qt::darkGray)));
}

void TstTreeModel::setDataRoles()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy written(model.get(), &TreeModel::CnfWritedata);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex ramp = model->indexOfItem(byCode(*model, "12"), 5);

    // Storing a colour does not emit CnfWritedata.
    QVERIFY(model->setData(ramp, PendingWriteColour, Qt::ForegroundRole));
    QCOMPARE(model->getItem(ramp)->columnColour(5), QVariant(PendingWriteColour));
    QCOMPARE(written.count(), 0);
    QVERIFY(model->setData(ramp, true, Qt::FontRole));
    QVERIFY(model->getItem(ramp)->isColumnChanged(5));
    // Both the colour and the change mark emit dataChanged.
    QCOMPARE(changed.count(), 2);

    // Set columns 4 to 7 map to raw columns 8 to 11, so the edit of column 5 also sets raw column
    // 9. For "11", "Auto" in column 6 gives 2 in column 10.
    QVERIFY(model->setData(ramp, "3,25"));
    QCOMPARE(model->data(ramp, Qt::DisplayRole), QVariant("3,25"));
    QCOMPARE(model->getItem(ramp)->data(9).toString(), Value_Fetch::textToRegister("3.25"));
    QCOMPARE(written.count(), 1);
    QCOMPARE(changed.count(), 3);

    // A value the register format cannot hold is refused and nothing changes.
    QVERIFY(!model->setData(ramp, "1e12"));
    QVERIFY(!model->setData(ramp, "inf"));
    QCOMPARE(model->data(ramp, Qt::DisplayRole), QVariant("3,25"));
    // Each refused edit still emits CnfWritedata, making three in all.
    QCOMPARE(written.count(), 3);

    // The edit path reports failure and still signals.
    QVERIFY(!model->setData(QModelIndex(), "x"));
    QCOMPARE(written.count(), 4);
}

void TstTreeModel::setDataRefusesWhatCannotBeWritten_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("raw");   // raw column after the edit
    // The raw column is the set-A register text after the edit. "1A" starts with an empty raw
    // value, so refusals leave "".
    QTest::newRow("time") << "1A" << "12:30:05" << true << "12:30:05";
    QTest::newRow("time of two parts") << "1A" << "12:30" << false << "";
    QTest::newRow("tenths") << "14" << "1:30:05.5" << true << "1:30:55";
    QTest::newRow("tenths of two parts") << "14" << "1:30" << false << "01:30:50";
    QTest::newRow("tenths beyond any register") << "14" << "1:30:1e300" << false << "01:30:50";
    // The year is reduced to its last two digits.
    QTest::newRow("date") << "15" << "2024-02-29" << true << "24:02:29";
    QTest::newRow("date of two parts") << "15" << "2024-02" << false << "18:05:21";
    QTest::newRow("E beyond the format") << "12" << "1e12" << false << QString::number(0xF87D);
    QTest::newRow("E not a number") << "12" << "abc" << false << QString::number(0xF87D);
    QTest::newRow("time without separators") << "1A" << "1330" << false << "";
    QTest::newRow("date with dots") << "15" << "2018.06.30" << false << "18:05:21";
}

void TstTreeModel::setDataRefusesWhatCannotBeWritten()
{
    QFETCH(QString, code);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QString, raw);
    auto model = load(fixture("VXD_V1.05.csv"));
    TreeItem *item = byCode(*model, code);
    const QString before = item->data(4).toString();
    QSignalSpy written(model.get(), &TreeModel::CnfWritedata);
    // What is shown is what will be written: a value without a raw value is not stored.
    QCOMPARE(model->setData(model->indexOfItem(item, 4), value), accepted);
    QCOMPARE(item->data(4).toString(), accepted ? value : before);
    QCOMPARE(item->data(8).toString(), raw);
    // One CnfWritedata signal follows each edit, whether accepted or not.
    QCOMPARE(written.count(), 1);
}

void TstTreeModel::findItemByMenu_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found");   // text of the found item, empty for none
    // The tree below is "3" with the children "31" (which holds "310" and "311"), "33", "34", "3A"
    // and "3a". Each character after the first selects a level, and upper- and lower-case letters
    // are distinct.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("top level") << "3" << "Three";
    QTest::newRow("digit beyond children starts at last") << "34" << "34";
    QTest::newRow("hint off steps back") << "33" << "33";
    QTest::newRow("missing after last") << "35" << "";
    QTest::newRow("missing in a gap") << "32" << "";
    QTest::newRow("hint exact") << "31" << "31";
    QTest::newRow("digit zero") << "310" << "310";
    QTest::newRow("after digit zero") << "311" << "311";
    QTest::newRow("letters") << "3A" << "3A";
    QTest::newRow("small letter") << "3a" << "3a";
    QTest::newRow("too long") << "3100" << "";
    QTest::newRow("unknown top") << "9" << "";
    QTest::newRow("not base 62") << "3-" << "";
}

void TstTreeModel::findItemByMenu()
{
    QFETCH(QString, code);
    QFETCH(QString, found);
    const QString text = fileHead() + menu("3", 1) + "*English;Three\n" + menu("31", 2) + "*English;31\n"
                         + plain("310", 3) + "*English;310\n" + plain("311", 3) + "*English;311\n" + plain("33", 2)
                         + "*English;33\n" + plain("34", 2) + "*English;34\n" + plain("3A", 2) + "*English;3A\n"
                         + plain("3a", 2) + "*English;3a\n" + fileTail();
    auto model = load(writeFile(m_dir, "menus.csv", text));
    TreeItem *item = model->FindItemByMenu(code);
    QCOMPARE(item ? item->data(1).toString() : QString(), found);
}

void TstTreeModel::dependentListAndPoleRule()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    // The list has 59 slots, filled by position from the fixture.
    QCOMPARE(model->DepPrmItemList.size(), 59);
    QCOMPARE(model->DepPrmItemList.at(1), byCode(*model, "222"));
    QCOMPARE(model->DepPrmItemList.at(4), byCode(*model, "225"));
    QCOMPARE(model->DepPrmItemList.at(5), byCode(*model, "226"));
    QCOMPARE(model->DepPrmItemList.at(7), byCode(*model, "310"));
    QCOMPARE(model->DepPrmItemList.at(41), byCode(*model, "39N"));
    QCOMPARE(model->DepPrmItemList.at(58), byCode(*model, "721"));
    // Slot 0 is empty.
    QVERIFY(!model->DepPrmItemList.at(0));

    ModbusRequestList request;
    // For slot 41 ("39N") and set 4, a write request starting at register 30001 is built.
    QVERIFY(model->DepItemWriteRequest(41, request, 4));
    QCOMPARE(request, ModbusRequestList({30001, 3, 3, 6}));
    // Empty slot 0, one past the end, and a negative position each give no request.
    QVERIFY(!model->DepItemWriteRequest(0, request, 4));
    QVERIFY(!model->DepItemWriteRequest(59, request, 4));
    QVERIFY(!model->DepItemWriteRequest(-1, request, 4));

    TreeItem *poles = byCode(*model, "226");
    // Speed entered: 120 x 50 / 1450 = 4.1 -> 4 poles.
    QVERIFY(model->setData(model->indexOfItem(byCode(*model, "225"), 4), "1450"));
    QCOMPARE(poles->data(4).toInt(), 4);
    // Frequency entered: 120 x 87 / 1450 = 7 (whole numbers) -> 6.
    QVERIFY(model->setData(model->indexOfItem(byCode(*model, "222"), 4), "87"));
    QCOMPARE(poles->data(4).toInt(), 6);
    // Pole count entered: the part before "," rounded down to an even number.
    QVERIFY(model->setData(model->indexOfItem(poles, 5), "5,7"));
    QCOMPARE(poles->data(5).toInt(), 4);
    // A count of 1 becomes 2, not 0.
    QVERIFY(model->setData(model->indexOfItem(poles, 6), "1"));
    QCOMPARE(poles->data(6).toInt(), 2);
    // Other positions come back unchanged.
    QCOMPARE(model->GetReprentationVal(7, "123", 4), QVariant("123"));
}

void TstTreeModel::viewState()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    const QModelIndex x = model->index(1, 0);
    const QModelIndex y = model->index(2, 0);
    // The second expand of x adds nothing, so x appears once.
    model->UpdateExpandedState(x, 0);
    model->UpdateExpandedState(x, 0);
    model->UpdateExpandedState(y, 0);
    QCOMPARE(model->ExpandedCollapsedList(0), QList<QModelIndex>({x, y}));
    model->UpdateCollapsedState(x, 0);
    QCOMPARE(model->ExpandedCollapsedList(0), QList<QModelIndex>({y}));
    // An invalid index is ignored.
    model->UpdateExpandedState(QModelIndex(), 0);
    QCOMPARE(model->ExpandedCollapsedList(0).size(), 1);

    // Setting the flag empties the list and flips its meaning: collapses are recorded and expands
    // remove them.
    model->setExpandcollapseFlag(true);
    QVERIFY(model->ExpandCollapseFlag());
    QVERIFY(model->ExpandedCollapsedList(0).isEmpty());
    model->UpdateCollapsedState(x, 0);
    QCOMPARE(model->ExpandedCollapsedList(0), QList<QModelIndex>({x}));
    model->UpdateExpandedState(x, 0);
    QVERIFY(model->ExpandedCollapsedList(0).isEmpty());

    // List 1 records y's expand and ignores x's collapse while the flag is set; list 2 does not
    // record expands.
    model->UpdateExpandedState(y, 1);
    model->UpdateCollapsedState(x, 1);
    QCOMPARE(model->ExpandedCollapsedList(1), QList<QModelIndex>({y}));
    model->UpdateExpandedState(y, 2);
    QVERIFY(model->ExpandedCollapsedList(2).isEmpty());
}

void TstTreeModel::removedRowsAreForgotten()
{
    auto model = load(fixture("VXD_V1.05.csv"), 0, false);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex setup = model->index(0, 0);
    QVERIFY(model->IsUnitNameItem(model->indexOfItem(byCode(*model, "16"), 4)));
    // "2" holds the motor-pole items, "3" the status item "39N", "1" the unit name.
    QVERIFY(model->removeRows(1, 2));
    QVERIFY(model->removeRows(0, model->rowCount(setup), setup));
    QVERIFY(!model->GenPolesFreqItem());
    QVERIFY(!model->GenPolesSpeedItem());
    QVERIFY(!model->PolesItem());
    QString name = "kept";
    QVERIFY(!model->UnitNameValue(name));
    // A missing unit-name item leaves the output argument unchanged.
    QCOMPARE(name, QString("kept"));
    QCOMPARE(model->DepPrmItemList.size(), 59);
    for (int position : {1, 4, 5, 7, 41})
        QVERIFY(!model->DepPrmItemList.at(position));
    // "721" sits under "7", which was not removed, so its slot survives.
    QCOMPARE(model->DepPrmItemList.at(58), byCode(*model, "721"));
    ModbusRequestList request;
    QVERIFY(!model->DepItemWriteRequest(41, request, 4));
    QVERIFY(!model->DepItemWriteRequest(1, request, 4));

    // Nothing reaches the removed items any more.
    const uchar data[12] = {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6};
    // Reads addressed to registers of removed items must complete without reaching them.
    model->UpdateItemFromRead(40102, data, 2, 4);
    model->set39Nval(data, 6);
    QVERIFY(!model->FindItemByMenu("222"));
    QVERIFY(model->FindItemByMenu("72"));
}

void TstTreeModel::reportsNeedInstalledBuilder()
{
    auto model = load(fixture("VXD_V1.05.csv"));
    // With no hooks installed, both saving and printing report failure.
    TreeModel::setReportHooks({});
    QVERIFY(!model->SaveParametersPdf("out.pdf", 2, nullptr, "Unit", 1, "V1.05"));
    QVERIFY(!model->PrintParameters(3, nullptr, "Unit", 1, "V1.05"));

    QStringList calls;
    ParameterReportHooks hooks;
    // Records each argument and succeeds only when passed this model's root.
    hooks.savePdf = [&](const QString &file, int mode, TreeItem *root, CustomerData *, const QString &unit, uint level,
                        const QString &version) {
        calls << QString("pdf %1 %2 %3 %4 %5").arg(file).arg(mode).arg(unit).arg(level).arg(version);
        return root == model->root();
    };
    hooks.print = [&](int mode, TreeItem *root, CustomerData *, const QString &, uint, const QString &) {
        calls << QString("print %1").arg(mode);
        return root == model->root();
    };
    TreeModel::setReportHooks(hooks);
    QVERIFY(model->SaveParametersPdf("out.pdf", 2, nullptr, "Unit", 1, "V1.05"));
    QVERIFY(model->PrintParameters(4, nullptr, "Unit", 1, "V1.05"));
    QCOMPARE(calls, QStringList({"pdf out.pdf 2 Unit 1 V1.05", "print 4"}));
    // The hooks are shared by every model, so they are cleared for later tests.
    TreeModel::setReportHooks({});
}

void TstTreeModel::languageSwitchAndBack()
{
    const QString path = fixture("VXD_V1.05.csv");
    auto model = load(path);
    TreeItem *choice = byCode(*model, "11");
    TreeItem *trip = byCode(*model, "8");
    // Stores the raw trip value whose message gives the row its title.
    trip->setData("2", 8);

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->changelang(path, 3);   // Deutsch
    // The dataChanged ranges must include column 1 of "222".
    QVERIFY(changeCovers(changed, model->indexOfItem(byCode(*model, "222"), 1)));
    QCOMPARE(model->LanguageIndex(), 3u);
    // Choice texts in the value columns are replaced by their Deutsch forms at the same positions.
    QCOMPARE(choice->data(1), QVariant("Modus"));
    QCOMPARE(choice->data(3), QVariant("Ein"));
    QCOMPARE(choice->data(4), QVariant("Ein"));
    QCOMPARE(choice->data(6), QVariant("Auto"));
    QCOMPARE(choice->data(7), QVariant("Aus"));
    QCOMPARE(choice->languageLine().value(2), QString("Aus"));
    QCOMPARE(byCode(*model, "1")->data(1), QVariant("Einstellung"));
    QCOMPARE(trip->data(1), QVariant(QString::fromUtf8("Überspannung")));
    QCOMPARE(trip->languageLine().value(0), QString::fromUtf8("Keine Störung"));
    // Kinds 3, 6 and 7 keep their texts.
    QCOMPARE(byCode(*model, "18")->data(1), QVariant("Stop mode"));
    QCOMPARE(byCode(*model, "14")->data(1), QVariant("Run time"));
    QCOMPARE(byCode(*model, "15")->data(1), QVariant("Date"));
    // Values that are no choice text stay.
    QCOMPARE(byCode(*model, "12")->data(4), QVariant("12,5"));

    model->changelang(path, 0);
    QCOMPARE(choice->data(1), QVariant("Mode"));
    QCOMPARE(choice->data(4), QVariant("On"));
    QCOMPARE(choice->data(7), QVariant("Off"));
    QCOMPARE(byCode(*model, "1")->data(1), QVariant("Setup"));
    QCOMPARE(trip->data(1), QVariant("Overvoltage"));
}

void TstTreeModel::languageSwitchPairsByMenuCode()
{
    const QString path = fixture("VXD_V1.05.csv");
    // "12" has no Deutsch line: its English text stays, later rows are not shifted.
    auto english = load(path);
    english->changelang(path, 3);
    QCOMPARE(byCode(*english, "12")->data(1), QVariant("Ramp time"));
    // Rows are paired with Deutsch lines by menu code, so "13" gets its own text even though "12"
    // has none.
    QCOMPARE(byCode(*english, "13")->data(1), QVariant("Frequenz"));
    QCOMPARE(byCode(*english, "222")->data(1), QVariant("Motorfrequenz"));
    QCOMPARE(byCode(*english, "81")->data(1), QVariant(QString::fromUtf8("Störungszähler")));

    // Loaded in Deutsch, "12" is absent; switching to English pairs every row with its own line.
    auto german = load(path, 3);
    QVERIFY(!byCode(*german, "12"));
    // "Setup" has 13 children instead of 14, because "12" was left out.
    QCOMPARE(german->rowCount(german->index(0, 0)), 13);
    german->changelang(path, 0);
    QCOMPARE(byCode(*german, "13")->data(1), QVariant("Frequency"));
    QCOMPARE(byCode(*german, "11")->data(1), QVariant("Mode"));
    QCOMPARE(byCode(*german, "81")->data(1), QVariant("Trip count"));

    // Going back and forth lands on the same texts (trip-log rows take their
    // title from the trip messages instead).
    auto again = load(path);
    auto texts = [&] {
        QStringList list;
        for (TreeItem *item : preOrder(again->root())) {
            // Rows with field 21 set to "Y" are trip-log rows and are excluded.
            if (item->field(21) != "Y")
                list << item->data(1).toString() + "|" + item->data(3).toString() + "|" + item->data(4).toString();
        }
        return list;
    };
    const QStringList before = texts();
    again->changelang(path, 4);
    // Français must change at least one text, so the round trip proves something.
    QVERIFY(texts() != before);
    again->changelang(path, 3);
    again->changelang(path, 0);
    QCOMPARE(texts(), before);
}

void TstTreeModel::languageSwitchOfTripRows()
{
    // Trip-log rows show the trip word read from the drive by the rule decoding uses.
    QStringList english{"*English", ""}, deutsch{"*Deutsch", ""};
    // Each language gets 40 trip messages after its marker and an empty field.
    for (int i = 0; i < 40; ++i) {
        english << QString("E%1").arg(i);
        deutsch << QString("D%1").arg(i);
    }
    // Field 21 "Y" makes a row a trip-log row; fields 1 and 2 are set per row.
    const QMap<int, QString> tripRow{{0, "30201"}, {2, "1"}, {3, "M"}, {4, "0"}, {5, "x"}, {19, "U_Int"}, {21, "Y"}, {22, "N"}};
    auto withCode = [&](const QString &code) {
        QMap<int, QString> fields = tripRow;
        fields[1] = code;
        return generic(fields);
    };
    const QString text = "[TRIP MESSAGES];;;\nLanguage;;;\n" + english.join(';') + "\n" + deutsch.join(';')
                         + "\n[TRIP MESSAGES]END;;;\n" + fileHead().section("[TRIP MESSAGES]END;;;\n", 1)
                         + withCode("8") + "\n*English;Trip log\n*Deutsch;Fehlerspeicher\n" + withCode("9")
                         + "\n*English;Trip log 2\n*Deutsch;Fehlerspeicher 2\n" + fileTail();
    const QString path = writeFile(m_dir, "trips.csv", text);
    auto model = load(path, 0, false);
    TreeItem *read = byCode(*model, "8");
    TreeItem *neverRead = byCode(*model, "9");
    const std::vector<uchar> word = words({0x1045});   // message 33 of PEBB 2
    // Decodes one 2-byte word into set 4; the title becomes the message text and the PEBB number.
    QVERIFY(read->DecodeValue(word.data(), 2, 4));
    QCOMPARE(read->data(1), QVariant("E33 2"));
    model->changelang(path, 3);
    QCOMPARE(read->data(1), QVariant("D33 2"));
    // A row never read keeps its own language line, in Deutsch here.
    QCOMPARE(neverRead->data(1), QVariant("Fehlerspeicher 2"));
    model->changelang(path, 0);
    QCOMPARE(read->data(1), QVariant("E33 2"));
    QCOMPARE(neverRead->data(1), QVariant("Trip log 2"));
}

void TstTreeModel::languageSwitchFallbacks()
{
    const QString path = fixture("VXD_V1.05.csv");
    auto model = load(path, 3);
    // No trip row for Svenska: English texts.
    model->changelang(path, 1);
    // The requested index is kept even though its texts fall back to English.
    QCOMPARE(model->LanguageIndex(), 1u);
    QCOMPARE(byCode(*model, "11")->data(1), QVariant("Mode"));
    QCOMPARE(byCode(*model, "11")->data(4), QVariant("On"));

    // A file that cannot be opened changes the index and nothing else.
    model->changelang(m_dir.filePath("missing.csv"), 3);
    QCOMPARE(model->LanguageIndex(), 3u);
    QCOMPARE(byCode(*model, "11")->data(1), QVariant("Mode"));
}

// QTEST_MAIN builds the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstTreeModel)
#include "tst_treemodel.moc"
