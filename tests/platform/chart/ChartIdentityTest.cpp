#include "ChartFixture.h"
#include "PictureCheck.h"
#include "RepaintWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Whatever the chart keeps between redraws, its picture must be the one a
// paint of the whole display list from scratch gives, and the screen must be
// told of every pixel that changed. The dense-screen suite runs these too.
TEST(ChartIdentity, LongMixedSequencesMatchAFreshPaint) {
    auto chart = DesignedChart();
    chart->show();
    RepaintWatch watch(*chart);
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
            ASSERT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch()) << "round " << round;
            ASSERT_TRUE(watch.ChangesRepainted()) << "round " << round;
        }
    }
}

// A lesson's pattern: the scene's items first, texts among them, then a
// long run of appends, with edits that mostly land on items already on the
// cached layer, several between two redraws and in no particular order, and
// runs of items dropped and taken back again, as going back and forth in time.
TEST(ChartIdentity, EditsOfCachedItemsAmongAppendsMatchAFreshPaint) {
    auto chart = DesignedChart();
    std::mt19937 random(20261216);
    const auto coordinate = [&] { return std::uniform_real_distribution<double>(-2, 12)(random); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    std::vector<ChartItemHandle> handles;
    const auto keep = [&] { handles.push_back(chart->LastItem()); };
    chart->SetDataColor(clRed);
    for (int i = 0; i < 3; ++i) {
        chart->AddMarkItem(5, 0, 24);
        keep();
    }
    chart->AddTextItem(9.7, 0.3, 8, QStringLiteral("X'"));
    keep();
    chart->AddLineItem(0, 0, 20, 0);
    keep();
    chart->AddTextItem(0.3, 9.7, 8, QStringLiteral("Y'"));
    keep();
    chart->AddLineItem(0, 0, 0, 20);
    keep();
    chart->show();
    chart->Redraw();
    RepaintWatch watch(*chart);

    for (int round = 0; round < 2000; ++round) {
        const int kind = pick(10);
        if (kind < 6) {
            chart->SetPenStyle(pick(2) ? psDot : psSolid);
            chart->AddLineItem(coordinate(), coordinate(), coordinate(), coordinate());
            keep();
        } else if (kind == 6) {
            chart->AddMarkItem(coordinate(), coordinate(), pick(2) ? 17 : 24);
            keep();
        } else if (kind < 9) {
            for (int edits = 1 + pick(3); edits > 0; --edits) {
                const ChartItemHandle& item = handles[pick(static_cast<int>(handles.size()))];
                if (pick(2))
                    item.SetPoint1(coordinate(), coordinate());
                else
                    item.SetColor(pick(2) ? clBlack : clRed);
            }
        } else if (pick(2) == 0 && chart->KeptItemCount() > 0) {
            // Going forward again over items dropped before.
            for (int back = 1 + pick(40); back > 0 && chart->KeptItemCount() > 0; --back) {
                chart->TakeBackKeptItems(1);
                keep();
            }
        } else if (handles.size() > 7) {
            for (int drops = 1 + pick(40); drops > 0 && handles.size() > 7; --drops) {
                chart->DropLastItem();
                handles.pop_back();
            }
        }
        if (pick(2) == 0) {
            chart->Redraw();
            ASSERT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch()) << "round " << round;
            ASSERT_TRUE(watch.ChangesRepainted()) << "round " << round;
        }
    }
}

// Lines along the border and the crosshair, which lie over every item, and
// lines just beside them: under each kind of crosshair, as the scene's first
// items (painted below the cached ones on every redraw) and as appended
// ones (painted onto the cached layer), the picture is a fresh paint's. The
// chart spans -10 to 10, about 20 pixels a unit, so the offsets fall on the
// line's own column and on the ones beside it.
TEST(ChartIdentity, LinesAlongTheBorderAndTheCrosshairMatchAFreshPaint) {
    const TCrossHair hairs[] = {
        {chBoth, clBlack, psSolid, 1, 0.0, 0.0},   {chBoth, clBlack, psSolid, 3, 0.0, 0.0},
        {chBoth, clBlack, psDot, 1, 0.0, 0.0},     {chVert, clBlack, psSolid, 1, 2.5, 0.0},
        {chHoriz, clBlack, psSolid, 2, 0.0, -3.0}, {chBoth, clBlack, psSolid, 1, -10.0, 10.0},
        {chOff, clBlack, psSolid, 1, 0.0, 0.0},
    };
    const double offsets[] = {0.0, 0.01, -0.02, 0.03, -0.05, 0.07};
    std::mt19937 random(20261216);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (const TCrossHair& hair : hairs) {
        auto chart = DesignedChart();
        chart->SetRangeLoX(-10);
        chart->SetRangeHiX(10);
        chart->SetRangeLoY(-10);
        chart->SetRangeHiY(10);
        chart->SetCrossHair1(hair);
        chart->show();
        RepaintWatch watch(*chart);
        // Along one of the lines that may be covered, or beside it, at any
        // length, in any width and pen.
        const auto along = [&](const ChartItemHandle* item) {
            const double at[] = {hair.PosX, hair.PosY, -10.0, 10.0};
            const double place = at[pick(4)] + offsets[pick(6)];
            const double from = -12.0 + pick(10), to = from + 1 + pick(14);
            const bool vertical = pick(2) == 0;
            if (item == nullptr) {
                chart->SetLineWidth(static_cast<std::uint8_t>(1 + pick(3)));
                chart->SetPenStyle(pick(2) ? psSolid : psDot);
                chart->SetDataColor(pick(2) ? clRed : 0xFF0000FFu);
                if (vertical)
                    chart->AddLineItem(place, from, place, to);
                else
                    chart->AddLineItem(from, place, to, place);
            } else if (vertical) {
                item->SetPoint1(place, from);
                item->SetPoint2(place, to);
            } else {
                item->SetPoint1(from, place);
                item->SetPoint2(to, place);
            }
        };
        std::vector<ChartItemHandle> scene;
        for (int i = 0; i < 2; ++i) {
            along(nullptr);
            scene.push_back(chart->LastItem());
        }
        for (int round = 0; round < 60; ++round) {
            for (const ChartItemHandle& item : scene)
                along(&item);
            for (int appended = pick(4); appended > 0; --appended)
                along(nullptr);
            chart->Redraw();
            ASSERT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch())
                << "crosshair mode " << int(hair.Mode) << ", round " << round;
            ASSERT_TRUE(watch.ChangesRepainted()) << "round " << round;
        }
    }
}

// The device scale the run asked for: the suite runs once more with
// QT_SCALE_FACTOR=2, where the chart paints at twice the resolution.
int ScaleAsked() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
               : 1;
}

// How often each kind of step comes in a random run, and the chart's size:
// a small one piles more labels on each pixel.
struct EditMix {
    const char* name;
    int width;
    int height;
    int appendLine;     // a trace segment
    int appendText;     // a label, one of many more than the sprites kept
    int appendThenEdit; // an item edited before any redraw showed it
    int editRecent;     // edits of some of the last items, shown or not
    int editScene;      // edits of the scene's first items, lines and labels
    int drop;           // the last items taken away
    int restyle;        // a new look for texts or the plotting area
};

void PrintTo(const EditMix& mix, std::ostream* out) {
    *out << mix.name;
}

class ChartEditMix : public ::testing::TestWithParam<EditMix> {};

// Whatever mix of appends, edits and labels the chart sees, its picture is
// the one a paint of the whole list from scratch gives, and the screen is
// told of every pixel that changed.
TEST_P(ChartEditMix, MatchesAFreshPaintAndRepaintsEveryChange) {
    const EditMix& mix = GetParam();
    auto chart = DesignedChart();
    chart->resize(mix.width, mix.height);
    chart->show();
    ASSERT_EQ(chart->DeviceScale(), ScaleAsked());
    std::mt19937 random(20261217);
    const auto coordinate = [&] { return std::uniform_real_distribution<double>(-2, 12)(random); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const TColor colours[] = {clRed, clBlack, 0xFF00A000u, 0xFF0000FFu};
    const auto label = [&] { return QString::number(pick(150)); };

    std::vector<ChartItemHandle> handles;
    const auto keep = [&] { handles.push_back(chart->LastItem()); };
    const auto appendLine = [&] {
        chart->SetDataColor(colours[pick(4)]);
        chart->SetPenStyle(pick(2) ? psDot : psSolid);
        chart->SetLineWidth(static_cast<std::uint8_t>(1 + (pick(6) == 0)));
        chart->AddLineItem(coordinate(), coordinate(), coordinate(), coordinate());
        keep();
    };
    const auto appendText = [&] {
        chart->SetDataColor(colours[pick(4)]);
        chart->AddTextItem(coordinate(), coordinate(), 8 + pick(3), label());
        keep();
    };
    const auto edit = [&](const ChartItemHandle& item) {
        switch (pick(4)) {
        case 0:
            item.SetPoint1(coordinate(), coordinate());
            break;
        case 1:
            item.SetPoint2(coordinate(), coordinate());
            break;
        case 2:
            item.SetText(label());
            break;
        default:
            item.SetColor(colours[pick(4)]);
            break;
        }
    };

    // The scene: marks, labels and long lines the motion moves on every step.
    chart->SetDataColor(clRed);
    chart->AddMarkItem(5, 5, 24);
    keep();
    chart->AddTextItem(9.7, 0.3, 8, QStringLiteral("X'"));
    keep();
    chart->AddLineItem(0, 0, 20, 0);
    keep();
    chart->AddTextItem(0.3, 9.7, 8, QStringLiteral("Y'"));
    keep();
    chart->AddLineItem(0, 0, 0, 20);
    keep();
    chart->AddMarkItem(5, 5, 17);
    keep();
    chart->AddMarkItem(5, 5, 24);
    keep();
    constexpr std::size_t SceneItems = 7;
    chart->Redraw();
    RepaintWatch watch(*chart);

    const int kinds[] = {mix.appendLine, mix.appendText, mix.appendThenEdit, mix.editRecent,
                         mix.editScene,  mix.drop,       mix.restyle};
    std::discrete_distribution<int> kind(std::begin(kinds), std::end(kinds));
    for (int round = 0; round < 500; ++round) {
        switch (kind(random)) {
        case 0:
            appendLine();
            break;
        case 1:
            appendText();
            break;
        case 2:
            pick(2) ? appendLine() : appendText();
            edit(handles.back());
            break;
        case 3: // the last items, some still within reach of being taken off alone, some not
            for (int edits = 1 + pick(3); edits > 0; --edits)
                edit(handles[handles.size() - 1 - pick(std::min<int>(70, handles.size()))]);
            break;
        case 4:
            for (int edits = 1 + pick(4); edits > 0; --edits)
                edit(handles[pick(SceneItems)]);
            break;
        case 5:
            for (int drops = 1 + pick(3); drops > 0 && handles.size() > SceneItems; --drops) {
                chart->DropLastItem();
                handles.pop_back();
            }
            break;
        default:
            if (pick(2))
                chart->SetTextBkStyle(chart->TextBkStyle() == tbClear ? tbOpaque : tbClear);
            else
                chart->SetTextAlignment(static_cast<TTextAlignment>(pick(3)));
            break;
        }
        if (pick(3) != 0) {
            chart->Redraw();
            ASSERT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch()) << "round " << round;
            ASSERT_TRUE(watch.ChangesRepainted()) << "round " << round;
        }
    }
}

const EditMix Mixes[] = {
    {"SceneBuild", 460, 474, 3, 1, 6, 0, 2, 0, 0},
    {"RecentEdits", 460, 474, 4, 1, 1, 5, 1, 1, 0},
    {"LabelsOverMovingItems", 460, 474, 2, 4, 1, 1, 4, 1, 1},
    {"CrowdedLabels", 120, 110, 1, 6, 1, 2, 3, 1, 1},
    {"Everything", 460, 474, 3, 2, 2, 2, 2, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Mixes, ChartEditMix, ::testing::ValuesIn(Mixes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
