// Applying a favourite set to one unit of the oscilloscope page: the unit's
// selection reset, then its signals named by the set selected with the set's
// ranges and auto-scale marks; and a unit leaving the dialog's unit list.

#include "OscilloscopeWidget.h"

#include "EditFavorites.h"
#include "Loadparameters.h"
#include "OscUnitDev.h"
#include "SpinBoxDelegate.h"
#include "VxPrompt.h"

#include <QComboBox>
#include <QDebug>
#include <QStandardItemModel>
#include <QTreeView>

void OscilloscopeWidget::vxUISlotFavOkClicked()
{
    EditFavorites *d = mpEditFavorites;
    const QList<FavouriteRow> rows = d->setRows(d->setCombo->currentIndex());
    if (rows.isEmpty()) {
        VxPrompt::instance().message(d, QMessageBox::Information, tr("Error"), tr("Favourite list is empty"),
                                     QMessageBox::Ok);
        return;
    }
    const int u = d->unitCombo->currentIndex();
    if (u < 0)
        return;
    // A loaded recording takes the set on its own legend.
    const int mode = d->modeCombo->currentIndex();
    const TreeSide side = treeSide(fileLoaded ? 3 : mode == 0 ? 0 : mode == 1 ? 1 : 2);
    if (u >= side.flags->size() || (!fileLoaded && u >= side.devices->size()))
        return;
    OscUnitDev *device = fileLoaded ? nullptr : side.devices->at(u);
    Loadparameters *loader = fileLoaded ? loadparameters() : nullptr;
    const auto fixedRange = [&](int s) { return loader ? loader->IsDigitalSignal(u, s) : device->hasFixedRange(s); };
    QStandardItemModel *model = side.model;
    const QModelIndex unit = model->index(u, 0);
    const int signalCount = side.flags->at(u).size();
    const auto flag = [&](int s) { return side.flags->value(u).value(s); };
    const auto click = [&](int s) {
        const QModelIndex name = model->index(s, 2, unit);
        if (loader)
            vxUISlotFileViewClicked(name);
        else if (side.iface == 0)
            vxUISlotRS232ViewClicked(name, false);
        else if (side.iface == 1)
            vxUISlotRS485ViewClicked(name, false);
        else
            vxUISlotTCPIPViewClicked(name, false);
    };
    const auto write = [&](int s, int column, const QString &text) {
        model->setData(model->index(s, column, unit), text, Qt::EditRole);
    };

    for (int s = 0; s < signalCount; ++s) {
        if (flag(s) == 1)
            click(s);
        write(s, 5, QStringLiteral("0"));
        write(s, 6, QStringLiteral("100"));
        write(s, 0, QString());
    }

    for (const FavouriteRow &row : rows) {
        int found = -1;
        for (int s = 0; s < signalCount && found < 0; ++s) {
            if (model->index(s, 2, unit).data().toString() == row.at(0)
                && model->index(s, 4, unit).data().toString() == row.at(2))
                found = s;
        }
        if (found >= 0) {
            if (!fixedRange(found))
                write(found, 0, row.at(5));
            double min = 0.0, max = 0.0;
            // A set read from the file may carry a range no graph can be drawn on.
            if (MinMaxDelegate::readNumber(row.at(3), &min) && MinMaxDelegate::readNumber(row.at(4), &max) && min < max) {
                write(found, 5, row.at(3));
                write(found, 6, row.at(4));
            } else {
                qDebug() << "favourites:" << row.at(0) << "has no usable range" << row.at(3) << row.at(4)
                         << "- 0 to 100 used";
            }
            // A set from the file may name a signal twice; it is selected once.
            if (flag(found) == 0)
                click(found);
            side.view->setRowHidden(found, unit, false);
        }
        side.view->expand(unit);
    }
    d->close();
}

void OscilloscopeWidget::vxOscFavouritesUnitRemoved(int iface, int position)
{
    EditFavorites *d = mpEditFavorites;
    // While a loaded recording is shown the mode list holds its entry alone.
    if (d && d->modeCombo->count() == 3 && d->modeCombo->currentIndex() == iface && position >= 0
        && position < d->unitCombo->count()) {
        d->unitCombo->removeItem(position);
        d->setUnitButtonsEnabled(d->unitCombo->count() > 0);
    }
}
