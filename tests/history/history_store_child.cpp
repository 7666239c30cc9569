// A process that stores games in a history, for the tests that kill it at any moment
// or run two of them on one file.
//
// usage: history_store_child FILE [COUNT]
// Opens FILE and stores COUNT games (without end when COUNT is not given), each with a
// recording of some kilobytes; after every store that finished it writes "stored" and
// the game's id to stdout. Exit status 0 after COUNT games, 2 when FILE cannot be
// opened or a store fails.
#include <cstdlib>
#include <cstdio>

#include "history/history_store.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const long long count = argc > 2 ? std::atoll(argv[2]) : -1;
    falblok::HistoryStore store(QString::fromLocal8Bit(argv[1]));
    if (const auto opened = store.Open(); opened.access != falblok::HistoryAccess::Ours) {
        std::fprintf(stderr, "opened as %d\n", static_cast<int>(opened.access));
        return 2;
    }
    falblok::StoredGame game;
    game.started = QDateTime::currentDateTime();
    for (uint32_t seed = 1; count < 0 || seed <= count; ++seed) {
        game.seed = seed;
        game.recording = QByteArray(4000 + static_cast<int>(seed % 97) * 50, static_cast<char>(seed % 11));
        const auto id = store.Store(game);
        if (!id) {
            std::fprintf(stderr, "store failed as %d\n", static_cast<int>(store.StoreFailure()));
            return 2;
        }
        std::printf("stored %lld\n", static_cast<long long>(*id));
        std::fflush(stdout);
    }
    return 0;
}
