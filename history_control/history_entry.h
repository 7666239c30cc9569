#pragma once

#include "history/stored_game.h"

namespace falblok {

class Game;
class SettingsPort;
struct GameResult;

// The game that just ended as the history keeps it: what the game control knows of
// it, with the opponent as it was when the game started, and the figures as the
// indicators showed them (`result`).
[[nodiscard]] StoredGame HistoryEntryOf(const Game& game, const GameResult& result, const SettingsPort& settings);

}  // namespace falblok
