#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "KeptRunEntries.h"
#include "PictureCheck.h"
#include "RunModel.h"
#include "RunView.h"
#include "Scene.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineF>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

class KeptRunsTest : public FormTest {
protected:
    // Another ω, as a teacher types it, and Wyczyść.
    static void ChangeOmega(TForm1& f, const QString& omega) {
        f.NumEdit5->SetText(omega);
        f.SpeedButton4->click();
    }
    // The trace's points on the chart, in pixels of the control.
    static std::vector<QPointF> TracePoints(const TPlotChart& chart) {
        std::vector<QPointF> points;
        for (std::size_t i = Scene::FixedItems; i < chart.ItemCount(); ++i) {
            const ChartItem& segment = chart.Item(i);
            points.push_back(*chart.PointAt(segment.X2, segment.Y2));
        }
        return points;
    }
    // How far, in pixels, `at` lies from the nearest of `path`'s lines.
    static double Distance(const std::vector<QLineF>& path, QPointF at) {
        double nearest = 1e300;
        for (const QLineF& line : path) {
            const QPointF d = line.p2() - line.p1();
            const double length = QPointF::dotProduct(d, d);
            const double t =
                length == 0 ? 0
                            : std::clamp(QPointF::dotProduct(at - line.p1(), d) / length, 0.0, 1.0);
            const QPointF foot = line.p1() + t * d;
            nearest = std::min(nearest, QLineF(foot, at).length());
        }
        return nearest;
    }
    static std::vector<QLineF> KeptPath(const TForm1& f, std::size_t run, Observer observer) {
        const KeptRuns::Run& kept = f.Model()->Kept().Runs()[run];
        const std::vector<Vector2> path =
            KeptRuns::Path(kept, observer, f.Model()->State().stepSeconds);
        std::vector<QLineF> lines;
        const TPlotChart& chart = *f.PlotChart1;
        for (std::size_t k = 1; k < path.size(); ++k)
            lines.emplace_back(*chart.PointAt(path[k - 1].x, path[k - 1].y),
                               *chart.PointAt(path[k].x, path[k].y));
        return lines;
    }
};

// A kept path is where the run drew its trace, within a pixel, in the frame
// the run was seen from and, once the observer changes, in the other.
TEST_F(KeptRunsTest, AKeptPathIsWhereThatRunWentInEitherFrame) {
    form->CheckBox1->click();
    form->CheckBox2->click();
    KeptRunEntries& entries = *form->ChartEntries()->KeptRuns();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, entries.KeepEntry(), entries.Menu()));
    ASSERT_TRUE(form->Model()->Keeping());
    Ticks(*form, 40);
    // Read before ω changes, because the new run starts its trace afresh.
    const std::vector<QPointF> inertialTrace = TracePoints(*form->PlotChart1);
    ChangeOmega(*form, QStringLiteral("0.20"));
    ASSERT_EQ(form->Model()->Kept().Runs().size(), 1u);
    EXPECT_GT(form->PlotChart1->UnderlaySize(), 0u);
    ASSERT_EQ(form->PlotChart1->Legend().size(), 1u);
    EXPECT_EQ(form->PlotChart1->Legend()[0].text, QStringLiteral("ω = 0,4"));
    const std::vector<QLineF> inertial = KeptPath(*form, 0, Observer::Inertial);
    for (const QPointF at : inertialTrace)
        ASSERT_LE(Distance(inertial, at), 1.0) << at.x() << ", " << at.y();
    // Drawn on the chart in its shade.
    const QImage picture = form->PlotChart1->Picture();
    // Rounding can move the line by a pixel, so the neighbours of its middle count too.
    const QPoint middle = inertial.front().center().toPoint();
    bool shaded = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            shaded |= picture.pixel(middle + QPoint(dx, dy)) == RunView::KeptShades[0];
    EXPECT_TRUE(shaded);

    // The same run seen from O'x'y', against a run of it there.
    form->RadioGroup1->Button(1)->click();
    // The twin keeps the starting ω of 0.4 and watches from O'x'y' throughout, so its live trace
    // is what the kept path must match. The same boxes are clicked because pixels of the two
    // charts are compared, which needs equal mappings.
    auto twin = std::make_unique<TForm1>(application);
    twin->show();
    twin->CheckBox1->click();
    twin->CheckBox2->click();
    twin->RadioGroup1->Button(1)->click();
    Ticks(*twin, 40);
    const std::vector<QLineF> rotating = KeptPath(*form, 0, Observer::Rotating);
    EXPECT_GT(rotating.size(), 30u) << "a curve on the step grid";
    for (const QPointF at : TracePoints(*twin->PlotChart1))
        ASSERT_LE(Distance(rotating, at), 1.0) << at.x() << ", " << at.y();
}

TEST_F(KeptRunsTest, FiveAreKeptAndClearingLeavesTheDesignedPicture) {
    form->CheckBox1->click();
    form->Model()->SetKeeping(true);
    const QString omegas[] = {"0.10", "0.20", "0.30", "0.50", "0.60", "0.70", "0.80"};
    // A run keeps its colour in the legend while it is kept, the oldest
    // going or not.
    std::map<QString, TColor> shades;
    for (const QString& omega : omegas) {
        Ticks(*form, 10);
        ChangeOmega(*form, omega);
        for (const ChartLegendEntry& entry : form->PlotChart1->Legend()) {
            const auto [known, added] = shades.try_emplace(entry.text, entry.color);
            EXPECT_EQ(known->second, entry.color) << entry.text.toStdString();
        }
    }
    const auto runs = [&] { return form->Model()->Kept().Runs(); };
    ASSERT_EQ(runs().size(), KeptRuns::Most);
    EXPECT_DOUBLE_EQ(runs().front().motion.omega, 0.2) << "the oldest went first";
    EXPECT_EQ(form->PlotChart1->Legend().size(), KeptRuns::Most);
    Ticks(*form, 10);
    ChangeOmega(*form, QStringLiteral("0.80")); // the same motion again: nothing kept
    EXPECT_DOUBLE_EQ(runs().back().motion.omega, 0.7);
    // Cleared before the new value is typed, and seen from the other
    // frame: the run kept is the last one that went.
    Ticks(*form, 15);
    form->SpeedButton4->click();
    form->RadioGroup1->Button(1)->click();
    form->RadioGroup1->Button(0)->click();
    ChangeOmega(*form, QStringLiteral("0.90"));
    EXPECT_DOUBLE_EQ(runs().back().motion.omega, 0.8);
    EXPECT_DOUBLE_EQ(runs().back().seconds, 1.5);
    ChangeOmega(*form, QStringLiteral("0.80"));

    KeptRunEntries& entries = *form->ChartEntries()->KeptRuns();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, entries.ClearEntry(), entries.Menu()));
    EXPECT_TRUE(runs().empty());
    auto fresh = std::make_unique<TForm1>(application);
    fresh->show();
    fresh->CheckBox1->click();
    ChangeOmega(*fresh, QStringLiteral("0.80"));
    Ticks(*form, 10);
    Ticks(*fresh, 10);
    EXPECT_SAME_PICTURE(form->PlotChart1->Picture(), fresh->PlotChart1->Picture());
}

} // namespace
