/*
 * Tests the life of a game on GameBench: starting it, its seed, gravity ticks, the generator,
 * pauses, time marks, Esc and game over, the sixteen-rows reminder and saving the record. Time is
 * driven by hand through the manual clock and WholeGravityTick, so every step happens only when a
 * test calls it. The results double counts resets, refreshes, admissions and statistics, and the
 * form records verdicts and messages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/support/game_bench.h"

namespace falblok::test {
namespace {

// One minute in milliseconds, the unit AdvanceMilliseconds takes.
constexpr double Minute = 60000.0;

TEST(Lifecycle, newGameSetsStatusControlsTimersAndTheOpponentsSpeed)
{
    GameBench bench;
    MemoryForm& form = bench.session.form;
    form.SetIntValue(NumEdit::E_Interval, 700);
    // The first argument is the game number and the second turns the generator on, which gives the
    // opponent speed 60. Turning it off in the second game gives 0.
    bench.NewGame(5, true);
    EXPECT_TRUE(form.gamePageShown);
    EXPECT_EQ(form.StatusPanel1(), "Game");
    EXPECT_FALSE(form.IsEnabled(Control::PageCtrl));
    EXPECT_FALSE(form.IsEnabled(Control::Button1));
    EXPECT_FALSE(form.IsEnabled(Control::E_ArcName));
    const ManualTimers& timers = bench.session.timers;
    EXPECT_TRUE(timers.TimerEnabled(Timer::Gravity));
    EXPECT_TRUE(timers.TimerEnabled(Timer::TimeMark));
    EXPECT_FALSE(timers.TimerEnabled(Timer::ReplayPace));
    EXPECT_EQ(timers.TimerInterval(Timer::Gravity), 700);
    EXPECT_EQ(timers.TimerInterval(Timer::TimeMark), 3000);
    EXPECT_EQ(timers.TimerInterval(Timer::ReplayPace), 20);
    // The gravity interval is kept in days: 700 ms is 700 / 86,400,000 of a day.
    EXPECT_DOUBLE_EQ(bench.session.game.GravityInterval(), 700 / 86400000.0);
    EXPECT_EQ(bench.Status(), GameStatus::Running);
    EXPECT_EQ(bench.State().startTime, bench.session.clock.now);
    EXPECT_EQ(bench.results.resets, 1);
    EXPECT_EQ(bench.session.game.Setup().opponentSpeed, 60);

    bench.NewGame(5, false);
    EXPECT_EQ(bench.session.game.Setup().opponentSpeed, 0);
}

TEST(Lifecycle, repeatedGameNumberDealsTheSamePiecesAndIsStoredInTheRecord)
{
    GameBench bench;
    auto firstKinds = [&] {
        std::vector<int> kinds;
        for (int i = 0; i < 5; ++i) {
            kinds.push_back(bench.Player().pieceKind);
            bench.Play("C");
        }
        return kinds;
    };
    bench.NewGame(-7);
    // -7 is kept as the 32-bit pattern 0xFFFFFFF9, which is also what the garbage stream starts
    // from.
    EXPECT_EQ(bench.session.game.PlayerRecord().Seed(), -7);  // a negative number is its 32-bit pattern
    EXPECT_EQ(bench.State().random.Get(Seed::PlayerGarbage), 0xFFFFFFF9u);
    const auto kinds = firstKinds();
    bench.NewGame(-7);
    // The same game number deals the same first five pieces.
    EXPECT_EQ(firstKinds(), kinds);
}

TEST(Lifecycle, withoutRepeatTheNumberBoxShowsTheGameAboutToStart)
{
    GameBench bench;
    MemoryForm& form = bench.session.form;
    // With repeat unticked, the number comes from the random stream. The box shows 4321, and the
    // next game shows the stream's value after this deal.
    form.SetChecked(CheckBox::CB_LastG, false);
    bench.State().random.Set(Seed::PlayerPieces, 4321);
    bench.session.game.NewGameClicked();
    EXPECT_EQ(form.IntValue(NumEdit::E_GSeed), 4321);
    EXPECT_EQ(bench.session.game.PlayerRecord().Seed(), 4321);
    EXPECT_FALSE(bench.session.game.Setup().seedRepeated);
    const auto streamAfterDeal = static_cast<int32_t>(bench.State().random.Get(Seed::PlayerPieces));
    bench.session.game.NewGameClicked();
    EXPECT_EQ(form.IntValue(NumEdit::E_GSeed), streamAfterDeal);
}

TEST(Lifecycle, newPieceTakesItsFirstStepOneIntervalAfterItAppeared)
{
    GameBench bench;
    bench.NewGame();
    ManualClock& clock = bench.session.clock;
    const int row = bench.session.game.GameEngine().PieceRow(Well::Player);
    // At 999 ms the piece has not yet moved; the step comes at the full 1000 ms.
    clock.AdvanceMilliseconds(999);
    bench.session.WholeGravityTick();
    EXPECT_EQ(bench.session.game.GameEngine().PieceRow(Well::Player), row);
    clock.AdvanceMilliseconds(1);
    bench.session.WholeGravityTick();
    EXPECT_EQ(bench.session.game.GameEngine().PieceRow(Well::Player), row + 1);
    bench.session.WholeGravityTick();  // no time passed, but the spawn time is still the old one
    EXPECT_EQ(bench.session.game.GameEngine().PieceRow(Well::Player), row + 2);
    EXPECT_EQ(bench.Codes(), (std::vector<int>{acStepDown, acStepDown}));
    // Each of the three ticks refreshed the indicators.
    EXPECT_EQ(bench.results.refreshes, 3);
}

TEST(Lifecycle, gravityTickLocksAWaitingSlideDropWhereItLies)
{
    GameBench bench;
    bench.NewGame();
    bench.Play("S");
    ASSERT_TRUE(bench.Player().dropPending);
    const int dropped = bench.Player().piecesDropped;
    // A waiting slide-drop is locked by the tick where it lies, and it is written as acDrop.
    bench.session.WholeGravityTick();
    EXPECT_FALSE(bench.Player().dropPending);
    EXPECT_EQ(bench.Player().piecesDropped, dropped + 1);
    EXPECT_EQ(bench.Codes(), std::vector<int>{acDrop});
}

TEST(Lifecycle, generatorRunsOnTheGravityTickUnlessTheOpponentIsAReplay)
{
    GameBench bench;
    bench.NewGame(5, true);
    bench.State().elapsedTime = 30.0 / 86400.0;  // 9 rows due at 60 pieces per minute
    bench.session.WholeGravityTick();
    EXPECT_EQ(bench.State().WellOf(Well::Opponent).rowsSent, 3);
    bench.session.form.SetChecked(CheckBox::CB_Rubb, false);
    // With the generator box cleared, a further tick sends no more rows.
    bench.session.WholeGravityTick();
    EXPECT_EQ(bench.State().WellOf(Well::Opponent).rowsSent, 3);
}

TEST(Lifecycle, timeMarkIsAppendedAndTheMarkTimerRestartsAtNew)
{
    GameBench bench;
    bench.NewGame();
    bench.Play("MM");
    EXPECT_EQ(bench.Codes(), (std::vector<int>{acTimeMark, acTimeMark}));
    // The marks are written as codes, but MarksWritten counts only while a replay runs.
    EXPECT_EQ(bench.session.game.Replay().MarksWritten(), 0);  // counted only while a replay runs
    EXPECT_EQ(bench.session.game.Replay().MarkInterval(), 3000);
}

TEST(Lifecycle, pauseKeepsThePlayingTimeAndResumeGoesOnFromIt)
{
    GameBench bench;
    bench.NewGame();
    MemoryForm& form = bench.session.form;
    // 0.25/1440 of a day is 15 s of playing time.
    bench.State().elapsedTime = 0.25 / 1440;  // as the last refresh left it
    bench.Play("P");
    EXPECT_EQ(form.StatusPanel1(), "Pause");
    EXPECT_EQ(bench.Status(), GameStatus::Paused);
    EXPECT_TRUE(form.IsEnabled(Control::PageCtrl));
    EXPECT_TRUE(form.IsEnabled(Control::Button1));
    EXPECT_FALSE(bench.session.timers.TimerEnabled(Timer::Gravity));

    bench.session.clock.AdvanceMilliseconds(10 * Minute);
    bench.Play("LLG");  // nothing moves while paused
    EXPECT_TRUE(bench.Codes().empty());
    bench.Play("P");
    EXPECT_EQ(form.StatusPanel1(), "Game");
    EXPECT_EQ(bench.Status(), GameStatus::Running);
    // Resuming sets the start time back by the playing time, so the ten paused minutes are not
    // counted: 15 s remain.
    EXPECT_NEAR(bench.session.clock.now - bench.State().startTime, 0.25 / 1440, 1e-9);
}

TEST(Lifecycle, resumeCreditsTheOpponentOnlyALowerGeneratorSpeed)
{
    // E_AddRub during the pause, generator box during the pause -> credited speed
    for (const auto& [rate, generator, credited] :
         std::vector<std::tuple<int, bool, int>>{{40, true, 40}, {80, true, 60}, {60, false, 0}}) {
        GameBench bench;
        bench.NewGame(5, true);
        bench.Play("P");
        bench.session.form.SetIntValue(NumEdit::E_AddRub, rate);
        bench.session.form.SetChecked(CheckBox::CB_Rubb, generator);
        bench.Play("P");
        EXPECT_EQ(bench.session.game.Setup().opponentSpeed, credited) << rate << " " << generator;
    }
}

TEST(Lifecycle, pauseKeyBeforeAnyGameDoesNothing)
{
    GameBench bench;
    bench.Play("P");
    EXPECT_EQ(bench.session.form.StatusPanel1(), "");
    EXPECT_EQ(bench.Status(), GameStatus::Idle);
    EXPECT_FALSE(bench.session.timers.TimerEnabled(Timer::Gravity));
}

TEST(Lifecycle, escAfterTwentyRowsAgainstTenIsAWinThatGoesToTheTopList)
{
    GameBench bench;
    bench.NewGame();
    bench.Player().rowsSent = 20;
    bench.State().WellOf(Well::Opponent).rowsSent = 10;
    bench.Play("E");
    EXPECT_EQ(bench.Status(), GameStatus::Over);
    EXPECT_EQ(bench.session.form.StatusPanel1(), "");
    EXPECT_EQ(bench.session.form.verdicts, std::vector<bool>{true});
    // Twenty rows against ten is a win, and both the top-100 admission and the statistics run
    // once.
    EXPECT_EQ(bench.results.admissions, 1);
    EXPECT_EQ(bench.results.statistics, 1);
    EXPECT_EQ(bench.session.game.LastGameOverReason(), GameOverReason::Escape);
    EXPECT_TRUE(bench.session.form.IsEnabled(Control::Button1));
}

TEST(Lifecycle, sixteenRowsReminderDependsOnTheBestSendSpeedAndTheOptOut)
{
    // best send speed, opt-out ticked -> reminder shown
    for (const auto& [speed, optOut, shown] :
         std::vector<std::tuple<double, bool, bool>>{{16.0, false, false}, {16.1, false, true}, {16.1, true, false}}) {
        GameBench bench;
        bench.session.form.SetChecked(CheckBox::CB_Send16, optOut);
        bench.NewGame();
        bench.Player().rowsSent = 15;
        bench.Player().maxSendSpeed = speed;
        bench.Play("E");
        EXPECT_EQ(bench.session.form.messages.size(), shown ? 1 : 0) << speed;
        if (shown) {
            EXPECT_EQ(bench.session.form.messages[0],
                      "Для попадания в список лучших игр\nнеобходимо влить не менее 16 рядов");
        }
        EXPECT_EQ(bench.results.admissions, 0);
        EXPECT_EQ(bench.session.form.verdicts, std::vector<bool>{false});
    }
}

TEST(Lifecycle, newDuringAGameDropsItWithoutAGameOverSequence)
{
    GameBench bench;
    bench.NewGame();
    bench.Play("CCC");
    // A new game discards the running one: no statistics, no verdict, and its codes and pieces are
    // cleared.
    bench.NewGame();
    EXPECT_EQ(bench.results.statistics, 0);
    EXPECT_TRUE(bench.session.form.verdicts.empty());
    EXPECT_TRUE(bench.Codes().empty());
    EXPECT_EQ(bench.Player().piecesDropped, 0);
}

TEST(Lifecycle, secondGameOverRequestIsIgnoredAndOpponentTopOutArrivesPosted)
{
    GameBench bench;
    bench.NewGame();
    // The opponent's top-out is posted, so the status stays Running until DeliverPosted handles
    // it.
    bench.session.game.EndGame(Well::Opponent);
    EXPECT_EQ(bench.Status(), GameStatus::Running);  // posted, not yet handled
    bench.session.DeliverPosted();
    EXPECT_EQ(bench.session.game.LastGameOverReason(), GameOverReason::OpponentOut);
    EXPECT_EQ(bench.session.form.verdicts, std::vector<bool>{true});
    // A game that is already over ignores a second request, so its reason and the statistics count
    // stay the same.
    bench.session.game.GameOver(GameOverReason::PlayerOut);
    EXPECT_EQ(bench.session.game.LastGameOverReason(), GameOverReason::OpponentOut);
    EXPECT_EQ(bench.results.statistics, 1);
}

TEST(Lifecycle, zeroGravityIntervalGivesNoTicksButKeysStillPlay)
{
    GameBench bench;
    bench.session.form.SetIntValue(NumEdit::E_Interval, 0);
    bench.NewGame();
    EXPECT_TRUE(bench.session.game.Running());
    // An interval of 0 gives no gravity ticks, yet "L" still moves the piece.
    EXPECT_FALSE(bench.session.timers.WouldTick(Timer::Gravity));
    bench.Play("GL");
    EXPECT_EQ(bench.Codes(), std::vector<int>{acMoveLeft});
}

TEST(Lifecycle, recordButtonSavesTheLastGameAndBrowseFillsTheArchiveBox)
{
    QTemporaryDir folder;
    GameBench bench;
    bench.NewGame();
    bench.Play("CCE");
    MemoryForm& form = bench.session.form;
    const QString path = folder.filePath("last.zrs");
    // The first save dialog is cancelled and the second returns the path.
    form.saveAnswers = {std::nullopt, path};
    bench.session.game.SaveRecordClicked();  // cancelled
    EXPECT_FALSE(QFile::exists(path));
    bench.session.game.SaveRecordClicked();
    GameRecord saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    // Two codes: one for each "C" drop. Esc writes no code, and 5 is the game number the bench's
    // new game used.
    EXPECT_EQ(saved.CodeCount(), 2);
    EXPECT_EQ(saved.Seed(), 5);

    form.openAnswers = {path};
    bench.session.game.BrowseArchiveClicked();
    EXPECT_EQ(form.Text(TextEdit::E_ArcName), path);
}

}  // namespace
}  // namespace falblok::test
