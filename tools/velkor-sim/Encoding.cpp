/*
 * Converts between description-file texts and drive words: E-format numbers, decimal numbers
 * written with either separator, packed version words and build-information text. The functions
 * keep no state apart from one function-local regular expression. valueToE and eToValue are
 * inverses up to rounding and the format's range. parseVersionText and versionText pack and unpack
 * the two version words.
 */
#include "Encoding.h"

#include <QRegularExpression>
#include <cmath>

namespace SimEncoding {

uint16_t valueToE(float value)
{
    // NaN and negative infinity give 0, and positive infinity gives 0x7FFF.
    if (!std::isfinite(value))
        return value > 0 ? 0x7FFF : 0;
    // Scale by ten until the value is whole (at most 16 times), each step
    // starting from the single-precision rounding of the previous product.
    double t = value;
    int n = 0;
    bool whole = false;
    for (;;) {
        if (std::floor(t) == t) {
            whole = true;
            break;
        }
        if (n == 16)
            break;
        // Rounding to float at each step drops binary noise: 0.1 becomes exactly 1.0 after one
        // step, so the loop stops instead of running 16 times.
        t = double(float(t)) * 10.0;
        ++n;
    }
    // Non-negative whole values up to 32767 keep the plain form, with bit 15 clear.
    if (whole && n == 0 && value >= 0.0f && value <= 32767.0f)
        return uint16_t(value);

    const float rounded = float(t);
    const bool negative = !(rounded >= 0.0f);
    int e = -n;
    double m = std::fabs(double(rounded));
    // Example: 123456 is whole, but it is too large for the plain form. It becomes m 123.456 with
    // e 3, then mantissa 123, which gives 0x987B, and eToValue reads that back as 123000.
    while (m > 1000.0) {
        m /= 10.0;
        ++e;
    }
    // Out of the exponent's range: keep the nearest value the format holds.
    if (e > 7)
        return negative ? uint16_t(0x8000 | (7 << 11) | (uint16_t(-1000) & 0x7FF))
                        : uint16_t(0x8000 | (7 << 11) | 1000);
    // Tiny values move their digits into the exponent until e reaches -8; whatever still lies
    // below that underflows to 0.
    while (e < -8 && m >= 1.0) {
        m /= 10.0;
        ++e;
    }
    if (e < -8)
        return 0;
    // The magnitude is rounded half up and then negated. For example, -5 gives mantissa 0x7FB and
    // word 0x87FB, and 2.5 gives 0xF819.
    int mantissa = int(m + 0.5);
    if (negative)
        mantissa = -mantissa;
    return uint16_t(0x8000 | ((e & 0xF) << 11) | (mantissa & 0x7FF));
}

double eToValue(uint16_t word)
{
    // Bit 15 clear means a plain unsigned value; otherwise both fields are sign-extended, so
    // 0xF819 gives 25 × 10^-1.
    if (!(word & 0x8000))
        return word;
    int exponent = (word >> 11) & 0xF;
    if (exponent & 0x8)
        exponent -= 16;
    int mantissa = word & 0x7FF;
    if (mantissa & 0x400)
        mantissa -= 2048;
    return mantissa * std::pow(10.0, exponent);
}

double parseNumber(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    // The comma becomes a point before parsing, so "1,5" gives 1.5. Text that does not parse gives
    // 0 with *ok false.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

static int letterCode(QChar c)
{
    switch (c.toLatin1()) {
    case 'V': return 0;
    case 'P': return 1;
    case 'B': return 2;
    case 'A': return 3;
    // The regular expression admits only these four letters, so -1 is not reached from
    // parseVersionText.
    default: return -1;
    }
}

bool parseVersionText(const QString &text, uint16_t *first, uint16_t *second)
{
    static const QRegularExpression re(
        QStringLiteral("^([VPBA])(\\d{1,2})\\.(\\d{1,3})(?:-(\\d{1,3})\\.(\\d{1,3}))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int major = m.captured(2).toInt();
    const int minor = m.captured(3).toInt();
    // major must fit its 6 bits and minor its 8 bits. Example: "P1.2-3.4" gives first 0x4102 and
    // second 0x0304.
    if (major > 63 || minor > 255)
        return false;
    uint16_t w2 = 0;
    if (!m.captured(4).isEmpty()) {
        const int a = m.captured(4).toInt();
        const int b = m.captured(5).toInt();
        if (a > 255 || b > 255)
            return false;
        w2 = uint16_t((a << 8) | b);
    }
    *first = uint16_t((letterCode(m.captured(1).at(0)) << 14) | (major << 8) | minor);
    *second = w2;
    return true;
}

QString versionText(uint16_t first, uint16_t second)
{
    static const char letters[] = {'V', 'P', 'B', 'A'};
    // The minor number is printed with at least two digits, so a parsed "V2.5" comes back as
    // "V2.05". A zero second word prints no suffix.
    QString s = QString(QLatin1Char(letters[first >> 14])) + QString::number((first >> 8) & 0x3F)
                + QLatin1Char('.') + QStringLiteral("%1").arg(first & 0xFF, 2, 10, QLatin1Char('0'));
    if (second)
        s += QStringLiteral("-%1.%2").arg(second >> 8, 2, 10, QLatin1Char('0'))
                 .arg(second & 0xFF, 2, 10, QLatin1Char('0'));
    return s;
}

QVector<uint16_t> buildInfoWords(const QString &text, int registers)
{
    // Characters outside Latin-1 do not survive toLatin1 unchanged.
    const QByteArray bytes = text.toLatin1();
    QVector<uint16_t> words;
    for (int r = 0; r < registers; ++r) {
        // The text shows each register's second byte first.
        const auto at = [&](int i) -> uint8_t {
            // Spaces and positions past the end give 0 bytes, so short text pads the remaining
            // registers with zeros.
            if (i >= bytes.size() || bytes.at(i) == ' ')
                return 0;
            return uint8_t(bytes.at(i));
        };
        const uint8_t shownFirst = at(2 * r);
        const uint8_t shownSecond = at(2 * r + 1);
        // Example: "AB" gives the word 0x4241.
        words << uint16_t((shownSecond << 8) | shownFirst);
    }
    return words;
}

} // namespace SimEncoding
