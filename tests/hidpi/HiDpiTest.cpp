#include "ChartFixture.h"
#include "FormFixture.h"
#include "PictureCheck.h"
#include "TPlotChart.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

// Run with QT_SCALE_FACTOR=2: every logical pixel is two device pixels wide.

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Red = 0xFFFF0000u;

TEST(HiDpi, ChartPaintsAtTheDevicesResolution) {
    auto chart = DesignedChart();
    chart->show();
    ASSERT_EQ(chart->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    chart->SetDataColor(clRed);
    chart->AddLineItem(1, 5, 9, 5); // row 237 in the layout
    chart->AddLineItem(1, 1, 9, 3); // slanted: steps of one device pixel, not two
    chart->Redraw();
    const QImage& p = chart->Picture();
    ASSERT_EQ(p.size(), QSize(920, 948));
    EXPECT_EQ(p.devicePixelRatio(), 2.0);
    EXPECT_EQ(chart->size(), QSize(460, 474)) << "the logical geometry stays";

    // The border where the mapping puts it, two device pixels thick.
    for (int y = 64; y <= 885; y += 41) {
        EXPECT_EQ(PixelAt(p, 70, y), Black);
        EXPECT_EQ(PixelAt(p, 71, y), Black);
        if (y > 65 && y < 884) {
            EXPECT_EQ(PixelAt(p, 72, y), White) << y;
        }
        EXPECT_EQ(PixelAt(p, 890, y), Black);
        EXPECT_EQ(PixelAt(p, 891, y), Black);
    }
    EXPECT_EQ(PixelAt(p, 69, 300), chart->WindColor() | 0xFF000000u);

    // A one-pixel line is two device pixels wide: rows 474 and 475.
    for (int x = 200; x < 700; x += 37) {
        EXPECT_EQ(PixelAt(p, x, 473), White) << x;
        EXPECT_EQ(PixelAt(p, x, 474), Red) << x;
        EXPECT_EQ(PixelAt(p, x, 475), Red) << x;
        EXPECT_EQ(PixelAt(p, x, 476), White) << x;
    }
    // The slanted line rises by single device rows, as sharp as the screen allows.
    int previous = -1;
    int singleSteps = 0;
    for (int x = 200; x < 700; ++x) {
        int top = -1;
        for (int y = 600; y < 850 && top < 0; ++y)
            if (PixelAt(p, x, y) == Red)
                top = y;
        ASSERT_GE(top, 0) << x;
        singleSteps += previous >= 0 && previous - top == 1;
        previous = top;
    }
    EXPECT_GT(singleSteps, 10);
    EXPECT_SAME_PICTURE(p, chart->RenderFromScratch());
}

TEST_F(FormTest, WindowKeepsItsLogicalGeometryOnADenseScreen) {
    EXPECT_EQ(form->size(), QSize(775, 513));
    EXPECT_EQ(form->PlotChart1->geometry(), QRect(0, 40, 460, 474));
    const QImage window = form->grab().toImage();
    EXPECT_EQ(window.size(), QSize(1550, 1026));
    EXPECT_EQ(PixelAt(window, 70, 144), Black) << "the chart's border at (35, 72) logical";
    EXPECT_EQ(PixelAt(window, 891, 965), Black) << "and at (445, 482)";
}

TEST_F(FormTest, RunsMatchAFreshPaintOnADenseScreen) {
    form->CheckBox1->click();
    form->CheckBox2->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    TPlotChart& chart = *form->PlotChart1;
    for (int i = 0; i < 40; ++i) {
        emit form->Timer1->OnTimer();
        if (i % 5 == 0) {
            ASSERT_SAME_PICTURE(chart.Picture(), chart.RenderFromScratch()) << i;
        }
    }
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_SAME_PICTURE(chart.Picture(), chart.RenderFromScratch());
    // The crosshair in the centred view: two device rows, inside the border.
    EXPECT_EQ(PixelAt(chart.Picture(), 200, 474), Black);
    EXPECT_EQ(PixelAt(chart.Picture(), 200, 475), Black);
    EXPECT_NE(PixelAt(chart.Picture(), 200, 476), Black);
}

// The readout reads the pointer's place in the layout's pixels, as the
// mapping counts them, not in the device's: no doubled coordinates, and a
// readout past the middle of the chart as well. (The screen is 400 x 400 in
// the layout's pixels; the places lie on it.)
TEST_F(FormTest, ReadoutReadsThePointersPlaceInLayoutPixels) {
    QApplication::setActiveWindow(form.get());
    struct Case {
        QPoint pixel;
        const char* text;
    };
    const Case cases[] = {
        {{60, 100}, "x = 0.61   y = 8.34   t = 0.0 s"}, // 25/41, 342/41
        {{117, 278}, "x = 2.00   y = 4.00   t = 0.0 s"},
        {{330, 300}, "x = 7.20   y = 3.46   t = 0.0 s"}, // 295/41, 142/41
    };
    for (const Case& c : cases) {
        QTest::mouseMove(form->PlotChart1, c.pixel);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        EXPECT_EQ(shown.toStdString(), c.text) << c.pixel.x() << "," << c.pixel.y();
    }
    QToolTip::hideText();
}

} // namespace
