#pragma once

#include "history_control/history_grid.h"
#include "control/recording_to_watch.h"

namespace falblok {

class GameRecord;
class HistoryStore;
class MessagePort;
class SettingsPort;
class WindowPort;

// The buttons of the history tab, on the game current in its grid.
class HistoryActions final {
public:
    HistoryActions(HistoryStore& store, HistoryGrid& grid, GameRecord& opponentRecord, SettingsPort& settings,
                   MessagePort& messages, WindowPort& window);

    // "Загрузить": the game's recording becomes the opponent of the next game with
    // "Игра из архива" ticked, and the archive box names it (HistoryGameMark); who
    // that is, none without a current game.
    std::optional<OpponentIdentity> LoadGameClicked();
    // "Записать": its recording, exactly as stored, into a file chosen in the save dialog.
    void SaveGameClicked();
    // "Удалить": asks first, then deletes the game and shows the rows anew.
    void DeleteGameClicked();
    // "Смотреть": the game's recording in its own geometry, named by its history mark.
    [[nodiscard]] std::optional<RecordingToWatch> GameToWatch();

private:
    // The current game with its recordings; none (and a message when the history could
    // not give it) when no game is current.
    [[nodiscard]] std::optional<std::pair<int64_t, StoredGame>> CurrentGame();

    HistoryStore& store_;
    HistoryGrid& grid_;
    GameRecord& opponentRecord_;
    SettingsPort& settings_;
    MessagePort& messages_;
    WindowPort& window_;
};

}  // namespace falblok
