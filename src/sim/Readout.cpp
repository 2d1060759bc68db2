#include "Readout.h"

QString FixedDecimals(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // A small negative value rounds to "-0.00", which reads as a different
    // place from "0.00" though it is the same.
    const bool allZeros = text.count(u'0') + text.count(u'.') + 1 == text.size();
    if (text.startsWith(u'-') && allZeros)
        text.remove(0, 1);
    return text;
}

QString ReadoutText(double x, double y, double time, Observer observer) {
    const QString format = observer == Observer::Rotating
                               ? QStringLiteral("x' = %1   y' = %2   t = %3 s")
                               : QStringLiteral("x = %1   y = %2   t = %3 s");
    return format.arg(FixedDecimals(x, 2), FixedDecimals(y, 2), FixedDecimals(time, 1));
}

QString DescribeTime(double time) {
    return QStringLiteral("Czas: %1 s.").arg(FixedDecimals(time, 1));
}
