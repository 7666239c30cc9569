#pragma once

#include <QString>
#include <QTextStream>

#include "engine/game_state.h"

namespace falblok::tool {

// The well as text: "well N", one line per row (row 0 first) with '.' for an empty
// cell, the colour digit 0..7, '#' for a hidden colour (128 and above) and '?' for
// anything else; then the piece and the counters, one "name value" line each. The
// falling piece is not drawn into the rows.
void DumpWell(QTextStream& out, const GameState& state, Well well);

}  // namespace falblok::tool
