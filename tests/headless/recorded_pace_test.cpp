// A recording's pace: its figures action by action along the time it was played.
#include "headless/recorded_pace_of.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game_bench.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

constexpr double Mark = 3000;  // the time-mark interval

TEST(RecordedPace, theFiguresAtATimeAreThoseOfTheLastActionAtOrBeforeIt)
{
    const RecordedPace pace({{1000, {1, 0}}, {2500, {2, 1}}, {4000, {3, 1}}});
    const struct {
        double ms;
        PaceFigures figures;
    } cases[] = {
        {-1, {0, 0}},   {0, {0, 0}},      {999.9, {0, 0}}, {1000, {1, 0}}, {2499.9, {1, 0}},
        {2500, {2, 1}}, {3999.9, {2, 1}}, {4000, {3, 1}},  {1e9, {3, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pace.At(c.ms), c.figures) << c.ms;
    EXPECT_EQ(RecordedPace().At(5000), (PaceFigures{0, 0}));
}

// The k-th of the n actions of slice s at s x 3000 + k x 3000 / n ms; received rows are
// actions, an empty slice takes its interval, and a last slice without a mark counts.
TEST(RecordedPace, theActionsOfEachSliceAreSpreadEvenlyOverItsInterval)
{
    const RecordedPace pace = RecordedPaceOf(test::RecordOf({6, 9, 0, 0, 6}, 3), {});
    const std::vector<PaceMoment> expected = {{Mark / 2, {1, 0}}, {Mark, {1, 0}}, {3 * Mark, {2, 0}}};
    EXPECT_EQ(pace.Moments(), expected);
}

TEST(RecordedPace, aPlayedGameGivesItsPiecesAndRowsSentWhereItDroppedThem)
{
    // Game 5 in a 6-wide well: 10 pieces, 1 row sent, three slices of 7 actions, each C
    // a piece dropped.
    test::GameBench bench;
    const Geometry geometry{.width = 6, .height = 20};
    ApplyGeometry(bench.session, geometry);
    bench.NewGame(5);
    bench.Play("LLCCRRCMLCRCLLCMCRRCRCCMM");
    const RecordedPace pace = RecordedPaceOf(bench.session.game.PlayerRecord(), geometry);

    std::vector<double> drops;
    int32_t pieces = 0;
    for (const PaceMoment& moment : pace.Moments()) {
        if (moment.figures.pieces != pieces)
            drops.push_back(moment.ms);
        pieces = moment.figures.pieces;
    }
    const double seventh = Mark / 7;
    const std::vector<double> expected = {3 * seventh,        4 * seventh,        Mark,
                                          Mark + 2 * seventh, Mark + 4 * seventh, 2 * Mark,
                                          2 * Mark + seventh, 2 * Mark + 4 * seventh, 2 * Mark + 6 * seventh,
                                          3 * Mark};
    ASSERT_EQ(drops.size(), expected.size());
    for (size_t drop = 0; drop < drops.size(); ++drop)
        EXPECT_DOUBLE_EQ(drops[drop], expected[drop]) << drop;
    EXPECT_EQ(pace.At(3 * Mark), (PaceFigures{10, 1}));
    EXPECT_EQ(pace.At(3 * Mark), (PaceFigures{bench.Player().piecesDropped, bench.Player().rowsSent}));
}

}  // namespace
}  // namespace falblok
