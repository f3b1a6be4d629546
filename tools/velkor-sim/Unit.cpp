/*
 * Builds and keeps the Modbus register image of one simulated drive from its description and the
 * general file. build finds the device code and size row, allocates four tables of 10000 entries,
 * then fills them in a fixed order: parameter defaults, trip log, status block, control-panel
 * coils and sources, identification words, and the first live values. Register numbers are turned
 * into a table and an address by locate, and every read or write goes through word and setWord,
 * which need build to have succeeded. After a coil write, afterWrite sets the run state from coils
 * 1 to 4, and each refresh ramps the motor and rewrites the record and PEBB signal blocks.
 */
#include "Unit.h"

#include "Encoding.h"

#include <QRegularExpression>
#include <cmath>

using SimEncoding::parseNumber;
using SimEncoding::valueToE;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kTableSize = 10000;

// Table and address of a register number; false outside every table.
bool locate(int number, int *table, int *address)
{
    // Worked example: 40123 gives table 4, address 122, and 10005 gives table 2, address 4; 10000,
    // 20000 to 30000 and anything from 50000 up return false without touching the outputs.
    if (number >= 1 && number <= 9999) {
        *table = 1;
        *address = number - 1;
    } else if (number >= 10001 && number <= 19999) {
        *table = 2;
        *address = number - 10001;
    } else if (number >= 30001 && number <= 39999) {
        *table = 3;
        *address = number - 30001;
    } else if (number >= 40001 && number <= 49999) {
        *table = 4;
        *address = number - 40001;
    } else {
        return false;
    }
    return true;
}

// An empty or non-numeric field 24 reads as 0 and is raised to 1, so every row holds at least one
// register.
int registerCount(const SimParamRow &row)
{
    // At most what one Modbus read returns; a larger count is a fault of the file.
    return qBound(1, row.field(24).trimmed().toInt(), MODBUS_MAX_READ_REGISTERS);
}

QString typeWord(const SimParamRow &row)
{
    const QString t = row.field(19).trimmed();
    // An empty type field counts as the E encoding.
    return t.isEmpty() ? QStringLiteral("E") : t;
}

// Splits on the row's separator (field 23, else ':'); if that yields fewer parts than registers,
// the text is split on the pattern instead. Example: "12 34" with two registers gives one part on
// ':', then "12" and "34" on [^0-9]+.
QStringList splitParts(const QString &text, const SimParamRow &row, int count, const QString &pattern)
{
    const QString sep = row.field(23);
    QStringList parts = text.split(sep.isEmpty() ? QStringLiteral(":") : sep);
    if (parts.size() < count)
        parts = text.split(QRegularExpression(pattern), Qt::SkipEmptyParts);
    return parts;
}
} // namespace

SimUnit::SimUnit(const SimGeneralFile &general, const SimDescription &description, const Options &options)
    : m_general(general), m_desc(description), m_opt(options)
{
}

SimUnit::~SimUnit()
{
    // m_map stays null when build failed before the allocation.
    if (m_map)
        modbus_mapping_free(m_map);
}

// Coils and discrete inputs store only 0 or 1, so any nonzero value becomes 1. Dereferences m_map,
// so build must have allocated it; outside every table nothing is written.
bool SimUnit::setWord(int number, uint16_t value)
{
    int table = 0, address = 0;
    if (!locate(number, &table, &address))
        return false;
    switch (table) {
    case 1: m_map->tab_bits[address] = value ? 1 : 0; break;
    case 2: m_map->tab_input_bits[address] = value ? 1 : 0; break;
    case 3: m_map->tab_input_registers[address] = value; break;
    default: m_map->tab_registers[address] = value; break;
    }
    return true;
}

// On false, *value is left as it was; callers that ignore the result therefore keep their initial
// value.
bool SimUnit::word(int number, uint16_t *value) const
{
    int table = 0, address = 0;
    if (!locate(number, &table, &address))
        return false;
    switch (table) {
    case 1: *value = m_map->tab_bits[address]; break;
    case 2: *value = m_map->tab_input_bits[address]; break;
    case 3: *value = m_map->tab_input_registers[address]; break;
    default: *value = m_map->tab_registers[address]; break;
    }
    return true;
}

bool SimUnit::build(QString *error)
{
    // Device code: the "[DEVICE CODE]" row that names this drive.
    bool found = false;
    // The key of an entry whose name matches becomes the device code, cut to 16 bits.
    for (auto it = m_general.driveNames.cbegin(); it != m_general.driveNames.cend(); ++it) {
        if (it.value() == m_desc.driveName) {
            m_deviceCode = uint16_t(it.key());
            found = true;
            break;
        }
    }
    if (!found) {
        *error = QStringLiteral("general.csv has no [DEVICE CODE] row for the drive name %1 of %2")
                     .arg(m_desc.driveName, m_desc.path);
        return false;
    }
    if (m_desc.sizes.isEmpty()) {
        *error = QStringLiteral("%1 has no [SIZES] rows").arg(m_desc.path);
        return false;
    }
    // A chosen size code must match a row; the loop does not stop, so with duplicate codes the
    // last matching row wins.
    if (m_opt.sizeCode >= 0) {
        found = false;
        for (const SimSizeRow &r : m_desc.sizes) {
            if (r.code == m_opt.sizeCode) {
                m_size = r;
                found = true;
            }
        }
        if (!found) {
            *error = QStringLiteral("%1 has no [SIZES] row %2").arg(m_desc.path).arg(m_opt.sizeCode);
            return false;
        }
    } else {
        // Without a chosen code, units cycle through the rows by index: with three rows, index 1
        // takes the first row and index 5 the second.
        m_size = m_desc.sizes.at((m_opt.index - 1) % m_desc.sizes.size());
    }

    // Each table has 10000 entries, so every address locate yields (0 to 9998) fits.
    m_map = modbus_mapping_new(kTableSize, kTableSize, kTableSize, kTableSize);
    if (!m_map) {
        *error = QStringLiteral("cannot allocate the register image");
        return false;
    }
    // The order matters: loadParameters sets m_pebbs, read by loadTripLog, and fills
    // m_paramRegisters, read by loadControlPanel; loadIdentification runs after them, so its words
    // override any parameter default at the same register; refresh(0.0) puts first values into the
    // signal blocks.
    loadParameters();
    loadTripLog();
    loadStatusBlock();
    loadControlPanel();
    loadIdentification();
    refresh(0.0);
    return true;
}

// Words a drive holds for one value text of a parameter, so that reading
// them back shows that text.
static QVector<uint16_t> encodeText(const SimParamRow &row, const QString &valueText, uint16_t sizeCode)
{
    const int count = registerCount(row);
    QVector<uint16_t> w(count, 0);
    const QString text = valueText.trimmed();
    if (text.isEmpty())
        return w;
    const QString type = typeWord(row);
    const QString tag = row.field(18).trimmed();
    const int choices = row.field(3).trimmed().toInt();
    const int scale = row.field(12).trimmed().toInt();
    const double num = parseNumber(text);

    // A row with choices (field 3 at least 1) is one word. A String-tagged choice is the text as
    // an integer, only when the text is at least as long as the register count; otherwise it stays
    // 0.
    if (choices >= 1) {
        if (tag.contains(QLatin1String("String"))) {
            if (count <= text.size())
                w[0] = uint16_t(text.toInt());
        } else if (row.field(15).trimmed() == QLatin1String("Y") && row.field(16).trimmed() == QLatin1String("N")) {
            w[0] = (type == QLatin1String("E")) ? valueToE(float(num)) : uint16_t(int16_t(std::lround(num)));
        } else {
            w[0] = uint16_t(std::lround(num));
        }
        return w;
    }

    // Encodes one register. U_Int with scale 10 turns "1.5" into 15, clamped to 0..65535; S_Int
    // clamps to -32768..32767 and stores two's complement, so -5 becomes 0xFFFB; H drops "0x" and
    // parses hex; any other type goes through valueToE.
    const auto single = [&](const QString &t) -> uint16_t {
        uint16_t v1 = 0, v2 = 0;
        if (tag == QLatin1String("V") && SimEncoding::parseVersionText(t, &v1, &v2))
            return v1;
        if (tag == QLatin1String("S"))
            return t.isEmpty() ? sizeCode : uint16_t(t.toUInt());
        const double n = parseNumber(t);
        if (type == QLatin1String("U_Int"))
            return uint16_t(qBound(0L, std::lround(scale > 1 ? n * scale : n), 65535L));
        if (type == QLatin1String("S_Int"))
            return uint16_t(int16_t(qBound(-32768L, std::lround(scale > 1 ? n * scale : n), 32767L)));
        if (type == QLatin1String("H"))
            return uint16_t(QString(t).remove(QStringLiteral("0x")).toUInt(nullptr, 16));
        return valueToE(float(n));
    };

    // Only the four numeric types take the one-word path; a time type with one register still goes
    // through the multi-part handling below.
    if (count < 2 && (type == QLatin1String("U_Int") || type == QLatin1String("S_Int")
                      || type == QLatin1String("E") || type == QLatin1String("H"))) {
        w[0] = single(text);
        return w;
    }

    // Build info made only of numbers falls through to the per-type parsing; any non-numeric part
    // sends the whole text to buildInfoWords.
    if (tag == QLatin1String("Build_Info")) {
        bool allNumbers = true;
        const QStringList parts = splitParts(text, row, count, QStringLiteral("[^0-9]+"));
        for (const QString &p : parts) {
            bool ok = false;
            p.toUInt(&ok);
            allNumbers = allNumbers && ok;
        }
        if (!allNumbers)
            return SimEncoding::buildInfoWords(text, count);
    }

    // Hex words are colon-separated: "1A:FF" gives 0x1A and 0xFF. Missing parts stay 0, and parts
    // beyond the register count are ignored.
    if (type == QLatin1String("H")) {
        const QStringList parts = text.split(QLatin1Char(':'));
        for (int i = 0; i < count && i < parts.size(); ++i)
            w[i] = uint16_t(parts.at(i).toUInt(nullptr, 16));
        return w;
    }
    // Only U_Int parts are plain integers here (no scale); S_Int and E parts both go through
    // valueToE.
    if (type == QLatin1String("U_Int") || type == QLatin1String("E") || type == QLatin1String("S_Int")) {
        const QStringList parts = splitParts(text, row, count, QStringLiteral("[^0-9.,\\-]+"));
        for (int i = 0; i < count && i < parts.size(); ++i)
            w[i] = type == QLatin1String("U_Int") ? uint16_t(parts.at(i).trimmed().toUInt())
                                                   : valueToE(float(parseNumber(parts.at(i))));
        return w;
    }
    // Each part is rounded and E-encoded. With the default separator, T_HHMMSST "12:30:4.5" gives
    // 12, 30 and 45, since the third part is multiplied by 10; a four-digit first part of T_YYMMDD
    // keeps only its last two digits.
    if (type == QLatin1String("T") || type == QLatin1String("T_HHMMSST") || type == QLatin1String("T_YYMMDD")) {
        const QStringList parts = splitParts(text, row, count, QStringLiteral("[^0-9.,]+"));
        for (int i = 0; i < count && i < parts.size(); ++i) {
            QString p = parts.at(i).trimmed();
            double v = parseNumber(p);
            if (type == QLatin1String("T_HHMMSST") && i == 2)
                v = v * 10.0;
            if (type == QLatin1String("T_YYMMDD") && i == 0 && p.size() == 4)
                v = p.right(2).toInt();
            w[i] = valueToE(float(std::round(v)));
        }
        return w;
    }
    return w;
}

// The characters of a name as indexes into a choice list, last character in
// the first register; empty when a character is not in the list.
static QVector<uint16_t> encodeName(const SimParamRow &row, const QString &name, int count)
{
    // Choices start at entry 2 of the language list, so entry i stands for index i - 2.
    QVector<uint16_t> w(count, 0);
    const QStringList &lang = row.language;
    const auto indexOf = [&](QChar c) -> int {
        for (int i = 2; i < lang.size(); ++i)
            if (lang.at(i) == QString(c))
                return i - 2;
        return -1;
    };
    // The name is cut to count characters and padded with blanks only if a blank is a choice; a
    // name still too short yields an empty vector.
    QString padded = name.left(count);
    const int blank = indexOf(QLatin1Char(' '));
    while (padded.size() < count && blank >= 0)
        padded += QLatin1Char(' ');
    if (padded.size() < count)
        return {};
    // Reversed order: "AB" in two registers gives w[0] = index of 'B' and w[1] = index of 'A'.
    for (int i = 0; i < count; ++i) {
        const int idx = indexOf(padded.at(count - 1 - i));
        if (idx < 0)
            return {};
        w[i] = uint16_t(idx);
    }
    return w;
}

void SimUnit::loadParameters()
{
    int pebbRegister = 0;
    for (const SimParamRow &row : m_desc.params) {
        const int base = m_desc.paramRegister(row);
        int table = 0, address = 0;
        // Rows whose register falls outside every table hold no value and are skipped.
        if (!locate(base, &table, &address))
            continue;   // menu rows and rows without register
        const int count = registerCount(row);
        const bool oneValue = row.field(25).trimmed() == QLatin1String("Y");
        const QString rated = row.field(26).trimmed();
        const QString tag = row.field(18).trimmed();
        if (tag == QLatin1String("PEBB_Nr"))
            pebbRegister = base;
        // Four parameter sets, each 1000 registers further on: base 40101 puts set C at 42101. A
        // row marked "Y" in field 25 writes set A only.
        for (int set = 0; set < (oneValue ? 1 : 4); ++set) {
            QString text = row.field(8 + set);
            // An empty set value falls back to set A's value (field 8).
            if (text.trimmed().isEmpty())
                text = row.field(8);
            // Rated rows take the size row's nominal value instead of their own text.
            if (rated == QLatin1String("Inom"))
                text = m_size.inom;
            else if (rated == QLatin1String("Pnom"))
                text = m_size.pnom;
            QVector<uint16_t> words = encodeText(row, text, m_size.code);
            // A 12-register String row shows the unit name when given, unless a character of the
            // name has no choice and encodeName returns empty.
            if (tag == QLatin1String("String") && count == 12 && !m_opt.unitName.isEmpty()) {
                const QVector<uint16_t> name = encodeName(row, m_opt.unitName, count);
                if (!name.isEmpty())
                    words = name;
            }
            const int first = base + 1000 * set;
            for (int i = 0; i < count; ++i) {
                // Stops at the first register outside the tables, so later registers of that set
                // stay unwritten.
                if (!setDefault(first + i, words.at(i))) {
                    m_warnings << QStringLiteral("line %1: register %2 of set %3 lies outside every table")
                                      .arg(row.lineNumber).arg(first + i).arg(QLatin1Char(char('A' + set)));
                    break;
                }
            }
        }
    }
    // PEBB count: the option, else the PEBB_Nr default, else one when the
    // file describes PEBBs; the PEBB_Nr register answers it.
    uint16_t n = 0;
    if (pebbRegister)
        word(pebbRegister, &n);
    // With no option, a PEBB_Nr default of 80 gives 64 PEBBs.
    if (m_opt.pebbs >= 0)
        m_pebbs = m_opt.pebbs;
    else if (n > 0)
        m_pebbs = qMin<int>(n, 64);
    else if (!m_desc.pebbBlocks.isEmpty())
        m_pebbs = 1;
    // Writing back makes the register report the count in use, for example an option of 3 over a
    // default of 2.
    if (pebbRegister)
        setWord(pebbRegister, uint16_t(m_pebbs));
}

// Only registers actually written are recorded; loadControlPanel uses this set to leave parameter
// defaults in place.
bool SimUnit::setDefault(int number, uint16_t value)
{
    if (!setWord(number, value))
        return false;
    m_paramRegisters.insert(number);
    return true;
}

// A plausible value of a trip-log item, by its unit.
static QString tripValueText(const SimParamRow &row, int entry, const SimSizeRow &size)
{
    // Values move with the entry number so that entries differ: "rpm" gives 1420, 1385, 1350 for
    // entries 0 to 2, and "A" with a nominal current of 10 at entry 1 gives 14.
    const QString unit = row.field(13).trimmed();
    const QString mask = row.field(22).trimmed();
    const double inom = parseNumber(size.inom);
    const double pnom = parseNumber(size.pnom);
    if (unit == QLatin1String("h:m:s"))
        return QStringLiteral("%1:%2:%3").arg(1250 - 97 * entry).arg((17 * entry + 5) % 60).arg((29 * entry + 11) % 60);
    if (unit == QLatin1String("rpm"))
        return QString::number(1420 - 35 * entry);
    if (unit == QLatin1String("%"))
        return QString::number(87.5 - 4 * entry);
    if (unit == QLatin1String("A"))
        return QString::number(qRound(inom * (1.3 + 0.1 * entry) * 10) / 10.0);
    if (unit == QLatin1String("kW"))
        return QString::number(qRound(pnom / 1000.0 * 0.8 * 10) / 10.0);
    if (unit == QLatin1String("W"))
        return QString::number(qRound(pnom * 0.8));
    if (unit == QLatin1String("V"))
        return QString::number(398 - 3 * entry);
    if (unit == QLatin1String("Hz"))
        return QString::number(47.5 - entry);
    if (unit.contains(QLatin1String("C")))
        return QString::number(71 - 2 * entry);
    // Masked rows get 37 shifted by entry modulo 3: 37, 18, 9, then 37 again.
    if (!mask.isEmpty() && mask != QLatin1String("N"))
        return QString::number(37 >> (entry % 3));
    return QString::number(4 + entry);
}

// Trip-log rows (field 21 "Y") without a default hold trip codes: the first
// four entries a trip each, with values of their items; the others none.
void SimUnit::loadTripLog()
{
    // At most 63 codes; a description with one trip message or none leaves the trip log untouched.
    const int codes = qMin(63, m_desc.tripMessageCount - 1);
    if (codes < 1)
        return;
    int entry = 0;
    for (int r = 0; r < m_desc.params.size(); ++r) {
        const SimParamRow &row = m_desc.params.at(r);
        // Each trip-log row without a default is one entry, numbered in file order.
        if (row.field(21).trimmed() != QLatin1String("Y") || !row.field(8).trimmed().isEmpty())
            continue;
        const int reg = m_desc.paramRegister(row);
        const bool tripped = entry < 4;
        // Entries 0 to 3 get a code, the rest 0. Example: 20 codes, index 1, entry 2 gives 1 + (14
        // + 2) % 20 = 17.
        uint16_t code = tripped ? uint16_t(1 + (entry * 7 + 2 * m_opt.index) % codes) : 0;
        // With PEBBs and PEBB fault messages (33 on), the second entry is a
        // PEBB fault: message ((w >> 6) & 63) + 32 of PEBB (w >> 12) + 1.
        if (entry == 1 && m_pebbs > 0 && m_desc.tripMessageCount > 33)
            code = uint16_t(((1 + m_opt.index % 5) << 6) | ((m_pebbs - 1) << 12));
        // A register outside the tables skips the row and its items without using up an entry
        // number.
        if (!setWord(reg, code))
            continue;
        const int level = row.field(2).trimmed().toInt();
        // Items are the following rows with a deeper level (field 2); the first row at the same or
        // a shallower level ends them.
        for (int c = r + 1; c < m_desc.params.size(); ++c) {
            const SimParamRow &child = m_desc.params.at(c);
            if (child.field(2).trimmed().toInt() <= level)
                break;
            int table = 0, address = 0;
            const int creg = m_desc.paramRegister(child);
            if (!child.field(8).trimmed().isEmpty() || !locate(creg, &table, &address))
                continue;
            // Items of untripped entries are cleared to zero over their full register count.
            const QVector<uint16_t> words =
                tripped ? encodeText(child, tripValueText(child, entry, m_size), m_size.code)
                        : QVector<uint16_t>(registerCount(child), 0);
            for (int i = 0; i < words.size(); ++i)
                setWord(creg + i, words.at(i));
        }
        ++entry;
    }
}

// Six status registers at the register of menu "39N": the low byte of each
// gives one status letter (bit 4 B, bit 1 E, bit 2 C, bit 0 D).
void SimUnit::loadStatusBlock()
{
    static const uint16_t pattern[6] = {0x10, 0x02, 0x04, 0x01, 0x00, 0x00};
    for (const SimParamRow &row : m_desc.params) {
        QString code = row.field(1).trimmed();
        // A code with '+' in it loses its first character, so "+39N" matches.
        if (code.contains(QLatin1Char('+')))
            code.remove(0, 1);
        if (code != QLatin1String("39N"))
            continue;
        const int reg = m_desc.paramRegister(row);
        int table = 0, address = 0;
        // Only the first matching row is used; if its register lies outside the tables, nothing is
        // written.
        if (!locate(reg, &table, &address))
            return;
        for (int k = 0; k < 6; ++k)
            setWord(reg + k, pattern[k]);
        return;
    }
}

static int binaryPattern(const QString &text)
{
    // Base-2 text: "0101" gives 5; text that is not binary gives 0.
    bool ok = false;
    const int v = text.toInt(&ok, 2);
    return ok ? v : 0;
}

void SimUnit::loadControlPanel()
{
    const QMap<QString, QStringList> &k = m_desc.keyedLines;
    if (k.contains(QStringLiteral("FWD_ADDRESS_DATA")))
        m_fwdPattern = binaryPattern(k.value(QStringLiteral("FWD_ADDRESS_DATA")).value(2));
    if (k.contains(QStringLiteral("REV_ADDRESS_DATA")))
        m_revPattern = binaryPattern(k.value(QStringLiteral("REV_ADDRESS_DATA")).value(2));
    if (k.contains(QStringLiteral("STP_ADDRESS_DATA")))
        m_stpPattern = binaryPattern(k.value(QStringLiteral("STP_ADDRESS_DATA")).value(2));
    // The motor is stopped: coils 1 to 4 carry the stop pattern.
    for (int c = 0; c < 4; ++c)
        setWord(1 + c, (m_stpPattern >> c) & 1);
    // Sources: the parameters' defaults where parameters hold them, else
    // Remote; both on COM when asked, so that the control panel works at once.
    const int refSource = k.value(QStringLiteral("PANEL_REF_SOURCE_ADDRESS")).value(1).toInt();
    const int runSource = k.value(QStringLiteral("PANEL_RUN_SOURCE_ADDRESS")).value(1).toInt();
    // The run source and the register after it are handled alike; a missing address reads as 0 and
    // is skipped.
    for (int reg : {refSource, runSource, runSource ? runSource + 1 : 0}) {
        // With panelOnCom every source register gets 2, even over a parameter default; without it,
        // 0 is written only where no parameter supplied a default.
        if (reg && (m_opt.panelOnCom || !m_paramRegisters.contains(reg)))
            setWord(reg, m_opt.panelOnCom ? 2 : 0);
    }
    const QStringList ref = k.value(QStringLiteral("REF_ADDRESS_MAXVALUE"));
    m_refRegister = ref.value(1).toInt();
    m_refMax = ref.value(2).toInt();
    // With no default, the reference starts halfway: a maximum of 10000 gives 5000.
    if (m_refRegister && m_refMax > 0 && !m_paramRegisters.contains(m_refRegister))
        setWord(m_refRegister, uint16_t(m_refMax / 2));
    m_refSourceRegister = refSource;
    m_runSourceRegister = runSource;
}

void SimUnit::loadIdentification()
{
    // Failures here only add warnings, so build still succeeds.
    if (!setWord(m_general.deviceCodeRegister, m_deviceCode))
        m_warnings << QStringLiteral("device-code register %1 lies outside every table")
                          .arg(m_general.deviceCodeRegister);
    const QPair<int, int> ver = m_general.versionAddress.value(m_deviceCode);
    if (ver.first) {
        setWord(ver.first, m_desc.version1);
        // A second version word is written only when the version address spans more than one
        // register.
        if (ver.second > 1)
            setWord(ver.first + 1, m_desc.version2);
    } else {
        m_warnings << QStringLiteral("general.csv has no [VERSION ADDRESS] row for device code %1").arg(m_deviceCode);
    }
    if (!setWord(m_desc.sizeRegister, m_size.code))
        m_warnings << QStringLiteral("%1: no usable [SIZE ADDRESS] register").arg(m_desc.path);
}

// Reads coils 1 to 4 back into bits 0 to 3, the layout loadControlPanel writes.
int SimUnit::coilPattern() const
{
    int p = 0;
    for (int c = 0; c < 4; ++c)
        p |= (m_map->tab_bits[c] ? 1 : 0) << c;
    return p;
}

void SimUnit::afterWrite(int function, int address, int count)
{
    (void)address;
    (void)count;
    // Only coil writes change the run state (0 forward, 1 reverse, 2 stop); a pattern matching
    // none leaves the state as it was.
    if (function == MODBUS_FC_WRITE_SINGLE_COIL || function == MODBUS_FC_WRITE_MULTIPLE_COILS) {
        const int p = coilPattern();
        // The first pattern that matches wins, as a drive that checks forward first.
        if (p == m_fwdPattern)
            m_runState = 0;
        else if (p == m_revPattern)
            m_runState = 1;
        else if (p == m_stpPattern)
            m_runState = 2;
    }
}

void SimUnit::updateMotor(double seconds)
{
    // dt is never negative, so a time going backwards holds the speed for that call.
    const double dt = qMax(0.0, seconds - m_lastMotorUpdate);
    m_lastMotorUpdate = seconds;
    double ref = 50.0;
    if (m_refRegister && m_refMax > 0) {
        uint16_t v = 0;
        word(m_refRegister, &v);
        // Reference as a percent of its maximum: 5000 of 10000 gives 50; without a reference
        // register the motor runs to 50.
        ref = qBound(0.0, v * 100.0 / m_refMax, 100.0);
    }
    const double target = m_runState == 0 ? ref : m_runState == 1 ? -ref : 0.0;
    const double step = 25.0 * dt;   // ramp of 25 % per second
    // The speed steps toward the target and lands on it when within one step: at dt 0.1 the step
    // is 2.5, so 48.5 heading for 50 ends at exactly 50.
    if (std::fabs(target - m_speed) <= step)
        m_speed = target;
    else
        m_speed += target > m_speed ? step : -step;
}

// Reference status word: parameter set A, first source = reference source,
// second source = run/stop source, no limit.
uint16_t SimUnit::statusWord() const
{
    uint16_t ref = 0, run = 0;
    if (m_refSourceRegister)
        word(m_refSourceRegister, &ref);
    if (m_runSourceRegister)
        word(m_runSourceRegister, &run);
    // Each source keeps its low three bits: reference source 2 and run source 2 give (2 << 2) | (2
    // << 5) = 72.
    return uint16_t(((ref & 7) << 2) | ((run & 7) << 5));
}

// A live value for a signal, by its unit, following the motor where that
// makes sense, and kept within the signal's range (fields 4 and 5).
double SimUnit::signalValue(const SimSignal &signal, double t, double phase) const
{
    const QString unit = signal.field(3);
    bool hasMin = false, hasMax = false;
    const double lo = parseNumber(signal.field(4), &hasMin);
    const double hi = parseNumber(signal.field(5), &hasMax);
    // A range counts only when both fields parse and the maximum exceeds the minimum; otherwise
    // the value is not clamped.
    const bool ranged = hasMin && hasMax && hi > lo;
    const double inom = qMax(1.0, parseNumber(m_size.inom));
    const double load = std::fabs(m_speed) / 100.0;
    const double wave = std::sin(2 * kPi * t / 3.0 + phase);
    double v;
    if (unit == QLatin1String("rpm")) {
        // Speed in percent is scaled by the range maximum: 50 % with a maximum of 1500 gives 750.
        v = m_speed * (ranged && hi > 0 ? hi / 100.0 : 15.0);
        if (ranged && lo >= 0)
            v = std::fabs(v);
    } else if (unit == QLatin1String("Hz")) {
        v = std::fabs(m_speed) * (ranged && hi > 0 ? hi / 100.0 : 0.5);
    } else if (unit == QLatin1String("A")) {
        // Current grows with load: a nominal 10 A at half speed gives 4 A rms; a range allowing
        // negatives makes it a sine with peak rms × 1.41.
        const double rms = inom * (0.1 + 0.6 * load);
        v = ranged && lo < 0 ? rms * 1.41 * std::sin(2 * kPi * (0.2 + load) * t + phase)
                             : rms * (1.0 + 0.05 * wave);
    } else if (unit == QLatin1String("V")) {
        v = ranged && hi < 600 ? 400.0 * load : 540.0 + 4.0 * wave;
    } else if (unit == QLatin1String("%")) {
        v = ranged && lo < 0 ? (20.0 + 60.0 * load) * (1.0 + 0.05 * wave) : std::fmod(t * 10.0, 100.0);
    } else if (unit.contains(QLatin1String("W"))) {
        v = parseNumber(m_size.pnom) * load * (1.0 + 0.05 * wave);
    } else if (unit.contains(QLatin1String("C"))) {
        v = 35.0 + 10.0 * load + 3.0 * std::sin(2 * kPi * t / 60.0 + phase);
    } else if (ranged) {
        v = lo + (hi - lo) * (0.5 + 0.3 * std::sin(2 * kPi * t / 5.0 + phase));
    } else {
        v = 50.0 + 25.0 * wave;
    }
    return ranged ? qBound(lo, v, hi) : v;
}

uint16_t SimUnit::signalWord(const SimSignal &signal, int index, double t, double phase) const
{
    if (signal.field(1) == QLatin1String("721"))   // the reference status word
        return statusWord();
    if (signal.field(6) == QLatin1String("Y")) {   // message number, on and off every 4 s
        const int codes = qMax(1, m_desc.tripMessageCount - 1);
        // Codes run from 1 to the message count minus one, chosen by the signal's index, and are
        // shown only every other 4-second period.
        return (int(t / 4.0) % 2) ? uint16_t(1 + index % codes) : 0;
    }
    if (signal.field(7) != QLatin1String("N")) {   // bit field: bit i toggles every (i + 1) / 2 s
        uint16_t w = 0;
        for (int bit = 0; bit < 16; ++bit)
            if (int(t * 2.0 / (bit + 1) + phase) % 2)
                w |= uint16_t(1u << bit);
        return w;
    }
    const double v = signalValue(signal, t, phase);
    const QString format = signal.field(10);
    // Format 'E' uses valueToE, 'N' stores a clamped signed value, anything else an unsigned one:
    // -3.4 becomes 0xFFFD signed and 0 unsigned.
    if (format.contains(QLatin1Char('E')))
        return valueToE(float(v));
    if (format.contains(QLatin1Char('N')))
        return uint16_t(int16_t(qBound(-32768L, std::lround(v), 32767L)));
    return uint16_t(qBound(0L, std::lround(v), 65535L));
}

void SimUnit::refresh(double seconds)
{
    // A frozen unit always uses time 0 and skips the motor, so its values never change.
    const double t = m_opt.frozen ? 0.0 : seconds;
    if (!m_opt.frozen)
        updateMotor(t);
    int s = 0;
    for (const SimBlock &b : m_desc.recordBlocks) {
        // Record signals fill the record blocks in order; signals beyond the blocks' total count
        // are not written, and block registers beyond the signals keep their values.
        for (int i = 0; i < b.count && s < m_desc.recordSignals.size(); ++i, ++s)
            setWord(b.start + i, signalWord(m_desc.recordSignals.at(s), s, t, 0.0));
    }
    if (m_desc.pebbBlocks.isEmpty())
        return;
    const SimBlock &last = m_desc.pebbBlocks.last();
    // Each PEBB's copy lies pebbStride registers further on; its build words and type word follow
    // its last block.
    const int infoBase = last.start + last.count;
    for (int p = 0; p < m_pebbs; ++p) {
        const int offset = p * m_desc.pebbStride;
        int k = 0;
        for (const SimBlock &b : m_desc.pebbBlocks) {
            for (int i = 0; i < b.count && k < m_desc.pebbSignals.size(); ++i, ++k)
                setWord(b.start + offset + i, signalWord(m_desc.pebbSignals.at(k), k, t, 0.7 * p + 2.094 * (k % 3)));
        }
        // Build text (six registers) and type word follow the block.
        const QString build = QStringLiteral("HCB%1-V1.%2").arg(p + 1, 2, 10, QLatin1Char('0')).arg(m_opt.index);
        const QVector<uint16_t> words = SimEncoding::buildInfoWords(build, 6);
        for (int i = 0; i < 6; ++i)
            setWord(infoBase + offset + i, words.at(i));
        setWord(infoBase + offset + 6, m_size.code);
    }
}
