#pragma once

#include <QString>
#include <cstdint>

#include "records/opponent_identity.h"

namespace falblok {

// How the game control set the current game up when it started (the credited speed
// may still go down at a resume): what the indicators show of the opponent and what a
// finished game's result reports.
struct GameSetup {
    double startTime = 0;        // local date-time in days when the game started
    bool replayRunning = false;  // the opponent is the replay of the opponent record
    OpponentIdentity opponent;   // whom the game races
    int32_t opponentSpeed = 0;   // generator speed credited to the opponent
    bool seedRepeated = false;   // the game number was repeated on purpose
    int32_t gameWidth = 10;      // WellWidth when the game started
    // A game that went on from a recorded moment: which recording and moment; empty
    // for a game played from its start.
    QString wentOnFrom;
};

}  // namespace falblok
