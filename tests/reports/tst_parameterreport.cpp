// The parameter-set report over a small fixture tree, and the print dialog
// that hands the engineer's choice through the tree model to a PDF or a printer.

#include "ParameterReport.h"
#include "PrintGui.h"
#include "PrintObject.h"
#include "ReportTestUtil.h"
#include "ScriptedPrompt.h"
#include "TreeModel.h"
#include "VXButton.h"
#include "VelkorResources.h"

#include "../params/ParamsTestUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReportTest;

namespace {

// Markup and an entity in a customer field; the header must show them escaped, starting "ACME
// &lt;b&gt;".
const QString kHostile = QStringLiteral("ACME <b>&amp; Sons</b> <Ltd");
// Written as #ec9d00 in the expected HTML: 236 = 0xec, 157 = 0x9d, 0 = 0x00.
const QColor kOrange(236, 157, 0);

// A small tree: menu code, level, read-only (field 4 "0"), hidden at the
// basic level (field 14 "Y"); values of sets A..D; changed and coloured cells.
struct Fixture {
    // Root of the fixture tree with 12 empty data columns; the report walks only its descendants.
    TreeItem root{{}, {}, QVector<QVariant>(12), 5};

    // Appends one child to parent. Its generic fields carry the menu code in field 1, the level in
    // field 2, the read-only flag in field 4 and the basic-level hiding flag in field 14, filled
    // only when there are more than 14 fields. Its data columns 0 to 7 are menu, text, "rpm", then
    // d, a, b, c and e followed by the menu code. For example, menu "11" gives "d11" in column 3
    // and "a11" in column 4.
    TreeItem *add(TreeItem *parent, const QString &menu, const QString &level, const QString &field4,
                  const QString &field14, const QString &text, int fields = 27)
    {
        QVector<QString> generic(fields);
        if (fields > 14) {
            generic[1] = menu;
            generic[2] = level;
            generic[4] = field4;
            generic[14] = field14;
        }
        // Inserts at position childCount(), so the new item becomes the last child, which the next
        // line then fetches.
        parent->insertChildren(generic, {}, parent->childCount(), 1, 12, 1, nullptr);
        TreeItem *item = parent->child(parent->childCount() - 1);
        const QStringList values = {menu, text, QStringLiteral("rpm"), QStringLiteral("d") + menu,
                                    QStringLiteral("a") + menu, QStringLiteral("b") + menu, QStringLiteral("c") + menu,
                                    QStringLiteral("e") + menu};
        for (int c = 0; c < values.size(); ++c)
            item->setData(values.at(c), c);
        return item;
    }

    Fixture()
    {
        TreeItem *motor = add(&root, "1", "1", "", "", "Motor");
        TreeItem *speed = add(motor, "11", "2", "1", "", "Speed");
        // Column 4 of Speed ("a11") is both coloured and changed; it is expected bold orange in
        // the full reports and orange without bold in the changed-values report.
        speed->setColumnColour(kOrange, 4);
        speed->setColumnChanged(true, 4);
        // Field 4 "0" makes this item read-only, so it is left out of the reports that exclude
        // read-only items.
        add(motor, "12", "2", "0", "", "Serial");
        // Hidden at the basic level, while its child 131 is not; the basic report must still list
        // 131.
        TreeItem *service = add(motor, "13", "2", "1", "Y", "Service gain");
        add(service, "131", "3", "1", "", "Sub gain");
        TreeItem *hidden = add(&root, "2", "1", "", "Y", "Hidden menu");
        TreeItem *ramp = add(hidden, "21", "2", "1", "", "Ramp");
        // Changed without a colour, so its column 6 ("c21") is expected in black, #000000.
        ramp->setColumnChanged(true, 6);
        // Only two generic fields, so no menu, level or flags are set; its level "x" counts as
        // "not a number" and is right-aligned. Column 5 ("b3") is then coloured blue, #0000ff.
        TreeItem *odd = add(&root, "3", "x", "", "", "Short line", 2);
        odd->setData(QStringLiteral("3"), 0);
        odd->setColumnColour(QColor(Qt::blue), 5);
    }
};

// Returns the first cell of every row below the head of the single "Menu" table. When there is not
// exactly one such table, it returns "tables: N", so a failing QCOMPARE shows the count.
QStringList menuColumn(const QString &html)
{
    const auto found = tablesStartingWith(html, QStringLiteral("Menu"));
    if (found.size() != 1)
        return {QStringLiteral("tables: %1").arg(found.size())};
    QStringList menus;
    for (int r = 1; r < found.first().size(); ++r)
        menus << found.first().at(r).section(QLatin1Char('|'), 0, 0);
    return menus;
}

// Sends the printer's output into a PDF file when the dialog is accepted.
class PrinterPrompt : public ScriptedPrompt
{
public:
    QString target;
    bool accept = true;
    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        // Lets the base class record the call before the printer is redirected.
        ScriptedPrompt::printDialog(printer, parent);
        // Redirecting the printer to a file lets a test check the printed pages without paper; a
        // refusal leaves the printer untouched.
        if (accept)
            printer->setOutputFileName(target);
        return accept;
    }
};

// One recorded call of a report hook, with the arguments the dialog passed; kind is "pdf" or
// "print".
struct HookCall {
    QString kind, fileName, unitName, driveVersion;
    int mode = 0;
    uint userLevel = 0;
    CustomerData *customer = nullptr;
};

template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    // qFatal stops the run at once with the missing object name, instead of failing later on a
    // null pointer.
    if (!c)
        qFatal("no child %s", name);
    return c;
}

int countPixels(const QImage &image, const QRect &band, const std::function<bool(QColor)> &match)
{
    int n = 0;
    // Both bounds are inclusive, since QRect::bottom() and right() are top + height - 1 and left +
    // width - 1.
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

} // namespace

class TestParameterReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { velkorInitResources(); }
    // Puts back the real report hooks after any test that replaced them with recording ones.
    void cleanup() { ParameterReport::installReportHooks(); }

    void modesAndLevels_data();
    void modesAndLevels();
    void headerAndHostileRows();
    void hostilePdfThroughDialog();
    void dialogChoices_data();
    void dialogChoices();
    void dialogOutputsAndCancels_data();
    void dialogOutputsAndCancels();
    void dialogKeys();

private:
    // Lives as long as the test object, so every report in these tests carries 05/03/2018
    // 14:07:09.
    FixedClock m_clock;
};

void TestParameterReport::modesAndLevels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("fragments");

    // Level 1 left, 2 centred, others (3, not a number) right.
    const QStringList alignments = {"<tr><td>1</td>", "<tr><td align=center>11</td>", "<tr><td align=right>3</td>"};
    // Coloured cells are expected bold in their colour, and an uncoloured cell such as b11 is
    // expected plain.
    const QStringList boldColours = {"<td align=center><font color=#ec9d00><b>a11</b></font></td>",
                                     "<td align=center>b11</td>",
                                     "<td align=center><font color=#0000ff><b>b3</b></font></td>"};
    QTest::newRow("all, extended") << 2 << 2 << QStringList{"1", "11", "12", "13", "131", "2", "21", "3"}
                                   << alignments + boldColours
                                          + QStringList{"<td align=center><font color=#000000><b>c21</b></font></td>",
                                                        "<tr><td align=right>131</td>"};
    // Same rows as extended, minus the two items flagged "Y".
    QTest::newRow("all, basic") << 2 << 1 << QStringList{"1", "11", "12", "131", "21", "3"}
                                << alignments + boldColours;
    QTest::newRow("without read-only, extended") << 3 << 2 << QStringList{"1", "11", "13", "131", "2", "21", "3"}
                                                 << alignments + boldColours;
    // Read-only 12 and the "Y" items 13 and 2 are all gone. Level 1 is not centred and only 3
    // keeps its right-aligned row, so only the colour fragments are checked.
    QTest::newRow("without read-only, basic") << 3 << 1 << QStringList{"1", "11", "131", "21", "3"} << boldColours;
    // Only the two changed items remain. Their values keep their colour without bold, and an
    // uncoloured cell in a changed row gets explicit black.
    QTest::newRow("changed values, extended")
        << 4 << 2 << QStringList{"11", "21"}
        << QStringList{"<td align=center><font color=#ec9d00>a11</font></td>",
                       "<td align=center><font color=#000000>b11</font></td>",
                       "<td align=center><font color=#000000>c21</font></td>", "<td align=center>rpm</td></tr>"};
    QTest::newRow("changed values, basic") << 4 << 1 << QStringList{"11", "21"} << QStringList();
}

void TestParameterReport::modesAndLevels()
{
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, fragments);

    Fixture f;
    // Arguments are mode, root, customer (none here), unit name, user level and drive version.
    const QString html = ParameterReport::ParameterReportHtml(mode, &f.root, nullptr, "Unit", level, "V1");
    QCOMPARE(menuColumn(html), menus);
    for (const QString &fragment : fragments)
        QVERIFY2(html.contains(fragment), qPrintable(fragment));
    if (mode == 4)
        QVERIFY(!html.contains(QLatin1String("<b>a11")));
    // The document must close both the row table and the outer framing table.
    QVERIFY(html.endsWith(QLatin1String("</td></tr></table></td></tr></table></body></html>")));

    // Nothing marked changed: the header and the table head, no row.
    if (mode != 4)
        return;
    // A fresh tree with both changed flags cleared, so mode 4 must render the table head with no
    // row beneath it.
    Fixture unchanged;
    unchanged.root.child(0)->child(0)->setColumnChanged(false, 4);
    unchanged.root.child(1)->child(0)->setColumnChanged(false, 6);
    QCOMPARE(menuColumn(ParameterReport::ParameterReportHtml(mode, &unchanged.root, nullptr, "", level, "")),
                 QStringList());
}

void TestParameterReport::headerAndHostileRows()
{
    Fixture f;
    TreeItem *speed = f.root.child(0)->child(0);
    // Markup, quotes and ampersands in the text, value, unit and menu columns; each must come back
    // as literal text once the HTML is parsed.
    speed->setData(QStringLiteral("Speed <max> & <b>x</b>"), 1);
    speed->setData(QStringLiteral("<1>"), 4);
    speed->setData(QStringLiteral("\"rpm\" & <u>"), 2);
    speed->setData(QStringLiteral("1&1"), 0);

    // Location, city and country are empty, so the address is expected as ", , ".
    const auto c = customer({kHostile, "", "", "", "<p>", "<a>", "<c>", "<s>"});
    const QString html = ParameterReport::ParameterReportHtml(2, &f.root, c.get(), "Drive <7>", 2, "V<1>");
    QVERIFY(html.startsWith(QLatin1String(
        "<html><head><style type=text/css>table.All  {border-collapse: collapse;border-width: 1px;border-style: "
        "solid;border-color: black;margin-top: 0px;margin-bottom: 0px;color: black;}</style></head><body>"
        "<table width=643 cellspacing=0 align=center cellpadding=10 class=All><tr><td height=120><table border=0 "
        "width=635 cellpadding=5><tr><td width=155 rowspan=2><b>Company Name: </b>ACME &lt;b&gt;")));
    for (const char *fragment :
         {"</td><td width=155><b>Drive Version: </b>V&lt;1&gt;</td><td width=80><b>Date: </b>05/03/2018",
          "<img src= :/Vx_logo_60.png width=60 height=60/></td></tr><tr><td width=155 height=40><b>Application: </b>"
          "&lt;a&gt;</td><td width=155><b>Serial number: </b>&lt;s&gt;</td><td width=80><b>Time: </b>14:07:09",
          "</td></tr><tr><td width=155 ><b>Address: </b>, , </td><td width=155><b>Commissioned By: </b>&lt;c&gt;"
          "</td><td width=80><b>Unit Name: </b>Drive &lt;7&gt;</td></tr></table></tr>"})
        QVERIFY2(html.contains(QLatin1String(fragment)), fragment);

    const auto rows = tablesStartingWith(html, QStringLiteral("Menu"));
    QCOMPARE(rows.size(), 1);
    // Row 0 is the head, row 1 is Motor and row 2 is Speed. The cells are menu, text, d, the value
    // from column 4, b, c, e, with the unit last, all as plain text after parsing.
    QCOMPARE(rows.first().at(2), QStringLiteral("1&1|Speed <max> & <b>x</b>|d11|<1>|b11|c11|e11|\"rpm\" & <u>"));

    // No customer: empty values, date and time still there.
    const QString bare = ParameterReport::ParameterReportHtml(2, &f.root, nullptr, QString(), 1, QString());
    // Without customer data, the company value is empty, while the date and time come from the
    // clock.
    QVERIFY(bare.contains(QLatin1String("<b>Company Name: </b></td>")));
    QVERIFY(bare.contains(QLatin1String("<b>Date: </b>05/03/2018</td>")));
}

void TestParameterReport::hostilePdfThroughDialog()
{
    auto model = ParamsTest::load(ParamsTest::fixture(QStringLiteral("VXD_V1.05.csv")));
    const QList<TreeItem *> items = ParamsTest::preOrder(model->root());
    TreeItem *item = nullptr;
    for (TreeItem *i : items) {
        // Picks the first leaf that is neither read-only nor hidden at the basic level, so the
        // level-1 changed-values report must print it.
        if (i->field(4) != QLatin1String("0") && i->field(14) != QLatin1String("Y") && i->childCount() == 0) {
            item = i;
            break;
        }
    }
    QVERIFY(item);
    item->setData(QStringLiteral("Speed <max> & <b>x</b>"), 1);
    item->setData(QStringLiteral("<b>9999</b>"), 4);
    item->setColumnColour(kOrange, 4);
    // The changed flag puts this item into the changed-values report, and the orange colour is
    // what the pixel check below looks for.
    item->setColumnChanged(true, 4);

    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("set.pdf"));
    ScriptedPrompt prompt;
    prompt.enqueue(path);
    const auto c = customer({kHostile, "<loc>", "a&b", "\"x\"", "<proj>", "<app>", "<comm>", "<sn>"});
    PrintGui dialog;
    dialog.setTreeModel(model.get());
    dialog.setCustomerData(c.get());
    dialog.setFileName(QStringLiteral("Unit <1> & co"));
    dialog.setDriveVersion(QStringLiteral("V<1.05>"));
    dialog.setUserLevel(1);
    child<QCheckBox>(&dialog, "pdfBox")->setChecked(true);
    child<QRadioButton>(&dialog, "changedButton")->click();
    child<VXButton>(&dialog, "okButton")->click();

    // OK with the PDF box ticked must raise exactly one save prompt, with this title.
    QCOMPARE(prompt.calls().size(), 1);
    QCOMPARE(prompt.calls().first().kind, QStringLiteral("save"));
    QCOMPARE(prompt.calls().first().title, QStringLiteral("Save pdf file"));

    const QString text = pdfText(path);
    // Each value must reach the PDF as literal text, not interpreted as markup; the address joins
    // location, city and country with ", ".
    for (const QString &t : {QStringLiteral("Company Name: ") + kHostile, QStringLiteral("<loc>, a&b, \"x\""),
                             QStringLiteral("<proj>"), QStringLiteral("<app>"), QStringLiteral("<comm>"),
                             QStringLiteral("<sn>"), QStringLiteral("Unit <1> & co"), QStringLiteral("V<1.05>"),
                             QStringLiteral("Speed <max> & <b>x</b>"), QStringLiteral("<b>9999</b>")})
        QVERIFY2(text.contains(squeezed(t)), qPrintable(t + QStringLiteral(" not in ") + text));

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // The page must be A4 in portrait, with width smaller than height.
    QVERIFY(size.captured(1).toDouble() < size.captured(2).toDouble());

    const QString png = tmp.filePath(QStringLiteral("page"));
    // Renders only page 1 at 50 dpi. -singlefile writes "page.png" with no page number suffix.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), path, png});
    const QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // The logo's blue in the header band's right part; the changed value's
    // orange in the table below it.
    const QRect headerRight(page.width() * 2 / 3, 0, page.width() / 3, page.height() / 6);
    const QRect table(0, page.height() / 6, page.width(), page.height() * 5 / 6);
    // Loose thresholds, because anti-aliasing blends the logo and the orange text with white.
    const auto blue = [](QColor p) { return p.blue() > p.red() + 60 && p.blue() > p.green() + 20; };
    const auto orange = [](QColor p) { return p.red() > 190 && p.green() > 110 && p.green() < 190 && p.blue() < 80; };
    QVERIFY(countPixels(page, headerRight, blue) > 50);
    // The blue-coloured row is not in the changed-values report, so no blue may reach the table
    // area.
    QCOMPARE(countPixels(page, table, blue), 0);
    QVERIFY(countPixels(page, table, orange) > 5);
    QCOMPARE(countPixels(page, headerRight, orange), 0);
}

void TestParameterReport::dialogChoices_data()
{
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<bool>("withReadOnly");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("mode");

    // Changed values always give mode 4, whatever the read-only box says; otherwise the box picks
    // 2 (with read-only) or 3 (without).
    QTest::newRow("all with read-only, printer") << false << true << false << 2;
    QTest::newRow("all without read-only, printer") << false << false << false << 3;
    QTest::newRow("changed values, pdf") << true << true << true << 4;
    QTest::newRow("changed values, read-only off, pdf") << true << false << true << 4;
    QTest::newRow("all without read-only, pdf") << false << false << true << 3;
}

void TestParameterReport::dialogChoices()
{
    QFETCH(bool, changedOnly);
    QFETCH(bool, withReadOnly);
    QFETCH(bool, pdf);
    QFETCH(int, mode);

    auto model = ParamsTest::load(ParamsTest::fixture(QStringLiteral("VXD_V1.05.csv")));
    QList<HookCall> calls;
    PrintGui dialog;   // installs the report hooks; the recording ones replace them here
    ParameterReportHooks hooks;
    // Record the arguments instead of writing or printing anything, and report success.
    hooks.savePdf = [&calls](const QString &file, int m, TreeItem *, CustomerData *c, const QString &unit, uint level,
                             const QString &version) {
        calls.append({QStringLiteral("pdf"), file, unit, version, m, level, c});
        return true;
    };
    hooks.print = [&calls](int m, TreeItem *, CustomerData *c, const QString &unit, uint level, const QString &version) {
        calls.append({QStringLiteral("print"), QString(), unit, version, m, level, c});
        return true;
    };
    TreeModel::setReportHooks(hooks);

    // Only the company name is set; the other customer fields are empty.
    const auto c = customer({QStringLiteral("Velkor")});
    dialog.setTreeModel(model.get());
    dialog.setCustomerData(c.get());
    dialog.setFileName(QStringLiteral("Pump"));
    dialog.setDriveVersion(QStringLiteral("V1.05"));
    dialog.setUserLevel(2);

    auto *readOnly = child<QCheckBox>(&dialog, "readOnlyBox");
    readOnly->setChecked(withReadOnly);
    child<QCheckBox>(&dialog, "pdfBox")->setChecked(pdf);
    if (changedOnly) {
        child<QRadioButton>(&dialog, "changedButton")->click();
        // Choosing changed values disables the read-only box but keeps its tick.
        QVERIFY(!readOnly->isEnabled());
        QCOMPARE(readOnly->isChecked(), withReadOnly);
    }
    ScriptedPrompt prompt;
    // A path without an extension; the hook must receive it unchanged.
    prompt.enqueue(QStringLiteral("/tmp/name-without-extension"));
    dialog.show();
    child<VXButton>(&dialog, "okButton")->click();
    QVERIFY(!dialog.isVisible());

    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, pdf ? QStringLiteral("pdf") : QStringLiteral("print"));
    QCOMPARE(calls.first().mode, mode);
    QCOMPARE(calls.first().fileName, pdf ? QStringLiteral("/tmp/name-without-extension") : QString());
    QCOMPARE(calls.first().unitName, QStringLiteral("Pump"));
    QCOMPARE(calls.first().driveVersion, QStringLiteral("V1.05"));
    QCOMPARE(calls.first().userLevel, 2u);
    // The hook receives the very CustomerData object set on the dialog.
    QCOMPARE(calls.first().customer, c.get());

    // The choice is kept for the next showing; "All" gives the box back as it was.
    child<QRadioButton>(&dialog, "allButton")->click();
    QVERIFY(readOnly->isEnabled());
    QCOMPARE(readOnly->isChecked(), withReadOnly);
    // After "All" the read-only box again decides between modes 2 and 3.
    QCOMPARE(dialog.printMode(), withReadOnly ? 2 : 3);
}

void TestParameterReport::dialogOutputsAndCancels_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("printer accepted") << "print";
    QTest::newRow("printer cancelled") << "print-cancel";
    QTest::newRow("file dialog cancelled") << "pdf-cancel";
    QTest::newRow("no model") << "no-model";
}

void TestParameterReport::dialogOutputsAndCancels()
{
    QFETCH(QString, setup);
    auto model = ParamsTest::load(ParamsTest::fixture(QStringLiteral("VXD_V1.05.csv")));
    QTemporaryDir tmp;
    PrinterPrompt prompt;
    prompt.target = tmp.filePath(QStringLiteral("paper.pdf"));
    // Only the "print" case accepts the printer dialog; "print-cancel" refuses it.
    prompt.accept = setup == QLatin1String("print");

    PrintGui dialog;
    if (setup != QLatin1String("no-model"))
        dialog.setTreeModel(model.get());
    dialog.setFileName(QStringLiteral("Pump 7"));
    // Nothing is queued for the save prompt, and the pdf-cancel case expects no file to come of
    // it.
    child<QCheckBox>(&dialog, "pdfBox")->setChecked(setup == QLatin1String("pdf-cancel")
                                                    || setup == QLatin1String("no-model"));
    child<VXButton>(&dialog, "okButton")->click();

    const QStringList kinds = [&prompt] {
        QStringList k;
        for (const auto &c : prompt.calls())
            k << c.kind;
        return k;
    }();
    if (setup == QLatin1String("no-model")) {
        // Without a tree model, no prompt of any kind may be raised.
        QCOMPARE(kinds, QStringList());
    } else if (setup == QLatin1String("pdf-cancel")) {
        QCOMPARE(kinds, QStringList{QStringLiteral("save")});
    } else {
        QCOMPARE(kinds, QStringList{QStringLiteral("print")});
    }
    QCOMPARE(QFile::exists(prompt.target), setup == QLatin1String("print"));
    // The accepted printer's file must be the only file in the directory; the cancelled cases must
    // leave it empty.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files).size(), setup == QLatin1String("print") ? 1 : 0);
    // "Unit Name: Pump 7" once squeezed.
    if (setup == QLatin1String("print"))
        QVERIFY(pdfText(prompt.target).contains(QLatin1String("UnitName:Pump7")));
}

void TestParameterReport::dialogKeys()
{
    QList<HookCall> calls;
    auto model = ParamsTest::load(ParamsTest::fixture(QStringLiteral("VXD_V1.05.csv")));
    PrintGui dialog;
    ParameterReportHooks hooks;
    hooks.print = [&calls](int m, TreeItem *, CustomerData *, const QString &, uint, const QString &) {
        calls.append({QStringLiteral("print"), {}, {}, {}, m, 0, nullptr});
        return true;
    };
    TreeModel::setReportHooks(hooks);
    dialog.setTreeModel(model.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
    // The dialog's fixed size in pixels.
    QCOMPARE(dialog.size(), QSize(240, 180));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape must neither close the dialog nor print.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(calls.isEmpty());
    // Return acts as OK with the default choice, all items with read-only ones, which is mode 2.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().mode, 2);

    dialog.show();
    // Cancel hides the dialog without calling any hook.
    child<VXButton>(&dialog, "cancelButton")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(calls.size(), 1);
}

QTEST_MAIN(TestParameterReport)
#include "tst_parameterreport.moc"
