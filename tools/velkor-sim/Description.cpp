/*
 * Reads the simulator's semicolon-separated description files into plain structs. Each loader
 * reads the whole file into lines with readLines and splits each line with simSplitLine. It then
 * walks the lines, keeping the current section, which bracketed marker rows set.
 * SimGeneralFile::load keeps the device-code register, the drive names and the version addresses.
 * SimDescription::load takes the drive name and version from the file name before it reads
 * anything, then fills the sizes, keyed lines, parameter rows and message counts. Two
 * SignalSectionReader instances fill the record and PEBB block and signal lists.
 */
#include "Description.h"

#include "Encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

QStringList simSplitLine(QString line)
{
    // The line end is chopped in a loop, so both "\r\n" and "\n" leave nothing behind. Only a
    // quote in the first position goes, so "\"12;ab\"" gives "12" and "ab\"".
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.startsWith(QLatin1Char('"')))
        line.remove(0, 1);
    return line.split(QLatin1Char(';'));
}

// Field cleaning of the identification readers: "," removed, blanks trimmed.
static QString clean(QString field)
{
    // Commas are removed before trimming, so "1,000" becomes "1000" and " 5, " becomes "5".
    field.remove(QLatin1Char(','));
    return field.trimmed();
}

// Appends every line to *lines. utf8 picks the codec, and Windows-1252 is used otherwise. On an
// open failure only *error is written, and the list stays untouched.
static bool readLines(const QString &path, bool utf8, QStringList *lines, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, f.errorString());
        return false;
    }
    QTextStream in(&f);
    in.setCodec(utf8 ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForName("Windows-1252"));
    while (!in.atEnd())
        *lines << in.readLine();
    return true;
}

bool SimGeneralFile::load(const QString &path, QString *error)
{
    QStringList lines;
    // The general file is always read as UTF-8, whatever its name.
    if (!readLines(path, true, &lines, error))
        return false;
    // Holds the current marker. It is empty before the first marker and after a marker ending in
    // "END", and while it is empty no row below is stored.
    QString section;
    for (const QString &line : qAsConst(lines)) {
        QStringList f = simSplitLine(line);
        for (QString &s : f)
            s = clean(s);
        const QString key = f.value(0);
        if (key.startsWith(QLatin1Char('['))) {
            section = key.endsWith(QLatin1String("END")) ? QString() : key;
            continue;
        }
        bool ok = false;
        // Rows whose key is not an integer, such as titles, are skipped inside every section.
        const int k = key.toInt(&ok);
        if (!ok)
            continue;
        // The first nonzero value of row 1 counts; for the two maps, the first row of each code
        // counts.
        if (section == QLatin1String("[DEVICE ADDRESS]") && k == 1 && !deviceCodeRegister)
            deviceCodeRegister = f.value(1).toInt();
        else if (section == QLatin1String("[DEVICE CODE]") && !driveNames.contains(k))
            driveNames.insert(k, f.value(1));
        else if (section == QLatin1String("[VERSION ADDRESS]") && !versionAddress.contains(k))
            versionAddress.insert(k, qMakePair(f.value(1).toInt(), f.value(2).toInt()));
    }
    // A register value of 0 cannot be told from a missing row, so either one fails here.
    if (!deviceCodeRegister) {
        *error = QStringLiteral("%1 has no [DEVICE ADDRESS] row 1").arg(path);
        return false;
    }
    return true;
}

// Empty text gives 0. Text with a "C" anywhere uses its last five characters, XORed with mask, so
// "C40123" gives 40123 ^ mask. Plain digits are taken as they are, without the mask. Text that
// does not parse gives 0, and in the "C" case that 0 is XORed with mask.
int SimDescription::registerNumber(const QString &field, uint16_t mask)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return 0;
    if (t.contains(QLatin1Char('C')))
        return t.right(5).toInt() ^ mask;
    return t.toInt();
}

namespace {
// Other marks a bracketed marker that is not recognised; its rows are ignored until the next
// marker.
enum class Section { None, Sizes, SizeAddress, Params, Trips, Record, Hcb, Pebb, Other };

// Markers match exactly and are case-sensitive.
Section sectionOf(const QString &marker)
{
    if (marker == QLatin1String("[SIZES]")) return Section::Sizes;
    if (marker == QLatin1String("[SIZE ADDRESS]")) return Section::SizeAddress;
    if (marker == QLatin1String("[PARAMETER SETS]")) return Section::Params;
    if (marker == QLatin1String("[TRIP MESSAGES]")) return Section::Trips;
    if (marker == QLatin1String("[RECORD VALUES]")) return Section::Record;
    if (marker == QLatin1String("[HCB MESSAGES]")) return Section::Hcb;
    if (marker == QLatin1String("[RECORD PEBB]")) return Section::Pebb;
    return Section::Other;
}

// Reads the block/signal layout shared by "[RECORD VALUES]" and "[RECORD PEBB]".
struct SignalSectionReader
{
    // Selects the address form used in block headers: PEBB addresses versus description register
    // numbers.
    bool pebb = false;
    uint16_t mask = 0;
    // The first non-comment row of the section carries a single number. It is kept in first, and
    // for the PEBB reader it becomes pebbStride.
    bool firstSeen = false;
    // Set by a "%Block" row, so that the next row is read as a block header.
    bool expectHeader = false;
    int first = 0;
    // The reader does not own these vectors; both must point into the SimDescription before line()
    // is first called.
    QVector<SimBlock> *blocks = nullptr;
    QVector<SimSignal> *signalList = nullptr;
    // True once the current signal's name came from an "*English" row. Any other language row
    // overwrites the name while this is false, so the name ends up as the last "*English" row, or
    // else the last language row.
    bool nameTaken = false;

    void line(const QStringList &f)
    {
        const QString f0 = f.value(0).trimmed();
        // Comment rows are dropped before the first-row check, so they never count as that row.
        if (f0.contains(QLatin1String("//")))
            return;
        if (!firstSeen) {
            firstSeen = true;
            first = f0.toInt();
            return;
        }
        if (f0 == QLatin1String("%Block")) {
            expectHeader = true;
            return;
        }
        if (expectHeader) {
            expectHeader = false;
            SimBlock b;
            QString start = f.value(1).trimmed();
            // A leading "C" is removed, along with any "c", and the rest is parsed unsigned and
            // XORed with the mask, so "C100" gives 100 ^ mask. Record blocks go through
            // registerNumber instead.
            if (pebb) {
                if (start.startsWith(QLatin1Char('C'))) {
                    start.remove(QLatin1Char('C'));
                    start.remove(QLatin1Char('c'));
                }
                b.start = int(start.toUInt() ^ mask);
            } else {
                b.start = SimDescription::registerNumber(start, mask);
            }
            b.count = f.value(2).trimmed().toInt();
            *blocks << b;
            return;
        }
        // A row without "*" starts a new signal and keeps its untrimmed fields; SimSignal::field
        // trims them when read.
        if (!f0.contains(QLatin1Char('*'))) {
            SimSignal s;
            s.fields = f;
            *signalList << s;
            nameTaken = false;
            return;
        }
        // Language rows that come before any signal line are dropped.
        if (signalList->isEmpty())
            return;
        SimSignal &s = signalList->last();
        if (!nameTaken || f0 == QLatin1String("*English")) {
            s.name = f.value(1).trimmed();
            nameTaken = f0 == QLatin1String("*English");
        }
    }
};
} // namespace

bool SimDescription::load(const QString &filePath, uint16_t csvRegisterMask_, uint16_t pebbAddressMask,
                          QString *error)
{
    path = filePath;
    csvRegisterMask = csvRegisterMask_;
    // File name: drive name (three characters), version text, optional "_UTF8".
    QString base = QFileInfo(filePath).fileName();
    if (base.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        base.chop(4);
    if (base.endsWith(QLatin1String("_UTF8"), Qt::CaseInsensitive))
        base.chop(5);
    driveName = base.left(3);
    versionText = base.mid(3);
    if (!SimEncoding::parseVersionText(versionText, &version1, &version2)) {
        *error = QStringLiteral("%1: the file name carries no drive name and version (such as KRVV2.05.csv)")
                     .arg(filePath);
        return false;
    }

    QStringList lines;
    // The codec depends on whether the whole path contains "UTF8" (case-sensitive), not on the
    // chopped file-name suffix.
    if (!readLines(filePath, filePath.contains(QLatin1String("UTF8")), &lines, error))
        return false;

    Section section = Section::None;
    // Each reader lives for the whole file, so a section that appears twice continues the state of
    // its first appearance.
    SignalSectionReader record;
    record.mask = csvRegisterMask_;
    record.blocks = &recordBlocks;
    record.signalList = &recordSignals;
    SignalSectionReader pebb;
    pebb.pebb = true;
    pebb.mask = pebbAddressMask;
    pebb.blocks = &pebbBlocks;
    pebb.signalList = &pebbSignals;

    bool paramTitleSkipped = false;
    // Counts every line, skipped ones included, so parameter rows record their 1-based line in the
    // file.
    int lineNumber = 0;
    for (const QString &raw : qAsConst(lines)) {
        ++lineNumber;
        // Lines without ";" are ignored, so a marker row is seen only when it has one.
        if (!raw.contains(QLatin1Char(';')))
            continue;
        const QStringList f = simSplitLine(raw);
        const QString f0 = f.value(0).trimmed();

        // Section markers; other bracketed texts (such as a column-title
        // line "[Language]") are rows.
        if (f0.startsWith(QLatin1Char('[')) && f0.endsWith(QLatin1String("]END"))) {
            section = Section::None;
            continue;
        }
        // Outside any section an unknown bracketed text opens Section::Other, whose rows are
        // ignored. Inside a section it stays an ordinary row.
        if (f0.startsWith(QLatin1Char('[')) && f0.endsWith(QLatin1Char(']'))
            && (sectionOf(f0) != Section::Other || section == Section::None)) {
            section = sectionOf(f0);
            paramTitleSkipped = false;
            continue;
        }

        // Keyed lines are found anywhere in the file.
        const QString key = clean(f0);
        static const QStringList keys = {
            QStringLiteral("REF_ADDRESS_MAXVALUE"), QStringLiteral("PANEL_REF_SOURCE_ADDRESS"),
            QStringLiteral("PANEL_RUN_SOURCE_ADDRESS"), QStringLiteral("PANEL_TYPE"),
            QStringLiteral("FWD_ADDRESS_DATA"), QStringLiteral("REV_ADDRESS_DATA"),
            QStringLiteral("STP_ADDRESS_DATA")};
        if (keys.contains(key)) {
            QStringList cleaned;
            for (const QString &s : f)
                cleaned << clean(s);
            // Register lines: the first counts; direction lines: the last.
            if (!keyedLines.contains(key) || key.endsWith(QLatin1String("_DATA")))
                keyedLines.insert(key, cleaned);
            continue;
        }

        switch (section) {
        case Section::SizeAddress:
            if (clean(f0) == QLatin1String("1") && !sizeRegister)
                sizeRegister = clean(f.value(1)).toInt();
            break;
        case Section::Sizes: {
            bool ok = false;
            const uint code = clean(f0).toUInt(&ok);
            // The code must parse unsigned, fit 16 bits and come with at least a text field. inom
            // and pnom are only trimmed, so their commas stay; missing fields become empty
            // strings.
            if (ok && code <= 0xFFFF && f.size() >= 2) {
                SimSizeRow r;
                r.code = uint16_t(code);
                r.text = clean(f.value(1));
                r.inom = f.value(2).trimmed();
                r.pnom = f.value(3).trimmed();
                sizes << r;
            }
            break;
        }
        case Section::Params:
            if (f0.startsWith(QLatin1Char('/')))
                break;
            // A language row attaches to the latest parameter row. The first one stays, unless a
            // later "*English" row replaces it.
            if (f0.startsWith(QLatin1Char('*'))) {
                if (!params.isEmpty() && (params.last().language.isEmpty() || f0 == QLatin1String("*English")))
                    params.last().language = f;
                break;
            }
            if (!paramTitleSkipped) {   // the column-title line
                paramTitleSkipped = true;
                break;
            }
            if (!params.isEmpty() && params.last().language.isEmpty())
                params.removeLast();   // a generic line without language line makes no item
            // Rows with fewer than 26 fields are not added. A language row that follows such a row
            // then reaches the previous item only when it is "*English".
            if (f.size() >= 26) {
                SimParamRow row;
                row.fields = f;
                row.lineNumber = lineNumber;
                params << row;
            }
            break;
        case Section::Trips:
            if (f0.startsWith(QLatin1Char('*')))
                tripMessageCount = qMax(tripMessageCount, f.size() - 2);
            break;
        case Section::Hcb:
            if (f0.startsWith(QLatin1Char('*')))
                hcbMessageCount = qMax(hcbMessageCount, f.size() - 2);
            break;
        case Section::Record:
            record.line(f);
            break;
        case Section::Pebb:
            pebb.line(f);
            break;
        case Section::None:
        case Section::Other:
            break;
        }
    }
    // Applies the rule from the loop to the final row, which has no later generic line to trigger
    // it.
    if (!params.isEmpty() && params.last().language.isEmpty())
        params.removeLast();
    // pebbStride is 0 when there is no PEBB section. Missing sections leave their defaults, and
    // the load still succeeds.
    pebbStride = pebb.first;
    return true;
}
