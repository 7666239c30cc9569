// The history tab's buttons on the current game: load it as the next opponent, save its
// recording, delete it after asking.
#include "history_control/history_actions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "history/history_store.h"
#include "records/archive.h"
#include "records/game_record.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

// Each test starts from two stored games, ids 1 and 2, with seeds 41 and 42, and the grid's
// current cell on game 2.
class HistoryActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.Open().Opened());
        for (const int32_t seed : {41, 42}) {
            StoredGame game;
            // The minute equals the seed, so game 2 starts at 20:42, the time the delete question
            // quotes.
            game.started = QDateTime(QDate(2026, 12, 1), QTime(20, seed));
            game.width = 12;
            game.height = 22;
            test::RecordOf({7, 7, 6}, seed).SaveToStream(game.recording);
            ASSERT_TRUE(store.Store(game));
        }
        grid.Reload();
        grid.SetCurrentCell(0, 1);  // game 2, the newest
    }

    QTemporaryDir folder;
    HistoryStore store{folder.filePath(QStringLiteral("history.sqlite"))};
    HistoryGrid grid{store};
    GameRecord opponent;
    MemoryForm form;
    // The one MemoryForm is passed for all three form arguments, so every text, dialog answer and
    // message goes through it.
    HistoryActions actions{store, grid, opponent, form, form, form};
};

TEST_F(HistoryActionsTest, loadMakesTheGameTheNextOpponentAndNamesItInTheArchiveBox)
{
    actions.LoadGameClicked();

    EXPECT_EQ(form.Text(TextEdit::E_ArcName), "История № 2");
    EXPECT_EQ(opponent.Seed(), 42);
    // Choosing the opponent by the name just written into the archive box reads the same recording
    // again, hence seed 42 once more.
    EXPECT_TRUE(ChooseOpponentRecord(true, form.Text(TextEdit::E_ArcName), opponent));
    EXPECT_EQ(opponent.Seed(), 42);
}

TEST_F(HistoryActionsTest, watchTakesTheGameInItsStoredGeometryNamedByItsMark)
{
    const auto watched = actions.GameToWatch();
    ASSERT_TRUE(watched.has_value());
    EXPECT_EQ(watched->recording.Seed(), 42);
    EXPECT_EQ(watched->width, 12);
    EXPECT_EQ(watched->height, 22);
    EXPECT_EQ(watched->source, "История № 2");
}

TEST_F(HistoryActionsTest, saveWritesTheRecordingAsStoredOrReportsAFailure)
{
    const QString path = folder.filePath(QStringLiteral("kept.zrs"));
    // The save dialog answers are used in order: cancel, a writable path, then a path whose folder
    // does not exist, so the write fails.
    form.saveAnswers = {std::nullopt, path, folder.filePath(QStringLiteral("missing/folder/x.zrs"))};

    actions.SaveGameClicked();  // cancelled
    EXPECT_FALSE(QFile::exists(path));
    actions.SaveGameClicked();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file holds the recording byte for byte as the store keeps it.
    EXPECT_EQ(kept.readAll(), store.Game(2)->recording);
    actions.SaveGameClicked();
    EXPECT_EQ(form.errors, QStringList{"Ошибка!|Ошибка записи"});
}

TEST_F(HistoryActionsTest, deleteAsksFirstAndDeletesOnlyOnYes)
{
    // The first question is answered no, the second yes.
    form.yesNoAnswers = {false, true};

    actions.DeleteGameClicked();
    EXPECT_EQ(form.questions, QStringList{"Удалить из истории игру от 2026-12-01 20:42:00 (0.0 фиг/мин, 0.0 ряд/мин)?"});
    EXPECT_TRUE(store.Game(2));

    actions.DeleteGameClicked();
    EXPECT_FALSE(store.Game(2));
    // The header row plus game 1's row; the selection moves to that remaining game.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CurrentGameId(), 1);
}

TEST_F(HistoryActionsTest, withoutAGameTheButtonsDoNothing)
{
    ASSERT_TRUE(store.Delete(1));
    ASSERT_TRUE(store.Delete(2));
    grid.Reload();
    form.saveAnswers = {folder.filePath(QStringLiteral("kept.zrs"))};

    actions.LoadGameClicked();
    actions.SaveGameClicked();
    actions.DeleteGameClicked();

    EXPECT_EQ(form.Text(TextEdit::E_ArcName), MemoryForm().Text(TextEdit::E_ArcName));
    // The save answer is still queued, so no save dialog was opened.
    EXPECT_EQ(form.saveAnswers.size(), 1u);
    EXPECT_TRUE(form.questions.isEmpty());
    EXPECT_TRUE(form.messages.isEmpty());
}

}  // namespace
}  // namespace falblok
