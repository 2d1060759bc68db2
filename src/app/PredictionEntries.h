#pragma once

#include "RunState.h"

#include <QKeySequence>
#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QWidget;
class RunModel;

// The class's prediction as a window offers it: an entry that covers a
// frame's chart for the prediction and lifts the cover again, one that
// erases the prediction, and Backspace and Ctrl+Z, which take its last stroke
// away. The cover is the run model's, so that every chart of that frame
// shows it.
class PredictionEntries : public QObject {
    Q_OBJECT

public:
    // Entries for `observer`'s frame, or, with none, for the frame the run is
    // seen from; the cover answers to `coverKey` in `window`. With no key
    // the window gets no keys of these entries: another's are there. With a
    // frame given, the window shows both frames: Backspace and Ctrl+Z take
    // the stroke drawn last over either.
    PredictionEntries(RunModel& model, std::optional<Observer> observer,
                      const QKeySequence& coverKey, QWidget& window);

    QAction* CoverEntry() const { return cover_; }
    QAction* EraseEntry() const { return erase_; }
    QAction* UndoEntry() const { return undo_; }
    // The cover and the eraser, at the end of `menu`.
    void AddTo(QMenu& menu) const;

private:
    Observer Covered() const;
    // The entry's check and text as the model has the cover now.
    void FollowCover();

    RunModel& model_;
    std::optional<Observer> observer_;
    QAction* cover_ = nullptr;
    QAction* erase_ = nullptr;
    QAction* undo_ = nullptr;
};
