/*
 * Checks NumberEdit in a Russian locale. Values are shown grouped by thousands with no-break
 * spaces and a space before the minus sign, and they regroup as the user types, with the caret
 * kept after the same digit. Refused input is left out, and an emptied text is shown as 0 with one
 * Exited signal when focus leaves. Each check also reads the value back through IntVal.
 */
#include "ui/number_edit.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace falblok {
namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QString NoBreakSpace(QChar(0x00A0));

QString Grouped(const QString& pattern)
{
    // Turns a readable pattern into the expected text, e.g. "1_000" into 1, a no-break space, then
    // 000.
    return QString(pattern).replace(u'_', NoBreakSpace);
}

// An edit in a Russian locale, in a window that has the focus, with a second control
// to leave it for.
class numEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit_ = new NumberEdit(&window_);
        other_ = new QLineEdit(&window_);
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(edit_);
        layout->addWidget(other_);
        edit_->setLocale(Russian);
        window_.show();
        // The window has to be active and the edit focused, so that key clicks reach the edit and
        // moving focus to other_ makes it lose focus.
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        edit_->setFocus();
    }

    QWidget window_;
    NumberEdit* edit_ = nullptr;
    QLineEdit* other_ = nullptr;
};

TEST_F(numEdit, showsItsValueGroupedByThousandsAndReadsItBack)
{
    struct Case {
        int32_t value;
        QString shown;
    };
    const Case cases[] = {
        {1000, Grouped("1_000")},
        {0, "0"},
        {999, "999"},
        {16, "16"},
        {-1000, Grouped(" -1_000")},
        {-5, " -5"},
        {std::numeric_limits<int32_t>::max(), Grouped("2_147_483_647")},
        {std::numeric_limits<int32_t>::min(), Grouped(" -2_147_483_648")},
    };
    for (const Case& c : cases) {
        edit_->SetIntVal(c.value);
        EXPECT_EQ(edit_->text(), c.shown) << c.value;
        EXPECT_EQ(edit_->IntVal(), c.value);
    }
}

TEST_F(numEdit, regroupsWhileTheUserTypesAndKeepsTheCaretAfterTheSameDigit)
{
    struct Case {
        int32_t before;
        int caret;
        QString typed;
        QString shown;
        int caretAfter;
    };
    // Traces: "1 000" with the caret at its end (5) plus 5 gives "10 005" with caret 6, and caret
    // 0 plus 2 gives "21 000" with caret 1. In the last case the new digit would make 2147483648,
    // past int32, so the text and caret stay as they were.
    const Case cases[] = {
        {1000, 5, "5", Grouped("10_005"), 6},
        {1000, 0, "2", Grouped("21_000"), 1},
        {1000, 5, "abc", Grouped("1_000"), 5},
        {1000, 5, ",.", Grouped("1_000"), 5},
        {100, 3, "-", " -100", 5},
        {214748364, 11, "8", Grouped("214_748_364"), 11},
    };
    for (const Case& c : cases) {
        edit_->SetIntVal(c.before);
        edit_->setCursorPosition(c.caret);
        QTest::keyClicks(edit_, c.typed);
        EXPECT_EQ(edit_->text(), c.shown) << c.before << " + " << c.typed.toStdString();
        EXPECT_EQ(edit_->cursorPosition(), c.caretAfter) << c.before << " + " << c.typed.toStdString();
        EXPECT_EQ(edit_->IntVal(), QLocale(Russian).toInt(c.shown.trimmed().remove(NoBreakSpace).remove(u' ')));
    }

    // Removing a digit regroups the rest.
    edit_->SetIntVal(10005);
    // Caret 6 is the end of "10 005", so Backspace removes the last 5.
    edit_->setCursorPosition(6);
    QTest::keyClick(edit_, Qt::Key_Backspace);
    EXPECT_EQ(edit_->text(), Grouped("1_000"));
    EXPECT_EQ(edit_->IntVal(), 1000);
}

TEST_F(numEdit, leavingTheEditShowsAnEmptiedTextAsZeroAndSignalsTheExit)
{
    QSignalSpy exits(edit_, &NumberEdit::Exited);
    edit_->SetIntVal(1000);
    edit_->selectAll();
    QTest::keyClick(edit_, Qt::Key_Delete);
    // An empty text reads as 0 but stays empty on screen until focus leaves.
    EXPECT_EQ(edit_->IntVal(), 0);
    EXPECT_EQ(exits.count(), 0);

    other_->setFocus();
    EXPECT_EQ(edit_->text(), "0");
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(numEdit, showsItsValueWithTheGroupSeparatorsOfItsLocale)
{
    edit_->SetIntVal(1234567);
    edit_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(edit_->text(), "1,234,567");
    EXPECT_EQ(edit_->IntVal(), 1234567);
}

}  // namespace
}  // namespace falblok
