#pragma once

#include <QString>

// How a derived parameter is written before it goes into its field: rounded
// to 7 significant digits and shown with exactly 5 decimals, or, from
// 9,999,999.5 on, in exponent form (1.234568E7, 2E7). `separator` is the
// system's decimal separator.
QString FormatDerivedValue(long double value, const QString& separator);

// The text a field receives: the formatted value with the first occurrence of
// the system's separator replaced by ".", since the fields read only ".".
QString DerivedFieldText(long double value, const QString& separator);
