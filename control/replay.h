#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "ports/timer_port.h"
#include "records/game_record.h"

namespace falblok {

// Plays the opponent record back in the opponent's well. The record is cut into slices
// at its time marks; slice k+1 is released when the player's game has written its k-th
// mark, and the moving actions of a slice are spread over tempoFactor x markInterval by
// the replay-pace timer. Owns where the replay stands; the wells belong to the engine.
class OpponentReplay {
public:
    OpponentReplay(GameState& state, Engine& engine, WellPainter& painter, TimerPort& timers, const GameRecord& record);

    // New game, whose time marks come every `markInterval` ms: decoding starts again at
    // the record's first code, with no marks counted and the tempo factor at 0.84.
    void Restart(int32_t markInterval);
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

    // Where the replay stands. QueueIndex is -1 until the next slice is decoded.
    [[nodiscard]] int32_t QueueIndex() const { return queueIndex_; }
    [[nodiscard]] int32_t MarksWritten() const { return marksWritten_; }
    [[nodiscard]] int32_t MarksRead() const { return marksRead_; }
    [[nodiscard]] int32_t ActionsDecoded() const { return actionsDecoded_; }
    [[nodiscard]] double TempoFactor() const { return tempoFactor_; }
    [[nodiscard]] int32_t MarkInterval() const { return markInterval_; }
    // The slices decoded since the restart, the current one and empty ones included, and
    // the codes of the current slice: the action just carried out is the QueueIndex()-th
    // of the SliceLength() of slice SlicesDecoded() - 1.
    [[nodiscard]] int32_t SlicesDecoded() const { return slicesDecoded_; }
    [[nodiscard]] int32_t SliceLength() const { return static_cast<int32_t>(actionQueue_.size()); }

private:
    GameState& state_;
    Engine& engine_;
    WellPainter& painter_;
    TimerPort& timers_;
    const GameRecord& record_;
    RecordCursor cursor_;
    // The codes of the current slice and the next one to carry out.
    std::vector<uint8_t> actionQueue_;
    int32_t queueIndex_ = -1;
    int32_t marksWritten_ = 0;
    int32_t marksRead_ = 0;
    int32_t actionsDecoded_ = 0;
    int32_t slicesDecoded_ = 0;
    double tempoFactor_ = 0.84;
    int32_t markInterval_ = 3000;
};

}  // namespace falblok
