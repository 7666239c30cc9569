/*
 * Checks that the well renderer paints falling pieces, locked cells and the next-piece preview
 * into per-well pixel buffers over a skin loaded from a generated bitmap. Each test drives the
 * renderer through the shared game state, then reads a buffer back as rows of characters, with '.'
 * for background, by matching its blocks against the tiles. It also checks which presents the
 * recording screen received. The fixture keeps the game state and the tiles in step, so a geometry
 * change goes through SetGeometry and then ResetBuffers before anything is drawn.
 */
#include <gtest/gtest.h>

#include "render/well_renderer.h"
#include "tests/render/render_fixture.h"
#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

using Rows = std::vector<std::string>;

// Twenty rows of ten background cells: the picture of a well with nothing drawn in it, at the
// fixture's 10 x 20 size.
const Rows EmptyWell(20, "..........");

// Both wells of 10 x 20 cells at 24 pixels over the synthetic skin, buffers reset.
class WellRendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder must exist before the skin bitmap can be written into it; a
        // successful skin load reports std::nullopt.
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(tiles.LoadSkin(WriteBmp(folder, "skin.bmp", SyntheticSkin())), std::nullopt);
        // The tiles are built from the loaded skin, so the geometry comes after the load, and the
        // buffers are then reset to that size.
        SetGeometry(24, 10, 20, BlockStyle::Raised);
        renderer.ResetBuffers();
    }

    // The geometry as the window sets it: into the game state, then the tiles.
    void SetGeometry(int blockSize, int width, int height, BlockStyle style)
    {
        state.BlockSize = blockSize;
        state.WellWidth = width;
        state.WellHeight = height;
        tiles.BuildTiles(TileSettings{blockSize, width, height, style});
    }

    // Both pictures read a buffer cell by cell at the state's block size, so they only match while
    // state and tiles hold the same geometry.
    Rows WellPicture(Well w) const { return CellPicture(renderer.WellBuffer(w), tiles, state.BlockSize); }
    Rows PreviewPicture(Well w) const { return CellPicture(renderer.PreviewBuffer(w), tiles, state.BlockSize, 2); }

    // Rows from `first` on replaced by `rows`.
    static Rows WellWith(int first, const Rows& rows)
    {
        // Starts from the empty picture, so rows not covered by `rows` stay background; `first`
        // plus the row count must stay within the 20 rows.
        Rows well = EmptyWell;
        std::copy(rows.begin(), rows.end(), well.begin() + first);
        return well;
    }

    QTemporaryDir folder;
    SkinTiles tiles;
    GameState state;
    RecordingScreen screen;
    // Declared last, so the state, tiles and screen passed to it are constructed before it by
    // member order.
    WellRenderer renderer{state, tiles, screen};
};

TEST_F(WellRendererTest, drawPaintsThePieceAndPresentsWhileEraseRestoresTheBackgroundSilently)
{
    PlacePiece(state, Well::Opponent, 6, 0, 5, 3);  // ###. over .#..
    renderer.DrawPiece(Well::Opponent);
    // Kind 6 placed at row 5 lands on rows 6 and 7, because the piece's cells start one row below
    // its position; only the opponent's buffer changes.
    EXPECT_EQ(WellPicture(Well::Opponent), WellWith(6, {"...444....", "....4....."}));
    EXPECT_EQ(WellPicture(Well::Player), EmptyWell);
    // Drawing presents the opponent's well once, named well 2; the erase below adds no present, so
    // the list stays the same.
    EXPECT_EQ(screen.calls, Rows{"well 2"});

    renderer.ErasePiece(Well::Opponent);
    EXPECT_EQ(WellPicture(Well::Opponent), EmptyWell);
    EXPECT_EQ(screen.calls, Rows{"well 2"});
}

TEST_F(WellRendererTest, aPieceOutsideTheWellIsDrawnAndErasedOnlyWhereItLiesInside)
{
    const struct {
        int kind, rotation, row, column;
        Rows expected;
    } cases[] = {
        {0, 1, -2, 4, WellWith(0, {".....0....", ".....0...."})},  // bar sticking out at the top
        {1, 0, -2, 7, WellWith(0, {"........44"})},                 // square above the top row
        {1, 0, 5, -2, WellWith(6, {"4.........", "4........."})},   // past the left wall
        {1, 0, 5, 8, WellWith(6, {".........4", ".........4"})},    // past the right wall
        {1, 0, 18, 0, WellWith(19, {".44......."})},                // one row below the floor
        {0, 0, 30, 30, EmptyWell},                                  // wholly outside
    };
    // Each case draws and then erases at one position, so the next case starts on an empty well; a
    // piece partly outside is clipped cell by cell, and one wholly outside leaves the buffer
    // untouched.
    for (const auto& [kind, rotation, row, column, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << row << ", " << column);
        PlacePiece(state, Well::Player, kind, rotation, row, column);
        renderer.DrawPiece(Well::Player);
        EXPECT_EQ(WellPicture(Well::Player), expected);
        renderer.ErasePiece(Well::Player);
        EXPECT_EQ(WellPicture(Well::Player), EmptyWell);
    }
}

TEST_F(WellRendererTest, redrawShowsTheLockedCellsButNotTheHiddenOnesAndPresents)
{
    PlacePiece(state, Well::Player, 1, 0, 2, 2);
    renderer.DrawPiece(Well::Player);  // a stale piece the redraw must cover
    SetBottomRows(state, Well::Player, {"0123456.7.", "pp.#######"});
    // A locked cell with a hidden colour is painted as background by the redraw, as the expected
    // bottom row shows.
    state.WellOf(Well::Player).colours.at(19, 1) = FirstHiddenColour;
    state.WellOf(Well::Player).colours.at(18, 7) = 3;  // the colour of an empty cell means nothing
    // Only the redraw's present is checked, so the present from the earlier draw is dropped here.
    screen.calls.clear();

    renderer.RedrawWell(Well::Player);

    // The stale piece at rows 2 and 3 is gone, so the redraw repaints the whole well and not only
    // the rows that hold locked cells.
    EXPECT_EQ(WellPicture(Well::Player), WellWith(18, {"0123456.7.", "...6666666"}));
    EXPECT_EQ(screen.calls, Rows{"well 1"});
}

TEST_F(WellRendererTest, thePreviewShowsTheNextPieceOverTheBackgroundTwoCellsIn)
{
    WellState& well = state.WellOf(Well::Player);
    well.nextPiece = PieceShape(5, 0);  // ..#. over ###.
    well.pieceColour = 2;

    renderer.DrawPreview(Well::Player);

    // The preview is four cells square; the piece is drawn in its own colour 2, and the other
    // well's preview stays background.
    EXPECT_EQ(PreviewPicture(Well::Player), (Rows{"....", "..2.", "222.", "...."}));
    EXPECT_EQ(PreviewPicture(Well::Opponent), (Rows{"....", "....", "....", "...."}));
    EXPECT_EQ(screen.calls, Rows{"preview 1"});
}

TEST_F(WellRendererTest, resettingAfterARebuildLeavesOnlyTheBackgroundAtTheNewSize)
{
    SetBottomRows(state, Well::Opponent, {"##########"});
    renderer.RedrawWell(Well::Opponent);
    state.WellOf(Well::Player).nextPiece = PieceShape(1, 0);
    renderer.DrawPreview(Well::Player);
    screen.calls.clear();

    // Smaller blocks, a wider but shorter well and a flat style: 12 cells of 16 pixels by 8 cells
    // give 192 x 128 pixels.
    SetGeometry(16, 12, 8, BlockStyle::Flat);
    renderer.ResetBuffers();

    for (const Well w : BothWells) {
        EXPECT_EQ(renderer.WellBuffer(w).size(), QSize(192, 128));
        EXPECT_EQ(WellPicture(w), Rows(8, "............"));
        EXPECT_EQ(PreviewPicture(w), Rows(4, "...."));
    }
    // Resetting repaints the buffers without presenting them.
    EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
}  // namespace falblok::test
