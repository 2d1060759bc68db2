/*
 * Builds two nested radio submenus and ties them both ways to the run model's catch target. A
 * choice only writes to the model, and the marks are set from the model when its target or picking
 * signals arrive, so the submenus hold no target of their own. The object is a child of the menu
 * it extends and is deleted with it.
 */
#include "TargetEntries.h"

#include "RadioSubmenu.h"
#include "RunModel.h"

#include <QMenu>

namespace {

using Place = CatchTarget::Place;

// Entries carry the place as a plain int, which Choose casts back to Place.
int PlaceValue(Place place) {
    return static_cast<int>(place);
}

} // namespace

TargetEntries::TargetEntries(QMenu& menu, RunModel& model, const QWidget& chart)
    : QObject(&menu), model_(model) {
    const RadioSubmenu::Entry places[] = {
        {QStringLiteral("Brak"), PlaceValue(Place::None)},
        {QStringLiteral("Punkt startowy (rzut do siebie)"), PlaceValue(Place::Start)},
        {QStringLiteral("Naprzeciwko"), PlaceValue(Place::Opposite)},
        {QStringLiteral("Wskaż na wykresie…"), PlaceValue(Place::Picked)},
    };
    places_ = new RadioSubmenu(menu, QStringLiteral("Cel"), chart, places);
    places_->Menu()->menuAction()->setToolTip(
        QStringLiteral("Gra w łapanie na obracającej się tarczy: łapiący stoi w punkcie "
                       "układu O'x'y', piłkę rzuca się z punktu początkowego z prędkością "
                       "(Vx, Vy). Pas nad wykresem mówi, czy trafiła."));
    places_->Menu()->addSeparator();
    // The captions are fixed text, so a change to CatchTarget::Radii needs one here too.
    const RadioSubmenu::Entry radii[] = {
        {QStringLiteral("0,25 m"), CatchTarget::Radii[0]},
        {QStringLiteral("0,5 m"), CatchTarget::Radii[1]},
        {QStringLiteral("1 m"), CatchTarget::Radii[2]},
    };
    radii_ = new RadioSubmenu(*places_->Menu(), QStringLiteral("Promień trafienia"), chart, radii);
    connect(places_, &RadioSubmenu::Chosen, this,
            [this](const QVariant& place) { Choose(place.toInt()); });
    // Changes a copy of the whole target, so the place and any picked point survive a new radius.
    connect(radii_, &RadioSubmenu::Chosen, this, [this](const QVariant& radius) {
        CatchTarget target = model_.Game().Target();
        target.radius = radius.toDouble();
        model_.SetTarget(target);
    });
    connect(&model_, &RunModel::TargetChanged, this, &TargetEntries::ShowTarget);
    connect(&model_, &RunModel::PickingChanged, this, &TargetEntries::ShowTarget);
    // The signals report only later changes; this marks what the model already holds.
    ShowTarget();
}

QMenu* TargetEntries::Menu() const {
    return places_->Menu();
}

void TargetEntries::Choose(int place) {
    if (place == PlaceValue(Place::Picked)) {
        // The next left click on a chart puts it there.
        model_.SetPicking(true);
        return;
    }
    // The radius stays; a named place has no point of its own.
    model_.SetTarget({static_cast<Place>(place), {}, model_.Game().Target().radius});
}

void TargetEntries::ShowTarget() {
    const CatchTarget& target = model_.Game().Target();
    // With place Start and picking on, Picked is marked; once picking is off, target.place decides
    // again.
    places_->Show(PlaceValue(model_.Picking() ? Place::Picked : target.place));
    radii_->Show(target.radius);
}
