/*
 * Saves a settings record as ";"-separated text lines in settings.set in the configuration data
 * folder and reads it back. writeLines writes each section in a fixed order as a marker line,
 * header fields and value lines, with free text passed through FreeTextValidator::strip so no
 * value can split a line or shift a field. readSettingsFile walks the lines once and picks the
 * section from the marker in the first field; LineReader lets a section reader put one line back,
 * so a section cut short leaves the next marker to the main loop. Values overwrite the record only
 * where the file has a non-empty field, so anything missing keeps the caller's value, and
 * favourites, units and last-config entries are taken only when their end marker is found.
 */
#include "SettingsFile.h"

#include "FreeText.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

const char *const kLanguage = "[Language]";
const char *const kAutoConfig = "[AUTO CONFIG START]";
const char *const kRs232PortsStart = "[AUTO CONFIG RS232-PORTS START]";
const char *const kRs232PortsEnd = "[AUTO CONFIG RS232-PORTS END]";
const char *const kRs485PortsStart = "[AUTO CONFIG RS485-PORTS START]";
const char *const kRs485PortsEnd = "[AUTO CONFIG RS485-PORTS END]";
const char *const kCommunication = "[COMMUNICATION SETTINGS START]";
const char *const kPreferences = "[PREFERENCES SETTINGS START]";
const char *const kOscilloscope = "[OSCILLOSCOPE SETTINGS START]";
const char *const kCustomer = "[CUSTOMER INFORMATION START]";
const char *const kOscParamsStart = "[OSCILLOSCOPE PARAMS START]";
const char *const kOscParamsEnd = "[OSCILLOSCOPE PARAMS END]";
const char *const kUnitStart = "[UNIT INFORMATION START]";
const char *const kUnitEnd = "[UNIT INFORMATION END]";
const char *const kLastConfigStart = "[LAST CONFIG START]";
const char *const kLastConfigEnd = "[LAST CONFIG END]";
// Favourite sets 0 to 3 are written as the letters A to D; favouritesStart and favouritesEnd
// accept only these four indexes.
const char kSetLetters[] = {'A', 'B', 'C', 'D'};

QString favouritesStart(int set) { return QStringLiteral("[FAVOURITES SET%1 START]").arg(QLatin1Char(kSetLetters[set])); }
QString favouritesEnd(int set) { return QStringLiteral("[FAVOURITES SET%1 END]").arg(QLatin1Char(kSetLetters[set])); }

// The twelve customer header names, in the order of the value fields; the reader reads only the
// value line that follows them.
const QStringList &customerHeaders()
{
    static const QStringList headers = {
        QStringLiteral("Company Name"), QStringLiteral("Street1"), QStringLiteral("Street2"),
        QStringLiteral("Location"), QStringLiteral("City"), QStringLiteral("Country"),
        QStringLiteral("Telephone"), QStringLiteral("Company Contact"), QStringLiteral("Project Name"),
        QStringLiteral("Application Name"), QStringLiteral("Authendicated By"), QStringLiteral("Serial No")};
    return headers;
}

// Every marker a line can start a section with or end it by.
const QStringList &allMarkers()
{
    // Built once: sixteen fixed markers plus a start and an end for each of the four favourite
    // sets, 24 in all.
    static const QStringList markers = [] {
        QStringList m = {kLanguage, kAutoConfig, kRs232PortsStart, kRs232PortsEnd, kRs485PortsStart,
                         kRs485PortsEnd, kCommunication, kPreferences, kOscilloscope, kCustomer,
                         kOscParamsStart, kOscParamsEnd, kUnitStart, kUnitEnd, kLastConfigStart,
                         kLastConfigEnd};
        for (int set = 0; set < 4; ++set)
            m << favouritesStart(set) << favouritesEnd(set);
        return m;
    }();
    return markers;
}

// A line that starts or ends a section as the writer writes it: the marker
// alone in the first field, or one of the two markers that run straight into
// their first header field. Free text that merely contains a marker is data.
bool isMarker(const QString &field0)
{
    // These two lines hold the marker and the first header name in one field, as in "[OSCILLOSCOPE
    // SETTINGS START]BgGraound", so they match by prefix; every other marker must match the field
    // exactly.
    if (field0.startsWith(QLatin1String(kOscilloscope)) || field0.startsWith(QLatin1String(kCustomer)))
        return true;
    return allMarkers().contains(field0);
}

// ---- writing ---------------------------------------------------------------

class LineWriter
{
public:
    explicit LineWriter(QTextStream &out) : m_out(out) {}

    // Each field followed by ";".
    void fields(const QStringList &values)
    {
        // For example, {"1","0"} gives "1;0;". The trailing ";" makes split return one extra empty
        // field, which the take functions treat as absent.
        QString line;
        for (const QString &v : values) {
            line += v;
            line += QLatin1Char(';');
        }
        raw(line);
    }
    // Writes the line as given, with no separator added.
    void raw(const QString &line) { m_out << line << '\n'; }

private:
    QTextStream &m_out;
};

// Every free-text value loses its ";" characters and line breaks before it is written, so it stays
// one field on one line.
QString text(const QString &value) { return FreeTextValidator::strip(value); }
QString num(quint32 v) { return QString::number(v); }
QString num(qint32 v) { return QString::number(v); }
QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

void writeLines(QTextStream &out, const SettingsRecord &r)
{
    LineWriter w(out);
    const AutoConfigRecord &a = r.scannedUnitsInfo;

    // Written raw, so the line reads "[Language];" followed by the number, with no trailing ";".
    w.raw(QString::fromLatin1(kLanguage) + QLatin1Char(';') + num(r.language));
    // The auto-config header is followed by exactly three value lines (RS232, RS485, IP range),
    // which is the count the reader takes.
    w.fields({kAutoConfig, QStringLiteral("Baudrate"), QStringLiteral("Parity"), QStringLiteral("noOfUnits")});
    w.fields({num(a.rs232Baud), num(a.rs232Parity), text(a.rs232Units)});
    w.fields({num(a.rs485Baud), num(a.rs485Parity), text(a.rs485Units)});
    w.fields({text(a.startIp), text(a.endIp)});

    w.fields({kRs232PortsStart, QStringLiteral("RS232 Selected Ports")});
    // An empty port string writes no line, so the end marker follows the start marker directly.
    if (!text(a.rs232ports).isEmpty())
        w.raw(text(a.rs232ports));
    w.fields({kRs232PortsEnd});
    w.fields({kRs485PortsStart, QStringLiteral("RS485 Selected Ports")});
    if (!text(a.rs485ports).isEmpty())
        w.raw(text(a.rs485ports));
    w.fields({kRs485PortsEnd});

    w.fields({kCommunication, QStringLiteral("ContinueDespiteCOMFault"), QStringLiteral("Delay between Msgs"),
              QStringLiteral("isRetriesChecked"), QStringLiteral("NumOfRetries")});
    w.fields({flag(r.continueDespiteComFault), num(r.delayBetweenMsgs), flag(r.isRetriesChecked),
              num(r.numOfRetries)});

    w.fields({kPreferences, QStringLiteral("AutoImportActive"), QStringLiteral("ImportActive"),
              QStringLiteral("AutoScanActive"), QStringLiteral("AutoSave"), QStringLiteral("ExportOnlyChanged")});
    w.fields({flag(r.autoImportActive), flag(r.importActive), flag(r.autoScanActive), flag(r.autoSave),
              flag(r.exportOnlyChanged)});

    // These two markers run straight into their first header field.
    w.fields({QString::fromLatin1(kOscilloscope) + QStringLiteral("BgGraound"), QStringLiteral("LineWidth"),
              QStringLiteral("Grid"), QStringLiteral("GraphView"), QStringLiteral("SamplingTime"),
              QStringLiteral("Timeunit")});
    w.fields({num(r.bgGround), num(r.lineWidth), flag(r.grid), num(r.graphView), num(r.samplingTime),
              num(r.timeUnit)});

    // The customer marker is joined to the first header name, which is what the prefix test in
    // isMarker expects.
    QStringList headers = customerHeaders();
    headers.first().prepend(QString::fromLatin1(kCustomer));
    w.fields(headers);
    QStringList customer;
    // The values follow toList order, which has to match customerHeaders and the field pointers
    // the reader fills.
    for (const QString &v : r.customerInfo.toList())
        customer << text(v);
    w.fields(customer);

    // At most four sets are written, each under its own letter, however many groups the record
    // holds.
    for (int set = 0; set < 4 && set < r.favourites.size(); ++set) {
        const FavouriteGroup &g = r.favourites.at(set);
        w.fields({favouritesStart(set), text(g.name)});
        // Favourite limits are written as text; the unit parameters below write the numeric
        // limits, maxValue before minValue.
        for (const FavouriteParam &p : g.params)
            w.fields({text(p.name), flag(p.autoScale), text(p.maxText), text(p.minText), text(p.unit),
                      flag(p.selected)});
        w.fields({favouritesEnd(set)});
    }

    w.fields({kOscParamsStart});
    for (const OscUnitEntry &u : r.oscUnits) {
        // Each unit line holds the unit number and two info texts; the reader drops a unit whose
        // first info text is empty.
        w.fields({kUnitStart, num(u.unitNumber), text(u.unitInfo1), text(u.unitInfo7)});
        for (const FavouriteParam &p : u.params)
            w.fields({text(p.name), flag(p.autoScale), num(p.maxValue), num(p.minValue), text(p.unit),
                      flag(p.selected)});
        w.fields({kUnitEnd});
    }
    w.fields({kOscParamsEnd});

    w.fields({kLastConfigStart});
    // Every entry is written with both fields, so the reader's reuse of the previous entry matters
    // only for fields written empty.
    for (const LastConfigEntry &e : r.lastConfig)
        w.fields({text(e.key), text(e.value)});
    w.fields({kLastConfigEnd});
}

void reportWriteFailure(const QString &path, const QString &reason)
{
    // Shown with no parent window; the path uses native separators.
    VxPrompt::instance().message(
        nullptr, QMessageBox::Warning, QCoreApplication::translate("SettingsRecord", "Warning"),
        QCoreApplication::translate("SettingsRecord", "The settings could not be saved to \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), reason));
}

// ---- reading ---------------------------------------------------------------

// Reads lines and lets one be put back, so that a section cut short does not
// swallow the marker of the next one.
class LineReader
{
public:
    explicit LineReader(QTextStream &in) : m_in(in) {}

    // A line that was put back counts as unread, so atEnd stays false until it is taken.
    bool atEnd() const { return !m_hasPending && m_in.atEnd(); }
    QString next()
    {
        if (m_hasPending) {
            m_hasPending = false;
            return m_pending;
        }
        return m_in.readLine();
    }
    // Only one line can wait: a second putBack before next replaces the first.
    void putBack(const QString &line)
    {
        m_pending = line;
        m_hasPending = true;
    }

private:
    QTextStream &m_in;
    QString m_pending;
    bool m_hasPending = false;
};

// QString::split always returns at least one element, so f.first() is valid even for an empty
// line.
QStringList split(const QString &line) { return line.split(QLatin1Char(';')); }

// An index out of range gives empty text, which every take function treats as absent.
QString field(const QStringList &f, int i) { return i < f.size() ? f.at(i) : QString(); }

// The fields of the value line that follows a section header; no fields when
// the file ends or the next line is a marker (the values are missing).
QStringList valueLine(LineReader &in)
{
    // An empty result leaves every following take call with empty fields, so every target keeps
    // its value.
    if (in.atEnd())
        return {};
    const QString line = in.next();
    const QStringList f = split(line);
    // The marker is put back so that the main loop still opens that section.
    if (isMarker(f.first())) {
        in.putBack(line);
        return {};
    }
    return f;
}

// Non-empty text that is not a number, such as "x", sets target to 0, since toUInt returns 0 on
// failure.
void takeUInt(const QStringList &f, int i, quint32 &target)
{
    const QString s = field(f, i);
    if (!s.isEmpty())
        target = s.toUInt(nullptr, 10);
}

void takeInt(const QStringList &f, int i, qint32 &target)
{
    const QString s = field(f, i);
    if (!s.isEmpty())
        target = s.toInt(nullptr, 10);
}

// Any non-zero integer counts as true: "2" gives true, while "0" or "x" give false.
void takeBool(const QStringList &f, int i, bool &target)
{
    const QString s = field(f, i);
    if (!s.isEmpty())
        target = s.toLongLong(nullptr, 10) != 0;
}

// An empty field never clears a value; the text read earlier or held by the caller stays.
void takeText(const QStringList &f, int i, QString &target)
{
    const QString s = field(f, i);
    if (!s.isEmpty())
        target = s;
}

// Rows up to the end marker. False (and the rows dropped by the caller) when
// the file ends or another section starts first.
template<typename RowFn, typename EndFn>
bool readRows(LineReader &in, EndFn isEnd, RowFn row)
{
    // The end test runs before the marker test, so a line that is both the end and a marker closes
    // the section.
    while (!in.atEnd()) {
        const QString line = in.next();
        const QStringList f = split(line);
        if (isEnd(f.first()))
            return true;
        // Another section's marker means the end marker is missing; the line goes back to the main
        // loop and the caller drops the rows read so far.
        if (isMarker(f.first())) {
            in.putBack(line);
            return false;
        }
        row(f);
    }
    return false;
}

// The group name is field 1 of the start line, and the group is appended only when its exact end
// marker is found.
void readFavourites(LineReader &in, const QStringList &header, int set, SettingsRecord &r)
{
    FavouriteGroup group;
    group.name = field(header, 1);
    group.set = set;
    const QString end = favouritesEnd(set);
    const bool complete = readRows(
        in, [&](const QString &f0) { return f0 == end; },
        [&](const QStringList &f) {
            FavouriteParam p;
            takeText(f, 0, p.name);
            takeBool(f, 1, p.autoScale);
            takeText(f, 2, p.maxText);
            takeText(f, 3, p.minText);
            takeText(f, 4, p.unit);
            takeBool(f, 5, p.selected);
            group.params.append(p);
        });
    if (complete)
        r.favourites.append(group);
}

void readUnit(LineReader &in, const QStringList &header, SettingsRecord &r)
{
    OscUnitEntry entry;
    takeInt(header, 1, entry.unitNumber);
    takeText(header, 2, entry.unitInfo1);
    takeText(header, 3, entry.unitInfo7);
    // The unit end marker may appear anywhere in the first field, while the favourites end must
    // match the field exactly.
    const bool complete = readRows(
        in, [](const QString &f0) { return f0.contains(QLatin1String(kUnitEnd)); },
        [&](const QStringList &f) {
            FavouriteParam p;
            takeText(f, 0, p.name);
            takeBool(f, 1, p.autoScale);
            // Field 3 (minimum) and field 2 (maximum) are passed together to roundedSignalRange,
            // which sets minValue and maxValue.
            roundedSignalRange(field(f, 3), field(f, 2), p.minValue, p.maxValue);
            takeText(f, 4, p.unit);
            takeBool(f, 5, p.selected);
            // Rows without a name are skipped.
            if (!p.name.isEmpty())
                entry.params.append(p);
        });
    // A unit is kept only when its end marker closes it and its first info text is not empty.
    if (complete && !entry.unitInfo1.isEmpty())
        r.oscUnits.append(entry);
}

void readLastConfig(LineReader &in, SettingsRecord &r)
{
    LastConfigEntry entry;   // reused: an empty field repeats the line before
    QList<LastConfigEntry> read;
    const bool complete = readRows(
        in, [](const QString &f0) { return f0 == QLatin1String(kLastConfigEnd); },
        [&](const QStringList &f) {
            // Empty fields keep the previous row's text: rows "k1;v1;" then ";v2;" give (k1, v1)
            // and then (k1, v2).
            takeText(f, 0, entry.key);
            takeText(f, 1, entry.value);
            read.append(entry);
        });
    // All entries or none: a section cut short adds nothing.
    if (complete)
        r.lastConfig.append(read);
}

// The port line after a ports start marker: returns true while the section
// stays open (the line was the port string).
bool readPortLine(LineReader &in, const char *endMarker, QString &pending)
{
    // Returns false to close the section; true means the line was taken as port text and the main
    // loop reads on.
    if (in.atEnd())
        return false;
    const QString line = in.next();
    // The end marker is looked for anywhere in the line, not only in the first field.
    if (line.contains(QLatin1String(endMarker)))
        return false;
    if (isMarker(split(line).first())) {
        in.putBack(line);
        return false;
    }
    // An empty line keeps the section open without replacing earlier port text, so the last
    // non-empty line wins.
    if (!line.isEmpty())
        pending = line;
    return true;
}

} // namespace

QString settingsFilePath()
{
    // The path is settings.set in the configuration data folder, with native separators.
    return QDir::toNativeSeparators(QDir(VxDataPaths::configData()).filePath(QStringLiteral("settings.set")));
}

// Takes the record by value and returns 1 when the file was replaced, or 0 after showing one
// warning.
int writeSettingsFile(SettingsRecord record)
{
    const QString path = settingsFilePath();
    QSaveFile file(path);
    // A writable settings file in a folder that is not writable (a protected
    // installation) is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportWriteFailure(path, file.errorString());
        return 0;
    }
    QTextStream out(&file);
    // UTF-8 without a byte-order mark, the same codec the reader sets.
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(false);
    writeLines(out, record);
    // Flushing first makes errors from buffered text show up in the status and file error checked
    // next.
    out.flush();
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        // The error text is read before cancelWriting, so the warning keeps the original reason.
        file.cancelWriting();
        reportWriteFailure(path, reason);
        return 0;
    }
    // commit replaces the file; a failure here also reports one warning.
    if (!file.commit()) {
        reportWriteFailure(path, file.errorString());
        return 0;
    }
    return 1;
}

// Returns false only when the file cannot be opened. Any content, even an empty file, gives true,
// and r keeps every value the file does not supply.
bool readSettingsFile(SettingsRecord &r)
{
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    LineReader in(stream);

    // Port sections stay open across passes of the loop, and their port text is applied only after
    // the whole file is read.
    bool rs232PortsOpen = false;
    bool rs485PortsOpen = false;
    bool inOscParams = false;
    bool oscParamsEnded = false;
    bool unitPending = false;
    QString pending232;
    QString pending485;
    AutoConfigRecord &a = r.scannedUnitsInfo;

    while (!in.atEnd()) {
        const QString line = in.next();
        const QStringList f = split(line);
        const QString f0 = f.first();
        // Sections are found by containment in the first field, so a marker with a header name
        // joined to it still matches.
        auto has = [&f0](const char *marker) { return f0.contains(QLatin1String(marker)); };

        int favouriteSet = -1;
        // The first favourites start marker found in the field selects the set.
        for (int set = 0; set < 4 && favouriteSet < 0; ++set) {
            if (f0.contains(favouritesStart(set)))
                favouriteSet = set;
        }

        // The order of this chain decides which test wins when a field contains more than one
        // marker.
        if (has(kLanguage)) {
            takeUInt(f, 1, r.language);
        } else if (has(kRs232PortsStart)) {
            rs232PortsOpen = true;
        } else if (has(kRs232PortsEnd)) {
            rs232PortsOpen = false;
        } else if (has(kRs485PortsStart)) {
            rs485PortsOpen = true;
        } else if (has(kRs485PortsEnd)) {
            rs485PortsOpen = false;
        } else if (has(kCommunication)) {
            // Each of these sections reads the single value line after its marker; if that line is
            // missing, all of its values stay as they were.
            const QStringList v = valueLine(in);
            takeBool(v, 0, r.continueDespiteComFault);
            takeUInt(v, 1, r.delayBetweenMsgs);
            takeBool(v, 2, r.isRetriesChecked);
            takeUInt(v, 3, r.numOfRetries);
        } else if (has(kPreferences)) {
            const QStringList v = valueLine(in);
            takeBool(v, 0, r.autoImportActive);
            takeBool(v, 1, r.importActive);
            takeBool(v, 2, r.autoScanActive);
            takeBool(v, 3, r.autoSave);
            takeBool(v, 4, r.exportOnlyChanged);
        } else if (has(kOscilloscope)) {
            const QStringList v = valueLine(in);
            takeUInt(v, 0, r.bgGround);
            takeUInt(v, 1, r.lineWidth);
            takeBool(v, 2, r.grid);
            takeUInt(v, 3, r.graphView);
            takeUInt(v, 4, r.samplingTime);
            takeUInt(v, 5, r.timeUnit);
        } else if (has(kCustomer)) {
            const QStringList v = valueLine(in);
            QString *fields[CustomerInfoRecord::FieldCount] = {
                &r.customerInfo.companyName, &r.customerInfo.street1,     &r.customerInfo.street2,
                &r.customerInfo.location,    &r.customerInfo.city,        &r.customerInfo.country,
                &r.customerInfo.telephone,   &r.customerInfo.contact,     &r.customerInfo.projectName,
                &r.customerInfo.application, &r.customerInfo.commissionedBy, &r.customerInfo.serialNo};
            for (int i = 0; i < CustomerInfoRecord::FieldCount; ++i)
                takeText(v, i, *fields[i]);
        } else if (f0 == QLatin1String(kAutoConfig)) {
            QStringList v = valueLine(in);
            takeUInt(v, 0, a.rs232Baud);
            takeUInt(v, 1, a.rs232Parity);
            takeText(v, 2, a.rs232Units);
            v = valueLine(in);
            takeUInt(v, 0, a.rs485Baud);
            takeUInt(v, 1, a.rs485Parity);
            takeText(v, 2, a.rs485Units);
            v = valueLine(in);
            takeText(v, 0, a.startIp);
            takeText(v, 1, a.endIp);
        } else if (favouriteSet >= 0) {
            readFavourites(in, f, favouriteSet, r);
        } else if (has(kOscParamsStart)) {
            inOscParams = true;
            oscParamsEnded = false;
        } else if (has(kOscParamsEnd)) {
            oscParamsEnded = true;
            inOscParams = false;
        } else if (has(kUnitStart)) {
            unitPending = true;
        } else if (has(kLastConfigStart)) {
            readLastConfig(in, r);
        }

        // A unit start seen outside that range sets unitPending but is not read, and its rows then
        // pass through this loop unmatched.
        if (inOscParams && !oscParamsEnded && unitPending && has(kUnitStart)) {
            readUnit(in, f, r);
            unitPending = false;
        }
        // While a port section is open, each pass reads one more line as its port text, until
        // readPortLine meets the end marker or another marker.
        if (rs232PortsOpen)
            rs232PortsOpen = readPortLine(in, kRs232PortsEnd, pending232);
        if (rs485PortsOpen)
            rs485PortsOpen = readPortLine(in, kRs485PortsEnd, pending485);
    }

    // The record's port strings are replaced only when a non-empty port line was read.
    if (!pending232.isEmpty())
        a.rs232ports = pending232;
    if (!pending485.isEmpty())
        a.rs485ports = pending485;
    return true;
}
