#pragma once

#include <QString>

// How a derived parameter is written before it goes into its field: rounded
// to 7 significant digits and shown with exactly 5 decimals, or, from
// 9,999,999.5 on, in exponent form (1.234568E7, 2E7). `separator` is the
// system's decimal separator.
QString FormatDerivedValue(long double value, const QString& separator);

// The text a field receives: the formatted value with the first occurrence of
// the system's separator replaced by ".", since the fields read only ".";
// and, since the fixed-point fields read no exponent, an exponent form
// written out in fixed notation, its seven digits kept (1.234568E7 as
// 12345680.00000), where cutting its mantissa would give 1.23 for twelve
// million and 2E7, with no point, would be refused.
QString DerivedFieldText(long double value, const QString& separator);
