/*
 * Turns a span of the run into an animated GIF or a folder of numbered PNG files. Offer fixes the
 * facts of the run, asks for a choice and a path, and hands all of it to the private Save, which
 * plans the frames, fills in their look and picks SaveGif or SavePngs. Both lend Draw a callback
 * that stores one picture at a time, while Draw owns the loop, the progress dialog and the stop on
 * a cancel or a failed step.
 */
#include "AnimationSaver.h"

#include "AnimationFrames.h"
#include "AnimationPalette.h"
#include "Exceptions.h"
#include "GifWriter.h"
#include "RunModel.h"
#include "ShowLayout.h"
#include "TApplication.h"
#include "TPlotChart.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QLocale>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSettings>

#include <vector>

namespace {

const QString FramePrefix = QStringLiteral("klatka-");

// QSettings cannot be copied, so it is returned as a temporary, built straight in the caller's
// variable.
QSettings Settings() {
    return QSettings(QStringLiteral("Vantelo"), QStringLiteral("Vantelo"));
}

// "klatka-0001.png": the frames numbered from 1, as wide as the last needs.
QString FrameName(std::int64_t index, std::int64_t count) {
    // At least four digits, with leading zeros so that names sort in frame order: a count of 250
    // ends at klatka-0250.png, while a count of 12000 starts at klatka-00001.png.
    const int digits = std::max(4, static_cast<int>(QString::number(count).size()));
    return FramePrefix + QStringLiteral("%1.png").arg(index + 1, digits, 10, QLatin1Char('0'));
}

} // namespace

AnimationSaver::AnimationSaver(RunModel& model, TApplication& application, QWidget& window)
    : QObject(&window), model_(model), application_(application) {}

AnimationDialog::Run AnimationSaver::RunFor(const Source& source) const {
    const RunState& run = model_.State();
    AnimationDialog::Run facts;
    facts.shown = run.time;
    facts.furthest = run.FurthestTime();
    // A tempo equal to QuartersPerStep gives a speed of 1.0. The cast keeps the fraction for
    // tempos that are not a whole multiple of it.
    facts.speed = static_cast<double>(model_.Tempo()) / RunState::QuartersPerStep;
    facts.chartSize = source.chart->size();
    return facts;
}

void AnimationSaver::Offer(const Source& source) {
    // A playing run goes on under the dialogs: what is saved is the span
    // the dialog told of.
    const AnimationDialog::Run facts = RunFor(source);
    // Over the window the menu was opened on: the show window may fill the
    // projector while the main window is an icon on the laptop.
    QWidget* over = source.chart->window();
    AnimationDialog dialog(facts, over);
    // The dialog opens with the choice accepted last. That choice lives in this object only, while
    // the path is remembered in the settings.
    dialog.SetChoice(last_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept before the path is asked for, so dismissing the file dialog does not lose the choice
    // just made.
    last_ = dialog.Choice();
    const QString path = AskPath(last_.gif, *over);
    if (!path.isEmpty())
        Save(last_, source, path, facts);
}

// Returns an empty string when the dialog is dismissed, and Offer then saves nothing. The GIF and
// the folder are remembered under separate keys, so a file's path is not preselected where a
// folder is wanted.
QString AnimationSaver::AskPath(bool gif, QWidget& over) {
    QSettings settings = Settings();
    const QString key = gif ? QStringLiteral("animacja/plik") : QStringLiteral("animacja/folder");
    QFileDialog dialog(&over);
    dialog.setWindowTitle(gif ? QStringLiteral("Zapisz animację jako GIF")
                              : QStringLiteral("Folder na klatki PNG"));
    if (gif) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("Animowany GIF (*.gif)"));
        // Added to a name typed without an extension: "ruch" becomes "ruch.gif".
        dialog.setDefaultSuffix(QStringLiteral("gif"));
        // It asks before replacing a file that is there.
    } else {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    }
    const QString last = settings.value(key).toString();
    if (!last.isEmpty())
        dialog.selectFile(last);
    // The second test guards front() below, which needs a list that is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().front();
    // Stored as soon as it is chosen, so the place is offered again even if the saving then fails
    // or is cancelled.
    settings.setValue(key, path);
    return path;
}

// For a call without the dialog: the facts are read from the run at this moment.
bool AnimationSaver::Save(const AnimationChoice& choice, const Source& source,
                          const QString& path) {
    return Save(choice, source, path, RunFor(source));
}

bool AnimationSaver::Save(const AnimationChoice& choice, const Source& source, const QString& path,
                          const AnimationDialog::Run& facts) {
    const AnimationPlan plan = AnimationDialog::PlanOf(choice, facts);
    // Tested before any file is opened, so a plan that does not fit leaves an existing target
    // untouched.
    if (!plan.Fits()) {
        Fail(AnimationDialog::TooLong());
        return false;
    }
    QWidget& window = *source.chart->window();
    AnimationFrames::Look look;
    look.picture =
        choice.bothFrames ? AnimationFrames::Picture::BothFrames : AnimationFrames::Picture::Chart;
    look.observer = source.observer;
    // An empty size in the choice stands for the chart's own size, but only when a single chart is
    // drawn. With both frames the size goes on as the choice gives it.
    look.ownSize = !choice.bothFrames && choice.size.isEmpty();
    look.size = look.ownSize ? source.chart->size() : choice.size;
    look.ownZoom = source.chart->Zoom();
    look.font = source.chart->font();
    look.windColor = source.chart->WindColor();
    look.background = window.palette().color(QPalette::Window);
    look.text = window.palette().color(QPalette::WindowText);
    look.titles[0] = ShowLayout::TitleOf(Observer::Inertial);
    look.titles[1] = ShowLayout::TitleOf(Observer::Rotating);
    // In the same unit as in RunFor: QuartersPerStep is normal speed, used when the choice leaves
    // the tempo out.
    look.tempo = choice.tempoInUse ? model_.Tempo() : RunState::QuartersPerStep;
    AnimationFrames frames(model_, look);
    return choice.gif ? SaveGif(frames, plan, path, window) : SavePngs(frames, plan, path, window);
}

// True only when every frame was taken and no cancel came. After false, the callers know a cancel
// by an empty `failure` and, for a GIF, an encoder that has not failed.
bool AnimationSaver::Draw(AnimationFrames& frames, const AnimationPlan& plan, const Frame& take,
                          QString& failure, QWidget& over) {
    const std::int64_t count = plan.Frames();
    QProgressDialog progress(QStringLiteral("Zapisywanie animacji…"), QStringLiteral("Anuluj"), 0,
                             static_cast<int>(count), &over);
    progress.setWindowTitle(QStringLiteral("Zapisz animację"));
    progress.setAccessibleName(QStringLiteral("Zapisywanie animacji"));
    // A modal progress dialog handles events inside setValue, which is what lets the button, or a
    // call to Cancel, act while this loop holds the thread.
    progress.setWindowModality(Qt::WindowModal);
    // Shown at once, without waiting for Qt's estimate of how long the work will take.
    progress.setMinimumDuration(0);
    // With these two off, reaching the maximum neither hides nor resets the dialog, so the last
    // wasCanceled still has its state to read.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // A QPointer, so it turns null by itself when the local dialog is destroyed, whichever way
    // this method ends.
    progress_ = &progress;
    for (std::int64_t k = 0; k < count; ++k) {
        progress.setLabelText(QStringLiteral("Klatka %1 z %2").arg(k + 1).arg(count));
        // The bar counts frames finished and the label names the one in work: for the first of 20
        // the label says 1 and the bar stands at 0. The cancel is tested right after, as this call
        // is where a click is noticed.
        progress.setValue(static_cast<int>(k));
        if (progress.wasCanceled())
            return false;
        const double time = plan.TimeOf(k);
        QImage frame;
        try {
            frame = frames.At(time);
        } catch (const EMathError&) {
            // A run whose step failed stops there: no frame lies beyond it.
            failure = QStringLiteral("w chwili t = %1 s ruch wychodzi poza zakres liczb")
                          .arg(QLocale(QLocale::Polish).toString(time, 'f', 2));
            return false;
        }
        if (!take(frame, k))
            return false;
    }
    progress.setValue(static_cast<int>(count));
    // The setValue above may itself take in a click, so a cancel after the last frame still counts
    // and the output is dropped.
    return !progress.wasCanceled();
}

// Only marks the dialog as cancelled. Draw sees the mark at its next test, and the files are taken
// away after it returns, so they may still be there when this call ends.
void AnimationSaver::Cancel() {
    if (progress_)
        progress_->cancel();
}

bool AnimationSaver::SaveGif(AnimationFrames& frames, const AnimationPlan& plan,
                             const QString& path, QWidget& over) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Fail(QStringLiteral("Nie można zapisać animacji w pliku „%1”: %2.")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const AnimationFrames::Look& look = frames.Looks();
    const QRgb window[] = {look.windColor, look.background.rgb(), look.text.rgb()};
    // Built once from the look's colours before any frame is drawn, because all frames share the
    // file's one colour table.
    AnimationPalette palette(window);
    // A writer that could not start is not tested here: its first Add returns false, and the
    // failure is told below.
    GifWriter gif(file, frames.Size(), palette.Colours());
    // One buffer for all frames: Map fills it and Add reads it before the next frame is drawn.
    std::vector<std::uint8_t> entries;
    QString failure;
    const bool drawn = Draw(
        frames, plan,
        [&](const QImage& frame, std::int64_t k) {
            palette.Map(frame, entries);
            return gif.Add(entries, plan.DelayOf(k));
        },
        failure, over);
    const auto notSaved = [&](const QString& why) {
        Fail(QStringLiteral("Nie udało się zapisać animacji w pliku „%1”: %2. Plik nie został "
                            "zapisany.")
                 .arg(QDir::toNativeSeparators(path), why));
    };
    // Here drawing stopped although the encoder is sound: a frame could not be drawn, or the user
    // cancelled. A failed encoder goes on to the shared failure path below, where Finish returns
    // false.
    if (!drawn && !gif.Failed()) {
        file.cancelWriting(); // the temporary file goes
        if (!failure.isEmpty())
            notSaved(failure); // else cancelled
        return false;
    }
    // The order matters: Finish writes the end of the file, and only then may commit put it in the
    // target's place. When Finish fails, commit is skipped and an older file stays as it was.
    if (gif.Finish() && file.commit())
        return true;
    // The file's own reason, read before cancelling puts one of its own there.
    const QString why = file.error() != QFileDevice::NoError
                            ? file.errorString()
                            : QStringLiteral("kodowanie GIF się nie powiodło");
    file.cancelWriting();
    notSaved(why);
    return false;
}

// Each picture is committed as a file of its own, so keeping all or none takes a list of those
// written and a removal at the end.
bool AnimationSaver::SavePngs(AnimationFrames& frames, const AnimationPlan& plan,
                              const QString& folder, QWidget& over) {
    const QDir dir(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!dir.exists()) {
        Fail(QStringLiteral("Folder „%1” nie istnieje.").arg(shown));
        return false;
    }
    // Frames of another animation, or files not of this program: none is
    // written over.
    if (!dir.entryList({FramePrefix + QStringLiteral("*.png")}, QDir::Files | QDir::Hidden)
             .isEmpty()) {
        Fail(QStringLiteral("Folder „%1” zawiera już pliki %2….png: wybierz pusty folder albo "
                            "usuń te pliki.")
                 .arg(shown, FramePrefix));
        return false;
    }
    const std::int64_t count = plan.Frames();
    std::vector<QString> written;
    // Filled from two sides: by Draw for a frame that cannot be drawn, and by the callback,
    // through its capture, for one that cannot be stored.
    QString failure;
    const bool drawn = Draw(
        frames, plan,
        [&](const QImage& frame, std::int64_t k) {
            // Encoded in memory first, one frame at a time: a file that cannot
            // take it fails in the writing alone, where it is put right.
            QBuffer encoded;
            encoded.open(QIODevice::WriteOnly);
            QImageWriter writer(&encoded, "png");
            if (!writer.write(frame)) {
                failure = writer.errorString();
                return false;
            }
            const QString name = dir.filePath(FrameName(k, count));
            QSaveFile file(name);
            // Evaluated left to right, so commit runs only after a complete write; a short write
            // counts as a failure.
            if (!file.open(QIODevice::WriteOnly) || file.write(encoded.data()) != encoded.size() ||
                !file.commit()) {
                failure = file.errorString();
                file.cancelWriting();
                return false;
            }
            // Listed only once committed. As no file with the prefix was found at the start, the
            // removal below is confined to this call's own frames.
            written.push_back(name);
            return true;
        },
        failure, over);
    if (drawn)
        return true;
    for (const QString& name : written)
        QFile::remove(name);
    // Empty after a cancel, which therefore shows no message.
    if (!failure.isEmpty()) {
        Fail(QStringLiteral("Nie udało się zapisać klatek w folderze „%1”: %2. Żadna klatka nie "
                            "została zapisana.")
                 .arg(shown, failure));
    }
    return false;
}

void AnimationSaver::Fail(const QString& message) {
    application_.ShowMessage(message);
}
