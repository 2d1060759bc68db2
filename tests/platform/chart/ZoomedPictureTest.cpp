#include "ChartFixture.h"
#include "DottedRuns.h"
#include "TPlotChart.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Zoomed for a projector, the dotted trace is the same dots and gaps made
// larger: the line as thick as the zoom, a dot starting every two pixels of
// the layout, as at zoom 1, along a row and along a column.
TEST(ZoomedPicture, DotsAndGapsGrowWithTheZoom) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "along a row" : "along a column");
        const DottedRuns plain = MeasureDotted(1.0, horizontal);
        ASSERT_EQ(plain.scale, 1);
        ASSERT_EQ(plain.thickness, 1);
        ASSERT_GT(plain.periods.size(), 100u);
        for (const int period : plain.periods)
            ASSERT_EQ(period, 2) << "a dot and a gap of a pixel each";

        const DottedRuns zoomed = MeasureDotted(2.0, horizontal);
        ASSERT_EQ(zoomed.scale, 2);
        EXPECT_EQ(zoomed.thickness, 2 * plain.thickness);
        EXPECT_EQ(zoomed.gaps, plain.gaps) << "as many dots over the same stretch";
        ASSERT_FALSE(zoomed.periods.empty()) << "no gaps at all";
        for (const int period : zoomed.periods)
            ASSERT_EQ(period, 2 * plain.periods.front());
    }
}

// Seen from O'x'y' with every arrow drawn, arrows meet and their labels are
// moved aside, clear of every other arrow's head. At zoom 2 a head's cells
// are two device pixels square: a label moved aside past a head clears its
// last column and its last row too. The head is measured in the picture's
// own pixels: an arrow ends in its head, nine layout pixels long.
TEST(ZoomedPicture, ALabelMovedAsideClearsAnotherArrowsHeadToTheLastPixel) {
    auto chart = DesignedChart();
    chart->SetZoom(2.0);
    chart->resize(chart->size() * 2);
    chart->SetCrossHair1({});
    constexpr int Scale = 2;
    constexpr TColor Labelled = 0xFF0000FFu;
    constexpr TColor Other = 0xFFC000C0u;
    const auto arrow = [](QPointF tail, QPointF tip, TColor colour, const QString& label) {
        ChartItem item;
        item.Kind = ItemKind::Arrow;
        item.X1 = tail.x();
        item.Y1 = tail.y();
        item.X2 = tip.x();
        item.Y2 = tip.y();
        item.Color = colour;
        item.Text = label;
        item.TextSize = 8;
        item.LineWidth = 2;
        return item;
    };
    const double layoutPixel = 10.0 / 410; // of data, along either axis
    // The labelled arrow ends at (5, 5); the other arrow's tip goes pixel by
    // pixel along the way its label moves aside, at a few distances from it.
    struct Meeting {
        const char* name;
        QPointF labelledTail;
        QPointF otherTail;     // from the other arrow's tip
        bool otherPointsRight; // else down the picture
    };
    const Meeting meetings[] = {
        {"up, a head pointing right beside its label", {5, 2}, {-2, 0}, true},
        {"right, a head pointing down beside its label", {2, 5}, {0, 2}, false},
    };
    // Where the arrows meet, about (5, 5) in the middle: the pixels looked at.
    const QRect near(chart->PlottingArea().center() - QPoint(150, 150), QSize(300, 300));
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(meeting.name);
        const ChartItem labelled =
            arrow(meeting.labelledTail, {5, 5}, Labelled, QStringLiteral("ΣF"));
        int besideTheHead = 0;
        for (int away = 0; away <= 24; away += 4) {
            for (int along = -24; along <= 24; ++along) {
                SCOPED_TRACE(testing::Message() << "the other tip " << along << ", " << away);
                const QPointF tip = meeting.otherPointsRight
                                        ? QPointF(5 + along * layoutPixel, 5 + away * layoutPixel)
                                        : QPointF(5 + away * layoutPixel, 5 + along * layoutPixel);
                const ChartItem other = arrow(tip + meeting.otherTail, tip, Other, {});
                // The other arrow alone: its head's pixels, at its far end.
                chart->SetOverlay({other});
                chart->Redraw();
                const QImage alone = chart->Picture().copy();
                int end = -1;
                for (int y = near.top(); y <= near.bottom(); ++y)
                    for (int x = near.left(); x <= near.right(); ++x)
                        if (PixelAt(alone, x, y) == Other)
                            end = std::max(end, meeting.otherPointsRight ? x : y);
                ASSERT_GE(end, 0);
                std::vector<QPoint> head;
                for (int y = near.top(); y <= near.bottom(); ++y)
                    for (int x = near.left(); x <= near.right(); ++x)
                        if (PixelAt(alone, x, y) == Other &&
                            (meeting.otherPointsRight ? x : y) > end - 9 * Scale)
                            head.emplace_back(x, y);

                chart->SetOverlay({labelled, other});
                chart->Redraw();
                const auto places = chart->OverlayArrowPlaces();
                ASSERT_EQ(places.size(), 2u);
                const QRect label = places[0].label;
                ASSERT_FALSE(label.isEmpty());
                const QImage& both = chart->Picture();
                for (const QPoint& p : head) {
                    ASSERT_FALSE(label.contains(p))
                        << "the label's box over the head at " << p.x() << ", " << p.y();
                    ASSERT_EQ(PixelAt(both, p.x(), p.y()), Other) << "the head covered";
                }
                // Right beside the head: a pixel further in would touch it.
                besideTheHead += std::any_of(head.begin(), head.end(), [&](QPoint p) {
                    return label.adjusted(-1, -1, 1, 1).contains(p);
                });
            }
        }
        EXPECT_GT(besideTheHead, 10) << "labels pressed against the head";
    }
}

// A chart's colours are 0xAARRGGBB and the picture keeps what it is given;
// colours given without a full top byte still show opaque, as the picture is
// drawn. A chart inside a panel that paints no background of its own is
// composed into an image with alpha, as when the panel is grabbed: it shows
// every pixel of the picture opaque and in its colour.
TEST(ZoomedPicture, APictureComposedWithAlphaShowsOpaqueColours) {
    QWidget window;
    window.resize(560, 560);
    auto* panel = new QWidget(&window);
    panel->setGeometry(10, 12, 500, 520);
    auto chart = DesignedChart();
    chart->setParent(panel);
    chart->move(7, 9);
    chart->SetDataColor(0x00FF0000u); // red as an older program writes it
    chart->AddLineItem(1, 5.3, 9, 5.3);
    chart->SetDataColor(0x80204060u);
    chart->AddMarkItem(3, 3, 24);
    chart->SetDataColor(clBlack);
    chart->AddTextItem(6, 7, 8, QStringLiteral("Oxy"));
    window.show();
    chart->Redraw();
    const QImage& picture = chart->Picture();
    int translucent = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            translucent += qAlpha(line[x]) != 255;
    }
    ASSERT_GT(translucent, 100) << "the picture keeps the top bytes it was given";

    const QImage composed = panel->grab().toImage();
    ASSERT_TRUE(composed.hasAlphaChannel()) << "composed with alpha";
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(composed.constScanLine(y + chart->y()));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb shown = line[x + chart->x()];
            ASSERT_EQ(shown, PixelAt(picture, x, y)) << "at " << x << ", " << y;
        }
    }
}

} // namespace
