// The history written by other processes: a writer killed (SIGKILL) at any moment
// leaves every game whose store had finished and a sound file; writers started at once
// on one file, missing or of an older schema, all keep every game and set nothing aside.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "history/history_store.h"
#include "tests/support/history_files.h"

namespace falblok {
namespace {

QString IntegrityCheck(const QString& path)
{
    QString verdict;
    {
        // The handle lives in its own block so that it is destroyed before removeDatabase; Qt
        // expects no QSqlDatabase object for a connection to remain when that connection is
        // removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                verdict = query.value(0).toString();
        }
    }
    // Freeing the name lets the next call add a "check" connection again without clashing with
    // this one.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return verdict;
}

// Thirty rounds; each starts a fresh child on the same file, so the games of earlier rounds stay
// and the ids keep growing from round to round.
TEST(HistoryKill, everyGameWhoseStoreFinishedSurvivesAKillAtAnyMoment)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    // A fixed seed makes the wanted store counts and the kill delays repeat from run to run.
    std::mt19937 timing(2026);
    int64_t lastReported = 0;
    for (int kill = 0; kill < 30; ++kill) {
        QProcess child;
        child.start(QStringLiteral(FALBLOK_HISTORY_CHILD), {path});
        ASSERT_TRUE(child.waitForStarted());
        // Some stores, then a kill anywhere in the next ones.
        const int wanted = std::uniform_int_distribution<int>(1, 6)(timing);
        // All of stdout is gathered, so "stored" lines split across reads are still counted; the
        // loop ends on the wanted count, or after 10 s with no output.
        QByteArray output;
        while (output.count("stored") < wanted && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        // A pause of 0–3 ms moves the kill to varying points inside the following stores.
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(timing));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        // Picks up whatever the child wrote after the last read, so the last "stored" line found
        // is the newest store that finished.
        output += child.readAllStandardOutput();
        const qsizetype last = output.lastIndexOf("stored ");
        ASSERT_GE(last, 0) << "round " << kill;
        // Skips the 7 characters of "stored " and reads up to the newline; for example, "stored
        // 12\nstored 13\n" gives 13.
        const int64_t reported = output.mid(last + 7).split('\n').first().toLongLong();
        // The child stored at least one game this round, so its last id must exceed the game count
        // left by the previous round.
        ASSERT_GT(reported, lastReported);
        lastReported = reported;

        ASSERT_EQ(IntegrityCheck(path), QStringLiteral("ok")) << "round " << kill;
        HistoryStore store(path);
        ASSERT_TRUE(store.Open(HistoryStore::Purpose::Reading).Opened()) << "round " << kill;
        const auto games = store.Games();
        // Ids start at 1 and nothing is deleted, so every reported store is present when the count
        // reaches the last reported id.
        ASSERT_GE(static_cast<int64_t>(games.size()), reported) << "round " << kill;
        // A store cut off after its commit may have left one more game, never more.
        EXPECT_LE(static_cast<int64_t>(games.size()), reported + 1) << "round " << kill;
        // The next round compares against the games actually present, including one that may have
        // been committed without being reported.
        lastReported = static_cast<int64_t>(games.size());
        // Each recording keeps the child's size of 4000 + (seed mod 97) × 50 bytes; for example,
        // seed 100 gives 4150.
        for (const auto& [id, game] : games)
            ASSERT_EQ(game.recording.size(), 4000 + static_cast<int>(game.seed % 97) * 50) << id;
    }
}

// Four writers started at once on the file, each storing `each` games.
void FourWritersAtOnce(const QString& path, int each)
{
    // Each QProcess is held through a unique_ptr because a QProcess cannot be copied.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 4; ++i) {
        writers.push_back(std::make_unique<QProcess>());
        // All four writers are started before any is waited on, so their stores overlap on the one
        // file.
        writers.back()->start(QStringLiteral(FALBLOK_HISTORY_CHILD), {path, QString::number(each)});
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
        // The child exits with status 2 on its first failed store, so `each` "stored" lines means
        // that every store went through.
        EXPECT_EQ(writer->readAllStandardOutput().count("stored"), each);
    }
}

TEST(HistoryWriters, fourProcessesStoringIntoOneFileAtOnceKeepEveryGameAndSetNothingAside)
{
    const auto games = [](const QString& path) {
        HistoryStore store(path);
        EXPECT_TRUE(store.Open(HistoryStore::Purpose::Reading).Opened());
        return store.Games().size();
    };
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    // In the first case the writers race to create the file; in the second they race to bring a
    // first-schema file up to the current schema.
    const Case cases[] = {
        {"a missing file", [](const QString&) {}},
        {"a file of the first schema, with a game",
         [](const QString& path) {
             {
                 // The store closes at the end of its block, before MakeFirstSchema rewrites the
                 // file.
                 HistoryStore made(path);
                 ASSERT_TRUE(made.Open().Opened());
                 StoredGame game;
                 game.started = QDateTime::currentDateTime();
                 game.recording = QByteArray(100, '\x02');
                 ASSERT_TRUE(made.Store(game));
             }
             ASSERT_TRUE(test::MakeFirstSchema(path));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.sqlite"));
        c.make(path);
        // A missing file holds no games, and it is not opened, so it is not created before the
        // writers start.
        const size_t before = QFileInfo::exists(path) ? games(path) : 0;

        FourWritersAtOnce(path, 500);

        EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
        // Four writers storing 500 games each add 2000 games to those already there.
        EXPECT_EQ(games(path), before + 2000);
        // No "*damaged*" file beside the history means that no writer judged the file damaged and
        // set it aside.
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*damaged*")}, QDir::Files), QStringList());
    }
}

}  // namespace
}  // namespace falblok
