/*
 * Pins down the form as it stands after startup: its values, scene items, painted chart, control
 * places and captions, and then how the fields, the Tab key and resizing behave. Several tests
 * walk a table of expected rows against the live widgets, with the row's index or the widget's
 * class in the failure message. The chart is checked twice, first as a list of items and then as
 * pixels, so a wrong item can be told from wrong painting. Each test gets a form of its own from
 * the fixture, so changes made in one do not reach the next.
 */
#include "ChartFixture.h"
#include "FormFixture.h"
#include "Scene.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Opaque black: the top byte of a QRgb is the alpha.
constexpr QRgb Black = 0xFF000000u;

TEST_F(FormTest, StartsStoppedWithTheDesignValues) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vantelo"));
    EXPECT_EQ(form->size(), QSize(775, 513));
    EXPECT_FALSE(form->windowIcon().pixmap(32, 32).isNull()) << "the launcher's icon";

    // The three arrays run in parallel, in the order Xo, Yo, Vx, Vy, ω, the same as the snapshot
    // checks below.
    const TNumEdit* fields[] = {form->NumEdit1, form->NumEdit2, form->NumEdit3, form->NumEdit4,
                                form->NumEdit5};
    const char* texts[] = {"5.00", "0.00", "0.00", "2.00", "0.400"};
    const double values[] = {5, 0, 0, 2, 0.4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fields[i]->text(), QString::fromLatin1(texts[i])) << i;
        EXPECT_DOUBLE_EQ(fields[i]->NumericValue(), values[i]) << i;
    }
    // Nothing has been clicked yet, so the run must already hold the fields' values by itself,
    // without a reset from the user.
    const auto state = form->Snapshot();
    EXPECT_EQ(state.motion.x0, 5.0);
    EXPECT_EQ(state.motion.y0, 0.0);
    EXPECT_EQ(state.motion.vx, 0.0);
    EXPECT_EQ(state.motion.vy, 2.0);
    EXPECT_EQ(state.motion.omega, 0.4);
    EXPECT_EQ(state.time, 0.0);

    // A child of a window that is not shown also reports itself invisible. The two check boxes
    // found visible below show that the groups are hidden for their own sake.
    EXPECT_FALSE(form->GroupBox1->isVisible());
    EXPECT_FALSE(form->GroupBox2->isVisible());
    EXPECT_TRUE(form->CheckBox1->isVisible());
    EXPECT_TRUE(form->CheckBox2->isVisible());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 100);
    EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Start"));
    EXPECT_FALSE(form->SpeedButton3->Down());
    EXPECT_FALSE(form->SpeedButton4->Down());
}

TEST_F(FormTest, BuildsTheSevenSceneItems) {
    const TPlotChart& chart = *form->PlotChart1;
    ASSERT_EQ(chart.ItemCount(), 7u);
    // One row serves three kinds of item. Columns that do not apply to a kind hold zeros or an
    // empty text and are not compared: end points count only for lines, the code only for marks,
    // the text only for texts.
    struct Expected {
        std::uint8_t kind;
        double x1, y1, x2, y2;
        std::uint8_t code;
        const char* text;
        TColor color;
    };
    // The rows follow the item order in the chart. The marks start at (Xo, Yo) = (5, 0), and the
    // axis lines are 20 long, twice the 10 units that the frame shows at rest.
    const Expected expected[] = {
        {ItemKind::Mark, 5, 0, 0, 0, 48, "", clRed},      // CarriedMark
        {ItemKind::Mark, 5, 0, 0, 0, 48, "", clBlack},    // InertialMark
        {ItemKind::Mark, 5, 0, 0, 0, 48, "", clRed},      // PointMark
        {ItemKind::Text, 9.7, 0.3, 0, 0, 0, "X'", clRed}, // AxisLabelX
        {ItemKind::Line, 0, 0, 20, 0, 0, "", clRed},      // AxisLineX
        {ItemKind::Text, 0.3, 9.7, 0, 0, 0, "Y'", clRed}, // AxisLabelY
        {ItemKind::Line, 0, 0, 0, 20, 0, "", clRed},      // AxisLineY
    };
    for (std::size_t i = 0; i < 7; ++i) {
        const ChartItem& item = chart.Item(i);
        const Expected& e = expected[i];
        EXPECT_EQ(item.Kind, e.kind) << i;
        EXPECT_EQ(item.X1, e.x1) << i;
        EXPECT_EQ(item.Y1, e.y1) << i;
        if (e.kind == ItemKind::Line) {
            EXPECT_EQ(item.X2, e.x2) << i;
            EXPECT_EQ(item.Y2, e.y2) << i;
        }
        if (item.Kind == ItemKind::Mark) {
            EXPECT_EQ(item.MarkCode, e.code) << i;
        }
        if (item.Kind == ItemKind::Text) {
            EXPECT_EQ(item.Text, QString::fromLatin1(e.text)) << i;
            EXPECT_EQ(item.TextSize, 8) << i;
        }
        EXPECT_EQ(item.Color, e.color) << i;
        EXPECT_EQ(item.PenStyle, psSolid) << i;
    }
    const Scene& scene = form->SceneItems();
    // Addresses are compared, not values: items 0 and 2 agree in every column above, so only
    // identity shows which item the scene refers to.
    EXPECT_EQ(&*scene.CarriedMark, &chart.Item(0));
    EXPECT_EQ(&*scene.AxisLineY, &chart.Item(6));
}

TEST_F(FormTest, ChartAtRestShowsTheFrameAndTheRedLabels) {
    const QImage& p = form->PlotChart1->Picture();
    // The red axes lie on the black border at time 0; only the labels show red
    // (smoothed text: reddish rather than pure red at its edges).
    for (int y = 32; y <= 442; y += 10)
        EXPECT_EQ(PixelAt(p, 35, y), Black);
    for (int x = 35; x <= 445; x += 10)
        EXPECT_EQ(PixelAt(p, x, 442), Black);
    // Reddish pixels are counted over the whole picture and again near the two labels; equal
    // counts mean no red anywhere else. One unit is 41 pixels, so X' lies at 35 + 9.7 * 41 = 432.7
    // and 442 - 0.3 * 41 = 429.7, rounded to (433, 430).
    int red = 0;
    int redNearLabels = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (Reddish(PixelAt(p, x, y))) {
                ++red;
                // X' is anchored at (9.7, 0.3) = (433, 430), Y' at (0.3, 9.7) = (47, 44).
                const bool nearX = std::abs(x - 433) <= 8 && std::abs(y - 430) <= 8;
                const bool nearY = std::abs(x - 47) <= 8 && std::abs(y - 44) <= 8;
                redNearLabels += nearX || nearY;
            }
    // Without this the next check would also hold for a picture with no labels, as 0 == 0.
    EXPECT_GT(red, 10);
    EXPECT_EQ(red, redNearLabels);
    // The window shows that picture where the chart sits.
    const QImage window = form->grab().toImage();
    // The chart starts 40 rows down the window, so the picture's rows 32 and 442 are the window's
    // rows 72 and 482.
    EXPECT_EQ(PixelAt(window, 35, 72), Black);
    EXPECT_EQ(PixelAt(window, 445, 482), Black);
}

TEST_F(FormTest, ControlsSitWhereTheFormPlacesThem) {
    struct Row {
        QWidget* control;
        QWidget* parent;
        QRect rect;
        // Set where the width depends on how wide the caption comes out in the font at hand: the
        // listed width is then a minimum, while place and height stay exact.
        bool captionMayGrow;
    };
    TForm1& f = *form;
    // Each place is relative to the parent in the second column, as geometry() gives it. CheckBox2
    // at 32 in Panel1, itself at 128, is thus 160 rows down the form.
    const Row rows[] = {
        {f.SpeedButton3, &f, {8, 8, 50, 21}, false},
        {f.SpeedButton4, &f, {72, 8, 50, 21}, false},
        {f.PlotChart1, &f, {0, 40, 460, 474}, false},
        {f.RadioGroup1, &f, {644, 32, 129, 89}, false},
        {f.Panel1, &f, {644, 128, 129, 385}, false},
        {f.CheckBox1, f.Panel1, {8, 88, 97, 17}, true},
        {f.GroupBox1, f.Panel1, {4, 120, 121, 105}, false},
        {f.Label1, f.GroupBox1, {8, 27, 13, 13}, true},
        {f.Label2, f.GroupBox1, {8, 59, 13, 13}, true},
        {f.NumEdit1, f.GroupBox1, {32, 24, 50, 21}, false},
        {f.NumEdit2, f.GroupBox1, {32, 56, 50, 21}, false},
        {f.GroupBox2, f.Panel1, {4, 232, 121, 129}, false},
        {f.SpeedButton1, f.GroupBox2, {88, 56, 10, 10}, false},
        {f.SpeedButton2, f.GroupBox2, {88, 96, 10, 10}, false},
        {f.Label3, f.GroupBox2, {8, 27, 12, 13}, true},
        {f.Label4, f.GroupBox2, {8, 59, 12, 13}, true},
        {f.Label5, f.GroupBox2, {8, 96, 9, 16}, true},
        {f.NumEdit3, f.GroupBox2, {32, 24, 50, 21}, false},
        {f.NumEdit4, f.GroupBox2, {32, 56, 50, 21}, false},
        {f.NumEdit5, f.GroupBox2, {32, 96, 50, 21}, false},
        {f.CheckBox2, f.Panel1, {8, 32, 97, 17}, true},
    };
    for (const Row& row : rows) {
        const QRect actual = row.control->geometry();
        // Checked along with the geometry because the same rectangle under another parent would be
        // a different place on the screen.
        EXPECT_EQ(row.control->parentWidget(), row.parent)
            << row.control->metaObject()->className();
        EXPECT_EQ(actual.topLeft(), row.rect.topLeft()) << row.control->metaObject()->className();
        EXPECT_EQ(actual.height(), row.rect.height()) << row.control->metaObject()->className();
        if (row.captionMayGrow) {
            EXPECT_GE(actual.width(), row.rect.width());
            EXPECT_LE(actual.right(), row.parent->width()) << "a grown caption stays inside";
        } else {
            EXPECT_EQ(actual.width(), row.rect.width()) << row.control->metaObject()->className();
        }
    }
    EXPECT_EQ(f.SpeedButton4->text(), QStringLiteral("Wyczyść"));
    EXPECT_EQ(f.RadioGroup1->title(), QStringLiteral(" Obserwator "));
    EXPECT_EQ(f.RadioGroup1->Button(0)->text(), QStringLiteral("w układzie Oxy"));
    EXPECT_EQ(f.RadioGroup1->Button(1)->text(), QStringLiteral("w układzie O'x'y'"));
    EXPECT_EQ(f.CheckBox1->text(), QStringLiteral("ruchomy punkt"));
    EXPECT_EQ(f.CheckBox2->text(), QStringLiteral("(0,0) w środku"));
    EXPECT_EQ(f.GroupBox1->title(), QStringLiteral(" Punkt początkowy "));
    EXPECT_EQ(f.GroupBox2->title(), QStringLiteral(" Prędkość "));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("ω"));
    // Font sizes are set in pixels, so they can be compared exactly; ω is larger than the form's
    // 11.
    EXPECT_EQ(f.Label5->font().pixelSize(), 13);
    EXPECT_EQ(f.font().pixelSize(), 11);
}

// What the fields take: the fixed-point ones keep their decimals and refuse
// an exponent, the free one (Yo) takes exponents and either separator, and
// magnitudes beyond 1.7e308 are refused. A refused text leaves the last one.
TEST_F(FormTest, FieldsTakeWhatTheirFormatsAllow) {
    struct Case {
        TNumEdit* field;
        const char* typed;
        const char* shown; // none when refused
        double value;
    };
    TForm1& f = *form;
    // The order matters: a refused row expects the value that an earlier row left in the same
    // field. The second row keeps the 7.5 of the first, and the last keeps the -1.7e308 before it.
    const Case cases[] = {
        {f.NumEdit1, "7.5", "7.50", 7.5},
        {f.NumEdit1, "1e3", nullptr, 7.5},
        {f.NumEdit5, "0.66667", "0.666", 0.666},
        {f.NumEdit2, "1e3", "1e3", 1000},
        {f.NumEdit2, "3,5", "3,5", 3.5},
        {f.NumEdit2, "-1.7e308", "-1.7e308", -1.7e308},
        {f.NumEdit2, "1.8e308", nullptr, -1.7e308},
    };
    for (const Case& c : cases) {
        // Read before typing, since this is the text a refused entry must leave in place.
        const QString before = c.field->text();
        c.field->SetText(QString::fromLatin1(c.typed));
        const QString shown = c.shown != nullptr ? QString::fromLatin1(c.shown) : before;
        EXPECT_EQ(c.field->text(), shown) << c.typed;
        EXPECT_EQ(c.field->NumericValue(), c.value) << c.typed;
    }
}

TEST_F(FormTest, TabOrderRunsFromTheObserverDownThePanel) {
    form->CheckBox1->click(); // shows the fields
    QWidget* expected[] = {form->CheckBox1, form->NumEdit1, form->NumEdit2, form->NumEdit3,
                           form->NumEdit4,  form->NumEdit5, form->CheckBox2};
    // The focus chain is a ring through all the window's widgets, also those that Tab passes over,
    // so the walk has to skip these itself.
    QWidget* w = form->RadioGroup1->Button(0);
    w = w->nextInFocusChain();
    while (w != nullptr && w->focusPolicy() == Qt::NoFocus)
        w = w->nextInFocusChain();
    for (QWidget* next : expected) {
        // Skips what Tab cannot reach, and the second radio button, as the group counts as one
        // stop. The policy is tested by its bit because Qt::StrongFocus contains Qt::TabFocus.
        while (w != nullptr &&
               (!(w->focusPolicy() & Qt::TabFocus) || w == form->RadioGroup1->Button(1)))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, next) << next->metaObject()->className();
        w = w->nextInFocusChain();
    }
}

TEST_F(FormTest, ResizingMovesOnlyTheChartWithTheBottomEdge) {
    // Takes in nested controls as well. Their geometry is relative to the parent, so a moved panel
    // shows up in its own entry and not in those of its children.
    std::vector<std::pair<QWidget*, QRect>> before;
    for (QWidget* w : form->findChildren<QWidget*>())
        before.emplace_back(w, w->geometry());
    // Larger, smaller, then the design size again, so the last step also shows that the chart
    // comes back to where it began.
    for (QSize size : {QSize(900, 700), QSize(300, 200), QSize(775, 513)}) {
        form->resize(size);
        for (const auto& [w, rect] : before) {
            if (w == form->PlotChart1) {
                EXPECT_EQ(w->size(), QSize(460, 474));
                EXPECT_EQ(w->x(), 0);
                // The chart's last row lies one below the window's. At the design height, bottom()
                // is 40 + 474 - 1 = 513, and 513 - 513 - 1 = -1; at height 700 the same rule puts
                // the chart's top at 227.
                EXPECT_EQ(form->height() - w->geometry().bottom() - 1, -1) << size.height();
            } else {
                EXPECT_EQ(w->geometry(), rect) << w->metaObject()->className();
            }
        }
    }
    EXPECT_EQ(form->PlotChart1->y(), 40);
}

} // namespace
