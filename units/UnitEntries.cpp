// Serial choices and IP address reading shared by the unit dialogs.

#include "UnitEntries.h"

#include "UnitInfo.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace UnitEntries {

// Built once on first call and returned by reference, so every caller sees one list in one order.
const QStringList &baudRates()
{
    static const QStringList rates{"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    return rates;
}

const QStringList &frameFormats()
{
    static const QStringList formats{"N,8,1", "N,8,2", "E,8,1", "O,8,1"};
    return formats;
}

QString noAddressMark()
{
    return QStringLiteral("000.000.000.000");
}

// Each octet accepts 0 to 255 with optional leading zeros: "007" and "255" pass, "256" does not.
// The pattern is anchored at both ends.
QValidator *ipAddressValidator(QObject *parent)
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QRegularExpression pattern(QStringLiteral("^") + octet + QStringLiteral("\\.") + octet
                                     + QStringLiteral("\\.") + octet + QStringLiteral("\\.") + octet
                                     + QStringLiteral("$"));
    return new QRegularExpressionValidator(pattern, parent);
}

QString plainIpAddress(const QString &text)
{
    const QString plain = normalizedIpv4(text);
    return plain == QLatin1String("0.0.0.0") ? noAddressMark() : plain;
}

} // namespace UnitEntries
