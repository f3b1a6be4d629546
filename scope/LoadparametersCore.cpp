// Reading a recording: line rules, unit and PEBB lines, data lines parsed once
// into typed stores, clock texts turned into steps, hand-over lists.
#include "LoadparametersCore.h"

#include "LoadparametersLines.h"
#include "ValueFetch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// A cell holds a trip code, a bit text of up to 16 lanes packed two bits per
// lane, or the index of a text kept beside the column.
namespace {

constexpr quint64 kTagMask = quint64(3) << 62;
constexpr quint64 kTagPacked = 0;
constexpr quint64 kTagTrip = quint64(1) << 62;
constexpr quint64 kTagText = quint64(2) << 62;
constexpr int kMaxPackedLanes = 16;
constexpr qint64 kDayMs = 24 * 3600 * 1000;
constexpr qint64 kHalfDayMs = kDayMs / 2;

const QString kUndefined = QStringLiteral("Undefined error");

QString tr(const char *text)
{
    return QCoreApplication::translate("Loadparameters", text);
}

bool packLanes(const char *b, const char *e, quint64 *cell)
{
    const qint64 n = e - b;
    if (n > kMaxPackedLanes)
        return false;
    quint64 bits = 0;
    for (int i = 0; i < n; ++i) {
        quint64 code;
        switch (b[i]) {
        case 'L': code = 1; break;
        case 'H': code = 2; break;
        case '-': code = 3; break;
        default: return false;
        }
        bits |= code << (2 * i);
    }
    *cell = kTagPacked | (quint64(n) << 32) | bits;
    return true;
}

QString unpackLanes(quint64 cell)
{
    const int n = int((cell >> 32) & 0x1F);
    QString text(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        static const char lanes[4] = {'?', 'L', 'H', '-'};
        text[i] = QLatin1Char(lanes[(cell >> (2 * i)) & 3]);
    }
    return text;
}

bool onlyLanes(const char *b, const char *e)
{
    for (; b < e; ++b)
        if (*b != 'L' && *b != 'H' && *b != '-')
            return false;
    return true;
}

// A number as QString::toDouble reads one: blanks around it, a leading "+".
bool readNumber(const char *b, const char *e, double *out)
{
    while (b < e && (*b == ' ' || *b == '\t'))
        ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t'))
        --e;
    if (b < e && *b == '+' && e - b > 1 && b[1] != '-')
        ++b;
    if (b == e)
        return false;
    const auto r = std::from_chars(b, e, *out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == e;
}

// The usual value text of a recording, "-12,345" or "1,5e+06": at most 15
// digits and a power of ten a double holds exactly, so one multiplication or
// division rounds correctly. False sends the text to the full reader.
bool readPlainNumber(const char *b, const char *e, double *out)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = b < e && *b == '-';
    if (negative)
        ++b;
    quint64 mantissa = 0;
    int significant = 0, scale = 0;
    bool anyDigit = false, separator = false;
    for (; b < e; ++b) {
        const char c = *b;
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (mantissa != 0 || c != '0')
                ++significant;
            mantissa = mantissa * 10 + quint64(c - '0');
            if (separator)
                --scale;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (!anyDigit || significant > 15)
        return false;
    if (b < e) {
        if (*b != 'e' && *b != 'E')
            return false;
        ++b;
        bool negativeExponent = false;
        if (b < e && (*b == '+' || *b == '-'))
            negativeExponent = *b++ == '-';
        int exponent = 0, exponentDigits = 0;
        for (; b < e && *b >= '0' && *b <= '9' && exponentDigits < 4; ++b, ++exponentDigits)
            exponent = exponent * 10 + (*b - '0');
        if (b != e || exponentDigits == 0)
            return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (scale < -22 || scale > 22)
        return false;
    const double m = double(mantissa);
    *out = scale < 0 ? m / powers[-scale] : m * powers[scale];
    if (negative)
        *out = -*out;
    return true;
}

// A decimal integer; ok false when the text is not one or does not fit.
qint64 readInteger(const char *b, const char *e, bool *ok)
{
    qint64 v = 0;
    if (b < e && *b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v, 10);
    *ok = b < e && r.ec == std::errc() && r.ptr == e;
    return *ok ? v : 0;
}

// "h:m:s" with one or two digits each; the hour within lo..hi.
bool readClock(const char *b, const char *e, int lo, int hi, qint64 *ms)
{
    int parts[3] = {0, 0, 0};
    int n = 0;
    const char *p = b;
    for (; n < 3; ++n) {
        const char *start = p;
        int v = 0;
        while (p < e && *p >= '0' && *p <= '9' && p - start < 2)
            v = v * 10 + (*p++ - '0');
        if (p == start)
            return false;
        parts[n] = v;
        if (n < 2) {
            if (p == e || *p != ':')
                return false;
            ++p;
        }
    }
    if (p != e || parts[0] < lo || parts[0] > hi || parts[1] > 59 || parts[2] > 59)
        return false;
    *ms = (qint64(parts[0]) * 3600 + parts[1] * 60 + parts[2]) * 1000;
    return true;
}

bool containsNoCase(const char *b, const char *e, char first, char second)
{
    for (const char *p = b; p + 1 < e; ++p)
        if ((p[0] | 0x20) == first && (p[1] | 0x20) == second)
            return true;
    return false;
}

LoadparametersCore::MemoryProbe &memoryProbe()
{
    static LoadparametersCore::MemoryProbe probe;
    return probe;
}

QMutex g_probeMutex;

} // namespace

LoadparametersCore::LoadparametersCore()
    : m_resolver([](const QString &name) { return Value_Fetch::findCsvFromRsrc(name); })
{
    setLanguage(0);
}

void LoadparametersCore::setMemoryProbe(MemoryProbe probe)
{
    QMutexLocker locker(&g_probeMutex);
    memoryProbe() = std::move(probe);
}

qint64 LoadparametersCore::availableMemory()
{
    {
        QMutexLocker locker(&g_probeMutex);
        if (memoryProbe())
            return memoryProbe()();
    }
    QFile info(QStringLiteral("/proc/meminfo"));
    if (info.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = info.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("MemAvailable:")) {
                const QList<QByteArray> parts = line.simplified().split(' ');
                bool ok = false;
                const qint64 kb = parts.value(1).toLongLong(&ok);
                if (ok)
                    return kb * 1024;
            }
        }
    }
    return std::numeric_limits<qint64>::max();
}

void LoadparametersCore::setLanguage(int index)
{
    m_languageIndex = index;
    m_language = Value_Fetch::languageName(uint(qMax(0, index)));
}

void LoadparametersCore::clear()
{
    m_failure = Failure();
    m_line.clear();
    m_recordDate.clear();
    m_unitLines.clear();
    m_pebbLines.clear();
    m_unitByKey.clear();
    m_units.clear();
    m_unitDesc.clear();
    m_pebbs.clear();
    m_descs.clear();
    m_descByPath.clear();
    m_pebbCsvPath.clear();
    m_pebbDescIndex = -1;
    m_pebbUnitNumber = 0;
    m_pebbUnitIndex = -1;
    m_comment.clear();
    m_columnSeen = m_commentBegun = m_isPebbFile = false;
    m_lastKey.clear();
    m_lastUnit = -1;
    m_firstCommentLine = true;
}

bool LoadparametersCore::fail(const QString &text, const QString &title)
{
    m_failure.text = text;
    m_failure.title = title.isEmpty() ? tr("Error") : title;
    return false;
}

void LoadparametersCore::split(int maxFields)
{
    m_starts.resize(0);
    m_ends.resize(0);
    const char *data = m_line.constData();
    const int size = m_line.size();
    int start = 0;
    while (true) {
        if (m_starts.size() + 1 >= maxFields) {
            m_starts.append(start);
            m_ends.append(size);
            return;
        }
        const void *hit = std::memchr(data + start, ';', size_t(size - start));
        const int end = hit ? int(static_cast<const char *>(hit) - data) : size;
        m_starts.append(start);
        m_ends.append(end);
        if (!hit)
            return;
        start = end + 1;
    }
}

bool LoadparametersCore::fieldIs(int n, const char *text) const
{
    if (n >= fieldCount())
        return false;
    const int len = int(std::strlen(text));
    return m_ends.at(n) - m_starts.at(n) == len && std::memcmp(m_line.constData() + m_starts.at(n), text, size_t(len)) == 0;
}

QString LoadparametersCore::fieldText(int n) const
{
    if (n >= fieldCount())
        return QString();
    return QString::fromUtf8(m_line.constData() + m_starts.at(n), m_ends.at(n) - m_starts.at(n));
}

bool LoadparametersCore::load(QIODevice *device, qint64 size, bool isPebbFile, const QDate &loadDate)
{
    clear();
    m_isPebbFile = isPebbFile;
    m_loadDay = loadDate;
    // The stores take about the file's size; keep room for the rest.
    if (size > 0 && size > availableMemory() / 3)
        return fail(tr("Not enough memory to load this file"));

    RecLineReader reader(device, MaxLineBytes);
    const char *data = nullptr;
    int length = 0;
    bool terminated = false;
    bool first = true;
    while (true) {
        const RecLineReader::Result r = reader.next(&data, &length, &terminated);
        if (r == RecLineReader::End)
            break;
        if (r == RecLineReader::TooLong)
            return fail(tr("Invalid Rec file"));
        if (first) {
            m_line = RecLineReader::toUtf8(QByteArray(data, length), true);
            split(2);
            m_recordDate = fieldText(0).remove(QLatin1Char(','));
            first = false;
            continue;
        }
        // A save cut short leaves its last data line without a line end.
        if (!terminated && !m_commentBegun)
            break;
        if (RecLineReader::isAscii(data, length)) {
            m_line.resize(length);
            std::memcpy(m_line.data(), data, size_t(length));
        } else {
            m_line = RecLineReader::toUtf8(QByteArray(data, length), false);
        }
        if (!takeLine())
            return false;
    }
    if (first)
        return fail(tr("Invalid Rec file"));
    if (m_units.isEmpty())
        return fail(tr("Invalid Rec file"));
    if (m_isPebbFile && (m_pebbs.isEmpty() || m_pebbs.first().elapsedMs.isEmpty()))
        return fail(tr("Invalid Rec file"), tr("Information"));
    m_pebbUnitIndex = m_pebbUnitNumber >= 1 && m_pebbUnitNumber <= m_units.size() ? int(m_pebbUnitNumber - 1) : -1;

    // Give back what the growing vectors held in reserve.
    for (QVector<RecSeries> *list : {&m_units, &m_pebbs}) {
        for (RecSeries &series : *list) {
            series.elapsedMs.squeeze();
            for (RecColumn &column : series.columns) {
                column.numbers.squeeze();
                column.cells.squeeze();
                column.textIndex = QHash<QString, int>();
            }
        }
    }
    return true;
}

bool LoadparametersCore::takeLine()
{
    const bool hasSeparator = m_line.contains(';');
    if (!hasSeparator && !m_columnSeen)
        return fail(tr("Invalid Rec file"));

    split(std::numeric_limits<int>::max());
    const auto anyFieldIsComment = [this] {
        for (int i = 0; i < fieldCount(); ++i)
            if (fieldIs(i, "[COMMENT]"))
                return true;
        return false;
    };
    const bool bracket = std::memchr(m_line.constData(), '[', size_t(m_ends.at(0))) != nullptr;
    if (bracket || m_commentBegun) {
        if (anyFieldIsComment()) {
            m_commentBegun = true;
            return true;
        }
        if (!m_firstCommentLine)
            m_comment += QLatin1Char('\n');
        m_comment += QString::fromUtf8(m_line);
        m_firstCommentLine = false;
        return true;
    }
    if (fieldCount() < 3)
        return fail(tr("Invalid Rec file"));

    // PEBB lines: "PEBB" and digits in field 0 of a header line, in field 1
    // of a data line.
    const int pebbField = m_columnSeen ? 1 : 0;
    const int fb = m_starts.at(pebbField), fe = m_ends.at(pebbField);
    bool pebbLine = fe - fb > 4 && std::memcmp(m_line.constData() + fb, "PEBB", 4) == 0;
    for (int i = fb + 4; pebbLine && i < fe; ++i)
        pebbLine = m_line.at(i) >= '0' && m_line.at(i) <= '9';
    if (pebbLine) {
        if (!m_isPebbFile) {
            if (anyFieldIsComment())
                m_commentBegun = true;
            return true;
        }
        if (fieldEmpty(2))
            return true;
        if (!m_columnSeen)
            return pebbHeaderLine();
        bool ok = false;
        const qint64 p = readInteger(m_line.constData() + fb + 4, m_line.constData() + fe, &ok);
        if (!ok || p < 1 || p > m_pebbs.size() || m_pebbDescIndex < 0)
            return fail(tr("Invalid Rec file"));
        return dataLine(m_pebbs[int(p - 1)], m_descs.at(m_pebbDescIndex), true);
    }
    if (fieldIs(0, "Time "))
        return columnLine();
    if (fieldEmpty(2))
        return true;
    if (!m_columnSeen)
        return unitLine();

    // Lines of one unit come in runs: the unit of the line before is tried first.
    const char *key = m_line.constData() + m_starts.at(1);
    const int keySize = m_ends.at(1) - m_starts.at(1);
    int unit = m_lastUnit;
    if (unit < 0 || m_lastKey.size() != keySize || std::memcmp(m_lastKey.constData(), key, size_t(keySize)) != 0) {
        m_lastKey = QByteArray(key, keySize);
        unit = m_lastUnit = m_unitByKey.value(m_lastKey, -1);
    }
    if (unit < 0)
        return fail(tr("Invalid Rec file"));
    return dataLine(m_units[unit], m_descs.at(m_unitDesc.at(unit)), false);
}

bool LoadparametersCore::unitLine()
{
    if (m_units.size() >= MaxUnits)
        return fail(tr("Invalid Rec file"));
    if (fieldCount() < 5)
        return fail(tr("CSV file not found"));
    QStringList header;
    for (int i = 0; i < 5; ++i)
        header.append(fieldText(i));
    QString name = header.at(4);
    name.remove(QStringLiteral(".CSV"), Qt::CaseInsensitive);
    const QString path = m_resolver(name);
    if (path.isEmpty())
        return fail(tr("CSV file not found"));
    int desc = -1;
    if (!readDescription(path, false, &desc))
        return false;

    const QByteArray key = header.at(0).toUtf8();
    if (!m_unitByKey.contains(key))
        m_unitByKey.insert(key, m_units.size());
    m_unitLines.append(header);
    m_unitDesc.append(desc);
    RecSeries series;
    for (const QStringList &row : m_descs.at(desc).signalRows) {
        RecColumn column;
        if (row.value(7) == QLatin1String("N"))
            column.kind = RecColumn::Analog;
        else
            column.kind = row.value(6) == QLatin1String("Y") ? RecColumn::Trip : RecColumn::Digital;
        series.columns.append(column);
    }
    m_units.append(series);
    return true;
}

bool LoadparametersCore::pebbHeaderLine()
{
    if (m_pebbLines.size() >= MaxPebbs)
        return fail(tr("Invalid Rec file"));
    if (fieldCount() < 4)
        return fail(tr("Invalid Rec file"));
    QStringList header;
    for (int i = 0; i < qMin(fieldCount(), 5); ++i)
        header.append(fieldText(i));
    QString name;
    if (fieldEmpty(3)) {
        // The first unit's file and unit; a PEBB line before any unit names none.
        if (m_unitLines.isEmpty())
            return fail(tr("Invalid Rec file"));
        name = m_unitLines.first().at(4);
        m_pebbUnitNumber = 1;
    } else {
        bool ok = fieldCount() > 4;
        const qint64 number = ok ? readInteger(m_line.constData() + m_starts.at(4), m_line.constData() + m_ends.at(4), &ok) : 0;
        if (!ok)
            return fail(tr("Invalid Rec file"));
        m_pebbUnitNumber = number;
        name = header.at(3);
    }
    name.remove(QStringLiteral(".CSV"), Qt::CaseInsensitive);
    const QString path = m_resolver(name);
    if (path.isEmpty())
        return fail(tr("CSV file not found"));
    m_pebbCsvPath = path;
    header[3] = name;
    m_pebbLines.append(header);
    return true;
}

bool LoadparametersCore::columnLine()
{
    m_columnSeen = true;
    if (!m_isPebbFile || m_pebbDescIndex >= 0)
        return true;
    if (m_pebbCsvPath.isEmpty())
        return fail(tr("CSV file not found"), tr("Information"));
    if (!readDescription(m_pebbCsvPath, true, &m_pebbDescIndex))
        return false;
    RecSeries series;
    for (const QStringList &row : m_descs.at(m_pebbDescIndex).signalRows) {
        RecColumn column;
        column.kind = row.value(7) == QLatin1String("N") ? RecColumn::Analog : RecColumn::Digital;
        series.columns.append(column);
    }
    m_pebbs.fill(series, m_pebbLines.size());
    return true;
}

bool LoadparametersCore::dataLine(RecSeries &series, const RecDescription &desc, bool pebb)
{
    // Field 0 the time, field 1 the unit or PEBB, then one field per row.
    const int rows = series.columns.size();
    if (fieldCount() < rows + 2)
        return fail(tr("Invalid Rec file"));
    if (!appendTime(series, 0))
        return false;
    for (int i = 0; i < rows; ++i)
        if (!appendValue(series.columns[i], desc.signalRows.at(i), i + 2, pebb))
            return false;
    return true;
}

bool LoadparametersCore::appendTime(RecSeries &series, int field)
{
    const char *b = m_line.constData() + m_starts.at(field);
    const char *e = m_line.constData() + m_ends.at(field);
    const char *comma = static_cast<const char *>(std::memchr(b, ',', size_t(e - b)));
    const char *clockEnd = comma ? comma : e;
    qint64 clock = 0;
    if (!containsNoCase(b, clockEnd, 'a', 'm') && !containsNoCase(b, clockEnd, 'p', 'm')) {
        const char *tb = b, *te = clockEnd;
        while (tb < te && *tb == ' ')
            ++tb;
        while (te > tb && te[-1] == ' ')
            --te;
        if (!readClock(tb, te, 0, 23, &clock))
            return fail(tr("Invalid Rec file"));
    } else {
        const char *blank = static_cast<const char *>(std::memchr(b, ' ', size_t(clockEnd - b)));
        if (!blank || clockEnd - blank != 3 || !readClock(b, blank, 1, 12, &clock))
            return fail(tr("Invalid Rec file"));
        const bool pm = std::memcmp(blank + 1, "PM", 2) == 0;
        if (!pm && std::memcmp(blank + 1, "AM", 2) != 0)
            return fail(tr("Invalid Rec file"));
        if (clock >= 12 * 3600 * 1000)
            clock -= 12 * 3600 * 1000;
        if (pm)
            clock += 12 * 3600 * 1000;
    }
    qint64 ms = 0;
    if (comma) {
        const char *me = static_cast<const char *>(std::memchr(comma + 1, ',', size_t(e - comma - 1)));
        bool ok = false;
        ms = readInteger(comma + 1, me ? me : e, &ok);
        if (!ok || ms < -kDayMs || ms > kDayMs)
            ms = 0;
    }
    const qint64 t = clock + ms;
    if (series.elapsedMs.isEmpty()) {
        // Only the first sample meets the calendar; the rest are steps.
        QDateTime at(m_loadDay, QTime::fromMSecsSinceStartOfDay(int(clock)), Qt::LocalTime);
        if (!at.isValid())
            at = QDateTime(m_loadDay, QTime(0, 0), Qt::LocalTime).addMSecs(clock);
        series.firstMs = at.toMSecsSinceEpoch() + ms;
        series.firstClock = QByteArray(b, int(e - b));
        series.elapsedMs.append(0);
    } else {
        qint64 step = t - series.previousClock;
        if (step < 0 && -step > kHalfDayMs)
            step += kDayMs;   // midnight
        if (step < 0)
            step = series.previousStep;   // the clock was set back
        series.previousStep = step;
        series.elapsedMs.append(series.elapsedMs.last() + step);
    }
    series.previousClock = t;
    series.lastClock.resize(int(e - b));
    std::memcpy(series.lastClock.data(), b, size_t(e - b));
    return true;
}

bool LoadparametersCore::appendValue(RecColumn &column, const QStringList &row, int field, bool pebb)
{
    Q_UNUSED(row)
    const char *b = m_line.constData() + m_starts.at(field);
    const char *e = m_line.constData() + m_ends.at(field);
    if (column.kind == RecColumn::Analog) {
        double v = 0.0;
        if (readPlainNumber(b, e, &v)) {
            column.numbers.append(v);
            if (v < column.minimum)
                column.minimum = v;
            else if (v > column.maximum)
                column.maximum = v;
            return true;
        }
    }
    const bool hasComma = std::memchr(b, ',', size_t(e - b)) != nullptr;
    const char *colon = static_cast<const char *>(std::memchr(b, ':', size_t(e - b)));

    const auto tripCode = [&](qint64 *code, bool strict) {
        const char *pe = static_cast<const char *>(std::memchr(colon + 1, ':', size_t(e - colon - 1)));
        bool ok = false;
        *code = readInteger(colon + 1, pe ? pe : e, &ok);
        if (!ok || *code < std::numeric_limits<qint32>::min() || *code > std::numeric_limits<qint32>::max()) {
            *code = 0;
            return !strict;
        }
        return true;
    };
    const auto addNumber = [&](double v) {
        column.numbers.append(v);
        // A value that is not finite shows but never stretches the range.
        if (!std::isfinite(v))
            return;
        if (v < column.minimum)
            column.minimum = v;
        else if (v > column.maximum)
            column.maximum = v;
    };

    switch (column.kind) {
    case RecColumn::Analog: {
        if (pebb && !hasComma && colon) {
            qint64 code = 0;
            if (!tripCode(&code, true))
                return fail(tr("Invalid Rec file"));
            column.tripAt.insert(column.numbers.size(), qint32(code));
            column.numbers.append(0.0);
            column.minimum = 0.0;
            column.maximum = 100.0;
            return true;
        }
        double v = 0.0;
        bool ok;
        if (hasComma) {
            char local[64];
            QByteArray heap;
            char *dotted = local;
            if (e - b > qint64(sizeof local)) {
                heap.resize(int(e - b));
                dotted = heap.data();
            }
            for (const char *p = b; p < e; ++p)
                dotted[p - b] = *p == ',' ? '.' : *p;
            ok = readNumber(dotted, dotted + (e - b), &v);
        } else {
            ok = readNumber(b, e, &v);
        }
        if (!ok) {
            if (!pebb)
                qDebug() << (hasComma ? "ERROR IN CONVERSION " : "ERROR IN CONVERSION 11");
            return fail(tr("Invalid Rec file"));
        }
        addNumber(v);
        return true;
    }
    case RecColumn::Trip: {
        if (!colon) {
            qDebug() << "ERROR IN TRIP";
            return fail(tr("Invalid Rec file"));
        }
        qint64 code = 0;
        tripCode(&code, false);
        column.cells.append(kTagTrip | quint32(qint32(code)));
        return true;
    }
    case RecColumn::Digital:
        break;
    }

    if (pebb && colon) {
        qint64 code = 0;
        if (!tripCode(&code, true))
            return fail(tr("Invalid Rec file"));
        column.cells.append(kTagTrip | quint32(qint32(code)));
        return true;
    }
    const bool zero = e - b == 1 && *b == '0';
    if (!pebb && !zero && !onlyLanes(b, e)) {
        qDebug() << "ERROR IN DIGITAL";
        return fail(tr("Invalid Rec file"));
    }
    quint64 cell = 0;
    if (!packLanes(b, e, &cell)) {
        const QString text = QString::fromUtf8(b, int(e - b));
        auto it = column.textIndex.constFind(text);
        int index;
        if (it == column.textIndex.constEnd()) {
            index = column.texts.size();
            column.texts.append(text);
            column.textIndex.insert(text, index);
        } else {
            index = it.value();
        }
        cell = kTagText | quint32(index);
    }
    column.cells.append(cell);
    return true;
}

QString LoadparametersCore::tripText(const RecDescription &desc, qint64 code) const
{
    if (m_languageIndex < 0 || m_languageIndex >= desc.tripRows.size())
        return kUndefined;
    const QStringList &row = desc.tripRows.at(m_languageIndex);
    const qint64 n = qMax<qint64>(0, code);
    return n + 1 < row.size() ? row.at(int(n + 1)) : kUndefined;
}

QVariant LoadparametersCore::cellValue(const RecColumn &column, int sample, const RecDescription &desc) const
{
    if (column.kind == RecColumn::Analog) {
        const auto trip = column.tripAt.constFind(sample);
        if (trip != column.tripAt.constEnd())
            return tripText(desc, trip.value());
        return column.numbers.at(sample);
    }
    const quint64 cell = column.cells.at(sample);
    switch (cell & kTagMask) {
    case kTagTrip:
        return tripText(desc, qint32(quint32(cell & 0xFFFFFFFFu)));
    case kTagText:
        return column.texts.value(int(cell & 0xFFFFFFFFu));
    default:
        return unpackLanes(cell);
    }
}

quint32 LoadparametersCore::recordHighBits(int unit, int signal, int sample) const
{
    if (signal < 0 || signal >= signalCount(unit) || sample < 0 || sample >= sampleCount(unit))
        return 0;
    const RecColumn &column = m_units.at(unit).columns.at(signal);
    if (column.kind == RecColumn::Analog)
        return 0;
    const quint64 cell = column.cells.at(sample);
    quint32 bits = 0;
    switch (cell & kTagMask) {
    case kTagPacked: {
        const int n = int((cell >> 32) & 0x1F);
        for (int i = 0; i < n; ++i)
            if (((cell >> (2 * i)) & 3) == 2)
                bits |= 1u << (n - 1 - i);
        break;
    }
    case kTagText: {
        const QString text = column.texts.value(int(cell & 0xFFFFFFFFu));
        const int n = qMin(32, text.size());
        for (int b = 0; b < n; ++b)
            if (text.at(text.size() - 1 - b) == QLatin1Char('H'))
                bits |= 1u << b;
        break;
    }
    default:
        break;
    }
    return bits;
}

bool LoadparametersCore::recordTripCode(int unit, int signal, int sample, qint64 *code) const
{
    if (signal < 0 || signal >= signalCount(unit) || sample < 0 || sample >= sampleCount(unit))
        return false;
    const RecColumn &column = m_units.at(unit).columns.at(signal);
    if (column.kind == RecColumn::Analog)
        return false;
    const quint64 cell = column.cells.at(sample);
    if ((cell & kTagMask) != kTagTrip)
        return false;
    *code = qint32(quint32(cell & 0xFFFFFFFFu));
    return true;
}

QString LoadparametersCore::rangeText(const RecColumn &column) const
{
    if (column.kind != RecColumn::Analog)
        return QStringLiteral("0:100");
    const double upper = column.maximum + std::abs(column.maximum * 20 / 100);
    const double lower = column.minimum - std::abs(column.minimum * 20 / 100);
    return QString::number(lower, 'g', 6) + QLatin1Char(':') + QString::number(upper, 'g', 6);
}

// ---------------------------------------------------------------------------
// Queries

QString LoadparametersCore::startTime() const
{
    return m_units.isEmpty() ? QString() : QString::fromUtf8(m_units.first().firstClock);
}

QString LoadparametersCore::stopTime() const
{
    return m_units.isEmpty() ? QString() : QString::fromUtf8(m_units.first().lastClock);
}

int LoadparametersCore::signalCount(int unit) const
{
    return unit >= 0 && unit < m_units.size() ? m_units.at(unit).columns.size() : 0;
}

int LoadparametersCore::sampleCount(int unit) const
{
    return unit >= 0 && unit < m_units.size() ? m_units.at(unit).elapsedMs.size() : 0;
}

const RecDescription *LoadparametersCore::unitDescription(int unit) const
{
    return unit >= 0 && unit < m_unitDesc.size() ? &m_descs.at(m_unitDesc.at(unit)) : nullptr;
}

QVariant LoadparametersCore::recordValue(int unit, int signal, int sample) const
{
    if (signal < 0 || signal >= signalCount(unit) || sample < 0 || sample >= sampleCount(unit))
        return QVariant();
    return cellValue(m_units.at(unit).columns.at(signal), sample, m_descs.at(m_unitDesc.at(unit)));
}

double LoadparametersCore::recordTimeKey(int unit, int sample) const
{
    if (sample < 0 || sample >= sampleCount(unit))
        return 0.0;
    const RecSeries &s = m_units.at(unit);
    return double((s.firstMs + s.elapsedMs.at(sample)) / 1000);
}

double LoadparametersCore::recordElapsed(int unit, int sample) const
{
    if (sample < 0 || sample >= sampleCount(unit))
        return 0.0;
    return double(m_units.at(unit).elapsedMs.at(sample)) * 0.001;
}

QString LoadparametersCore::recordRangeText(int unit, int signal) const
{
    if (signal < 0 || signal >= signalCount(unit))
        return QString();
    return rangeText(m_units.at(unit).columns.at(signal));
}

int LoadparametersCore::pebbSignalCount() const
{
    return m_pebbs.isEmpty() ? 0 : m_pebbs.first().columns.size();
}

int LoadparametersCore::pebbSampleCount(int pebb) const
{
    return pebb >= 0 && pebb < m_pebbs.size() ? m_pebbs.at(pebb).elapsedMs.size() : 0;
}

QVariant LoadparametersCore::pebbValue(int pebb, int signal, int sample) const
{
    if (signal < 0 || signal >= pebbSignalCount() || sample < 0 || sample >= pebbSampleCount(pebb))
        return QVariant();
    return cellValue(m_pebbs.at(pebb).columns.at(signal), sample, m_descs.at(m_pebbDescIndex));
}

double LoadparametersCore::pebbTimeKey(int pebb, int sample) const
{
    if (sample < 0 || sample >= pebbSampleCount(pebb))
        return 0.0;
    const RecSeries &s = m_pebbs.at(pebb);
    return double((s.firstMs + s.elapsedMs.at(sample)) / 1000);
}

double LoadparametersCore::pebbElapsed(int pebb, int sample) const
{
    if (sample < 0 || sample >= pebbSampleCount(pebb))
        return 0.0;
    return double(m_pebbs.at(pebb).elapsedMs.at(sample)) * 0.001;
}

QString LoadparametersCore::pebbRangeText(int pebb, int signal) const
{
    if (pebb < 0 || pebb >= m_pebbs.size() || signal < 0 || signal >= pebbSignalCount())
        return QString();
    return rangeText(m_pebbs.at(pebb).columns.at(signal));
}

// ---------------------------------------------------------------------------
// Hand-over

void LoadparametersCore::handOverEntries(const RecSeries &series, const RecDescription &desc, bool withText,
                                         QList<QStringList> *out) const
{
    for (int i = 0; i < series.columns.size(); ++i) {
        const RecColumn &column = series.columns.at(i);
        const QStringList &row = desc.signalRows.at(i);
        const QString last = column.size() > 0 ? cellValue(column, column.size() - 1, desc).toString() : QString();
        const QString range = rangeText(column);
        QStringList entry;
        if (withText)
            entry << row.value(11);
        entry << last << row.value(3) << range.section(QLatin1Char(':'), 0, 0) << range.section(QLatin1Char(':'), -1);
        out->append(entry);
    }
}

void LoadparametersCore::recordHandOver(QList<QString> *names, QList<QList<QStringList>> *entries) const
{
    for (int u = 0; u < m_units.size(); ++u) {
        names->append(m_unitLines.at(u).value(2));
        QList<QStringList> list;
        handOverEntries(m_units.at(u), m_descs.at(m_unitDesc.at(u)), true, &list);
        entries->append(list);
    }
}

void LoadparametersCore::pebbHandOver(QList<QString> *labels, QStringList *texts, QList<QList<QStringList>> *rows) const
{
    if (m_pebbDescIndex < 0)
        return;
    const RecDescription &desc = m_descs.at(m_pebbDescIndex);
    for (int p = 0; p < m_pebbs.size(); ++p) {
        labels->append(m_pebbLines.value(p).value(2));
        for (const QStringList &row : desc.signalRows)
            texts->append(row.value(11));
        QList<QStringList> list;
        handOverEntries(m_pebbs.at(p), desc, false, &list);
        rows->append(list);
    }
}
