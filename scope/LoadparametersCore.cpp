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
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// A cell holds a trip code, a bit text of up to 16 lanes packed two bits per
// lane, or the index of a text kept beside the column.
namespace {

// The top two bits of a cell tell its kind: 0 for packed lanes, 1 for a trip code, 2 for a text
// index. A packed cell keeps its lane count in bits 32 to 36 and its lane codes below bit 32. Trip
// and text cells keep their code or index in the low 32 bits.
constexpr quint64 kTagMask = quint64(3) << 62;
constexpr quint64 kTagPacked = 0;
constexpr quint64 kTagTrip = quint64(1) << 62;
constexpr quint64 kTagText = quint64(2) << 62;
// Sixteen lanes at two bits each fill exactly the 32 bits below the lane count.
constexpr int kMaxPackedLanes = 16;
// 86,400,000 ms in a day; half of it (43,200,000) is the limit appendTime uses to tell a pass over
// midnight from a clock set back.
constexpr qint64 kDayMs = 24 * 3600 * 1000;
constexpr qint64 kHalfDayMs = kDayMs / 2;
// A recording is read in blocks of this size; the data lines of one block are
// parsed while the next one is read and sorted.
constexpr int kBlockBytes = 4 << 20;

// Answered by tripText when the language has no row or the code lies past the end of the row.
const QString kUndefined = QStringLiteral("Undefined error");

// Lane i goes to bits 2i and 2i+1 as L=1, H=2, -=3, so code 0 never marks a lane. For example
// "HL-" packs as 2 | 1<<2 | 3<<4 = 0x36 with count 3 at bit 32. More than 16 characters, or any
// other character, answers false and the caller keeps the text instead. An empty text packs to
// count 0.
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

// Reverses packLanes: the count from bits 32 to 36, then one character per two-bit code; '?'
// stands for code 0, which packLanes never writes.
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

// True on an empty range, so an empty field passes as a lane text.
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
    // Blanks and tabs are trimmed from both ends. A single leading '+' is dropped unless a '-'
    // follows it, so "+-1" still fails.
    while (b < e && (*b == ' ' || *b == '\t'))
        ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t'))
        --e;
    if (b < e && *b == '+' && e - b > 1 && b[1] != '-')
        ++b;
    if (b == e)
        return false;
    // from_chars must use up the whole text, so trailing junk fails. It also accepts "inf" and
    // "nan", which is why addNumber checks for non-finite values.
    const auto r = std::from_chars(b, e, *out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == e;
}

// The usual value text of a recording, "-12,345" or "1,5e+06": at most 15
// digits and a power of ten a double holds exactly, so one multiplication or
// division rounds correctly. False sends the text to the full reader.
bool readPlainNumber(const char *b, const char *e, double *out)
{
    // Every power up to 1e22 is exact in a double, which keeps the single multiply or divide
    // correctly rounded.
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = b < e && *b == '-';
    if (negative)
        ++b;
    quint64 mantissa = 0;
    int significant = 0, scale = 0;
    bool anyDigit = false, separator = false;
    // Digits build the mantissa; each digit after the one ',' or '.' lowers the scale by one.
    // Leading zeros are not counted as significant. For example "-12,345" gives mantissa 12345 and
    // scale -3, so the result is -12.345.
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
    // More than 15 significant digits may not fit a double exactly; "-" alone has no digit.
    if (!anyDigit || significant > 15)
        return false;
    // Anything after the digits must be an exponent. For "1,5e+06" that is mantissa 15, scale -1+6
    // = 5, giving 15 * 1e5 = 1.5e6. A blank also ends up here and is refused.
    if (b < e) {
        if (*b != 'e' && *b != 'E')
            return false;
        ++b;
        bool negativeExponent = false;
        if (b < e && (*b == '+' || *b == '-'))
            negativeExponent = *b++ == '-';
        int exponent = 0, exponentDigits = 0;
        // At most four exponent digits are read; a fifth leaves b short of e and fails.
        for (; b < e && *b >= '0' && *b <= '9' && exponentDigits < 4; ++b, ++exponentDigits)
            exponent = exponent * 10 + (*b - '0');
        if (b != e || exponentDigits == 0)
            return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    // Outside ±22 the power is no longer in the exact table.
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
    // Only a '+' is stripped here; from_chars reads a '-' itself. Empty text, or "+" alone,
    // answers ok false and 0.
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
    // Exactly three parts with ':' between them, each one or two digits. A third digit is neither
    // ':' nor the end, so it fails. For example "7:05:09" gives (7*3600 + 5*60 + 9)*1000 =
    // 25,509,000 ms.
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

// The callers pass lower-case letters; OR with 0x20 lowers ASCII capitals, so "Pm", "PM" and "pm"
// all match.
bool containsNoCase(const char *b, const char *e, char first, char second)
{
    for (const char *p = b; p + 1 < e; ++p)
        if ((p[0] | 0x20) == first && (p[1] | 0x20) == second)
            return true;
    return false;
}

// A function-local static, read and written only under g_probeMutex.
LoadparametersCore::MemoryProbe &memoryProbe()
{
    static LoadparametersCore::MemoryProbe probe;
    return probe;
}

QMutex g_probeMutex;

} // namespace

// The pieces are freed only here, all at once; take() never gives one back.
RecArena::~RecArena()
{
    for (void *p : m_pieces)
        freeLarge(p);
}

// A bump allocator. When a request does not fit in what is left of the current piece, a fresh
// piece of Piece bytes is started and the old tail is left unused.
void *RecArena::take(size_t bytes)
{
    if (m_used + bytes > Piece) {
        m_pieces.push_back(allocateLarge(Piece));
        m_used = 0;
    }
    void *p = static_cast<char *>(m_pieces.back()) + m_used;
    m_used += bytes;
    return p;
}

void *RecArena::allocateLarge(size_t bytes)
{
    // Rounds up to a whole number of pieces and aligns the memory to Piece.
    const size_t rounded = (bytes + Piece - 1) / Piece * Piece;
    void *p = nullptr;
    if (posix_memalign(&p, Piece, rounded) != 0)
        throw std::bad_alloc();
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // On Linux this only asks for huge pages; the answer is ignored.
    madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
}

void RecArena::freeLarge(void *p)
{
    // posix_memalign memory is given back with free.
    std::free(p);
}

// By default description files are looked up through Value_Fetch::findCsvFromRsrc; setResolver
// replaces this lookup.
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

// A probe that has been set wins. Otherwise the MemAvailable line of /proc/meminfo is used, for
// example "MemAvailable:  812345 kB" gives 812345 * 1024 bytes.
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
    // With no answer the limit is the largest qint64, so load() never refuses a file for lack of
    // memory.
    return std::numeric_limits<qint64>::max();
}

void LoadparametersCore::setLanguage(int index)
{
    // The index is kept as given even when negative, so tripText then answers kUndefined; only the
    // language name is looked up with the index clamped to 0.
    m_languageIndex = index;
    m_language = Value_Fetch::languageName(uint(qMax(0, index)));
}

// Resets every piece of state a load leaves behind, so a second load starts as from scratch. The
// series are dropped before m_arenas, which owns the memory their stores were given.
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
    m_arenas.clear();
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

// Always answers false, so callers can write "return fail(...)" or "ok || fail(...)". An empty
// title becomes "Error".
bool LoadparametersCore::fail(const QString &text, const QString &title)
{
    m_failure.text = text;
    m_failure.title = title.isEmpty() ? tr("Error") : title;
    return false;
}

// Fills m_starts and m_ends with the field bounds of m_line. The last of maxFields fields takes
// the rest of the line, separators and all, so split(2) on "a;b;c" gives "a" and "b;c". A line
// without ';' gives one field.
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

// An exact byte comparison; a field past the last one never matches.
bool LoadparametersCore::fieldIs(int n, const char *text) const
{
    if (n >= fieldCount())
        return false;
    const int len = int(std::strlen(text));
    return m_ends.at(n) - m_starts.at(n) == len && std::memcmp(m_line.constData() + m_starts.at(n), text, size_t(len)) == 0;
}

// Decoded as UTF-8; empty past the last field.
QString LoadparametersCore::fieldText(int n) const
{
    if (n >= fieldCount())
        return QString();
    return QString::fromUtf8(m_line.constData() + m_starts.at(n), m_ends.at(n) - m_starts.at(n));
}

// Reading a recording: lines are sorted on the reading thread; the data lines
// of each unit and PEBB go, block by block and in file order, to that unit's
// strand, which parses them into the unit's stores on a worker thread while
// the next blocks are read. Strands do not wait for each other. Any other line
// waits until every data line before it is parsed, so lines take effect in
// file order.
struct LoadparametersCore::Pipeline
{
    // At most four block buffers are allocated, so reading holds at most about four times the
    // block capacity.
    static constexpr int MaxBuffers = 4;

    // One read buffer shared by the reading loop and every Work taken from it. When the last
    // holder lets go, the destructor returns the buffer to the free list.
    struct Block
    {
        Pipeline *pipe;
        char *buffer;
        ~Block() { pipe->giveBack(buffer); }
    };
    // Spans that point into the block's buffer; holding the block keeps those bytes alive until
    // they are parsed.
    struct Work
    {
        std::shared_ptr<Block> block;
        QVector<LineSpan> spans;
    };
    // A FIFO of Works for one unit or PEBB. While active, exactly one pool task drains it, so each
    // series has a single writer and its lines are parsed in file order.
    struct Strand
    {
        std::deque<Work> queue;
        bool active = false;
    };

    explicit Pipeline(LoadparametersCore &core)
        : core(core)
    {
        // Between one and eight worker threads.
        pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 8));
    }
    ~Pipeline()
    {
        // Waiting first means no run() still touches the strands. Clearing the strands drops their
        // Works, and each Work returns its buffer to freeBuffers before that list is freed.
        pool.waitForDone();
        strands.clear();
        for (char *buffer : freeBuffers)
            RecArena::freeLarge(buffer);
    }

    // A buffer for the next block; waits while MaxBuffers are in use.
    std::shared_ptr<Block> newBlock(size_t capacity)
    {
        QMutexLocker locker(&mutex);
        // Blocks the reading thread until a worker gives a buffer back.
        while (freeBuffers.empty() && buffers >= MaxBuffers)
            changed.wait(&mutex);
        char *buffer;
        if (!freeBuffers.empty()) {
            buffer = freeBuffers.back();
            freeBuffers.pop_back();
        } else {
            buffer = static_cast<char *>(RecArena::allocateLarge(capacity));
            ++buffers;
        }
        return std::shared_ptr<Block>(new Block{this, buffer});
    }

    void giveBack(char *buffer)
    {
        QMutexLocker locker(&mutex);
        // The wake reaches newBlock; a flush waiter wakes too, checks its condition again and
        // waits on.
        freeBuffers.push_back(buffer);
        changed.wakeAll();
    }

    // Only the reading thread touches pending, so no lock is taken. The span still points into the
    // current block.
    void add(int target, const char *data, int size)
    {
        if (pending.size() <= target)
            pending.resize(target + 1);
        pending[target].append({data, size});
    }

    // Hands the lines taken from block to their strands.
    void submit(const std::shared_ptr<Block> &block)
    {
        // Target t stands for unit t while t < units and for PEBB t - units after that. The series
        // pointers stay valid because units and PEBBs are only added before the column line, and
        // route() dispatches nothing before it.
        const int units = core.m_units.size();
        for (int t = 0; t < pending.size(); ++t) {
            if (pending.at(t).isEmpty())
                continue;
            QMutexLocker locker(&mutex);
            if (int(strands.size()) <= t)
                strands.resize(size_t(t) + 1);
            Strand &strand = strands[size_t(t)];
            strand.queue.push_back({block, std::move(pending[t])});
            // The moved-from list is reset to a plain empty vector so later add() calls can use
            // it.
            pending[t] = QVector<LineSpan>();
            if (strand.active)
                continue;
            strand.active = true;
            const bool pebb = t >= units;
            RecSeries *series = pebb ? &core.m_pebbs[t - units] : &core.m_units[t];
            // Each series gets its own arena the first time it is dispatched.
            if (!series->arena)
                attachArena(series);
            pool.start(QRunnable::create([this, t, series, pebb] { run(t, series, pebb); }));
        }
    }

    // The worker loop of one strand: it pops Works until the queue is empty, then clears active
    // and wakes flush().
    void run(int t, RecSeries *series, bool pebb)
    {
        while (true) {
            // Declared outside the locked scope so its Block is dropped after the mutex is
            // released. ~Block calls giveBack, which takes the same mutex.
            Work work;
            {
                QMutexLocker locker(&mutex);
                Strand &strand = strands[size_t(t)];
                if (strand.queue.empty()) {
                    strand.active = false;
                    changed.wakeAll();
                    return;
                }
                work = std::move(strand.queue.front());
                strand.queue.pop_front();
            }
            // After a failure the remaining Works are still popped, without parsing, so their
            // buffers go back and the strand ends.
            if (!failed.loadRelaxed() && !core.parseLines(*series, pebb, work.spans.constData(), work.spans.size()))
                failed.storeRelaxed(1);
        }
    }

    // Runs under the mutex in submit(). The arena is owned by core.m_arenas, and every store of
    // the series allocates from it.
    void attachArena(RecSeries *series)
    {
        core.m_arenas.push_back(std::make_shared<RecArena>());
        series->arena = core.m_arenas.back().get();
        series->elapsedMs.setArena(series->arena);
        for (RecColumn &column : series->columns) {
            column.numbers.setArena(series->arena);
            column.cells.setArena(series->arena);
        }
    }

    // Every data line taken so far is parsed; false (with the failure set)
    // when one did not read.
    bool flush(const std::shared_ptr<Block> &block)
    {
        // Dispatches what is still pending, then waits until every strand is idle.
        submit(block);
        QMutexLocker locker(&mutex);
        const auto busy = [this] {
            for (const Strand &strand : strands)
                if (strand.active)
                    return true;
            return false;
        };
        while (busy())
            changed.wait(&mutex);
        locker.unlock();
        // fail() answers false, so a worker failure becomes "Invalid Rec file" and false.
        return !failed.loadRelaxed() || core.fail(tr("Invalid Rec file"));
    }

    LoadparametersCore &core;
    QVector<QVector<LineSpan>> pending;   // per target, units first, then PEBBs
    std::vector<Strand> strands;
    std::vector<char *> freeBuffers;
    int buffers = 0;
    QMutex mutex;
    QWaitCondition changed;
    // Set by whichever worker first meets a line that does not parse.
    QAtomicInt failed;
    QThreadPool pool;   // last: its threads end before the rest goes
};

bool LoadparametersCore::load(QIODevice *device, qint64 size, bool isPebbFile, const QDate &loadDate)
{
    // Each load starts from cleared state, so a load that fails leaves only what it read before
    // the failure.
    clear();
    m_isPebbFile = isPebbFile;
    m_loadDay = loadDate;
    // The stores take about the file's size; keep room for the rest.
    if (size > 0 && size > availableMemory() / 3)
        return fail(tr("Not enough memory to load this file"));

    Pipeline pipe(*this);
    // Declared after pipe so it is destroyed first; its buffer then goes back to the free list
    // before ~Pipeline frees that list.
    std::shared_ptr<Pipeline::Block> block;
    bool first = true;
    // Answers false when the load fails.
    const auto takeRaw = [&](const char *data, int length, bool terminated) {
        // The first line holds only the recording date, taken from field 0 with its commas
        // removed. It needs no line end.
        if (first) {
            m_line = RecLineReader::toUtf8(QByteArray(data, length), true);
            split(2);
            m_recordDate = fieldText(0).remove(QLatin1Char(','));
            first = false;
            return true;
        }
        // A save cut short leaves its last data line without a line end.
        if (!terminated && !m_commentBegun)
            return true;
        // Before the column line, and inside the comment, every line takes the serial path.
        int target = -1;
        switch (m_columnSeen && !m_commentBegun ? route(data, length, &target) : Serial) {
        case Skip:
            return true;
        case Dispatch:
            // The bytes are not copied; the span points into the block until a worker parses it.
            pipe.add(target, data, length);
            return true;
        case Serial:
            break;
        }
        // Every data line before this one must be in the stores, and no worker may be running,
        // before takeLine() changes state.
        if (!pipe.flush(block))
            return false;
        // ASCII bytes are copied as they are; any other line goes through the UTF-8 conversion.
        if (RecLineReader::isAscii(data, length)) {
            m_line.resize(length);
            std::memcpy(m_line.data(), data, size_t(length));
        } else {
            m_line = RecLineReader::toUtf8(QByteArray(data, length), false);
        }
        return takeLine();
    };

    // A block read plus a carried partial line of up to MaxLineBytes + 1 bytes, checked below,
    // still fits.
    const size_t capacity = size_t(kBlockBytes) + MaxLineBytes + 2;
    bool eof = false;
    const char *carry = nullptr;
    int carrySize = 0;
    while (!eof) {
        // The unfinished last line of the block before starts the next one.
        std::shared_ptr<Pipeline::Block> previous = std::move(block);
        block = pipe.newBlock(capacity);
        char *buffer = block->buffer;
        if (carrySize > 0)
            std::memcpy(buffer, carry, size_t(carrySize));
        previous.reset();
        int filled = carrySize;
        const qint64 got = device->read(buffer + filled, kBlockBytes);
        // A read error also ends reading, like the end of the file.
        if (got <= 0)
            eof = true;
        else
            filled += int(got);

        const char *p = buffer;
        const char *const end = buffer + filled;
        while (const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) {
            int length = int(nl - p);
            // The +1 leaves room for a '\r'. Flushing first stops the workers and keeps the first
            // failure they reported.
            if (length > MaxLineBytes + 1)
                return pipe.flush(block) && fail(tr("Invalid Rec file"));
            // CRLF line ends lose their '\r'.
            if (length > 0 && p[length - 1] == '\r')
                --length;
            if (!takeRaw(p, length, true))
                return false;
            p = nl + 1;
        }
        // Points into the current buffer; it is copied into the next one at the top of the loop.
        carry = p;
        carrySize = int(end - p);
        if (carrySize > MaxLineBytes + 1)
            return pipe.flush(block) && fail(tr("Invalid Rec file"));
        // What is left at the end of the file is a line without a line end.
        if (eof && carrySize > 0) {
            int length = carrySize;
            if (p[length - 1] == '\r')
                --length;
            if (!takeRaw(p, length, false))
                return false;
        }
        pipe.submit(block);
        // Stops reading as soon as a worker has failed; flush() then answers false with that
        // failure.
        if (pipe.failed.loadRelaxed())
            return pipe.flush(block);
    }
    if (!pipe.flush(block))
        return false;
    block.reset();

    // An empty file never set the date line.
    if (first)
        return fail(tr("Invalid Rec file"));
    if (m_units.isEmpty())
        return fail(tr("Invalid Rec file"));
    // Reported under the title "Information" instead of "Error".
    if (m_isPebbFile && (m_pebbs.isEmpty() || m_pebbs.first().elapsedMs.isEmpty()))
        return fail(tr("Invalid Rec file"), tr("Information"));
    // The unit number is counted from 1. For example, 2 with three units gives index 1; 0 or a
    // number past the last unit gives -1.
    m_pebbUnitIndex = m_pebbUnitNumber >= 1 && m_pebbUnitNumber <= m_units.size() ? int(m_pebbUnitNumber - 1) : -1;

    // Give back what the growing vectors held in reserve.
    for (QVector<RecSeries> *list : {&m_units, &m_pebbs}) {
        for (RecSeries &series : *list) {
            series.elapsedMs.squeeze();
            for (RecColumn &column : series.columns) {
                column.numbers.squeeze();
                column.cells.squeeze();
                // The text lookup is only needed while texts are being collected during the load.
                column.textIndex = QHash<QString, int>();
            }
        }
    }
    return true;
}

namespace {

// Matches a whole ';' field exactly, not a part of one.
bool anyFieldIs(const char *data, int size, const char *text)
{
    const int len = int(std::strlen(text));
    const char *p = data, *end = data + size;
    while (true) {
        const char *e = static_cast<const char *>(std::memchr(p, ';', size_t(end - p)));
        const char *fe = e ? e : end;
        if (fe - p == len && std::memcmp(p, text, size_t(len)) == 0)
            return true;
        if (!e)
            return false;
        p = e + 1;
    }
}

} // namespace

// The plain cases of takeLine() for a line after the column line: a data line
// goes to its unit or PEBB, a line that changes nothing is skipped; the rest
// (and every line that fails) is left to takeLine().
LoadparametersCore::Route LoadparametersCore::route(const char *data, int size, int *target)
{
    // Must agree with takeLine() on which lines are data lines, skipped lines or errors. Anything
    // it is unsure of is answered Serial and left to takeLine().
    const char *end = data + size;
    const char *e0 = static_cast<const char *>(std::memchr(data, ';', size_t(size)));
    // A '[' in field 0 belongs to the comment section, and a line without ';' needs takeLine() to
    // report it.
    if (!e0 || std::memchr(data, '[', size_t(e0 - data)))
        return Serial;
    const char *f1 = e0 + 1;
    const char *e1 = static_cast<const char *>(std::memchr(f1, ';', size_t(end - f1)));
    // Fewer than three fields is an error that takeLine() reports.
    if (!e1)
        return Serial;
    const char *f2 = e1 + 1;
    const bool field2Empty = f2 == end || *f2 == ';';

    // Field 1 must be "PEBB" followed by at least one digit and nothing else.
    bool pebbLine = e1 - f1 > 4 && std::memcmp(f1, "PEBB", 4) == 0;
    for (const char *c = f1 + 4; pebbLine && c < e1; ++c)
        pebbLine = *c >= '0' && *c <= '9';
    if (pebbLine) {
        if (!m_isPebbFile)
            return anyFieldIs(data, size, "[COMMENT]") ? Serial : Skip;
        if (field2Empty)
            return Skip;
        bool ok = false;
        const qint64 p = readInteger(f1 + 4, e1, &ok);
        if (!ok || p < 1 || p > m_pebbs.size() || m_pebbDescIndex < 0)
            return Serial;
        *target = m_units.size() + int(p - 1);
        return Dispatch;
    }
    // The column line changes state, so it is serial.
    if (e0 - data == 5 && std::memcmp(data, "Time ", 5) == 0)
        return Serial;
    if (field2Empty)
        return Skip;
    // The key as read; in a line that is not UTF-8 it is re-encoded by takeLine().
    const int keySize = int(e1 - f1);
    // A non-ASCII key in a line that is not UTF-8 would read differently after conversion, so the
    // lookup is left to takeLine().
    if (!RecLineReader::isAscii(f1, keySize) && !RecLineReader::isUtf8(data, size))
        return Serial;
    // The last key and unit are cached and shared with takeLine(); both run only on the reading
    // thread.
    int unit = m_lastUnit;
    if (unit < 0 || m_lastKey.size() != keySize || std::memcmp(m_lastKey.constData(), f1, size_t(keySize)) != 0) {
        m_lastKey = QByteArray(f1, keySize);
        unit = m_lastUnit = m_unitByKey.value(m_lastKey, -1);
    }
    // An unknown unit goes to takeLine(), which reports it.
    if (unit < 0)
        return Serial;
    *target = unit;
    return Dispatch;
}

bool LoadparametersCore::takeLine()
{
    const bool hasSeparator = m_line.contains(';');
    // Before the column line every line needs fields; after it, a line without ';' is comment text
    // or an error.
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
    // A '[' in field 0, or any line once the comment has begun, belongs to the comment section. A
    // line with a "[COMMENT]" field starts the comment and is not kept itself; every other such
    // line is added to the comment, joined by '\n'.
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
        // Ignored in a non-PEBB file, apart from starting the comment.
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
        const LineSpan line{m_line.constData(), m_line.size()};
        // Parsed right away on this thread, since the workers are idle at this point.
        return parseLines(m_pebbs[int(p - 1)], true, &line, 1)
               || fail(tr("Invalid Rec file"));
    }
    // The exact text "Time ", trailing blank included, marks the column line.
    if (fieldIs(0, "Time "))
        return columnLine();
    if (fieldEmpty(2))
        return true;
    // Before the column line, every other line describes a unit.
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
    // A data line whose unit key names no unit fails the load.
    if (unit < 0)
        return fail(tr("Invalid Rec file"));
    const LineSpan line{m_line.constData(), m_line.size()};
    return parseLines(m_units[unit], false, &line, 1)
           || fail(tr("Invalid Rec file"));
}

bool LoadparametersCore::unitLine()
{
    if (m_units.size() >= MaxUnits)
        return fail(tr("Invalid Rec file"));
    // Fewer than five fields is reported as a missing description file.
    if (fieldCount() < 5)
        return fail(tr("CSV file not found"));
    QStringList header;
    for (int i = 0; i < 5; ++i)
        header.append(fieldText(i));
    QString name = header.at(4);
    // Removes every ".CSV" in the name, whatever its case.
    name.remove(QStringLiteral(".CSV"), Qt::CaseInsensitive);
    const QString path = m_resolver(name);
    if (path.isEmpty())
        return fail(tr("CSV file not found"));
    int desc = -1;
    if (!readDescription(path, false, &desc))
        return false;

    const QByteArray key = header.at(0).toUtf8();
    // A repeated key keeps the index of its first unit, so data lines with that key go to the
    // first unit.
    if (!m_unitByKey.contains(key))
        m_unitByKey.insert(key, m_units.size());
    m_unitLines.append(header);
    m_unitDesc.append(desc);
    RecSeries series;
    // One column per signal row of the description: field 7 "N" makes it analog; otherwise field 6
    // "Y" makes it a trip column and anything else a digital one.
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
    // Keeps up to five fields; fewer than four were already refused.
    for (int i = 0; i < qMin(fieldCount(), 5); ++i)
        header.append(fieldText(i));
    QString name;
    // An empty field 3 borrows the description file of the first unit and makes unit 1 the PEBB
    // unit.
    if (fieldEmpty(3)) {
        // The first unit's file and unit; a PEBB line before any unit names none.
        if (m_unitLines.isEmpty())
            return fail(tr("Invalid Rec file"));
        name = m_unitLines.first().at(4);
        m_pebbUnitNumber = 1;
    } else {
        bool ok = fieldCount() > 4;
        // Field 4 must be a whole number; it is only checked against the unit count at the end of
        // load().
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
    // Each header overwrites this path, so the last PEBB header's description serves every PEBB.
    m_pebbCsvPath = path;
    header[3] = name;
    m_pebbLines.append(header);
    return true;
}

bool LoadparametersCore::columnLine()
{
    m_columnSeen = true;
    // Only the first column line of a PEBB file reads the PEBB description; later ones change
    // nothing more.
    if (!m_isPebbFile || m_pebbDescIndex >= 0)
        return true;
    if (m_pebbCsvPath.isEmpty())
        return fail(tr("CSV file not found"), tr("Information"));
    if (!readDescription(m_pebbCsvPath, true, &m_pebbDescIndex))
        return false;
    RecSeries series;
    for (const QStringList &row : m_descs.at(m_pebbDescIndex).signalRows) {
        RecColumn column;
        // PEBB columns are only analog or digital; PEBB trips come as code texts inside those
        // columns.
        column.kind = row.value(7) == QLatin1String("N") ? RecColumn::Analog : RecColumn::Digital;
        series.columns.append(column);
    }
    // One series per PEBB header line, all with the same columns.
    m_pebbs.fill(series, m_pebbLines.size());
    return true;
}

// Writes only to the series it is given, so workers can parse different series at once; the same
// path also serves takeLine().
bool LoadparametersCore::parseLines(RecSeries &series, bool pebb, const LineSpan *spans, int count) const
{
    std::vector<int> starts;
    starts.reserve(64);
    QByteArray converted;
    for (int i = 0; i < count; ++i) {
        const char *data = spans[i].data;
        int size = spans[i].size;
        if (!RecLineReader::isAscii(data, size)) {
            converted = RecLineReader::toUtf8(QByteArray(data, size), false);
            data = converted.constData();
            size = converted.size();
        }
        // starts[i] is where field i begins; one more entry past the end.
        starts.clear();
        starts.push_back(0);
        int c = 0;
#ifdef __SSE2__
        // Sixteen bytes at a time.
        const __m128i separator = _mm_set1_epi8(';');
        for (; c + 16 <= size; c += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + c));
            // One bit per byte that is ';'. Taking the bits lowest first keeps starts in ascending
            // order.
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, separator)));
            while (mask) {
                starts.push_back(c + __builtin_ctz(mask) + 1);
                mask &= mask - 1;
            }
        }
#endif
        // The bytes left over after the last full sixteen, or the whole line without SSE2.
        for (; c < size; ++c)
            if (data[c] == ';')
                starts.push_back(c + 1);
        starts.push_back(size + 1);
        if (!dataLine(series, pebb, data, starts))
            return false;
    }
    return true;
}

bool LoadparametersCore::dataLine(RecSeries &series, bool pebb, const char *data, const std::vector<int> &starts) const
{
    // Field 0 the time, field 1 the unit or PEBB, then one field per row.
    const int rows = series.columns.size();
    const int fields = int(starts.size()) - 1;
    // Needs the time, the unit key and one field per column; extra fields are ignored.
    if (fields < rows + 2)
        return false;
    if (!appendTime(series, data, data + starts[1] - 1))
        return false;
    for (int i = 0; i < rows; ++i)
        if (!appendValue(series.columns[i], data + starts[size_t(i) + 2], data + starts[size_t(i) + 3] - 1, pebb))
            return false;
    return true;
}

bool LoadparametersCore::appendTime(RecSeries &series, const char *b, const char *e) const
{
    // The clock ends at the first ','; the milliseconds follow it, up to the next ',' if there is
    // one.
    const char *comma = static_cast<const char *>(std::memchr(b, ',', size_t(e - b)));
    const char *clockEnd = comma ? comma : e;
    qint64 clock = 0;
    // Without "am" or "pm" the clock is read as 24-hour after trimming blanks.
    if (!containsNoCase(b, clockEnd, 'a', 'm') && !containsNoCase(b, clockEnd, 'p', 'm')) {
        const char *tb = b, *te = clockEnd;
        while (tb < te && *tb == ' ')
            ++tb;
        while (te > tb && te[-1] == ' ')
            --te;
        if (!readClock(tb, te, 0, 23, &clock))
            return false;
    } else {
        const char *blank = static_cast<const char *>(std::memchr(b, ' ', size_t(clockEnd - b)));
        // Exactly a blank and two letters follow the clock, which must be an upper-case "AM" or
        // "PM". Lower case is detected above but refused here.
        if (!blank || clockEnd - blank != 3 || !readClock(b, blank, 1, 12, &clock))
            return false;
        const bool pm = std::memcmp(blank + 1, "PM", 2) == 0;
        if (!pm && std::memcmp(blank + 1, "AM", 2) != 0)
            return false;
        // 12 AM becomes 0 and 12 PM becomes noon. For example "1:02:03 PM" gives 3,723,000 +
        // 43,200,000 = 46,923,000 ms.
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
        // Unreadable or out-of-range milliseconds count as 0 and do not fail the line.
        if (!ok || ms < -kDayMs || ms > kDayMs)
            ms = 0;
    }
    const qint64 t = clock + ms;
    if (series.elapsedMs.isEmpty()) {
        // Only the first sample meets the calendar; the rest are steps.
        QDateTime at(m_loadDay, QTime::fromMSecsSinceStartOfDay(int(clock)), Qt::LocalTime);
        // A local time that does not exist on the load day, such as one in a clock change gap, is
        // counted from midnight instead.
        if (!at.isValid())
            at = QDateTime(m_loadDay, QTime(0, 0), Qt::LocalTime).addMSecs(clock);
        series.firstMs = at.toMSecsSinceEpoch() + ms;
        series.firstClock = QByteArray(b, int(e - b));
        series.elapsedMs.append(0);
    } else {
        qint64 step = t - series.previousClock;
        // For example, 23:59:59,500 followed by 00:00:00,200 gives 200 - 86,399,500 = -86,399,300,
        // plus a day = 700 ms.
        if (step < 0 && -step > kHalfDayMs)
            step += kDayMs;   // midnight
        if (step < 0)
            step = series.previousStep;   // the clock was set back
        series.previousStep = step;
        series.elapsedMs.append(series.elapsedMs.last() + step);
    }
    series.previousClock = t;
    // Overwritten for each sample, so it ends as the raw time field of the last one.
    series.lastClock.resize(int(e - b));
    std::memcpy(series.lastClock.data(), b, size_t(e - b));
    return true;
}

bool LoadparametersCore::appendValue(RecColumn &column, const char *b, const char *e, bool pebb)
{
    if (column.kind == RecColumn::Analog) {
        double v = 0.0;
        // The fast reader handles the usual texts; anything it refuses falls through to the full
        // path below.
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

    // Reads the integer between the first ':' and the next ':' or the end; "TRIP:17:x" gives 17.
    // It needs colon to be set. A code that is unreadable or outside qint32 becomes 0, which fails
    // only when strict.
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
        // A PEBB trip in an analog column is kept by sample index. The 0.0 placeholder keeps
        // numbers aligned with the samples, and the range is forced to 0..100.
        if (pebb && !hasComma && colon) {
            qint64 code = 0;
            if (!tripCode(&code, true))
                return false;
            column.tripAt.insert(column.numbers.size(), qint32(code));
            column.numbers.append(0.0);
            column.minimum = 0.0;
            column.maximum = 100.0;
            return true;
        }
        double v = 0.0;
        bool ok;
        // The commas become dots in a copy: on the stack up to 64 bytes, on the heap beyond that.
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
            // Only unit lines log the conversion error; PEBB lines fail without a message.
            if (!pebb)
                qDebug() << (hasComma ? "ERROR IN CONVERSION " : "ERROR IN CONVERSION 11");
            return false;
        }
        addNumber(v);
        return true;
    }
    case RecColumn::Trip: {
        if (!colon) {
            qDebug() << "ERROR IN TRIP";
            return false;
        }
        qint64 code = 0;
        // Lenient: an unreadable code is stored as 0.
        tripCode(&code, false);
        // The code keeps its 32-bit two's complement in the low half, so -1 is stored as
        // 0xFFFFFFFF and read back as -1.
        column.cells.append(kTagTrip | quint32(qint32(code)));
        return true;
    }
    case RecColumn::Digital:
        break;
    }

    if (pebb && colon) {
        qint64 code = 0;
        if (!tripCode(&code, true))
            return false;
        column.cells.append(kTagTrip | quint32(qint32(code)));
        return true;
    }
    const bool zero = e - b == 1 && *b == '0';
    // Unit digital fields must be "0" or lane characters; PEBB digital fields may hold any text.
    if (!pebb && !zero && !onlyLanes(b, e)) {
        qDebug() << "ERROR IN DIGITAL";
        return false;
    }
    quint64 cell = 0;
    // "0" and texts longer than 16 lanes are stored once per column and referred to by index.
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
    // Each language has its own row of trip texts; a negative language index has none.
    if (m_languageIndex < 0 || m_languageIndex >= desc.tripRows.size())
        return kUndefined;
    const QStringList &row = desc.tripRows.at(m_languageIndex);
    const qint64 n = qMax<qint64>(0, code);
    // Negative codes count as 0; code n reads entry n + 1 of the row, so code 3 reads entry 4.
    return n + 1 < row.size() ? row.at(int(n + 1)) : kUndefined;
}

QVariant LoadparametersCore::cellValue(const RecColumn &column, int sample, const RecDescription &desc) const
{
    // Answers a text for trips and lane texts, and a double for analog values.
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
        // The last character is bit 0. For example "HLH-" sets bit 3 and bit 1, which is 10.
        const int n = int((cell >> 32) & 0x1F);
        for (int i = 0; i < n; ++i)
            if (((cell >> (2 * i)) & 3) == 2)
                bits |= 1u << (n - 1 - i);
        break;
    }
    case kTagText: {
        const QString text = column.texts.value(int(cell & 0xFFFFFFFFu));
        // Stored texts are read the same way, from the right, for at most 32 characters; only 'H'
        // sets a bit.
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
    // Only trip cells of unit columns answer a code; lane and text cells answer false.
    if ((cell & kTagMask) != kTagTrip)
        return false;
    *code = qint32(quint32(cell & 0xFFFFFFFFu));
    return true;
}

QString LoadparametersCore::rangeText(const RecColumn &column) const
{
    // Digital and trip signals always span 0 to 100.
    if (column.kind != RecColumn::Analog)
        return QStringLiteral("0:100");
    // The range is widened by 20% of each end's magnitude. For example min -5 and max 10 give
    // "-6:12"; an end of 0 stays 0.
    const double upper = column.maximum + std::abs(column.maximum * 20 / 100);
    const double lower = column.minimum - std::abs(column.minimum * 20 / 100);
    return QString::number(lower, 'g', 6) + QLatin1Char(':') + QString::number(upper, 'g', 6);
}

// ---------------------------------------------------------------------------
// Queries

QString LoadparametersCore::startTime() const
{
    // The raw time field of the first unit's first sample, as it was written in the file.
    return m_units.isEmpty() ? QString() : QString::fromUtf8(m_units.first().firstClock);
}

QString LoadparametersCore::stopTime() const
{
    return m_units.isEmpty() ? QString() : QString::fromUtf8(m_units.first().lastClock);
}

int LoadparametersCore::signalCount(int unit) const
{
    // An unknown unit has no signals, so every later bound check on it fails.
    return unit >= 0 && unit < m_units.size() ? m_units.at(unit).columns.size() : 0;
}

int LoadparametersCore::sampleCount(int unit) const
{
    return unit >= 0 && unit < m_units.size() ? m_units.at(unit).elapsedMs.size() : 0;
}

const RecDescription *LoadparametersCore::unitDescription(int unit) const
{
    // Null for an unknown unit.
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
    // Whole seconds since the epoch: the milliseconds are cut off before converting, so 12,345 ms
    // gives 12.0.
    return double((s.firstMs + s.elapsedMs.at(sample)) / 1000);
}

double LoadparametersCore::recordElapsed(int unit, int sample) const
{
    if (sample < 0 || sample >= sampleCount(unit))
        return 0.0;
    // Keeps the milliseconds, so 2,500 ms gives 2.5.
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
    // Every PEBB has the same columns, so the first one answers for all.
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
    // Per column: the signal text from field 11 when withText is set, the last sample's value,
    // field 3 of the row, then the lower and upper ends of the range. A range of "-6:12" splits
    // into "-6" and "12". An empty column gives an empty last value.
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
    // One name from field 2 of the unit header line and one list of entries per unit, in file
    // order.
    for (int u = 0; u < m_units.size(); ++u) {
        names->append(m_unitLines.at(u).value(2));
        QList<QStringList> list;
        handOverEntries(m_units.at(u), m_descs.at(m_unitDesc.at(u)), true, &list);
        entries->append(list);
    }
}

void LoadparametersCore::pebbHandOver(QList<QString> *labels, QStringList *texts, QList<QList<QStringList>> *rows) const
{
    // Without a PEBB description nothing is appended.
    if (m_pebbDescIndex < 0)
        return;
    const RecDescription &desc = m_descs.at(m_pebbDescIndex);
    for (int p = 0; p < m_pebbs.size(); ++p) {
        labels->append(m_pebbLines.value(p).value(2));
        // The signal texts are added again for each PEBB, so texts holds pebb count times signal
        // count entries.
        for (const QStringList &row : desc.signalRows)
            texts->append(row.value(11));
        QList<QStringList> list;
        handOverEntries(m_pebbs.at(p), desc, false, &list);
        rows->append(list);
    }
}
