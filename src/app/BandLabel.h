#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// A band of text laid over a chart, seen through: painted once into a
// picture of its own and then only copied. The chart beneath it changes on
// every tick, and laying its text out afresh each time would cost more than
// the tick's own drawing.
class BandLabel : public QLabel {
    Q_OBJECT

public:
    explicit BandLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The band's paper and its text, wrapped as the label wraps it.
    void Render();

    QPixmap picture_;
    QString pictured_; // the text the picture shows, and in what font
    QFont pictureFont_;
};
