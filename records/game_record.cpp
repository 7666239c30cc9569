/*
 * Holds a game as 4-bit action codes, two per byte, in zero-filled pages of PageBytes bytes whose
 * first PageBits bits carry codes; bitPos_ is the fill of the last page only. SaveToStream writes
 * a 12-byte header (page count, last page's fill, seed), then each earlier page whole and only the
 * used bytes of the last. LoadFromStream reads that back, keeping only the codes the stream really
 * holds. RecordCursor walks the codes in order, and the free functions count, sum or copy them
 * through it.
 */
#include "records/game_record.h"

#include <QFile>
#include <algorithm>

#include "engine/action_codes.h"
#include "ports/form_port.h"
#include "records/byte_io.h"
#include "records/file_replace.h"

namespace falblok {
namespace {

constexpr int32_t HeaderBytes = 12;
constexpr int32_t CodeBytesPerPage = GameRecord::PageBits / 8;  // 300

}  // namespace

void GameRecord::Clear()
{
    pages_.clear();  // keeps the capacity, so the next game appends without allocating
    bitPos_ = 0;
}

void GameRecord::AppendCode(uint8_t code)
{
    // A page is added on the first code and whenever the last page is full; zero-filling it lets a
    // lone high nibble read back with a 0 beside it.
    if (pages_.empty() || bitPos_ >= PageBits) {
        pages_.resize(pages_.size() + PageBytes, 0);
        bitPos_ = 0;
    }
    uint8_t& byte = pages_[pages_.size() - PageBytes + static_cast<size_t>(bitPos_ / 8)];
    // An even bit position starts a byte in its high nibble and an odd one fills the low nibble,
    // so codes 3 then 10 make 0x3A.
    if (bitPos_ % 8 == 0)
        byte = static_cast<uint8_t>(code << 4);
    else
        byte = static_cast<uint8_t>((byte & 0xF0) | (code & 0x0F));
    bitPos_ += 4;
}

int64_t GameRecord::CodeCount() const
{
    const int32_t pages = PageCount();
    // For example, three pages with a bitPos_ of 40 hold two full pages of codes plus 10 more.
    return pages == 0 ? 0 : int64_t{pages - 1} * CodesPerPage + bitPos_ / 4;
}

uint8_t GameRecord::CodeAt(int32_t page, int32_t bit) const
{
    const uint8_t byte = pages_[static_cast<size_t>(page) * PageBytes + static_cast<size_t>(bit / 8)];
    return bit % 8 == 0 ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
}

void GameRecord::SaveToStream(QByteArray& stream) const
{
    const int32_t pages = PageCount();
    // A bitPos_ of 12, which is three codes, stores 2 bytes of the last page.
    const qsizetype lastBytes = pages >= 1 ? (bitPos_ + 7) / 8 : 0;
    stream.clear();
    stream.reserve(HeaderBytes + qsizetype{std::max(pages - 1, 0)} * PageBytes + lastBytes);
    AppendInt32(stream, pages);
    AppendInt32(stream, bitPos_);
    AppendInt32(stream, seed_);
    if (pages >= 1) {
        stream.append(reinterpret_cast<const char*>(pages_.data()), qsizetype{pages - 1} * PageBytes);
        stream.append(reinterpret_cast<const char*>(pages_.data()) + qsizetype{pages - 1} * PageBytes, lastBytes);
    }
}

void GameRecord::LoadFromStream(const QByteArray& stream)
{
    Clear();
    if (stream.size() < HeaderBytes) {
        // Not even a header: an empty record.
        seed_ = 0;
        return;
    }
    const int32_t announcedPages = ReadInt32(stream, 0);
    int32_t bitPos = ReadInt32(stream, 4);
    seed_ = ReadInt32(stream, 8);
    if (announcedPages < 1) {
        bitPos_ = bitPos;  // an empty record keeps the header as read
        return;
    }
    // A bit position is a whole number of codes within one page.
    bitPos = std::clamp(bitPos, 0, PageBits) / 4 * 4;

    // The record ends at the last complete code the stream really holds, however many
    // pages it announces; nothing is allocated beyond what the stream can fill.
    const auto* data = reinterpret_cast<const uint8_t*>(stream.constData());
    qsizetype offset = HeaderBytes;
    const int64_t pagesInStream = (stream.size() - HeaderBytes) / PageBytes + 1;
    pages_.reserve(static_cast<size_t>(std::min<int64_t>(announcedPages, pagesInStream)) * PageBytes);
    for (int32_t page = 0; page < announcedPages; ++page) {
        const bool last = page == announcedPages - 1;
        const qsizetype available = stream.size() - offset;
        // Codes this page holds by the header, the bytes it spans in the stream, and
        // the codes the stream really has of it (only the first 300 bytes hold codes).
        const int32_t wanted = last ? bitPos : PageBits;
        const qsizetype span = last ? (bitPos + 7) / 8 : PageBytes;
        const auto present = static_cast<int32_t>(std::min<qsizetype>(available, CodeBytesPerPage) * 8);
        // A last page that announces bitPos 800 but has only 50 bytes left keeps 400 bits, which
        // is 100 codes, and then stops because 50 bytes are short of its 100-byte span.
        const int32_t bits = std::min(wanted, present);
        // A last page with bit position 0, or a stream with nothing after the header, adds no
        // page.
        if (bits <= 0)
            break;
        const size_t start = pages_.size();
        pages_.resize(start + PageBytes, 0);
        std::copy_n(data + offset, (bits + 7) / 8, pages_.begin() + static_cast<std::ptrdiff_t>(start));
        bitPos_ = bits;
        if (available < span)
            break;  // the stream ends inside this page
        offset += span;
    }
    if (pages_.empty())
        bitPos_ = 0;
}

bool GameRecord::WriteToFile(const QString& path) const
{
    QByteArray stream;
    SaveToStream(stream);
    return ReplaceFileAtomically(path, stream);
}

bool GameRecord::SaveToFile(const QString& path, MessagePort& messages) const
{
    QByteArray stream;
    SaveToStream(stream);
    return SaveRecordingToFile(path, stream, messages);
}

int64_t CodeCount(const GameRecord& record)
{
    RecordCursor cursor;
    int64_t count = 0;
    // Steps the cursor instead of reading the header, so the count matches what RecordCursor
    // yields.
    for (; !cursor.Exhausted(record); ++count)
        (void)cursor.Next(record);
    return count;
}

int64_t RowsReceivedIn(const GameRecord& record)
{
    RecordCursor cursor;
    int64_t rows = 0;
    while (!cursor.Exhausted(record))
        if (const uint8_t code = cursor.Next(record); code > acGarbage)
            rows += code - acGarbage;
    return rows;
}

GameRecord FirstCodes(const GameRecord& record, int64_t codes)
{
    GameRecord first;
    first.SetSeed(record.Seed());
    RecordCursor cursor;
    for (int64_t n = 0; n < codes && !cursor.Exhausted(record); ++n)
        first.AppendCode(cursor.Next(record));
    return first;
}

bool SaveRecordingToFile(const QString& path, const QByteArray& stream, MessagePort& messages)
{
    if (!ReplaceFileAtomically(path, stream)) {
        messages.ShowErrorBox(QStringLiteral("Ошибка записи"), QStringLiteral("Ошибка!"));
        return false;
    }
    return true;
}

bool GameRecord::LoadFromFile(const QString& path)
{
    QFile file(path);
    // Reading one byte past the cap refuses a file that grew after the size check.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return false;
    const QByteArray stream = file.read(MaxFileBytes + 1);
    // Refusing here, before LoadFromStream, leaves the caller's record as it was.
    if (stream.isEmpty() || stream.size() > MaxFileBytes)
        return false;
    LoadFromStream(stream);
    return true;
}

int32_t RecordCursor::Limit(const GameRecord& record) const
{
    // Earlier pages are full; only the last page stops at the record's bit position.
    return page_ < record.PageCount() - 1 ? GameRecord::PageBits : record.BitPos();
}

bool RecordCursor::Exhausted(const GameRecord& record) const
{
    return done_ || page_ >= record.PageCount() || bit_ >= Limit(record);
}

uint8_t RecordCursor::Next(const GameRecord& record)
{
    const uint8_t code = record.CodeAt(page_, bit_);
    bit_ += 4;
    // On the last page, done_ is set instead of moving on, so codes appended later do not revive a
    // finished cursor.
    if (bit_ >= Limit(record)) {
        if (page_ >= record.PageCount() - 1)
            done_ = true;
        else {
            ++page_;
            bit_ = 0;
        }
    }
    return code;
}

}  // namespace falblok
