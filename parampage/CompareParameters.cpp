// The comparison dialog: its layout, the header and result tables, the row
// helpers the controller writes through, and its print slot.

#include "CompareParameters.h"

#include "CompPrintGui.h"
#include "CustomerData.h"
#include "VXButton.h"
#include "VxPrompt.h"

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Background for the second side's columns and for the header's shaded cells.
const QColor kShade(240, 240, 240);
// Columns 2 to 5 hold the first unit's sets A to D and columns 6 to 9 the second unit's; columns 0
// and 1 hold the menu and the parameter.
const int kFirstSecondSideColumn = 6;

// Both tables get the same widths, 60, 98 and eight of 77 (774 in all), so each header cell lines
// up over its result column.
void setupTable(QTableWidget *table)
{
    table->setStyleSheet(QStringLiteral("background-color:white"));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setColumnCount(CompareParameters::ResultColumns);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 98);
    for (int c = 2; c < CompareParameters::ResultColumns; ++c)
        table->setColumnWidth(c, 77);
}

void styleSideLabel(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("color:#636363;border-width:0px;border-color:none"));
}

} // namespace

// Builds the title, the two selection sides split by a separator, the stacked header and result
// tables and the button row in a fixed 800 by 550 dialog. vxUIInitTable must run before
// onLangTranslation, which writes into the header items it creates.
CompareParameters::CompareParameters(QWidget *parent)
    : VxDialog(parent)
    , labelFont(QStringLiteral("Arial"), 9)
    , selectionFont(QStringLiteral("Arial"), 8, 75)
    , titleFont(QStringLiteral("Arial"), 11)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("compareFrame"));
    frame->setStyleSheet(QStringLiteral("border-style: solid; border-width:1px;border-color:gray;"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);

    titleLabel = new QLabel(frame);
    titleLabel->setStyleSheet(QStringLiteral("color:#367bb9;font-weight:530; border-width:0px;border-color:none"));
    titleLabel->setFont(titleFont);
    column->addWidget(titleLabel, 2, Qt::AlignCenter);

    auto *selection = new QWidget(frame);
    selection->setFixedHeight(70);
    selection->setStyleSheet(QStringLiteral("border-color:black;border-width:1px"));
    auto *selectionRow = new QHBoxLayout(selection);
    // buildSide assigns the side's labels and combos through its reference parameters, so these
    // members are set before the connects below use them.
    selectionRow->addWidget(
        buildSide(select1Label, mode1Label, unit1Label, mode1Combo, unit1Combo, QStringLiteral("1")));
    auto *separator = new QLabel(selection);
    separator->setPixmap(QPixmap(QStringLiteral(":/bg_linev.png")));
    separator->setStyleSheet(QStringLiteral("border-width:0px;border-color:none"));
    selectionRow->addWidget(separator);
    selectionRow->addWidget(
        buildSide(select2Label, mode2Label, unit2Label, mode2Combo, unit2Combo, QStringLiteral("2")));
    column->addWidget(selection);

    auto *tables = new QWidget(frame);
    auto *tableColumn = new QVBoxLayout(tables);
    tableColumn->setSpacing(0);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    m_headerTable = new QTableWidget(tables);
    m_headerTable->setObjectName(QStringLiteral("headerTable"));
    m_resultTable = new QTableWidget(tables);
    m_resultTable->setObjectName(QStringLiteral("resultTable"));
    tableColumn->addWidget(m_headerTable);
    tableColumn->addWidget(m_resultTable);
    column->addWidget(tables);
    column->addItem(new QSpacerItem(0, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(590, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    compareButton = new VXButton(QStringLiteral("Compare"), frame);
    compareButton->setObjectName(QStringLiteral("compareButton"));
    compareButton->setDefault(true);
    printButton = new VXButton(QStringLiteral("Print"), frame);
    printButton->setObjectName(QStringLiteral("printButton"));
    cancelButton = new VXButton(QStringLiteral("Cancel"), frame);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton *b : {static_cast<QPushButton *>(compareButton), static_cast<QPushButton *>(printButton),
                           static_cast<QPushButton *>(cancelButton)})
        buttonRow->addWidget(b);
    column->addLayout(buttonRow);

    setFixedSize(800, 550);

    // The print dialog is created once and reused for each Print press; its OK signal leads to
    // vxUiComparisonPrintint.
    m_printDialog = new CompPrintGui(this);
    connect(m_printDialog, &CompPrintGui::bringAppToForeGround, this, &CompareParameters::bringAppToForeGround);
    connect(printButton, &QPushButton::clicked, this, &CompareParameters::vxUISlotPrintBtnClicked);
    connect(cancelButton, &QPushButton::clicked, this, &CompareParameters::vxUISlotCancelBtnClicked);
    connect(m_printDialog, &CompPrintGui::vxUiComparisonPrint, this, &CompareParameters::vxUiComparisonPrintint);
    // The mode combos' index changes are passed on unchanged as this dialog's own signals for the
    // controller.
    connect(mode1Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CompareParameters::compareMC1IndexChanged);
    connect(mode2Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CompareParameters::compareMC2IndexChanged);
    connect(compareButton, &QPushButton::clicked, this, &CompareParameters::compareClicked);

    vxUIInitTable();
    onLangTranslation(0);
}

CompareParameters::~CompareParameters()
{
    delete m_printDialog;
}

// Returns an unparented widget that the caller's layout adopts. The mode combo gets the four Mode
// entries in enum order, the last one empty until onLangTranslation names it.
QWidget *CompareParameters::buildSide(QLabel *&select, QLabel *&mode, QLabel *&unit, QComboBox *&modeCombo,
                                      QComboBox *&unitCombo, const QString &suffix)
{
    auto *side = new QWidget;
    auto *row = new QHBoxLayout(side);
    select = new QLabel(side);
    select->setFont(selectionFont);
    select->setFixedWidth(120);
    row->addWidget(select, 2, Qt::AlignVCenter);

    const QString comboStyle = QStringLiteral("border-width:0px;border-color:none");
    mode = new QLabel(side);
    modeCombo = new QComboBox(side);
    // The suffix gives names such as "mode1Combo" and "unit2Combo".
    modeCombo->setObjectName(QStringLiteral("mode") + suffix + QStringLiteral("Combo"));
    modeCombo->setFixedWidth(130);
    modeCombo->addItems({QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCP/IP"), QString()});
    unit = new QLabel(side);
    unitCombo = new QComboBox(side);
    unitCombo->setObjectName(QStringLiteral("unit") + suffix + QStringLiteral("Combo"));
    unitCombo->setFixedWidth(180);
    for (QLabel *l : {select, mode, unit})
        styleSideLabel(l);
    for (QWidget *w : {static_cast<QWidget *>(mode), static_cast<QWidget *>(unit),
                       static_cast<QWidget *>(modeCombo), static_cast<QWidget *>(unitCombo)})
        w->setFont(labelFont);
    modeCombo->setStyleSheet(comboStyle);
    unitCombo->setStyleSheet(comboStyle);

    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(mode);
    modeRow->addWidget(modeCombo, 1, Qt::AlignRight);
    auto *unitRow = new QHBoxLayout;
    unitRow->addWidget(unit);
    unitRow->addWidget(unitCombo);
    auto *choices = new QVBoxLayout;
    choices->addLayout(modeRow);
    choices->addLayout(unitRow);
    row->addLayout(choices);
    return side;
}

// Header cells are centred, neither selectable nor editable, and owned by the header table; the
// returned pointer lets callers set their text later.
QTableWidgetItem *CompareParameters::headerItem(int row, int column, const QColor &background)
{
    auto *item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
    item->setBackground(background);
    m_headerTable->setItem(row, column, item);
    return item;
}

// On row 0, Menu and Parameter span both rows, Compare spans columns 2 to 5 and Compare With 6 to
// 9, with the letters A to D beneath each on row 1. Calling it again also empties the result table
// and forgets the drive versions, the identical row and the compared units.
void CompareParameters::vxUIInitTable()
{
    setupTable(m_headerTable);
    setupTable(m_resultTable);
    m_headerTable->setFixedHeight(62);
    m_headerTable->setAutoScroll(false);
    m_headerTable->setRowCount(2);
    m_resultTable->setFixedHeight(280);
    m_resultTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultTable->setRowCount(0);

    menuItem = headerItem(0, 0, kShade);
    m_headerTable->setSpan(0, 0, 2, 1);
    parameterItem = headerItem(0, 1, kShade);
    m_headerTable->setSpan(0, 1, 2, 1);
    compareItem = headerItem(0, 2, Qt::white);
    m_headerTable->setSpan(0, 2, 1, 4);
    compareWithItem = headerItem(0, kFirstSecondSideColumn, kShade);
    m_headerTable->setSpan(0, kFirstSecondSideColumn, 1, 4);
    const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (int set = 0; set < 4; ++set) {
        headerItem(1, 2 + set, Qt::white)->setText(letters.at(set));
        headerItem(1, kFirstSecondSideColumn + set, kShade)->setText(letters.at(set));
    }

    driveVersion1.clear();
    driveVersion2.clear();
    // Only the pointer is dropped here; emptying the result table above has already removed the
    // row that held the item.
    identicalItem = nullptr;
    comparedUnits.clear();
}

void CompareParameters::ClearUnit1Combo() { unit1Combo->clear(); }
void CompareParameters::ClearUnit2Combo() { unit2Combo->clear(); }
void CompareParameters::AddUnit1(const QString &caption) { unit1Combo->addItem(caption); }
void CompareParameters::AddUnit2(const QString &caption) { unit2Combo->addItem(caption); }
int CompareParameters::Mode1Index() const { return mode1Combo->currentIndex(); }
int CompareParameters::Mode2Index() const { return mode2Combo->currentIndex(); }
int CompareParameters::Unit1Index() const { return unit1Combo->currentIndex(); }
int CompareParameters::Unit2Index() const { return unit2Combo->currentIndex(); }
// The QPointer reads as null once the CustomerData object is destroyed, so a stale pointer never
// reaches the report.
void CompareParameters::SetCustomerData(CustomerData *customer) { customerData = customer; }
void CompareParameters::SetDriveVersion1(const QString &version) { driveVersion1 = version; }
void CompareParameters::SetDriveVersion2(const QString &version) { driveVersion2 = version; }

void CompareParameters::SetResultRowCount(int rows)
{
    // A lone row may be the identical row: removing it drops its span too.
    if (m_resultTable->rowCount() == 1)
        m_resultTable->removeRow(0);
    // A negative count is taken as 0, and no identical row is left after this, so identicalItem is
    // cleared.
    m_resultTable->setRowCount(qMax(0, rows));
    identicalItem = nullptr;
    // With no result shown, comparisonModeInfo falls back to the current combo texts.
    if (rows <= 0)
        comparedUnits.clear();
}

// Cells from column 6 on get the shaded background. If the cell being replaced holds
// identicalItem, the pointer is cleared first so onLangTranslation never writes into the deleted
// item.
void CompareParameters::SetResultItem(int row, int column, QTableWidgetItem *item)
{
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (column >= kFirstSecondSideColumn)
        item->setBackground(kShade);
    // The table deletes the item it replaces.
    if (identicalItem && m_resultTable->item(row, column) == identicalItem)
        identicalItem = nullptr;
    m_resultTable->setItem(row, column, item);
}

// The row spans all ten columns, and identicalItem is kept so a language change can retranslate
// it; print_object.fileidtext carries the same text into the report.
void CompareParameters::ShowFilesIdentical()
{
    SetResultRowCount(1);
    identicalItem = new QTableWidgetItem;
    m_resultTable->setSpan(0, 0, 1, ResultColumns);
    identicalItem->setText(tr("Files are Identical"));
    identicalItem->setTextAlignment(Qt::AlignCenter);
    m_resultTable->setItem(0, 0, identicalItem);
    print_object.fileidtext = identicalItem->text();
    qDebug() << "print_object.fileidtext" << print_object.fileidtext;
}

// The order, mode 1, mode 2, unit 1, unit 2, matches the first four entries of comparisonModeInfo.
void CompareParameters::SetComparedUnits(const QString &unit1, const QString &unit2)
{
    comparedUnits = QStringList{mode1Combo->currentText(), mode2Combo->currentText(), unit1, unit2};
}

QStringList CompareParameters::comparisonModeInfo() const
{
    QStringList info = comparedUnits;
    if (info.isEmpty())
        info = QStringList{mode1Combo->currentText(), mode2Combo->currentText(), unit1Combo->currentText(),
                           unit2Combo->currentText()};
    // The drive versions are not captured with the units: they are whatever SetDriveVersion1 and
    // SetDriveVersion2 last set, and empty after vxUIInitTable.
    return info << driveVersion1 << driveVersion2;
}

void CompareParameters::vxUISlotPrintBtnClicked()
{
    // exec blocks until the print dialog closes; its OK emits vxUiComparisonPrint, so the printing
    // runs inside this call.
    m_printDialog->exec();
}

void CompareParameters::vxUISlotCancelBtnClicked()
{
    close();
}

void CompareParameters::vxUiComparisonPrintint(int toPdf)
{
    // The report is built from the customer data, the mode info and the result table as it stands
    // now, before any file name is asked for.
    const QStringList modeInfo = comparisonModeInfo();
    qDebug() << "modeinfo" << modeInfo.value(0);
    const QString html = print_object.ComparisonReportHtml(customerData, modeInfo, m_resultTable);
    // The printer path keeps the default page setup; only the PDF path changes it.
    PrintObject::PageSetup setup;
    if (toPdf == 1) {
        const QString fileName =
            VxPrompt::instance().saveFileName(this, tr("Save pdf file"), QString(), QObject::tr("(*.pdf)"));
        // An empty file name ends the print without any output.
        if (fileName.isEmpty())
            return;
        // The PDF takes the writer's own paper.
        setup.a4 = false;
        PrintObject::SaveHtmlPdf(html, fileName, setup, this);
        return;
    }
    PrintObject::PrintHtml(html, setup, this);
}

// The language index is ignored; tr supplies the installed translation. The FileMode entry of each
// mode combo gets its only text here, and the print dialog is retranslated along with this one.
void CompareParameters::onLangTranslation(int)
{
    titleLabel->setText(tr("Add Units to Compare"));
    for (QLabel *l : {select1Label, select2Label})
        l->setText(tr("Select Unit"));
    for (QLabel *l : {mode1Label, mode2Label})
        l->setText(tr("Mode"));
    for (QLabel *l : {unit1Label, unit2Label})
        l->setText(tr("Unit"));
    for (QComboBox *c : {mode1Combo, mode2Combo})
        c->setItemText(FileMode, tr("Units on file"));
    menuItem->setText(tr("Menu"));
    parameterItem->setText(tr("Parameter"));
    compareItem->setText(tr("Compare"));
    compareWithItem->setText(tr("Compare With"));
    // Only a shown identical row is retranslated, and its new text is copied to print_object so
    // the printed report follows the language.
    if (identicalItem) {
        identicalItem->setText(tr("Files are Identical"));
        print_object.fileidtext = identicalItem->text();
    }
    compareButton->setText(tr("Compare"));
    printButton->setText(tr("Print"));
    cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Compare Parameters"));
    m_printDialog->onLangTranslation(0);
}
