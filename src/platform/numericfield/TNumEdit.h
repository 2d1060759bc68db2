#pragma once

// The numeric field component: a line edit that reads and checks a number as
// it is typed. It stands on Qt Widgets alone; its reading and checking rules
// live in NumericText, on Qt Core's strings, so they run without a window.

#include "NumericText.h"

#include <QLineEdit>

// A one-line field for a number. Every change of its text, typed or assigned,
// passes the field's check at once: a fixed-point field keeps exactly its
// number of decimals, and a change that does not read as a number in range is
// silently taken back, the caret one place to the left. A text pasted or
// dropped in is read without the line breaks that end it, as a spreadsheet's
// cell comes with one; an assigned text is read as it is.
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    TInputFormat InputFormat() const { return format_.inputFormat; }
    void SetInputFormat(TInputFormat format);
    int FixPointDecPlaces() const { return format_.fixPointDecPlaces; }
    void SetFixPointDecPlaces(int places);
    TDecPlaceSep DecPlaceSep() const { return format_.decPlaceSep; }
    void SetDecPlaceSep(TDecPlaceSep separator) { format_.decPlaceSep = separator; }
    double RangeLow() const { return format_.rangeLow; }
    void SetRangeLow(double low) { format_.rangeLow = low; }
    double RangeHigh() const { return format_.rangeHigh; }
    void SetRangeHigh(double high) { format_.rangeHigh = high; }
    // The field never sounds; the setting is kept for completeness.
    bool Beep() const { return beep_; }
    void SetBeep(bool on) { beep_ = on; }

    // The text as the field reads it: 0 when unreadable, clamped to the range.
    double NumericValue() const { return NumericText::Value(text(), format_); }
    QString LastValidText() const { return lastValid_; }

    // Assigns a text; it has passed the check when this returns.
    void SetText(const QString& text);

private:
    void CheckText(const QString& candidate);
    static QString WithoutClosingLineBreaks(QString text);
    // Where the caret goes once the check has turned `candidate`, typed with
    // the caret at `caret`, into what the field shows.
    static int CaretAfter(const QString& candidate, const NumericText::CheckResult& result,
                          int caret);

    NumericFormat format_;
    QString lastValid_;
    bool checking_ = false;
    bool assigning_ = false;
    bool beep_ = false;
};
