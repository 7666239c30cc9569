/*
 * Tests the well model: bounds-checked cell grids, where and in what column a piece spawns, how
 * rotation shifts or refuses a piece near the walls and the top, where pieces fit, and how a reset
 * lays the floor and the opponent's hidden band. Positions are read as cells through PieceRow and
 * PieceColumn, or as pieceX and pieceY, which count 16 per cell, so 48 is column 3 and -16 is row
 * -1.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/cell_grid.h"

#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

// The bounds of the grids are checked in every build type, Release included: a cell
// outside them stops the program instead of reaching memory that is not the grid's.
TEST(CellGridDeathTest, aCellOutsideTheGridStopsTheProgram)
{
    // The threadsafe style re-runs the test binary for each death check rather than forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CellGrid grid;
    // Each pair puts one coordinate just past an edge of the grid. The loop uses the const at and
    // the check below the non-const one, so both checked paths are tested.
    for (const auto& [row, column] : {std::pair{GridLast + 1, 0}, {0, GridFirst - 1}, {GridFirst - 1, GridLast}})
        EXPECT_DEATH((void)std::as_const(grid).at(row, column), "check failed: Contains\\(row, column\\)")
            << row << ", " << column;
    EXPECT_DEATH(grid.at(GridLast, GridLast + 1) = 1, "check failed");
    EXPECT_EQ(grid.at(GridFirst, GridLast), 0);  // the corners are inside
}

TEST(WellModel, everyKindSpawnsWithItsFirstBlockRowInTheTopRow)
{
    EngineBench bench;
    for (int kind = 0; kind < PieceKinds; ++kind) {
        WellState& well = bench.state.WellOf(Well::Player);
        well.nextKind = kind;
        well.nextRotation = 0;
        well.nextPiece = PieceShape(kind, 0);
        // After TakeNextPiece, AdjustSpawnRow sets the row, so every kind ends at pieceY -16 in
        // column 3.
        bench.engine.TakeNextPiece(Well::Player);
        bench.engine.AdjustSpawnRow(Well::Player);
        EXPECT_EQ(well.pieceKind, kind);
        EXPECT_EQ(well.pieceX, 48);
        EXPECT_EQ(well.pieceY, -16) << "kind " << kind;
    }
}

TEST(WellModel, spawnColumnCentresTheBoxLeaningLeft)
{
    // The column is (width - 4) / 2, rounded down: width 7 gives 1, width 11 gives 3, and width 64
    // gives 30.
    for (const auto& [width, column] : std::vector<std::pair<int, int>>{{10, 3}, {7, 1}, {6, 1}, {64, 30}, {11, 3}}) {
        EngineBench bench(width);
        bench.engine.TakeNextPiece(Well::Opponent);
        EXPECT_EQ(bench.engine.PieceColumn(Well::Opponent), column) << "width " << width;
    }
}

TEST(WellModel, takingAPieceStampsTheSpawnTimeOfThePlayerOnly)
{
    EngineBench bench;
    bench.host.now = 4242.5;
    bench.engine.TakeNextPiece(Well::Opponent);
    // The host's clock is read into pieceSpawnTime only when the player takes a piece.
    EXPECT_EQ(bench.state.pieceSpawnTime, 0.0);
    bench.engine.TakeNextPiece(Well::Player);
    EXPECT_EQ(bench.state.pieceSpawnTime, 4242.5);
}

TEST(WellModel, newPiecesNeverStartInRotationThreeAndRotationsCycle)
{
    EngineBench bench;
    bench.state.random.Set(Seed::PlayerPieces, 99);
    // Over 500 pieces drawn from seed 99, no next piece starts in rotation 3.
    for (int i = 0; i < 500; ++i) {
        bench.engine.TakeNextPiece(Well::Player);
        ASSERT_LE(bench.state.WellOf(Well::Player).nextRotation, 2);
    }
    // From rotation 0, five turns give 1, 2, 3, 0, 1: rotation 3 wraps back to 0.
    PlacePiece(bench.state, Well::Player, 4, 0, 5, 3);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        bench.engine.RotatePiece(Well::Player);
        seen.push_back(bench.state.WellOf(Well::Player).rotation);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST(WellModel, previewIsDrawnInTheNextColourWhileThePieceKeepsItsOwn)
{
    // ColourSpy records pieceColour at the moment DrawPreview runs. The other painter calls do
    // nothing.
    struct ColourSpy final : WellPainter {
        explicit ColourSpy(const GameState& s) : state(s) {}
        void ErasePiece(Well) override {}
        void DrawPiece(Well) override {}
        void RedrawWell(Well) override {}
        void DrawPreview(Well w) override { previewColour = state.WellOf(w).pieceColour; }
        const GameState& state;
        int previewColour = -1;
    };
    for (bool colourMode : {true, false}) {
        GameState state;
        RecordingHost host;
        host.colourMode = colourMode;
        ColourSpy spy(state);
        Engine engine(state, host, spy);
        state.WellOf(Well::Player).nextKind = 2;  // colour 3
        // While the preview is drawn, pieceColour holds the next piece's colour, 4. Afterwards it
        // holds the taken piece's colour, 3. In monochrome both are MonochromeColour.
        state.random.Set(Seed::PlayerPieces, 5);  // next kind drawn: 1, colour 4
        engine.TakeNextPiece(Well::Player);
        EXPECT_EQ(spy.previewColour, colourMode ? 4 : MonochromeColour);
        EXPECT_EQ(state.WellOf(Well::Player).pieceColour, colourMode ? 3 : MonochromeColour);
    }
}

TEST(WellModel, verticalBarAtTheLeftWallShiftsIntoTheWellToRotate)
{
    EngineBench bench;
    // In column -1 the new rotation does not fit, so the bar moves one column right to 0, where it
    // does.
    PlacePiece(bench.state, Well::Player, 0, 1, 10, -1);  // blocks in column 0
    bench.engine.RotatePiece(Well::Player);
    EXPECT_EQ(bench.state.WellOf(Well::Player).rotation, 2);
    EXPECT_EQ(bench.engine.PieceColumn(Well::Player), 0);

    EngineBench blocked;
    PlacePiece(blocked.state, Well::Player, 0, 1, 10, -1);
    // With that cell taken, the shifted rotation fails too, so the shape, rotation and column stay
    // as they were.
    blocked.state.WellOf(Well::Player).cells.at(11, 0) = 1;  // column 0 of the bar's new row is taken
    blocked.engine.RotatePiece(Well::Player);
    EXPECT_EQ(blocked.state.WellOf(Well::Player).rotation, 1);
    EXPECT_EQ(blocked.state.WellOf(Well::Player).piece, PieceShape(0, 1));
    EXPECT_EQ(blocked.engine.PieceColumn(Well::Player), -1);
}

TEST(WellModel, pieceAtTheRightSideShiftsLeftUntilItsNewRotationFits)
{
    EngineBench bench;
    PlacePiece(bench.state, Well::Player, 0, 1, 10, 8);  // vertical bar in column 9
    // The rotated piece fits only after moving two columns left, from 8 to 6.
    bench.engine.RotatePiece(Well::Player);
    EXPECT_EQ(bench.state.WellOf(Well::Player).rotation, 2);
    EXPECT_EQ(bench.engine.PieceColumn(Well::Player), 6);  // WellWidth - 4
}

TEST(WellModel, rotationBlockedAwayFromTheWallsIsRefused)
{
    EngineBench bench;
    PlacePiece(bench.state, Well::Player, 0, 1, 10, 3);
    // Away from the walls, a blocked rotation is simply refused, with no shift.
    bench.state.WellOf(Well::Player).cells.at(11, 3) = 1;
    bench.engine.RotatePiece(Well::Player);
    EXPECT_EQ(bench.state.WellOf(Well::Player).rotation, 1);
    EXPECT_EQ(bench.engine.PieceColumn(Well::Player), 3);
}

TEST(WellModel, rotationNearTheTopKeepsThePieceFromStickingOut)
{
    EngineBench bench;
    PlacePiece(bench.state, Well::Player, 6, 0, -1, 3);  // T with its blocks in rows 0..1
    bench.engine.RotatePiece(Well::Player);                // rotation 1 has a block in matrix row 0
    // The piece moves down one row to row 0, so rotation 1's top block row lies in the well's top
    // row.
    EXPECT_EQ(bench.state.WellOf(Well::Player).pieceY, 0);
}

TEST(WellModel, piecesFitIntoTheRowsAboveTheWellWhileThoseCellsAreEmpty)
{
    EngineBench bench;
    PlacePiece(bench.state, Well::Player, 1, 0, -2, 3);  // O: blocks in rows -1 and 0
    // The O's blocks fit in the empty rows -1 and 0. Filling cell (-1, 4), under one of its
    // blocks, makes the same place fail, and the piece already there now overlaps.
    EXPECT_TRUE(bench.engine.PieceFits(Well::Player, -2, 3));
    bench.state.WellOf(Well::Player).cells.at(-1, 4) = 1;
    EXPECT_FALSE(bench.engine.PieceFits(Well::Player, -2, 3));
    EXPECT_TRUE(bench.engine.PieceOverlaps(Well::Player));
}

TEST(WellModel, resetLaysTheFloorAndDrawsInOrder)
{
    EngineBench bench;
    bench.state.WellOf(Well::Player).piecesDropped = 9;
    bench.engine.ResetWell(Well::Player);
    const WellState& well = bench.state.WellOf(Well::Player);
    // Floor row 20 is filled from column -2 to 11, two columns past each side of the ten-column
    // well. Column 12 stays empty.
    for (int c = -2; c <= 11; ++c)
        EXPECT_EQ(well.cells.at(20, c), 1) << c;
    EXPECT_EQ(well.cells.at(20, 12), 0);
    EXPECT_EQ(well.piecesDropped, 0);
    // Reset's painter calls come in this order, with the preview drawn twice.
    EXPECT_EQ(bench.painter.calls,
              (std::vector<std::string>{"preview 1", "preview 1", "draw 1", "redraw 1", "draw 1"}));
}

TEST(WellModel, widestWellKeepsItsFloorAndHiddenBandInsideTheGrid)
{
    EngineBench bench(64, 64);
    bench.ResetWells();
    // With 64 rows the floor is row 64. It reaches column 64, and the hidden band reaches column
    // -2, all inside the grid.
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).cells.at(64, 64), 1);
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).colours.at(64, -2), PendingColour);
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).colours.at(64, 64), PendingColour);
}

TEST(WellModel, hiddenBandLiesBelowTheOpponentsFloorOnly)
{
    EngineBench bench(10, 20);
    bench.ResetWells();
    // The pending colour fills rows 20..64, columns -2 to 11, of the opponent's well. It is absent
    // from row 19, from column 12 and from the player's well.
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).colours.at(20, -2), PendingColour);
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).colours.at(64, 11), PendingColour);
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).colours.at(64, 12), 0);
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).colours.at(19, 0), 0);
    EXPECT_EQ(bench.state.WellOf(Well::Player).colours.at(20, 0), 0);
}

TEST(WellModel, uncheckedShiftIsRefusedOnlyWhereABlockWouldLeaveTheGrid)
{
    EngineBench bench;
    PlacePiece(bench.state, Well::Opponent, 0, 1, 5, -3);  // bar in column -2, the grid's edge
    // A shift left would put the bar's column past the grid's edge, so the box stays at column -3.
    bench.engine.ShiftPieceUnchecked(Well::Opponent, -1);
    EXPECT_EQ(bench.engine.PieceColumn(Well::Opponent), -3);
    bench.engine.ShiftPieceUnchecked(Well::Opponent, 1);
    EXPECT_EQ(bench.engine.PieceColumn(Well::Opponent), -2);  // inside the grid: no collision test

    PlacePiece(bench.state, Well::Opponent, 0, 1, 5, 63);  // bar in column 64
    // At column 64, the other edge, a shift right is refused in the same way.
    bench.engine.ShiftPieceUnchecked(Well::Opponent, 1);
    EXPECT_EQ(bench.engine.PieceColumn(Well::Opponent), 63);
}

}  // namespace
}  // namespace falblok::test
