#pragma once

#include "AnimationPlan.h"
#include "ShowLayout.h"

#include <QDialog>
#include <QSize>

#include <cstdint>

class QComboBox;
class QDialogButtonBox;
class QLabel;

// What an animation is to show, and how: the one chart or both frames, up to
// the instant shown or the whole run, at the tempo in use or ×1, the frames
// a second, the size and the file's kind.
struct AnimationChoice {
    bool bothFrames = false;
    bool wholeRun = false;
    bool tempoInUse = true;
    int fps = 25;
    QSize size{960, 540}; // empty: one chart at its own size
    bool gif = true;      // or numbered PNG frames in a folder
};

// "Zapisz animację…": Qt's own widgets, each choice named for a screen
// reader, and the number of frames the choice makes.
class AnimationDialog : public QDialog {
    Q_OBJECT

public:
    // The run's instant shown and furthest instant, its tempo as a speed
    // (×1 is 1), and the chart's own size, for the choices' texts.
    struct Run {
        double shown = 0.0;
        double furthest = 0.0;
        double speed = 1.0;
        QSize chartSize{ShowLayout::ChartWidth, ShowLayout::ChartHeight};
    };
    AnimationDialog(const Run& run, QWidget* parent);

    AnimationChoice Choice() const;
    void SetChoice(const AnimationChoice& choice);
    // The instants the choice shows.
    AnimationPlan Plan() const;
    // The instants `choice` shows of `run`.
    static AnimationPlan PlanOf(const AnimationChoice& choice, const Run& run);
    // Why a plan that does not fit is refused.
    static QString TooLong();
    // "1 klatka", "3 klatki", "5 klatek".
    static QString FrameCount(std::int64_t frames);

    QComboBox* PictureBox() const { return picture_; }
    QComboBox* SpanBox() const { return span_; }
    QComboBox* SpeedBox() const { return speed_; }
    QComboBox* RateBox() const { return rate_; }
    QComboBox* SizeBox() const { return size_; }
    QComboBox* FormatBox() const { return format_; }
    QLabel* Summary() const { return summary_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

private:
    // The frames the choice makes, and whether it may be saved.
    void Summarise();

    Run run_;
    QComboBox* picture_ = nullptr;
    QComboBox* span_ = nullptr;
    QComboBox* speed_ = nullptr;
    QComboBox* rate_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* format_ = nullptr;
    QLabel* summary_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
