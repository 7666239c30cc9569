// Key presses through the whole path (key handler, engine, record, no-op painter), the
// replay's core loop and the record's stream round trip.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "bench/bot_game.h"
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
        session.game.M_NewClick();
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
            game.session.game.FormKeyDown(left ? 37 : 39);
            left = !left;
        });
}
BENCHMARK(BM_KeyMove)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeyRotate(benchmark::State& state)
{
    RunningGame game;
    WellState& well = game.session.game.State().Well(1);
    well.pieceKind = 6;  // a T, so that every turn changes the piece
    well.piece = PieceShape(6, 0);
    well.pieceY = 5 * 16;
    TimeKeyPresses(state, [&] { KeepRecordSmall(game.session.game); }, [&] { game.session.game.FormKeyDown(38); });
}
BENCHMARK(BM_KeyRotate)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeyHardDropThatClearsARow(benchmark::State& state)
{
    RunningGame game;
    GameState& live = game.session.game.State();
    for (int c = 0; c < 10; ++c)
        if (c != 4 && c != 5) {
            live.Well(1).cells.at(19, c) = 1;
            live.Well(1).colours.at(19, c) = 6;
        }
    const GameState snapshot = live;
    TimeKeyPresses(
        state,
        [&] {
            live = snapshot;
            KeepRecordSmall(game.session.game);
        },
        [&] { game.session.game.FormKeyDown(17); });
    if (live.Well(1).rowsCleared != 1)
        state.SkipWithError("the drop did not clear a row");
}
BENCHMARK(BM_KeyHardDropThatClearsARow)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

const THistory& HourOfPlay()
{
    static const THistory record = bench::BotGameRecord(30000);
    return record;
}

void BM_ReplayCoreLoop(benchmark::State& state)
{
    const THistory& record = HourOfPlay();
    int64_t codes = 0;
    for (auto _ : state) {
        HeadlessSession session;
        session.game.OpponentRecord() = record;
        session.form.SetChecked(CheckBox::CB_ArcGame, true);
        session.form.SetText(TextEdit::E_ArcName, QStringLiteral("№ 1"));
        session.game.M_NewClick();
        session.ReplayToEnd();
        if (session.GameOverTookEffect())
            state.SkipWithError("the replay ended before the record did");
        codes += record.CodeCount();
    }
    state.SetItemsProcessed(codes);
    state.counters["codes"] = static_cast<double>(record.CodeCount());
}
BENCHMARK(BM_ReplayCoreLoop)->Unit(benchmark::kMillisecond);

void BM_RecordStreamRoundTrip(benchmark::State& state)
{
    const THistory& record = HourOfPlay();
    QByteArray stream;
    THistory loaded;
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
