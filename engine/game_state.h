#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/random_stream.h"
#include "engine/well.h"
#include "engine/well_state.h"

namespace falblok {

// Game-wide state owned by the window (or by a headless front end). Plain data: the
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
    // The opponent in well 2 is the replay of the opponent record in this game.
    bool replayRunning = false;

    // Times are local date-times or intervals, in days.
    double startTime = 0;
    double elapsedTime = 0;     // playing time, advanced by the indicator refresh
    double pieceSpawnTime = 0;  // when the player's falling piece came into play
    double gravityInterval = 0;

    int32_t opponentSpeed = 0;    // generator speed credited to the opponent
    bool seedRepeated = false;    // the game number was repeated on purpose
    int32_t gameWidth = 10;       // WellWidth when the game started

    WellState& WellOf(Well w) { return wells[IndexOf(w)]; }
    [[nodiscard]] const WellState& WellOf(Well w) const { return wells[IndexOf(w)]; }
};

}  // namespace falblok
