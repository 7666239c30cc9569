#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QSqlQuery>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "history/day_figures.h"
#include "history/game_column.h"
#include "history/stored_game.h"

namespace falblok {

class DataFolders;

[[nodiscard]] QString HistoryFilePath(const DataFolders& folders);

// How a history file could be opened, or why not. Only a file that is no history
// (NotOurs) or whose pages are damaged (Damaged) may be set aside; the others are
// tried again later and never renamed.
enum class HistoryAccess {
    Ours,         // open: games are read and stored
    Newer,        // a history of a newer version of the trainer: open to read, stores nothing
    Missing,      // reading: there is no file
    Busy,         // another program held the file longer than the wait, or another passing failure
    NoRoom,       // the disk is full
    CannotWrite,  // the folder or the file cannot be made or written
    NotOurs,      // a file that is no history of the trainer, an empty one among them
    Damaged,      // SQLite finds the file damaged, or it is no database at all
};

// The game history: every finished game with its recordings, in an SQLite file
// (Qt SQL, QSQLITE) with write-ahead logging. The schema carries its version in
// PRAGMA user_version and the trainer's mark in PRAGMA application_id; opening for
// writing makes the schema or brings an older one up to date step by step, inside one
// immediate transaction, so that writers opening one file at once agree. Recordings
// are stored compressed in the project's container; an opponent's recording is stored
// once however many games raced it (keyed by its SHA-256).
class HistoryStore final {
public:
    // The schema this build writes.
    static constexpr int SchemaVersion = 3;

    struct OpenResult {
        HistoryAccess access = HistoryAccess::Missing;
        [[nodiscard]] bool Opened() const { return access == HistoryAccess::Ours || access == HistoryAccess::Newer; }
    };

    // How long a busy file is waited for before a statement gives up as Busy.
    static constexpr int BusyWaitMs = 10000;

    // Every store works on its own connection to `path`; several stores, also in other
    // processes, may share a file: a busy database is waited for, `busyWaitMs` at most.
    explicit HistoryStore(QString path, int busyWaitMs = BusyWaitMs);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Writing: opens the file, making it and its folder when they are missing; a history
    // of a newer version is opened read-only. Reading: opens an existing history
    // read-only, of any schema as it is, and changes nothing. Nothing is ever set aside
    // here: the caller decides (SetAside).
    enum class Purpose { Writing, Reading };
    OpenResult Open(Purpose purpose = Purpose::Writing);
    [[nodiscard]] bool IsOpen() const { return open_; }
    // Open, and games can be stored: not a newer version's history.
    [[nodiscard]] bool IsWritable() const { return writable_; }
    [[nodiscard]] const QString& Path() const { return path_; }
    // Closes the history and renames its file beside itself with the date and time in
    // its name (history-YYYYMMDD-HHMMSS.damaged.sqlite), with its write-ahead log; the
    // new name, or nothing when it could not be renamed.
    std::optional<QString> SetAside();
    // Closes the history: until it is opened again it reads and stores nothing.
    void Close();

    // Adds a game; its id, or nothing when it could not be stored (StoreFailure says why).
    std::optional<int64_t> Store(const StoredGame& game);
    // Why the last Store stored nothing.
    [[nodiscard]] HistoryAccess StoreFailure() const { return storeFailure_; }
    // Every game, oldest first, with its recordings inflated.
    [[nodiscard]] std::vector<std::pair<int64_t, StoredGame>> Games() const;
    // Every game, oldest first, handed to `visit` one at a time as it is read, with its
    // recordings inflated only when asked: memory stays flat however long the history.
    enum class Recordings { Left, Inflated };
    void ForEachGame(Recordings recordings, const std::function<void(int64_t id, const StoredGame& game)>& visit) const;
    // The ids of every game ordered by a column, ascending or descending; games equal in
    // it come in the order they were stored, or its reverse when descending.
    [[nodiscard]] std::vector<int64_t> GameIds(GameColumn order, bool descending) const;
    // The games of these ids without their recordings, in the order of `ids`; an id
    // without a game is left out.
    [[nodiscard]] std::vector<std::pair<int64_t, StoredGame>> GameSummaries(std::span<const int64_t> ids) const;
    // One game with its recordings inflated.
    [[nodiscard]] std::optional<StoredGame> Game(int64_t id) const;
    // Deletes a game, and the opponent's recording when no other game raced it; whether
    // the game was there and is gone.
    bool Delete(int64_t id);
    // The figures of every day with games, oldest first, from `from` on (every day when
    // it is null).
    [[nodiscard]] std::vector<DayFigures> Days(QDate from = {}) const;
    // What SQLite's integrity check finds wrong: empty for a sound file; a history that
    // is not open is one problem.
    [[nodiscard]] QStringList IntegrityProblems() const;

private:
    // Opens the connection and tells what the file is; `readOnly` opens it read-only.
    HistoryAccess Connect(bool readOnly);
    // Makes the schema or brings it up to date inside an immediate transaction.
    HistoryAccess Migrate();
    [[nodiscard]] QSqlQuery Query() const;
    // The select list of a game's id and columns but its recordings, as this file's
    // schema has them.
    [[nodiscard]] QString GameFieldList() const;

    QString path_;
    QString connection_;
    int busyWaitMs_;
    bool open_ = false;
    bool writable_ = false;
    int schemaVersion_ = 0;
    HistoryAccess storeFailure_ = HistoryAccess::Ours;
};

}  // namespace falblok
