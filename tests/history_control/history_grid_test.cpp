// The history's grid over a stored history: newest first, rows read as they are shown,
// type-to-search laying the rows out by the searched column.
#include "history_control/history_grid.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "history/history_store.h"

namespace falblok {
namespace {

class HistoryGridTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open().Opened()); }

    // Game i (from 1) starts i minutes after midnight, plays i * 10 s, drops at
    // 100 - i pieces a minute and sends i % 7 rows.
    void StoreGames(int count)
    {
        for (int i = 1; i <= count; ++i) {
            StoredGame game;
            game.started = QDateTime(QDate(2026, 12, 1), QTime(0, 0)).addSecs(60 * i);
            game.playingMs = 10000 * i;
            game.dropSpeed = 100 - i;
            game.rowsSent = i % 7;
            game.seed = static_cast<uint32_t>(i);
            game.won = i % 2 == 0;
            game.recording = QByteArray(10, '\x01');
            ASSERT_TRUE(store.Store(game));
        }
        grid.Reload();
    }

    QTemporaryDir folder;
    HistoryStore store{folder.filePath(QStringLiteral("history.sqlite"))};
    HistoryGrid grid{store};
};

TEST_F(HistoryGridTest, showsEveryGameNewestFirstReadingRowsOnlyWhenShown)
{
    EXPECT_EQ(grid.RowCount(), 2);  // the empty placeholder row
    EXPECT_EQ(grid.CellText(0, 1), "");
    EXPECT_FALSE(grid.CurrentGameId());

    StoreGames(150);  // more than one page of rows
    EXPECT_EQ(grid.RowCount(), 151);
    EXPECT_EQ(grid.CellText(0, 0), "Дата\\nигры");
    const QStringList first{"2026-12-01", "02:30:00", "25:00", "-50.0", "0.0", "3", "0", "0.0", "победа",
                            "генератор", "150", "10", ""};
    for (int column = 0; column < HistoryGrid::Columns; ++column)
        EXPECT_EQ(grid.CellText(column, 1), first[column]) << column;
    EXPECT_EQ(grid.CellText(10, 150), "1");
    EXPECT_EQ(grid.CellText(10, 80), "71");
    EXPECT_EQ(grid.GameIdAt(150), 1);
    EXPECT_FALSE(grid.GameIdAt(151));
}

TEST_F(HistoryGridTest, searchLaysTheRowsOutByTheColumnAndFindsTheFirstValueNotBelowTheTypedOne)
{
    StoreGames(150);
    const struct {
        int column;
        const char* typed;
        bool sortDesc;
        int seedShown;  // at the current row
        bool found;
    } cases[] = {
        {3, "50", false, 50, true},       // drop speed 50 is game 50; ascending
        {3, "49.5", false, 50, false},    // the first speed not below 49.5
        {3, "50", true, 50, true},        // descending: the same game, on its row
        {2, "1:40", false, 10, true},     // 100 s
        {2, "2", false, 12, true},        // two minutes, typed as minutes: "2:00" begins with it
        {8, "ПОБ", false, 2, true},       // won games first; among equals the earlier stored first
        {10, "1000", false, 150, false},  // above every number: the last sorted row
        {0, "2026-12-01", false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        grid.Properties().SortDesc = c.sortDesc;
        EXPECT_EQ(grid.Search(c.column, QString::fromUtf8(c.typed)), c.found);
        EXPECT_EQ(grid.CellText(10, grid.CurrentRow()), QString::number(c.seedShown));
    }
    // The layout stays until a search in another column.
    EXPECT_EQ(grid.CellText(10, 1), "1");
    grid.Properties().SortDesc = false;
    ASSERT_TRUE(grid.Search(5, "6"));
    EXPECT_EQ(grid.CellText(5, grid.CurrentRow()), "6");
    EXPECT_EQ(grid.CellText(5, grid.CurrentRow() - 1), "5");
}

// The game number reads as "Повтор игры №" takes it, a signed 32-bit number, and sorts
// and searches as it reads; a game played on from a recording says where it came from.
TEST_F(HistoryGridTest, theGameNumberIsSignedAsTheRepeatBoxTakesItAndAGamePlayedOnShowsItsOrigin)
{
    for (const uint32_t seed : {4294967295u, 5u, 2147483648u}) {
        StoredGame game;
        game.started = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
        game.seed = seed;
        game.wentOnFrom = seed == 5 ? QStringLiteral("История № 4, с кода 120") : QString();
        game.recording = QByteArray(10, '\x01');
        ASSERT_TRUE(store.Store(game));
    }
    grid.Reload();
    const int number = static_cast<int>(GameColumn::Seed);
    const int origin = static_cast<int>(GameColumn::WentOnFrom);
    EXPECT_EQ(grid.CellText(origin, 0), "Продолжение\\nзаписи");
    EXPECT_EQ(grid.CellText(number, 1), "-2147483648");  // newest first
    EXPECT_EQ(grid.CellText(origin, 2), "История № 4, с кода 120");
    EXPECT_EQ(grid.CellText(number, 3), "-1");

    grid.Properties().SortDesc = false;
    EXPECT_FALSE(grid.Search(number, "-5"));
    EXPECT_EQ(grid.CellText(number, grid.CurrentRow()), "-1");
    const QStringList ascending{grid.CellText(number, 1), grid.CellText(number, 2), grid.CellText(number, 3)};
    EXPECT_EQ(ascending, (QStringList{"-2147483648", "-1", "5"}));
}

// Games stored while the tab is open come in above, newest first: the selection stays
// on its game, so that "Смотреть" and "Удалить" act on the game the player chose.
TEST_F(HistoryGridTest, theSelectionStaysOnItsGameWhenGamesAreAdded)
{
    StoreGames(5);
    grid.SetCurrentCell(3, 2);
    const auto chosen = grid.CurrentGameId();
    ASSERT_EQ(chosen, 4);
    for (const int hour : {10, 11}) {  // two later games, shown above
        StoredGame game;
        game.started = QDateTime(QDate(2026, 12, 2), QTime(hour, 0));
        game.recording = QByteArray(10, '\x01');
        ASSERT_TRUE(store.Store(game));
    }
    grid.Reload();
    EXPECT_EQ(grid.CurrentGameId(), chosen);
    EXPECT_EQ(grid.CurrentRow(), 4);
    EXPECT_EQ(grid.CurrentColumn(), 3);
}

TEST_F(HistoryGridTest, aReloadAfterADeletionKeepsTheCurrentRowNumberWithinTheRows)
{
    StoreGames(3);
    grid.SetCurrentCell(2, 3);
    ASSERT_EQ(grid.CurrentGameId(), 1);
    ASSERT_TRUE(store.Delete(1));
    grid.Reload();
    EXPECT_EQ(grid.CurrentRow(), 2);
    EXPECT_EQ(grid.CurrentColumn(), 2);
    EXPECT_EQ(grid.CurrentGameId(), 2);
    // A game another trainer deleted shows empty until the next reload.
    ASSERT_TRUE(store.Delete(3));
    EXPECT_EQ(grid.CellText(10, 1), "");
}

}  // namespace
}  // namespace falblok
