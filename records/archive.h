#pragma once

#include <QString>

namespace falblok {

class GameRecord;

// The archive name box holds a file path, or the mark "№ " and a top-list entry number
// when the opponent record was taken from the top list. Only the first character tells.
[[nodiscard]] bool IsTopListMark(const QString& archiveName);

// Chooses the opponent record at the start of a game. With the archive box ticked, a
// file name is read into `opponent` (an unreadable or empty file leaves it as it was);
// a top-list mark keeps the entry loaded earlier. Returns whether the game replays the
// opponent record: the box is ticked and the record has at least one page.
[[nodiscard]] bool ChooseOpponentRecord(bool archiveGameTicked, const QString& archiveName, GameRecord& opponent);

}  // namespace falblok
