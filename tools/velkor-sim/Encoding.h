#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// Conversions between the texts of a description file and the 16-bit words
// a drive holds.
namespace SimEncoding {

// E register format: bit 15 clear = unsigned 0..32767; set = signed 11-bit
// mantissa (bits 10..0) times ten to a signed 4-bit exponent (bits 14..11).
uint16_t valueToE(float value);
double eToValue(uint16_t word);

// A number written with "," or "." as decimal separator; ok is false for a
// text that is no number.
double parseNumber(const QString &text, bool *ok = nullptr);

// Version word: letter (0 V, 1 P, 2 B, 3 A) in bits 15..14, major in 13..8,
// minor in 7..0.
bool parseVersionText(const QString &text, uint16_t *first, uint16_t *second);
QString versionText(uint16_t first, uint16_t second);

// Two bytes per register as a drive sends them (high byte first), for a
// text that shows "b1 b0" per register (the build-information text).
QVector<uint16_t> buildInfoWords(const QString &text, int registers);

} // namespace SimEncoding
