#include "TPlotChart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantelo"));
    TPlotChart chart;
    chart.setWindowTitle(QStringLiteral("Vantelo"));
    chart.resize(460, 474);
    chart.Redraw();
    chart.show();
    return QApplication::exec();
}
