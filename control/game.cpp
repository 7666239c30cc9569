#include "control/game.h"

#include <QFileInfo>

#include "engine/time_units.h"
#include "records/archive.h"

namespace falblok {
Game::Game(const GamePorts& ports)
    : ports_(ports),
      engine_(state_, *this, ports.painter),
      replay_(state_, engine_, ports.painter, ports.timers, opponentRecord_),
      keys_(*this, KeyTargets{state_, engine_, playerRecord_, ports.painter, ports.settings, ports.messages,
                              ports.window})
{
}

void Game::SeedFromClock()
{
    state_.random.SeedAtStart(ports_.clock.UtcMillisecondsSinceMidnight());
}

void Game::ChooseSeeds()
{
    RandomStream& random = state_.random;
    if (ports_.settings.Checked(CheckBox::CB_LastG))
        random.Set(Seed::PlayerPieces, static_cast<uint32_t>(ports_.settings.IntValue(NumEdit::E_GSeed)));
    else  // the number of the game about to start: where the stream stopped last game
        ports_.settings.SetIntValue(NumEdit::E_GSeed, static_cast<int32_t>(random.Get(Seed::PlayerPieces)));
    random.Set(Seed::PlayerGarbage, random.Get(Seed::PlayerPieces));
}

OpponentIdentity Game::OpponentAtNew(const QString& archiveName) const
{
    if (!setup_.replayRunning)
        return {};
    if (!IsTopListMark(archiveName) && !IsHistoryGameMark(archiveName))
        return {OpponentKind::Archive, QFileInfo(archiveName).fileName(), 0};
    if (loadedOpponent_.kind != OpponentKind::Generator)
        return loadedOpponent_;
    // A mark typed by hand over a record loaded before: its number, without a name.
    if (IsTopListMark(archiveName))
        return {OpponentKind::TopEntry, QString(), archiveName.mid(2).trimmed().toInt()};
    return {OpponentKind::Archive, archiveName, 0};
}

void Game::NewGameClicked()
{
    TimerPort& timers = ports_.timers;
    ports_.window.ShowGamePage();
    ports_.messages.SetStatusPanel1(QStringLiteral("Game"));
    ChooseSeeds();
    playerRecord_.Clear();
    playerRecord_.SetSeed(static_cast<int32_t>(state_.random.Get(Seed::PlayerPieces)));

    const QString archiveName = ports_.settings.Text(TextEdit::E_ArcName);
    setup_.replayRunning =
        ChooseOpponentRecord(ports_.settings.Checked(CheckBox::CB_ArcGame), archiveName, opponentRecord_);
    setup_.opponent = OpponentAtNew(archiveName);
    if (setup_.replayRunning && !IsTopListMark(archiveName) && !IsHistoryGameMark(archiveName))
        loadedOpponent_ = {};  // the record now comes from the file the box names
    if (setup_.replayRunning) {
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

    setup_.gameWidth = state_.WellWidth;
    setup_.seedRepeated = ports_.settings.Checked(CheckBox::CB_LastG);
    setup_.wentOnFrom.clear();
    state_.elapsedTime = 0;
    state_.receivedByReplay = 0;
    timers.SetTimerInterval(Timer::Gravity, ports_.settings.IntValue(NumEdit::E_Interval));
    ResetOpponentSpeed();
    ports_.results.ResetIndicators();
    gravityInterval_ = timers.TimerInterval(Timer::Gravity) / static_cast<double>(MillisecondsPerDay);
    // Setting the interval twice restarts the time-mark timer's period: the first time mark comes
    // one full period after this moment, also when New interrupts a running game.
    const int32_t markInterval = timers.TimerInterval(Timer::TimeMark);
    timers.SetTimerInterval(Timer::TimeMark, markInterval - 10);
    timers.SetTimerInterval(Timer::TimeMark, markInterval);
    replay_.Restart(markInterval);
    timers.SetTimerInterval(Timer::ReplayPace, 20);
    state_.startTime = ports_.clock.NowDays();
    setup_.startTime = state_.startTime;
    SetPlaying(true);
}

void Game::GoOnFrom(const RecordedPosition& position)
{
    state_.WellOf(Well::Player) = position.well;
    state_.random.Set(Seed::PlayerPieces, position.pieceStream);
    state_.random.Set(Seed::PlayerGarbage, position.garbageStream);
    const double now = ports_.clock.NowDays();
    state_.elapsedTime = static_cast<double>(position.playingMs) / static_cast<double>(MillisecondsPerDay);
    state_.startTime = now - state_.elapsedTime;
    setup_.startTime = state_.startTime;
    state_.pieceSpawnTime = now;
    playerRecord_ = position.record;
    setup_.wentOnFrom = position.origin;
    // Its pieces are known from the recording, as a repeated game's are: no top-100.
    setup_.seedRepeated = true;
    // The generator is credited with the rows the recording had received by then, so
    // that it goes on at its pace instead of paying them all at once.
    if (!setup_.replayRunning && ports_.settings.Checked(CheckBox::CB_Rubb))
        state_.WellOf(Well::Opponent).rowsSent = static_cast<int32_t>(RowsReceivedIn(position.record));
    ports_.painter.RedrawWell(Well::Player);
    ports_.painter.DrawPreview(Well::Player);
    ports_.results.RefreshIndicators();
}

void Game::ShowRecordedMoment(const WellState& well, double playingMs)
{
    if (status_ == GameStatus::Running || status_ == GameStatus::Paused)
        return;
    if (status_ != GameStatus::Viewing) {
        statusBeforeViewing_ = status_;
        status_ = GameStatus::Viewing;
        ports_.messages.SetStatusPanel1(QStringLiteral("Просмотр"));
    }
    state_.WellOf(Well::Player) = well;
    state_.WellOf(Well::Opponent) = WellState{};
    state_.elapsedTime = playingMs / static_cast<double>(MillisecondsPerDay);
    for (const Well w : BothWells) {
        ports_.painter.RedrawWell(w);
        ports_.painter.DrawPreview(w);
    }
    ports_.painter.DrawPiece(Well::Player);
    ports_.results.ShowRecordedMoment();
}

void Game::StopViewing()
{
    if (status_ != GameStatus::Viewing)
        return;
    status_ = statusBeforeViewing_;
    ports_.messages.SetStatusPanel1(QString());
    for (const Well w : BothWells) {
        state_.WellOf(w) = WellState{};
        ports_.painter.RedrawWell(w);
        ports_.painter.DrawPreview(w);
    }
    state_.elapsedTime = 0;
    ports_.results.ShowRecordedMoment();  // an empty moment: every figure at its start
}

void Game::ResetOpponentSpeed()
{
    if (ports_.settings.Checked(CheckBox::CB_Rubb) && !setup_.replayRunning) {
        WellState& opponent = state_.WellOf(Well::Opponent);
        opponent.maxSendSpeed = 0;
        opponent.maxSendSpeedTime = 0;
        setup_.opponentSpeed = ports_.settings.IntValue(NumEdit::E_AddRub);
    } else {
        setup_.opponentSpeed = 0;
    }
}

void Game::SetPlaying(bool running)
{
    status_ = running ? GameStatus::Running : GameStatus::Paused;
    TimerPort& timers = ports_.timers;
    ports_.window.SetEnabled(Control::PageCtrl, !running);
    ports_.window.SetEnabled(Control::Button1, !running);
    ports_.window.SetEnabled(Control::E_ArcName, !running);
    ports_.window.SetEnabled(Control::Viewer, false);  // a paused game cannot be viewed either
    timers.SetTimerEnabled(Timer::Gravity, running);
    timers.SetTimerEnabled(Timer::TimeMark, running);
    if (setup_.replayRunning)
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
    GravityStep(sinceSpawn >= static_cast<long double>(gravityInterval_));
    if (!setup_.replayRunning && ports_.settings.Checked(CheckBox::CB_Rubb))
        engine_.RunGarbageGenerator(ports_.settings.IntValue(NumEdit::E_AddRub));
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
    ports_.messages.SetStatusPanel1(QStringLiteral("Pause"));
}

void Game::ResumeGame()
{
    if (status_ != GameStatus::Paused)
        return;
    // The paused time does not count: playing time goes on from the last refresh.
    state_.startTime = ports_.clock.NowDays() - state_.elapsedTime;
    ports_.messages.SetStatusPanel1(QStringLiteral("Game"));
    // The speed credited to the opponent can only go down.
    const int32_t rate = ports_.settings.IntValue(NumEdit::E_AddRub);
    if (rate < setup_.opponentSpeed)
        setup_.opponentSpeed = rate;
    if (setup_.opponentSpeed > 0 && !ports_.settings.Checked(CheckBox::CB_Rubb))
        setup_.opponentSpeed = 0;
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
    // Only a running game ends: a second request, or one during a pause, is ignored.
    if (status_ != GameStatus::Running)
        return;
    SetPlaying(false);
    status_ = GameStatus::Over;
    ports_.window.SetEnabled(Control::Viewer, true);
    lastGameOverReason_ = reason;
    ports_.results.RefreshIndicators();
    ports_.messages.SetStatusPanel1(QString());
    bool playerWins = reason == GameOverReason::OpponentOut;
    const WellState& player = state_.WellOf(Well::Player);
    if (player.rowsSent >= 16) {
        if (player.rowsSent > state_.WellOf(Well::Opponent).rowsSent)
            playerWins = true;
        ports_.results.AddToTopList();
    } else if (!ports_.settings.Checked(CheckBox::CB_Send16) && player.maxSendSpeed > 16.0) {
        ports_.messages.ShowMessage(QStringLiteral("Для попадания в список лучших игр\nнеобходимо влить не менее 16 рядов"));
    }
    ports_.window.DrawGameOverTexts(playerWins);
    lastGameWon_ = playerWins;
    ports_.results.AppendStatistics();
    if (player.piecesDropped > 0)
        ports_.results.KeepInHistory();
}

void Game::SaveRecordClicked()
{
    if (const auto path = ports_.window.AskSaveFileName())
        (void)playerRecord_.SaveToFile(*path, ports_.messages);  // reports a failure itself
}

void Game::BrowseArchiveClicked()
{
    if (const auto path = ports_.window.AskOpenFileName())
        ports_.settings.SetText(TextEdit::E_ArcName, *path);
}

}  // namespace falblok
