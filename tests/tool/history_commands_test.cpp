// history list and history export on a history the store wrote.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "history/history_store.h"
#include "tests/tool/tool_run.h"

namespace falblok::tool {
namespace {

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
    game.recording = QByteArray("\x05\x00\x00\x00", 4) + QByteArray(300, '\x07') + QByteArray::number(seed);
    return game;
}

class HistoryCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath("Data"));
        HistoryStore store(folder.filePath("Data/history.sqlite"));
        ASSERT_TRUE(store.Open().open);
        ASSERT_TRUE(store.Store(Game(7, true)));
        ASSERT_TRUE(store.Store(Game(4294967295u, false)));
    }
    QTemporaryDir folder;
};

TEST_F(HistoryCommandsTest, listPrintsAHeaderThenEveryGameOldestFirstFromTheWorkingFoldersHistory)
{
    const ToolRun run = RunTool({"history", "list"}, folder.path());

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out).toStdString(), std::string(
              "id\tstarted\tplaying_ms\tseed\twidth\theight\tpieces\trows_cleared\trows_sent\trows_received\t"
              "drop_speed\tsend_speed\tresult\topponent\n"
              "1\t2026-12-13T09:30:15\t60007\t7\t10\t20\t40\t12\t5\t2\t40.0\t5.5\twon\tgenerator\n"
              "2\t2026-12-13T09:30:15\t60295\t4294967295\t10\t20\t40\t12\t5\t2\t40.0\t5.5\tlost\tgenerator\n"));
}

TEST_F(HistoryCommandsTest, exportWritesTheRecordingExactlyAsStored)
{
    const ToolRun run = RunTool({"history", "export", "2", "--out", "game.zrs"}, folder.path());

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QFile written(folder.filePath("game.zrs"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Game(4294967295u, false).recording);
}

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = RunTool(c.arguments, folder.path());
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("missing.sqlite")));
}

}  // namespace
}  // namespace falblok::tool
