#pragma once

#include "headless/replay_alone.h"
#include "records/game_record.h"
#include "stats/recorded_pace.h"

namespace falblok {

// The pace of `record` as it was played: its replay alone in a game of `geometry`
// gives the figures after each action, and the actions of each slice (the codes between
// two time marks, a time-mark interval I apart) are spread evenly over it: the k-th of
// the n actions of slice s (s from 0, k from 1) was carried out at s·I + k·I/n ms.
// Received-rows codes count among the actions, as the replay carries them out in turn.
[[nodiscard]] RecordedPace RecordedPaceOf(const GameRecord& record, const Geometry& geometry);

}  // namespace falblok
