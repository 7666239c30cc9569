// verify on top-100 tables whose entries hold real games, played in the player's well.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

#include "engine/action_codes.h"
#include "engine/time_units.h"
#include "headless/memory_form.h"
#include "records/top_list.h"
#include "stats/number_format.h"
#include "tests/support/game_bench.h"
#include "tests/tool/tool_run.h"
#include "tool/geometry_options.h"

namespace falblok::tool {
namespace {

// Game 5 in a 6-wide well, each C one piece brought down: 10 pieces, 4 rows cleared,
// 1 sent, and 4 time marks (12 s).
constexpr const char* Keys = "LLCCRRCMLCRCLLCMCRRCRCCMM";

// Plays `keys` in a 6 x `height` well, and gives the game as the window would have
// entered it in the table. With `stepDown`, every C brings its piece down
// by D steps, the last of which locks it: a game that replays alike only in a well of
// its own height. The row's playing time is that of the time marks and 2 s more, as the
// game ends between two marks.
TopEntry Play(int32_t height, const std::string& keys, bool stepDown = false)
{
    test::GameBench bench;
    ApplyGeometry(bench.session, {.width = 6, .height = height});
    bench.NewGame(5);
    for (const char key : keys) {
        if (key != 'C' || !stepDown) {
            bench.Play(std::string(1, key));
            continue;
        }
        for (const int32_t dropped = bench.Player().piecesDropped; bench.Player().piecesDropped == dropped;)
            bench.Play("D");
    }
    const WellState& well = bench.Player();
    const int64_t playingMs = std::ranges::count(bench.Codes(), acTimeMark) * int64_t{3000} + 2000;
    const QString texts[TopColumnCount] = {
        "", "player", FormatMinutesSeconds(static_cast<double>(playingMs) / MillisecondsPerDay), "50.0", "5.0",
        QString::number(well.rowsSent), QString::number(well.rowsCleared), "25.0", "0", "50.0", "5.0", "6",
        "50.0", "5.0", "26/05/14 13:07", ""};
    TopEntry entry;
    for (int column = 0; column < TopColumnCount; ++column)
        entry.cells << TopCellText(column, texts[column]);
    bench.session.game.PlayerRecord().SaveToStream(entry.record);
    return entry;
}

void SetCell(TopEntry& entry, int column, const QString& text)
{
    entry.cells[column] = TopCellText(column, text);
}

class VerifyCommandTest : public ::testing::Test {
protected:
    // The table with these entries, in this order, written as the window writes it.
    void WriteTable(const QString& file, const std::vector<TopEntry>& entries)
    {
        TopList list;
        for (const TopEntry& entry : entries)
            list.Insert(list.EntryCount(), entry);
        MemoryForm messages;
        ASSERT_EQ(list.SaveTopList(folder.filePath(file), messages), TopSaveOutcome::Saved);
    }
    QTemporaryDir folder;
};

// Each entry's line comes in entry order, also after one that differs.
TEST_F(VerifyCommandTest, eachEntryIsOkAtTheFirstHeightWhoseReplayGivesItsRowOrDiffers)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Data"));
    const TopEntry stepped = Play(12, Keys, true);
    ASSERT_EQ(stepped.cells[TopCell::RowsCleared], "     4");
    TopEntry altered = Play(20, Keys);
    SetCell(altered, TopCell::RowsSent, "3");
    // An hour and 3 s of play shows as 00:05 in the table.
    const TopEntry hourLong = Play(20, Keys + std::string(1200 - 4 + 1, 'M'));
    ASSERT_EQ(hourLong.cells[TopCell::PlayingTime], "00:05 ");
    WriteTable("Data/zrsim.dat", {Play(20, Keys), stepped, altered, hourLong});

    const ToolRun run = RunTool({"verify"}, folder.path());

    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_EQ(run.out, "1 ok (height 20)\n2 ok (height 12)\n3 differs: rows_sent 3 in the table, 1 replayed\n"
                       "4 ok (height 20)\n");
}

// Each figure of the row that the replay does not give is named with both values, those
// of the replay 20 rows high; a cell that holds no figure is quoted.
TEST_F(VerifyCommandTest, anEntryAgreesWithinOneTimeMarkOrNamesWhatDiffers)
{
    const TopEntry game = Play(20, Keys);
    ASSERT_EQ(game.cells[TopCell::RowsSent], "     1");
    ASSERT_EQ(game.cells[TopCell::PlayingTime], "00:14 ");
    // Played 30 rows high, 10 more pieces stacked up: replayed 20 rows high, it tops out
    // two time marks early.
    const TopEntry tall = Play(30, Keys + std::string("CMCMCMCMCMCMCMCMCMCM"));
    ASSERT_EQ(tall.cells[TopCell::PlayingTime], "00:44 ");
    const struct {
        const char* name;
        const TopEntry& entry;
        std::vector<std::pair<int, QString>> cells;
        const char* line;
    } cases[] = {
        {"as played", game, {}, "1 ok (height 20)\n"},
        {"one mark after the replay", game, {{TopCell::PlayingTime, "00:15"}}, "1 ok (height 20)\n"},
        {"one mark before the replay", game, {{TopCell::PlayingTime, "00:09"}}, "1 ok (height 20)\n"},
        {"rows sent", game, {{TopCell::RowsSent, "2"}}, "1 differs: rows_sent 2 in the table, 1 replayed\n"},
        {"rows cleared and a time past the next mark", game, {{TopCell::RowsCleared, "5"}, {TopCell::PlayingTime, "00:16"}},
         "1 differs: rows_cleared 5 in the table, 4 replayed; playing_time 00:16 in the table, 00:12 replayed\n"},
        {"a time short of the mark before", game, {{TopCell::PlayingTime, "00:08"}},
         "1 differs: playing_time 00:08 in the table, 00:12 replayed\n"},
        {"cells without a figure", game, {{TopCell::RowsSent, "?"}, {TopCell::RowsCleared, "-4"}, {TopCell::PlayingTime, "0:12"}},
         "1 differs: rows_sent \"?\" in the table (no count), 1 replayed; rows_cleared \"-4\" in the table (no count), "
         "4 replayed; playing_time \"0:12\" in the table (no mm:ss time), 00:12 replayed\n"},
        {"sixty seconds", game, {{TopCell::PlayingTime, "00:60"}},
         "1 differs: playing_time \"00:60\" in the table (no mm:ss time), 00:12 replayed\n"},
        {"a line break", game, {{TopCell::RowsCleared, "4\n4"}},
         "1 differs: rows_cleared \"4\\x0a4\" in the table (no count), 4 replayed\n"},
        {"a width outside the settings", game, {{TopCell::Width, "65"}},
         "1 differs: width \"65\" in the table (no well width of 6..64)\n"},
        {"no width", game, {{TopCell::Width, ""}}, "1 differs: width \"\" in the table (no well width of 6..64)\n"},
        {"played 30 rows high, one more row sent", tall, {{TopCell::RowsSent, "2"}},
         "1 differs: rows_sent 2 in the table, 1 replayed; playing_time 00:44 in the table, 00:36 replayed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TopEntry entry = c.entry;
        for (const auto& [column, text] : c.cells)
            SetCell(entry, column, text);
        WriteTable("top.dat", {entry});

        const ToolRun run = RunTool({"verify", "top.dat"}, folder.path());

        EXPECT_EQ(run.status, QByteArray(c.line).contains(" ok ") ? 0 : 1);
        EXPECT_EQ(QString::fromUtf8(run.out).toStdString(), c.line);
        EXPECT_TRUE(run.err.isEmpty());
    }
}

TEST_F(VerifyCommandTest, aFileWithoutATableOrAWrongCallGivesNoEntryLine)
{
    QFile damaged(folder.filePath("damaged.dat"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(TopFileHeader.toByteArray() + QByteArray("\x10\0\0\0", 4) + QByteArray("not zlib"));
    damaged.close();
    QFile empty(folder.filePath("empty.dat"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(TopFileHeader.toByteArray());
    empty.close();
    const struct {
        QStringList arguments;
        int status;
        const char* error;
    } cases[] = {
        {{"verify", "empty.dat"}, 0, ""},
        {{"verify", "damaged.dat"}, 1, "falblok-tool: damaged.dat: the body is damaged (it does not inflate)\n"},
        {{"verify"}, 1, "/Data/zrsim.dat: no such file\n"},
        {{"verify", "empty.dat", "damaged.dat"}, 2, "falblok-tool: too many arguments\nusage:"},
        {{"verify", "--height", "12"}, 2, "falblok-tool: unexpected argument --height\nusage:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = RunTool(c.arguments, folder.path());

        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.isEmpty(), c.status == 0);
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace falblok::tool
