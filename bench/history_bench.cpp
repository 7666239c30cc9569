// Storing a finished hour-long game (a 30,000-code recording, raced against another)
// in the game history, as the window does at every game-over.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/bot_game.h"
#include "history/history_store.h"

namespace falblok {
namespace {

void BM_StoreHourLongGame(benchmark::State& run)
{
    QTemporaryDir folder;
    auto store = std::make_unique<HistoryStore>(folder.filePath("history.sqlite"));
    if (!store->Open().Opened()) {
        run.SkipWithError("the history cannot be opened");
        return;
    }
    StoredGame game;
    game.started = QDateTime::currentDateTime();
    GameRecord record = bench::BotGameRecord(30000, 64);
    record.SaveToStream(game.recording);
    record.SetSeed(99);
    record.SaveToStream(game.opponentRecording);

    std::vector<double> milliseconds;
    for (auto _ : run) {
        game.seed += 1;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store->Store(game));
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
        run.SetIterationTime(took.count() / 1000);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    run.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    run.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    // Closing folds the write-ahead log into the file; the opponent's recording is
    // stored once for all the games.
    store.reset();
    const qint64 bytes = QFileInfo(folder.filePath("history.sqlite")).size();
    run.counters["bytes_per_game"] = static_cast<double>(bytes) / static_cast<double>(milliseconds.size());
}
BENCHMARK(BM_StoreHourLongGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace falblok
