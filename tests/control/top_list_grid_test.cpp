// The top-100 grid shows the table in entry order whatever the player sorted it by.
#include "control/top_list_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace falblok {
namespace {

// Twelve entries whose names run backwards ("l" .. "a"), so a sort by name reverses
// them; the numbers "  1" .. " 12" sort as text in entry order.
struct Table {
    Table()
    {
        for (int entry = 1; entry <= 12; ++entry) {
            QStringList cells;
            for (int column = 0; column < TopColumnCount; ++column)
                cells.append(TopCellText(column, column == 1 ? QString(QChar(u'm' - entry)) : QString()));
            list.Insert(entry - 1, {cells, QByteArray()});
        }
        grid.ShowEntries();
        grid.FG().SetSelectionHandler([this](int, int row) { selectedRows.push_back(row); });
    }
    [[nodiscard]] std::vector<int> ShownTags() const
    {
        std::vector<int> tags;
        for (int row = 1; row <= grid.FG().DataRowCount(); ++row)
            tags.push_back(grid.FG().RowTag(row));
        return tags;
    }

    TopList list;
    TopListGrid grid{list};
    std::vector<int> selectedRows;
};

const std::vector<int> EntryOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

TEST(TopListGrid, putInEntryOrderRestoresItWhateverTheUserSortedByAndSelectsRow1)
{
    struct Case {
        const char* userAction;
        int column;
        QString typed;
        // Rows made current by the two sorts: the sort by names selects the row that
        // shows the first name, at the bottom while names are still laid out
        // descending.
        std::vector<int> selectedRows;
    };
    const Case cases[] = {
        {"nothing", -1, {}, {1, 1}},
        {"typed into the numbers", 0, "1", {1, 1}},
        {"typed into the names", 1, "B", {12, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userAction);
        Table table;
        if (c.column >= 0)
            (void)table.grid.FG().Search(c.column, c.typed);
        table.selectedRows.clear();

        table.grid.PutInEntryOrder();

        EXPECT_EQ(table.ShownTags(), EntryOrder);
        EXPECT_EQ(table.grid.FG().CellText(0, 10), " 10");
        EXPECT_EQ(table.grid.FG().CurrentRow(), 1);
        EXPECT_EQ(table.selectedRows, c.selectedRows);
        EXPECT_TRUE(table.grid.FG().Properties().SortDesc);
    }
}

// SortDesc is on again but the rows are still ascending: a search in the same
// column must select the row that shows the text, not its mirror.
TEST(TopListGrid, aSearchAfterEntryOrderSelectsInTheLayoutShown)
{
    Table table;
    table.grid.PutInEntryOrder();

    EXPECT_TRUE(table.grid.FG().Search(0, " 10"));

    EXPECT_EQ(table.grid.FG().CurrentRow(), 10);
    EXPECT_EQ(table.ShownTags(), EntryOrder);
}

TEST(TopListGrid, anInsertedEntryShowsAfterTheLastRowUntilTheNextEntryOrder)
{
    for (const int place : {0, 5, 12}) {
        SCOPED_TRACE(place);
        Table table;
        table.grid.PutInEntryOrder();
        QStringList cells = table.list.Entries()[0].cells;
        cells[1] = TopCellText(1, QStringLiteral("new"));
        const bool dropped = table.list.Insert(place, {cells, QByteArray()});

        table.grid.ShowInserted(place, dropped);

        ASSERT_EQ(table.grid.FG().DataRowCount(), 13);
        EXPECT_EQ(table.grid.FG().CellText(1, 13).trimmed(), "new");
        EXPECT_EQ(table.grid.FG().RowTag(13), place + 1);
        table.grid.PutInEntryOrder();
        for (int entry = 1; entry <= 13; ++entry) {
            EXPECT_EQ(table.grid.FG().RowTag(entry), entry);
            for (int column = 0; column < TopColumnCount; ++column)
                EXPECT_EQ(table.grid.FG().CellText(column, entry), table.list.Entries()[entry - 1].cells[column]);
        }
    }
}

}  // namespace
}  // namespace falblok
