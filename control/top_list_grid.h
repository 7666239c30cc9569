#pragma once

#include "grid/find_grid_model.h"
#include "records/top_list.h"

namespace falblok {

// The top-100 table as the sortable grid FG shows it: one data row per entry, tagged
// with its number, laid out by whatever column the player sorted by last. The table
// stays the owner of the entries; the grid only shows them.
//
// Invariant: FG has TopList::EntryCount() data rows (or its empty placeholder row when
// there are none), and in entry order data row r shows entry r.
class TopListGrid final {
public:
    // `topList` must outlive this object. FG with its 16 titles and SortDesc on, no rows.
    explicit TopListGrid(const TopList& topList);
    TopListGrid(const TopListGrid&) = delete;
    TopListGrid& operator=(const TopListGrid&) = delete;

    [[nodiscard]] FindGridModel& FG() { return fg_; }
    [[nodiscard]] const FindGridModel& FG() const { return fg_; }

    // The rows anew from the table, in entry order, row 1 current: after a load.
    void ShowEntries();
    // Shows the entry TopList::Insert just put at `place`, in the rows as they stood in
    // entry order: the dropped last row deleted, the rows below renumbered from the
    // bottom, the new row appended after the last (it stays there until the next
    // PutInEntryOrder).
    void ShowInserted(int place, bool droppedLast);

    // Lays the rows out by entry number ascending, whatever column the user sorted by:
    // SortDesc off, a search of column 1 and then of column 0 for "" (the first makes
    // the second re-lay the rows even when column 0 was the last sort column), SortDesc
    // on again for the user's typing. Row 1 ends current, which runs FG's selection
    // handler.
    void PutInEntryOrder();

private:
    const TopList& topList_;
    FindGridModel fg_;
};

}  // namespace falblok
