/*
 * Tests RandomStream, whose Seed values each name a separate stream. NextRandom(range, seed)
 * advances only that stream and returns a value below range, and SeedAtStart sets every stream
 * except the opponent's pieces.
 */
#include <gtest/gtest.h>

#include "engine/random_stream.h"

namespace falblok {
namespace {

TEST(RandomStream, seedFiveDealsAKnownSequenceOfKindsAndRotations)
{
    RandomStream random;
    random.Set(Seed::PlayerPieces, 5);
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {3, 1}, {1, 2}, {3, 0}, {4, 2}, {0, 1}};
    for (const auto& [kind, rotation] : expected) {
        // Kind and rotation are drawn in turn from one stream, so the expected pairs hold only in
        // this order.
        EXPECT_EQ(random.NextRandom(7, Seed::PlayerPieces), kind);
        EXPECT_EQ(random.NextRandom(3, Seed::PlayerPieces), rotation);
    }
}

TEST(RandomStream, seedZeroBecomesOneAndGivesZeroForEveryRange)
{
    for (int32_t range : {7, 3, 2147483647}) {
        RandomStream random;
        // A stream never set starts at zero. The first draw replaces it with 1 and returns 0 for
        // every range tried.
        EXPECT_EQ(random.NextRandom(range, Seed::Generator), 0);
        EXPECT_EQ(random.Get(Seed::Generator), 1u);
    }
}

TEST(RandomStream, thirtyOneBitDrawNeverReachesItsRange)
{
    RandomStream random;
    random.Set(Seed::PlayerGarbage, 0x4d60ae66);  // the next seed is 0xFFFFFFFF, the largest
    // Even the largest seed yields range - 1, so a 31-bit draw stays below its range.
    EXPECT_EQ(random.NextRandom(2147483647, Seed::PlayerGarbage), 2147483646);
}

TEST(RandomStream, seedsAreIndependentAndTheStartSeedSkipsTheOpponentPieces)
{
    RandomStream random;
    random.Set(Seed::OpponentPieces, 77);
    // SeedAtStart writes four streams and leaves the opponent's pieces at 77. A later draw from
    // one stream leaves the others as they were.
    random.SeedAtStart(123456);
    EXPECT_EQ(random.Get(Seed::PlayerPieces), 123456u);
    EXPECT_EQ(random.Get(Seed::PlayerGarbage), 123456u);
    EXPECT_EQ(random.Get(Seed::OpponentGarbage), 123456u);
    EXPECT_EQ(random.Get(Seed::Generator), 123456u);
    EXPECT_EQ(random.Get(Seed::OpponentPieces), 77u);
    random.NextRandom(7, Seed::PlayerPieces);
    EXPECT_EQ(random.Get(Seed::PlayerGarbage), 123456u);
}

}  // namespace
}  // namespace falblok
