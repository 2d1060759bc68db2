#include "FormFixture.h"
#include "GraphsWindow.h"
#include "ShowWindow.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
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

namespace {

// The Menu key as the desktop sends it: a menu asked for from the keyboard,
// to the control with the focus, or to the window where nothing has it. The
// X platform turns the key into this; the offscreen one does not, and the
// real-window tests press the key itself.
void PressMenuKey(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr && focus->window() == &window ? focus : &window;
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, target->rect().center(),
                              target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &menuKey);
}

void PressShiftF10(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == &window ? focus : &window, Qt::Key_F10,
                    Qt::ShiftModifier);
}

// The menu open now, closed again for the next case; none when none is open.
QMenu* TakeOpenMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr)
        menu->close();
    return menu;
}

// The pointer put back where it was, for the tests that follow: a menu
// opened by a click takes the pointer's place into account.
class PointerPutBack {
public:
    PointerPutBack() = default;
    PointerPutBack(const PointerPutBack&) = delete;
    PointerPutBack& operator=(const PointerPutBack&) = delete;
    ~PointerPutBack() { QCursor::setPos(at_); }

private:
    QPoint at_ = QCursor::pos();
};

QRect ScreenRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

// The chart takes no focus: from the controls that have no menu of their own
// the keys open the chart's, over the chart; a field keeps its own menu, and
// the right button over a control opens nothing, as before.
TEST_F(Keyboard, TheMenuKeyOpensTheChartsMenuFromEveryControlButAField) {
    form->CheckBox1->click(); // shows the numeric fields
    const PointerPutBack putBack;
    QCursor::setPos(ScreenRect(*form->SpeedButton3).center()); // away from the chart
    struct Key {
        const char* name;
        void (*press)(QWidget&);
    };
    for (const Key key : {Key{"Menu", PressMenuKey}, Key{"Shift+F10", PressShiftF10}}) {
        SCOPED_TRACE(key.name);
        for (QWidget* place : {static_cast<QWidget*>(form->RadioGroup1->Button(1)),
                               static_cast<QWidget*>(form->CheckBox2)}) {
            SCOPED_TRACE(place->metaObject()->className());
            place->setFocus();
            key.press(*form);
            QMenu* menu = TakeOpenMenu();
            EXPECT_EQ(menu, form->PlotChart1->ContextMenu());
            if (menu != nullptr) {
                EXPECT_TRUE(ScreenRect(*form->PlotChart1).contains(menu->pos()));
            }
        }
        form->NumEdit3->setFocus();
        key.press(*form);
        QMenu* fieldMenu = TakeOpenMenu();
        ASSERT_NE(fieldMenu, nullptr) << "the field's own menu";
        EXPECT_NE(fieldMenu, form->PlotChart1->ContextMenu());
    }

    QWidget* radio = form->RadioGroup1->Button(0);
    QContextMenuEvent rightButton(QContextMenuEvent::Mouse, radio->rect().center(),
                                  radio->mapToGlobal(radio->rect().center()));
    QApplication::sendEvent(radio, &rightButton);
    EXPECT_EQ(TakeOpenMenu(), nullptr);
}

// Opened by the key, the menu is worked by the keys: its first entry copies
// the chart.
TEST_F(Keyboard, TheChartsMenuOpenedByTheKeyIsWorkedByTheKeys) {
    QGuiApplication::clipboard()->clear();
    form->RadioGroup1->Button(0)->setFocus();
    PressShiftF10(*form);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, form->PlotChart1->ContextMenu());
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->image(), form->PlotChart1->Picture());
}

// Where nothing takes the focus the key still reaches the window: it opens
// the menu of the chart under the pointer, or else of the window's first.
TEST_F(Keyboard, TheMenuKeyInTheShowWindowAndTheGraphsOpensAChartsMenu) {
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    GraphsWindow* graphs = form->OpenGraphsWindow();
    const PointerPutBack putBack;
    struct Case {
        QWidget* window;
        TPlotChart* pointedAt; // none: the pointer over none of the window's charts
        TPlotChart* opened;
    };
    const Case cases[] = {
        {show, nullptr, show->Chart(Observer::Rotating)},
        {show, show->Chart(Observer::Inertial), show->Chart(Observer::Inertial)},
        {show, show->Chart(Observer::Rotating), show->Chart(Observer::Rotating)},
        {graphs, nullptr, graphs->Chart(GraphsWindow::Distance)},
        {graphs, graphs->Chart(GraphsWindow::Angle), graphs->Chart(GraphsWindow::Angle)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        c.window->activateWindow();
        QApplication::setActiveWindow(c.window);
        QCursor::setPos(c.pointedAt != nullptr
                            ? ScreenRect(*c.pointedAt).center()
                            : ScreenRect(*c.window).bottomRight() + QPoint(9, 9));
        for (const auto press : {PressMenuKey, PressShiftF10}) {
            press(*c.window);
            QMenu* menu = TakeOpenMenu();
            EXPECT_EQ(menu, c.opened->ContextMenu());
            if (menu != nullptr) {
                EXPECT_TRUE(ScreenRect(*c.opened).contains(menu->pos()));
            }
        }
    }
    show->close();
    graphs->close();
}
