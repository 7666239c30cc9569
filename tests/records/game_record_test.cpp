/*
 * Tests GameRecord, which packs 4-bit codes into pages of 600 codes behind a 12-byte header of
 * page count, bit position in the last page and seed. The checks cover exact bytes, page
 * boundaries, round trips through streams and files, and how damaged streams are cut back to whole
 * codes. They also cover a file size limit, the error box on a failed save, and a RecordCursor
 * that stops when its record is replaced.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "records/byte_io.h"
#include "records/game_record.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

using test::CodesOf;
using test::RecordOf;

// Serialises into a fresh array, so the result holds only this record's bytes.
QByteArray StreamOf(const GameRecord& record)
{
    QByteArray stream;
    record.SaveToStream(stream);
    return stream;
}

// Only the header: three little-endian int32 fields for page count, bit position and seed.
QByteArray Header(int32_t pages, int32_t bitPos, int32_t seed)
{
    QByteArray stream;
    AppendInt32(stream, pages);
    AppendInt32(stream, bitPos);
    AppendInt32(stream, seed);
    return stream;
}

TEST(History, serialisesToTheWorkedExampleBytes)
{
    // Codes 0, 7 and 6 at 4 bits each give bitPos 12. 0 and 7 share one byte as 0x07, with the
    // earlier code in the high nibble, and 6 fills the high nibble of 0x60. Only the used bytes of
    // the last page are written.
    EXPECT_EQ(StreamOf(RecordOf({0, 7, 6}, 5)),
              QByteArray::fromHex("01000000" "0c000000" "05000000" "07" "60"));
    EXPECT_EQ(StreamOf(GameRecord{}), QByteArray::fromHex("000000000000000000000000"));
}

TEST(History, pagesHoldSixHundredCodesAndTheNextOneOpensAPage)
{
    std::vector<uint8_t> codes(600, 7);
    GameRecord full = RecordOf(codes);
    EXPECT_EQ(full.PageCount(), 1);
    // 600 codes fill the page's 2400 bits, and the stream is 12 + 300 bytes because the last page
    // stops after its used bytes.
    EXPECT_EQ(full.BitPos(), 2400);
    EXPECT_EQ(StreamOf(full).size(), 312);

    // The 601st code opens page 2, and the bit position starts again from 4.
    full.AppendCode(3);
    EXPECT_EQ(full.PageCount(), 2);
    EXPECT_EQ(full.BitPos(), 4);
    const QByteArray stream = StreamOf(full);
    // A page that is not the last is written whole, 1200 bytes, so the total is 12 + 1200 + 1.
    EXPECT_EQ(stream.size(), 1213);
    EXPECT_EQ(stream.mid(12 + 300, 900), QByteArray(900, '\0'));  // bytes 300..1199 of a page are zero
    EXPECT_EQ(static_cast<uint8_t>(stream[1212]), 0x30);
}

TEST(History, clearKeepsTheSeedAndCursorReadsExactlyWhatWasAppended)
{
    std::vector<uint8_t> codes;
    // Values cover 0..15, the full range of a 4-bit code.
    for (int i = 0; i < 1500; ++i)
        codes.push_back(static_cast<uint8_t>((i * 7) % 16));
    GameRecord record = RecordOf(codes, -9);
    EXPECT_EQ(CodesOf(record), codes);
    EXPECT_EQ(record.CodeCount(), 1500);
    // Clear drops every page but keeps seed -9, as the expected header shows.
    record.Clear();
    EXPECT_EQ(StreamOf(record), Header(0, 0, -9));
    EXPECT_TRUE(CodesOf(record).empty());
}

TEST(History, roundTripThroughAStreamKeepsCodesSeedAndBytes)
{
    std::vector<uint8_t> codes;
    // 30001 codes make 51 pages; the last holds a single code.
    for (int i = 0; i < 30001; ++i)
        codes.push_back(static_cast<uint8_t>(i % 9));
    const GameRecord record = RecordOf(codes, 123456);
    const QByteArray stream = StreamOf(record);
    GameRecord loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Seed(), 123456);
    EXPECT_EQ(CodesOf(loaded), codes);
    EXPECT_EQ(StreamOf(loaded), stream);
}

TEST(History, junkInTheUnusedBytesOfAPageIsNotKept)
{
    QByteArray stream = StreamOf(RecordOf(std::vector<uint8_t>(601, 1)));
    // Offset 700 lies in bytes 300..1199 of the first page, past its 600 codes.
    stream[12 + 700] = '\x55';
    GameRecord loaded;
    loaded.LoadFromStream(stream);
    // Saving writes that range as zeros again, while all 601 codes are kept.
    EXPECT_EQ(StreamOf(loaded)[12 + 700], '\0');
    EXPECT_EQ(loaded.CodeCount(), 601);
}

// Damaged streams: what the record holds afterwards.
struct DamagedStream {
    const char* name;
    QByteArray stream;
    int32_t pages;
    int32_t bitPos;
    int64_t codes;
};

class DamagedStreamTest : public ::testing::TestWithParam<DamagedStream> {};

TEST_P(DamagedStreamTest, neverReadsOutsideTheStreamAndKeepsTheCompleteCodes)
{
    const DamagedStream& damaged = GetParam();
    // Starts with three codes, so each case also shows what a damaged load leaves in their place.
    GameRecord record = RecordOf({1, 2, 3});
    record.LoadFromStream(damaged.stream);
    EXPECT_EQ(record.PageCount(), damaged.pages);
    EXPECT_EQ(record.BitPos(), damaged.bitPos);
    EXPECT_EQ(record.CodeCount(), damaged.codes);
    // The codes read back must match the reported count, so the count never reaches past the bytes
    // kept.
    EXPECT_EQ(static_cast<int64_t>(CodesOf(record).size()), damaged.codes);
}

QByteArray TwoPages()
{
    // A full first page of 1200 bytes, then a second page of 50 bytes with bitPos 400.
    return StreamOf(RecordOf(std::vector<uint8_t>(700, 5)));  // 600 + 100 codes
}

// For absurdPageCount, 1250 bytes hold one full page plus 50 bytes, which is 600 + 100 codes and
// bitPos 400. lastPageCutShort keeps 20 bytes of page 2, which is 40 codes. A page cut after its
// 300 code bytes keeps all 600. bitPos 7 drops to 4, 9000 is capped at 2400, and bitPos 0 drops
// page 2, leaving page 1 full.
INSTANTIATE_TEST_SUITE_P(
    History, DamagedStreamTest,
    ::testing::Values(
        DamagedStream{"shortHeader", QByteArray::fromHex("0100000004"), 0, 0, 0},
        DamagedStream{"zeroPages", Header(0, 44, 1), 0, 44, 0},
        DamagedStream{"negativePages", Header(-5, 8, 1), 0, 8, 0},
        DamagedStream{"pagesButNoBytes", Header(3, 400, 1), 0, 0, 0},
        DamagedStream{"absurdPageCount", Header(2147483647, 8, 1) + QByteArray(1250, '\x11'), 2, 400, 700},
        DamagedStream{"lastPageCutShort", TwoPages().left(12 + 1200 + 20), 2, 160, 640},
        DamagedStream{"middlePageCutInItsCodes", TwoPages().left(12 + 100), 1, 800, 200},
        DamagedStream{"middlePageCutAfterItsCodes", TwoPages().left(12 + 500), 1, 2400, 600},
        DamagedStream{"bitPosNotAWholeCode", Header(1, 7, 1) + QByteArray(1, '\x12'), 1, 4, 1},
        DamagedStream{"bitPosAboveAPage", Header(1, 9000, 1) + QByteArray(300, '\x12'), 1, 2400, 600},
        DamagedStream{"bitPosZero", Header(2, 0, 1) + QByteArray(1200, '\x12'), 1, 2400, 600},
        DamagedStream{"bitPosNegative", Header(1, -4, 1) + QByteArray(4, '\x12'), 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(History, fileRoundTripAndSilentFailuresThatKeepTheOldRecord)
{
    QTemporaryDir folder;
    MemoryForm form;
    const QString path = folder.filePath("game.zrs");
    const GameRecord saved = RecordOf({0, 7, 6, 9}, 77);
    ASSERT_TRUE(saved.SaveToFile(path, form));
    EXPECT_TRUE(form.errors.isEmpty());

    GameRecord loaded = RecordOf({1});
    EXPECT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(StreamOf(loaded), StreamOf(saved));

    QFile empty(folder.filePath("empty.zrs"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // An empty or missing file returns false, and the record loaded before stays unchanged, as the
    // last check shows.
    EXPECT_FALSE(loaded.LoadFromFile(empty.fileName()));
    EXPECT_FALSE(loaded.LoadFromFile(folder.filePath("missing.zrs")));
    EXPECT_EQ(StreamOf(loaded), StreamOf(saved));
}

TEST(History, aFileUpToTheSizeLimitLoadsAndOneByteMoreIsRefused)
{
    QTemporaryDir folder;
    const GameRecord kept = RecordOf({7, 6}, 5);
    QByteArray stream;
    RecordOf({1, 6}, 9).SaveToStream(stream);
    // A file of exactly MaxFileBytes still loads; one more byte is refused.
    for (const qint64 size : {GameRecord::MaxFileBytes, GameRecord::MaxFileBytes + 1}) {
        SCOPED_TRACE(size);
        const QString path = folder.filePath(QStringLiteral("big-%1.zrs").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(stream), stream.size());
        ASSERT_TRUE(file.resize(size));  // zeros after the record: sparse, nothing written
        file.close();

        GameRecord loaded = kept;
        const bool withinLimit = size <= GameRecord::MaxFileBytes;
        EXPECT_EQ(loaded.LoadFromFile(path), withinLimit);
        // Seed 9 comes from the record written at the start of the file; 5 is the record that was
        // already held.
        EXPECT_EQ(loaded.Seed(), withinLimit ? 9 : 5);
    }
}

TEST(History, failedSaveShowsTheErrorBoxAndLeavesNoFile)
{
    QTemporaryDir folder;
    MemoryForm form;
    // The parent folder does not exist, so the file cannot be written. The error box is shown, and
    // no file is left behind.
    const QString path = folder.filePath("no-such-folder/game.zrs");
    EXPECT_FALSE(RecordOf({1}).SaveToFile(path, form));
    EXPECT_EQ(form.errors, QStringList{"Ошибка!|Ошибка записи"});
    EXPECT_FALSE(QFile::exists(path));
}

TEST(History, cursorStopsWhenTheRecordIsReplacedUnderIt)
{
    GameRecord record = RecordOf(std::vector<uint8_t>(1300, 2));
    RecordCursor cursor;
    // Reads 1250 codes, far past what the two-code replacement holds.
    for (int i = 0; i < 1250; ++i)
        cursor.Next(record);
    record = RecordOf({1, 2});
    // Exhausted is given the current record, so a shorter replacement ends the reading instead of
    // letting it run past its codes.
    EXPECT_TRUE(cursor.Exhausted(record));
}

}  // namespace
}  // namespace falblok
