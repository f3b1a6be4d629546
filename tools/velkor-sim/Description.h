#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// What the simulator takes from "general.csv".
struct SimGeneralFile
{
    bool load(const QString &path, QString *error);

    int deviceCodeRegister = 0;                 // "[DEVICE ADDRESS]" key 1
    QMap<int, QString> driveNames;              // "[DEVICE CODE]": code -> drive name
    QMap<int, QPair<int, int>> versionAddress;  // "[VERSION ADDRESS]": code -> (register, count)
};

struct SimSizeRow
{
    uint16_t code = 0;
    QString text, inom, pnom;
};

// One parameter or menu row of "[PARAMETER SETS]": its generic line and the
// language line that names its choice texts (English when present).
struct SimParamRow
{
    QStringList fields;
    QStringList language;
    int lineNumber = 0;

    QString field(int i) const { return i < fields.size() ? fields.at(i) : QString(); }
};

struct SimBlock
{
    int start = 0;   // register number
    int count = 0;   // words
};

// One recordable signal: its signal line and its English display text.
struct SimSignal
{
    QStringList fields;
    QString name;

    QString field(int i) const { return i < fields.size() ? fields.at(i).trimmed() : QString(); }
};

struct SimDescription
{
    bool load(const QString &path, uint16_t csvRegisterMask, uint16_t pebbAddressMask, QString *error);

    // Register number of a description-file address (decimal, or "C" + digits).
    static int registerNumber(const QString &field, uint16_t mask);

    int paramRegister(const SimParamRow &row) const { return registerNumber(row.field(0), csvRegisterMask); }

    QString path;
    uint16_t csvRegisterMask = 0;
    QString driveName;      // from the file name, e.g. "KRV"
    QString versionText;    // from the file name, e.g. "V2.05"
    uint16_t version1 = 0, version2 = 0;

    int sizeRegister = 0;
    QVector<SimSizeRow> sizes;
    QMap<QString, QStringList> keyedLines;   // control-panel and reference lines by key

    QVector<SimParamRow> params;
    int tripMessageCount = 0;   // texts per "[TRIP MESSAGES]" row
    int hcbMessageCount = 0;

    QVector<SimBlock> recordBlocks;
    QVector<SimSignal> recordSignals;

    int pebbStride = 0;
    QVector<SimBlock> pebbBlocks;
    QVector<SimSignal> pebbSignals;
};

// Splits one line of a data file: one leading double quote dropped, line end
// removed, split at ";" with empty fields kept.
QStringList simSplitLine(QString line);
