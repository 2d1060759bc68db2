#pragma once

#include "AnimationDialog.h"
#include "RunState.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <functional>
#include <optional>

class AnimationFrames;
class QImage;
class QProgressDialog;
class RunModel;
class TApplication;
class TPlotChart;

// "Zapisz animację…": the run saved as an animated GIF or as numbered PNG
// frames, for slides and learning platforms where the program cannot run.
// The frames are drawn off screen one after another and written as they
// come; the run on screen goes on as it was. A file appears only whole: a
// GIF is written under a temporary name beside the target and renamed when
// complete, and frames written before a failure or a cancel are taken away
// again.
class AnimationSaver : public QObject {
    Q_OBJECT

public:
    // The chart the menu was opened on, and the observer it shows: fixed in
    // the show window, the run's in the main window.
    struct Source {
        TPlotChart* chart = nullptr;
        std::optional<Observer> observer;
    };

    AnimationSaver(RunModel& model, TApplication& application, QWidget& window);

    // The dialog, then Qt's file dialog, then the saving with its progress.
    void Offer(const Source& source);
    // Saves `choice` into `path`: the GIF file, or the folder for PNG
    // frames. True when saved; a failure is told in the error box, a cancel
    // says nothing, and neither leaves a file behind.
    bool Save(const AnimationChoice& choice, const Source& source, const QString& path);
    // Stops a saving under way as its "Anuluj" does, leaving no file.
    void Cancel();

private:
    using Frame = std::function<bool(const QImage& frame, std::int64_t index)>;
    // The same for the run as `facts` tell of it, which may have gone on since.
    bool Save(const AnimationChoice& choice, const Source& source, const QString& path,
              const AnimationDialog::Run& facts);
    // Draws each frame of `plan` and hands it on, with the progress shown;
    // false when cancelled, when `take` failed, or when a frame could not be
    // drawn, which `failure` then tells.
    // The progress stands over `over`, the window saved from.
    bool Draw(AnimationFrames& frames, const AnimationPlan& plan, const Frame& take,
              QString& failure, QWidget& over);
    bool SaveGif(AnimationFrames& frames, const AnimationPlan& plan, const QString& path,
                 QWidget& over);
    bool SavePngs(AnimationFrames& frames, const AnimationPlan& plan, const QString& folder,
                  QWidget& over);
    AnimationDialog::Run RunFor(const Source& source) const;
    void Fail(const QString& message);
    // Qt's file dialog for the GIF or the frames' folder, from the last one.
    QString AskPath(bool gif, QWidget& over);

    RunModel& model_;
    QPointer<QProgressDialog> progress_; // while a saving is under way
    TApplication& application_;
    AnimationChoice last_;
};
