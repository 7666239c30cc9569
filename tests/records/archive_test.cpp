#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "records/archive.h"
#include "records/game_record.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

using test::RecordOf;

TEST(Archive, onlyTheNumeroSignMarksATopListEntry)
{
    EXPECT_TRUE(IsTopListMark(QStringLiteral("№ 7")));
    EXPECT_FALSE(IsTopListMark(QStringLiteral("Data/Save/№ 7.zrs")));
    EXPECT_FALSE(IsTopListMark(QString()));
    EXPECT_EQ(HistoryGameMark(12), "История № 12");
    EXPECT_TRUE(IsHistoryGameMark(HistoryGameMark(12)));
    EXPECT_FALSE(IsHistoryGameMark(QStringLiteral("Data/Save/История № 12.zrs")));
    EXPECT_FALSE(IsTopListMark(HistoryGameMark(12)));
}

TEST(Archive, opponentRecordIsChosenFromAFileAMarkOrKeptAsItWas)
{
    QTemporaryDir folder;
    MemoryForm form;
    const QString path = folder.filePath("race.zrs");
    ASSERT_TRUE(RecordOf({7, 7, 6}, 41).SaveToFile(path, form));

    GameRecord opponent;
    EXPECT_FALSE(ChooseOpponentRecord(false, path, opponent));  // box not ticked: nothing read
    EXPECT_EQ(opponent.PageCount(), 0);

    EXPECT_TRUE(ChooseOpponentRecord(true, path, opponent));
    EXPECT_EQ(opponent.Seed(), 41);

    // A missing file keeps what was loaded before, so the same game is replayed.
    EXPECT_TRUE(ChooseOpponentRecord(true, folder.filePath("missing.zrs"), opponent));
    EXPECT_EQ(opponent.Seed(), 41);

    // A top-list or history mark uses the record loaded earlier and never touches the disk.
    for (const QString& mark : {QStringLiteral("№ 3"), HistoryGameMark(12)}) {
        SCOPED_TRACE(mark.toStdString());
        GameRecord entry = RecordOf({1}, 5);
        EXPECT_TRUE(ChooseOpponentRecord(true, mark, entry));
        EXPECT_EQ(entry.Seed(), 5);
        GameRecord never;
        EXPECT_FALSE(ChooseOpponentRecord(true, mark, never));
    }
}

}  // namespace
}  // namespace falblok
