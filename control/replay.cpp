#include "control/replay.h"

#include <cmath>

namespace falblok {

OpponentReplay::OpponentReplay(GameState& state, Engine& engine, WellPainter& painter, TimerPort& timers,
                               const GameRecord& record)
    : state_(state), engine_(engine), painter_(painter), timers_(timers), record_(record)
{
}

void OpponentReplay::Restart(int32_t markInterval)
{
    at_ = Standing{};
    at_.markInterval = markInterval;
}

bool OpponentReplay::SliceUsedUp() const
{
    return at_.queueIndex >= static_cast<int64_t>(at_.actionQueue.size());
}

void OpponentReplay::ReplayStep()
{
    if (SliceUsedUp()) {
        if (at_.marksWritten < at_.marksRead)
            return;  // the player's game has not reached the time of the next slice yet
        at_.queueIndex = -1;
    }
    if (at_.queueIndex < 0) {
        DecodeSlice();
        if (at_.actionQueue.empty()) {
            timers_.SetTimerEnabled(Timer::ReplayPace, false);
            return;
        }
    }
    ExecuteReplayAction();
}

void OpponentReplay::DecodeSlice()
{
    at_.actionQueue.clear();
    at_.queueIndex = 0;
    at_.slicesDecoded += 1;
    int32_t garbage = 0;
    while (!at_.cursor.Exhausted(record_)) {
        const uint8_t code = at_.cursor.Next(record_);
        if (code == acTimeMark) {
            at_.marksRead += 1;
            break;
        }
        if (code > acGarbage)
            ++garbage;
        at_.actionsDecoded += 1;
        at_.actionQueue.push_back(code);
    }
    if (at_.actionQueue.empty()) {
        timers_.SetTimerEnabled(Timer::ReplayPace, false);
        return;
    }
    const auto moving = static_cast<int64_t>(at_.actionQueue.size()) - garbage;
    // A slice of garbage codes only has no moving action to pace by: it keeps the
    // previous interval. Extended precision makes 3000 x 0.84 / 6 come out as 419.
    if (moving > 0) {
        const long double interval = std::trunc(static_cast<long double>(at_.markInterval)
                                                * static_cast<long double>(at_.tempoFactor) / moving);
        // Never below 1 ms: a zero interval would make the timer spin.
        timers_.SetTimerInterval(Timer::ReplayPace, interval < 1 ? 1 : static_cast<int32_t>(interval));
    }
}

void OpponentReplay::ExecuteReplayAction()
{
    painter_.ErasePiece(Well::Opponent);
    const uint8_t code = at_.actionQueue[static_cast<size_t>(at_.queueIndex)];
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
    at_.queueIndex += 1;
    painter_.DrawPiece(Well::Opponent);
}

void OpponentReplay::OnTimeMark()
{
    if (!timers_.TimerEnabled(Timer::ReplayPace))
        return;
    at_.marksWritten += 1;
    const int32_t carriedOut = state_.WellOf(Well::Opponent).keyPresses;
    // The factor is a double and is computed as one; only the pace taken from it is
    // computed in extended precision.
    if (at_.actionsDecoded > 0 && at_.actionsDecoded != carriedOut)
        at_.tempoFactor = carriedOut * at_.tempoFactor / at_.actionsDecoded;
    if (SliceUsedUp())
        at_.queueIndex = -1;
}

}  // namespace falblok
