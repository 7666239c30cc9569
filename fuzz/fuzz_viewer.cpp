// The viewer on a recording from any file: opening it replays it alone once, learning
// times, locks and checkpoints; then moments are reached forward and back. Every moment
// reached must be the recording cut there and replayed alone, every step must stay
// within the recording, and nothing may be read or written outside a grid or buffer.
//
// Input: as fuzz_replay's (its corpus serves both): width 6..64 from byte 0, height
// 6..64 from byte 1, block size 6..66 from byte 2; byte 3 bit 0 chooses how the rest
// makes the record (clear: a record stream; set: a seed byte, then two codes per byte),
// bit 1 monochrome, bits 2..7 where the moves go.
#include "fuzz/fuzz_record_input.h"
#include "fuzz/fuzz_support.h"
#include "headless/recording_viewer.h"

namespace {

using namespace falblok;

constexpr size_t GeometryBytes = 4;

void RequireTheCut(const RecordingViewer& viewer)
{
    if (viewer.At() == 0)
        return;  // an empty cut is no recording: the start is a plain new game
    const RecordedPosition seen = viewer.Position();
    RecordedPosition cut = PositionAfter(viewer.Recording(), viewer.At(), viewer.GeometryUsed());
    cut.well.maxDropSpeed = seen.well.maxDropSpeed;  // the maxima are the viewer's own
    cut.well.maxDropSpeedTime = seen.well.maxDropSpeedTime;
    cut.well.maxSendSpeed = seen.well.maxSendSpeed;
    cut.well.maxSendSpeedTime = seen.well.maxSendSpeedTime;
    fuzz::Require(seen.well == cut.well && seen.pieceStream == cut.pieceStream
                      && seen.garbageStream == cut.garbageStream && seen.playingMs == cut.playingMs,
                  "a moment reached is the recording cut there and replayed alone");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < GeometryBytes)
        return 0;
    const uint8_t flags = data[3];
    const Geometry geometry{6 + data[0] % 59, 6 + data[1] % 59, 6 + data[2] % 61, (flags & 2) != 0};
    RecordingViewer viewer(fuzz::RecordOf(fuzz::Bytes(data + GeometryBytes, size - GeometryBytes), (flags & 1) != 0),
                           geometry);
    const int64_t length = viewer.Length();
    fuzz::Require(length <= viewer.Recording().CodeCount() && viewer.At() == length, "opened at its end");

    // A jump back to a moment chosen by the flags, a few steps, a jump on, and the ends.
    viewer.Seek(length * (flags >> 2) / 63);
    RequireTheCut(viewer);
    for (const int direction : {1, 1, -1}) {
        const int64_t before = viewer.At();
        viewer.StepPiece(direction);
        fuzz::Require(direction > 0 ? viewer.At() >= before : viewer.At() <= before, "a piece step goes its way");
        viewer.StepAction(direction);
        fuzz::Require(viewer.At() >= 0 && viewer.At() <= length, "a step stays within the recording");
    }
    RequireTheCut(viewer);
    viewer.Seek(viewer.MomentAtMs(viewer.LengthMs() * 2 / 3));
    RequireTheCut(viewer);
    viewer.Seek(length + 5);
    fuzz::Require(viewer.At() == length, "a seek past the end stops at it");
    RequireTheCut(viewer);
    return 0;
}
