#pragma once

#include <cstdint>
#include <vector>

#include "records/game_record.h"

namespace falblok::test {

// A record of the given codes and seed, in the order given.
GameRecord RecordOf(const std::vector<uint8_t>& codes, int32_t seed = 0);

// Every code of a record, read in order with a cursor.
std::vector<uint8_t> CodesOf(const GameRecord& record);

}  // namespace falblok::test
