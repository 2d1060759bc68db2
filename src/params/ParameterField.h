#pragma once

#include "TNumEdit.h"

#include <QRect>

// A parameter field with the settings all five share: any number a double
// holds within +-1.7e308, "." or "," accepted, silent. The design text passes
// the field's check like any other.
TNumEdit* MakeParameterField(QWidget* parent, QRect geometry, TInputFormat format, int decimals,
                             const QString& designText);
