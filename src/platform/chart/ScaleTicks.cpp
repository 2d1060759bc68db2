#include "ScaleTicks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double Slack = 1e-9; // relative; absorbs the rounding of step arithmetic
constexpr double MaxTicks = 1000.0;

double NiceStep(double span) {
    const double target = span / 3.0;
    const double exponent = std::floor(std::log10(target) + Slack);
    const double power = std::pow(10.0, exponent);
    for (double mantissa : {5.0, 2.0}) {
        if (mantissa * power <= target * (1.0 + Slack))
            return mantissa * power;
    }
    return power;
}

// The multiples k * every for lo <= k * every <= hi, or nothing when there
// would be implausibly many or the bounds are beyond telling multiples apart.
std::vector<double> Multiples(double lo, double hi, double every) {
    const double first = std::ceil(lo / every - Slack);
    const double last = std::floor(hi / every + Slack);
    const double count = last - first + 1.0;
    std::vector<double> values;
    if (!std::isfinite(count) || count < 1.0 || count > MaxTicks)
        return values;
    if (first + count - 1.0 == first + count) // k no longer counts one by one
        return values;
    values.reserve(static_cast<std::size_t>(count));
    for (double k = first; k <= last; k += 1.0)
        values.push_back(k * every);
    return values;
}

// 10^exponent for the exponents a double's range holds.
double PowerOfTen(int exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

// The decimals a step needs: one, more only for a step below a tenth.
int DecimalsFor(double step) {
    return std::max(1, static_cast<int>(-std::floor(std::log10(step) + Slack)));
}

// The exponent, a multiple of three, that leaves the largest tick under a
// thousand: 0 when it is under a thousand already.
int CommonExponent(const std::vector<double>& numbered) {
    double largest = 0.0;
    for (const double value : numbered)
        largest = std::max(largest, std::fabs(value));
    if (!(largest >= 1000.0) || !std::isfinite(largest))
        return 0;
    const int digits = static_cast<int>(std::floor(std::log10(largest) + Slack));
    return digits / 3 * 3;
}

} // namespace

ScaleTicks ScaleTicks::Linear(double lo, double hi, bool shortTicks, bool commonFactor) {
    ScaleTicks ticks;
    const double span = hi - lo;
    if (!std::isfinite(span) || !(span > 0.0))
        return ticks;
    ticks.step = NiceStep(span);
    if (!(ticks.step > 0.0) || !std::isfinite(ticks.step))
        return ticks;
    ticks.decimals = DecimalsFor(ticks.step);
    ticks.numbered = Multiples(lo, hi, ticks.step);
    if (commonFactor) {
        ticks.exponent = CommonExponent(ticks.numbered);
        ticks.decimals = DecimalsFor(ticks.step / PowerOfTen(ticks.exponent));
    }
    if (shortTicks && !ticks.numbered.empty()) {
        const double mantissa =
            ticks.step / std::pow(10.0, std::floor(std::log10(ticks.step) + Slack));
        const bool twoTimes = std::fabs(mantissa - 2.0) < 1e-6;
        ticks.minor = Multiples(lo, hi, ticks.step / (twoTimes ? 4.0 : 5.0));
    }
    return ticks;
}

std::string ScaleTicks::Label(double value) const {
    if (std::fabs(value) < step * 1e-6)
        value = 0.0;
    if (exponent != 0)
        value /= PowerOfTen(exponent);
    std::array<char, 1024> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    return {buffer.data(), end};
}

std::string ScaleTicks::Factor() const {
    if (exponent == 0)
        return {};
    static constexpr const char* Superscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "×10";
    if (exponent < 0)
        text += "⁻";
    for (const char digit : std::to_string(std::abs(exponent)))
        text += Superscripts[digit - '0'];
    return text;
}
