#pragma once

#include <QRect>
#include <QSlider>

// The show window's time bar. It moves with every step shown, and across a
// projector's screen it is a strip of tens of thousands of pixels where a
// step moves the handle by a few: when the value or the range moves the
// handle, only where it was and where it is now are painted again.
class TimeBar : public QSlider {
public:
    explicit TimeBar(QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The handle's place, with the focus frame a keyboard user sees around it.
    QRect HandleArea() const;

    QRect shown_; // where the handle was last painted
};
