#include "PathTable.h"

#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <sys/mman.h>

namespace {

constexpr int MaxDecimals = 9;
constexpr std::array<double, MaxDecimals + 1> Scale{1e0, 1e1, 1e2, 1e3, 1e4,
                                                    1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::array<std::uint64_t, MaxDecimals + 1> Unit{
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Beyond this a double is a whole number several times over: its decimals
// would only be zeros, and its whole part may run to 309 digits.
constexpr double ExponentFrom = 1e15;

// The most a cell takes besides its separator: a sign, 17 significant digits
// and "E+308", or in fixed form 15 whole digits and 9 decimals.
constexpr std::size_t CellRoom = 32;

// Cells are written straight into the clipboard's UTF-16 text, or into a
// std::string for a single cell; the digits are ASCII either way.
template <class Char> Char* PutAscii(Char* out, std::string_view ascii) {
    for (const char c : ascii)
        *out++ = static_cast<Char>(c);
    return out;
}

template <class Char> Char* PutText(Char* out, std::basic_string_view<Char> text) {
    return std::copy(text.begin(), text.end(), out);
}

template <class Char> Char* PutDigits(Char* out, std::uint64_t value) {
    char digits[20];
    char* end = digits + sizeof digits;
    char* first = end;
    do {
        *--first = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return PutAscii(out, std::string_view(first, static_cast<std::size_t>(end - first)));
}

// What std::to_chars wrote, with "." turned into the separator and without
// the sign of a value that came out as zero.
template <class Char>
Char* Localise(Char* out, std::string_view written, std::basic_string_view<Char> separator,
               char exponent) {
    if (written.front() == '-' && ShowsOnlyZeros(written))
        written.remove_prefix(1);
    for (const char c : written) {
        if (c == '.')
            out = PutText(out, separator);
        else
            *out++ = static_cast<Char>(c == 'e' ? exponent : c);
    }
    return out;
}

// Most cells: the value scaled to whole units of the last decimal and
// rounded as an integer. The product is off from the exact one by at most
// half a unit in its last place; when that leaves the rounding in doubt (next
// to a tie), or the units would not fit, this writes nothing and gives null.
// The number of decimals is fixed at compile time so that splitting off the
// decimals costs multiplications rather than divisions.
template <int Decimals, class Char>
Char* WriteRounded(Char* out, double value, std::basic_string_view<Char> separator) {
    const double scaled = std::fabs(value) * Scale[Decimals];
    if (!(scaled < 0x1p52))
        return nullptr;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (!(std::fabs(fraction - 0.5) > scaled * 0x1p-52))
        return nullptr;
    const auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (value < 0 && units != 0)
        *out++ = static_cast<Char>('-');
    out = PutDigits(out, units / Unit[Decimals]);
    if constexpr (Decimals > 0) {
        out = PutText(out, separator);
        std::uint64_t rest = units % Unit[Decimals];
        for (int place = Decimals - 1; place >= 0; --place) {
            out[place] = static_cast<Char>('0' + rest % 10);
            rest /= 10;
        }
        out += Decimals;
    }
    return out;
}

template <class Char, std::size_t... D>
Char* WriteRounded(Char* out, double value, int decimals, std::basic_string_view<Char> separator,
                   std::index_sequence<D...>) {
    Char* end = nullptr;
    ((decimals == static_cast<int>(D) ? (end = WriteRounded<D>(out, value, separator)) : end), ...);
    return end;
}

template <class Char>
Char* WriteCell(Char* out, double value, int decimals, std::basic_string_view<Char> separator) {
    if (std::isnan(value))
        return PutAscii(out, "NAN");
    if (std::isinf(value))
        return PutAscii(out, value < 0 ? "-INF" : "INF");
    decimals = std::clamp(decimals, 0, MaxDecimals);
    char buffer[CellRoom];
    if (std::fabs(value) >= ExponentFrom) {
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        return Localise(out, {buffer, written.ptr}, separator, 'E');
    }
    if (Char* end = WriteRounded(out, value, decimals, separator,
                                 std::make_index_sequence<MaxDecimals + 1>()))
        return end;
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return Localise(out, {buffer, written.ptr}, separator, 'e');
}

// One row; its length.
std::size_t WriteRow(char16_t* row, const MotionParameters& parameters, std::int64_t step,
                     double interval, std::u16string_view separator) {
    const double time = static_cast<double>(step) * interval;
    const PathPoint point = PathTable::At(parameters, time);
    char16_t* out = WriteCell(row, time, 1, separator);
    for (const double value : {point.x, point.y, point.xr, point.yr, point.r}) {
        *out++ = u'\t';
        out = WriteCell(out, value, 4, separator);
    }
    *out++ = u'\n';
    return static_cast<std::size_t>(out - row);
}

// A day's table is some 100 MB. Where the system makes each first touch of a
// small page dear (under virtualisation it can cost more than writing the
// rows), taking the text's memory in large pages saves most of that.
void PreferLargePages(void* begin, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t Large = std::size_t{1} << 21;
    auto* const start = static_cast<char*>(begin);
    const std::size_t skip = (Large - reinterpret_cast<std::uintptr_t>(start) % Large) % Large;
    const std::size_t length = bytes > skip ? (bytes - skip) / Large * Large : 0;
    if (length > 0)
        madvise(start + skip, length, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

} // namespace

namespace PathTable {

PathPoint At(const MotionParameters& p, double time) {
    const Vector2 inertial = MotionIn(p, Observer::Inertial, time).place;
    const Vector2 rotating = MotionIn(p, Observer::Rotating, time).place;
    return {inertial.x, inertial.y, rotating.x, rotating.y, std::hypot(inertial.x, inertial.y)};
}

std::string Cell(double value, int decimals, std::string_view separator) {
    std::string text(CellRoom + separator.size(), '\0');
    const char* end = WriteCell(text.data(), value, decimals, separator);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

QString Text(const MotionParameters& parameters, std::int64_t steps, double interval,
             const QString& separator) {
    const QString sep = separator.isEmpty() ? QStringLiteral(".") : separator;
    const std::u16string_view sepView(reinterpret_cast<const char16_t*>(sep.utf16()),
                                      static_cast<std::size_t>(sep.size()));
    std::u16string row(6 * (CellRoom + sepView.size() + 1), u'\0');
    QString table = QString::fromLatin1(Header.data(), static_cast<qsizetype>(Header.size()));
    table += u'\n';
    if (steps < 0)
        return table;
    // Room for rows as long as the longer of the first and the last, which
    // saves the copies of growing a text of millions of rows step by step.
    const std::size_t longest =
        std::max(WriteRow(row.data(), parameters, 0, interval, sepView),
                 WriteRow(row.data(), parameters, steps, interval, sepView));
    const double estimate = (static_cast<double>(steps) + 1) * static_cast<double>(longest + 4);
    if (estimate < 0x1p31) {
        table.reserve(table.size() + static_cast<qsizetype>(estimate));
        PreferLargePages(table.data(), static_cast<std::size_t>(table.capacity()) * sizeof(QChar));
    }
    for (std::int64_t k = 0; k <= steps; ++k) {
        const std::size_t size = WriteRow(row.data(), parameters, k, interval, sepView);
        table.append(reinterpret_cast<const QChar*>(row.data()), static_cast<qsizetype>(size));
    }
    return table;
}

} // namespace PathTable
