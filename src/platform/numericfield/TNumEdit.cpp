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

void TNumEdit::SetText(const QString& text) {
    assigning_ = true;
    setText(text);
    assigning_ = false;
}

void TNumEdit::CheckText(const QString& candidate) {
    if (checking_)
        return;
    const NumericText::CheckResult result = NumericText::Check(
        assigning_ ? candidate : WithoutClosingLineBreaks(candidate), lastValid_, format_);
    lastValid_ = result.text;
    if (result.text == candidate)
        return;
    const int caret = cursorPosition();
    checking_ = true;
    setText(result.text);
    checking_ = false;
    setCursorPosition(
        std::clamp(CaretAfter(candidate, result, caret), 0, static_cast<int>(result.text.size())));
}

QString TNumEdit::WithoutClosingLineBreaks(QString text) {
    // A spreadsheet's cell comes onto the clipboard with the line's end
    // after it, which no one can see in the field; a break between two
    // numbers still makes the text unreadable.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

int TNumEdit::CaretAfter(const QString& candidate, const NumericText::CheckResult& result,
                         int caret) {
    if (!result.accepted)
        return caret - 1;
    // A rewritten fixed-point text keeps the caret where it stood against the
    // point: ".00" becomes "0.00" with the caret before the point, so that
    // the digits typed next make the whole part, not ten times it.
    const auto before = candidate.indexOf(u'.');
    const auto after = result.text.indexOf(u'.');
    if (before < 0 || after < 0)
        return caret;
    return caret - static_cast<int>(before) + static_cast<int>(after);
}
