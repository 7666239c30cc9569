#pragma once

#include <cstdint>
#include <vector>

#include "records/history.h"

namespace falblok::test {

// A record of the given codes and seed, in the order given.
THistory RecordOf(const std::vector<uint8_t>& codes, int32_t seed = 0);

// Every code of a record, read in order with a cursor.
std::vector<uint8_t> CodesOf(const THistory& record);

}  // namespace falblok::test
