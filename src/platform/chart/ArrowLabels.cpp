/*
 * Finds boxes for arrow labels greedily, in the order given. Place first boxes the heads of all
 * the arrows, then starts each label at BeyondTip and slides it across its arrow, with Overlap
 * counting the pixels it would cover. A placed label does not move again, so an earlier label
 * keeps its spot and a later one gives way. Boxes include their right and bottom edges, so a width
 * is right - left + 1.
 */
#include "ArrowLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Empty(const PixelRect& r) {
    return r.right < r.left || r.bottom < r.top;
}

PixelRect Shifted(const PixelRect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

} // namespace

PixelRect ArrowLabels::BeyondTip(const ArrowLabel& label, int gap, int scale) {
    const ArrowPixels& arrow = *label.arrow;
    if (!arrow.tip)
        return {};
    // Far enough along the arrow that the box clears the head whichever way
    // the arrow points.
    const long double dx = arrow.directionX;
    const long double dy = arrow.directionY;
    // Half the box's extent along the arrow, plus the gap. For a tip at x = 100 pointing right,
    // width 20, gap 3 and scale 1, the reach is 13, the centre 113, and the box spans 103 to 122.
    const long double reach =
        std::fabs(dx) * label.width / 2.0L + std::fabs(dy) * label.height / 2.0L + gap;
    const int centreX = arrow.tip->x + scale / 2 + static_cast<int>(std::lround(dx * reach));
    const int centreY = arrow.tip->y + scale / 2 + static_cast<int>(std::lround(dy * reach));
    const int left = centreX - label.width / 2;
    const int top = centreY - label.height / 2;
    return {left, top, left + label.width - 1, top + label.height - 1};
}

PixelRect ArrowLabels::HeadBox(const ArrowPixels& arrow, int scale) {
    if (arrow.head.empty())
        return {};
    PixelRect box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                  std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const Pixel& cell : arrow.head) {
        box.left = std::min(box.left, cell.x);
        box.top = std::min(box.top, cell.y);
        box.right = std::max(box.right, cell.x + scale - 1);
        box.bottom = std::max(box.bottom, cell.y + scale - 1);
    }
    return box;
}

long long ArrowLabels::Overlap(const PixelRect& a, const PixelRect& b) {
    if (Empty(a) || Empty(b))
        return 0;
    // Inclusive edges need the + 1: 0..4 and 4..9 share one column. Both extents are tested, as
    // two negative ones would multiply to a positive area.
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
    return w > 0 && h > 0 ? w * h : 0;
}

std::vector<PixelRect> ArrowLabels::Place(std::span<const ArrowLabel> labels, int gap, int scale) {
    std::vector<PixelRect> heads;
    heads.reserve(labels.size());
    for (const ArrowLabel& label : labels)
        heads.push_back(HeadBox(*label.arrow, scale));

    std::vector<PixelRect> placed;
    placed.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ArrowLabel& label = labels[i];
        const PixelRect home = BeyondTip(label, gap, scale);
        // The empty box keeps the result in step with the labels and adds nothing to later sums.
        if (Empty(home)) {
            placed.push_back(home);
            continue;
        }
        const auto covered = [&](const PixelRect& box) {
            long long sum = 0;
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (j != i)
                    sum += Overlap(box, heads[j]);
            }
            for (const PixelRect& other : placed)
                sum += Overlap(box, other);
            return sum;
        };
        // Sideways is across the arrow; a label may need to pass a whole
        // other label and a head to come clear.
        const long double acrossX = -label.arrow->directionY;
        const long double acrossY = label.arrow->directionX;
        const int reach = 2 * (label.width + label.height) + 2 * ArrowPixels::HeadLength * scale;
        PixelRect best = home;
        long long least = covered(home);
        for (int step = 1; least > 0 && step <= reach; ++step) {
            for (const int side : {1, -1}) {
                const PixelRect box =
                    Shifted(home, static_cast<int>(std::lround(side * step * acrossX)),
                            static_cast<int>(std::lround(side * step * acrossY)));
                const long long cover = covered(box);
                // Strictly less, so of equally covered places the one found first, nearer home,
                // stays; a clear place also ends the outer loop through least.
                if (cover < least) {
                    least = cover;
                    best = box;
                    if (cover == 0)
                        break;
                }
            }
        }
        placed.push_back(best);
    }
    return placed;
}
