#include "AnimationFrames.h"

#include "RunModel.h"
#include "ShowLayout.h"
#include "TPlotChart.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

AnimationFrames::AnimationFrames(RunModel& model, const Look& look) : model_(model), look_(look) {
    if (look_.picture == Picture::BothFrames) {
        const ShowLayout layout = ShowLayout::For(look_.size);
        // As the show window does: reduced, a chart is laid out at its own
        // smaller size rather than shrunk.
        const double zoom = std::max(1.0, layout.zoom);
        AddChart(Observer::Inertial, layout.leftChart, zoom);
        AddChart(Observer::Rotating, layout.rightChart, zoom);
        timePlace_ = layout.time;
        timeFont_ = ShowLayout::TextFont(look_.font, layout.textPixels);
        LayBackdrop();
        QPainter painter(&backdrop_);
        painter.setFont(timeFont_);
        painter.setPen(look_.text);
        painter.drawText(layout.leftTitle, Qt::AlignCenter, look_.titles[0]);
        painter.drawText(layout.rightTitle, Qt::AlignCenter, look_.titles[1]);
        return;
    }
    if (look_.ownSize) {
        AddChart(look_.observer, QRect(QPoint(0, 0), look_.size), look_.ownZoom);
    } else {
        // As large as the frame holds, in the middle of it.
        const double zoom = std::min(double(look_.size.width()) / ShowLayout::ChartWidth,
                                     double(look_.size.height()) / ShowLayout::ChartHeight);
        const QSize chart =
            (QSizeF(ShowLayout::ChartWidth, ShowLayout::ChartHeight) * zoom).toSize();
        AddChart(look_.observer,
                 QRect(QPoint((look_.size.width() - chart.width()) / 2,
                              (look_.size.height() - chart.height()) / 2),
                       chart),
                 zoom);
    }
    LayBackdrop();
}

AnimationFrames::~AnimationFrames() {
    // Each view goes before its chart.
    for (Chart& chart : charts_)
        chart.view.reset();
}

void AnimationFrames::AddChart(std::optional<Observer> observer, QRect place, double zoom) {
    Chart added;
    added.chart = std::make_unique<TPlotChart>();
    TPlotChart& chart = *added.chart;
    chart.setFont(look_.font);
    chart.SetWindColor(look_.windColor);
    chart.SetZoom(zoom);
    chart.setGeometry(QRect(QPoint(0, 0), place.size()));
    added.view = std::make_unique<RunView>(chart, model_, observer);
    RunView& view = *added.view;
    const RunState& run = model_.State();
    // As the show window builds and resets a side.
    view.Build(run);
    view.Restart(run);
    // What the model has on for every chart, as a window shows it.
    view.ShowInk();
    view.ShowTarget();
    added.place = place;
    charts_.push_back(std::move(added));
}

void AnimationFrames::LayBackdrop() {
    backdrop_ = QImage(look_.size, QImage::Format_RGB32);
    backdrop_.fill(look_.background);
}

QImage AnimationFrames::At(double time) {
    const RunState& run = model_.State();
    QImage frame = backdrop_;
    QPainter painter(&frame);
    for (Chart& chart : charts_) {
        chart.view->GoToInstant(run, time);
        chart.view->ShowArrows();
        chart.chart->Redraw();
        const QImage& picture = chart.chart->Picture();
        // Device pixels of a denser screen, or of the whole scale above a
        // fractional zoom, are brought back to the frame's smoothed, as the
        // screen shows them; a picture of the frame's own size is copied.
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              picture.size() != chart.place.size());
        painter.drawImage(chart.place, picture);
        // The bands over the chart, the question or the outcome, as shown.
        for (QLabel* band : {chart.view->CoverBand(), chart.view->OutcomeBand()}) {
            if (band != nullptr && !band->isHidden())
                band->render(&painter, chart.place.topLeft() + band->pos(), QRegion(),
                             QWidget::DrawChildren);
        }
    }
    if (look_.picture == Picture::BothFrames) {
        painter.setFont(timeFont_);
        painter.setPen(look_.text);
        painter.drawText(
            timePlace_, Qt::AlignCenter,
            ShowLayout::TimeText(charts_.front().view->Time(), look_.tempo, look_.tempo));
    }
    return frame;
}
