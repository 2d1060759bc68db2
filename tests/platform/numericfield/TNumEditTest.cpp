#include "TNumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// The format and the decimals go in before the text, because the text is checked against them as
// it is assigned. The field has no parent, so the returned pointer is its only owner.
std::unique_ptr<TNumEdit> Field(TInputFormat format, int decimals, const QString& text) {
    auto field = std::make_unique<TNumEdit>();
    field->SetInputFormat(format);
    field->SetFixPointDecPlaces(decimals);
    field->SetText(text);
    field->show();
    field->setFocus();
    return field;
}

void CaretAt(TNumEdit& field, int position) {
    field.setCursorPosition(position);
}

TEST(TNumEdit, FixedPointFieldKeepsItsPointAndDecimals) {
    auto field = Field(itFixPoint, 2, QStringLiteral("2.00"));

    CaretAt(*field, 1);
    QTest::keyClick(field.get(), Qt::Key_Comma); // "2,.00" reads as "2..00"
    EXPECT_EQ(field->text(), QStringLiteral("2.00")) << "a comma is refused";
    EXPECT_EQ(field->cursorPosition(), 1) << "the caret goes one place to the left";

    CaretAt(*field, 2);
    QTest::keyClick(field.get(), Qt::Key_Backspace); // deletes the point
    EXPECT_EQ(field->text(), QStringLiteral("2.00"));

    // At the end of the text, a period would give "2.00." with a second point.
    CaretAt(*field, 4);
    QTest::keyClick(field.get(), Qt::Key_Period);
    EXPECT_EQ(field->text(), QStringLiteral("2.00"));

    // The 7 goes in right after the point: "2.700" is cut back to "2.70", and the caret stays
    // behind the typed digit, at 3.
    CaretAt(*field, 2);
    QTest::keyClick(field.get(), Qt::Key_7);
    EXPECT_EQ(field->text(), QStringLiteral("2.70"));
    EXPECT_EQ(field->cursorPosition(), 3);
    EXPECT_DOUBLE_EQ(field->NumericValue(), 2.7);

    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_9);
    EXPECT_EQ(field->text(), QStringLiteral("2.70")) << "the whole text replaced by a digit";

    // The refused digit came with everything selected, so the caret is placed again to put the
    // minus in front of the 2.
    CaretAt(*field, 0);
    QTest::keyClick(field.get(), Qt::Key_Minus);
    EXPECT_EQ(field->text(), QStringLiteral("-2.70"));
    EXPECT_DOUBLE_EQ(field->NumericValue(), -2.7);
    EXPECT_EQ(field->LastValidText(), QStringLiteral("-2.70"));
}

// The whole part deleted and typed again, as a student changes Xo from 5 to
// 3: the field puts back the "0" a value below 1 has, and the digits typed
// next take its place rather than going in before it.
TEST(TNumEdit, TheWholePartDeletedAndTypedAgainReadsAsTyped) {
    struct Case {
        const char* text;
        int decimals;
        int caret;        // the caret before the keys, after the part deleted
        Qt::Key deleting; // Backspace, or Delete
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"5.00", 2, 1, Qt::Key_Backspace, "3", "3.00"},
        {"5.00", 2, 0, Qt::Key_Delete, "3", "3.00"},
        {"0.00", 2, 1, Qt::Key_Backspace, "12", "12.00"},
        {"-0.50", 2, 2, Qt::Key_Backspace, "3", "-3.50"},
        {"0.400", 3, 1, Qt::Key_Backspace, "2", "2.400"},
        {"0.50", 2, 1, Qt::Key_Backspace, "42", "42.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " then " + c.typed);
        auto field = Field(itFixPoint, c.decimals, QString::fromLatin1(c.text));
        CaretAt(*field, c.caret);
        QTest::keyClick(field.get(), c.deleting);
        QTest::keyClicks(field.get(), QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    }
}

TEST(TNumEdit, AssignedTextsPassTheCheckBeforeTheAssignmentReturns) {
    // No events are processed between an assignment and the reading of the text, so a check put
    // off to the event loop would fail here.
    auto vy = Field(itFixPoint, 2, QStringLiteral("2.00"));
    vy->SetText(QStringLiteral("2.00000"));
    EXPECT_EQ(vy->text(), QStringLiteral("2.00"));
    EXPECT_EQ(vy->NumericValue(), 2.0);

    auto omega = Field(itFixPoint, 3, QStringLiteral("0.40"));
    EXPECT_EQ(omega->text(), QStringLiteral("0.400")) << "design texts pass the check too";
    omega->SetText(QStringLiteral("0.66667"));
    EXPECT_EQ(omega->text(), QStringLiteral("0.666"));
    omega->SetText(QStringLiteral("2E7")); // no point: refused
    EXPECT_EQ(omega->text(), QStringLiteral("0.666"));
}

TEST(TNumEdit, FreeFieldKeepsWhatWasTypedWhenItReads) {
    auto field = Field(itDynamic, 2, QStringLiteral("0.00"));
    field->selectAll();
    QTest::keyClicks(field.get(), QStringLiteral("3,5"));
    EXPECT_EQ(field->text(), QStringLiteral("3,5"));
    EXPECT_DOUBLE_EQ(field->NumericValue(), 3.5);

    field->selectAll();
    QTest::keyClicks(field.get(), QStringLiteral("1e-3"));
    EXPECT_EQ(field->text(), QStringLiteral("1e-3"));
    EXPECT_DOUBLE_EQ(field->NumericValue(), 0.001);

    QTest::keyClicks(field.get(), QStringLiteral("x")); // refused at once
    EXPECT_EQ(field->text(), QStringLiteral("1e-3"));

    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_Delete);
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(field->NumericValue(), 0.0);

    // A sign or a prefix begins a number, typed key by key over a text
    // selected whole: the sign is not lost.
    for (const auto& [typed, value] : {std::pair{"-2.5", -2.5}, std::pair{"$1F", 31.0},
                                       std::pair{"-$10", -16.0}, std::pair{"+4e-1", 0.4}}) {
        field->SetText(QStringLiteral("0.00"));
        field->selectAll();
        QTest::keyClicks(field.get(), QString::fromLatin1(typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(typed));
        EXPECT_DOUBLE_EQ(field->NumericValue(), value) << typed;
    }
    field->selectAll();
    QTest::keyClicks(field.get(), QStringLiteral("-"));
    EXPECT_EQ(field->NumericValue(), 0.0) << "begun, it reads as nothing yet";
}

TEST(TNumEdit, OutOfRangeAndHugePastesAreRefusedWithoutHarm) {
    auto field = Field(itDynamic, 2, QStringLiteral("1"));
    field->SetRangeLow(-10);
    field->SetRangeHigh(10);
    field->selectAll();
    QTest::keyClicks(field.get(), QStringLiteral("5"));
    QTest::keyClick(field.get(), Qt::Key_0); // 50 is out of range
    EXPECT_EQ(field->text(), QStringLiteral("5"));

    // The nines alone are far out of range. The tail adds letters outside ASCII, a null character
    // and a character that takes two UTF-16 units.
    const QString pasted = QString(20000, u'9') + QStringLiteral("ąß\u0000\U0001F600");
    QApplication::clipboard()->setText(pasted);
    field->selectAll();
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("5"));
    // Forty hex digits F are about 1.5e48, a finite number that reads but lies outside -10 to 10.
    field->SetText(QStringLiteral("$") + QString(40, u'F'));
    EXPECT_EQ(field->text(), QStringLiteral("5"));
}

// A number copied from a spreadsheet's cell comes with the line's end after
// it: pasted, it reads as the number; two cells' lines still do not read.
TEST(TNumEdit, ACellPastedFromASpreadsheetReadsAsItsNumber) {
    struct Case {
        TInputFormat format;
        const char* pasted;
        const char* shown;
    };
    const Case cases[] = {
        {itDynamic, "3,5\n", "3,5"},     {itDynamic, "3,5\r\n", "3,5"},
        {itDynamic, "3,5\n4,2\n", "1"},  {itFixPoint, "0.4\n", "0.40"},
        {itFixPoint, "2.5\r\n", "2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        auto field = Field(c.format, 2, QStringLiteral("1"));
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        field->selectAll();
        QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    }
    // Assigned, a text is read as it is.
    auto assigned = Field(itDynamic, 2, QStringLiteral("1"));
    assigned->SetText(QStringLiteral("3,5\n"));
    EXPECT_EQ(assigned->text(), QStringLiteral("1"));
}

// A pasted text longer than an edit line usually holds reaches the check
// whole: cut short, 40,000 zeros and a 5 would read as 0.
TEST(TNumEdit, ALongPasteIsCheckedWhole) {
    auto field = Field(itDynamic, 2, QStringLiteral("1"));
    const QString zerosAndFive = QString(40000, u'0') + QStringLiteral("5");
    QApplication::clipboard()->setText(zerosAndFive);
    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), zerosAndFive);
    EXPECT_EQ(field->NumericValue(), 5.0);

    // Refused whole as well: the digits read, the letter at the end does not.
    QApplication::clipboard()->setText(QString(40000, u'7') + QStringLiteral("x"));
    field->selectAll();
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), zerosAndFive);

    // A fixed field rewrites what it accepts, so the leading zeros vanish here, while the free
    // field above kept all 40,001 characters.
    auto fixed = Field(itFixPoint, 2, QStringLiteral("2.00"));
    fixed->SetText(QString(40000, u'0') + QStringLiteral("3.25"));
    EXPECT_EQ(fixed->text(), QStringLiteral("3.25"));
}

} // namespace
