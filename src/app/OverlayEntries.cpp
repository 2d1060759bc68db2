/*
 * Makes check entries that mirror one yes-or-no choice of the run model each. Both public
 * functions only supply texts and three RunModel members to AddCheck, which does all the wiring:
 * toggling calls the setter, and the model's signal makes every such entry read the getter again.
 */
#include "OverlayEntries.h"

#include "RunModel.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// `shown` is the getter, `show` the setter that takes the new check, and `changed` the signal sent
// after a change. All three must belong to the same choice, or the entry would show one thing and
// switch another.
template <typename Shown, typename Show, typename Changed>
QAction* AddCheck(QMenu& menu, RunModel& model, const QString& text, const QString& tip,
                  Shown shown, Show show, Changed changed) {
    QAction* entry = menu.addAction(text);
    entry->setCheckable(true);
    // Set before toggled is connected, so the starting check is not sent back to the model.
    entry->setChecked((model.*shown)());
    entry->setToolTip(tip);
    QObject::connect(entry, &QAction::toggled, &model, show);
    // Chosen in another window's menu: shown here, not chosen again.
    QObject::connect(&model, changed, entry, [entry, &model, shown] {
        const QSignalBlocker quiet(entry);
        entry->setChecked((model.*shown)());
    });
    return entry;
}

} // namespace

QAction* AddInkEntry(QMenu& menu, RunModel& model) {
    return AddCheck(menu, model, QStringLiteral("Ślad drugiego obserwatora"),
                    QStringLiteral("Tor zapisany przez drugiego obserwatora: atrament na "
                                   "obracającej się tarczy albo na podłodze, obracający się "
                                   "razem z czerwonymi osiami."),
                    &RunModel::InkShown, &RunModel::SetInkShown, &RunModel::InkChanged);
}

QAction* AddTimeMarksEntry(QMenu& menu, RunModel& model) {
    return AddCheck(menu, model, QStringLiteral("Znaczniki czasu (co 1 s)"),
                    QStringLiteral("Ponumerowane znaczniki na śladzie w każdej pełnej sekundzie, "
                                   "te same numery w obu układach."),
                    &RunModel::MarksShown, &RunModel::SetMarksShown, &RunModel::MarksChanged);
}
