/*
 * Tests how the engine drops a falling piece and what follows a lock: row clears, rows sent to the
 * other well, host codes, painter calls and top-outs. Each test builds a well from text rows,
 * places a piece with PlacePiece, calls DropPiece with a row count, and reads the result back as
 * rows of text or single cells. A drop with dropPending set locks only when the lock would clear a
 * row. Otherwise the piece rests where it stopped, unlocked.
 */
#include <gtest/gtest.h>

#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

// An O piece (kind 1) at cell (row, column) has its blocks in rows row+1..row+2 and
// columns column+1..column+2.
class DropTest : public ::testing::Test {
protected:
    // ResetWells runs before each test, so no well carries cells, counters or flags over from the
    // one before.
    void SetUp() override { bench.ResetWells(); }
    EngineBench bench;
    WellState& Player() { return bench.state.WellOf(Well::Player); }
};

TEST_F(DropTest, oneRowDropOntoTheStackLocksInTheSameCall)
{
    // Dropping one row moves the blocks to rows 18..19, on the floor. Since the piece can fall no
    // further, the same call locks it and counts it in piecesDropped.
    PlacePiece(bench.state, Well::Player, 1, 0, 16, 3);  // blocks in rows 17..18, one above the floor
    const int dropped = Player().piecesDropped;
    bench.engine.DropPiece(Well::Player, 1);
    EXPECT_EQ(BottomRows(bench.state, Well::Player, 2), (std::vector<std::string>{"....44....", "....44...."}));
    EXPECT_EQ(Player().piecesDropped, dropped + 1);

    // After the one-row drop the blocks lie in rows 16..17, on top of the first O. Row 16 is
    // therefore the first of the four bottom rows read below.
    PlacePiece(bench.state, Well::Player, 1, 0, 14, 3);  // resting on the locked O
    bench.engine.DropPiece(Well::Player, 1);
    EXPECT_EQ(BottomRows(bench.state, Well::Player, 4)[0], "....44....");
}

TEST_F(DropTest, dropOfZeroRowsLocksWithoutMoving)
{
    PlacePiece(bench.state, Well::Player, 1, 0, 5, 3);
    // A count of zero still locks in place: rows 6..7, columns 4..5 become 1.
    bench.engine.DropPiece(Well::Player, 0);
    EXPECT_EQ(Player().cells.at(6, 4), 1);
    EXPECT_EQ(Player().cells.at(7, 5), 1);
}

TEST_F(DropTest, fallingPieceThatStillFitsBelowIsNotLocked)
{
    PlacePiece(bench.state, Well::Player, 1, 0, 5, 3);
    // Moving from row 5 to 6 leaves room below the blocks in rows 7..8. Nothing is written into
    // cells and the painter is never called.
    bench.engine.DropPiece(Well::Player, 1);
    EXPECT_EQ(bench.engine.PieceRow(Well::Player), 6);
    EXPECT_EQ(Player().cells.at(7, 4), 0);
    EXPECT_TRUE(bench.painter.calls.empty());
}

TEST_F(DropTest, slideDropThatClearsNothingRestsUnlocked)
{
    PlacePiece(bench.state, Well::Player, 1, 0, 2, 3);
    Player().dropPending = true;
    const int dropped = Player().piecesDropped;
    // The O slides to row 17, with blocks in rows 18..19. No row is full, so dropPending stays
    // set, cells stay empty and nothing is counted or sent to the host.
    bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
    EXPECT_TRUE(Player().dropPending);
    EXPECT_EQ(bench.engine.PieceRow(Well::Player), 17);
    EXPECT_EQ(BottomRows(bench.state, Well::Player, 2), (std::vector<std::string>{"..........", ".........."}));
    EXPECT_EQ(Player().colours.at(19, 4), 4);  // the colours written stay
    EXPECT_EQ(Player().piecesDropped, dropped);
    EXPECT_EQ(Player().rowsCleared, 0);
    EXPECT_TRUE(bench.host.codes.empty());
}

TEST_F(DropTest, slideDropThatClearsARowLocksAndWritesTheDropCodeForThePlayerOnly)
{
    // Both wells run the same case, with a reset before each so the host codes of the first do not
    // count in the second.
    for (const Well w : BothWells) {
        bench.ResetWells();
        // The O fills columns 4..5 of rows 18..19, completing row 19. After the clear its upper
        // half drops into the bottom row.
        SetBottomRows(bench.state, w, {"####..####"});
        PlacePiece(bench.state, w, 1, 0, 2, 3);
        bench.state.WellOf(w).dropPending = true;
        bench.engine.DropPiece(w, bench.state.WellHeight);
        EXPECT_FALSE(bench.state.WellOf(w).dropPending);
        EXPECT_EQ(bench.state.WellOf(w).rowsCleared, 1);
        EXPECT_EQ(BottomRows(bench.state, w, 1)[0], "....44....");
        // Only a clear in the player's well reports acDrop to the host.
        EXPECT_EQ(bench.host.codes, w == Well::Player ? std::vector<int>{acDrop} : std::vector<int>{});
    }
}

TEST_F(DropTest, lockOrderDrawsClearsTakesTheNextPieceThenRefreshes)
{
    // The painter log shows the locked piece drawn, the well redrawn, the preview drawn and the
    // new piece drawn, in that order. The host is refreshed once.
    PlacePiece(bench.state, Well::Player, 1, 0, 2, 3);
    bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
    EXPECT_EQ(bench.painter.calls,
              (std::vector<std::string>{"draw 1", "redraw 1", "preview 1", "draw 1"}));
    EXPECT_EQ(bench.host.refreshes, 1);
    bench.engine.DropPiece(Well::Opponent, bench.state.WellHeight);
    EXPECT_EQ(bench.host.refreshes, 1);  // opponent locks refresh nothing
}

TEST_F(DropTest, clearsSendOneRowFewerThanCleared)
{
    // rows cleared at once -> rows sent
    for (const auto& [rows, sent] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}) {
        bench.ResetWells();
        // Each stack row is full but for column 9, which the vertical bar fills, so exactly `rows`
        // rows clear at once. For example, 4 rows cleared send 3.
        std::vector<std::string> stack(static_cast<size_t>(rows), "#########.");
        SetBottomRows(bench.state, Well::Player, stack);
        PlacePiece(bench.state, Well::Player, 0, 1, 10, 8);  // vertical bar into column 9
        bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
        EXPECT_EQ(Player().rowsCleared, rows);
        EXPECT_EQ(Player().rowsSent, sent);
        int garbageRows = 0;
        // A garbage row in the opponent's well holds a filled '#' or pending 'p' cell. An empty
        // row holds neither.
        for (const std::string& row : WellRows(bench.state, Well::Opponent))
            garbageRows += row.find('#') != std::string::npos || row.find('p') != std::string::npos;
        EXPECT_EQ(garbageRows, sent) << rows << " rows";
    }
}

TEST_F(DropTest, rowsTheReplayAlreadyReceivedAreNotSentAgain)
{
    // The 3 rows cleared send 2, raising rowsSent from 4 to 6. Row 5 is already counted as
    // received by the replay, so only the sixth enters the opponent's well: one garbage row.
    bench.state.receivedByReplay = 5;
    Player().rowsSent = 4;
    SetBottomRows(bench.state, Well::Player, {"#########.", "#########.", "#########."});
    PlacePiece(bench.state, Well::Player, 0, 1, 10, 8);
    bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
    EXPECT_EQ(Player().rowsSent, 6);
    EXPECT_EQ(BottomRows(bench.state, Well::Opponent, 2)[0], "..........");
    EXPECT_NE(BottomRows(bench.state, Well::Opponent, 1)[0], "..........");
}

TEST_F(DropTest, opponentsFourRowClearPushesThreeRowsIntoThePlayersWell)
{
    // A four-row clear in the opponent's well sends 3 rows. Because they enter the player's well,
    // the host gets acGarbage + 3.
    SetBottomRows(bench.state, Well::Opponent, {"#########.", "#########.", "#########.", "#########."});
    PlacePiece(bench.state, Well::Opponent, 0, 1, 10, 8);
    bench.engine.DropPiece(Well::Opponent, bench.state.WellHeight);
    EXPECT_EQ(bench.state.WellOf(Well::Opponent).rowsSent, 3);
    EXPECT_EQ(bench.host.codes, (std::vector<int>{acGarbage + 3}));
    for (const std::string& row : BottomRows(bench.state, Well::Player, 3))
        EXPECT_NE(row.find('#'), std::string::npos);
}

TEST_F(DropTest, pendingBlocksKeepARowFromBeingFull)
{
    // The 'p' in column 1 is a pending block. With the bar filling column 9 the row would
    // otherwise be complete, yet nothing clears.
    SetBottomRows(bench.state, Well::Player, {"#p#######."});
    PlacePiece(bench.state, Well::Player, 0, 1, 16, 8);
    bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
    EXPECT_EQ(Player().rowsCleared, 0);
}

TEST_F(DropTest, onlyTheRowsOfThePiecesBoxAreTested)
{
    // Row 19 is full already, but the O piece locks in rows 14..15.
    SetBottomRows(bench.state, Well::Player, {"####..####", "#...######", "#...######", "#...######", "##########"});
    // Column 4 is filled in rows 16..18, so the O stops on row 16. Its blocks fill columns 4..5 of
    // rows 14..15, completing row 15 only.
    PlacePiece(bench.state, Well::Player, 1, 0, 2, 3);
    bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
    EXPECT_EQ(Player().rowsCleared, 1);
    // Row 19, full from the start, stays, because only rows 14..15 were tested.
    EXPECT_EQ(BottomRows(bench.state, Well::Player, 1)[0], "##########");
}

TEST_F(DropTest, blocksAboveTheWellAreNeverShiftedByAClear)
{
    SetBottomRows(bench.state, Well::Player, {"####..####"});
    // Row -1 lies above the well. The clear shifts only rows inside it.
    Player().cells.at(-1, 0) = 1;
    Player().colours.at(-1, 0) = 3;
    PlacePiece(bench.state, Well::Player, 1, 0, 2, 3);
    bench.engine.DropPiece(Well::Player, bench.state.WellHeight);
    EXPECT_EQ(Player().cells.at(-1, 0), 1);
    // Row 0 stays empty: nothing from row -1 moved down into it.
    EXPECT_EQ(Player().cells.at(0, 0), 0);
}

TEST_F(DropTest, blockedSpawnIsTheWellsTopOut)
{
    for (const Well w : BothWells) {
        bench.ResetWells();
        // A full row 0 blocks the spawn, which puts the piece's first block row in row 0.
        for (int c = 0; c < 10; ++c)
            bench.state.WellOf(w).cells.at(0, c) = 1;
        // The O in column 0 falls to the floor and locks. The next piece is then taken and cannot
        // fit.
        PlacePiece(bench.state, w, 1, 0, 10, 0);
        // topOuts is cleared for each well, so the check sees only this drop's top-out.
        bench.host.topOuts.clear();
        bench.engine.DropPiece(w, bench.state.WellHeight);
        EXPECT_EQ(bench.host.topOuts, std::vector<Well>{w});
    }
}

}  // namespace
}  // namespace falblok::test
