// Cell helpers, the customer header and the PDF and printer output shared by
// every report.

#include "PrintObject.h"

#include "CustomerData.h"
#include "VxClock.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

namespace {

// Restores the cursor on every way out.
struct WaitCursor {
    // Constructing an object pushes the wait cursor and destroying it pops it, so each object
    // balances exactly one override; copying is deleted so no second destructor can pop it again.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Only the oscilloscope and PEBB heads contain this rule, so an empty h2 in their body starts a
// new page; the comparison head has no such rule.
const char kPageBreakStyle[] = "h2 {page-break-before: always;}";
// Begins with the rule body, so the caller puts the table class selector in front; it also closes
// style and head and opens body, so what follows is body content.
const char kTableStyle[] = "  {border-collapse: collapse;border-width: 1px;border-style: solid;border-color: black;"
                           "margin-top: 0px;margin-bottom: 0px;color: black;}</style></head><body>";

struct HeaderPieces {
    QString head, start, project, address, commission;
};

// Comparison and Oscilloscope return from inside the switch; Pebb breaks out to the final return.
// The forms differ in the class name ("all" or "All"), the style tag, the cell heights and whether
// the page-break rule is present.
HeaderPieces headerPieces(PrintObject::Header kind)
{
    // Closes the first header row, adds the logo cell spanning both rows and opens the first cell
    // of the second row with its tag left open, so each form appends its own attributes and the
    // closing ">".
    const QString logoAddress = QStringLiteral(
        "</td><td align=right width=60 rowspan=2><img src= :/Vx_logo_60.png width=60 height=60/></td></tr>"
        "<tr><td width=155 ");
    switch (kind) {
    case PrintObject::Header::Comparison:
        return {QStringLiteral("<html><head><style type=text/css>table.all") + QLatin1String(kTableStyle),
                QStringLiteral("<table width=643  align=center cellpadding=10  cellspacing=0 class=all  ><tr>"
                               "<td height=120><table border=0 width=635 cellpadding=5><tr><td width=155>"
                               "<b>Company Name: </b>"),
                QStringLiteral("</td><td width=155 height=39><b>Project: </b>"),
                logoAddress + QStringLiteral("><b>Address: </b>"),
                QStringLiteral(" </td><td width=155 ><b>Commission By: </b>")};
    case PrintObject::Header::Oscilloscope:
        return {QStringLiteral("<html><head><style type=text/css>") + QLatin1String(kPageBreakStyle)
                    + QStringLiteral("table.all") + QLatin1String(kTableStyle),
                QStringLiteral("<table width=643  class=all cellspacing=0 align=center cellpadding=10><tr>"
                               "<td height=120 ><table border=0 width=635 cellpadding=5><tr><td width=155>"
                               "<b>Company Name: </b>"),
                QStringLiteral("</td><td width=155 height=39><b>Project: </b>"),
                logoAddress + QStringLiteral("height=40><b>Address: </b>"),
                QStringLiteral(" </td><td width=155 height=39><b>Commission By: </b>")};
    case PrintObject::Header::Pebb:
        break;
    }
    return {QStringLiteral("<html><head><style>") + QLatin1String(kPageBreakStyle) + QStringLiteral("table.All")
                + QLatin1String(kTableStyle),
            QStringLiteral("<table width=643  class=All align=center cellpadding=10 cellspacing=0><tr>"
                           "<td height=120><table border=0 width=635 cellpadding=5><tr><td width=155>"
                           "<b>Company Name: </b>"),
            QStringLiteral("</td><td width=155 ><b>Project: </b>"),
            logoAddress + QStringLiteral("><b>Address: </b>"),
            QStringLiteral(" </td><td width=155 ><b>Commission By: </b>")};
}

// These free functions have no tr(), so they look messages up under the "PrintObject" context.
QString translate(const char *text)
{
    return QCoreApplication::translate("PrintObject", text);
}

void configure(QPagedPaintDevice &device, const PrintObject::PageSetup &setup)
{
    // With a4 false the page size is left as the device already has it.
    if (setup.a4)
        device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(setup.orientation);
    // All four margins are zero, so the content reaches the paper edge; PrintHtml pairs this with
    // full-page mode.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

PrintObject::PrintObject()
    : fileidtext(QStringLiteral("Files are Identical"))
{
}

PrintObject::~PrintObject() = default;

// For example, align 2 with "x" gives "<tr><td align=center>x</td>", and the row stays open for
// further cells.
QString PrintObject::RowCellHtml(int align, const QString &text)
{
    switch (align) {
    case 1:
        return QStringLiteral("<tr><td>") + text + QStringLiteral("</td>");
    case 2:
        return QStringLiteral("<tr><td align=center>") + text + QStringLiteral("</td>");
    default:
        return QStringLiteral("<tr><td align=right>") + text + QStringLiteral("</td>");
    }
}

// The comparison is exact text, so "#000" or "black" count as not black and return true even when
// changed is false.
bool PrintObject::IsNotBlack(const QString &colour, bool changed)
{
    return changed || colour != QLatin1String("#000000");
}

QString PrintObject::escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString PrintObject::htmlColour(const QString &colour)
{
    // Compiled once; only "#" followed by exactly six hex digits matches, so "#1a2B3c" passes
    // while "red" or "#fff" become "#000000".
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return rgb.match(colour).hasMatch() ? colour : QStringLiteral("#000000");
}

PrintObject::HeaderValues PrintObject::headerValues(const CustomerData *customer)
{
    HeaderValues v;
    const QDateTime now = VxClock::now();
    // A fixed English locale keeps the day/month/year and hours:minutes:seconds layout independent
    // of the system locale.
    const QLocale locale(QStringLiteral("en_EN"));
    v.date = locale.toString(now.date(), QStringLiteral("dd/MM/yyyy"));
    v.time = locale.toString(now.time(), QStringLiteral("hh:mm:ss"));
    QString location, city, country;
    // Without a customer the five escaped fields and the three address parts stay empty.
    if (customer) {
        v.company = escaped(customer->getCompanyName());
        v.project = escaped(customer->getProjectName());
        v.application = escaped(customer->getApplication());
        v.commissionedBy = escaped(customer->getCommissionedBy());
        v.serialNo = escaped(customer->getSerialNo());
        location = customer->getLocation();
        city = customer->getCity();
        country = customer->getCountry();
    }
    // The three parts are joined before escaping, so a null customer gives the address ", , ".
    v.address = escaped(location + QStringLiteral(", ") + city + QStringLiteral(", ") + country);
    return v;
}

QString PrintObject::customerHeader(Header kind, const CustomerData *customer) const
{
    const HeaderValues v = headerValues(customer);
    const HeaderPieces p = headerPieces(kind);
    // The Comparison form never gets the break; for the other two, the flag is set once this
    // object has built a report of that kind.
    const bool pageBreak = (kind == Header::Oscilloscope && oscReportDone) || (kind == Header::Pebb && pebbReportDone);
    QString html = p.head;
    // The empty h2 triggers the page-break-before rule that only these two heads carry.
    if (pageBreak)
        html += QStringLiteral("<h2></h2>");
    html += p.start + v.company;
    html += p.project + v.project;
    html += QStringLiteral("</td><td width=155><b>Application: </b>") + v.application;
    html += QStringLiteral("</td><td width=80><b>Date: </b>") + v.date;
    html += p.address + v.address;
    html += p.commission + v.commissionedBy;
    html += QStringLiteral("</td><td width=155><b>Serial number: </b>") + v.serialNo;
    html += QStringLiteral("</td><td width=80><b>Time: </b>") + v.time;
    // The result ends inside the Time cell, and the report body supplies the closing tags of the
    // header tables.
    return html;
}

// QSaveFile writes into a temporary file, and fileName is replaced only when commit succeeds.
PrintObject::Outcome PrintObject::SaveHtmlPdf(const QString &html, const QString &fileName, const PageSetup &setup,
                                              QWidget *parent)
{
    QString error;
    {
        // The braces end the cursor's life before the warning below, so the prompt appears with
        // the normal cursor; the early return on success releases it as well.
        WaitCursor cursor;
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly)) {
            QTextDocument document;
            document.setHtml(html);
            {
                QPdfWriter writer(&file);
                // HighResolution renders at 1200 dpi; any other mode renders at 96.
                writer.setResolution(setup.resolution == QPrinter::HighResolution ? 1200 : 96);
                configure(writer, setup);
                document.print(&writer);
            }   // the writer finishes the file here
            // The file is checked only after the writer has been destroyed and has finished the
            // PDF; a position of zero means nothing was written, and that counts as a failure.
            if (file.error() == QFileDevice::NoError && file.pos() > 0) {
                // commit moves the temporary file over fileName; if it fails, its error text is
                // the one reported.
                if (file.commit())
                    return Outcome::Done;
                error = file.errorString();
            } else {
                error = file.error() != QFileDevice::NoError ? file.errorString()
                                                              : translate("Nothing could be drawn into the file.");
                // Discarding the temporary file leaves fileName with its previous contents.
                file.cancelWriting();
            }
        } else {
            error = file.errorString();
        }
    }
    // Each failure path reaches this point exactly once, logs the reason and shows one warning
    // with the native-separator path and the error text.
    qWarning() << "SaveHtmlPdf: cannot write" << fileName << error;
    VxPrompt::instance().message(parent, QMessageBox::Warning, translate("Warning"),
                                 translate("The PDF file \"%1\" could not be written.\n%2")
                                     .arg(QDir::toNativeSeparators(fileName), error));
    return Outcome::Failed;
}

PrintObject::Outcome PrintObject::PrintHtml(const QString &html, const PageSetup &setup, QWidget *parent)
{
    QTextDocument document;
    document.setHtml(html);
    // Full-page mode together with the zero margins from configure puts the document origin at the
    // paper corner instead of the printable area.
    QPrinter printer(setup.resolution);
    printer.setFullPage(true);
    printer.setOutputFormat(QPrinter::NativeFormat);
    configure(printer, setup);
    // A false return means the dialog was cancelled, and nothing is printed or shown.
    if (!VxPrompt::instance().printDialog(&printer, parent))
        return Outcome::Cancelled;
    // The wait cursor is set only after the dialog closes, so the dialog is used with the normal
    // pointer.
    WaitCursor cursor;
    document.print(&printer);
    return Outcome::Done;
}
