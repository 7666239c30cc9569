#pragma once

#include <cstdint>

namespace falblok {

// Action codes of the game record, 4 bits each: what the player did, in order, with a
// time mark every few seconds and the garbage rows received.
inline constexpr uint8_t acTimeMark = 0;
inline constexpr uint8_t acRotate = 1;
inline constexpr uint8_t acMoveRight = 2;
inline constexpr uint8_t acMoveLeft = 3;
inline constexpr uint8_t acSlideRight = 4;
inline constexpr uint8_t acSlideLeft = 5;
inline constexpr uint8_t acDrop = 6;
inline constexpr uint8_t acStepDown = 7;
inline constexpr uint8_t acGarbage = 8;  // + rows received (1..7)

}  // namespace falblok
