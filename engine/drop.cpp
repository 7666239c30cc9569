// Moving a piece down, locking it and removing full rows.
#include <algorithm>

#include "engine/engine.h"

namespace falblok {

void Engine::DropPiece(Well w, int32_t n)
{
    WellState& well = state_.WellOf(w);
    const int column = PieceColumn(w);
    int row = PieceRow(w);
    // No piece has its lowest block in matrix row 0, so this bound never stops one early.
    if (row + n >= state_.WellHeight - 2)
        n = state_.WellHeight - 2 - row;
    int32_t d = 0;
    while (d < n && PieceFits(w, row + d + 1, column))
        ++d;
    well.pieceY += d * state_.BlockSize;
    row = PieceRow(w);
    if (d > 0 && PieceFits(w, row + 1, column))
        return;  // moved and still falling

    painter_.DrawPiece(w);
    const int cleared = LockAndClear(w);
    if (well.dropPending) {
        if (cleared == 0) {
            // A slide drop that cleared nothing stays the falling piece at its landing
            // place; the colours just written stay, only the occupancy is taken back.
            ForEachBlock(well.piece, [&](int i, int j) { well.cells.at(row + i, column + j) = 0; });
            return;
        }
        well.dropPending = false;
        if (w == Well::Player)
            host_.AppendPlayerCode(acDrop);
    }

    well.rowsCleared += cleared;
    if (cleared >= 2) {
        well.rowsSent += cleared - 1;
        if (w == Well::Opponent) {
            AddGarbageRows(Well::Player, cleared - 1);
        } else {
            // Rows the replayed opponent already received in its own game are not sent again.
            const int32_t m = std::min<int32_t>(cleared - 1, well.rowsSent - state_.receivedByReplay);
            AddGarbageRows(Well::Opponent, m);
        }
    }
    painter_.RedrawWell(w);
    TakeNextPiece(w);
    AdjustSpawnRow(w);
    painter_.DrawPiece(w);
    if (PieceOverlaps(w))
        host_.EndGame(w);
    if (w == Well::Player)
        host_.RefreshIndicators();
}

int Engine::LockAndClear(Well w)
{
    WellState& well = state_.WellOf(w);
    const int row = PieceRow(w);
    const int column = PieceColumn(w);
    ForEachBlock(well.piece, [&](int i, int j) {
        well.cells.at(row + i, column + j) = 1;
        well.colours.at(row + i, column + j) = static_cast<uint8_t>(well.pieceColour & 0xFF);
    });
    // Only the rows of the piece's box are tested, never below the bottom row.
    const int k = std::min(3, state_.WellHeight - row - 1);
    int cleared = 0;
    for (int r = row; r <= row + k; ++r) {
        if (RowIsFull(well, r)) {
            ++cleared;
            RemoveRow(well, r);
        }
    }
    return cleared;
}

bool Engine::RowIsFull(const WellState& well, int row) const
{
    for (int c = 0; c < state_.WellWidth; ++c)
        if (well.cells.at(row, c) == 0 || well.colours.at(row, c) >= FirstHiddenColour)
            return false;
    return true;
}

void Engine::RemoveRow(WellState& well, int row)
{
    // Rows above move down one; rows -1 and -2 never move into the well.
    for (int d = row; d >= 1; --d)
        CopyRow(well, d - 1, d);
    for (int c = 0; c < state_.WellWidth; ++c) {
        well.cells.at(0, c) = 0;
        well.colours.at(0, c) = 0;
    }
}

void Engine::CopyRow(WellState& well, int from, int to)
{
    for (int c = 0; c < state_.WellWidth; ++c) {
        well.cells.at(to, c) = well.cells.at(from, c);
        well.colours.at(to, c) = well.colours.at(from, c);
    }
}

}  // namespace falblok
