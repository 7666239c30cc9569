// The viewer: any moment of a recording, reached forward or back, is the recording cut
// there and replayed alone.
#include "headless/recording_viewer.h"
#include "headless/viewer_playback.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bench/bot_game.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

// The maxima are the viewer's own (the cut replay takes none); the rest must agree.
WellState WithoutMaxima(WellState well)
{
    well.maxDropSpeed = well.maxDropSpeedTime = well.maxSendSpeed = well.maxSendSpeedTime = 0;
    return well;
}

void ExpectSamePosition(const RecordedPosition& seen, const RecordedPosition& cut, int64_t at)
{
    EXPECT_TRUE(WithoutMaxima(seen.well) == cut.well) << "at " << at;
    EXPECT_EQ(seen.pieceStream, cut.pieceStream) << "at " << at;
    EXPECT_EQ(seen.garbageStream, cut.garbageStream) << "at " << at;
    EXPECT_EQ(seen.playingMs, cut.playingMs) << "at " << at;
    EXPECT_EQ(test::CodesOf(seen.record), test::CodesOf(cut.record)) << "at " << at;
    EXPECT_EQ(seen.record.Seed(), cut.record.Seed()) << "at " << at;
}

// A game of rotations, moves, drops, time marks and received rows, long enough to span
// several checkpoints.
class RecordingViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bot's game with a received row every 97 codes.
        const GameRecord bot = bench::BotGameRecord(1200, 20);
        std::vector<uint8_t> codes;
        for (const uint8_t code : test::CodesOf(bot)) {
            codes.push_back(code);
            if (codes.size() % 97 == 0)
                codes.push_back(acGarbage + 1);
        }
        recording = test::RecordOf(codes, bot.Seed());
    }

    GameRecord recording;
    const Geometry geometry{};
};

TEST_F(RecordingViewerTest, everyMomentReachedForwardOrBackIsTheRecordingCutThere)
{
    RecordingViewer viewer(recording, geometry);
    ASSERT_GT(viewer.Length(), 2 * RecordingViewer::CheckpointCodes);
    // Opened at the end; then every moment from the end back to the first code. (An
    // empty cut is no recording: a game goes on from moment 0 as a plain new game.)
    for (int64_t at = viewer.Length(); at >= 1; --at) {
        viewer.Seek(at);
        ASSERT_EQ(viewer.At(), at);
        ExpectSamePosition(viewer.Position(), PositionAfter(recording, at, geometry), at);
    }
    // Jumps both ways across checkpoints, and past both ends.
    std::mt19937 random(3);
    std::uniform_int_distribution<int64_t> moment(-5, viewer.Length() + 5);
    for (int i = 0; i < 60; ++i) {
        const int64_t at = moment(random);
        viewer.Seek(at);
        const int64_t kept = std::clamp<int64_t>(at, 1, viewer.Length());
        if (kept != at)
            viewer.Seek(kept);
        ASSERT_EQ(viewer.At(), kept);
        ExpectSamePosition(viewer.Position(), PositionAfter(recording, kept, geometry), kept);
    }
    viewer.Seek(-1);
    EXPECT_EQ(viewer.At(), 0);
    EXPECT_EQ(viewer.Well().piecesDropped, 0);
    EXPECT_EQ(viewer.Position().record.CodeCount(), 0);
}

TEST_F(RecordingViewerTest, stepsGoActionByActionAndPieceByPieceAndBackTheSameWay)
{
    RecordingViewer viewer(recording, geometry);
    const std::vector<uint8_t> codes = test::CodesOf(recording);
    viewer.Seek(0);
    std::vector<int64_t> forward;
    while (viewer.At() < viewer.Length()) {
        viewer.StepAction(1);
        forward.push_back(viewer.At());
        EXPECT_NE(codes[static_cast<size_t>(viewer.At() - 1)], acTimeMark) << "a step ends on an action";
    }
    std::vector<int64_t> back;
    while (viewer.At() > 0) {
        back.insert(back.begin(), viewer.At());
        viewer.StepAction(-1);
    }
    EXPECT_EQ(back, forward);

    // Piece by piece: each step forward is one more piece, just locked.
    int32_t pieces = 0;
    std::vector<int64_t> locks;
    for (viewer.StepPiece(1); viewer.Well().piecesDropped > pieces; viewer.StepPiece(1)) {
        EXPECT_EQ(viewer.Well().piecesDropped, ++pieces);
        locks.push_back(viewer.At());
        viewer.StepAction(-1);
        EXPECT_EQ(viewer.Well().piecesDropped, pieces - 1) << "the lock is the last action";
        viewer.Seek(locks.back());
    }
    EXPECT_GT(pieces, 50);
    EXPECT_EQ(viewer.At(), viewer.Length());
    for (auto lock = locks.rbegin(); lock != locks.rend(); ++lock) {
        if (*lock == viewer.At())
            continue;  // the recording ended on that lock
        viewer.StepPiece(-1);
        EXPECT_EQ(viewer.At(), *lock);
    }
    viewer.StepPiece(-1);
    EXPECT_EQ(viewer.At(), 0);
}

TEST(RecordingViewer, momentsAreTimedWithEachSlicesActionsSpreadOverItsInterval)
{
    // Two actions and a mark, an empty slice, then one action without a mark.
    RecordingViewer viewer(test::RecordOf({6, 9, 0, 0, 6}, 3), {});
    const double expected[] = {0, 1500, 3000, 3000, 6000, 9000};
    for (int64_t at = 0; at <= 5; ++at)
        EXPECT_EQ(viewer.MsAt(at), expected[at]) << at;
    EXPECT_EQ(viewer.LengthMs(), 9000);
    const struct {
        double ms;
        int64_t moment;
    } cases[] = {{-1, 0}, {0, 0}, {1499, 0}, {1500, 1}, {3000, 3}, {5999, 3}, {6000, 4}, {1e9, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(viewer.MomentAtMs(c.ms), c.moment) << c.ms;
    viewer.Seek(4);
    EXPECT_EQ(viewer.Position().playingMs, 6000) << "the time marks read";
}

TEST(RecordingViewer, aRecordingWhoseWellTopsOutEndsThere)
{
    // Drops straight down in a 6 x 6 well fill it after a few pieces.
    const GameRecord record = test::RecordOf(std::vector<uint8_t>(40, acDrop), 9);
    const Geometry small{.width = 6, .height = 6};
    ASSERT_TRUE(ReplayAlone(record, small).toppedOut);
    RecordingViewer viewer(record, small);
    EXPECT_LT(viewer.Length(), 40);
    EXPECT_EQ(viewer.Well().piecesDropped, ReplayAlone(FirstCodes(record, viewer.Length()), small).pieces);
    viewer.Seek(40);
    EXPECT_EQ(viewer.At(), viewer.Length());
}

TEST(ViewerPlayback, playingMovesByTheRealTimeTimesTheSpeedAndPausesAtTheEnd)
{
    // Moments at 0, 1500, 3000, 3000, 6000 and 9000 ms.
    ViewerPlayback playback(test::RecordOf({6, 9, 0, 0, 6}, 3), {}, QStringLiteral("rec.zrs"));
    playback.Play();
    EXPECT_FALSE(playback.Advance(1499));
    EXPECT_TRUE(playback.Advance(1));
    EXPECT_EQ(playback.Viewer().At(), 1);
    playback.SetSpeed(5);  // 8x
    EXPECT_TRUE(playback.Advance(500));
    EXPECT_EQ(playback.Viewer().At(), 3);
    EXPECT_EQ(playback.PlayMs(), 5500);
    EXPECT_TRUE(playback.Advance(1000));
    EXPECT_EQ(playback.Viewer().At(), 5);
    EXPECT_FALSE(playback.Playing()) << "paused at the end";

    playback.Play();
    EXPECT_EQ(playback.Viewer().At(), 0) << "played again from the start";
    playback.Pause();
    EXPECT_FALSE(playback.Advance(5000));
    playback.Seek(4);
    const RecordedPosition position = playback.PositionToPlayOn();
    EXPECT_EQ(position.origin, "rec.zrs, с кода 4");
    EXPECT_EQ(position.playingMs, 6000);
    EXPECT_EQ(position.record.CodeCount(), 4);
}

}  // namespace
}  // namespace falblok
