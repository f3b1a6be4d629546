#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QTextCodec;

// Stateless conversions between register words, numbers and texts, and the
// lookups in description files and general2.
class Value_Fetch
{
public:
    Value_Fetch() = default;
    ~Value_Fetch();

    // --- E register format and register words ---

    // Value of a word in the E register format.
    static double registerToValue(quint16 word);
    // E register word of a value. A value the format cannot hold (not finite,
    // or a decimal exponent outside -8..7) gives 0 with *ok false.
    static quint16 valueToRegister(float value, bool *ok = nullptr);
    // True when valueToRegister can encode the value.
    static bool isEncodable(double value);
    // Text of a value ("," or "." as decimal separator) -> its E word as a
    // decimal text. A text that is no number gives "0"; a value the format
    // cannot hold gives "0" with *ok false.
    static QString textToRegister(const QVariant &text, bool *ok = nullptr);
    // E word (low 16 bits of the argument) -> its value with a decimal comma.
    static QString registerToText(const QVariant &word);

    // Two reply bytes, first byte high.
    static quint16 swappedWord(const uchar *bytes);
    static qint16 bigEndianWord(const uchar *bytes);
    // Lower-case hexadecimal text of the word without leading zeros.
    static QString wordToHex(const uchar *bytes);
    // 16 characters, bit 15 first: "H"/"L" inside the mask, "-" outside.
    static QString wordsToText(const uchar *bytes, int byteCount, quint16 mask);
    // Bits 11..6 of the word plus 32.
    static quint16 sixBitChar(int word);
    static QByteArray toByteArray(const char *data, int size);

    // --- value texts ---

    // Version word: letter, major, "." and a two-digit minor (V1.05).
    static QString parseFormat(quint16 word);
    // Reference status word: set, two sources and limit (B/KEY/KEY/VL).
    static QString referenceSourceText(quint16 word);
    // Text held in registers, each register's second byte first; zero bytes
    // become blanks.
    static QString GetBuildInfo_Srn(const uchar *bytes, int count);
    // First three words of the buffer joined by separator; null below 6 bytes.
    static QString formatValue(const quint16 *words, const QString &separator, int byteCount);
    static QString OptionVersion_string(quint16 word);
    // Name that marks a language's lines in description files; "English"
    // for any index outside the list.
    static QString languageName(uint index);

    // --- description-file lookups ---

    // Path of <baseName>.csv in the description-file folder (name compared
    // ignoring case), or a null string.
    static QString findCsvFromRsrc(QString baseName);
    static QString GetCsvFileversion(QString path);
    // Size text of a drive-type code from the "[SIZES]" section of csvPath.
    static QString readSizes(quint16 code, const QString &csvPath);
    // Size text of a drive-type code from the "[I_MAX]" section of general2.
    static QString readIMax(quint16 code);
    // All rows of the "[SIZES]" section without their code, sorted; empty
    // when the file or section is unusable.
    QStringList readSizesAnsi(const QString &csvPath);

    // Codec of a description file: UTF-8 when the path contains "UTF8",
    // Windows-1252 otherwise.
    static QTextCodec *descriptionCodec(const QString &path);
    static QTextCodec *ansiCodec();
    // Number text of a double: the shortest text that reads back the same.
    static QString numberText(double value);
};
