#pragma once

#include <QString>

// The one place that answers where the program's data folders are.
// By default they sit beside the executable; tests point them elsewhere.
namespace VxDataPaths {

// Folder that holds configData, csv_file, LogData and TRIGGER.
QString baseDir();
// Overrides the base folder; an empty path restores the default.
void setBaseDir(const QString &dir);

QString configData();   // <base>/configData
QString csvFile();      // <base>/csv_file
QString logData();      // <base>/LogData
QString trigger();      // <base>/TRIGGER

} // namespace VxDataPaths
