/*
 * Tests how a parameter tree item turns register words read from a drive into display text and raw
 * text, and how edited display text is turned back into raw values. Each test builds a standalone
 * TreeItem through makeItem from a sparse field line, a semicolon-separated language line and an
 * item kind, then calls DecodeValue, FormatValueText, FormatNumberText, SetDataFormatted,
 * ChoiceTexts, UpdateFormatColumn or MarkChangedColumns. It then checks the item's columns.
 * Throughout, the raw value written for a display column lands four columns to the right, for
 * example display 5 and raw 9. Column 3 holds the default that decides the changed flag and the
 * colour. One test points VxDataPaths at a temporary directory and resets it to an empty path at
 * the end, so other tests see no leftover base directory.
 */
#include "ParamsTestUtil.h"
#include "ValueFetch.h"

#include <QColor>
#include <QtTest>

#include <vector>

using namespace ParamsTest;

namespace {

// "3=4|19=U_Int" -> generic line of 27 fields.
QVector<QString> genericLine(const QString &fields, int count = 27)
{
    // Every field starts as an empty string. Each "n=text" entry writes its text at index n, so
    // "3=4|19=U_Int" gives a line of 27 where index 3 is "4", index 19 is "U_Int" and all others
    // are empty. Indices must stay below count.
    QVector<QString> line(count);
    for (const QString &entry : fields.split('|', Qt::SkipEmptyParts)) {
        const int eq = entry.indexOf('=');
        line[entry.left(eq).toInt()] = entry.mid(eq + 1);
    }
    return line;
}

// Builds a free-standing item with 12 columns: column 0 holds the code and column 3 the default
// text that later decides whether a decoded column counts as changed.
std::unique_ptr<TreeItem> makeItem(const QString &fields, const QString &language, int kind,
                                   const QString &code = "11", const QString &defaultText = QString())
{
    QVector<QVariant> columns;
    columns << code << QVariant() << QVariant() << defaultText;
    while (columns.size() < 12)
        columns << QVariant();
    // An empty language string gives an empty text list rather than a list with one empty entry,
    // which is what QString::split would return.
    QVector<QString> lang = language.isEmpty() ? QVector<QString>() : language.split(';').toVector();
    return std::make_unique<TreeItem>(genericLine(fields), lang, columns, kind);
}

} // namespace

// Each data-driven slot pairs with a _data slot of the same stem whose rows QtTest feeds to it one
// at a time.
class TstValues : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void decodeStoresFlagsAndColours();
    void decodeFormatsByKind_data();
    void decodeFormatsByKind();
    void decodeStoresNothing_data();
    void decodeStoresNothing();
    void decodeReadsOnlyTheBytesItHas();
    void decodeSizesFromDescriptionFile();
    void menuTitleFromDrive();
    void formatValueText_data();
    void formatValueText();
    void formatNumberText_data();
    void formatNumberText();
    void setDataFormatted();
    void choiceTexts_data();
    void choiceTexts();
    void updateFormatColumn_data();
    void updateFormatColumn();
    void displayAndRawRoundTrip_data();
    void displayAndRawRoundTrip();
    void markChangedColumns();
};

// Each row decodes into display column 5; the raw text is read from column 9, four columns further
// on.
void TstValues::decode_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("registers");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("raw");   // "<invalid>" for none

    // The first entry is the language marker and the second the title, so the choices c0 to c3
    // start at index 2, matching the count of 4 in field 3.
    const QString choices = "*English;Text;c0;c1;c2;c3";
    // The code decides this display. With code "721" the next row shows status text even though
    // the item also has a choice list, so the code is checked before any choice lookup.
    QTest::newRow("status word") << "3=0|19=U_Int|22=N" << "" << "85C" << QList<int>{0x0102} << "C/REM/REM/VL"
                                 << "258";
    QTest::newRow("status word before choices") << "3=4" << choices << "721" << QList<int>{0x0125}
                                                << "B/KEY/KEY/VL" << "293";
    // Word 3 picks the fourth choice, c3. Word 4 is past the count and shows "Invalid". Word 2 is
    // within the count of 4 but has no text in the shorter list, so it shows a single space.
    QTest::newRow("plain choice") << "3=4" << choices << "11" << QList<int>{3} << "c3" << "3";
    QTest::newRow("plain choice out of count") << "3=4" << choices << "11" << QList<int>{4} << "Invalid" << "4";
    QTest::newRow("plain choice text missing") << "3=4" << "*English;Text;c0;c1" << "11" << QList<int>{2} << " "
                                               << "2";
    // For a String item each register picks one character from the choice list: 2, 0, 1 give "B",
    // "A", "C". The raw text joins the register values with colons. An index past the list, such
    // as 7, shows as a space.
    QTest::newRow("choice characters") << "3=3|18=String|24=3" << "*English;Name;A;B;C" << "16"
                                       << QList<int>{2, 0, 1} << "BAC" << "2:0:1";
    QTest::newRow("choice character beyond list") << "3=3|18=String" << "*English;Name;A;B;C" << "16"
                                                  << QList<int>{7, 0} << "A " << "7:0";
    // With field 15 set to Y and field 16 set to N, word 0x87FF shows "Coast" and 0x87FE shows
    // "Ramp", the second and third choices. The raw text stays the unsigned word. Other words fall
    // back to the number format when field 19 is E, and to empty text when it is U_Int.
    QTest::newRow("negative choice") << "3=2|15=Y|16=N|19=E" << "*English;Stop;Zero;Coast;Ramp" << "18"
                                     << QList<int>{0x87FF} << "Coast" << "34815";
    QTest::newRow("negative choice -2") << "3=2|15=Y|16=N" << "*English;Stop;Zero;Coast;Ramp" << "18"
                                        << QList<int>{0x87FE} << "Ramp" << "34814";
    QTest::newRow("negative choice number") << "3=2|15=Y|16=N|19=E|20=1" << "*English;Stop;Zero;Coast;Ramp"
                                            << "18" << QList<int>{0xF80F} << "1,5" << "63503";
    QTest::newRow("negative choice other type") << "3=2|15=Y|16=N|19=U_Int" << "*English;Stop;Zero;Coast"
                                                << "18" << QList<int>{5} << "" << "5";
    // With fields 15 and 16 both Y, word 0 shows the single choice "Auto". Any other word is shown
    // as a number in the type of field 19.
    QTest::newRow("choice for zero") << "3=1|15=Y|16=Y|19=E" << "*English;Boost;Auto" << "17" << QList<int>{0}
                                     << "Auto" << "0";
    QTest::newRow("choice for zero number") << "3=1|15=Y|16=Y|19=E|20=1" << "*English;Boost;Auto" << "17"
                                            << QList<int>{0xF87D} << "12,5" << "63613";
    QTest::newRow("choice for zero integer") << "3=1|15=Y|16=Y|19=U_Int" << "*English;Boost;Auto" << "17"
                                             << QList<int>{7} << "7" << "7";
    // Field 22 is a bit mask. With mask 15 only the low four characters show bits, most
    // significant first, so 0x0005 (binary 0101) gives "LHLH". A missing mask shows every position
    // as '-'. N shows the plain number instead.
    QTest::newRow("bit text") << "19=U_Int|22=15" << "" << "11" << QList<int>{0x0005} << "------------LHLH" << "5";
    QTest::newRow("bit text empty mask") << "19=U_Int" << "" << "11" << QList<int>{0xFFFF} << "----------------"
                                         << "65535";
    QTest::newRow("unsigned") << "19=U_Int|22=N" << "" << "11" << QList<int>{65535} << "65535" << "65535";
    QTest::newRow("unsigned scaled") << "19=U_Int|22=N|12=10" << "" << "11" << QList<int>{15} << "1.5" << "15";
    // Tag V shows the high byte, a point and the low byte as two digits: 0x0105 gives "V1.05".
    QTest::newRow("unsigned version") << "19=U_Int|22=N|18=V" << "" << "11" << QList<int>{0x0105} << "V1.05"
                                      << "261";
    // Field 24 is the register count and field 23 the separator. In these rows three-register
    // texts pad later registers to two digits, while the two-register rows show "1.5" and "1:5"
    // unpadded. The raw text matches the display.
    QTest::newRow("unsigned registers with colon") << "19=U_Int|22=N|23=:|24=3" << "" << "11"
                                                   << QList<int>{8, 5, 3} << "8:05:03" << "8:05:03";
    QTest::newRow("unsigned registers with point") << "19=U_Int|22=N|23=.|24=2" << "" << "11"
                                                   << QList<int>{1, 5} << "1.5" << "1.5";
    QTest::newRow("unsigned registers default separator") << "19=U_Int|22=N|24=2" << "" << "11"
                                                          << QList<int>{1, 5} << "1:5" << "1:5";
    QTest::newRow("unsigned registers count 3") << "19=U_Int|22=N|24=3|23=-" << "" << "11"
                                                << QList<int>{1, 5, 12} << "1-05-12" << "1-05-12";
    // Build_Info shows the characters of each word with its two bytes swapped; a zero byte shows
    // as a space. The raw text keeps the register numbers.
    QTest::newRow("build information") << "19=U_Int|22=N|18=Build_Info|24=2" << "" << "11"
                                       << QList<int>{0x4142, 0x0043} << "BAC " << "16706:67";
    // S_Int reads the word as a signed 16-bit value, 0xFFF6 being -10, and field 12 divides it,
    // giving -1. The raw text stays the unsigned word, 65526.
    QTest::newRow("signed") << "19=S_Int" << "" << "11" << QList<int>{0xFFF6} << "-10" << "65526";
    QTest::newRow("signed scaled") << "19=S_Int|12=10" << "" << "11" << QList<int>{0xFFF6} << "-1" << "65526";
    QTest::newRow("E") << "19=E|20=1" << "" << "11" << QList<int>{0xF87D} << "12,5" << "63613";
    QTest::newRow("E rounds to decimals") << "19=E|20=1" << "" << "11" << QList<int>{0xF13A} << "3,1" << "61754";
    QTest::newRow("empty type is E") << "" << "" << "11" << QList<int>{0xF87D} << "12,5" << "63613";
    QTest::newRow("E version") << "19=E|18=V" << "" << "11" << QList<int>{0x410C} << "P1.12" << "16652";
    QTest::newRow("E registers") << "19=E" << "" << "11" << QList<int>{0xF80F, 2, 3} << "1.5:02:03"
                                 << "1.5:02:03";
    QTest::newRow("hex") << "19=H" << "" << "11" << QList<int>{0x00FF} << "ff" << "255";
    // The point in field 23 is not used for hex; the registers are still joined with a colon.
    QTest::newRow("hex registers") << "19=H|23=.|24=2" << "" << "11" << QList<int>{0x0001, 0xABCD} << "1:abcd"
                                   << "1:abcd";
    QTest::newRow("time") << "19=T|24=3" << "" << "11" << QList<int>{12, 5, 0} << "12:05:00" << "12:05:00";
    // The third register counts tenths of seconds: 123 shows as 12.3 and 45 as 04.5. The raw text
    // keeps the register as sent.
    QTest::newRow("time with tenths") << "19=T_HHMMSST|24=3" << "" << "11" << QList<int>{8, 5, 123}
                                      << "8:05:12.3" << "8:05:123";
    QTest::newRow("time with tenths below 10 s") << "19=T_HHMMSST|24=3" << "" << "11" << QList<int>{8, 5, 45}
                                                 << "8:05:04.5" << "8:05:45";
    // A date shows the first register as a year in the 2000s; the raw text keeps the colon-joined
    // registers.
    QTest::newRow("date") << "19=T_YYMMDD|24=3" << "" << "11" << QList<int>{18, 5, 21} << "2018-05-21"
                          << "18:05:21";
    // An unknown type word stores empty display text and leaves the raw column without a value.
    QTest::newRow("other type word") << "19=X" << "" << "11" << QList<int>{5} << "" << "<invalid>";
    // With code 722 on a read-only item (field 4 is 0), values from 1000 up carry a K, M or G
    // prefix for the units W, A, Wh, V and Nm. The word is built from a set top bit, a field
    // shifted by 11 and a low part.
    QTest::newRow("prefix K") << "4=0|13=W|19=E" << "" << "722" << QList<int>{0x8000 | (2 << 11) | 153}
                              << "15.3K" << QString::number(0x8000 | (2 << 11) | 153);
    QTest::newRow("prefix M") << "4=0|13=A|19=E" << "" << "722" << QList<int>{0x8000 | (4 << 11) | 123}
                              << "1.23M" << QString::number(0x8000 | (4 << 11) | 123);
    QTest::newRow("prefix G") << "4=0|13=Wh|19=E" << "" << "722" << QList<int>{0x8000 | (7 << 11) | 200} << "2G"
                              << QString::number(0x8000 | (7 << 11) | 200);
    QTest::newRow("prefix cuts three decimals") << "4=0|13=V|19=U_Int|22=N" << "" << "722" << QList<int>{12345}
                                                << "12.345K" << "12345";
    QTest::newRow("prefix negative") << "4=0|13=Nm|19=S_Int" << "" << "722" << QList<int>{0xF63C} << "-2.5K"
                                     << "63036";
    QTest::newRow("below 1000 no prefix") << "4=0|13=Hz|19=U_Int|22=N" << "" << "722" << QList<int>{999}
                                          << "999" << "999";
    // The prefix is left out when field 20 asks for decimals, when the unit is not in that set, or
    // when the item is editable.
    QTest::newRow("comma display no prefix") << "4=0|13=W|19=E|20=1" << "" << "722" << QList<int>{1500}
                                             << "1500,0" << "1500";
    QTest::newRow("other unit no prefix") << "4=0|13=rpm|19=U_Int|22=N" << "" << "722" << QList<int>{1500}
                                          << "1500" << "1500";
    QTest::newRow("editable no prefix") << "4=1|13=W|19=U_Int|22=N" << "" << "722" << QList<int>{1500} << "1500"
                                        << "1500";
}

void TstValues::decode()
{
    QFETCH(QString, fields);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QList<int>, registers);
    QFETCH(QString, display);
    QFETCH(QString, raw);
    // Decoding does not look at the kind; kind 0 only for character strings,
    // which need a choice list.
    const int kind = fields.contains("18=String") ? ItemKindValue : ItemKindMenu;
    auto item = makeItem(fields, language, kind, code);
    const std::vector<uchar> bytes = words(registers);
    QVERIFY(item->DecodeValue(bytes.data(), int(bytes.size()), 5));
    QCOMPARE(item->data(5).toString(), display);
    // The "<invalid>" marker separates a raw column with no value from one holding empty text.
    if (raw == "<invalid>")
        QVERIFY(!item->data(9).isValid());
    else
        QCOMPARE(item->data(9).toString(), raw);
}

void TstValues::decodeStoresFlagsAndColours()
{
    // A choice item whose default, c1, is the text for word 1.
    auto item = makeItem("3=4", "*English;Text;c0;c1;c2;c3", ItemKindChoice, "11", "c1");
    const std::vector<uchar> one = words({1});
    QVERIFY(item->DecodeValue(one.data(), 2, 4));
    // The changed flag compares the decoded text with the default in column 3, so decoding word 1
    // leaves the column unmarked and black.
    QVERIFY(!item->isColumnChanged(4));   // equals the default
    QCOMPARE(item->columnColour(4), QVariant(QColor(Qt::black)));
    // Word 9 is past the four choices, so the display becomes "Invalid", which differs from the
    // default and is marked and coloured red.
    const std::vector<uchar> invalid = words({9});
    QVERIFY(item->DecodeValue(invalid.data(), 2, 4));
    QCOMPARE(item->data(4), QVariant("Invalid"));
    QVERIFY(item->isColumnChanged(4));
    QCOMPARE(item->columnColour(4), QVariant(QColor(Qt::red)));
    // Decoding a word that matches the default again resets the colour to black; the red is not
    // sticky.
    QVERIFY(item->DecodeValue(one.data(), 2, 4));
    QCOMPARE(item->columnColour(4), QVariant(QColor(Qt::black)));

    // An empty display clears the flag too.
    auto other = makeItem("19=X", "", ItemKindValue, "11", "5");
    // The flag is set by hand first, so the following check shows that decoding clears it when the
    // stored display is empty.
    other->setColumnChanged(true, 7);
    QVERIFY(other->DecodeValue(one.data(), 2, 7));
    QVERIFY(!other->isColumnChanged(7));

    // Columns outside 1 and 4..7 store nothing.
    QVERIFY(item->DecodeValue(one.data(), 2, 9));
    // DecodeValue still reports success for column 9 even though it stores nothing there.
    QCOMPARE(item->data(9), QVariant());
}

void TstValues::decodeFormatsByKind_data()
{
    // A decoded number is stored as entry would store it: with the item's
    // decimals for values and numbers with choices, not for choice texts or
    // rows of other kinds.
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("changed");   // against the default "1,50"

    const QString up = "*English;Boost;Auto";
    const QString down = "*English;Stop;Zero;Coast;Ramp";
    // The default is "1,50". A value item formats 15 scaled by 10 with field 20's two decimals as
    // "1,50", which matches the default. A menu row keeps "1.5", which is marked changed.
    QTest::newRow("scaled value") << "19=U_Int|22=N|12=10|20=2" << "" << int(ItemKindValue) << 15 << "1,50"
                                  << false;
    QTest::newRow("scaled on a menu row") << "19=U_Int|22=N|12=10|20=2" << "" << int(ItemKindMenu) << 15 << "1.5"
                                          << true;
    QTest::newRow("E without type word") << "20=2" << "" << int(ItemKindValue) << 0xF80F << "1,50" << false;
    QTest::newRow("E type word keeps its text") << "19=E|20=2" << "" << int(ItemKindValue) << 0xF80F << "1,50"
                                                << false;
    // On a NumberChoiceUp item, word 0 shows the choice text and any other word is formatted with
    // the item's decimals, as in 7 becoming "7,0".
    QTest::newRow("choice at zero") << "3=1|15=Y|16=Y|19=U_Int|20=1" << up << int(ItemKindNumberChoiceUp) << 0
                                    << "Auto" << true;
    QTest::newRow("number beside choice at zero") << "3=1|15=Y|16=Y|19=U_Int|20=1" << up
                                                  << int(ItemKindNumberChoiceUp) << 7 << "7,0" << true;
    QTest::newRow("number beside choices below zero") << "3=2|15=Y|16=N|20=2" << down
                                                      << int(ItemKindNumberChoiceDown) << 0xF80F << "1,50" << false;
    QTest::newRow("choice below zero") << "3=2|15=Y|16=N|20=2" << down << int(ItemKindNumberChoiceDown) << 0x87FF
                                       << "Coast" << true;
}

void TstValues::decodeFormatsByKind()
{
    QFETCH(QString, fields);
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(int, word);
    QFETCH(QString, display);
    QFETCH(bool, changed);
    auto item = makeItem(fields, language, kind, "11", "1,50");
    // The blue colour set here must be replaced by black after decoding, so decoding sets the
    // colour rather than keeping it.
    item->setColumnColour(QColor(Qt::blue), 6);
    const std::vector<uchar> bytes = words({word});
    QVERIFY(item->DecodeValue(bytes.data(), 2, 6));
    QCOMPARE(item->data(6), QVariant(display));
    // Column 10, four past the display column, holds the word as an integer QVariant, not as text.
    QCOMPARE(item->data(10), QVariant(word));
    QCOMPARE(item->isColumnChanged(6), changed);
    QCOMPARE(item->columnColour(6), QVariant(QColor(Qt::black)));
}

void TstValues::decodeStoresNothing_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("byteCount");
    QTest::newRow("no bytes") << "19=E" << int(ItemKindValue) << 0;
    QTest::newRow("time of 4 bytes") << "19=T" << int(ItemKindTime) << 4;
    QTest::newRow("tenths of 5 bytes") << "19=T_HHMMSST" << int(ItemKindTimeTenths) << 5;
    QTest::newRow("date of 2 bytes") << "19=T_YYMMDD" << int(ItemKindDate) << 2;
    QTest::newRow("string without choice list") << "3=3|18=String" << int(ItemKindMenu) << 4;
}

void TstValues::decodeStoresNothing()
{
    QFETCH(QString, fields);
    QFETCH(int, kind);
    QFETCH(int, byteCount);
    auto item = makeItem(fields, "*English;Name;A;B;C", kind);
    item->setData("before", 6);
    item->setData("raw before", 10);
    // The buffer always has at least one byte, so data() points at real memory even when the count
    // passed is 0.
    const std::vector<uchar> bytes(size_t(qMax(byteCount, 1)), 1);
    // Each case is too short for its kind, or has no bytes. DecodeValue must return false and
    // leave the previous display and raw values in place.
    QVERIFY(!item->DecodeValue(bytes.data(), byteCount, 6));
    QCOMPARE(item->data(6), QVariant("before"));
    QCOMPARE(item->data(10), QVariant("raw before"));
}

void TstValues::decodeReadsOnlyTheBytesItHas()
{
    // Exactly sized buffers: AddressSanitizer catches any read beyond them.
    auto plainItem = makeItem("19=U_Int|22=N", "", ItemKindValue);
    // A single byte is read as the high byte of a word, so 0x01 shows as 256 and as hex 100.
    std::vector<uchar> one{0x01};
    QVERIFY(plainItem->DecodeValue(one.data(), 1, 4));
    QCOMPARE(plainItem->data(4), QVariant("256"));

    auto bits = makeItem("19=U_Int|22=255", "", ItemKindValue);
    QVERIFY(bits->DecodeValue(one.data(), 1, 4));
    // Mask 255 shows the low eight bits; the missing low byte reads as zero, so all eight show L.
    QCOMPARE(bits->data(4), QVariant("--------LLLLLLLL"));

    auto hex = makeItem("19=H", "", ItemKindValue);
    QVERIFY(hex->DecodeValue(one.data(), 1, 4));
    QCOMPARE(hex->data(4), QVariant("100"));

    // Odd counts of multi-register values: stored empty, raw invalid.
    auto sequence = makeItem("19=E|24=2", "", ItemKindValue);
    // Three bytes cannot fill two whole registers: the display becomes empty text and raw column 8
    // gets no value.
    std::vector<uchar> three{0, 1, 2};
    QVERIFY(sequence->DecodeValue(three.data(), 3, 4));
    QCOMPARE(sequence->data(4), QVariant(""));
    QVERIFY(!sequence->data(8).isValid());

    auto chars = makeItem("3=3|18=String", "*English;Name;A;B;C", ItemKindValue);
    QVERIFY(chars->DecodeValue(three.data(), 3, 4));
    QCOMPARE(chars->data(4), QVariant(""));

    // Four bytes form two words; swapping each pair turns "ABCD" into "BADC".
    auto info = makeItem("19=U_Int|22=N|18=Build_Info", "", ItemKindValue);
    std::vector<uchar> four{'A', 'B', 'C', 'D'};
    QVERIFY(info->DecodeValue(four.data(), 4, 4));
    QCOMPARE(info->data(4), QVariant("BADC"));
}

void TstValues::decodeSizesFromDescriptionFile()
{
    QTemporaryDir dir;
    // Description files are looked up under this base directory, so the test fills it with fixture
    // data only.
    VxDataPaths::setBaseDir(dir.path());
    QDir().mkpath(dir.filePath("configData"));
    auto model = load(fixture("VXD_V1.05.csv"));
    // An item of this model with tag "S" shows the size text of its code.
    model->root()->insertChildren(genericLine("19=U_Int|22=N|18=S"), {}, 0, 1, 12, ItemKindMenu, model.get());
    // insertChildren placed the new item at row 0 of the root.
    TreeItem *size = model->root()->child(0);
    const std::vector<uchar> code11 = words({11});
    QVERIFY(size->DecodeValue(code11.data(), 2, 4));
    QCOMPARE(size->data(4), QVariant("11kW"));
    // Codes the file lacks come from general2's "[I_MAX]".
    QFile::copy(fixture("general2.csv"), dir.filePath("configData/general2.csv"));
    const std::vector<uchar> code9 = words({9});
    QVERIFY(size->DecodeValue(code9.data(), 2, 4));
    QCOMPARE(size->data(4), QVariant("4kW"));
    // Resets the base directory so later tests do not look in the removed temporary directory.
    VxDataPaths::setBaseDir(QString());
}

void TstValues::menuTitleFromDrive()
{
    QStringList trips;
    // Forty language entries T0 to T39, none of them a "*" marker.
    for (int i = 0; i < 40; ++i)
        trips << QString("T%1").arg(i);
    // Field 3 is M and field 21 is Y: the decoded word picks the menu title in column 1 instead of
    // a value text.
    auto item = makeItem("3=M|21=Y|19=U_Int|22=N", trips.join(';'), ItemKindMenu, "8");
    item->setData("Last trip", 1);
    const std::vector<uchar> plainCode = words({2});
    QVERIFY(item->DecodeValue(plainCode.data(), 2, 6));
    // Column 1 gets the title, column 8 the word and the display column 6 stays without a value.
    // The raw column is column 8 here even though the call targets column 6.
    QCOMPARE(item->data(1), QVariant("T2"));
    QCOMPARE(item->data(8), QVariant(2));
    QVERIFY(!item->data(6).isValid());
    const std::vector<uchar> sixBit = words({0x1045});
    // Decoding into column 4 still leaves the raw word in column 8. The title for 0x1045 is built
    // from more than one part of the word.
    QVERIFY(item->DecodeValue(sixBit.data(), 2, 4));
    QCOMPARE(item->data(1), QVariant("T33 2"));
    QCOMPARE(item->data(8), QVariant(0x1045));
}

void TstValues::formatValueText_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("text");
    // Field 20 is the number of decimals. A number gets at least that many, while a longer
    // fraction keeps all of its digits.
    QTest::newRow("2 with 3 decimals") << "20=3" << "2" << true << "2,000";
    QTest::newRow("2,5") << "20=3" << "2,5" << true << "2,500";
    QTest::newRow("longer fraction kept") << "20=3" << "2,12345" << true << "2,12345";
    // Text that is not a number becomes "0" and counts as formatted. Empty text returns false and
    // stays empty.
    QTest::newRow("no number") << "20=3" << "abc" << true << "0";
    QTest::newRow("empty") << "20=3" << "" << false << "";
    // Decimals are capped at 4, so 9 gives "2,0000".
    QTest::newRow("at most 4 decimals") << "20=9" << "2" << true << "2,0000";
    // With no decimals the function returns false, but a point is still turned into a comma.
    QTest::newRow("no decimals") << "20=0" << "2.5" << false << "2,5";
    QTest::newRow("5 -> 5,00") << "20=2" << "5" << true << "5,00";
    QTest::newRow("5.5 -> 5,50") << "20=2" << "5.5" << true << "5,50";
    // A zero value comes out as a bare "0" whatever the decimals.
    QTest::newRow("zero") << "20=2" << "0,00" << true << "0";
    QTest::newRow("negative") << "20=2" << "-1.5" << true << "-1,50";
    // On read-only items (field 4 is 0), text that does not parse, such as a prefixed value or
    // "Invalid", is kept unchanged and returns false.
    QTest::newRow("read-only no number kept") << "20=2|4=0" << "15.3K" << false << "15.3K";
    QTest::newRow("read-only Invalid kept") << "20=2|4=0" << "Invalid" << false << "Invalid";
}

void TstValues::formatValueText()
{
    QFETCH(QString, fields);
    QFETCH(QString, value);
    QFETCH(bool, result);
    QFETCH(QString, text);
    auto item = makeItem(fields, "", ItemKindValue);
    QString out;
    QCOMPARE(item->FormatValueText(value, &out), result);
    QCOMPARE(out, text);

    // Fewer than 26 fields: nothing formatted.
    TreeItem shortItem(genericLine(fields, 25), {}, QVector<QVariant>(12), ItemKindValue);
    QString shortOut;
    if (!value.isEmpty() && value.contains(QRegularExpression("^[0-9.,]+$")) && value.toDouble() != 0) {
        QVERIFY(!shortItem.FormatValueText(value, &shortOut));
        QCOMPARE(shortOut, QString(value).replace('.', ','));
    }
}

void TstValues::formatNumberText_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    // Only E items are rounded to field 20's decimals: "12.34" with 1 decimal gives "12,3". With
    // no decimals field, 12.5 rounds to 13.
    QTest::newRow("one decimal") << "19=E|20=1" << "12.34" << "12,3";
    QTest::newRow("comma read") << "19=E|20=2" << "12,5" << "12,50";
    QTest::newRow("no decimals field") << "19=E" << "12.5" << "13";
    // Zero, empty text, other types, prefixed values and "Invalid" all come back exactly as given.
    QTest::newRow("zero unchanged") << "19=E|20=1" << "0" << "0";
    QTest::newRow("empty unchanged") << "19=E|20=1" << "" << "";
    QTest::newRow("other type unchanged") << "19=U_Int|20=1" << "12.34" << "12.34";
    QTest::newRow("prefixed value unchanged") << "19=E|20=1" << "15.3K" << "15.3K";
    QTest::newRow("Invalid unchanged") << "19=E|20=1" << "Invalid" << "Invalid";
}

void TstValues::formatNumberText()
{
    QFETCH(QString, fields);
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    auto item = makeItem(fields, "", ItemKindValue);
    QCOMPARE(item->FormatNumberText(text), formatted);
}

void TstValues::setDataFormatted()
{
    auto value = makeItem("20=2", "", ItemKindValue);
    // On a value item, columns 3, 4 and 5 are formatted with field 20's two decimals, columns 2
    // and 9 keep the text as given, and 12 and -1 are refused as out of range.
    QVERIFY(value->SetDataFormatted(4, "5"));
    QCOMPARE(value->data(4), QVariant("5,00"));
    QVERIFY(value->SetDataFormatted(3, "1.5"));
    QCOMPARE(value->data(3), QVariant("1,50"));
    QVERIFY(value->SetDataFormatted(2, "5"));
    QCOMPARE(value->data(2), QVariant("5"));
    QVERIFY(value->SetDataFormatted(9, "5"));
    QCOMPARE(value->data(9), QVariant("5"));
    QVERIFY(!value->SetDataFormatted(12, "5"));
    QVERIFY(!value->SetDataFormatted(-1, "5"));

    auto numberChoice = makeItem("20=1|3=1|15=Y|16=Y", "*English;Boost;Auto", ItemKindNumberChoiceUp);
    // On a number-choice item a choice text is stored as is, while a number gets the item's one
    // decimal.
    QVERIFY(numberChoice->SetDataFormatted(4, "Auto"));
    QCOMPARE(numberChoice->data(4), QVariant("Auto"));
    QVERIFY(numberChoice->SetDataFormatted(5, "3"));
    QCOMPARE(numberChoice->data(5), QVariant("3,0"));

    auto choice = makeItem("20=1|3=2", "*English;Mode;Off;On", ItemKindChoice);
    // A choice item does not format numbers, so "7" is stored unchanged.
    QVERIFY(choice->SetDataFormatted(4, "7"));
    QCOMPARE(choice->data(4), QVariant("7"));
}

void TstValues::choiceTexts_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("texts");
    // The kind is a plain int here. Choices start after the marker and the title entries, and
    // field 3 gives how many are expected.
    QTest::newRow("choice list") << "3=3" << 1 << "*E;T;a;b;c" << true << QStringList({"a", "b", "c"});
    // An empty entry in front of "Min" is dropped rather than kept as a choice.
    QTest::newRow("empty before Min dropped") << "3=3" << 1 << "*E;T;;Min;Max" << true
                                              << QStringList({"Min", "Max"});
    // Trailing empty entries are dropped until the list is down to the count, so three of the four
    // empties go and one remains.
    QTest::newRow("trailing empties down to count") << "3=3" << 2 << "*E;T;a;b;;;" << true
                                                    << QStringList({"a", "b", ""});
    // An entry holding only a line feed, and an entry with a double comma, are left out of the
    // list.
    QTest::newRow("line feed dropped") << "3=1" << 3 << "*E;T;a;\n" << true << QStringList({"a"});
    QTest::newRow("double comma dropped") << "3=5" << 1 << "*E;T;a;b;x,,y" << true << QStringList({"a", "b"});
    QTest::newRow("string item") << "3=2|18=String12" << 0 << "*E;T;A;B" << true << QStringList({"A", "B"});
    // For kinds that have no choices the function returns false and leaves the caller's list as it
    // was.
    QTest::newRow("plain value none") << "3=0" << 0 << "*E;T;a" << false << QStringList({"untouched"});
    QTest::newRow("time none") << "3=0" << 4 << "*E;T;a" << false << QStringList({"untouched"});
    // A line without a title or choices still returns true, but with an empty list.
    QTest::newRow("short line") << "3=2" << 1 << "*E" << true << QStringList();
}

void TstValues::choiceTexts()
{
    QFETCH(QString, fields);
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(bool, result);
    QFETCH(QStringList, texts);
    auto item = makeItem(fields, language, kind);
    // The list starts non-empty so the test can see whether the call replaced it or left it alone.
    QStringList list{"untouched"};
    QCOMPARE(item->ChoiceTexts(&list), result);
    QCOMPARE(list, texts);
}

void TstValues::updateFormatColumn_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("raw");   // "<unchanged>" when nothing is stored

    const QString choices = "*E;Mode;c0;c1;c2";
    // Each row edits display column 6 and reads the raw value in column 10. "<unchanged>" means
    // the text put there beforehand must survive. The E words here are the same ones the decode
    // rows show as "1,5" and "12,5".
    QTest::newRow("E comma") << "19=E" << 0 << "" << "1,5" << true << "63503";
    QTest::newRow("empty type is E") << "" << 0 << "" << "12.5" << true << "63613";
    // Values that do not fit the E format, such as 1e12 or infinity, are refused.
    QTest::newRow("E beyond the format refused") << "19=E" << 0 << "" << "1e12" << false << "<unchanged>";
    QTest::newRow("E infinite refused") << "" << 0 << "" << "-inf" << false << "<unchanged>";
    // Field 12 multiplies the typed value: "1,5" with scale 10 gives 15. A result that is not
    // whole, or does not fit 16 bits, is refused.
    QTest::newRow("unsigned scaled") << "19=U_Int|12=10" << 0 << "" << "1,5" << true << "15";
    QTest::newRow("signed scaled") << "19=S_Int|12=10" << 0 << "" << "-2.5" << true << "-25";
    QTest::newRow("unsigned plain") << "19=U_Int" << 0 << "" << "42" << true << "42";
    QTest::newRow("hex as its value") << "19=H" << 0 << "" << "ff" << true << "255";
    QTest::newRow("hex not hex refused") << "19=H" << 0 << "" << "zz" << false << "<unchanged>";
    QTest::newRow("hex beyond 16 bits refused") << "19=H" << 0 << "" << "10000" << false << "<unchanged>";
    QTest::newRow("E not a number refused") << "19=E" << 0 << "" << "abc" << false << "<unchanged>";
    QTest::newRow("unsigned scaled not whole refused") << "19=U_Int|12=10" << 0 << "" << "1,55" << false
                                                       << "<unchanged>";
    QTest::newRow("unsigned scaled beyond 16 bits refused") << "19=U_Int|12=10" << 0 << "" << "9999" << false
                                                            << "<unchanged>";
    QTest::newRow("unsigned scaled tenths") << "19=U_Int|12=10" << 0 << "" << "0,3" << true << "3";
    QTest::newRow("unsigned negative refused") << "19=U_Int" << 0 << "" << "-1" << false << "<unchanged>";
    // A value of several registers is stored as typed.
    QTest::newRow("unsigned of two registers as typed") << "19=U_Int|24=2" << 0 << "" << "1:2" << true << "1:2";
    QTest::newRow("signed below 16 bits refused") << "19=S_Int" << 0 << "" << "-32769" << false << "<unchanged>";
    QTest::newRow("scale 0 is no scale") << "19=U_Int|12=0" << 0 << "" << "42" << true << "42";
    QTest::newRow("number choice not a number refused") << "3=1|15=Y|16=Y|19=U_Int" << 2 << "*E;Boost;Auto"
                                                        << "abc" << false << "<unchanged>";
    // The string rows give the raw texts as expected: an unknown character gives -1, and a string
    // longer than the count still yields a raw value for every character.
    QTest::newRow("string") << "3=3|18=String|24=4" << 0 << "*E;Name;A;B;C" << "BAC" << true << "0:2:0:1";
    QTest::newRow("string empty") << "3=3|18=String|24=4" << 0 << "*E;Name;A;B;C" << "" << true << "0:0:0:0";
    QTest::newRow("string unknown char") << "3=3|18=String|24=4" << 0 << "*E;Name;A;B;C" << "AX" << true
                                         << "0:0:-1:0";
    QTest::newRow("string longer than count") << "3=3|18=String|24=2" << 0 << "*E;Name;A;B;C" << "CBA" << true
                                              << "0:1:2";
    // A choice text stores its index. A text not in the list stores 0.
    QTest::newRow("choice") << "3=3" << 1 << choices << "c2" << true << "2";
    QTest::newRow("choice unknown text") << "3=3" << 1 << choices << "zz" << true << "0";
    QTest::newRow("number choice text") << "3=1|15=Y|16=Y|19=E" << 2 << "*E;Boost;Auto" << "Auto" << true << "0";
    QTest::newRow("number choice number") << "3=1|15=Y|16=Y|19=E" << 2 << "*E;Boost;Auto" << "1,5" << true
                                          << "63503";
    QTest::newRow("number choice integer") << "3=1|15=Y|16=Y|19=U_Int" << 2 << "*E;Boost;Auto" << "7" << true
                                           << "7";
    QTest::newRow("negative choice 1") << "3=2|15=Y|16=N|19=E" << 3 << "*E;Stop;Zero;Coast;Ramp" << "Coast"
                                       << true << "34815";
    QTest::newRow("negative choice 2") << "3=2|15=Y|16=N|19=E" << 3 << "*E;Stop;Zero;Coast;Ramp" << "Ramp"
                                       << true << "34814";
    // The choice "Zero" stores empty raw text, while a typed number is stored as typed.
    QTest::newRow("negative choice 0") << "3=2|15=Y|16=N|19=E" << 3 << "*E;Stop;Zero;Coast;Ramp" << "Zero"
                                       << true << "";
    QTest::newRow("negative choice number") << "3=2|15=Y|16=N|19=E" << 3 << "*E;Stop;Zero;Coast;Ramp" << "2"
                                            << true << "2";
    // A time needs three colon-separated parts.
    QTest::newRow("time") << "19=T" << 4 << "" << "12:30:00" << true << "12:30:00";
    QTest::newRow("time too few parts") << "19=T" << 4 << "" << "12:30" << false << "<unchanged>";
    QTest::newRow("time without colon refused") << "19=T" << 4 << "" << "1230" << false << "<unchanged>";
    // A menu row accepts the edit and reports success but writes no raw value.
    QTest::newRow("menu row") << "" << 5 << "" << "5" << true << "<unchanged>";
    // Seconds with tenths are stored as a single count of tenths: "12.3" becomes 123. A comma
    // makes the seconds read as 0, and a huge value is refused.
    QTest::newRow("tenths") << "19=T_HHMMSST" << 6 << "" << "8:05:12.3" << true << "8:05:123";
    QTest::newRow("tenths comma reads 0") << "19=T_HHMMSST" << 6 << "" << "8:05:12,3" << true << "8:05:0";
    QTest::newRow("tenths too few parts") << "19=T_HHMMSST" << 6 << "" << "8:05" << false << "<unchanged>";
    QTest::newRow("tenths huge refused") << "19=T_HHMMSST" << 6 << "" << "8:05:1e300" << false << "<unchanged>";
    // A four-digit year is stored as two digits: 2018-05-21 gives "18:05:21". Dashes are required.
    QTest::newRow("date") << "19=T_YYMMDD" << 7 << "" << "2018-05-21" << true << "18:05:21";
    QTest::newRow("date without dash refused") << "19=T_YYMMDD" << 7 << "" << "18.05.21" << false << "<unchanged>";
    QTest::newRow("date too few parts") << "19=T_YYMMDD" << 7 << "" << "2018-05" << false << "<unchanged>";
}

void TstValues::updateFormatColumn()
{
    QFETCH(QString, fields);
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QString, value);
    QFETCH(bool, result);
    QFETCH(QString, raw);
    auto item = makeItem(fields, language, kind);
    // A marker value, so a call that stores nothing leaves "previous" in place.
    item->setData("previous", 10);
    QCOMPARE(item->UpdateFormatColumn(6, value), result);
    QCOMPARE(item->data(10).toString(), raw == "<unchanged>" ? QString("previous") : raw);
}

void TstValues::displayAndRawRoundTrip_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("registers");
    QTest::newRow("E") << "19=E|20=1" << 0 << "" << QList<int>{0xF87D};
    QTest::newRow("E negative") << "19=E|20=2" << 0 << "" << QList<int>{0x87FB};
    QTest::newRow("unsigned scaled") << "19=U_Int|22=N|12=10" << 0 << "" << QList<int>{15};
    // A signed raw value comes back as its signed text: the same 16-bit word.
    QTest::newRow("signed scaled") << "19=S_Int|12=100" << 0 << "" << QList<int>{0xFF9C};
    QTest::newRow("string") << "3=3|18=String|24=3" << 0 << "*E;Name;A;B;C" << QList<int>{2, 0, 1};
    QTest::newRow("choice") << "3=3" << 1 << "*E;Mode;c0;c1;c2" << QList<int>{2};
    QTest::newRow("negative choice") << "3=2|15=Y|16=N|19=E" << 3 << "*E;Stop;Zero;Coast;Ramp"
                                     << QList<int>{0x87FE};
    QTest::newRow("tenths") << "19=T_HHMMSST|24=3" << 6 << "" << QList<int>{8, 5, 123};
    QTest::newRow("date") << "19=T_YYMMDD|24=3" << 7 << "" << QList<int>{18, 5, 21};
    QTest::newRow("time") << "19=T|24=3" << 4 << "" << QList<int>{23, 59, 10};
}

void TstValues::displayAndRawRoundTrip()
{
    QFETCH(QString, fields);
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QList<int>, registers);
    auto item = makeItem(fields, language, kind);
    const std::vector<uchar> bytes = words(registers);
    // Decodes into column 4, so the raw value is read from column 8, and the edit of column 5 is
    // expected to write column 9.
    QVERIFY(item->DecodeValue(bytes.data(), int(bytes.size()), 4));
    const QString display = item->data(4).toString();
    const QString raw = item->data(8).toString();
    // The edited display text gives back the raw value the drive sent.
    QVERIFY(item->UpdateFormatColumn(5, display));
    // For S_Int the decoded raw is the unsigned word, for example "65436", while the edit stores
    // the signed value -100. The two are equal only as 16-bit words.
    if (fields.contains("S_Int"))
        QCOMPARE(quint16(item->data(9).toInt()), quint16(raw.toInt()));
    else
        QCOMPARE(item->data(9).toString(), raw);
}

void TstValues::markChangedColumns()
{
    // Default text "5" sits in column 3 and the changed flags are compared against it.
    auto item = makeItem("", "", ItemKindValue, "11", "5");
    item->setData("5", 4);
    item->setData("6", 5);
    item->setData("", 6);
    item->setData("5,0", 7);
    // The comparison is on text: "5,0" counts as changed even though it is numerically 5, and
    // empty column 6 is not marked.
    item->MarkChangedColumns();
    QVERIFY(!item->isColumnChanged(4));
    QVERIFY(item->isColumnChanged(5));
    QVERIFY(!item->isColumnChanged(6));
    QVERIFY(item->isColumnChanged(7));

    item->setData("6", 4);
    // UpdateFormatColumn also updates the flag for the column it edits; column 4 now holds "6"
    // against the default "5".
    QVERIFY(item->UpdateFormatColumn(4, "6"));
    QVERIFY(item->isColumnChanged(4));
    // Column 3 is the default itself and is never marked. Column 12 is out of range and is
    // refused.
    QVERIFY(item->UpdateFormatColumn(3, "9"));
    QVERIFY(!item->isColumnChanged(3));
    QVERIFY(!item->UpdateFormatColumn(12, "9"));
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TstValues)
#include "tst_values.moc"
