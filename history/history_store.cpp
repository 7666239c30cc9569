#include "history/history_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <array>
#include <chrono>
#include <thread>
#include <unordered_map>
#include <utility>

#include "history/game_fields.h"
#include "records/container.h"
#include "records/data_folders.h"
#include "records/file_replace.h"

namespace falblok {
namespace {

// PRAGMA application_id of the trainer's history: "FBLK".
constexpr int32_t ApplicationId = 0x46424C4B;

// Step i brings the schema from version i to version i + 1; a step is never changed
// once released, a later schema adds a step.
const std::array<std::vector<const char*>, HistoryStore::SchemaVersion> Migrations{{
    {
        "CREATE TABLE recordings ("
        " id INTEGER PRIMARY KEY, sha256 BLOB NOT NULL UNIQUE, data BLOB NOT NULL)",
        "CREATE TABLE games ("
        " id INTEGER PRIMARY KEY, started TEXT NOT NULL, playing_ms INTEGER NOT NULL,"
        " seed INTEGER NOT NULL, width INTEGER NOT NULL, height INTEGER NOT NULL,"
        " block_size INTEGER NOT NULL, gravity_ms INTEGER NOT NULL,"
        " generator_on INTEGER NOT NULL, generator_rate INTEGER NOT NULL,"
        " opponent TEXT NOT NULL, opponent_name TEXT NOT NULL, top_entry INTEGER NOT NULL,"
        " won INTEGER NOT NULL, reason TEXT NOT NULL,"
        " pieces INTEGER NOT NULL, rows_cleared INTEGER NOT NULL, rows_sent INTEGER NOT NULL,"
        " rows_received INTEGER NOT NULL, drop_speed REAL NOT NULL, send_speed REAL NOT NULL,"
        " max_drop_speed REAL NOT NULL, max_drop_time REAL NOT NULL,"
        " max_send_speed REAL NOT NULL, max_send_time REAL NOT NULL, efficiency REAL NOT NULL,"
        " keys INTEGER NOT NULL, keys_per_piece REAL NOT NULL, recording BLOB NOT NULL,"
        " opponent_recording INTEGER REFERENCES recordings(id))",
        "CREATE INDEX games_started ON games(started)",
    },
    {
        "ALTER TABLE games ADD COLUMN went_on_from TEXT NOT NULL DEFAULT ''",
    },
    {
        // Deleting a game looks for other games that raced its opponent's recording; the
        // chart's days are read from an index by day with the figures they need, in order.
        "CREATE INDEX games_opponent_recording ON games(opponent_recording)",
        "ALTER TABLE games ADD COLUMN day TEXT GENERATED ALWAYS AS (substr(started, 1, 10)) VIRTUAL",
        "CREATE INDEX games_days ON games(day, playing_ms, pieces, rows_sent, drop_speed, send_speed)",
    },
}};

// What a failed statement or opening says about the file, by SQLite's result code.
HistoryAccess AccessOf(const QSqlError& error)
{
    switch (error.nativeErrorCode().toInt()) {
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return HistoryAccess::Damaged;
    case 13:  // SQLITE_FULL
        return HistoryAccess::NoRoom;
    case 3:   // SQLITE_PERM
    case 8:   // SQLITE_READONLY
    case 14:  // SQLITE_CANTOPEN
    case 23:  // SQLITE_AUTH
        return HistoryAccess::CannotWrite;
    default:  // SQLITE_BUSY, SQLITE_LOCKED, an I/O error: passing, tried again later
        return HistoryAccess::Busy;
    }
}

// What the file's header says: a new empty file, a history of this trainer (of its
// schema version), or no history at all. Read again inside the transaction that makes
// or migrates the schema, since another writer may have done it meanwhile.
struct Header {
    HistoryAccess access = HistoryAccess::Ours;
    int version = 0;
    bool empty = false;
};

Header ReadHeader(QSqlDatabase& db)
{
    // One statement, so that the three are read from one state of the file.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id),"
                                   " (SELECT user_version FROM pragma_user_version),"
                                   " (SELECT count(*) FROM sqlite_master)")))
        return {AccessOf(query.lastError()), 0, false};
    if (!query.next())
        return {HistoryAccess::Busy, 0, false};
    const int application = query.value(0).toInt();
    Header header;
    header.version = query.value(1).toInt();
    if (application == 0 && header.version == 0) {
        header.empty = query.value(2).toInt() == 0;
        header.access = header.empty ? HistoryAccess::Ours : HistoryAccess::NotOurs;
    } else if (application != ApplicationId) {
        header.access = HistoryAccess::NotOurs;
    } else if (header.version > HistoryStore::SchemaVersion) {
        header.access = HistoryAccess::Newer;
    }
    return header;
}

// Puts the file in write-ahead logging. The switch needs the file to itself and does
// not wait for it as statements do: while another connection is reading or switching
// at the same moment, it is tried again until `waitMs` have passed.
HistoryAccess SwitchToWal(QSqlDatabase& db, int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        QSqlQuery journal(db);
        if (journal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && journal.next()
            && journal.value(0).toString() == QLatin1String("wal"))
            return HistoryAccess::Ours;
        // Another connection in the way reads as busy, or as the old mode: try again.
        if (journal.lastError().isValid() && AccessOf(journal.lastError()) != HistoryAccess::Busy)
            return AccessOf(journal.lastError());
        if (std::chrono::steady_clock::now() >= deadline)
            return HistoryAccess::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The file renamed beside itself with the date and time in its name, together with
// its write-ahead log and shared-memory index; a name already taken gets a number.
std::optional<QString> KeepAside(const QString& path)
{
    const QFileInfo file(path);
    const QString stem = file.absolutePath() + u'/' + file.completeBaseName() + u'-'
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside = FirstFreeName([&stem, &file](int number) {
        return (number == 1 ? stem : stem + u'-' + QString::number(number)) + QStringLiteral(".damaged.") + file.suffix();
    });
    if (!QFile::rename(path, aside))
        return std::nullopt;
    for (const char* companion : {"-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(companion)))
            (void)QFile::rename(path + QLatin1String(companion), aside + QLatin1String(companion));
    return aside;
}

std::optional<QByteArray> Packed(QByteArray recording)
{
    if (!CompressStream(recording))
        return std::nullopt;
    return recording;
}

QByteArray Unpacked(QByteArray data)
{
    return DecompressStream(data) == ContainerStatus::Ok ? data : QByteArray();
}

// The day of the start, a column of its own with its index since version 3.
constexpr int DaySince = 3;

enum class WithRecordings { No, Yes };

// The game on the query's current row, selected as GameFieldList gives: its id, its
// columns, then the player's and the opponent's compressed recordings when asked for.
StoredGame GameOf(const QSqlQuery& query, WithRecordings withRecordings)
{
    StoredGame game;
    int column = 1;
    for (const GameField& field : GameFields())
        field.read(game, query.value(column++));
    if (withRecordings == WithRecordings::Yes) {
        game.recording = Unpacked(query.value(column++).toByteArray());
        game.opponentRecording = Unpacked(query.value(column).toByteArray());
    }
    return game;
}

// What the games are sorted by for each column, one term each. The start's text sorts
// as its time; the opponent's kind as archive < generator < top, and the names within
// a kind without regard to the case of Latin letters.
const char* OrderOf(GameColumn column)
{
    switch (column) {
    case GameColumn::Date: return "started";
    case GameColumn::TimeOfDay: return "substr(started, 12)";
    case GameColumn::PlayingTime: return "playing_ms";
    case GameColumn::DropSpeed: return "drop_speed";
    case GameColumn::SendSpeed: return "send_speed";
    case GameColumn::RowsSent: return "rows_sent";
    case GameColumn::RowsCleared: return "rows_cleared";
    case GameColumn::Efficiency: return "efficiency";
    case GameColumn::Result: return "-won";
    case GameColumn::Opponent: return "opponent || ' ' || lower(opponent_name)";
    case GameColumn::Seed: return "(CASE WHEN seed >= 2147483648 THEN seed - 4294967296 ELSE seed END)";
    case GameColumn::Width: return "width";
    case GameColumn::WentOnFrom: return "went_on_from";
    }
    return "started";
}

}  // namespace

QString HistoryFilePath(const DataFolders& folders)
{
    return folders.FilePath(HistoryFileName.toString());
}

HistoryStore::HistoryStore(QString path, int busyWaitMs)
    : path_(std::move(path)),
      connection_(QStringLiteral("history-") + QUuid::createUuid().toString(QUuid::Id128)),
      busyWaitMs_(busyWaitMs)
{
}

HistoryStore::~HistoryStore()
{
    Close();
}

HistoryStore::OpenResult HistoryStore::Open(Purpose purpose)
{
    Close();
    if (purpose == Purpose::Reading) {
        if (!QFileInfo(path_).isFile())
            return {HistoryAccess::Missing};
        // An empty file is no history, and reading does not make it one.
        const HistoryAccess access = Connect(true);
        if (access != HistoryAccess::Ours && access != HistoryAccess::Newer)
            Close();
        return {access};
    }
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return {HistoryAccess::CannotWrite};
    HistoryAccess access = Connect(false);
    if (access == HistoryAccess::Ours)
        access = Migrate();
    if (access == HistoryAccess::Newer) {
        Close();
        access = Connect(true);
    }
    if (access == HistoryAccess::Ours)
        writable_ = true;
    else if (access != HistoryAccess::Newer)
        Close();
    return {access};
}

HistoryAccess HistoryStore::Connect(bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                             .arg(busyWaitMs_)
                             .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    if (!db.open())
        return AccessOf(db.lastError());
    open_ = true;
    // A file that is no database fails its first statement. The pages are not all read
    // here, which would take long for a long history: a page found damaged later, when
    // a game is stored, makes that store fail as Damaged.
    const Header header = ReadHeader(db);
    schemaVersion_ = header.version;
    if (readOnly && header.access == HistoryAccess::Ours && header.empty)
        return HistoryAccess::NotOurs;
    return header.access;
}

HistoryAccess HistoryStore::Migrate()
{
    if (schemaVersion_ == SchemaVersion)
        return HistoryAccess::Ours;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (const HistoryAccess wal = SwitchToWal(db, busyWaitMs_); wal != HistoryAccess::Ours)
        return wal;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return AccessOf(query.lastError());
    // Another writer may have made or migrated the schema while this one waited.
    const Header header = ReadHeader(db);
    HistoryAccess access = header.access;
    for (int step = header.version; access == HistoryAccess::Ours && step < SchemaVersion; ++step) {
        for (const char* statement : Migrations[static_cast<std::size_t>(step)])
            if (access == HistoryAccess::Ours && !query.exec(QLatin1String(statement)))
                access = AccessOf(query.lastError());
        if (access == HistoryAccess::Ours
            && !(query.exec(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId))
                 && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(step + 1))))
            access = AccessOf(query.lastError());
    }
    if (access == HistoryAccess::Ours && !query.exec(QStringLiteral("COMMIT")))
        access = AccessOf(query.lastError());
    if (access != HistoryAccess::Ours) {
        (void)QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return access;
    }
    schemaVersion_ = SchemaVersion;
    return HistoryAccess::Ours;
}

std::optional<QString> HistoryStore::SetAside()
{
    Close();
    return KeepAside(path_);
}

QString HistoryStore::GameFieldList() const
{
    // A column that this file's schema does not have yet reads as empty.
    QStringList list{QStringLiteral("g.id")};
    for (const GameField& field : GameFields())
        list << (field.since <= schemaVersion_ ? QLatin1String(field.name)
                                               : QStringLiteral("'' AS %1").arg(QLatin1String(field.name)));
    return list.join(QStringLiteral(", "));
}

void HistoryStore::Close()
{
    open_ = false;
    writable_ = false;
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

std::optional<int64_t> HistoryStore::Store(const StoredGame& game)
{
    storeFailure_ = !open_ ? HistoryAccess::CannotWrite : writable_ ? HistoryAccess::Ours : HistoryAccess::Newer;
    if (storeFailure_ != HistoryAccess::Ours)
        return std::nullopt;
    const auto recording = Packed(game.recording);
    const auto opponentRecording = Packed(game.opponentRecording);
    if (!recording || !opponentRecording) {
        storeFailure_ = HistoryAccess::NoRoom;  // the compressor ran out of memory
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        storeFailure_ = AccessOf(query.lastError());
        return std::nullopt;
    }
    QVariant opponentId;
    bool done = true;
    if (!game.opponentRecording.isEmpty()) {
        const QByteArray hash = QCryptographicHash::hash(game.opponentRecording, QCryptographicHash::Sha256);
        done = query.prepare(QStringLiteral("INSERT OR IGNORE INTO recordings (sha256, data) VALUES (?, ?)"));
        query.addBindValue(hash);
        query.addBindValue(*opponentRecording);
        done = done && query.exec() && query.prepare(QStringLiteral("SELECT id FROM recordings WHERE sha256 = ?"));
        query.addBindValue(hash);
        done = done && query.exec() && query.next();
        if (done)
            opponentId = query.value(0);
    }
    QStringList columns;
    for (const GameField& field : GameFields())
        columns << QLatin1String(field.name);
    columns << QStringLiteral("recording") << QStringLiteral("opponent_recording");
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    done = done
        && query.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (%2)")
                             .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const GameField& field : GameFields())
        query.addBindValue(field.value(game));
    query.addBindValue(*recording);
    query.addBindValue(opponentId);
    done = done && query.exec();
    const QVariant id = query.lastInsertId();
    if (!done || !db.commit()) {
        storeFailure_ = AccessOf(done ? db.lastError() : query.lastError());
        db.rollback();
        return std::nullopt;
    }
    return id.toLongLong();
}

std::vector<std::pair<int64_t, StoredGame>> HistoryStore::Games() const
{
    std::vector<std::pair<int64_t, StoredGame>> games;
    ForEachGame(Recordings::Inflated, [&games](int64_t id, const StoredGame& game) { games.emplace_back(id, game); });
    return games;
}

void HistoryStore::ForEachGame(Recordings recordings,
                               const std::function<void(int64_t id, const StoredGame& game)>& visit) const
{
    QSqlQuery query = Query();
    query.setForwardOnly(true);
    const bool inflated = recordings == Recordings::Inflated;
    const QString statement = inflated ? QStringLiteral("SELECT %1, recording, r.data FROM games g"
                                                        " LEFT JOIN recordings r ON r.id = g.opponent_recording"
                                                        " ORDER BY g.id")
                                       : QStringLiteral("SELECT %1 FROM games g ORDER BY g.id");
    if (!open_ || !query.exec(statement.arg(GameFieldList())))
        return;
    while (query.next())
        visit(query.value(0).toLongLong(), GameOf(query, inflated ? WithRecordings::Yes : WithRecordings::No));
}

std::vector<int64_t> HistoryStore::GameIds(GameColumn order, bool descending) const
{
    std::vector<int64_t> ids;
    QSqlQuery query = Query();
    query.setForwardOnly(true);
    // Ties run in the same direction, so that the start's index serves the order whole.
    const QLatin1String direction(descending ? "DESC" : "ASC");
    const QString statement = QStringLiteral("SELECT id FROM games ORDER BY %1 %2, id %2")
                                  .arg(QLatin1String(OrderOf(order)), direction);
    if (!open_ || !query.exec(statement))
        return ids;
    while (query.next())
        ids.push_back(query.value(0).toLongLong());
    return ids;
}

std::vector<std::pair<int64_t, StoredGame>> HistoryStore::GameSummaries(std::span<const int64_t> ids) const
{
    std::vector<std::pair<int64_t, StoredGame>> games;
    if (!open_ || ids.empty())
        return games;
    QStringList idTexts;
    for (const int64_t id : ids)
        idTexts << QString::number(id);
    QSqlQuery query = Query();
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM games g WHERE id IN (%2)")
                        .arg(GameFieldList(), idTexts.join(u','))))
        return games;
    std::unordered_map<int64_t, StoredGame> found;
    while (query.next())
        found.emplace(query.value(0).toLongLong(), GameOf(query, WithRecordings::No));
    for (const int64_t id : ids)
        if (const auto game = found.find(id); game != found.end())
            games.emplace_back(id, game->second);
    return games;
}

std::optional<StoredGame> HistoryStore::Game(int64_t id) const
{
    QSqlQuery query = Query();
    if (!open_
        || !query.prepare(QStringLiteral("SELECT %1, recording, r.data FROM games g"
                                         " LEFT JOIN recordings r ON r.id = g.opponent_recording WHERE g.id = ?")
                              .arg(GameFieldList())))
        return std::nullopt;
    query.addBindValue(QVariant::fromValue<qlonglong>(id));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return GameOf(query, WithRecordings::Yes);
}

bool HistoryStore::Delete(int64_t id)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    // Immediate: the transaction reads, then writes; taking the write lock first waits
    // for another trainer's store instead of failing when it commits in between.
    if (!writable_ || !query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const QVariant gameId = QVariant::fromValue<qlonglong>(id);
    bool done = query.prepare(QStringLiteral("SELECT opponent_recording FROM games WHERE id = ?"));
    query.addBindValue(gameId);
    done = done && query.exec() && query.next();
    const QVariant recordingId = done ? query.value(0) : QVariant();
    done = done && query.prepare(QStringLiteral("DELETE FROM games WHERE id = ?"));
    query.addBindValue(gameId);
    done = done && query.exec();
    if (done && !recordingId.isNull()) {
        done = query.prepare(QStringLiteral(
            "DELETE FROM recordings WHERE id = ? AND NOT EXISTS (SELECT 1 FROM games WHERE opponent_recording = ?)"));
        query.addBindValue(recordingId);
        query.addBindValue(recordingId);
        done = done && query.exec();
    }
    if (!done || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

QSqlQuery HistoryStore::Query() const
{
    return QSqlQuery(QSqlDatabase::database(connection_, false));
}

std::vector<DayFigures> HistoryStore::Days(QDate from) const
{
    std::vector<DayFigures> days;
    if (!open_)
        return days;
    QSqlQuery query = Query();
    query.setForwardOnly(true);
    // `started` begins with the ISO date, so its first ten characters name the day; the
    // index on the day and the figures serves the period in order without reading a game.
    // The means are the day's pieces and rows sent over its playing minutes, of the games
    // with a playing time; the bests those of the games of a minute or more.
    const QLatin1String day(schemaVersion_ >= DaySince ? "day" : "substr(started, 1, 10)");
    if (!query.prepare(QStringLiteral(
            "SELECT %1, count(*),"
            " sum(CASE WHEN playing_ms > 0 THEN pieces END), sum(CASE WHEN playing_ms > 0 THEN rows_sent END),"
            " sum(CASE WHEN playing_ms > 0 THEN playing_ms END),"
            " max(CASE WHEN playing_ms >= 60000 THEN drop_speed END),"
            " max(CASE WHEN playing_ms >= 60000 THEN send_speed END)"
            " FROM games WHERE %1 >= ? GROUP BY %1 ORDER BY %1")
                           .arg(day)))
        return days;
    // A null text would bind as NULL, which no row is at or after.
    query.addBindValue(from.isValid() ? from.toString(Qt::ISODate) : QStringLiteral(""));
    if (!query.exec())
        return days;
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        if (!day.isValid())
            continue;
        DayFigures figures{.day = day, .games = query.value(1).toInt(), .timedMs = query.value(4).toLongLong()};
        if (figures.timedMs > 0) {
            const double minutes = static_cast<double>(figures.timedMs) / 60000.0;
            figures.meanDropSpeed = query.value(2).toDouble() / minutes;
            figures.meanSendSpeed = query.value(3).toDouble() / minutes;
        }
        const QVariant bestDrop = query.value(5);
        const QVariant bestSend = query.value(6);
        figures.bestDropSpeed = bestDrop.isNull() ? figures.meanDropSpeed : bestDrop.toDouble();
        figures.bestSendSpeed = bestSend.isNull() ? figures.meanSendSpeed : bestSend.toDouble();
        days.push_back(figures);
    }
    return days;
}

QStringList HistoryStore::IntegrityProblems() const
{
    if (!open_)
        return {QStringLiteral("the history is not open")};
    QSqlQuery query = Query();
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return {query.lastError().text()};
    QStringList problems;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    return problems;
}

}  // namespace falblok
