// One indicator refresh in the middle of a game against a replayed opponent, the
// branch that writes the most labels, with and without the standing against the
// recording raced.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <optional>
#include <vector>

#include "headless/manual_timers.h"
#include "headless/memory_form.h"
#include "headless/stored_status.h"
#include "stats/indicators.h"

namespace {

void FillWell(falblok::WellState& well, int32_t pieces)
{
    well.piecesDropped = pieces;
    well.keyPresses = pieces * 2 + 17;
    well.rowsCleared = pieces * 4 / 10;
    well.rowsSent = pieces / 5;
}

// An hour-long recording, an action every 10 ms and a piece every other one: more
// moments to search than any player makes, and a standing rewritten every 20 refreshes.
falblok::RecordedPace HourLongPace()
{
    std::vector<falblok::PaceMoment> moments;
    for (int32_t action = 1; action <= 360000; ++action)
        moments.push_back({action * 10.0, {action / 2, action / 10}});
    return falblok::RecordedPace(std::move(moments));
}

void RefreshInMidGame(benchmark::State& run, std::optional<falblok::RecordedPace> raced)
{
    falblok::GameState game;
    falblok::MemoryForm form;
    falblok::ManualClock clock;
    falblok::StoredStatus status;
    falblok::GameSetup setup;
    setup.replayRunning = true;
    falblok::Indicators indicators(game, setup, status, form, form, clock, QLocale::system());
    indicators.ResetForNewGame(std::move(raced));
    FillWell(game.WellOf(falblok::Well::Player), 180);
    FillWell(game.WellOf(falblok::Well::Opponent), 150);
    status.status = falblok::GameStatus::Running;
    game.startTime = clock.now;
    clock.AdvanceMilliseconds(95000);

    for (auto _ : run) {
        clock.AdvanceMilliseconds(1);
        indicators.RefreshIndicators();
    }
    benchmark::DoNotOptimize(form.LabelText(falblok::Label::L_KeySpd));
}

void BM_RefreshIndicators(benchmark::State& run)
{
    RefreshInMidGame(run, std::nullopt);
}
BENCHMARK(BM_RefreshIndicators);

void BM_RefreshIndicatorsInARace(benchmark::State& run)
{
    RefreshInMidGame(run, HourLongPace());
}
BENCHMARK(BM_RefreshIndicatorsInARace);

}  // namespace
