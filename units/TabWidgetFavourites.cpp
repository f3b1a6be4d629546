// The favourite sets between the settings file and the favourites dialog:
// filled at start-up, read back for the file at exit.

#include "TabWidget.h"

#include "EditFavorites.h"
#include "OscilloscopeWidget.h"

#include <QComboBox>
#include <QDebug>
#include <QLineEdit>

void TabWidget::applySavedFavourites(const QList<FavouriteGroup> &groups)
{
    EditFavorites *d = moOscilloscope->mpEditFavorites;
    bool filled[EditFavorites::SetCount] = {};
    for (int position = 0; position < groups.size(); ++position) {
        const FavouriteGroup &g = groups.at(position);
        // Each group goes to the set it was stored as: a group that was cut
        // short in the file leaves its set empty rather than shifting the
        // later sets into it.
        const int set = g.set >= 0 ? g.set : position;
        if (set >= EditFavorites::SetCount || filled[set]) {
            qWarning() << "settings.set: favourite group" << position << "for set" << set << "ignored";
            continue;
        }
        filled[set] = true;
        d->setNames[set] = g.name;
        QList<QStringList> rows;
        for (const FavouriteParam &p : g.params)
            rows.append({p.name, QString(), p.unit, p.minText, p.maxText, p.autoScale ? QStringLiteral("A") : QString()});
        d->vxUISlotConstructTree(rows, set);
    }
    d->setNameEdit->setText(d->setNames.value(d->setCombo->currentIndex()));
}

QList<FavouriteGroup> TabWidget::favouritesForExit() const
{
    const EditFavorites *d = moOscilloscope->mpEditFavorites;
    QList<FavouriteGroup> groups;
    for (int set = 0; set < EditFavorites::SetCount; ++set) {
        FavouriteGroup g;
        g.name = d->setNames.value(set);
        g.set = set;
        for (const FavouriteRow &row : d->setRows(set)) {
            FavouriteParam p;
            p.name = row.at(0);
            p.unit = row.at(2);
            p.minText = row.at(3);
            p.maxText = row.at(4);
            p.autoScale = row.at(5) == QLatin1String("A");
            g.params.append(p);
        }
        groups.append(g);
    }
    return groups;
}
