#pragma once

// Reading a saved recording back: the file from any QIODevice, the drive
// description files its units name, and the typed stores of its samples.

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// Memory for the value blocks of one unit or PEBB, taken in large pieces on
// huge pages where the system offers them: filling 100 MB of small pages
// costs more page faults than parsing it. Freed as a whole.
class RecArena
{
public:
    static constexpr size_t Piece = size_t(2) << 20;

    RecArena() = default;
    RecArena(const RecArena &) = delete;
    RecArena &operator=(const RecArena &) = delete;
    ~RecArena();
    // bytes at most Piece, a multiple of 64.
    void *take(size_t bytes);

    // Large buffers on huge pages (Piece-aligned); freeLarge() gives them back.
    static void *allocateLarge(size_t bytes);
    static void freeLarge(void *p);

private:
    std::vector<void *> m_pieces;
    size_t m_used = Piece;
};

// A column of values in blocks of 16384: growing it never copies what it
// holds. The first block grows as a vector, so a short column stays small;
// with an arena, the first block moves there once it outgrows 2048 values and
// later blocks come from it.
template <typename T>
class RecChunks
{
public:
    static constexpr int Shift = 14;
    static constexpr int Block = 1 << Shift;
    static constexpr int SmallLimit = 2048;
    static_assert(sizeof(T) * Block <= RecArena::Piece, "a block must fit one arena piece");

    RecChunks() = default;
    RecChunks(const RecChunks &other) { *this = other; }
    RecChunks &operator=(const RecChunks &other)
    {
        // The copy holds blocks of its own and no arena.
        if (this == &other)
            return *this;
        m_owned.clear();
        m_ptrs.clear();
        m_arena = nullptr;
        m_size = other.m_size;
        m_fill = other.m_fill;
        for (int b = 0; b < other.m_ptrs.size(); ++b) {
            const int n = b + 1 < other.m_ptrs.size() ? Block : other.m_fill;
            m_owned.append(QVector<T>(other.m_ptrs.at(b), other.m_ptrs.at(b) + n));
            m_ptrs.append(m_owned.last().data());
        }
        m_capacity = m_fill;
        m_current = m_ptrs.isEmpty() ? nullptr : m_ptrs.last();
        return *this;
    }

    // Later blocks come from arena, which outlives this column's use of it.
    void setArena(RecArena *arena) { m_arena = arena; }

    void append(T value)
    {
        if (m_fill == m_capacity)
            grow();
        m_current[m_fill++] = value;
        ++m_size;
    }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const T &at(int i) const { return m_ptrs.at(i >> Shift)[i & (Block - 1)]; }
    const T &last() const { return at(m_size - 1); }
    // Gives back the unused end of a last block of its own.
    void squeeze()
    {
        if (m_ptrs.isEmpty() || m_owned.isEmpty() || m_ptrs.last() != m_owned.last().data())
            return;
        m_owned.last().resize(m_fill);
        m_owned.last().squeeze();
        m_ptrs.last() = m_current = m_owned.last().data();
        m_capacity = m_fill;
    }

private:
    void grow()
    {
        if (m_ptrs.isEmpty() || m_capacity == Block) {
            if (m_arena && !m_ptrs.isEmpty()) {
                m_ptrs.append(static_cast<T *>(m_arena->take(sizeof(T) * Block)));
                m_capacity = Block;
            } else {
                m_capacity = m_ptrs.isEmpty() ? 16 : Block;
                m_owned.append(QVector<T>(m_capacity));
                m_ptrs.append(m_owned.last().data());
            }
            m_fill = 0;
        } else {
            // The last block is one of its own and not full grown.
            const int capacity = qMin(Block, qMax(16, m_capacity * 2));
            if (m_arena && capacity > SmallLimit) {
                T *moved = static_cast<T *>(m_arena->take(sizeof(T) * Block));
                std::copy(m_ptrs.last(), m_ptrs.last() + m_fill, moved);
                m_owned.removeLast();
                m_ptrs.last() = moved;
                m_capacity = Block;
            } else {
                m_owned.last().resize(capacity);
                m_ptrs.last() = m_owned.last().data();
                m_capacity = capacity;
            }
        }
        m_current = m_ptrs.last();
    }

    QVector<QVector<T>> m_owned;   // blocks not in an arena
    QVector<T *> m_ptrs;           // every block, in order
    RecArena *m_arena = nullptr;
    T *m_current = nullptr;
    int m_fill = 0, m_capacity = 0, m_size = 0;
};

// One value column of a unit or PEBB. Analog values are doubles; trip codes,
// bit texts and other texts are 64-bit cells (see LoadparametersCore.cpp).
struct RecColumn
{
    enum Kind { Analog, Trip, Digital };
    Kind kind = Analog;
    RecChunks<double> numbers;
    RecChunks<quint64> cells;
    QHash<int, qint32> tripAt;   // analog PEBB samples that held a trip code
    QStringList texts;           // texts that do not pack into a cell
    QHash<QString, int> textIndex;   // while loading only
    double minimum = 0.0, maximum = 0.0;

    int size() const { return kind == Analog ? numbers.size() : cells.size(); }
};

// The samples of one unit or PEBB: times as steps from the first sample.
struct RecSeries
{
    qint64 firstMs = 0;           // first sample, ms since the epoch
    RecChunks<qint64> elapsedMs;  // per sample, from the first one
    QVector<RecColumn> columns;   // one per signal row
    QByteArray firstClock, lastClock;
    qint64 previousClock = 0, previousStep = 0;
    RecArena *arena = nullptr;    // set once the series is parsed in blocks
};

// A description file as the loader reads it: rows of the current language.
struct RecDescription
{
    QString path;
    QVector<QStringList> signalRows;            // fields 0..10 of the line, field 11 the text
    QVector<int> signalLineOfRow;               // index into signalTexts
    QVector<QVector<QStringList>> signalTexts;  // per signal line: {"*Language", text}
    QVector<QStringList> blockHeaders;
    QVector<QStringList> tripRows;              // message lines without their field 1
};

class LoadparametersCore
{
    Q_DECLARE_TR_FUNCTIONS(LoadparametersCore)

public:
    // Bounds on what a file may make the loader hold.
    static constexpr int MaxLineBytes = 1 << 20;
    static constexpr int MaxUnits = 1024;
    static constexpr int MaxPebbs = 1024;

    struct Failure
    {
        QString text, title;
    };

    // Finds a description file by its name without ".csv"; empty when none.
    using Resolver = std::function<QString(const QString &baseName)>;
    // Bytes of memory the load may still take.
    using MemoryProbe = std::function<qint64()>;

    LoadparametersCore();

    void setResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    static void setMemoryProbe(MemoryProbe probe);
    static qint64 availableMemory();

    // Language whose texts the description readers take (index as the
    // program numbers them).
    void setLanguage(int index);
    int languageIndex() const { return m_languageIndex; }
    QString language() const { return m_language; }

    // Empties everything a load fills.
    void clear();
    // Reads a recording of size bytes from device. loadDate places the
    // first samples ("M/d/yyyy" of the day of the load).
    bool load(QIODevice *device, qint64 size, bool isPebbFile, const QDate &loadDate);
    const Failure &failure() const { return m_failure; }

    // Hand-over lists of the units (name, entries) and of the PEBBs.
    void recordHandOver(QList<QString> *names, QList<QList<QStringList>> *entries) const;
    void pebbHandOver(QList<QString> *labels, QStringList *texts, QList<QList<QStringList>> *rows) const;

    // ---- header ----
    QString recordDate() const { return m_recordDate; }
    const QVector<QStringList> &unitHeaderLines() const { return m_unitLines; }
    const QVector<QStringList> &pebbHeaderLines() const { return m_pebbLines; }
    int pebbUnitIndex() const { return m_pebbUnitIndex; }
    QString comment() const { return m_comment; }
    QString startTime() const;
    QString stopTime() const;

    // ---- units ----
    int unitCount() const { return m_units.size(); }
    int signalCount(int unit) const;
    int sampleCount(int unit) const;
    const RecDescription *unitDescription(int unit) const;
    QVariant recordValue(int unit, int signal, int sample) const;
    double recordTimeKey(int unit, int sample) const;
    double recordElapsed(int unit, int sample) const;
    QString recordRangeText(int unit, int signal) const;
    // Bit b set when character (length - 1 - b) of a sample's level text is
    // "H"; 0 for a trip code, a number or a missing sample.
    quint32 recordHighBits(int unit, int signal, int sample) const;
    // The trip code a trip sample holds; false for any other value.
    bool recordTripCode(int unit, int signal, int sample, qint64 *code) const;
    // Display texts (field 11 of the signal rows) in language: a unit row
    // takes its signal's first matching text, else its first one; a PEBB
    // row its last matching text, else keeps its own.
    void retranslate(const QString &language, bool pebbToo);
    bool hasRecordTexts() const;
    bool hasPebbTexts() const;
    void setComment(const QString &comment) { m_comment = comment; }

    // ---- PEBBs ----
    int pebbCount() const { return m_pebbs.size(); }
    int pebbSignalCount() const;
    int pebbSampleCount(int pebb) const;
    const RecDescription *pebbDescription() const { return m_pebbDescIndex < 0 ? nullptr : &m_descs.at(m_pebbDescIndex); }
    QVariant pebbValue(int pebb, int signal, int sample) const;
    double pebbTimeKey(int pebb, int sample) const;
    double pebbElapsed(int pebb, int sample) const;
    QString pebbRangeText(int pebb, int signal) const;

private:
    bool fail(const QString &text, const QString &title = QString());
    bool takeLine();
    bool unitLine();
    bool pebbHeaderLine();
    bool columnLine();
    bool readDescription(const QString &path, bool pebb, int *index);
    bool readDescriptionLines(QIODevice &file, const QString &path, bool pebb, RecDescription &desc);
    // Data lines are parsed per unit and PEBB, on worker threads (see Pipeline).
    struct Pipeline;
    struct LineSpan
    {
        const char *data;
        int size;
    };
    enum Route { Serial, Skip, Dispatch };
    Route route(const char *data, int size, int *target);
    // Parses data lines of one unit or PEBB in file order; false at the first
    // that does not read.
    bool parseLines(RecSeries &series, bool pebb, const LineSpan *spans, int count) const;
    bool dataLine(RecSeries &series, bool pebb, const char *data, const std::vector<int> &starts) const;
    bool appendTime(RecSeries &series, const char *b, const char *e) const;
    static bool appendValue(RecColumn &column, const char *b, const char *e, bool pebb);
    QVariant cellValue(const RecColumn &column, int sample, const RecDescription &desc) const;
    QString tripText(const RecDescription &desc, qint64 code) const;
    QString fieldText(int n) const;
    QString rangeText(const RecColumn &column) const;
    void handOverEntries(const RecSeries &series, const RecDescription &desc, bool withText,
                         QList<QStringList> *out) const;

    Resolver m_resolver;
    int m_languageIndex = 0;
    QString m_language;
    QDate m_loadDay;
    Failure m_failure;

    // Fields of the line being read: byte ranges into m_line.
    QByteArray m_line;
    QVector<int> m_starts, m_ends;
    void split(int maxFields);
    int fieldCount() const { return m_starts.size(); }
    bool fieldIs(int n, const char *text) const;
    bool fieldEmpty(int n) const { return n >= fieldCount() || m_starts.at(n) == m_ends.at(n); }

    QString m_recordDate;
    QVector<QStringList> m_unitLines;
    QVector<QStringList> m_pebbLines;
    QHash<QByteArray, int> m_unitByKey;   // UTF-8 key; the first unit line wins
    QByteArray m_lastKey;
    int m_lastUnit = -1;
    QVector<RecSeries> m_units;
    QVector<int> m_unitDesc;
    QVector<RecSeries> m_pebbs;
    std::vector<std::shared_ptr<RecArena>> m_arenas;   // one per unit and PEBB that has many samples
    QVector<RecDescription> m_descs;
    QHash<QString, int> m_descByPath;
    QString m_pebbCsvPath;
    int m_pebbDescIndex = -1;
    qint64 m_pebbUnitNumber = 0;
    int m_pebbUnitIndex = -1;
    QString m_comment;
    bool m_columnSeen = false, m_commentBegun = false, m_firstCommentLine = true, m_isPebbFile = false;
};
