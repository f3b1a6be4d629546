#pragma once

// The PEBB configuration of a unit as one value: blocks, stride, count,
// information addresses and signal rows, checked against the register range
// and taken whole at record start so a later confirm cannot change a running
// recording.

#include "OscSamples.h"

#include <QList>
#include <QStringList>
#include <QVector>

// Start addresses of PEBB blocks in description files are written with this mask.
constexpr quint16 PebbAddressMask = 0x0F0F;

struct OscPebbPlan
{
    // Holding registers a PEBB block and its information may use.
    static constexpr qint64 FirstRegister = 40001;
    static constexpr qint64 LastRegister = 49999;
    // Build text registers; the type word follows them.
    static constexpr int BuildWords = 6;

    int count = 0;                  // PEBBs recorded
    int stride = 0;                 // registers from one PEBB to the next
    QList<uint> starts;             // blocks of PEBB 0
    QList<qint16> counts;
    QList<uint> typeAddresses;      // one per PEBB
    QList<uint> buildAddresses;
    QList<QStringList> rows;        // one per word, shared by every PEBB
    QVector<OscWordFormat> formats; // one per word

    // Sum of the block word counts (0 without blocks).
    int wordCount() const;
    // Type and build addresses of count PEBBs behind the last block.
    void computeInfoAddresses();
    // Blocks of 1..125 words matching the rows, and every register of every
    // PEBB (blocks, build text, type word) inside the holding range.
    bool isValid() const;
    // Register of block b of PEBB p (64 bits: stride and count come from files).
    qint64 blockStart(int p, int b) const { return qint64(starts.at(b)) + qint64(p) * stride; }
};

// How a PEBB word becomes a value: field 11 "E" register format, "N" or
// "S_Int" signed, otherwise unsigned; without "N" in field 8 as for record words.
OscWordFormat pebbWordFormat(const QStringList &row);
