#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ports/controls.h"

namespace falblok {

// The range a numeric setting is kept in. The exit handlers of the edits bring a typed
// value into it, and the settings storage brings a restored value into it, so that the
// sizes always fit the wells' 67 x 67 grids.
struct IntLimits {
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();

    [[nodiscard]] constexpr int32_t Clamp(int32_t value) const { return std::clamp(value, min, max); }
};

// E_BlkSize 6..66, E_GHgt and E_GWdt 6..64, E_Interval at most 10000 (0 and below
// are accepted); every other edit has no limits.
[[nodiscard]] constexpr IntLimits SettingLimits(NumEdit edit)
{
    switch (edit) {
    case NumEdit::E_BlkSize:
        return {6, 66};
    case NumEdit::E_GHgt:
    case NumEdit::E_GWdt:
        return {6, 64};
    case NumEdit::E_Interval:
        return {.max = 10000};
    default:
        return {};
    }
}

// The gauges show 0..their maximum: 170 pieces a minute for the drop speeds, 50 rows a
// minute for the send speeds.
[[nodiscard]] constexpr int32_t GaugeMaximum(Gauge gauge)
{
    return gauge == Gauge::DropedBar || gauge == Gauge::DropedBar2 ? 170 : 50;
}

// A speed as its gauge shows it: brought into 0..GaugeMaximum.
[[nodiscard]] constexpr int32_t GaugeProgressOf(Gauge gauge, int32_t speed)
{
    return std::clamp(speed, 0, GaugeMaximum(gauge));
}

}  // namespace falblok
