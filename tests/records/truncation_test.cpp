// Files cut short at every length: nothing is read outside them, what they still hold
// whole is kept, and a table file that was not taken whole is kept beside the new one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "records/top_list.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Truncation, anArchiveCutAtAnyLengthKeepsAPrefixOfItsCodes)
{
    std::vector<uint8_t> codes;
    for (int i = 0; i < 700; ++i)
        codes.push_back(static_cast<uint8_t>((i * 5 + 1) % 16));
    QByteArray stream;
    test::RecordOf(codes, 9).SaveToStream(stream);

    for (qsizetype length = 1; length < stream.size(); ++length) {
        GameRecord record = test::RecordOf({1, 2, 3});
        record.LoadFromStream(stream.left(length));
        const std::vector<uint8_t> kept = test::CodesOf(record);
        ASSERT_LE(kept.size(), codes.size());
        ASSERT_TRUE(std::equal(kept.begin(), kept.end(), codes.begin())) << "cut at " << length;
        ASSERT_EQ(static_cast<int64_t>(kept.size()), record.CodeCount());
    }
}

TEST(Truncation, aTopFileCutAtAnyLengthLoadsWithoutHarmAndIsKeptAtTheNextSave)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    const QString path = folder.filePath(QStringLiteral("Data/zrsim.dat"));
    {
        TopList table;
        for (int entry = 1; entry <= 3; ++entry) {
            QStringList row;
            for (int column = 0; column < TopColumnCount; ++column)
                row << TopCellText(column, QStringLiteral("Игрок %1").arg(entry));
            QByteArray record;
            test::RecordOf(std::vector<uint8_t>(static_cast<size_t>(entry * 300), 7), entry).SaveToStream(record);
            table.Insert(table.EntryCount(), {row, record});
        }
        MemoryForm messages;
        ASSERT_EQ(table.SaveTopList(path, messages), TopSaveOutcome::Saved);
    }
    const QByteArray whole = Read(path);

    for (qsizetype length = 0; length < whole.size(); ++length) {
        const QByteArray cut = whole.left(length);
        Write(path, cut);
        TopList table;
        const TopLoadResult loaded = table.LoadTopList(path);
        ASSERT_NE(loaded.status, TopLoadStatus::Missing);
        // A cut file is a damaged container (or a wrong header, or just the header):
        // the table starts empty, and only a damaged body is reported.
        ASSERT_EQ(table.EntryCount(), 0) << "cut at " << length;
        ASSERT_EQ(loaded.errorReport.isEmpty(), loaded.status != TopLoadStatus::Damaged);
        if (length % 97 != 0 || length == static_cast<qsizetype>(TopFileHeader.size()))
            continue;
        // The first save keeps the player's cut file beside the new one (each cut is a
        // table of its own: the backup of the last one goes first).
        QFile::remove(path + QStringLiteral(".bak"));
        QStringList row;
        for (int column = 0; column < TopColumnCount; ++column)
            row << TopCellText(column, QStringLiteral("1"));
        table.Insert(table.EntryCount(), {row, QByteArray()});
        MemoryForm messages;
        ASSERT_EQ(table.SaveTopList(path, messages), TopSaveOutcome::Saved);
        EXPECT_EQ(Read(path + QStringLiteral(".bak")), cut) << "cut at " << length;
    }
}

}  // namespace
}  // namespace falblok
