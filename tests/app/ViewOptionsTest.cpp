/*
 * Operates the observer, centring and point controls and checks the chart's ranges, names, item
 * count and pixels afterwards. Changing a view takes the form back to time zero, so most steps end
 * in ExpectAtRest; runs are then started with SpeedButton3 and stepped by emitted ticks. The fixed
 * pixel positions follow from the plotting area: with a range of 10, x lies at column 35 + 41x and
 * y at row 442 - 41y.
 */
#include "ChartFixture.h"
#include "FormFixture.h"
#include "Scene.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The top byte is the alpha, here opaque; it takes part when pixels are compared.
constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Black = 0xFF000000u;

class ViewOptions : public FormTest {
protected:
    void ChooseObserver(int item) {
        QRadioButton* button = form->RadioGroup1->Button(item);
        // Clicks near the left edge, where the indicator is, because the middle of a wide button
        // can lie beyond its caption.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void Toggle(QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void Tick(int count) {
        for (int i = 0; i < count; ++i)
            emit form->Timer1->OnTimer();
    }
    void ExpectRanges(double loX, double hiX, double loY, double hiY) {
        const TPlotChart& c = *form->PlotChart1;
        EXPECT_EQ(c.RangeLoX(), loX);
        EXPECT_EQ(c.RangeHiX(), hiX);
        EXPECT_EQ(c.RangeLoY(), loY);
        EXPECT_EQ(c.RangeHiY(), hiY);
    }
    // The chart's own names are those of the observer's frame, and the two labels in the scene
    // name the axes of the other frame.
    void ExpectNames(const char* x, const char* y, const char* labelX, const char* labelY) {
        EXPECT_EQ(form->PlotChart1->IdAbscissa(), QString::fromLatin1(x));
        EXPECT_EQ(form->PlotChart1->IdOrdinate(), QString::fromLatin1(y));
        EXPECT_EQ(form->SceneItems().AxisLabelX->Text, QString::fromLatin1(labelX));
        EXPECT_EQ(form->SceneItems().AxisLabelY->Text, QString::fromLatin1(labelY));
    }
    void ExpectAtRest() {
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_EQ(form->Snapshot().time, 0.0);
        // Seven items stand in the chart without a trace, whether the point is shown or hidden;
        // each tick with the point shown adds one.
        EXPECT_EQ(form->PlotChart1->ItemCount(), 7u);
    }
    const QImage& Picture() const { return form->PlotChart1->Picture(); }
    QRgb Wind() const { return form->PlotChart1->WindColor(); }
};

TEST_F(ViewOptions, RotatingObserverSeesTheFourthQuadrantWithTheScaleOnTop) {
    ChooseObserver(1);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    ExpectRanges(0, 10, -10, 0);
    EXPECT_EQ(form->PlotChart1->XAxisPos(), xapTop);
    ExpectNames("X'", "Y'", "X", "Y");
    ExpectAtRest();
    const QImage& p = Picture();
    // Column 117 is x = 2, as 35 + 2 * 41 = 117. The top border is row 442 - 410 = 32, so the tick
    // covers rows 31 to 25.
    for (int k = 1; k <= 7; ++k) // x ticks rise above the top border
        EXPECT_EQ(PixelAt(p, 117, 32 - k), Black);
    // Just below the bottom border: no tick may remain there once the scale is on top.
    EXPECT_NE(PixelAt(p, 117, 443), Black);
    EXPECT_GT(CountInked(p, 225, 0, 255, 11, Wind()), 3) << "X' above the scale numbers";
    EXPECT_GT(CountInked(p, 35, 444, 50, 458, Wind()), 3) << "Y' below the plotting area";
    EXPECT_GT(CountInked(p, 0, 436, 27, 448, Wind()), 5) << "the y scale's -10.0";

    ChooseObserver(0);
    ExpectRanges(0, 10, 0, 10);
    EXPECT_EQ(form->PlotChart1->XAxisPos(), xapBottom);
    ExpectNames("X", "Y", "X'", "Y'");
}

TEST_F(ViewOptions, CentringKeepsRangesAcrossObserversAndUncentringFollowsTheObserver) {
    Toggle(form->CheckBox2);
    ASSERT_TRUE(form->CheckBox2->isChecked());
    ExpectRanges(-10, 10, -10, 10);
    EXPECT_EQ(form->PlotChart1->XAxisPos(), xapBottom);
    ExpectAtRest();
    // The crosshair now crosses in the middle.
    EXPECT_EQ(PixelAt(Picture(), 100, 237), Black);
    // Centred, 20 units share the same 410 pixels, so zero lies at column 35 + 205 = 240 and row
    // 442 - 205 = 237.
    EXPECT_EQ(PixelAt(Picture(), 240, 100), Black);

    ChooseObserver(1);
    ExpectRanges(-10, 10, -10, 10);
    EXPECT_EQ(form->PlotChart1->XAxisPos(), xapBottom);
    ExpectNames("X'", "Y'", "X", "Y");

    // Centring was switched on under the other observer, so this must lead to the present
    // observer's quadrant and not back to the earlier one.
    Toggle(form->CheckBox2);
    ExpectRanges(0, 10, -10, 0);
    EXPECT_EQ(form->PlotChart1->XAxisPos(), xapTop);
    ExpectAtRest();
}

TEST_F(ViewOptions, MovingPointShowsMarksGroupsAndTrace) {
    form->NumEdit2->SetText(QStringLiteral("5")); // typed while hidden: read at the reset
    Toggle(form->CheckBox1);
    EXPECT_TRUE(form->GroupBox1->isVisible());
    EXPECT_TRUE(form->GroupBox2->isVisible());
    const Scene& scene = form->SceneItems();
    EXPECT_EQ(scene.CarriedMark->MarkCode, 17);
    EXPECT_EQ(scene.PointMark->MarkCode, 24);
    EXPECT_EQ(scene.InertialMark->MarkCode, 48);
    // Both at (5, 5): the disc, drawn later, covers the circle.
    EXPECT_EQ(PixelAt(Picture(), 240, 237), Red);
    // CountInked counts the pixels that differ from the given background. The disc fills 37 of the
    // 49 in this square, and the corners stay white.
    EXPECT_EQ(CountInked(Picture(), 237, 234, 243, 240, White), 37);

    form->NumEdit4->SetText(QStringLiteral("0.00"));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Tick(10);
    // The start mark turned 0.4 rad to (5 cos 0.4 - 5 sin 0.4, 5 sin 0.4 + 5 cos 0.4).
    const int cx = 35 + static_cast<int>(std::lround((5 * std::cos(0.4) - 5 * std::sin(0.4)) * 41));
    // Worked out, 2.658 * 41 rounds to 109 and 6.552 * 41 to 269, which puts the centre at column
    // 144, row 173.
    const int cy =
        442 - static_cast<int>(std::lround((5 * std::sin(0.4) + 5 * std::cos(0.4)) * 41));
    EXPECT_EQ(PixelAt(Picture(), cx, cy), White) << "an open circle";
    // The disc has moved away and uncovers the circle: 16 pixels of outline, against 37 for a
    // disc.
    EXPECT_EQ(CountInked(Picture(), cx - 3, cy - 3, cx + 3, cy + 3, White), 16);
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u + 10u);

    // The run has to be stopped first, since the check box ignores clicks while one is requested.
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Toggle(form->CheckBox1);
    EXPECT_FALSE(form->GroupBox1->isVisible());
    EXPECT_FALSE(form->GroupBox2->isVisible());
    EXPECT_EQ(scene.CarriedMark->MarkCode, 48);
    EXPECT_EQ(scene.PointMark->MarkCode, 48);
    ExpectAtRest();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Tick(5);
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u) << "no trace while the point is hidden";
    // The rectangle takes in (240, 237), where the marks stood at the start, so neither a mark nor
    // a trace may be left there.
    EXPECT_EQ(CountInked(Picture(), 200, 150, 300, 300, White), 0);
}

TEST_F(ViewOptions, ViewChangesRestartFromTimeZeroAndTheObserverHaltsARun) {
    Toggle(form->CheckBox1);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Tick(4);
    ChooseObserver(1); // allowed while running: resets and halts
    ExpectAtRest();
    // The timer is off, yet the button stays down: the run still counts as requested, which is why
    // the box below does not respond.
    EXPECT_TRUE(form->SpeedButton3->Down());
    EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Stop"));

    // While a run is requested the check boxes ignore clicks.
    Toggle(form->CheckBox2);
    EXPECT_FALSE(form->CheckBox2->isChecked());
    // Releases the button, after which the same click on the box takes effect.
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Toggle(form->CheckBox2);
    EXPECT_TRUE(form->CheckBox2->isChecked());
    ExpectAtRest();

    ChooseObserver(1); // the item already chosen: nothing runs
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Tick(2);
    ChooseObserver(1);
    // Two ticks of 0.1 each must survive the click; a reset would give 0. The tolerance allows for
    // 0.1 having no exact double.
    EXPECT_NEAR(form->Snapshot().time, 0.2, 1e-12);
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(ViewOptions, ArrowKeysChangeTheObserverAsAClickDoes) {
    QRadioButton* first = form->RadioGroup1->Button(0);
    // A widget gets the keyboard focus only in the active window, and the key is meant for the
    // focused button.
    QApplication::setActiveWindow(form.get());
    first->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Down moves the choice to the next button of the group without a mouse click, and the chart
    // must follow all the same.
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(form->PlotChart1->XAxisPos(), xapTop);
    ExpectNames("X'", "Y'", "X", "Y");
}

} // namespace
