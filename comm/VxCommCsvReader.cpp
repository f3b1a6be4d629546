/*
 * Reads the drive description CSV files. Their rows are semicolon-separated and either sit in a
 * section, opened by a bracketed marker and closed by that marker followed by END, or are keyed by
 * their first field anywhere in the file. scanLines splits and cleans each line and hands it to a
 * visitor that can stop the scan; scanSection narrows this to one section, and each lookup is a
 * visitor over one of them. The general file turns a device code and version words into a key.
 * VxCommSearchCandidates expands that key into a falling series of file names, which
 * VxCommFindCsvFile checks against one listing of the csv folder.
 */
#include "VxCommCsvReader.h"

#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextCodec>
#include <QTextStream>

namespace {

const QString kError = QStringLiteral("Error");
// The top two bits of a version word index these letters (0 is V, 3 is A). The file search also
// tries the letters that come after the key's own.
const QString kVersionLetters = QStringLiteral("VPBA");

// The field list never offers index 0, the key column.
struct GeneralSectionInfo {
    const char *marker;
    int fields[3];   // field indexes a row offers; 0 ends the list
};

const GeneralSectionInfo kGeneralSections[] = {
    {"[DEVICE ADDRESS]", {1, 0, 0}},
    {"[DEVICE CODE]", {1, 2, 3}},
    {"[VERSION ADDRESS]", {1, 2, 0}},
    {"[PSET INCREMENT ADDRESS]", {1, 2, 3}},
    {"[COMPANY]", {1, 2, 3}},
};

bool offersField(const GeneralSectionInfo &info, int fieldIndex)
{
    for (int f : info.fields) {
        if (f != 0 && f == fieldIndex)
            return true;
    }
    return false;
}

using FieldCleaner = std::function<void(QStringList &)>;
using RowVisitor = std::function<bool(const QStringList &)>;   // true stops the scan

void cleanAll(QStringList &fields)
{
    VxCommCsvReader::VxCommCleanFields(fields);
}

// Calls visit with the cleaned fields of every line of the file until it
// returns true. False when the file cannot be opened.
bool scanLines(const QString &path, QTextCodec *codec, const FieldCleaner &clean, const RowVisitor &visit)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec(codec);
    while (!in.atEnd()) {
        // KeepEmptyParts keeps column positions for empty cells, and split always yields at least
        // one element, so visitors can call first() even on a blank line.
        QStringList fields = in.readLine().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        clean(fields);
        if (visit(fields))
            break;
    }
    file.close();
    return true;
}

// Visits the rows after the opening marker; the section's own end marker or
// the end of the file ends the scan. Markers of other sections are rows
// like any other.
bool scanSection(const QString &path, QTextCodec *codec, const QString &marker,
                 const FieldCleaner &clean, const RowVisitor &visitRow)
{
    const QString endMarker = marker + QStringLiteral("END");
    bool inSection = false;
    return scanLines(path, codec, clean, [&](const QStringList &fields) {
        const QString &first = fields.first();
        // The end marker is checked first, so an end marker met before its section opens also ends
        // the scan with nothing visited. The opening marker row itself never reaches visitRow.
        if (first == endMarker)
            return true;
        if (first == marker) {
            inSection = true;
            return false;
        }
        return inSection && visitRow(fields);
    });
}

QString twoDigits(uint n)
{
    // Pads to at least two digits: 5 gives "05", 123 stays "123".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Minor numbers of a key that the version registers can express.
bool parseMinor(const QString &text, uint &value)
{
    bool ok = false;
    value = text.toUInt(&ok);
    // For the minor, a failure ends the file search. For the second minor, a failure makes the
    // search lower the minor instead.
    return ok && value <= 255;
}

} // namespace

// --- general.csv ------------------------------------------------------------

QString VxCommCsvReader::VxCommGeneralCsvPath()
{
    return QDir::toNativeSeparators(VxDataPaths::configData() + QStringLiteral("/general.csv"));
}

void VxCommCsvReader::VxCommCleanFields(QStringList &fields)
{
    for (QString &field : fields) {
        // " 12," becomes "12". A field is trimmed only when it still contains a space, so one
        // padded only with tabs keeps them.
        field.remove(QLatin1Char(','));
        if (field.contains(QLatin1Char(' ')))
            field = field.trimmed();
    }
}

QString VxCommCsvReader::VxCommReadGeneralSection(int section, const QString &path, int key, int fieldIndex) const
{
    // An unknown section still scans for the first entry's marker but matches no row, so it
    // returns "Error". A row matches only when its first field is the decimal key and the
    // requested field is both offered and present.
    const bool known = section >= DeviceAddressSection && section <= CompanySection;
    const GeneralSectionInfo &info = kGeneralSections[known ? section - 1 : 0];
    const QString keyText = QString::number(key);
    QString result = kError;
    const bool opened = scanSection(path, QTextCodec::codecForName("UTF-8"), QLatin1String(info.marker), cleanAll,
                                    [&](const QStringList &fields) {
        if (!known || fields.first() != keyText || !offersField(info, fieldIndex) || fieldIndex >= fields.size())
            return false;
        result = fields.at(fieldIndex);
        return true;
    });
    // Only a file that cannot be opened raises the critical prompt; a missing row returns "Error"
    // without one.
    if (!opened) {
        VxPrompt::post(QMessageBox::Critical, QCoreApplication::translate("VxCommCsvReader", "Error"),
                       QCoreApplication::translate("VxCommCsvReader", "General CSV File Not Found"));
        return kError;
    }
    return result;
}

QString VxCommCsvReader::VxCommBuildVersionText(quint16 deviceCode, quint16 first, quint16 second) const
{
    Q_UNUSED(deviceCode)
    const QChar letter = kVersionLetters.at(first >> 14);
    // First = 0x4105 gives letter index 1 ("P"), major 0x41 & 0x3F = 1 and minor 5, so "P1.05".
    // Second = 0x0203 appends "-02.03", and a second word of 0 adds nothing.
    const uint major = (first >> 8) & 0x3F;
    const uint minor = first & 0xFF;
    QString text = letter + QString::number(major) + QLatin1Char('.') + twoDigits(minor);
    qDebug() << "Version" << letter << major;
    qDebug() << "Minor" << minor;
    if (second != 0)
        text += QLatin1Char('-') + twoDigits(second >> 8) + QLatin1Char('.') + twoDigits(second & 0xFF);
    qDebug() << "astring" << text;
    return text;
}

QString VxCommCsvReader::VxCommReadGeneralFile(quint16 deviceCode, quint16 first, quint16 second) const
{
    const QString name = VxCommReadGeneralSection(DeviceCodeSection, VxCommGeneralCsvPath(), deviceCode, 1);
    // For example, "ABC" and "P1.05" give "ABCP1.05". The file search needs the version letter at
    // index 3, so it only finds files for three-character names; a failed name lookup puts "Error"
    // in front, and that key is rejected.
    const QString key = name + VxCommBuildVersionText(deviceCode, first, second);
    qDebug() << "Drive_name" << key;
    return key;
}

// --- description-file search -------------------------------------------------

QTextCodec *VxCommCsvReader::VxCommDescriptionCodec(const QString &path)
{
    if (path.contains(QLatin1String("UTF8")))
        return QTextCodec::codecForName("UTF-8");
    return QTextCodec::codecForName("Windows-1252");
}

namespace {

// Regular files of csv_file (directly or through a link) by case-folded
// name; the first in listing order wins.
QHash<QString, QString> listCsvFolder()
{
    QHash<QString, QString> byName;
    const QDir dir(VxDataPaths::csvFile());
    // QDir::Files also lists links to files, and isFile() follows them. Name order decides which
    // of several names that differ only in case is kept.
    const QFileInfoList entries = dir.entryInfoList(QStringList{QStringLiteral("*.*")}, QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!entry.isFile())
            continue;
        const QString folded = entry.fileName().toCaseFolded();
        if (!byName.contains(folded))
            byName.insert(folded, QDir::toNativeSeparators(entry.absoluteFilePath()));
    }
    return byName;
}

} // namespace

QString VxCommCsvReader::VxCommLookupCsv(const QString &baseName)
{
    return listCsvFolder().value((baseName + QStringLiteral(".csv")).toCaseFolded());
}

bool VxCommCsvReader::VxCommSearchCandidates(const QString &key,
                                             const std::function<bool(const QString &)> &tryName)
{
    if (key.size() < 4 || !kVersionLetters.contains(key.at(3)))
        return false;

    // Name part (drive name and version letter), major.minor, optional -major.minor.
    QString name, major, minor, secondMajor, secondMinor, digits;
    bool hasSecond = false;
    // Digits collect until a dot stores them as the major, or as the second major after the dash.
    // The first dash stores the minor, and other characters join the name. "ABCP1.05-02.03" gives
    // name "ABCP", major "1", minor "05", then "02" and "03".
    for (const QChar c : key) {
        if (isDecimalDigit(c)) {
            digits += c;
        } else if (c == QLatin1Char('.')) {
            (hasSecond ? secondMajor : major) = digits;
            digits.clear();
        } else if (c == QLatin1Char('-') && !hasSecond) {
            minor = digits;
            digits.clear();
            hasSecond = true;
        } else if (c != QLatin1Char('-')) {
            name += c;
        }
    }
    (hasSecond ? secondMinor : minor) = digits;
    const QString keySecondMinor = secondMinor;

    const QString utf8 = QStringLiteral("_UTF8");
    QString candidate = key;
    for (bool firstPass = true;; firstPass = false) {
        // For "ABCP1.05" the first pass tries P_UTF8, P, B_UTF8, A_UTF8 and then V_UTF8. Later
        // passes already carry V, so they try V_UTF8, V, and then P, B and A with _UTF8.
        if (tryName(candidate + utf8) || tryName(candidate))
            return true;
        for (int l = kVersionLetters.indexOf(candidate.at(3)) + 1; l > 0 && l < kVersionLetters.size(); ++l) {
            QString other = candidate;
            other[3] = kVersionLetters.at(l);
            if (tryName(other + utf8))
                return true;
        }
        if (firstPass) {
            QString v = candidate;
            v[3] = QLatin1Char('V');
            if (tryName(v + utf8))
                return true;
        }

        // Next lower version; the major numbers stay.
        uint m = 0, sm = 0;
        // The second minor counts down first. At 0, the minor drops by one and the second minor
        // returns to the key's value, so 1.05-02.00 is followed by 1.04-02.03. The search ends
        // once the minor reaches 0 and nothing is left to lower, and the majors never change.
        const bool minorOk = parseMinor(minor, m);
        if (hasSecond && parseMinor(secondMinor, sm) && sm > 0) {
            secondMinor = twoDigits(sm - 1);
        } else {
            if (!minorOk || m == 0)
                return false;
            minor = twoDigits(m - 1);
            secondMinor = keySecondMinor;
        }
        candidate = name + major + QLatin1Char('.') + minor;
        if (hasSecond)
            candidate += QLatin1Char('-') + secondMajor + QLatin1Char('.') + secondMinor;
        if (candidate.size() < 4)
            return false;
        candidate[3] = QLatin1Char('V');
    }
}

QString VxCommCsvReader::VxCommFindCsvFile(const QString &key) const
{
    if (key.size() < 4 || !kVersionLetters.contains(key.at(3)))
        return QStringLiteral("No");
    const QHash<QString, QString> folder = listCsvFolder();
    QString found;
    const bool ok = VxCommSearchCandidates(key, [&](const QString &name) {
        // A candidate counts only when it appears in the listing made before the search (compared
        // without case) and the file also opens for reading.
        const QString path = folder.value((name + QStringLiteral(".csv")).toCaseFolded());
        qDebug() << "FileNameTry" << path;
        if (path.isEmpty())
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        file.close();
        qDebug() << "Inside if";
        qDebug() << "CSV File Found versioncopy : " + name;
        found = path;
        return true;
    });
    return ok ? found : QStringLiteral("No");
}

QString VxCommCsvReader::VxCommPickCsvFile(const QString &path) const
{
    // "/data/csv_file/ABCP1.05.csv" gives "ABCP1.05.csv"; only '/' splits the path.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.contains(QLatin1String(".csv")))
            return part;
    }
    return QStringLiteral("NO_SUCHFILE");
}

// --- [SIZE ADDRESS] and [SIZES] ---------------------------------------------

QString VxCommCsvReader::VxCommReadSizeAddress(const QString &path, int fieldIndex, int key) const
{
    const QString keyText = QString::number(key);
    QString result = kError;
    scanSection(path, VxCommDescriptionCodec(path), QStringLiteral("[SIZE ADDRESS]"), cleanAll,
                [&](const QStringList &fields) {
        // Only fields 1 and 2 can be asked for. A missing file and a missing row both leave
        // "Error".
        if (fields.first() != keyText || (fieldIndex != 1 && fieldIndex != 2) || fieldIndex >= fields.size())
            return false;
        result = fields.at(fieldIndex);
        return true;
    });
    return result;
}

QString VxCommCsvReader::readSizesField(const QString &path, quint16 sizeCode, int fieldIndex) const
{
    // The INOM reader keeps a decimal comma of field 2 on rows of four or more fields.
    const FieldCleaner clean = [fieldIndex](QStringList &fields) {
        // The row "3;ABC;12,5;7" keeps field 2 as "12,5", untrimmed, while its other fields are
        // cleaned as usual.
        if (fieldIndex == 2 && fields.size() >= 4 && fields.at(2).contains(QLatin1Char(','))) {
            const QString inom = fields.at(2);
            VxCommCleanFields(fields);
            fields[2] = inom;
        } else {
            VxCommCleanFields(fields);
        }
    };
    const QString keyText = QString::number(sizeCode);
    QString result;
    scanSection(path, VxCommDescriptionCodec(path), QStringLiteral("[SIZES]"), clean,
                [&](const QStringList &fields) {
        // The first row with the size code ends the scan even when it is too short for the field,
        // which leaves the result empty.
        if (fields.first() != keyText)
            return false;
        if (fieldIndex < fields.size())
            result = fields.at(fieldIndex);
        return true;
    });
    return result;
}

QString VxCommCsvReader::VxCommReadSizeText(const QString &path, quint16 sizeCode) const
{
    return readSizesField(path, sizeCode, 1);
}

QString VxCommCsvReader::VxCommReadSizeInom(const QString &path, quint16 sizeCode) const
{
    return readSizesField(path, sizeCode, 2);
}

QString VxCommCsvReader::VxCommReadSizePnom(const QString &path, quint16 sizeCode) const
{
    return readSizesField(path, sizeCode, 3);
}

// --- keyed control lines -----------------------------------------------------

int VxCommCsvReader::readKeyedLine(const QString &path, const QString &key, QStringList &fields) const
{
    bool found = false;
    // Searches the whole file, not a section, and the first row whose first field equals the key
    // wins.
    const bool opened = scanLines(path, VxCommDescriptionCodec(path), cleanAll, [&](const QStringList &line) {
        if (line.first() != key)
            return false;
        fields = line;
        found = true;
        return true;
    });
    if (!opened || !found)
        return -1;
    // Padding to three fields keeps the callers' at(1) and at(2) in range for short rows.
    while (fields.size() < 3)
        fields.append(QString());
    return 1;
}

int VxCommCsvReader::VxCommReadRefMaxValueAddress(const QString &path, QString &reg, QString &maxValue) const
{
    QStringList fields;
    if (readKeyedLine(path, QStringLiteral("REF_ADDRESS_MAXVALUE"), fields) < 1)
        return -1;
    reg = fields.at(1);
    maxValue = fields.at(2);
    return 1;
}

int VxCommCsvReader::readKeyedRegister(const QString &path, const QString &key, QString &reg) const
{
    QStringList fields;
    if (readKeyedLine(path, key, fields) < 1)
        return -1;
    reg = fields.at(1);
    return 1;
}

int VxCommCsvReader::VxCommReadPanelRunSourceAddress(const QString &path, QString &reg) const
{
    return readKeyedRegister(path, QStringLiteral("PANEL_RUN_SOURCE_ADDRESS"), reg);
}

int VxCommCsvReader::VxCommReadPanelRefSourceAddress(const QString &path, QString &reg) const
{
    return readKeyedRegister(path, QStringLiteral("PANEL_REF_SOURCE_ADDRESS"), reg);
}

int VxCommCsvReader::VxCommReadDirectionAddresses(const QString &path, QStringList &coils,
                                                  QStringList &patterns) const
{
    static const QString keys[3] = {QStringLiteral("FWD_ADDRESS_DATA"), QStringLiteral("REV_ADDRESS_DATA"),
                                    QStringLiteral("STP_ADDRESS_DATA")};
    while (coils.size() < 3)
        coils.append(QString());
    while (patterns.size() < 3)
        patterns.append(QString());
    // The visitor never stops the scan, so each key's last row in the file wins. The result is 1
    // whenever the file opens, even if no key is found.
    const bool opened = scanLines(path, VxCommDescriptionCodec(path), cleanAll, [&](const QStringList &line) {
        for (int i = 0; i < 3; ++i) {
            if (line.first() == keys[i]) {
                coils[i] = line.value(1);
                patterns[i] = line.value(2);
            }
        }
        return false;
    });
    return opened ? 1 : -1;
}
