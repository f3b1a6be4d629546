// The report builder's pieces, the customer header and page breaks, and the
// oscilloscope and PEBB reports over item-model fixtures.

#include "PrintObject.h"
#include "ReportTestUtil.h"
#include "VelkorResources.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

using namespace ReportTest;

namespace {

// Markup-like text with an entity that is already escaped. The header tests expect it to be
// escaped once in the HTML (the "&amp;" becomes "&amp;amp;") and to read back unchanged as plain
// text.
const QString kHostile = QStringLiteral("ACME <b>&amp; Sons</b> <Ltd");

// Picks which PrintObject entry point headerOf calls to build a customer header.
enum HeaderKind { Comparison, Oscilloscope, Pebb };

// Builds each header on a fresh PrintObject so that no earlier report on the same object affects
// the output. The oscilloscope path gets a nonexistent analog image and no rows. The PEBB path
// gets no unit model, row 0, tables off, no name model and no value models.
QString headerOf(HeaderKind kind, const CustomerData *c)
{
    PrintObject p;
    switch (kind) {
    case Comparison:
        return p.customerHeader(PrintObject::Header::Comparison, c);
    case Oscilloscope:
        return p.OscilloscopeReportHtml(c, QStringLiteral("/nowhere/analog.bmp"), {});
    case Pebb:
        break;
    }
    return p.PebbReportHtml(c, nullptr, 0, false, nullptr, {});
}

// Unit tree model of the oscilloscope page: units as top-level rows, their
// signals as children (name, value, physical unit in columns 2..4).
std::unique_ptr<QStandardItemModel> unitModel(const QList<QPair<QString, QStringList>> &units)
{
    // Seven columns per row. A unit row fills only column 2, with its name. A signal "a|b|c" fills
    // columns 2, 3 and 4; columns 5 and 6 stay empty because QStringList::value returns an empty
    // string past the end. Example: "Speed|1500|rpm" gives Speed, 1500, rpm.
    auto m = std::make_unique<QStandardItemModel>(0, 7);
    for (const auto &u : units) {
        QList<QStandardItem *> row;
        for (int c = 0; c < 7; ++c)
            row << new QStandardItem(c == 2 ? u.first : QString());
        for (const QString &signal : u.second) {
            const QStringList f = signal.split(QLatin1Char('|'));
            QList<QStandardItem *> child;
            for (int c = 0; c < 7; ++c)
                child << new QStandardItem(c >= 2 ? f.value(c - 2) : QString());
            // The signal rows hang under column 0 of the unit row, because
            // QStandardItem::appendRow adds children to that item.
            row.first()->appendRow(child);
        }
        m->appendRow(row);
    }
    // The caller owns the model and must keep it alive while PrintObject reads it.
    return m;
}

} // namespace

// Each slot builds its own PrintObject, because the page-break output depends on which reports
// were already built on an object.
class TestReportBuilder : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resources once, before any test, so the ":/Vx_logo_60.png" logo that the
    // reports reference can be found.
    void initTestCase() { velkorInitResources(); }

    void cells_data();
    void cells();
    void colourRule_data();
    void colourRule();
    void header_data();
    void header();
    void pageBreaks();
    void joinedReportsBreakPages();
    void graphGroups_data();
    void graphGroups();
    void graphImage_data();
    void graphImage();
    void pebbTables_data();
    void pebbTables();
    void pebbSignals();

private:
    // Holds the clock fixed for the life of the test object, so the Date and Time texts expected
    // below stay the same on every run.
    FixedClock m_clock;
};

// Only level 1 omits the align attribute and only level 2 centres. Every other value, including 0,
// 7 and negatives, falls through to right alignment.
void TestReportBuilder::cells_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("expected");
    QTest::newRow("level 1 left") << 1 << "<tr><td>1A</td>";
    QTest::newRow("level 2 centred") << 2 << "<tr><td align=center>1A</td>";
    QTest::newRow("level 3 right") << 3 << "<tr><td align=right>1A</td>";
    QTest::newRow("level 0 right") << 0 << "<tr><td align=right>1A</td>";
    QTest::newRow("level 7 right") << 7 << "<tr><td align=right>1A</td>";
    QTest::newRow("negative right") << -1 << "<tr><td align=right>1A</td>";
}

void TestReportBuilder::cells()
{
    QFETCH(int, align);
    QFETCH(QString, expected);
    // The cell markup opens a row and one cell and leaves the row open for the caller.
    QCOMPARE(PrintObject::RowCellHtml(align, QStringLiteral("1A")), expected);
}

// IsNotBlack is false only for exactly "#000000" with changed false; a changed black still counts.
// htmlColour passes through only "#" followed by six hex digits, in either case. Anything else
// falls back to "#000000": the trailing blank, the five-digit "#00000", a named colour and the
// injection attempts.
void TestReportBuilder::colourRule_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("notBlack");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("black unchanged") << "#000000" << false << false << "#000000";
    QTest::newRow("black changed") << "#000000" << true << true << "#000000";
    QTest::newRow("orange") << "#ec9d00" << false << true << "#ec9d00";
    QTest::newRow("upper case hex") << "#ABCDEF" << false << true << "#ABCDEF";
    QTest::newRow("empty") << "" << false << true << "#000000";
    QTest::newRow("trailing blank") << "#000000 " << false << true << "#000000";
    QTest::newRow("five zeros") << "#00000" << false << true << "#000000";
    QTest::newRow("named colour") << "red" << false << true << "#000000";
    QTest::newRow("attribute injection") << "#ff0000 onload=x" << false << true << "#000000";
    QTest::newRow("markup injection") << "><b>x</b" << false << true << "#000000";
}

void TestReportBuilder::colourRule()
{
    QFETCH(QString, colour);
    QFETCH(bool, changed);
    QFETCH(bool, notBlack);
    QFETCH(QString, attribute);
    // Both functions are checked on the same input, so a colour tested as not black can still be
    // printed as black.
    QCOMPARE(PrintObject::IsNotBlack(colour, changed), notBlack);
    QCOMPARE(PrintObject::htmlColour(colour), attribute);
}

// The prefix must start the HTML and each fragment must occur somewhere in the raw markup. The
// plain texts must appear after Qt renders the HTML, which checks what a reader sees rather than
// how it is escaped.
void TestReportBuilder::header_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasCustomer");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("fragments");
    QTest::addColumn<QStringList>("plainTexts");

    // Field order passed to customer(): company, three address parts, project, application,
    // commission by, serial number, as the expected fragments show.
    const QStringList full = {"Velkor AB", "Plant 4", "Malmo", "Sweden", "Pump line", "Fans", "Eva", "SN-17"};
    const QString dateTime = "<b>Date: </b>05/03/2018";
    const QString time = "<b>Time: </b>14:07:09";

    QTest::newRow("comparison, full")
        << int(Comparison) << true << full
        << "<html><head><style type=text/css>table.all  {border-collapse: collapse;border-width: 1px;"
           "border-style: solid;border-color: black;margin-top: 0px;margin-bottom: 0px;color: black;}</style>"
           "</head><body><table width=643  align=center cellpadding=10  cellspacing=0 class=all  ><tr>"
           "<td height=120><table border=0 width=635 cellpadding=5><tr><td width=155><b>Company Name: </b>Velkor AB"
        << QStringList{"</td><td width=155 height=39><b>Project: </b>Pump line",
                       "</td><td width=155><b>Application: </b>Fans", dateTime,
                       "<img src= :/Vx_logo_60.png width=60 height=60/></td></tr><tr><td width=155 ><b>Address: </b>"
                       "Plant 4, Malmo, Sweden </td><td width=155 ><b>Commission By: </b>Eva",
                       "</td><td width=155><b>Serial number: </b>SN-17", time}
        << QStringList{"Company Name: Velkor AB", "Address: Plant 4, Malmo, Sweden"};
    // With empty address parts, the address still prints its separators: three empty parts joined
    // by ", " plus the trailing blank give ", ,  ". Unlike the comparison header, this header's
    // style makes h2 start a new page.
    QTest::newRow("oscilloscope, empty address")
        << int(Oscilloscope) << true << QStringList{"Velkor AB", "", "", "", "Pump line", "Fans", "Eva", "SN-17"}
        << "<html><head><style type=text/css>h2 {page-break-before: always;}table.all  {border-collapse: collapse;"
           "border-width: 1px;border-style: solid;border-color: black;margin-top: 0px;margin-bottom: 0px;"
           "color: black;}</style></head><body><table width=643  class=all cellspacing=0 align=center "
           "cellpadding=10><tr><td height=120 ><table border=0 width=635 cellpadding=5><tr><td width=155>"
           "<b>Company Name: </b>Velkor AB"
        << QStringList{"<td width=155 height=40><b>Address: </b>, ,  </td><td width=155 height=39>"
                       "<b>Commission By: </b>Eva",
                       dateTime, time}
        << QStringList{"Application: Fans"};
    // With no customer, every label still prints with an empty value. The PEBB style block has no
    // type attribute and uses class "All".
    QTest::newRow("pebb, no customer")
        << int(Pebb) << false << QStringList()
        << "<html><head><style>h2 {page-break-before: always;}table.All  {border-collapse: collapse;"
           "border-width: 1px;border-style: solid;border-color: black;margin-top: 0px;margin-bottom: 0px;"
           "color: black;}</style></head><body><table width=643  class=All align=center cellpadding=10 "
           "cellspacing=0><tr><td height=120><table border=0 width=635 cellpadding=5><tr><td width=155>"
           "<b>Company Name: </b></td><td width=155 ><b>Project: </b></td>"
        << QStringList{"<b>Address: </b>, ,  </td>", "<b>Serial number: </b></td>", dateTime, time}
        << QStringList{"Date: 05/03/2018"};
    // Each special character is escaped exactly once: "<" to "&lt;", "&" to "&amp;" and the quote
    // to "&quot;". An input of "&lt;" therefore becomes "&amp;lt;" and reads back as "&lt;". Only
    // "<html><head>" is checked as the prefix; the hostile texts are checked as fragments.
    QTest::newRow("comparison, hostile texts")
        << int(Comparison) << true << QStringList{kHostile, "<x", "a&b", "\"c\"", kHostile, kHostile, "<i>", "&lt;"}
        << "<html><head>"
        << QStringList{"ACME &lt;b&gt;&amp;amp; Sons&lt;/b&gt; &lt;Ltd", "&lt;x, a&amp;b, &quot;c&quot;",
                       "<b>Serial number: </b>&amp;lt;"}
        << QStringList{"Company Name: " + kHostile, "Address: <x, a&b, \"c\"", "Commission By: <i>",
                       "Serial number: &lt;"};
}

void TestReportBuilder::header()
{
    QFETCH(int, kind);
    QFETCH(bool, hasCustomer);
    QFETCH(QStringList, fields);
    QFETCH(QString, prefix);
    QFETCH(QStringList, fragments);
    QFETCH(QStringList, plainTexts);

    const auto c = customer(fields);
    // The customer object is built even for the no-customer row. It is kept alive across the call,
    // but only passed on when the row asks for it.
    const QString html = headerOf(HeaderKind(kind), hasCustomer ? c.get() : nullptr);
    // On failure the message shows the start of the HTML plus 40 more characters, enough to see
    // where it departs from the prefix.
    QVERIFY2(html.startsWith(prefix), qPrintable(html.left(prefix.size() + 40)));
    for (const QString &f : fragments)
        QVERIFY2(html.contains(f), qPrintable(f));
    QVERIFY(!html.contains(QLatin1String("NOT-PRINTED")));
    // A header built on a fresh object carries no page-break heading.
    QVERIFY(!html.contains(QLatin1String("<h2>")));

    QTextDocument doc;
    // The header ends inside a cell of the inner table, so these closers complete the document
    // before Qt lays it out.
    doc.setHtml(html + QStringLiteral("</td></tr></table></td></tr></table></body></html>"));
    // Non-breaking spaces are folded to plain blanks so the expected texts can be written with
    // ordinary spaces.
    const QString plain = doc.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
    for (const QString &t : plainTexts)
        QVERIFY2(plain.contains(t), qPrintable(t + QStringLiteral(" in ") + plain));
}

// The marker is an empty h2 placed right after the style block, which the oscilloscope and PEBB
// styles turn into a page break.
void TestReportBuilder::pageBreaks()
{
    const QString marker = QStringLiteral("</style></head><body><h2></h2><table");
    PrintObject p;
    // Expected sequence on one object: an analog oscilloscope report and then a PEBB report open
    // without the marker. A digital oscilloscope report, and every report built after it, opens
    // with the marker.
    QVERIFY(!p.OscilloscopeReportHtml(nullptr, QStringLiteral("analog.bmp"), {}).contains(marker));
    QVERIFY(!p.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {}).contains(marker));
    QVERIFY(p.OscilloscopeReportHtml(nullptr, QStringLiteral("digital.bmp"), {}).contains(marker));
    QVERIFY(p.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {}).contains(marker));
    QVERIFY(p.OscilloscopeReportHtml(nullptr, QStringLiteral("analog.bmp"), {}).contains(marker));

    PrintObject other;
    // With only the oscReportDone flag set, a PEBB report on a fresh object still opens without a
    // break, and the comparison header never carries an h2.
    other.oscReportDone = true;
    QVERIFY(!other.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {}).contains(marker));
    QVERIFY(!other.customerHeader(PrintObject::Header::Comparison, nullptr).contains(QLatin1String("<h2>")));
}

void TestReportBuilder::joinedReportsBreakPages()
{
    // A tall page holds two reports; only the marker puts the second on a new one.
    const QSizeF page(800, 4000);
    // The page size is set before the HTML, so that pageCount and the block positions reflect the
    // tall page.
    auto render = [&page](const QString &html) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setPageSize(page);
        doc->setHtml(html);
        return doc;
    };
    // Looks for a second "Company Name:" by searching past the first match, and returns -1 if
    // there is none. Pages stack vertically in layout coordinates, so a top at or beyond the page
    // height means the block sits on page two or later.
    auto secondHeaderTop = [](QTextDocument *doc) {
        const QTextCursor first = doc->find(QStringLiteral("Company Name:"));
        const QTextCursor second = doc->find(QStringLiteral("Company Name:"), first);
        return second.isNull() ? -1.0 : doc->documentLayout()->blockBoundingRect(second.block()).top();
    };

    PrintObject job;
    // Both reports come from one object, so the second opens with the marker and starts page two.
    const QString joined = job.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {})
                           + job.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {});
    const auto withBreak = render(joined);
    QCOMPARE(withBreak->pageCount(), 2);
    QVERIFY(secondHeaderTop(withBreak.get()) >= page.height());

    // Each report comes from its own object, so neither has the marker. Both fit on the 4000-unit
    // page, and the second header lies inside the first page.
    PrintObject a, b;
    const auto withoutBreak = render(a.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {})
                                     + b.PebbReportHtml(nullptr, nullptr, 0, false, nullptr, {}));
    QCOMPARE(withoutBreak->pageCount(), 1);
    const double top = secondHeaderTop(withoutBreak.get());
    QVERIFY(top > 0 && top < page.height());
}

// Each row has semicolon fields in this order: mode, unit, a third field not shown in the table,
// parameter name, value, physical unit, min, max, colour, version. Only consecutive rows with the
// same mode, unit and version share a group. A B A therefore gives three groups, not two.
void TestReportBuilder::graphGroups_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("valueMarkup");

    // Builds the expected group heading. trimmed() drops the blank after an empty value, so "Drive
    // Ver. : " becomes "Drive Ver. :". The version fills two cells.
    auto group = [](const QString &mode, const QString &unit, const QString &version) {
        const QString v = (QStringLiteral("Drive Ver. : ") + version).trimmed();
        return QStringList{(QStringLiteral("Mode : ") + mode).trimmed(), (QStringLiteral("Unit : ") + unit).trimmed(),
                           v, v}
            .join(QLatin1Char('|'));
    };
    // The column-heading row that follows every group heading.
    const QString columns = "ParameterName|Value|Min|Max";
    QTest::newRow("A A B: two groups")
        << QStringList{"RS232;Pump;1;Speed;1500;rpm;0;3000;#ff0000;V1.05",
                       "RS232;Pump;2;Current;12,5;A;0;40;#00ff00;V1.05", "TCPIP;Fan;1;Speed;900;rpm;0;1500;#0000ff;V2.00"}
        << QStringList{group("RS232", "Pump", "V1.05"), columns, "Speed|1500 rpm|0|3000", "Current|12,5 A|0|40",
                       group("TCPIP", "Fan", "V2.00"), columns, "Speed|900 rpm|0|1500"}
        << "<td align=center>12,5    A</td>";
    QTest::newRow("A B A: three groups")
        << QStringList{"RS232;Pump;1;Speed;1;rpm;0;9;#ff0000;V1", "RS485;Fan;1;Torque;2;%;0;9;#ff0000;V2",
                       "RS232;Pump;2;Current;3;A;0;9;#ff0000;V1"}
        << QStringList{group("RS232", "Pump", "V1"), columns, "Speed|1 rpm|0|9", group("RS485", "Fan", "V2"),
                       columns, "Torque|2 %|0|9", group("RS232", "Pump", "V1"), columns, "Current|3 A|0|9"}
        << "<td align=center>2    %</td>";
    // Missing fields give empty cells. "Unit On File;Pump" matches the previous row's mode, unit
    // and empty version, so it stays in the same group as an all-empty row. "Unit On File" alone
    // has an empty unit, so it opens a new group.
    QTest::newRow("short rows give empty cells")
        << QStringList{"Unit On File;Pump;1;Speed", "Unit On File;Pump", "Unit On File"}
        << QStringList{group("Unit On File", "Pump", ""), columns, "Speed|||", "|||", group("Unit On File", "", ""),
                       columns, "|||"}
        << "<td align=center>    </td>";
    // The invalid colour "#12345z" is expected in the font tag as the fallback that htmlColour
    // gives.
    QTest::newRow("hostile texts printed literally")
        << QStringList{"<b>RS232</b>;A&B;1;<i>Speed</i>;<1;r\"pm;<min>;max&;#12345z;<V>"}
        << QStringList{group("<b>RS232</b>", "A&B", "<V>"), columns, "<i>Speed</i>|<1 r\"pm|<min>|max&"}
        << "<td align=center>&lt;1    r&quot;pm</td>";
}

void TestReportBuilder::graphGroups()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, table);
    QFETCH(QString, valueMarkup);
    PrintObject p;
    const QString html = p.OscilloscopeReportHtml(nullptr, QStringLiteral("analog.bmp"), rows);
    // Finds tables by the first cell of the first group heading. All groups are expected in one
    // table, with each row given as its cell texts joined by "|".
    const auto found = tablesStartingWith(html, table.first().section(QLatin1Char('|'), 0, 0));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first(), table);
    // In the markup, the value and its unit are separated by four spaces and escaped. The rendered
    // table text shows them with a single blank, for example "12,5 A".
    QVERIFY(html.contains(valueMarkup));
    for (const QString &row : rows) {
        // The colour is field 9 (index 8). It must appear after the same check that htmlColour
        // applies.
        const QString colour = row.section(QLatin1Char(';'), 8, 8);
        QVERIFY(html.contains(QStringLiteral("<font color=") + PrintObject::htmlColour(colour) + QLatin1Char('>')));
    }
    // Even without a customer, the report closes every table it opened.
    QVERIFY(html.endsWith(QLatin1String("</table></td></tr></table></body></html>")));
}

// The title depends only on the file name, and the match is case-sensitive. Exactly "analog.bmp"
// gives the analog title; "Analog.bmp" and any other name give the digital one. The last folder
// name holds characters that have meaning in HTML and URLs.
void TestReportBuilder::graphImage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("analog") << "plots" << "analog.bmp" << "ANALOG GRAPH :";
    QTest::newRow("digital") << "plots" << "digital.bmp" << "DIGITAL GRAPH :";
    QTest::newRow("case differs") << "plots" << "Analog.bmp" << "DIGITAL GRAPH :";
    QTest::newRow("blank, quote, hash, markup in path") << "a b\"c#d<e>&f" << "analog.bmp" << "ANALOG GRAPH :";
}

void TestReportBuilder::graphImage()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QString, title);

    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkdir(folder));
    const QString path = tmp.path() + QLatin1Char('/') + folder + QLatin1Char('/') + fileName;
    // A 70 by 40 solid red BMP, so the loaded image can be recognised by its size and a pixel.
    QImage plot(70, 40, QImage::Format_RGB32);
    plot.fill(Qt::red);
    QVERIFY(plot.save(path, "BMP"));

    PrintObject p;
    const QString html = p.OscilloscopeReportHtml(nullptr, path, {});
    QTextDocument doc;
    doc.setHtml(html);
    QVERIFY(doc.toPlainText().contains(title));
    // No rows were passed, so no Mode group heading is expected.
    QVERIFY(!html.contains(QLatin1String("<tr><td align=center><b>Mode")));

    // The image element names exactly the file written, and it loads.
    QStringList images;
    // Walks every fragment of every block, including blocks inside table cells, and collects the
    // name of each image.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat())
                images << f.toImageFormat().name();
        }
    }
    // The logo is the only other image. Removing every copy of it must leave exactly the plot.
    QVERIFY(images.contains(QStringLiteral(":/Vx_logo_60.png")));
    images.removeAll(QStringLiteral(":/Vx_logo_60.png"));
    QCOMPARE(images.size(), 1);
    // The image name is a URL that converts back to the exact path written, so the special
    // characters in the folder survive the round trip through the HTML attribute.
    QCOMPARE(QUrl(images.first()).toLocalFile(), path);
    // The layout caches the picture it loaded; a file it could not read gives none.
    const QVariant loaded = doc.resource(QTextDocument::ImageResource, QUrl(images.first()));
    // The cached resource may be a pixmap or raw bytes, and both are turned into a QImage. If
    // nothing was loaded, the result is a null image and the size check fails.
    const QImage image = loaded.userType() == QMetaType::QPixmap ? loaded.value<QPixmap>().toImage()
                                                                 : QImage::fromData(loaded.toByteArray());
    QCOMPARE(image.size(), QSize(70, 40));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
}

// The first table holds at most eight PEBBs and the second at most seven, so at most fifteen are
// shown. Example: 12 PEBBs show 8 and then 4; 20 show 8 and then 7. The second table always has
// seven columns, blank past the last PEBB shown.
void TestReportBuilder::pebbTables_data()
{
    QTest::addColumn<bool>("withTables");
    QTest::addColumn<int>("pebbs");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("shownSecond");   // -1: no second table

    QTest::newRow("3 PEBBs") << true << 3 << 2 << 3 << -1;
    QTest::newRow("8 PEBBs") << true << 8 << 2 << 8 << -1;
    QTest::newRow("12 PEBBs") << true << 12 << 2 << 8 << 4;
    QTest::newRow("20 PEBBs, fifteen shown") << true << 20 << 2 << 8 << 7;
    // With no names there are no data rows. The tables then hold only their heading rows, even
    // though PEBB10 has a value row.
    QTest::newRow("empty name model") << true << 12 << 0 << 8 << 4;
    QTest::newRow("tables not asked for") << false << 3 << 2 << -1 << -1;
    QTest::newRow("no PEBB models") << true << 0 << 2 << -1 << -1;
}

void TestReportBuilder::pebbTables()
{
    QFETCH(bool, withTables);
    QFETCH(int, pebbs);
    QFETCH(int, names);
    QFETCH(int, shownFirst);
    QFETCH(int, shownSecond);

    // Names carry angle brackets, so the tables must show them literally.
    QStandardItemModel nameModel(0, 1);
    for (int r = 0; r < names; ++r)
        nameModel.appendRow(new QStandardItem(QStringLiteral("P<%1>").arg(r)));
    // PEBB k has a value in every row, except PEBB 10, which has only row 0.
    std::vector<std::unique_ptr<QStandardItemModel>> valueModels;
    QList<const QAbstractItemModel *> tables;
    for (int k = 0; k < pebbs; ++k) {
        // Value models have five columns. Column 1 holds "k+1.r" and column 2 holds the unit "V";
        // the cell is expected to read value, blank, unit, for example "1.0 V". Columns 0, 3 and 4
        // never appear.
        auto m = std::make_unique<QStandardItemModel>(0, 5);
        for (int r = 0; r < (k == 9 ? 1 : names); ++r)
            m->appendRow({new QStandardItem(QStringLiteral("SC")), new QStandardItem(QStringLiteral("%1.%2").arg(k + 1).arg(r)),
                          new QStandardItem(QStringLiteral("V")), new QStandardItem, new QStandardItem});
        tables << m.get();
        valueModels.push_back(std::move(m));
    }
    // One unit without signals, so the report has a signal table for row 0.
    const auto units = unitModel({{QStringLiteral("Drive 1"), {}}});

    PrintObject p;
    const QString html = p.PebbReportHtml(nullptr, units.get(), 0, withTables, &nameModel, tables);
    const auto found = tablesStartingWith(html, QStringLiteral("ParamNames"));
    // Expects one table per shown group of PEBBs, and none when tables are off or there are no
    // value models.
    QCOMPARE(found.size(), (shownFirst >= 0 ? 1 : 0) + (shownSecond >= 0 ? 1 : 0));
    if (shownFirst < 0) {
        // The signal table's end, then the report's end.
        QVERIFY(html.endsWith(QLatin1String("</td></tr></table></td></tr></table></td></tr></table></body></html>")));
        return;
    }
    // Builds the expected rows. The heading runs PEBB first+1 to first+width. Cells past the shown
    // count are blank, and so are PEBB10's cells (k is 9) after row 0.
    auto expectTable = [&](const QStringList &table, int first, int shown, int width) {
        QStringList head{QStringLiteral("ParamNames")};
        for (int k = first; k < first + width; ++k)
            head << QStringLiteral("PEBB%1").arg(k + 1);
        QStringList expected{head.join(QLatin1Char('|'))};
        for (int r = 0; r < names; ++r) {
            QStringList cells{QStringLiteral("P<%1>").arg(r)};
            for (int k = first; k < first + width; ++k) {
                if (k >= first + shown)
                    cells << QString();
                else if (k == 9 && r > 0)
                    cells << QString();   // missing row: one blank
                else
                    cells << QStringLiteral("%1.%2 V").arg(k + 1).arg(r);
            }
            expected << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(table, expected);
    };
    // The first table covers PEBB1 to PEBB8. The second starts at index 8, so it covers PEBB9 to
    // PEBB15.
    expectTable(found.at(0), 0, shownFirst, 8);
    if (shownSecond >= 0)
        expectTable(found.at(1), 8, shownSecond, 7);
    QVERIFY(!html.contains(QLatin1String("PEBB16")));
    // With PEBB tables present, the report is expected to end with this exact closing sequence.
    QVERIFY(html.endsWith(QLatin1String("</table></td></tr></tr></table></td></tr></table></body></html>")));
}

void TestReportBuilder::pebbSignals()
{
    // Row 1 is "Fan <2>", with two signals and hostile texts. Row 2 is a unit without signals.
    const auto units = unitModel({{QStringLiteral("Pump"), {QStringLiteral("Speed|1500|rpm")}},
                                  {QStringLiteral("Fan <2>"), {QStringLiteral("Speed|900|rpm"),
                                                               QStringLiteral("I & U|<4>|\"A\"")}},
                                  {QStringLiteral("Idle"), {}}});
    // The heading cell holds a line break and the unit name; with no unit, the name and its line
    // break are both absent.
    const QString head = QStringLiteral("Param\nName:|UNIT:\n%1");

    const QString empty = QStringLiteral("Param\nName:|UNIT:");
    const QList<QStringList> fan{{head.arg("Fan <2>"), "Speed|900 rpm", "I & U|<4> \"A\""}};
    const QList<QStringList> idle{{head.arg("Idle")}};
    const QList<QStringList> none{{empty}};

    PrintObject p;
    // Reuses one object for every call. The page-break marker lies outside the signal table, so it
    // does not affect the lookup.
    auto signalTable = [&p](const QAbstractItemModel *model, int row) {
        return tablesStartingWith(p.PebbReportHtml(nullptr, model, row, true, nullptr, {nullptr, nullptr}),
                                  QStringLiteral("Param\nName:"));
    };
    QCOMPARE(signalTable(units.get(), 1), fan);
    QCOMPARE(signalTable(units.get(), 2), idle);
    // No such unit row, and no model at all: an empty unit name, no signal rows.
    QCOMPARE(signalTable(units.get(), 3), none);
    QCOMPARE(signalTable(nullptr, -1), none);
}

QTEST_MAIN(TestReportBuilder)
#include "tst_reportbuilder.moc"
