#ifndef DEPENDENCYRULES_H
#define DEPENDENCYRULES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TreeItem;

// Limits of parameters that follow from other parameters of the same set.
// The rules look at the entries of the dependent-parameter list only; the
// position of an item in that list selects its rule.
namespace DepRules {

constexpr int ListSize = 59;

// Menu codes of the dependent-parameter list, in list order.
extern const char *const MenuCodes[ListSize];

// Positions that other code refers to by name.
enum Position : int {
    PosControlMode = 0,      // 213
    PosMotorFrequency = 1,   // 222
    PosMotorCurrent = 3,     // 224
    PosMotorSpeed = 4,       // 225
    PosMotorPoles = 5,       // 226
    PosReference = 7,        // 310
    PosRefSelector = 8,      // 321
    PosRefSource = 9,        // 322
    PosRefMinimum = 11,      // 324
    PosRefMaximum = 12,      // 325
    PosMinSpeed = 19,        // 341
    PosMaxSpeed = 20,        // 343
    PosCurrentLimit = 26,    // 351
    PosSequenceLength = 34,  // 392
    PosSequenceMode = 35,    // 393
    PosWindowLow = 37,       // 397
    PosWindowHigh = 38,      // 398
    PosDriveStatus = 41      // 39N
};

enum class Operation { MinMax, Check };

// Outcome of one rule: the item's own fields 6 and 7, a computed pair, or
// no range at all (only 0 is accepted and no limits are shown).
struct Limits {
    enum Kind { DefaultPair, Pair, NoRange };
    Kind kind = DefaultPair;
    QString min;
    QString max;

    static Limits defaultPair() { return {}; }
    static Limits pair(const QString &lo, const QString &hi) { return {Pair, lo, hi}; }
    static Limits noRange() { return {NoRange, QString(), QString()}; }
};

// What a rule reads: the list entries (null for a code the file lacks), the
// value column of the call (4 to 7), the ruled item and the unit's nominal
// current and power texts.
struct Context {
    const QList<TreeItem *> &entries;
    TreeItem *item;
    int column;
    QString inom;
    QString pnom;
};

// True when the position has a rule of its own (others take the default pair).
bool hasRule(int position);

// The limits of the item at `position` for one operation.
Limits evaluate(int position, const Context &ctx, Operation op);

// The pair shown for the item: minimum and maximum passed through the item's
// own value format; a pair of fewer than two texts stays as it is.
void formatPair(TreeItem *item, QStringList &pair);

// A number written in its shortest exact form with "." as decimal point.
QString numberText(double value);
// A text read as a decimal number, "," taken as "."; 0 when it is no finite number.
double readNumber(const QString &text);
// A text read as a whole number; 0 when it is not one.
int readWhole(const QString &text);

// The pole count of a quotient 120 x frequency / speed: rounded down, made
// even, at least 2. None when the quotient is not a finite number.
std::optional<unsigned> evenPoleCount(double quotient);

} // namespace DepRules

#endif // DEPENDENCYRULES_H
