#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/action_codes.h"

namespace falblok {

class MessagePort;

// The record of one game in the player's well: pages of 4-bit codes and the seed of
// the game's pieces. Page p holds 600 codes in its first 300 bytes; the code at bit
// position b lies in byte b / 8, the high nibble first. Bytes 300..1199 of every page
// are kept zero: the stored layout carries whole 1200-byte pages.
class GameRecord {
public:
    static constexpr int32_t PageBytes = 1200;
    static constexpr int32_t PageBits = 2400;
    static constexpr int32_t CodesPerPage = PageBits / 4;
    // An archive file larger than this is no game record (an hour of play is about
    // 30 KB): LoadFromFile refuses it unread.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    // Drops every page; BitPos becomes 0. Seed is unchanged.
    void Clear();
    // code is 0..15.
    void AppendCode(uint8_t code);

    // Replaces `stream` by the record's stream layout: page count, BitPos, Seed (int32
    // little-endian each), the full pages, then the used bytes of the last page.
    void SaveToStream(QByteArray& stream) const;
    // Reads the stream layout. A damaged stream never makes it read outside the
    // stream: see docs/formats/record.md for what a short or inconsistent stream gives.
    void LoadFromStream(const QByteArray& stream);

    // Writes the stream layout to a file, replacing it whole and durably
    // (ReplaceFileAtomically); false on any failure, the old file then as it was.
    [[nodiscard]] bool WriteToFile(const QString& path) const;
    // WriteToFile, and on failure the error box "Ошибка записи" (caption "Ошибка!").
    bool SaveToFile(const QString& path, MessagePort& messages) const;
    // Loads a file silently: an unreadable, empty or oversized (MaxFileBytes) file leaves the record
    // as it was. Returns whether the record was loaded.
    bool LoadFromFile(const QString& path);

    [[nodiscard]] int32_t PageCount() const { return static_cast<int32_t>(pages_.size() / PageBytes); }
    [[nodiscard]] int32_t BitPos() const { return bitPos_; }
    [[nodiscard]] int32_t Seed() const { return seed_; }
    void SetSeed(int32_t seed) { seed_ = seed; }
    // Codes held: 600 per full page plus BitPos / 4 in the last.
    [[nodiscard]] int64_t CodeCount() const;
    // The code at bit position `bit` (a multiple of 4, below 2400) of page `page`.
    [[nodiscard]] uint8_t CodeAt(int32_t page, int32_t bit) const;

private:
    std::vector<uint8_t> pages_;  // PageCount() pages of PageBytes bytes, back to back
    int32_t bitPos_ = 0;
    int32_t seed_ = 0;
};

// Reads the codes of a record in order. It keeps its own position and tests it against
// the record at every read, so a record replaced under it (an entry loaded during a
// pause) ends the reading instead of being read out of bounds.
class RecordCursor {
public:
    // Back to the first code (page 0, bit 0).
    void Reset() { page_ = 0; bit_ = 0; done_ = false; }
    [[nodiscard]] bool Exhausted(const GameRecord& record) const;
    // The next code; call only when not Exhausted.
    uint8_t Next(const GameRecord& record);

private:
    [[nodiscard]] int32_t Limit(const GameRecord& record) const;
    int32_t page_ = 0;
    int32_t bit_ = 0;
    bool done_ = false;
};

// How many codes a record holds, time marks and received-rows codes included.
[[nodiscard]] int64_t CodeCount(const GameRecord& record);
// The rows the recorded well received: every garbage row that came in is written as a
// received-rows code (acGarbage + rows), so they add up to the game's rows received.
[[nodiscard]] int64_t RowsReceivedIn(const GameRecord& record);
// A record of the first `codes` codes of `record` (all of them when it holds fewer),
// with its seed.
[[nodiscard]] GameRecord FirstCodes(const GameRecord& record, int64_t codes);

// Writes a recording already in the stream layout to a file, as SaveToFile does, with
// the same error box on failure.
bool SaveRecordingToFile(const QString& path, const QByteArray& stream, MessagePort& messages);

}  // namespace falblok
