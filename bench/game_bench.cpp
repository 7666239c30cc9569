// Key presses through the whole path (key handler, engine, record, no-op painter), the
// replay's core loop, replays alone of an hour-long recording and the record's stream
// round trip.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench/bot_game.h"
#include "headless/recorded_pace_of.h"
#include "headless/recording_viewer.h"
#include "headless/replay_alone.h"
#include "headless/session.h"

// Every heap allocation of the process is counted, to show the key path makes none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace falblok {
namespace {

// A running game of number 5; its first piece is an O at column 3 (blocks in 4 and 5).
struct RunningGame {
    RunningGame()
    {
        session.form.SetChecked(CheckBox::CB_LastG, true);
        session.form.SetIntValue(NumEdit::E_GSeed, 5);
        session.form.SetChecked(CheckBox::CB_Rubb, false);
        session.game.NewGameClicked();
    }
    HeadlessSession session;
};

// Times `press` alone; `prepare` runs untimed before each press. Reports the heap
// allocations per press in steady state.
template <typename Prepare, typename Press>
void TimeKeyPresses(benchmark::State& state, Prepare prepare, Press press)
{
    long counted = 0;
    int64_t presses = 0;
    for (auto _ : state) {
        prepare();
        const long before = allocations.load();
        const auto start = std::chrono::steady_clock::now();
        press();
        const auto end = std::chrono::steady_clock::now();
        counted += allocations.load() - before;
        ++presses;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocations_per_press"] = benchmark::Counter(static_cast<double>(counted) / static_cast<double>(presses));
}

// The record is emptied now and then (keeping its memory), as a new game does.
void KeepRecordSmall(Game& game)
{
    if (game.PlayerRecord().CodeCount() > 60000)
        game.PlayerRecord().Clear();
}

void BM_KeyMove(benchmark::State& state)
{
    RunningGame game;
    bool left = true;
    TimeKeyPresses(
        state, [&] { KeepRecordSmall(game.session.game); },
        [&] {
            game.session.game.KeyDown(left ? 37 : 39);
            left = !left;
        });
}
BENCHMARK(BM_KeyMove)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeyRotate(benchmark::State& state)
{
    RunningGame game;
    WellState& well = game.session.game.State().WellOf(Well::Player);
    well.pieceKind = 6;  // a T, so that every turn changes the piece
    well.piece = PieceShape(6, 0);
    well.pieceY = 5 * 16;
    TimeKeyPresses(state, [&] { KeepRecordSmall(game.session.game); }, [&] { game.session.game.KeyDown(38); });
}
BENCHMARK(BM_KeyRotate)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeyHardDropThatClearsARow(benchmark::State& state)
{
    RunningGame game;
    GameState& live = game.session.game.State();
    for (int c = 0; c < 10; ++c)
        if (c != 4 && c != 5) {
            live.WellOf(Well::Player).cells.at(19, c) = 1;
            live.WellOf(Well::Player).colours.at(19, c) = 6;
        }
    const GameState snapshot = live;
    TimeKeyPresses(
        state,
        [&] {
            live = snapshot;
            KeepRecordSmall(game.session.game);
        },
        [&] { game.session.game.KeyDown(17); });
    if (live.WellOf(Well::Player).rowsCleared != 1)
        state.SkipWithError("the drop did not clear a row");
}
BENCHMARK(BM_KeyHardDropThatClearsARow)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// About an hour of play: 30,000 codes of a bot's game in a 10 x 64 well.
constexpr int32_t HourWellHeight = 64;
const GameRecord& HourOfPlay()
{
    static const GameRecord record = bench::BotGameRecord(30000, HourWellHeight);
    return record;
}

// 30,000 codes in a 64 x 64 well: each piece moves to its own column (spread over the
// width), turns a few times and is hard-dropped after 80 codes, with a time mark every
// 24 codes. Nothing is cleared and the stack stays low: the replay runs to the end.
const GameRecord& LongSparseRecord()
{
    static const GameRecord record = [] {
        GameRecord built;
        int piece = 0;
        int codeOfPiece = 0;
        int column = 30;  // where pieces of a 64-wide well spawn
        int target = 0;
        for (int i = 1; i <= 30000; ++i) {
            if (i % 24 == 0) {
                built.AppendCode(acTimeMark);
                continue;
            }
            if (codeOfPiece == 0) {
                target = (piece * 37) % 60;
                column = 30;
            }
            if (++codeOfPiece == 80) {
                built.AppendCode(acDrop);
                codeOfPiece = 0;
                ++piece;
            } else if (column != target) {
                built.AppendCode(column < target ? acMoveRight : acMoveLeft);
                column += column < target ? 1 : -1;
            } else {
                built.AppendCode(acRotate);
            }
        }
        return built;
    }();
    return record;
}

// The core loop of the tool's replay: every code through the replay's step code.
void ReplayRecord(benchmark::State& state, const GameRecord& record, int32_t width, int32_t height)
{
    int64_t codes = 0;
    bool toppedOut = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<HeadlessSession>();
        session->game.State().WellWidth = width;
        session->game.State().WellHeight = height;
        session->game.OpponentRecord() = record;
        session->form.SetChecked(CheckBox::CB_ArcGame, true);
        session->form.SetText(TextEdit::E_ArcName, QStringLiteral("№ 1"));
        session->game.NewGameClicked();
        state.ResumeTiming();
        session->ReplayToEnd();
        codes += session->game.Replay().ActionsDecoded() + session->game.Replay().MarksRead();
        toppedOut = session->GameOverTookEffect();
    }
    state.SetItemsProcessed(codes);
    state.counters["codes_per_replay"] = static_cast<double>(codes) / static_cast<double>(state.iterations());
    state.counters["ended_by_top_out"] = toppedOut ? 1 : 0;
}

// A real game replayed against an idle player's well ends when the rows it sends have
// filled that well: the codes up to that point are counted.
void BM_ReplayCoreLoopHourOfPlay(benchmark::State& state)
{
    ReplayRecord(state, HourOfPlay(), 10, HourWellHeight);
}
BENCHMARK(BM_ReplayCoreLoopHourOfPlay)->Unit(benchmark::kMillisecond);

void BM_ReplayCoreLoopWholeRecord(benchmark::State& state)
{
    ReplayRecord(state, LongSparseRecord(), 64, 64);
}
BENCHMARK(BM_ReplayCoreLoopWholeRecord)->Unit(benchmark::kMillisecond);

// Seeking in an hour-long recording as the viewer seeks: back to the checkpoint before
// the moment and replaying on from it, at moments spread over the whole recording in an
// order that jumps back and forth, the end included.
void BM_SeekInHourLongRecording(benchmark::State& state)
{
    RecordingViewer viewer(HourOfPlay(), Geometry{10, HourWellHeight, 16, false});
    const int64_t length = viewer.Length();
    int step = 0;
    for (auto _ : state) {
        viewer.Seek(length * ((step++ * 7) % 10 + 1) / 10);
        benchmark::DoNotOptimize(viewer.Well());
    }
    state.counters["codes"] = static_cast<double>(length);
}
BENCHMARK(BM_SeekInHourLongRecording)->Unit(benchmark::kMicrosecond);

// Opening an hour-long recording in the viewer: one replay that learns the times, the
// locks and the checkpoints.
void BM_OpenHourLongRecordingInViewer(benchmark::State& state)
{
    for (auto _ : state) {
        RecordingViewer viewer(HourOfPlay(), Geometry{10, HourWellHeight, 16, false});
        benchmark::DoNotOptimize(viewer.Length());
    }
}
BENCHMARK(BM_OpenHourLongRecordingInViewer)->Unit(benchmark::kMillisecond);

// The pace of an hour-long recording, worked out when a race against it starts: the
// recording replayed alone once, the figures after each action kept.
void BM_RecordedPaceOfHourLongRecording(benchmark::State& state)
{
    const Geometry geometry{10, HourWellHeight, 16, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordedPaceOf(HourOfPlay(), geometry));
}
BENCHMARK(BM_RecordedPaceOfHourLongRecording)->Unit(benchmark::kMillisecond);

void BM_RecordStreamRoundTrip(benchmark::State& state)
{
    const GameRecord& record = HourOfPlay();
    QByteArray stream;
    GameRecord loaded;
    for (auto _ : state) {
        record.SaveToStream(stream);
        loaded.LoadFromStream(stream);
        benchmark::DoNotOptimize(loaded.CodeCount());
    }
    state.counters["bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_RecordStreamRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace falblok
