// The game history's file: schema, write-ahead log, what it keeps, and files that are
// no history of the trainer.
#include "history/history_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/history_files.h"

namespace falblok {
namespace {

// Builds a game with every field set, so that comparing whole games after a round trip shows any
// field that was lost; odd seeds get a wentOnFrom text, and a non-empty opponentRecording turns
// the generator game into a top-entry race.
StoredGame Game(uint32_t seed, const QByteArray& opponentRecording = {})
{
    StoredGame game;
    game.started = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15, 250));
    game.playingMs = 754321;
    game.seed = seed;
    game.width = 12;
    game.height = 22;
    game.blockSize = 18;
    game.gravityMs = 700;
    game.generatorOn = opponentRecording.isEmpty();
    game.generatorRate = 60;
    game.opponent = opponentRecording.isEmpty() ? OpponentKind::Generator : OpponentKind::TopEntry;
    game.opponentName = opponentRecording.isEmpty() ? QString() : QStringLiteral("Иван");
    game.topEntry = opponentRecording.isEmpty() ? 0 : 3;
    game.won = true;
    game.reason = EndReason::OpponentToppedOut;
    game.pieces = 480;
    game.rowsCleared = 190;
    game.rowsSent = 75;
    game.rowsReceived = 30;
    game.dropSpeed = 38.2;
    game.sendSpeed = 5.9;
    game.maxDropSpeed = 61.5;
    game.maxDropTime = 12.5;
    game.maxSendSpeed = 20;
    game.maxSendTime = 3.5;
    game.efficiency = 81.2;
    game.keys = 1500;
    game.keysPerPiece = 3.1;
    game.wentOnFrom = seed % 2 == 1 ? QStringLiteral("История № 4, с кода 120") : QString();
    // The seed's digits at the end make each recording different; for example, seed 5 gives 2000
    // bytes of 0x07 followed by "5".
    game.recording = QByteArray(2000, '\x07') + QByteArray::number(seed);
    game.opponentRecording = opponentRecording;
    return game;
}

// A connection of the test's own, to look into a file.
class Look {
public:
    // Every Look uses the one connection name "look", so only one Look may exist at a time.
    explicit Look(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    // Value and Exec fetch the connection by name only for the length of one query, so no handle
    // remains when the destructor removes it.
    ~Look() { QSqlDatabase::removeDatabase(Name); }
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

    // Returns the first column of the first row and fails the test when the statement gives no
    // row.
    QVariant Value(const QString& statement) const
    {
        QSqlQuery query(QSqlDatabase::database(Name));
        EXPECT_TRUE(query.exec(statement) && query.next()) << statement.toStdString();
        return query.value(0);
    }
    bool Exec(const QString& statement) const { return QSqlQuery(QSqlDatabase::database(Name)).exec(statement); }

private:
    static constexpr const char* Name = "look";
};

// Returns the whole file, or an empty array when it cannot be opened; tests use it to check that a
// file was left byte for byte as it was.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class HistoryStoreTest : public ::testing::Test {
protected:
    // The Data subfolder does not exist yet, so opening for writing has to create it.
    QString Path() const { return folder.filePath(QStringLiteral("Data/history.sqlite")); }

    QTemporaryDir folder;
};

TEST_F(HistoryStoreTest, aNewFileHasTheSchemaInWalModeAndGivesBackEveryGameAsStored)
{
    {
        HistoryStore store(Path());
        ASSERT_TRUE(store.Open().Opened());
        // Ids start at 1 and follow the order of the stores.
        EXPECT_EQ(store.Store(Game(5)), 1);
        EXPECT_EQ(store.Store(Game(6, QByteArray(900, '\x03'))), 2);
    }
    HistoryStore reopened(Path());
    const HistoryStore::OpenResult result = reopened.Open();
    EXPECT_EQ(result.access, HistoryAccess::Ours);
    const auto games = reopened.Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].first, 1);
    // The whole StoredGame is compared, so every field, recordings included, must come back as it
    // was stored.
    EXPECT_EQ(games[0].second, Game(5));
    EXPECT_EQ(games[1].second, Game(6, QByteArray(900, '\x03')));

    const Look look(Path());
    EXPECT_EQ(look.Value("PRAGMA user_version").toInt(), HistoryStore::SchemaVersion);
    EXPECT_EQ(look.Value("PRAGMA journal_mode").toString(), "wal");
    // Recordings are kept compressed.
    EXPECT_LT(look.Value("SELECT length(recording) FROM games WHERE id = 1").toInt(), 200);
}

TEST_F(HistoryStoreTest, aFileOfTheFirstSchemaIsReadAsItIsAndBroughtUpOnlyByAWriter)
{
    {
        HistoryStore store(Path());
        ASSERT_TRUE(store.Open().Opened());
        ASSERT_TRUE(store.Store(Game(5)));
    }
    // The first schema keeps no wentOnFrom, so the expected game below has that field cleared.
    ASSERT_TRUE(test::MakeFirstSchema(Path()));
    StoredGame before = Game(5);
    before.wentOnFrom.clear();
    {
        HistoryStore reader(Path());
        // Opening for reading accepts the old schema without upgrading it, refuses storing and
        // deleting, and leaves user_version at 1.
        EXPECT_EQ(reader.Open(HistoryStore::Purpose::Reading).access, HistoryAccess::Ours);
        ASSERT_EQ(reader.Games().size(), 1u);
        EXPECT_EQ(reader.Games()[0].second, before);
        EXPECT_EQ(reader.Game(1), before);
        EXPECT_FALSE(reader.Store(Game(6)));
        EXPECT_FALSE(reader.Delete(1));
    }
    EXPECT_EQ(Look(Path()).Value("PRAGMA user_version").toInt(), 1);

    HistoryStore store(Path());
    // Opening for writing raises the file to SchemaVersion and keeps the old game.
    EXPECT_EQ(store.Open().access, HistoryAccess::Ours);
    ASSERT_TRUE(store.Store(Game(7)));
    const auto games = store.Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].second, before);
    EXPECT_EQ(games[1].second, Game(7));
    EXPECT_EQ(Look(Path()).Value("PRAGMA user_version").toInt(), HistoryStore::SchemaVersion);
}

TEST_F(HistoryStoreTest, anOpponentsRecordingIsKeptOnceHoweverManyGamesRacedIt)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().Opened());
    // Three games share this recording and a fourth has its own, so the recordings table holds 2
    // rows; the generator game adds none.
    const QByteArray race(3000, '\x05');
    for (uint32_t seed : {1u, 2u, 3u})
        ASSERT_TRUE(store.Store(Game(seed, race)));
    ASSERT_TRUE(store.Store(Game(4, QByteArray(100, '\x08'))));
    ASSERT_TRUE(store.Store(Game(5)));

    const Look look(Path());
    EXPECT_EQ(look.Value("SELECT count(*) FROM recordings").toInt(), 2);
    EXPECT_EQ(store.Games()[2].second.opponentRecording, race);
    EXPECT_TRUE(store.Games()[4].second.opponentRecording.isEmpty());
}

TEST_F(HistoryStoreTest, twoStoresOnOneFileBothKeepTheirGames)
{
    // Two stores hold the same file open and store in turns; the count read through the first one
    // includes the second one's games.
    HistoryStore first(Path());
    HistoryStore second(Path());
    ASSERT_TRUE(first.Open().Opened());
    ASSERT_TRUE(second.Open().Opened());
    for (uint32_t seed = 1; seed <= 10; ++seed)
        ASSERT_TRUE((seed % 2 ? first : second).Store(Game(seed)));
    EXPECT_EQ(first.Games().size(), 10u);
}

// Files that are no history of this build: the opening says what each is and leaves
// the file as it was, for writing and for reading; only a newer version's history opens,
// read-only.
TEST_F(HistoryStoreTest, aFileThatIsNoHistoryOfThisBuildIsToldApartAndLeftAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        HistoryAccess writing;
        HistoryAccess reading;
    };
    const Case cases[] = {
        {"bytes that are no database",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(5000, 'x'));
         },
         HistoryAccess::Damaged, HistoryAccess::Damaged},
        {"another program's database",
         [](const QString& path) {
             const Look look(path);
             ASSERT_TRUE(look.Exec("CREATE TABLE notes (text TEXT)"));
         },
         HistoryAccess::NotOurs, HistoryAccess::NotOurs},
        {"an empty file, which reading does not make a history",
         [](const QString& path) {
             // Opening an empty file for writing makes it a history (Ours), while opening it for
             // reading reports NotOurs.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         HistoryAccess::Ours, HistoryAccess::NotOurs},
        {"a history of a newer version",
         [](const QString& path) {
             {
                 HistoryStore made(path);
                 ASSERT_TRUE(made.Open().Opened());
                 ASSERT_TRUE(made.Store(Game(4)));
             }
             const Look look(path);
             // A user_version above this build's SchemaVersion marks the history of a newer
             // version.
             ASSERT_TRUE(look.Exec("PRAGMA user_version=99"));
         },
         HistoryAccess::Newer, HistoryAccess::Newer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto purpose : {HistoryStore::Purpose::Reading, HistoryStore::Purpose::Writing}) {
            const bool writing = purpose == HistoryStore::Purpose::Writing;
            SCOPED_TRACE(writing ? "writing" : "reading");
            QTemporaryDir work;
            const QString path = work.filePath("history.sqlite");
            c.make(path);
            QSqlDatabase::removeDatabase("look");
            // The bytes are taken before opening, to be compared after the store has closed the
            // file.
            const QByteArray bytes = Bytes(path);

            HistoryStore store(path);
            const HistoryStore::OpenResult result = store.Open(purpose);

            EXPECT_EQ(result.access, writing ? c.writing : c.reading);
            // A newer history opens read-only: its game can be read, but storing fails and reports
            // Newer.
            if (result.access == HistoryAccess::Newer) {
                EXPECT_TRUE(result.Opened());
                EXPECT_EQ(store.Games().size(), 1u);
                EXPECT_FALSE(store.Store(Game(1)));
                EXPECT_EQ(store.StoreFailure(), HistoryAccess::Newer);
            }
            if (result.access != HistoryAccess::Ours) {
                // The file is closed first, so the comparison sees it only after the store has let
                // it go.
                store.Close();
                EXPECT_EQ(Bytes(path), bytes);
            }
            EXPECT_TRUE(QDir(work.path()).entryList({"*damaged*"}, QDir::Files).isEmpty());
        }
    }
}

TEST_F(HistoryStoreTest, aMissingFileIsMadeForWritingOnlyAndAFolderThatCannotBeMadeStoresNothing)
{
    // Opening a missing file for reading creates neither the file nor its folder.
    HistoryStore reader(Path());
    EXPECT_EQ(reader.Open(HistoryStore::Purpose::Reading).access, HistoryAccess::Missing);
    EXPECT_FALSE(QFileInfo::exists(Path()));

    // A plain file named Data stands where the folder should be, so the folder cannot be made.
    QFile blocker(folder.filePath("Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    HistoryStore store(Path());
    const HistoryStore::OpenResult result = store.Open();

    EXPECT_EQ(result.access, HistoryAccess::CannotWrite);
    EXPECT_FALSE(result.Opened());
    EXPECT_FALSE(store.Store(Game(1)));
    EXPECT_TRUE(store.Games().empty());
    EXPECT_TRUE(QFile::exists(folder.filePath("Data")));
}

// A day's means are its pieces and rows sent over its playing minutes, of the games with
// a playing time; its bests those of the games of a minute or more: a short game's
// 120 pieces a minute is not the day's best, and a game without a time changes nothing.
TEST_F(HistoryStoreTest, daysGiveEachDaysTimeWeightedMeansAndBestsFromTheFirstDayAsked)
{
    HistoryStore store(Path());
    // A store that is not open reports exactly one problem.
    EXPECT_EQ(store.IntegrityProblems().size(), 1);  // not open
    ASSERT_TRUE(store.Open().Opened());
    // Stores a copy of Game(1) with its start, playing time, pieces, rows sent and both speeds
    // replaced.
    const auto storeOn = [&store](QDate day, QTime time, int64_t ms, int pieces, int rows, double drop, double send) {
        StoredGame game = Game(1);
        game.started = QDateTime(day, time);
        game.playingMs = ms;
        game.pieces = pieces;
        game.rowsSent = rows;
        game.dropSpeed = drop;
        game.sendSpeed = send;
        ASSERT_TRUE(store.Store(game));
    };
    const QDate first(2026, 11, 30);
    const QDate second(2026, 12, 2);
    const QDate third(2026, 12, 3);
    // The games are stored out of day order, so Days has to sort them by day.
    storeOn(second, QTime(23, 59, 59), 120000, 100, 10, 50, 5);
    storeOn(first, QTime(0, 0), 60000, 30, 2, 30, 2);
    storeOn(second, QTime(0, 0), 60000, 20, 2, 20, 2);
    storeOn(second, QTime(1, 0), 1000, 2, 0, 120, 0);  // stopped after a second
    storeOn(second, QTime(2, 0), 0, 3, 0, 0, 0);       // stopped before the first time mark
    storeOn(third, QTime(8, 0), 30000, 15, 1, 30, 2);  // only a short game: its means are its bests

    const std::vector<DayFigures> days = store.Days();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0], (DayFigures{first, 1, 30, 30, 2, 2, 60000}));
    EXPECT_EQ(days[1].day, second);
    EXPECT_EQ(days[1].games, 4);
    // 120000 + 60000 + 1000 + 0 = 181000 ms; the 0 ms game counts toward the day's games but adds
    // no time.
    EXPECT_EQ(days[1].timedMs, 181000);
    // 100 + 20 + 2 = 122 pieces over about 3.017 minutes; the 3 pieces of the untimed game are
    // left out. The bests come from the two-minute game, not from the one-second game's 120.
    EXPECT_DOUBLE_EQ(days[1].meanDropSpeed, 122 / (181000 / 60000.0));
    EXPECT_DOUBLE_EQ(days[1].meanSendSpeed, 12 / (181000 / 60000.0));
    EXPECT_EQ(days[1].bestDropSpeed, 50);
    EXPECT_EQ(days[1].bestSendSpeed, 5);
    // 15 pieces in half a minute give 30; with no game of a minute or more that day, the bests are
    // taken equal to the means.
    EXPECT_EQ(days[2], (DayFigures{third, 1, 30, 30, 2, 2, 30000}));
    // Days from the day after the first one leaves out only the first day.
    EXPECT_EQ(store.Days(first.addDays(1)).size(), 2u);
    EXPECT_TRUE(store.Days(third.addDays(1)).empty());
    EXPECT_TRUE(store.IntegrityProblems().isEmpty());
}

TEST_F(HistoryStoreTest, gamesAreOrderedByAColumnWithTiesInStoredOrderAndReadBackByTheirIds)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().Opened());
    // id: drop speed, start, opponent.
    const struct {
        double drop;
        QDateTime started;
        OpponentKind opponent;
        const char* name;
    } games[] = {
        {40, QDateTime(QDate(2026, 12, 2), QTime(8, 0)), OpponentKind::TopEntry, "ann"},
        {30, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), OpponentKind::Generator, ""},
        {40, QDateTime(QDate(2026, 12, 3), QTime(7, 0)), OpponentKind::Archive, "B.zrs"},
        {50, QDateTime(QDate(2026, 12, 1), QTime(10, 0)), OpponentKind::Archive, "a.zrs"},
    };
    for (const auto& g : games) {
        StoredGame game = Game(1);
        game.dropSpeed = g.drop;
        game.started = g.started;
        game.opponent = g.opponent;
        game.opponentName = QString::fromUtf8(g.name);
        ASSERT_TRUE(store.Store(game));
    }
    const struct {
        GameColumn column;
        bool descending;
        std::vector<int64_t> ids;
    } orders[] = {
        {GameColumn::DropSpeed, false, {2, 1, 3, 4}},
        {GameColumn::DropSpeed, true, {4, 3, 1, 2}},
        {GameColumn::Date, true, {3, 1, 4, 2}},
        {GameColumn::TimeOfDay, false, {3, 1, 2, 4}},
        {GameColumn::Opponent, false, {4, 3, 2, 1}},
    };
    // Ties keep stored order when ascending and are reversed when descending: games 1 and 3, both
    // at 40, come as 1, 3 and as 3, 1.
    for (const auto& order : orders)
        EXPECT_EQ(store.GameIds(order.column, order.descending), order.ids) << static_cast<int>(order.column);

    // Id 99 does not exist and is skipped; the summaries come in the order asked for and carry no
    // recording.
    const int64_t wanted[] = {3, 99, 1};
    const auto summaries = store.GameSummaries(wanted);
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].first, 3);
    EXPECT_EQ(summaries[0].second.opponentName, "B.zrs");
    EXPECT_TRUE(summaries[0].second.recording.isEmpty());
    EXPECT_EQ(summaries[1].first, 1);
    // Game(id) reads the full game, recording included; an unknown id gives an empty result.
    EXPECT_EQ(store.Game(2)->recording, Game(1).recording);
    EXPECT_FALSE(store.Game(99));
}

TEST_F(HistoryStoreTest, deletingAGameDropsTheOpponentsRecordingOnlyWhenNoOtherGameRacedIt)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().Opened());
    const QByteArray race(500, '\x05');
    ASSERT_TRUE(store.Store(Game(1, race)));
    ASSERT_TRUE(store.Store(Game(2, race)));
    ASSERT_TRUE(store.Store(Game(3)));

    EXPECT_TRUE(store.Delete(1));
    // Deleting an id that is already gone returns false.
    EXPECT_FALSE(store.Delete(1));
    // The shared recording stays while game 2 still refers to it.
    EXPECT_EQ(store.Game(2)->opponentRecording, race);
    EXPECT_TRUE(store.Delete(2));
    EXPECT_TRUE(store.Delete(3));
    EXPECT_TRUE(store.Games().empty());
    const Look look(Path());
    EXPECT_EQ(look.Value("SELECT count(*) FROM recordings").toInt(), 0);
}

// Another trainer stores a game while this one deletes: the delete waits for it and
// goes through, instead of reading first and failing when the other commits in between.
TEST_F(HistoryStoreTest, aDeleteWaitsForAnotherTrainersWriteAndGoesThrough)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().Opened());
    ASSERT_TRUE(store.Store(Game(1, QByteArray(500, '\x05'))));
    ASSERT_TRUE(store.Store(Game(2)));

    // The other thread holds a write transaction for 300 ms, and the main thread deletes only once
    // holding is set, so the delete meets the lock.
    std::atomic<bool> holding = false;
    std::thread other([this, &holding] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(Path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            ASSERT_TRUE(query.exec(QStringLiteral("UPDATE games SET keys = keys + 1 WHERE id = 2")));
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ASSERT_TRUE(query.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    });
    while (!holding)
        std::this_thread::yield();
    // The delete has to wait out the other write and succeed; game 1's recording belonged to it
    // alone, so the recordings table ends up empty.
    EXPECT_TRUE(store.Delete(1));
    other.join();
    EXPECT_FALSE(store.Game(1));
    EXPECT_EQ(Look(Path()).Value("SELECT count(*) FROM recordings").toInt(), 0);
}

TEST_F(HistoryStoreTest, aFileFoundDamagedWhenAGameIsStoredFailsTheStoreAsDamagedAndStaysAsItWas)
{
    // Creates a history that opens as Ours but is found damaged when a game is stored, and returns
    // its bytes.
    const QByteArray damaged = test::DamagedHistory(Path());

    HistoryStore store(Path());
    ASSERT_EQ(store.Open().access, HistoryAccess::Ours);
    EXPECT_FALSE(store.Store(Game(99)));
    EXPECT_EQ(store.StoreFailure(), HistoryAccess::Damaged);
    store.Close();
    // The failed store neither repairs nor rewrites the file.
    EXPECT_EQ(Bytes(Path()), damaged);
}

TEST_F(HistoryStoreTest, aFileSetAsideKeepsItsBytesUnderADatedNameBesideItself)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().Opened());
    ASSERT_TRUE(store.Store(Game(3)));
    store.Close();
    const QByteArray bytes = Bytes(Path());

    // SetAside moves the closed file to a name beside it that starts with "history-" and ends with
    // ".damaged.sqlite", and returns that path.
    const auto first = store.SetAside();
    ASSERT_TRUE(first);
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith("history-"));
    EXPECT_TRUE(first->endsWith(".damaged.sqlite"));
    EXPECT_EQ(Bytes(*first), bytes);
    EXPECT_FALSE(QFileInfo::exists(Path()));

    // A second set-aside within the same second gets a different name instead of overwriting the
    // first, and SetAside leaves the store closed.
    ASSERT_TRUE(store.Open().Opened());  // a new history, set aside within the same second
    const auto second = store.SetAside();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_FALSE(store.IsOpen());
}

}  // namespace
}  // namespace falblok
