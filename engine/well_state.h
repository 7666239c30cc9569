#pragma once

#include <cstdint>

#include "engine/cell_grid.h"
#include "engine/piece_table.h"

namespace falblok {

// Colour codes of cells. 0..4 are the piece colours of the kind table.
inline constexpr uint8_t MonochromeColour = 5;
inline constexpr uint8_t GarbageColour = 6;
// Garbage of the opponent's well standing for rows its replay received beyond
// what the player sent.
inline constexpr uint8_t ExtraGarbageColour = 7;
// Occupied for collisions but never drawn and never part of a full row.
inline constexpr uint8_t PendingColour = 129;
inline constexpr uint8_t FirstHiddenColour = 128;

// Everything one well holds.
struct WellState {
    CellGrid cells;    // 0 empty, 1 occupied
    CellGrid colours;  // colour code per cell; meaningless where cells is 0
    PieceMatrix piece{};
    PieceMatrix nextPiece{};
    int32_t pieceKind = 0;
    int32_t rotation = 0;
    int32_t nextKind = 0;
    int32_t nextRotation = 0;
    int32_t pieceColour = 0;  // only its low byte goes into colours
    int32_t pieceX = 0;       // pixels, a whole multiple of BlockSize
    int32_t pieceY = 0;
    int32_t rowsCleared = 0;
    int32_t rowsSent = 0;
    int32_t piecesDropped = 0;
    bool dropPending = false;  // hard-dropped, resting unlocked at its landing place

    // Player: counted key presses. Opponent: replayed actions carried out.
    int32_t keyPresses = 0;
    // Per-game maxima of the indicators (per minute, and the second they were reached).
    double maxDropSpeed = 0;
    double maxDropSpeedTime = 0;
    double maxSendSpeed = 0;
    double maxSendSpeedTime = 0;

    bool operator==(const WellState&) const = default;
};

}  // namespace falblok
