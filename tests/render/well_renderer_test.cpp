#include <gtest/gtest.h>

#include "render/well_renderer.h"
#include "tests/render/render_fixture.h"
#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

using Rows = std::vector<std::string>;

const Rows EmptyWell(20, "..........");

// Both wells of 10 x 20 cells at 24 pixels over the synthetic skin, buffers reset.
class WellRendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(tiles.LoadSkin(WriteBmp(folder, "skin.bmp", SyntheticSkin())), std::nullopt);
        tiles.BuildTiles(state, TileSettings{24, 10, 20, BlockStyle::Raised});
        renderer.ResetBuffers();
    }

    Rows Well(int w) const { return CellPicture(renderer.WellBuffer(w), tiles, state.BlockSize); }
    Rows Preview(int w) const { return CellPicture(renderer.PreviewBuffer(w), tiles, state.BlockSize, 2); }

    // Rows from `first` on replaced by `rows`.
    static Rows WellWith(int first, const Rows& rows)
    {
        Rows well = EmptyWell;
        std::copy(rows.begin(), rows.end(), well.begin() + first);
        return well;
    }

    QTemporaryDir folder;
    SkinTiles tiles;
    GameState state;
    RecordingScreen screen;
    WellRenderer renderer{state, tiles, screen};
};

TEST_F(WellRendererTest, drawPaintsThePieceAndPresentsWhileEraseRestoresTheBackgroundSilently)
{
    PlacePiece(state, 2, 6, 0, 5, 3);  // ###. over .#..
    renderer.DrawPiece(2);
    EXPECT_EQ(Well(2), WellWith(6, {"...444....", "....4....."}));
    EXPECT_EQ(Well(1), EmptyWell);
    EXPECT_EQ(screen.calls, Rows{"well 2"});

    renderer.ErasePiece(2);
    EXPECT_EQ(Well(2), EmptyWell);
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
    for (const auto& [kind, rotation, row, column, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << row << ", " << column);
        PlacePiece(state, 1, kind, rotation, row, column);
        renderer.DrawPiece(1);
        EXPECT_EQ(Well(1), expected);
        renderer.ErasePiece(1);
        EXPECT_EQ(Well(1), EmptyWell);
    }
}

TEST_F(WellRendererTest, redrawShowsTheLockedCellsButNotTheHiddenOnesAndPresents)
{
    PlacePiece(state, 1, 1, 0, 2, 2);
    renderer.DrawPiece(1);  // a stale piece the redraw must cover
    SetBottomRows(state, 1, {"0123456.7.", "pp.#######"});
    state.Well(1).colours.at(19, 1) = FirstHiddenColour;
    state.Well(1).colours.at(18, 7) = 3;  // the colour of an empty cell means nothing
    screen.calls.clear();

    renderer.RedrawWell(1);

    EXPECT_EQ(Well(1), WellWith(18, {"0123456.7.", "...6666666"}));
    EXPECT_EQ(screen.calls, Rows{"well 1"});
}

TEST_F(WellRendererTest, thePreviewShowsTheNextPieceOverTheBackgroundTwoCellsIn)
{
    WellState& well = state.Well(1);
    well.nextPiece = PieceShape(5, 0);  // ..#. over ###.
    well.pieceColour = 2;

    renderer.DrawPreview(1);

    EXPECT_EQ(Preview(1), (Rows{"....", "..2.", "222.", "...."}));
    EXPECT_EQ(Preview(2), (Rows{"....", "....", "....", "...."}));
    EXPECT_EQ(screen.calls, Rows{"preview 1"});
}

TEST_F(WellRendererTest, resettingAfterARebuildLeavesOnlyTheBackgroundAtTheNewSize)
{
    SetBottomRows(state, 2, {"##########"});
    renderer.RedrawWell(2);
    state.Well(1).nextPiece = PieceShape(1, 0);
    renderer.DrawPreview(1);
    screen.calls.clear();

    tiles.BuildTiles(state, TileSettings{16, 12, 8, BlockStyle::Flat});
    renderer.ResetBuffers();

    for (int w = 1; w <= 2; ++w) {
        EXPECT_EQ(renderer.WellBuffer(w).size(), QSize(192, 128));
        EXPECT_EQ(Well(w), Rows(8, "............"));
        EXPECT_EQ(Preview(w), Rows(4, "...."));
    }
    EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
}  // namespace falblok::test
