#pragma once

#include <cstdint>

#include "engine/well_state.h"
#include "records/game_record.h"

namespace falblok {

// A moment of a recorded game: its well as it stood then, where its piece and garbage
// streams stood, its playing time, and the record of its codes up to that moment (with
// the recording's seed). A game goes on from it with Game::GoOnFrom.
struct RecordedPosition {
    WellState well;
    uint32_t pieceStream = 0;
    uint32_t garbageStream = 0;
    int64_t playingMs = 0;
    GameRecord record;
    // Which recording and moment it is, as the history notes it.
    QString origin;
};

}  // namespace falblok
