#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "KeptRunEntries.h"
#include "PictureCheck.h"
#include "RadioSubmenu.h"
#include "RunModel.h"
#include "RunView.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"
#include "TargetEntries.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Place = CatchTarget::Place;

class CatchGameTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
    }
    // The entry of the menu's example named so.
    QAction* Example(const QString& name) const {
        for (QAction* entry : form->ChartEntries()->PresetsMenu()->actions())
            if (entry->text() == name)
                return entry;
        ADD_FAILURE() << "no example " << name.toStdString();
        return nullptr;
    }
    void ChooseExample(const QString& name) {
        ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, Example(name),
                                      form->ChartEntries()->PresetsMenu()));
    }
    // The entry of "Cel" that stands for `place`, chosen as a user does.
    [[nodiscard]] bool ChooseTarget(TPlotChart& chart, TargetEntries& entries, Place place) {
        QAction* entry = entries.Menu()->actions()[static_cast<int>(place)];
        return ChooseInChartMenu(chart, entry, entries.Menu());
    }
    static QLabel* Band(const TPlotChart& chart) {
        for (QLabel* label : chart.findChildren<QLabel*>())
            if (label->accessibleName() == QStringLiteral("Wynik rzutu"))
                return label;
        return nullptr;
    }
    static bool BandShows(const TPlotChart& chart) {
        const QLabel* band = Band(chart);
        return band != nullptr && !band->isHidden() && !band->text().isEmpty();
    }
    // Whether the target's orange is within a pixel of `at`, a place in data.
    static bool OrangeNear(const TPlotChart& chart, Vector2 at) {
        const QImage& picture = chart.Picture();
        const QPoint pixel = chart.PointAt(at.x, at.y)->toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.valid(pixel + QPoint(dx, dy)) &&
                    picture.pixel(pixel + QPoint(dx, dy)) == RunView::TargetColor)
                    return true;
        return false;
    }
    // The catcher's ring, in `chart` of `observer`, at the instant shown.
    void ExpectRing(const TPlotChart& chart, Observer observer, double time) const {
        const CatchGame& game = form->Model()->Game();
        const Vector2 centre = CatchTarget::SeenFrom(game.Catcher(), observer,
                                                     form->Model()->State().motion.omega, time);
        const double r = game.Target().radius;
        for (const Vector2 edge : {Vector2{centre.x + r, centre.y}, Vector2{centre.x, centre.y - r},
                                   Vector2{centre.x - r, centre.y}})
            EXPECT_TRUE(OrangeNear(chart, edge)) << edge.x << ", " << edge.y;
    }
};

// The straight throw at the catcher opposite misses: the band says so once
// the run reaches the closest approach, not before, also stepping back; the
// ring turns with the disc in Oxy and stands still in O'x'y'.
TEST_F(CatchGameTest, TheBandTellsTheOutcomeFromTheInstantOfClosestApproachOn) {
    ChooseExample(QStringLiteral("Rzut do kolegi naprzeciwko"));
    const CatchGame& game = form->Model()->Game();
    ASSERT_EQ(game.Target().place, Place::Opposite);
    ASSERT_TRUE(game.Outcome());
    EXPECT_FALSE(game.Outcome()->hit);
    const double closest = game.Outcome()->time;
    const auto before = static_cast<int>(std::floor(closest * 10 - 1e-9));
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
    QApplication::processEvents();
    TPlotChart* charts[] = {form->PlotChart1, show->Chart(Observer::Inertial),
                            show->Chart(Observer::Rotating)};

    Ticks(*form, before);
    for (TPlotChart* chart : charts)
        EXPECT_FALSE(BandShows(*chart));
    EXPECT_FALSE(form->PlotChart1->accessibleDescription().contains(QStringLiteral("Chybienie")));
    ExpectRing(*form->PlotChart1, Observer::Inertial, form->Model()->State().time);
    ExpectRing(*show->Chart(Observer::Rotating), Observer::Rotating, 0);

    Ticks(*form, 1);
    const QString said = game.BandText(form->Model()->State().time);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Próba 1: Chybienie o "))) << said.toStdString();
    for (TPlotChart* chart : charts) {
        ASSERT_TRUE(BandShows(*chart));
        EXPECT_EQ(Band(*chart)->text(), said);
    }
    EXPECT_TRUE(form->PlotChart1->accessibleDescription().contains(
        CatchGame::OutcomeText(*game.Outcome())));
    // The ball and the catcher where they were then, seen from Oxy, once
    // the moving point has left the place.
    Ticks(*form, 10);
    EXPECT_TRUE(OrangeNear(*form->PlotChart1, game.Outcome()->ball));
    EXPECT_TRUE(OrangeNear(*form->PlotChart1, game.Outcome()->catcher));

    // Stepping back, as a user does: the band goes with the instant it tells.
    while (form->Model()->State().time >= closest) {
        for (TPlotChart* chart : charts)
            ASSERT_TRUE(BandShows(*chart));
        QTest::keyClick(form.get(), Qt::Key_F7);
    }
    EXPECT_FALSE(OrangeNear(*form->PlotChart1, game.Outcome()->ball));
    for (TPlotChart* chart : charts)
        EXPECT_FALSE(BandShows(*chart));
}

TEST_F(CatchGameTest, ThrownToYourselfTheBallComesBackAndEachThrowIsANewAttemptInGrey) {
    ChooseExample(QStringLiteral("Rzut do siebie (powrót po pół obrotu)"));
    const CatchGame& game = form->Model()->Game();
    ASSERT_EQ(game.Target().place, Place::Start);
    ASSERT_TRUE(game.Outcome() && game.Outcome()->hit);
    form->Model()->SetKeeping(true);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Ticks(*form, 80);
    EXPECT_EQ(Band(*form->PlotChart1)->text(), QStringLiteral("Próba 1: Trafienie! t = 7,9 s"));

    // Thrown harder: a second attempt, the first kept in grey.
    form->NumEdit3->SetText(QStringLiteral("-2.00"));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(game.Attempt(), 2);
    ASSERT_EQ(form->Model()->Kept().Runs().size(), 1u);
    ASSERT_EQ(form->PlotChart1->Legend().size(), 1u);
    EXPECT_EQ(form->PlotChart1->Legend()[0].color, RunView::KeptGreys[0]);
    // Cleared again before it was thrown: still the second.
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(game.Attempt(), 2);
    Ticks(*form, 600);
    EXPECT_TRUE(Band(*form->PlotChart1)->text().startsWith(QStringLiteral("Próba 2: Chybienie")));
}

// Thrown away from the catcher, the closest approach is the start itself:
// after a reset the band tells the new attempt's throw at once.
TEST_F(CatchGameTest, AResetTellsTheNewThrowAtOnce) {
    form->CheckBox1->click();
    form->Model()->SetTarget({Place::Opposite, {}, 0.5});
    EXPECT_EQ(Band(*form->PlotChart1)->text(),
              QStringLiteral("Próba 1: Chybienie o 10,0 m (najbliżej w chwili t = 0,0 s)"));
    Ticks(*form, 10);
    form->NumEdit1->SetText(QStringLiteral("4.00"));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(Band(*form->PlotChart1)->text(),
              QStringLiteral("Próba 2: Chybienie o 8,0 m (najbliżej w chwili t = 0,0 s)"));
    EXPECT_TRUE(form->PlotChart1->accessibleDescription().contains(QStringLiteral("próba 2.")))
        << form->PlotChart1->accessibleDescription().toStdString();
}

// "Wskaż na wykresie…": the next left click puts the catcher under the
// pointer, in O'x'y' at the instant shown; later clicks pick nothing.
TEST_F(CatchGameTest, APickedTargetStandsWhereTheClickWas) {
    form->CheckBox1->click();
    Ticks(*form, 20);
    TargetEntries& entries = *form->ChartEntries()->Target();
    TPlotChart& chart = *form->PlotChart1;
    const QPoint at = chart.PlottingArea().center() + QPoint(40, -30);
    const QPoint margin = chart.PlottingArea().topLeft() - QPoint(5, 5);
    // The pointer tells a pick waiting apart from the plotting area's cross,
    // over the margins too.
    const auto shapeAt = [&](QPoint place) {
        QTest::mouseMove(&chart, place);
        return chart.cursor().shape();
    };
    EXPECT_EQ(shapeAt(at), Qt::CrossCursor);
    ASSERT_TRUE(ChooseTarget(chart, entries, Place::Picked));
    ASSERT_TRUE(form->Model()->Picking());
    EXPECT_EQ(shapeAt(margin), Qt::PointingHandCursor);
    EXPECT_EQ(shapeAt(at), Qt::PointingHandCursor);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, at);
    const CatchGame& game = form->Model()->Game();
    ASSERT_EQ(game.Target().place, Place::Picked);
    EXPECT_FALSE(form->Model()->Picking());
    EXPECT_NE(chart.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(shapeAt(at + QPoint(1, 1)), Qt::CrossCursor);
    EXPECT_EQ(shapeAt(margin), Qt::ArrowCursor);
    // Seen from Oxy now, the catcher is where the click was.
    const QPointF data = *form->PlotChart1->DataAt(at);
    const Vector2 seen =
        CatchTarget::SeenFrom(game.Catcher(), Observer::Inertial, 0.4, form->Model()->State().time);
    EXPECT_NEAR(seen.x, data.x(), 1e-9);
    EXPECT_NEAR(seen.y, data.y(), 1e-9);
    ExpectRing(*form->PlotChart1, Observer::Inertial, form->Model()->State().time);
    EXPECT_EQ(entries.Places()->Checked().toInt(), static_cast<int>(Place::Picked));
    QTest::mouseClick(form->PlotChart1, Qt::LeftButton, {}, at + QPoint(50, 50));
    EXPECT_NEAR(
        game.Catcher().x,
        CatchTarget::OnDiscUnder(seen, Observer::Inertial, 0.4, form->Model()->State().time).x,
        1e-9);

    // The radius, from the show window's menu, in both windows.
    ShowWindow* show = form->OpenShowWindow();
    QApplication::processEvents();
    TPlotChart& right = *show->Chart(Observer::Rotating);
    auto* showEntries = right.ContextMenu()->findChild<TargetEntries*>();
    ASSERT_NE(showEntries, nullptr);
    QMenu* radii = showEntries->Radii()->Menu();
    QMenu* menu = OpenChartMenu(right);
    ASSERT_TRUE(OpenSubmenu(right, *showEntries->Menu()));
    QTest::mouseClick(showEntries->Menu(), Qt::LeftButton, {},
                      showEntries->Menu()->actionGeometry(radii->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return radii->isVisible(); }, 2000));
    QTest::mouseClick(radii, Qt::LeftButton, {},
                      radii->actionGeometry(radii->actions()[2]).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(game.Target().radius, 1.0);
    EXPECT_EQ(entries.Radii()->Checked().toDouble(), 1.0);
}

// No target, as designed: choosing one and then "Brak" leaves the picture
// a twin without a game has, pixel for pixel.
TEST_F(CatchGameTest, BrakLeavesTheDesignedPicture) {
    form->CheckBox1->click();
    TargetEntries& entries = *form->ChartEntries()->Target();
    ASSERT_TRUE(ChooseTarget(*form->PlotChart1, entries, Place::Opposite));
    Ticks(*form, 30);
    ASSERT_TRUE(ChooseTarget(*form->PlotChart1, entries, Place::None));
    auto twin = std::make_unique<TForm1>(application);
    twin->show();
    twin->CheckBox1->click();
    Ticks(*twin, 30);
    EXPECT_SAME_PICTURE(form->PlotChart1->Picture(), twin->PlotChart1->Picture());
    EXPECT_EQ(form->PlotChart1->accessibleDescription(), twin->PlotChart1->accessibleDescription());
}

TEST_F(CatchGameTest, ASetUpCarriesItsTargetAndABadOneChangesNothing) {
    form->Model()->SetTarget({Place::Picked, {-2.5, 1.25}, 0.25});
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->CopySetupEntry()));
    const QString line = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(line.endsWith(QStringLiteral("; cel=-2.5 1.25; promień=0.25")))
        << line.toStdString();
    form->Model()->SetTarget({Place::Start, {}, 1});
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->PasteSetupEntry()));
    EXPECT_EQ(form->Model()->Game().Target(), (CatchTarget{Place::Picked, {-2.5, 1.25}, 0.25}));

    const CatchTarget before = form->Model()->Game().Target();
    const QImage picture = form->PlotChart1->Picture();
    for (const QString& bad : {QStringLiteral("Vx=1; cel=środek"), QStringLiteral("promień=0,3")}) {
        QGuiApplication::clipboard()->setText(bad);
        ErrorBoxWatcher watcher;
        ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->PasteSetupEntry()));
        ASSERT_EQ(watcher.Boxes().size(), 1u);
        EXPECT_TRUE(watcher.Boxes().front().text.startsWith(QStringLiteral("Nie można odczytać")));
        EXPECT_EQ(form->Model()->Game().Target(), before);
        EXPECT_EQ(form->Model()->State().motion.vx, 0.0);
        EXPECT_EQ(form->PlotChart1->Picture(), picture);
    }
}

} // namespace
