#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "RunModel.h"
#include "RunView.h"
#include "Scene.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"
#include "TimeControl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineF>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class InkTest : public FormTest {
protected:
    static double Distance(const std::vector<QPointF>& path, QPointF at) {
        double nearest = 1e300;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const QPointF a = path[i];
            // The last round pairs the final point with itself, so a path of one point, as at step
            // 0, still gives a distance.
            const QPointF b = path[std::min(i + 1, path.size() - 1)];
            const QPointF d = b - a;
            const double length = QPointF::dotProduct(d, d);
            const double u =
                length == 0 ? 0 : std::clamp(QPointF::dotProduct(at - a, d) / length, 0.0, 1.0);
            nearest = std::min(nearest, QLineF(a + u * d, at).length());
        }
        return nearest;
    }
    // Rotates about the origin by an angle in radians, from x towards y when it is positive.
    static QPointF Turned(double x, double y, double angle) {
        return {std::cos(angle) * x - std::sin(angle) * y,
                std::sin(angle) * x + std::cos(angle) * y};
    }
};

// Every ink pixel on the chart lies within a pixel of the ink's formula, at
// the start, after a second and after ten, seen from either frame.
TEST_F(InkTest, InkPixelsLieOnTheFormula) {
    form->CheckBox1->click();
    form->CheckBox2->click(); // the origin in the middle, where the disc's ink turns
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->InkEntry()));
    ASSERT_TRUE(form->Model()->InkShown());
    const MotionParameters m{5, 0, 0, 2, 0.4};
    for (const int observer : {0, 1}) {
        form->RadioGroup1->Button(observer)->click();
        const TPlotChart& chart = *form->PlotChart1;
        for (const int steps : {0, 10, 100}) {
            SCOPED_TRACE(testing::Message() << "observer " << observer << ", steps " << steps);
            form->Time()->GoToStep(steps);
            const double t = 0.1 * steps;
            std::vector<QPointF> exact;
            for (int k = 0; k <= steps; ++k) {
                const double tk = 0.1 * k;
                const QPointF floor(m.x0 + m.vx * tk, m.y0 + m.vy * tk);
                const QPointF seen = observer == 0
                                         ? Turned(floor.x(), floor.y(), m.omega * (t - tk))
                                         : Turned(floor.x(), floor.y(), -m.omega * t);
                exact.push_back(*chart.PointAt(seen.x(), seen.y()));
            }
            const QImage picture = chart.Picture();
            int inked = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (picture.pixel(x, y) != RunView::InkColor)
                        continue;
                    ++inked;
                    ASSERT_LE(Distance(exact, QPointF(x, y)), 1.0) << x << ", " << y;
                }
            }
            // And the ink is there: after a second the whole path is in
            // view, a pixel of ink for each pixel of it, bar the ends.
            double length = 0;
            for (std::size_t k = 1; k < exact.size(); ++k)
                length += QLineF(exact[k - 1], exact[k]).length();
            if (steps == 10) {
                EXPECT_GE(inked, 0.8 * length);
            }
            if (steps == 100) {
                EXPECT_GT(inked, 40);
            }
        }
    }
}

// Seen from Oxy, the ink on the disc is the O'x'y' chart's own trace, turned
// with the disc.
TEST_F(InkTest, TheDiscsInkIsTheRotatingChartsTraceTurned) {
    form->CheckBox1->click();
    form->Model()->SetInkShown(true);
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
    QApplication::processEvents();
    for (int i = 0; i < 57; ++i)
        emit form->Timer1->OnTimer();
    const double t = form->Snapshot().time;
    const TPlotChart& rotating = *show->Chart(Observer::Rotating);
    const TPlotChart& main = *form->PlotChart1;
    std::vector<QPointF> turned;
    for (std::size_t i = Scene::FixedItems; i < rotating.ItemCount(); ++i) {
        const ChartItem& segment = rotating.Item(i);
        // 57 steps of 0.1 s make 5.7 s, a turn of 0.4 · 5.7 = 2.28 rad.
        const QPointF p = Turned(segment.X2, segment.Y2, 0.4 * t);
        turned.push_back(*main.PointAt(p.x(), p.y()));
    }
    int lines = 0;
    for (const ChartItem& item : main.Overlay()) {
        if (item.Color != RunView::InkColor)
            continue;
        ++lines;
        ASSERT_LE(Distance(turned, *main.PointAt(item.X2, item.Y2)), 1.0);
    }
    EXPECT_GT(lines, 10);
}

// The ink and the picking chosen before the show window first opens, or
// while it is closed over a reset, are there when it opens.
TEST_F(InkTest, TheShowWindowOpensWithTheInkAndThePickingAsChosen) {
    form->CheckBox1->click();
    form->Model()->SetInkShown(true);
    for (int i = 0; i < 30; ++i)
        emit form->Timer1->OnTimer();
    const auto inkLines = [](const TPlotChart& chart) {
        return std::count_if(chart.Overlay().begin(), chart.Overlay().end(),
                             [](const ChartItem& item) { return item.Color == RunView::InkColor; });
    };
    ShowWindow* show = form->OpenShowWindow();
    QApplication::processEvents();
    for (const Observer observer : {Observer::Inertial, Observer::Rotating})
        EXPECT_GT(inkLines(*show->Chart(observer)), 10) << ItemIndexOf(observer);

    // Picking while open, then another target and a reset while closed.
    form->Model()->SetPicking(true);
    EXPECT_EQ(show->Chart(Observer::Rotating)->cursor().shape(), Qt::PointingHandCursor);
    show->close();
    form->Model()->SetTarget({CatchTarget::Place::Opposite, {}, 0.5});
    form->Model()->SetInkShown(false);
    form->SpeedButton4->click();
    form->Model()->SetInkShown(true);
    for (int i = 0; i < 10; ++i)
        emit form->Timer1->OnTimer();
    show = form->OpenShowWindow();
    QApplication::processEvents();
    for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
        EXPECT_NE(show->Chart(observer)->cursor().shape(), Qt::PointingHandCursor)
            << ItemIndexOf(observer);
        EXPECT_GT(inkLines(*show->Chart(observer)), 0) << ItemIndexOf(observer);
    }
}

} // namespace
