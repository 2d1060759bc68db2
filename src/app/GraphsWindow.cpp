#include "GraphsWindow.h"

#include "ChartMenuKey.h"
#include "NumberText.h"
#include "RunModel.h"
#include "ShowScreens.h"
#include "TPlotChart.h"
#include "TimeControl.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

constexpr double FirstTimeEnd = 10.0; // s, doubled as the run passes it
constexpr RangeGrowth::Span FirstSpan{0.0, 1.0};
constexpr std::uint8_t CurveWidth = 2; // seen from the back of a classroom

// "r = 1.23 m" as a screen reader reads it; a value that is no number
// any more, "r poza zakresem liczb".
QString Quantity(const QString& name, double value, int decimals, const QString& unit) {
    if (!std::isfinite(value))
        return name + u' ' + QString::fromUtf16(NoNumberText);
    return QStringLiteral("%1 = %2%3").arg(name, SpokenNumber(value, decimals), unit);
}

QString DistanceText(const GraphSample& at) {
    return Quantity(QStringLiteral("r"), at.distance, 2, QStringLiteral(" m"));
}

// While O'x'y' is covered its values are not read out either.
QString SpeedText(const GraphSample& at, bool covered) {
    QString inertial = Quantity(QStringLiteral("|v|"), at.speedInertial, 2, QStringLiteral(" m/s"));
    if (covered)
        return inertial;
    return inertial + QStringLiteral(", ") +
           Quantity(QStringLiteral("|v′|"), at.speedRotating, 2, QStringLiteral(" m/s"));
}

QString AngleText(const GraphSample& at, bool covered) {
    if (!at.hasAngle)
        return covered ? QStringLiteral("φ: brak, punkt w początku układu")
                       : QStringLiteral("φ i φ′: brak, punkt w początku układu");
    QString inertial = Quantity(QStringLiteral("φ"), at.angleInertial, 1, QStringLiteral("°"));
    if (covered)
        return inertial;
    return inertial + QStringLiteral(", ") +
           Quantity(QStringLiteral("φ′"), at.angleRotating, 1, QStringLiteral("°"));
}

// All the values at an instant, as the window's description reads them, the
// time at the grain the instant is read at.
QString TextOf(const GraphSample& at, int grain, bool covered) {
    return QStringLiteral("t = %1 s: %2, %3, %4")
        .arg(TimeValue(at.time, grain), DistanceText(at), SpeedText(at, covered),
             AngleText(at, covered));
}

// The span grown to hold those of `values` a chart can draw: a value that
// overflowed leaves the others their place on the scale.
RangeGrowth::Span GrownToHold(RangeGrowth::Span span, std::initializer_list<double> values) {
    // Most samples lie within the span already: nothing to work out.
    if (std::all_of(values.begin(), values.end(),
                    [span](double v) { return v >= span.lo && v <= span.hi; }))
        return span;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const double value : values) {
        if (std::isfinite(value)) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    return lo <= hi ? RangeGrowth::GrownInTicks(span, lo, hi) : span;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The frames' legend; while O'x'y' is covered its entry goes with its curves.
std::vector<ChartLegendEntry> FramesLegend(bool covered) {
    std::vector<ChartLegendEntry> frames{
        {GraphsWindow::InertialColor, QStringLiteral("w układzie Oxy")}};
    if (!covered)
        frames.push_back({GraphsWindow::RotatingColor, QStringLiteral("w układzie O'x'y'")});
    return frames;
}

constexpr int DesignedLeftRim = 52;
// The smallest plotting area that still shows a scale a reader can follow.
constexpr int SmallestAreaHeight = 60;
// What a common factor may add to an ordinate's name: "  ×10³⁰⁰".
const QString LongestFactor = QStringLiteral("  ×10³⁰⁰");

const QString CoverNoteText =
    QStringLiteral("Krzywe dla układu O'x'y' są ukryte, dopóki klasa przewiduje ruch "
                   "(wykres O'x'y' jest zasłonięty).");
const QString OverflowText = QStringLiteral("Wartości za duże, by je narysować.");

ChartItem MarkAt(double x, double y, TColor color) {
    ChartItem mark;
    mark.Kind = ItemKind::Mark;
    mark.MarkCode = MarkCode::FilledCircle;
    mark.X1 = x;
    mark.Y1 = y;
    mark.Color = color;
    return mark;
}

} // namespace

GraphsWindow::GraphsWindow(RunModel& model, TimeControl& time, QWidget& mainWindow,
                           TColor windColor, QAction* showWindow)
    : QWidget(&mainWindow, Qt::Window), model_(model), time_(time), showWindow_(showWindow) {
    setWindowTitle(QStringLiteral("Vantelo: wykresy w czasie"));
    setAccessibleName(windowTitle());
    setFont(mainWindow.font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    CreateChart(Distance, QStringLiteral("Odległość od początku r [m] (taka sama w obu układach)"),
                QStringLiteral("Wykres: odległość od początku"));
    CreateChart(Speed, QStringLiteral("Prędkość [m/s]"), QStringLiteral("Wykres: prędkość"));
    CreateChart(Angle, QStringLiteral("Kierunek położenia φ [°]"),
                QStringLiteral("Wykres: kierunek położenia"));
    coverNote_ = new QLabel(CoverNoteText, this);
    coverNote_->setWordWrap(true);
    coverNote_->setAccessibleName(QStringLiteral("Krzywe O'x'y' ukryte"));
    coverNote_->setVisible(model_.Covered(Observer::Rotating));
    layout->addWidget(coverNote_);
    for (TPlotChart* chart : charts_) {
        chart->SetWindColor(windColor);
        layout->addWidget(chart, 1);
    }
    // The time axis is named once, under the lowest graph.
    charts_[Angle]->SetIdAbscissa(QStringLiteral("t [s]"));
    ChartRims lowest = charts_[Angle]->Rims();
    lowest.bottom += 12;
    charts_[Angle]->SetRims(lowest);
    ShowLegends();
    FitMinimumSize();
    AddKeys();
    resize(OpeningSize);
    connect(&model_, &RunModel::WasReset, this, &GraphsWindow::FollowReset);
    connect(&model_, &RunModel::Stepped, this, &GraphsWindow::FollowStep);
    connect(&model_, &RunModel::TempoChanged, this, [this] {
        if (samples_)
            ShowCursor();
    });
    connect(&model_, &RunModel::CoverChanged, this, &GraphsWindow::FollowCover);
}

TPlotChart* GraphsWindow::CreateChart(Graph graph, const QString& title, const QString& name) {
    auto* chart = new TPlotChart(this);
    chart->setAccessibleName(name);
    chart->SetCrossHair1({});
    chart->SetRims({DesignedLeftRim, 15, 22, 24});
    chart->SetCommonFactorY(true);
    chart->SetIdAbscissa({});
    chart->SetIdOrdinate(title);
    chart->AddCurve(graph == Distance ? DistanceColor : InertialColor, CurveWidth);
    if (graph != Distance)
        chart->AddCurve(RotatingColor, CurveWidth);
    chart->installEventFilter(this);
    auto* overflow = new QLabel(OverflowText, chart);
    overflow->setAlignment(Qt::AlignCenter);
    overflow->setWordWrap(true);
    overflow->setAccessibleName(QStringLiteral("Poza zakresem"));
    overflow->hide();
    overflowNotes_[graph] = overflow;
    QMenu* menu = chart->ContextMenu();
    copyAll_[graph] =
        menu->addAction(QStringLiteral("Kopiuj wszystkie wykresy"), this, &GraphsWindow::CopyAll);
    charts_[graph] = chart;
    return chart;
}

void GraphsWindow::AddKeys() {
    // F5 to F8 and F11 as in the other windows.
    addActions(time_.Actions());
    addAction(showWindow_);
    // ← and → as in the show window; held, they step on and on.
    new QShortcut(QKeySequence(Qt::Key_Left), this, [this] { time_.StepBack(); });
    new QShortcut(QKeySequence(Qt::Key_Right), this, [this] { time_.StepForward(); });
    // The Menu key opens the menu of the graph under the pointer, or of the first.
    new ChartMenuKey(*this, {charts_.begin(), charts_.end()});
    // The key that opened the window closes it again, as Esc does.
    for (const Qt::Key closing : {Qt::Key_F9, Qt::Key_Escape}) {
        auto* shortcut = new QShortcut(QKeySequence(closing), this, [this] { close(); });
        shortcut->setAutoRepeat(false);
    }
}

void GraphsWindow::Open() {
    if (!samples_)
        TakeRun();
    // Minimised, it comes back: raising alone would leave it an icon, out
    // of reach on a desktop without a task bar.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Opened, at the size it was left at, but no larger than the screen it
    // opens on: 720 pixels are more than a netbook or a laptop with a panel
    // shows.
    if (isHidden()) {
        const QWidget* over = parentWidget() != nullptr ? parentWidget() : this;
        const QRect room = ShowScreens::FramedRoom(*over, *over->screen());
        resize(size_.In(room.size(), minimumSize()));
    }
    show();
    raise();
    activateWindow();
    // The charts take their sizes now, so they are laid out and painted
    // once, at the size they show.
    layout()->activate();
    RedrawAll();
}

void GraphsWindow::closeEvent(QCloseEvent* event) {
    // Closed, the window keeps nothing and follows nothing, but the size
    // the user gave it.
    size_.Left(size());
    samples_.reset();
    for (TPlotChart* chart : charts_)
        chart->ClearCurvePoints();
    QWidget::closeEvent(event);
}

void GraphsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const TPlotChart* chart : charts_)
        PlaceOverflowNote(*chart);
    if (samples_)
        RedrawAll();
}

std::size_t GraphsWindow::SampleCount() const {
    return samples_ ? samples_->Samples().size() : 0;
}

void GraphsWindow::FollowReset() {
    if (!samples_)
        return;
    TakeRun();
    RedrawAll();
}

void GraphsWindow::FollowStep() {
    if (!samples_)
        return;
    const RunState& run = model_.State();
    const std::size_t before = samples_->Samples().size();
    samples_->ExtendTo(run.step);
    if (samples_->Samples().size() < before) {
        // Back in time: the curves are laid again up to the instant.
        for (TPlotChart* chart : charts_)
            chart->ClearCurvePoints();
        AddSamples(0);
    } else {
        AddSamples(before);
    }
    ShowCursor();
    RedrawAll();
}

void GraphsWindow::TakeRun() {
    const RunState& run = model_.State();
    samples_.emplace(run.motion, run.stepSeconds);
    samples_->ExtendTo(run.step);
    timeEnd_ = FirstTimeEnd;
    for (Ranges* ranges : {&bothFrames_, &inertialOnly_}) {
        ranges->spans.fill(FirstSpan);
        ranges->overflowed.fill(false);
    }
    LayCurves();
}

void GraphsWindow::LayCurves() {
    for (TPlotChart* chart : charts_)
        chart->ClearCurvePoints();
    AddSamples(0);
    ShowCursor();
}

void GraphsWindow::AddSamples(std::size_t from) {
    const std::vector<GraphSample>& samples = samples_->Samples();
    // The ranges first: points added for ranges about to change would be
    // laid out twice.
    for (std::size_t k = from; k < samples.size(); ++k)
        GrowRanges(samples[k]);
    ShowRanges();
    if (samples.size() - from > 1) {
        const std::size_t count = samples.size() - from;
        charts_[Distance]->ReserveCurvePoints(count);
        charts_[Speed]->ReserveCurvePoints(2 * count);
        charts_[Angle]->ReserveCurvePoints(2 * count);
    }
    const bool rotating = !model_.Covered(Observer::Rotating);
    for (std::size_t k = from; k < samples.size(); ++k) {
        const GraphSample& s = samples[k];
        charts_[Distance]->AddCurvePoint(0, s.time, s.distance);
        charts_[Speed]->AddCurvePoint(0, s.time, s.speedInertial);
        if (rotating)
            charts_[Speed]->AddCurvePoint(1, s.time, s.speedRotating);
        if (s.turnedOver) {
            // Past the origin between two instants: a gap, not a steep line.
            charts_[Angle]->BreakCurve(0);
            charts_[Angle]->BreakCurve(1);
        }
        if (s.hasAngle) {
            charts_[Angle]->AddCurvePoint(0, s.time, s.angleInertial);
            if (rotating)
                charts_[Angle]->AddCurvePoint(1, s.time, s.angleRotating);
        } else {
            // No direction at the origin: a gap, not a jump.
            charts_[Angle]->BreakCurve(0);
            charts_[Angle]->BreakCurve(1);
        }
    }
}

void GraphsWindow::GrowRanges(const GraphSample& s) {
    // Sample by sample, so the ranges are the same however the samples came.
    Grow(bothFrames_, s, s.speedRotating, s.angleRotating);
    Grow(inertialOnly_, s, s.speedInertial, s.angleInertial);
}

void GraphsWindow::Grow(Ranges& ranges, const GraphSample& s, double rotatingSpeed,
                        double rotatingAngle) {
    auto& spans = ranges.spans;
    auto& overflowed = ranges.overflowed;
    spans[Distance] = GrownToHold(spans[Distance], {s.distance});
    spans[Speed] = GrownToHold(spans[Speed], {s.speedInertial, rotatingSpeed});
    overflowed[Distance] = overflowed[Distance] || !AllFinite({s.distance});
    overflowed[Speed] = overflowed[Speed] || !AllFinite({s.speedInertial, rotatingSpeed});
    if (s.hasAngle) {
        spans[Angle] = GrownToHold(spans[Angle], {s.angleInertial, rotatingAngle});
        overflowed[Angle] = overflowed[Angle] || !AllFinite({s.angleInertial, rotatingAngle});
    }
}

const GraphsWindow::Ranges& GraphsWindow::ShownRanges() const {
    return model_.Covered(Observer::Rotating) ? inertialOnly_ : bothFrames_;
}

void GraphsWindow::ShowRanges() {
    timeEnd_ = RangeGrowth::DoubledToHold(timeEnd_, model_.State().time);
    const Ranges& shown = ShownRanges();
    for (int g = 0; g < GraphCount; ++g) {
        TPlotChart& chart = *charts_[g];
        chart.SetRangeLoX(0.0);
        chart.SetRangeHiX(timeEnd_);
        chart.SetRangeLoY(shown.spans[g].lo);
        chart.SetRangeHiY(shown.spans[g].hi);
        overflowNotes_[g]->setVisible(shown.overflowed[g]);
    }
    FitRims();
}

void GraphsWindow::FitRims() {
    // Every number of every scale whole, the three time axes still one
    // above the other: one left rim for all, the designed one where the
    // numbers fit it. The numbers change only with the ranges.
    if (fittedSpans_ == ShownRanges().spans)
        return;
    fittedSpans_ = ShownRanges().spans;
    int left = DesignedLeftRim;
    for (const TPlotChart* chart : charts_)
        left = std::max(left, chart->YScaleWidth() + 2);
    for (TPlotChart* chart : charts_) {
        ChartRims rims = chart->Rims();
        if (rims.left != left) {
            rims.left = left;
            chart->SetRims(rims);
            PlaceOverflowNote(*chart);
        }
    }
}

void GraphsWindow::PlaceOverflowNote(const TPlotChart& chart) {
    for (int g = 0; g < GraphCount; ++g) {
        if (charts_[g] == &chart)
            overflowNotes_[g]->setGeometry(chart.PlottingArea().adjusted(2, 2, -2, -2));
    }
}

void GraphsWindow::ShowLegends() {
    const bool covered = model_.Covered(Observer::Rotating);
    charts_[Speed]->SetLegend(FramesLegend(covered));
    charts_[Angle]->SetLegend(FramesLegend(covered));
    coverNote_->setVisible(covered);
}

void GraphsWindow::FitMinimumSize() {
    // Each graph wide enough for its name, the longest common factor and
    // the legend on one line, and tall enough for a scale to read: below
    // that the texts would print over each other.
    const QMargins margins = layout()->contentsMargins();
    int width = 0;
    int height = margins.top() + margins.bottom();
    for (TPlotChart* chart : charts_) {
        // Measured with the longest name and legend either can have.
        const ChartRims rims = chart->Rims();
        const QString name = chart->IdOrdinate();
        const std::vector<ChartLegendEntry> legend = chart->Legend();
        chart->SetIdOrdinate(name + LongestFactor);
        if (!legend.empty())
            chart->SetLegend(FramesLegend(false));
        const int line = chart->NameLineWidth();
        chart->SetIdOrdinate(name);
        chart->SetLegend(legend);
        const QSize least(rims.left + rims.right + line + 8,
                          rims.top + rims.bottom + SmallestAreaHeight);
        chart->setMinimumSize(least);
        width = std::max(width, least.width());
        height += least.height() + layout()->spacing();
    }
    setMinimumSize(width + margins.left() + margins.right(), height);
}

void GraphsWindow::FollowCover() {
    ShowLegends();
    if (!samples_)
        return;
    // A cover is not a reset: O'x'y''s curves go or come, and the axes
    // stand as far as the run has grown them.
    LayCurves();
    // The line saying why came or went: the charts take their new height
    // before they are drawn at it.
    layout()->activate();
    RedrawAll();
}

void GraphsWindow::ShowCursor() {
    const double time = model_.State().time;
    ShowRanges();
    const GraphSample at = samples_->At(time);
    const auto marks = [&](Graph graph, const std::vector<std::pair<double, TColor>>& values) {
        std::vector<ChartItem> items;
        for (const auto& [value, colour] : values) {
            const RangeGrowth::Span span = ShownRanges().spans[graph];
            if (value >= span.lo && value <= span.hi)
                items.push_back(MarkAt(time, value, colour));
        }
        charts_[graph]->SetOverlay(std::move(items));
    };
    const bool covered = model_.Covered(Observer::Rotating);
    marks(Distance, {{at.distance, DistanceColor}});
    if (covered)
        marks(Speed, {{at.speedInertial, InertialColor}});
    else
        marks(Speed, {{at.speedInertial, InertialColor}, {at.speedRotating, RotatingColor}});
    if (!at.hasAngle)
        marks(Angle, {});
    else if (covered)
        marks(Angle, {{at.angleInertial, InertialColor}});
    else
        marks(Angle, {{at.angleInertial, InertialColor}, {at.angleRotating, RotatingColor}});
    for (TPlotChart* chart : charts_)
        chart->SetCursorX(time, CursorColor);
    charts_[Distance]->setAccessibleDescription(DistanceText(at));
    charts_[Speed]->setAccessibleDescription(SpeedText(at, covered));
    charts_[Angle]->setAccessibleDescription(AngleText(at, covered));
    setAccessibleDescription(TextOf(at, model_.TimeGrain(), covered));
}

QString GraphsWindow::CursorText() const {
    return samples_ ? TextOf(samples_->At(model_.State().time), model_.TimeGrain(),
                             model_.Covered(Observer::Rotating))
                    : QString();
}

void GraphsWindow::RedrawAll() {
    if (!isVisible())
        return;
    for (TPlotChart* chart : charts_)
        chart->Redraw();
}

QImage GraphsWindow::AllGraphs() const {
    int width = 0;
    int height = 0;
    for (const TPlotChart* chart : charts_) {
        const QImage& picture = chart->Picture();
        width = std::max(width, picture.width());
        height += picture.height();
    }
    QImage all(width, height, QImage::Format_RGB32);
    if (all.isNull())
        return all;
    all.fill(Qt::white);
    QPainter painter(&all);
    int top = 0;
    for (const TPlotChart* chart : charts_) {
        QImage picture = chart->Picture();
        picture.setDevicePixelRatio(1.0); // placed pixel for pixel
        painter.drawImage(0, top, picture);
        top += picture.height();
    }
    return all;
}

void GraphsWindow::CopyAll() {
    const QImage all = AllGraphs();
    if (!all.isNull())
        QGuiApplication::clipboard()->setImage(all);
}

std::optional<std::int64_t> GraphsWindow::StepAt(const TPlotChart& chart, int column) const {
    const QRect area = chart.PlottingArea();
    if (area.width() < 2 || column < area.left() || column > area.right())
        return std::nullopt;
    // The range's ends lie on the border's columns.
    const double time = chart.RangeLoX() + (chart.RangeHiX() - chart.RangeLoX()) *
                                               (column - area.left()) / (area.width() - 1);
    const RunState& run = model_.State();
    const auto step = static_cast<std::int64_t>(std::llround(time / run.stepSeconds));
    return std::clamp<std::int64_t>(step, 0, run.FurthestStep());
}

bool GraphsWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool drag = event->type() == QEvent::MouseMove;
    if ((!press && !drag) || model_.Running())
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!(mouse->buttons() & Qt::LeftButton))
        return QWidget::eventFilter(watched, event);
    const auto* chart = qobject_cast<TPlotChart*>(watched);
    if (chart == nullptr)
        return QWidget::eventFilter(watched, event);
    const QPoint at = mouse->position().toPoint();
    if (press && !chart->PlottingArea().contains(at))
        return QWidget::eventFilter(watched, event);
    const RunState& run = model_.State();
    if (const auto step = StepAt(*chart, at.x()); step && (*step != run.step || run.quarter != 0))
        time_.GoToStep(*step);
    return QWidget::eventFilter(watched, event);
}
