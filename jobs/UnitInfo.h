#pragma once

// The record of one unit as the scan and add-unit jobs fill it: 19 strings,
// numbers as decimal texts, and the strict dotted-quad reading they share.
#include <QString>
#include <QStringList>

using UnitInfo = QStringList;

enum UnitInfoEntry {
    UnitInfoUnitId = 0,
    UnitInfoSize = 1,
    UnitInfoLinkStatus = 2,
    UnitInfoInterface = 3,
    UnitInfoPort = 4,
    UnitInfoBaudRate = 5,
    UnitInfoFrame = 6,
    UnitInfoIpAddress = 7,
    UnitInfoCsvPath = 8,
    UnitInfoInom = 9,
    UnitInfoPnom = 10,
    UnitInfoSwVersion = 11,
    UnitInfoMasterIndex = 12,
    UnitInfoSpare = 13,
    UnitInfoRefValue = 14,
    UnitInfoRefSource = 15,
    UnitInfoRunSource = 16,
    UnitInfoDirection = 17,
    UnitInfoDisplayName = 18,
    UnitInfoEntryCount = 19
};

// Reads four dot-separated decimal numbers 0-255 of one to three digits
// (leading zeros are decimal, never octal); false for anything else.
bool parseIpv4(const QString &text, int octets[4]);
// The address in plain decimal form, or an empty text when it is not one.
QString normalizedIpv4(const QString &text);

// Entry 18: size + " (" + unit id + ")" for RS232 and RS485 units,
// size + " (*." + last part of the address + ")" otherwise.
QString unitDisplayName(const UnitInfo &info);
