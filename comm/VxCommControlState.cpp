/*
 * Reads drive control state over Modbus. Each public method takes the register or coil address
 * from the description CSV through VxCommCsvReader, reads one item with readUnder, and turns the
 * reply into a percentage or a two-digit code. Every overload without a unit id passes
 * kCurrentUnit, which leaves the master's unit id unchanged.
 */
#include "VxCommModbusMaster.h"

#include "VxCommCsvReader.h"

#include <QDebug>
#include <cstring>

namespace {

// Unit id argument that keeps the master's current unit id.
constexpr int kCurrentUnit = -1;

// One read under the master's lock, addressed to unitId unless it is
// kCurrentUnit; the id is set under the same lock, so another thread's
// request on a shared line cannot change it in between.
template <std::size_t N>
int readUnder(VxCommModbusMaster &master, int table, quint32 number, quint8 (&reply)[N], int unitId)
{
    // Zeroing first means a request that writes nothing leaves the byte count at reply[2] as 0,
    // and every caller treats that as a failed read.
    std::memset(reply, 0, N);
    master.VxCommLock();
    if (unitId != kCurrentUnit)
        master.VxCommSetUnitId(unitId);
    const int result = master.VxCommExecuteRequest(table, number, 0, 1, 0, nullptr, reply);
    master.VxCommUnlock();
    return result;
}

// Value of the holding register given as text, or -1 when it cannot be read.
int readRegisterText(VxCommModbusMaster &master, const QString &registerText, int unitId)
{
    quint8 reply[256];
    const int result = readUnder(master, ModbusHoldingRegisters, registerText.toUInt(), reply, unitId);
    // reply[2] is read as the byte count, and bytes 3 and 4 as a big-endian value: bytes 0x01 and
    // 0x2C give 300.
    if (result < 1 || reply[2] == 0)
        return -1;
    return reply[3] << 8 | reply[4];
}

int sourceOf(VxCommModbusMaster &master, const QString &registerText, QString &source, int unitId)
{
    const int value = readRegisterText(master, registerText, unitId);
    if (value < 0)
        return -1;
    // A register value of 1 gives "01", 2 gives "02" and any other value "00". On a failed read,
    // source keeps its old text and -1 is returned.
    switch (value) {
    case 1:
        source = QStringLiteral("01");
        break;
    case 2:
        source = QStringLiteral("02");
        break;
    default:
        source = QStringLiteral("00");
        break;
    }
    return 1;
}

} // namespace

double VxCommModbusMaster::VxCommGetRefValue(const QString &csvPath)
{
    return VxCommGetRefValue(csvPath, kCurrentUnit);
}

double VxCommModbusMaster::VxCommGetRefValue(const QString &csvPath, int unitId)
{
    QString registerText, maxText;
    VxCommCsvReader().VxCommReadRefMaxValueAddress(csvPath, registerText, maxText);
    const int value = readRegisterText(*this, registerText, unitId);
    if (value < 0)
        return -1.0;
    // With register 300 and a maximum of 600 the result is 300 * 100 / 600 = 50.0. An empty or
    // non-numeric maximum converts to 0 and gives -1.0.
    const uint maxValue = maxText.toUInt();
    qDebug() << "VxCommGetRefValue devAddrs" << value;
    qDebug() << "VxCommGetRefValue maxValue" << maxValue;
    // Without a maximum there is no percentage.
    if (maxValue == 0)
        return -1.0;
    const double percent = double(value) * 100.0 / double(maxValue);
    qDebug() << "devAddrs1" << percent;
    return percent;
}

int VxCommModbusMaster::VxCommGetPanelRefSource(const QString &csvPath, QString &source)
{
    return VxCommGetPanelRefSource(csvPath, source, kCurrentUnit);
}

int VxCommModbusMaster::VxCommGetPanelRefSource(const QString &csvPath, QString &source, int unitId)
{
    QString registerText;
    VxCommCsvReader().VxCommReadPanelRefSourceAddress(csvPath, registerText);
    return sourceOf(*this, registerText, source, unitId);
}

int VxCommModbusMaster::VxCommGetPanelRunSource(const QString &csvPath, QString &source)
{
    return VxCommGetPanelRunSource(csvPath, source, kCurrentUnit);
}

int VxCommModbusMaster::VxCommGetPanelRunSource(const QString &csvPath, QString &source, int unitId)
{
    QString registerText;
    VxCommCsvReader().VxCommReadPanelRunSourceAddress(csvPath, registerText);
    return sourceOf(*this, registerText, source, unitId);
}

bool VxCommModbusMaster::VxCommGetMotorDirection(const QString &csvPath, QString &direction)
{
    return VxCommGetMotorDirection(csvPath, direction, kCurrentUnit);
}

bool VxCommModbusMaster::VxCommGetMotorDirection(const QString &csvPath, QString &direction, int unitId)
{
    QStringList coils{QString(), QString(), QString()};
    QStringList patterns{QString(), QString(), QString()};
    // False only when the description file cannot be opened; missing keys leave the coil and
    // pattern texts empty.
    if (VxCommCsvReader().VxCommReadDirectionAddresses(csvPath, coils, patterns) < 1)
        return false;
    QStringList expected;
    VxCommBitStringsToBytes(patterns, expected);

    // Coils 1 to 4 are bits 0 to 3. A coil that cannot be read leaves the
    // direction undetermined.
    quint8 status[4] = {0, 0, 0, 0};
    for (int coil = 1; coil <= 4; ++coil) {
        quint8 reply[32];
        qDebug() << "i value" << coil;
        // The lock is taken per coil, so the unit id stays with each request, but another thread
        // can send its own request between two coils.
        const int result = readUnder(*this, ModbusCoils, quint32(coil), reply, unitId);
        if (result <= 0 || reply[2] == 0) {
            // Still true: a failed coil read reports direction "02", the same code as an unmatched
            // pattern.
            direction = QStringLiteral("02");
            return true;
        }
        status[coil - 1] = reply[3];
        qDebug() << "Byte Info" << reply[3];
    }
    const quint16 value = quint16(VxCommBitsToInt(status[0], status[1], status[2], status[3]));
    qDebug() << "Motor Direction" << value;
    qDebug() << "deviceValues[0].toUInt()" << expected.value(0).toUInt();
    // The first pattern (the FWD_ADDRESS_DATA row) gives "00" and the second (REV_ADDRESS_DATA)
    // gives "01". A pattern missing from the list reads as 0 through value().
    if (value == expected.value(0).toUInt())
        direction = QStringLiteral("00");
    else if (value == expected.value(1).toUInt())
        direction = QStringLiteral("01");
    else
        direction = QStringLiteral("02");
    return true;
}
