// The top-100 file survives a save that dies at any moment, and a disk that is full.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "headless/memory_form.h"
#include "records/top_list.h"

namespace falblok {
namespace {

// A full table: 100 entries, each with a record of 30,000 codes that do not pack well,
// so that a save takes long enough to be killed inside its write.
QByteArray FullTableFile(const QString& path)
{
    TopList table;
    std::mt19937 noise(7);
    for (int entry = 1; entry <= 100; ++entry) {
        QStringList row;
        for (int column = 0; column < TopColumnCount; ++column)
            row << TopCellText(column, QString::number(column == 0 ? entry : entry * 7 + column));
        QByteArray record(12 + 15000, Qt::Uninitialized);
        for (char& byte : record)
            byte = static_cast<char>(noise());
        table.Insert(table.EntryCount(), {row, record});
    }
    MemoryForm messages;
    EXPECT_EQ(table.SaveTopList(path, messages), TopSaveOutcome::Saved);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class TopListCrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
        oldTable = FullTableFile(path);
        // The table the child writes: run it once to the end.
        ASSERT_EQ(RunChild({path}), 0);
        newTable = Contents(path);
        ASSERT_NE(newTable, oldTable);
    }

    static int RunChild(const QStringList& arguments)
    {
        QProcess child;
        child.start(QStringLiteral(FALBLOK_SAVE_CHILD), arguments);
        EXPECT_TRUE(child.waitForFinished(60000));
        return child.exitCode();
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Data/zrsim.dat"));
    QByteArray oldTable;
    QByteArray newTable;
};

// Starts the child on the file and waits until its save begins.
bool StartSaving(QProcess& child, const QString& path)
{
    child.start(QStringLiteral(FALBLOK_SAVE_CHILD), {path});
    while (child.waitForReadyRead(30000))
        if (child.readAllStandardOutput().contains("saving"))
            return true;
    return false;
}

TEST_F(TopListCrashTest, everySaveKilledAtAnyMomentLeavesAWholeTableTheOldOrTheNew)
{
    // How long a save takes here, from its start to the process's end.
    Write(path, oldTable);
    QProcess timed;
    ASSERT_TRUE(StartSaving(timed, path));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(timed.waitForFinished(60000));
    const auto saveMicroseconds = static_cast<unsigned>(clock.nsecsElapsed() / 1000);

    std::mt19937 timing(12345);
    int oldSeen = 0;
    int newSeen = 0;
    for (int kill = 0; kill < 200; ++kill) {
        Write(path, oldTable);
        QProcess child;
        ASSERT_TRUE(StartSaving(child, path));
        // Anywhere from the start of the save to a little after its end.
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, saveMicroseconds + saveMicroseconds / 4)(timing));
        child.kill();  // SIGKILL: no cleanup of any kind
        child.waitForFinished();
        const QByteArray now = Contents(path);
        ASSERT_TRUE(now == oldTable || now == newTable) << "kill " << kill << ": " << now.size() << " bytes";
        (now == oldTable ? oldSeen : newSeen) += 1;
        // Whatever an interrupted save left beside the table, the next one works.
        if (kill % 40 == 39) {
            Write(path, oldTable);
            ASSERT_EQ(RunChild({path}), 0);
            ASSERT_EQ(Contents(path), newTable);
        }
    }
    // How the kills fell between the two outcomes is the scheduler's business; it is
    // printed, not asserted.
    std::printf("a save takes %u us; of 200 kills inside it, %d left the old table, %d the new one\n",
                saveMicroseconds, oldSeen, newSeen);
}

TEST_F(TopListCrashTest, aFullDiskIsReportedAndTheNextSaveWritesTheTableKeptInMemory)
{
    Write(path, oldTable);
    QProcess child;
    child.start(QStringLiteral(FALBLOK_SAVE_CHILD), {path, QString::number(4096)});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(child.readAllStandardError()).trimmed(),
              "Ошибка!|Ошибка записи в файл...\\n(проверьте атрибуты файла \"zrsim.dat\")");
    EXPECT_EQ(Contents(path), newTable);
}

}  // namespace
}  // namespace falblok
