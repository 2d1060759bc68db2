#include "ChartFixture.h"
#include "ChartMapping.h"
#include "ChartMenu.h"
#include "FormFixture.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Vector = VectorChoice::Vector;

constexpr QRgb Blue = 0xFF0000FFu;     // the centrifugal force
constexpr QRgb Violet = 0xFFC000C0u;   // the Coriolis force
constexpr QRgb Brown = 0xFFA05000u;    // the sum, at full strength
constexpr QRgb LightSum = 0xFFC69666u; // the sum as drawn

// Seen from O'x'y' with (0,0) in the middle and every arrow drawn, at rest
// after "Wyczyść" or an example: the class's view of the forces.
class ArrowOverlapTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        QTest::mouseClick(form->RadioGroup1->Button(1), Qt::LeftButton);
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        for (int v = 0; v < VectorChoice::Count; ++v)
            form->ChartEntries()->VectorEntry(static_cast<Vector>(v))->trigger();
    }

    const ChartItem& Arrow(const QString& label) const {
        for (const ChartItem& item : form->PlotChart1->Overlay()) {
            if (item.Text == label)
                return item;
        }
        ADD_FAILURE() << "no arrow " << label.toStdString();
        static const ChartItem none;
        return none;
    }

    // The picture's colour at a data point, `rows` pixels below it.
    QRgb At(double x, double y, int rows = 0) const {
        const TPlotChart& chart = *form->PlotChart1;
        const ChartMapping mapping(
            460, 474, chart.Rims(),
            {chart.RangeLoX(), chart.RangeHiX(), chart.RangeLoY(), chart.RangeHiY()});
        return PixelAt(chart.Picture(), *mapping.Column(x), *mapping.Row(y) + rows);
    }

    // No label over another label or over another arrow's head.
    void ExpectLabelsClear() const {
        const auto places = form->PlotChart1->OverlayArrowPlaces();
        ASSERT_EQ(places.size(), form->PlotChart1->Overlay().size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = 0; j < places.size(); ++j) {
                if (i == j)
                    continue;
                EXPECT_FALSE(places[i].label.intersects(places[j].label)) << i << " " << j;
                EXPECT_FALSE(places[i].label.intersects(places[j].head)) << i << " " << j;
            }
        }
    }
};

TEST_F(ArrowOverlapTest, TheSumLiesBeneathAsAWiderLighterArrow) {
    // The start values at t = 0: Fod and the sum are both (0.8, 0).
    const ChartItem& sum = Arrow(QStringLiteral("ΣF"));
    const ChartItem& centrifugal = Arrow(QStringLiteral("Fod"));
    ASSERT_EQ(sum.X2, centrifugal.X2);
    ASSERT_EQ(sum.Y2, centrifugal.Y2);
    EXPECT_EQ(&form->PlotChart1->Overlay().front(), &sum) << "drawn first, so beneath";
    EXPECT_GT(sum.LineWidth, 2);
    EXPECT_EQ(sum.Color, LightSum);
    EXPECT_NE(sum.Color, Brown);
    // Along the shared shaft the blue component shows on top, and the sum's
    // wider shaft still shows beside it.
    // wider shaft still shows beside it. The row of y = 0 itself is the
    // chart's axis, over every item.
    EXPECT_EQ(At(5.15, 0, 1), Blue);
    EXPECT_EQ(At(5.15, 0, -1), LightSum);
    EXPECT_EQ(At(5.15, 0, 2), LightSum);
    ExpectLabelsClear();
}

TEST_F(ArrowOverlapTest, AtRestInOxyTheSumsLabelKeepsOffTheCoriolisArrow) {
    QMenu* examples = form->ChartEntries()->PresetsMenu();
    examples->actions()[1]->trigger(); // "Spoczynek w Oxy (okrąg w O'x'y')"
    // Fc = (-1.6, 0), Fod = (0.8, 0), their sum (-0.8, 0) along half of Fc.
    const ChartItem& sum = Arrow(QStringLiteral("ΣF"));
    const ChartItem& coriolis = Arrow(QStringLiteral("Fc"));
    EXPECT_NEAR(sum.X2 - sum.X1, -0.8, 1e-12);
    EXPECT_NEAR(coriolis.X2 - coriolis.X1, -1.6, 1e-12);
    EXPECT_EQ(At(4.6, 0, 1), Violet) << "Fc on top of the sum";
    EXPECT_EQ(At(4.6, 0, -1), LightSum);
    ExpectLabelsClear();
}

} // namespace
