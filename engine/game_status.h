#pragma once

namespace falblok {

// Idle before the first game; Viewing while a recorded moment is shown in the wells
// instead of a game (no game runs then).
enum class GameStatus { Idle, Running, Paused, Over, Viewing };

// The game's status as its owner, the game control, knows it. Whoever only needs to
// know whether a game runs takes this role.
class GameStatusSource {
public:
    [[nodiscard]] virtual GameStatus Status() const = 0;

protected:
    ~GameStatusSource() = default;
};

}  // namespace falblok
