#pragma once

#include <array>
#include <deque>

#include "engine/time_units.h"
#include "ports/clock_port.h"
#include "ports/timer_port.h"

namespace falblok {

// Timers whose ticks the caller fires, and a queue of posted messages that the caller
// delivers; nothing runs by itself, so a game runs without a display and without sleeping.
class ManualTimers final : public TimerPort, public MessagePoster {
public:
    struct Posted {
        enum class Kind { GameOver, ReplayStep } kind;
        Well well = Well::Player;
    };

    void SetTimerEnabled(Timer timer, bool enabled) override { At(timer).enabled = enabled; }
    [[nodiscard]] bool TimerEnabled(Timer timer) const override { return At(timer).enabled; }
    void SetTimerInterval(Timer timer, int32_t milliseconds) override { At(timer).interval = milliseconds; }
    [[nodiscard]] int32_t TimerInterval(Timer timer) const override { return At(timer).interval; }
    // An enabled timer with an interval of 0 or below never ticks.
    [[nodiscard]] bool WouldTick(Timer timer) const { return At(timer).enabled && At(timer).interval > 0; }

    void PostGameOver(Well well) override { posted.push_back({Posted::Kind::GameOver, well}); }
    void PostReplayStep() override { posted.push_back({Posted::Kind::ReplayStep}); }

    std::deque<Posted> posted;

private:
    struct State {
        bool enabled = false;
        int32_t interval = 0;
    };
    State& At(Timer timer) { return timers_[static_cast<size_t>(timer)]; }
    [[nodiscard]] const State& At(Timer timer) const { return timers_[static_cast<size_t>(timer)]; }
    // As the window starts: all off; the time-mark timer 3000 ms, the replay-pace timer 100 ms.
    std::array<State, 3> timers_{{{false, 1000}, {false, 3000}, {false, 100}}};
};

// A clock that stands still until the caller moves it.
class ManualClock final : public ClockPort {
public:
    [[nodiscard]] double NowDays() const override { return now; }
    [[nodiscard]] uint32_t UtcMillisecondsSinceMidnight() const override { return utcMilliseconds; }
    void AdvanceMilliseconds(double milliseconds) { now += milliseconds / static_cast<double>(MillisecondsPerDay); }

    double now = 46000.5;  // a local date-time in days
    uint32_t utcMilliseconds = 0;
};

}  // namespace falblok
