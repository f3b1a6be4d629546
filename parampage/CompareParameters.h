#pragma once

// The "Compare Parameters" dialog: two Mode/Unit choices, the two-row header
// and the ten-column result table, Compare, Print and Cancel. The unit
// controller fills the unit choices and writes the result cells.

#include "PrintObject.h"
#include "VxDialog.h"

#include <QFont>
#include <QPointer>
#include <QStringList>

class CompPrintGui;
class CustomerData;
class QComboBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class VXButton;

class CompareParameters : public VxDialog
{
    Q_OBJECT
public:
    // Entries of the Mode combos, in order.
    enum Mode { RS232Mode = 0, RS485Mode, TCPIPMode, FileMode, ModeCount };
    static const int ResultColumns = 10;

    explicit CompareParameters(QWidget *parent = nullptr);
    ~CompareParameters() override;

    // --- what the controller calls ---
    void ClearUnit1Combo();
    void ClearUnit2Combo();
    void AddUnit1(const QString &caption);
    void AddUnit2(const QString &caption);
    int Mode1Index() const;
    int Mode2Index() const;
    // -1 while the combo is empty.
    int Unit1Index() const;
    int Unit2Index() const;
    // Not owned; read by the report header.
    void SetCustomerData(CustomerData *customer);
    void SetDriveVersion1(const QString &version);
    void SetDriveVersion2(const QString &version);
    // Resizes the result table; an emptied table forgets the compared units.
    void SetResultRowCount(int rows);
    // Centres, makes read-only, shades the second side's columns and places
    // the item (the table owns it).
    void SetResultItem(int row, int column, QTableWidgetItem *item);
    // The single row spanning the table.
    void ShowFilesIdentical();
    // The units the shown result compares, named as they were when it ran;
    // the report heading prints these, whatever the combos show later.
    void SetComparedUnits(const QString &unit1, const QString &unit2);

    // Mode 1, mode 2, unit 1, unit 2, drive version 1, drive version 2: of the
    // shown result, or of the current choice while no result is shown.
    QStringList comparisonModeInfo() const;
    QTableWidget *resultTable() const { return m_resultTable; }
    CompPrintGui *printDialog() const { return m_printDialog; }
    const PrintObject &printObject() const { return print_object; }

signals:
    void compareMC1IndexChanged(int index);
    void compareMC2IndexChanged(int index);
    void compareClicked();

public slots:
    void vxUISlotPrintBtnClicked();
    void vxUISlotCancelBtnClicked();
    // 1: into a PDF file chosen by the engineer; otherwise on a printer.
    void vxUiComparisonPrintint(int toPdf);
    void vxUIInitTable();
    void onLangTranslation(int language);

private:
    QWidget *buildSide(QLabel *&select, QLabel *&mode, QLabel *&unit, QComboBox *&modeCombo, QComboBox *&unitCombo,
                       const QString &suffix);
    QTableWidgetItem *headerItem(int row, int column, const QColor &background);

    QFont labelFont;
    QFont selectionFont;
    QFont titleFont;
    QTableWidget *m_headerTable = nullptr;
    QTableWidget *m_resultTable = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *select1Label = nullptr;
    QLabel *mode1Label = nullptr;
    QLabel *unit1Label = nullptr;
    QLabel *select2Label = nullptr;
    QLabel *mode2Label = nullptr;
    QLabel *unit2Label = nullptr;
    QComboBox *mode1Combo = nullptr;
    QComboBox *unit1Combo = nullptr;
    QComboBox *mode2Combo = nullptr;
    QComboBox *unit2Combo = nullptr;
    VXButton *printButton = nullptr;
    VXButton *cancelButton = nullptr;
    VXButton *compareButton = nullptr;
    CompPrintGui *m_printDialog = nullptr;
    QPointer<CustomerData> customerData;
    QString driveVersion1;
    QString driveVersion2;
    QTableWidgetItem *menuItem = nullptr;
    QTableWidgetItem *parameterItem = nullptr;
    QTableWidgetItem *compareItem = nullptr;
    QTableWidgetItem *compareWithItem = nullptr;
    QTableWidgetItem *identicalItem = nullptr;
    PrintObject print_object;
    // Units of the shown result; empty while none is shown.
    QStringList comparedUnits;
};
