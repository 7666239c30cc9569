#pragma once

#include <QString>

#include "grid/find_grid_properties.h"

namespace falblok {

// What the find grid shows and where its current cell is: the widget FindGrid and the
// typing FindGridTyping work on any content, whether every text is held in memory
// (FindGridModel) or fetched row by row when shown (the history's grid).
//
// Rows: row 0 is the title row, data rows follow; RowCount() counts the title row and
// is at least 2, a content without data showing one empty row.
class GridContent {
public:
    virtual ~GridContent() = default;

    [[nodiscard]] virtual FindGridProperties& Properties() = 0;
    [[nodiscard]] virtual const FindGridProperties& Properties() const = 0;
    [[nodiscard]] virtual int RowCount() const = 0;
    [[nodiscard]] virtual int ColumnCount() const = 0;
    // The column's title in row 0 (with its backslash-n marks), "" outside the data.
    [[nodiscard]] virtual QString CellText(int column, int row) const = 0;

    [[nodiscard]] virtual int CurrentColumn() const = 0;
    [[nodiscard]] virtual int CurrentRow() const = 0;
    // Makes a cell current; a cell outside the columns and the data rows is ignored.
    virtual void SetCurrentCell(int column, int row) = 0;
    void SetCurrentRow(int row) { SetCurrentCell(CurrentColumn(), row); }

    // Type-to-search: finds `text` (in upper case) in `column`, making the row where it
    // is, or would be, current; whether it was found.
    [[nodiscard]] virtual bool Search(int column, const QString& text) = 0;
};

}  // namespace falblok
