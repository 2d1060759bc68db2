/*
 * Creates a numeric edit under its parent widget and gives it the text last, once the format,
 * decimals, separators and range are in place.
 */
#include "ParameterField.h"

TNumEdit* MakeParameterField(QWidget* parent, QRect geometry, TInputFormat format, int decimals,
                             const QString& designText) {
    auto* field = new TNumEdit(parent);
    field->setGeometry(geometry);
    field->SetInputFormat(format);
    field->SetFixPointDecPlaces(decimals);
    field->SetDecPlaceSep(dsBoth);
    field->SetRangeLow(-1.7e308);
    field->SetRangeHigh(1.7e308);
    field->SetBeep(false);
    field->SetText(designText);
    return field;
}
