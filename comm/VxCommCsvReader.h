#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QTextCodec;

// Stateless reader of "general.csv" and of the identification and control
// lines of a drive description file. Every call opens, reads and closes its
// file; nothing is cached, so it may be used from any thread.
class VxCommCsvReader
{
public:
    // Sections of "general.csv".
    enum GeneralSection {
        DeviceAddressSection = 1,   // [DEVICE ADDRESS]: key 1 -> device-code register
        DeviceCodeSection = 2,      // [DEVICE CODE]: device code -> drive name
        VersionAddressSection = 3,  // [VERSION ADDRESS]: device code -> register, count
        PsetIncrementSection = 4,   // [PSET INCREMENT ADDRESS]
        CompanySection = 5          // [COMPANY]
    };

    // --- general.csv ---------------------------------------------------------

    // Native path of configData/general.csv.
    static QString VxCommGeneralCsvPath();

    // Cleaned field fieldIndex of the first row keyed key in the given
    // section of the file at path, or "Error". A missing file is reported to
    // the engineer (from any thread) and gives "Error".
    QString VxCommReadGeneralSection(int section, const QString &path, int key, int fieldIndex) const;

    // Removes every "," from each field and trims a field that holds a blank.
    static void VxCommCleanFields(QStringList &fields);

    // Version text from the two version registers, e.g. "V2.05" or "A1.03-01.02".
    QString VxCommBuildVersionText(quint16 deviceCode, quint16 first, quint16 second) const;

    // Search key: drive name of deviceCode from general.csv and the version text.
    QString VxCommReadGeneralFile(quint16 deviceCode, quint16 first, quint16 second) const;

    // --- description files ---------------------------------------------------

    // Codec of a description file: UTF-8 when the path contains "UTF8",
    // Windows-1252 otherwise.
    static QTextCodec *VxCommDescriptionCodec(const QString &path);

    // Native path of the file in csv_file whose name equals baseName + ".csv"
    // without regard to case; empty when there is none.
    static QString VxCommLookupCsv(const QString &baseName);

    // Path of the description file for a search key, falling back to other
    // version letters and lower minor versions; "No" when there is none.
    QString VxCommFindCsvFile(const QString &key) const;

    // The names VxCommFindCsvFile tries for key, in order, handed to tryName
    // until it returns true. Returns false when every candidate was refused.
    static bool VxCommSearchCandidates(const QString &key,
                                       const std::function<bool(const QString &)> &tryName);

    // First "/"-separated part of path that contains ".csv", or "NO_SUCHFILE".
    QString VxCommPickCsvFile(const QString &path) const;

    // --- [SIZE ADDRESS] and [SIZES] of a description file ------------------

    // Field 1 or 2 of the [SIZE ADDRESS] row keyed key, or "Error".
    QString VxCommReadSizeAddress(const QString &path, int fieldIndex, int key) const;
    // Size text, INOM and PNOM of the [SIZES] row of sizeCode; empty when missing.
    QString VxCommReadSizeText(const QString &path, quint16 sizeCode) const;
    QString VxCommReadSizeInom(const QString &path, quint16 sizeCode) const;
    QString VxCommReadSizePnom(const QString &path, quint16 sizeCode) const;

    // --- keyed control lines of a description file --------------------------

    // 1 with the texts set from the first line of the key, -1 when the file
    // cannot be opened or holds no such line (texts untouched).
    int VxCommReadRefMaxValueAddress(const QString &path, QString &reg, QString &maxValue) const;
    int VxCommReadPanelRunSourceAddress(const QString &path, QString &reg) const;
    int VxCommReadPanelRefSourceAddress(const QString &path, QString &reg) const;
    // Entries 0, 1, 2 (forward, reverse, stop) of both lists get the coil
    // number and coil pattern of the last line of each key; the lists are
    // extended to three entries when shorter. 1 after reading the file, -1
    // when it cannot be opened.
    int VxCommReadDirectionAddresses(const QString &path, QStringList &coils, QStringList &patterns) const;

private:
    QString readSizesField(const QString &path, quint16 sizeCode, int fieldIndex) const;
    int readKeyedLine(const QString &path, const QString &key, QStringList &fields) const;
    // Field 1 of the key's first line into reg, as the keyed readers above.
    int readKeyedRegister(const QString &path, const QString &key, QString &reg) const;
};
