// The oscilloscope page's print: the print table rows of the shown graphs,
// their order, the Print button and the print of graphs or the operational
// report to a PDF file or a printer.

#include "OscilloscopeWidget.h"

#include "Loadparameters.h"
#include "OscPrintGui.h"
#include "OscUnitDev.h"
#include "PlotAdapter.h"
#include "PrintObject.h"
#include "VXButton.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Display text of a cell; empty when the cell does not exist.
QString cellText(const QAbstractItemModel *model, int row, int column, const QModelIndex &parent = QModelIndex())
{
    // A null model or an index that does not exist (bad row, column or parent) both give an empty
    // string, so callers read cells without checking bounds first.
    if (!model)
        return QString();
    const QModelIndex index = model->index(row, column, parent);
    return index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
}

// The ten fields of a row; a ";" inside a field would shift every later one.
QString joinRow(QStringList fields)
{
    // For example a name "A;B" is written as "A,B", so every row built here still splits into
    // exactly ten fields: mode, unit, signal number, five signal cells, colour and version.
    for (QString &f : fields)
        f.replace(QLatin1Char(';'), QLatin1Char(','));
    return fields.join(QLatin1Char(';'));
}

// Name, value, unit, minimum and maximum of signal row s of the legend's
// top-level row u (columns 2 to 6).
QStringList legendSignal(const QAbstractItemModel *legend, int u, int s)
{
    // Signal rows are children of the unit's top-level row, so column 0 of row u serves as the
    // parent; a signal s that does not exist yields five empty cells.
    const QModelIndex unit = legend->index(u, 0);
    QStringList cells;
    for (int c = 2; c <= 6; ++c)
        cells << cellText(legend, s, c, unit);
    return cells;
}

// Name from the parameter-name model, value to maximum from the PEBB's tree.
QStringList pebbSignal(const OscilloscopeWidget::PebbPrintSource &source, int p, int s)
{
    // The name comes from column 0 of row s of the shared name model, the other four cells from
    // columns 1 to 4 of row s of PEBB p's tree.
    const QAbstractItemModel *tree = source.trees.at(p);
    QStringList cells{cellText(source.names, s, 0)};
    for (int c = 1; c <= 4; ++c)
        cells << cellText(tree, s, c);
    return cells;
}

int laneCount(const QString &key)
{
    // Lanes a digital key takes on the digital plot, read from its last ':'-separated field: a key
    // ending in ":8" takes 8, while a non-number or a negative value counts as 0.
    return qMax(0, key.section(QLatin1Char(':'), -1).toInt());
}

} // namespace

// A tree whose model was deleted becomes a null entry rather than being dropped, so position p in
// the result still matches PEBB p.
QList<const QAbstractItemModel *> OscilloscopeWidget::PebbPrintSource::treeModels() const
{
    QList<const QAbstractItemModel *> models;
    for (const QPointer<QAbstractItemModel> &t : trees)
        models << t.data();
    return models;
}

// Orders print rows by their first two fields as case-sensitive text, then by the third as a
// number; a missing field compares as empty or 0. For example "X;U;10" and "X;U;9" tie on the
// first two fields, and 9 < 10 puts the second first, where text order would put "10" before "9".
bool lessThanFieldTriple(const QString &a, const QString &b)
{
    const QVector<QStringRef> fa = a.splitRef(QLatin1Char(';'));
    const QVector<QStringRef> fb = b.splitRef(QLatin1Char(';'));
    const auto field = [](const QVector<QStringRef> &f, int i) { return i < f.size() ? f.at(i) : QStringRef(); };
    for (int i = 0; i < 2; ++i) {
        const int order = QStringRef::compare(field(fa, i), field(fb, i), Qt::CaseSensitive);
        if (order != 0)
            return order < 0;
    }
    return field(fa, 2).toInt(nullptr, 10) < field(fb, 2).toInt(nullptr, 10);
}

// ------------------------------------------------------------ print table

QStringList OscilloscopeWidget::vxOscBuildPrintTable(int graphType)
{
    QStringList analogRows, digitalRows;
    // rows is whichever of the two lists this graph type fills; only that list is returned.
    QStringList &rows = graphType == 1 ? analogRows : digitalRows;
    if (graphType != 1 && graphType != 2)
        return QStringList();

    // Colour of graph index of plot, or empty when the plot has no such graph.
    const auto colourOf = [](QCustomPlot *plot, int index) {
        const QCPGraph *graph = VxPlot::graphAt(plot, index);
        return graph ? graph->pen().color().name() : QString();
    };
    // why holds the reason of the latest rejected row; each loop resets it to "no graph" before
    // building, and a builder overwrites it when its own check fails.
    QString why;
    const auto skip = [&why](const QString &key) { qDebug() << "print table: no row for" << key << "-" << why; };

    // A loaded recording's unit signal u:s.
    const auto fileRow = [&](int u, int s, const QString &colour) {
        // Only the unit index is checked; a signal s beyond the unit's children still gives a row,
        // with empty signal cells.
        if (u < 0 || u >= mpFileLegendModel->rowCount()) {
            why = QStringLiteral("no such unit on file");
            return QString();
        }
        const QStringList cells = legendSignal(mpFileLegendModel, u, s);
        qDebug() << cells;
        return joinRow(QStringList{tr("Unit On File"), cellText(mpFileLegendModel, u, 2), QString::number(s)} + cells
                       + QStringList{colour, fileUnitVersion(u)});
    };
    // A PEBB signal p:s of the live or the file view.
    const auto pebbRow = [&](const PebbPrintSource &source, bool onFile, int p, int s, const QString &colour) {
        // A p out of range or a tree whose model is gone gives no row. The file view writes a
        // fixed mode and prefixes the unit text with "PEBBUNIT"; the version field stays empty for
        // PEBB rows.
        if (p < 0 || p >= source.trees.size() || !source.trees.at(p)) {
            why = QStringLiteral("no such PEBB");
            return QString();
        }
        const QString mode = onFile ? tr("PEBB For Unit On File") : QStringLiteral("PEBB For ") + source.modeText;
        const QString unit = onFile ? QStringLiteral("PEBBUNIT") + source.unitText : source.unitText;
        return joinRow(QStringList{mode, unit, QString::number(s)} + pebbSignal(source, p, s)
                       + QStringList{colour, QString()});
    };
    // A connected unit's signal iface:u:s.
    const auto liveRow = [&](const QString &iface, int u, int s, const QString &colour) {
        const OscUnitDev *device = vxOscDeviceAt(iface, u);
        if (!device) {
            why = QStringLiteral("no such unit");
            return QString();
        }
        // Any interface text other than RS232 or RS485 reads from the TCP/IP legend.
        QStandardItemModel *legend = iface == QLatin1String("RS232")   ? mpRs232LegendModel
                                     : iface == QLatin1String("RS485") ? mpRs485LegendModel
                                                                       : mpTcpIpLegendModel;
        // Entry 11 of the unit info is the version; a shorter list gives an empty string.
        const QString version = device->unitInfo.value(11);
        const QString unit = cellText(legend, u, 2);
        const QStringList cells = legendSignal(legend, u, s);
        qDebug() << "NEW CHANGES" << unit << cells << version;
        return joinRow(QStringList{iface, unit, QString::number(s)} + cells + QStringList{colour, version});
    };
    const auto append = [&](const QString &key, const QString &row) {
        // An empty row means the key was rejected; it is logged with the current why and left out
        // of the table.
        if (row.isEmpty())
            skip(key);
        else
            rows << row;
    };

    // The loaded recording's rows first.
    if (fileLoaded && graphType == 1) {
        // On the analog plot the recording's graphs come after all live graphs, so with 3 live
        // graphs file graph 0 is plot graph 3.
        const int base = analogGraphList.size();
        for (int i = 0; i < fileAnalogGraphList.size(); ++i) {
            const QString &key = fileAnalogGraphList.at(i);
            const QStringList f = key.split(QLatin1Char(':'));
            const QString colour = colourOf(mpAnalogPlot, base + i);
            why = QStringLiteral("no graph");
            if (colour.isEmpty())
                append(key, QString());
            else if (f.value(0) == QLatin1String("PEBB"))
                append(key, pebbRow(filePebbPrint, true, f.value(1).toInt(), f.value(2).toInt(), colour));
            else
                append(key, fileRow(f.value(0).toInt(), f.value(1).toInt(), colour));
        }
    }
    if (fileLoaded && graphType == 2) {
        // Digital graphs occupy lanes, so the recording's first graph starts after the lanes of
        // every live key: live keys ending in ":8" and ":4" put it at lane 12.
        int lane = 0;
        for (const QString &key : digitalGraphList)
            lane += laneCount(key);
        for (const QString &key : fileDigitalGraphList) {
            const QStringList f = key.split(QLatin1Char(':'));
            const QString colour = colourOf(mpDigitalPlot, lane);
            why = QStringLiteral("no graph");
            append(key, colour.isEmpty() ? QString() : fileRow(f.value(0).toInt(), f.value(1).toInt(), colour));
            lane += laneCount(key);
        }
    }

    // Then the connected units' rows.
    if (graphType == 1) {
        for (int i = 0; i < analogGraphList.size(); ++i) {
            const QString &key = analogGraphList.at(i);
            const QStringList f = key.split(QLatin1Char(':'));
            const QString colour = colourOf(mpAnalogPlot, i);
            why = QStringLiteral("no graph");
            if (colour.isEmpty())
                append(key, QString());
            else if (f.value(0) == QLatin1String("PEBB"))
                append(key, pebbRow(livePebbPrint, false, f.value(1).toInt(), f.value(2).toInt(), colour));
            else
                append(key, liveRow(f.value(0), f.value(1).toInt(), f.value(2).toInt(), colour));
        }
    } else {
        // Each live digital key starts at the sum of the lanes of the keys before it; a key taking
        // 0 lanes leaves the next key on the same lane.
        int lane = 0;
        for (const QString &key : digitalGraphList) {
            const QStringList f = key.split(QLatin1Char(':'));
            const QString colour = colourOf(mpDigitalPlot, lane);
            why = QStringLiteral("no graph");
            append(key, colour.isEmpty() ? QString() : liveRow(f.value(0), f.value(1).toInt(), f.value(2).toInt(), colour));
            lane += laneCount(key);
        }
    }

    // Equal keys keep the order they were built in.
    qDebug() << "SORTTEST1" << analogRows;
    // The sort, not the build order, decides the final order: rows go by mode text, unit and
    // signal number, and the file-first build order survives only among rows whose three fields
    // match.
    std::stable_sort(analogRows.begin(), analogRows.end(), lessThanFieldTriple);
    std::stable_sort(digitalRows.begin(), digitalRows.end(), lessThanFieldTriple);
    qDebug() << "SORTTEST2" << analogRows;
    return rows;
}

// ------------------------------------------------------------------ print

void OscilloscopeWidget::vxUISlotPrtBtnClicked()
{
    // exec() runs the print options dialog modally, so this slot returns only after the dialog
    // closes.
    mpPrintBtn->setIcon(QIcon(QStringLiteral(":/print_default.png")));
    printOptionsDialog->exec();
}

QString OscilloscopeWidget::operationalReportHtml(PrintObject &report)
{
    QString html;
    // With the PEBB view checkbox absent or unchecked no section, file or live, gets PEBB tables.
    const bool withPebb = mpPebbViewCheckBox && mpPebbViewCheckBox->isChecked();
    // The recording's PEBB tables go with its first unit.
    if (fileLoaded) {
        // Each top-level legend row of the recording gives one report section, in legend order.
        for (int r = 0; r < mpFileLegendModel->rowCount(); ++r) {
            qDebug() << "1rs232";
            html += report.PebbReportHtml(mpCustomerData, mpFileLegendModel, r, r == 0 && withPebb,
                                          filePebbPrint.names, filePebbPrint.treeModels());
        }
    }
    struct Interface
    {
        const QList<OscUnitDev *> &devices;
        QStandardItemModel *legend;
        const char *name;
    };
    // pebbInterface is compared against this array order: 0 is RS232, 1 RS485, 2 TCP/IP; sections
    // follow that order, then each list's device order.
    const Interface interfaces[3] = {{rs232OscUnitDevList, mpRs232LegendModel, "rs232"},
                                     {rs485OscUnitDevList, mpRs485LegendModel, "rs485"},
                                     {tcpIpOscUnitDevList, mpTcpIpLegendModel, "tcp/ip"}};
    bool livePebb = withPebb;
    for (int iface = 0; iface < 3; ++iface) {
        const Interface &in = interfaces[iface];
        for (int i = 0; i < in.devices.size(); ++i) {
            qDebug() << (QByteArray("1") + in.name).constData();
            if (livePebb && pebbInterface == iface && pebbUnitIndex == i) {
                html += report.PebbReportHtml(mpCustomerData, in.legend, i, true, livePebbPrint.names,
                                              livePebbPrint.treeModels());
                // Cleared after the first match, so at most one live unit gets PEBB tables.
                livePebb = false;
            } else {
                html += report.PebbReportHtml(mpCustomerData, in.legend, i, false, nullptr, {});
            }
            qDebug() << in.name;
        }
    }
    return html;
}

void OscilloscopeWidget::vxUIOscilloscopePrint(int target, int content)
{
    // Content values outside the range from ContentAnalog to ContentOperational print nothing.
    if (content < OscPrintGui::ContentAnalog || content > OscPrintGui::ContentOperational) {
        qDebug() << "vxUIOscilloscopePrint: nothing to print for content" << content;
        return;
    }

    // The plot images of this print live in a folder of its own, removed
    // when the print is done.
    QTemporaryDir imageDir(QDir(VxDataPaths::baseDir()).filePath(QStringLiteral("print-XXXXXX")));
    const auto saveImage = [&](QCustomPlot *plot, const QString &name) {
        // If the folder could not be created, the path only names the file in the warning; no save
        // is tried and the print stops.
        const QString path = imageDir.isValid() ? imageDir.filePath(name) : QDir(VxDataPaths::baseDir()).filePath(name);
        // Each image is 700 by 400 at scale 1.0; a file that is written but empty also counts as a
        // failure.
        if (imageDir.isValid() && plot && plot->saveBmp(path, 700, 400, 1.0) && QFileInfo(path).size() > 0)
            return path;
        qWarning() << "vxUIOscilloscopePrint: cannot save" << path << imageDir.errorString();
        VxPrompt::instance().message(this, QMessageBox::Warning, tr("Warning"),
                                     tr("The plot image \"%1\" could not be saved; nothing is printed.")
                                         .arg(QDir::toNativeSeparators(path)));
        return QString();
    };
    QString analogImage, digitalImage;
    // Images are saved before the PDF name is asked for, so a failed save stops the print without
    // a file dialog; a failed analog save also skips the digital one.
    if (content == OscPrintGui::ContentAnalog || content == OscPrintGui::ContentBoth) {
        analogImage = saveImage(mpAnalogPlot, QStringLiteral("analog.bmp"));
        if (analogImage.isEmpty())
            return;
    }
    if (content == OscPrintGui::ContentDigital || content == OscPrintGui::ContentBoth) {
        digitalImage = saveImage(mpDigitalPlot, QStringLiteral("digital.bmp"));
        if (digitalImage.isEmpty())
            return;
    }

    QString fileName;
    if (target == OscPrintGui::TargetPdf) {
        // Cancelling gives an empty name and ends the print; the temporary folder is then removed
        // with its images.
        fileName = VxPrompt::instance().saveFileName(this, tr("Save pdf file"), QString(), QObject::tr("(*.pdf)"));
        if (fileName.isEmpty())
            return;
    }

    PrintObject report;
    QString html;
    // Each saved image brings its own report section with the matching print table, analog before
    // digital.
    if (!analogImage.isEmpty())
        html += report.OscilloscopeReportHtml(mpCustomerData, analogImage, vxOscBuildPrintTable(1));
    if (!digitalImage.isEmpty())
        html += report.OscilloscopeReportHtml(mpCustomerData, digitalImage, vxOscBuildPrintTable(2));
    // No image is saved for the operational report, so html is still empty here and is replaced by
    // the per-unit sections.
    if (content == OscPrintGui::ContentOperational)
        html = operationalReportHtml(report);

    // PDF output keeps the default page setup; only a printed operational report switches to
    // landscape.
    PrintObject::PageSetup setup;
    if (target == OscPrintGui::TargetPdf) {
        PrintObject::SaveHtmlPdf(html, fileName, setup, this);
    } else {
        if (content == OscPrintGui::ContentOperational)
            setup.orientation = QPageLayout::Landscape;
        PrintObject::PrintHtml(html, setup, this);
    }
}

QString OscilloscopeWidget::fileUnitVersion(int u) const
{
    // Without a parameter loader the version field of recording rows stays empty.
    return mpLoadparameters ? mpLoadparameters->UnitVersion(u) : QString();
}
