// A recording replayed alone in the opponent's well: the replay command's game, the
// figures the history's import and check and the top-100 verification take from it,
// and the moments a game goes on from.
#include "headless/replay_alone.h"

#include <algorithm>

namespace falblok {
namespace {

// The archive box's mark of a top-100 entry: the opponent record is taken as it is in
// place, so ChooseOpponentRecord reads no file (the fuzzer and the benchmarks do the same).
const QString InPlaceMark = QStringLiteral("№ 1");

bool OpponentTopOutPosted(const ManualTimers& timers)
{
    return std::any_of(timers.posted.begin(), timers.posted.end(), [](const ManualTimers::Posted& message) {
        return message.kind == ManualTimers::Posted::Kind::GameOver && message.well == Well::Opponent;
    });
}

}  // namespace

void ApplyGeometry(HeadlessSession& session, const Geometry& geometry)
{
    session.game.GameEngine().SetGeometry(geometry.block, geometry.width, geometry.height);
    session.form.SetIntValue(NumEdit::E_GWdt, geometry.width);
    session.form.SetIntValue(NumEdit::E_GHgt, geometry.height);
    session.form.SetIntValue(NumEdit::E_BlkSize, geometry.block);
    session.form.SetChecked(CheckBox::CB_Color, !geometry.mono);
}

void RepeatGameNumber(HeadlessSession& session, uint32_t seed)
{
    session.form.SetChecked(CheckBox::CB_LastG, true);
    session.form.SetIntValue(NumEdit::E_GSeed, static_cast<int32_t>(seed));
}

void StartReplayAlone(HeadlessSession& session, const Geometry& geometry, uint32_t playerSeed,
                      const GameRecord& record)
{
    ApplyGeometry(session, geometry);
    RepeatGameNumber(session, playerSeed);
    session.game.OpponentRecord() = record;
    session.form.SetChecked(CheckBox::CB_ArcGame, true);
    session.form.SetText(TextEdit::E_ArcName, InPlaceMark);
    session.game.NewGameClicked();
    session.DeliverPosted();
}

ReplayFigures ReplayAlone(const GameRecord& record, const Geometry& geometry)
{
    HeadlessSession session;
    return ReplayAlone(session, record, geometry);
}

RecordedPosition PositionAfter(const GameRecord& recording, int64_t codes, const Geometry& geometry)
{
    HeadlessSession session;
    RecordedPosition position;
    position.record = FirstCodes(recording, codes);
    position.playingMs = ReplayAlone(session, position.record, geometry).playingMs;
    const GameState& state = session.game.State();
    position.well = state.WellOf(Well::Opponent);
    position.pieceStream = state.random.Get(Seed::OpponentPieces);
    position.garbageStream = state.random.Get(Seed::OpponentGarbage);
    return position;
}

ReplayFigures ReplayAlone(HeadlessSession& session, const GameRecord& record, const Geometry& geometry,
                          const std::function<void()>& afterAction)
{
    StartReplayAlone(session, geometry, 0, record);
    // As HeadlessSession::ReplayToEnd, which the replay command runs: slice by slice,
    // every code through the replay's own DecodeSlice and ExecuteReplayAction. It stops
    // at the recording's end or at its own top-out only, not at the game-over of the
    // idle player's well. That well takes the rows the recording sends and tops out
    // once they fill it (21 rows sent at 10 x 20), where the recording's game went on:
    // its rows went to its opponent, never back. Nothing of the idle well reaches the
    // recording's well (that reads the player's rows sent, which stay 0, and has its
    // own garbage stream), and a game already over acts on no other game-over, so the
    // rest replays exactly; the recording's own top-out is seen in the posted message.
    ReplayFigures figures;
    const auto seeAction = [&] {
        if (afterAction)
            afterAction();
        figures.toppedOut = OpponentTopOutPosted(session.timers);
    };
    while (!figures.toppedOut && session.ReplayStep(seeAction)) {
    }
    const GameState& state = session.game.State();
    const WellState& well = state.WellOf(Well::Opponent);
    figures.pieces = well.piecesDropped;
    figures.rowsCleared = well.rowsCleared;
    figures.rowsSent = well.rowsSent;
    figures.rowsReceived = state.receivedByReplay;
    const OpponentReplay& replay = session.game.Replay();
    figures.markIntervalMs = replay.MarkInterval();
    figures.playingMs = int64_t{replay.MarksRead()} * figures.markIntervalMs;
    return figures;
}

}  // namespace falblok
