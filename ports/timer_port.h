#pragma once

#include <cstdint>

#include "engine/well.h"

namespace falblok {

enum class Timer { Gravity, TimeMark, ReplayPace };

// The window's three timers. An enabled timer whose interval is 0 or below never
// ticks (it counts as enabled, but must not spin).
class TimerPort {
public:
    virtual void SetTimerEnabled(Timer timer, bool enabled) = 0;
    [[nodiscard]] virtual bool TimerEnabled(Timer timer) const = 0;
    // Setting an interval restarts the timer's period.
    virtual void SetTimerInterval(Timer timer, int32_t milliseconds) = 0;
    [[nodiscard]] virtual int32_t TimerInterval(Timer timer) const = 0;

protected:
    ~TimerPort() = default;
};

// Messages the window posts to itself; each is handled after the current handler returns.
class MessagePoster {
public:
    // WM_GAME_OVER (user message + 3), lParam the well that topped out.
    virtual void PostGameOver(Well well) = 0;
    // WM_REPLAY_STEP (user message + 5).
    virtual void PostReplayStep() = 0;

protected:
    ~MessagePoster() = default;
};

}  // namespace falblok
