// A process that keeps storing games in a history, for the test that kills it at any
// moment.
//
// usage: history_store_child FILE
// Opens FILE and stores games without end, each with a recording of some kilobytes;
// after every store that finished it writes "stored" and the game's id to stdout.
// Exit status 2 when FILE cannot be opened or a store fails.
#include <cstdio>

#include "history/history_store.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    falblok::HistoryStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.Open().open)
        return 2;
    falblok::StoredGame game;
    game.started = QDateTime::currentDateTime();
    for (uint32_t seed = 1;; ++seed) {
        game.seed = seed;
        game.recording = QByteArray(4000 + static_cast<int>(seed % 97) * 50, static_cast<char>(seed % 11));
        const auto id = store.Store(game);
        if (!id)
            return 2;
        std::printf("stored %lld\n", static_cast<long long>(*id));
        std::fflush(stdout);
    }
}
