// The history written by other processes: a writer killed (SIGKILL) at any moment
// leaves every game whose store had finished and a sound file; two writers at once
// both keep every game.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <random>

#include "history/history_store.h"

namespace falblok {
namespace {

QString IntegrityCheck(const QString& path)
{
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                verdict = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return verdict;
}

TEST(HistoryKill, everyGameWhoseStoreFinishedSurvivesAKillAtAnyMoment)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    std::mt19937 timing(2026);
    int64_t lastReported = 0;
    for (int kill = 0; kill < 30; ++kill) {
        QProcess child;
        child.start(QStringLiteral(FALBLOK_HISTORY_CHILD), {path});
        ASSERT_TRUE(child.waitForStarted());
        // Some stores, then a kill anywhere in the next ones.
        const int wanted = std::uniform_int_distribution<int>(1, 6)(timing);
        QByteArray output;
        while (output.count("stored") < wanted && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(timing));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        output += child.readAllStandardOutput();
        const qsizetype last = output.lastIndexOf("stored ");
        ASSERT_GE(last, 0) << "round " << kill;
        const int64_t reported = output.mid(last + 7).split('\n').first().toLongLong();
        ASSERT_GT(reported, lastReported);
        lastReported = reported;

        ASSERT_EQ(IntegrityCheck(path), QStringLiteral("ok")) << "round " << kill;
        HistoryStore store(path);
        ASSERT_TRUE(store.Open(HistoryStore::Purpose::Reading).open) << "round " << kill;
        const auto games = store.Games();
        ASSERT_GE(static_cast<int64_t>(games.size()), reported) << "round " << kill;
        // A store cut off after its commit may have left one more game, never more.
        EXPECT_LE(static_cast<int64_t>(games.size()), reported + 1) << "round " << kill;
        lastReported = static_cast<int64_t>(games.size());
        for (const auto& [id, game] : games)
            ASSERT_EQ(game.recording.size(), 4000 + static_cast<int>(game.seed % 97) * 50) << id;
    }
}

TEST(HistoryTwoWriters, twoProcessesStoringIntoOneFileAtOnceBothKeepEveryGame)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        HistoryStore made(path);  // the file and its schema first, as a running trainer has it
        ASSERT_TRUE(made.Open().open);
    }
    QProcess first;
    QProcess second;
    for (QProcess* writer : {&first, &second})
        writer->start(QStringLiteral(FALBLOK_HISTORY_CHILD), {path, QStringLiteral("60")});
    for (QProcess* writer : {&first, &second}) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitCode(), 0);
        EXPECT_EQ(writer->readAllStandardOutput().count("stored"), 60);
    }
    EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
    HistoryStore store(path);
    ASSERT_TRUE(store.Open(HistoryStore::Purpose::Reading).open);
    EXPECT_EQ(store.Games().size(), 120u);
}

}  // namespace
}  // namespace falblok
