// The comparison report: the customer header, a three-row heading naming the
// two compared sides, and the rows of the comparison dialog's result table.

#include "PrintObject.h"

#include <QTableWidget>

namespace {

// Matches the ten columns the heading spans: menu, parameter and four lettered columns for each
// side.
const int kResultColumns = 10;

// A cell with no item gives empty text instead of a null dereference.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

QString sideHeading(const QString &mode, const QString &version)
{
    // Both parts are escaped; for example, mode "M1" with version "2.0" gives "M1 , <b><br>Drive
    // Ver : </b>2.0".
    return PrintObject::escaped(mode) + QStringLiteral(" , <b><br>Drive Ver : </b>") + PrintObject::escaped(version);
}

} // namespace

QString PrintObject::ComparisonReportHtml(const CustomerData *customer, const QStringList &modeInfo,
                                          const QTableWidget *table) const
{
    QString html = customerHeader(Header::Comparison, customer);
    html += QStringLiteral(
        "</td></tr></table></td></tr><tr><td><br><br><table width=636 class=all  cellspacing=0 align=center><tr>"
        "<td colspan=10 align=center><font size=10>Comparison</font></td></tr><tr><td width=40 rowspan=3 "
        "align=center><br><b>Menu</b></td><td width=80 rowspan=3 align=center><br><b>Parameter</b></td>"
        "<td width=258 colspan=4 align=center><b>Mode : </b>");
    // modeInfo.value returns empty text for a missing index, so a short list leaves that part of
    // the heading blank.
    html += sideHeading(modeInfo.value(0), modeInfo.value(4));
    html += QStringLiteral("</td><td width=258 colspan=4 align=center><b>Mode : </b>");
    html += sideHeading(modeInfo.value(1), modeInfo.value(5));
    html += QStringLiteral("</td></tr><tr><td width=258 colspan=4 align=center><b>Unit : </b>")
            + escaped(modeInfo.value(2));
    html += QStringLiteral("</td><td width=258 colspan=4 align=center><b>Unit : </b>") + escaped(modeInfo.value(3));
    html += QStringLiteral("</td></tr><tr>");
    // The letters A to D label the four columns under each side, eight in all.
    for (const char *letter : {"A", "B", "C", "D", "A", "B", "C", "D"})
        html += QStringLiteral("<td width=62 align=center>") + QLatin1String(letter) + QStringLiteral("</td>");
    html += QStringLiteral("</tr>");

    // The identical row is known by its shape, never by its text: a parameter
    // may carry any text.
    const int rows = table ? table->rowCount() : 0;
    // With a null table rows is zero, so columnSpan is never called on it.
    if (rows == 1 && table->columnSpan(0, 0) == kResultColumns) {
        html += QStringLiteral("<tr><td align=center colspan=10>") + escaped(fileidtext) + QStringLiteral("</td></tr>");
    } else {
        // Every cell is escaped, and a row with fewer filled columns still prints ten cells, empty
        // where there is no item.
        for (int r = 0; r < rows; ++r) {
            QStringList cells;
            for (int c = 0; c < kResultColumns; ++c)
                cells << escaped(cellText(table, r, c));
            html += QStringLiteral("<tr><td align=center>") + cells.join(QStringLiteral("</td><td align=center>"))
                    + QStringLiteral("</td></tr>");
        }
    }
    return html + QStringLiteral("</table></td></tr></table></body></html>");
}
