#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <array>

#include "engine/game_state.h"

class QPainter;

namespace falblok {

// The verdicts written across the wells at game over: index 0 the loser's, 1 the
// winner's (eight characters each, a space on both sides).
inline constexpr std::array<const char*, 2> GameOverTexts{" LOOSER ", " WINNER "};

// Top-left corner of the verdict in a well's paint area: ((WellWidth - 8) div 2,
// (WellHeight - 1) div 2) cells, division truncating toward zero. In a well narrower
// than eight cells it starts left of the area and is clipped there.
[[nodiscard]] QPoint GameOverTextPosition(const GameState& state);

// The verdict of well 1 (the player) or 2 (the opponent).
[[nodiscard]] QString GameOverText(Well well, bool playerWins);

// Yellow on the player's well, red on the opponent's.
[[nodiscard]] QColor GameOverColour(Well well);

// "Arial Black", 24 pixels, bold italic; the font system takes its nearest bold face
// where that family is missing. Needs a QGuiApplication.
[[nodiscard]] QFont GameOverFont();

// Paints the verdict of `well` onto its paint area with GameOverFont and
// GameOverColour, top-left at GameOverTextPosition, on an opaque box of `areaColour`
// (the paint area's own colour) so that it reads over the blocks. The window paints it
// over the well until the well's next presentation.
void PaintGameOverText(QPainter& painter, const GameState& state, Well well, bool playerWins, const QColor& areaColour);

}  // namespace falblok
