#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/random_stream.h"
#include "engine/well.h"
#include "engine/well_state.h"

namespace falblok {

// What the engine works on: the geometry, both wells, the random streams, the rows the
// replay received and the game's times. Owned by the game control; plain data, the
// rules that change it live in Engine and in the game control.
struct GameState {
    // Geometry, in cells and pixels; kept within the settings' limits (6..64, 6..66).
    int32_t WellWidth = 10;
    int32_t WellHeight = 20;
    int32_t BlockSize = 16;

    std::array<WellState, 2> wells;
    RandomStream random;

    // Rows the replayed opponent has received so far according to its record.
    int32_t receivedByReplay = 0;

    // Times are local date-times, in days.
    double startTime = 0;
    double elapsedTime = 0;     // playing time, advanced by the indicator refresh
    double pieceSpawnTime = 0;  // when the player's falling piece came into play

    WellState& WellOf(Well w) { return wells[IndexOf(w)]; }
    [[nodiscard]] const WellState& WellOf(Well w) const { return wells[IndexOf(w)]; }
};

}  // namespace falblok
