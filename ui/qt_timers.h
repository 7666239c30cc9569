#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

#include "ports/timer_port.h"

namespace falblok {

// The window's messages to itself, posted as events.
inline const QEvent::Type WM_GAME_OVER = static_cast<QEvent::Type>(QEvent::User + 3);
inline const QEvent::Type WM_REPLAY_STEP = static_cast<QEvent::Type>(QEvent::User + 5);

class GameOverEvent final : public QEvent {
public:
    explicit GameOverEvent(Well well) : QEvent(WM_GAME_OVER), well_(well) {}
    [[nodiscard]] Well ToppedOut() const { return well_; }

private:
    Well well_;
};

// The three timers as precise QTimers, and the posted messages as events to `target`.
// A timer that is enabled with an interval of 0 or below counts as enabled but is not
// started, so it never ticks and never spins.
class QtTimers final : public QObject, public TimerPort, public MessagePoster {
public:
    QtTimers(QObject* target, std::array<std::function<void()>, 3> handlers);

    void SetTimerEnabled(Timer timer, bool enabled) override;
    [[nodiscard]] bool TimerEnabled(Timer timer) const override { return At(timer).enabled; }
    void SetTimerInterval(Timer timer, int32_t milliseconds) override;
    [[nodiscard]] int32_t TimerInterval(Timer timer) const override { return At(timer).interval; }

    void PostGameOver(Well well) override;
    void PostReplayStep() override;

private:
    struct Slot {
        QTimer timer;
        bool enabled = false;
        int32_t interval = 0;
    };
    Slot& At(Timer timer) { return slots_[static_cast<size_t>(timer)]; }
    [[nodiscard]] const Slot& At(Timer timer) const { return slots_[static_cast<size_t>(timer)]; }
    static void Apply(Slot& slot);

    QObject* target_;
    std::array<Slot, 3> slots_;
};

}  // namespace falblok
