/*
 * Checks how a run's state and the vector choice reach those who listen to the model. A publisher
 * hands in a whole RunState, the model keeps it and signals a reset or a step, and views take what
 * they show from there. The first test counts the signals; the second lets a real window follow
 * them.
 */
#include "RunModel.h"
#include "RunView.h"
#include "ShowWindow.h"
#include "TApplication.h"
#include "TPlotChart.h"
#include "TimeControl.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The same five values the form's fields start with. Time and step are left to each test, which
// changes its own copy and publishes it again.
RunState StartValues() {
    RunState run;
    run.motion = {5, 0, 0, 2, 0.4};
    run.pointShown = true;
    return run;
}

TEST(RunModel, HoldsWhatIsPublishedAndTellsOfItOnce) {
    RunModel model;
    QSignalSpy resets(&model, &RunModel::WasReset);
    QSignalSpy steps(&model, &RunModel::Stepped);
    QSignalSpy vectors(&model, &RunModel::VectorsChanged);

    RunState run = StartValues();
    model.PublishReset(run);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.State().motion, run.motion);
    run.time = 0.1;
    model.PublishStep(run, 0.0);
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.front().front().toDouble(), 0.0) << "the time before the step";
    EXPECT_EQ(model.State().time, 0.1);
    EXPECT_EQ(resets.count(), 1) << "a step is no reset";

    VectorChoice choice;
    choice.shown[VectorChoice::Coriolis] = true;
    model.SetVectors(choice);
    model.SetVectors(choice);
    EXPECT_EQ(vectors.count(), 1) << "the same choice again changes nothing";
    choice.scale = 0.5;
    model.SetVectors(choice);
    EXPECT_EQ(vectors.count(), 2);
    EXPECT_EQ(model.Vectors(), choice);

    // The caller gives the observer and the time, here 2.5 although the model stands at 0.1; the
    // motion and whether the point is shown come from the last published state.
    const VectorArrows::Situation now = model.SituationAt(Observer::Rotating, 2.5);
    EXPECT_EQ(now.motion, run.motion);
    EXPECT_EQ(now.time, 2.5);
    EXPECT_EQ(now.observer, Observer::Rotating);
    EXPECT_TRUE(now.pointShown);
}

// A view needs the model alone, and a time control for its keys: the show
// window follows a run published by hand, with no main window behind it but
// a plain widget for its looks.
TEST(RunModel, TheShowWindowFollowsItWithoutTheMainWindow) {
    RunModel model;
    QWidget owner;
    TPlotChart leadChart(&owner);
    RunView lead(leadChart, model);
    TApplication application;
    TimeControl time(model, lead, application);
    QAction graphs(QStringLiteral("Wykresy w czasie"));
    RunState run = StartValues();
    model.PublishReset(run);
    // Declared last, so it is destroyed first, while the model, the time control and the owner it
    // was given still exist.
    ShowWindow show(model, time, owner, 0xFFF0F0F0u, &graphs);
    show.Open();
    show.showNormal();
    QApplication::processEvents();
    for (int k = 1; k <= 12; ++k) {
        const double before = run.time;
        run.time += 0.1;
        run.step = k;
        model.PublishStep(run, before);
    }
    EXPECT_EQ(show.TimeLabel()->text(), QStringLiteral("t = 1.2 s"));
    for (const Observer o : {Observer::Inertial, Observer::Rotating})
        EXPECT_EQ(show.Chart(o)->ItemCount(), 7u + 12u) << "one trace segment a step";
    // The reset drops the trace, so the chart goes from 19 items back to the 7 of the scene.
    run.time = 0;
    run.step = 0;
    model.PublishReset(run);
    EXPECT_EQ(show.TimeLabel()->text(), QStringLiteral("t = 0.0 s"));
    EXPECT_EQ(show.Chart(Observer::Rotating)->ItemCount(), 7u);
}

} // namespace
