/*
 * Puts one checkable entry into a menu and ties it both ways to the run model: a user's toggle
 * goes to SetInkShown, and InkChanged sets the check again from InkShown.
 */
#include "InkEntry.h"

#include "RunModel.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

QAction* AddInkEntry(QMenu& menu, RunModel& model) {
    QAction* entry = menu.addAction(QStringLiteral("Ślad drugiego obserwatora"));
    entry->setCheckable(true);
    entry->setChecked(model.InkShown());
    entry->setToolTip(QStringLiteral("Tor zapisany przez drugiego obserwatora: atrament na "
                                     "obracającej się tarczy albo na podłodze, obracający się "
                                     "razem z czerwonymi osiami."));
    QObject::connect(entry, &QAction::toggled, &model, &RunModel::SetInkShown);
    // With the entry as context, the connection ends when the entry is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(&model, &RunModel::InkChanged, entry, [entry, &model] {
        const QSignalBlocker quiet(entry);
        entry->setChecked(model.InkShown());
    });
    return entry;
}
