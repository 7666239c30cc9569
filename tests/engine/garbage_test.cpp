/*
 * Tests how garbage rows enter a well. Their holes come from a seeded random stream, they push the
 * stack and the falling piece up, and rows pushed past the top end the player's game. The replay
 * tests check that rows the player sent wait with pending holes until ReplayReceivedRows counts
 * them received. The generator tests check that RunGarbageGenerator pays the rows due for the
 * elapsed time at a given rate of pieces per minute, in steps of at most three.
 */
#include <gtest/gtest.h>

#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

class GarbageTest : public ::testing::Test {
protected:
    void SetUp() override { bench.ResetWells(); }
    EngineBench bench;
    WellState& Player() { return bench.state.WellOf(Well::Player); }
    WellState& Opponent() { return bench.state.WellOf(Well::Opponent); }
    // elapsedTime is kept in days, so the seconds are divided by 86400.
    void SetElapsedSeconds(double seconds) { bench.state.elapsedTime = seconds / 86400.0; }
};

TEST_F(GarbageTest, rowFillUsesEachDrawUpToItsHighestBit)
{
    // Seeding the player's garbage stream makes the holes a fixed pattern. The host gets acGarbage
    // plus the row count.
    bench.state.random.Set(Seed::PlayerGarbage, 12345);
    bench.engine.AddGarbageRows(Well::Player, 1);
    EXPECT_EQ(BottomRows(bench.state, Well::Player, 1)[0], "#.#...###.");
    EXPECT_EQ(bench.host.codes, (std::vector<int>{acGarbage + 1}));
}

TEST_F(GarbageTest, bitsCarryAcrossTheRowsOfOneCallInAWideWell)
{
    // The wide bench has 64 columns and 20 rows. Both rows come from one call, so the second row's
    // holes depend on what the first left of the draw.
    EngineBench wide(64, 20);
    wide.ResetWells();
    wide.state.random.Set(Seed::PlayerGarbage, 777);
    wide.engine.AddGarbageRows(Well::Player, 2);
    EXPECT_EQ(BottomRows(wide.state, Well::Player, 2),
              (std::vector<std::string>{"..##.#.####....####..##.######..#.##....###.##...#.##..##..#.##.",
                                        "###.#..##.##.##.##..#.....#...##..#..####.##.#.#.###..##..###..."}));
}

TEST_F(GarbageTest, rowsPushTheStackUpAndLeaveTheRowsAboveTheWellAlone)
{
    // Two rows entering below move the stack row from row 19 to row 17, the top of the three
    // bottom rows.
    SetBottomRows(bench.state, Well::Player, {"1111......"});
    Player().cells.at(-1, 2) = 1;
    bench.engine.AddGarbageRows(Well::Player, 2);
    EXPECT_EQ(BottomRows(bench.state, Well::Player, 3)[0], "1111......");
    EXPECT_EQ(Player().cells.at(-1, 2), 1);
}

TEST_F(GarbageTest, fallingPieceIsLiftedOnlyWhenItCannotFallTheRowsReceived)
{
    // rows of room below the piece -> rows received -> rows the piece moves up
    for (const auto& [room, received, lift] : std::vector<std::tuple<int, int, int>>{{1, 2, 1}, {2, 2, 0}, {0, 3, 3}}) {
        bench.ResetWells();
        PlacePiece(bench.state, Well::Player, 1, 0, 17 - room, 3);  // O resting `room` rows above the floor
        // The lift is the rows received minus the room below, never less than zero. Room 1 with 2
        // received lifts 1, room 2 with 2 lifts 0, and room 0 with 3 lifts 3.
        bench.engine.AddGarbageRows(Well::Player, received);
        EXPECT_EQ(bench.engine.PieceRow(Well::Player), 17 - room - lift) << room << " " << received;
    }
}

TEST_F(GarbageTest, liftNeverTakesThePieceAboveRowMinusTwo)
{
    SetBottomRows(bench.state, Well::Player, std::vector<std::string>(18, "#........."));
    PlacePiece(bench.state, Well::Player, 1, 0, -1, 3);
    for (int c = 3; c <= 6; ++c)
        Player().cells.at(1, c) = 1;
    // pieceY counts 16 per row. A lift of 3 from row -1 would reach row -4, but the piece stops at
    // row -2, pieceY -32.
    bench.engine.AddGarbageRows(Well::Player, 3);
    EXPECT_EQ(Player().pieceY, -32);
}

TEST_F(GarbageTest, rowsPushedOutAtTheTopEndThePlayersGameAfterTheRedraw)
{
    // Two rows pushed in move row 1 to row -1, outside the well. The player tops out after the
    // painter's redraw and draw.
    Player().cells.at(1, 5) = 1;
    bench.engine.AddGarbageRows(Well::Player, 2);
    EXPECT_EQ(bench.host.topOuts, std::vector<Well>{Well::Player});
    EXPECT_EQ(bench.painter.calls, (std::vector<std::string>{"redraw 1", "draw 1"}));
    EXPECT_NE(BottomRows(bench.state, Well::Player, 1)[0], "..........");

    bench.host.topOuts.clear();
    // Row 2 only reaches row 0 after two more rows, which is still inside the well, so there is no
    // top-out.
    Player().cells.at(2, 5) = 1;  // now row 2 only, below the two rows pushed out
    for (int c = 0; c < 10; ++c)
        Player().cells.at(1, c) = 0;
    bench.engine.AddGarbageRows(Well::Player, 2);
    EXPECT_TRUE(bench.host.topOuts.empty());
}

TEST_F(GarbageTest, withoutAReplayRowsSentToTheOpponentHaveShutHoles)
{
    Player().rowsSent = 1;
    // Without a replay, receivedByReplay stays zero. The row the player sent keeps its holes shut
    // as pending 'p' cells, and the opponent's well reports no code to the host.
    bench.engine.AddGarbageRows(Well::Opponent, 1);
    const std::string row = BottomRows(bench.state, Well::Opponent, 1)[0];
    EXPECT_EQ(row.find('.'), std::string::npos) << row;
    EXPECT_NE(row.find('p'), std::string::npos) << row;
    EXPECT_TRUE(bench.host.codes.empty());
}

TEST_F(GarbageTest, replayBandOpensReceivedRowsAndRecoloursTheExtraOnes)
{
    // The player has sent 5 rows, the replay received 3: two rows wait with pending holes.
    Player().rowsSent = 5;
    // Five rows sent and three received leave the two bottom rows of the band waiting with pending
    // cells.
    bench.state.receivedByReplay = 3;
    SetBottomRows(bench.state, Well::Opponent, {"##p###p###", "#p####p###", "p#########", "#########p", "p########p"});
    // Raising received from 3 to 5 opens only the pending cells of the two bottom rows. The three
    // rows above keep theirs, and no row is added.
    bench.engine.ReplayReceivedRows(2);
    EXPECT_EQ(bench.state.receivedByReplay, 5);
    EXPECT_EQ(BottomRows(bench.state, Well::Opponent, 5),
              (std::vector<std::string>{"##p###p###", "#p####p###", "p#########", "#########.", ".########."}));
    EXPECT_EQ(BottomRows(bench.state, Well::Opponent, 6)[0], "..........");  // no row added

    // Two rows more than the player sent: they come in with open holes, the bottom five
    // rows show garbage and the two above them the extra colour.
    bench.engine.ReplayReceivedRows(2);
    // The count passes the 5 sent by two, so two rows are added with open holes.
    EXPECT_EQ(bench.state.receivedByReplay, 7);
    const std::vector<std::string> rows = BottomRows(bench.state, Well::Opponent, 7);
    // i counts down from the top of the seven bottom rows: i < 2 are the two upper rows and i >= 5
    // the two nearest the floor.
    for (int i = 0; i < 7; ++i) {
        if (i >= 5) {
            EXPECT_EQ(rows[static_cast<size_t>(i)].find('p'), std::string::npos);
        }
        const bool extra = i < 2;
        for (char cell : rows[static_cast<size_t>(i)])
            if (cell == '#' || cell == '7') {
                EXPECT_EQ(cell, extra ? '7' : '#') << "row " << i << ": " << rows[static_cast<size_t>(i)];
            }
    }
    EXPECT_NE((rows[5] + rows[6]).find('.'), std::string::npos);  // open holes
}

TEST_F(GarbageTest, receivedRowsAboveElevenOpenOnlyTheRowsInsideTheGrid)
{
    // In a 6x6 well, receiving 7 rows from a sent count of 10 touches rows 2 down to -4.
    EngineBench small(6, 6);
    small.ResetWells();
    WellState& opponent = small.state.WellOf(Well::Opponent);
    small.state.WellOf(Well::Player).rowsSent = 10;
    opponent.cells.at(-2, 0) = 1;
    opponent.colours.at(-2, 0) = PendingColour;
    // Rows outside the grid are skipped, but row -2 lies inside it, so its pending cell is emptied
    // and the count still reaches 7.
    small.engine.ReplayReceivedRows(7);  // rows 2 down to -4: the last two lie above the grid
    EXPECT_EQ(small.state.receivedByReplay, 7);
    EXPECT_EQ(opponent.cells.at(-2, 0), 0);
}

TEST_F(GarbageTest, generatorPaysASmallBacklogInRandomStepsAndCatchesUp)
{
    // 11 seconds at 60 pieces per minute are 11 pieces. The 3.3 rows this gives are rounded down
    // to 3 due.
    SetElapsedSeconds(11);  // 60 pieces per minute: 3.3 rows, 3 due
    int ticks = 0;
    // The limit of 100 ticks ends the loop if the generator stops paying.
    while (Opponent().rowsSent < 3 && ticks < 100) {
        const int before = Opponent().rowsSent;
        bench.engine.RunGarbageGenerator(60);
        const int paid = Opponent().rowsSent - before;
        EXPECT_GE(paid, 0);
        EXPECT_LE(paid, 2);
        ++ticks;
    }
    EXPECT_EQ(Opponent().rowsSent, 3);
    bench.engine.RunGarbageGenerator(60);
    EXPECT_EQ(Opponent().rowsSent, 3);  // nothing more is due
}

TEST_F(GarbageTest, generatorSendsThreeRowsWhileFourOrMoreAreDue)
{
    // 24 pieces give 7.2 rows, 7 due. The first two calls send 3 each, leaving 1, and the third
    // call pays at most that one.
    SetElapsedSeconds(24);  // 7.2 rows, 7 due at 60 pieces per minute
    bench.engine.RunGarbageGenerator(60);
    EXPECT_EQ(Opponent().rowsSent, 3);
    bench.engine.RunGarbageGenerator(60);
    EXPECT_EQ(Opponent().rowsSent, 6);
    EXPECT_EQ(bench.host.codes, (std::vector<int>{acGarbage + 3, acGarbage + 3}));
    bench.engine.RunGarbageGenerator(60);
    EXPECT_LE(Opponent().rowsSent, 7);
}

}  // namespace
}  // namespace falblok::test
