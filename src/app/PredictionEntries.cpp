#include "PredictionEntries.h"

#include "RunModel.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

PredictionEntries::PredictionEntries(RunModel& model, std::optional<Observer> observer,
                                     const QKeySequence& coverKey, QWidget& window)
    : QObject(&window), model_(model), observer_(observer) {
    cover_ = new QAction(this);
    cover_->setCheckable(true);
    cover_->setShortcut(coverKey);
    cover_->setAutoRepeat(false);
    connect(cover_, &QAction::toggled, this,
            [this](bool covered) { model_.SetCovered(Covered(), covered); });
    erase_ = new QAction(QStringLiteral("Wymaż przewidywanie"), this);
    connect(erase_, &QAction::triggered, this, [this] { model_.ClearPrediction(Covered()); });
    undo_ = new QAction(QStringLiteral("Usuń ostatnią linię przewidywania"), this);
    // A field with the focus keeps these for its own text.
    undo_->setShortcuts({QKeySequence(Qt::Key_Backspace), QKeySequence::Undo});
    connect(undo_, &QAction::triggered, this, [this] {
        // A window with a chart of each frame takes the stroke drawn last
        // over either; one chart, that of the frame it shows.
        if (observer_)
            model_.RemoveLatestStroke();
        else
            model_.RemoveLastStroke(Covered());
    });
    if (!coverKey.isEmpty())
        window.addActions({cover_, undo_});
    FollowCover();
    connect(&model_, &RunModel::CoverChanged, this, &PredictionEntries::FollowCover);
    // A reset may show the run from the other frame.
    connect(&model_, &RunModel::WasReset, this, &PredictionEntries::FollowCover);
}

// A fixed observer wins; without one the answer changes with the run's observer, so it must not be
// stored across a reset.
Observer PredictionEntries::Covered() const {
    return observer_.value_or(model_.State().observer);
}

void PredictionEntries::AddTo(QMenu& menu) const {
    menu.addAction(cover_);
    menu.addAction(erase_);
}

void PredictionEntries::FollowCover() {
    const Observer frame = Covered();
    cover_->setText(frame == Observer::Rotating ? QStringLiteral("Zasłoń O'x'y' (przewidywanie)")
                                                : QStringLiteral("Zasłoń Oxy (przewidywanie)"));
    // Shown, not chosen: the model has it already.
    const QSignalBlocker quiet(cover_);
    cover_->setChecked(model_.Covered(frame));
}
