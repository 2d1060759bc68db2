/*
 * Formats values and times with a decimal point, the fixed-form ones all going through
 * FixedDecimals, which drops the sign of a rounded zero; the Polish locale serves sentences
 * written with a comma.
 */
#include "NumberText.h"

#include <cmath>

bool ShowsOnlyZeros(std::string_view written) {
    if (!written.empty() && written.front() == '-')
        written.remove_prefix(1);
    return !written.empty() && written.find_first_not_of("0.") == std::string_view::npos;
}

QString FixedDecimals(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // A small negative value rounds to "-0.00".
    const QByteArray ascii = text.toLatin1();
    // The test reads the text after rounding, so at two decimals -0.004 loses its sign while
    // -0.006 stays "-0.01".
    if (text.startsWith(u'-') && ShowsOnlyZeros({ascii.constData(), std::size_t(ascii.size())}))
        text.remove(0, 1);
    return text;
}

QString SpokenNumber(double value, int decimals) {
    // Past this the fixed form has more digits than a double holds anyway.
    constexpr double SpelledOutUpTo = 1e15;
    constexpr int SignificantAfterPoint = 3;
    // Tested first: infinity would otherwise pass the size test below, and NaN, which fails it,
    // would reach the fixed form.
    if (!std::isfinite(value))
        return QString::fromUtf16(NoNumberText);
    if (std::fabs(value) >= SpelledOutUpTo)
        return QString::number(value, 'e', SignificantAfterPoint);
    return FixedDecimals(value, decimals);
}

int TimeDecimals(int quartersPerTick) {
    if (quartersPerTick >= RunState::QuartersPerStep)
        return 1;
    // With steps of 0.1 s, half a step is 0.05 s and needs two decimals, a quarter is 0.025 s and
    // needs three.
    return quartersPerTick >= RunState::QuartersPerStep / 2 ? 2 : 3;
}

QString TimeValue(double time, int quartersPerTick) {
    return FixedDecimals(time, TimeDecimals(quartersPerTick));
}

QString ReadoutText(double x, double y, double time, Observer observer, int quartersPerTick) {
    const QString format = observer == Observer::Rotating
                               ? QStringLiteral("x' = %1   y' = %2   t = %3 s")
                               : QStringLiteral("x = %1   y = %2   t = %3 s");
    return format.arg(FixedDecimals(x, 2), FixedDecimals(y, 2), TimeValue(time, quartersPerTick));
}

QString DescribeTime(double time, int quartersPerTick) {
    return QStringLiteral("Czas: %1 s.").arg(TimeValue(time, quartersPerTick));
}

QLocale PolishNumbers() {
    QLocale polish(QLocale::Polish);
    polish.setNumberOptions(QLocale::OmitGroupSeparator);
    return polish;
}
