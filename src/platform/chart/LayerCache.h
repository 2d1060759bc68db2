#pragma once

#include "ChartDisplayList.h"
#include "ChartSettings.h"
#include "LayerCoverage.h"
#include "PictureChanges.h"
#include "TextSprites.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <array>
#include <cstddef>
#include <span>

// The chart's cached picture: the backdrop and the items that stay put. The items
// in [StableFrom(), Painted()) lie on the base, and the coverage tells for
// each pixel which of them cover it and notes what the latest of them
// overwrote.
//
// Its rules decide, on each redraw, what the edits since the last one cost:
// an item added is painted onto the base; an edit of one of the latest items
// takes the items from it on off the base again; an edit further down moves
// the start of the cached items past it for a few redraws, until edits have
// left it; anything else paints the base afresh.
class LayerCache {
public:
    // What the base is painted for: the chart's settings, font and size in
    // device pixels, at `scale` device pixels to a layout pixel.
    struct Backdrop {
        const ChartSettings& settings;
        const QFont& font;
        QSize size;
        int scale = 1;
    };

    // Brings the base up to the items as they are now, noting the pixels it
    // paints into `changes`. True when the base was painted afresh.
    bool Update(ChartDisplayList& items, const Backdrop& backdrop, TextSprites& sprites,
                PictureChanges& changes);
    // The next Update paints afresh.
    void Invalidate() { valid_ = false; }

    const QImage& Base() const { return base_; }
    LayerCoverage& Coverage() { return coverage_; }
    std::size_t StableFrom() const { return stableFrom_; }
    std::size_t Painted() const { return painted_; }

private:
    // Where the cached items must start: after every item edited in the last
    // few redraws and not taken off alone, so that a late edit moves it only
    // until edits leave that item. `editedTo` is one past the highest such
    // item edited since the last redraw.
    std::size_t StartWanted(std::size_t editedTo);
    // The first place on the base whose item was edited, or that changed or
    // went, since the last redraw; Painted() when none did.
    std::size_t FirstEdit(std::span<const std::size_t> edits) const;
    std::size_t Damage(const ChartDisplayList& items, std::span<const std::size_t> edits) const;
    // Whether the edits of cached items move the start past them rather than
    // take the items from them on off.
    bool WidensStart(std::size_t count, std::span<const std::size_t> edits) const;
    void Rebuild(std::size_t stableFrom, const Backdrop& backdrop, TextSprites& sprites);
    // Takes the items from `from` on off the base, newest first.
    void TakeOff(std::size_t from, PictureChanges& changes);
    // Paints the items the base has not seen onto it.
    void PaintNew(const ChartDisplayList& items, const Backdrop& backdrop, TextSprites& sprites,
                  PictureChanges& changes);

    QImage base_;
    LayerCoverage coverage_;
    ChartSettings settings_;
    QFont font_;
    int scale_ = 1;
    std::size_t stableFrom_ = 0;
    std::size_t painted_ = 0;
    bool valid_ = false;
    // One past the highest item edited and not taken off alone, for each of
    // the last few redraws.
    std::array<std::size_t, 4> recentEdits_{};
    std::size_t redraws_ = 0;
};
