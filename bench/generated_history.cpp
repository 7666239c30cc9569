/*
 * Makes a large game history in two steps: HistoryStore stores one template game holding a bot
 * recording, then a single SQL statement on a separate Qt connection copies it games − 1 times.
 * Columns listed in Varied get per-game SQL expressions; every other column is copied from game 1.
 * The store is closed before the raw connection opens, and the named connection is removed only
 * after its database and query objects have gone out of scope.
 */
#include "bench/generated_history.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <map>
#include <string>

#include "bench/bot_game.h"
#include "history/game_fields.h"
#include "history/history_store.h"

namespace falblok::bench {
namespace {

// Name of the Qt connection, so it does not replace the default one; it is removed at the end.
constexpr const char* Connection = "generated-history";

// What the generated games hold in the columns that vary: random() gives each game its
// own scatter; the i-th game starts i / games of the way from the start to now. Every
// other column, the recordings among them, is game 1's, the template.
const std::map<std::string, const char*> Varied{
    {"started", "strftime('%Y-%m-%dT%H:%M:%f', :start, '+' || (i * :seconds / :games) || ' seconds')"},
    {"playing_ms", "60000 + abs(random()) % 540000"},
    {"seed", "abs(random()) % 4294967296"},
    {"won", "abs(random()) % 2"},
    {"pieces", "40 + abs(random()) % 400"},
    {"rows_cleared", "15 + abs(random()) % 150"},
    {"rows_sent", "abs(random()) % 60"},
    {"rows_received", "abs(random()) % 30"},
    {"drop_speed", "round(30 + 25.0 * i / :games + (abs(random()) % 150) / 10.0, 1)"},
    {"send_speed", "round(2 + 3.0 * i / :games + (abs(random()) % 30) / 10.0, 1)"},
    {"efficiency", "round(40 + (abs(random()) % 400) / 10.0, 1)"},
};

// Copies game 1 into :games new games, numbered i from 1, with the varied columns.
QString CopyTemplate()
{
    QStringList columns;
    for (const GameField& field : GameFields())
        columns << QLatin1String(field.name);
    // The two recording columns are appended, so the copies carry game 1's recordings.
    columns << QStringLiteral("recording") << QStringLiteral("opponent_recording");
    QStringList values;
    for (const QString& column : columns) {
        const auto varied = Varied.find(column.toStdString());
        values << (varied != Varied.end() ? QLatin1String(varied->second)
                                          : QStringLiteral("(SELECT %1 FROM games WHERE id = 1)").arg(column));
    }
    // The recursive CTE yields i = 1 to :games, one inserted row per i; with games = 4, :games is
    // 3, so three copies plus the template make four games.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :games)"
                          " INSERT INTO games (%1) SELECT %2 FROM n")
        .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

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
        first.generatorOn = true;
        first.generatorRate = 60;
        first.maxDropSpeed = 70.5;
        first.maxDropTime = 12.5;
        first.maxSendSpeed = 12;
        first.maxSendTime = 20.5;
        first.keys = 900;
        first.keysPerPiece = 2.5;
        BotGameRecord(1000, 20).SaveToStream(first.recording);
        if (!store.Store(first))
            return false;
    }
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        // Each step runs only if the previous one succeeded; a failed step leaves done false and
        // the transaction uncommitted.
        done = db.open() && db.transaction() && query.prepare(CopyTemplate());
        query.bindValue(QStringLiteral(":games"), games - 1);
        query.bindValue(QStringLiteral(":start"), start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // For days = 365 the last copy (i = :games) starts 31,535,999 seconds after the template,
        // a second short of a year.
        query.bindValue(QStringLiteral(":seconds"), static_cast<qlonglong>(days) * 86400 - 1);
        done = done && query.exec() && db.commit();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    return done;
}

}  // namespace falblok::bench
