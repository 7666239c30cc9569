/*
 * Tests FindGridModel, a grid of text rows with a tag for each row, and FindGridTyping, which
 * turns typed characters and search-box keys into actions on it. Search(column, text) lays the
 * rows out by that column when AutoSort is on, using the column's index. It then selects the first
 * row whose text is not below the searched one, comparing without case, and reports found when
 * that text begins with it. RowCount counts one row before the data, and an emptied grid still
 * shows one empty row. Deleting, clearing, appending and editing must keep layout, index and tags
 * in step.
 */
#include "grid/find_grid_model.h"
#include "grid/find_grid_typing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace falblok {
namespace {

// A grid holding these rows in this order, tagged 1, 2, 3, ...
FindGridModel GridOf(const std::vector<QStringList>& rows, bool sortDesc = false)
{
    // SortDesc is set before any row is added, so the first layout takes that direction.
    FindGridModel grid;
    grid.Properties().SortDesc = sortDesc;
    // Tags count up from 1, so each tag gives the row's place in `rows`.
    int tag = 0;
    for (const QStringList& row : rows)
        grid.AppendRow(++tag, row);
    return grid;
}

QStringList ShownColumn(const FindGridModel& grid, int column)
{
    QStringList texts;
    // The loop starts at row 1, because RowCount includes the row before the data.
    for (int row = 1; row < grid.RowCount(); ++row)
        texts.append(grid.CellText(column, row));
    return texts;
}

std::vector<int> ShownTags(const FindGridModel& grid)
{
    std::vector<int> tags;
    for (int row = 1; row < grid.RowCount(); ++row)
        tags.push_back(grid.RowTag(row));
    return tags;
}

// These rows are neither sorted nor reversed, so any layout shows in the order.
const std::vector<QStringList> Animals{{"bee"}, {"dog"}, {"ant"}, {"cat"}};

TEST(gridTextOrder, isCaseInsensitiveAndKeepsSpacesBeforeDigits)
{
    struct Case {
        QString lower, higher;
    };
    // Spaces count below digits and letters, so right-aligned numbers order by value: "  2" comes
    // before " 10", which comes before "100". Letters compare without case, Cyrillic included,
    // with ё after Я.
    const Case cases[] = {
        {"  1", "  2"}, {"  2", " 10"}, {" 10", "100"}, {"  9", "  A"},
        {"a", "B"}, {"B", "c"}, {"а", "Б"}, {"Я", "ё"},
    };
    for (const Case& c : cases) {
        EXPECT_LT(CompareText(c.lower, c.higher), 0) << c.lower.toStdString() << " < " << c.higher.toStdString();
        EXPECT_GT(CompareText(c.higher, c.lower), 0) << c.higher.toStdString() << " > " << c.lower.toStdString();
    }
    // Ё and ё compare equal, as do the other letters in their upper and lower case forms.
    EXPECT_EQ(CompareText("Ёлка", "ёЛКА"), 0);
}

TEST(gridTitleLines, splitAtBackslashN)
{
    // Titles split at the two characters backslash and n, not at a newline. An empty title gives
    // one empty line.
    const std::pair<QString, QStringList> cases[] = {
        {"N", {"N"}},
        {"", {""}},
        {"Влито\\nрядов", {"Влито", "рядов"}},
        {"Скорость\\nбросания\\n(фиг/мин)", {"Скорость", "бросания", "(фиг/мин)"}},
    };
    for (const auto& [title, lines] : cases)
        EXPECT_EQ(TitleLines(title), lines) << title.toStdString();
}

TEST(gridSearch, laysOutRowsAndSelectsTheFirstTextNotBelowTheSearchedOne)
{
    struct Case {
        bool sortDesc;
        QString text;
        int currentRow;
        QString currentText;
        bool found;
    };
    // "bz" selects "cat", the first text not below it, but "cat" does not begin with "bz". "0" and
    // "zz" fall to the first and last sorted positions, which a descending layout shows at the
    // bottom and top.
    const Case cases[] = {
        {false, "CAT", 3, "cat", true},
        {false, "cat", 3, "cat", true},   // compared in upper case
        {false, "ca", 3, "cat", true},    // a prefix of the selected text counts as found
        {false, "b", 2, "bee", true},
        {false, "bz", 3, "cat", false},
        {false, "0", 1, "ant", false},    // below every text: sorted position 0
        {true, "0", 4, "ant", false},     // ... which is the last row when descending
        {false, "zz", 4, "dog", false},   // above every text: the last sorted position
        {true, "zz", 1, "dog", false},
        {true, "c", 2, "cat", true},
    };
    for (const Case& c : cases) {
        FindGridModel grid = GridOf(Animals, c.sortDesc);
        SCOPED_TRACE(testing::Message() << (c.sortDesc ? "descending " : "ascending ") << c.text.toStdString());

        // Search runs first. The layout and selection are read after it.
        EXPECT_EQ(grid.Search(0, c.text), c.found);

        const QStringList ascending{"ant", "bee", "cat", "dog"};
        const QStringList descending{"dog", "cat", "bee", "ant"};
        EXPECT_EQ(ShownColumn(grid, 0), c.sortDesc ? descending : ascending);
        EXPECT_EQ(grid.SortColumn(), 0);
        EXPECT_EQ(grid.CurrentRow(), c.currentRow);
        EXPECT_EQ(grid.CellText(0, grid.CurrentRow()), c.currentText);
    }
}

TEST(gridSearch, withoutAutoSortKeepsTheLayoutAndSelectsTheRowOfTheText)
{
    FindGridModel grid = GridOf(Animals);
    grid.Properties().AutoSort = false;

    // With AutoSort off the rows keep their order, bee dog ant cat, and "CA" matches cat in row 4.
    EXPECT_TRUE(grid.Search(0, "CA"));

    EXPECT_EQ(grid.SortColumn(), std::nullopt);
    EXPECT_EQ(ShownColumn(grid, 0), (QStringList{"bee", "dog", "ant", "cat"}));
    EXPECT_EQ(grid.CurrentRow(), 4);
}

TEST(gridSearch, equalTextsShowTheLaterRowFirstInAscendingLayout)
{
    const std::vector<QStringList> rows{{"x", "1"}, {"y", "2"}, {"x", "3"}, {"X", "4"}};
    // Ascending shows equal texts in reverse row order, tags 4, 3, 1, with y last. Descending is
    // the exact reverse.
    const std::pair<bool, std::vector<int>> cases[] = {
        {false, {4, 3, 1, 2}},
        {true, {2, 1, 3, 4}},
    };
    for (const auto& [sortDesc, tags] : cases) {
        FindGridModel grid = GridOf(rows, sortDesc);
        (void)grid.Search(0, QString());
        EXPECT_EQ(ShownTags(grid), tags) << (sortDesc ? "descending" : "ascending");
    }
}

// A row appended after the column's index was built must land among its equals where
// a fresh build would put it, or a later layout would differ with the history.
TEST(gridSearch, appendingIntoABuiltIndexMatchesAFreshBuild)
{
    const std::vector<QStringList> rows{{"x", "d"}, {"y", "c"}, {"x", "b"}};
    const QStringList appended{"x", "a"};

    // This search builds column 0's index and lays out x3, x1, y2.
    FindGridModel incremental = GridOf(rows);
    (void)incremental.Search(0, "x");
    // The appended row shows after the last row, without a new layout.
    incremental.AppendRow(4, appended);
    EXPECT_EQ(ShownTags(incremental), (std::vector<int>{3, 1, 2, 4}));  // appended after the last row

    std::vector<QStringList> allRows = rows;
    allRows.push_back(appended);
    FindGridModel fresh = GridOf(allRows);

    // Sorting by column 1 and back by column 0 lays both grids out again. The appended x must then
    // sit among the other x texts as a fresh build puts it: 4, 3, 1, then 2.
    for (FindGridModel* grid : {&incremental, &fresh}) {
        (void)grid->Search(1, QString());
        (void)grid->Search(0, QString());
    }
    EXPECT_EQ(ShownTags(incremental), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(ShownTags(incremental), ShownTags(fresh));
}

TEST(gridSearch, selectsTheSortColumnsRowWhenAutoSortIsOff)
{
    // Laid out by column 1; a search in column 0 then picks the row by column 1's
    // order and counts as found only by the prefix of column 0's text there.
    FindGridModel grid = GridOf({{"ant", "3"}, {"bee", "1"}, {"cat", "2"}});
    (void)grid.Search(1, QString());
    grid.Properties().AutoSort = false;

    // By column 1 the layout is bee, cat, ant. "2" selects the first column-1 text not below it,
    // "2" in row 2, whose column-0 text "cat" does not begin with "2".
    EXPECT_FALSE(grid.Search(0, "2"));
    EXPECT_EQ(grid.SortColumn(), 1);
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CellText(0, 2), "cat");
}

TEST(gridSearch, typingIntoAWidthColumnWithSortDescSelectsFromTheAscendingOrder)
{
    struct Case {
        QStringList widths;
        QStringList shown;
        int currentRow;
        bool found;
    };
    const Case cases[] = {
        // Right-aligned widths are all below "1": the last ascending position, the
        // widest, is the top row, and it does not begin with "1".
        {{"    10", "    12", "     8", "    10"}, {"    12", "    10", "    10", "     8"}, 1, false},
        // Unpadded: "10" is the first text at or after "1" and begins with it.
        {{"10", "12", "8"}, {"8", "12", "10"}, 3, true},
    };
    for (const Case& c : cases) {
        std::vector<QStringList> rows;
        for (const QString& width : c.widths)
            rows.push_back({"player", width});
        FindGridModel grid = GridOf(rows, true);
        FindGridTyping typing(grid);
        // The current cell is put in the width column, so typing searches column 1.
        grid.SetCurrentCell(1, 1);

        // '1' opens the box with the text "1". SearchTextChanged then runs the search and returns
        // whether the text was found.
        const GridCharResult typed = typing.TypeCharacter(QChar('1'));
        ASSERT_EQ(typed.action, GridCharAction::OpenSearchBox);
        EXPECT_EQ(typing.SearchTextChanged(typed.text), c.found);

        EXPECT_EQ(ShownColumn(grid, 1), c.shown);
        EXPECT_EQ(grid.CurrentRow(), c.currentRow);
    }
}

TEST(gridEntryOrder, sortingByTheLastSortColumnAloneKeepsItsLayout)
{
    // Descending by column 0: " 10", "  2", "  1".
    FindGridModel grid = GridOf({{"  1"}, {"  2"}, {" 10"}}, true);
    (void)grid.Search(0, "1");
    // Changing SortDesc alone brings no new layout: the next search on column 0, the last sort
    // column, keeps the descending order.
    grid.Properties().SortDesc = false;

    (void)grid.Search(0, QString());

    EXPECT_EQ(ShownColumn(grid, 0), (QStringList{" 10", "  2", "  1"}));
}

TEST(gridRows, deletingARowKeepsTheLayoutAndTheMapping)
{
    struct Case {
        bool sortDesc;
        int currentRow;
        int deletedRow;
        QStringList shown;
        std::vector<int> tags;
        int rowOfCat;
    };
    // Ascending, row 2 holds bee, tag 1. Deleting it leaves ant cat dog, tags 3 4 2, and RowCount
    // 4: the row before the data plus three.
    const Case cases[] = {
        {false, 1, 2, {"ant", "cat", "dog"}, {3, 4, 2}, 2},
        {true, 1, 1, {"cat", "bee", "ant"}, {4, 1, 3}, 1},
        {false, 2, -1, {"ant", "cat", "dog"}, {3, 4, 2}, 2},  // negative: the current row
        {true, 4, -1, {"dog", "cat", "bee"}, {2, 4, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.sortDesc ? "descending" : "ascending") << ", delete row "
                                        << c.deletedRow << " with row " << c.currentRow << " current");
        FindGridModel grid = GridOf(Animals, c.sortDesc);
        (void)grid.Search(0, QString());
        grid.SetCurrentRow(c.currentRow);

        // A deletedRow of -1 deletes the current row.
        grid.DeleteRow(c.deletedRow);

        EXPECT_EQ(grid.RowCount(), 4);
        EXPECT_EQ(ShownColumn(grid, 0), c.shown);
        EXPECT_EQ(ShownTags(grid), c.tags);
        // The search must find cat where the layout now shows it, so the index follows the delete.
        EXPECT_TRUE(grid.Search(0, "cat"));
        EXPECT_EQ(grid.CurrentRow(), c.rowOfCat);
    }
}

TEST(gridRows, deletingTheLastShownRowMovesTheCurrentRowUp)
{
    FindGridModel grid = GridOf(Animals);
    // With no search the rows keep the order they were appended. Deleting cat in row 4, the last,
    // makes row 3 current.
    grid.SetCurrentRow(4);

    grid.DeleteRow(-1);

    EXPECT_EQ(grid.CurrentRow(), 3);
    EXPECT_EQ(ShownColumn(grid, 0), (QStringList{"bee", "dog", "ant"}));
}

TEST(gridRows, anEmptiedGridShowsOneEmptyRowThatTheNextAppendFills)
{
    // Both ways of emptying must leave the same empty state.
    const std::pair<const char*, void (*)(FindGridModel&)> emptyings[] = {
        {"deleting the only row", [](FindGridModel& grid) { grid.DeleteRow(1); }},
        {"clearing", [](FindGridModel& grid) { grid.Clear(); }},
    };
    for (const auto& [name, empty] : emptyings) {
        SCOPED_TRACE(name);
        FindGridModel grid = GridOf({{"ant", "1"}});
        (void)grid.Search(1, "1");
        // The search on column 1 first built an index and set a sort column, which the emptying
        // must drop.
        empty(grid);

        EXPECT_EQ(grid.RowCount(), 2);
        EXPECT_EQ(grid.DataRowCount(), 0);
        EXPECT_EQ(ShownColumn(grid, 0), QStringList{""});
        EXPECT_EQ(grid.RowTag(1), 0);
        EXPECT_EQ(grid.CurrentRow(), 1);
        EXPECT_FALSE(grid.Search(0, "ant"));

        // Deleting row 1 of the empty grid and then appending leaves one data row in row 1, with
        // RowCount still 2.
        grid.DeleteRow(1);
        grid.AppendRow(7, {"bee", "2"});

        EXPECT_EQ(grid.RowCount(), 2);
        EXPECT_EQ(ShownColumn(grid, 0), QStringList{"bee"});
        EXPECT_EQ(grid.RowTag(1), 7);
        EXPECT_TRUE(grid.Search(0, "BEE"));
    }
}

TEST(gridRows, clearingForgetsTheSortColumn)
{
    FindGridModel grid = GridOf(Animals);
    (void)grid.Search(0, QString());

    // Had Clear kept column 0 as the sort column, the next search on it would keep the order bee
    // dog ant cat, as a search on the last sort column does.
    grid.Clear();
    for (const QStringList& row : Animals)
        grid.AppendRow(0, row);
    (void)grid.Search(0, QString());

    EXPECT_EQ(ShownColumn(grid, 0), (QStringList{"ant", "bee", "cat", "dog"}));
}

TEST(gridRows, setCellTextReplacesTheTextInTheSortOrder)
{
    FindGridModel grid = GridOf(Animals);
    (void)grid.Search(0, QString());  // ant bee cat dog

    // Row 4 holds dog in the ascending layout. The new text replaces it in the index, and the
    // later searches on the same column keep aardvark in row 4.
    grid.SetCellText(0, 4, "aardvark");

    EXPECT_EQ(grid.CellText(0, 4), "aardvark");
    EXPECT_FALSE(grid.Search(0, "DOG"));
    EXPECT_TRUE(grid.Search(0, "AARDVARK"));
    EXPECT_EQ(grid.CurrentRow(), 4);
    EXPECT_EQ(ShownColumn(grid, 0), (QStringList{"ant", "bee", "cat", "aardvark"}));
}

TEST(gridRows, tagsFollowTheirRowsThroughLayouts)
{
    FindGridModel grid = GridOf({{"b", "1"}, {"a", "2"}, {"c", "3"}}, true);
    (void)grid.Search(0, QString());  // c b a

    // Row 1 holds c, tag 3, in the descending layout. Its new tag 30 moves with it when column 1
    // lays out 3 2 1.
    grid.SetRowTag(1, 30);

    (void)grid.Search(1, QString());  // 3 2 1
    EXPECT_EQ(ShownTags(grid), (std::vector<int>{30, 2, 1}));
}

TEST(gridRows, appendingADifferentNumberOfTextsStartsTheDataAnew)
{
    FindGridModel grid = GridOf({{"ant", "1"}, {"bee", "2"}});
    (void)grid.Search(0, "BEE");

    // Three texts where the rows had two: the old rows are dropped and the grid starts over with
    // this row, no sort column and row 1 current.
    grid.AppendRow(9, {"cat", "3", "x"});

    EXPECT_EQ(grid.DataRowCount(), 1);
    EXPECT_EQ(grid.CurrentRow(), 1);
    EXPECT_EQ(grid.SortColumn(), std::nullopt);
    EXPECT_EQ(grid.CellText(2, 1), "x");
    EXPECT_EQ(grid.RowTag(1), 9);
    EXPECT_FALSE(grid.Search(0, "ANT"));
}

TEST(gridTyping, typedCharactersCopyTheCellFireTheSelectionOrOpenTheSearchBoxWhenSearchIsOn)
{
    struct Case {
        bool findEnable;
        char16_t character;
        GridCharAction action;
        QString text;
        bool boxOpen;
    };
    // Ctrl+C copies the current cell, bee in row 1, whether FindEnable is on or not. A printable
    // character opens the box only with FindEnable on, and Enter fires the selection either way.
    const Case cases[] = {
        {true, FindGridTyping::CtrlC, GridCharAction::CopyCellText, "bee", false},
        {false, FindGridTyping::CtrlC, GridCharAction::CopyCellText, "bee", false},
        {true, u'd', GridCharAction::OpenSearchBox, "d", true},
        {true, u'Ж', GridCharAction::OpenSearchBox, "Ж", true},
        {false, u'd', GridCharAction::Nothing, "", false},
        {true, FindGridTyping::Enter, GridCharAction::FireSelectionEvent, "", false},
        {false, FindGridTyping::Enter, GridCharAction::FireSelectionEvent, "", false},
        {true, 8, GridCharAction::Nothing, "", false},  // backspace
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << int(c.character) << ", FindEnable " << c.findEnable);
        FindGridModel grid = GridOf(Animals);
        grid.Properties().FindEnable = c.findEnable;
        FindGridTyping typing(grid);

        const GridCharResult result = typing.TypeCharacter(QChar(c.character));

        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(typing.SearchBoxOpen(), c.boxOpen);
        EXPECT_EQ(grid.SortColumn(), std::nullopt);  // nothing searched before the box's text changes
    }
}

TEST(gridTyping, closingKeysKeepTheSearchResult)
{
    const std::pair<int, SearchBoxKeyAction> closingKeys[] = {
        {9, SearchBoxKeyAction::Close},
        {13, SearchBoxKeyAction::CloseAndFireSelectionEvent},
        {27, SearchBoxKeyAction::Close},
        {33, SearchBoxKeyAction::Close},
        {34, SearchBoxKeyAction::Close},
        {38, SearchBoxKeyAction::Close},
        {40, SearchBoxKeyAction::Close},
    };
    for (const auto& [key, action] : closingKeys) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        FindGridModel grid = GridOf(Animals);
        FindGridTyping typing(grid);
        ASSERT_EQ(typing.TypeCharacter(QChar('c')).action, GridCharAction::OpenSearchBox);
        EXPECT_EQ(typing.SearchTextChanged("c"), true);
        EXPECT_EQ(typing.SearchTextChanged("cx"), false);  // above "cat": "dog", row 4

        // Each of these keys closes the box, and key 13 also asks for the selection event.
        EXPECT_EQ(typing.PressSearchBoxKey(key), action);
        // The widget then clears the hidden box; that change must not move the row.
        EXPECT_EQ(typing.SearchTextChanged(QString()), std::nullopt);

        EXPECT_FALSE(typing.SearchBoxOpen());
        // LastSearchText keeps "cx", the text the box held before it was cleared.
        EXPECT_EQ(typing.LastSearchText(), "cx");
        EXPECT_EQ(grid.CurrentRow(), 4);
        EXPECT_EQ(ShownColumn(grid, 0), (QStringList{"ant", "bee", "cat", "dog"}));
    }
}

TEST(gridTyping, otherKeysEditTheSearchText)
{
    FindGridModel grid = GridOf(Animals);
    FindGridTyping typing(grid);
    (void)typing.TypeCharacter(QChar('c'));

    // None of these keys closes the box: each counts as an edit of the search text.
    for (int key : {8, 37, 39, 46, 65})
        EXPECT_EQ(typing.PressSearchBoxKey(key), SearchBoxKeyAction::Edit) << key;
    EXPECT_TRUE(typing.SearchBoxOpen());
}

TEST(gridTyping, emptyingTheSearchTextOnlySelectsRowOne)
{
    // Descending layout: dog cat bee ant.
    FindGridModel grid = GridOf(Animals, true);
    FindGridTyping typing(grid);
    (void)typing.TypeCharacter(QChar('c'));
    EXPECT_EQ(typing.SearchTextChanged("c"), true);  // dog cat bee ant, row 2
    std::vector<std::pair<int, int>> selected;
    // The handler is set after the first search, so it records only the call made when the text is
    // emptied.
    grid.SetSelectionHandler([&](int column, int row) { selected.emplace_back(column, row); });

    // Emptying the text searches nothing and returns nullopt. It selects column 0, row 1 once,
    // without a new layout.
    EXPECT_EQ(typing.SearchTextChanged(QString()), std::nullopt);

    EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(ShownColumn(grid, 0), (QStringList{"dog", "cat", "bee", "ant"}));
}

}  // namespace
}  // namespace falblok
