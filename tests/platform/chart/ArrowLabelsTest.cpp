#include "ArrowLabels.h"
#include "ChartFixture.h"
#include "PictureCheck.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr PixelRect Wide{-1000, -1000, 1000, 1000};

struct Drawn {
    ArrowPixels arrow;
    int width, height;
};

std::vector<ArrowLabel> Labels(const std::vector<Drawn>& drawn) {
    std::vector<ArrowLabel> labels;
    for (const Drawn& d : drawn)
        labels.push_back({&d.arrow, d.width, d.height});
    return labels;
}

// What a reader must be able to see: no label over another label or over
// another arrow's head.
void ExpectClear(const std::vector<Drawn>& drawn, const std::vector<PixelRect>& boxes, int scale) {
    ASSERT_EQ(boxes.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            if (i == j)
                continue;
            EXPECT_EQ(ArrowLabels::Overlap(boxes[i], boxes[j]), 0) << i << " on label " << j;
            EXPECT_EQ(ArrowLabels::Overlap(boxes[i], ArrowLabels::HeadBox(drawn[j].arrow, scale)),
                      0)
                << i << " on head " << j;
        }
    }
}

TEST(ArrowLabels, CoincidentArrowsPutTheSecondLabelBesideTheFirst) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const ArrowPixels arrow = ArrowShape(100, 100, 100 + 40 * scale, 100, Wide, scale);
        const std::vector<Drawn> drawn{{arrow, 20 * scale, 13 * scale},
                                       {arrow, 16 * scale, 13 * scale}};
        const auto boxes = ArrowLabels::Place(Labels(drawn), 2 * scale, scale);
        // The first stands where a lone label would; the second moves
        // across the arrow, here up or down, and no further than it must.
        EXPECT_EQ(boxes[0], ArrowLabels::BeyondTip(Labels(drawn)[0], 2 * scale, scale));
        const PixelRect home = ArrowLabels::BeyondTip(Labels(drawn)[1], 2 * scale, scale);
        EXPECT_EQ(boxes[1].left, home.left);
        EXPECT_EQ(std::abs(boxes[1].top - home.top), 13 * scale);
        ExpectClear(drawn, boxes, scale);
    }
}

TEST(ArrowLabels, ALabelOnAnotherArrowsShaftButNotItsHeadStays) {
    // A short arrow along a long one: its label lies over the long one's
    // shaft, which a label may cover, and clear of the long one's head.
    const ArrowPixels shortOne = ArrowShape(100, 100, 140, 100, Wide);
    const ArrowPixels longOne = ArrowShape(100, 100, 220, 100, Wide);
    const std::vector<Drawn> drawn{{longOne, 20, 13}, {shortOne, 20, 13}};
    const auto boxes = ArrowLabels::Place(Labels(drawn), 2, 1);
    EXPECT_EQ(boxes[1], ArrowLabels::BeyondTip(Labels(drawn)[1], 2, 1));
    ExpectClear(drawn, boxes, 1);
}

TEST(ArrowLabels, RandomArrowsOnOnePointLeaveEveryLabelClear) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> along(-120, 120);
    std::uniform_int_distribution<int> count(2, 4);
    std::uniform_int_distribution<int> width(8, 26);
    std::bernoulli_distribution sameDirection(0.3);
    for (int round = 0; round < 300; ++round) {
        const int scale = round % 3 == 2 ? 2 : 1;
        std::vector<Drawn> drawn;
        int dx = along(random), dy = along(random);
        for (int n = count(random); n > 0; --n) {
            // Often along the one before, as the forces of a turning frame are.
            if (!sameDirection(random)) {
                dx = along(random);
                dy = along(random);
            }
            const double stretch = 0.5 + (n % 3) * 0.5;
            drawn.push_back({ArrowShape(300, 300, 300 + dx * stretch * scale,
                                        300 + dy * stretch * scale, Wide, scale),
                             width(random) * scale, 13 * scale});
        }
        SCOPED_TRACE(round);
        ExpectClear(drawn, ArrowLabels::Place(Labels(drawn), 2 * scale, scale), scale);
    }
}

TEST(ArrowLabels, WithNoClearPlaceALabelTakesTheLeastCoveredOne) {
    // Forty large labels on one spot: the last cannot clear all the others
    // within its reach, but never ends up more covered than where it began.
    const ArrowPixels arrow = ArrowShape(100, 100, 103, 100, Wide);
    std::vector<Drawn> drawn(40, Drawn{arrow, 200, 200});
    const auto labels = Labels(drawn);
    const auto boxes = ArrowLabels::Place(labels, 2, 1);
    const auto covered = [&](const PixelRect& box, std::size_t self) {
        long long sum = 0;
        for (std::size_t j = 0; j < self; ++j)
            sum += ArrowLabels::Overlap(box, boxes[j]);
        return sum;
    };
    const std::size_t last = drawn.size() - 1;
    EXPECT_GT(covered(boxes[last], last), 0) << "no clear place in reach";
    EXPECT_LT(covered(boxes[last], last),
              covered(ArrowLabels::BeyondTip(labels[last], 2, 1), last));
}

// On the chart: the overlay's labels are painted where the placement puts
// them, and the chart reports those places.
TEST(ArrowLabels, TheChartPaintsCoincidentArrowsLabelsApart) {
    auto chart = DesignedChart();
    chart->SetRangeLoX(-10);
    chart->SetRangeLoY(-10);
    std::vector<ChartItem> overlay;
    for (const char16_t* label : {u"ΣF", u"Fod"}) {
        ChartItem arrow;
        arrow.Kind = ItemKind::Arrow;
        arrow.X1 = 5;
        arrow.X2 = 5.8;
        arrow.Color = 0xFF0000FFu;
        arrow.Text = QString::fromUtf16(label);
        arrow.TextSize = 8;
        overlay.push_back(arrow);
    }
    chart->SetOverlay(overlay);
    chart->Redraw();
    const auto places = chart->OverlayArrowPlaces();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_FALSE(places[0].label.intersects(places[1].label));
    EXPECT_FALSE(places[1].label.intersects(places[0].head));
    for (const auto& place : places) {
        EXPECT_GT(CountInked(chart->Picture(), place.label.left(), place.label.top(),
                             place.label.right(), place.label.bottom(), chart->ChartColor()),
                  0)
            << "the label is painted in its box";
    }
    EXPECT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch());
}

} // namespace
