#pragma once

#include <array>
#include <cstddef>

namespace falblok {

// The two wells: the player's on the left, the opponent's (generator or replay) on
// the right. The values are the wells' numbers where they are shown or posted.
enum class Well { Player = 1, Opponent = 2 };

inline constexpr std::array<Well, 2> BothWells{Well::Player, Well::Opponent};

// 0 for the player's well, 1 for the opponent's: the index of per-well arrays.
[[nodiscard]] constexpr std::size_t IndexOf(Well well)
{
    return well == Well::Player ? 0 : 1;
}

}  // namespace falblok
