#pragma once

namespace falblok {

// What a game hands on to the indicators, the top-100 table and the statistics tab.
class GameResults {
public:
    // Recomputes every indicator label and gauge from the counters and the playing time.
    virtual void RefreshIndicators() = 0;
    // Shows the starting figures of a new game, once its opponent and speeds are set.
    virtual void ResetIndicators() = 0;
    // Shows the figures of a recorded moment (the player's well and the playing time)
    // with the opponent's figures blank and no race.
    virtual void ShowRecordedMoment() = 0;
    // Offers the finished game (at least 16 rows sent) to the top-100 table.
    virtual void AddToTopList() = 0;
    // Adds the finished game's row to the statistics tab.
    virtual void AppendStatistics() = 0;
    // Keeps the finished game (at least one piece dropped) in the game history.
    virtual void KeepInHistory() = 0;

protected:
    ~GameResults() = default;
};

}  // namespace falblok
