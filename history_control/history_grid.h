#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "grid/grid_content.h"
#include "history/game_column.h"
#include "history/stored_game.h"

namespace falblok {

class HistoryStore;

// The history tab's grid: one row per stored game, newest first until a search lays
// the rows out by the searched column. Only the order of the games' ids is held; a
// row's texts are read from the history when the row is shown (a page of rows at a
// time, kept while they are shown again), so a history of any size opens at once.
//
// Type-to-search lays the rows out by the searched column, ascending (descending when
// SortDesc is on), and makes current the first row, in ascending order, whose value is
// not below the typed text: numbers compare as numbers, the playing time as m:ss, the
// other columns as text.
class HistoryGrid final : public GridContent {
public:
    static constexpr int Columns = GameColumnCount;

    explicit HistoryGrid(const HistoryStore& store);

    // Reads the order of the games anew, in the layout last chosen (after the history
    // opened, a game was kept or deleted). The current row follows its game; when that
    // game is gone, the row keeps its number, moved up to the last row when there are
    // fewer.
    void Reload();
    // The game shown at a data row, none outside the data.
    [[nodiscard]] std::optional<int64_t> GameIdAt(int row) const;
    [[nodiscard]] std::optional<int64_t> CurrentGameId() const { return GameIdAt(currentRow_); }

    // GridContent
    [[nodiscard]] FindGridProperties& Properties() override { return properties_; }
    [[nodiscard]] const FindGridProperties& Properties() const override { return properties_; }
    [[nodiscard]] int RowCount() const override;
    [[nodiscard]] int ColumnCount() const override { return Columns; }
    [[nodiscard]] QString CellText(int column, int row) const override;
    [[nodiscard]] int CurrentColumn() const override { return currentColumn_; }
    [[nodiscard]] int CurrentRow() const override { return currentRow_; }
    void SetCurrentCell(int column, int row) override;
    [[nodiscard]] bool Search(int column, const QString& text) override;

private:
    [[nodiscard]] int DataRowCount() const { return static_cast<int>(ids_.size()); }
    // The game shown at a data row without its recordings, read with the page of rows
    // around it when not held; none when another trainer deleted it meanwhile.
    [[nodiscard]] const StoredGame* GameAt(int row) const;
    void LayOut(GameColumn order, bool descending);

    const HistoryStore& store_;
    FindGridProperties properties_;
    GameColumn order_ = GameColumn::Date;
    bool descending_ = true;
    // ids_[row - 1] is the game shown at row.
    std::vector<int64_t> ids_;
    mutable std::unordered_map<int64_t, StoredGame> games_;
    int currentColumn_ = 0;
    int currentRow_ = 1;
};

// The text a game shows in a column of the history's grid.
[[nodiscard]] QString HistoryCellText(const StoredGame& game, GameColumn column);

}  // namespace falblok
