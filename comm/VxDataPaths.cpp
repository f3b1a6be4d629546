/*
 * Resolves the program's data folders from one base folder guarded by a mutex. A folder set
 * through setBaseDir wins; otherwise the executable's folder is used. Each folder function appends
 * its fixed name to that base.
 */
#include "VxDataPaths.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QString g_base;
}

namespace VxDataPaths {

QString baseDir()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_base.isEmpty())
            return g_base;
    }
    return QCoreApplication::applicationDirPath();
}

void setBaseDir(const QString &dir)
{
    QMutexLocker lock(&g_mutex);
    g_base = dir;
}

QString configData() { return baseDir() + QStringLiteral("/configData"); }
QString csvFile() { return baseDir() + QStringLiteral("/csv_file"); }
QString logData() { return baseDir() + QStringLiteral("/LogData"); }
QString trigger() { return baseDir() + QStringLiteral("/TRIGGER"); }

} // namespace VxDataPaths
