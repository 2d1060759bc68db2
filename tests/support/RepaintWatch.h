#pragma once

#include "PictureCheck.h"
#include "TPlotChart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <algorithm>

// Checks what a chart's repaints bring to the screen. It records the region of
// every paint event the chart gets; between two looks, each visible pixel in
// which the chart's picture changed must lie inside that region, or the screen
// goes on showing the old pixel there. QWidget::grab paints the whole widget afresh and
// cannot see a stale pixel, and the offscreen screen grab serves at ratio 1
// only; the regions serve at every ratio.
class RepaintWatch : public QObject {
public:
    explicit RepaintWatch(TPlotChart& chart)
        : chart_(chart), exposed_(QTest::qWaitForWindowExposed(chart.window())) {
        chart.installEventFilter(this);
        Settle();
        shown_ = chart.Picture();
        repainted_ = QRegion();
    }

    // Lets the window system repaint what the chart asked for, then compares
    // the chart's picture with the one at the last look.
    ::testing::AssertionResult ChangesRepainted() {
        using namespace picture_check;
        Settle();
        const QImage before = shown_;
        const QImage now = chart_.Picture();
        const QRegion repainted = repainted_;
        const QRegion visible = chart_.visibleRegion();
        shown_ = now;
        repainted_ = QRegion();
        if (!exposed_)
            return ::testing::AssertionFailure() << "the chart's window never showed";
        const int scale = std::max(1, qRound(now.devicePixelRatio()));
        if (before.size() != now.size()) {
            // A new size: all of it is new, and all of it must be repainted.
            const QRect whole(0, 0, (now.width() + scale - 1) / scale,
                              (now.height() + scale - 1) / scale);
            const QRegion missed = (QRegion(whole) & visible) - repainted;
            if (missed.isEmpty())
                return ::testing::AssertionSuccess();
            const QRect first = *missed.begin();
            return ::testing::AssertionFailure()
                   << "the picture took a new size, but " << missed.rectCount()
                   << " parts of the chart were not repainted, the first at "
                   << Place(first.topLeft()) << " (layout pixels), " << first.width() << " x "
                   << first.height() << SavePictures({{"before", before}, {"now", now}});
        }
        const QImage a = AsShown(before);
        const QImage b = AsShown(now);
        DifferenceList stale;
        long changed = 0;
        for (int y = 0; y < b.height(); ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < b.width(); ++x) {
                if (rowA[x] == rowB[x])
                    continue;
                const QPoint at(x / scale, y / scale);
                if (!visible.contains(at))
                    continue;
                ++changed;
                if (!repainted.contains(at))
                    stale.Add({x, y}, rowA[x], rowB[x]);
            }
        }
        if (stale.Count() == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << stale.Count() << " of the " << changed
               << " visible pixels that changed in the chart's picture lie outside every repainted "
                  "region, so the screen still shows the old ones (x, y in device pixels): "
                  "before / now"
               << stale.Text() << SavePictures({{"before", before}, {"now", now}});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &chart_ && event->type() == QEvent::Paint)
            repainted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    // Only what is posted, repaints among it: a running timer must not tick
    // behind the test's back.
    static void Settle() { QCoreApplication::sendPostedEvents(); }

    TPlotChart& chart_;
    bool exposed_;
    QImage shown_;
    QRegion repainted_;
};
