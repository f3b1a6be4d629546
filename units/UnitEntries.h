#pragma once
// Entries shared by the add-unit page and the auto-scan settings: the serial
// choices, the IP address validator and the reading of typed or saved addresses.

#include <QString>
#include <QStringList>

class QObject;
class QValidator;

namespace UnitEntries {

// "2400" to "115200"; "9600" is the default.
const QStringList &baudRates();
constexpr int defaultBaudIndex = 2;
// Frame formats as parity, data bits, stop bits; "N,8,2" is the default.
const QStringList &frameFormats();
constexpr int defaultFrameIndex = 1;

// The all-zero address: no address (no range) chosen yet.
QString noAddressMark();

// Lets only text be typed that can still become four octets of 0 to 255.
QValidator *ipAddressValidator(QObject *parent);

// Reads four dot-separated decimal octets of 0 to 255 (one to three digits
// each). Gives the address in plain decimal ("010.0.0.5" is "10.0.0.5"), the
// all-zero address as noAddressMark(), and an empty text when it is no address.
QString plainIpAddress(const QString &text);

} // namespace UnitEntries
