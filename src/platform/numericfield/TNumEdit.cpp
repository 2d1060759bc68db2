#include "TNumEdit.h"

#include <algorithm>
#include <limits>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    // A line edit cuts longer texts to its length limit before anyone sees
    // them, which could turn a pasted number into another one; the check
    // takes every text whole instead.
    setMaxLength(std::numeric_limits<int>::max());
    // textChanged comes for typed and assigned texts alike, before setText returns.
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::CheckText);
}

void TNumEdit::SetInputFormat(TInputFormat format) {
    format_.inputFormat = format;
    CheckText(text());
}

void TNumEdit::SetFixPointDecPlaces(int places) {
    format_.fixPointDecPlaces = std::clamp(places, 0, 30);
    CheckText(text());
}

void TNumEdit::CheckText(const QString& candidate) {
    if (checking_)
        return;
    const NumericText::CheckResult result = NumericText::Check(candidate, lastValid_, format_);
    lastValid_ = result.text;
    if (result.text == candidate)
        return;
    const int caret = cursorPosition();
    checking_ = true;
    setText(result.text);
    checking_ = false;
    const int moved = result.accepted ? caret : caret - 1;
    setCursorPosition(std::clamp(moved, 0, static_cast<int>(result.text.size())));
}
