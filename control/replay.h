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
    // Where the replay stands, as a value: a viewer keeps some along a recording and
    // goes back to one instead of replaying from the start.
    struct Standing {
        RecordCursor cursor;
        std::vector<uint8_t> actionQueue;
        int32_t queueIndex = -1;
        int32_t marksWritten = 0;
        int32_t marksRead = 0;
        int32_t actionsDecoded = 0;
        int32_t slicesDecoded = 0;
        double tempoFactor = 0.84;
        int32_t markInterval = 3000;
    };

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

    [[nodiscard]] const Standing& Where() const { return at_; }
    // Back (or on) to a standing this replay, over the same record, was at.
    void GoTo(const Standing& standing) { at_ = standing; }

    // True when every code of the record has been decoded.
    [[nodiscard]] bool RecordExhausted() const { return at_.cursor.Exhausted(record_); }
    // True when the current slice has no action left (or none was decoded yet).
    [[nodiscard]] bool SliceUsedUp() const;

    // Where the replay stands. QueueIndex is -1 until the next slice is decoded.
    [[nodiscard]] int32_t QueueIndex() const { return at_.queueIndex; }
    [[nodiscard]] int32_t MarksWritten() const { return at_.marksWritten; }
    [[nodiscard]] int32_t MarksRead() const { return at_.marksRead; }
    [[nodiscard]] int32_t ActionsDecoded() const { return at_.actionsDecoded; }
    [[nodiscard]] double TempoFactor() const { return at_.tempoFactor; }
    [[nodiscard]] int32_t MarkInterval() const { return at_.markInterval; }
    // The slices decoded since the restart, the current one and empty ones included, and
    // the codes of the current slice: the action just carried out is the QueueIndex()-th
    // of the SliceLength() of slice SlicesDecoded() - 1.
    [[nodiscard]] int32_t SlicesDecoded() const { return at_.slicesDecoded; }
    [[nodiscard]] int32_t SliceLength() const { return static_cast<int32_t>(at_.actionQueue.size()); }

private:
    GameState& state_;
    Engine& engine_;
    WellPainter& painter_;
    TimerPort& timers_;
    const GameRecord& record_;
    Standing at_;
};

}  // namespace falblok
