/*
 * Converts between drive register words and the numbers and texts shown for them, and looks up
 * rows in description tables. Numbers use an E format: bit 15 clear holds the plain value 0 to
 * 32767, bit 15 set packs a signed 4-bit power of ten in bits 11 to 14 and a signed 11-bit
 * mantissa in bits 0 to 10. textToRegister and registerToText wrap the encoder and decoder with
 * decimal-comma handling, and the word helpers read byte pairs high byte first. The table lookups
 * scan the section between a start and an end marker in a CSV or general2 file, with the text
 * codec chosen per file.
 */
#include "ValueFetch.h"

#include "VxDataPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextCodec>
#include <QTextStream>

#include <cfloat>
#include <cmath>

Value_Fetch::~Value_Fetch()
{
    qDebug() << "~Value_Fetch()";
}

// ---------------------------------------------------------------------------
// E register format

double Value_Fetch::registerToValue(quint16 word)
{
    // Example: 0xF80F has exponent bits 15, read as -1, and mantissa 15, giving 1.5; a mantissa
    // with bit 10 set is negative, so 0x87FB gives -5.
    if (!(word & 0x8000))
        return word;
    int exponent = (word >> 11) & 0xF;
    if (exponent & 0x8)
        exponent -= 16;
    int mantissa = word & 0x7FF;
    if (mantissa & 0x400)
        mantissa -= 2048;
    // Powers of ten up to 10^8 are exact, so the division rounds correctly.
    double scale = 1.0;
    for (int i = 0; i < std::abs(exponent); ++i)
        scale *= 10.0;
    return exponent >= 0 ? mantissa * scale : mantissa / scale;
}

namespace {

struct Encoded
{
    bool ok = false;
    quint16 word = 0;
};

Encoded encodeE(float f)
{
    Encoded result;
    if (!std::isfinite(f))
        return result;

    // Scales by ten until the value is whole, at most 16 times; each step goes back through float
    // so the test sees what a float holds, and n counts the decimals shifted out.
    double t = f;
    int n = 0;
    bool whole = false;
    for (;;) {
        if (t == std::floor(t)) {
            whole = true;
            break;
        }
        if (n == 16)
            break;
        t = double(float(t)) * 10.0;
        ++n;
    }
    // Whole values from 0 to 32767 need no scaling and are stored plain, with bit 15 clear;
    // negative whole values take the E form with exponent 0.
    if (whole && n == 0 && f >= 0.0f && f <= 32767.0f) {
        result.ok = true;
        result.word = quint16(f);
        return result;
    }
    const float ts = float(t);
    if (!std::isfinite(ts))
        return result;
    const bool negative = !(ts >= 0.0f);
    int e = -n;
    double m = std::fabs(ts);
    // The mantissa must fit in 11 signed bits, so larger magnitudes move digits into the exponent:
    // 40000 becomes 400 with exponent 2, word 0x9190. After this loop m is at most 1000, so
    // rounding stays below 1023.
    while (m > 1000.0) {
        m /= 10.0;
        ++e;
    }
    // Exponents outside -8..7 do not fit the 4-bit field, so the value is reported as not
    // encodable.
    if (e < -8 || e > 7)
        return result;
    int mantissa = int(m + 0.5);
    if (negative)
        mantissa = -mantissa;
    result.ok = true;
    // Example: 1.5 turns whole as 15 after one step, so e is -1 and the word is 0x8000 | (15 <<
    // 11) | 15 = 0xF80F.
    result.word = quint16(0x8000 | ((e & 0xF) << 11) | (mantissa & 0x7FF));
    return result;
}

// Reads a value text the way textToRegister does: "," or "." as decimal
// separator, parts after a second separator dropped.
QString normalisedNumberText(const QString &text)
{
    // Example: "1,5" gives "1.5", and "1.2.3" gives "1.2".
    if (text.contains(QLatin1Char(','))) {
        const QStringList parts = text.split(QLatin1Char(','));
        return parts.value(0) + QLatin1Char('.') + parts.value(1);
    }
    if (text.contains(QLatin1Char('.'))) {
        const QStringList parts = text.split(QLatin1Char('.'));
        return parts.value(0) + QLatin1Char('.') + parts.value(1);
    }
    return text;
}

} // namespace

// Returns 0 with *ok false when value has no E form; ok may be null.
quint16 Value_Fetch::valueToRegister(float value, bool *ok)
{
    const Encoded e = encodeE(value);
    if (ok)
        *ok = e.ok;
    return e.word;
}

bool Value_Fetch::isEncodable(double value)
{
    // The range check comes first because converting a double beyond float range to float is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return false;
    return encodeE(float(value)).ok;
}

QString Value_Fetch::textToRegister(const QVariant &text, bool *ok)
{
    bool isNumber = false;
    const double d = normalisedNumberText(text.toString()).toDouble(&isNumber);
    // Text that is not a number gives "0" and reports success; only a number without an E form
    // reports failure, also with "0". A valid result is the word as decimal text.
    if (!isNumber) {
        if (ok)
            *ok = true;
        return QStringLiteral("0");
    }
    if (!isEncodable(d)) {
        if (ok)
            *ok = false;
        return QStringLiteral("0");
    }
    if (ok)
        *ok = true;
    return QString::number(encodeE(float(d)).word);
}

QString Value_Fetch::registerToText(const QVariant &word)
{
    // Only the low 16 bits are used. Example: 0xF80F decodes to 1.5 and is shown as "1,5"; a text
    // without '.', such as exponent form, stays as it is.
    const quint16 w = quint16(word.toInt() & 0xFFFF);
    const QString text = numberText(registerToValue(w));
    if (!text.contains(QLatin1Char('.')))
        return text;
    const QStringList parts = text.split(QLatin1Char('.'));
    return parts.value(0) + QLatin1Char(',') + parts.value(1);
}

QString Value_Fetch::numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// ---------------------------------------------------------------------------
// Register words

quint16 Value_Fetch::swappedWord(const uchar *bytes)
{
    // Both readers take bytes[0] as the high byte, so {0x12, 0x34} gives 0x1234; bigEndianWord
    // reads the same bits as signed, so {0xFF, 0xFE} gives -2.
    return quint16((bytes[0] << 8) | bytes[1]);
}

qint16 Value_Fetch::bigEndianWord(const uchar *bytes)
{
    return qint16(quint16((bytes[0] << 8) | bytes[1]));
}

QString Value_Fetch::wordToHex(const uchar *bytes)
{
    // Lower-case hex without leading zeros, e.g. "1a" for 0x001A.
    return QString::number(swappedWord(bytes), 16);
}

QString Value_Fetch::wordsToText(const uchar *bytes, int byteCount, quint16 mask)
{
    // Only the first two bytes are read. Each bit from 15 down to 0 becomes '-' where mask is
    // clear, else 'H' or 'L': mask 0x00FF with word 0x0081 gives "--------HLLLLLLH".
    Q_UNUSED(byteCount);
    const quint16 word = swappedWord(bytes);
    QString text;
    text.reserve(16);
    for (int bit = 15; bit >= 0; --bit) {
        if (!(mask & (1u << bit)))
            text += QLatin1Char('-');
        else
            text += (word & (1u << bit)) ? QLatin1Char('H') : QLatin1Char('L');
    }
    return text;
}

quint16 Value_Fetch::sixBitChar(int word)
{
    // Takes bits 6 to 11 and adds 32, giving 32 to 95.
    return quint16(((word & 0x0FC0) >> 6) + 32);
}

QByteArray Value_Fetch::toByteArray(const char *data, int size)
{
    return QByteArray(data, size);
}

// ---------------------------------------------------------------------------
// Value texts

QString Value_Fetch::parseFormat(quint16 word)
{
    // The top two bits choose the letter, bits 8 to 13 form a signed major number (-32..31) and
    // the low byte a signed minor; a one-character minor gets a leading zero. Example: 0x4305
    // gives "P3.05".
    static const char letters[] = {'V', 'P', 'B', 'A'};
    int major = (word >> 8) & 0x3F;
    if (major & 0x20)
        major -= 64;
    const int minor = qint8(word & 0xFF);
    QString text = QLatin1Char(letters[word >> 14]) + QString::number(major);
    const QString minorText = QString::number(minor);
    text += (minorText.size() == 1 ? QStringLiteral(".0") : QStringLiteral(".")) + minorText;
    return text;
}

QString Value_Fetch::referenceSourceText(quint16 word)
{
    // Bits 0-1 choose the set, bits 2-4 and 5-7 two sources (codes 4 to 7 give only "/"), and bits
    // 8-13 a limit whose name is added only for 0 to 4. Example: 0x0105 gives "B/KEY/REM/VL".
    static const char *const sets[] = {"A/", "B/", "C/", "D/"};
    static const char *const sources[] = {"REM/", "KEY/", "COM/", "OPT/", "/", "/", "/", "/"};
    static const char *const limits[] = {"No Limit", "VL", "SL", "CL", "TL"};
    const int limit = (word >> 8) & 0x3F;
    qDebug() << "value src_ref_val" << word << (word & 0x1C) << sources[(word >> 2) & 7];
    QString text = QLatin1String(sets[word & 3]);
    text += QLatin1String(sources[(word >> 2) & 7]);
    text += QLatin1String(sources[(word >> 5) & 7]);
    if (limit < 5)
        text += QLatin1String(limits[limit]);
    return text;
}

QString Value_Fetch::GetBuildInfo_Srn(const uchar *bytes, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        // Zero bytes show as blanks. Each odd-index byte goes before the character just added, so
        // every byte pair is swapped: bytes "BADC" read as "ABCD".
        const QChar ch = bytes[i] == 0 ? QLatin1Char(' ') : QChar(QLatin1Char(char(bytes[i])));
        if (i % 2 == 0 || text.isEmpty())
            text += ch;
        else
            text.insert(text.size() - 1, ch);
    }
    qDebug() << "GetBuildInfo_Srn" << text;
    return text;
}

QString Value_Fetch::formatValue(const quint16 *words, const QString &separator, int byteCount)
{
    // Fewer than 6 bytes cannot hold the three words. Example: bytes 00 01 00 02 00 03 with
    // separator "." give "1.2.3".
    if (byteCount <= 5)
        return QString();
    const uchar *bytes = reinterpret_cast<const uchar *>(words);
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        parts << QString::number(swappedWord(bytes + 2 * i));
    return parts.join(separator);
}

QString Value_Fetch::OptionVersion_string(quint16 word)
{
    // Zero means no version and gives empty text; otherwise high byte, '.', and low byte padded to
    // two digits, so 0x0203 gives "2.03".
    if (word == 0)
        return QString();
    const QString text = QString::number(word >> 8) + QLatin1Char('.')
                         + QStringLiteral("%1").arg(word & 0xFF, 2, 10, QLatin1Char('0'));
    qDebug() << "OptionVersion_string" << text;
    return text;
}

QString Value_Fetch::languageName(uint index)
{
    static const char *const names[] = {"English", "Svenska", "Nederlands", "Deutsch",
                                        ("Fran\xc3\xa7" "ais"), "Espa\xc3\xb1ol", "Russian", "Italiano",
                                        "Czech", "Turkish", "Portugu\xc3\xaas"};
    // An index past the table falls back to the first name.
    if (index >= sizeof(names) / sizeof(names[0]))
        index = 0;
    return QString::fromUtf8(names[index]);
}

// ---------------------------------------------------------------------------
// Description-file lookups

QTextCodec *Value_Fetch::ansiCodec()
{
    // Falls back to the locale codec when Windows-1252 is unavailable.
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    return codec ? codec : QTextCodec::codecForLocale();
}

QTextCodec *Value_Fetch::descriptionCodec(const QString &path)
{
    // Only a path containing "UTF8", matched case-sensitively, is read as UTF-8.
    if (path.contains(QLatin1String("UTF8")))
        return QTextCodec::codecForName("UTF-8");
    return ansiCodec();
}

QString Value_Fetch::findCsvFromRsrc(QString baseName)
{
    // Finds baseName plus ".csv" in the CSV directory, ignoring case; the listing is unsorted, so
    // with several matches the first listed wins. No match gives an empty text.
    const QString wanted = baseName + QStringLiteral(".csv");
    const QDir dir(VxDataPaths::csvFile());
    const QStringList entries =
        dir.entryList(QStringList() << QStringLiteral("*.*"), QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    qDebug() << "findCsvFromRsrc" << baseName;
    qDebug() << "CSVfileList1111" << entries << entries.size();
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return QDir::toNativeSeparators(dir.path() + QLatin1Char('/') + entry);
    }
    return QString();
}

QString Value_Fetch::GetCsvFileversion(QString path)
{
    if (path.isEmpty())
        return QString();
    // Removes the directory text, then drops the first character and the last four, so a remaining
    // "/name.csv" gives "name"; texts of four characters or fewer are returned as they are.
    path.remove(VxDataPaths::csvFile(), Qt::CaseSensitive);
    if (path.size() > 4)
        path = path.mid(1, path.size() - 5);
    qDebug() << "GetCsvFileversion" << path;
    return path;
}

namespace {

// One line of a size table as the lookups read it: line feeds and blanks gone.
QString normalisedTableLine(QString line)
{
    line.remove(QLatin1Char('\n'));
    line.remove(QLatin1Char(' '));
    return line;
}

QString withoutTrailingCommas(QString line)
{
    while (line.endsWith(QLatin1Char(',')))
        line.chop(1);
    return line;
}

// Returns the second field of the first row after start whose first ';' field reads as code. Every
// line from the start line onward must contain ';': the first without one, the start line
// included, ends the search empty, as do the end marker and a file that cannot be opened. The end
// marker also contains start, so started is set first and the end check then returns.
QString lookupRow(const QString &path, QTextCodec *codec, const QString &start, const QString &end,
                  quint16 code)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec(codec);
    bool started = false;
    while (!stream.atEnd()) {
        const QString line = normalisedTableLine(stream.readLine());
        if (line.contains(start))
            started = true;
        if (line.contains(end))
            return QString();
        if (!started)
            continue;
        if (!line.contains(QLatin1Char(';')))
            return QString();
        if (line.contains(start))
            continue;
        const QStringList fields = withoutTrailingCommas(line).split(QLatin1Char(';'));
        // toUShort yields 0 for a field that is no number, so such a row matches code 0.
        if (fields.size() >= 2 && fields.at(0).toUShort() == code)
            return fields.at(1);
    }
    return QString();
}

// Returns the first file in the config-data directory whose name contains "general2", in unsorted
// listing order; an empty result makes the lookup find nothing.
QString general2Path()
{
    const QDir dir(VxDataPaths::configData());
    const QStringList entries =
        dir.entryList(QStringList() << QStringLiteral("*.*"), QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry.contains(QLatin1String("general2")))
            return dir.filePath(entry);
    }
    return QString();
}

} // namespace

QString Value_Fetch::readSizes(quint16 code, const QString &csvPath)
{
    // An empty path gives empty text without opening any file.
    if (csvPath.isEmpty())
        return QString();
    return lookupRow(csvPath, descriptionCodec(csvPath), QStringLiteral("[SIZES]"),
                     QStringLiteral("[SIZES]END"), code);
}

QString Value_Fetch::readIMax(quint16 code)
{
    return lookupRow(general2Path(), QTextCodec::codecForName("UTF-8"), QStringLiteral("[I_MAX]"),
                     QStringLiteral("[I_MAX]END"), code);
}

// Collects every row of the [SIZES] section without its first field, so "12;a;b" becomes "a;b",
// and sorts them case-sensitively, so the order follows the remaining text. A line without ';'
// after the start discards all rows, while the end marker keeps them.
QStringList Value_Fetch::readSizesAnsi(const QString &csvPath)
{
    QStringList rows;
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream stream(&file);
    stream.setCodec(ansiCodec());
    const QString start = QStringLiteral("[SIZES]");
    const QString end = QStringLiteral("[SIZES]END");
    bool started = false;
    while (!stream.atEnd()) {
        const QString line = normalisedTableLine(stream.readLine());
        if (line.contains(start))
            started = true;
        if (line.contains(end))
            break;
        if (!started)
            continue;
        if (!line.contains(QLatin1Char(';')))
            return QStringList();
        if (line.contains(start))
            continue;
        QStringList fields = withoutTrailingCommas(line).split(QLatin1Char(';'));
        fields.removeFirst();
        rows << fields.join(QLatin1Char(';'));
    }
    rows.sort(Qt::CaseSensitive);
    return rows;
}
