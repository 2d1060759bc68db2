#include "LessonAids.h"

#include "ChartMenu.h"
#include "GraphsWindow.h"
#include "LessonMaterial.h"
#include "RunModel.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "VectorArrows.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

LessonAids::LessonAids(RunModel& model, TPlotChart& chart, const Scene& scene,
                       const SetupControls& controls, TApplication& application, QWidget& window)
    : QObject(&window), model_(model), chart_(chart), scene_(scene), window_(window),
      menu_(new ChartMenu(model, chart, this)),
      lesson_(new LessonMaterial(model, controls, application, this)) {
    WireMenu();
    // The arrows go with the run; the window redraws its chart after each
    // reset and step.
    connect(&model_, &RunModel::WasReset, this, &LessonAids::ShowVectors);
    connect(&model_, &RunModel::Stepped, this, &LessonAids::ShowVectors);
    // A new choice of vectors shows at once and leaves the run as it is.
    connect(&model_, &RunModel::VectorsChanged, this, [this] {
        ShowVectors();
        chart_.Redraw();
    });
    auto* show = new QShortcut(QKeySequence(Qt::Key_F11), &window, [this] { OpenShowWindow(); });
    show->setAutoRepeat(false);
    auto* graphs = new QShortcut(QKeySequence(Qt::Key_F9), &window, [this] { OpenGraphsWindow(); });
    graphs->setAutoRepeat(false);
}

void LessonAids::WireMenu() {
    connect(menu_, &ChartMenu::CopyDataChosen, lesson_, &LessonMaterial::CopyData);
    connect(menu_, &ChartMenu::CopySetupChosen, lesson_, &LessonMaterial::CopySetup);
    connect(menu_, &ChartMenu::PasteSetupChosen, lesson_, &LessonMaterial::PasteSetup);
    connect(menu_, &ChartMenu::PresetChosen, lesson_, &LessonMaterial::ApplyPreset);
    connect(menu_, &ChartMenu::ShowWindowChosen, this, &LessonAids::OpenShowWindow);
    connect(menu_, &ChartMenu::GraphsChosen, this, &LessonAids::OpenGraphsWindow);
    connect(menu_, &ChartMenu::StepForwardChosen, this, &LessonAids::StepForwardRequested);
    connect(menu_, &ChartMenu::StepBackChosen, this, &LessonAids::StepBackRequested);
}

ShowWindow* LessonAids::OpenShowWindow() {
    if (show_ == nullptr) {
        show_ = new ShowWindow(model_, window_, chart_.WindColor());
        ForwardRequests(show_);
        connect(show_, &ShowWindow::GraphsRequested, this, &LessonAids::OpenGraphsWindow);
    }
    show_->Open();
    return show_;
}

GraphsWindow* LessonAids::OpenGraphsWindow() {
    if (graphs_ == nullptr) {
        graphs_ = new GraphsWindow(model_, window_, chart_.WindColor());
        ForwardRequests(graphs_);
        connect(graphs_, &GraphsWindow::ShowWindowRequested, this, &LessonAids::OpenShowWindow);
    }
    graphs_->Open();
    return graphs_;
}

template <typename Window> void LessonAids::ForwardRequests(Window* window) {
    connect(window, &Window::StartStopRequested, this, &LessonAids::StartStopRequested);
    connect(window, &Window::ClearRequested, this, &LessonAids::ClearRequested);
    connect(window, &Window::StepForwardRequested, this, &LessonAids::StepForwardRequested);
    connect(window, &Window::StepBackRequested, this, &LessonAids::StepBackRequested);
    connect(window, &Window::InstantRequested, this, &LessonAids::InstantRequested);
}

void LessonAids::CloseShowWindow() {
    if (show_ != nullptr)
        show_->close();
}

void LessonAids::ShowVectors() {
    const RunState& run = model_.State();
    VectorArrows::Show(chart_, scene_, model_.Vectors(),
                       model_.SituationAt(run.observer, run.time));
}
