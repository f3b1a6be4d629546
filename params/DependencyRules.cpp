/*
 * Computes the allowed minimum and maximum of the parameter at a position from other entries of
 * the same set, either as shown (Operation::MinMax) or as the check uses them (Operation::Check).
 * evaluate finds the rule table entry whose run covers the position, wraps the context in a
 * Reader, and dispatches on the entry's kind to a rule function. When a partner entry is missing
 * or a needed number cannot be formed, a rule returns the default pair, the item's own limits. The
 * two operations differ in places: the check reads some entries as whole numbers and adds
 * conditions on further codes.
 */
#include "DependencyRules.h"

#include "TreeItem.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <vector>

namespace DepRules {

// Holds one code per position, 0 to 58, and the Kind comments below name menus by these codes:
// position 7 is "310", position 20 is "343", and positions 27 to 33 are "362" to "368".
const char *const MenuCodes[ListSize] = {
    "213",  "222",  "223",  "224",  "225",  "226",  "241",  "310",  "321",  "322",  // 0-9
    "323",  "324",  "325",  "327",  "328",  "333",  "335",  "33D",  "33I",  "341",  // 10-19
    "343",  "344",  "345",  "346",  "347",  "348",  "351",  "362",  "363",  "364",  // 20-29
    "365",  "366",  "367",  "368",  "392",  "393",  "396",  "397",  "398",  "39B",  // 30-39
    "39C",  "39N",  "6111", "6112", "6113", "6115", "6121", "6122", "6123", "6125", // 40-49
    "6131", "6132", "6133", "6135", "6141", "6142", "6143", "6145", "721"};         // 50-58

// Writes numbers without an exponent, in the shortest form that reads back the same: 1500.0 gives
// "1500", 0.1 gives "0.1", and both 0 and -0 give "0".
QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Accepts a decimal comma, so "1,5" reads as 1.5. Text that is no number, infinity or NaN reads as
// 0, so a caller cannot tell "0" from unreadable text.
double readNumber(const QString &text)
{
    bool ok = false;
    const double d = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// Reads whole numbers only: "4" gives 4, while "4.0", "4,5" and "" give 0.
int readWhole(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

// Rounds down to an even count of at least 2: 7.9 gives 6, 2.5 gives 2, 1.3 and negative values
// give 2, and values at or above the unsigned maximum clamp to 4294967294. Only NaN and infinity
// give no count.
std::optional<unsigned> evenPoleCount(double quotient)
{
    if (!std::isfinite(quotient))
        return std::nullopt;
    const double down = std::floor(quotient);
    if (down < 2)
        return 2u;
    unsigned p = down >= 4294967295.0 ? 4294967295u : static_cast<unsigned>(down);
    if (p % 2 != 0)
        --p;
    return p < 2 ? 2u : p;
}

// Formats each bound with the item's own value format. A bound the item does not format keeps its
// text, and a pair of fewer than two entries or a null item is left as it is.
void formatPair(TreeItem *item, QStringList &pair)
{
    if (pair.size() < 2 || !item)
        return;
    QString lo = pair.at(0);
    QString hi = pair.at(1);
    QString out;
    if (item->FormatValueText(lo, &out))
        lo = out;
    if (item->FormatValueText(hi, &out))
        hi = out;
    pair.clear();
    pair << lo << hi;
}

namespace {

// ---------------------------------------------------------------------------
// Reading the entries of one call.

class Reader
{
public:
    // Holds a reference to the context, so a Reader must not outlive the call's Context.
    explicit Reader(const Context &ctx) : c(ctx) {}

    // An entry is present only when its index is in range and its pointer is not null. The text
    // readers below index without this test, so rules test presence first.
    bool has(int n) const { return n >= 0 && n < c.entries.size() && c.entries.at(n); }
    bool hasAll(const std::vector<int> &ns) const
    {
        for (int n : ns)
            if (!has(n))
                return false;
        return true;
    }
    // Values are read from the context's column, which evaluate keeps within 4 to 7. textA always
    // reads column 4, and code reads the column four further right, so value column 5 pairs with
    // code column 9.
    QString textIn(int n, int column) const { return c.entries.at(n)->dataAt(column).toString(); }
    QString text(int n) const { return textIn(n, c.column); }
    QString textA(int n) const { return textIn(n, 4); }
    double value(int n) const { return readNumber(text(n)); }
    int whole(int n) const { return readWhole(text(n)); }
    int code(int n) const { return readWhole(textIn(n, c.column + 4)); }
    QString field(int k) const { return c.item->csvField(k).toString(); }
    // Inom and Pnom come from the context's texts and are read like entries: "5500" gives 5500 and
    // "5,5" gives 5.5.
    double inom() const { return readNumber(c.inom); }
    double pnom() const { return readNumber(c.pnom); }

    // factor x 120 x f / p; none when p is 0 or the result is not finite.
    std::optional<double> syncSpeed(double factor = 1) const
    {
        // For example, 50 Hz and 4 poles give 1500, or 6000 with factor 4. Poles are read as
        // decimals here, so "4.5" divides by 4.5.
        const double p = value(PosMotorPoles);
        if (p == 0)
            return std::nullopt;
        const double s = factor * (value(PosMotorFrequency) * 120.0 / p);
        if (!std::isfinite(s))
            return std::nullopt;
        return s;
    }

private:
    const Context &c;
};

QString negated(const QString &text) { return QStringLiteral("-") + text; }

// ---------------------------------------------------------------------------
// The rule table. Each entry covers a run of positions that share one rule.

enum class Kind {
    Fixed,        // fixed minimum and maximum
    CodeChoice,   // a partner's code picks a fixed pair
    Speed,        // 0 or -max up to factor x synchronous speed
    CurrentCap,   // 0 up to INOM / partner x factor, capped
    BelowEntry,   // 0 up to a partner minus an offset, while a selector has a code
    ZeroToText,   // 0 up to a partner's text
    Reference,    // menu 310
    MaxSpeed,     // menu 343
    Steps,        // menus 362-368
    Selector      // selector groups 611x-614x
};

// NegatedMax makes the range symmetric about zero; Zero starts it at "0".
enum class MinForm { Zero, NegatedMax };
// ZeroAndField7 falls back to "0" up to the item's field 7 instead of the default pair.
enum class Fallback { DefaultPair, ZeroAndField7 };

struct CodeCase {
    std::vector<int> codes;
    const char *min;
    const char *max;
};

// Describes one run of positions, first to last inclusive, with its rule. Fields a kind does not
// use keep their defaults, and factor doubles as the offset for BelowEntry.
struct RuleEntry {
    int first = 0;
    int last = 0;
    Kind kind = Kind::Fixed;
    // Lists the positions that must be present before the rule reads them. Fixed ignores this
    // list; MaxSpeed and Selector make their own presence tests.
    std::vector<int> needs;
    const char *min = nullptr; // Fixed; CodeChoice: pair for every other code (null: default pair)
    const char *max = nullptr;
    std::vector<CodeCase> cases;
    double factor = 1;
    MinForm minForm = MinForm::Zero;
    Fallback fallback = Fallback::DefaultPair;
    int partner = -1;   // the entry read as value, text or code by the rule
    int source = -1;    // the entry giving the maximum
    int selectCode = 0; // BelowEntry: the code of `partner` that opens the range
    int cap = 0;        // CurrentCap
    int group = -1;     // Selector
};

RuleEntry fixed(int first, int last, const char *min, const char *max)
{
    RuleEntry r;
    r.first = first, r.last = last, r.kind = Kind::Fixed, r.min = min, r.max = max;
    return r;
}

// Without an other pair, a code outside every case gives the default pair.
RuleEntry codeChoice(int pos, int partner, std::vector<CodeCase> cases, const char *otherMin = nullptr,
                    const char *otherMax = nullptr)
{
    RuleEntry r;
    r.first = r.last = pos, r.kind = Kind::CodeChoice, r.needs = {partner}, r.partner = partner;
    r.cases = std::move(cases), r.min = otherMin, r.max = otherMax;
    return r;
}

// Maximum factor x S; with `source` the maximum is that entry's text unless its code is 0.
RuleEntry speed(int first, int last, std::vector<int> needs, double factor, MinForm minForm, Fallback fallback,
               int source = -1)
{
    RuleEntry r;
    r.first = first, r.last = last, r.kind = Kind::Speed, r.needs = std::move(needs);
    r.factor = factor, r.minForm = minForm, r.fallback = fallback, r.source = source;
    return r;
}

RuleEntry currentCap(int pos, int partner, double factor, int cap)
{
    RuleEntry r;
    r.first = r.last = pos, r.kind = Kind::CurrentCap, r.needs = {partner};
    r.partner = partner, r.factor = factor, r.cap = cap;
    return r;
}

// The range opens only while the selector's code equals selectCode, and its maximum is the source
// value minus the offset.
RuleEntry belowEntry(int pos, int selector, int selectCode, int source, int offset)
{
    RuleEntry r;
    r.first = r.last = pos, r.kind = Kind::BelowEntry, r.needs = {source, selector};
    r.partner = selector, r.selectCode = selectCode, r.source = source, r.factor = offset;
    return r;
}

RuleEntry zeroToText(int pos, std::vector<int> needs, int source)
{
    RuleEntry r;
    r.first = r.last = pos, r.kind = Kind::ZeroToText, r.needs = std::move(needs), r.source = source;
    return r;
}

RuleEntry special(int first, int last, Kind kind, std::vector<int> needs = {})
{
    RuleEntry r;
    r.first = first, r.last = last, r.kind = kind, r.needs = std::move(needs);
    return r;
}

RuleEntry selector(int first, int last, int group)
{
    RuleEntry r;
    r.first = first, r.last = last, r.kind = Kind::Selector, r.group = group;
    return r;
}

// Selector groups: limited positions, selector, sign switch, and the unsigned
// minimum that selection 13 shows (the check always allows down to -100).
struct SelectorGroup {
    int selector;
    int sign;
    const char *sel13ShownMin;
};
// Indexed by RuleEntry::group. Each entry names the selector and sign positions of that group.
const std::array<SelectorGroup, 4> selectorGroups = {{
    {42, 45, "0"},    // 611x
    {46, 49, "-100"}, // 612x
    {50, 53, "-100"}, // 613x
    {54, 57, "-100"}, // 614x
}};

enum class MaxSource { NoRange, SyncOrMaxSpeed, CurrentLimit, FourPnom, FourInom, Fixed };
// Decides the minimum when the sign code is not 1. ByGroup takes the group's shown minimum, or
// -100 for the check.
enum class UnsignedMin { Zero, Minus100, ByGroup };

struct SelectorRange {
    MaxSource source;
    const char *max;
    UnsignedMin unsignedMin;
};

// Selection 0-21 -> range of the limited values.
const std::array<SelectorRange, 22> selectorRanges = {{
    {MaxSource::NoRange, nullptr, UnsignedMin::Zero},         // 0
    {MaxSource::SyncOrMaxSpeed, nullptr, UnsignedMin::Zero},  // 1
    {MaxSource::CurrentLimit, nullptr, UnsignedMin::Zero},    // 2
    {MaxSource::FourPnom, nullptr, UnsignedMin::Zero},        // 3
    {MaxSource::FourPnom, nullptr, UnsignedMin::Zero},        // 4
    {MaxSource::FourInom, nullptr, UnsignedMin::Zero},        // 5
    {MaxSource::Fixed, "1000", UnsignedMin::Zero},            // 6
    {MaxSource::Fixed, "400", UnsignedMin::Zero},             // 7
    {MaxSource::Fixed, "1250", UnsignedMin::Zero},            // 8
    {MaxSource::Fixed, "100", UnsignedMin::Zero},             // 9
    {MaxSource::Fixed, "300", UnsignedMin::Minus100},         // 10
    {MaxSource::Fixed, "300", UnsignedMin::Minus100},         // 11
    {MaxSource::Fixed, "300", UnsignedMin::Minus100},         // 12
    {MaxSource::Fixed, "1000000", UnsignedMin::ByGroup},      // 13
    {MaxSource::Fixed, "65535", UnsignedMin::Zero},           // 14
    {MaxSource::Fixed, "65535", UnsignedMin::Zero},           // 15
    {MaxSource::Fixed, "100", UnsignedMin::Zero},             // 16
    {MaxSource::Fixed, "100", UnsignedMin::Zero},             // 17
    {MaxSource::Fixed, "100", UnsignedMin::Zero},             // 18
    {MaxSource::Fixed, "100", UnsignedMin::Zero},             // 19
    {MaxSource::NoRange, nullptr, UnsignedMin::Zero},         // 20
    {MaxSource::NoRange, nullptr, UnsignedMin::Zero},         // 21
}};

// The table is built once, on first use. Runs must not overlap, because ruleAt returns the first
// entry covering a position. Positions outside every run, such as 0 to 6, 35, 37 and 38, have no
// rule.
const std::vector<RuleEntry> &ruleTable()
{
    static const std::vector<RuleEntry> table = {
        special(7, 7, Kind::Reference, {0, 1, 5, 8, 9, 11, 12, 20, 26}),
        codeChoice(11, PosRefSelector, {{{1, 2, 4, 5}, "0.000", "10000"}, {{0, 3, 6}, "-10000", "10000"}}),
        fixed(12, 14, "0.000", "10000"),
        fixed(15, 16, "0.50", "3600"),
        speed(17, 17, {1, 5, 9}, 4, MinForm::NegatedMax, Fallback::DefaultPair),
        fixed(18, 18, "-400", "400"),
        speed(19, 19, {1, 5, 20}, 1, MinForm::Zero, Fallback::DefaultPair, PosMaxSpeed),
        special(20, 20, Kind::MaxSpeed),
        speed(21, 24, {1, 5}, 4, MinForm::Zero, Fallback::ZeroAndField7),
        speed(25, 25, {1, 5}, 4, MinForm::NegatedMax, Fallback::DefaultPair),
        currentCap(26, PosMotorCurrent, 120, 400),
        special(27, 33, Kind::Steps, {5, 8, 9, 11, 12, 20, 26}),
        codeChoice(34, PosSequenceMode, {{{2}, "1", "6"}}, "1", "7"),
        belowEntry(36, PosSequenceMode, 2, PosSequenceLength, 2),
        zeroToText(39, {37}, PosWindowLow),
        zeroToText(40, {37, 38}, PosWindowHigh),
        selector(43, 44, 0),
        selector(47, 48, 1),
        selector(51, 52, 2),
        selector(55, 56, 3),
    };
    return table;
}

// Searches the table linearly and returns the first covering entry, or null.
const RuleEntry *ruleAt(int position)
{
    for (const RuleEntry &r : ruleTable())
        if (position >= r.first && position <= r.last)
            return &r;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Rules.

Limits speedRule(const RuleEntry &r, const Reader &in)
{
    // The fallback is fixed before the presence test, so a missing entry and a missing synchronous
    // speed both give it. Positions 21 to 24 fall back to "0" up to the item's field 7.
    const Limits fallback = r.fallback == Fallback::ZeroAndField7
                                ? Limits::pair(QStringLiteral("0"), in.field(7))
                                : Limits::defaultPair();
    if (!in.hasAll(r.needs))
        return fallback;
    const std::optional<double> s = in.syncSpeed(r.factor);
    if (!s)
        return fallback;
    // Position 17 has factor 4, so 50 Hz and 4 poles give 6000, shown as -6000 to 6000. At
    // position 19, a maximum-speed entry whose code is not 0 supplies its own text instead of the
    // 1500 from synchronous speed.
    const QString max = (r.source >= 0 && in.code(r.source) != 0) ? in.text(r.source) : numberText(*s);
    return Limits::pair(r.minForm == MinForm::NegatedMax ? negated(max) : QStringLiteral("0"), max);
}

// The check first requires a non-zero pole count. It then follows the same cases as the shown
// pair, each with an extra reference source code: 8 in the first case, 1 in the second.
Limits referenceRule(const RuleEntry &r, const Reader &in, Operation op)
{
    const bool check = op == Operation::Check;
    if (!in.hasAll(r.needs))
        return Limits::defaultPair();
    if (check && in.value(PosMotorPoles) == 0)
        return Limits::defaultPair();
    const int selector = in.code(PosRefSelector);
    const int mode = in.code(PosControlMode);
    // With selector code 1 and mode code 0 or 2, the range is 0 up to the maximum-speed text when
    // that entry's code is not 0, otherwise 0 up to the synchronous speed.
    if (selector == 1 && (mode == 0 || mode == 2) && (!check || in.code(PosRefSource) == 8)) {
        if (in.code(PosMaxSpeed) != 0)
            return Limits::pair(QStringLiteral("0"), in.text(PosMaxSpeed));
        if (const std::optional<double> s = in.syncSpeed())
            return Limits::pair(QStringLiteral("0"), numberText(*s));
        // No synchronous speed without a pole count: the check falls back to
        // the item's own limits, the shown pair has no speed to offer.
        return check ? Limits::defaultPair() : Limits::pair(QStringLiteral("0"), QStringLiteral("0"));
    }
    if (selector == 2 && mode == 1 && (!check || in.code(PosRefSource) == 1))
        return Limits::pair(QStringLiteral("0"), in.text(PosCurrentLimit));
    // Code 6 gives a fixed range of -16384 to 16384 whatever the mode. Every other case takes the
    // reference minimum and maximum texts as they stand.
    if (selector == 6)
        return Limits::pair(QStringLiteral("-16384"), QStringLiteral("16384"));
    return Limits::pair(in.text(PosRefMinimum), in.text(PosRefMaximum));
}

// The minimum is the minimum-speed entry or, when that is absent, the item's field 6. A text whose
// whole reading is 0 becomes "1", so "0", "0.5" and unreadable text all show 1. The maximum is
// four times the synchronous speed when frequency and poles are present and give one, otherwise
// field 7.
Limits maxSpeedRule(const Reader &in)
{
    // Minimum and maximum fall back independently.
    QString minText;
    int minWhole;
    if (in.has(PosMinSpeed)) {
        minText = in.text(PosMinSpeed);
        minWhole = in.whole(PosMinSpeed);
    } else {
        minText = in.field(6);
        minWhole = readWhole(minText);
    }
    const QString min = minWhole == 0 ? QStringLiteral("1") : minText;

    QString max = in.field(7);
    if (in.has(PosMotorFrequency) && in.has(PosMotorPoles))
        if (const std::optional<double> s = in.syncSpeed(4))
            max = numberText(*s);
    return Limits::pair(min, max);
}

Limits stepsRule(const RuleEntry &r, const Reader &in, const Context &ctx, Operation op)
{
    const bool check = op == Operation::Check;
    if (!in.hasAll(r.needs))
        return Limits::defaultPair();
    // The check reads the pole count as a whole number, so "4.0" poles give the default pair there
    // while the shown pair still works.
    if (check ? in.whole(PosMotorPoles) == 0 : in.value(PosMotorPoles) == 0)
        return Limits::defaultPair();
    // When column 4 of the reference selector contains "Speed" and that of the maximum-speed entry
    // contains "Sync Speed", the check reuses the shown pair. evaluate is called with MinMax,
    // which cannot come back into this branch. A default result is replaced by fields 6 and 7, and
    // both bounds are then formatted like the item's values.
    if (check && in.textA(PosRefSelector).contains(QLatin1String("Speed"))
        && in.textA(PosMaxSpeed).contains(QLatin1String("Sync Speed"))) {
        // The check then takes the shown pair.
        const int position = r.first; // any position of the run has the same rule
        const Limits shown = evaluate(position, ctx, Operation::MinMax);
        QStringList pair;
        if (shown.kind == Limits::DefaultPair)
            pair << in.field(6) << in.field(7);
        else
            pair << shown.min << shown.max;
        formatPair(ctx.item, pair);
        return Limits::pair(pair.at(0), pair.at(1));
    }
    const int selector = in.code(PosRefSelector);
    if (selector == 1) {
        if (!in.has(PosMotorFrequency))
            return Limits::defaultPair();
        if (in.code(PosMaxSpeed) != 0)
            return Limits::pair(QStringLiteral("0"), in.text(PosMaxSpeed));
        if (!check) {
            const std::optional<double> s = in.syncSpeed();
            return s ? Limits::pair(QStringLiteral("0"), numberText(*s)) : Limits::defaultPair();
        }
        // Whole revolutions per minute, cut toward zero; the pole count is a
        // whole number here, the frequency may carry decimals.
        const double s = std::trunc(in.value(PosMotorFrequency) * 120.0 / in.whole(PosMotorPoles));
        if (!std::isfinite(s))
            return Limits::defaultPair();
        // For example, 50 Hz and 7 poles give 857 here, while the shown pair keeps the decimals of
        // 6000 / 7.
        return Limits::pair(QStringLiteral("0"), numberText(s));
    }
    // Code 2 gives 0 up to the current-limit text; other codes take the reference minimum and
    // maximum texts.
    if (selector == 2)
        return Limits::pair(QStringLiteral("0"), in.text(PosCurrentLimit));
    return Limits::pair(in.text(PosRefMinimum), in.text(PosRefMaximum));
}

// The group's selector code indexes selectorRanges. Codes outside 0 to 21 give the default pair,
// and codes 0, 20 and 21 give no range at all.
Limits selectorRule(const RuleEntry &r, const Reader &in, Operation op)
{
    const SelectorGroup &g = selectorGroups.at(static_cast<size_t>(r.group));
    if (!in.hasAll({g.selector, g.sign, PosMaxSpeed}))
        return Limits::defaultPair();
    if (!in.has(PosMotorPoles) || in.value(PosMotorPoles) == 0)
        return Limits::defaultPair();
    const int s = in.code(g.selector);
    if (s < 0 || s >= int(selectorRanges.size()))
        return Limits::defaultPair();
    const SelectorRange &range = selectorRanges.at(static_cast<size_t>(s));

    QString max;
    switch (range.source) {
    case MaxSource::NoRange:
        return Limits::noRange();
    case MaxSource::SyncOrMaxSpeed:
        if (!in.has(PosMotorFrequency))
            return Limits::defaultPair();
        if (in.code(PosMaxSpeed) != 0) {
            max = in.text(PosMaxSpeed);
        } else {
            const std::optional<double> sync = in.syncSpeed();
            if (!sync)
                return Limits::defaultPair();
            max = numberText(*sync);
        }
        break;
    case MaxSource::CurrentLimit:
        if (!in.has(PosCurrentLimit))
            return Limits::defaultPair();
        max = in.text(PosCurrentLimit);
        break;
    case MaxSource::FourPnom:
        // With Pnom "5500" the maximum is "22000"; an unreadable Pnom gives "0".
        max = numberText(4 * in.pnom());
        break;
    case MaxSource::FourInom:
        max = numberText(4 * in.inom());
        break;
    case MaxSource::Fixed:
        max = QString::fromLatin1(range.max);
        break;
    }

    // Sign code 1 gives a range symmetric about zero and overrides the unsigned minimum: selection
    // 7 gives 0 to 400, or -400 to 400 with sign 1.
    if (in.code(g.sign) == 1)
        return Limits::pair(negated(max), max);
    QString min = QStringLiteral("0");
    if (range.unsignedMin == UnsignedMin::Minus100)
        min = QStringLiteral("-100");
    else if (range.unsignedMin == UnsignedMin::ByGroup)
        min = op == Operation::Check ? QStringLiteral("-100") : QString::fromLatin1(g.sel13ShownMin);
    return Limits::pair(min, max);
}

} // namespace

// Returns true for positions some run covers; evaluate still returns the default pair for them
// when the item or column is unusable.
bool hasRule(int position) { return ruleAt(position) != nullptr; }

Limits evaluate(int position, const Context &ctx, Operation op)
{
    const RuleEntry *r = ruleAt(position);
    // Gives the default pair when there is no rule, the item is null, or the column lies outside 4
    // to 7.
    if (!r || !ctx.item || ctx.column < 4 || ctx.column > 7)
        return Limits::defaultPair();
    const Reader in(ctx);

    switch (r->kind) {
    case Kind::Fixed:
        return Limits::pair(QString::fromLatin1(r->min), QString::fromLatin1(r->max));
    case Kind::CodeChoice: {
        if (!in.hasAll(r->needs))
            return Limits::defaultPair();
        // Position 11 with selector code 5 gives 0.000 to 10000, and code 3 gives -10000 to 10000.
        // Position 34 gives 1 to 6 for code 2 and 1 to 7 for any other code.
        const int code = in.code(r->partner);
        for (const CodeCase &c : r->cases)
            for (int k : c.codes)
                if (k == code)
                    return Limits::pair(QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        return r->min ? Limits::pair(QString::fromLatin1(r->min), QString::fromLatin1(r->max))
                      : Limits::defaultPair();
    }
    case Kind::Speed:
        return speedRule(*r, in);
    case Kind::CurrentCap: {
        if (!in.hasAll(r->needs))
            return Limits::defaultPair();
        // For example, Inom 12, motor current 6 and factor 120 give 240. Motor current 3 gives
        // 480, which is capped to "400". A zero current gives the default pair.
        const double divisor = in.value(r->partner);
        if (divisor == 0)
            return Limits::defaultPair();
        const double max = in.inom() / divisor * r->factor;
        if (!std::isfinite(max))
            return Limits::defaultPair();
        return Limits::pair(QStringLiteral("0"), max > r->cap ? QString::number(r->cap) : numberText(max));
    }
    case Kind::BelowEntry: {
        if (!in.hasAll(r->needs))
            return Limits::defaultPair();
        // A selector on any other code closes the range to 0 to 0. The check reads the source as a
        // whole number and the shown pair reads it as a decimal; a source of "10" gives 0 to 8 in
        // both.
        if (in.code(r->partner) != r->selectCode)
            return Limits::pair(QStringLiteral("0"), QStringLiteral("0"));
        const double max = op == Operation::Check ? double(in.whole(r->source)) - r->factor
                                                  : in.value(r->source) - r->factor;
        return Limits::pair(QStringLiteral("0"), numberText(max));
    }
    case Kind::ZeroToText:
        if (!in.hasAll(r->needs))
            return Limits::defaultPair();
        return Limits::pair(QStringLiteral("0"), in.text(r->source));
    case Kind::Reference:
        return referenceRule(*r, in, op);
    case Kind::MaxSpeed:
        return maxSpeedRule(in);
    case Kind::Steps:
        return stepsRule(*r, in, ctx, op);
    case Kind::Selector:
        return selectorRule(*r, in, op);
    }
    return Limits::defaultPair();
}

} // namespace DepRules
