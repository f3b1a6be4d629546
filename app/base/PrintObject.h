#pragma once

// The HTML report builder shared by every printed report (its cell helpers,
// the customer header, the oscilloscope and PEBB reports) and the one way a
// finished report reaches a PDF file or a printer.

#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>

class CustomerData;
class QAbstractItemModel;
class QTableWidget;
class QWidget;

class PrintObject
{
public:
    PrintObject();
    ~PrintObject();

    // Shown by the comparison when two parameter sets do not differ.
    QString fileidtext;
    // Set once a report of that kind is finished; a later one of the same
    // kind starts on a new page.
    bool pebbReportDone = false;
    bool oscReportDone = false;

    // Opens a table row with its first cell: align 1 left, 2 centred, any
    // other value right. text is inserted as given (escape it first).
    static QString RowCellHtml(int align, const QString &text);
    // True when changed is set or colour is not exactly "#000000".
    static bool IsNotBlack(const QString &colour, bool changed);

    // Text from a user, a file, a drive or a server, made safe for HTML.
    static QString escaped(const QString &text);
    // colour when it is "#rrggbb", else "#000000": safe inside an attribute.
    static QString htmlColour(const QString &colour);

    // Customer values as every header prints them, escaped; all empty for a
    // null customer. Date and time come from the clock.
    struct HeaderValues {
        QString company, project, application, address, commissionedBy, serialNo, date, time;
    };
    static HeaderValues headerValues(const CustomerData *customer);

    // The two-row customer header (open: the report's body closes it). The
    // oscilloscope and PEBB forms start with the page-break marker when a
    // report of their kind was finished before.
    enum class Header { Comparison, Oscilloscope, Pebb };
    QString customerHeader(Header kind, const CustomerData *customer) const;

    // Graph report: the plot image at imagePath above the table of rows
    // (";"-separated: mode, unit, number, name, value, unit of value, min,
    // max, colour, drive version; the rows of one unit stand together).
    // "ANALOG GRAPH" when the image file is named "analog.bmp".
    QString OscilloscopeReportHtml(const CustomerData *customer, const QString &imagePath, const QStringList &rows);
    // PEBB report of the unit in top-level row unitRow of unitModel; with
    // withPebbTables, also the values of the first fifteen PEBB value models
    // (rows parallel to pebbNames).
    QString PebbReportHtml(const CustomerData *customer, const QAbstractItemModel *unitModel, int unitRow,
                           bool withPebbTables, const QAbstractItemModel *pebbNames,
                           const QList<const QAbstractItemModel *> &pebbTables);

    // Comparison report: modeInfo holds the mode, unit and drive version of
    // each side (mode 1, mode 2, unit 1, unit 2, version 1, version 2); one
    // row per row of the ten-column result table, or the single identical
    // row (one cell spanning the table) as fileidtext.
    QString ComparisonReportHtml(const CustomerData *customer, const QStringList &modeInfo,
                                 const QTableWidget *table) const;

    // --- output ---
    struct PageSetup {
        QPrinter::PrinterMode resolution = QPrinter::HighResolution;
        bool a4 = true;   // false: the device's default paper
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };
    enum class Outcome { Done, Cancelled, Failed };

    // Renders html into fileName, used as given. The file is replaced only
    // when the whole document was written; otherwise one warning names the
    // file and the old file stays as it was.
    static Outcome SaveHtmlPdf(const QString &html, const QString &fileName, const PageSetup &setup,
                               QWidget *parent = nullptr);
    // Renders html on the printer chosen in the print dialog; a cancelled
    // dialog prints nothing and says nothing.
    static Outcome PrintHtml(const QString &html, const PageSetup &setup, QWidget *parent = nullptr);
};
