#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QSqlQuery>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "history/day_figures.h"
#include "history/game_column.h"
#include "history/stored_game.h"

namespace falblok {

class DataFolders;

// The history's file in the folder of written files.
inline constexpr QStringView HistoryFileName{u"history.sqlite"};
[[nodiscard]] QString HistoryFilePath(const DataFolders& folders);

// The game history: every finished game with its recordings, in an SQLite file
// (Qt SQL, QSQLITE) with write-ahead logging. The schema carries its version in
// PRAGMA user_version and the trainer's mark in PRAGMA application_id; opening brings
// an older schema up to date step by step. Recordings are stored compressed in the
// project's container; an opponent's recording is stored once however many games
// raced it (keyed by its SHA-256).
class HistoryStore final {
public:
    // The schema this build writes.
    static constexpr int SchemaVersion = 2;

    struct OpenResult {
        bool open = false;
        // A file that was no history of this trainer (damaged, foreign, or of a newer
        // schema) was renamed to this path, never deleted; a new history started.
        std::optional<QString> keptAside;
    };

    // Every store works on its own connection to `path`; several stores, also in other
    // processes, may share a file: a busy database is waited for.
    explicit HistoryStore(QString path);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Writing: opens the file, making it when it is missing and keeping a file that is
    // no history aside. Reading: opens only an existing history and changes nothing
    // else. False in `open` when the folder cannot be written or the file cannot be
    // opened; then Store fails and Games is empty.
    enum class Purpose { Writing, Reading };
    OpenResult Open(Purpose purpose = Purpose::Writing);
    [[nodiscard]] bool IsOpen() const { return open_; }

    // Adds a game; its id, or nothing when it could not be stored. A file found damaged
    // while storing is kept aside (KeptAsideWhileStoring) and the game stored in a new one.
    std::optional<int64_t> Store(const StoredGame& game);
    // Where the last file found damaged by Store went, once: nothing when none was since
    // the last call.
    [[nodiscard]] std::optional<QString> KeptAsideWhileStoring() { return std::exchange(keptAside_, std::nullopt); }
    // Every game, oldest first, with its recordings inflated.
    [[nodiscard]] std::vector<std::pair<int64_t, StoredGame>> Games() const;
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
    [[nodiscard]] bool IsOurs() const;
    [[nodiscard]] bool Migrate();
    void Close();
    [[nodiscard]] QSqlQuery Query() const;
    // Store's insertion; `damaged` tells a failure caused by damaged pages.
    std::optional<int64_t> Insert(const StoredGame& game, bool& damaged);

    QString path_;
    QString connection_;
    bool open_ = false;
    std::optional<QString> keptAside_;
};

}  // namespace falblok
