/*
 * Two buttons each work out one motion parameter from two others, and these tests press them on a
 * live form and read back both the field and the run's snapshot. A result takes one path: it is
 * computed from the field texts, rounded to seven digits, cut to the receiving field's decimals,
 * and then taken by a reset that reads the fields. When the division fails or the product is too
 * large, a message box appears instead and neither the field nor the run's motion changes. Field
 * edits alone do not count as the run's values here, so the failure tests press the reset button
 * before taking their reference snapshot.
 */
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DerivedParameters : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8)); // shows the buttons
    }
    // The checks right after a call rely on the click being fully handled on return, including any
    // error box it opened.
    void Derive(TSpeedButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(DerivedParameters, StartValuesDeriveEachOther) {
    // The 7.00 must be overwritten, which shows that the 2.00 read below was written by the button
    // and was not simply left there.
    form->NumEdit4->SetText(QStringLiteral("7.00"));
    Derive(form->SpeedButton1); // Vy = 0.4 * 5
    EXPECT_EQ(form->NumEdit4->text(), QStringLiteral("2.00"));
    EXPECT_EQ(form->Snapshot().motion.vy, 2.0);
    form->NumEdit5->SetText(QStringLiteral("0.100"));
    Derive(form->SpeedButton2); // omega = 2 / 5
    EXPECT_EQ(form->NumEdit5->text(), QStringLiteral("0.400"));
    EXPECT_EQ(form->Snapshot().motion.omega, 0.4);
    EXPECT_EQ(form->Snapshot().time, 0.0);
}

// The last decimals are cut, not rounded: 2 / 3 becomes 0.6666667 and the three-decimal field
// keeps 0.666.
TEST_F(DerivedParameters, TheReceivingFieldCutsToItsOwnDecimals) {
    form->NumEdit1->SetText(QStringLiteral("3.00"));
    Derive(form->SpeedButton2); // 2 / 3
    EXPECT_EQ(form->NumEdit5->text(), QStringLiteral("0.666"));
    EXPECT_EQ(form->Snapshot().motion.omega, 0.666);
    EXPECT_EQ(form->Snapshot().motion.x0, 3.0) << "the reset read every field";

    // Cutting the quotient directly would give 0.798. Only the two roundings before the cut carry
    // it up to 0.799.
    form->NumEdit1->SetText(QStringLiteral("1.99"));
    form->NumEdit4->SetText(QStringLiteral("1.59"));
    Derive(form->SpeedButton2); // 0.798994974...: 0.7989950, then 0.79900
    EXPECT_EQ(form->NumEdit5->text(), QStringLiteral("0.799"));

    // The text keeps its minus sign after the cut, while the number still equals 0.0 because
    // negative zero compares equal to zero.
    form->NumEdit1->SetText(QStringLiteral("-0.01"));
    form->NumEdit5->SetText(QStringLiteral("0.001"));
    Derive(form->SpeedButton1); // -0.00001
    EXPECT_EQ(form->NumEdit4->text(), QStringLiteral("-0.00"));
    EXPECT_EQ(form->NumEdit4->NumericValue(), 0.0);

    // 1027.9 * 1.005 is 1033.0394999... in extended precision, which rounds to
    // 1033.039; the same product in double is 1033.0395000...09 and would
    // round up to 1033.040.
    form->NumEdit1->SetText(QStringLiteral("1027.90"));
    form->NumEdit5->SetText(QStringLiteral("1.005"));
    Derive(form->SpeedButton1);
    // The two-decimal field cuts 1033.039 to 1033.03, whereas 1033.040 would have left 1033.04, so
    // this digit reveals the precision of the product.
    EXPECT_EQ(form->NumEdit4->text(), QStringLiteral("1033.03"));

    // From ten million on the value is written out, its seven digits kept,
    // rather than as an exponent the field would cut to 1.23 or refuse.
    form->NumEdit1->SetText(QStringLiteral("12345678.00"));
    form->NumEdit5->SetText(QStringLiteral("1.000"));
    Derive(form->SpeedButton1);
    EXPECT_EQ(form->NumEdit4->text(), QStringLiteral("12345680.00"));
    EXPECT_EQ(form->Snapshot().motion.vy, 12345680.0);

    form->NumEdit1->SetText(QStringLiteral("20000000.00"));
    Derive(form->SpeedButton1);
    EXPECT_EQ(form->Snapshot().motion.vy, 2e7);
    // The other button crosses ten million too: 100000 / 0.01 = 1e7.
    form->NumEdit1->SetText(QStringLiteral("0.01"));
    form->NumEdit4->SetText(QStringLiteral("100000.00"));
    Derive(form->SpeedButton2);
    EXPECT_EQ(form->Snapshot().motion.omega, 1e7);
}

// The form's separator follows its locale, but the derived text must keep the point whatever that
// separator is.
TEST_F(DerivedParameters, ACommaLocaleStillWritesAPoint) {
    form->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(form->DecimalSeparator(), QStringLiteral(","));
    form->NumEdit4->SetText(QStringLiteral("7.00"));
    Derive(form->SpeedButton1);
    EXPECT_EQ(form->NumEdit4->text(), QStringLiteral("2.00"));
    form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(form->DecimalSeparator(), QStringLiteral("."));
}

TEST_F(DerivedParameters, DivisionByZeroShowsTheBoxAndChangesNothingWhileTheRunGoesOn) {
    struct ErrorCase {
        const char* vy;
        const char* message;
    };
    // A nonzero Vy over zero and zero over zero are different floating point errors, each with its
    // own message.
    for (const ErrorCase c : {ErrorCase{"2.00", "Floating point division by zero."},
                              ErrorCase{"0.00", "Invalid floating point operation."}}) {
        form->NumEdit4->SetText(QString::fromLatin1(c.vy));
        form->NumEdit1->SetText(QStringLiteral("5.00"));
        // The reset reads Xo = 5 and drops the previous round's trace, so each round counts ten
        // items after its three ticks.
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // running
        for (int i = 0; i < 3; ++i)
            emit form->Timer1->OnTimer(); // some trace, which a reset would drop
        // Only the field becomes zero. The run keeps x0 = 5, so a reset by the failing button
        // would show in the snapshot.
        form->NumEdit1->SetText(QStringLiteral("0.00"));
        const auto before = form->Snapshot();
        const std::size_t items = form->PlotChart1->ItemCount();
        // Created after the three hand-sent ticks, the spy leaves them out of its count.
        QSignalSpy ticks(form->Timer1, &TTimer::OnTimer);
        int ticksWhileOpen = 0;
        ErrorBoxWatcher watcher([&] {
            const int seen = static_cast<int>(ticks.count());
            // Waiting here keeps the event loop turning, so the real timer can fire while the box
            // is open.
            QTest::qWait(350);
            ticksWhileOpen = static_cast<int>(ticks.count()) - seen;
        });
        Derive(form->SpeedButton2);
        ASSERT_EQ(watcher.Boxes().size(), 1u) << c.message;
        const auto& box = watcher.Boxes().front();
        EXPECT_EQ(box.title, QStringLiteral("Vantelo"));
        EXPECT_EQ(box.text, QString::fromLatin1(c.message));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, 1);
        EXPECT_GE(ticksWhileOpen, 1) << "the run goes on behind the box";
        EXPECT_EQ(form->NumEdit5->text(), QStringLiteral("0.400"));
        const auto after = form->Snapshot();
        EXPECT_EQ(after.motion.x0, before.motion.x0);
        EXPECT_EQ(after.motion.omega, before.motion.omega);
        EXPECT_GT(after.time, before.time) << "not reset";
        ASSERT_EQ(items, 10u);
        EXPECT_GE(form->PlotChart1->ItemCount(), items) << "the trace was not dropped";
        EXPECT_TRUE(form->Timer1->Enabled());
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    }
}

// A derived value no field can hold is told in Polish, and nothing changes.
TEST_F(DerivedParameters, AValueBeyondTheFieldsRangeIsToldAndChangesNothing) {
    // Xo is 1e306, and times 1000 the product is 1e309, beyond the largest double. One zero fewer
    // gives 1e308, which fits.
    form->NumEdit1->SetText(QStringLiteral("1") + QString(306, u'0') + QStringLiteral(".00"));
    form->NumEdit5->SetText(QStringLiteral("1000.000"));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    const auto before = form->Snapshot();
    ASSERT_EQ(before.motion.x0, 1e306);
    ErrorBoxWatcher watcher;
    Derive(form->SpeedButton1);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes().front().text.toStdString(),
              "Wyliczona wartość Vy nie mieści się w polu (najwyżej ±1.7e308); pole zostaje bez "
              "zmian.");
    EXPECT_EQ(form->NumEdit4->text(), QStringLiteral("2.00"));
    EXPECT_EQ(form->Snapshot().motion.vy, before.motion.vy);
    // Just within it, the value is written out and taken.
    form->NumEdit1->SetText(QStringLiteral("1") + QString(305, u'0') + QStringLiteral(".00"));
    Derive(form->SpeedButton1);
    EXPECT_EQ(form->Snapshot().motion.vy, 1e308);
}

// The left side of each text is the field the button writes, the right side the two it reads.
TEST_F(DerivedParameters, ButtonsSayWhatTheySet) {
    EXPECT_EQ(form->SpeedButton1->toolTip(), QStringLiteral("Vy = ω·Xo"));
    EXPECT_EQ(form->SpeedButton1->accessibleName(), QStringLiteral("Vy = ω·Xo"));
    EXPECT_EQ(form->SpeedButton2->toolTip(), QStringLiteral("ω = Vy / Xo"));
    EXPECT_EQ(form->SpeedButton2->accessibleName(), QStringLiteral("ω = Vy / Xo"));
}

} // namespace
