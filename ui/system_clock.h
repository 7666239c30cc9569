#pragma once

#include "ports/clock_port.h"

namespace falblok {

// The system clock: local date-time in days since 1899-12-30 (the integer part the
// date, the fraction the time of day, millisecond resolution), and the universal time
// of day for the start seed.
class SystemClock final : public ClockPort {
public:
    [[nodiscard]] double NowDays() const override;
    [[nodiscard]] uint32_t UtcMillisecondsSinceMidnight() const override;
};

}  // namespace falblok
