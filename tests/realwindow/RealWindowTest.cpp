#include "PictureCheck.h"
#include "XServer.h"
#include "XSession.h"

#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr QRgb Black = 0xFF000000u;

// Debian's Openbox on the test's X server, started before the program as a
// classroom desktop starts its window manager; returned once it manages the
// screen.
std::unique_ptr<ChildProcess> StartWindowManager() {
    auto manager =
        std::make_unique<ChildProcess>(VANTELO_OPENBOX, std::vector<std::string>{"--sm-disable"});
    XSession probe;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (probe.Connected() && !probe.WindowManagerRunning() &&
           std::chrono::steady_clock::now() < end)
        Pause(50ms);
    return manager;
}

enum class Desktop { Bare, Managed };

class RealWindow : public ::testing::Test {
protected:
    RealWindow() = default;
    RealWindow(int screenWidth, int screenHeight, Desktop desktop = Desktop::Bare)
        : server(screenWidth, screenHeight),
          manager(desktop == Desktop::Managed ? StartWindowManager() : nullptr) {}

    void SetUp() override {
        ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
        ASSERT_TRUE(x.Connected()) << "no X display";
        window = x.FindWindow("Vantelo", 10s);
        ASSERT_NE(window, 0u) << "no window titled Vantelo";
        Pause(300ms); // let the first picture reach the screen
    }

    void TearDown() override {
        if (window != 0)
            x.Close(window);
        EXPECT_EQ(program.Wait(10s), 0) << "the program did not end cleanly";
    }

    XServer server;                        // first: the program and the session connect to it
    std::unique_ptr<ChildProcess> manager; // the window manager, on a managed desktop
    ChildProcess program{VANTELO_EXECUTABLE};
    XSession x;
    Window window = 0;
};

TEST_F(RealWindow, OpensAtItsDesignedSizeWithThePlottingArea) {
    EXPECT_EQ(x.ClientSize(window), QSize(775, 513));
    const QImage shot = x.Grab(window);
    ASSERT_FALSE(shot.isNull());
    for (int y = 72; y <= 482; y += 41) {
        EXPECT_EQ(shot.pixel(35, y), Black) << y;
        EXPECT_EQ(shot.pixel(445, y), Black) << y;
    }
    for (int x = 35; x <= 445; x += 41) {
        EXPECT_EQ(shot.pixel(x, 72), Black) << x;
        EXPECT_EQ(shot.pixel(x, 482), Black) << x;
    }
    EXPECT_NE(shot.pixel(100, 100), Black);
}

// Where the controls are, in the window's client area.
constexpr QPoint StartButton(33, 18);
constexpr QPoint ClearButton(97, 18);
constexpr QPoint MovingPointBox(659, 224);
constexpr QPoint XoField(700, 128 + 120 + 24 + 10);    // NumEdit1 in GroupBox1 in Panel1
constexpr QPoint OmegaFromVy(741, 128 + 232 + 96 + 5); // SpeedButton2 in GroupBox2

// The chart's part of a window picture.
QImage ChartRegion(const QImage& shot) {
    return shot.copy(0, 40, 460, 473);
}

TEST_F(RealWindow, StartMovesStopHoldsAndClearRestores) {
    const QImage rest = ChartRegion(x.Grab(window));
    x.Click(window, 33, 18); // Start
    Pause(800ms);
    const QImage moving = ChartRegion(x.Grab(window));
    EXPECT_FALSE(moving == rest) << "the frame turns while running";

    x.Click(window, 33, 18); // Stop
    Pause(300ms);
    const QImage stopped = ChartRegion(x.Grab(window));
    Pause(400ms);
    EXPECT_SAME_PICTURE(ChartRegion(x.Grab(window)), stopped) << "nothing moves once stopped";

    x.Click(window, 97, 18); // Wyczyść
    Pause(300ms);
    EXPECT_SAME_PICTURE(ChartRegion(x.Grab(window)), rest)
        << "clearing brings back the picture at rest";
}

constexpr QRgb Red = 0xFFFF0000u;

// The centre of the filled red disc in a chart picture: the mean of the
// pixels whose 3 x 3 neighbourhood is all pure red. Lines, trace dots and
// text never fill such a block.
std::optional<QPointF> FindDisc(const QImage& chart) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 1; y + 1 < chart.height(); ++y)
        for (int x = 1; x + 1 < chart.width(); ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx)
                    all = chart.pixel(x + dx, y + dy) == Red;
            if (all) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    if (n == 0)
        return std::nullopt;
    return QPointF(sx / n, sy / n);
}

bool RedNear(const QImage& chart, QPointF p, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = (p + QPointF(dx, dy)).toPoint();
            if (chart.rect().contains(q) && chart.pixel(q) == Red)
                return true;
        }
    return false;
}

// Where the start values put the moving point at time t, in the observer's
// coordinates: (5, 2t) in Oxy, and that turned by -0.4 t in O'x'y'.
QPointF Physics(double t, bool rotating) {
    const double a = rotating ? -0.4 * t : 0.0;
    return {std::cos(a) * 5 - std::sin(a) * 2 * t, std::sin(a) * 5 + std::cos(a) * 2 * t};
}

TEST_F(RealWindow, MovingPointRunsWhereThePhysicsPutsItInBothObservers) {
    struct View {
        bool rotating;
        std::chrono::milliseconds run;
        double loY; // the y range is loY .. loY + 10
    };
    for (const View view : {View{false, 1500ms, 0.0}, View{true, 3000ms, -10.0}}) {
        if (view.rotating)
            x.Click(window, 660, 98); // "w układzie O'x'y'"
        else
            x.Click(window, 659, 224); // "ruchomy punkt"
        Pause(200ms);
        x.Click(window, 33, 18); // Start
        Pause(view.run);
        x.Click(window, 33, 18); // Stop
        Pause(300ms);
        const QImage chart = ChartRegion(x.Grab(window));
        const auto disc = FindDisc(chart);
        ASSERT_TRUE(disc.has_value()) << "no red disc, rotating " << view.rotating;
        const double dataX = (disc->x() - 35) / 41.0;
        const double dataY = view.loY + (442 - disc->y()) / 41.0;
        // The time the run reached, from the distance to the origin: |r|^2 = 25 + 4 t^2.
        const double t = std::sqrt(std::max(0.0, dataX * dataX + dataY * dataY - 25)) / 2;
        EXPECT_GT(t, 0.5) << "the point moved";
        // Ticks never come faster than every 100 ms, so the simulated time
        // cannot run ahead of the wall clock: a step of more than 0.1 s
        // would, and would still keep the point on its path.
        EXPECT_LE(t, std::chrono::duration<double>(view.run).count() + 0.3);
        const QPointF expected = Physics(t, view.rotating);
        EXPECT_NEAR(dataX, expected.x(), 1.5 / 41) << "rotating " << view.rotating;
        EXPECT_NEAR(dataY, expected.y(), 1.5 / 41) << "rotating " << view.rotating;
        // The dotted trace runs behind it along the same path.
        int traced = 0;
        int samples = 0;
        for (double s = 0.1; s < t - 0.15; s += 0.05) {
            const QPointF p = Physics(s, view.rotating);
            const QPointF pixel(35 + p.x() * 41, 442 - (p.y() - view.loY) * 41);
            if (pixel.y() < 35 || pixel.y() > 439)
                continue; // under the border, which is drawn over the trace
            traced += RedNear(chart, pixel, 2);
            ++samples;
        }
        EXPECT_GT(samples, 10);
        EXPECT_GE(traced, samples - 1) << "rotating " << view.rotating;
        x.Click(window, 97, 18); // Wyczyść
        Pause(200ms);
    }
}

TEST_F(RealWindow, SurvivesWindowFaultsWhileRunning) {
    x.Click(window, MovingPointBox.x(), MovingPointBox.y());
    x.Click(window, StartButton.x(), StartButton.y());
    Pause(300ms);
    x.Resize(window, 1, 1);
    Pause(300ms);
    x.Resize(window, 4000, 3000);
    Pause(300ms);
    x.Iconify(window);
    Pause(200ms);
    x.Unmap(window);
    Pause(300ms);
    x.Map(window);
    x.ExposeBurst(window, 500);
    x.Resize(window, 775, 513);
    Pause(300ms);
    ASSERT_TRUE(program.Running());
    ASSERT_EQ(x.ClientSize(window), QSize(775, 513));
    // Still running where it was: the point keeps climbing its line in Oxy.
    const auto first = FindDisc(ChartRegion(x.Grab(window)));
    Pause(500ms);
    const auto later = FindDisc(ChartRegion(x.Grab(window)));
    ASSERT_TRUE(first && later);
    EXPECT_NEAR(first->x(), 240, 1.0);
    EXPECT_LT(later->y(), first->y() - 10) << "the motion goes on";
    EXPECT_LT(first->y(), 442 - 41 * 2 * 1.2)
        << "it did not start again: more than 1.2 s of motion";
}

TEST_F(RealWindow, ClosingWhileAnErrorBoxIsOpenEndsTheProgram) {
    x.Click(window, MovingPointBox.x(), MovingPointBox.y());
    x.Click(window, XoField.x(), XoField.y());
    x.Key(0xFF50); // Home
    x.Key(0xFFFF); // Delete: "5.00" becomes "0.00"
    x.Click(window, StartButton.x(), StartButton.y());
    x.Click(window, OmegaFromVy.x(), OmegaFromVy.y());
    Pause(500ms);
    EXPECT_EQ(x.CountWindows("Vantelo"), 2) << "the main window and the error box";
    EXPECT_TRUE(program.Running());
    // TearDown closes the main window and expects a clean exit.
}

// X keysyms of the keys used below.
constexpr unsigned long KeyF5 = 0xFFC2;
constexpr unsigned long KeyF6 = 0xFFC3;
constexpr unsigned long KeyDown = 0xFF54;
constexpr unsigned long KeyReturn = 0xFF0D;
constexpr unsigned long KeyMenu = 0xFF67;

// The keyboard runs the scene, the chart's menu copies what the chart then
// shows, and a program pasting from the clipboard gets exactly those pixels.
TEST_F(RealWindow, KeysRunTheSceneAndTheMenusCopyTheChartToTheClipboard) {
    x.Click(window, MovingPointBox.x(), MovingPointBox.y());
    Pause(200ms);
    const QImage rest = ChartRegion(x.Grab(window));
    x.Key(KeyF5);
    Pause(800ms);
    EXPECT_FALSE(ChartRegion(x.Grab(window)) == rest) << "F5 started the run";
    x.Key(KeyF5);
    Pause(300ms);
    const QImage stopped = ChartRegion(x.Grab(window));

    // In the chart's left margin, off the plotting area, so that no readout
    // lies over the picture.
    x.RightClick(window, 10, 60);
    Pause(300ms);
    x.Key(KeyDown); // the first entry, "Kopiuj wykres"
    x.Key(KeyReturn);
    Pause(300ms);
    const QByteArray png = x.Selection("CLIPBOARD", "image/png", 5s);
    ASSERT_FALSE(png.isEmpty()) << "nothing on the clipboard";
    const QImage copied = QImage::fromData(png, "PNG");
    ASSERT_EQ(copied.size(), QSize(460, 474));
    const QImage shown = ChartRegion(x.Grab(window));
    EXPECT_SAME_PICTURE(shown, stopped) << "the menu is gone and the picture as it was";
    EXPECT_SAME_PICTURE(copied.copy(0, 0, 460, 473), shown);

    x.Key(KeyF6);
    Pause(300ms);
    EXPECT_SAME_PICTURE(ChartRegion(x.Grab(window)), rest) << "F6 cleared the scene";

    // The same menu from the keyboard: the focus is on the observer's buttons.
    x.Key(KeyMenu);
    Pause(300ms);
    x.Key(KeyDown);
    x.Key(KeyReturn);
    Pause(300ms);
    const QImage keyed = QImage::fromData(x.Selection("CLIPBOARD", "image/png", 5s), "PNG");
    ASSERT_EQ(keyed.size(), QSize(460, 474)) << "the Menu key opened the chart's menu";
    EXPECT_SAME_PICTURE(keyed.copy(0, 0, 460, 473), rest);
}

constexpr unsigned long KeyF11 = 0xFFC8;
constexpr unsigned long KeyEscape = 0xFF1B;
constexpr unsigned long KeyUp = 0xFF52;

// Asks `done` every 100 ms until it holds or the time is up; whether it held.
template <typename Done> bool PollUntil(Done done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        Pause(100ms);
    }
    return true;
}

// A window's picture once it has stopped changing: two grabs in a row alike.
QImage Settled(XSession& x, Window window) {
    QImage last = x.Grab(window);
    for (int tries = 0; tries < 20; ++tries) {
        Pause(300ms);
        QImage now = x.Grab(window);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// The filled disc as a chart paints it, seven cells across; an enlarged
// chart paints each cell as a square of its zoom's pixels.
constexpr std::array<std::string_view, 7> DiscCells{
    "..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###..",
};

// The centre of the places where the whole disc, cells `cell` pixels square,
// lies in pure red; none when it lies nowhere, as under the border. Lines,
// trace dots and the open circle never hold the shape, and the trace running
// into the disc does not move its centre, as it would the centre of all red.
std::optional<QPointF> FindDiscShape(const QImage& chart, int cell) {
    const int across = 7 * cell;
    const auto fits = [&](int left, int top) {
        for (int y = 0; y < across; ++y)
            for (int x = 0; x < across; ++x)
                if (DiscCells[y / cell][x / cell] == '#' && chart.pixel(left + x, top + y) != Red)
                    return false;
        return true;
    };
    double sx = 0, sy = 0;
    int n = 0;
    for (int top = 0; top + across <= chart.height(); ++top)
        for (int left = 0; left + across <= chart.width(); ++left)
            if (chart.pixel(left + across / 2, top + across / 2) == Red && fits(left, top)) {
                sx += left;
                sy += top;
                ++n;
            }
    if (n == 0)
        return std::nullopt;
    const double half = (across - 1) / 2.0;
    return QPointF(sx / n + half, sy / n + half);
}

// A projector's screen.
constexpr QSize FullHd(1920, 1080);

// The show window full screen on it, worked out from its layout rules: a box
// of 960 x 540 layout pixels at the zoom that fits, min(1920 / 960,
// 1080 / 540) = 2, with the box filling the screen. Each 460 x 474 chart lies
// under a title band of 30 and 10 in from the box's side, the right one 20
// past the left one; every layout length is doubled.
constexpr int ShowZoom = 2;
constexpr QRect LeftShowChart(10 * ShowZoom, 30 * ShowZoom, 460 * ShowZoom, 474 * ShowZoom);
constexpr QRect RightShowChart((10 + 460 + 20) * ShowZoom, 30 * ShowZoom, 460 * ShowZoom,
                               474 * ShowZoom);

// The plotting area of such a chart in its own pixels: the rims (35 left, 15
// right, 32 above and below) grow with the zoom, and the range ends lie on the
// border lines. The x range is 0 .. 10 for either observer.
struct ZoomedArea {
    int left = 35 * ShowZoom;
    int right = 460 * ShowZoom - 15 * ShowZoom;
    int top = 32 * ShowZoom;
    int bottom = 474 * ShowZoom - 32 * ShowZoom;
    double loY; // the y range is loY .. loY + 10

    // A zoomed chart paints at the zoom's scale: a point falls on the nearest
    // pixel of the enlarged area (an exact half to the even one) and the
    // disc's cells are ShowZoom pixels square, so its centre lies half a
    // pixel right of and below that pixel.
    QPointF Disc(QPointF value) const {
        const double column = std::nearbyint(left + value.x() * (right - left) / 10.0);
        const double row = std::nearbyint(bottom - (value.y() - loY) * (bottom - top) / 10.0);
        const double half = (ShowZoom - 1) / 2.0;
        return {column + half, row + half};
    }
    double YAt(double discRow) const {
        const double half = (ShowZoom - 1) / 2.0;
        return loY + (bottom - (discRow - half)) * 10.0 / (bottom - top);
    }
};

// Oxy's chart sees the first quadrant, O'x'y''s the fourth.
constexpr double InertialLoY = 0.0;
constexpr double RotatingLoY = -10.0;

class ShowWindowOnProjector : public RealWindow {
protected:
    ShowWindowOnProjector() : RealWindow(FullHd.width(), FullHd.height()) {}
};

// Opened from the main window, the show window covers the projector's whole
// screen with no window manager to enlarge it, and its two charts show the
// moving point of the same instant each where its observer sees it: at
// r0 + v t in Oxy and at that point turned by -omega t in O'x'y'.
TEST_F(ShowWindowOnProjector, FillsTheScreenAndBothChartsShowOneInstant) {
    ASSERT_EQ(x.ClientSize(x.Root()), FullHd);
    x.Click(window, MovingPointBox.x(), MovingPointBox.y());
    Pause(200ms);
    struct Opening {
        const char* how;
        void (*open)(XSession&, Window);
    };
    const Opening openings[] = {
        {"F11", [](XSession& session, Window) { session.Key(KeyF11); }},
        {"the chart's menu",
         [](XSession& session, Window main) {
             session.RightClick(main, 10, 60); // in the chart's margin
             Pause(300ms);
             // From the top round to the last entry, the graphs over time,
             // and up to the one before it, the show window.
             session.Key(KeyUp);
             session.Key(KeyUp);
             session.Key(KeyReturn);
         }},
    };
    const ZoomedArea inertial{.loY = InertialLoY};
    const ZoomedArea rotating{.loY = RotatingLoY};
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.how);
        opening.open(x, window);
        const Window show = x.FindWindow("Vantelo: pokaz", 10s);
        ASSERT_NE(show, 0u) << "no show window";
        ASSERT_TRUE(PollUntil([&] { return x.ClientSize(show) == FullHd; }, 10s))
            << x.ClientSize(show).width() << " x " << x.ClientSize(show).height();
        EXPECT_EQ(x.ScreenPosition(show), QPoint(0, 0));

        // Run from the show window, as a presenter does, until the
        // point is well inside both charts (t of 2.5 s and more).
        x.Click(show, 4, 4); // the box's empty corner: takes the keys
        x.Key(KeyF5);
        double reached = 0;
        const bool ran = PollUntil(
            [&] {
                const auto disc = FindDiscShape(x.Grab(show).copy(LeftShowChart), ShowZoom);
                reached = disc ? inertial.YAt(disc->y()) / 2 : 0; // y = Vy t with Vy = 2
                return reached >= 2.5;
            },
            30s);
        x.Key(KeyF5);
        ASSERT_TRUE(ran) << "the run reached only t = " << reached;
        const QImage shot = Settled(x, show);
        EXPECT_SAME_PICTURE(x.Grab(x.Root()), shot)
            << "the screen shows the show window and nothing else";

        const auto left = FindDiscShape(shot.copy(LeftShowChart), ShowZoom);
        const auto right = FindDiscShape(shot.copy(RightShowChart), ShowZoom);
        ASSERT_TRUE(left && right) << "a disc in each chart";
        // The run stopped after a whole number of 0.1 s steps; the left
        // disc's height tells which, to far better than a step (16 pixels).
        const double t = std::nearbyint(inertial.YAt(left->y()) / 2 / 0.1) * 0.1;
        EXPECT_GE(t, 2.5);
        EXPECT_LE(t, 4.5) << "the point stays inside both charts";
        const QPointF leftExpected = inertial.Disc(Physics(t, false));
        const QPointF rightExpected = rotating.Disc(Physics(t, true));
        EXPECT_NEAR(left->x(), leftExpected.x(), 0.5) << "t = " << t;
        EXPECT_NEAR(left->y(), leftExpected.y(), 0.5) << "t = " << t;
        EXPECT_NEAR(right->x(), rightExpected.x(), 0.5) << "t = " << t;
        EXPECT_NEAR(right->y(), rightExpected.y(), 0.5) << "t = " << t;

        // Esc leaves full screen for the box's size, a second one closes.
        x.Key(KeyEscape);
        EXPECT_TRUE(PollUntil([&] { return x.ClientSize(show) == QSize(960, 540); }, 10s))
            << x.ClientSize(show).width() << " x " << x.ClientSize(show).height();
        x.Key(KeyEscape);
        EXPECT_TRUE(PollUntil([&] { return x.CountWindows("Vantelo: pokaz") == 0; }, 10s));
        x.Click(window, ClearButton.x(), ClearButton.y());
        Pause(200ms);
    }
}

// The same projector on a classroom desktop, whose window manager decides
// where windows go and how they fill a screen.
class ShowWindowUnderWindowManager : public RealWindow {
protected:
    ShowWindowUnderWindowManager()
        : RealWindow(FullHd.width(), FullHd.height(), Desktop::Managed) {}
};

// F11 fills the screen in a state the manager knows of, whether the window
// opens with it or is framed; Esc gives back a framed window of the box's
// size centred on the screen, its title bar in view, and only a second Esc
// closes it: the main window stays.
TEST_F(ShowWindowUnderWindowManager, F11IsAFullScreenTheManagerKnowsAndEscFramesItBeforeClosing) {
    ASSERT_TRUE(x.WindowManagerRunning()) << "Openbox did not start";
    ASSERT_EQ(x.ClientSize(x.Root()), FullHd);
    x.Click(window, 10, 60); // the chart's margin: the main window takes the keys
    Pause(200ms);
    x.Key(KeyF11);
    const Window show = x.FindWindow("Vantelo: pokaz", 10s);
    ASSERT_NE(show, 0u) << "no show window";
    const QSize box(960, 540);
    const QPoint middle(FullHd.width() / 2, FullHd.height() / 2);
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "F11 in the framed window" : "opened by F11");
        EXPECT_TRUE(PollUntil(
            [&] {
                return x.HasWindowState(show, "_NET_WM_STATE_FULLSCREEN") &&
                       x.ClientSize(show) == FullHd && x.ScreenPosition(show) == QPoint(0, 0);
            },
            10s))
            << x.ClientSize(show).width() << " x " << x.ClientSize(show).height();
        EXPECT_SAME_PICTURE(x.Grab(x.Root()), Settled(x, show))
            << "the screen shows the show window and nothing else";

        x.Key(KeyEscape);
        EXPECT_TRUE(PollUntil(
            [&] {
                const QRect frame = x.FrameRect(show);
                return !x.HasWindowState(show, "_NET_WM_STATE_FULLSCREEN") &&
                       x.ClientSize(show) == box && frame.top() >= 0 &&
                       frame.top() < x.ScreenPosition(show).y() &&
                       (frame.center() - middle).manhattanLength() <= 2;
            },
            10s))
            << x.ClientSize(show).width() << " x " << x.ClientSize(show).height() << " at "
            << x.ScreenPosition(show).x() << ", " << x.ScreenPosition(show).y();
        EXPECT_EQ(x.CountWindows("Vantelo: pokaz"), 1) << "Esc left full screen, not the window";
        if (!reopened)
            x.Key(KeyF11);
    }
    x.Key(KeyEscape);
    EXPECT_TRUE(PollUntil([&] { return x.CountWindows("Vantelo: pokaz") == 0; }, 10s));
    EXPECT_EQ(x.CountWindows("Vantelo"), 1) << "the main window stays";
}

// A netbook's screen, 1024 x 576: framed, the show window and the graphs
// keep their title bars and their frames on it, to be dragged and closed.
class WindowsOnANetbook : public RealWindow {
protected:
    WindowsOnANetbook() : RealWindow(1024, 576, Desktop::Managed) {}
};

TEST_F(WindowsOnANetbook, FramedTheyStayWholeOnTheScreen) {
    ASSERT_TRUE(x.WindowManagerRunning()) << "Openbox did not start";
    const QRect screen(QPoint(0, 0), x.ClientSize(x.Root()));
    ASSERT_EQ(screen.size(), QSize(1024, 576));
    x.Click(window, 10, 60); // the chart's margin: the main window takes the keys
    Pause(200ms);
    constexpr unsigned long KeyF9 = 0xFFC6;
    x.Key(KeyF9);
    const Window graphs = x.FindWindow("Vantelo: wykresy w czasie", 10s);
    ASSERT_NE(graphs, 0u) << "no graphs window";
    EXPECT_TRUE(PollUntil([&] { return screen.contains(x.FrameRect(graphs)); }, 10s))
        << "graphs framed at " << x.FrameRect(graphs).y() << " to " << x.FrameRect(graphs).bottom();
    x.Click(window, 10, 60);
    Pause(200ms);
    x.Key(KeyF11);
    const Window show = x.FindWindow("Vantelo: pokaz", 10s);
    ASSERT_NE(show, 0u) << "no show window";
    ASSERT_TRUE(PollUntil([&] { return x.HasWindowState(show, "_NET_WM_STATE_FULLSCREEN"); }, 10s));
    x.Key(KeyEscape);
    EXPECT_TRUE(PollUntil(
        [&] {
            return !x.HasWindowState(show, "_NET_WM_STATE_FULLSCREEN") &&
                   x.FrameRect(show).top() < x.ScreenPosition(show).y() &&
                   screen.contains(x.FrameRect(show));
        },
        10s))
        << "show window framed at " << x.FrameRect(show).y() << " to "
        << x.FrameRect(show).bottom();
}

// Minimised, the graphs and the show window come back with the key that
// opened them: a classroom desktop may have no task bar to find them on.
TEST_F(ShowWindowUnderWindowManager, AMinimisedWindowComesBackWithTheKeyThatOpenedIt) {
    ASSERT_TRUE(x.WindowManagerRunning()) << "Openbox did not start";
    constexpr unsigned long KeyF9 = 0xFFC6;
    for (const auto& [key, title] :
         {std::pair{KeyF9, "Vantelo: wykresy w czasie"}, std::pair{KeyF11, "Vantelo: pokaz"}}) {
        SCOPED_TRACE(title);
        x.Click(window, 10, 60); // the chart's margin: the main window takes the keys
        Pause(200ms);
        x.Key(key);
        const Window opened = x.FindWindow(title, 10s);
        ASSERT_NE(opened, 0u);
        Pause(300ms);
        x.Iconify(opened);
        ASSERT_TRUE(PollUntil([&] { return x.CountWindows(title) == 0; }, 10s)) << "not minimised";
        x.Click(window, 10, 60);
        Pause(200ms);
        x.Key(key);
        EXPECT_TRUE(PollUntil(
            [&] {
                return x.CountWindows(title) == 1 &&
                       !x.HasWindowState(opened, "_NET_WM_STATE_HIDDEN");
            },
            10s))
            << "still minimised";
        if (key == KeyF11) {
            EXPECT_TRUE(PollUntil(
                [&] {
                    return x.HasWindowState(opened, "_NET_WM_STATE_FULLSCREEN") &&
                           x.ClientSize(opened) == FullHd;
                },
                10s))
                << "back full screen";
            EXPECT_SAME_PICTURE(x.Grab(x.Root()), Settled(x, opened))
                << "the screen shows the show window and nothing else";
        } else {
            x.Close(opened);
            ASSERT_TRUE(PollUntil([&] { return x.CountWindows(title) == 0; }, 10s));
        }
    }
}

} // namespace
