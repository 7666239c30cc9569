/*
 * Keeps a well buffer and a preview buffer for each of the two wells, and draws into them only by
 * rectangle copies from the skin's block tiles and the background template. ResetBuffers must run
 * first to size and fill the buffers. ErasePiece and DrawPiece redraw a moving piece, RedrawWell
 * repaints the locked cells, and DrawPreview shows the next piece. Every drawing call except
 * ErasePiece ends by presenting through the WellScreen.
 */
#include "render/well_renderer.h"

#include "engine/check.h"
#include "render/bitmap.h"

namespace falblok {
namespace {

// Calls block(i, j) for every block of a 4 x 4 piece matrix, bottom row first and right
// to left within a row.
template <typename Block>
void ForEachBlockBottomUp(const PieceMatrix& piece, Block block)
{
    // The index i * 4 + j reads the matrix row by row: i is the row, placed down by i * b, and j
    // is the column, placed right by j * b.
    for (int i = 3; i >= 0; --i)
        for (int j = 3; j >= 0; --j)
            if (piece[static_cast<std::size_t>(i * 4 + j)] != 0)
                block(i, j);
}

}  // namespace

WellRenderer::WellRenderer(const GameState& state, const SkinTiles& tiles, WellScreen& screen)
    : state_(state), tiles_(tiles), screen_(screen)
{
}

void WellRenderer::ResetBuffers()
{
    // The sizes come from the state's geometry at the time of the call, so ResetBuffers must run
    // again after BlockSize or the well size changes.
    const int b = state_.BlockSize;
    const int width = b * state_.WellWidth;
    const int height = b * state_.WellHeight;
    for (const Well well : BothWells) {
        ResizeBitmap(wellBuffers_[IndexOf(well)], width, height);
        BackgroundFill(well);
        QImage& preview = previewBuffers_[IndexOf(well)];
        ResizeBitmap(preview, 4 * b, 4 * b);
        // With b = 16 the preview copies the 64-pixel template square whose top-left is at (32,
        // 32).
        CopyRect(preview, 0, 0, tiles_.BackgroundTemplate(), 2 * b, 2 * b, 4 * b, 4 * b);
    }
}

void WellRenderer::ErasePiece(Well well)
{
    const WellState& state = state_.WellOf(well);
    const int b = state_.BlockSize;
    QImage& buffer = wellBuffers_[IndexOf(well)];
    ForEachBlockBottomUp(state.piece, [&](int i, int j) {
        // pieceX and pieceY are pixel offsets in the well, not cell indices. The background is
        // copied from the same (x, y) of the template because the template is laid out like the
        // well.
        const int x = state.pieceX + j * b;
        const int y = state.pieceY + i * b;
        CopyRect(buffer, x, y, tiles_.BackgroundTemplate(), x, y, b, b);
    });
}

void WellRenderer::DrawPiece(Well well)
{
    const WellState& state = state_.WellOf(well);
    const int b = state_.BlockSize;
    QImage& buffer = wellBuffers_[IndexOf(well)];
    // One tile serves every block of the piece, and Tile checks the colour before any copy is
    // made.
    const QImage& tile = Tile(state.pieceColour);
    ForEachBlockBottomUp(state.piece, [&](int i, int j) {
        CopyRect(buffer, state.pieceX + j * b, state.pieceY + i * b, tile, 0, 0, b, b);
    });
    screen_.PresentWell(well);
}

void WellRenderer::RedrawWell(Well well)
{
    const WellState& state = state_.WellOf(well);
    const int b = state_.BlockSize;
    QImage& buffer = wellBuffers_[IndexOf(well)];
    // Filling first wipes every block of the previous picture, and the falling piece is not among
    // the locked cells, so this call does not draw it.
    BackgroundFill(well);
    // Each cell goes to (c * b, r * b): with b = 16, the cell in row 19 and column 9 lands at
    // (144, 304).
    for (int r = state_.WellHeight - 1; r >= 0; --r) {
        for (int c = state_.WellWidth - 1; c >= 0; --c) {
            const uint8_t colour = state.colours.at(r, c);
            // Codes from 128 up mark hidden cells; no code between 8 and 127 occurs, and
            // the test keeps every copy inside the eight tiles.
            if (state.cells.at(r, c) != 0 && colour < BlockTileCount)
                CopyRect(buffer, c * b, r * b, Tile(colour), 0, 0, b, b);
        }
    }
    screen_.PresentWell(well);
}

void WellRenderer::DrawPreview(Well well)
{
    const WellState& state = state_.WellOf(well);
    const int b = state_.BlockSize;
    QImage& preview = previewBuffers_[IndexOf(well)];
    const QImage& tile = Tile(state.pieceColour);
    for (int i = 3; i >= 0; --i) {
        for (int j = 3; j >= 0; --j) {
            // Empty cells are overwritten with background too, so the blocks of the previous next
            // piece need no separate erase.
            if (state.nextPiece[static_cast<std::size_t>(i * 4 + j)] != 0)
                CopyRect(preview, j * b, i * b, tile, 0, 0, b, b);
            else  // the well's background two cells in from its top-left corner
                CopyRect(preview, j * b, i * b, tiles_.BackgroundTemplate(), (j + 2) * b, (i + 2) * b, b, b);
        }
    }
    screen_.PresentPreview(well);
}

const QImage& WellRenderer::Tile(int colour) const
{
    // A colour outside 0..7 stops at the check instead of indexing past the tile array.
    FALBLOK_CHECK(colour >= 0 && colour < BlockTileCount);
    return tiles_.BlockTiles()[static_cast<std::size_t>(colour)];
}

void WellRenderer::BackgroundFill(Well well)
{
    QImage& buffer = wellBuffers_[IndexOf(well)];
    // The copy spans the buffer's current size, as ResetBuffers set it, starting from the
    // template's top-left corner.
    CopyRect(buffer, 0, 0, tiles_.BackgroundTemplate(), 0, 0, buffer.width(), buffer.height());
}

}  // namespace falblok
