#pragma once

namespace falblok {

// The figures the history's games can be ordered by, as the history tab's columns show
// them.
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
    Seed,
    Width,
};

}  // namespace falblok
