/*
 * Qt Test cases for Value_Fetch, which converts between numbers or text and 16-bit register words,
 * formats register words as bit, version, status and serial text, and looks up sizes, maximum
 * currents and language names from description files. init gives every test a temporary directory
 * with csv_file and configData folders and points VxDataPaths at it, so all file lookups stay
 * inside that directory. Data-driven tests pair each _data function, which declares columns and
 * rows, with a function of the same name that fetches one row and compares it against Value_Fetch.
 */
#include "ParamsTestUtil.h"
#include "ValueFetch.h"

#include <QDir>
#include <QtTest>

#include <cstring>
#include <limits>

using namespace ParamsTest;

class TstValueFetch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eFormatEncodes_data();
    void eFormatEncodes();
    void eFormatRefusesWhatItCannotHold_data();
    void eFormatRefusesWhatItCannotHold();
    void eFormatDecodes_data();
    void eFormatDecodes();
    void textToRegister_data();
    void textToRegister();
    void registerToText();
    void wordHelpers();
    void bitText_data();
    void bitText();
    void versionText_data();
    void versionText();
    void statusText_data();
    void statusText();
    void registerTexts();
    void languageNames_data();
    void languageNames();
    void findsDescriptionFileIgnoringCase();
    void sizesLookup_data();
    void sizesLookup();
    void sizesOfUtf8AndAnsiFiles();
    void sizesTable();
    void iMaxLookup();

private:
    // Created once with the test object and reused by every test, so files written by one test
    // remain for later ones; only iMaxLookup puts a file in configData.
    QTemporaryDir m_dir;
};

// QtTest calls this before each test function and each data row; mkpath leaves existing folders as
// they are.
void TstValueFetch::init()
{
    QVERIFY(m_dir.isValid());
    QDir().mkpath(m_dir.filePath("csv_file"));
    QDir().mkpath(m_dir.filePath("configData"));
    VxDataPaths::setBaseDir(m_dir.path());
}

void TstValueFetch::cleanup()
{
    // Resets the base directory after each test, so a test that moves it, as
    // findsDescriptionFileIgnoringCase does, leaves no change behind.
    VxDataPaths::setBaseDir(QString());
}

// Each row gives a float, the word valueToRegister must produce and what registerToValue reads
// back. Whole values up to 32767 encode as themselves, so 12345 gives 0x3039. Larger or fractional
// values lose digits: 32768 reads back as 32800, 65535 as 65500 and 3.14159 as 3.14.
void TstValueFetch::eFormatEncodes_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("readBack");
    QTest::newRow("0") << 0.0f << 0x0000 << 0.0;
    QTest::newRow("12345") << 12345.0f << 0x3039 << 12345.0;
    QTest::newRow("32767 plain") << 32767.0f << 0x7FFF << 32767.0;
    QTest::newRow("32768 decimal") << 32768.0f << 0x9148 << 32800.0;
    QTest::newRow("40000") << 40000.0f << 0x9190 << 40000.0;
    QTest::newRow("65535") << 65535.0f << 0x928F << 65500.0;
    QTest::newRow("1.5") << 1.5f << 0xF80F << 1.5;
    QTest::newRow("0.1 two steps") << 0.1f << 0xF00A << 0.1;
    QTest::newRow("1.23") << 1.23f << 0xF07B << 1.23;
    QTest::newRow("12.5") << 12.5f << 0xF87D << 12.5;
    // Halves round away from zero, so 15.25 becomes 15.3 and -15.25 becomes -15.3.
    QTest::newRow("15.25 half away from zero") << 15.25f << 0xF899 << 15.3;
    QTest::newRow("-15.25") << -15.25f << 0xFF67 << -15.3;
    QTest::newRow("3.14159") << 3.14159f << 0xF13A << 3.14;
    // 1000.5 has to be reduced twice to fit and drops the half, reading back as 1000.
    QTest::newRow("1000.5 reduced twice") << 1000.5f << 0x8864 << 1000.0;
    QTest::newRow("-1") << -1.0f << 0x87FF << -1.0;
    QTest::newRow("-2") << -2.0f << 0x87FE << -2.0;
    QTest::newRow("-5") << -5.0f << 0x87FB << -5.0;
    // -1000 fits without reduction, but -1001 loses its last digit and reads back as -1000.
    QTest::newRow("-1000 not reduced") << -1000.0f << 0x8418 << -1000.0;
    QTest::newRow("-1001") << -1001.0f << 0x8F9C << -1000.0;
    QTest::newRow("-1500") << -1500.0f << 0x8F6A << -1500.0;
    // These two rows mark the exponent limits that eFormatRefusesWhatItCannotHold probes from just
    // outside.
    QTest::newRow("1e10 largest exponent") << 1e10f << 0xBBE8 << 1e10;
    QTest::newRow("1.23e-6 smallest exponent") << 1.23e-6f << 0xC07B << 1.23e-6;
}

// Encoding must succeed, give the exact word and decode to readBack, and isEncodable must accept
// the same value. QCOMPARE compares doubles fuzzily, so 0.1 matches.
void TstValueFetch::eFormatEncodes()
{
    QFETCH(float, value);
    QFETCH(int, word);
    QFETCH(double, readBack);
    bool ok = false;
    const quint16 encoded = Value_Fetch::valueToRegister(value, &ok);
    QVERIFY(ok);
    QCOMPARE(int(encoded), word);
    QCOMPARE(Value_Fetch::registerToValue(encoded), readBack);
    QVERIFY(Value_Fetch::isEncodable(value));
}

// Infinities, NaN, exponents one step beyond the limits reached in eFormatEncodes, and a value
// beyond float range.
void TstValueFetch::eFormatRefusesWhatItCannotHold_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("exponent 8") << 2e10;
    QTest::newRow("-1.5e12") << -1.5e12;
    QTest::newRow("exponent -9") << 1e-9;
    QTest::newRow("beyond float") << 1e40;
}

void TstValueFetch::eFormatRefusesWhatItCannotHold()
{
    QFETCH(double, value);
    // ok starts as true, so the check proves that valueToRegister clears it.
    bool ok = true;
    // Ends (no endless scaling) and gives a word without meaning, refused.
    Value_Fetch::valueToRegister(float(value), &ok);
    QVERIFY(!ok);
    // isEncodable gets the original double, while valueToRegister gets its float cast.
    QVERIFY(!Value_Fetch::isEncodable(value));
}

// registerToValue must also read words that encoding does not produce from these inputs; 0x8000
// reads as zero, although 0 itself encodes as 0x0000.
void TstValueFetch::eFormatDecodes_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal form zero") << 0x8000 << 0.0;
    QTest::newRow("mantissa -1024") << 0x8400 << -1024.0;
    QTest::newRow("exponent 7") << 0xB801 << 1e7;
    QTest::newRow("exponent -8") << 0xC07B << 1.23e-6;
}

void TstValueFetch::eFormatDecodes()
{
    QFETCH(int, word);
    QFETCH(double, value);
    QCOMPARE(Value_Fetch::registerToValue(quint16(word)), value);
}

// Expected words are decimal strings: 63503 is 0xF80F, the word that 1.5 gives in eFormatEncodes,
// and a comma and a point both work as the decimal separator. Text that is not a number, or is
// empty, still reports success with 0; only values the word cannot hold set ok to false.
void TstValueFetch::textToRegister_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("ok");
    QTest::newRow("comma") << "1,5" << "63503" << true;
    QTest::newRow("point") << "1.5" << "63503" << true;
    QTest::newRow("0.1") << "0.1" << "61450" << true;
    QTest::newRow("whole") << "12345" << "12345" << true;
    QTest::newRow("no number") << "abc" << "0" << true;
    QTest::newRow("empty") << "" << "0" << true;
    // The expected word comes from textToRegister itself, so this row only checks that 1,2,3 is
    // read the same as 1.2.
    QTest::newRow("third part dropped") << "1,2,3" << Value_Fetch::textToRegister("1.2") << true;
    QTest::newRow("trailing point") << "5." << "5" << true;
    QTest::newRow("trailing comma") << "5," << "5" << true;
    QTest::newRow("inf refused") << "inf" << "0" << false;
    QTest::newRow("exponent too large") << "1e12" << "0" << false;
    QTest::newRow("beyond float") << "1e40" << "0" << false;
}

void TstValueFetch::textToRegister()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(bool, ok);
    // encoded starts as the opposite of the expected ok, so a flag the call never sets fails the
    // comparison.
    bool encoded = !ok;
    QCOMPARE(Value_Fetch::textToRegister(text, &encoded), word);
    QCOMPARE(encoded, ok);
}

void TstValueFetch::registerToText()
{
    // registerToText writes decimals with a comma. A value above 16 bits still gives 12,5, the
    // same text as 0xF87D alone.
    QCOMPARE(Value_Fetch::registerToText(0xF80F), QString("1,5"));
    QCOMPARE(Value_Fetch::registerToText(12345), QString("12345"));
    QCOMPARE(Value_Fetch::registerToText(0x10000 + 0xF87D), QString("12,5"));
}

// Byte arrays are high byte first: swappedWord reads FF FE as 65534 unsigned, and bigEndianWord
// reads it as -2 signed. wordToHex writes lowercase with no leading zeros and gives 0 for a zero
// word. toByteArray keeps the embedded NUL because the length is passed.
void TstValueFetch::wordHelpers()
{
    const uchar fffe[] = {0xFF, 0xFE};
    QCOMPARE(Value_Fetch::swappedWord(fffe), quint16(65534));
    QCOMPARE(Value_Fetch::bigEndianWord(fffe), qint16(-2));
    const uchar f[] = {0x00, 0x0F};
    QCOMPARE(Value_Fetch::wordToHex(f), QString("f"));
    const uchar h[] = {0x12, 0xAB};
    QCOMPARE(Value_Fetch::wordToHex(h), QString("12ab"));
    const uchar z[] = {0, 0};
    QCOMPARE(Value_Fetch::wordToHex(z), QString("0"));
    QCOMPARE(Value_Fetch::sixBitChar(0x1045), quint16(33));
    QCOMPARE(Value_Fetch::sixBitChar(0xFFFF), quint16(95));
    QCOMPARE(Value_Fetch::toByteArray("ab\0c", 4), QByteArray("ab\0c", 4));
}

// wordsToText writes one character per bit, most significant first: H for a set bit and L for a
// clear bit inside the mask, and - for a bit outside it. For example, 0x0005 under mask 0x000F
// gives ------------LHLH.
void TstValueFetch::bitText_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("low nibble") << 0x0005 << 0x000F << "------------LHLH";
    QTest::newRow("no mask") << 0xFFFF << 0 << "----------------";
    QTest::newRow("full mask") << 0x8001 << 0xFFFF << "HLLLLLLLLLLLLLLH";
}

void TstValueFetch::bitText()
{
    QFETCH(int, word);
    QFETCH(int, mask);
    QFETCH(QString, text);
    // Splits the word into high and low byte, in the same high-byte-first order used in
    // wordHelpers.
    const uchar bytes[] = {uchar(word >> 8), uchar(word)};
    QCOMPARE(Value_Fetch::wordsToText(bytes, 2, quint16(mask)), text);
}

// The rows show the low byte as a signed minor number of at least two digits (0x0C gives 12, 0xFF
// gives -1). The top two bits pick the letter (00 V, 01 P, 11 A, 10 B) and the remaining six bits
// give a signed major number, so 0x3F prints -1.
void TstValueFetch::versionText_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");
    QTest::newRow("V1.05") << 0x0105 << "V1.05";
    QTest::newRow("P1.12") << 0x410C << "P1.12";
    QTest::newRow("A2.00") << 0xC200 << "A2.00";
    QTest::newRow("B10.100") << 0x8A64 << "B10.100";
    QTest::newRow("minor -1") << 0x01FF << "V1.-1";
    QTest::newRow("major -1") << 0x3F05 << "V-1.05";
}

void TstValueFetch::versionText()
{
    QFETCH(int, word);
    QFETCH(QString, text);
    QCOMPARE(Value_Fetch::parseFormat(quint16(word)), text);
}

// referenceSourceText joins four fields with slashes. With 0x05FF the last three fields come out
// empty, giving D///.
void TstValueFetch::statusText_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0x0000 << "A/REM/REM/No Limit";
    QTest::newRow("B key key VL") << 0x0125 << "B/KEY/KEY/VL";
    QTest::newRow("limit without text") << 0x05FF << "D///";
    QTest::newRow("C com opt TL") << 0x044E << "C/OPT/COM/TL";
}

void TstValueFetch::statusText()
{
    QFETCH(int, word);
    QFETCH(QString, text);
    QCOMPARE(Value_Fetch::referenceSourceText(quint16(word)), text);
}

void TstValueFetch::registerTexts()
{
    const uchar bytes[] = {'A', 'B', 0, 'C', 'D', 'E', 'F'};
    // GetBuildInfo_Srn swaps each byte pair and shows NUL as a space: AB becomes BA, 0C becomes C
    // and a space, and DE becomes ED. An odd last byte is appended as it is, and a length of 0
    // gives a null string.
    QCOMPARE(Value_Fetch::GetBuildInfo_Srn(bytes, 6), QString("BAC ED"));
    QCOMPARE(Value_Fetch::GetBuildInfo_Srn(bytes, 7), QString("BAC EDF"));
    QCOMPARE(Value_Fetch::GetBuildInfo_Srn(bytes, 0), QString());

    const uchar words[] = {0x00, 0x01, 0x00, 0x02, 0x01, 0x00};
    quint16 aligned[3];
    // Copies the bytes into quint16 storage, so formatValue gets aligned words that hold the same
    // bytes.
    std::memcpy(aligned, words, sizeof words);
    // formatValue reads each word high byte first, so 00 01 gives 1 and 01 00 gives 256, and joins
    // the words with the separator. A byte count of 5 gives a null string.
    QCOMPARE(Value_Fetch::formatValue(aligned, ".", 6), QString("1.2.256"));
    QVERIFY(Value_Fetch::formatValue(aligned, ".", 5).isNull());

    // The high byte is read unsigned here, so 0xFF00 gives 255.00, unlike parseFormat. A zero word
    // gives a null string.
    QCOMPARE(Value_Fetch::OptionVersion_string(0x0105), QString("1.05"));
    QCOMPARE(Value_Fetch::OptionVersion_string(0xFF00), QString("255.00"));
    QVERIFY(Value_Fetch::OptionVersion_string(0).isNull());
}

// Indexes 0 to 10 map to the names in list order; any index past the list, up to values near the
// uint maximum, gives English.
void TstValueFetch::languageNames_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<QString>("name");
    const QStringList names = {"English", "Svenska", "Nederlands", "Deutsch", QString::fromUtf8("Français"),
                               QString::fromUtf8("Español"), "Russian", "Italiano", "Czech", "Turkish",
                               QString::fromUtf8("Português")};
    for (int i = 0; i < names.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << uint(i) << names.at(i);
    QTest::newRow("11 falls back") << 11u << "English";
    QTest::newRow("huge falls back") << 4000000000u << "English";
}

void TstValueFetch::languageNames()
{
    QFETCH(uint, index);
    QFETCH(QString, name);
    QCOMPARE(Value_Fetch::languageName(index), name);
}

void TstValueFetch::findsDescriptionFileIgnoringCase()
{
    // The fixture is copied with an upper-case extension, and abcd.csv is added, so the match must
    // ignore case and use the whole base name. The result uses native separators.
    QFile::copy(fixture("VXD_V1.05.csv"), m_dir.filePath("csv_file/abc.CSV"));
    writeFile(m_dir, "csv_file/abcd.csv", "x;y\n");
    QCOMPARE(Value_Fetch::findCsvFromRsrc("ABC"), QDir::toNativeSeparators(m_dir.filePath("csv_file/abc.CSV")));
    // An empty name looks for ".csv" alone, never for another file.
    QVERIFY(Value_Fetch::findCsvFromRsrc("").isNull());
    QVERIFY(Value_Fetch::findCsvFromRsrc("missing").isNull());
    // Only names inside the folder can match; a path in the name finds nothing.
    QVERIFY(Value_Fetch::findCsvFromRsrc("../csv_file/abc").isNull());
    // The name is taken from the path even though it differs in case from the copied abc.CSV.
    QCOMPARE(Value_Fetch::GetCsvFileversion(m_dir.filePath("csv_file/abc.csv")), QString("abc"));
    QVERIFY(Value_Fetch::GetCsvFileversion(QString()).isNull());

    // A base directory that does not exist makes the same lookup return null; cleanup restores the
    // base afterwards.
    VxDataPaths::setBaseDir(m_dir.filePath("nowhere"));
    QVERIFY(Value_Fetch::findCsvFromRsrc("ABC").isNull());
}

// Each text is a whole file. readSizes returns the second field of the row whose first field
// equals the code, with all blanks removed (' 7.5 kW ' gives 7.5kW), and a first field that is not
// a number counts as 0. The marker line must contain a separator, a row without one ends the
// search, and an END line that comes first gives nothing.
void TstValueFetch::sizesLookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("size");
    const QString section = "[SIZES];Size;;\n%1[SIZES]END;;\n";
    QTest::newRow("blanks and trailing commas") << section.arg("5; 7.5 kW ;16;7500,,\n") << 5 << "7.5kW";
    QTest::newRow("second row") << section.arg("1;1kW;2;3\n2;2kW;4;5\n") << 2 << "2kW";
    QTest::newRow("code 0 matches no number") << section.arg("x;odd;1;1\n") << 0 << "odd";
    QTest::newRow("absent code") << section.arg("1;1kW;2;3\n") << 9 << QString();
    QTest::newRow("marker without separator") << "[SIZES]\n5;5kW\n[SIZES]END;;\n" << 5 << QString();
    QTest::newRow("row without separator ends it") << section.arg("bad\n5;5kW;1;1\n") << 5 << QString();
    QTest::newRow("end before marker") << "[SIZES]END;;\n[SIZES];;\n5;5kW;1;1\n" << 5 << QString();
    QTest::newRow("no section") << "a;b\n5;5kW\n" << 5 << QString();
}

void TstValueFetch::sizesLookup()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, size);
    // Each data row overwrites the same sizes.csv.
    const QString path = writeFile(m_dir, "sizes.csv", text);
    const QString found = Value_Fetch::readSizes(quint16(code), path);
    QCOMPARE(found, size);
    // QCOMPARE treats a null QString and an empty one as equal, so the nullness is checked
    // separately.
    QCOMPARE(found.isNull(), size.isNull());
}

void TstValueFetch::sizesOfUtf8AndAnsiFiles()
{
    // The same text is written once as Windows-1252 and once as UTF-8, and both must read back
    // with the umlauts and ß intact; blanks are removed and the comma is kept.
    const QString text = QString::fromUtf8("[SIZES];;\n3;7,5 kW Größe;1;1\n[SIZES]END;;\n");
    const QString ansi = writeFile(m_dir, "D_V1.00.csv", text, "Windows-1252");
    const QString utf8 = writeFile(m_dir, "D_V1.00_UTF8.csv", text, "UTF-8");
    QCOMPARE(Value_Fetch::readSizes(3, ansi), QString::fromUtf8("7,5kWGröße"));
    QCOMPARE(Value_Fetch::readSizes(3, utf8), QString::fromUtf8("7,5kWGröße"));
    // An empty path and a missing file both give a null string.
    QVERIFY(Value_Fetch::readSizes(3, QString()).isNull());
    QVERIFY(Value_Fetch::readSizes(3, m_dir.filePath("missing.csv")).isNull());
    QCOMPARE(Value_Fetch::readSizes(11, fixture("VXD_V1.05.csv")), QString("11kW"));
}

void TstValueFetch::sizesTable()
{
    Value_Fetch fetch;
    // Each entry starts with the size field and leaves out the code, matching readSizes(11), which
    // gives 11kW for the same fixture.
    QCOMPARE(fetch.readSizesAnsi(fixture("VXD_V1.05.csv")),
             QStringList({"11kW;23;11000", "2.2kW;5,6;2200", "7.5kW;16;7500"}));
    const QString broken = writeFile(m_dir, "broken.csv", "[SIZES];;\n1;a;b;c\nbroken\n[SIZES]END;;\n");
    // One row without a separator empties the whole result, even after a valid row, whereas
    // readSizes only stops at such a row.
    QVERIFY(fetch.readSizesAnsi(broken).isEmpty());
    const QString noSeparator = writeFile(m_dir, "nosep.csv", "[SIZES]\n1;a;b;c\n[SIZES]END;;\n");
    QVERIFY(fetch.readSizesAnsi(noSeparator).isEmpty());
    QVERIFY(fetch.readSizesAnsi(m_dir.filePath("missing.csv")).isEmpty());
}

// readIMax gives null until the fixture is copied into configData as my_general2.csv. Code 8,
// which the fixture lacks, still gives null.
void TstValueFetch::iMaxLookup()
{
    QVERIFY(Value_Fetch::readIMax(7).isNull());
    QFile::copy(fixture("general2.csv"), m_dir.filePath("configData/my_general2.csv"));
    QCOMPARE(Value_Fetch::readIMax(7), QString("22kW"));
    QCOMPARE(Value_Fetch::readIMax(9), QString("4kW"));
    QVERIFY(Value_Fetch::readIMax(8).isNull());
}

// Builds a main that runs the tests without a GUI application; the moc include provides the
// Q_OBJECT code for the class declared in this .cpp.
QTEST_GUILESS_MAIN(TstValueFetch)
#include "tst_valuefetch.moc"
