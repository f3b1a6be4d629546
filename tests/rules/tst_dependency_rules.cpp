// Limits of dependent parameters and the motor-pole rule, driven through the
// parameter model built from a description file that carries all 59 menu
// codes, each with limits of its own (fields 6 and 7) so a fallback shows.
#include "TreeItem.h"
#include "TreeModel.h"

#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>

namespace {

// The dependent-parameter list, in list order.
const QStringList kCodes = {
    "213", "222", "223", "224", "225", "226", "241", "310", "321", "322", "323", "324", "325", "327", "328",
    "333", "335", "33D", "33I", "341", "343", "344", "345", "346", "347", "348", "351", "362", "363", "364",
    "365", "366", "367", "368", "392", "393", "396", "397", "398", "39B", "39C", "39N", "6111", "6112", "6113",
    "6115", "6121", "6122", "6123", "6125", "6131", "6132", "6133", "6135", "6141", "6142", "6143", "6145", "721"};

const QStringList kDefaultPositionCodes = {"213", "222", "223", "224", "225", "226", "241", "321", "322", "323",
                                           "393", "397", "398", "39N", "6111", "6115", "6121", "6125", "6131",
                                           "6135", "6141", "6145", "721"};

// A partner setting under which every ruled item gets a limit of its own rule.
const QString kAllPartners = "213@0 222=50 224=10 226=4 321@1 322@8 324=10 325=20 343@0 351=42 392=6 393@2 "
                             "397=55 398=66 6111@7 6121@7 6131@7 6141@7";

// Text of a limit as the value cell shows it: zero as "0", otherwise with a
// decimal comma and padded to the parameter's decimals (at most 4).
QString shown(const QString &text, int decimals)
{
    QString dot = text;
    dot.replace(',', '.');
    bool ok = false;
    const double v = dot.toDouble(&ok);
    // Any non-empty text that is no number, or a number that is zero in any spelling, collapses to
    // "0". So "0.000" with 3 decimals gives "0" and "abc" gives "0". The "325 minimum 0.000 shows
    // as 0" row relies on this.
    if (!text.isEmpty() && (!ok || v == 0))
        return "0";
    // Empty text stays empty. With no decimals the text comes back exactly as given, dot included,
    // which is why rows for items such as 241 or 335 expect "0.5" or "0.50" rather than a comma
    // form.
    if (text.isEmpty() || decimals < 1)
        return text;
    // Only the first four decimals are padded; a longer wanted precision is treated as 4.
    decimals = qMin(decimals, 4);
    // replace changes dot in place, so dot and comma hold the same comma text from here on.
    QString comma = dot.replace('.', ',');
    const int at = comma.indexOf(',');
    // A whole number gains a full zero fraction: "100" with 2 decimals becomes "100,00".
    if (at < 0)
        return comma + "," + QString(decimals, '0');
    // Count the digits after the comma, to pad short fractions only.
    const int fraction = comma.size() - at - 1;
    // Short fractions are padded, for example "0,5" with 2 decimals becomes "0,50". Longer
    // fractions are never cut, so "428,57142857142856" stays as it is.
    return fraction < decimals ? comma + QString(decimals - fraction, '0') : comma;
}

// One above a limit text, in comma form, used to build a value that a range check should refuse
// just past a maximum.
QString plusOne(const QString &text)
{
    // Empty or non-numeric text reads as 0 here, so plusOne("") is "1".
    const double v = QString(text).replace(',', '.').toDouble() + 1;
    // FloatingPointShortest with 'f' prints the fewest digits that read back to the same double.
    // So "9021,5" becomes "9022,5" and "-121" becomes "-120", with no trailing zeros.
    return QString::number(v, 'f', QLocale::FloatingPointShortest).replace('.', ',');
}
// One below a limit text, the counterpart of plusOne for the minimum side; minusOne("-121") gives
// "-122".
QString minusOne(const QString &text)
{
    const double v = QString(text).replace(',', '.').toDouble() - 1;
    return QString::number(v, 'f', QLocale::FloatingPointShortest).replace('.', ',');
}

// The fixture file, changed as a test row asks, loaded into a model.
class RulesModel
{
public:
    // remove: menu codes whose rows are left out; fields: "menu.field=text" edits.
    bool load(const QStringList &remove, const QString &fields, const QString &inom, const QString &pnom)
    {
        // The whole request forms the cache key, so rows that ask for the same file and the same
        // nominal texts reuse one model.
        const QStringList key{remove.join(' '), fields, inom, pnom};
        // On a cache hit only the values are wiped. The model is kept, and it remains the one
        // built from the same edited file.
        if (model && key == loadedKey) {
            clearValues();
            return true;
        }
        // The old model is dropped before anything can fail. Any failed load therefore leaves
        // model null, and the next call rebuilds instead of hitting the cache.
        model.reset();
        // VELKOR_FIXTURES_DIR must be defined by the build as the fixture root; the description
        // file sits below it under rules.
        QFile in(QStringLiteral(VELKOR_FIXTURES_DIR) + "/rules/dependent-parameters.csv");
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QStringList out;
        // Remembers whether the last row line was removed, so its following lines go with it.
        bool skipping = false;
        const QStringList edits = fields.split(' ', Qt::SkipEmptyParts);
        // Each line is split on ';' into its fields; field 1 is taken as the menu code throughout.
        for (QString line : QString::fromUtf8(in.readAll()).split('\n')) {
            QStringList f = line.split(';');
            // Lines starting with '*' are not rows of their own. They follow the row before them
            // and are dropped only when that row was dropped.
            if (line.startsWith('*')) {
                if (!skipping)
                    out << line;
                continue;
            }
            // Any row line resets skipping, so a removed row never hides later rows. A line with
            // fewer than two fields is always kept.
            skipping = f.size() > 1 && remove.contains(f.at(1));
            if (skipping)
                continue;
            // Edits are applied in the order given, so a later edit of the same field wins. For
            // example "226.12=10" sets field 12 of row 226 to "10"; the field index must already
            // exist in that row.
            for (const QString &edit : edits) {
                const QString target = edit.section('=', 0, 0);
                if (f.size() > 1 && f.at(1) == target.section('.', 0, 0))
                    f[target.section('.', 1).toInt()] = edit.section('=', 1);
            }
            // The row is rejoined with ';', keeping the field layout apart from the edited fields.
            out << f.join(';');
        }
        // The edited copy is written into the temporary directory and overwrites the copy of the
        // previous load.
        QFile file(dir.filePath("rules.csv"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(out.join('\n').toUtf8());
        file.close();
        // Twelve column titles, matching columns 0 to 11 that the tests address. Columns 4 to 7
        // are read by the tests as parameter sets A to D and 8 to 11 as their raw codes.
        const QStringList titles{"Menu", "Parameter Text", " Unit", "Default", "A", "B", "C", "D",
                                 "FORMAT1", "FORMAT2", "FORMAT3", "FORMAT4"};
        model = std::make_unique<TreeModel>(titles, file.fileName(), 0, inom, pnom, true);
        // A file the model rejects counts as a failed load, and the model stays set but uncached.
        if (!model->IsCsvValid())
            return false;
        // The key is stored only after a valid model exists, so a failed build is never reused.
        loadedKey = key;
        // Even a freshly built model goes through clearValues, so every load ends with blank
        // values and the rules flag off.
        clearValues();
        return true;
    }

    // Null when the row was removed from the file for this load.
    TreeItem *item(const QString &menu) const { return model->FindItemByMenu(menu); }
    QModelIndex index(const QString &menu, int column) const { return model->indexOfItem(item(menu), column); }

    // Tokens "[A-D:]menu[=text][@code]": text into the value column ("~"
    // for a blank), code into its raw column.
    void apply(const QString &partners, int column)
    {
        // Tokens are separated by spaces, so a text containing a space must be written with "~".
        for (QString token : partners.split(' ', Qt::SkipEmptyParts)) {
            int c = column;
            // A set prefix such as "B:" overrides the column for this token only. A token of two
            // characters or fewer never counts as prefixed.
            if (token.size() > 2 && token.at(1) == ':') {
                // The letter is turned into a column: "A:" is 4, "B:" 5, "C:" 6 and "D:" 7.
                c = 4 + (token.at(0).toLatin1() - 'A');
                token = token.mid(2);
            }
            // The code is cut off first, because it follows the text. "343=1200@2" yields code
            // "2", menu "343" and text "1200".
            const int at = token.indexOf('@');
            const QString code = at >= 0 ? token.mid(at + 1) : QString();
            if (at >= 0)
                token.truncate(at);
            const int eq = token.indexOf('=');
            const QString menu = eq >= 0 ? token.left(eq) : token;
            // The item is looked up by menu after both suffixes are removed, so bare "321@4" and
            // "321=x@4" address the same row.
            TreeItem *target = item(menu);
            if (!target)
                continue; // removed from the file for this row
            // Only the text after the first '=' is stored, with "~" turned into blanks;
            // "A:321=Speed~mode" stores "Speed mode" in column 4.
            if (eq >= 0)
                target->setData(token.mid(eq + 1).replace('~', ' '), c);
            // The code always goes four columns to the right of the text column, so set A pairs
            // column 4 with 8 and set C pairs column 6 with 10.
            if (at >= 0)
                target->setData(code, c + 4);
        }
    }

    // Public, so the test slots call the model directly.
    std::unique_ptr<TreeModel> model;

private:
    // Wipes all 59 listed items so that no value from an earlier row leaks into the next one that
    // reuses the cached model.
    void clearValues()
    {
        // Codes whose rows were removed have no item and are skipped.
        for (const QString &code : kCodes)
            if (TreeItem *it = item(code))
                for (int c = 4; c < 12; ++c) {
                    // Columns 4 to 11, values and raw codes alike, are set to a null QVariant. The
                    // motor-pole test relies on this when it checks the other sets for isNull.
                    it->setData(QVariant(), c);
                    // Colour and changed mark are reset for the four value columns only.
                    if (c < 8) {
                        it->setColumnColour(QColor(Qt::black), c);
                        it->setColumnChanged(false, c);
                    }
                }
        // The flag is switched off on every load, so each test that needs rules must set it after
        // calling load.
        model->SetRangeRulesFlag(false);
    }

    // The directory exists as long as the fixture does and is removed with it.
    QTemporaryDir dir;
    // Holds the key of the last successful build; it is compared only while model is non-null.
    QStringList loadedKey;
};

// Expected default pair of an item: its own fields 6 and 7 as the cell shows them.
QStringList ownFields(TreeItem *item)
{
    // Field 20 supplies the decimal count handed to shown, and text that is no number gives 0
    // decimals.
    const int d = item->csvField(20).toString().toInt();
    // The expected pair is the item's own fields 6 and 7, formatted the way the value cell shows
    // them.
    return {shown(item->csvField(6).toString(), d), shown(item->csvField(7).toString(), d)};
}

} // namespace

// Data-driven Qt test: each _data slot fills a table and its partner slot runs once per row
// against the same fixture.
class TstDependencyRules : public QObject
{
    Q_OBJECT

private slots:
    void listKeepsPositions_data();
    void listKeepsPositions();
    void limits_data();
    void limits();
    void ownFieldsWithoutRule_data();
    void ownFieldsWithoutRule();
    void missingPartnerFallsBack_data();
    void missingPartnerFallsBack();
    void selectorGroups_data();
    void selectorGroups();
    void otherColumnLeavesLimits_data();
    void otherColumnLeavesLimits();
    void motorPoles_data();
    void motorPoles();
    void polePartners();

private:
    // Shared check of one cell: the limit pair, its stability on a second call, and which values
    // the dependent check accepts and refuses.
    void checkRow(const QString &menu, int column, const QStringList &pair, const QStringList &accept,
                  const QStringList &reject);
    // One fixture for all slots and rows, so RulesModel's cache can reuse a model across
    // consecutive rows with the same load request.
    RulesModel f;
};

void TstDependencyRules::checkRow(const QString &menu, int column, const QStringList &pair,
                                  const QStringList &accept, const QStringList &reject)
{
    // An invalid index means the menu is absent from the loaded file, and the row fails here.
    const QModelIndex idx = f.index(menu, column);
    QVERIFY(idx.isValid());
    QStringList got;
    // got starts empty, so the first call alone decides the pair.
    f.model->GetMinMax(idx, got);
    QCOMPARE(got, pair);
    // The editor asks again with the pair of its first call.
    QStringList again = got;
    f.model->GetMinMax(idx, again);
    QCOMPARE(again, pair);
    for (const QString &a : accept) {
        QVariant v(a);
        QVERIFY2(f.model->CheckDependentValue(idx, v), qPrintable("refused " + a));
        // An accepted value must come back unchanged; the check may not round or rewrite it.
        QCOMPARE(v, QVariant(a));
    }
    for (const QString &r : reject) {
        QVariant v(r);
        // For refused values only the verdict is checked, not what happens to v.
        QVERIFY2(!f.model->CheckDependentValue(idx, v), qPrintable("accepted " + r));
    }
}

// ---------------------------------------------------------------------------

void TstDependencyRules::listKeepsPositions_data()
{
    QTest::addColumn<QStringList>("remove");
    // Rows for a complete file, one removed item, and removals at the start, in the middle and at
    // the end of the list.
    QTest::newRow("complete file") << QStringList();
    QTest::newRow("without 325") << QStringList{"325"};
    QTest::newRow("without 213, 39N and 721") << QStringList{"213", "39N", "721"};
}

void TstDependencyRules::listKeepsPositions()
{
    // The list must keep one slot per listed code even when items are removed.
    QFETCH(QStringList, remove);
    QVERIFY(f.load(remove, {}, {}, {}));
    const QList<TreeItem *> &list = f.model->DepPrmItemList;
    // 59 matches the size of kCodes, whatever was removed.
    QCOMPARE(list.size(), 59);
    for (int n = 0; n < 59; ++n) {
        if (remove.contains(kCodes.at(n))) {
            // A removed code leaves a null slot at its own position instead of shifting the later
            // entries forward.
            QVERIFY2(!list.at(n), qPrintable(kCodes.at(n)));
        } else {
            QVERIFY2(list.at(n), qPrintable(kCodes.at(n)));
            // Column 0 holds the menu code, which ties each slot to the code at the same index in
            // kCodes.
            QCOMPARE(list.at(n)->dataAt(0).toString(), kCodes.at(n));
        }
    }
}

// ---------------------------------------------------------------------------
// Worked examples and edge cases, one row each.

void TstDependencyRules::limits_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("partners");
    QTest::addColumn<QString>("inom");
    QTest::addColumn<QString>("pnom");
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<bool>("rules");
    QTest::addColumn<QStringList>("pair");
    QTest::addColumn<QStringList>("accept");
    QTest::addColumn<QStringList>("reject");

    // Rarely used options of a row; by default the rules flag is on, column 4 is checked, and the
    // file is unedited.
    struct Extra {
        QString inom, pnom;
        QStringList remove;
        QString fields;
        bool rules = true;
        int column = 4;
    };
    // Column order must match the addColumn calls above, since the QTest stream is positional.
    auto row = [](const char *name, const QString &menu, const QString &partners, const QStringList &pair,
                  const QStringList &accept, const QStringList &reject, const Extra &x = Extra()) {
        QTest::newRow(name) << menu << x.column << partners << x.inom << x.pnom << x.remove << x.fields << x.rules
                            << pair << accept << reject;
    };
    // Each helper changes one option of a default Extra; a row that needs two options builds its
    // own Extra inline.
    auto rulesOff = [] { Extra x; x.rules = false; return x; };
    auto without = [](QStringList codes) { Extra x; x.remove = codes; return x; };
    auto inom = [](QString text) { Extra x; x.inom = text; return x; };
    auto pnom = [](QString text) { Extra x; x.pnom = text; return x; };
    auto inColumn = [](int c) { Extra x; x.column = c; return x; };

    // Frame: flag, default path, formatting, comparison.
    row("flag off: 344 shows its own fields", "344", "222=50 226=4", {"-121,0", "9021,5"},
        {"-121", "9021,5"}, {"9021,6", "-121,1"}, rulesOff());
    // With the flag off an empty maximum sets no upper bound, so "99999" passes and only values
    // under the minimum fail.
    row("flag off: empty maximum accepts all", "397", "", {"-137", ""}, {"-138", "99999"}, {}, rulesOff());
    // With the flag on the same empty maximum still shows as empty, but the check refuses anything
    // above 0.
    row("flag on: default position with empty maximum", "397", "", {"-137", ""}, {"0", "-137"}, {"0,1", "1"});
    row("default position formats to 2 decimals", "721", "", {"0,50", "100,00"}, {"0,5", "100"},
        {"0,49", "100,01"});
    row("default position without decimals", "241", "", {"0.5", "100"}, {"0,5", "100"}, {"0,4"});
    // 214 is not among the listed codes, so it answers its own fields even with every partner set.
    row("parameter outside the list", "214", kAllPartners, {"-159", "9059.5"}, {"-159", "9059,5"}, {"9059,6"});
    // "abc" reads as 0 and passes as long as 0 lies in range; "inf" and "nan" are refused.
    row("text that is no number counts as 0", "33I", "", {"-400", "400"}, {"abc", "-400", "400"},
        {"400,1", "-400,1", "inf", "nan"});

    // Menus 310 to 343.
    row("333 fixed, 2 decimals", "333", "", {"0,50", "3600,00"}, {"0,5", "3600"}, {"0,49", "3600,1"});
    // Without decimals the own field keeps its dot form "0.50", while "0,49" is still refused.
    row("335 fixed, no decimals", "335", "", {"0.50", "3600"}, {"0,5", "3600"}, {"0,49", "3600,1"});
    row("325 minimum 0.000 shows as 0", "325", "", {"0", "10000,000"}, {"0", "10000"}, {"-0,001", "10000,001"});
    row("327 fixed", "327", "", {"0", "10000"}, {"0", "10000"}, {"-1", "10001"});
    row("328 fixed", "328", "", {"0", "10000"}, {"10000"}, {"10000,5"});
    // 321's raw code alone selects the rule here; codes 4, 3 and 7 give three different pairs.
    row("324 with 321 at 4", "324", "321@4", {"0", "10000,000"}, {"0", "10000"}, {"-1"});
    row("324 with 321 at 3", "324", "321@3", {"-10000,000", "10000,000"}, {"-10000"}, {"-10001"});
    row("324 with 321 at 7", "324", "321@7", {"-111,000", "9011,500"}, {"-111"}, {"10000"});
    // "321@4" is skipped by apply because 321 is gone, and the item falls back to its own fields,
    // formatted to 3 decimals.
    row("324 without 321", "324", "321@4", {"-111,000", "9011,500"}, {"9011,5"}, {"9012"}, without({"321"}));
    row("33D f 50 p 4", "33D", "222=50 226=4", {"-6000,0", "6000,0"}, {"-6000", "6000"}, {"6000,1", "-6000,1"});
    row("33D p 0", "33D", "222=50 226=0", {"-117,0", "9017,5"}, {"9017,5"}, {"9018"});
    row("33D without 322", "33D", "222=50 226=4", {"-117,0", "9017,5"}, {"9017,5"}, {"9018"},
        without({"322"}));
    row("341 synchronous speed", "341", "222=50 226=4 343@0", {"0", "1500"}, {"0", "1500"}, {"1500,1", "-1"});
    row("341 up to 343's text", "341", "222=50 226=4 343=1200@2", {"0", "1200"}, {"1200"}, {"1201"});
    row("341 without 343", "341", "222=50 226=4", {"-119", "9019.5"}, {"9019,5"}, {"9020"}, without({"343"}));
    row("343 from 341 to 4 S", "343", "341=300 222=50 226=4", {"300", "6000"}, {"300", "6000"},
        {"299", "6000,5"});
    row("343 with 341 at 0", "343", "341=0 222=50 226=4", {"1", "6000"}, {"1"}, {"0,5"});
    row("343 with 341 a fraction", "343", "341=300,5 222=50 226=4", {"1", "6000"}, {"1"}, {"0"});
    // Same removal as the next row, but with field 6 of 343 edited to 0; the expected minimum
    // becomes 1 instead of the own field's -120.
    row("343 without 341, field 6 at 0", "343", "222=50 226=4", {"1", "6000"}, {"1"}, {"0"},
        [] { Extra x; x.remove = QStringList{"341"}; x.fields = "343.6=0"; return x; }());
    row("343 without 341", "343", "222=50 226=4", {"-120", "6000"}, {"-120"}, {"-121"}, without({"341"}));
    row("343 without 226", "343", "341=300 222=50", {"300", "9020.5"}, {"9020,5"}, {"9021"}, without({"226"}));
    row("343 p 0", "343", "341=300 222=50 226=0", {"300", "9020.5"}, {"9020,5"}, {"9021"});
    // Partner values shared by the 310 rows; each row appends its own selector codes.
    const QString ref = "222=50 226=4 324=10 325=20 351=42 ";
    row("310 synchronous speed", "310", ref + "321@1 213@0 322@8 343@0", {"0", "1500,0"}, {"0", "1500"},
        {"1500,1", "-1"});
    // The displayed pair stays 0 to 1500,0, but the check only lets values from 324's 10 to 325's
    // 20 pass.
    row("310 source 3: check takes 324 and 325", "310", ref + "321@1 213@0 322@3 343@0", {"0", "1500,0"},
        {"10", "20"}, {"21", "1500", "9"});
    row("310 343 not 0 gives its text", "310", ref + "321@1 213@2 322@8 343=1700@1", {"0", "1700,0"},
        {"1700"}, {"1701"});
    // A pole count of 0 gives a shown pair of "0" and "0", while the check still uses the own
    // fields -107 to 9007,5.
    row("310 p 0: shown 0, check own fields", "310", ref + "321@1 213@2 343@0 226=0", {"0", "0"},
        {"9007,5", "-107"}, {"9008"});
    row("310 321 at 6", "310", ref + "321@6 213@1 322@5", {"-16384,0", "16384,0"}, {"-16384", "16384"},
        {"16385"});
    row("310 up to 351", "310", ref + "321@2 213@1 322@1", {"0", "42,0"}, {"42"}, {"42,1"});
    // The pair shows 42 from 351, but the check refuses 42 and passes 20, so here view and check
    // differ.
    row("310 up to 351 in view only", "310", ref + "321@2 213@1 322@4", {"0", "42,0"}, {"20"}, {"42"});
    row("310 213 at 0 takes 324 and 325", "310", ref + "321@2 213@0 322@1", {"10,0", "20,0"}, {"10", "20"},
        {"9,9"});
    row("310 without 351", "310", ref + "321@1 213@0 322@8 343@0", {"-107,0", "9007,5"}, {"9007,5"},
        {"9008"}, without({"351"}));

    // Menus 344 to 39C.
    row("344 f 50 p 4", "344", "222=50 226=4", {"0", "6000,0"}, {"0", "6000"}, {"-0,1", "6000,1"});
    // With 226 removed the maximum is the own field, yet the minimum stays 0.
    row("344 without 226", "344", "222=50", {"0", "9021,5"}, {"0", "9021,5"}, {"-1", "9022"}, without({"226"}));
    row("344 p 0", "344", "222=50 226=0", {"0", "9021,5"}, {"9021,5"}, {"-1"});
    row("345 no decimals", "345", "222=50 226=4", {"0", "6000"}, {"6000"}, {"6001"});
    row("348 f 50 p 4", "348", "222=50 226=4", {"-6000,0", "6000,0"}, {"-6000", "6000"}, {"-6001"});
    row("348 p 0", "348", "222=50 226=0", {"-125,0", "9025,5"}, {"-125"}, {"-126"});
    // The nominal text enters through load, not through partners, so rows with a different inom
    // rebuild the model.
    row("351 INOM 30, 224 at 10", "351", "224=10", {"0", "360,0"}, {"360"}, {"360,1"}, inom("30"));
    row("351 capped at 400", "351", "224=10", {"0", "400,0"}, {"400"}, {"401"}, inom("50"));
    row("351 INOM with decimal comma", "351", "224=5", {"0", "300,0"}, {"300"}, {"300,1"}, inom("12,5"));
    // An empty nominal text gives a pair of "0" and "0".
    row("351 empty INOM", "351", "224=10", {"0", "0"}, {"0"}, {"0,1"}, inom(""));
    row("351 224 at 0", "351", "224=0", {"-126,0", "9026,5"}, {"9026,5"}, {"9027"}, inom("30"));
    const QString steps = "322@0 324=10 325=20 351=42 ";
    // The maximum is shown unrounded with all its digits, and 428,5 lies beyond it while 428 does
    // not.
    row("362 f 50 p 14", "362", steps + "321@1 343@0 222=50 226=14", {"0", "428,57142857142856"}, {"428"},
        {"428,5"});
    // With texts in set A's value column the check follows the shown pair, so 428,5 passes here
    // although it is refused in the row above.
    row("362 with speed texts takes the shown pair", "362",
        steps + "A:321=Speed~mode@1 A:343=Sync~Speed@0 222=50 226=14", {"0", "428,57142857142856"},
        {"428,5"}, {"428,6"});
    // Texts sit in set A while codes and the checked cell are in set C (column 6, codes in column
    // 10), and the A texts still matter.
    row("362 speed texts read in set A", "362",
        steps + "A:321=Speed~mode A:343=Sync~Speed 321@1 343@0 222=50 226=14",
        {"0", "428,57142857142856"}, {"428,5"}, {"428,6"}, inColumn(6));
    // A frequency written as "50,0" gives the same pair as "50".
    row("362 frequency with decimals", "362", steps + "321@1 343@0 222=50,0 226=14", {"0", "428,57142857142856"},
        {"428"}, {"428,5"});
    row("363 up to 343's text", "363", steps + "321@1 343=1800@5 222=50 226=4", {"0", "1800"}, {"1800"},
        {"1801"});
    row("363 321 at 2", "363", steps + "321@2 343@0 222=50 226=4", {"0", "42"}, {"42"}, {"43"});
    row("363 321 at 0", "363", steps + "321@0 343@0 222=50 226=4", {"10", "20"}, {"10"}, {"21"});
    row("363 321 at 3", "363", steps + "321@3 343@0 222=50 226=4", {"10", "20"}, {"20"}, {"9"});
    row("363 without 322", "363", steps + "321@3 343@0 222=50 226=4", {"-128", "9028.5"}, {"9028,5"}, {"9029"},
        without({"322"}));
    // Without 222 the result depends on 321: code 1 falls back to the own fields, while code 0
    // still uses 324 and 325.
    row("364 without 222 while 321 is 1", "364", steps + "321@1 343@0 226=4", {"-129", "9029.5"}, {"9029,5"},
        {"9030"}, without({"222"}));
    row("364 without 222 while 321 is 0", "364", steps + "321@0 343@0 226=4", {"10", "20"}, {"20"}, {"21"},
        without({"222"}));
    row("365 p 0", "365", steps + "321@1 343@0 222=50 226=0", {"-130", "9030.5"}, {"9030,5"}, {"9031"});
    row("392 393 at 2", "392", "393@2", {"1", "6"}, {"1", "6"}, {"0", "7"});
    row("392 393 at 0", "392", "393@0", {"1", "7"}, {"7"}, {"8"});
    row("392 without 393", "392", "", {"-134", "9034.5"}, {"-134"}, {"-135"}, without({"393"}));
    // 393 at a code other than 2 pins 396 to exactly 0, so both 1 and -1 are refused.
    row("396 393 not 2", "396", "392=6 393@1", {"0", "0"}, {"0"}, {"1", "-1"});
    row("396 393 at 2", "396", "392=6 393@2", {"0", "4"}, {"4"}, {"5"});
    row("39B up to 397", "39B", "397=55", {"0", "55"}, {"55"}, {"56"});
    row("39C up to 398", "39C", "397=55 398=66", {"0", "66"}, {"66"}, {"67"});
    row("39C without 397", "39C", "398=66", {"-140", "9040.5"}, {"9040,5"}, {"9041"}, without({"397"}));

    // Selector groups (the full table is generated below).
    const QString sel = "222=50 226=4 343@0 351=42 ";
    // sel sets the partners every selector rule may need; each row adds its selector and sign
    // codes.
    row("6112 selection 7 signed", "6112", sel + "6111@7 6115@1", {"-400,0", "400,0"}, {"-400", "400"},
        {"400,1"});
    row("6113 selection 7 sign 2", "6113", sel + "6111@7 6115@2", {"0", "400"}, {"0"}, {"-1"});
    row("6122 selection 1 from 343's text", "6122", "222=50 226=4 343=1800@1 6121@1 6125@1", {"-1800", "1800"},
        {"-1800"}, {"-1801"});
    row("6132 selection 3 with PNOM 7,5", "6132", sel + "6131@3 6135@0", {"0", "30"}, {"30"}, {"30,1"},
        pnom("7,5"));
    row("6142 selection 5 with INOM 12", "6142", sel + "6141@5 6145@0", {"0", "48"}, {"48"}, {"49"}, inom("12"));
    row("6143 empty PNOM", "6143", sel + "6141@4 6145@0", {"0", "0"}, {"0"}, {"0,1"});
    // For selection 13 in group 611 the shown minimum is 0 while -100 is still accepted, the case
    // the table comment above describes.
    row("6113 selection 13 shows 0, accepts -100", "6113", sel + "6111@13 6115@0", {"0", "1000000"},
        {"-100", "1000000"}, {"-101"});
    row("6112 selection 2 without 351", "6112", sel + "6111@2 6115@0", {"-143,0", "9043,5"}, {"9043,5"},
        {"9044"}, without({"351"}));
    // 343 removed from the file falls back even though the selection itself asks for no partner
    // text.
    row("6112 without 343", "6112", "222=50 226=4 6111@7 6115@0", {"-143,0", "9043,5"}, {"9043,5"},
        {"9044"}, without({"343"}));
}

void TstDependencyRules::limits()
{
    QFETCH(QString, menu);
    QFETCH(int, column);
    QFETCH(QString, partners);
    QFETCH(QString, inom);
    QFETCH(QString, pnom);
    QFETCH(QStringList, remove);
    QFETCH(QString, fields);
    QFETCH(bool, rules);
    QFETCH(QStringList, pair);
    QFETCH(QStringList, accept);
    QFETCH(QStringList, reject);

    // The order matters: load wipes values and turns the flag off, so the flag is set next, then
    // partners are written, and only then are limits read.
    QVERIFY(f.load(remove, fields, inom, pnom));
    f.model->SetRangeRulesFlag(rules);
    f.apply(partners, column);
    checkRow(menu, column, pair, accept, reject);
}

// ---------------------------------------------------------------------------
// Generated: items without a rule, and every item with the flag off, answer
// their own fields 6 and 7 whatever the partners hold.

void TstDependencyRules::ownFieldsWithoutRule_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("rules");
    // With the flag on only the default-position codes are expected to answer their own fields.
    for (const QString &code : kDefaultPositionCodes)
        QTest::newRow(qPrintable("flag on " + code)) << code << true;
    // With the flag off all 59 listed codes must answer their own fields.
    for (const QString &code : kCodes)
        QTest::newRow(qPrintable("flag off " + code)) << code << false;
}

void TstDependencyRules::ownFieldsWithoutRule()
{
    QFETCH(QString, menu);
    QFETCH(bool, rules);
    // Non-empty nominal texts and a full partner set give every rule something to work with, so
    // any leak of a rule into these items would show.
    QVERIFY(f.load({}, {}, "30", "7,5"));
    f.model->SetRangeRulesFlag(rules);
    // Partners are written to set B, and the same set is checked below.
    f.apply(kAllPartners, 5);
    TreeItem *item = f.item(menu);
    const QString min = item->csvField(6).toString();
    const QString max = item->csvField(7).toString();
    QStringList accept{min};
    QStringList reject{minusOne(min)};
    // The expected verdicts depend on whether the own maximum is empty and whether the flag is on;
    // the own minimum is always accepted and one below it refused, except in the flag-off
    // empty-maximum case.
    if (max.isEmpty()) {
        // An empty maximum: the range check accepts every value, the rules frame only up to 0.
        if (rules)
            reject << "1";
        else
            accept = QStringList{minusOne(min), "1"}, reject.clear();
    } else {
        accept << max;
        reject << plusOne(max);
    }
    // Expected pair is the formatted own fields, while accept and reject use the raw field texts.
    checkRow(menu, 5, ownFields(item), accept, reject);
}

// ---------------------------------------------------------------------------
// Generated: each partner a rule needs, left out of the file, gives the rule's
// fallback where the complete file gives a limit of the rule.

void TstDependencyRules::missingPartnerFallsBack_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("partners");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("keepsZeroMinimum");

    // One row per rule: the menus it limits, partner values that make it active, the partners it
    // needs, and whether its fallback keeps a minimum of 0.
    struct Needs {
        QStringList menus;
        QString partners;
        QStringList needed;
        // True only for 344 to 347, whose fallback minimum is 0 rather than field 6.
        bool keepsZeroMinimum;
    };
    // The step rules 362 to 368 need all of these partners at once.
    const QString steps = "222=50 226=4 321@1 322@0 324=10 325=20 343@0 351=42";
    const QString sel = "222=50 226=4 343@0 351=42 ";
    const QList<Needs> table = {
        {{"310"}, "213@0 222=50 226=4 321@1 322@8 324=10 325=20 343@0 351=42",
         {"213", "222", "226", "321", "322", "324", "325", "343", "351"}, false},
        {{"324"}, "321@1", {"321"}, false},
        {{"33D"}, "222=50 226=4", {"222", "226", "322"}, false},
        {{"341"}, "222=50 226=4 343@0", {"222", "226", "343"}, false},
        {{"344", "345", "346", "347"}, "222=50 226=4", {"222", "226"}, true},
        {{"348"}, "222=50 226=4", {"222", "226"}, false},
        {{"351"}, "224=10", {"224"}, false},
        {{"362", "363", "364", "365", "366", "367", "368"}, steps,
         {"226", "321", "322", "324", "325", "343", "351", "222"}, false},
        {{"392"}, "393@2", {"393"}, false},
        {{"396"}, "392=6 393@2", {"392", "393"}, false},
        {{"39B"}, "397=55", {"397"}, false},
        {{"39C"}, "397=55 398=66", {"397", "398"}, false},
    };
    // One test row per limited menu and per needed partner, with the partner setting kept in the
    // row name.
    auto add = [](const QStringList &menus, const QString &partners, const QStringList &needed, bool zeroMin) {
        for (const QString &menu : menus)
            for (const QString &missing : needed)
                QTest::newRow(qPrintable(menu + " without " + missing + " (" + partners + ")"))
                    << menu << partners << missing << zeroMin;
    };
    for (const Needs &n : table)
        add(n.menus, n.partners, n.needed, n.keepsZeroMinimum);
    // Each selector group 61g1 limits 61g2 and 61g3. Selection 7 needs the selector, the sign, 343
    // and 226, selection 1 needs 222, and selection 2 needs 351.
    for (int g = 1; g <= 4; ++g) {
        const QString x = QString("61%1").arg(g);
        const QStringList limited{x + "2", x + "3"};
        const QString group = x + "1@7 " + x + "5@0";
        add(limited, sel + group, {x + "1", x + "5", "343", "226"}, false);
        add(limited, sel + x + "1@1 " + x + "5@0", {"222"}, false);
        add(limited, sel + x + "1@2 " + x + "5@0", {"351"}, false);
    }
}

void TstDependencyRules::missingPartnerFallsBack()
{
    QFETCH(QString, menu);
    QFETCH(QString, partners);
    QFETCH(QString, missing);
    QFETCH(bool, keepsZeroMinimum);

    // The complete file is loaded first, to prove the rule is in force before the partner is
    // removed.
    QVERIFY(f.load({}, {}, "30", "7,5"));
    f.model->SetRangeRulesFlag(true);
    f.apply(partners, 4);
    // The fallback is computed from the complete file, whose fields 6 and 7 match the reduced file
    // apart from the removed row.
    QStringList fallback = ownFields(f.item(menu));
    if (keepsZeroMinimum)
        fallback[0] = "0";
    QStringList complete;
    f.model->GetMinMax(f.index(menu, 4), complete);
    // If the complete file already gave the fallback, the row would prove nothing, so it fails
    // here.
    QVERIFY2(complete != fallback, qPrintable(complete.join(" ")));

    // Reloading without the partner builds a new model; the apply call then skips tokens for the
    // removed row.
    QVERIFY(f.load({missing}, {}, "30", "7,5"));
    f.model->SetRangeRulesFlag(true);
    f.apply(partners, 4);
    TreeItem *item = f.item(menu);
    // Fields are read again from the new model's item, because the earlier item pointer belonged
    // to the old model.
    const QString min = keepsZeroMinimum ? "0" : item->csvField(6).toString();
    const QString max = item->csvField(7).toString();
    // Own limits must pass and one step outside them must fail, the same frame as with the flag
    // off.
    checkRow(menu, 4, fallback, {min, max}, {plusOne(max), minusOne(min)});
}

// ---------------------------------------------------------------------------
// Generated: the selector groups, every selection, signed and unsigned,
// against the range table of the selectors:
//   0, 20, 21 no range; 1 S or 343's text; 2 351's text; 3, 4 4 x PNOM;
//   5 4 x INOM; 6 1000; 7 400; 8 1250; 9, 16-19 100; 10-12 300 (unsigned
//   from -100); 13 1000000 (unsigned from 0 shown in 611x, -100 elsewhere and
//   accepted everywhere); 14, 15 65535; signed: minus the maximum.

void TstDependencyRules::selectorGroups_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("sign");

    // 4 groups times 2 members times 24 selections (-1 to 22) times 3 sign codes gives 576 rows,
    // so selections just outside 0 to 21 are covered.
    for (int g = 1; g <= 4; ++g)
        for (const char *member : {"2", "3"})
            for (int s = -1; s <= 22; ++s)
                for (int sign : {0, 1, 2}) {
                    const QString menu = QString("61%1%2").arg(g).arg(member);
                    QTest::newRow(qPrintable(QString("%1 selection %2 sign %3").arg(menu).arg(s).arg(sign)))
                        << menu << s << sign;
                }
}

void TstDependencyRules::selectorGroups()
{
    QFETCH(QString, menu);
    QFETCH(int, selection);
    QFETCH(int, sign);

    // Nominal texts "12" and "7,5" give the table's 48 for 4 x INOM and 30 for 4 x PNOM.
    QVERIFY(f.load({}, {}, "12", "7,5"));
    f.model->SetRangeRulesFlag(true);
    const QString x = menu.left(3);
    // Checked in set C, so the selector and sign codes land in column 10.
    f.apply("222=50 226=4 343@0 351=42 " + x + "1@" + QString::number(selection) + " " + x + "5@"
                + QString::number(sign),
            6);
    TreeItem *item = f.item(menu);
    const int d = item->csvField(20).toString().toInt();

    // Selections outside 0 to 21 match no range and fall back to the own fields.
    if (selection < 0 || selection > 21) {
        const QString min = item->csvField(6).toString(), max = item->csvField(7).toString();
        checkRow(menu, 6, ownFields(item), {min, max}, {minusOne(min), plusOne(max)});
        return;
    }
    // Selections 0, 20 and 21 give an empty pair and pass only an exact 0.
    if (selection == 0 || selection >= 20) {
        checkRow(menu, 6, {}, {"0"}, {"1", "-1", "0,1"});
        return;
    }
    // Maxima for the fixture's partners: 1 gives 1500 here because 343's code is 0, and 2 gives 42
    // from 351=42.
    static const QMap<int, QString> maxima = {
        {1, "1500"}, {2, "42"},   {3, "30"},    {4, "30"},      {5, "48"},     {6, "1000"},  {7, "400"},
        {8, "1250"}, {9, "100"},  {10, "300"},  {11, "300"},    {12, "300"},   {13, "1000000"},
        {14, "65535"}, {15, "65535"}, {16, "100"}, {17, "100"}, {18, "100"},   {19, "100"}};
    const QString max = maxima.value(selection);
    // Sign code 0 and 2 are treated alike here; only code 1 makes the range symmetric.
    QString shownMin = "0", acceptedMin = "0";
    if (sign == 1) {
        // A signed range mirrors the maximum, for example selection 7 gives -400 to 400.
        shownMin = acceptedMin = "-" + max;
    } else if (selection >= 10 && selection <= 12) {
        // Selections 10 to 12 start at -100 when unsigned.
        shownMin = acceptedMin = "-100";
    } else if (selection == 13) {
        // Only the shown minimum of selection 13 depends on the group; the check accepts -100 in
        // every group.
        shownMin = x == "611" ? "0" : "-100";
        acceptedMin = "-100";
    }
    // Shown limits use the item's decimals, while accept and reject use plain texts one step past
    // each limit.
    checkRow(menu, 6, {shown(shownMin, d), shown(max, d)}, {acceptedMin, max},
             {minusOne(acceptedMin), plusOne(max)});
}

// ---------------------------------------------------------------------------
// Generated: partners set in set B never move the limits of set A.

void TstDependencyRules::otherColumnLeavesLimits_data()
{
    QTest::addColumn<QString>("menu");
    // Items with a rule, the default-position codes left out.
    const QStringList ruled = {"310", "324", "325", "327", "328", "333", "335", "33D", "33I", "341", "343",
                               "344", "345", "346", "347", "348", "351", "362", "363", "364", "365", "366",
                               "367", "368", "392", "396", "39B", "39C", "6112", "6113", "6122", "6123",
                               "6132", "6133", "6142", "6143"};
    for (const QString &menu : ruled)
        QTest::newRow(qPrintable(menu)) << menu;
}

void TstDependencyRules::otherColumnLeavesLimits()
{
    QFETCH(QString, menu);
    QVERIFY(f.load({}, {}, "30", "7,5"));
    f.model->SetRangeRulesFlag(true);
    // Set A gets the full partner set plus extra values so every rule yields a pair in A.
    f.apply(kAllPartners + " 6115@1 6125@1 6135@1 6145@1 341=300 396=0 397=55", 4);
    const QModelIndex a = f.index(menu, 4);
    QStringList before;
    f.model->GetMinMax(a, before);
    QVERIFY(!before.isEmpty());

    // Every partner gets a different value or code in set B, to catch a rule that reads partners
    // from the wrong set.
    f.apply("213@2 222=60 224=3 226=2 321@2 322@1 324=1 325=2 343=900@3 351=7 392=5 393@0 397=11 398=12 "
            "6111@9 6121@9 6131@9 6141@9 6115@0 6125@0 6135@0 6145@0 341=5",
            5);
    QStringList after;
    f.model->GetMinMax(a, after);
    // Set A's pair must be unchanged after set B is rewritten.
    QCOMPARE(after, before);
    QStringList inB;
    f.model->GetMinMax(f.index(menu, 5), inB);
    // Set B must still give some pair of its own from its new partners.
    QVERIFY(!inB.isEmpty());
}

// ---------------------------------------------------------------------------
// The motor-pole rule: storing frequency, speed or pole count through the
// model keeps the pole count consistent, in display and raw column alike.

void TstDependencyRules::motorPoles_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("partners");
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("poles");    // shown pole count afterwards; 8 = left alone
    QTest::addColumn<QString>("polesRaw"); // raw pole count afterwards

    QTest::addColumn<bool>("accepted");    // false: the entry makes no raw value
    // When raw is empty the expected raw pole count equals the shown one.
    auto row = [](const char *name, const QString &menu, int column, const QString &partners,
                  const QString &input, const QString &poles, const QString &raw = QString(),
                  const QStringList &remove = {}, const QString &fields = QString(), bool accepted = true) {
        QTest::newRow(name) << menu << column << partners << remove << fields << input << poles
                            << (raw.isEmpty() ? poles : raw) << accepted;
    };
    // Speed stored.
    row("speed 1450 f 50", "225", 4, "222=50", "1450", "4");
    row("speed 1000 f 50", "225", 5, "222=50", "1000", "6");
    row("speed 2900 f 50", "225", 6, "222=50", "2900", "2");
    row("speed 3000 f 50", "225", 7, "222=50", "3000", "2");
    row("speed 5000 f 50", "225", 4, "222=50", "5000", "2");
    row("speed 720 f 60", "225", 5, "222=60", "720", "10");
    row("speed 800 f 60", "225", 6, "222=60", "800", "8");
    row("speed 1450 f 50,5", "225", 7, "222=50,5", "1450", "4");
    // A speed with a fraction is refused, so setData returns false and the preset 8 stays.
    row("speed with decimals is refused", "225", 4, "222=50", "1450,5", "8", "", {}, "", false);
    // A speed of 0 leaves the pole count at 8.
    row("speed 0", "225", 4, "222=50", "0", "8");
    row("speed without frequency item", "225", 4, "", "1450", "8", "", {"222"});
    row("speed, negative frequency", "225", 4, "222=-50", "1450", "2");
    // A frequency too large to yield a pole count also leaves the count alone.
    row("speed, frequency beyond range", "225", 4, "222=1e308", "1", "8");
    // With field 12 of 226 at 10, a shown count of 4 is stored as raw 40.
    row("speed, scaled pole raw value", "225", 5, "222=50", "1450", "4", "40", {}, "226.12=10");
    // Frequency stored.
    row("frequency 50 speed 1450", "222", 4, "225=1450", "50", "4");
    row("frequency 0", "222", 5, "225=1450", "0", "2");
    row("frequency 50,5 speed 1500", "222", 6, "225=1500", "50,5", "4");
    row("frequency 50,0 speed 1000", "222", 7, "225=1000", "50,0", "6");
    row("frequency 60 speed 800", "222", 4, "225=800", "60", "8");
    row("frequency with speed 0", "222", 4, "225=0", "50", "8");
    // Without 226 there is no pole item, so only the result of setData is checked.
    row("frequency without pole item", "222", 4, "225=1450", "50", "", "", {"226"});
    // Pole count stored.
    row("poles 5", "226", 4, "", "5", "4");
    row("poles 1", "226", 5, "", "1", "2");
    row("poles 0", "226", 6, "", "0", "2");
    row("poles 7,9", "226", 7, "", "7,9", "6");
    row("poles 7.9", "226", 4, "", "7.9", "6");
    row("poles -3", "226", 4, "", "-3", "2");
    row("poles 12", "226", 5, "", "12", "12");
    row("poles scaled raw", "226", 5, "", "5", "4", "40", {}, "226.12=10");
    // Without the frequency or speed item a typed count is stored as typed, "5" stays 5.
    row("poles without frequency item", "226", 4, "", "5", "5", "", {"222"});
    row("poles without speed item", "226", 4, "", "7", "7", "", {"225"});
}

void TstDependencyRules::motorPoles()
{
    QFETCH(QString, menu);
    QFETCH(int, column);
    QFETCH(QString, partners);
    QFETCH(QStringList, remove);
    QFETCH(QString, fields);
    QFETCH(QString, input);
    QFETCH(QString, poles);
    QFETCH(QString, polesRaw);
    QFETCH(bool, accepted);

    // No nominal texts; the motor-pole rule works on the partners written below.
    QVERIFY(f.load(remove, fields, {}, {}));
    TreeItem *poleItem = f.item("226");
    // A preset count of 8 in value and raw column, coloured green, lets the checks tell a count
    // the rule left alone and confirm the rule does not recolour or mark the pole item.
    if (poleItem && menu != "226") {
        poleItem->setData("8", column);
        poleItem->setData("8", column + 4);
        poleItem->setColumnColour(QColor(Qt::green), column);
    }
    f.apply(partners, column);

    // Edits go through the model's setData, whose return value must match accepted.
    QCOMPARE(f.model->setData(f.index(menu, column), input, Qt::EditRole), accepted);
    // Without a pole item there is nothing more to check.
    if (!poleItem)
        return;
    QCOMPARE(poleItem->dataAt(column).toString(), poles);
    QCOMPARE(poleItem->dataAt(column + 4).toString(), polesRaw);
    // Editing the pole item itself marks its column as changed.
    if (menu == "226") {
        QCOMPARE(poleItem->isColumnChanged(column), true);
    } else {
        // A computed pole count is no edit of the pole item.
        QCOMPARE(poleItem->isColumnChanged(column), false);
        QCOMPARE(poleItem->columnColour(column), QVariant(QColor(Qt::green)));
    }
    // The rule may touch only the edited parameter set; the other value columns must keep the null
    // that clearValues left.
    for (int other = 4; other <= 7; ++other)
        if (other != column)
            QVERIFY(poleItem->dataAt(other).isNull());
}

// Partners of the three motor-pole items: marks and re-read requests.
void TstDependencyRules::polePartners()
{
    QVERIFY(f.load({}, {}, {}, {}));
    TreeModel &m = *f.model;
    // The three motor-pole items report partners, and 223 and an invalid index do not.
    for (const char *menu : {"222", "225", "226"})
        QVERIFY(m.checkdependingfields(f.index(menu, 4)));
    QVERIFY(!m.checkdependingfields(f.index("223", 4)));
    QVERIFY(!m.checkdependingfields(QModelIndex()));

    // The spy counts layoutChanged over the three UpdateDependancyOffline calls below.
    QSignalSpy layout(&m, &TreeModel::layoutChanged);
    const QVariant red = QColor(Qt::red), green = QColor(Qt::green), black = QColor(Qt::black);
    // With false the partners of 225 in set B turn red, 225 itself keeps black, and other sets are
    // untouched.
    m.UpdateDependancyOffline(f.index("225", 5), false);
    QCOMPARE(f.item("222")->columnColour(5), red);
    QCOMPARE(f.item("226")->columnColour(5), red);
    QCOMPARE(f.item("225")->columnColour(5), black);
    QCOMPARE(f.item("222")->columnColour(4), black);
    QCOMPARE(f.item("226")->columnColour(6), black);
    // With true the partners of 226 turn green, while 226 keeps the red it got from the first
    // call.
    m.UpdateDependancyOffline(f.index("226", 5), true);
    QCOMPARE(f.item("222")->columnColour(5), green);
    QCOMPARE(f.item("225")->columnColour(5), green);
    QCOMPARE(f.item("226")->columnColour(5), red);
    // An item without partners changes no colour.
    m.UpdateDependancyOffline(f.index("223", 4), false);
    QCOMPARE(f.item("222")->columnColour(4), black);
    // The spy expects exactly three layoutChanged signals over the three calls.
    QCOMPARE(layout.count(), 3);

    // Write requests of the partners, in partner order, for parameter set B.
    const QList<ModbusRequestList> requests = m.PolesDependencyAddresses(f.index("226", 5));
    // Pole item 226 has two partners, 222 and 225, so two requests come back in that order.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).value(0).toInt(), 41101);
    QCOMPARE(requests.at(1).value(0).toInt(), 41104);
    ModbusRequestList expected;
    // The first request must equal 222's own write request for set B.
    QVERIFY(f.item("222")->ModbusWriteRequest(expected, 5));
    QCOMPARE(requests.at(0), expected);
    // The address depends on the parameter set: 222 in set A answers a different first address
    // than in set B.
    QCOMPARE(m.PolesDependencyAddresses(f.index("222", 4)).value(0).value(0).toInt(), 40104);
    // An item without partners returns no requests.
    QVERIFY(m.PolesDependencyAddresses(f.index("223", 5)).isEmpty());

    // A partner the file lacks is neither marked nor asked for.
    QVERIFY(f.load({"225"}, {}, {}, {}));
    // The reload replaced the model, so m now refers to a destroyed object and a fresh reference
    // is taken.
    TreeModel &n = *f.model;
    // With 225 removed, 226 in set C has only one partner request left.
    const QList<ModbusRequestList> one = n.PolesDependencyAddresses(f.index("226", 6));
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.at(0).value(0).toInt(), 42101);
    // The remaining partner 222 is still marked, in set C only.
    n.UpdateDependancyOffline(f.index("226", 6), false);
    QCOMPARE(f.item("222")->columnColour(6), red);
}

// QTEST_GUILESS_MAIN supplies a main() that runs every private slot with a QCoreApplication, so
// the test needs no GUI application.
QTEST_GUILESS_MAIN(TstDependencyRules)
#include "tst_dependency_rules.moc"
