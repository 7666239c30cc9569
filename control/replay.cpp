#include "control/replay.h"

#include <cmath>

namespace falblok {

OpponentReplay::OpponentReplay(GameState& state, Engine& engine, WellPainter& painter, TimerPort& timers,
                               const GameRecord& record)
    : state_(state), engine_(engine), painter_(painter), timers_(timers), record_(record)
{
}

void OpponentReplay::Restart()
{
    state_.queueIndex = -1;
    cursor_.Reset();
}

bool OpponentReplay::SliceUsedUp() const
{
    return state_.queueIndex >= static_cast<int64_t>(state_.actionQueue.size());
}

void OpponentReplay::ReplayStep()
{
    if (SliceUsedUp()) {
        if (state_.marksWritten < state_.marksRead)
            return;  // the player's game has not reached the time of the next slice yet
        state_.queueIndex = -1;
    }
    if (state_.queueIndex < 0) {
        DecodeSlice();
        if (state_.actionQueue.empty()) {
            timers_.SetTimerEnabled(Timer::ReplayPace, false);
            return;
        }
    }
    ExecuteReplayAction();
}

void OpponentReplay::DecodeSlice()
{
    state_.actionQueue.clear();
    state_.queueIndex = 0;
    int32_t garbage = 0;
    while (!cursor_.Exhausted(record_)) {
        const uint8_t code = cursor_.Next(record_);
        if (code == acTimeMark) {
            state_.marksRead += 1;
            break;
        }
        if (code > acGarbage)
            ++garbage;
        state_.actionsDecoded += 1;
        state_.actionQueue.push_back(code);
    }
    if (state_.actionQueue.empty()) {
        timers_.SetTimerEnabled(Timer::ReplayPace, false);
        return;
    }
    const auto moving = static_cast<int64_t>(state_.actionQueue.size()) - garbage;
    // A slice of garbage codes only has no moving action to pace by: it keeps the
    // previous interval. Extended precision makes 3000 x 0.84 / 6 come out as 419.
    if (moving > 0) {
        const long double interval = std::trunc(static_cast<long double>(state_.markInterval)
                                                * static_cast<long double>(state_.tempoFactor) / moving);
        // Never below 1 ms: a zero interval would make the timer spin.
        timers_.SetTimerInterval(Timer::ReplayPace, interval < 1 ? 1 : static_cast<int32_t>(interval));
    }
}

void OpponentReplay::ExecuteReplayAction()
{
    painter_.ErasePiece(Well::Opponent);
    const uint8_t code = state_.actionQueue[static_cast<size_t>(state_.queueIndex)];
    WellState& well = state_.WellOf(Well::Opponent);
    const int32_t height = state_.WellHeight;
    if (code > acGarbage) {
        engine_.ReplayReceivedRows(code - acGarbage);
    } else {
        switch (code) {
        case acRotate:
            engine_.RotatePiece(Well::Opponent);
            break;
        case acMoveRight:
            engine_.ShiftPieceUnchecked(Well::Opponent, 1);
            break;
        case acMoveLeft:
            engine_.ShiftPieceUnchecked(Well::Opponent, -1);
            break;
        case acSlideRight:
            well.dropPending = true;
            engine_.DropPiece(Well::Opponent, height);
            well.dropPending = false;
            engine_.ShiftPieceUnchecked(Well::Opponent, 1);
            engine_.DropPiece(Well::Opponent, height);
            break;
        case acSlideLeft:
            well.dropPending = true;
            engine_.DropPiece(Well::Opponent, height);
            engine_.ShiftPieceUnchecked(Well::Opponent, -1);
            well.dropPending = false;
            engine_.DropPiece(Well::Opponent, height);
            break;
        case acDrop:
            engine_.DropPiece(Well::Opponent, height);
            break;
        case acStepDown:
            engine_.DropPiece(Well::Opponent, 1);
            break;
        default:  // code 8: an action that does nothing
            break;
        }
        well.keyPresses += 1;
    }
    state_.queueIndex += 1;
    painter_.DrawPiece(Well::Opponent);
}

void OpponentReplay::OnTimeMark()
{
    if (!timers_.TimerEnabled(Timer::ReplayPace))
        return;
    state_.marksWritten += 1;
    const int32_t carriedOut = state_.WellOf(Well::Opponent).keyPresses;
    // The factor is a double and is computed as one; only the pace taken from it is
    // computed in extended precision.
    if (state_.actionsDecoded > 0 && state_.actionsDecoded != carriedOut)
        state_.tempoFactor = carriedOut * state_.tempoFactor / state_.actionsDecoded;
    if (SliceUsedUp())
        state_.queueIndex = -1;
}

}  // namespace falblok
