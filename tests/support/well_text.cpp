/*
 * Translates between well contents and row strings for tests. SetBottomRows writes cells and
 * colours from strings, and BottomRows and WellRows read them back in the same notation.
 * PlacePiece sets the falling piece's kind, rotation, shape, colour and pixel position directly.
 * EngineBench::ResetWells lays out fresh wells and then clears the recorded logs, so a test sees
 * only the calls it causes itself.
 */
#include "tests/support/well_text.h"

namespace falblok::test {

void SetBottomRows(GameState& state, Well w, const std::vector<std::string>& rows)
{
    WellState& well = state.WellOf(w);
    // The strings end at the bottom row: in a well of height 20, three strings fill rows 17, 18
    // and 19.
    const int first = state.WellHeight - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = first + static_cast<int>(i);
        for (int c = 0; c < state.WellWidth; ++c) {
            // A string shorter than the well's width is padded with empty cells on the right.
            const char ch = c < static_cast<int>(rows[i].size()) ? rows[i][static_cast<size_t>(c)] : '.';
            uint8_t cell = 1;
            uint8_t colour = 0;
            if (ch == '.')
                cell = 0;
            else if (ch == '#')
                colour = GarbageColour;
            else if (ch == 'p')
                colour = PendingColour;
            else
                colour = static_cast<uint8_t>(ch - '0');
            // An empty cell is also given colour 0, so no stale colour stays behind under it.
            well.cells.at(r, c) = cell;
            well.colours.at(r, c) = colour;
        }
    }
}

std::vector<std::string> WellRows(const GameState& state, Well w)
{
    return BottomRows(state, w, state.WellHeight);
}

std::vector<std::string> BottomRows(const GameState& state, Well w, int count)
{
    const WellState& well = state.WellOf(w);
    std::vector<std::string> rows;
    // Reads from the topmost of the requested rows downwards, so the last string is the bottom
    // row, matching SetBottomRows.
    for (int r = state.WellHeight - count; r < state.WellHeight; ++r) {
        std::string row;
        for (int c = 0; c < state.WellWidth; ++c) {
            const uint8_t colour = well.colours.at(r, c);
            if (well.cells.at(r, c) == 0)
                row += '.';
            else if (colour == GarbageColour)
                row += '#';
            else if (colour == PendingColour)
                row += 'p';
            else if (colour < 8)
                row += static_cast<char>('0' + colour);
            else
                row += 'h';
        }
        rows.push_back(row);
    }
    return rows;
}

void PlacePiece(GameState& state, Well w, int kind, int rotation, int row, int column)
{
    WellState& well = state.WellOf(w);
    well.pieceKind = kind;
    well.rotation = rotation;
    well.piece = PieceShape(kind, rotation);
    well.pieceColour = PieceKindColour(kind);
    // The position is kept in pixels: row 2, column 3 with a block size of 16 gives pieceX 48 and
    // pieceY 32.
    well.pieceX = column * state.BlockSize;
    well.pieceY = row * state.BlockSize;
}

void EngineBench::ResetWells()
{
    engine.ResetWell(Well::Player);
    engine.ResetWell(Well::Opponent);
    // The hidden floor band is laid after both wells are reset, so the reset does not wipe it.
    engine.LayHiddenFloorBand();
    // The logs are cleared last, so the drawing and codes caused by the reset are not seen by the
    // test.
    painter.calls.clear();
    host.codes.clear();
}

}  // namespace falblok::test
