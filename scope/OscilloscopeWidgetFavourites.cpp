// The page's side of the favourite sets: opening the dialog, the units of the
// chosen interface, the signals that can be added and a new favourite.

#include "OscilloscopeWidget.h"

#include "EditFavorites.h"
#include "OscUnitDev.h"
#include "VxPrompt.h"

#include <QComboBox>
#include <QStandardItemModel>

// A live page offers the three interfaces and fills the unit list for the selected one. A loaded
// recording offers a single entry whose units are the file legend's column 2 names. The dialog
// then runs modally.
void OscilloscopeWidget::vxUISlotFavBtnClicked()
{
    EditFavorites *d = mpEditFavorites;
    if (!fileLoaded) {
        d->vxUIStoreData();
        d->modeCombo->clear();
        d->modeCombo->addItems({QStringLiteral("RS232"), QStringLiteral("RS485"), QStringLiteral("TCP/IP")});
        // The unit list is filled for whichever mode is current after the refill.
        vxUISlotModeComboChanged(d->modeCombo->currentIndex());
    } else {
        d->modeCombo->clear();
        d->modeCombo->addItem(tr("Units on File"));
        d->unitCombo->clear();
        for (int u = 0; u < mpFileLegendModel->rowCount(); ++u)
            d->unitCombo->addItem(mpFileLegendModel->index(u, 2).data().toString());
        d->setUnitButtonsEnabled(d->unitCombo->count() > 0);
        d->vxUIStoreData();
    }
    d->exec();
}

// Mode 0 is RS232, mode 1 is RS485, and any other mode is TCP/IP. A null unit still gets an empty
// entry, so combo positions match positions in the device list.
void OscilloscopeWidget::vxUISlotModeComboChanged(int mode)
{
    EditFavorites *d = mpEditFavorites;
    d->unitCombo->clear();
    const QList<OscUnitDev *> &devices = mode == 0 ? rs232OscUnitDevList
                                         : mode == 1 ? rs485OscUnitDevList
                                                     : tcpIpOscUnitDevList;
    for (const OscUnitDev *device : devices)
        d->unitCombo->addItem(device ? device->unitInfo.value(18) : QString());
    d->setUnitButtonsEnabled(d->unitCombo->count() > 0);
}

// Uses the same mode mapping as the unit list, and the file legend takes precedence while a file
// is loaded.
QStandardItemModel *OscilloscopeWidget::favouriteSourceModel() const
{
    if (fileLoaded)
        return mpFileLegendModel;
    const int mode = mpEditFavorites->modeCombo->currentIndex();
    return mode == 0 ? mpRs232LegendModel : mode == 1 ? mpRs485LegendModel : mpTcpIpLegendModel;
}

void OscilloscopeWidget::vxUISlotGetAddFavParamList()
{
    // Without a selected unit, the first unit's signals are offered.
    const int u = qMax(0, mpEditFavorites->unitCombo->currentIndex());
    QComboBox *params = mpEditFavorites->addFavParam->paramCombo;
    params->clear();
    const QStandardItemModel *model = favouriteSourceModel();
    const QModelIndex unit = model->index(u, 0);
    for (int s = 0; s < model->rowCount(unit); ++s)
        params->addItem(model->index(s, 2, unit).data().toString());
}

void OscilloscopeWidget::vxUISlotAddFavOkClicked()
{
    EditFavorites *d = mpEditFavorites;
    const int u = d->unitCombo->currentIndex();
    const int s = d->addFavParam->paramCombo->currentIndex();
    const QStandardItemModel *model = favouriteSourceModel();
    const QModelIndex unit = model->index(u, 0);
    // Without a unit or a signal there is nothing to build a favourite from.
    if (u < 0 || s < 0 || !unit.isValid() || s >= model->rowCount(unit))
        return;
    // Each call reads one column of the chosen signal's legend row.
    const auto cell = [&](int column) { return model->index(s, column, unit).data().toString(); };
    // Fields in order: signal name, empty, unit text (column 4), min (5), max (6) and the column 0
    // mark.
    const FavouriteRow row{d->addFavParam->paramCombo->currentText(), QString(), cell(4), cell(5), cell(6), cell(0)};

    // A favourite already in the current set is one with the same signal name and unit text.
    for (const FavouriteRow &existing : d->setRows(d->setCombo->currentIndex())) {
        if (existing.at(0) == row.at(0) && existing.at(2) == row.at(2)) {
            VxPrompt::instance().message(d, QMessageBox::Information, tr("Information"),
                                         tr("Param already exists"), QMessageBox::Ok);
            return;
        }
    }
    d->vxUIAppendRow(row);
}
