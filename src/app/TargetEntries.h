#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class RadioSubmenu;
class RunModel;

// "Cel" in a chart's menu: where the catcher of a game of catch stands on
// the turning disc ("Brak", the start point, the point opposite it, or one
// picked with the next click on a chart) and "Promień trafienia". They show
// and change the run model's target, so the same entries in another window
// show the same.
class TargetEntries : public QObject {
    Q_OBJECT

public:
    TargetEntries(QMenu& menu, RunModel& model, const QWidget& chart);

    QMenu* Menu() const;
    RadioSubmenu* Places() const { return places_; }
    RadioSubmenu* Radii() const { return radii_; }

private:
    // The choice the model has; picking shows as the picked entry.
    void ShowTarget();
    void Choose(int place);

    RunModel& model_;
    RadioSubmenu* places_ = nullptr;
    RadioSubmenu* radii_ = nullptr;
};
