#pragma once

#include "records/history.h"

namespace falblok::bench {

// The record of a long game played by a simple placing bot through the headless game
// (keys, gravity-free), with a time mark every `codesPerMark` codes: realistic input for
// the replay and record benchmarks. The bot clears rows one at a time, so a replay of
// the record sends no garbage and runs to its end.
THistory BotGameRecord(int64_t codes, int codesPerMark = 24);

}  // namespace falblok::bench
