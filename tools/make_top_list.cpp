// Writes a full top-100 file, Data/zrsim.dat under the working folder given as the only
// argument (default "."): 100 entries, each with the record of an hour-long game. Used
// to measure the window's start-up with the largest table it loads.
#include <QDir>
#include <QString>
#include <cstdio>

#include "bench/full_top_table.h"
#include "headless/memory_form.h"
#include "records/top_list.h"

int main(int argc, char** argv)
{
    const QString workingFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (!QDir(workingFolder).mkpath(QStringLiteral("Data"))) {
        std::fprintf(stderr, "cannot make the folder %s/Data\n", qPrintable(workingFolder));
        return 1;
    }
    falblok::TopList list;
    falblok::bench::FillFullTable(list);
    falblok::MemoryForm form;
    const QString path = falblok::TopFilePath(workingFolder);
    if (list.SaveTopList(path, form) != falblok::TopSaveOutcome::Saved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
