#pragma once

#include <cstdint>

namespace falblok {

// Times of the game are local date-times or intervals in days (as the clock gives
// them); timers count milliseconds and the indicators speak per minute and per second.
// Conversions multiply by these factors one after another, in the order the rules
// state them, so that every rounding stays as it is.
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int64_t MillisecondsPerDay = 86400000;

}  // namespace falblok
