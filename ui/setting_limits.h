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

    [[nodiscard]] int32_t Clamp(int32_t value) const { return std::clamp(value, min, max); }
};

// E_BlkSize 6..66, E_GHgt and E_GWdt 6..64, E_Interval at most 10000 (0 and below
// are accepted); every other edit has no limits.
[[nodiscard]] IntLimits SettingLimits(NumEdit edit);

}  // namespace falblok
