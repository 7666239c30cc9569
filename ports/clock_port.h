#pragma once

#include <cstdint>

namespace falblok {

class ClockPort {
public:
    // Local date-time in days: the integer part the date, the fraction the time of day.
    [[nodiscard]] virtual double NowDays() const = 0;
    // Universal time of day in milliseconds since midnight (the start seed).
    [[nodiscard]] virtual uint32_t UtcMillisecondsSinceMidnight() const = 0;

protected:
    ~ClockPort() = default;
};

}  // namespace falblok
