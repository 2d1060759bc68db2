#pragma once

#include "SetupControls.h"
#include "SetupText.h"

#include <QObject>

class RunModel;
class TApplication;

// What the chart's menu offers for a lesson, carried out on the main window as
// a user would do it by hand: the path's numbers for a spreadsheet, the set-up
// as one line of text, and the ready examples. The clipboard carries
// everything; nothing is written to files.
class LessonMaterial : public QObject {
    Q_OBJECT

public:
    LessonMaterial(RunModel& model, const SetupControls& controls, TApplication& application,
                   QObject* parent = nullptr);

    // The path since the last reset, one row a step, in the locale's numbers.
    void CopyData();
    void CopySetup();
    // Reads the clipboard's text; a set-up that reads whole and that the
    // fields can hold is applied, any other text changes nothing and says why.
    void PasteSetup();
    // As typing the example's five values and pressing "Wyczyść", then
    // ticking the moving point and the centred view where they are not; a
    // game of catch's example aims at its target, any other ends the game.
    void ApplyPreset(int index);

    // The set-up the window shows: the fields' values, the options and the
    // game of catch's target.
    MotionSetup Present() const;

private:
    void Apply(const MotionSetup& setup);
    void WriteFields(const std::array<QString, 5>& texts);
    // Stops and starts again from time 0 with the fields' values.
    void ClickClear();
    QString DecimalSeparator() const;

    RunModel& model_;
    SetupControls controls_;
    TApplication& application_;
};
