#pragma once

#include "engine/engine.h"
#include "ports/timer_port.h"
#include "records/game_record.h"

namespace falblok {

// Plays the opponent record back in well 2. The record is cut into slices at its time
// marks; slice k+1 is released when the player's game has written its k-th mark, and
// the moving actions of a slice are spread over tempoFactor x markInterval by the replay-pace timer.
class OpponentReplay {
public:
    OpponentReplay(GameState& state, Engine& engine, WellPainter& painter, TimerPort& timers, const GameRecord& record);

    // New game: decoding starts again at the record's first code.
    void Restart();
    // Handler of WM_REPLAY_STEP: at most one slice decoded and one action carried out.
    void ReplayStep();
    void DecodeSlice();
    void ExecuteReplayAction();
    // Bookkeeping at each time mark of the player's game, while the replay-pace timer is enabled.
    void OnTimeMark();

    // True when every code of the record has been decoded.
    [[nodiscard]] bool RecordExhausted() const { return cursor_.Exhausted(record_); }
    // True when the current slice has no action left (or none was decoded yet).
    [[nodiscard]] bool SliceUsedUp() const;

private:

    GameState& state_;
    Engine& engine_;
    WellPainter& painter_;
    TimerPort& timers_;
    const GameRecord& record_;
    RecordCursor cursor_;
};

}  // namespace falblok
