#include "ShowWindow.h"

#include "ChartMenuKey.h"
#include "ChartSubmenu.h"
#include "KeptRunEntries.h"
#include "NumberText.h"
#include "OverlayEntries.h"
#include "PredictionEntries.h"
#include "RangeEntries.h"
#include "RunModel.h"
#include "ShowLayout.h"
#include "ShowScreens.h"
#include "TPlotChart.h"
#include "TargetEntries.h"
#include "TimeBar.h"
#include "TimeBarStyle.h"
#include "TimeControl.h"
#include "TimeEntries.h"
#include "VectorEntries.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The time as long as a lesson makes it, to size the label for.
const QString LongTime = QStringLiteral("t = 00000.000 s   ×¼");

// What `text` needs of the label's width, with room to spare.
int TimeWidth(const QLabel& label, const QString& text) {
    const QFontMetrics metrics(label.font());
    return metrics.horizontalAdvance(text) + metrics.averageCharWidth();
}

} // namespace

ShowWindow::ShowWindow(RunModel& model, TimeControl& time, QWidget& mainWindow, TColor windColor,
                       QAction* graphs)
    : QWidget(&mainWindow, Qt::Window), model_(model), time_(time), mainWindow_(mainWindow),
      windColor_(windColor), graphs_(graphs) {
    setWindowTitle(QStringLiteral("Vantelo: pokaz"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(
        QStringLiteral("Ten sam ruch widziany jednocześnie z układu Oxy (po lewej) "
                       "i z układu O'x'y' (po prawej)."));
    setWindowIcon(mainWindow.windowIcon());
    setFont(mainWindow.font());
    setPalette(mainWindow.palette());
    setAutoFillBackground(true);
    for (const Observer observer : {Observer::Inertial, Observer::Rotating})
        CreateSide(SideOf(observer), observer, ShowLayout::TitleOf(observer));
    timeLabel_ = new QLabel(this);
    timeLabel_->setAlignment(Qt::AlignCenter);
    timeLabel_->setAccessibleName(QStringLiteral("Czas"));
    bar_ = new ::TimeBar(this);
    bar_->setAccessibleName(QStringLiteral("Pasek czasu"));
    // Made after the bar, so that it goes after it too.
    barStyle_ = new TimeBarStyle;
    barStyle_->setParent(this);
    bar_->setStyle(barStyle_);
    connect(bar_, &QSlider::valueChanged, this, [this](int step) { time_.GoToStep(step); });
    // Let go, the handle shows the step shown again: held still while the
    // run went on, or over a reset, it was left behind.
    connect(bar_, &QSlider::sliderReleased, this, [this] { FollowOnBar(model_.State().time); });

    // P, as the question on the cover asks of the class.
    prediction_ = new PredictionEntries(model_, Observer::Rotating, QKeySequence(Qt::Key_P), *this);
    // An Oxy cover laid in the main window stays over this window's Oxy
    // chart when the main window turns to O'x'y': it is lifted here too.
    oxyCover_ = new PredictionEntries(model_, Observer::Inertial, QKeySequence(), *this);
    for (Side& side : sides_)
        AddMenuEntries(side);
    AddKeys();
    connect(qApp, &QGuiApplication::screenRemoved, this, &ShowWindow::ScreenRemoved);
    connect(&model_, &RunModel::WasReset, this, &ShowWindow::FollowReset);
    connect(&model_, &RunModel::Stepped, this, &ShowWindow::FollowStep);
    connect(&model_, &RunModel::TempoChanged, this, [this] {
        // The time's decimals follow the tempo, in the label and the charts' descriptions.
        FollowVectors();
        WriteTime();
    });
    connect(&model_, &RunModel::VectorsChanged, this, &ShowWindow::FollowVectors);
    // What the model adds to every chart, shown at once; the run goes on.
    const auto follow = [this](auto changed, void (RunView::*show)()) {
        connect(&model_, changed, this, [this, show] { FollowEachSide(show); });
    };
    follow(&RunModel::CoverChanged, &RunView::ShowCover);
    follow(&RunModel::PredictionChanged, &RunView::ShowCover);
    follow(&RunModel::KeptChanged, &RunView::ShowKept);
    follow(&RunModel::InkChanged, &RunView::ShowInk);
    follow(&RunModel::RangeChanged, &RunView::ShowRange);
    follow(&RunModel::TargetChanged, &RunView::ShowTarget);
    follow(&RunModel::PickingChanged, &RunView::ShowTarget);
    connect(&model_, &RunModel::MarksChanged, this, &ShowWindow::FollowVectors);
    resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
}

void ShowWindow::CreateSide(Side& side, Observer observer, const QString& title) {
    side.observer = observer;
    auto* chart = new TPlotChart(this);
    chart->SetWindColor(windColor_);
    // The frames' names keep their capitals: "Wykres: obserwator w układzie O'x'y'".
    QString name = title;
    name[0] = name[0].toLower();
    chart->setAccessibleName(QStringLiteral("Wykres: ") + name);
    side.view.emplace(*chart, model_, observer);
    side.title = new QLabel(title, this);
    side.title->setAlignment(Qt::AlignCenter);
}

void ShowWindow::AddMenuEntries(Side& side) {
    // Presenting full screen, the teacher changes the arrows here: the same
    // entries as the main window's menu, so a choice shows in both.
    TPlotChart& chart = side.view->Chart();
    QMenu& menu = *chart.ContextMenu();
    const Observer observer = side.observer;
    menu.addAction(QStringLiteral("Zapisz animację…"), this,
                   [this, observer] { emit AnimationWanted(observer); });
    menu.addSeparator();
    // Each side sees from one frame for good: Oxy's force entries stay off.
    (new VectorEntries(model_, chart, this))->SetObserver(observer);
    menu.addSeparator();
    new TimeEntries(model_, time_, chart, this);
    menu.addAction(graphs_);
    menu.addSeparator();
    // P covers O'x'y' from either chart; each chart's eraser erases its own.
    menu.addAction(prediction_->CoverEntry());
    menu.addAction(PredictionOn(observer).EraseEntry());
    if (observer == Observer::Inertial)
        AddOxyCoverEntry(menu);
    new KeptRunEntries(model_, chart, this);
    AddInkEntry(menu, model_);
    AddTimeMarksEntry(menu, model_);
    AddRangeEntries(menu, model_, chart);
    new TargetEntries(menu, model_, chart);
    side.screens = AddChartSubmenu(menu, QStringLiteral("Ekran"), chart);
    QMenu* screens = side.screens;
    // Screens come and go while the program runs: listed as the menu opens.
    connect(&menu, &QMenu::aboutToShow, this, [this, screens] { ListScreens(*screens); });
    ListScreens(*screens);
}

void ShowWindow::AddOxyCoverEntry(QMenu& menu) {
    // Offered only while that cover is up: this window's class predicts
    // in O'x'y'.
    QAction* entry = oxyCover_->CoverEntry();
    menu.addAction(entry);
    const auto follow = [this, entry] { entry->setVisible(model_.Covered(Observer::Inertial)); };
    follow();
    connect(&model_, &RunModel::CoverChanged, entry, follow);
}

void ShowWindow::ListScreens(QMenu& menu) {
    menu.clear();
    // The entries go with the menu's clearing, their group does not.
    qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    const QList<QScreen*> screens = QGuiApplication::screens();
    // One screen leaves nothing to choose.
    menu.menuAction()->setVisible(screens.size() > 1);
    auto* group = new QActionGroup(&menu);
    group->setExclusive(true);
    for (int i = 0; i < screens.size(); ++i) {
        QScreen* screen = screens[i];
        // In the screen's own pixels, as its settings name its resolution.
        const QSize pixels =
            (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
        QAction* entry = menu.addAction(ShowScreens::EntryText(i, screen->name(), pixels));
        entry->setCheckable(true);
        entry->setChecked(screen == this->screen());
        group->addAction(entry);
        // A screen unplugged while its menu is open is gone by the choice.
        connect(entry, &QAction::triggered, this, [this, screen = QPointer<QScreen>(screen)] {
            if (!screen)
                return;
            // The teacher's choice holds for the window's next opening too,
            // for as long as that screen is there.
            chosenScreen_ = screen;
            // Framed or not, it goes there to be the show.
            EnterFullScreen(screen);
        });
    }
}

QScreen* ShowWindow::PickScreen(const QList<QScreen*>& screens) const {
    std::vector<QRect> places;
    places.reserve(static_cast<std::size_t>(screens.size()));
    for (const QScreen* screen : screens)
        places.push_back(screen->geometry());
    const int picked =
        ShowScreens::Pick(places, static_cast<int>(screens.indexOf(mainWindow_.screen())));
    return picked >= 0 ? screens[picked] : nullptr;
}

QScreen* ShowWindow::ScreenForShow() const {
    if (chosenScreen_)
        return chosenScreen_;
    QScreen* picked = PickScreen(QGuiApplication::screens());
    return picked != nullptr ? picked : mainWindow_.screen();
}

void ShowWindow::MoveToScreen(QScreen* screen) {
    if (screen == nullptr)
        return;
    // A window that opens, opens full screen.
    if (isFullScreen() || isHidden())
        EnterFullScreen(screen);
    else
        ShowNormalOn(screen);
}

void ShowWindow::ScreenRemoved(QScreen* screen) {
    if (isHidden() || screen != this->screen())
        return;
    QList<QScreen*> remaining = QGuiApplication::screens();
    remaining.removeAll(screen);
    QScreen* next = PickScreen(remaining);
    MoveToScreen(next);
    if (next == nullptr)
        return;
    // A box or a dialog open over the window goes with it: left where the
    // screen was, it would hold the window from out of sight.
    const QRect room = next->availableGeometry();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() || child->isHidden() || child->screen() != screen)
            continue;
        child->move(ShowScreens::Centred(child->frameGeometry().size(), room).topLeft());
        child->windowHandle()->setScreen(next);
    }
}

void ShowWindow::AddKeys() {
    // F5 to F9 as in the main window.
    addActions(time_.Actions());
    addAction(graphs_);
    // Keys of this window's own, moving the same time as a video player's do.
    const auto once = [this](Qt::Key k, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(k), this, action);
        shortcut->setAutoRepeat(false);
    };
    once(Qt::Key_F11, [this] { ToggleFullScreen(); });
    once(Qt::Key_Escape, [this] { LeaveFullScreenOrClose(); });
    once(Qt::Key_Space, [this] { time_.StartOrStop(); });
    once(Qt::Key_Home, [this] { time_.GoTo(0); });
    once(Qt::Key_End, [this] { time_.GoTo(model_.State().furthestQuarters); });
    for (const Qt::Key faster : {Qt::Key_Plus, Qt::Key_Equal})
        once(faster, [this] { time_.Faster(); });
    once(Qt::Key_Minus, [this] { time_.Slower(); });
    // Held, a step key steps on and on.
    new QShortcut(QKeySequence(Qt::Key_Right), this, [this] { time_.StepForward(); });
    new QShortcut(QKeySequence(Qt::Key_Left), this, [this] { time_.StepBack(); });
    // The charts take no focus and the time bar has no menu of its own: the
    // Menu key opens the menu of the chart under the pointer, or of O'x'y'.
    new ChartMenuKey(*this, {Chart(Observer::Rotating), Chart(Observer::Inertial)});
}

void ShowWindow::ToggleFullScreen() {
    if (isFullScreen())
        ShowNormalOn(screen());
    else
        EnterFullScreen(screen());
}

void ShowWindow::LeaveFullScreenOrClose() {
    if (isFullScreen())
        ShowNormalOn(screen());
    else
        close();
}

void ShowWindow::KeepFramedSize() {
    // Maximised, the size to come back to is the one it had before.
    if (isVisible() && !isFullScreen() && !isMinimized())
        normalSize_.Left(isMaximized() ? normalGeometry().size() : size());
}

void ShowWindow::EnterFullScreen(QScreen* screen) {
    KeepFramedSize();
    // A full-screen window goes where its window manager puts it: it is
    // made a normal one on the screen wanted first, and asked to fill it
    // from there, so the manager knows the state and which screen to fill.
    // The place it takes is the whole screen, so that a projector's X
    // session with no window manager, where nobody acts on the request,
    // shows it filled too.
    if (isFullScreen())
        showNormal();
    setGeometry(screen->geometry());
    setScreen(screen);
    showFullScreen();
}

void ShowWindow::ShowNormalOn(QScreen* screen) {
    // Centred on the screen, at the size it had before it filled one, never
    // thrown over the main window's buttons at the desktop's corner.
    if (isFullScreen())
        showNormal();
    // Placed first: a window goes to the screen that holds its place, and
    // one given a screen of another density first would keep its pixels
    // rather than its size.
    // The window manager's frame, as it frames the main window, goes round
    // it within the screen: on a netbook its title bar would be off the top.
    const QRect room = ShowScreens::FramedRoom(mainWindow_, *screen);
    setGeometry(ShowScreens::Centred(normalSize_.In(room.size()), room));
    setScreen(screen);
    show();
}

void ShowWindow::Open() {
    if (!following_) {
        following_ = true;
        if (!built_) {
            for (Side& side : sides_)
                side.view->Build(model_.State());
            built_ = true;
        }
        if (followedReset_ == model_.Resets()) {
            // The same run as when it closed: its charts go on from where
            // they stood, which is what stepping them again from the start
            // would give, without the stepping.
            CatchUp();
        } else {
            // The whole trace since the last reset, stepped again as the
            // main window stepped it.
            FollowReset();
            FollowStep();
        }
    }
    if (isHidden())
        EnterFullScreen(ScreenForShow());
    else
        setWindowState(windowState() & ~Qt::WindowMinimized); // back from an icon as it was
    raise();
    activateWindow();
}

void ShowWindow::FollowReset() {
    if (!following_)
        return;
    followedReset_ = model_.Resets();
    for (Side& side : sides_) {
        ResetSide(side);
        DrawSide(side);
    }
    WriteTime();
}

void ShowWindow::CatchUp() {
    // What may have changed while closed without a reset, as each side shows
    // it when following; showing the target lays the kept runs as well.
    for (Side& side : sides_) {
        for (void (RunView::*show)() :
             {&RunView::ShowCover, &RunView::ShowInk, &RunView::ShowRange, &RunView::ShowTarget})
            (*side.view.*show)();
    }
    FollowStep();
}

void ShowWindow::FollowStep() {
    if (!following_)
        return;
    for (Side& side : sides_) {
        MoveSide(side);
        DrawSide(side);
    }
    WriteTime();
}

QWidget* ShowWindow::Cover() const {
    return SideOf(Observer::Rotating).view->CoverBand();
}

QAction* ShowWindow::CoverEntry() const {
    return prediction_->CoverEntry();
}

void ShowWindow::FollowEachSide(void (RunView::*show)()) {
    if (!following_)
        return;
    for (Side& side : sides_) {
        (*side.view.*show)();
        side.view->Chart().Redraw();
    }
}

void ShowWindow::FollowVectors() {
    if (!following_)
        return;
    for (Side& side : sides_)
        DrawSide(side);
}

void ShowWindow::ResetSide(Side& side) {
    side.view->Restart(model_.State());
}

void ShowWindow::MoveSide(Side& side) {
    const RunState& run = model_.State();
    const auto at = [&side] {
        return side.view->Steps() * RunState::QuartersPerStep + side.view->Quarter();
    };
    // The time control reports a step that fails. A failed step takes its
    // time and goes no further, so a run moved on over failing steps got
    // there one such move at a time: this side follows it so, until it is
    // there or a move gets it no further.
    for (std::int64_t before = at();;) {
        try {
            side.view->GoTo(run, run.Quarters());
            return;
        } catch (const std::exception&) {
            const std::int64_t now = at();
            if (now >= run.Quarters() || now <= before)
                return;
            before = now;
        }
    }
}

void ShowWindow::DrawSide(Side& side) {
    // Described as the main window describes its chart, arrows included.
    side.view->ShowArrows();
    side.view->Chart().Redraw();
}

void ShowWindow::WriteTime() {
    const double time = SideOf(Observer::Inertial).view->Time();
    const QString text = ShowLayout::TimeText(time, model_.Tempo(), model_.TimeGrain());
    // Measuring costs more than the rest of the label's work: only a text
    // longer than the one it was made for can want another place.
    const bool longer = text.size() > timeLabel_->text().size();
    timeLabel_->setText(text);
    if (longer)
        PlaceTime();
    FollowOnBar(time);
}

void ShowWindow::FollowOnBar(double time) {
    // From 0 to the furthest step reached, ten seconds at least; the handle
    // at the step shown, unless a user holds it. Set here, not by a user:
    // the time is not moved again.
    const RunState& run = model_.State();
    const QSignalBlocker quiet(bar_);
    bar_->setRange(0,
                   static_cast<int>(std::max<std::int64_t>(run.FurthestStep(), MinimumBarSteps)));
    // Held, as the bar believes, with no button down: the release went to
    // an error box that came up in the middle of a drag. The bar is given
    // it, and lets the handle go as a release of its own would.
    if (bar_->isSliderDown() && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        const QPointF at = bar_->rect().center();
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar_->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar_, &release);
    }
    if (!bar_->isSliderDown())
        bar_->setValue(static_cast<int>(run.step));
    bar_->setAccessibleDescription(DescribeTime(time, model_.TimeGrain()));
}

void ShowWindow::PlaceTime() {
    // The time changes on every tick, and the whole label is painted again
    // with its background each time: as wide as the box it is a strip of
    // some hundred thousand pixels, more than both charts change. So it is
    // only as wide as a long time needs, centred in the strip with the same
    // evenness of width, which leaves the text where the whole strip puts it.
    const QString& text = timeLabel_->text();
    const int needed =
        text.size() > LongTime.size() ? TimeWidth(*timeLabel_, text) : longTimeWidth_;
    int width = std::min(timeBand_.width(), needed);
    width += (timeBand_.width() - width) % 2;
    const QRect place(timeBand_.left() + (timeBand_.width() - width) / 2, timeBand_.top(), width,
                      timeBand_.height());
    if (timeLabel_->geometry() == place)
        return;
    // A label free to change its size asks the window to lay it out again
    // with every new text, which wakes the event loop on every tick: its
    // size is set here alone.
    timeLabel_->setFixedSize(place.size());
    timeLabel_->move(place.topLeft());
}

void ShowWindow::closeEvent(QCloseEvent* event) {
    // Closed, it follows nothing: a long lesson would go on paying for both
    // charts on every tick. Opened again, it steps the run again, as when
    // first opened in the middle of one.
    following_ = false;
    // Closed framed, it comes back at the size the teacher left it at.
    KeepFramedSize();
    QWidget::closeEvent(event);
}

void ShowWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ShowLayout layout = ShowLayout::For(size());
    const QFont text = ShowLayout::TextFont(font(), layout.textPixels);
    const auto place = [&](Side& side, QRect title, QRect place) {
        side.title->setFont(text);
        side.title->setGeometry(title);
        // Reduced, a chart is laid out at its own smaller size pixel for
        // pixel rather than painted large and shrunk: it stays as crisp as
        // an enlarged one.
        TPlotChart& chart = side.view->Chart();
        chart.SetZoom(std::max(1.0, layout.zoom));
        chart.setGeometry(place);
        if (following_)
            chart.Redraw();
    };
    place(SideOf(Observer::Inertial), layout.leftTitle, layout.leftChart);
    place(SideOf(Observer::Rotating), layout.rightTitle, layout.rightChart);
    timeLabel_->setFont(text);
    longTimeWidth_ = TimeWidth(*timeLabel_, LongTime);
    timeBand_ = layout.time;
    PlaceTime();
    bar_->setGeometry(layout.timeBar);
    // Handle and groove grow with the zoom, to be seen and taken on a projector.
    barStyle_->SetUnit(static_cast<int>(std::lround(layout.zoom * 8)));
    bar_->update();
}
