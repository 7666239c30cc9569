#include "control/game.h"

#include "engine/time_units.h"
#include "records/archive.h"

namespace falblok {
Game::Game(const GamePorts& ports)
    : ports_(ports),
      engine_(state_, *this, ports.painter),
      replay_(state_, engine_, ports.painter, ports.timers, opponentRecord_),
      keys_(*this)
{
}

void Game::SeedFromClock()
{
    state_.random.SeedAtStart(ports_.clock.UtcMillisecondsSinceMidnight());
}

void Game::ChooseSeeds()
{
    RandomStream& random = state_.random;
    FormPort& form = ports_.form;
    if (form.Checked(CheckBox::CB_LastG))
        random.Set(Seed::PlayerPieces, static_cast<uint32_t>(form.IntValue(NumEdit::E_GSeed)));
    else  // the number of the game about to start: where the stream stopped last game
        form.SetIntValue(NumEdit::E_GSeed, static_cast<int32_t>(random.Get(Seed::PlayerPieces)));
    random.Set(Seed::PlayerGarbage, random.Get(Seed::PlayerPieces));
}

void Game::NewGameClicked()
{
    FormPort& form = ports_.form;
    TimerPort& timers = ports_.timers;
    form.ShowGamePage();
    form.SetStatusPanel1(QStringLiteral("Game"));
    ChooseSeeds();
    playerRecord_.Clear();
    playerRecord_.SetSeed(static_cast<int32_t>(state_.random.Get(Seed::PlayerPieces)));

    state_.replayRunning = ChooseOpponentRecord(form.Checked(CheckBox::CB_ArcGame), form.Text(TextEdit::E_ArcName),
                                                opponentRecord_);
    if (state_.replayRunning) {
        const auto seed = static_cast<uint32_t>(opponentRecord_.Seed());
        state_.random.Set(Seed::OpponentPieces, seed);
        state_.random.Set(Seed::OpponentGarbage, seed);
    }

    for (const Well w : BothWells) {
        engine_.ResetWell(w);
        WellState& well = state_.WellOf(w);
        well.keyPresses = 0;
        well.maxDropSpeed = 0;
        well.maxDropSpeedTime = 0;
        well.maxSendSpeed = 0;
        well.maxSendSpeedTime = 0;
    }
    engine_.LayHiddenFloorBand();

    state_.gameWidth = state_.WellWidth;
    state_.seedRepeated = form.Checked(CheckBox::CB_LastG);
    state_.elapsedTime = 0;
    state_.receivedByReplay = 0;
    timers.SetTimerInterval(Timer::Gravity, form.IntValue(NumEdit::E_Interval));
    ResetOpponentSpeed();
    ports_.results.ResetIndicators();
    state_.gravityInterval = timers.TimerInterval(Timer::Gravity) / static_cast<double>(MillisecondsPerDay);
    // Setting the interval twice restarts the time-mark timer's period: the first time mark comes
    // one full period after this moment, also when New interrupts a running game.
    const int32_t markInterval = timers.TimerInterval(Timer::TimeMark);
    timers.SetTimerInterval(Timer::TimeMark, markInterval - 10);
    timers.SetTimerInterval(Timer::TimeMark, markInterval);
    replay_.Restart(markInterval);
    timers.SetTimerInterval(Timer::ReplayPace, 20);
    state_.startTime = ports_.clock.NowDays();
    SetPlaying(true);
}

void Game::ResetOpponentSpeed()
{
    FormPort& form = ports_.form;
    if (form.Checked(CheckBox::CB_Rubb) && !state_.replayRunning) {
        WellState& opponent = state_.WellOf(Well::Opponent);
        opponent.maxSendSpeed = 0;
        opponent.maxSendSpeedTime = 0;
        state_.opponentSpeed = form.IntValue(NumEdit::E_AddRub);
    } else {
        state_.opponentSpeed = 0;
    }
}

void Game::SetPlaying(bool running)
{
    status_ = running ? GameStatus::Running : GameStatus::Paused;
    FormPort& form = ports_.form;
    TimerPort& timers = ports_.timers;
    form.SetEnabled(Control::PageCtrl, !running);
    form.SetEnabled(Control::Button1, !running);
    form.SetEnabled(Control::E_ArcName, !running);
    timers.SetTimerEnabled(Timer::Gravity, running);
    timers.SetTimerEnabled(Timer::TimeMark, running);
    if (state_.replayRunning)
        timers.SetTimerEnabled(Timer::ReplayPace, running);
}

void Game::GravityStep(bool intervalPassed)
{
    WellState& player = state_.WellOf(Well::Player);
    if (player.dropPending) {
        player.dropPending = false;
        engine_.DropPiece(Well::Player, 0);  // lock the slide-dropped piece where it lies
        playerRecord_.AppendCode(acDrop);
    } else if (intervalPassed) {
        ports_.painter.ErasePiece(Well::Player);
        engine_.DropPiece(Well::Player, 1);
        playerRecord_.AppendCode(acStepDown);
        ports_.painter.DrawPiece(Well::Player);
    }
}

void Game::OnGravityTick()
{
    // The spawn time changes only when a new piece comes into play, so a new piece takes
    // its first step one to two intervals after it appeared, then one per tick.
    const long double sinceSpawn =
        static_cast<long double>(ports_.clock.NowDays()) - static_cast<long double>(state_.pieceSpawnTime);
    GravityStep(sinceSpawn >= static_cast<long double>(state_.gravityInterval));
    if (!state_.replayRunning && ports_.form.Checked(CheckBox::CB_Rubb))
        engine_.RunGarbageGenerator(ports_.form.IntValue(NumEdit::E_AddRub));
    ports_.results.RefreshIndicators();
}

void Game::OnTimeMarkTick()
{
    playerRecord_.AppendCode(acTimeMark);
    replay_.OnTimeMark();
}

void Game::OnReplayPaceTick()
{
    ports_.poster.PostReplayStep();
}

void Game::PauseGame()
{
    if (!Running())
        return;
    SetPlaying(false);
    ports_.form.SetStatusPanel1(QStringLiteral("Pause"));
}

void Game::ResumeGame()
{
    FormPort& form = ports_.form;
    if (status_ != GameStatus::Paused)
        return;
    // The paused time does not count: playing time goes on from the last refresh.
    state_.startTime = ports_.clock.NowDays() - state_.elapsedTime;
    form.SetStatusPanel1(QStringLiteral("Game"));
    // The speed credited to the opponent can only go down.
    const int32_t rate = form.IntValue(NumEdit::E_AddRub);
    if (rate < state_.opponentSpeed)
        state_.opponentSpeed = rate;
    if (state_.opponentSpeed > 0 && !form.Checked(CheckBox::CB_Rubb))
        state_.opponentSpeed = 0;
    SetPlaying(true);
}

void Game::EndGame(Well well)
{
    if (well == Well::Player)
        GameOver(GameOverReason::PlayerOut);
    else
        ports_.poster.PostGameOver(well);
}

void Game::OnGameOverMessage(Well well)
{
    GameOver(well == Well::Player ? GameOverReason::PlayerOut : GameOverReason::OpponentOut);
}

void Game::GameOver(GameOverReason reason)
{
    FormPort& form = ports_.form;
    // Only a running game ends: a second request, or one during a pause, is ignored.
    if (status_ != GameStatus::Running)
        return;
    SetPlaying(false);
    status_ = GameStatus::Over;
    lastGameOverReason_ = reason;
    ports_.results.RefreshIndicators();
    form.SetStatusPanel1(QString());
    bool playerWins = reason == GameOverReason::OpponentOut;
    const WellState& player = state_.WellOf(Well::Player);
    if (player.rowsSent >= 16) {
        if (player.rowsSent > state_.WellOf(Well::Opponent).rowsSent)
            playerWins = true;
        ports_.results.AddToTopList();
    } else if (!form.Checked(CheckBox::CB_Send16) && player.maxSendSpeed > 16.0) {
        form.ShowMessage(QStringLiteral("Для попадания в список лучших игр\nнеобходимо влить не менее 16 рядов"));
    }
    form.DrawGameOverTexts(playerWins);
    ports_.results.AppendStatistics();
}

void Game::SaveRecordClicked()
{
    if (const auto path = ports_.form.AskSaveFileName())
        (void)playerRecord_.SaveToFile(*path, ports_.form);  // reports a failure itself
}

void Game::BrowseArchiveClicked()
{
    if (const auto path = ports_.form.AskOpenFileName())
        ports_.form.SetText(TextEdit::E_ArcName, *path);
}

}  // namespace falblok
