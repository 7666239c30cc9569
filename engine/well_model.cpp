// Pieces in a well: collision tests, spawning, rotation with its wall shift, reset.
#include "engine/engine.h"

#include <algorithm>

#include "engine/check.h"

namespace falblok {

void Engine::SetGeometry(int32_t blockSize, int32_t wellWidth, int32_t wellHeight)
{
    FALBLOK_CHECK(blockSize >= 6 && blockSize <= 66);
    FALBLOK_CHECK(wellWidth >= 6 && wellWidth <= 64 && wellHeight >= 6 && wellHeight <= 64);
    state_.BlockSize = blockSize;
    state_.WellWidth = wellWidth;
    state_.WellHeight = wellHeight;
}

Engine::Engine(GameState& state, EngineHost& host, WellPainter& painter)
    : state_(state), host_(host), painter_(painter)
{
}

bool Engine::PieceFits(Well w, int row, int column) const
{
    const WellState& well = state_.WellOf(w);
    return EveryBlock(well.piece, [&](int i, int j) {
        // No test against the top: rows -2 and -1 are read like any other row.
        return row + i < state_.WellHeight && column + j >= 0 && column + j < state_.WellWidth
            && well.cells.at(row + i, column + j) == 0;
    });
}

bool Engine::PieceOverlaps(Well w) const
{
    const WellState& well = state_.WellOf(w);
    const int row = PieceRow(w);
    const int column = PieceColumn(w);
    return !EveryBlock(well.piece, [&](int i, int j) { return well.cells.at(row + i, column + j) == 0; });
}

void Engine::AdjustSpawnRow(Well w)
{
    WellState& well = state_.WellOf(w);
    const int top = FirstBlockRow(well.piece);
    if (well.pieceY < -top * state_.BlockSize)
        well.pieceY = 0;
    else if (top > 0 && well.pieceY == 0)
        well.pieceY = -top * state_.BlockSize;
}

void Engine::TakeNextPiece(Well w)
{
    WellState& well = state_.WellOf(w);
    if (w == Well::Player)
        state_.pieceSpawnTime = host_.Now();
    well.pieceY = 0;
    well.pieceX = (state_.WellWidth / 2 - 2) * state_.BlockSize;
    well.piecesDropped += 1;
    well.piece = well.nextPiece;
    well.pieceKind = well.nextKind;
    well.rotation = well.nextRotation;

    const Seed pieces = RandomStream::PiecesOf(w);
    const bool colourMode = host_.ColourMode();
    well.nextKind = state_.random.NextRandom(PieceKinds, pieces);
    // pieceColour holds the next piece's colour while the preview is drawn.
    well.pieceColour = colourMode ? PieceKindColour(well.nextKind) : MonochromeColour;
    well.nextRotation = state_.random.NextRandom(3, pieces);  // a new piece never starts in rotation 3
    well.nextPiece = PieceShape(well.nextKind, well.nextRotation);
    painter_.DrawPreview(w);
    if (colourMode)
        well.pieceColour = PieceKindColour(well.pieceKind);
}

void Engine::RotatePiece(Well w)
{
    WellState& well = state_.WellOf(w);
    const int32_t old = well.rotation;
    well.rotation = old >= 3 ? 0 : old + 1;
    well.piece = PieceShape(well.pieceKind, well.rotation);
    if (well.pieceY < 0)
        AdjustSpawnRow(w);

    const int row = PieceRow(w);
    int column = PieceColumn(w);
    if (PieceFits(w, row, column))
        return;
    // The wall shift moves the piece sideways only, and only at the walls.
    while (column < 0) {
        ++column;
        if (PieceFits(w, row, column)) {
            well.pieceX = column * state_.BlockSize;
            return;
        }
    }
    while (column >= state_.WellWidth - 3) {
        --column;
        if (PieceFits(w, row, column)) {
            well.pieceX = column * state_.BlockSize;
            return;
        }
    }
    // Refused; a vertical change made by AdjustSpawnRow above stays.
    well.rotation = old;
    well.piece = PieceShape(well.pieceKind, old);
}

void Engine::ResetWell(Well w)
{
    WellState& well = state_.WellOf(w);
    well.cells.Fill(0);
    well.colours.Fill(0);
    // The floor row reaches one column past each wall; a 64-wide well's right end lies
    // outside the grid and is left out (PieceFits tests the walls and floor anyway).
    const int floorEnd = std::min(state_.WellWidth + 1, GridLast);
    for (int c = GridFirst; c <= floorEnd; ++c)
        well.cells.at(state_.WellHeight, c) = 1;
    well.dropPending = false;
    well.piecesDropped = 0;
    well.rowsSent = 0;
    well.rowsCleared = 0;

    // The first take passes by whatever the previous game left as the next piece.
    TakeNextPiece(w);
    TakeNextPiece(w);
    AdjustSpawnRow(w);
    painter_.DrawPiece(w);
    well.piecesDropped = 0;
    painter_.RedrawWell(w);
    painter_.DrawPiece(w);
}

void Engine::LayHiddenFloorBand()
{
    WellState& well = state_.WellOf(Well::Opponent);
    const int columnEnd = std::min(state_.WellWidth + 1, GridLast);
    for (int r = state_.WellHeight; r <= GridLast; ++r)
        for (int c = GridFirst; c <= columnEnd; ++c)
            well.colours.at(r, c) = PendingColour;
}

void Engine::ShiftPieceUnchecked(Well w, int columns)
{
    WellState& well = state_.WellOf(w);
    const int32_t newX = well.pieceX + columns * state_.BlockSize;
    const int newColumn = newX / state_.BlockSize;
    const bool staysInTheGrids = EveryBlock(
        well.piece, [newColumn](int, int j) { return newColumn + j >= GridFirst && newColumn + j <= GridLast; });
    if (staysInTheGrids)
        well.pieceX = newX;
}

}  // namespace falblok
