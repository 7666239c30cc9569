/*
 * Keeps the FG grid in step with the TopList entries. ShowEntries rebuilds every row, and
 * ShowInserted patches the rows after a single insertion. ShowInserted addresses rows by entry
 * number, so the rows must be in entry order when it runs.
 */
#include "control/top_list_grid.h"

namespace falblok {

TopListGrid::TopListGrid(const TopList& topList) : topList_(topList)
{
    FindGridProperties& properties = fg_.Properties();
    for (const TopColumn& column : TopColumns)
        properties.ColumnTitle.append(column.title.toString());
    properties.SortDesc = true;
}

void TopListGrid::ShowEntries()
{
    fg_.Clear();
    int number = 0;
    for (const TopEntry& entry : topList_.Entries())
        fg_.AppendRow(++number, entry.cells);
}

void TopListGrid::ShowInserted(int place, bool droppedLast)
{
    // The rows that stay from before the insertion.
    const int rows = topList_.EntryCount() - 1;
    if (droppedLast)
        fg_.DeleteRow(rows + 1);
    // With 5 entries after an insert at place 1, rows 4, 3 and 2 get numbers 5, 4 and 3, and the
    // new row is appended as 2.
    for (int row = rows; row >= place + 1; --row) {
        fg_.SetCellText(0, row, TopCellText(0, QString::number(row + 1)));
        fg_.SetRowTag(row, row + 1);
    }
    fg_.AppendRow(place + 1, topList_.Entries()[static_cast<size_t>(place)].cells);
}

void TopListGrid::PutInEntryOrder()
{
    FindGridProperties& properties = fg_.Properties();
    properties.SortDesc = false;
    (void)fg_.Search(1, QString());
    (void)fg_.Search(0, QString());
    properties.SortDesc = true;
}

}  // namespace falblok
