#pragma once

namespace falblok {

enum class GameStatus { Idle, Running, Paused, Over };

// The game's status as its owner, the game control, knows it. Whoever only needs to
// know whether a game runs takes this role.
class GameStatusSource {
public:
    [[nodiscard]] virtual GameStatus Status() const = 0;

protected:
    ~GameStatusSource() = default;
};

}  // namespace falblok
