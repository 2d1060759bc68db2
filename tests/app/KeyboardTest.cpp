#include "FormFixture.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class RunState { Stopped, Running, Halted };

const char* Name(RunState state) {
    switch (state) {
    case RunState::Stopped:
        return "stopped";
    case RunState::Running:
        return "running";
    case RunState::Halted:
        return "halted";
    }
    return "";
}

// What a person sees of the run control and the scene.
struct Seen {
    bool down;
    QString caption;
    bool timer;
    bool boxesEnabled;
    bool clearDown;
    double time;
    std::size_t items;
    QImage picture;

    bool operator==(const Seen&) const = default;
};

Seen Look(const TForm1& form) {
    return {
        form.SpeedButton3->Down(),    form.SpeedButton3->text(),
        form.Timer1->Enabled(),       form.CheckBox1->isEnabled() && form.CheckBox2->isEnabled(),
        form.SpeedButton4->Down(),    form.Snapshot().time,
        form.PlotChart1->ItemCount(), form.PlotChart1->Picture()};
}

void Tick(TForm1& form, int count) {
    for (int i = 0; i < count; ++i)
        emit form.Timer1->OnTimer();
}

// Brings a form with the moving point shown into a state of the run control,
// some time into a run: stopped after 0.3 s, running at 0.3 s, or halted by
// a change of observer while running.
void Reach(TForm1& form, RunState state) {
    form.CheckBox1->click();
    QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    Tick(form, 3);
    if (state == RunState::Stopped)
        QTest::mouseClick(form.SpeedButton3, Qt::LeftButton);
    if (state == RunState::Halted) {
        QRadioButton* turned = form.RadioGroup1->Button(1);
        QTest::mouseClick(turned, Qt::LeftButton, {}, QPoint(6, turned->height() / 2));
    }
}

// The key goes where the window sends it: to the control with the focus.
void Press(TForm1& form, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, key);
}

class Keyboard : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(form->isActiveWindow());
    }
};

// Every state of the run control, each key: the key does what a click on its
// button does, and that is what the state table says.
TEST_F(Keyboard, F5AndF6ActAsClicksInEveryStateOfTheRunControl) {
    struct Case {
        RunState from;
        Qt::Key key;
        bool down;
        const char* caption;
        bool timer;
        bool reset;
    };
    const Case cases[] = {
        {RunState::Stopped, Qt::Key_F5, true, "Stop", true, false},
        {RunState::Running, Qt::Key_F5, false, "Start", false, false},
        {RunState::Halted, Qt::Key_F5, false, "Start", false, false},
        {RunState::Stopped, Qt::Key_F6, false, "Start", false, true},
        {RunState::Running, Qt::Key_F6, false, "Start", false, true},
        {RunState::Halted, Qt::Key_F6, false, "Start", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.from)) + (c.key == Qt::Key_F5 ? " F5" : " F6"));
        auto keyed = std::make_unique<TForm1>(application);
        keyed->show();
        QApplication::setActiveWindow(keyed.get());
        Reach(*keyed, c.from);
        const double timeBefore = keyed->Snapshot().time;
        Press(*keyed, c.key);

        const Seen seen = Look(*keyed);
        EXPECT_EQ(seen.down, c.down);
        EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(seen.timer, c.timer);
        EXPECT_EQ(seen.boxesEnabled, !c.down);
        EXPECT_FALSE(seen.clearDown);
        EXPECT_EQ(seen.time, c.reset ? 0.0 : timeBefore);
        if (c.reset) {
            EXPECT_EQ(seen.items, 7u) << "the trace is gone";
        }

        TForm1 clicked(application);
        clicked.show();
        Reach(clicked, c.from);
        QTest::mouseClick(c.key == Qt::Key_F5 ? clicked.SpeedButton3 : clicked.SpeedButton4,
                          Qt::LeftButton);
        EXPECT_TRUE(seen == Look(clicked)) << "the key and the click differ";
    }
}

TEST_F(Keyboard, KeysWorkWhereverTheFocusIs) {
    form->CheckBox1->click(); // shows the numeric fields
    QWidget* places[] = {form->RadioGroup1->Button(0), form->CheckBox1, form->NumEdit1,
                         form->NumEdit5, form->CheckBox2};
    for (QWidget* place : places) {
        SCOPED_TRACE(place->metaObject()->className());
        place->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), place);
        const double timeBefore = form->Snapshot().time;
        Press(*form, Qt::Key_F5);
        EXPECT_TRUE(form->Timer1->Enabled());
        EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Stop"));
        Tick(*form, 2);
        Press(*form, Qt::Key_F5);
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_NEAR(form->Snapshot().time, timeBefore + 0.2, 1e-9);
        Press(*form, Qt::Key_F6);
        EXPECT_EQ(form->Snapshot().time, 0.0);
        EXPECT_EQ(form->PlotChart1->ItemCount(), 7u);
    }
    EXPECT_EQ(form->NumEdit1->text(), QStringLiteral("5.00")) << "the keys type nothing";
    EXPECT_EQ(form->NumEdit5->text(), QStringLiteral("0.400"));
}

// Each button's tooltip names a key, and that key is the one that clicks it.
TEST_F(Keyboard, TooltipsNameTheKeysThatWork) {
    for (TSpeedButton* button : {form->SpeedButton3, form->SpeedButton4}) {
        const QString tip = button->toolTip();
        const QKeySequence key =
            QKeySequence::fromString(tip.section(u'(', -1).section(u')', 0, 0));
        ASSERT_EQ(key.count(), 1) << tip.toStdString();
        QSignalSpy clicks(button, &TSpeedButton::clicked);
        Press(*form, key[0].key());
        EXPECT_EQ(clicks.count(), 1) << tip.toStdString();
    }
}

// A held key comes as a press, presses marked as repeats while it is held,
// and a release: the run starts once, and the scene is cleared once.
TEST_F(Keyboard, AHeldKeyActsOnce) {
    struct Case {
        Qt::Key key;
        TSpeedButton* button;
        bool running;
    };
    const Case cases[] = {{Qt::Key_F5, form->SpeedButton3, true},
                          {Qt::Key_F6, form->SpeedButton4, false}};
    QWindow* window = form->windowHandle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_F5 ? "F5" : "F6");
        QSignalSpy clicks(c.button, &TSpeedButton::clicked);
        QTest::simulateEvent(window, true, c.key, {}, {}, false);
        for (int repeat = 0; repeat < 9; ++repeat)
            QTest::simulateEvent(window, true, c.key, {}, {}, true);
        QTest::simulateEvent(window, false, c.key, {}, {}, false);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(form->Timer1->Enabled(), c.running);
    }
}

} // namespace
