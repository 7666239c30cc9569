#pragma once

#include <QString>
#include <functional>

#include "history/stored_game.h"

namespace falblok {

class Game;
class SettingsPort;
struct GameResult;

// The game that just ended as the history keeps it: what the game control knows of
// it, the figures as the indicators showed them (`result`), and the opponent as the
// archive box names it. `topEntryName` gives the player's name of a top-100 entry by
// its number (empty for none).
[[nodiscard]] StoredGame HistoryEntryOf(const Game& game, const GameResult& result, const SettingsPort& settings,
                                        const std::function<QString(int entry)>& topEntryName);

}  // namespace falblok
