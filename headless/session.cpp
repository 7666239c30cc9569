/*
 * Drives the game through in-memory ports with a message loop the caller runs: each event acts
 * only when its timer would tick (keys always act), then delivers what it posted, and ApplyToken
 * maps letters to these events.
 */
#include "headless/session.h"

#include "ports/key_codes.h"

namespace falblok {

// The form serves as three ports and the timers as two; a null painter or results pointer falls
// back to the session's do-nothing members.
HeadlessSession::HeadlessSession(WellPainter* painter, GameResults* results)
    : game(GamePorts{form, form, form, timers, timers, clock, painter ? *painter : nullPainter_,
                     results ? *results : nullResults_})
{
}

void HeadlessSession::DeliverPosted()
{
    while (!timers.posted.empty()) {
        // Copied before the pop, since popping destroys the front element; messages posted while
        // one is being delivered join the queue and are delivered in this same loop.
        const ManualTimers::Posted message = timers.posted.front();
        timers.posted.pop_front();
        if (message.kind == ManualTimers::Posted::Kind::ReplayStep)
            game.OnReplayStep();
        else
            game.OnGameOverMessage(message.well);
    }
}

void HeadlessSession::ReplayToEnd()
{
    // The game-over check comes before each step, so the step in which the game ended is the last
    // one taken.
    while (!GameOverTookEffect() && ReplayStep()) {
    }
}

bool HeadlessSession::ReplayStep(const std::function<void()>& afterAction)
{
    OpponentReplay& replay = game.Replay();
    if (replay.QueueIndex() < 0 || replay.SliceUsedUp()) {  // no slice decoded yet, or used up
        if (replay.RecordExhausted())
            return false;
        replay.DecodeSlice();
        return true;
    }
    replay.ExecuteReplayAction();
    // Runs before delivery, so it still sees what the code posted in timers.posted; ReplayAlone
    // relies on this to spot the opponent's game-over message.
    if (afterAction)
        afterAction();
    DeliverPosted();
    return true;
}

void HeadlessSession::KeyDown(uint16_t key)
{
    game.KeyDown(key);
    DeliverPosted();
}

void HeadlessSession::GravityTick()
{
    if (!timers.WouldTick(Timer::Gravity))
        return;
    game.GravityStep(true);
    DeliverPosted();
}

void HeadlessSession::WholeGravityTick()
{
    if (!timers.WouldTick(Timer::Gravity))
        return;
    game.OnGravityTick();
    DeliverPosted();
}

void HeadlessSession::TimeMarkTick()
{
    if (!timers.WouldTick(Timer::TimeMark))
        return;
    game.OnTimeMarkTick();
    DeliverPosted();
}

void HeadlessSession::ReplayTick()
{
    if (!timers.WouldTick(Timer::ReplayPace))
        return;
    game.OnReplayPaceTick();
    DeliverPosted();
}

void HeadlessSession::GeneratorRows(int32_t rows)
{
    // The generator runs inside the gravity tick, so only while the gravity timer ticks.
    if (!timers.WouldTick(Timer::Gravity))
        return;
    game.GameEngine().DeliverGeneratorRows(rows);
    DeliverPosted();
}

void HeadlessSession::ApplyToken(char token)
{
    switch (token) {
    case 'L': KeyDown(vk::Left); break;
    case 'R': KeyDown(vk::Right); break;
    case 'U': KeyDown(vk::Up); break;
    case 'D': KeyDown(vk::Down); break;
    case 'C': KeyDown(vk::Ctrl); break;
    case 'S': KeyDown(vk::Space); break;
    case 'X': KeyDown(vk::A); break;
    case 'E': KeyDown(vk::Esc); break;
    case 'P': KeyDown(vk::P); break;
    case 'G': GravityTick(); break;
    case 'M': TimeMarkTick(); break;
    case 'O': ReplayTick(); break;
    // The digit is the row count: '3' - '0' gives 3 rows.
    case '1': case '2': case '3': GeneratorRows(token - '0'); break;
    default: break;
    }
}

}  // namespace falblok
