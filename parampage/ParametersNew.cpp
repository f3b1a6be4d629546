// New (a file unit from a description file and a drive size), building and
// installing a unit's parameter model, and showing an existing one.
#include "Parameters.h"

#include "TreeModel.h"
#include "VXButton.h"
#include "ValueFetch.h"
#include "VxDataPaths.h"
#include "VxPrompt.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>

namespace {

// Files are shown in columns of this many rows. The file list maps list index i to row i % 10 and
// column i / 10, and the click handler maps back with row + 10 × column.
constexpr int FileTableRows = 10;

// Wraps text in a table cell that can be selected but not edited.
QTableWidgetItem *fixedCell(const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

// The text before and after the first separator, joined with "." and read
// as a number times factor; 0 when it is no number.
QString scaledText(QString text, const QString &separators, double factor)
{
    // Separators are tried in the order given, not by where they occur in the text. Only the first
    // two parts are kept: "1,5" becomes "1.5", and "1,2,3" reads as 1.2.
    for (const QChar sep : separators) {
        if (text.contains(sep)) {
            const QStringList parts = text.split(sep);
            text = parts.at(0) + QLatin1Char('.') + parts.value(1);
            break;
        }
    }
    return QString::number(text.toDouble() * factor, 'g', 15);
}

} // namespace

// Converts a Pnom text from the sizes table to watts. "1,5KW" loses its last two characters, reads
// as 1.5 and gives "1500". "2_5MW" gives "2500000", since "_" is accepted only with MW. Text
// without KW or MW comes back unchanged. chop removes the last two characters whatever they are,
// so the unit is taken to be at the end.
QString Parameters::pnomInWatts(QString text)
{
    if (text.contains(QLatin1String("KW"))) {
        text.chop(2);
        return scaledText(text, QStringLiteral(",."), 1000.0);
    }
    if (text.contains(QLatin1String("MW"))) {
        text.chop(2);
        return scaledText(text, QStringLiteral(",._"), 1000000.0);
    }
    return text;
}

// Drops three leading and four trailing characters, the trailing four covering ".csv":
// "abcV4.1.csv" gives "V4.1". A name of seven characters or fewer gives an empty version, from
// which buildTreeModel reads no major number.
QString Parameters::versionOfFileName(const QString &fileName)
{
    return fileName.size() > 7 ? fileName.mid(3, fileName.size() - 7) : QString();
}

// The icon is reset before the enabled check, so it is restored even when a disabled button
// ignores the click.
void Parameters::vxUISlotNewBtnClicked()
{
    newButton->setIcon(QIcon(QStringLiteral(":/new_default.png")));
    if (!newButton->isEnabled())
        return;
    showParametersTab();
    // As in installTreeModel and vxUISlotSetTreeView, commitOpenEditor runs before the panel or
    // model changes.
    commitOpenEditor();
    if (host.buttonWid)
        host.buttonWid->setEnabled(false);
    greyFileActions();
    emit vxUISigEnableParamSettings();

    // Lists every regular file in the CSV folder, not only ".csv" ones, unsorted and without
    // symbolic links. The list is kept in csvFileList until a cell is chosen, because the click
    // handler indexes it by cell position.
    csvFileList = QDir(VxDataPaths::csvFile())
                      .entryList({QStringLiteral("*.*")}, QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    showPanel(Panel::CsvFiles);
    csvOkButton->setEnabled(false);

    const int n = csvFileList.size();
    csvFileTable->clear();
    csvFileTable->setRowCount(FileTableRows);
    // Gives enough columns for every file at ten per column, rounded up: 23 files give 3 columns
    // and 30 cells, the last 7 empty. With no files the table has no columns and the loop below
    // sets nothing.
    csvFileTable->setColumnCount((n + FileTableRows - 1) / FileTableRows);
    csvFileTable->horizontalHeader()->hide();
    csvFileTable->verticalHeader()->hide();
    if (n > 0)
        csvFileTable->setHorizontalHeaderLabels({tr("Select Csv File")});
    for (int i = 0; i < csvFileTable->columnCount() * FileTableRows; ++i) {
        QString text;
        if (i < n)
            text = QString(csvFileList.at(i)).remove(QStringLiteral(".csv"), Qt::CaseInsensitive);
        // Empty cells are filled too, so no cell is editable. A click on an empty cell maps past
        // the end of the list and is ignored.
        csvFileTable->setItem(i % FileTableRows, i / FileTableRows, fixedCell(text));
    }
}

// Does the same as the index overload, using the table's current cell.
void Parameters::vxUISlottableWidClicked1()
{
    vxUISlottableWidClicked1(csvFileTable->currentIndex());
}

void Parameters::vxUISlottableWidClicked1(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Inverts the column-major layout: row 2 of column 1 is file 12.
    const int i = index.row() + FileTableRows * index.column();
    if (i >= csvFileList.size())
        return;
    csvFileTable->hide();
    csvOkButton->hide();
    csvCancelButton->hide();
    // The path uses native separators, so on Windows it holds backslashes. For that reason
    // vxUISlottableWidClicked looks for both separators when it takes the file name.
    csvFilePath = QDir::toNativeSeparators(VxDataPaths::csvFile() + QLatin1Char('/') + csvFileList.at(i));
    // The list is cleared once a file is chosen, so a later click on a stale cell fails the size
    // check above and does nothing.
    csvFileList.clear();
    csvFileTable->clearContents();
    vxUICreatSizesTable();
}

void Parameters::showInvalidCsvFile()
{
    VxPrompt::instance().message(host.tabs, QMessageBox::Information, tr("Error"), tr("invalid CSV file"),
                                 QMessageBox::Ok);
}

// Each row from readSizesAnsi is a ";"-separated record, and its first three fields fill Size,
// Inom(A) and Pnom(W). A row with fewer fields leaves the remaining cells without an item, which
// the selection handler reads as empty text. Pnom is kept as read, e.g. "5,5KW", until a row is
// chosen.
void Parameters::vxUICreatSizesTable()
{
    const QStringList rows = Value_Fetch().readSizesAnsi(csvFilePath);
    // No rows means the file is not a sizes list: the page returns to the tree panel, reports the
    // file and calls leaveSelection.
    if (rows.isEmpty()) {
        showPanel(Panel::Tree);
        showInvalidCsvFile();
        leaveSelection();
        return;
    }
    showPanel(Panel::Sizes);
    sizeOkButton->setEnabled(false);
    sizeTable->clear();
    sizeTable->setRowCount(rows.size());
    sizeTable->setColumnCount(3);
    sizeTable->setHorizontalHeaderLabels(tr("Size;Inom(A);Pnom(W)").split(QLatin1Char(';')));
    sizeTable->verticalHeader()->hide();
    sizeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList fields = rows.at(r).split(QLatin1Char(';'));
        for (int c = 0; c < 3 && c < fields.size(); ++c)
            sizeTable->setItem(r, c, fixedCell(fields.at(c)));
    }
}

// Turns the chosen size row into a 19-slot unit description and builds a file unit from it. The
// slots filled are: 0 with "1", 1 size, 8 CSV path, 9 Inom, 10 Pnom in watts, 11 version and 18
// caption. Slot 3 stays empty, which buildTreeModel reads as file mode and installTreeModel as no
// control settings.
void Parameters::vxUISlottableWidClicked()
{
    const int row = sizeTable->currentRow();
    if (row < 0)
        return;
    auto cellText = [this, row](int column) {
        const QTableWidgetItem *cell = sizeTable->item(row, column);
        return cell ? cell->text() : QString();
    };
    const QString sizeText = cellText(0);
    const QString inom = cellText(1);
    const QString pnom = pnomInWatts(cellText(2));
    const QString fileName = csvFilePath.contains(QLatin1Char('/')) ? csvFilePath.section(QLatin1Char('/'), -1)
                                                                     : csvFilePath.section(QLatin1Char('\\'), -1);
    const QString version = versionOfFileName(fileName);
    // Gives e.g. "A1 : abcV4.1.csv", which becomes the CSV file label.
    const QString caption = sizeText + QStringLiteral(" : ") + fileName;

    QStringList info;
    for (int i = 0; i < 19; ++i)
        info << QString();
    info[0] = QStringLiteral("1");
    info[1] = sizeText;
    info[8] = csvFilePath;
    info[9] = inom;
    info[10] = pnom;
    info[11] = version;
    info[18] = caption;

    // The sizes table is emptied before the model is built, so it is already cleared when an
    // invalid file returns early; leaveSelection runs in both cases.
    sizeTable->clear();
    TreeModel *model = vxUIGetCSVFile(info);
    leaveSelection();
    if (!model)
        return;

    // installTreeModel has just set this box by isFileUnit(). A unit made here from a CSV file
    // overrides that and always starts unlinked and unchecked.
    sendDirectlyBox->setEnabled(false);
    sendDirectlyBox->setChecked(false);
    sendDirectlyBox->setStyleSheet(QStringLiteral("color:darkgray"));
    // pageTreeModel is the model installTreeModel stored, so listeners get the same pointer the
    // view now shows.
    emit vxUISigSendFileName(sizeText, csvFilePath, inom, pnom, version, caption, pageTreeModel);
    resetExpandAllButton();
}

// Builds the model without showing it and returns null when the file is unusable. The caller gets
// any returned model and does the reporting.
TreeModel *Parameters::buildTreeModel(const QStringList &info)
{
    const QStringList titles = {tr("Menu"), tr("Parameter Text"), tr(" Unit"), tr("Default"),
                                QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                QStringLiteral("D")};
    // A description with an empty slot 3, as from New, loads the model in file mode.
    const bool fileMode = info.value(3).isEmpty();
    // Without a language callback the model loads language 0.
    const uint language = host.languageIndex ? host.languageIndex() : 0;
    TreeModel *model = nullptr;
    {
        // A refused file is reported once, by the page.
        const TreeModel::SilentLoad silent;
        model = new TreeModel(titles, info.value(8), language, info.value(9), info.value(10), fileMode);
    }
    // A file read only in part, or without a parameter section, is no unit.
    if (!model->IsCsvValid() || model->rowCount(QModelIndex()) == 0) {
        delete model;
        return nullptr;
    }
    bool ok = false;
    // The major version is the part of slot 11 before the first ".", without its first character:
    // "V4.1" gives 4. Text that is not a number leaves ok false and the range-rule flag untouched.
    const int major = info.value(11).split(QLatin1Char('.')).value(0).mid(1).toInt(&ok, 10);
    // Units whose size text contains "PLW" have range rules switched off from major 1 up. Other
    // units have them switched on from major 4 up, so "V3.9" keeps whatever the model loaded with.
    if (info.value(1).contains(QLatin1String("PLW"))) {
        if (ok && major > 0)
            model->SetRangeRulesFlag(false);
    } else if (ok && major > 3) {
        model->SetRangeRulesFlag(true);
    }
    return model;
}

// Builds and reports in one step. An unusable file is reported here and leaves the page's current
// model and view unchanged.
TreeModel *Parameters::vxUIGetCSVFile(QStringList info)
{
    TreeModel *model = buildTreeModel(info);
    if (!model) {
        showInvalidCsvFile();
        return nullptr;
    }
    installTreeModel(info, model);
    return model;
}

// Reads pageUnitInfo rather than an argument, so callers set pageUnitInfo first. Any unit whose
// size text lacks "TQX" gets vxUISlotHideOprStatusTriplog(true); TQX units get no call.
void Parameters::hideRowsForUnit()
{
    if (!pageUnitInfo.value(1).contains(QLatin1String("TQX")))
        vxUISlotHideOprStatusTriplog(true);
}

// Makes a freshly built model the page's unit. It stores the description and model, sets the drive
// and send-directly controls, then attaches the model to the view and announces it with
// sendTreeModel. QTreeView::setModel does not take ownership of the model.
void Parameters::installTreeModel(const QStringList &info, TreeModel *model)
{
    // The open editor belongs to the model that is leaving.
    commitOpenEditor();
    pageUnitInfo = info;
    // Only descriptions with slot 3 set, that is not file mode, enable the control settings.
    if (!info.value(3).isEmpty())
        emit vxUISigEnableCtrlSettings(true);
    setCsvFileLabel(info.value(18));
    pageTreeModel = model;

    importWanted = exportWanted = true;
    applyDriveButtons();
    // Linked units, meaning those that are not file units, start with sending directly ticked and
    // the darker label colour.
    const bool linked = !isFileUnit();
    sendDirectlyBox->setEnabled(linked);
    sendDirectlyBox->setChecked(linked);
    sendDirectlyBox->setStyleSheet(linked ? QStringLiteral("color:#636363") : QStringLiteral("color:darkgray"));
    setSaveEnabled(true);
    setPrintEnabled(true);
    emit vxUISigEnableParamSettings();

    // Column widths, row hiding and user level are applied after setModel so they act on the new
    // model.
    treeView->setModel(model);
    treeView->setColumnWidth(TreeModel::MenuColumn, 150);
    treeView->setColumnWidth(TreeModel::UnitColumn, 50);
    hideRowsForUnit();
    applyUserLevel();
    emit sendTreeModel(info, model);
}

// Shows an already built unit. Unlike installTreeModel, it restores the saved expand state and
// allows import only for linked units.
void Parameters::vxUISlotSetTreeView(QStringList info, TreeModel *model)
{
    commitOpenEditor();
    pageUnitInfo = info;
    pageTreeModel = model;
    setCsvFileLabel(info.value(18));
    // A null model empties the view but still updates the label, drive buttons and settings.
    if (!model) {
        treeView->setModel(nullptr);
        applyDriveButtons();
        emit vxUISigEnableParamSettings();
        return;
    }
    setExpandAllOffered(model->ExpandCollapseFlag());
    treeView->setModel(model);
    hideRowsForUnit();
    applyUserLevel();
    restoreTreeExapandCollapseSet();

    const bool linked = !isFileUnit();
    importWanted = linked;
    exportWanted = true;
    applyDriveButtons();
    sendDirectlyBox->setEnabled(linked);
    // Sending directly is ticked only for a linked unit whose slot 2 reads "connect".
    sendDirectlyBox->setChecked(linked && info.value(2) == QLatin1String("connect"));
    sendDirectlyBox->setStyleSheet(linked ? QStringLiteral("color:#636363") : QStringLiteral("color:darkgray"));
    emit vxUISigEnableParamSettings();
}
