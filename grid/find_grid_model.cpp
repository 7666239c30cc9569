/*
 * Implements FindGridModel, whose column texts and tags_ stay in data order while rowData_ maps
 * each shown row to a data index. Calls that name a row go through DataIndexOfRow, so the title
 * row, the empty placeholder row and rows past the data give -1 and are skipped. Search locates a
 * sorted position with LowerBound, may lay the rows out anew with LayOut, and turns that position
 * back into a row through RowOfDataIndex. Only MakeCurrent runs the selection handler.
 */
#include "grid/find_grid_model.h"

#include <algorithm>

namespace falblok {

int FindGridModel::ColumnCount() const
{
    // The 1 keeps a column to draw when there are neither titles nor data.
    return std::max({static_cast<int>(properties_.ColumnTitle.size()), ColumnListCount(), 1});
}

QString FindGridModel::CellText(int column, int row) const
{
    if (row == 0)
        return properties_.ColumnTitle.value(column);
    const int dataIndex = DataIndexOfRow(row);
    if (dataIndex < 0 || column < 0 || column >= ColumnListCount())
        return {};
    return columns_[column].Text(dataIndex);
}

void FindGridModel::SetCellText(int column, int row, const QString& text)
{
    const int dataIndex = DataIndexOfRow(row);
    if (dataIndex < 0 || column < 0 || column >= ColumnListCount())
        return;
    columns_[column].SetText(dataIndex, text);
}

int FindGridModel::RowTag(int row) const
{
    const int dataIndex = DataIndexOfRow(row);
    return dataIndex < 0 ? 0 : tags_[dataIndex];
}

void FindGridModel::SetRowTag(int row, int tag)
{
    const int dataIndex = DataIndexOfRow(row);
    if (dataIndex >= 0)
        tags_[dataIndex] = tag;
}

void FindGridModel::AppendRow(int tag, const QStringList& texts)
{
    if (texts.size() != ColumnListCount()) {
        // The first row into a fresh model also lands here, since columns_ starts with zero lists.
        columns_.assign(texts.size(), FindList{});
        tags_.clear();
        rowData_.clear();
        sortColumn_.reset();
    }
    for (int column = 0; column < ColumnListCount(); ++column)
        columns_[column].Append(texts[column]);
    // This runs before tags_ grows, so DataRowCount() still gives the old count, which is the new
    // row's data index.
    rowData_.push_back(DataRowCount());
    tags_.push_back(tag);
    KeepCurrentRowInside();
}

void FindGridModel::DeleteRow(int row)
{
    const int shownRow = row < 0 ? currentRow_ : row;
    const int dataIndex = DataIndexOfRow(shownRow);
    if (dataIndex < 0)
        return;
    for (FindList& list : columns_)
        list.Remove(dataIndex);
    tags_.erase(tags_.begin() + dataIndex);
    // rowData_ is indexed by shown row, while the column lists and tags_ are indexed by data
    // index.
    rowData_.erase(rowData_.begin() + (shownRow - 1));
    // Data indices above the removed one shift down. For example, deleting shown row 3 of {2,0,1}
    // (data 1) leaves {2,0}, which becomes {1,0}.
    for (int& shown : rowData_) {
        if (shown > dataIndex)
            --shown;
    }
    KeepCurrentRowInside();
}

void FindGridModel::Clear()
{
    for (FindList& list : columns_)
        list.Clear();
    tags_.clear();
    rowData_.clear();
    sortColumn_.reset();
    currentRow_ = 1;
}

bool FindGridModel::Search(int column, const QString& text)
{
    const int count = DataRowCount();
    if (count == 0) {
        MakeCurrent(currentColumn_, 1);
        return false;
    }
    if (column < 0 || column >= ColumnListCount())
        return false;

    const QString key = text.toUpper();
    FindList& searched = columns_[column];
    int position = searched.LowerBound(key);
    // Exact equality is judged in the searched column's own order, before any new layout.
    bool found = position < count && CompareText(searched.Text(searched.SortedIndex()[position]), key) == 0;

    if (properties_.AutoSort && sortColumn_ != column)
        LayOut(column);

    // The current row is chosen in the order the rows are laid out in.
    FindList& ordered = sortColumn_ ? columns_[*sortColumn_] : searched;
    // With AutoSort off, the rows may still be laid out by another column, so the position is
    // taken again in that column's order.
    if (&ordered != &searched)
        position = ordered.LowerBound(key);
    // Every text sorts below key: fall back to the last sorted position.
    if (position == count)
        position = count - 1;
    const int row = RowOfDataIndex(ordered.SortedIndex()[position]);
    MakeCurrent(currentColumn_, row);

    if (!found)
        found = searched.Text(DataIndexOfRow(row)).toUpper().startsWith(key);
    return found;
}

void FindGridModel::SetCurrentCell(int column, int row)
{
    if (column < 0 || column >= ColumnCount() || row < 1 || row >= RowCount())
        return;
    MakeCurrent(column, row);
}

int FindGridModel::DataIndexOfRow(int row) const
{
    if (row < 1 || row > DataRowCount())
        return -1;
    return rowData_[row - 1];
}

int FindGridModel::RowOfDataIndex(int dataIndex) const
{
    return static_cast<int>(std::find(rowData_.begin(), rowData_.end(), dataIndex) - rowData_.begin()) + 1;
}

void FindGridModel::LayOut(int column)
{
    const std::vector<int>& sorted = columns_[column].SortedIndex();
    const int count = DataRowCount();
    for (int position = 0; position < count; ++position) {
        // With SortDesc and count 3, position 0 goes to row 3 and position 2 goes to row 1.
        const int row = properties_.SortDesc ? count - position : position + 1;
        rowData_[row - 1] = sorted[position];
    }
    sortColumn_ = column;
}

void FindGridModel::KeepCurrentRowInside()
{
    // With no data, RowCount() - 1 is 1, the placeholder row.
    currentRow_ = std::min(currentRow_, RowCount() - 1);
}

void FindGridModel::MakeCurrent(int column, int row)
{
    currentColumn_ = column;
    currentRow_ = row;
    if (selectionHandler_)
        selectionHandler_(column, row);
}

}  // namespace falblok
