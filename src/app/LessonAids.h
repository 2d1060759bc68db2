#pragma once

#include "MotionStep.h"
#include "VectorArrows.h"

#include <QObject>
#include <QString>

class ChartMenu;
class LessonMaterial;
class ShowWindow;
class TApplication;
class TForm1;

// What the main window offers a lesson beyond its designed controls: the
// chart's menu, the arrows on the moving point, the lesson material and the
// show window. The form tells it of each reset and step and asks it for the
// arrows' part of the chart's description; the rest it wires up itself.
class LessonAids : public QObject {
    Q_OBJECT

public:
    LessonAids(TForm1& form, TApplication& application);

    ChartMenu* Menu() const { return menu_; }
    LessonMaterial* Lesson() const { return lesson_; }
    // The window for a class, made when first asked for and then raised.
    ShowWindow* OpenShowWindow();
    ShowWindow* OpenedShowWindow() const { return show_; }
    void CloseShowWindow();

    // The moving point as the form's run has it, seen by `observer` at `time`.
    static VectorArrows::Situation SituationOf(const TForm1& form, Observer observer, double time);

    // The arrows for the form's present instant, on its chart.
    void ShowVectors();
    // The chart's description for the form's present instant, after the
    // description of its view.
    QString Describe(const QString& view) const;
    // The form's run was reset, or stepped on from `timeBefore`: the show
    // window follows.
    void FollowReset();
    void FollowStep(double timeBefore);

signals:
    // Another choice of vectors is on the chart, redrawn: its description is due.
    void VectorsShown();

private:
    void WireMenu();

    TForm1& form_;
    ChartMenu* menu_ = nullptr;
    LessonMaterial* lesson_ = nullptr;
    ShowWindow* show_ = nullptr;
};
