/*
 * Copies parts of a picture straight into the image a painter draws on. The first Into checks that
 * the painter would do no more than a plain shifted copy and finds the shift; the second checks
 * the image itself. Either gives nothing when a condition fails, so the caller needs another way
 * to draw. Copy then checks the whole region before it writes.
 */
#include "PictureBlit.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

std::optional<PictureBlit> PictureBlit::Into(QPainter& painter, int scale) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    // The cast to QImage below rests on this check of the device's type.
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    // Anything that blends or bends the picture paints otherwise than a copy.
    if (painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.hasClipping())
        return std::nullopt;
    const QTransform t = painter.deviceTransform();
    // Types above TxScale rotate, shear or project. Comparing both factors with the scale also
    // rules out mirroring, and a fractional shift would need resampling.
    if (t.type() > QTransform::TxScale || t.m11() != scale || t.m22() != scale ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return std::nullopt;
    const QPoint origin(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return Into(*static_cast<QImage*>(device), origin, scale);
}

std::optional<PictureBlit> PictureBlit::Into(QImage& target, QPoint origin, int scale) {
    // Shared, the image would be copied at the first write, away from the
    // painter that holds it.
    if (!target.isDetached() || scale < 1)
        return std::nullopt;
    const QImage::Format format = target.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    // Only the image's address is kept, so the image must outlive the result.
    return PictureBlit(target, origin, scale);
}

bool PictureBlit::Copy(const QImage& picture, const QRegion& region) const {
    if (picture.format() != QImage::Format_RGB32)
        return false;
    const QRect shown(QPoint(0, 0), picture.size());
    const QRect into = target_->rect();
    const auto device = [this](const QRect& r) {
        // Scales the size rather than the bottom right corner, which QRect counts as inside: at
        // scale 2, a 4 x 2 rectangle at (3, 1) becomes 8 x 4 at (6, 2).
        return QRect(r.topLeft() * scale_, r.size() * scale_);
    };
    // A pass of its own, so that a bad rectangle late in the region cannot leave earlier ones
    // copied.
    for (const QRect& r : region) {
        if (!shown.contains(device(r)) || !into.contains(device(r).translated(origin_)))
            return false;
    }
    // The picture is opaque whatever its pixels' top bytes hold, as drawing
    // it takes it to be: an image with alpha gets the pixels made opaque.
    const bool opaque = target_->format() == QImage::Format_RGB32;
    uchar* bits = target_->bits();
    const qsizetype targetLine = target_->bytesPerLine();
    for (const QRect& r : region) {
        const QRect from = device(r);
        for (int y = from.top(); y <= from.bottom(); ++y) {
            const auto* source =
                reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + from.left();
            // The shift applies to the target only, and each image steps by its own line length,
            // as the two may differ in width.
            auto* to = reinterpret_cast<QRgb*>(bits + (y + origin_.y()) * targetLine) +
                       (from.left() + origin_.x());
            if (opaque)
                std::memcpy(to, source, static_cast<std::size_t>(from.width()) * sizeof(QRgb));
            else
                std::transform(source, source + from.width(), to,
                               [](QRgb pixel) { return pixel | 0xFF000000u; });
        }
    }
    return true;
}
