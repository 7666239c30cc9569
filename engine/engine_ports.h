#pragma once

#include <cstdint>

#include "engine/well.h"

namespace falblok {

// What the engine asks of its owner.
class EngineHost {
public:
    // Appends an action code (0..15) to the player's game record.
    virtual void AppendPlayerCode(uint8_t code) = 0;
    // The well topped out (its new piece cannot come into play, or garbage overflowed it).
    virtual void EndGame(Well well) = 0;
    // After every lock in the player's well.
    virtual void RefreshIndicators() = 0;
    // The colour-mode setting, read whenever a piece is taken.
    [[nodiscard]] virtual bool ColourMode() const = 0;
    // Current local date-time in days.
    [[nodiscard]] virtual double Now() const = 0;

protected:
    ~EngineHost() = default;
};

// The drawing requests of a well. Implementations read the well from the game state.
class WellPainter {
public:
    // Restores the background under the falling piece; shows nothing.
    virtual void ErasePiece(Well well) = 0;
    // Paints the falling piece, then shows the well.
    virtual void DrawPiece(Well well) = 0;
    // Background, then every visible locked cell, then shows the well.
    virtual void RedrawWell(Well well) = 0;
    // Builds and shows the next-piece preview (with the current pieceColour).
    virtual void DrawPreview(Well well) = 0;

protected:
    ~WellPainter() = default;
};

}  // namespace falblok
