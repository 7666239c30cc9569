#pragma once

#include <cstdint>
#include <functional>

#include "control/recorded_position.h"
#include "headless/session.h"
#include "records/game_record.h"

namespace falblok {

// The sizes of a game replayed or played off screen.
struct Geometry {
    int32_t width = 10;
    int32_t height = 20;
    int32_t block = 16;
    bool mono = false;
};

// The geometry, set as the window sets it with its tiles, and the settings a new game
// reads, as the window would hold them.
void ApplyGeometry(HeadlessSession& session, const Geometry& geometry);
// The next game is number `seed`, as with the repeat box ticked.
void RepeatGameNumber(HeadlessSession& session, uint32_t seed);

// The replay command's game: `record` raced as the opponent, in place (no file is
// read), in a new game of `geometry` whose player's well, game number `playerSeed`,
// stays idle. The replay has not stepped yet.
void StartReplayAlone(HeadlessSession& session, const Geometry& geometry, uint32_t playerSeed,
                      const GameRecord& record);

// What a recording gives when replayed alone to its end.
struct ReplayFigures {
    int32_t pieces = 0;
    int32_t rowsCleared = 0;
    int32_t rowsSent = 0;
    int32_t rowsReceived = 0;  // by the received-rows codes carried out
    int64_t playingMs = 0;     // the time marks read, each a time-mark interval
    int32_t markIntervalMs = 0;  // that interval
    bool toppedOut = false;    // the recording's own well topped out
};

// Replays `record` in the game StartReplayAlone sets up (the idle player's game number
// 0) through the replay's own step code without pacing, until the record ends or the
// recording's well tops out; see the definition for why an idle well full of sent rows
// does not stop it.
ReplayFigures ReplayAlone(const GameRecord& record, const Geometry& geometry);
// The same in `session`, which is left as the replay left it; `afterAction` runs after
// every code carried out, with the replay and the wells as that code left them.
ReplayFigures ReplayAlone(HeadlessSession& session, const GameRecord& record, const Geometry& geometry,
                          const std::function<void()>& afterAction = {});

// The moment of `recording` after its first `codes` codes (every code counts, time marks
// and received-rows codes included), as its replay alone shows it.
[[nodiscard]] RecordedPosition PositionAfter(const GameRecord& recording, int64_t codes, const Geometry& geometry);

}  // namespace falblok
