#pragma once

#include "CustomerInfoRecord.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Built-in values of the settings dialogs and pages. A settings record starts
// from them, so a section that "settings.set" lacks leaves them in place.
namespace SettingsDefaults {
constexpr quint32 language = 0;            // English
constexpr quint32 retryCount = 2;          // CommSettings
constexpr quint32 messageDelayMs = 70;
constexpr quint32 minimumDelayMs = 35;     // smallest delay OK accepts
constexpr bool continueOnFault = true;
constexpr bool retryEnabled = false;
constexpr bool loadOnAutoScan = true;      // Preferences
constexpr bool loadOnManualAdd = true;
constexpr bool autoScanOnStartup = true;
constexpr bool autoSaveOnExit = true;
constexpr bool loadOnlyChanged = false;
constexpr quint32 baudIndex = 2;           // auto-scan dialog: "9600"
constexpr quint32 parityIndex = 1;         // auto-scan dialog: "N,8,2"
constexpr quint32 background = 0;          // oscilloscope: black plot background
constexpr quint32 lineWidth = 0;           // thin
constexpr quint32 graphView = 2;           // analog and digital
constexpr quint32 samplingTimeMs = 250;
constexpr bool grid = false;
} // namespace SettingsDefaults

// Auto-scan settings as the auto-scan dialog holds them.
struct AutoConfigRecord
{
    quint32 rs232Baud = SettingsDefaults::baudIndex;     // index in the baud-rate list
    quint32 rs232Parity = SettingsDefaults::parityIndex; // index in the frame-format list
    quint32 rs485Baud = SettingsDefaults::baudIndex;
    quint32 rs485Parity = SettingsDefaults::parityIndex;
    QString rs232Units;    // unit ids such as "1-5,7"
    QString rs485Units;
    QString startIp;
    QString endIp;
    QString rs232ports;    // every ticked port name followed by "#"
    QString rs485ports;

    bool operator==(const AutoConfigRecord &o) const;
    bool operator!=(const AutoConfigRecord &o) const { return !(*this == o); }
};

// One favourite parameter of a set (texts) or one recordable signal of a unit
// (whole-number range and selection).
struct FavouriteParam
{
    QString maxText;
    QString minText;
    qint32 maxValue = 0;
    qint32 minValue = 0;
    QString unit;
    QString name;
    bool autoScale = false;
    bool selected = false;

    bool operator==(const FavouriteParam &o) const;
    bool operator!=(const FavouriteParam &o) const { return !(*this == o); }
};

struct FavouriteGroup
{
    QString name;
    QList<FavouriteParam> params;
    // Set the group was read as (0..3 for A..D); -1 when built in memory.
    // Groups are written by their position in the record.
    int set = -1;

    bool operator==(const FavouriteGroup &o) const { return name == o.name && params == o.params; }
    bool operator!=(const FavouriteGroup &o) const { return !(*this == o); }
};

// Signal selection of one unit shown in the oscilloscope page.
struct OscUnitEntry
{
    qint32 unitNumber = 0;  // unit id
    QString unitInfo1;      // drive size text
    QString unitInfo7;      // IP address, empty for serial units
    QList<FavouriteParam> params;

    bool operator==(const OscUnitEntry &o) const;
    bool operator!=(const OscUnitEntry &o) const { return !(*this == o); }
};

struct LastConfigEntry
{
    QString key;
    QString value;

    bool operator==(const LastConfigEntry &o) const { return key == o.key && value == o.value; }
    bool operator!=(const LastConfigEntry &o) const { return !(*this == o); }
};

// In-memory image of "settings.set".
struct SettingsRecord
{
    quint32 language = SettingsDefaults::language;
    quint32 numOfRetries = SettingsDefaults::retryCount;
    quint32 delayBetweenMsgs = SettingsDefaults::messageDelayMs;
    bool continueDespiteComFault = SettingsDefaults::continueOnFault;
    bool isRetriesChecked = SettingsDefaults::retryEnabled;
    AutoConfigRecord scannedUnitsInfo;
    quint32 bgGround = SettingsDefaults::background;
    quint32 lineWidth = SettingsDefaults::lineWidth;
    quint32 graphView = SettingsDefaults::graphView;
    quint32 samplingTime = SettingsDefaults::samplingTimeMs;
    quint32 timeUnit = 0;   // reserved
    bool grid = SettingsDefaults::grid;
    bool autoImportActive = SettingsDefaults::loadOnAutoScan;
    bool importActive = SettingsDefaults::loadOnManualAdd;
    bool autoScanActive = SettingsDefaults::autoScanOnStartup;
    bool autoSave = SettingsDefaults::autoSaveOnExit;
    bool exportOnlyChanged = SettingsDefaults::loadOnlyChanged;
    CustomerInfoRecord customerInfo;
    QList<FavouriteGroup> favourites;   // sets A to D
    QList<OscUnitEntry> oscUnits;
    QList<LastConfigEntry> lastConfig;

    bool operator==(const SettingsRecord &o) const;
    bool operator!=(const SettingsRecord &o) const { return !(*this == o); }
};

// Whole-number display range of a signal from the texts of its Min and Max
// columns (decimal point or decimal comma). Each value is rounded to the
// nearest whole number; a text that is no number gives 0. When the texts give
// a minimum below the maximum that rounding would make meet or cross (0.2 and
// 0.4), the minimum is rounded down and the maximum up instead, and they are
// kept at least one apart.
void roundedSignalRange(const QString &minText, const QString &maxText, qint32 &minValue, qint32 &maxValue);
