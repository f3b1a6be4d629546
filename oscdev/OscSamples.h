#pragma once

// The sample store of an oscilloscope device: raw register words per column,
// one wall-clock stamp and one relative key per sample, and the conversions
// that turn them into the values, keys and texts the oscilloscope shows.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <algorithm>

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

// A vector kept in chunks of Size elements. A full chunk never changes
// again, so a copy shares the chunks instead of copying the elements, and
// growing never moves what is stored.
template<typename T>
class OscChunked
{
public:
    static constexpr int Bits = 12;
    static constexpr int Size = 1 << Bits;

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const T &at(int i) const { return m_chunks.at(i >> Bits).at(i & (Size - 1)); }
    void append(T value)
    {
        if ((m_size & (Size - 1)) == 0)
            addChunk();
        m_chunks.last().append(value);
        ++m_size;
    }
    // Elements first..first+count-1 of other, copied chunk piece by chunk piece.
    void appendFrom(const OscChunked &other, int first, int count)
    {
        const int end = first + count;
        for (int i = first; i < end;) {
            if ((m_size & (Size - 1)) == 0)
                addChunk();
            QVector<T> &to = m_chunks.last();
            const T *from = other.m_chunks.at(i >> Bits).constData() + (i & (Size - 1));
            const int n = qMin(end - i, qMin(Size - (i & (Size - 1)), Size - to.size()));
            const int old = to.size();
            to.resize(old + n);
            std::copy(from, from + n, to.data() + old);
            i += n;
            m_size += n;
        }
    }
    // Empty, with the memory given back.
    void clear()
    {
        QVector<QVector<T>>().swap(m_chunks);
        m_size = 0;
    }

private:
    void addChunk()
    {
        m_chunks.append(QVector<T>());
        m_chunks.last().reserve(Size);
    }

    QVector<QVector<T>> m_chunks;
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
