#include "ChartFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Whatever the chart keeps between redraws, its picture must be the one a
// paint of the whole display list from scratch gives.
TEST(ChartIdentity, LongMixedSequencesMatchAFreshPaint) {
    auto chart = DesignedChart();
    std::mt19937 random(20261215);
    const auto coordinate = [&] { return std::uniform_real_distribution<double>(-12, 12)(random); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const TColor colours[] = {clRed, clBlack, 0xFF00A000u, 0xFF0000FFu};
    const TPenStyle styles[] = {psSolid, psDot, psDash};

    std::vector<ChartItemHandle> handles; // one per item, taken as each is added
    for (int round = 0; round < 1500; ++round) {
        const int count = static_cast<int>(chart->ItemCount());
        switch (pick(14)) {
        case 0:
        case 1:
        case 2: // mostly appends, as a running trace does
            chart->SetDataColor(colours[pick(4)]);
            chart->SetPenStyle(styles[pick(3)]);
            chart->SetLineWidth(static_cast<std::uint8_t>(1 + (pick(8) == 0)));
            chart->AddLineItem(coordinate(), coordinate(), coordinate(), coordinate());
            handles.push_back(chart->LastItem());
            break;
        case 3:
            chart->AddMarkItem(coordinate(), coordinate(), pick(2) ? 17 : 24);
            handles.push_back(chart->LastItem());
            break;
        case 4:
            chart->AddTextItem(coordinate(), coordinate(), 8 + pick(3), QStringLiteral("X'"));
            handles.push_back(chart->LastItem());
            break;
        case 5:
        case 6:
            if (count > 0) { // an edit through a handle, early items more often, as a scene does
                const ChartItemHandle& item =
                    handles[pick(2) ? pick(std::min(count, 7)) : pick(count)];
                switch (pick(5)) {
                case 0:
                    item.SetPoint1(coordinate(), coordinate());
                    break;
                case 1:
                    item.SetPoint2(coordinate(), coordinate());
                    break;
                case 2:
                    item.SetText(pick(2) ? QStringLiteral("Y") : QStringLiteral("Y'"));
                    break;
                case 3:
                    item.SetMarkCode(pick(2) ? 48 : 17);
                    break;
                default:
                    item.SetColor(colours[pick(4)]);
                    break;
                }
            }
            break;
        case 7:
            if (count > 0) {
                chart->DropLastItem();
                handles.pop_back();
            }
            break;
        case 8:
            if (pick(3) == 0) {
                chart->SetRangeHiY(pick(2) ? 10 : 0);
                chart->SetRangeLoY(chart->RangeHiY() - 10);
                chart->SetXAxisPos(pick(2) ? xapTop : xapBottom);
            }
            break;
        case 9:
            if (pick(5) == 0)
                chart->SetIdAbscissa(pick(2) ? QStringLiteral("X") : QStringLiteral("X'"));
            break;
        case 10:
            if (pick(10) == 0)
                chart->resize(460 + pick(3) * 10, 474 - pick(3) * 10);
            break;
        case 11:
            if (pick(10) == 0)
                chart->SetChartColor(pick(2) ? clWhite : 0xFFFFFFE0u);
            break;
        case 12:
            if (pick(20) == 0) {
                QFont font = chart->font();
                font.setPixelSize(pick(2) ? 11 : 12);
                chart->setFont(font);
            }
            break;
        default:
            if (pick(10) == 0)
                chart->SetRims({35 + pick(2) * 5, 15, 32, 32});
            break;
        }
        if (pick(3) == 0) {
            chart->Redraw();
            ASSERT_EQ(chart->Picture(), chart->RenderFromScratch()) << "round " << round;
        }
    }
}

} // namespace
