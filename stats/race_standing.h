#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "stats/recorded_pace.h"

namespace falblok {

// How the player stands against a raced recording, as the label by the opponent's well
// shows it: "+3 фиг.\n−2 ряд.", pieces dropped on the first line and rows sent on the
// second, so that it fits the narrow column of the opponent's figures. A lead shows
// with "+", a shortfall with the minus sign U+2212, a tie as a bare "0". The colour
// follows the rows sent: green ahead, red behind, none (the label's own) when level.
struct RaceStanding {
    QString text;
    std::optional<uint32_t> colour;  // red in the low byte, as the settings hold colours

    bool operator==(const RaceStanding&) const = default;
};

[[nodiscard]] RaceStanding RaceStandingOf(PaceFigures lead);

}  // namespace falblok
