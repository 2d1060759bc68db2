#include "LessonAids.h"

#include "ChartMenu.h"
#include "LessonMaterial.h"
#include "ShowWindow.h"
#include "TForm1.h"
#include "TPlotChart.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QShortcut>

LessonAids::LessonAids(TForm1& form, TApplication& application)
    : QObject(&form), form_(form), menu_(new ChartMenu(*form.PlotChart1, this)),
      lesson_(new LessonMaterial(form, application)) {
    WireMenu();
    auto* show = new QShortcut(QKeySequence(Qt::Key_F11), &form, [this] { OpenShowWindow(); });
    show->setAutoRepeat(false);
}

void LessonAids::WireMenu() {
    // A new choice of vectors shows at once and leaves the run as it is.
    connect(menu_, &ChartMenu::VectorsChanged, this, [this] {
        ShowVectors();
        form_.PlotChart1->Redraw();
        if (show_ != nullptr)
            show_->FollowVectors();
        emit VectorsShown();
    });
    connect(menu_, &ChartMenu::CopyDataChosen, lesson_, &LessonMaterial::CopyData);
    connect(menu_, &ChartMenu::CopySetupChosen, lesson_, &LessonMaterial::CopySetup);
    connect(menu_, &ChartMenu::PasteSetupChosen, lesson_, &LessonMaterial::PasteSetup);
    connect(menu_, &ChartMenu::PresetChosen, lesson_, &LessonMaterial::ApplyPreset);
    connect(menu_, &ChartMenu::ShowWindowChosen, this, &LessonAids::OpenShowWindow);
}

ShowWindow* LessonAids::OpenShowWindow() {
    if (show_ == nullptr)
        show_ = new ShowWindow(form_);
    show_->Open();
    return show_;
}

void LessonAids::CloseShowWindow() {
    if (show_ != nullptr)
        show_->close();
}

VectorArrows::Situation LessonAids::SituationOf(const TForm1& form, Observer observer,
                                                double time) {
    const TForm1::State state = form.Snapshot();
    return {{state.X0, state.Y0, state.Vx, state.Vy, state.Omega},
            time,
            observer,
            form.CheckBox1->isChecked()};
}

void LessonAids::ShowVectors() {
    VectorArrows::Show(*form_.PlotChart1, form_.SceneItems(), menu_->Vectors(),
                       SituationOf(form_, form_.CurrentObserver(), form_.Snapshot().Time));
}

QString LessonAids::Describe(const QString& view) const {
    return VectorArrows::DescribeChart(
        view, menu_->Vectors(), SituationOf(form_, form_.CurrentObserver(), form_.Snapshot().Time));
}

void LessonAids::FollowReset() {
    if (show_ != nullptr)
        show_->FollowReset();
}

void LessonAids::FollowStep(double timeBefore) {
    if (show_ != nullptr)
        show_->FollowStep(timeBefore);
}
