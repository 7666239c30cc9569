/*
 * Exercises replay of an opponent's record. Each case loads a record, ticks the archive-game box
 * and starts a game, then drives the bench with letter scripts and checks the pace timer and the
 * replay counters. Codes of value 0 split the record into slices. A slice is spread over the pace
 * timer, and the next slice waits until the player writes a mark. A final round trip records a
 * played game and replays it on a second bench.
 */
#include <gtest/gtest.h>

#include "tests/support/game_bench.h"
#include "tests/support/record_codes.h"
#include "tests/support/well_text.h"

namespace falblok::test {
namespace {

// A game against a replayed record loaded with "Загрузить" (the numero mark).
class ReplayTest : public ::testing::Test {
protected:
    // Installs the codes, with seed 3, as the opponent record, then sets the archive-game box and
    // the entry name before NewGame starts the game.
    void Race(const std::vector<uint8_t>& codes)
    {
        bench.session.game.OpponentRecord() = RecordOf(codes, 3);
        bench.session.form.SetChecked(CheckBox::CB_ArcGame, true);
        bench.session.form.SetText(TextEdit::E_ArcName, QStringLiteral("№ 1"));
        bench.NewGame();
    }
    GameState& State() { return bench.State(); }
    const OpponentReplay& Replay() { return bench.session.game.Replay(); }
    const GameSetup& StartedAs() { return bench.session.game.Setup(); }
    ManualTimers& Timers() { return bench.session.timers; }

    GameBench bench;
};

TEST_F(ReplayTest, sliceIsPacedByItsMovingActionsAndCarriedOutOnePerStep)
{
    // Seven codes come before the first mark (0). Six of them count as moving, which gives the
    // 0.84 × 6 / 7 tempo checked after the player's mark.
    Race({7, 7, 2, 2, 1, 6, 10, 0, 7});
    EXPECT_TRUE(StartedAs().replayRunning);
    EXPECT_TRUE(Timers().TimerEnabled(Timer::ReplayPace));
    // Before the first slice is read, the timer runs at 20 ms.
    EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), 20);
    bench.Play("O");
    EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), 419);  // 3000 x 0.84 / 6 in extended precision
    EXPECT_EQ(Replay().ActionsDecoded(), 7);
    EXPECT_EQ(Replay().MarksRead(), 1);
    bench.Play("OOOOOO");
    EXPECT_EQ(State().WellOf(Well::Opponent).keyPresses, 6);
    EXPECT_EQ(State().receivedByReplay, 2);
    EXPECT_EQ(Replay().QueueIndex(), 7);

    bench.Play("O");  // the slice is used up and the player has no mark yet: nothing moves
    EXPECT_EQ(Replay().QueueIndex(), 7);
    bench.Play("M");
    EXPECT_EQ(Replay().MarksWritten(), 1);
    EXPECT_DOUBLE_EQ(Replay().TempoFactor(), 0.84 * 6 / 7);
    EXPECT_EQ(Replay().QueueIndex(), -1);
    // The next slice holds one moving code, so the interval is 3000 × 0.72 / 1, which falls just
    // below 2160.
    bench.Play("O");
    EXPECT_EQ(Replay().ActionsDecoded(), 8);
    EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), 2159);  // trunc(3000 x 0.72)
}

TEST_F(ReplayTest, thePaceSpreadsTempoTimesTheMarkIntervalOverTheSlicesMovingActionsTruncated)
{
    // moving actions in the first slice -> interval
    for (const auto& [moves, interval] : std::vector<std::pair<int, int>>{{5, 503}, {6, 419}, {7, 359}, {11, 229}}) {
        // Every code 8 counts as moving here. For example, 11 codes give 2520 / 11 ≈ 229.1,
        // truncated to 229, and 5 codes give 503 because the product sits just below 2520.
        Race(std::vector<uint8_t>(static_cast<size_t>(moves), 8));
        bench.Play("O");
        EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), interval) << moves;
    }
}

TEST_F(ReplayTest, garbageOnlySliceKeepsTheIntervalAndTinyIntervalsBecomeOneMillisecond)
{
    // The first slice has two moving codes, giving 1259 from 2520 / 2. The second slice holds only
    // code 10, and the interval is left unchanged.
    Race({8, 8, 0, 10, 10, 0});
    bench.Play("OO");
    EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), 1259);  // 2520 just below, in extended precision
    bench.Play("MOO");
    EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), 1259);
    EXPECT_EQ(State().receivedByReplay, 4);

    // 3000 moving codes give 0.84 ms, which truncates to 0 and is raised to 1.
    Race(std::vector<uint8_t>(3000, 8));
    bench.Play("O");
    EXPECT_EQ(Timers().TimerInterval(Timer::ReplayPace), 1);
}

TEST_F(ReplayTest, recordStartingWithATimeMarkStopsTheReplayAtOnce)
{
    // The record opens with a mark, so the first step finds an empty slice and disables the timer
    // without moving the piece.
    Race({0, 7, 7});
    bench.Play("O");
    EXPECT_FALSE(Timers().TimerEnabled(Timer::ReplayPace));
    EXPECT_EQ(State().WellOf(Well::Opponent).keyPresses, 0);
    bench.Play("PP");  // resume enables it again; the next slice waits for the player's mark
    EXPECT_TRUE(Timers().TimerEnabled(Timer::ReplayPace));
    bench.Play("O");
    EXPECT_EQ(State().WellOf(Well::Opponent).keyPresses, 0);
    bench.Play("MO");
    EXPECT_EQ(State().WellOf(Well::Opponent).keyPresses, 1);
}

TEST_F(ReplayTest, replayEndsQuietlyAfterTheLastCodeOfAPartialPage)
{
    // The 601 codes have no mark. The last step, after the player's mark, finds nothing left,
    // disables the timer and leaves the game running.
    Race(std::vector<uint8_t>(601, 8));
    bench.Play(std::string(601, 'O'));
    EXPECT_EQ(State().WellOf(Well::Opponent).keyPresses, 601);
    bench.Play("M");
    bench.Play("O");
    EXPECT_FALSE(Timers().TimerEnabled(Timer::ReplayPace));
    EXPECT_EQ(Replay().ActionsDecoded(), 601);
    EXPECT_EQ(bench.Status(), GameStatus::Running);
}

TEST_F(ReplayTest, secondGameWithTheSameEntryReplaysItFromTheStart)
{
    Race({7, 6, 6});
    bench.Play("OOO");
    bench.NewGame();
    EXPECT_TRUE(StartedAs().replayRunning);
    bench.Play("O");
    EXPECT_EQ(Replay().ActionsDecoded(), 3);
    EXPECT_EQ(State().WellOf(Well::Opponent).keyPresses, 1);
}

TEST_F(ReplayTest, opponentsTopOutEndsTheGameWhenThePostedMessageArrives)
{
    // Forty codes 6 are enough to top out the opponent's well. The loop stops as soon as the
    // status changes and is capped at forty steps.
    Race(std::vector<uint8_t>(40, 6));
    for (int i = 0; i < 40 && bench.Status() == GameStatus::Running; ++i)
        bench.Play("O");
    EXPECT_EQ(bench.Status(), GameStatus::Over);
    EXPECT_EQ(bench.session.game.LastGameOverReason(), GameOverReason::OpponentOut);
    EXPECT_EQ(bench.session.form.verdicts, std::vector<bool>{true});
    EXPECT_FALSE(Timers().TimerEnabled(Timer::ReplayPace));
}

TEST_F(ReplayTest, foreignRecordCannotCarryThePieceOutOfTheGrid)
{
    // Eighty moves each way push against both walls, mixed with codes 12 to 15. The piece's
    // column, pieceX divided by BlockSize, must stay at or above -3.
    std::vector<uint8_t> codes(80, acMoveLeft);
    codes.insert(codes.end(), {acSlideLeft, acSlideLeft, 15, 15, 15});
    codes.insert(codes.end(), 80, acMoveRight);
    codes.insert(codes.end(), {acRotate, acSlideRight, acDrop, 12, 13, 14});
    Race(codes);
    while (Timers().TimerEnabled(Timer::ReplayPace) && bench.Status() == GameStatus::Running)
        bench.Play("OM");
    EXPECT_GE(State().WellOf(Well::Opponent).pieceX / State().BlockSize, -3);
}

// Recording a game and replaying it drives the same engine through the same entry
// points: the replayed well ends as the played one did.
TEST(ReplayRoundTrip, replayedGameRebuildsThePlayersWell)
{
    GameBench played;
    played.NewGame(77);
    played.Play("LLLLC RRRRC UUC SL G ULLC RRRC LLC M RC SRX G DDDD UUU RRRRRC LLLLLC SLL C URC ULLLLC M SRG RRC LLC");
    ASSERT_EQ(played.Status(), GameStatus::Running);
    const GameRecord record = played.session.game.PlayerRecord();

    GameBench replayed;
    // The second bench starts with seed 1 rather than 77, so matching wells, drop counts and
    // cleared rows must come from the record alone.
    replayed.session.game.OpponentRecord() = record;
    replayed.session.form.SetChecked(CheckBox::CB_ArcGame, true);
    replayed.session.form.SetText(TextEdit::E_ArcName, QStringLiteral("№ 2"));
    replayed.NewGame(1);
    // A fixed 400 rounds of step and mark bound the replay.
    for (int i = 0; i < 400; ++i)
        replayed.Play("OM");
    EXPECT_EQ(WellRows(replayed.State(), Well::Opponent), WellRows(played.State(), Well::Player));
    EXPECT_EQ(replayed.State().WellOf(Well::Opponent).piecesDropped, played.State().WellOf(Well::Player).piecesDropped);
    EXPECT_EQ(replayed.State().WellOf(Well::Opponent).rowsCleared, played.State().WellOf(Well::Player).rowsCleared);
}

}  // namespace
}  // namespace falblok::test
