// The game history's file: schema, write-ahead log, what it keeps, and files that are
// no history of the trainer.
#include "history/history_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace falblok {
namespace {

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
    game.recording = QByteArray(2000, '\x07') + QByteArray::number(seed);
    game.opponentRecording = opponentRecording;
    return game;
}

// A connection of the test's own, to look into a file.
class Look {
public:
    explicit Look(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
    }
    ~Look() { QSqlDatabase::removeDatabase(Name); }
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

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

class HistoryStoreTest : public ::testing::Test {
protected:
    QString Path() const { return folder.filePath(QStringLiteral("Data/history.sqlite")); }

    QTemporaryDir folder;
};

TEST_F(HistoryStoreTest, aNewFileHasTheSchemaInWalModeAndGivesBackEveryGameAsStored)
{
    {
        HistoryStore store(Path());
        ASSERT_TRUE(store.Open().open);
        EXPECT_EQ(store.Store(Game(5)), 1);
        EXPECT_EQ(store.Store(Game(6, QByteArray(900, '\x03'))), 2);
    }
    HistoryStore reopened(Path());
    const HistoryStore::OpenResult result = reopened.Open();
    ASSERT_TRUE(result.open);
    EXPECT_FALSE(result.keptAside);
    const auto games = reopened.Games();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].first, 1);
    EXPECT_EQ(games[0].second, Game(5));
    EXPECT_EQ(games[1].second, Game(6, QByteArray(900, '\x03')));

    const Look look(Path());
    EXPECT_EQ(look.Value("PRAGMA user_version").toInt(), HistoryStore::SchemaVersion);
    EXPECT_EQ(look.Value("PRAGMA journal_mode").toString(), "wal");
    // Recordings are kept compressed.
    EXPECT_LT(look.Value("SELECT length(recording) FROM games WHERE id = 1").toInt(), 200);
}

TEST_F(HistoryStoreTest, aFileOfTheFirstSchemaIsBroughtUpAndKeepsItsGames)
{
    {
        HistoryStore store(Path());
        ASSERT_TRUE(store.Open().open);
        ASSERT_TRUE(store.Store(Game(5)));
    }
    {
        // The first schema had no went_on_from.
        const Look look(Path());
        ASSERT_TRUE(look.Exec("ALTER TABLE games DROP COLUMN went_on_from"));
        ASSERT_TRUE(look.Exec("PRAGMA user_version=1"));
    }
    HistoryStore store(Path());
    const HistoryStore::OpenResult opened = store.Open();
    ASSERT_TRUE(opened.open);
    EXPECT_FALSE(opened.keptAside);
    ASSERT_TRUE(store.Store(Game(7)));
    const auto games = store.Games();
    ASSERT_EQ(games.size(), 2u);
    StoredGame before = Game(5);
    before.wentOnFrom.clear();
    EXPECT_EQ(games[0].second, before);
    EXPECT_EQ(games[1].second, Game(7));
    EXPECT_EQ(Look(Path()).Value("PRAGMA user_version").toInt(), 2);
}

TEST_F(HistoryStoreTest, anOpponentsRecordingIsKeptOnceHoweverManyGamesRacedIt)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().open);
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
    HistoryStore first(Path());
    HistoryStore second(Path());
    ASSERT_TRUE(first.Open().open);
    ASSERT_TRUE(second.Open().open);
    for (uint32_t seed = 1; seed <= 10; ++seed)
        ASSERT_TRUE((seed % 2 ? first : second).Store(Game(seed)));
    EXPECT_EQ(first.Games().size(), 10u);
}

TEST_F(HistoryStoreTest, aFileThatIsNoHistoryOfTheTrainerIsKeptAsideAndANewOneStarted)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"bytes that are no database",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(5000, 'x'));
         }},
        {"another program's database",
         [](const QString& path) {
             const Look look(path);
             ASSERT_TRUE(look.Exec("CREATE TABLE notes (text TEXT)"));
         }},
        {"a history of a newer schema",
         [](const QString& path) {
             const Look look(path);
             ASSERT_TRUE(look.Exec("PRAGMA application_id=1178750027"));
             ASSERT_TRUE(look.Exec("PRAGMA user_version=99"));
             ASSERT_TRUE(look.Exec("CREATE TABLE games (id INTEGER)"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir work;
        const QString path = work.filePath("history.sqlite");
        c.make(path);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();

        HistoryStore store(path);
        const HistoryStore::OpenResult result = store.Open();

        ASSERT_TRUE(result.open);
        ASSERT_TRUE(result.keptAside);
        EXPECT_TRUE(result.keptAside->contains(QStringLiteral(".damaged.")));
        QFile aside(*result.keptAside);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        EXPECT_TRUE(store.Store(Game(1)));
        EXPECT_EQ(store.Games().size(), 1u);
    }
}

TEST_F(HistoryStoreTest, aFolderThatCannotBeMadeLeavesTheHistoryClosedAndStoresNothing)
{
    QFile blocker(folder.filePath("Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    HistoryStore store(Path());
    const HistoryStore::OpenResult result = store.Open();

    EXPECT_FALSE(result.open);
    EXPECT_FALSE(result.keptAside);
    EXPECT_FALSE(store.Store(Game(1)));
    EXPECT_TRUE(store.Games().empty());
    EXPECT_TRUE(QFile::exists(folder.filePath("Data")));
}

TEST_F(HistoryStoreTest, daysGiveEachDaysMeanAndBestSpeedsFromTheFirstDayAsked)
{
    HistoryStore store(Path());
    EXPECT_EQ(store.IntegrityProblems().size(), 1);  // not open
    ASSERT_TRUE(store.Open().open);
    const auto storeOn = [&store](QDate day, QTime time, double drop, double send) {
        StoredGame game = Game(1);
        game.started = QDateTime(day, time);
        game.dropSpeed = drop;
        game.sendSpeed = send;
        ASSERT_TRUE(store.Store(game));
    };
    const QDate first(2026, 11, 30);
    const QDate second(2026, 12, 2);
    storeOn(second, QTime(23, 59, 59), 40, 6);
    storeOn(first, QTime(0, 0), 30, 2);
    storeOn(second, QTime(0, 0), 50, 4);

    EXPECT_EQ(store.Days(), (std::vector<DayFigures>{{first, 1, 30, 30, 2, 2}, {second, 2, 45, 50, 5, 6}}));
    EXPECT_EQ(store.Days(first.addDays(1)), (std::vector<DayFigures>{{second, 2, 45, 50, 5, 6}}));
    EXPECT_TRUE(store.Days(second.addDays(1)).empty());
    EXPECT_TRUE(store.IntegrityProblems().isEmpty());
}

TEST_F(HistoryStoreTest, gamesAreOrderedByAColumnWithTiesInStoredOrderAndReadBackByTheirIds)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().open);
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
    for (const auto& order : orders)
        EXPECT_EQ(store.GameIds(order.column, order.descending), order.ids) << static_cast<int>(order.column);

    const int64_t wanted[] = {3, 99, 1};
    const auto summaries = store.GameSummaries(wanted);
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].first, 3);
    EXPECT_EQ(summaries[0].second.opponentName, "B.zrs");
    EXPECT_TRUE(summaries[0].second.recording.isEmpty());
    EXPECT_EQ(summaries[1].first, 1);
    EXPECT_EQ(store.Game(2)->recording, Game(1).recording);
    EXPECT_FALSE(store.Game(99));
}

TEST_F(HistoryStoreTest, deletingAGameDropsTheOpponentsRecordingOnlyWhenNoOtherGameRacedIt)
{
    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().open);
    const QByteArray race(500, '\x05');
    ASSERT_TRUE(store.Store(Game(1, race)));
    ASSERT_TRUE(store.Store(Game(2, race)));
    ASSERT_TRUE(store.Store(Game(3)));

    EXPECT_TRUE(store.Delete(1));
    EXPECT_FALSE(store.Delete(1));
    EXPECT_EQ(store.Game(2)->opponentRecording, race);
    EXPECT_TRUE(store.Delete(2));
    EXPECT_TRUE(store.Delete(3));
    EXPECT_TRUE(store.Games().empty());
    const Look look(Path());
    EXPECT_EQ(look.Value("SELECT count(*) FROM recordings").toInt(), 0);
}

TEST_F(HistoryStoreTest, aFileFoundDamagedWhenAGameIsStoredIsKeptAsideAndTheGameStoredInANewOne)
{
    {
        HistoryStore store(Path());
        ASSERT_TRUE(store.Open().open);
        for (uint32_t seed = 1; seed <= 50; ++seed)
            ASSERT_TRUE(store.Store(Game(seed)));
    }  // closing folds the log into the file
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray original = file.readAll();
    // Every page but the first two (the header and schema, and the recordings' root)
    // scrambled: the games' pages are damaged, the file still opens.
    QByteArray damaged = original;
    for (qsizetype i = 2 * 4096; i < damaged.size(); ++i)
        damaged[i] = static_cast<char>(i * 7 + 3);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(damaged), damaged.size());
    file.close();

    HistoryStore store(Path());
    ASSERT_TRUE(store.Open().open);
    EXPECT_FALSE(store.KeptAsideWhileStoring());
    EXPECT_EQ(store.Store(Game(99)), 1);

    const auto aside = store.KeptAsideWhileStoring();
    ASSERT_TRUE(aside);
    QFile kept(*aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_FALSE(store.KeptAsideWhileStoring());
    EXPECT_EQ(store.Games().size(), 1u);
    EXPECT_EQ(store.Games()[0].second.seed, 99u);
}

}  // namespace
}  // namespace falblok
