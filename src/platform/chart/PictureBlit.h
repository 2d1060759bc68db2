#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <optional>

class QPainter;

// Puts a chart's picture on the window the plain way: its rows copied
// straight into the image the window is painted in, where drawing it through
// the painter would copy the same pixels. A redraw changes a few dozen tiles
// scattered over the chart, and the painter spends longer setting up each
// tile's copy than copying it.
class PictureBlit {
public:
    // Where a paint event's `painter` puts a picture of `scale` device pixels
    // to one of the widget: none unless it paints into an image of 32-bit
    // pixels, whole at that scale, and shifted by whole device pixels only,
    // so that a copy is exactly what drawing the picture would paint.
    static std::optional<PictureBlit> Into(QPainter& painter, int scale);
    // The same on a given image: the widget's (0, 0) at `origin` in it.
    static std::optional<PictureBlit> Into(QImage& target, QPoint origin, int scale);

    // Copies the picture's pixels under `region`, in the widget's pixels,
    // each rectangle inside the picture and the target. False, with nothing
    // copied, when a rectangle is not.
    bool Copy(const QImage& picture, const QRegion& region) const;

private:
    PictureBlit(QImage& target, QPoint origin, int scale)
        : target_(&target), origin_(origin), scale_(scale) {}

    QImage* target_;
    QPoint origin_; // device pixels
    int scale_;
};
