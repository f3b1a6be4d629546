// The oscilloscope graph report and the PEBB report, built from the rows and
// item models the oscilloscope page hands over.

#include "PrintObject.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace {

// The first table has columns PEBB1 to PEBB8 and the second PEBB9 to PEBB15, so value models past
// the fifteenth are never printed.
const int kPebbsPerFirstTable = 8;
const int kMaxPebbs = 15;

// A null model and an invalid index both give empty text; the result is already escaped for HTML.
QString cellText(const QAbstractItemModel *model, int row, int column, const QModelIndex &parent = QModelIndex())
{
    if (!model)
        return QString();
    return PrintObject::escaped(model->data(model->index(row, column, parent), Qt::DisplayRole).toString());
}

// Serves as a row-count test: the loops that use it stop at the first row whose index is invalid.
bool hasCell(const QAbstractItemModel *model, int row, int column, const QModelIndex &parent = QModelIndex())
{
    return model && model->index(row, column, parent).isValid();
}

// One row of a PEBB table: the parameter name, then "value unit" of PEBBs
// first..last-1, then blank cells up to the table's width.
QString pebbRow(const QAbstractItemModel *names, int row, const QList<const QAbstractItemModel *> &tables,
                int first, int last, int width)
{
    QString html = QStringLiteral("<tr><td align=center>") + cellText(names, row, 0) + QStringLiteral("</td>");
    // A null model in tables prints as a lone blank between empty value and unit, through
    // cellText.
    for (int k = first; k < last; ++k) {
        const QAbstractItemModel *values = tables.at(k);
        html += QStringLiteral("<td align=center>") + cellText(values, row, 1) + QLatin1Char(' ')
                + cellText(values, row, 2) + QStringLiteral("</td>");
    }
    // Blanks fill the remaining columns. Five PEBBs in the first table (first 0, last 5, width 8)
    // add three blank cells; twelve PEBBs give the second table first 8, last 12, width 7, so four
    // values and three blanks.
    for (int k = last - first; k < width; ++k)
        html += QStringLiteral("<td>&nbsp;</td>");
    return html + QStringLiteral("</tr>");
}

QString pebbTable(const QString &head, const QAbstractItemModel *names, const QList<const QAbstractItemModel *> &tables,
                  int first, int last, int width)
{
    QString html = head;
    // One row per name in column 0 of the names model; every value model is read at that same row.
    for (int r = 0; hasCell(names, r, 0); ++r)
        html += pebbRow(names, r, tables, first, last, width);
    return html + QStringLiteral("</table></td></tr>");
}

} // namespace

QString PrintObject::OscilloscopeReportHtml(const CustomerData *customer, const QString &imagePath,
                                            const QStringList &rows)
{
    qDebug() << "imagepath" << imagePath;
    QString html = customerHeader(Header::Oscilloscope, customer);
    html += QStringLiteral("</td></tr></table></td></tr><tr><td height=300 width=600 align=center>");
    // The file name is compared exactly, so "Analog.bmp" or "analog.png" get the digital heading.
    html += QFileInfo(imagePath).fileName() == QLatin1String("analog.bmp")
                ? QStringLiteral("<font size=10>ANALOG GRAPH : </font>")
                : QStringLiteral("<font size=10>DIGITAL GRAPH : </font>");
    // The path becomes a percent-encoded file URL and is then escaped for the quoted attribute, so
    // a space or quote in the path cannot end the attribute.
    const QString source = QUrl::fromLocalFile(imagePath).toString(QUrl::FullyEncoded);
    html += QStringLiteral("<img src=\"") + escaped(source)
            + QStringLiteral("\" width=600 height=300/></td></tr><tr><td height=333>"
                             "<table width=709 height=106 class=all cellspacing=0 align=center>");

    // Rows are grouped by field 1: each group prints a heading from its first row, then every
    // following row with the same unit. Units 1, 1, 2, 1 give three groups, the last holding one
    // row.
    int i = 0;
    while (i < rows.size()) {
        const QStringList head = rows.at(i).split(QLatin1Char(';'));
        const QString unit = head.value(1);
        html += QStringLiteral("<tr><td align=center><b>Mode : ") + escaped(head.value(0))
                + QStringLiteral("</b></td><td align=center><b>Unit : ") + escaped(unit)
                + QStringLiteral("</b></td><td colspan=2 align=center><b>Drive Ver. : </b>") + escaped(head.value(9))
                + QStringLiteral("</td></tr>");
        html += QStringLiteral("<tr><td align=center><b>ParameterName</b></td><td align=center><b>Value</b></td>"
                               "<td align=center><b>Min</b></td><td align=center><b>Max</b></td></tr>");
        // Starts at the group's first row, which always matches its own unit, so i always advances
        // and the outer loop cannot stall; that first row is also listed as a parameter.
        for (; i < rows.size(); ++i) {
            const QStringList f = rows.at(i).split(QLatin1Char(';'));
            if (f.value(1) != unit)
                break;
            // Field 8 is used as the font colour only in "#rrggbb" form; the value and its unit
            // share one cell, separated by four spaces.
            html += QStringLiteral("<tr><td align=center><font color=") + htmlColour(f.value(8))
                    + QLatin1Char('>') + escaped(f.value(3)) + QStringLiteral("</font></td><td align=center>")
                    + escaped(f.value(4)) + QStringLiteral("    ") + escaped(f.value(5))
                    + QStringLiteral("</td><td align=center>") + escaped(f.value(6))
                    + QStringLiteral("</td><td align=center>") + escaped(f.value(7)) + QStringLiteral("</td></tr>");
        }
    }
    html += QStringLiteral("</table></td></tr></table></body></html>");
    // Set after the report is built, so the next oscilloscope header from this object starts on a
    // new page.
    oscReportDone = true;
    return html;
}

QString PrintObject::PebbReportHtml(const CustomerData *customer, const QAbstractItemModel *unitModel, int unitRow,
                                    bool withPebbTables, const QAbstractItemModel *pebbNames,
                                    const QList<const QAbstractItemModel *> &pebbTables)
{
    // The unit heading cell shows column 2 of the unit's top-level row.
    QString html = customerHeader(Header::Pebb, customer);
    html += QStringLiteral(
                "</td></tr></table></td></tr><tr><td height=1200><table width=635   cellpadding=10 border=0> "
                "<tr><td rowspan=2><table width=150 class=All cellspacing=0 ><tr><td width=65 height=64 "
                "align=center><b>Param<br>Name:</b></td><td width=65 align=center><b>UNIT:</b><br>")
            + cellText(unitModel, unitRow, 2) + QStringLiteral("</td></tr>");

    // Guards against a null model or a row out of range before the unit's index is taken.
    if (hasCell(unitModel, unitRow, 0)) {
        const QModelIndex unit = unitModel->index(unitRow, 0);
        // Child rows are counted by column 1 but print column 2, then columns 3 and 4 joined by a
        // blank.
        for (int j = 0; hasCell(unitModel, j, 1, unit); ++j)
            html += QStringLiteral("<tr><td align=center>") + cellText(unitModel, j, 2, unit)
                    + QStringLiteral("</td><td align=center>") + cellText(unitModel, j, 3, unit) + QLatin1Char(' ')
                    + cellText(unitModel, j, 4, unit) + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table></td>");

    const int n = pebbTables.size();
    // The PEBB tables are left out when they were not asked for or when no value models were
    // passed.
    if (withPebbTables && n > 0) {
        QString head = QStringLiteral("<td ><table width=480 class=All cellspacing=0 align=left><tr>"
                                      "<td width=80 align=center><b>ParamNames</b></td>");
        for (int k = 1; k <= kPebbsPerFirstTable; ++k)
            head += QStringLiteral("<td width=47 align=center><b>PEBB%1</b></td>").arg(k);
        // The first table always has eight PEBB columns, padded with blank cells when fewer models
        // are given.
        html += pebbTable(head + QStringLiteral("</tr>"), pebbNames, pebbTables, 0, qMin(n, kPebbsPerFirstTable),
                          kPebbsPerFirstTable);
        // The second table appears only when there are nine or more models and holds at most seven
        // of them.
        if (n > kPebbsPerFirstTable) {
            head = QStringLiteral("<tr><td ><table width=480  class=All cellspacing=0><tr>"
                                  "<td width=60 align=center><b>ParamNames</b></td>");
            for (int k = kPebbsPerFirstTable + 1; k <= kMaxPebbs; ++k)
                head += QStringLiteral("<td width=60 align=center><b>PEBB%1</b></td>").arg(k);
            html += pebbTable(head + QStringLiteral("</tr>"), pebbNames, pebbTables, kPebbsPerFirstTable,
                              qMin(n, kMaxPebbs), kMaxPebbs - kPebbsPerFirstTable);
        }
    }
    html += QStringLiteral("</tr></table></td></tr></table></body></html>");
    // Set after the report is built, so the next PEBB header from this object starts on a new
    // page.
    pebbReportDone = true;
    return html;
}
