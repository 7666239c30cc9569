// Storing a finished hour-long game (a 30,000-code recording, raced against another)
// in the game history, as the window does at every game-over; and, in a history of
// 100,000 generated games, deleting one and reading the chart's days of "Всё".
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/bot_game.h"
#include "bench/generated_history.h"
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

// A history of 100,000 generated games and, last, 50 races each against a recording of
// its own, made once for the benchmarks that read it.
constexpr int Races = 50;

QString LargeHistory()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath("history.sqlite");
    static const bool made = [] {
        if (!bench::FillGeneratedHistory(path, 100000, 365))
            return false;
        HistoryStore store(path);
        if (!store.Open().Opened())
            return false;
        StoredGame race;
        race.started = QDateTime::currentDateTime();
        race.recording = QByteArray(2000, '\x07');
        for (int i = 0; i < Races; ++i) {
            race.opponentRecording = QByteArray(3000, '\x05') + QByteArray::number(i);
            if (!store.Store(race))
                return false;
        }
        return true;
    }();
    return made ? path : folder.path();  // a folder: the store cannot open it
}

// Deleting a race: the game, and its opponent's recording once no other game raced it.
void BM_DeleteARaceAmong100000Games(benchmark::State& run)
{
    HistoryStore store(LargeHistory());
    if (!store.Open().Opened()) {
        run.SkipWithError("the history cannot be opened");
        return;
    }
    int64_t id = 100000;
    for (auto _ : run)
        if (!store.Delete(++id))
            run.SkipWithError("a race could not be deleted");
}
BENCHMARK(BM_DeleteARaceAmong100000Games)->Unit(benchmark::kMillisecond)->Iterations(Races);

void BM_ChartDaysOfEverythingAmong100000Games(benchmark::State& run)
{
    HistoryStore store(LargeHistory());
    if (!store.Open().Opened()) {
        run.SkipWithError("the history cannot be opened");
        return;
    }
    for (auto _ : run)
        benchmark::DoNotOptimize(store.Days());
}
BENCHMARK(BM_ChartDaysOfEverythingAmong100000Games)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace falblok
