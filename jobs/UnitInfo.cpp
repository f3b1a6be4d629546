// Dotted-quad reading and display names of unit records.
#include "UnitInfo.h"

bool parseIpv4(const QString &text, int octets[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts.at(i);
        // Parts of one to three ASCII digits only, so a sign, a blank or "1234" fails.
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        // Base 10 keeps leading zeros decimal: "010" reads as 10.
        const int value = part.toInt(nullptr, 10);
        if (value > 255)
            return false;
        octets[i] = value;
    }
    return true;
}

QString normalizedIpv4(const QString &text)
{
    int o[4];
    if (!parseIpv4(text, o))
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]);
}

QString unitDisplayName(const UnitInfo &info)
{
    const QString size = info.value(UnitInfoSize);
    const QString interface = info.value(UnitInfoInterface);
    if (interface == QLatin1String("RS232") || interface == QLatin1String("RS485"))
        return size + QStringLiteral(" (") + info.value(UnitInfoUnitId) + QLatin1Char(')');
    const QString address = info.value(UnitInfoIpAddress);
    int o[4];
    const QString last = parseIpv4(address, o) ? QString::number(o[3]) : address.split(QLatin1Char('.')).value(3);
    return size + QStringLiteral(" (*.") + last + QLatin1Char(')');
}
