#include "ui/qt_timers.h"

#include <QCoreApplication>

namespace falblok {

QtTimers::QtTimers(QObject* target, std::array<std::function<void()>, 3> handlers) : target_(target)
{
    // As the window starts: the time-mark timer every 3000 ms, the replay-pace timer every 100 ms, all off.
    const std::array<int32_t, 3> intervals = {1000, 3000, 100};
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].interval = intervals[i];
        slots_[i].timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&slots_[i].timer, &QTimer::timeout, this, handlers[i]);
    }
}

void QtTimers::Apply(Slot& slot)
{
    if (slot.enabled && slot.interval > 0)
        slot.timer.start(slot.interval);  // (re)starts the period
    else
        slot.timer.stop();
}

void QtTimers::SetTimerEnabled(Timer timer, bool enabled)
{
    Slot& slot = At(timer);
    if (slot.enabled == enabled)
        return;  // enabling an enabled timer keeps its period running
    slot.enabled = enabled;
    Apply(slot);
}

void QtTimers::SetTimerInterval(Timer timer, int32_t milliseconds)
{
    Slot& slot = At(timer);
    slot.interval = milliseconds;
    Apply(slot);
}

void QtTimers::PostGameOver(Well well)
{
    QCoreApplication::postEvent(target_, new GameOverEvent(well));
}

void QtTimers::PostReplayStep()
{
    QCoreApplication::postEvent(target_, new QEvent(WM_REPLAY_STEP));
}

}  // namespace falblok
