#pragma once

// The sample store of an oscilloscope device: raw register words per column,
// one wall-clock stamp and one relative key per sample, and the conversions
// that turn them into the values, keys and texts the oscilloscope shows.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>

// How the words of one signal row become values.
struct OscWordFormat
{
    enum Kind : quint8 { ERegister, Signed, Unsigned, BitText };
    Kind kind = Unsigned;
    quint16 mask = 0;   // BitText only

    // From a signal row's fields 8, 7 and 11 ("contains" tests, as the
    // intake reads them); a row too short for a field reads it as empty.
    static OscWordFormat fromRow(const QStringList &row);
    // The stored value of a word: double (E register format), int (signed or
    // unsigned 16-bit) or the 16-character bit text.
    QVariant value(quint16 word) const;
};

// A vector kept in chunks of Size elements. Copies share the chunks, also
// the last, partly filled one, and growing never moves what is stored. Each
// chunk counts the elements written into it: an append writes in place when
// nobody has written past this vector's end in that chunk, and otherwise
// gives this vector a chunk of its own first. So the store that keeps
// appending writes in place past the ends of the copies it handed out, and
// a copy that appends never writes into a chunk it shares. Readers read
// only below their own size, so what the appender writes is never read
// while it is written.
template<typename T>
class OscChunked
{
public:
    static constexpr int Bits = 12;
    static constexpr int Size = 1 << Bits;
    static constexpr int Mask = Size - 1;

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const T &at(int i) const { return m_chunks.at(i >> Bits)->values[i & Mask]; }
    // Elements i.. that lie in one piece of memory, up to end - 1 at most;
    // *count receives how many.
    const T *piece(int i, int end, int *count) const
    {
        *count = qMin(end - i, Size - (i & Mask));
        return m_chunks.at(i >> Bits)->values + (i & Mask);
    }
    void append(T value)
    {
        *tail(1) = value;
        ++m_size;
    }
    // Elements first..first+count-1 of other, copied chunk piece by chunk piece.
    void appendFrom(const OscChunked &other, int first, int count)
    {
        const int end = first + count;
        for (int i = first; i < end;) {
            int n = 0;
            const T *from = other.piece(i, end, &n);
            n = qMin(n, Size - (m_size & Mask));
            std::copy(from, from + n, tail(n));
            i += n;
            m_size += n;
        }
    }
    // Empty, with the memory given back (chunks that copies hold stay theirs).
    void clear()
    {
        QVector<std::shared_ptr<Chunk>>().swap(m_chunks);
        m_size = 0;
    }

private:
    struct Chunk
    {
        Chunk() {}   // the values stay unset until written
        std::atomic<int> used{0};   // elements written, by whichever vector wrote them
        T values[Size];
    };

    // Room for n more elements (n at most what is left of the last chunk, or
    // Size when it is full), claimed in the chunk.
    T *tail(int n)
    {
        const int offset = m_size & Mask;
        if (offset == 0) {
            // One block with its count, so a freed chunk leaves no small block
            // behind that keeps the allocator from giving the memory back.
            const std::shared_ptr<Chunk> fresh = std::make_shared<Chunk>();
            fresh->used.store(n, std::memory_order_relaxed);
            m_chunks.append(fresh);
            return fresh->values;
        }
        Chunk *last = m_chunks.constLast().get();
        int expected = offset;
        if (!last->used.compare_exchange_strong(expected, offset + n, std::memory_order_acq_rel)) {
            // Another vector sharing the chunk wrote past this one's end.
            const std::shared_ptr<Chunk> own = std::make_shared<Chunk>();
            std::copy(last->values, last->values + offset, own->values);
            own->used.store(offset + n, std::memory_order_relaxed);
            m_chunks.last() = own;
            last = own.get();
        }
        return last->values + offset;
    }

    QVector<std::shared_ptr<Chunk>> m_chunks;
    int m_size = 0;
};

// Copies share their samples: copying a store, also one that the sampling
// worker keeps appending to, costs one reference per chunk.
class OscSamples
{
public:
    // Sized for one column per format plus the time-key column, and empty.
    void reset(const QVector<OscWordFormat> &formats);
    // Empty with no column at all; the memory is given back.
    void clear();

    bool isSized() const { return m_sized; }
    int wordCount() const { return m_formats.size(); }
    // Time-key column plus one column per word; 0 after clear().
    int columnCount() const { return m_sized ? m_formats.size() + 1 : 0; }
    int size() const { return m_wallMs.size(); }
    bool isEmpty() const { return m_wallMs.isEmpty(); }

    // words holds wordCount() words; a zero-filled sample reads as integer 0
    // in every column.
    void append(qint64 wallMs, double xaxis2Key, const quint16 *words, bool zeroFilled);
    // Appends a copy of sample i (its words and zero-fill mark) with new stamps.
    void appendRepeat(int i, qint64 wallMs, double xaxis2Key);

    // Reads; i must be a valid sample index, column 0..columnCount()-1.
    qint64 wallMs(int i) const { return m_wallMs.at(i); }
    // Whole seconds since the epoch.
    double timeKey(int i) const { return double(m_wallMs.at(i) / 1000); }
    double xaxis2Key(int i) const { return m_xaxis2Keys.at(i); }
    QString timeText(int i) const { return timeTextOf(m_wallMs.at(i)); }
    bool isZeroFilled(int i) const { return m_zeroFilled.at(i) != 0; }
    quint16 word(int column, int i) const { return m_columns.at(column - 1).at(i); }
    // Column 0 the time key, column c the value of word c - 1.
    QVariant value(int column, int i) const;
    OscWordFormat format(int column) const { return m_formats.at(column - 1); }

    // Samples first..end-1 (valid indexes, first <= end) into to[0..end-first-1]:
    // the time keys, the relative keys, the values of column c >= 1 as
    // numbers (a zero-filled sample and a bit text read 0).
    void readTimeKeys(int first, int end, double *to) const;
    void readXaxis2Keys(int first, int end, double *to) const;
    void readNumbers(int column, int first, int end, double *to) const;
    // f(word, zeroFilled) for samples first..end-1 of column c >= 1, in order.
    template<typename F>
    void forEachWord(int column, int first, int end, F f) const
    {
        const OscChunked<quint16> &words = m_columns.at(column - 1);
        for (int i = first; i < end;) {
            int n = 0;
            const quint16 *w = words.piece(i, end, &n);
            const quint8 *z = m_zeroFilled.piece(i, end, &n);
            for (int k = 0; k < n; ++k)
                f(w[k], z[k] != 0);
            i += n;
        }
    }

    // A copy of count samples from first on (clamped to the store). Readers
    // that format outside the device's lock copy the whole store instead,
    // which shares its samples.
    OscSamples range(int first, int count) const;

    // "hh:mm:ss AP,zzz" of a wall-clock time in local time.
    static QString timeTextOf(qint64 wallMs);
    // Bytes held per sample, for memory figures.
    int bytesPerSample() const;

private:
    QVector<OscWordFormat> m_formats;
    bool m_sized = false;
    QVector<OscChunked<quint16>> m_columns;
    OscChunked<qint64> m_wallMs;
    OscChunked<double> m_xaxis2Keys;
    OscChunked<quint8> m_zeroFilled;
};

// Time texts as OscSamples::timeTextOf makes them, for a writer that makes
// many in a row: the "hh:mm:ss AP," part is made once per whole second and
// only the milliseconds are added per text.
class OscTimeTexts
{
public:
    QString text(qint64 wallMs);

private:
    qint64 m_second = std::numeric_limits<qint64>::min();
    QString m_head;
};
