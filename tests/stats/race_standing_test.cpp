/*
 * Tests the race standing: the pieces lead and then the rows-sent lead on two lines, each with a
 * plus or minus sign and no sign on zero, coloured green when the rows lead is positive, red when
 * it is negative and not at all when it is zero.
 */
#include "stats/race_standing.h"

#include <gtest/gtest.h>

namespace falblok {
namespace {

constexpr uint32_t Green = 0x008000;
constexpr uint32_t Red = 0x0000FF;

TEST(RaceStanding, showsPiecesThenRowsSignedAndIsColouredByTheRowsSent)
{
    const struct {
        PaceFigures lead;
        const char* text;
        std::optional<uint32_t> colour;
    } cases[] = {
        {{3, -2}, "+3 фиг.\n−2 ряд.", Red},
        {{-1, 4}, "−1 фиг.\n+4 ряд.", Green},
        {{5, 0}, "+5 фиг.\n0 ряд.", std::nullopt},
        {{0, 0}, "0 фиг.\n0 ряд.", std::nullopt},
        {{-12, -10}, "−12 фиг.\n−10 ряд.", Red},
        {{0, 1}, "0 фиг.\n+1 ряд.", Green},
    };
    for (const auto& c : cases) {
        const RaceStanding standing = RaceStandingOf(c.lead);
        EXPECT_EQ(standing.text, QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(standing.colour, c.colour) << c.text;
    }
}

}  // namespace
}  // namespace falblok
