#include "headless/recorded_pace_of.h"

namespace falblok {

RecordedPace RecordedPaceOf(const GameRecord& record, const Geometry& geometry)
{
    HeadlessSession session;
    const OpponentReplay& replay = session.game.Replay();
    const WellState& well = session.game.State().WellOf(Well::Opponent);
    std::vector<PaceMoment> moments;
    ReplayAlone(session, record, geometry, [&] {
        // After an action the replay stands at the next one: the queue index is k.
        const double interval = replay.MarkInterval();
        const double ms = (replay.SlicesDecoded() - 1) * interval + replay.QueueIndex() * interval / replay.SliceLength();
        moments.push_back({ms, {well.piecesDropped, well.rowsSent}});
    });
    return RecordedPace(std::move(moments));
}

}  // namespace falblok
