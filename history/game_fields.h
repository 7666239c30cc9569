#pragma once

#include <QVariant>
#include <span>

#include "history/stored_game.h"

namespace falblok {

// One column of the games table: its name, the schema version that added it, and how a
// game's member goes into it and comes back out of it.
struct GameField {
    const char* name;
    int since;
    QVariant (*value)(const StoredGame& game);
    void (*read)(StoredGame& game, const QVariant& value);
};

// The columns of a game beside its id and its two recordings, in the one order every
// statement of the history lists them in. The recordings are stored apart: the player's
// compressed in `recording`, the opponent's once in the recordings table.
[[nodiscard]] std::span<const GameField> GameFields();

}  // namespace falblok
