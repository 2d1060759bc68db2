#include "LayerCache.h"
#include "LayerUndoLog.h"
#include "PictureCheck.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// The cache's rules on a display list of its own, no widget about.
class LayerCacheTest : public ::testing::Test {
protected:
    LayerCacheTest() {
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
    }

    void AddLines(int count) {
        for (int i = 0; i < count; ++i) {
            ChartItem line;
            line.Kind = ItemKind::Line;
            line.X1 = 0.01 * (items.Count() % 900);
            line.Y1 = 1 + 0.007 * (items.Count() % 1000);
            line.X2 = line.X1 + 0.5;
            line.Y2 = line.Y1 + 0.3;
            items.Append(line);
        }
    }
    // Lines wholly outside the plotting area: they paint nothing.
    void AddLinesOffTheArea(int count) {
        for (int i = 0; i < count; ++i) {
            ChartItem line;
            line.Kind = ItemKind::Line;
            line.X1 = 100 + i;
            line.Y1 = 100;
            line.X2 = 101 + i;
            line.Y2 = 101;
            items.Append(line);
        }
    }
    void Move(std::size_t place, double dx) {
        ChartItem& item = items.Edit(place);
        item.X1 += dx;
        item.X2 += dx;
    }
    bool Update() {
        const bool fresh = cache.Update(items, Backdrop(), sprites, changes);
        items.MarkPainted();
        return fresh;
    }
    LayerCache::Backdrop Backdrop() const { return {settings, font, {460, 474}, 1}; }
    // The base a cache that saw only the present items would paint.
    QImage FreshBase() {
        LayerCache fresh;
        PictureChanges unused;
        fresh.Update(items, Backdrop(), sprites, unused);
        return fresh.Base();
    }

    ChartSettings settings;
    QFont font;
    TextSprites sprites;
    PictureChanges changes;
    ChartDisplayList items;
    LayerCache cache;
};

TEST_F(LayerCacheTest, AppendedItemsArePaintedOntoTheBaseWithoutStartingAfresh) {
    AddLines(100);
    EXPECT_TRUE(Update()) << "the first update paints the backdrop";
    for (int round = 0; round < 5; ++round) {
        AddLines(7);
        EXPECT_FALSE(Update());
        EXPECT_EQ(cache.StableFrom(), 0u);
        EXPECT_EQ(cache.Painted(), items.Count());
    }
    EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
}

TEST_F(LayerCacheTest, AnEditOfALateItemTakesItOffAndPaintsItAgain) {
    AddLines(LayerUndoLog::MostItems + 300);
    Update();
    for (const std::size_t back : {std::size_t{1}, std::size_t{LayerUndoLog::MostItems} / 2}) {
        SCOPED_TRACE(back);
        Move(items.Count() - back, 0.8);
        EXPECT_FALSE(Update()) << "taken off, not painted afresh";
        EXPECT_EQ(cache.StableFrom(), 0u);
        EXPECT_EQ(cache.Painted(), items.Count());
        EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
    }
}

TEST_F(LayerCacheTest, EditsOfEarlyItemsMoveTheStartUntilTheySettle) {
    AddLines(500);
    Update();
    // A scene's first items, edited on every step, with the trace growing.
    for (int step = 0; step < 6; ++step) {
        Move(2, 0.01);
        AddLines(1);
        Update();
        EXPECT_EQ(cache.StableFrom(), 3u) << "the edited items lie below the cached ones";
        EXPECT_EQ(cache.Painted(), items.Count());
    }
    // Left alone for as many redraws as it remembers, they are cached again.
    bool settled = false;
    for (int quiet = 0; quiet < 4 && !settled; ++quiet)
        settled = Update();
    EXPECT_TRUE(settled);
    EXPECT_EQ(cache.StableFrom(), 0u);
    EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
}

TEST_F(LayerCacheTest, ANewBackdropOrDroppedItemsPaintTheBaseAfresh) {
    AddLines(200);
    Update();
    settings.chartColor = 0xFFFFFFE0u;
    EXPECT_TRUE(Update()) << "another colour";
    EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
    AddLines(LayerUndoLog::MostItems);
    Update();
    for (std::size_t i = 0; i < LayerUndoLog::MostItems + 150; ++i)
        items.DropLast();
    EXPECT_TRUE(Update()) << "more items gone than can be taken off";
    EXPECT_EQ(cache.Painted(), 50u);
    EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
}

// A trace that left the plotting area long ago and is taken back to its
// start at once: the few items that showed are taken off, however many more
// followed them; then the list grows again in the room the dropped items kept.
TEST_F(LayerCacheTest, ItemsThatPaintedNothingDoNotLimitHowFarItemsAreTakenOff) {
    AddLines(40);
    Update();
    AddLines(300);
    AddLinesOffTheArea(20 * static_cast<int>(LayerUndoLog::MostItems));
    Update();
    const std::size_t full = items.Count();
    items.DropFrom(40);
    EXPECT_FALSE(Update()) << "taken off, not painted afresh";
    EXPECT_EQ(cache.Painted(), 40u);
    EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
    AddLines(300);
    AddLinesOffTheArea(static_cast<int>(full) - 640);
    AddLines(300);
    EXPECT_FALSE(Update());
    EXPECT_EQ(items.Count(), full) << "as long as before, in the room kept";
    EXPECT_SAME_PICTURE(cache.Base(), FreshBase());
}

} // namespace
