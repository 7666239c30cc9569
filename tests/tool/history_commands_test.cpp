// history list, export, import and check on histories the store and the tool wrote.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>

#include "history/history_store.h"
#include "tests/tool/tool_run.h"

namespace falblok::tool {
namespace {

// Builds a fixed StoredGame in which only the seed and the result vary. playingMs adds seed mod
// 1000, so seed 7 gives 60007 and seed 4294967295 gives 60295, as the list test expects.
StoredGame Game(uint32_t seed, bool won)
{
    StoredGame game;
    game.started = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15));
    game.playingMs = 60000 + seed % 1000;
    game.seed = seed;
    game.pieces = 40;
    game.rowsCleared = 12;
    game.rowsSent = 5;
    game.rowsReceived = 2;
    game.dropSpeed = 40;
    game.sendSpeed = 5.5;
    game.won = won;
    // The recording is fixed bytes plus the seed's digits, not a played record, which is why check
    // reports both stored games as damaged.
    game.recording = QByteArray("\x05\x00\x00\x00", 4) + QByteArray(300, '\x07') + QByteArray::number(seed);
    return game;
}

// Each test gets a fresh temporary folder with Data/history.sqlite holding two games: game 1 with
// seed 7, won, and game 2 with seed 4294967295, lost, that went on from another game.
class HistoryCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tool finds the history under the working folder's Data folder when no --db is given,
        // so the folder must exist before the store creates the file.
        ASSERT_TRUE(QDir(folder.path()).mkpath("Data"));
        HistoryStore store(folder.filePath("Data/history.sqlite"));
        ASSERT_TRUE(store.Open().Opened());
        ASSERT_TRUE(store.Store(Game(7, true)));
        // The largest 32-bit seed is used on purpose: the list shows it as -1.
        StoredGame playedOn = Game(4294967295u, false);
        playedOn.wentOnFrom = QStringLiteral("История № 1,\tс кода 3");  // a tab would split the line
        ASSERT_TRUE(store.Store(playedOn));
    }
    QTemporaryDir folder;
};

// The expected text pins the column order, one decimal for both speeds, won or lost in words,
// "generator" as the opponent, an empty went_on_from for game 1, and the tab in game 2's
// went_on_from printed as a space.
TEST_F(HistoryCommandsTest, listPrintsAHeaderThenEveryGameOldestFirstFromTheWorkingFoldersHistory)
{
    const ToolRun run = RunTool({"history", "list"}, folder.path());

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out).toStdString(), std::string(
              "id\tstarted\tplaying_ms\tseed\twidth\theight\tpieces\trows_cleared\trows_sent\trows_received\t"
              "drop_speed\tsend_speed\tresult\topponent\twent_on_from\n"
              "1\t2026-12-13T09:30:15\t60007\t7\t10\t20\t40\t12\t5\t2\t40.0\t5.5\twon\tgenerator\t\n"
              "2\t2026-12-13T09:30:15\t60295\t-1\t10\t20\t40\t12\t5\t2\t40.0\t5.5\tlost\tgenerator\t"
              "История № 1, с кода 3\n"));
}

TEST_F(HistoryCommandsTest, exportWritesTheRecordingExactlyAsStored)
{
    const ToolRun run = RunTool({"history", "export", "2", "--out", "game.zrs"}, folder.path());

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QFile written(folder.filePath("game.zrs"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Game is deterministic, so rebuilding game 2 gives the exact bytes that were stored.
    EXPECT_EQ(written.readAll(), Game(4294967295u, false).recording);
}

TEST_F(HistoryCommandsTest, checkNamesEveryGameWhoseRecordingIsNoRecord)
{
    const ToolRun run = RunTool({"history", "check"}, folder.path());

    // Status 1 signals that at least one game failed the check; each failing game is named on its
    // own stdout line.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "game 1: its recording is damaged\ngame 2: its recording is damaged\n");
}

// Problems with the data or a file exit with 1 and usage errors with 2; the message only needs to
// appear somewhere in stderr.
TEST_F(HistoryCommandsTest, problemsNameTheFileOrTheUsage)
{
    struct Case {
        QStringList arguments;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"history", "export", "3", "--out", "x.zrs"}, 1, "no game 3"},
        {{"history", "list", "--db", "missing.sqlite"}, 1, "missing.sqlite: no game history of the trainer"},
        {{"history", "export", "1"}, 2, "needs a game id and --out"},
        {{"history", "erase"}, 2, "unknown history action erase"},
        {{"history", "check", "--db", "missing.sqlite"}, 1, "missing.sqlite: no game history of the trainer"},
        {{"history", "check", "--out", "x.zrs"}, 2, "unexpected argument --out"},
        {{"history", "import"}, 2, "history import needs an archive file"},
        {{"history", "import", "a.zrs", "--height", "65"}, 2, "--height must be an integer in 6..64"},
        {{"history", "list", "--width", "10"}, 2, "unexpected argument --width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = RunTool(c.arguments, folder.path());
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    // None of the cases that name missing.sqlite may create it as a side effect.
    EXPECT_FALSE(QFile::exists(folder.filePath("missing.sqlite")));
}

// Game 5 in a 6 x 12 well, played by a greedy player: 10 pieces, 4 rows cleared, 1 sent.
constexpr const char* Keys = "LLCCRRCMLCRCLLCMCRRCRCCMM";
// The modification time the imported game takes as its start, as the list in the first import test
// shows.
const QDateTime Modified(QDate(2026, 12, 13), QTime(9, 30, 15));

class HistoryImportTest : public ::testing::Test {
protected:
    // Plays game 5 in a 6 x 12 well and writes its record, last modified at Modified;
    // what play printed.
    QByteArray Play(const QString& keys, const QString& file)
    {
        // The recording is written into the test's folder, and play's stdout is returned so a test
        // can check the figures it printed.
        const ToolRun run =
            RunTool({"play", "--seed", "5", "--width", "6", "--height", "12", "--keys", keys, "--out", file}, folder.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        QFile written(folder.filePath(file));
        // The file is opened only so its modification time can be set, which makes the imported
        // start time predictable.
        EXPECT_TRUE(written.open(QIODevice::ReadWrite) && written.setFileTime(Modified, QFileDevice::FileModificationTime));
        return run.out;
    }
    // A history command on h.sqlite in the test's folder.
    ToolRun History(QStringList arguments) const
    {
        // Every call gets "history" in front and "--db h.sqlite" at the end, so all commands work
        // on the test's own file in the working folder.
        arguments.prepend("history");
        return RunTool(arguments << "--db" << "h.sqlite", folder.path());
    }
    QByteArray Contents(const QString& file) const
    {
        QFile read(folder.filePath(file));
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return read.readAll();
    }
    // Changes h.sqlite through a connection of the test's own.
    void Sql(const QString& statement) const
    {
        {
            // The connection gets its own name and lives in an inner block, so it is destroyed
            // before removeDatabase, and the tool's connections are not disturbed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(folder.filePath("h.sqlite"));
            ASSERT_TRUE(db.open());
            EXPECT_TRUE(QSqlQuery(db).exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
    }
    QTemporaryDir folder;
};

TEST_F(HistoryImportTest, anImportedGameHasTheFiguresOfItsPlayAndExportGivesBackItsBytes)
{
    const QByteArray played = Play(Keys, "game.zrs");
    // The player's well comes first...
    EXPECT_TRUE(played.startsWith("well 1\n") && played.contains("rowsCleared 4\nrowsSent 1\npiecesDropped 10\n"));

    // The well's size is passed on import, and the list shows it back as width 6 and height 12.
    const ToolRun imported = History({"import", "game.zrs", "--width", "6", "--height", "12"});
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "imported game.zrs as 1\n");
    // ...and the replay gives its figures again; 4 time marks make 12 s, a fifth of a
    // minute: 10 pieces and 1 row sent make 50 and 5 a minute.
    EXPECT_EQ(History({"list"}).out.split('\n').value(1),
              "1\t2026-12-13T09:30:15\t12000\t5\t6\t12\t10\t4\t1\t0\t50.0\t5.0\tlost\tarchive\t");
    EXPECT_EQ(History({"export", "1", "--out", "back.zrs"}).status, 0);
    // Export returns the recording exactly as imported, so the two files compare equal byte for
    // byte.
    EXPECT_EQ(Contents("back.zrs"), Contents("game.zrs"));
}

// The speeds and the efficiency are those the indicators would show at the end of the
// replayed playing time, one decimal; a recording without a time mark has no speed.
TEST_F(HistoryImportTest, anImportedGameHasTheSpeedsAndEfficiencyOfItsReplayedPlayingTime)
{
    // Each time mark counts 3 s: 4 marks give 12000 ms, so 3 more give 21000. Removing every 'M'
    // removes all the marks and all the time.
    const struct {
        const char* name;
        QString keys;
        int64_t playingMs;
    } cases[] = {
        {"7 time marks", QString(Keys) + "MMM", 21000},
        {"no time mark", QString(Keys).remove('M'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.keys, "game.zrs");
        ASSERT_EQ(History({"import", "game.zrs", "--width", "6", "--height", "12"}).status, 0);
        HistoryStore store(folder.filePath("h.sqlite"));
        ASSERT_TRUE(store.Open(HistoryStore::Purpose::Reading).Opened());
        // Every case imports into the same h.sqlite, so the game just imported is read as the last
        // entry Games returns.
        const StoredGame game = store.Games().back().second;

        ASSERT_EQ(game.pieces, 10);
        ASSERT_EQ(game.rowsSent, 1);
        EXPECT_EQ(game.playingMs, c.playingMs);
        const double minutes = c.playingMs / 60000.0;
        const auto oneDecimal = [](double value) { return std::round(value * 10) / 10; };
        // The exact comparison holds only if the stored speed was rounded to one decimal in the
        // same way: 10 pieces in 0.35 minutes is 28.57, which gives 28.6.
        EXPECT_EQ(game.dropSpeed, c.playingMs > 0 ? oneDecimal(10 / minutes) : 0);  // 28.6 in 21 s
        EXPECT_EQ(game.sendSpeed, c.playingMs > 0 ? oneDecimal(1 / minutes) : 0);   // 2.9 in 21 s
        // 40 blocks fill 6 rows of 6: one clear of 4 rows sends 3 and one of 2 sends 1.
        EXPECT_EQ(game.efficiency, 100.0 * 1 / (3 + 1));
    }
}

// In each case the bad file and good.zrs are imported in one command: the bad one is named on
// stderr with status 1, while good.zrs still comes in, so its id rises from 1 to 5 over the cases.
TEST_F(HistoryImportTest, aFileThatIsNoRecordingIsNamedAndTheOthersComeIn)
{
    Play(Keys, "good.zrs");
    const QByteArray good = Contents("good.zrs");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"cut short", good.left(good.size() - 1), "bad.zrs: not a recording"},
        {"one byte too many", good + '\0', "bad.zrs: not a recording"},
        {"no page", good.left(12).replace(0, 1, QByteArray(1, '\0')), "bad.zrs: not a recording"},
        {"no piece dropped", QByteArray("\x01\0\0\0\x08\0\0\0\x05\0\0\0\x12", 13), "bad.zrs: no piece dropped in its recording"},
        {"missing", {}, "missing.zrs: cannot be read"},
    };
    int64_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null byte array marks the case in which no file is written at all, so the import meets
        // a file that does not exist.
        const QString bad = c.bytes.isNull() ? "missing.zrs" : "bad.zrs";
        if (!c.bytes.isNull()) {
            QFile file(folder.filePath(bad));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(c.bytes) == c.bytes.size());
        }
        const ToolRun run = History({"import", bad, "good.zrs", "--width", "6", "--height", "12"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, QByteArray("falblok-tool: ") + c.message + '\n');
        EXPECT_EQ(run.out, QStringLiteral("imported good.zrs as %1\n").arg(++id).toUtf8());
    }
}

TEST_F(HistoryImportTest, aFileThatIsNoHistoryIsRefusedAndKeptAsItIs)
{
    Play(Keys, "game.zrs");
    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("not a database") > 0);
    notes.close();

    // No --db value is appended here, because the history named is the text file itself.
    const ToolRun run = RunTool({"history", "import", "game.zrs", "--db", "notes.txt"}, folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "falblok-tool: notes.txt: no game history of the trainer\n");
    // The refused file keeps its contents, and the directory check shows that no other file with a
    // "notes" name appeared beside it.
    EXPECT_EQ(Contents("notes.txt"), "not a database");
    EXPECT_EQ(QDir(folder.path()).entryList({"notes*"}, QDir::Files), QStringList{"notes.txt"});
}

// The reading commands open the file read-only: an empty file is no history, and
// stays empty rather than becoming one.
TEST_F(HistoryImportTest, readingAnEmptyFileFindsNoHistoryAndLeavesItEmpty)
{
    QFile empty(folder.filePath("empty.sqlite"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (const char* action : {"list", "check"}) {
        SCOPED_TRACE(action);
        const ToolRun run = RunTool({"history", action, "--db", "empty.sqlite"}, folder.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "falblok-tool: empty.sqlite: no game history of the trainer\n");
        // The file stays at zero bytes, and the directory check shows that no other file with an
        // "empty" name was created beside it.
        EXPECT_EQ(QFileInfo(folder.filePath("empty.sqlite")).size(), 0);
        EXPECT_EQ(QDir(folder.path()).entryList({"empty*"}, QDir::Files), QStringList{"empty.sqlite"});
    }
}

// check replays an imported game and compares every figure; of a game played in the
// window, only what its recording states: the seed and the rows received.
TEST_F(HistoryImportTest, checkSaysOkOrNamesEveryFigureItsRecordingDoesNotBearOut)
{
    // Game 1 is imported and can be replayed in full; game 2 is stored as if played in the window,
    // so check compares only its seed and the rows it received.
    Play(Keys, "game.zrs");
    ASSERT_EQ(History({"import", "game.zrs", "--width", "6", "--height", "12"}).status, 0);
    // Game 2: played in the window with 2 rows received; its pieces are not replayed.
    Play(QString(Keys).replace("MLC", "MLC2"), "received.zrs");
    {
        HistoryStore store(folder.filePath("h.sqlite"));
        ASSERT_TRUE(store.Open().Opened());
        StoredGame game = Game(5, false);
        game.width = 6;
        game.height = 12;
        game.rowsReceived = 2;
        game.recording = Contents("received.zrs");
        ASSERT_TRUE(store.Store(game));
    }
    // The cases build on each other: the second changes four figures of game 1, and the third
    // restores those four on every row while changing the seed and rows_received of both games.
    const struct {
        const char* change;
        const char* output;
    } cases[] = {
        {"", "ok\n"},
        {"UPDATE games SET pieces = 9, rows_sent = 3, drop_speed = 0, efficiency = 25.04 WHERE id = 1",
         "game 1: pieces 9 stored, 10 replayed; rows_sent 3 stored, 1 replayed; drop_speed 0 stored, 50 replayed; "
         "efficiency 25.04 stored, 25 replayed\n"},
        {"UPDATE games SET pieces = 10, rows_sent = 1, drop_speed = 50, efficiency = 25, rows_received = 1, seed = 6",
         "game 1: seed 6 stored, 5 in the recording; rows_received 1 stored, 0 replayed\n"
         "game 2: seed 6 stored, 5 in the recording; rows_received 1 stored, 2 in the recording\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // An empty change runs no SQL, so the first case checks the history as imported and
        // stored.
        if (*c.change)
            Sql(c.change);
        const ToolRun run = History({"check"});
        // Status 0 only when nothing was changed; any mismatch gives status 1, with one line per
        // game that has at least one mismatched figure.
        EXPECT_EQ(run.status, *c.change ? 1 : 0) << run.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.out).toStdString(), c.output);
    }
}

}  // namespace
}  // namespace falblok::tool
