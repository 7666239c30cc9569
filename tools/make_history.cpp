// Writes a generated game history, Data/history.sqlite under the working folder given
// as the first argument (default "."): GAMES games (default 100,000) over the DAYS days
// up to now (default 365). Used to measure the history tab and the start-up with a
// large history, and to look at the tab and its chart.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <cstdio>

#include "bench/generated_history.h"
#include "history/history_store.h"
#include "records/data_folders.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString workingFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const int games = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    const int days = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 365;
    if (games < 1 || days < 1) {
        std::fprintf(stderr, "usage: make_history [FOLDER [GAMES [DAYS]]]\n");
        return 2;
    }
    const QString path = falblok::HistoryFilePath(falblok::DataFolders(workingFolder, QString(), QString()));
    if (!QDir(workingFolder).mkpath(QStringLiteral("Data")) || !falblok::bench::FillGeneratedHistory(path, games, days)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
