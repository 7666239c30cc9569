#include "headless/recording_viewer.h"

#include <algorithm>

#include "engine/time_units.h"
#include "stats/game_rates.h"

namespace falblok {
namespace {

std::vector<uint8_t> AllCodes(const GameRecord& record)
{
    std::vector<uint8_t> codes;
    codes.reserve(static_cast<size_t>(record.CodeCount()));
    RecordCursor cursor;
    while (!cursor.Exhausted(record))
        codes.push_back(cursor.Next(record));
    return codes;
}

}  // namespace

RecordingViewer::RecordingViewer(const GameRecord& recording, const Geometry& geometry)
    : recording_(recording), geometry_(geometry), codes_(AllCodes(recording))
{
    Open();
}

void RecordingViewer::Open()
{
    // The start is the first checkpoint; ReplayAlone below starts the same game again
    // (a new game, cheap) and runs it through.
    StartReplayAlone(session_, geometry_, 0, recording_);
    checkpoints_.push_back(TakeCheckpoint());

    // When each moment was played: the actions of slice s (from 1) at (s - 1 + k / n)
    // intervals for the k-th of its n codes, the time mark that ends it at s intervals.
    const double interval = session_.game.Replay().MarkInterval();
    msAt_.assign(codes_.size() + 1, 0.0);
    sliceStarts_.assign(1, 0);
    for (size_t start = 0; start < codes_.size();) {
        const auto mark = std::find(codes_.begin() + static_cast<std::ptrdiff_t>(start), codes_.end(), acTimeMark);
        const auto end = static_cast<size_t>(mark - codes_.begin());
        const double sliceStartMs = static_cast<double>(sliceStarts_.size() - 1) * interval;
        const auto actions = static_cast<double>(end - start);
        for (size_t k = start; k < end; ++k)
            msAt_[k + 1] = sliceStartMs + static_cast<double>(k - start + 1) * interval / actions;
        if (end == codes_.size())
            break;
        msAt_[end + 1] = sliceStartMs + interval;
        start = end + 1;
        sliceStarts_.push_back(static_cast<int64_t>(start));
    }

    int64_t lastAction = -1;
    const ReplayFigures figures = ReplayAlone(session_, recording_, geometry_, [&] {
        // The replay stands after the action: the queue index is the next one's.
        const OpponentReplay& replay = session_.game.Replay();
        lastAction = sliceStarts_[static_cast<size_t>(replay.SlicesDecoded() - 1)] + replay.QueueIndex() - 1;
        ActionCarriedOut(lastAction);
        if (at_ - checkpoints_.back().at >= CheckpointCodes)
            checkpoints_.push_back(TakeCheckpoint());
    });
    length_ = figures.toppedOut ? lastAction + 1 : static_cast<int64_t>(codes_.size());
    msAt_.resize(static_cast<size_t>(length_) + 1);
    at_ = length_;
}

RecordingViewer::Checkpoint RecordingViewer::TakeCheckpoint() const
{
    return Checkpoint{at_, session_.game.State(), session_.game.Replay().Where()};
}

int64_t RecordingViewer::NextActionIndex() const
{
    const OpponentReplay& replay = session_.game.Replay();
    if (replay.QueueIndex() < 0 || replay.SliceUsedUp())
        return -1;
    return sliceStarts_[static_cast<size_t>(replay.SlicesDecoded() - 1)] + replay.QueueIndex();
}

void RecordingViewer::ActionCarriedOut(int64_t index)
{
    at_ = index + 1;
    WellState& well = session_.game.State().WellOf(Well::Opponent);
    const double elapsedDays = MsAt(at_) / static_cast<double>(MillisecondsPerDay);
    if (elapsedDays > 0) {
        RaiseMaximum(RatePerMinute(well.piecesDropped, elapsedDays), elapsedDays, well.maxDropSpeed,
                     well.maxDropSpeedTime);
        RaiseMaximum(RatePerMinute(well.rowsSent, elapsedDays), elapsedDays, well.maxSendSpeed,
                     well.maxSendSpeedTime);
    }
    // Pieces are counted as they lock. The locks are learnt at opening, in order;
    // replaying a stretch again finds the same ones.
    if (static_cast<size_t>(well.piecesDropped) > lockMoments_.size())
        lockMoments_.push_back(at_);
}

void RecordingViewer::ReplayOnTo(int64_t codes)
{
    const OpponentReplay& replay = session_.game.Replay();
    for (;;) {
        const int64_t next = NextActionIndex();
        if (next < 0) {
            if (replay.RecordExhausted())
                break;
            session_.ReplayStep();  // decodes the next slice
            continue;
        }
        if (next >= codes)
            break;
        session_.ReplayStep([&] { ActionCarriedOut(next); });
    }
    at_ = codes;
}

void RecordingViewer::Seek(int64_t codes)
{
    codes = std::clamp<int64_t>(codes, 0, length_);
    // The last checkpoint at or before the moment: gone back to unless the moment
    // shown lies between it and the target.
    const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), codes,
                                        [](int64_t at, const Checkpoint& checkpoint) { return at < checkpoint.at; });
    const Checkpoint& checkpoint = *(after - 1);
    if (codes < at_ || checkpoint.at > at_) {
        session_.game.State() = checkpoint.state;
        session_.game.Replay().GoTo(checkpoint.replay);
        at_ = checkpoint.at;
    }
    ReplayOnTo(codes);
}

void RecordingViewer::StepAction(int direction)
{
    if (direction > 0) {
        int64_t next = at_;
        while (next < length_ && codes_[static_cast<size_t>(next)] == acTimeMark)
            ++next;
        Seek(next + 1);
    } else {  // to the moment after the action before the last one carried out
        int64_t last = at_ - 2;
        while (last >= 0 && codes_[static_cast<size_t>(last)] == acTimeMark)
            --last;
        Seek(last + 1);
    }
}

void RecordingViewer::StepPiece(int direction)
{
    if (direction > 0) {
        const auto next = std::upper_bound(lockMoments_.begin(), lockMoments_.end(), at_);
        Seek(next == lockMoments_.end() ? length_ : *next);
    } else {
        const auto next = std::lower_bound(lockMoments_.begin(), lockMoments_.end(), at_);
        Seek(next == lockMoments_.begin() ? 0 : *(next - 1));
    }
}

int64_t RecordingViewer::MomentAtMs(double ms) const
{
    const auto after = std::upper_bound(msAt_.begin(), msAt_.end(), ms);
    return std::max<int64_t>(after - msAt_.begin() - 1, 0);
}

const WellState& RecordingViewer::Well() const
{
    return session_.game.State().WellOf(Well::Opponent);
}

RecordedPosition RecordingViewer::Position() const
{
    RecordedPosition position;
    position.well = Well();
    const RandomStream& random = session_.game.State().random;
    position.pieceStream = random.Get(Seed::OpponentPieces);
    position.garbageStream = random.Get(Seed::OpponentGarbage);
    // The time marks among the codes so far: each starts a slice.
    const auto marks = std::upper_bound(sliceStarts_.begin() + 1, sliceStarts_.end(), at_) - (sliceStarts_.begin() + 1);
    position.playingMs = int64_t{marks} * session_.game.Replay().MarkInterval();
    position.record = FirstCodes(recording_, at_);
    return position;
}

}  // namespace falblok
