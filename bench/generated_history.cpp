#include "bench/generated_history.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "bench/bot_game.h"
#include "history/history_store.h"

namespace falblok::bench {
namespace {

constexpr const char* Connection = "generated-history";

// Game 1 is the template: the others copy its recording. random() gives each game its
// own scatter; the i-th game starts i / games of the way from the start to now.
constexpr const char* CopyTemplate =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :games)"
    " INSERT INTO games (started, playing_ms, seed, width, height, block_size, gravity_ms, generator_on,"
    " generator_rate, opponent, opponent_name, top_entry, won, reason, pieces, rows_cleared, rows_sent,"
    " rows_received, drop_speed, send_speed, max_drop_speed, max_drop_time, max_send_speed, max_send_time,"
    " efficiency, keys, keys_per_piece, recording, opponent_recording)"
    " SELECT strftime('%Y-%m-%dT%H:%M:%f', :start, '+' || (i * :seconds / :games) || ' seconds'),"
    " 60000 + abs(random()) % 540000, abs(random()) % 4294967296, 10, 20, 16, 1000, 1, 60, 'generator', '', 0,"
    " abs(random()) % 2, 'esc', 40 + abs(random()) % 400, 15 + abs(random()) % 150, abs(random()) % 60,"
    " abs(random()) % 30, round(30 + 25.0 * i / :games + (abs(random()) % 150) / 10.0, 1),"
    " round(2 + 3.0 * i / :games + (abs(random()) % 30) / 10.0, 1), 70.5, 12.5, 12.0, 20.5,"
    " round(40 + (abs(random()) % 400) / 10.0, 1), 900, 2.5, (SELECT recording FROM games WHERE id = 1), NULL"
    " FROM n";

}  // namespace

bool FillGeneratedHistory(const QString& path, int games, int days)
{
    const QDateTime start = QDateTime::currentDateTime().addDays(-days);
    {
        HistoryStore store(path);
        if (!store.Open().Opened())
            return false;
        StoredGame first;
        first.started = start;
        first.playingMs = 120000;
        first.pieces = 100;
        BotGameRecord(1000, 20).SaveToStream(first.recording);
        if (!store.Store(first))
            return false;
    }
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        done = db.open() && db.transaction() && query.prepare(QLatin1String(CopyTemplate));
        query.bindValue(QStringLiteral(":games"), games - 1);
        query.bindValue(QStringLiteral(":start"), start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        query.bindValue(QStringLiteral(":seconds"), static_cast<qlonglong>(days) * 86400 - 1);
        done = done && query.exec() && db.commit();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    return done;
}

}  // namespace falblok::bench
