/*
 * Widget tests of FindGrid over a FindGridModel shaped like the top list, shown in a real, active
 * window and driven by QTest mouse and key events. A click makes a cell current through the model
 * and its selection handler. Typing opens the internal search box, which re-sorts the rows and
 * colours its text black or red by whether the typed text was found, and the closing keys hide
 * that box again. Further tests place the box over the title or below the grid, and copy the
 * current cell with Ctrl+C. The model lives in the fixture and the grid is built only in Show, so
 * a test can change the model's properties before the grid first shows it.
 */
#include "ui/find_grid.h"

#include "grid/find_grid_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace falblok {
namespace {

// Index of the well-width column, the one the tests search in.
constexpr int WidthColumn = 11;
constexpr int ColumnPixels = 40;
// Expected text colours of the search box: black when found, red when not.
const QColor Black(Qt::black);
const QColor Red(Qt::red);

// A grid shaped like the top list: 16 columns with the entry number in column 0 and
// the well width in column 11, sorted descending when the user types.
FindGridModel TopListLike(const std::vector<QString>& wellWidths)
{
    FindGridModel model;
    FindGridProperties& properties = model.Properties();
    for (int column = 0; column < 16; ++column)
        properties.ColumnTitle.append(column == WidthColumn ? QStringLiteral("Ширина\\nстакана") : QStringLiteral("c%1").arg(column));
    properties.TitleHeight = 50;
    // Typing sorts the rows descending by the column's text.
    properties.SortDesc = true;
    int entry = 0;
    for (const QString& width : wellWidths) {
        QStringList texts;
        for (int column = 0; column < 16; ++column)
            texts.append(QStringLiteral("r%1c%2").arg(entry + 1).arg(column));
        // Entry numbers right-aligned to three characters, such as "  1".
        texts[0] = QStringLiteral("%1").arg(entry + 1, 3);
        texts[WidthColumn] = width;
        model.AppendRow(++entry, texts);
    }
    return model;
}

QStringList ShownColumn(const FindGridModel& model, int column)
{
    QStringList texts;
    // Row 0 is the title row, so the data rows start at 1.
    for (int row = 1; row < model.RowCount(); ++row)
        texts.append(model.CellText(column, row));
    return texts;
}

// The grid on a parent window that has the focus, every column 40 pixels wide.
class findGridWidget : public ::testing::Test {
protected:
    void Show(int gridWidth = 800)
    {
        // Built here rather than with the fixture, so a test can change model_ first.
        grid_ = std::make_unique<FindGrid>(model_, &window_);
        grid_->SetColumnWidths(std::array<int, 16>{40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
        // 800 x 200 at (10, 10), inside the 900 x 300 window.
        grid_->setGeometry(10, 10, gridWidth, 200);
        // Records every (column, row) that the model reports as selected.
        model_.SetSelectionHandler([this](int column, int row) { selections_.emplace_back(column, row); });
        window_.resize(900, 300);
        window_.show();
        window_.activateWindow();
        // The widget needs an active window to take focus and keys; a failure here returns from
        // Show only.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void Click(int column, int row)
    {
        // Clicks the centre of the cell, in viewport coordinates.
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->CellRect(column, row).center());
    }

    QColor BoxTextColour() const { return grid_->InternalEdit()->palette().color(QPalette::Text); }

    // Widths in entry order; sorted descending as text they read "8", "20", "12", "10".
    FindGridModel model_ = TopListLike({"10", "8", "12", "20"});
    QWidget window_;
    // Declared after window_, so it is destroyed first, while its parent still exists.
    std::unique_ptr<FindGrid> grid_;
    std::vector<std::pair<int, int>> selections_;
};

TEST_F(findGridWidget, clickingACellMakesItCurrentThroughTheModel)
{
    Show();
    Click(WidthColumn, 3);
    EXPECT_EQ(model_.CurrentColumn(), WidthColumn);
    EXPECT_EQ(model_.CurrentRow(), 3);
    EXPECT_EQ(selections_, (std::vector<std::pair<int, int>>{{WidthColumn, 3}}));
    EXPECT_TRUE(grid_->hasFocus());
}

TEST_F(findGridWidget, typingIntoAColumnLaysTheRowsOutAndColoursTheSearchBoxByFound)
{
    struct Case {
        QString typed;
        QColor colour;
        QString currentWidth;
    };
    // Descending by width as texts: "8", "20", "12", "10"; the current row shows the
    // first width at or after the typed text in ascending order.
    const Case cases[] = {
        {"1", Black, "10"},   // "10" begins with "1"
        {"15", Red, "20"},    // no width begins with "15"; "20" follows it
        {"9", Red, "8"},      // above every width: the last in ascending order
        {"12", Black, "12"},  // found as it is
    };
    Show();
    for (const Case& c : cases) {
        // Each case starts again from row 1 of the width column.
        Click(WidthColumn, 1);
        // The first key goes to the grid, which opens the box and hands it the focus; the rest of
        // the text is typed into the box.
        QTest::keyClick(grid_.get(), c.typed.front().toLatin1());
        QLineEdit* box = grid_->InternalEdit();
        ASSERT_EQ(box->objectName(), "InternalGridEdit");
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(box->hasFocus());
        QTest::keyClicks(box, c.typed.mid(1));

        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(ShownColumn(model_, WidthColumn), QStringList({"8", "20", "12", "10"})) << c.typed.toStdString();
        EXPECT_EQ(model_.CellText(WidthColumn, model_.CurrentRow()), c.currentWidth) << c.typed.toStdString();
        EXPECT_EQ(selections_.back(), std::make_pair(WidthColumn, model_.CurrentRow()));
        EXPECT_EQ(BoxTextColour(), c.colour) << c.typed.toStdString();
        // Closes the box before the next case.
        QTest::keyClick(box, Qt::Key_Escape);
    }
}

TEST_F(findGridWidget, closingKeysHideTheSearchBoxAndLeaveTheRowsAsTheSearchLeftThem)
{
    // Only Return emits SelectionEvent when it closes the box.
    const std::pair<Qt::Key, bool> closings[] = {
        {Qt::Key_Escape, false}, {Qt::Key_Return, true}, {Qt::Key_Tab, false}, {Qt::Key_Down, false},
    };
    Show();
    QSignalSpy selectionEvents(grid_.get(), &FindGrid::SelectionEvent);
    for (const auto& [key, firesSelectionEvent] : closings) {
        Click(WidthColumn, 1);
        QTest::keyClick(grid_.get(), '2');
        const QStringList rows = ShownColumn(model_, 0);
        const int current = model_.CurrentRow();
        // Cleared after typing, so only the closing key is counted.
        selectionEvents.clear();

        QTest::keyClick(grid_->InternalEdit(), key);
        EXPECT_FALSE(grid_->InternalEdit()->isVisible()) << key;
        EXPECT_TRUE(grid_->InternalEdit()->text().isEmpty()) << key;
        EXPECT_TRUE(grid_->hasFocus()) << key;
        EXPECT_EQ(ShownColumn(model_, 0), rows) << key;
        EXPECT_EQ(model_.CurrentRow(), current) << key;
        EXPECT_EQ(selectionEvents.count(), firesSelectionEvent ? 1 : 0) << key;
    }
}

TEST_F(findGridWidget, searchBoxOpensOverTheTitleOrBelowTheGridButNotPastItsRightEdge)
{
    Show();
    Click(WidthColumn, 2);
    QTest::keyClick(grid_.get(), '1');
    const QRect title = grid_->CellRect(WidthColumn, 0);
    // The box covers the column's title cell, mapped into window_ coordinates where the box's
    // geometry is measured, and uses the grid's font.
    EXPECT_EQ(grid_->InternalEdit()->geometry(), QRect(grid_->viewport()->mapTo(&window_, title.topLeft()), title.size()));
    EXPECT_EQ(grid_->InternalEdit()->font(), grid_->font());
    QTest::keyClick(grid_->InternalEdit(), Qt::Key_Escape);

    model_.Properties().EditOnHeader = false;
    // Twelve widths, the last one 2000 pixels wide, so a box as wide as that column would run past
    // the viewport.
    grid_->SetColumnWidths(std::array<int, 12>{40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 2000});
    QTest::keyClick(grid_.get(), '1');
    const QRect box = grid_->InternalEdit()->geometry();
    const QRect viewport(grid_->viewport()->mapTo(&window_, QPoint(0, 0)), grid_->viewport()->size());
    // Without EditOnHeader the box opens on the line just below the grid.
    EXPECT_EQ(box.top(), grid_->geometry().bottom() + 1);
    EXPECT_EQ(box.right(), viewport.right());
}

TEST_F(findGridWidget, ctrlCCopiesTheCurrentCellAlsoWhereTypingDoesNotSearch)
{
    // Typing does not search, so no box opens and the rows keep entry order.
    model_.Properties().FindEnable = false;
    Show();
    Click(WidthColumn, 3);
    QTest::keyClick(grid_.get(), '2');
    EXPECT_FALSE(grid_->InternalEdit()->isVisible());
    EXPECT_EQ(ShownColumn(model_, WidthColumn), QStringList({"10", "8", "12", "20"}));

    QTest::keyClick(grid_.get(), Qt::Key_C, Qt::ControlModifier);
    // Row 3 is the third entry, whose width is "12".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
}

}  // namespace
}  // namespace falblok
