// The yardstick for what a running window costs before any of the program's
// own work: a bare window of the program's size whose 460 x 474 child
// repaints one 16 x 16 square on a 100 ms timer, through the same event loop,
// backing store and window system as the program. scripts/tick-cost.sh
// measures it beside the program.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Square : public QWidget {
public:
    using QWidget::QWidget;
    void Tick() {
        ++ticks_;
        update(100, 100, 16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(100, 100, 16, 16, ticks_ % 2 ? Qt::red : Qt::white);
    }

private:
    int ticks_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vantelo floor"));
    window.resize(775, 513);
    Square square(&window);
    square.setGeometry(0, 40, 460, 474);
    square.setAttribute(Qt::WA_OpaquePaintEvent);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &square, &Square::Tick);
    timer.start(100);
    return QApplication::exec();
}
