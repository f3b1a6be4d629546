/*
 * Reads a drive's identity over Modbus and finds the description file that matches it. The
 * register named in the [DEVICE ADDRESS] section of general.csv yields the device code. That code
 * selects the drive name and the version registers. Mode 1 then searches for a description file by
 * drive name and version; mode 2 takes the given file. The description file names the size
 * register, whose value keys the size, INOM and PNOM texts. Every read goes through readUnder, and
 * the result is 1 or a negative code that tells which step failed.
 */
#include "VxCommModbusMaster.h"

#include "VxCommCsvReader.h"
#include "VxCommRegisterTable.h"

#include <QDebug>
#include <QFileInfo>
#include <cstring>

namespace {

// Bytes in the local reply buffer of each read; the master copies at most this many.
constexpr int kReplySize = 1024;

// One read on unitId under the master's lock.
int readUnder(VxCommModbusMaster &master, int unitId, int table, quint32 number, quint32 quantity,
              quint8 (&reply)[kReplySize])
{
    // The buffer is zeroed first, so a read that copies no reply leaves byte count 0 and replyWord
    // gives 0.
    std::memset(reply, 0, sizeof reply);
    // The unit id is set and the request run under one lock, so another caller cannot change the
    // unit id between the two calls.
    master.VxCommLock();
    master.VxCommSetUnitId(unitId);
    const int result = master.VxCommExecuteRequest(table, number, 0, quantity, 0, nullptr, reply);
    master.VxCommUnlock();
    return result;
}

// Register word i of a read reply, 0 when the reply holds no such word.
quint16 replyWord(const quint8 (&reply)[kReplySize], int i)
{
    // Byte 2 of a read reply is its data byte count, and word i sits high byte first at bytes 3 +
    // 2i and 4 + 2i. For example, with byteCount 4, word 1 is reply[5] << 8 | reply[6].
    const int byteCount = reply[2];
    if (byteCount >= 2 * (i + 1))
        return quint16(reply[3 + 2 * i] << 8 | reply[4 + 2 * i]);
    if (i == 0 && byteCount == 1)
        return reply[3];   // a coil or discrete input: its status byte
    return 0;
}

} // namespace

int VxCommModbusMaster::VxCommGetDeviceInfo(QString &csvPath, QString &size, QString &version, QString &inom,
                                            QString &pnom, int datafilemode, const QString &filepath, int unitId)
{
    const VxCommCsvReader reader;
    quint8 reply[kReplySize];
    const QString general = VxCommCsvReader::VxCommGeneralCsvPath();

    const uint deviceRegister =
        reader.VxCommReadGeneralSection(VxCommCsvReader::DeviceAddressSection, general, 1, 1).toUInt();
    int result = readUnder(*this, unitId, ModbusInputRegisters, deviceRegister, 1, reply);
    // An empty data part counts as a failed read, the same as a failed request.
    if (result <= 0 || reply[2] == 0)
        return -3;
    const quint16 deviceCode = replyWord(reply, 0);

    const QString driveName = reader.VxCommReadGeneralSection(VxCommCsvReader::DeviceCodeSection, general,
                                                              deviceCode, 1);
    // No drive name for the code in general.csv: -5.
    if (driveName.isEmpty() || driveName.contains(QLatin1String("Error"), Qt::CaseInsensitive))
        return -5;

    const uint versionRegister =
        reader.VxCommReadGeneralSection(VxCommCsvReader::VersionAddressSection, general, deviceCode, 1).toUInt();
    // The register count comes from general.csv. When only one register is read, replyWord gives 0
    // for the second word.
    const uint versionCount =
        reader.VxCommReadGeneralSection(VxCommCsvReader::VersionAddressSection, general, deviceCode, 2).toUInt();
    result = readUnder(*this, unitId, ModbusInputRegisters, versionRegister, versionCount, reply);
    if (result <= 0)
        return -3;
    const quint16 firstVersion = replyWord(reply, 0);
    const quint16 secondVersion = replyWord(reply, 1);

    QString path;
    // Mode 1 searches by drive name and version, and mode 2 takes a chosen file. Any other mode
    // leaves path empty and ends in -2 below.
    if (datafilemode == 1) {
        path = reader.VxCommFindCsvFile(reader.VxCommReadGeneralFile(deviceCode, firstVersion, secondVersion));
        if (path == QLatin1String("No"))
            return -2;
    } else if (datafilemode == 2) {
        // A chosen description file must exist; else there is none.
        if (!QFileInfo(filepath).isFile())
            return -2;
        path = filepath;
    }
    if (path.isEmpty())
        return -2;
    // The chosen description file is stored as the port text under the master's lock.
    VxCommLock();
    VxCommSetPortText(path);
    VxCommUnlock();
    csvPath = path;

    const QString sizeAddress = reader.VxCommReadSizeAddress(path, 1, 1);
    qDebug() << "sizeAddrs2" << sizeAddress;
    const uint sizeRegister = sizeAddress.toUInt();
    // The table to read is derived from the register number itself, not fixed to input registers.
    result = readUnder(*this, unitId, modbusTableOfNumber(sizeRegister), sizeRegister, 1, reply);
    if (result <= 0)
        return -3;
    const quint16 sizeCode = replyWord(reply, 0);
    qDebug() << "ActualSizeAddrs" << sizeCode;

    // Each missing field of the size row has its own code: -6 size, -7 INOM, -8 PNOM.
    size = reader.VxCommReadSizeText(path, sizeCode);
    if (size.isEmpty())
        return -6;
    version = reader.VxCommBuildVersionText(deviceCode, firstVersion, secondVersion);
    inom = reader.VxCommReadSizeInom(path, sizeCode);
    if (inom.isEmpty())
        return -7;
    pnom = reader.VxCommReadSizePnom(path, sizeCode);
    if (pnom.isEmpty())
        return -8;
    return 1;
}

int VxCommModbusMaster::VxCommGetDeviceAddress(int unitId)
{
    const VxCommCsvReader reader;
    const uint deviceRegister = reader.VxCommReadGeneralSection(VxCommCsvReader::DeviceAddressSection,
                                                                VxCommCsvReader::VxCommGeneralCsvPath(), 1, 1)
                                    .toUInt();
    quint8 reply[kReplySize];
    // Only the success of the read matters here; its value is discarded.
    return readUnder(*this, unitId, ModbusInputRegisters, deviceRegister, 1, reply) > 0 ? 1 : -3;
}
