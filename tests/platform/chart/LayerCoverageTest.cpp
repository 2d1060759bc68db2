#include "LayerCoverage.h"
#include "LayerUndoLog.h"
#include "PictureChanges.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// The cached layer's bookkeeping, pixel by pixel, against a model that paints
// every item from scratch in list order: a plain pixel replaces what lies
// below it, a smoothed one (premultiplied, partly transparent) is blended over
// it as s + (d * (255 - alpha) + 127) / 255 in each channel.
namespace {

constexpr QRgb Area = 0xFFFFFFE0u;

QRgb Blended(QRgb source, QRgb below) {
    const int keep = 255 - qAlpha(source);
    const auto channel = [keep](int s, int d) { return s + (d * keep + 127) / 255; };
    return qRgb(channel(qRed(source), qRed(below)), channel(qGreen(source), qGreen(below)),
                channel(qBlue(source), qBlue(below)));
}

QRgb PixelOf(const QImage& image, int at) {
    return reinterpret_cast<const QRgb*>(image.constBits())[at];
}

struct Stroke {
    int at;
    QRgb source; // opaque for a plain pixel
};
using Item = std::vector<Stroke>;

// A layer of a few pixels painted as the chart's painter paints: cached items
// onto the layer, the items below or above them onto a copy of it.
class Layer {
public:
    Layer(int width, int height, std::size_t cachedFrom)
        : image_(width, height, QImage::Format_RGB32) {
        image_.fill(Area);
        coverage.Reset(image_, cachedFrom);
    }

    int Pixels() const { return image_.width() * image_.height(); }
    QRgb At(int at) const { return Bits(image_)[at]; }

    void Cache(std::size_t place, const Item& item) {
        coverage.BeginItem(place);
        QRgb* bits = Bits(image_);
        for (const Stroke& stroke : item) {
            if (!coverage.AdmitsOver(stroke.at))
                continue;
            const auto packed =
                PictureChanges::Pack(stroke.at % image_.width(), stroke.at / image_.width());
            coverage.NoteOver(packed, stroke.at, bits[stroke.at], Place(place));
            const QRgb before = bits[stroke.at];
            bits[stroke.at] = LayerCoverage::Over(stroke.source, before);
            coverage.PaintedOver(stroke.at, Place(place), stroke.source, before);
        }
    }

    // The picture with the items below the cached ones and then those above.
    QImage Shown(const std::vector<std::pair<std::size_t, Item>>& below,
                 const std::vector<Item>& above) {
        QImage picture = image_.copy();
        QRgb* bits = Bits(picture);
        const auto paint = [&](std::size_t place, const Item& item) {
            for (const Stroke& stroke : item) {
                if (!coverage.AdmitsUnder(stroke.at, Place(place)))
                    continue;
                const QRgb under = coverage.BelowUnder(stroke.at, Place(place), bits[stroke.at]);
                bits[stroke.at] = LayerCoverage::Over(stroke.source, under);
                coverage.PaintedUnder(stroke.at, Place(place));
            }
        };
        for (const auto& [place, item] : below)
            paint(place, item);
        coverage.ShowThrough(bits);
        for (const Item& item : above)
            paint(LayerCoverage::HighestPlace, item);
        return picture;
    }

    std::vector<std::uint32_t> TakeOff(std::size_t place) {
        std::vector<std::uint32_t> changed;
        coverage.TakeOff(place, Bits(image_), changed);
        return changed;
    }

    LayerCoverage coverage;

private:
    static std::uint32_t Place(std::size_t place) { return static_cast<std::uint32_t>(place); }
    static QRgb* Bits(QImage& image) { return reinterpret_cast<QRgb*>(image.bits()); }
    static const QRgb* Bits(const QImage& image) {
        return reinterpret_cast<const QRgb*>(image.constBits());
    }

    QImage image_;
};

TEST(LayerCoverage, ItemsBelowShowThroughCachedTextEdgesAndItemsAboveCoverThem) {
    constexpr QRgb Edge1 = 0x80400000u; // premultiplied, half transparent
    constexpr QRgb Edge2 = 0x40001020u;
    constexpr QRgb Cover = 0xFF0000FFu;
    constexpr QRgb Moving = 0xFF00A000u;
    constexpr QRgb MovingEdge = 0x60300030u;
    constexpr QRgb Arrow = 0x90204000u;
    Layer layer(3, 1, 10);
    layer.Cache(10, {{0, Edge1}, {1, Edge1}, {2, Edge1}});
    layer.Cache(11, {{0, Edge2}, {1, Edge2}});
    layer.Cache(12, {{2, Cover}});
    EXPECT_EQ(layer.At(0), Blended(Edge2, Blended(Edge1, Area)));
    EXPECT_EQ(layer.At(2), Cover);

    const QImage shown =
        layer.Shown({{3, {{0, Moving}, {2, Moving}}}, {4, {{0, MovingEdge}, {1, MovingEdge}}}},
                    {{{1, Arrow}, {2, Arrow}}});
    // Pixel 0: a moving line, a moving label's edge over it, then both
    // cached edges; pixel 1: the moving edge over the area alone, as it was
    // the first below the layer there; pixel 2: the cached cover hides the
    // moving line, and the arrow above lies over all.
    EXPECT_EQ(PixelOf(shown, 0), Blended(Edge2, Blended(Edge1, Blended(MovingEdge, Moving))));
    EXPECT_EQ(PixelOf(shown, 1),
              Blended(Arrow, Blended(Edge2, Blended(Edge1, Blended(MovingEdge, Area)))));
    EXPECT_EQ(PixelOf(shown, 2), Blended(Arrow, Cover));
    // The layer itself is untouched, and a second picture starts afresh.
    EXPECT_EQ(layer.At(0), Blended(Edge2, Blended(Edge1, Area)));
    const QImage again = layer.Shown({}, {});
    EXPECT_EQ(PixelOf(again, 0), layer.At(0));
}

// Random items cached, taken off again and repainted, on a layer so small
// that they pile up on every pixel, and more of them than the notes reach:
// whatever is left must paint as the model does, with and without items
// below and above, and every pixel put back must be told of.
TEST(LayerCoverage, TakingItemsOffLeavesWhatAFreshPaintGives) {
    std::mt19937 random(20261218);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    constexpr std::size_t CachedFrom = 5;
    constexpr int Width = 8;
    Layer layer(Width, 4, CachedFrom);
    const auto randomItem = [&] {
        Item item;
        for (int strokes = 1 + pick(4); strokes > 0; --strokes) {
            const QRgb colour =
                pick(8) == 0 ? 0xFF000000u | static_cast<QRgb>(pick(1 << 24))
                             : qPremultiply(qRgba(pick(256), pick(256), pick(256), 1 + pick(254)));
            item.push_back({pick(layer.Pixels()), colour});
        }
        return item;
    };
    const auto model = [&](const std::vector<const Item*>& items, int at) {
        QRgb pixel = Area;
        for (const Item* item : items)
            for (const Stroke& stroke : *item)
                if (stroke.at == at)
                    pixel = Blended(stroke.source, pixel);
        return pixel;
    };

    std::vector<Item> cached; // the items from CachedFrom on
    for (int round = 0; round < 3000; ++round) {
        const std::size_t end = CachedFrom + cached.size();
        ASSERT_LE(layer.coverage.UndoableFrom(), end);
        const std::size_t reach = end - layer.coverage.UndoableFrom();
        if (pick(6) == 0 && reach > 0) {
            // Mostly the last few items, as edits of the newest ones take off.
            const std::size_t from =
                end - 1 -
                pick(static_cast<int>(pick(4) == 0 ? reach : std::min<std::size_t>(reach, 4)));
            const QImage before = layer.Shown({}, {});
            const std::vector<std::uint32_t> changed = layer.TakeOff(from);
            cached.resize(from - CachedFrom);
            for (int at = 0; at < layer.Pixels(); ++at) {
                const bool noted =
                    std::find(changed.begin(), changed.end(),
                              PictureChanges::Pack(at % Width, at / Width)) != changed.end();
                ASSERT_TRUE(noted || layer.At(at) == PixelOf(before, at))
                    << "round " << round << ", pixel " << at;
            }
        } else {
            cached.push_back(randomItem());
            layer.Cache(CachedFrom + cached.size() - 1, cached.back());
        }

        const Item below = randomItem();
        const Item above = randomItem();
        const QImage shown = layer.Shown({{pick(static_cast<int>(CachedFrom)), below}}, {above});
        std::vector<const Item*> cachedOnly;
        for (const Item& item : cached)
            cachedOnly.push_back(&item);
        std::vector<const Item*> everything{&below};
        everything.insert(everything.end(), cachedOnly.begin(), cachedOnly.end());
        everything.push_back(&above);
        for (int at = 0; at < layer.Pixels(); ++at) {
            ASSERT_EQ(layer.At(at), model(cachedOnly, at)) << "round " << round << ", pixel " << at;
            ASSERT_EQ(PixelOf(shown, at), model(everything, at))
                << "round " << round << ", pixel " << at;
        }
    }
    // The notes reach only the last items, but always the last one.
    EXPECT_GT(layer.coverage.UndoableFrom(), CachedFrom);
    EXPECT_LT(layer.coverage.UndoableFrom(), CachedFrom + cached.size());
}

// With pixels to spare the notes reach back exactly the stated number of
// items, and those they keep are the latest items' own, in order.
TEST(LayerUndoLog, KeepsNotesForItsLatestItemsOnly) {
    LayerUndoLog log;
    constexpr std::size_t First = 7;
    log.Clear(First, 1'000'000);
    for (std::size_t item = 0; item < 3 * LayerUndoLog::MostItems; ++item) {
        log.Begin(item);
        log.Add(static_cast<std::uint32_t>(First + item), 0, 0);
        ASSERT_EQ(log.End(), First + item + 1);
        ASSERT_EQ(log.End() - log.From(), std::min(item + 1, LayerUndoLog::MostItems))
            << "after item " << item;
        const std::span<const LayerUndoLog::Note> notes = log.NotesFrom(log.From());
        ASSERT_EQ(notes.size(), log.End() - log.From());
        for (std::size_t n = 0; n < notes.size(); ++n)
            ASSERT_EQ(notes[n].packed, log.From() + n) << "after item " << item;
        ASSERT_EQ(log.NodesBefore(log.From()), log.From() - First);
    }
}

// Items that noted nothing cost no room: the depth counts the items that
// painted something, and taking off from within a stretch of the others
// keeps the stretch's earlier items.
TEST(LayerUndoLog, ItemsWithoutNotesDoNotCountAgainstTheDepth) {
    LayerUndoLog log;
    log.Clear(0, 1'000'000);
    constexpr std::size_t Nodes = 3;
    std::size_t place = 0;
    // Fifty items that painted nothing, then one that did, over and over.
    for (std::size_t painted = 0; painted < 2 * LayerUndoLog::MostItems; ++painted) {
        for (int quiet = 0; quiet < 50; ++quiet, ++place)
            log.Begin(Nodes);
        log.Begin(Nodes);
        log.Add(static_cast<std::uint32_t>(place++), 0, 0);
    }
    EXPECT_EQ(log.End(), place);
    EXPECT_EQ(log.End() - log.From(), LayerUndoLog::MostItems * 51);
    EXPECT_EQ(log.NotesFrom(log.From()).size(), LayerUndoLog::MostItems);
    EXPECT_EQ(log.NodesBefore(place - 30), Nodes);

    // Back into the quiet items before the last painted one.
    log.DropFrom(place - 20);
    EXPECT_EQ(log.End(), place - 20);
    EXPECT_EQ(log.NotesFrom(place - 52).size(), 1u);
    EXPECT_EQ(log.NotesFrom(place - 51).size(), 0u);
    EXPECT_EQ(log.NotesFrom(place - 21).size(), 0u);
    // Onto a painted one: its note goes, the quiet ones before it stay.
    log.DropFrom(place - 52);
    EXPECT_EQ(log.End(), place - 52);
    EXPECT_EQ(log.NotesFrom(place - 103).size(), 1u);
    EXPECT_EQ(log.NotesFrom(place - 102).size(), 0u);
    EXPECT_EQ(log.NotesFrom(place - 53).size(), 0u);
}

} // namespace
