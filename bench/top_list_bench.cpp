// Loading and saving a full top-100 table whose entries each hold about an hour of
// play (a 30,000-code record), the largest table the program writes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/full_top_table.h"
#include "headless/memory_form.h"
#include "records/top_list.h"

namespace falblok {
namespace {

struct FullTableFile {
    FullTableFile()
    {
        bench::FillFullTable(list);
        MemoryForm form;
        (void)list.SaveTopList(path, form);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("zrsim.dat");
    TopList list;
};

FullTableFile& SharedTable()
{
    static FullTableFile table;
    return table;
}

void BM_LoadTopList(benchmark::State& run)
{
    const QString& path = SharedTable().path;
    for (auto _ : run) {
        TopList list;
        const TopLoadResult result = list.LoadTopList(path);
        benchmark::DoNotOptimize(result.status);
        if (list.EntryCount() != TopListCapacity)
            run.SkipWithError("the table did not load whole");
    }
}
BENCHMARK(BM_LoadTopList)->Unit(benchmark::kMillisecond);

// Body, compression, and the atomic replacement of the file with its syncs.
void BM_SaveTopList(benchmark::State& run)
{
    FullTableFile& table = SharedTable();
    MemoryForm form;
    for (auto _ : run) {
        benchmark::DoNotOptimize(table.list.SaveTopList(table.path, form));
        form.messages.clear();
        form.statusTexts.clear();
    }
}
BENCHMARK(BM_SaveTopList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace falblok
