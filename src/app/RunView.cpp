#include "RunView.h"

#include "BandLabel.h"
#include "NumberText.h"
#include "PredictionPen.h"
#include "RunModel.h"
#include "TPlotChart.h"
#include "TimeMarks.h"
#include "VectorArrows.h"
#include "ViewOptions.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

QString CoverQuestion(Observer observer) {
    return observer == Observer::Rotating
               ? QStringLiteral("Jak porusza się punkt w układzie O'x'y'?")
               : QStringLiteral("Jak porusza się punkt w układzie Oxy?");
}

// A chart line from `from` to `to`.
ChartItem LineItem(Vector2 from, Vector2 to, TColor color, std::uint8_t width = 1) {
    ChartItem line;
    line.Kind = ItemKind::Line;
    line.Color = color;
    line.LineWidth = width;
    line.X1 = from.x;
    line.Y1 = from.y;
    line.X2 = to.x;
    line.Y2 = to.y;
    return line;
}

// A path as chart lines from point to point; a single point a dot.
void AddPath(std::span<const Vector2> path, TColor color, std::uint8_t width,
             std::vector<ChartItem>& items) {
    if (path.size() == 1)
        items.push_back(LineItem(path[0], path[0], color, width));
    for (std::size_t k = 1; k < path.size(); ++k)
        items.push_back(LineItem(path[k - 1], path[k], color, width));
}

// A small cross of lines about `at`, `arm` long each way: `pixel` is how
// much of x and y a pixel spans.
void AddCross(Vector2 at, double arm, Vector2 pixel, TColor color, std::vector<ChartItem>& items) {
    items.push_back(LineItem({at.x - arm * pixel.x, at.y}, {at.x + arm * pixel.x, at.y}, color));
    items.push_back(LineItem({at.x, at.y - arm * pixel.y}, {at.x, at.y + arm * pixel.y}, color));
}

// A band of text over the chart, hidden until wanted.
QLabel* MakeBand(TPlotChart& chart, const QString& name) {
    auto* band = new BandLabel(&chart);
    band->setAccessibleName(name);
    band->hide();
    return band;
}

} // namespace

RunView::RunView(TPlotChart& chart, RunModel& model, std::optional<Observer> observer)
    : chart_(chart), model_(model), observer_(observer),
      viewObserver_(observer.value_or(Observer::Inertial)) {
    band_ = MakeBand(chart, QStringLiteral("Pytanie o przewidywanie"));
    outcome_ = MakeBand(chart, QStringLiteral("Wynik rzutu"));
    pen_ = new PredictionPen(chart);
    QObject::connect(pen_, &PredictionPen::StrokeGrew, pen_,
                     [this](const std::vector<Vector2>& stroke) {
                         drawing_ = stroke;
                         Overlay();
                         chart_.Redraw();
                     });
    QObject::connect(
        pen_, &PredictionPen::StrokeDrawn, pen_, [this](const std::vector<Vector2>& stroke) {
            drawing_.clear();
            // The model tells every view of the new stroke, this one too.
            if (model_.AddStroke(ObserverNow(), stroke))
                return;
            band_->setText(QStringLiteral("Przewidywanie ma już %1 linii: usuń ostatnią "
                                          "(Backspace) albo wymaż wszystkie.")
                               .arg(Prediction::MaxStrokes));
            PlaceBands();
            Overlay();
            chart_.Redraw();
        });
    // Made after the pen, so that a click while picking is the pick alone.
    picker_ = new TargetPicker(chart);
    QObject::connect(picker_, &TargetPicker::Picked, picker_,
                     [this](Vector2 place) { PickTarget(place); });
    QObject::connect(pen_, &PredictionPen::ChartResized, pen_, [this] {
        FitPixels(model_.State());
        // Kept as finely as the chart's new pixels.
        if (inkOn_)
            ShowInk();
        // The time marks' crosses and numbers are so many pixels: a chart
        // sized after its first picture, as a window opening in the middle
        // of a stopped run is, shows them for its new size.
        if (model_.MarksShown()) {
            Overlay();
            chart_.Redraw();
        }
    });
}

RunView::~RunView() {
    // The chart may outlive its view: what the view put on it goes with the
    // view, and no event of the chart's reaches a view that is gone.
    delete picker_;
    delete pen_;
    delete band_;
    delete outcome_;
}

Observer RunView::ObserverNow() const {
    return SeenFrom(model_.State());
}

void RunView::Build(const RunState& run) {
    StartRange(run);
    scene_.Build(chart_, run.motion.x0, run.motion.y0);
    Start(run);
}

void RunView::SetView(Observer observer, bool centred) {
    viewObserver_ = observer;
    centred_ = centred;
    SetRange(RangeAt(model_.State(), time_));
    NameAxes(chart_, scene_, observer);
}

std::optional<double> RunView::RangeAt(const RunState& run, double time) const {
    const ViewRange::Choice choice = model_.Range();
    return ViewRange::HalfWidth(
        choice, choice == ViewRange::Fit ? ViewRange::Reach(run.motion, time) : 0.0);
}

void RunView::StartRange(const RunState& run) {
    // The designed view stays as SetView left it, or as the chart came.
    const std::optional<double> halfWidth = RangeAt(run, 0.0);
    if (halfWidth || halfWidth_)
        SetRange(halfWidth);
}

void RunView::SetRange(std::optional<double> halfWidth) {
    if (halfWidth)
        ShowCentredView(chart_, *halfWidth);
    else
        ShowView(chart_, viewObserver_, centred_);
    halfWidth_ = halfWidth;
    scene_.SetScale(ViewRange::Scale(halfWidth));
}

void RunView::ShowRange() {
    ChangeRange(RangeAt(model_.State(), time_));
    Describe();
}

void RunView::ChangeRange(std::optional<double> halfWidth) {
    const double before = scene_.Scale();
    SetRange(halfWidth);
    // The frame's axes reach past the view's corners at any width, and
    // their names stand where they stood in the designed view.
    if (scene_.Scale() != before)
        timeline_.ScaleFrame(scene_, scene_.Scale() / before);
    const RunState& run = model_.State();
    DescribeViewOf(run);
    FitPixels(run);
    if (inkOn_) {
        ResetInk(run);
        ink_.Follow(timeline_.Steps(), time_);
    }
    Overlay();
}

void RunView::SetPointShown(bool shown) {
    pointShown_ = shown;
    ShowMovingPoint(scene_, shown);
    HidePointWhileCovered();
}

void RunView::HidePointWhileCovered() {
    // The start mark stays for a prediction to start from; the point goes.
    if (covered_)
        scene_.PointMark.SetMarkCode(MarkCode::Hidden);
}

void RunView::Reset(const RunState& run) {
    StartRange(run);
    scene_.Reset(chart_, run.motion.x0, run.motion.y0);
    Start(run);
}

void RunView::Restart(const RunState& run) {
    SetView(SeenFrom(run), run.centred);
    SetPointShown(run.pointShown);
    Reset(run);
}

void RunView::Start(const RunState& run) {
    pointShown_ = run.pointShown;
    stepSeconds_ = run.stepSeconds;
    // What the model holds beside the run, as a view that did not follow
    // its changes (a window closed meanwhile, or not yet open) must show it.
    inkOn_ = model_.InkShown();
    picker_->SetPicking(model_.Picking());
    timeline_.Reset(scene_);
    time_ = 0.0;
    // Every change of the view or of the parameters comes with a reset.
    DescribeViewOf(run);
    // The cover follows the game's outcome afresh too.
    Cover(SeenFrom(run));
    ShowKeptBesideTarget(run);
    if (inkOn_)
        ResetInk(run);
}

MotionInput RunView::InputFor(const RunState& run) const {
    return {SeenFrom(run), run.pointShown, run.motion,
            static_cast<int>(std::lround(run.stepSeconds * 1000))};
}

void RunView::GoTo(const RunState& run, std::int64_t quarters) {
    timeline_.Show(chart_, scene_, InputFor(run), quarters, time_);
    Moved(run);
}

void RunView::GoToInstant(const RunState& run, double time) {
    // The steps' grid and the part of a step beyond it, an instant on the
    // grid read as on it however its double was rounded.
    const long double steps = static_cast<long double>(time) / run.stepSeconds;
    const long double whole = std::floor(steps + 1e-9L);
    const long double part = steps - whole > 1e-9L ? steps - whole : 0;
    timeline_.ShowAt(chart_, scene_, InputFor(run), static_cast<std::int64_t>(whole), part, time_);
    Moved(run);
}

void RunView::Moved(const RunState& run) {
    // A fitted view grows as the path does, and only when it must.
    if (const auto fitted = RangeAt(run, time_); fitted != halfWidth_)
        ChangeRange(fitted);
    if (inkOn_)
        ink_.Follow(timeline_.Steps(), time_);
}

void RunView::ShowArrows() {
    const VectorArrows::Situation now = model_.SituationAt(ObserverNow(), time_);
    arrows_ = VectorArrows::Items(model_.Vectors(), now, scene_.PointMark->X1, scene_.PointMark->Y1,
                                  chart_.FontSize());
    Overlay();
    FollowOutcome();
    Describe();
}

void RunView::DescribeViewOf(const RunState& run) {
    view_ = DescribeView(chart_, SeenFrom(run), run.pointShown, run.motion.omega);
    // Covered, the point is hidden, and how it moves is what the class is
    // asked: the description says no more of it than the chart shows.
    coveredView_ = DescribeView(chart_, SeenFrom(run), false, run.motion.omega);
}

void RunView::Describe() {
    const VectorArrows::Situation now = model_.SituationAt(ObserverNow(), time_);
    if (covered_) {
        // Read out, the time only: the point's place would give the answer away.
        chart_.setAccessibleDescription(
            coveredView_ + u' ' + DescribeTime(now.time, now.quartersPerTick) +
            QStringLiteral(" Ruch punktu zasłonięty: narysuj przewidywanie toru."));
        return;
    }
    QString description = VectorArrows::DescribeChart(view_, model_.Vectors(), now);
    if (!gameSaid_.isEmpty())
        description += u' ' + gameSaid_;
    chart_.setAccessibleDescription(description);
}

void RunView::ShowCover() {
    Cover(ObserverNow());
    Describe();
}

void RunView::Cover(Observer observer) {
    // A stroke under the hand ends first when its frame goes or is
    // uncovered: the model, told of it, has this view show that frame's
    // cover again before this one is laid for `observer`. Another change of
    // the cover or the prediction leaves it drawing.
    if (observer != coverFor_ || !model_.Covered(observer))
        pen_->EndStroke();
    coverFor_ = observer;
    const bool lifted = covered_ && !model_.Covered(observer);
    covered_ = model_.Covered(observer);
    // Only the scene's own items stay: the axes, the start mark and the
    // other frame's axes; the trace goes, and the point with it.
    chart_.SetDrawnItemCount(covered_ ? std::optional<std::size_t>(Scene::FixedItems)
                                      : std::nullopt);
    if (lifted)
        scene_.PointMark.SetMarkCode(pointShown_ ? MarkCode::FilledCircle : MarkCode::Hidden);
    HidePointWhileCovered();
    pen_->SetDrawing(covered_);
    band_->setText(CoverQuestion(observer));
    band_->setVisible(covered_);
    PlaceBands();
    TakePrediction(observer);
    Overlay();
    outcomeSaid_.reset();
    FollowOutcome();
}

void RunView::FitPixels(const RunState& run) {
    PlaceBands();
    // The target's least ring and its marks are so many pixels.
    if (model_.Game().Target().Chosen())
        LayUnder(run);
}

void RunView::PlaceBands() {
    if (band_->isHidden() && outcome_->isHidden())
        return;
    // Along the edge of the plotting area away from the start mark, where a
    // prediction begins, as wide as the area and as high as its text needs.
    const QRect area = chart_.PlottingArea();
    const int border = static_cast<int>(std::ceil(chart_.Zoom()));
    QFont font = chart_.font();
    font.setPixelSize(static_cast<int>(std::lround(chart_.FontSize() * 1.4 * chart_.Zoom())));
    band_->setFont(font);
    outcome_->setFont(font);
    const int height = std::min(area.height() / 4, BandHeight(area.width() - 2 * border));
    const bool startLow = scene_.CarriedMark->Y1 < (chart_.RangeLoY() + chart_.RangeHiY()) / 2;
    const int top = startLow ? area.top() + border : area.bottom() - border - height + 1;
    const QRect place(area.left() + border, top, area.width() - 2 * border, height);
    band_->setGeometry(place);
    outcome_->setGeometry(place);
}

int RunView::BandHeight(int width) const {
    // A line and a half; a text that wraps, as a long outcome does on a
    // small screen, half a line more than its lines.
    const QFontMetrics metrics = band_->fontMetrics();
    const auto linesOf = [&](const QLabel& band) {
        constexpr int Wrapped = Qt::AlignCenter | Qt::TextWordWrap;
        return band.isHidden()
                   ? 0
                   : metrics.boundingRect(QRect(0, 0, width, 0), Wrapped, band.text()).height();
    };
    const int lines = std::max({metrics.height(), linesOf(*band_), linesOf(*outcome_)});
    return lines + metrics.height() / 2;
}

void RunView::FollowOutcome() {
    // While covered, the outcome would give the path away. Its texts change
    // only when the run passes its instant, not on every tick.
    const CatchGame& game = model_.Game();
    const bool reached = !covered_ && game.SeenAt(time_).has_value();
    if (outcomeSaid_ && *outcomeSaid_ == reached && saidThrow_ == game.Throws())
        return;
    outcomeSaid_ = reached;
    saidThrow_ = game.Throws();
    gameSaid_ = covered_ ? QString() : game.Description(time_);
    outcome_->setText(reached ? game.BandText(time_) : QString());
    outcome_->setVisible(reached);
    PlaceBands();
    // The closest approach, marked or not; without a target there is none,
    // and the kept runs under the trace stay as they were laid.
    if (game.Target().Chosen())
        LayUnder(model_.State());
}

void RunView::ShowTarget() {
    picker_->SetPicking(model_.Picking());
    outcomeSaid_.reset();
    // The earlier attempts in grey, or back in their shades.
    ShowKeptBesideTarget(model_.State());
    Overlay();
    FollowOutcome();
    Describe();
}

void RunView::PickTarget(Vector2 place) {
    const RunState& run = model_.State();
    CatchTarget target = model_.Game().Target();
    target.place = CatchTarget::Place::Picked;
    target.picked = CatchTarget::OnDiscUnder(place, SeenFrom(run), run.motion.omega, time_);
    model_.SetTarget(target);
}

ChartItem RunView::RingAt(Vector2 catcher) const {
    // The ring of the hit radius, never so small that it cannot be seen
    // however far the view reaches.
    const Vector2 pixel = DataPerPixel();
    const double least = 4 * chart_.Zoom();
    const double hit = model_.Game().Target().radius;
    const Vector2 radius{std::max(hit, least * pixel.x), std::max(hit, least * pixel.y)};
    ChartItem ring = LineItem({catcher.x - radius.x, catcher.y - radius.y},
                              {catcher.x + radius.x, catcher.y + radius.y}, TargetColor, 2);
    ring.Kind = ItemKind::Ellipse;
    return ring;
}

void RunView::AddMovingTarget(std::vector<ChartItem>& overlay) const {
    // Seen from Oxy the catcher turns with the disc: drawn afresh each tick.
    const RunState& run = model_.State();
    if (!model_.Game().Target().Chosen() || SeenFrom(run) != Observer::Inertial)
        return;
    const Vector2 catcher =
        CatchTarget::SeenFrom(model_.Game().Catcher(), Observer::Inertial, run.motion.omega, time_);
    if (std::isfinite(catcher.x) && std::isfinite(catcher.y))
        overlay.push_back(RingAt(catcher));
}

void RunView::AddStillTarget(std::vector<ChartItem>& items) const {
    // What stands still in this chart's frame goes under the trace, painted
    // once: the ring seen from O'x'y', and the closest approach once reached.
    const CatchGame& game = model_.Game();
    if (!game.Target().Chosen())
        return;
    const RunState& run = model_.State();
    const Observer observer = SeenFrom(run);
    if (observer == Observer::Rotating)
        items.push_back(RingAt(game.Catcher()));
    // Where the ball and the catcher were at the closest approach, joined by
    // a thin line; not while covered, it is the answer.
    const auto seen = game.SeenAt(time_);
    if (!seen || covered_)
        return;
    // The closest approach is given in Oxy; O'x'y' had turned by ω·t then.
    const auto inView = [&](Vector2 p) {
        return observer == Observer::Rotating
                   ? CatchTarget::OnDiscUnder(p, Observer::Inertial, run.motion.omega, seen->time)
                   : p;
    };
    const Vector2 ball = inView(seen->ball);
    const Vector2 caught = inView(seen->catcher);
    const Vector2 pixel = DataPerPixel();
    const double arm = 3 * chart_.Zoom();
    items.push_back(LineItem(ball, caught, TargetColor));
    for (const Vector2 p : {ball, caught})
        AddCross(p, arm, pixel, TargetColor, items);
}

void RunView::TakePrediction(Observer observer) {
    predicted_.clear();
    for (const Prediction::Stroke& stroke : model_.PredictionOf(observer).Strokes())
        AddPath(stroke, PredictionColor, PredictionWidth, predicted_);
}

void RunView::ShowInk() {
    inkOn_ = model_.InkShown();
    if (inkOn_) {
        ResetInk(model_.State());
        ink_.Follow(timeline_.Steps(), time_);
    }
    Overlay();
}

void RunView::ResetInk(const RunState& run) {
    // A pixel of the chart in data, and the farthest corner of the view:
    // turning keeps a point's distance from the origin, so no point farther
    // ever comes into sight.
    const Vector2 pixel = DataPerPixel();
    const double spacing = std::min(pixel.x, pixel.y);
    const double reach =
        std::hypot(std::max(std::abs(chart_.RangeLoX()), std::abs(chart_.RangeHiX())),
                   std::max(std::abs(chart_.RangeLoY()), std::abs(chart_.RangeHiY()))) +
        spacing;
    ink_.Reset(run.motion, SeenFrom(run), run.stepSeconds, spacing, reach);
}

bool RunView::InkSeen() const {
    // Either frame covered, the ink would give its path away.
    return inkOn_ && !model_.Covered(Observer::Inertial) && !model_.Covered(Observer::Rotating);
}

void RunView::Overlay() {
    // The ink under the prediction, the prediction over the path, the
    // arrows over both: none of the arrows while covered, they would show
    // where the point is.
    std::vector<ChartItem> overlay;
    if (InkSeen()) {
        for (const InkTrace::Line& ink : ink_.SeenAt(time_))
            overlay.push_back(LineItem(ink.from, ink.to, InkColor));
    }
    if (model_.MarksShown() && !covered_)
        AddTimeMarks(overlay);
    AddMovingTarget(overlay);
    overlay.insert(overlay.end(), predicted_.begin(), predicted_.end());
    AddPath(drawing_, PredictionColor, PredictionWidth, overlay);
    if (!covered_)
        overlay.insert(overlay.end(), arrows_.begin(), arrows_.end());
    chart_.SetOverlay(std::move(overlay));
}

void RunView::ShowKept() {
    ShowKept(model_.State());
}

void RunView::ShowKept(const RunState& run) {
    if (ShowKeptLegend(run))
        LayUnder(run);
}

void RunView::ShowKeptBesideTarget(const RunState& run) {
    // With a target, following its outcome lays the kept runs under the
    // trace together with its still parts.
    if (model_.Game().Target().Chosen())
        ShowKeptLegend(run);
    else
        ShowKept(run);
}

bool RunView::ShowKeptLegend(const RunState& run) {
    const std::span<const KeptRuns::Run> kept = model_.Kept().Runs();
    if (kept.empty() && chart_.UnderlaySize() == 0)
        return false; // as designed: no legend, nothing under the trace
    std::vector<ChartLegendEntry> legend;
    for (std::size_t i = 0; i < kept.size(); ++i)
        legend.push_back({KeptShade(i), KeptRuns::Difference(kept[i].motion, run.motion)});
    chart_.SetLegend(std::move(legend));
    return true;
}

TColor RunView::KeptShade(std::size_t place) const {
    // In a game of catch the earlier attempts are grey, darker as they are
    // newer; otherwise each run keeps the shade the legend names it in.
    if (model_.Game().Target().Chosen())
        return KeptGreys[place % KeptGreys.size()];
    return KeptShades[model_.Kept().Runs()[place].shade % KeptShades.size()];
}

void RunView::LayUnder(const RunState& run) {
    std::vector<ChartItem> items;
    const std::span<const KeptRuns::Run> kept = model_.Kept().Runs();
    for (std::size_t i = 0; i < kept.size(); ++i)
        AddPath(KeptRuns::Path(kept[i], SeenFrom(run), run.stepSeconds), KeptShade(i), 1, items);
    AddStillTarget(items);
    chart_.SetUnderlay(std::move(items));
}

void RunView::AddTimeMarks(std::vector<ChartItem>& overlay) const {
    // On the trace itself: the end of the segment each whole second's step
    // left, so a mark never strays from the line it numbers.
    const auto inView = [&](double x, double y) {
        return x >= chart_.RangeLoX() && x <= chart_.RangeHiX() && y >= chart_.RangeLoY() &&
               y <= chart_.RangeHiY();
    };
    std::vector<int> seconds;
    std::vector<Vector2> places;
    std::vector<Vector2> pixels;
    for (int second = 1;; ++second) {
        const std::int64_t step = TimeMarks::StepOf(second, stepSeconds_);
        const auto item = static_cast<std::size_t>(Scene::FixedItems + step - 1);
        if (step > Steps() || item >= chart_.ItemCount())
            break;
        const ChartItem& segment = chart_.Item(item);
        if (!inView(segment.X2, segment.Y2))
            continue;
        // None on a chart too small to have a plotting area.
        const std::optional<QPointF> at = chart_.PointAt(segment.X2, segment.Y2);
        if (!at)
            return;
        seconds.push_back(second);
        places.push_back({segment.X2, segment.Y2});
        pixels.push_back({at->x(), at->y()});
    }
    if (seconds.empty())
        return;
    // The numbers' size in points, at the zoom.
    const double size = chart_.FontSize() * chart_.Zoom();
    const int every = TimeMarks::LabelEvery(seconds, pixels, TimeMarks::Gap(seconds.back(), size));
    // Data per pixel, to draw the mark's cross and set the number above it.
    const Vector2 pixel = DataPerPixel();
    const double arm = 3 * chart_.Zoom();
    ChartItem number;
    number.Kind = ItemKind::Text;
    number.Color = MarkColor;
    number.TextSize = chart_.FontSize();
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        const Vector2 p = places[i];
        AddCross(p, arm, pixel, MarkColor, overlay);
        if (seconds[i] % every != 0)
            continue;
        number.X1 = p.x + 1.2 * size * pixel.x;
        number.Y1 = p.y + 1.0 * size * pixel.y;
        number.Text = QString::number(seconds[i]);
        overlay.push_back(number);
    }
}

Vector2 RunView::DataPerPixel() const {
    const QRect area = chart_.PlottingArea();
    return {(chart_.RangeHiX() - chart_.RangeLoX()) / std::max(area.width(), 1),
            (chart_.RangeHiY() - chart_.RangeLoY()) / std::max(area.height(), 1)};
}
