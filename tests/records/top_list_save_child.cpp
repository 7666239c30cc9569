// A process that saves the top-100 table, for the tests that kill it in the middle of
// a save or make its writes fail as on a full disk.
//
// usage: top_list_save_child FILE [FULL_DISK_BYTES]
// Loads FILE and adds one entry at the end. Without FULL_DISK_BYTES it saves the table
// to FILE once. With it, no file of the process may first grow beyond that many bytes,
// so the save fails; then the limit is lifted and the same table, still in memory, is
// saved again. Exit status: 0 when the saves went as described, 1 otherwise, 2 when
// FILE could not be loaded. "saving" is written to stdout just before the (last) save
// starts and "saved" once it is over; the error boxes shown go to stderr, one per line.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "headless/memory_form.h"
#include "records/top_list.h"

namespace {

void LimitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    falblok::TopList table;
    if (table.LoadTopList(path).status != falblok::TopLoadStatus::Loaded)
        return 2;
    QStringList row;
    for (int column = 0; column < falblok::TopColumnCount; ++column)
        row << falblok::TopCellText(column, column == 0 ? QString::number(table.EntryCount() + 1) : QStringLiteral("new"));
    table.Insert(0, {row, QByteArray(5000, '\x77')});

    falblok::MemoryForm messages;
    bool asDescribed = true;
    if (argc >= 3) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        LimitFileSize(static_cast<rlim_t>(std::atoll(argv[2])));
        asDescribed = table.SaveTopList(path, messages) == falblok::TopSaveOutcome::Failed;
        LimitFileSize(RLIM_INFINITY);
    }
    std::puts("saving");
    std::fflush(stdout);
    asDescribed = table.SaveTopList(path, messages) == falblok::TopSaveOutcome::Saved && asDescribed;
    std::puts("saved");
    for (const QString& error : messages.errors)
        std::fprintf(stderr, "%s\n", qPrintable(QString(error).replace('\n', "\\n")));
    return asDescribed ? 0 : 1;
}
