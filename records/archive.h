#pragma once

#include <QString>
#include <cstdint>

namespace falblok {

class GameRecord;

// The archive name box holds a file path, or the mark "№ " and a top-list entry number
// when the opponent record was taken from the top list. Only the first character tells.
[[nodiscard]] bool IsTopListMark(const QString& archiveName);

// The archive name box's mark of a game loaded from the game history: "История № " and
// the game's number in the history.
[[nodiscard]] QString HistoryGameMark(int64_t id);
[[nodiscard]] bool IsHistoryGameMark(const QString& archiveName);

// Chooses the opponent record at the start of a game. With the archive box ticked, a
// file name is read into `opponent` (an unreadable or empty file leaves it as it was);
// a top-list or history mark keeps the record loaded earlier. Returns whether the game replays the
// opponent record: the box is ticked and the record has at least one page.
[[nodiscard]] bool ChooseOpponentRecord(bool archiveGameTicked, const QString& archiveName, GameRecord& opponent);

}  // namespace falblok
