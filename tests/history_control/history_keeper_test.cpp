// Keeping each finished game in the window's history: a file that is no history, or is
// found damaged, is set aside and the game stored in a new one; a busy or unwritable
// file is left alone and the games wait for the next try; a newer version's history is
// shown and stores nothing. The game is always stored before the player is told.
#include "history_control/history_keeper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "ports/form_port.h"
#include "tests/support/history_files.h"

namespace falblok {
namespace {

StoredGame GameOf(uint32_t seed)
{
    StoredGame game;
    game.started = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    game.seed = seed;
    game.recording = QByteArray(300, '\x06') + QByteArray::number(seed);
    return game;
}

// The seeds of the games in a history, read by a store of its own.
std::vector<uint32_t> SeedsIn(const QString& path)
{
    HistoryStore reader(path);
    std::vector<uint32_t> seeds;
    if (reader.Open(HistoryStore::Purpose::Reading).Opened())
        for (const auto& [id, game] : reader.Games())
            seeds.push_back(game.seed);
    return seeds;
}

// Messages, each with the seeds the history held when it was shown.
class WatchingForm final : public MessagePort {
public:
    explicit WatchingForm(QString path) : path_(std::move(path)) {}
    void ShowMessage(const QString& text) override
    {
        messages << text;
        seedsWhenTold.push_back(SeedsIn(path_));
    }
    void ShowErrorBox(const QString& text, const QString&) override { messages << text; }
    void ShowStatusText(const QString&) override {}
    [[nodiscard]] QString StatusPanel1() const override { return {}; }
    void SetStatusPanel1(const QString&) override {}

    QStringList messages;
    std::vector<std::vector<uint32_t>> seedsWhenTold;

private:
    QString path_;
};

class HistoryKeeperTest : public ::testing::Test {
protected:
    QString Path() const { return folder.filePath(QStringLiteral("history.sqlite")); }
    QStringList SetAside() const { return QDir(folder.path()).entryList({QStringLiteral("*.damaged.*")}, QDir::Files); }

    QTemporaryDir folder;
    WatchingForm form{Path()};
    HistoryStore store{Path(), 200};
    HistoryKeeper keeper{store, form};
};

TEST_F(HistoryKeeperTest, aMisfitFileIsSetAsideOnceAndTheGameStoredInANewHistoryBeforeThePlayerIsTold)
{
    const auto noDatabase = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    };
    // Opening finds the first, storing the second.
    for (const auto& make : std::vector<std::function<void(const QString&)>>{noDatabase, test::DamagedHistory}) {
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("history.sqlite"));
        make(path);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        WatchingForm told(path);
        HistoryStore history(path);
        HistoryKeeper keeping(history, told);

        keeping.Keep(GameOf(7));
        keeping.Keep(GameOf(8));

        const QStringList aside = QDir(work.path()).entryList({QStringLiteral("*.damaged.*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(work.filePath(aside[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
        EXPECT_EQ(SeedsIn(path), (std::vector<uint32_t>{7, 8}));
        ASSERT_EQ(told.messages.size(), 1);
        EXPECT_TRUE(told.messages[0].startsWith("Файл истории игр был повреждён и сохранён как")) << told.messages[0].toStdString();
        EXPECT_TRUE(told.messages[0].contains(aside[0]));
        EXPECT_EQ(told.seedsWhenTold[0], std::vector<uint32_t>{7});
    }
}

TEST_F(HistoryKeeperTest, gamesThatCannotBeStoredWaitInOrderForTheNextTryAndNothingIsSetAside)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("history.sqlite"));  // a folder where the file would go
    keeper.Keep(GameOf(1));
    keeper.Keep(GameOf(2));
    EXPECT_EQ(keeper.Waiting(), 2u);
    ASSERT_EQ(form.messages.size(), 1);  // once a session
    EXPECT_TRUE(form.messages[0].startsWith("Игру не удалось записать в историю игр")) << form.messages[0].toStdString();

    ASSERT_TRUE(QDir(folder.path()).rmdir("history.sqlite"));
    EXPECT_TRUE(keeper.Open());  // the tab shown: the waiting games go in first
    keeper.Keep(GameOf(3));
    EXPECT_EQ(keeper.Waiting(), 0u);
    EXPECT_EQ(SeedsIn(Path()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(form.messages.size(), 1);
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(HistoryKeeperTest, aBusyHistoryIsWaitedForAndTriedAgainLaterNeverSetAside)
{
    keeper.Keep(GameOf(1));
    {
        // Another program holds the file's write lock longer than the store waits.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery hold(db);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        keeper.Keep(GameOf(2));
        EXPECT_EQ(keeper.Waiting(), 1u);
        ASSERT_TRUE(hold.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    ASSERT_EQ(form.messages.size(), 1);
    EXPECT_TRUE(form.messages[0].contains("файл занят другой программой")) << form.messages[0].toStdString();

    keeper.Keep(GameOf(3));
    EXPECT_EQ(SeedsIn(Path()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(HistoryKeeperTest, aNewerVersionsHistoryIsShownStoresNothingAndIsToldOnce)
{
    {
        HistoryStore made(Path());
        ASSERT_TRUE(made.Open().Opened());
        ASSERT_TRUE(made.Store(GameOf(1)));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=%1").arg(HistoryStore::SchemaVersion + 1)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));

    EXPECT_TRUE(keeper.Open());
    keeper.Keep(GameOf(2));
    keeper.Keep(GameOf(3));

    EXPECT_EQ(SeedsIn(Path()), std::vector<uint32_t>{1});
    EXPECT_EQ(keeper.Waiting(), 0u);
    ASSERT_EQ(form.messages.size(), 1);
    EXPECT_TRUE(form.messages[0].contains("ведёт более новая версия тренажёра")) << form.messages[0].toStdString();
    EXPECT_TRUE(SetAside().isEmpty());
}

}  // namespace
}  // namespace falblok
