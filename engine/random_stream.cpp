/*
 * Each draw advances one named seed by a 32-bit multiply-and-add step and scales the new seed to
 * the requested range.
 */
#include "engine/random_stream.h"

namespace falblok {

int32_t RandomStream::NextRandom(int32_t range, Seed seed)
{
    uint32_t& value = seeds_[Index(seed)];
    value = value * 134775813u + 1u;  // modulo 2^32 by unsigned wrap-around
    // The top 32 bits of range times seed give 0..range-1.
    return static_cast<int32_t>((static_cast<uint64_t>(static_cast<uint32_t>(range)) * value) >> 32);
}

void RandomStream::SeedAtStart(uint32_t startSeed)
{
    Set(Seed::PlayerPieces, startSeed);
    Set(Seed::PlayerGarbage, startSeed);
    Set(Seed::OpponentGarbage, startSeed);
    Set(Seed::Generator, startSeed);
}

}  // namespace falblok
