#include "LayerCache.h"

#include "ChartPainter.h"

#include <algorithm>

namespace {

// The most items a start moved past edits may leave below the cached ones:
// they are painted again on every redraw.
constexpr std::size_t WidenAtMost = 64;

// One past the highest of the places edited below `below`; 0 for none.
std::size_t EditedBelow(std::span<const std::size_t> edits, std::size_t below) {
    const auto end = std::lower_bound(edits.begin(), edits.end(), below);
    return end == edits.begin() ? 0 : *(end - 1) + 1;
}

} // namespace

std::size_t LayerCache::StartWanted(std::size_t editedTo) {
    recentEdits_[redraws_++ % recentEdits_.size()] = editedTo;
    return *std::max_element(recentEdits_.begin(), recentEdits_.end());
}

std::size_t LayerCache::FirstEdit(std::span<const std::size_t> edits) const {
    // Edits of items appended since the last redraw are no changes to the
    // layer: they were never painted.
    const auto edited = std::lower_bound(edits.begin(), edits.end(), stableFrom_);
    return edited != edits.end() ? std::min(*edited, painted_) : painted_;
}

std::size_t LayerCache::Damage(const ChartDisplayList& items,
                               std::span<const std::size_t> edits) const {
    std::size_t damaged = FirstEdit(edits);
    if (items.DroppedTo() < damaged)
        damaged = std::max(items.DroppedTo(), stableFrom_);
    return damaged;
}

bool LayerCache::WidensStart(std::size_t count, std::span<const std::size_t> edits) const {
    if (FirstEdit(edits) >= painted_)
        return false;
    // The items below such a start cost each redraw no more than taking the
    // latest items off may, as with a scene's first items, edited again on
    // every step however long the list grows behind them.
    const std::size_t start = std::max(*std::max_element(recentEdits_.begin(), recentEdits_.end()),
                                       EditedBelow(edits, std::min(painted_, count)));
    return start <= WidenAtMost;
}

bool LayerCache::Update(ChartDisplayList& items, const Backdrop& backdrop, TextSprites& sprites,
                        PictureChanges& changes) {
    const std::span<const std::size_t> edits = items.Edits();
    const std::size_t count = items.Count();
    const std::size_t damaged = Damage(items, edits);
    const bool changed = damaged < painted_;
    const bool takeOff =
        changed && damaged >= coverage_.UndoableFrom() && !WidensStart(count, edits);
    // Edits of items taken off alone leave the start where it is.
    const std::size_t wanted =
        StartWanted(EditedBelow(edits, takeOff ? stableFrom_ : std::min(painted_, count)));
    const bool backdropChanged = !valid_ || scale_ != backdrop.scale ||
                                 base_.size() != backdrop.size || settings_ != backdrop.settings ||
                                 font_ != backdrop.font;
    // An item on the layer changed or went and is not taken off alone; or
    // the items between the wanted start and the present one have not been
    // edited for a few redraws, so they can lie on the layer again.
    const bool settled = wanted < stableFrom_;
    const bool fresh = backdropChanged || (changed && !takeOff) || settled;
    if (fresh)
        Rebuild(wanted, backdrop, sprites);
    else if (takeOff)
        TakeOff(damaged, changes);
    PaintNew(items, backdrop, sprites, changes);
    return fresh;
}

void LayerCache::TakeOff(std::size_t from, PictureChanges& changes) {
    coverage_.TakeOff(from, reinterpret_cast<QRgb*>(base_.bits()), *changes.LayerPainted());
    painted_ = from;
}

void LayerCache::PaintNew(const ChartDisplayList& items, const Backdrop& backdrop,
                          TextSprites& sprites, PictureChanges& changes) {
    const std::size_t count = items.Count();
    if (painted_ >= count)
        return;
    ChartPainter painter(base_, backdrop.settings, backdrop.font, sprites, backdrop.scale);
    painter.SetLayering(Layering::Over, &coverage_);
    painter.RecordInto(changes.LayerPainted());
    for (std::size_t i = painted_; i < count; ++i) {
        coverage_.BeginItem(i);
        painter.PaintItem(items.At(i), i);
    }
    painted_ = count;
}

void LayerCache::Rebuild(std::size_t stableFrom, const Backdrop& backdrop, TextSprites& sprites) {
    base_ = QImage(backdrop.size, QImage::Format_RGB32);
    coverage_.Reset(base_, stableFrom);
    settings_ = backdrop.settings;
    font_ = backdrop.font;
    scale_ = backdrop.scale;
    ChartPainter painter(base_, backdrop.settings, backdrop.font, sprites, backdrop.scale);
    painter.PaintBackdrop();
    // The border and the crosshair lie over every item, whenever it comes.
    painter.SetLayering(Layering::Top, &coverage_);
    painter.PaintBorder();
    painter.PaintCrossHair();
    stableFrom_ = stableFrom;
    painted_ = stableFrom;
    valid_ = true;
}
