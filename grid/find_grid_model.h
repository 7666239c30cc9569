#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "grid/find_grid_properties.h"
#include "grid/find_list.h"
#include "grid/grid_content.h"

namespace falblok {

// The data side of the sortable find grid FindGrid: what the top-list and
// statistics grids hold and do, without a widget. The widget draws RowCount() rows
// of ColumnCount() columns from CellText and forwards clicks and typing here
// (typing goes through FindGridTyping).
//
// Rows: row 0 is the title row, rows 1..DataRowCount() the data rows. A grid without
// data still shows one empty data row, so RowCount() is at least 2; that placeholder
// row has empty texts and tag 0, and setting its text or tag does nothing.
//
// Data is kept in data order (the order rows were appended, data index 0 first),
// one FindList per column plus a tag per row. Which data index a row shows is the
// layout: in data order until the first search lays the rows out by a column; after
// a layout by column k, row i + 1 shows sorted position i of k (row N - i when
// SortDesc was on at the time). An appended row shows after the last row until the
// next layout; a deleted row's successors move up. Every operation that names a row
// reaches the data it shows.
class FindGridModel final : public GridContent {
public:
    // Runs whenever the model makes a cell current (the top list's EntrySelected),
    // also when the row number stays the same: after a layout that row may show other
    // data.
    using SelectionHandler = std::function<void(int column, int row)>;

    [[nodiscard]] FindGridProperties& Properties() override { return properties_; }
    [[nodiscard]] const FindGridProperties& Properties() const override { return properties_; }
    void SetSelectionHandler(SelectionHandler handler) { selectionHandler_ = std::move(handler); }

    // The title row included; at least 2.
    [[nodiscard]] int RowCount() const override { return 1 + std::max(DataRowCount(), 1); }
    [[nodiscard]] int DataRowCount() const { return static_cast<int>(tags_.size()); }
    // One per title, or per text of a row when rows have more texts; at least 1.
    [[nodiscard]] int ColumnCount() const override;

    // The text shown in a cell: the column's title in row 0 (with its backslash-n
    // marks), "" outside the data.
    [[nodiscard]] QString CellText(int column, int row) const override;
    // Replaces a data cell's text, in the cell and in the column's sort order.
    void SetCellText(int column, int row, const QString& text);
    [[nodiscard]] int RowTag(int row) const;
    void SetRowTag(int row, int tag);

    // Adds a data row after the last one (into an empty grid: data row 1). A row
    // whose number of texts differs from that of the rows held so far starts the
    // data anew: every column list is made anew empty, the tags are dropped and the
    // layout is back in data order. The current cell stays (on the last row when
    // its row went with the dropped data), without running the selection handler.
    void AppendRow(int tag, const QStringList& texts);
    // Removes the data row shown at row (the current row when row is negative); the
    // rows below move up. Deleting the only data row leaves the empty placeholder row.
    // Rows outside the data are ignored. The current row number stays, moved up to
    // the last row when it no longer exists, without running the selection handler.
    void DeleteRow(int row);
    // No data, the layout in data order, row 1 current (without running the handler).
    void Clear();

    // Searches column for text (compared in upper case) and returns whether it was
    // found. When AutoSort is on and column is not the sort column, the rows are laid
    // out anew by column, descending when SortDesc is on. The current row becomes the
    // row that shows the first text not below text in the sort column's order (in
    // column's own order while there is no sort column), or the row of the last
    // sorted position when every text is below it. Found means some text of column
    // equals text, or else the text of the new current row in column begins with it.
    // In a grid without data, row 1 becomes current and the result is false.
    [[nodiscard]] bool Search(int column, const QString& text) override;
    // The column the rows were last laid out by; none at first and after Clear.
    [[nodiscard]] std::optional<int> SortColumn() const { return sortColumn_; }

    [[nodiscard]] int CurrentColumn() const override { return currentColumn_; }
    [[nodiscard]] int CurrentRow() const override { return currentRow_; }
    // Makes a cell current and runs the selection handler; a cell outside
    // columns 0..ColumnCount()-1 and rows 1..RowCount()-1 is ignored.
    void SetCurrentCell(int column, int row) override;

private:
    [[nodiscard]] int ColumnListCount() const { return static_cast<int>(columns_.size()); }
    // -1 for rows that show no data.
    [[nodiscard]] int DataIndexOfRow(int row) const;
    [[nodiscard]] int RowOfDataIndex(int dataIndex) const;
    void LayOut(int column);
    // Moves the current row up to the last row when it no longer exists.
    void KeepCurrentRowInside();
    void MakeCurrent(int column, int row);

    FindGridProperties properties_;
    std::vector<FindList> columns_;
    std::vector<int> tags_;
    // The layout: rowData_[row - 1] is the data index shown at row.
    std::vector<int> rowData_;
    std::optional<int> sortColumn_;
    int currentColumn_ = 0;
    int currentRow_ = 1;
    SelectionHandler selectionHandler_;
};

}  // namespace falblok
