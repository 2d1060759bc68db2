#pragma once

#include "RunState.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// The path as a table for a spreadsheet: a header row, then one row per step
// from time 0, each worked out from the closed form of the motion so that no
// error of the running scene reaches the numbers.

// Where the point is at time t: (x, y) in Oxy, (xr, yr) in O'x'y' (the same
// place turned by -omega * t), and its distance from the shared origin.
struct PathPoint {
    double x;
    double y;
    double xr;
    double yr;
    double r;
};

namespace PathTable {

// The header row, without its line end.
inline constexpr std::string_view Header = "t [s]\tx\ty\tx'\ty'\tr";

PathPoint At(const MotionParameters& parameters, double time);

// One cell: `value` rounded to `decimals` decimals (0 to 9) with `separator`
// between the whole part and the decimals, and no minus sign on a value that
// rounds to zero. From 1e15 on, where a double has no decimals left to show,
// it is written in exponent form ("1,7E+308"), which spreadsheets read too;
// what is not a number is "NAN", "INF" or "-INF", as the fields show it.
std::string Cell(double value, int decimals, std::string_view separator);

// The table as text for the clipboard: the header and rows k = 0 .. steps at
// t = k * interval, t with one decimal and the other columns with four,
// tab-separated, every line ending in "\n". A negative number of steps gives
// the header alone; an empty separator stands for ".".
QString Text(const MotionParameters& parameters, std::int64_t steps, double interval,
             const QString& separator);

} // namespace PathTable
