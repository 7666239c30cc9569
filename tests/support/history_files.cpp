/*
 * Test helpers that reshape history files on disk. MakeFirstSchema opens the file on its own named
 * SQLite connection and runs a fixed list of statements that drop two indexes and two columns and
 * then set user_version to 1. DamagedHistory fills a new history through HistoryStore and
 * scrambles every byte after the first two pages.
 */
#include "tests/support/history_files.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "history/history_store.h"

namespace falblok::test {

bool MakeFirstSchema(const QString& path)
{
    bool made = true;
    {
        // A named connection leaves Qt's default connection untouched; the inner block destroys db
        // and query before removeDatabase, which Qt expects before a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first-schema"));
        db.setDatabaseName(path);
        made = db.open();
        QSqlQuery query(db);
        // Each statement runs only while made is still true: a failed open or a failed statement
        // short-circuits the rest, and the function returns false.
        for (const char* statement : {"DROP INDEX games_days", "ALTER TABLE games DROP COLUMN day",
                                      "DROP INDEX games_opponent_recording", "ALTER TABLE games DROP COLUMN went_on_from",
                                      "PRAGMA user_version=1"})
            made = made && query.exec(QLatin1String(statement));
        // The query is finished and the database closed before the block ends, so nothing holds
        // the file when the connection is removed.
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first-schema"));
    return made;
}

QByteArray DamagedHistory(const QString& path)
{
    {
        HistoryStore store(path);
        if (!store.Open().Opened())
            return {};
        StoredGame game;
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            game.seed = seed;
            game.recording = QByteArray(2000, '\x07') + QByteArray::number(seed);
            (void)store.Store(game);
        }
    }  // closing folds the log into the file
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    QByteArray damaged = file.readAll();
    // Same scrambling as in damaged_history.cpp: the first 8192 bytes are kept, and every later
    // byte gets a value derived from its offset.
    for (qsizetype i = 2 * 4096; i < damaged.size(); ++i)
        damaged[i] = static_cast<char>(i * 7 + 3);
    file.seek(0);
    file.write(damaged);
    return damaged;
}

}  // namespace falblok::test
