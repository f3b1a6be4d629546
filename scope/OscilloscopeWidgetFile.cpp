// A loaded recording on the oscilloscope page: the Load and details buttons,
// the file legend and its Y-Axis list, selecting, colouring and re-labelling
// the file's signals, their curves, lanes and read-outs, and clearing it all.
#include "OscilloscopeWidget.h"
#include "OscilloscopeForm.h"

#include "EditFavorites.h"
#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "OscUnitTreeFrame.h"
#include "PebbView.h"
#include "PlotAdapter.h"
#include "SaveData.h"
#include "SpinBoxDelegate.h"
#include "VXButton.h"
#include "VxPrompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>

#include "qcustomplot.h"

namespace {

// Widths of the seven file legend columns, set after each legend build.
const int kFileColumnWidths[7] = {5, 25, 80, 40, 30, 30, 30};

// %1 receives a colour name.
const char kSwatchStyle[] =
    "background-color:%1;border-style: outset; border-width: 2px; border-color:transparent;border-radius:5px";

// The wait cursor of a load, restored once on every way out.
struct WaitCursor
{
    // The override cursor is popped by the destructor on every return path. Copying is deleted so
    // that only one restore follows the set.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Uses the C locale, so the decimal point must be a dot. For example, "12.5" gives 12.5, while
// "12,5" fails and gives 0.
double cLocaleNumber(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
}

QString swatchStyle(const QColor &colour)
{
    // An invalid colour gives a transparent swatch, which is how an unselected signal is shown.
    return QString::fromLatin1(kSwatchStyle).arg(colour.isValid() ? colour.name() : QStringLiteral("transparent"));
}

// The live Y-Axis unit's analog signals in the Y-Axis list again, as its tree
// lists them.
void restoreLiveYAxisList(OscilloscopeWidget *page)
{
    // The live tree of the last interface supplies the list for the Y-axis unit. Signals with a
    // fixed range are skipped. The combo is filled with its signals blocked, and the handler is
    // called once afterwards.
    const OscilloscopeWidget::TreeSide y = page->treeSide(OscilloscopeWidget::interfaceIndex(page->lastTreeInterface));
    QComboBox *combo = page->ui->speedComboBox;
    {
        const QSignalBlocker block(combo);
        combo->clear();
        page->yAxisSignalList.clear();
        page->yAxisSignalPos = -1;
        // An interface outside 0..2 or a unit row outside the device list leaves the list empty.
        if (y.iface >= 0 && y.iface <= 2 && page->yAxisUnitRow >= 0 && page->yAxisUnitRow < y.devices->size()) {
            const OscUnitDev *device = y.devices->at(page->yAxisUnitRow);
            const QModelIndex unit = y.model->index(page->yAxisUnitRow, 0);
            for (int i = 0; device && i < y.model->rowCount(unit); ++i) {
                if (device->hasFixedRange(i))
                    continue;
                page->yAxisSignalList.append(QString::number(i));
                combo->addItem(y.model->index(i, 2, unit).data().toString());
            }
        }
    }
    // The handler runs only when some signal is listed.
    if (combo->count() > 0)
        page->vxUISlotSpeedComboChanged(combo->currentIndex());
}

} // namespace

// ------------------------------------------------------------------ wiring

void OscilloscopeWidget::connectLoader(Loadparameters *loader)
{
    using W = OscilloscopeWidget;
    // The connection is direct, so the legend is built inside the reader's call. This is why
    // fileLoaded is set before the read.
    connect(loader, &Loadparameters::vxOscSigSendDataToOsciView, this, &W::vxUISlotConstructFileTree,
            Qt::DirectConnection);
    // The file PEBB view's trees are built inside the read, as the legend is.
    connect(
        loader, &Loadparameters::vxOscSigSendPEBBDataToOsciView, this,
        [this](const QList<QString> &labels, const QStringList &names, const QList<QList<QStringList>> &rows) {
            if (filePebbView)
                filePebbView->vxUISlotConstructPEBBTree(labels, names, rows);
        },
        Qt::DirectConnection);
    connect(loader, &Loadparameters::langTranslationDoneOnFile, this, &W::vxOscUpdateOsciTreeviewOnFile);
    connect(this, &W::langTranslation, loader, &Loadparameters::onLangTranslation);
    // UniqueConnection keeps a repeated call from connecting a button twice.
    if (mpLoadBtn)
        connect(mpLoadBtn, &QPushButton::clicked, this, &W::vxUISlotLoadBtnClicked, Qt::UniqueConnection);
    if (mpFileDetailsBtn)
        connect(mpFileDetailsBtn, &QPushButton::clicked, this, &W::vxUISlotFiledetailsUpdation, Qt::UniqueConnection);
    if (mpFileLegendView)
        connect(mpFileLegendView, &QTreeView::clicked, this, &W::vxUISlotFileViewClicked, Qt::UniqueConnection);
}

// ------------------------------------------------------------- load, clear

void OscilloscopeWidget::takeDownFile()
{
    // Graphs are removed before the lists that locate them are cleared.
    vxOscRemoveSurplusGraphs();
    fileAnalogGraphList.clear();
    fileAnalogRangeList.clear();
    fileDigitalGraphList.clear();
    fileLaneBits.clear();
    fileSelectedSignals.clear();
    if (mpLoadparameters)
        mpLoadparameters->vxOscClearData();
    if (mpFileLegendModel)
        mpFileLegendModel->removeRows(0, mpFileLegendModel->rowCount());
    vxOscClearFilePebbs();
    // The combo is cleared only when it could hold the file's signals.
    if (fileLoaded || !yAxisSignalList.isEmpty()) {
        // The Y-Axis list named the file's signals.
        const QSignalBlocker block(ui->speedComboBox);
        ui->speedComboBox->clear();
    }
    yAxisSignalList.clear();
    yAxisSignalPos = -1;
    fileClickedIndex = QModelIndex();
}

void OscilloscopeWidget::vxUISlotLoadBtnClicked()
{
    mpLoadBtn->setIcon(QIcon(QStringLiteral(":/load_default.png")));
    qDebug() << "load clicked";
    const bool pebbView = mpPebbViewCheckBox && mpPebbViewCheckBox->isChecked();
    const QString path = VxPrompt::instance().openFileName(
        this, pebbView ? tr("Open pebb or rec file") : tr("Open rec file"), QString(),
        pebbView ? QStringLiteral("REC (*.rec *);;PEBB (*.peb);; ") : QStringLiteral("(*.rec)"));
    if (path.isEmpty()) {
        qDebug() << "FILE NOT SELECTED";
        return;
    }

    // Held until return, so both the failure and success paths restore the cursor.
    const WaitCursor wait;
    Loadparameters *loader = loadparameters();
    loader->isPebbFile = false;
    if (mpPebbView && mpPebbView->isEnabled())
        mpPebbView->close();
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A PEBB file needs the PEBB view checked and the exact extension "peb". For example, "a.PEB"
    // is read as a rec file.
    if (pebbView && dot >= 0 && path.mid(dot + 1) == QLatin1String("peb"))
        loader->isPebbFile = true;

    // Kept so that a failed read restores the Save button.
    const bool saveWasEnabled = mpSaveBtn->isEnabled();
    liveGraphsShown = false;
    vxOscSetGraphsVisible(false);
    if (mpOverviewStartLine)
        mpOverviewStartLine->setVisible(false);
    if (mpOverviewEndLine)
        mpOverviewEndLine->setVisible(false);
    mpFileNameEdit->setText(path);
    saveDataDialog->vxUIPrepareDetailsMode(
        true, [this](const QString &, const QString &comment) { return vxOscSaveLoadedComment(comment); });
    mpSaveBtn->setEnabled(false);
    // The previous file is removed before the new one is read.
    takeDownFile();
    if (mpOscUnitTreeFrame)
        mpOscUnitTreeFrame->ui->pushButton_osc_fileAll->setChecked(false);

    // The legend is built inside the read, on the file's queries.
    fileLoaded = true;
    // On failure, the live graphs, the Save button and the live Y-axis list come back.
    if (!loader->vxOscslotRetreiverecdata(path, saveDataDialog)) {
        // The reader has told why; the live view comes back as it was.
        takeDownFile();
        fileLoaded = false;
        loader->isPebbFile = false;
        mpFileNameEdit->clear();
        mpFileDetailsBtn->setEnabled(false);
        liveGraphsShown = true;
        vxOscSetGraphsVisible(true);
        mpSaveBtn->setEnabled(saveWasEnabled || recordAvailable);
        restoreLiveYAxisList(this);
        return;
    }

    // The zoom controls are enabled only after a successful read.
    for (VXButton *b : {mpZoomInBtn, mpZoomOutBtn}) {
        b->setEnabled(true);
        b->setStyleSheet(QStringLiteral("color:rgb(100, 100, 100)"));
    }
    mpZoomSlider->setEnabled(true);
    zoomSelected = false;
    mpFileDetailsBtn->setEnabled(true);
    if (loader->isPebbFile)
        vxOscShowFilePebbs();
    dragStartKey = dragEndKey = 0.0;
    // One zeroed entry per unit in the new legend.
    const int units = mpFileLegendModel->rowCount();
    unitStartIndexVec = QVector<int>(units, 0);
    unitEndIndexVec = QVector<int>(units, 0);
    // The dialog refills this list when it is next opened.
    if (mpEditFavorites)
        mpEditFavorites->unitCombo->clear();
}

// The live view is restored only if a file was actually shown.
void OscilloscopeWidget::vxOscClearFileView()
{
    const bool wasLoaded = fileLoaded;
    takeDownFile();
    mpFileNameEdit->clear();
    mpFileDetailsBtn->setEnabled(false);
    if (mpLoadparameters)
        mpLoadparameters->isPebbFile = false;
    fileLoaded = false;
    if (wasLoaded) {
        // Back to the live view.
        liveGraphsShown = true;
        vxOscSetGraphsVisible(true);
        mpSaveBtn->setEnabled(recordAvailable);
        restoreLiveYAxisList(this);
    }
}

// The dialog's comment callback saves only while a file is loaded.
void OscilloscopeWidget::vxUISlotFiledetailsUpdation()
{
    qDebug() << "RAISED CLIKC";
    saveDataDialog->vxUIPrepareDetailsMode(
        fileLoaded, [this](const QString &, const QString &comment) { return vxOscSaveLoadedComment(comment); });
    if (fileLoaded)
        loadparameters()->FillFileDetails();
    saveDataDialog->exec();
}

// With no file loaded, nothing is saved and false is returned.
bool OscilloscopeWidget::vxOscSaveLoadedComment(const QString &comment)
{
    if (!fileLoaded)
        return false;
    return loadparameters()->vxOscSaveComment(comment);
}

// ------------------------------------------------------------ the legend

void OscilloscopeWidget::vxUISlotConstructFileTree(QList<QString> unitnames, QList<QList<QStringList>> treelist)
{
    qDebug() << "unitnames" << unitnames;
    qDebug() << "treelist" << treelist.size() << "units";
    Loadparameters *loader = loadparameters();
    if (mpOscUnitTreeFrame) {
        mpOscUnitTreeFrame->ui->widget_osc_uofileExp->show();
        mpOscUnitTreeFrame->ui->pushButton_osc_uofile->setIcon(QIcon(QStringLiteral(":/Panel_UpArrow.png")));
    }
    mpFileLegendView->setVisible(true);

    // The list is refilled quietly; the Y-axis handler runs once at the end.
    QComboBox *combo = ui->speedComboBox;
    {
        // The combo stays silent until the block ends; the handler then runs once.
        const QSignalBlocker block(combo);
        yAxisComboIndex = combo->currentIndex();
        combo->clear();

        // The new model is set on the view before the old one is deleted. The old selection model
        // is deleted too, because setModel does not delete it.
        QStandardItemModel *old = mpFileLegendModel;
        QItemSelectionModel *oldSelection = mpFileLegendView->selectionModel();
        mpFileLegendModel = new QStandardItemModel(0, 7, this);
        setLegendHeaders(mpFileLegendModel, 1);
        mpFileLegendView->setModel(mpFileLegendModel);
        delete oldSelection;
        delete old;

        // One entry per unit name. Only units present in both lists get rows.
        fileSelectedSignals = QVector<QVector<int>>(unitnames.size());
        const int units = qMin(unitnames.size(), treelist.size());
        for (int u = 0; u < units; ++u) {
            auto *name = new QStandardItem(unitnames.at(u));
            name->setToolTip(unitnames.at(u));
            // Column 2 carries the unit name, and signal rows hang under the column 0 item.
            QList<QStandardItem *> unitRow{new QStandardItem, new QStandardItem, name};
            mpFileLegendModel->appendRow(unitRow);
            // The combo is cleared for each unit, so after the loop the Y-axis list and
            // fileClickedIndex belong to the last unit.
            fileClickedIndex = mpFileLegendModel->index(u, 2);
            combo->clear();
            yAxisSignalList.clear();
            const QList<QStringList> &signalEntries = treelist.at(u);
            for (int i = 0; i < signalEntries.size(); ++i) {
                const QStringList &e = signalEntries.at(i);
                fileSelectedSignals[u].append(0);
                QString value = e.value(1);
                if (!e.value(2).isEmpty())
                    value = vxOscFormatValueWithPrefix(e.value(2), value);
                // Columns: 0 mark, 1 swatch, 2 name, 3 value, 4 unit, 5 min, 6 max.
                QList<QStandardItem *> row{new QStandardItem(QString()), new QStandardItem,
                                           new QStandardItem(e.value(0)), new QStandardItem(value),
                                           new QStandardItem(e.value(2)), new QStandardItem(e.value(3)),
                                           new QStandardItem(e.value(4))};
                unitRow.first()->appendRow(row);
                // Only analog signals enter the Y-axis list. Position k of yAxisSignalList holds
                // the row number of combo entry k.
                if (!loader->IsDigitalSignal(u, i)) {
                    combo->addItem(e.value(0));
                    yAxisSignalList.append(QString::number(i));
                }
                setFileSwatch(u, i, QColor());
            }
        }
        qDebug() << "CONSTRUCT fileCurrIndex" << fileClickedIndex << "micurrentindex" << yAxisComboIndex;
        // The previous position is kept if it still exists, otherwise 0. For example, a previous
        // position of 4 with three entries becomes 0.
        if (yAxisComboIndex >= yAxisSignalList.size())
            combo->setCurrentIndex(0);
        if (yAxisComboIndex != -1) {
            if (yAxisComboIndex < combo->count()) {
                combo->setCurrentIndex(yAxisComboIndex);
            } else {
                combo->setCurrentIndex(0);
                yAxisComboIndex = 0;
            }
        }
    }
    if (mpFileMinMaxDelegate)
        mpFileLegendView->setItemDelegate(mpFileMinMaxDelegate);
    for (int c = 0; c < 7; ++c)
        mpFileLegendView->setColumnWidth(c, kFileColumnWidths[c]);
    // Runs once here, after the blocker has gone.
    if (combo->count() > 0)
        vxUISlotSpeedComboChanged(combo->currentIndex());
}

// A new label is made on each call. The view deletes the widget it replaces.
void OscilloscopeWidget::setFileSwatch(int u, int s, const QColor &colour)
{
    const QModelIndex cell = mpFileLegendModel->index(s, 1, mpFileLegendModel->index(u, 0));
    if (!cell.isValid())
        return;
    auto *label = new QLabel;
    label->setFixedSize(10, 10);
    label->setStyleSheet(swatchStyle(colour));
    mpFileLegendView->setIndexWidget(cell, label);
}

// -------------------------------------------------------------- clicks

void OscilloscopeWidget::vxUISlotFileViewClicked(const QModelIndex &index)
{
    // A click in the file legend clears any selection in the live legends.
    for (QTreeView *view : {mpRs232LegendView, mpRs485LegendView, mpTcpIpLegendView})
        if (view && view->selectionModel())
            view->selectionModel()->clearSelection();
    if (!index.isValid() || index.model() != mpFileLegendModel)
        return;
    const int s = index.row();
    // A unit row has no parent, and clicking its name toggles its expansion.
    const int u = index.parent().isValid() ? index.parent().row() : -1;
    if (u < 0) {
        if (index.column() == 2) {
            const QModelIndex unit = mpFileLegendModel->index(s, 0);
            mpFileLegendView->setExpanded(unit, !mpFileLegendView->isExpanded(unit));
        }
        return;
    }
    if (u >= fileSelectedSignals.size() || s >= fileSelectedSignals.at(u).size())
        return;
    // The name column toggles selection. The swatch column recolours, but only a selected signal.
    const bool selected = fileSelectedSignals.at(u).at(s) != 0;
    if (index.column() == 2) {
        if (selected)
            deselectFileSignal(u, s);
        else
            selectFileSignal(u, s);
    } else if (index.column() == 1 && selected) {
        changeFileSignalColour(u, s);
    }
}

// Lists unit u's analog signals. The view's current index moves to the unit if it was on another
// one. The combo shows s when s is analog, otherwise the previous position, otherwise 0.
// yAxisSignalPos is -1 for a digital s.
void OscilloscopeWidget::fillFileYAxisList(int u, int s)
{
    Loadparameters *loader = loadparameters();
    QComboBox *combo = ui->speedComboBox;
    const QSignalBlocker block(combo);
    yAxisComboIndex = combo->currentIndex();
    combo->clear();
    yAxisSignalList.clear();
    fileClickedIndex = mpFileLegendModel->index(u, 2);
    const QModelIndex unit = mpFileLegendModel->index(u, 0);
    for (int i = 0; i < mpFileLegendModel->rowCount(unit); ++i) {
        if (loader->IsDigitalSignal(u, i))
            continue;
        yAxisSignalList.append(QString::number(i));
        combo->addItem(mpFileLegendModel->index(i, 2, unit).data().toString());
    }
    const QModelIndex current = mpFileLegendView->currentIndex();
    const QModelIndex currentUnit = current.parent().isValid() ? current.parent() : current;
    if (currentUnit.row() != u)
        mpFileLegendView->setCurrentIndex(unit);

    yAxisSignalPos = yAxisSignalList.indexOf(QString::number(s));
    if (yAxisSignalPos >= 0) {
        combo->setCurrentIndex(yAxisSignalPos);
    } else if (yAxisComboIndex >= 0 && yAxisComboIndex < combo->count()) {
        combo->setCurrentIndex(yAxisComboIndex);
    } else {
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        yAxisComboIndex = 0;
    }
}

void OscilloscopeWidget::selectFileSignal(int u, int s)
{
    Loadparameters *loader = loadparameters();
    const QColor colour = vxOscSignalColour(s);
    QPen pen(colour);
    pen.setWidth(penWidth);
    // Filled first so that yAxisSignalPos is known when the tick colour is set below.
    fillFileYAxisList(u, s);

    const QModelIndex unit = mpFileLegendModel->index(u, 0);
    const QString minText = mpFileLegendModel->index(s, 5, unit).data().toString();
    const QString maxText = mpFileLegendModel->index(s, 6, unit).data().toString();
    // Graph names read "unit;signal".
    const QString name = mpFileLegendModel->index(u, 2).data().toString() + QLatin1Char(';')
                         + mpFileLegendModel->index(s, 2, unit).data().toString();
    const QString key = QString::number(u) + QLatin1Char(':') + QString::number(s);

    if (loader->IsDigitalSignal(u, s)) {
        // A digital signal without flag columns is left unselected, though the Y-axis list has
        // already been refilled.
        if (!loader->HasFlagColumns(u, s))
            return;
        const bool same = loader->IsFlag6SetChecked(u, s);
        QStringList names;
        const int n = loader->DigitalChannelNames(u, s, &names);
        // The entry is "u:s:n", with one step graph per lane. When the sixth flag is set, all
        // lanes share the signal's name; otherwise each lane gets "_" plus its channel name.
        fileDigitalGraphList.append(key + QLatin1Char(':') + QString::number(n));
        for (QCPAxis *axis : {mpDigitalPlot->xAxis, mpDigitalPlot->xAxis2}) {
            VxPlot::setAutoTickStep(axis, false);
            VxPlot::setTickStep(axis, 1.0);
        }
        for (int c = 0; c < n; ++c) {
            QCPGraph *g = mpDigitalPlot->addGraph(mpDigitalPlot->xAxis2, mpDigitalPlot->yAxis2);
            g->setLineStyle(QCPGraph::lsStepCenter);
            g->setName(same ? name : name + QLatin1Char('_') + names.at(c));
            g->setPen(pen);
        }
        vxOscDefineDataStructure(false);
        VxPlot::replot(mpDigitalPlot);
    } else {
        QVector<double> keys, elapsed, values;
        loader->CurveData(u, s, &keys, &elapsed, &values);
        if (keys.isEmpty() || elapsed.isEmpty() || values.isEmpty())
            return;
        // fileAnalogGraphList and fileAnalogRangeList share positions. Position i is graph
        // liveAnalogGraphCount + i on both the analog and overview plots.
        fileAnalogGraphList.append(key);
        fileAnalogRangeList.append(minText + QLatin1Char(':') + maxText);
        // Unreadable bounds become 0. If both are 0, the curve is drawn flat at 2.5.
        const QVector<double> scaled = VxOscScaling(cLocaleNumber(minText), cLocaleNumber(maxText), values);
        QCPGraph *graph = mpAnalogPlot->addGraph(mpAnalogPlot->xAxis2, mpAnalogPlot->yAxis2);
        graph->setName(name);
        graph->setPen(pen);
        QCPGraph *overview = mpOverviewPlot->addGraph(mpOverviewPlot->xAxis2, mpOverviewPlot->yAxis);
        overview->setPen(pen);
        overview->setData(elapsed, scaled, true);
        // Only points whose elapsed value falls within the current xAxis2 window are kept.
        if (zoomSelected) {
            // A window in force stays; the new curve is cut to it.
            QVector<double> k, v;
            for (int i = 0; i < elapsed.size(); ++i) {
                if (elapsed.at(i) >= analogX2Min && elapsed.at(i) <= analogX2Max) {
                    k.append(elapsed.at(i));
                    v.append(scaled.at(i));
                }
            }
            graph->setData(k, v, true);
        } else {
            graph->setData(elapsed, scaled, true);
            // Without a zoom, the window shows 10 units from the first sample, ticked every 1.
            analogXMin = keys.first();
            analogX2Min = elapsed.first();
            analogXMax = analogXMin + 10.0;
            analogX2Max = analogX2Min + 10.0;
            for (QCPAxis *axis : {mpAnalogPlot->xAxis, mpAnalogPlot->xAxis2}) {
                VxPlot::setAutoTickStep(axis, false);
                VxPlot::setTickStep(axis, 1.0);
            }
        }
        VxPlot::setRange(mpAnalogPlot->xAxis, analogXMin, analogXMax);
        VxPlot::setRange(mpAnalogPlot->xAxis2, analogX2Min, analogX2Max);
        // The overview shows the whole record. Its tick step is a tenth of the keys' span, for
        // example 60 for keys 0..600, on both axes.
        VxPlot::setRange(mpOverviewPlot->xAxis, keys.first(), keys.last());
        VxPlot::setRange(mpOverviewPlot->xAxis2, elapsed.first(), elapsed.last());
        const double step = (keys.last() - keys.first()) / 10.0;
        for (QCPAxis *axis : {mpOverviewPlot->xAxis, mpOverviewPlot->xAxis2}) {
            axis->setTicks(true);
            VxPlot::setAutoTickStep(axis, false);
            VxPlot::setTickStep(axis, step);
        }
        VxPlot::replot(mpOverviewPlot);
    }
    setFileSwatch(u, s, colour);
    fileSelectedSignals[u][s] = 1;
    // The axis takes the range of the listed signal, its ticks the pen.
    vxUISlotSpeedComboChanged(ui->speedComboBox->currentIndex());
    // The tick labels take the pen colour only when the selected signal is in the list, that is,
    // when it is analog.
    if (yAxisSignalPos >= 0)
        vxOscSetTickLabelColor(colour);
    VxPlot::replot(mpAnalogPlot);
}

void OscilloscopeWidget::deselectFileSignal(int u, int s)
{
    const QString key = QString::number(u) + QLatin1Char(':') + QString::number(s);
    if (loadparameters()->IsDigitalSignal(u, s)) {
        const int entry = vxOscGetGraphStartIndex(fileDigitalGraphList, key);
        if (entry >= 0) {
            // Each removal shifts later graphs down, so the graph at liveDigitalGraphCount +
            // graphStartIndex is removed once per lane. For example, lanes 3..5 remove that index
            // three times.
            recountLiveGraphs();
            for (int g = graphStartIndex; g < graphEndIndex; ++g)
                if (QCPGraph *graph = VxPlot::graphAt(mpDigitalPlot, liveDigitalGraphCount + graphStartIndex))
                    mpDigitalPlot->removeGraph(graph);
            fileDigitalGraphList.removeAt(entry);
            vxOscDefineDataStructure(true);
            VxPlot::replot(mpDigitalPlot);
        }
    } else {
        const int i = fileAnalogGraphList.indexOf(key);
        if (i >= 0) {
            // Both plots received the graph together, so it is removed at the same index from
            // each.
            for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot})
                if (QCPGraph *graph = VxPlot::graphAt(plot, liveAnalogGraphCount + i))
                    plot->removeGraph(graph);
            fileAnalogGraphList.removeAt(i);
            if (i < fileAnalogRangeList.size())
                fileAnalogRangeList.removeAt(i);
            VxPlot::replot(mpAnalogPlot);
            VxPlot::replot(mpOverviewPlot);
        }
    }
    setFileSwatch(u, s, QColor());
    fileSelectedSignals[u][s] = 0;
    // While "all" is checked, a deselected signal's row is hidden.
    if (mpOscUnitTreeFrame && mpOscUnitTreeFrame->ui->pushButton_osc_fileAll->isChecked())
        mpFileLegendView->setRowHidden(s, mpFileLegendModel->index(u, 0), true);
}

void OscilloscopeWidget::changeFileSignalColour(int u, int s)
{
    const QString key = QString::number(u) + QLatin1Char(':') + QString::number(s);
    const bool digital = loadparameters()->IsDigitalSignal(u, s);
    if (digital ? vxOscGetGraphStartIndex(fileDigitalGraphList, key) < 0 : !fileAnalogGraphList.contains(key))
        return;
    // The lane range is taken before the modal dialog, whose event loop can change it.
    const int lanesFrom = graphStartIndex, lanesTo = graphEndIndex;
    const QColor colour = VxPrompt::instance().color(Qt::black, this, tr("Select Color"));
    // The dialog ran an event loop: the signal must still be shown.
    if (!colour.isValid() || !fileLoaded || u >= fileSelectedSignals.size() || s >= fileSelectedSignals.at(u).size()
        || fileSelectedSignals.at(u).at(s) == 0)
        return;
    QPen pen(colour);
    pen.setWidth(penWidth);
    if (digital) {
        // Recolouring goes ahead only if the entry still exists and its lanes are unchanged.
        if (vxOscGetGraphStartIndex(fileDigitalGraphList, key) < 0 || graphStartIndex != lanesFrom
            || graphEndIndex != lanesTo)
            return;
        for (int g = lanesFrom; g < lanesTo; ++g)
            if (QCPGraph *graph = VxPlot::graphAt(mpDigitalPlot, liveDigitalGraphCount + g))
                graph->setPen(pen);
        VxPlot::replot(mpDigitalPlot);
    } else {
        const int i = fileAnalogGraphList.indexOf(key);
        if (i < 0)
            return;
        for (QCustomPlot *plot : {mpAnalogPlot, mpOverviewPlot})
            if (QCPGraph *graph = VxPlot::graphAt(plot, liveAnalogGraphCount + i))
                graph->setPen(pen);
        // The tick labels are recoloured when this signal is the current Y-axis signal of the
        // clicked unit.
        const int position = ui->speedComboBox->currentIndex();
        if (fileClickedIndex.row() == u && position >= 0 && position < yAxisSignalList.size()
            && yAxisSignalList.at(position).toInt() == s)
            vxOscSetTickLabelColor(colour);
        VxPlot::replot(mpAnalogPlot);
        VxPlot::replot(mpOverviewPlot);
    }
    setFileSwatch(u, s, colour);
}

// ------------------------------------------------------------ language

void OscilloscopeWidget::vxOscUpdateOsciTreeviewOnFile()
{
    if (!fileLoaded)
        return;
    Loadparameters *loader = loadparameters();
    for (int u = 0; u < mpFileLegendModel->rowCount(); ++u) {
        const QModelIndex unit = mpFileLegendModel->index(u, 0);
        for (int s = 0; s < mpFileLegendModel->rowCount(unit); ++s)
            mpFileLegendModel->setData(mpFileLegendModel->index(s, 2, unit), loader->RecordSignalText(u, s),
                                       Qt::EditRole);
    }
    if (loader->isPebbFile && filePebbView) {
        QStandardItemModel *names = filePebbView->parameterModel;
        for (int i = 0; i < names->rowCount(); ++i)
            names->setData(names->index(i, 0), loader->PEBBSignalText(0, i), Qt::EditRole);
    }
    QComboBox *combo = ui->speedComboBox;
    {
        const QSignalBlocker block(combo);
        yAxisComboIndex = combo->currentIndex();
        combo->clear();
        const QModelIndex unit = mpFileLegendModel->index(fileClickedIndex.row(), 0);
        for (const QString &row : qAsConst(yAxisSignalList))
            combo->addItem(mpFileLegendModel->index(row.toInt(), 2, unit).data().toString());
        // The position is clamped to the new entries, and -1 becomes 0. For example, position 5
        // with three entries becomes 2.
        combo->setCurrentIndex(yAxisComboIndex == -1 ? 0 : qMin(yAxisComboIndex, combo->count() - 1));
    }
    qDebug() << "mstrSelectedparamOnFile values" << fileAnalogGraphList;
}

// ------------------------------------------------------- curves and lanes

void OscilloscopeWidget::fillFileLanes(const QStringList &entry, int firstGraph, int lanesBefore, int lanesInView)
{
    // The entry is "u:s:lanes". An entry without a lane count draws nothing.
    const int lanes = entry.value(2).toInt();
    if (!mpLoadparameters || entry.size() < 3 || lanes < 1)
        return;
    const Loadparameters::Lanes data = mpLoadparameters->DigitalLanes(entry.at(0).toInt(), entry.at(1).toInt());
    for (int j = 0; j < lanes; ++j) {
        QCPGraph *g = VxPlot::graphAt(mpDigitalPlot, firstGraph + j);
        if (!g)
            continue;
        g->data()->clear();
        if (j >= data.bits.size() || data.elapsed.isEmpty())
            continue;
        // Lane j tests its own bit of each raw word. Its high and low levels come from its
        // position among the lanes in view.
        const quint32 bit = 1u << data.bits.at(j);
        const double high = vxOscLaneHigh(lanesBefore + 1 + j, lanesInView);
        const double low = vxOscLaneLow(lanesBefore + 1 + j, lanesInView);
        // This lane's own changes: the points on both sides of each.
        QVector<QCPGraphData> points;
        const int n = data.elapsed.size();
        for (int i = 0; i < n; ++i) {
            const bool level = data.high.at(i) & bit;
            const bool changesNext = i + 1 < n && bool(data.high.at(i + 1) & bit) != level;
            const bool changedHere = i > 0 && bool(data.high.at(i - 1) & bit) != level;
            // Keeps the first and last points and the points on both sides of each change. For
            // example, the levels 0,0,0,1,1,0 keep indices 0, 2, 3, 4 and 5, dropping only index
            // 1.
            if (i == 0 || i == n - 1 || changesNext || changedHere)
                points.append(QCPGraphData(data.elapsed.at(i), level ? high : low));
        }
        g->data()->set(points, true);
    }
    // A zoom in force keeps its window.
    if (!data.keys.isEmpty() && !zoomSelected) {
        digitalXMin = data.keys.first();
        digitalXMax = digitalXMin + 10.0;
        digitalX2Min = data.elapsed.first();
        digitalX2Max = digitalX2Min + 10.0;
        VxPlot::setRange(mpDigitalPlot->xAxis, digitalXMin, digitalXMax);
        VxPlot::setRange(mpDigitalPlot->xAxis2, digitalX2Min, digitalX2Max);
    }
}

// The curve is re-read and rescaled. The overview takes all of it, and the analog graph takes only
// the window while zoomed.
void OscilloscopeWidget::redrawFileAnalogGraph(int i, double min, double max)
{
    const QStringList f = fileAnalogGraphList.value(i).split(QLatin1Char(':'));
    if (!mpLoadparameters || f.size() < 2)
        return;
    QVector<double> keys, elapsed, values;
    mpLoadparameters->CurveData(f.at(0).toInt(), f.at(1).toInt(), &keys, &elapsed, &values);
    if (elapsed.isEmpty())
        return;
    const QVector<double> scaled = VxOscScaling(min, max, values);
    if (QCPGraph *overview = VxPlot::graphAt(mpOverviewPlot, liveAnalogGraphCount + i))
        overview->setData(elapsed, scaled, true);
    if (QCPGraph *graph = VxPlot::graphAt(mpAnalogPlot, liveAnalogGraphCount + i)) {
        QVector<double> k, v;
        for (int n = 0; n < elapsed.size(); ++n) {
            if (!zoomSelected || (elapsed.at(n) >= analogX2Min && elapsed.at(n) <= analogX2Max)) {
                k.append(elapsed.at(n));
                v.append(scaled.at(n));
            }
        }
        graph->setData(k, v, true);
    }
    VxPlot::replot(mpAnalogPlot);
    VxPlot::replot(mpOverviewPlot);
}

bool OscilloscopeWidget::fileCursorText(bool digital, QCPGraph *graph, double x, QString *text)
{
    if (!mpLoadparameters || !graph)
        return false;
    QCustomPlot *plot = digital ? mpDigitalPlot : mpAnalogPlot;
    int index = -1;
    // index stays -1 if the graph is not on the plot.
    for (int g = 0; g < plot->graphCount(); ++g)
        if (plot->graph(g) == graph)
            index = g;
    if (!digital) {
        // A position with no entry gives an empty key, which splits into one field and returns
        // false.
        const QStringList f = fileAnalogGraphList.value(index - liveAnalogGraphCount).split(QLatin1Char(':'));
        if (f.size() < 2)
            return false;
        const bool pebb = f.at(0) == QLatin1String("PEBB");
        if (pebb && f.size() < 3)
            return false;
        const double value = pebb ? mpLoadparameters->PEBBValueAt(f.at(1).toInt(), f.at(2).toInt(), x)
                                  : mpLoadparameters->ValueAt(f.at(0).toInt(), f.at(1).toInt(), x);
        *text = graph->name() + QLatin1Char(':') + QString::number(value, 'g', 6);
        return true;
    }
    // The entry whose block of lanes holds the graph, and the lane's bit.
    int lane = index - liveDigitalGraphCount;
    for (const QString &entry : qAsConst(fileDigitalGraphList)) {
        const QStringList f = entry.split(QLatin1Char(':'));
        const int lanes = f.value(2).toInt();
        if (lane >= 0 && lane < lanes) {
            const int u = f.at(0).toInt(), s = f.at(1).toInt();
            QStringList names;
            mpLoadparameters->DigitalChannelNames(u, s, &names);
            // The bit is the number after the first character of the channel name; for example, a
            // name like X7 gives 7.
            const int bit = names.value(lane).mid(1).toInt();
            const QString value = mpLoadparameters->DigitalValueText(u, s, x, bit);
            // No text for the bit at x means no read-out.
            if (value.isEmpty())
                return false;
            *text = graph->name() + QLatin1Char(':') + value;
            return true;
        }
        lane -= lanes;
    }
    return false;
}
