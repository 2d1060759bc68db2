/*
 * Builds a form of six combo boxes whose selected indices, not their texts, hold the user's
 * choice. Choice() turns the indices into an AnimationChoice, SetChoice() does the reverse, and
 * Plan() combines the choice with the run copied at construction. Changing the selection in a box
 * runs Summarise(), which rewrites the frame count and enables the save button only while the plan
 * fits. Nothing is saved here: the buttons only accept or reject the dialog, and the caller reads
 * the choice afterwards.
 */
#include "AnimationDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <array>

namespace {

// In the order of the entries given to rate_, since Choice() uses the box's index here directly.
// The first is the one selected at the start.
constexpr std::array<int, 3> Rates{25, 10, 50};
// Index i is also entry i of size_. The entry after the last of these, index 4, stands for the
// chart's own size.
constexpr std::array<QSize, 4> Sizes{QSize(640, 360), QSize(960, 540), QSize(1280, 720),
                                     QSize(1920, 1080)};
constexpr int DesignedSize = 1; // 960 x 540

QString Seconds(double seconds) {
    return QLocale(QLocale::Polish).toString(seconds, 'f', 1);
}

// Comparing with == is sound here because 0.25 and 0.5 are exact in binary. Other speeds show up
// to three significant digits, so 0.125 gives "×0,125" and 1 gives "×1".
QString Speed(double speed) {
    if (speed == 0.25)
        return QStringLiteral("×¼");
    if (speed == 0.5)
        return QStringLiteral("×½");
    return QStringLiteral("×%1").arg(QLocale(QLocale::Polish).toString(speed, 'g', 3));
}

} // namespace

AnimationDialog::AnimationDialog(const Run& run, QWidget* parent) : QDialog(parent), run_(run) {
    setWindowTitle(QStringLiteral("Zapisz animację"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // The accessible name is the label without the colon that the visible row gets.
    const auto add = [&](const QString& label, const QStringList& entries) {
        auto* box = new QComboBox(this);
        box->addItems(entries);
        box->setAccessibleName(label);
        form->addRow(label + u':', box);
        return box;
    };
    picture_ = add(QStringLiteral("Obraz"),
                   {QStringLiteral("Wykres"), QStringLiteral("Oba układy obok siebie")});
    span_ = add(QStringLiteral("Zakres"),
                {QStringLiteral("Od 0 do pokazanej chwili (t = %1 s)").arg(Seconds(run.shown)),
                 QStringLiteral("Cały przebieg (do t = %1 s)").arg(Seconds(run.furthest))});
    speed_ =
        add(QStringLiteral("Tempo"),
            {QStringLiteral("Tempo w użyciu (%1)").arg(Speed(run.speed)), QStringLiteral("×1")});
    rate_ = add(QStringLiteral("Klatki na sekundę"),
                {QStringLiteral("25"), QStringLiteral("10"), QStringLiteral("50")});
    QStringList sizes;
    for (const QSize size : Sizes)
        sizes << QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
    sizes << QStringLiteral("Jak wykres na ekranie (%1 × %2)")
                 .arg(run.chartSize.width())
                 .arg(run.chartSize.height());
    size_ = add(QStringLiteral("Rozmiar"), sizes);
    size_->setCurrentIndex(DesignedSize);
    format_ = add(QStringLiteral("Format"), {QStringLiteral("Animowany GIF"),
                                             QStringLiteral("Klatki PNG (klatka-0001.png …)")});
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setAccessibleName(QStringLiteral("Liczba klatek"));
    layout->addWidget(summary_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Zapisz…"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    // Connected only once every box is filled and summary_ and buttons_ exist, because Summarise()
    // uses them all. The changes made while filling go unnoticed, hence the direct call below.
    for (QComboBox* box : {picture_, span_, speed_, rate_, size_, format_})
        connect(box, &QComboBox::currentIndexChanged, this, &AnimationDialog::Summarise);
    Summarise();
}

AnimationChoice AnimationDialog::Choice() const {
    AnimationChoice choice;
    choice.bothFrames = picture_->currentIndex() == 1;
    choice.wholeRun = span_->currentIndex() == 1;
    choice.tempoInUse = speed_->currentIndex() == 0;
    // A box with nothing selected has index -1, which is taken as the first rate, 25.
    choice.fps = Rates[static_cast<std::size_t>(std::max(rate_->currentIndex(), 0))];
    const int size = size_->currentIndex();
    // The entry past the table, or no selection, gives an empty size, which means the chart's own.
    choice.size = size >= 0 && size < static_cast<int>(Sizes.size())
                      ? Sizes[static_cast<std::size_t>(size)]
                      : QSize();
    choice.gif = format_->currentIndex() == 0;
    return choice;
}

void AnimationDialog::SetChoice(const AnimationChoice& choice) {
    picture_->setCurrentIndex(choice.bothFrames ? 1 : 0);
    span_->setCurrentIndex(choice.wholeRun ? 1 : 0);
    speed_->setCurrentIndex(choice.tempoInUse ? 0 : 1);
    // A rate that is not in the table leaves the box as it was.
    for (std::size_t i = 0; i < Rates.size(); ++i)
        if (Rates[i] == choice.fps)
            rate_->setCurrentIndex(static_cast<int>(i));
    // The own-size entry is set first as the fallback for an empty or unlisted size, and a match
    // below replaces it. With both frames chosen, Summarise() moves this fallback on to 960 × 540
    // at once, so picture_ has to be set before the size.
    size_->setCurrentIndex(static_cast<int>(Sizes.size()));
    for (std::size_t i = 0; i < Sizes.size(); ++i)
        if (Sizes[i] == choice.size)
            size_->setCurrentIndex(static_cast<int>(i));
    format_->setCurrentIndex(choice.gif ? 0 : 1);
}

AnimationPlan AnimationDialog::Plan() const {
    return PlanOf(Choice(), run_);
}

// Static, so that a plan can be made from a choice and a run without a dialog.
AnimationPlan AnimationDialog::PlanOf(const AnimationChoice& choice, const Run& run) {
    return {choice.fps, choice.tempoInUse ? run.speed : 1.0,
            choice.wholeRun ? run.furthest : run.shown};
}

QString AnimationDialog::FrameCount(std::int64_t frames) {
    // 1 klatka; 2, 3, 4, 22 klatki; 5 to 21, 25, 112 klatek.
    const std::int64_t ones = frames % 10;
    // The tens digit singles out the teens: 112 % 100 / 10 is 1, so 112 takes "klatek" although it
    // ends in 2, while 22 has tens 2 and takes "klatki".
    const std::int64_t tens = frames % 100 / 10;
    const char* noun = frames == 1                           ? "klatka"
                       : ones >= 2 && ones <= 4 && tens != 1 ? "klatki"
                                                             : "klatek";
    return QStringLiteral("%1 %2").arg(frames).arg(QLatin1String(noun));
}

QString AnimationDialog::TooLong() {
    return QStringLiteral("Animacja miałaby ponad %1 klatek: wybierz krótszy zakres, szybsze "
                          "tempo albo mniej klatek na sekundę.")
        .arg(AnimationPlan::MostFrames);
}

void AnimationDialog::Summarise() {
    // Both frames side by side have the show window's proportions: the
    // chart's own size is for the one chart.
    const bool both = picture_->currentIndex() == 1;
    const int own = static_cast<int>(Sizes.size());
    if (auto* sizes = qobject_cast<QStandardItemModel*>(size_->model()))
        sizes->item(own)->setEnabled(!both);
    // Disabling an entry does not deselect it, so a selected own size is moved away here. This
    // signals a change and runs Summarise() again from within, but the index is then no longer
    // `own`, so it goes no deeper.
    if (both && size_->currentIndex() == own)
        size_->setCurrentIndex(DesignedSize);
    const AnimationPlan plan = Plan();
    const std::int64_t frames = plan.Frames();
    // The length told is that of the animation, not of the run: 50 frames at 25 a second are 2,0
    // s.
    if (plan.Fits()) {
        summary_->setText(
            QStringLiteral("%1, %2 s animacji.")
                .arg(FrameCount(frames), Seconds(static_cast<double>(frames) / plan.fps)));
    } else {
        summary_->setText(TooLong());
    }
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(plan.Fits());
}
