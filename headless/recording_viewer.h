#pragma once

#include <cstdint>
#include <vector>

#include "control/recorded_position.h"
#include "control/replay.h"
#include "engine/game_state.h"
#include "headless/replay_alone.h"

namespace falblok {

// A recorded game to watch: the moment after any number of its codes, reached forward
// or back. The recording is replayed alone, as the replay command replays it. Opening
// runs it through once to learn when each code was played (each slice's actions spread
// evenly over its time-mark interval) and where each piece locked, and keeps the whole
// standing of the replay every CheckpointCodes codes; a moment anywhere then comes up
// by going back to the checkpoint before it and replaying fewer codes than that.
class RecordingViewer {
public:
    static constexpr int64_t CheckpointCodes = 256;

    RecordingViewer(const GameRecord& recording, const Geometry& geometry);
    RecordingViewer(const RecordingViewer&) = delete;
    RecordingViewer& operator=(const RecordingViewer&) = delete;

    // The moments run from 0 to Length() codes: every code of the recording, or up to
    // the action that topped its well out.
    [[nodiscard]] int64_t Length() const { return length_; }
    // The moment shown: how many codes are carried out.
    [[nodiscard]] int64_t At() const { return at_; }
    // To the moment after `codes` codes, kept within 0..Length().
    void Seek(int64_t codes);
    // One action (any code but a time mark) on or back. A step stops at the start and
    // right after each action: at the next such moment, or the last one before the
    // moment shown.
    void StepAction(int direction);
    // One piece on or back: the moment right after the next lock, or after the last
    // lock before the moment shown (the start when there is none).
    void StepPiece(int direction);

    // The playing time of the moment after `codes` codes, and of the whole recording.
    [[nodiscard]] double MsAt(int64_t codes) const { return msAt_[static_cast<size_t>(codes)]; }
    [[nodiscard]] double LengthMs() const { return msAt_.back(); }
    // The last moment played at or before `ms`.
    [[nodiscard]] int64_t MomentAtMs(double ms) const;

    // The recording's well as it stands at the moment shown, its counters, and its
    // highest drop and send speeds so far as the indicators take them.
    [[nodiscard]] const WellState& Well() const;
    // The moment shown, for a game to go on from: the well, the streams, the playing
    // time of the time marks read and the recording's codes so far.
    [[nodiscard]] RecordedPosition Position() const;
    [[nodiscard]] const Geometry& GeometryUsed() const { return geometry_; }
    [[nodiscard]] const GameRecord& Recording() const { return recording_; }

private:
    struct Checkpoint {
        int64_t at = 0;
        GameState state;
        OpponentReplay::Standing replay;
    };

    void Open();
    // Replays on from the moment shown to the moment after `codes` codes.
    void ReplayOnTo(int64_t codes);
    // After the action that is code `index`: the moment, and the speeds' maxima.
    void ActionCarriedOut(int64_t index);
    [[nodiscard]] Checkpoint TakeCheckpoint() const;
    // The code index of the action the replay carries out next; -1 when the next step
    // decodes a slice.
    [[nodiscard]] int64_t NextActionIndex() const;

    GameRecord recording_;
    Geometry geometry_;
    HeadlessSession session_;
    std::vector<uint8_t> codes_;
    std::vector<int64_t> sliceStarts_;  // the first code of each slice, by slice number - 1
    std::vector<double> msAt_;          // by moment, 0..Length()
    std::vector<int64_t> lockMoments_;  // the moments right after each lock, in order
    std::vector<Checkpoint> checkpoints_;
    int64_t length_ = 0;
    int64_t at_ = 0;
};

}  // namespace falblok
