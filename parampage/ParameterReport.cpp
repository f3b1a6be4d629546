// The parameter-set report: header, row filter and value markup, and the two
// outputs the tree model reaches through its report hooks.

#include "ParameterReport.h"

#include "PrintObject.h"
#include "TreeItem.h"
#include "TreeModel.h"

#include <QColor>
#include <QCoreApplication>
#include <QVector>

namespace {

// Looks up the text in the "CustomerData" translation context, so the report labels follow that
// dialog's translations.
QString label(const char *text)
{
    // The labels are the customer dialog's own words.
    return QCoreApplication::translate("CustomerData", text);
}

// The customer values from v are inserted as they are, while unitName and driveVersion pass
// through PrintObject::escaped here. The returned HTML ends inside the open parameter table, after
// its heading row; ParameterReportHtml appends the rows and the closing tags.
QString header(const PrintObject::HeaderValues &v, const QString &unitName, const QString &driveVersion)
{
    QString html = QStringLiteral(
        "<html><head><style type=text/css>table.All  {border-collapse: collapse;border-width: 1px;"
        "border-style: solid;border-color: black;margin-top: 0px;margin-bottom: 0px;color: black;}</style></head>"
        "<body><table width=643 cellspacing=0 align=center cellpadding=10 class=All><tr><td height=120>"
        "<table border=0 width=635 cellpadding=5><tr><td width=155 rowspan=2><b>");
    html += label("Company Name") + QStringLiteral(": </b>") + v.company;
    html += QStringLiteral("</td><td width=155 height=39><b>") + label("Project") + QStringLiteral(": </b>") + v.project;
    html += QStringLiteral("</td><td width=155><b>") + label("Drive Version") + QStringLiteral(": </b>")
            + PrintObject::escaped(driveVersion);
    html += QStringLiteral("</td><td width=80><b>") + label("Date") + QStringLiteral(": </b>") + v.date;
    html += QStringLiteral("</td><td align=right width=60 rowspan=3><img src= :/Vx_logo_60.png width=60 height=60/>"
                           "</td></tr><tr><td width=155 height=40><b>")
            + label("Application") + QStringLiteral(": </b>") + v.application;
    html += QStringLiteral("</td><td width=155><b>") + label("Serial number") + QStringLiteral(": </b>") + v.serialNo;
    html += QStringLiteral("</td><td width=80><b>") + label("Time") + QStringLiteral(": </b>") + v.time;
    html += QStringLiteral("</td></tr><tr><td width=155 ><b>") + label("Address") + QStringLiteral(": </b>") + v.address;
    html += QStringLiteral("</td><td width=155><b>") + label("Commissioned By") + QStringLiteral(": </b>")
            + v.commissionedBy;
    html += QStringLiteral("</td><td width=80><b>") + label("Unit Name") + QStringLiteral(": </b>")
            + PrintObject::escaped(unitName);
    html += QStringLiteral(
        "</td></tr></table></tr><tr><td><br><br><table align=center cellspacing=0  width=600 class=All><tr>"
        "<th width=50>Menu</th><th width=90>Parameter Text</th><th width=90>Default</th><th width=80>A</th>"
        "<th width=80>B</th><th width=80>C</th><th width=80>D</th><th width=50>Unit</th></tr>");
    return html;
}

// Decides whether a row appears. Field 4 equal to "0" marks an item read-only; field 14 equal to
// "Y" hides the item at user level 1. In ChangedValues mode, an item that is not read-only prints
// only if at least one of sets A..D is changed. For example, an item with only set C changed is
// printed.
bool printed(const TreeItem *item, int printMode, int userLevel)
{
    const bool readOnly = item->field(4) == QLatin1String("0");
    if ((printMode == ParameterReport::WithoutReadOnly || printMode == ParameterReport::ChangedValues) && readOnly)
        return false;
    if (userLevel == 1 && item->field(14) == QLatin1String("Y"))
        return false;
    if (printMode == ParameterReport::ChangedValues) {
        for (int c = TreeModel::SetAColumn; c <= TreeModel::SetDColumn; ++c) {
            if (item->isColumnChanged(c))
                return true;
        }
        return false;
    }
    return true;
}

QString text(const TreeItem *item, int column)
{
    // Every cell value is escaped, so parameter texts show as written and are never read as
    // markup.
    return PrintObject::escaped(item->dataAt(column).toString());
}

QString row(const TreeItem *item, int printMode)
{
    // RowCellHtml opens the row and builds the menu cell from the number in field 2 and the
    // escaped menu text.
    QString html = PrintObject::RowCellHtml(item->field(2).toInt(), text(item, TreeModel::MenuColumn));
    html += QStringLiteral("<td align=center>") + text(item, TreeModel::TextColumn)
            + QStringLiteral("</td><td align=center>") + text(item, TreeModel::DefaultColumn) + QStringLiteral("</td>");
    for (int c = TreeModel::SetAColumn; c <= TreeModel::SetDColumn; ++c) {
        // QColor::name gives a "#rrggbb" string, which htmlColour then turns into the form written
        // into the font tag.
        const QString colour = item->columnColour(c).value<QColor>().name();
        const QString safeColour = PrintObject::htmlColour(colour);
        const QString value = text(item, c);
        // ChangedValues mode always colours the value without bold. Other modes use bold and
        // colour only when IsNotBlack accepts the colour and the changed flag; otherwise the cell
        // is plain.
        if (printMode == ParameterReport::ChangedValues)
            html += QStringLiteral("<td align=center><font color=") + safeColour + QLatin1Char('>') + value
                    + QStringLiteral("</font></td>");
        else if (PrintObject::IsNotBlack(colour, item->isColumnChanged(c)))
            html += QStringLiteral("<td align=center><font color=") + safeColour + QStringLiteral("><b>") + value
                    + QStringLiteral("</b></font></td>");
        else
            html += QStringLiteral("<td align=center>") + value + QStringLiteral("</td>");
    }
    return html + QStringLiteral("<td align=center>") + text(item, TreeModel::UnitColumn) + QStringLiteral("</td></tr>");
}

// Takes PageSetup's defaults and changes only the resolution, so the PDF and the printed paper
// share one layout.
PrintObject::PageSetup a4Portrait(QPrinter::PrinterMode resolution)
{
    PrintObject::PageSetup setup;
    setup.resolution = resolution;
    return setup;
}

} // namespace

namespace ParameterReport {

QString ParameterReportHtml(int printMode, const TreeItem *root, const CustomerData *customerData,
                            const QString &unitName, int userLevel, const QString &driveVersion)
{
    QString html = header(PrintObject::headerValues(customerData), unitName, driveVersion);
    // Depth first in tree order, below the root.
    QVector<const TreeItem *> path{root};
    QVector<int> next{0};
    // A null root skips the loop, so the report is the header with an empty table.
    while (root && !path.isEmpty()) {
        const TreeItem *current = path.last();
        const int n = next.last();
        if (n >= current->childCount()) {
            path.removeLast();
            next.removeLast();
            continue;
        }
        // The index moves on before the walk descends, so when the child's subtree is finished the
        // walk continues with the next sibling.
        next.last() = n + 1;
        const TreeItem *child = current->child(n);
        // A null child is skipped; its index has already been consumed.
        if (!child)
            continue;
        if (printed(child, printMode, userLevel))
            html += row(child, printMode);
        // Children of an item that is not printed are still visited, so filtering one item does
        // not hide its subtree.
        path.append(child);
        next.append(0);
    }
    return html + QStringLiteral("</table></td></tr></table></body></html>");
}

bool SaveParameterReportPdf(const QString &fileName, int printMode, const TreeItem *root,
                            const CustomerData *customerData, const QString &unitName, int userLevel,
                            const QString &driveVersion, QWidget *parent)
{
    const QString html = ParameterReportHtml(printMode, root, customerData, unitName, userLevel, driveVersion);
    // Only Outcome::Done counts as success.
    return PrintObject::SaveHtmlPdf(html, fileName, a4Portrait(QPrinter::HighResolution), parent)
           == PrintObject::Outcome::Done;
}

bool PrintParameterReport(int printMode, const TreeItem *root, const CustomerData *customerData,
                          const QString &unitName, int userLevel, const QString &driveVersion, QWidget *parent)
{
    // Built before the dialog opens: date and time are those of the click.
    const QString html = ParameterReportHtml(printMode, root, customerData, unitName, userLevel, driveVersion);
    // Any outcome other than Failed counts as success, including a cancelled print dialog.
    return PrintObject::PrintHtml(html, a4Portrait(QPrinter::ScreenResolution), parent)
           != PrintObject::Outcome::Failed;
}

void installReportHooks()
{
    // Each lambda changes the hook's uint user level to int and leaves the parent widget at its
    // default of nullptr.
    ParameterReportHooks hooks;
    hooks.savePdf = [](const QString &fileName, int mode, TreeItem *root, CustomerData *customer,
                       const QString &unitName, uint userLevel, const QString &driveVersion) {
        return SaveParameterReportPdf(fileName, mode, root, customer, unitName, int(userLevel), driveVersion);
    };
    hooks.print = [](int mode, TreeItem *root, CustomerData *customer, const QString &unitName, uint userLevel,
                     const QString &driveVersion) {
        return PrintParameterReport(mode, root, customer, unitName, int(userLevel), driveVersion);
    };
    TreeModel::setReportHooks(hooks);
}

} // namespace ParameterReport
