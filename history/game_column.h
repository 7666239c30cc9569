#pragma once

namespace falblok {

// The history tab's columns, in their order on screen, and the figures the history's
// games can be ordered by.
enum class GameColumn {
    Date,  // the start, date and time
    TimeOfDay,
    PlayingTime,
    DropSpeed,
    SendSpeed,
    RowsSent,
    RowsCleared,
    Efficiency,
    Result,    // won games first
    Opponent,  // archives, then the generator, then top-100 entries; each by name
    Seed,  // the game number, signed as "Повтор игры №" takes it
    Width,
    WentOnFrom,  // the recording and moment a game went on from; empty for the others
};
inline constexpr int GameColumnCount = static_cast<int>(GameColumn::WentOnFrom) + 1;

}  // namespace falblok
