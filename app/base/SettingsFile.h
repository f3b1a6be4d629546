#pragma once

#include "SettingsRecord.h"

#include <QString>

// "settings.set" in the configData folder: UTF-8, ";"-separated, sections
// from "[Language]" to "[LAST CONFIG END]".

// Full path of the file.
QString settingsFilePath();

// Writes the whole file from record, replacing the old file only once every
// line is written. Free text loses ";" and line breaks on the way. Returns 1
// on success; on failure reports it to the engineer, keeps the old file and
// returns 0. At most four favourite groups are written (sets A to D).
int writeSettingsFile(SettingsRecord record);

// Reads the file into record. Returns false, leaving record untouched, when
// the file cannot be opened. Values the file leaves out (a missing section,
// a cut-off line, an empty field) keep what record held; the three lists
// are appended to. A set, unit or last-configuration section whose end
// marker is missing is not taken.
bool readSettingsFile(SettingsRecord &record);
