#pragma once

#include <QString>
#include <vector>

#include "history/history_store.h"
#include "history/stored_game.h"

namespace falblok {

class MessagePort;

// Keeps every finished game in the window's history, and decides what happens to the
// file when that fails. A file that is no history or is damaged is set aside and a new
// history begun; a busy, full or unwritable one is left as it is and the games that
// could not be stored wait, in order, for the next game or the next showing of the tab;
// a history of a newer version is shown and nothing is stored in it. Each game is
// stored before the player is told anything: a trainer ended while a message is shown
// has lost no game.
class HistoryKeeper final {
public:
    HistoryKeeper(HistoryStore& store, MessagePort& messages) : store_(store), messages_(messages) {}

    // Opens the history when it is not open, then stores the games that waited; whether
    // it can be read.
    bool Open();
    // Stores the game, after those that waited.
    void Keep(StoredGame game);
    // Games that could not be stored yet.
    [[nodiscard]] std::size_t Waiting() const { return waiting_.size(); }

private:
    // Opens the history, setting a misfit file aside once.
    void OpenForWriting();
    // Keeps why games cannot be stored now, for the message; an open history is none.
    void NoteTrouble(HistoryAccess access);
    // Sets the file aside and opens a new history; `misfit` when it could not be renamed.
    HistoryAccess SetAsideAndOpen(HistoryAccess misfit);
    void StoreWaiting();
    // The messages of what happened, each at most once a session but set-asides.
    void Tell();

    HistoryStore& store_;
    MessagePort& messages_;
    std::vector<StoredGame> waiting_;
    std::vector<QString> keptAside_;
    HistoryAccess trouble_ = HistoryAccess::Ours;
    bool troubleTold_ = false;
    bool newerTold_ = false;
};

}  // namespace falblok
