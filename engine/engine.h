#pragma once

#include <cstdint>

#include "engine/action_codes.h"
#include "engine/engine_ports.h"
#include "engine/game_state.h"

namespace falblok {

// The rules of both wells: pieces, moves, drops, locking, row clearing and garbage.
// Works on a GameState it does not own; reaches the screen, the record and the game
// lifecycle only through its two ports. Never fails: a blocked spawn or an overflow
// is reported as the well's top-out through EngineHost::EndGame.
class Engine {
public:
    Engine(GameState& state, EngineHost& host, WellPainter& painter);

    // The wells' size in cells and the cells' size in pixels, for the next game (the
    // window's tiles and the tool's options both set it here). The sizes must fit the
    // 67 x 67 grids with the hidden rows and the spawn area: width and height 6..64,
    // block 6..66, as the settings keep them.
    void SetGeometry(int32_t blockSize, int32_t wellWidth, int32_t wellHeight);

    // Well and piece model.
    [[nodiscard]] bool PieceFits(Well w, int row, int column) const;
    [[nodiscard]] bool PieceOverlaps(Well w) const;
    void AdjustSpawnRow(Well w);
    void TakeNextPiece(Well w);
    void RotatePiece(Well w);
    void ResetWell(Well w);
    // New game, after both resets: hidden colour-129 cells below the opponent's floor.
    void LayHiddenFloorBand();
    // The replay's sideways move: no collision test, but refused when a block of the
    // piece would leave the 67 x 67 grids (only a foreign record can ask for that).
    void ShiftPieceUnchecked(Well w, int columns);

    // Drop, lock and row clearing.
    void DropPiece(Well w, int32_t n);
    int LockAndClear(Well w);

    // Garbage rows.
    void AddGarbageRows(Well w, int32_t n);
    void RunGarbageGenerator(int32_t rate);
    // Rows the generator sends: the opponent's sent rows, the player's garbage.
    void DeliverGeneratorRows(int32_t rows);
    void ReplayReceivedRows(int32_t rows);

    // Cell position of the falling piece (pixel div BlockSize, truncating toward zero).
    [[nodiscard]] int PieceRow(Well w) const { return state_.WellOf(w).pieceY / state_.BlockSize; }
    [[nodiscard]] int PieceColumn(Well w) const { return state_.WellOf(w).pieceX / state_.BlockSize; }

private:
    [[nodiscard]] bool RowIsFull(const WellState& well, int row) const;
    void RemoveRow(WellState& well, int row);
    void FillGarbageRows(Well w, int32_t n);
    void RecolourOpponentBand();
    // Sets both grids' cells of one row (columns 0..WellWidth-1) from another row.
    void CopyRow(WellState& well, int from, int to);

    GameState& state_;
    EngineHost& host_;
    WellPainter& painter_;
};

}  // namespace falblok
