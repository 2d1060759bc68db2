/*
 * Ties the chart's menu to the lesson material, the animation saver and two further windows. Copy,
 * paste and preset choices go straight to the lesson material, while the window entries pass
 * through methods that create a window on first use and reuse it afterwards. Each window is handed
 * the menu entry that opens the other.
 */
#include "LessonAids.h"

#include "AnimationSaver.h"
#include "ChartMenu.h"
#include "GraphsWindow.h"
#include "LessonMaterial.h"
#include "ShowWindow.h"
#include "TPlotChart.h"

#include <QAction>
#include <QWidget>

// Owned by `window` through Qt's parent link; the menu, lesson and saver must exist before
// WireMenu connects them.
LessonAids::LessonAids(RunModel& model, TimeControl& time, TPlotChart& chart,
                       const SetupControls& controls, TApplication& application, QWidget& window)
    : QObject(&window), model_(model), time_(time), chart_(chart), window_(window),
      menu_(new ChartMenu(model, time, chart, this)),
      lesson_(new LessonMaterial(model, controls, application, this)),
      animation_(new AnimationSaver(model, application, window)) {
    WireMenu();
}

void LessonAids::WireMenu() {
    connect(menu_, &ChartMenu::CopyDataChosen, lesson_, &LessonMaterial::CopyData);
    connect(menu_, &ChartMenu::CopySetupChosen, lesson_, &LessonMaterial::CopySetup);
    connect(menu_, &ChartMenu::PasteSetupChosen, lesson_, &LessonMaterial::PasteSetup);
    connect(menu_, &ChartMenu::PresetChosen, lesson_, &LessonMaterial::ApplyPreset);
    // F11 and F9 work anywhere in the window, not only in the open menu.
    connect(menu_->ShowWindowEntry(), &QAction::triggered, this, &LessonAids::OpenShowWindow);
    connect(menu_->GraphsEntry(), &QAction::triggered, this, &LessonAids::OpenGraphsWindow);
    window_.addActions({menu_->ShowWindowEntry(), menu_->GraphsEntry()});
    connect(menu_->AnimationEntry(), &QAction::triggered, this, [this] {
        // No observer is named for this chart, unlike the show window's charts below.
        animation_->Offer({&chart_, std::nullopt});
    });
}

ShowWindow* LessonAids::OpenShowWindow() {
    if (show_ == nullptr) {
        show_ = new ShowWindow(model_, time_, window_, chart_.WindColor(), menu_->GraphsEntry());
        // Connected only on creation; connecting at every opening would make one request call
        // Offer repeatedly.
        connect(show_, &ShowWindow::AnimationWanted, this, [this](Observer observer) {
            animation_->Offer({show_->Chart(observer), observer});
        });
    }
    show_->Open();
    return show_;
}

GraphsWindow* LessonAids::OpenGraphsWindow() {
    if (graphs_ == nullptr) {
        graphs_ =
            new GraphsWindow(model_, time_, window_, chart_.WindColor(), menu_->ShowWindowEntry());
    }
    graphs_->Open();
    return graphs_;
}

void LessonAids::CloseShowWindow() {
    // Null until first opened; the pointer is kept after closing, so the next opening reuses the
    // window.
    if (show_ != nullptr)
        show_->close();
}
