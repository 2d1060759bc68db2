/*
 * Moves the pointer over the chart of a shown form and checks the tooltip that reads out the
 * coordinates and the time. The readout is followed through the three views, ticks of the run,
 * keys pressed while the pointer rests, and the pointer leaving the plotting area or the chart. Qt
 * keeps one tooltip for the whole application and hides it with a delay, so tests wait for it to
 * go and the fixture hides it before the form is destroyed.
 */
#include "FormFixture.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Corner has the origin at the lower left, Turned reads from O'x'y' with y' running from -10 to 0,
// and Centred spans -10 to 10 both ways.
enum class View { Corner, Turned, Centred };

class PointerReadout : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(form->isActiveWindow());
    }
    // The tooltip is not the form's own, so one left showing would be read by the next test as its
    // readout.
    void TearDown() override {
        QToolTip::hideText();
        FormTest::TearDown();
    }

    // Expects a form as it starts, in the corner view, for which nothing is done. The box is a
    // toggle: asking for Centred twice would switch it off again.
    void Show(View view) {
        if (view == View::Turned)
            form->RadioGroup1->Button(1)->click();
        if (view == View::Centred)
            form->CheckBox2->click();
    }
    // Pixels count from the chart's own top left corner, not from the plotting area, whose lower
    // left pixel is (35, 442).
    void PointAt(QPoint pixel) { QTest::mouseMove(form->PlotChart1, pixel); }
    void Tick(int count) {
        for (int i = 0; i < count; ++i)
            emit form->Timer1->OnTimer();
    }
    void Key(Qt::Key key) { QTest::keyClick(form.get(), key); }

    // The readout shown, or nothing; a tooltip that is going away counts as gone.
    static QString Readout() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
    // Returns as soon as the tooltip is gone and gives up after 2 s. A plain check would be too
    // early, as Qt hides a tooltip some time after it is told to.
    static bool ReadoutGone() {
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    }
    // QTipLabel is private to Qt, so the window can be recognised by its class name alone. Null
    // when no tooltip shows.
    static QWidget* TipWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return w;
        return nullptr;
    }
    // Asks the accessibility interface, so the text is the one a screen reader would be given.
    QString Description() const {
        return QAccessible::queryAccessibleInterface(form->PlotChart1)
            ->text(QAccessible::Description);
    }
};

// The values follow the mapping rule: over the 410 pixels of the plotting
// area, 41 pixels a unit in the corner views and 20.5 in the centred one, and
// rows counted up from the lower range end at row 442.
TEST_F(PointerReadout, ShowsTheObserversCoordinatesInEachView) {
    struct Case {
        View view;
        QPoint pixel;
        const char* text;
    };
    // Pixel (117, 278) in the corner view: (117 - 35) / 41 = 2.00 and (442 - 278) / 41 = 4.00. The
    // turned view takes 10 from the second, giving -6.00. Cases of one view stand together, since
    // each change of view builds a new form.
    const Case cases[] = {
        {View::Corner, {35, 442}, "x = 0.00   y = 0.00   t = 0.0 s"},
        {View::Corner, {445, 32}, "x = 10.00   y = 10.00   t = 0.0 s"},
        {View::Corner, {117, 278}, "x = 2.00   y = 4.00   t = 0.0 s"},
        {View::Corner, {100, 400}, "x = 1.59   y = 1.02   t = 0.0 s"}, // 65/41, 42/41
        {View::Turned, {117, 278}, "x' = 2.00   y' = -6.00   t = 0.0 s"},
        {View::Turned, {445, 32}, "x' = 10.00   y' = 0.00   t = 0.0 s"},
        {View::Turned, {35, 442}, "x' = 0.00   y' = -10.00   t = 0.0 s"},
        {View::Turned, {200, 100}, "x' = 4.02   y' = -1.66   t = 0.0 s"}, // 165/41, 342/41 - 10
        {View::Centred, {240, 237}, "x = 0.00   y = 0.00   t = 0.0 s"},
        {View::Centred, {35, 32}, "x = -10.00   y = 10.00   t = 0.0 s"},
        {View::Centred, {300, 400}, "x = 2.93   y = -7.95   t = 0.0 s"}, // 265/20.5 - 10, ...
        {View::Centred,
         {239, 238},
         "x = -0.05   y = -0.05   t = 0.0 s"}, // one pixel off the middle
    };
    View shown = View::Corner;
    for (const Case& c : cases) {
        if (c.view != shown) {
            // A fresh form is needed because Show works from the starting view; it must be shown
            // and activated again, as SetUp did for the first.
            form = std::make_unique<TForm1>(application);
            form->show();
            QApplication::setActiveWindow(form.get());
            Show(c.view);
            shown = c.view;
        }
        PointAt(c.pixel);
        EXPECT_EQ(Readout(), QString::fromLatin1(c.text)) << c.pixel.x() << "," << c.pixel.y();
    }
}

// The area covers columns 35 to 445 and rows 32 to 442, edges included, so the first four points
// lie one pixel beyond each side.
TEST_F(PointerReadout, NoneOutsideThePlottingArea) {
    for (QPoint outside :
         {QPoint(34, 200), QPoint(446, 200), QPoint(200, 31), QPoint(200, 443), QPoint(10, 460)}) {
        // Back inside before each point, so that there is a readout whose going can be seen.
        PointAt({200, 200});
        ASSERT_FALSE(Readout().isEmpty());
        PointAt(outside);
        EXPECT_TRUE(ReadoutGone()) << outside.x() << "," << outside.y();
    }
    PointAt({200, 200});
    ASSERT_FALSE(Readout().isEmpty());
    QEvent leave(QEvent::Leave); // as the window system says the pointer went off the chart
    QApplication::sendEvent(form->PlotChart1, &leave);
    EXPECT_TRUE(ReadoutGone());
    Tick(1);
    EXPECT_TRUE(Readout().isEmpty()) << "no tick brings it back while the pointer is away";
}

TEST_F(PointerReadout, FollowsThePointer) {
    PointAt({100, 300});
    QWidget* tip = TipWindow();
    ASSERT_NE(tip, nullptr);
    // The tooltip's distance from the pointer in screen coordinates; the same distance after the
    // next move shows that it travelled along.
    const QPoint offset = tip->pos() - form->PlotChart1->mapToGlobal(QPoint(100, 300));
    EXPECT_LE(offset.manhattanLength(), 40) << "beside the pointer";
    PointAt({160, 250});
    EXPECT_EQ(Readout(), QStringLiteral("x = 3.05   y = 4.68   t = 0.0 s")); // 125/41, 192/41
    // Looked up again because Qt may use another window for the new text.
    tip = TipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->pos() - form->PlotChart1->mapToGlobal(QPoint(160, 250)), offset);
}

// F5 and F6 leave the pointer where it rests; the readout keeps up.
TEST_F(PointerReadout, TimeUpdatesOnEveryTickWhileThePointerRests) {
    PointAt({117, 278});
    Key(Qt::Key_F5);
    // Ticks add up from step to step: 1, 2, 10 and 43 in all, hence 0.1, 0.2, 1.0 and 4.3 s.
    const std::pair<int, const char*> steps[] = {{1, "0.1"}, {1, "0.2"}, {8, "1.0"}, {33, "4.3"}};
    for (const auto& [ticks, time] : steps) {
        Tick(ticks);
        EXPECT_EQ(Readout(), QStringLiteral("x = 2.00   y = 4.00   t = %1 s").arg(time));
        EXPECT_TRUE(Description().endsWith(QStringLiteral(" Czas: %1 s.").arg(time)))
            << Description().toStdString();
    }
    Key(Qt::Key_F6);
    EXPECT_EQ(Readout(), QStringLiteral("x = 2.00   y = 4.00   t = 0.0 s"));
    EXPECT_TRUE(Description().endsWith(QStringLiteral(" Czas: 0.0 s.")));
}

TEST_F(PointerReadout, AViewChangedFromTheKeyboardShowsUnderTheRestingPointer) {
    PointAt({300, 400});
    EXPECT_EQ(Readout(), QStringLiteral("x = 6.46   y = 1.02   t = 0.0 s")); // 265/41, 42/41
    // The box is switched with the space bar because a mouse click would move the pointer off the
    // chart. The same pixel then reads 265 / 20.5 - 10 = 2.93.
    form->CheckBox2->setFocus();
    QTest::keyClick(form->CheckBox2, Qt::Key_Space);
    ASSERT_TRUE(form->CheckBox2->isChecked());
    EXPECT_EQ(Readout(), QStringLiteral("x = 2.93   y = -7.95   t = 0.0 s"));
}

// Once the pointer has left the chart, the ticks of a run hide no tooltip of
// another control.
TEST_F(PointerReadout, TicksLeaveOtherTooltipsAlone) {
    PointAt({200, 200});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->PlotChart1, &leave);
    // The chart's own tooltip must be gone first, or its delayed hiding could take away the one
    // shown below.
    ASSERT_TRUE(ReadoutGone());
    Key(Qt::Key_F5);
    QToolTip::showText(form->SpeedButton3->mapToGlobal(QPoint(10, 10)),
                       form->SpeedButton3->toolTip(), form->SpeedButton3);
    Tick(3);
    // A tick that asked for the tooltip to be hidden would take effect after a delay, so checking
    // at once would miss it.
    QTest::qWait(500); // longer than a tooltip takes to go
    EXPECT_EQ(Readout(), QStringLiteral("Start/Stop (F5)"));
}

} // namespace
