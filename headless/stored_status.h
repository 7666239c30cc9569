#pragma once

#include "engine/game_status.h"

namespace falblok {

// A game status set by hand, for the indicators and statistics without a game control.
class StoredStatus final : public GameStatusSource {
public:
    [[nodiscard]] GameStatus Status() const override { return status; }

    GameStatus status = GameStatus::Idle;
};

}  // namespace falblok
