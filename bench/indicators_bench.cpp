// One indicator refresh in the middle of a game against a replayed opponent, the
// branch that writes the most labels.
#include <benchmark/benchmark.h>

#include <QLocale>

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

void BM_RefreshIndicators(benchmark::State& run)
{
    falblok::GameState game;
    falblok::MemoryForm form;
    falblok::ManualClock clock;
    falblok::StoredStatus status;
    falblok::GameSetup setup;
    setup.replayRunning = true;
    falblok::Indicators indicators(game, setup, status, form, form, clock, QLocale::system());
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
BENCHMARK(BM_RefreshIndicators);

}  // namespace
