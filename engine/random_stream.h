#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/well.h"

namespace falblok {

// The five purposes a game draws random numbers for; each has its own 32-bit seed.
enum class Seed { PlayerPieces, PlayerGarbage, OpponentPieces, OpponentGarbage, Generator };

// One multiply-and-add generator run over five named seeds. A seed is the whole
// state of its stream, so storing the player-pieces seed in a game record is enough
// to deal the same pieces again.
class RandomStream {
public:
    // Advances the seed and returns a value in 0..range-1 (range >= 1).
    int32_t NextRandom(int32_t range, Seed seed);

    [[nodiscard]] uint32_t Get(Seed seed) const { return seeds_[Index(seed)]; }
    void Set(Seed seed, uint32_t value) { seeds_[Index(seed)] = value; }

    // Program start: every seed but the opponent's pieces takes the start seed.
    void SeedAtStart(uint32_t startSeed);

    [[nodiscard]] static Seed PiecesOf(Well well) { return well == Well::Player ? Seed::PlayerPieces : Seed::OpponentPieces; }
    [[nodiscard]] static Seed GarbageOf(Well well) { return well == Well::Player ? Seed::PlayerGarbage : Seed::OpponentGarbage; }

private:
    static std::size_t Index(Seed seed) { return static_cast<std::size_t>(seed); }
    std::array<uint32_t, 5> seeds_{};
};

}  // namespace falblok
