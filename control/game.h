#pragma once

#include <optional>

#include "control/game_results.h"
#include "control/keyboard.h"
#include "control/recorded_position.h"
#include "control/replay.h"
#include "engine/engine.h"
#include "engine/game_status.h"
#include "ports/clock_port.h"
#include "ports/form_port.h"
#include "ports/timer_port.h"
#include "records/game_record.h"
#include "stats/game_setup.h"

namespace falblok {

// Why a game ended: the player stopped it (Esc), the player's well topped out, or the
// opponent's did.
enum class GameOverReason { Escape, PlayerOut, OpponentOut };

// The window's ports as the game control uses them.
struct GamePorts {
    SettingsPort& settings;
    MessagePort& messages;
    WindowPort& window;
    TimerPort& timers;
    MessagePoster& poster;
    ClockPort& clock;
    WellPainter& painter;
    GameResults& results;
};

// The game's lifecycle: start-up seeding, new game, the three timers, pause and
// resume, and the end of a game. Owns the game's status and setup, the game state, the
// engine, both records, the replay and the key handler; reaches the window only
// through its ports.
class Game final : private EngineHost, public GameLifecycle {
public:
    explicit Game(const GamePorts& ports);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up: the random streams take the start seed from the clock.
    void SeedFromClock();

    // Menu File > New (F2): starts a game from any status.
    void NewGameClicked();
    // The game just started goes on from a recorded moment: the player's well, its
    // falling piece and preview as the recording's stood, the player's random streams
    // where its streams stood, the playing time and the counters from that moment, and
    // the player's record holding the recording's codes so far, so that it replays as
    // one game. The opponent stays as New chose it.
    void GoOnFrom(const RecordedPosition& position);
    // Instead of a game, the wells show a moment of a recording: well 1 its well,
    // well 2 empty, the indicators its figures at `playingMs`, status Viewing. Nothing
    // while a game runs or is paused.
    void ShowRecordedMoment(const WellState& well, double playingMs);
    // Back from the recorded moments to the status before them, with empty wells and
    // the indicators at their start.
    void StopViewing();
    void OnGravityTick();
    // Steps 1 and 2 of the gravity tick: lock a waiting slide drop, or take a one-row
    // step once `intervalPassed` (the gravity interval has passed since the spawn).
    void GravityStep(bool intervalPassed);
    void OnTimeMarkTick();
    // Posts WM_REPLAY_STEP.
    void OnReplayPaceTick();
    // WM_REPLAY_STEP and WM_GAME_OVER as the window delivers them.
    void OnReplayStep() { replay_.ReplayStep(); }
    void OnGameOverMessage(Well well);
    // Esc: the game ends at once, as a top-out of the player's well would.
    void StopGame() override { GameOver(GameOverReason::Escape); }
    void PauseGame() override;
    void ResumeGame() override;
    // The player's well ends at once; the opponent's is posted as WM_GAME_OVER.
    void EndGame(Well well) override;
    // The game-over sequence.
    void GameOver(GameOverReason reason);

    // "Записать": saves the last game's record to a file the player chooses.
    void SaveRecordClicked();
    // Browse button of the archive name box.
    void BrowseArchiveClicked();

    void KeyDown(uint16_t key) { keys_.KeyDown(key); }
    void CaptureKeyClicked(KeyField field) { keys_.CaptureKeyClicked(field); }
    void CancelKeyCapture() { keys_.CancelKeyCapture(); }

    // Idle before the first game, then Running, Paused or Over; only this object
    // changes it.
    [[nodiscard]] GameStatus Status() const override { return status_; }
    [[nodiscard]] bool Running() const { return status_ == GameStatus::Running; }

    GameState& State() { return state_; }
    [[nodiscard]] const GameState& State() const { return state_; }
    // How the current game was set up when it started.
    [[nodiscard]] const GameSetup& Setup() const { return setup_; }
    // The gravity timer's interval as the game started, in days.
    [[nodiscard]] double GravityInterval() const { return gravityInterval_; }
    Engine& GameEngine() { return engine_; }
    GameRecord& PlayerRecord() { return playerRecord_; }
    [[nodiscard]] const GameRecord& PlayerRecord() const { return playerRecord_; }
    GameRecord& OpponentRecord() { return opponentRecord_; }
    // Who the opponent record is when the top-100 table or the history loaded it (the
    // archive box then names it by a mark): the next game that races it says so.
    void NoteLoadedOpponent(OpponentIdentity loaded) { loadedOpponent_ = std::move(loaded); }
    [[nodiscard]] const GameRecord& OpponentRecord() const { return opponentRecord_; }
    OpponentReplay& Replay() { return replay_; }
    [[nodiscard]] const OpponentReplay& Replay() const { return replay_; }
    [[nodiscard]] const KeyHandler& Keys() const { return keys_; }
    // Whether the player won the last game that ended.
    [[nodiscard]] bool LastGameWon() const { return lastGameWon_; }
    // Reason of the last game-over sequence that took effect; none before one has.
    [[nodiscard]] std::optional<GameOverReason> LastGameOverReason() const { return lastGameOverReason_; }

private:
    // EngineHost
    void AppendPlayerCode(uint8_t code) override { playerRecord_.AppendCode(code); }
    void RefreshIndicators() override { ports_.results.RefreshIndicators(); }
    [[nodiscard]] bool ColourMode() const override { return ports_.settings.Checked(CheckBox::CB_Color); }
    [[nodiscard]] double Now() const override { return ports_.clock.NowDays(); }

    // Starts or stops the timers and sets the controls for a running game (status
    // Running) or a stopped one (Paused, until GameOver makes it Over).
    void SetPlaying(bool running);
    void ChooseSeeds();
    // The generator credits the opponent with its rate; a replay or no opponent, with 0.
    void ResetOpponentSpeed();
    // Whom a game started now races: the generator, the archive file the box names, or
    // the opponent the top-100 table or the history loaded.
    [[nodiscard]] OpponentIdentity OpponentAtNew(const QString& archiveName) const;

    GamePorts ports_;
    GameState state_;
    GameSetup setup_;
    double gravityInterval_ = 0;  // in days
    GameRecord playerRecord_;
    GameRecord opponentRecord_;
    OpponentIdentity loadedOpponent_;
    Engine engine_;
    OpponentReplay replay_;
    KeyHandler keys_;
    GameStatus status_ = GameStatus::Idle;
    GameStatus statusBeforeViewing_ = GameStatus::Idle;
    std::optional<GameOverReason> lastGameOverReason_;
    bool lastGameWon_ = false;
};

}  // namespace falblok
