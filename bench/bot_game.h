#pragma once

#include "records/game_record.h"

namespace falblok::bench {

// The record of a long game played by a simple one-piece greedy bot through the
// headless game (rotations, moves and hard drops, no gravity) in a well of the given
// height, with a time mark every `codesPerMark` codes: realistic input for the replay
// and record benchmarks.
GameRecord BotGameRecord(int64_t codes, int32_t height, int codesPerMark = 24);

}  // namespace falblok::bench
