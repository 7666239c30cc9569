/*
 * Builds a 50-game history through HistoryStore and lets the store close. It then overwrites every
 * byte from offset 8192 onward with a pattern derived from each byte's position and writes the
 * result back in place. It returns the damaged bytes, or an empty array when the store or the file
 * cannot be opened.
 */
#include "tests/support/damaged_history.h"

#include <QFile>

#include "history/history_store.h"

namespace falblok::test {

QByteArray DamagedHistory(const QString& path)
{
    {
        HistoryStore store(path);
        if (!store.Open().Opened())
            return {};
        StoredGame game;
        // Fifty recordings of a little over 2000 bytes each fill well beyond the first two
        // 4096-byte pages, so the scrambled range always holds game data.
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            game.seed = seed;
            // The seed's digits are appended so that no two recordings are identical.
            game.recording = QByteArray(2000, '\x07') + QByteArray::number(seed);
            (void)store.Store(game);
        }
    }  // closing folds the log into the file
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    QByteArray damaged = file.readAll();
    // Everything from offset 8192 (two 4096-byte pages) onward is replaced; the first two pages
    // stay as the store wrote them.
    for (qsizetype i = 2 * 4096; i < damaged.size(); ++i)
        damaged[i] = static_cast<char>(i * 7 + 3);
    // The write goes back over the same range without changing the file's length, because the
    // buffer is exactly what was read.
    file.seek(0);
    file.write(damaged);
    return damaged;
}

}  // namespace falblok::test
