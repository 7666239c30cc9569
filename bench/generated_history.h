#pragma once

#include <QString>

namespace falblok::bench {

// Writes a game history of `games` generated games, spread evenly over the `days` days
// up to now, into the history file at `path` (made when missing): each game with
// the recording of a short game played by the bot, speeds that rise over the days with
// some scatter, and varied results, numbers and playing times. The games are inserted
// in one transaction, so even 100,000 take seconds. False when the file cannot be written.
[[nodiscard]] bool FillGeneratedHistory(const QString& path, int games, int days);

}  // namespace falblok::bench
