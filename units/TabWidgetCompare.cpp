// The controller's side of the parameter comparison: the dialog's unit
// choices, resolving them to models, and writing the result rows.

#include "TabWidget.h"

#include "CompareParameters.h"
#include "CustomerData.h"
#include "ParameterCompare.h"
#include "Parameters.h"
#include "TreeModel.h"
#include "UnitTreeFrame.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableWidgetItem>

namespace {

// Cells of one row in the order they are placed: menu, text, then set by
// set, first side before second.
const int kPlacementOrder[] = {0, 1, 2, 6, 3, 7, 4, 8, 5, 9};

// Copies the application font and changes only its weight, so bold result cells keep the family
// and size of every other cell.
QFont boldFont()
{
    QFont font = QApplication::font();
    font.setWeight(99);
    return font;
}

} // namespace

// Builds the comparison dialog and wires it up: changing either mode combo refills that side's
// unit list, the compare button runs the comparison, and language changes reach the dialog. The
// other comparison members use moCompareParameters without a null check, so this must run before
// any of them.
void TabWidget::createComparison()
{
    moCompareParameters = new CompareParameters(this);
    connect(moParameters, &Parameters::vxUISigComparePrmScreenShow, this, &TabWidget::vxUISlotShowComparePrmScreen);
    connect(moCompareParameters, &CompareParameters::compareMC1IndexChanged, this,
            &TabWidget::vxUISlotParamCompareMode1ComboChanged);
    connect(moCompareParameters, &CompareParameters::compareMC2IndexChanged, this,
            &TabWidget::vxUISlotParamCompareMode2ComboChanged);
    connect(moCompareParameters, &CompareParameters::compareClicked, this, &TabWidget::vxUISlotParamCompareClicked);
    connect(this, &TabWidget::langTranslation, moCompareParameters, &CompareParameters::onLangTranslation);
    connect(moCompareParameters, &CompareParameters::bringAppToForeGround, this, &TabWidget::bringAppToForeGround);
}

void TabWidget::raiseComparison()
{
    // Works even before createComparison has built the dialog, and a hidden dialog stays hidden.
    if (moCompareParameters && moCompareParameters->isVisible())
        moCompareParameters->raise();
}

// Rebuilds compareChoices[side] and that side's unit combo together, so combo entry i always
// describes choices[i]. A mode from 0 to InterfaceCount-1 lists that interface's units, FileMode
// lists the loaded files, and any other mode leaves both empty.
void TabWidget::fillCompareUnitCombo(int side)
{
    QList<CompareChoice> &choices = compareChoices[side];
    // Both the choices and the combo are emptied first, so no pair from the previous mode survives
    // a refill.
    choices.clear();
    const int mode = side == 0 ? moCompareParameters->Mode1Index() : moCompareParameters->Mode2Index();
    if (side == 0)
        moCompareParameters->ClearUnit1Combo();
    else
        moCompareParameters->ClearUnit2Combo();

    QStringList captions;
    if (mode >= 0 && mode < InterfaceCount) {
        const QList<TreeModel *> &models = moUnitTreeFrame->treeModels(UnitTreeFrame::UnitList(mode));
        const QList<UnitInfo> &records = units[mode].unitInfoList;
        for (int i = 0; i < records.size(); ++i) {
            // QList::value gives a null model when the frame holds fewer models than records. For
            // interface modes, resolveCompareSide looks the unit up again by its record and does
            // not use this model.
            choices.append({records.at(i), models.value(i)});
            captions << records.at(i).value(UnitInfoDisplayName);
        }
    } else if (mode == CompareParameters::FileMode) {
        const QStandardItemModel *view = moUnitTreeFrame->fileModel();
        // Without a file view there are zero rows, so the FileMode list stays empty.
        const int rows = view ? view->rowCount() : 0;
        for (int r = 0; r < rows; ++r) {
            choices.append({moUnitTreeFrame->fileUnitInfoList().value(r), moUnitTreeFrame->fileTreeModels().value(r)});
            captions << view->index(r, 0).data(Qt::DisplayRole).toString();
        }
    }
    // Captions go in the same order as the choices, which keeps combo entry i matched to
    // choices[i].
    for (const QString &caption : qAsConst(captions)) {
        if (side == 0)
            moCompareParameters->AddUnit1(caption);
        else
            moCompareParameters->AddUnit2(caption);
    }
}

// Turns the combo selection into a model, version and caption, and returns false when the entry is
// out of range (such as -1 for an empty combo) or the choice no longer matches a listed unit or
// file. On the interface path, out.model may already be written when false is returned.
bool TabWidget::resolveCompareSide(int side, CompareSide &out) const
{
    const QList<CompareChoice> &choices = compareChoices[side];
    const int mode = side == 0 ? moCompareParameters->Mode1Index() : moCompareParameters->Mode2Index();
    const int entry = side == 0 ? moCompareParameters->Unit1Index() : moCompareParameters->Unit2Index();
    if (entry < 0 || entry >= choices.size())
        return false;
    const CompareChoice &choice = choices.at(entry);
    if (mode >= 0 && mode < InterfaceCount) {
        // Searches by the stored record rather than the entry index, because units may have been
        // added or removed since the combo was filled. A unit that is now in a different interface
        // list is refused.
        const UnitRef ref = findUnit(choice.unit);
        if (!ref.isValid() || ref.iface != mode)
            return false;
        out.model = treeModelAt(ref);
        const UnitInfo &record = units[mode].unitInfoList.at(ref.index);
        out.version = record.value(UnitInfoSwVersion);
        out.caption = record.value(UnitInfoDisplayName);
        return out.model != nullptr;
    }
    // For files, the stored model must still be among the frame's file models. Its current row,
    // not the combo entry, gives the version and caption, since rows may have shifted.
    if (mode != CompareParameters::FileMode || !choice.model)
        return false;
    const int row = moUnitTreeFrame->fileTreeModels().indexOf(choice.model.data());
    if (row < 0)
        return false;
    out.model = choice.model;
    out.version = moUnitTreeFrame->fileUnitInfoList().value(row).value(UnitInfoSwVersion);
    const QStandardItemModel *view = moUnitTreeFrame->fileModel();
    out.caption = view ? view->index(row, 0).data(Qt::DisplayRole).toString() : QString();
    return true;
}

void TabWidget::vxUISlotParamCompareMode1ComboChanged()
{
    fillCompareUnitCombo(0);
}

void TabWidget::vxUISlotParamCompareMode2ComboChanged()
{
    fillCompareUnitCombo(1);
}

void TabWidget::vxUISlotShowComparePrmScreen()
{
    if (currentIndex() != ParametersTab)
        setCurrentIndex(ParametersTab);
    fillCompareUnitCombo(0);
    fillCompareUnitCombo(1);
    moCompareParameters->SetCustomerData(moCustomerData);
    moCompareParameters->show();
    moCompareParameters->raise();
    moCompareParameters->SetResultRowCount(0);
}

void TabWidget::compareFallback()
{
    fillCompareUnitCombo(0);
    fillCompareUnitCombo(1);
    moCompareParameters->SetResultRowCount(0);
}

// Resolves side one and shows its version before resolving side two. If either side fails, both
// combos are refilled and the result table is emptied, so side one's version can stay visible
// after side two fails.
void TabWidget::vxUISlotParamCompareClicked()
{
    CompareSide first;
    if (!resolveCompareSide(0, first)) {
        compareFallback();
        return;
    }
    moCompareParameters->SetDriveVersion1(first.version);
    CompareSide second;
    if (!resolveCompareSide(1, second)) {
        compareFallback();
        return;
    }
    moCompareParameters->SetDriveVersion2(second.version);

    QList<TreeItem *> firstOnly;
    QList<TreeItem *> secondOnly;
    // Items present on both sides come back as the return value, and items found on only one side
    // are added to firstOnly or secondOnly.
    const QList<TreeItem *> pairs = CompareDriveParam(first.model, second.model, firstOnly, secondOnly);
    const QVector<ParameterCompare::ResultRow> rows = ParameterCompare::resultRows(pairs, firstOnly, secondOnly);
    // When there are no differences, only the "identical" notice and the two captions are set. The
    // method returns before the table is resized.
    if (rows.isEmpty()) {
        moCompareParameters->ShowFilesIdentical();
        moCompareParameters->SetComparedUnits(first.caption, second.caption);
        return;
    }

    moCompareParameters->SetResultRowCount(rows.size());
    const QFont bold = boldFont();
    for (int r = 0; r < rows.size(); ++r) {
        const ParameterCompare::ResultRow &row = rows.at(r);
        // Columns are 0 (menu), 1 (text), then 2+k and 6+k for set k from 0 to 3; they hold
        // values[k] and values[k+4]. Bit k of boldSets bolds both sides of set k: for example,
        // boldSets 0b0100 bolds columns 4 and 8.
        for (int column : kPlacementOrder) {
            auto *item = new QTableWidgetItem;
            if (column == 0) {
                item->setText(row.menu);
            } else if (column == 1) {
                item->setText(row.text);
            } else {
                item->setText(row.values[column - 2]);
                if (row.boldSets & (1u << ((column - 2) % 4)))
                    item->setFont(bold);
            }
            moCompareParameters->SetResultItem(r, column, item);
        }
    }
    moCompareParameters->SetComparedUnits(first.caption, second.caption);
}

// Wrapper that hands the two models to ParameterCompare::compare and passes back its three lists
// unchanged.
QList<TreeItem *> TabWidget::CompareDriveParam(TreeModel *first, TreeModel *second, QList<TreeItem *> &firstOnly,
                                               QList<TreeItem *> &secondOnly)
{
    return ParameterCompare::compare(first, second, firstOnly, secondOnly);
}
